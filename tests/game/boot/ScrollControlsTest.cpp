// The game view's scroll controls: the thumb's geometry, the bar's
// registration while idle, dragged and with nothing to scroll, the drag and
// button handlers as tables, and a finger that slides off a list's edge row
// onto the scroll button.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/state/MakingState.h"
#include "tests/game/boot/ViewRig.h"

namespace sweetshop::test {
namespace {

using V = GameView;
using O = TouchOption;
using E = TouchEvent;

// The figures work out for 30 entries, one more than the 29 passed: position 20 starts at 20 + 20
// * 100 / 30 = 86, and the thumb is 100 * 10 / 30 = 33 high. At position 25 it starts at 103, and
// only 17 pixels are left before the track ends at 120.
TEST(ScrollThumb, ThumbFollowsThePositionAndEndsAtTheTrackBottom) {
    struct Case {
        int32_t position;
        std::optional<std::pair<int32_t, int32_t>> thumb;
    } cases[] = {
        {0, std::pair{20, 33}},
        {20, std::pair{86, 33}},
        {25, std::pair{103, 17}},  // beyond count - visible: shortened
        {30, std::nullopt},        // at count: nothing drawn
    };
    for (const Case& c : cases) {
        const auto t =
            V::DrawVerticalScroll(nullptr, 200, 20, 5, 100, c.position, 29, 10, false, 0);
        ASSERT_EQ(t.has_value(), c.thumb.has_value()) << c.position;
        if (t) {
            EXPECT_EQ(t->y, c.thumb->first) << c.position;
            EXPECT_EQ(t->h, c.thumb->second) << c.position;
        }
    }
}

// A list of `visible` rows over `count` entries with a scroll bar whose
// cursor is the form's selection; rows are 20 high from y 40.
struct ListForm {
    int32_t count = 30, visible = 10, barId = V::ID_VSCROLLBAR;
    int32_t flags = 0;
    // The position is read at each draw, so the rows follow a scroll on the next pass. A row's
    // value carries the entry's own index, top + i, not its place on the screen. With fewer
    // entries than places just the entries are registered, 8 rows for a count of 8.
    void operator()(Graphics* g, ViewForm& form) const {
        const int32_t top = form.values[V::VALUE_SCROLL];
        for (int32_t i = 0; i < std::min(visible, count - top); ++i)
            V::AddTouch(g, V::ID_SLIST, 100, 40 + 20 * i, 100, 18, V::VALUE_SELECT | (top + i));
        V::AddTouch(g, barId, 220, 40, 5, 20 * visible, V::VALUE_SCROLL,
                    O::Create({count, visible, V::VALUE_SELECT}, flags));
    }
};

// The list is copied because callers pass a temporary. The form is held by reference, which holds
// good since the lambda is stored in that same form.
void ShowList(ViewForm& form, const ListForm& list) {
    form.draw = [&form, list](Graphics* g) { list(g, form); };
}

// Searches from the back, so of several areas with one id the one at the highest index is
// returned; null if there is none.
const TouchComponent* Find(GameView& view, int32_t id) {
    for (int32_t i = view.GetComponentLength() - 1; i >= 0; --i)
        if (view.GetComponent(i)->id == id)
            return view.GetComponent(i);
    return nullptr;
}

// An area reads id, x, y, width, height: 200 - 20 = 180 across and 33 + 2 * 20 = 73 high. It ends
// at 240, which leaves 35 of the right margin's 40 and makes the width 60.
TEST_F(ViewRig, AnIdleBarIsItsThumbGrownAndABarAtTheEndKeepsItsRectangle) {
    auto form = core::New<ViewForm>();
    form->draw = [&](Graphics* g) {
        V::AddTouch(g, V::ID_VSCROLLBAR, 200, 20, 5, 100, V::VALUE_SCROLL, O::Create({30, 10, -1}));
    };
    Show(form);
    // The thumb (200, 20, 5, 33), margins 20 and 40, 20 more above and below.
    EXPECT_EQ(Areas(V::ID_VSCROLLBAR), std::vector<std::string>{"12 180 0 60 73"});
    // At position 30, the count, there is no thumb to grow, so the whole track of 100 gains 20 at
    // either end.
    form->values[V::VALUE_SCROLL] = 30;
    Run(2);
    EXPECT_EQ(Areas(V::ID_VSCROLLBAR), std::vector<std::string>{"12 180 0 60 140"});
}

// Eight entries fit into ten places. The bar then starts at 220 instead of 200, and the rows take
// over those 20 pixels, which makes them 190 wide.
TEST_F(ViewRig, ABarWithNothingToScrollIsNotDraggedAndStepsAsideForTheRows) {
    auto form = core::New<ViewForm>();
    ShowList(*form, {8, 10});
    Show(form);
    const TouchComponent* bar = Find(view, V::ID_VSCROLLBAR);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPriority(), 0);
    EXPECT_EQ(bar->x, 220 - 20 + 20);
    for (int32_t i = 0; i < view.GetComponentLength(); ++i) {
        if (view.GetComponent(i)->id == V::ID_SLIST) {
            EXPECT_EQ(view.GetComponent(i)->width, 80 + 100 - 10 + 20);
        }
    }
    Down(222, 100);
    ASSERT_NE(Find(view, V::ID_VSCROLLBAR), nullptr);
    EXPECT_FALSE(Find(view, V::ID_VSCROLLBAR)->Check(O::FLAG_MAX_PRIORITY));
    Up();
}

TEST_F(ViewRig, ADraggedBarBecomesATopPriorityStripAndGridStepsMoveTheList) {
    auto form = core::New<ViewForm>();
    form->values[V::VALUE_SCROLL] = 4;
    ShowList(*form, {30, 10});
    Show(form);
    // The thumb of position 4 is at y 40 + 4 * 200 / 30 = 66, 66 high.
    Down(222, 80);
    const TouchComponent* bar = Find(view, V::ID_VSCROLLBAR);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPriority(), 3);
    // The strip begins 50 left of the bar and spans y -1000 to 1000, so a finger that strays from
    // the 5 pixel bar is still over it.
    EXPECT_EQ(Areas(V::ID_VSCROLLBAR), std::vector<std::string>{"12 170 -1000 185 2000"});
    // One grid step is (200 - 66) / 20 = 6.7 pixels.
    Move(222, 80 + 21);
    EXPECT_EQ(form->values[V::VALUE_SCROLL], 7);
    // The finger is now 215 pixels below the press, about 32 steps, but the position stops at 30 -
    // 10 = 20.
    Move(200, 295);  // off the bar, still dragging: to the end
    EXPECT_EQ(form->values[V::VALUE_SCROLL], 20);
    Up();
}

