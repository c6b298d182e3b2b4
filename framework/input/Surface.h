#pragma once
// One touch surface: a screen rectangle with its own scale in which forms
// draw and register touch areas, and in which the frame's motion is matched
// against the areas of the previous draw pass (what the player saw) and
// turned into typed events.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/Padding.h"
#include "framework/input/MotionEvent.h"
#include "framework/input/Touch.h"
#include "framework/render/Keypad.h"

namespace tovel::vanta::form {
class FormBase;
class FormComponent;
}  // namespace tovel::vanta::form

namespace tovel::vanta::ui {

class Graphics;

class SurfaceBase : public core::Object {
  public:
    // Sees a form's touch events before the surface; false: the event is done.
    using OnTouchEventDelegate = std::function<bool(TouchEvent&)>;

    // Where a touch went down on a component, or where it was last seen.
    struct TouchPoint {
        void Init(int64_t k, float px, float py, TouchComponent* c) {
            key = k;
            id = TouchComponent::GetId(k);
            value = TouchComponent::GetValue(k);
            x = dragBaseX = px;
            y = dragBaseY = py;
            component = c;
        }
        int64_t key = 0;
        int32_t id = 0, value = 0;
        float x = 0, y = 0;
        float dragBaseX = 0, dragBaseY = 0;
        TouchComponent* component = nullptr;
    };

    struct TouchEventHook {
        form::FormBase* form_ = nullptr;
        OnTouchEventDelegate method_;
    };

    // The UI component being drawn right now; the component layer sets it.
    static inline form::FormComponent* CurrentUIComponent = nullptr;

    SurfaceBase();
    ~SurfaceBase() override;
    SurfaceBase(const SurfaceBase&) = delete;
    SurfaceBase& operator=(const SurfaceBase&) = delete;

    // ---- frame step ----
    virtual void DoBegin();
    virtual void DoEnd();
    // True: the touch is taken and components below must not see it.
    virtual bool DoEvent(TouchComponent* c);
    void ProcessTouchDown();
    void TouchDown(int32_t componentId);
    // Discards the motion of the next two frame steps (not on a pad surface).
    void ClearTouchEvent();

    // ---- what derived surfaces provide ----
    virtual void OnTouchEvent(TouchEvent& evt) = 0;
    virtual void Draw(Graphics* g) = 0;
    virtual bool IsGameSurface() = 0;
    virtual void RotateClear() = 0;
    // The emulated key pad keeps its touches when the key buffer is cleared.
    virtual bool IsPadSurface() const { return false; }
    // The name of the surface in profiler samples.
    virtual core::String SurfaceName() const { return core::String(u"SurfaceBase"); }
    virtual int32_t GetGameWidth();
    virtual int32_t GetGameHeight();
    virtual void OnKeyDown(int32_t /*key*/) {}
    virtual void OnKeyDown(int32_t /*keyCode*/, const KeyEvent& /*evt*/) {}
    virtual void OnKeyUp(int32_t /*keyCode*/, const KeyEvent& /*evt*/) {}
    void OnKeyUp(int32_t /*key*/) {}
    virtual bool CanRegistComponent() { return true; }
    virtual bool CanRegistTouch(form::FormBase*) { return true; }
    virtual bool CanForceRegistTouch(form::FormBase*) { return false; }
    virtual bool CanRegistComponent(form::FormBase*) { return false; }

    // ---- registration ----
    bool GetRegistTouch() const;
    void SetRegistTouch(bool v) { registTouch_ = v; }
    TouchComponent* AddTouchComponent(int32_t id, int32_t x, int32_t y, int32_t width,
                                      int32_t height, int32_t value, TouchOption* option = nullptr);
    TouchComponent* AddTouchComponent(TouchComponent* component);
    // A copy of an area recorded in an image, moved to (x, y) where the image
    // is drawn; its touch counts start again.
    TouchComponent* AddTouchComponentCopy(const TouchComponent& copy, int32_t x, int32_t y);
    bool ExistTouchComponent(const TouchComponent* component) const;
    void ClearTouchComponent() { components_.clear(); }
    virtual void BeginTouchRegist(Graphics* g);
    virtual void EndTouchRegist(Graphics* g);
    virtual void SetTouchRegistEnable(bool enable) { registTouch_ = enable; }
    bool CanForceRegistTouch();

