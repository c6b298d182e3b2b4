#pragma once
// The bare windows of the other owners' kinds, with their owner's parts:
// a kind opened by number without a factory of its own, and what such a
// factory starts from. Each kind's set-up step fills its window. Each
// owner's file makes the per-window parts its kinds use.

#include "game/windows/SubForm.h"

namespace game::windows::owned {

core::Ref<SubForm> MakeManageWindow(int32_t type);
core::Ref<SubForm> MakeRecipeWindow(int32_t type);
core::Ref<SubForm> MakeContestWindow(int32_t type);
core::Ref<SubForm> MakeTravelWindow(int32_t type);

}  // namespace game::windows::owned
