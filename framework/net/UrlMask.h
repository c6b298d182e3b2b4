#pragma once
// Addresses as they may be logged: the path and every parameter name, with
// the values that identify a player or carry a key replaced by a mark.

#include "framework/core/String.h"

namespace tovel::vanta::net {

// The mark that stands for a hidden value.
inline constexpr char16_t kHiddenValue[] = u"***";

// True for the parameters whose values never reach a log.
bool IsSecretParameter(const core::String& name);
// The address with the secret values (of the query and of "&"-joined
// parameters before it) replaced by kHiddenValue.
core::String MaskUrl(const core::String& url);

}  // namespace tovel::vanta::net
