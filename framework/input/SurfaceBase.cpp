/*
 * Turns raw pointer motion into touch events on areas registered while drawing, and hands those
 * events out once per frame. Incoming motion is merged into start_ and last_, the first and the
 * newest record since the previous frame. DoBegin then freezes that input and sorts the areas,
 * DoEvent tests one area and queues its events in taskBuffer_, and DoEnd adds the leave and hold
 * events, dispatches everything and replays input that arrived meanwhile. Those three have to run
 * in that order, because they share taskBuffer_, the event pool and the two touch lists. Areas,
 * events and touch points come from pools that reuse their objects, so pointers to them are
 * short-lived. The rest converts between screen and local coordinates and scales windows to fit.
 */
#include "framework/input/Surface.h"

#include <algorithm>
#include <cmath>

#include "framework/app/AppHooks.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/PluginLink.h"
#include "framework/core/HostContext.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

namespace {
using E = TouchEvent;
using form::FormBase;
using form::FormManagerBase;

bool IsPinchType(int32_t t) {
    return t == E::TYPE_PINCH_START || t == E::TYPE_PINCH;
}

// The third element of a slot is the pointer id, and -1 marks an empty slot, so -1 as a result
// means that there are not two pointers to measure. Points (0,0) and (30,40) give 50.
int32_t Distance(const std::array<std::array<int32_t, 3>, 2>& p) {
    if (p[0][2] == -1 || p[1][2] == -1)
        return -1;
    const double dx = double(p[1][0]) - p[0][0], dy = double(p[1][1]) - p[0][1];
    return int32_t(std::sqrt(dx * dx + dy * dy));
}
}  // namespace

SurfaceBase::SurfaceBase() {
    pinchPointer_[0][2] = pinchPointer_[1][2] = -1;
    if (host::Host* h = core::HostContext::Get())
        multiTouchEnable_ = h->GetScreen().MultiTouchEnabled();
    // Room for a frame's events, so that inserting them allocates nothing,
    // and as many plain events made (a pinch's own are made when one comes).
    constexpr size_t kEvents = 64;
    touchEvents_.reserve(kEvents);
    taskBuffer_.reserve(kEvents);
    touchEventBuffer_[0].reserve(kEvents);
    while (touchEventBuffer_[0].size() < kEvents)
        touchEventBuffer_[0].push_back(std::make_unique<TouchEvent>());
    // And for a busy screen's areas, made now rather than in the frame that
    // first registers that many; only a larger frame still grows the pool.
    constexpr size_t kAreas = 128;
    componentBuffer_.reserve(kAreas);
    while (componentBuffer_.size() < kAreas)
        componentBuffer_.push_back(std::make_unique<TouchComponent>());
    components_.reserve(kAreas);
    TouchOption::ReservePool(kAreas / 2);
}

SurfaceBase::~SurfaceBase() = default;

// ---- registration ----

bool SurfaceBase::GetRegistTouch() const {
    if (registTouch_)
        return true;
    // Areas drawn into an image register on their own; on the display only
    // while the draw pass has registration open.
    const Graphics* g = Graphics::GetCurrent();
    return g && !g->IsGUI();
}

// Returns null while registration is closed. A non-null result does not prove that the area will
// receive touches, because CanRegistComponent can keep it out of components_.
TouchComponent* SurfaceBase::AddTouchComponent(int32_t id, int32_t x, int32_t y, int32_t width,
                                               int32_t height, int32_t value, TouchOption* option) {
    if (!GetRegistTouch())
        return nullptr;
    TouchComponent* c = TakePooledComponent();
    c->Init();
    c->surface_ = this;
    c->id = id;
    c->x = x;
    c->y = y;
    c->width = width;
    c->height = height;
    c->option = option;
    c->value = value;
    c->component = CurrentUIComponent;
    // Marks the pool entry as taken. BeginTouchRegist lifts the mark again once the entry is no
    // longer in use.
    c->isLock = true;
    return AddTouchComponent(c);
}

// Does not lock the entry it returns; that is left to the caller. With entries 0 and 2 locked and
// the cursor at 0, the first call returns entry 1 and moves the cursor to 2, and the next returns
// entry 3. When nothing is free the pool grows, which leaves earlier pointers valid because the
// vector owns the objects through unique_ptr.
TouchComponent* SurfaceBase::TakePooledComponent() {
    // The cursor keeps a draw pass of many areas linear while the first free
    // entry is still the one taken.
    for (size_t i = firstFreeComponent_; i < componentBuffer_.size(); ++i) {
        if (!componentBuffer_[i]->isLock) {
            firstFreeComponent_ = i + 1;
            // One past the highest index handed out. BeginTouchRegist unlocks only up to here, so
            // a large pool costs nothing for its untouched tail.
            handedEnd_ = std::max(handedEnd_, i + 1);
            return componentBuffer_[i].get();
        }
    }
    componentBuffer_.push_back(std::make_unique<TouchComponent>());
    firstFreeComponent_ = handedEnd_ = componentBuffer_.size();
    return componentBuffer_.back().get();
}

TouchComponent* SurfaceBase::AddTouchComponentCopy(const TouchComponent& copy, int32_t x,
                                                   int32_t y) {
    if (!GetRegistTouch())
        return nullptr;
    TouchComponent* c = TakePooledComponent();
    c->CopyFrom(copy);
    // Written after CopyFrom so that the given position wins over the one of the source.
    c->x = x;
    c->y = y;
    if (c->option)
        c->option->hasCount = 0;
    return AddTouchComponent(c);
}

TouchComponent* SurfaceBase::AddTouchComponent(TouchComponent* component) {
    if (!GetRegistTouch())
        return nullptr;
    if (CanRegistComponent())
        components_.push_back(component);
    return component;
}

// Compares keys and not pointers, so a different object with the same key counts as existing. The
// argument must not be null.
bool SurfaceBase::ExistTouchComponent(const TouchComponent* component) const {
    const int64_t key = component->GetKey();
    return std::any_of(components_.begin(), components_.end(),
                       [key](const TouchComponent* c) { return c->GetKey() == key; });
}

