// Production areas: the need per level, the level-up and the area it opens,
// quality, the monthly change, the new area's visit as the windows it pushes
// in order, and the interrupted-creation notice.
#include "game/making/ProductionAreas.h"

#include "game/making/MaterialLists.h"
#include "game/trip/TripState.h"
#include "tests/game/making/MakingFixture.h"

namespace sweetshop::test {
namespace {

using game::windows::WindowKinds;
namespace mk = game::making;

// Follows a production area from gathering experience to opening the next area and the visit that
// announces it. Levels, counters and pending messages are in the shared world, while the current
// and the reserved area are kept in AppData. The tests set these directly, call one step of
// game::making, and check both the stored state and the windows it pushed. Opened() collects
// windows until it is cleared, so tests with several steps clear it in between.
class ProductionAreasTest : public MakingTest {
  protected:
    ProductionAreasTest() {
        // The limit is noted before the test body runs, so MaxUps can report rises without knowing
        // the starting value.
        limit_ = game::trip::Trip::GetMakePointLimit();
        Current(0);
    }
    // Writes the current area straight to the save value, bypassing the reservation that
    // ChangeProduction works from.
    static void Current(int32_t area) {
        AppData::GetInstance()->SetSaveInt(AppData::SAVEI_PRODUCTION, area);
    }
    // In spite of their names these fields hold the experience gathered so far, which is compared
    // with the need of the area's level.
    static void Exp(int32_t area, int32_t v, int32_t t, int32_t f) {
        W().productionNeedExpVolume_[size_t(area)] = v;
        W().productionNeedExpTaste_[size_t(area)] = t;
        W().productionNeedExpFlavor_[size_t(area)] = f;
    }
    std::vector<int32_t> Kinds() {
        std::vector<int32_t> k;
        for (const auto& o : Opened())
            k.push_back(o.kind);
        return k;
    }
    // The creation-point maximum's rises since the case began.
    int32_t MaxUps() const { return game::trip::Trip::GetMakePointLimit() - limit_; }
    int32_t limit_ = 0;
};

TEST_F(ProductionAreasTest, NeedPerLevel) {
    struct Case {
        int32_t area, level, need;
    };
    // At level 9, the last one, the need is the largest int32_t for either area tried.
    const Case cases[] = {
        {0, 0, 500},     {0, 1, 550},       {0, 4, 1029},       {3, 2, 9240},
        {9, 7, 5621615}, {10, 8, 22936193}, {4, 9, 2147483647}, {10, 9, 2147483647},
    };
    for (const Case& c : cases) {
        W().productionLv_[size_t(c.area)] = c.level;
        EXPECT_EQ(mk::GetProductionNeedExp(c.area), c.need) << c.area << " " << c.level;
    }
    // Areas run from 0 to 10, and an id outside them gives 0 without an exception.
    EXPECT_EQ(mk::GetProductionNeedExp(11), 0);
    EXPECT_EQ(mk::GetProductionNeedExp(-1), 0);
    // A level a damaged record gives is refused, never read past the table.
    W().productionLv_[2] = -3;
    EXPECT_THROW(mk::GetProductionNeedExp(2), std::out_of_range);
}

TEST_F(ProductionAreasTest, LevelUpNeedsAllThreeAndOpensTheNextAreaOnce) {
    W().productionLv_[3] = 2;
    // Area 3 needs 9240 at level 2. The third value is one short, so no level is gained although
    // the other two are full.
    Exp(3, 9240, 9240, 9239);
    EXPECT_FALSE(mk::CheckProductionLevelUp(3));
    EXPECT_EQ(W().productionLv_[3], 2);
    Exp(3, 9240, 9240, 9240);
    // The result tells whether an area was opened, not whether the level rose: here it is false
    // while the level goes from 2 to 3.
    EXPECT_FALSE(mk::CheckProductionLevelUp(3));  // not the first level-up
    EXPECT_EQ(W().productionLv_[3], 3);
    // The counter restarts at zero after a level-up, so experience has to be filled in again
    // before the next one.
    EXPECT_EQ(W().productionNeedExpFlavor_[3], 0);

    Current(4);
    Exp(4, 500000, 500000, 500000);
    // The step from level 0 to 1 is the one that opens the following area, here area 5. The same
    // experience given again raises area 4 to level 2 and returns false.
    EXPECT_TRUE(mk::CheckProductionLevelUp(4));
    EXPECT_TRUE(W().newTempFlagProduction_[5]);
    Exp(4, 500000, 500000, 500000);
    EXPECT_FALSE(mk::CheckProductionLevelUp(4));
    EXPECT_EQ(W().productionLv_[4], 2);

    // The last area opens nothing, current or not.
    for (int32_t current : {10, 0}) {
        // The level is put back so that both rounds test a first level-up, the kind that opens an
        // area elsewhere.
        W().productionLv_[10] = 0;
        Current(current);
        Exp(10, 9999999, 9999999, 9999999);
        EXPECT_FALSE(mk::CheckProductionLevelUp(10)) << current;
        EXPECT_EQ(W().productionLv_[10], 1);
    }
    W().productionLv_[6] = 9;
    // The counters equal the need given for level 9, yet the level must stay, so the top level is
    // not guarded by the size of the number alone.
    Exp(6, 2147483647, 2147483647, 2147483647);
    EXPECT_FALSE(mk::CheckProductionLevelUp(6));
    EXPECT_EQ(W().productionLv_[6], 9);
    EXPECT_FALSE(mk::CheckProductionLevelUp(11));
}

TEST_F(ProductionAreasTest, QualityTextsAndLists) {
    W().productionLv_[6] = 5;
    EXPECT_EQ(mk::GetProductionQuality(6), 170);
    // The factor agrees with 1 + quality / 100: a quality of 170 gives 2.7.
    EXPECT_DOUBLE_EQ(mk::GetProductionBoostParam(6), 2.7);
    Current(6);
    // These two take no area and follow the current one, which is why area 6 is made current
    // first.
    EXPECT_DOUBLE_EQ(mk::GetProductMag(), 2.7);
    EXPECT_DOUBLE_EQ(mk::GetNowProductionTaste(), 2.7);
    EXPECT_EQ(U8(mk::GetProductionName(0)), "近所の八百屋");
    EXPECT_EQ(U8(mk::GetProductionCaption(10)), "嵐と共にやってくる謎の農園");
    EXPECT_EQ(U8(mk::GetProductionSkill_C_String(10)), "ﾄｳﾞｪﾙ的値上げ計画");
    EXPECT_EQ(U8(mk::GetProductionSkill_B(7)), "食材のｶﾛﾘｰ -60kcal");
    // One id past the end and one before the start: texts come back empty and numbers as 0.
    for (int32_t id : {11, -1}) {
        EXPECT_EQ(U8(mk::GetProductionName(id)), "");
        EXPECT_EQ(U8(mk::GetProductionSkill_A(id)), "");
        EXPECT_EQ(mk::GetProductionContract(id), 0);
        EXPECT_EQ(mk::GetProductionQuality(id), 0);
    }
    EXPECT_EQ(mk::GetProductionContract(3), 13000);
    W().prouctionAvailable_.fill(false);
    mk::SetProductionAvail(0);
    mk::SetProductionAvail(4);
    EXPECT_EQ(mk::GetAvailProductAmount(), 2);
    const auto list = mk::GetAvailProductAmountList();
    // Available areas are packed at the front in id order, and -1 marks the end.
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 4);
    EXPECT_EQ(list[2], -1);
}

TEST_F(ProductionAreasTest, ReservedChangeAppliesOnce) {
    AppData& app = *AppData::GetInstance();
    // -1 stands for no reservation, since 0 is a real area.
    app.SetReserveProduction(-1);
    mk::ChangeProduction();
    EXPECT_EQ(mk::GetNowProduction(), 0);
    // Reserving the area already in use opens no window, and the reservation stays in place.
    app.SetReserveProduction(0);
    mk::ChangeProduction();
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(app.GetReserveProduction(), 0);
    app.SetReserveProduction(3);
    mk::ChangeProduction();
    EXPECT_EQ(mk::GetNowProduction(), 3);
    // Applying the change clears the reservation, so the next month does not repeat it.
    EXPECT_EQ(app.GetReserveProduction(), -1);
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0].text, "産地変更の手続きができました、今月から仕入先が変わります。");
}

