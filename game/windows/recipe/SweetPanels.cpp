/*
 * Draws a sweet's figures as separate panels that the windows combine into pages. The three
 * parameters go through one path: ShownParams picks their source, ShowParam rounds, adds the bonus
 * and holds the result at the limit, and DrawParamData places digits, grade letters and blinking
 * marks. Sweets::infoNow_ is the shared switch between a stored sweet and the one being made, and
 * both the parameters and the name line follow it. The panels use fixed screen coordinates, moved
 * only by an origin or offset the caller passes, and blinking depends on the frame counter handed
 * in, so no state is kept here between frames.
 */
#include "game/windows/recipe/SweetPanels.h"

#include <cmath>

#include "framework/render/Graphics.h"
#include "game/boot/MyFormBase.h"
#include "game/data/SalesDraw.h"
#include "game/making/MakingForm.h"
#include "game/making/ProductionAreas.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/StateTables.h"
#include "game/sweets/Sweets.h"
#include "game/windows/SubForm.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::windows::recipe {

using core::String;
using data::SalesDraw;
using state::AppData;
using sweets::Sweets;
using tovel::vanta::ui::Graphics;
using windows::SubForm;
namespace parts = manage::parts;
namespace tables = state::tables;

namespace {

constexpr int32_t SEB_DIGITS = 58, SEB_MONTH_DIGITS = 40, SEB_PARAM_LABEL = 73, SEB_GRADE = 100,
                  SEB_BONUS = 120, SEB_ORDER_MINI = 190, SEB_ORDER = 191, SEB_LIMIT = 368;
constexpr int32_t EFF_PARAM_ICON = 4;
constexpr int32_t BOX_ICON_BACK = 4, BOX_KIND = 0;
// Text y of the three parameter rows, 21 apart. The index is shared with the icons, labels,
// ShownParams results and bonuses, so the order appearance, taste, flavour must stay the same in
// all of them.
constexpr int32_t kRows[3] = {101, 122, 143};
constexpr int32_t kBlack = tables::ColorOfRGB(0, 0, 0);
constexpr int32_t kPopBlue = tables::ColorOfRGB(54, 129, 244);

// Without an AppData instance the fallback is 999999999, which still fits int32_t and so keeps the
// cast in ShowParam in range.
int32_t Limit() {
    const AppData* app = AppData::GetInstance();
    return app ? app->GetParamLimit() : 999999999;
}

void Digits(const Paint& g, int32_t seb, int64_t v, int32_t x, int32_t y, int32_t anchor) {
    AppData::DrawNumImage(g, seb, v, x, y, anchor);
}

}  // namespace

// Rounds down twice, and the inner floor matters: strengthening 1.5, production 1.1, final 105 and
// bonus 10 give 115.5, cut to 115, then 172.5, cut to 172, and 182 in the end. A single floor over
// the whole product would give 183. The bonus is added after both multipliers, so neither scales
// it.
ShownParam ShowParam(double strengthening, double production, int32_t final, int32_t bonus,
                     int32_t limit) {
    const double produced = std::floor(production * final);
    // The sum is held in 64 bits so that a large product plus the bonus is compared with the limit
    // before it is narrowed to int32_t.
    const int64_t v = int64_t(std::floor(strengthening * produced)) + bonus;
    // Reaching the limit exactly already counts as being at it, so the mark blinks for value ==
    // limit too.
    if (v >= limit)
        return {limit, true};
    return {int32_t(v), false};
}

// A stored sweet uses its own final values with a strengthening factor for each parameter.
// Otherwise the base values come from MakingState and both factors are 1, so production is
// ignored. The bonuses are read from s in both cases, so s has to be the sweet being made when
// stored is false.
std::array<ShownParam, 3> ShownParams(const Sweets& s, bool stored, double production,
                                      int32_t limit) {
    if (stored)
        return {
            ShowParam(s.GetKyoukaMagVolume(), production, s.finalAppearance_, s.bonusAppearance_,
                      limit),
            ShowParam(s.GetKyoukaMagTaste(), production, s.finalTaste_, s.bonusTaste_, limit),
            ShowParam(s.GetKyoukaMagFlavor(), production, s.finalFlavor_, s.bonusFlavor_, limit)};
    const auto& m = state::MakingState::Get();
    return {ShowParam(1, 1, m.temp_boost_app, s.bonusAppearance_, limit),
            ShowParam(1, 1, m.temp_boost_tas, s.bonusTaste_, limit),
            ShowParam(1, 1, m.temp_boost_fla, s.bonusFlavor_, limit)};
}

