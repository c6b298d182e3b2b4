#pragma once
// The layers of the shop screen's frame, one call each, in the order the
// screen puts them down (ShopDraw.cpp). The defaults draw what the screen
// can reach itself (its own bars, the game state's counters, the news line,
// the sales banner); the creation-point display, the treasure bar and the
// customer list belong to the trip and the floor, which install their own.
// Tests install a recorder to see the order of a frame.

#include <cstdint>

#include "game/state/Painter.h"

namespace tovel::vanta::ui {
class Graphics;
}  // namespace tovel::vanta::ui

namespace game::screen {

class GameForm;

class ShopDrawCalls {
  public:
    using Graphics = tovel::vanta::ui::Graphics;
    virtual ~ShopDrawCalls() = default;

    // Touch areas of the frame: the camera area (following while held),
    // the top bar's key area, the trip line's key area.
    virtual void AddCameraTouch(GameForm& form, Graphics* g, bool follow);
    virtual void AddTopBarKeyTouch(GameForm& form, Graphics* g);
    virtual void AddTripLineTouch(GameForm& form, Graphics* g, int32_t y);

    virtual void DrawCustomerAll(GameForm& /*form*/, Graphics* /*g*/) {}
    virtual void DrawTopBar(GameForm& form, Graphics* g);
    // The rendered scene copied under the top bar.
    virtual void DrawSceneCopy(GameForm& form, Graphics* g);
    virtual void DrawMedal(GameForm& form, Graphics* g, int32_t x, int32_t y);
    virtual void DrawPlatinumMedal(GameForm& form, Graphics* g, int32_t x, int32_t y);
    virtual void DrawMedal2(GameForm& form, Graphics* g, int32_t x, int32_t y);
    virtual void DrawPlatinumMedal2(GameForm& form, Graphics* g, int32_t x, int32_t y);
    virtual void DrawMakePoint(GameForm& /*form*/, Graphics* /*g*/, int32_t /*x*/, int32_t /*y*/) {}
    virtual void DrawHealMakePointEffect(GameForm& /*form*/, Graphics* /*g*/) {}
    virtual void SetShowMakePointTime(int32_t /*frames*/) {}
    virtual void SetTouchHealMakePoint(GameForm& /*form*/, Graphics* /*g*/) {}
    // The remodel screen's drawers, in their order.
    virtual void DrawYohaku(GameForm& form, Graphics* g, int32_t gameH);
    virtual void DrawReformBack(GameForm& form, Graphics* g);
    virtual void DrawReformInner(GameForm& form, Graphics* g);
    virtual void DrawReformFront(GameForm& form, Graphics* g);
    virtual void DrawReformButtons(GameForm& form, Graphics* g);
    virtual void DrawReformMedal(GameForm& form, Graphics* g);
    virtual void DrawReformStrip(GameForm& form, Graphics* g);
    virtual void DrawReformHint(GameForm& form, Graphics* g);
    virtual void DrawMonthlyNewsOnlyString(GameForm& form, Graphics* g, bool dark);
    virtual void DrawBurstMedal(GameForm& form, Graphics* g, int32_t y);
    virtual void DrawCommandWindowOnlyString(GameForm& form, Graphics* g);
    virtual void DrawBottomInfo(GameForm& form, Graphics* g, int32_t zureY);
    virtual void DrawPopup(GameForm& form, Graphics* g);
    virtual void DrawTresureEventBottom(GameForm& /*form*/, Graphics* /*g*/) {}
    virtual void DrawSalesInfo(GameForm& form, Graphics* g);
    virtual void DrawCustomerFriendId(GameForm& /*form*/, Graphics* /*g*/) {}
    virtual void DrawMainMenu(GameForm& form, Graphics* g);
    // The trip's first action is done (the trip line's key area waits for it).
    virtual bool CheckMoveFirstActDone();

    static ShopDrawCalls& Get() { return *Slot(); }
    // Null puts the default back.
    static void Install(ShopDrawCalls* calls);

  private:
    static ShopDrawCalls*& Slot();
};

}  // namespace game::screen
