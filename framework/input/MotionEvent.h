#pragma once
// Raw pointer input on its way to the touch surfaces: the event Canvas builds
// for one delivery, and the reusable record a surface keeps of it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/core/Object.h"

namespace tovel::vanta::ui {

// Views the arrays it is made with; they must outlive the delivery.
class MotionEvent : public core::Object {
  public:
    static constexpr int32_t ACTION_DOWN = 0, ACTION_UP = 1, ACTION_MOVE = 2, ACTION_CANCEL = 3,
                             ACTION_OUTSIDE = 4, ACTION_POINTER_DOWN = 5, ACTION_POINTER_1_DOWN = 5,
                             ACTION_POINTER_UP = 6, ACTION_POINTER_1_UP = 6,
                             ACTION_POINTER_2_DOWN = 261, ACTION_POINTER_2_UP = 262,
                             ACTION_POINTER_3_DOWN = 517, ACTION_POINTER_3_UP = 518;

    // pointerDelta with a null data pointer: the source has no deltas.
    MotionEvent(int32_t action, std::span<const int32_t> pointerIds,
                std::span<const float> pointerPos, std::span<const float> pointerDelta,
                bool isMousePointer)
        : action(action),
          pointerIds(pointerIds),
          pointerPos(pointerPos),
          pointerDelta(pointerDelta),
          isMousePointer(isMousePointer) {}

    int32_t GetAction() const { return action; }
    float GetX() const { return GetX(0); }
    float GetY() const { return GetY(0); }
    float GetDeltaX() const { return GetDeltaX(0); }
    float GetDeltaY() const { return GetDeltaY(0); }
    float GetDeltaTime() const { return GetDeltaTime(0); }
    float GetX(int32_t i) const { return pointerPos[size_t(2 * i)]; }
    float GetY(int32_t i) const { return pointerPos[size_t(2 * i + 1)]; }
    float GetDeltaX(int32_t i) const { return Delta(3 * i); }
    float GetDeltaY(int32_t i) const { return Delta(3 * i + 1); }
    float GetDeltaTime(int32_t i) const { return Delta(3 * i + 2); }
    int32_t GetPointerCount() const { return int32_t(pointerIds.size()); }
    int32_t GetPointerId(int32_t i) const { return pointerIds[size_t(i)]; }
    bool IsMousePointer() const { return isMousePointer; }
    bool HasDelta() const { return pointerDelta.data() != nullptr; }

    int32_t action;
    std::span<const int32_t> pointerIds;
    std::span<const float> pointerPos;
    std::span<const float> pointerDelta;
    bool isMousePointer;

  private:
    float Delta(int32_t k) const { return HasDelta() ? pointerDelta[size_t(k)] : 0.0f; }
};

// A reusable copy of a motion event. Its arrays are replaced only when the
// pointer count changes, so a steady stream of events allocates nothing.
class MotionEventRecord : public core::Object {
  public:
    // Reads pointer data of one event; a read out of range answers 0.
    class MultiTouch {
      public:
        void Set(const MotionEvent* evt) { event_ = evt; }
        int32_t GetPointerCount() const { return event_ ? event_->GetPointerCount() : 0; }
        int32_t GetPointerId(int32_t i) const;
        float GetX(int32_t i) const { return Pos(2 * i); }
        float GetY(int32_t i) const { return Pos(2 * i + 1); }
        float GetDeltaX(int32_t i) const { return Delta(3 * i); }
        float GetDeltaY(int32_t i) const { return Delta(3 * i + 1); }
        float GetDeltaTime(int32_t i) const { return Delta(3 * i + 2); }

      private:
        float Pos(int32_t k) const;
        float Delta(int32_t k) const;
        const MotionEvent* event_ = nullptr;
    };

    void Clear() { action = -1; }
    bool IsEmpty() const { return action == -1; }
    // touchOffsetY: the surface's touch offset, not applied to mouse events.
    void Copy(float touchOffsetY, const MotionEvent& evt);
    void Copy(const MotionEventRecord& evt);

    int32_t GetAction() const { return action; }
    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetDeltaX() const { return deltaX; }
    float GetDeltaY() const { return deltaY; }
    float GetDeltaTime() const { return deltaTime; }
    bool IsMousePointer() const { return isMousePointer; }
    int32_t GetPointerCount() const { return pointerCount; }
    int32_t GetPointerId(int32_t i) const { return (*pointerIds)[size_t(i)]; }
    float GetX(int32_t i) const { return (*pointerPos)[size_t(2 * i)]; }
    float GetY(int32_t i) const { return (*pointerPos)[size_t(2 * i + 1)]; }
    float GetDeltaX(int32_t i) const { return (*pointerDelta)[size_t(3 * i)]; }
    float GetDeltaY(int32_t i) const { return (*pointerDelta)[size_t(3 * i + 1)]; }
    float GetDeltaTime(int32_t i) const { return (*pointerDelta)[size_t(3 * i + 2)]; }

    int32_t action = -1;
    float x = 0, y = 0, deltaX = 0, deltaY = 0, deltaTime = 0;
    int32_t pointerCount = 0;
    // Absent until the first copy.
    std::optional<std::vector<int32_t>> pointerIds;
    std::optional<std::vector<float>> pointerPos;
    std::optional<std::vector<float>> pointerDelta;
    bool isMousePointer = false;

  private:
    static MultiTouch multiTouch_;
};

}  // namespace tovel::vanta::ui