    // ---- input ----
    virtual void OnReceiveTouchEvent(const MotionEvent& evt);
    virtual void OnReceiveTouchEvent(const MotionEventRecord& evt);
    void OnReceiveTrackballEvent(const MotionEvent& evt);
    void RegistTouchEventHook(form::FormBase* form, OnTouchEventDelegate method);
    void UnregistTouchEventHook(form::FormBase* form);

    // ---- queries ----
    bool IsTouch() const { return touch_; }
    bool IsMultiTouchEnable() const { return multiTouchEnable_; }
    int32_t GetComponentLength() const { return int32_t(components_.size()); }
    // The areas made so far, in use or not: a frame registers that many without growing.
    size_t ComponentRoom() const { return componentBuffer_.size(); }
    TouchComponent* GetComponent(int32_t index) const { return components_.at(size_t(index)); }
    TouchComponent* GetComponent(int32_t id, int32_t value) const;
    TouchComponent* GetComponentId(int32_t id) const;
    bool CheckTouch(int32_t id, int32_t value) const;
    bool CheckTouch(int32_t id) const;
    bool CheckFirstTouch(int32_t id, int32_t value) const;
    bool CheckFirstTouch(int32_t id) const;
    static int32_t SearchTouchKey(const std::vector<TouchPoint*>& list, int64_t key);
    static int32_t SearchTouchId(const std::vector<TouchPoint*>& list, int32_t id);
    static bool CheckTouchKey(const std::vector<TouchPoint*>& l, int64_t k) {
        return SearchTouchKey(l, k) != -1;
    }
    static bool CheckTouchId(const std::vector<TouchPoint*>& l, int32_t id) {
        return SearchTouchId(l, id) != -1;
    }
    static bool CheckHitPointRect(int32_t x, int32_t y, int32_t rcx, int32_t rcy, int32_t rcw,
                                  int32_t rch) {
        return rcx <= x && x < rcx + rcw && rcy <= y && y < rcy + rch;
    }
    std::vector<TouchEvent*> GetTouchEventsId(int32_t id, int32_t type = -1) const;
    std::vector<TouchEvent*> GetTouchEventsKey(int64_t key, int32_t type = -1) const;
    std::vector<TouchEvent*> GetTouchEventsFlag(int32_t flag, int32_t type = -1) const;
    TouchEvent* GetTouchEventId(int32_t id, int32_t type = -1) const;
    TouchEvent* GetTouchEventKey(int64_t key, int32_t type = -1) const;
    TouchEvent* GetTouchEventFlag(int32_t flag, int32_t type = -1) const;
    TouchEvent* CreateTouchEvent(int32_t type, TouchComponent* component = nullptr);
    TouchPoint* CreateTouchPoint(int64_t key, float x, float y, TouchComponent* component);
    const std::vector<TouchPoint*>& StartTouchList() const { return startTouchList_; }
    const std::vector<TouchPoint*>& LastTouchList() const { return lastTouchList_; }

    // ---- geometry ----
    void SetScaleRatio(float s) { scaleRatio_ = s; }
    float GetScaleRatio() const { return scaleRatio_; }
    void SetX(int32_t v) { x_ = v; }
    int32_t GetX() const { return x_; }
    void SetY(int32_t v) { y_ = v; }
    int32_t GetY() const { return y_; }
    void SetWidth(int32_t v) { width_ = v; }
    int32_t GetWidth() const { return width_; }
    void SetHeight(int32_t v) { height_ = v; }
    int32_t GetHeight() const { return height_; }
    void SetLocation(int32_t x, int32_t y) { x_ = x, y_ = y; }
    void SetSize(int32_t w, int32_t h) { width_ = w, height_ = h; }
    // Results in shared arrays: the next call overwrites them.
    const std::array<int32_t, 2>& ScreenTouchToLocal(int32_t x, int32_t y);
    const std::array<int32_t, 2>& LocalTouchToScreen(int32_t x, int32_t y);
    int32_t GetTouchOffset() const;
    void SetTouchOffsetValue(int32_t v) { touchOffset_ = v; }
    // Local position of a record (y already carries the touch offset).
    int32_t LocalX(float screenX) const;
    int32_t LocalY(float screenY) const;

