// The making screen's frame: the stage with the sweet, the price tag, the
// status panel, the sweetness and texture panel, the category tabs, the
// calorie and gain read-outs, the smoke, the syrup, the hint lines, the
// margins and the touch areas. The list on the right half is MakingList.cpp.
//
// Drawing changes the state (records, shown values, the clamp, pushed talks),
// so every effect is a function of its own that Draw calls in its order; a
// null Graphics paints nothing and still runs them.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "framework/app/Graph.h"
#include "framework/input/Touch.h"
#include "framework/render/Font.h"
#include "framework/render/Graphics.h"
#include "framework/render/Offscreen.h"
#include "framework/text/TextFormat.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/making/MakingDraw.h"
#include "game/making/MakingForm.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"
#include "game/windows/manage/ClerkWindows.h"

namespace game::making {

using core::String;
using state::AppData;
using state::MakingState;
using sweets::Sweets;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TouchOption;
using windows::SubForm;

namespace {

// Common sprites.
constexpr int32_t C_MAKING_STAGE = 70, C_DENDOU_STAGE = 223, C_DENDOU_RIGHT = 224, C_BOTTOM = 285,
                  C_STATUS_PANEL = 66, C_CALORY_PANEL = 122, C_LIMIT_MARK = 368, C_GRADE = 100,
                  C_NEW_RECORD = 171, C_GAUGE = 163, C_GAUGE_CELL = 187, C_TABS = 91, C_ARROWS = 16,
                  C_HINT = 166;
// Digit sets.
constexpr int32_t N_STATUS = 168, N_PRICE_TAG = 69, N_GAIN = 192, N_REST = 120, N_COMBO = 93;
// Effect sprites.
constexpr int32_t E_BOTTLE = 8, E_STREAM = 9, E_SMOKE = 20, E_COMBO_LABEL = 26, E_BORDER = 87,
                  E_MARGIN = 88;
constexpr int32_t K_RED_SWEEP = 6;
constexpr int32_t kItemSyrupFirst = 39;
constexpr int32_t kAnchorRight = Graphics::ANCHOR_RIGHT, kAnchorLeft = Graphics::ANCHOR_LEFT,
                  kAnchorCenter = Graphics::ANCHOR_CENTER;

// N counts the literal's terminating zero, so the string length is N - 1.
template <size_t N>
String Lit(const char16_t (&text)[N]) {
    return String::Static(text, int32_t(N - 1));
}

constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return state::tables::ColorOfRGB(r, g, b);
}

bool Japanese() {
    return AppData::IsJapaneseStyle();
}

// Dereferences without a test, so callers need the AppData instance to exist already.
AppData& App() {
    return *AppData::GetInstance();
}

Sweets& Sweet() {
    return Sweets::GetInstance();
}

// Keeps a value within 0 to 10, the range of frames DrawSweetTex uses for the filled gauge; frames
// 11 and 12 of that sprite are drawn as separate parts.
int32_t Clamp10(int32_t v) {
    return v < 1 ? 0 : std::min(v, 10);
}

// The origin of the making area: the 240 x 256 area centred on the view.
int32_t AreaY() {
    // A view 300 high gives 22, and one 256 high gives 0. A lower view gives a negative origin,
    // cutting the area at both ends.
    return (MakingForm::GameHeight() - 256) / 2;
}

}  // namespace

// ---- sizes

// The view the screen was set up on; none before its Init.
int32_t MakingForm::GameHeight() {
    MakingForm* screen = GetInstance();
    boot::GameView* view = screen ? screen->view_ : nullptr;
    // The fallback of 300, like 240 for the width, lets sizes be computed while no screen or view
    // exists.
    return view ? view->GetGameHeight() : 300;
}

int32_t MakingForm::GameWidth() {
    MakingForm* screen = GetInstance();
    boot::GameView* view = screen ? screen->view_ : nullptr;
    return view ? view->GetGameWidth() : 240;
}

const tovel::vanta::ui::TextFormat* MakingForm::TenPoint() {
    // Parsed once per screen: the drawing asks for it every frame, and the
    // format holds fonts of the running game.
    if (!tenPoint_) {
        tenPoint_ = std::make_unique<tovel::vanta::ui::TextFormat>();
        tenPoint_->Init(String(u"10"));
    }
    return tenPoint_.get();
}

// Converts the view's width into unscaled units, with scale_ as a percentage: 240 at scale 60 and
// VIEW_X 0 becomes 400. A scale of 0 returns 0 instead of dividing by it.
int32_t MakingForm::GetGameWidth() const {
    return scale_ == 0 ? 0 : (GameWidth() - VIEW_X) * 100 / scale_;
}

int32_t MakingForm::GetGameHeight() const {
    return scale_ == 0 ? 0 : (GameHeight() - VIEW_Y) * 100 / scale_;
}

