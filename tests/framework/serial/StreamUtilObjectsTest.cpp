/*
 * Pins the byte layouts that StreamUtilObjects writes for arrays, single values, versions, ids and
 * holder texts, and the way it reads them back. Most tests run a writer against a memory stream
 * through Written, compare the result with literal bytes, and feed those bytes to a reader through
 * In. Single objects and arrays stand behind a presence byte, while a bare array starts with a
 * length field of a chosen width. The deferred calls and the hooks are state shared by the whole
 * process, so the tests that use them clear or reset them.
 */
#include "framework/serial/StreamUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/EOFException.h"
#include "framework/core/Point.h"
#include "framework/core/Stream.h"

using namespace tovel::vanta::util;
using core::ByteArray;
using core::JArray;
using core::New;
using core::Ref;
using core::String;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using tovel::vanta::secure::XInt;
using tovel::vanta::secure::XLong;
using tovel::vanta::secure::XString;
using SU = StreamUtilObjects;

namespace {

std::vector<uint8_t> Vec(const ByteArray& a) {
    return {a.begin(), a.end()};
}

// Runs the writer on a fresh memory stream and returns what it wrote. An exception from the writer
// passes through, which the tests for refused input rely on.
template <class Fill>
std::vector<uint8_t> Written(Fill fill) {
    auto os = New<ByteArrayOutputStream>();
    fill(*os);
    return Vec(os->ToByteArray());
}

// Makes a new stream positioned at the first byte on each call, so the same bytes can be read
// several times as different types.
Ref<ByteArrayInputStream> In(std::vector<uint8_t> b) {
    return New<ByteArrayInputStream>(ByteArray::CopyOf(b.data(), int32_t(b.size())));
}

// A small record class that writes itself.
class Tally : public core::Object, public ISerializable {
  public:
    int32_t count = 0;
    // Writes only the four bytes of the count. The presence byte in front of a record comes from
    // WriteObject, so Deserialize must not expect one.
    void Serialize(java::io::OutputStream& os) override { StreamUtil::WriteInt(os, count); }
    void Deserialize(java::io::InputStream& in) override { count = StreamUtil::ReadInt(in); }
};

// 70000 does not fit in 16 bits, so reading Dark back shows that the full 32-bit value is stored.
enum class Shade : int32_t { Light = 1, Dark = 70000 };

// The cast is to a reference, so an exception outside the core hierarchy throws std::bad_cast and
// fails the test instead of giving an empty text.
std::string Message(const std::exception& e) {
    return dynamic_cast<const core::Exception&>(e).Message().ToUtf8();
}

}  // namespace

TEST(StreamUtilObjects, ArrayWidthsAndLimits) {
    // The largest length a one-byte field accepts: the limit 127 is exclusive, so 126 is stored as
    // 0x7E and 127 is refused. The two-byte field likewise stops below 32767.
    JArray<uint8_t> bytes126(126);
    auto w = Written([&](auto& os) { SU::WriteArray(os, bytes126, 1); });
    ASSERT_EQ(w.size(), 127u);
    EXPECT_EQ(w[0], 0x7E);

    struct Limit {
        int32_t length, width;
        const char* message;
    } limits[] = {{127, 1, "StreamUtil.WriteArray : out of range 127 >= 127"},
                  {32767, 2, "StreamUtil.WriteArray : out of range 32767 >= 32767"}};
    for (auto& l : limits) {
        auto os = New<ByteArrayOutputStream>();
        try {
            SU::WriteArray(*os, JArray<uint8_t>(l.length), l.width);
            ADD_FAILURE() << l.message;
        } catch (const core::ArgumentException& e) {
            EXPECT_EQ(Message(e), l.message);
        }
        EXPECT_EQ(os->Size(), 0) << "refused before any byte";
    }

    for (auto [width, bytes] :
         {std::pair{1, 1}, std::pair{2, 2}, std::pair{4, 4}, std::pair{8, 8}, std::pair{3, 4}}) {
        const int w = width;  // older clang cannot capture a structured binding
        // A null array is the length -1 in the chosen width, so only FF bytes are written. Width 3
        // falls back to four bytes.
        auto nul = Written([w](auto& os) { SU::WriteArray(os, JArray<int32_t>(), w); });
        EXPECT_EQ(nul, std::vector<uint8_t>(size_t(bytes), 0xFF)) << width;
        // A stored null wins over the destination: the call returns null although a usable array
        // was passed in.
        EXPECT_TRUE(SU::ReadArray(*In(nul), JArray<int32_t>{1}, width).IsNull());
    }
    auto eight = Written([](auto& os) { SU::WriteArray(os, JArray<int16_t>{-2}, 8); });
    EXPECT_EQ(eight, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 1, 0xFF, 0xFE}));
}

