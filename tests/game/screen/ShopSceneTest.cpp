// The shop scene: the list built from the world, the layout, the overlays'
// time rules, the money pop-ups, the view size kept on failure, and the
// shelves' drawing down to the box kind the ovens bake.

#include <cstdio>
#include <functional>
#include <set>

#include "game/data/Oven.h"
#include "tests/game/screen/SceneFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::data::Shelf;

// Renders the shop and checks either the list of objects the pass leaves behind, read back as
// type, index and depth, or the pixels it paints. A case first writes the world's fields, the
// owned items and the people and clerks on the floor, then renders, then compares. The shelf cases
// go lower: they fill shelf 0, draw it by itself and compare it with pictures painted straight
// from the resource sets. World, resource context and shop objects are shared state, so a case
// with several rounds has to set or undo what the next round depends on. The last case links
// drawing to the simulation, because rendering refreshes the box kind an oven reads.
class ShopSceneTest : public SceneTestBase {};

// The fixed part of every list after the shelves: the objects, the belts
// and ovens, the tables.
std::vector<SceneTestBase::Row> FixedRows(bool sign) {
    // Rows are type, index and depth, in the order the scene inserts them. That order matters
    // where depths tie, as with types 25, 31 and 27 at 26: the sorted list is expected to keep
    // their sequence, so a new object must be added here at its true insertion place.
    std::vector<SceneTestBase::Row> r = {{39, 0, 120}, {10, 0, 164}, {13, 0, 165}, {46, 0, 152},
                                         {43, 0, 166}, {44, 0, 400}, {17, 0, 110}, {14, 0, 25},
                                         {28, 0, 105}, {18, 0, 153}, {16, 0, 124}, {26, 0, 90},
                                         {45, 0, 120}, {25, 0, 26},  {31, 0, 26},  {27, 0, 26}};
    // Depth 186 ties with the type 42 row the caller adds later, so this row has to come first.
    if (sign)
        r.push_back({35, 0, 186});
    // The first element alone spells out Row: the list's element type is deduced from it, and the
    // bare braces that follow convert to it.
    for (SceneTestBase::Row t :
         {SceneTestBase::Row{33, 0, 185}, {34, 0, 177}, {38, 0, 187}, {40, 0, 185}, {23, 0, 166}})
        r.push_back(t);
    return r;
}

// The whole list is compared, so an extra row fails as surely as a missing or misplaced one.
TEST_F(ShopSceneTest, SceneListFromTheWorldInInsertionOrderSortedByDepth) {
    for (bool sign : {false, true}) {
        SCOPED_TRACE(sign ? "item 40 owned" : "no item 40");
        sign ? Own({40, 10}) : Own({});
        shop::ShelvesInUse({nullptr, nullptr});
        // Selecting shelf 5 is what adds the type 37 row at i == 5 below.
        World().selectShelf_ = 5;
        // A passer-by, a person with three particles and one in the street
        // beyond the list, a clerk with a balloon due and one in the kitchen.
        GameForm::InitVarPassAll();  // as the screen's Init leaves the slots
        GameForm::SetVarPass(260, 240, 4, 1.6);
        floor.people = {{50, 200, 3, 3}, {70, 310, 1, 0}};
        floor.clerks = {{100, 150, 0, 2, 18, 0}, {30, 90, 5, 1, 8, 4}};

        ASSERT_TRUE(Render());
        std::vector<Row> inserted;
        const int32_t ys[7] = {164, 164, 164, 164, 128, 128, 128};
        // Shelves 0 to 3 stand at y 164 and 4 to 6 at y 128. Type 22 lies at y - 1 and type 9 at y
        // - 2, so shelf 0 gives 163 and 162. On shelf 5 types 22 and 37 tie at 127 and keep their
        // insertion order.
        for (int32_t i = 0; i < 7; ++i) {
            inserted.push_back({22, i, ys[i] - 1});
            if (i == 5)
                inserted.push_back({37, i, ys[i] - 1});
            inserted.push_back({9, i, ys[i] - 2});
        }
        for (const Row& r : FixedRows(sign))
            inserted.push_back(r);
        // The passer-by set at (260, 240) with 4 comes back with 4 as its index and its y as its
        // depth.
        inserted.push_back({41, 4, 240});
        inserted.push_back({42, 0, 186});
        // Particle k of the person at y 200 lies at 200 - 19 - k, so 181, 180 and 179, inserted
        // ahead of the person's own row at 200 - 18 = 182. The person at y 310 adds no row.
        for (int32_t k = 0; k < 3; ++k)
            inserted.push_back({19, 0, 200 - 19 - k});
        inserted.push_back({1, 0, 182});
        inserted.push_back({29, 0, 30});
        // A clerk on the shop floor lies at y - 19, here 150 - 19 = 131.
        inserted.push_back({12, 0, 131});
        // The balloon takes the clerk's 18 as its index and a depth of 150 + 130 = 280, which
        // sorts it well after the clerk.
        inserted.push_back({0, 18, 280});
        // The kitchen clerk does not follow the floor rule: 90 - 19 would be 71, but 106 is
        // expected, and no balloon row.
        inserted.push_back({12, 1, 106});
        const auto scene = Scene(), expected = Sorted(inserted);
        // Stops on a size mismatch, because the loop below indexes expected by the scene's length.
        ASSERT_EQ(scene.size(), expected.size());
        for (size_t k = 0; k < scene.size(); ++k)
            EXPECT_EQ(scene[k], expected[k]) << "row " << k;
        A().ClearZSortObjects();
    }
}

