// The world state: its defaults, the flag and countdown names, the parts kept
// above this folder, and the operations that only change it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/core/Exception.h"
#include "game/state/WorldState.h"
#include "tests/game/state/PopupQueue.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::state::Delay;
using game::state::Flag;
using game::state::Saved;
using game::state::WorldState;

// Checks the one shared world that WorldState::Get() hands out, along with separate worlds built
// on the stack. Since that shared world outlives a single test, it is reset both before and after
// each one, which also drops the parts a test attached to it.
class WorldStateTest : public StateTest {
  protected:
    WorldStateTest() {
        WorldState::Reset();
        App();
    }
    ~WorldStateTest() override { WorldState::Reset(); }
};

// The expected values are written out as literals, so a changed default fails here even if the
// code and its own constants still agree.
TEST_F(WorldStateTest, DefaultsOfEveryGroup) {
    const WorldState& w = WorldState::Get();
    // Links and frames.
    EXPECT_TRUE(w.titleNow_);
    EXPECT_EQ(w.VIEW_W, 240);
    EXPECT_EQ(w.VIEW_H, 216);
    EXPECT_EQ(w.softLabels_[0], (std::array<int32_t, 3>{35, 36, 47}));
    EXPECT_EQ(w.softLabels_[2], (std::array<int32_t, 3>{17, 3, 0}));
    EXPECT_EQ(w.softLabels_[4], (std::array<int32_t, 3>{7, 8, 0}));
    // Floor, popularity, recipes.
    EXPECT_EQ(w.eatTableAvailable, (std::array<int32_t, 4>{100, -1, -1, 100}));
    EXPECT_EQ(w.shopCustomerLimit_, 2);
    EXPECT_EQ(w.popular_, 0);
    EXPECT_EQ(w.materialInterest_[5], 0);  // 100 only once the screen initialises
    // Staff: candidates 1..4 may be hired, 5..20 not yet.
    for (int32_t i = 0; i < 20; ++i)
        EXPECT_EQ(w.availableClerkList_[size_t(i)], i < 4 ? i + 1 : -(i + 1)) << i;
    // -1 marks an empty entry here, as 0 could be taken for a valid index.
    EXPECT_EQ(w.clerkManage_, (std::array<int32_t, 6>{-1, -1, -1, -1, -1, -1}));
    // Management, contests, travel, board game.
    EXPECT_EQ(w.beforeSelectCommand_, -1);
    EXPECT_EQ(w.drawSalesName_.ToUtf8(), "お菓子");
    EXPECT_EQ(w.availConcours_[0], 0);
    EXPECT_EQ(w.moveSucret2_recipeId, -1);
    EXPECT_EQ(w.now_mail_order, -1);
    EXPECT_EQ(w.EVENT_OCCUR_PER_TIME, 3);
    EXPECT_EQ(w.tiyokoPointNorma_, 200);
    EXPECT_EQ(w.sugorokuTimeEla_, -1);
    EXPECT_EQ(w.zureFrame_, -1);
    EXPECT_TRUE(w.sugorokuStartRealtime_);
    EXPECT_EQ(w.sugorokuJPMap_, (std::array<int32_t, 6>{24, 25, 26, 27, 28, 29}));
    // Friends, interior, ambient, interaction, developer switches.
    EXPECT_EQ(w.myself_shopName.ToUtf8(), "てすてす店");
    EXPECT_EQ(w.friends_[9].friendId, -1);
    EXPECT_EQ(w.friends_[0].head, -1);
    EXPECT_EQ(w.tempInteriorInnerShop_, -1);
    EXPECT_EQ(w.VAR_PASS_ANIM_SPEED, (std::array<int32_t, 4>{4, 2, 4, 4}));
    EXPECT_EQ(w.ANDROID_Y_ADJUST, -10);
    EXPECT_EQ(w.RESET_TIME, 200);
    // The largest int32_t.
    EXPECT_EQ(w.effect_[31], 2147483647);
    EXPECT_EQ(w.touchHuman_, -1);
    // The flags are joined, so a failure says only that at least one of them is off.
    EXPECT_TRUE(w.drawMenuBlack && w.alphaEnable_ && w.showLikeIcon_ && w.logTopToDown_);
    EXPECT_TRUE(w.selectChelfRealTime_);
    EXPECT_TRUE(w.drawDebugInfo_ && w.timeChangeEnable_);
    // Holds only if all three switches are off.
    EXPECT_FALSE(w.enableShelfUpdate_ || w.enableDoughUpdate_ || w.debugFPS_);
    EXPECT_EQ(w.slowStep_, 4);
    EXPECT_EQ(w.TEST_money_apper_frame, 37);
    EXPECT_EQ(w.TEST_ozigi_end_frame, 12);
}

