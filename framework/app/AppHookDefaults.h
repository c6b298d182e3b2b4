#pragma once
// The hooks AppHooks::Reset puts back, for the link list's check.

#include "framework/app/AppHooks.h"

namespace tovel::vanta::ui {

const AppHooks& DefaultAppHooks();

}  // namespace tovel::vanta::ui
