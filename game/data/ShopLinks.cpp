// The neutral answers of the shop objects' neighbours.

#include "game/data/ShopLinks.h"

#include "game/data/ShopObjects.h"
#include "game/state/StateLinks.h"

namespace game::data {

// The production hooks look up the world's objects on every call and capture nothing, so they
// follow the current world when it is replaced.
ShopLinks ShopLinks::Defaults() {
    ShopLinks h;
    h.screen.notDraw = [] { return false; };
    h.production.addSucretConveyor = [](int32_t x, int32_t y, int32_t kind, bool rare) {
        ShopObjects::Get().sucretOnConveyor.emplace_back(x, y, kind, rare);
    };
    h.production.getAvailableSucret = [] { return ShopObjects::Get().WaitingSweets(); };
    h.production.getKindItem = [](int32_t id) { return main::StateLinks::Get().kindItem(id); };
    h.production.checkHaveItem = [](int32_t id) {
        return main::StateLinks::Get().kindItem(id) > 0;
    };
    h.art.drawSeb = [](ShopLinks::Graphics*, ResSet, float, float, int32_t, int32_t) {};
    h.art.drawImage = [](ShopLinks::Graphics*, ResSet, int32_t, float, float, float, float) {};
    // Both outputs are written, so a caller never reads an unset size. The parameter h hides the
    // outer h here.
    h.art.imageSize = [](ResSet, int32_t, int32_t& w, int32_t& h) { w = h = 0; };
    h.art.debugNumber = [](ShopLinks::Graphics*, int64_t, int32_t, int32_t) {};
    h.art.debugBool = [](ShopLinks::Graphics*, bool, int32_t, int32_t) {};
    return h;
}

// Assigns into the one shared object, so references from Get stay valid while every installed
// hook, whichever group it is in, goes back to its default.
void ShopLinks::Reset() {
    Get() = Defaults();
}

int32_t ShopObjects::WaitingSweets() const {
    int32_t n = 0;
    for (const TempSucret& s : sucretOnConveyor)
        n += s.available_ ? 1 : 0;
    return n;
}

}  // namespace game::data