// 70 people take three reads of 32 and 17 clerks three reads of 8, so the last 6 people and the
// last clerk are found only if reading goes on after two full batches.
TEST_F(ShopSceneTest, EveryPresentPersonAndClerkIsListedPastTheFloorsBatches) {
    // More than one batch of each (the scene reads them 32 and 8 at a time).
    floor.people.clear();
    // Person 69 alone has a particle and clerk 16 alone a balloon, so the two extra rows show that
    // the tail entries arrive with their own data: depths 169 - 19 = 150 and 120 + 130 = 250.
    for (int32_t i = 0; i < 70; ++i)
        floor.people.push_back({10 + i, 100 + i, 0, i == 69 ? 1 : 0});
    floor.clerks.clear();
    for (int32_t i = 0; i < 17; ++i)
        floor.clerks.push_back({20 + i, 120, 0, 0, i == 16 ? 3 : -1, 0});
    ASSERT_TRUE(Render());
    const auto persons = SceneOf({AppData::GOBJTYPE_HUMAN});
    const auto clerks = SceneOf({AppData::GOBJTYPE_CLERK});
    ASSERT_EQ(persons.size(), 70u);
    ASSERT_EQ(clerks.size(), 17u);
    EXPECT_EQ(SceneOf({AppData::GOBJTYPE_BURST_EFFECT}), (std::vector<Row>{{19, 69, 150}}));
    EXPECT_EQ(SceneOf({AppData::GOBJTYPE_FUKIDASHI}), (std::vector<Row>{{0, 3, 250}}));
    std::set<int32_t> ids;
    for (const Row& r : persons)
        ids.insert(std::get<1>(r));
    // 70 distinct indices with 69 as the highest rule out an index that restarts with each batch,
    // which would repeat 0 to 31.
    EXPECT_EQ(ids.size(), 70u);
    EXPECT_EQ(*ids.rbegin(), 69);
    A().ClearZSortObjects();
}