// The events are built by hand and passed straight to the view. The cursor follows the move that
// was really made: a drag of 40 from position 4 ends at 20, a move of 16, and takes the cursor
// from 5 to 21. Id 14 doubles the move, 5 + 2 * 3 = 11. At the top 2 - 4 would be negative and
// becomes 0.
TEST_F(ViewRig, DragsSetAClampedPositionAndMoveTheCursorByTheBarsKind) {
    struct Case {
        const char* name;
        int32_t id, type, dy, count, visible, position, cursor;
        int32_t wantPosition, wantCursor;
        bool cursorMoved;  // the making screen's log follows and its chick keeps quiet
    } cases[] = {
        {"grid drag of three, id 12", V::ID_VSCROLLBAR, E::TYPE_GRID_DRAG, 3, 30, 10, 4, 5, 7, 8,
         true},
        {"grid drag of three, id 14: two entries a row", V::ID_VSCROLLBAR2, E::TYPE_GRID_DRAG, 3,
         30, 10, 4, 5, 7, 11, true},
        {"grid drag past the end stops at count - visible", V::ID_VSCROLLBAR, E::TYPE_GRID_DRAG, 40,
         30, 10, 4, 5, 20, 21, true},
        {"grid drag above the top stops at 0, cursor at 0", V::ID_VSCROLLBAR3, E::TYPE_GRID_DRAG,
         -9, 30, 10, 4, 2, 0, 0, true},
        {"cell drag to row 50 of 30 with one visible row", V::ID_VSCROLLBAR, E::TYPE_CELL_DRAG, 50,
         30, 1, 3, 3, 29, 29, true},
        {"no position", V::ID_VSCROLLBAR, E::TYPE_CELL_DRAG, 2147483647, 30, 1, 3, 3, 3, 3, false},
        {"a plain drag does nothing", V::ID_VSCROLLBAR, E::TYPE_DRAG, 3, 30, 10, 4, 5, 4, 5, false},
    };
    auto form = core::New<ViewForm>();
    Show(form);
    game::state::MakingState& making = game::state::MakingState::Get();
    for (const Case& c : cases) {
        // The cases share one form and one MakingState, so each sets the values it checks before
        // sending its event.
        making.dontShowTiyokoMessage_ = 0;
        making.adjustLogCamera_ = false;
        form->values[V::VALUE_SCROLL] = c.position;
        form->values[V::VALUE_SELECT] = c.cursor;
        TouchComponent bar;
        bar.id = c.id;
        bar.value = V::VALUE_SCROLL;
        O option;
        option.args = {c.count, c.visible, V::VALUE_SELECT};
        bar.option = &option;
        E e(c.type, &bar);
        e.dy = c.dy;
        view.OnTouchEvent(e);
        EXPECT_EQ(form->values[V::VALUE_SCROLL], c.wantPosition) << c.name;
        EXPECT_EQ(form->values[V::VALUE_SELECT], c.wantCursor) << c.name;
        EXPECT_EQ(making.dontShowTiyokoMessage_, c.cursorMoved ? 35 : 0) << c.name;
        EXPECT_EQ(making.adjustLogCamera_, c.cursorMoved) << c.name;
    }
}

