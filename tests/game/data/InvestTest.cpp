// Business plans: the table's lookups with their neutral answers, and
// paying for a plan on the 64-bit money.

#include "game/data/Invest.h"

#include <gtest/gtest.h>

#include "game/state/WorldState.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::data::Invest;
using game::state::WorldState;

class InvestTest : public StateTest {
  protected:
    // The world state is shared, so it is cleared before the game is set up and again afterwards;
    // a plan started here would otherwise still stand in the next test.
    InvestTest() {
        WorldState::Reset();
        Game();
    }
    ~InvestTest() override { WorldState::Reset(); }
};

TEST_F(InvestTest, TheTablesOddValuesAndNeutralAnswers) {
    EXPECT_EQ(Invest::GetCost(44), 5000600);
    EXPECT_EQ(Invest::GetCost(14), 290000);
    EXPECT_EQ(Invest::GetCost(4), 3000);
    EXPECT_EQ(Invest::GetCost(51), 90000000);
    EXPECT_EQ(Invest::GetName(49).ToUtf8(), "バイト募集の宣伝２");
    EXPECT_EQ(Invest::GetName(50).ToUtf8(), "バイト募集の宣伝１");
    EXPECT_EQ(Invest::GetName(6).ToUtf8(), "折込チラシ配布");
    EXPECT_EQ(Invest::GetName(4).ToUtf8(), "");
    // An id without a name gives the text "null", not a null string. The other lookups have their
    // own fallbacks: 100000 for the cost, an empty caption and character -1.
    for (int32_t id : {3, 52, 26, 0, -1})
        EXPECT_EQ(Invest::GetName(id).ToUtf8(), "null") << id;
    for (int32_t id : {27, 3, 52, 1000})
        EXPECT_EQ(Invest::GetCost(id), 100000) << id;
    EXPECT_EQ(Invest::GetCaption(5).ToUtf8(), "TVCMを行い知名度を上げます");
    EXPECT_EQ(Invest::GetCaption(30).ToUtf8(), "新しい客層を開拓します");
    EXPECT_EQ(Invest::GetCaption(49).ToUtf8(), "説明");
    EXPECT_EQ(Invest::GetCaption(27).ToUtf8(), "");
    EXPECT_EQ(Invest::GetCaption(52).ToUtf8(), "");
    for (int32_t id : {5, 26, 49, 50, 4, 52, -3})
        EXPECT_EQ(Invest::GetCharacterId(id), -1) << id;
    // No single offset fits: ids 6, 25, 29 and 48 sit 18 below their character, by which 51 would
    // give 69 and not 74.
    EXPECT_EQ(Invest::GetCharacterId(51), 74);
    EXPECT_EQ(Invest::GetCharacterId(6), 24);
    EXPECT_EQ(Invest::GetCharacterId(25), 43);
    EXPECT_EQ(Invest::GetCharacterId(29), 47);
    EXPECT_EQ(Invest::GetCharacterId(48), 66);

    Invest plan(44);
    EXPECT_EQ(plan.cost_, 5000600);
    EXPECT_EQ(plan.name_.ToUtf8(), "ﾌﾘｰﾍﾟｰﾊﾟｰに掲載");
    EXPECT_EQ(plan.timeNow_, 0);
    plan.Act();
    EXPECT_EQ(plan.timeNow_, 1);
}

TEST_F(InvestTest, MoneyEqualToTheCostStartsThePlan) {
    AppData& app = *app_;
    struct Case {
        int32_t id;
        int64_t money;
        bool starts;
    };
    for (const Case c : {Case{44, 5000600, true}, Case{44, 5000599, false},
                         Case{51, 90000000, true}, Case{4, 2999, false}}) {
        WorldState::Reset();
        app.SubMoney(int32_t(app.GetNowMoney()));
        // AddMoney is given 32 bits while the money has 64, so the gap is closed in steps of at
        // most 1000000000; for 90000000 one step does.
        while (app.GetNowMoney() < c.money)
            app.AddMoney(int32_t(std::min<int64_t>(c.money - app.GetNowMoney(), 1000000000)));
        // Both sums are shared by the cases, so they start from 0 before each plan.
        app.SetSaveInt(AppData::SAVEI_THIS_MONTH_INVEST_COST, 0);
        app.SetSaveInt(AppData::SAVEI_THIS_YEAR_INVEST_COST, 0);
        Invest plan(c.id);
        // More than a check: when the money suffices, this call pays, books the cost for month and
        // year and marks the plan started. It is therefore made once, and what follows shows that
        // a refusal changes none of it.
        EXPECT_EQ(plan.CheckActCondition(), c.starts) << c.id << " " << c.money;
        EXPECT_EQ(app.GetNowMoney(), c.starts ? 0 : c.money) << c.id;
        const int32_t booked = c.starts ? plan.cost_ : 0;
        EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_THIS_MONTH_INVEST_COST), booked) << c.id;
        EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_THIS_YEAR_INVEST_COST), booked) << c.id;
        EXPECT_EQ(WorldState::Get().investAvailable_[size_t(c.id)],
                  c.starts ? WorldState::INVEST_COUNT_START : 0)
            << c.id;
    }
}

}  // namespace
}  // namespace sweetshop::test
