#pragma once
// The contest windows: the list (kind 13), the sweet choice (33), the
// battle (44) and the item-set prize window (97), with the rules their
// drawings and updates share.

#include <array>
#include <cstdint>

#include "framework/core/String.h"

namespace game::state {
class Paint;
}  // namespace game::state

namespace game::windows {
class SubForm;
}  // namespace game::windows

namespace game::contest {

// The offered contests in ascending id order (ids whose progress is 1..4);
// the count.
int32_t OfferedContests(std::array<int32_t, 24>& ids);
// The fee of (id, lv), halved on a Tuesday.
int32_t EntryFee(int32_t id, int32_t lv, bool tuesday);
// The appearance, taste and flavour marks of the list's page.
std::array<int32_t, 3> DifficultyMarks(int32_t id, int32_t lv);
// The trophy frames drawn for a level, left to right; -1 after them.
std::array<int32_t, 3> TrophyFrames(int32_t lv);

// The battle's clock and schedule (ContestBattle.cpp).
inline constexpr int32_t kResultFrame = 1150;
// The battle's update step, run once per form update.
bool UpdateBattle(windows::SubForm& w);
// The stage's texts made from the names and totals, once a battle.
void PrepareStage();
// The stage and its texts (ContestStage.cpp), then the touch area.
void DrawBattle(windows::SubForm& w, const state::Paint& g);

void RegisterListKinds();
void RegisterBattleKinds();
void RegisterPrizeKinds();
// Puts the contest kinds' set-up, update and drawing into the window class.
void InstallContestWindowKinds();

}  // namespace game::contest
