// The shelves and the ovens: the kind and box tables, goods and sales, the
// effect queues with their random bonuses, the oven's batch timeline and
// kind choice, and the shelf record.

#include <functional>

#include "framework/core/Exception.h"
#include "game/data/Oven.h"
#include "game/data/Shelf.h"
#include "tests/game/data/ShopFixture.h"
#include "tests/game/data/ShopPixels.h"

namespace sweetshop::test {
namespace {

using game::data::Oven;
using game::data::Shelf;
using game::data::effect::SpriteSet;

using ShelfTest = ShopTest;

// The constructor fills in name, upkeep, capacity and medals but leaves the attraction at 0;
// SetShelfStatusFromKind supplies it. Kinds 0, 10 and -1 have no row and get an empty name and an
// upkeep of 2000.
TEST_F(ShelfTest, KindTableOfANewShelfAndAfterTheKindIsSetAgain) {
    struct Case {
        int32_t kind;
        const char* name;
        int32_t upkeep, capacity, medals, attraction;
    };
    const Case cases[] = {
        {0, "", 2000, 0, 0, 0},
        {1, "普通の棚・小", 20, 4, 3, 10},
        {4, "普通の棚・特大", 7000, 18, 40, 50},
        {5, "質素な棚・中", 10, 8, 20, 5},
        {8, "豪華な棚・大", 8000, 18, 60, 40},
        {9, "豪華な棚・特大", 25000, 24, 99, 80},
        {10, "", 2000, 0, 0, 0},
        {-1, "", 2000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Shelf s(0, 20, 164, c.kind);
        EXPECT_EQ(s.name_.ToUtf8(), c.name);
        EXPECT_EQ(s.upkeepCost_, c.upkeep);
        EXPECT_EQ(s.maxAmountsOfGoods_, c.capacity);
        EXPECT_EQ(s.expenseMedal_, c.medals);
        EXPECT_EQ(s.atract_, 0);  // until the kind is set again
        s.SetShelfStatusFromKind();
        EXPECT_EQ(s.atract_, c.attraction);
    }
    // The explanation is one static text shared by all shelves, so each call replaces the last
    // one, and kind 0 empties it.
    Shelf::SetExplain(6);
    EXPECT_EQ(Shelf::explain_.ToUtf8(), "静かな佇まいのモダンな棚");
    Shelf::SetExplain(0);
    EXPECT_EQ(Shelf::explain_.ToUtf8(), "");
}

// Ids without a picture of their own, -1 included, fall back to frame 1. Neighbours of the special
// ids are listed to pin both edges, such as 28, 29, 30 and 31.
TEST_F(ShelfTest, BoxPictureByMaterial) {
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 25}, {1, 5},  {2, 6},  {3, 1},  {4, 1},   {5, 4},   {6, 2},  {7, 1},
        {20, 1}, {21, 7}, {22, 1}, {28, 1}, {29, 0},  {30, 3},  {31, 1}, {34, 1},
        {35, 8}, {36, 1}, {38, 1}, {39, 9}, {47, 17}, {54, 24}, {55, 1}, {-1, 1},
    };
    for (auto [id, frame] : cases)
        EXPECT_EQ(Shelf::GetShelfMaterialDrawID(id), frame) << id;
}

TEST_F(ShelfTest, GoodsStayWithinZeroAndTheCapacity) {
    // Kind 2 holds 8 boxes, so 3 + 10 stops at 8, and 3 - 5 stops at 0.
    Shelf s(0, 0, 0, 2);
    s.amountsOfGoods_ = 3;
    s.SubGoods(5);
    EXPECT_EQ(s.amountsOfGoods_, 0);
    s.amountsOfGoods_ = 3;
    s.PlusGoods(10);
    EXPECT_EQ(s.amountsOfGoods_, 8);
    // A capacity set by hand lasts until the next tick.
    s.SetMaxAmounds(30);
    s.Update();
    EXPECT_EQ(s.maxAmountsOfGoods_, 8);
    s.kind_ = 0;
    s.available_ = true;
    s.SetMaxAmounds(30);
    s.Update();
    EXPECT_FALSE(s.available_);
    EXPECT_EQ(s.maxAmountsOfGoods_, 30);  // kind 0 has no row
}

TEST_F(ShelfTest, FrameWrapsToZeroAfterTheLargestCount) {
    Shelf s(0, 0, 0, 1);
    // This is one below the largest int32_t. The next step goes to 0 instead of the largest value,
    // so the counter never overflows.
    s.frame_ = 2147483646;
    s.Update();
    EXPECT_EQ(s.frame_, 0);
}

TEST_F(ShelfTest, AnInterestEffectGrantsOneBonusOneTickAfterReachingTheHead) {
    Script({2});
    Shelf s(0, 20, 164, 1);
    // The entry starts at 20 and the bonus is drawn when the head counts down to 19, which is on
    // the first tick. The scripted draw of 2 picks the appearance bonus.
    s.SetEffect(Shelf::EFFECT_ID_INTEREST, 0, 20);
    s.Update();
    EXPECT_EQ(s.effect_->frame[0], 19);
    EXPECT_EQ(s.goods_.bonusAppearance_, 50);
    EXPECT_EQ(s.upEffect_->id[0], Shelf::EFFECT_ID_APPEARANCE);
    EXPECT_EQ(s.upEffect_->frame[0], 19);  // queued, then counted in the same tick
    for (int i = 2; i <= 20; ++i)
        s.Update();
    EXPECT_EQ(s.effect_->id[0], Shelf::EFFECT_ID_INTEREST);  // at frame 0 it still waits
    s.Update();                                              // the 21st leaves
    EXPECT_EQ(s.effect_->id[0], Shelf::EMPTY_SLOT);
    EXPECT_EQ(s.effect_->id[99], Shelf::EMPTY_SLOT);
    EXPECT_EQ(s.upEffect_->id[0], Shelf::EMPTY_SLOT);  // its icon rose for 21 ticks too
    // A single draw of bound 4 over all 21 ticks shows that the entry pays out once, not on every
    // tick it waits.
    EXPECT_EQ(bounds_, (std::vector<int32_t>{4}));
}

TEST_F(ShelfTest, TwoEffectsInOneTickGiveTwoBonusesTwentyOneTicksApart) {
    Script({0, 3});
    Shelf s(0, 20, 164, 1);
    s.SetEffect(Shelf::EFFECT_ID_INTEREST, 0, 20);
    s.SetEffect(Shelf::EFFECT_ID_INTEREST, 0, 20);
    std::vector<int> bonusTicks;
    // Only the head of the queue counts down. The first entry leaves on tick 21, so the second
    // goes from 20 to 19 on tick 22 and draws then. A longer bounds_ marks the ticks with a draw.
    for (int tick = 1; tick <= 45; ++tick) {
        const size_t before = bounds_.size();
        s.Update();
        if (bounds_.size() != before)
            bonusTicks.push_back(tick);
    }
    EXPECT_EQ(bonusTicks, (std::vector<int>{1, 22}));
    EXPECT_EQ(s.goods_.bonusSellPrice_, 100);
    EXPECT_EQ(s.goods_.bonusFlavor_, 50);
}

TEST_F(ShelfTest, TheFourDrawsMapToTheFourBonusesAndRisingIcons) {
    struct Case {
        int32_t draw;
        int32_t rising;
    };
    // The rising icon's id is the draw plus 2. Draw 0 adds 100 to the sell price, while the other
    // three add 50 to taste, appearance or flavour.
    for (const Case c : {Case{0, 2}, Case{1, 3}, Case{2, 4}, Case{3, 5}}) {
        Script({c.draw});
        Shelf s(0, 0, 0, 1);
        s.SetEffect(Shelf::EFFECT_ID_INTEREST, 0, 20);
        s.UpdateEffect(true);
        EXPECT_EQ(s.upEffect_->id[0], c.rising) << c.draw;
        const int32_t got[] = {s.goods_.bonusSellPrice_, s.goods_.bonusTaste_,
                               s.goods_.bonusAppearance_, s.goods_.bonusFlavor_};
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], i == c.draw ? (i == 0 ? 100 : 50) : 0) << c.draw << " " << i;
    }
}

