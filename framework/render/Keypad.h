#pragma once
// The key model of the phone: every key is one bit of a 32-bit set, decided
// once per frame. A Keypad holds one decision and the ring of the last 60, so
// pulses, repeats and double presses can be read from it.

#include <array>
#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::form {
class FormBase;
class FormComponent;
}  // namespace tovel::vanta::form

namespace tovel::vanta::ui {

// Key values by name; the same bits as the KEY_ constants of Canvas.
enum class Keys : int32_t {
    None = -1,
    Num0 = 1 << 0,
    Num1 = 1 << 1,
    Num2 = 1 << 2,
    Num3 = 1 << 3,
    Num4 = 1 << 4,
    Num5 = 1 << 5,
    Num6 = 1 << 6,
    Num7 = 1 << 7,
    Num8 = 1 << 8,
    Num9 = 1 << 9,
    Asterisk = 1 << 10,
    Pound = 1 << 11,
    Left = 1 << 16,
    Up = 1 << 17,
    Right = 1 << 18,
    Down = 1 << 19,
    Select = 1 << 20,
    Soft1 = 1 << 21,
    Soft2 = 1 << 22,
    Soft3 = 1 << 23,
    Soft4 = 1 << 24,
    User1 = 1 << 25,
    User2 = 1 << 26,
    User3 = 1 << 27,
    User4 = 1 << 28,
    User5 = 1 << 29,
    User6 = 1 << 30,
    BBack = INT32_MIN,
    Back = 0x8001,
    A = 4097,
    B = 4098,
    X = 4100,
    Y = 4104,
    L = 4112,
    R = 4128,
    ZL = 4160,
    ZR = 4224,
    Plus = 4352,
    Minus = 4608,
    LStickLeft = 8193,
    LStickRight = 8194,
    LStickUp = 8196,
    LStickDown = 8200,
    RStickLeft = 8208,
    RStickRight = 8224,
    RStickUp = 8256,
    RStickDown = 8320,
};

// One physical key transition, with the host's key code.
class KeyEvent {
  public:
    static constexpr int32_t ACTION_DOWN = 0, ACTION_UP = 1;
    static constexpr int32_t KEYCODE_HOME = 278, KEYCODE_BACK = 27, KEYCODE_FOCUS = 311;

    KeyEvent(int32_t action, int32_t keyCode) : action_(action), keyCode_(keyCode) {}
    int32_t GetAction() const { return action_; }
    int32_t GetKeyCode() const { return keyCode_; }
    int32_t GetRepeatCount() const { return 0; }

  private:
    int32_t action_;
    int32_t keyCode_;
};

class Keypad : public core::Object {
  public:
    static constexpr int32_t KEYBUFFER_SIZE = 60;

    Keypad() = default;
    explicit Keypad(form::FormBase* form) : form_(form) {}
    explicit Keypad(form::FormComponent* component) : component_(component) {}

    void DecideKeyState();
    int32_t GetKeyState() const { return keyState_; }
    int32_t GetKeypadState() const { return keyStateWork_; }
    bool CheckKeyState(int32_t key) const { return (key & keyState_) != 0; }
    bool CheckKeyPulse(int32_t key);
    bool GetKeyPulse(int32_t key);
    // What CheckKeyPulse(key) would answer, the pulse left in place.
    bool PeekKeyPulse(int32_t key) const;
    // interval at most 59: the ring holds 60 decisions.
    bool CheckKeyRepeat(int32_t key, int32_t interval) const;
    // interval at most 58.
    bool CheckKeyDouble(int32_t key, int32_t interval) const;
    void ClearKeyBuffer();
    bool GetJoystickPress(int32_t) const { return false; }
    bool GetJoystickDown(int32_t) const { return false; }
    core::String ToString() const override;

    form::FormBase* Form() const { return form_; }
    form::FormComponent* Component() const { return component_; }

  private:
    friend class CanvasInput;
    // s(k): the state decided k decisions ago.
    int32_t Past(int32_t k) const {
        return keyBuffer_[(keyBufIndex_ - 1 - k + 2 * KEYBUFFER_SIZE) % KEYBUFFER_SIZE];
    }

    form::FormBase* form_ = nullptr;
    form::FormComponent* component_ = nullptr;
    int32_t keyBufIndex_ = 0;
    std::array<int32_t, KEYBUFFER_SIZE> keyBuffer_{};
    int32_t keyStateWork_ = 0;
    int32_t keyState_ = 0;
    int32_t keyPulse_ = 0;
    int32_t keyPulseInvalid_ = 0;
    int32_t keyEventState_ = 0;
    bool keyBack_ = false;
    bool keyBackWork_ = false;
    bool physicalInputWork_ = false;
    bool physicalInput_ = false;
};

}  // namespace tovel::vanta::ui
