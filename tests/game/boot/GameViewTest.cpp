// The game view's touch registry and dispatch on the headless host: areas as
// the forms register them while they draw, scripted touches turned into keys
// and touch values, the selection marker, and the control textures.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/app/Dialog.h"
#include "framework/core/Exception.h"
#include "tests/game/boot/ViewArt.h"
#include "tests/game/boot/ViewRig.h"

namespace sweetshop::test {
namespace {

using V = GameView;
using O = TouchOption;
using Draw = std::function<void(Graphics*)>;

// A black background so that drawn controls stand out.
void Backdrop(Graphics* g) {
    // Opaque black makes Rgb return 0 wherever nothing else was painted, which is what the pixel
    // checks compare against.
    g->FillRect(0, 0, 240, 300, int32_t(0xFF000000u));
}

// Each expected area is written as "id x y width height" in screen pixels, in the order of
// registration. An empty list means that nothing may be registered under the id.
struct AreaCase {
    const char* name;
    Draw draw;
    int32_t id;
    std::vector<std::string> areas;
};

// One form serves all cases and only its draw function is exchanged. The screen is 240 by 300, the
// limit for the clipped areas.
TEST_F(ViewRig, AreasAreWidenedClippedScaledAndSplitAsTheirIdsSay) {
    const AreaCase cases[] = {
        {"two dialog commands meet in the middle of their gap",
         [](Graphics* g) {
             // Widening adds 31 pixels at the sides and 18 above and below. The first area would
             // end at 81 and the second start at 29, so both are cut at the middle, 55. The second
             // then runs to 110 + 31 = 141, a width of 86, and the first is clipped at the left
             // screen edge.
             V::AddTouch(g, V::ID_DLGCMD, 0, 100, 50, 20, 1);
             V::AddTouch(g, V::ID_DLGCMD, 60, 100, 50, 20, 2);
         },
         V::ID_DLGCMD,
         {"2 0 82 55 56", "2 55 82 86 56"}},
        {"a zero option margin registers as drawn, clipped to the screen",
         [](Graphics* g) {
             V::AddTouch(g, V::ID_DLGCMD, -10, 290, 50, 20, 1, O::Create()->Margin(0, 0, 0, 0));
         },
         V::ID_DLGCMD,
         {"2 0 290 40 10"}},
        {"enter keeps its margins beyond the screen edge",
         [](Graphics* g) { V::AddTouch(g, V::ID_ENTER, -5, 5, 20, 20, 1); },
         V::ID_ENTER,
         {"35 -15 -5 40 40"}},
        {"a scroll button is not clipped",
         [](Graphics* g) { V::AddTouch(g, V::ID_VSCROLLBTN, -5, 295, 10, 10, 1); },
         V::ID_VSCROLLBTN,
         {"13 -5 295 10 10"}},
        {"a track bar is its knob, not clipped",
         [](Graphics* g) {
             // The area follows the form's current value, not the whole bar. At the second of two
             // stops the 32 pixel knob starts at 245, so its centre is 261, one pixel inside the
             // bar's end at 262. It reaches x 277 and y 320, past both screen edges.
             V::AddTouch(g, V::ID_TRACKBAR, 220, 280, 42, 40, V::VALUE_QUALITY,
                         O::Drag(220, 280, 42, 40, 2, 1));
         },
         V::ID_TRACKBAR,
         {"19 245 280 32 40"}},
        {"a form at 150 % with origin (20, 30)",
         [](Graphics* g) {
             // Positions are scaled first and then shifted by the origin: 40 * 1.5 + 20 = 80 and
             // 40 * 1.5 + 30 = 90, with a size of 10 * 1.5 = 15. Both settings are put back before
             // the function returns.
             g->Scale(150);
             g->SetOrigin(20, 30);
             V::AddTouch(g, V::ID_KEYCLICK, 40, 40, 10, 10, 1, O::Create()->Margin(0, 0, 0, 0));
             g->SetOrigin(0, 0);
             g->Scale(100);
         },
         V::ID_KEYCLICK,
         {"4 80 90 15 15"}},
        {"choices one above the other share their overlap",
         [](Graphics* g) {
             // With 8 pixels added above and below, the rows cover 0 to 18 (clipped at the top)
             // and 12 to 38. They are cut at 15, leaving heights of 15 and 23.
             V::AddTouch(g, V::ID_DLGSEL, 50, 0, 40, 10, 1);
             V::AddTouch(g, V::ID_DLGSEL, 50, 20, 40, 10, 2);
         },
         V::ID_DLGSEL,
         {"3 34 0 72 15", "3 34 15 72 23"}},
        {"areas of unequal priority keep their overlap",
         [](Graphics* g) {
             // These are the same rectangles as in the case before, but the higher priority of the
             // second prevents the cut, so 12 to 18 belongs to both areas.
             V::AddTouch(g, V::ID_DLGSEL, 50, 0, 40, 10, 1);
             V::AddTouch(g, V::ID_DLGSEL, 50, 20, 40, 10, 2, O::Create(O::FLAG_MAX_PRIORITY));
         },
         V::ID_DLGSEL,
         {"3 34 0 72 18", "3 34 12 72 26"}},
        {"ids that do not collide keep their overlap",
         [](Graphics* g) {
             V::AddTouch(g, V::ID_KEYCLICK, 0, 0, 50, 20, 1);
             V::AddTouch(g, V::ID_KEYCLICK, 40, 0, 50, 20, 2);
         },
         V::ID_KEYCLICK,
         {"4 0 0 50 20", "4 40 0 50 20"}},
        {"collision bits of an option make them collide",
         [](Graphics* g) {
             // Bit 4 stands for id 4, the key click itself. Having it on the second area's option
             // is enough to split the pair: the overlap from 40 to 50 is cut at 45.
             V::AddTouch(g, V::ID_KEYCLICK, 0, 0, 50, 20, 1);
             V::AddTouch(g, V::ID_KEYCLICK, 40, 0, 50, 20, 2, O::Create()->Collision(1 << 4));
         },
         V::ID_KEYCLICK,
         {"4 0 0 45 20", "4 45 0 45 20"}},
        {"the cancel flag registers nothing",
         [](Graphics* g) {
             V::AddTouch(g, V::ID_KEYCLICK, 0, 0, 50, 20, 1, O::Create(O::FLAG_CANCEL_COMPONENT));
         },
         V::ID_KEYCLICK,
         {}},
        {"the whole game area",
         [](Graphics*) { V::AddTouch(V::ID_CAMERA, 7); },
         V::ID_CAMERA,
         {"17 0 0 240 300"}},
    };
    auto form = core::New<ViewForm>();
    form->values[V::VALUE_QUALITY] = 1;  // the track bar's second stop
    Show(form);
    for (const AreaCase& c : cases) {
        form->draw = c.draw;
        // The registry is read after two passes with the new draw function, so that it reflects
        // this case and not the one before.
        Run(2);
        EXPECT_EQ(Areas(c.id), c.areas) << c.name;
    }
}

// Covers both a normal registration and one that the cancel flag ends early. Either way the caller
// must find its own origin again, or everything it draws afterwards would be displaced.
TEST_F(ViewRig, TheOriginIsRestoredOnEveryWayOut) {
    std::vector<std::string> origins;
    auto form = core::New<ViewForm>();
    form->draw = [&](Graphics* g) {
        // The function runs on every pass, so the list is emptied first and holds just the two
        // entries of the latest pass.
        origins.clear();
        g->SetOrigin(20, 30);
        V::AddTouch(g, V::ID_KEYCLICK, 0, 0, 10, 10, 1);
        origins.push_back(std::to_string(g->GetOriginX()) + "," + std::to_string(g->GetOriginY()));
        V::AddTouch(g, V::ID_KEYCLICK, 0, 0, 10, 10, 2, O::Create(O::FLAG_CANCEL_COMPONENT));
        origins.push_back(std::to_string(g->GetOriginX()) + "," + std::to_string(g->GetOriginY()));
        g->SetOrigin(0, 0);
    };
    Show(form);
    EXPECT_EQ(origins, (std::vector<std::string>{"20,30", "20,30"}));
}

TEST_F(ViewRig, ATrackBarFollowsTheFingerOverTheWholeScreenWhileItStays) {
    auto form = core::New<ViewForm>();
    form->values[V::VALUE_QUALITY] = 1;
    form->draw = [](Graphics* g) {
        V::AddTouch(g, V::ID_TRACKBAR, 20, 100, 202, 40, V::VALUE_QUALITY,
                    O::Drag(20, 100, 202, 40, 3, 1));
    };
    Show(form);
    // Value 1 is the middle of three stops: the knob starts at 105 and is 32 wide, so its centre
    // is 121, halfway along the bar from 20 to 222.
    EXPECT_EQ(Areas(V::ID_TRACKBAR), std::vector<std::string>{"19 105 100 32 40"});
    // Once held, the area grows to the whole screen, which lets the finger leave the bar without
    // losing it. Lifting must shrink it again.
    Down(120, 120);
    EXPECT_EQ(Areas(V::ID_TRACKBAR), std::vector<std::string>{"19 0 0 240 300"});
    Move(200, 20);  // far off the bar, still held
    EXPECT_EQ(Areas(V::ID_TRACKBAR), std::vector<std::string>{"19 0 0 240 300"});
    Up();
    EXPECT_EQ(Areas(V::ID_TRACKBAR).size(), 1u);
    EXPECT_NE(Areas(V::ID_TRACKBAR)[0], "19 0 0 240 300");
}

// The row carries value 5 of the select kind. While the form reports another value, the pulse
// lights the row's centre at (90, 50); when the form's value becomes 5, the black backdrop must
// show there again.
TEST_F(ViewRig, ARowPulsesUntilItIsTheTopFormsChoice) {
    auto form = core::New<ViewForm>();
    form->draw = [](Graphics* g) {
        Backdrop(g);
        V::AddTouch(g, V::ID_KEYCLICK, 40, 40, 100, 20, V::VALUE_SELECT | 5,
                    O::Create(O::FLAG_TOUCH_F_RECT));
    };
    Show(form);
    Run(5);  // a pass where the pulse is well above zero
    EXPECT_NE(Rgb(90, 50), 0u);
    form->values[V::VALUE_SELECT] = 5;
    Run(2);
    EXPECT_EQ(Rgb(90, 50), 0u);
}

// Registration and drawing are separate matters here. The lower window's areas appear only when
// both windows are menus, but its plus and minus signs must be on screen in all four combinations.
// The upper window registers its area each time.
TEST_F(ViewRig, AWindowUnderAnotherRegistersNothingUnlessBothAreMenusYetDrawsItsControls) {
    LoadViewArt();
    struct Case {
        bool lowerMenu, upperMenu, registers;
    } cases[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        auto lower = core::New<ViewWindow>(10, c.lowerMenu);
        lower->draw = [](Graphics* g) {
            Backdrop(g);
            V::AddTouch(g, V::ID_PLUS, 20, 40, 60, 40, 0);
            V::AddTouch(g, V::ID_MINUS, 100, 40, 60, 40, 0);
        };
        auto upper = core::New<ViewWindow>(11, c.upperMenu);
        upper->draw = [](Graphics* g) { V::AddTouch(g, V::ID_DLGCMD, 60, 200, 100, 20, 1); };
        Start(lower);
        manager->Push(upper);
        Run(3);
        EXPECT_EQ(Areas(V::ID_PLUS).size(), c.registers ? 1u : 0u) << c.lowerMenu << c.upperMenu;
        EXPECT_EQ(Areas(V::ID_DLGCMD).size(), 1u);
        // The plus sign is centred 15 pixels in from the left, the minus 15 from the right.
        EXPECT_EQ(Rgb(35, 60), TextureColour(V::TEX_PLUS));
        EXPECT_EQ(Rgb(145, 60), TextureColour(V::TEX_MINUS));
    }
}

TEST_F(ViewRig, ANegativeValueShowsTheErrorAndTerminatesWithThePrintSwitch) {
    Show(core::New<ViewForm>());  // the application has read its settings
    // Set after the first form has been shown, since the settings read at that point could
    // otherwise replace it. The same order is kept in the other tests that change a Config switch.
    tovel::common::cfg::Config::PRINT = true;
    auto form = core::New<ViewForm>();
    form->draw = [](Graphics* g) { V::AddTouch(g, V::ID_KEYCLICK, 0, 0, 10, 10, -3); };
    // The answer has to be queued before the form starts, because the error dialog opens while the
    // form is drawing.
    rig.host->Phone().AnswerDialog(tovel::vanta::ui::Dialog::BUTTON_OK);
    Start(form);
    Run(2);
    bool shown = false;
    for (const std::string& line : rig.host->Phone().Log())
        shown |= line == "dialog:GameTouch._addTouch";
    EXPECT_TRUE(shown);
    EXPECT_EQ(manager->GetFormsNum(), 0);
    EXPECT_TRUE(Areas(V::ID_KEYCLICK).empty());
}

TEST_F(ViewRig, OneOptionRegisteredTwiceInAPassIsReportedInDebugBuilds) {
    Show(core::New<ViewForm>());  // the application has read its settings
    tovel::common::cfg::Config::DEBUG = true;
    auto form = core::New<ViewForm>();
    form->draw = [](Graphics* g) {
        // The shared option is used for the first and third areas with a fresh one between them,
        // so detection cannot depend on the two uses being adjacent.
        TouchOption* shared = O::Create();
        V::AddTouch(g, V::ID_KEYCLICK, 0, 0, 10, 10, 1, shared);
        V::AddTouch(g, V::ID_KEYCLICK, 20, 0, 10, 10, 2, O::Create());
        V::AddTouch(g, V::ID_KEYCLICK, 40, 0, 10, 10, 3, shared);
    };
    Start(form);
    // Start may run more than one pass, so the first count is a lower bound. The exact check is
    // the difference over the single pass that follows.
    EXPECT_GE(V::duplicateOptionCount_, 1);
    const int32_t once = V::duplicateOptionCount_;
    Run(1);
    EXPECT_EQ(V::duplicateOptionCount_, once + 1);  // once per pass, not once ever
}

// ---- the marker and the dispatch ----

// Three marker-capable choice rows at y 40, 70 and 100, values select 0..2.
Draw MarkerRows() {
    // With zero margins the rows cover y 40 to 60, 70 to 90 and 100 to 120, and x 40 to 160. The
    // gaps between them belong to no row, so taps at y 50, 80 and 110 hit rows 0, 1 and 2.
    return [](Graphics* g) {
        Backdrop(g);
        for (int32_t i = 0; i < 3; ++i)
            V::AddTouch(g, V::ID_DLGSEL, 40, 40 + 30 * i, 120, 20, V::VALUE_SELECT | i,
                        O::Create(O::FLAG_MARKER)->Margin(0, 0, 0, 0));
    };
}

// Each tap writes the row's value twice, whether or not it confirms. Three taps therefore leave
// six entries in set, but just the last one, on the row already marked, produces the press and
// release of key 20.
TEST_F(ViewRig, TheFirstTapMarksARowTheSecondSendsSelectAnotherRowMovesTheMark) {
    auto form = core::New<ViewForm>();
    form->draw = MarkerRows();
    Show(form);
    // The form did not register this area: the view adds it over the whole screen, so that a touch
    // outside the rows can be noticed.
    EXPECT_EQ(Areas(V::ID_UNMARKER), std::vector<std::string>{"16 0 0 240 300"});
    Tap(60, 80);
    EXPECT_TRUE(V::CheckMarker(V::ID_DLGSEL, V::VALUE_SELECT | 1));
    EXPECT_EQ(form->set, (std::vector<std::string>{"2:1", "2:1"}));  // entered, then lifted
    EXPECT_TRUE(Keys().empty());
    Tap(60, 110);
    EXPECT_TRUE(V::CheckMarker(V::ID_DLGSEL, V::VALUE_SELECT | 2));
    EXPECT_TRUE(Keys().empty());
    Tap(60, 110);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"+20", "-20"}));
    EXPECT_EQ(form->set, (std::vector<std::string>{"2:1", "2:1", "2:2", "2:2", "2:2", "2:2"}));
}

