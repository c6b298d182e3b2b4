// The street's animations with a scripted random source: lifetimes, the
// butterflies' turns, the spawning windows, a sparrow's day and the
// blossoms' sprite by month.

#include "tests/game/screen/SceneFixture.h"

namespace sweetshop::test {
namespace {

// Steps the street's animations tick by tick and reads their slots straight from World(). A slot
// holding -1 is free, and any other number means it is in use. The fixture empties the four pools
// and sets a quiet hour, so what a test places with a Set call is what the following Update calls
// move, age and free. The spawning test instead scripts the random draws and counts what one tick
// adds. The blossom's sprite is checked by comparing pixels with a direct draw.
class AmbienceTest : public SceneTestBase {
  protected:
    AmbienceTest() {
        GameForm::InitBlossomAll();
        GameForm::InitTyoutyoAll();
        GameForm::InitVarPassAll();
        GameForm::InitSuzumeAll();
        At(5, 12);  // a month and hour without spawning
    }
    // Every draw answers by its bound: spawns happen, and the rest is 0.
    void SpawnEverything() {
        // The answer depends on the bound alone, so the number and order of the draws in an update
        // do not matter.
        GameContext::Current().randomScript_ = [](int32_t n) {
            if (n == 300 || n == 4800)
                return 1;
            return 0;
        };
    }
    static int32_t Count(const auto& counters) {
        int32_t n = 0;
        for (int32_t c : counters)
            n += c != -1 ? 1 : 0;
        return n;
    }
};

TEST_F(AmbienceTest, BlossomLivesThirtyFourTicksAndAFullPoolTakesNoMore) {
    // The counter runs down: 33 ticks leave it at 1, and the 34th frees the slot at once, without
    // a tick spent at 0. Freeing also parks x at -9999.
    GameForm::SetBlossom(10, 0);
    for (int32_t t = 0; t < 33; ++t)
        GameForm::UpdateBlossom();
    EXPECT_EQ(World().blossom_[0], 1);
    GameForm::UpdateBlossom();
    EXPECT_EQ(World().blossom_[0], -1);
    EXPECT_EQ(World().blossomX_[0], -9999);

    // Slot 0 was freed above, so the pool is empty here and blossom i lands in slot i.
    for (int32_t i = 0; i < WorldState::BLOSSOM_LIMIT; ++i)
        GameForm::SetBlossom(i, 5);
    // The extra blossom must be dropped, not written over an older one. The count alone would not
    // show an overwrite, so the loop below checks that x is still i in each slot.
    GameForm::SetBlossom(99, 99);
    EXPECT_EQ(Count(World().blossom_), WorldState::BLOSSOM_LIMIT);
    for (int32_t i = 0; i < WorldState::BLOSSOM_LIMIT; ++i)
        EXPECT_EQ(World().blossomX_[size_t(i)], i);
}

TEST_F(AmbienceTest, ButterfliesTurnOnceAndLeaveTheWayTheyCame) {
    // turnDir is the direction held after the turn, turnX the x at which it is first seen, and
    // leaveX the x just past the edge that frees the butterfly.
    struct Case {
        int32_t startX, turnDir, turnX, leaveX;
    };
    // Steps of one pixel (every draw is 0).
    for (const Case& c : {Case{-10, GameForm::TYOUTYO_DIR_LEFT_CHANGED, 80, -20},
                          Case{250, GameForm::TYOUTYO_DIR_RIGHT_CHANGED, 160, 270}}) {
        SCOPED_TRACE(c.startX);
        GameForm::InitTyoutyoAll();
        GameForm::SetTyoutyo(c.startX, GameForm::TYOUTYO_DEF_F);
        // 9999 stands for "has not turned yet", so only the first sight of the turned direction is
        // kept.
        int32_t turnedAt = 9999, lastX = c.startX, ticks = 0;
        // The limit of 2000 ends the loop even if the butterfly never leaves.
        while (World().tyoutyo_[0] != -1 && ticks < 2000) {
            GameForm::UpdateTyoutyo();
            ++ticks;
            // The slot is tested before its x is read, so lastX stays at the last position of a
            // living butterfly.
            if (World().tyoutyo_[0] == -1)
                break;
            lastX = World().tyoutyoX_[0];
            if (turnedAt == 9999 && World().tyoutyoDir_[0] == c.turnDir)
                turnedAt = lastX;
        }
        EXPECT_EQ(turnedAt, c.turnX);
        // Freed on the step that took it past the edge.
        EXPECT_EQ(lastX + (c.leaveX > c.startX ? 1 : -1), c.leaveX);
        // From -10 the way is 90 pixels to the turn at 80 and 100 back to -20, so 190 steps; from
        // 250 it is 90 and 110, so 200.
        EXPECT_LT(ticks, 1000);  // the edge, not old age
    }
}

TEST_F(AmbienceTest, SpawningWindowsByMonthTimeAndPopularity) {
    SpawnEverything();
    struct Case {
        int32_t month, hh, mm, pop;
        bool butterflies, passers, sparrows;
    };
    // Limits are tried from both sides: 8:59 and 9:00, 17:59 and 18:00, and a popularity of 499
    // and 500 for butterflies and passers-by; 3:59 and 4:00, 6:59 and 7:00 for sparrows. Months
    // count from 0, so butterflies come in the seventh and eighth, and the row for month 5 has
    // passers-by only.
    const Case cases[] = {
        {6, 8, 59, 3000, false, false, false}, {6, 9, 0, 500, true, true, false},
        {7, 17, 59, 500, true, true, false},   {6, 18, 0, 3000, false, false, false},
        {6, 12, 0, 499, false, false, false},  {5, 12, 0, 3000, false, true, false},
        {0, 3, 59, 3000, false, false, false}, {0, 4, 0, 1000, false, false, true},
        {2, 6, 59, 1000, false, false, true},  {9, 5, 0, 2999, false, false, true},
        {11, 5, 0, 999, false, false, false},  {0, 7, 0, 3000, false, false, false},
        {1, 5, 0, 3000, false, false, false},  {3, 5, 0, 3000, false, false, false},
        {8, 5, 0, 3000, false, false, false},  {10, 5, 0, 3000, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + " " + std::to_string(c.hh) + ":" +
                     std::to_string(c.mm) + " P " + std::to_string(c.pop));
        // Emptied for each case, or what an earlier row spawned would be counted again.
        GameForm::InitTyoutyoAll();
        GameForm::InitVarPassAll();
        GameForm::InitSuzumeAll();
        At(c.month, c.hh, c.mm);
        // The six group popularities add up to P.
        World().shopPopChild_man_ = c.pop;
        // All six groups are written, because a value left in one of them would shift the sum away
        // from P.
        World().shopPopChild_woman_ = World().shopPopYoung_man_ = World().shopPopYoung_woman_ = 0;
        World().shopPopElder_man_ = World().shopPopElder_woman_ = 0;
        GameForm::UpdateTyoutyo();
        GameForm::UpdateVarPass();
        GameForm::UpdateSuzume();
        // A single tick fills two butterfly slots, but one slot each for passers-by and sparrows.
        EXPECT_EQ(Count(World().tyoutyo_), c.butterflies ? 2 : 0);
        EXPECT_EQ(Count(World().varPass_), c.passers ? 1 : 0);
        EXPECT_EQ(Count(World().suzume_), c.sparrows ? 1 : 0);
    }
}

TEST_F(AmbienceTest, PassersByWalkAwayFromTheirSide) {
    // The side decides the direction: from 260 the speed is subtracted, 260 - 1.5 = 258.5, and
    // from -20 it is added, -20 + 2.0 = -18.
    GameForm::SetVarPass(260, 240, 4, 1.5);
    GameForm::SetVarPass(-20, 230, 0, 2.0);
    GameForm::UpdateVarPass();
    EXPECT_DOUBLE_EQ(World().varPassX_[0], 258.5);
    EXPECT_DOUBLE_EQ(World().varPassX_[1], -18.0);
    // Starts at 1 because one tick has already run. 200 ticks are worth 300 and 400 pixels, enough
    // to carry both across the street and out.
    for (int32_t t = 1; t < 200; ++t)
        GameForm::UpdateVarPass();
    EXPECT_EQ(Count(World().varPass_), 0);
}

TEST_F(AmbienceTest, SparrowPecksMovesTurnsAndFliesOff) {
    // Stay R(6) + 35 = 35; fly-away point (-50, 30), to the left.
    GameForm::SetSuzume(-40, 80, 30, 210);
    EXPECT_EQ(World().suzumeStayTime_[0], 35);
    EXPECT_EQ(World().suzumeDir_[0], GameForm::SUZUME_DIR_RIGHT);
    int32_t flying = 0;
    // The landing is awaited, not counted, since the stay only begins once the flight is over.
    while (World().suzumeAct_[0] == GameForm::SUZUME_ACT_FLY && flying < 100) {
        GameForm::UpdateSuzume();
        ++flying;
    }
    EXPECT_EQ(World().suzumeY_[0], 210);

    // What each following tick leaves: the act and the direction.
    std::string acts;
    for (int32_t t = 0; t < 35; ++t) {
        GameForm::UpdateSuzume();
        const int32_t act = World().suzumeAct_[0];
        // One letter a tick: p pecks, m moves, t moves after turning left, f flies off. Any other
        // act gives '?', which fails the comparison below.
        acts += act == GameForm::SUZUME_ACT_TUIBAMU ? 'p'
                : act == GameForm::SUZUME_ACT_MOVE
                    ? (World().suzumeDir_[0] == GameForm::SUZUME_DIR_LEFT ? 't' : 'm')
                : act == GameForm::SUZUME_ACT_FLYAWAY ? 'f'
                                                      : '?';
    }
    // 24 + 5 + 5 + 1 = 35, the whole stay, with the last tick already flying off.
    EXPECT_EQ(acts, std::string(24, 'p') + std::string(5, 'm') + std::string(5, 't') + "f");
    EXPECT_EQ(World().suzume_[0], 1);

    // The counter stood at 1 on the tick that began the departure, so 98 more bring it to 99, and
    // the next one frees the slot.
    for (int32_t t = 1; t < 99; ++t)
        GameForm::UpdateSuzume();
    EXPECT_EQ(World().suzume_[0], 99);
    GameForm::UpdateSuzume();
    EXPECT_EQ(World().suzume_[0], -1);
}

TEST_F(AmbienceTest, BlossomsTurnToFallenLeavesFromTheTenthMonth) {
    auto effect = SolidSet(70, {{30, 4}, {69, 4}});
    GameContext::Current().resEffect_ = effect;
    ScenePixels pixels;
    // Placed once and never updated, so its age is the same for every month and only the sprite
    // can differ.
    GameForm::SetBlossom(30, 40);
    // Months count from 0: 8 is the last before the change and 9 the tenth. Going from 11 to 0
    // brings the blossom back.
    for (auto [month, seb] : {std::pair{3, 30}, std::pair{8, 30}, std::pair{9, 69},
                              std::pair{11, 69}, std::pair{0, 30}}) {
        At(month, 12);
        EXPECT_TRUE(pixels.Same(
            [](tovel::vanta::ui::Graphics* t) { GameForm::DrawBlossom(t); },
            [&](tovel::vanta::ui::Graphics* t) { effect->DrawSeb(*t, 30, 40, seb, 2); }))
            << month;
    }
}

}  // namespace
}  // namespace sweetshop::test
