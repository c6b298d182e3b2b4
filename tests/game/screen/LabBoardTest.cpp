// The board game through its tick: dice handed in as the register hands
// them, the landing tick placed by setting the board's counter, and the
// windows the shop screen opens recorded.

#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "game/data/ShopObjects.h"
#include "game/screen/LabBoard.h"
#include "tests/game/screen/ScreenFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

namespace lab = game::screen;

// A die handed in on the tick after `before` lands 27 ticks later.
constexpr int32_t kLandingDelay = 27;

class LabBoard : public ScreenTest {
  protected:
    LabBoard() {
        app_->frmGame_ = screen;
        lab::SugorokuInit();
        W().sugorokuNow_ = true;
        W().tiyokoPointNorma_ = 9999;
        W().SetFlag(game::state::Flag::FLAG_FIRST_STOP_JP);
    }
    ~LabBoard() override { app_->frmGame_ = nullptr; }
    static WorldState& W() { return WorldState::Get(); }
    static void Tick(int32_t n = 1) {
        for (int32_t i = 0; i < n; ++i)
            lab::UpdateSugoroku();
    }
    // Puts the chick on square s of the main board.
    static void StandOn(int32_t s) {
        W().zureMasuScrollTempSum_ = W().zureMasuScrollAll_ = W().beforeZureMasuScrollAll_ =
            (s - 1) * lab::MASU_W;
    }
    // One die walked to its landing, the landing made on board tick f.
    static void Walk(int32_t die, int32_t f = 1000) {
        W().actWaitDiceCount_ = 0;
        W().sugorokuFrame_ = f - kLandingDelay;
        lab::AddSugorokuDiceStock(die);
        Tick(kLandingDelay);
        ASSERT_EQ(W().zureFrame_, -1);
        ASSERT_EQ(W().sugorokuFrame_, f);
    }
};

TEST_F(LabBoard, AFreshRunsDieWalksFromStartAndTheShownPointsCountUp) {
    EXPECT_EQ(lab::StandingSquare(), 1);
    lab::AddSugorokuDiceStock(3);
    Tick(26);
    EXPECT_EQ(W().tiyokoHavePoint_, 0);  // still walking
    Tick();
    EXPECT_EQ(lab::StandingSquare(), 4);
    EXPECT_EQ(W().tiyokoHavePoint_, 1);
    EXPECT_EQ(W().plusAmount, 1);
    EXPECT_EQ(W().tempRestMedalDraw_, 0);
    Tick();
    EXPECT_EQ(W().tempRestMedalDraw_, 1);
    EXPECT_EQ(W().sugorokuMapRandomStopColor_[4], lab::MASU_BLUE);
    EXPECT_EQ(W().sugorokuMapRandomStopKind_[4], lab::SUGOROKU_PLUS_1);
    EXPECT_FALSE(game::data::ShopObjects::Get().effectTrendPoint_.empty());
}

TEST_F(LabBoard, AQuestionMarkArmsItsResultForEverySquareAndTheNextLanding) {
    StandOn(16);  // square 19 is a question mark
    Walk(3, 6 * 200 + 2);
    EXPECT_TRUE(W().sugorokuHatenaAllRandomMinus_);
    for (int32_t s = 20; s < 50; ++s)
        EXPECT_EQ(lab::LiveKind(W().sugorokuMap_[size_t(s)]), lab::SUGOROKU_RANDOM_MINUS_2) << s;
    // r = (f / 12) mod 3 picks amount 1, 2 or 3 at the next landing, START included.
    for (const auto& [r, amount] : {std::pair{0, 1}, {1, 5}, {2, 10}}) {
        SCOPED_TRACE(r);
        lab::SugorokuInit();
        W().sugorokuNow_ = true;
        W().tiyokoPointNorma_ = 9999;
        W().tiyokoHavePoint_ = 50;
        W().sugorokuHatenaAllRandomMinus_ = 1;
        StandOn(48);
        Walk(3, 12 * (30 + r));                            // square 1, START
        EXPECT_EQ(W().tiyokoHavePoint_, 50 - amount * 2);  // the lap counted on the way
        EXPECT_FALSE(W().sugorokuHatenaAllRandomMinus_);
    }
}

