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
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/screen/MedalRoutines.h"
#include "game/screen/MenuTexts.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"

namespace game::screen {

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

// The value -1 means no entry and no page; UpdateSubMenuTouch returns early while the page is -1.
void GameForm::CloseMainAndSubMenu() {
    state::WorldState& w = state::WorldState::Get();
    w.subMenuSelect_ = -1;
    w.mainMenuOn_ = false;
    w.nowAndroidMenuSelect_ = -1;
}

// Releases the pick on the tick the timer goes from 1 to 0. A timer already at 0 changes nothing,
// so a pick set without a timer stays.
void GameForm::UpdateTouchHumanCount() {
    state::WorldState& w = state::WorldState::Get();
    if (w.touchHumanTime > 0 && --w.touchHumanTime == 0)
        w.touchHuman_ = -1;
}

void GameForm::UpdateFlashShopArea() {
    state::WorldState& w = state::WorldState::Get();
    if (w.flashShopArea_ > 0)
        --w.flashShopArea_;
}

void GameForm::CheckAndChangeSoftShelf(int32_t id) {
    const auto& shelves = data::ShopObjects::Get().shelf_;
    // The range test has to come first, since it protects the index. An id outside the list counts
    // as a shelf not in use and gives label 0.
    const bool inUse = id >= 0 && id < int32_t(shelves.size()) && shelves[size_t(id)].available_;
    SetSoftLabels(inUse ? 26 : 0, 3);
}

void GameForm::SwapAllTempNewFlag() {
    state::WorldState::Get().SwapAllTempNewFlag();
}

// Switching on and switching off both clear the earlier shelf and touch choices, so no old
// selection carries over.
void GameForm::SetSelectChelfFlag(bool set) {
    state::WorldState& w = state::WorldState::Get();
    w.selectChelfFlag_ = set;
    w.beforeSelectShelf = -1;
    w.nowTouchSelectIn_ = -2;
    w.nowTouchSelectOut_ = -1;
    // A request to switch on is withdrawn when the mode may not change now, so callers cannot
    // assume that the flag equals the value they passed.
    if (!GameForm::ModeChangeEnable())
        w.selectChelfFlag_ = false;
    GameForm::SetNotTouchShowMainMenu(true);
}

void GameForm::CheckInvesst8() {
    state::WorldState& w = state::WorldState::Get();
    const persons::Human* h = persons::PoolPerson(51);
    // Only a value of 0 is replaced, so the unlock happens once and any other state of entry 33 is
    // kept.
    if (h && h->comeAmountLimit_ > 0 && w.investAvailable_[33] == 0)
        w.investAvailable_[33] = kInvestUsed;
}

// Runs once per game state: it needs item 40, and the flag set at the end makes later calls return
// at once. The window is opened between the two talks, so their order matters.
void GameForm::CheckCharaMake() {
    state::WorldState& w = state::WorldState::Get();
    if (w.GetFlag(state::Flag::FLAG_CHARA_MAKE) || !making::CheckHaveItem(40))
        return;
    Talk(Text(menu_texts::kCharaMake1));
    OpenWindow(
        windows::SubForm::MakeOwnedWindow(windows::WindowKinds::TYPE_CHARA_MAKE_MENU, String()),
        windows::WindowKinds::TYPE_CHARA_MAKE_MENU, String());
    Talk(Text(menu_texts::kCharaMake2));
    w.SetFlag(state::Flag::FLAG_CHARA_MAKE);
}

int32_t GameForm::AndroidYAdjust(int32_t height) {
    // Integer arithmetic in hundredths, truncated at each division. Height 343 gives -2; height
    // 480 gives 13700 / 35 = 391, then -3128 / 100 = -31, and finally -33. Regrouping the factors
    // would change the rounding.
    return (-8 * ((height * 100 - 34300) / 35)) / 100 - 2;
}

void GameForm::CulcAndSetAndroidYAdjust() {
    // While no view exists the previous offset stays in force.
    if (boot::GameView* view = boot::GameView::GetInstance())
        state::WorldState::Get().ANDROID_Y_ADJUST = AndroidYAdjust(view->GetHeight());
}

void GameForm::InitDiscoverTempItem() {
    // Each row is cleared in place and keeps its length, which the swap below uses as its bounds.
    for (auto& row : state::WorldState::Get().moveSellDiscoverItemTemp_)
        row.assign(row.size(), false);
}

// Merges the pending finds into the kept ones. A kept entry is only ever set, never cleared, and
// each pending mark is removed once copied, so a second call changes nothing. Rows and columns
// that only one of the tables has are skipped.
void GameForm::SwapDiscoverTempItemToDiscoverItem() {
    state::WorldState& w = state::WorldState::Get();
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
    state::WorldState& w = state::WorldState::Get();
    w.nowMoveEndFrame_ = 1;
    w.trackX = 242;
}

// Runs the chosen entry on a select pulse. The entry is recognised by its text and not by its
// position, so an entry whose text matches no branch merely closes the menu, and of two entries
// with equal text the earlier branch would win.
void GameForm::UpdateSubMenuTouch() {
    if (!canvas_->CheckKeyPulse(Canvas::KEY_SELECT))
        return;
    state::AppData& app = *apdat_;
    state::WorldState& w = state::WorldState::Get();
    const int32_t page = w.nowAndroidMenuSelect_;
    if (page == -1)
        return;
    // The label the menu showed at that place is the entry.
    const String label = GetMenuText(page, w.subMenuSelect_);

    // Asked once, before the entry is known, and shared by the branches that depend on server
    // time.
    const bool serverTime = app.CheckGetServerTimeIs();
    auto talk = [this](std::u16string_view text, int32_t character = -1) {
        Talk(Text(text), character);
    };
    auto window = [this](int32_t kind) {
        OpenWindow(windows::SubForm::MakeOwnedWindow(kind, String()), kind, String());
    };
    auto is = [&label](std::u16string_view name) {
        return label == String::Static(name.data(), int32_t(name.size()));
    };

    if (is(menu_texts::kPages[0][0])) {
        app.CheckMakingAvail();
        // Production starts only with room for another recipe; at the limit the recipe window
        // opens instead.
        if (making::GetHaveRecipeAmount() < making::GetNowStockRecipeLimit()) {
            // A reserved area change only brings up a message here; the start goes on.
            if (app.GetReserveProduction() != -1)
                talk(menu_texts::kAreaChanging);
            if (!w.GetFlag(state::Flag::FLAG_SELECT_MAKE_FIRST)) {
                talk(menu_texts::kMakeFirst);
                w.SetFlag(state::Flag::FLAG_SELECT_MAKE_FIRST);
            }
            // Opens no window itself and only raises the flag.
            w.beforeMakeSantiInfo_ = true;
        } else {
            talk(menu_texts::kBoxFull);
            window(windows::WindowKinds::TYPE_RECIPE);
        }
    } else if (is(menu_texts::kPages[0][1])) {
        window(windows::WindowKinds::TYPE_MATERIAL_INFO);
    } else if (is(menu_texts::kPages[0][2])) {
        window(windows::WindowKinds::TYPE_CONCOURS);
    } else if (is(menu_texts::kPages[0][3])) {
        if (!serverTime) {
            // The lack of server time is reported, while an empty hall of fame opens nothing and
            // gives no message here.
            talk(menu_texts::kServerTimeFailed);
        } else if (halloffame::GetNowAvailDendouAmount() > 0) {
            screen::WarnNearLimitMedal();
            window(windows::WindowKinds::TYPE_DENDOU);
        }
    } else if (is(menu_texts::kPages[0][4])) {
        // The recommendation menu, once the version check lets it open.
        const int32_t menu = windows::WindowKinds::TYPE_SELECT_OSUSUME_MENU;
        // The menu is built at once but handed to the version check window, which is the one
        // opened, so the kind passed here is that of the check and not of the menu.
        OpenWindow(
            windows::SubForm::CreateCheckVersion(windows::SubForm::MakeOwnedWindow(menu, String())),
            windows::WindowKinds::TYPE_CHECK_VERSION, String());
    } else if (is(menu_texts::kPages[1][0])) {
        window(windows::WindowKinds::TYPE_EDUCATE);
    } else if (is(menu_texts::kPages[1][1])) {
        window(windows::WindowKinds::TYPE_CLERK);
    } else if (is(menu_texts::kPages[1][2])) {
        if (screen::CheckInvestDoing())
            talk(menu_texts::kPlanRunning);
        else
            window(windows::WindowKinds::TYPE_INVEST);
    } else if (is(menu_texts::kPages[1][3])) {
        const int32_t reserved = app.GetReserveProduction();
        // -1 means that no area change is reserved. Otherwise the message names the reserved area
        // and the window stays closed.
        if (reserved == -1) {
            talk(menu_texts::kAreaQuality);
            window(windows::WindowKinds::TYPE_DEVELOP);
        } else {
            Talk(LT(Text(menu_texts::kAreaReserved), LT(making::GetProductionName(reserved))));
        }
    } else if (is(menu_texts::kPages[1][4])) {
        // A board game that is reserved counts as busy just like one already running.
        if (w.sugorokuReserverStart_ || w.sugorokuNow_)
            talk(menu_texts::kLabBusy, kLaboCharacter);
        else
            window(windows::WindowKinds::TYPE_RECIPE_LABO);
    } else if (is(menu_texts::kPages[2][0])) {
        // The first failing condition decides the message: server time, then at least three
        // recipes. If only the last check fails, this method shows no message of its own.
        if (!serverTime)
            talk(menu_texts::kServerTimeFailed);
        else if (making::GetHaveRecipeAmount() < 3)
            talk(menu_texts::kTripRecipes);
        else if (trip::Trip::CheckMoveSaleAvail())
            window(windows::WindowKinds::TYPE_MOVEORDER_SELECT);
    } else if (is(menu_texts::kPages[2][1])) {
        // Without a trip under way the entry does nothing but close the menu, so server time
        // matters only during one.
        if (trip::Trip::TripUnderWay()) {
            if (serverTime)
                window(windows::WindowKinds::TYPE_MOVE_SALES_LOG);
            else
                talk(menu_texts::kServerTimeFailed);
        }
    } else if (is(menu_texts::kPages[2][2])) {
        // Past trips can be viewed with no trip running, hence there is no such test here.
        if (serverTime)
            window(windows::WindowKinds::TYPE_MOVE_SALES_PAST_LOG);
        else
            talk(menu_texts::kServerTimeFailed);
    } else if (is(menu_texts::kPages[3][0])) {
        window(windows::WindowKinds::TYPE_MATERIAL_USE_ITEM_LIST);
    } else if (is(menu_texts::kPages[3][1])) {
        window(windows::WindowKinds::TYPE_CLERK_USE_ITEM_LIST);
    } else if (is(menu_texts::kPages[3][2])) {
        window(windows::WindowKinds::TYPE_ITEM_COMPOTISION_LIST);
    } else if (is(menu_texts::kPages[3][3])) {
        talk(menu_texts::kPreparing);
    } else if (is(menu_texts::kPages[4][0])) {
        // With nothing on sale the merchant only speaks and the shop window is not opened.
        if (making::CheckSellKind() != 0) {
            talk(menu_texts::kMerchantWelcome, kMerchantCharacter);
            window(windows::WindowKinds::TYPE_BUY);
        } else {
            talk(menu_texts::kMerchantSoldOut, kMerchantCharacter);
        }
    } else if (is(menu_texts::kPages[4][1])) {
        screen::WarnNearLimitMedal();
        window(windows::WindowKinds::TYPE_GATYA_MENU);
    } else if (is(menu_texts::kPages[4][2])) {
        if (cfg::MyConfig::TAPJOY_ENABLE)
            window(windows::WindowKinds::TYPE_TAP_JOY);
    }
    // Every branch ends here, including those that opened nothing. An early return added to a
    // branch would leave the menu open with its entry still selected.
    CloseMainAndSubMenu();
}

}  // namespace game::screen
