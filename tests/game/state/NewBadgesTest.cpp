// The new-item badges: pending, shown after a requested swap, hidden when seen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Log.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace sweetshop::test {
namespace {

using game::state::AppData;
using game::state::WorldState;
using game::state::world::NewMarks;
using tovel::vanta::util::Log;
using tovel::vanta::util::LogListener;

// Plain functions rather than member pointers: the sanitizer's type check
// misreads calls through member pointers of a multiply derived world.
using Set = void (*)(NewMarks&, int32_t);
using Ask = bool (*)(const NewMarks&, int32_t);
using Any = bool (*)(const NewMarks&);

// One row for each kind of badge, so that the tests can run the same steps over all of them. The
// functions take the marks as an argument and keep no state of their own.
struct Kind {
    const char* name;
    // The number of ids: size - 1 is the last valid one and size the first that is refused.
    size_t size;
    Set mark;
    Set show;  // null for contests
    Ask shown;
    Set hide;
    Any any;
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// Kind. A new kind of badge needs a row here to be covered by the loops below.
const Kind kKinds[] = {
    {"invest", 52, [](NewMarks& m, int32_t id) { m.SetTempNewInvest(id); },
     [](NewMarks& m, int32_t id) { m.SetNewInvest(id); },
     [](const NewMarks& m, int32_t id) { return m.CheckNewInvestId(id); },
     [](NewMarks& m, int32_t id) { m.DeleteNewInvest(id); },
     [](const NewMarks& m) { return m.CheckNewInvestExist(); }},
    {"shop", 95, [](NewMarks& m, int32_t id) { m.SetTempNewShop(id); },
     [](NewMarks& m, int32_t id) { m.SetNewShop(id); },
     [](const NewMarks& m, int32_t id) { return m.CheckNewShopId(id); },
     [](NewMarks& m, int32_t id) { m.DeleteNewShop(id); },
     [](const NewMarks& m) { return m.CheckNewShopExist(); }},
    {"concour", 24, [](NewMarks& m, int32_t id) { m.SetTempNewConcour(id); }, nullptr,
     [](const NewMarks& m, int32_t id) { return m.CheckNewConcourId(id); },
     [](NewMarks& m, int32_t id) { m.DeleteNewConcour(id); },
     [](const NewMarks& m) { return m.CheckNewConcourExist(); }},
    {"material", 162, [](NewMarks& m, int32_t id) { m.SetTempNewMaterial(id); },
     [](NewMarks& m, int32_t id) { m.SetNewMaterial(id); },
     [](const NewMarks& m, int32_t id) { return m.CheckNewMaterialId(id); },
     [](NewMarks& m, int32_t id) { m.DeleteNewMaterial(id); },
     [](const NewMarks& m) { return m.CheckNewMaterialExist(); }},
    {"production", 11, [](NewMarks& m, int32_t id) { m.SetTempNewProduction(id); },
     [](NewMarks& m, int32_t id) { m.SetNewProduction(id); },
     [](const NewMarks& m, int32_t id) { return m.CheckNewProductionId(id); },
     [](NewMarks& m, int32_t id) { m.DeleteNewProduction(id); },
     [](const NewMarks& m) { return m.CheckNewProductionExist(); }},
    {"kyaku", 86, [](NewMarks& m, int32_t id) { m.SetTempNewKyaku(id); },
     [](NewMarks& m, int32_t id) { m.SetNewKyaku(id); },
     [](const NewMarks& m, int32_t id) { return m.CheckNewKyakuId(id); },
     [](NewMarks& m, int32_t id) { m.DeleteNewKyaku(id); },
     [](const NewMarks& m) { return m.CheckNewKyakuExist(); }},
    {"clerk", 86, [](NewMarks& m, int32_t id) { m.SetTempNewClerk(id); },
     [](NewMarks& m, int32_t id) { m.SetNewClerk(id); },
     [](const NewMarks& m, int32_t id) { return m.CheckNewClerkId(id); },
     [](NewMarks& m, int32_t id) { m.DeleteNewClerk(id); },
     [](const NewMarks& m) { return m.CheckNewClerkExist(); }},
};

struct Interior {
    const char* name;
    // A view of the world's own flags, not a copy: writing through it sets the real badge.
    std::span<bool> shown;
    Any any;
};

// The result points into m, so it must not be used after m is gone. Calling it again gives the
// same function pointers, which the interior test relies on to tell the kinds apart.
std::vector<Interior> Interiors(NewMarks& m) {
    return {
        {"yane", m.newFlagInteriorYane_,
         [](const NewMarks& n) { return n.CheckNewInteriorYaneExist(); }},
        {"hisashi", m.newFlagInteriorHisashi_,
         [](const NewMarks& n) { return n.CheckNewInteriorHisashiExist(); }},
        {"hashira", m.newFlagInteriorHashira_,
         [](const NewMarks& n) { return n.CheckNewInteriorHashiraExist(); }},
        {"genkan", m.newFlagInteriorGenkan_,
         [](const NewMarks& n) { return n.CheckNewInteriorGenkanExist(); }},
        {"kadan", m.newFlagInteriorKadan_,
         [](const NewMarks& n) { return n.CheckNewInteriorKadanExist(); }},
        {"shutter", m.newFlagInteriorShutter_,
         [](const NewMarks& n) { return n.CheckNewInteriorShutterExist(); }},
        {"table", m.newFlagInteriorTable_,
         [](const NewMarks& n) { return n.CheckNewInteriorTableExist(); }},
        {"inner shop", m.newFlagInteriorInnerShop_,
         [](const NewMarks& n) { return n.CheckNewInteriorInnerShopExist(); }},
    };
}

struct Lines : LogListener {
    std::vector<std::string> lines;
    // Keeps the text as UTF-8, so that the tests can count the messages and search them.
    void OnRecvLog(const core::String& log) override { lines.push_back(log.ToUtf8()); }
};

class NewBadgesTest : public ::testing::Test {
  protected:
    // The members are ready before this body runs, so the listener is set only after the world was
    // reset and the log exists.
    NewBadgesTest() { Log::SetListener(&log); }
    ~NewBadgesTest() override {
        // Must happen while log still lives. The member is destroyed after this body, and Log
        // would otherwise keep a pointer to it.
        Log::SetListener(nullptr);
        WorldState::Reset();
    }
    static WorldState& FreshWorld() {
        // The world is shared by the whole program, so badges set by an earlier test would still
        // be there without the reset.
        WorldState::Reset();
        return WorldState::Get();
    }
    WorldState& w = FreshWorld();
    Lines log;
};

TEST_F(NewBadgesTest, EachKindGoesPendingThenShownAfterTheRequestedSwapThenHidden) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        // The last id is used because a loop that stops one short, in the swap or in the query,
        // would miss it.
        const int32_t last = int32_t(k.size) - 1;
        // Marking writes the pending array alone; neither the id nor the query over the whole kind
        // sees it yet.
        k.mark(w, last);
        EXPECT_FALSE(k.shown(w, last));
        EXPECT_FALSE(k.any(w));

