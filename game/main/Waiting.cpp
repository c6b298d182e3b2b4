#include "game/main/Waiting.h"

#include <string_view>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/String.h"
#include "game/boot/FormLinks.h"
#include "game/boot/GamePad.h"
#include "game/boot/LanguageForm.h"
#include "game/boot/Main.h"
#include "game/boot/SurfaceManager.h"
#include "game/floor/Customers.h"
#include "game/main/BootForm.h"
#include "game/main/TitleLinks.h"
#include "game/save/SaveParts.h"
#include "game/screen/WaitingCalls.h"
#include "game/state/GameStartLinks.h"
#include "game/state/StateLinks.h"
#include "game/util/Lib.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/UpdateLinks.h"
#include "game/windows/WaitingWindow.h"
#include "game/windows/WindowDrawLinks.h"
#include "game/windows/WindowKinds.h"
#include "game/windows/WindowLinks.h"
#include "game/windows/manage/ShopWindows.h"
#include "game/windows/recipe/SweetsInfo.h"

namespace game::main {

// ---- links

namespace {

using core::String;
using tovel::vanta::ui::AppHooks;
using Graphics = WaitingCalls::Graphics;

void TellWaiting(SubForm& w) {
    update::Tell(w, String(kWaitingText));
}

// One row per link; a link whose part lands loses its row. Each answer is
// the one the part gives offline: no service, no friends, nothing measured.
constexpr WaitingLink kWaitingLinks[] = {
    {"AppHooks.server", "service-core",
     [] { AppHooks::Get().server = []() -> tovel::vanta::ui::ServerLink* { return nullptr; }; }},
    {"Hooks.connectTime", "service-core",
     [] {
         core::Hooks::Get().connectTime = [] {
             throw core::IOException(String(u"404: no server service"));
         };
     }},
    {"StateLinks.serviceIsInit", "service-core",
     [] { StateLinks::Get().serviceIsInit = [] { return false; }; }},
    {"StateLinks.serviceWrite", "service-core",
     [] { StateLinks::Get().serviceWrite = [] { return core::ByteArray(0); }; }},
    {"SurfaceManager::Links.serviceIsInit", "service-core",
     [] { SurfaceManager::GetLinks().serviceIsInit = [] { return false; }; }},
    {"TitleLinks.startCount", "service-core",
     [] { TitleLinks::Get().startCount = [] { return int32_t(0); }; }},
    {"TitleLinks.friendIds", "friends",
     [] { TitleLinks::Get().friendIds = [] { return std::vector<core::String>(); }; }},
    {"TitleLinks.existRandomFriend", "friends",
     [] { TitleLinks::Get().existRandomFriend = [] { return false; }; }},
    {"TitleLinks.randomFriend", "friends",
     [] { TitleLinks::Get().randomFriend = [] { return int32_t(-1); }; }},
    {"AppHooks.accountIsOpendLoginPage", "service-hub-forms",
     [] { AppHooks::Get().accountIsOpendLoginPage = [] { return false; }; }},
    {"AppHooks.accountResume", "service-hub-forms", [] { AppHooks::Get().accountResume = [] {}; }},
    {"Hooks.actionReplayMode", "profiler-replay",
     [] { core::Hooks::Get().actionReplayMode = [] { return int32_t(0); }; }},
    {"AppHooks.profilerFrameUpdate", "profiler-replay",
     [] { AppHooks::Get().profilerFrameUpdate = [] {}; }},
    {"AppHooks.profilerBeginSample", "profiler-replay",
     [] { AppHooks::Get().profilerBeginSample = [](const core::String&) {}; }},
    {"AppHooks.profilerEndSample", "profiler-replay",
     [] { AppHooks::Get().profilerEndSample = [] {}; }},
    {"AppHooks.actionReplayInit", "profiler-replay",
     [] { AppHooks::Get().actionReplayInit = [] {}; }},
    {"AppHooks.notifyDoNotify", "lineup-banner-analytics-notify",
     [] { AppHooks::Get().notifyDoNotify = [] {}; }},
    {"AppHooks.notifyDoCancel", "lineup-banner-analytics-notify",
     [] { AppHooks::Get().notifyDoCancel = [] {}; }},
    {"AppHooks.analyticsSetup", "lineup-banner-analytics-notify",
     [] { AppHooks::Get().analyticsSetup = [] {}; }},
    {"AppHooks.analyticsDispatchPageView", "lineup-banner-analytics-notify",
     [] { AppHooks::Get().analyticsDispatchPageView = [] {}; }},
    // The shop screen's calls (the banner is 36 high at the making screen's scale).
    {"WaitingCalls.sugorokuInit", "recipe-lab", [] { WaitingCalls::Get().sugorokuInit = [] {}; }},
    {"WaitingCalls.updateSugoroku", "recipe-lab",
     [] { WaitingCalls::Get().updateSugoroku = [] {}; }},
    {"WaitingCalls.checkSugorokuEnd", "recipe-lab",
     [] { WaitingCalls::Get().checkSugorokuEnd = [] {}; }},
    {"WaitingCalls.updateTrendPointEffect", "recipe-lab",
     [] { WaitingCalls::Get().updateTrendPointEffect = [] {}; }},
    {"WaitingCalls.updateJpEffect", "recipe-lab",
     [] { WaitingCalls::Get().updateJpEffect = [] {}; }},
    {"WaitingCalls.initJpEffectAll", "recipe-lab",
     [] { WaitingCalls::Get().initJpEffectAll = [] {}; }},
    {"WaitingCalls.drawSugorokuMap", "recipe-lab",
     [] { WaitingCalls::Get().drawSugorokuMap = [](Graphics*) {}; }},
    {"WaitingCalls.checkMoveSalesTrable", "trip-log-results",
     [] { WaitingCalls::Get().checkMoveSalesTrable = [] {}; }},
    {"WaitingCalls.checkMoveSaleEndAdvance", "trip-log-results",
     [] { WaitingCalls::Get().checkMoveSaleEndAdvance = [] {}; }},
    {"WaitingCalls.checkGyousyouGetEventFirst", "trip-log-results",
     [] { WaitingCalls::Get().checkGyousyouGetEventFirst = [] {}; }},
    {"WaitingCalls.updateEndMoveSales", "trip-log-results",
     [] { WaitingCalls::Get().updateEndMoveSales = [] {}; }},
    {"WaitingCalls.checkMoveLvAndGetInterior", "trip-log-results",
     [] { WaitingCalls::Get().checkMoveLvAndGetInterior = [] {}; }},
    {"WaitingCalls.checkMoveSaleAchievement", "trip-log-results",
     [] { WaitingCalls::Get().checkMoveSaleAchievement = [] {}; }},
    {"WaitingCalls.checkMailOrderNow", "trip-log-results",
     [] { WaitingCalls::Get().checkMailOrderNow = [] { return false; }; }},
    {"WaitingCalls.bannerHeight", "lineup-banner-analytics-notify",
     [] { WaitingCalls::Get().bannerHeight = [] { return int32_t(36); }; }},
    {"WaitingCalls.drawBanner", "lineup-banner-analytics-notify",
     [] { WaitingCalls::Get().drawBanner = [](Graphics*, int32_t, int32_t) {}; }},
    {"WaitingCalls.notifyValueCount", "lineup-banner-analytics-notify",
     [] { WaitingCalls::Get().notifyValueCount = [] { return int32_t(0); }; }},
    {"WaitingCalls.notifyValue", "lineup-banner-analytics-notify",
     [] { WaitingCalls::Get().notifyValue = [](int32_t) { return core::String(); }; }},
    {"WaitingCalls.removeNotifyValue", "lineup-banner-analytics-notify",
     [] { WaitingCalls::Get().removeNotifyValue = [](int32_t) {}; }},
    {"WaitingCalls.friendDendouPoint", "friends",
     [] { WaitingCalls::Get().friendDendouPoint = [](int32_t) { return int32_t(0); }; }},
    {"WaitingCalls.pushDebugMenu", "developer-menu",
     [] { WaitingCalls::Get().pushDebugMenu = [](GameForm&) {}; }},
    {"WaitingCalls.debugDrawRival", "developer-menu",
     [] { WaitingCalls::Get().debugDrawRival = [](Graphics*) {}; }},
    // The server service: offline, it starts, sends nothing and logs no one in.
    {"BootLinks.serviceInit", "service-core",
     [] { BootLinks::Get().serviceInit = [](int32_t, const core::ByteArray&, int32_t) {}; }},
    {"BootLinks.serviceStart", "service-core", [] { BootLinks::Get().serviceStart = [] {}; }},
    {"SaveLinks.serviceWriteGame", "service-core",
     [] { save::SaveLinks::Get().serviceWriteGame = [] { return core::ByteArray(0); }; }},
    {"SaveLinks.serviceLoadGame", "service-core",
     [] { save::SaveLinks::Get().serviceLoadGame = [](const core::ByteArray&) {}; }},
    {"SaveLinks.startAsyncConnect", "service-core",
     [] { save::SaveLinks::Get().startAsyncConnect = [] {}; }},
    {"GameStartLinks.serviceNewGame", "service-core",
     [] { GameStartLinks::Get().serviceNewGame = [](bool) {}; }},
    {"UpdateLinks.isLogin", "service-core",
     [] { UpdateLinks::Get().isLogin = [] { return false; }; }},
    {"UpdateLinks.connectLogin", "service-core",
     [] {
         UpdateLinks::Get().connectLogin = [] {
             throw core::InvalidOperationException(String(u"no server service"));
         };
     }},
    {"WindowDrawLinks.friendId", "service-core",
     [] { WindowDrawLinks::Get().friendId = [] { return int32_t(0); }; }},
    // The service hub's forms: a request runs at once and fails in a dialog.
    {"LanguageLinks.pushHttpForm", "service-hub-forms",
     [] {
         using L = system::form::LanguageLinks;
         L::Get().pushHttpForm = [](MyFormBase* above, L::Work work, L::Result result,
                                    bool processError) {
             L::RunHttpAtOnce(above, std::move(work), std::move(result), processError);
         };
     }},
    {"WindowDrawLinks.drawConnect", "service-hub-forms",
     [] {
         WindowDrawLinks::Get().drawConnect = [](WindowDrawLinks::Graphics* g) {
             WindowDrawLinks::DrawConnectBand(g);
         };
     }},
    {"UpdateLinks.checkAppliVersion", "service-hub-forms",
     [] {
         UpdateLinks::Get().checkAppliVersion = []() -> bool {
             throw core::InvalidOperationException(String(u"no server service"));
         };
     }},
    // Service requests: nothing shared, nothing uploaded, no pack asked for.
    {"TitleLinks.connectGameData", "service-requests",
     [] {
         TitleLinks::Get().connectGameData = [](const std::vector<FriendAsk>&) {
             return AppData::FriendRecords();
         };
     }},
    {"UpdateLinks.connectGameData", "service-requests",
     [] {
         UpdateLinks::Get().connectGameData = [](const core::Ref<core::Object>&) {
             throw core::InvalidOperationException(String(u"no server service"));
         };
     }},
    {"SaveLinks.sendCoinLog", "service-requests",
     [] {
         save::SaveLinks::Get().sendCoinLog = [](const std::vector<std::array<int64_t, 2>>&, bool) {
         };
     }},
    {"LanguageLinks.langPackCheck", "service-requests",
     [] {
         system::form::LanguageLinks::Get().langPackCheck = [](const String&, int32_t, int32_t) {
             return false;
         };
     }},
    {"LanguageLinks.langPackSet", "service-requests",
     [] {
         system::form::LanguageLinks::Get().langPackSet = [](const String&, int32_t, int32_t,
                                                             const String&) {};
     }},
    {"LanguageLinks.langPackWeb", "service-requests",
     [] { system::form::LanguageLinks::Get().langPackWeb = [](const String&, const String&) {}; }},
    // No banner surface: the manager falls back to one that draws nothing.
    {"SurfaceManager::Links.banner", "lineup-banner-analytics-notify",
     [] {
         SurfaceManager::GetLinks().banner = []() -> SurfaceManager::SurfaceBase* {
             return nullptr;
         };
     }},
    // Support transfer.
    {"TitleLinks.newSupportForm", "save-transfer",
     [] { TitleLinks::Get().newSupportForm = [] { return TitleLinks::FormRef(); }; }},
    {"MainLinks.showSupport", "save-transfer",
     [] { MainLinks::Get().showSupport = [](std::exception_ptr, bool) {}; }},
    {"MainLinks.newSupportForm", "save-transfer",
     [] {
         MainLinks::Get().newSupportForm = [](std::exception_ptr) {
             return core::Ref<tovel::vanta::form::FormBase>();
         };
     }},
    {"GamePad::Links.pushSupportForm", "save-transfer",
     [] { GamePad::GetLinks().pushSupportForm = [] {}; }},
    // Friends: the list is empty.
    {"TitleLinks.friendForm", "friends",
     [] { TitleLinks::Get().friendForm = [](int32_t) { return TitleLinks::FormRef(); }; }},
    {"TitleLinks.drawRandomFriend", "friends",
     [] {
         TitleLinks::Get().drawRandomFriend = [](TitleLinks::Graphics*, int32_t x, int32_t y) {
             return std::array<int32_t, 4>{x, y, 0, 0};
         };
     }},
    {"UpdateLinks.friendsForm", "friends",
     [] { UpdateLinks::Get().friendsForm = [] { return UpdateLinks::Form(); }; }},
    {"FormLinks.updateFriendPlayTime", "friends",
     [] { FormLinks::Get().updateFriendPlayTime = [] {}; }},
    {"GameStartLinks.friendNames", "friends",
     [] { GameStartLinks::Get().friendNames = [] { return std::vector<String>{}; }; }},
    {"GameStartLinks.friendServiceReset", "friends",
     [] { GameStartLinks::Get().friendServiceReset = [] {}; }},
    // Friends' shops, the ranking and the news: none fetched.
    {"UpdateLinks.rankForm", "friend-shops-ranking-news",
     [] { UpdateLinks::Get().rankForm = [] { return UpdateLinks::Form(); }; }},
    {"UpdateLinks.matchForm", "friend-shops-ranking-news",
     [] { UpdateLinks::Get().matchForm = [] { return UpdateLinks::Form(); }; }},
    {"TitleLinks.newRankForm", "friend-shops-ranking-news",
     [] { TitleLinks::Get().newRankForm = [] { return TitleLinks::FormRef(); }; }},
    // A friend shop counts while its slot holds the id.
    {"GameStartLinks.checkNowExistFriendList", "friend-shops-ranking-news",
     [] {
         GameStartLinks::Get().checkNowExistFriendList = [](int32_t friendId) {
             return AppData::SeekThisFriendId(friendId) != -1;
         };
     }},
    {"BootLinks.fetchNews", "friend-shops-ranking-news",
     [] { BootLinks::Get().fetchNews = [] {}; }},
    {"UpdateLinks.updateNewsBanner", "friend-shops-ranking-news",
     [] { UpdateLinks::Get().updateNewsBanner = [](core::Object&) {}; }},
    {"WindowLinks.newNewsBanner", "friend-shops-ranking-news",
     [] { WindowLinks::Get().newNewsBanner = [] { return core::Ref<core::Object>(); }; }},
    {"WindowDrawLinks.drawNewsBanner", "friend-shops-ranking-news",
     [] {
         WindowDrawLinks::Get().drawNewsBanner = [](WindowDrawLinks::Graphics*, SubForm&, int32_t,
                                                    int32_t, int32_t) {};
     }},
    // The install bonus and the offer wall.
    {"BootLinks.installEntry", "install-bonus-offer-wall",
     [] {
         BootLinks::Get().installEntry = [](const core::JArray<String>&) {
             return core::Ref<core::Object>();
         };
     }},
    {"UpdateLinks.showOffers", "install-bonus-offer-wall",
     [] { UpdateLinks::Get().showOffers = [] { return false; }; }},
    {"UpdateLinks.offerState", "install-bonus-offer-wall",
     [] { UpdateLinks::Get().offerState = [] { return int32_t(UpdateLinks::OFFER_NONE); }; }},
    {"UpdateLinks.setDrawSleepTime", "developer-menu",
     [] { UpdateLinks::Get().setDrawSleepTime = [](int64_t) {}; }},
    {"WindowDrawLinks.drawOrderScreen", "trip-planning",
     [] { WindowDrawLinks::Get().drawOrderScreen = [](WindowDrawLinks::Graphics*, SubForm&) {}; }},
    {"WindowLinks.checkMoveSalesBackBlack", "trip-planning",
     [] { WindowLinks::Get().checkMoveSalesBackBlack = [] {}; }},
    {"WindowDrawLinks.drawTripLog", "trip-log-results",
     [] {
         WindowDrawLinks::Get().drawTripLog = [](WindowDrawLinks::Graphics*, SubForm&, bool) {};
     }},
    {"WindowLinks.adjustLogCameraLimit", "trip-log-results",
     [] { WindowLinks::Get().adjustLogCameraLimit = [] {}; }},
    // The information windows' commands: the notice that they are not there yet.
    {"InfoCommands.recommend", "recipe-box",
     [] { recipe::InfoCommands::Get().recommend = &TellWaiting; }},
    {"GameStartLinks.sugorokuInit", "recipe-lab",
     [] { GameStartLinks::Get().sugorokuInit = [] {}; }},
    {"VisitLinks.addSugorokuDiceStock", "recipe-lab",
     [] { floor::VisitLinks::Get().addSugorokuDiceStock = [](int32_t) {}; }},
    // No install-bonus record exists until the bonus is built.
    {"RecordKinds.install", "install-bonus-offer-wall",
     [] { save::RecordKinds::Get().install = [] { return core::Ref<save::SavedRecord>(); }; }},
};

}  // namespace

std::span<const WaitingLink> WaitingLinks() {
    return kWaitingLinks;
}

void InstallWaiting() {
    for (const WaitingLink& w : kWaitingLinks)
        w.install();
}

void InstallWaitingCalls() {
    constexpr std::string_view table = "WaitingCalls.";
    for (const WaitingLink& w : kWaitingLinks)
        if (std::string_view(w.link).substr(0, table.size()) == table)
            w.install();
}

// ---- window kinds

namespace {

using W = WindowKinds;

constexpr WaitingKindRow kWaitingKinds[] = {
    {W::TYPE_RECIPE, "recipe-box"},
    {W::TYPE_SET_DISH, "recipe-box"},
    {W::TYPE_RECIPE_SET, "recipe-box"},
    {W::TYPE_RECIPE_LABO, "recipe-box"},
    {W::TYPE_SELECT_OSUSUME_MENU, "recipe-box"},
    {W::TYPE_SELECT_OSUSUME_MYSHOP, "recipe-box"},
    {W::TYPE_KYOUKA_RECIPE, "recipe-lab"},
    {W::TYPE_SELECT_KYOUKA_COURSE, "recipe-lab"},
    {W::TYPE_LABO_EVENT_NG, "recipe-lab"},
    {W::TYPE_LABO_EVENT_OK, "recipe-lab"},
    {W::TYPE_LABO_EVENT_CHALLENGE, "recipe-lab"},
    {W::TYPE_MAILORDER_RESULT, "trip-planning"},
    {W::TYPE_MOVEORDER_SELECT, "trip-planning"},
    {W::TYPE_SELECT_EQUIP, "trip-planning"},
    {W::TYPE_SELECT_PLAN, "trip-planning"},
    {W::TYPE_RECIPE_MOVESALE_SET, "trip-planning"},
    {W::TYPE_SUCRET_MOVESALE_INFO_SET, "trip-planning"},
    {W::TYPE_SELECT_PLACE, "trip-planning"},
    {W::TYPE_SELECT_TIME, "trip-planning"},
    {W::TYPE_MOVE_SUCRET_INFO, "trip-planning"},
    {W::TYPE_MOVE_SALES_LOG, "trip-log-results"},
    {W::TYPE_MOVE_SALES_RESULT, "trip-log-results"},
    {W::TYPE_MOVE_SALES_PAST_LOG, "trip-log-results"},
    {W::TYPE_MOVE_SALES_TRESURE_RESULT, "trip-log-results"},
};

}  // namespace

std::span<const WaitingKindRow> WaitingKindRows() {
    return kWaitingKinds;
}

void InstallWaitingKinds() {
    KindRegistry& registry = KindRegistry::Get();
    for (const WaitingKindRow& row : kWaitingKinds)
        registry.Wait(WaitingNotice(), {row.kind});
}

}  // namespace game::main
