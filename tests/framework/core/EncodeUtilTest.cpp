/*
 * Checks the conversions between numbers and byte arrays in both byte orders, and the bit helpers
 * that mask, join and split integers. In the conversions a true flag means high byte first and
 * false means low byte first. The tests also fix which calls may touch the caller's array: readers
 * must not, the buffer forms write into it, and ConvertEndian does so only when asked for its
 * whole length. Several overloads differ only in width or sign, so the casts on the arguments
 * decide which one is tested.
 */
#include "framework/core/EncodeUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/BitUtil.h"
#include "framework/core/Exception.h"

using namespace core;
using tovel::vanta::util::BitUtil;
using tovel::vanta::util::EncodeUtil;

namespace {

// Copies the contents out, so that arrays are compared element by element and printed when they
// differ.
std::vector<uint8_t> Bytes(const ByteArray& a) {
    return {a.begin(), a.end()};
}

ByteArray Array(std::vector<uint8_t> v) {
    return ByteArray::CopyOf(v.data(), int32_t(v.size()));
}

}  // namespace

TEST(EncodeUtil, WritersInBothOrders) {
    struct Case {
        const char* what;
        ByteArray big, little;
        // Only the high-byte-first form is spelled out; the other must be its exact reverse. None
        // of the sequences reads the same backwards, so a writer that ignored the flag would fail.
        std::vector<uint8_t> expectBig;
    };
    const Case cases[] = {
        {"int",
         EncodeUtil::IntToByteAry(int32_t(0x01020304), true),
         EncodeUtil::IntToByteAry(int32_t(0x01020304), false),
         {1, 2, 3, 4}},
        {"uint",
         EncodeUtil::IntToByteAry(uint32_t(0xFFFFFFFE), true),
         EncodeUtil::IntToByteAry(uint32_t(0xFFFFFFFE), false),
         {0xFF, 0xFF, 0xFF, 0xFE}},
        {"short",
         EncodeUtil::ShortToByteAry(int16_t(-2), true),
         EncodeUtil::ShortToByteAry(int16_t(-2), false),
         {0xFF, 0xFE}},
        {"ushort",
         EncodeUtil::ShortToByteAry(uint16_t(0x1234), true),
         EncodeUtil::ShortToByteAry(uint16_t(0x1234), false),
         {0x12, 0x34}},
        {"long",
         EncodeUtil::LongToByteAry(int64_t(0x0102030405060708), true),
         EncodeUtil::LongToByteAry(int64_t(0x0102030405060708), false),
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"ulong",
         EncodeUtil::LongToByteAry(~uint64_t(0) - 1, true),
         EncodeUtil::LongToByteAry(~uint64_t(0) - 1, false),
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
        {"float",
         EncodeUtil::FloatToByteAry(1.0f, true),
         EncodeUtil::FloatToByteAry(1.0f, false),
         {0x3F, 0x80, 0, 0}},
        {"double",
         EncodeUtil::DoubleToByteAry(-2.0, true),
         EncodeUtil::DoubleToByteAry(-2.0, false),
         {0xC0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Bytes(c.big), c.expectBig);
        std::vector<uint8_t> reversed(c.expectBig.rbegin(), c.expectBig.rend());
        EXPECT_EQ(Bytes(c.little), reversed);
    }
}

TEST(EncodeUtil, ReadersInBothOrders) {
    // Eight bytes serve every width, since a reader takes what it needs from the front and ignores
    // the rest: the int reads use 1 to 4, the short read 1 and 2.
    ByteArray b = Array({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08});
    EXPECT_EQ(EncodeUtil::ByteAryToInt(b, true), 0x01020304);
    EXPECT_EQ(EncodeUtil::ByteAryToInt(b, false), 0x04030201);
    EXPECT_EQ(EncodeUtil::ByteAryToLong(b, true), 0x0102030405060708);
    EXPECT_EQ(EncodeUtil::ByteAryToLong(b, false), 0x0807060504030201);
    EXPECT_EQ(EncodeUtil::ByteAryToShort(b, true), 0x0102);

    ByteArray fe = Array({0xFF, 0xFE});
    // The same two bytes give -2 or 65534, so only the choice of reader decides the sign.
    EXPECT_EQ(EncodeUtil::ByteAryToShort(fe, true), -2);
    EXPECT_EQ(EncodeUtil::ByteAryToUShort(fe, true), 65534);
    EXPECT_EQ(EncodeUtil::ByteAryToUShort(fe, false), 0xFEFF);
    // The pattern repeats after four bytes, so the 32-bit read and the 64-bit read each see a
    // final FE that shows the order.
    ByteArray ones = Array({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE});
    EXPECT_EQ(EncodeUtil::ByteAryToUInt(ones, true), 0xFFFFFFFEu);
    EXPECT_EQ(EncodeUtil::ByteAryToULong(ones, true), 0xFFFFFFFEFFFFFFFEull);
    EXPECT_EQ(EncodeUtil::ByteAryToFloat(Array({0x3F, 0x80, 0, 0}), true), 1.0f);
    EXPECT_EQ(EncodeUtil::ByteAryToFloat(Array({0, 0, 0x80, 0x3F}), false), 1.0f);
    // 0.1 has no exact binary form, yet the comparison can be exact because the bits pass through
    // unchanged.
    EXPECT_EQ(EncodeUtil::ByteAryToDouble(EncodeUtil::DoubleToByteAry(0.1, true), true), 0.1);
}

// Reading must not reorder the caller's array: the record store reads its
// checksum arrays more than once.
TEST(EncodeUtil, ReadersLeaveTheCallersArrayAlone) {
    // An array of exactly the needed length is the critical case, as ConvertEndian would reverse
    // it in place. The second read would then return 0x04030201.
    ByteArray exact = Array({1, 2, 3, 4});
    EXPECT_EQ(EncodeUtil::ByteAryToInt(exact, true), 0x01020304);
    EXPECT_EQ(EncodeUtil::ByteAryToInt(exact, true), 0x01020304);
    EXPECT_EQ(Bytes(exact), (std::vector<uint8_t>{1, 2, 3, 4}));

    // With spare bytes at the end the whole array must still stay as it was, including the part
    // that is read.
    ByteArray longer = Array({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(EncodeUtil::ByteAryToInt(longer, true), 0x01020304);
    EXPECT_EQ(Bytes(longer), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));

    // As a 64-bit value this is positive, with four zero bytes in front of DE AD BE EF; the result
    // must not be sign-extended from 32 bits.
    ByteArray sum = EncodeUtil::LongToByteAry(int64_t(0xDEADBEEF), true);
    EXPECT_EQ(EncodeUtil::ByteAryToLong(sum, true), 0xDEADBEEF);
    EXPECT_EQ(EncodeUtil::ByteAryToLong(sum, true), 0xDEADBEEF);
}

TEST(EncodeUtil, BufferFormsWriteFromTheStart) {
    ByteArray buf = Array({9, 9, 9, 9, 9, 9});
    // The buffer form returns the array it was given, so the result and the buffer are the same
    // storage.
    ByteArray same = EncodeUtil::IntToByteAry(int32_t(0x01020304), buf, true);
    EXPECT_TRUE(same == buf);
    // Bytes past the width of the value keep their old contents, here the two nines.
    EXPECT_EQ(Bytes(buf), (std::vector<uint8_t>{1, 2, 3, 4, 9, 9}));
    // A later write starts at index 0 again instead of appending: 06 05 replaces 1 and 2, while 3
    // and 4 remain from the int.
    EncodeUtil::ShortToByteAry(int16_t(0x0506), buf, false);
    EXPECT_EQ(Bytes(buf), (std::vector<uint8_t>{6, 5, 3, 4, 9, 9}));
}

// Readers and buffer writers both need at least the full width of the value and do not pad. A null
// array is reported separately from one that is too short.
TEST(EncodeUtil, ShortArraysAreRefused) {
    ByteArray three = Array({1, 2, 3});
    EXPECT_THROW(EncodeUtil::ByteAryToInt(three, true), ArgumentException);
    EXPECT_THROW(EncodeUtil::ByteAryToLong(Array({1, 2, 3, 4, 5, 6, 7}), false), ArgumentException);
    EXPECT_THROW(EncodeUtil::ByteAryToShort(ByteArray(), true), ArgumentNullException);
    EXPECT_THROW(EncodeUtil::DoubleToByteAry(1.0, Array({0, 0, 0, 0}), true), ArgumentException);
    EXPECT_THROW(EncodeUtil::IntToByteAry(int32_t(1), ByteArray(), true), ArgumentNullException);
    // The refused read has not changed the array.
    EXPECT_EQ(Bytes(three), (std::vector<uint8_t>{1, 2, 3}));
}

// Whether the caller's array changes depends on the size: equal to the length, it is reversed in
// place and returned; smaller, the result is a new array of just that many bytes. Callers should
// therefore use the return value, and copy first if they still need the old order.
TEST(EncodeUtil, ConvertEndianReversesTheFirstBytes) {
    ByteArray exact = Array({1, 2, 3, 4});
    ByteArray r = EncodeUtil::ConvertEndian(exact, 4);
    EXPECT_TRUE(r == exact);  // in place, as its callers expect of it
    EXPECT_EQ(Bytes(exact), (std::vector<uint8_t>{4, 3, 2, 1}));

    ByteArray longer = Array({1, 2, 3, 4, 5});
    ByteArray copy = EncodeUtil::ConvertEndian(longer, 2);
    // Only the first two bytes are taken, so the result has length 2, not 5.
    EXPECT_EQ(Bytes(copy), (std::vector<uint8_t>{2, 1}));
    EXPECT_EQ(Bytes(longer), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_THROW(EncodeUtil::ConvertEndian(longer, 6), ArgumentException);
}

TEST(BitUtil, MasksAtEveryWidth) {
    // One shared bit is enough: 1010 and 0011 have only 0010 in common. Check does not ask for the
    // whole mask.
    EXPECT_TRUE(BitUtil::Check(0b1010, 0b0011));
    EXPECT_FALSE(BitUtil::Check(0b1010, 0b0101));
    // Bit 40 would be lost if the 64-bit form narrowed its arguments to int.
    EXPECT_TRUE(BitUtil::Check(int64_t(1) << 40, int64_t(1) << 40));
    EXPECT_FALSE(BitUtil::Check(int64_t(1) << 40, int64_t(1)));

    EXPECT_EQ(BitUtil::On(0b1000, 0b0011), 0b1011);
    EXPECT_EQ(BitUtil::On(int64_t(1) << 40, int64_t(1)), (int64_t(1) << 40) + 1);
    // The top bit of a short is its sign, so the result must be narrowed back to 16 bits to
    // compare equal.
    EXPECT_EQ(BitUtil::On(int16_t(0x4000), int16_t(int16_t(0x8000))), int16_t(0xC000));
    EXPECT_EQ(BitUtil::On(uint8_t(0x80), uint8_t(0x01)), 129);
    // 0x80 with 0x01 set is 0x81, which is -127 as a signed byte; the unsigned case above gives
    // 129 for the same bits.
    EXPECT_EQ(BitUtil::On(int8_t(-128), int8_t(1)), -127);

    EXPECT_EQ(BitUtil::Off(0b1011, 0b0011), 0b1000);
    // The mask has every bit set but the lowest, so clearing it from all ones leaves 1.
    EXPECT_EQ(BitUtil::Off(int64_t(-1), int64_t(-1) << 1), 1);
    EXPECT_EQ(BitUtil::Off(int16_t(-1), int16_t(0x00FF)), int16_t(0xFF00));
    EXPECT_EQ(BitUtil::Off(uint8_t(0xFF), uint8_t(0x0F)), 0xF0);
    EXPECT_EQ(BitUtil::Off(int8_t(-1), int8_t(1)), -2);
    EXPECT_EQ(BitUtil::EncodeInt(JArray<int32_t>{1, 2, 3}), 0);
}

TEST(BitUtil, SplitUndoesJoin) {
    // The first argument becomes the high half, and the low half must be widened without its sign:
    // 0x0001 and 0xFFFF give 0x0001FFFF, or 131071. Sign extension would fill the high half with
    // ones and lose the 1.
    EXPECT_EQ(BitUtil::Join(int16_t(1), int16_t(-1)), 131071);
    EXPECT_EQ(BitUtil::Split(int32_t(131071)), (std::array<int16_t, 2>{1, -1}));
    // Two unsigned bytes still join into a signed short, so 0xFFFE is -2.
    EXPECT_EQ(BitUtil::Join(uint8_t(0xFF), uint8_t(0xFE)), -2);
    EXPECT_EQ(BitUtil::Join(int8_t(1), int8_t(-1)), 0x01FF);
    // The expected value multiplies by 2^32 because shifting a negative number left is not defined
    // in older C++ standards.
    EXPECT_EQ(BitUtil::Join(int32_t(-2), int32_t(7)), int64_t(-2) * (int64_t(1) << 32) + 7);
    EXPECT_EQ(BitUtil::Join(int32_t(1), int32_t(-1)), 0x1FFFFFFFFll);

    // Split picks its half width from the type that Join returned, so each pair comes back in its
    // own type, with the high half first and the signs restored.
    EXPECT_EQ(BitUtil::Split(BitUtil::Join(int8_t(-2), int8_t(7))), (std::array<int8_t, 2>{-2, 7}));
    EXPECT_EQ(BitUtil::Split(BitUtil::Join(int16_t(-2), int16_t(7))),
              (std::array<int16_t, 2>{-2, 7}));
    EXPECT_EQ(BitUtil::Split(BitUtil::Join(int32_t(-2), int32_t(7))),
              (std::array<int32_t, 2>{-2, 7}));
    // The extreme case: the high half has only its sign bit set and the low half is all ones, so
    // any leak between the halves would show.
    EXPECT_EQ(BitUtil::Split(BitUtil::Join(int32_t(INT32_MIN), int32_t(-1))),
              (std::array<int32_t, 2>{INT32_MIN, -1}));
}