// Sizes the image for a view shown at 60 percent. The extra pixel covers what the integer division
// cuts off; a 240 x 300 view asks for 401 x 501.
void MakingForm::GameScreenLayout(int32_t& width, int32_t& height,
                                  tovel::vanta::ui::Image::Format& format,
                                  tovel::vanta::ui::Image::Filter& filter) {
    width = GameWidth() * 100 / 60 + 1;
    height = GameHeight() * 100 / 60 + 1;
    format = tovel::vanta::ui::Image::Format::ARGB32;
    filter = tovel::vanta::ui::Image::Filter::Point;
}

// Paints nothing: it drops the z-sorted objects and withdraws the request to reset the offscreen,
// then reports success.
bool MakingForm::StaticRender(Graphics*, tovel::vanta::ui::Offscreen*) {
    if (AppData* app = AppData::GetInstance())
        app->ClearZSortObjects();
    state::WorldState::Get().resetOffscreen_ = false;
    return true;
}

// Returns false only when a filled target exists and another form lies on top. The view size is
// refreshed in either case.
bool MakingForm::RenderGameScreen(Graphics*, tovel::vanta::ui::Offscreen* target) {
    VIEW_W = GameWidth() - VIEW_X;
    VIEW_H = GameHeight() - VIEW_Y;
    return !(target && !target->IsEmpty() && !AppData::IsTopForm(this));
}

// ---- effects of the drawing on the state

void MakingForm::ClampStatusToLimit() {
    MakingState& s = S();
    // Reaching the limit exactly also counts as being at it. The flags kept here make Draw blink
    // the limit mark beside each capped value.
    const int32_t limit = App().GetParamLimit();
    int32_t* values[3] = {&s.temp_boost_app, &s.temp_boost_tas, &s.temp_boost_fla};
    for (size_t i = 0; i < 3; ++i) {
        statusAtLimit_[i] = *values[i] >= limit;
        if (statusAtLimit_[i])
            *values[i] = limit;
    }
}

// Recomputes the shown values from the sweet, cutting fractions off: 7 at a factor of 1.5 becomes
// 10. The result is not clamped here, so Draw must run ClampStatusToLimit before it shows these
// values in the next frame.
void MakingForm::SetShownStatus() {
    MakingState& s = S();
    const Sweets& sweet = Sweet();
    const double mag = GetProductMag();
    s.temp_boost_app = int32_t(mag * sweet.finalAppearance_);
    s.temp_boost_tas = int32_t(mag * sweet.finalTaste_);
    s.temp_boost_fla = int32_t(mag * sweet.finalFlavor_);
}

// Compares the sweet's own final values, without the factor that SetShownStatus applies, and does
// so only in create mode with save data present. It raises the record flags but does not lower
// them.
void MakingForm::RaiseBestValues() {
    if (mode_ != MODE_CREATE)
        return;
    MakingState& s = S();
    AppData& app = App();
    if (!app.HasSaveData())
        return;
    const Sweets& sweet = Sweet();
    struct Best {
        state::SaveI slot;
        int32_t value;
        bool* flag;
    };
    const Best bests[3] = {
        {state::SAVEI_SUCRET_APPEARANCE_HIGH_SCORE, sweet.finalAppearance_, &s.newRecord_app},
        {state::SAVEI_SUCRET_TASTE_HIGH_SCORE, sweet.finalTaste_, &s.newRecord_tas},
        {state::SAVEI_SUCRET_FLAVOR_HIGH_SCORE, sweet.finalFlavor_, &s.newRecord_fla}};
    for (const Best& b : bests) {
        // Equalling the best is no record. Since the new best is stored at once, a second call in
        // the same frame finds equal values and changes nothing.
        if (b.value > app.GetSaveInt(b.slot)) {
            app.SetSaveInt(b.slot, b.value);
            *b.flag = true;
        }
    }
}

// Chooses the remark by the calories left. With a limit of 1000, 99 left is near the limit, 100 to
// 199 draws the warning, 200 or more is fine, and exactly 0 is still not over. A null string,
// meaning no remark, comes back for fewer than two materials or none of genre 3.
String MakingForm::CaloryComment() {
    Sweets& sweet = Sweet();
    const bool base = std::any_of(sweet.haveMaterial_.begin(), sweet.haveMaterial_.end(),
                                  [](const sweets::Material& m) { return m.genre_ == 3; });
    if (sweet.haveMaterial_.Size() < 2 || !base)
        return String();
    const int32_t limit = sweet.GetCaloryLimit();
    const int32_t r = limit - sweet.calory_;
    if (r < 0) {
        // Choosing the text also marks the sweet as over its limit, so this method is more than a
        // query.
        sweet.calory_over = true;
        return Lit(u"<co=ff0000>高ｶﾛﾘｰです");
    }
    // The tenth is cut to a whole number, unlike the fifth below: at a limit of 95 the bound is 9,
    // so 9 left still falls to the next remark.
    if (r < int32_t(limit * 0.1))
        return Lit(u"そろそろ限界");
    if (r < limit * 0.2)
        return Lit(u"高ｶﾛﾘｰ注意");
    return Lit(u"まだいけます");
}

