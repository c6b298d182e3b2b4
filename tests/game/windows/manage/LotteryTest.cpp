// The lottery slot: the rest square against the granted square over many
// plays, the rank-up dealing's draws, payment and its refusal, the result
// steps, reopening, and the campaign bookkeeping.
#include <deque>

#include "game/data/GatyaItem.h"
#include "game/state/WorldState.h"
#include "game/windows/manage/Lottery.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

namespace am = game::windows::manage;
using game::data::GatyaItem;
using game::state::AppData;
using game::state::Flag;
using game::state::WorldState;

// Prepares a game in which the first-play talks count as seen, so no talk window opens over the
// lottery and holds up its frames. A test of such a talk clears the flag again itself.
class LotteryTest : public UpdateTest {
  protected:
    LotteryTest() {
        Game();
        am::RegisterLotteryKinds();
        // The first-play talks are seen.
        W().SetFlag(Flag::FLAG_FIRST_RARE_GATYA);
        W().SetFlag(Flag::FLAG_FIRST_SP_GATYA);
        W().SetFlag(Flag::FLAG_FIRST_GATYA_RANKUP);
        // Medals left pending would be paid together with the next medal prize and spoil the medal
        // counts.
        App().SetGetMedalEstimate(0);
    }
    ~LotteryTest() override {
        // The script installed by Script captures this fixture, so it must be gone before the
        // fixture is destroyed. The language goes back to the default for the same reason of not
        // leaking into the next test.
        AppData::Context().randomScript_ = nullptr;
        SetEnglish(false);
    }
    static WorldState& W() { return WorldState::Get(); }
    static AppData& App() { return *AppData::GetInstance(); }
    // State shared between lottery windows, such as the mode, the rank, the result frame and the
    // stop flag. What belongs to one window, such as its scroll and its rank-up marks, is in that
    // window's own Manage().
    static auto& M() { return SubForm::Shared().manage; }
    // Every square holds the same prize.
    static void AllSquares(int32_t prize) {
        // The last element, index 3, is the prize id that the tests read back.
        for (int32_t i = 0; i < am::SLOT_SQUARES; ++i)
            am::SlotItemOf(i) = {GatyaItem::TypeOf(prize), 0, 0, prize};
    }
    // Steps until the reel may be stopped (or a limit), without keys.
    void SpinUp(SubForm* w) {
        // The limit turns a reel that never becomes stoppable into a failed assertion instead of
        // an endless loop.
        for (int i = 0; i < 70 && !M().slotStopAvailbale_; ++i)
            Step();
        ASSERT_TRUE(M().slotStopAvailbale_);
        (void)w;
    }
    // Replaces the game's random numbers. Each draw notes its bound in asked_ and takes the next
    // scripted value, so a test can check the order of the draws as well as their effect. Values
    // are handed out as written, without being reduced to the bound.
    void Script(std::deque<int32_t> values) {
        script_ = std::move(values);
        asked_.clear();
        AppData::Context().randomScript_ = [this](int32_t n) {
            asked_.push_back(n);
            // Draws beyond the script get 0 but are still noted in asked_, so a surplus draw shows
            // up when the bounds are compared.
            if (script_.empty())
                return 0;
            const int32_t v = script_.front();
            script_.pop_front();
            return v;
        };
    }
    std::deque<int32_t> script_;
    std::vector<int32_t> asked_;
};

