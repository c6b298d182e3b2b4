// The award arithmetic, the entry window's keys and the result window's
// sequence and prizes.
#include "tests/game/windows/manage/AwardsFixture.h"

namespace sweetshop::test {
namespace {

// Only the share of the target counts: 1485 of 1500 and 99 of 100 are both 99 per cent and both
// give rank 3. Reaching or passing the target gives 1, and a zero target or a negative score gives
// the worst rank, 999, without dividing by zero.
TEST(AwardRank, RankFromTheShareOfTheTarget) {
    struct Case {
        int32_t score, target, rank;
    } cases[] = {
        {1500, 1500, 1}, {9000, 1500, 1}, {1485, 1500, 3}, {99, 100, 3},   {75, 100, 51},
        {50, 100, 250},  {25, 100, 501},  {10, 100, 800},  {1, 100, 981},  {0, 100, 999},
        {100, 0, 999},   {-5, 100, 999},  {76, 100, 48},   {51, 100, 243}, {26, 100, 490},
    };
    for (const Case& c : cases)
        EXPECT_EQ(am::ConvertRankingRank(c.score, c.target), c.rank) << c.score << "/" << c.target;
    // Any share of at least one per cent ranks better than 999.
    for (int32_t s = 1; s <= 100; ++s)
        EXPECT_LT(am::ConvertRankingRank(s, 100), 999) << s;
}

// The arguments are the award's id and the rank reached. Ids go from 1 to 12; ids 0 and 13 still
// get an answer, one medal and no tickets here.
TEST(AwardRank, PrizesAndTheNextAwardOfACategory) {
    EXPECT_EQ(am::GetAwardRewardMedal(1, 3), 19);
    EXPECT_EQ(am::GetAwardRewardMedal(1, 1), 28);
    EXPECT_EQ(am::GetAwardRewardMedal(12, 999), 1);
    EXPECT_EQ(am::GetAwardRewardMedal(0, 500), 1);
    EXPECT_EQ(am::GetAwardRewardPremium(10, 1), 3);
    EXPECT_EQ(am::GetAwardRewardPremium(13, 1), 0);
    // Ids run clerks, materials, satisfaction within each level.
    EXPECT_EQ(am::AwardId(am::AWARD_CLERK, 2), 4);
    // An id is three times the levels below plus the category's place: material is second, so
    // level 3 gives 2 * 3 + 2 = 8, and satisfaction, the third, gives 3 * 3 + 3 = 12 at level 4.
    EXPECT_EQ(am::AwardId(am::AWARD_MATERIAL, 3), 8);
    EXPECT_EQ(am::AwardId(am::AWARD_SATISFACTION, 4), 12);
    EXPECT_EQ(am::AwardOf(11)->target, am::RANKING_MATERIAL_4);
}

TEST_F(AwardsTest, NextAwardClimbsAsLevelsAreWonAndDamagedRanksReadAsNeverEntered) {
    auto& results = AppData::Context().allAwardResult_;
    EXPECT_EQ(am::GetNowAwardKindClerk(), 1);
    EXPECT_EQ(am::GetNowAwardKindMaterial(), 2);
    EXPECT_EQ(am::GetNowAwardKindCustomer(), 3);
    // Winning means rank 1. With clerk ids 1 and 4 won, the next one is 7, three further on.
    results[1] = 1;
    results[4] = 1;
    EXPECT_EQ(am::GetNowAwardKindClerk(), 7);
    EXPECT_EQ(am::LevelsWon(am::AWARD_CLERK), 2);
    results[10] = 1;  // the top level decides, whatever lies below
    EXPECT_EQ(am::GetNowAwardKindClerk(), 0);
    EXPECT_EQ(am::LevelsWon(am::AWARD_CLERK), 4);

    // A stored rank outside the possible range reads as never entered. The calls below ask for ids
    // that do not exist, and these too get a neutral answer: never entered, score 0, not won.
    results[2] = 5000;
    results[3] = -7;
    EXPECT_EQ(am::AwardResult(2), am::AWARD_NOT_ENTERED);
    EXPECT_EQ(am::AwardResult(3), am::AWARD_NOT_ENTERED);
    EXPECT_EQ(am::AwardResult(40), am::AWARD_NOT_ENTERED);
    EXPECT_EQ(am::AwardResultScore(-1), 0);
    EXPECT_FALSE(am::CheckAwardWin(13));
}

// 1485 is split into three figures of 495. The fixture also lists an absent clerk with a making
// speed of 5000, who would push the sum far over the target if counted.
TEST_F(AwardsTest, ClerkSumCountsOnlyPresentClerks) {
    ClerkScore(1485);
    EXPECT_EQ(am::CulcAllClerkStatusSum(), 1485);
    EXPECT_EQ(am::CulcRanking_clerk_score(1), 3);
    EXPECT_EQ(am::CulcRanking_clerk_score(5), 999);  // no such level: target 0
}

// Just the first and last person count, 7 + 2 = 9: the second has a visit limit of 0 and the third
// is a clerk.
TEST_F(AwardsTest, CustomerSumSkipsClerksAndPersonsThatNeverCome) {
    auto& pool = game::save::HeldWorld::Get().humans_;
    struct P {
        bool clerk;
        int32_t limit, lv;
    } persons[] = {{false, 3, 7}, {false, 0, 50}, {true, 3, 40}, {false, 1, 2}};
    for (const P& p : persons) {
        auto h = core::New<game::persons::Human>();
        h->flagClerk_ = p.clerk;
        h->comeAmountLimit_ = p.limit;
        h->money_lv_ = p.lv;
        pool.push_back(h);
    }
    EXPECT_EQ(am::CulcAllCustomerLvSum(), 9);
}

// Opens the result window for a pending entry and runs it to a frame.
class AwardResultTest : public AwardsTest {
  protected:
    // The entry is saved before the window opens, since the window takes its award from there. The
    // counter is then set one short and a step brings it to toFrame, so the frames between the
    // first and toFrame are not played.
    SubForm* Result(int32_t entry, int32_t toFrame) {
        App().SetSaveInt(AppData::SAVEI_ENTRY_AWARD, entry);
        SubForm* w = Open(am::MakeShopRankingForm());
        w->frame_ = toFrame - 1;
        Step();
        return w;
    }
};

TEST_F(AwardResultTest, NearMissRanksThirdAndPaysMedalsOnlyFromFrame221) {
    ClerkScore(1485);
    const int32_t medals = App().GetMedal();
    SubForm* w = Result(1, 219);
    Decide();  // frame 220: the button shows, the press does nothing yet
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SHOP_RANKING);
    EXPECT_EQ(w->Manage().nowRank, 3);
    Decide();  // frame 221
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_EVENT);
    EXPECT_EQ(TopText(), "賞金として満足ﾒﾀﾞﾙを<br>19枚もらいました!!");
    EXPECT_EQ(App().GetMedal(), medals + 19);
    // Taking the prize also stores the rank and the score for this award and sets the pending
    // entry back to 0, so the same result cannot be collected again.
    EXPECT_EQ(AppData::Context().allAwardResult_[1], 3);
    EXPECT_EQ(AppData::Context().allAwardResultScore_[1], 1485);
    EXPECT_EQ(App().GetSaveInt(AppData::SAVEI_ENTRY_AWARD), 0);
}

