// Walking: one straight step per update, re-aimed every time, snapping onto
// the target on arrival. Positions are single precision and the clerk curve
// double: the build keeps fused multiplies off so a step never changes.

#include <cmath>

#include "framework/core/IntMath.h"

#include "game/data/ShopObjects.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"

namespace game::persons {

// Flattens high speeds in bands that meet at their edges: 400 gives 360, 600 gives 500, 800 gives
// 620 and 1000 gives 720 from either side. Change one slope and its offset must change too, or the
// speed jumps at the edge.
int32_t Human::ClerkSpeed(int32_t s) {
    if (s < 0)
        return 0;
    if (s < 200)
        return s;
    const double d = s;
    if (s < 400)
        return int32_t(0.8 * d + 40);
    if (s < 600)
        return int32_t(0.7 * d + 80);
    if (s < 800)
        return int32_t(0.6 * d + 140);
    if (s < 1000)
        return int32_t(0.5 * d + 220);
    return int32_t(0.1 * d + 620);
}

bool Human::Move(float fromX, float fromY, float toX, float toY, int32_t speed) {
    const int32_t s = flagClerk_ ? ClerkSpeed(speed) : speed;
    const float dx = toX - fromX;
    const float dy = toY - fromY;
    // Saved positions can be anything: the truncation saturates as the game's does.
    if (core::FloatToInt(std::fabs(dx)) == 0 && core::FloatToInt(std::fabs(dy)) == 0) {
        // Less than one unit left on both axes counts as arrived. This also keeps a zero length
        // out of the division below. Direction and shelf history stay untouched on this path.
        x_ = toX;
        y_ = toY;
        return true;
    }
    const float length = std::sqrt(dx * dx + dy * dy);
    // Shared by all persons and overwritten by each step, so it holds just the latest mover's
    // direction.
    auto& v = FloorShared::Get()._vec3d;
    v = {dx / length, dy / length, 0.0f};
    // A purely horizontal walk divides by 80 instead of 100: speed 100 moves 1.25 units rather
    // than 1.
    const float sx = dy == 0.0f ? v[0] * float(s) / 80.0f : v[0] * float(s) / 100.0f;
    const float sy = v[1] * float(s) / 100.0f;
    x_ += sx;
    y_ += sy;

    // The four tests overlap when a delta is zero, and the last match wins: straight right ends as
    // UP, straight left as DOWN. Their order therefore decides the facing.
    if (dx >= 0 && dy >= 0)
        direction_ = DIRECTION_RIGHT;
    if (dx <= 0 && dy <= 0)
        direction_ = DIRECTION_LEFT;
    if (dx >= 0 && dy <= 0)
        direction_ = DIRECTION_UP;
    if (dx <= 0 && dy >= 0)
        direction_ = DIRECTION_DOWN;
    if (!flagClerk_ && toY == 170.0f) {
        if (toX == 160.0f)
            direction_ = beforeNowShelfID_ == 3 ? DIRECTION_DOWN : DIRECTION_RIGHT;
        else if (toX == 200.0f)
            direction_ = DIRECTION_RIGHT;
        else if (toX == 80.0f && beforeNowShelfID_ == 3)
            direction_ = DIRECTION_DOWN;
        else if (toX == 80.0f && beforeNowShelfID_ == 0)
            direction_ = DIRECTION_RIGHT;
        else if (toX == 40.0f && beforeNowShelfID_ == 3)
            direction_ = DIRECTION_DOWN;
    }

    // The deltas were measured before the step, so this asks whether the step covered the rest;
    // snapping then prevents an overshoot.
    if ((x_ == toX && y_ == toY) ||
        (std::fabs(dx) <= std::fabs(sx) && std::fabs(dy) <= std::fabs(sy))) {
        x_ = toX;
        y_ = toY;
        beforeNowShelfID_ = nowShelfID_;
        return true;
    }
    return false;
}

void Human::ChangeMove() {
    ClearScript();
    goToRegiNow_ = false;
    haveDough_ = false;
    konekoneEndFrame_ = 0;
    haveChargeKago_ = false;
    haveAmount_ = 0;
    // An id of -1 means no oven is held. Otherwise the oven is released for others, after a range
    // check.
    if (nowUseOvenId_ != -1) {
        auto& ovens = data::ShopObjects::Get().oven_;
        if (nowUseOvenId_ >= 0 && size_t(nowUseOvenId_) < ovens.size())
            ovens[size_t(nowUseOvenId_)].available_ = true;
        else
            FloorShared::Get().LogOnce(ScriptFault::IndexOutOfRange, u"oven out of range");
    }
    nowUseTableId_ = -1;
    // Below this line the walk goes by way of the hole first, so this row must be queued before
    // the kitchen one.
    if (y_ > 130)
        AddScript(SCR_MOVE, POS_HOLE_WAIT_X, POS_HOLE_WAIT_Y, speed_);
    AddScript(SCR_MOVE, POS_KITCHEN_WAIT_X, POS_KITCHEN_WAIT_Y, speed_);
    iamRegiNow_ = 0;
    goToRegiNow_ = false;
}

}  // namespace game::persons
