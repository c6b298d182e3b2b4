/*
 * Turns the key bits gathered since the last frame into one decided state, its fresh presses and a
 * history ring. DecideKeyState must run once per frame before the queries: pulses come from the
 * latest decision, repeats and double presses from the ring. Some queries consume what they
 * report, so the order in which callers ask matters.
 */
#include "framework/render/Keypad.h"

#include "framework/app/FormBase.h"
#include "framework/app/FormComponent.h"

namespace tovel::vanta::ui {

namespace {
// Shares bit 0 with Num0, so the queries compare it whole before masking.
constexpr int32_t KEY_BACK = 0x8001;
// Soft keys 1 and 2 release themselves after one decision.
constexpr uint32_t KEEP_HELD = 0xFF9FFFFFu;
}  // namespace

void Keypad::DecideKeyState() {
    keyBack_ = keyBackWork_;
    keyBackWork_ = false;
    int32_t state = keyEventState_ | keyStateWork_;
    // Needs the previous keyState_, so it comes before the assignment. An invalidated key loses
    // its pulse but still enters the state, so holding it gives no late pulse.
    keyPulse_ = state & ~keyState_ & ~keyPulseInvalid_;
    keyState_ = state;
    keyPulseInvalid_ = 0;
    keyEventState_ = 0;
    keyStateWork_ = int32_t(uint32_t(keyStateWork_) & KEEP_HELD);
    keyBuffer_[keyBufIndex_] = state;
    keyBufIndex_ = (keyBufIndex_ + 1) % KEYBUFFER_SIZE;
    physicalInput_ = physicalInputWork_;
    physicalInputWork_ = false;
}

bool Keypad::CheckKeyPulse(int32_t key) {
    if (key == KEY_BACK) {
        bool b = keyBack_;
        keyBack_ = false;
        return b;
    }
    bool hit = (key & keyPulse_) != 0;
    // Only the first caller sees the pulse; GetKeyPulse leaves it for others.
    keyPulse_ &= ~key;
    return hit;
}

bool Keypad::PeekKeyPulse(int32_t key) const {
    return key == KEY_BACK ? keyBack_ : (key & keyPulse_) != 0;
}

bool Keypad::GetKeyPulse(int32_t key) {
    if (key == KEY_BACK) {
        bool b = keyBack_;
        keyBack_ = false;
        return b;
    }
    return (key & keyPulse_) != 0;
}

bool Keypad::CheckKeyRepeat(int32_t key, int32_t interval) const {
    if ((Past(0) & key) == 0)
        return false;
    if ((Past(1) & key) == 0 || interval < 2)
        return true;
    // With interval 3 a held key answers true on its first decision, false on the next two, then
    // true from the fourth on, provided no other key was down in s(2) or s(3).
    for (int32_t k = 2; k <= interval; ++k) {
        int32_t s = Past(k);
        if ((s & key) == 0 || (s & ~key) != 0)
            return false;
    }
    return true;
}

bool Keypad::CheckKeyDouble(int32_t key, int32_t interval) const {
    if ((Past(0) & key) == 0 || (Past(1) & key) != 0)
        return false;
    // With interval 3 this looks back through s(2) to s(4) for the earlier press; another key met
    // first ends the search.
    for (int32_t k = 2; k <= interval + 1; ++k) {
        int32_t s = Past(k);
        if ((s & ~key) != 0)
            return false;
        if (s != 0)
            return true;
    }
    return false;
}

void Keypad::ClearKeyBuffer() {
    keyBuffer_.fill(0);
    keyBufIndex_ = 0;
    keyPulse_ = keyStateWork_ = keyState_ = keyEventState_ = 0;
}

core::String Keypad::ToString() const {
    core::String owner = form_        ? form_->ToString()
                         : component_ ? component_->ToString()
                                      : core::String(u"default");
    return core::String::Concat(
        {u"[", owner.view(), u"] ", core::String::FromUtf8(std::to_string(keyPulse_)).view()});
}

}  // namespace tovel::vanta::ui
