// The hall-of-fame stage in the upper left of the making screen: the judge,
// the satisfaction gauge, the curtain, the counters with the pieces falling
// into them, the rising gains and the forecast bar. Draw calls it at its
// steps; nothing here changes the challenge (the particles' arrival is the
// particles' own).

#include <algorithm>

#include "framework/render/Graphics.h"
#include "game/data/Character.h"
#include "game/data/effect/SweetContext.h"
#include "game/making/MakingDraw.h"
#include "game/making/MakingForm.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/Painter.h"
#include "game/state/StateTables.h"
#include "game/sweets/Sweets.h"

namespace game::making {

using state::AppData;
using state::MakingState;
using tovel::vanta::ui::Graphics;

namespace {

// Common sprites and images.
constexpr int32_t C_CURTAIN = 229, C_COUNTER_DIGIT = 230, C_FORECAST = 276, C_GAIN_DIGITS = 297,
                  IMG_COUNTER_PANEL = 367;
// Effect sprites.
constexpr int32_t E_TWINKLE = 0, E_SPARK = 66, E_SATISFIED = 67, E_BADGE = 68, E_GLOW = 72,
                  E_MAXED = 73, E_GREAT = 74;
constexpr int32_t kAnchorCounter = 1, kAnchorCentre = 2;

constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return state::tables::ColorOfRGB(r, g, b);
}

// The judge's drawings clipped to the stage.
void StageClip(Pen& pen) {
    pen.SetClip(2, 0, 120, 240);
}

}  // namespace

// Draws the stage in three passes, so that gains and balloons end up above other parts of the
// making screen. Within step 5 the calls run from back to front.
void MakingForm::DrawDendouStage(Graphics* g, int32_t step) {
    if (mode_ != MODE_DENDOU)
        return;
    MakingState& s = S();
    Pen pen(g);
    persons::Human& judge = O().D_Chara_1;
    const state::Paint paint(g);
    // Kept because the judge's drawing may move the origin; it is put back before parts that count
    // from the screen's corner.
    const int32_t ox = pen.OriginX(), oy = pen.OriginY();
    switch (step) {
        case 5: {
            DrawDendouUpBack(g);
            if (s.dendou_manzoku_gauge == DENDOU_GAUGE_MAX)
                pen.Sprite('E', E_MAXED, (frame_ / 2) % 4, 0, 40);
            StageClip(pen);
            // The figure is drawn from its sheets; a recorder has none.
            if (g)
                judge.DendouDraw(paint);
            pen.ClearClip();
            pen.SetClip(0, 0, 122, 240);
            DrawManzokuGauge(g);
            pen.ClearClip();
            pen.SetOrigin(ox, oy);
            // Comes after the judge and the gauge so that the curtain hides both while it is
            // closed.
            DrawScreenNuno(g);
            // The particles hand their values to the gauge as they are drawn.
            judge.DrawEffectBurstDendou(paint);
            StageClip(pen);
            judge.DrawDendouFire(paint, judge.newFireAmount_);
            pen.ClearClip();
            DrawNowGetMedal(g);
            DrawNowGetBox(g);
            pen.SetClip(54, 214, 122, 19);
            if (g)
                data::effect::SweetContext::Game().DrawImage(g, data::effect::SpriteSet::Com,
                                                             IMG_COUNTER_PANEL, float(ox + 54),
                                                             float(oy + 214));
            pen.ClearClip();
            judge.DrawHanabi(paint);
            judge.DrawSpecialHanabi(paint);
            judge.DrawDendouUpHanabi(paint);
            DrawDendouJudgeOrder2(g);
            DrawBurstMedal(g);
            // The small icon rides on the second movement of UpdateDendouSlide. It starts 125
            // pixels from the origin and travels left, and it is gone once the movement ends and
            // the judging begins.
            if (bottom_slide_accel > 0 && g)
                sweets::Sweets::GetInstance().DrawMiniIcon(g, ox + 125 - bottom_slide_x, oy + 150,
                                                           s.eraseDendouSweets_);
            pen.SetOrigin(ox, oy);
            break;
        }
        case 16:
            DrawUpHanabiEffectAll(g);
            DrawUpEffectAll(g);
            break;
        case 19:
            // Changes the origin for its own use, so the origin is set again before the balloons.
            DrawManzokuYosou(g);
            pen.SetOrigin(ox, oy);
            if (g)  // the balloons' text needs a font
                judge.DrawDendouFukidashiAll(paint);
            judge.DrawMoveLikeFrame(paint);
            break;
        default:
            break;
    }
}