TEST(StreamUtilObjects, NestedArraysAndElementKinds) {
    // Inner arrays use the same length width as the outer one. The bytes are the outer length 2,
    // then length 2 with the values 1 and 2, then -1 for the null inner array.
    JArray<JArray<int32_t>> jagged{JArray<int32_t>{1, 2}, JArray<int32_t>()};
    auto w = Written([&](auto& os) { SU::WriteArray(os, jagged, 4); });
    EXPECT_EQ(w, (std::vector<uint8_t>{0, 0, 0, 2, 0, 0, 0,    2,    0,    0,
                                       0, 1, 0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFF}));
    auto back = SU::ReadArray<JArray<JArray<int32_t>>>(*In(w), 4);
    EXPECT_EQ(back[0][1], 2);
    EXPECT_TRUE(back[1].IsNull());

    // Holders go as their plain values and come back as new holders.
    auto sec = SecureInt::Array(2);
    sec[1]->Set(-7);
    auto ws = Written([&](auto& os) { SU::WriteArray(os, sec, 4); });
    EXPECT_EQ(ws, (std::vector<uint8_t>{0, 0, 0, 2, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xF9}));
    auto secBack = SU::ReadArray<SecureInt::Array1>(*In(ws), 4);
    EXPECT_EQ(secBack[1]->Get(), -7);
    // The layout carries no element type, so bytes written from SecureInt holders can be read as
    // XInt just as well.
    auto xi = SU::ReadArray<JArray<XInt>>(*In(ws), 4);
    EXPECT_EQ(int32_t(xi[1]), -7);

    // Each text element has its own 32-bit byte length, which leaves -1 free to mark a null
    // element.
    JArray<Ref<SecureString>> texts{SecureString::ValueOf(String(u"a")), nullptr};
    auto wt = Written([&](auto& os) { SU::WriteArray(os, texts, 4); });
    EXPECT_EQ(wt, (std::vector<uint8_t>{0, 0, 0, 2, 0, 0, 0, 1, 0x61, 0xFF, 0xFF, 0xFF, 0xFF}));
    auto xs = SU::ReadArray<JArray<Ref<XString>>>(*In(wt), 4);
    EXPECT_EQ(xs[0]->Value(), u"a");
    EXPECT_TRUE(xs[1].IsNull());

    JArray<Shade> shades{Shade::Dark};
    auto we = Written([&](auto& os) { SU::WriteArray(os, shades, 4); });
    EXPECT_EQ(SU::ReadArray<JArray<Shade>>(*In(we), 4)[0], Shade::Dark);

    // A new array of holders contains null references. An int element has no byte pattern for
    // null, so writing one throws, unlike the null text above.
    JArray<Ref<SecureInt>> holes(1);
    EXPECT_THROW(Written([&](auto& os) { SU::WriteArray(os, holes, 4); }),
                 core::NullReferenceException);
}

