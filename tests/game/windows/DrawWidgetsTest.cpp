// Menus and the info widgets on a recording painter: the side list's rows,
// areas, colours and badges, the bottom bar's cells, the row height and a
// sub-menu's place, the medal counters, the rarity marks, the darkening and
// the top information bar.

#include <gtest/gtest.h>

#include "game/boot/GamePad.h"
#include "game/state/GameContext.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/windows/WindowsFixture.h"

namespace sweetshop::test {
namespace {

namespace windows = game::windows;

// Runs the menu and widget drawing of SubForm against a painter that records each call as a line
// of text, then compares those lines, while the rectangles and areas a menu registers are read
// from the view. The constructor puts small stand-alone sprite sets into the shared game context
// before anything is drawn. Cases set fields such as frame_ and select_ by hand, call the draw
// method and filter the record with Only. Since the record grows with each draw, g.Take() has to
// empty it before a further draw is judged alone.
class DrawWidgetsTest : public WindowsTest {
  protected:
    DrawWidgetsTest() {
        View(300);
        auto& c = game::state::GameContext::Current();
        c.resCom_ = SpriteSets::Make(400, 4);
        for (int32_t seb : {9, 14, 40, 93, 148, 156, 278})
            SpriteSets::Put(*c.resCom_, seb, SpriteSets::Cells(13, 7, 9));
        // The clock's digits on an image of their own, to pick them out.
        SpriteSets::Put(*c.resCom_, 39, SpriteSets::Cells(13, 7, 9, 2));
        c.resBack_ = SpriteSets::Make(10);
        SpriteSets::Put(*c.resBack_, 7, SpriteSets::Cells(1, 240, 100));
        World().titleNow_ = false;
    }
    // Cases call this again to change the height in mid-case. The scale of 100 is the base against
    // which the keypad's own scale is measured in the row height case.
    void View(int32_t height) {
        view.SetSize(240, height);
        view.SetScaleRatio(100);
    }
    // Each pair is a row's menu id and its state, 1 for enabled and 0 for disabled, in order from
    // the top.
    static core::Ref<SubForm> Menu(int32_t kind,
                                   std::initializer_list<std::pair<int32_t, int32_t>> rows) {
        auto w = core::New<SubForm>(kind);
        for (const auto& row : rows)
            w->AddMenu(row.first, row.second);
        return w;
    }
    // The y of each recorded image, in drawing order. The scan's result is not looked at, so the
    // caller must pass image lines only; the limit of 15 leaves room for the terminator in name.
    static std::vector<int32_t> Ys(const Calls& images) {
        std::vector<int32_t> out;
        for (const auto& c : images) {
            char name[16];
            float x, y;
            std::sscanf(c.c_str(), "image %15s %f %f", name, &x, &y);
            out.push_back(int32_t(y));
        }
        return out;
    }
    RecordingPainter g;
};

// The drawn width runs 1, 25, 50, 75 over frames 0 to 3, while the registered rectangles have the
// full 75 from the first draw on.
TEST_F(DrawWidgetsTest, SideListOpensFromOneColumnButRegistersWholeRows) {
    View(240);
    auto w = Menu(SubForm::TYPE_SUCRET_MENU, {{windows::MENU_SUCRET_MAKE, 1},
                                              {windows::MENU_SUCRET_RECIPE, 1},
                                              {windows::MENU_SHELF_INFO, 1},
                                              {windows::MENU_MATERIAL_INFO, 1},
                                              {windows::MENU_DEVELOP, 1},
                                              {windows::MENU_ADVERTISE, 1},
                                              {windows::MENU_RECOMMEND, 1}});
    w->select_ = -1;
    w->frame_ = 0;
    w->DrawMenu(g, 1);
    // Seven rows on a 240-high view: the top one at 240 - 56 - 7 x 25 = 9.
    const Calls fills = g.Only("fill");
    ASSERT_EQ(fills.size(), 7u) << "the inner fill of a one-pixel row draws nothing";
    EXPECT_EQ(fills[0], "fill 0 9 1 28 #5a2b20");
    // 9 + 6 x 25 = 159. The fills are 28 high on a pitch of 25, so each reaches 3 pixels into the
    // row below it.
    EXPECT_EQ(fills[6], "fill 0 159 1 28 #5a2b20");
    ASSERT_EQ(view.rects.size(), 7u);
    EXPECT_EQ(view.rects[0], (std::array<int32_t, 4>{0, 9, 75, 25}));
    EXPECT_EQ(view.areas[0], "9 " + std::to_string(SubForm::VALUE_SELECT) + " 0 20,20,5,5");

    // Its fourth frame: full width, the same areas.
    const struct { int32_t frame, width; } widths[] = {{1, 25}, {2, 50}, {3, 75}};
    for (const auto& r : widths) {
        g.Take();
        w->frame_ = r.frame;
        w->DrawMenu(g, 1);
        // Wider rows record their inner fill as well, so the count is no longer seven; the first
        // entry is still the outer fill of the top row.
        EXPECT_EQ(g.Only("fill")[0], "fill 0 9 " + std::to_string(r.width) + " 28 #5a2b20");
    }
    EXPECT_EQ(w->loop_, 4) << "one step per draw";
}

TEST_F(DrawWidgetsTest, RowColoursFollowStateSelectionAndTheShopsOffers) {
    // No plan on offer, one marked new.
    World().newFlagInvest_[5] = true;
    auto w = Menu(SubForm::TYPE_HOME_MENU, {{windows::MENU_SHOP_INFO, 1},
                                            {windows::MENU_CUSTOMER_DATA, 0},
                                            {windows::MENU_INVEST, 1},
                                            {windows::MENU_CLERK_DATA, 1}});
    // The frame at which the list has its full width.
    w->frame_ = 3;
    // Draws once with the given row chosen and returns the colour of each label from top to
    // bottom, which is the part after the last space of a text line.
    auto texts = [&](int32_t select) {
        g.Take();
        w->select_ = select;
        w->DrawMenu(g, 1);
        Calls out;
        for (const auto& c : g.Only("text"))
            out.push_back(c.substr(c.rfind(' ') + 1));
        return out;
    };
    // The plan row is grey although its state is 1, because no plan is on offer yet.
    EXPECT_EQ(texts(-1), (Calls{"#020a1c", "#687883", "#8f8f8f", "#020a1c"}));
    EXPECT_EQ(texts(1), (Calls{"#020a1c", "#ffffff", "#8f8f8f", "#020a1c"}))
        << "a disabled row turns white when chosen";
    EXPECT_EQ(texts(2), (Calls{"#020a1c", "#687883", "#8f8f8f", "#020a1c"}))
        << "a greyed plan row stays grey";
    // One plan on offer is enough for the row to turn white when chosen. Unchosen it is #141414,
    // not the #020a1c of the other enabled rows.
    World().investAvailable_[5] = game::state::WorldState::INVEST_AVAILABLE;
    EXPECT_EQ(texts(2)[2], "#ffffff");
    EXPECT_EQ(texts(-1)[2], "#141414");
    // The label: x anchor 96 + 25, one pixel higher when chosen.
    g.Take();
    w->select_ = 0;
    w->DrawMenu(g, 1);
    const Calls labels = g.Only("text");
    // Four rows end 56 above the bottom: 300 - 56 - 100 = 144. The chosen first label is then at
    // 151 and the unchosen second at 177.
    const int32_t top = 300 - 56 - 25 * 4;
    EXPECT_EQ(labels[0], "text 店舗情報 121 " + std::to_string(top + 4 + 1 + 2) + " 2 #ffffff");
    EXPECT_EQ(labels[1],
              "text お客一覧 121 " + std::to_string(top + 25 + 4 + 1 + 3) + " 2 #687883");
    // One badge: the plan row's.
    int32_t badges = 0;
    // Looks for x 87 and y 144 + 50 + 2 = 196, two pixels into the third row; the spaces around
    // the numbers keep longer ones from matching.
    for (const auto& c : g.Only("image"))
        badges += c.find(" 87 " + std::to_string(top + 50 + 2) + " ") != std::string::npos;
    EXPECT_EQ(badges, 1);
}

TEST_F(DrawWidgetsTest, BottomBarOnlyRegistersItsCells) {
    auto w = Menu(SubForm::TYPE_MAIN_MENU,
                  {{windows::MENU_SUCRET, 1}, {windows::MENU_INFO, 1}, {windows::MENU_SYSTEM, 1}});
    // The painter's origin is taken off the registered y: 300 - 54 - 13 = 233, where an origin of
    // 0 would give 246.
    g.originX = 0;
    g.originY = 13;
    w->DrawMenu(g, 0);
    EXPECT_TRUE(g.calls.empty());
    ASSERT_EQ(view.rects.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(view.rects[size_t(i)], (std::array<int32_t, 4>{48 * i, 300 - 54 - 13, 48, 53}));
        EXPECT_EQ(view.areas[size_t(i)],
                  "8 " + std::to_string(SubForm::VALUE_MAIN_MENU_SELECT + i) + " 0 0,0,0,0");
    }
}

TEST_F(DrawWidgetsTest, RowHeightAndSubMenuPlace) {
    const struct {
        int32_t viewH, y, height;
    } rows[] = {{240, 100, 24}, {300, 100, 26}, {240, 84, 26}};
    for (const auto& r : rows) {
        View(r.viewH);
        auto w = Menu(SubForm::TYPE_INFO, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}});
        w->y_ = r.y;
        w->UpdateMenuLayout();
        EXPECT_EQ(w->menuHeight_, r.height) << r.viewH << " " << r.y;
    }
    View(300);
    auto parent = Menu(SubForm::TYPE_INFO, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}});
    parent->y_ = 40;
    auto child = Menu(SubForm::TYPE_CLERK_MENU, {{1, 1}});
    child->submenuParent_ = parent.get();
    child->submenuIndex_ = 2;
    child->UpdateMenuLayout();
    EXPECT_EQ(child->menuHeight_, 26);
    // Rows step by their height less one: 40 + 2 x 25 = 90.
    EXPECT_EQ(child->y_, 90);
    // The keypad frame over the view leaves less room: at scale 250 over a
    // view at 100 it covers 250 x 44 / 100 + 10 = 120 of 300.
    game::boot::GamePad pad;
    pad.mode_ = game::boot::GamePad::MODE_OVERLAP;
    pad.SetScaleRatio(250);
    game::boot::GamePad::SetInstance(&pad);
    child->UpdateMenuLayout();
    // With 180 left, the child's single row would still fit, but the parent's six rows would end
    // at 40 + 156 = 196.
    EXPECT_EQ(child->menuHeight_, 24);
    EXPECT_EQ(child->y_, 40 + 23 * 2);
    // The same pad at the same scale takes no room in plain mode.
    pad.mode_ = game::boot::GamePad::MODE_PLAIN;
    child->UpdateMenuLayout();
    EXPECT_EQ(child->menuHeight_, 26);
    // The pad is a local, so the instance must be cleared before the case ends, or later cases
    // would reach a destroyed object.
    game::boot::GamePad::SetInstance(nullptr);
}

