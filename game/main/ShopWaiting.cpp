/*
 * Fills the shared WaitingCalls table with callables that do nothing or give a neutral answer:
 * zero, false or an empty text. The banner height is the exception, being a real measure. Running
 * it again puts the same answers back over whatever these entries hold, so a part that installs
 * its own entry has to do so after this has run.
 */
#include "game/main/ShopWaiting.h"

#include "game/screen/WaitingCalls.h"

namespace game::main {

void InstallShopWaiting() {
    using Graphics = WaitingCalls::Graphics;
    // Taken by reference: the assignments must land in the shared table, not in a copy.
    WaitingCalls& w = WaitingCalls::Get();
    // hall-of-fame-list
    w.checkDendouSuspend = [] {};
    w.checkAndAddNewDendou = [] {};
    w.checkAllDendouTerm = [] {};
    w.doDendouMedal = [] {};
    w.nowAvailDendouAmount = [] { return int32_t(0); };
    // hall-of-fame-play
    w.drawChallenge = [](Graphics*, making::MakingForm&, int32_t) {};
    // recipe-lab
    w.sugorokuInit = [] {};
    w.updateSugoroku = [] {};
    w.checkSugorokuEnd = [] {};
    w.updateTrendPointEffect = [] {};
    w.updateJpEffect = [] {};
    w.initJpEffectAll = [] {};
    w.drawSugorokuMap = [](Graphics*) {};
    // recipe-box
    w.initKyoukaSweets = [] {};
    // trip-log-results
    w.checkMoveSalesTrable = [] {};
    w.checkMoveSaleEndAdvance = [] {};
    w.checkGyousyouGetEventFirst = [] {};
    w.updateEndMoveSales = [] {};
    w.checkMoveLvAndGetInterior = [] {};
    w.checkMoveSaleAchievement = [] {};
    w.checkMailOrderNow = [] { return false; };
    // trip-simulation
    w.drawMiniMoveSalesParam = [](Graphics*, int32_t, bool) {};
    w.drawMailOrderProgress = [](Graphics*, int32_t) {};
    // lineup-banner-analytics-notify (the banner is 36 high at the making
    // screen's scale)
    w.bannerHeight = [] { return int32_t(36); };
    w.drawBanner = [](Graphics*, int32_t, int32_t) {};
    // The count of 0 agrees with notifyValue below, which has no text to give for any index.
    w.notifyValueCount = [] { return int32_t(0); };
    w.notifyValue = [](int32_t) { return core::String(); };
    w.removeNotifyValue = [](int32_t) {};
    // contest-rules
    w.concourName = [](int32_t) { return core::String(u""); };
    // contest
    w.lastWin = [] { return false; };
    // friends
    w.friendDendouPoint = [](int32_t) { return int32_t(0); };
    // developer-menu
    w.pushDebugMenu = [](GameForm&) {};
    w.debugDrawRival = [](Graphics*) {};
}

}  // namespace game::main
