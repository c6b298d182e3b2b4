#include "tests/CountingNew.h"

#include <algorithm>
#include <random>

#include "framework/render/Offscreen.h"
#include "game/data/ShopObjects.h"
#include "tests/game/state/StateSceneFixture.h"

namespace sweetshop::test {
namespace {

using A = AppData;
using game::state::WorldState;

// Shelf id put up with shelf kind kind at its place: drawn, it shows the
// shelf sprite of its kind 20 above the row's y.
void PutUpShelf(int32_t id, int32_t kind) {
    game::data::Shelf& s = game::data::ShopObjects::Get().shelf_[size_t(id)];
    s.available_ = true;
    s.kind_ = kind;
    s.amountsOfGoods_ = 0;
    s.jumpTime_ = 0;
}

// Tables 0 .. n - 1 in the shop, the others not bought.
void HaveTables(int32_t n) {
    auto& tables = WorldState::Get().eatTableAvailable;
    for (size_t i = 0; i < tables.size(); ++i)
        tables[i] = int32_t(i) < n ? 0 : WorldState::DONT_HAVE_TABLE;
}

// ---- the list and its order

TEST_F(SceneTest, GrowsByTenRowsKeepingTheRowsWritten) {
    for (int32_t k = 0; k < 100; ++k)
        app->InsertGameObject(A::GOBJTYPE_HUMAN, k, 100 - k, 7, k % 3, k, -k, k % 2 == 0, k);
    EXPECT_EQ(app->gameObjects_.size(), 100u);
    app->InsertGameObject(A::GOBJTYPE_SHELF, 100, 1, 0, 0, 0, 0);
    ASSERT_EQ(app->gameObjects_.size(), 110u);
    EXPECT_EQ(app->GetGameObjectSize(), 101);
    for (int32_t k = 0; k < 100; ++k) {
        const A::GameObjectRow want = {A::GOBJTYPE_HUMAN,  k, 100 - k, 7, k % 3, k, -k,
                                       k % 2 == 0 ? 1 : 0, k};
        ASSERT_EQ(app->gameObjects_[size_t(k)], want) << k;
    }
    const A::GameObjectRow added = {A::GOBJTYPE_SHELF, 100, 1, 0, 0, 0, 0, 0, -1};
    EXPECT_EQ(app->gameObjects_[100], added);

    // Emptying keeps the rows; the next frame writes over them.
    app->ClearZSortObjects();
    EXPECT_EQ(app->GetGameObjectSize(), 0);
    EXPECT_EQ(app->gameObjects_.size(), 110u);
}

TEST_F(SceneTest, EmptyListSortsToNothing) {
    app->Zsort();
    app->Zsort(40);
    EXPECT_EQ(app->GetGameObjectSize(), 0);
    EXPECT_TRUE(app->gameObjectDepth_.empty());
    EXPECT_TRUE(Shows(DrawRows(), {}));
}

// Against a stable sort by depth of the same inserts: equal depths keep
// their insertion order, smaller depths come first wherever inserted.
TEST_F(SceneTest, SortIsAStableSortByDepth) {
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        const int n = int(rng() % 320);
        const int depths = 1 + int(rng() % 30);
        std::vector<std::pair<int32_t, int32_t>> reference;  // (depth, id)
        app->ClearZSortObjects();
        for (int k = 0; k < n; ++k) {
            const int32_t depth = int32_t(rng() % uint32_t(depths)) - 5;
            app->InsertGameObject(A::GOBJTYPE_CLERK, k, depth, 0, 0, 0, 0);
            reference.emplace_back(depth, k);
        }
        std::stable_sort(reference.begin(), reference.end(),
                         [](auto& a, auto& b) { return a.first < b.first; });
        (round % 2 ? app->Zsort(round) : app->Zsort());
        for (int k = 0; k < n; ++k) {
            ASSERT_EQ(app->gameObjects_[size_t(k)][A::GOBJP_ID], reference[size_t(k)].second)
                << "round " << round << " position " << k;
            ASSERT_EQ(app->gameObjectDepth_[size_t(k)],
                      int64_t(reference[size_t(k)].first) * 1000 + reference[size_t(k)].second);
        }
    }
}

// Frame after frame the sort starts from the last order: rows that move a
// little, rows that come and go, and a frame turned upside down all come
// out as a fresh stable sort would give them.
TEST_F(SceneTest, EachFrameSortsAsIfTheFirst) {
    std::mt19937 rng(11);
    std::vector<int32_t> depth(400);
    for (auto& d : depth)
        d = int32_t(rng() % 200);
    for (int frame = 0; frame < 60; ++frame) {
        const int n = frame == 30 ? 350 : 20 + int(rng() % 40);
        for (auto& d : depth)
            d += frame == 45 ? 1000 - 2 * d : int32_t(rng() % 5) - 2;
        std::vector<std::pair<int32_t, int32_t>> reference;
        app->ClearZSortObjects();
        for (int k = 0; k < n; ++k) {
            app->InsertGameObject(A::GOBJTYPE_CLERK, k, depth[size_t(k)], 0, 0, 0, 0);
            reference.emplace_back(depth[size_t(k)], k);
        }
        std::stable_sort(reference.begin(), reference.end(),
                         [](auto& a, auto& b) { return a.first < b.first; });
        app->Zsort();
        for (int k = 0; k < n; ++k) {
            ASSERT_EQ(app->gameObjects_[size_t(k)][A::GOBJP_ID], reference[size_t(k)].second)
                << "frame " << frame << " position " << k;
            ASSERT_EQ(app->gameObjectDepth_[size_t(k)],
                      int64_t(reference[size_t(k)].first) * 1000 + reference[size_t(k)].second);
        }
    }
}

// A scene of more objects than any before sorts in the room the object list
// was made with.
TEST_F(SceneTest, MoreObjectsThanBeforeSortWithoutTheHeap) {
    for (int32_t k = 0; k < 3; ++k)
        app->InsertGameObject(A::GOBJTYPE_HUMAN, k, 3 - k, 0, 0, 0, 0);
    app->Zsort();
    app->ClearZSortObjects();
    const int32_t n = A::GAME_OBJECT_MAX;
    for (int32_t k = 0; k < n; ++k)
        app->InsertGameObject(A::GOBJTYPE_HUMAN, k, n - k, 0, 0, 0, 0);
    const int64_t before = allocations.load();
    app->Zsort();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(app->gameObjects_[0][A::GOBJP_ID], n - 1);
    EXPECT_EQ(app->gameObjects_[size_t(n - 1)][A::GOBJP_ID], 0);
}

TEST_F(SceneTest, OneDepthIsLeftAsInserted) {
    for (int32_t k = 0; k < 57; ++k)
        app->InsertGameObject(A::GOBJTYPE_HUMAN, k, 9, 0, 0, k * 3, 0);
    const auto before = app->gameObjects_;
    app->Zsort();
    EXPECT_EQ(app->gameObjects_, before);
}

// From 1000 rows on, key depth * 1000 + k of a late row passes keys of the
// next depth, and the order follows the key.
TEST_F(SceneTest, LateRowsOfALongListReachTheNextDepth) {
    app->InsertGameObject(A::GOBJTYPE_SHELF, -1, 1, 0, 0, 0, 0);  // key 1000
    for (int32_t k = 1; k < 1100; ++k)
        app->InsertGameObject(A::GOBJTYPE_HUMAN, k, 0, 0, 0, 0, 0);  // key k
    app->Zsort();
    std::vector<int32_t> order;
    for (int32_t k = 0; k < 1100; ++k)
        order.push_back(app->gameObjects_[size_t(k)][A::GOBJP_ID]);
    EXPECT_EQ(order[998], 999);
    EXPECT_EQ(order[999], -1) << "the depth-1 row sits among the depth-0 rows";
    EXPECT_EQ(order[1000], 1000) << "its tie with row 1000 goes to the earlier row";
    EXPECT_EQ(order[1099], 1099);
}

// ---- drawing the rows

constexpr SceneSet Com = SceneSet::Com, Back = SceneSet::Back, Furniture = SceneSet::Furniture,
                   ShelfSet = SceneSet::Shelf, Box = SceneSet::Box;
constexpr int32_t kRunning = game::state::kRunningFrame;
// The walls' origin in a 300-high view, (300 - 216) / 2 - 10 - 61: their
// furniture lies above the screen there, the roof's snow reaches into it.
constexpr float kWallTop300 = -29;

// Into a target with depth, as the shop's floor is drawn, each row is drawn
// at its own depth: a shelf at depth 30 shows over the sloped conveyor at 29
// drawn after it. Sorted, the nearer is drawn last too, for targets without
// depth.
TEST_F(SceneTest, EveryRowDrawsAtItsDepth) {
    PutUpShelf(1, 2);
    app->InsertGameObject(A::GOBJTYPE_SHELF, 1, 30, 0, 0, 201, 107);
    app->InsertGameObject(A::GOBJTYPE_CONVEYOR_TATE, 0, 29, 0, 4, 0, 0);
    auto target = tovel::vanta::ui::Image::CreateImage(
        240, 300, tovel::vanta::ui::Image::Format::ARGB32, tovel::vanta::ui::Image::Filter::Point);
    tovel::vanta::ui::Offscreen::Render(target.get(),
                                        [&](Graphics* s, tovel::vanta::ui::Offscreen* o) {
                                            o->Clear(0, 0, 0, 255);
                                            app->DrawZSortObjects(s, false, 0);
                                            return true;
                                        });
    auto rgb = [&](int x, int y) { return uint32_t(target->GetRGBPixel(x, y)) & 0xFFFFFFu; };
    EXPECT_EQ(rgb(202, 88), ScenePaint(ShelfSet, 0, 2)) << "the shelf is in front";
    EXPECT_EQ(rgb(200, 82), ScenePaint(Com, 88, 4)) << "the conveyor shows beside it";

    app->Zsort();
    Pics sorted;
    for (int i = 0; i < 5; ++i)
        sorted.push_back(Seb(Com, 88, 4, float(199 + 2 * i), float(81 + 6 * i)));
    sorted.push_back(Seb(ShelfSet, 0, 2, 201, 87));
    EXPECT_TRUE(Shows(DrawRows(), sorted));
}

// Each type at 12:00 in June, d 200, quality 1: what it draws, where, with
// which frame, flip, clip and dimming, and the drawing state put back.
TEST_F(SceneTest, EachTypeDrawsItsPicturesAndRoutines) {
    SetClock(12, 0);
    SetDark(200);
    SetMonth(5);
    app->SetSaveInt(A::SAVEI_QUALITY, 1);
    app->SetSaveInt(A::SAVEI_PREPARE_PHASE_NOW, 0);
    app->SetInteriorTable(2);
    HaveTables(2);
    Pics conveyor, tate;
    for (int x = 49; x <= 193; x += 9)
        conveyor.push_back(Seb(Com, 64, 4, float(x), 81));
    for (int i = 0; i < 5; ++i)
        tate.push_back(Seb(Com, 88, 4, float(199 + 2 * i), float(81 + 6 * i)));
    const std::pair<int32_t, Pics> cases[] = {
        {13, {Seb(Back, 5, 0, 0, 0).Dim(200)}},
        {14, {Img(Back, 1, 18, 46)}},
        {16, {Img(Back, 7, 146, 126), Img(Back, 2, 147, 107)}},
        {17,
         {Seb(Back, 10, kRunning, 0, 109).Clip(0, 23, 240, 217),
          Seb(Com, 231, 11, 195, 47).Clip(0, 23, 240, 217), Img(Back, 5, 0, 41)}},
        {18, {}},  // no light at noon
        {23, {Seb(Com, 146, 0, 0, 104).Dim(200)}},
        {25, conveyor},
        {28, {Img(Back, 8, 59, 91)}},
        {31, tate},
        {33, {Seb(Furniture, 11, 2, 60, 174), Seb(Furniture, 11, 2, 156, 174).Flip()}},
        {34, {Seb(Furniture, 1, 2, 77, 165), Seb(Furniture, 1, 2, 151, 165).Flip()}},
        {35, {Seb(Com, 136, kRunning, 155, 189).Dim(200)}},
        {44, {Seb(Back, 8, 0, 0, 258).Dim(200)}},
        // The entrance floor lies above this view (the walls' own test
        // shows it). With no box counted, no flash, no shelf chosen and no
        // sweet in a basket, the boxes, the floor frame and the trays draw
        // nothing.
        {46, {}},
        {15, {}},
        {43, {}},
        {45, {}},
        // Kinds with no drawing, named and unnamed.
        {2, {}},
        {11, {}},
        {24, {}},
        {47, {}},
        {-1, {}},
    };
    for (const auto& [type, want] : cases) {
        EXPECT_TRUE(Shows(DrawOne(type), want)) << "type " << type;
        EXPECT_TRUE(leftPlain) << "type " << type;
    }

    HaveTables(4);
    EXPECT_TRUE(Shows(DrawOne(33), {Seb(Furniture, 11, 2, 16, 174), Seb(Furniture, 11, 2, 60, 174),
                                    Seb(Furniture, 11, 2, 156, 174).Flip(),
                                    Seb(Furniture, 11, 2, 200, 174).Flip()}));
}

TEST_F(SceneTest, NoDrawingKindLeavesTheRenderModeAsItWas) {
    for (int32_t type : {2, 11, 24, 47}) {
        app->ClearZSortObjects();
        app->InsertGameObject(type, 3, 5, 0, 4, 11, 22);
        Painted([&](Graphics* s) {
            s->SetRenderMode(Graphics::OP_ADD, 100, 40);
            app->DrawZSortObjects(s, false, 0);
            EXPECT_EQ(s->GetRenderModeOperator(), Graphics::OP_ADD) << type;
            EXPECT_EQ(s->GetRenderModeSrcRatio(), 100) << type;
            s->SetRenderMode();
        });
    }
}

// The shop's own things draw themselves at the row's place: a shelf put up
// shows its kind's sprite 20 above the row, and its frames while shelves are
// being chosen; an empty shelf place, person place or clerk place draws
// nothing.
TEST_F(SceneTest, ShopThingsDrawThemselvesAtTheirRows) {
    PutUpShelf(3, 2);
    auto& shelf = game::data::ShopObjects::Get().shelf_[3];
    shelf.x_ = 40;
    shelf.y_ = 90;
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_SHELF), {Seb(ShelfSet, 0, 2, 11, 2)}));
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_SHELF_GREENFRAME), {})) << "no shelf being chosen";
    WorldState::Get().selectChelfFlag_ = true;
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_SHELF_GREENFRAME), {Seb(Com, 177, 0, 40, 57)}));
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_SHELF_REDFRAME), {Seb(Com, 177, 1, 40, 57)}));
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_SHELF, 2), {})) << "shelf 2 is not put up";
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_SHELF_REDFRAME, 9), {})) << "the shop has no shelf 9";
    for (int32_t type : {A::GOBJTYPE_HUMAN, A::GOBJTYPE_CLERK, A::GOBJTYPE_BURST_EFFECT})
        EXPECT_TRUE(Shows(DrawOne(type, 7), {})) << type;
}