TEST_F(ShopSceneTest, SelectedShelfMarkersShareADepthOutsideThePreparationPhase) {
    World().selectShelf_ = 2;
    struct Case {
        int32_t prepare;
        std::vector<Row> markers;
    };
    // Shelf 2 stands at y 164. Both markers lie at 163 in phase 0; in phase 1 type 37 moves to 164
    // and so sorts strictly after type 22 instead of by insertion order.
    for (const Case& c :
         {Case{0, {{22, 2, 163}, {37, 2, 163}}}, Case{1, {{22, 2, 163}, {37, 2, 164}}}}) {
        SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, c.prepare);
        ASSERT_TRUE(Render());
        std::vector<Row> shelf2;
        // Type 22 is listed for all seven shelves, so the rows are narrowed to shelf 2 before
        // comparing.
        for (const Row& r : SceneOf({22, 37}))
            if (std::get<1>(r) == 2)
                shelf2.push_back(r);
        EXPECT_EQ(shelf2, c.markers) << "prepare " << c.prepare;
    }
}

TEST_F(ShopSceneTest, ConveyorRunsFasterWithItemTenAndStandsOutsideTheMainState) {
    // Renders and returns the frame shared by the two belt directions. It uses EXPECT, not ASSERT,
    // because an ASSERT macro returns without a value and cannot stand in a function that returns
    // one.
    auto belt = [this] {
        EXPECT_TRUE(Render());
        // The two start values differ, so a belt missing from the list, or both missing, fails the
        // equality check below.
        int32_t across = -1, down = -2;
        for (int32_t k = 0; k < A().GetGameObjectSize(); ++k) {
            const auto& r = A().gameObjects_[size_t(k)];
            if (r[AppData::GOBJP_TYPE] == AppData::GOBJTYPE_CONVEYOR)
                across = r[AppData::GOBJP_FRAME];
            if (r[AppData::GOBJP_TYPE] == AppData::GOBJTYPE_CONVEYOR_TATE)
                down = r[AppData::GOBJP_FRAME];
        }
        EXPECT_EQ(across, down);
        return across;
    };
    // Frame 13 gives a different, nonzero picture at either speed, so a belt at 0 can be told from
    // a running one.
    World().frame_ = 13;
    EXPECT_EQ(belt(), 2);  // 13 / 5 mod 3
    Own({10});
    EXPECT_EQ(belt(), 1);  // 13 / 3 mod 3
    struct Stop {
        const char* why;
        std::function<void()> set, clear;
    };
    // Each entry holds one condition that stops the belts and the step that undoes it. Item 10
    // stays owned throughout, so a condition without effect would show frame 1 instead of 0.
    const Stop stops[] = {
        {"not main", [this] { screen->state_ = GameForm::STATE_SELECT_SHELF; },
         [this] { screen->state_ = GameForm::STATE_MAIN; }},
        {"placing", [] { World().setSweetsNow_ = true; }, [] { World().setSweetsNow_ = false; }},
        {"info", [] { World().infoViewNow_ = true; }, [] { World().infoViewNow_ = false; }},
        {"prepare", [this] { SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, 1); },
         [this] { SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, 0); }},
    };
    for (const Stop& stop : stops) {
        stop.set();
        EXPECT_EQ(belt(), 0) << stop.why;
        // Without the undo, the next condition would pass on the strength of this one.
        stop.clear();
    }
}

TEST_F(ShopSceneTest, ThreeParticlesGiveThreeBurstEntriesAtSuccessiveDepths) {
    floor.people = {{40, 230, 7, 3}};
    ASSERT_TRUE(Render());
    // Feet at y 230 put the particles at 211, 210 and 209 and the person at 212. Sorting reverses
    // the order in which the particles went in, and the person is drawn over them.
    EXPECT_EQ(SceneOf({19, 1}),
              (std::vector<Row>{{19, 0, 209}, {19, 0, 210}, {19, 0, 211}, {1, 0, 212}}));
}