TEST_F(ViewRig, ATouchStartingAnywhereElseRemovesTheMark) {
    auto form = core::New<ViewForm>();
    form->draw = MarkerRows();
    Show(form);
    Tap(60, 50);
    ASSERT_TRUE(V::CheckMarker(V::ID_DLGSEL, V::VALUE_SELECT | 0));
    // This point is right of the rows and below them, so no row takes the touch. The mark must go
    // without a select being sent.
    Tap(200, 250);
    EXPECT_FALSE(V::CheckMarker(V::ID_DLGSEL, V::VALUE_SELECT | 0));
    EXPECT_TRUE(Keys().empty());
}

// The leftmost lit column of a row of the screen, -1 if none.
int LeftmostLit(int y, const std::function<uint32_t(int, int)>& rgb) {
    for (int x = 0; x < 240; ++x)
        if (rgb(x, y) != 0)
            return x;
    return -1;
}

// Finds the outline's left edge over 14 passes and compares it with the position worked out from
// the view's frame counter. The taller area has a slower pulse and an outline that starts 4 pixels
// further in.
TEST_F(ViewRig, TheMarkerOutlinePulsesWithADivisorByItsSize) {
    LoadViewArt();
    struct Case {
        int32_t h, divisor, inset;
    } cases[] = {{20, 2, 0}, {40, 3, 4}};
    for (const Case& c : cases) {
        auto form = core::New<ViewForm>();
        form->draw = [h = c.h](Graphics* g) {
            Backdrop(g);
            V::AddTouch(g, V::ID_DLGSEL, 100, 100, 40, h, V::VALUE_SELECT | 1,
                        O::Create(O::FLAG_MARKER)->Margin(0, 0, 0, 0));
        };
        Start(form);
        V::ClearMarker();  // the last case's mark is on the same key
        Tap(120, 110);
        ASSERT_TRUE(V::CheckMarker(V::ID_DLGSEL, V::VALUE_SELECT | 1)) << c.h;
        std::vector<int> seen, expected;
        for (int pass = 0; pass < 14; ++pass) {
            Run(1);
            // The counter has already moved on when the pass ends, so the frame that was drawn is
            // one less.
            const int32_t drawnWith = view.markComponentFrame_ - 1;
            // The step goes from 0 to 5 and starts over. For frame 5 the divisor 2 gives step 2
            // and an edge at 100 - 3 - 2 = 95, while the divisor 3 gives step 1 and an edge at 100
            // + 4 - 3 - 1 = 100.
            const int32_t f = (drawnWith / c.divisor) % 6;
            expected.push_back(100 + c.inset - 3 - f);
            seen.push_back(LeftmostLit(100 + c.h / 2, [this](int x, int y) { return Rgb(x, y); }));
        }
        EXPECT_EQ(seen, expected) << c.h;
    }
}

