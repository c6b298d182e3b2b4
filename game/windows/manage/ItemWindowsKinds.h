#pragma once
// The kinds' steps as the dispatch calls them, and what the steps share.

#include "game/windows/SubForm.h"
#include "game/windows/manage/ItemWindows.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::windows::manage {

// The common factory part: a window of the kind with its text in pages on
// TAB, laid out 172 x 60.
Ref<SubForm> MakeWindow(int32_t kind, const String& text);

namespace itemuse {
// Fills the preview of the chosen item for the display copy's level.
void Preview(SubForm& w);
int32_t PreviewExp(const SubForm& w);
}  // namespace itemuse

namespace kinds {
using Graphics = tovel::vanta::ui::Graphics;

bool SetupItemUse(SubForm& w);
bool UpdateItemUse(SubForm& w);
bool PreDrawItemUse(SubForm& w, Graphics* g);
void DrawItemUse(SubForm& w, Graphics* g);

bool SetupMaterialList(SubForm& w);
bool SetupMaterialDetail(SubForm& w);
bool UpdateMaterialList(SubForm& w);
bool UpdateMaterialDetail(SubForm& w);
void DrawMaterialList(SubForm& w, Graphics* g);
void DrawMaterialDetail(SubForm& w, Graphics* g);

bool SetupCompositionList(SubForm& w);
bool SetupCompositionInfo(SubForm& w);
bool UpdateCompositionList(SubForm& w);
bool UpdateCompositionInfo(SubForm& w);
void DrawCompositionList(SubForm& w, Graphics* g);
void DrawCompositionInfo(SubForm& w, Graphics* g);

bool SetupShop(SubForm& w);
bool UpdateShop(SubForm& w);
void DrawShop(SubForm& w, Graphics* g);
}  // namespace kinds

}  // namespace game::windows::manage
