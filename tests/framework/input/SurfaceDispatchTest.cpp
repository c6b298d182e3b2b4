// Touch areas under scripted touches: one row per script, the events each
// frame step delivers (frame 0's step sees nothing yet: input arrives in the
// GUI step, after the frame step of its frame).

#include <gtest/gtest.h>

#include "framework/render/Image.h"
#include "tests/framework/input/TouchRig.h"

namespace {

using namespace touchtest;
using Script = std::function<void(Rig&)>;
using Frames = std::vector<std::string>;

TouchOption* Through() {
    return TouchOption::Create(TouchOption::FLAG_THROUGH);
}

// The frames in skipFrameStep run without a frame step, so their input waits and is delivered
// together with the next frame's.
struct Row {
    const char* name;
    std::vector<Area> areas;
    Script script;
    Frames want;  // from frame 1 on
    std::set<int> skipFrameStep = {};
};

// Covers x 10 to 70 and y 10 to 50, so (20, 20) is inside and (100, 20) is outside.
const Area kButton{"a", 1, 10, 10, 60, 40};
const Area kField{"f", 1, 0, 0, 200, 100};

class SurfaceDispatch : public ::testing::TestWithParam<Row> {};

TEST_P(SurfaceDispatch, DeliversTheEventsOfEachFrame) {
    const Row& row = GetParam();
    Rig rig;
    ProbeSurface& s = rig.AddSurface();
    s.areas = row.areas;
    rig.app.skipFrameStep = row.skipFrameStep;
    row.script(rig);
    // One frame more than the row lists is run, then frame 0 is dropped so that want[0] lines up
    // with frame 1.
    Frames got = rig.Frames(int(row.want.size()) + 1, s);
    got.erase(got.begin());
    EXPECT_EQ(got, row.want);
}

TouchOption* Cells() {
    // Ten columns of 10 units; columns 3 to 6 count as one wide column.
    TouchOption* o = TouchOption::Drag(0, 0, 100, 10, 10, 1);
    // The pair is the first joined column and how many are joined: 3 and 4 join 3, 4, 5 and 6.
    // Columns behind them move down by three, so 7 becomes 4.
    o->dragCell.insert(o->dragCell.end(), {3, 4});
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SurfaceDispatch,
    ::testing::Values(Row{"TapWithinOneFrameStep",
                          {kButton},
                          [](Rig& r) {
                              // Frame 1 has no frame step, so the down and the up both reach frame
                              // 2's. The area then gets a click without an ENTER or ON before it.
                              r.Down(0, 0, 20, 20);
                              r.Up(1, 0);
                          },
                          {"", "a:DOWN a:CLICK a:UP a:LEAVE a:LOST", ""},
                          {1}},
                      Row{"TapOverTwoFrames",
                          {kButton},
                          [](Rig& r) {
                              r.Down(0, 0, 20, 20);
                              r.Up(1, 0);
                          },
                          {"a:ENTER a:ON a:DOWN", "a:CLICK a:UP a:LEAVE a:LOST", ""}},
                      Row{"Release14UnitsAwayClicks",
                          {kButton},
                          [](Rig& r) {
                              // 34 - 20 = 14 units from the down is still a click.
                              r.Down(0, 0, 20, 20);
                              r.Move(1, 0, 34, 20);
                              r.Up(1, 0);
                          },
                          {"a:ENTER a:ON a:DOWN", "a:CLICK a:UP a:LEAVE a:LOST"}},
                      Row{"Release15UnitsAwayDrags",
                          {kButton},
                          [](Rig& r) {
                              // 35 - 20 = 15 is where a tap ends: the release gives a DRAG in
                              // place of the CLICK.
                              r.Down(0, 0, 20, 20);
                              r.Move(1, 0, 35, 20);
                              r.Up(1, 0);
                          },
                          {"a:ENTER a:ON a:DOWN", "a:DRAG(15,0) a:UP a:LEAVE a:LOST"}},
                      Row{"SlideOffAndBack",
                          {kButton},
                          [](Rig& r) {
                              // x 100 is outside the button, so the touch is lost there. Coming
                              // back gives ENTER again but no second DOWN, and the release ends in
                              // UP and LEAVE with neither CLICK nor a second LOST.
                              r.Down(0, 0, 20, 20);
                              r.Move(1, 0, 100, 20);
                              r.Move(2, 0, 30, 20);
                              r.Move(3, 0, 32, 20);
                              r.Up(4, 0);
                          },
                          {"a:ENTER a:ON a:DOWN", "a:LEAVE a:LOST", "a:ENTER a:ON", "a:MOVE a:ON",
                           "a:UP a:LEAVE"}},
                      Row{"HoldingStillGivesOnOnly",
                          {kButton},
                          [](Rig& r) { r.Down(0, 0, 20, 20); },
                          {"a:ENTER a:ON a:DOWN", "a:ON", "a:ON"}},
                      Row{"OverlapTheLaterAreaTakesTheTouch",
                          {kButton, {"b", 1, 30, 20, 60, 40}},
                          [](Rig& r) { r.Down(0, 0, 40, 30); },
                          {"b:ENTER b:ON b:DOWN", "b:ON"}},
                      Row{"OverlapThroughLetsTheLowerOneShare",
                          {kButton, {"b", 1, 30, 20, 60, 40, Through}},
                          [](Rig& r) { r.Down(0, 0, 40, 30); },
                          {"b:ENTER b:ON a:ON b:DOWN a:ENTER a:DOWN", "b:ON a:ON"}},
                      Row{"SameIdFollowsOnlyItsOwnDown",
                          {kButton,
                           {"c", 2, 100, 10, 60, 40,
                            [] { return TouchOption::Create(TouchOption::FLAG_SAME_ID); }}},
                          [](Rig& r) {
                              // The down on a has id 1, so c with id 2 stays silent when the touch
                              // slides over it. The second touch goes down outside both areas and
                              // leaves no id to compare with, so c is entered in frame 7, without
                              // a DOWN.
                              r.Down(0, 0, 20, 20);   // on a
                              r.Move(1, 0, 110, 20);  // onto c: ignored
                              r.Up(2, 0);
                              r.Down(5, 0, 200, 200);  // the down id is gone one step after release
                              r.Move(6, 0, 110, 20);
                          },
                          {"a:ENTER a:ON a:DOWN", "a:LEAVE a:LOST", "", "", "", "",
                           "c:ENTER c:ON"}},
                      Row{"DragGridCrossesWholeSteps",
                          {{"f", 1, 0, 0, 200, 100, [] { return TouchOption::Drag(20, 0); }}},
                          [](Rig& r) {
                              // The remainder of a step is kept: the base goes from 20 to 60, not
                              // 65. At 70 that is 10 units, less than a step, so the event is a
                              // plain drag of 70 - 20 = 50.
                              r.Down(0, 0, 20, 20);
                              r.Move(1, 0, 65, 20);  // 45: two steps, the base moves 40
                              r.Move(2, 0, 70,
                                     20);  // 10 past the base: the plain drag since the down
                          },
                          {"f:ENTER f:ON f:DOWN", "f:GRID(2,0) f:ON", "f:DRAG(50,0) f:ON"}},
                      Row{"DragGridBackwardTruncatesTowardZero",
                          {{"f", 1, 0, 0, 200, 100, [] { return TouchOption::Drag(20, 0); }}},
                          [](Rig& r) {
                              // 20 - 50 = -30, and -30 / 20 is -1 in whole steps; rounding down
                              // would give -2.
                              r.Down(0, 0, 50, 20);
                              r.Move(1, 0, 20, 20);
                          },
                          {"f:ENTER f:ON f:DOWN", "f:GRID(-1,0) f:ON"}},
                      Row{"CellDragFoldsAndClamps",
                          {{"f", 1, 0, 0, 200, 50, Cells}},
                          [](Rig& r) {
                              // Cells 4 and 6 both report 3, the start of the wide column, and 7
                              // reports 4. x 150 is past the 100 units of cells and reports 9, the
                              // last cell by its unfolded number.
                              r.Down(0, 0, 5, 5);
                              r.Move(1, 0, 45, 5);   // cell 4
                              r.Move(2, 0, 65, 5);   // cell 6
                              r.Move(3, 0, 75, 5);   // cell 7
                              r.Move(4, 0, 150, 5);  // beyond the cells: the last one
                          },
                          {"f:ENTER f:ON f:DOWN", "f:CELL(3,0) f:ON", "f:CELL(3,0) f:ON",
                           "f:CELL(4,0) f:ON", "f:CELL(9,0) f:ON"}},
                      Row{"PinchOfTwoFingers",
                          {{"f", 1, 0, 0, 240, 300}},
                          [](Rig& r) {
                              // The fingers are 100 apart, then 120, then 140. PINCH carries the
                              // change since the previous step, 140 - 120 = 20, and not the 40
                              // since they landed.
                              r.Down(0, 0, 50, 100);
                              r.Down(0, 1, 150, 100);
                              r.Move(1, 0, 40, 100);
                              r.Move(1, 1, 160, 100);
                              r.Move(2, 0, 30, 100);
                              r.Move(2, 1, 170, 100);
                          },
                          // The pointer-down is the frame's latest motion: nothing to match.
                          {"", "f:ENTER f:ON", "f:MOVE f:ON f:PINCH(20)"}},
                      Row{"PinchStartSharesItsFrameStepWithThePinch",
                          {{"f", 1, 0, 0, 240, 300}},
                          [](Rig& r) {
                              // The same moves, but frame 2 has no frame step, so frame 3's
                              // receives both reports. PSTART and PINCH come together there, and
                              // the change is still counted from 120, where the pinch began.
                              r.Down(0, 0, 50, 100);
                              r.Down(0, 1, 150, 100);
                              r.Move(1, 0, 40, 100);  // both reported together: the pinch begins
                              r.Move(1, 1, 160, 100);
                              r.Move(2, 0, 30, 100);
                              r.Move(2, 1, 170, 100);
                          },
                          {"", "", "f:ENTER f:ON f:PSTART f:PINCH(20)"},
                          {2}}),
    [](const ::testing::TestParamInfo<Row>& i) {
        std::string n = i.param.name;
        // gtest accepts only letters, digits and underscores in a parameter's name, so a space
        // would make registering the tests fail.
        std::erase(n, ' ');
        return n;
    });

TEST(SurfaceDispatchCancel, AnAreaNotRegisteredAgainIsCancelledAtTheOrigin) {
    Rig rig;
    ProbeSurface& s = rig.AddSurface();
    s.areas = {kButton};
    bool drawn = true;
    s.registerArea = [&](const std::string&) { return drawn; };
    rig.app.beforeUpdate = [&](int frame) {
        if (frame == 2)
            drawn = false;  // frame 2's draw pass leaves the button out
    };
    rig.Down(0, 0, 20, 20);
    // Frame 2's step still works with the areas of frame 1's draw and gives ON; the cancels follow
    // in frame 3, at (0, 0) and not at the finger's (22, 20).
    rig.Move(2, 0, 22, 20);
    // One cancel for each list that held it: where it went down, and where it is.
    EXPECT_EQ(rig.Frames(5, s),
              (Frames{"", "a:ENTER a:ON a:DOWN", "a:ON", "a:CANCEL@0,0 a:CANCEL@0,0", ""}));
}

TEST(SurfaceDispatchCancel, ClearTouchEventDiscardsTwoFrameStepsExceptOnAPad) {
    for (bool pad : {false, true}) {
        Rig rig;
        ProbeSurface& s = rig.AddSurface();
        s.areas = {kButton};
        s.pad = pad;
        // The clear happens just before frame 1's step, the one that would deliver the down; frame
        // 2's would deliver the release. A plain surface loses both, and a pad gets the ordinary
        // tap.
        rig.app.beforeUpdate = [&](int frame) {
            if (frame == 1)
                s.ClearTouchEvent();
        };
        rig.Down(0, 0, 20, 20);
        rig.Up(1, 0);
        const Frames want = pad ? Frames{"", "a:ENTER a:ON a:DOWN", "a:CLICK a:UP a:LEAVE a:LOST"}
                                : Frames{"", "", ""};
        EXPECT_EQ(rig.Frames(3, s), want) << (pad ? "pad" : "plain");
    }
}

// Two surfaces: the later surface's area is offered the touch first at equal
// priority; flags and image holds change the order.
struct Order {
    const char* name;
    std::function<TouchOption*()> first, second;  // options of the first and second surface
    bool secondHeld;
    std::string want1, want2;  // frame 1's events on the first and second surface
};

class SurfaceOrder : public ::testing::TestWithParam<Order> {};

// Both areas cover the same square, so only their order and the Through flag decide who hears the
// touch at (50, 50). Two frames suffice: the touch arrives in frame 0 and is delivered by frame
// 1's step.
TEST_P(SurfaceOrder, OneStablePriorityOrderOverAllSurfaces) {
    const Order& o = GetParam();
    Rig rig;
    ProbeSurface& s1 = rig.AddSurface();
    ProbeSurface& s2 = rig.AddSurface();
    s1.areas = {{"p", 1, 0, 0, 100, 100, o.first}};
    s2.areas = {{"q", 1, 0, 0, 100, 100, o.second, o.secondHeld}};
    rig.Down(0, 0, 50, 50);
    rig.host.Run(2);
    auto joined = [](std::vector<std::string>& v) {
        std::string s;
        for (const std::string& e : v)
            s += (s.empty() ? "" : " ") + e;
        return s;
    };
    EXPECT_EQ(joined(s1.events), o.want1);
    EXPECT_EQ(joined(s2.events), o.want2);
}

// An empty string means the area ahead kept the touch. In the first held row p has Through so that
// the order shows: with q ahead, p would hear nothing. In the last row p has the minimum priority
// and still comes before the held q.
INSTANTIATE_TEST_SUITE_P(
    Priorities, SurfaceOrder,
    ::testing::Values(Order{"EqualPriorityLaterSurfaceFirst", nullptr, nullptr, false, "",
                            "q:ENTER q:ON q:DOWN"},
                      Order{"ThroughOnTheLaterSurface", nullptr, Through, false,
                            "p:ENTER p:ON p:DOWN", "q:ENTER q:ON q:DOWN"},
                      Order{"MinPriorityComesAfterEveryOrdinaryArea", nullptr,
                            [] { return TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY); },
                            false, "p:ENTER p:ON p:DOWN", ""},
                      Order{"AnAreaHeldByAnImageComesLast", Through, nullptr, true,
                            "p:ENTER p:ON p:DOWN", "q:ENTER q:ON q:DOWN"},
                      Order{"HeldBelowMinPriority",
                            [] { return TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY); },
                            nullptr, true, "p:ENTER p:ON p:DOWN", ""}),
    [](const ::testing::TestParamInfo<Order>& i) { return std::string(i.param.name); });

