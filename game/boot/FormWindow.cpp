/*
 * Lays out a form's window in a 240-pixel design space, draws it and returns the edges of its
 * content for the form to draw in. Draw settles the title first, then the upward shift, because
 * the window, the arrows and the returned rectangle all depend on that shift. Page arrows and
 * touchable side arrows are not drawn here but handed to the game view as touch entries. The only
 * state kept between calls is the last paged title.
 */
#include "game/boot/FormWindow.h"

#include <string>

#include "game/boot/GameView.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/util/Lib.h"

namespace game::boot {

namespace {

constexpr int32_t kCounterWrap = 2147483647;

GameView::SetTouch Arrow(int32_t id, int32_t x, int32_t y, int32_t seb, int32_t frame,
                         int32_t value) {
    GameView::SetTouch t;
    t.id = id;
    t.x = x;
    t.y = y;
    t.seb = seb;
    t.frame = frame;
    t.value = value;
    return t;
}

}  // namespace

const core::String& FormWindow::PagedTitle(const String& title, int32_t page, int32_t pageMax) {
    // A window is redrawn every frame with the same title and page.
    const bool same = !titleShown_.IsNull() && page == titlePage_ && pageMax == titlePageMax_ &&
                      titleSource_.IsNull() == title.IsNull() &&
                      titleSource_.view() == title.view();
    // Nullness is compared apart from the text, so a null title and an empty one do not share a
    // cached result.
    if (!same) {
        // Pages count from 0, so page 0 of 3 adds " 1/3"; widening first keeps the + 1 from
        // overflowing.
        const std::string pages =
            " " + std::to_string(int64_t(page) + 1) + "/" + std::to_string(pageMax);
        titleShown_ = title + String::FromUtf8(pages);
        titleSource_ = title;
        titlePage_ = page;
        titlePageMax_ = pageMax;
    }
    return titleShown_;
}

FormWindow::Rect FormWindow::Draw(const state::Paint& g, const tovel::vanta::form::FormBase* form,
                                  int32_t draw, int32_t& arwFrame, int32_t width, int32_t height,
                                  const String& title, int32_t sideSpace, int32_t topSpace,
                                  int32_t bottomSpace, int32_t barArwSpace, int32_t flag,
                                  int32_t page, int32_t pageMax) {
    const String& shown = pageMax >= 1 ? PagedTitle(title, page, pageMax) : title;
    if (pageMax >= 2)
        flag |= WNDFLAG_LEFT_ARW | WNDFLAG_RIGHT_ARW;

    const int32_t bottomLine = g->GetOriginY() + height + TITLE_HEIGHT + 6;
    const int32_t gameHeight = GameView::ViewGameHeight();
    // GTop is zero or negative: with origin 0, height 230 and a 240-pixel view, bottomLine is 252
    // and the window moves up by 12.
    const int32_t GTop = bottomLine > gameHeight ? gameHeight - bottomLine : 0;
    state::AppData::DrawWindow(g, width, height, GTop, shown);

    if (state::AppData::IsTopForm(form)) {
        // Adding in 64 bits keeps the step from overflowing, and the counter runs from 0 to
        // 2147483646 before it starts again.
        arwFrame = int32_t((int64_t(arwFrame) + 1) % kCounterWrap);
        int32_t left, right;
        if (barArwSpace == -1) {
            // s goes from 0 to 3, one pixel every 5 draws, and moves the arrows apart: a 200-wide
            // window puts them at 35 - s and 200 + s.
            const int32_t s = draw % 20 / 5;
            left = 135 - width / 2 - s;
            right = width / 2 + s + 100;
        } else {
            const int32_t s = arwFrame % 20 / 5;
            left = 114 - barArwSpace - s;
            right = barArwSpace + s + 123;
        }
        const int32_t y = GTop + (240 - height) / 2 + 7;
        if (flag & WNDFLAG_LEFT_ARW)
            GameView::AddSetTouch(g->GetGraphics(), Arrow(state::AppData::ID_DLGPAGE, left, y,
                                                          state::AppData::RESCOM_SEB_BARW, 3,
                                                          state::AppData::KEYID_LEFT));
        if (flag & WNDFLAG_RIGHT_ARW)
            GameView::AddSetTouch(g->GetGraphics(), Arrow(state::AppData::ID_DLGPAGE, right, y,
                                                          state::AppData::RESCOM_SEB_BARW, 1,
                                                          state::AppData::KEYID_RIGHT));
    }

    Rect r{};
    // With GTop 0, a window 200 wide and 100 high gives top 86, bottom 170, left 20 and right 220.
    r[WNDRET_TOP] = GTop + TITLE_HEIGHT - height / 2 + 120;
    r[WNDRET_LEFT] = 120 - width / 2;
    r[WNDRET_RIGHT] = r[WNDRET_LEFT] + width;
    r[WNDRET_BOTTOM] = r[WNDRET_TOP] + height - TITLE_HEIGHT;
    // Both edges count as inside, hence the + 1: 20 to 220 is 201 wide.
    r[WNDRET_WIDTH] = r[WNDRET_RIGHT] - r[WNDRET_LEFT] + 1;
    r[WNDRET_HEIGHT] = r[WNDRET_BOTTOM] - r[WNDRET_TOP] + 1;
    r[WNDRET_BOX_LEFT] = r[WNDRET_LEFT] + sideSpace;
    r[WNDRET_BOX_RIGHT] = r[WNDRET_RIGHT] - sideSpace;
    r[WNDRET_BOX_TOP] = r[WNDRET_TOP] + topSpace;
    r[WNDRET_BOX_BOTTOM] = r[WNDRET_BOTTOM] - bottomSpace;
    r[WNDRET_BOX_WIDTH] = r[WNDRET_BOX_RIGHT] - r[WNDRET_BOX_LEFT] + 1;
    r[WNDRET_BOX_HEIGHT] = r[WNDRET_BOX_BOTTOM] - r[WNDRET_BOX_TOP] + 1;
    if (flag & WNDFLAG_BOX)
        state::AppData::DrawBox(g, r[WNDRET_BOX_LEFT], r[WNDRET_BOX_TOP], r[WNDRET_BOX_RIGHT],
                                r[WNDRET_BOX_BOTTOM]);
    return r;
}

void FormWindow::FillCommandArea(const state::Paint& g, bool focus, int32_t x, int32_t y, int32_t w,
                                 int32_t h, bool finger, const AddTouch& addTouch) {
    // The touch area is added before the focus test, so an unfocused command still gets one; when
    // ClipArea returns nothing, none is added.
    if (const auto visible = util::install::Lib::ClipArea(*g, x, y, w, h); visible && addTouch)
        addTouch((*visible)[0], (*visible)[1], (*visible)[2], (*visible)[3]);
    if (!focus)
        return;
    state::AppData::FillRect(g, x, y, w, h, state::tables::COLOR_COMMAND_BG);
    if (finger)
        state::drawing::DrawSetRunning(*g, state::drawing::Common(), float(x + w + 3),
                                       float(y + h / 2), state::AppData::RESCOM_SEB_FINGER_L);
}

void FormWindow::DrawLRArrow(const state::Paint& g, int32_t draw, int32_t x, int32_t y, int32_t w,
                             bool addTouch) {
    // k is 0 for draws 0 to 11, 1 for 12 to 23, 2 for 24 to 35, then 0 again.
    const int32_t k = draw / 12 % 3;
    constexpr int32_t seb = state::AppData::RESCOM_SEB_SCROLL_ARROW;
    if (!addTouch) {
        auto* com = state::drawing::Common();
        state::drawing::DrawSet(*g, com, float(x - k), float(y), seb, 3);
        state::drawing::DrawSet(*g, com, float(x + w + k), float(y), seb, 1);
        return;
    }
    auto left = Arrow(state::AppData::ID_ARROWPRESS, x - k, y, seb, 3, state::AppData::KEYID_LEFT);
    // The touch margin reaches 50 pixels outward but only 10 toward the span, so it intrudes
    // little on what lies between the arrows.
    left.hasMargins = true;
    left.marginLeft = 50;
    left.marginRight = 10;
    left.marginTop = left.marginBottom = 50;
    GameView::AddSetTouch(g->GetGraphics(), left);
    auto right =
        Arrow(state::AppData::ID_ARROWPRESS, x + w + k - 2, y, seb, 1, state::AppData::KEYID_RIGHT);
    right.hasMargins = true;
    right.marginLeft = 10;
    right.marginRight = 50;
    right.marginTop = right.marginBottom = 50;
    GameView::AddSetTouch(g->GetGraphics(), right);
}

}  // namespace game::boot
