#include "framework/serial/XNumber.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "framework/core/JNumber.h"

using namespace tovel::vanta::secure;
using core::JArray;
using core::New;
using java::lang::JInteger;
using java::lang::JLong;

namespace {

template <class H, class T>
bool MemoryHolds(const H& holder, T v) {
    unsigned char raw[sizeof(H)];
    std::memcpy(raw, static_cast<const void*>(&holder), sizeof(H));
    for (size_t i = 0; i + sizeof(T) <= sizeof(H); ++i)
        if (std::memcmp(raw + i, &v, sizeof(T)) == 0)
            return true;
    return false;
}

template <class H>
bool SameBytes(const H& a, const H& b) {
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(H)) == 0;
}

}  // namespace

TEST(XNumber, DefaultHolderReadsZero) {
    XInt i;
    XLong l;
    XDouble d;
    EXPECT_EQ(int32_t(i), 0);
    EXPECT_EQ(int64_t(l), 0);
    EXPECT_EQ(double(d), 0.0);
    EXPECT_EQ(i.ToString(), u"0");
    EXPECT_TRUE(i.Equals(New<JInteger>(0).get()));
    EXPECT_EQ(i.GetHashCode(), 0);
    JArray<XInt> fresh(3);
    EXPECT_EQ(int32_t(fresh[2]), 0);
}

TEST(XNumber, ScrambledInMemoryAndRemaskedOnEveryStore) {
    XInt a = 0x2468ACE1;
    XInt b = a;
    EXPECT_FALSE(MemoryHolds(a, int32_t(0x2468ACE1)));
    b.Value(0x2468ACE1);
    EXPECT_FALSE(SameBytes(a, b)) << "storing the same value draws a new mask";
    EXPECT_EQ(int32_t(a), int32_t(b));

    XLong l = int64_t(0x1122334455667788);
    EXPECT_FALSE(MemoryHolds(l, uint32_t(0x55667788)));

    // Copies are independent values.
    XInt c = 7;
    XInt d = c;
    d = 9;
    EXPECT_EQ(int32_t(c), 7);
    EXPECT_EQ(int32_t(d), 9);
}

TEST(XNumber, WrappingAndConversions) {
    XInt i = INT32_MAX;
    ++i;
    EXPECT_EQ(int32_t(i), INT32_MIN);
    XByte b = int8_t(127);
    XByte before = b++;
    EXPECT_EQ(int8_t(b), -128);
    EXPECT_EQ(int8_t(before), 127);
    XShort s = int16_t(-32768);
    --s;
    EXPECT_EQ(int16_t(s), 32767);
    XLong l = INT64_MIN;
    --l;
    EXPECT_EQ(int64_t(l), INT64_MAX);

    EXPECT_EQ(int8_t(XByte(300)), 44);
    EXPECT_EQ(int8_t(XByte(uint8_t(200))), -56);
    EXPECT_EQ(uint8_t(XByte(uint8_t(200))), 200);
    EXPECT_EQ(float(XFloat(16777217)), 16777216.0f);
    EXPECT_EQ(int64_t(XLong(XInt(-5))), -5);
    EXPECT_EQ(double(XDouble(XFloat(0.1f))), double(0.1f));

    struct {
        float in;
        int32_t asInt;
        int16_t asShort;
    } cases[] = {{3.9f, 3, 3},           {-3.9f, -3, -3},           {NAN, 0, 0},
                 {1e10f, INT32_MAX, -1}, {40000.0f, 40000, -25536}, {-1e10f, INT32_MIN, 0}};
    for (auto& c : cases) {
        XFloat f = c.in;
        EXPECT_EQ(int32_t(XInt(f)), c.asInt) << c.in;
        EXPECT_EQ(int16_t(XShort(f)), c.asShort) << c.in;
        EXPECT_EQ(int32_t(XInt(XDouble(double(c.in)))), c.asInt) << c.in;
    }
    EXPECT_EQ(int64_t(XLong(XDouble(-1e300))), INT64_MIN);
}

TEST(XNumber, FloatingKindsKeepTheBitPattern) {
    XFloat nz = -0.0f;
    EXPECT_TRUE(std::signbit(float(nz)));
    XDouble payload = std::bit_cast<double>(0x7FF0000000000123ull);
    EXPECT_EQ(std::bit_cast<uint64_t>(double(payload)), 0x7FF0000000000123ull);
    XFloat nan = NAN;
    EXPECT_TRUE(nan.Equals(NAN));
    EXPECT_TRUE(nan.Equals(New<java::lang::JFloat>(NAN).get()));
    EXPECT_LT(nan.CompareTo(0.0f), 0);
    EXPECT_EQ(nan.CompareTo(float(NAN)), 0);
    EXPECT_GT(XFloat(0.0f).CompareTo(float(NAN)), 0);
    EXPECT_TRUE(XFloat(0.0f).Equals(-0.0f));
    EXPECT_EQ(XFloat(0.0f).GetHashCode(), XFloat(-0.0f).GetHashCode());
    EXPECT_EQ(XDouble(NAN).GetHashCode(), XDouble(-NAN).GetHashCode());
}