TEST_F(AwardResultTest, FirstWinGivesTicketsByTheLanguageRateThenLaterWinsMedals) {
    for (bool english : {false, true}) {
        SetEnglish(english);
        // The mark for the first win is cleared in each round, so both languages go through a
        // first and a later win of award 1. The totals are read again per round because they carry
        // over.
        App().SetSaveInt(AppData::SAVEI_GET_P_AWARD_CLE_1, 0);
        ClerkScore(1500);
        const int32_t tickets = App().GetPlatinumMedal();
        const int32_t medals = App().GetMedal();
        Result(1, 221);
        Decide();
        const int32_t t = english ? 10 : 1;
        EXPECT_EQ(App().GetPlatinumMedal(), tickets + t) << english;
        EXPECT_EQ(App().GetMedal(), medals);
        EXPECT_EQ(App().GetSaveInt(AppData::SAVEI_GET_P_AWARD_CLE_1), 1);
        EXPECT_EQ(TopText(), "賞品としてﾌﾟﾚﾐｱﾁｹｯﾄを<br>" + std::to_string(t) + "枚もらいました!!");
        manager->RemoveAllForms();
        Frame();

        // The same award is won once more with the mark now set: it pays the 28 medals of rank 1
        // and the tickets stay as they were.
        Result(1, 221);
        Decide();
        EXPECT_EQ(App().GetMedal(), medals + 28) << english;
        EXPECT_EQ(App().GetPlatinumMedal(), tickets + t);
        manager->RemoveAllForms();
        Frame();
    }
}

