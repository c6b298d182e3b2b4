// The shop screen's frame: the layers in their order over the rendered
// scene, the pop-up line, the burst medals, the floor flash and frame, the
// shop effect queue and the form's life-cycle slots.

#include <algorithm>
#include <exception>

#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/input/Touch.h"
#include "framework/render/Graphics.h"
#include "framework/render/Offscreen.h"
#include "framework/resource/ResourceManager.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/data/MapRecords.h"
#include "game/data/SalesDraw.h"
#include "game/data/ShopObjects.h"
#include "game/floor/FloorDraw.h"
#include "game/screen/GameForm.h"
#include "game/screen/MonthlyReport.h"
#include "game/screen/NoticeTexts.h"
#include "game/screen/ScreenWorld.h"
#include "game/state/GameContext.h"
#include "game/travel/TripWindows.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"

namespace game::screen {

namespace {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TouchOption;
using tovel::vanta::util::Log;

// Builds one frame of the shop screen and keeps the small effects and life-cycle duties that go
// with it. Draw sets the view size from the surface and calls _draw, which runs _drawGame for the
// layers and then puts the main menu and the make-point touch on top. The pieces share their state
// through WorldState and AppData, so a layer often depends on a flag or an origin left by an
// earlier one. Effects live in three parallel arrays filled by SetEffect and counted down by
// UpdateEffect. Suspend saves the game, and a failure there is remembered until Resume tells the
// player.
constexpr int32_t kEmpty = state::WorldState::EFFECT_EMPTY;

// The range test relies on the enum order: a state numbered outside MAIN to PREPARE gets no scene
// copy, medals or make points in _drawGame.
bool ValidState(int32_t s) {
    return s >= GameForm::STATE_MAIN && s <= GameForm::STATE_PREPARE;
}

// One of the drawing's timing probes, in debug builds.
void Probe() {
    if (Config::DEBUG)
        GameForm::SetCheckTime();
}

// With no form manager the answer is false, so the debug overlays stay on; they are held back only
// during a capture.
bool Capturing() {
    auto* m = tovel::vanta::form::FormManagerBase::GetInstance();
    return m && m->IsCapturing();
}

// The floor rectangle the flash and the selection frame go round.
constexpr int32_t kFloorX = 18, kFloorY = 46, kFloorW = 203, kFloorH = 119;

// One step of the flash: the colour, the weight of the additive blend (out of 255) and the
// thickness of the border in pixels.
struct FlashRow {
    int32_t r, g, b, ratio, width;
};
// By the steps left: 1, 2, 3, 4 and more.
constexpr FlashRow kFlash[] = {{255, 200, 88, 20, 12},
                               {255, 222, 141, 50, 9},
                               {255, 255, 210, 85, 6},
                               {255, 255, 210, 135, 4}};

}  // namespace

// ---- the frame's touch areas, the scene copy and the remodel layers

namespace {

// The camera area, following the finger while it is held.
void AddCameraTouch(Graphics* g, bool follow) {
    const state::WorldState& w = state::WorldState::Get();
    // While the finger holds the camera, the area reaches far past every edge, so a drag that
    // leaves the view still lands in it. Otherwise it covers the view plus the 24 rows of the top
    // bar.
    if (follow)
        boot::GameView::AddTouch(
            g, boot::GameView::ID_CAMERA, -1000, -1000, 2000, 2000, 0,
            TouchOption::Drag(
                1, 1, TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT));
    else
        boot::GameView::AddTouch(g, boot::GameView::ID_CAMERA, 0, 0, w.VIEW_W, w.VIEW_H + 24, 0,
                                 TouchOption::Drag(1, 1));
}

void AddTopBarKeyTouch(Graphics* g) {
    // Starts 200 above the screen and is 234 tall, so it ends at y = 34, a little below the
    // 24-pixel bar.
    boot::GameView::AddTouch(g, boot::GameView::ID_KEYCLICK, 0, -200,
                             state::WorldState::Get().VIEW_W, 234, 20,
                             TouchOption::Create(TouchOption::FLAG_CANCEL_SCREEN_LIMIT));
}

void AddTripLineTouch(Graphics* g, int32_t y) {
    boot::GameView::AddTouch(
        g, boot::GameView::ID_KEYPRESS, 114, y, 122, 12, 10,
        TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(12, 12, 15, 5));
}

// The rendered scene copied under the top bar.
void DrawSceneCopy(Graphics* g) {
    const state::WorldState& w = state::WorldState::Get();
    const auto& off = ScreenWorld::Get().offGameScreen_;
    // The offscreen form is absent after Finish has dropped it; the frame then simply goes without
    // the scene.
    if (!g || !off)
        return;
    if (auto* image = off->GetImage())
        g->DrawScaledImage(image, 0, 24, float(w.VIEW_W), float(w.VIEW_H), 0, 24,
                           GameForm::SurfaceW(), GameForm::SurfaceH() - 24);
}

// The remodel screen's layers, in their order: the back wall, the inner
// wall, the shop front with the chosen part outlined (and the shutter's
// preview), the part buttons, the medals, the top strip and the hint.
void DrawReform(GameForm& form, Graphics* g, int32_t gameH) {
    // The margins go through state::Paint and are called even without a Graphics; the layers after
    // them take the raw pointer and are skipped.
    GameForm::DrawYohaku(g, gameH);
    if (!g)
        return;
    GameForm::DrawReformBack(g);
    GameForm::DrawShopInnerBack(g, false);
    GameForm::DrawShopBack(g, true);
    GameForm::DrawSelectInteriorInfo(g);
    form.DrawMedalReform(g);
    GameForm::DrawReformTopInfoLoop(g);
    form.DrawUrsinTalkPop(g);
}

}  // namespace

// ---- the frame

void GameForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    state::WorldState& w = state::WorldState::Get();
    // Refreshed before anything is drawn, because the touch areas, the scene copy and the pop-up
    // clip read these values. A 240 by 400 surface gives a view of 240 by 376, the rest being the
    // top bar.
    w.VIEW_W = GameForm::SurfaceW();
    w.VIEW_H = GameForm::SurfaceH() - 24;
    _draw(g);
    if (Config::DEBUG && !Capturing() && w.drawDebugInfo_ && g) {
        DrawSleepTime(g);
        DrawInnerRealTime(g);
    }
    if (Config::DEBUG && !Capturing() && w.drawDebugMemory_ && g) {
        apdat_->DebugDraw(g);
        apdat_->DrawMemory(g, 220, 10);
        DrawCheckTime(g);
    }
}