void MakingForm::DrawDendouUpBack(Graphics* g) {
    const MakingState& s = S();
    Pen pen(g);
    // The weight of the added light falls as the gauge shakes: bure 0, 1 and 2 give 170, 85 and 0.
    const int32_t w = 170 - 85 * s.dendou_manzoku_gauge_bure;
    if (g)
        g->SetRenderMode(Graphics::OP_ADD, 255 - w, w);
    // One glow is drawn however many of the counters are running, so several gains at once do not
    // make it brighter.
    const bool any = std::any_of(s.dendouUpEffect_.begin(), s.dendouUpEffect_.end(),
                                 [](int32_t f) { return f > 0; });
    if (any) {
        pen.SetClip(0, 40, 124, 152);
        pen.Sprite('E', E_GLOW, (frame_ / 2) % 4, 0, 29);
        pen.ClearClip();
    }
    // Ends the additive mode, which would otherwise carry over to whatever is drawn next.
    if (g)
        g->SetRenderMode(Graphics::OP_REPL, 255, 0);
}

void MakingForm::DrawManzokuGauge(Graphics* g) {
    const MakingState& s = S();
    // The gauge stays hidden until the judging starts its frame count at 0.
    if (s.dendouSaitenFrame_ == -1)
        return;
    Pen pen(g);
    const int32_t ox = pen.OriginX(), oy = pen.OriginY();
    pen.SetOrigin(ox + 3, oy + 28);
    const int32_t shake = s.dendou_manzoku_gauge_bure;
    // While the gauge shakes, frame and fill move together by 0 or 1 pixel each way. The red line
    // does not take part.
    const int32_t dx = shake >= 1 ? AppData::Random(2) : 0;
    const int32_t dy = shake >= 1 ? AppData::Random(2) : 0;
    pen.Fill(20 + dx, 32 + dy, 78, 123, Rgb(121, 57, 55));
    pen.Fill(22 + dx, 34 + dy, 74, 119, Rgb(243, 242, 227));
    const int32_t gauge = s.dendou_manzoku_gauge, border = s.dendouNowBorder_;
    const int32_t p = gauge * 100 / DENDOU_GAUGE_MAX;
    int32_t rgb[3] = {255, 255, 255};
    if (AppData* app = AppData::GetInstance()) {
        // The hue falls from 200 at an empty gauge to 50 at a full one, while the brightness rises
        // from 155 to 255. Without an AppData the fill stays white.
        const auto& c = app->HSV2RGB(200 - 1.5 * p, 200, p + 155);
        for (int32_t i = 0; i < 3; ++i)
            rgb[i] = int32_t(c[size_t(i)]);
    }
    // Each unit of shake adds 30 to every channel, so a fresh gain flashes brighter. The sum is
    // capped at 255.
    if (shake > 0)
        for (int32_t& c : rgb)
            c = std::min(c + 30 * shake, 255);
    // The border line is scaled to 123 pixels and the fill to 119. A gauge that has just reached
    // the border would therefore look short of the line, which is why the fill is raised to it
    // below.
    const int32_t m = border * 123 / DENDOU_GAUGE_MAX;
    // Integer arithmetic rounds down: a gauge of 198 gives 198 * 11900 / 39600 = 59 pixels.
    int32_t h = gauge >= DENDOU_GAUGE_MAX ? 119 : gauge * 11900 / 39600;
    // The fill is held at the red line once the border is reached.
    if (h < m && gauge >= border)
        h = m;
    // The fill grows upwards, so its top is found by taking the height from the bottom edge at
    // 153.
    pen.Fill(22 + dx, 153 + dy - h, 74, h, Rgb(rgb[0], rgb[1], rgb[2]));
    pen.Line(10, 154 + dy - m, 108, 154 + dy - m, Rgb(255, 0, 0));
    if (gauge >= border) {
        static constexpr int32_t kBob[4] = {73, 74, 75, 74};
        // The label bobs through four heights, each held for 20 frames.
        const int32_t y = kBob[(frame_ / 20) % 4];
        if (gauge >= DENDOU_GAUGE_MAX)
            pen.Sprite('E', E_GREAT, 0, -3, y);
        else
            pen.Sprite('E', E_SATISFIED,
                       s.manzokuFrame_ < 1    ? 2
                       : s.manzokuFrame_ == 1 ? 1
                                              : 3,
                       16, y);
        const int32_t twinkle = (frame_ / 6) % 2;
        pen.Sprite('E', E_TWINKLE, twinkle, 30, 40);
        pen.Sprite('E', E_TWINKLE, twinkle, 100, 100);
        pen.Sprite('E', E_TWINKLE, twinkle, 10, 130);
    }
    pen.SetOrigin(ox, oy);
}

