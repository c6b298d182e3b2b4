// The host's touches and mouse turned into motion events: one row per script,
// the actions the surfaces receive in each frame.

#include <gtest/gtest.h>

#include "framework/core/TimeUtil.h"
#include "tests/framework/input/TouchRig.h"

namespace {

using namespace touchtest;
using Actions = std::vector<std::vector<int32_t>>;
using M = MotionEvent;

// The rig's calls in a script take the frame first and then the finger. An empty inner list in
// want demands that nothing at all arrives in that frame.
struct Row {
    const char* name;
    host::Platform platform;
    std::function<void(Rig&)> script;
    Actions want;  // per frame from frame 0
    bool debugBuild = false;
};

// The action code sits in the low bits and each pointer adds 256 << id: for id 1 that is 512,
// giving 517 and 518.
constexpr int32_t kPointerDown1 = 5 + 512, kPointerUp1 = 6 + 512;

class MotionConversion : public ::testing::TestWithParam<Row> {};

TEST_P(MotionConversion, ActionsPerFrame) {
    const Row& row = GetParam();
    Rig rig(row.platform);
    Config::DEBUG = row.debugBuild;
    ProbeSurface& s = rig.AddSurface();
    row.script(rig);
    Actions got;
    // One frame at a time, emptying the list after each, so an action that comes a frame late
    // fails the row even when the order is right.
    for (size_t f = 0; f < row.want.size(); ++f) {
        rig.host.Run(1);
        got.push_back(s.actions);
        s.actions.clear();
    }
    EXPECT_EQ(got, row.want);
}

const host::Platform kPhone = host::Platform::Android, kDesktop = host::Platform::DesktopPlayer;

INSTANTIATE_TEST_SUITE_P(
    Scripts, MotionConversion,
    ::testing::Values(
        Row{"OneFingerDownStillUp",
            kPhone,
            [](Rig& r) {
                r.Down(0, 0, 20, 20);
                r.Up(3, 0);
            },
            {{M::ACTION_DOWN}, {}, {}, {M::ACTION_UP}, {}}},
        Row{"TwoFingersLandTogether",
            kPhone,
            [](Rig& r) {
                // The second finger gets its own pointer-down after the first one's plain down,
                // within the same frame.
                r.Down(0, 0, 20, 20);
                r.Down(0, 1, 80, 20);
            },
            {{M::ACTION_DOWN, kPointerDown1}}},
        Row{"AFingerLandsWhileAnotherMoves",
            kPhone,
            [](Rig& r) {
                // Landing is reported before the other finger's move.
                r.Down(0, 0, 20, 20);
                r.Move(1, 0, 30, 20);
                r.Down(1, 1, 80, 20);
            },
            {{M::ACTION_DOWN}, {kPointerDown1, M::ACTION_MOVE}}},
        Row{"AFingerLiftsWhileAnotherMoves",
            kPhone,
            [](Rig& r) {
                // Lifting is the reverse of landing: the move comes first, then the pointer-up.
                r.Down(0, 0, 20, 20);
                r.Down(0, 1, 80, 20);
                r.Move(1, 0, 30, 20);
                r.Up(1, 1);
            },
            {{M::ACTION_DOWN, kPointerDown1}, {M::ACTION_MOVE, kPointerUp1}}},
        Row{"BothLiftWithNobodyMoving",
            kPhone,
            [](Rig& r) {
                // Finger 0 is scripted to lift first, yet the pointer-up names id 1, and the plain
                // up comes last.
                r.Down(0, 0, 20, 20);
                r.Down(0, 1, 80, 20);
                r.Up(1, 0);
                r.Up(1, 1);
            },
            {{M::ACTION_DOWN, kPointerDown1}, {kPointerUp1, M::ACTION_UP}}},
        Row{"Ids0And1InOnePointerDownGive773",
            kPhone,
            [](Rig& r) {
                // Fingers that land or lift together are summed into one action: 5 + 512 + 1024 is
                // ids 1 and 2 landing. In frame 2 the host's fingers 3 and 4 reuse the freed ids 0
                // and 1, so 5 + 256 + 512 = 773.
                r.Down(0, 0, 20, 20);  // ids 0, 1, 2
                r.Down(0, 1, 60, 20);
                r.Down(0, 2, 100, 20);
                r.Up(1, 0);  // 0 and 1 are free from frame 2
                r.Up(1, 1);
                r.Move(1, 2, 104, 20);
                r.Down(2, 3, 20, 60);  // new fingers take ids 0 and 1
                r.Down(2, 4, 60, 60);
                r.Move(2, 2, 108, 20);
            },
            {{M::ACTION_DOWN, 5 + 512 + 1024},
             {M::ACTION_MOVE, 6 + 256 + 512},
             {773, M::ACTION_MOVE}}},
        Row{"AThirdFingerCancelsInADebugBuild",
            kPhone,
            [](Rig& r) {
                // The third finger in frame 1 turns into one cancel; the move in frame 2 and the
                // three lifts in frame 3 then produce nothing.
                r.Down(0, 0, 20, 20);
                r.Down(0, 1, 60, 20);
                r.Down(1, 2, 100, 20);
                r.Move(2, 2, 110, 20);
                r.Up(3, 0);
                r.Up(3, 1);
                r.Up(3, 2);
                r.Down(5, 5, 20, 20);  // all lifted: touches count again
            },
            {{M::ACTION_DOWN, kPointerDown1}, {M::ACTION_CANCEL}, {}, {}, {}, {M::ACTION_DOWN}},
            true},
        Row{"AThirdFingerIsPlainOutsideDebug",
            kPhone,
            [](Rig& r) {
                // Without the debug flag the third finger, landing alone, is expected as a plain
                // ACTION_DOWN and not as 5 + 1024 = 1029.
                r.Down(0, 0, 20, 20);
                r.Down(0, 1, 60, 20);
                r.Down(1, 2, 100, 20);
            },
            {{M::ACTION_DOWN, kPointerDown1}, {M::ACTION_DOWN}}},
        Row{"MousePressWithASubPixelMove",
            kDesktop,
            [](Rig& r) {
                // The pointer shifts by 0.6 and 0.4 of a pixel, too little for a move; the next
                // row's 1.2 is enough.
                r.host.Script().MouseDown(0, 0, 50, r.H(50));
                r.host.Script().MouseMove(1, 50.6f, r.H(50.4f));
                r.host.Script().MouseUp(2, 0);
            },
            {{M::ACTION_DOWN}, {}, {M::ACTION_UP}}},
        Row{"MouseDragMovesAPixel",
            kDesktop,
            [](Rig& r) {
                r.host.Script().MouseDown(0, 0, 50, r.H(50));
                r.host.Script().MouseMove(1, 51.2f, r.H(50));
                r.host.Script().MouseUp(2, 0);
            },
            {{M::ACTION_DOWN}, {M::ACTION_MOVE}, {M::ACTION_UP}}},
        Row{"WheelNotchesAndThePinchEnd",
            kDesktop,
            [](Rig& r) {
                // No button is pressed: the first notch itself stands for two fingers landing and
                // moving, all in frame 0, and the second notch only moves them.
                r.host.Script().MouseMove(0, 100, r.H(100));
                r.host.Script().Scroll(0, 1);
                r.host.Script().Scroll(1, 1);
            },
            // 30 frames a second: 500 ms after the last notch is frame 16.
            {{M::ACTION_DOWN, M::ACTION_POINTER_2_DOWN, M::ACTION_MOVE},
             {M::ACTION_MOVE},
             {},
             {},
             {},
             {},
             {},
             {},
             {},
             {},
             {},
             {},
             {},
             {},
             {},
             {},
             {M::ACTION_POINTER_2_UP},
             {}}}),
    [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.name); });

