/*
 * Declares the input state of a canvas and the interfaces around it. Physical keys enter through
 * OnKeyDown and OnKeyUp, simulated ones through KeyDown, KeyUp and the click methods, and both
 * write bits into a Keypad. A KeypadFocus component can draw those bits to its own keypad, and a
 * KeyListener hears of them as they arrive. Forms then read the result through the Check and Get
 * queries, most of which give nothing while the input guard is active. Soft labels tie in as well,
 * since their text decides which soft key a back or menu key presses.
 */
#pragma once
// The key, soft-label, joystick and screen-cursor part of Canvas. Canvas
// derives from it, so forms reach all of it as Canvas members.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "framework/core/String.h"
#include "framework/render/Keypad.h"

namespace tovel::vanta::ui {

class Graphics;

// What the surface manager hears of keys (raw transitions, decided bits).
class KeyListener {
  public:
    // The canvas keeps a plain pointer to its listener and never deletes it.
    virtual ~KeyListener() = default;
    // Called for each OnKeyDown, before repeats and disabled keys are filtered out. keyCode is a
    // host code, not a key bit.
    virtual void OnRawKeyDown(int32_t keyCode, const KeyEvent& evt) = 0;
    virtual void OnRawKeyUp(int32_t /*keyCode*/, const KeyEvent& /*evt*/) {}
    // Gets key bits. For a physical key this is one bit; for a simulated key it is the mask the
    // caller passed.
    virtual void OnKeyDown(int32_t keyBits) = 0;
    virtual void OnKeyUp(int32_t keyBits) = 0;
};

// A component that can take the keys while it is modal; the UI component
// layer implements it.
class KeypadFocus {
  public:
    virtual ~KeypadFocus() = default;
    // Visible, enabled and in the modal key input mode.
    virtual bool IsModalKeyFocus() const = 0;
    // May return null; GetFocusKeypad then keeps the keypad it had found before.
    virtual Keypad* GetKeypad() = 0;
};

class CanvasInput {
  public:
    // Key indices and bits.
    static constexpr int32_t KEYID_0 = 0, KEYID_9 = 9, KEYID_ASTERISK = 10, KEYID_POUND = 11,
                             KEYID_GAMEPAD1 = 12, KEYID_GAMEPAD2 = 13, KEYID_LEFT = 16,
                             KEYID_UP = 17, KEYID_RIGHT = 18, KEYID_DOWN = 19, KEYID_SELECT = 20,
                             KEYID_SOFT1 = 21, KEYID_SOFT2 = 22, KEYID_SOFT3 = 23, KEYID_SOFT4 = 24,
                             KEYID_USER1 = 25, KEYID_USER6 = 30, KEYID_B_BACK = 31;
    // Each key bit is 1 shifted by its KEYID: KEYID_SOFT1 is 21 and KEY_SOFT1 is 1 << 21 =
    // 2097152. Index 31 is the sign bit, so KEY_B_BACK is negative and a test for a set bit must
    // compare with 0 by !=, not by >.
    static constexpr int32_t KEY_0 = 1, KEY_1 = 2, KEY_2 = 4, KEY_3 = 8, KEY_4 = 16, KEY_5 = 32,
                             KEY_6 = 64, KEY_7 = 128, KEY_8 = 256, KEY_9 = 512, KEY_ASTERISK = 1024,
                             KEY_POUND = 2048, KEY_GAMEPAD1 = 4096, KEY_GAMEPAD2 = 8192,
                             KEY_LEFT = 65536, KEY_UP = 131072, KEY_RIGHT = 262144,
                             KEY_DOWN = 524288, KEY_SELECT = 1048576, KEY_SOFT1 = 2097152,
                             KEY_SOFT2 = 4194304, KEY_SOFT3 = 8388608, KEY_SOFT4 = 16777216,
                             KEY_USER1 = 1 << 25, KEY_USER2 = 1 << 26, KEY_USER3 = 1 << 27,
                             KEY_USER4 = 1 << 28, KEY_USER5 = 1 << 29, KEY_USER6 = 1 << 30,
                             KEY_B_BACK = INT32_MIN;
    // A gamepad key is one of the two gamepad bits plus a low bit: KEY_ZL is 4096 + 64 and
    // KEY_LSTICK_UP is 8192 + 4. The low bits are also those of the digits, so code must test
    // KEY_GAMEPAD before it treats a key as a plain one.
    static constexpr int32_t KEY_BACK = 32769, KEY_GAMEPAD = 12288, KEY_A = 4097, KEY_B = 4098,
                             KEY_X = 4100, KEY_Y = 4104, KEY_L = 4112, KEY_R = 4128, KEY_ZL = 4160,
                             KEY_ZR = 4224, KEY_PLUS = 4352, KEY_MINUS = 4608,
                             KEY_LSTICK_LEFT = 8193, KEY_LSTICK_RIGHT = 8194, KEY_LSTICK_UP = 8196,
                             KEY_LSTICK_DOWN = 8200, KEY_RSTICK_LEFT = 8208,
                             KEY_RSTICK_RIGHT = 8224, KEY_RSTICK_UP = 8256, KEY_RSTICK_DOWN = 8320;
    static constexpr int32_t TIMER_EXPIRED_EVENT = 0, RESUME_VM_EVENT = 1, KEY_RELEASED_EVENT = 2,
                             KEY_PRESSED_EVENT = 3;

