/*
 * Keeps the pool of touch options and the copy, reset and priority rules of touch areas and
 * events. Create hands out pool slots and locks them; UnlockPool frees those that are no longer
 * counted, and firstFree_ and handedEnd_ keep both scans short. A copied area takes its own copy
 * of the option, so it does not depend on the pool slot being kept.
 */
#include "framework/input/Touch.h"

#include <algorithm>
#include <string>

namespace tovel::vanta::ui {

TouchOption::TouchOption() {
    // Room for the six values of a cell drag and four margins is taken up front, so filling a
    // reused slot need not allocate.
    dragCell.reserve(6);
    margin.reserve(4);
    extendValues.reserve(1);
    keys.reserve(1);
}

// The copy starts locked and uncounted whatever the state of the source, because it does not
// belong to the pool's bookkeeping.
TouchOption::TouchOption(const TouchOption& c)
    : core::Object(),
      flag(c.flag),
      denyFlag(c.denyFlag),
      dragGridW(c.dragGridW),
      dragGridH(c.dragGridH),
      dragCell(c.dragCell),
      args(c.args),
      margin(c.margin),
      collisionBits(c.collisionBits),
      extendValues(c.extendValues),
      keys(c.keys),
      Lock(true),
      hasCount(0),
      onTouchEvent(c.onTouchEvent) {}

// Slots before firstFree_ are all taken, so the scan starts there. With slots 0 and 1 locked and 2
// free, slot 2 is returned and firstFree_ becomes 3.
TouchOption* TouchOption::Create() {
    for (size_t i = firstFree_; i < buffer.size(); ++i) {
        TouchOption* o = buffer[i].get();
        if (!o->Lock) {
            o->Init();
            // Has to follow Init, which clears the lock.
            o->Lock = true;
            firstFree_ = i + 1;
            handedEnd_ = std::max(handedEnd_, i + 1);
            return o;
        }
    }
    // Growing the vector moves only the owning pointers, so options already handed out keep their
    // addresses.
    buffer.push_back(std::make_unique<TouchOption>());
    firstFree_ = handedEnd_ = buffer.size();
    TouchOption* o = buffer.back().get();
    o->Lock = true;
    return o;
}

TouchOption* TouchOption::Drag(int32_t gridX, int32_t gridY, int32_t flag) {
    TouchOption* o = Create(flag);
    o->dragGridW = float(gridX);
    o->dragGridH = float(gridY);
    return o;
}

TouchOption* TouchOption::Drag(int32_t x, int32_t y, int32_t w, int32_t h, int32_t xcells,
                               int32_t ycells, int32_t flag) {
    TouchOption* o = Create(flag);
    o->dragCell = {x, y, w, h, xcells, ycells};
    return o;
}

// Drops the callback and the lists named here but leaves Lock alone, so the slot is not yet free
// for Create.
void TouchOption::Dispose() {
    onTouchEvent = {};
    args.clear();
    margin.clear();
    dragCell.clear();
}

void TouchOption::Init() {
    flag = denyFlag = collisionBits = hasCount = 0;
    dragGridW = dragGridH = 0;
    dragCell.clear();
    args.clear();
    margin.clear();
    extendValues.clear();
    keys.clear();
    onTouchEvent = {};
    Lock = false;
}

void TouchOption::ReservePool(size_t n) {
    buffer.reserve(n);
    while (buffer.size() < n)
        buffer.push_back(std::make_unique<TouchOption>());
}

void TouchOption::UnlockPool() {
    // The first never handed out is free, when there is one.
    firstFree_ = handedEnd_;
    // Slots from handedEnd_ on were never handed out and need no visit. With handedEnd_ 3 and slot
    // 1 still counted, slots 0 and 2 are freed and firstFree_ ends at 0. The contents stay until
    // Create resets them.
    for (size_t i = 0; i < handedEnd_; ++i)
        if (buffer[i]->hasCount < 1) {
            buffer[i]->Lock = false;
            firstFree_ = std::min(firstFree_, i);
        }
}

// Resets counted options as well, so pointers from before this call must no longer be used.
void TouchOption::FreePool() {
    for (auto& o : buffer)
        o->Init();
    firstFree_ = 0;
}

void TouchOption::ClearPoolForTest() {
    buffer.clear();
    firstFree_ = handedEnd_ = 0;
}

TouchComponent::TouchComponent(const TouchComponent& c)
    : core::Object(),
      surface_(c.surface_),
      id(c.id),
      x(c.x),
      y(c.y),
      width(c.width),
      height(c.height),
      value(c.value),
      paintX(c.paintX),
      paintY(c.paintY),
      paintFrame(c.paintFrame),
      isLock(true),
      component(c.component) {
    if (c.option) {
        ownOption_ = std::make_unique<TouchOption>(*c.option);
        option = ownOption_.get();
    }
}

void TouchComponent::CopyFrom(const TouchComponent& c) {
    surface_ = c.surface_;
    id = c.id;
    x = c.x;
    y = c.y;
    width = c.width;
    height = c.height;
    value = c.value;
    paintX = c.paintX;
    paintY = c.paintY;
    paintFrame = c.paintFrame;
    isLock = true;
    hasCount = 0;
    component = c.component;
    // The new option is built before the old one is released, so copying a component onto itself
    // works. A source without an option leaves option null.
    ownOption_ = c.option ? std::make_unique<TouchOption>(*c.option) : nullptr;
    option = ownOption_.get();
}

void TouchComponent::Init() {
    surface_ = nullptr;
    option = nullptr;
    component = nullptr;
    id = -1;
    x = y = width = height = value = 0;
    paintX = paintY = NO_PAINT;
    paintFrame = 0;
    isLock = false;
    hasCount = 0;
}

// The flags are tested from strongest to weakest, so the top flag wins over the others. Without a
// flag an area has 1, or -10 once hasCount is at least 1, which places it below even the minimum
// flag's 0.
int32_t TouchComponent::GetPriority() const {
    const int32_t f = option ? option->flag : 0;
    if (f & TouchOption::FLAG_TOP_PRIORITY)
        return 3;
    if (f & TouchOption::FLAG_MAX_PRIORITY)
        return 2;
    if (f & TouchOption::FLAG_MIN_PRIORITY)
        return 0;
    return hasCount >= 1 ? -10 : 1;
}

void TouchEvent::Init() {
    component = nullptr;
    type = x = y = dx = dy = pinch = 0;
    speedX = speedY = 0;
    for (auto& p : pinchPointBegin_)
        p = {0, 0};
    for (auto& p : pinchPointNow_)
        p = {0, 0};
}

core::String TouchEvent::ToString() const {
    // Indexed by type, so the order has to match the TYPE_ constants. Type 5 on a component with
    // id 12 and value 3 gives "TouchEvent:TYPE_CLICK (12,3)"; without a component the pair is
    // (0,0).
    static constexpr const char* names[] = {
        "TYPE_DOWN", "TYPE_UP",   "TYPE_ENTER",     "TYPE_LEAVE",     "TYPE_MOVE",  "TYPE_CLICK",
        "TYPE_LOST", "TYPE_DRAG", "TYPE_GRID_DRAG", "TYPE_CELL_DRAG", "TYPE_CANCEL"};
    std::string s = "TouchEvent:";
    if (type >= 0 && type <= TYPE_CANCEL)
        s += names[type];
    else if (type == TYPE_ON)
        s += "TYPE_ON";
    else
        s += "NONE[" + std::to_string(type) + "]";
    s += " (" + std::to_string(component ? component->id : 0) + "," +
         std::to_string(component ? component->value : 0) + ")";
    return core::String::FromUtf8(s);
}

core::String TouchValue::ToString() const {
    return core::String::FromUtf8(std::to_string(Value));
}

}  // namespace tovel::vanta::ui