TEST_F(ShelfTest, FullQueuesDropNewEntriesAndABlankShelfHasNone) {
    Shelf s(0, 0, 0, 1);
    for (int i = 0; i < 101; ++i)
        s.SetUpEffect(Shelf::EFFECT_ID_POP, i, 5);
    // The queue has 100 slots, so the entry with value 100 is dropped and the last slot keeps 99.
    EXPECT_EQ(s.upEffect_->value[99], 99);
    // A default shelf has no queues. Setting and updating effects must leave the null pointer
    // alone and not create a queue.
    Shelf blank;
    blank.SetEffect(0, 0, 20);
    blank.UpdateEffect(true);
    blank.SetEffect(4);
    EXPECT_EQ(blank.effect_, nullptr);
}

TEST_F(ShelfTest, MainMaterialAndTrendBoost) {
    Shelf s(0, 0, 0, 1);
    EXPECT_EQ(s.GetMainMaterialID(), 0);
    EXPECT_EQ(Shelf::GetShelfMaterialDrawID(s.GetMainMaterialID()), 25);
    s.goods_.trendBoostMonth_[3] = 7;
    game::state::AppData::GetInstance()->SetSaveInt(game::state::AppData::SAVEI_MONTH, 3);
    s.CulcTrendBoost();
    EXPECT_EQ(s.trendBoost_, 0);  // not available
    s.available_ = true;
    s.CulcTrendBoost();
    EXPECT_EQ(s.trendBoost_, 7);
    game::state::AppData::GetInstance()->SetSaveInt(game::state::AppData::SAVEI_MONTH, 12);
    s.CulcTrendBoost();
    // Month 12 gives no boost, and the 7 found for month 3 is replaced by 0 instead of being kept.
    EXPECT_EQ(s.trendBoost_, 0);
}

