// Touch on the making screen: the stage's drag, tap-to-mark and
// tap-to-place on the list, the scroll limits and row snapping of the list
// (the log view), and the touch values the game view's scroll bar reads.

#include <algorithm>
#include <cmath>

#include "framework/input/Touch.h"
#include "framework/render/Canvas.h"
#include "game/boot/GameView.h"
#include "game/making/MakingForm.h"

namespace game::making {

using boot::GameView;
using state::MakingState;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::TouchEvent;

namespace {

// The tap position in rows of the list: the game view's y less the list's
// top margin.
int32_t TapRowY(int32_t y) {
    // With a game height of 400 the margin is (400 - 354) / 2 + 6 = 29, so a tap at y 129 gives
    // 100.
    return y - (MakingForm::GameHeight() - 354) / 2 - 6;
}

}  // namespace

// The part of the scroll that is less than one 23-pixel row, zero or negative like logCameraY. A
// camera at -50 has passed 2 rows and gives -4.
int32_t MakingForm::ScrollFraction() {
    const double y = S().logCameraY;
    const int32_t rows = int32_t(std::trunc(y)) / 23;
    return int32_t(std::trunc(y - 23.0 * rows));
}

// Moves the tap marker far off the screen and also turns its drawing off.
void MakingForm::ClearTapEffect() {
    effect_x = effect_y = -9999;
    drawEffect_ = false;
}

// Returns false when the event went to OnTouchCamera, and true when it belongs to another
// component or to none.
bool MakingForm::OnTouchEvent(TouchEvent& e) {
    if (!e.component || e.component->id != GameView::ID_CAMERA)
        return true;
    OnTouchCamera(e.type, 0, e);
    return false;
}

// Handles a tap in two steps: the first one marks a row, a second one on the same row sends
// KEY_SELECT, which PlaceByKeys reads as the confirmation. Every touch, whatever its type,
// restarts the dontShowTiyokoMessage_ countdown.
void MakingForm::OnTouchCamera(int32_t type, int32_t, TouchEvent& e) {
    MakingState& s = S();
    s.dontShowTiyokoMessage_ = DONT_SHOW_TIYOKO_COUNT;
    const int32_t x = e.x, y = e.y, t = TapRowY(e.y);
    const bool cant = CantSelectNowIs();
    switch (type) {
        case TouchEvent::TYPE_DOWN:
            if (s.dendouSaitenFrame_ > 0)
                s.frameSkipMakingForm_ = 2;
            s.invalidTouchArrow_ = false;
            s.dragNow_ = false;
            // Must be read before the speed is zeroed below: a press that stops a gliding list
            // must not count as a tap on release.
            s.touchAndStop_ = s.logTouchScrollSlide_ != 0;
            s.logSlideOn_ = false;
            s.logTouchScrollSlide_ = 0;
            s.logTouchScrollSlideFrame_ = 0;
            // Pressing another row drops the mark. Left of x 130 the lookup gives -1, which
            // matches no listed row.
            if (!cant && s.select_ != GetListTouchSelect(x, t)) {
                s.readyToDecide_ = false;
                ClearTapEffect();
            }
            break;
        case TouchEvent::TYPE_UP:
            s.invalidTouchArrow_ = false;
            // From here SlideLogScroll moves the list with the speed left over from the drag.
            s.logSlideOn_ = true;
            if (!cant && !s.dragNow_ && !s.touchAndStop_) {
                if (!s.readyToDecide_) {
                    SetListTouchSelect(x, t, y);
                } else {
                    // Without a canvas no key is sent, but the mark is still cleared.
                    if (Canvas* c = canvas_ ? canvas_ : Canvas::GetInstance())
                        c->KeyClick(Canvas::KEY_SELECT);
                    s.readyToDecide_ = false;
                    ClearTapEffect();
                }
            }
            // Cleared after the test above, ready for the next press.
            s.dragNow_ = s.touchAndStop_ = false;
            break;
        case TouchEvent::TYPE_ENTER:
            if (!cant)
                s.invalidTouchArrow_ = false;
            break;
        case TouchEvent::TYPE_LEAVE:
        case TouchEvent::TYPE_CANCEL:
            s.frameSkipMakingForm_ = 1;
            if (!cant) {
                s.invalidTouchArrow_ = false;
                s.dragNow_ = s.touchAndStop_ = false;
            }
            break;
        case TouchEvent::TYPE_GRID_DRAG:
            // With the budget used up the list neither drags nor glides.
            if (NoRestTopping()) {
                s.logSlideOn_ = false;
                break;
            }
            // Steps of up to 2 pixels are ignored, so a slightly shaking finger still makes a tap.
            if (e.dy >= -2 && e.dy <= 2)
                break;
            // In the lowest 40 pixels a drag does not scroll, though it still drops the mark.
            if (y >= 0 && y < GameHeight() - 40) {
                s.logCameraY += e.dy;
                // The glide starts at 82 percent of the last step: 10 pixels give 8.2. It is set
                // before AdjustLogCameraLimit, which zeroes it at either end of the list.
                s.logTouchScrollSlide_ = e.dy * 0.82;
                s.logTouchScrollSlideFrame_ = 0;
                AdjustLogCameraLimit();
                s.dragNow_ = true;
            }
            s.readyToDecide_ = false;
            ClearTapEffect();
            break;
        default:
            break;
    }
}

// Takes y in list coordinates, as TapRowY returns it. With scrollValue_ 2 and the camera at -50, y
// 130 gives 2 + (130 + 4 - 79) / 23 = row 4.
int32_t MakingForm::GetListTouchSelect(int32_t touchX, int32_t touchY) const {
    if (touchX < 130)
        return -1;
    return scrollValue_ + (touchY - ScrollFraction() - 79) / 23;
}

// Despite the names, touchAbsY is the list coordinate and touchY the plain view coordinate;
// OnTouchCamera passes t and y in that order.
void MakingForm::SetListTouchSelect(int32_t touchX, int32_t touchAbsY, int32_t touchY) {
    MakingState& s = S();
    // The lower edge of the list in view coordinates; taps below it change nothing.
    s.androidExpand = GetLogViewHeight() + (GameHeight() - 240) / 2 + 28;
    if (touchX < 130 || touchY > s.androidExpand)
        return;
    s.beforeSelectList_ = s.select_;
    // Only the lower end is limited here. A row past the end of the list is pulled back by
    // _update, and RowPiece refuses it when placing.
    s.select_ = std::max(scrollValue_ + (touchAbsY - ScrollFraction() - 79) / 23, 0);
    if (s.select_ != s.beforeSelectList_)
        texSweetFrame_ = 0;
    s.readyToDecide_ = true;
}

// Keeps the camera inside the list, then derives the first visible row and the selection from it.
// logCameraY is 0 at the top and goes negative as the list scrolls down, 23 pixels a row.
void MakingForm::AdjustLogCameraLimit() {
    MakingState& s = S();
    if (s.logCameraY >= 0) {
        s.logCameraY = 0;
        s.logTouchScrollSlide_ = 0;
    }
    if (const auto* list = CurrentList()) {
        const int32_t n = int32_t(list->size());
        // With 10 entries and listShowAmount_ 5 the lowest position is -23 * 4 = -92. A list short
        // enough to fit gives 0 and cannot scroll.
        const double lowest = -23.0 * std::max(0, n - (s.listShowAmount_ + 1));
        if (s.logCameraY <= lowest) {
            s.logCameraY = lowest;
            s.logTouchScrollSlide_ = 0;
        }
    }
    // The old row is kept first, since the shift of the selection below is the difference between
    // the two.
    s.beforeScrollValue_ = scrollValue_;
    scrollValue_ = int32_t(std::trunc(s.logCameraY / -23.0));
    if (scrollValue_ != s.beforeScrollValue_)
        texSweetFrame_ = 0;
    // The selection moves along with the rows and so keeps its place on the screen: scrolling from
    // row 2 to 4 takes select_ from 3 to 5.
    s.select_ = std::max(s.select_ + scrollValue_ - s.beforeScrollValue_, 0);
    if (int32_t* first = CurrentFirstRow())
        *first = scrollValue_;
}

// Snaps the camera to a whole row, towards the top: fmod keeps the sign, so -50 loses -4 and
// becomes -46, first row 2.
void MakingForm::SetHasuuFlat() {
    MakingState& s = S();
    s.logCameraY -= std::fmod(s.logCameraY, 23.0);
    scrollValue_ = int32_t(std::trunc(s.logCameraY / -23.0));
    if (int32_t* first = CurrentFirstRow())
        *first = scrollValue_;
}

// Scrolls just far enough for the selected row to lie within six rows. With the first row at 0 and
// select_ 7, the first row becomes 7 - 5 = 2.
void MakingForm::KeepSelectionShown() {
    MakingState& s = S();
    constexpr int32_t kKeyRows = 6;
    if (s.select_ < scrollValue_)
        scrollValue_ = s.select_;
    else if (s.select_ > scrollValue_ + kKeyRows - 1)
        scrollValue_ = s.select_ - (kKeyRows - 1);
    scrollValue_ = std::max(scrollValue_, 0);
    // The camera follows the row; otherwise the next drag would start from the old position and
    // jump.
    s.logCameraY = scrollValue_ * -23.0;
    if (int32_t* first = CurrentFirstRow())
        *first = scrollValue_;
}

int32_t MakingForm::GetTouchValue(int32_t type, int32_t index) {
    MakingState& s = S();
    // The low half carries the area's own number, not the value's kind.
    switch (int32_t(uint32_t(type) & 0xFFFF0000u)) {
        case GameView::VALUE_SELECT:
        // Both kinds read the same value; they differ only in SetTouchValue.
        case GameView::VALUE_SELECT_AND_TOUCH_LIST:
            return s.select_;
        case GameView::VALUE_SCROLL:
            return scrollValue_;
        case GameView::VALUE_LIST_DECO_NOW:
            return s.listDecoNow_;
        case GameView::VALUE_LIST_SAUCE_NOW:
            return s.listSauceNow_;
        case GameView::VALUE_LIST_MAIN_NOW:
            return s.listMainNow_;
        default:
            return boot::MyFormBase::GetTouchValue(type, index);
    }
}

// Values are stored as given, without limits. _update later brings select_ back to the last row if
// it lies past the end.
void MakingForm::SetTouchValue(int32_t type, int32_t value) {
    MakingState& s = S();
    switch (int32_t(uint32_t(type) & 0xFFFF0000u)) {
        case GameView::VALUE_SELECT:
            s.select_ = value;
            break;
        case GameView::VALUE_SELECT_AND_TOUCH_LIST:
            s.select_ = value;
            s.invalidTouchArrow_ = true;
            break;
        case GameView::VALUE_SCROLL:
            scrollValue_ = value;
            // The current category's own first row is kept equal to scrollValue_. The camera is
            // not moved here; _update does that when adjustLogCamera_ is set.
            if (int32_t* first = CurrentFirstRow())
                *first = value;
            break;
        case GameView::VALUE_LIST_DECO_NOW:
            s.listDecoNow_ = value;
            break;
        case GameView::VALUE_LIST_SAUCE_NOW:
            s.listSauceNow_ = value;
            break;
        case GameView::VALUE_LIST_MAIN_NOW:
            s.listMainNow_ = value;
            break;
        default:
            boot::MyFormBase::SetTouchValue(type, value);
            break;
    }
}

}  // namespace game::making
