#pragma once
// Small helpers the text layout's files share.

#include "framework/core/String.h"

namespace tovel::vanta::ui::detail {

// The current language is Japanese (true while no language is installed).
bool Japanese();
// The translation of a text, TAB check on.
core::String Translate(const core::String& text);

}  // namespace tovel::vanta::ui::detail