TEST_F(WorldStateTest, FlagAndCountdownNamesMatchTheirIndices) {
    // Ties a flag to its position and its name. flag_list is saved, and the samples are spread
    // from the first flag to the last, so one inserted or removed in between shifts the next
    // sample and fails.
    struct Case {
        Flag flag;
        int32_t index;
        const char* name;
    };
    const Case flags[] = {
        {Flag::FLAG_LOOK_CLERK_LIST, 0, "FLAG_LOOK_CLERK_LIST"},
        {Flag::DISCOVER_PROG_SHORT, 22, "DISCOVER_PROG_SHORT"},
        {Flag::CONCOUR_REGIST, 51, "CONCOUR_REGIST"},
        {Flag::FLAG_SET_ALL_SHELF, 63, "FLAG_SET_ALL_SHELF"},
        {Flag::FLAG_ACHIEVE_SPACE_2, 105, "FLAG_ACHIEVE_SPACE_2"},
        {Flag::FLAG_FIRST_MONEY_MINUS_2, 130, "FLAG_FIRST_MONEY_MINUS_2"},
        {Flag::FLAG_CHECK_NEW_GATYA, 157, "FLAG_CHECK_NEW_GATYA"},
        {Flag::FLAG_YOBI_13, 158, "FLAG_YOBI_13"},
        {Flag::FLAG_YOBI_21, 166, "FLAG_YOBI_21"},
        {Flag::FLAG_TUTORIAL, 167, "FLAG_TUTORIAL"},
    };
    for (const Case& c : flags) {
        EXPECT_EQ(int32_t(c.flag), c.index);
        EXPECT_EQ(WorldState::FlagName(c.flag), c.name);
    }
    // The plain integer constant and the enumerator of the same name must not drift apart.
    EXPECT_EQ(WorldState::FLAG_CHECK_NEW_GATYA, int32_t(Flag::FLAG_CHECK_NEW_GATYA));
    // Every name is distinct, so no index was skipped or doubled.
    std::set<std::string_view> names;
    for (int32_t i = 0; i < WorldState::FLAG_ALL; ++i)
        names.insert(WorldState::FlagName(Flag(i)));
    // A set keeps one copy of equal names, so a repeated name makes it smaller than FLAG_ALL.
    EXPECT_EQ(names.size(), size_t(WorldState::FLAG_ALL));

    EXPECT_EQ(WorldState::DelayName(Delay::DELAY_CONCOUR_WIN), "DELAY_CONCOUR_WIN");
    EXPECT_EQ(WorldState::DelayName(Delay::DELAY_EMPLOY_RIVAL), "DELAY_EMPLOY_RIVAL");
    EXPECT_EQ(int32_t(Delay::DELAY_EMPLOY_RIVAL), 11);
    EXPECT_EQ(WorldState::DelayName(Delay::DELAY_MAKE_SSS), "DELAY_MAKE_SSS");
    // The last countdown has index 17, so DELAY_ALL is 18.
    EXPECT_EQ(int32_t(Delay::DELAY_MAKE_SSS), WorldState::DELAY_ALL - 1);
}

TEST_F(WorldStateTest, CheckedAccessorsRefuseIndicesOutsideTheTables) {
    WorldState& w = WorldState::Get();
    // Each write goes through one overload and is read back through the other, by enumerator and
    // by plain index, to show that both reach the same entry. Without a value, SetFlag() sets the
    // flag.
    w.SetFlag(Flag::FLAG_TUTORIAL);
    EXPECT_TRUE(w.GetFlag(167));
    w.SetFlag(3, true);
    EXPECT_TRUE(w.GetFlag(Flag::FLAG_FIRST_MAKE));
    w.SetDelay(Delay::DELAY_MEDAL_INFO, 100);
    EXPECT_EQ(w.GetDelay(3), 100);
    // Countdowns are 16-bit, as stored.
    w.SetDelay(17, 40000);
    // 40000 does not fit in int16_t and wraps to 40000 - 65536 = -25536. A countdown above 32767
    // therefore reads back negative.
    EXPECT_EQ(w.GetDelay(Delay::DELAY_MAKE_SSS), int16_t(40000 - 65536));
    // 168 and 18 are the first indices past the two tables, and -1 is the last one before them.
    EXPECT_THROW(w.GetFlag(168), core::IndexOutOfRangeException);
    EXPECT_THROW(w.SetFlag(-1, true), core::IndexOutOfRangeException);
    EXPECT_THROW(w.GetDelay(18), core::IndexOutOfRangeException);
    EXPECT_THROW(w.SetDelay(-1, 1), core::IndexOutOfRangeException);
}