    // Soft labels.
    static constexpr int32_t SOFT_KEY_1 = 0, SOFT_KEY_2 = 1, SOFT_KEY_3 = 2, SOFT_KEY_4 = 3;

    // Controllers and the joystick.
    static constexpr int32_t CONTROLLER_TYPE_JOYSTICK = 0, CONTROLLER_TYPE_REMOTECONTROLLER = 1,
                             CONTROLLER_TYPE_SCREENCURSOR = 2, CONTROLLER_TYPE_MAX = 3;
    static const std::array<const char16_t*, 3> CONTROLLER_TYPE_NAMES;
    // The types a user can switch between. ChangeControllerType wraps at 2, the size of this
    // table, so the two have to change together.
    static constexpr std::array<int32_t, 2> CONTROLLER_TABLE = {0, 2};
    static constexpr int32_t JOYSTICK_BUTTON_OFF = 0, JOYSTICK_BUTTON_SWITCH = 1,
                             JOYSTICK_BUTTON_PS4 = 2, JOYSTICK_BUTTON_MAX = 3;
    // Indices below JOYSTICK_INDEX_MAX run from 0 to 23. LeftSL has the same value as MAX, so it
    // and the names after it lie outside an array of that size.
    static constexpr int32_t JOYSTICK_INDEX_A = 0, JOYSTICK_INDEX_B = 1, JOYSTICK_INDEX_X = 2,
                             JOYSTICK_INDEX_Y = 3, JOYSTICK_INDEX_StickL = 4,
                             JOYSTICK_INDEX_StickR = 5, JOYSTICK_INDEX_L = 6, JOYSTICK_INDEX_R = 7,
                             JOYSTICK_INDEX_ZL = 8, JOYSTICK_INDEX_ZR = 9, JOYSTICK_INDEX_Plus = 10,
                             JOYSTICK_INDEX_Minus = 11, JOYSTICK_INDEX_Left = 12,
                             JOYSTICK_INDEX_Up = 13, JOYSTICK_INDEX_Right = 14,
                             JOYSTICK_INDEX_Down = 15, JOYSTICK_INDEX_StickLLeft = 16,
                             JOYSTICK_INDEX_StickLUp = 17, JOYSTICK_INDEX_StickLRight = 18,
                             JOYSTICK_INDEX_StickLDown = 19, JOYSTICK_INDEX_StickRLeft = 20,
                             JOYSTICK_INDEX_StickRUp = 21, JOYSTICK_INDEX_StickRRight = 22,
                             JOYSTICK_INDEX_StickRDown = 23, JOYSTICK_INDEX_MAX = 24,
                             JOYSTICK_INDEX_LeftSL = 24, JOYSTICK_INDEX_LeftSR = 25,
                             JOYSTICK_INDEX_RightSL = 26, JOYSTICK_INDEX_RightSR = 27,
                             JOYSTICK_INDEX_Dpad = 28, JOYSTICK_INDEX_Lanalog = 29,
                             JOYSTICK_INDEX_Ranalog = 30;
    // Pairs of key and joystick index. StickL and StickR have no row, which leaves 22 of the 24
    // indices.
    static const std::array<std::array<int32_t, 2>, 22> KEY_TO_JOYSTICK;
    // Columns of one row in joystickButtonDraw_; JOYSTICK_BUTTONDRAW_MAX is the row width and must
    // equal the array size used there.
    static constexpr int32_t JOYSTICK_BUTTONDRAW_BUTTON = 0, JOYSTICK_BUTTONDRAW_REGISTER = 1,
                             JOYSTICK_BUTTONDRAW_DISP = 2, JOYSTICK_BUTTONDRAW_X = 3,
                             JOYSTICK_BUTTONDRAW_Y = 4, JOYSTICK_BUTTONDRAW_LIFE = 5,
                             JOYSTICK_BUTTONDRAW_SCALE = 6, JOYSTICK_BUTTONDRAW_MAX = 7,
                             JOYSTICK_BUTTON_DRAWLIFE_MAX = 4;

