/*
 * Copies pointer input into reusable records, either from a live MotionEvent or from another
 * record. The first kind reads through one static MultiTouch shared by all records, which is
 * pointed at the event for the length of the copy, so two such copies must not overlap.
 */
#include "framework/input/MotionEvent.h"

namespace tovel::vanta::ui {

MotionEventRecord::MultiTouch MotionEventRecord::multiTouch_;

int32_t MotionEventRecord::MultiTouch::GetPointerId(int32_t i) const {
    if (!event_ || i < 0 || size_t(i) >= event_->pointerIds.size())
        return 0;
    return event_->pointerIds[size_t(i)];
}

float MotionEventRecord::MultiTouch::Pos(int32_t k) const {
    if (!event_ || k < 0 || size_t(k) >= event_->pointerPos.size())
        return 0;
    return event_->pointerPos[size_t(k)];
}

float MotionEventRecord::MultiTouch::Delta(int32_t k) const {
    // An event without deltas reads as 0, so a record's delta array is still filled, with zeros.
    if (!event_ || !event_->HasDelta() || k < 0 || size_t(k) >= event_->pointerDelta.size())
        return 0;
    return event_->pointerDelta[size_t(k)];
}

void MotionEventRecord::Copy(float touchOffsetY, const MotionEvent& evt) {
    multiTouch_.Set(&evt);
    action = evt.GetAction();
    x = multiTouch_.GetX(0);
    // The offset goes into the single y only; the per-pointer positions below keep the raw value.
    // With offset -18 and a touch at 100, y is 82 and GetY(0) is 100.
    y = multiTouch_.GetY(0) + (evt.IsMousePointer() ? 0.0f : touchOffsetY);
    deltaX = multiTouch_.GetDeltaX(0);
    deltaY = multiTouch_.GetDeltaY(0);
    deltaTime = multiTouch_.GetDeltaTime(0);
    const int32_t n = evt.GetPointerCount();
    pointerCount = n;
    // All three arrays are sized together, so testing one is enough. Two pointers take 2 ids, 4
    // positions (x, y) and 6 deltas (x, y, time).
    if (!pointerIds || int32_t(pointerIds->size()) != n) {
        pointerIds.emplace(size_t(n));
        pointerPos.emplace(size_t(2 * n));
        pointerDelta.emplace(size_t(3 * n));
    }
    for (int32_t i = 0; i < n; ++i) {
        (*pointerIds)[size_t(i)] = multiTouch_.GetPointerId(i);
        (*pointerPos)[size_t(2 * i)] = multiTouch_.GetX(i);
        (*pointerPos)[size_t(2 * i + 1)] = multiTouch_.GetY(i);
        (*pointerDelta)[size_t(3 * i)] = multiTouch_.GetDeltaX(i);
        (*pointerDelta)[size_t(3 * i + 1)] = multiTouch_.GetDeltaY(i);
        (*pointerDelta)[size_t(3 * i + 2)] = multiTouch_.GetDeltaTime(i);
    }
    isMousePointer = evt.IsMousePointer();
    // The record outlives the event, so the shared reader must not keep pointing at it.
    multiTouch_.Set(nullptr);
}

namespace {
template <class T>
void CopyArray(std::optional<std::vector<T>>& to, const std::optional<std::vector<T>>& from) {
    // An absent source leaves the target array as it was.
    if (!from)
        return;
    // Storage is renewed only when the size differs; otherwise the values are overwritten in
    // place.
    if (!to || to->size() != from->size())
        to.emplace(from->size());
    std::copy(from->begin(), from->end(), to->begin());
}
}  // namespace

void MotionEventRecord::Copy(const MotionEventRecord& evt) {
    action = evt.action;
    x = evt.x;
    y = evt.y;
    deltaX = evt.deltaX;
    deltaY = evt.deltaY;
    deltaTime = evt.deltaTime;
    isMousePointer = evt.isMousePointer;
    pointerCount = evt.pointerCount;
    CopyArray(pointerIds, evt.pointerIds);
    CopyArray(pointerPos, evt.pointerPos);
    CopyArray(pointerDelta, evt.pointerDelta);
}

}  // namespace tovel::vanta::ui
