// The hall-of-fame and contest windows' ownership, shared resets and
// closing steps. The hall-of-fame kinds (74, 105) get their steps from the
// hall-of-fame rules at start-up (game/halloffame/); the contests' own steps
// are not built yet, and the start-up puts them behind the waiting notice
// (game/main/Waiting.cpp). Kind 18 is declared and opened by nothing.

#include "game/windows/KindRegistry.h"
#include "game/windows/KindSteps.h"
#include "game/windows/OwnedWindows.h"

namespace game::main {

void RegisterContestKinds(KindRegistry& r) {
    constexpr int8_t owner = WindowKinds::OWNER_CONTEST;
    r.Own(owner, {13, 18, 33, 40, 41, 44, 47, 74, 97, 105});
    r.SortSetup({13, 18});

    r.Finish(owner, steps::FinishBadges, {WindowKinds::TYPE_CONCOURS});
    r.Finish(owner, steps::FinishConcourSampling, {WindowKinds::TYPE_CONCOUR_SAMPLING});
    r.Finish(owner, steps::FinishConcourInfo, {WindowKinds::TYPE_SUCRET_INFO_CONCOUR});
}

core::Ref<SubForm> owned::MakeContestWindow(int32_t type) {
    auto w = core::New<SubForm>(type);
    w->Contest();
    return w;
}

}  // namespace game::main