    // The screen cursor.
    static constexpr int32_t SIDE_LIMIT = 8, SCREENCURSOR_RESUME_MAX = 12;

    // Host joystick buttons mapped onto phone keys in the development host.
    struct EditorPad {
        // Button numbers as text, counted from 0 once Parse has run. An empty field means that no
        // button is mapped.
        core::String Up, Right, Down, Left, A, B, L, R;
        std::array<core::String, 10> Num;
        core::String Mode;

        // Reads "name = value" lines; button numbers count from 1 in the file.
        void Parse(const core::String& text);
        // These three take the text of a field, not its name, and ask the host directly. Text that
        // isn't a plain number gives false.
        static bool GetKey(const core::String& name);
        static bool GetKeyDown(const core::String& name);
        static bool GetKeyUp(const core::String& name);
    };

    virtual ~CanvasInput() = default;

    // ---- keys ----
    // The physical key groups, first key first; built by InitKeys.
    static const std::vector<std::vector<int32_t>>& ValidKeys() { return VALID_KEYS; }
    static int32_t GetKeyID(int32_t keyCode);

    // Never null: without a keypad set, it is the canvas's own.
    Keypad* GetCurrentKeypad() { return currentKeypad_ ? currentKeypad_ : &keypad_; }
    // The keypad isn't owned, so it must stay alive until another one or null is set. Null goes
    // back to the default.
    void SetCurrentKeypad(Keypad* k) { currentKeypad_ = k; }
    Keypad& DefaultKeypad() { return keypad_; }
    Keypad* GetFocusKeypad();

