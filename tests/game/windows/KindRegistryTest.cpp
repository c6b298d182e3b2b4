// The kind registry against the tables of kinds: owner, whose set-up step,
// the shared reset, update and draw links, whose closing step, and the
// steps before the draw chain, for every number 0 to 122.

#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "game/windows/KindRegistry.h"

namespace sweetshop::test {
namespace {

using game::main::KindOps;
using game::main::KindRegistry;

struct Expected {
    int kind, owner, setup;
    bool sort;
    int update, draw, finish;
    bool pre;
};

// Written from the tables of the window class, its set-up, its draw chain
// and its update chain; 0 is "none" in every column.
constexpr Expected kTable[] = {
    {0, 13, 0, false, 1, 1, 13, false},   {1, 13, 0, false, 1, 1, 13, true},
    {2, 0, 0, false, 0, 0, 0, false},     {3, 13, 13, false, 1, 1, 0, false},
    {4, 13, 13, false, 1, 1, 0, false},   {5, 13, 0, false, 1, 2, 0, false},
    {6, 13, 13, false, 1, 3, 0, false},   {7, 13, 13, false, 1, 1, 0, false},
    {8, 13, 0, false, 1, 3, 0, false},    {9, 13, 13, false, 1, 3, 0, false},
    {10, 13, 0, false, 1, 4, 0, false},   {11, 13, 13, false, 2, 4, 0, false},
    {12, 13, 13, false, 2, 4, 0, false},  {13, 19, 19, true, 2, 4, 19, false},
    {14, 17, 17, true, 4, 4, 17, false},  {15, 17, 17, true, 4, 4, 17, false},
    {16, 17, 0, false, 4, 4, 0, false},   {17, 18, 18, false, 5, 4, 0, false},
    {18, 19, 19, true, 6, 4, 0, false},   {19, 20, 20, true, 6, 5, 0, false},
    {20, 20, 20, true, 6, 5, 20, false},  {21, 17, 17, true, 7, 5, 0, false},
    {22, 18, 18, false, 7, 6, 0, false},  {23, 18, 18, true, 7, 6, 18, false},
    {24, 13, 0, false, 1, 2, 0, false},   {25, 13, 13, false, 7, 6, 0, false},
    {26, 17, 0, false, 1, 2, 0, false},   {27, 17, 0, false, 5, 2, 0, false},
    {28, 17, 0, false, 7, 2, 0, false},   {29, 17, 0, false, 7, 2, 0, true},
    {30, 13, 13, false, 7, 6, 0, false},  {31, 17, 17, false, 5, 2, 0, false},
    {32, 17, 0, false, 6, 2, 17, false},  {33, 19, 0, false, 6, 2, 0, false},
    {34, 17, 17, false, 5, 2, 17, false}, {35, 17, 0, false, 5, 2, 17, false},
    {36, 18, 18, true, 7, 6, 18, false},  {37, 18, 18, false, 5, 4, 0, false},
    {38, 18, 0, false, 0, 6, 18, false},  {39, 0, 0, false, 0, 0, 0, false},
    {40, 19, 0, false, 1, 2, 0, false},   {41, 19, 0, false, 1, 2, 0, false},
    {42, 18, 0, false, 7, 6, 18, false},  {43, 17, 0, false, 7, 6, 0, false},
    {44, 19, 0, false, 2, 0, 19, true},   {45, 13, 13, false, 7, 6, 0, false},
    {46, 17, 17, true, 4, 4, 17, false},  {47, 19, 0, false, 7, 6, 19, false},
    {48, 13, 13, false, 7, 6, 0, false},  {49, 17, 17, true, 4, 4, 0, false},
    {50, 0, 0, false, 0, 0, 0, false},    {51, 13, 13, false, 7, 6, 0, false},
    {52, 17, 17, true, 3, 4, 0, false},   {53, 17, 17, true, 3, 4, 0, false},
    {54, 13, 13, false, 7, 6, 0, false},  {55, 17, 17, true, 7, 6, 0, false},
    {56, 17, 0, false, 1, 3, 0, false},   {57, 17, 17, true, 4, 4, 0, false},
    {58, 17, 17, false, 7, 6, 0, false},  {59, 13, 13, false, 7, 6, 0, false},
    {60, 13, 13, false, 4, 1, 0, false},  {61, 17, 0, false, 3, 2, 0, false},
    {62, 17, 0, false, 4, 2, 0, false},   {63, 20, 20, false, 3, 2, 0, false},
    {64, 20, 0, false, 3, 2, 0, false},   {65, 20, 20, false, 6, 5, 20, true},
    {66, 20, 20, false, 5, 4, 0, false},  {67, 20, 0, false, 7, 6, 20, false},
    {68, 20, 0, false, 3, 2, 0, false},   {69, 20, 0, false, 3, 2, 0, false},
    {70, 20, 20, true, 7, 6, 0, false},   {71, 20, 20, false, 3, 2, 20, false},
    {72, 20, 20, true, 6, 4, 0, false},   {73, 20, 0, false, 3, 2, 20, false},
    {74, 19, 19, false, 7, 6, 0, false},  {75, 17, 0, false, 3, 2, 0, false},
    {76, 17, 0, false, 3, 2, 0, false},   {77, 17, 0, false, 7, 2, 0, true},
    {78, 17, 0, false, 7, 2, 17, false},  {79, 17, 0, false, 7, 2, 17, false},
    {80, 17, 0, false, 7, 2, 17, false},  {81, 17, 0, false, 7, 2, 17, false},
    {82, 0, 0, false, 0, 0, 0, false},    {83, 0, 0, false, 0, 0, 0, false},
    {84, 17, 0, false, 7, 2, 17, false},  {85, 17, 0, false, 7, 2, 17, false},
    {86, 17, 0, false, 7, 2, 17, false},  {87, 17, 0, false, 7, 2, 17, false},
    {88, 13, 0, false, 3, 2, 0, false},   {89, 13, 0, false, 3, 2, 0, false},
    {90, 13, 13, false, 7, 2, 0, false},  {91, 0, 0, false, 0, 0, 0, false},
    {92, 13, 0, false, 3, 2, 0, false},   {93, 17, 0, false, 5, 2, 0, false},
    {94, 17, 0, false, 4, 4, 0, false},   {95, 17, 17, false, 5, 2, 0, false},
    {96, 13, 0, false, 3, 2, 0, false},   {97, 19, 0, false, 3, 2, 0, false},
    {98, 18, 0, false, 7, 5, 0, false},   {99, 18, 18, false, 5, 4, 0, false},
    {100, 18, 18, true, 7, 6, 18, false}, {101, 18, 0, false, 7, 6, 0, false},
    {102, 18, 18, false, 1, 3, 0, false}, {103, 18, 18, false, 1, 3, 0, false},
    {104, 18, 0, false, 1, 3, 0, false},  {105, 19, 0, false, 3, 2, 0, false},
    {106, 17, 17, false, 1, 4, 0, false}, {107, 13, 0, false, 3, 2, 0, false},
    {108, 17, 0, false, 1, 3, 0, false},  {109, 18, 0, false, 1, 3, 0, false},
    {110, 18, 18, false, 5, 4, 0, false}, {111, 18, 18, true, 7, 6, 18, false},
    {112, 17, 0, false, 7, 6, 0, false},  {113, 17, 0, false, 7, 6, 0, false},
    {114, 17, 0, false, 7, 6, 0, false},  {115, 17, 0, false, 7, 6, 0, false},
    {116, 13, 13, false, 7, 0, 0, false}, {117, 18, 0, false, 7, 6, 0, false},
    {118, 13, 0, false, 3, 2, 13, false}, {119, 13, 0, false, 1, 2, 0, false},
    {120, 13, 0, false, 1, 6, 0, false},  {121, 13, 0, false, 1, 0, 0, false},
    {122, 13, 0, false, 0, 6, 0, false},
};
static_assert(std::size(kTable) == 123);

TEST(KindRegistry, EveryKindMatchesTheTables) {
    KindRegistry::Rebuild();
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
        // Exactly the handlers the tables give.
        EXPECT_EQ(o.init != nullptr, e.setup != 0);
        EXPECT_EQ(o.update != nullptr, e.update != 0);
        EXPECT_EQ(o.draw != nullptr, e.draw != 0);
        EXPECT_EQ(o.finish != nullptr, e.finish != 0);
        EXPECT_EQ(o.preDraw != nullptr, e.pre);
    }
    EXPECT_TRUE(registry.Check().empty());
}

TEST(KindRegistry, ChecksHandlersAgainstLinksAndKeepsNumbersOutsideBlank) {
    KindRegistry registry;
    registry.Own(13, {5});
    registry.Update(0, game::main::pending::Update, {5});  // a case without a link
    registry.Draw(3, nullptr, {5});                        // a link without a case
    const auto problems = registry.Check();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "kind 5: update case and its link disagree");
    EXPECT_EQ(problems[1], "kind 5: draw case and its link disagree");

    KindRegistry stray;
    stray.Setup(17, game::main::pending::Setup, {82});
    EXPECT_EQ(stray.Check().size(), 1u);

    EXPECT_EQ(KindRegistry::Get().Of(123).owner, 0);
    EXPECT_EQ(KindRegistry::Get().Of(-1).update, nullptr);
    EXPECT_THROW(registry.Own(13, {123}), core::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace sweetshop::test
