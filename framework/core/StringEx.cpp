/*
 * Performs Java-style string operations on core::String values, with null and range checks made
 * before the string is used. The substring, prefix and byte conversions pass the string through
 * NonNull first, while Length, CharAt and the plain searches leave checking to the string's own
 * methods. Both case conversions share MapCase, which gives back its argument when nothing
 * changes. EqualsIgnoreCase does not use it and compares single units, so it builds no new
 * strings. No state is kept between calls.
 */
#include "framework/core/StringEx.h"

#include <unicode/uchar.h>

#include "framework/core/Exception.h"
#include "framework/core/TextCodec.h"

namespace java::lang {

using core::String;

namespace {

const String& NonNull(const String& s) {
    if (s.IsNull())
        core::ThrowNullReference();
    return s;
}

// Maps each code point (a surrogate pair as one) and keeps the original where
// the mapping would change the number of units. Returns str itself when no
// character changes, which is the usual case.
template <class Map>
String MapCase(const String& str, Map map) {
    NonNull(str);
    const char16_t* s = str.data();
    const int32_t n = str.size();
    auto next = [&](int32_t i, UChar32& cp) {
        cp = s[i];
        if (U16_IS_LEAD(s[i]) && i + 1 < n && U16_IS_TRAIL(s[i + 1])) {
            cp = U16_GET_SUPPLEMENTARY(s[i], s[i + 1]);
            return 2;
        }
        return 1;
    };
    auto mapped = [&](UChar32 cp, int width) {
        UChar32 m = map(cp);
        return U16_LENGTH(m) == width ? m : cp;
    };
    // The first pass only looks for a character that changes, so nothing is allocated before one
    // is found. For "abC" lowered, i stops at 2; the copy then takes "ab" as it is and the second
    // loop starts at C.
    int32_t i = 0;
    for (; i < n;) {
        UChar32 cp;
        int w = next(i, cp);
        if (mapped(cp, w) != cp)
            break;
        i += w;
    }
    if (i == n)
        return str;
    char16_t* out;
    String r = String::Allocate(n, out);
    std::copy(s, s + i, out);
    while (i < n) {
        UChar32 cp;
        int w = next(i, cp);
        // mapped keeps the width, so a pair is written over a pair and r, sized to n, is filled
        // exactly.
        UChar32 m = mapped(cp, w);
        if (w == 1) {
            out[i] = char16_t(m);
        } else {
            out[i] = U16_LEAD(m);
            out[i + 1] = U16_TRAIL(m);
        }
        i += w;
    }
    return r;
}

// Units are compared one at a time, so surrogate halves match only when identical. Lowering the
// uppercase forms catches pairs that uppercase alone keeps apart: U+0130 and 'i' uppercase to
// U+0130 and 'I', and both of these lower to 'i'.
bool EqualIgnoringCase(char16_t a, char16_t b) {
    if (a == b)
        return true;
    UChar32 ua = u_toupper(a), ub = u_toupper(b);
    return ua == ub || u_tolower(ua) == u_tolower(ub);
}

}  // namespace

int32_t StringEx::Length(const String& str) {
    return str.Length();
}

char16_t StringEx::CharAt(const String& str, int32_t index) {
    return str.CharAt(index);
}

String StringEx::SubstringJ(const String& str, int32_t beginIndex, int32_t endIndex) {
    int32_t n = NonNull(str).size();
    if (beginIndex < 0)
        throw core::ArgumentOutOfRangeException(u"beginIndex");
    if (endIndex > n || endIndex < beginIndex)
        throw core::ArgumentOutOfRangeException(u"endIndex");
    // The exclusive end index becomes a length: 2 and 5 ask for 3 units from index 2.
    return str.Substring(beginIndex, endIndex - beginIndex);
}

String StringEx::SubstringJ(const String& str, int32_t beginIndex) {
    int32_t n = NonNull(str).size();
    if (beginIndex < 0 || beginIndex > n)
        throw core::ArgumentOutOfRangeException(u"beginIndex");
    return str.Substring(beginIndex);
}

int32_t StringEx::IndexOf(const String& str, int32_t ch) {
    return str.IndexOf(char16_t(ch));
}

int32_t StringEx::IndexOf(const String& str, int32_t ch, int32_t fromIndex) {
    return str.IndexOf(char16_t(ch), fromIndex);
}

int32_t StringEx::LastIndexOf(const String& str, int32_t ch) {
    return str.LastIndexOf(char16_t(ch));
}

int32_t StringEx::LastIndexOf(const String& str, int32_t ch, int32_t fromIndex) {
    int32_t n = NonNull(str).size();
    if (n == 0)
        return -1;
    if (fromIndex < 0 || fromIndex >= n)
        throw core::ArgumentOutOfRangeException(u"fromIndex");
    for (int32_t i = fromIndex; i >= 0; --i)
        if (str[i] == char16_t(ch))
            return i;
    return -1;
}

bool StringEx::StartsWith(const String& str, const String& prefix, int32_t toffset) {
    int64_t n = NonNull(str).size();
    int32_t m = NonNull(prefix).size();
    for (int32_t i = 0; i < m; ++i) {
        // Added in 64 bits because a toffset near INT32_MAX would overflow; a position past the
        // end then just means no match.
        int64_t at = int64_t(toffset) + i;
        if (at >= n)
            return false;
        if (at < 0)
            throw core::IndexOutOfRangeException();
        if (str[int32_t(at)] != prefix[i])
            return false;
    }
    return true;
}

bool StringEx::EqualsIgnoreCase(const String& str, const String& anotherString) {
    if (str.IsNull() || anotherString.IsNull())
        return str.IsNull() && anotherString.IsNull();
    int32_t n = str.size();
    if (n != anotherString.size())
        return false;
    for (int32_t i = 0; i < n; ++i)
        if (!EqualIgnoringCase(str[i], anotherString[i]))
            return false;
    return true;
}

core::ByteArray StringEx::GetBytes(const String& str) {
    return TextCodec::EncodeUtf8(NonNull(str).view());
}

core::ByteArray StringEx::GetBytes(const String& str, const String& enc) {
    return TextCodec::Encode(enc, NonNull(str));
}

String StringEx::ToLowerCase(const String& str) {
    return MapCase(str, [](UChar32 c) { return u_tolower(c); });
}

String StringEx::ToUpperCase(const String& str) {
    return MapCase(str, [](UChar32 c) { return u_toupper(c); });
}

}  // namespace java::lang