    bool CheckKeyState(int32_t key);
    bool CheckKeyPulse(int32_t key);
    // False when CheckKeyPulse(key) would surely answer false; nothing is
    // consumed, so a caller can skip the work in front of its checks.
    bool KeyPulsePending(int32_t key);
    bool GetKeyPulse(int32_t key);
    // The short forms use the canvas-wide interval at the time of the call.
    bool CheckKeyRepeat(int32_t key) { return CheckKeyRepeat(key, defaultKeyRepeatInterval_); }
    bool CheckKeyRepeat(int32_t key, int32_t interval);
    bool CheckKeyDouble(int32_t key) { return CheckKeyDouble(key, defaultKeyDoubleInterval_); }
    bool CheckKeyDouble(int32_t key, int32_t interval);
    // The Keys overloads test the guard and then call the int32_t overload, which tests it again.
    // The second test changes nothing: an expired guard was already reset to 0 by the first.
    bool CheckKeyState(Keys k) { return !CheckInputGuard() && CheckKeyState(int32_t(k)); }
    bool CheckKeyPulse(Keys k) { return !CheckInputGuard() && CheckKeyPulse(int32_t(k)); }
    bool GetKeyPulse(Keys k) { return !CheckInputGuard() && GetKeyPulse(int32_t(k)); }
    bool CheckKeyRepeat(Keys k) { return !CheckInputGuard() && CheckKeyRepeat(int32_t(k)); }
    bool CheckKeyRepeat(Keys k, int32_t i) {
        return !CheckInputGuard() && CheckKeyRepeat(int32_t(k), i);
    }
    bool CheckKeyDouble(Keys k) { return !CheckInputGuard() && CheckKeyDouble(int32_t(k)); }
    bool CheckKeyDouble(Keys k, int32_t i) {
        return !CheckInputGuard() && CheckKeyDouble(int32_t(k), i);
    }
    // These two read the keypad directly and, unlike the checks above, ignore the input guard.
    int32_t GetKeyState() { return GetCurrentKeypad()->GetKeyState(); }
    int32_t GetKeypadState() { return GetCurrentKeypad()->GetKeypadState(); }

    // On the UI thread, the caller waiting.
    void DecideKeyState();
    void ClearKeyBuffer();

    // A physical transition; an empty list means the default keypad.
    bool OnKeyDown(int32_t keyCode, const KeyEvent& evt, std::span<Keypad* const> keypads = {});
    bool OnKeyUp(int32_t keyCode, const KeyEvent& evt, std::span<Keypad* const> keypads = {});

    void KeyDown(int32_t key, bool pulse);
    // Clears the held bits only; an event recorded by KeyDown stays recorded.
    void KeyUp(int32_t key);
    void KeyClick(int32_t key);
    void KeyClickImmediate(int32_t key);
    void KeyDown(Keys k, bool pulse) { KeyDown(int32_t(k), pulse); }
    void KeyUp(Keys k) { KeyUp(int32_t(k)); }
    void KeyClick(Keys k) { KeyClick(int32_t(k)); }
    void KeyClickImmediate(Keys k) { KeyClickImmediate(int32_t(k)); }

    void SetKeyRepeatInterval(int32_t frame) { defaultKeyRepeatInterval_ = frame; }
    int32_t GetKeyRepeatInterval() const { return defaultKeyRepeatInterval_; }
    void SetKeyDoubleInterval(int32_t frame) { defaultKeyDoubleInterval_ = frame; }
    int32_t GetKeyDoubleInterval() const { return defaultKeyDoubleInterval_; }
    // Blocks the guarded queries for ms milliseconds, at most 10000; keys keep arriving at the
    // keypad meanwhile.
    void SetInputGuard(int64_t ms);
    // Not a pure read: it also resets a guard that has run out.
    bool CheckInputGuard();
    // Replaces the whole mask. It filters OnKeyDown and OnKeyUp, not the simulated keys.
    void SetDisableKeyBits(int32_t keyBits) { disableKeyBits_ = keyBits; }
    // Learned from use: false until a poll has found a key or a mapped pad button down.
    bool HasKeyboard() const { return pressKeyboardCount_ > 0; }
    bool CheckPhysicalKey() { return GetCurrentKeypad()->physicalInput_; }
    // Presses between the two calls are marked as physical. The calls don't nest, and a key poll
    // in between ends the mark, since PollKeys clears the same flag.
    void BeginPhysicalInput() { beginPhysicalInput_ = true; }
    void EndPhysicalInput() { beginPhysicalInput_ = false; }

    // Null is allowed and turns the reports off. The listener must outlive its registration.
    void SetKeyListener(KeyListener* l) { keyListener_ = l; }
    KeyListener* GetKeyListener() const { return keyListener_; }

