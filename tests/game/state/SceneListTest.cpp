#include "tests/CountingNew.h"

#include <algorithm>
#include <random>

#include "game/data/ShopObjects.h"
#include "tests/game/state/StateSceneFixture.h"

namespace sweetshop::test {
namespace {

using Lines = std::vector<std::string>;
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
    EXPECT_TRUE(DrawRows().empty());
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

TEST_F(SceneTest, EveryRowDrawsAtItsDepthTimes1200) {
    scene.recordDepth = true;
    app->InsertGameObject(A::GOBJTYPE_BACKGROUND_KITCHEN, 1, 30, 0, 0, 0, 0);
    app->InsertGameObject(A::GOBJTYPE_REGI, 2, -4, 0, 0, 0, 0);
    app->InsertGameObject(A::GOBJTYPE_MAPCHIP, 3, 500, 0, 0, 0, 0);
    app->InsertGameObject(A::GOBJTYPE_BACKGROUND_KITCHEN_TABLE, 4, 7, 0, 0, 0, 0);
    app->Zsort();
    EXPECT_EQ(DrawRows(), (Lines{"img back 7 (146,126) z-4800", "img back 2 (147,107) z-4800",
                                 "img back 8 (59,91) z8400", "img back 1 (18,46) z36000"}));
}

// Each type at 12:00 in June, d 200, quality 1: what it draws, where, with
// which frame, flip, clip and dimming.
TEST_F(SceneTest, EachTypeDrawsItsPicturesAndRoutines) {
    SetClock(12, 0);
    SetDark(200);
    SetMonth(5);
    app->SetSaveInt(A::SAVEI_QUALITY, 1);
    app->SetSaveInt(A::SAVEI_PREPARE_PHASE_NOW, 0);
    app->SetInteriorTable(2);
    HaveTables(2);
    Lines conveyor, tate;
    for (int x = 49; x <= 193; x += 9)
        conveyor.push_back("frame com 64 f4 (" + std::to_string(x) + ",81)");
    for (int i = 0; i < 5; ++i)
        tate.push_back("frame com 88 f4 (" + std::to_string(199 + 2 * i) + "," +
                       std::to_string(81 + 6 * i) + ")");
    const std::pair<int32_t, Lines> cases[] = {
        {13, {"seb back 5 f0 (0,0) r200"}},
        {14, {"img back 1 (18,46)"}},
        {16, {"img back 7 (146,126)", "img back 2 (147,107)"}},
        {17, {"seb com 231 f11 (195,47) clip0,23,240,217", "img back 5 (0,41)"}},
        {18, {}},  // no light at noon
        {23, {"seb com 146 f0 (0,104) r200"}},
        {25, conveyor},
        {28, {"img back 8 (59,91)"}},
        {31, tate},
        {33, {"seb furniture 11 f2 (60,174)", "seb furniture 11 f2 (156,174) flip1"}},
        {34, {"seb furniture 1 f2 (77,165)", "seb furniture 1 f2 (151,165) flip1"}},
        {35, {"seb com 136 f~ (155,189) r200"}},
        {44, {"seb back 8 f0 (0,258) r200"}},
        // The wall layers' kinds (their pictures aside), the floor frame,
        // the boxes and the tray stock: nothing of theirs yet.
        {15, {}},
        {43, {}},
        {45, {}},
        {46, {}},
        // Kinds with no drawing, named and unnamed.
        {2, {}},
        {11, {}},
        {24, {}},
        {47, {}},
        {-1, {}},
    };
    for (const auto& [type, want] : cases) {
        EXPECT_EQ(DrawOne(type), want) << "type " << type;
        EXPECT_EQ(g->GetRenderModeSrcRatio(), 255) << "type " << type;
        EXPECT_EQ(g->GetFlipMode(), 0) << "type " << type;
        const int32_t* c = g->GetClip();
        EXPECT_TRUE(std::equal(c, c + 4, scene.plainClip)) << "type " << type;
    }

    HaveTables(4);
    EXPECT_EQ(DrawOne(33), (Lines{"seb furniture 11 f2 (16,174)", "seb furniture 11 f2 (60,174)",
                                  "seb furniture 11 f2 (156,174) flip1",
                                  "seb furniture 11 f2 (200,174) flip1"}));
}

TEST_F(SceneTest, NoDrawingKindLeavesTheRenderModeAsItWas) {
    g->SetRenderMode(Graphics::OP_ADD, 100, 40);
    for (int32_t type : {2, 11, 24, 47}) {
        EXPECT_TRUE(DrawOne(type).empty()) << type;
        EXPECT_EQ(g->GetRenderModeOperator(), Graphics::OP_ADD) << type;
        EXPECT_EQ(g->GetRenderModeSrcRatio(), 100) << type;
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
    EXPECT_EQ(DrawOne(A::GOBJTYPE_SHELF), Lines{"seb shelf 0 f2 (11,2)"});
    EXPECT_TRUE(DrawOne(A::GOBJTYPE_SHELF_GREENFRAME).empty()) << "no shelf being chosen";
    WorldState::Get().selectChelfFlag_ = true;
    EXPECT_EQ(DrawOne(A::GOBJTYPE_SHELF_GREENFRAME), Lines{"seb com 177 f0 (40,57)"});
    EXPECT_EQ(DrawOne(A::GOBJTYPE_SHELF_REDFRAME), Lines{"seb com 177 f1 (40,57)"});
    EXPECT_TRUE(DrawOne(A::GOBJTYPE_SHELF, 2).empty()) << "shelf 2 is not put up";
    EXPECT_TRUE(DrawOne(A::GOBJTYPE_SHELF_REDFRAME, 9).empty()) << "the shop has no shelf 9";
    for (int32_t type : {A::GOBJTYPE_HUMAN, A::GOBJTYPE_CLERK, A::GOBJTYPE_BURST_EFFECT})
        EXPECT_TRUE(DrawOne(type, 7).empty()) << type;
}

TEST_F(SceneTest, ShelvesDimOnlyInTheSmallHours) {
    PutUpShelf(3, 4);
    SetDark(150);
    app->SetSaveInt(A::SAVEI_QUALITY, 1);
    const std::pair<int32_t, bool> times[] = {
        {3599, false}, {3600, true}, {28799, true}, {28800, false}};
    for (auto [t, dimmed] : times) {
        app->SetSaveInt(A::SAVEI_WEEK, t / 21600);
        app->SetSaveInt(A::SAVEI_TIME, t % 21600 * 4);
        EXPECT_EQ(DrawOne(A::GOBJTYPE_SHELF),
                  Lines{dimmed ? "seb shelf 0 f4 (11,2) r150" : "seb shelf 0 f4 (11,2)"})
            << t;
    }
    // Not while preparing, nor at another quality.
    app->SetSaveInt(A::SAVEI_TIME, 4 * 4000);
    app->SetSaveInt(A::SAVEI_PREPARE_PHASE_NOW, 1);
    EXPECT_EQ(DrawOne(A::GOBJTYPE_SHELF), Lines{"seb shelf 0 f4 (11,2)"});
    app->SetSaveInt(A::SAVEI_PREPARE_PHASE_NOW, 0);
    app->SetSaveInt(A::SAVEI_QUALITY, 0);
    EXPECT_EQ(DrawOne(A::GOBJTYPE_SHELF), Lines{"seb shelf 0 f4 (11,2)"});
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
        Lines back = DrawOne(A::GOBJTYPE_BACKGROUND_SHOP);
        ASSERT_FALSE(back.empty());
        EXPECT_EQ(back[0], "seb back 5 f" + std::to_string(c.back) + " (0,0)") << c.month;
        EXPECT_EQ(DrawOne(A::GOBJTYPE_BACKGROUND_UEKI),
                  Lines{"seb com 146 f" + std::to_string(c.trees) + " (0,104)"})
            << c.month << (c.snow ? " snow" : "");
        EXPECT_EQ(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP_OUTSIDE_OPTION),
                  Lines{"seb back 8 f" + std::to_string(c.option) + " (0,258)"})
            << c.month;
    }
}

TEST_F(SceneTest, DecemberLightsBlinkInTheEvening) {
    SetMonth(11);
    SetClock(19, 30);
    SetDark(200);
    app->frameCount_ = 40;  // (40 / 40) odd: image 34
    EXPECT_EQ(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP),
              (Lines{"seb back 5 f1 (0,0) r200", "img back 33 (0,25)", "img back 34 (0,10)"}));
    app->frameCount_ = 80;
    EXPECT_EQ(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP).back(), "img back 35 (0,10)");
    SetClock(18, 59);
    EXPECT_EQ(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP).back(), "img back 33 (0,25)");
}