TEST_F(ShopSceneTest, BackgroundTilesOnlyAboveThePreparationStateAndNoneOnALowSurface) {
    // The set's one filled sprite is number 88, a single 2 x 2 frame, so a tile counts as four
    // pixels.
    GameContext::Current().resEffect_ = SolidSet(89, {{88, 1}}, 2, 2);
    GameContext::Current().resCom_ = BoardSet(2, 2);
    World().monthNewsFrame_ = 7;
    At(2, 3);  // the hour of the report board
    ScenePixels pixels;
    auto render = [this](tovel::vanta::ui::Graphics* t) {
        floor.Place();
        EXPECT_TRUE(screen->RenderGameScreen(t, nullptr));
    };
    screen->state_ = GameForm::STATE_PREPARE + 1;
    pixels.Paint(render);
    EXPECT_EQ(A().GetGameObjectSize(), 0);
    // One tile every 19 rows while a whole tile fits: 15 on 300 rows.
    EXPECT_EQ(pixels.Count(SheetColour(88, 0)), 15 * 4);
    EXPECT_EQ(pixels.At(0, 0), SheetColour(88, 0));
    // The fifteenth tile starts at 14 * 19 = 266; the next would start at 285 and need rows up to
    // 304.
    EXPECT_EQ(pixels.At(0, 266), SheetColour(88, 0));
    // Hour and news frame are set for the report board, so its absence is due to the state.
    EXPECT_EQ(pixels.Count(SheetColour(kReportBoard, 0)), 0);

    // One row less than the 19 a tile needs, so the result must equal an untouched surface.
    ViewHeight(18);
    EXPECT_TRUE(pixels.Same(render, [](tovel::vanta::ui::Graphics*) {}));
}

TEST_F(ShopSceneTest, OffScreenLayoutForTheSurface) {
    int32_t w = 0, h = 0;
    // Format and filter start at Default so that the checks below prove the call wrote them.
    auto format = tovel::vanta::ui::Image::Format::Default;
    auto filter = tovel::vanta::ui::Image::Filter::Default;
    GameForm::GameScreenLayout(w, h, format, filter);
    EXPECT_EQ(w, 401);
    EXPECT_EQ(h, 501);
    EXPECT_EQ(format, tovel::vanta::ui::Image::Format::ARGB32);
    EXPECT_EQ(filter, tovel::vanta::ui::Image::Filter::Point);
    // 24 less than the 300 rows of the test surface.
    EXPECT_EQ(GameForm::GetGameHeight(), 276);

    // One object goes in first, so that the empty list afterwards shows the reset took place. The
    // flag works once: the render that honours it also clears it.
    A().InsertGameObject(1, 0, 0, 0, 0, 0, 0);
    World().resetOffscreen_ = true;
    EXPECT_TRUE(GameForm::StaticRender(g, nullptr));
    EXPECT_EQ(A().GetGameObjectSize(), 0);
    EXPECT_FALSE(World().resetOffscreen_);
}

// The lamps above the shop fall outside the scene's rows on this screen: the
// right-hand one shows, in the scene's place.
TEST_F(ShopSceneTest, LampsFromSevenInTheEvening) {
    GameContext::Current().resCom_ = SolidSet(400, {{42, 1}}, 2, 2);
    ScenePixels pixels;
    // Integer division truncates toward zero: (300 - 407) / 2 is -53, so top is ANDROID_Y_ADJUST -
    // 2 and the lamp is looked for at y ANDROID_Y_ADJUST + 63.
    const int32_t top = World().ANDROID_Y_ADJUST + (300 - 407) / 2 + 51;
    for (auto [hh, mm, lit] : {std::tuple{18, 59, false}, std::tuple{19, 0, true}}) {
        At(4, hh, mm);
        pixels.Paint([this](tovel::vanta::ui::Graphics* t) { ASSERT_TRUE(Render(t)); });
        // Four pixels are exactly one 2 x 2 lamp, so a second visible lamp would fail here too.
        EXPECT_EQ(pixels.Count(SheetColour(42, 0)), lit ? 4 : 0) << hh << ":" << mm;
        EXPECT_EQ(pixels.At(215, 65 + top) == SheetColour(42, 0), lit) << hh << ":" << mm;
    }
}

