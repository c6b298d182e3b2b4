// The shop's hall-of-fame list under scripted draws and the headless host's
// virtual clock: the refill's target by the creation-point maximum, the
// draws of one new challenge, the drop rule, end times and costs by kind,
// the weekly special by weekday, expiry, the frame update's payouts and the
// report of a challenge cut off by the end of the game.

#include "game/data/Dendou.h"
#include "game/data/ShopObjects.h"
#include "game/halloffame/ChallengeList.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

namespace hof = game::halloffame;
using game::data::Dendou;

class ChallengeList : public ScreenTest {
  protected:
    static std::vector<Dendou>& Offers() { return game::data::DendouOffers::Get().availDendouAll_; }
    static int64_t Now() { return AppData::GetNowRealTime(); }
    static void Day(int32_t week) { GameContext::Current().nowWeek_ = week; }
    static void Limit(int32_t limit) { MakePoints(limit, limit); }
    // Offers that end far enough ahead to stay through the expiry.
    static void Fill(int32_t n, int32_t cost = 4) {
        for (int32_t i = 0; i < n; ++i) {
            Offers().emplace_back();
            Offers().back().id_ = 0;
            Offers().back().endTerm_ = Now() + 1000;
            Offers().back().needMakeP_ = cost;
        }
    }
    std::vector<std::string> Talks() {
        std::vector<std::string> out;
        for (const auto& l : calls.Lines())
            if (l.rfind("window 0 ", 0) == 0)
                out.push_back(l.substr(9));
        return out;
    }
};

TEST_F(ChallengeList, TheRefillGrowsOneAFrameToTheTargetOfTheMaximum) {
    Day(AppData::WEEK_THURSDAY);
    const std::pair<int32_t, int32_t> rows[] = {{19, 7}, {20, 8},  {29, 8},
                                                {30, 9}, {49, 10}, {50, 12}};
    for (const auto& [limit, target] : rows) {
        SCOPED_TRACE(limit);
        Offers().clear();
        Limit(limit);
        EXPECT_EQ(hof::TargetSize(limit), target);
        for (int32_t i = 0; i < target; ++i) {
            hof::CheckAndAddNewDendou();
            EXPECT_EQ(int32_t(Offers().size()), i + 1);
        }
        for (int32_t i = 0; i < 3; ++i)
            hof::CheckAndAddNewDendou();
        EXPECT_EQ(int32_t(Offers().size()), target);
    }
}

TEST_F(ChallengeList, AFullListStillGetsTheMissingWeeklySpecialOnSundayAndWednesday) {
    Limit(19);
    for (int32_t day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        Offers().clear();
        Fill(7);
        Day(day);
        ScriptRandom({});
        hof::CheckAndAddNewDendou();
        hof::CheckAndAddNewDendou();
        const bool brings = day == AppData::WEEK_SUNDAY || day == AppData::WEEK_WEDNESDAY;
        ASSERT_EQ(Offers().size(), brings ? 8u : 7u);
        if (!brings)
            continue;
        // Its three unused draws come first, then its end's, then the
        // constructor's feature draw (by difficulty 3), which it overrides.
        EXPECT_EQ(bounds, (std::vector<int32_t>{5, 3, 300, 50, 7}));
        const Dendou& s = Offers().back();
        EXPECT_EQ(std::make_tuple(s.id_, s.judgeAmount_, s.diff_, s.needMakeP_, s.feature_),
                  std::make_tuple(7, 5, 3, 20, 3));
        EXPECT_EQ(s.endTerm_, Now() + 999999999);
        // Above its target, the list is never trimmed.
        hof::UpdateDendouAll(0);
        EXPECT_EQ(Offers().size(), 8u);
    }
}