TEST_F(SceneTest, WallClockAndEntranceLight) {
    SetClock(0, 30);  // hour 0: frame -1, a frame before the first
    EXPECT_EQ(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP_INSIDE)[0],
              "seb com 231 f-1 (195,47) clip0,23,240,217");
    SetClock(13, 0);
    EXPECT_EQ(DrawOne(A::GOBJTYPE_BACKGROUND_SHOP_INSIDE)[0],
              "seb com 231 f0 (195,47) clip0,23,240,217");

    const std::pair<int, Lines> lights[] = {
        {15 * 60, {"seb com 43 f4 (0,-15) clip0,163,240,100"}},
        {16 * 60, {"seb com 43 f3 (0,-15) clip0,163,240,100"}},
        {17 * 60, {"seb com 43 f2 (0,-15) clip0,163,240,100"}},
        {18 * 60, {"seb com 43 f1 (0,-15) clip0,163,240,100"}},
        {19 * 60,
         {"seb com 43 f1 (0,-15) clip0,163,240,100", "seb com 43 f0 (0,-15) clip0,163,240,100"}},
        {14 * 60, {}},
        {0, {}},
    };
    for (const auto& [minutes, want] : lights) {
        SetClock(minutes / 60, minutes % 60);
        EXPECT_EQ(DrawOne(A::GOBJTYPE_SHOP_ENTRANCE_LIGHT), want) << minutes / 60;
    }
    WorldState::Get().alphaEnable_ = false;
    SetClock(19, 0);
    EXPECT_TRUE(DrawOne(A::GOBJTYPE_SHOP_ENTRANCE_LIGHT).empty());
}