TEST_F(ShopSceneTest, AWaitingMoneySlotHidesTheLaterOnesForTheFrame) {
    auto com = SpriteSets::Make(60);
    SpriteSets::Put(*com, AppData::RESCOM_SEB_NUMBER00, SpriteSets::Cells(12, 6, 8));
    GameContext::Current().resCom_ = com;
    auto& w = World();
    auto put = [&w](size_t slot, int32_t frame, int32_t value) {
        w.effect_[slot] = GameForm::EFFECT_USE_MONEY;
        w.effectFrame_[slot] = frame;
        w.effectValue_[slot] = value;
    };
    // The values have one digit, so a drawn slot gives one image and the image count equals the
    // number of slots drawn. Slot 2 is well past its wait and is missing solely because slot 1
    // comes before it.
    put(0, 30, 5);  // just started: drawn at its lowest point
    put(1, 31, 7);  // still waiting: hides what follows
    put(2, 20, 9);
    RecordingPainter p;
    GameForm::DrawEffect(p);
    const Calls drawn = p.Only("image");
    ASSERT_EQ(drawn.size(), 1u);
    // rfind with position 0 tests for a prefix, which leaves the rest of the recorded call open.
    EXPECT_EQ(drawn[0].rfind("image #0 162 76", 0), 0u) << drawn[0];

    w.effectFrame_[1] = 30;
    // Empties the recorder, otherwise the first pass's image would be counted again.
    p.Take();
    GameForm::DrawEffect(p);
    EXPECT_EQ(p.Only("image").size(), 3u);
}

TEST_F(ShopSceneTest, ViewSizeRestoredWhenAStepThrows) {
    // Sizes the scene would not choose itself, so that finding them afterwards proves a restore.
    World().VIEW_W = 111;
    World().VIEW_H = 222;
    World().monthNewsFrame_ = 7;
    At(2, 3);
    // A common set loaded without the report board: drawing it throws.
    auto com = BoardSet(2, 2);
    com->seb[kReportBoard] = nullptr;
    GameContext::Current().resCom_ = com;
    EXPECT_THROW(Render(), core::NullReferenceException);
    EXPECT_EQ(World().VIEW_W, 111);
    EXPECT_EQ(World().VIEW_H, 222);
    // The code set on the way to the failing step survives the throw, unlike the view size.
    EXPECT_EQ(World().errCode_, 210);
    // com is the same set the context holds, so putting the sprite in repairs it in place, and the
    // next render also shows the restore on the normal path.
    PutSolidSprite(*com, kReportBoard, 1, 2, 2);
    ASSERT_TRUE(Render());
    EXPECT_EQ(World().VIEW_W, 111);
}

// ---- shelves

class ShelfTest : public SceneTestBase {
  protected:
    Shelf& S() { return Shop().shelf_[0]; }  // at (20, 164)
    // Writes the stock fields directly and leaves goods_ alone, so the sweet has no body piece
    // unless a case adds one.
    void Stock(int32_t kind, int32_t capacity, int32_t amount) {
        S().available_ = true;
        S().kind_ = kind;
        S().maxAmountsOfGoods_ = capacity;
        S().amountsOfGoods_ = amount;
    }
};

