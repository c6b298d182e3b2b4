/*
 * Converts between text and numbers for the boxed primitives. Integer texts go through
 * ParseDecimal or ParseHex and floating ones through ParseFloating; each checks the grammar itself
 * before converting, so malformed text and out-of-range values end in different exceptions. Output
 * is laid out in fixed stack buffers by FormatDecimal, FormatPowerOfTwo or FormatGeneral. The
 * methods of the number boxes are thin calls to these helpers, so a change to a helper reaches
 * several types at once.
 */
#include "framework/core/JNumber.h"

#include <bit>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "framework/core/Exception.h"

namespace java::lang {

using core::String;

namespace {

// Only the ASCII white space: a number followed by a line break parses, a
// number padded with ideographic spaces does not.
bool IsSpace(char16_t c) {
    // The range runs from tab through line feed, vertical tab and form feed to carriage return.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool IsHexDigit(char16_t c) {
    return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The result points into the caller's text, which must outlive it; text of nothing but white space
// gives an empty view.
std::u16string_view TrimSpace(std::u16string_view v) {
    size_t b = 0, e = v.size();
    while (b < e && IsSpace(v[b]))
        ++b;
    while (e > b && IsSpace(v[e - 1]))
        --e;
    return v.substr(b, e - b);
}

std::u16string_view NonNullView(const String& s) {
    if (s.IsNull())
        throw core::ArgumentNullException(u"s");
    return s.view();
}

[[noreturn]] void ThrowFormat() {
    throw core::FormatException();
}
[[noreturn]] void ThrowOverflow() {
    throw core::OverflowException(u"Value was either too large or too small for the type.");
}

// The grammar is an optional sign and at least one digit, with white space allowed around them.
// For int8_t, "-129" passes it and then overflows in from_chars, while "12a" and "-" are format
// errors.
template <class T>
T ParseDecimal(const String& s) {
    std::u16string_view v = TrimSpace(NonNullView(s));
    size_t i = 0, n = v.size();
    bool negative = false;
    if (i < n && (v[i] == u'+' || v[i] == u'-'))
        negative = v[i++] == u'-';
    if (i == n)
        ThrowFormat();
    for (size_t j = i; j < n; ++j)
        if (!IsDigit(v[j]))
            ThrowFormat();
    // Zeros are dropped before digits are counted, so a long zero padding cannot look like an
    // overflow. The last digit is kept, which leaves "0" of "000".
    while (i + 1 < n && v[i] == u'0')
        ++i;
    // 20 digits already exceed every 64-bit value.
    if (n - i > 20)
        ThrowOverflow();
    // Holds the sign and at most 20 digits.
    char buf[24];
    size_t k = 0;
    if (negative)
        buf[k++] = '-';
    for (; i < n; ++i)
        buf[k++] = char(v[i]);
    T out{};
    // The characters are known to be digits by now, so the only error left is a value outside T.
    if (std::from_chars(buf, buf + k, out).ec != std::errc())
        ThrowOverflow();
    return out;
}

// The digits give the type's bit pattern: "FFFFFFFF" is -1 for 32 bits.
template <class T>
T ParseHex(const String& s) {
    // Unlike ParseDecimal, this neither trims nor takes a sign: " FF" and "-1" are format errors.
    std::u16string_view v = NonNullView(s);
    size_t i = 0, n = v.size();
    if (n == 0)
        ThrowFormat();
    for (char16_t c : v)
        if (!IsHexDigit(c))
            ThrowFormat();
    while (i + 1 < n && v[i] == u'0')
        ++i;
    // Two digits fill a byte. For int8_t "0080" shrinks to "80" and gives -128, while "100"
    // overflows.
    if (n - i > 2 * sizeof(T))
        ThrowOverflow();
    std::make_unsigned_t<T> bits = 0;
    for (; i < n; ++i) {
        char16_t c = v[i];
        // Setting bit 0x20 turns an upper-case letter into its lower-case form: 'F' becomes 'f',
        // and 5 + 10 gives 15.
        int digit = IsDigit(c) ? c - u'0' : (c | 0x20) - u'a' + 10;
        bits = std::make_unsigned_t<T>((bits << 4) | unsigned(digit));
    }
    return static_cast<T>(bits);
}

template <class T>
T ParseInteger(const String& s, int32_t radix) {
    return radix == 16 ? ParseHex<T>(s) : ParseDecimal<T>(s);
}

template <class F>
F ParseFloating(const String& s) {
    std::u16string_view v = TrimSpace(NonNullView(s));
    // These words must match exactly; "+Infinity" and "nan" go on to the scan, which finds no
    // digits and rejects them.
    if (v == u"Infinity")
        return std::numeric_limits<F>::infinity();
    if (v == u"-Infinity")
        return -std::numeric_limits<F>::infinity();
    if (v == u"NaN")
        return std::numeric_limits<F>::quiet_NaN();

    // Scan the grammar and copy what from_chars reads (no "+", no separators).
    std::string text;
    text.reserve(v.size() + 1);
    size_t i = 0, n = v.size();
    if (i < n && (v[i] == u'+' || v[i] == u'-')) {
        if (v[i] == u'-')
            text.push_back('-');
        ++i;
    }
    int32_t intDigits = 0, fracDigits = 0;
    int64_t leading = 0;  // zeros before the first significant digit
    bool significant = false;
    // Commas are skipped anywhere after the first integral digit without checking group sizes:
    // "1,2,3" reads as 123, but ",5" is rejected.
    for (; i < n; ++i) {
        if (IsDigit(v[i])) {
            ++intDigits;
            significant |= v[i] != u'0';
            if (!significant)
                ++leading;
            text.push_back(char(v[i]));
        } else if (v[i] != u',' || intDigits == 0) {
            break;
        }
    }
    if (i < n && v[i] == u'.') {
        text.push_back('.');
        for (++i; i < n && IsDigit(v[i]); ++i) {
            ++fracDigits;
            significant |= v[i] != u'0';
            if (!significant)
                ++leading;
            text.push_back(char(v[i]));
        }
    }
    // One digit on either side of the point is enough, so "5." and ".5" pass and "." does not.
    if (intDigits + fracDigits == 0)
        ThrowFormat();
    int64_t exponent = 0;
    if (i < n && (v[i] == u'e' || v[i] == u'E')) {
        text.push_back('e');
        ++i;
        bool negativeExp = false;
        if (i < n && (v[i] == u'+' || v[i] == u'-')) {
            negativeExp = v[i] == u'-';
            if (negativeExp)
                text.push_back('-');
            ++i;
        }
        // Without this check from_chars would read "1e" as 1 and leave the tail unnoticed, since
        // its end pointer is not examined.
        if (i == n || !IsDigit(v[i]))
            ThrowFormat();
        for (; i < n && IsDigit(v[i]); ++i) {
            // The count stops growing once it reaches 10^15, so no exponent length can overflow
            // it; the text still receives every digit.
            if (exponent < 1'000'000'000'000'000)
                exponent = exponent * 10 + (v[i] - u'0');
            text.push_back(char(v[i]));
        }
        if (negativeExp)
            exponent = -exponent;
    }
    if (i != n)
        ThrowFormat();

    F out{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // For "1e400" as a double the sum below is 1 - 1 - 0 + 400 = 400, an overflow. For
    // "0.001e-400" it is 1 - 1 - 3 - 400 = -403, which gives zero.
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars reports underflow and overflow alike; only overflow is an
        // error, a value below the smallest subnormal rounds to zero.
        // The power of ten of the first significant digit tells them apart.
        if (intDigits - 1 - leading + exponent >= 0)
            ThrowOverflow();
        // The sign survives underflow: "-1e-400" gives -0.0.
        return text[0] == '-' ? -F(0) : F(0);
    }
    return out;
}

// Lays out the digits of `to_chars` in scientific form by the general format:
// trailing zeros dropped, fixed notation for exponents from -4 to precision - 1.
template <class F>
String FormatGeneral(F value, int precision) {
    if (std::isnan(value))
        return u"NaN";
    if (std::isinf(value))
        return value > 0 ? String(u"Infinity") : String(u"-Infinity");
    // Also catches -0.0, which therefore prints without a sign.
    if (value == 0)
        return u"0";

    char sci[48];
    auto r =
        std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, precision - 1);
    const char* p = sci;
    bool negative = *p == '-';
    if (negative)
        ++p;
    // With precision 7, 0.5 arrives as "5.000000e-01": the digits become 5000000, the exponent -1,
    // and trimming leaves a single 5.
    char digits[24];
    int count = 0;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.')
            digits[count++] = *p;
    int exponent = 0;
    // from_chars accepts a "-" but not a "+", so a plus sign is stepped over.
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;

    char16_t out[48];
    int k = 0;
    if (negative)
        out[k++] = u'-';
    // The exponent is the one after rounding: at precision 15, 999999999999999.9 rounds up to
    // exponent 15 and prints as "1E+15".
    if (exponent <= -5 || exponent >= precision) {
        out[k++] = char16_t(digits[0]);
        if (count > 1) {
            out[k++] = u'.';
            for (int j = 1; j < count; ++j)
                out[k++] = char16_t(digits[j]);
        }
        out[k++] = u'E';
        out[k++] = exponent < 0 ? u'-' : u'+';
        int e = exponent < 0 ? -exponent : exponent;
        if (e >= 100)
            out[k++] = char16_t(u'0' + e / 100);
        // At least two exponent digits are written, as in "1E-05"; the hundreds digit above
        // appears only when needed.
        out[k++] = char16_t(u'0' + e / 10 % 10);
        out[k++] = char16_t(u'0' + e % 10);
    } else if (exponent < 0) {
        out[k++] = u'0';
        out[k++] = u'.';
        // For 0.00125 the exponent is -3, so two zeros follow the point before the digits 125.
        for (int j = exponent + 1; j < 0; ++j)
            out[k++] = u'0';
        for (int j = 0; j < count; ++j)
            out[k++] = char16_t(digits[j]);
    } else {
        // Positions past the kept digits are filled with zeros: 1200 has digits 12 and exponent 3.
        // For 12.5 the loop writes "12" and the block below adds ".5".
        for (int j = 0; j <= exponent; ++j)
            out[k++] = j < count ? char16_t(digits[j]) : u'0';
        if (count > exponent + 1) {
            out[k++] = u'.';
            for (int j = exponent + 1; j < count; ++j)
                out[k++] = char16_t(digits[j]);
        }
    }
    return String(std::u16string_view(out, size_t(k)));
}

String FormatDecimal(int64_t v) {
    char16_t buf[24];
    char16_t* end = buf + 24;
    char16_t* p = end;
    // Negating as unsigned gives the minimum value its magnitude 2^63, where a signed negation
    // would overflow.
    uint64_t u = v < 0 ? 0 - uint64_t(v) : uint64_t(v);
    // Digits are written from the end of the buffer backwards; testing after the first one makes
    // zero print as "0".
    do {
        *--p = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u);
    if (v < 0)
        *--p = u'-';
    return String(std::u16string_view(p, size_t(end - p)));
}

// The unsigned digits of u in base 2^bits, lower case, no leading zeros.
String FormatPowerOfTwo(uint64_t u, int bits, bool negative) {
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    // Room for 64 binary digits and a sign.
    char16_t buf[72];
    char16_t* end = buf + 72;
    char16_t* p = end;
    const uint64_t mask = (uint64_t(1) << bits) - 1;
    do {
        *--p = kDigits[u & mask];
        u >>= bits;
    } while (u);
    if (negative)
        *--p = u'-';
    return String(std::u16string_view(p, size_t(end - p)));
}

// Null unless obj is exactly this box type, so a JInteger of 5 does not equal a JLong of 5.
template <class Box>
const Box* Same(const core::Object* obj) {
    return dynamic_cast<const Box*>(obj);
}

}  // namespace

bool JBoolean::Equals(const core::Object* obj) const {
    auto* o = Same<JBoolean>(obj);
    return o && o->value_ == value_;
}
String JBoolean::ToString() const {
    return value_ ? String(u"True") : String(u"False");
}

int8_t JByte::ParseByte(const String& s) {
    return ParseDecimal<int8_t>(s);
}
int8_t JByte::ParseByte(const String& s, int32_t radix) {
    return ParseInteger<int8_t>(s, radix);
}
bool JByte::Equals(const core::Object* obj) const {
    auto* o = Same<JByte>(obj);
    return o && o->value_ == value_;
}
String JByte::ToString() const {
    return FormatDecimal(value_);
}

int16_t JShort::ParseShort(const String& s) {
    return ParseDecimal<int16_t>(s);
}
int16_t JShort::ParseShort(const String& s, int32_t radix) {
    return ParseInteger<int16_t>(s, radix);
}
bool JShort::Equals(const core::Object* obj) const {
    auto* o = Same<JShort>(obj);
    return o && o->value_ == value_;
}
String JShort::ToString() const {
    return FormatDecimal(value_);
}

int32_t JInteger::ParseInt(const String& s) {
    return ParseDecimal<int32_t>(s);
}
int32_t JInteger::ParseInt(const String& s, int32_t radix) {
    return ParseInteger<int32_t>(s, radix);
}
core::Ref<JInteger> JInteger::ValueOf(const String& s) {
    return core::New<JInteger>(ParseInt(s));
}
core::Ref<JInteger> JInteger::ValueOf(const String& s, int32_t radix) {
    return core::New<JInteger>(ParseInt(s, radix));
}
String JInteger::ToString(int32_t i) {
    return FormatDecimal(i);
}
String JInteger::ToString(int32_t i, int32_t) {
    // Widening before the negation keeps the minimum value exact, giving "-80000000". For -255 the
    // text is "-ff", whose sign ParseHex refuses, while ToHexString gives "ffffff01", which
    // ParseInt with radix 16 reads back.
    return FormatPowerOfTwo(i < 0 ? 0 - uint64_t(int64_t(i)) : uint64_t(i), 4, i < 0);
}
String JInteger::ToBinaryString(int32_t i) {
    // The cast to 32 bits comes first; widening a negative i directly would extend its sign to 64
    // digits.
    return FormatPowerOfTwo(uint32_t(i), 1, false);
}
String JInteger::ToHexString(int32_t i) {
    return FormatPowerOfTwo(uint32_t(i), 4, false);
}
String JInteger::ToOctalString(int32_t i) {
    return FormatPowerOfTwo(uint32_t(i), 3, false);
}
bool JInteger::Equals(const core::Object* obj) const {
    auto* o = Same<JInteger>(obj);
    return o && o->value_ == value_;
}

int64_t JLong::ParseLong(const String& s) {
    return ParseDecimal<int64_t>(s);
}
int64_t JLong::ParseLong(const String& s, int32_t radix) {
    return ParseInteger<int64_t>(s, radix);
}
String JLong::ToString(int64_t i) {
    return FormatDecimal(i);
}
String JLong::ToString(int64_t i, int32_t) {
    return FormatPowerOfTwo(i < 0 ? 0 - uint64_t(i) : uint64_t(i), 4, i < 0);
}
bool JLong::Equals(const core::Object* obj) const {
    auto* o = Same<JLong>(obj);
    return o && o->value_ == value_;
}

float JFloat::ParseFloat(const String& s) {
    return ParseFloating<float>(s);
}
core::Ref<JFloat> JFloat::ValueOf(const String& s) {
    return core::New<JFloat>(ParseFloat(s));
}
String JFloat::ToString(float f) {
    // Seven digits do not always restore the value: 16777216 prints as "1.677722E+07", which
    // parses as 16777220.
    return FormatGeneral(f, 7);
}
bool JFloat::Equals(const core::Object* obj) const {
    auto* o = Same<JFloat>(obj);
    return o && o->value_ == value_;
}
int32_t JFloat::GetHashCode() const {
    // 0.0 and -0.0 are equal but differ in their sign bit, so both must hash to 0.
    return value_ == 0 ? 0 : std::bit_cast<int32_t>(value_);
}

double JDouble::ParseDouble(const String& s) {
    return ParseFloating<double>(s);
}
core::Ref<JDouble> JDouble::ValueOf(const String& s) {
    return core::New<JDouble>(ParseDouble(s));
}
String JDouble::ToString(double d) {
    // Fifteen digits hide the last bits: 0.1 + 0.2 prints as "0.3".
    return FormatGeneral(d, 15);
}
bool JDouble::Equals(const core::Object* obj) const {
    auto* o = Same<JDouble>(obj);
    return o && o->value_ == value_;
}
int32_t JDouble::GetHashCode() const {
    if (value_ == 0)
        return 0;
    auto bits = std::bit_cast<int64_t>(value_);
    // Folds the high half into the low one, so both halves affect the hash.
    return int32_t(bits ^ (bits >> 32));
}

}  // namespace java::lang
