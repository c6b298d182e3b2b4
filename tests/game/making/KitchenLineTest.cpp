// The kitchen line: the dough pile's refill, the basket numbers through
// removals, the conveyor's end at a full basket, the restocking lock, and a
// long run with stand-in clerks checked every tick.
#include "game/making/KitchenLine.h"

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "framework/render/Image.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/save/SaveParts.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/OwnedItemsSetup.h"
#include "tests/game/making/MakingFixture.h"
#include "tests/game/state/LoadedSheets.h"

namespace sweetshop::test {
namespace {

using game::data::Dough;
using game::data::ShopObjects;
using game::data::TempSucret;
namespace mk = game::making;

// Each test sets the shared shop and world state by hand through these helpers and then calls the
// line's functions directly, so no clerk, oven or screen runs unless the test drives it.
class KitchenLineTest : public MakingTest {
  protected:
    KitchenLineTest() {
        // Every draw gives 0 until a test installs its own source or script, so the outcome of a
        // tick does not vary between runs.
        Draws([](int32_t) { return 0; });
    }
    static ShopObjects& Shop() { return ShopObjects::Get(); }
    // Piece p stands at place p, so the front piece, place 0, is first in the list. The count may
    // not exceed the length of the coordinate tables, and the refill gauge is left as it was.
    static void Pile(int32_t n) {
        Shop().doughStock_.clear();
        for (int32_t p = 0; p < n; ++p)
            Shop().doughStock_.emplace_back(Dough::DOUGH_X[size_t(p)], Dough::DOUGH_Y[size_t(p)],
                                            p);
    }
    // Sweets already in the baskets, in this order.
    static void Baskets(std::initializer_list<int32_t> kinds) {
        Shop().sucretOnConveyor.clear();
        int32_t b = 0;
        for (int32_t kind : kinds) {
            // Only sweets marked available count as lying in a basket. The basket number follows
            // the argument order, so {2, 2, 3} fills baskets 0, 1 and 2.
            TempSucret& s = Shop().sucretOnConveyor.emplace_back(200, 110, kind, false);
            s.available_ = true;
            s.kagoNo_ = b++;
        }
    }
    // Pairs come in list order and include sweets still on the belt, so a comparison checks the
    // order of the list as well as the numbers.
    static std::vector<std::pair<int32_t, int32_t>> KindsAndBaskets() {
        std::vector<std::pair<int32_t, int32_t>> v;
        for (const TempSucret& s : Shop().sucretOnConveyor)
            v.emplace_back(s.sucretKind_, s.kagoNo_);
        return v;
    }
    // Basket numbers are exactly 0..n-1, each once.
    static bool BasketsNumbered() {
        // Sweets on the belt are left out, since they hold no basket yet. After sorting, each
        // number must equal its index: 1, 0, 2 passes, 0, 2 fails at index 1 for the gap, and 0,
        // 0, 1 fails there for the duplicate. No sweets at all passes.
        std::vector<int32_t> nums;
        for (const TempSucret& s : Shop().sucretOnConveyor)
            if (s.available_)
                nums.push_back(s.kagoNo_);
        std::sort(nums.begin(), nums.end());
        for (size_t i = 0; i < nums.size(); ++i)
            if (nums[i] != int32_t(i))
                return false;
        return true;
    }
};

TEST_F(KitchenLineTest, DoughPileRefills) {
    struct Case {
        const char* name;
        int32_t pieces, gauge, ticks;
        size_t piecesAfter;
        int32_t gaugeAfter;
    };
    // Four pieces at gauge 0 refill on the first tick, and each later piece takes 51, so reaching
    // nine takes 1 + 4 * 51 = 205 ticks. From gauge 40 the same four pieces get no quick refill:
    // ten ticks count to 50, and the eleventh reaches 51, adds a piece and returns the gauge to 0.
    const Case cases[] = {
        {"4 pieces gain one at once", 4, 0, 1, 5, 0},
        {"then one per 51 ticks", 5, 0, 50, 5, 50},
        {"the 51st tick", 5, 0, 51, 6, 0},
        {"up to nine", 4, 0, 1 + 4 * 51, 9, 0},
        {"a full pile stands still", 9, 7, 100, 9, 7},
        {"a gauge above 39 waits for 51", 4, 40, 10, 4, 50},
        {"... and then refills", 4, 40, 11, 5, 0},
    };
    for (const Case& c : cases) {
        Pile(c.pieces);
        // The gauge belongs to the world state and not to the pile, so without this it would carry
        // over from the case before.
        W().doughProductGauge_ = c.gauge;
        for (int32_t t = 0; t < c.ticks; ++t)
            mk::ChargeDoughStock();
        EXPECT_EQ(Shop().doughStock_.size(), c.piecesAfter) << c.name;
        EXPECT_EQ(W().doughProductGauge_, c.gaugeAfter) << c.name;
    }
    // A refill piece enters at place 8 walking to the end of the pile.
    Pile(3);
    W().doughProductGauge_ = 0;
    mk::ChargeDoughStock();
    const Dough& d = Shop().doughStock_.back();
    EXPECT_EQ(d.nowPos_, 8);
    EXPECT_EQ(d.endPos_, 3);
    EXPECT_FALSE(d.available_);
}

TEST_F(KitchenLineTest, RareDoughIsDrawnForRefillsOnly) {
    mk::AddHaveItem(9, 2);
    // Forgets any bounds asked for so far, so that an empty list afterwards proves the full reset
    // made no draw at all.
    bounds_.clear();
    mk::ResetDough();
    EXPECT_EQ(Shop().doughStock_.size(), 9u);
    EXPECT_TRUE(bounds_.empty());
    for (const Dough& d : Shop().doughStock_)
        EXPECT_FALSE(d.rare_);
    Pile(0);
    Script({1});  // below the two items: rare
    mk::ChargeDoughStock();
    // One draw with bound 20 decides rarity. The scripted 1 is below the two items held, so the
    // piece is rare; with two items that is 2 chances in 20.
    EXPECT_EQ(bounds_, std::vector<int32_t>{20});
    EXPECT_TRUE(Shop().doughStock_.back().rare_);
}

TEST_F(KitchenLineTest, RemovingDoughTakesTheFrontAndWalksTheRest) {
    // Removing from an empty pile must do nothing.
    Pile(0);
    mk::RemoveDough();
    EXPECT_TRUE(Shop().doughStock_.empty());
    Pile(3);
    // The list now holds places 2, 1, 0, so the front piece is last. Removal has to find it by its
    // place, not by its position in the list.
    std::reverse(Shop().doughStock_.begin(), Shop().doughStock_.end());
    for (Dough& d : Shop().doughStock_)
        d.endPos_ = d.nowPos_;
    mk::RemoveDough();
    ASSERT_EQ(Shop().doughStock_.size(), 2u);
    // Removal changes only where the rest are heading. The pieces keep their present places 2 and
    // 1, and the one at 1 now aims for 0.
    EXPECT_EQ(Shop().doughStock_[0].nowPos_, 2);
    EXPECT_EQ(Shop().doughStock_[1].nowPos_, 1);
    EXPECT_EQ(Shop().doughStock_[1].endPos_, 0);
}

TEST_F(KitchenLineTest, BasketsRenumberWhenASweetIsTaken) {
    Baskets({0, 1, 1});
    EXPECT_EQ(mk::GetAvailableSucretKindAmount(1), 2);
    // Of baskets 0, 1 and 2 one with kind 1 is emptied, and the remaining two must close up to 0
    // and 1, leaving nothing under number 2.
    mk::RemoveConveyorSucretKind(1);
    EXPECT_EQ(KindsAndBaskets(), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}}));
    EXPECT_EQ(mk::GetKagoNoElement(2), mk::kNoBasket);
    // A kind that is not there removes nothing.
    mk::RemoveConveyorSucretKind(4);
    EXPECT_EQ(Shop().sucretOnConveyor.size(), 2u);
    // A sweet still on the conveyor counts as existing but not waiting.
    Shop().sucretOnConveyor.emplace_back(66, 66, 1, true);
    EXPECT_EQ(mk::GetExistSucretKindAmount(1), 2);
    EXPECT_EQ(mk::GetAvailableSucret(), 2);
    // Three are asked for, but only one of kind 1 lies in a basket. That one goes, the surplus is
    // ignored and the sweet on the belt stays.
    mk::RemoveConveyorSucretKind(1, 3);
    EXPECT_EQ(mk::GetExistSucretKindAmount(1), 1);
    EXPECT_EQ(KindsAndBaskets()[0], std::make_pair(0, 0));
}

