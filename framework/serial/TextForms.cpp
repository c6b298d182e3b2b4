#include "framework/serial/TextForms.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <vector>

#include "framework/core/Exception.h"
#include "framework/serial/CultureText.h"

namespace tovel::vanta::util {

namespace {

using core::Ref;
using core::String;
using Chars = core::JArray<char16_t>;
using Strings = core::JArray<String>;

void NeedValue(const String& value) {
    if (value.IsNull())
        throw core::ArgumentNullException(u"value");
}
[[noreturn]] void OutOfRange(const char16_t* name) {
    throw core::ArgumentOutOfRangeException(String(std::u16string_view(name)));
}

bool IgnoresCase(StringComparison kind) {
    return kind == StringComparison::CurrentCultureIgnoreCase ||
           kind == StringComparison::InvariantCultureIgnoreCase ||
           kind == StringComparison::OrdinalIgnoreCase;
}
bool IsOrdinal(StringComparison kind) {
    return kind == StringComparison::Ordinal || kind == StringComparison::OrdinalIgnoreCase;
}
void CheckKind(StringComparison kind) {
    if (int(kind) < 0 || int(kind) > 5)
        throw core::ArgumentException(
            u"The string comparison type passed in is currently not supported.");
}

char16_t Upper(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF ? c : char16_t(u_toupper(c));
}

// Whether value stands at text[at] under the comparison (the same length).
bool MatchesAt(std::u16string_view text, size_t at, std::u16string_view value,
               StringComparison kind) {
    const std::u16string_view part = text.substr(at, value.size());
    if (part.size() != value.size())
        return false;
    if (kind == StringComparison::Ordinal)
        return part == value;
    if (kind == StringComparison::OrdinalIgnoreCase) {
        for (size_t i = 0; i < part.size(); ++i)
            if (Upper(part[i]) != Upper(value[i]))
                return false;
        return true;
    }
    return culture::RegionEquals(part, value, IgnoresCase(kind));
}

bool IsSpace(char16_t c) {
    return u_isUWhiteSpace(c);
}

bool InSet(char16_t c, const Chars& set) {
    if (set.IsNull() || set.size() == 0)
        return IsSpace(c);
    for (char16_t s : set)
        if (s == c)
            return true;
    return false;
}

String Piece(const String& text, int32_t start, int32_t length) {
    return text.Substring(start, length);
}

const icu::Normalizer2& NormalizerOf(NormalizationForm form) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* n = nullptr;
    switch (form) {
        case NormalizationForm::FormC:
            n = icu::Normalizer2::getNFCInstance(status);
            break;
        case NormalizationForm::FormD:
            n = icu::Normalizer2::getNFDInstance(status);
            break;
        case NormalizationForm::FormKC:
            n = icu::Normalizer2::getNFKCInstance(status);
            break;
        case NormalizationForm::FormKD:
            n = icu::Normalizer2::getNFKDInstance(status);
            break;
    }
    if (!n || U_FAILURE(status))
        throw core::ArgumentException(u"Invalid or unsupported normalization form.");
    return *n;
}

icu::UnicodeString Icu(const String& text) {
    return icu::UnicodeString(
        false, reinterpret_cast<const UChar*>(text.data() ? text.data() : u""), text.size());
}

// Splits at separators found left to right; each entry is (position, length).
Strings SplitAt(const String& text, const std::vector<std::pair<int32_t, int32_t>>& seps,
                int32_t count, StringSplitOptions options) {
    if (count < 0)
        OutOfRange(u"count");
    if (options != StringSplitOptions::None && options != StringSplitOptions::RemoveEmptyEntries)
        throw core::ArgumentException(u"Illegal enum value.");
    const bool omit = options == StringSplitOptions::RemoveEmptyEntries;
    const int32_t n = text.Length();
    if (count == 0 || (omit && n == 0))
        return Strings(0);
    if (count == 1 || seps.empty())
        return Strings{text};
    std::vector<String> out;
    int32_t at = 0;
    if (!omit) {
        const size_t splits = std::min(seps.size(), size_t(count - 1));
        for (size_t i = 0; i < splits; ++i) {
            out.push_back(Piece(text, at, seps[i].first - at));
            at = seps[i].first + seps[i].second;
        }
        out.push_back(text.Substring(at));
    } else {
        for (size_t i = 0; i < seps.size() && at < n; ++i) {
            if (seps[i].first - at > 0)
                out.push_back(Piece(text, at, seps[i].first - at));
            at = seps[i].first + seps[i].second;
            if (int32_t(out.size()) == count - 1) {
                // The separators right after the last piece are not part of the rest.
                while (i + 1 < seps.size() && at == seps[i + 1].first)
                    at += seps[++i].second;
                break;
            }
        }
        if (at < n)
            out.push_back(text.Substring(at));
    }
    Strings result(int32_t(out.size()));
    for (size_t i = 0; i < out.size(); ++i)
        result[int32_t(i)] = out[i];
    return result;
}

}  // namespace