// Accepts null so that the component of a touch point can be passed unchecked.
void SurfaceBase::LockComponent(TouchComponent* c) {
    if (!c)
        return;
    c->isLock = true;
    if (c->option)
        c->option->Lock = true;
}

// Frees pool entries by unlocking first and then locking again what is still referenced. Areas in
// components_ and those held by touch points must survive, since later events point at them;
// without the second step the pool could hand them out and overwrite them during a touch. Entries
// whose hasCount is 1 or more keep their lock as it is.
void SurfaceBase::BeginTouchRegist(Graphics*) {
    for (size_t i = 0; i < handedEnd_; ++i)
        if (TouchComponent* c = componentBuffer_[i].get(); c->hasCount < 1)
            c->isLock = false;
    // Rewinds the cursor so that low entries freed just now are found again before the pool grows.
    firstFreeComponent_ = 0;
    for (TouchComponent* c : components_)
        LockComponent(c);
    for (TouchPoint* p : startTouchList_)
        LockComponent(p->component);
    for (TouchPoint* p : lastTouchList_)
        LockComponent(p->component);
    registTouch_ = true;
}

void SurfaceBase::EndTouchRegist(Graphics*) {
    registTouch_ = false;
}

bool SurfaceBase::CanForceRegistTouch() {
    FormManagerBase* m = FormManagerBase::GetInstance();
    core::Ref<FormBase> f = m ? m->GetCurrentForm() : core::Ref<FormBase>();
    return CanForceRegistTouch(f.get());
}

// ---- input ----

void SurfaceBase::OnReceiveTouchEvent(const MotionEvent& evt) {
    // lock1_ guards the shared scratch record, which has to stay unchanged until the overload
    // below has consumed it. That overload takes lock2_, so the order is lock1_ before lock2_;
    // taking them the other way round elsewhere could deadlock.
    std::lock_guard l(lock1_);
    onReceiveTouchEvent_tmp.Copy(float(GetTouchOffset()), evt);
    OnReceiveTouchEvent(onReceiveTouchEvent_tmp);
}

void SurfaceBase::OnReceiveTouchEvent(const MotionEventRecord& evt) {
    // DoEnd holds the same mutex while it replays delayed records, so a newer event cannot
    // overtake them.
    std::lock_guard l(lock2_);
    Receive(evt);
}

// Expects lock2_ to be held. Outside a frame step it keeps just two records: a DOWN at 10 followed
// by moves to 20 and 35 leaves the DOWN in start_ and the move to 35 in last_. The move to 20 is
// lost except for its share in the pinch distance.
void SurfaceBase::Receive(const MotionEventRecord& evt) {
    if (lock_) {
        // delay_ is itself a pool. delayNum_ counts the records in use, and the vector grows only
        // when all of them are taken.
        if (delayNum_ == delay_.size())
            delay_.push_back(std::make_unique<MotionEventRecord>());
        delay_[delayNum_++]->Copy(evt);
        return;
    }
    if (start_.IsEmpty())
        start_.Copy(evt);
    last_.Copy(evt);
    if (multiTouchEnable_)
        TrackPinch(evt);
}

// Adds up the change in distance between two pointers over the events of a frame. Distances of
// 100, 120 and 150 give 0 for the first, which only sets the start, then 20 and 30, so
// pinchDistance_ ends at 50. It keeps growing until DoEvent consumes it, and drops to 0 as soon as
// fewer than two pointers remain.
void SurfaceBase::TrackPinch(const MotionEventRecord& evt) {
    const int32_t action = evt.GetAction();
    if (action == MotionEvent::ACTION_CANCEL || action == MotionEvent::ACTION_OUTSIDE) {
        pinchPointer_[0][2] = pinchPointer_[1][2] = -1;
        pinchDistance_ = 0;
        return;
    }
    // Has to be measured before the slots are cleared and filled with the new positions.
    const int32_t oldDistance = Distance(pinchPointer_);
    pinchPointer_[0][2] = pinchPointer_[1][2] = -1;
    const int32_t offset = evt.IsMousePointer() ? 0 : GetTouchOffset();
    for (int32_t i = 0; i < 2 && i < evt.GetPointerCount(); ++i) {
        const int32_t id = evt.GetPointerId(i);
        // Leaves out ids above 1 and pointers that the action bits mark. Action 6 drops id 0 only,
        // as 6 & 0x106 is 6; action 0x106 satisfies both tests and drops both ids. Either way a
        // slot stays at -1 and the pinch ends below.
        if (id > 1 || (id == 0 && (action & 6) == 6) || (id == 1 && (action & 0x106) == 0x106))
            continue;
        pinchPointer_[size_t(i)] = {int32_t(evt.GetX(i)), int32_t(evt.GetY(i)) + offset, id};
    }
    if (pinchPointer_[0][2] == -1 || pinchPointer_[1][2] == -1) {
        pinchDistance_ = 0;
        return;
    }
    const int32_t newDistance = Distance(pinchPointer_);
    // The previous event did not have two pointers, so this one begins a new pinch and its
    // positions become the reference points that DoEvent tests against an area.
    if (oldDistance == -1) {
        for (size_t k = 0; k < 2; ++k)
            pinchStartPoint_[k] = {pinchPointer_[k][0], pinchPointer_[k][1]};
        pinchStart_ = true;
        pinchDistance_ = 0;
    } else {
        pinchDistance_ += newDistance - oldDistance;
    }
}

void SurfaceBase::OnReceiveTrackballEvent(const MotionEvent&) {
    std::lock_guard l(trackballLock_);
}

// A form may register several hooks; DoEnd searches from the back, so the newest one wins. The
// form is held as a bare pointer that DoEnd dereferences, so it has to stay valid while its hook
// is registered.
void SurfaceBase::RegistTouchEventHook(FormBase* form, OnTouchEventDelegate method) {
    touchEventHooks_.push_back(
        std::make_shared<TouchEventHook>(TouchEventHook{form, std::move(method)}));
}

