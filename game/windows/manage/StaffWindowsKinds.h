#pragma once
// The staff kinds' steps as the dispatch calls them.

#include "game/windows/SubForm.h"
#include "game/windows/manage/StaffWindows.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::main {
class Paint;
}

namespace game::manage {

// The display person made once (when null) and dressed like the clerk:
// looks, sex, present, a clerk facing down, standing.
floor::Human* DressDisplay(core::Ref<core::Object>& display, const floor::Human& clerk);
// The display person re-dressed and drawn at (x, y).
void ClerkFigure(const main::Paint& p, const floor::Human& clerk, core::Ref<core::Object>& display,
                 int32_t x, int32_t y);
void ClerkHead(const main::Paint& p, const floor::Human& clerk, int32_t x, int32_t y);
// The clerk list page: page_ picks the column set; in item mode only the
// hired clerks' rows answer touches and the prompt replaces the hiring
// parts.
void DrawClerkList(main::SubForm& w, const main::Paint& p, bool itemMode);

namespace kinds {
using Graphics = tovel::vanta::ui::Graphics;

bool SetupClerk(main::SubForm& w);
bool UpdateClerk(main::SubForm& w);
void DrawClerk(main::SubForm& w, Graphics* g);

bool SetupEducate(main::SubForm& w);
bool UpdateEducate(main::SubForm& w);
void DrawEducate(main::SubForm& w, Graphics* g);

bool UpdateClerkItemPicker(main::SubForm& w);
void DrawClerkItemPicker(main::SubForm& w, Graphics* g);
bool UpdateClerkItem(main::SubForm& w);
bool PreDrawClerkItem(main::SubForm& w, Graphics* g);
void DrawClerkItem(main::SubForm& w, Graphics* g);

bool UpdateCharaMakeMenu(main::SubForm& w);
bool UpdateCharaMakePicker(main::SubForm& w);
void DrawCharaMakeMenu(main::SubForm& w, Graphics* g);
void DrawCharaMakePicker(main::SubForm& w, Graphics* g);

}  // namespace kinds

}  // namespace game::manage
