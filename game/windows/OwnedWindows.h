#pragma once
// Bare windows of the kinds whose owners have not built their factories:
// enough for the menus and the shop screen to open them. Each owner's file
// makes the per-window parts its kinds use.

#include "game/windows/SubForm.h"

namespace game::windows::owned {

core::Ref<SubForm> MakeManageWindow(int32_t type);
core::Ref<SubForm> MakeRecipeWindow(int32_t type);
core::Ref<SubForm> MakeContestWindow(int32_t type);
core::Ref<SubForm> MakeTravelWindow(int32_t type);

}  // namespace game::windows::owned