TEST_F(WorldStateTest, AddAvailConcourOpensOnceWithOnePopup) {
    WorldState& w = WorldState::Get();
    // The second call finds the contest already open and must change nothing, so the queue below
    // holds one popup, not two.
    w.AddAvailConcour(5);
    w.AddAvailConcour(5);
    EXPECT_EQ(w.availConcours_[5], 1);
    EXPECT_TRUE(w.newTempFlagConcour_[5]);
    // TakePopups() also empties the queue, which the check for no popup further down relies on.
    EXPECT_EQ(TakePopups(), (std::vector<std::string>{"新しいｺﾝｸｰﾙが追加されました/40"}));
    // An open contest at any level is left alone.
    w.availConcours_[6] = 3;
    w.AddAvailConcour(6);
    EXPECT_EQ(w.availConcours_[6], 3);
    EXPECT_FALSE(w.newTempFlagConcour_[6]);
    EXPECT_TRUE(TakePopups().empty());
    // A bad index throws instead of touching memory outside the table.
    EXPECT_THROW(w.AddAvailConcour(24), core::IndexOutOfRangeException);
}

TEST_F(WorldStateTest, SetInvestAvailableOverwritesAnyValue) {
    WorldState& w = WorldState::Get();
    // Unlike AddAvailConcour(), the value already held is not looked at: 0, 2 and 57 all end as
    // INVEST_AVAILABLE, and each call queues its popup. A caller that repeats the call repeats the
    // popup. Taking the popups inside the loop keeps the rounds apart.
    for (int32_t held : {0, 2, 57}) {
        w.investAvailable_[7] = held;
        w.SetInvestAvailable_(7);
        EXPECT_EQ(w.investAvailable_[7], WorldState::INVEST_AVAILABLE) << held;
        EXPECT_EQ(TakePopups(), (std::vector<std::string>{"経営計画が追加されました/40"})) << held;
    }
    EXPECT_TRUE(w.newTempFlagInvest_[7]);
    EXPECT_TRUE(w.swapAllNewFlag_);
    w.SetAutoSave();
    EXPECT_TRUE(w.autoSave_);
}

// A part that counts its live instances, to show when the world destroys it. The default of 7
// tells a newly made part from the one the test changed to 9.
struct Counted {
    static inline int alive = 0;
    int32_t value = 7;
    Counted() { ++alive; }
    ~Counted() { --alive; }
};

TEST_F(WorldStateTest, ResetRestoresEveryDefaultAndDropsTheParts) {
    {
        // The reference is confined to this block because it must not be used once Reset() has
        // replaced the world's contents.
        WorldState& w = WorldState::Get();
        w.titleNow_ = false;
        w.eatTableAvailable[0] = 30;
        w.availableClerkList_[5] = 6;
        w.flag_list.fill(true);
        w.delay_time_list.fill(9);
        w.myself_shopName = core::String(u"x");
        w.tiyokoPointNorma_ = 1;
        // The first request for a type creates its part; later requests return the same object.
        w.Part<Counted>().value = 9;
        EXPECT_EQ(WorldState::Get().Part<Counted>().value, 9);  // one part per type
        EXPECT_EQ(Counted::alive, 1);
    }
    WorldState::Reset();
    const WorldState& w = WorldState::Get();
    // Has to come before the next Part<Counted>() call, which would create a new part and raise
    // the count to 1 again.
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_TRUE(w.titleNow_);
    EXPECT_EQ(w.eatTableAvailable[0], 100);
    // Negative again: candidate 6 is back to not yet hireable.
    EXPECT_EQ(w.availableClerkList_[5], -6);
    for (bool f : w.flag_list)
        EXPECT_FALSE(f);
    for (int16_t d : w.delay_time_list)
        EXPECT_EQ(d, 0);
    EXPECT_EQ(w.myself_shopName.ToUtf8(), "てすてす店");
    EXPECT_EQ(w.tiyokoPointNorma_, 200);
    // 7, not 9: the part was built anew instead of being carried over.
    EXPECT_EQ(WorldState::Get().Part<Counted>().value, 7);
}

