#pragma once
// The desktop host's input: window events folded into one state per frame. The
// framework polls, so an edge must survive a whole frame: a press and its release that
// arrive between the same two frames are spread over two frames.

#include <bitset>
#include <vector>

#include "host/api/Application.h"
#include "host/api/Input.h"

namespace host::desktop {

class DesktopInput final : public Input {
  public:
    static constexpr int kCodes = 512;  // host key codes are below this

    // Queued between frames, applied by BeginFrame. Positions are screen pixels, y up.
    void Button(int button, bool down);  // mouse button 0 (left) or 1 (right)
    void Move(float x, float y);         // the pointer moved
    void Wheel(float dx, float dy);      // the wheel turned
    void Key(KeyCode key, bool down);    // a host key went down or up
    void ReleaseAll();                   // focus lost: every held key and button goes up
    void BeginFrame();                   // makes the queued events this frame's state
    // The pointer GUI event this frame calls for: at most one.
    bool PointerEvent(GuiEventType& type) const;
    bool KeyChanged() const { return keyEdge_; }  // any key went down or up this frame

    const std::vector<Touch>& Touches() const override { return touches_; }
    bool MouseHeld(int b) const override { return b >= 0 && b < 2 && held_[b]; }
    bool MouseDown(int b) const override { return b >= 0 && b < 2 && down_[b]; }
    bool MouseUp(int b) const override { return b >= 0 && b < 2 && up_[b]; }
    float MouseX() const override { return x_; }
    float MouseY() const override { return y_; }
    float ScrollWheel() const override { return wheel_; }
    float ScrollDeltaX() const override { return scrollX_; }
    float ScrollDeltaY() const override { return scrollY_; }
    bool KeyHeld(KeyCode k) const override { return In(k) && keys_[size_t(k)]; }
    bool KeyDown(KeyCode k) const override { return In(k) && keyDown_[size_t(k)]; }
    bool KeyUp(KeyCode k) const override { return In(k) && keyUp_[size_t(k)]; }
    bool AnyKeyHeld() const override { return keys_.any(); }

  private:
    struct Event {
        enum class Kind { Button, Move, Wheel, Key } kind;
        int id = 0;
        bool down = false;
        float x = 0, y = 0;
    };
    static bool In(KeyCode k) { return int(k) > 0 && int(k) < kCodes; }
    std::vector<Event> queue_, later_;
    std::vector<Touch> touches_;  // multi-touch is off: the mouse is the pointer
    bool held_[2] = {}, down_[2] = {}, up_[2] = {};
    bool moved_ = false, keyEdge_ = false;
    float x_ = 0, y_ = 0, wheel_ = 0, scrollX_ = 0, scrollY_ = 0;
    std::bitset<kCodes> keys_, keyDown_, keyUp_;
    int keyCount_[kCodes] = {};  // two physical keys may press one code (F1 and left Shift)
};

}  // namespace host::desktop
