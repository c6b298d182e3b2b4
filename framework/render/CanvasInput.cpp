/*
 * Turns host keys, pad buttons and soft labels into the key bits that forms query, and keeps the
 * state of the joystick and the screen cursor. InitInput builds the table of key groups, and
 * polling finds no key until it has run. Each DecideKeyState polls the host, sends changes through
 * OnKeyDown and OnKeyUp into the work fields of the focus keypad, then lets the current keypad
 * decide. The Check queries pass the input guard first and then ask the current keypad. InitInput,
 * PadFor and the per-group down flags all rely on the same group numbers, so the group order can't
 * change in one place alone.
 */
#include "framework/render/CanvasInput.h"

#include <algorithm>

#include "framework/app/FormBase.h"
#include "framework/app/FormComponent.h"
#include "framework/app/FormHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/core/StringEx.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::String;
using form::FormBase;
using form::FormComponent;
using form::FormManagerBase;
using host::KeyCode;
using tovel::common::cfg::Config;

// Follows the order of the CONTROLLER_TYPE_ constants, so entry 2 belongs to
// CONTROLLER_TYPE_SCREENCURSOR.
const std::array<const char16_t*, 3> CanvasInput::CONTROLLER_TYPE_NAMES = {
    u"JoyStick", u"RemoteController", u"ScreenCusror"};

// GetJoystickIndex takes the first row whose bits are all in the key, so row order decides for a
// combined mask: KEY_A | KEY_B is 4097 | 4098 = 4099, which contains both rows and yields
// JOYSTICK_INDEX_A. The four plain direction rows hold no gamepad bit, so they match only when the
// mask brings one along.
const std::array<std::array<int32_t, 2>, 22> CanvasInput::KEY_TO_JOYSTICK = {{
    {KEY_A, JOYSTICK_INDEX_A},
    {KEY_B, JOYSTICK_INDEX_B},
    {KEY_X, JOYSTICK_INDEX_X},
    {KEY_Y, JOYSTICK_INDEX_Y},
    {KEY_L, JOYSTICK_INDEX_L},
    {KEY_R, JOYSTICK_INDEX_R},
    {KEY_ZL, JOYSTICK_INDEX_ZL},
    {KEY_ZR, JOYSTICK_INDEX_ZR},
    {KEY_PLUS, JOYSTICK_INDEX_Plus},
    {KEY_MINUS, JOYSTICK_INDEX_Minus},
    {KEY_LEFT, JOYSTICK_INDEX_Left},
    {KEY_UP, JOYSTICK_INDEX_Up},
    {KEY_RIGHT, JOYSTICK_INDEX_Right},
    {KEY_DOWN, JOYSTICK_INDEX_Down},
    {KEY_LSTICK_LEFT, JOYSTICK_INDEX_StickLLeft},
    {KEY_LSTICK_UP, JOYSTICK_INDEX_StickLUp},
    {KEY_LSTICK_RIGHT, JOYSTICK_INDEX_StickLRight},
    {KEY_LSTICK_DOWN, JOYSTICK_INDEX_StickLDown},
    {KEY_RSTICK_LEFT, JOYSTICK_INDEX_StickRLeft},
    {KEY_RSTICK_UP, JOYSTICK_INDEX_StickRUp},
    {KEY_RSTICK_RIGHT, JOYSTICK_INDEX_StickRRight},
    {KEY_RSTICK_DOWN, JOYSTICK_INDEX_StickRDown},
}};