    // Steps of the decision owned by the touch layer: the invalid-touch clear
    // before the keys, the mouse step after them, and the touch clear of
    // ClearKeyBuffer.
    std::function<void()> touchBeforeDecision, mouseStep, clearTouchState;

    // ---- soft labels ----
    void SetSoftLabel(const core::String& sk1, const core::String& sk2, const core::String& sk3,
                      const core::String& sk4);
    void SetSoftLabel(int32_t type, const core::String& label);
    // Makes the stored labels the shown ones; the getters below and the back key search see only
    // those.
    void UpdateSoftLabel();
    const core::String& GetSoftLabelL() const { return showSoftLabel_[0]; }
    const core::String& GetSoftLabelR() const { return showSoftLabel_[1]; }
    // Throws std::out_of_range for an id outside 0 to 3.
    const core::String& GetSoftLabel(int32_t id) const { return showSoftLabel_.at(size_t(id)); }
    void RegistBackSoftLabel(const core::String& label) { Regist(backSoftLabels_, label); }
    void RegistMenuSoftLabel(const core::String& label) { Regist(menuSoftLabels_, label); }
    void UnregistBackSoftLabel(const core::String& label) { Unregist(backSoftLabels_, label); }
    void UnregistMenuSoftLabel(const core::String& label) { Unregist(menuSoftLabels_, label); }
    const std::vector<core::String>& BackSoftLabels() const { return backSoftLabels_; }
    // Returns KEY_SOFT1 or KEY_SOFT2, or -1 when neither of the first two labels is a back word.
    int32_t GetShowBackSoftKey() const;

    // ---- controller and joystick ----
    void ChangeControllerType();
    int32_t ControllerType() const { return CONTROLLER_TABLE[size_t(controllerIndex_)]; }
    bool IsJoystick() const { return ControllerType() == CONTROLLER_TYPE_JOYSTICK; }
    bool IsRemocon() const { return ControllerType() == CONTROLLER_TYPE_REMOTECONTROLLER; }
    bool IsScreenCursor() const { return ControllerType() == CONTROLLER_TYPE_SCREENCURSOR; }
    bool IsPointingMode() const { return !IsJoystick(); }
    void InitJoystick();
    // Cycles through OFF, SWITCH and PS4; from the initial 1 it goes to 2, then 0, then 1 again.
    void ChangeJoystickButtonType() { joystickButtonType_ = (joystickButtonType_ + 1) % 3; }
    int32_t GetJoystickButtonType() const { return joystickButtonType_; }
    void SetJoystickKeyReverse(bool r) { joystickKeyReverse_ = r; }
    // The values are joystick indices: normally OK is 0 (JOYSTICK_INDEX_A) and cancel is 1
    // (JOYSTICK_INDEX_B), and reversing swaps them.
    int32_t GetJoystickKeyOK() const { return joystickKeyReverse_ ? 1 : 0; }
    int32_t GetJoystickKeyCancel() const { return joystickKeyReverse_ ? 0 : 1; }
    void SetJoystickAsobi(float asobi) { joystickPointerAsobi_ = asobi; }
    const float* GetJoystickPointer(bool enableAsobi) const;
    // The joystick queries ignore their arguments and answer false, so a gamepad key passed to
    // CheckKeyState gives false as well.
    bool GetJoystickPress(int32_t) { return JoystickFalse(); }
    bool GetJoystickDown(int32_t) { return JoystickFalse(); }
    bool GetJoystickUp(int32_t) { return JoystickFalse(); }
    bool GetJoystickHoldDown(int32_t, int32_t) { return JoystickFalse(); }
    bool GetJoystickAnalogPress(int32_t, bool) { return JoystickFalse(); }
    int32_t GetJoystickPressCount(int32_t) const { return 0; }
    float GetJoystickAnalog(int32_t, bool) const { return 0; }
    static bool IsJoystickEnable() { return false; }
    static int32_t GetJoystickIndex(int32_t key);
    static int32_t GetJoystick2Keycode(int32_t index);
    void SetJoystickButtonDraw(int32_t button, int32_t x, int32_t y, int32_t registerID,
                               int32_t scale);
    void ResetJoystickButtonDraw();
    void RaiseJoystickButtonDraw();
    // While true, the joystick queries leave the input guard untouched.
    bool InvalidJoystick = false;