// Covers 9 seeds, 20 deceleration types and 60 stop delays, which makes 10800 plays.
TEST_F(LotteryTest, TheReelRestsOnTheGrantedSquareForEveryDecelerationAndStopFrame) {
    int32_t plays = 0;
    for (int64_t seed = 1; seed <= 9; ++seed) {
        AppData::SetRandomSeed(seed);
        for (int32_t type = 0; type < 20; ++type) {
            for (int32_t delay = 0; delay < 60; ++delay) {
                auto w = core::New<SubForm>(SubForm::TYPE_GATYA);
                M().gatyaMode_ = am::GATYA_MODE_SP;
                am::InitGatyaSlot(*w);
                // Pays for this play in advance, so the points cannot run out during the many
                // rounds.
                App().AddRecyclePoint(am::SP_PLAY_COST);
                ASSERT_TRUE(am::StartGatyaSlot(*w));
                // Set after the start, so that the stop uses this type whatever the start put
                // there.
                M().slotStopType_ = type;
                while (!M().slotStopAvailbale_)
                    am::UpdateGatya(*w);
                for (int32_t f = 0; f < delay; ++f)
                    am::UpdateGatya(*w);
                am::StopGatyaSlot(*w);
                // The granted square is already known at the stop, while the reel is still moving.
                // The rest of the play has to bring the reel to that square.
                const int32_t granted = am::LastGrantedSquare();
                for (int32_t f = 0; f < 400 && !w->Manage().slotResultNow_; ++f)
                    am::UpdateGatya(*w);
                ASSERT_TRUE(w->Manage().slotResultNow_);
                // A cell is 30 high and the reel must rest at the same offset in it, 21, whichever
                // cell it ends on.
                EXPECT_EQ(w->Manage().slotScroll_ % 30, am::SLOT_REST_MOD);
                ASSERT_EQ(am::GetGatyaSlotFocusId(*w), granted)
                    << "seed " << seed << " type " << type << " delay " << delay;
                ++plays;
            }
        }
    }
    EXPECT_GE(plays, 10000);
}

