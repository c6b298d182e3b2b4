#pragma once
// The escaped string list: the text in which string arrays cross the bridge.
//
// An element is written in double quotes with a backslash before each of
// , & @ and \; a null element is written as nothing, a null list as null.
// Nested lists put "," outermost on writing ("&", then "@" inside) while the
// readers split "&" (or "@") first, so a nested list does not read back as
// written; only one-level lists cross the bridge.
//
// The readers take any text: every input gives a defined result and none
// reads outside its text.

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::native::util {

class StringUtil {
  public:
    StringUtil() = delete;

    // The four characters an element escapes.
    static constexpr char16_t ESCAPES[] = u",&@\\";

    // One element: the empty text for null.
    static core::String Escape(const core::String& s);
    // Lists of one, two and three levels; null for a null list.
    static core::String GetString(const core::JArray<core::String>& list);
    static core::String GetString(const core::JArray<core::JArray<core::String>>& list);
    static core::String GetString(
        const core::JArray<core::JArray<core::JArray<core::String>>>& list);

    // Null for null; else the pieces between unescaped separators, the text
    // after the last one always a piece (so "" gives one empty piece). A
    // backslash keeps the next character in the piece; a trailing one stays.
    static core::JArray<core::String> Split(const core::String& src, char16_t separator);
    // Null for an empty piece; else the piece without its first and last
    // characters (a one-character piece gives the empty text), each special
    // character inside dropped and the one after it taken as it is.
    static core::String Unescape(const core::String& piece);

    static core::JArray<core::String> GetStrArray(const core::String& text);
    // Split at "&", each piece a one-level list; split at "@", each a two-level list.
    static core::JArray<core::JArray<core::String>> GetStrArray2(const core::String& text);
    static core::JArray<core::JArray<core::JArray<core::String>>> GetStrArray3(
        const core::String& text);
};

}  // namespace tovel::vanta::native::util