TEST(StreamUtilObjects, ReadArrayIntoADestination) {
    auto five = Written([](auto& os) { SU::WriteArray(os, JArray<int32_t>{1, 2, 3, 4, 5}, 4); });
    five.push_back(0x42);
    JArray<int32_t> dst{-1, -1, -1};
    auto in = In(five);
    // Five elements are stored but dst has room for three. The surplus two are still read and
    // dropped, otherwise the next read would start inside the array and not at 0x42.
    EXPECT_EQ(SU::ReadArray(*in, dst, 4), dst);
    EXPECT_EQ(dst[2], 3);
    EXPECT_EQ(StreamUtil::ReadUnsignedByte(*in), 0x42) << "the stream ends behind the array";

    auto two = Written([](auto& os) { SU::WriteArray(os, JArray<int32_t>{8, 9}, 4); });
    // With fewer stored elements than slots only the front of dst is replaced, so dst[2] keeps the
    // 3 from the previous read.
    SU::ReadArray(*In(two), dst, 4);
    EXPECT_EQ(dst[1], 9);
    EXPECT_EQ(dst[2], 3);

    EXPECT_EQ(SU::ReadArray(*In({}), dst, 4), dst) << "nothing left: dst untouched";
    EXPECT_TRUE(SU::ReadArray<JArray<int32_t>>(*In({}), 4).IsNull());

    // A plain wrapped stream answers Available with 0; the array still reads.
    auto plain = java::io::InputStream::Wrap(
        New<core::MemoryStream>(ByteArray::CopyOf(two.data(), int32_t(two.size()))));
    EXPECT_EQ(SU::ReadArray<JArray<int32_t>>(*plain, 4)[0], 8);
}

TEST(StreamUtilObjects, SingleValuesByDeclaredKind) {
    // The value is stored as a 64-bit count of hundredths: 1.5 becomes 150, which is 0x96. Two of
    // them behind a 32-bit length take 4 + 16 = 20 bytes.
    auto ff = Written([](auto& os) { SU::WriteObject(os, tovel::vanta::type::FixedFloat(1.5f)); });
    EXPECT_EQ(ff, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0x96}));
    EXPECT_EQ(SU::ReadObject<tovel::vanta::type::FixedFloat>(*In(ff)).Value(), 150);
    JArray<tovel::vanta::type::FixedFloat> pair(2);
    EXPECT_EQ(Written([&](auto& os) { SU::WriteArray(os, pair, 4); }).size(), 4u + 16u);

    auto pt = Written([](auto& os) { SU::WriteObject(os, tovel::vanta::type::Point(1, -2, 3)); });
    EXPECT_EQ(pt, (std::vector<uint8_t>{1, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 3}));
    EXPECT_EQ(SU::ReadObject<tovel::vanta::type::Point>(*In(pt)).Y, -2);

    // A null object is the single byte 0, with no content behind it.
    EXPECT_EQ(Written([](auto& os) { SU::WriteObject(os, Ref<Tally>()); }),
              std::vector<uint8_t>{0});
    auto tally = New<Tally>();
    tally->count = 9;
    auto wt = Written([&](auto& os) { SU::WriteObject(os, tally); });
    EXPECT_EQ(wt, (std::vector<uint8_t>{1, 0, 0, 0, 9}));
    EXPECT_EQ(SU::ReadObject<Ref<Tally>>(*In(wt))->count, 9);
    EXPECT_TRUE(SU::ReadObject<Ref<Tally>>(*In({0})).IsNull());

    // The interface form: an exhausted stream leaves the object as it is.
    Tally target;
    // Three outcomes have to be told apart: no bytes left returns the target unchanged, a 0 byte
    // returns nullptr, and a 1 byte fills the target and returns it.
    EXPECT_EQ(SU::ReadObject(*In({}), &target), &target);
    EXPECT_EQ(SU::ReadObject(*In({0}), &target), nullptr);
    EXPECT_EQ(SU::ReadObject(*In(wt), &target), &target);
    EXPECT_EQ(target.count, 9);

    // Arrays stand behind a presence byte with a 32-bit length.
    auto arr = Written([](auto& os) { SU::WriteObject(os, JArray<bool>{true}); });
    EXPECT_EQ(arr, (std::vector<uint8_t>{1, 0, 0, 0, 1, 1}));
    EXPECT_TRUE(SU::ReadObject<JArray<bool>>(*In(arr))[0]);
    EXPECT_EQ(Written([](auto& os) { SU::WriteObject(os, JArray<bool>()); }),
              std::vector<uint8_t>{0});

    auto xl = Written([](auto& os) { SU::WriteObject(os, XLong(int64_t(-3))); });
    EXPECT_EQ(int64_t(SU::ReadObject<XLong>(*In(xl))), -3);
    EXPECT_EQ(SU::ReadObject<Ref<SecureLong>>(*In(xl))->Get(), -3);
}

