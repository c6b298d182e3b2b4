#pragma once
// The game view, keeping each pass's registrations as given: id, x, y, w,
// h, value (rectangles in screen coordinates), so a test taps what a
// window registered.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/input/TouchInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"

namespace sweetshop::test {

class KeepingView : public game::boot::GameView {
  public:
    using Area = std::array<int32_t, 6>;
    tovel::vanta::ui::TouchComponent* _addTouch(tovel::vanta::ui::Graphics* g, int32_t id,
                                                int32_t x, int32_t y, int32_t w, int32_t h,
                                                int32_t value,
                                                tovel::vanta::ui::TouchOption* opt) override {
        const int32_t ox = g ? g->GetOriginX() : 0, oy = g ? g->GetOriginY() : 0;
        asked.push_back({id, x + ox, y + oy, w, h, value});
        return GameView::_addTouch(g, id, x, y, w, h, value, opt);
    }
    void BeginTouchRegist(tovel::vanta::ui::Graphics* g) override {
        asked.clear();
        GameView::BeginTouchRegist(g);
    }
    // The areas asked for with this id, in screen coordinates.
    std::vector<Area> Of(int32_t id) const {
        std::vector<Area> out;
        for (const auto& a : asked)
            if (a[0] == id)
                out.push_back(a);
        return out;
    }
    std::vector<Area> asked;
};

}  // namespace sweetshop::test
