/*
 * Pins down what the data streams put on the wire and how they read it back. Output goes through a
 * DataOutputStream into an in-memory byte stream, and is either compared with literal bytes or
 * handed to a DataInputStream. Further tests cover input that ends too early, reading after a
 * close, texts that are refused, and the translation hooks. The hooks and their switch are
 * process-wide, so the one test that sets them must also put them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Config.h"
#include "framework/core/DataInputStream.h"
#include "framework/core/DataOutputStream.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"

namespace {

using core::ByteArray;
using core::New;
using core::Ref;
using core::String;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::io::DataInputStream;
using java::io::DataOutputStream;

std::vector<uint8_t> Vec(const ByteArray& a) {
    return {a.begin(), a.end()};
}

// Reads straight from given bytes, so a test can supply cut-off or malformed input that a writer
// would not produce.
Ref<DataInputStream> Reader(std::vector<uint8_t> bytes) {
    return New<DataInputStream>(
        New<ByteArrayInputStream>(ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()))));
}

// Literal bytes catch a change of byte order that a round trip would miss if writer and reader
// changed together. Numbers go out high byte first, and too wide an argument loses its upper bits:
// 0x12345 leaves 23 45, and 0x1FF leaves FF. A text starts with a two-byte count of encoded bytes,
// not characters, so the single character of the UTF case has the count 3.
TEST(DataOutputStreamTest, GoldenBytes) {
    struct Case {
        const char* what;
        std::function<void(DataOutputStream&)> write;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"short keeps the low 16 bits", [](auto& d) { d.WriteShort(0x12345); }, {0x23, 0x45}},
        {"int", [](auto& d) { d.WriteInt(-2); }, {0xFF, 0xFF, 0xFF, 0xFE}},
        {"float", [](auto& d) { d.WriteFloat(1.0f); }, {0x3F, 0x80, 0x00, 0x00}},
        {"UTF", [](auto& d) { d.WriteUTF(core::Utf8("あ")); }, {0x00, 0x03, 0xE3, 0x81, 0x82}},
        {"empty UTF", [](auto& d) { d.WriteUTF(u""); }, {0x00, 0x00}},
        {"boolean", [](auto& d) { d.WriteBoolean(true); }, {0x01}},
        {"byte", [](auto& d) { d.WriteByte(0x1FF); }, {0xFF}},
        {"char", [](auto& d) { d.WriteChar(u'あ'); }, {0x30, 0x42}},
        {"long", [](auto& d) { d.WriteLong(0x0102030405060708); }, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"double", [](auto& d) { d.WriteDouble(-2.0); }, {0xC0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A fresh stream for each case keeps the compared bytes to those of one call.
        auto out = New<ByteArrayOutputStream>();
        auto data = New<DataOutputStream>(out);
        c.write(*data);
        EXPECT_EQ(Vec(out->ToByteArray()), c.bytes) << c.what;
    }
}

// The stream holds no type tags, so the reads must follow the writes in the same order and with
// the same widths.
TEST(DataInputStreamTest, ReadsWhatTheWriterWrote) {
    auto out = New<ByteArrayOutputStream>();
    auto w = New<DataOutputStream>(out);
    w->WriteBoolean(false);
    w->WriteByte(-5);
    // 250 is stored as FA, which a signed read would turn into -6; hence the unsigned read below.
    w->WriteByte(250);
    w->WriteChar(u'字');
    w->WriteShort(-300);
    w->WriteUnsignedShort(65000);
    w->WriteInt(INT32_MIN);
    w->WriteLong(-1234567890123LL);
    w->WriteFloat(-0.5f);
    w->WriteDouble(1e300);
    w->WriteUTF(core::Utf8("日本語 text"));
    w->Close();

    auto r = New<DataInputStream>(New<ByteArrayInputStream>(out->ToByteArray()));
    EXPECT_FALSE(r->ReadBoolean());
    EXPECT_EQ(r->ReadByte(), -5);
    EXPECT_EQ(r->ReadUnsignedByte(), 250);
    EXPECT_EQ(r->ReadChar(), u'字');
    EXPECT_EQ(r->ReadShort(), -300);
    EXPECT_EQ(r->ReadUnsignedShort(), 65000);
    EXPECT_EQ(r->ReadInt(), INT32_MIN);
    EXPECT_EQ(r->ReadLong(), -1234567890123LL);
    EXPECT_EQ(r->ReadFloat(), -0.5f);
    EXPECT_EQ(r->ReadDouble(), 1e300);
    EXPECT_EQ(r->ReadUTF(), core::Utf8("日本語 text"));
    // -1 means the end, which shows that the reads together used up exactly the bytes written.
    EXPECT_EQ(r->Read(), -1);
}

TEST(DataInputStreamTest, ByteRules) {
    EXPECT_TRUE(Reader({0x02})->ReadBoolean());  // any byte but 0
    // The low byte comes first here; the same four bytes read high byte first would give 16777216.
    EXPECT_EQ(Reader({0x01, 0, 0, 0})->ReadIntLE(), 1);
    EXPECT_EQ(Reader({0xC3, 0x28})->ReadUnsignedShort(), 0xC328);
    // C3 opens a two-byte sequence, but 28 cannot continue it. The bad byte becomes U+FFFD, 28 is
    // kept as "(", and nothing is thrown.
    EXPECT_EQ(Reader({0x00, 0x02, 0xC3, 0x28})->ReadUTF(), String(u"\xFFFD("));
}

TEST(DataInputStreamTest, EndOfStream) {
    EXPECT_THROW(Reader({1, 2, 3})->ReadInt(), core::EndOfStreamException);
    // The count promises five bytes and only two follow, so the read fails instead of returning a
    // shorter text.
    EXPECT_THROW(Reader({0x00, 0x05, 'a', 'b'})->ReadUTF(), core::EndOfStreamException);
    EXPECT_THROW(Reader({0xFF, 0xFF})->ReadUTF(), core::EndOfStreamException);
    EXPECT_THROW(Reader({1, 2, 3, 4, 5, 6, 7})->ReadDouble(), core::EndOfStreamException);
    ByteArray buf(4);
    EXPECT_THROW(Reader({1, 2})->ReadFully(buf), core::EndOfStreamException);
    // A new array, so that nothing left by the failed read can reach the comparison below.
    buf = ByteArray(4);
    auto r = Reader({1, 2, 3, 4, 5});
    // Offset 1 and length 3: element 0 keeps its zero, and two of the five bytes stay unread for
    // the skip.
    r->ReadFully(buf, 1, 3);
    EXPECT_EQ(Vec(buf), (std::vector<uint8_t>{0, 1, 2, 3}));
    // Unlike the reads, a skip past the end does not throw; it returns how many bytes it really
    // passed.
    EXPECT_EQ(r->SkipBytes(9), 2);
}

TEST(DataInputStreamTest, AvailableIsTheArraysRemainder) {
    auto r = Reader({1, 2, 3, 4, 5});
    r->ReadShort();
    EXPECT_EQ(r->Available(), 3);
}

TEST(DataInputStreamTest, CloseEndsReading) {
    auto r = Reader({1, 2, 3, 4});
    r->Close();
    // Four bytes are still unread, yet the failure is the null reference one, not the end of the
    // stream.
    EXPECT_THROW(r->ReadInt(), core::NullReferenceException);
}

TEST(DataOutputStreamTest, RefusedTextsWriteNothing) {
    auto out = New<ByteArrayOutputStream>();
    auto w = New<DataOutputStream>(out);
    // A default String is null, which differs from the empty text that is written as two zero
    // bytes.
    EXPECT_THROW(w->WriteUTF(String()), core::ArgumentNullException);
    // A count above 65535 would wrap and put the reader out of step.
    EXPECT_THROW(w->WriteUTF(String(70000, u'a')), core::IOException);
    w->WriteUTF(String(65535, u'b'));
    // 65535 is the largest count two bytes can hold. The exact size also shows that the two
    // refused calls left nothing behind, not even a count.
    EXPECT_EQ(out->Size(), 2 + 65535);
}

TEST(DataStreamsTest, TextsPassTheTranslationHooksUnderTheSwitch) {
    // The destructor runs however the test ends, so later tests do not inherit the switch or the
    // hooks.
    struct Restore {
        ~Restore() {
            tovel::common::cfg::Config::SAVEDATA_LOCALIZE = false;
            core::Hooks::Reset();
        }
    } restore;
    std::vector<String> written;
    // The write hook only observes: it returns nothing, and the text goes out unchanged, as the
    // last read shows.
    core::Hooks::Get().writeTranslate = [&](const String& s) { written.push_back(s); };
    core::Hooks::Get().readTranslate = [](const String& s) { return s + u"!"; };

    auto out = New<ByteArrayOutputStream>();
    New<DataOutputStream>(out)->WriteUTF(u"off");
    tovel::common::cfg::Config::SAVEDATA_LOCALIZE = true;
    New<DataOutputStream>(out)->WriteUTF(u"on");
    EXPECT_EQ(written, std::vector<String>{String(u"on")});

    auto r = New<DataInputStream>(New<ByteArrayInputStream>(out->ToByteArray()));
    // The switch counts at the moment of reading: "off" was written without it but gains the "!"
    // now. The same reader then returns "on" plain once the switch is cleared.
    EXPECT_EQ(r->ReadUTF(), String(u"off!"));
    tovel::common::cfg::Config::SAVEDATA_LOCALIZE = false;
    EXPECT_EQ(r->ReadUTF(), String(u"on"));
}

}  // namespace
