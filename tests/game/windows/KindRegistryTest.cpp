// The kind registry's own rules: handlers against links, numbers outside
// the kinds, and a stand-in put over kinds whose steps are not built. The
// rows of every kind, as the start-up leaves them, are checked in
// tests/game/main/WindowKindsTest.cpp.

#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"

namespace sweetshop::test {
namespace {

using game::main::KindOps;
using game::main::KindRegistry;

bool Nothing(game::main::SubForm&) {
    return true;
}
void Blank(game::main::SubForm&, tovel::vanta::ui::Graphics*) {}
// A step of the kind's own, as its issue would register it.
bool OwnStep(game::main::SubForm&) {
    return true;
}

TEST(KindRegistry, ChecksHandlersAgainstLinksAndKeepsNumbersOutsideBlank) {
    KindRegistry registry;
    registry.Own(13, {5});
    registry.Update(0, Nothing, {5});  // a case without a link
    registry.Draw(3, nullptr, {5});    // a link without a case
    const auto problems = registry.Check();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "kind 5: update case and its link disagree");
    EXPECT_EQ(problems[1], "kind 5: draw case and its link disagree");

    KindRegistry stray;
    stray.Setup(17, Nothing, {82});
    EXPECT_EQ(stray.Check().size(), 1u);

    EXPECT_EQ(KindRegistry::Get().Of(123).owner, 0);
    EXPECT_EQ(KindRegistry::Get().Of(-1).update, nullptr);
    EXPECT_THROW(registry.Own(13, {123}), core::ArgumentOutOfRangeException);
}

TEST(KindRegistry, AStandInTakesOnlyKindsWithoutStepsOfTheirOwn) {
    using game::main::WindowKinds;
    const KindOps standIn{
        .updateLink = 3, .drawLink = 2, .init = Nothing, .update = Nothing, .draw = Blank};
    KindRegistry registry;
    registry.Own(WindowKinds::OWNER_TRAVEL, {65, 66, 67});
    registry.SortSetup({65});
    registry.Finish(WindowKinds::OWNER_TRAVEL, OwnStep, {65});
    registry.PreDraw([](game::main::SubForm&, tovel::vanta::ui::Graphics*) { return true; }, {66});
    registry.Wait(standIn, {65});
    const KindOps& o = registry.Of(65);
    EXPECT_EQ(o.owner, WindowKinds::OWNER_TRAVEL);
    EXPECT_EQ(o.setupOwner, WindowKinds::OWNER_TRAVEL);
    EXPECT_EQ(o.init, &Nothing);
    EXPECT_EQ(o.update, &Nothing);
    EXPECT_EQ(o.draw, &Blank);
    EXPECT_EQ(o.updateLink, 3);
    EXPECT_EQ(o.drawLink, 2);
    // Closing the stand-in must change nothing the kind's own close would.
    EXPECT_FALSE(o.sortSetup);
    EXPECT_EQ(o.finish, nullptr);
    EXPECT_EQ(o.finishOwner, WindowKinds::OWNER_NONE);
    EXPECT_TRUE(registry.Check().empty());

    // The start-up may run again, over a test's double.
    registry.Update(7, OwnStep, {65});
    registry.Wait(standIn, {65});
    EXPECT_EQ(registry.Of(65).update, &Nothing);

    // A pre-draw is a step of the kind's own, and so is an update.
    EXPECT_THROW(registry.Wait(standIn, {66}), core::InvalidOperationException);
    registry.Update(7, OwnStep, {67});
    EXPECT_THROW(registry.Wait(standIn, {67}), core::InvalidOperationException);
    // A number nobody owns is no kind to wait for.
    EXPECT_THROW(registry.Wait(standIn, {82}), core::InvalidOperationException);
}

}  // namespace
}  // namespace sweetshop::test