TEST_F(ShelfTest, RecordGoldenBytesThenTheSweetsRecord) {
    Shelf s(3, 180, 164, 9);
    s.amountsOfGoods_ = 5;
    s.frame_ = 0x00010203;
    s.sucretKind_ = 0;
    s.salesMonth_ = -2;
    s.salesMonthHigh_ = 1;
    s.salesYear_ = 256;
    s.salesYearHigh_ = 0x7FFFFFFF;
    s.salesMonthAmount_ = 100;
    s.available_ = true;
    s.SetShelfStatusFromKind();
    // Numbers are stored high byte first. Capacity and goods take one byte each; id, x and y take
    // two, then come four bytes of frame and two of kind. The four sales totals' bytes start at 14
    // with -2 as FF FF FF FE. Upkeep 25000 is 0x61A8 at bytes 31 and 32, and byte 33 is the
    // available flag.
    const std::vector<uint8_t> expected{
        24, 5, 0, 3, 0, 180, 0, 164,  0,    1,    2,    3,   0,    9,    0xFF, 0xFF, 0xFF, 0xFE, 0,
        0,  0, 1, 0, 0, 1,   0, 0x7F, 0xFF, 0xFF, 0xFF, 100, 0x61, 0xA8, 1,    0,    80,   99};
    s.goods_.sellPrice_ = 0x53575421;
    const std::vector<uint8_t> goods = Record(s.goods_);
    const std::vector<uint8_t> whole = Record(s);
    ASSERT_EQ(whole.size(), expected.size() + goods.size());
    EXPECT_EQ(std::vector<uint8_t>(whole.begin(), whole.begin() + ptrdiff_t(expected.size())),
              expected);
    EXPECT_EQ(std::vector<uint8_t>(whole.begin() + ptrdiff_t(expected.size()), whole.end()), goods);
    // The receiving shelf starts with kind 0 and an upkeep of 2000, so the 25000 checked below
    // must come from the record.
    Shelf back(0, 0, 0, 0);
    ReadInto(back, whole);
    EXPECT_EQ(Record(back), whole);
    EXPECT_EQ(back.goods_.sellPrice_, 0x53575421);
    EXPECT_EQ(back.upkeepCost_, 25000);
}

TEST_F(ShelfTest, BusyMonthsClampAndBytesSignExtend) {
    Shelf s(0, 0, 0, 1);
    // The month's pieces are stored in one signed byte. Values outside -128 to 127 are held at the
    // nearest end; without that, 128 would read back as -128.
    for (auto [held, stored] :
         {std::pair{127, 127}, {128, 127}, {300, 127}, {-128, -128}, {-129, -128}, {-5, -5}}) {
        s.salesMonthAmount_ = held;
        const auto bytes = Record(s);
        Shelf back(0, 0, 0, 0);
        ReadInto(back, bytes);
        EXPECT_EQ(back.salesMonthAmount_, stored) << held;
    }
    // Byte 0xC8 reads -56, a bool byte 2 reads false.
    auto bytes = Record(s);
    bytes[0] = 0xC8;
    bytes[33] = 2;
    Shelf back(0, 0, 0, 0);
    ReadInto(back, bytes);
    EXPECT_EQ(back.maxAmountsOfGoods_, -56);
    EXPECT_FALSE(back.available_);
}