void MakingForm::DrawScreenNuno(Graphics* g) {
    Pen pen(g);
    // An offset of 0 leaves the curtain closed, and a growing nunoZureX_ pulls it to the left.
    pen.Com(C_CURTAIN, -1, -36 - S().nunoZureX_, 45);
}

void MakingForm::DrawNowGetMedal(Graphics* g) {
    Pen pen(g);
    const int32_t y = 238 - (drawMedalFrameBure_ > 0 ? AppData::Random(2) : 0);
    // The counter has room for three digits, so larger values are shown as 999. Leading zeros are
    // drawn: 7 appears as 007.
    const int32_t v = std::clamp(S().dendouNowGetMedal_, 0, 999);
    pen.Digits(C_COUNTER_DIGIT, v / 100, 45, y, kAnchorCounter);
    pen.Digits(C_COUNTER_DIGIT, v / 10 % 10, 56, y, kAnchorCounter);
    pen.Digits(C_COUNTER_DIGIT, v % 10, 67, y, kAnchorCounter);
}

void MakingForm::DrawNowGetBox(Graphics* g) {
    const MakingState& s = S();
    Pen pen(g);
    const int32_t y = 238 - (drawMedalFrameBure_ > 0 ? AppData::Random(2) : 0);
    const int32_t counts[3] = {s.dendouNowGetBoxBlond_, s.dendouNowGetBoxSilver_,
                               s.dendouNowGetBoxGold_};
    static constexpr int32_t kX[3] = {107, 157, 207};
    for (int32_t i = 0; i < 3; ++i) {
        // Two digits per box counter, so the display stops at 99 while the count itself is left
        // alone.
        const int32_t v = std::clamp(counts[i], 0, 99);
        pen.Digits(C_COUNTER_DIGIT, v / 10, kX[i], y, kAnchorCounter);
        pen.Digits(C_COUNTER_DIGIT, v % 10, kX[i] + 11, y, kAnchorCounter);
    }
}

void MakingForm::DrawDendouJudgeOrder2(Graphics* g) {
    const int32_t segment = JudgeId(S().dendouJudgeNowStage_);
    // An unused stage has -1 and gets no badge. The upper bound keeps the badge image and the
    // character within the twelve segments.
    if (segment < 0 || segment > 11)
        return;
    Pen pen(g);
    pen.Sprite('E', E_BADGE, segment, 159, 187);
    if (!g)
        return;
    if (const data::Character* c = data::Character::TableRow(GetCharacterFromDendouId(segment)))
        c->DrawHead(state::Paint(g), 142, 212, 2, false, 0);
}

