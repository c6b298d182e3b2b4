// A form's standard window: its rectangle, the paged title, the page arrows
// of the top form, the move up at the bottom of the view, the command area
// and the left and right arrows.

#include "game/boot/FormWindow.h"
#include "tests/framework/app/FormTestSupport.h"
#include "tests/game/boot/FormsFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::boot::FormWindow;
using tovel::vanta::form::FormBase;

class FormWindowTest : public StateTest {
  protected:
    FormWindowTest() {
        for (auto& f : {below, top})
            manager.Push(f);
        manager.Execute();
        auto com = SpriteSets::Make(400);
        SpriteSets::Put(*com, AppData::RESCOM_SEB_WINDOW_CORNER_MIDDLE, SpriteSets::Cells(4, 4, 4));
        SpriteSets::Put(*com, AppData::RESCOM_SEB_FINGER_L, SpriteSets::Cells(2, 9, 7, 1));
        SpriteSets::Put(*com, AppData::RESCOM_SEB_SCROLL_ARROW, SpriteSets::Cells(4, 6, 8, 1));
        SpriteSets::Put(*com, AppData::RESCOM_SEB_BARW, SpriteSets::Cells(4, 10, 12));
        GameContext::Current().resCom_ = com;
        view.SetHeight(300);
        GameView::SetInstance(&view);
    }
    ~FormWindowTest() override { GameView::SetInstance(nullptr); }
    // The areas the view was given, as "id value flag margins at x y w h".
    Calls Touches() {
        Calls out;
        for (size_t i = 0; i < view.areas.size(); ++i) {
            const auto& r = view.rects[i];
            out.push_back(view.areas[i] + " at " + std::to_string(r[0]) + " " +
                          std::to_string(r[1]) + " " + std::to_string(r[2]) + " " +
                          std::to_string(r[3]));
        }
        return out;
    }
    FormWindow::Rect Draw(FormBase* form, int32_t draw, int32_t barArwSpace, int32_t flag,
                          int32_t page, int32_t pageMax) {
        return window.Draw(g, form, draw, arwFrame, 200, 120, String(u"T"), 8, 4, 30, barArwSpace,
                           flag, page, pageMax);
    }

    formtest::FormManagerBase manager;
    Ref<FormBase> below = core::New<FormBase>(2), top = core::New<FormBase>(4);
    RecordingPainter g;
    FormWindow window;
    int32_t arwFrame = 0;
    FormsHost headless;  // the view asks for the screen
    RecordingView view;
};

TEST_F(FormWindowTest, RectangleAndTheMoveUpAtTheBottomOfTheView) {
    using R = FormWindow::Rect;
    EXPECT_EQ(Draw(top.get(), 0, -1, FormWindow::WNDFLAG_BOX, 0, -1),
              (R{76, 220, 180, 20, 201, 105, 80, 212, 150, 28, 185, 71}));
    EXPECT_EQ(g.calls.front(), "rect 19 58 201 122 #4d3e38");  // the titled window at GTop 0
    EXPECT_EQ(g.Only("text"), (Calls{"text T 117 62 17 #f5fff1"}));
    EXPECT_EQ(g.Only("fill 30 82")[0], "fill 30 82 182 68 #fef9ed");  // the cream box
    g.Take();

    // 14 pixels past a 300-high view: the window, its rectangle and its
    // arrows move up by exactly that.
    g.originY = 300 + 14 - (120 + FormWindow::TITLE_HEIGHT + 6);
    EXPECT_EQ(Draw(top.get(), 0, -1, 0, 0, 2),
              (R{62, 220, 166, 20, 201, 105, 66, 212, 136, 28, 185, 71}));
    EXPECT_EQ(g.calls.front(), "rect 19 44 201 122 #4d3e38");
    EXPECT_EQ(Touches(), (Calls{"1 16 - at 35 53 10 12", "1 18 - at 200 53 10 12"}));
    EXPECT_TRUE(g.Only("fill 30").empty());  // no box flag
    EXPECT_EQ(FormWindow::GetBoxHeaderY(80), 64);
    EXPECT_EQ(FormWindow::GetBoxFooterY(150), 154);
}