int32_t TextForms::IndexOf(const String& text, char16_t value, int32_t start, int32_t count) {
    const int32_t n = text.Length();
    if (start < 0 || start > n)
        OutOfRange(u"startIndex");
    if (count < 0 || count > n - start)
        OutOfRange(u"count");
    for (int32_t i = start; i < start + count; ++i)
        if (text[i] == value)
            return i;
    return -1;
}

int32_t TextForms::IndexOf(const String& text, char16_t value, int32_t start) {
    return IndexOf(text, value, start, text.Length() - start);
}

int32_t TextForms::IndexOf(const String& text, const String& value, int32_t start, int32_t count,
                           StringComparison kind) {
    NeedValue(value);
    CheckKind(kind);
    const int32_t n = text.Length();
    if (start < 0 || start > n)
        OutOfRange(u"startIndex");
    if (count < 0 || start > n - count)
        OutOfRange(u"count");
    if (value.size() == 0)
        return start;
    if (kind == StringComparison::CurrentCulture || kind == StringComparison::InvariantCulture) {
        const int32_t at = culture::IndexOf(text.Substring(start, count), value, 0);
        return at < 0 ? -1 : start + at;
    }
    const std::u16string_view range = text.view().substr(size_t(start), size_t(count));
    for (size_t i = 0; i + value.size() <= range.size(); ++i)
        if (MatchesAt(range, i, value.view(), kind))
            return start + int32_t(i);
    return -1;
}

int32_t TextForms::IndexOf(const String& text, const String& value, int32_t start,
                           StringComparison kind) {
    if (start < 0 || start > text.Length())
        OutOfRange(u"startIndex");
    return IndexOf(text, value, start, text.Length() - start, kind);
}

int32_t TextForms::IndexOf(const String& text, const String& value, StringComparison kind) {
    return IndexOf(text, value, 0, text.Length(), kind);
}

int32_t TextForms::LastIndexOf(const String& text, char16_t value, int32_t start, int32_t count) {
    const int32_t n = text.Length();
    if (n == 0)
        return -1;
    if (start < 0 || start >= n)
        OutOfRange(u"startIndex");
    if (count < 0 || count - 1 > start)
        OutOfRange(u"count");
    for (int32_t i = start; i > start - count; --i)
        if (text[i] == value)
            return i;
    return -1;
}

int32_t TextForms::LastIndexOf(const String& text, char16_t value) {
    return LastIndexOf(text, value, text.Length() - 1, text.Length());
}

int32_t TextForms::LastIndexOf(const String& text, char16_t value, int32_t start) {
    return LastIndexOf(text, value, start, start + 1);
}

