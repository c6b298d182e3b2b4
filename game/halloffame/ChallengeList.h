#pragma once
// The hall-of-fame challenges the shop offers (data::DendouOffers): the
// shop screen refills the list one challenge a frame up to a size set by the
// creation-point maximum, adds the weekly special on Sundays and
// Wednesdays, drops what has run out, reports a challenge cut off by the
// end of the game and pays the challenges' medals out one a frame. Nothing
// here changes the list while no server time is known: the frame update
// calls the refill and the expiry only with one.

#include <cstdint>

namespace game::screen {
class GameForm;
}

namespace game::halloffame {

// The list's size for a creation-point maximum.
int32_t TargetSize(int32_t makePointLimit);

// One refill step: at most one ordinary challenge, then the weekly special
// when the day brings it and it is missing.
void CheckAndAddNewDendou();
// One random challenge, appended unless the drop rule refuses it.
void AddNewDendou();
void AddNewDendouSpecialNothing();
// Removes, from the last index down, every challenge that has run out.
void CheckAllDendouTerm();
// Nothing calls it: the shop's update runs the refill and the term check itself.
void UpdateDendouAll(int32_t frame);

bool CheckDendouWeeklyExist();
// Challenges costing more than the creation-point maximum.
int32_t CountCantSelectDendou();
int32_t GetNowAvailDendouAmount();

// The challenge-in-progress flag, saved with the story flags.
void SetDendouSuspend(bool set);
// A flag left set by a game that ended mid-challenge: cleared, saved and
// told once on the shop screen. A failed save is told too.
void CheckDendouSuspend(screen::GameForm& shop);
// One pending medal paid, with its flying medal.
void DoDendouMedal();

}  // namespace game::halloffame
