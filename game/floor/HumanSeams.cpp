// What the script calls in other parts of the floor that have not landed:
// the visit's way out and eating (customer visit), the take-away note (person
// update), effects (person update), the judge's like frames and scoring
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
void Human::SetEffect(int32_t, int32_t, int32_t) {}
// Clerk work: dropping what the clerk carries.
void Human::SetHaveNothing() {}
// Balloons and effects: the four slots emptied.
void Human::ClearEffect() {
    effect_.fill(kScriptEmpty);
    effectValue_.fill(0);
    effectFrame_.fill(-1);
    effectWait_.fill(kScriptEmpty);
    effectBurst_.clear();
}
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
ScriptStep Human::ScrClerkPatrol() {
    return ScriptStep::Hold;
}
ScriptStep Human::ScrMoveShelfCharge(const ScriptRow&) {
    return ScriptStep::Hold;
}
ScriptStep Human::ScrTakeStock() {
    return ScriptStep::Hold;
}
ScriptStep Human::ScrMoveRegiReception(const ScriptRow&) {
    return ScriptStep::Hold;
}
ScriptStep Human::ScrClerkCooking() {
    return ScriptStep::Hold;
}
ScriptStep Human::ScrMoveCarrySucret(const ScriptRow&) {
    return ScriptStep::Hold;
}
ScriptStep Human::ScrClerkOvenIn() {
    return ScriptStep::Hold;
}
ScriptStep Human::ScrTakeDough(const ScriptRow&) {
    return ScriptStep::Hold;
}
ScriptStep Human::ScrMoveStock(const ScriptRow&) {
    return ScriptStep::Hold;
}
ScriptStep Human::ScrGoAndTakeStock(const ScriptRow&) {
    return ScriptStep::Hold;
}

}  // namespace game::floor
