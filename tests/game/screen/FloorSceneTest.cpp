// The floor in the shop scene: where persons, clerks and balloons go in the
// depth order, and the street's animals drawn from their entries and
// started in their slots.

#include "tests/game/screen/SceneFixture.h"

namespace sweetshop::test {
namespace {

// Renders the shop scene from a hand-filled floor and reads back rows of kind, number and depth,
// then tests the street animals through GameForm. Depth follows the floor y: customers sort at y -
// 18, clerks at y - 19 and a balloon at y + 130, so 212 gives 342. The animals live in slot arrays
// of the world, where the Set calls start them; the Draw calls paint what the slots hold, and the
// pixels are compared with a direct draw.
class FloorSceneTest : public SceneTestBase {
  protected:
    FloorSceneTest() {
        // Slots are world state and are reset first, because the tests count on the first Set call
        // landing in slot 0 and the next in slot 1.
        GameForm::InitTyoutyoAll();
        GameForm::InitVarPassAll();
        GameForm::InitSuzumeAll();
        GameForm::InitBlossomAll();
        At(5, 12);
    }
};

TEST_F(FloorSceneTest, AClerkOnTheStreetIsLeftOutButItsBalloonIsNot) {
    floor.clerks = {{100, 212, 0, 0, 9, 0}};
    ASSERT_TRUE(Render());
    EXPECT_EQ(SceneOf({12, 0}), (std::vector<Row>{{0, 9, 342}}));
    // A waiting balloon is not in the scene either.
    floor.clerks = {{100, 150, 0, 0, 9, 3}};
    ASSERT_TRUE(Render());
    EXPECT_EQ(SceneOf({12, 0}), (std::vector<Row>{{12, 0, 131}}));
}

TEST_F(FloorSceneTest, OnOneFloorLineTheClerkFirstThenCustomersInPoolOrder) {
    floor.people = {{60, 170, 0, 0}, {90, 170, 0, 0}};
    floor.clerks = {{120, 170, 0, 0, -1, 0}, {150, 120, 5, 0, -1, 0}};
    ASSERT_TRUE(Render());
    // Clerk 1 leads at 120 + 5 - 19 = 106, its third field being added. On y 170 the clerk gets
    // 151 and both customers 152, a tie that keeps pool order.
    EXPECT_EQ(SceneOf({1, 12}),
              (std::vector<Row>{{12, 1, 106}, {12, 0, 151}, {1, 0, 152}, {1, 1, 152}}));
}

TEST_F(FloorSceneTest, EveryClerkOfTheListIsDrawnNotOnlyTheFirstSix) {
    for (int32_t i = 0; i < 9; ++i)
        floor.clerks.push_back({20 * i, 130 + i, 0, 0, -1, 0});
    ASSERT_TRUE(Render());
    const auto clerks = SceneOf({12});
    ASSERT_EQ(clerks.size(), 9u);
    EXPECT_EQ(clerks.back(), (Row{12, 8, 119}));
}

TEST_F(FloorSceneTest, StreetAnimalsStartFacingAwayFromTheirSide) {
    GameForm::SetTyoutyo(119, 192);
    GameForm::SetTyoutyo(120, 192);
    EXPECT_EQ(World().tyoutyoDir_[0], GameForm::TYOUTYO_DIR_RIGHT);
    EXPECT_EQ(World().tyoutyoDir_[1], GameForm::TYOUTYO_DIR_LEFT);

    // At 120 a passer-by still gets a positive speed, whereas a butterfly there already turns
    // left.
    GameForm::SetVarPass(120, 240, 0, 1.5);
    GameForm::SetVarPass(121, 240, 4, 1.5);
    EXPECT_DOUBLE_EQ(World().varPassSpeed_[0], 1.5);
    EXPECT_DOUBLE_EQ(World().varPassDir_[0], 1);
    EXPECT_DOUBLE_EQ(World().varPassSpeed_[1], -1.5);
    EXPECT_DOUBLE_EQ(World().varPassDir_[1], 0);

    GameForm::SetSuzume(100, 80, 100, 210);
    EXPECT_EQ(World().suzumeDir_[0], GameForm::SUZUME_DIR_LEFT);
}

TEST_F(FloorSceneTest, ASparrowDrawsItsStayThenItsFlyAwayPoint) {
    std::vector<int32_t> asked;
    // Records each bound and answers n - 1, so the draws are 5, 9 and 14. An added or reordered
    // draw changes the recorded bounds.
    GameContext::Current().randomScript_ = [&](int32_t n) {
        asked.push_back(n);
        return n - 1;
    };
    GameForm::SetSuzume(150, 80, 190, 210);
    // The script refers to the local vector, so it must not stay installed after the test.
    GameContext::Current().randomScript_ = nullptr;
    EXPECT_EQ(asked, (std::vector<int32_t>{6, 10, 15}));
    EXPECT_EQ(World().suzumeStayTime_[0], 40);
    EXPECT_EQ(World().suzumeFlyAwayX_[0], 299);
    EXPECT_EQ(World().suzumeFlyAwayY_[0], 44);
}

TEST_F(FloorSceneTest, WithOnePetalSlotFreeOnlyTheFirstOfThePairIsPlaced) {
    for (int32_t i = 0; i < WorldState::BLOSSOM_LIMIT - 1; ++i)
        GameForm::SetBlossom(i, 0);
    // One slot is left: 200 fills it, and 7 finds none and is dropped.
    GameForm::SetBlossom(200, 0);
    GameForm::SetBlossom(7, 0);
    EXPECT_EQ(World().blossomX_[size_t(WorldState::BLOSSOM_LIMIT - 1)], 200);
}

TEST_F(FloorSceneTest, ButterfliesPassersByAndSparrowsDrawnByTheirState) {
    using tovel::vanta::ui::Graphics;
    auto com = SolidSet(247, {{245, 4}, {246, 4}});
    auto effect = SolidSet(94, {{0, 8}, {90, 12}, {91, 8}, {92, 8}, {93, 8}});
    GameContext::Current().resCom_ = com;
    GameContext::Current().resEffect_ = effect;
    ScenePixels pixels;

    GameContext::Current().randomScript_ = [](int32_t) { return 0; };  // colour 1
    GameForm::SetTyoutyo(30, 192);
    World().tyoutyo_[0] = 7;
    GameForm::SetTyoutyo(60, 192);
    GameContext::Current().randomScript_ = nullptr;
    World().tyoutyo_[1] = 0;  // spent: not drawn
    // Only the butterfly at x 30 is expected, so any pixel from the spent one at 60 fails the
    // comparison.
    EXPECT_TRUE(pixels.Same([](Graphics* t) { GameForm::DrawTyoutyo(t); },
                            [&](Graphics* t) { com->DrawSeb(*t, 30, 192, 246, 2); }));

    struct Pass {
        int kind, frame, seb, shown;
    };
    // Kinds 0 and 4 share seb 91 four pictures apart: frame 9 shows 2 and 6. Kinds 1 and 9 use seb
    // 0.
    for (const Pass& p : {Pass{0, 9, 91, 2}, Pass{4, 9, 91, 6}, Pass{6, 0, 93, 4}, Pass{1, 4, 0, 1},
                          Pass{9, 4, 0, 1}}) {
        EXPECT_TRUE(
            pixels.Same([&](Graphics* t) { GameForm::DrawVarPass(t, 5, 6, p.frame, p.kind); },
                        [&](Graphics* t) { effect->DrawSeb(*t, 5, 6, p.seb, p.shown); }))
            << p.kind;
    }

    struct Bird {
        int act, dir, counter, shown;  // shown -1: not drawn
    };
    for (const Bird& b : {Bird{0, 2, 3, 3}, Bird{12, 0, 2, 1}, Bird{4, 0, 3, 5}, Bird{8, 2, 6, 10},
                          Bird{5, 0, 3, -1}}) {
        GameForm::InitSuzumeAll();
        World().suzume_[0] = b.counter;
        World().suzumeAct_[0] = b.act;
        World().suzumeDir_[0] = b.dir;
        // Positions are cut to whole pixels, not rounded: 40.7 is drawn at 40.
        World().suzumeX_[0] = 40.7;
        World().suzumeY_[0] = 80.2;
        EXPECT_TRUE(pixels.Same([](Graphics* t) { GameForm::DrawSuzume(t); },
                                [&](Graphics* t) {
                                    if (b.shown >= 0)
                                        effect->DrawSeb(*t, 40, 80, 90, b.shown);
                                }))
            << b.act;
    }
}

}  // namespace
}  // namespace sweetshop::test