TEST_F(ViewRig, AFormThatTakesTheTouchHidesItFromEveryHandlerAndTheMarker) {
    auto form = core::New<ViewForm>();
    form->draw = MarkerRows();
    form->letThrough = false;
    Show(form);
    // Two taps on one row would normally mark it and then send select, so neither stage may
    // happen. The touchesSeen check shows that the taps did arrive at the form.
    Tap(60, 50);
    Tap(60, 50);
    EXPECT_GT(form->touchesSeen, 0);
    EXPECT_FALSE(V::CheckMarker(V::ID_DLGSEL, V::VALUE_SELECT | 0));
    EXPECT_TRUE(form->set.empty());
    EXPECT_TRUE(Keys().empty());
}

TEST_F(ViewRig, APageArrowHoldsItsKeyFromDownToLostAndStartsAnEffectMovingLeft) {
    LoadViewArt();
    auto form = core::New<ViewForm>();
    form->draw = [](Graphics* g) {
        V::AddTouch(g, V::ID_DLGPAGE, 10, 140, 20, 20, V::KEYID_LEFT,
                    O::Create()->Margin(0, 0, 0, 0));
    };
    Show(form);
    Down(20, 150);
    // Keys returns the events since its last call, so this shows the press alone while the finger
    // is down, and the later call shows the release alone.
    EXPECT_EQ(Keys(), std::vector<std::string>{"+16"});
    // An assertion that stops the test, because the next line reads effect 0 and needs it to
    // exist.
    ASSERT_EQ(TouchEffectManager::GetInstance()->Count(), 1);
    const TouchEffect* fx = TouchEffectManager::GetInstance()->Get(0);
    EXPECT_EQ(fx->id_, TouchEffect::ID_BUTTON);
    EXPECT_LT(fx->vx_, 0);
    EXPECT_TRUE(fx->hasPicture_);
    Up();
    EXPECT_EQ(Keys(), std::vector<std::string>{"-16"});
}

