// The hall-of-fame and contest windows in the registry, until their issue
// registers its own cases.

#include "game/windows/KindRegistry.h"
#include "game/windows/KindSteps.h"
#include "game/windows/OwnedWindows.h"

namespace game::main {

namespace {

// The contest battle draws wholly in this step; it has no case in the chain.
bool PendingBattlePreamble(SubForm& /*w*/, tovel::vanta::ui::Graphics* /*g*/) {
    return true;
}

}  // namespace

void RegisterContestKinds(KindRegistry& r) {
    constexpr int8_t owner = WindowKinds::OWNER_CONTEST;
    r.Own(owner, {13, 18, 33, 40, 41, 44, 47, 74, 97, 105});
    r.Setup(owner, pending::Setup, {13, 18, 74});
    r.SortSetup({13, 18});

    r.Update(1, pending::Update, {40, 41});
    r.Update(2, pending::Update, {13, 44});
    r.Update(3, pending::Update, {97, 105});
    r.Update(6, pending::Update, {18, 33});
    r.Update(7, pending::Update, {47, 74});

    r.Draw(2, pending::Draw, {33, 40, 41, 97, 105});
    r.Draw(4, pending::Draw, {13, 18});
    r.Draw(6, pending::Draw, {47, 74});
    r.PreDraw(PendingBattlePreamble, {WindowKinds::TYPE_CONCOUR_SAMPLING});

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
