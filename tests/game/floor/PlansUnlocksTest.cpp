// Business plans (the rules, the offer, the hours of work, completion) and
// the unlocks: contests after wins, the item menu and the lottery, the
// premium tickets, the 07:00 opening and the morning's parameter item.

#include "game/data/Invest.h"
#include "game/floor/Progress.h"
#include "game/making/OwnedItems.h"
#include "game/screen/MedalRoutines.h"
#include "tests/game/floor/ProgressFixture.h"
#include "tests/game/state/PopupQueue.h"

namespace sweetshop::test {
namespace {

using game::state::Delay;
using game::state::Flag;
using Plans = ProgressTest;
using Unlocks = ProgressTest;

// Exercises the progression's check functions one at a time on a started game. Each test writes
// the world arrays, saved values or money a rule reads, calls the function as often as the game
// would, then reads back the arrays and the recorded windows. Taking the windows empties the
// record, so each count covers just what was pushed since the last take. A plan's state in
// investAvailable_ runs from 0 (not offered) over 1 (offered) and a countdown above 2 to 2
// (completed).
constexpr int32_t kTalk = WindowKinds::TYPE_TALK;

// An offer takes two calls in this order: InvestConditionCheck evaluates the rules and
// CheckNewInvest turns the results into offers, the notice and the countdown. Both rules are made
// true before the first call so that they meet in the same pass.
TEST_F(Plans, TwoRulesInOneHourOfferBothAndStartTheFirstPlanTalkOnce) {
    TakePopups();
    // Adding the difference brings the money to exactly 200000, whatever the game started with.
    A().AddMoney(200000 - int32_t(A().GetNowMoney()));  // plan 38
    for (int32_t m = 0; m < 30; ++m)                    // plan 34
        W().availList_[size_t(m)] = true;
    fl::InvestConditionCheck();
    fl::CheckNewInvest();
    EXPECT_EQ(W().investAvailable_[34], 1);
    EXPECT_EQ(W().investAvailable_[38], 1);
    // The add flag ends at 2 and does not return to 0, so a plan that was offered stays
    // distinguishable from one whose rule has not fired.
    EXPECT_EQ(W().investAddFlag_[34], 2);
    // Two offers, one notice: the second identical one is not queued.
    EXPECT_EQ(TakePopups(), std::vector<std::string>{"経営計画が追加されました/40"});
    EXPECT_EQ(W().GetDelay(Delay::DELAY_ADD_INVEST), 30);
    EXPECT_TRUE(W().GetFlag(Flag::FIRST_ADD_INVEST));
    // A later offer leaves the running countdown alone.
    W().SetDelay(Delay::DELAY_ADD_INVEST, 5);
    // With the first thirty these make sixty entries set, which is enough for plan 19.
    for (int32_t m = 30; m < 60; ++m)  // plan 19
        W().availList_[size_t(m)] = true;
    fl::InvestConditionCheck();
    fl::CheckNewInvest();
    EXPECT_EQ(W().investAvailable_[19], 1);
    EXPECT_EQ(W().GetDelay(Delay::DELAY_ADD_INVEST), 5);
    // Rules do not offer twice.
    W().investAvailable_[38] = 0;
    // The money that met plan 38's rule is still there, so a 0 afterwards shows that the earlier
    // offer is remembered apart from investAvailable_.
    fl::InvestConditionCheck();
    fl::CheckNewInvest();
    EXPECT_EQ(W().investAvailable_[38], 0);
}

TEST_F(Plans, APlanWhoseCustomerAlreadyComesIsNotOfferedByItsRule) {
    P(56).comeAmountLimit_ = 1;  // plan 38's customer
    A().AddMoney(200000 - int32_t(A().GetNowMoney()));
    fl::InvestConditionCheck();
    fl::CheckNewInvest();
    // The add flag stays 0 too: the plan is stopped at the rule, before CheckNewInvest could see
    // it.
    EXPECT_EQ(W().investAddFlag_[38], 0);
    EXPECT_EQ(W().investAvailable_[38], 0);
    // Plan 4 is the contrast: limiting the refusal to the plan's own customer leaves it available.
    // Person 74 blocks plan 51 in the same way below.
    EXPECT_TRUE(fl::CheckInvestAvail(4));
    EXPECT_FALSE(fl::CheckInvestAvail(38));
    P(74).comeAmountLimit_ = 1;
    EXPECT_FALSE(fl::CheckInvestAvail(51));
}

TEST_F(Plans, TooLittleMoneyLeavesThePlanOfferedAndUnpaid) {
    W().SetInvestAvailable_(8);
    A().AddMoney(69999 - int32_t(A().GetNowMoney()));
    game::data::Invest plan(8);
    // The condition check is also where the payment would happen, so a refusal must leave three
    // things alone: the offer at 1, the money, and the month's investment cost.
    EXPECT_FALSE(plan.CheckActCondition());
    EXPECT_EQ(W().investAvailable_[8], 1);
    EXPECT_EQ(A().GetNowMoney(), 69999);
    EXPECT_EQ(A().GetThisMonthInvestCost(), 0);
}

TEST_F(Plans, APlanCompletesAfterFifteenToTwentyHoursWithItsTalkGreetingAndCustomer) {
    for (const int32_t draw : {0, 2}) {
        SCOPED_TRACE(draw);
        // Both passes share one game. Without these two resets the second would begin with
        // customer 24 already coming and already greeted.
        P(24).comeAmountLimit_ = 0;
        W().checkFirstComeInCustomer_[24] = 0;
        W().StartInvestDevelopCount(6);
        // The script is empty, so each draw gives the fallback value: 0 makes the work take 20
        // hours, 2 shortens it to 15.
        Draws({}, draw);
        int32_t hours = 0;
        // Work is running while the state is above 2. The limit of 50 ends the loop if the
        // countdown ever stalls, and the hour check then fails instead of hanging.
        while (W().investAvailable_[6] > 2 && hours < 50) {
            fl::DoInvestDevelop();
            ++hours;
        }
        EXPECT_EQ(hours, draw == 0 ? 20 : 15);
        EXPECT_EQ(W().investAvailable_[6], 2);
        const auto pushed = windows.Take();
        ASSERT_EQ(pushed.size(), 2u);
        EXPECT_EQ(pushed[0].text,
                  "店長!!<br>「<co=0066cc>折込チラシ配布</co>」の投資が完了しました。");
        EXPECT_EQ(pushed[1].speaker, 24);
        EXPECT_EQ(P(24).comeAmountLimit_, 1);
        EXPECT_FALSE(game::screen::CheckInvestDoing());
    }
}

TEST_F(Plans, TheOfferedListIsAscendingThenEmpty) {
    // Set out of order on purpose, so the ascending result cannot come from the order of writing.
    for (int32_t id : {40, 6, 29})
        W().investAvailable_[size_t(id)] = 1;
    // A value of 5 means work in progress. Plan 12 must therefore be missing from the list and
    // from the amount of 3.
    W().investAvailable_[12] = 5;
    const auto& order = fl::SetAvailableInvestIdOrder();
    EXPECT_EQ(order[0], 6);
    EXPECT_EQ(order[1], 29);
    EXPECT_EQ(order[2], 40);
    // The slot after the last offered plan holds -1, which marks the end for a reader of the list.
    EXPECT_EQ(order[3], -1);
    EXPECT_EQ(fl::GetAvailableInvestAmount(), 3);
    EXPECT_TRUE(game::screen::CheckInvestDoing());
}

// Contest c at state s.
void Won(std::initializer_list<int32_t> contests, int32_t state) {
    for (int32_t c : contests)
        WorldState::Get().availConcours_[size_t(c)] = state;
}

TEST_F(Unlocks, ContestsTwelveAndThirteenOpenTogetherAndFourteenOnlyLater) {
    // State 3 counts as won. With contests 2 to 11 all won, one call opens 12 and 13 but must not
    // run on to 14, which waits for wins in those two.
    Won({2, 3, 4, 8, 9, 5, 6, 7, 10, 11}, 3);
    fl::CheckAddNewConcour();
    EXPECT_EQ(W().availConcours_[12], 1);
    EXPECT_EQ(W().availConcours_[13], 1);
    EXPECT_EQ(W().availConcours_[14], 0);
    const auto pushed = windows.Take();
    ASSERT_EQ(pushed.size(), 4u);
    EXPECT_EQ(pushed[3].text, "ついにお菓子の本場ﾌﾗﾝｽからｺﾝｸｰﾙの招待状が届きました!!");
    Won({12, 13}, 3);
    fl::CheckAddNewConcour();
    EXPECT_EQ(W().availConcours_[14], 1);
    EXPECT_EQ(windows.Take().size(), 2u);
}

TEST_F(Unlocks, WinningSeventeenOutOpensEighteenWithTalksAndNineteenSilently) {
    // State 4 also counts as won for the unlock, and contest 17 still belongs to the available
    // amount: 17, 18 and 19 give the 3 below.
    Won({17}, 4);
    fl::CheckAddNewConcour();
    EXPECT_EQ(W().availConcours_[18], 1);
    EXPECT_EQ(W().availConcours_[19], 1);
    EXPECT_EQ(windows.Take().size(), 2u);
    EXPECT_EQ(fl::GetAvailableConcoursAmount(), 3);
}

TEST_F(Unlocks, ATripItemOpensTheItemMenuAtOnceAndTheStoryEventThenDoesNothing) {
    // Without a trip item the check neither opens the menu nor talks, so the window further down
    // is due to addNewMoveItem_ alone.
    fl::CheckUseItemAvail();
    EXPECT_TRUE(windows.Take().empty());
    W().addNewMoveItem_ = true;
    fl::CheckUseItemAvail();
    EXPECT_TRUE(W().GetFlag(Flag::FLAG_USE_ITEM_AVAILABLE));
    EXPECT_EQ(windows.Take().size(), 1u);
    // The story event would open the same menu. As the flag is already set, the check after it has
    // nothing left to announce.
    fl::CheckActEvent(1, 11, 12);
    fl::CheckUseItemAvail();
    EXPECT_TRUE(windows.Take().empty());
    // The lottery: 200 clock steps later.
    int32_t steps = 0;
    // Each call counts as one clock step. The limit of 1000 lies well above the expected 200, so a
    // wrong delay shows up as a number and not as an endless loop.
    while (!W().GetFlag(Flag::FLAG_GATYA_AVAILABLE) && steps < 1000) {
        fl::CheckGatyaAvailable();
        ++steps;
    }
    EXPECT_EQ(steps, 200);
    EXPECT_EQ(windows.Take().size(), 1u);
}

TEST_F(Unlocks, SeveralDiscoveriesGiveOneTalkAndOneTicketWindowWithAllTheirTickets) {
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english);
        SetEnglish(english);
        A().InitEvolveGetTicket();
        A().SetSaveInt(AppData::SAVEI_EVOLVE_GET_TICKET, 3);
        const int32_t before = A().GetPlatinumMedal();
        // The second step must do nothing before the first has run, even with 3 tickets waiting;
        // the payment follows the talk.
        fl::CheckEvolveGetTicket_2();
        EXPECT_TRUE(windows.Take().empty());
        fl::CheckEvolveGetTicket_1();
        fl::CheckEvolveGetTicket_2();
        // A repeated second step finds the waiting amount at 0, so it neither pays nor opens a
        // window again.
        fl::CheckEvolveGetTicket_2();
        const auto pushed = windows.Take();
        ASSERT_EQ(pushed.size(), 2u);
        EXPECT_EQ(pushed[1].kind, WindowKinds::TYPE_EVENT);
        EXPECT_EQ(A().GetPlatinumMedal() - before, english ? 30 : 3);
        EXPECT_EQ(A().GetEvolveGetTicket(), 0);
        if (english) {
            EXPECT_NE(pushed[1].text.find("20"), std::string::npos) << pushed[1].text;
        }
    }
}

