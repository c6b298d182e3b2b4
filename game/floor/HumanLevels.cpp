// Levels, spending money, a customer's growing taste, a clerk's growth and
// the clerks' finishing skills. The game computes its money in single
// precision; the floats here are deliberate.
#include <algorithm>
#include <string_view>

#include "game/floor/Customers.h"
#include "game/making/OwnedItems.h"
#include "game/persons/Human.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/Sweets.h"

namespace game::persons {

using namespace game::floor;

using state::AppData;

namespace {

// With at least one of this item owned, UseSkill takes the larger of each pair of skill values.
constexpr int32_t kItemSkillBoost = 36;

// What one level adds to speed_, makingSpeed_, charge_ and lvUpCost_, in that order.
struct Growth {
    int32_t speed, making, charge, cost;
};
// Indexed by id_ - 1, so the rows must stay in id order for clerks 1 to 16. Anyone else gains only
// the money level in LevelUp.
constexpr std::array<Growth, 16> kClerkGrowth{{{4, 5, 6, 5000},
                                               {5, 6, 8, 6000},
                                               {5, 7, 7, 7000},
                                               {10, 9, 10, 8000},
                                               {10, 17, 13, 9000},
                                               {10, 19, 17, 10000},
                                               {10, 20, 15, 20000},
                                               {10, 34, 40, 50000},
                                               {10, 4, 5, 5000},
                                               {10, 6, 5, 6000},
                                               {10, 14, 6, 7000},
                                               {10, 15, 7, 8000},
                                               {10, 21, 10, 9000},
                                               {10, 27, 11, 12000},
                                               {10, 30, 13, 30000},
                                               {10, 30, 30, 50000}}};

// Friend growth by the friend's points: the first row whose bound the points
// exceed.
struct FriendStep {
    // The bound is exclusive: 1001 points give 85, while exactly 1000 matches no row and falls
    // back to 80.
    int32_t above, growth;
};
// Rows must run from the highest bound down, because FriendGrowth stops at the first match; a low
// bound placed early would hide the larger growths behind it.
constexpr std::array<FriendStep, 11> kFriendGrowth{{{10000000, 200},
                                                    {1000000, 160},
                                                    {500000, 150},
                                                    {100000, 140},
                                                    {50000, 130},
                                                    {20000, 120},
                                                    {10000, 110},
                                                    {5000, 100},
                                                    {3000, 95},
                                                    {2000, 90},
                                                    {1000, 85}}};

int32_t FriendGrowth(int32_t points) {
    for (const FriendStep& s : kFriendGrowth)
        if (points > s.above)
            return s.growth;
    return 80;
}

int32_t Trunc(double v) {
    return core::DoubleToInt(v);
}

// level / 3.3 for every level a person can reach, folded by the compiler
// with the same rounding as at run time: every update asks for it.
constexpr auto kBoosts = [] {
    // The extra two entries cover level 0 and LV_MAX + 1. GetLevelUpMoney asks for the level after
    // the current one, so a person at LV_MAX still finds a table entry.
    std::array<float, Human::LV_MAX + 2> b{};
    for (size_t level = 0; level < b.size(); ++level)
        b[level] = float(double(level) / 3.3);
    return b;
}();

int32_t RoundedUp(int32_t n) {
    return n + AppData::RoundNum(n);
}

}  // namespace

// Levels up to 3 use fixed steps and later ones level / 3.3, so level 4 gives about 1.21 and level
// 33 gives 10. The first four table entries are filled but not read here.
float Human::LevelMoneyBoost(int32_t level) {
    switch (level) {
        case 0:
        case 1:
            return 1.0f;
        case 2:
            return 1.1f;
        case 3:
            return 1.2f;
        default:
            // The sign is tested before the cast, since a negative level would turn into a huge
            // index. Levels outside the table use the same formula, so the table's size affects
            // speed and not the result.
            return level >= 0 && size_t(level) < kBoosts.size() ? kBoosts[size_t(level)]
                                                                : float(double(level) / 3.3);
    }
}

// The boosted default is cut to an integer before the flat 200 for each level above the first is
// added. With a default of 1000 and a boost of 1.2 at level 3, that is 1200 + 600 - 200 = 1600,
// which RoundedUp then adjusts.
int32_t Human::GetHaveMoney() const {
    const float product = GetLevelMoneyBoost() * float(defaultMoney_);
    return RoundedUp(core::FloatToInt(product) + 200 * money_lv_ - 200);
}

// Gives the gain from one more level without changing anything. Both products are cut to integers
// separately, as in GetHaveMoney, and the 200 is that level's flat share. For a default of 1000
// going from level 2 to 3: 1200 - 1100 + 200 = 300 before rounding. Rounding is applied to the
// difference, so the result can differ from subtracting two GetHaveMoney values.
int32_t Human::GetLevelUpMoney() const {
    const float next = LevelMoneyBoost(money_lv_ + 1) * float(defaultMoney_);
    const float now = LevelMoneyBoost(money_lv_) * float(defaultMoney_);
    return RoundedUp(core::FloatToInt(next) - core::FloatToInt(now) + 200);
}

void Human::LevelUpLikeSweetsParam() {
    sweets::Sweets& s = likeSweets_;
    if (IsFriendCustomer()) {
        const auto& friends = state::WorldState::Get().friends_;
        // The index counts from FRIEND_ID_FIRST, so it has meaning only for friend ids; the
        // IsFriendCustomer test has to come first.
        const int32_t g = FriendGrowth(friends[size_t(id_ - FRIEND_ID_FIRST)].dendouPoint);
        s.finalAppearance_ += g;
        s.finalTaste_ += g;
        s.finalFlavor_ += g;
        return;
    }
    // Each value grows by a tenth of itself, at most 25: 180 gains 18, and from 250 up the gain
    // stays at 25. A value from 0 to 9 gains nothing, because the tenth is cut to 0.
    for (int32_t* v : {&s.finalAppearance_, &s.finalTaste_, &s.finalFlavor_})
        *v += std::min(Trunc(*v * 0.1), 25);
}

// Raises the money level for everyone, and the working values only for ids that have a growth row.
// Neither money_lv_ nor lvUpCost_ is capped here.
void Human::LevelUp() {
    ++money_lv_;
    if (id_ >= 1 && id_ <= 16) {
        const Growth& g = kClerkGrowth[size_t(id_ - 1)];
        speed_ += g.speed;
        makingSpeed_ += g.making;
        charge_ += g.charge;
        lvUpCost_ += g.cost;
    }
    // The caps come after the growth and apply to ids without a row too. Clerk 8 with a
    // makingSpeed_ of 280 reaches 314 and is cut back to 300.
    speed_ = std::min(speed_, 300);
    makingSpeed_ = std::min(makingSpeed_, 300);
    charge_ = std::min(charge_, 500);
}

// Changes the material in place: one magnitude is first set at random, then the clerk's own case
// replaces it or builds on it, and the cap comes last. Where a case's condition fails, as for
// clerk 4 without chocolate, the random bonus stands as it is.
void Human::UseSkill(sweets::Material& mate) {
    const bool strong = making::GetKindItem(kItemSkillBoost) > 0;
    const int32_t m = makingSpeed_;
    // The factor jumps between bands: 300 gives 1.7 and 301 gives about 2.2, 450 gives 2.95 and
    // 451 gives 5.21. The floor of 1.0 on the next line takes effect below a makingSpeed_ of 90,
    // so a slow clerk does not shrink the bonus.
    double f = m <= 300 ? m / 300.0 + 0.7 : m <= 450 ? m / 200.0 + 0.7 : m / 100.0 + 0.7;
    f = std::max(f, 1.0);
    const auto byF = [f](int32_t v) { return Trunc(v * f); };

    // The bound for the draw runs from 1 to 10. The fallback to 1 keeps it from being zero for a
    // makingSpeed_ below 30.
    int32_t b = m >= 30 ? m / 30 : 1;
    b = std::min(b, 10);
    const int32_t r = AppData::Random(b);
    // A draw of 0 counts as 1, so the random bonus is not lost.
    const int32_t v = byF(r == 0 ? 1 : r);
    const int32_t which = AppData::Random(3);
    // These are references into the material, so every assignment below writes straight to it. The
    // two magnitudes that are not picked keep the values they came in with.
    int32_t& ap = mate.appearanceMag_;
    int32_t& ta = mate.tasteMag_;
    int32_t& fl = mate.flavorMag_;
    (which == 0 ? ap : which == 1 ? ta : fl) = v;

    sweets::Sweets& made = sweets::Sweets::GetInstance();
    // Adds first and scales afterwards, so even all(0) has an effect: with a factor of 1.7, a
    // magnitude of 10 becomes 17.
    const auto all = [&](int32_t add) {
        ap = byF(ap + add);
        ta = byF(ta + add);
        fl = byF(fl + add);
    };
    switch (id_) {
        case 1:
            // Replaces both values, so the random bonus survives here only if it landed on the
            // flavor.
            ap = ta = byF(strong ? 10 : 1);
            break;
        case 2:
            ap = fl = byF(strong ? 10 : 1);
            break;
        case 3:
            // The test reads the texture before this use raises it: going from 1 to 2 earns
            // nothing now and pays from the next use on.
            if (mate.tex_ >= 2)
                ap = ta = byF(strong ? 10 : 1);
            mate.tex_ += strong ? 2 : 1;
            made.CulcTex();
            break;
        case 4:
            if (mate.chocolate_ > 0) {
                ap = byF(strong ? 20 : 5);
                ta = byF(strong ? 8 : 2);
            }
            break;
        case 5:
            if (mate.calory_ > 600)
                ta = byF(strong ? 20 : 5);
            // The floor of 50 also lifts a lower value: a material at 40 calories ends at 50. The
            // bonus test above has to see the value before this reduction.
            mate.calory_ = std::max(mate.calory_ - (strong ? 100 : 50), 50);
            made.CulcCalory();
            break;
        case 6:
            if (mate.temperature_ <= 9) {
                ap = byF(strong ? 25 : 3);
                ta = byF(strong ? 15 : 3);
            }
            mate.temperature_ -= strong ? 15 : 5;
            made.CulcTemperature();
            break;
        case 7: {
            const int32_t sum = GetShopPopSum();
            const int32_t draw = AppData::Random(3);
            // A popularity sum of 1000 gives 6, and a draw of 2 leaves 4. The clamp to 0 to 20
            // comes before the doubling, so the strong skill can add up to 40.
            int32_t g = sum / 150 - draw;
            g = std::clamp(g, 0, 20);
            all(strong ? g * 2 : g);
            break;
        }
        case 8: {
            // Whole steps of 200, so a price of 1000 adds 5. The fixed 25 continues the last step,
            // since 5199 / 200 is also 25.
            const int32_t g = mate.price_ < 5200 ? mate.price_ / 200 : 25;
            all(strong ? g * 2 : g);
            break;
        }
        case 9:
            if (mate.sweet_ >= 1)
                ta = fl = byF(strong ? 10 : 1);
            mate.sweet_ += strong ? 2 : 1;
            made.CulcSweet();
            break;
        case 10:
            if (mate.fruit_ >= 1)
                ap = ta = fl = byF(strong ? 21 : 2);
            break;
        case 11:
            ap = byF(strong ? 15 : 6);
            ta = byF(strong ? 13 : 2);
            fl = byF(strong ? 11 : 1);
            break;
        case 12:
            // Builds on the current values instead of replacing them, so a random bonus on taste
            // or flavor is scaled by the factor a second time.
            ta = byF(ta + (strong ? 11 : 1));
            fl = byF(fl + (strong ? 38 : 8));
            break;
        case 13: {
            // Draws 0 to 9 add a single point, and 10 to 13 add a larger amount and shift texture
            // or sweetness. None of these additions is scaled by the factor; only the remaining
            // draw goes through all().
            const int32_t k = AppData::Random(15);
            const int32_t big = strong ? 11 : 1, step = strong ? 2 : 1;
            switch (k) {
                case 0:
                case 3:
                case 6:
                    ap += 1;
                    break;
                case 1:
                case 4:
                case 7:
                    ta += 1;
                    break;
                case 2:
                case 5:
                case 8:
                case 9:
                    fl += 1;
                    break;
                case 10:
                    ap += big;
                    mate.tex_ -= step;
                    made.CulcTex();
                    break;
                case 11:
                    ta += big;
                    mate.tex_ += step;
                    made.CulcTex();
                    break;
                case 12:
                    fl += big;
                    mate.sweet_ += step;
                    made.CulcSweet();
                    break;
                case 13:
                    ta += big;
                    mate.sweet_ -= step;
                    made.CulcSweet();
                    break;
                default:
                    all(strong ? 70 : 20);
                    break;
            }
            break;
        }
        case 14:
            if (mate.tex_ < 0)
                all(strong ? 30 : 5);
            mate.tex_ -= strong ? 2 : 1;
            made.CulcTex();
            break;
        case 15: {
            // A quarter of the level, flat at 50 from level 200. Level 100 gives 25, which the
            // strong skill turns into 62 after the cut from 62.5.
            int32_t g = mate.lv_ < 200 ? mate.lv_ / 4 : 50;
            if (strong)
                g = Trunc(g * 2.5);
            all(g);
            break;
        }
        case 16: {
            const std::array<int32_t, 3> own{mate.appearance_, mate.taste_, mate.flavor_};
            const std::array<int32_t*, 3> mags{&ap, &ta, &fl};
            // Each row holds a divisor, the normal bonus and the strong bonus. The passes add up:
            // an own value of 100 matches all three and gains 100 + 30 + 5 = 135, while 150 gains
            // 30 + 5 = 35. Zero would divide evenly by everything, hence the test for a positive
            // value.
            const std::array<std::array<int32_t, 3>, 3> passes{
                {{100, 100, 200}, {50, 30, 100}, {5, 5, 55}}};
            for (const auto& pass : passes)
                for (size_t i = 0; i < 3; ++i)
                    if (own[i] > 0 && own[i] % pass[0] == 0)
                        *mags[i] += strong ? pass[2] : pass[1];
            // Applies the factor once, after the passes have summed up. For genre 4 the lines
            // below then wipe all of it, the random bonus included.
            all(0);
            if (mate.genre_ == 4)
                ap = ta = fl = 0;
            break;
        }
        case 17:
        case 18:
            made.PlusTaste(200);
            break;
        case 19: {
            ap = ta = fl = byF(strong ? 40 : 27);
            // Level 100 gives a bound of 5, or 9 with the strong skill. Calories then rise by 20
            // for each point drawn plus a fixed 20, so a draw of 3 adds 80.
            int32_t h = mate.lv_ / 25 + 1;
            if (strong)
                h = Trunc(h * 1.8);
            const int32_t draw = AppData::Random(h == 0 ? 1 : h);
            mate.calory_ += 20 * draw + 20;
            mate.tex_ += strong ? 3 : 1;
            mate.sweet_ += strong ? 3 : 1;
            made.CulcTex();
            made.CulcSweet();
            break;
        }
        case 20:
            if (mate.genre_ == 2) {
                ap = ta = fl = byF(strong ? 30 : 50);
                mate.temperature_ -= strong ? 20 : 10;
                mate.tex_ -= strong ? 3 : 1;
                mate.sweet_ += strong ? 3 : 1;
                if (strong) {
                    mate.fruit_ += 2;
                    mate.chocolate_ += 2;
                }
            } else {
                all(0);
            }
            break;
        default:
            break;
    }
    // Runs after every case, including ids without a skill. The limit is on the upper side only;
    // negative magnitudes pass unchanged.
    for (int32_t* mag : {&ap, &ta, &fl})
        *mag = std::min(*mag, 2500);
}

core::String Human::UseSkillString() const {
    static constexpr std::array<std::u16string_view, 20> kLines{
        u"おいしくなーれ!!<br>おいしくな～れ!!",
        u"ちょっとお手伝いさせてもらいますよ。よっこいしょ!!",
        u"やっぱり食感て大事だよね。<br>よいしょ!!",
        u"私の技で輝かなかったチョコはありません。くらえー!!",
        u"私は女性の味方。カロリーダウンしちゃいますよー。それっ!!",
        u"ほい、冷たいお菓子のできあがりー。",
        u"とりあえず全体的に上げときますね。よいしょ!!",
        u"石油王の力を甘く見ない方がいい。これが私の力だ!!とうっ!!",
        u"甘い物が好きなので、お砂糖どんどん入れちゃいますね。とりゃ!!",
        u"果物が織り成すハーモニー、とくと味わいなさい!!",
        u"テンコ盛りフラーッシュ!!",
        u"私が開発した秘密のエッセンスを投入しますね。ヒヒヒ。",
        u"私が祈ると何かが起こる…おりゃー!!",
        u"ふわっふわのお菓子にしてみせましょう。とていっ!!",
        u"お菓子の真の力よ、朝だ目覚めよ!!",
        u"特殊能力を持つ私だけができるこの技…受けてみろ。アターッ!!",
        u"私がﾗｲﾊﾞﾙです",
        u"私がﾗｲﾊﾞﾙです",
        u"我が人生の全スイーツ力をこのお菓子にこめるッ!!",
        u"ソースに秘められし極上の味が今蘇る!!"};
    // Keeps the index id_ - 1 inside the twenty lines; any other id gets an empty string.
    if (id_ < 1 || id_ > 20)
        return core::String(u"");
    // The lines are literals: shared where they are, not copied, since the
    // clerk windows ask for them every frame.
    const std::u16string_view line = kLines[size_t(id_ - 1)];
    return core::String::Static(line.data(), int32_t(line.size()));
}

}  // namespace game::persons
