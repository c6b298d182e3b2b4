// The strengthening window (kind 98): the met norm's points spent on six
// parameters of the staked recipe, written into the recipe box's recipe.

#include <algorithm>
#include <cstdlib>

#include "framework/core/StringUtil.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/making/ProductionAreas.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/Painter.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/recipe/Lab.h"
#include "game/windows/recipe/LabDraw.h"

namespace game::windows::recipe {

using boot::GameView;
using state::AppData;
using state::Paint;
using sweets::Sweets;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TouchOption;
using W = windows::WindowKinds;

namespace {

// Lets the player spread a run's reward points over six rows and writes the result into the recipe
// when confirmed. MakeKyoukaRecipeForm has to run first: it takes the points and the earlier
// totals into the shared recipe state and clears the gauges. UpdateStrengthen then moves the gauge
// of the selected row within its bounds, while DrawStrengthen previews the outcome from the lab's
// copy and the gauges without changing the recipe. Until Confirm runs, the gauges are the sole
// record of the player's choices, and the points left are recomputed from them.
constexpr int32_t kRows = 6;
constexpr int32_t kSparkleSound = 21;

auto& R() {
    return SubForm::Shared().recipe;
}

// Returns a reference, so callers change the shared gauge directly. The order of the rows must
// match First and the rows passed in DrawStrengthen. A row out of range lands on the nearest end.
int32_t& Gauge(int32_t row) {
    auto& r = R();
    int32_t* g[kRows] = {&r.recipeKyoukaGaugeVolume_, &r.recipeKyoukaGaugeTaste_,
                         &r.recipeKyoukaGaugeFlavor_, &r.recipeKyoukaGaugeSweet_,
                         &r.recipeKyoukaGaugeTex_,    &r.recipeKyoukaGaugeTemper_};
    return *g[std::clamp(row, 0, kRows - 1)];
}

// What earlier strengthenings gave this row, as captured when the window was made. The bounds in
// Left and Right apply to this plus the gauge, so they limit the recipe's lifetime total and not
// one window.
int32_t First(int32_t row) {
    auto& r = R();
    const int32_t f[kRows] = {r.firstKyoukaVolume_, r.firstKyoukaTaste_, r.firstKyoukaFlavor_,
                              r.firstKyoukaSweet_,  r.firstKyoukaTex_,   r.firstKyoukaTemper_};
    return f[std::clamp(row, 0, kRows - 1)];
}

// The confirmed changes go into the box's recipe, not the lab's copy.
void Confirm(SubForm& w) {
    auto& r = R();
    Sweets& lab = LabSlot();
    auto& box = sweets::WorldSweets::Get().allRecipe_;
    const int32_t id = lab.recipeId_;
    // An empty slot has id -1, so the range test must come before the index is used.
    if (id >= 0 && size_t(id) < box.size() && box[size_t(id)]) {
        Sweets& s = *box[size_t(id)];
        // A confirmed window counts as one strengthening, however many points were spent.
        s.AddKyoukaAmount(1);
        s.kyoukaAmountVolume_ += r.recipeKyoukaGaugeVolume_;
        s.kyoukaAmountTaste_ += r.recipeKyoukaGaugeTaste_;
        s.kyoukaAmountFlavor_ += r.recipeKyoukaGaugeFlavor_;
        // Rows 3 to 5 are stored twice: in the value itself and, below, in the running total that
        // First reads next time. With a sweet gauge of -2 both fall by 2. Rows 0 to 2 keep just
        // the total, and PreviewRow turns it into a gain by rate.
        s.sweet_ += r.recipeKyoukaGaugeSweet_;
        s.tex_ += r.recipeKyoukaGaugeTex_;
        s.temperature_ += r.recipeKyoukaGaugeTemper_;
        s.kyoukaAmountSweet_ += r.recipeKyoukaGaugeSweet_;
        s.kyoukaAmountTex_ += r.recipeKyoukaGaugeTex_;
        s.kyoukaAmountTemper_ += r.recipeKyoukaGaugeTemper_;
    }
    SubForm::InitKyoukaSweets();
    update::App(w).AddPopup(boot::MyFormBase::LT(String(u"<0>がﾊﾟﾜｰｱｯﾌﾟ！"),
                                                 tovel::vanta::ui::TextLayout::Literal(lab.name_)),
                            60);
    w.Push(MakeLaboEventOKForm(Lt(u"おめでとう!!<br>ﾚｼﾋﾟ強化に成功しました")));
    w.Pop();
}

// On rows 3 to 5 a step left from a positive gauge gives a point back, while one from zero or
// below costs a point. That is why a spent budget still allows the step when the gauge is above 0.
// The floor keeps the total at -5 or more: with an earlier total of 2 the gauge may fall to -7.
void Left(int32_t row, bool spent) {
    int32_t& g = Gauge(row);
    // Rows 0 to 2 stop at 0, so points from earlier strengthenings cannot be taken back.
    if (row < 3)
        g = std::max(g - 1, 0);
    else if (!spent || g > 0)
        g = std::max(g - 1, -5 - First(row));
}

// The mirror of Left. Rows 0 to 2 may reach a total of 10, so an earlier 4 leaves room for 6 more,
// and here a step right always costs a point.
void Right(int32_t row, bool spent) {
    int32_t& g = Gauge(row);
    if (row < 3) {
        if (!spent)
            g = std::min(g + 1, 10 - First(row));
    } else if (!spent || g < 0) {
        // With no points left this is reached just for a negative gauge, where the step returns a
        // point. The total stops at 5: an earlier -3 allows a gauge of up to 8.
        g = std::min(g + 1, 5 - First(row));
    }
}

bool UpdateStrengthen(SubForm& w) {
    auto& r = R();
    // A set dialog_ is taken as already answered, with result 0 as yes. It is cleared before
    // acting, so an answer is used once. After a no, the frame goes on with normal input and the
    // gauges stay as they were.
    if (w.dialog_) {
        const bool yes = w.dialog_->result_ == 0;
        w.dialog_ = nullptr;
        if (yes) {
            Confirm(w);
            return true;
        }
    }
    // Taken before this frame's key is handled. That is enough to stay within the budget, since at
    // most one step is made per frame and a step costs at most one point.
    const int32_t rest = CulcTempRestKyoukaPoint();
    const bool spent = rest < 1;
    w.frame_ = update::Next(w.frame_);
    const int32_t row = std::clamp(w.select_, 0, kRows - 1);
    if (update::Repeat(w, CanvasInput::KEY_LEFT))
        Left(row, spent);
    else if (update::Repeat(w, CanvasInput::KEY_RIGHT))
        Right(row, spent);
    // Counted down before a new effect may start below, so a fresh effect is drawn from its full
    // 14.
    if (r.kyoukaEffectFrame_ > 0)
        --r.kyoukaEffectFrame_;
    // Fewer points than a frame ago means one was spent, so the sound follows the step by one
    // frame. A returned point raises the rest and stays silent.
    if (rest < r.old_tempRest) {
        r.kyoukaEffectFrame_ = 14;
        update::App(w).PlaySe(kSparkleSound);
    }
    r.old_tempRest = rest;
    // Points may be left over; the question then says so, but a yes is accepted all the same.
    if (update::Soft(w, windows::SOFT_KYOUKA, 0)) {
        w.dialog_ = SubForm::MakeDialog(
            spent ? Lt(u"この設定で強化しますか？")
                  : Lt(u"強化ﾎﾟｲﾝﾄが余っていますが<br>この設定で強化しますか？"),
            Lt(SubForm::BUTTONSTR_HAI_IIE));
        w.Push(w.dialog_);
    }
    return true;
}

int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return state::tables::ColorOfRGB(r, g, b);
}

void Com(const Paint& g, int32_t seb, int32_t frame, int32_t x, int32_t y) {
    state::drawing::DrawFrame(*g, state::drawing::Common(), float(x), float(y), seb, frame);
}

// Works like DrawGreenBoldString with a white edge and a chosen colour, but leaves the last colour
// set.
void Outlined(const Paint& g, const String& s, int32_t x, int32_t y, int32_t colour,
              int32_t anchor) {
    g->SetColor(Rgb(255, 255, 255));
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        g->DrawString(s, float(x + dx), float(y + dy), anchor);
    g->SetColor(colour);
    g->DrawString(s, float(x), float(y), anchor);
}

String Num(int32_t v) {
    return String::FromUtf8(std::to_string(v));
}

// Rows 0 to 2: the shown value with this window's gain.
void PreviewRow(const Paint& g, SubForm& w, int32_t row, int32_t finalValue) {
    // The limit caps both the base value and the strengthened one; 9999 stands in while there is
    // no AppData instance.
    const int32_t limit = AppData::GetInstance() ? AppData::GetInstance()->GetParamLimit() : 9999;
    const int32_t base = std::min(int32_t(making::GetProductMag() * finalValue), limit);
    const int32_t gauge = Gauge(row), first = First(row);
    // The gain is taken from the whole total, earlier points included, because the base value does
    // not contain them. The conversion drops the fraction.
    const int32_t gain = int32_t((first + gauge) * windows::KYOUKA_MAG_RATE * base);
    const int32_t shown = std::min(base + gain, limit);
    // This window's share is cut to a whole number separately and not capped, so it can differ
    // from the visible change of the number.
    const int32_t part = int32_t(gauge * windows::KYOUKA_MAG_RATE * base);
    const int32_t y = 106 + 30 * row;
    // Earlier points use picture 1 and new ones picture 0: with 3 earlier and 2 new, marks 0 to 2
    // are old and 3 and 4 new. No more than 10 marks are drawn.
    for (int32_t j = 0; j < first + gauge && j < 10; ++j)
        Com(g, RESCOM_SEB_KYOUKA_GAUGE, j < first ? 1 : 0, 148 + 6 * j, y);
    // Tests the gain after rounding, not the gauge, so a point too small to add 1 leaves the
    // number black.
    if (part != 0)
        DrawGreenBoldString(g, Num(shown), 126, y + 1, Graphics::ANCHOR_RIGHT);
    else
        Outlined(g, Num(shown), 126, y + 1, Rgb(0, 0, 0), Graphics::ANCHOR_RIGHT);
    if (part != 0 && (w.frame_ / 10) % 2 == 0)
        Outlined(g, String(u"+") + Num(part), 126, y + 12, Rgb(0, 0, 255), Graphics::ANCHOR_RIGHT);
}

// Takes rows 3 to 5 only, since the labels are indexed by row - 3 without a clamp. sum is the
// earlier total and places the marker; value is the recipe's present value.
void MeterRow(const Paint& g, SubForm& w, int32_t row, int32_t sum, int32_t value) {
    static constexpr const char16_t* kLabels[3] = {u"甘さ", u"食感", u"温度℃"};
    const int32_t y = 192 + 27 * (row - 3);
    const int32_t gauge = Gauge(row);
    g->SetColor(Rgb(0, 0, 0));
    g->DrawString(Lt(kLabels[row - 3]), 23, float(y), Graphics::ANCHOR_LEFT);
    Com(g, RESCOM_SEB_KYOUKA_METER, 0, 144, y - 5);
    // The marker moves 6 pixels a point around x 176: an earlier 2 with a gauge of -3 puts it at
    // 170. The bounds of -5 and 5 keep it between 146 and 206.
    Com(g, RESCOM_SEB_KYOUKA_METER, gauge != 0 ? 2 : 1, 176 + 6 * (sum + gauge), y - 5);
    // Only the gauge is added, because Confirm has already put the earlier points into the value;
    // adding sum would count them twice.
    const int32_t now = value + gauge;
    // Sweetness and texture get a word and an icon for the previewed value; temperature is shown
    // as a number alone.
    if (row < 5) {
        const String word = row == 3 ? Sweets::GetSweetInfo(now) : Sweets::GetTexInfo(now);
        g->DrawString(word, 85, float(y), Graphics::ANCHOR_CENTER);
        if (Graphics* gr = g->GetGraphics()) {
            const int32_t ix = boot::MyFormBase::Jp() ? 54 : 56;
            if (row == 3)
                Sweets::DrawSweetIcon(gr, now, ix, y);
            else
                Sweets::DrawTexIcon(gr, now, ix, y);
        }
    }
    if (gauge != 0)
        DrawGreenBoldString(g, Num(now), 126, y, Graphics::ANCHOR_RIGHT);
    else
        Outlined(g, Num(now), 126, y, Rgb(0, 0, 0), Graphics::ANCHOR_RIGHT);
    // A negative number brings its own minus sign, so just the plus has to be added.
    if (gauge != 0 && (w.frame_ / 10) % 2 == 0)
        Outlined(g, gauge > 0 ? String(u"+") + Num(gauge) : Num(gauge), 126, y + 11,
                 gauge > 0 ? Rgb(0, 0, 255) : Rgb(255, 0, 0), Graphics::ANCHOR_RIGHT);
}

void Buttons(const Paint& g, SubForm& w) {
    Graphics* gr = g->GetGraphics();
    if (!gr)
        return;
    // Runs from 0 to 3, a step every five frames, and moves the two buttons apart: plus from x 198
    // to 201, minus from 123 to 120. The touch areas move along.
    const int32_t b = (w.frame_ % 20) / 5;
    for (int32_t row = 0; row < kRows; ++row) {
        const bool top = row < 3;
        const int32_t y = top ? 105 + 30 * row : 189 + 27 * (row - 3);
        const int32_t bw = top ? 30 : 20, bh = top ? 15 : 20;
        for (const bool plus : {false, true}) {
            const int32_t x = plus ? 198 + b : 123 - b;
            // The row is chosen by the same touch that holds the key.
            GameView::AddTouch(gr, plus ? GameView::ID_NEXT : GameView::ID_PREV, x, y, bw, bh,
                               plus ? GameView::KEYID_RIGHT : GameView::KEYID_LEFT,
                               TouchOption::Create(TouchOption::FLAG_THROUGH |
                                                   (top ? TouchOption::FLAG_MAX_PRIORITY : 0))
                                   ->Margin(7, 7, 7, 7));
            // Uses the same rectangle and margin as the key area above; if the two differed, a
            // touch could move the gauge of a row that is not selected.
            GameView::AddTouch(gr, GameView::ID_PREV, x, y, bw, bh, SubForm::VALUE_SELECT + row,
                               TouchOption::Create(TouchOption::FLAG_THROUGH)->Margin(7, 7, 7, 7));
        }
    }
}

void DrawStrengthen(SubForm& w, Graphics* graphics) {
    const Paint g(graphics);
    auto& r = R();
    const Sweets& lab = LabSlot();
    // Runs from 0 to -63 and starts again. The tiles are 64 pixels apart, so the jump back cannot
    // be seen, and five columns still cover the 240 pixel width at the furthest shift.
    const int32_t c = -((w.frame_ / 3) % 64);
    auto* eff = state::GameContext::Current().resEffect_.get();
    for (int32_t ty = 0; ty < 6; ++ty)
        for (int32_t tx = 0; tx < 5; ++tx)
            state::drawing::DrawFrame(*g, eff, float(c + 64 * tx), float(c - 6 + 64 * ty),
                                      RESEFFECT_SEB_ITEM_USE_BACK, 0);
    AppData::DrawWindow(g, 222, 190, 55,
                        boot::MyFormBase::LT(String(u"<0>の強化"),
                                             tovel::vanta::ui::TextLayout::Literal(lab.name_)));
    Com(g, RESCOM_SEB_KYOUKA_RECIPE_BACK, 0, 13, 99);
    PreviewRow(g, w, 0, lab.finalAppearance_);
    PreviewRow(g, w, 1, lab.finalTaste_);
    PreviewRow(g, w, 2, lab.finalFlavor_);
    MeterRow(g, w, 3, lab.kyoukaAmountSweet_, lab.sweet_);
    MeterRow(g, w, 4, lab.kyoukaAmountTex_, lab.tex_);
    MeterRow(g, w, 5, lab.kyoukaAmountTemper_, lab.temperature_);
    SubForm::FillRect(g, 123, 2, 109, 72, Rgb(176, 85, 45));
    SubForm::FillRect(g, 124, 3, 107, 70, Rgb(249, 160, 81));
    SubForm::FillRect(g, 125, 4, 105, 68, Rgb(255, 229, 144));
    SubForm::FillRect(g, 126, 5, 103, 66, Rgb(255, 255, 249));
    Outlined(g, Lt(u"残り強化ﾎﾟｲﾝﾄ"), 177, 16, Rgb(0, 0, 0), Graphics::ANCHOR_CENTER);
    // Recomputed here, so the number already includes a step made in this frame's update, while
    // old_tempRest still holds the rest from before it.
    AppData::DrawNumImage(g, RESCOM_SEB_NUMBER_KYOUKA, CulcTempRestKyoukaPoint(), 177, 39,
                          Graphics::ANCHOR_CENTER);
    SubForm::FillRect(g, 10, 3, 108, 71, Rgb(150, 71, 37));
    SubForm::FillRect(g, 11, 4, 106, 69, Rgb(255, 255, 255));
    if (graphics)
        LabSlot().DrawSucretKyoukaPoint(graphics, 0, 0);
    // Counts 14 down to 5 become pictures 0 to 4, two frames each. The last four counts draw
    // nothing.
    if (r.kyoukaEffectFrame_ >= 5 && r.kyoukaEffectFrame_ <= 14)
        state::drawing::DrawFrame(*g, eff, 64, 38, RESEFFECT_SEB_EXPLOSION_00,
                                  (14 - r.kyoukaEffectFrame_) / 2);
    Buttons(g, w);
}

}  // namespace

