// The bottom bar's sub-menu actions, identified by the entry's text, and
// the small operations the tick, the touch handler and the dialog step
// share: the menus closed, touch and flash timers, the shelf soft label,
// the shelf-selection switch, two one-time unlocks, the tall-screen offset
// and the trip's found-items buffer.

#include <cstdint>
#include <string_view>

#include "framework/app/MyConfig.h"
#include "framework/render/Canvas.h"
#include "game/boot/GameView.h"
#include "game/data/ShopObjects.h"
#include "game/halloffame/ChallengeList.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/making/RecipeBox.h"
#include "game/screen/GameForm.h"
#include "game/screen/MedalRoutines.h"
#include "game/screen/MenuTexts.h"
#include "game/screen/ShopCalls.h"
#include "game/travel/TripState.h"
#include "game/windows/SubForm.h"

namespace game::main {

namespace {

using core::String;
using tovel::vanta::ui::Canvas;
using namespace menu_texts;

constexpr int32_t kLaboCharacter = 130;
constexpr int32_t kMerchantCharacter = 71;
constexpr int32_t kInvestUsed = 2;

String Text(std::u16string_view text) {
    return String(text);
}

}  // namespace

void GameForm::CloseMainAndSubMenu() {
    WorldState& w = WorldState::Get();
    w.subMenuSelect_ = -1;
    w.mainMenuOn_ = false;
    w.nowAndroidMenuSelect_ = -1;
}

void GameForm::UpdateTouchHumanCount() {
    WorldState& w = WorldState::Get();
    if (w.touchHumanTime > 0 && --w.touchHumanTime == 0)
        w.touchHuman_ = -1;
}

void GameForm::UpdateFlashShopArea() {
    WorldState& w = WorldState::Get();
    if (w.flashShopArea_ > 0)
        --w.flashShopArea_;
}

void GameForm::CheckAndChangeSoftShelf(int32_t id) {
    const auto& shelves = data::ShopObjects::Get().shelf_;
    const bool inUse = id >= 0 && id < int32_t(shelves.size()) && shelves[size_t(id)].available_;
    SetSoftLabels(inUse ? 26 : 0, 3);
}

void GameForm::SwapAllTempNewFlag() {
    WorldState::Get().SwapAllTempNewFlag();
}

void GameForm::SetSelectChelfFlag(bool set) {
    WorldState& w = WorldState::Get();
    w.selectChelfFlag_ = set;
    w.beforeSelectShelf = -1;
    w.nowTouchSelectIn_ = -2;
    w.nowTouchSelectOut_ = -1;
    if (!GameForm::ModeChangeEnable())
        w.selectChelfFlag_ = false;
    GameForm::SetNotTouchShowMainMenu(true);
}

void GameForm::CheckInvesst8() {
    WorldState& w = WorldState::Get();
    if (FloorCalls::Get().PersonComeLimit(51) > 0 && w.investAvailable_[33] == 0)
        w.investAvailable_[33] = kInvestUsed;
}

void GameForm::CheckCharaMake() {
    WorldState& w = WorldState::Get();
    if (w.GetFlag(Flag::FLAG_CHARA_MAKE) || !making::CheckHaveItem(40))
        return;
    Talk(Text(kCharaMake1));
    OpenWindow(SubForm::MakeOwnedWindow(WindowKinds::TYPE_CHARA_MAKE_MENU, String()),
               WindowKinds::TYPE_CHARA_MAKE_MENU, String());
    Talk(Text(kCharaMake2));
    w.SetFlag(Flag::FLAG_CHARA_MAKE);
}

int32_t GameForm::AndroidYAdjust(int32_t height) {
    return (-8 * ((height * 100 - 34300) / 35)) / 100 - 2;
}

void GameForm::CulcAndSetAndroidYAdjust() {
    if (GameView* view = GameView::GetInstance())
        WorldState::Get().ANDROID_Y_ADJUST = AndroidYAdjust(view->GetHeight());
}

void GameForm::InitDiscoverTempItem() {
    for (auto& row : WorldState::Get().moveSellDiscoverItemTemp_)
        row.assign(row.size(), false);
}

void GameForm::SwapDiscoverTempItemToDiscoverItem() {
    WorldState& w = WorldState::Get();
    auto& kept = w.moveSellDiscoverItem_;
    auto& pending = w.moveSellDiscoverItemTemp_;
    for (size_t i = 0; i < pending.size() && i < kept.size(); ++i)
        for (size_t j = 0; j < pending[i].size() && j < kept[i].size(); ++j)
            if (pending[i][j]) {
                kept[i][j] = true;
                pending[i][j] = false;
            }
}

void GameForm::SetMoveTrackReturn() {
    WorldState& w = WorldState::Get();
    w.nowMoveEndFrame_ = 1;
    w.trackX = 242;
}

void GameForm::UpdateSubMenuTouch() {
    if (!canvas_->CheckKeyPulse(Canvas::KEY_SELECT))
        return;
    AppData& app = *apdat_;
    WorldState& w = WorldState::Get();
    const int32_t page = w.nowAndroidMenuSelect_;
    if (page == -1)
        return;
    // The label the menu showed at that place is the entry.
    const String label = GetMenuText(page, w.subMenuSelect_);

    const bool serverTime = app.CheckGetServerTimeIs();
    auto talk = [this](std::u16string_view text, int32_t character = -1) {
        Talk(Text(text), character);
    };
    auto window = [this](int32_t kind) {
        OpenWindow(SubForm::MakeOwnedWindow(kind, String()), kind, String());
    };
    auto is = [&label](std::u16string_view name) {
        return label == String::Static(name.data(), int32_t(name.size()));
    };

    if (is(kPages[0][0])) {
        app.CheckMakingAvail();
        if (making::GetHaveRecipeAmount() < making::GetNowStockRecipeLimit()) {
            if (app.GetReserveProduction() != -1)
                talk(kAreaChanging);
            if (!w.GetFlag(Flag::FLAG_SELECT_MAKE_FIRST)) {
                talk(kMakeFirst);
                w.SetFlag(Flag::FLAG_SELECT_MAKE_FIRST);
            }
            w.beforeMakeSantiInfo_ = true;
        } else {
            talk(kBoxFull);
            window(WindowKinds::TYPE_RECIPE);
        }
    } else if (is(kPages[0][1])) {
        window(WindowKinds::TYPE_MATERIAL_INFO);
    } else if (is(kPages[0][2])) {
        window(WindowKinds::TYPE_CONCOURS);
    } else if (is(kPages[0][3])) {
        if (!serverTime) {
            talk(kServerTimeFailed);
        } else if (halloffame::GetNowAvailDendouAmount() > 0) {
            main::WarnNearLimitMedal();
            window(WindowKinds::TYPE_DENDOU);
        }
    } else if (is(kPages[0][4])) {
        // The recommendation menu, once the version check lets it open.
        const int32_t menu = WindowKinds::TYPE_SELECT_OSUSUME_MENU;
        OpenWindow(SubForm::CreateCheckVersion(SubForm::MakeOwnedWindow(menu, String())),
                   WindowKinds::TYPE_CHECK_VERSION, String());
    } else if (is(kPages[1][0])) {
        window(WindowKinds::TYPE_EDUCATE);
    } else if (is(kPages[1][1])) {
        window(WindowKinds::TYPE_CLERK);
    } else if (is(kPages[1][2])) {
        if (main::CheckInvestDoing())
            talk(kPlanRunning);
        else
            window(WindowKinds::TYPE_INVEST);
    } else if (is(kPages[1][3])) {
        const int32_t reserved = app.GetReserveProduction();
        if (reserved == -1) {
            talk(kAreaQuality);
            window(WindowKinds::TYPE_DEVELOP);
        } else {
            Talk(LT(Text(kAreaReserved), LT(making::GetProductionName(reserved))));
        }
    } else if (is(kPages[1][4])) {
        if (w.sugorokuReserverStart_ || w.sugorokuNow_)
            talk(kLabBusy, kLaboCharacter);
        else
            window(WindowKinds::TYPE_RECIPE_LABO);
    } else if (is(kPages[2][0])) {
        if (!serverTime)
            talk(kServerTimeFailed);
        else if (making::GetHaveRecipeAmount() < 3)
            talk(kTripRecipes);
        else if (travel::Trip::CheckMoveSaleAvail())
            window(WindowKinds::TYPE_MOVEORDER_SELECT);
    } else if (is(kPages[2][1])) {
        if (travel::Trip::TripUnderWay()) {
            if (serverTime)
                window(WindowKinds::TYPE_MOVE_SALES_LOG);
            else
                talk(kServerTimeFailed);
        }
    } else if (is(kPages[2][2])) {
        if (serverTime)
            window(WindowKinds::TYPE_MOVE_SALES_PAST_LOG);
        else
            talk(kServerTimeFailed);
    } else if (is(kPages[3][0])) {
        window(WindowKinds::TYPE_MATERIAL_USE_ITEM_LIST);
    } else if (is(kPages[3][1])) {
        window(WindowKinds::TYPE_CLERK_USE_ITEM_LIST);
    } else if (is(kPages[3][2])) {
        window(WindowKinds::TYPE_ITEM_COMPOTISION_LIST);
    } else if (is(kPages[3][3])) {
        talk(kPreparing);
    } else if (is(kPages[4][0])) {
        if (making::CheckSellKind() != 0) {
            talk(kMerchantWelcome, kMerchantCharacter);
            window(WindowKinds::TYPE_BUY);
        } else {
            talk(kMerchantSoldOut, kMerchantCharacter);
        }
    } else if (is(kPages[4][1])) {
        main::WarnNearLimitMedal();
        window(WindowKinds::TYPE_GATYA_MENU);
    } else if (is(kPages[4][2])) {
        if (cfg::MyConfig::TAPJOY_ENABLE)
            window(WindowKinds::TYPE_TAP_JOY);
    }
    CloseMainAndSubMenu();
}

}  // namespace game::main