// The kitchen line's rows: the conveyor row draws a sweet still on the
// conveyor, the tray row the tray and the sweet that reached its basket.
TEST_F(SceneTest, TheConveyorAndTheTraysDrawTheirOwnSweets) {
    auto& list = game::data::ShopObjects::Get().sucretOnConveyor;
    list.clear();
    list.emplace_back(100, 81, 2, false);
    list.emplace_back(205, 96, 3, false);
    list.back().available_ = true;
    list.back().kagoNo_ = 0;
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_CONVEYOR_SUCRET), {Seb(Box, 0, 2, 100, 81)}));
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_SUCRET_AND_TOREI),
                      {Seb(Com, 85, 1, 204, 109), Seb(Box, 0, 3, 205, 97)}));
    list.clear();
}

TEST_F(SceneTest, ShelvesDimOnlyInTheSmallHours) {
    PutUpShelf(3, 4);
    SetDark(150);
    app->SetSaveInt(A::SAVEI_QUALITY, 1);
    const Pic shelf = Seb(ShelfSet, 0, 4, 11, 2);
    const std::pair<int32_t, bool> times[] = {
        {3599, false}, {3600, true}, {28799, true}, {28800, false}};
    for (auto [t, dimmed] : times) {
        app->SetSaveInt(A::SAVEI_WEEK, t / 21600);
        app->SetSaveInt(A::SAVEI_TIME, t % 21600 * 4);
        EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_SHELF), {dimmed ? shelf.Dim(150) : shelf})) << t;
    }
    EXPECT_NE(Picture({shelf}), Picture({shelf.Dim(150)})) << "dimming shows";
    // Not while preparing, nor at another quality.
    app->SetSaveInt(A::SAVEI_TIME, 4 * 4000);
    app->SetSaveInt(A::SAVEI_PREPARE_PHASE_NOW, 1);
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_SHELF), {shelf}));
    app->SetSaveInt(A::SAVEI_PREPARE_PHASE_NOW, 0);
    app->SetSaveInt(A::SAVEI_QUALITY, 0);
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_SHELF), {shelf}));
}