// Shows how the id and the value together decide the reaction. Minus with a touch value sets it
// once and sends no key, a dialog command does both, and a key-up area gives a press with no
// release.
TEST_F(ViewRig, KeyControlsReactByTheirIds) {
    struct Case {
        const char* name;
        int32_t id, value;
        std::vector<std::string> keys, set;
    } cases[] = {
        {"plus 2 reacts only through the form", V::ID_PLUS2, 0, {}, {}},
        {"plus with value 0 clicks select", V::ID_PLUS, 0, {"+20", "-20"}, {}},
        {"minus with a touch value sets it", V::ID_MINUS, V::VALUE_SE_VOLUME | 3, {}, {"9:3"}},
        {"a key click of the right key", V::ID_KEYCLICK, V::KEYID_RIGHT, {"+18", "-18"}, {}},
        {"a dialog command sets and clicks select",
         V::ID_DLGCMD,
         V::VALUE_SELECT | 4,
         {"+20", "-20"},
         {"2:4", "2:4"}},
        {"a key press holds its key down to the lift",
         V::ID_KEYPRESS,
         V::KEYID_UP,
         {"+17", "-17"},
         {}},
        {"a key-up area presses when lifted", V::ID_KEYUP, V::KEYID_DOWN, {"+19"}, {}},
    };
    for (const Case& c : cases) {
        auto form = core::New<ViewForm>();
        form->draw = [&c](Graphics* g) {
            V::AddTouch(g, c.id, 60, 60, 80, 40, c.value, O::Create()->Margin(0, 0, 0, 0));
        };
        Start(form);
        // Discards key events left from the case before, so that the comparison below sees this
        // tap alone.
        Keys();
        // The count taken here proves that the tap reached the form. Without it, the plus 2 case,
        // which expects no keys and no values, would also pass if the tap had missed.
        const int32_t seen = form->touchesSeen;
        Tap(100, 80);
        EXPECT_GT(form->touchesSeen, seen) << c.name;
        EXPECT_EQ(Keys(), c.keys) << c.name;
        EXPECT_EQ(form->set, c.set) << c.name;
    }
}

