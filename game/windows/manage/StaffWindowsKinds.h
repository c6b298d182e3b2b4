#pragma once
// The staff kinds' steps as the dispatch calls them.

#include "game/windows/SubForm.h"
#include "game/windows/manage/StaffWindows.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::state {
class Paint;
}

namespace game::windows::manage {

// The display person made once (when null) and dressed like the clerk:
// looks, sex, present, a clerk facing down, standing.
persons::Human* DressDisplay(core::Ref<core::Object>& display, const persons::Human& clerk);
// The display person re-dressed and drawn at (x, y).
void ClerkFigure(const state::Paint& p, const persons::Human& clerk,
                 core::Ref<core::Object>& display, int32_t x, int32_t y);
void ClerkHead(const state::Paint& p, const persons::Human& clerk, int32_t x, int32_t y);
// The clerk list page: page_ picks the column set; in item mode only the
// hired clerks' rows answer touches and the prompt replaces the hiring
// parts.
void DrawClerkList(windows::SubForm& w, const state::Paint& p, bool itemMode);

namespace kinds {
using Graphics = tovel::vanta::ui::Graphics;

bool SetupClerk(windows::SubForm& w);
bool UpdateClerk(windows::SubForm& w);
void DrawClerk(windows::SubForm& w, Graphics* g);

bool SetupEducate(windows::SubForm& w);
bool UpdateEducate(windows::SubForm& w);
void DrawEducate(windows::SubForm& w, Graphics* g);

bool UpdateClerkItemPicker(windows::SubForm& w);
void DrawClerkItemPicker(windows::SubForm& w, Graphics* g);
bool UpdateClerkItem(windows::SubForm& w);
bool PreDrawClerkItem(windows::SubForm& w, Graphics* g);
void DrawClerkItem(windows::SubForm& w, Graphics* g);

bool UpdateCharaMakeMenu(windows::SubForm& w);
bool UpdateCharaMakePicker(windows::SubForm& w);
void DrawCharaMakeMenu(windows::SubForm& w, Graphics* g);
void DrawCharaMakePicker(windows::SubForm& w, Graphics* g);

}  // namespace kinds

}  // namespace game::windows::manage