TEST_F(LabBoard, PassingTheEndCountsALapAndLaterLandingsPayMore) {
    StandOn(48);
    Walk(4);
    EXPECT_EQ(W().nowSugorokuLoop_, 1);
    // Counted as the chick passed the end, during the move.
    EXPECT_GT(lab::Timers().sugorokuLoopExtendEffect, 0);
    EXPECT_LT(lab::Timers().sugorokuLoopExtendEffect, 46);
    EXPECT_EQ(lab::StandingSquare(), 2);
    EXPECT_EQ(W().tiyokoHavePoint_, 2);
    EXPECT_EQ(lab::GetSugorokuPlusAmount2(), 10);
    EXPECT_EQ(lab::GetSugorokuPlusAmount3(), 20);
}

TEST_F(LabBoard, JackpotPointsCapAtFiveAndStartJackpotModeWithSixDice) {
    for (const auto& [before, after] : {std::pair{1, 4}, {3, 5}}) {
        SCOPED_TRACE(before);
        lab::SugorokuInit();
        W().sugorokuNow_ = true;
        W().tiyokoPointNorma_ = 9999;
        W().sugorokuJpPoint_ = W().sugorokuJpPointBefore_ = before;
        W().sugorokuHatenaAllRandomJP_ = 1;
        Walk(3, 12 * 2);  // r = 2: three points
        EXPECT_EQ(W().sugorokuJpPoint_, after);
        EXPECT_EQ(lab::Timers().drawUpJPEffect, 8);
        EXPECT_EQ(W().JPDiceRest_, 0);
        Tick();
        EXPECT_EQ(lab::CheckJpModeNowIs(), after == 5);
        EXPECT_EQ(W().JPDiceRest_, after == 5 ? 6 : 0);
    }
    EXPECT_EQ(lab::Timers().showBeJPMode, 23);
}

TEST_F(LabBoard, JackpotSquaresPayOnceInOrderAndTheChickComesBackWhereItLeft) {
    StandOn(30);
    const int32_t scroll = W().zureMasuScrollTempSum_;
    W().sugorokuJpPoint_ = 5;
    Tick();
    ASSERT_EQ(W().JPDiceRest_, 6);
    // Jackpot squares 1 to 0: dice 1 and 6 land on the same square.
    const struct {
        int32_t die, points;
    } steps[] = {{1, 50}, {6, 50}, {2, 150}, {1, 350}, {1, 650}, {1, 1150}};
    for (const auto& s : steps) {
        W().actWaitDiceCount_ = 0;
        lab::AddSugorokuDiceStock(s.die);
        Tick(kLandingDelay);
        EXPECT_EQ(W().tiyokoHavePoint_, s.points) << s.die;
    }
    EXPECT_FALSE(lab::CheckJpModeNowIs());
    EXPECT_EQ(W().zureJPMasuScrollTempSum_, 0);
    EXPECT_EQ(W().zureMasuScrollTempSum_, scroll);
    Tick();
    EXPECT_EQ(lab::StandingSquare(), 30);
}

TEST_F(LabBoard, TheNormEndsTheRunOnTheFirstStandingTickWithItsWindowsInOrder) {
    W().tiyokoPointNorma_ = 1;
    W().sugorokuRewardPoint_ = 3;
    Walk(3);  // + 1: the chick jumps for 8 ticks
    EXPECT_TRUE(lab::CheckNowSugorokuIs());
    int32_t ticks = 0;
    while (lab::CheckNowSugorokuIs() && ticks < 20) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 9);
    EXPECT_EQ(Only({"window"}),
              (std::vector<std::string>{
                  "window 0 レシピラボに必要なレアメタル採掘に成功しました!!",
                  "window 0 ひぃ、ふー、みぃ…<br>これだけあれば十分です。<br>いよいよ完成レシピを改"
                  "造できます…",
                  "window 0 今回は３ポイントコースですので、バランス良く割り振れると良いですね。"
                  "どうぞ!!",
                  "window 98 "}));
    EXPECT_EQ(W().sugorokuRewardPoint_, 3);  // kept by the reset
    EXPECT_EQ(W().tiyokoHavePoint_, 0);
}