TEST(MotionConversionDetails, NothingInTheFirstTenFrames) {
    Rig rig;
    // Ties the limit to the host's own frames: the touch in frames 2 and 3 falls inside the first
    // ten, the one in frame 11 does not.
    TouchInput::Get().totalFrames = [&] { return rig.host.FrameCount(); };
    ProbeSurface& s = rig.AddSurface();
    rig.Down(2, 0, 20, 20);
    rig.Up(3, 0);
    rig.Down(11, 0, 20, 20);
    rig.host.Run(12);
    EXPECT_EQ(s.actions, (std::vector<int32_t>{M::ACTION_DOWN}));
}

TEST(MotionConversionDetails, ASubPixelHostDeltaIsReplacedByTheStepTimesTheFrameTime) {
    Rig rig;
    ProbeSurface& s = rig.AddSurface();
    rig.Down(0, 0, 20, 20);
    rig.Move(1, 0, 20.5f, 20);  // half a pixel
    rig.Move(2, 0, 25, 20);     // five: the host's own delta
    rig.host.Run(2);
    const float dt = s.moveDelta[1];
    // A zero frame time would let the next check pass on a zero delta.
    ASSERT_GT(dt, 0);
    EXPECT_FLOAT_EQ(s.moveDelta[0], 0.5f * dt);
    rig.host.Run(1);
    // 25 - 20.5 = 4.5, not scaled by the frame time.
    EXPECT_FLOAT_EQ(s.moveDelta[0], 4.5f);
}

