// Owned trip items, the slots by level, the treasure queue and its reveal,
// the rewards, the pity counters, and a reveal saved and loaded again.

#include <gtest/gtest.h>

#include "game/data/ShopObjects.h"
#include "game/trip/MoveItem.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/travel/TripFixture.h"

namespace sweetshop::test {
namespace {

// -1 stands for no reward of that sort. The kind decides the rarity: the tests here get 1 from
// kind 36, 2 from 39 and 3 from 40.
TimelineEntry Treasure(int32_t kind, int32_t event, int32_t medal, int32_t item) {
    TimelineEntry e;
    e.kind = kind;
    e.rewardEvent = event;
    e.rewardMedal = medal;
    e.rewardItem = item;
    return e;
}

class TripStock : public TripTest {
  protected:
    static auto& Travel() { return SubFormShared::Get().travel; }
    static game::data::ShopObjects& Shop() { return game::data::ShopObjects::Get(); }
};

TEST_F(TripStock, RevealOfThreeTreasures) {
    auto& ev = TripWorld::Events();
    // The first entry and kind 26 are no treasures and take no slot, so three slots are filled
    // from five events.
    ev = {TimelineEntry{}, Treasure(36, -1, -1, 5), Treasure(26, -1, -1, -1),
          Treasure(40, -1, 3, 9), Treasure(39, 7, 2, 9)};
    Trip::SwapStockItemToEventItem();
    const auto& w = World();
    // Each time includes the slots before it. Rarity 1 lasts 19 frames, rarity 3 lasts 37 and
    // rarity 2 lasts 22, so the sums are 19, 19 + 37 = 56 and 56 + 22 = 78; -1 marks an unused
    // slot.
    EXPECT_EQ(
        std::vector<int32_t>(w.tresureEventActTime_.begin(), w.tresureEventActTime_.begin() + 4),
        (std::vector<int32_t>{19, 56, 78, -1}));
    EXPECT_EQ(std::vector<int32_t>(w.tresureEventRare_.begin(), w.tresureEventRare_.begin() + 4),
              (std::vector<int32_t>{1, 3, 2, -1}));
    // An event wins over medals, medals over an item.
    EXPECT_EQ(std::vector<int32_t>(w.tresureEventKind_.begin(), w.tresureEventKind_.begin() + 3),
              (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(std::vector<int32_t>(w.tresureEventParam_.begin(), w.tresureEventParam_.begin() + 3),
              (std::vector<int32_t>{5, 3, 7}));
    EXPECT_TRUE(w.GetFlag(game::state::Flag::FLAG_FIRST_RESULT_TRESURE));

    std::vector<std::string> seen;
    int32_t firstList = 0, lastList = 0;
    auto& t = Travel();
    // 80 frames run two past the longest act time of 78, so anything happening after the end would
    // be recorded too.
    for (int32_t frame = 1; frame <= 80; ++frame) {
        // The values are taken before the update, so a difference afterwards belongs to exactly
        // this frame.
        const int32_t item = Owned(5), medals = w.getTresureMedal_,
                      taste = Shop().shelf_[0].goods_.bonusTaste_;
        Trip::UpdateEventItem();
        if (t.tresureFukidashi_ != -1) {
            seen.push_back(std::to_string(frame) + " balloon " +
                           std::to_string(t.tresureFukidashi_) + " for " +
                           std::to_string(t.tresureFukidashiFrame_));
            // Set back to -1 so that one balloon is recorded once and the next one is noticed.
            t.tresureFukidashi_ = -1;
        }
        if (Owned(5) != item)
            seen.push_back(std::to_string(frame) + " item");
        if (w.getTresureMedal_ != medals)
            seen.push_back(std::to_string(frame) + " medals " + std::to_string(w.getTresureMedal_));
        if (Shop().shelf_[0].goods_.bonusTaste_ != taste)
            seen.push_back(std::to_string(frame) + " taste");
        // The result window lowers it each frame; while some slot has
        // finished and not all have, it is put back to 2.
        if (w.prepareMakeTresureResult_ == 2) {
            firstList = firstList ? firstList : frame;
            lastList = frame;
            World().prepareMakeTresureResult_ = 0;
        }
    }
    // Random draws are scripted to 0: the first balloon of each rarity.
    EXPECT_EQ(seen, (std::vector<std::string>{"18 item", "30 balloon 44 for 25", "37 medals 3",
                                              "67 balloon 19 for 15", "74 taste"}));
    // From the first slot's last frame to the last slot's last but one.
    EXPECT_EQ(firstList, 18);
    EXPECT_EQ(lastList, 77);
    EXPECT_TRUE(w.showTresureEventNow_);
    EXPECT_FALSE(Trip::CheckDrawTresureEvent());
    EXPECT_FALSE(w.GetFlag(game::state::Flag::FLAG_FIRST_RESULT_TRESURE));
}

TEST_F(TripStock, RevealWaitsForTheTruckAndThePause) {
    TripWorld::Events() = {Treasure(36, -1, 1, -1)};
    Trip::SwapStockItemToEventItem();
    // Two things hold the reveal back in order: first the truck, until nowMoveEndFrame_ is -1,
    // then the pause. While the truck moves, not even the pause is counted down.
    World().nowMoveEndFrame_ = 4;
    World().beforeTresureWait_ = 2;
    Trip::UpdateEventItem();
    EXPECT_EQ(World().tresureEventActTime_[0], 19);
    EXPECT_EQ(World().beforeTresureWait_, 2);
    World().nowMoveEndFrame_ = -1;
    // These two updates use up the pause and leave the act time alone; the third is the first to
    // lower it, from 19 to 18.
    Trip::UpdateEventItem();
    Trip::UpdateEventItem();
    EXPECT_EQ(World().beforeTresureWait_, 0);
    EXPECT_EQ(World().tresureEventActTime_[0], 19);
    Trip::UpdateEventItem();
    EXPECT_EQ(World().tresureEventActTime_[0], 18);
}

TEST_F(TripStock, TreasureWithoutRewardLeavesItsSlotEmpty) {
    // Zero medals count as no reward, just like -1. The treasure still uses a slot and records its
    // rarity but adds no time, so the next one starts from nothing and gets 37, not 56.
    TripWorld::Events() = {Treasure(36, -1, 0, -1), Treasure(40, -1, 2, -1)};
    Trip::SwapStockItemToEventItem();
    const auto& w = World();
    EXPECT_EQ(w.tresureEventRare_[0], 1);
    EXPECT_EQ(w.tresureEventKind_[0], -1);
    EXPECT_EQ(w.tresureEventActTime_[0], -1);
    EXPECT_EQ(w.tresureEventActTime_[1], 37);
}

TEST_F(TripStock, QueueNeverPassesItsFiftySlots) {
    // There are 64 treasures for 50 slots. The last slot holds 50 * 19 = 950, while the rarity
    // count still covers all 64.
    TripWorld::Events().assign(64, Treasure(36, -1, -1, 1));
    Trip::SwapStockItemToEventItem();
    EXPECT_EQ(World().tresureEventActTime_[49], 50 * 19);
    EXPECT_EQ(Trip::GetRare1Amount(), 64);
    // The running blank past the last treasure.
    const TimelineEntry blank = Trip::SeekRewardAt(65);
    EXPECT_EQ(blank.kind, -1);
    EXPECT_EQ(blank.rewardEvent, -1);
    EXPECT_EQ(blank.rewardMedal, -1);
    EXPECT_EQ(blank.rewardItem, -1);
}

TEST_F(TripStock, CreationPointRewardAtFullPaysMedalsOnePerFrame) {
    const int32_t startMedals = A().GetMedal();
    // With the creation points already at their maximum of 10, the rewards turn into 2, 5 or 10
    // medals. The pending medals and the notice are cleared each round so that no round sees the
    // one before.
    for (auto [event, medals] : std::vector<std::array<int32_t, 2>>{{0, 2}, {1, 5}, {2, 10}}) {
        SCOPED_TRACE(event);
        World().getTresureMedal_ = 0;
        Travel().gyousyouGetPointToMedal_ = 0;
        Trip::DoRewardEvent(event);
        EXPECT_EQ(World().getTresureMedal_, medals);
        EXPECT_EQ(Travel().gyousyouGetPointToMedal_, 1);
        EXPECT_EQ(Trip::GetMakePointNow(), 10);
    }
    Shop().effectBurstMedal_.clear();
    // The last round left 10 medals pending. Each call pays one and adds one burst; the two calls
    // beyond that must do nothing.
    for (int32_t i = 0; i < 12; ++i)
        Trip::DoTresureMedal();
    EXPECT_EQ(World().getTresureMedal_, 0);
    EXPECT_EQ(A().GetMedal(), startMedals + 10);
    ASSERT_EQ(Shop().effectBurstMedal_.size(), 10u);
    // Below the maximum the points come instead, with the sparkle.
    A().SetMakePNow(4);
    Trip::DoRewardEvent(2);
    EXPECT_EQ(Trip::GetMakePointNow(), 7);
    EXPECT_EQ(World().makeHealMakePointEffect, 20);
    EXPECT_EQ(World().getTresureMedal_, 0);
}

TEST_F(TripStock, ShelfBonusesOnAllSevenShelves) {
    // The member pointer lets each row name the bonus it expects, so one loop checks four
    // different fields.
    struct Row {
        int32_t event, effect, value;
        int32_t game::sweets::Sweets::*field;
    };
    using game::sweets::Sweets;
    for (const Row& r : {Row{3, 4, 10, &Sweets::bonusAppearance_},
                         {6, 4, 500, &Sweets::bonusAppearance_},
                         {8, 3, 50, &Sweets::bonusTaste_},
                         {13, 5, 200, &Sweets::bonusFlavor_},
                         {18, 2, 500, &Sweets::bonusSellPrice_}}) {
        SCOPED_TRACE(r.event);
        // Bonuses and effect slots are emptied before each row, so the new effect must land in
        // slot 0 and the value cannot include an earlier row's.
        for (auto& shelf : Shop().shelf_) {
            shelf.goods_.InitBonusPoint();
            shelf.upEffect_->id.fill(game::data::Shelf::EMPTY_SLOT);
        }
        Trip::DoRewardEvent(r.event);
        for (auto& shelf : Shop().shelf_) {
            EXPECT_EQ(shelf.goods_.*r.field, r.value);
            EXPECT_EQ(shelf.upEffect_->id[0], r.effect);
            EXPECT_EQ(shelf.upEffect_->frame[0], 20);
        }
    }
    // The 500 checked next is what the last row left behind, so it shows that nothing was added or
    // reset.
    Trip::DoRewardEvent(19);  // not a reward: nothing
    EXPECT_EQ(Shop().shelf_[0].goods_.bonusSellPrice_, 500);
}

TEST_F(TripStock, ItemsHeldAtNinetyNineWithTheMessageOnce) {
    auto& core = SubFormShared::Get().core;
    Owned(4) = 99;
    Trip::GetItemEvent(2, 4);
    EXPECT_EQ(Owned(4), 99);
    EXPECT_TRUE(core.showEquipAmountLimit_);
    EXPECT_EQ(core.showEquipAmountLimitName_, game::trip::MoveItem::GetName(4));
    EXPECT_GT(core.showEquipAmountLimitName_.Length(), 0);
    // Lowered by hand, because only then would a second message be visible.
    core.showEquipAmountLimit_ = false;
    Trip::AddNewMoveItem(4, 5);
    EXPECT_EQ(Owned(4), 99);
    EXPECT_FALSE(core.showEquipAmountLimit_);  // once a game
    EXPECT_TRUE(World().addNewMoveItem_);
    // The periodic check: below -3 also becomes 99.
    Owned(1) = -4;
    Owned(2) = -3;
    Owned(3) = 120;
    Trip::CheckEquipAmountLimit();
    EXPECT_EQ(Owned(1), 99);
    EXPECT_EQ(Owned(2), -3);
    EXPECT_EQ(Owned(3), 99);
    Trip::SubNewMoveItem(2, 2);
    EXPECT_EQ(Owned(2), -5);  // no lower limit
    EXPECT_FALSE(Trip::CheckEquipItemHave(2));
    EXPECT_TRUE(Trip::CheckEquipItemHave(3));
    Trip::AddNewMoveItem(63);  // outside the table: nothing counted
    Trip::AddNewMoveItem(-1);
}

TEST_F(TripStock, PityCountersCapped) {
    Trip::AddCountNotTresureRare(998);
    // 998 + 2 would be 1000, so the counter stops at 999. The uncommon counter is separate and is
    // also read straight from its save entry.
    Trip::AddCountNotTresureRare(2);
    EXPECT_EQ(Trip::GetCountNotTresureRare(), 999);
    Trip::AddCountNotTresureUncommon(2);
    EXPECT_EQ(Trip::GetCountNotTresureUncommon(), 2);
    EXPECT_EQ(Int(AppData::SAVEI_COUNT_NOT_TRESURE_UNCOMMON), 2);
    Trip::InitCountNotTresureRare();
    EXPECT_EQ(Trip::GetCountNotTresureRare(), 0);
}

TEST_F(TripStock, SlotsAndCargoByLevel) {
    // The levels sit on both sides of each step: a fourth slot opens at 13 and a fifth at 32.
    // Cargo is level / 3 + 10 in whole numbers, so 12 and 13 both give 14.
    for (auto [level, slots, cargo] : std::vector<std::array<int32_t, 3>>{
             {0, 3, 10}, {12, 3, 14}, {13, 4, 14}, {31, 4, 20}, {32, 5, 20}, {98, 5, 42}}) {
        A().SetMoveLevel(level);
        EXPECT_EQ(Trip::GetNowItemSlotAmount(), slots) << level;
        EXPECT_EQ(Trip::GetNowMaxCargo(), cargo) << level;
    }
    A().SetMoveLevel(12);
    // At level 12 three slots are open, holding 2, 2 and 7. Item 8 lies in the shut fourth slot,
    // so it neither counts as equipped nor comes back to stock.
    Slots() = {2, 2, 7, 8, -1};
    EXPECT_TRUE(Trip::CheckEquipItemId(7));
    EXPECT_FALSE(Trip::CheckEquipItemId(8));  // the fourth slot is shut
    Trip::GetBackEquipItem();
    EXPECT_EQ(Owned(2), 2);
    EXPECT_EQ(Owned(7), 1);
    EXPECT_EQ(Owned(8), 0);
}

TEST_F(TripStock, TreasuresCarriedSoFar) {
    auto& ev = TripWorld::Events();
    const int64_t now = Now();
    // Each event carries the running total, not an increase, so after both the answer is 2 and not
    // 3. An event counts from the very second of its release, as the step to now + 5 shows.
    for (auto [at, have] : std::vector<std::array<int64_t, 2>>{{now + 5, 1}, {now + 9, 2}}) {
        TimelineEntry e;
        e.releaseTime = at;
        e.nowHaveAmount = int32_t(have);
        ev.push_back(e);
    }
    EXPECT_EQ(Trip::GetNowTresureAmount(), 0);
    Later(5);
    EXPECT_EQ(Trip::GetNowTresureAmount(), 1);
    Later(95);
    EXPECT_EQ(Trip::GetNowTresureAmount(), 2);
}

}  // namespace
}  // namespace sweetshop::test
