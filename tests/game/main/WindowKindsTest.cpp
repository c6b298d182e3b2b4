// The window kinds as the program's start-up leaves them: every kind has
// its own steps or has none because nothing of it is left to do; and the
// shop running on under a window as a player meets it.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "game/main/StartUp.h"
#include "game/making/MakingForm.h"
#include "game/sweets/Sweets.h"
#include "game/travel/TripState.h"
#include "game/windows/KindRegistry.h"
#include "tests/game/main/ManageRun.h"

namespace sweetshop::test {
namespace {

using game::windows::KindOps;
using game::windows::KindRegistry;

struct Expected {
    int kind, owner, setup;
    bool sort;
    int update, draw, finish;
    bool pre;
};

// Written from the tables of the window class, its set-up, its draw chain
// and its update chain; 0 is "none" in every column. The management kinds
// that a screen opens by number alone (27, 29, 32, 35, 43, 61, 75, 76, 78 to
// 87, 93) do their factory's work in a set-up step. A kind with nothing to
// do in a column has no step there: the making menu's update (the making
// screen acts on it), the own set-up of 21, 55 and 57, the drawing of 16 and
// 38, and everything of 18, 28 and 53, which nothing opens.
constexpr Expected kTable[] = {
    {0, 13, 0, false, 1, 1, 13, false},   {1, 13, 0, false, 1, 1, 13, true},
    {2, 0, 0, false, 0, 0, 0, false},     {3, 13, 13, false, 1, 1, 0, false},
    {4, 13, 13, false, 1, 1, 0, false},   {5, 13, 0, false, 1, 2, 0, false},
    {6, 13, 13, false, 1, 3, 0, false},   {7, 13, 13, false, 1, 1, 0, false},
    {8, 13, 0, false, 1, 3, 0, false},    {9, 13, 13, false, 1, 3, 0, false},
    {10, 13, 0, false, 1, 4, 0, false},   {11, 13, 13, false, 0, 4, 0, false},
    {12, 13, 13, false, 2, 4, 0, false},  {13, 19, 19, true, 2, 4, 19, false},
    {14, 17, 17, true, 4, 4, 17, false},  {15, 17, 17, true, 4, 4, 17, false},
    {16, 17, 0, false, 4, 0, 0, false},   {17, 18, 18, false, 5, 4, 0, false},
    {18, 19, 0, true, 0, 0, 0, false},    {19, 20, 20, true, 6, 5, 0, false},
    {20, 20, 20, true, 6, 5, 20, false},  {21, 17, 0, true, 7, 5, 0, false},
    {22, 18, 18, false, 7, 6, 0, false},  {23, 18, 18, true, 7, 6, 18, false},
    {24, 13, 0, false, 1, 2, 0, false},   {25, 13, 13, false, 7, 6, 0, false},
    {26, 17, 0, false, 1, 2, 0, false},   {27, 17, 17, false, 5, 2, 0, false},
    {28, 17, 0, false, 0, 0, 0, false},   {29, 17, 17, false, 7, 2, 0, true},
    {30, 13, 13, false, 7, 6, 0, false},  {31, 17, 17, false, 5, 2, 0, false},
    {32, 17, 17, false, 6, 2, 17, false}, {33, 19, 0, false, 6, 2, 0, false},
    {34, 17, 17, false, 5, 2, 17, false}, {35, 17, 17, false, 5, 2, 17, false},
    {36, 18, 18, true, 7, 6, 18, false},  {37, 18, 18, false, 5, 4, 0, false},
    {38, 18, 0, false, 0, 0, 18, false},  {39, 0, 0, false, 0, 0, 0, false},
    {40, 19, 0, false, 1, 2, 0, false},   {41, 19, 0, false, 1, 2, 0, false},
    {42, 18, 0, false, 7, 6, 18, false},  {43, 17, 17, false, 7, 6, 0, false},
    {44, 19, 0, false, 2, 0, 19, true},   {45, 13, 13, false, 7, 6, 0, false},
    {46, 17, 17, true, 4, 4, 17, false},  {47, 19, 0, false, 7, 6, 19, false},
    {48, 13, 13, false, 7, 6, 0, false},  {49, 17, 17, true, 4, 4, 0, false},
    {50, 0, 0, false, 0, 0, 0, false},    {51, 13, 13, false, 7, 6, 0, false},
    {52, 17, 17, true, 3, 4, 0, false},   {53, 17, 0, true, 0, 0, 0, false},
    {54, 13, 13, false, 7, 6, 0, false},  {55, 17, 0, true, 7, 6, 0, false},
    {56, 17, 0, false, 1, 3, 0, false},   {57, 17, 0, true, 4, 4, 0, false},
    {58, 17, 17, false, 7, 6, 0, false},  {59, 13, 13, false, 7, 6, 0, false},
    {60, 13, 13, false, 4, 1, 0, false},  {61, 17, 17, false, 3, 2, 0, false},
    {62, 17, 0, false, 4, 2, 0, false},   {63, 20, 20, false, 3, 2, 0, false},
    {64, 20, 0, false, 3, 2, 0, false},   {65, 20, 20, false, 6, 5, 20, true},
    {66, 20, 20, false, 5, 4, 0, false},  {67, 20, 0, false, 7, 6, 20, false},
    {68, 20, 0, false, 3, 2, 0, false},   {69, 20, 0, false, 3, 2, 0, false},
    {70, 20, 20, true, 7, 6, 0, false},   {71, 20, 20, false, 3, 2, 20, false},
    {72, 20, 20, true, 6, 4, 0, false},   {73, 20, 0, false, 3, 2, 20, false},
    {74, 19, 19, false, 7, 6, 0, false},  {75, 17, 17, false, 3, 2, 0, false},
    {76, 17, 17, false, 3, 2, 0, false},  {77, 17, 0, false, 7, 2, 0, true},
    {78, 17, 17, false, 7, 2, 17, false}, {79, 17, 17, false, 7, 2, 17, false},
    {80, 17, 17, false, 7, 2, 17, false}, {81, 17, 17, false, 7, 2, 17, false},
    {82, 0, 0, false, 0, 0, 0, false},    {83, 0, 0, false, 0, 0, 0, false},
    {84, 17, 17, false, 7, 2, 17, false}, {85, 17, 17, false, 7, 2, 17, false},
    {86, 17, 17, false, 7, 2, 17, false}, {87, 17, 17, false, 7, 2, 17, false},
    {88, 13, 0, false, 3, 2, 0, false},   {89, 13, 0, false, 3, 2, 0, false},
    {90, 13, 13, false, 7, 2, 0, false},  {91, 0, 0, false, 0, 0, 0, false},
    {92, 13, 0, false, 3, 2, 0, false},   {93, 17, 17, false, 5, 2, 0, false},
    {94, 17, 0, false, 4, 4, 0, false},   {95, 17, 17, false, 5, 2, 0, false},
    {96, 13, 0, false, 3, 2, 0, false},   {97, 19, 0, false, 3, 2, 0, false},
    {98, 18, 0, false, 7, 5, 0, false},   {99, 18, 18, false, 5, 4, 0, false},
    {100, 18, 18, true, 7, 6, 18, false}, {101, 18, 0, false, 7, 6, 0, false},
    {102, 18, 18, false, 1, 3, 0, false}, {103, 18, 18, false, 1, 3, 0, false},
    {104, 18, 0, false, 1, 3, 0, false},  {105, 19, 0, false, 3, 2, 0, false},
    {106, 17, 17, false, 1, 4, 0, false}, {107, 13, 0, false, 3, 2, 0, false},
    {108, 17, 0, false, 1, 3, 0, false},  {109, 18, 0, false, 1, 3, 0, true},
    {110, 18, 18, false, 5, 4, 0, false}, {111, 18, 18, true, 7, 6, 18, false},
    {112, 17, 0, false, 7, 6, 0, false},  {113, 17, 0, false, 7, 6, 0, false},
    {114, 17, 0, false, 7, 6, 0, false},  {115, 17, 0, false, 7, 6, 0, false},
    {116, 13, 13, false, 7, 0, 0, false}, {117, 18, 0, false, 7, 6, 0, false},
    {118, 13, 0, false, 3, 2, 13, false}, {119, 13, 0, false, 1, 2, 0, false},
    {120, 13, 0, false, 1, 6, 0, false},  {121, 13, 0, false, 1, 0, 0, false},
    {122, 13, 0, false, 0, 6, 0, false},
};
static_assert(std::size(kTable) == 123);

TEST(WindowKinds, AfterTheStartUpEveryKindIsBuiltOrEmpty) {
    game::main::InstallLayers();
    const KindRegistry& registry = KindRegistry::Get();
    for (const Expected& e : kTable) {
        SCOPED_TRACE("kind " + std::to_string(e.kind));
        const KindOps& o = registry.Of(e.kind);
        EXPECT_EQ(o.owner, e.owner);
        EXPECT_EQ(o.setupOwner, e.setup);
        EXPECT_EQ(o.sortSetup, e.sort);
        EXPECT_EQ(o.updateLink, e.update);
        EXPECT_EQ(o.drawLink, e.draw);
        EXPECT_EQ(o.finishOwner, e.finish);
        EXPECT_EQ(o.init != nullptr, e.setup != 0);
        EXPECT_EQ(o.update != nullptr, e.update != 0);
        EXPECT_EQ(o.draw != nullptr, e.draw != 0);
        EXPECT_EQ(o.finish != nullptr, e.finish != 0);
        EXPECT_EQ(o.preDraw != nullptr, e.pre);
        // A kind that can be opened and draws nothing would freeze the game.
        if (e.owner != 0 && e.draw == 0 && e.update == 0) {
            EXPECT_TRUE(e.kind == 18 || e.kind == 28 || e.kind == 38 || e.kind == 53);
        }
    }
    EXPECT_TRUE(registry.Check().empty());
}

TEST_F(ManageRun, TheShopRunsOnUnderTheTripLog) {
    using game::state::SAVEI_TIME;
    using game::state::SAVEI_WEEK;
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    AppData& app = run.State();
    auto clock = [&] { return app.GetSaveInt(SAVEI_WEEK) * 100000 + app.GetSaveInt(SAVEI_TIME); };

    // The star key's window, and its first-show talk.
    const int before = clock();
    Press(run, K::Asterisk, 30);
    run.host->Run(80);
    EXPECT_NE(clock(), before) << "the shop's clock stood still under the trip log";
    // Select turns the talk's pages, back closes the log.
    for (int i = 0; i < 8 && run.TopId() != AppData::FORMID_GAME; ++i)
        Press(run, TopKind() == WindowKinds::TYPE_TALK ? K::Return : K::RightShift, 10);
    EXPECT_EQ(run.TopId(), AppData::FORMID_GAME) << Stack();
}

TEST_F(ManageRun, ACreationGoesThroughThePlateWindowToTheMakingScreen) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    WorldState::Get().beforeMakeSantiInfo_ = true;
    ASSERT_TRUE(run.RunUntil([&] { return OnStack(AppData::FORMID_MAKING); }));
    ASSERT_TRUE(run.RunUntil([&] { return TopKind() == WindowKinds::TYPE_TALK; }));
    for (int i = 0; i < 20 && TopKind() == WindowKinds::TYPE_TALK; ++i)
        Press(run, K::Return);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SET_DISH) << Stack();
    const int32_t points = game::travel::Trip::GetMakePointNow();
    // The first plate's three points are spent over 14 updates, then it is
    // placed and the making screen is on top.
    Press(run, K::Return, 6);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SET_DISH) << Stack();
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_MAKING; }, 60));
    EXPECT_EQ(game::travel::Trip::GetMakePointNow(), points - 3);
    EXPECT_EQ(game::sweets::Sweets::GetInstance().haveMaterial_.Size(), 1);
    EXPECT_EQ(game::making::MakingForm::S().selectCategory_,
              game::making::MakingForm::CATEGORY_MAIN);
}

}  // namespace
}  // namespace sweetshop::test