void GameForm::_draw(Graphics* g) {
    // The menu comes after every game layer so that it covers them. The make-point touch is last,
    // and needs the origin back at 0, 0 since a layer may have moved it.
    _drawGame(g);
    if (g)
        DrawMainMenu(g);
    const state::WorldState& w = state::WorldState::Get();
    if (w.showMakePoint_ > 0 && !w.nowReformMode_) {
        if (g)
            g->SetOrigin(0, 0);
        trip::Trip::SetTouchHealMakePoint(g);
    }
}

void GameForm::_drawGame(Graphics* g) {
    state::WorldState& w = state::WorldState::Get();
    state::AppData& app = *apdat_;
    // With enableDrawAll set in a debug build no game layer is drawn at all; _draw still goes on
    // to the main menu.
    if (Config::DEBUG && w.enableDrawAll)
        return;
    // These two pages replace the shop entirely: they return before the camera touch, the scene
    // copy and the counters are reached.
    if (mainPage_ == MAINPAGE_SUCRET) {
        DrawTopBar(g);
        return;
    }
    if (mainPage_ == MAINPAGE_CUSTOMER) {
        if (g)
            floor::DrawCustomerAll(g);
        return;
    }
    app.ClearZSortObjects();
    Probe();
    const bool reform = w.nowReformMode_;
    if (!reform) {
        auto* view = boot::GameView::GetInstance();
        // The wide, following area is asked for only when the first touch already belongs to the
        // camera; a missing view counts as not held.
        AddCameraTouch(g, view && view->CheckFirstTouch(boot::GameView::ID_CAMERA));
    }
    if (!w.selectChelfFlag_ && !reform && (state_ == STATE_MAIN || state_ == STATE_PREPARE))
        AddTopBarKeyTouch(g);
    DrawTopBar(g);
    Probe();

    // The size found here is kept while the view is set to the full surface, and goes back before
    // DrawSceneCopy, which reads VIEW_W and VIEW_H.
    const int32_t viewW = w.VIEW_W, viewH = w.VIEW_H;
    const int32_t gameW = GameForm::SurfaceW(), gameH = GameForm::SurfaceH();
    w.VIEW_W = gameW;
    w.VIEW_H = gameH - 24;
    if (g)
        g->SetOrigin(0, 0);
    // Cleared a second time so that z-sort entries added since the first clearing, for instance by
    // the top bar, do not carry into the layers below.
    app.ClearZSortObjects();

    const bool top = IsTopForm();
    Probe();
    if (ValidState(state_)) {
        w.VIEW_W = viewW;
        w.VIEW_H = viewH;
        if (!reform)
            DrawSceneCopy(g);
        // The medal counters belong to the uncovered screen only, while the make-point display
        // below is drawn under a window as well.
        if (top && g) {
            app.DrawMedal(g, 10, 50);
            app.DrawPlatinumMedal(g, 10, 72);
        }
        trip::Trip::DrawMakePoint(g, 4, 6);
        trip::Trip::DrawHealMakePointEffect(g);
    }
    Probe();
    // Remodelling swaps in its own layers; the news line and the burst medals are left out of it.
    if (reform) {
        DrawReform(*this, g, gameH);
    } else {
        if (g)
            screen::DrawMonthlyNewsOnlyString(g, TopFormIsWindow() || w.mainMenuOn_);
        DrawBurstMedal(g, 0);
    }
    Probe();
    DrawCommandWindowOnlyString(g);
    Probe();
    // The shelf information shows only outside the preparation phases. It moves up 17 pixels while
    // a mail order is under way, and the origin is reset afterwards for the layers that follow.
    if (w.selectChelfFlag_ && app.GetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW) == 0) {
        const bool truck = travel::TripChecks::CheckMailOrderNow();
        DrawBottomInfo(g, truck ? -17 : 0);
        if (g)
            g->SetOrigin(0, 0);
    }
    Probe();
    DrawPopup(g);
    Probe();
    if (top) {
        // The treasure bar draws relative to a point 293 above the bottom edge: on a surface 400
        // high the origin is y = 107. It must return to 0, 0 or the later layers would shift with
        // it.
        if (g)
            g->SetOrigin(0, float(gameH - 293));
        trip::Trip::DrawTresureEventBottom(g);
        if (g)
            g->SetOrigin(0, 0);
    }
    Probe();
    if (top && !reform && w.showMoveSellInfo_ && app.CheckGetServerTimeIs() &&
        trip::Trip::CheckMoveFirstActDone()) {
        // The key area follows the trip line. With popY and command_off_y at 0 and a height of 400
        // it sits at y = 331, or at 301 while sugorokuNow_ is set.
        int32_t y = w.popY + gameH - w.command_off_y - 69;
        if (w.sugorokuNow_)
            y -= 30;
        AddTripLineTouch(g, y);
    }
    // Any value but -1 draws the counters again at the same places, now over the pop-up and the
    // bottom layers.
    if (w.nowAndroidMenuSelect_ != -1) {
        trip::Trip::SetShowMakePointTime(1);
        trip::Trip::DrawMakePoint(g, 4, 6);
        if (g) {
            app.DrawMedal2(g, 10, 50);
            app.DrawPlatinumMedal2(g, 10, 72);
        }
    }
    Probe();
    if (top)
        data::SalesDraw::DrawSalesInfo(g);
    Probe();
    if (Config::DEBUG && w.debugFPS_ && !Capturing() && g)
        floor::DrawCustomerFriendId(g);
}

