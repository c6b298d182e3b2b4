#pragma once
// The shop screen's answers to the scene list: the shelves' own drawing
// (the shelf and its two selection frames), the door and the shutter, the
// street's animals and the view's width. The people
// and clerks stay the defaults (nothing drawn) until the floor's drawing installs its own links
// over these.
// GameForm::Install installs them for the process.

#include "game/state/SceneLinks.h"

namespace game::screen {

class ShopSceneLinks : public state::SceneLinks {
  public:
    void DrawPart(Graphics* g, Part part, int32_t id, int32_t x, int32_t y, int32_t frame) override;
    bool NotDraw() override;
    int32_t ViewW() override;

    static ShopSceneLinks& Instance();
};

}  // namespace game::screen
