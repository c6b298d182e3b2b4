// The conveyor sweets and the dough pile: timelines, the basket, drawing and
// their records, damaged ones included.

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "game/data/Dough.h"
#include "game/data/TempSucret.h"
#include "game/making/KitchenLine.h"
#include "tests/game/data/ShopFixture.h"
#include "tests/game/data/ShopPixels.h"

namespace sweetshop::test {
namespace {

using game::data::Dough;
using game::data::TempSucret;
using game::data::effect::SpriteSet;
using game::data::effect::SweetContext;

// ---- conveyor sweets

using ConveyorTest = ShopTest;
using ConveyorDrawTest = ShopPixelTest;

// Runs the conveyor step as the shop screen does: update in list order and
// drop a sweet that asked to be erased.
void ConveyorStep() {
    auto& list = ShopObjects::Get().sucretOnConveyor;
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].Update();
        if (list[i].eraseMyself_)
            list.erase(list.begin() + std::ptrdiff_t(i--));
    }
}

TEST_F(ConveyorTest, ASweetFromAnOvenHopsToSixtyTwoAndRestsOnTheBelt) {
    TempSucret s(66, 66, 3, false);  // an oven at y 62 releases 4 pixels lower
    std::vector<int32_t> ys;
    for (int i = 0; i < 36; ++i) {
        s.Update();
        ys.push_back(s.y_);
        EXPECT_EQ(s.x_, 66);  // never sideways while hopping
    }
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 62);
    EXPECT_EQ(ys[14], 75);
    EXPECT_EQ(ys[15], 76);  // the 16th update lands
    for (size_t i = 15; i < ys.size(); ++i)
        EXPECT_EQ(ys[i], 76) << i;
    EXPECT_EQ(s.jumpNow_, 0);
    EXPECT_EQ(s.vy_, 0.0f);
    s.Update();
    EXPECT_EQ(s.x_, 67);  // the ride begins after the 36 hop frames
}

TEST_F(ConveyorTest, RideDropAndSidewaysShiftsAtEitherSpeed) {
    struct Case {
        bool transport;
        int32_t step;
    };
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.step);
        Own(10, c.transport ? 1 : 0);
        TempSucret s(190, 76, 0, false);
        s.jumpNow_ = 0;
        s.Update();
        EXPECT_EQ(s.x_, 190 + c.step);
        s.x_ = 197;  // past the belt's end: dropping
        std::vector<int32_t> xs;
        for (int i = 0; i < 6; ++i) {
            s.Update();
            xs.push_back(s.x_);
        }
        EXPECT_EQ(s.y_, 76 + 6 * c.step);
        // A shift on the third update of the drop and every third after it.
        EXPECT_EQ(xs, (std::vector<int32_t>{197, 197, 197 + c.step, 197 + c.step, 197 + c.step,
                                            197 + 2 * c.step}));
    }
}

// A sweet at the basket's edge: the next update takes a slot or erases it.
TempSucret AtBasket(int32_t kind = 0) {
    TempSucret s(198, 105, kind, false);
    s.jumpNow_ = 0;
    return s;
}

TEST_F(ConveyorTest, BasketSlotsByTraysAndTheFullBasket) {
    for (int32_t trays : {0, 1}) {
        SCOPED_TRACE(trays);
        Fresh();
        Own(2, trays);  // the fixture's item hook survives Fresh
        auto& list = Shop().sucretOnConveyor;
        for (int i = 0; i < 9; ++i) {
            list.push_back(AtBasket());
            ConveyorStep();
        }
        const int32_t capacity = 4 * (trays + 1);
        ASSERT_EQ(int32_t(list.size()), capacity);
        for (int32_t k = 0; k < capacity; ++k) {
            EXPECT_TRUE(list[size_t(k)].available_);
            EXPECT_EQ(list[size_t(k)].kagoNo_, k);
        }
    }
}