TEST_F(Unlocks, TheOpeningFreesTablesByTheItemsOwned) {
    struct Case {
        int32_t items;
        std::array<int32_t, 4> tables;
    };
    constexpr int32_t N = WorldState::DONT_HAVE_TABLE;
    // Item 6 unlocks the two outer tables, first one, then the other: none owned keeps both at N,
    // one frees the first, two free both, and a third changes nothing more. The middle tables
    // become -1 in each case.
    const Case cases[] = {
        {0, {N, -1, -1, N}}, {1, {-1, -1, -1, N}}, {2, {-1, -1, -1, -1}}, {3, {-1, -1, -1, -1}}};
    for (const Case& c : cases) {
        // The middle tables start with 30 and 31 in them, so -1 after the opening shows they were
        // emptied. The item loop below is needed because the cases share one game and items from
        // the previous case would add up.
        W().eatTableAvailable = {N, 30, 31, N};
        while (game::making::CheckHaveItem(6))
            game::making::SubHaveItem(6);
        if (c.items > 0)
            game::making::AddHaveItem(6, c.items);
        auto& shelf = ShopObjects::Get().shelf_[1];
        shelf.amountsOfGoods_ = 7;
        // These saved values start nonzero so that the zeros expected after OpenInit prove that
        // the opening cleared them.
        A().SetSaveInt(AppData::SAVEI_PREPARE_PHASE_NOW, 1);
        A().SetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH, 5);
        fl::OpenInit(Screen());
        EXPECT_EQ(W().eatTableAvailable, c.tables) << c.items;
        EXPECT_EQ(W().shelfReserve_[1], 7);
        EXPECT_EQ(A().GetSaveInt(AppData::SAVEI_PREPARE_PHASE_NOW), 0);
        EXPECT_EQ(A().GetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH), 0);
        EXPECT_EQ(A().GetSaveInt(AppData::SAVEI_EVENT_NEED_MEDAL), 1);
        for (const auto& oven : ShopObjects::Get().oven_)
            EXPECT_TRUE(oven.available_);
    }
}