// Removes all hooks of the form. Walking backwards keeps the remaining indices right after an
// erase.
void SurfaceBase::UnregistTouchEventHook(FormBase* form) {
    for (size_t i = touchEventHooks_.size(); i-- > 0;)
        if (touchEventHooks_[i]->form_ == form)
            touchEventHooks_.erase(touchEventHooks_.begin() + std::ptrdiff_t(i));
}

// ---- pools ----

TouchEvent* SurfaceBase::CreateTouchEvent(int32_t type, TouchComponent* component) {
    // Pinch events live in a pool of their own because only those objects are made with
    // hasPinchPoints set. Each pool is handed out in sequence and rewound by DoBegin, so an event
    // is valid until the next DoBegin and a handler must not keep its address.
    const size_t k = IsPinchType(type) ? 1 : 0;
    auto& pool = touchEventBuffer_[k];
    if (touchEventBufferNum_[k] == pool.size()) {
        pool.push_back(std::make_unique<TouchEvent>());
        pool.back()->hasPinchPoints = k == 1;
    }
    TouchEvent* e = pool[touchEventBufferNum_[k]++].get();
    e->Init();
    e->type = type;
    e->component = component;
    return e;
}

// A point counts as free when neither touch list holds it. The caller therefore has to put the
// result into a list before asking for another, or the same object would be returned twice.
SurfaceBase::TouchPoint* SurfaceBase::CreateTouchPoint(int64_t key, float x, float y,
                                                       TouchComponent* component) {
    TouchPoint* p = nullptr;
    for (auto& q : touchListBuffer_) {
        if (std::find(startTouchList_.begin(), startTouchList_.end(), q.get()) ==
                startTouchList_.end() &&
            std::find(lastTouchList_.begin(), lastTouchList_.end(), q.get()) ==
                lastTouchList_.end()) {
            p = q.get();
            break;
        }
    }
    if (!p) {
        touchListBuffer_.push_back(std::make_unique<TouchPoint>());
        p = touchListBuffer_.back().get();
    }
    p->Init(key, x, y, component);
    return p;
}

// ---- queries ----

TouchComponent* SurfaceBase::GetComponent(int32_t id, int32_t value) const {
    // The first match wins, and after DoBegin that is the match with the lowest priority value.
    for (TouchComponent* c : components_)
        if (c->id == id && c->value == value)
            return c;
    return nullptr;
}

TouchComponent* SurfaceBase::GetComponentId(int32_t id) const {
    for (TouchComponent* c : components_)
        if (c->id == id)
            return c;
    return nullptr;
}

int32_t SurfaceBase::SearchTouchKey(const std::vector<TouchPoint*>& list, int64_t key) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->key == key)
            return int32_t(i);
    return -1;
}

// Matches an id only within the UI component that is current at the time of the call, unlike the
// search by key. A point without a component matches only while CurrentUIComponent is null.
int32_t SurfaceBase::SearchTouchId(const std::vector<TouchPoint*>& list, int32_t id) {
    for (size_t i = 0; i < list.size(); ++i) {
        const TouchPoint* p = list[i];
        const form::FormComponent* ui = p->component ? p->component->component : nullptr;
        if (p->id == id && ui == CurrentUIComponent)
            return int32_t(i);
    }
    return -1;
}

// lastTouchList_ holds the areas under the touch as DoEnd last left them, so the answer stays the
// same until the next frame step changes the list.
bool SurfaceBase::CheckTouch(int32_t id, int32_t value) const {
    return CheckTouchKey(lastTouchList_, TouchComponent::GetKey(id, value));
}
bool SurfaceBase::CheckTouch(int32_t id) const {
    return CheckTouchId(lastTouchList_, id);
}
// startTouchList_ holds the areas in which the touch went down and which it has not left since.
bool SurfaceBase::CheckFirstTouch(int32_t id, int32_t value) const {
    return CheckTouchKey(startTouchList_, TouchComponent::GetKey(id, value));
}
bool SurfaceBase::CheckFirstTouch(int32_t id) const {
    return CheckTouchId(startTouchList_, id);
}

// A type of -1 accepts every type, and events without a component are passed over. The pointers
// lead into the event pool and expire with the next DoBegin.
template <class P>
std::vector<TouchEvent*> SurfaceBase::Collect(P pred, int32_t type) const {
    std::vector<TouchEvent*> out;
    for (TouchEvent* e : touchEvents_)
        if (e->component && pred(*e->component) && (type == -1 || e->type == type))
            out.push_back(e);
    return out;
}

template <class P>
TouchEvent* SurfaceBase::First(P pred, int32_t type) const {
    for (TouchEvent* e : touchEvents_)
        if (e->component && pred(*e->component) && (type == -1 || e->type == type))
            return e;
    return nullptr;
}

std::vector<TouchEvent*> SurfaceBase::GetTouchEventsId(int32_t id, int32_t type) const {
    return Collect([id](const TouchComponent& c) { return c.id == id; }, type);
}
std::vector<TouchEvent*> SurfaceBase::GetTouchEventsKey(int64_t key, int32_t type) const {
    return Collect([key](const TouchComponent& c) { return c.GetKey() == key; }, type);
}
std::vector<TouchEvent*> SurfaceBase::GetTouchEventsFlag(int32_t flag, int32_t type) const {
    return Collect([flag](const TouchComponent& c) { return c.Check(flag); }, type);
}
TouchEvent* SurfaceBase::GetTouchEventId(int32_t id, int32_t type) const {
    return First([id](const TouchComponent& c) { return c.id == id; }, type);
}
TouchEvent* SurfaceBase::GetTouchEventKey(int64_t key, int32_t type) const {
    return First([key](const TouchComponent& c) { return c.GetKey() == key; }, type);
}
TouchEvent* SurfaceBase::GetTouchEventFlag(int32_t flag, int32_t type) const {
    return First([flag](const TouchComponent& c) { return c.Check(flag); }, type);
}