// Id 12 is the satisfaction award of level 4. The fixture leaves no persons in the pool, so the
// score is 0 and the rank 999, yet the prize does not drop to nothing.
TEST_F(AwardResultTest, BottomRankAtTheTopSatisfactionLevelStillPaysOneMedal) {
    const int32_t medals = App().GetMedal();
    SubForm* w = Result(12, 221);
    EXPECT_EQ(w->Manage().nowRank, 999);
    Decide();
    EXPECT_EQ(App().GetMedal(), medals + 1);
}

TEST_F(AwardResultTest, MessagesByFrameQuoteThePreviousRankOfTheSameAward) {
    ClerkScore(1485);
    struct Case {
        int32_t frame;
        const char* text;
    } first[] = {
        {1, "地方店員ｱﾜｰﾄﾞ 結果発表"},
        {61, "今回初挑戦との事ですが順位は…"},
        {150, ""},
        {151, "3位です!!"},
        {181, "おめでとうございます!!"},
    };
    SubForm* w = Result(1, 1);
    // The frame is passed in directly, so the window itself stays at frame 1 and supplies only the
    // rank.
    for (const Case& c : first)
        EXPECT_EQ(am::RankingMessage(c.frame, 1, w->Manage().nowRank).ToUtf8(), c.text) << c.frame;
    // With a rank stored for award 1, the text that spoke of a first attempt quotes that rank
    // instead. The 7 under award 4 would show up if the wrong id were looked up.
    AppData::Context().allAwardResult_[1] = 42;
    AppData::Context().allAwardResult_[4] = 7;  // another award's rank is not quoted
    EXPECT_EQ(am::RankingMessage(100, 1, 3).ToUtf8(), "前回は<co=1655ff>42位</co>でしたが今回は…");
}

TEST_F(AwardResultTest, ClerksClapFrom151) {
    SubForm* w = Result(1, 150);
    // The shared state holds the clerk under a more general type, so the cast both checks that it
    // is a person and gives access to its state.
    auto* h = dynamic_cast<game::persons::Human*>(M().clap_rank_clerk_1.get());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->state_, game::persons::Human::STATE_STAND);
    EXPECT_EQ(int32_t(h->x_), 45);
    Step();
    EXPECT_EQ(w->frame_, 151);
    EXPECT_EQ(h->state_, game::persons::Human::STATE_CLAP);
}

TEST_F(AwardResultTest, DisplayClerksRunThePersonsOwnUpdateThroughTheClap) {
    am::InstallAwardWindowKinds();
    SubForm* w = Result(1, 1);
    // Played step by step from frame 1 instead of jumped, so the persons' own update runs on each
    // frame, through the change to clapping at 151 and beyond it.
    Steps(170);
    EXPECT_EQ(w->frame_, 171);
    auto* h = dynamic_cast<game::persons::Human*>(M().clap_rank_clerk_3.get());
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->exist_);
    EXPECT_FALSE(h->male_);
}