        w.SwapAllTempNewFlag();  // no request: nothing moves
        EXPECT_FALSE(k.shown(w, last));

        w.SetUpdateNewFlag();
        w.SwapAllTempNewFlag();
        EXPECT_TRUE(k.shown(w, last));
        EXPECT_TRUE(k.any(w));
        // The swap uses up its request, so each later swap needs a new SetUpdateNewFlag.
        EXPECT_FALSE(w.swapAllNewFlag_);

        // A pending mark on a shown badge leaves it shown, and the later swap
        // keeps it shown.
        k.mark(w, last);
        EXPECT_TRUE(k.shown(w, last));
        w.SetUpdateNewFlag();
        w.SwapAllTempNewFlag();
        EXPECT_TRUE(k.shown(w, last));

        // Hiding must clear the shown flag for good; the swap that follows would bring back a
        // pending flag that had survived the earlier ones.
        k.hide(w, last);
        EXPECT_FALSE(k.shown(w, last));
        EXPECT_FALSE(k.any(w));
        // Nothing was left pending to come back.
        w.SetUpdateNewFlag();
        w.SwapAllTempNewFlag();
        EXPECT_FALSE(k.shown(w, last));

        // Contests have no direct way to be shown, so this part is skipped for them.
        if (k.show) {
            k.show(w, 0);
            EXPECT_TRUE(k.shown(w, 0));
            EXPECT_TRUE(k.any(w));  // the first id counts as the last does
            k.hide(w, 0);
        }
    }
    // Every id above was in range, so no call had a reason to log.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(NewBadgesTest, AnIdOutsideItsArrayIsLoggedAndChangesNothing) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        // The count below is for one kind, so the lines of the kind before must go first.
        log.lines.clear();
        for (int32_t id : {-1, int32_t(k.size)}) {
            k.mark(w, id);
            if (k.show)
                k.show(w, id);
            EXPECT_FALSE(k.shown(w, id));
            k.hide(w, id);
        }
        // A swap brings out a pending mark that a bad id might have set on another element, which
        // the query would then find.
        w.SetUpdateNewFlag();
        w.SwapAllTempNewFlag();
        EXPECT_FALSE(k.any(w));
        // Mark, show, ask and hide each log one line for a bad id: 4 x 2 ids = 8. Contests have no
        // show, so 3 x 2 = 6.
        EXPECT_EQ(log.lines.size(), k.show ? 8u : 6u);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines[0].find("out of range"), std::string::npos) << log.lines[0];
    }
}

