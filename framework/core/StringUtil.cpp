/*
 * Fills placeholders, splits, joins and pads text, and turns stored bytes into text whose charset
 * has to be guessed. The three-argument Replace and the five-argument Split do the real work for
 * placeholder filling, integer lists and line loading. For bytes, the two GetString overloads hand
 * work to each other: the pointer one decodes well-formed UTF-8 and passes the rest to the array
 * one, which asks GetCode and falls back to UTF-8. GetCode returns at the first test that gives an
 * answer, so the order of its tests matters; it also reads Config::APPLI_TYPE to settle ties.
 */
#include "framework/core/StringUtil.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JNumber.h"
#include "framework/core/JString.h"
#include "framework/core/Utf8.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using core::StringBuilder;
using java::lang::JString;

namespace {

String TrimControl(const String& s) {
    int32_t a = 0, b = s.size();
    while (a < b && s[a] <= u' ')
        ++a;
    while (b > a && s[b - 1] <= u' ')
        --b;
    return s.Substring(a, b - a);
}

bool HasReplacementChar(const String& s) {
    for (char16_t c : s)
        if (c == 0xFFFD)
            return true;
    return false;
}

bool StartsWithBom(const uint8_t* p, int32_t n) {
    return n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF;
}

// Shift_JIS decodes cleanly: some text and no U+FFFD. Its decoder throws on a
// lead byte at the very end, which here means "not Shift_JIS".
bool SjisClean(const ByteArray& bytes) {
    try {
        String text = JString::New(bytes, String(u"Shift_JIS"));
        return text.size() > 0 && !HasReplacementChar(text);
    } catch (const std::exception&) {
        return false;
    }
}

bool InRange(uint8_t b, uint8_t lo, uint8_t hi) {
    return b >= lo && b <= hi;
}

// The separator depends on sb already holding text, not on the element's position. Text present
// before the call is therefore followed by one, and empty leading elements get none: null, "a"
// gives "a", while "a", null, "b" with "," gives "a,,b". An empty nested array adds nothing, not
// even a separator.
void JoinElement(StringBuilder& sb, const String& sep, const Ref<core::Object>& e) {
    if (auto nested = JArray<Ref<core::Object>>::FromObject(e); !nested.IsNull()) {
        for (const Ref<core::Object>& x : nested)
            JoinElement(sb, sep, x);
        return;
    }
    if (auto texts = JArray<String>::FromObject(e); !texts.IsNull()) {
        for (const String& t : texts) {
            if (sb.Length() > 0 && !sep.IsNull())
                sb.Append(sep);
            if (!t.IsNull())
                sb.Append(t);
        }
        return;
    }
    if (sb.Length() > 0 && !sep.IsNull())
        sb.Append(sep);
    if (e)
        sb.Append(e->ToString());
}

std::vector<uint8_t> ReadToEnd(java::io::InputStream& stream) {
    std::vector<uint8_t> data;
    size_t used = 0;
    for (;;) {
        // At least 1024 bytes stay free for each read. With 3100 of 4096 used only 996 are left,
        // so the buffer doubles to 8192.
        if (data.size() - used < 1024)
            data.resize(data.size() < 4096 ? 4096 : data.size() * 2);
        int32_t n = stream.ReadRaw(data.data() + used,
                                   int32_t(std::min<size_t>(data.size() - used, 1 << 20)));
        if (n < 0)
            break;
        used += size_t(n);
    }
    data.resize(used);
    return data;
}

}  // namespace

String StringUtil::Replace(const String& value, const String& args) {
    if (value.IsNull() || String::IsNullOrEmpty(args))
        return value;
    // One argument, as a count or a name mostly is: no list of pieces.
    if (args.IndexOf(u'\t') < 0)
        return Replace(value, String(u"<0>"), core::Hooks::TranslateText(args, false));
    // Empty pieces are kept because the index of a piece is its placeholder number: in "a", TAB,
    // TAB, "b" the b still belongs to <2>.
    JArray<String> pieces = Split(args, String(u"\t"), false, false, false);
    String text = value;
    for (int32_t i = 0; i < pieces.size(); ++i) {
        String key = StringBuilder().Append(u'<').Append(i).Append(u'>').ToString();
        // Each round searches the text filled so far, so a translation for <0> that contains <1>
        // is itself filled by the next round. A null translation leaves its placeholder in place.
        text = Replace(text, key, core::Hooks::TranslateText(pieces[i], false));
    }
    return text;
}

