// Material growth: experience, levels and the per-level gains.

#include <algorithm>

#include "framework/core/Log.h"
#include "framework/net/TovelText.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/MaterialRules.h"
#include "game/sweets/SweetMaterial.h"

namespace game::sweets {

using state::AppData;

namespace {

// Indexed by the level itself, 0 to 8; these are used without the 0.9 factor that applies from
// level 9 to 19.
constexpr std::array<int32_t, 9> kNeedLow = {30, 38, 46, 54, 60, 68, 76, 85, 96};
// Indexed by level minus 10, for levels 10 to 19.
constexpr std::array<int32_t, 10> kNeedTeens = {126, 140, 150, 160, 168, 175, 184, 190, 202, 210};

// Every product in double precision, truncated at once (the build keeps
// floating-point contraction off, so these give the table's numbers).
int32_t Trunc(double v) {
    return int32_t(v);
}

}  // namespace

// An id without a row leaves the three rates as they were.
void Material::DecideGrowthRate(int32_t id) {
    for (const auto& g : sweets::kGrowthRates) {
        if (g.id == id) {
            InputGrowthRate(g.appearance, g.taste, g.flavor);
            return;
        }
    }
}

void Material::InputGrowthRate(int32_t appGrowth, int32_t tasGrowth, int32_t flaGrowth) {
    appearanceGrowthRate_ = appGrowth;
    tasteGrowthRate_ = tasGrowth;
    flavorGrowthRate_ = flaGrowth;
}

// Takes a base from the level, scales it by size, doubles it and caps it at 9999. Level 10 at
// middle size: 126 * 0.9 gives 113, times 1.2 gives 135, doubled 270.
int32_t Material::NextLvNeedExp() const {
    const int32_t lv = lv_;
    int32_t need;
    if (lv < 0)
        need = 20 * lv;
    else if (lv <= 8)
        need = kNeedLow[size_t(lv)];
    else if (lv == 9)
        need = Trunc(108 * 0.9);
    else if (lv <= 19)
        need = Trunc(0.9 * kNeedTeens[size_t(lv - 10)]);
    else
        need = Trunc((12 * lv) * 0.8);
    // Works on the already truncated base, so merging the factors would change results: 126 * 0.9
    // * 1.2 in one go gives 136, not 135. A small piece has no factor.
    switch (size_) {
        case SIZE_LARGE:
            need = Trunc(need * 1.6);
            break;
        case SIZE_MIDDLE:
            need = Trunc(need * 1.2);
            break;
        case SIZE_NONE:
            need = Trunc(need * 1.1);
            break;
        default:
            break;
    }
    return std::min(need * 2, 9999);
}

void Material::AddExp(int32_t add) {
    if (genre_ == GENRE_DISH || lv_ >= MAX_LV)
        return;
    // The gain goes to the list's entry for this id, not to a field of whichever piece the call
    // was made on.
    OriginMaterial()->exp_ += add;
    CheckLv();
}

// Gains at most one level per call. A small piece at level 0 needs 60, so with 100 it ends at
// level 1 with 0 left.
void Material::CheckLv() {
    if (exp_ < NextLvNeedExp())
        return;
    exp_ = 0;  // the excess is dropped on this path
    core::StringBuilder args;
    // The tab separates the values for <0> and <1>. LevelUp has not run yet, hence lv_ + 1 for the
    // level reached.
    args.Append(name_).Append(u'\t').Append(lv_ + 1);
    const core::String text =
        tovel::vanta::net::TovelText::LT(core::String(u"<0>がLv.<1>になりました"), args.ToString());
    if (state::AppData* app = state::AppData::GetInstance())
        app->AddPopupMaterialLv(text, 60, core::Ref<core::Object>(this));
    LevelUp();
}

// Carries the excess over and asks for the need again after each level, because LevelUp changes
// it. A small piece at level 0 with 150 pays 60, then 76, and stops at level 2 with 14, below the
// next need of 92.
void Material::CheckLvUseItem() {
    for (int32_t need = NextLvNeedExp(); exp_ >= need; need = NextLvNeedExp()) {
        exp_ -= need;
        LevelUp();
    }
}

void Material::LevelUp() {
    const int32_t n = ++lv_;
    // n / 16 is 0 below level 16, so 1 stands in and the draws get an argument of at least 1.
    const int32_t k = n > 15 ? n / 16 : 1;
    // The four draws, every level-up and in this order, whatever the rates.
    const int32_t low = n / 16 + 1;
    const int32_t middle = n / 16 + 1 + AppData::Random(k);
    // At level 32 low is 3, middle is 3 plus its draw and high is 5 plus its draw.
    const int32_t high = n / 8 + 1 + AppData::Random(2);
    const int32_t poorA = AppData::Random(k);
    const int32_t poorB = AppData::Random(1);
    // Held at zero so that a poor rate cannot lower a stat.
    const int32_t poor = std::max(0, poorA - poorB);
    auto gain = [&](int32_t rate) {
        switch (rate) {
            case GROWTH_RATE_LOW:
                return low;
            case GROWTH_RATE_MIDDLE:
                return middle;
            case GROWTH_RATE_HIGH:
                return high;
            case GROWTH_RATE_POOR:
                return poor;
            default:
                return 0;
        }
    };
    // Stays 0 for genres not listed below, dishes among them, so their flavor does not grow.
    double flavorFactor = 0;
    switch (genre_) {
        case GENRE_DECO:
            flavorFactor = 0.6;
            break;
        case GENRE_SAUCE:
            flavorFactor = 1.3;
            break;
        case GENRE_MAIN:
            flavorFactor = 1.0;
            break;
        default:
            break;
    }
    appearance_ += gain(appearanceGrowthRate_);
    taste_ += gain(tasteGrowthRate_);
    // The fraction is lost at each level: a gain of 3 adds 1 for a deco and 3 for a sauce.
    flavor_ += Trunc(flavorFactor * gain(flavorGrowthRate_));

    if (genre_ != GENRE_DISH) {
        // From level 0 to 4 a small piece gains 20 in price, at levels 2 and 4, and 5 in food
        // cost, at level 4.
        if (n % 2 == 0) {
            if (size_ == SIZE_NONE || size_ == SIZE_LARGE)
                price_ += 20;
            else if (size_ == SIZE_SMALL || size_ == SIZE_MIDDLE)
                price_ += 10;
        }
        if (n % 4 == 0) {
            switch (size_) {
                case SIZE_NONE:
                    foodCost_ += 10;
                    break;
                case SIZE_SMALL:
                case SIZE_MIDDLE:
                    foodCost_ += 5;
                    break;
                case SIZE_LARGE:
                    foodCost_ += 15;
                    break;
                default:
                    break;
            }
        }
    }
    switch (size_) {
        case SIZE_NONE:
        case SIZE_SMALL:
            calory_ += 2;
            break;
        case SIZE_MIDDLE:
            calory_ += 3;
            break;
        case SIZE_LARGE:
            calory_ += 4;
            break;
        default:
            break;
    }
    for (int32_t* v : {&appearance_, &taste_, &flavor_})
        if (*v >= 10000)
            *v = 9999;
    if (price_ >= 100000)
        price_ = 99999;
    // Comes after the price steps and the cap, so a dish always leaves here with price 0.
    if (genre_ == GENRE_DISH)
        price_ = 0;
    caloryLimit_ = GetSucretCaloryLimit(id_);
}

// Tries the list position equal to the id first and scans the list if another entry sits there. If
// none matches it returns a new blank piece, so callers need no null test, but what they write to
// it does not reach the list.
core::Ref<Material> Material::OriginMaterial() const {
    if (auto at = MaterialList::At(id_); at && at->id_ == id_)
        return at;
    for (int32_t i = 0, n = MaterialList::Size(); i < n; ++i)
        if (auto m = MaterialList::At(i); m && m->id_ == id_)
            return m;
    core::StringBuilder line;
    line.Append(u"no master material for id ").Append(id_);
    tovel::vanta::util::Log::DebugLog(line.ToString());
    return core::New<Material>();
}

}  // namespace game::sweets