// The shop's pass drops a sweet that finds the basket full at once, and the
// sweet that moves into its place waits for the next pass; a drop at the end
// of the list ends the pass.
TEST_F(ConveyorTest, TheSweetMovingIntoAnErasedOnesPlaceWaitsForTheNextPass) {
    Own(2, 0);
    auto& list = Shop().sucretOnConveyor;
    for (int i = 0; i < 4; ++i)
        list.push_back(AtBasket());
    TempSucret rider(100, 76, 2, false);
    rider.jumpNow_ = 0;
    list.insert(list.end(), {AtBasket(1), AtBasket(1), rider});
    const auto riderAt = [&list] { return std::pair{list.back().x_, list.back().frame_}; };
    Shop().UpdateConveyor();  // the first arrival goes, the second waits
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[4].frame_, 0);
    EXPECT_EQ(riderAt(), std::pair(101, 1));
    Shop().UpdateConveyor();  // the second goes, the rider waits
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(riderAt(), std::pair(101, 1));
    Shop().UpdateConveyor();
    EXPECT_EQ(riderAt(), std::pair(102, 2));
    list.push_back(AtBasket(1));
    Shop().UpdateConveyor();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(riderAt(), std::pair(103, 3));
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(list[k].kagoNo_, int32_t(k));
        EXPECT_EQ(list[k].frame_, 4);
    }
}

TEST_F(ConveyorDrawTest, TheSixthSweetOfOneTrayDrawsOneRowHigherAtSlotOnesOffsets) {
    Own(2, 1);
    TempSucret s = AtBasket(4);
    s.kagoNo_ = 5;
    s.available_ = true;
    TempSucret first = AtBasket(4);
    first.kagoNo_ = 1;
    first.available_ = true;
    EXPECT_TRUE(Shows(
        [&](Graphics* g) {
            s.Draw(g);
            first.Draw(g);
        },
        {{SpriteSet::Box, 198 + 7, 105 + 1 - 6, 0, 4}, {SpriteSet::Box, 198 + 7, 105 + 1, 0, 4}}));
    // Without the tray that row does not exist.
    Own(2, 0);
    s.kagoNo_ = 4;
    EXPECT_TRUE(Shows([&](Graphics* g) { s.Draw(g); }, {}));
}

TEST_F(ConveyorTest, RemovingSlotOneMovesTheHigherSlotsDown) {
    auto& list = Shop().sucretOnConveyor;
    for (int i = 0; i < 4; ++i) {
        list.push_back(AtBasket(i));
        ConveyorStep();
    }
    list.push_back(TempSucret(100, 76, 9, false));  // still riding
    list[4].jumpNow_ = 0;
    // What GameForm::RemoveConveyorSucretKind does for the sweet in slot 1.
    list.erase(list.begin() + 1);
    for (auto& s : list)
        if (s.kagoNo_ > 1)
            s.SubKagoNo();
    EXPECT_EQ(list[0].kagoNo_, 0);
    EXPECT_EQ(list[1].kagoNo_, 1);
    EXPECT_EQ(list[2].kagoNo_, 2);
    list[3].SubKagoNo();
    EXPECT_EQ(list[3].kagoNo_, 0);  // one on the conveyor keeps its 0
}

TEST_F(ConveyorDrawTest, RareSweetsCycleTheirTintsAndSparkle) {
    TempSucret s(10, 76, 3, true);
    std::vector<int32_t> frames;
    for (int32_t f = 0; f < 12; ++f) {
        s.frame_ = f;
        frames.push_back(s.BoxFrame());
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{3, 3, 3, 29, 29, 29, 55, 55, 55, 29, 29, 29}));
    // The sparkle behind the box.
    s.frame_ = 4;
    EXPECT_TRUE(Shows([&](Graphics* g) { s.Draw(g); },
                      {{SpriteSet::Com, 8, 74, 116, 2}, {SpriteSet::Box, 10, 76, 0, 29}}));
    // In the basket they sparkle at the slot's place.
    s.x_ = 198;
    s.y_ = 105;
    s.kagoNo_ = 2;
    s.available_ = true;
    EXPECT_TRUE(Shows([&](Graphics* g) { s.Draw(g); },
                      {{SpriteSet::Com, 198, 108, 116, 2}, {SpriteSet::Box, 200, 110, 0, 29}}));
}