// The multiplier is looked up only for a stored sweet; the 1.0 passed otherwise is never used in a
// calculation.
std::array<ShownParam, 3> ShownParams(const Sweets& s) {
    const bool stored = Sweets::infoNow_();
    return ShownParams(s, stored, stored ? making::GetProductMag() : 1.0, Limit());
}

// One x serves all three letters so that they stay in a column, which means the widest value
// decides for the whole panel. {999, 40, 5} gives 175, {1000, 40, 5} gives 173, and {10000, 40, 5}
// gives 163 in Japanese or 166 otherwise. 9999 still counts as the middle case.
int32_t GradeLetterX(const std::array<ShownParam, 3>& p, bool japanese) {
    bool allSmall = true, anyHuge = false;
    for (const ShownParam& v : p) {
        allSmall = allSmall && v.value < 1000;
        anyHuge = anyHuge || v.value > 9999;
    }
    if (anyHuge)
        return 173 - (japanese ? 10 : 7);
    return allSmall ? 175 : 173;
}

// The number after the sign is right-aligned, so the sign moves 8 to the right for each digit that
// is absent. At base 173 a bonus of 7 puts it at 197, 45 at 189, 450 at 181 and 1000 at 173.
// Longer numbers get no further room to the left.
int32_t BonusSignX(int32_t base, int32_t bonus) {
    return bonus > 999 ? base : bonus > 99 ? base + 8 : bonus > 9 ? base + 16 : base + 24;
}

void DrawParamData(const Paint& g, const Sweets& s, int32_t x, int32_t y, int32_t frame,
                   bool sellBonus) {
    // Everything down to PopOrigin is placed relative to x and y, so an early return added in
    // between would leave the origin shifted for later drawing.
    g->PushOrigin(float(x), float(y));
    SubForm::FillRect(g, 119, 94, 99, 68, tables::ColorOfRGB(255, 235, 219));
    SubForm::DrawRect(g, 119, 94, 99, 68, tables::ColorOfRGB(250, 232, 212));
    SubForm::DrawRect(g, 120, 95, 96, 65, tables::ColorOfRGB(254, 249, 237));
    for (int32_t i = 0; i < 3; ++i) {
        parts::Sprite(g, parts::EFFECT, 121, kRows[i], EFF_PARAM_ICON, i);
        parts::Sprite(g, parts::COM, 136, kRows[i], SEB_PARAM_LABEL, i);
    }
    // Computed once and used for digits, letters and limit marks alike, so the grade is judged on
    // the value shown, bonus and limit included.
    const auto shown = ShownParams(s);
    const int32_t gx = GradeLetterX(shown, boot::MyFormBase::Jp());
    for (int32_t i = 0; i < 3; ++i) {
        Digits(g, SEB_DIGITS, shown[size_t(i)].value, 215, kRows[i], Graphics::ANCHOR_RIGHT);
        parts::Sprite(g, parts::COM, gx, kRows[i], SEB_GRADE,
                      making::MakingForm::CheckGrade(shown[size_t(i)].value));
    }
    // The limit mark shows for frames 0 to 11 and is hidden for 12 to 23. The bonuses below run on
    // a shorter cycle of 10 on and 10 off, so the two drift in and out of step.
    if (frame / 12 % 2 == 0)
        for (int32_t i = 0; i < 3; ++i)
            if (shown[size_t(i)].atLimit)
                parts::Sprite(g, parts::COM, 188, kRows[i], SEB_LIMIT, 0);
    if (frame / 10 % 2 == 0) {
        const int32_t bonus[3] = {s.bonusAppearance_, s.bonusTaste_, s.bonusFlavor_};
        for (int32_t i = 0; i < 3; ++i) {
            if (bonus[i] <= 0)
                continue;
            // Frame 11 of the digit set is the sign; 173 is the base BonusSignX expects for
            // numbers ending at 213.
            parts::Sprite(g, parts::COM, BonusSignX(173, bonus[i]), kRows[i] + 9, SEB_BONUS, 11);
            Digits(g, SEB_BONUS, bonus[i], 213, kRows[i] + 9, Graphics::ANCHOR_RIGHT);
        }
        if (sellBonus && s.bonusSellPrice_ > 0) {
            parts::Sprite(g, parts::COM, BonusSignX(67, s.bonusSellPrice_), 187, SEB_BONUS, 11);
            Digits(g, SEB_BONUS, s.bonusSellPrice_, 107, 187, Graphics::ANCHOR_RIGHT);
        }
    }
    g->PopOrigin();
}

