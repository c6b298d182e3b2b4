/*
 * Pins FixedFloat, a decimal number stored as a 64-bit count of hundredths, so 2.50 is the count
 * 250. Most tests build values from raw counts or plain numbers, run one operation and compare the
 * resulting count, which avoids float tolerance. They fix where results truncate, round, wrap or
 * saturate, and what division by zero gives. Text and binary forms are checked in both directions,
 * including what happens to the target when reading fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/EOFException.h"
#include "framework/core/Exception.h"
#include "framework/core/FixedFloat.h"
#include "framework/core/JNumber.h"
#include "framework/core/ValueType.h"

namespace {

using core::ByteArray;
using core::New;
using core::String;
using java::lang::JDouble;
using java::lang::JFloat;
using java::lang::JInteger;
using java::lang::JLong;
using tovel::vanta::type::FixedFloat;
using Bytes = std::vector<uint8_t>;

// The argument is the raw count, not the number: C(250) stands for 2.50.
FixedFloat C(int64_t count) {
    return FixedFloat::FromValue(count);
}

TEST(FixedFloat, ConstructionAndConversion) {
    struct Case {
        FixedFloat got;
        int64_t count;
    };
    // With two arguments a negative whole part sets the sign, so (-1, 50) and (-1, -50) are both
    // -150; with a whole part of 0 the sign of the hundredths counts. From floats, NaN becomes 0
    // and 1e30 saturates. The last case wraps: 21474837 * 100 is 2147483700, which as 32 bits is
    // -2147483596.
    const Case cases[] = {
        {FixedFloat(3), 300},
        {FixedFloat(-7), -700},
        {FixedFloat(1, 5), 105},
        {FixedFloat(1, 150), 150},  // hundredths taken modulo 100
        {FixedFloat(0, -50), -50},
        {FixedFloat(-1, 50), -150},
        {FixedFloat(-1, -50), -150},
        {FixedFloat(1.05f), 104},  // the float product 104.99999 truncates
        {FixedFloat(-2.5f), -250},
        {FixedFloat(std::nanf("")), 0},
        {FixedFloat(1e30f), std::numeric_limits<int64_t>::max()},
        {FixedFloat::FromFloat(1.05f), 105},  // the conversion rounds the hundredths
        {FixedFloat::FromFloat(1.999999f), 100},
        {FixedFloat::FromFloat(-1.05f), -105},
        {FixedFloat::FromFloat(-0.5f), -50},
        {FixedFloat::FromFloat(std::nanf("")), 0},
        {FixedFloat(21474837), int64_t(int32_t(21474837u * 100u))},  // the 32-bit product wraps
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got.Value(), c.count);

    // Truncates toward zero: -1.50 becomes -1, not -2.
    EXPECT_EQ(int32_t(C(-150)), -1);
    EXPECT_EQ(int32_t(C(299)), 2);
    EXPECT_FLOAT_EQ(float(C(250)), 2.5f);
    EXPECT_FLOAT_EQ(float(C(-5)), -0.05f);
}

TEST(FixedFloat, IntegerAndDecimalParts) {
    // Both parts carry the sign, so Integer * 100 + Decimal gives the count back: -100 - 50 =
    // -150.
    EXPECT_EQ(C(-150).Integer(), -1);
    EXPECT_EQ(C(-150).Decimal(), -50);
    EXPECT_EQ(C(1234567).Integer(), 12345);
    EXPECT_EQ(C(1234567).Decimal(), 67);

    struct Case {
        int64_t start;
        bool integer;  // else the decimal setter
        int32_t arg;
        int64_t want;
    };
    // Each setter keeps the size of the other part and takes the sign from its argument. Setting
    // the whole part of -1.50 to 3 gives 300 + 50 = 350; setting the hundredths of 2.50 to -5
    // gives -(200 + 5) = -205.
    const Case cases[] = {
        {-150, true, 3, 350},                            // the old sign is dropped
        {250, true, -4, -450},                           // and the new one comes from the argument
        {250, false, -5, -205}, {250, false, 150, 350},  // not reduced: one and a half more
        {-150, false, 7, 107},
    };
    for (const Case& c : cases) {
        FixedFloat f = C(c.start);
        if (c.integer) {
            f.SetInteger(c.arg);
        } else {
            f.SetDecimal(c.arg);
        }
        EXPECT_EQ(f.Value(), c.want) << c.start << " " << c.integer << " " << c.arg;
    }
}

TEST(FixedFloat, ArithmeticWithAFixedFloatOnTheLeft) {
    struct Case {
        FixedFloat got;
        int64_t count;
    };
    // In sums a plain number is scaled by 100 first, so 2.50 + 3 is 250 + 300. A product of two
    // fixed values divides the extra 100 out: 250 * 250 / 100 = 625; a quotient multiplies it in:
    // 100 * 100 / 300 = 33. Division by an integer or fixed zero gives 0, by a float zero the
    // largest count. The lowest count divided by -1 stays as it is, a case where plain C++
    // division overflows.
    const Case cases[] = {
        {C(250) + 3, 550},
        {C(250) - 3, -50},
        {C(250) + int64_t(3), 550},
        {C(250) + 1.15f, 365},
        {C(250) - -1.15f, 364},  // -115 + 0.1 = -114.9 truncates to -114
        {C(250) + C(5), 255},
        {C(250) - C(300), -50},
        {C(250) * 3, 750},  // a count times a plain factor
        {C(250) * int64_t(-2), -500},
        {C(250) * 1.5f, 375},
        {C(250) * C(250), 625},
        {C(-250) * C(250), -625},
        {C(100) / C(300), 33},
        {C(250) / C(0), 0},
        {C(250) / 2, 125},
        {C(250) / 0, 0},
        {C(250) / int64_t(0), 0},
        {C(std::numeric_limits<int64_t>::min()) / int64_t(-1), std::numeric_limits<int64_t>::min()},
        {C(250) / 2.0f, 125},
        {C(250) / 0.0f, std::numeric_limits<int64_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got.Value(), c.count);

    FixedFloat z = C(250);
    // One step is a whole unit, 100 counts.
    ++z;
    EXPECT_EQ(z.Value(), 350);
    --z;
    --z;
    EXPECT_EQ(z.Value(), 150);
}

TEST(FixedFloat, ArithmeticWithAPlainNumberOnTheLeft) {
    // The result has the type of the left operand. For integers 7 * 2.50 is 1750 / 100 = 17 and 7
    // / 2.50 is 700 / 250 = 2, both truncated.
    EXPECT_EQ(7 * C(250), 17);
    EXPECT_EQ(7 / C(250), 2);
    EXPECT_EQ(7 / C(0), 0);
    EXPECT_EQ(7 + C(299), 9);  // the hundredths are dropped
    // -1.50 truncates to -1 first, so the result is 7 + 1.
    EXPECT_EQ(7 - C(-150), 8);
    EXPECT_EQ(int64_t(7) * C(250), int64_t(17));
    EXPECT_EQ(int64_t(7) / C(250), int64_t(2));
    EXPECT_EQ(int64_t(10) + C(250), int64_t(12));
    EXPECT_FLOAT_EQ(7.0f / C(250), 2.8f);
    EXPECT_FLOAT_EQ(1.0f + C(250), 3.5f);
    EXPECT_FLOAT_EQ(1.0f - C(250), -1.5f);
    EXPECT_FLOAT_EQ(2.0f * C(250), 5.0f);
    // Float division by zero gives infinity, while the integer form above gives 0.
    EXPECT_TRUE(std::isinf(1.0f / C(0)));
}

TEST(FixedFloat, Comparisons) {
    EXPECT_TRUE(C(250) == 2.5f);
    EXPECT_TRUE(C(299) == 2.999f);  // trunc64(299.9) is 299
    EXPECT_TRUE(C(299) < 2.999f);   // while < compares 299 < 299.9 as floats
    EXPECT_FALSE(C(299) > 2.999f);
    EXPECT_TRUE(C(299) <= 2.999f);
    // Any ordering against NaN is false, so < and >= can both fail for the same pair.
    EXPECT_FALSE(C(0) < std::nanf(""));
    EXPECT_FALSE(C(0) >= std::nanf(""));
    // Integers are scaled by 100 before comparing: 3 matches the count 300.
    EXPECT_TRUE(C(300) == 3);
    EXPECT_TRUE(C(300) != 4);
    EXPECT_TRUE(C(299) < 3);
    EXPECT_TRUE(C(300) >= 3);
    EXPECT_TRUE(C(300) == int64_t(3));
    EXPECT_TRUE(C(301) > int64_t(3));
    EXPECT_TRUE(C(5) < C(6));
    EXPECT_TRUE(C(6) >= C(6));
    EXPECT_FALSE(C(6) != C(6));
}

TEST(FixedFloat, EqualsCompareToAndHash) {
    FixedFloat three(3);
    auto boxed = New<core::ValueBox<FixedFloat>>(C(300));
    // Integer, long, float and a boxed FixedFloat are compared by value; other objects and null
    // are unequal.
    EXPECT_TRUE(three.Equals(New<JInteger>(3).get()));
    EXPECT_TRUE(three.Equals(New<JLong>(int64_t(3)).get()));
    EXPECT_TRUE(three.Equals(New<JFloat>(3.0f).get()));
    EXPECT_TRUE(three.Equals(boxed.get()));
    EXPECT_FALSE(three.Equals(New<JDouble>(3.0).get()));  // not one of the handled kinds
    EXPECT_FALSE(three.Equals(static_cast<const core::Object*>(nullptr)));
    EXPECT_FALSE(three.Equals(New<JInteger>(4).get()));

    EXPECT_EQ(three.CompareTo(New<JInteger>(2).get()), 1);
    EXPECT_EQ(three.CompareTo(New<JLong>(int64_t(4)).get()), -1);
    EXPECT_EQ(three.CompareTo(New<JFloat>(3.0f).get()), 0);
    // A 0 from CompareTo does not imply Equals: NaN, null and an unhandled kind such as JDouble
    // also yield 0.
    EXPECT_EQ(three.CompareTo(New<JFloat>(std::nanf("")).get()), 0);
    EXPECT_EQ(three.CompareTo(boxed.get()), 0);
    EXPECT_EQ(three.CompareTo(static_cast<const core::Object*>(nullptr)), 0);
    EXPECT_EQ(three.CompareTo(New<JDouble>(9.0).get()), 0);
    EXPECT_EQ(three.CompareTo(C(301)), -1);

    // The hash combines the upper and lower 32 bits by exclusive or: 5 ^ 1 = 4, and for -1 the
    // equal halves cancel to 0.
    EXPECT_EQ(C(0x100000005LL).GetHashCode(), 4);
    EXPECT_EQ(C(-1).GetHashCode(), 0);
}

TEST(FixedFloat, Printing) {
    struct Case {
        int64_t count;
        const char16_t* text;
    };
    // Two decimals are written each time, and the minus survives a whole part of 0, as in -0.05.
    // The lowest count has no positive counterpart in 64 bits, so its digits need care.
    const Case cases[] = {
        {150, u"1.50"},
        {5, u"0.05"},
        {-5, u"-0.05"},
        {0, u"0.00"},
        {-150, u"-1.50"},
        {1234567, u"12345.67"},
        {7, u"0.07"},
        {-100, u"-1.00"},
        // Beyond the int range the whole part is printed in full.
        {300000000012LL, u"3000000000.12"},
        {std::numeric_limits<int64_t>::min(), u"-92233720368547758.08"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(C(c.count).ToString(), String(std::u16string_view(c.text)));
}

TEST(FixedFloat, Parsing) {
    struct Case {
        const char* text;
        int64_t count;
    };
    // The digits after the point are a number of hundredths, not decimal places: "1.5" is 1.05.
    // Text from ToString avoids this reading, since it pads to two digits.
    const Case ok[] = {
        {"3", 300},
        {"2.07", 207},
        {"1.05", 105},
        // The second piece counts hundredths, modulo 100, with its own sign.
        {"1.5", 105},
        {"1.123", 123},
        {"1.129", 129},
        {"1.-5", -105},
        {"1.+5", 105},
        // A minus before a zero whole part is kept, as ToString writes it.
        {"-0.50", -50},
        {"-1.50", -150},
        {"-0.05", -5},
        {" 12 . 5 ", 1205},
        {"+4.25", 425},
        {"1.2.3", 102},  // further pieces are ignored
        // Whole parts beyond 21474836 do not wrap.
        {"30000000.01", 3000000001LL},
        {"-2147483648.99", -214748364899LL},
    };
    for (const Case& c : ok) {
        EXPECT_EQ(FixedFloat::Parse(core::Utf8(c.text)).Value(), c.count) << c.text;
        FixedFloat r;
        EXPECT_TRUE(FixedFloat::TryParse(core::Utf8(c.text), r));
        EXPECT_EQ(r.Value(), c.count);
    }

    // Both pieces need digits once a point is there, and a blank between sign and digit or a
    // thousands separator is refused.
    const char* bad[] = {".5", "abc", "", "1.", "1.x", "1..5", "- 1", "1,000"};
    for (const char* text : bad) {
        EXPECT_THROW(FixedFloat::Parse(core::Utf8(text)), core::FormatException) << text;
        // Starts at 77 so that the reset to 0 on failure can be seen.
        FixedFloat r = C(77);
        EXPECT_FALSE(FixedFloat::TryParse(core::Utf8(text), r));
        EXPECT_EQ(r.Value(), 0);
    }
    // The whole part must fit 32 bits: -2147483648.99 passed above, 2147483648 does not.
    EXPECT_THROW(FixedFloat::Parse(core::Utf8("2147483648.00")), core::OverflowException);
    // A default String makes Parse throw a null reference, while TryParse just reports false.
    EXPECT_THROW(FixedFloat::Parse(String()), core::NullReferenceException);
    FixedFloat r = C(5);
    EXPECT_FALSE(FixedFloat::TryParse(String(), r));
    EXPECT_EQ(r.Value(), 0);
}

TEST(FixedFloat, PrintedTextReadsBack) {
    // The last two are the widest values that can be read back, 2147483647.99 and -2147483648.99.
    // Larger counts can be printed, but Parse refuses their whole part.
    const int64_t counts[] = {0,
                              1,
                              -1,
                              5,
                              -5,
                              99,
                              -99,
                              100,
                              -100,
                              150,
                              -150,
                              1234567,
                              -1234567,
                              214748364799LL,
                              -214748364899LL};
    for (int64_t count : counts)
        EXPECT_EQ(FixedFloat::Parse(C(count).ToString()).Value(), count) << count;
}

TEST(FixedFloat, BinaryForm) {
    auto bytes = [](FixedFloat f) {
        java::io::ByteArrayOutputStream os;
        f.Serialize(os);
        ByteArray a = os.ToByteArray();
        return Bytes(a.begin(), a.end());
    };
    // Eight bytes with the highest first; negative counts are in two's complement.
    EXPECT_EQ(bytes(C(1)), (Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(bytes(C(-1)), (Bytes(8, 0xFF)));
    EXPECT_EQ(bytes(C(0x0102030405060708LL)), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));

    // The last byte 0x6A is 106, and 106 - 256 = -150.
    Bytes b = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x6A};
    java::io::ByteArrayInputStream in(ByteArray::CopyOf(b.data(), 8));
    FixedFloat f;
    f.Deserialize(in);
    EXPECT_EQ(f.Value(), -150);
    // A short stream passes the end-of-data error and leaves the count.
    Bytes shortB = {0, 0, 0, 1};
    java::io::ByteArrayInputStream shortIn(ByteArray::CopyOf(shortB.data(), 4));
    EXPECT_THROW(f.Deserialize(shortIn), java::io::EOFException);
    // The count from the previous read survives, so it is not assigned until all eight bytes have
    // arrived.
    EXPECT_EQ(f.Value(), -150);
}

}  // namespace
