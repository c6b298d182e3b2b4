// The kind registry's own rules: handlers against links and numbers
// outside the kinds. The rows of every kind, as the start-up leaves them, are checked in
// tests/game/main/WindowKindsTest.cpp.

#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"

namespace sweetshop::test {
namespace {

using game::windows::KindOps;
using game::windows::KindRegistry;

bool Nothing(game::windows::SubForm&) {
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

}  // namespace
}  // namespace sweetshop::test
