/*
 * Tests holders that keep a number masked in memory, with a new mask for each store. SetLong takes
 * a full 64-bit value even on a narrow holder, and the narrowing happens when the value is read as
 * the holder's own type. Holders are shared by reference, so the tests also watch object identity:
 * Set changes the holder in place, while ++ and -- put a new holder in the variable. At the end,
 * threads read while others store, to check that a reader never joins the mask of one store with
 * the data of another.
 */
#include "framework/serial/SecureNumber.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "framework/core/JNumber.h"

using namespace tovel::vanta::util;
using core::New;
using core::Ref;

namespace {

// True when the holder's memory contains the bytes of v anywhere.
template <class H, class T>
bool MemoryHolds(const H& holder, T v) {
    // Searches a raw copy of the object at every byte offset, not just aligned ones. The bound i +
    // sizeof(T) <= sizeof(H) keeps the comparison inside the copy.
    unsigned char raw[sizeof(H)];
    std::memcpy(raw, static_cast<const void*>(&holder), sizeof(H));
    for (size_t i = 0; i + sizeof(T) <= sizeof(H); ++i)
        if (std::memcmp(raw + i, &v, sizeof(T)) == 0)
            return true;
    return false;
}

template <class H>
std::vector<unsigned char> Bytes(const H& holder) {
    std::vector<unsigned char> raw(sizeof(H));
    std::memcpy(raw.data(), static_cast<const void*>(&holder), sizeof(H));
    return raw;
}

}  // namespace

TEST(SecureNumber, NeverStoredReadsZero) {
    SecureInt i;
    SecureLong l;
    SecureChar c;
    EXPECT_EQ(i.Get(), 0);
    EXPECT_EQ(l.Get(), 0);
    EXPECT_EQ(c.Get(), 0);
    EXPECT_EQ(i.ToString(), u"0");
    EXPECT_EQ(i.GetHashCode(), 0);
    EXPECT_EQ(l.GetHashCode(), 0);
}

TEST(SecureNumber, ValueNeverStandsInMemoryAndEveryStoreRemasks) {
    const int32_t value = 0x3A5C7E11;
    SecureInt h(value);
    EXPECT_EQ(h.Get(), value);
    EXPECT_FALSE(MemoryHolds(h, value));
    auto before = Bytes(h);
    int64_t maskBefore = h.Generate(0);
    // Stores the same value again, so a change in the holder's bytes can only come from a new
    // mask.
    h.Set(value);
    EXPECT_EQ(h.Get(), value);
    EXPECT_NE(Bytes(h), before);
    EXPECT_NE(h.Generate(0), maskBefore);
    EXPECT_FALSE(MemoryHolds(h, value));

    // The value 0 is not left in clear either: the forced bits mask the low bytes.
    SecureShort zero(int16_t(0));
    EXPECT_NE(zero.Generate(0) & 0xFF, 0);
}

TEST(SecureNumber, MaskRule) {
    SecureLong h;
    for (int i = 0; i < 200; ++i) {
        // The counter goes in from bit 40 up, clear of the mask, which stays below bit 31. For i =
        // 3, Get() >> 32 gives 3 << 8 = 768.
        h.SetLong(int64_t(i) << 40 | 0x1234);
        int64_t mask = h.Generate(0);
        EXPECT_EQ(mask >> 31, 0) << "upper 33 bits of a mask are 0";
        EXPECT_EQ(mask & SecureNumber::kForcedBits, SecureNumber::kForcedBits);
        EXPECT_EQ(h.Get() >> 32, int64_t(i) << 8) << "upper half stays as stored";
    }
}

TEST(SecureNumber, NarrowingAndWidening) {
    SecureByte b;
    // 300 is kept whole, and only the typed read narrows it: 300 - 256 = 44.
    b.SetLong(300);
    EXPECT_EQ(b.GetLong(), 300);
    EXPECT_EQ(b.Get(), 44);
    // GetByte reads the low byte as unsigned, so -1 gives 255, while GetShort keeps the sign.
    EXPECT_EQ(SecureInt(-1).GetByte(), 255);
    EXPECT_EQ(SecureInt(-1).GetShort(), -1);
    EXPECT_EQ(SecureChar(char16_t(0xFFFF)).GetLong(), 0xFFFF) << "zero extension";
    EXPECT_EQ(SecureShort(int16_t(-2)).GetLong(), -2) << "sign extension";
    EXPECT_EQ(SecureChar(char16_t(65)).ToString(), u"65");
    EXPECT_EQ(SecureLong(INT64_MIN).ToString(), u"-9223372036854775808");

    auto sb = New<SecureByte>(int8_t(-7));
    EXPECT_EQ(SecureLong(sb).Get(), -7);
    EXPECT_EQ(SecureInt(New<SecureShort>(int16_t(-300))).Get(), -300);
    EXPECT_EQ(int64_t(*New<SecureLong>(New<SecureInt>(INT32_MIN))), INT32_MIN);
}