TEST_F(KitchenLineTest, RareSweetsAreCountedInBasketOrder) {
    Baskets({2, 2, 3, 2, 2});
    auto& list = Shop().sucretOnConveyor;
    list[1].rare_ = list[4].rare_ = true;
    std::swap(list[0], list[4]);  // list order is not basket order
    // The second argument is how many sweets of the kind to look at, lowest basket first. Kind 2
    // lies in baskets 0, 1, 3 and 4 with 1 and 4 rare, so two or three sweets hold one rare and
    // four hold two. Going by the swapped list, the first two would wrongly give 2.
    EXPECT_EQ(mk::SeekRareSucretKind(2, 2), 1);
    EXPECT_EQ(mk::SeekRareSucretKind(2, 3), 1);
    EXPECT_EQ(mk::SeekRareSucretKind(2, 4), 2);
    EXPECT_EQ(mk::SeekRareSucretKind(3, 4), 0);
}

TEST_F(KitchenLineTest, FullBasketsDiscardTheNextSweet) {
    for (int32_t trays : {0, 2}) {
        Held().haveItem_.clear();
        // The list was cleared directly and not through an item function, so its holder has to be
        // told by hand.
        Held().ItemsChanged();
        mk::AddHaveItem(2, trays);
        Shop().sucretOnConveyor.clear();
        const int32_t cap = 4 * (trays + 1);
        // One sweet more than fits is sent: 5 for the 4 baskets without a tray, 13 for the 12 with
        // two. Eight updates between them space them out along the belt.
        for (int32_t k = 0; k <= cap; ++k) {
            mk::AddSucretConveyor(66, 66, 0, false);
            for (int t = 0; t < 8; ++t)
                mk::UpdateSucretConveyor();
        }
        for (int t = 0; t < 400; ++t)
            mk::UpdateSucretConveyor();
        EXPECT_EQ(mk::GetAvailableSucret(), cap) << trays;
        // The surplus sweet must be gone from the list altogether, not left lying at the end of
        // the belt.
        EXPECT_EQ(Shop().sucretOnConveyor.size(), size_t(cap)) << trays;
        EXPECT_TRUE(BasketsNumbered()) << trays;
    }
}