// offY moves the whole panel vertically; x is fixed. The gauge grid is 25 high per age row and 32
// wide per column, men left and women right.
void DrawSucretPop(const Paint& g, const Sweets& s, int32_t offY) {
    const int32_t y = offY;
    SubForm::FillRect(g, 21, 82 + y, 97, 113, tables::ColorOfRGB(255, 255, 255));
    SubForm::DrawRect(g, 22, 83 + y, 95, 111, tables::ColorOfRGB(180, 222, 254));
    SubForm::FillRect(g, 51, 108 + y, 32, 70, tables::ColorOfRGB(210, 243, 255));
    SubForm::FillRect(g, 83, 108 + y, 32, 70, tables::ColorOfRGB(255, 219, 225));
    parts::Text(g, parts::Lit(u"人気"), 25, 90 + y, Graphics::ANCHOR_LEFT, kPopBlue);
    parts::Text(g, parts::Lit(u"子供"), 25, 109 + y, Graphics::ANCHOR_LEFT, kPopBlue);
    parts::Text(g, parts::Lit(u"大人"), 25, 134 + y, Graphics::ANCHOR_LEFT, kPopBlue);
    parts::Text(g, parts::Lit(u"年配"), 25, 159 + y, Graphics::ANCHOR_LEFT, kPopBlue);
    parts::FormattedText(g, u",-2", parts::Lit(u"男性"), 55, 90 + y, Graphics::ANCHOR_LEFT,
                         kPopBlue);
    parts::FormattedText(g, u",-5", parts::Lit(u"女性"), 87, 90 + y, Graphics::ANCHOR_LEFT,
                         kPopBlue);
    // Rows must follow the labels above: the popYoung_ figures stand under "大人", between the
    // children's and the elderly.
    const int32_t pop[3][2] = {{s.popChild_man_, s.popChild_woman_},
                               {s.popYoung_man_, s.popYoung_woman_},
                               {s.popElder_man_, s.popElder_woman_}};
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 2; ++c) {
            SalesDraw::DrawPopGauge(g, 53 + 32 * c, 110 + 25 * r + y, pop[r][c]);
            Digits(g, SEB_DIGITS, pop[r][c], 67 + 32 * c, 118 + 25 * r + y,
                   Graphics::ANCHOR_CENTER);
        }
}

void DrawSucretMoreDetail(const Paint& g, Sweets& s) {
    // Has to run before calory_over is read for the colour of the calorie line, and it is why s is
    // not const.
    s.SetCaloryOverAmount();
    static constexpr std::u16string_view kLabels[5] = {u"食材費", u"食感", u"甘さ", u"ｶﾛﾘｰ",
                                                       u"ﾃｰﾏ色"};
    // Each label is drawn twice, first a pale copy one pixel lower and then the dark text over it,
    // which gives a raised look. Rows are 21 apart, and the values below use the same steps: cost
    // at 91, texture 112, sweetness 133, calories 154.
    for (int32_t i = 0; i < 5; ++i) {
        const String label = boot::MyFormBase::LT(parts::Lit(kLabels[i]));
        parts::Text(g, label, 123, 92 + 21 * i, Graphics::ANCHOR_LEFT,
                    tables::ColorOfRGB(255, 210, 174));
        parts::Text(g, label, 123, 91 + 21 * i, Graphics::ANCHOR_LEFT,
                    tables::ColorOfRGB(123, 51, 0));
    }
    std::array<char16_t, 32> buf{};
    const String cost = parts::CommaMoney(s.foodCost_, buf) + AppData::GetCurrncy();
    parts::Text(g, cost, 214, 91, Graphics::ANCHOR_RIGHT, kBlack);
    parts::Text(g, boot::MyFormBase::LT(parts::Lit(u"<0>kcal"), int64_t(s.calory_)), 214, 154,
                Graphics::ANCHOR_RIGHT, s.calory_over ? tables::ColorOfRGB(255, 0, 0) : kBlack);
    Graphics* gr = g->GetGraphics();
    // The colour sample and the icons need the raw Graphics and are left out when there is none;
    // the texts still appear.
    if (gr)
        s.DrawImageColorSample(gr, 198, 173);
    const int32_t iconX = boot::MyFormBase::Jp() ? 155 : 158;
    parts::Text(g, boot::MyFormBase::LT(Sweets::GetTexInfo(s.tex_)), 215, 112,
                Graphics::ANCHOR_RIGHT, tables::COLOR_TEXT_BLUE);
    parts::Text(g, boot::MyFormBase::LT(Sweets::GetSweetInfo(s.sweet_)), 215, 133,
                Graphics::ANCHOR_RIGHT, tables::COLOR_TEXT_BLUE);
    if (gr) {
        Sweets::DrawTexIcon(gr, s.tex_, iconX, 112);
        Sweets::DrawSweetIcon(gr, s.sweet_, iconX, 133);
    }
}

