// A game year of the floor and the calendar: the real clock with its hourly
// schedule answered by the progression, the tick's requests and medal
// particles, the report board's draw pass every frame, and every window
// closed at once. Held to the floor's invariants, the story flags' one-way
// rule and the year's milestones; two runs of one seed push the same windows.

#include "game/data/Character.h"
#include "game/floor/Progress.h"
#include "game/making/MakingForm.h"
#include "game/screen/MedalRoutines.h"
#include "game/screen/MonthlyReport.h"
#include "tests/game/floor/FloorDriver.h"
#include "tests/game/floor/ProgressFixture.h"

namespace sweetshop::test {
namespace {

using game::state::Flag;
using ProgressYear = ProgressTest;

struct YearLog {
    std::vector<std::string> windows;  // kind:speaker:text
    std::vector<std::string> problems;
    int32_t boards = 0;        // months graded
    int32_t unpaidBoards = 0;  // graded months whose payout did not end
    int32_t clearedFlags = 0;
    int32_t contest1Month = -1, contest2Month = -1;  // months counted from the start
    bool plan38Offered = false, plan38Done = false;
    std::array<int32_t, 4> requestsOf26{};
};

WorldState& W() {
    return WorldState::Get();
}
Shelf& S(int32_t place) {
    return ShopObjects::Get().shelf_[size_t(place)];
}

YearLog RunYear(ProgressYear& t, int64_t seed) {
    YearLog log;
    WorldState::Reset();
    t.Game();
    game::data::Character::InitCharacter();
    pe::CreateAllCharaData();
    pe::CreateAllClerkData();
    AppData& app = t.A();
    app.SetSaveInt(AppData::SAVEI_YEAR, 0);
    shop::At(app, 3, 10);
    W().salesAll2_.fill(2147483647);
    floor::FloorDriver d(app);
    d.Seed(seed);
    const int32_t prices[4] = {250, 400, 600, 900};
    for (int32_t s = 0; s < 4; ++s)
        d.Stock(s, 12, prices[s], 400 + 100 * s, 300 + 50 * s);
    W().eatTableAvailable = {-1, -1, -1, 100};
    d.RegisterClerk();
    d.Regulars(21, 50, 4000);  // plan 38's customer 56 does not come yet
    fl::AddShopPopAll(150);
    fl::CulcPopFromAllShelf();
    // Requests due at the four levels from the start.
    for (auto [id, level] : {std::pair{26, 30}, {30, 2}, {31, 5}, {33, 10}})
        pe::PoolPerson(id)->money_lv_ = level;
    app.AddMoney(200000);  // plan 38's rule

    std::array<bool, 168> flags = W().flag_list;
    int32_t months = 0, lastMonth = app.GetSaveInt(AppData::SAVEI_MONTH);
    int32_t owedBefore = app.GetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH);
    // To the twelfth month's opening, its report paid.
    while ((months < 12 || app.GetTime() < 7 * 3600) && d.ticks < 400000) {
        d.Tick();
        fl::CheckHumanRequest();
        game::screen::UpdateBurstMedal();
        if (app.GetTime() < 21600)
            game::screen::DrawMonthlyNews3(nullptr);
        // Keep the shelves going for a year of customers.
        for (int32_t s = 0; s < 4; ++s)
            if (S(s).amountsOfGoods_ < 3) {
                S(s).amountsOfGoods_ = 12;
                W().shelfReserve_[size_t(s)] = 12;
            }
        const int32_t owed = app.GetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH);
        if (owedBefore == 0 && owed >= 1)
            ++log.boards;
        if (owedBefore > 1 && owed == 0)
            ++log.unpaidBoards;  // the opening cleared a payout still running
        owedBefore = owed;
        for (const auto& w : d.windows.Take())
            log.windows.push_back(std::to_string(w.kind) + ":" + std::to_string(w.speaker) + ":" +
                                  w.text);
        for (size_t f = 0; f < flags.size(); ++f) {
            log.clearedFlags += flags[f] && !W().flag_list[f];
            flags[f] = W().flag_list[f];
        }
        for (const std::string& p : floor::FloorProblems(false))
            if (log.problems.size() < 10)
                log.problems.push_back(p + " at tick " + std::to_string(d.ticks));
        if (W().investAvailable_[38] == 1 && !log.plan38Offered) {
            log.plan38Offered = true;
            W().StartInvestDevelopCount(38);
        }
        log.plan38Done = log.plan38Done || (log.plan38Offered && W().investAvailable_[38] == 2);
        if (log.contest1Month < 0 && W().availConcours_[1] > 0)
            log.contest1Month = months;
        if (log.contest2Month < 0 && W().availConcours_[2] > 0)
            log.contest2Month = months;
        const int32_t month = app.GetSaveInt(AppData::SAVEI_MONTH);
        if (month != lastMonth) {
            ++months;
            lastMonth = month;
        }
    }
    const Human& h = *pe::PoolPerson(26);
    log.requestsOf26 = {h.requestDoneA_, h.requestDoneB_, h.requestDoneC_, h.requestDoneD_};
    EXPECT_EQ(months, 12) << "the year did not end";
    return log;
}

TEST_F(ProgressYear, AYearOfTheShopUnfoldsAndRepeatsFromItsSeed) {
    const YearLog first = RunYear(*this, 7);
    EXPECT_TRUE(first.problems.empty()) << first.problems.front();
    EXPECT_EQ(first.clearedFlags, 0);
    EXPECT_EQ(first.requestsOf26, (std::array<int32_t, 4>{1, 1, 1, 1}));
    for (int32_t id : {30, 31, 33})
        EXPECT_TRUE(pe::PoolPerson(id)->requestDoneA_) << id;
    EXPECT_TRUE(pe::PoolPerson(31)->requestDoneB_);
    EXPECT_TRUE(pe::PoolPerson(33)->requestDoneC_);
    EXPECT_TRUE(first.plan38Offered);
    EXPECT_TRUE(first.plan38Done);
    EXPECT_GE(pe::PoolPerson(56)->comeAmountLimit_, 1);
    // From year 1, month 4: the contests open in month 7 (3 months on) and
    // contest 2 in year 2, month 1 (9 months on).
    EXPECT_EQ(first.contest1Month, 3);
    EXPECT_EQ(first.contest2Month, 9);
    EXPECT_EQ(first.boards, 12);
    EXPECT_EQ(first.unpaidBoards, 0);
    EXPECT_TRUE(W().GetFlag(Flag::FLAG_CONCOUR_AVAILABLE));
    EXPECT_FALSE(first.windows.empty());

    const YearLog second = RunYear(*this, 7);
    EXPECT_EQ(second.windows, first.windows);
}

}  // namespace
}  // namespace sweetshop::test