// Rows 0 to 2 are never negative and are subtracted as they are; rows 3 to 5 cost their distance
// from zero in either direction. With 10 points, a volume gauge of 3 and a sweet gauge of -2 leave
// 5.
int32_t CulcTempRestKyoukaPoint() {
    auto& r = R();
    return r.nowRestKyoukaPoint_ - r.recipeKyoukaGaugeVolume_ - r.recipeKyoukaGaugeTaste_ -
           r.recipeKyoukaGaugeFlavor_ - std::abs(r.recipeKyoukaGaugeSweet_) -
           std::abs(r.recipeKyoukaGaugeTex_) - std::abs(r.recipeKyoukaGaugeTemper_);
}

Ref<SubForm> MakeKyoukaRecipeForm(const String& text) {
    auto w = core::New<SubForm>(W::TYPE_KYOUKA_RECIPE);
    w->select_ = 0;
    w->Recipe();
    static const String tab(u"\t");
    if (!String::IsNullOrEmpty(text))
        w->textAry_ = tovel::vanta::util::StringUtil::Split(text, tab);
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, state::tables::ColorOfRGB(7, 7, 7), 4,
                                            w->textAry_.size() > 0 ? w->textAry_[0] : String());
    auto& r = R();
    const Sweets& lab = LabSlot();
    // The budget is the reward StartCourse stored when the course was paid. It stays fixed while
    // the window is open; spending shows in the gauges alone.
    r.nowRestKyoukaPoint_ = state::WorldState::Get().sugorokuRewardPoint_;
    r.firstKyoukaVolume_ = lab.kyoukaAmountVolume_;
    r.firstKyoukaTaste_ = lab.kyoukaAmountTaste_;
    r.firstKyoukaFlavor_ = lab.kyoukaAmountFlavor_;
    r.firstKyoukaSweet_ = lab.kyoukaAmountSweet_;
    r.firstKyoukaTex_ = lab.kyoukaAmountTex_;
    r.firstKyoukaTemper_ = lab.kyoukaAmountTemper_;
    // The gauges are shared and outlive a window, so values from an earlier one would otherwise
    // count as spent here.
    for (int32_t row = 0; row < kRows; ++row)
        Gauge(row) = 0;
    // Starting at 0 keeps the first update from taking the full budget for a spent point and
    // playing the sparkle.
    r.old_tempRest = 0;
    r.kyoukaEffectFrame_ = 0;
    return w;
}

void RegisterStrengthenKind(windows::KindRegistry& r) {
    r.Update(7, &UpdateStrengthen, {W::TYPE_KYOUKA_RECIPE});
    r.Draw(5, &DrawStrengthen, {W::TYPE_KYOUKA_RECIPE});
}

}  // namespace game::windows::recipe
