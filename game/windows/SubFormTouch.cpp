// The window's touch answers: the values its controls read and write, its
// first look at every touch, and the drag area that scrolls the trip log
// and speeds up the contest battle and the trip result.

#include "framework/input/Touch.h"
#include "game/boot/GameView.h"
#include "game/state/WorldState.h"
#include "game/travel/TripWindows.h"
#include "game/windows/SubForm.h"

namespace game::windows {

namespace {

using tovel::vanta::ui::TouchEvent;

// Keeps the upper 16 bits, so 0x00030002 becomes 0x00030000 and the switches below compare the
// kind alone. The mask is applied unsigned because the top bit may be set.
constexpr int32_t Kind(int32_t type) {
    return int32_t(uint32_t(type) & 0xFFFF0000u);
}

// Rows of the trip order screen that the equipment and sweets values move
// the cursor to.
constexpr int32_t ORDER_ROW_EQUIP = 3, ORDER_ROW_SWEETS = 4;
// Drags this close to the bottom edge are ignored: with a height of 400, y counts from 0 to 359.
constexpr int32_t LOG_BOTTOM_MARGIN = 40;
// Share of a drag step that is left as the slide's speed; a step of 20 leaves 17.
constexpr double GLIDE = 0.85;

int32_t GameHeight() {
    return boot::GameView::ViewGameHeight();
}

}  // namespace

// Answers from the window itself or from the shared state, so a shared choice outlives the window.
// The two equipment kinds cross over: VALUE_SELECT_EQUIP reads equipItemSelect_ and
// VALUE_SELECT_EQUIP_ITEM reads equipSelect_. SetTouchValue uses the same pairs, and both must
// change together.
int32_t SubForm::GetTouchValue(int32_t type, int32_t index) {
    type = Kind(type);
    auto& shared = Shared();
    switch (type) {
        case VALUE_SELECT:
        case VALUE_MAIN_MENU_SELECT:
            return select_;
        case VALUE_SCROLL:
            return scrollValue_;
        case VALUE_SELECT_EQUIP:
            return shared.travel.equipItemSelect_;
        case VALUE_SELECT_MOVESWEETS:
            return shared.recipe.moveSellSweetsSelect_;
        case VALUE_SELECT_CLERK:
            return shared.manage.clerkSelectNow_;
        case VALUE_SELECT_EQUIP_ITEM:
            return shared.travel.equipSelect_;
        case VALUE_INFO_SELECT_NOW:
            // Read while drawing: a window without the parts answers 0
            // rather than making them.
            return HasManageParts() ? Manage().infoSelectNow_ : 0;
        case VALUE_SELECT_ROLE:
            return shared.manage.charaRoleChangeSelect_;
        case VALUE_SELECT_PLAN:
            return shared.travel.planSelect_;
        case VALUE_SELECT_TIME:
            return shared.travel.thisPlanTimeSelectId_;
        default:
            // The base class receives the masked type, without the low 16 bits the caller passed.
            return boot::MyFormBase::GetTouchValue(type, index);
    }
}

// Stores values without a range check, so the caller has to pass one that fits the list. Some
// kinds do more than store: the equipment and sweets values also move the order screen's cursor to
// their row.
void SubForm::SetTouchValue(int32_t type, int32_t value) {
    type = Kind(type);
    auto& shared = Shared();
    switch (type) {
        case VALUE_SELECT:
            select_ = value;
            return;
        case VALUE_SCROLL:
            scrollValue_ = value;
            return;
        case VALUE_SELECT_EQUIP:
            select_ = ORDER_ROW_EQUIP;
            shared.travel.equipItemSelect_ = value;
            return;
        case VALUE_SELECT_MOVESWEETS:
            select_ = ORDER_ROW_SWEETS;
            shared.recipe.moveSellSweetsSelect_ = value;
            return;
        case VALUE_SELECT_CLERK:
            shared.manage.clerkSelectNow_ = value;
            return;
        case VALUE_SELECT_EQUIP_ITEM:
            shared.travel.equipSelect_ = value;
            return;
        // Reads come from select_ alone; the copy in WorldState lets the choice outlast this
        // window.
        case VALUE_MAIN_MENU_SELECT:
            select_ = value;
            state::WorldState::Get().nowAndroidMenuSelect_ = value;
            return;
        case VALUE_INFO_SELECT_NOW:
            // Writing goes straight to Manage(), without the HasManageParts test that guards the
            // read.
            Manage().infoSelectNow_ = value;
            return;
        case VALUE_SELECT_ROLE:
            shared.manage.charaRoleChangeSelect_ = value;
            return;
        case VALUE_SELECT_PLAN:
            shared.travel.planSelect_ = value;
            return;
        case VALUE_SELECT_TIME:
            shared.travel.thisPlanTimeSelectId_ = value;
            return;
        default:
            boot::MyFormBase::SetTouchValue(type, value);
            return;
    }
}

// Returns false for the camera area, whose touches are dealt with here, and true for everything
// else, the screen shot control included. A touch on no component counts as id -1.
bool SubForm::OnTouchEvent(TouchEvent& e) {
    const int32_t id = e.component ? e.component->id : -1;
    if (id == ID_CAMERA) {
        OnTouchCamera(e.type, 0, e);
        return false;
    }
    if (id == ID_SCREEN_SHOT)
        OnTouchScreenShot(e.type);
    return true;
}

// A press stops a running slide, drags move the log and record a speed, and the release sets
// logSlideOn_ so the slide can go on from the last recorded speed. The character maker's head
// window takes no part in this.
void SubForm::OnTouchCamera(int32_t type, int32_t /*v*/, TouchEvent& e) {
    if (type_ == TYPE_CHARA_MAKE_HEAD)
        return;
    auto& shared = Shared();
    auto& travel = shared.travel;
    switch (type) {
        case TouchEvent::TYPE_DOWN:
            travel.logSlideOn_ = false;
            travel.logTouchScrollSlide_ = 0;
            travel.logTouchScrollSlideFrame_ = 0;
            touchCommandCnacel_ = false;
            // The speed-ups begin with the press and end on leave or cancel; the release itself
            // does not end them. For the trip result the frame skip goes from 1 to 3 and back.
            if (type_ == TYPE_CONCOUR_SAMPLING)
                shared.contest.concourTurbo_ = true;
            if (type_ == TYPE_MOVE_SALES_RESULT)
                shared.core.frameSkipSubForm_ = 3;
            return;
        case TouchEvent::TYPE_UP:
            if (type_ == TYPE_MOVE_SALES_LOG)
                Travel().moveMedalSelectIn = 0;
            touchCommandCnacel_ = false;
            travel.logSlideOn_ = true;
            return;
        case TouchEvent::TYPE_LEAVE:
        case TouchEvent::TYPE_CANCEL:
            if (type_ == TYPE_CONCOUR_SAMPLING)
                shared.contest.concourTurbo_ = false;
            if (type_ == TYPE_MOVE_SALES_RESULT)
                shared.core.frameSkipSubForm_ = 1;
            return;
        case TouchEvent::TYPE_GRID_DRAG: {
            // A drag outside the area returns before anything is written, so the speed of the last
            // step inside it is kept for the slide.
            if (e.y < 0 || e.y >= GameHeight() - LOG_BOTTOM_MARGIN)
                return;
            const double dy = double(e.dy);
            travel.logCameraY += dy;
            travel.logTouchScrollSlide_ = dy * GLIDE;
            travel.logTouchScrollSlideFrame_ = 0;
            // Has to follow the change to logCameraY, since it is the new position that must be
            // brought within limits.
            game::travel::TripLog::AdjustLogCameraLimit();
            // A drag sets -1 here, and the release in the trip log window sets it back to 0.
            Travel().moveMedalSelectIn = -1;
            return;
        }
        default:
            return;
    }
}

}  // namespace game::windows