TEST_F(DrawWidgetsTest, MenusAreTheSevenKinds) {
    for (int32_t kind = 0; kind < WindowKinds::KIND_COUNT; ++kind) {
        // The kinds stand here as numbers, so renumbering a menu kind fails this case.
        const bool menu = kind == 3 || kind == 4 || kind == 25 || kind == 30 || kind == 48 ||
                          kind == 51 || kind == 59;
        EXPECT_EQ(core::New<SubForm>(kind)->IsMenu(), menu) << kind;
    }
}

TEST_F(DrawWidgetsTest, MedalCountersSetTheirOriginAndPutItBack) {
    auto w = core::New<SubForm>(SubForm::TYPE_DIALOG);
    // On the title nothing is drawn, not even the origin change.
    World().titleNow_ = true;
    w->DrawMedalInfo(g, 10, 20);
    EXPECT_TRUE(g.calls.empty());
    World().titleNow_ = false;
    g.originX = 5;
    g.originY = 7;
    w->DrawMedalInfo(g, 10, 20);
    ASSERT_GE(g.calls.size(), 3u);
    EXPECT_EQ(g.calls.front(), "origin 10 20");
    EXPECT_EQ(g.calls.back(), "/origin");
    const auto cells = Cells(g);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), (std::pair<int, int>{0, 185}));
    g.Take();
    // With both flags set, cell 2 stands at x 185, where cell 0 stood before, and cell 3 at x 132.
    w->DrawMedalInfo(g, 0, 0, true, true);
    int32_t flashing = 0;
    for (const auto& c : Cells(g))
        flashing += (c.first == 2 && c.second == 185) + (c.first == 3 && c.second == 132);
    EXPECT_EQ(flashing, 2);
}

