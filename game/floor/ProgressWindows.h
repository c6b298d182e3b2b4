#pragma once
// The progression's way onto the shop screen: talks, articles and event
// windows pushed in the order they are made. Nothing opens without a screen.

#include <cstdint>
#include <string_view>

#include "framework/core/String.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"

namespace game::floor::progress {

using core::String;

inline state::AppData& App() {
    return *state::AppData::GetInstance();
}

inline screen::GameForm* Screen() {
    return dynamic_cast<screen::GameForm*>(App().frmGame_.get());
}

inline String S(std::u16string_view text) {
    return String(text);
}

inline String LT(const String& text) {
    return boot::MyFormBase::LT(text);
}

inline String LT(const String& text, int64_t value) {
    return boot::MyFormBase::LT(text, value);
}

// A talk; speaker -1 shows no picture.
inline void Talk(const String& text, int32_t speaker = -1) {
    if (screen::GameForm* screen = Screen())
        screen->Talk(text, speaker);
}

inline void Open(const core::Ref<windows::SubForm>& window, int32_t kind, const String& text) {
    if (screen::GameForm* screen = Screen())
        screen->OpenWindow(window, kind, text);
}

inline void Event(const String& text) {
    Open(windows::SubForm::MakeEventForm(text), windows::WindowKinds::TYPE_EVENT, text);
}

inline void Article(const String& text, const String& topic) {
    Open(windows::SubForm::MakeNewsForm(text, topic), windows::WindowKinds::TYPE_NEWS, topic);
}

}  // namespace game::floor::progress