bool GameForm::TopFormIsWindow() const {
    if (!formMan_)
        return false;
    // Mostly the screen itself, which needs no cast.
    if (formMan_->IsTop(this))
        return GetId() == state::AppData::FORMID_SUB;
    // The top form may be of another class; the cast then gives null and the answer is false.
    const auto topForm = formMan_->GetTopForm();
    const auto* base = dynamic_cast<const boot::MyFormBase*>(topForm.get());
    return base && base->GetId() == state::AppData::FORMID_SUB;
}

// ---- the pieces

void GameForm::DrawYohaku(const state::Paint& g, int32_t game_h) {
    if (game_h < 330)
        return;
    // The height beyond 330 is split between two bands, rounding down. For 400, c is 35: one band
    // covers y 0 to 35, the other 312 to 347, and 53 rows stay free beneath it.
    const int32_t c = (game_h - 330) / 2;
    g->PushOrigin(0, 0);
    g->SetColor(int32_t(0xFF161616u));
    g->FillRect(0, 0, 240, float(c));
    g->SetColor(int32_t(0xFF7D7774u));
    g->FillRect(0, float(game_h - c - 53), 240, float(c));
    g->PopOrigin();
}

int32_t GameForm::PopupLineY() {
    const state::WorldState& w = state::WorldState::Get();
    // DrawPopup lifts its clip by the same 18 pixels during a treasure event. Change both
    // together, or the text slides out of the clip and is cut.
    const int32_t s = w.showTresureEventNow_ ? -18 : 0;
    return 188 - w.command_off_y + s + w.android_zureY;
}

