/*
 * Turns one URL-encoded value back into text. Decode walks the input once and collects escapes and
 * literal characters alike as bytes of the named character set, converting them to text only at
 * the end. That is why one character may be spread over several escapes: in UTF-8, %E3%81%82
 * gathers three bytes that become the single U+3042.
 */
#include "framework/core/URLDecoder.h"

#include <string>

#include "framework/core/Exception.h"
#include "framework/core/UrlCharset.h"

namespace java::net {

using core::String;

namespace {

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool IsSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0;
}

// The two characters after a "%" as a hexadecimal number; white space around
// the digits is allowed, as the platform's number parser allows it.
uint8_t ParseEscape(char16_t a, char16_t b) {
    // One digit beside a space is enough, so "4 " gives 4, while "4g" stops at the g with i at 1
    // and throws.
    char16_t digits[2];
    int count = 0;
    const char16_t pair[2] = {a, b};
    int i = 0;
    while (i < 2 && IsSpace(pair[i]))
        ++i;
    while (i < 2 && HexDigit(pair[i]) >= 0)
        digits[count++] = pair[i++];
    while (i < 2 && IsSpace(pair[i]))
        ++i;
    if (count == 0 || i != 2) {
        throw core::FormatException(String::Concat({u"Could not find any recognizable digits in \"",
                                                    std::u16string_view(pair, 2), u"\"."}));
    }
    int v = 0;
    for (int k = 0; k < count; ++k)
        v = v * 16 + HexDigit(digits[k]);
    return uint8_t(v);
}

bool IsHigh(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

String URLDecoder::Decode(const String& s) {
    return Decode(s, String(u"UTF-8"));
}

String URLDecoder::Decode(const String& s, const String& enc) {
    detail::UrlCharset charset(enc);
    // "+" stands for a space, which is the escape of a space in `enc`.
    std::string space;
    charset.Encode(u" ", space);
    std::string bytes;
    const int32_t n = s.Length();
    bytes.reserve(size_t(n));
    for (int32_t i = 0; i < n;) {
        const char16_t c = s[i];
        if (c == u'+') {
            bytes += space;
            ++i;
        } else if (c == u'%') {
            // Both characters must lie inside the text: for "%4" n is 2 and i + 2 reaches it, so
            // this throws before s[i + 2] is read.
            if (i + 2 >= n) {
                throw core::ArgumentException(
                    String(u"A \"%\" escape needs two characters after it."));
            }
            bytes.push_back(char(ParseEscape(s[i + 1], s[i + 2])));
            i += 3;
        } else {
            // The halves of a surrogate pair go in together, since in UTF-8 a lone half would come
            // out as U+FFFD.
            const bool pair = IsHigh(c) && i + 1 < n && IsLow(s[i + 1]);
            charset.Encode(std::u16string_view(s.data() + i, pair ? 2 : 1), bytes);
            i += pair ? 2 : 1;
        }
    }
    return charset.Decode(bytes);
}

}  // namespace java::net
