/*
 * Pins down how the boxed number classes read and print text, how boxes compare, and how JMath
 * treats edge values. The integer tests pass tables of text, radix and expected result to
 * CheckIntCases, which relies on Outcome to turn an exception into a Fails value, so one loop
 * covers both successes and failures. The floating-point tables work the same way for decimal
 * grammar, and further tables fix the printed forms. The last two tests draw their input from
 * generators with fixed seeds, so a failure comes back on the next run. No test depends on another
 * having run first.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/JMath.h"
#include "framework/core/JNumber.h"

using namespace java::lang;
using core::String;
using core::Utf8;

namespace {

// No means that a value came back. An exception outside the other two kinds has no entry here and
// is not caught by Outcome, so it fails the test directly.
enum class Fails { No, Format, Overflow };

// Runs parse and reports which failure kind, if any, it raised.
template <class T>
Fails Outcome(const std::function<T()>& parse, T* out) {
    // *out is assigned only when parse returns normally, so after a failure it still holds
    // whatever the caller put there.
    try {
        *out = parse();
        return Fails::No;
    } catch (const core::FormatException&) {
        return Fails::Format;
    } catch (const core::OverflowException&) {
        return Fails::Overflow;
    }
}

// One table row. The value matters only where No is expected; the failing rows carry 0 just to
// fill the field.
template <class T>
struct IntCase {
    const char* text;
    int32_t radix;  // 0: the one-argument form
    Fails fails;
    T value;
};

// The two parsers come in as callables because each width has its own function name. T cannot be
// deduced from the braced tables some callers pass, so callers spell it out.
template <class T, class Parse1, class Parse2>
void CheckIntCases(const std::vector<IntCase<T>>& cases, Parse1 parse1, Parse2 parse2) {
    for (const auto& c : cases) {
        String s = Utf8(c.text);
        T got{};
        // Radix 0 selects the one-argument parser and is never handed to parse2, so a table cannot
        // use it to test 0 as a real radix. T is named explicitly because a lambda does not deduce
        // a std::function parameter.
        Fails f = Outcome<T>([&] { return c.radix == 0 ? parse1(s) : parse2(s, c.radix); }, &got);
        EXPECT_EQ(f, c.fails) << '"' << c.text << "\" radix " << c.radix;
        // When the kinds differ, the check above has already reported it, and comparing got, which
        // may still be T{}, would only add noise.
        if (f == Fails::No && c.fails == Fails::No) {
            EXPECT_EQ(got, c.value) << '"' << c.text << "\" radix " << c.radix;
        }
    }
}

}  // namespace

// The two grammars differ. Decimal accepts one sign and ASCII white space around the digits; radix
// 16 accepts neither, nor a 0x prefix. Hex text is a bit pattern, so FFFFFFFF is -1 and 80000000
// is INT32_MIN, while 100000000 needs a 33rd bit and overflows. Leading zeros do not count towards
// the width: 0000000000ff is still 255. A malformed text is a format error and a well-formed one
// out of range is an overflow.
TEST(IntegerParsing, DecimalWhiteSpaceSignAndFailures) {
    std::vector<IntCase<int32_t>> cases = {
        {" 42\n", 0, Fails::No, 42},
        {"\t\r\v\f7 ", 0, Fails::No, 7},
        {"+7", 0, Fails::No, 7},
        {"-0", 0, Fails::No, 0},
        {"-2147483648", 0, Fails::No, INT32_MIN},
        {"2147483647", 0, Fails::No, INT32_MAX},
        {"000000000000000000000000000042", 0, Fails::No, 42},
        {"4 2", 0, Fails::Format, 0},
        {"", 0, Fails::Format, 0},
        {" \n ", 0, Fails::Format, 0},
        {"+", 0, Fails::Format, 0},
        {"-", 0, Fails::Format, 0},
        {"+-1", 0, Fails::Format, 0},
        {"- 1", 0, Fails::Format, 0},
        {"0x1F", 0, Fails::Format, 0},
        {"1.0", 0, Fails::Format, 0},
        {"1,000", 0, Fails::Format, 0},
        {"１２", 0, Fails::Format, 0},     // full-width digits are not digits here
        {"\u30001", 0, Fails::Format, 0},  // nor is the ideographic space white space
        {"2147483648", 0, Fails::Overflow, 0},
        {"-2147483649", 0, Fails::Overflow, 0},
        {"99999999999999999999999999", 0, Fails::Overflow, 0},
        // Any radix but 16 reads decimal.
        {"12", 8, Fails::No, 12},
        {"101", 2, Fails::No, 101},
        {" -9 ", 36, Fails::No, -9},
        {"ff", 10, Fails::Format, 0},
        // Radix 16: bare digits giving the bit pattern.
        {"ff", 16, Fails::No, 255},
        {"FFFFFFFF", 16, Fails::No, -1},
        {"7fffffff", 16, Fails::No, INT32_MAX},
        {"80000000", 16, Fails::No, INT32_MIN},
        {"0000000000ff", 16, Fails::No, 255},
        {"-1", 16, Fails::Format, 0},
        {"+1", 16, Fails::Format, 0},
        {" ff", 16, Fails::Format, 0},
        {"ff\n", 16, Fails::Format, 0},
        {"0x1F", 16, Fails::Format, 0},
        {"", 16, Fails::Format, 0},
        {"fg", 16, Fails::Format, 0},
        {"100000000", 16, Fails::Overflow, 0},
    };
    // The lambdas pick one overload each; the bare name ParseInt is overloaded and could not be
    // deduced as a template argument.
    CheckIntCases<int32_t>(
        cases, [](const String& s) { return JInteger::ParseInt(s); },
        [](const String& s, int32_t r) { return JInteger::ParseInt(s, r); });
    // ValueOf follows the same two grammars and boxes the result, so the blanks around 12 are
    // accepted here too.
    EXPECT_EQ(JInteger::ValueOf(u" 12 ")->IntValue(), 12);
    EXPECT_EQ(JInteger::ValueOf(u"1f", 16)->IntValue(), 31);
}

// In radix 16 the limit is the number of bits, not the signed maximum. For a byte, hex 80 is 128
// as a plain number but is accepted as -128, whereas decimal 128 overflows; hex 100 needs nine
// bits and overflows as well.
TEST(IntegerParsing, EachWidthHasItsOwnRange) {
    CheckIntCases<int8_t>(
        {
            {"-128", 0, Fails::No, -128},
            {"127", 0, Fails::No, 127},
            {"128", 0, Fails::Overflow, 0},
            {"80", 16, Fails::No, -128},
            {"FF", 16, Fails::No, -1},
            {"100", 16, Fails::Overflow, 0},
        },
        [](const String& s) { return JByte::ParseByte(s); },
        [](const String& s, int32_t r) { return JByte::ParseByte(s, r); });
    CheckIntCases<int16_t>(
        {
            {"-32768", 0, Fails::No, -32768},
            {"32768", 0, Fails::Overflow, 0},
            {"FFFF", 16, Fails::No, -1},
            {"10000", 16, Fails::Overflow, 0},
        },
        [](const String& s) { return JShort::ParseShort(s); },
        [](const String& s, int32_t r) { return JShort::ParseShort(s, r); });
    // Sixteen F digits fill all 64 bits and give -1; the 17-digit text needs a 65th bit. The first
    // row also shows that a trailing newline is accepted at this width.
    CheckIntCases<int64_t>(
        {
            {"1700000000000\n", 0, Fails::No, 1700000000000},
            {"-9223372036854775808", 0, Fails::No, INT64_MIN},
            {"9223372036854775808", 0, Fails::Overflow, 0},
            {"FFFFFFFFFFFFFFFF", 16, Fails::No, -1},
            {"10000000000000000", 16, Fails::Overflow, 0},
        },
        [](const String& s) { return JLong::ParseLong(s); },
        [](const String& s, int32_t r) { return JLong::ParseLong(s, r); });
}

TEST(NumberParsing, NullTextIsANullArgument) {
    // A default-constructed String is null, which is not the same as empty: the tables expect a
    // format error for "", but null must raise ArgumentNullException in both the decimal and the
    // radix forms.
    String null;
    EXPECT_THROW(JByte::ParseByte(null), core::ArgumentNullException);
    EXPECT_THROW(JShort::ParseShort(null, 16), core::ArgumentNullException);
    EXPECT_THROW(JInteger::ParseInt(null), core::ArgumentNullException);
    EXPECT_THROW(JInteger::ParseInt(null, 16), core::ArgumentNullException);
    EXPECT_THROW(JLong::ParseLong(null), core::ArgumentNullException);
    EXPECT_THROW(JFloat::ParseFloat(null), core::ArgumentNullException);
    EXPECT_THROW(JDouble::ValueOf(null), core::ArgumentNullException);
}

// Commas are skipped in the whole part once a digit has been seen, without checking groups of
// three: 1,2,,3 is 123 and 1,.5 is 1.5. A leading comma or one after the point is a format error.
// Too small a number becomes zero, while too large a one raises an overflow. Infinity is matched
// by exact case and takes a minus but no plus. The exponent applies to the whole number, so a tiny
// fraction followed by e60 still gives exactly 1.
TEST(FloatParsing, GrammarSeparatorsAndSpecialTexts) {
    struct Case {
        const char* text;
        Fails fails;
        double value;
    } cases[] = {
        {"1,000.5", Fails::No, 1000.5},
        {" -2.5e3 ", Fails::No, -2500},
        {"1,2,,3", Fails::No, 123},
        {"1,.5", Fails::No, 1.5},
        {".5", Fails::No, 0.5},
        {"5.", Fails::No, 5},
        {"+3", Fails::No, 3},
        {"1E+2", Fails::No, 100},
        {"25e-1", Fails::No, 2.5},
        {"\n1.7976931348623157e308", Fails::No, std::numeric_limits<double>::max()},
        {"4.9e-324", Fails::No, std::numeric_limits<double>::denorm_min()},
        {"0.000000000000000000000000000000000000000000000000000000000001e60", Fails::No, 1},
        {"1e-400", Fails::No, 0},
        {"Infinity", Fails::No, HUGE_VAL},
        {" -Infinity\n", Fails::No, -HUGE_VAL},
        {"1e400", Fails::Overflow, 0},
        {"-1e400", Fails::Overflow, 0},
        {"1.7976931348623159e308", Fails::Overflow, 0},
        {"100000000000000000000000000000e-30e", Fails::Format, 0},
        {",5", Fails::Format, 0},
        {"1e", Fails::Format, 0},
        {"1e+", Fails::Format, 0},
        {"e5", Fails::Format, 0},
        {".", Fails::Format, 0},
        {"", Fails::Format, 0},
        {"  ", Fails::Format, 0},
        {"--1", Fails::Format, 0},
        {"1.5.2", Fails::Format, 0},
        {"1 000", Fails::Format, 0},
        {"1.0,5", Fails::Format, 0},
        {"0x10", Fails::Format, 0},
        {"+Infinity", Fails::Format, 0},
        {"infinity", Fails::Format, 0},
        {"nan", Fails::Format, 0},
        {"1e5x", Fails::Format, 0},
    };
    for (const auto& c : cases) {
        double got = 0;
        Fails f = Outcome<double>([&] { return JDouble::ParseDouble(Utf8(c.text)); }, &got);
        EXPECT_EQ(f, c.fails) << '"' << c.text << '"';
        if (f == Fails::No && c.fails == Fails::No) {
            EXPECT_EQ(got, c.value) << c.text;
        }
    }
    // NaN is unequal to itself, so it cannot be a row in the table above, where values are
    // compared with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(JDouble::ParseDouble(u" NaN ")));
    // The text underflows to zero but must keep its minus. Since -0.0 == 0.0, the equality check
    // passes for either sign and signbit has to settle it.
    double negativeZero = JDouble::ParseDouble(u"-1e-400");
    EXPECT_EQ(negativeZero, 0.0);
    EXPECT_TRUE(std::signbit(negativeZero));
}

// The digits must be rounded straight to float. The midpoint between 1 and the next float is
// 1.000000059604644775390625, and the long text below exceeds it by 1e-30. A double cannot hold so
// small an excess, so going through one would leave the exact midpoint and lose the reason to
// round up.
TEST(FloatParsing, SingleRoundsOnceToTheNearestFloat) {
    EXPECT_EQ(JFloat::ParseFloat(u"0.1"), 0.1f);
    EXPECT_EQ(JFloat::ParseFloat(u"3.4028235e38"), std::numeric_limits<float>::max());
    EXPECT_EQ(JFloat::ParseFloat(u"1e-50"), 0.0f);
    EXPECT_EQ(JFloat::ParseFloat(u"1.4e-45"), std::numeric_limits<float>::denorm_min());
    // Halfway between 1 and the next float, plus a little: a double step first
    // would land on the even neighbour 1.
    EXPECT_EQ(JFloat::ParseFloat(u"1.000000059604644775390625000001"), 1.00000012f);
    // 3.5e38 would fit a double but lies above the largest float, about 3.4028235e38, so the range
    // is judged by the target type. The written word -Infinity is not an overflow and yields the
    // infinite value.
    EXPECT_THROW(JFloat::ParseFloat(u"3.5e38"), core::OverflowException);
    EXPECT_TRUE(std::isinf(JFloat::ValueOf(u"-Infinity")->FloatValue()));
}

// Doubles print at most 15 significant digits and floats 7, without trailing zeros. The exponent
// form starts below 0.0001 and once the number needs more whole digits than the precision: 1e14
// prints plainly, 1e15 as 1E+15. The choice is made after rounding, so 999999999999999.9 first
// becomes 1e15 and then prints as 1E+15. Exponents have a sign and at least two digits. Negative
// zero prints as 0, so its sign does not survive printing.
TEST(FloatText, GeneralFormWithFifteenOrSevenDigits) {
    struct DoubleCase {
        double value;
        const char16_t* text;
    } doubles[] = {
        {1.0, u"1"},
        {0.1, u"0.1"},
        {0.5, u"0.5"},
        {-2.5, u"-2.5"},
        {1.0 / 3, u"0.333333333333333"},
        {2.0 / 3, u"0.666666666666667"},
        {0.00001, u"1E-05"},
        {0.000025, u"2.5E-05"},
        {0.0001, u"0.0001"},
        {0.000123, u"0.000123"},
        {100.0, u"100"},
        {123456.789, u"123456.789"},
        {1e14, u"100000000000000"},
        {1e15, u"1E+15"},
        {999999999999999.9, u"1E+15"},
        {1.23456789012345678e17, u"1.23456789012346E+17"},
        {-1e-300, u"-1E-300"},
        {std::numeric_limits<double>::max(), u"1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), u"4.94065645841247E-324"},
        {0.0, u"0"},
        {-0.0, u"0"},
        {JDouble::NaN, u"NaN"},
        {JDouble::POSITIVE_INFINITY, u"Infinity"},
        {JDouble::NEGATIVE_INFINITY, u"-Infinity"},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(JDouble::ToString(c.value), String(std::u16string_view(c.text))) << c.value;

    // Seven digits is the boundary here: 1234567 fits and stays plain, while 16777216 has eight,
    // so it is rounded and switches to 1.677722E+07.
    struct FloatCase {
        float value;
        const char16_t* text;
    } floats[] = {
        {1.0f / 3, u"0.3333333"},
        {0.1f, u"0.1"},
        {-1.5f, u"-1.5"},
        {1234567.0f, u"1234567"},
        {1e7f, u"1E+07"},
        {16777216.0f, u"1.677722E+07"},
        {1e-5f, u"1E-05"},
        {0.0001f, u"0.0001"},
        {std::numeric_limits<float>::max(), u"3.402823E+38"},
        {JFloat::NaN, u"NaN"},
        {JFloat::NEGATIVE_INFINITY, u"-Infinity"},
    };
    for (const auto& c : floats)
        EXPECT_EQ(JFloat::ToString(c.value), String(std::u16string_view(c.text))) << c.value;
    EXPECT_EQ(JDouble(0.25).ToString(), u"0.25");
    EXPECT_EQ(JFloat(0.25f).ToString(), u"0.25");
}

TEST(IntegerText, DecimalAndTheAlwaysHexadecimalRadixForm) {
    EXPECT_EQ(JInteger::ToString(INT32_MIN), u"-2147483648");
    EXPECT_EQ(JInteger::ToString(0), u"0");
    EXPECT_EQ(JLong::ToString(INT64_MIN), u"-9223372036854775808");
    EXPECT_EQ(JInteger(-42).ToString(), u"-42");
    EXPECT_EQ(JByte(-128).ToString(), u"-128");
    EXPECT_EQ(JShort(32767).ToString(), u"32767");
    EXPECT_EQ(JLong(5).ToString(), u"5");

    // The radix argument does not affect the digits, which are hexadecimal for 2, 8, 10 and 16
    // alike. Negative numbers print as a minus and the magnitude, so -255 is -ff. This text cannot
    // be fed back to ParseInt with radix 16, which rejects signs.
    EXPECT_EQ(JInteger::ToString(-255, 10), u"-ff");
    EXPECT_EQ(JInteger::ToString(255, 2), u"ff");
    EXPECT_EQ(JInteger::ToString(0, 16), u"0");
    // The magnitude 80000000 does not fit a signed 32-bit integer, so plain negation of the
    // argument would overflow here; the 64-bit line below covers the same edge.
    EXPECT_EQ(JInteger::ToString(INT32_MIN, 16), u"-80000000");
    EXPECT_EQ(JLong::ToString(INT64_MIN, 16), u"-8000000000000000");
    EXPECT_EQ(JLong::ToString(-1, 8), u"-1");
    EXPECT_EQ(JLong::ToString(0x123456789abLL, 10), u"123456789ab");

    // These forms print the two's complement bits and never a minus, unlike the radix form above.
    // In octal, the 32 one bits of -1 split into ten groups of three with two bits left on top,
    // hence a 3 followed by ten 7s.
    EXPECT_EQ(JInteger::ToHexString(255), u"ff");
    EXPECT_EQ(JInteger::ToHexString(-1), u"ffffffff");
    EXPECT_EQ(JInteger::ToOctalString(-1), u"37777777777");
    EXPECT_EQ(JInteger::ToOctalString(8), u"10");
    EXPECT_EQ(JInteger::ToBinaryString(-1), String(32, u'1'));
    EXPECT_EQ(JInteger::ToBinaryString(0), u"0");
    EXPECT_EQ(JInteger::ToBinaryString(5), u"101");
}

TEST(Boxes, EqualityIsByClassAndValue) {
    using core::New;
    auto i5 = New<JInteger>(5);
    EXPECT_TRUE(i5->Equals(New<JInteger>(5).get()));
    EXPECT_EQ(i5->GetHashCode(), New<JInteger>(5)->GetHashCode());
    EXPECT_FALSE(i5->Equals(New<JInteger>(6).get()));
    // The class must match before the value counts. Checking both directions keeps Equals
    // symmetric, so a 5 of one width is not equal to a 5 of another.
    EXPECT_FALSE(i5->Equals(New<JLong>(5).get()));
    EXPECT_FALSE(New<JLong>(5)->Equals(i5.get()));
    EXPECT_FALSE(New<JShort>(int16_t(5))->Equals(New<JByte>(int8_t(5)).get()));
    EXPECT_FALSE(i5->Equals(nullptr));

    // Equals follows the floating-point comparison and takes no shortcut for the same object, so a
    // NaN box is not even equal to itself.
    auto nan = New<JDouble>(JDouble::NaN);
    EXPECT_FALSE(nan->Equals(nan.get()));
    EXPECT_FALSE(New<JFloat>(JFloat::NaN)->Equals(New<JFloat>(JFloat::NaN).get()));
    // The two zeros differ in their sign bit but compare equal, so their hash codes must agree;
    // hashing the raw bits would break that rule.
    auto zero = New<JDouble>(0.0), negativeZero = New<JDouble>(-0.0);
    EXPECT_TRUE(zero->Equals(negativeZero.get()));
    EXPECT_EQ(zero->GetHashCode(), negativeZero->GetHashCode());
    EXPECT_EQ(New<JFloat>(0.0f)->GetHashCode(), New<JFloat>(-0.0f)->GetHashCode());
    EXPECT_FALSE(New<JFloat>(1.0f)->Equals(New<JDouble>(1.0).get()));
    EXPECT_EQ(New<JLong>(INT64_MIN)->GetHashCode(), New<JLong>(INT64_MIN)->GetHashCode());

    EXPECT_TRUE(New<JBoolean>(true)->Equals(New<JBoolean>(true).get()));
    EXPECT_FALSE(New<JBoolean>(true)->Equals(New<JBoolean>(false).get()));
    EXPECT_EQ(JBoolean(true).ToString(), u"True");
    EXPECT_EQ(JBoolean(false).ToString(), u"False");
}

TEST(Boxes, ConversionsAndConstants) {
    core::Ref<JInteger> box = core::New<JInteger>(7);
    int32_t v = *box;
    EXPECT_EQ(v, 7);
    core::Ref<JInteger> none;
    // The exception comes from dereferencing the null Ref, before any conversion takes place. The
    // cast to int32_t forces the same conversion that the assignment to v used.
    EXPECT_THROW((void)int32_t(*none), core::NullReferenceException);

    // Building a JFloat from a double narrows it. 0.1 becomes the nearest float, and 1e300 becomes
    // infinity instead of raising an overflow as ParseFloat would.
    EXPECT_EQ(JFloat(0.1).FloatValue(), 0.1f);
    EXPECT_TRUE(JFloat(1e300).IsInfinite());
    EXPECT_TRUE(JFloat::IsNaN(JFloat::NaN));
    EXPECT_FALSE(JDouble::IsInfinite(JDouble::MAX_VALUE));
    EXPECT_TRUE(JDouble(JDouble::NEGATIVE_INFINITY).IsInfinite());
    // MIN_VALUE is the most negative number, not the smallest positive one as in Java's
    // floating-point boxes.
    EXPECT_LT(JFloat::MIN_VALUE, -3e38f);
    EXPECT_EQ(JDouble::MIN_VALUE, -JDouble::MAX_VALUE);
    EXPECT_EQ(JByte::MIN_VALUE, -128);
}

TEST(JMathTest, ComparisonRulesAndConversions) {
    // The positive counterpart of the lowest integer does not fit its type, so Abs hands the
    // argument back unchanged and the result is still negative.
    EXPECT_EQ(JMath::Abs(INT32_MIN), INT32_MIN);
    EXPECT_EQ(JMath::Abs(INT64_MIN), INT64_MIN);
    EXPECT_EQ(JMath::Abs(-3), 3);
    EXPECT_EQ(JMath::Abs(-2.5), 2.5);
    // Abs keeps the sign of negative zero, so clearing the sign bit, as std::abs does, would
    // change this result.
    EXPECT_TRUE(std::signbit(JMath::Abs(-0.0)));
    EXPECT_EQ(JMath::Abs(-1.5f), 1.5f);

    const double nan = JDouble::NaN;
    // Argument order decides the NaN cases. The results match "a >= b ? a : b" for Max: with NaN
    // first the comparison is false and gives 1.0, with NaN second it is false again and gives
    // NaN. Min mirrors this with <=. Equal zeros also return the first argument, so Max(-0.0, 0.0)
    // is -0.0, which std::fmax would not guarantee.
    EXPECT_EQ(JMath::Max(nan, 1.0), 1.0);
    EXPECT_TRUE(std::isnan(JMath::Max(1.0, nan)));
    EXPECT_EQ(JMath::Min(nan, 1.0), 1.0);
    EXPECT_TRUE(std::isnan(JMath::Min(1.0, nan)));
    EXPECT_TRUE(std::signbit(JMath::Max(-0.0, 0.0)));
    EXPECT_EQ(JMath::Max(2.0f, 3.0f), 3.0f);
    EXPECT_EQ(JMath::Max(-1, 4), 4);
    EXPECT_EQ(JMath::Min(int64_t(-1), int64_t(4)), -1);

    // These compare exactly, so the order of the arithmetic matters: the 45 degree line expects a
    // multiplication by PI and then a division by 180. A precomputed factor could differ in the
    // last bit.
    EXPECT_EQ(JMath::ToDegrees(JMath::PI), 180.0);
    EXPECT_EQ(JMath::ToRadians(180.0), JMath::PI);
    EXPECT_EQ(JMath::ToRadians(45.0), 45.0 * JMath::PI / 180.0);
    EXPECT_TRUE(std::isnan(JMath::Sqrt(-1)));
    EXPECT_EQ(JMath::Ceil(-0.5), -0.0);
    EXPECT_EQ(JMath::Floor(-0.5), -1.0);
}

// Generated texts near the grammar must only ever raise the three parse kinds.
TEST(NumberParsing, GeneratedTextsFailCleanly) {
    std::mt19937 rng(1234);
    // The letters allow hex digits, exponents and fragments of Infinity and NaN. The last three
    // characters are an ideographic space, a full-width digit and an unpaired surrogate, so
    // ill-formed UTF-16 is tried as well.
    const char16_t alphabet[] = u"0123456789abcdefABCDEF+-.,eE \t\nxINaftyn\u3000\uFF11\xD800";
    // The array size counts the terminating zero and the upper bound is inclusive, so subtracting
    // 2 lands on the last real character. Length 0 is in range and produces empty texts.
    std::uniform_int_distribution<int> len(0, 40), pick(0, int(std::size(alphabet)) - 2);
    for (int round = 0; round < 3000; ++round) {
        std::u16string text;
        for (int n = len(rng); n > 0; --n)
            text.push_back(alphabet[pick(rng)]);
        String s(text);
        for (auto parse : std::initializer_list<std::function<void()>>{
                 [&] { JInteger::ParseInt(s); }, [&] { JInteger::ParseInt(s, 16); },
                 [&] { JByte::ParseByte(s, 16); }, [&] { JLong::ParseLong(s); },
                 [&] { JFloat::ParseFloat(s); }, [&] { JDouble::ParseDouble(s); }}) {
            // A returned value and either caught exception are equally acceptable. Anything else
            // leaves the test body and gtest reports it.
            try {
                parse();
            } catch (const core::FormatException&) {
            } catch (const core::OverflowException&) {
            }
        }
    }
}

// Every double printed and read back lands within the printed precision.
TEST(FloatText, PrintedTextParsesBack) {
    std::mt19937_64 rng(99);
    for (int i = 0; i < 2000; ++i) {
        // Random bit patterns spread the samples over the whole exponent range, which a uniform
        // range of values would not. Patterns for NaN and infinity are skipped, since the relative
        // check below has no meaning for them.
        double d = std::bit_cast<double>(rng());
        if (!std::isfinite(d))
            continue;
        double back = JDouble::ParseDouble(JDouble::ToString(d));
        // Rounding to 15 significant digits moves a value by at most 5 parts in 1e15, so the 1e-14
        // tolerance leaves a margin of two.
        EXPECT_NEAR(back, d, std::abs(d) * 1e-14) << d;
        // The float takes the low 32 bits of a fresh draw. With 7 digits the rounding error is at
        // most 5 parts in 1e7, hence the wider 1e-6 tolerance.
        float f = std::bit_cast<float>(uint32_t(rng()));
        if (!std::isfinite(f))
            continue;
        float fb = JFloat::ParseFloat(JFloat::ToString(f));
        EXPECT_NEAR(fb, f, std::abs(f) * 1e-6f) << f;
    }
}