void GameForm::DrawPopup(const state::Paint& g) {
    const state::WorldState& w = state::WorldState::Get();
    // During shelf selection the pop-up line remains only in the real-time kind, where the floor
    // keeps running in the main state.
    if (w.mainMenuOn_ || w.nowReformMode_ || !IsTopForm() ||
        (w.selectChelfFlag_ && !w.selectChelfRealTime_))
        return;
    const int32_t s = w.showTresureEventNow_ ? -18 : 0;
    // A strip 22 high: on a surface of 400 it spans y 325 to 347, or 307 to 329 during a treasure
    // event. The clip is pushed and popped even when there is no Graphics, so the two stay paired.
    g->PushClip(0, float(GameForm::SurfaceH() + s - 75), float(w.VIEW_W), 22);
    if (auto* gr = g->GetGraphics())
        apdat_->DrawPopupBuffer(gr, 0, PopupLineY());
    g->PopClip();
}

void GameForm::DrawBurstMedal(Graphics* g, int32_t y) {
    if (!g)
        return;
    g->PushOrigin(0, float(y), false);
    data::ShopObjects::Get().effectBurstMedal_.DrawShop(g);
    g->PopOrigin();
}

void GameForm::DrawScreenBlack(const state::Paint& g) {
    const auto& back = state::AppData::Context().resBack_;
    if (!back)
        return;
    g->PushOrigin(0, 0);
    // One tile more than the whole hundreds, so the remainder at the bottom is covered: a height
    // of 350 gives 4 tiles, at 0, 100, 200 and 300.
    const int32_t n = GameForm::SurfaceH() / 100 + 1;
    for (int32_t i = 0; i < n; ++i)
        back->DrawSeb(*g, 0, float(i * 100), 7);
    g->PopOrigin();
}

bool GameForm::NotDraw() {
    return state::WorldState::Get().notDraw_;
}

void GameForm::SetFlashShopArea() {
    // Arms the flash only while the shutter frame is below 1. DrawFlashShopArea reads this counter
    // but does not lower it.
    if (ModeChangeEnable())
        state::WorldState::Get().flashShopArea_ = 5;
}

