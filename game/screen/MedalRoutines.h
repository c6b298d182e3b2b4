#pragma once
// The shop screen's medal routines: the warning before the lottery and the
// hall-of-fame challenge, the burst particles' steps, and the sudden event
// that nothing calls.

#include <cstdint>

namespace game::screen {

// A talk when the shop holds 800 medals or more.
void WarnNearLimitMedal();
// One step of every burst particle (the shop's rule, the result window's
// rule); a particle past its drawn life leaves the list.
void UpdateBurstMedal();
void UpdateBurstMedalSubform();
// Nothing calls it.
bool ActSuddenEvent(int32_t id);
// Business plans: one is being carried out.
bool CheckInvestDoing();

}  // namespace game::screen