TEST(SurfaceRegistration, AreasRegisterOnlyWhileRegistrationIsOpen) {
    Rig rig;
    ProbeSurface& s = rig.AddSurface();
    EXPECT_EQ(s.AddTouchComponent(1, 0, 0, 10, 10, 0), nullptr);
    // Registration starts closed, so the call before this returns null and adds nothing.
    s.BeginTouchRegist(nullptr);
    TouchComponent* c = s.AddTouchComponent(1, 0, 0, 10, 10, 7);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetKey(), TouchComponent::GetKey(1, 7));
    s.SetTouchRegistEnable(false);  // around a lower form
    EXPECT_EQ(s.AddTouchComponent(1, 0, 0, 10, 10, 8), nullptr);
    // Closing refuses new areas but keeps those already registered.
    EXPECT_EQ(s.GetComponentLength(), 1);
}

// An area recorded in an image joins the surface again, moved to where the
// image is drawn, as a copy whose counts start again; one already there is
// not added twice.
TEST(SurfaceRegistration, AnAreaDrawnInsideAnImageJoinsAsAMovedCopy) {
    Rig rig;
    // Held as an image's task holds it.
    const auto held = core::New<ProbeSurface>();
    ProbeSurface& s = *held;
    s.BeginTouchRegist(nullptr);
    auto recorded = core::New<TouchComponent>();
    recorded->id = 4;
    recorded->value = 2;
    recorded->x = 10;
    recorded->y = 20;
    recorded->width = 30;
    recorded->height = 8;
    // Counts start non-zero on the area and on its option, so the copy's zeros show a reset.
    recorded->hasCount = 3;
    TouchOption* option = TouchOption::Create(TouchOption::FLAG_THROUGH);
    option->hasCount = 5;
    recorded->option = option;
    const auto& replay = Image::TaskHooks::Get().replayTouch;
    ASSERT_TRUE(replay);
    // The fractions are dropped: 10 + 5.5 = 15.5 becomes 15 and 20 - 2.5 = 17.5 becomes 17; width
    // and height stay.
    replay(held, recorded, 5.5f, -2.5f);
    ASSERT_EQ(s.GetComponentLength(), 1);
    const TouchComponent* copy = s.GetComponent(0);
    EXPECT_NE(copy, recorded.get());
    EXPECT_EQ(copy->GetKey(), recorded->GetKey());
    EXPECT_EQ((std::array<int32_t, 4>{copy->x, copy->y, copy->width, copy->height}),
              (std::array<int32_t, 4>{15, 17, 30, 8}));
    EXPECT_EQ(copy->hasCount, 0);
    ASSERT_NE(copy->option, nullptr);
    EXPECT_NE(copy->option, option);
    EXPECT_TRUE(copy->option->Check(TouchOption::FLAG_THROUGH));
    EXPECT_EQ(copy->option->hasCount, 0);
    // The recorded option keeps its own count, so the reset touched only the copy.
    EXPECT_EQ(option->hasCount, 5);
    // A different offset but the same id and value, so the same key: a moved area still counts as
    // already there.
    replay(held, recorded, 0, 0);
    EXPECT_EQ(s.GetComponentLength(), 1);
}

