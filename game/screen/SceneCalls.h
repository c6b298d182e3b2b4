#pragma once
// What the shop screen's life cycle calls in the shop scene, built later:
// the off-screen target's three callbacks, the ambient resets, and the
// screen's drawing. Until the scene lands the callbacks answer neutrally (a
// 240 x 300 picture that nothing draws into) and the drawing is a stand-in
// that shows the off-screen picture as the screen will (the region below
// the top bar stretched over the view) over a sky that follows the clock's
// dusk and dawn values, so headless runs show the time of day.

#include <cstdint>

#include "framework/render/Image.h"

namespace tovel::vanta::ui {
class Graphics;
class Offscreen;
}  // namespace tovel::vanta::ui

namespace game::main {

class GameForm;

class SceneCalls {
  public:
    using Graphics = tovel::vanta::ui::Graphics;
    using Offscreen = tovel::vanta::ui::Offscreen;
    using Image = tovel::vanta::ui::Image;
    virtual ~SceneCalls() = default;

    // GameForm::RenderGameScreen, StaticRender, GameScreenLayout.
    virtual bool RenderGameScreen(Graphics* /*g*/, Offscreen* /*offscreen*/) { return false; }
    virtual bool StaticRender(Graphics* /*g*/, Offscreen* /*offscreen*/) { return false; }
    virtual void GameScreenLayout(int32_t& width, int32_t& height, Image::Format& /*format*/,
                                  Image::Filter& /*filter*/) {
        width = 240;
        height = 300;
    }
    // InitBlossomAll, InitTyoutyoAll, InitVarPassAll, InitSuzumeAll.
    virtual void InitAmbientAll() {}
    // GameForm::Draw.
    virtual void Draw(GameForm& form, Graphics* g);

    static SceneCalls& Get() { return *Slot(); }
    static void Install(SceneCalls* calls);

  private:
    static SceneCalls*& Slot();
};

}  // namespace game::main