// The shutter, a white sheet over the shop front, is dimmed after 22:00:15
// by the door's ratio of the darkness: its grey is the ratio. The door
// itself only while the shop screen is drawn, and undimmed.
TEST_F(SceneTest, DoorRatioFollowsTheDarkness) {
    ShutterAndDoorInWhite();
    app->SetSaveInt(A::SAVEI_DRAW_SHUTTER_FRAME, 100);  // down over the front
    app->SetSaveInt(A::SAVEI_WEEK, 3);
    app->SetSaveInt(A::SAVEI_TIME, (79216 - 3 * 21600) * 4);
    const std::pair<int32_t, uint32_t> ratios[] = {{140, 128}, {141, 145}, {200, 190}, {241, 250}};
    for (auto [d, r] : ratios) {
        SetDark(d);
        EXPECT_EQ(PaintRowPixel(A::GOBJTYPE_DOOR, 120, 100) >> 16, r) << d;
    }
    SetDark(140);
    app->SetSaveInt(A::SAVEI_TIME, (79215 - 3 * 21600) * 4);
    EXPECT_EQ(PaintRowPixel(A::GOBJTYPE_DOOR, 120, 100), 0xFFFFFFu) << "a second before";

    // Shutter up: the door halves, white at the door's place, only while the
    // shop screen is drawn.
    app->SetSaveInt(A::SAVEI_DRAW_SHUTTER_FRAME, 0);
    EXPECT_EQ(PaintRowPixel(A::GOBJTYPE_DOOR, 100, 140), 0xFFFFFFu);
    WorldState::Get().notDraw_ = true;
    EXPECT_EQ(PaintRowPixel(A::GOBJTYPE_DOOR, 100, 140), 0u);
}