String StringUtil::Replace(const String& value, const String& oldStr, const String& newStr) {
    if (value.IsNull() || oldStr.IsNull() || newStr.IsNull() || oldStr.size() == 0)
        return value;
    std::u16string_view src = value.view(), pat = oldStr.view();
    size_t pos = src.find(pat);
    if (pos == std::u16string_view::npos)
        return value;
    // Counted first, so the text is made once at its length.
    size_t found = 0;
    // Matches do not overlap, as the search goes on behind each one: "aa" is found once in "aaa".
    // The fill below steps the same way and so writes exactly the counted length.
    for (size_t at = pos; at != std::u16string_view::npos; at = src.find(pat, at + pat.size()))
        ++found;
    const std::u16string_view with = newStr.view();
    const size_t length = src.size() - found * pat.size() + found * with.size();
    if (length > size_t(INT32_MAX))
        throw core::OutOfMemoryException();
    return String::Make(int32_t(length), [&](char16_t* out) {
        size_t last = 0;
        for (size_t at = pos; at != std::u16string_view::npos; at = src.find(pat, last)) {
            out = std::copy(src.begin() + ptrdiff_t(last), src.begin() + ptrdiff_t(at), out);
            out = std::copy(with.begin(), with.end(), out);
            last = at + pat.size();
        }
        std::copy(src.begin() + ptrdiff_t(last), src.end(), out);
    });
}

JArray<String> StringUtil::Split(const String& text, const String& sep, bool trim,
                                 bool excludeZeroLength, bool escape) {
    if (String::IsNullOrEmpty(text))
        return JArray<String>(0);
    std::vector<String> pieces;
    // The order matters: escapes are resolved before trimming, so a TAB written as an escape at
    // either end is trimmed too, and the empty test comes last, so a piece of blanks counts as
    // empty when trim is set.
    auto keep = [&](String piece) {
        if (escape)
            piece = Escape(piece);
        if (trim)
            piece = TrimControl(piece);
        if (!(excludeZeroLength && piece.size() == 0))
            pieces.push_back(std::move(piece));
    };
    if (String::IsNullOrEmpty(sep)) {
        keep(text);
    } else {
        std::u16string_view all = text.view(), s = sep.view();
        std::u16string pending;
        size_t start = 0;
        for (;;) {
            size_t e = all.find(s, start);
            if (e == std::u16string_view::npos) {
                keep(pending.empty() ? text.Substring(int32_t(start))
                                     : String(pending + std::u16string(all.substr(start))));
                break;
            }
            if (escape) {
                size_t slashes = 0;
                while (e - slashes > start && all[e - slashes - 1] == u'\\')
                    ++slashes;
                if (slashes % 2 == 1) {
                    pending.append(all.substr(start, e - 1 - start));
                    pending.append(s);
                    start = e + s.size();
                    continue;
                }
            }
            keep(pending.empty() ? text.Substring(int32_t(start), int32_t(e - start))
                                 : String(pending + std::u16string(all.substr(start, e - start))));
            pending.clear();
            start = e + s.size();
        }
    }
    JArray<String> result(int32_t(pieces.size()));
    for (size_t i = 0; i < pieces.size(); ++i)
        result.data()[i] = std::move(pieces[i]);
    return result;
}

String StringUtil::Escape(const String& text) {
    if (text.IsNull() || text.view().find(u'\\') == std::u16string_view::npos)
        return text;
    std::u16string out;
    out.reserve(size_t(text.size()));
    for (int32_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c != u'\\') {
            out.push_back(c);
            continue;
        }
        // Steps to the escaped character, so backslashes are used up in pairs: two backslashes and
        // an n give one backslash and an n, not a line feed.
        if (++i >= text.size())
            break;
        switch (text[i]) {
            case u't':
                out.push_back(u'\t');
                break;
            case u'n':
                out.push_back(u'\n');
                break;
            case u'\\':
                out.push_back(u'\\');
                break;
            default:
                break;
        }
    }
    return String(std::u16string_view(out));
}

JArray<int32_t> StringUtil::SplitIntegers(const String& src, const String& sep) {
    JArray<String> pieces = Split(src, sep, true, true, false);
    JArray<int32_t> values(pieces.size());
    for (int32_t i = 0; i < pieces.size(); ++i)
        values[i] = java::lang::JInteger::ParseInt(pieces[i]);
    return values;
}

void StringUtil::Join(StringBuilder& sb, const String& sep, const JArray<Ref<core::Object>>& args) {
    for (const Ref<core::Object>& e : args)
        JoinElement(sb, sep, e);
}

String StringUtil::Join(const String& sep, const JArray<Ref<core::Object>>& args) {
    StringBuilder sb;
    Join(sb, sep, args);
    return sb.ToString();
}

