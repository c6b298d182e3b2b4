// The shared window state's defaults, the fixed tables and the reset.

#include "game/state/GameContext.h"
#include "tests/game/windows/WindowsFixture.h"

namespace sweetshop::test {
namespace {

namespace t = game::windows;

// Reads the shared state as the fixture leaves it and compares it with tables of expected values.
// The rows copy the values when the tables are built, and the names only label a failure.
TEST_F(WindowsTest, SharedDefaultsFollowTheTables) {
    auto& s = Shared();
    // Both numbers are 64 bits wide so that plain fields and container sizes fit the same row.
    struct IntRow {
        const char* name;
        int64_t value, expected;
    };
    const IntRow ints[] = {
        {"humanId_", s.core.humanId_, -1},
        {"jingle_", s.core.jingle_, -1},
        {"frameSkipSubForm_", s.core.frameSkipSubForm_, 1},
        {"itemClerkFukidashiKind_", s.manage.itemClerkFukidashiKind_, -1},
        {"tempReserveSelectGenkan_", s.manage.tempReserveSelectGenkan_, -1},
        {"tempReserveSelectInnerShop_", s.manage.tempReserveSelectInnerShop_, -1},
        {"slotResultFrame_", s.manage.slotResultFrame_, -1},
        {"nowUseItemAmount_", s.manage.nowUseItemAmount_, 1},
        {"equipFocusId_", s.travel.equipFocusId_, -1},
        {"tresureFukidashi_", s.travel.tresureFukidashi_, -1},
        {"nowMoveSucret_3", s.recipe.nowMoveSucret_3, -1},
        {"LOG_SHOW_MAX", s.travel.LOG_SHOW_MAX, 7},
        {"addMoney_", s.core.addMoney_, 0},
        {"delNewBufInteriorInnerShop_", int64_t(s.manage.delNewBufInteriorInnerShop_.size()), 9},
        {"delNewBufInteriorYane_", int64_t(s.manage.delNewBufInteriorYane_.size()), 8},
        {"delNewBufMaterial_", int64_t(s.manage.delNewBufMaterial_.size()), 162},
        {"delNewBufKyaku_", int64_t(s.manage.delNewBufKyaku_.size()), 86},
        {"delNewBufInvest_", int64_t(s.manage.delNewBufInvest_.size()), 52},
        {"delNewBufConcour_", int64_t(s.contest.delNewBufConcour_.size()), 24},
        {"haveItemAmount", int64_t(s.manage.haveItemAmount.size()), 95},
        {"nowGetDendouItem", int64_t(s.contest.nowGetDendouItem.size()), 300},
        {"nowGetItem", int64_t(s.travel.nowGetItem.size()), 63},
    };
    for (const auto& r : ints)
        EXPECT_EQ(r.value, r.expected) << r.name;

    struct BoolRow {
        const char* name;
        bool value, expected;
    };
    const BoolRow bools[] = {
        {"eventHappy_", s.core.eventHappy_, true},
        {"nowPlaySoundYet", s.core.nowPlaySoundYet, true},
        {"logReverse_", s.travel.logReverse_, true},
        {"adjustEstimateScroll_", s.manage.adjustEstimateScroll_, true},
        {"notPlaySound", s.core.notPlaySound, false},
        {"recipeNow_", s.core.recipeNow_, false},
    };
    for (const auto& r : bools)
        EXPECT_EQ(r.value, r.expected) << r.name;

    EXPECT_TRUE(s.core.tempNewsTopic.IsEmpty());
    EXPECT_TRUE(s.contest.coloryOver_comment_2.IsEmpty());
    EXPECT_TRUE(s.manage.thisSlotGetInteriorName_.IsEmpty());
    // These objects exist from the start, while the texts above start out empty.
    EXPECT_NE(s.recipe.infoSweets_, nullptr);
    EXPECT_NE(s.contest.rivalSweets_2, nullptr);
    EXPECT_NE(s.manage.tempDetailMaterial, nullptr);
    ASSERT_NE(s.manage.tempMC2, nullptr);
    // The gauge factors live in the game context, not in the shared window state, but belong to
    // the same defaults.
    for (double mag : GameContext::Current().gaugeMag_)
        EXPECT_EQ(mag, 1.0);
}

// Changes one value in several parts of the shared state and two that lie outside it, the gauge
// factor and fps30Now, because the reset has to cover them all.
TEST_F(WindowsTest, ResetRestoresWhatAWindowChanged) {
    auto& s = Shared();
    s.core.humanId_ = 12;
    s.travel.equipFocusId_ = 2;
    // An entry far into the buffer, so a reset that cleared only its beginning would be noticed.
    s.manage.delNewBufShop_[94] = true;
    s.core.eventHappy_ = false;
    GameContext::Current().gaugeMag_[5] = 3.5;
    SubFormBase::fps30Now = true;
    // The address is taken before the reset. Initialize must refill the object in place, since a
    // new object would leave references such as s dangling.
    const auto* before = &SubForm::Shared();
    SubForm::Initialize();
    auto& fresh = SubForm::Shared();
    EXPECT_EQ(&fresh, before);  // references into it stay good
    EXPECT_EQ(fresh.core.humanId_, -1);
    EXPECT_EQ(fresh.travel.equipFocusId_, -1);
    EXPECT_FALSE(fresh.manage.delNewBufShop_[94]);
    EXPECT_TRUE(fresh.core.eventHappy_);
    EXPECT_EQ(GameContext::Current().gaugeMag_[5], 1.0);
    EXPECT_FALSE(SubFormBase::fps30Now);
}

// The 134 values are two runs of 34 followed by two of 33: indexes 0 to 33 rise, 34 to 67 fall, 68
// to 100 rise and 101 to 133 fall. Read in a loop, the last value 2 leads back to the first value
// 1 without repeating it.
TEST(WindowTables, SpotlightSwaysInFourRuns) {
    const auto& s = t::spotLight1_x;
    ASSERT_EQ(s.size(), 134u);
    EXPECT_EQ(s[0], 1);
    EXPECT_EQ(s[33], 166);  // top of the first rise
    EXPECT_EQ(s[34], 166);  // the fall starts where the rise ended
    EXPECT_EQ(s[67], 1);
    EXPECT_EQ(s[68], 2);  // the second rise skips the first value
    EXPECT_EQ(s[100], 166);
    EXPECT_EQ(s[101], 166);
    EXPECT_EQ(s[133], 2);  // and the second fall stops before it
    // The first fall mirrors the first rise: index 0 pairs with 67, and 33 with 34.
    for (size_t i = 0; i < 34; ++i)
        EXPECT_EQ(s[i], s[67 - i]);
    // The second pair mirrors around its own middle: 68 pairs with 133, and 100 with 101.
    for (size_t i = 0; i < 33; ++i)
        EXPECT_EQ(s[68 + i], s[133 - i]);
}

// The doubles are compared without a tolerance, so rewriting a constant in a form that rounds
// differently fails here.
TEST(WindowTables, ConstantsAreTheExactValues) {
    EXPECT_EQ(t::ONE, 10.0 / 7.0);
    EXPECT_EQ(t::HALF, 5.0 / 7.0);
    // This is 1.7320508 / 0.7, with the root cut to seven decimals. A full-precision root of 3
    // would give about 2.4743582965 and not match.
    EXPECT_EQ(t::ROOT_3, 2.4743582857142856);
    EXPECT_EQ(t::planTimeAll[0], 30);
    EXPECT_EQ(t::configData_[0].right, t::SOFT_NONE);
    EXPECT_EQ(t::configData_[1].right, t::SOFT_MODORU);
    EXPECT_EQ(t::configData_[98].right, t::SOFT_KYOUKA);
    // The vertical offset is the same in every row, whatever its soft keys are.
    for (const auto& row : t::configData_)
        EXPECT_EQ(row.offsetY, 13);
    EXPECT_EQ(String(t::MENU_STR[t::MENU_TAP_JOY]).ToUtf8(), "無料ﾁｹｯﾄ");
    EXPECT_EQ(String(t::MENU_STR[10]).ToUtf8(), "ｿｰﾄ");
    EXPECT_EQ(t::KYOUKA_NEED_RAREMETAL[32], 200);
    EXPECT_EQ(t::CONFIG_VALUE_REVERSE[t::CONFIG_QUALITY], true);
}

}  // namespace
}  // namespace sweetshop::test