TEST_F(ChallengeList, EachKindWithItsEndTimeCostJudgesAndDifficulty) {
    Day(AppData::WEEK_THURSDAY);
    Limit(50);
    struct Case {
        std::vector<int32_t> draws;
        int32_t id;
        int64_t end;
        int32_t judges, diff, cost;
    };
    // d, k, b; the rarity stage; the item-rank stage; the feature stage.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 21600, 3, 1, 4},
        {{4, 2, 299, 0, 0, 0, 0, 0, 0}, 0, 21899, 5, 5, 24},
        {{1, 1, 7, 1, 0, 0, 0, 0}, 1, 1800, 4, 2, 10},
        {{2, 0, 7, 1, 49, 0, 0, 0}, 1, 1849, 3, 3, 13},
        {{0, 0, 7, 0, 1, 49, 0, 0, 0}, 2, 1849, 3, 1, 7},
        {{3, 2, 7, 0, 0, 1, 0, 0, 0, 0}, 3, 900, 5, 4, 29},
        {{0, 0, 7, 0, 0, 1, 49, 0, 0, 0}, 3, 949, 3, 1, 14},
        {{4, 1, 7, 0, 0, 0, 1, 49, 0}, 4, 1849, 3, 5, 20},
        {{4, 1, 7, 0, 0, 0, 0, 1, 0, 0}, 5, 900, 5, 5, 30},
        {{0, 0, 7, 0, 0, 0, 0, 1, 49, 0}, 5, 949, 5, 5, 30},
        {{0, 0, 7, 0, 0, 0, 0, 0, 1, 4, 0}, 6, 1800, 3, 1, 8},
        {{0, 0, 7, 0, 0, 0, 1, 0, 1, 4, 49}, 6, 1849, 3, 5, 24},
        {{0, 0, 7, 0, 0, 0, 0, 1, 0, 1, 4, 0}, 6, 1800, 5, 5, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.draws));
        Offers().clear();
        ScriptRandom(c.draws);
        hof::AddNewDendou();
        ASSERT_EQ(Offers().size(), 1u);
        const Dendou& d = Offers()[0];
        EXPECT_EQ(d.id_, c.id);
        EXPECT_EQ(d.endTerm_ - Now(), c.end);
        EXPECT_EQ(std::make_tuple(d.judgeAmount_, d.diff_, d.needMakeP_),
                  std::make_tuple(c.judges, c.diff, c.cost));
    }
}

TEST_F(ChallengeList, OneNewChallengeDrawsInItsOrder) {
    Limit(50);
    // An id 4 turned into id 6: every stage draws, the feature stage's
    // unused draw included, then the constructor draws the feature by
    // difficulty 5 (17 entries).
    ScriptRandom({2, 1, 100, 0, 0, 0, 1, 10, 1, 3, 20, 5});
    hof::AddNewDendou();
    EXPECT_EQ(bounds, (std::vector<int32_t>{5, 3, 300, 5, 20, 50, 3, 50, 10, 5, 50, 17}));
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(Offers()[0].feature_, 13);
    EXPECT_EQ(Offers()[0].endTerm_ - Now(), 1820);
}

TEST_F(ChallengeList, AChallengeAboveTheMaximumOnlyWhileNoOtherIs) {
    Limit(19);
    const std::vector<int32_t> dear = {4, 2, 0, 0, 0, 0, 0, 0, 0};  // costs 24
    ScriptRandom(dear);
    hof::AddNewDendou();
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(hof::CountCantSelectDendou(), 1);
    ScriptRandom(dear);
    hof::AddNewDendou();
    EXPECT_EQ(Offers().size(), 1u);
    // One within the maximum is still taken.
    ScriptRandom({});
    hof::AddNewDendou();
    EXPECT_EQ(Offers().size(), 2u);
    EXPECT_EQ(hof::GetNowAvailDendouAmount(), 2);
}

TEST_F(ChallengeList, ExpiryFromTheEndAndTheWeeklySpecialByWeekday) {
    Day(AppData::WEEK_THURSDAY);
    const int64_t now = Now();
    const int64_t ends[] = {now, now - 1, now * 9, now * 9 - 1, now + 1};
    for (int64_t e : ends) {
        Offers().emplace_back();
        Offers().back().id_ = 0;
        Offers().back().endTerm_ = e;
    }
    hof::CheckAllDendouTerm();
    // Gone: ended, and an end nine or more times the clock's value.
    ASSERT_EQ(Offers().size(), 3u);
    EXPECT_EQ(Offers()[0].endTerm_, now);
    EXPECT_EQ(Offers()[1].endTerm_, now * 9 - 1);
    EXPECT_EQ(Offers()[2].endTerm_, now + 1);

    Offers().clear();
    Day(AppData::WEEK_WEDNESDAY);
    hof::CheckAndAddNewDendou();
    EXPECT_TRUE(hof::CheckDendouWeeklyExist());
    Day(AppData::WEEK_THURSDAY);
    hof::CheckAllDendouTerm();
    EXPECT_FALSE(hof::CheckDendouWeeklyExist());
    Day(AppData::WEEK_SUNDAY);
    hof::CheckAndAddNewDendou();
    EXPECT_TRUE(hof::CheckDendouWeeklyExist());
    Day(AppData::WEEK_MONDAY);
    hof::CheckAllDendouTerm();
    EXPECT_FALSE(hof::CheckDendouWeeklyExist());
}