// An unfinished sweet shows a fixed phrase instead of name_. A stored name is clipped to 113 wide
// in Japanese, and set in a 140 wide text box in other languages, where text and icon also start
// further left.
void DrawNameLine(const Paint& g, const Sweets& s) {
    const bool jp = boot::MyFormBase::Jp();
    if (!Sweets::infoNow_()) {
        parts::Text(g, boot::MyFormBase::LT(parts::Lit(u"創作中のお菓子")), 40, 63,
                    Graphics::ANCHOR_LEFT, kBlack);
    } else if (jp) {
        g->PushClip(40, 60, 113, 16);
        parts::Text(g, s.name_, 40, 63, Graphics::ANCHOR_LEFT, kBlack);
        g->PopClip();
    } else {
        g->DrawTextBox(s.name_, 32, 63, 140, 10, kBlack, 0, Graphics::ANCHOR_LEFT);
    }
    // The backing goes first, since the material icon is drawn at the same position on top of it.
    parts::Sprite(g, parts::BOX, jp ? 25 : 18, 65, BOX_ICON_BACK, 0);
    parts::Sprite(g, parts::BOX, jp ? 25 : 18, 65, BOX_KIND,
                  Sweets::GetShelfMaterialDrawID(s.GetMainMaterialID()));
}

// Months run down two columns of six. August (m = 8) has col 1 and r 1, so its number ends at x
// 151, y 104, with its gauge at 173, 105.
void DrawAllTrendBoostWindow(const Paint& g, const Sweets& s) {
    for (int32_t m = 1; m <= 12; ++m) {
        const int32_t col = (m - 1) / 6, r = (m - 1) % 6;
        Digits(g, SEB_MONTH_DIGITS, m, col ? 151 : 55, 86 + 18 * r, Graphics::ANCHOR_RIGHT);
        parts::Sprite(g, parts::COM, col ? 153 : 57, 86 + 18 * r, SEB_MONTH_DIGITS, 11);
        SalesDraw::DrawTrendGauge2(g, col ? 173 : 77, 87 + 18 * r, s.GetMonthTrendBoost(m));
    }
    for (int32_t r = 0; r < 6; ++r) {
        SubForm::FillRect(g, 29, 101 + 18 * r, 82, 1, tables::ColorOfRGB(198, 224, 232));
        SubForm::FillRect(g, 125, 101 + 18 * r, 82, 1, tables::ColorOfRGB(198, 224, 232));
    }
    DrawNameLine(g, s);
    parts::FormattedText(g, u"9,+5", boot::MyFormBase::LT(parts::Lit(u"各月の流行")), 220, 63,
                         Graphics::ANCHOR_RIGHT, kBlack);
}

// Any nonzero haveOrder_ draws the same mark; the value itself makes no difference.
void DrawOrder(const Paint& g, const Sweets& s, int32_t x, int32_t y) {
    if (s.haveOrder_ != 0)
        parts::Sprite(g, parts::COM, x, y, SEB_ORDER, 0);
}

void DrawMiniOrder(const Paint& g, const Sweets& s, int32_t x, int32_t y) {
    if (s.haveOrder_ != 0)
        parts::Sprite(g, parts::COM, x, y, SEB_ORDER_MINI, 0);
}

}  // namespace game::windows::recipe
