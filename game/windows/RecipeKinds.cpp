// The sweets and recipe windows in the registry, until their issue
// registers its own cases.

#include "game/windows/KindRegistry.h"
#include "game/windows/KindSteps.h"
#include "game/windows/OwnedWindows.h"

namespace game::main {

void RegisterRecipeKinds(KindRegistry& r) {
    constexpr int8_t owner = WindowKinds::OWNER_RECIPE;
    r.Own(owner, {17, 22, 23, 36, 37, 38, 42, 98, 99, 100, 101, 102, 103, 104, 109, 110, 111, 117});
    r.Setup(owner, pending::Setup, {17, 22, 23, 36, 37, 99, 100, 102, 103, 110, 111});
    r.SortSetup({23, 36, 100, 111});

    r.Update(1, pending::Update, {102, 103, 104, 109});
    r.Update(5, pending::Update, {17, 37, 99, 110});
    r.Update(7, pending::Update, {22, 23, 36, 42, 98, 100, 101, 111, 117});

    r.Draw(3, pending::Draw, {102, 103, 104, 109});
    r.Draw(4, pending::Draw, {17, 37, 99, 110});
    r.Draw(5, pending::Draw, {98});
    r.Draw(6, pending::Draw, {22, 23, 36, 38, 42, 100, 101, 111, 117});

    r.Finish(owner, steps::FinishRecipeShift, {23, 36, 38, 42, 100, 111});
}

core::Ref<SubForm> owned::MakeRecipeWindow(int32_t type) {
    auto w = core::New<SubForm>(type);
    w->Recipe();
    return w;
}

}  // namespace game::main