void MakingForm::UpdateUpAppearance() {
    MakingState& s = S();
    // Runs through the offset table as the time falls: 20 reads entry 0, 10 reads entry 10 and 0
    // reads entry 20. Times above 20 would give a negative index and use entry 19 instead; the
    // upper bound of 29 stops an overrun if the time goes below zero.
    const int32_t i = 20 - s.paramUpTime_;
    s.paramUpOffY_ = s.paramFuwa[size_t(i < 0 ? 19 : std::min(i, 29))];
    struct Lift {
        int32_t gain;
        int32_t& old;
        int32_t& time;
        int32_t& zure;
    };
    Lift lifts[3] = {
        {s.statusUpAppearance_, old_statusUpAppearance_, param1_y_zure_time, param1_y_zure},
        {s.statusUpTaste_, old_statusUpTaste_, param2_y_zure_time, param2_y_zure},
        {s.statusUpFlavor_, old_statusUpFlavor_, param3_y_zure_time, param3_y_zure}};
    // A changed gain lifts its number by one pixel for two calls: the time goes to 2, then 1, then
    // 0, and the lift is -1, -1, 0. Another change in between starts the count again.
    for (Lift& l : lifts) {
        if (l.gain == l.old)
            l.time = std::max(l.time - 1, 0);
        else
            l.time = 2;
        l.zure = l.time > 0 ? -1 : 0;
        l.old = l.gain;
    }
}

// The latch is released only when OverHeight_ returns to 0; values other than 0 and 1 leave it as
// it is.
void MakingForm::CheckOverHeightTalk() {
    const int32_t over = Sweet().OverHeight_;
    if (over != 1) {
        if (over == 0)
            overHeightTalkPushed_ = false;
        return;
    }
    // Drawn every frame while the stack stands too high: one talk per stack.
    if (overHeightTalkPushed_)
        return;
    overHeightTalkPushed_ = true;
    PushWindow(windows::manage::MakeTalkAndClerkForm(String(u"")));
}

// Maps a sauce id to its frame in the stream sprite, several ids sharing one frame. For -1, Draw
// shows the bottle without a stream.
int32_t MakingForm::SauceStreamFrame(int32_t id) {
    switch (id) {
        case 4:
            return 0;
        case 7:
            return 2;
        case 17:
        case 107:
            return 7;
        case 23:
        case 108:
        case 110:
            return 1;
        case 68:
        case 111:
            return 5;
        case 70:
        case 113:
            return 6;
        case 72:
        case 109:
            return 4;
        case 83:
        case 112:
            return 3;
        default:
            return -1;
    }
}

// The banner has to fit in the strip above the centred area with 8 pixels to spare: a view 320
// high leaves 32 and so takes banners up to 24 high. It is also refused while another form is on
// top.
bool MakingForm::BannerFits(int32_t bannerHeight) const {
    return AppData::IsTopForm(this) && (GameHeight() - 256) / 2 - 8 >= bannerHeight;
}

// True only while the top form is a sub form of the server time type. The id is compared first,
// and the cast still guards against a form of another class carrying that id.
bool MakingForm::LoadingNow() const {
    auto* manager = formMan_ ? formMan_ : boot::FormManager::GetInstance();
    if (!manager)
        return false;
    const auto top = manager->GetTopForm();
    if (!top || top->GetId() != AppData::FORMID_SUB)
        return false;
    const auto* window = dynamic_cast<const windows::SubForm*>(top.get());
    return window && window->type_ == windows::WindowKinds::TYPE_GET_SERVER_TIME;
}

// ---- drawing

