// Array records: golden bytes, round trips of every pair, the fitted
// reader, hostile counts, and the number holders.

#include "tests/game/util/LibFixture.h"

namespace sweetshop::test {
namespace {

using L = install::Lib;
using V = std::vector<uint8_t>;

// A null array is the single byte 1. A present one is the byte 0, a four-byte count with the high
// byte first, then the elements in the same byte order.
TEST_F(LibTest, ArrayRecordsMatchTheirLayout) {
    EXPECT_EQ(Bytes([](auto& os) { L::WriteIntArray(os, JArray<int32_t>()); }), V{1});
    EXPECT_EQ(Bytes([](auto& os) {
                  L::WriteIntArray(os, JArray<int32_t>{1, 2});
              }),
              (V{0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2}));
    // Each row is a whole record of its own. Row 0 becomes 0, count 1, value 5; row 1 is never
    // assigned, so it is null and ends the record with a lone 1.
    JArray<JArray<int32_t>> rows(2);
    rows[0] = JArray<int32_t>{5};
    EXPECT_EQ(Bytes([&](auto& os) { L::WriteIntDoubleArray(os, rows); }),
              (V{0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 5, 1}));
    EXPECT_EQ(Bytes([](auto& os) { L::WriteShortArray(os, JArray<int16_t>{-2}); }),
              (V{0, 0, 0, 0, 1, 0xFF, 0xFE}));
    EXPECT_EQ(Bytes([](auto& os) { L::WriteByteArray(os, core::ByteArray{255}); }),
              (V{0, 0, 0, 0, 1, 0xFF}));
    // An empty array still carries its presence byte and a zero count, which is what tells it from
    // null.
    EXPECT_EQ(Bytes([](auto& os) { L::WriteIntArray(os, JArray<int32_t>(0)); }),
              (V{0, 0, 0, 0, 0}));
    auto holder = core::New<L::ExInt>();
    // 4294967297 is 2^32 + 1, and the int record keeps only the low 32 bits, which are 1.
    holder->SetLong(4294967297);
    EXPECT_EQ(Bytes([&](auto& os) { L::WriteExIntArray(os, JArray<Ref<L::ExInt>>{holder}); }),
              (V{0, 0, 0, 0, 1, 0, 0, 0, 1}));
}

// Writes the array, reads it back and compares the two. It must also use up the record exactly,
// since records are read one after another from the same stream.
template <class T, class W, class R>
void RoundTrip(const JArray<T>& a, W write, R read) {
    auto bytes = Bytes([&](auto& os) { write(os, a); });
    auto in = Stream(bytes);
    auto back = read(*in);
    ASSERT_EQ(back.IsNull(), a.IsNull());
    // A null array has no length or elements to compare, so the check ends here.
    if (a.IsNull())
        return;
    ASSERT_EQ(back.Length(), a.Length());
    for (int32_t i = 0; i < a.Length(); ++i) {
        // The comparison is picked at compile time by what an element offers: rows are compared
        // for null and then by content, holders by their number, because the reader makes new
        // objects, and plain numbers directly.
        if constexpr (requires {
                          a[i].IsNull();
                          a[i].Length();
                      }) {
            ASSERT_EQ(back[i].IsNull(), a[i].IsNull());
            if (!a[i].IsNull()) {
                EXPECT_EQ(std::vector(back[i].begin(), back[i].end()),
                          std::vector(a[i].begin(), a[i].end()));
            }
        } else if constexpr (requires { a[i]->GetLong(); }) {
            EXPECT_EQ(back[i]->GetLong(), a[i]->GetLong());
        } else {
            EXPECT_EQ(back[i], a[i]);
        }
    }
    EXPECT_EQ(in->Read(), -1);  // the whole record, nothing more
}

TEST_F(LibTest, EveryWriterPairsWithItsReader) {
    auto W = [](auto f) { return f; };
    // Null, empty and filled arrays are separate cases of the format, and the filled ones include
    // the extremes of their type.
    for (auto a : {JArray<int32_t>(), JArray<int32_t>(0), JArray<int32_t>{INT32_MIN, 0, 7}})
        RoundTrip(a, W(L::WriteIntArray), W(L::ReadIntArray));
    for (auto a : {JArray<int64_t>(), JArray<int64_t>{INT64_MIN, -1, INT64_MAX}})
        RoundTrip(a, W(L::WriteLongArray), W(L::ReadLongArray));
    for (auto a : {JArray<int16_t>(), JArray<int16_t>{-32768, 5}})
        RoundTrip(a, W(L::WriteShortArray), W(L::ReadShortArray));
    for (auto a : {core::ByteArray(), core::ByteArray{0, 128, 255}})
        RoundTrip(a, W(L::WriteByteArray), W(L::ReadByteArray));

    // Row 1 stays null while row 2 is empty, so both must survive inside an outer array.
    JArray<JArray<int32_t>> ints(3);
    ints[0] = JArray<int32_t>{1, 2, 3};
    ints[2] = JArray<int32_t>(0);
    RoundTrip(ints, W(L::WriteIntDoubleArray), W(L::ReadIntDoubleArray));
    RoundTrip(JArray<JArray<int32_t>>(), W(L::WriteIntDoubleArray), W(L::ReadIntDoubleArray));
    JArray<JArray<int64_t>> longs(2);
    longs[1] = JArray<int64_t>{-5};
    RoundTrip(longs, W(L::WriteLongDoubleArray), W(L::ReadLongDoubleArray));
    JArray<core::ByteArray> bytes(2);
    bytes[0] = core::ByteArray{9, 8};
    RoundTrip(bytes, W(L::WriteByteDoubleArray), W(L::ReadByteDoubleArray));

    // 2^40 does not fit in 32 bits, so a long record that dropped the upper half would fail here.
    auto big = core::New<L::ExLong>(int64_t(1) << 40);
    RoundTrip(JArray<Ref<L::ExLong>>{big, core::New<L::ExLong>(-3)}, W(L::WriteExLongArray),
              W(L::ReadExLongArray));
    RoundTrip(JArray<Ref<ext::Lib::ExInt>>{core::New<ext::Lib::ExInt>(-9)},
              W(ext::Lib::WriteExIntArray), W(ext::Lib::ReadExIntArray));
}

TEST_F(LibTest, FittedIntRecords) {
    const JArray<int32_t> def{7, 8, 9};
    // Writes the fitted record and directly after it a second one holding 42. If the fitted reader
    // leaves bytes behind or takes too many, next does not come out as 42.
    auto read = [&](const JArray<int32_t>& stored, int32_t& next) {
        auto in = Stream(Bytes([&](auto& os) {
            L::WriteIntArrayLength(os, stored);
            L::WriteIntArray(os, JArray<int32_t>{42});
        }));
        auto got = L::ReadIntArrayLength(*in, def);
        next = L::ReadIntArray(*in)[0];
        // The single -1 stands for a null result, as no stored array here contains it.
        return got.IsNull() ? std::vector<int>{-1} : std::vector<int>(got.begin(), got.end());
    };
    int32_t next = 0;
    // The result has the length of def: the stored 1 fills the first place, and 8 and 9 come from
    // def.
    EXPECT_EQ(read(JArray<int32_t>{1}, next), (std::vector<int>{1, 8, 9}));
    EXPECT_EQ(next, 42);
    EXPECT_EQ(read(JArray<int32_t>{1, 2, 3, 4, 5}, next), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(next, 42);  // the next read starts after the 5
    // A stored null comes back as null and is not replaced by def.
    EXPECT_EQ(read(JArray<int32_t>(), next), (std::vector<int>{-1}));
    // Had the reader filled def in place, the five-element case would have left 2 here.
    EXPECT_EQ(def[1], 8);
}

TEST_F(LibTest, HostileCountsFailBeforeAnythingIsMade) {
    // Presence byte 0, then the count 0x7FFFFFFF, which is 2147483647, with only three bytes
    // behind it.
    const V huge = {0, 0x7F, 0xFF, 0xFF, 0xFF, 1, 2, 3};
    EXPECT_THROW(L::ReadLongArray(*Stream(huge)), core::EndOfStreamException);
    EXPECT_THROW(L::ReadIntDoubleArray(*Stream(huge)), core::EndOfStreamException);
    EXPECT_THROW(L::ReadIntArrayLength(*Stream(huge), JArray<int32_t>{1}),
                 core::EndOfStreamException);
    // The count bytes read as -2, and a negative count must throw too.
    EXPECT_THROW(L::ReadIntArray(*Stream({0, 0xFF, 0xFF, 0xFF, 0xFE})), core::Exception);
    // Two shorts need four bytes and only one follows.
    EXPECT_THROW(L::ReadShortArray(*Stream({0, 0, 0, 0, 2, 1})), core::EndOfStreamException);
    EXPECT_TRUE(L::ReadIntArray(*Stream({7})).IsNull());  // any presence byte but 0 is null
}

TEST_F(LibTest, NumberHolders) {
    auto b = core::New<ext::ExByte>(int8_t(127));
    // The sum wraps within the holder's own width: 127 + 1 becomes -128 in a byte.
    b->Add(1);
    EXPECT_EQ(b->Get(), -128);
    auto i = core::New<ext::ExInt>(INT32_MAX);
    i->Add(1);
    EXPECT_EQ(i->Get(), INT32_MIN);
    auto l1 = core::New<ext::ExLong>(5), l2 = core::New<ext::ExLong>();
    // Set copies the number and returns the holder, so Add works on l2 alone and l1 stays 5.
    l2->Set(*l1).Add(10);
    EXPECT_EQ(l1->Get(), 5);
    EXPECT_EQ(l2->Get(), 15);
    auto same = core::New<ext::ExLong>(5);
    // Equals compares identity, not value: another holder of 5 is not equal to l1.
    EXPECT_FALSE(same->Equals(l1.get()));
    EXPECT_TRUE(l1->Equals(l1.get()));
    EXPECT_EQ(U8(l2->ToString()), "15");
    auto wide = core::New<install::ExInt>();
    // The shift binds before the or, giving 2^33 + 3. The int holder keeps the low 32 bits, which
    // are 3.
    wide->SetLong(int64_t(1) << 33 | 3);
    EXPECT_EQ(wide->Get(), 3);
}

}  // namespace
}  // namespace sweetshop::test