TEST_F(SceneTest, SeasonsOfTheBackgroundTreesAndOutsideOption) {
    SetClock(9, 0);  // before opening: nothing dimmed
    struct Case {
        int month;
        bool snow;
        int back, trees, option;
    };
    const Case cases[] = {
        {0, false, 1, 2, 2}, {1, false, 0, 0, 2}, {2, false, 0, 0, 0},
        {3, false, 0, 1, 0}, {3, true, 0, 2, 0},  {8, false, 0, 0, 0},
        {9, false, 0, 3, 1}, {10, true, 0, 2, 1}, {11, false, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SetMonth(c.month);
        app->SetSaveInt(game::state::SaveI(A::SAVEI_WEATHER_MONTH_1 + c.month),
                        c.snow ? A::WEATHER_SNOW : A::WEATHER_FINE);
        Pics back = {Seb(Back, 5, c.back, 0, 0)};
        if (c.back == 1)  // the roof's snow comes with the winter backdrop
            back.push_back(Seb(Back, A::RESBACK_SEB_YANE_SNOW, kRunning, 0, kWallTop300 + 22));
        if (c.month == 11)
            back.push_back(Img(Back, A::RESBACK_IMG_XMAS_LIGHT, 0, 25));
        EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP), back)) << c.month;
        EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_BACKGROUND_UEKI), {Seb(Com, 146, c.trees, 0, 104)}))
            << c.month << (c.snow ? " snow" : "");
        EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP_OUTSIDE_OPTION),
                          {Seb(Back, 8, c.option, 0, 258)}))
            << c.month;
    }
}

