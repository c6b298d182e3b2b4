#pragma once
// Polled input: touches, the mouse and keys. Positions have y growing upward.

#include <cstdint>
#include <vector>

namespace host {

// The phase of one touch in the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the current frame.
struct Touch {
    int fingerId = 0;                      // stable while the finger is down
    TouchPhase phase = TouchPhase::Began;  // what happened to it this frame
    float x = 0, y = 0;                    // position in pixels, origin bottom-left
    float deltaX = 0, deltaY = 0;          // movement since the last frame
    float deltaTime = 0;                   // seconds since the last change
};

// Key codes. The framework relies on Escape = 27 (also the phone's back button),
// Home = 278 and Focus = 311, so the numbering must stay as it is.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Return = 13,
    Escape = 27,
    Space = 32,
    Hash = 35,
    Asterisk = 42,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    D = 100,
    M = 109,
    Q = 113,
    S = 115,
    W = 119,
    X = 120,
    Z = 122,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadDivide = 267,
    KeypadMultiply = 268,
    KeypadMinus = 269,
    KeypadPlus = 270,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    F6 = 287,
    F11 = 292,
    F12 = 293,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    Focus = 311,
};

// The input state of the current frame; it changes only between frames.
class Input {
  public:
    virtual ~Input() = default;
    virtual const std::vector<Touch>& Touches() const = 0;          // touches of this frame
    virtual bool MouseHeld(int button) const = 0;                   // button 0 or 1 is down
    virtual bool MouseDown(int button) const = 0;                   // went down this frame
    virtual bool MouseUp(int button) const = 0;                     // went up this frame
    virtual float MouseX() const = 0;                               // pointer x in pixels
    virtual float MouseY() const = 0;                               // pointer y, origin bottom-left
    virtual float ScrollWheel() const = 0;                          // wheel axis value this frame
    virtual float ScrollDeltaX() const = 0;                         // 2D scroll delta, x
    virtual float ScrollDeltaY() const = 0;                         // 2D scroll delta, y
    virtual bool KeyHeld(KeyCode key) const = 0;                    // the key is down
    virtual bool KeyDown(KeyCode key) const = 0;                    // went down this frame
    virtual bool KeyUp(KeyCode key) const = 0;                      // went up this frame
    virtual bool AnyKeyHeld() const { return true; }                // false: none at all is down
    virtual bool JoystickButton(int /*n*/) const { return false; }  // held
    virtual bool JoystickButtonDown(int /*n*/) const { return false; }  // went down
    virtual bool JoystickButtonUp(int /*n*/) const { return false; }    // went up
};

}  // namespace host