TEST_F(ConveyorDrawTest, KindsWithoutABoxPictureAreNotDrawnButStillTakeASlot) {
    auto& list = Shop().sucretOnConveyor;
    list.push_back(AtBasket(-1));
    ConveyorStep();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].available_);
    EXPECT_EQ(Shop().WaitingSweets(), 1);
    for (int32_t kind : {-1, 26, 127, -128}) {
        list[0].sucretKind_ = kind;
        list[0].rare_ = kind == 26;
        EXPECT_TRUE(Shows([&](Graphics* g) { list[0].Draw(g); }, {})) << kind;
    }
}

TEST_F(ConveyorTest, RecordGoldenBytesAndRoundTrip) {
    TempSucret s(66, 66, 3, true);
    for (int i = 0; i < 3; ++i)
        s.Update();  // mid-hop: y 62, vy -1.2
    s.frame_ = 0x01020304;
    s.defVx_ = 1.5f;
    s.kagoNo_ = -2;
    const std::vector<uint8_t> bytes = Record(s);
    ASSERT_EQ(bytes.size(), size_t(TempSucret::RECORD_SIZE));
    const std::vector<uint8_t> head{0x00, 66, 0x00, 62, 1, 2, 3, 4, 33, 0, 0, 1, 3};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 13), head);
    // vx 0, vy -1.2 as singles, defVx 1.5, slot -2.
    const std::vector<uint8_t> tail{0x00, 0x00, 0x00, 0x00, 0xBF, 0x99, 0x99,
                                    0x9A, 0x3F, 0xC0, 0x00, 0x00, 0xFF, 0xFE};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 13, bytes.end()), tail);

    TempSucret back(0, 0, 0, false);
    ReadInto(back, bytes);
    EXPECT_EQ(Record(back), bytes);
    EXPECT_EQ(back.vy_, s.vy_);
    EXPECT_EQ(back.jumpNow_, 33);
    // The loaded sweet continues its hop from the stored speed.
    for (int i = 0; i < 5; ++i) {
        s.Update();
        back.Update();
        EXPECT_EQ(back.y_, s.y_);
    }
}

TEST_F(ConveyorDrawTest, DamagedRecordsLoadAndNeverIndexOutsideTheTables) {
    Own(2, 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int32_t slot : {-7, -1, 3, 400, -32768}) {
        TempSucret s(0, 0, 0, false);
        s.x_ = 198;
        s.y_ = 105;
        s.kagoNo_ = slot;
        s.available_ = true;
        s.jumpNow_ = 20;
        s.vy_ = nan;
        s.vx_ = s.defVx_ = std::numeric_limits<float>::infinity();
        s.sucretKind_ = 7;
        TempSucret back(0, 0, 0, false);
        ReadInto(back, Record(s));
        // Only the slots of existing rows are drawn: 3 (row 0), at its offsets.
        for (int i = 0; i < 10; ++i) {
            back.Update();
            std::vector<SebDraw> want;
            if (slot == 3)
                want.push_back({SpriteSet::Box, back.x_ + 9, back.y_ + 5, 0, 7});
            EXPECT_TRUE(Shows([&](Graphics* g) { back.Draw(g); }, want)) << slot << " " << i;
        }
        EXPECT_EQ(back.y_, 76);  // NaN truncates to 0, then the floor holds it
    }
}

// ---- dough

using DoughTest = ShopTest;
using DoughDrawTest = ShopPixelTest;

