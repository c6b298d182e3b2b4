/*
 * Checks the primitive, block and string items of StreamUtil byte by byte, and then the
 * translation of loaded texts. Items are written to a memory stream, compared with literal bytes
 * and read back. Many reads are repeated through OpaqueSource, which returns few bytes at a time,
 * since the result and the error text must not depend on the kind of stream. The translation tests
 * share a fixture that replaces the storage and UI-thread hooks and restores the global settings
 * afterwards. The editor test works on real files in a temporary directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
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
#include "framework/core/StringUtil.h"
#include "framework/serial/StreamUtil.h"

namespace demo {
enum class Flavor { Vanilla, Matcha };
// Stands in the namespace of the enum, where argument-dependent lookup can find it from a template
// in a header included earlier. Moving it elsewhere would hide it from WriteEnum.
inline core::String EnumName(Flavor f) {
    return f == Flavor::Vanilla ? core::String(u"Vanilla") : core::String(u"Matcha");
}
}  // namespace demo

namespace {

using core::ByteArray;
using core::New;
using core::Ref;
using core::String;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::io::InputStream;
using tovel::common::cfg::Config;
using tovel::vanta::util::StreamUtil;
using Bytes = std::vector<uint8_t>;

// Copies into a vector, so that EXPECT_EQ compares the contents and prints the bytes when they
// differ.
Bytes Vec(const ByteArray& a) {
    return {a.begin(), a.end()};
}
ByteArray Arr(const Bytes& v) {
    return ByteArray::CopyOf(v.data(), int32_t(v.size()));
}
Ref<ByteArrayInputStream> In(const Bytes& v) {
    return New<ByteArrayInputStream>(Arr(v));
}

// Takes a std::function and not a template parameter because the case tables store their writers
// as values of that type.
Bytes Written(const std::function<void(java::io::OutputStream&)>& write) {
    auto out = New<ByteArrayOutputStream>();
    write(*out);
    return Vec(out->ToByteArray());
}

// A source that cannot tell how much is left, as a network or inflating
// stream: the readers must not trust a length field to size their buffers.
class OpaqueSource : public InputStream {
  public:
    // Wraps a memory stream but does not forward Available, so callers get the answer of the base
    // class and not the real remainder.
    explicit OpaqueSource(Bytes b) : inner_(New<ByteArrayInputStream>(Arr(b))) {}
    int32_t Read() override { return inner_->Read(); }
    using InputStream::Read;
    // Hands out at most seven bytes per call. Even a request for eight bytes needs a second call,
    // so a reader that does not loop until it has enough fails on a long.
    int32_t ReadRaw(uint8_t* dst, int32_t len) override {
        return inner_->ReadRaw(dst, len < 7 ? len : 7);  // short reads too
    }

  private:
    Ref<ByteArrayInputStream> inner_;
};

// Returns the message of the EOFException, or a fixed text if the read succeeds. Other exceptions
// pass through and fail the test. The range test below compares with the fixed text to learn
// whether an item was still readable, so the two places must stay the same.
std::string EofMessage(const std::function<void()>& read) {
    try {
        read();
    } catch (const java::io::EOFException& e) {
        return e.Message().ToUtf8();
    }
    return "no EOFException";
}

TEST(StreamUtilTest, GoldenBytesOfEveryItemRoundTrip) {
    using OS = java::io::OutputStream;
    // One row covers both directions: write must produce exactly bytes, and readsBack then gets
    // what was written. Multi-byte numbers are big-endian, so the short 258 is 01 02 (1 * 256 +
    // 2).
    struct Case {
        const char* what;
        std::function<void(OS&)> write;
        Bytes bytes;
        std::function<bool(InputStream&)> readsBack;
    } cases[] = {
        {"signed byte",
         [](OS& o) { StreamUtil::WriteByte(o, int8_t(-2)); },
         {0xFE},
         [](InputStream& s) { return StreamUtil::ReadByte(s) == -2; }},
        {"unsigned byte",
         [](OS& o) { StreamUtil::WriteByte(o, uint8_t(200)); },
         {0xC8},
         [](InputStream& s) { return StreamUtil::ReadUnsignedByte(s) == 200; }},
        {"true",
         [](OS& o) { StreamUtil::WriteBoolean(o, true); },
         {0x01},
         [](InputStream& s) { return StreamUtil::ReadBoolean(s); }},
        {"false",
         [](OS& o) { StreamUtil::WriteBoolean(o, false); },
         {0x00},
         [](InputStream& s) { return !StreamUtil::ReadBoolean(s); }},
        {"short",
         [](OS& o) { StreamUtil::WriteShort(o, int16_t(258)); },
         {0x01, 0x02},
         [](InputStream& s) { return StreamUtil::ReadShort(s) == 258; }},
        {"negative short",
         [](OS& o) { StreamUtil::WriteShort(o, int16_t(-2)); },
         {0xFF, 0xFE},
         [](InputStream& s) { return StreamUtil::ReadShort(s) == -2; }},
        {"unsigned short",
         [](OS& o) { StreamUtil::WriteShort(o, uint16_t(0xFFFE)); },
         {0xFF, 0xFE},
         [](InputStream& s) { return StreamUtil::ReadUnsignedShort(s) == 0xFFFE; }},
        {"int",
         [](OS& o) { StreamUtil::WriteInt(o, -2); },
         {0xFF, 0xFF, 0xFF, 0xFE},
         [](InputStream& s) { return StreamUtil::ReadInt(s) == -2; }},
        {"unsigned int",
         [](OS& o) { StreamUtil::WriteInt(o, 0x80000001u); },
         {0x80, 0x00, 0x00, 0x01},
         [](InputStream& s) { return StreamUtil::ReadUnsignedInt(s) == 0x80000001u; }},
        {"long",
         [](OS& o) { StreamUtil::WriteLong(o, int64_t(0x0102030405060708)); },
         {1, 2, 3, 4, 5, 6, 7, 8},
         [](InputStream& s) { return StreamUtil::ReadLong(s) == 0x0102030405060708; }},
        {"negative long",
         [](OS& o) { StreamUtil::WriteLong(o, -1); },
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         [](InputStream& s) { return StreamUtil::ReadLong(s) == -1; }},
        {"unsigned long",
         [](OS& o) { StreamUtil::WriteLong(o, uint64_t(1) << 63); },
         {0x80, 0, 0, 0, 0, 0, 0, 0},
         [](InputStream& s) { return StreamUtil::ReadUnsignedLong(s) == uint64_t(1) << 63; }},
        {"float",
         [](OS& o) { StreamUtil::WriteFloat(o, 1.0f); },
         {0x3F, 0x80, 0x00, 0x00},
         [](InputStream& s) { return StreamUtil::ReadFloat(s) == 1.0f; }},
        {"NaN float keeps its bits",
         [](OS& o) { StreamUtil::WriteFloat(o, std::nanf("")); },
         {0x7F, 0xC0, 0x00, 0x00},
         [](InputStream& s) { return std::isnan(StreamUtil::ReadFloat(s)); }},
        {"double",
         [](OS& o) { StreamUtil::WriteDouble(o, -2.5); },
         {0xC0, 0x04, 0, 0, 0, 0, 0, 0},
         [](InputStream& s) { return StreamUtil::ReadDouble(s) == -2.5; }},
        {"byte block",
         [](OS& o) {
             // The true flag puts a 32-bit length in front of the data, which lets the reader find
             // the end by itself.
             StreamUtil::Write(o, ByteArray{7, 8, 9}, true);
         },
         {0, 0, 0, 3, 7, 8, 9},
         [](InputStream& s) {
             return Vec(StreamUtil::Read(s, true)) == Bytes{7, 8, 9};
         }},
        {"empty block",
         [](OS& o) { StreamUtil::Write(o, ByteArray(0), true); },
         {0, 0, 0, 0},
         [](InputStream& s) {
             // Length 0 must come back as a real array without elements, since null has its own
             // length of -1.
             ByteArray a = StreamUtil::Read(s, true);
             return !a.IsNull() && a.Length() == 0;
         }},
        {"null block",
         [](OS& o) { StreamUtil::Write(o, ByteArray(), true); },
         {0xFF, 0xFF, 0xFF, 0xFF},
         [](InputStream& s) { return StreamUtil::Read(s, true).IsNull(); }},
        {"raw bytes",
         [](OS& o) {
             // Without the flag no length is stored, so the reader has to be told the count.
             StreamUtil::Write(o, ByteArray{5, 6});
         },
         {5, 6},
         [](InputStream& s) {
             return Vec(StreamUtil::Read(s, 2)) == Bytes{5, 6};
         }},
        {"empty string",
         [](OS& o) { StreamUtil::WriteString(o, u""); },
         {0, 0, 0, 0},
         [](InputStream& s) { return StreamUtil::ReadString(s).IsEmpty(); }},
        {"null string",
         [](OS& o) { StreamUtil::WriteString(o, String()); },
         {0xFF, 0xFF, 0xFF, 0xFF},
         [](InputStream& s) { return StreamUtil::ReadString(s).IsNull(); }},
        {"e acute",
         [](OS& o) { StreamUtil::WriteString(o, u"\u00E9"); },
         {0, 0, 0, 2, 0xC3, 0xA9},
         [](InputStream& s) { return StreamUtil::ReadString(s) == u"\u00E9"; }},
        {"Japanese",
         [](OS& o) { StreamUtil::WriteString(o, u"飴a"); },
         {0, 0, 0, 4, 0xE9, 0xA3, 0xB4, 'a'},
         [](InputStream& s) { return StreamUtil::ReadString(s) == u"飴a"; }},
        {"surrogate pair",
         [](OS& o) { StreamUtil::WriteString(o, u"\U0001F36C"); },
         {0, 0, 0, 4, 0xF0, 0x9F, 0x8D, 0xAC},
         [](InputStream& s) { return StreamUtil::ReadString(s) == u"\U0001F36C"; }},
        {"unpaired surrogate becomes U+FFFD",
         [](OS& o) { StreamUtil::WriteString(o, u"a\xD83C"); },
         {0, 0, 0, 4, 'a', 0xEF, 0xBF, 0xBD},
         [](InputStream& s) { return StreamUtil::ReadString(s) == u"a\xFFFD"; }},
        {"enum name",
         [](OS& o) { StreamUtil::WriteEnum(o, demo::Flavor::Matcha); },
         {0, 0, 0, 6, 'M', 'a', 't', 'c', 'h', 'a'},
         [](InputStream& s) { return StreamUtil::ReadString(s) == u"Matcha"; }},
    };
    // Available must be 0 after each read. A reader that gives the right value but takes too few
    // bytes would otherwise go unnoticed, and would shift the items behind it.
    for (const Case& c : cases) {
        Bytes bytes = Written(c.write);
        EXPECT_EQ(bytes, c.bytes) << c.what;
        auto in = In(bytes);
        EXPECT_TRUE(c.readsBack(*in)) << c.what;
        EXPECT_EQ(in->Available(), 0) << c.what;
    }
}

TEST(StreamUtilTest, ReadersOfOtherLayouts) {
    // Holds input that is only read here, never written. For a bool just the byte 1 counts as
    // true. The fixed-point float is a big-endian int divided by 10000, so 0x2710 (10000) reads as
    // 1.0. In the little-endian long the last byte, 0x80, carries the sign, which gives INT64_MIN
    // + 2. Text that is not valid UTF-8 falls back to Shift_JIS.
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<bool(InputStream&)> check;
    } cases[] = {
        {"bool 00", {0x00}, [](InputStream& s) { return !StreamUtil::ReadBoolean(s); }},
        {"bool 01", {0x01}, [](InputStream& s) { return StreamUtil::ReadBoolean(s); }},
        {"bool 02 is false", {0x02}, [](InputStream& s) { return !StreamUtil::ReadBoolean(s); }},
        {"bool FF is false", {0xFF}, [](InputStream& s) { return !StreamUtil::ReadBoolean(s); }},
        {"int LE", {1, 0, 0, 0}, [](InputStream& s) { return StreamUtil::ReadIntLE(s) == 1; }},
        {"short LE", {0xFE, 0xFF}, [](InputStream& s) { return StreamUtil::ReadShortLE(s) == -2; }},
        {"long LE",
         {2, 0, 0, 0, 0, 0, 0, 0x80},
         [](InputStream& s) { return StreamUtil::ReadLongLE(s) == INT64_MIN + 2; }},
        {"old fixed-point float",
         {0, 0, 0x27, 0x10},
         [](InputStream& s) { return StreamUtil::ReadFloat_iOS_OLD(s) == 1.0f; }},
        {"old fixed-point 12345",
         {0, 0, 0x30, 0x39},
         [](InputStream& s) { return StreamUtil::ReadFloat_iOS_OLD(s) == 12345 / 10000.0f; }},
        {"Shift_JIS text of an old build",
         {0, 0, 0, 4, 0x82, 0xA0, 0x82, 0xA2},
         [](InputStream& s) { return StreamUtil::ReadString(s) == u"あい"; }},
        {"byte-order mark skipped",
         {0, 0, 0, 4, 0xEF, 0xBB, 0xBF, 'a'},
         [](InputStream& s) { return StreamUtil::ReadString(s) == u"a"; }},
        {"only a byte-order mark is the empty text",
         {0, 0, 0, 3, 0xEF, 0xBB, 0xBF},
         [](InputStream& s) { return StreamUtil::ReadString(s) == u""; }},
        {"stored U+FFFD stays",
         {0, 0, 0, 4, 0xEF, 0xBF, 0xBD, 'x'},
         [](InputStream& s) { return StreamUtil::ReadString(s) == u"\xFFFDx"; }},
        {"rest of the stream",
         {1, 2, 3},
         [](InputStream& s) {
             // With the flag false there is no length field, and the read takes whatever is left
             // in the stream.
             return Vec(StreamUtil::Read(s, false)) == Bytes{1, 2, 3};
         }},
    };
    for (const Case& c : cases) {
        auto in = In(c.bytes);
        EXPECT_TRUE(c.check(*in)) << c.what;
    }
}

// A string item's text is StringUtil::GetString of its bytes, however they
// are formed: the reader decodes short UTF-8 itself, counting the units
// from the lead bytes first, and must hand the rest on untouched. Each
// block is read whole and less its last byte.
TEST(StreamUtilTest, StringItemsReadAsGetStringMakesThem) {
    // The blocks mix valid text with forms that are broken at the start, in the middle or at the
    // end. Dropping the last byte also cuts some of the valid ones inside a character, so each
    // block serves for two inputs.
    const Bytes blocks[] = {
        {},
        {0xEF, 0xBB, 0xBF},
        {0xEF, 0xBB, 0xBF, 0x80},       // a mark, then a stray continuation
        {0x80, 0x80, 0x80},             // no lead byte at all
        {'a', 0xE3, 0x81},              // a form cut short at the end
        {0xE3, 0x81, 'a', 'b'},         // cut short before ASCII
        {0xF0, 0x9F, 0x8D, 0xB0, 'c'},  // a pair of units from one form
        {0xF0, 0x9F, 0x8D, 'c', 'd'},   // the lead of a pair, cut short
        {0xC0, 0xAF, 'x'},              // overlong
        {0xED, 0xA0, 0x80, 'y'},        // a surrogate's form
        {0xF4, 0x90, 0x80, 0x80},       // above U+10FFFF
        {'1', '2', '3', '4', '5', '6', '7', '8'},
        {'1', '2', '3', '4', '5', '6', '7', '8', '9'},
        {0xE6, 0x8A, 0xB9, 0xE8, 0x8C, 0xB6, 0xE3, 0x83, 0xAD, 0xE3, 0x83,
         0xBC, 0xE3, 0x83, 0xAB, 0xE3, 0x82, 0xB1, 0xE3, 0x83, 0xBC, 0xE3,
         0x82, 0xAD, 0xE3, 0x82, 0xAD, 0xF0, 0x9F, 0x8D, 0xB0},  // nine units and a pair
        {0x82, 0xA0, 0x82, 0xA2, 0x82, 0xA4, 0x82, 0xA6, 0x82, 0xA8, 0x82, 0xA9},
    };
    for (const Bytes& block : blocks)
        for (size_t cut : {size_t(0), size_t(1)}) {
            // The empty block has no last byte to drop, and the subtraction below would step
            // before its start.
            if (cut > block.size())
                continue;
            const Bytes text(block.begin(), block.end() - ptrdiff_t(cut));
            // Only the lowest length byte is filled in, so a block must stay below 256 bytes. The
            // longest one here has 31.
            Bytes item = {0, 0, 0, uint8_t(text.size())};
            item.insert(item.end(), text.begin(), text.end());
            // The expected text comes from the shared decoder and is not spelled out, so the test
            // asks for agreement between the two and not for one particular repair of broken
            // input.
            const String expected =
                tovel::vanta::util::StringUtil::GetString(text.data(), int32_t(text.size()));
            EXPECT_EQ(StreamUtil::ReadString(*In(item)), expected) << testing::PrintToString(text);
            EXPECT_EQ(StreamUtil::ReadString(*New<OpaqueSource>(item)), expected)
                << testing::PrintToString(text) << " (opaque)";
        }
}

// The byte-array streams' direct path writes and reads the very bytes the
// general path does (a stream over the same memory but not known to be one).
TEST(StreamUtilTest, DirectAndGeneralPathsAgreeByteForByte) {
    // Texts that cross the encoder's four-unit ASCII step at every offset,
    // with two- to four-byte forms and unpaired surrogates (read back as
    // U+FFFD) after the run: {written, read}.
    std::vector<std::pair<String, String>> texts = {{String(), String()},
                                                    {String(u"抹茶"), String(u"抹茶")}};
    // Each pair is the text to write and the text to expect. They differ only for unpaired
    // surrogates, which have no UTF-8 form and are stored as U+FFFD.
    const std::pair<const char16_t*, const char16_t*> tails[] = {{u"", u""},
                                                                 {u"\u00E9", u"\u00E9"},
                                                                 {u"飴", u"飴"},
                                                                 {u"\U0001F36C", u"\U0001F36C"},
                                                                 {u"\xD83C", u"\uFFFD"},
                                                                 {u"\xDC00z", u"\uFFFDz"}};
    for (const auto& [written, read] : tails)
        for (int run = 0; run < 10; ++run) {
            // Runs of 0 to 9 letters place the tail at each position of a four-unit step, more
            // than once. The six ASCII letters behind it make the encoder return to plain text
            // after the special form.
            const std::u16string a(size_t(run), u'a');
            texts.emplace_back(String(a + written + u"bcdefg"), String(a + read + u"bcdefg"));
        }
    const ByteArray blob = Arr({1, 2, 3, 250, 0, 7});
    // One writer serves both streams, so a difference in the output can only come from the path
    // taken. There are 2 + 6 * 10 = 62 texts, so 300 rounds use each of them at least four times.
    auto write = [&](java::io::OutputStream& os) {
        for (int i = 0; i < 300; ++i) {
            StreamUtil::WriteInt(os, i * 7919);
            StreamUtil::WriteLong(os, int64_t(i) << 40);
            StreamUtil::WriteShort(os, int16_t(-i));
            StreamUtil::WriteBoolean(os, i % 3 == 0);
            // Multiples of 0.125 are exact in binary, which allows the readers to compare with ==
            // below.
            StreamUtil::WriteDouble(os, i * 0.125);
            StreamUtil::WriteString(os, texts[size_t(i) % texts.size()].first);
            StreamUtil::Write(os, blob, true);
        }
    };
    auto direct = New<ByteArrayOutputStream>();
    // Makes sure that the two streams really take different paths. If both had direct memory, or
    // neither, the comparison would pass without testing anything.
    ASSERT_NE(direct->DirectMemory(), nullptr);
    write(*direct);
    auto memory = New<core::MemoryStream>();
    Ref<java::io::OutputStream> general = java::io::OutputStream::Wrap(memory);
    ASSERT_EQ(general->DirectMemory(), nullptr);
    write(*general);
    const ByteArray bytes = direct->ToByteArray();
    EXPECT_EQ(Vec(bytes), Vec(memory->ToArray()));

    auto in = New<ByteArrayInputStream>(bytes);
    Ref<InputStream> slow = InputStream::Wrap(New<core::MemoryStream>(bytes));
    for (int i = 0; i < 300; ++i) {
        // Both streams read the same item before either goes on to the next. ASSERT stops at the
        // first difference, because after a wrong read the following items would start at the
        // wrong byte.
        for (InputStream* s : {static_cast<InputStream*>(in.get()), slow.get()}) {
            ASSERT_EQ(StreamUtil::ReadInt(*s), i * 7919);
            ASSERT_EQ(StreamUtil::ReadLong(*s), int64_t(i) << 40);
            ASSERT_EQ(StreamUtil::ReadShort(*s), int16_t(-i));
            ASSERT_EQ(StreamUtil::ReadBoolean(*s), i % 3 == 0);
            ASSERT_EQ(StreamUtil::ReadDouble(*s), i * 0.125);
            ASSERT_EQ(StreamUtil::ReadString(*s), texts[size_t(i) % texts.size()].second) << i;
            ASSERT_EQ(Vec(StreamUtil::Read(*s, true)), Vec(blob));
        }
    }
    EXPECT_EQ(in->Available(), 0);
}

TEST(StreamUtilTest, EndOfStreamMessages) {
    // The message names the bytes asked for and the bytes that were there. For blocks and strings
    // both numbers leave out the length field: a length of 10 with three bytes behind it gives
    // request[10] read[3]. If the length field itself is cut short, the request is 4.
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(InputStream&)> read;
        const char* message;
    } cases[] = {
        {"int, three bytes left",
         {1, 2, 3},
         [](InputStream& s) { StreamUtil::ReadInt(s); },
         "request[4] read[3]"},
        {"int, exhausted",
         {},
         [](InputStream& s) { StreamUtil::ReadInt(s); },
         "request[4] read[0]"},
        {"long, five left",
         {1, 2, 3, 4, 5},
         [](InputStream& s) { StreamUtil::ReadLong(s); },
         "request[8] read[5]"},
        {"bool, exhausted",
         {},
         [](InputStream& s) { StreamUtil::ReadBoolean(s); },
         "request[1] read[0]"},
        {"block cut short",
         {0, 0, 0, 10, 1, 2, 3},
         [](InputStream& s) { StreamUtil::Read(s, true); },
         "request[10] read[3]"},
        {"string cut short",
         {0, 0, 0, 5, 'a', 'b'},
         [](InputStream& s) { StreamUtil::ReadString(s); },
         "request[5] read[2]"},
        {"long string cut short",
         {0, 0, 0x10, 0, 'a'},
         [](InputStream& s) { StreamUtil::ReadString(s); },
         "request[4096] read[1]"},
        {"block length of 2^31-1",
         {0x7F, 0xFF, 0xFF, 0xFF, 1, 2},
         [](InputStream& s) { StreamUtil::Read(s, true); },
         "request[2147483647] read[2]"},
        {"string length of 2^31-1",
         {0x7F, 0xFF, 0xFF, 0xFF, 1},
         [](InputStream& s) { StreamUtil::ReadString(s); },
         "request[2147483647] read[1]"},
        {"the block's own length",
         {0, 0},
         [](InputStream& s) { StreamUtil::ReadString(s); },
         "request[4] read[2]"},
    };
    for (const Case& c : cases) {
        // Both a stream that knows its length and one that does not.
        auto known = In(c.bytes);
        // Lengths of 2^31-1 with one or two bytes behind them must end in the same message as
        // small ones. A reader that allocated the announced size first could run out of memory
        // before it noticed the end.
        EXPECT_EQ(EofMessage([&] { c.read(*known); }), c.message) << c.what;
        auto opaque = New<OpaqueSource>(c.bytes);
        EXPECT_EQ(EofMessage([&] { c.read(*opaque); }), c.message) << c.what << " (opaque)";
    }
}

// A stream over part of an array ends where its range ends, although the
// array goes on: each item width read to the end of every range, against
// the same bytes from a source that holds only them.
TEST(StreamUtilTest, ItemsOverPartOfAnArrayEndWithTheRange) {
    // The longest range ends at 3 + 19 = 22, so real bytes follow each range and a read that runs
    // over would find data instead of failing.
    Bytes all(40);
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = uint8_t(0x11 * (i % 15 + 1));
    const ByteArray array = Arr(all);
    // The results are widened to int64_t so that one loop can handle the four widths.
    const std::function<int64_t(InputStream&)> readers[] = {
        [](InputStream& s) { return int64_t(StreamUtil::ReadUnsignedByte(s)); },
        [](InputStream& s) { return int64_t(StreamUtil::ReadShort(s)); },
        [](InputStream& s) { return int64_t(StreamUtil::ReadInt(s)); },
        [](InputStream& s) { return StreamUtil::ReadLong(s); },
    };
    for (int32_t off : {0, 3})
        for (int32_t len = 0; len <= 19; ++len)
            for (const auto& read : readers) {
                SCOPED_TRACE(testing::Message() << "off " << off << " len " << len);
                // The offset 3 makes the range start away from the beginning of the array, so
                // mixing up an index into the range with an index into the array shows.
                auto ranged = New<ByteArrayInputStream>(array, off, len);
                auto alone = New<OpaqueSource>(Bytes(all.begin() + off, all.begin() + off + len));
                // Reads items until the separate source runs out, then expects the ranged stream
                // to end at the same item with the same message. For len 19 and eight-byte items
                // that is two values, then request[8] read[3].
                for (;;) {
                    int64_t want = 0;
                    const std::string end = EofMessage([&] { want = read(*alone); });
                    if (end != "no EOFException") {
                        ASSERT_EQ(EofMessage([&] { read(*ranged); }), end);
                        break;
                    }
                    ASSERT_EQ(read(*ranged), want);
                }
            }
}

TEST(StreamUtilTest, NegativeLengthsOtherThanMinusOneAreRefused) {
    // The two lengths are -2, right next to the permitted -1, and the smallest int, which has no
    // positive counterpart. The first is followed by data and the second is not.
    for (Bytes bytes : {Bytes{0xFF, 0xFF, 0xFF, 0xFE, 1, 2}, Bytes{0x80, 0, 0, 0}}) {
        EXPECT_THROW(StreamUtil::Read(*In(bytes), true), core::OverflowException);
        EXPECT_THROW(StreamUtil::ReadString(*In(bytes)), core::OverflowException);
        auto in = In(bytes);
        StreamUtil::ReadInt(*in);
        EXPECT_EQ(in->Available(), int32_t(bytes.size()) - 4);  // no byte of the block taken
    }
    // A count passed directly follows the same rule as a stored length: -1 means null, and other
    // negative values are refused.
    EXPECT_THROW(StreamUtil::Read(*In({}), -5), core::OverflowException);
}

TEST(StreamUtilTest, SizedReads) {
    // 0 and -1 do not touch the stream.
    class Untouchable : public InputStream {
      public:
        // Both read methods throw, so any access to the stream at all fails the two calls below.
        int32_t Read() override { throw core::InvalidOperationException(); }
        using InputStream::Read;
        int32_t ReadRaw(uint8_t*, int32_t) override { throw core::InvalidOperationException(); }
    } untouchable;
    ByteArray empty = StreamUtil::Read(untouchable, 0);
    EXPECT_TRUE(!empty.IsNull() && empty.Length() == 0);
    EXPECT_TRUE(StreamUtil::Read(untouchable, -1).IsNull());

    ByteArray buf(5);
    auto in = In({1, 2, 3, 4});
    // Fills the front of the caller's buffer and returns that buffer. The places behind the count
    // are left alone, here the two zeros.
    EXPECT_EQ(StreamUtil::Read(*in, buf, 3), buf);
    EXPECT_EQ(Vec(buf), (Bytes{1, 2, 3, 0, 0}));
    // The count does not fit into the buffer, and this is found before anything is taken from the
    // stream: the byte 4 is still there for the next read.
    EXPECT_THROW(StreamUtil::Read(*in, ByteArray(1), 2), core::ArgumentException);
    EXPECT_EQ(Vec(StreamUtil::Read(*in)), Bytes{4});
    // At the end of the stream a read without a count gives an empty array, neither null nor an
    // exception.
    EXPECT_EQ(StreamUtil::Read(*in).Length(), 0);

    // A large block through short reads of a source that cannot tell its length.
    Bytes big(300000);
    // 7 is odd, so the pattern repeats only after 256 bytes. A piece lost, doubled or put in the
    // wrong place while the buffer grows changes the content.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = uint8_t(i * 7);
    Bytes framed = Written([&](auto& o) { StreamUtil::Write(o, Arr(big), true); });
    auto opaque = New<OpaqueSource>(framed);
    EXPECT_EQ(Vec(StreamUtil::Read(*opaque, true)), big);
    // Without a length field the reader learns the end only from the source. A short read of seven
    // bytes must not be taken for the end.
    EXPECT_EQ(Vec(StreamUtil::Read(*New<OpaqueSource>(big))), big);

    auto out = New<ByteArrayOutputStream>();
    // Raw bytes have no length field in which -1 could stand for null, so a null array throws here
    // and the stream stays empty. Only the form with the flag set to true accepts null.
    EXPECT_THROW(StreamUtil::Write(*out, ByteArray()), core::NullReferenceException);
    EXPECT_THROW(StreamUtil::Write(*out, ByteArray(), false), core::NullReferenceException);
    EXPECT_EQ(out->Size(), 0);
}

TEST(StreamUtilTest, LongTextsRoundTrip) {
    core::StringBuilder sb;
    // Builds about 25000 bytes from pieces of 9 and 8 bytes with one-, three- and four-byte
    // characters. Read in steps of seven, many characters are split between two reads, so decoding
    // must not treat a step as complete text.
    for (int i = 0; i < 3000; ++i)
        sb.Append(i % 3 == 0 ? u"ケーキ" : u"cake\U0001F370");
    String text = sb.ToString();
    Bytes bytes = Written([&](auto& o) { StreamUtil::WriteString(o, text); });
    EXPECT_EQ(StreamUtil::ReadString(*In(bytes)), text);
    EXPECT_EQ(StreamUtil::ReadString(*New<OpaqueSource>(bytes)), text);
}

class TranslationTest : public ::testing::Test {
  protected:
    // Turns translation on and starts without a loaded table. The UI hook is set after
    // InstallHooks so that this version stands. It runs the task at once on the calling thread,
    // which makes the load finish before the read goes on, and counts the calls.
    void SetUp() override {
        Config::SAVEDATA_LOCALIZE = true;
        Config::VANTA_EDITOR = false;
        StreamUtil::ResetTranslation();
        StreamUtil::InstallHooks();
        core::Hooks::Get().runOnUiThread = [this](const core::Hooks::Task& task) {
            ++uiTasks;
            task();
        };
    }
    // The hooks hold a pointer to this fixture and must be gone before it is destroyed. The
    // settings and the table are global too, and would otherwise change what later tests read.
    void TearDown() override {
        Config::SAVEDATA_LOCALIZE = false;
        Config::VANTA_EDITOR = editor_;
        StreamUtil::ResetTranslation();
        core::Hooks::Reset();
    }
    // Serves the given text as the table file and checks how it is asked for. The text is captured
    // by value, because callers pass temporaries that are gone by the time the table is loaded.
    void ServeTable(const std::string& text) {
        core::Hooks::Get().storageRead = [this, text](int32_t media, bool security,
                                                      const String& name) {
            ++reads;
            EXPECT_EQ(media, 3);
            EXPECT_FALSE(security);
            EXPECT_EQ(name, u"translate_table.txt");
            return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(text.data()),
                                     int32_t(text.size()));
        };
    }
    int uiTasks = 0;
    int reads = 0;

  private:
    // Initialised when the fixture is constructed, which is before SetUp changes the setting, so
    // it keeps the value to restore.
    bool editor_ = Config::VANTA_EDITOR;
};

TEST_F(TranslationTest, LoadedTextsAreTranslatedByKey) {
    // Each line is a key, a tab and the translation. A backslash followed by n stands for a line
    // break inside a text, since a real one ends the entry. The line without a tab defines no
    // translation.
    ServeTable(
        "ケーキ\tcake\n二行\\n目\tline\\ntwo\nold\tfirst\nold\tsecond\nlonely\n12\ttwelve\n");
    struct Case {
        const char16_t *stored, *read;
    } cases[] = {
        {u"ケーキ", u"cake"},
        {u"二行\n目", u"line\ntwo"},
        {u"二行\r\n目", u"line\ntwo"},  // CR LF is keyed as LF
        {u"old", u"second"},            // a later line wins
        {u"lonely", u"lonely"},
        {u"12", u"12"},  // digits only: never translated
        {u"", u""},
        {u"miss", u"miss"},
    };
    for (const Case& c : cases) {
        // Goes through a whole write and read, because translation belongs to loading: the stored
        // bytes keep the original text.
        String stored(std::u16string_view(c.stored));
        Bytes bytes = Written([&](auto& o) { StreamUtil::WriteString(o, stored); });
        EXPECT_EQ(StreamUtil::ReadString(*In(bytes)).ToUtf8(),
                  String(std::u16string_view(c.read)).ToUtf8());
    }
    // Eight texts were read, yet storage was asked once. The table is kept after the first load.
    EXPECT_EQ(reads, 1);  // loaded once, on the UI thread
    EXPECT_EQ(uiTasks, 1);

    // The two switches are tried one at a time, and either of them alone stops translation.
    // TranslateEnable has to be set back here, because neither SetUp nor TearDown touches it.
    StreamUtil::TranslateEnable = false;
    EXPECT_EQ(StreamUtil::ReadTranslate(u"ケーキ"), String(u"ケーキ"));
    StreamUtil::TranslateEnable = true;
    Config::SAVEDATA_LOCALIZE = false;
    EXPECT_EQ(StreamUtil::ReadTranslate(u"ケーキ"), String(u"ケーキ"));
}

TEST_F(TranslationTest, ExcludedTextsAndAFailingTable) {
    // The three keys are in the table and still come back unchanged, so they are excluded by their
    // form, before the lookup counts: two by how they begin and this one by its length of 128.
    std::string longKey(128, 'k');
    ServeTable("http://x\ty\nGPA.1\ty\n" + longKey + "\ty\n");
    for (const std::string& s : {std::string("http://x"), std::string("GPA.1"), longKey})
        EXPECT_EQ(StreamUtil::ReadTranslate(String::FromUtf8(s)).ToUtf8(), s);

    // Drops the loaded table, since otherwise the failing storage hook below would not be called.
    StreamUtil::ResetTranslation();
    core::Hooks::Get().storageRead = [](int32_t, bool, const String&) -> ByteArray {
        throw core::IOException(u"no medium");
    };
    // A failure while loading does not reach the caller. The text is returned as stored, so saved
    // data stays readable without a table.
    EXPECT_EQ(StreamUtil::ReadTranslate(u"ケーキ"), String(u"ケーキ"));
}

TEST_F(TranslationTest, DataStreamsShareTheTable) {
    ServeTable("ケーキ\tcake\n");
    auto out = New<ByteArrayOutputStream>();
    // The text is written and read without a direct call to StreamUtil, so the translation must
    // come from the hooks installed in SetUp.
    New<java::io::DataOutputStream>(out)->WriteUTF(u"ケーキ");
    auto in = New<java::io::DataInputStream>(New<ByteArrayInputStream>(out->ToByteArray()));
    EXPECT_EQ(in->ReadUTF(), String(u"cake"));
}

TEST_F(TranslationTest, EditorBuildsCollectSavedTexts) {
    auto dir = std::filesystem::temp_directory_path() / "sweetshop_translate_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The table is written below the current directory, so the test moves into a temporary one.
    // The old path has to be kept, as the setting holds for the whole process.
    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    Config::VANTA_EDITOR = true;
    // Covers the collecting rules: the repeated text is stored once, digits and web addresses are
    // left out, tab and line break are escaped, and the trailing backspace is dropped.
    for (const char16_t* s : {u"ケーキ", u"a\tb\nc", u"ケーキ", u"123", u"https://x", u"z\b"}) {
        Written([&](auto& o) { StreamUtil::WriteString(o, String(std::u16string_view(s))); });
    }
    std::filesystem::current_path(cwd);
    // Opened in binary mode so that line ends are compared as they were written, on any platform.
    std::ifstream file(dir / "Resources/Data/translate_table.txt", std::ios::binary);
    std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Each new text is its own translation until someone edits the file. Entries are separated by
    // a line feed, and none follows the last one.
    EXPECT_EQ(table, "ケーキ\tケーキ\na\\tb\\nc\ta\\tb\\nc\nz\tz");

    Config::VANTA_EDITOR = false;  // outside the editor nothing is collected
    // Clears the state and the directory, so that the second half cannot pass or fail because of
    // what the first half collected.
    StreamUtil::ResetTranslation();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    Written([&](auto& o) { StreamUtil::WriteString(o, u"ケーキ"); });
    std::filesystem::current_path(cwd);
    // Checks for the directory and not just the table, since outside the editor not even an empty
    // folder may appear.
    EXPECT_FALSE(std::filesystem::exists(dir / "Resources"));
    std::filesystem::remove_all(dir);
}

}  // namespace
