// Drawing through the canvas seam: one sprite of each kind with its blend,
// flips and images, frames and layers, anchors, and automatic animation in
// the application's drawing pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Hooks.h"
#include "framework/text/RenderContents.h"
#include "tests/framework/app/AppRig.h"
#include "tests/framework/text/SebFixture.h"

namespace sebtest {
namespace {

using tovel::vanta::ui::RenderContents;

// Inherits SebTest's SetUp and TearDown, which reset the class-wide animation state around each
// test.
class SebDraw : public SebTest {};

// Sprites are drawn at (10, 20), so x=1 y=2 lands on 11 22. A shape's colour is set with alpha ff
// whatever the key says; the key's alpha goes into the blend ratios instead, so 80 under blend 1
// gives 128 and 255-128=127. A line ends at start plus size: 11+3 and 22-4 give 14 18. The flip
// mode adds 1 for ru and 2 for rv, and returns to 0 after the image. Blend 5 pushes no mode.
TEST_F(SebDraw, EachSpriteKindDrawsItsCalls) {
    struct Case {
        const char* key;
        // The expected Joined() text of the canvas; an empty string means the sprite makes no
        // canvas call at all.
        const char* calls;
    } cases[] = {
        {"tex=-2 x=1 y=2 w=3 h=4 color=80102030", "SetColor ff102030; FillRect 11 22 3 4"},
        {"tex=-3 x=1 y=2 w=3 h=4 color=ff102030", "SetColor ff102030; DrawRect 11 22 3 4"},
        {"tex=-4 x=1 y=2 w=3 h=-4 color=ff102030", "SetColor ff102030; DrawLine 11 22 14 18 1"},
        {"tex=1 x=1 y=2 u=5 v=6 w=3 h=4", "DrawImage #1 11 22 5 6 3 4"},
        {"tex=1 u=5 v=6 w=3 h=4 ru=1 rv=1",
         "SetFlipMode 3; DrawImage #1 10 20 5 6 3 4; SetFlipMode 0"},
        {"tex=0 w=3 h=4 rv=1", "SetFlipMode 2; DrawImage #9 10 20 0 0 3 4; SetFlipMode 0"},
        {"tex=7 w=3 h=4", "DrawImage null 10 20 0 0 3 4"},  // beyond the images: logged
        {"tex=-1 w=3 h=4", ""},
        {"tex=-5 w=3 h=4", ""},
        {"tex=-8 w=3 h=4", ""},
        {"tex=-9 w=3 h=4", ""},
        {"tex=-2 w=1 h=1 blend=1 color=80000000",
         "PushRenderMode 1 128 127; SetColor ff000000; FillRect 10 20 1 1; PopRenderMode"},
        {"tex=-2 w=1 h=1 blend=2 color=40000000",
         "PushRenderMode 1 64 255; SetColor ff000000; FillRect 10 20 1 1; PopRenderMode"},
        {"tex=-2 w=1 h=1 blend=3 color=ff000000",
         "PushRenderMode 2 255 255; SetColor ff000000; FillRect 10 20 1 1; PopRenderMode"},
        {"tex=-2 w=1 h=1 blend=5 color=80000000", "SetColor ff000000; FillRect 10 20 1 1"},
    };
    // The owner holds ids 0 and 1, and custom image 9 is laid over id 0. So tex=1 draws #1, tex=0
    // draws #9, and tex=7 finds no image.
    FakeOwner owner(2);
    owner.custom[0] = FakeImage(9);
    std::vector<std::string> logged;
    // The lambda refers to the local vector, so the hooks have to be reset before this test
    // returns.
    core::Hooks::Get().debugLog = [&](const core::String& line) {
        logged.push_back(line.ToUtf8());
    };
    // SetUp turned PRINT off, so it is switched on for the loop that expects the log message.
    tovel::common::cfg::Config::PRINT = true;
    for (const Case& c : cases) {
        auto seb = Load(std::string("frames 1\nlayer\nkey 0 ") + c.key);
        seb->SetName(u"hero");
        seb->Resource = &owner;
        RecordingCanvas g;
        seb->Draw(g, 10, 20, 0, -1);
        EXPECT_EQ(g.Joined(), c.calls) << c.key;
    }
    tovel::common::cfg::Config::PRINT = false;
    core::Hooks::Reset();
    // Of the fifteen keys one may log, the one with tex=7. The ASSERT ends the test before
    // logged[0] could be read from an empty vector. The message closes with the texture id and the
    // image count, 7/2.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "hero のテクスチャIDが画像配列の範囲外を指しています。7/2");
}

TEST_F(SebDraw, BlendAlphaFollowsAReplacingRenderModesRatio) {
    auto seb = Load("frames 1\nlayer\nkey 0 tex=-2 w=1 h=1 blend=1 color=80000000");
    // With operator 0 the sprite's alpha is scaled by the source ratio already in force: 128 at
    // 128 of 255 is about 64, leaving 191 for the destination. A ratio of 255 changes nothing, and
    // under operator 1 the ratio is ignored, so both give 128 and 127.
    for (auto [op, src, want] : {std::tuple{0, 128, "PushRenderMode 1 64 191"},
                                 std::tuple{0, 255, "PushRenderMode 1 128 127"},
                                 std::tuple{1, 128, "PushRenderMode 1 128 127"}}) {
        RecordingCanvas g;
        g.op = op;
        g.src = src;
        seb->Draw(g, 0, 0, 0, -1);
        EXPECT_EQ(g.calls.front(), want) << op << "/" << src;
    }
}

// With a local matrix the offset and the sprite's own position go into the translation, 100+1 and
// 200+2, while the rectangle keeps the drawing point 10 20. Both sprites push and pop their own
// translation, so the second starts again from 100 200.
TEST_F(SebDraw, LocalMatrixTranslatesEachSpriteAndOffsetsAdd) {
    auto seb = Load("frames 1\nlayer\nkey 0 tex=-2 x=1 y=2 w=3 h=4\nlayer\nkey 0 tex=-3 w=1 h=1");
    RecordingCanvas g;
    g.localMatrix = true;
    seb->SetOffset(100, 200);
    seb->Draw(g, 10, 20, 0, -1);
    EXPECT_EQ(g.Joined(),
              "PushTranslation 101 202; SetColor ffffffff; FillRect 10 20 3 4; PopMatrix; "
              "PushTranslation 100 200; SetColor ffffffff; DrawRect 10 20 1 1; PopMatrix");
}

TEST_F(SebDraw, FramesWrapKeepingTheMirrorAndLayersDrawInOrder) {
    std::string text = "frames 10\nlayer\n";
    // The x of a key equals its frame number, so the recorded rectangle tells which frame was
    // drawn.
    for (int f = 0; f < 10; ++f)
        text += "key " + std::to_string(f) + " tex=-2 x=" + std::to_string(f) + " w=2 h=1\n";
    text += "layer\nkey 0 tex=-3 w=1 h=1\nkey 9 tex=-3 w=1 h=1\n";
    auto seb = Load(text);
    // Frame 25 of 10 wraps to 5. Adding 10000 mirrors about the drawing point, so x=5 w=2 becomes
    // -(5+2) = -7. Layer -1 draws both layers, while layer 1 holds outlines and layer 5 does not
    // exist, so neither yields a FillRect.
    struct Case {
        int frame;
        int layer;
        const char* fills;
    } cases[] = {
        {25, -1, "FillRect 5 0 2 1"},
        {10025, -1, "FillRect -7 0 2 1"},
        {-1, -1, ""},
        {3, 0, "FillRect 3 0 2 1"},
        {3, 1, ""},
        {3, 5, ""},
    };
    for (const Case& c : cases) {
        RecordingCanvas g;
        seb->Draw(g, 0, 0, c.frame, c.layer);
        auto fills = g.Only("FillRect");
        EXPECT_EQ(fills.empty() ? "" : fills[0], c.fills) << c.frame << "/" << c.layer;
        if (c.frame == 25) {  // the outline layer comes after the fill
            EXPECT_EQ(g.calls.back(), "DrawRect 0 0 1 1");
        }
    }
    // The frame given to _draw is not wrapped: outside the animation nothing.
    RecordingCanvas g;
    // Draw turns 25 into frame 5 before drawing, so a caller of _draw has to pass a frame already
    // in range.
    seb->_draw(g, 0, 0, SebImages(), 25, -1);
    EXPECT_TRUE(g.calls.empty());
}

// Most animations drawn are one plain sprite, drawn by a shortcut: its calls
// must be those of the walk over layers, which the same animation with a
// second layer showing nothing at that frame takes.
TEST_F(SebDraw, OneLayerDrawsWhatTheWalkOverLayersDraws) {
    const char* keys[] = {"tex=1 x=1 y=2 u=5 v=6 w=3 h=4", "tex=1 u=5 v=6 w=3 h=4 ru=1",
                          "tex=0 x=-3 w=3 h=4 blend=1 color=80000000", "tex=7 w=3 h=4",
                          "tex=-2 x=1 y=2 w=3 h=4"};
    FakeOwner owner(2);
    // The loops cross the keys with a custom image, the local matrix, and a plain, a mirrored and
    // an empty frame. The custom image replaces id 1, so it changes the calls of the tex=1 keys.
    for (const char* key : keys)
        for (bool custom : {false, true})
            for (bool local : {false, true})
                for (int frame : {0, 10000, 1}) {
                    SCOPED_TRACE(std::string(key) + (custom ? " custom" : "") +
                                 (local ? " local" : "") + " frame " + std::to_string(frame));
                    owner.custom.clear();
                    if (custom)
                        owner.custom[1] = FakeImage(9);
                    // Loads a new animation for each drawing, so no frame, flip or offset carries
                    // over between the two texts compared. The fractional x of 10.5 must come out
                    // the same on both paths.
                    auto draw = [&](const std::string& text) {
                        auto seb = Load(text);
                        seb->Resource = &owner;
                        seb->SetOffset(100, 200);
                        RecordingCanvas g;
                        g.localMatrix = local;
                        seb->Draw(g, 10.5f, 20, frame, -1);
                        return g.Joined();
                    };
                    const std::string one =
                        "frames 3\nlayer\nkey 0 " + std::string(key) + "\nkey 1 tex=-1 w=1 h=1\n";
                    const std::string drawn = draw(one);
                    EXPECT_EQ(drawn, draw(one + "layer\nkey 2 tex=-3 w=1 h=1\n"));
                    // Frame 1 holds the marker tex=-1 and draws nothing. On the other frames an
                    // empty result would let two equally broken paths compare equal, so it is
                    // ruled out.
                    if (frame != 1) {
                        EXPECT_NE(drawn, "");
                    }
                }
}

// The frame rectangle is 2 3 4 6. Right and bottom on (100, 100) give 100-4=96 and 100-6=94;
// centre and top give 100-4/2=98 and 100. Frame 11 of 2 wraps to 1. The plain Draw adds the
// sprite's own position again, giving 102 103.
TEST_F(SebDraw, AnchorPutsTheFrameRectangleCornerOnThePoint) {
    auto seb = Load("frames 2\nlayer\nkey 0 tex=-2 x=2 y=3 w=4 h=6\nkey 1 tex=-2 x=2 y=3 w=4 h=6");
    RecordingCanvas g;
    seb->DrawAnchor(g, 100, 100, 1, SebCanvas::ANCHOR_RIGHT | SebCanvas::ANCHOR_BOTTOM);
    seb->DrawAnchor(g, 100, 100, 11, SebCanvas::ANCHOR_CENTER | SebCanvas::ANCHOR_TOP);
    seb->Draw(g, 100, 100, 1, -1);  // the anchor's offset is gone again
    EXPECT_EQ(g.Only("FillRect"),
              (std::vector<std::string>{"FillRect 96 94 4 6", "FillRect 98 100 4 6",
                                        "FillRect 102 103 4 6"}));
}

// Given just an animation, the contents draw frame 0 and push no blend. The second object draws
// frame 1 with blend mode 2 and colour 0x123, which the canvas writes as 291.
TEST_F(SebDraw, RenderContentsDrawsItsFrameAndCallbackUnderItsBlend) {
    auto seb = Load("frames 2\nlayer\nkey 0 tex=-2 x=1 y=2 w=3 h=4\nkey 1 tex=-2 x=5 y=2 w=3 h=4");
    seb->SetName(u"coin");
    RenderContents plain(seb);
    EXPECT_EQ(plain.ToString(), core::String(u"coin"));
    RecordingCanvas g;
    plain.Draw(g, 10, 10);
    EXPECT_EQ(g.Joined(), "SetColor ffffffff; FillRect 11 12 3 4");

    std::string seen;
    RenderContents both(
        seb, 1,
        [&](SebCanvas&, tovel::vanta::type::RectF rc) {
            // The callback receives the frame rectangle moved to the drawing point, 10+5 and 10+2.
            // It draws nothing itself, which is why BeginLocal and EndLocal stand side by side in
            // the recorded calls.
            seen = Num(rc.X) + " " + Num(rc.Y) + " " + Num(rc.Width);
        },
        2, 0x123);
    RecordingCanvas h;
    both.Draw(h, 10, 10);
    EXPECT_EQ(h.Joined(),
              "PushBlendMode 2 291; SetColor ffffffff; FillRect 15 12 3 4; BeginLocal 10 10; "
              "EndLocal; PopBlendMode");
    EXPECT_EQ(seen, "15 12 3");
}

TEST_F(SebDraw, ManualSteppingWrapsAndStopsWhileFrameUpdatesAreOff) {
    auto seb = Load("frames 3\nlayer\nkey 0 tex=-2 w=1 h=1");
    for (int want : {1, 2, 0, 1}) {
        seb->Frame();
        EXPECT_EQ(seb->GetCurFrame(), want);
    }
    // The flag is static and would stop stepping in later tests too, so it is set back right after
    // the one call that needs it.
    tovel::vanta::ui::IApplication::commonFramesUpdate_ = false;
    seb->Frame();
    tovel::vanta::ui::IApplication::commonFramesUpdate_ = true;
    EXPECT_EQ(seb->GetCurFrame(), 1);
    Seb none;
    none.SetCurFrame(INT32_MAX);
    none.Frame();  // no frames: counts on, wrapping
    EXPECT_EQ(none.GetCurFrame(), INT32_MIN);
}

TEST_F(SebDraw, AutomaticAnimationAdvancesOncePerDisplayedFrame) {
    apptest::Rig rig;
    Seb::SetAutoAnimation(true);
    std::string text = "frames 5\nlayer\n";
    for (int f = 0; f < 5; ++f)
        text += "key " + std::to_string(f) + " tex=-2 x=" + std::to_string(f) + " w=1 h=1\n";
    auto seb = Load(text);
    bool drawing = true;
    std::vector<std::string> shown;
    // Runs inside the application's drawing pass. The Draw overload without a frame number shows
    // the current frame, and the two halves of each entry prove that both calls in a pass showed
    // the same one.
    rig.app->draw = [&] {
        if (!drawing)
            return;
        RecordingCanvas g;
        seb->Draw(g, 0, 0, SebImages(), -1);
        seb->Draw(g, 0, 0, SebImages(), -1);  // twice in one frame still steps once
        seb->Frame();                         // no effect while automatic
        shown.push_back(g.Only("FillRect")[0] + "|" + g.Only("FillRect")[1]);
    };
    rig.host->Run(3);
    drawing = false;
    rig.host->Run(1);
    drawing = true;
    rig.host->Run(2);
    // The first three passes show frames 0, 1 and 2. The pass without drawing makes the animation
    // start over, so the next two show 0 and 1 rather than going on from 3.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "FillRect 0 0 1 1|FillRect 0 0 1 1", "FillRect 1 0 1 1|FillRect 1 0 1 1",
                         "FillRect 2 0 1 1|FillRect 2 0 1 1", "FillRect 0 0 1 1|FillRect 0 0 1 1",
                         "FillRect 1 0 1 1|FillRect 1 0 1 1"}));
    // An animation destroyed while registered leaves the list.
    auto gone = Load(text);
    RecordingCanvas g;
    gone->Draw(g, 0, 0, SebImages(), -1);
    // Drops the last reference while the animation is still registered from the Draw above; the
    // following pass must not step the destroyed object.
    gone = nullptr;
    rig.host->Run(1);
}

}  // namespace
}  // namespace sebtest