TEST_F(Unlocks, TheParameterItemTalksOncePerFlagAndIsOnSaleEveryMorning) {
    A().SetSaveInt(AppData::SAVEI_FLAG_OVER_LIMIT, 1);
    for (int32_t morning = 0; morning < 3; ++morning) {
        // The stock is set back to 0 after each morning, so each pass shows a fresh piece of item
        // 66, while all three mornings together bring a single talk.
        fl::ShopAddParamLimit();
        EXPECT_EQ(neighbours.Stocked(), std::vector<int32_t>{66}) << morning;
        W().shop_item_stock[66] = 0;  // bought during the day
    }
    auto pushed = windows.Take();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].speaker, 71);
    // The second flag has its own talk, independent of the first, and shares the same item.
    A().SetSaveInt(AppData::SAVEI_FLAG_OVER_LIMIT_99999, 1);
    fl::ShopAddParamLimit();
    EXPECT_EQ(windows.Take().size(), 1u);
    EXPECT_TRUE(W().GetFlag(Flag::FLAG_ADD_LIMIT_99999));
    EXPECT_EQ(neighbours.Stocked(), std::vector<int32_t>{66});
    // Not bought: no second piece.
    fl::ShopAddParamLimit();
    // Stocked lists an id once per piece, so a single 66 means the stock stayed at 1 instead of
    // growing to 2.
    EXPECT_EQ(neighbours.Stocked(), std::vector<int32_t>{66});
}

