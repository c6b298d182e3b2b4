#pragma once
// The staff kinds' steps as the dispatch calls them.

#include "game/windows/SubForm.h"
#include "game/windows/manage/StaffWindows.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::manage::kinds {

bool SetupEducate(main::SubForm& w);
bool UpdateEducate(main::SubForm& w);
void DrawEducate(main::SubForm& w, tovel::vanta::ui::Graphics* g);

}  // namespace game::manage::kinds