namespace {

constexpr int32_t K(KeyCode c) {
    return int32_t(c);
}

// Which variant of the key table is in force; fixed when the table is built.
bool metaKeys = true;
// Can be true only in the development host, and changes the table only while metaKeys is true as
// well.
bool paintMode = false;

// The configuration flag alone is enough, so this can be true before a host exists. Without the
// flag, a null host counts as not being in development.
bool InDevelopmentHost() {
    host::Host* host = core::HostContext::Get();
    return Config::VANTA_EDITOR ||
           (host && host->GetDevice().GetPlatform() == host::Platform::Editor);
}

// A null label stays null, which lets FindSoftKey tell it apart and skip it.
String Lower(const String& s) {
    return s.IsNull() ? s : java::lang::StringEx::ToLowerCase(s);
}

// Finds the soft key whose label is one of the words and returns its key bit, or -1. The words
// must already be lower case, as Regist stores them; only the shown labels are lowered here. count
// may be at most 4, the size of both arrays.
int32_t FindSoftKey(const std::vector<String>& words, const std::array<String, 4>& shown,
                    size_t count) {
    std::array<String, 4> lower;
    for (size_t i = 0; i < count; ++i)
        lower[i] = Lower(shown[i]);
    // Words form the outer loop, so an earlier word beats an earlier label. With the words of
    // InitInput and the labels "Cancel", "Back", the word "back" is tried before "cancel" and
    // matches slot 1, giving KEY_SOFT1 << 1 = KEY_SOFT2.
    for (const String& w : words)
        for (size_t i = 0; i < count; ++i)
            if (!lower[i].IsNull() && lower[i] == w)
                return CanvasInput::KEY_SOFT1 << i;
    return -1;
}

// The editor-pad entry that presses group g, or null.
const String* PadFor(const CanvasInput::EditorPad& pad, size_t g) {
    // Groups 0 to 9 are the digits. The numbers below are positions in the table InitInput builds,
    // so a group inserted there before the last one shifts these cases.
    if (g <= 9)
        return &pad.Num[g];
    switch (g) {
        case 14:
            return &pad.Up;
        case 15:
            return &pad.Right;
        case 16:
            return &pad.Down;
        case 17:
            return &pad.Left;
        case 20:
            // Group 20 is Backspace, so pad button B takes the same path as the back key.
            return &pad.B;
        case 24:
            // Groups 24 and 25 are the first and second soft key in each variant of the table, and
            // 26 is the select group.
            return &pad.L;
        case 25:
            return &pad.R;
        case 26:
            return &pad.A;
        default:
            return nullptr;
    }
}

// Asks the host about the joystick button whose number is written in name; which is 0 for held, 1
// for went down and anything else for went up. An empty name, a missing host or a name that isn't
// a plain number answers false.
bool PadButton(const String& name, int which) {
    if (String::IsNullOrEmpty(name))
        return false;
    host::Host* host = core::HostContext::Get();
    if (!host)
        return false;
    int32_t n = 0;
    for (char16_t ch : name.view()) {
        // The limit is tested before the multiplication, so n never passes 99999 and can't
        // overflow. A minus sign fails the digit test, so the "-1" that Parse makes from a file
        // value of 0 names no button.
        if (ch < u'0' || ch > u'9' || n > 9999)
            return false;
        n = n * 10 + (ch - u'0');
    }
    const host::Input& in = host->GetInput();
    return which == 0   ? in.JoystickButton(n)
           : which == 1 ? in.JoystickButtonDown(n)
                        : in.JoystickButtonUp(n);
}

}  // namespace

// ---- keys ----

int32_t CanvasInput::GetKeyID(int32_t c) {
    // Keypad digits become KEYID_0 to KEYID_9 by subtraction, so Keypad7 gives 7. The Alpha digits
    // have no case: PollKeys reports a group by its first key, which for a digit is the keypad
    // one.
    if (c >= K(KeyCode::Keypad0) && c <= K(KeyCode::Keypad9))
        return c - K(KeyCode::Keypad0);
    switch (KeyCode(c)) {
        case KeyCode::Backspace:
            return KEYID_B_BACK;
        case KeyCode::Return:
        case KeyCode::Space:
        case KeyCode::KeypadEnter:
            return KEYID_SELECT;
        case KeyCode::Hash:
        case KeyCode::KeypadDivide:
            return KEYID_POUND;
        case KeyCode::Asterisk:
        case KeyCode::KeypadMultiply:
            return KEYID_ASTERISK;
        // Without meta keys Z and X are the first two soft keys. With them, Z joins the select
        // keys and X gives nothing. The groups at the end of InitInput have to agree with these
        // cases.
        case KeyCode::X:
            return metaKeys ? -1 : KEYID_SOFT2;
        case KeyCode::Z:
            return metaKeys ? KEYID_SELECT : KEYID_SOFT1;
        case KeyCode::UpArrow:
            return KEYID_UP;
        case KeyCode::DownArrow:
            return KEYID_DOWN;
        case KeyCode::RightArrow:
            return KEYID_RIGHT;
        case KeyCode::LeftArrow:
            return KEYID_LEFT;
        case KeyCode::F11:
            return KEYID_SOFT3;
        case KeyCode::F12:
            return KEYID_SOFT4;
        case KeyCode::RightShift:
            return metaKeys ? KEYID_SOFT2 : -1;
        case KeyCode::LeftShift:
            return metaKeys ? KEYID_SOFT1 : -1;
        // The Control keys count only in paint mode, where InitInput lists them as the soft key
        // groups instead of the Shift keys.
        case KeyCode::RightControl:
            return metaKeys && paintMode ? KEYID_SOFT2 : -1;
        case KeyCode::LeftControl:
            return metaKeys && paintMode ? KEYID_SOFT1 : -1;
        // Escape, Home and M also end here: they have a group but no key bit. OnKeyDown still acts
        // on Escape and M, through RunBackHandling.
        default:
            return -1;
    }
}

