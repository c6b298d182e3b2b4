#pragma once
// The boxed UTF-16 code unit with the Unicode character tests.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace java::lang {

class JCharacter final : public core::Object {
  public:
    static constexpr char16_t MIN_VALUE = u'\u0000';
    static constexpr char16_t MAX_VALUE = u'\uFFFF';

    JCharacter(char16_t value) noexcept : value_(value) {}
    char16_t CharValue() const noexcept { return value_; }
    operator char16_t() const noexcept { return value_; }

    bool Equals(const core::Object* obj) const override;
    int32_t GetHashCode() const override { return value_; }
    // A one-character string.
    core::String ToString() const override;

    // Unicode decimal digits (Nd): full-width digits count.
    static bool IsDigit(char16_t ch);
    // Lowercase (Ll) and uppercase (Lu) letters.
    static bool IsLowerCase(char16_t ch);
    static bool IsUpperCase(char16_t ch);
    // Simple case mapping; characters without one are returned unchanged.
    static char16_t ToLowerCase(char16_t ch);
    static char16_t ToUpperCase(char16_t ch);

  private:
    char16_t value_;
};

}  // namespace java::lang