TEST_F(DoughTest, ARefillAppearsForSixteenUpdatesAndWalksTheSnake) {
    ZeroDraws();
    Dough d(25, 58, 8, 3, false);
    int32_t updates = 0;
    while (!d.available_) {
        d.Update();
        ++updates;
        ASSERT_LT(updates, 100);
    }
    // The update that makes it available already moves it.
    EXPECT_EQ(updates, 17);
    EXPECT_EQ(d.x_, 26);
    for (int i = 1; i < 40; ++i)
        d.Update();
    EXPECT_EQ(d.x_, 25);
    EXPECT_EQ(d.y_, 62);
    EXPECT_EQ(d.nowPos_, 3);
    d.Update();
    EXPECT_EQ(d.x_, 25);
    EXPECT_EQ(d.y_, 62);  // at rest at its end place
}

// A new world's empty pile fills to its fullest in the room it was made
// with: no refill in a shop hour grows it.
TEST_F(DoughTest, TheRefillFillsThePileInItsOwnRoom) {
    auto& pile = Shop().doughStock_;
    ASSERT_TRUE(pile.empty());
    const Dough* room = pile.data();
    for (int tick = 0; tick < 2000; ++tick) {
        game::making::ChargeDoughStock();
        ASSERT_EQ(pile.data(), room) << "tick " << tick;
    }
    EXPECT_EQ(pile.size(), ShopObjects::kDoughRoom);
}

TEST_F(DoughTest, TakingTheFirstPieceMovesEveryPieceOnePlace) {
    auto& stock = Shop().doughStock_;
    for (int32_t p = 0; p < 9; ++p)
        stock.emplace_back(Dough::DOUGH_X[size_t(p)], Dough::DOUGH_Y[size_t(p)], p);
    // What GameForm::RemoveDough does.
    stock.erase(stock.begin());
    for (Dough& d : stock)
        --d.endPos_;
    for (int i = 0; i < 9; ++i)
        Shop().UpdateDough();
    for (size_t i = 0; i < stock.size(); ++i) {
        EXPECT_EQ(stock[i].nowPos_, int32_t(i)) << i;
        EXPECT_EQ(stock[i].x_, Dough::DOUGH_X[i]) << i;
        EXPECT_EQ(stock[i].y_, Dough::DOUGH_Y[i]) << i;
    }
}

// The developer's pause holds the pile and the belt only while the developer
// switches are on; otherwise both passes step every piece and sweet.
TEST_F(DoughTest, TheDevelopersPauseHoldsThePileAndTheBeltOnlyWithTheSwitchesOn) {
    auto& debug = tovel::common::cfg::Config::DEBUG;
    const bool was = debug;
    for (auto [on, pause, moves] : {std::tuple{false, false, true},
                                    {false, true, true},
                                    {true, false, true},
                                    {true, true, false}}) {
        debug = on;
        game::state::WorldState::Get().enableDoughUpdate_ = pause;
        auto& pile = Shop().doughStock_;
        pile.assign({Dough(34, 66, 1, 0, true, false), Dough(25, 58, 8, 8, true, false)});
        auto& belt = Shop().sucretOnConveyor;
        belt.assign({TempSucret(100, 76, 0, false)});
        belt[0].jumpNow_ = 0;
        Shop().UpdateDough();
        Shop().UpdateConveyor();
        EXPECT_EQ(pile[0].x_, moves ? 35 : 34) << on << pause;
        EXPECT_EQ(pile[1].frame_, moves ? 1 : 0) << on << pause;
        EXPECT_EQ(belt[0].x_, moves ? 101 : 100) << on << pause;
    }
    debug = was;
}