// ---- frame step ----

void SurfaceBase::RemovePoint(std::vector<TouchPoint*>& list, size_t i) {
    // Only takes the point out of the list. The object stays in touchListBuffer_ and can be reused
    // once the other list does not hold it either.
    list.erase(list.begin() + std::ptrdiff_t(i));
}

SurfaceBase::TouchPoint* SurfaceBase::FindPoint(const std::vector<TouchPoint*>& list,
                                                int64_t key) const {
    const int32_t i = SearchTouchKey(list, key);
    return i == -1 ? nullptr : list[size_t(i)];
}

void SurfaceBase::DoBegin() {
    // From here until DoEnd replays them, new records go to delay_, so start_ and last_ hold still
    // while the areas are tested.
    lock_ = true;
    touchEvents_.clear();
    touchEventBufferNum_ = {0, 0};
    // A touched area that was not registered again gets a cancel event instead of a leave. These
    // go straight into touchEvents_, ahead of what DoEvent queues in taskBuffer_.
    for (std::vector<TouchPoint*>* list : {&startTouchList_, &lastTouchList_}) {
        for (size_t i = list->size(); i-- > 0;) {
            TouchPoint* p = (*list)[i];
            const bool registered =
                std::any_of(components_.begin(), components_.end(),
                            [p](const TouchComponent* c) { return c->GetKey() == p->key; });
            if (!registered) {
                touchEvents_.push_back(CreateTouchEvent(E::TYPE_CANCEL, p->component));
                RemovePoint(*list, i);
            }
        }
    }
    // Stable exchange sort: equal priorities keep their registration order.
    for (size_t n = components_.size(); n > 1; --n) {
        bool swapped = false;
        for (size_t i = 0; i + 1 < n; ++i) {
            if (components_[i]->GetPriority() > components_[i + 1]->GetPriority()) {
                std::swap(components_[i], components_[i + 1]);
                swapped = true;
            }
        }
        // A pass without a swap proves that the list is in order, so a list that is already sorted
        // costs a single pass.
        if (!swapped)
            break;
    }
    // Without new input the previous position is kept.
    if (!last_.IsEmpty()) {
        lastTouchX = LocalX(last_.GetX());
        lastTouchY = LocalY(last_.GetY());
    }
    taskBuffer_.clear();
}

// A DOWN also records the id that DoEvent compares for areas with FLAG_SAME_ID.
void SurfaceBase::Emit(int32_t type, TouchComponent* c) {
    taskBuffer_.push_back(CreateTouchEvent(type, c));
    if (type == E::TYPE_DOWN)
        touchDownComponentId_ = c->id;
}

// Drops an older point with the same key first, which keeps the list at one point per key.
void SurfaceBase::AddStartPoint(TouchComponent* c, float lx, float ly) {
    const int32_t i = SearchTouchKey(startTouchList_, c->GetKey());
    if (i != -1)
        RemovePoint(startTouchList_, size_t(i));
    startTouchList_.push_back(CreateTouchPoint(c->GetKey(), lx, ly, c));
}

