// What the script and the update call in other parts of the floor that have
// not landed: the judge's like frames, scoring and hall-of-fame steps
// (tasting). Their owners replace these bodies.

#include "game/floor/Human.h"

namespace game::floor {

// The update's hall-of-fame steps and the script's like frames and scoring.
void Human::ActEffectDendou() {}
void Human::ActEffectDendou2() {}
void Human::UpdateDendouFukidashi(bool) {}
void Human::UpdateMoveLikeFrame() {}
void Human::AddNewLikeFrame(int32_t, int32_t) {}
void Human::DendouSaiten(int32_t) {}

}  // namespace game::floor
