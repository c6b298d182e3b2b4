#pragma once
// Windows of the other owners' kinds made from the number alone, as the
// menus and the shop screen open them: each kind's set-up step fills its
// window. Each owner's file makes the per-window parts its kinds use.

#include "game/windows/SubForm.h"

namespace game::windows::owned {

core::Ref<SubForm> MakeManageWindow(int32_t type);
core::Ref<SubForm> MakeRecipeWindow(int32_t type);
core::Ref<SubForm> MakeContestWindow(int32_t type);
core::Ref<SubForm> MakeTravelWindow(int32_t type);

}  // namespace game::windows::owned
