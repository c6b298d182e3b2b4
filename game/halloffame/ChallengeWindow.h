#pragma once
// The hall-of-fame challenge list window (kind 74): the challenges one at a
// time, paged with left and right; the select key takes the shown one for
// its creation points, or asks to refill them with a premium ticket. Taking
// a challenge hands it to the making screen in its hall-of-fame mode.

#include <cstdint>

#include "framework/core/Object.h"

namespace tovel::vanta::ui {
class Graphics;
}
namespace game::data {
class Dendou;
}
namespace game::windows {
class SubForm;
}

namespace game::halloffame {

inline constexpr int32_t DIALOG_CONFIRM = 101;

core::Ref<windows::SubForm> MakeDendouForm();
// The weekly special first, the others in their order.
void MoveWeeklyFirst();

// The points of a full clear, by the judges and the difficulty played.
int32_t DendouClearPoint(int32_t judges, int32_t diff);
void ClearAndAddDendouPoint();

// Takes the challenge at the window's select_: the making screen becomes
// the current form, which finishes the window and the shop screen.
void StartChallenge(windows::SubForm& w);

// Kinds 74 and 105 in the window class's registry.
void RegisterChallengeKinds();

namespace kinds {
bool SetupDendou(windows::SubForm& w);
bool UpdateDendou(windows::SubForm& w);
void DrawDendouWindow(windows::SubForm& w, tovel::vanta::ui::Graphics* g);
}  // namespace kinds

}  // namespace game::halloffame
