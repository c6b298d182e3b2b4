// The number holders' formatted texts: each gives exactly what the plain
// number gives with the same format and provider, and the plain texts are the
// system's (ja-JP unless the invariant culture is named).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "framework/core/Exception.h"
#include "framework/serial/NumberFormat.h"
#include "framework/serial/XNumber.h"

namespace {

using core::Ref;
using core::String;
using namespace tovel::vanta::secure;
using tovel::vanta::util::CultureInfo;
using tovel::vanta::util::NumberFormat;

// Turns a refused format into text, so the table can expect "FormatException" like any other
// result. Other exceptions pass through and fail the test.
std::string Outcome(const std::function<String()>& f) {
    try {
        return f().ToUtf8();
    } catch (const core::FormatException&) {
        return "FormatException";
    }
}

// The two functions hide the number's type, so holders of every width fit in one table. The
// culture is already captured inside them; invariant only marks the failure message.
struct Row {
    const char* format;
    std::function<String(const String&)> held, plain;
    const char* expected;
    bool invariant = false;
};

// T is named apart from the holder X because its width decides the hexadecimal text. The value is
// widened to 64 bits with its sign, and the bit count cuts it back: -1 gives FFFF as int16_t and
// FFFFFFFF as int32_t.
template <class X, class T>
Row Int(const char* format, T v, const char* expected, bool invariant = false) {
    const Ref<CultureInfo> c =
        invariant ? CultureInfo::InvariantCulture() : CultureInfo::CurrentCulture();
    // v and c are captured by value, since the functions are called long after this helper has
    // returned.
    return {
        format, [v, c](const String& f) { return X(v).ToString(f, c); },
        [v, c](const String& f) { return NumberFormat::Format(int64_t(v), sizeof(T) * 8, f, c); },
        expected, invariant};
}
// The size test tells the formatter that the double came from a float. 0.1f widens to about
// 0.1000000015, yet the texts expected are "0.1" and, with nine decimals, "0.100000000". "F3" of
// 1.0005f gives "1.000" because the float is really just under 1.0005.
template <class X, class T>
Row Real(const char* format, T v, const char* expected, bool invariant = false) {
    const Ref<CultureInfo> c =
        invariant ? CultureInfo::InvariantCulture() : CultureInfo::CurrentCulture();
    return {
        format, [v, c](const String& f) { return X(v).ToString(f, c); },
        [v, c](const String& f) { return NumberFormat::Format(double(v), sizeof(T) == 4, f, c); },
        expected, invariant};
}

// Some rows pin rules that are easy to break. Halves round away from zero, so "F0" of 2.5 is 3,
// and a value rounded to zero loses its sign. A bare % multiplies by 100, while a quoted one is
// plain text: 12 gives 1200% or 12%. Two trailing commas divide by a million, turning 1234567 into
// 1. Yen amounts have no decimals, so 1234.5 becomes ¥1,235, while the invariant culture uses ¤,
// two decimals and, for negatives, brackets.
TEST(NumberFormats, EachHolderGivesThePlainNumbersText) {
    const double inf = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        // Standard formats of integers.
        Int<XInt, int32_t>("", 1234567, "1234567"),
        Int<XInt, int32_t>("N", 1234567, "1,234,567.00"),
        Int<XInt, int32_t>("n0", 1234567, "1,234,567"),
        Int<XInt, int32_t>("N1", -1234, "-1,234.0"),
        Int<XInt, int32_t>("D5", 42, "00042"),
        Int<XInt, int32_t>("D5", -42, "-00042"),
        Int<XInt, int32_t>("F", 123, "123.00"),
        Int<XInt, int32_t>("X", 255, "FF"),
        Int<XInt, int32_t>("x4", 255, "00ff"),
        Int<XInt, int32_t>("X", -1, "FFFFFFFF"),
        Int<XShort, int16_t>("X", -1, "FFFF"),
        Int<XByte, int8_t>("X", -2, "FE"),
        Int<XLong, int64_t>("X", -1, "FFFFFFFFFFFFFFFF"),
        Int<XLong, int64_t>("D", std::numeric_limits<int64_t>::min(), "-9223372036854775808"),
        Int<XInt, int32_t>("C", 1234, "¥1,234"),
        Int<XInt, int32_t>("C", -1234, "-¥1,234"),
        Int<XInt, int32_t>("C", 1234, "¤1,234.00", true),
        Int<XInt, int32_t>("C2", -1234, "(¤1,234.00)", true),
        Int<XInt, int32_t>("P", 25, "2,500.00%"),
        Int<XInt, int32_t>("P0", 25, "2,500 %", true),
        Int<XInt, int32_t>("E", 12345, "1.234500E+004"),
        Int<XInt, int32_t>("e2", 12345, "1.23e+004"),
        Int<XInt, int32_t>("G3", 12345, "1.23E+04"),
        Int<XInt, int32_t>("G", -12345, "-12345"),
        Int<XInt, int32_t>("Z", 1, "FormatException"),
        // Custom formats.
        Int<XInt, int32_t>("#,##0", 1234567, "1,234,567"),
        Int<XInt, int32_t>("000", 5, "005"),
        Int<XInt, int32_t>("#", 0, ""),
        Int<XInt, int32_t>("#,##0,,", 1234567, "1"),
        Int<XLong, int64_t>("(###) ###-####", 1234567890, "(123) 456-7890"),
        Int<XInt, int32_t>("#;(#)", -5, "(5)"),
        Int<XInt, int32_t>("#;(#);zero", 0, "zero"),
        Int<XInt, int32_t>("0'%'", 12, "12%"),
        Int<XInt, int32_t>("\\#0", 7, "#7"),
        Int<XInt, int32_t>("0%", 12, "1200%"),
        Int<XInt, int32_t>("0.0E+00", 12345, "1.2E+04"),
        Int<XInt, int32_t>("abc", 5, "abc"),
        // Floating-point values.
        Real<XDouble, double>("F2", 1234.5678, "1234.57"),
        Real<XDouble, double>("N2", -1234.5678, "-1,234.57"),
        Real<XDouble, double>("F0", 2.5, "3"),
        Real<XDouble, double>("F2", -0.001, "0.00"),
        Real<XDouble, double>("P1", 0.125, "12.5%"),
        Real<XDouble, double>("", 1.5, "1.5"),
        Real<XDouble, double>("", 1e15, "1E+15"),
        Real<XDouble, double>("", 123456789.0, "123456789"),
        Real<XDouble, double>("", 0.0001, "0.0001"),
        Real<XDouble, double>("", 0.00001, "1E-05"),
        Real<XDouble, double>("R", 0.1, "0.1"),
        Real<XDouble, double>("E2", 1234.5678, "1.23E+003"),
        Real<XDouble, double>("G6", 1234.5678, "1234.57"),
        Real<XDouble, double>("C", 1234.5, "¥1,235"),
        Real<XDouble, double>("0.00", 1234.5678, "1234.57"),
        Real<XDouble, double>("0.##", 0.5, "0.5"),
        Real<XDouble, double>("#,##0.0", 1234.5678, "1,234.6"),
        Real<XDouble, double>("0.00E+00", 1234.5678, "1.23E+03"),
        Real<XDouble, double>(".00", 12.3, "12.30"),
        Real<XDouble, double>("N2", inf, "Infinity"),
        Real<XDouble, double>("0", -inf, "-Infinity"),
        Real<XDouble, double>("F", std::nan(""), "NaN"),
        Real<XDouble, double>("D", 1.0, "FormatException"),
        Real<XFloat, float>("", 0.1f, "0.1"),
        Real<XFloat, float>("F3", 1.0005f, "1.000"),
        Real<XFloat, float>("0.000000000", 0.1f, "0.100000000"),
    };
    for (const Row& r : rows) {
        const String format = String::FromUtf8(r.format);
        // The plain text is checked against the table first and then serves as the reference for
        // the holder. A formatter error therefore fails the first check alone, and the second
        // fails only where the holder departs from the plain number.
        const std::string plain = Outcome([&] { return r.plain(format); });
        EXPECT_EQ(plain, r.expected) << r.format << (r.invariant ? " (invariant)" : "");
        EXPECT_EQ(Outcome([&] { return r.held(format); }), plain) << r.format;
    }
    // The provider-only and format-only shapes are the same texts.
    EXPECT_EQ(XInt(1234).ToString(CultureInfo::CurrentCulture()).ToUtf8(), "1234");
    // The missing space before % shows that the format-only call uses the current culture; the
    // invariant one writes "2,500 %" in the table.
    EXPECT_EQ(XDouble(0.5).ToString(String(u"P0")).ToUtf8(), "50%");
}

}  // namespace
