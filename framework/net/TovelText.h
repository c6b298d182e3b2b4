#pragma once
// The online screens' text look-up: the translation first, then a small
// table of its own for texts the packs may not carry.

#include <cstdint>
#include <span>

#include "framework/core/String.h"

namespace tovel::vanta::net {

class TovelText {
  public:
    struct Row {
        core::String japanese;
        core::String english;
    };

    // The text for the current language.
    static core::String LT(const core::String& text);
    // LT (text), then <0>, <1>, ... filled from the TAB-separated arg.
    static core::String LT(const core::String& text, const core::String& arg);
    // LT (text), then "<0>" replaced by the decimal arg.
    static core::String LT(const core::String& text, int32_t arg);

    // The table, its line breaks written as "<br>" once any lookup has
    // reached it.
    static std::span<const Row> TRANSLATE_TABLE();
    static bool TableConverted();
};

}  // namespace tovel::vanta::net