void GameForm::DrawFlashShopArea(const state::Paint& g) {
    const int32_t v = state::WorldState::Get().flashShopArea_;
    if (v <= 0)
        return;
    // The check above keeps the index from going negative. A value of 5 or 4 takes the last row
    // (weight 135, width 4) and 1 takes the first (weight 20, width 12), so the border widens and
    // fades as the count falls.
    const FlashRow& f = kFlash[std::min(v, 4) - 1];
    const int32_t wd = f.width;
    g->PushRenderMode(tovel::vanta::ui::Graphics::OP_ADD, f.ratio, 255 - f.ratio);
    // Packed as opaque ARGB in unsigned arithmetic, since the alpha byte would not fit a signed
    // int: 255, 200, 88 becomes 0xFFFFC858.
    g->SetColor(int32_t(0xFF000000u | uint32_t(f.r) << 16 | uint32_t(f.g) << 8 | uint32_t(f.b)));
    // The side strips include the corners and the top and bottom strips stop at the floor's width.
    // No pixel is added twice, which would leave bright corners. At width 4 the sides are 127
    // high, from y = 42.
    const float side = float(kFloorH + 2 * wd);
    g->FillRect(float(kFloorX - wd), float(kFloorY - wd), float(wd), side);
    g->FillRect(float(kFloorX + kFloorW), float(kFloorY - wd), float(wd), side);
    g->FillRect(float(kFloorX), float(kFloorY - wd), float(kFloorW), float(wd));
    g->FillRect(float(kFloorX), float(kFloorY + kFloorH), float(kFloorW), float(wd));
    g->PopRenderMode();
}

void GameForm::DrawShopInfoFrame(const state::Paint& g) {
    if (!state::WorldState::Get().selectChelfFlag_)
        return;
    g->SetColor(int32_t(0xFFA8FB94u));
    // Written out rather than derived from the floor constants: it begins one pixel further left
    // and is two wider, so a change to kFloorX or kFloorW does not reach it.
    g->DrawRect(17, 46, 205, 119);
}

void GameForm::SetEffect(int32_t effect, int32_t value, int32_t frame) {
    state::WorldState& w = state::WorldState::Get();
    // Takes the first free slot and writes all three arrays at that index. When no slot is free
    // the new effect is dropped without notice.
    for (size_t i = 0; i < w.effect_.size(); ++i) {
        if (w.effect_[i] == kEmpty || w.effect_[i] < 0) {
            w.effect_[i] = effect;
            w.effectValue_[i] = value;
            w.effectFrame_[i] = frame;
            return;
        }
    }
}

void GameForm::UpdateEffect(bool main_loop) {
    state::WorldState& w = state::WorldState::Get();
    const size_t n = w.effect_.size();
    for (size_t i = 0; i < n; ++i) {
        if (w.effect_[i] == kEmpty)
            continue;
        // The count may reach 0 and the effect still stands; it ends on the update that takes it
        // to -1. An effect set with frame 2 survives two updates and goes on the third.
        if (--w.effectFrame_[i] >= 0)
            continue;
        if (main_loop) {
            // Slot 0 leaves whichever slot ran out: harmless while every
            // entry lasts the same number of frames.
            for (size_t j = 0; j + 1 < n; ++j) {
                w.effect_[j] = w.effect_[j + 1];
                w.effectValue_[j] = w.effectValue_[j + 1];
                w.effectFrame_[j] = w.effectFrame_[j + 1];
            }
            w.effect_[n - 1] = w.effectValue_[n - 1] = w.effectFrame_[n - 1] = kEmpty;
        } else {
            // Outside the main loop the slot is emptied in place, and the gap is open to the next
            // SetEffect.
            w.effect_[i] = w.effectValue_[i] = w.effectFrame_[i] = kEmpty;
        }
    }
}

void GameForm::ClearEffect() {
    state::WorldState& w = state::WorldState::Get();
    w.effect_.fill(kEmpty);
    w.effectValue_.fill(kEmpty);
    w.effectFrame_.fill(kEmpty);
}

