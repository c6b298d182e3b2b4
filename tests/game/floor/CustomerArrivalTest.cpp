// Customers coming from the street: the customer limit, the entry test by
// month, walking past before opening or at the limit, bands, who may come,
// the popularity figure, the greetings and the preparation phase.

#include <algorithm>
#include <set>

#include "game/screen/GameForm.h"
#include "tests/game/floor/VisitFixture.h"

namespace sweetshop::test {
namespace {

using Arrival = VisitTest;

void Popularity(int32_t eachOfSix) {
    WorldState& w = WorldState::Get();
    w.shopPopChild_man_ = w.shopPopChild_woman_ = w.shopPopYoung_man_ = w.shopPopYoung_woman_ =
        w.shopPopElder_man_ = w.shopPopElder_woman_ = eachOfSix;
}

// The business plans newly offered.
size_t PlansOffered() {
    const auto& flags = WorldState::Get().investAddFlag_;
    return size_t(std::count(flags.begin(), flags.end(), 1));
}

TEST_F(Arrival, CustomerLimitByPopularityHourAndSales) {
    struct Case {
        int32_t popEach, hour, draw;
        bool halfPrice;
        int32_t limit;
        size_t plans;
    };
    const Case cases[] = {
        {0, 10, 1, false, 2, 0},
        {0, 10, 0, false, 2, 0},
        {1100 / 6, 10, 1, false, 10, 4},
        {1100 / 6, 10, 0, false, 10, 4},
        // 5500: 10 from popularity, 4 for the height, 1 for the snack hour,
        // 5 for the running sale and 2 more for it being half price.
        {5500 / 6, 15, 0, true, 22, 13},
    };
    for (const Case& c : cases) {
        Popularity(c.popEach);
        // Integer division drops a remainder, which goes back on one of the six groups: 1100 / 6
        // is 183, six times that is 1098, and 2 are added; 5500 / 6 is 916, six times that is
        // 5496, and 4 are added.
        if (c.popEach == 1100 / 6)
            W().shopPopChild_man_ += 1100 - 6 * (1100 / 6);
        if (c.popEach == 5500 / 6)
            W().shopPopChild_man_ += 5500 - 6 * (5500 / 6);
        W().sale_halfPrice_ = c.halfPrice ? 100 : 0;
        shop::At(A(), 4, c.hour, 30);
        // The flags are cleared in each round because SetShopCustomerLimit sets them; plans
        // offered for an earlier row would otherwise be counted again by PlansOffered.
        W().investAddFlag_.fill(0);
        Draws({c.draw});
        fl::SetShopCustomerLimit();
        EXPECT_EQ(W().shopCustomerLimit_, c.limit) << c.popEach * 6 << " draw " << c.draw;
        EXPECT_EQ(bounds, std::vector<int32_t>{5});
        EXPECT_EQ(PlansOffered(), c.plans);
    }
}

TEST_F(Arrival, EntryTestCountsTheMonthsBonusAndTheBaseTwice) {
    Human& h = P(30);
    h.needPopChild_man_ = 40;
    struct Case {
        int32_t month;
        bool enters;
    };
    for (const Case c : {Case{2, true}, Case{4, false}, Case{11, true}, Case{3, false}}) {
        A().SetSaveInt(AppData::SAVEI_MONTH, c.month);
        EXPECT_EQ(fl::CheckComeCustomerNeedPop(h), c.enters) << "month " << c.month;
    }
    // A base of 20 counts in the current value and again as the base.
    A().SetSaveInt(AppData::SAVEI_MONTH, 4);
    W().shopPopChild_man_Boost = 20;
    // The base reaches the current value through this recalculation, so it has to run after the
    // base is set. The entry test then sees 20 + 20 = 40 against a need of 40 in month 4, which
    // was refused above; meeting the need exactly is enough.
    fl::CulcPopFromAllShelf();
    EXPECT_EQ(W().shopPopChild_man_, 20);
    EXPECT_TRUE(fl::CheckComeCustomerNeedPop(h));
}

TEST_F(Arrival, BeforeNineACustomerWalksPastButABandMemberEntersUnmet) {
    Stock(2, 5, 300);
    W().shopCustomerLimit_ = 5;
    shop::At(A(), 4, 8, 30);
    Human& h = P(30);
    h.comeAmountLimit_ = 1;
    h.needPopChild_man_ = 900;  // never met
    Draws({}, 0);
    fl::ComeShop(30, true);
    EXPECT_TRUE(h.exist_);
    EXPECT_FALSE(h.enterShopNow_);
    ASSERT_EQ(h.scriptLength_, 1);
    EXPECT_EQ(h.script_[0][0], SCR_MOVE);

    Human& band = P(31);
    band.needPopChild_man_ = 900;
    fl::ComeShop(31, true, false, true, 2, false);
    EXPECT_TRUE(band.enterShopNow_);
    EXPECT_EQ(band.nowShelfID_, 2);  // the only shelf, taken at random
    EXPECT_TRUE(HasRow(band, SCR_MOVE_SHELF));
}

TEST_F(Arrival, AtTheLimitTheCustomerStaysAPasserBy) {
    Stock(0, 5, 300);
    shop::At(A(), 4, 11);
    W().shopCustomerLimit_ = 1;
    // Customer 40, already inside, uses up the limit of 1. At 11 o'clock the shop is open, so the
    // hour is not what stops customer 30.
    Customer(40, 100, 160).enterShopNow_ = true;
    P(40).nowShelfID_ = 0;
    Draws({}, 0);
    fl::ComeShop(30, true);
    EXPECT_TRUE(P(30).exist_);
    EXPECT_FALSE(P(30).enterShopNow_);
    EXPECT_EQ(P(30).scriptLength_, 1);
    // The street: base line 236 + 12 + lane, walking to the far side.
    EXPECT_GE(P(30).y_, 238.0f);
    EXPECT_LE(P(30).y_, 271.0f);
}

TEST_F(Arrival, ABandOfThreeArrivesFourFramesApartAndQueuesAtTheDoor) {
    Stock(1, 10, 300);
    shop::At(A(), 4, 10);
    W().shopCustomerLimit_ = 10;
    for (int32_t id = 21; id <= 84; ++id)
        P(id).comeAmountLimit_ = 1;
    A().SetSaveInt(AppData::SAVEI_NOW_BAND_AMOUNT_SUM, 3);
    A().SetSaveInt(AppData::SAVEI_NOW_BAND_AMOUNT, 0);
    std::vector<int32_t> arrivedAt;
    std::vector<int32_t> doorY;
    std::set<int32_t> seen;
    // Sixteen frames reach past the band's last arrival at 8: with a gap of four a further member
    // would come at frame 12, and none may.
    for (int32_t frame = 0; frame < 16; ++frame) {
        W().frame_ = frame;
        fl::AppearBandCustomer();
        for (int32_t id = 21; id <= 84; ++id) {
            // The order of the two checks matters: an absent customer must not enter seen, or its
            // later arrival would be skipped. Once it is present, insert reports it as new a
            // single time, which gives the frame of arrival.
            if (!P(id).exist_ || !seen.insert(id).second)
                continue;
            arrivedAt.push_back(frame);
            for (const ScriptRow& r : Rows(P(id)))
                if (r[0] == game::persons::SCR_MOVE_ENTRANCE)
                    doorY.push_back(r[2]);
        }
    }
    EXPECT_EQ(arrivedAt, (std::vector<int32_t>{0, 4, 8}));
    EXPECT_EQ(doorY, (std::vector<int32_t>{185, 193, 200}));
    EXPECT_EQ(Int(AppData::SAVEI_NOW_BAND_AMOUNT), 3);
    EXPECT_EQ(Int(AppData::SAVEI_NOW_BAND_AMOUNT_SUM), 0);
}

TEST_F(Arrival, AbsolutelyAvailableTakesOnlyRealCustomersThatMayCome) {
    for (int32_t id = 21; id <= 84; ++id) {
        P(id).comeAmountLimit_ = 1;
        P(id).exist_ = true;
    }
    Draws({0});
    EXPECT_EQ(fl::GetAbsolutelyComeAvailableId(), -1);
    EXPECT_EQ(bounds, std::vector<int32_t>{64});

    // Only a friend being removed (-1) and the clerk's twin 20 are not
    // present: neither may come.
    P(80).exist_ = false;
    P(80).comeAmountLimit_ = -1;
    P(20).comeAmountLimit_ = 1;
    // The search starts at 20 plus the draw, as the later case shows with 63 leading to 83. Draw 0
    // starts on the clerk's twin itself, 59 just before friend 80, and 63 goes round the end, so
    // both barred ids are met from different starts.
    for (int32_t start : {0, 59, 63}) {
        Draws({start});
        EXPECT_EQ(fl::GetAbsolutelyComeAvailableId(), -1) << start;
    }
    P(80).comeAmountLimit_ = 2;
    Draws({63});  // from 83: 83, 84, then round through 20 to 80
    EXPECT_EQ(fl::GetAbsolutelyComeAvailableId(), 80);
}

// A positive limit or a positive count makes a customer a candidate, and it also has to win its
// draw. 25 qualifies by the limit and 26 by the count, 27 loses its draw, and 28 wins it with both
// figures at 0.
TEST_F(Arrival, WhoComesAndThePassersBy) {
    for (int32_t id = 21; id <= 84; ++id)
        P(id).comeAmountLimit_ = P(id).comeAmountCount_ = 0;
    P(25).comeAmountLimit_ = 1;
    P(26).comeAmountCount_ = 1;
    P(27).comeAmountLimit_ = 1;
    // The 1-in-20 draw per id 21..84, in id order: only 25, 26 and 28 pass.
    std::vector<int32_t> draws(64, 0);
    draws[25 - 21] = draws[26 - 21] = draws[28 - 21] = 1;
    draws.push_back(1);  // the pick among the two candidates
    Draws(draws);
    EXPECT_EQ(fl::GetComeAvailableId(), 26);
    EXPECT_EQ(bounds.size(), 65u);
    EXPECT_EQ(bounds.back(), 2);
    Draws({1});
    // Passers-by go by the limit alone: the list is 25 and 27, and index 1 gives 27. Customer 26
    // has just a count, so once the other two limits are cleared the answer is -1.
    EXPECT_EQ(fl::GetComePasserId(), 27);
    P(25).comeAmountLimit_ = P(27).comeAmountLimit_ = 0;
    EXPECT_EQ(fl::GetComePasserId(), -1);
}

TEST_F(Arrival, MoreArrivalsFromPopularity) {
    struct Case {
        int32_t sum, frames;
    };
    // Crossing 5000 raises the extra frames by ten at once, from 41 to 51. The sums 28920 and
    // 40000 both give 260, so the figure has stopped growing there.
    for (const Case c : {Case{0, 0}, Case{4999, 41}, Case{5000, 51}, Case{6000, 70},
                         Case{28920, 260}, Case{40000, 260}}) {
        Popularity(0);
        W().shopPopChild_man_ = c.sum;
        EXPECT_EQ(fl::GetMoreComeFromPop(), c.frames) << c.sum;
    }
}

TEST_F(Arrival, PopularityFigureAndTheMonthsBase) {
    for (int32_t i = 0; i < 85; ++i)
        P(i).money_lv_ = 1;
    P(30).money_lv_ = 5;
    W().popularBoost_ = 3;
    fl::UpdatePopular();
    EXPECT_EQ(W().popular_, 3 + 8);
    for (int32_t i = 0; i < 85; ++i)
        P(i).money_lv_ = 10;
    fl::UpdatePopular();
    EXPECT_EQ(W().popular_, 395);

    // The value is set afresh by month, not added to the last one: it falls from 3 at index 3 to 2
    // at index 4. Month 12, past the end of this table, is tried separately and gives 3 like index
    // 11.
    const int32_t byMonth[12] = {1, 2, 2, 3, 2, 2, 2, 3, 3, 2, 2, 3};
    for (int32_t m = 0; m < 12; ++m) {
        A().SetSaveInt(AppData::SAVEI_MONTH, m);
        fl::CustomerTrendMonth();
        EXPECT_EQ(W().popularBoost_, byMonth[m]) << m;
    }
    A().SetSaveInt(AppData::SAVEI_MONTH, 12);
    fl::CustomerTrendMonth();
    EXPECT_EQ(W().popularBoost_, 3);
}

TEST_F(Arrival, GreetingsForEveryCustomerAndOnlyThoseDue) {
    for (int32_t id = 21; id <= 74; ++id)
        EXPECT_FALSE(fl::FirstComeComment(id).IsEmpty()) << id;
    EXPECT_TRUE(fl::FirstComeComment(20).IsEmpty());
    EXPECT_TRUE(fl::FirstComeComment(75).IsEmpty());
    EXPECT_EQ(fl::FirstComeComment(25).ToUtf8(),
              "フフフ、どうも甘党のマフィアです。カレーも甘口派だけど、評価は辛口だぜ。よろしく。");
    EXPECT_EQ(fl::FirstComeComment(24).ToUtf8(),
              "はじめまして。<br>こんな近くにお菓子屋さんができていたのですね。\t"
              "これから利用させてもらいますよ。");
    auto& due = W().checkFirstComeInCustomer_;
    // In this array 1 means a greeting is due and 2 that it was given. Customer 22 keeps its 1
    // although the loop above found a greeting text for it.
    due[22] = 1;
    due[30] = 1;
    due[31] = 2;
    fl::CheckFirstComeInShopAndTalk();
    EXPECT_EQ(due[22], 1);  // never greeted
    EXPECT_EQ(due[30], 2);
    EXPECT_EQ(due[31], 2);
}

TEST_F(Arrival, PreparationRefillsEveryShelfInUseWhenAsked) {
    Stock(0, 3, 100).maxAmountsOfGoods_ = 12;
    S(1).maxAmountsOfGoods_ = 12;  // not in use
    ShopObjects::Get().sucretOnConveyor.emplace_back(0, 0, 1, false);
    fl::InitPreparePhase();
    // Without the request the shelf keeps its 3 pieces, yet the conveyor is already emptied. With
    // it shelf 0 goes to its maximum of 12, while shelf 1 has the same maximum and stays at 0.
    EXPECT_EQ(S(0).amountsOfGoods_, 3);
    EXPECT_TRUE(ShopObjects::Get().sucretOnConveyor.empty());
    W().allShelfFullCharge_ = true;
    fl::InitPreparePhase();
    EXPECT_EQ(S(0).amountsOfGoods_, 12);
    EXPECT_EQ(S(1).amountsOfGoods_, 0);
}

TEST_F(Arrival, AKindNoShelfSellsLeavesTheConveyor) {
    auto& conveyor = ShopObjects::Get().sucretOnConveyor;
    for (int32_t kind : {2, 1, 2, 3, 2})
        conveyor.emplace_back(0, 0, kind, false);
    fl::EraseAllTargetStock(2);
    ASSERT_EQ(conveyor.size(), 2u);
    EXPECT_EQ(conveyor[0].sucretKind_, 1);
    EXPECT_EQ(conveyor[1].sucretKind_, 3);

    // The shelf being refilled still counts while its goods change.
    Stock(0, 5, 100).goods_.sucretKind_ = 4;
    EXPECT_TRUE(game::screen::GameForm::LastKindStock(4, 3));
    EXPECT_FALSE(game::screen::GameForm::LastKindStock(4, 1));
    S(0).available_ = false;
    EXPECT_TRUE(game::screen::GameForm::LastKindStock(4, 1));
}

// Three customers share shelf 3 at different stages. enterShopNow_ and nowShelfID_ are the same
// for them, so the one still on the street has to be told apart by its position or its SCR_MOVE
// row; it walks on along the street instead of taking the way out through the door.
TEST_F(Arrival, AVanishedShelfSendsItsCustomersHome) {
    Stock(3, 5, 100);
    Human& inside = Customer(30, 150, 170);
    inside.enterShopNow_ = true;
    inside.nowShelfID_ = 3;
    inside.AddScript(game::persons::SCR_MOVE_SHELF, 200, 170, 150);
    Human& street = Customer(31, 60, 240);
    street.enterShopNow_ = true;
    street.nowShelfID_ = 3;
    street.AddScript(game::persons::SCR_MOVE, 90, 243, 150);
    Human& picking = Customer(32, 200, 170);
    picking.enterShopNow_ = true;
    picking.nowShelfID_ = 3;
    picking.pickSucretFlag_ = true;
    picking.AddScript(game::persons::SCR_PICK_SUCRET);
    picking.fukidashi_ = game::persons::FUKIDASHI_KOREDA;
    Draws({}, 0);
    fl::EraseAllCustomerRootToShelf(3);
    EXPECT_TRUE(inside.goHomeNow_);
    EXPECT_EQ(inside.script_[0][0], SCR_MOVE_ENTRANCE);
    ASSERT_EQ(street.scriptLength_, 1);
    EXPECT_EQ(street.script_[0], (ScriptRow{SCR_MOVE, 300, 241, 150}));
    EXPECT_FALSE(picking.pickSucretFlag_);
    EXPECT_EQ(picking.fukidashi_, -1);
    EXPECT_TRUE(picking.goHomeNow_);
    // The score is struck out, because a value at or above the need would let SeekShelfThisTurn
    // send the customer to this shelf again.
    EXPECT_EQ(inside.nowTurnShelfLikePoint_[3], -1);
}

}  // namespace
}  // namespace sweetshop::test