// Sending TYPE_ON repeatedly stands for the held button. With 8 entries and 5 visible the last
// position is 8 - 5 = 3 and the last cursor 7, both reached on the third event; further ones
// change nothing.
TEST_F(ViewRig, HoldingTheLowerButtonMovesCursorAndPositionTogetherUntilTheLastRow) {
    auto form = core::New<ViewForm>();
    Show(form);
    form->values[V::VALUE_SCROLL] = 0;
    form->values[V::VALUE_SELECT] = 4;  // the last visible row
    TouchComponent button;
    button.id = V::ID_VSCROLLBTN;
    button.value = V::VALUE_SCROLL | 1;
    O option;
    option.args = {8, 5, V::VALUE_SELECT};
    button.option = &option;
    std::vector<std::string> steps;
    for (int32_t i = 0; i < 5; ++i) {
        E on(E::TYPE_ON, &button);
        view.OnTouchEvent(on);
        steps.push_back(std::to_string(form->values[V::VALUE_SCROLL]) + "/" +
                        std::to_string(form->values[V::VALUE_SELECT]));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"1/5", "2/6", "3/7", "3/7", "3/7"}));
    // Without a cursor kind the button does nothing.
    option.args = {8, 5};
    E on(E::TYPE_ON, &button);
    view.OnTouchEvent(on);
    EXPECT_EQ(form->values[V::VALUE_SELECT], 7);
}

// The fifth row ends at 40 + 4 * 20 + 18 = 138, and the lower button begins 13 below it, at 151.
// The upper one ends at 27, again 13 away from the rows, which begin at 40.
TEST_F(ViewRig, AFingerHoldingAnEdgeRowAndSlidingPastTheListLandsOnAScrollButton) {
    auto form = core::New<ViewForm>();
    ShowList(*form, {30, 5});
    Show(form);
    EXPECT_TRUE(Areas(V::ID_VSCROLLBTN).empty());
    Down(150, 40 + 4 * 20 + 9);  // the bottom row
    EXPECT_EQ(Areas(V::ID_VSCROLLBTN), std::vector<std::string>{"13 20 151 170 240"});
    EXPECT_EQ(form->values[V::VALUE_SELECT], 4);
    Move(150, 200);  // below the list
    // Read back instead of fixed as a number; what matters is that the list moved and that the
    // cursor is still on its bottom row.
    const int32_t position = form->values[V::VALUE_SCROLL];
    EXPECT_GT(position, 0);
    EXPECT_EQ(form->values[V::VALUE_SELECT], position + 4);  // the cursor leads, the rows follow
    Up();
    // The top row brings the upper button, over the whole room above the list.
    Down(150, 45);
    EXPECT_EQ(Areas(V::ID_VSCROLLBTN), std::vector<std::string>{"13 20 0 170 27"});
    Up();
}

// The areas grow by 40 to the left, 60 to the right and 20 above and below: x is 100 - 40 = 60 and
// the width 40 + 5 + 60 = 105. The second call drops its fractions, 150.7 counting as 150, and its
// height is the whole 100 + 40, where the first has the thumb's 33 + 40.
TEST_F(ViewRig, TheScaledScrollRegistrationGrowsAnIdleBarOnAllFourSides) {
    auto form = core::New<ViewForm>();
    form->draw = [&](Graphics* g) {
        V::AddScaledScrollTouch(1.5, g, V::ID_VSCROLLBAR, 100, 40, 5, 100, V::VALUE_SCROLL,
                                O::Create({30, 10, -1}));
        V::AddScaledScrollTouch2(1.5, g, V::ID_VSCROLLBAR3, 150.7, 40.9, 5.9, 100.2,
                                 V::VALUE_SCROLL | 1, O::Create({30, 10, -1}));
    };
    Show(form);
    EXPECT_EQ(Areas(V::ID_VSCROLLBAR), std::vector<std::string>{"12 60 20 105 73"});
    EXPECT_EQ(Areas(V::ID_VSCROLLBAR3), std::vector<std::string>{"15 110 20 105 140"});
}

}  // namespace
}  // namespace sweetshop::test