void GameForm::CheckMoveSalesBackBlack() {
    // Only the value 2 is lowered, to 1; any other setting is left as it is.
    auto& core = windows::SubForm::Shared().core;
    if (core.back_black == 2)
        core.back_black = 1;
}

void GameForm::SetDrawSleepTime(int64_t offlineTime) {
    state::WorldState& w = state::WorldState::Get();
    // Clamped before the cast, so a very long absence shows as the largest int32_t instead of
    // wrapping to a wrong or negative number.
    w.debugSleepTime_ = int32_t(std::clamp<int64_t>(offlineTime, INT32_MIN, INT32_MAX));
    w.debugSleepTimeShow_ = 100;
}

void GameForm::DrawSleepTime(const state::Paint& g) {
    state::WorldState& w = state::WorldState::Get();
    if (w.debugSleepTimeShow_ < 1)
        return;
    const String text = String(u"今回のｵﾌﾗｲﾝ時間 : ") +
                        String::FromUtf8(std::to_string(w.debugSleepTime_)) + String(u"秒");
    // Four white copies one pixel away on each side form the outline. The red text must come after
    // them or it would be covered.
    g->SetColor(int32_t(0xFFFFFFFFu));
    static constexpr int32_t kShadow[4][2] = {{31, 50}, {29, 50}, {30, 51}, {30, 49}};
    for (const auto& p : kShadow)
        g->DrawString(text, float(p[0]), float(p[1]), 0);
    g->SetColor(int32_t(0xFFFF0000u));
    g->DrawString(text, 30, 50, 0);
    // Counted per drawn frame, so the 100 frames do not run down while the debug overlay is
    // switched off.
    --w.debugSleepTimeShow_;
}

void GameForm::SetCursor(int32_t x, int32_t y) {
    state::AppData& app = *state::AppData::GetInstance();
    // Both axes are held to -120 to 234 before saving: 300 is stored as 234 and -500 as -120.
    app.SetSaveInt(state::AppData::SAVEI_CURSOR_X, std::clamp(x, -120, 234));
    app.SetSaveInt(state::AppData::SAVEI_CURSOR_Y, std::clamp(y, -120, 234));
}

int32_t GameForm::GetChipSeb(const data::ChipModel& model) {
    // 99 is the last number passed through; 100 and above give -1.
    return model.seb_ > 99 ? -1 : model.seb_;
}

// ---- life cycle

bool GameForm::Resume() {
    boot::MyFormBase::Resume();
    if (lastSaveFailed_) {
        // Cleared before the talk opens, so one failed save is announced once and not on each
        // later return.
        lastSaveFailed_ = false;
        Talk(SaveFailedNotice());
    }
    return true;
}

void GameForm::Suspend() {
    boot::MyFormBase::Suspend();
    // A covered screen does not save; the base class has been suspended by then in either case.
    if (!IsTopForm())
        return;
    try {
        state::AppData::GetInstance()->SaveGame(true);
    } catch (const std::exception& e) {
        // The record files are written whole or not at all, so the last
        // save is still there; the player hears of it on the way back.
        Log::Info(String(u"GameForm.suspend(): the automatic save failed"), &e);
        lastSaveFailed_ = true;
    }
}

bool GameForm::Finish() {
    boot::MyFormBase::Finish();
    // Taken by reference, so setting it to null clears ScreenWorld's own pointer, which is what
    // DrawSceneCopy tests. Dispose has to come first, while the object can still be reached.
    auto& off = ScreenWorld::Get().offGameScreen_;
    if (off) {
        off->Dispose();
        off = nullptr;
    }
    if (auto* app = tovel::vanta::ui::IApplication::GetCurrentApp())
        app->ResetOrientation();
    return true;
}

int32_t GameForm::GetHashCode() const {
    return Object::GetHashCode();
}

core::String GameForm::SaveFailedNotice() {
    return String(screen_notices::kSaveFailed);
}

}  // namespace game::screen
