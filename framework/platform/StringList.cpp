/*
 * Turns string arrays into one escaped text and cuts such text up again, without any shared state.
 * Writing goes through Join, whose callback writes each element, and for nested lists that
 * callback is another Join. Reading goes through ReadEach, which cuts with Split and gives each
 * piece to the reader one level down, ending at Unescape. Escapes stay in the pieces until that
 * last step, so the cuts at each level still see them.
 */
#include "framework/platform/StringList.h"

#include <string_view>
#include <vector>

namespace tovel::vanta::native::util {

using core::JArray;
using core::String;
using core::StringBuilder;

namespace {

// The view ends at the array's terminating zero, so a zero character does not count as special.
bool IsSpecial(char16_t c) {
    return std::u16string_view(StringUtil::ESCAPES).find(c) != std::u16string_view::npos;
}

// Null stays null, while a list without elements joins to no characters, so callers can tell the
// two apart.
template <class T, class F>
String Join(const JArray<T>& list, char16_t separator, F&& write) {
    if (list.IsNull())
        return String();
    StringBuilder out;
    for (int32_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            out.Append(separator);
        out.Append(write(list[i]));
    }
    return out.ToString();
}

template <class T, class F>
JArray<T> ReadEach(const String& text, char16_t separator, F&& read) {
    const JArray<String> pieces = StringUtil::Split(text, separator);
    if (pieces.IsNull())
        return JArray<T>();
    JArray<T> out(pieces.size());
    for (int32_t i = 0; i < pieces.size(); ++i)
        out[i] = read(pieces[i]);
    return out;
}

}  // namespace

// The text a,b becomes "a\,b" with its quotes. An empty text becomes two quotes and null becomes
// nothing, which is how Unescape tells them apart. A quote inside is not escaped, because the
// reader goes by position and not by looking for the closing quote.
String StringUtil::Escape(const String& s) {
    if (s.IsNull())
        return String::Empty();
    StringBuilder out(s.size() + 2);
    out.Append(u'"');
    for (char16_t c : s.view()) {
        if (IsSpecial(c))
            out.Append(u'\\');
        out.Append(c);
    }
    out.Append(u'"');
    return out.ToString();
}

String StringUtil::GetString(const JArray<String>& list) {
    return Join(list, u',', [](const String& s) { return Escape(s); });
}

// {{a, b}, {c}} gives "a"&"b","c". A null row is written as empty text, so it keeps its place
// between the separators.
String StringUtil::GetString(const JArray<JArray<String>>& list) {
    return Join(list, u',', [](const JArray<String>& row) {
        String s = Join(row, u'&', [](const String& e) { return Escape(e); });
        return s.IsNull() ? String::Empty() : s;
    });
}

String StringUtil::GetString(const JArray<JArray<JArray<String>>>& list) {
    return Join(list, u',', [](const JArray<JArray<String>>& part) {
        String s = Join(part, u'&', [](const JArray<String>& row) {
            String r = Join(row, u'@', [](const String& e) { return Escape(e); });
            return r.IsNull() ? String::Empty() : r;
        });
        return s.IsNull() ? String::Empty() : s;
    });
}

// With a comma, the text a,b\,c, gives three pieces: a, then b\,c with its backslash, then an
// empty one.
JArray<String> StringUtil::Split(const String& src, char16_t separator) {
    if (src.IsNull())
        return JArray<String>();
    const std::u16string_view text = src.view();
    std::vector<String> pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;  // the next character belongs to the piece, whatever it is
            continue;
        }
        if (text[i] == separator) {
            pieces.push_back(src.Substring(int32_t(start), int32_t(i - start)));
            start = i + 1;
        }
    }
    pieces.push_back(src.Substring(int32_t(start)));
    JArray<String> out(int32_t(pieces.size()));
    for (size_t i = 0; i < pieces.size(); ++i)
        out[int32_t(i)] = pieces[i];
    return out;
}

String StringUtil::Unescape(const String& piece) {
    if (String::IsNullOrEmpty(piece))
        return String();
    if (piece.size() < 2)
        return String::Empty();
    // The outer two characters are dropped whatever they are; no check is made that they are
    // quotes.
    const std::u16string_view inner = piece.view().substr(1, piece.view().size() - 2);
    StringBuilder out(int32_t(inner.size()));
    for (size_t i = 0; i < inner.size(); ++i) {
        // In text written by Escape only a backslash gets here, as the other specials follow one
        // and are consumed with it. In other text a bare comma, & or @ acts like a backslash: x&y
        // gives xy. A special at the very end is dropped.
        if (IsSpecial(inner[i])) {
            if (++i < inner.size())
                out.Append(inner[i]);
            continue;
        }
        out.Append(inner[i]);
    }
    return out.ToString();
}

JArray<String> StringUtil::GetStrArray(const String& text) {
    return ReadEach<String>(text, u',', [](const String& p) { return Unescape(p); });
}

// "a","b"&"c" reads as {{a, b}, {c}}.
JArray<JArray<String>> StringUtil::GetStrArray2(const String& text) {
    return ReadEach<JArray<String>>(text, u'&', [](const String& p) { return GetStrArray(p); });
}

JArray<JArray<JArray<String>>> StringUtil::GetStrArray3(const String& text) {
    return ReadEach<JArray<JArray<String>>>(text, u'@',
                                            [](const String& p) { return GetStrArray2(p); });
}

}  // namespace tovel::vanta::native::util