// Each world answers with its own part, whatever order the worlds made
// their parts in and whichever world asked last.
TEST_F(WorldStateTest, PartsAreFoundInEveryWorldWhateverTheirOrder) {
    // Two types of the same shape, so only the type can tell the parts apart.
    struct First {
        int32_t value = 0;
    };
    struct Second {
        int32_t value = 0;
    };
    WorldState a, b;
    // The worlds create their parts in opposite orders. If a part were looked up by the position
    // it had in another world, First and Second would be swapped in one of them.
    a.Part<First>().value = 1;
    a.Part<Second>().value = 2;
    b.Part<Second>().value = 20;
    b.Part<First>().value = 10;
    // The lookups switch between the worlds, and the second round repeats them after both have
    // been asked, so a lookup remembered from the wrong world would show.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a.Part<First>().value, 1);
        EXPECT_EQ(b.Part<First>().value, 10);
        EXPECT_EQ(b.Part<Second>().value, 20);
        EXPECT_EQ(a.Part<Second>().value, 2);
    }
    WorldState fresh;  // a world without the part makes its own
    EXPECT_EQ(fresh.Part<Second>().value, 0);
    EXPECT_EQ(a.Part<Second>().value, 2);
}

TEST_F(WorldStateTest, SwapHandsBackTheWorldItReplaces) {
    WorldState::Get().nowConcourId_ = 4;
    auto loaded = std::make_unique<WorldState>();
    loaded->nowConcourId_ = 9;
    // Swap() takes ownership of the new world and hands ownership of the previous one to the
    // caller, who can keep it until the load is known to have worked.
    auto old = WorldState::Swap(std::move(loaded));
    EXPECT_EQ(WorldState::Get().nowConcourId_, 9);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->nowConcourId_, 4);
    // The world with 9 is returned here and, as nobody keeps it, destroyed at the end of the
    // statement.
    WorldState::Swap(std::move(old));  // a failed load puts the old one back
    EXPECT_EQ(WorldState::Get().nowConcourId_, 4);
}

TEST_F(WorldStateTest, SwappingOutTheWorldLeavesAFreshOneForTheNextUse) {
    WorldState::Get().nowConcourId_ = 4;
    // The reference stays valid after the swap because old owns the object. While it lives, no new
    // world can have the same address, which makes the address comparison below reliable.
    WorldState& before = WorldState::Get();
    // Passing null installs no world; the next Get() supplies one with default values.
    auto old = WorldState::Swap(nullptr);
    EXPECT_EQ(old.get(), &before);
    EXPECT_EQ(WorldState::Get().nowConcourId_, WorldState().nowConcourId_);
    EXPECT_NE(&WorldState::Get(), &before);
    WorldState::Reset();
    WorldState::Get().nowConcourId_ = 5;
    EXPECT_EQ(WorldState::Get().nowConcourId_, 5);  // the same fresh world on every use
}

TEST_F(WorldStateTest, FieldTableNamesEachFieldOnceWithItsSaveMark) {
    std::set<std::string_view> names;
    // Looks a field up by name. An unknown name is reported with ADD_FAILURE(), since the ASSERT
    // macros cannot be used in a function that returns a value, and Saved::No is returned only to
    // let the test go on.
    auto saved = [](std::string_view name) {
        for (const auto& f : WorldState::Fields())
            if (f.name == name)
                return f.saved;
        ADD_FAILURE() << "no field " << name;
        return Saved::No;
    };
    // insert() reports false in second when the name is already there.
    for (const auto& f : WorldState::Fields())
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
    EXPECT_EQ(saved("flag_list"), Saved::Yes);
    EXPECT_EQ(saved("delay_time_list"), Saved::Yes);
    EXPECT_EQ(saved("eatTableAvailable"), Saved::Yes);
    EXPECT_EQ(saved("sale_concour_"), Saved::Yes);
    EXPECT_EQ(saved("tiyokoPointNorma_"), Saved::Yes);
    EXPECT_EQ(saved("newTempFlagInteriorInnerShop_"), Saved::Yes);
    // There are three marks, so code that reads the table cannot treat the mark as a plain yes or
    // no.
    EXPECT_EQ(saved("shelfReserve_"), Saved::ReadOnLoad);
    EXPECT_EQ(saved("sugorokuMap_"), Saved::No);
    EXPECT_EQ(saved("frame_"), Saved::No);
    EXPECT_EQ(saved("swapAllNewFlag_"), Saved::No);
}

}  // namespace
}  // namespace sweetshop::test
