#pragma once
// The system's number format strings under a culture, for the ToString forms
// of the scrambled number holders.
//
// Standard formats: a letter (C, D, E, F, G, N, P, R, X, either case) and an
// optional precision of up to 9 digits. Anything else is a custom format:
// 0 and # placeholders, '.', ',' (grouping between placeholders, scaling by
// 1000 right of them), % and ‰, E+0 / E-0 / e0 exponents, up to three
// ';' sections (positive, negative, zero), '\' escapes and quoted literals.
// A null or empty format is "G". D and X on a floating-point value, or a
// malformed standard format, are a FormatException.
//
// Cultures (TextForms.h): both write '.', ',' and '-'; the device's culture
// (ja-JP) writes currency as "¥1,235" and "-¥1,235" with no decimals and
// percent as "12.50%"; the invariant one "¤1,234.50", "(¤1,234.50)" and
// "12.50 %". Infinities are "Infinity" and "-Infinity", NaN is "NaN".
// Floating-point digits are exact and correctly rounded for the F, N, P, C, E
// and G formats; custom formats round the value to 15 significant digits (7
// for single precision) first, as the system does.

#include <cstdint>

#include "framework/core/String.h"
#include "framework/serial/TextForms.h"

namespace tovel::vanta::util {

class NumberFormat {
  public:
    NumberFormat() = delete;

    // An integer of `bits` width (8, 16, 32, 64): X writes a negative one in
    // two's complement at that width. A null provider is the current culture.
    static core::String Format(int64_t value, int bits, const core::String& format,
                               const core::Ref<CultureInfo>& provider);
    // A floating-point value; single selects float's default precision.
    static core::String Format(double value, bool single, const core::String& format,
                               const core::Ref<CultureInfo>& provider);
};

}  // namespace tovel::vanta::util