// The sets a shelf draws from, each sheet 4 x 4 in a colour of its own per
// set, sprite and frame, so that a wrong picture, frame or place shows.
class ShelfDrawTest : public ShelfTest {
  protected:
    using ResourceManager = tovel::vanta::ui::ResourceManager;
    ShelfDrawTest() {
        auto& c = GameContext::Current();
        c.resShelf_ = Sheets(1, {{0, 6}}, 1);
        // Five picture slots, with only kind 4 filled below; the other kinds must draw without
        // one.
        c.resShelf_->img = tovel::vanta::ui::SebImages(5);
        // Kind 4's picture is 30 high; its boxes stand by it.
        c.resShelf_->img[4] = core::New<tovel::vanta::ui::SebImage>(16, 30);
        c.resBox_ = Sheets(1, {{0, 26}}, 2);
        c.resEffect_ = Sheets(11, {{0, 2}, {3, 10}, {10, 6}}, 3);
        c.resCom_ = Sheets(178, {{115, 6}, {153, 1}, {177, 2}}, 4);
    }
    // Builds a set of the given size and fills the listed slots with one-layer sprites of plain 4
    // x 4 frames.
    static core::Ref<ResourceManager> Sheets(
        int32_t size, std::initializer_list<std::pair<int32_t, int32_t>> slots, uint32_t set) {
        auto out = SolidSet(size, {});
        for (auto [slot, frames] : slots) {
            std::string t = "frames " + std::to_string(frames) + "\nlayer\n";
            for (int32_t f = 0; f < frames; ++f) {
                char hex[9];
                // Red comes from the set, green from the slot and blue from the frame. The largest
                // sprite here has 26 frames, so blue peaks at 25 * 9 + 10 = 235 and stays within
                // its byte; from frame 28 on it would spill into green.
                std::snprintf(hex, sizeof hex, "%08x",
                              0xFF000000u | set * 50 << 16 | uint32_t(slot * 7 % 256) << 8 |
                                  uint32_t(f * 9 + 10));
                t += "key " + std::to_string(f) + " tex=-2 x=0 y=0 w=4 h=4 color=" + hex + "\n";
            }
            SpriteSets::Put(*out, slot, t);
        }
        return out;
    }
    // A picture straight from a set, as a shelf should draw it.
    struct Pic {
        // A pointer to the context's member, not the set itself, so the set is looked up when the
        // picture is painted.
        core::Ref<ResourceManager> GameContext::*set;
        int32_t seb, frame, x, y;
    };
    static ScenePixels::Draw Pictures(std::vector<Pic> pics) {
        // The list is captured by value because the returned painter runs after this call has
        // ended.
        return [pics](tovel::vanta::ui::Graphics* t) {
            for (const Pic& p : pics)
                (GameContext::Current().*p.set)
                    ->DrawSeb(*t, float(p.x), float(p.y), p.seb, p.frame);
        };
    }
    static constexpr auto kShelf = &GameContext::resShelf_, kBox = &GameContext::resBox_,
                          kEffect = &GameContext::resEffect_, kCom = &GameContext::resCom_;

    ::testing::AssertionResult Draws(int32_t x, int32_t y, std::vector<Pic> expected) {
        // Compares pixels, so the expected pictures must be in painting order where they overlap,
        // and an empty list means nothing may be drawn.
        return pixels.Same([this, x, y](tovel::vanta::ui::Graphics* t) { S().Draw(t, x, y, 0); },
                           Pictures(std::move(expected)));
    }
    ScenePixels pixels;
};

TEST_F(ShelfDrawTest, BoxesLaidOutByCapacityAndKindOffset) {
    // Kind 2 stands its goods 2 lower, kind 4 by its picture's height (13 -
    // 30); no body piece: the sponge box (25).
    struct Case {
        int32_t kind, capacity, amount;
        std::vector<std::pair<int32_t, int32_t>> boxes;
    };
    // The shelf's picture goes 20 above the y passed in, 100 to 80. With capacity 8 the third box
    // starts a new column at x 32; with capacity 4 the second one already does.
    const Case cases[] = {
        {2, 8, 3, {{24, 81}, {24, 90}, {32, 81}}},
        {4, 4, 2, {{24, 67}, {32, 67}}},
        {1, 7, 3, {}},  // no layout for this capacity
    };
    for (const Case& c : cases) {
        Stock(c.kind, c.capacity, c.amount);
        std::vector<Pic> expected = {{kShelf, 0, c.kind, 20, 80}};
        for (auto [x, y] : c.boxes)
            expected.push_back({kBox, 0, 25, x, y});
        EXPECT_TRUE(Draws(20, 100, expected)) << "kind " << c.kind;
    }
}