TEST_F(SceneTest, DecemberLightsBlinkInTheEvening) {
    SetMonth(11);
    SetClock(19, 30);
    SetDark(200);
    const Pic back = Seb(Back, 5, 1, 0, 0).Dim(200), lights = Img(Back, 33, 0, 25);
    const Pic snow = Seb(Back, A::RESBACK_SEB_YANE_SNOW, kRunning, 0, kWallTop300 + 22).Dim(200);
    app->frameCount_ = 40;  // (40 / 40) odd: image 34
    EXPECT_TRUE(
        Shows(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP), {back, snow, lights, Img(Back, 34, 0, 10)}));
    app->frameCount_ = 80;
    EXPECT_TRUE(
        Shows(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP), {back, snow, lights, Img(Back, 35, 0, 10)}));
    SetClock(18, 59);
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP), {back, snow, lights}));
}

TEST_F(SceneTest, WallClockAndEntranceLight) {
    const Pic table = Seb(Back, 10, kRunning, 0, 109).Clip(0, 23, 240, 217);
    const Pic lamps = Img(Back, 5, 0, 41);
    SetClock(0, 30);  // hour 0: frame -1, a frame before the first, draws nothing
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP_INSIDE), {table, lamps}));
    SetClock(13, 0);
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP_INSIDE),
                      {table, Seb(Com, 231, 0, 195, 47).Clip(0, 23, 240, 217), lamps}));

    auto light = [](int32_t f) { return Seb(Com, 43, f, 0, -15).Clip(0, 163, 240, 100); };
    const std::pair<int, Pics> lights[] = {
        {15 * 60, {light(4)}},
        {16 * 60, {light(3)}},
        {17 * 60, {light(2)}},
        {18 * 60, {light(1)}},
        {19 * 60, {light(1), light(0)}},
        {14 * 60, {}},
        {0, {}},
    };
    for (const auto& [minutes, want] : lights) {
        SetClock(minutes / 60, minutes % 60);
        EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_SHOP_ENTRANCE_LIGHT), want)) << minutes / 60;
    }
    WorldState::Get().alphaEnable_ = false;
    SetClock(19, 0);
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_SHOP_ENTRANCE_LIGHT), {}));
}