TEST(SecureNumber, IncrementAndDecrementWrapAndLeaveTheOperand) {
    auto b = New<SecureByte>(int8_t(127));
    auto s = New<SecureShort>(int16_t(-32768));
    auto i = New<SecureInt>(INT32_MAX);
    auto l = New<SecureLong>(INT64_MIN);
    // Second references to the same holders. The operators must point the first variable at a new
    // holder, so these go on showing the old values.
    auto b0 = b;
    auto s0 = s;
    auto i0 = i;
    auto l0 = l;
    ++b;
    --s;
    auto post = i++;
    l--;
    EXPECT_EQ(b->Get(), -128);
    EXPECT_EQ(s->Get(), 32767);
    EXPECT_EQ(i->Get(), INT32_MIN);
    EXPECT_EQ(l->Get(), INT64_MAX);
    EXPECT_EQ(post, i0);
    EXPECT_EQ(b0->Get(), 127);
    EXPECT_EQ(s0->Get(), -32768);
    EXPECT_EQ(i0->Get(), INT32_MAX);
    EXPECT_EQ(l0->Get(), INT64_MIN);

    Ref<SecureInt> none;
    EXPECT_THROW(++none, core::NullReferenceException);
    EXPECT_THROW(SecureInt::Increment(none), core::NullReferenceException);
}

TEST(SecureNumber, EqualsAndHash) {
    auto five = New<SecureInt>(5);
    auto otherFive = New<SecureInt>(5);
    Ref<java::lang::JInteger> boxed = New<java::lang::JInteger>(5);
    EXPECT_TRUE(five->Equals(otherFive.get()));
    EXPECT_FALSE(five->Equals(New<SecureInt>(6).get()));
    // The holder type must match as well as the number, so neither a SecureLong nor a boxed
    // integer of 5 is equal.
    EXPECT_FALSE(five->Equals(New<SecureLong>(5).get()));
    EXPECT_FALSE(five->Equals(boxed.get()));
    EXPECT_FALSE(five->Equals(nullptr));
    EXPECT_EQ(five->GetHashCode(), otherFive->GetHashCode());
    otherFive->Set(5);
    EXPECT_EQ(five->GetHashCode(), otherFive->GetHashCode()) << "a new mask keeps the hash";

    // Equality narrows: a wide SetLong on a byte holder compares its low bits.
    auto wide = New<SecureByte>();
    wide->SetLong(300);
    EXPECT_TRUE(wide->Equals(New<SecureByte>(int8_t(44)).get()));
    // The low half of this value is 0, so a hash of 1 shows that the upper half counts too.
    EXPECT_EQ(New<SecureLong>(int64_t(1) << 32)->GetHashCode(), 1);
}

TEST(SecureNumber, NullHolderIsANullReference) {
    Ref<SecureInt> none;
    auto h = New<SecureInt>(3);
    EXPECT_THROW(h->Set(none), core::NullReferenceException);
    EXPECT_EQ(h->Get(), 3);
    EXPECT_THROW(New<SecureInt>(none), core::NullReferenceException);
    EXPECT_THROW(New<SecureLong>(Ref<SecureShort>()), core::NullReferenceException);
    EXPECT_THROW((void)int32_t(*none), core::NullReferenceException);
    EXPECT_THROW(SecureNumber(static_cast<const SecureNumber*>(nullptr)),
                 core::NullReferenceException);
}

TEST(SecureNumber, ArraysOfHolders) {
    auto one = SecureInt::Array(4);
    ASSERT_EQ(one.Length(), 4);
    EXPECT_NE(one[0], one[1]);
    for (auto& h : one)
        EXPECT_EQ(h->Get(), 0);

    // 2 by 3 and 3 by 2 catch swapped dimensions; 0 by 5 must give no rows at all.
    for (auto [n1, n2] : {std::pair{2, 3}, std::pair{3, 2}, std::pair{0, 5}}) {
        auto two = SecureShort::Array(n1, n2);
        ASSERT_EQ(two.Length(), n1);
        for (auto& row : two) {
            ASSERT_EQ(row.Length(), n2);
            for (auto& h : row)
                EXPECT_EQ(h->Get(), 0);
        }
    }
    EXPECT_THROW(SecureInt::Array(-1), core::OverflowException);
    EXPECT_THROW(SecureInt::Array(2, -1), core::OverflowException);
}