// Queues the events of one area for this frame, using its state in the touch lists from the frame
// before. Returns false if the touch is outside the area, if FLAG_SAME_ID bars it, or if the area
// has FLAG_THROUGH; otherwise true, even when nothing was queued.
bool SurfaceBase::DoEvent(TouchComponent* c) {
    if (last_.IsEmpty())
        return false;
    const float lx = float(LocalX(last_.GetX())), ly = float(LocalY(last_.GetY()));
    if (!c->Contains(lx, ly))
        return false;
    const float sx = float(LocalX(start_.GetX())), sy = float(LocalY(start_.GetY()));
    const bool startInside = !start_.IsEmpty() && c->Contains(sx, sy);
    const int64_t key = c->GetKey();
    const bool inLast = CheckTouchKey(lastTouchList_, key);
    const bool inStart = CheckTouchKey(startTouchList_, key);
    // Marks where the events of this area begin, so that the pinch code further down does not
    // search through those of other areas.
    const size_t e0 = taskBuffer_.size();
    const int32_t action = last_.GetAction();
    // Once a touch has gone down on one id, sliding onto an area with another id yields nothing
    // here. The value -1 means that no such id is recorded, and a fresh DOWN is let through.
    if (action != MotionEvent::ACTION_DOWN && c->Check(TouchOption::FLAG_SAME_ID) &&
        touchDownComponentId_ != -1 && touchDownComponentId_ != c->id)
        return false;
    // True when the press itself fell into this frame, merged with the later motion that last_
    // holds.
    const bool downedHere = startInside && start_.GetAction() == MotionEvent::ACTION_DOWN;

    switch (action) {
        case MotionEvent::ACTION_DOWN:
            // An area already in lastTouchList_ had its events in an earlier frame, so a repeated
            // DOWN adds nothing.
            if (!inLast) {
                Emit(E::TYPE_ENTER, c);
                if (!inStart) {
                    Emit(E::TYPE_DOWN, c);
                    AddStartPoint(c, lx, ly);
                }
            }
            break;
        case MotionEvent::ACTION_MOVE:
            if (!inLast) {
                Emit(E::TYPE_ENTER, c);
                // Press and movement arrived in one frame, so both are reported now. A press at
                // 100 that has already moved to 130 gives a drag with dx 30.
                if (downedHere) {
                    Emit(E::TYPE_DOWN, c);
                    TouchEvent* d = CreateTouchEvent(E::TYPE_DRAG, c);
                    d->dx = int32_t(lx - sx);
                    d->dy = int32_t(ly - sy);
                    taskBuffer_.push_back(d);
                    AddStartPoint(c, lx, ly);
                }
            } else if (inStart) {
                DragStep(c, lx, ly, false);
            } else {
                Emit(E::TYPE_MOVE, c);
            }
            break;
        case MotionEvent::ACTION_UP:
            if (!inLast) {
                // The whole tap took place within one frame, so its full sequence is sent at once.
                // No point is added to the lists, because DoEnd empties both after an UP.
                if (downedHere) {
                    for (int32_t t :
                         {E::TYPE_DOWN, E::TYPE_CLICK, E::TYPE_UP, E::TYPE_LEAVE, E::TYPE_LOST})
                        Emit(t, c);
                } else {
                    // The touch slid in from elsewhere and was lifted in the same frame, so there
                    // is no click.
                    for (int32_t t : {E::TYPE_ENTER, E::TYPE_UP, E::TYPE_LEAVE})
                        Emit(t, c);
                }
            } else if (inStart) {
                // Cannot be null, since inStart was found in this same list.
                const TouchPoint* p = FindPoint(startTouchList_, key);
                const float ddx = p->x - lx, ddy = p->y - ly;
                // Compares squares to spare the root: 225 is 15 times 15 local units. An offset of
                // (9,11) gives 202 and is a click, while (9,12) gives exactly 225 and ends as a
                // drag. Only the net distance counts, so a drag that returns close to its start
                // still clicks.
                if (ddx * ddx + ddy * ddy < 225) {
                    Emit(E::TYPE_CLICK, c);
                    Emit(E::TYPE_UP, c);
                } else {
                    DragStep(c, lx, ly, true);
                }
            } else {
                Emit(E::TYPE_UP, c);
            }
            break;
        default:
            break;
    }

    // A pinch goes to an area only if both starting points lie inside it, wherever the fingers are
    // now.
    if (multiTouchEnable_ && pinchDistance_ != 0) {
        bool inside = true;
        for (const auto& sp : pinchStartPoint_) {
            inside =
                inside && c->Contains(float(LocalX(float(sp[0]))), float(LocalY(float(sp[1]))));
        }
        if (inside) {
            size_t pos = e0;
            while (pos < taskBuffer_.size() && taskBuffer_[pos]->IsPositive())
                ++pos;
            auto fill = [this](TouchEvent* e) {
                for (size_t k = 0; k < 2; ++k) {
                    e->pinchPointBegin_[k] = pinchStartPoint_[k];
                    e->pinchPointNow_[k] = {pinchPointer_[k][0], pinchPointer_[k][1]};
                }
            };
            if (pinchStart_) {
                TouchEvent* s = CreateTouchEvent(E::TYPE_PINCH_START, c);
                fill(s);
                // The increment moves pos past the start event, so that the pinch event lands
                // directly behind it.
                taskBuffer_.insert(taskBuffer_.begin() + std::ptrdiff_t(pos++), s);
            }
            TouchEvent* p = CreateTouchEvent(E::TYPE_PINCH, c);
            // Converts from screen to local units: a change of 50 at a scaleRatio_ of 200 becomes
            // 25.
            p->pinch = int32_t(float(pinchDistance_) / (scaleRatio_ / 100));
            fill(p);
            taskBuffer_.insert(taskBuffer_.begin() + std::ptrdiff_t(pos), p);
            // Marks the change as consumed. Areas tested later in this frame get no pinch, and the
            // next frame reports only new movement.
            pinchDistance_ = 0;
        }
    }
    return !c->Check(TouchOption::FLAG_THROUGH);
}

// Reports a drag as grid steps, as a cell or as a plain offset, depending on the option of the
// area. The area must have a point in startTouchList_, because p is used without a check; DoEvent
// calls this only when inStart holds.
void SurfaceBase::DragStep(TouchComponent* c, float lx, float ly, bool pendingUp) {
    TouchPoint* p = FindPoint(startTouchList_, c->GetKey());
    const TouchOption* o = c->option;
    bool done = false;
    if (o && (o->dragGridW > 0 || o->dragGridH > 0)) {
        // Counts whole steps since the drag base; an axis without a grid size stays at 0. With a
        // grid width of 20 and the base at 100, a touch at 150 gives 2.
        const int32_t gx = o->dragGridW > 0 ? int32_t((lx - p->dragBaseX) / o->dragGridW) : 0;
        const int32_t gy = o->dragGridH > 0 ? int32_t((ly - p->dragBaseY) / o->dragGridH) : 0;
        if (gx != 0 || gy != 0) {
            TouchEvent* e = CreateTouchEvent(E::TYPE_GRID_DRAG, c);
            e->dx = gx;
            e->dy = gy;
            taskBuffer_.push_back(e);
            // Advances the base by whole steps only, so the remainder carries over: from 100 it
            // moves to 140, and a touch at 160 then gives 1 more step. If no full step was
            // reached, done stays false and a plain drag is sent.
            p->dragBaseX += o->dragGridW * float(gx);
            p->dragBaseY += o->dragGridH * float(gy);
            done = true;
        }
    } else if (o && (o->dragCell.size() == 6 || o->dragCell.size() == 8)) {
        // Entries 0 and 1 are the origin, 2 and 3 the size, 4 and 5 the columns and rows. With an
        // origin of 100, a width of 300 and 3 columns, a touch at 250 falls into column 1. An axis
        // with fewer than two cells gives 0, which also avoids a division by zero.
        const std::vector<int32_t>& d = o->dragCell;
        const int32_t cols = d[4], rows = d[5];
        int32_t dx = cols >= 2 ? int32_t((lx - float(d[0])) / (float(d[2]) / float(cols))) : 0;
        int32_t dy = rows >= 2 ? int32_t((ly - float(d[1])) / (float(d[3]) / float(rows))) : 0;
        if (d.size() == 8) {
            const int32_t a = d[6], b = d[7];
            // Merges b neighbouring cells, starting at a, into one and moves the later ones up.
            // With a = 2 and b = 3, cells 2, 3 and 4 become 2, cell 5 becomes 3 and cell 6 becomes
            // 4.
            auto fold = [a, b](int32_t v) {
                if (a < v && v < a + b)
                    return a;
                if (v >= a + b)
                    return v - b + 1;
                return v;
            };
            dx = fold(dx);
            dy = fold(dy);
        }
        TouchEvent* e = CreateTouchEvent(E::TYPE_CELL_DRAG, c);
        // A touch beyond the edge is held at the nearest cell. The inner max keeps the upper bound
        // from falling below 0, as std::clamp requires ordered bounds. The event is sent on each
        // step, even if the cell has not changed.
        e->dx = std::clamp(dx, 0, std::max(cols - 1, 0));
        e->dy = std::clamp(dy, 0, std::max(rows - 1, 0));
        taskBuffer_.push_back(e);
        done = true;
    }
    if (!done) {
        TouchEvent* e = CreateTouchEvent(E::TYPE_DRAG, c);
        // Measured from the start point and not from the previous frame: a start at 100 followed
        // by 110 and 130 gives 10 and then 30.
        e->dx = int32_t(lx - p->x);
        e->dy = int32_t(ly - p->y);
        taskBuffer_.push_back(e);
    }
    if (pendingUp)
        Emit(E::TYPE_UP, c);
}