// The pass asks for the transport item once and moves every sweet exactly as
// each sweet's own update, which asks for itself, does.
TEST_F(KitchenLineTest, OnePassAsksForTheStepOnceAndMovesAsEachSweetAlone) {
    SetOwnedItems(10, 1);
    const auto& held = game::save::HeldWorld::Get();
    const TempSucret phases[] = {{66, 66, 1, false}, {150, 76, 2, false}, {197, 90, 3, false}};
    std::vector<TempSucret> alone(std::begin(phases), std::end(phases));
    Shop().sucretOnConveyor.assign(std::begin(phases), std::end(phases));
    // Both lists get the same jump state, so a difference after the run can only come from the way
    // they were updated.
    for (auto& s : Shop().sucretOnConveyor)
        s.jumpNow_ = s.x_ == 66 ? 36 : 0;
    for (auto& s : alone)
        s.jumpNow_ = s.x_ == 66 ? 36 : 0;
    for (int t = 0; t < 5; ++t) {
        // The counter is read around the pass alone, because the single updates below ask for the
        // item too and would add to it.
        const uint64_t asked = held.ItemCountAsks();
        mk::UpdateSucretConveyor();
        EXPECT_EQ(held.ItemCountAsks() - asked, 1u);
        for (auto& s : alone)
            s.Update();
    }
    ASSERT_EQ(Shop().sucretOnConveyor.size(), alone.size());
    for (size_t i = 0; i < alone.size(); ++i) {
        const TempSucret& s = Shop().sucretOnConveyor[i];
        EXPECT_EQ(
            std::tie(s.x_, s.y_, s.frame_, s.xzure_count, s.vy_),
            std::tie(alone[i].x_, alone[i].y_, alone[i].frame_, alone[i].xzure_count, alone[i].vy_))
            << i;
    }
    // Five ticks from 150 to 160 are two a tick.
    EXPECT_EQ(Shop().sucretOnConveyor[1].x_, 160);  // the item's double step
}

