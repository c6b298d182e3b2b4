// The sweets and recipe windows' ownership, shared resets and closing
// steps, the information windows', the lists' and the plate window's own
// steps. Kind 38 is opened by nothing.

#include "game/windows/KindRegistry.h"
#include "game/windows/KindSteps.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/recipe/Lab.h"
#include "game/windows/recipe/RecipeLists.h"
#include "game/windows/recipe/SweetsInfo.h"

namespace game::windows {

void RegisterRecipeKinds(KindRegistry& r) {
    constexpr int8_t owner = WindowKinds::OWNER_RECIPE;
    r.Own(owner, {17, 22, 23, 36, 37, 38, 42, 98, 99, 100, 101, 102, 103, 104, 109, 110, 111, 117});
    r.SortSetup({23, 36, 100, 111});
    r.Finish(owner, steps::FinishRecipeShift, {23, 36, 38, 42, 100, 111});
    recipe::RegisterSweetsInfoKinds(r);
    recipe::RegisterRecipeListKinds(r);
    recipe::RegisterDishKind(r);
    recipe::RegisterLabKinds(r);
}

core::Ref<SubForm> owned::MakeRecipeWindow(int32_t type) {
    // Opened by kind alone: the factory with what the game holds for it.
    if (recipe::IsInfoKind(type))
        return recipe::MakeByKind(type);
    if (recipe::IsListKind(type))
        return recipe::MakeListByKind(type);
    if (recipe::IsLabKind(type))
        return recipe::MakeLabByKind(type);
    auto w = core::New<SubForm>(type);
    w->Recipe();
    return w;
}

}  // namespace game::windows