// Ends the frame that DoBegin opened. Until it runs, new input only collects in delay_.
void SurfaceBase::DoEnd() {
    if (invalidTouchFrames_ > 0) {
        // With last_ empty, the block below that moves taskBuffer_ into touchEvents_ is skipped,
        // so the events queued by DoEvent are dropped too.
        last_.Clear();
        touchEvents_.clear();
        --invalidTouchFrames_;
    }
    // What is in the list so far are the cancel events from DoBegin; the search for the place of
    // the ON events starts behind them.
    const size_t c0 = touchEvents_.size();
    if (!last_.IsEmpty()) {
        const float lx = float(LocalX(last_.GetX())), ly = float(LocalY(last_.GetY()));
        // Finds areas that were touched in the last frame but are not any more. The latest event
        // of the area decides: if it is positive, the area is still held. Otherwise a LEAVE goes
        // right behind that event, or at the end of the queue if the area had none.
        for (size_t i = lastTouchList_.size(); i-- > 0;) {
            const TouchPoint* p = lastTouchList_[i];
            size_t pos = taskBuffer_.size();
            bool held = false;
            for (size_t j = taskBuffer_.size(); j-- > 0;) {
                const TouchEvent* e = taskBuffer_[j];
                // A pinch is placed behind the positive events of its
                // component; it says nothing about the touch leaving.
                if (e->component && e->component->GetKey() == p->key && !IsPinchType(e->type)) {
                    held = e->IsPositive();
                    pos = j + 1;
                    break;
                }
            }
            if (held)
                continue;
            if (TouchComponent* c = GetComponent(p->id, p->value)) {
                taskBuffer_.insert(taskBuffer_.begin() + std::ptrdiff_t(pos),
                                   CreateTouchEvent(E::TYPE_LEAVE, c));
                // Only an area in which the touch went down also gets a LOST. This has to be asked
                // before the start list is pruned below.
                if (CheckTouchKey(startTouchList_, c->GetKey()))
                    taskBuffer_.insert(taskBuffer_.begin() + std::ptrdiff_t(pos + 1),
                                       CreateTouchEvent(E::TYPE_LOST, c));
            }
        }
        lastTouchList_.clear();
        // Rebuilds the list from the areas that had a positive event in this frame, in the order
        // of components_.
        for (TouchComponent* c : components_) {
            for (size_t j = taskBuffer_.size(); j-- > 0;) {
                const TouchEvent* e = taskBuffer_[j];
                if (e->component == c && e->IsPositive()) {
                    lastTouchList_.push_back(CreateTouchPoint(c->GetKey(), lx, ly, c));
                    break;
                }
            }
        }
        // Leaving an area ends its drag for good. A finger that goes down inside, leaves and
        // returns is reported as ENTER and then MOVE, and lifting it there does not click.
        for (size_t i = startTouchList_.size(); i-- > 0;)
            if (!CheckTouchKey(lastTouchList_, startTouchList_[i]->key))
                RemovePoint(startTouchList_, i);
        pinchStart_ = false;
        touchEvents_.insert(touchEvents_.end(), taskBuffer_.begin(), taskBuffer_.end());
        const int32_t a = last_.GetAction();
        // An action other than DOWN or MOVE ends the touch, and both lists are emptied.
        touch_ = a == MotionEvent::ACTION_DOWN || a == MotionEvent::ACTION_MOVE;
        if (!touch_) {
            startTouchList_.clear();
            lastTouchList_.clear();
        }
    }

    // ON events go behind the first positive event of the frame, or to the end if there is none.
    size_t onPos = touchEvents_.size();
    for (size_t i = c0; i < touchEvents_.size(); ++i) {
        if (touchEvents_[i]->IsPositive()) {
            onPos = i + 1;
            break;
        }
    }
    // The list survives frames without input, so a finger at rest still produces an ON in each of
    // them. Inserting at a fixed position reverses the order: A and B in the list come out as B,
    // A.
    for (TouchPoint* p : lastTouchList_) {
        TouchComponent* c = GetComponent(p->id, p->value);
        touchEvents_.insert(touchEvents_.begin() + std::ptrdiff_t(onPos),
                            CreateTouchEvent(E::TYPE_ON, c ? c : p->component));
    }

    // In a frame without input the last known record supplies the position, so that the ON events
    // of a resting finger carry coordinates.
    const MotionEventRecord& r = !last_.IsEmpty() ? last_ : last2_;
    if (!r.IsEmpty()) {
        const int32_t ex = LocalX(r.GetX()), ey = LocalY(r.GetY());
        float vx = 0, vy = 0;
        if (r.GetDeltaTime() > 0) {
            vx = r.GetDeltaX() / r.GetDeltaTime();
            vy = r.GetDeltaY() / r.GetDeltaTime();
        }
        for (TouchEvent* e : touchEvents_) {
            if (e->type == E::TYPE_CANCEL)
                continue;
            e->x = ex;
            e->y = ey;
            e->speedX = vx;
            e->speedY = vy;
        }
    }

    // The most recently registered hook of the top form.
    for (size_t i = touchEventHooks_.size(); i-- > 0;) {
        const FormBase* f = touchEventHooks_[i]->form_;
        if (f && f->GetProcessMode() == FormManagerBase::MODE_FINISH)
            touchEventHooks_.erase(touchEventHooks_.begin() + std::ptrdiff_t(i));
    }
    // Shares ownership, so the hook outlives the loop below even if a handler unregisters it.
    std::shared_ptr<TouchEventHook> hook;
    if (FormManagerBase* m = FormManagerBase::GetInstance()) {
        for (size_t i = touchEventHooks_.size(); i-- > 0;)
            if (const FormBase* f = touchEventHooks_[i]->form_; f && m->IsTop(f)) {
                hook = touchEventHooks_[i];
                break;
            }
    }

    // Handed out from the front; a handler that queries sees what is still to come.
    while (!touchEvents_.empty()) {
        TouchEvent* e = touchEvents_.front();
        touchEvents_.erase(touchEvents_.begin());
        // An event is offered in stages. A handler on the option of the area takes it exclusively;
        // otherwise the form's hook may stop it by returning false, and what is left reaches
        // OnTouchEvent.
        TouchOption* o = e->component ? e->component->option : nullptr;
        if (o && o->onTouchEvent) {
            o->onTouchEvent(*e);
            continue;
        }
        if (hook && hook->method_ && !hook->method_(*e))
            continue;
        // Swallows events until the first DOWN, LEAVE or CANCEL, which clears the flag and is
        // itself delivered. Events taken by an option handler or stopped by the hook do not get
        // this far and leave the flag set.
        if (touchCancelOnce) {
            if (e->type != E::TYPE_DOWN && e->type != E::TYPE_LEAVE && e->type != E::TYPE_CANCEL)
                continue;
            touchCancelOnce = false;
        }
        OnTouchEvent(*e);
    }

    if (!last_.IsEmpty())
        last2_.Copy(last_);
    // Both have to be empty before the replay, because Receive sets start_ only when it is empty
    // and the next frame would otherwise begin with an old record.
    start_.Clear();
    last_.Clear();

    {
        std::lock_guard l(lock2_);
        // Has to be cleared before the loop, or Receive would put the records back into delay_
        // instead of merging them.
        lock_ = false;
        for (size_t i = 0; i < delayNum_; ++i)
            Receive(*delay_[i]);
        delayNum_ = 0;
    }

    // The id is forgotten one frame after the release is noticed: the first frame without a finger
    // or button sets the flag and the next one clears the id. DoEvent can thus still apply
    // FLAG_SAME_ID in between. Without a host, nothing counts as pressed.
    if (delayEraseTouchDownComponentId_) {
        touchDownComponentId_ = -1;
        delayEraseTouchDownComponentId_ = false;
    } else if (touchDownComponentId_ != -1) {
        host::Host* h = core::HostContext::Get();
        const bool touching = h && !h->GetInput().Touches().empty();
        const bool mouse = h && h->GetInput().MouseHeld(0);
        if (!touching && !mouse)
            delayEraseTouchDownComponentId_ = true;
    }
}