// The shop under a main-menu window (kind 3) of three entries, with a
// sub-menu window over it.
TEST_F(ViewRig, TheChosenMainMenuEntryKeepsItsSubMenuAnotherEntryPopsIt) {
    constexpr int32_t kind = V::VALUE_GAME_MAIN_MENU_SELECT;
    Show(core::New<ViewForm>());
    auto menu = core::New<ViewWindow>(3, true);
    // Entry 1 is the chosen one. The entries lie at y 40, 70 and 100, so the tap at y 80 repeats
    // that choice and the tap at y 110 picks entry 2.
    menu->values[kind] = 1;
    menu->draw = [](Graphics* g) {
        for (int32_t i = 0; i < 3; ++i)
            V::AddTouch(g, V::ID_MAINMENU, 10, 40 + 30 * i, 60, 20, kind | i,
                        O::Create()->Margin(0, 0, 0, 0));
    };
    auto sub = core::New<ViewWindow>(20, true);
    sub->draw = [](Graphics* g) {
        V::AddTouch(g, V::ID_SUBMENU, 120, 40, 80, 20, V::VALUE_SELECT, nullptr);
    };
    manager->Push(menu);
    manager->Push(sub);
    Run(3);
    // The main menu lies under the sub-menu, yet its entries are registered because both windows
    // are menus.
    ASSERT_EQ(Areas(V::ID_MAINMENU).size(), 3u);
    Tap(40, 80);  // the chosen entry
    EXPECT_TRUE(sub->IsAlive());
    EXPECT_EQ(menu->values[kind], 1);
    EXPECT_TRUE(V::changeAndroidMenu);  // the lift lost the touch
    Tap(40, 110);
    EXPECT_FALSE(sub->IsAlive());
    EXPECT_EQ(menu->values[kind], 2);
}

