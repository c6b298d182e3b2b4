#pragma once
// The owner of the game's three touch surfaces (the game view, the keypad
// frame and the banner), and the layout that places them on the device
// screen at the start of every draw pass: the 240-unit view fitted to the
// screen, the keypad given the room left (whole, a soft-key bar, or corners
// over the view), room kept for a banner.

#include <cstdint>
#include <functional>

#include "framework/input/SurfaceManager.h"

namespace game::boot {

class GameView;
class GamePad;

class SurfaceManager : public tovel::vanta::ui::SurfaceManagerBase {
  public:
    using Graphics = tovel::vanta::ui::Graphics;
    using SurfaceBase = tovel::vanta::ui::SurfaceBase;

    // Once, at the game state's start; a second call, or one while the canvas
    // holds another set, does nothing.
    static void Setup();
    static SurfaceManager* GetInstance() { return instance_; }
    // For a start-up after another in this process: the manager gone (Canvas
    // no longer feeds it), the switches off. Nothing calls it; the tests do.
    static void ForgetProcess();

    void AdjustSurfaceLayout() override;
    void UpdateAdMobView();
    void Draw(Graphics* g) override;
    void DrawComponents(Graphics* g) override;

    static void SetLayoutMode(bool enable) { layoutMode_ = enable; }
    static bool IsLayoutMode() { return layoutMode_; }

    static GameView* View();
    static GamePad* Pad();
    static SurfaceBase* Banner();

    bool wide_ = false;  // landscape at set-up

  private:
    SurfaceManager() = default;
    int32_t BannerHeight() const;

    static inline SurfaceManager* instance_ = nullptr;
    static inline bool layoutMode_ = false;
};

}  // namespace game::boot