// The wall rows in a 400-high view, whose walls' origin is (0, 21): the
// entrance floor and the front in the styles chosen, dimmed with their rows
// from opening on, and the inner shop with its stock table inside the row's
// clip, under the clock and the lamps.
TEST_F(SceneTest, WallRowsDrawTheChosenStylesAtTheWallsOrigin) {
    View(240, 400, 0);
    app->SetInteriorGenkan(1);
    app->SetInteriorYane(2);
    app->SetInteriorHashira(3);
    app->SetInteriorHisashi(4);
    app->SetInteriorKadan(5);
    app->SetInteriorInnerShop(6);
    SetMonth(5);
    SetDark(200);
    constexpr float o = 21;
    for (const auto& [hour, r] : {std::pair{12, 200}, std::pair{9, 255}}) {
        SetClock(hour, 0);
        EXPECT_TRUE(
            Shows(DrawOne(A::GOBJTYPE_BACKGROUND_SHOPGENKAN), {Seb(Furniture, 5, 1, 0, o).Dim(r)}))
            << hour;
        EXPECT_TRUE(leftPlain) << hour;
        EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP),
                          {Seb(Back, 5, 0, 0, 0).Dim(r), Seb(Furniture, 6, 2, 0, o).Dim(r),
                           Seb(Furniture, 7, 3, 0, o).Dim(r), Seb(Furniture, 8, 4, 0, o).Dim(r),
                           Seb(Furniture, 9, 5, 0, o).Dim(r)}))
            << hour;
        EXPECT_TRUE(leftPlain) << hour;
    }
    SetClock(12, 0);
    EXPECT_TRUE(Shows(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP_INSIDE),
                      {Seb(Furniture, 12, 6, 0, o).Clip(0, 23, 240, 217),
                       Seb(Back, 10, kRunning, 0, 109).Clip(0, 23, 240, 217),
                       Seb(Com, 231, 11, 195, 47).Clip(0, 23, 240, 217), Img(Back, 5, 0, 41)}));
    EXPECT_TRUE(leftPlain);
}

