// The new-item badges: pending, shown after a requested swap, hidden when seen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Log.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace sweetshop::test {
namespace {

using game::main::AppData;
using game::main::WorldState;
using game::main::world::NewMarks;
using tovel::vanta::util::Log;
using tovel::vanta::util::LogListener;

struct Kind {
    const char* name;
    size_t size;
    void (NewMarks::*mark)(int32_t);
    void (NewMarks::*show)(int32_t);  // null for contests
    bool (NewMarks::*shown)(int32_t) const;
    void (NewMarks::*hide)(int32_t);
    bool (NewMarks::*any)() const;
};

const Kind kKinds[] = {
    {"invest", 52, &NewMarks::SetTempNewInvest, &NewMarks::SetNewInvest,
     &NewMarks::CheckNewInvestId, &NewMarks::DeleteNewInvest, &NewMarks::CheckNewInvestExist},
    {"shop", 95, &NewMarks::SetTempNewShop, &NewMarks::SetNewShop, &NewMarks::CheckNewShopId,
     &NewMarks::DeleteNewShop, &NewMarks::CheckNewShopExist},
    {"concour", 24, &NewMarks::SetTempNewConcour, nullptr, &NewMarks::CheckNewConcourId,
     &NewMarks::DeleteNewConcour, &NewMarks::CheckNewConcourExist},
    {"material", 162, &NewMarks::SetTempNewMaterial, &NewMarks::SetNewMaterial,
     &NewMarks::CheckNewMaterialId, &NewMarks::DeleteNewMaterial, &NewMarks::CheckNewMaterialExist},
    {"production", 11, &NewMarks::SetTempNewProduction, &NewMarks::SetNewProduction,
     &NewMarks::CheckNewProductionId, &NewMarks::DeleteNewProduction,
     &NewMarks::CheckNewProductionExist},
    {"kyaku", 86, &NewMarks::SetTempNewKyaku, &NewMarks::SetNewKyaku, &NewMarks::CheckNewKyakuId,
     &NewMarks::DeleteNewKyaku, &NewMarks::CheckNewKyakuExist},
    {"clerk", 86, &NewMarks::SetTempNewClerk, &NewMarks::SetNewClerk, &NewMarks::CheckNewClerkId,
     &NewMarks::DeleteNewClerk, &NewMarks::CheckNewClerkExist},
};

struct Interior {
    const char* name;
    std::span<bool> shown;
    bool (NewMarks::*any)() const;
};

std::vector<Interior> Interiors(NewMarks& m) {
    return {
        {"yane", m.newFlagInteriorYane_, &NewMarks::CheckNewInteriorYaneExist},
        {"hisashi", m.newFlagInteriorHisashi_, &NewMarks::CheckNewInteriorHisashiExist},
        {"hashira", m.newFlagInteriorHashira_, &NewMarks::CheckNewInteriorHashiraExist},
        {"genkan", m.newFlagInteriorGenkan_, &NewMarks::CheckNewInteriorGenkanExist},
        {"kadan", m.newFlagInteriorKadan_, &NewMarks::CheckNewInteriorKadanExist},
        {"shutter", m.newFlagInteriorShutter_, &NewMarks::CheckNewInteriorShutterExist},
        {"table", m.newFlagInteriorTable_, &NewMarks::CheckNewInteriorTableExist},
        {"inner shop", m.newFlagInteriorInnerShop_, &NewMarks::CheckNewInteriorInnerShopExist},
    };
}

struct Lines : LogListener {
    std::vector<std::string> lines;
    void OnRecvLog(const core::String& log) override { lines.push_back(log.ToUtf8()); }
};

class NewBadgesTest : public ::testing::Test {
  protected:
    NewBadgesTest() { Log::SetListener(&log); }
    ~NewBadgesTest() override {
        Log::SetListener(nullptr);
        WorldState::Reset();
    }
    static WorldState& FreshWorld() {
        WorldState::Reset();
        return WorldState::Get();
    }
    WorldState& w = FreshWorld();
    Lines log;
};

TEST_F(NewBadgesTest, EachKindGoesPendingThenShownAfterTheRequestedSwapThenHidden) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        const int32_t last = int32_t(k.size) - 1;
        (w.*k.mark)(last);
        EXPECT_FALSE((w.*k.shown)(last));
        EXPECT_FALSE((w.*k.any)());