TEST_F(NewBadgesTest, AnyOneInteriorKindLightsTheInteriorQuery) {
    for (const Interior& kind : Interiors(w)) {
        SCOPED_TRACE(kind.name);
        // Clears the kind lit in the round before; without it the query for all interiors would
        // already be true.
        w.InitAllNewIcon();
        EXPECT_FALSE(w.CheckNewInteriorExist());
        kind.shown.back() = true;  // element 8 for the inner shop, 7 for the others
        EXPECT_TRUE(kind.any(w));
        EXPECT_TRUE(w.CheckNewInteriorExist());
        for (const Interior& other : Interiors(w)) {
            // Each kind has its own query function, so comparing the pointers is enough to leave
            // out the kind that was lit.
            if (other.any != kind.any) {
                EXPECT_FALSE(other.any(w)) << other.name;
            }
        }
    }
    EXPECT_EQ(w.newFlagInteriorInnerShop_.size(), 9u);
    EXPECT_EQ(w.newFlagInteriorTable_.size(), 8u);
}

TEST_F(NewBadgesTest, InteriorStylesAreShownWithoutThePendingStage) {
    // Neither a request nor a swap follows: the style's badge is shown at once, unlike the kinds
    // in the table above.
    AppData::EnableInterior(AppData::INTERIOR_KIND_INNER_SHOP, 8);
    EXPECT_TRUE(w.newFlagInteriorInnerShop_[8]);
    EXPECT_TRUE(w.CheckNewInteriorInnerShopExist());
}

// Thirty is a pending and a shown array for each of 15 kinds, the seven of the table and the eight
// interiors.
TEST_F(NewBadgesTest, InitAllNewIconClearsAllThirtyArraysAndTheLotteryFollowsItsFlag) {
    for (const Kind& k : kKinds) {
        // Ids 1 and 2 are swapped into the shown arrays and id 3 is marked afterwards, so both
        // stages hold something when the clearing runs.
        k.mark(w, 1);
        k.mark(w, 2);
    }
    w.SetUpdateNewFlag();
    w.SwapAllTempNewFlag();
    for (const Kind& k : kKinds)
        k.mark(w, 3);  // left pending
    for (const Interior& kind : Interiors(w))
        kind.shown[0] = true;
    // Written directly, since EnableInterior sets the shown flag and would leave nothing pending
    // to clear.
    w.newTempFlagInteriorInnerShop_[8] = true;
    AppData::SetNewGatya(true);

    w.InitAllNewIcon();
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        EXPECT_FALSE(k.any(w));
    }
    EXPECT_FALSE(w.CheckNewInteriorExist());
    // Nothing pending survives to come back at the next swap.
    w.SetUpdateNewFlag();
    // If InitAllNewIcon cleared only the shown arrays, this swap would bring back id 3 of each
    // kind and the inner shop's style 8.
    w.SwapAllTempNewFlag();
    for (const Kind& k : kKinds)
        EXPECT_FALSE(k.any(w)) << k.name;
    EXPECT_FALSE(w.CheckNewInteriorExist());

    // The lottery mark was set before the clearing and is still on: InitAllNewIcon does not touch
    // it, and only SetNewGatya(false) puts it out here.
    EXPECT_TRUE(w.CheckNewGatyaExist());
    AppData::SetNewGatya(false);
    EXPECT_FALSE(w.CheckNewGatyaExist());
}

}  // namespace
}  // namespace sweetshop::test