TEST_F(Unlocks, TheShutterOpensFromEightAndClosesFromTen) {
    A().SetSaveInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 100);
    A().SetSaveInt(AppData::SAVEI_SHUTTER_OPEN_FLAG, 0);
    shop::At(A(), 4, 8);
    // 150 updates are more than the whole travel needs in either direction. Ending at exactly 0,
    // and later at exactly 100, shows that the frame stops at its limit.
    for (int32_t i = 0; i < 150; ++i)
        fl::UpdateShutter();
    EXPECT_EQ(A().GetSaveInt(AppData::SAVEI_DRAW_SHUTTER_FRAME), 0);
    shop::At(A(), 4, 22);
    for (int32_t i = 0; i < 150; ++i)
        fl::UpdateShutter();
    EXPECT_EQ(A().GetSaveInt(AppData::SAVEI_DRAW_SHUTTER_FRAME), 100);
}

TEST_F(Unlocks, TheReservedRemodelShowsUntilItIsCarriedOut) {
    // The first call gives a known empty reservation; the same call later is what ends the one set
    // in between.
    game::screen::GameForm::InitReserveReform();
    EXPECT_FALSE(fl::CheckReformReservedNow());
    A().SetReserveInteriorTable(2);
    EXPECT_TRUE(fl::CheckReformReservedNow());
    game::screen::GameForm::InitReserveReform();
    EXPECT_FALSE(fl::CheckReformReservedNow());
}

}  // namespace
}  // namespace sweetshop::test
