#pragma once
// The standard window of a game form and the form-level drawing around it:
// the titled window with its page number and page arrows, the rectangle of
// its content, the cream inner box, the focused command area and the left
// and right arrows. A form keeps one FormWindow (it remembers the paged
// title it last built) and its own counters, which it passes in: draw_
// (its draw count) and arwFrame_ (the page arrows' counter).

#include <array>
#include <cstdint>
#include <functional>

#include "framework/app/FormBase.h"
#include "framework/core/String.h"
#include "game/state/Painter.h"

namespace game::boot {

class FormWindow {
  public:
    using String = core::String;

    static constexpr int32_t TITLE_HEIGHT = 16;
    static constexpr int32_t WNDFLAG_LEFT_ARW = 1;
    static constexpr int32_t WNDFLAG_RIGHT_ARW = 2;
    static constexpr int32_t WNDFLAG_BOX = 4;
    static constexpr int32_t WNDRET_TOP = 0;
    static constexpr int32_t WNDRET_RIGHT = 1;
    static constexpr int32_t WNDRET_BOTTOM = 2;
    static constexpr int32_t WNDRET_LEFT = 3;
    static constexpr int32_t WNDRET_WIDTH = 4;
    static constexpr int32_t WNDRET_HEIGHT = 5;
    static constexpr int32_t WNDRET_BOX_TOP = 6;
    static constexpr int32_t WNDRET_BOX_RIGHT = 7;
    static constexpr int32_t WNDRET_BOX_BOTTOM = 8;
    static constexpr int32_t WNDRET_BOX_LEFT = 9;
    static constexpr int32_t WNDRET_BOX_WIDTH = 10;
    static constexpr int32_t WNDRET_BOX_HEIGHT = 11;
    using Rect = std::array<int32_t, 12>;

    // The whole window of form. pageMax 1 or more adds "page/pageMax" to the
    // title, 2 or more the page arrows, which only the top form shows (and
    // only then does arwFrame advance); they step with draw when
    // barArwSpace is -1, else with arwFrame. A window that would pass the
    // bottom of the game view moves up by the overlap.
    Rect Draw(const state::Paint& g, const tovel::vanta::form::FormBase* form, int32_t draw,
              int32_t& arwFrame, int32_t width, int32_t height, const String& title,
              int32_t sideSpace, int32_t topSpace, int32_t bottomSpace, int32_t barArwSpace,
              int32_t flag, int32_t page, int32_t pageMax);

    // The lines for a heading above a box and a footer below it.
    static int32_t GetBoxHeaderY(int32_t boxTop) { return boxTop - 16; }
    static int32_t GetBoxFooterY(int32_t boxBottom) { return boxBottom + 4; }

    // The visible part of (x, y, w, h) goes to addTouch (the form's AddTouch
    // with its touch command); a focused area is filled, with the running
    // finger beside it when finger is set.
    using AddTouch = std::function<void(int32_t x, int32_t y, int32_t w, int32_t h)>;
    static void FillCommandArea(const state::Paint& g, bool focus, int32_t x, int32_t y, int32_t w,
                                int32_t h, bool finger, const AddTouch& addTouch);
    // Left and right arrows around a span of width w, stepping outward by 0,
    // 1 and 2 pixels every 12 draws; with addTouch the game view draws them
    // and holds the left or right key while one is touched. Nothing calls it
    // but the install-bonus form, which no screen opens.
    static void DrawLRArrow(const state::Paint& g, int32_t draw, int32_t x, int32_t y, int32_t w,
                            bool addTouch);

  private:
    const String& PagedTitle(const String& title, int32_t page, int32_t pageMax);

    String titleSource_, titleShown_;
    int32_t titlePage_ = 0, titlePageMax_ = 0;
};

}  // namespace game::boot