String StringUtil::FormatString(const String& value, int32_t len, char16_t padding, bool left) {
    int64_t w = core::Utf8::EncodedLength(value.data(), value.Length());
    int64_t p = padding < 0x80 ? 1 : padding < 0x800 ? 2 : 3;
    // Rounded up to whole padding characters, so the result may pass len. A 4-byte value, len 9
    // and U+3000 (3 bytes) give (9 - 4 + 3 - 1) / 3 = 2 characters and 10 bytes in all.
    int64_t count = len > w ? (len - w + p - 1) / p : 0;
    if (count == 0)
        return value;
    String pad(int32_t(count), padding);
    return left ? value + pad : pad + value;
}

String StringUtil::FormatString(int64_t value, int32_t len, char16_t padding, bool left) {
    return FormatString(StringBuilder().Append(value).ToString(), len, padding, left);
}

String StringUtil::ToWideString(const String& text) {
    if (text.IsNull())
        return text;
    char16_t* out;
    String wide = String::Allocate(text.size(), out);
    // The offset carries 'A' (0x41) to U+FF21. Space lies outside the range and stays U+0020,
    // since its full-width form U+3000 does not follow the offset.
    for (char16_t c : text)
        *out++ = c >= 0x21 && c <= 0x7E ? char16_t(c + 0xFEE0) : c;
    return wide;
}

JArray<String> StringUtil::LoadStringArray(java::io::InputStream& stream, bool zeroSkip) {
    std::vector<uint8_t> data = ReadToEnd(stream);
    const uint8_t* p = data.data();
    auto n = int32_t(data.size());
    if (StartsWithBom(p, n))
        p += 3, n -= 3;
    String text = String::FromUtf8(std::string_view(reinterpret_cast<const char*>(p), size_t(n)));
    // Lines ending in CR LF keep their CR, and such a line is not empty even with zeroSkip. A
    // final LF adds an empty last line unless zeroSkip is set.
    return Split(text, String(u"\n"), false, zeroSkip, false);
}

JArray<String> StringUtil::LoadStringArray(const Ref<core::Object>& jar, const String& fileName,
                                           bool zeroSkip) {
    Ref<java::io::InputStream> stream = core::Hooks::Get().jarGetInputStream(jar, fileName);
    if (!stream)
        return JArray<String>();
    JArray<String> lines;
    try {
        lines = LoadStringArray(*stream, zeroSkip);
    } catch (...) {
        stream->Close();
        throw;
    }
    stream->Close();
    return lines;
}

String StringUtil::GetString(const uint8_t* bytes, int32_t n) {
    if (n == 0)
        return String::Empty();
    if (n <= 512) {
        // The record readers' short texts.
        const int32_t skip = StartsWithBom(bytes, n) ? 3 : 0;
        if (n == skip)
            return String::Empty();
        // Checked and decoded in one pass on the stack (a text never has
        // more units than bytes), then held.
        char16_t units[512];
        const int32_t count = core::Utf8::DecodeChecked(bytes + skip, n - skip, units);
        if (count >= 0)
            return String(std::u16string_view(units, size_t(count)));
        // A negative count means malformed UTF-8. The copy keeps the bytes from the start, any
        // mark included, so that GetCode sees all of them.
        return GetString(ByteArray::CopyOf(bytes, n));
    }
    if (core::Utf8::IsWellFormed(bytes, n)) {
        if (StartsWithBom(bytes, n))
            return core::Utf8::DecodeWellFormed(bytes + 3, n - 3);
        return core::Utf8::DecodeWellFormed(bytes, n);
    }
    return GetString(ByteArray::CopyOf(bytes, n));
}

String StringUtil::GetString(const ByteArray& bytes) {
    const int32_t n = bytes.Length();
    const uint8_t* p = bytes.data();
    // Records are nearly always UTF-8: answer those without a detour.
    if (n == 0)
        return String::Empty();
    // The two overloads cannot call each other endlessly: the pointer one comes back here only for
    // malformed bytes, and those fail this test.
    if (core::Utf8::IsWellFormed(p, n))
        return GetString(p, n);
    String code = GetCode(bytes);
    if (!code.IsNull()) {
        try {
            String text = JString::New(bytes, code);
            return text.IsNull() ? String::Empty() : text;
        } catch (const std::exception&) {
            // Unknown or failing charset: UTF-8 below.
        }
    }
    String text = JString::New(bytes);
    return text.IsNull() ? String::Empty() : text;
}