void MakingForm::DrawBurstMedal(Graphics* g) {
    Pen pen(g);
    // The pieces are cut off at the same area as the glow, so they do not spill over the rest of
    // the screen.
    pen.SetClip(0, 40, 124, 152);
    for (const data::effect::Effect& piece : effectDendouBurstMedal_)
        piece.DrawDendouMedal(g);
    pen.ClearClip();
}

void MakingForm::DrawUpEffectAll(Graphics* g) {
    const MakingState& s = S();
    Pen pen(g);
    for (size_t i = 0; i < s.upEffect_.size(); ++i)
        if (s.upEffect_[i] > 0)
            pen.Digits(C_GAIN_DIGITS, s.upEffect_[i], s.upEffectX_[i], s.upEffectY_[i],
                       kAnchorCentre);
}

void MakingForm::DrawUpHanabiEffectAll(Graphics* g) {
    const MakingState& s = S();
    Pen pen(g);
    // The spark has four images of two frames each. After frame 7 it is no longer drawn, even if
    // its entry is still set.
    for (size_t i = 0; i < s.upHanabiEffect_.size(); ++i)
        if (s.upHanabiEffect_[i] > 0 && s.upHanabiEffectFrame_[i] <= 7)
            pen.Sprite('E', E_SPARK, s.upHanabiEffectFrame_[i] / 2, s.upHanabiEffectX_[i],
                       s.upHanabiEffectY_[i]);
}

void MakingForm::DrawManzokuYosou(Graphics* g) {
    const MakingState& s = S();
    // A forecast makes sense while the player can still choose, so it is hidden behind the curtain
    // and while the sweet is being served.
    if (s.makingMode_ != MODE_DENDOU || !CheckNunoFullOpen() || s.dendou_eat_wait)
        return;
    Pen pen(g);
    const int32_t ox = pen.OriginX(), oy = pen.OriginY();
    pen.SetOrigin(ox, oy + 16);
    persons::Human& judge = O().D_Chara_1;
    const int32_t sc = judge.GetAllDendouSaitenPoint(true);
    const int32_t t = judge.GetAllDendouSaitenPoint(false);
    const int32_t e = sweets::Sweets::GetInstance().GetEmittedMaterialAmount();
    pen.Fill(1, 44, 4, 123, Rgb(47, 31, 23));
    // The bar is limited to 0 .. 100 percent, so a forecast above the maximum does not run out of
    // its frame.
    const int32_t p = std::clamp(sc * 100 / DENDOU_GAUGE_MAX, 0, 100);
    // With fewer than two emitted materials the bar stays empty. Otherwise 50 percent gives 50 *
    // 121 / 100 = 60 pixels.
    const int32_t h = e >= 2 ? p * 121 / 100 : 0;
    pen.Fill(2, 166 - h, 2, h, Rgb(255, 225, 125));
    pen.Fill(3, 166 - h, 1, h, Rgb(255, 180, 35));
    pen.Line(1, 46, 4, 46, Rgb(255, 130, 87));
    // The border goes through whole percents just like the bar, so the two can be compared by eye.
    // A border at 50 percent lies at 167 - 60 = 107.
    const int32_t yb = 167 - (s.dendouNowBorder_ * 100 / DENDOU_GAUGE_MAX) * 121 / 100;
    // The labels and the moving pointer belong to this branch; the other one keeps just the border
    // line.
    if (s.dontShowTiyokoMessage_ < 1) {
        pen.Com(C_FORECAST, 0, 6, 40);
        pen.Line(1, yb, 4, yb, Rgb(97, 245, 65));
        pen.Com(C_FORECAST, 1, 6, yb - 6);
        // The pointer follows the second score. It rests at 160 until two materials have been
        // emitted, as the bar does at its bottom.
        const int32_t y = e < 2 ? 160 : 160 - (t * 100 / DENDOU_GAUGE_MAX) * 121 / 100;
        pen.Com(C_FORECAST, 2, (frame_ / 10) % 2 == 0 ? 5 : 6, y);
    } else {
        pen.Line(1, yb, 4, yb, Rgb(97, 245, 65));
    }
    pen.SetOrigin(ox, oy);
}

}  // namespace game::making