// Carries out a press requested through TouchDown, without testing any position. It has to run
// after DoBegin, which would otherwise empty taskBuffer_ and lose the two events. With no input in
// this frame the start point is (0,0).
void SurfaceBase::ProcessTouchDown() {
    TouchComponent* c = touchDownComponent_;
    if (!c)
        return;
    float x = 0, y = 0;
    if (!last_.IsEmpty()) {
        x = float(LocalX(last_.GetX()));
        y = float(LocalY(last_.GetY()));
    }
    taskBuffer_.push_back(CreateTouchEvent(E::TYPE_ENTER, c));
    taskBuffer_.push_back(CreateTouchEvent(E::TYPE_DOWN, c));
    touchDownComponentId_ = c->id;
    startTouchList_.push_back(CreateTouchPoint(c->GetKey(), x, y, c));
    touchDownComponent_ = nullptr;
}

// Only stores the request, and ProcessTouchDown consumes it. An unknown id leaves an earlier
// request in place.
void SurfaceBase::TouchDown(int32_t componentId) {
    if (TouchComponent* c = GetComponentId(componentId))
        touchDownComponent_ = c;
}

void SurfaceBase::ClearTouchEvent() {
    // DoEnd counts this down, so the input of the next two frame steps is discarded.
    if (!IsPadSurface())
        invalidTouchFrames_ = 2;
}

// ---- geometry ----

int32_t SurfaceBase::LocalX(float screenX) const {
    // scaleRatio_ is a percentage. With x_ at 20 and a ratio of 200, screen position 120 becomes
    // 50. The cast truncates toward zero, so position 19 gives -0.5 and ends up as 0.
    return int32_t(double(screenX - float(x_)) / (double(scaleRatio_) / 100.0));
}
int32_t SurfaceBase::LocalY(float screenY) const {
    return int32_t(double(screenY - float(y_)) / (double(scaleRatio_) / 100.0));
}

// Unlike LocalY, this adds the touch offset to y itself. The result refers to a member that the
// next call overwrites, so copy it to keep it.
const std::array<int32_t, 2>& SurfaceBase::ScreenTouchToLocal(int32_t x, int32_t y) {
    const double s = double(scaleRatio_) / 100.0;
    screenTouchToLocal_result = {int32_t(double(x - x_) / s),
                                 int32_t(double(y + GetTouchOffset() - y_) / s)};
    return screenTouchToLocal_result;
}

// Reverses ScreenTouchToLocal apart from rounding: with x_ at 20 and a ratio of 200, local 50
// becomes 120. The returned reference is likewise overwritten by the next call.
const std::array<int32_t, 2>& SurfaceBase::LocalTouchToScreen(int32_t x, int32_t y) {
    const double s = double(scaleRatio_) / 100.0;
    localTouchToScreen_result = {int32_t(x * s + x_), int32_t(y * s + y_ - GetTouchOffset())};
    return localTouchToScreen_result;
}