TEST_F(ShelfTest, DamagedRecordsLoadAndTickSafely) {
    Shelf s(0, 0, 0, 1);
    auto bytes = Record(s);
    // Byte 13 is the low half of the two-byte kind, and bytes 0 and 1 are capacity and goods, as
    // laid out in the golden record.
    bytes[13] = 50;   // kind
    bytes[0] = 0xFD;  // capacity -3
    bytes[1] = 100;   // more boxes than that
    Shelf back(0, 0, 0, 1);
    ReadInto(back, bytes);
    EXPECT_EQ(back.kind_, 50);
    for (int i = 0; i < 30; ++i)
        back.Update();
    EXPECT_EQ(back.maxAmountsOfGoods_, -3);  // no row for kind 50
    // The upper limit is the capacity even when it is negative, so the goods drop to -3. Taking
    // one away then applies the lower limit and brings them back to 0.
    back.PlusGoods(1);
    EXPECT_EQ(back.amountsOfGoods_, -3);
    back.SubGoods(1);
    EXPECT_EQ(back.amountsOfGoods_, 0);
}

// ---- ovens

using OvenTest = ShopTest;
using OvenDrawTest = ShopPixelTest;

// One sweet as it arrived on the conveyor: the update that put it there, its place, its kind and
// whether it was rare.
struct Baked {
    int32_t update, x, y, kind;
    bool rare;
    bool operator==(const Baked&) const = default;
};

TEST_F(OvenTest, ABatchOfThreeTimeline) {
    ZeroDraws();
    std::vector<Baked> baked;
    const auto& conveyor = Shop().sucretOnConveyor;
    Oven o(59, 62);
    o.makingNow_ = true;
    o.makingAmount_ = 3;
    int32_t opened = 0, closed = 0, maxBusy = 0;
    std::vector<int32_t> smokeAt84, smokeAt85;
    for (int32_t now = 1; now <= 120; ++now) {
        o.Update();
        // The conveyor is held by reference, so a longer list than the recorded one means that a
        // sweet arrived on this update. Its place is read at once, before a later update could
        // change it.
        if (conveyor.size() > baked.size()) {
            const auto& t = conveyor.back();
            baked.push_back({now, t.x_, t.y_, t.sucretKind_, t.rare_});
        }
        if (o.openNow_ && !opened)
            opened = now;
        // The door is also shut before the batch is done, so closing counts only once it has been
        // seen open.
        if (opened && !closed && !o.openNow_)
            closed = now;
        maxBusy = std::max(maxBusy, o.enableCount_);
        int32_t puffs = 0;
        for (int32_t f : o.smoke_)
            puffs += f > 0;
        if (now == 84 || now == 85)
            (now == 84 ? smokeAt84 : smokeAt85).push_back(puffs);
    }
    EXPECT_EQ(opened, 80);
    // No shelf shows anything: every sweet is of kind -1.
    EXPECT_EQ(baked,
              (std::vector<Baked>{
                  {83, 66, 66, -1, false}, {89, 66, 66, -1, false}, {95, 66, 66, -1, false}}));
    EXPECT_EQ(smokeAt84, (std::vector<int32_t>{3}));
    EXPECT_EQ(smokeAt85, (std::vector<int32_t>{4}));
    EXPECT_EQ(closed, 107);
    EXPECT_TRUE(o.available_);
    // A batch of three stays within 120 busy updates, so the watchdog, which acts on the 121st,
    // does not cut it short.
    EXPECT_LE(maxBusy, 120);
}

TEST_F(OvenTest, TheWatchdogResetsAfterOneHundredTwentyOneBusyUpdates) {
    Oven o(59, 62);
    o.openNowFrame_ = 5;  // a door stuck half open
    for (int i = 0; i < 120; ++i)
        o.Update();
    // The count may reach 120 without effect. The next update clears the door step and the count
    // together, and only the update after that makes the oven available.
    EXPECT_EQ(o.enableCount_, 120);
    EXPECT_EQ(o.openNowFrame_, 5);
    o.Update();
    EXPECT_EQ(o.openNowFrame_, 0);
    EXPECT_EQ(o.enableCount_, 0);
    o.Update();
    EXPECT_TRUE(o.available_);
}

