#pragma once
// The application object's view of the running form manager.

#include "framework/app/AppHooks.h"

namespace tovel::vanta::ui {

// The link to FormManagerBase::GetInstance (), or null while no manager exists.
FormManagerLink* RunningFormManagerLink();

}  // namespace tovel::vanta::ui
