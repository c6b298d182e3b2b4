/*
 * Turns integers and doubles into text by .NET-style format strings, either a standard letter with
 * an optional precision or a custom picture of placeholders. Both Format functions split off the
 * sign and bring the magnitude into Dec, a string of decimal digits with a point position, so that
 * rounding and layout work on digits instead of on binary values. Standard letters are then laid
 * out by Body, Scientific or General; custom pictures are split by Sections, measured by Read and
 * filled in by Section. Values have to be rounded before layout, because the layout functions copy
 * digits and do not round.
 */
#include "framework/serial/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "framework/core/Exception.h"

namespace tovel::vanta::util {

namespace {

using core::String;

// Larger precisions would only pad with zeros; refused rather than allocated.
constexpr int kMaxPrecision = 1000;

[[noreturn]] void Bad(const char16_t* what) {
    throw core::FormatException(String(std::u16string_view(what)));
}

struct Culture {
    bool invariant;
    std::u16string currency;
    int currencyDigits;
};

// A null provider is treated like a culture that is not invariant: yen sign and no decimals.
Culture Of(const core::Ref<CultureInfo>& provider) {
    if (provider && provider->IsInvariant())
        return {true, u"\u00A4", 2};
    return {false, u"\u00A5", 0};
}

// A non-negative decimal: the digits d (no leading or trailing zeros; empty
// for zero) with the decimal point after `point` of them (it may lie outside).
struct Dec {
    // The value is 0.d times ten to the power of point: 1234.5 is "12345" with point 4, 1200 is
    // "12" with point 4, and 0.05 is "5" with point -1.
    std::string d;
    int point = 0;
    bool Zero() const { return d.empty(); }
};

void Trim(Dec& v) {
    size_t lead = 0;
    while (lead < v.d.size() && v.d[lead] == '0')
        ++lead;
    v.d.erase(0, lead);
    // Each leading zero dropped moves the point one place left, while dropping trailing zeros
    // leaves it alone. So "00123" with point 2 becomes "123" with point 0, still 0.123.
    v.point -= int(lead);
    while (!v.d.empty() && v.d.back() == '0')
        v.d.pop_back();
    if (v.d.empty())
        v.point = 0;
}

// Reads what to_chars wrote: digits, an optional point, an optional exponent.
Dec Parse(const char* s, const char* end) {
    Dec v;
    int before = 0;
    bool seenPoint = false;
    for (; s < end && *s != 'e'; ++s) {
        if (*s == '.') {
            seenPoint = true;
        } else {
            v.d += *s;
            before += !seenPoint;
        }
    }
    int exp = 0;
    // from_chars accepts a minus but not a plus, so a plus is stepped over. "1.25e+03" gives the
    // digits 125 with one before the point, hence point 1 + 3 = 4, which is 1250.
    if (s < end)
        std::from_chars(s + 1 + (s[1] == '+'), end, exp);
    v.point = before + exp;
    Trim(v);
    return v;
}

Dec FromInt(uint64_t a) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, a);
    return Parse(buf, r.ptr);
}

void RoundAt(Dec& v, int keep);

// Digits read this far past the last one shown, then rounded half away from
// zero as the system does (to_chars alone would round a tie to even).
constexpr int kGuard = 40;

// |x| with `frac` decimals, or `sig` significant digits, or shortest.
Dec Fixed(double x, int frac) {
    // The largest double has 309 digits before the point; the 330 covers those and the point
    // itself, and the rest holds the decimals.
    std::vector<char> buf(size_t(frac + kGuard) + 330);
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                                 std::chars_format::fixed, frac + kGuard);
    Dec v = Parse(buf.data(), r.ptr);
    // Decimals are counted from the point, so the number of digits to keep is point + frac. It can
    // be 0 or negative for small values.
    RoundAt(v, v.point + frac);
    return v;
}
Dec Significant(double x, int sig) {
    std::vector<char> buf(size_t(sig + kGuard) + 32);
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                                 std::chars_format::scientific, sig - 1 + kGuard);
    Dec v = Parse(buf.data(), r.ptr);
    RoundAt(v, sig);
    return v;
}
Dec Shortest(double x, bool single) {
    char buf[64];
    // A single is narrowed first, so that 0.1f yields the digit 1 and not the longer expansion it
    // has as a double.
    const auto r = single ? std::to_chars(buf, buf + sizeof buf, std::fabs(float(x)))
                          : std::to_chars(buf, buf + sizeof buf, std::fabs(x));
    return Parse(buf, r.ptr);
}

