// The keypad on the shop floor: the shelf cursor, the business-command
// window's highlight and toggle, "戻る", and the select key's actions, quiet
// through the night.

#include "framework/render/Canvas.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormShared.h"
#include "game/windows/WindowKinds.h"
#include "game/windows/WindowTables.h"

namespace game::screen {

namespace {

using tovel::vanta::ui::Canvas;

// Turns key presses into actions on the shop floor and the customer page, one pass per call of
// MoveCursor2. A pass goes through the night gate, the shelf cursor, the page, the command window
// and finally the select key, and an early return skips everything after it. What a key does
// depends on flags in WorldState and on the shutter and preparation values saved in AppData. The
// drawing reads the same flags, so changes made here show in the frame.
constexpr int32_t kNightEnd = 21600;
constexpr int32_t kToggleUntil = 75599;
// The item that must be owned before up and down can toggle the command window.
constexpr int32_t kItemCommandWindow = 38;
constexpr char16_t kWhichShelf[] = u"どの棚を置きましょうか。";
constexpr char16_t kNothingToShow[] =
    u"陳列できる商品ﾚｼﾋﾟがないようです。新しくお菓子を創作しましょう。";

bool OwnsItem(int32_t id) {
    return making::CheckHaveItem(id);
}

}  // namespace

bool GameForm::ModeChangeEnable() {
    // The shutter's frame has to be at rest; SetFlashShopArea asks this too before it arms the
    // flash.
    return state::AppData::GetInstance()->GetSaveInt(state::AppData::SAVEI_DRAW_SHUTTER_FRAME) < 1;
}

void GameForm::MoveCursor2(int32_t frameCount) {
    state::WorldState& w = state::WorldState::Get();
    state::AppData& app = *state::AppData::GetInstance();
    const int32_t t = app.GetTime();
    // Before 21600 no key is handled and the shelf index is not wrapped either; 21600 itself
    // already counts as day.
    if (t < kNightEnd) {
        cursorHideWait_ = 0;
        return;
    }
    // These run ahead of the canvas and page checks, so they happen on every daytime pass,
    // whichever page is showing.
    KeyShelfSelect();
    UpdateLikeScope();
    if (!canvas_)
        return;
    Canvas& keys = *canvas_;
    if (mainPage_ == MAINPAGE_CUSTOMER) {
        if (keys.CheckKeyPulse(Canvas::KEY_SELECT)) {
            const auto kind = windows::WindowKinds::TYPE_CUSTOMER_DATA;
            // The kind and text go both to the form and to OpenWindow, and the two have to agree.
            OpenWindow(windows::SubForm::MakeOwnedWindow(kind, String()), kind, String());
        }
        return;
    }
    if (mainPage_ != MAINPAGE_SHOP)
        return;

    // The shutter's frame never goes below 0, so "below 1" and "0" agree.
    const bool still = app.GetSaveInt(state::AppData::SAVEI_DRAW_SHUTTER_FRAME) < 1;
    // Phase 1 alone counts as prepare, any phase but 0 as preparing. In phase 2 the command keys
    // are off and select works only with the shutter at rest.
    const bool prepare = app.GetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW) == 1;
    const bool preparing = app.GetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW) != 0;
    if (!w.debugCustomerLv_ && still && state_ != STATE_SELECT_SHELF && !preparing) {
        if (frameCount == 0 && keys.CheckKeyRepeat(Canvas::KEY_LEFT)) {
            // The highlight runs from 0 to 3 and wraps: left from 0 gives 3, right from 3 gives 0.
            // It moves only on a pass with frameCount 0, a limit the pulsed keys below do not
            // have.
            if (w.bottom_command_show)
                w.command_select = w.command_select - 1 < 0 ? 3 : w.command_select - 1;
        } else if (frameCount == 0 && keys.CheckKeyRepeat(Canvas::KEY_RIGHT)) {
            if (w.bottom_command_show)
                w.command_select = w.command_select + 1 > 3 ? 0 : w.command_select + 1;
            else
                UpdateLikeScope();
        } else if ((keys.CheckKeyPulse(Canvas::KEY_UP) || keys.CheckKeyPulse(Canvas::KEY_DOWN)) &&
                   !w.debugSoundTestMode_ && OwnsItem(kItemCommandWindow)) {
            // The last moment for toggling is 75599, and a running monthly sales display blocks it
            // as well.
            if (t <= kToggleUntil && drawMonthlySalesFrame_ == 0) {
                w.bottom_command_show = !w.bottom_command_show;
                // Tested after the flip, so the medal frames are reset on closing and not on
                // opening.
                if (!w.bottom_command_show) {
                    app.SetMedalFrame(0);
                    app.SetPlatinumMedalFrame(0);
                }
            }
        } else if (app.IsPushSoftLabel(windows::SOFT_MODORU)) {
            if (w.bottom_command_show) {
                app.SetMedalFrame(0);
                app.SetPlatinumMedalFrame(0);
            }
            // Back can only close the window, at any daytime hour, but it too waits for the
            // monthly sales display.
            if (drawMonthlySalesFrame_ == 0)
                w.bottom_command_show = false;
        }
    }

    // Reached after the command keys, so select acts on a highlight moved in this same pass. The
    // tests below are in order of precedence: an open info view takes the key before anything
    // else.
    if (keys.CheckKeyPulse(Canvas::KEY_SELECT) && !w.debugCustomerLv_ && (still || prepare)) {
        if (w.infoViewNow_) {
            w.infoViewNow_ = false;
            SetStateSoftLabel(STATE_SELECT_SHELF);
            cursorHideWait_ = 0;
        } else if (w.selectChelfFlag_) {
            const int32_t id = w.selectShelf_;
            const auto& shelves = data::ShopObjects::Get().shelf_;
            // The index is wrapped only at the end of the pass, so it can be out of range here and
            // must be checked before the shelf is read.
            if (id >= 0 && size_t(id) < shelves.size() && shelves[size_t(id)].available_) {
                const auto kind = windows::WindowKinds::TYPE_SUCRET_INFO_GAMEFORM;
                OpenWindow(windows::SubForm::MakeOwnedWindow(kind, String(u"ダミー")), kind,
                           String(u"ダミー"));
            } else if (CheckHaveSetAvailRecipe()) {
                const String talk(kWhichShelf);
                OpenWindow(windows::SubForm::MakeTalkForm(talk), windows::WindowKinds::TYPE_TALK,
                           talk);
                const auto kind = windows::WindowKinds::TYPE_SHELF_CHANGE;
                OpenWindow(windows::SubForm::MakeOwnedWindow(kind, String()), kind, String());
                windows::SubFormShared::Get().manage.addShelfNow = true;
            } else {
                const String talk(kNothingToShow);
                OpenWindow(windows::SubForm::MakeTalkForm(talk), windows::WindowKinds::TYPE_TALK,
                           talk);
            }
        } else if (prepare) {
            SetSelectChelfFlag(false);
            ChangeState(STATE_SELECT_SHELF, true);
        } else if (w.bottom_command_show) {
            ActMedalActAllShelf(w.command_select, false);
        } else {
            // The flag is set in both kinds of selection, but the real-time kind keeps the current
            // state; DrawPopup looks at the same pair.
            w.selectChelfFlag_ = true;
            if (!w.selectChelfRealTime_)
                ChangeState(STATE_SELECT_SHELF, true);
        }
    }

    // Past the last shelf goes to 0 and below 0 goes to the last: with 8 shelves, 8 becomes 0 and
    // -1 becomes 7.
    if (w.selectShelf_ >= shelfMax_)
        w.selectShelf_ = 0;
    else if (w.selectShelf_ < 0)
        w.selectShelf_ = shelfMax_ - 1;
}

}  // namespace game::screen
