// The shop screen's layers that belong to the floor and the trips: the
// customer page and the friend ids (floor overlays), the creation points
// with their heal effect and key area and the treasure strip (the trip
// state). The rest stay the
// screen's own defaults.

#include "game/floor/FloorDraw.h"
#include "game/main/StartUp.h"
#include "game/screen/ShopDrawCalls.h"
#include "game/travel/TripState.h"

namespace game::main {

namespace {

class ShopLayers final : public screen::ShopDrawCalls {
  public:
    void DrawCustomerAll(screen::GameForm&, Graphics* g) override {
        if (g)
            floor::DrawCustomerAll(g);
    }
    void DrawCustomerFriendId(screen::GameForm&, Graphics* g) override {
        if (g)
            floor::DrawCustomerFriendId(g);
    }
    void DrawMakePoint(screen::GameForm&, Graphics* g, int32_t x, int32_t y) override {
        travel::Trip::DrawMakePoint(g, x, y);
    }
    void DrawHealMakePointEffect(screen::GameForm&, Graphics* g) override {
        travel::Trip::DrawHealMakePointEffect(g);
    }
    void SetShowMakePointTime(int32_t frames) override {
        travel::Trip::SetShowMakePointTime(frames);
    }
    void SetTouchHealMakePoint(screen::GameForm&, Graphics* g) override {
        travel::Trip::SetTouchHealMakePoint(g);
    }
    void DrawTresureEventBottom(screen::GameForm&, Graphics* g) override {
        travel::Trip::DrawTresureEventBottom(g);
    }
};

}  // namespace

void InstallShopLayers() {
    static ShopLayers layers;
    screen::ShopDrawCalls::Install(&layers);
}

}  // namespace game::main