// Rebuilds all input state from the application flags. The two flags must be set first, because
// both the groups below and later GetKeyID calls depend on them.
void CanvasInput::InitInput() {
    const bool dev = InDevelopmentHost();
    metaKeys = IApplication::IsMetaKeyEnable();
    paintMode = dev && IApplication::IsPaintModeEnable();
    const bool variant1 = paintMode && metaKeys;
    std::vector<std::vector<int32_t>> groups;
    // The first code of a group is the one PollKeys reports for the whole group, so it must be a
    // code that GetKeyID knows. Here that is the keypad digit; in the direction groups it is the
    // arrow, not the letter.
    for (int n = 0; n <= 9; ++n)
        groups.push_back({K(KeyCode::Keypad0) + n, K(KeyCode::Alpha0) + n});
    groups.push_back({K(KeyCode::Asterisk)});
    groups.push_back({K(KeyCode::Hash)});
    groups.push_back({K(KeyCode::KeypadMultiply)});
    groups.push_back({K(KeyCode::KeypadDivide)});
    groups.push_back({K(KeyCode::UpArrow), K(KeyCode::W)});
    groups.push_back({K(KeyCode::RightArrow), K(KeyCode::D)});
    groups.push_back({K(KeyCode::DownArrow), K(KeyCode::S)});
    groups.push_back({K(KeyCode::LeftArrow), K(KeyCode::A)});
    groups.push_back({K(KeyCode::Escape)});
    groups.push_back({K(KeyCode::Home)});
    groups.push_back({K(KeyCode::Backspace)});
    groups.push_back({K(KeyCode::M)});
    groups.push_back({K(KeyCode::F11)});
    groups.push_back({K(KeyCode::F12)});
    // Each branch adds exactly two groups, first soft key and then second, so they land at 24 and
    // 25 whichever variant is in force.
    if (variant1) {
        groups.push_back({K(KeyCode::LeftControl)});
        groups.push_back({K(KeyCode::RightControl)});
    } else if (metaKeys) {
        groups.push_back({K(KeyCode::LeftShift)});
        groups.push_back({K(KeyCode::RightShift)});
    } else {
        groups.push_back({K(KeyCode::Z)});
        groups.push_back({K(KeyCode::X)});
    }
    // Z may be a select key only with meta keys on; otherwise it already forms the group of the
    // first soft key, and one press would set two bits.
    if (metaKeys)
        groups.push_back(
            {K(KeyCode::KeypadEnter), K(KeyCode::Space), K(KeyCode::Z), K(KeyCode::Return)});
    else
        groups.push_back({K(KeyCode::KeypadEnter), K(KeyCode::Space), K(KeyCode::Return)});
    // The table is shared by all instances while the down flags belong to this one. Both are
    // replaced together, so every group starts as up.
    VALID_KEYS = std::move(groups);
    onValidKeys_.assign(VALID_KEYS.size(), false);

    softLabel_ = {String::Empty(), String::Empty(), String(), String()};
    showSoftLabel_ = softLabel_;
    // Words registered before this point are lost, and the lists start again from the defaults
    // below.
    backSoftLabels_.clear();
    menuSoftLabels_.clear();
    for (const char16_t* w : {u"戻る", u"Back", u"中止", u"Cancel"})
        RegistBackSoftLabel(String(std::u16string_view(w)));
    for (const char16_t* w : {u"メニュー", u"ﾒﾆｭｰ", u"Menu"})
        RegistMenuSoftLabel(String(std::u16string_view(w)));

    InitJoystick();
    InitScreenCursor();

    // The pad mapping lives in the data folder, so nothing outside it is read.
    editorPad_ = EditorPad();
    // Outside the development host the mapping stays empty, which PadButton reads as no button
    // pressed.
    if (host::Host* host = core::HostContext::Get(); host && dev) {
        const host::FileSystem& files = host->GetFiles();
        const std::string path = files.DataPath() + "/vanta_joystick.ini";
        if (files.FileExists(path)) {
            std::vector<uint8_t> bytes = files.ReadAll(path);
            editorPad_.Parse(String::FromUtf8(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
        }
    }
}

// Picks the keypad that receives physical and simulated keys: that of the modal component with the
// highest priority, or the canvas's own keypad when there is none. It doesn't consult the current
// keypad set by SetCurrentKeypad.
Keypad* CanvasInput::GetFocusKeypad() {
    Keypad* result = &keypad_;
    FormManagerBase* fm = FormManagerBase::GetInstance();
    if (!fm)
        return result;
    try {
        const int32_t n = fm->GetFormsNum();
        int32_t best = INT32_MIN;
        for (int32_t i = 0; i < n; ++i) {
            core::Ref<FormBase> form = fm->GetForm(i);
            if (!form)
                continue;
            // The last form is the top one. Components on lower forms take part only when they
            // float.
            const bool top = i == n - 1;
            for (const auto& c : form->Components()) {
                auto* focus = dynamic_cast<KeypadFocus*>(c.get());
                if (!focus || !focus->IsModalKeyFocus())
                    continue;
                const bool floating = c->DisplayMode == FormComponent::DisplayModes::Float;
                if (!top && !floating)
                    continue;
                // Floating adds 1000, so a floating component on Layer 0 (1000) beats a fixed one
                // on Layer 5 (5). Fixed components reach floating ones only from Layer 1000 up.
                const int32_t priority = c->Layer + (floating ? 1000 : 0);
                // On a tie the later component wins, so later forms go before earlier ones. A
                // component that returns no keypad still raises best but leaves the earlier result
                // in place.
                if (priority >= best) {
                    best = priority;
                    if (Keypad* k = focus->GetKeypad())
                        result = k;
                }
            }
        }
    } catch (...) {
        // The walk ends with the keypad found so far.
    }
    return result;
}

bool CanvasInput::GuardedOut() {
    return CheckInputGuard();
}

// Turns KEY_ZL into KEY_SOFT3 and KEY_ZR into KEY_SOFT4 in the development host, where F11 and F12
// produce those bits. Only an exact match maps; a mask that combines ZL with another key passes
// unchanged.
int32_t CanvasInput::DevMap(int32_t key) const {
    // Asked for every key question: the host is asked only for the two keys
    // that map.
    if ((key == KEY_ZL || key == KEY_ZR) && InDevelopmentHost())
        return key == KEY_ZL ? KEY_SOFT3 : KEY_SOFT4;
    return key;
}

// The order matters: guard first, then DevMap, then the joystick test. A mapped ZL no longer has a
// gamepad bit, so it reaches the keypad instead of the joystick.
bool CanvasInput::CheckKeyState(int32_t key) {
    if (GuardedOut())
        return false;
    key = DevMap(key);
    // Gamepad keys must leave here, since their low bits overlap the digits: KEY_A is 4096 + 1,
    // and 1 is KEY_0.
    if (int32_t j = GetJoystickIndex(key); j != -1)
        return GetJoystickPress(j);
    return GetCurrentKeypad()->CheckKeyState(key);
}

bool CanvasInput::CheckKeyPulse(int32_t key) {
    if (GuardedOut())
        return false;
    key = DevMap(key);
    if (int32_t j = GetJoystickIndex(key); j != -1)
        return GetJoystickUp(j);
    return GetCurrentKeypad()->CheckKeyPulse(key);
}

// Ignores the input guard, so true means only that a real check is worth making.
bool CanvasInput::KeyPulsePending(int32_t key) {
    key = DevMap(key);
    // The pad's buttons are asked only by a real check.
    if (GetJoystickIndex(key) != -1)
        return true;
    return GetCurrentKeypad()->PeekKeyPulse(key);
}

// Hands the key to the keypad as it is, without DevMap or the joystick test; CheckKeyDouble does
// the same.
bool CanvasInput::GetKeyPulse(int32_t key) {
    return !GuardedOut() && GetCurrentKeypad()->GetKeyPulse(key);
}

bool CanvasInput::CheckKeyRepeat(int32_t key, int32_t interval) {
    if (GuardedOut())
        return false;
    key = DevMap(key);
    if (int32_t j = GetJoystickIndex(key); j != -1)
        return GetJoystickDown(j);
    return GetCurrentKeypad()->CheckKeyRepeat(key, interval);
}

bool CanvasInput::CheckKeyDouble(int32_t key, int32_t interval) {
    return !GuardedOut() && GetCurrentKeypad()->CheckKeyDouble(key, interval);
}

// Stores the moment at which the guard ends. A new call replaces the old guard, even a longer one.
void CanvasInput::SetInputGuard(int64_t ms) {
    inputGuard_ = java::lang::JSystem::CurrentTimeMillis() + ms;
}

bool CanvasInput::CheckInputGuard() {
    if (inputGuard_ == 0)
        return false;
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    // The guard holds only within the last 10000 ms before its end. This also frees input if the
    // clock is set back, and it caps the length: a guard of 15000 is dropped at the first check,
    // because now is earlier than the end minus 10000.
    if (now < inputGuard_ && now >= inputGuard_ - 10000)
        return true;
    // Zero marks no guard, so later checks return before they read the clock.
    inputGuard_ = 0;
    return false;
}

void CanvasInput::DecideKeyState() {
    core::Hooks::RunOnUiThread([this] { DecideKeyStateNow(); });
}

void CanvasInput::ClearKeyBuffer() {
    core::Hooks::RunOnUiThread([this] {
        GetCurrentKeypad()->ClearKeyBuffer();
        if (clearTouchState)
            clearTouchState();
    });
}

// Runs one decision in a fixed order: touch clear, key poll, mouse step, keypad decision. The
// decision comes last so that it sees what the earlier steps wrote.
void CanvasInput::DecideKeyStateNow() {
    if (touchBeforeDecision)
        touchBeforeDecision();
    // Polled keys go to this keypad, while the decision at the end runs on the current keypad. The
    // two can differ while a modal component has the focus.
    Keypad* focus = GetFocusKeypad();
    host::Host* host = core::HostContext::Get();
    if (host) {
        PollKeys(focus);
        if (InDevelopmentHost() && host->GetInput().KeyUp(KeyCode::F6))
            ChangeJoystickButtonType();
        const host::Platform p = host->GetDevice().GetPlatform();
        if (p != host::Platform::Android && p != host::Platform::SupportFolderPhone && mouseStep)
            mouseStep();
    }
    // Runs without a host too, so simulated keys are still decided.
    GetCurrentKeypad()->DecideKeyState();
}

// Compares each group with its flag from the previous poll and reports only the changes. The host
// must exist; DecideKeyStateNow has checked that.
void CanvasInput::PollKeys(Keypad* focus) {
    const host::Input& in = core::HostContext::Get()->GetInput();
    const bool dev = InDevelopmentHost();
    // Covers an instance whose flags were never sized for the shared table. A size change forgets
    // which groups were down.
    if (onValidKeys_.size() != VALID_KEYS.size())
        onValidKeys_.assign(VALID_KEYS.size(), false);
    Keypad* const list[] = {focus};
    // Every press reported until this is cleared counts as physical, including a soft key that
    // RunBackHandling presses on behalf of Escape. Both ways out have to clear it.
    beginPhysicalInput_ = true;
    // The development host can't take this short way, because a pad button may be down while no
    // key is held.
    if (!dev && !in.AnyKeyHeld()) {
        // Nothing held, and no pad read: only the keys that were down go up.
        for (size_t g = 0; g < VALID_KEYS.size(); ++g)
            if (onValidKeys_[g]) {
                onValidKeys_[g] = false;
                const int32_t key = VALID_KEYS[g][0];
                OnKeyUp(key, KeyEvent(KeyEvent::ACTION_UP, key), list);
            }
        beginPhysicalInput_ = false;
        return;
    }
    for (size_t g = 0; g < VALID_KEYS.size(); ++g) {
        const std::vector<int32_t>& keys = VALID_KEYS[g];
        bool held = false;
        for (int32_t k : keys)
            held = held || in.KeyHeld(KeyCode(k));
        bool pad = false;
        if (dev)
            if (const String* name = PadFor(editorPad_, g))
                pad = PadButton(*name, 0);
        // Adds up per poll, not per press: one key held for 5 polls adds 5, or 10 if its pad
        // button is held as well.
        pressKeyboardCount_ += int32_t(held) + int32_t(pad);
        // Key and pad button share one flag, so releasing one while the other is held reports
        // nothing.
        const bool pressed = held || pad;
        if (pressed && !onValidKeys_[g]) {
            onValidKeys_[g] = true;
            OnKeyDown(keys[0], KeyEvent(KeyEvent::ACTION_DOWN, keys[0]), list);
        } else if (!pressed && onValidKeys_[g]) {
            onValidKeys_[g] = false;
            OnKeyUp(keys[0], KeyEvent(KeyEvent::ACTION_UP, keys[0]), list);
        }
    }
    beginPhysicalInput_ = false;
}

bool CanvasInput::OnKeyDown(int32_t keyCode, const KeyEvent& evt,
                            std::span<Keypad* const> keypads) {
    // The raw call comes before any filter, so the listener also hears repeats, disabled keys and
    // keys without a bit.
    if (keyListener_)
        keyListener_->OnRawKeyDown(keyCode, evt);
    if (evt.GetRepeatCount() != 0)
        return true;
    const int32_t id = GetKeyID(keyCode);
    if (id != -1) {
        // The shift is unsigned because KEYID_B_BACK is 31, which gives the sign bit, KEY_B_BACK.
        const int32_t bit = int32_t(1u << id);
        if ((bit & disableKeyBits_) == 0) {
            Keypad* const fallback[] = {&keypad_};
            if (keypads.empty())
                keypads = fallback;
            for (Keypad* k : keypads) {
                k->keyStateWork_ |= bit;
                k->physicalInputWork_ = beginPhysicalInput_;
            }
            if (keyListener_)
                keyListener_->OnKeyDown(bit);
        }
    }
    // Lies outside the test of the disabled bits, so back handling runs even when the key's own
    // bit is disabled. Backspace does both: it sets KEY_B_BACK and comes here.
    if (keyCode == K(KeyCode::Backspace) || keyCode == K(KeyCode::Escape) ||
        keyCode == K(KeyCode::M))
        RunBackHandling(keyCode);
    return true;
}

// Presses the soft key whose shown label is a back word, or a menu word for M. With no such label
// the press goes to the form manager, if there is one, with a flag that is true only for Escape.
void CanvasInput::RunBackHandling(int32_t keyCode) {
    if (form::FormHooks::Get().IsTermination())
        return;
    const bool menu = keyCode == K(KeyCode::M);
    // All four labels are searched, while GetShowBackSoftKey looks at the first two only.
    const int32_t soft = FindSoftKey(menu ? menuSoftLabels_ : backSoftLabels_, showSoftLabel_, 4);
    GetFocusKeypad()->keyBackWork_ = true;
    if (soft != -1)
        KeyDown(soft, true);
    else if (FormManagerBase* fm = FormManagerBase::GetInstance())
        fm->ProcessBackKey(keyCode == K(KeyCode::Escape));
}

// Mirrors OnKeyDown for the bit and the listener; releases have no back handling.
bool CanvasInput::OnKeyUp(int32_t keyCode, const KeyEvent& evt, std::span<Keypad* const> keypads) {
    if (keyListener_)
        keyListener_->OnRawKeyUp(keyCode, evt);
    if (evt.GetRepeatCount() != 0)
        return true;
    const int32_t id = GetKeyID(keyCode);
    if (id == -1)
        return true;
    const int32_t bit = int32_t(1u << id);
    if (bit & disableKeyBits_)
        return true;
    Keypad* const fallback[] = {&keypad_};
    if (keypads.empty())
        keypads = fallback;
    for (Keypad* k : keypads)
        k->keyStateWork_ &= ~bit;
    if (keyListener_)
        keyListener_->OnKeyUp(bit);
    return true;
}

// Simulates a press on the focus keypad; key is a bit mask, not an index, and -1 does nothing. The
// mask of disabled bits isn't applied here.
void CanvasInput::KeyDown(int32_t key, bool pulse) {
    if (key == -1)
        return;
    Keypad* k = GetFocusKeypad();
    k->keyEventState_ |= key;
    k->keyStateWork_ |= key;
    // The pulse flag decides whether these bits are marked invalid as a pulse. The mark is cleared
    // as well as set, so an earlier press without pulse doesn't linger.
    if (pulse)
        k->keyPulseInvalid_ &= ~key;
    else
        k->keyPulseInvalid_ |= key;
    k->physicalInputWork_ = beginPhysicalInput_;
    if (keyListener_)
        keyListener_->OnKeyDown(key);
}

void CanvasInput::KeyUp(int32_t key) {
    if (key == -1)
        return;
    Keypad* k = GetFocusKeypad();
    k->keyStateWork_ &= ~key;
    k->physicalInputWork_ = beginPhysicalInput_;
    if (keyListener_)
        keyListener_->OnKeyUp(key);
}

// Leaves keyStateWork_ alone, so the click is an event without a held key, though the listener
// hears both down and up.
void CanvasInput::KeyClick(int32_t key) {
    if (key == -1)
        return;
    Keypad* k = GetFocusKeypad();
    k->keyEventState_ |= key;
    k->physicalInputWork_ = beginPhysicalInput_;
    if (keyListener_) {
        keyListener_->OnKeyDown(key);
        keyListener_->OnKeyUp(key);
    }
}

void CanvasInput::KeyClickImmediate(int32_t key) {
    if (key == -1)
        return;
    Keypad* k = GetFocusKeypad();
    // Writes keyPulse_ and physicalInput_ themselves instead of their work counterparts, so the
    // click doesn't wait for the next decision.
    k->keyPulse_ |= key;
    k->physicalInput_ = beginPhysicalInput_;
    if (keyListener_) {
        keyListener_->OnKeyDown(key);
        keyListener_->OnKeyUp(key);
    }
}

// ---- soft labels ----

void CanvasInput::SetSoftLabel(const String& sk1, const String& sk2, const String& sk3,
                               const String& sk4) {
    // Only stores the labels. They are shown, and found by the back and menu search, after
    // UpdateSoftLabel.
    softLabel_ = {sk1, sk2, sk3, sk4};
}

void CanvasInput::SetSoftLabel(int32_t type, const String& label) {
    // A type outside 0 to 3 throws std::out_of_range. The update that follows publishes all four
    // slots, including labels still waiting from the other overload.
    softLabel_.at(size_t(type)) = label;
    UpdateSoftLabel();
}

void CanvasInput::UpdateSoftLabel() {
    for (size_t i = 0; i < 4; ++i)
        if (!(showSoftLabel_[i] == softLabel_[i]))
            showSoftLabel_[i] = softLabel_[i];
}

// Stores the word in lower case and once only, which FindSoftKey needs for its comparison. New
// words go to the end and so have the lowest priority.
void CanvasInput::Regist(std::vector<String>& list, const String& label) {
    String l = Lower(label);
    if (std::find(list.begin(), list.end(), l) == list.end())
        list.push_back(std::move(l));
}

void CanvasInput::Unregist(std::vector<String>& list, const String& label) {
    String l = Lower(label);
    list.erase(std::remove(list.begin(), list.end(), l), list.end());
}

int32_t CanvasInput::GetShowBackSoftKey() const {
    return FindSoftKey(backSoftLabels_, showSoftLabel_, 2);
}

// ---- controller and joystick ----

void CanvasInput::ChangeControllerType() {
    // Steps through the two entries of CONTROLLER_TABLE, so the type alternates between joystick
    // and screen cursor.
    controllerIndex_ = (controllerIndex_ + 1) % 2;
    joystickPointer_ = {0, 0, 0};
}

void CanvasInput::InitJoystick() {
    joystickPointerAsobi_ = 0.1f;
    joystickPointer_ = {0, 0, 0};
    joystickButtonDraw_.reset();
    joystickButtonType_ = 1;
}

const float* CanvasInput::GetJoystickPointer(bool enableAsobi) const {
    // The third value is compared with the threshold; after InitJoystick it is 0, below 0.1, so
    // the result is null. Otherwise it points to three floats inside this object.
    if (enableAsobi && joystickPointer_[2] < joystickPointerAsobi_)
        return nullptr;
    return joystickPointer_.data();
}

// The common answer of the joystick queries. Its one effect is to let an expired guard reset
// itself.
bool CanvasInput::JoystickFalse() {
    if (!InvalidJoystick && inputGuard_ != 0)
        CheckInputGuard();
    return false;
}

int32_t CanvasInput::GetJoystickIndex(int32_t key) {
    // Plain keys return -1 here and so go to the keypad, even the directions that have a row in
    // the table.
    if ((key & KEY_GAMEPAD) == 0)
        return -1;
    for (const auto& row : KEY_TO_JOYSTICK)
        if ((row[0] & key) == row[0])
            return row[1];
    return -1;
}

int32_t CanvasInput::GetJoystick2Keycode(int32_t index) {
    if (index == JOYSTICK_INDEX_ZL)
        return K(KeyCode::Keypad0);
    if (index == JOYSTICK_INDEX_ZR)
        return K(KeyCode::Keypad4);
    return K(KeyCode::None);
}

void CanvasInput::SetJoystickButtonDraw(int32_t button, int32_t x, int32_t y, int32_t registerID,
                                        int32_t scale) {
    if (!joystickButtonDraw_)
        return;
    // Button and register together identify an entry. An existing one is shown again at the new
    // place but keeps its life and scale.
    for (auto& e : *joystickButtonDraw_)
        if (e[JOYSTICK_BUTTONDRAW_BUTTON] == button &&
            e[JOYSTICK_BUTTONDRAW_REGISTER] == registerID) {
            e[JOYSTICK_BUTTONDRAW_DISP] = 1;
            e[JOYSTICK_BUTTONDRAW_X] = x;
            e[JOYSTICK_BUTTONDRAW_Y] = y;
            return;
        }
    // The values must stand in the order of the JOYSTICK_BUTTONDRAW_ indices.
    joystickButtonDraw_->push_back(
        {button, registerID, 1, x, y, JOYSTICK_BUTTON_DRAWLIFE_MAX, scale});
}

// Hides the entries without removing them, so the next SetJoystickButtonDraw finds them again.
void CanvasInput::ResetJoystickButtonDraw() {
    if (joystickButtonDraw_)
        for (auto& e : *joystickButtonDraw_)
            e[JOYSTICK_BUTTONDRAW_DISP] = 0;
}

void CanvasInput::RaiseJoystickButtonDraw() {
    if (joystickButtonDraw_)
        for (auto& e : *joystickButtonDraw_)
            e[JOYSTICK_BUTTONDRAW_LIFE] = JOYSTICK_BUTTON_DRAWLIFE_MAX;
}

// ---- screen cursor ----

void CanvasInput::InitScreenCursor() {
    screenPointer_ = {0, 0};
    screenCursor_ = {0, 0};
    screenCursorResumptionFrame_ = 0;
    screenCursorDrawFrame_ = 0;
}

// Keeps the point as given, while the cursor gets the clamped copy.
void CanvasInput::SetScreenPointer(float x, float y) {
    screenPointer_ = {x, y};
    SetScreenCursor(x, y);
}

// Keeps the cursor SIDE_LIMIT away from each edge: with a width of 240, x = 300 becomes 232 and x
// = 3 becomes 8. The upper limit is applied last, so it wins on an area narrower than 16.
void CanvasInput::SetScreenCursor(float x, float y) {
    const float maxX = float(CursorWidth() - SIDE_LIMIT);
    const float maxY = float(CursorHeight() - SIDE_LIMIT);
    x = x < SIDE_LIMIT ? float(SIDE_LIMIT) : x;
    y = y < SIDE_LIMIT ? float(SIDE_LIMIT) : y;
    screenCursor_ = {x >= maxX ? maxX : x, y >= maxY ? maxY : y};
}

void CanvasInput::JumpScreenCursor(float x, float y) {
    SetScreenCursor(x, y);
    screenCursorResumptionFrame_ = SCREENCURSOR_RESUME_MAX;
}

// ---- editor pad ----

void CanvasInput::EditorPad::Parse(const String& text) {
    // Works through the text line by line. Lines without "=" or without a value are skipped, and
    // when a name occurs twice the later line wins.
    std::u16string_view all = text.view();
    while (!all.empty()) {
        size_t nl = all.find(u'\n');
        std::u16string_view line = all.substr(0, nl);
        all = nl == std::u16string_view::npos ? std::u16string_view() : all.substr(nl + 1);
        size_t eq = line.find(u'=');
        if (eq == std::u16string_view::npos)
            continue;
        String name = String(line.substr(0, eq)).Trim();
        std::u16string_view rest = line.substr(eq + 1);
        // A second "=" ends the value, so "A = 3 = x" gives "3".
        String value = String(rest.substr(0, rest.find(u'='))).Trim();
        if (String::IsNullOrEmpty(value))
            continue;
        int64_t n = 0;
        // At most 9 characters count as a number, which keeps n well inside its type. Longer or
        // other text is stored unchanged.
        bool numeric = !value.view().empty() && value.view().size() < 10;
        size_t start = value.view()[0] == u'-' || value.view()[0] == u'+' ? 1 : 0;
        numeric = numeric && start < value.view().size();
        for (size_t i = start; numeric && i < value.view().size(); ++i) {
            char16_t ch = value.view()[i];
            numeric = ch >= u'0' && ch <= u'9';
            n = n * 10 + (ch - u'0');
        }
        if (numeric) {
            if (value.view()[0] == u'-')
                n = -n;
            // File numbers start at 1 and host buttons at 0, so "Up = 5" stores "4".
            value = String::FromUtf8(std::to_string(n - 1));
        }
        String* field = nullptr;
        static constexpr std::u16string_view names[] = {u"Up", u"Right", u"Down", u"Left", u"A",
                                                        u"B",  u"L",     u"R",    u"Mode"};
        String* fields[] = {&Up, &Right, &Down, &Left, &A, &B, &L, &R, &Mode};
        // Names must match exactly, including case; a line with an unknown name is dropped.
        for (size_t i = 0; i < std::size(names); ++i)
            if (name.view() == names[i])
                field = fields[i];
        for (size_t d = 0; d < 10; ++d)
            if (name.view() == std::u16string(u"Num") + char16_t(u'0' + d))
                field = &Num[d];
        if (field)
            *field = value;
    }
}

bool CanvasInput::EditorPad::GetKey(const String& name) {
    return PadButton(name, 0);
}
bool CanvasInput::EditorPad::GetKeyDown(const String& name) {
    return PadButton(name, 1);
}
bool CanvasInput::EditorPad::GetKeyUp(const String& name) {
    return PadButton(name, 2);
}

}  // namespace tovel::vanta::ui
