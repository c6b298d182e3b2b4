/*
 * Escapes a text for use in a URL, one character at a time. Fixed answers the few characters that
 * have a text of their own; the rest pass through UrlCharset, and each byte that comes back is
 * written as a percent sign and two upper-case digits. In UTF-8, "A" gives %41 and U+3042 gives
 * %E3%81%82.
 */
#include "framework/core/URLEncoder.h"

#include <string>

#include "framework/core/UrlCharset.h"

namespace java::net {

using core::String;

namespace {

// The five characters written as fixed texts.
const char16_t* Fixed(char16_t c) {
    switch (c) {
        case u' ':
            return u"+";
        case u'*':
            return u"*";
        case u'-':
            return u"-";
        case u'.':
            return u".";
        case u'_':
            return u"_";
        default:
            return nullptr;
    }
}

bool IsHigh(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

String URLEncoder::Encode(const String& s) {
    return Encode(s, String(u"UTF-8"));
}

String URLEncoder::Encode(const String& s, const String& enc) {
    detail::UrlCharset charset(enc);
    const int32_t n = s.Length();
    std::u16string out;
    // Three units per input unit fit a text of one-byte characters; longer forms make the string
    // grow.
    out.reserve(size_t(n) * 3);
    std::string bytes;
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    for (int32_t i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (const char16_t* text = Fixed(c)) {
            out.push_back(*text);
            continue;
        }
        // A surrogate pair is one character: encoding its halves alone would
        // send two replacement characters instead of it.
        const bool pair = IsHigh(c) && i + 1 < n && IsLow(s[i + 1]);
        // Encode appends, so the previous character's bytes must go first.
        bytes.clear();
        charset.Encode(std::u16string_view(s.data() + i, pair ? 2 : 1), bytes);
        // Steps over the low half, which the loop's own ++i does not cover.
        if (pair)
            ++i;
        for (unsigned char b : bytes) {
            out.push_back(u'%');
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 15]);
        }
    }
    return String(std::u16string_view(out));
}

}  // namespace java::net