TEST_F(ProductionAreasTest, ANewAreasVisitPushesItsWindowsInOrder) {
    constexpr int32_t T = WindowKinds::TYPE_TALK, E = WindowKinds::TYPE_EVENT,
                      N = WindowKinds::TYPE_GET_NEW_MATERIAL;
    // The value is the number of the area whose visit is still to be shown, and 0 means none.
    W().newProductionMessage_ = 1;
    mk::CheckNewProduction();
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{T, T, T, T, N, T, T, E, T}));
    // Index 5 is the talk right after the new-material window. Searching backwards from position 0
    // tests that the text starts with these words.
    EXPECT_EQ(Opened()[5].text.rfind("あら、お皿を頂きました。", 0), 0u);
    EXPECT_TRUE(W().availList_[19]);
    EXPECT_TRUE(W().newList_[19]);
    EXPECT_EQ(MaxUps(), 1);
    EXPECT_EQ(W().newProductionMessage_, 0);
    EXPECT_EQ(W().newProductionMakePointInfo, 1);
    Opened().clear();
    mk::CheckNewProductionMakePoint();
    // The second call must add nothing, as the first one used up the pending notice.
    mk::CheckNewProductionMakePoint();
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{WindowKinds::TYPE_SPECIAL_MINI_MAKE_HEAL}));

    // Area 3 brings plate 12, already owned: nothing at all.
    Opened().clear();
    W().availList_[12] = true;
    W().newProductionMessage_ = 3;
    mk::CheckNewProduction();
    // An owned plate suppresses the whole visit, yet the message is still reset, or the check
    // would come up again. MaxUps stays at the 1 gained from area 1.
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(MaxUps(), 1);
    EXPECT_EQ(W().newProductionMessage_, 0);

    // The last area brings the plate kit.
    W().newProductionMessage_ = 10;
    mk::CheckNewProduction();
    // No new-material window appears here: the visit ends in two events, sets the plate-expansion
    // flag and leaves the creation-point maximum alone.
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{T, T, T, T, E, E}));
    EXPECT_EQ(AppData::GetInstance()->GetSaveInt(AppData::SAVEI_FLAG_DISH_EXPAND), 1);
    EXPECT_EQ(MaxUps(), 1);
}

TEST_F(ProductionAreasTest, InterruptedCreationNoticeShowsOnceEvenWhenTheSaveFails) {
    mk::CheckMakingSuspend();
    EXPECT_EQ(store_->GameSaves(), 0);
    // The first round saves normally and the second meets a full store. In both, the flag must be
    // cleared and the second check must stay silent.
    for (bool failing : {false, true}) {
        Opened().clear();
        store_->full = failing;
        mk::SetMakingSuspend(true);
        EXPECT_NO_THROW(mk::CheckMakingSuspend());
        EXPECT_NO_THROW(mk::CheckMakingSuspend());
        EXPECT_FALSE(W().GetFlag(game::state::Flag::FLAG_MAKING_SUSPEND));
        EXPECT_EQ(Opened().size(), 1u);
    }
    // One save per round: the failed attempt is counted and is not tried again.
    EXPECT_EQ(store_->GameSaves(), 2);
}

}  // namespace
}  // namespace sweetshop::test