// Rounds half away from zero so that at most `keep` digits remain.
void RoundAt(Dec& v, int keep) {
    if (keep >= int(v.d.size()))
        return;
    // The first digit lies more than one place beyond the last one kept, so the value cannot round
    // up: 0.0006 at two decimals has point -3, keep -1, and becomes zero.
    if (keep < 0) {
        v = Dec();
        return;
    }
    // The first dropped digit alone decides. With keep 0 this can still produce a digit: 0.006 at
    // two decimals has point -2, the 6 rounds up, and the inserted 1 with point -1 reads 0.01.
    const bool up = v.d[size_t(keep)] >= '5';
    v.d.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && v.d[size_t(i)] == '9')
            v.d[size_t(i--)] = '0';
        if (i >= 0) {
            ++v.d[size_t(i)];
        } else {
            // All kept digits were nines, or none was kept. 9.96 to two digits turns "99" into
            // "00", then "100" with point 2, which Trim shortens to "1", that is 10.
            v.d.insert(v.d.begin(), '1');
            ++v.point;
        }
    }
    Trim(v);
}
void RoundFrac(Dec& v, int frac) {
    RoundAt(v, v.point + frac);
}

std::u16string Widen(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

// The digits before the point ("" for none) and `n` digits after it.
std::string IntDigits(const Dec& v) {
    if (v.point <= 0)
        return {};
    std::string s = v.d.substr(0, size_t(std::min<int>(v.point, int(v.d.size()))));
    // Restores the zeros that Trim removed: "12" with point 4 gives "1200".
    s.append(size_t(std::max(0, v.point - int(v.d.size()))), '0');
    return s;
}
std::string FracDigits(const Dec& v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        // Positions before the first digit or after the last read as zero: "5" with point -1 and n
        // = 3 gives "050".
        const int at = v.point + i;
        s += at >= 0 && at < int(v.d.size()) ? v.d[size_t(at)] : '0';
    }
    return s;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        // Commas are placed by the number of digits still to come, so 1234567 gets one with 6 left
        // and one with 3 left: 1,234,567.
        const size_t left = digits.size() - 1 - i;
        if (left > 0 && left % 3 == 0)
            out += ',';
    }
    return out;
}

// The F, N, P and C body: integer digits (at least "0") and `frac` decimals.
std::u16string Body(const Dec& v, int frac, bool group) {
    std::string i = IntDigits(v);
    if (i.empty())
        i = "0";
    std::string s = group ? Grouped(i) : i;
    if (frac > 0)
        s += "." + FracDigits(v, frac);
    return Widen(s);
}

std::u16string Exponent(int exp, char16_t letter, int minDigits, bool plus) {
    std::u16string s(1, letter);
    if (exp < 0)
        s += u'-';
    else if (plus)
        s += u'+';
    std::string digits = std::to_string(std::abs(exp));
    if (int(digits.size()) < minDigits)
        digits.insert(0, size_t(minDigits) - digits.size(), '0');
    return s + Widen(digits);
}

// d.ddd with `frac` decimals (trailing zeros dropped unless keep) and exponent.
std::u16string Scientific(const Dec& v, int frac, bool keepZeros, char16_t letter, int minExp) {
    const std::string digits = v.Zero() ? std::string("0") : v.d;
    std::string m(1, digits[0]);
    std::string rest = digits.substr(1);
    if (keepZeros)
        rest.resize(size_t(frac), '0');
    // Callers that keep zeros have already rounded to frac + 1 digits, so the resize above only
    // pads. 1234.5 with four decimals gives 1.2345E+003.
    if (!rest.empty())
        m += "." + rest;
    return Widen(m) + Exponent(v.Zero() ? 0 : v.point - 1, letter, minExp, true);
}

