#pragma once
// The small types a touch travels in: how an area behaves (TouchOption), the
// area of one draw pass (TouchComponent), one typed event on it (TouchEvent)
// and a value a form answers for a touch (TouchValue).

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::form {
class FormComponent;
}

namespace tovel::vanta::ui {

class SurfaceBase;
class TouchEvent;

// A non-owning callable taking one touch event: setting one per frame
// allocates nothing. The target must outlive every call.
class TouchHandler {
  public:
    TouchHandler() = default;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, TouchHandler> && std::is_invocable_v<F&, TouchEvent&>)
        TouchHandler(F& f)  // NOLINT: converts like a function reference
        : obj_(const_cast<void*>(static_cast<const void*>(&f))),
          call_([](void* o, TouchEvent& e) { (*static_cast<F*>(o))(e); }) {}
    template <class T, void (T::*M)(TouchEvent&)>
    static TouchHandler Of(T* obj) {
        TouchHandler h;
        h.obj_ = obj;
        h.call_ = [](void* o, TouchEvent& e) { (static_cast<T*>(o)->*M)(e); };
        return h;
    }
    explicit operator bool() const { return call_ != nullptr; }
    void operator()(TouchEvent& e) const { call_(obj_, e); }
    bool operator==(const TouchHandler& o) const { return obj_ == o.obj_ && call_ == o.call_; }

  private:
    void* obj_ = nullptr;
    void (*call_)(void*, TouchEvent&) = nullptr;
};

class TouchOption : public core::Object {
  public:
    using OnTouchEventDelegate = TouchHandler;

    static constexpr int32_t FLAG_THROUGH = 1, FLAG_MIN_PRIORITY = 2, FLAG_MAX_PRIORITY = 4,
                             FLAG_TOP_PRIORITY = 8, FLAG_MARKER = 16, FLAG_CANCEL_SCREEN_LIMIT = 32,
                             FLAG_CANCEL_COMPONENT = 64, FLAG_TOUCH_RECT = 128,
                             FLAG_TOUCH_F_RECT = 256, FLAG_SCROLL_BAR_ADD_MARGIN = 512,
                             FLAG_SAME_ID = 1024, FLAG_TOUCH_LIGHT = 2048;

    // With room for what an area's option usually carries (margins, a key,
    // a value, a cell drag), so that filling a pooled one allocates nothing.
    TouchOption();
    // A locked copy outside the pool, for keeping an option past its pass.
    TouchOption(const TouchOption& copy);
    TouchOption& operator=(const TouchOption&) = delete;

    // Factories: a free pooled option, reset and locked.
    static TouchOption* Create();
    static TouchOption* Create(std::vector<int32_t> args) { return Create()->Arg(std::move(args)); }
    static TouchOption* Create(std::vector<int32_t> args, int32_t flag) {
        return Create(std::move(args))->Flag(flag);
    }
    static TouchOption* Create(int32_t flag) { return Create()->Flag(flag); }
    static TouchOption* Drag(int32_t gridX, int32_t gridY, int32_t flag = 0);
    static TouchOption* Drag(int32_t x, int32_t y, int32_t w, int32_t h, int32_t xcells,
                             int32_t ycells, int32_t flag = 0);

    TouchOption* Arg(std::vector<int32_t> a) {
        args = std::move(a);
        return this;
    }
    TouchOption* Flag(int32_t f) {
        flag = f;
        return this;
    }
    TouchOption* DenyFlag(int32_t f) {
        denyFlag = f;
        return this;
    }
    TouchOption* Margin(int32_t left, int32_t right, int32_t top, int32_t bottom) {
        margin = {left, right, top, bottom};
        return this;
    }
    TouchOption* Collision(int32_t bits) {
        collisionBits |= bits;
        return this;
    }
    TouchOption* ExtendValues(std::vector<int32_t> v) {
        extendValues = std::move(v);
        return this;
    }
    TouchOption* ExtendValues(int32_t v) {
        extendValues.assign(1, v);
        return this;
    }
    TouchOption* Keys(std::vector<int32_t> k) {
        keys = std::move(k);
        return this;
    }
    TouchOption* Keys(int32_t key) {
        keysBuf_[0] = key;
        keys.assign(keysBuf_.begin(), keysBuf_.end());
        return this;
    }
    TouchOption* OnTouchEvent(OnTouchEventDelegate method) {
        onTouchEvent = method;
        return this;
    }
    bool Check(int32_t bit) const { return (bit & flag & ~denyFlag) != 0; }
    void Dispose();
    void Init();

    // The start of a registration pass: every pooled option not held by an
    // image is free again.
    static void UnlockPool();
    static size_t PoolSize() { return buffer.size(); }
    // Makes free options up to n, so that a frame taking that many grows nothing.
    static void ReservePool(size_t n);
    static void ClearPoolForTest();
    // Every pooled option free and as a new one, its room kept: what a reset
    // of the input leaves, so that a surface living on finds the pool it made.
    static void FreePool();

