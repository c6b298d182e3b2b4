#pragma once
// The framework's text operations: placeholder filling from TAB-separated
// arguments, splitting with trimming and backslash escapes, joining, widths
// counted in UTF-8 bytes, full-width conversion, text files as lines, and
// bytes to text with charset detection (records written by old Shift_JIS
// builds and new UTF-8 builds read alike).

#include <cstdint>

#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

class StringUtil {
  public:
    StringUtil() = default;

    // Fills "<0>", "<1>", ... with the translations of the TAB-separated pieces
    // of args, in order; value unchanged when value or args is null or args is
    // empty. A placeholder without a piece stays.
    static core::String Replace(const core::String& value, const core::String& args);
    // Every occurrence of oldStr, left to right, continuing after the inserted
    // text; value unchanged when any argument is null or oldStr is empty.
    static core::String Replace(const core::String& value, const core::String& oldStr,
                                const core::String& newStr);

    // Cuts text at every sep. trim drops characters up to U+0020 at both ends
    // of each piece; excludeZeroLength drops empty pieces; escape lets a
    // backslash keep a separator and resolves escapes. Null or empty text
    // gives an empty array; an empty sep gives the whole text as one piece.
    static core::JArray<core::String> Split(const core::String& text, const core::String& sep,
                                            bool trim, bool excludeZeroLength, bool escape);
    static core::JArray<core::String> Split(const core::String& value, const core::String& sep) {
        return Split(value, sep, true, false, false);
    }
    static core::JArray<core::String> Split(const core::String& value, const core::String& sep,
                                            bool zeroSkip) {
        return Split(value, sep, true, zeroSkip, false);
    }
    // "\t" TAB, "\n" LF, "\\" backslash; any other escaped character and a
    // final backslash are dropped.
    static core::String Escape(const core::String& text);
    // Non-empty trimmed pieces as decimal integers (the parser's error otherwise).
    static core::JArray<int32_t> SplitIntegers(const core::String& src, const core::String& sep);

    // Appends the elements' texts, sep between them once sb holds text;
    // nested arrays are flattened, a null element adds only the separator.
    static void Join(core::StringBuilder& sb, const core::String& sep,
                     const core::JArray<core::Ref<core::Object>>& args);
    static core::String Join(const core::String& sep,
                             const core::JArray<core::Ref<core::Object>>& args);

    // Pads value to len UTF-8 bytes with the padding character, before it
    // (right alignment) or after it (left); never cuts.
    static core::String FormatString(const core::String& value, int32_t len,
                                     char16_t padding = u' ', bool left = false);
    // The decimal text of value, padded the same way.
    static core::String FormatString(int64_t value, int32_t len, char16_t padding = u' ',
                                     bool left = false);
    static core::String Format(int64_t value, int32_t len, char16_t padding = u' ',
                               bool left = false) {
        return FormatString(value, len, padding, left);
    }
    // U+0021-U+007E to their full-width forms; everything else kept.
    static core::String ToWideString(const core::String& text);

    // Everything left in the stream as UTF-8 (a leading mark skipped), cut at
    // LF with nothing trimmed; empty lines kept unless zeroSkip.
    static core::JArray<core::String> LoadStringArray(java::io::InputStream& stream,
                                                      bool zeroSkip = false);
    // The same for an archive entry; null when the entry does not exist. The
    // entry's stream is closed in every case.
    static core::JArray<core::String> LoadStringArray(const core::Ref<core::Object>& jar,
                                                      const core::String& fileName,
                                                      bool zeroSkip = false);

    // Text of stored bytes in the charset GetCode detects, UTF-8 otherwise.
    static core::String GetString(const core::ByteArray& bytes);
    static core::String GetString(const uint8_t* bytes, int32_t n);
    // "UTF-8", "Shift_JIS", "UTF-16" (little-endian), "ASCII", "JIS" or null.
    static core::String GetCode(const core::ByteArray& bytes);
};

}  // namespace tovel::vanta::util
