#include "game/windows/manage/Awards.h"

#include "game/floor/Human.h"
#include "game/windows/manage/ClearPoints.h"
#include "game/windows/manage/Lottery.h"

namespace game::manage {

void InstallAwardWindowKinds() {
    RegisterAwardKinds();
    RegisterLotteryKinds();
    RegisterClearPointKinds();
    TranslateAwardNames();
    AwardLinks::Get().updatePerson = [](floor::Human& h) { h.Update(); };
}

}  // namespace game::manage