int32_t TextForms::LastIndexOf(const String& text, const String& value, int32_t start,
                               int32_t count, StringComparison kind) {
    NeedValue(value);
    CheckKind(kind);
    const int32_t n = text.Length();
    if (n == 0 && (start == -1 || start == 0))
        return value.size() == 0 ? 0 : -1;
    if (start < 0 || start > n)
        OutOfRange(u"startIndex");
    if (start == n) {
        --start;
        if (count > 0)
            --count;
    }
    if (value.size() == 0)
        return start;
    if (count < 0 || start - count + 1 < 0)
        OutOfRange(u"count");
    // The match lies wholly inside [start - count + 1, start].
    const int32_t low = start - count + 1;
    for (int32_t i = start - value.size() + 1; i >= low; --i)
        if (MatchesAt(text.view(), size_t(i), value.view(), kind))
            return i;
    return -1;
}

int32_t TextForms::LastIndexOf(const String& text, const String& value, StringComparison kind) {
    return LastIndexOf(text, value, text.Length() - 1, text.Length(), kind);
}

int32_t TextForms::LastIndexOf(const String& text, const String& value, int32_t start,
                               StringComparison kind) {
    return LastIndexOf(text, value, start, start + 1, kind);
}

int32_t TextForms::IndexOfAny(const String& text, const Chars& anyOf, int32_t start,
                              int32_t count) {
    if (anyOf.IsNull())
        throw core::ArgumentNullException(u"anyOf");
    const int32_t n = text.Length();
    if (start < 0 || start > n)
        OutOfRange(u"startIndex");
    if (count < 0 || count > n - start)
        OutOfRange(u"count");
    for (int32_t i = start; i < start + count; ++i)
        for (char16_t c : anyOf)
            if (text[i] == c)
                return i;
    return -1;
}

int32_t TextForms::IndexOfAny(const String& text, const Chars& anyOf, int32_t start) {
    return IndexOfAny(text, anyOf, start, text.Length() - start);
}

int32_t TextForms::LastIndexOfAny(const String& text, const Chars& anyOf, int32_t start,
                                  int32_t count) {
    if (anyOf.IsNull())
        throw core::ArgumentNullException(u"anyOf");
    const int32_t n = text.Length();
    if (n == 0)
        return -1;
    if (start < 0 || start >= n)
        OutOfRange(u"startIndex");
    if (count < 0 || count - 1 > start)
        OutOfRange(u"count");
    for (int32_t i = start; i > start - count; --i)
        for (char16_t c : anyOf)
            if (text[i] == c)
                return i;
    return -1;
}

int32_t TextForms::LastIndexOfAny(const String& text, const Chars& anyOf) {
    return LastIndexOfAny(text, anyOf, text.Length() - 1, text.Length());
}

int32_t TextForms::LastIndexOfAny(const String& text, const Chars& anyOf, int32_t start) {
    return LastIndexOfAny(text, anyOf, start, start + 1);
}

bool TextForms::StartsWith(const String& text, const String& value, StringComparison kind) {
    NeedValue(value);
    CheckKind(kind);
    text.Length();
    if (value.size() == 0)
        return true;
    if (kind == StringComparison::CurrentCulture || kind == StringComparison::InvariantCulture)
        return culture::StartsWith(text, value);
    return MatchesAt(text.view(), 0, value.view(), kind);
}

bool TextForms::EndsWith(const String& text, const String& value, StringComparison kind) {
    NeedValue(value);
    CheckKind(kind);
    const int32_t n = text.Length();
    if (value.size() == 0)
        return true;
    if (kind == StringComparison::CurrentCulture || kind == StringComparison::InvariantCulture)
        return culture::EndsWith(text, value);
    return value.size() <= n &&
           MatchesAt(text.view(), size_t(n - value.size()), value.view(), kind);
}

Ref<CultureInfo> CultureInfo::GetCultureInfo(const String& name) {
    if (name.IsNull())
        throw core::ArgumentNullException(u"name");
    if (name.size() == 0)
        return InvariantCulture();
    if (name == u"ja-JP" || name == u"ja")
        return CurrentCulture();
    throw core::ArgumentException(
        String::Concat({u"no data for the culture ", name.view(), u"; only ja-JP and invariant"}));
}

const Ref<CultureInfo>& CultureInfo::CurrentCulture() {
    static const Ref<CultureInfo> c = core::New<CultureInfo>(String(u"ja-JP"));
    return c;
}