        w.SwapAllTempNewFlag();  // no request: nothing moves
        EXPECT_FALSE((w.*k.shown)(last));

        w.SetUpdateNewFlag();
        w.SwapAllTempNewFlag();
        EXPECT_TRUE((w.*k.shown)(last));
        EXPECT_TRUE((w.*k.any)());
        EXPECT_FALSE(w.swapAllNewFlag_);

        // A pending mark on a shown badge leaves it shown, and the later swap
        // keeps it shown.
        (w.*k.mark)(last);
        EXPECT_TRUE((w.*k.shown)(last));
        w.SetUpdateNewFlag();
        w.SwapAllTempNewFlag();
        EXPECT_TRUE((w.*k.shown)(last));

        (w.*k.hide)(last);
        EXPECT_FALSE((w.*k.shown)(last));
        EXPECT_FALSE((w.*k.any)());
        // Nothing was left pending to come back.
        w.SetUpdateNewFlag();
        w.SwapAllTempNewFlag();
        EXPECT_FALSE((w.*k.shown)(last));

        if (k.show) {
            (w.*k.show)(0);
            EXPECT_TRUE((w.*k.shown)(0));
            (w.*k.hide)(0);
        }
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(NewBadgesTest, AnIdOutsideItsArrayIsLoggedAndChangesNothing) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        log.lines.clear();
        for (int32_t id : {-1, int32_t(k.size)}) {
            (w.*k.mark)(id);
            if (k.show)
                (w.*k.show)(id);
            EXPECT_FALSE((w.*k.shown)(id));
            (w.*k.hide)(id);
        }
        w.SetUpdateNewFlag();
        w.SwapAllTempNewFlag();
        EXPECT_FALSE((w.*k.any)());
        EXPECT_EQ(log.lines.size(), k.show ? 8u : 6u);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines[0].find("out of range"), std::string::npos) << log.lines[0];
    }
}

TEST_F(NewBadgesTest, AnyOneInteriorKindLightsTheInteriorQuery) {
    for (const Interior& kind : Interiors(w)) {
        SCOPED_TRACE(kind.name);
        w.InitAllNewIcon();
        EXPECT_FALSE(w.CheckNewInteriorExist());
        kind.shown.back() = true;  // element 8 for the inner shop, 7 for the others
        EXPECT_TRUE((w.*kind.any)());
        EXPECT_TRUE(w.CheckNewInteriorExist());
        for (const Interior& other : Interiors(w)) {
            if (other.any != kind.any) {
                EXPECT_FALSE((w.*other.any)()) << other.name;
            }
        }
    }
    EXPECT_EQ(w.newFlagInteriorInnerShop_.size(), 9u);
    EXPECT_EQ(w.newFlagInteriorTable_.size(), 8u);
}

TEST_F(NewBadgesTest, InteriorStylesAreShownWithoutThePendingStage) {
    AppData::EnableInterior(AppData::INTERIOR_KIND_INNER_SHOP, 8);
    EXPECT_TRUE(w.newFlagInteriorInnerShop_[8]);
    EXPECT_TRUE(w.CheckNewInteriorInnerShopExist());
}

TEST_F(NewBadgesTest, InitAllNewIconClearsAllThirtyArraysAndTheLotteryFollowsItsFlag) {
    for (const Kind& k : kKinds) {
        (w.*k.mark)(1);
        (w.*k.mark)(2);
    }
    w.SetUpdateNewFlag();
    w.SwapAllTempNewFlag();
    for (const Kind& k : kKinds)
        (w.*k.mark)(3);  // left pending
    for (const Interior& kind : Interiors(w))
        kind.shown[0] = true;
    w.newTempFlagInteriorInnerShop_[8] = true;
    AppData::SetNewGatya(true);

    w.InitAllNewIcon();
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        EXPECT_FALSE((w.*k.any)());
    }
    EXPECT_FALSE(w.CheckNewInteriorExist());
    // Nothing pending survives to come back at the next swap.
    w.SetUpdateNewFlag();
    w.SwapAllTempNewFlag();
    for (const Kind& k : kKinds)
        EXPECT_FALSE((w.*k.any)()) << k.name;
    EXPECT_FALSE(w.CheckNewInteriorExist());

    EXPECT_TRUE(w.CheckNewGatyaExist());
    AppData::SetNewGatya(false);
    EXPECT_FALSE(w.CheckNewGatyaExist());
}

}  // namespace
}  // namespace sweetshop::test
