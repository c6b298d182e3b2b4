// The game view's scroll controls: the bar's thumb and its drag strip, the
// scroll buttons that appear above and below a list while a finger holds an
// edge row, and the handlers that turn drags and holds into the form's
// scroll position and cursor.

#include <algorithm>
#include <climits>
#include <utility>

#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/making/MakingForm.h"
#include "game/state/MakingState.h"

namespace game::boot {

using E = tovel::vanta::ui::TouchEvent;
using O = tovel::vanta::ui::TouchOption;

namespace {

constexpr int32_t SELECT_BIT = 1 << GameView::KEYID_SELECT;

// Reads one of the option's figures, or the given fallback when there is no option or it carries
// too few, so handlers need no checks of their own.
int32_t Arg(const O* opt, size_t i, int32_t none) {
    return opt && opt->args.size() > i ? opt->args[i] : none;
}

// The row number is the low half of the value, read as signed: 0x10003 gives 3 and 0xFFFF gives
// -1, which sorts before row 0.
int32_t Index(int32_t value) {
    return int16_t(value & 0xFFFF);
}

}  // namespace

// Computes the thumb and, when there is a surface, draws it; with a null g it only measures. For a
// bar 100 high at y 0, with value 10, maximum 19 and largeChange 5, n is 20, the thumb starts at
// 50 and is 25 high.
std::optional<GameView::ScrollThumb> GameView::DrawVerticalScroll(Graphics* g, int32_t x, int32_t y,
                                                                  int32_t w, int32_t h,
                                                                  int32_t value, int32_t maximum,
                                                                  int32_t largeChange, bool touch,
                                                                  int32_t type) {
    // The range is never below one page nor below 1, so the divisions hold for an empty list and
    // the thumb is at most as long as the bar.
    const int32_t n = std::max({maximum, largeChange - 1, 0}) + 1;
    const int32_t thumbY = int32_t(int64_t(y) + int64_t(value) * h / n);
    int32_t thumbH = int32_t(int64_t(largeChange) * h / n);
    if (thumbY + thumbH > y + h)
        thumbH = y + h - thumbY;
    // A very long list can round the thumb down to nothing: 2 visible of 1000 on 100 pixels gives
    // 0. The caller then gets no thumb instead of an empty one.
    if (thumbH < 1)
        return std::nullopt;
    if (g) {
        int32_t fill = 0, corner = 0;
        if (!touch)
            fill = corner = Graphics::GetColorOfRGB(88, 227, 255);
        else if (type == 0)
            fill = corner = Graphics::GetColorOfRGB(124, 139, 219);
        else
            fill = Graphics::GetColorOfRGB(243, 210, 114),
            corner = Graphics::GetColorOfRGB(202, 150, 66);
        // Type 0 is drawn one pixel wider on either side: x 10 and width 5 become 9 and 7. The
        // returned thumb holds only y and height, so the touch area is not affected by this.
        const int32_t bx = type == 0 ? x - 1 : x, bw = type == 0 ? w + 2 : w;
        const int32_t color = g->GetColor();
        g->FillRect(float(bx), float(thumbY), float(bw), float(thumbH), fill);
        for (const auto& [px, py] :
             {std::pair{bx, thumbY}, std::pair{bx + bw - 1, thumbY},
              std::pair{bx, thumbY + thumbH - 1}, std::pair{bx + bw - 1, thumbY + thumbH - 1}})
            g->FillRect(float(px), float(py), 1, 1, corner);
        g->SetColor(color);
    }
    return ScrollThumb{thumbY, thumbH};
}

// Draws the bar and rewrites the caller's rectangle, passed by reference, into the area that takes
// touches: the thumb at rest, or a wide strip during a drag. The option's first two figures are
// the row count and the visible rows.
void GameView::ScrollBarControl(Graphics* g, int32_t id, int32_t& x, int32_t& y, int32_t& w,
                                int32_t& h, int32_t value, TouchOption* opt) {
    if (!opt || opt->args.size() < 2)
        return;  // a bar without its figures is a plain area
    const int32_t count = opt->args[0], visible = opt->args[1];
    // A drag needs more rows than fit, which also keeps count - visible above zero for the
    // divisions below.
    const bool dragging = CheckFirstTouch(id, value) && count > visible;
    if (dragging)
        ClearMarker();
    addScrollMargin_ = opt->Check(O::FLAG_SCROLL_BAR_ADD_MARGIN);
    // This bar gets no thumb and keeps its rectangle, but the margin flag and the marker have
    // already been handled for it above.
    if (id == ID_VSCROLLBAR3)
        return;
    const auto thumb = DrawVerticalScroll(g, x, y, w, h, Get(value), count - 1, visible, dragging,
                                          id == ID_VSCROLLBAR ? 0 : 1);
    if (!thumb)
        return;
    if (!dragging) {
        y = thumb->y;
        h = thumb->h;
        w = 5;
        return;
    }
    opt->flag |= O::FLAG_MAX_PRIORITY | O::FLAG_CANCEL_SCREEN_LIMIT;
    // With one visible row the bar is split into count cells, and the drag reports a cell number,
    // not a distance. The graphics origin is added because the cells do not go through the
    // surface's own offset.
    if (visible == 1) {
        const int32_t ox = g->GetOriginX(), oy = g->GetOriginY();
        opt->dragCell.assign({ox + x, oy + y, w, h, 0, count});
    } else if (scaledScroll_) {
        // Thumb travel divided by the scroll positions gives the pixels per row. With 30 rows, 5
        // visible and a height of 100 the thumb is 16, so 84 / 25 is cut to 3 here and stays 3.36
        // in the unscaled branch. The floor of 1 keeps the grid from being zero.
        const int32_t step = (h - thumb->h) / (count - visible);
        opt->dragGridH = float(step < 1 ? 1 : step);
    } else {
        const float step = float(h - thumb->h) / float(count - visible);
        opt->dragGridH = step > 0 ? step : 1;
    }
    // The strip keeps the finger wherever it strays up or down.
    x -= 30;
    y = -1000;
    w = 125;
    h = 2000;
}

GameView::TouchComponent* GameView::AddScaledScrollTouch(double /*scale*/, Graphics* g, int32_t id,
                                                         int32_t x, int32_t y, int32_t w, int32_t h,
                                                         int32_t value, TouchOption* opt) {
    return GetInstance()->_addScaledScrollTouch(g, id, x, y, w, h, value, opt);
}

GameView::TouchComponent* GameView::AddScaledScrollTouch2(double /*scale*/, Graphics* g, int32_t id,
                                                          double x, double y, double w, double h,
                                                          int32_t value, TouchOption* opt) {
    return GetInstance()->_addScaledScrollTouch(g, id, int32_t(x), int32_t(y), int32_t(w),
                                                int32_t(h), value, opt);
}

GameView::TouchComponent* GameView::_addScaledScrollTouch(Graphics* g, int32_t id, int32_t x,
                                                          int32_t y, int32_t w, int32_t h,
                                                          int32_t value, TouchOption* opt) {
    // Raises the flag that makes ScrollBarControl use whole-pixel steps and lowers it on every way
    // out, including an exception. It sets false instead of the earlier value, so these calls must
    // not be nested.
    struct Scope {
        bool& flag;
        explicit Scope(bool& f) : flag(f) { flag = true; }
        ~Scope() { flag = false; }
    } scope(scaledScroll_);
    return _addTouch(g, id, x, y, w, h, value, opt);
}

// Works on the components already registered, so it has to run after the list's rows and bar. One
// pass finds the edge rows and the bar, the next widens the edge rows and notes which are held,
// and then the scroll buttons are added.
void GameView::ScrollListStep() {
    TouchComponent *first = nullptr, *last = nullptr, *bar = nullptr;
    // The count is taken once, so the buttons added further down are not visited by the later
    // loops.
    const int32_t n = GetComponentLength();
    for (int32_t i = 0; i < n; ++i) {
        TouchComponent* c = GetComponent(i);
        if (c->id == ID_VSCROLLBAR || c->id == ID_VSCROLLBAR3)
            bar = c;
        if (c->id != ID_SLIST)
            continue;
        if (!first || Index(c->value) < Index(first->value))
            first = c;
        if (!last || Index(c->value) > Index(last->value))
            last = c;
    }
    if (first) {
        // Both edges are stored before any row is changed, since the loop below moves the very
        // rows it compares with. Matching by edge and not by index catches every column of the
        // row, and a single row counts as both top and bottom.
        const int32_t topY = first->y, bottomY = last->y + last->height;
        int32_t lx = INT32_MAX, rx = INT32_MIN;
        bool upperHeld = false, lowerHeld = false;
        for (int32_t i = 0; i < n; ++i) {
            TouchComponent* c = GetComponent(i);
            if (c->id != ID_SLIST)
                continue;
            const bool top = c->y == topY, bottom = c->y + c->height == bottomY;
            if (top) {
                c->y -= 10;
                c->height += 10;
                upperHeld = upperHeld || CheckTouch(ID_SLIST, c->value);
            }
            if (bottom) {
                c->height += 10;
                lowerHeld = lowerHeld || CheckTouch(ID_SLIST, c->value);
            }
            if (top || bottom) {
                lx = std::min(lx, c->x);
                rx = std::max(rx, c->x + c->width);
            }
        }
        if (bar && bar->option) {
            // A held button keeps itself alive: once the finger has left the row for the button,
            // only this check still reports it. The low bit tells the lower button from the upper
            // one, as OnTouchVScrollButton expects.
            upperHeld = upperHeld || CheckTouch(ID_VSCROLLBTN, bar->value);
            lowerHeld = lowerHeld || CheckTouch(ID_VSCROLLBTN, bar->value | 1);
            if (upperHeld || lowerHeld) {
                O* opt = O::Create();
                opt->args.assign(bar->option->args.begin(), bar->option->args.end());
                // Straight to the surface: a finger sliding off the list
                // lands on a button wherever it goes.
                if (upperHeld)
                    AddTouchComponent(ID_VSCROLLBTN, lx, 0, rx - lx, first->y, bar->value, opt);
                if (lowerHeld)
                    AddTouchComponent(ID_VSCROLLBTN, lx, last->y + last->height, rx - lx, 240,
                                      bar->value | 1, opt);
            }
        }
    }
    // Missing figures count as 0 and 0, so a bar whose option is empty steps aside as well.
    if (bar && bar->option && Arg(bar->option, 0, 0) <= Arg(bar->option, 1, 0)) {
        // Nothing to scroll: the bar steps aside for the rows.
        bar->option->flag |= O::FLAG_MIN_PRIORITY;
        bar->x += 20;
        for (int32_t i = 0; i < n; ++i)
            if (TouchComponent* c = GetComponent(i); c->id == ID_SLIST)
                c->width += 20;
    }
}

// Entering a row selects it, and so does lifting the finger on it. Only the lift goes on to step
// the marker and to clear the arrow block.
void GameView::OnTouchScrollList(int32_t type, int32_t v, TouchEvent& e) {
    if (type != E::TYPE_UP && type != E::TYPE_ENTER)
        return;
    Set(v, e.component);
    if (type != E::TYPE_UP)
        return;
    MarkerStep(e.component, GetKey(e.component, SELECT_BIT));
    state::MakingState::Get().invalidTouchArrow_ = false;
}

void GameView::OnTouchVScrollBar(int32_t type, int32_t v, TouchEvent& e) {
    // The bar snaps the making screen's list to whole rows.
    if (making::MakingForm* screen = making::MakingForm::GetInstance())
        screen->SetHasuuFlat();
    const O* opt = e.component ? e.component->option : nullptr;
    const int32_t count = Arg(opt, 0, 0), visible = Arg(opt, 1, 0), cursor = Arg(opt, 2, -1);
    int32_t p = 0;
    // A cell drag carries the new position itself, while a grid drag carries a distance to add to
    // the current one.
    if (type == E::TYPE_CELL_DRAG)
        p = e.dy;
    else if (type == E::TYPE_GRID_DRAG)
        p = int32_t(int64_t(Get(v)) + e.dy);
    else
        return;
    // INT32_MAX stands for no position, so it must be caught before the clamp would turn it into
    // the last page.
    if (p == INT32_MAX)
        return;
    // The lower bound is applied last, so a list shorter than its page ends at 0 and not at a
    // negative position.
    p = std::max(std::min(p, count - visible), 0);
    const int32_t old = Get(v);
    if (p == old)
        return;
    Set(v, p, e.component);
    if (cursor == -1)
        return;
    const int32_t d = Get(cursor);
    making::MakingForm::SetAdjustLogCameraY();
    making::MakingForm::SetDontShowTiyokoMessage(35);
    // The cursor moves with the page and keeps its place on screen: scrolling from 4 to 7 takes it
    // from 6 to 9, or to 12 on ID_VSCROLLBAR2, where it moves two per step. A cursor other than -1
    // can only come from the option, so e.component is not null here.
    const int32_t moved = e.component->id == ID_VSCROLLBAR2
                              ? std::max(0, d + 2 * (p - old))
                              : std::min(std::max(0, d + p - old), count - 1);
    Set(cursor, moved, nullptr);
}

// While the button is held the cursor moves one row and the page follows it; the end of the touch
// lifts the arrow block. Without a third figure there is no cursor to move and nothing happens.
void GameView::OnTouchVScrollButton(int32_t type, int32_t v, TouchEvent& e) {
    const O* opt = e.component ? e.component->option : nullptr;
    const int32_t count = Arg(opt, 0, 0), visible = Arg(opt, 1, 0), kind = Arg(opt, 2, -1);
    if (kind == -1)
        return;
    if (type == E::TYPE_ON) {
        int32_t cursor = Get(kind);
        if ((v & 0xFFFF) == 1) {
            if (cursor < count - 1)
                Set(kind, ++cursor, nullptr);
        } else if (cursor > 0) {
            Set(kind, --cursor, nullptr);
        }
        int32_t position = Get(v);
        // Scrolls just far enough to show the cursor: with 5 visible from position 3, moving to
        // row 8 gives position 4.
        if (cursor >= visible + position)
            position = cursor - visible + 1;
        if (cursor < position)
            position = cursor;
        // Pulls the page back until it is full: 10 rows, 5 visible and position 7 end at 5. A list
        // shorter than a page stops at 0.
        while (position >= 1 && count < visible + position)
            --position;
        Set(v, position, nullptr);
    } else if (type == E::TYPE_UP || type == E::TYPE_LEAVE || type == E::TYPE_LOST ||
               type == E::TYPE_CANCEL) {
        state::MakingState::Get().invalidTouchArrow_ = false;
    }
}

}  // namespace game::boot