TEST_F(LabBoard, TheMonthEndSavesTellsAFailedSaveAndAsksForTheCoursesPrice) {
    W().sugorokuNeedMakePoint_ = 6;
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        W().continueMakePoint = 0;
        Take();
        store_->full = fails;
        EXPECT_TRUE(lab::CheckSugorokuEnd());
        EXPECT_EQ(W().continueMakePoint, 6);
        std::vector<std::string> want{"save"};
        if (fails)
            want.push_back("window 0 セーブに失敗しました");
        want.push_back(
            "window 0 "
            "レシピロボのエネルギーが切れてしまいました。提出したレシピが消去されてしまう危機"
            "です…\t創作ポイントを消費すると、来月までエネルギーを補充できますがどうしましょう。");
        EXPECT_EQ(Only({"save", "window"}), want);
    }
    // Nothing while no run is on.
    W().sugorokuNow_ = false;
    W().continueMakePoint = 0;
    lab::CheckSugorokuEnd();
    EXPECT_EQ(W().continueMakePoint, 0);
}

TEST_F(LabBoard, TheStockDropsASeventhDieAndIgnoresDiceWhileNoRunIsOn) {
    W().actWaitDiceCount_ = 100;
    for (int32_t d : {1, 2, 3, 4, 5, 6, 6})
        lab::AddSugorokuDiceStock(d);
    EXPECT_EQ(W().diceStock_, (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));
    lab::AddSugorokuDiceStock(0);
    W().sugorokuNow_ = false;
    W().diceStock_.fill(0);
    lab::AddSugorokuDiceStock(4);
    EXPECT_EQ(W().diceStock_[0], 0);
}

TEST_F(LabBoard, PointsNeverFallBelowZeroOnTheMainBoard) {
    W().tiyokoHavePoint_ = 3;
    StandOn(12);  // square 17 takes amount 2
    Walk(5);
    EXPECT_EQ(lab::StandingSquare(), 17);
    EXPECT_EQ(W().tiyokoHavePoint_, 0);
    EXPECT_EQ(W().plusAmount, -3);
    EXPECT_EQ(W().tiyokoSadFrame_, 10);
}

// The strip on a recording painter: a recorded image's width is its sprite
// number and its cut u / 10 the frame.
class LabStrip : public LabBoard {
  protected:
    LabStrip() {
        auto com = SpriteSets::Make(340, 1);
        for (int32_t seb : {302, 303, 304, 305, 326, 327, 331, 332, 334, 335})
            SpriteSets::Put(*com, seb, SpriteSets::Cells(16, seb, 1));
        GameContext::Current().resCom_ = com;
    }
    ~LabStrip() override { GameContext::Current().resCom_ = nullptr; }
    // (frame, x) of every image of one sprite.
    std::vector<std::pair<int, int>> Of(int32_t seb) {
        RecordingPainter g;
        lab::DrawStripAt(g, 0);
        std::vector<std::pair<int, int>> out;
        for (const auto& c : g.Only("image")) {
            float x, y, u, v, w, h;
            char name[16];
            std::sscanf(c.c_str(), "image %15s %f %f %f %f %f %f", name, &x, &y, &u, &v, &w, &h);
            if (int(w) == seb)
                out.emplace_back(int(u) / 10, int(x));
        }
        return out;
    }
};

TEST_F(LabStrip, AtTheStartTheLeftSquareIsTheLastAndTheChicksStartsAt57) {
    const auto squares = Of(303);
    ASSERT_EQ(squares.size(), 9u);
    EXPECT_EQ(squares[0], std::pair(lab::MASU_RED_1, -23));  // square 49, a minus square
    EXPECT_EQ(squares[2], std::pair(lab::MASU_WHITE, 57));   // square 1, START
}