TEST(SurfaceManager, RawKeysReachEverySurfaceLastToFirst) {
    Rig rig;
    std::vector<std::string> heard;
    // Both surfaces write to one list, which makes the order between them visible.
    for (const char* tag : {"s1", "s2"}) {
        ProbeSurface& s = rig.AddSurface();
        s.tag = tag;
        s.keys = &heard;
    }
    rig.host.Script().KeyPress(0, host::KeyCode::Alpha5);
    rig.host.Run(3);
    // A key group is reported by its first key: keypad 5 stands for the digit row's 5.
    const std::string down = " down " + std::to_string(int(host::KeyCode::Keypad5));
    const std::string up = " up " + std::to_string(int(host::KeyCode::Keypad5));
    EXPECT_EQ(heard, (std::vector<std::string>{"s2" + down, "s1" + down, "s2" + up, "s1" + up}));
}

TEST(SurfaceManager, NoSurfacesNoStepAndAnEmptyBoundingRect) {
    ProbeManager m;
    m.DoEvents();
    EXPECT_EQ(m.GetBoundingRect(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    ProbeSurface a, b;
    a.SetLocation(10, 20);
    a.SetSize(100, 50);
    b.SetLocation(0, 60);
    b.SetSize(40, 40);
    m.Add(&a);
    m.Add(&b);
    // a spans 10 to 110 across and 20 to 70 down, b 0 to 40 and 60 to 100. The union starts at (0,
    // 20); the last two numbers are its size, 110 and 100 - 20 = 80.
    EXPECT_EQ(m.GetBoundingRect(), (std::array<int32_t, 4>{0, 20, 110, 80}));
}

}  // namespace
