#include "game/main/Waiting.h"
#include <array>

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
#include "game/online/TovelService.h"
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

// One row per link; a link whose part lands loses its row. Each answer is
// the one the part gives offline: no service, no friends, nothing measured.
constexpr WaitingLink kWaitingLinks[] = {
    {"AppHooks.notifyDoNotify", "lineup-banner-analytics-notify",
     [] { AppHooks::Get().notifyDoNotify = [] {}; }},
    {"AppHooks.notifyDoCancel", "lineup-banner-analytics-notify",
     [] { AppHooks::Get().notifyDoCancel = [] {}; }},
    {"AppHooks.analyticsSetup", "lineup-banner-analytics-notify",
     [] { AppHooks::Get().analyticsSetup = [] {}; }},
    {"AppHooks.analyticsDispatchPageView", "lineup-banner-analytics-notify",
     [] { AppHooks::Get().analyticsDispatchPageView = [] {}; }},
    // The shop screen's calls (the banner is 36 high at the making screen's scale).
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
    // Service requests: nothing shared, nothing uploaded, no pack asked for.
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
    // The information windows' commands: the notice that they are not there yet.
    // No install-bonus record exists until the bonus is built.
    {"RecordKinds.install", "install-bonus-offer-wall",
     [] { save::RecordKinds::Get().install = [] { return core::Ref<save::SavedRecord>(); }; }},
    // The service's start-up step: no friend service, no lineup, no bonus,
    // nothing to migrate.
    {"HubLinks.pushNicknameEntry", "friends",
     [] { online::HubLinks::Get().pushNicknameEntry = [] { return online::HubLinks::Form(); }; }},
    {"HubLinks.lineupInit", "lineup-banner-analytics-notify",
     [] { online::HubLinks::Get().lineupInit = [] {}; }},
    {"HubLinks.startLineupUpdate", "lineup-banner-analytics-notify",
     [] { online::HubLinks::Get().startLineupUpdate = [] {}; }},
    {"HubLinks.lineupHasEntry", "lineup-banner-analytics-notify",
     [] { online::HubLinks::Get().lineupHasEntry = [] { return false; }; }},
    {"HubLinks.pushLineup", "lineup-banner-analytics-notify",
     [] { online::HubLinks::Get().pushLineup = [] { return online::HubLinks::Form(); }; }},
    {"HubLinks.installInit", "install-bonus-offer-wall",
     [] { online::HubLinks::Get().installInit = [] {}; }},
    {"HubLinks.migrationInit", "save-transfer",
     [] { online::HubLinks::Get().migrationInit = [] {}; }},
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

// Every window kind of the game is built; a kind still to come is listed here
// as {WindowKinds::TYPE_..., "issue"}.
constexpr std::array<WaitingKindRow, 0> kWaitingKinds{};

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
