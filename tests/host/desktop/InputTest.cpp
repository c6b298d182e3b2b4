/*
 * Checks how raw mouse, key and wheel events become the state of single frames. Events are queued
 * between frames, BeginFrame takes them in, and the queries then answer for that frame until the
 * next BeginFrame. A press and its release therefore need two frames to be seen, which is why the
 * tests step frame by frame.
 */
#include <gtest/gtest.h>

#include "host/desktop/DesktopInput.h"

namespace host::desktop {
namespace {

TEST(DesktopInput, QuickClickIsSpreadOverTwoFrames) {
    DesktopInput in;
    in.Move(10.5f, 20.5f);
    in.Button(0, true);
    in.Button(0, false);
    in.BeginFrame();
    GuiEventType t;
    EXPECT_TRUE(in.MouseDown(0));
    EXPECT_TRUE(in.MouseHeld(0));
    EXPECT_FALSE(in.MouseUp(0));
    ASSERT_TRUE(in.PointerEvent(t));
    EXPECT_EQ(t, GuiEventType::MouseDown);
    EXPECT_EQ(in.MouseX(), 10.5f);
    in.BeginFrame();
    EXPECT_FALSE(in.MouseHeld(0));
    EXPECT_TRUE(in.MouseUp(0));
    ASSERT_TRUE(in.PointerEvent(t));
    EXPECT_EQ(t, GuiEventType::MouseUp);
    in.BeginFrame();
    EXPECT_FALSE(in.MouseUp(0));
    EXPECT_FALSE(in.PointerEvent(t));
}

TEST(DesktopInput, KeysSpreadAndKeepTheirOrder) {
    DesktopInput in;
    // Return's release can't share a frame with its press, so it moves to the second frame, and
    // Escape, queued behind it, must not overtake it.
    in.Key(KeyCode::Return, true);
    in.Key(KeyCode::Return, false);
    in.Key(KeyCode::Escape, true);  // after the deferred release: waits with it
    in.BeginFrame();
    EXPECT_TRUE(in.KeyDown(KeyCode::Return));
    EXPECT_FALSE(in.KeyHeld(KeyCode::Escape));
    EXPECT_TRUE(in.KeyChanged());
    in.BeginFrame();
    EXPECT_TRUE(in.KeyUp(KeyCode::Return));
    EXPECT_TRUE(in.KeyDown(KeyCode::Escape));
}

// Presses on one code are counted: two presses and one release leave one, so the key is still
// held.
TEST(DesktopInput, TwoKeysOnOneCodeAndFocusLoss) {
    DesktopInput in;
    EXPECT_FALSE(in.AnyKeyHeld());
    in.Key(KeyCode::LeftShift, true);  // F1 and left Shift both press soft key 1
    in.BeginFrame();
    in.Key(KeyCode::LeftShift, true);
    in.Key(KeyCode::LeftShift, false);
    in.BeginFrame();
    // The release came in the same frame as the second press and is put off by one. Without this
    // extra frame the check below would pass before the release was applied.
    in.BeginFrame();
    EXPECT_TRUE(in.KeyHeld(KeyCode::LeftShift)) << "one of the two is still down";
    EXPECT_TRUE(in.AnyKeyHeld());
    in.Button(1, true);
    in.BeginFrame();
    // Drops the remaining press and the button together. The next frame reports both as ordinary
    // releases.
    in.ReleaseAll();
    in.BeginFrame();
    EXPECT_FALSE(in.KeyHeld(KeyCode::LeftShift));
    EXPECT_FALSE(in.AnyKeyHeld());
    EXPECT_TRUE(in.KeyUp(KeyCode::LeftShift));
    EXPECT_TRUE(in.MouseUp(1));
}

TEST(DesktopInput, DragAndWheel) {
    DesktopInput in;
    in.Button(0, true);
    in.BeginFrame();
    in.Move(5, 5);
    in.Wheel(0, 1);
    in.Wheel(0.5f, 2);
    in.BeginFrame();
    GuiEventType t;
    ASSERT_TRUE(in.PointerEvent(t));
    EXPECT_EQ(t, GuiEventType::MouseDrag);
    // Wheel steps within one frame add up, 1 + 2 = 3, and start from zero again in the next.
    EXPECT_EQ(in.ScrollWheel(), 3);
    EXPECT_EQ(in.ScrollDeltaX(), 0.5f);
    in.BeginFrame();
    EXPECT_EQ(in.ScrollWheel(), 0);
    EXPECT_FALSE(in.PointerEvent(t)) << "held without moving";
}

}  // namespace
}  // namespace host::desktop
