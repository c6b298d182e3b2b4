/*
 * Runs the three kind registrations in turn, then fills the award names in the game's language
 * before any window draws.
 */
#include "game/windows/manage/Awards.h"

#include "game/persons/Human.h"
#include "game/state/Painter.h"
#include "game/windows/manage/ClearPoints.h"
#include "game/windows/manage/Lottery.h"

namespace game::windows::manage {

void InstallAwardWindowKinds() {
    RegisterAwardKinds();
    RegisterLotteryKinds();
    RegisterClearPointKinds();
    TranslateAwardNames();
}

}  // namespace game::windows::manage
