#pragma once
// A whole shop frame for the picture tests: the sky by the clock's dusk and
// dawn values, the shop front with its shutter, the off-screen scene under
// the top bar, and the top bar with the command window's texts.

#include <algorithm>

#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Offscreen.h"
#include "game/screen/GameForm.h"
#include "game/screen/ScreenWorld.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace sweetshop::test {

using game::screen::GameForm;
using game::screen::ScreenWorld;
using game::state::AppData;
using game::state::WorldState;
using Graphics = tovel::vanta::ui::Graphics;

inline void DrawShopFrame(GameForm& form, Graphics* g) {
    AppData& app = *AppData::GetInstance();
    const WorldState& w = WorldState::Get();
    const int32_t t = app.GetTime();
    const int32_t hour = std::clamp(t / 3600, 0, 23);
    // Sky: day blue, dimmed by the dusk value in the late afternoon and by
    // the darkness value in the evening, night before the dawn.
    int32_t light = 255;
    if (hour >= 16 && hour < 18)
        light = app.GetSaveInt(AppData::SAVEI_EVE_RATIO);
    else if (hour >= 18 && hour < 20)
        light = app.GetSaveInt(AppData::SAVEI_DARK_RATIO) / 2;
    else if (hour >= 20 || hour < 6)
        light = 40;
    else if (hour == 6)
        light = app.GetSaveInt(AppData::SAVEI_DARK_RATIO) / 2;
    else if (hour == 7)
        light = std::max(128, app.GetSaveInt(AppData::SAVEI_EVE_RATIO));
    light = std::clamp(light, 0, 255);
    auto rgb = [](int32_t r, int32_t gr, int32_t b) {
        return int32_t(0xFF000000u | uint32_t(r) << 16 | uint32_t(gr) << 8 | uint32_t(b));
    };
    g->FillRect(0, 0, 240, 300, rgb(90 * light / 255, 160 * light / 255, 40 + 200 * light / 255));
    // The shop front, its door dark while the shutter is down.
    g->FillRect(30, 90, 180, 130, rgb(230, 200, 160));
    const int32_t shutter = std::clamp(app.GetSaveInt(AppData::SAVEI_DRAW_SHUTTER_FRAME), 0, 100);
    g->FillRect(90, 140, 60, 80, rgb(120, 80, 50));
    g->FillRect(90, 140, 60, float(80 * shutter / 100), rgb(150, 150, 160));
    if (ScreenWorld::Get().offGameScreen_) {
        if (auto* image = ScreenWorld::Get().offGameScreen_->GetImage())
            g->DrawScaledImage(image, 0, 24, float(w.VIEW_W), float(w.VIEW_H), 0, 24,
                               GameForm::GetGameWidth(), GameForm::GetGameHeight());
    }
    // The top bar and the command window's texts, as the screen draws them.
    g->FillRect(0, 0, 240, 24, rgb(40, 30, 30));
    form.DrawTopBar(g);
    form.DrawCommandWindowOnlyString(g);
    // The state: a mark in the bottom corner.
    g->FillRect(0, 292, 8, 8,
                form.GetState() == GameForm::STATE_PREPARE ? rgb(240, 60, 60) : rgb(60, 200, 60));
}

}  // namespace sweetshop::test