String StringUtil::GetCode(const ByteArray& bytes) {
    const int32_t n = bytes.Length();
    const uint8_t* b = bytes.data();
    if (n == 0)
        return String(u"UTF-8");

    // First try. Well-formed UTF-8 is UTF-8 even when it holds U+FFFD itself
    // or only a byte-order mark: judging by the decoded text sent such stored
    // texts to the Shift_JIS decoder and back as garbage.
    if (core::Utf8::IsWellFormed(b, n))
        return String(u"UTF-8");
    if (SjisClean(bytes))
        return String(u"Shift_JIS");

    // Binary test.
    bool binary = false;
    for (int32_t i = 0; i < n; ++i) {
        uint8_t c = b[i];
        // A zero before a byte up to 7F returns UTF-16 at once, whatever control bytes came
        // earlier. A zero at the end or before a higher byte only marks the data as binary, and
        // binary data gets a null name after the loop.
        if (c == 0x00) {
            if (i < n - 1 && b[i + 1] <= 0x7F)
                return String(u"UTF-16");
            binary = true;
        } else if (c <= 0x06 || c == 0x7F || c == 0xFF) {
            binary = true;
        }
    }
    if (binary)
        return String();

    bool esc = false, high = false;
    for (int32_t i = 0; i < n; ++i) {
        if (b[i] == 0x1B)
            esc = true;
        if (b[i] >= 0x80)
            high = true;
    }
    if (!esc && !high)
        return String(u"ASCII");

    // Looks for the escape sequences that switch character sets in ISO-2022-JP and its relatives.
    // The loop bound keeps b[i + 2] in range; the longer sequences test the remaining length
    // before reading further.
    for (int32_t i = 0; i < n - 2; ++i) {
        if (b[i] != 0x1B)
            continue;
        uint8_t b1 = b[i + 1], b2 = b[i + 2];
        if (b1 == '$' && (b2 == '@' || b2 == 'B'))
            return String(u"JIS");
        if (b1 == '(' && (b2 == 'B' || b2 == 'I' || b2 == 'J'))
            return String(u"JIS");
        if (i < n - 3 && b1 == '$' && b2 == '(' && b[i + 3] == 'D')
            return String(u"JIS");
        if (i < n - 5 && b1 == '&' && b2 == '@' && b[i + 3] == 0x1B && b[i + 4] == '$' &&
            b[i + 5] == 'B')
            return String(u"JIS");
    }

    // Each score counts the bytes that fit the charset's multi-byte patterns. Taken alone, E3 81
    // 82 adds 2 to s (E3 81 as a pair) but 3 to u. The extra step of i keeps a matched trail byte
    // from being read as a lead byte.
    int64_t s = 0, u = 0;
    for (int32_t i = 0; i < n - 1; ++i) {
        if ((InRange(b[i], 0x81, 0x9F) || InRange(b[i], 0xE0, 0xFC)) &&
            (InRange(b[i + 1], 0x40, 0x7E) || InRange(b[i + 1], 0x80, 0xFC))) {
            s += 2;
            ++i;
        }
    }
    for (int32_t i = 0; i < n - 1; ++i) {
        if (InRange(b[i], 0xC0, 0xDF) && InRange(b[i + 1], 0x80, 0xBF)) {
            u += 2;
            ++i;
        } else if (i < n - 2 && InRange(b[i], 0xE0, 0xEF) && InRange(b[i + 1], 0x80, 0xBF) &&
                   InRange(b[i + 2], 0x80, 0xBF)) {
            u += 3;
            i += 2;
        }
    }
    int32_t type = tovel::common::cfg::Config::APPLI_TYPE;
    bool phone = type == 2 || type == 3;
    // A matched byte weighs 10 and the application type only 1, so the type decides just when the
    // scores are equal: with u = s = 4 and type 2, 41 beats 40 and UTF-8 is tried first.
    int64_t weightU = 10 * u + (phone ? 1 : 0);
    int64_t weightS = 10 * s + (phone ? 0 : 1);

    auto utf8Clean = [&] { return !HasReplacementChar(JString::New(bytes, String(u"UTF-8"))); };
    auto sjisClean = [&] {
        try {
            return !HasReplacementChar(JString::New(bytes, String(u"Shift_JIS")));
        } catch (const std::exception&) {
            return false;
        }
    };
    // The weights only choose the order. The first charset that decodes without U+FFFD wins, and
    // if neither does, the null name sends GetString to its UTF-8 fallback.
    if (weightU > weightS) {
        if (utf8Clean())
            return String(u"UTF-8");
        if (sjisClean())
            return String(u"Shift_JIS");
    } else {
        if (sjisClean())
            return String(u"Shift_JIS");
        if (utf8Clean())
            return String(u"UTF-8");
    }
    return String();
}

}  // namespace tovel::vanta::util