TEST_F(OvenTest, KindChoiceOverTheShelves) {
    auto& shelves = Shop().shelf_;
    const int32_t kinds[3] = {4, 4, 7};
    for (int i = 0; i < 3; ++i) {
        shelves[size_t(i)].available_ = true;
        shelves[size_t(i)].goods_.sucretKind_ = kinds[i];
        shelves[size_t(i)].maxAmountsOfGoods_ = 4;
        // Shelf 0 is full at 4 of 4 and the other two have room, which leaves kinds 4 and 7. Draw
        // 0 then gives 4 and draw 1 gives 7.
        shelves[size_t(i)].amountsOfGoods_ = i == 0 ? 4 : 1;
    }
    Oven o(59, 62);
    Script({0, 1});
    EXPECT_EQ(o.GetMakeSucretKind(), 4);
    EXPECT_EQ(o.GetMakeSucretKind(), 7);
    EXPECT_EQ(bounds_, (std::vector<int32_t>{2, 2}));
    // All full: drawn from all available shelves.
    shelves[1].amountsOfGoods_ = shelves[2].amountsOfGoods_ = 4;
    bounds_.clear();
    Script({1});
    EXPECT_EQ(o.GetMakeSucretKind(), 7);
    // All three shelves take part now, yet the bound is 2 and not 3, because kind 4 counts once
    // although two shelves show it.
    EXPECT_EQ(bounds_, (std::vector<int32_t>{2}));
    // None available: the draw of bound 0 reads the empty entry.
    for (auto& s : shelves)
        s.available_ = false;
    bounds_.clear();
    // The random source is asked even when there is nothing to choose from, so the script needs an
    // answer for this draw too.
    Script({0});
    EXPECT_EQ(o.GetMakeSucretKind(), -1);
    EXPECT_EQ(bounds_, (std::vector<int32_t>{0}));
}

// The baking gauge of the oven at (59, 62): a line `length` long.
std::function<void(Graphics*)> Gauge(int32_t length) {
    // The length is captured by value because the returned function runs after Gauge has ended.
    // The line starts 3 pixels right of the oven's corner and 2 below it.
    return [length](Graphics* g) {
        g->SetColor(39, 232, 158);
        g->DrawLine(62, 64, float(62 + length), 64, 1);
    };
}

TEST_F(OvenDrawTest, DrawingByState) {
    Oven o(59, 62);
    const auto oven = [&o](Graphics* g) { o.Draw(g); };
    // Idle: the closed door, and the empty gauge over it.
    EXPECT_TRUE(Shows(oven, {{SpriteSet::Com, 59, 62, 79, 0}}, Gauge(0)));
    o.makingNow_ = true;
    o.rare_ = true;
    o.frame_ = 7;
    EXPECT_TRUE(Shows(oven, {{SpriteSet::Com, 59, 62, 84, 2}}, Gauge(0)));
    o.rare_ = false;
    o.frame_ = 21;
    o.makeGauge_ = Oven::COMPLETE_MAKE_GAUGE / 2;
    EXPECT_TRUE(Shows(oven, {{SpriteSet::Com, 59, 62, 81, 1}}, Gauge(9)));
    o.makingNow_ = false;
    o.inNow_ = true;  // loading: no gauge
    o.openNowFrame_ = 11;
    EXPECT_TRUE(Shows(oven, {{SpriteSet::Com, 59, 62, 80, 4}}));
    o.inNow_ = false;
    o.makeGauge_ = 0;
    o.openNowFrame_ = 99;  // a step the door never reaches reads the table's end
    o.SetSmoke(60, 56);    // the puff over the door's top
    EXPECT_TRUE(
        Shows(oven, {{SpriteSet::Com, 59, 62, 79, 1}, {SpriteSet::Com, 60, 56, 119, 1}}, Gauge(0)));
    // The puff set above is still alive, so the empty picture comes from the notDraw_ flag.
    WorldState::Get().notDraw_ = true;
    EXPECT_TRUE(Shows([&o](Graphics* g) { o.DrawSmoke(g); }, {}));
}

TEST_F(OvenTest, SmokeDriftsAndFreesItsSlotAfterThirtyUpdates) {
    Oven o(59, 62);
    Script({0, 1, 1});  // right, up one, up one more
    o.SetSmoke(10, 20);
    o.UpdateSmoke();
    EXPECT_EQ(o.smokeX_[0], 11);
    EXPECT_EQ(o.smokeY_[0], 18);
    EXPECT_EQ(o.smoke_[0], 29);
    ZeroDraws();
    // With the update above these make 30. The last one frees the slot by setting its counter to
    // -1 and moving its x to -9999.
    for (int i = 0; i < 29; ++i)
        o.UpdateSmoke();
    EXPECT_EQ(o.smoke_[0], -1);
    EXPECT_EQ(o.smokeX_[0], -9999);
}

