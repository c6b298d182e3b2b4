#pragma once
// Addresses reach the browser from message texts that a server may supply:
// only web and store addresses may be opened.

#include "framework/core/String.h"

namespace tovel::vanta::ui {

// True for http, https and market addresses (scheme case ignored); false for
// every other scheme, an empty text and null.
bool IsOpenableUrl(const core::String& url);

}  // namespace tovel::vanta::ui