void MakingForm::Draw(Graphics* g) {
    MakingState& s = S();
    Sweets& sweet = Sweet();
    Pen pen(g);
    // The entry origin is kept because the steps below move the pen to the making area, and step
    // 21 needs to come back to the screen's own corner.
    const int32_t screenX = pen.OriginX(), screenY = pen.OriginY();
    const int32_t H = GameHeight(), W = GameWidth();
    // 1.
    if (g)
        g->BeginGLRender(true);
    boot::MyFormBase::Draw(g);
    // Refreshed once per frame ahead of the helpers, which read mode_ to decide whether they draw
    // at all.
    mode_ = GetNowMode();
    VIEW_W = W - VIEW_X;
    VIEW_H = H - VIEW_Y;
    // Copies for step 15, which puts the view size back whatever the steps in between leave in the
    // members.
    const int32_t viewW = VIEW_W, viewH = VIEW_H;
    // 2.
    if (LoadingNow()) {
        // This early return has to close the GL render itself. It also skips the clamp, the
        // records and the talks below, so the state stands still while loading.
        DrawLoading(g);
        if (g)
            g->EndGLRender(false);
        return;
    }
    // 3.
    if (g) {
        // While the camera touch is held, its area grows far beyond the view so that a drag
        // continues outside it; otherwise only the view starts one.
        const bool held = boot::GameView::GetInstance() &&
                          boot::GameView::GetInstance()->CheckTouch(boot::GameView::ID_CAMERA, 0);
        if (held)
            boot::GameView::AddTouch(
                g, boot::GameView::ID_CAMERA, -1000, -1000, 2000, 2000, 0,
                TouchOption::Drag(
                    1, 1, TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT));
        else
            boot::GameView::AddTouch(g, boot::GameView::ID_CAMERA, VIEW_X, VIEW_Y, VIEW_W, VIEW_H,
                                     0, TouchOption::Drag(1, 1));
    }
    // 4.
    const int32_t areaX = screenX, areaY = screenY + AreaY();
    pen.SetOrigin(areaX, areaY);
    pen.Fill(0, 0, 240, 256, Rgb(255, 255, 255));
    pen.Com(C_BOTTOM, -1, 0, 251);
    pen.Com(mode_ == MODE_CREATE ? C_MAKING_STAGE : C_DENDOU_STAGE, -1, 0, 2);
    if (s.chanceMode_) {
        // The background brightens for 20 frames and then jumps back: green runs from 230 to 249
        // and blue from 140 to 216.
        const int32_t m = frame_ % 20;
        pen.Fill(0, 0, 240, 252, Rgb(255, 230 + m, 140 + 4 * m));
    }
    // The sweep moves 60 pixels a frame and repeats every 16 frames, from x 12 to 912. The product
    // is taken in 64 bits so that a large frame count cannot overflow it.
    if (s.redFlash_)
        pen.Sprite('K', K_RED_SWEEP, -1, 0, int32_t(12 + (60 * int64_t(frame_)) % 960));
    if (s.nowSauceWaitTime_ > 0 || s.nowDrawSauceBox_) {
        // The bottle uses its second frame once the wait is over and the elapsed time is 4 to 16;
        // the stream runs one count longer, to 17.
        const bool pouring =
            s.nowSauceWaitTime_ < 1 && s.nowSauceTimeEla_ >= 4 && s.nowSauceTimeEla_ <= 16;
        pen.Sprite('E', E_BOTTLE, pouring ? 1 : 0, 66, 49);
        const int32_t stream = SauceStreamFrame(s.nowSauceId_);
        if (stream >= 0 && s.nowSauceTimeEla_ >= 4 && s.nowSauceTimeEla_ <= 17)
            pen.Sprite('E', E_STREAM, stream, 60, 59);
    }
    // 5.
    // Sweets::Draw sets its origin outright: the making area's (0, 17).
    if (g)
        sweet.Draw(g, areaX + (mode_ == MODE_CREATE ? 0 : slide_x), areaY + 17);
    if (mode_ == MODE_CREATE)
        pen.PriceTag(N_PRICE_TAG, s.nehudaChanging_, 53, 183, kAnchorCenter);
    DrawSkillUseHuman(g);
    pen.SetOrigin(areaX, areaY);
    if (mode_ == MODE_CREATE) {
        pen.Fill(124, 0, 116, 240, Rgb(255, 164, 219));
        pen.Line(123, 0, 123, 239, Rgb(255, 243, 227));
        pen.Line(124, 0, 124, 239, Rgb(107, 45, 32));
        pen.Fill(0, 206, 124, 50, Rgb(40, 98, 114));
        pen.Fill(1, 207, 122, 48, Rgb(128, 170, 255));
        pen.Fill(2, 208, 120, 46, Rgb(217, 245, 255));
        // Five digits need the wider panel frame. This looks at the values before the clamp of
        // step 6.
        const bool wide = std::max({s.temp_boost_app, s.temp_boost_tas, s.temp_boost_fla}) > 9999;
        pen.Com(C_STATUS_PANEL, wide ? 3 : 0, 0, 206);
        pen.Com(C_CALORY_PANEL, -1, 124, 205);
    } else {
        pen.Com(C_DENDOU_RIGHT, -1, 124, 0);
        DrawDendouStage(g, 5);
    }
    // 6.
    CheckStatusLimit();
    // Must come before step 7, whose digits, limit marks and grades read the clamped values. Step
    // 8 then overwrites them for the next frame, so the numbers on the panel trail the sweet by
    // one frame.
    ClampStatusToLimit();
    // 7.
    if (mode_ == MODE_CREATE) {
        const int32_t values[3] = {s.temp_boost_app, s.temp_boost_tas, s.temp_boost_fla};
        const int32_t most = std::max({values[0], values[1], values[2]});
        // The largest of the three values decides the column for all the grades, moving them left
        // as the numbers widen so that they stay aligned.
        const int32_t gradeX = most > 9999 ? 57 : most > 999 ? 66 : 69;
        for (int32_t i = 0; i < 3; ++i) {
            pen.Digits(N_STATUS, values[i], 118, 209 + 15 * i, kAnchorRight);
            if (statusAtLimit_[size_t(i)] && (frame_ / 12) % 2 == 0)
                pen.Com(C_LIMIT_MARK, -1, 90, 211 + 15 * i);
        }
        DrawStatusNewRecord(g);
        for (int32_t i = 0; i < 3; ++i)
            pen.Com(C_GRADE, CheckGrade(values[i]), gradeX, 210 + 15 * i);
    }
    // 8.
    SetShownStatus();
    // 9.
    sweet.DrawComboEffectAll(g);
    // 10.
    DrawList(g);
    // Origin and clip are put back here so that the later steps do not depend on what DrawList
    // leaves behind.
    pen.SetOrigin(areaX, areaY);
    pen.ClearClip();
    // 11.
    CheckOverHeightTalk();
    // 12.
    DrawEvolvedSmoke(g);
    DrawSetKind(g);
    DrawSweetTex(g);
    DrawStatusNewRecord(g);
    // 14.
    DrawComboAmount(g);
    DrawYohaku(g);
    // 15.
    VIEW_W = viewW;
    VIEW_H = viewH;
    pen.SetOrigin(areaX, areaY);
    // 16.
    if (mode_ == MODE_CREATE || mode_ == MODE_DENDOU) {
        // The clip confines the popup to a strip 30 high over the left half, and is lifted
        // straight after so it does not cut the later drawing.
        pen.SetClip(0, 40, 124, 30);
        sweet.DrawComboPopup(g, 40);
        pen.ClearClip();
        if (mode_ == MODE_DENDOU) {
            DrawDendouStage(g, 16);
        }
    }
    // 17.
    DrawCalory(g);
    DrawUpAppearance(g, 0);
    DrawListString(g);
    pen.SetOrigin(areaX, areaY);
    // 18.
    if (g)
        g->EndGLRender(false);
    // 19.
    DrawNowToppingInfo(g);
    DrawUseLargeDishOnly(g);
    DrawDendouStage(g, 19);
    // 20.
    pen.SetOrigin(areaX, areaY);
    // A touch on this part of the left half counts as the pound key.
    if (g)
        boot::GameView::AddTouch(g, boot::GameView::ID_KEYPRESS, 15, 40, 90, 80,
                                 boot::GameView::KEYID_POUND,
                                 TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY));
    // 21.
    pen.SetOrigin(screenX, screenY);
    // VIEW_Y and VIEW_H are measured on the screen, so this strip is registered only after the
    // origin has returned there.
    if (g && s.invalidTouchArrow_)
        boot::GameView::AddTouch(g, boot::GameView::ID_CAMERA, 217, VIEW_Y, 23, VIEW_H, 0,
                                 TouchOption::Drag(1, 1));
    // 22.
    if (newsBanner_ && BannerFits(newsBanner_->GetHeight(true)))
        pen.Carousel(newsBanner_.get(), W / 2, 0);
}