TEST_F(KitchenLineTest, ABlockedShelfOpensAfterTheResetTime) {
    W().chargeAvailableShelf_.fill(true);
    W().chargeAvailableShelf_[3] = false;
    // The shelf stays blocked while its counter stands at 200. The next tick goes past that, opens
    // it and sets the counter back to 0.
    for (int t = 1; t <= 200; ++t)
        mk::CheckAndResetChargeTime();
    EXPECT_FALSE(W().chargeAvailableShelf_[3]);
    EXPECT_EQ(W().checkShelfNothingTime[3], 200);
    mk::CheckAndResetChargeTime();
    EXPECT_TRUE(W().chargeAvailableShelf_[3]);
    EXPECT_EQ(W().checkShelfNothingTime[3], 0);
}

// Stand-in clerks keep the line busy: the kitchen one takes the front dough
// to a free oven, the hall one empties the baskets of a kind now and then.
TEST_F(KitchenLineTest, ALongRunKeepsTheLineSound) {
    std::mt19937 rng(42);
    // The fixed seed makes a failing tick repeatable, and the guard avoids a division by zero for
    // a bound of 0.
    Draws([&rng](int32_t n) { return n > 0 ? int32_t(rng() % uint32_t(n)) : 0; });
    mk::AddHaveItem(2);
    mk::AddHaveItem(9, 3);
    for (size_t i = 0; i < Shop().shelf_.size(); ++i) {
        auto& s = Shop().shelf_[i];
        s.available_ = true;
        s.goods_.sucretKind_ = int32_t(i % 6);
        s.maxAmountsOfGoods_ = 10;
        s.amountsOfGoods_ = 0;
    }
    Pile(0);
    mk::ResetDough();
    // The one stock tray held doubles the four basic baskets to 8.
    const int32_t cap = 4 * 2;
    std::array<int32_t, 4> busy{};
    for (int tick = 0; tick < 20000; ++tick) {
        for (auto& oven : Shop().oven_)
            oven.Update();
        mk::UpdateSucretConveyor();
        mk::UpdateSucretStock();
        for (size_t o = 0; o < Shop().oven_.size(); ++o) {
            auto& oven = Shop().oven_[o];
            const auto& pile = Shop().doughStock_;
            auto front = std::find_if(pile.begin(), pile.end(),
                                      [](const Dough& d) { return d.nowPos_ == 0; });
            // After one oven has taken its dough, the next piece is still at place 1, so a second
            // free oven finds no front piece in the same tick.
            if (oven.available_ && front != pile.end() && front->available_) {
                oven.makingNow_ = true;
                oven.makingAmount_ = 3;
                // Rarity is copied before the removal, which invalidates the iterator to the front
                // piece.
                oven.rare_ = front->rare_;
                mk::RemoveDough();
            }
            busy[o] = oven.available_ ? 0 : busy[o] + 1;
            // Counts consecutive ticks without the oven becoming available, so an oven that hangs
            // fails here instead of quietly stopping the line.
            ASSERT_LE(busy[o], 2 * game::data::Oven::WATCHDOG) << tick;
        }
        if (tick % 97 == 0) {
            const int32_t kind = int32_t(rng() % 6);
            mk::RemoveConveyorSucretKind(kind, mk::GetAvailableSucretKindAmount(kind));
            ASSERT_EQ(mk::GetAvailableSucretKindAmount(kind), 0) << tick;
        }
        mk::CheckAndResetChargeTime();
        ASSERT_LE(Shop().doughStock_.size(), 9u) << tick;
        ASSERT_LE(mk::GetAvailableSucret(), cap) << tick;
        ASSERT_TRUE(BasketsNumbered()) << tick;
    }
    // Purging a kind: the baskets' and then those still on the belt.
    for (int32_t kind = 0; kind < 6; ++kind) {
        mk::RemoveConveyorSucretKind(kind, mk::GetExistSucretKindAmount(kind));
        auto& list = Shop().sucretOnConveyor;
        // This erase renumbers nothing, so it may only meet sweets on the belt. The call before
        // has already emptied the baskets of the kind, and its count, which includes the belt, may
        // exceed what they held.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [kind](const TempSucret& s) { return s.sucretKind_ == kind; }),
                   list.end());
        EXPECT_EQ(mk::GetExistSucretKindAmount(kind), 0);
        EXPECT_TRUE(BasketsNumbered());
    }
}

