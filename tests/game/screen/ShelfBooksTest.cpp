// The shop screen's shelf operations: the attraction scan the customers
// choose by, the capped sales books of a shelf's sweet and its recipe, the
// keypad cursor with its soft keys, material interest, the counts, and the
// merchant's shelf-place offers.

#include <array>
#include <string>
#include <vector>

#include "framework/render/Canvas.h"
#include "game/data/ShopObjects.h"
#include "game/sweets/ItemData.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/screen/ScreenFixture.h"
#include "tests/game/screen/ScreenFloorFixture.h"

namespace sweetshop::test {
namespace {

using game::data::ShopObjects;
using game::sweets::Sweets;
using game::sweets::WorldSweets;
using tovel::vanta::ui::Canvas;

// Runs the shelf functions of GameForm against the shop's global objects: tests write shelves and
// recipes through ShopObjects and WorldSweets, call by shelf index and read the same objects back.
// The keypad belongs to the Canvas singleton and outlives a test, so its buffer is emptied before
// and after each one; a key left in it could move the cursor of the next test.
class ShelfBooks : public ScreenTest {
  protected:
    ShelfBooks() { Canvas::GetInstance()->GetCurrentKeypad()->ClearKeyBuffer(); }
    ~ShelfBooks() override { Canvas::GetInstance()->GetCurrentKeypad()->ClearKeyBuffer(); }
    static std::array<game::data::Shelf, 7>& Shelves() { return ShopObjects::Get().shelf_; }
    // Appends to the end of the book, so the order of calls is the order in which recipes are
    // found. The returned reference names the entry in the list itself, which lets a test read
    // what GameForm wrote there.
    static core::Ref<Sweets> AddRecipe(int32_t recipeId) {
        auto r = core::New<Sweets>();
        r->recipeId_ = recipeId;
        WorldSweets::Get().allRecipe_.push_back(r);
        return r;
    }
    // One call of the cursor with key held down for the first time.
    void Press(int32_t key) {
        Canvas* c = Canvas::GetInstance();
        c->KeyDown(key, true);
        // The cursor reads the decided key state, so this has to run between KeyDown and
        // KeyShelfSelect. The second call after KeyUp takes the release over, so that the next
        // Press of the same key counts as a new one.
        c->GetCurrentKeypad()->DecideKeyState();
        screen->KeyShelfSelect();
        c->KeyUp(key);
        c->GetCurrentKeypad()->DecideKeyState();
    }
};

// Both scans compare a place with its left neighbour only and keep the last index whose value is
// higher, or 0 if there is none. In the first case 5,1,2 the only rise is from 1 to 2, so the
// answer is 2 although place 0 holds 5. The second scan passes over the first scan's result: for
// 0,1,2,3 the rises are 1, 2 and 3, the first scan gives 3 and the second 2.
TEST_F(ShelfBooks, AttractionScanFindsTheLastRiseNotTheLargest) {
    struct Case {
        std::array<int32_t, 7> attraction;
        int32_t first, second;
    };
    // In 0,4,9,5 the first scan gives 2. The second still compares 5 with the skipped 9, finds no
    // rise and stays at 1; comparing with 4 instead would give 3.
    const Case cases[] = {
        {{5, 1, 2, 0, 0, 0, 0}, 2, 0},  // 0 is the most attractive, yet 2 is chosen
        {{3, 3, 3, 3, 3, 3, 3}, 0, 0},
        {{0, 1, 2, 3, 0, 0, 0}, 3, 2},
        {{0, 0, 0, 0, 0, 0, 9}, 6, 0},
        // The skipped place still is the next one's neighbour.
        {{0, 4, 9, 5, 0, 0, 0}, 2, 1},
        {{0, 4, 2, 5, 0, 0, 0}, 3, 1},
    };
    for (const Case& c : cases) {
        // All seven places are written for each case, so no value of the case before takes part in
        // the scan.
        for (size_t i = 0; i < 7; ++i)
            Shelves()[i].atract_ = c.attraction[i];
        EXPECT_EQ(GameForm::Get1stAtractSheldId(), c.first) << c.attraction[0] << c.attraction[1];
        EXPECT_EQ(GameForm::Get2ndAtractSheldId(), c.second) << c.attraction[2] << c.attraction[3];
    }
}

TEST_F(ShelfBooks, SalesGoToTheShelfsSweetAndTheFirstRecipeOfItsId) {
    // A recipe of another id stands at the front of the book, so a lookup that took the first
    // entry, or the one at a fixed position, would show up here.
    auto other = AddRecipe(3);
    auto first = AddRecipe(7);
    auto second = AddRecipe(7);
    Sweets& goods = Shelves()[4].goods_;
    goods.recipeId_ = 7;
    GameForm::ShelfAddTotalSumMoney(4, 1200);
    GameForm::ShelfAddTotalSumAmount(4, 3);
    EXPECT_EQ(goods.totalSellMoney_, 1200);
    EXPECT_EQ(goods.totalSellAmount_, 3);
    EXPECT_EQ(first->totalSellMoney_, 1200);
    EXPECT_EQ(first->totalSellAmount_, 3);
    // The second recipe of id 7 gets nothing: the search ends at the first match, and a duplicate
    // id must not have the sale booked twice.
    EXPECT_EQ(second->totalSellMoney_, 0);
    EXPECT_EQ(other->totalSellMoney_, 0);

    // A sweet made without a recipe keeps its sales to itself, even with a
    // recipe of id 100 in the book.
    auto hundred = AddRecipe(100);
    Sweets& free = Shelves()[0].goods_;
    // Id 100 marks a sweet that has no recipe; it is also the id a removed shelf's sweet is left
    // with in the shelf removal tests.
    free.recipeId_ = 100;
    GameForm::ShelfAddTotalSumMoney(0, 500);
    GameForm::ShelfAddTotalSumAmount(0, 2);
    EXPECT_EQ(free.totalSellMoney_, 500);
    EXPECT_EQ(free.totalSellAmount_, 2);
    EXPECT_EQ(hundred->totalSellMoney_, 0);
    EXPECT_EQ(hundred->totalSellAmount_, 0);
}

// The sweet and its recipe start from different totals, so each must be capped by its own sum;
// copying one total to the other would not do in general.
TEST_F(ShelfBooks, TotalsStopAtTheirCapsOnBothBooks) {
    auto recipe = AddRecipe(2);
    Sweets& goods = Shelves()[1].goods_;
    goods.recipeId_ = 2;
    // 999999000 + 2000000000 is 2999999000, more than an int32_t holds (2147483647). The sum has
    // to be formed in a wider type or limited before adding, otherwise it would turn negative and
    // slip under the cap of 999999999.
    goods.totalSellMoney_ = 999999000;
    recipe->totalSellMoney_ = 999999999;
    // The amounts are capped at 9999: 9998 + 9999 and 5 + 9999 are both over it, one from just
    // below the cap and one from far below.
    goods.totalSellAmount_ = 9998;
    recipe->totalSellAmount_ = 5;
    GameForm::ShelfAddTotalSumMoney(1, 2000000000);  // near the int range: no wrap
    GameForm::ShelfAddTotalSumAmount(1, 9999);
    EXPECT_EQ(goods.totalSellMoney_, 999999999);
    EXPECT_EQ(recipe->totalSellMoney_, 999999999);
    EXPECT_EQ(goods.totalSellAmount_, 9999);
    EXPECT_EQ(recipe->totalSellAmount_, 9999);
}

TEST_F(ShelfBooks, CursorMovesByTheTableWithItsSoftKeysAndHideWait) {
    manager->Push(screen);  // soft keys show only on a manager
    auto& w = World();
    w.selectChelfFlag_ = true;
    // Only shelf 3 is in use, so the left soft key reads 撤去 just for the moves that end on 3. The
    // label follows the shelf the cursor arrives at, not the one it left.
    for (auto& s : Shelves())
        s.available_ = false;
    Shelves()[3].available_ = true;
    struct Move {
        int32_t from, key, to;
        const char* left;
    };
    // The targets come from a table and not from arithmetic on the index: down from 2 gives 3, up
    // from 2 gives 6, and left from both 0 and 4 lands on another row's place.
    const Move moves[] = {
        {2, Canvas::KEY_DOWN, 3, "撤去"}, {2, Canvas::KEY_UP, 6, ""},
        {6, Canvas::KEY_UP, 5, ""},       {6, Canvas::KEY_DOWN, 2, ""},
        {0, Canvas::KEY_LEFT, 3, "撤去"}, {3, Canvas::KEY_RIGHT, 0, ""},
        {4, Canvas::KEY_LEFT, 6, ""},
    };
    for (const Move& m : moves) {
        w.selectShelf_ = m.from;
        // Put back to 0 before each move, so the 29 expected below can only come from this call.
        screen->cursorHideWait_ = 0;
        Press(m.key);
        EXPECT_EQ(w.selectShelf_, m.to) << m.from << " key " << m.key;
        EXPECT_EQ(screen->cursorHideWait_, 29);
        EXPECT_EQ(screen->GetLeftSoftLabel().ToUtf8(), m.left);
        EXPECT_EQ(screen->GetRightSoftLabel().ToUtf8(), "戻る");
    }

    // Without a key, or while an information view is open, nothing moves
    // and the wait runs down to 0.
    w.selectShelf_ = 2;
    // The first call takes the wait from 1 to 0 and the second shows that it stops there instead
    // of going negative.
    screen->cursorHideWait_ = 1;
    screen->KeyShelfSelect();
    screen->KeyShelfSelect();
    EXPECT_EQ(screen->cursorHideWait_, 0);
    w.infoViewNow_ = true;
    Press(Canvas::KEY_DOWN);
    EXPECT_EQ(w.selectShelf_, 2);
    w.infoViewNow_ = false;
    // With neither selectChelfFlag_ nor setSweetsNow_ on, the key is ignored. Either one is
    // enough: the table above ran with the first alone, the last press below runs with the second
    // alone.
    w.selectChelfFlag_ = false;
    Press(Canvas::KEY_DOWN);
    EXPECT_EQ(w.selectShelf_, 2);
    w.setSweetsNow_ = true;  // putting a sweet on a shelf moves it too
    Press(Canvas::KEY_DOWN);
    EXPECT_EQ(w.selectShelf_, 3);
}

TEST_F(ShelfBooks, PreparationCursorLeavesTheRowsForPlaceTen) {
    auto& w = World();
    w.selectChelfFlag_ = true;
    // The keys are sent by hand because Press calls KeyShelfSelect, while the preparation phase
    // has a cursor function and a table of its own.
    const std::array<int32_t, 3> from{4, 0, 3},
        key{Canvas::KEY_DOWN, Canvas::KEY_UP, Canvas::KEY_UP};
    const std::array<int32_t, 3> to{0, 4, 2};
    for (size_t i = 0; i < from.size(); ++i) {
        w.selectShelf_ = from[i];
        Canvas* c = Canvas::GetInstance();
        c->KeyDown(key[i], true);
        c->GetCurrentKeypad()->DecideKeyState();
        screen->KeyShelfSelectPrepare();
        c->KeyUp(key[i]);
        c->GetCurrentKeypad()->DecideKeyState();
        EXPECT_EQ(w.selectShelf_, to[i]) << from[i];
    }
    // Down from 1 leads to 10, which is no shelf index (those end at 6). Code that uses
    // selectShelf_ to index the shelves must expect this value during preparation.
    w.selectShelf_ = 1;
    Canvas::GetInstance()->KeyDown(Canvas::KEY_DOWN, true);
    Canvas::GetInstance()->GetCurrentKeypad()->DecideKeyState();
    screen->KeyShelfSelectPrepare();
    EXPECT_EQ(w.selectShelf_, 10);
    // The key state is not decided again between the two calls, so the same down key is still
    // seen. The cursor stays because place 10 has no way out by this key, not because the key is
    // gone.
    screen->KeyShelfSelectPrepare();  // from nowhere nothing moves
    EXPECT_EQ(w.selectShelf_, 10);
}

TEST_F(ShelfBooks, MaterialInterestFallsPerPieceNotBelowZeroAndReturnsWithTheHour) {
    using game::sweets::Material;
    // Two master pieces of an ordinary genre and one of genre 4, which
    // customers never tire of.
    std::vector<int32_t> plain;
    // The ids are searched for by genre, so the test holds whichever ids carry which genre in the
    // material table.
    int32_t ignored = -1;
    for (int32_t id = 0; id < Material::MATERIAL_MASTER; ++id) {
        if (Material::GetGenre(id) == 4 && ignored < 0)
            ignored = id;
        else if (Material::GetGenre(id) >= 0 && Material::GetGenre(id) != 4 && plain.size() < 3)
            plain.push_back(id);
    }
    // These have to be ASSERTs: the next lines index plain by 0 to 2 and later use ignored as an
    // index, which would be out of range after a failed search.
    ASSERT_EQ(plain.size(), 3u);
    ASSERT_GE(ignored, 0);
    const int32_t a = plain[0], b = plain[1], c = plain[2];

    auto& w = World();
    GameForm::ResetInterstAll();
    for (auto& s : Shelves())
        s.available_ = false;
    auto stock = [](game::data::Shelf& s, std::vector<int32_t> ids, int32_t trend) {
        s.available_ = true;
        s.trendBoost_ = trend;
        for (int32_t id : ids)
            s.goods_.AddMaterial(id);
    };
    // The expected values fit a loss of 20 a piece: six pieces of a would cost 120, so 100 stops
    // at 0. One piece of b here and one on the next shelf cost 40, which leaves 60.
    stock(Shelves()[0], {a, a, a, a, a, a, b, ignored}, 0);  // six pieces of a on one shelf
    // A boost of 3 still loses interest in full; the limit lies between this shelf and the next
    // one.
    stock(Shelves()[1], {b}, 3);
    stock(Shelves()[2], {c}, 4);  // boosted this far: no loss
    GameForm::OpenAndSubInterst();
    EXPECT_EQ(w.materialInterest_[size_t(a)], 0);
    EXPECT_EQ(w.materialInterest_[size_t(b)], 60);
    EXPECT_EQ(w.materialInterest_[size_t(c)], 100);
    EXPECT_EQ(w.materialInterest_[size_t(ignored)], 100);

    // The hour's schedule puts every entry back.
    screen->HourlySchedule(0, 3, 11);
    EXPECT_EQ(w.materialInterest_[size_t(a)], 100);
    EXPECT_EQ(w.materialInterest_[size_t(b)], 100);

    // Every entry falls to 70 first. Then shelf 0 alone gains 50, which takes a and b to 120 and
    // so to the cap of 100, while c, sold on shelf 2 only, stays at 70.
    GameForm::AddInterstAll(-30);
    GameForm::AddInterst(0, 50);
    EXPECT_EQ(w.materialInterest_[size_t(a)], 100);
    EXPECT_EQ(w.materialInterest_[size_t(b)], 100);
    EXPECT_EQ(w.materialInterest_[size_t(c)], 70);
    // Nothing was put on shelf 6 in this test, and a shelf without materials answers 0.
    EXPECT_EQ(GameForm::CheckShelfInterest(6), 0);
}

TEST_F(ShelfBooks, CountsUpkeepSalesAndSorting) {
    auto& w = World();
    for (auto& s : Shelves())
        s.available_ = false;
    const std::array<int32_t, 7> sales{30, 10, 30, 0, 10, 50, 0};
    for (size_t i = 0; i < 7; ++i) {
        Shelves()[i].salesMonth_ = sales[i];
        Shelves()[i].upkeepCost_ = 100 * int32_t(i + 1);
        Shelves()[i].goods_.month_ela = int32_t(i);
    }
    // Only shelves 1, 2 and 5 count for the upkeep. Shelf 0 has the newest sweet (month_ela 0) but
    // is not in use, so the count of new sweets leaves it out too; shelf 5 is in use but too old
    // at 5.
    Shelves()[1].available_ = Shelves()[2].available_ = Shelves()[5].available_ = true;
    EXPECT_EQ(GameForm::CulcAllShelfUpkeepCost(), 200 + 300 + 600);
    EXPECT_EQ(GameForm::CountShelfNewSweetsAmount(), 2);  // month_ela 1 and 2
    // Sorted by salesMonth_ from low to high over all seven shelves, in use or not. Equal sales
    // keep the order of their index: 3 before 6 at 0, 1 before 4 at 10, 0 before 2 at 30.
    const auto& order = GameForm::ArrangeShelfSales();
    EXPECT_EQ(std::vector<int32_t>(order.begin(), order.end()),
              (std::vector<int32_t>{3, 6, 1, 4, 0, 2, 5}));
    // Each call hands out the same list object, so a caller that needs an earlier order after
    // another call has to copy it.
    EXPECT_EQ(&GameForm::ArrangeShelfSales(), &order);

    EXPECT_EQ(GameForm::GetNowSales(), 0);
    w.sale_halfPrice_ = 1;
    EXPECT_EQ(GameForm::GetNowSales(), 1);
    // The half price sale is still on here, so 2 shows that sale_concour_ is looked at first.
    w.sale_concour_ = 800;
    EXPECT_EQ(GameForm::GetNowSales(), 2);

    w.discoverComboList_[0] = w.discoverComboList_[22] = true;
    EXPECT_EQ(GameForm::GetDiscoverComboNum(), 2);
    GameForm::AddAvailShelfKind(9);
    GameForm::AddAvailShelfKind(1);
    // Three shelves are in use at this point, yet 2 is expected: this counts the kinds added
    // above, in whatever order they came, not the shelves in use.
    EXPECT_EQ(GameForm::GetAvailableShelfAmount(), 2);

    EXPECT_FALSE(GameForm::CheckHaveSetAvailRecipe());
    auto onShelf = AddRecipe(1);
    // Available but already on sale does not count as a recipe that could be set; it takes one
    // that is available and not selling, like spare below.
    onShelf->recipeAvailable_ = onShelf->sellingNow_ = true;
    onShelf->month_ela = 2;
    EXPECT_FALSE(GameForm::CheckHaveSetAvailRecipe());
    auto spare = AddRecipe(2);
    spare->recipeAvailable_ = true;
    spare->month_ela = 3;
    EXPECT_TRUE(GameForm::CheckHaveSetAvailRecipe());
    // Of the two recipes only the one with month_ela 2 is new; 3 is already past the limit.
    EXPECT_EQ(GameForm::CountNewSweetsAmount(), 1);

    w.selectChelfFlag_ = false;
    GameForm::UpdateLikeScope();
    // The saved value is the inverse of the flag: 1 while no shelf is being selected, 0 while one
    // is.
    EXPECT_EQ(Int(AppData::SAVEI_LIKE_SCOPE_SELECT), 1);
    w.selectChelfFlag_ = true;
    GameForm::UpdateLikeScope();
    EXPECT_EQ(Int(AppData::SAVEI_LIKE_SCOPE_SELECT), 0);

    Sweets pick;
    pick.name_ = String(u"おすすめ");
    GameForm::SetMyShopOsusumeSweets(pick);
    EXPECT_EQ(WorldSweets::Get().myselfSweets->name_.ToUtf8(), "おすすめ");
}

TEST_F(ShelfBooks, MerchantOffersShelfPlacesAtFiveThresholdsOnly) {
    // The check is a static function and finds the screen through the app data. The pointer is
    // cleared at the end of the test so that the app data does not go on naming this test's
    // screen.
    A().frmGame_ = screen;
    floor::WindowStack talks;
    SetInt(AppData::SAVEI_TARROW_COME, 1);
    struct Case {
        int32_t made, cooked, logins;
        bool offer;
    };
    // The number of offers already made picks the threshold: 15, 30, 20, 80 and 150 sweets cooked.
    // The first three pass with 0 logins and are not helped by 99; the fourth also needs 3 logins
    // and the fifth 10. After five offers no number is enough.
    const Case cases[] = {
        {0, 15, 0, true},      {0, 14, 99, false}, {1, 30, 0, true},   {1, 29, 99, false},
        {2, 20, 0, true},      {2, 19, 99, false}, {3, 80, 3, true},   {3, 80, 2, false},
        {3, 79, 3, false},     {4, 150, 10, true}, {4, 150, 9, false}, {4, 149, 10, false},
        {5, 9999, 999, false},
    };
    const std::string talk1 = "どうもこんにちは。<br>今日は新商品のお知らせにやってきました。";
    const std::string talk2 = "<co=0066cc>" + game::sweets::ItemData::GetName(5).ToUtf8() +
                              "</co>を入荷しました。<br>これ買うとお店に設置できる棚の数が増えます"
                              "よ!!\tぜひ買いにいらしてください。では、失礼します。";
    for (const Case& c : cases) {
        SetInt(AppData::SAVEI_ADD_SHOP_SHELF_EXTEND_AMOUNT, c.made);
        SetInt(AppData::SAVEI_ALL_COOK_AMOUNT, c.cooked);
        A().SetTotalLoginAmount(c.logins);
        // Empties the call log, so that the check for an empty log in the refused cases covers
        // this one call.
        Take();
        GameForm::CheckShopAddShelfExtend();
        const auto shown = talks.Take();
        if (c.offer) {
            ASSERT_EQ(shown.size(), 2u) << c.made;
            EXPECT_EQ(shown[0].text, talk1);
            EXPECT_EQ(shown[1].text, talk2);
            for (const auto& t : shown) {
                EXPECT_EQ(t.kind, game::windows::WindowKinds::TYPE_TALK);
                EXPECT_EQ(t.speaker, 71);
            }
            EXPECT_EQ(World().shop_item_stock[5], 1);
            // Item 5 is sold out again before the next case, so a stock of 1 there can only come
            // from a new offer.
            World().shop_item_stock[5] = 0;
            // The counter goes up with the offer itself, which moves the next check on to the
            // following threshold and keeps the same offer from being repeated.
            EXPECT_EQ(Int(AppData::SAVEI_ADD_SHOP_SHELF_EXTEND_AMOUNT), c.made + 1);
        } else {
            EXPECT_TRUE(shown.empty()) << c.made << " " << c.cooked << " " << c.logins;
            EXPECT_TRUE(Take().empty());
            EXPECT_EQ(Int(AppData::SAVEI_ADD_SHOP_SHELF_EXTEND_AMOUNT), c.made);
        }
    }
    // Before the merchant visits nothing is offered.
    SetInt(AppData::SAVEI_TARROW_COME, 0);
    // No offers made and 500 cooked is far over the first threshold of 15, so only the missing
    // visit holds the offer back.
    SetInt(AppData::SAVEI_ADD_SHOP_SHELF_EXTEND_AMOUNT, 0);
    SetInt(AppData::SAVEI_ALL_COOK_AMOUNT, 500);
    GameForm::CheckShopAddShelfExtend();
    EXPECT_TRUE(talks.Take().empty());
    A().frmGame_ = nullptr;
}

TEST_F(ShelfBooks, RareDoughHintOnceWithTheItem) {
    A().frmGame_ = screen;
    floor::WindowStack talks;
    floor::WorldBuilder world(A());
    GameForm::CheckHaveMochiMaker();
    EXPECT_TRUE(talks.Take().empty());
    // Owning item 9 is the condition for the hint; the call before it, without the item, opened
    // nothing.
    world.Item(9);
    GameForm::CheckHaveMochiMaker();
    const auto shown = talks.Take();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "たまにピカピカに光るすごい生地ができることがあります。");
    EXPECT_EQ(shown[1].text,
              "すごい生地からできたお菓子が棚に陳列されると様々な効果が期待できますよ。");
    EXPECT_TRUE(World().GetFlag(game::state::Flag::FLAG_FIRST_RARE_DOUGH));
    // The item is still owned, so it is the flag set by the first hint that keeps this call
    // silent.
    GameForm::CheckHaveMochiMaker();
    EXPECT_TRUE(talks.Take().empty());
    A().frmGame_ = nullptr;
}

}  // namespace
}  // namespace sweetshop::test
