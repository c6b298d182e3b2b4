#include "game/windows/manage/Awards.h"

#include "game/floor/Human.h"
#include "game/state/Painter.h"
#include "game/windows/manage/ClearPoints.h"
#include "game/windows/manage/Lottery.h"

namespace game::manage {

void InstallAwardWindowKinds() {
    RegisterAwardKinds();
    RegisterLotteryKinds();
    RegisterClearPointKinds();
    TranslateAwardNames();
    AwardLinks::Get().updatePerson = [](floor::Human& h) { h.Update(); };
    AwardLinks::Get().drawPerson = [](Graphics* g, floor::Human& h) {
        h.Draw(g, h.GetDrawX(), h.GetDrawY(), h.frame_);
    };
}

}  // namespace game::manage
