#pragma once
// The drawing of the production windows (kinds 34, 55 and 95) and the
// clapping clerks of the new-material window.

#include <cstdint>

#include "game/state/Painter.h"

namespace tovel::vanta::ui {
class Graphics;
}
namespace game::windows {
class SubForm;
}

namespace game::making {

// An experience bar's width: the counter's share of the need (integer
// percent, at most 100) of 108 pixels; 0 with no need.
int32_t ExpBarWidth(int64_t counter, int64_t need);
// The fireworks' frame for the level-up countdown 1 .. 16, else -1.
int32_t FireworksFrame(int32_t countdown);
int32_t LevelUpBannerFrame(int32_t countdown);
// The label over a syrup's bottle, -1 for a syrup without one.
int32_t SyrupLabelFrame(int32_t materialId);

// The three gauges of area a; pouring: the experience window's form, whose
// figures show the amounts still to pour up to frame 59.
void DrawProductionNeedExp(windows::SubForm& w, const state::Paint& g, int32_t a, bool pouring);
void DrawDevelopWindow(windows::SubForm& w, const state::Paint& g);
void DrawProductionGetExpWindow(windows::SubForm& w, const state::Paint& g);
void DrawGetNewMaterialWindow(windows::SubForm& w, const state::Paint& g);

// The four clapping clerks of the window class's shared state.
void MakeClapClerks();
void UpdateClapClerks();

namespace kinds {
void DrawDevelop(windows::SubForm& w, tovel::vanta::ui::Graphics* g);
void DrawProductionGetExp(windows::SubForm& w, tovel::vanta::ui::Graphics* g);
void DrawGetNewMaterial(windows::SubForm& w, tovel::vanta::ui::Graphics* g);
}  // namespace kinds

}  // namespace game::making
