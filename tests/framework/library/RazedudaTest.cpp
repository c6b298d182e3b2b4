// The framework set's indicators and buttons on a small set of plain
// rectangles: the spinner's steps on a fixed clock, where the payment notice
// shows, which gamepad icon frame a key reverse picks, the "new" label's
// cycle, the tap ripple's strength and size, and the privacy button's area
// and the page a release opens.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/framework/library/LibraryRig.h"

namespace librarytest {
namespace {

TEST(Razeduda, SpinnerStepsEveryHundredMillisecondsAndRestartsAfterTenSeconds) {
    Rig rig;
    rig.LoadFakeSet();
    struct Step {
        int64_t after;
        int32_t frame;
    } steps[] = {
        {0, 0},      // the first call starts at step 0
        {250, 2},    // two steps, 50 ms carried
        {50, 3},     // the carried 50 ms make the third
        {99, 3},     //
        {10001, 0},  // more than ten seconds since the last step
        {100, 1},
    };
    for (const Step& s : steps) {
        rig.now += s.after;
        rig.surface.paint = [](Graphics& g) { Razeduda::DrawConnectingAnim(g, 120, 150, true); };
        rig.Frame();
        EXPECT_EQ(Razeduda::ConnectingFrame(), s.frame) << "after " << s.after;
    }
}

TEST(Razeduda, PaymentNoticeOnlyInTheEditorDebugBuildsAndJapaneseIphoneBuilds) {
    struct Case {
        const char* name;
        bool editor, debug;
        int32_t appliType;
        bool shown;
    } cases[] = {
        {"android release", false, false, 2, false},
        {"editor", true, false, 2, true},
        {"debug build", false, true, 2, true},
        {"iphone in Japanese", false, false, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // Unloaded, any drawing would fail: a build without the notice must not reach the set.
        if (c.shown)
            rig.LoadFakeSet();
        Config::VANTA_EDITOR = c.editor;
        Config::DEBUG = c.debug;
        Config::APPLI_TYPE = c.appliType;
        bool failed = false;
        rig.surface.paint = [&](Graphics& g) {
            try {
                Razeduda::DrawCurrencyPolicy(g, 20, 40, 1,
                                             Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
            } catch (const std::exception&) {
                failed = true;
            }
        };
        rig.Frame();
        EXPECT_FALSE(failed);
        int found = 0;
        for (int i = 0; i < rig.surface.GetComponentLength(); ++i)
            found += rig.surface.GetComponent(i)->value == Razeduda::TOUCH_CURRENCY_POLICY;
        EXPECT_EQ(found, c.shown ? 1 : 0);
    }
}

TEST(Razeduda, GamepadIconsFollowTheLayoutAndTheKeyReverse) {
    struct Case {
        int32_t type;
        bool reversed, autoKeyReverse;
        int32_t frame;
        int32_t drawn;  // -1: nothing
        uint32_t colour;
    } cases[] = {
        {1, false, true, 0, 0, 0xFFFFFF}, {1, true, true, 0, 1, 0xFFFFFF},
        {1, true, true, 1, 0, 0xFFFFFF},  {1, true, true, 2, 2, 0xFFFFFF},
        {1, true, false, 0, 0, 0xFFFFFF}, {2, true, true, 0, 1, 0xFF0000},
        {0, false, false, 3, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " reversed " << c.reversed
                                        << " auto " << c.autoKeyReverse << " frame " << c.frame);
        Rig rig;
        rig.LoadFakeSet();
        Canvas* canvas = Canvas::GetInstance();
        while (canvas->GetJoystickButtonType() != c.type)
            canvas->ChangeJoystickButtonType();
        canvas->SetJoystickKeyReverse(c.reversed);
        rig.surface.paint = [&](Graphics& g) {
            Razeduda::DrawButtons(g, 100, 100, c.frame, -1, c.autoKeyReverse);
        };
        rig.Frame();
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(rig.Rgb(100 + 4 * f + 1, 101), f == c.drawn ? c.colour : 0u) << "frame " << f;
    }
}

TEST(Razeduda, NewLabelCyclesThroughSixteenFrames) {
    Rig rig;
    rig.LoadFakeSet();
    rig.surface.paint = [](Graphics& g) { Razeduda::DrawNewText(g, 50, 60, 17, 1.0f); };
    rig.Frame();
    EXPECT_EQ(rig.Rgb(50 + 4 + 1, 61), 0xFFFFFFu);  // frame 1
    EXPECT_EQ(rig.Rgb(50 + 1, 61), 0u);
}

TEST(Razeduda, TouchRippleFadesAndGrowsOverItsFrames) {
    struct Case {
        int32_t frame, maxFrame;
        bool drawn;
    } cases[] = {{0, 0, true},  {0, 1, true},  {0, 6, true}, {3, 6, true},
                 {6, 6, false}, {7, 6, false}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " of " << c.maxFrame);
        Rig rig;
        rig.LoadFakeSet();
        rig.surface.paint = [&](Graphics& g) {
            Razeduda::DrawTouchEffect(g, 120, 150, c.frame, c.maxFrame);
        };
        rig.Frame();
        const uint32_t centre = rig.Rgb(120, 150);
        if (!c.drawn) {
            EXPECT_EQ(centre, 0u);
            continue;
        }
        if (c.frame == 0) {
            // Full strength at 80 pixels (the scale ratio is 100 here).
            EXPECT_EQ(centre, 0xFFFFFFu);
            EXPECT_EQ(rig.Rgb(120 - 39, 150), 0xFFFFFFu);
            EXPECT_EQ(rig.Rgb(120 + 39, 150), 0xFFFFFFu);
            EXPECT_EQ(rig.Rgb(120 - 41, 150), 0u);
            EXPECT_EQ(rig.Rgb(120 + 41, 150), 0u);
        } else {
            // Half way: fainter and larger.
            EXPECT_GT(centre & 0xFF, 0u);
            EXPECT_LT(centre & 0xFF, 0xFFu);
            EXPECT_NE(rig.Rgb(120 - 44, 150), 0u);
        }
    }
}

TEST(Razeduda, PrivacyButtonRegistersItsAreaAndOpensThePolicyPageOnRelease) {
    Rig rig;
    rig.LoadFakeSet();
    Config::PID = 4321;
    rig.surface.paint = [](Graphics& g) {
        Razeduda::DrawPrivacyPolicy(g, 60, 80, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    };
    rig.Frame();
    ASSERT_EQ(rig.surface.GetComponentLength(), 1);
    const TouchComponent* c = rig.surface.GetComponent(0);
    EXPECT_EQ(c->id, 3);
    EXPECT_EQ(c->value, Razeduda::TOUCH_PRIVACY_POLICY);
    // The strip's two frames span 7 x 3; the area is 10 larger on every side.
    EXPECT_EQ(c->x, 50);
    EXPECT_EQ(c->y, 70);
    EXPECT_EQ(c->width, 7 + 20);
    EXPECT_EQ(c->height, 3 + 20);
    EXPECT_TRUE(c->Check(TouchOption::FLAG_SAME_ID));

    const int f = rig.host.FrameCount();
    const float h = float(rig.host.GetScreen().Height());
    rig.host.Script().TouchDown(f + 1, 0, 61, h - 81);
    rig.host.Script().TouchUp(f + 3, 0);
    for (int i = 0; i < 6; ++i)
        rig.Frame();
    const auto log = rig.host.Phone().Log();
    const std::string want = "url:https://www.example.invalid/priv.html?pid=4321";
    const auto opened = std::count_if(log.begin(), log.end(),
                                      [&](const std::string& e) { return e.rfind(want, 0) == 0; });
    EXPECT_EQ(opened, 1) << testing::PrintToString(log);
    EXPECT_EQ(Razeduda::SettlementUrl().ToUtf8(),
              "https://pay.example.invalid/iphone/settlement/app_zq4321_settlement.html");
}

}  // namespace
}  // namespace librarytest