// G's choice: plain digits unless the exponent reaches `limit` or is -5 or less.
std::u16string General(const Dec& v, int limit, char16_t letter) {
    // The exponent of the first digit, one less than point. 0.0001 has -4 and stays plain; 0.00001
    // has -5 and becomes 1E-05. With limit 3, 12345 rounded to 123 has exponent 4 and becomes
    // 1.23E+04.
    const int exp = v.Zero() ? 0 : v.point - 1;
    if (exp >= limit || exp < -4)
        return Scientific(v, 0, false, letter, 2);
    std::string s = IntDigits(v);
    if (s.empty())
        s = "0";
    const int frac = int(v.d.size()) - v.point;
    if (frac > 0)
        s += "." + FracDigits(v, frac);
    return Widen(s);
}

struct Standard {
    char16_t letter = 0;
    int precision = -1;  // -1: none given
};

// A letter and up to nine digits; false for a custom format.
bool ParseStandard(const String& format, Standard& out) {
    const std::u16string_view f = format.view();
    if (f.empty())
        return false;
    const char16_t c = f[0];
    if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
        return false;
    // Nine digits at most also keep p within an int.
    if (f.size() > 10)
        return false;
    int p = 0;
    for (size_t i = 1; i < f.size(); ++i) {
        if (f[i] < u'0' || f[i] > u'9')
            return false;
        p = p * 10 + int(f[i] - u'0');
    }
    // Any letter is accepted here, even one without a meaning; Format rejects those later. F0
    // gives precision 0, which differs from the -1 of a bare F.
    out.letter = c;
    out.precision = f.size() > 1 ? p : -1;
    if (out.precision > kMaxPrecision)
        Bad(u"precision too large for a number format");
    return true;
}

std::u16string Signed(bool negative, const Dec& shown, std::u16string body) {
    // The sign depends on the rounded value, so -0.004 with two decimals shows 0.00 without a
    // minus.
    return negative && !shown.Zero() ? u"-" + body : body;
}

std::u16string Currency(bool negative, const Dec& v, int frac, const Culture& c) {
    const std::u16string n = Body(v, frac, true);
    if (!negative || v.Zero())
        return c.currency + n;
    // For -1234.5 the invariant culture gives (¤1,234.50) and the other -¥1,235.
    return c.invariant ? u"(" + c.currency + n + u")" : u"-" + c.currency + n;
}

std::u16string Percent(bool negative, const Dec& v, int frac, const Culture& c) {
    const std::u16string n = Body(v, frac, true) + (c.invariant ? u" %" : u"%");
    return negative && !v.Zero() ? u"-" + n : n;
}

// ---- custom formats ----

std::vector<std::u16string> Sections(std::u16string_view f) {
    // Quotes and backslashes stay in the pieces, because Read and Section interpret them again. A
    // semicolon after the third section has begun is kept as ordinary text.
    std::vector<std::u16string> out(1);
    char16_t quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        const char16_t c = f[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'\\' && i + 1 < f.size()) {
            out.back() += c;
            out.back() += f[++i];
            continue;
        } else if (c == u';' && out.size() < 3) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// What one section asks for. In "#,##0.0#" there are four integer placeholders with the first 0 at
// index 3, two decimals with the last 0 at index 0, and grouping. scale counts the commas that
// each divide by a thousand.
struct Layout {
    int nInt = 0, firstZeroInt = -1, nFrac = 0, lastZeroFrac = -1;
    bool point = false, group = false;
    int scale = 0, percent = 0, permille = 0;
    bool exponent = false, expPlus = false;
    int expDigits = 0;
    char16_t expLetter = u'E';
};

// Whether an exponent starts at i: E or e, an optional sign, then a 0.
bool ExponentAt(std::u16string_view s, size_t i, size_t& digitsFrom) {
    if (s[i] != u'E' && s[i] != u'e')
        return false;
    size_t j = i + 1;
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
        ++j;
    if (j >= s.size() || s[j] != u'0')
        return false;
    digitsFrom = j;
    return true;
}

Layout Read(std::u16string_view s) {
    Layout l;
    int pendingCommas = 0;
    bool inInt = true;
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (c == u'"' || c == u'\'') {
            while (++i < s.size() && s[i] != c) {
            }
        } else if (c == u'\\') {
            ++i;
        } else if (c == u'0' || c == u'#') {
            if (inInt) {
                // A comma means grouping only once another integer placeholder follows it. Commas
                // still pending at the point, the exponent or the end divide instead, so "0,," has
                // scale 2.
                if (pendingCommas > 0)
                    l.group = true;
                pendingCommas = 0;
                if (c == u'0' && l.firstZeroInt < 0)
                    l.firstZeroInt = l.nInt;
                ++l.nInt;
            } else if (!l.exponent) {
                if (c == u'0')
                    l.lastZeroFrac = l.nFrac;
                ++l.nFrac;
            }
        } else if (c == u',' && inInt) {
            if (l.nInt > 0)
                ++pendingCommas;
        } else if (c == u'.' && inInt) {
            l.point = true;
            inInt = false;
            l.scale += pendingCommas;
            pendingCommas = 0;
        } else if (c == u'%') {
            ++l.percent;
        } else if (c == u'\u2030') {
            ++l.permille;
        } else if (!l.exponent) {
            size_t from;
            if (ExponentAt(s, i, from)) {
                if (inInt)
                    l.scale += pendingCommas;
                pendingCommas = 0;
                inInt = false;
                l.exponent = true;
                l.expLetter = c;
                l.expPlus = s[i + 1] == u'+';
                size_t j = from;
                while (j < s.size() && s[j] == u'0')
                    ++j;
                l.expDigits = int(j - from);
                // Leaves i on the last zero of the exponent, so that the loop's own step moves
                // past it.
                i = j - 1;
            }
        }
    }
    if (inInt)
        l.scale += pendingCommas;
    return l;
}