TEST_F(LabStrip, SixDiceSitInTheirSlotsAndTakenJackpotSquaresLeaveThe9999) {
    W().diceStock_ = {1, 2, 3, 4, 5, 6};
    std::vector<int> xs;
    for (const auto& [frame, x] : Of(302))
        xs.push_back(x);
    EXPECT_EQ(xs, (std::vector<int>{158, 171, 184, 197, 210, 223}));
    W().sugorokuJpPoint_ = 5;
    W().sugorokuJPMapSafe_ = {false, false, true, false, false, false};
    const auto squares = Of(303);
    // Board indexes -1 to 7 show jackpot squares 5, 0 to 5, 0 and 1.
    EXPECT_EQ(
        std::count_if(squares.begin(), squares.end(), [](const auto& s) { return s.first == 7; }),
        8);
    // The untaken square's plate shows 9999 in the gains' digits.
    int nines = 0;
    for (const auto& [frame, x] : Of(331))
        nines += frame == 9;
    EXPECT_EQ(nines, 4);
}

TEST_F(LabStrip, ARandomPlusPlateFollowsTheTickUntilLandedThenKeepsItsAmount) {
    // The digits of the plate, sorted.
    auto plate = [](int32_t landed) {
        RecordingPainter g;
        lab::DrawMasuInfo(g, lab::SUGOROKU_RANDOM_PLUS_2, 100, 52, landed);
        std::vector<int> digits;
        for (const auto& c : g.Only("image")) {
            float x, y, u, v, w, h;
            char name[16];
            std::sscanf(c.c_str(), "image %15s %f %f %f %f %f %f", name, &x, &y, &u, &v, &w, &h);
            if (int(w) == 331 && int(u) / 10 < 10)  // the digits, not the sign
                digits.push_back(int(u) / 10);
        }
        std::sort(digits.begin(), digits.end());
        return digits;
    };
    const std::vector<int> one{1}, five{5}, ten{0, 1};
    for (const auto& [f, shown] :
         {std::pair{0, one}, {11, one}, {12, five}, {24, ten}, {36, one}}) {
        W().sugorokuFrame_ = f;
        EXPECT_EQ(plate(-1), shown) << f;
    }
    W().sugorokuFrame_ = 40;
    EXPECT_EQ(plate(24), ten);  // landed on at tick 24: the amount it applied
    // A landing on one of the ten squares before it shows it live again.
    W().sugorokuMapRandomStopFrame_[4] = 24;
    StandOn(45);
    Walk(3);
    EXPECT_EQ(lab::StandingSquare(), 48);
    EXPECT_EQ(W().sugorokuMapRandomStopFrame_[4], -1);
}

TEST(LabEnergy, TheBarFollowsTheShownMinutesOfTheMonth) {
    // Time left in units (2400 are ten shown minutes, 14400 an hour).
    const struct {
        int64_t left;
        int32_t width;
    } cases[] = {{2399, 0},
                 {2400, 1},
                 {14400 + 4800, 1},
                 {14400 + 7200, 2},
                 {3 * 14400 + 7200, 4},
                 {3 * 14400 + 9600, 5},
                 {11 * 14400 + 7200, 15},
                 {11 * 14400 + 9600, 16},
                 {345600, 33}};
    for (const auto& c : cases)
        EXPECT_EQ(lab::EnergyWidth(lab::SUGOROKU_MONTH - c.left), c.width) << c.left;
}

TEST_F(LabBoard, ATwentyFirstSparkleIsDropped) {
    lab::InitJpEffectAll();
    for (int32_t i = 0; i < 21; ++i)
        lab::SetJpEffect(i, 40);
    EXPECT_EQ(W().jpEffectX_[19], 19);
    EXPECT_EQ(std::count(W().jpEffect_.begin(), W().jpEffect_.end(), lab::JPEFFECT_LIFE), 20);
}

}  // namespace
}  // namespace sweetshop::test