void MakingForm::DrawLoading(Graphics* g) {
    Pen pen(g);
    pen.Fill(0, 0, VIEW_W, VIEW_H, Rgb(0, 0, 0));
    const String label = Japanese() ? Lit(u"準備中") : Lit(u"Loading");
    static constexpr char16_t kDots[] = u"...";
    // Cycles through 0 to 3 dots, changing every 4 counts: a draw_ of 10 shows two. The label ends
    // and the dots begin at the same x, so the label stays still while they grow.
    const int32_t dots = (draw_ / 4) % 4;
    pen.Text(LT(label), VIEW_W - 20, VIEW_H - 20, Rgb(255, 255, 255), kAnchorRight);
    pen.Text(String::Static(kDots, dots), VIEW_W - 20, VIEW_H - 20, Rgb(255, 255, 255),
             kAnchorLeft);
}

void MakingForm::DrawSkillUseHuman(Graphics* g) {
    // Zero already counts as a skill in use; only a negative wait means none.
    if (S().useSkillBeforeWait_ < 0)
        return;
    Pen(g).Person(O().useSkillHuman_);
}

void MakingForm::DrawStatusNewRecord(Graphics* g) {
    if (mode_ != MODE_CREATE)
        return;
    // Records are raised before the flags are read, so a new best is marked in the frame it is
    // reached.
    RaiseBestValues();
    const MakingState& s = S();
    const bool flags[3] = {s.newRecord_app, s.newRecord_tas, s.newRecord_fla};
    for (int32_t i = 0; i < 3; ++i)
        if (flags[i])
            DrawNewRecord(g, 27, 209 + 15 * i, frame_);
}

