#pragma once
// The touch half of Canvas: the host's touches and (on desktop platforms)
// the mouse become motion events for every touch surface. It plugs into
// Canvas's key decision and key-buffer clearing and into the GUI step.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/input/MotionEvent.h"

namespace host {
class Host;
}

namespace tovel::vanta::form {
class FormBase;
}

namespace tovel::vanta::ui {

class SurfaceManagerBase;

class TouchInput {
  public:
    static TouchInput& Get();
    // Forgets every finger, the mouse and the time skip; for tests.
    void Reset();

    // The GUI step, once per pointer GUI event of the host.
    void OnInputUpdate();
    // Every surface of the manager, last to first.
    bool OnTouchEvent(const MotionEvent& evt);
    bool OnTrackballEvent(const MotionEvent& evt);

    // The GUI step's check: a three-finger cancel ends once no finger touches.
    void CheckTouchCancel();
    // Steps of Canvas's key decision: before the keys, and the mouse after them.
    void BeforeKeyDecision();
    void MouseStep();
    // The mouse of one frame as the touch events see it (y from the bottom).
    struct MouseFrame {
        bool held[2] = {false, false};
        float x = 0, y = 0;
        float wheel = 0;
    };
    // Sits between the live mouse and the touch events (the input replay):
    // may replace the frame, and decides whether the due capture is taken.
    using MouseFilter = void (*)(MouseFrame& frame, bool& capture);
    static void SetMouseFilter(MouseFilter filter) noexcept { mouseFilter_ = filter; }
    // The touch half of Canvas::ClearKeyBuffer.
    void ClearTouchState();

    bool IsTimeSkip() const { return onMouseRightTimeSkip_; }
    int64_t TimeSkipBeginTime() const { return timeSkipBeginTime_; }
    bool IsInvalidTouch() const { return invalidTouch_; }
    bool IsTouchCancel() const { return touchCancel_; }

    // The manager Canvas holds, if it is a surface manager.
    static SurfaceManagerBase* Manager();

    // The application's total frame count (touches wait for frame 11) and
    // the phone's API level (old ones report touches under the status bar).
    std::function<int32_t()> totalFrames;
    std::function<int32_t()> sdkLevel;

  private:
    static inline MouseFilter mouseFilter_ = nullptr;
    // A capture asked for with Canvas::CaptureStart lifts the pause and is
    // due unless one is being taken; it shows the first surface, full screen.
    bool CaptureDue();
    void CaptureFirstSurface(host::Host& h);

    struct Finger {
        int32_t id;
        std::array<float, 4> rec;  // last x, last y (host, y up), last dx, last dy
    };
    struct Pointers {
        std::vector<int32_t> ids;
        std::vector<float> pos, delta;
        void Clear() {
            ids.clear();
            pos.clear();
            delta.clear();
        }
        void Add(int32_t id, float x, float y, float dx, float dy, float dt) {
            ids.push_back(id);
            pos.insert(pos.end(), {x, y});
            delta.insert(delta.end(), {dx, dy, dt});
        }
        bool Empty() const { return ids.empty(); }
    };

    Finger* FindFinger(int32_t id);
    void DropFinger(int32_t id);
    void Send(int32_t action, const Pointers& p, size_t from, size_t count, bool withBits);
    void SendMouse(int32_t action, std::span<const int32_t> ids, std::span<const float> pos);
    void RightButton(bool held);
    bool StatusBarFix() const;

    std::vector<Finger> onTouchPointer_;
    bool invalidTouch_ = false;
    int32_t onMouseButton_ = -1;
    std::array<float, 3> onMousePosition_{};
    bool onMouseRight_ = false;
    int64_t onMouseRightTime1_ = 0, onMouseRightTime2_ = 0;
    bool onMouseRightTimeSkip_ = false;
    int32_t onMouseRightTimeSkipCount_ = 0;
    form::FormBase* onMouseRightTimeSkipForm_ = nullptr;
    int64_t timeSkipBeginTime_ = 0;
    bool onMousePinch_ = false;
    std::array<float, 4> onMousePinchPointer_{};
    int64_t onMousePinchTime_ = 0;
    bool touchCancel_ = false;

    // Work lists reused by every call, so that converting allocates nothing.
    Pointers began_, moved_, ended_, cancelled_;
    std::vector<int32_t> sendIds_;
    std::vector<float> sendPos_, sendDelta_;
};

}  // namespace tovel::vanta::ui