TEST_F(OvenTest, EachLivePuffDrawsItsThreeInSlotOrderAndNoPuffNone) {
    Oven o(59, 62);
    ZeroDraws();
    o.UpdateSmoke();
    EXPECT_TRUE(bounds_.empty());
    // Puffs take the free slots from 0 upwards. Clearing slots 0 and 2 leaves live ones on either
    // side of a gap, so the draws show which slots are visited.
    for (int32_t i = 0; i < 4; ++i)
        o.SetSmoke(10 * i, 20 * i);
    o.InitSmoke(0);
    o.InitSmoke(2);
    Script({1, 1, 0, 2, 0, 1});  // slot 1: left, up one; slot 3: stays, up one
    bounds_.clear();
    o.UpdateSmoke();
    // A live puff draws once with bound 3 for the sideways step, 0 right, 1 left, 2 none, then
    // twice with bound 2, each 1 lifting it by a pixel. Freed slots draw nothing.
    EXPECT_EQ(bounds_, (std::vector<int32_t>{3, 2, 2, 3, 2, 2}));
    EXPECT_EQ(o.smokeX_[1], 9);
    EXPECT_EQ(o.smokeY_[1], 19);
    EXPECT_EQ(o.smokeX_[3], 30);
    EXPECT_EQ(o.smokeY_[3], 59);
    EXPECT_EQ(o.smoke_[0], -1);
    EXPECT_EQ(o.smoke_[1], 29);
}

TEST_F(ShelfTest, AnEmptyHeadAtFrameNineteenStillGrantsABonusEachTick) {
    // Only the head's frame decides, whatever its id (a damaged queue).
    Script({1, 3});
    Shelf s(0, 20, 164, 1);
    s.effect_->frame[0] = 19;
    s.Update();
    s.Update();
    // The frame of an empty head does not count down, so it stays at 19 and each of the two
    // updates draws again.
    EXPECT_EQ(bounds_, (std::vector<int32_t>{4, 4}));
    EXPECT_EQ(s.goods_.bonusTaste_, 50);
    EXPECT_EQ(s.goods_.bonusFlavor_, 50);
    EXPECT_EQ(s.effect_->id[0], Shelf::EMPTY_SLOT);
}

TEST_F(ShelfTest, TheSevenShelvesReadBackIntoTheirPlacesWithTheirTrendBonus) {
    auto& shop = Shop();
    EXPECT_EQ(shop.shelf_[2].x_, 140);
    EXPECT_EQ(shop.shelf_[6].y_, 128);
    EXPECT_EQ(shop.oven_[3].x_, 155);
    shop.shelf_[1].available_ = true;
    shop.shelf_[1].kind_ = 4;
    shop.shelf_[1].goods_.trendBoostMonth_[0] = 9;
    // The size of the sweets record is measured here, so the total below depends only on the
    // shelf's own 37 bytes and the 4-byte count in front.
    const int32_t goodsBytes = int32_t(Record(shop.shelf_[1].goods_).size());
    auto os = core::New<java::io::ByteArrayOutputStream>();
    shop.WriteShelves(*os);
    auto bytes = os->ToByteArray();
    EXPECT_EQ(bytes.Length(), 4 + 7 * (37 + goodsBytes));
    WorldState::Reset();
    auto& loaded = Shop();
    loaded.ReadShelves(*core::New<java::io::ByteArrayInputStream>(bytes));
    EXPECT_EQ(loaded.shelf_[1].kind_, 4);
    EXPECT_TRUE(loaded.shelf_[1].available_);
    // The boost was not worked out before writing, so this 9 is taken from month 0 of the table
    // while the shelves are read.
    EXPECT_EQ(loaded.shelf_[1].trendBoost_, 9);
    // More shelves than the shop has, or than the blob holds, are refused.
    auto more = std::vector<uint8_t>(bytes.begin(), bytes.end());
    // Byte 3 is the low byte of the count, so this claims 8 shelves instead of 7.
    more[3] = 8;
    EXPECT_THROW(loaded.ReadShelves(*core::New<java::io::ByteArrayInputStream>(
                     core::ByteArray::CopyOf(more.data(), int32_t(more.size())))),
                 core::IOException);
    // The count says 3 shelves, but only three bytes follow, fewer than a single shelf record
    // needs.
    const std::vector<uint8_t> big{0, 0, 0, 3, 1, 2, 3};
    EXPECT_THROW(loaded.ReadShelves(*core::New<java::io::ByteArrayInputStream>(
                     core::ByteArray::CopyOf(big.data(), int32_t(big.size())))),
                 core::IOException);
}

}  // namespace
}  // namespace sweetshop::test