// ---- the whole list: night shade and the developer switch

TEST_F(SceneTest, NightShadeSlidesAwayWithTheDark) {
    const std::tuple<int, int, int, Lines> cases[] = {
        {6, 0, 255, {"seb back 1 f~ (0,0) clip0,23,240,300"}},
        {6, 0, 128, {"seb back 1 f~ (0,720) clip0,23,240,300"}},
        {9, 59, 200, {"seb back 1 f~ (0,309) clip0,23,240,300"}},  // 55 * 100 / 126 = 43
        {10, 0, 128, {}},
        {20, 0, 128, {}},
    };
    g->SetOrigin(5, 7);
    for (const auto& [h, m, d, want] : cases) {
        SetClock(h, m);
        SetDark(d);
        scene.log.clear();
        app->DrawZSortObjects(g.get());
        EXPECT_EQ(scene.log, want) << h << ":" << m;
        EXPECT_EQ(g->GetOriginX(), 5);
        EXPECT_EQ(g->GetOriginY(), 7);
    }
    WorldState::Get().alphaEnable_ = false;
    SetClock(6, 0);
    scene.log.clear();
    app->DrawZSortObjects(g.get());
    EXPECT_TRUE(scene.log.empty());
}

TEST_F(SceneTest, DeveloperSwitchHidesTheListInDebugBuildsOnly) {
    SetClock(6, 0);
    app->InsertGameObject(A::GOBJTYPE_BACKGROUND_KITCHEN, 1, 0, 0, 0, 0, 0);
    WorldState::Get().enableDrawZSort = true;
    for (bool debug : {false, true}) {
        tovel::common::cfg::Config::DEBUG = debug;
        scene.log.clear();
        app->DrawZSortObjects(g.get());
        EXPECT_EQ(scene.log.size(), debug ? 0u : 2u) << debug;  // the row and the shade
    }
    // The forms without the check draw anyway.
    EXPECT_EQ(DrawRows().size(), 1u);
    scene.log.clear();
    app->DrawZSortObjects(g.get(), true);
    EXPECT_EQ(scene.log.size(), 1u);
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