TEST_F(ShelfDrawTest, RestockBouncesWithTheFireworks) {
    Stock(1, 4, 0);
    const int32_t bounce[] = {-2, -3, -4, -4, -3, -2};
    // Runs the countdown one step past the end: jump 10 reads bounce[5] = -2 with firework frame
    // 0, jump 5 reads bounce[0] = -2 with frame 5, and jump 4 is back at rest without fireworks.
    for (int32_t jump = 10; jump >= 4; --jump) {
        S().Jump(jump);
        const int32_t b = jump >= 5 ? bounce[jump - 5] : 0;
        std::vector<Pic> expected = {{kShelf, 0, 1, 20, 80 + b}};
        if (jump >= 5)
            expected.push_back({kEffect, 10, 10 - jump, 42, 85});
        EXPECT_TRUE(Draws(20, 100, expected)) << "jump " << jump;
    }
}

TEST_F(ShelfDrawTest, UnavailableShelfDrawsNothingAtAll) {
    Stock(1, 4, 4);
    S().available_ = false;
    // Jump, both effects and the sale are all set, so any of them drawn before the availability
    // check would show.
    S().Jump(8);
    S().SetEffect(Shelf::EFFECT_ID_INTEREST, 0, 10);
    S().SetUpEffect(Shelf::EFFECT_ID_POP, 0, 20);
    World().sale_halfPrice_ = 5;
    EXPECT_TRUE(Draws(20, 100, {}));
}

TEST_F(ShelfDrawTest, SaleMarkAndEffectsStandWhereTheyBelong) {
    Stock(1, 4, 0);
    World().sale_halfPrice_ = 5;
    S().frame_ = 15;
    S().SetEffect(Shelf::EFFECT_ID_INTEREST, 0, 19);
    S().SetUpEffect(Shelf::EFFECT_ID_PRICE, 0, 16);
    // Drawn in a window at (50, 103): the mark stays at the floor place.
    EXPECT_TRUE(Draws(50, 103,
                      {{kShelf, 0, 1, 50, 83},
                       {kEffect, 3, 0, 70, 85},
                       {kCom, 115, 2, 70, 71},
                       {kCom, 153, 0, 27, 157}}));
}

TEST_F(ShelfDrawTest, SelectionFramesOnlyWhileChoosing) {
    auto green = [this](tovel::vanta::ui::Graphics* t) { S().DrawGreenSquare(t); };
    auto red = [this](tovel::vanta::ui::Graphics* t) { S().DrawRedSquare(t); };
    EXPECT_TRUE(pixels.Same(green, Pictures({})));
    EXPECT_TRUE(pixels.Same(red, Pictures({})));
    World().selectChelfFlag_ = true;
    // Both frames stand 33 above the shelf's floor y, 164 - 33 = 131, and differ in the sprite's
    // frame.
    EXPECT_TRUE(pixels.Same(green, Pictures({{kCom, 177, 0, 20, 131}})));
    EXPECT_TRUE(pixels.Same(red, Pictures({{kCom, 177, 1, 20, 131}})));
}

TEST_F(ShelfTest, DrawingTheSceneSetsTheBoxKindTheOvensBake) {
    Stock(1, 4, 1);
    auto& piece = S().goods_.haveMaterial_.AddNew();
    piece.genre_ = 3;
    piece.id_ = 29;  // a doughnut body
    // A leftover value that matches neither sweet, so the kind read below must come from the
    // render.
    S().goods_.sucretKind_ = 9;
    ASSERT_TRUE(Render());
    EXPECT_EQ(S().goods_.sucretKind_, Shelf::SWEETS_SHELF_DONUT);
    game::data::Oven& oven = Shop().oven_[0];
    EXPECT_EQ(oven.GetMakeSucretKind(), Shelf::SWEETS_SHELF_DONUT);

    // piece refers to the entry inside the shelf's goods, so this changes the shelf at once, while
    // the oven goes on reading the kind stored by the last render.
    piece.id_ = 1;                                                   // now an ice
    EXPECT_EQ(oven.GetMakeSucretKind(), Shelf::SWEETS_SHELF_DONUT);  // not drawn yet
    ASSERT_TRUE(Render());
    EXPECT_EQ(oven.GetMakeSucretKind(), Shelf::SWEETS_SHELF_ICE);
}

}  // namespace
}  // namespace sweetshop::test