TEST_F(DrawWidgetsTest, RarityMarksDarkeningAndTopBar) {
    SubForm::DrawRareGauge(g, 5, 30, 40);
    // Pairs of cell and x: one mark per grade, 6 apart, and none for grade 0.
    EXPECT_EQ(Cells(g),
              (std::vector<std::pair<int, int>>{{1, 30}, {1, 36}, {1, 42}, {1, 48}, {1, 54}}));
    g.Take();
    SubForm::DrawRareGauge(g, 0, 30, 40);
    EXPECT_TRUE(g.calls.empty());

    // The image is 100 high and height / 100 + 1 copies are drawn, so a height of exactly 300 gets
    // a fourth copy starting at the bottom edge.
    for (const auto& [h, ys] : {std::pair{299, std::vector<int32_t>{0, 100, 200}},
                                std::pair{300, std::vector<int32_t>{0, 100, 200, 300}}}) {
        View(h);
        g.Take();
        SubForm::DrawScreenBlack(g);
        EXPECT_EQ(g.calls.front(), "origin 0 0") << h;
        EXPECT_EQ(g.calls.back(), "/origin") << h;
        EXPECT_EQ(Ys(g.Only("image")), ys) << h;
    }

    // The clock in steps of ten minutes: 7:05 shows 7, the colon and 00.
    auto clock = [&](int32_t hour, int32_t minute) {
        app_->SetSaveInt(game::state::SAVEI_WEEK, 0);
        // The saved time counts four units to the second: 7:05 is 25500 seconds, stored as 102000.
        app_->SetSaveInt(game::state::SAVEI_TIME, (hour * 3600 + minute * 60) * 4);
        g.Take();
        SubForm::DrawTopInfo(g);
        std::vector<int> frames;
        for (const auto& c : g.Only("image #2")) {
            float x, y, u;
            std::sscanf(c.c_str(), "image #2 %f %f %f", &x, &y, &u);
            // The digit cells lie 10 apart in their image, so u / 10 is the digit itself, and 10
            // is the colon.
            frames.push_back(int(u) / 10);
        }
        return frames;
    };
    EXPECT_EQ(clock(7, 5), (std::vector<int>{7, 10, 0, 0}));
    // Minutes are cut down to the ten, not rounded. The hour has no leading zero, so 7 gives four
    // cells and 12 gives five.
    EXPECT_EQ(clock(7, 59), (std::vector<int>{7, 10, 5, 0}));
    EXPECT_EQ(clock(12, 20), (std::vector<int>{1, 2, 10, 2, 0}));
}

}  // namespace
}  // namespace sweetshop::test
