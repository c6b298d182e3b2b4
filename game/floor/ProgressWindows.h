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

inline main::AppData& App() {
    return *main::AppData::GetInstance();
}

inline main::GameForm* Screen() {
    return dynamic_cast<main::GameForm*>(App().frmGame_.get());
}

inline String S(std::u16string_view text) {
    return String(text);
}

inline String LT(const String& text) {
    return main::MyFormBase::LT(text);
}

inline String LT(const String& text, int64_t value) {
    return main::MyFormBase::LT(text, value);
}

// A talk; speaker -1 shows no picture.
inline void Talk(const String& text, int32_t speaker = -1) {
    if (main::GameForm* screen = Screen())
        screen->Talk(text, speaker);
}

inline void Open(const core::Ref<main::SubForm>& window, int32_t kind, const String& text) {
    if (main::GameForm* screen = Screen())
        screen->OpenWindow(window, kind, text);
}

inline void Event(const String& text) {
    Open(main::SubForm::MakeEventForm(text), main::WindowKinds::TYPE_EVENT, text);
}

inline void Article(const String& text, const String& topic) {
    Open(main::SubForm::MakeNewsForm(text, topic), main::WindowKinds::TYPE_NEWS, topic);
}

}  // namespace game::floor::progress
