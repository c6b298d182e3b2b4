#pragma once
// Small scanners shared by the pack and template readers (localisation
// folder only).

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/core/Exception.h"
#include "framework/core/String.h"
#include "framework/lang/Language.h"
#include "framework/lang/LanguageState.h"

namespace tovel::vanta::util::lang {

inline std::u16string_view TrimView(std::u16string_view v) {
    while (!v.empty() && IsUnicodeSpace(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && IsUnicodeSpace(v.back()))
        v.remove_suffix(1);
    return v;
}

// A whole number as a pack writes it: white space around, an optional sign,
// decimal digits, within int32.
inline std::optional<int32_t> ParseWhole(std::u16string_view v) {
    v = TrimView(v);
    bool negative = false;
    if (!v.empty() && (v.front() == u'-' || v.front() == u'+')) {
        negative = v.front() == u'-';
        v.remove_prefix(1);
    }
    if (v.empty())
        return std::nullopt;
    int64_t n = 0;
    for (char16_t c : v) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c - u'0');
        if (n > int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    n = negative ? -n : n;
    if (n > INT32_MAX || n < INT32_MIN)
        return std::nullopt;
    return int32_t(n);
}

// A record number of a template: a whole number from 0 to the bound.
inline int32_t RecordNumber(std::u16string_view v, const char16_t* what) {
    std::optional<int32_t> n = ParseWhole(v);
    if (!n || *n < 0)
        throw core::FormatException(core::String(std::u16string_view(what)) +
                                    u": record number is not a number: " + core::String(v));
    if (*n > Language::MAX_RECORD_NUMBER)
        throw core::FormatException(core::String(std::u16string_view(what)) +
                                    u": record number too large: " + core::String(v));
    return *n;
}

// A key or value without its enclosing quotes; a lone quote is malformed.
inline core::String Unquote(const core::String& s) {
    const int32_t n = s.size();
    if (n == 0 || s[0] != u'"' || s[n - 1] != u'"')
        return s;
    if (n == 1)
        throw core::FormatException(core::String(u"language pack: a lone double quote"));
    return s.Substring(1, n - 2);
}

// Each line of a pack as key (before its first comma) and value (the rest),
// both unquoted. A line without a comma is skipped on its own. The light
// reader leaves a carriage return before the line feed out of the value.
template <class F>
void ForEachPackLine(const core::String& text, bool light, F&& f) {
    if (text.IsNull())
        return;
    const std::u16string_view v = text.view();
    size_t pos = 0;
    while (pos < v.size()) {
        // The comma is sought within the line, so text without commas
        // stays linear.
        size_t lf = v.find(u'\n', pos);
        size_t end = lf == v.npos ? v.size() : lf;
        size_t comma = v.substr(0, end).find(u',', pos);
        if (comma == v.npos) {
            pos = end + 1;
            continue;
        }
        if (light && lf != v.npos && end > comma + 1 && v[end - 1] == u'\r')
            --end;
        const core::String key = Unquote(text.Substring(int32_t(pos), int32_t(comma - pos)));
        const core::String value =
            Unquote(text.Substring(int32_t(comma + 1), int32_t(end - comma - 1)));
        f(key, value);
        pos = lf == v.npos ? v.size() : lf + 1;
    }
}

}  // namespace tovel::vanta::util::lang