TEST(StreamUtilObjects, KindsWithoutALayoutAreRefused) {
    auto os = New<ByteArrayOutputStream>();
    // For a single value of a kind without a layout, WriteObject answers false and writes nothing.
    // Callers must check the result, since no exception is raised; reading such a kind does throw.
    EXPECT_FALSE(SU::WriteObject(*os, char16_t(u'a')));
    EXPECT_FALSE(SU::WriteObject(*os, tovel::vanta::secure::XFloat(1.0f)));
    EXPECT_FALSE(SU::WriteObject(*os, New<SecureChar>(char16_t(1))));
    EXPECT_EQ(os->Size(), 0);
    try {
        SU::ReadObject<char16_t>(*In({0, 0}));
        ADD_FAILURE();
    } catch (const core::ArgumentException& e) {
        EXPECT_EQ(Message(e), "StreamUtil.ReadArray : unsupported by char16_t");
    }
    // Arrays of an unsupported element kind throw instead of returning false. The kind is checked
    // before the length is written, so the stream gets no orphaned length field.
    EXPECT_THROW(SU::WriteArray(*os, JArray<Ref<SecureByteArray>>(1), 4), core::ArgumentException);
    EXPECT_EQ(os->Size(), 0) << "refused before the length field";
    EXPECT_THROW(SU::ReadArray<JArray<char16_t>>(*In({0, 0, 0, 1, 0, 0x41}), 4),
                 core::ArgumentException);
}

TEST(StreamUtilObjects, DamagedArraysFailCleanly) {
    // The first four bytes announce 127 elements, but only six bytes follow: one whole int and
    // half of the second. The read must end there with an EOFException.
    EXPECT_THROW(
        SU::ReadArray<JArray<int32_t>>(*In({0, 0, 0, 0x7F, 0xFF, 0xFE, 0, 0, 0, 1}), 4).Length(),
        java::io::EOFException);
    // The 64-bit length 0x7F00000000000000 exceeds what a 32-bit array length can hold. The next
    // case is the length -2; among negative lengths only -1 has a meaning.
    EXPECT_THROW(SU::ReadArray<JArray<int64_t>>(*In({0x7F, 0, 0, 0, 0, 0, 0, 0, 1}), 8),
                 core::OverflowException);
    EXPECT_THROW(SU::ReadArray<JArray<int32_t>>(*In({0xFF, 0xFF, 0xFF, 0xFE}), 4),
                 core::ArgumentException);
    // A nested element cut short is the end of the data, not a null element
    // that consumed nothing.
    EXPECT_THROW(SU::ReadArray<JArray<JArray<int8_t>>>(*In({2, 1, 5}), 1), java::io::EOFException);
    EXPECT_THROW(SU::ReadObject<Ref<SecureInt>>(*In({0, 0})), java::io::EOFException);
}

TEST(StreamUtilObjects, VersionedSections) {
    // A section header is three marker bytes and a 32-bit version. Disposing the returned object
    // adds no bytes.
    auto w = Written([](auto& os) { SU::WriteVersion(os, 3).Dispose(); });
    EXPECT_EQ(w, (std::vector<uint8_t>{0x56, 0x45, 0x52, 0, 0, 0, 3}));
    w.push_back(0x11);
    auto in = In(w);
    {
        auto v = SU::ReadVersion(*in);
        EXPECT_EQ(in->Version(), 3);
        EXPECT_EQ(StreamUtil::ReadUnsignedByte(*in), 0x11) << "7 bytes consumed";
        v.Dispose();
        EXPECT_EQ(in->Version(), 0);
        // Pushes a version after the section was closed, so that a second pop by the same object
        // would be noticed.
        in->PushVersion(9);
        v.Dispose();
        EXPECT_EQ(in->Version(), 9) << "a second Dispose pops nothing";
    }

    // A refused header has to be put back: the version stays 0 and the next Read returns the first
    // byte again. The cases are version 1001 (0x3E9), a header cut short and a wrong first marker
    // byte. Version 1000 (0x3E8) is still accepted, and its header is consumed up to the end of
    // the stream.
    struct Case {
        std::vector<uint8_t> bytes;
        int32_t version;
        int32_t firstByteAfter;
    } cases[] = {{{0x56, 0x45, 0x52, 0, 0, 3, 0xE9}, 0, 0x56},
                 {{0x56, 0x45, 0x52, 0, 0, 0}, 0, 0x56},
                 {{0x41, 0x45, 0x52, 0, 0, 0, 1}, 0, 0x41},
                 {{0x56, 0x45, 0x52, 0, 0, 3, 0xE8}, 1000, -1}};
    for (auto& c : cases) {
        auto s = In(c.bytes);
        auto v = SU::ReadVersion(*s);
        EXPECT_EQ(s->Version(), c.version);
        EXPECT_EQ(s->Read(), c.firstByteAfter);
    }
    // Scope ends pop too.
    auto s = In(w);
    { auto v = SU::ReadVersion(*s); }
    EXPECT_EQ(s->Version(), 0);
}