void MakingForm::DrawNewRecord(Graphics* g, int32_t x, int32_t y, int32_t frame) {
    AppData* app = AppData::GetInstance();
    // The mark blinks in spans of 12 frames. While the cook amount is 0 it stays hidden, though
    // RaiseBestValues has already stored the record.
    if (!app || app->GetAllCookAmount() == 0 || (frame / 12) % 2 != 0)
        return;
    Pen pen(g);
    pen.Com(C_NEW_RECORD, 0, x, y);
}

void MakingForm::DrawEvolvedSmoke(Graphics* g) {
    MakingState& s = S();
    if (s.drawEvolvedSmoke_ < 1)
        return;
    Pen pen(g);
    // The counter is not changed here. As it falls from 20 to 1 the sprite goes through frames 0
    // to 3, five counts each: 20 gives 3 - 3 = 0 and 1 gives 3 - 0 = 3.
    const int32_t c = s.drawEvolvedSmoke_ - 1;
    const int32_t frame = 3 - ((c / 5) % 4);
    for (int32_t i = 0; i < SMOKE_AMOUNT; ++i) {
        const int32_t x = s.evolvedSmoke_[size_t(i)][0], y = s.evolvedSmoke_[size_t(i)][1];
        pen.Sprite('E', E_SMOKE, frame, x - 30, y - 10);
        pen.Sprite('E', E_SMOKE, frame, x + 30, y - 10);
        pen.Sprite('E', E_SMOKE, frame, x, y);
    }
    state::WorldState& world = state::WorldState::Get();
    // Past the early return this means a count of exactly 1, the smoke's last. The flag set
    // afterwards keeps the talk from being shown a second time.
    if (s.drawEvolvedSmoke_ <= 1 && !world.GetFlag(state::Flag::FLAG_FIRST_EVOLVED)) {
        PushWindow(SubForm::MakeTalkForm(LT(Lit(
            u"やりましたね!!<br>新しいレシピの発見ですよ!!\tいくつかの食材の組み合せで、"
            u"新しいレシピを見つけることがあります。\tお菓子のおいしさもググっとアップして完成が"
            u"楽しみですね!!"))));
        world.SetFlag(state::Flag::FLAG_FIRST_EVOLVED);
    }
}

void MakingForm::DrawSetKind(Graphics* g) {
    if (!MAIN_ONLY_FLAG)
        return;
    const MakingState& s = S();
    const Sweets& sweet = Sweet();
    Pen pen(g);
    const bool cant = CantSelectNowIs();
    // Highlights and arrows need this once a main sweet is in use: not waiting for the eating, and
    // the cloth check passed.
    const bool stageOpen = !s.dendou_eat_wait && CheckNunoFullOpen();
    bool arrows = false;
    if (s.mainSucretUse) {
        pen.Com(C_TABS, 4, 141, 6);
        pen.Com(C_TABS, 5, 180, 6);
        // The highlighted tab is painted over its plain frame, so the order of these calls
        // matters.
        if (stageOpen) {
            if (s.selectCategory_ == CATEGORY_SAUCE)
                pen.Com(C_TABS, 2, 180, 6);
            else if (s.selectCategory_ == CATEGORY_DECO)
                pen.Com(C_TABS, 1, 141, 6);
        }
        // When selection is barred, the plain frames are painted again and cover the highlight
        // just drawn.
        if (cant) {
            pen.Com(C_TABS, 4, 141, 6);
            pen.Com(C_TABS, 5, 180, 6);
        }
        arrows = s.selectCategory_ != CATEGORY_CLERK && stageOpen && !cant;
    } else if (!CheckHaveItem(kItemSyrupFirst) || sweet.haveMaterial_.Size() > 1 || s.dishSauce_) {
        // A lone tab without arrows: there is no choice to make without the syrup item, with more
        // than one material, or with sauce already on the dish.
        pen.Com(C_TABS, 0, 162, 6);
    } else if (cant) {
        pen.Com(C_TABS, 3, 141, 6);
        pen.Com(C_TABS, 5, 180, 6);
    } else {
        pen.Com(C_TABS, 3, 141, 6);
        pen.Com(C_TABS, 5, 180, 6);
        if (s.selectCategory_ == CATEGORY_SAUCE)
            pen.Com(C_TABS, 2, 180, 6);
        else if (s.selectCategory_ == CATEGORY_MAIN)
            pen.Com(C_TABS, 0, 141, 6);
        arrows = true;
    }
    if (!arrows)
        return;
    // The arrows drift apart by 0, 1 and 2 pixels over 12 frames. Their touch areas use the same
    // coordinates and move with them.
    const int32_t nudge = (frame_ % 12) / 4;
    const int32_t lx = 130 - nudge, rx = 227 + nudge;
    pen.Arrow(3, lx, 20);
    pen.Arrow(2, rx, 20);
    if (!g)
        return;
    // The touch areas are built from the arrow sprite, so without it neither is registered.
    auto* arrowsSeb = state::drawing::SebOf(SetOf('C'), C_ARROWS);
    if (!arrowsSeb)
        return;
    const double scale = GetNowScale();
    boot::GameView::AddScaledTouch(
        scale, g, boot::GameView::ID_DLGPAGE, lx, 20, arrowsSeb, 3, boot::GameView::KEYID_LEFT,
        TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(50, 50, 65, 10));
    boot::GameView::AddScaledTouch(
        scale, g, boot::GameView::ID_DLGPAGE, rx, 20, arrowsSeb, 2, boot::GameView::KEYID_RIGHT,
        TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(50, 50, 65, 10));
}