TEST(MotionConversionDetails, PointerBitsOfId24AndAboveShiftOut) {
    // Fingers ids are the host's; the bit of id 24 overflows 32 bits.
    Rig rig;
    ProbeSurface& s = rig.AddSurface();
    for (int finger = 0; finger < 25; ++finger)
        rig.Down(0, finger, float(5 + finger * 9), 20);
    rig.host.Run(1);
    ASSERT_EQ(s.actions.size(), 2u);
    // Unsigned, so that id 23 may reach bit 31. The sum is 2^32 - 512; with 5 added it reads as
    // -507 in the signed action.
    uint32_t bits = 0;
    for (int id = 1; id < 24; ++id)
        bits += uint32_t(256) << id;
    EXPECT_EQ(s.actions[1], int32_t(5 + bits));  // ids 1 to 23; 24 adds nothing
}

TEST(MotionConversionDetails, ClearKeyBufferCancelsTouchesUntilTheScreenIsFree) {
    Rig rig;
    ProbeSurface& s = rig.AddSurface();
    s.areas = {{"a", 1, 0, 0, 100, 100}};
    rig.Down(0, 0, 20, 20);
    rig.host.Run(2);
    s.events.clear();
    s.actions.clear();
    // The finger is still down here, and its first down was already removed from the lists. The
    // single down expected below therefore also shows that no cancel, move or up follows the
    // clearing.
    Canvas::GetInstance()->ClearKeyBuffer();
    EXPECT_TRUE(TouchInput::Get().IsInvalidTouch());
    rig.Move(2, 0, 30, 20);
    rig.Up(3, 0);
    rig.Down(6, 0, 20, 20);
    rig.host.Run(5);
    // Ignored while the finger stays down; the next touch counts again.
    EXPECT_EQ(s.actions, (std::vector<int32_t>{M::ACTION_DOWN}));
    EXPECT_FALSE(TouchInput::Get().IsInvalidTouch());
}

}  // namespace

namespace {

TEST(MotionConversionDetails, RightDoubleClickRunsATimeSkipInTheDevelopmentHost) {
    using tovel::vanta::util::TimeUtil;
    Rig rig(host::Platform::Editor);
    rig.AddSurface();
    Canvas* c = Canvas::GetInstance();
    auto& s = rig.host.Script();
    s.MouseDown(0, 1, 10, 10);  // a quick click: key 4 once
    s.MouseUp(1, 1);
    // Frames 1 to 3 are about 67 ms at 30 frames a second.
    s.MouseDown(3, 1, 10, 10);  // pressed again within 150 ms of the release
    s.MouseUp(9, 1);
    const int64_t offset = TimeUtil::TimeOffset();
    rig.host.Run(1);
    EXPECT_TRUE(c->CheckKeyState(Canvas::KEY_4));
    rig.host.Run(3);
    EXPECT_TRUE(TouchInput::Get().IsTimeSkip());
    EXPECT_FALSE(c->CheckKeyState(Canvas::KEY_4)) << "the skip's press is no key";
    rig.host.Run(5);  // frames 4 to 8: counts 1 to 5, a minute each
    EXPECT_EQ(TimeUtil::TimeOffset() - offset, 5 * 60000);
    rig.host.Run(1);
    EXPECT_FALSE(TouchInput::Get().IsTimeSkip());
    // The offset is shared state; left alone, later tests in this process would run five minutes
    // ahead.
    TimeUtil::SetTimeOffset(offset);
}

}  // namespace