// A kind of 2 and the constant 0x20000 must give the same result. A negative index is cut to its
// low 16 bits, so -1 becomes 0xFFFF and leaves the kind above it intact.
TEST(GameViewValues, JoinTakesAKindOrAShiftedConstant) {
    static_assert(V::Join(V::VALUE_SELECT, 3) == 0x20003);
    static_assert(V::Join(2, 3) == 0x20003);
    static_assert(V::Join(V::VALUE_SCROLL, -1) == 0x4FFFF);
    EXPECT_TRUE(V::CheckHitRect(0, 0, 10, 10, 10, 10, 5, 5));  // touching corners count
    EXPECT_FALSE(V::CheckHitRect(0, 0, 10, 10, 11, 0, 5, 5));
}

TEST_F(ViewRig, SetWritesTheSignedIndexThenTheOptionsExtraValues) {
    auto form = Show(core::New<ViewForm>());
    TouchComponent area;
    TouchOption option;
    // The low half of each value is read as a signed 16 bit number: 0xFFFE is written as -2 and
    // 0xFFFF as -1.
    option.ExtendValues({V::VALUE_SCROLL | 0xFFFF, V::VALUE_QUALITY | 2});
    area.option = &option;
    V::Set(V::VALUE_SELECT | 0xFFFE, &area);
    EXPECT_EQ(form->set, (std::vector<std::string>{"2:-2", "4:-1", "6:2"}));
    form->values[V::VALUE_SCROLL] = 9;
    // Reading uses the kind alone, so the index 3 in the low half makes no difference.
    EXPECT_EQ(V::Get(V::VALUE_SCROLL | 3), 9);
}