// Six sweets in the baskets and three boxes ready, drawn on the screen from
// sets of 1 x 1 solid sheets: every sweet's box at its basket place, a tray
// under each four, and the row of ready boxes.
TEST_F(KitchenLineTest, DrawingReachesEveryObject) {
    rendertest::Rig rig;
    auto& c = GameContext::Current();
    constexpr int32_t kTray = 85;
    c.resCom_ = SolidSet(kTray + 1, {{kTray, 2}}, 1, 1);
    c.resBox_ = SolidSet(1, {{0, 26}}, 1, 1);
    constexpr uint32_t kReady = 0x30C0A0;  // the ready box picture, 4 x 3
    auto ready = tovel::vanta::ui::Image::CreateImage(4, 3, tovel::vanta::ui::Image::Format::ARGB32,
                                                      tovel::vanta::ui::Image::Filter::Point);
    core::JArray<int32_t> px(12);
    for (int32_t i = 0; i < 12; ++i)
        px[i] = int32_t(0xFF000000u | kReady);
    ready->SetARGBPixels(0, 0, 4, 3, px, 0);
    c.resBox_->img = tovel::vanta::ui::SebImages(4);
    c.resBox_->img[3] = ready;
    SetOwnedItems(2, 1);  // one stock tray: baskets 4 to 7 show
    Baskets({0, 1, 2, 3, 4, 5});
    AppData::GetInstance()->SetSaveInt(AppData::SAVEI_EXHIBITION_READY_SUCRET, 3);
    PaintScreen([](tovel::vanta::ui::Graphics* g) {
        mk::DrawSucretStockAndTorei(g);
        mk::DrawStock(g);
    });
    const rendertest::Rig::PixelOf at(rig.host);
    // Baskets by number: four on the first tray, the next on the one above.
    const std::pair<int, int> places[] = {{200, 111}, {207, 111}, {202, 115},
                                          {209, 115}, {200, 105}, {207, 105}};
    for (const TempSucret& s : Shop().sucretOnConveyor) {
        const auto [x, y] = places[size_t(s.kagoNo_)];
        EXPECT_EQ(at(x, y), SheetColour(0, s.BoxFrame())) << "basket " << s.kagoNo_;
    }
    EXPECT_EQ(at(204, 109), SheetColour(kTray, 1));
    EXPECT_EQ(at(204, 103), SheetColour(kTray, 1));
    EXPECT_EQ(at(204, 97), 0u);  // no third tray for six
    // Two boxes a column, columns 8 apart.
    int32_t readyPixels = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 240; ++x)
            readyPixels += at(x, y) == kReady;
    // Exactly 3 * 12 pixels over the whole screen means that the boxes neither overlap nor get cut
    // off, and that no fourth one is drawn.
    EXPECT_EQ(readyPixels, 3 * 12);
    for (auto [x, y] : {std::pair{184, 103}, {187, 112}, {192, 103}})
        EXPECT_EQ(at(x, y), kReady) << x << "," << y;
}

}  // namespace
}  // namespace sweetshop::test