    int32_t flag = 0;
    int32_t denyFlag = 0;
    float dragGridW = 0, dragGridH = 0;
    std::vector<int32_t> dragCell;  // empty: no cell drag
    std::vector<int32_t> args;
    std::vector<int32_t> margin;
    int32_t collisionBits = 0;
    std::vector<int32_t> extendValues;
    std::vector<int32_t> keys;
    bool Lock = false;
    int32_t hasCount = 0;
    OnTouchEventDelegate onTouchEvent;

  private:
    std::array<int32_t, 1> keysBuf_{};
    static inline std::vector<std::unique_ptr<TouchOption>> buffer;
    static inline size_t firstFree_ = 0;  // no free option before it
    // No option at or after it was ever handed out: none of those is locked
    // or held, and the unlocking pass leaves them alone.
    static inline size_t handedEnd_ = 0;
};

class TouchComponent : public core::Object {
  public:
    static constexpr int32_t NO_PAINT = 2147483647;

    TouchComponent() = default;
    // A locked copy, for re-registering an area drawn inside an image.
    TouchComponent(const TouchComponent& copy);
    TouchComponent& operator=(const TouchComponent&) = delete;
    // Makes this pooled area such a copy.
    void CopyFrom(const TouchComponent& copy);

    void Init();
    void SetPaint(int32_t px, int32_t py) { paintX = px, paintY = py; }
    void SetPaint(int32_t px, int32_t py, int32_t frame) {
        SetPaint(px, py);
        paintFrame = frame;
    }
    int64_t GetKey() const { return GetKey(id, value); }
    static constexpr int64_t GetKey(int32_t id, int32_t value) {
        return int64_t(uint64_t(uint32_t(id)) << 32 | uint64_t(uint32_t(value)));
    }
    static constexpr int32_t GetId(int64_t key) { return int32_t(uint64_t(key) >> 32); }
    static constexpr int32_t GetValue(int64_t key) { return int32_t(uint32_t(uint64_t(key))); }
    bool Check(int32_t bit) const { return option && option->Check(bit); }
    int32_t GetPriority() const;
    bool Contains(float px, float py) const {
        return px >= float(x) && px < float(x + width) && py >= float(y) && py < float(y + height);
    }

    SurfaceBase* surface_ = nullptr;
    int32_t id = -1;
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t value = 0;
    TouchOption* option = nullptr;
    int32_t paintX = NO_PAINT, paintY = NO_PAINT;
    int32_t paintFrame = 0;
    bool isLock = false;
    int32_t hasCount = 0;
    form::FormComponent* component = nullptr;

  private:
    std::unique_ptr<TouchOption> ownOption_;  // the copied option of a copy
};

class TouchEvent : public core::Object {
  public:
    static constexpr int32_t TYPE_DOWN = 0, TYPE_UP = 1, TYPE_ENTER = 2, TYPE_LEAVE = 3,
                             TYPE_MOVE = 4, TYPE_CLICK = 5, TYPE_LOST = 6, TYPE_DRAG = 7,
                             TYPE_GRID_DRAG = 8, TYPE_CELL_DRAG = 9, TYPE_CANCEL = 10,
                             TYPE_PINCH_START = 11, TYPE_PINCH = 12, TYPE_ON = 13;

    TouchEvent() = default;
    TouchEvent(int32_t type, TouchComponent* component) : type(type), component(component) {}

    void Init();
    bool IsPositive() const { return IsPositive(type); }
    static constexpr bool IsPositive(int32_t t) {
        return t == TYPE_DOWN || t == TYPE_ENTER || t == TYPE_MOVE || t == TYPE_DRAG ||
               t == TYPE_GRID_DRAG || t == TYPE_CELL_DRAG;
    }
    core::String ToString() const override;

    int32_t type = 0;
    int32_t x = 0, y = 0;
    int32_t dx = 0, dy = 0;
    float speedX = 0, speedY = 0;
    int32_t pinch = 0;
    // Pinch events carry the two fingers' screen points at the start and now.
    bool hasPinchPoints = false;
    std::array<std::array<int32_t, 2>, 2> pinchPointBegin_{};
    std::array<std::array<int32_t, 2>, 2> pinchPointNow_{};
    TouchComponent* component = nullptr;
};

// A value a form or UI component answers for a touch; Active: present.
struct TouchValue {
    int32_t Value = 0;
    bool Active = false;

    constexpr TouchValue() = default;
    constexpr TouchValue(int32_t v) : Value(v), Active(true) {}  // NOLINT: as a value
    constexpr TouchValue(bool active) : Active(active) {}        // NOLINT
    constexpr explicit operator bool() const { return Active; }
    constexpr operator int32_t() const { return Value; }  // NOLINT
    core::String ToString() const;
    static const TouchValue Empty;
};
inline constexpr TouchValue TouchValue::Empty{};

class TouchValueAccessor {
  public:
    virtual ~TouchValueAccessor() = default;
    virtual int32_t GetTouchValue(int32_t type, int32_t index) = 0;
    virtual void SetTouchValue(int32_t type, int32_t value) = 0;
};

}  // namespace tovel::vanta::ui