TEST(XNumber, EqualsAndCompareToUnwrapHolders) {
    XInt five = 5;
    EXPECT_TRUE(five.Equals(New<core::ValueBox<XInt>>(XInt(5)).get()));
    EXPECT_TRUE(five.Equals(New<JInteger>(5).get()));
    EXPECT_FALSE(five.Equals(New<core::ValueBox<XLong>>(XLong(5)).get()));
    EXPECT_FALSE(five.Equals(New<core::ValueBox<XShort>>(XShort(int16_t(5))).get()));
    EXPECT_FALSE(five.Equals(New<JLong>(5).get()));
    EXPECT_FALSE(five.Equals(nullptr));

    XLong lfive = int64_t(5);
    EXPECT_TRUE(lfive.Equals(New<core::ValueBox<XLong>>(XLong(5)).get()));
    EXPECT_FALSE(lfive.Equals(New<JLong>(5).get()));
    EXPECT_FALSE(lfive.Equals(nullptr));

    XByte bfive = int8_t(5);
    EXPECT_TRUE(bfive.Equals(New<core::ValueBox<XByte>>(XByte(int8_t(5))).get()));
    EXPECT_FALSE(bfive.Equals(New<core::ValueBox<XFloat>>(XFloat(5.0f)).get()));
    EXPECT_THROW(bfive.CompareTo(New<core::ValueBox<XFloat>>(XFloat(5.0f)).get()),
                 core::ArgumentException);
    EXPECT_TRUE(bfive == int8_t(5));
    EXPECT_TRUE(int8_t(5) == bfive);
    EXPECT_FALSE(bfive != int8_t(5));

    EXPECT_EQ(five.CompareTo(nullptr), 1);
    EXPECT_THROW(five.CompareTo(New<JLong>(5).get()), core::ArgumentException);
    EXPECT_EQ(bfive.CompareTo(int8_t(9)), -4);
    EXPECT_EQ(XShort(int16_t(-30000)).CompareTo(int16_t(30000)), -60000);
    EXPECT_EQ(five.CompareTo(9), -1);
    EXPECT_EQ(five.CompareTo(New<core::ValueBox<XInt>>(XInt(2)).get()), 1);
    EXPECT_EQ(lfive.CompareTo(New<JLong>(5).get()), 0);

    EXPECT_EQ(XInt(-17).GetHashCode(), -17);
    EXPECT_EQ(XLong(int64_t(1) << 32).GetHashCode(), XLong(int64_t(1) << 32).GetHashCode());
    EXPECT_EQ(XLong(INT64_MIN).ToString(), u"-9223372036854775808");
    EXPECT_EQ(XFloat(1e-5f).ToString(), java::lang::JFloat::ToString(1e-5f));
}

TEST(XNumber, ToArrayKeepsNullsAtEveryLevel) {
    EXPECT_TRUE(XInt::ToArray(JArray<int32_t>()).IsNull());
    EXPECT_EQ(XInt::ToArray(JArray<XInt>(0)).Length(), 0);

    JArray<JArray<XInt>> rows(2);
    rows[0] = XInt::ToArray(JArray<int32_t>{1, 2});
    JArray<JArray<int32_t>> plain = XInt::ToArray(rows);
    ASSERT_EQ(plain.Length(), 2);
    EXPECT_EQ(plain[0][1], 2);
    EXPECT_TRUE(plain[1].IsNull());

    // Five levels deep and back.
    using L1 = JArray<int64_t>;
    using L2 = JArray<L1>;
    using L3 = JArray<L2>;
    using L4 = JArray<L3>;
    JArray<L4> deep{L4{L3{L2{L1{-9}}}}};
    auto held = XLong::ToArray(deep);
    auto back = XLong::ToArray(held);
    EXPECT_EQ(int64_t(held[0][0][0][0][0]), -9);
    EXPECT_EQ(back[0][0][0][0][0], -9);
}

TEST(XNumber, ArraycopyStopsAtTheFirstBadIndex) {
    JArray<int32_t> src{1, 2, 3};
    JArray<XInt> dst(2);
    EXPECT_THROW(Arraycopy(src, 0, dst, 0, 3), core::IndexOutOfRangeException);
    EXPECT_EQ(int32_t(dst[0]), 1);
    EXPECT_EQ(int32_t(dst[1]), 2);
    JArray<int64_t> out(2);
    Arraycopy(XLong::ToArray(JArray<int64_t>{7, 8}), 1, out, 0, 1);
    EXPECT_EQ(out[0], 8);
    Arraycopy(src, 0, dst, 0, -1);
    EXPECT_EQ(int32_t(dst[0]), 1);
}

TEST(XNumber, ConcurrentReadersNeverSeeAValueThatWasNotStored) {
    XInt narrow = 0;
    XLong wide = int64_t(0);
    auto valid32 = [](uint32_t k) {
        k &= 0xFFFF;
        return int32_t(((k * 40503u + 12345u) & 0xFFFF) << 16 | k);
    };
    auto valid64 = [](uint32_t k) { return int64_t(uint64_t(k) << 32 | (k * 2654435761u)); };
    std::atomic<bool> stop{false};
    std::atomic<int64_t> bad{0};
    std::vector<std::thread> writers, readers;
    for (uint32_t w = 0; w < 2; ++w)
        writers.emplace_back([&, w] {
            for (uint32_t k = 0; k < 200000; ++k) {
                narrow.Value(valid32(k * 2 + w));
                wide.Value(valid64(k * 2 + w));
            }
        });
    for (int r = 0; r < 3; ++r)
        readers.emplace_back([&] {
            while (!stop.load(std::memory_order_relaxed)) {
                int32_t n = narrow.Value();
                int64_t v = wide.Value();
                if (n != valid32(uint32_t(n)) && n != 0)
                    bad.fetch_add(1);
                if (v != valid64(uint32_t(uint64_t(v) >> 32)))
                    bad.fetch_add(1);
            }
        });
    for (auto& t : writers)
        t.join();
    stop = true;
    for (auto& t : readers)
        t.join();
    EXPECT_EQ(bad.load(), 0);
}
