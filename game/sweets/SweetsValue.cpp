// What a sweet is worth: its price and the making screen's price tag, the
// caps of a finished sweet, the shelves' bonuses, items and strengthening,
// recycle points, a friend's sweet's price, the tasting gauges and the
// monthly trend boosts.

#include <algorithm>
#include <cmath>

#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/ProductionBonus.h"
#include "game/sweets/SweetRules.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"

namespace game::sweets {

// Sums the price of each piece above the plate, plus the skill once per piece, and aims the price
// tag's animation at the new total. It does not start the animation's countdown. With only a plate
// the price is 0 and the tag's target is left as it was.
void Sweets::CulcPrice(data::effect::SweetContext& ctx) {
    state::MakingState& m = ctx.Making();
    defaultPrice_ = 0;
    const int32_t skill = GetProductionSkillAffect(2);
    for (int32_t i = 1; i < haveMaterial_.Size(); i++) {
        // The master's price, so a levelled master raises every sweet using it.
        const int32_t id = haveMaterial_[i].id_;
        auto master = MaterialList::At(id);
        // An id without a master falls back to the table price.
        defaultPrice_ += (master ? master->price_ : Material::GetSucretPrice(id)) + skill;
        m.nehudaTerminal_ = defaultPrice_;
        // Only the last pass's target and step remain. The division drops the remainder: a gap of
        // 100 over 30 frames would step by 3 and leave 10, which ChangeNehuda makes up on its last
        // frame. The test for 0 guards the division.
        m.nehudaPlusAmount_ = state::MakingState::NEHUDA_CHANGE_END_FRAME == 0
                                  ? 0
                                  : (m.nehudaTerminal_ - m.nehudaChanging_) /
                                        state::MakingState::NEHUDA_CHANGE_END_FRAME;
    }
    UpdatePrice();
}

// Keeps the base beside the rounded price made from it, so both must be set together.
void Sweets::Reprice() {
    pricedFrom_ = defaultPrice_;
    pricedAt_ = defaultPrice_ + state::AppData::RoundNum(defaultPrice_);
}

// Moves the shown price one step per call. The last step sets defaultPrice_ outright, which
// removes the rounding error of the steps and also picks up a price that changed on the way.
void Sweets::ChangeNehuda(data::effect::SweetContext& ctx) {
    state::MakingState& m = ctx.Making();
    if (m.nehudaChangeFrame_ < 1)
        return;
    m.nehudaChangeFrame_--;
    m.nehudaChanging_ += m.nehudaPlusAmount_;
    if (m.nehudaChangeFrame_ == 0)
        m.nehudaChanging_ = defaultPrice_;
}

// Caps upper ends only; negative values pass unchanged. The three final values share the limit
// from AppData, while price, sweetness and texture have fixed ones.
void Sweets::RoundLimit() {
    const int32_t limit = state::AppData::GetInstance()->GetParamLimit();
    sellPrice_ = std::min(sellPrice_, 99999);
    sweet_ = std::min(sweet_, 999);
    tex_ = std::min(tex_, 999);
    finalTaste_ = std::min(finalTaste_, limit);
    finalAppearance_ = std::min(finalAppearance_, limit);
    finalFlavor_ = std::min(finalFlavor_, limit);
}

void Sweets::AddBonusSellPrice(int32_t add) {
    bonusSellPrice_ = std::min(bonusSellPrice_ + add, 10000);
}
void Sweets::AddBonusTaste(int32_t add) {
    bonusTaste_ = std::min(bonusTaste_ + add, 999);
}
void Sweets::AddBonusAppearance(int32_t add) {
    bonusAppearance_ += add;
}
void Sweets::AddBonusFlavor(int32_t add) {
    bonusFlavor_ = std::min(bonusFlavor_ + add, 999);
}
void Sweets::AddBonusPop(int32_t add) {
    bonusPop_ = std::min(bonusPop_ + add, 100);
}

void Sweets::InitBonusPoint() {
    bonusAppearance_ = bonusTaste_ = bonusSellPrice_ = bonusFlavor_ = bonusPop_ = 0;
}

// Taste, flavor and appearance keep 70 percent and popularity 80, cut to whole numbers, so 7
// becomes 4 and a small bonus does reach 0. The price bonus loses a flat 100 and stops at 0.
void Sweets::ReduceBonusPoint() {
    bonusTaste_ = int32_t(bonusTaste_ * 0.7);
    bonusFlavor_ = int32_t(bonusFlavor_ * 0.7);
    bonusAppearance_ = int32_t(bonusAppearance_ * 0.7);
    bonusPop_ = int32_t(bonusPop_ * 0.8);
    bonusSellPrice_ = std::max(bonusSellPrice_ - 100, 0);
}

// False means the limit was reached and nothing was counted.
bool Sweets::AddUseItemAmount() {
    if (useItemAmount_ >= USE_AMOUNT_LIMIT)
        return false;
    useItemAmount_++;
    return true;
}

// Doubling goes by the shelf picture, so main materials that share a picture double on the same
// day. Rows are indexed by weekday from 0 and padded with -1. A day outside 0..6 gives the normal
// rate.
double Sweets::NowBonusRecyclePoint() const {
    // Pictures whose recipes sell off at double points, by weekday.
    static constexpr std::array<std::array<int8_t, 5>, 7> kDouble{{
        {9, 15, -1, -1, -1},
        {4, 18, 19, 24, -1},
        {3, 9, 11, 12, 13},
        {1, 14, 16, 22, -1},
        {0, 8, 17, 23, -1},
        {2, 7, 10, 15, -1},
        {5, 6, 20, 21, -1},
    }};
    const int32_t day = state::AppData::GetNowYoubi();
    if (day < 0 || day > 6)
        return 1.0;
    const int32_t picture = GetShelfMaterialDrawID(GetMainMaterialId());
    const auto& row = kDouble[size_t(day)];
    return std::find(row.begin(), row.end(), picture) != row.end() ? 2.0 : 1.0;
}

// Ten points per piece, the plate included: five pieces give 50, or 100 on a double day.
int32_t Sweets::GetRecyclePoint() const {
    return int32_t(NowBonusRecyclePoint() * (10 * haveMaterial_.Size()));
}

int32_t Sweets::GetPopSum() const {
    return popChild_man_ + popChild_woman_ + popYoung_man_ + popYoung_woman_ + popElder_man_ +
           popElder_woman_;
}

int32_t Sweets::GetSougouRank() const {
    return SweetRules::SamplingPopGrade(GetPopSum());
}

// A base by popularity grade plus an extra by main material. Grade 5 gives 65, and main material
// 49 adds 120, for 185. A grade outside the table counts as 0, and ids not listed add nothing.
int32_t Sweets::GetCulcFriendSweetsPrice() const {
    static constexpr int32_t kByGrade[] = {10, 20, 30, 40, 50, 65, 80, 90, 120, 150, 200, 200};
    const int32_t grade = GetSougouRank();
    int32_t price = grade >= 0 && grade < 12 ? kByGrade[grade] : 0;
    switch (GetMainMaterialID()) {
        case 0:
        case 2:
            price += 20;
            break;
        case 5:
        case 6:
        case 29:
        case 30:
        case 34:
        case 50:
        case 54:
            price += 40;
            break;
        case 1:
        case 40:
        case 41:
        case 43:
        case 52:
        case 53:
            price += 60;
            break;
        case 49:
            price += 120;
            break;
        case 21:
        case 35:
        case 44:
        case 46:
            price += 180;
            break;
        case 42:
        case 47:
        case 51:
            price += 220;
            break;
        case 48:
            price += 260;
            break;
        case 45:
            price += 280;
            break;
        case 39:
            price += 300;
            break;
        default:
            break;
    }
    return price;
}

// Positive when pieces with no interest left outnumber those at 90 or more. Interests of 0, 0 and
// 95 give 1; values from 1 to 89 do not count.
int32_t Sweets::CheckDisInterstAmount(data::effect::SweetContext& ctx) const {
    const auto& interest = ctx.World().materialInterest_;
    int32_t balance = 0;
    for (const Material& p : haveMaterial_) {
        if (p.id_ < 0 || p.id_ >= int32_t(interest.size()))
            continue;  // no interest is kept for such an id
        const int32_t v = interest[size_t(p.id_)];
        if (v < 1)
            balance++;
        else if (v > 89)
            balance--;
    }
    return balance;
}

int32_t Sweets::GetHaveComboAmount() const {
    return int32_t(std::count(haveCombo_.begin(), haveCombo_.end(), 30));
}

// The bands are below 3, 3 to 5, and 6 up, the same cuts GetTexInfo and SameClass use. Negative
// values get the first label.
core::String Sweets::GetSweetInfo(int32_t param) {
    if (param < 3)
        return core::String(u"ひかえめ");
    return param <= 5 ? core::String(u"あまい") : core::String(u"激あま");
}

core::String Sweets::GetTexInfo(int32_t param) {
    if (param < 3)
        return core::String(u"なめらか");
    return param <= 5 ? core::String(u"しっとり") : core::String(u"さっくり");
}

// ---- tasting gauges ----

namespace {

// Tests run from the top down, so the thresholds must be passed in rising order. With 600, 800 and
// 1200, a value of 900 earns the HIGH factor.
double RisingFactor(int32_t v, int32_t mid, int32_t high, int32_t best) {
    if (v >= best)
        return Sweets::GAUGE_MAG_BONUS_BEST;
    if (v >= high)
        return Sweets::GAUGE_MAG_BONUS_HIGH;
    if (v >= mid)
        return Sweets::GAUGE_MAG_BONUS_MIDDLE;
    return Sweets::GAUGE_MAG_BONUS_LOW;
}

// Points come much more slowly from 1000 on: 700 gives 50, while 1600 gives 72.
int32_t BasePoints(int32_t v) {
    return v < 1000 ? v / 14 : (v - 1000) / 300 + 70;
}

}  // namespace

// Fills six gauges in the order man then woman for children, young and elders. Each is a liking
// factor times points from one final value: taste for children, appearance for the young, flavor
// for elders. The final values and the calorie, fruit, chocolate, sweetness and texture totals
// must be computed first.
void Sweets::CulcPopGauge() {
    auto& mag = gaugeMag();
    auto& end = gaugeEnd();
    // A negative input counts as 0: otherwise the factor would be whatever the
    // sweet computed before this one left.
    const int32_t cal = std::max(calory_, 0);
    mag[0] = RisingFactor(cal, 600, 800, 1200);
    mag[1] = RisingFactor(std::max(fruit_, 0), 1, 3, 5);
    mag[2] = RisingFactor(std::max(chocolate_, 0), 1, 3, 5);
    // This scale runs the other way: the fewer the calories, the better the factor. Gauge 5 does
    // the same with texture, and negative texture falls into its best band.
    mag[3] = cal >= 1200  ? GAUGE_MAG_BONUS_LOW
             : cal >= 800 ? GAUGE_MAG_BONUS_MIDDLE
             : cal >= 600 ? GAUGE_MAG_BONUS_HIGH
                          : GAUGE_MAG_BONUS_BEST;
    mag[4] = RisingFactor(std::max(sweet_, 0), 1, 3, 5);
    mag[5] = tex_ >= 8   ? GAUGE_MAG_BONUS_LOW
             : tex_ >= 6 ? GAUGE_MAG_BONUS_MIDDLE
             : tex_ >= 3 ? GAUGE_MAG_BONUS_HIGH
                         : GAUGE_MAG_BONUS_BEST;
    const int32_t base[6] = {BasePoints(finalTaste_),      BasePoints(finalTaste_),
                             BasePoints(finalAppearance_), BasePoints(finalAppearance_),
                             BasePoints(finalFlavor_),     BasePoints(finalFlavor_)};
    for (size_t i = 0; i < 6; i++)
        end[i] = int32_t(mag[i] * base[i]);

    // Must come before the factor is chosen, because it refreshes calory_over_amount from the
    // current calories.
    SetCaloryOverAmount();
    static constexpr double kOver[] = {1.0, 0.8, 0.6, 0.4, 0.3, 0.2};
    const double e = calory_over_amount >= 0 && calory_over_amount <= 5
                         ? kOver[size_t(calory_over_amount)]
                         : 1.0;
    // The 3 is added before the excess factor, so a sweet with no points still shows 3 when it is
    // within its limit. With an amount of 2, a gauge of 57 becomes 60 * 0.6 = 36.
    for (int32_t& v : end)
        v = std::clamp(int32_t((v + 3) * e), 0, 100);

    popChild_man_ = end[0];
    popChild_woman_ = end[1];
    popYoung_man_ = end[2];
    popYoung_woman_ = end[3];
    popElder_man_ = end[4];
    popElder_woman_ = end[5];
}

// Copies this sweet's gauges into the shared instance; this sweet itself stays unchanged.
void Sweets::CulcSampling() const {
    Sweets& s = GetInstance();
    s.popChild_man_ = popChild_man_;
    s.popChild_woman_ = popChild_woman_;
    s.popYoung_man_ = popYoung_man_;
    s.popYoung_woman_ = popYoung_woman_;
    s.popElder_man_ = popElder_man_;
    s.popElder_woman_ = popElder_woman_;
}

// ---- trends ----

bool Sweets::CheckTrendSucretKind(int32_t sucretKind, const Sweets& trend) {
    // Each row lists the shelf pictures that count as the same kind as the row's number.
    static constexpr std::array<std::array<int8_t, 5>, 6> kKinds{{
        {0, 8, 17, 23, -1},
        {1, 14, 16, 22, -1},
        {2, 7, 10, 15, -1},
        {3, 9, 11, 12, 13},
        {4, 18, 19, 24, -1},
        {5, 6, 20, 21, -1},
    }};
    const int32_t k = trend.sucretKind_;
    // A negative kind has to be refused here, since -1 would match the padding in the rows.
    if (k < 0 || k > 5 || sucretKind < 0)
        return false;
    const auto& row = kKinds[size_t(k)];
    return std::find(row.begin(), row.end(), sucretKind) != row.end();
}

// Compares against the current world's trend sweet; without one, nothing is in trend.
bool Sweets::CheckTrendSucretKind(int32_t sucretKind, data::effect::SweetContext& /*ctx*/) {
    const Sweets* trend = WorldSweets::Get().trendSweets_.get();
    return trend && CheckTrendSucretKind(sucretKind, *trend);
}

namespace {

// Both values must lie in the same band: 0 to 2, 3 to 5, or 6 up. So 3 and 5 match, but 5 and 6 do
// not. A negative trend value matches nothing.
bool SameClass(int32_t trend, int32_t v) {
    if (trend >= 6)
        return v >= 6;
    if (trend >= 3)
        return v >= 3 && v <= 5;
    if (trend >= 0)
        return v >= 0 && v <= 2;
    return false;
}

}  // namespace

// Starts at 1 and adds points for likeness to the trend sweet and for suiting the month, then caps
// at 5. Matching colour and kind alone give 1 + 2 + 3 = 6, so 5. The call also stores this sweet's
// own sucretKind_, which is why it is not const.
int32_t Sweets::GetTrendBoost(const Sweets& t, int32_t month) {
    int32_t b = 1;
    if (SameClass(t.sweet_, sweet_))
        b++;
    if (SameClass(t.tex_, tex_))
        b++;
    if (imageColor_ == t.imageColor_)
        b += 2;
    sucretKind_ = GetShelfMaterialDrawID(GetMainMaterialID());
    if (CheckTrendSucretKind(sucretKind_, t))
        b += 3;
    // The month's points look at this sweet's own values, not at the trend's. August is the one
    // month with two separate tests.
    switch (month) {
        case 1:
        case 11:
        case 12:
            b += temperature_ > 9 ? 1 : 0;
            break;
        case 2:
            b += chocolate_ >= 2 ? 2 : 0;
            break;
        case 3:
        case 4:
        case 5:
            b += fruit_ > 3 ? 1 : 0;
            break;
        case 6:
            b += temperature_ < 0 ? 1 : 0;
            break;
        case 7:
        case 9:
            b += temperature_ < 10 ? 1 : 0;
            break;
        case 8:
            b += (temperature_ < 10 ? 1 : 0) + (fruit_ > 3 ? 1 : 0);
            break;
        case 10:
            b += calory_ > 1000 ? 1 : 0;
            break;
        default:
            break;
    }
    return std::min(b, 5);
}

// One scratch sweet is refilled by TrendModel for each month, and the result goes into slot month
// - 1.
void Sweets::SetTrendBoostYear() {
    auto trend = core::New<Sweets>();
    for (int32_t m = 1; m <= 12; m++) {
        SweetRules::TrendModel(m, *trend);
        trendBoostMonth_[size_t(m - 1)] = GetTrendBoost(*trend, m);
    }
}

// The saved month is used directly as an index from 0, unlike GetMonthTrendBoost, which takes 1 to
// 12. Both give 0 out of range, and -1 for a month that ResetTrendBoost cleared and
// SetTrendBoostYear has not filled since.
int32_t Sweets::GetNowMonthTrendBoost() const {
    const int32_t i = state::AppData::GetInstance()->GetSaveInt(state::SAVEI_MONTH);
    return i >= 0 && i < 12 ? trendBoostMonth_[size_t(i)] : 0;
}

int32_t Sweets::GetMonthTrendBoost(int32_t month) const {
    return month >= 1 && month <= 12 ? trendBoostMonth_[size_t(month - 1)] : 0;
}

void Sweets::ResetTrendBoost() {
    trendBoostMonth_.fill(-1);
    trendBoostMonth_[3] = 3;  // April starts at 3, not unknown
}

}  // namespace game::sweets