TEST_F(FormWindowTest, PageTitleAndArrowsOnlyForTheTopForm) {
    Draw(top.get(), 0, -1, 0, 0, 0);
    Draw(top.get(), 0, -1, 0, 0, 1);
    Draw(top.get(), 0, -1, 0, 2, 3);
    Draw(top.get(), 0, -1, 0, 2, 3);  // the same title again, built once
    EXPECT_EQ(g.Only("text"),
              (Calls{"text T 117 62 17 #f5fff1", "text T 1/1 105 62 17 #f5fff1",
                     "text T 3/3 105 62 17 #f5fff1", "text T 3/3 105 62 17 #f5fff1"}));
    EXPECT_EQ(view.areas.size(), 4u);  // only the two paged windows of 3
    EXPECT_EQ(arwFrame, 4);

    // Stepping with draw_ when no bar space is given: 0, 1, 2, 3 pixels out.
    view.areas.clear(), view.rects.clear();
    for (int32_t draw : {0, 5, 10, 15, 20})
        Draw(top.get(), draw, -1, FormWindow::WNDFLAG_LEFT_ARW, 0, -1);
    EXPECT_EQ(Touches(),
              (Calls{"1 16 - at 35 67 10 12", "1 16 - at 34 67 10 12", "1 16 - at 33 67 10 12",
                     "1 16 - at 32 67 10 12", "1 16 - at 35 67 10 12"}));
    // With a bar space: stepping with the arrows' own counter, advanced first.
    view.areas.clear(), view.rects.clear();
    arwFrame = 4;
    for (int i = 0; i < 2; ++i)
        Draw(top.get(), 0, 30, FormWindow::WNDFLAG_RIGHT_ARW, 0, -1);
    EXPECT_EQ(Touches(), (Calls{"1 18 - at 154 67 10 12", "1 18 - at 154 67 10 12"}));
    EXPECT_EQ(arwFrame, 6);

    // Below the top form: no arrows, and the counter stays.
    view.areas.clear(), view.rects.clear();
    Draw(below.get(), 0, 30, 0, 0, 5);
    EXPECT_TRUE(view.areas.empty());
    EXPECT_EQ(arwFrame, 6);
}

TEST_F(FormWindowTest, CommandAreaAndSideArrows) {
    Calls areas;
    auto add = [&](int32_t x, int32_t y, int32_t w, int32_t h) {
        areas.push_back(std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) +
                        " " + std::to_string(h));
    };
    g.clip[1] = 50;
    FormWindow::FillCommandArea(g, false, 10, 40, 100, 20, true, add);  // the visible part
    FormWindow::FillCommandArea(g, true, 10, 0, 100, 20, true, add);    // wholly outside
    EXPECT_EQ(areas, (Calls{"10 50 100 10"}));
    EXPECT_EQ(g.Take(), (Calls{"fill 10 0 100 20 #f5b569", "image #1 113 10 0 0 9 7"}));
    FormWindow::FillCommandArea(g, true, 10, 0, 100, 20, false, add);
    EXPECT_EQ(g.Take(), (Calls{"fill 10 0 100 20 #f5b569"}));

    const std::pair<int32_t, int32_t> steps[] = {{0, 0}, {12, 1}, {24, 2}, {36, 0}};
    for (auto [draw, k] : steps) {
        FormWindow::DrawLRArrow(g, draw, 50, 90, 100, false);
        EXPECT_EQ(g.Take(), (Calls{"image #1 " + std::to_string(50 - k) + " 90 30 0 6 8",
                                   "image #1 " + std::to_string(150 + k) + " 90 10 0 6 8"}))
            << draw;
    }
    FormWindow::DrawLRArrow(g, 24, 50, 90, 100, true);
    EXPECT_TRUE(g.calls.empty());  // the game view draws them
    EXPECT_EQ(Touches(),
              (Calls{"23 16 0 50,10,50,50 at 48 90 6 8", "23 18 0 10,50,50,50 at 150 90 6 8"}));
}

}  // namespace
}  // namespace sweetshop::test