TEST_F(DoughTest, RarityOfARefillFollowsTheOwnedRareDoughItems) {
    Own(9, 2);
    Script({0, 1, 2, 19});
    EXPECT_TRUE(Dough(25, 58, 8, 0, false).rare_);
    EXPECT_TRUE(Dough(25, 58, 8, 0, false).rare_);
    EXPECT_FALSE(Dough(25, 58, 8, 0, false).rare_);
    EXPECT_FALSE(Dough(25, 58, 8, 0, false).rare_);
    EXPECT_EQ(bounds_, (std::vector<int32_t>{20, 20, 20, 20}));
    // The other forms draw nothing.
    EXPECT_FALSE(Dough(0, 0, 4).rare_);
    EXPECT_TRUE(Dough(0, 0, 8, 3, false, true, true).rare_);
    EXPECT_EQ(Dough(0, 0, 8, 3, false, true, true).frashEffectTime_, 9);
    EXPECT_EQ(Dough(0, 0, 8, 3, false, true).frashEffectTime_, 0);
    EXPECT_EQ(bounds_.size(), 4u);
}

TEST_F(DoughDrawTest, DrawingFallsInFromFourteenPixelsAbove) {
    ZeroDraws();
    constexpr int32_t kRun = SweetContext::RUNNING_FRAME;
    Dough d(25, 58, 8, 8, false);
    EXPECT_TRUE(
        Shows([&](Graphics* g) { d.Draw(g, 25, 66); }, {{SpriteSet::Com, 25, 52, 82, kRun}}));
    for (int i = 0; i < 14; ++i)
        d.Update();
    EXPECT_TRUE(
        Shows([&](Graphics* g) { d.Draw(g, 25, 66); }, {{SpriteSet::Com, 25, 66, 82, kRun}}));
    Dough rare(25, 58, 8, 8, true, true);
    rare.frame_ = 9;
    EXPECT_TRUE(
        Shows([&](Graphics* g) { rare.Draw(g, 25, 66); }, {{SpriteSet::Com, 25, 66, 83, 2}}));
}

TEST_F(DoughDrawTest, RecordGoldenBytesSignExtensionAndDamagedPlaces) {
    Dough d(25, -3, 8, 3, true, true);
    d.frame_ = 300;
    const std::vector<uint8_t> bytes = Record(d);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 25, 0xFF, 0xFD, 0, 0, 1, 44, 8, 3, 1, 1}));
    Dough back(0, 0, 0);
    ReadInto(back, bytes);
    EXPECT_EQ(Record(back), bytes);

    // Byte 0xC8 reads -56; a bool byte 2 reads false.
    ReadInto(back, {0, 1, 0, 2, 0, 0, 0, 0, 0xC8, 100, 2, 2});
    EXPECT_EQ(back.nowPos_, -56);
    EXPECT_EQ(back.endPos_, 100);
    EXPECT_FALSE(back.available_);
    EXPECT_FALSE(back.rare_);
    // Places outside 1..8 never move, whatever the end place, and the piece
    // is drawn at every one.
    const Screen still = Picture({{SpriteSet::Com, 1, 10, 82, SweetContext::RUNNING_FRAME}});
    int32_t shown = 0;
    for (int32_t place : {-56, 0, 9, 100}) {
        back.nowPos_ = place;
        back.endPos_ = -100;
        back.available_ = true;
        back.frame_ = -5;
        for (int i = 0; i < 20; ++i) {
            back.Update();
            shown += Painted([&](Graphics* g) { back.Draw(g, back.x_, back.y_ + 8); }) == still;
        }
        EXPECT_EQ(back.x_, 1);
        EXPECT_EQ(back.y_, 2);
    }
    EXPECT_EQ(shown, 80);
}

TEST_F(DoughTest, FrameCounterWrapsBelowTheLargestInt) {
    // (frame + 1) mod 2147483647 of the 32-bit count; the negative ones only
    // a damaged record holds.
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 1},         {2147483645, 2147483646},     {2147483646, 0}, {2147483647, -1},
        {INT32_MIN, 0}, {INT32_MIN + 1, -2147483646}, {-5, -4},        {-1, 0}};
    for (auto [before, after] : cases) {
        Dough d(0, 0, 0);
        d.frame_ = before;
        d.Update();
        EXPECT_EQ(d.frame_, after) << before;
    }
}