TEST(SecureNumber, ArraycopyCopiesValuesNotHolders) {
    SecureInt::Array1 src{New<SecureInt>(7), New<SecureInt>(8)};
    SecureInt::Array1 dst(5);
    SecureInt::Arraycopy(src, 0, dst, 2, 2);
    for (auto& h : dst)
        ASSERT_TRUE(h);
    EXPECT_EQ(dst[0]->Get(), 0);
    EXPECT_EQ(dst[2]->Get(), 7);
    EXPECT_EQ(dst[3]->Get(), 8);
    EXPECT_NE(dst[2], src[0]);

    // Within one array, element by element in ascending order: values ripple.
    SecureInt::Array1 same{New<SecureInt>(1), New<SecureInt>(2), New<SecureInt>(3)};
    // The first step puts 1 in slot 1 and the second copies that 1 on to slot 2, giving 1, 1, 1. A
    // copy that buffered its source first would give 1, 1, 2.
    SecureInt::Arraycopy(same, 0, same, 1, 2);
    EXPECT_EQ(same[1]->Get(), 1);
    EXPECT_EQ(same[2]->Get(), 1);

    // Failures stop at the element reached; earlier elements are copied.
    SecureInt::Array1 holes{New<SecureInt>(4), nullptr};
    SecureInt::Array1 target(3);
    EXPECT_THROW(SecureInt::Arraycopy(holes, 0, target, 0, 2), core::NullReferenceException);
    EXPECT_EQ(target[0]->Get(), 4);
    ASSERT_TRUE(target[2]);
    SecureInt::Array1 small(2);
    // The target has room for one of the two values: 7 goes to small[1], then index 2 is out of
    // range. The range is not checked up front, so a caller that catches the error is left with a
    // partial copy.
    EXPECT_THROW(SecureInt::Arraycopy(src, 0, small, 1, 2), core::IndexOutOfRangeException);
    EXPECT_EQ(small[1]->Get(), 7);
}

// Values a store can leave behind: one half of each is a function of the
// other, so a read that paired one store's mask with another's word shows up.
static int64_t Pattern(uint32_t k) {
    // k sits in the upper 32 bits and a scramble of k in the lower 32, so a reader can rebuild the
    // lower half from the upper. For k = 0 the value is 0x5BD1E995.
    return int64_t(uint64_t(k) << 32 | uint32_t(k * 2654435761u ^ 0x5bd1e995u));
}
// The same idea in 32 bits: k in the low 16, a function of k in the high 16. k = 1 gives 40503 +
// 12345 = 52848 = 0xCE70, so the value is 0xCE700001. The mask on k lets a reader pass the whole
// value back in.
static int32_t Pattern16(uint32_t k) {
    k &= 0xFFFF;
    return int32_t(((k * 40503u + 12345u) & 0xFFFF) << 16 | k);
}

TEST(SecureNumber, ConcurrentReadersNeverSeeAValueThatWasNotStored) {
    // Both start from a pattern, since a reader may run before the first store and would count a
    // plain 0 as bad.
    auto wide = New<SecureLong>(Pattern(0));
    auto narrow = New<SecureInt>(Pattern16(0));
    std::atomic<bool> stop{false};
    std::atomic<int64_t> bad{0}, reads{0};
    std::vector<std::thread> writers, readers;
    for (uint32_t w = 0; w < 2; ++w) {
        // w is captured by value because the loop changes it while threads start. k * 2 + w gives
        // one writer even numbers and the other odd ones, so the two never store the same wide
        // value.
        writers.emplace_back([&, w] {
            for (uint32_t k = 1; k < 200000; ++k) {
                wide->Set(Pattern(k * 2 + w));
                narrow->Set(Pattern16(k * 2 + w));
            }
        });
    }
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            while (!stop.load(std::memory_order_relaxed)) {
                int64_t v = wide->Get();
                // Takes k from the upper half and rebuilds the whole value from it; a mismatch
                // means that no store wrote v.
                if (v != Pattern(uint32_t(uint64_t(v) >> 32)))
                    bad.fetch_add(1);
                int32_t n = narrow->Get();
                if (n != Pattern16(uint32_t(n)))
                    bad.fetch_add(1);
                reads.fetch_add(1, std::memory_order_relaxed);
            }
        });
    }
    // Writers are joined first so that readers can run alongside all the stores. stop must be set
    // before the readers are joined, or their loops would not end.
    for (auto& t : writers)
        t.join();
    stop = true;
    for (auto& t : readers)
        t.join();
    EXPECT_EQ(bad.load(), 0);
    EXPECT_GT(reads.load(), 0);
}