const Ref<CultureInfo>& CultureInfo::InvariantCulture() {
    static const Ref<CultureInfo> c = core::New<CultureInfo>(String(u""));
    return c;
}

namespace {
StringComparison CultureKind(bool ignoreCase, const Ref<CultureInfo>& culture) {
    const bool invariant = culture && culture->IsInvariant();
    if (invariant)
        return ignoreCase ? StringComparison::InvariantCultureIgnoreCase
                          : StringComparison::InvariantCulture;
    return ignoreCase ? StringComparison::CurrentCultureIgnoreCase
                      : StringComparison::CurrentCulture;
}
void NeedCulture(const Ref<CultureInfo>& culture) {
    if (!culture)
        throw core::ArgumentNullException(u"culture");
}
}  // namespace

bool TextForms::StartsWith(const String& text, const String& value, bool ignoreCase,
                           const Ref<CultureInfo>& culture) {
    return StartsWith(text, value, CultureKind(ignoreCase, culture));
}

bool TextForms::EndsWith(const String& text, const String& value, bool ignoreCase,
                         const Ref<CultureInfo>& culture) {
    return EndsWith(text, value, CultureKind(ignoreCase, culture));
}

String TextForms::ToLower(const String& text, const Ref<CultureInfo>& culture) {
    NeedCulture(culture);
    return ToLowerInvariant(text);
}

String TextForms::ToUpper(const String& text, const Ref<CultureInfo>& culture) {
    NeedCulture(culture);
    return ToUpperInvariant(text);
}

bool TextForms::Equals(const String& text, const String& value, StringComparison kind) {
    CheckKind(kind);
    text.Length();
    if (value.IsNull())
        return false;
    if (IsOrdinal(kind))
        return text.size() == value.size() && MatchesAt(text.view(), 0, value.view(), kind);
    if (IgnoresCase(kind))
        return culture::RegionEquals(text.view(), value.view(), true);
    return culture::Compare(text, value) == 0;
}

String TextForms::Normalize(const String& text, NormalizationForm form) {
    text.Length();
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString out = NormalizerOf(form).normalize(Icu(text), status);
    if (U_FAILURE(status))
        throw core::ArgumentException(u"Invalid Unicode code point found.");
    return String(std::u16string_view(reinterpret_cast<const char16_t*>(out.getBuffer()),
                                      size_t(out.length())));
}

bool TextForms::IsNormalized(const String& text, NormalizationForm form) {
    text.Length();
    UErrorCode status = U_ZERO_ERROR;
    const bool normal = NormalizerOf(form).isNormalized(Icu(text), status);
    if (U_FAILURE(status))
        throw core::ArgumentException(u"Invalid Unicode code point found.");
    return normal;
}

void TextForms::CopyTo(const String& text, int32_t sourceIndex, const Chars& destination,
                       int32_t destinationIndex, int32_t count) {
    if (destination.IsNull())
        throw core::ArgumentNullException(u"destination");
    if (count < 0)
        OutOfRange(u"count");
    if (sourceIndex < 0)
        OutOfRange(u"sourceIndex");
    if (count > text.Length() - sourceIndex)
        OutOfRange(u"sourceIndex");
    if (destinationIndex > destination.size() - count || destinationIndex < 0)
        OutOfRange(u"destinationIndex");
    for (int32_t i = 0; i < count; ++i)
        destination[destinationIndex + i] = text[sourceIndex + i];
}

Chars TextForms::ToCharArray(const String& text, int32_t start, int32_t length) {
    const int32_t n = text.Length();
    if (start < 0 || start > n || start > n - length)
        OutOfRange(u"startIndex");
    if (length < 0)
        OutOfRange(u"length");
    return Chars::CopyOf(text.data() + start, length);
}

String TextForms::Insert(const String& text, int32_t start, const String& value) {
    NeedValue(value);
    if (start < 0 || start > text.Length())
        OutOfRange(u"startIndex");
    return String::Concat(
        {text.view().substr(0, size_t(start)), value.view(), text.view().substr(size_t(start))});
}