// One section over the value's magnitude; `shown` gets what was rounded.
std::u16string Section(std::u16string_view s, Dec v, Dec& shown) {
    const Layout l = Read(s);
    // Scaling only moves the point. 0.125 with "0.0%" goes from point 0 to 2 and shows 12.5%;
    // 1234567 with "0," goes from 7 to 4 and shows 1235.
    v.point += 2 * l.percent + 3 * l.permille - 3 * l.scale;
    int exp = 0;
    if (l.exponent && !v.Zero()) {
        // The value is shifted until its integer part fills the integer placeholders: 1234 with
        // "0.00E+00" has point 4 and one placeholder, so the exponent is 3 and the text 1.23E+03.
        exp = v.point - l.nInt;
        v.point = l.nInt;
    }
    RoundFrac(v, l.nFrac);
    // 9.996 with "0.00E+0" rounds to 10, with point 2 for one placeholder; moving it back gives
    // 1.00E+1.
    if (l.exponent && !v.Zero() && l.nInt > 0 && v.point > l.nInt) {
        ++exp;  // rounding carried into a new digit
        --v.point;
    }
    shown = v;
    std::string ints = IntDigits(v);
    // Each placeholder from the first 0 onwards forces a digit, even a # after it, so 5 with "00#"
    // becomes 005.
    const int minInt = l.firstZeroInt < 0 ? 0 : l.nInt - l.firstZeroInt;
    if (int(ints.size()) < minInt)
        ints.insert(0, size_t(minInt) - ints.size(), '0');
    std::string frac = FracDigits(v, l.nFrac);
    // Trailing zeros go until the last decimal 0 is reached: 1.5 with "0.0##" keeps only the 5.
    // When nothing is left, the point is not printed either.
    while (int(frac.size()) > l.lastZeroFrac + 1 && !frac.empty() && frac.back() == '0')
        frac.pop_back();

    std::u16string out;
    const int intLen = int(ints.size());
    int k = 0, j = 0;
    auto digit = [&](int at) {
        out += char16_t(ints[size_t(at)]);
        const int left = intLen - 1 - at;
        if (l.group && left > 0 && left % 3 == 0)
            out += u',';
    };
    auto leading = [&] {  // digits beyond the placeholders go at the first one
        for (int at = 0; at < intLen - l.nInt; ++at)
            digit(at);
    };
    bool inInt = true, expDone = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (c == u'"' || c == u'\'') {
            while (++i < s.size() && s[i] != c)
                out += s[i];
        } else if (c == u'\\') {
            if (i + 1 < s.size())
                out += s[++i];
        } else if (c == u'0' || c == u'#') {
            if (inInt) {
                if (k == 0)
                    leading();
                // Digits are aligned to the right of the placeholders. 42 in "####" leaves the
                // first two empty; 12345 in "##0" prints 12 at the first one, then 3, 4 and 5 in
                // turn.
                const int at = k - (l.nInt - intLen);
                if (at >= 0)
                    digit(at);
                ++k;
            } else if (j < int(frac.size())) {
                out += char16_t(frac[size_t(j++)]);
            }
        } else if (c == u',' && inInt) {
            continue;  // grouping and scaling marks print nothing
        } else if (c == u'.' && inInt) {
            inInt = false;
            if (l.nInt == 0 && l.nFrac > 0)
                leading();  // ".00" still shows the whole part
            if (!frac.empty())
                out += u'.';
        } else if (c == u'%') {
            out += u'%';
        } else if (c == u'\u2030') {
            out += u'\u2030';
        } else {
            size_t from;
            // Only the first exponent mark is replaced by the number, as Read measured just that
            // one.
            if (!expDone && l.exponent && ExponentAt(s, i, from)) {
                inInt = false;
                expDone = true;
                out += Exponent(exp, l.expLetter, l.expDigits, l.expPlus);
                while (from < s.size() && s[from] == u'0')
                    ++from;
                i = from - 1;
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::u16string Custom(std::u16string_view format, bool negative, const Dec& magnitude) {
    const std::vector<std::u16string> sec = Sections(format);
    Dec shown;
    // With fewer than three sections, zero uses the first.
    if (magnitude.Zero() && sec.size() == 3)
        return Section(sec[2], magnitude, shown);
    // The second section gets no automatic minus, as it brings its own marks: -5 with "0;(0)"
    // gives (5). If that section is empty, the first is used with a minus.
    if (negative && sec.size() >= 2 && !sec[1].empty()) {
        std::u16string out = Section(sec[1], magnitude, shown);
        // A value that rounds to zero is shown as zero: -0.2 with "0;(0);none" gives none.
        if (shown.Zero() && sec.size() == 3)
            return Section(sec[2], Dec(), shown);
        return out;
    }
    std::u16string out = Section(sec[0], magnitude, shown);
    if (shown.Zero() && !magnitude.Zero() && sec.size() == 3)
        return Section(sec[2], Dec(), shown);
    return negative && !shown.Zero() ? u"-" + out : out;
}

}  // namespace

String NumberFormat::Format(int64_t value, int bits, const String& format,
                            const core::Ref<CultureInfo>& provider) {
    const Culture culture = Of(provider);
    const bool negative = value < 0;
    // Negated as unsigned, because the magnitude of the lowest int64_t does not fit the signed
    // type.
    const uint64_t magnitude = negative ? 0 - uint64_t(value) : uint64_t(value);
    const Dec v = FromInt(magnitude);
    Standard f;
    if (format.size() == 0)
        f.letter = u'G';
    else if (!ParseStandard(format, f))
        return String(Custom(format.view(), negative, v));
    const int p = f.precision;
    Dec r = v;
    switch (f.letter) {
        case u'D':
        case u'd':
        case u'R':
        case u'r': {
            std::string d = IntDigits(v);
            if (d.empty())
                d = "0";
            // Precision is a minimum number of digits here, not counting the sign: -5 with D3
            // gives -005.
            if (int(d.size()) < p)
                d.insert(0, size_t(p) - d.size(), '0');
            return String(Signed(negative, v, Widen(d)));
        }
        case u'G':
        case u'g':
            if (p > 0) {
                RoundAt(r, p);
                return String(Signed(negative, r, General(r, p, f.letter == u'g' ? u'e' : u'E')));
            }
            // Without a precision, or with 0, an integer is written out in full, since no exponent
            // reaches this limit.
            return String(Signed(negative, v, General(v, INT32_MAX, u'E')));
        case u'X':
        case u'x': {
            // Cuts the sign extension down to the width of the caller's type, so -1 with 32 bits
            // gives FFFFFFFF. Shifting by 64 would be undefined, hence the separate case.
            const uint64_t mask = bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
            const uint64_t u = uint64_t(value) & mask;
            static const char upper[] = "0123456789ABCDEF", lower[] = "0123456789abcdef";
            const char* digits = f.letter == u'X' ? upper : lower;
            std::string s;
            // The test for an empty string lets zero produce one digit.
            for (uint64_t x = u; s.empty() || x != 0; x >>= 4)
                s.insert(s.begin(), digits[x & 15]);
            if (int(s.size()) < p)
                s.insert(0, size_t(p) - s.size(), '0');
            return String(Widen(s));
        }
        case u'F':
        case u'f':
        case u'N':
        case u'n': {
            const int frac = p < 0 ? 2 : p;
            const bool group = f.letter == u'N' || f.letter == u'n';
            return String(Signed(negative, v, Body(v, frac, group)));
        }
        case u'E':
        case u'e': {
            const int frac = p < 0 ? 6 : p;
            // One digit stands before the point, so frac + 1 are kept: 1234567 with E2 becomes
            // 1.23E+006.
            RoundAt(r, frac + 1);
            return String(Signed(negative, r, Scientific(r, frac, true, f.letter, 3)));
        }
        case u'P':
        case u'p': {
            r.point += 2;
            return String(Percent(negative, r, p < 0 ? 2 : p, culture));
        }
        case u'C':
        case u'c':
            return String(Currency(negative, v, p < 0 ? culture.currencyDigits : p, culture));
        default:
            Bad(u"unknown number format");
    }
}

String NumberFormat::Format(double value, bool single, const String& format,
                            const core::Ref<CultureInfo>& provider) {
    // Answered before the format is looked at, so even an invalid one raises nothing for these
    // values.
    if (std::isnan(value))
        return String(u"NaN");
    if (std::isinf(value))
        return value > 0 ? String(u"Infinity") : String(u"-Infinity");
    const Culture culture = Of(provider);
    // Negative zero counts as not negative.
    const bool negative = std::signbit(value) && value != 0;
    Standard f;
    if (format.size() == 0) {
        f.letter = u'G';
    } else if (!ParseStandard(format, f)) {
        // Limiting the digits hides binary noise: 0.1 + 0.2 in doubles is laid out from the single
        // digit 3. Section then rounds once more to its own decimals.
        return String(Custom(format.view(), negative, Significant(value, single ? 7 : 15)));
    }
    const int p = f.precision;
    switch (f.letter) {
        case u'G':
        case u'g':
        case u'R':
        case u'r': {
            const char16_t e = f.letter == u'g' ? u'e' : u'E';
            // R ignores a precision and takes the shortest digits that read back as the same
            // value.
            if (p > 0 && f.letter != u'R' && f.letter != u'r') {
                const Dec r = Significant(value, p);
                return String(Signed(negative, r, General(r, p, e)));
            }
            const Dec r = Shortest(value, single);
            // The limit decides only when an exponent appears and cuts no digits: a double of 1e14
            // is written out, 1e15 becomes 1E+15.
            return String(Signed(negative, r, General(r, single ? 7 : 15, e)));
        }
        case u'F':
        case u'f':
        case u'N':
        case u'n': {
            const int frac = p < 0 ? 2 : p;
            const Dec r = Fixed(value, frac);
            return String(Signed(negative, r, Body(r, frac, f.letter == u'N' || f.letter == u'n')));
        }
        case u'E':
        case u'e': {
            const int frac = p < 0 ? 6 : p;
            const Dec r = Significant(value, frac + 1);
            return String(Signed(negative, r, Scientific(r, frac, true, f.letter, 3)));
        }
        case u'P':
        case u'p': {
            const int frac = p < 0 ? 2 : p;
            // Two more decimals are kept than shown, because multiplying by a hundred moves two of
            // them before the point.
            Dec r = Fixed(value, frac + 2);
            r.point += 2;
            return String(Percent(negative, r, frac, culture));
        }
        case u'C':
        case u'c': {
            const int frac = p < 0 ? culture.currencyDigits : p;
            return String(Currency(negative, Fixed(value, frac), frac, culture));
        }
        case u'D':
        case u'd':
        case u'X':
        case u'x':
            Bad(u"D and X format integers only");
        default:
            Bad(u"unknown number format");
    }
}

}  // namespace tovel::vanta::util