int32_t SurfaceBase::GetTouchOffset() const {
    host::Host* h = core::HostContext::Get();
    const IApplication* app = IApplication::GetCurrentApp();
    int32_t offset = 0;
    if (app && app->GetTouchOffset() && h) {
        const float dpi = h->GetScreen().Dpi();
        // touchOffset_ is given for 320 dpi: a value of 10 on a 640 dpi screen at a resolution
        // ratio of 100 becomes 20.
        offset =
            int32_t(dpi * float(touchOffset_) / 320.0f * app->GetResolutionScaleRatio() / 100.0f);
    }
    Canvas* canvas = Canvas::GetInstance(false);
    // Applies even if the app has no touch offset, so the result can be negative.
    if (canvas && !canvas->IsFullscreen() && canvas->GetStatusBarPosition() == 0)
        offset -= canvas->GetStatusBarHeight();
    return offset;
}

int32_t SurfaceBase::GetGameWidth() {
    // Adding 0.01 keeps a quotient that comes out just under a whole number from being truncated
    // to the one below. A width of 960 at a ratio of 300 gives 320.
    int32_t gw = int32_t(float(width_) * 100 / scaleRatio_ + 0.01f);
    // While drawing at another scale the size is restated in its units: with a ratio of 300 and a
    // graphics scale of 150, the 320 from above becomes 640. Outside OnDraw graphics_ is null and
    // this step is skipped.
    if (graphics_ && graphics_->GetScale() != scaleRatio_)
        gw = int32_t(float(gw) * 100 / (graphics_->GetScale() * 100 / scaleRatio_));
    return gw;
}

int32_t SurfaceBase::GetGameHeight() {
    int32_t gh = int32_t(float(height_) * 100 / scaleRatio_ + 0.01f);
    if (graphics_ && graphics_->GetScale() != scaleRatio_)
        gh = int32_t(float(gh) * 100 / (graphics_->GetScale() * 100 / scaleRatio_));
    return gh;
}

void SurfaceBase::OnDraw(Graphics* g) {
    graphics_ = g;
    windowsScaleBackup_.clear();
    windowsScaleGraphics_.clear();
    // Runs on every way out of Draw, including an exception, so graphics_ does not outlive the
    // call and a BeginWindow without its EndWindow leaves nothing for the next frame.
    struct Reset {
        SurfaceBase& s;
        ~Reset() {
            s.graphics_ = nullptr;
            s.windowsScaleBackup_.clear();
            s.windowsScaleGraphics_.clear();
        }
    } reset{*this};
    Draw(g);
}

void SurfaceBase::BeginWindow(Graphics* g) {
    // This size stands unless the app supplies a viewport with at least two entries.
    int32_t w = 240, h = 300;
    if (IApplication* app = IApplication::GetCurrentApp()) {
        core::JArray<int32_t> v = app->GetViewport();
        if (v && v.Length() >= 2)
            w = v[0], h = v[1];
    }
    BeginWindow(g, w, h);
}

// Shrinks the drawing scale so that the requested view fits, and never enlarges it. A game size of
// 180 by 300 and a view of 240 by 300 give 75 and 100 percent; the smaller wins, so a scaleRatio_
// of 200 is drawn at 150.
void SurfaceBase::BeginWindow(Graphics* g, int32_t viewWidth, int32_t viewHeight) {
    if (!g || viewWidth <= 0 || viewHeight <= 0)
        return;
    const int32_t sw = std::min(GetGameWidth() * 100 / viewWidth, 100);
    const int32_t sh = std::min(GetGameHeight() * 100 / viewHeight, 100);
    const int32_t f = std::min(sw, sh);
    if (f == 100)
        return;
    // The two stacks grow and shrink together, and the old scale must be saved before it is
    // replaced.
    windowsScaleGraphics_.push_back(g);
    windowsScaleBackup_.push_back(g->GetScale());
    g->Scale(scaleRatio_ * float(f) / 100);
}

void SurfaceBase::EndWindow() {
    // Empty stacks are an ordinary case, since BeginWindow saves nothing when the view already
    // fits.
    if (windowsScaleBackup_.empty() || windowsScaleGraphics_.empty())
        return;
    windowsScaleGraphics_.back()->Scale(windowsScaleBackup_.back());
    windowsScaleGraphics_.pop_back();
    windowsScaleBackup_.pop_back();
}

bool SurfaceBase::IsBezelless() const {
    if (!AppHooks::Plugin().IsBezelless())
        return false;
    Canvas* canvas = Canvas::GetInstance(false);
    // Only a surface whose lower edge reaches the full canvas height counts; one that ends higher
    // gets no safe area.
    return canvas && y_ + height_ >= canvas->GetHeight2();
}

int32_t SurfaceBase::GetSensorHousing() const {
    return IsBezelless() ? AppHooks::Plugin().GetSensorHousing() : 0;
}

// Gives the padding in local units, or the default padding if the surface is not bezelless.
// Housing 1 pads the left side and 3 the right, after taking off 14 and stopping at 0. An inset of
// 44 leaves 30, which stays 30 at a scaleRatio_ of 300 and becomes 45 at 200.
type::Padding SurfaceBase::GetBezellessSafeArea() const {
    type::Padding p;
    if (!IsBezelless())
        return p;
    const std::array<int32_t, 4> i = AppHooks::Plugin().GetSafeArea(false);
    const int32_t housing = GetSensorHousing();
    if (housing == 3)
        p.Right = int32_t(float(std::max(i[2] - 14, 0)) * 300 / scaleRatio_);
    if (housing == 1)
        p.Left = int32_t(float(std::max(i[0] - 14, 0)) * 300 / scaleRatio_);
    Canvas* canvas = Canvas::GetInstance(false);
    // The bottom is padded only when the canvas is wider than it is high.
    if (canvas && canvas->GetWidth() > canvas->GetHeight())
        p.Bottom = int32_t(float(i[3]) * 300 / scaleRatio_);
    return p;
}

}  // namespace tovel::vanta::ui