String TextForms::PadLeft(const String& text, int32_t totalWidth, char16_t padding) {
    if (totalWidth < 0)
        OutOfRange(u"totalWidth");
    const int32_t n = text.Length();
    if (totalWidth <= n)
        return text;
    const std::u16string pad(size_t(totalWidth - n), padding);
    return String::Concat({pad, text.view()});
}

String TextForms::PadRight(const String& text, int32_t totalWidth, char16_t padding) {
    if (totalWidth < 0)
        OutOfRange(u"totalWidth");
    const int32_t n = text.Length();
    if (totalWidth <= n)
        return text;
    const std::u16string pad(size_t(totalWidth - n), padding);
    return String::Concat({text.view(), pad});
}

String TextForms::Remove(const String& text, int32_t start) {
    if (start < 0 || start >= text.Length())
        OutOfRange(u"startIndex");
    return text.Substring(0, start);
}

String TextForms::Remove(const String& text, int32_t start, int32_t count) {
    if (start < 0)
        OutOfRange(u"startIndex");
    if (count < 0)
        OutOfRange(u"count");
    if (count > text.Length() - start)
        OutOfRange(u"count");
    return String::Concat(
        {text.view().substr(0, size_t(start)), text.view().substr(size_t(start + count))});
}

String TextForms::Trim(const String& text, const Chars& trimChars) {
    return TrimEnd(TrimStart(text, trimChars), trimChars);
}

String TextForms::TrimStart(const String& text, const Chars& trimChars) {
    int32_t i = 0;
    const int32_t n = text.Length();
    while (i < n && InSet(text[i], trimChars))
        ++i;
    return i == 0 ? text : text.Substring(i);
}

String TextForms::TrimEnd(const String& text, const Chars& trimChars) {
    int32_t n = text.Length();
    const int32_t whole = n;
    while (n > 0 && InSet(text[n - 1], trimChars))
        --n;
    return n == whole ? text : text.Substring(0, n);
}

String TextForms::ToLowerInvariant(const String& text) {
    std::u16string out(text.Length() ? text.view() : std::u16string_view());
    for (char16_t& c : out)
        if (c < 0xD800 || c > 0xDFFF)
            c = char16_t(u_tolower(c));
    return String(out);
}

String TextForms::ToUpperInvariant(const String& text) {
    std::u16string out(text.Length() ? text.view() : std::u16string_view());
    for (char16_t& c : out)
        c = Upper(c);
    return String(out);
}

Strings TextForms::Split(const String& text, const Chars& separator, int32_t count,
                         StringSplitOptions options) {
    std::vector<std::pair<int32_t, int32_t>> seps;
    for (int32_t i = 0, n = text.Length(); i < n; ++i)
        if (InSet(text[i], separator))
            seps.emplace_back(i, 1);
    return SplitAt(text, seps, count, options);
}

Strings TextForms::Split(const String& text, const Chars& separator, StringSplitOptions options) {
    return Split(text, separator, INT32_MAX, options);
}

Strings TextForms::Split(const String& text, const Strings& separator, int32_t count,
                         StringSplitOptions options) {
    bool any = false;
    if (!separator.IsNull())
        for (const String& s : separator)
            any = any || s.size() > 0;
    if (!any)
        return Split(text, Chars(), count, options);
    std::vector<std::pair<int32_t, int32_t>> seps;
    const std::u16string_view view = text.view();
    for (int32_t i = 0, n = text.Length(); i < n; ++i) {
        for (const String& s : separator) {
            if (s.size() > 0 && view.substr(size_t(i), size_t(s.size())) == s.view()) {
                seps.emplace_back(i, s.size());
                i += s.size() - 1;
                break;
            }
        }
    }
    return SplitAt(text, seps, count, options);
}

Strings TextForms::Split(const String& text, const Strings& separator, StringSplitOptions options) {
    return Split(text, separator, INT32_MAX, options);
}

}  // namespace tovel::vanta::util
