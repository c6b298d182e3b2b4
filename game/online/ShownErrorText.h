#pragma once
// A failed request's text as a window shows it.

#include <cstdint>

#include "framework/core/String.h"

namespace game::online {

// A server's own words (the reply carried a code) are drawn literally, so no
// mark-up of theirs forms; this client's hint (code -98, or no code) keeps its
// own line breaks. A text the client cleaned of '<' is the same either way.
core::String ShownErrorText(int32_t code, const core::String& text);

}  // namespace game::online
