/*
 * Classifies and case-maps single UTF-16 units through ICU's character database, passing each case
 * mapping through OneUnit so that one unit always comes back.
 */
#include "framework/core/JCharacter.h"

#include <unicode/uchar.h>

namespace java::lang {

namespace {

// A mapping that would leave the BMP cannot be one unit; keep the character.
char16_t OneUnit(UChar32 mapped, char16_t ch) {
    return mapped <= 0xFFFF ? char16_t(mapped) : ch;
}

}  // namespace

bool JCharacter::Equals(const core::Object* obj) const {
    auto* o = dynamic_cast<const JCharacter*>(obj);
    return o && o->value_ == value_;
}

core::String JCharacter::ToString() const {
    return core::String(1, value_);
}

// Half of a surrogate pair has category Cs, so this and the two letter tests answer false for it.
bool JCharacter::IsDigit(char16_t ch) {
    return u_charType(ch) == U_DECIMAL_DIGIT_NUMBER;
}
bool JCharacter::IsLowerCase(char16_t ch) {
    return u_charType(ch) == U_LOWERCASE_LETTER;
}
bool JCharacter::IsUpperCase(char16_t ch) {
    return u_charType(ch) == U_UPPERCASE_LETTER;
}
char16_t JCharacter::ToLowerCase(char16_t ch) {
    return OneUnit(u_tolower(ch), ch);
}
char16_t JCharacter::ToUpperCase(char16_t ch) {
    return OneUnit(u_toupper(ch), ch);
}

}  // namespace java::lang