TEST_F(ChallengeList, TheFrameUpdateFillsAndPrunesOnlyWithAServerTime) {
    Limit(19);
    // 2026-01-04, a Sunday; its first frame is the day's login.
    headless.host.VirtualClock()->Advance(3 * 86400LL * 1000 * 1000);
    screen->Update();
    ASSERT_EQ(AppData::GetNowYoubi(), AppData::WEEK_SUNDAY);
    EXPECT_TRUE(Offers().empty());
    // One a frame, the weekly special with the first.
    for (int32_t i = 0; i < 12; ++i) {
        const size_t before = Offers().size();
        screen->Update();
        EXPECT_LE(Offers().size(), before + (before == 0 ? 2 : 1));
    }
    // The special, come with the first, counts toward the target of 7.
    EXPECT_EQ(Offers().size(), 7u);
    EXPECT_EQ(Offers()[1].id_, Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL);

    Offers().clear();
    Fill(1);
    Offers()[0].endTerm_ = Now() - 1;
    A().serverUnixTime_ = AppData::TIME_GET_FAILED;
    screen->Update();
    EXPECT_EQ(Offers().size(), 1u);
}

TEST_F(ChallengeList, PendingMedalsArePaidOneAFrameEachWithItsFlyingMedal) {
    World().getDendouMedal_ = 3;
    const int32_t medals = A().GetMedal();
    auto& bursts = game::data::ShopObjects::Get().effectBurstMedal_;
    bursts.clear();
    for (int32_t f = 1; f <= 4; ++f) {
        screen->Update();
        const int32_t paid = std::min(f, 3);
        EXPECT_EQ(A().GetMedal() - medals, paid) << f;
        EXPECT_EQ(World().getDendouMedal_, 3 - paid);
        EXPECT_EQ(int32_t(bursts.size()), paid);
    }
    EXPECT_EQ(bursts.id_(0), game::data::effect::Effect::ID_MEDAL);
}

TEST_F(ChallengeList, AChallengeCutOffByTheEndOfTheGameIsToldOnce) {
    World().SetFlag(game::state::Flag::FLAG_DENDOU_SUSPEND);
    Take();
    screen->Update();
    EXPECT_FALSE(World().GetFlag(game::state::Flag::FLAG_DENDOU_SUSPEND));
    EXPECT_TRUE(Logged("save"));
    ASSERT_EQ(Talks().size(), 1u);
    EXPECT_EQ(Talks()[0].rfind("はっ…!!<br>私の電子手帳の記録によると…\t前回は殿堂ﾁｬﾚﾝｼﾞ", 0), 0u);
    Take();
    screen->Update();
    EXPECT_TRUE(Talks().empty());

    // A save that fails is told, and the report still comes.
    World().SetFlag(game::state::Flag::FLAG_DENDOU_SUSPEND);
    store_->full = true;
    screen->Update();
    ASSERT_EQ(Talks().size(), 2u);
    EXPECT_EQ(Talks()[0], "セーブに失敗しました");
    EXPECT_FALSE(World().GetFlag(game::state::Flag::FLAG_DENDOU_SUSPEND));
}

TEST_F(ChallengeList, TheFailedChallengesTalkComesOnce) {
    World().dendouFailed_ = true;
    Take();
    screen->Update();
    screen->Update();
    ASSERT_EQ(Talks().size(), 1u);
    EXPECT_EQ(Talks()[0].rfind("惜しかったですね…<br>食材を強化しておくと", 0), 0u);
    EXPECT_FALSE(World().dendouFailed_);
}

}  // namespace
}  // namespace sweetshop::test
