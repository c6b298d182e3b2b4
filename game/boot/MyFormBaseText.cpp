// The form base's number, money and placeholder texts.

#include "framework/core/StringUtil.h"
#include "framework/lang/Language.h"
#include "game/boot/MyFormBase.h"
#include "game/state/AppData.h"

namespace game::boot {

using core::String;

using tovel::vanta::util::Language;
using tovel::vanta::util::StringUtil;

namespace {

String Plain(int64_t v) {
    core::StringBuilder sb;
    sb.Append(v);
    return sb.ToString();
}

// YEN and UNI pass every amount through here, so the comma flag means the same in each layout.
// Unit makes the same choice for callers that need a bare number.
String N(int64_t v, bool comma) {
    return comma ? state::AppData::CommaSeparate(v) : Plain(v);
}

// With no AppData instance the answer is false, and YEN then falls through to the layouts chosen
// by language.
bool Dollars() {
    state::AppData* app = state::AppData::GetInstance();
    return app && app->DollarDisplay();
}

}  // namespace

String MyFormBase::Unit(int64_t value, bool cs) {
    return cs ? state::AppData::CommaSeparate(value) : Plain(value);
}

String MyFormBase::Format(const String& str, int32_t len, char16_t padding) const {
    return StringUtil::FormatString(str, len, padding);
}

String MyFormBase::Format(int64_t v, int32_t len, char16_t padding) const {
    return StringUtil::FormatString(v, len, padding);
}

String MyFormBase::Replace(const String& text, const String& arg) {
    return StringUtil::Replace(text, arg);
}

String MyFormBase::Replace(const String& text, const String& oldStr, const String& newStr) const {
    return StringUtil::Replace(text, oldStr, newStr);
}

String MyFormBase::YEN(const String& text, int64_t value, bool comma) {
    const bool tenThousands = text == String(u"万円") || text == String(u"万");
    const bool yen = text == String(u"円") || text == String(u"\\");
    if (Dollars()) {
        if (tenThousands) {
            // A negative amount carries one minus sign: "$-1.2k".
            const uint64_t m = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
            // The value counts units of 10,000 yen. At 100 yen to the dollar one unit is 0.1k, so
            // the last digit becomes the decimal: 123 gives 12 and 3, "$12.3k".
            return (value < 0 ? String(u"$-") : String(u"$")) + N(int64_t(m / 10), comma) + u"." +
                   Plain(int64_t(m % 10)) + u"k";
        }
        // The division drops the remainder toward zero, so 199 yen shows as "$1".
        if (yen)
            return String(u"$") + N(value / 100, comma);
        return N(value / 100, comma) + text;
    }
    if (Language::Japanese()) {
        if (text == String(u"\\"))
            return text + N(value, comma);
        return N(value, comma) + text;
    }
    // One unit is 10k, hence the factor of ten: 25 gives "¥250k". Multiplying as unsigned makes a
    // huge value wrap instead of overflowing a signed type.
    if (tenThousands)
        return String(u"¥") + N(int64_t(uint64_t(value) * 10u), comma) + u"k";
    if (yen)
        return String(u"¥") + N(value, comma);
    return N(value, comma) + text;
}

String MyFormBase::UNI(const String& text, int64_t value, bool comma) {
    if (Language::Japanese())
        return N(value, comma) + text;
    // A text that merely contains the character matches here, while YEN compares the whole text.
    // Outside Japanese any other unit is dropped and the bare number is returned.
    if (text.Contains(String(u"万")))
        return N(int64_t(uint64_t(value) * 10u), comma) + u"k";
    return N(value, comma);
}

}  // namespace game::boot
