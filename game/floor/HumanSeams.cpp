// What the script and the update call in other parts of the floor that have
// not landed: the visit's way out and eating (customer visit), the take-away
// note, the kneading's end (clerk work), the judge's like frames and scoring
// (tasting), and the shelf, register and clerk-work commands (customer visit,
// clerk work). Their owners replace these bodies; a command still open here
// holds, so its row waits at the head as an unfinished command would.

#include "game/floor/Human.h"

namespace game::floor {

void Human::GoHomeFromRegi() {}
bool Human::DoEatTillEnd() {
    return false;
}
void Human::GoHomeFromTable(int32_t) {}
void Human::UpdateTakeOutOnpu() {}
// The update's calls: the way home from a shelf and the goods turning into a
// box (customer visit); the end of kneading (clerk work); the hall-of-fame
// steps (tasting).
void Human::GoHomeFromShelf(int32_t) {}
void Human::UpdateChangeSucretToBox() {}
void Human::InitGoHome() {}
void Human::ActEffectDendou() {}
void Human::ActEffectDendou2() {}
void Human::UpdateDendouFukidashi(bool) {}
void Human::UpdateMoveLikeFrame() {}
void Human::AddNewLikeFrame(int32_t, int32_t) {}
void Human::DendouSaiten(int32_t) {}

ScriptStep Human::ScrPickSucret() {
    return ScriptStep::Hold;
}
ScriptStep Human::ScrBuy() {
    return ScriptStep::Hold;
}
ScriptStep Human::ScrMoveShelf(const ScriptRow&) {
    return ScriptStep::Hold;
}
ScriptStep Human::ScrMoveRegi(const ScriptRow&) {
    return ScriptStep::Hold;
}

}  // namespace game::floor