// ---- the game record's lists

using ShopListsTest = ShopTest;

std::vector<uint8_t> Written(const std::function<void(java::io::OutputStream&)>& write) {
    auto os = core::New<java::io::ByteArrayOutputStream>();
    write(*os);
    auto bytes = os->ToByteArray();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

core::Ref<java::io::InputStream> Over(const std::vector<uint8_t>& bytes) {
    return core::New<java::io::ByteArrayInputStream>(
        core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
}

TEST_F(ShopListsTest, ListsRoundTripInOrderWithTheirCount) {
    ZeroDraws();
    auto& shop = Shop();
    shop.sucretOnConveyor = {TempSucret(1, 2, 3, true), TempSucret(4, 5, 6, false)};
    shop.doughStock_ = {Dough(43, 66, 0), Dough(25, 58, 8, 1, false)};
    const auto conveyor = Written([&](auto& os) { shop.WriteConveyor(os); });
    const auto dough = Written([&](auto& os) { shop.WriteDough(os); });
    EXPECT_EQ(conveyor.size(), 4u + 2 * 27);
    EXPECT_EQ(dough.size(), 4u + 2 * 12);
    EXPECT_EQ(std::vector<uint8_t>(conveyor.begin(), conveyor.begin() + 4),
              (std::vector<uint8_t>{0, 0, 0, 2}));
    WorldState::Reset();
    auto& loaded = Shop();
    // A new world's belt and a loaded one have room for the sweets a day
    // puts on it, so that no shop hour grows it.
    EXPECT_GE(loaded.sucretOnConveyor.capacity(), ShopObjects::kConveyorRoom);
    loaded.ReadConveyor(*Over(conveyor));
    loaded.ReadDough(*Over(dough));
    EXPECT_GE(loaded.sucretOnConveyor.capacity(), ShopObjects::kConveyorRoom);
    EXPECT_GE(loaded.doughStock_.capacity(), ShopObjects::kDoughRoom);
    ASSERT_EQ(loaded.sucretOnConveyor.size(), 2u);
    EXPECT_EQ(loaded.sucretOnConveyor[1].sucretKind_, 6);
    EXPECT_TRUE(loaded.sucretOnConveyor[0].rare_);
    ASSERT_EQ(loaded.doughStock_.size(), 2u);
    EXPECT_EQ(loaded.doughStock_[1].nowPos_, 8);
    EXPECT_EQ(loaded.doughStock_[1].endPos_, 1);
    EXPECT_EQ(Written([&](auto& os) { loaded.WriteDough(os); }), dough);
}

TEST_F(ShopListsTest, ACountBeyondTheBlobOrATruncatedListLosesNothing) {
    auto& shop = Shop();
    shop.doughStock_ = {Dough(43, 66, 0)};
    const std::vector<std::vector<uint8_t>> bad = {
        {0x7F, 0xFF, 0xFF, 0xFF},                          // two billion pieces
        {0xFF, 0xFF, 0xFF, 0xFF},                          // a negative count
        {0, 0, 0, 2, 0, 1, 0, 2, 0, 0, 0, 0, 1, 1, 1, 1},  // room for one of two
        {0, 0, 0, 1, 0, 1, 0, 2, 0, 0, 0, 0, 1, 1, 1},     // a record cut short
    };
    for (const auto& bytes : bad) {
        EXPECT_THROW(shop.ReadDough(*Over(bytes)), core::Exception);
        ASSERT_EQ(shop.doughStock_.size(), 1u);
        EXPECT_EQ(shop.doughStock_[0].x_, 43);
    }
    EXPECT_THROW(shop.ReadConveyor(*Over({0, 1, 0, 0})), core::Exception);
}

}  // namespace
}  // namespace sweetshop::test