TEST_F(ViewRig, AFormThatThrowsWhileDrawingLeavesTheDrawingStateRestored) {
    auto form = Show(core::New<ViewForm>());
    form->draw = [](Graphics* g) {
        g->Scale(150);
        throw core::InvalidOperationException(core::String(u"broken"));
    };
    Graphics g;
    // The pushed font and the view's ratio of 200 differ from the usual state, so the checks below
    // can tell the caller's state from a plain reset. The form changes the scale once more before
    // it throws.
    g.PushFont(30);
    view.SetScaleRatio(200);
    try {
        view.Draw(&g);  // the form manager may report the failure itself
    } catch (const core::Exception&) {
    }
    view.SetScaleRatio(100);
    // Later passes would throw again if the form kept this function.
    form->draw = nullptr;
    EXPECT_EQ(g.GetScale(), 100.0f);
    EXPECT_EQ(g.CurrentFont().GetSize(), 30);
    EXPECT_EQ(g.GetOriginX(), 0);
}

// ---- textures ----

TEST_F(ViewRig, ATextureIsDrawnAtThreeQuartersCentredOnItsPointAtAnyResolution) {
    // The art is loaded at two resolutions, and the same pixels must be lit both times: two points
    // just inside opposite corners, and three just outside the left, right and lower edges.
    for (int32_t scale : {2, 1}) {
        LoadViewArt(scale);
        auto form = core::New<ViewForm>();
        form->draw = [](Graphics* g) {
            Backdrop(g);
            V::DrawImage(g, 100, 50, V::TEX_PLUS);
        };
        Start(form);
        // (91.75, 41.75) to (108.25, 57.5)
        EXPECT_EQ(Rgb(93, 43), TextureColour(V::TEX_PLUS)) << scale;
        EXPECT_EQ(Rgb(107, 56), TextureColour(V::TEX_PLUS)) << scale;
        EXPECT_EQ(Rgb(90, 50), 0u) << scale;
        EXPECT_EQ(Rgb(110, 50), 0u) << scale;
        EXPECT_EQ(Rgb(100, 59), 0u) << scale;
    }
    // The rectangle is relative to the drawing point: 100 - 8.25 = 91.75 on the left, and 91.75 +
    // 16.5 = 108.25 on the right.
    const auto r = V::GetImageRect(V::TEX_PLUS);
    EXPECT_EQ(r, (std::array<float, 4>{-8.25f, -8.25f, 16.5f, 15.75f}));
}

