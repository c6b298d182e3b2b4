// A sweet's worth: price and price tag, caps, bonuses, items, strengthening,
// recycle points, a friend's sweet's price and the words; the tasting
// gauges; the trend boosts.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetRules.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/sweets/SweetStack.h"

namespace sweetshop::test {
namespace {

using game::sweets::MaterialList;
using game::sweets::SweetRules;

// Checks a sweet's numbers without animation: fields are set by hand or through a small stack, a
// calculation runs, and its result is compared. Tables drive much of it, with a new sweet for each
// row. The gauges keep working values in static arrays and the making state holds the price tag,
// so what one sweet leaves behind could reach the next.
class SweetsValueTest : public SweetStackTest {
  protected:
    core::Ref<Sweets> s = core::New<Sweets>();
};

Piece Id(int32_t id, int32_t genre = Material::GENRE_DECO) {
    return {.genre = genre, .id = id};
}

TEST_F(SweetsValueTest, PriceCases) {
    struct Case {
        const char* name;
        std::function<int32_t(Sweets&, RecordingContext&)> run;
        int32_t expected;
    };
    // 120 + 85 for the two pieces, plus the skill's 20 for each, makes 245; the plate adds
    // nothing. The lambda returns no value, so the rows read their field after a comma operator.
    auto masters = [this](Sweets& s, RecordingContext& ctx) {
        MaterialList::Create();
        MaterialList::At(9)->price_ = 120;
        MaterialList::At(10)->price_ = 85;
        ProductionArea(1, 1);  // the price skill +20
        Stack(s, {Plate(), Id(9), Id(10)});
        s.CulcPrice(ctx);
    };
    auto sell = [](int32_t price) {
        return [price](Sweets& s, RecordingContext&) {
            s.defaultPrice_ = price;
            s.UpdatePrice();
            return s.sellPrice_;
        };
    };
    auto bonus = [](std::function<void(Sweets&)> f, int32_t Sweets::*field) {
        return [f, field](Sweets& s, RecordingContext&) {
            f(s);
            return s.*field;
        };
    };
    // The weekday is read from the current game context, so it is set before the points are asked
    // for. 9 is no weekday and scores as Monday does.
    auto recycle = [](int32_t weekday) {
        return [weekday](Sweets& s, RecordingContext&) {
            game::state::GameContext::Current().nowWeek_ = weekday;
            Stack(s, {Plate(), Id(30, Material::GENRE_MAIN), Id(9), Id(10), Id(11)});
            return s.GetRecyclePoint();
        };
    };
    // The bonuses differ in their caps: taste stops at 999 and sell price at 10000, while two
    // appearance bonuses of 5000 add up in full. Decay takes taste from 999 to 699, about seven
    // tenths, and drops the fraction toward zero, so -9 goes to -6 and not -7. Pop fades more
    // slowly: 9 keeps 7.
    const Case cases[] = {
        {"price from the masters, skill once per piece",
         [&](Sweets& s, RecordingContext& ctx) { return masters(s, ctx), s.defaultPrice_; }, 245},
        {"its selling price",
         [&](Sweets& s, RecordingContext& ctx) { return masters(s, ctx), s.sellPrice_; }, 250},
        {"the tag's target after the last piece",
         [&](Sweets& s, RecordingContext& ctx) {
             return masters(s, ctx), Making().nehudaTerminal_;
         },
         245},
        {"the tag's step after the last piece",
         [&](Sweets& s, RecordingContext& ctx) {
             // From 45 up to 245 in four steps is 50 each.
             Making().nehudaChanging_ = 45;
             return masters(s, ctx), Making().nehudaPlusAmount_;
         },
         50},
        {"a plate alone leaves the tag",
         [&](Sweets& s, RecordingContext& ctx) {
             // Packs two checks into one number: 77 thousands show the target untouched, and the
             // zeros below them a default price of 0.
             Making().nehudaTerminal_ = 77;
             Stack(s, {Plate()});
             s.CulcPrice(ctx);
             return Making().nehudaTerminal_ * 1000 + s.defaultPrice_;
         },
         77000},
        {"7 sells at 10", sell(7), 10},
        {"250 sells at 250", sell(250), 250},
        {"0 sells at 0", sell(0), 0},
        {"taste bonus 500 twice",
         bonus([](Sweets& s) { s.AddBonusTaste(500), s.AddBonusTaste(500); }, &Sweets::bonusTaste_),
         999},
        {"appearance bonus 5000 twice, no cap",
         bonus([](Sweets& s) { s.AddBonusAppearance(5000), s.AddBonusAppearance(5000); },
               &Sweets::bonusAppearance_),
         10000},
        {"sell-price bonus capped",
         bonus([](Sweets& s) { s.AddBonusSellPrice(9000), s.AddBonusSellPrice(9000); },
               &Sweets::bonusSellPrice_),
         10000},
        {"pop bonus capped", bonus([](Sweets& s) { s.AddBonusPop(150); }, &Sweets::bonusPop_), 100},
        {"a day's decay of taste 999",
         bonus([](Sweets& s) { s.bonusTaste_ = 999, s.ReduceBonusPoint(); }, &Sweets::bonusTaste_),
         699},
        {"a day's decay of sell-price 50",
         bonus([](Sweets& s) { s.bonusSellPrice_ = 50, s.ReduceBonusPoint(); },
               &Sweets::bonusSellPrice_),
         0},
        {"a day's decay of pop 9",
         bonus([](Sweets& s) { s.bonusPop_ = 9, s.ReduceBonusPoint(); }, &Sweets::bonusPop_), 7},
        {"a day's decay truncates a negative toward zero",
         bonus([](Sweets& s) { s.bonusAppearance_ = -9, s.ReduceBonusPoint(); },
               &Sweets::bonusAppearance_),
         -6},
        {"the tenth item is refused",
         [](Sweets& s, RecordingContext&) {
             // Nine uses are granted; the tenth returns false, so 0 * 100 plus no uses left gives
             // 0.
             for (int i = 0; i < 9; i++)
                 EXPECT_TRUE(s.AddUseItemAmount());
             return int32_t(s.AddUseItemAmount()) * 100 + s.GetRestUseItemAmount();
         },
         0},
        {"taste strengthening 10 (x1000)",
         [](Sweets& s, RecordingContext&) {
             s.kyoukaAmountTaste_ = 10;
             return int32_t(std::lround(s.GetKyoukaMagTaste() * 1000));
         },
         1300},
        {"recycle points on a Tuesday", recycle(2), 100},
        {"recycle points on a Monday", recycle(1), 50},
        {"no weekday known", recycle(9), 50},
        {"a friend's sweet of popularity 300 on base 39",
         [](Sweets& s, RecordingContext&) {
             Stack(s, {Plate(), Id(39, Material::GENRE_MAIN)});
             // Three groups at 100 make the popularity of 300; 5365 reads as rank 5 and price 365.
             s.popChild_man_ = s.popYoung_woman_ = s.popElder_woman_ = 100;
             return s.GetSougouRank() * 1000 + s.GetCulcFriendSweetsPrice();
         },
         5365},
        {"without a main piece the friend price counts id 0",
         [](Sweets& s, RecordingContext&) {
             Stack(s, {Plate()});
             s.popChild_man_ = 1000;
             return s.GetCulcFriendSweetsPrice();
         },
         200 + 20},
        {"interest balance",
         [](Sweets& s, RecordingContext& ctx) {
             Stack(s, {Plate(), Id(9), Id(10), Id(11)});
             // Gives the plate an id whose interest entry this row sets itself. The balance is
             // signed, hence 1 - 2.
             s.haveMaterial_[0].id_ = 3;
             auto& interest = ctx.World().materialInterest_;
             interest[3] = 0, interest[9] = 90, interest[10] = 100, interest[11] = 50;
             return s.CheckDisInterstAmount(ctx);
         },
         1 - 2},
        {"finished combos",
         [](Sweets& s, RecordingContext&) {
             // 29 is one short of finished, so just the two entries at 30 count.
             s.haveCombo_[0] = 30, s.haveCombo_[5] = 29, s.haveCombo_[22] = 30;
             return s.GetHaveComboAmount();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows write to the masters, the making state and the weekday, so Fresh() runs before each
        // one, ahead of the sweet it uses.
        Fresh();
        auto sweet = core::New<Sweets>();
        EXPECT_EQ(c.run(*sweet, ctx), c.expected);
    }
}

// The shelves price their sweet every tick and the rounding is kept: every
// change of the default price, back to an earlier one too, and a selling
// price set by anything else, is priced again at the next update.
TEST_F(SweetsValueTest, ThePriceUpdateNeverServesAnEarlierRounding) {
    auto expected = [](int32_t p) { return p + game::state::AppData::RoundNum(p); };
    // Has a repeat, returns to 245, a negative, and a price close to the int32_t limit: 2147483640
    // is already a full ten, so rounding adds 0 and the sum stays in range.
    for (int32_t price : {0, 245, 245, 250, 0, 245, -3, 11, 10, 2147483640, 245}) {
        s->defaultPrice_ = price;
        // Plants a wrong selling price: an update that skipped its work because the default price
        // is unchanged would leave this number standing.
        s->sellPrice_ = 999999999;
        s->UpdatePrice();
        EXPECT_EQ(s->sellPrice_, expected(price)) << price;
    }
    auto copy = core::New<Sweets>();
    copy->defaultPrice_ = 11;
    copy->UpdatePrice();
    // The copy goes from s into copy, which was priced from 11, now holds the price for 245, and
    // is then set back to 11. Remembering just its own last input would leave 250 there in place
    // of 20.
    s->CopySweets(*copy);  // 245 and its price over a sweet priced from 11
    copy->defaultPrice_ = 11;
    copy->UpdatePrice();
    EXPECT_EQ(copy->sellPrice_, 20);
}

TEST_F(SweetsValueTest, PriceTagRunsToTheNewPriceInFourUpdates) {
    game::state::MakingState& m = Making();
    m.nehudaChanging_ = 100;
    s->defaultPrice_ = 131;
    // 31 / 4 is cut to 7, so three updates give 107, 114 and 121. A fourth step of 7 would stop at
    // 128, so the last update lands on the new price itself, and a fifth changes nothing.
    m.nehudaPlusAmount_ = (131 - 100) / 4;
    m.nehudaChangeFrame_ = 4;
    std::vector<int32_t> shown;
    for (int i = 0; i < 5; i++) {
        s->ChangeNehuda(ctx);
        shown.push_back(m.nehudaChanging_);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{107, 114, 121, 131, 131}));
}

TEST_F(SweetsValueTest, CapsHaveNoLowerBound) {
    // The limit for the three final values comes from the save, so 1501 is cut to 1500 and 1500
    // stays. Selling price and sweetness have fixed caps, 99999 and 999, and the negatives pass
    // unchanged.
    app_->SetSaveInt(game::state::SAVEI_STATUS_PARAM_LIMIT, 1500);
    s->sellPrice_ = 150000, s->sweet_ = 1200, s->tex_ = -4;
    s->finalTaste_ = 1501, s->finalAppearance_ = -20, s->finalFlavor_ = 1500;
    s->RoundLimit();
    EXPECT_EQ(s->sellPrice_, 99999);
    EXPECT_EQ(s->sweet_, 999);
    EXPECT_EQ(s->tex_, -4);
    EXPECT_EQ(s->finalTaste_, 1500);
    EXPECT_EQ(s->finalAppearance_, -20);
    EXPECT_EQ(s->finalFlavor_, 1500);
}

TEST_F(SweetsValueTest, Words) {
    const std::pair<int32_t, const char*> sweet[] = {
        {2, "ひかえめ"}, {3, "あまい"}, {5, "あまい"}, {6, "激あま"}};
    for (auto [v, w] : sweet)
        EXPECT_EQ(Sweets::GetSweetInfo(v).ToUtf8(), w) << v;
    const std::pair<int32_t, const char*> tex[] = {
        {-1, "なめらか"}, {3, "しっとり"}, {5, "しっとり"}, {6, "さっくり"}};
    for (auto [v, w] : tex)
        EXPECT_EQ(Sweets::GetTexInfo(v).ToUtf8(), w) << v;
    s->tex_ = 7;
    EXPECT_EQ(s->GetTexInfoString().ToUtf8(), "さっくり");
}

// ---- tasting gauges ----

struct Gauges {
    // Child, young, elder, with man before woman in each; Pop has to fill it in the same order.
    int32_t v[6];
    bool operator==(const Gauges&) const = default;
};

Gauges Pop(const Sweets& s) {
    return {{s.popChild_man_, s.popChild_woman_, s.popYoung_man_, s.popYoung_woman_,
             s.popElder_man_, s.popElder_woman_}};
}

void Example(Sweets& s, int32_t over) {
    // One base carrying the sums, its calorie limit 650 + over below it.
    Stack(s, {Plate(), {.genre = Material::GENRE_MAIN, .caloryLimit = 650 - over}});
    s.finalTaste_ = 700, s.finalAppearance_ = 1300, s.finalFlavor_ = 280;
    s.calory_ = 650, s.fruit_ = 2, s.chocolate_ = 0, s.sweet_ = 4, s.tex_ = 5;
}

TEST_F(SweetsValueTest, GaugesOfTheWorkedExamples) {
    Example(*s, 0);
    s->CulcPopGauge();
    EXPECT_EQ(Pop(*s), (Gauges{{63, 63, 66, 100, 33, 33}}));
    // gaugeMag is static and holds the factors of the latest calculation, so it is compared before
    // the second sweet is worked out.
    const auto& mag = Sweets::gaugeMag();
    EXPECT_EQ(std::vector<double>(mag.begin(), mag.end()),
              (std::vector<double>{1.2, 1.2, 0.9, 1.5, 1.5, 1.5}));

    auto over = core::New<Sweets>();
    Example(*over, 300);
    over->CulcPopGauge();
    EXPECT_EQ(over->calory_over_amount, 2);
    EXPECT_EQ(Pop(*over), (Gauges{{37, 37, 39, 65, 19, 19}}));
}

TEST_F(SweetsValueTest, GaugesOfNothingAtEachOverCalorieLevel) {
    // Level by calories over the limit: 0, then 1 from 1, 2 from 200 ...
    const std::pair<int32_t, int32_t> levels[] = {{0, 3},   {150, 2}, {300, 1},
                                                  {500, 1}, {700, 0}, {1000, 0}};
    for (auto [over, gauge] : levels) {
        auto sweet = core::New<Sweets>();
        Stack(*sweet, {Plate(), {.genre = Material::GENRE_MAIN, .caloryLimit = 100}});
        // With the other sums at 0 the gauge is 3 at level 0; it shrinks as the excess grows and
        // ends at 0, not below.
        sweet->calory_ = 100 + over;
        sweet->CulcPopGauge();
        SCOPED_TRACE("level " + std::to_string(sweet->calory_over_amount));
        for (int32_t v : Pop(*sweet).v)
            EXPECT_EQ(v, gauge);
    }
}

TEST_F(SweetsValueTest, BasePointsAroundAThousand) {
    // The base dips at the thousand: 999 gives 71, 1000 gives 70, and 1300 gives 71 again.
    for (auto [taste, base] : {std::pair{999, 71}, {1000, 70}, {1300, 71}}) {
        auto sweet = core::New<Sweets>();
        sweet->finalTaste_ = taste;
        sweet->fruit_ = 1;  // gauge 2 at 1.2
        sweet->CulcPopGauge();
        // For 999 that is 71 * 1.2 = 85.2, cut to 85, plus 3, so 88. The static gaugeEnd keeps the
        // same figure at index 1.
        EXPECT_EQ(sweet->popChild_woman_, int32_t(base * 1.2) + 3) << taste;
        EXPECT_EQ(Sweets::gaugeEnd()[1], sweet->popChild_woman_) << taste;
    }
}

TEST_F(SweetsValueTest, NegativeInputsDoNotDependOnTheSweetBefore) {
    auto tasted = [](int32_t before) {
        // A first sweet is worked out to leave its traces in the static gauge values. A factor
        // that negative input failed to set would still be the one from 0 or from 2000, and the
        // two results would differ.
        auto first = core::New<Sweets>();
        first->calory_ = first->fruit_ = first->chocolate_ = first->sweet_ = before;
        first->CulcPopGauge();
        auto s = core::New<Sweets>();
        s->finalTaste_ = s->finalAppearance_ = s->finalFlavor_ = 500;
        s->calory_ = s->fruit_ = s->chocolate_ = s->sweet_ = -3;
        s->CulcPopGauge();
        return Pop(*s);
    };
    EXPECT_EQ(tasted(0), tasted(2000));
    // As if each were 0; texture 3 gives 1.5.
    EXPECT_EQ(tasted(0), (Gauges{{34, 34, 34, 73, 34, 55}}));
}

TEST_F(SweetsValueTest, SamplingHandsTheValuesToTheSharedSweet) {
    Example(*s, 0);
    // CulcSampling hands over the gauges already worked out, so CulcPopGauge has to run first.
    s->CulcPopGauge();
    s->CulcSampling();
    EXPECT_EQ(Pop(Shared()), Pop(*s));
}

// ---- trends ----

TEST_F(SweetsValueTest, TrendBoosts) {
    struct Case {
        const char* name;
        int32_t month;  // trend month and model
        int32_t main;   // main piece id, -1 none
        int32_t sweet, tex, color, temperature, fruit, chocolate, calory;
        int32_t boost, kind;
        int32_t trendSweet = -99;  // the model's unless set
    };
    // Month 3's model: sweetness 6, texture 3, colour 1, kind 3 (pictures 3, 9, 11, 12,
    // 13). Main 29 is picture 0 (kind 0), main 30 picture 3; texture -1 is in no class.
    const Case cases[] = {
        {"a full match scores 8", 3, 30, 6, 4, 1, 20, 0, 0, 0, 5, 3},
        {"no match", 3, 29, 0, -1, 2, 20, 0, 0, 0, 1, 0},
        {"month 8, cold and fruity", 8, 29, 0, -1, 2, 5, 4, 0, 0, 3, 0},
        {"month 4, cold and fruity: fruit only", 4, 29, 0, -1, 2, 5, 4, 0, 0, 2, 0},
        {"trend sweetness 4 and 5 are one class", 4, 29, 5, -1, 2, 20, 0, 0, 0, 2, 0, 4},
        {"trend sweetness 2 and 3 are not", 2, 29, 3, -1, 2, 20, 0, 0, 0, 1, 0, 2},
        {"month 2, two chocolates", 2, 29, 0, -1, 2, 20, 0, 2, 0, 3, 0},
        {"month 10, rich", 10, 30, 0, -1, 2, 20, 0, 0, 1001, 2, 3},
        {"month 6, frozen", 6, 29, 0, -1, 2, -1, 0, 0, 0, 2, 0},
        {"without a main piece the kind of id 0", 3, -1, 0, -1, 2, 20, 0, 0, 0, 1, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto trend = core::New<Sweets>();
        // The model is filled before the override, since it brings its own sweetness.
        SweetRules::TrendModel(c.month, *trend);
        if (c.trendSweet != -99)
            trend->sweet_ = c.trendSweet;
        auto sw = core::New<Sweets>();
        Stack(*sw, {Plate()});
        if (c.main >= 0)
            Put(*sw, Id(c.main, Material::GENRE_MAIN));
        sw->sweet_ = c.sweet, sw->tex_ = c.tex, sw->imageColor_ = c.color;
        sw->temperature_ = c.temperature, sw->fruit_ = c.fruit, sw->chocolate_ = c.chocolate;
        sw->calory_ = c.calory;
        EXPECT_EQ(sw->GetTrendBoost(*trend, c.month), c.boost);
        EXPECT_EQ(sw->sucretKind_, c.kind);
    }
}

TEST_F(SweetsValueTest, YearOfBoostsAndTheMonthCounter) {
    Stack(*s, {Plate(), Id(30, Material::GENRE_MAIN)});
    s->sweet_ = 6, s->tex_ = 3, s->imageColor_ = 1, s->temperature_ = 20;
    // One call works out all twelve months; each is then compared with a boost taken alone against
    // a newly made model.
    s->SetTrendBoostYear();
    // Each month against that month's model.
    for (int32_t m = 1; m <= 12; m++) {
        auto model = core::New<Sweets>();
        SweetRules::TrendModel(m, *model);
        EXPECT_EQ(s->GetMonthTrendBoost(m), s->GetTrendBoost(*model, m)) << m;
    }
    EXPECT_EQ(s->GetMonthTrendBoost(3), 5);
    EXPECT_EQ(s->GetMonthTrendBoost(12), 4);  // colour, and warm in December

    // The saved month counts from 0, so 11 is December, month 12. A saved 12 lies past the year
    // and gives 0.
    app_->SetSaveInt(game::state::SAVEI_MONTH, 11);
    EXPECT_EQ(s->GetNowMonthTrendBoost(), s->GetMonthTrendBoost(12));
    EXPECT_EQ(s->GetTrendBoost(), s->GetMonthTrendBoost(12));
    app_->SetSaveInt(game::state::SAVEI_MONTH, 12);
    EXPECT_EQ(s->GetNowMonthTrendBoost(), 0);

    // The reset is not uniform: month 4 reads 3 and the other eleven read -1, which also differs
    // from the 0 of a month past the year.
    s->ResetTrendBoost();
    for (int32_t m = 1; m <= 12; m++)
        EXPECT_EQ(s->GetMonthTrendBoost(m), m == 4 ? 3 : -1) << m;
}

TEST_F(SweetsValueTest, TrendKindTableAndPieceTests) {
    auto trend = core::New<Sweets>();
    // Kind 3 takes picture 13 but not 14. The overload with a context answers the same once the
    // world's trend sweet has kind 3.
    trend->sucretKind_ = 3;
    EXPECT_TRUE(Sweets::CheckTrendSucretKind(13, *trend));
    EXPECT_FALSE(Sweets::CheckTrendSucretKind(14, *trend));
    trend->sucretKind_ = 6;
    EXPECT_FALSE(Sweets::CheckTrendSucretKind(5, *trend));
    // The world's trend sweet of this month.
    game::sweets::WorldSweets::Get().trendSweets_->sucretKind_ = 3;
    EXPECT_TRUE(Sweets::CheckTrendSucretKind(13, ctx));
    EXPECT_FALSE(Sweets::CheckTrendSucretKind(14, ctx));

    Material m;
    // The argument is not compared with colorP_ as a plain number: colour 1 matches 5 and fails at
    // 1 itself.
    m.colorP_ = 1;
    EXPECT_TRUE(m.CheckTrendColor(5));
    EXPECT_FALSE(m.CheckTrendColor(1));
    EXPECT_FALSE(m.CheckTrendColor(8));
    // For a piece at 10, both 18 and 2 are 8 away and match; 19 is 9 away and does not.
    m.temperature_ = 10;
    EXPECT_TRUE(m.CheckTrendTemperature(18));
    EXPECT_TRUE(m.CheckTrendTemperature(2));
    EXPECT_FALSE(m.CheckTrendTemperature(19));
}

}  // namespace
}  // namespace sweetshop::test