void MakingForm::DrawSweetTex(Graphics* g) {
    const MakingState& s = S();
    const Sweets& sweet = Sweet();
    Pen pen(g);
    pen.Fill(0, 0, 124, 40, Rgb(255, 202, 230));
    // Clamped for the frame index as well as for the preview below, which counts its cells from
    // these values.
    const int32_t sw = Clamp10(sweet.sweet_), tx = Clamp10(sweet.tex_);
    pen.Com(C_GAUGE, sw, 0, 4);
    pen.Com(C_GAUGE, 11, 3, 5);
    pen.Com(C_GAUGE, tx, 0, 21);
    pen.Com(C_GAUGE, 12, 2, 22);
    if (s.sucretSetWait_ || s.selectCategory_ == CATEGORY_CLERK || s.dendou_eat_wait ||
        !CheckNunoFullOpen() || (texSweetFrame_ / 12) % 2 != 0)
        return;
    // Previews the change the selected material would bring. A gain starts behind the filled
    // cells: base 4 with 2 more covers x 66 and 75. A loss covers the last filled ones: base 4
    // with 2 fewer covers 48 and 57. The clip cuts off cells that would pass either end of the
    // gauge.
    auto cells = [&](int32_t d, int32_t base, int32_t y) {
        if (d == 0)
            return;
        pen.SetClip(30, y, 89, 7);
        const int32_t x0 = 30 + 9 * (d > 0 ? base : base + d);
        const int32_t n = d > 0 ? d : -d;
        for (int32_t k = 0; k < n; ++k)
            pen.Com(C_GAUGE_CELL, d > 0 ? 1 : 0, x0 + 9 * k, y);
        pen.ClearClip();
    };
    cells(nowSelectMaterialSweet_, sw, 8);
    cells(nowSelectMaterialTex_, tx, 25);
}

