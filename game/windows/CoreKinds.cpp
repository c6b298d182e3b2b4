// The window class's own kinds in the registry: talks, dialogs, menus,
// settings, manual, save, wait, news, event, the notice and server windows.

#include "game/windows/KindRegistry.h"
#include "game/windows/KindSteps.h"
#include "game/windows/SubFormUpdate.h"

namespace game::windows {

namespace {

// The wait window counts value1_ down and closes once it was 1 or less.
// Nothing calls it: no window of the game makes a wait window.
bool UpdateWait(SubForm& w) {
    const int32_t before = w.value1_;
    w.value1_ = before - 1;
    if (before <= 1)
        w.Pop();
    return true;
}

}  // namespace

void RegisterCoreKinds(KindRegistry& r) {
    using W = WindowKinds;
    constexpr int8_t owner = W::OWNER_CORE;
    r.Own(owner, {0,  1,  3,  4,  5,  6,  7,  8,  9,  10,  11,  12,  24,  25,  30,  45, 48,
                  51, 54, 59, 60, 88, 89, 90, 92, 96, 107, 116, 118, 119, 120, 121, 122});

    r.Setup(owner, steps::SetupMainMenu, {W::TYPE_MAIN_MENU});
    r.Setup(owner, steps::SetupSystemMenu, {W::TYPE_SYSTEM_MENU});
    r.Setup(owner, steps::SetupManual, {W::TYPE_MANUAL});
    r.Setup(owner, steps::SetupSave, {W::TYPE_SAVE});
    r.Setup(owner, steps::SetupNews, {W::TYPE_NEWS});
    r.Setup(owner, steps::SetupMakingMenu, {W::TYPE_MAKING_MENU});
    r.Setup(owner, steps::SetupSort, {W::TYPE_SORT});
    r.Setup(owner, steps::SetupSucretMenu, {W::TYPE_SUCRET_MENU});
    r.Setup(owner, steps::SetupActMenu, {W::TYPE_ACT_MENU});
    r.Setup(owner, steps::SetupEquipMenu, {W::TYPE_EQUIP_MENU});
    r.Setup(owner, steps::SetupInfo, {W::TYPE_INFO});
    r.Setup(owner, steps::SetupClerkMenu, {W::TYPE_CLERK_MENU});
    r.Setup(owner, steps::SetupCommandMenu, {W::TYPE_COMMAND_MENU});
    r.Setup(owner, steps::SetupHomeMenu, {W::TYPE_HOME_MENU});
    r.Setup(owner, steps::SetupHomeMakeMenu, {W::TYPE_HOMEMAKE_MENU});
    r.Setup(owner, steps::SetupSystemMenuWindow, {W::TYPE_SYSTEM_MENU_WINDOW});
    r.Setup(owner, steps::SetupGetServerTime, {W::TYPE_GET_SERVER_TIME});

    r.Update(1, UpdateWait, {W::TYPE_WAIT});
    RegisterCoreUpdates(r);

    r.Finish(owner, steps::FinishTalk, {W::TYPE_TALK});
    r.Finish(owner, steps::FinishDialog, {W::TYPE_DIALOG});
    r.Finish(owner, steps::FinishGetTicket, {W::TYPE_SPECIAL_MINI_WINDOW_GET_TICKET});
}

}  // namespace game::windows
