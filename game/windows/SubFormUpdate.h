#pragma once
// The update chain's shared helpers: the key and soft-key polls as the
// cases read them, the wrapping counter and the redraw request; and the
// registrations of the window class's update cases.

#include <cstdint>

#include "game/windows/SubForm.h"

namespace tovel::vanta::ui {
class Canvas;
}

namespace game::windows {

class KindRegistry;

namespace update {

tovel::vanta::ui::Canvas& Keys(SubForm& w);
bool Pulse(SubForm& w, int32_t key);
bool Repeat(SubForm& w, int32_t key);
bool Held(SubForm& w, int32_t key);
state::AppData& App(SubForm& w);
// The soft key showing the label was pressed, or key pulsed (0: none).
bool Soft(SubForm& w, int32_t label, int32_t key);
// "Back": the soft key showing 戻る; "back or decide" adds the decide key.
bool Back(SubForm& w);
bool BackOrDecide(SubForm& w);
// (counter + 1) modulo 2147483647: never negative.
int32_t Next(int32_t counter);
void RedrawAll(SubForm& w);
// One frame of a common sprite animation, when the common set is loaded.
void Animate(int32_t seb);
core::String Label(int32_t softLabel);
// A message dialog above the window.
void Tell(SubForm& w, const core::String& text);
// One frame of a talk's paging: true once the last page has been turned.
bool TalkPage(SubForm& w);

}  // namespace update

// The window class's update cases: the talks, dialogs, settings and notices
// here, the menus in SubFormMenu.cpp.
void RegisterCoreUpdates(KindRegistry& registry);
void RegisterMenuUpdates(KindRegistry& registry);

}  // namespace game::windows