void MakingForm::DrawCalory(Graphics* g) {
    MakingState& s = S();
    // Advances before the mode test, so the counter keeps running outside create mode too.
    s.calory_frame = wrapInc(s.calory_frame);
    if (mode_ != MODE_CREATE)
        return;
    Pen pen(g);
    Sweets& sweet = Sweet();
    if (sweet.haveMaterial_.Size() < 2) {
        pen.Digits(N_STATUS, 0, 196, 225, kAnchorRight);
        return;
    }
    pen.Digits(
        N_STATUS,
        tovel::vanta::graph::Graph::Easing(s.before_calory, sweet.calory_, 10, s.calory_frame, 80),
        196, 225, kAnchorRight);
    const String comment = CaloryComment();
    // CaloryComment signals no remark with a null string.
    if (comment.IsNull())
        return;
    const auto* lf = TenPoint();
    // Japanese text is centred on a point, while other languages get a box of 73 x 11 to fit into.
    if (Japanese())
        pen.Markup(lf, LT(comment), 183, 241, AppData::COLOR_TEXT_BLACK, kAnchorCenter);
    else
        pen.Markup(lf, LT(comment), 145, 241, 73, 11, AppData::COLOR_TEXT_BLACK, 0,
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

void MakingForm::DrawUpAppearance(Graphics* g, int32_t) {
    const MakingState& s = S();
    if (mode_ != MODE_CREATE || s.statusUpDrawTime_ < 1)
        return;
    // The offsets advance only here, so they stand still while no gain is being shown.
    UpdateUpAppearance();
    Pen pen(g);
    const int32_t gains[3] = {s.statusUpAppearance_, s.statusUpTaste_, s.statusUpFlavor_};
    const int32_t lifts[3] = {param1_y_zure, param2_y_zure, param3_y_zure};
    for (int32_t i = 0; i < 3; ++i) {
        if (gains[i] <= 0)
            continue;
        // Rows are 15 pixels apart. A lift of -1 raises the number, and so does a positive
        // paramUpOffY_, because it is subtracted.
        const int32_t y = 210 + 15 * i + lifts[i] - s.paramUpOffY_;
        pen.Com(N_GAIN, 10, 118, y);
        pen.Digits(N_GAIN, gains[i], 128, y, kAnchorLeft);
    }
}

void MakingForm::DrawNowToppingInfo(Graphics* g) {
    const MakingState& s = S();
    const bool noRest = NoRestTopping();
    // The setting that silences the hints does not apply once no toppings are left.
    if (s.dontShowTiyokoMessage_ >= 1 && !noRest)
        return;
    Pen pen(g);
    String text;
    if (s.selectCategory_ == CATEGORY_MAIN) {
        if (mode_ != MODE_CREATE)
            return;
        pen.Com(C_HINT, 1, 122, 180);
        text = Lit(u"ﾍﾞｰｽ菓子を選択");
        const Sweets& sweet = Sweet();
        // The same conditions under which DrawSetKind offers the syrup tab beside the base. The
        // two hints then take turns, 50 frames each.
        if (CheckHaveItem(kItemSyrupFirst) && sweet.haveMaterial_.Size() <= 1 && !s.dishSauce_ &&
            (frame_ / 50) % 2 == 1)
            text = Lit(u"皿にｼﾛｯﾌﾟ可能");
    } else if (s.selectCategory_ == CATEGORY_CLERK) {
        pen.Com(C_HINT, 1, 122, 180);
        text = Lit(u"最後の仕上げ");
    } else {
        if (mode_ != MODE_CREATE)
            return;
        pen.Com(C_HINT, 0, 122, 180);
        pen.Digits(N_REST, s.costMax_ - s.costNow_, 193, 185, kAnchorLeft);
        text = Lit(u"ﾄｯﾋﾟﾝｸﾞ残り");
    }
    // Holds the previous font only if it was changed, so that the end of the method can restore it
    // and later drawing keeps its own size.
    std::optional<tovel::vanta::ui::Font> kept;
    if (!Japanese() && g) {
        kept.emplace(g->GetFont());
        tovel::vanta::ui::Font f = *kept;
        f.SetSize(10, true);
        g->SetFont(f);
    }
    pen.Text(LT(text), 126, 184, AppData::COLOR_TEXT_BLACK, kAnchorLeft);
    if (kept)
        g->SetFont(*kept);
}

void MakingForm::DrawUseLargeDishOnly(Graphics* g) {
    const MakingState& s = S();
    // The note gives way to the detail view, the clerk category and the hint for having no
    // toppings left.
    if (!s.notUseBigMaterial || show_detail || s.selectCategory_ == CATEGORY_CLERK ||
        NoRestTopping())
        return;
    Pen pen(g);
    // The additive mode is meant for the backing alone; it is reset before the text, which would
    // otherwise be blended too.
    if (g)
        g->SetRenderMode(Graphics::OP_ADD, 210, 45);
    pen.Fill(20, 58, 80, 18, Rgb(255, 255, 255));
    if (g)
        g->SetRenderMode();
    pen.Text(LT(Lit(u"大皿向け")), 60, 62, Rgb(43, 156, 91), kAnchorCenter);
}

void MakingForm::DrawComboAmount(Graphics* g) {
    MakingState& s = S();
    if (s.comboAmountNow_ == 0)
        return;
    Pen pen(g);
    // Two digits shift the right-aligned number by 5 pixels, and the label follows one pixel
    // behind it.
    const bool wide = s.comboAmountNow_ >= 10;
    pen.Digits(N_COMBO, s.comboAmountNow_, wide ? 57 : 52, 77, kAnchorRight);
    pen.Sprite('E', E_COMBO_LABEL, 0, wide ? 58 : 53, 78);
    // The count is cleared after it has been drawn, so it shows once more in the frame in which
    // the combo ends.
    if (Sweet().NowComboNothing())
        s.comboAmountNow_ = 0;
}

void MakingForm::DrawYohaku(Graphics* g) {
    Pen pen(g);
    const int32_t margin = GameHeight() - 256;
    // The margin is the total for both ends, so each 38 pixels give one row of 19 above and one
    // below. A view 332 high has 76 and gets two: y -78 and -97 above, 314 and 333 below. Under 38
    // only the borders are drawn.
    if (margin >= 38) {
        const int32_t n = margin / 38;
        for (int32_t k = 0; k < n; ++k) {
            pen.Sprite('E', E_MARGIN, 0, 0, -78 - 19 * k);
            pen.Sprite('E', E_MARGIN, 0, 0, 314 + 19 * k);
        }
    }
    pen.Sprite('E', E_BORDER, 1, 0, -60);
    pen.Sprite('E', E_BORDER, 0, 0, 256);
}

}  // namespace game::making