// ---- the whole list: night shade and the developer switch

TEST_F(SceneTest, NightShadeSlidesAwayWithTheDark) {
    auto shade = [](float y) {
        return Seb(Back, A::RESBACK_SEB_SHOP_NIGHT_BLACK, kRunning, 0, y).Clip(0, 23, 240, 300);
    };
    const std::tuple<int, int, int, Pics> cases[] = {
        {6, 0, 255, {shade(0)}},
        {6, 0, 230, {shade(136)}},   // 25 * 100 / 126 = 19
        {9, 59, 200, {shade(309)}},  // 55 * 100 / 126 = 43
        {6, 0, 128, {}},             // slid off the screen
        {10, 0, 128, {}},
        {20, 0, 128, {}},
    };
    for (const auto& [h, m, d, want] : cases) {
        SetClock(h, m);
        SetDark(d);
        const Screen drawn = Painted([&](Graphics* s) {
            s->SetOrigin(5, 7);
            app->DrawZSortObjects(s);
            EXPECT_EQ(s->GetOriginX(), 5);
            EXPECT_EQ(s->GetOriginY(), 7);
            s->SetOrigin(0, 0);
        });
        EXPECT_TRUE(Shows(drawn, want)) << h << ":" << m;
    }
    WorldState::Get().alphaEnable_ = false;
    SetClock(6, 0);
    EXPECT_TRUE(Shows(Painted([&](Graphics* s) { app->DrawZSortObjects(s); }), {}));
}

TEST_F(SceneTest, DeveloperSwitchHidesTheListInDebugBuildsOnly) {
    SetClock(6, 0);
    SetDark(200);  // the shade slid down to its part above, leaving the kitchen seen
    const Pic kitchen = Img(Back, 1, 18, 46);
    const Pic shade =
        Seb(Back, A::RESBACK_SEB_SHOP_NIGHT_BLACK, kRunning, 0, 309).Clip(0, 23, 240, 300);
    app->InsertGameObject(A::GOBJTYPE_BACKGROUND_KITCHEN, 1, 0, 0, 0, 0, 0);
    WorldState::Get().enableDrawZSort = true;
    for (bool debug : {false, true}) {
        tovel::common::cfg::Config::DEBUG = debug;
        EXPECT_TRUE(Shows(Painted([&](Graphics* s) { app->DrawZSortObjects(s); }),
                          debug ? Pics{} : Pics{kitchen, shade}))
            << debug;
    }
    // The forms without the check draw anyway.
    EXPECT_TRUE(Shows(DrawRows(), {kitchen}));
    EXPECT_TRUE(Shows(Painted([&](Graphics* s) { app->DrawZSortObjects(s, true); }), {kitchen}));
}

TEST_F(SceneTest, ClockOfTheGameDay) {
    EXPECT_EQ(A::GetTime(0, 0), 0);
    EXPECT_EQ(A::GetTime(3, 86399), 3 * 21600 + 21599);
    EXPECT_EQ(A::GetTime(5, 8), 21602);  // weeks of the next month wrap
    app->SetSaveInt(A::SAVEI_WEEK, 6);
    app->SetSaveInt(A::SAVEI_TIME, 7);
    EXPECT_EQ(app->GetTime(), A::GetTime(6, 7));
}

}  // namespace
}  // namespace sweetshop::test