TEST(StreamUtilObjects, DeferredFixUps) {
    std::vector<int> order;
    // The list of deferred calls is static, so entries left by earlier code have to go before the
    // order can be checked.
    SU::ClearFinalDeserialize();
    SU::AddFinalDeserialize([&] {
        order.push_back(1);
        SU::AddFinalDeserialize([&] { order.push_back(3); });
    });
    SU::AddFinalDeserialize([&] { order.push_back(2); });
    SU::PopFinalDeserialize();
    EXPECT_TRUE(order.empty()) << "no saved list: nothing runs";
    // Push sets the current list aside and starts a new one. The matching Pop runs only the new
    // list, here 10, and brings the old one back with its entries not yet run.
    SU::PushFinalDeserialize();
    SU::AddFinalDeserialize([&] { order.push_back(10); });
    SU::PopFinalDeserialize();
    EXPECT_EQ(order, (std::vector<int>{10}));
    // The first call adds another while the list is being run. It lands behind the existing
    // entries and still runs in the same pass, hence 1, 2, 3. The pass empties the list, so the
    // next Execute does nothing.
    SU::ExecuteFinalDeserialize();
    EXPECT_EQ(order, (std::vector<int>{10, 1, 2, 3}));
    SU::ExecuteFinalDeserialize();
    EXPECT_EQ(order.size(), 4u);
}

TEST(StreamUtilObjects, IdsAndHolderTexts) {
    auto w = Written([](auto& os) {
        // With no id hook set by this test, an object is written as -1, the same as a null
        // reference.
        SU::WriteId(os, New<Tally>());
        SU::WriteId(os, Ref<Tally>());
    });
    EXPECT_EQ(w, std::vector<uint8_t>(8, 0xFF));
    auto known = New<Tally>();
    core::Hooks::Get().commonControlToId = [](const Ref<core::Object>&) { return int32_t(4); };
    // Holds known by reference, so the hooks must be reset before this test returns.
    core::Hooks::Get().commonControlFromId = [&](int32_t id) {
        return id == 4 ? Ref<core::Object>(known) : Ref<core::Object>();
    };
    auto w4 = Written([&](auto& os) { SU::WriteId(os, known); });
    EXPECT_EQ(w4, (std::vector<uint8_t>{0, 0, 0, 4}));
    EXPECT_EQ(SU::ReadId<Tally>(*In(w4)), known);
    EXPECT_TRUE(SU::ReadId<Tally>(*In({0xFF, 0xFF, 0xFF, 0xFF})).IsNull());
    core::Hooks::Reset();

    EXPECT_EQ(Written([](auto& os) { SU::WriteString(os, Ref<SecureString>()); }),
              std::vector<uint8_t>(4, 0xFF));
    EXPECT_EQ(Written([](auto& os) { SU::WriteString(os, New<XString>(u"\u00e9")); }),
              (std::vector<uint8_t>{0, 0, 0, 2, 0xC3, 0xA9}));

    // The flag byte here works the other way round from WriteObject: 0 precedes an array and 1
    // stands for null. The first array is thus 0, count 1, 0, count 1, value 5, and the lone 1 at
    // the end is the null array.
    auto dbl = Written([](auto& os) {
        SU::WriteDoubleIntArray(os, JArray<JArray<int32_t>>{JArray<int32_t>{5}});
        SU::WriteDoubleIntArray(os, JArray<JArray<int32_t>>());
    });
    EXPECT_EQ(dbl, (std::vector<uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 5, 1}));
}