TEST_F(ViewRig, AnEffectWithoutATextureStartsExactlyAtItsPoint) {
    LoadViewArt();
    // Texture -1 means no picture, so there is no size to centre by and the point is kept as
    // given.
    TouchEffect* plain = view.AddEffect(TouchEffect::ID_BUTTON, 33, 44, -1, nullptr);
    EXPECT_EQ(plain->x_, 33.0f);
    EXPECT_EQ(plain->y_, 44.0f);
    EXPECT_FALSE(plain->hasPicture_);
    TouchEffect* lit = view.AddEffect(TouchEffect::ID_BUTTON, 33, 44, V::TEX_PLUS_L, nullptr);
    // The picture is 28 pixels wide and drawn at three quarters, which is 21, so centring moves
    // the start left by half of that, 10.5.
    EXPECT_EQ(lit->x_, 33 - 10.5f);
    EXPECT_EQ(lit->picture_.rect, (std::array<float, 6>{21, 21, 76, 85, 28, 28}));
    TouchEffect* command =
        view.AddEffectCommand(TouchEffect::ID_EIGYOU_COMMAND, 33, 44, V::TEX_PLUS, nullptr);
    // A command effect keeps its point even though it has a texture, unlike the button effect
    // above.
    EXPECT_EQ(command->x_, 33.0f);
}

TEST_F(ViewRig, AMissingNotesPictureDrawsNothingAndIsLogged) {
    Show(core::New<ViewForm>());  // the application has read its settings
    tovel::common::cfg::Config::PRINT = true;
    LoadViewArt(1, false);
    EXPECT_NE(V::GetImage(0), nullptr);
    EXPECT_EQ(V::GetImage(1), nullptr);
    // Emptied after the art is loaded, so a matching line must come from the form that is started
    // next.
    tovel::vanta::util::Log::ResetForTest();
    auto form = core::New<ViewForm>();
    form->draw = [](Graphics* g) {
        Backdrop(g);
        V::DrawImage(g, 10, 10, V::TEX_NOTES);
    };
    Start(form);
    EXPECT_EQ(Rgb(20, 15), 0u);
    bool logged = false;
    for (const std::string& line : rig.host->Phone().DebugLines())
        logged |= line.find("image=null") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_EQ(view.GetSideSoftWidth(), 0);
}

}  // namespace
}  // namespace sweetshop::test