// Place 0 is the ones, 1 the tens and 2 the hundreds. For rank 123 all places are hidden before
// frame 20 and then roll: the 1 settles at frame 50, the 2 at 80 and the 3 at 120. A place the
// rank does not have stays hidden, as the hundreds of 99 do at frame 60.
TEST(AwardRank, RankPlacesRollFromFrame20AndSettleOnesLast) {
    using am::kPlaceHidden, am::kPlaceRolling;
    struct Case {
        int32_t frame, rank, place, shown;
    } cases[] = {
        {19, 123, 0, kPlaceHidden},
        {20, 123, 0, kPlaceRolling},
        {119, 123, 0, kPlaceRolling},
        {120, 123, 0, 3},
        {79, 123, 1, kPlaceRolling},
        {80, 123, 1, 2},
        {49, 123, 2, kPlaceRolling},
        {50, 123, 2, 1},
        {60, 99, 2, kPlaceHidden},
        {90, 9, 1, kPlaceHidden},
        {200, 3, 0, 3},
        {200, 10, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(am::RankPlaceShown(c.frame, c.rank, c.place), c.shown)
            << c.frame << " " << c.rank << " " << c.place;
}

// No award has id 40. The press that would normally pay closes the window instead, leaving no
// window on top, and the entry is cleared so that it does not come back.
TEST_F(AwardResultTest, DamagedPendingEntryClosesWithoutPrize) {
    const int32_t medals = App().GetMedal();
    Result(40, 221);
    Decide();
    EXPECT_EQ(TopKind(), -1);
    EXPECT_EQ(App().GetMedal(), medals);
    EXPECT_EQ(App().GetSaveInt(AppData::SAVEI_ENTRY_AWARD), 0);
}

TEST_F(AwardsTest, EntryRegistersTheCategoryNextAwardAfterYes) {
    AppData::Context().allAwardResult_[1] = 1;  // clerks level 1 won
    SubForm* w = Open(am::MakeShopRankingInvitationForm());
    EXPECT_EQ(am::LevelsWon(am::AWARD_CLERK), 1);
    EXPECT_EQ(am::NextAward(am::AWARD_CLERK), 4);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(M().rankingSelect_, am::AWARD_SATISFACTION);
    Step({Canvas::KEY_LEFT});
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(M().rankingSelect_, am::AWARD_MATERIAL);  // wraps
    // Returns to the clerks, whose level 1 is won, so the award to be entered is level 2 with id
    // 4.
    Step({Canvas::KEY_RIGHT});
    Decide();
    EXPECT_EQ(TopText(), "このアワードに登録しますか？");
    // The id is only held here while the question is open; it reaches the save data after yes.
    EXPECT_EQ(M().tempEntryId, 4);
    Decide();  // はい
    Step();
    EXPECT_EQ(App().GetSaveInt(AppData::SAVEI_ENTRY_AWARD), 4);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_TALK);
    EXPECT_FALSE(w->CheckUsable());
}

TEST_F(AwardsTest, BackAsksAndNoKeepsTheWindow) {
    SubForm* w = Open(am::MakeShopRankingInvitationForm());
    Back();
    EXPECT_TRUE(M().awardStop_);
    EXPECT_EQ(TopText(), "ｱﾜｰﾄﾞの登録をやめますか？");
    // The question starts on yes, so the key is needed to answer no. The second time the case
    // decides at once, and the window closes without an entry.
    Step({Canvas::KEY_RIGHT});  // いいえ
    Decide();
    Step();
    EXPECT_FALSE(M().awardStop_);
    EXPECT_EQ(Top(), w);
    Back();
    Decide();
    Step();
    EXPECT_FALSE(w->CheckUsable());
    EXPECT_EQ(App().GetSaveInt(AppData::SAVEI_ENTRY_AWARD), 0);
}

TEST_F(AwardsTest, UpKeyWinsALevelOnlyInDebugBuilds) {
    for (bool debug : {false, true}) {
        tovel::common::cfg::Config::DEBUG = debug;
        // Cleared for each round, so a win can only come from the key press of that round. The
        // fixture restores DEBUG afterwards.
        AppData::Context().allAwardResult_[1] = am::AWARD_NOT_ENTERED;
        Open(am::MakeShopRankingInvitationForm());
        Step({Canvas::KEY_UP});
        EXPECT_EQ(am::CheckAwardWin(1), debug);
        EXPECT_EQ(App().GetSaveInt(AppData::SAVEI_ENTRY_AWARD), 0);
        manager->RemoveAllForms();
        Frame();
    }
}

// With 1, 4, 7 and 10 won, the clerks have no next award and their next id is 0. The question is
// asked all the same, but saying yes leaves the saved entry at 0, which means none is pending.
TEST_F(AwardsTest, AllFourWonStillAsksAndStoresNoEntry) {
    for (int32_t id : {1, 4, 7, 10})
        AppData::Context().allAwardResult_[size_t(id)] = 1;
    Open(am::MakeShopRankingInvitationForm());
    Decide();
    EXPECT_EQ(TopText(), "このアワードに登録しますか？");
    Decide();
    Step();
    EXPECT_EQ(App().GetSaveInt(AppData::SAVEI_ENTRY_AWARD), 0);
}

}  // namespace
}  // namespace sweetshop::test