    // ---- screen cursor ----
    void InitScreenCursor();
    void SetScreenPointer(float x, float y);
    void SetScreenCursor(float x, float y);
    void JumpScreenCursor(float x, float y);
    // Null in joystick mode, so callers must test it. Otherwise it points to x and y inside this
    // object.
    const float* GetScreenCursor() const { return IsJoystick() ? nullptr : screenCursor_.data(); }
    void DrawScreenCursor(Graphics*) {
        // Runs from 0 to 191 and starts over.
        screenCursorDrawFrame_ = (screenCursorDrawFrame_ + 1) % 192;
    }
    int32_t ScreenCursorResumptionFrame() const { return screenCursorResumptionFrame_; }

    const EditorPad& GetEditorPad() const { return editorPad_; }

  protected:
    // The steps of Canvas::Init owned here: key groups, labels and words,
    // joystick, cursor, editor pad.
    void InitInput();
    // The size of the area SetScreenCursor clamps to. Both are pure virtual, so the cursor can't
    // be set from this class's constructor.
    virtual int32_t CursorWidth() const = 0;
    virtual int32_t CursorHeight() const = 0;

  private:
    static void Regist(std::vector<core::String>& list, const core::String& label);
    static void Unregist(std::vector<core::String>& list, const core::String& label);
    bool JoystickFalse();
    bool GuardedOut();  // the inline guard test of the queries
    int32_t DevMap(int32_t key) const;
    void DecideKeyStateNow();
    void PollKeys(Keypad* focus);
    void RunBackHandling(int32_t keyCode);

    // One table for all instances: an InitInput on one canvas replaces it for the others too.
    static inline std::vector<std::vector<int32_t>> VALID_KEYS;
    // Parallel to VALID_KEYS by index; true while this instance has reported the group as down.
    std::vector<bool> onValidKeys_;

    int32_t disableKeyBits_ = 0;
    int32_t pressKeyboardCount_ = 0;
    bool beginPhysicalInput_ = false;
    // End of the guard in milliseconds of the system clock, or 0 for none.
    int64_t inputGuard_ = 0;
    Keypad keypad_;
    // Not owned; null stands for keypad_.
    Keypad* currentKeypad_ = nullptr;
    int32_t defaultKeyRepeatInterval_ = 10;
    int32_t defaultKeyDoubleInterval_ = 4;
    KeyListener* keyListener_ = nullptr;

    // Labels as last set, which may be ahead of the shown ones.
    std::array<core::String, 4> softLabel_;
    std::array<core::String, 4> showSoftLabel_;
    // Both word lists are kept in lower case, and their order is the order of priority.
    std::vector<core::String> backSoftLabels_;
    std::vector<core::String> menuSoftLabels_;

    // A position in CONTROLLER_TABLE, not a controller type: 1 means CONTROLLER_TYPE_SCREENCURSOR.
    int32_t controllerIndex_ = 0;
    int32_t joystickButtonType_ = 1;
    bool joystickKeyReverse_ = false;
    float joystickPointerAsobi_ = 0.1f;
    std::array<float, 3> joystickPointer_{};
    // Null means there is no draw list, and the methods that work on it then do nothing.
    std::unique_ptr<std::vector<std::array<int32_t, 7>>> joystickButtonDraw_;

    // The last point as given, which may lie outside the area; screenCursor_ holds the clamped
    // position.
    std::array<float, 2> screenPointer_{};
    std::array<float, 2> screenCursor_{};
    int32_t screenCursorResumptionFrame_ = 0;
    int32_t screenCursorDrawFrame_ = 0;

    EditorPad editorPad_;
};

}  // namespace tovel::vanta::ui
