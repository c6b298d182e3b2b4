// The new game (the game record of a new game and the rest of the game
// state, over the world the title's set-up has built) and the full reset.

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/Log.h"
#include "framework/net/TovelBase.h"
#include "game/data/ShopObjects.h"
#include "game/making/RecipeBox.h"
#include "game/online/FriendData.h"
#include "game/save/GameStartParts.h"
#include "game/screen/LabBoard.h"
#include "game/state/AppData.h"
#include "game/state/HostSettings.h"
#include "game/state/WorldStartValues.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormShared.h"
#include "game/windows/travel/TripPlanWindows.h"

namespace game::state {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;

void AppData::NewGame(const String& name) {
    WorldState& world = WorldState::Get();

    SetSaveData(NewSaveData());
    SetSaveString(SAVES_NAME, name);
    tovel::vanta::net::TovelBase::GetInstance()->NewGame(false);

    // No chip model exists in this game, so nothing is owned.
    haveChipModels_ = core::JArray<int32_t>(chipModels_.IsNull() ? 0 : chipModels_.Length());

    const int64_t money = GetNowMoney();
    if (money > GetMoneyHighScore()) {
        SetSysString(SYSSAVES_MONEY_HIGHSCORE_NAME, name);
        SetMoneyHighScore(money);
    }

    world.moveSellDiscoverCustomer_.fill(false);
    const size_t places = world.moveSellDiscoverCustomer_.size();
    world.moveSellDiscoverItem_.assign(places, std::vector<bool>(3, false));
    world.moveSellDiscoverItemTemp_.assign(places, std::vector<bool>(3, false));

    DecideYearWeather();
    SetSaveInt(SAVEI_WEATHER_MONTH_4, WEATHER_FINE);
    SetSaveInt(SAVEI_WEATHER_MONTH_5, WEATHER_FINE);

    for (int32_t i = 0; i < int32_t(world.shelfReserve_.size()); ++i)
        world.shelfReserve_[size_t(i)] =
            data::ShopObjects::Get().shelf_.at(size_t(i)).amountsOfGoods_;

    // Trend month 1, whatever the calendar's month.
    making::SetTrendSucret(1);

    try {
        serverUnixTime_ = GetNowTime();
        if (serverUnixTime_ != TIME_GET_FAILED)
            SetTodayWeek();
    } catch (const std::exception& e) {
        // The shop screen takes the time again when it runs.
        serverUnixTime_ = TIME_GET_FAILED;
        if (Config::DEBUG)
            Log::Info(String(u"NewGame: no time"), &e);
    }

    windows::travel::InitEquipItem();
    world.InitAllNewIcon();
    SetSaveInt(SAVEI_QUALITY, 0);
    windows::SubForm::InitKyoukaSweets();
    windows::SubForm::InitConcourSweets();
    FirstInitInteriorAvail();
    screen::SugorokuInit();

    int32_t width = 0, height = 0;
    if (auto* app = tovel::vanta::ui::IApplication::GetCurrentApp()) {
        width = app->GetWidth();
        height = app->GetHeight();
    } else {
        width = core::Hooks::Get().screenWidth();
        height = core::Hooks::Get().screenHeight();
    }
    if (width < 481 || height <= 480)
        SetSaveInt(SAVEI_QUALITY, 1);
    state::SetLinearFilter(GetSaveInt(SAVEI_QUALITY) == 1);
}

void AppData::ResetGame() {
    secureMoney_.Set(kMadeMoney);
    secureMedal_.Set(kMadeMedals);
    secureTicket_.Set(0);
    secureMakePNow_.Set(kMadeMakePoints);
    secureMakePLimit_.Set(kMadeMakePoints);
    secureMoveLevel_.Set(0);
    secureMoveExp_.Set(0);
    secureTotalLogin_.Set(0);
    secureDendouP_.Set(0);
    coinHistory_.Clear();
    popupBuffer_.RemoveAllElements();
    getCoinType_ = 0;
    serverUnixTime_ = TIME_GET_FAILED;
    realTime_ = 0;
    zsortOrder_.clear();
    zsortOrderSize_ = 0;
}

}  // namespace game::state

// ---- the full reset

namespace game::state {

void AppData::InitializeData() {
    secureMoveExp_.Set(0);
    secureMoveLevel_.Set(0);
    secureMakePNow_.Set(10);
    secureMakePLimit_.Set(10);
    secureTicket_.Set(0);
    secureMedal_.Set(5);
    // Not the constructor's 50000: the reset's own starting money.
    secureMoney_.Set(30000);
    secureTotalLogin_.Set(0);
    secureDendouP_.Set(0);
    FirstInitInteriorAvail();
    online::MyFriend::GetInstance()->InitializeData();
    windows::SubFormShared::ResetToDefaults();
    WorldState& world = WorldState::Get();
    start::Apply(world, start::Use::Reset);
    // The lists, sweets and persons of the folders above: made afresh.
    save::GameStartParts::ResetWorldParts();
}

}  // namespace game::state
