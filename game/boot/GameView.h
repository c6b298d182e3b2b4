#pragma once
// The game's two touch surfaces: the game view, in which every game form
// registers its touch areas while it draws, and the emulated key pad. The
// game view offers each touch to the top form first and dispatches it by
// the touched area only when the form lets it through.

#include <cstdint>

#include "framework/input/Surface.h"
#include "framework/input/Touch.h"

namespace game::main {

class GameView : public tovel::vanta::ui::SurfaceBase {
  public:
    using Graphics = tovel::vanta::ui::Graphics;
    using TouchComponent = tovel::vanta::ui::TouchComponent;
    using TouchEvent = tovel::vanta::ui::TouchEvent;
    using TouchOption = tovel::vanta::ui::TouchOption;

    // Touch ids: what kind of control an area is.
    static constexpr int32_t ID_TITLEMENU = 0, ID_DLGPAGE = 1, ID_DLGCMD = 2, ID_DLGSEL = 3,
                             ID_KEYCLICK = 4, ID_SLIST = 11, ID_VSCROLLBAR = 12, ID_ARROWPRESS = 23,
                             ID_DRUG_CLICK = 33, ID_DRUG_SEL = 34, ID_ENTER = 35, ID_UP = 36;
    // Value kinds, the upper 16 bits of an area's touch value.
    static constexpr int32_t VALUE_KEY = 0x10000, VALUE_SELECT = 0x20000, VALUE_SELMENU = 0x30000,
                             VALUE_SCROLL = 0x40000, VALUE_BUILDCATEGORY = 0x50000,
                             VALUE_QUALITY = 0x60000, VALUE_GAMESPEED = 0x70000,
                             VALUE_BGM_VOLUME = 0x80000, VALUE_SE_VOLUME = 0x90000,
                             VALUE_CURRENCY = 0xA0000, VALUE_ORIENTATION = 0xB0000;

    // The installed view, else one made on first use.
    static GameView* GetInstance();
    // Installs view (not owned; null puts the built-in one back).
    static void SetInstance(GameView* view);

    // Points the shared drawing's arrow and scroll-bar registrations and its
    // game height (StateLinks) at the view; once at start-up.
    static void InstallDrawingLinks();

    // Registers an area while the registration of a draw pass is open.
    virtual TouchComponent* AddTouch(Graphics* g, int32_t id, int32_t x, int32_t y, int32_t w,
                                     int32_t h, int32_t value, TouchOption* option = nullptr);

    void OnTouchEvent(TouchEvent& evt) override;
    // The form stack draws in the view.
    void Draw(Graphics* g) override;
    bool IsGameSurface() override { return true; }
    void RotateClear() override {}
    core::String SurfaceName() const override { return core::String(u"GameView"); }
};

class GamePad : public tovel::vanta::ui::SurfaceBase {
  public:
    static GamePad* GetInstance();
    static void SetInstance(GamePad* pad);

    void OnTouchEvent(tovel::vanta::ui::TouchEvent& /*evt*/) override {}
    void Draw(tovel::vanta::ui::Graphics* /*g*/) override {}
    bool IsGameSurface() override { return false; }
    void RotateClear() override {}
    bool IsPadSurface() const override { return true; }
    core::String SurfaceName() const override { return core::String(u"GamePad"); }

    static inline bool versionVisible_ = false;  // the version text shows on the pad
};

}  // namespace game::main