TEST_F(LotteryTest, SquareUnderTheMarker) {
    struct Case {
        // At the rest offset of 21 the cells run backwards through the squares: 111 is in cell 3,
        // which shows square 2, and 591 is in cell 19, which shows square 1. 599 is only 8 further
        // on but is already counted with the next cell, which shows square 0.
        int32_t scroll, square;
    } cases[] = {{111, 2}, {21, 0}, {51, 4}, {81, 3}, {141, 1}, {171, 0}, {591, 1}, {599, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(am::SquareAt(c.scroll), c.square) << c.scroll;
}

TEST_F(LotteryTest, RankUpDealingDrawsInItsFixedOrder) {
    auto w = core::New<SubForm>(SubForm::TYPE_GATYA);
    // The draws are two squares out of 5, then 1 in 4000, then bounds of 2, 10 and 8. A hit on the
    // third marks all five squares, ends the draws and leaves dontRankUpCount alone. Otherwise the
    // count returns to 0 when a mark is added and goes up by one when none is, even if there was
    // no free square. At the top rank nothing is drawn and the count stays.
    struct Case {
        const char* what;
        int32_t rank, dontCount;
        // Elements not listed are false, so {true} marks square 0 only.
        std::array<bool, 5> marked;
        std::deque<int32_t> values;
        std::vector<int32_t> asked;
        std::array<bool, 5> after;
        int32_t dontAfter;
    } cases[] = {
        {"10 and 8 both mark",
         0,
         0,
         {},
         {2, 4, 0, 0, 0, 1},
         {5, 5, 4000, 2, 10, 8},
         {false, false, true, false, true},
         0},
        {"1 in 4000 marks all",
         3,
         2,
         {},
         {2, 4, 1},
         {5, 5, 4000},
         {true, true, true, true, true},
         2},
        {"nothing", 0, 1, {true}, {0, 0, 0, 0, 0, 0}, {5, 5, 4000, 2, 10, 8}, {true}, 2},
        {"a run of misses forces one",
         0,
         3,
         {},
         {3, 0, 0, 0, 9, 0},
         {5, 5, 4000, 2, 10, 8},
         {false, false, false, true, true},
         0},
        {"taken squares pass to the next",
         1,
         0,
         {false, false, true, true},
         {2, 0, 0, 0, 9, 0},
         {5, 5, 4000, 2, 10, 8},
         {false, false, true, true, true},
         0},
        {"all five: none added, still counted",
         0,
         1,
         {true, true, true, true, true},
         {0, 0, 0, 1, 9, 1},
         {5, 5, 4000, 2, 10, 8},
         {true, true, true, true, true},
         2},
        {"rank 10 deals none", 9, 0, {}, {}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        // The rank, the count and the marks outlive a case, so each case sets them all again
        // before dealing.
        M().slotRank_ = c.rank;
        M().dontRankUpCount = c.dontCount;
        w->Manage().slotRankUp_ = c.marked;
        w->Manage().slotEffectFrame_.fill(0);
        Script(c.values);
        am::SlotInitRankUp(*w);
        // Comparing the bounds catches an added, dropped or reordered draw even when the marks
        // come out the same.
        EXPECT_EQ(asked_, c.asked) << c.what;
        EXPECT_EQ(w->Manage().slotRankUp_, c.after) << c.what;
        EXPECT_EQ(M().dontRankUpCount, c.dontAfter) << c.what;
    }
}

// A window resting on square k with the result about to start.
class LotteryResultTest : public LotteryTest {
  protected:
    // Sets up the moment the reel has come to rest, without playing: the first step afterwards is
    // result frame 1. No stop has run, so a test that needs pending medals must set them itself.
    SubForm* RestOn(int32_t k, int32_t rank, bool marked) {
        SubForm* w = Open(am::MakeGatyaForm(am::GATYA_MODE_SP));
        auto& parts = w->Manage();
        // Cell c shows square (5 - c mod 5) mod 5; the reel rests 21 into a cell.
        const int32_t cell = (5 - k) % 5;
        // For square 2 the cell is (5 - 2) % 5 = 3, and the scroll is 3 * 30 + 21 = 111.
        parts.slotScroll_ = cell * 30 + am::SLOT_REST_MOD;
        ASSERT_RESULT(am::GetGatyaSlotFocusId(*w) == k);
        parts.slotPrepare_ = false;
        parts.slotResultNow_ = true;
        parts.slotRankUp_[size_t(k)] = marked;
        M().slotResultFrame_ = 0;
        M().slotStartAvailbale_ = false;
        M().slotRank_ = rank;
        return w;
    }
    // ASSERT_TRUE can only be used in a function returning void, and RestOn returns a window. A
    // failure is recorded here, but RestOn itself carries on.
    static void ASSERT_RESULT(bool ok) { ASSERT_TRUE(ok); }
};

TEST_F(LotteryResultTest, WinningAMarkRaisesTheRankButNotPastTen) {
    // The first round goes from 3 to 4; the second starts at the maximum and must stay there.
    for (int32_t rank : {3, am::SLOT_RANK_MAX}) {
        SubForm* w = RestOn(2, rank, true);
        Step();
        EXPECT_EQ(M().slotResultFrame_, 1);
        EXPECT_EQ(M().slotRank_, std::min(rank + 1, am::SLOT_RANK_MAX)) << rank;
        // The mark is used up even when the rank could not rise.
        EXPECT_FALSE(w->Manage().slotRankUp_[2]);
        // Clears the window and runs a frame, so the next rank starts without the old one.
        manager->RemoveAllForms();
        Frame();
    }
}

TEST_F(LotteryResultTest, FirstRankUpExplainsItselfTwentyFramesLater) {
    // Undoes the fixture's setting, so this rank-up counts as the first one.
    W().SetFlag(Flag::FLAG_FIRST_GATYA_RANKUP, false);
    RestOn(1, 0, true);
    Step();
    EXPECT_TRUE(W().GetFlag(Flag::FLAG_FIRST_GATYA_RANKUP));
    // The flag was set on frame 1. These steps reach frame 20 with the lottery still on top, and
    // the talk opens on frame 21.
    Steps(19);
    EXPECT_EQ(TopKind(), SubForm::TYPE_GATYA);
    Step();
    EXPECT_EQ(TopKind(), SubForm::TYPE_TALK);
}

TEST_F(LotteryResultTest, MedalsPaidAtFrame74SquareRefilledAt85AndReadyAt111) {
    SubForm* w = RestOn(0, 0, false);
    // Written after the window is opened, because opening deals fresh squares.
    AllSquares(GatyaItem::G_ID_MEDAL_10);
    // Stands for the grant that a real stop would have made.
    App().SetGetMedalEstimate(10);
    const int32_t medals = App().GetMedal();
    Steps(73);
    EXPECT_EQ(App().GetMedal(), medals);
    Step();
    EXPECT_EQ(App().GetMedal(), medals + 10);
    EXPECT_EQ(App().GetGetMedalEstimate(), 0);
    // Reaches frame 84, the last one on which the square still holds the prize that was won.
    Steps(10);
    EXPECT_EQ(am::SlotItemOf(0)[3], GatyaItem::G_ID_MEDAL_10);
    Step();  // 85: a new prize drawn for the square (never this medal in rank 1)
    EXPECT_NE(am::SlotItemOf(0)[3], GatyaItem::G_ID_MEDAL_10);
    EXPECT_EQ(w->GetRightSoftLabel().ToUtf8(), "");
    // Frame 110, one short of the end; a new play must not be possible yet.
    Steps(25);
    EXPECT_FALSE(M().slotStartAvailbale_);
    Step();
    EXPECT_EQ(M().slotResultFrame_, am::SLOT_RESULT_END);
    EXPECT_TRUE(M().slotStartAvailbale_);
    Step();
    EXPECT_EQ(w->GetRightSoftLabel().ToUtf8(), "終了");
    EXPECT_EQ(w->GetLeftSoftLabel().ToUtf8(), "ﾚｼﾋﾟ");
}

TEST_F(LotteryTest, FirstRarePlayIsFreeAndStillAsksAtTheEnd) {
    W().SetFlag(Flag::FLAG_FIRST_RARE_GATYA_FREE, false);
    // Takes away all tickets, so that only the free play can start the reel.
    App().SubPlatinumMedal(App().GetPlatinumMedal(), 0);
    SubForm* w = Open(am::MakeGatyaForm(am::GATYA_MODE_RARE));
    EXPECT_EQ(w->GetLeftSoftLabel().ToUtf8(), "");
    Decide();
    EXPECT_FALSE(M().slotStop_);
    EXPECT_TRUE(W().GetFlag(Flag::FLAG_FIRST_RARE_GATYA_FREE));
    // The play takes no ticket but still leaves a cost of 1 on the window. Ending it later asks
    // for confirmation, while a window without a play closes at once.
    EXPECT_EQ(w->Manage().slotUseCost_, 1);
    // Taps while the reel speeds up do nothing.
    for (int i = 0; i < 60; ++i)
        Decide();
    EXPECT_FALSE(M().slotStop_);
    SpinUp(w);
    // Counted just before the stop, to show that the stop saves exactly once.
    const size_t savesBefore = saves.size();
    Decide();
    EXPECT_TRUE(M().slotStop_);
    ASSERT_EQ(saves.size(), savesBefore + 1);
    EXPECT_EQ(saves.back(), "save");
    // A prize window above holds the result until it is closed.
    for (int i = 0; i < 400 && !M().slotStartAvailbale_; ++i) {
        if (TopKind() != SubForm::TYPE_GATYA)
            Decide();
        else
            Step();
    }
    Step();
    // No tickets left: the second play does not start.
    Decide();
    EXPECT_TRUE(M().slotStop_);
    Soft(u"終了");
    EXPECT_EQ(TopText(), "パティくじを終了しますか？");
    Decide();  // いいえ is chosen first
    Step();
    EXPECT_EQ(Top(), w);
    Soft(u"終了");
    // The answer chosen first keeps the window open, so the selection has to move before deciding.
    Step({Canvas::KEY_LEFT});
    Decide();
    Step();
    EXPECT_FALSE(w->CheckUsable());
}

TEST_F(LotteryTest, RarePlayCostsTheRatedTickets) {
    for (bool english : {false, true}) {
        SetEnglish(english);
        // Marks the free play as used; otherwise the first start would take no tickets.
        W().SetFlag(Flag::FLAG_FIRST_RARE_GATYA_FREE);
        const int32_t need = english ? 30 : 3;
        App().SubPlatinumMedal(App().GetPlatinumMedal(), 0);
        // One ticket short: the start must be refused and the tickets left as they were. With one
        // more, the count is exact and falls to 0.
        App().AddPlatinumMedal(need - 1, 0);
        auto w = core::New<SubForm>(SubForm::TYPE_GATYA);
        M().gatyaMode_ = am::GATYA_MODE_RARE;
        am::InitGatyaSlot(*w);
        EXPECT_FALSE(am::StartGatyaSlot(*w)) << english;
        EXPECT_EQ(App().GetPlatinumMedal(), need - 1);
        App().AddPlatinumMedal(1, 0);
        EXPECT_TRUE(am::StartGatyaSlot(*w)) << english;
        EXPECT_EQ(App().GetPlatinumMedal(), 0);
    }
}

// With no translation pack the source's full-width digit is the one rated.
TEST_F(LotteryTest, RareCostTextShowsTheRatedTickets) {
    W().SetFlag(Flag::FLAG_FIRST_RARE_GATYA_FREE);
    // Enough for either price, 3 or 30, so the wording does not depend on a shortage.
    App().AddPlatinumMedal(40, 0);
    for (bool english : {false, true}) {
        SetEnglish(english);
        auto w = core::New<SubForm>(SubForm::TYPE_GATYA);
        M().gatyaMode_ = am::GATYA_MODE_RARE;
        am::InitGatyaSlot(*w);
        RecordingPainter g;
        am::DrawGatya(*w, g);
        const bool found =
            !g.Only(english ? "text     を30枚消費して" : "text     を３枚消費して").empty();
        EXPECT_TRUE(found) << english;
    }
}

TEST_F(LotteryTest, AStartDuringTheResultCostsNothing) {
    auto w = core::New<SubForm>(SubForm::TYPE_GATYA);
    M().gatyaMode_ = am::GATYA_MODE_SP;
    am::InitGatyaSlot(*w);
    App().AddRecyclePoint(1000 - App().GetRecyclePoint());
    ASSERT_TRUE(am::StartGatyaSlot(*w));
    EXPECT_EQ(App().GetRecyclePoint(), 800);
    EXPECT_FALSE(am::StartGatyaSlot(*w));  // spinning
    while (!M().slotStopAvailbale_)
        am::UpdateGatya(*w);
    am::StopGatyaSlot(*w);
    while (!w->Manage().slotResultNow_)
        am::UpdateGatya(*w);
    // Far from the end of the result at frame 111, so the play is still in progress.
    for (int i = 0; i < 50; ++i)
        am::UpdateGatya(*w);
    EXPECT_FALSE(am::StartGatyaSlot(*w));  // the result is running
    EXPECT_EQ(App().GetRecyclePoint(), 800);
    W().SetFlag(Flag::FLAG_FIRST_RARE_GATYA_FREE, false);
    // The refusal has to come before the free play is marked as used, or a mistimed press would
    // lose it.
    M().gatyaMode_ = am::GATYA_MODE_RARE;
    EXPECT_FALSE(am::StartGatyaSlot(*w));
    EXPECT_FALSE(W().GetFlag(Flag::FLAG_FIRST_RARE_GATYA_FREE));  // the free play is kept
}

TEST_F(LotteryTest, PendingMedalsOfAnUnfinishedPlayArePaidWithTheNextMedalPrize) {
    // Pays for two plays of 200 points.
    App().AddRecyclePoint(400);
    const int32_t medals = App().GetMedal();
    // Without finish the function returns right after the stop and drops the window, so the medals
    // granted stay pending in the game data.
    auto play = [&](bool finish) {
        auto w = core::New<SubForm>(SubForm::TYPE_GATYA);
        M().gatyaMode_ = am::GATYA_MODE_SP;
        am::InitGatyaSlot(*w);
        AllSquares(GatyaItem::G_ID_MEDAL_5);
        ASSERT_TRUE(am::StartGatyaSlot(*w));
        while (!M().slotStopAvailbale_)
            am::UpdateGatya(*w);
        am::StopGatyaSlot(*w);
        while (finish && M().slotResultFrame_ < am::SLOT_RESULT_END)
            am::UpdateGatya(*w);
    };
    play(false);  // the game ends before result frame 74
    EXPECT_EQ(App().GetGetMedalEstimate(), 5);
    EXPECT_EQ(App().GetMedal(), medals);
    play(true);
    // The 5 left from the first play and the 5 of this one are paid together.
    EXPECT_EQ(App().GetMedal(), medals + 10);
    EXPECT_EQ(App().GetGetMedalEstimate(), 0);
}

TEST_F(LotteryTest, ReopeningStartsAtRankOneWithFreshSquares) {
    SubForm* w = Open(am::MakeGatyaForm(am::GATYA_MODE_SP));
    M().slotRank_ = 6;
    w->Manage().slotRankUp_[3] = true;
    // Index 2 gets a value no dealt square may have, so a square that was not dealt anew fails the
    // range check below.
    for (int32_t i = 0; i < am::SLOT_SQUARES; ++i)
        am::SlotItemOf(i) = {-1, -1, -1, 7};
    Soft(u"終了");  // no play made: closes at once
    EXPECT_FALSE(w->CheckUsable());
    SubForm* again = Open(am::MakeGatyaForm(am::GATYA_MODE_SP));
    EXPECT_EQ(M().slotRank_, 0);
    EXPECT_EQ(am::GetRankUpAmount(*again), 0);
    for (int32_t i = 0; i < am::SLOT_SQUARES; ++i) {
        EXPECT_GE(am::SlotItemOf(i)[2], 0) << i;
        EXPECT_LE(am::SlotItemOf(i)[2], 2) << i;
    }
}

TEST_F(LotteryTest, SquaresKeepTheRareInteriorAndLimitUpPrizesSingle) {
    AllSquares(GatyaItem::G_ID_MEDAL_1);
    EXPECT_TRUE(am::CheckAddSlotInterior());
    EXPECT_TRUE(am::CheckAddSlotSousakuMaxUp());
    // A single square with such a prize is enough to refuse another, wherever it lies.
    am::SlotItemOf(3)[3] = GatyaItem::G_ID_INTERIOR_RARE_2;
    am::SlotItemOf(1)[3] = GatyaItem::G_ID_SOUSAKU_MAX_UP;
    EXPECT_FALSE(am::CheckAddSlotInterior());
    EXPECT_FALSE(am::CheckAddSlotSousakuMaxUp());
}

TEST_F(LotteryTest, CampaignSeenFromTheTwentyEighthOfDecemberEndsOnTheFifth) {
    App().SetSaveInt(AppData::SAVEI_NOW_LOGIN_MONTH, 12);
    EXPECT_TRUE(App().CheckGatyaCampaign(2026, 12, 28));
    // The text follows the date given to the last CheckGatyaCampaign call, so each check comes
    // directly before its text.
    EXPECT_EQ(am::CampaignText().ToUtf8(), "1/5まで 激ﾚｱｾｯﾄ確率UPｷｬﾝﾍﾟｰﾝ中");
    EXPECT_TRUE(App().CheckGatyaCampaign(2026, 12, 15));
    EXPECT_EQ(am::CampaignText().ToUtf8(), "12/20まで 激ﾚｱｾｯﾄ確率UPｷｬﾝﾍﾟｰﾝ中");
}

TEST_F(LotteryTest, CampaignIdFollowsThePreviousAndCurrentLoginDays) {
    struct Case {
        // The id turns from 100 to 200 when the login days pass a campaign's end on the 5th or the
        // 20th, as in 3 -> 10, 15 -> 21 and, across a month's end, 30 -> 6. Moving from 15 to 18
        // stays inside and keeps it. So does 40, which is no day of a month.
        int32_t before, now, idIn, idOut;
    } cases[] = {
        {3, 10, 100, 200},  {30, 6, 100, 200}, {15, 21, 100, 200}, {3, 29, 100, 100},
        {15, 18, 100, 100}, {10, 3, 100, 100}, {40, 10, 100, 100}, {1, 5, 100, 100},
    };
    for (const Case& c : cases) {
        App().SetSaveInt(AppData::SAVEI_BEFORE_LOGIN_DAY, c.before);
        App().SetSaveInt(AppData::SAVEI_NOW_LOGIN_DAY, c.now);
        App().SetNowGatyaCampaignID(c.idIn);
        App().CompareWithNowCampaignIdAfterLogin();
        EXPECT_EQ(App().GetNowGatyaCampaignID(), c.idOut) << c.before << " -> " << c.now;
    }
    App().SetNowGatyaCampaignID(200);
    // With true the id goes to 100 and the new mark is set; with false both are undone.
    App().CompareWithNowCampaignId(true);
    EXPECT_EQ(App().GetNowGatyaCampaignID(), 100);
    EXPECT_TRUE(AppData::CheckNewGatya());
    App().CompareWithNowCampaignId(false);
    EXPECT_EQ(App().GetNowGatyaCampaignID(), 200);
    EXPECT_FALSE(AppData::CheckNewGatya());
}

TEST_F(LotteryTest, MenuOpensTheChosenModeAndTheBannerTalkClearsTheNewMark) {
    SubForm* menu = Open(am::MakeGatyaMenuForm());
    menu->select_ = 1;
    Decide();
    EXPECT_EQ(TopKind(), SubForm::TYPE_GATYA);
    EXPECT_EQ(M().gatyaMode_, am::GATYA_MODE_RARE);
    // No play was made, so the window closes without asking and the menu is on top again.
    Soft(u"終了");
    EXPECT_EQ(Top(), menu);
    AppData::Context().gatyaCampaignNow_ = true;
    AppData::SetNewGatya(true);
    Step({Canvas::KEY_POUND});
    EXPECT_EQ(TopKind(), SubForm::TYPE_TALK);
    EXPECT_FALSE(AppData::CheckNewGatya());
    // The context is not part of this window, so the campaign would otherwise stay on after the
    // test.
    AppData::Context().gatyaCampaignNow_ = false;
}

}  // namespace
}  // namespace sweetshop::test
