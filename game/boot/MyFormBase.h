#pragma once
// The base of every screen and window of the game. So far its text
// operations: numbers with thousands commas, fixed-width and placeholder
// texts, and amounts in real-world money (YEN) or other units (UNI), which
// follow the player's money display and the language.

#include <cstdint>

#include "framework/app/FormBase.h"
#include "framework/core/String.h"

namespace game::main {

class MyFormBase : public tovel::vanta::form::FormBase {
  public:
    using String = core::String;

    explicit MyFormBase(int32_t id) : FormBase(id) {}

    // The digits of |value|, with cs a "," before each group of three from
    // the right, "-" in front when negative.
    static String Unit(int64_t value, bool cs);
    static String Comma(int64_t value) { return Unit(value, true); }

    // Right-aligned to len bytes of UTF-8 (a Japanese character counts three).
    String Format(const String& str, int32_t len) const { return Format(str, len, u' '); }
    String Format(const String& str, int32_t len, char16_t padding) const;
    String Format(int64_t v, int32_t len) const { return Format(v, len, u' '); }
    String Format(int64_t v, int32_t len, char16_t padding) const;
    // "<0>", "<1>" ... filled from the TAB-separated pieces of arg.
    static String Replace(const String& text, const String& arg);
    String Replace(const String& text, const String& oldStr, const String& newStr) const;

    // Real-world money: text "万円"/"万" (units of ten thousand yen), "円", or
    // the backslash yen sign; any other text is a unit after the amount.
    static String YEN(const String& text, int64_t value, bool comma);
    static String YEN(const String& text, int64_t value) { return YEN(text, value, true); }
    static String YEN(int64_t value, const String& text) { return YEN(text, value, true); }
    static String YEN(int64_t value) { return YEN(String(u"円"), value, true); }
    static String YEN(int64_t value, bool comma) { return YEN(String(u"円"), value, comma); }
    static String YEN(int64_t value, const String& text, bool comma) {
        return YEN(text, value, comma);
    }
    // An amount with a unit: "万" units become "k" in other languages, other
    // units are dropped there.
    static String UNI(const String& text, int64_t value, bool comma);
    static String UNI(const String& text, int64_t value) { return UNI(text, value, true); }
};

}  // namespace game::main