    void OnDraw(Graphics* g);
    void BeginWindow(Graphics* g);
    void BeginWindow(Graphics* g, int32_t viewWidth, int32_t viewHeight);
    void EndWindow();
    bool IsWindowMode() const {
        return !windowsScaleBackup_.empty() && !windowsScaleGraphics_.empty();
    }
    Graphics* GetDrawingGraphics() const { return graphics_; }

    bool IsBezelless() const;
    int32_t GetSensorHousing() const;
    type::Padding GetBezellessSafeArea() const;

    int32_t lastTouchX = 0, lastTouchY = 0;
    bool touchCancelOnce = false;

  protected:
    // The position records of this frame (for derived surfaces and tests).
    const MotionEventRecord& StartRecord() const { return start_; }
    const MotionEventRecord& LastRecord() const { return last_; }

  private:
    void Receive(const MotionEventRecord& evt);  // under lock2
    void TrackPinch(const MotionEventRecord& evt);
    void Emit(int32_t type, TouchComponent* c);
    void AddStartPoint(TouchComponent* c, float lx, float ly);
    TouchPoint* FindPoint(const std::vector<TouchPoint*>& list, int64_t key) const;
    void DragStep(TouchComponent* c, float lx, float ly, bool pendingUp);
    void RemovePoint(std::vector<TouchPoint*>& list, size_t i);
    void LockComponent(TouchComponent* c);
    TouchComponent* TakePooledComponent();
    template <class P>
    std::vector<TouchEvent*> Collect(P pred, int32_t type) const;
    template <class P>
    TouchEvent* First(P pred, int32_t type) const;

    std::vector<std::unique_ptr<TouchComponent>> componentBuffer_;
    size_t firstFreeComponent_ = 0;  // no free pooled component before it
    // No pooled component at or after it was ever handed out: those were
    // never locked, and the start of a registration leaves them alone.
    size_t handedEnd_ = 0;
    std::vector<TouchComponent*> components_;
    std::vector<TouchPoint*> startTouchList_;
    std::vector<TouchPoint*> lastTouchList_;
    std::vector<std::unique_ptr<TouchPoint>> touchListBuffer_;
    int32_t touchDownComponentId_ = -1;
    bool delayEraseTouchDownComponentId_ = false;
    TouchComponent* touchDownComponent_ = nullptr;
    bool touch_ = false;
    std::vector<TouchEvent*> touchEvents_;
    std::vector<TouchEvent*> taskBuffer_;
    std::array<std::vector<std::unique_ptr<TouchEvent>>, 2> touchEventBuffer_;
    std::array<size_t, 2> touchEventBufferNum_{};
    MotionEventRecord start_, last_, last2_;
    std::vector<std::unique_ptr<MotionEventRecord>> delay_;
    size_t delayNum_ = 0;
    bool lock_ = false;
    bool multiTouchEnable_ = false;
    std::array<std::array<int32_t, 3>, 2> pinchPointer_{};
    int32_t pinchDistance_ = 0;
    std::array<std::array<int32_t, 2>, 2> pinchStartPoint_{};
    bool pinchStart_ = false;
    int32_t x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    float scaleRatio_ = 100;
    std::vector<float> windowsScaleBackup_;
    std::vector<Graphics*> windowsScaleGraphics_;
    Graphics* graphics_ = nullptr;
    int32_t touchOffset_ = -18;
    bool registTouch_ = false;
    // Shared, so that a hook unregistering itself while it runs stays alive.
    std::vector<std::shared_ptr<TouchEventHook>> touchEventHooks_;
    int32_t invalidTouchFrames_ = 0;
    std::mutex lock1_, lock2_, trackballLock_;

    static inline MotionEventRecord onReceiveTouchEvent_tmp;
    static inline std::array<int32_t, 2> screenTouchToLocal_result{};
    static inline std::array<int32_t, 2> localTouchToScreen_result{};
};

}  // namespace tovel::vanta::ui
