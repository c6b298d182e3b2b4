/*
 * Turns the host's touches and mouse state into motion events and hands them to the manager's
 * surfaces. Touches are sorted by phase in OnInputUpdate and leave through Send, the mouse goes
 * from MouseStep through SendMouse, and both paths meet in OnTouchEvent. Two latches hold touches
 * back until no finger is left: ClearTouchState sets invalidTouch_ and BeforeKeyDecision lifts it,
 * while a debug three-finger cancel sets touchCancel_ and CheckTouchCancel lifts it. Without those
 * regular checks touches would stay blocked. In a development host the right button can also push
 * the game clock forward.
 */
#include "framework/input/TouchInput.h"

#include <algorithm>

#include "framework/app/AppHooks.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/PluginLink.h"
#include "framework/core/CastMemo.h"
#include "framework/core/Config.h"
#include "framework/core/DisplayMetrics.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/core/TimeUtil.h"
#include "framework/input/SurfaceManager.h"
#include "framework/render/Canvas.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using host::KeyCode;
using host::TouchPhase;
using tovel::common::cfg::Config;
using M = MotionEvent;

namespace {
bool InDevelopmentHost() {
    host::Host* h = core::HostContext::Get();
    return Config::VANTA_EDITOR || (h && h->GetDevice().GetPlatform() == host::Platform::Editor);
}

int64_t Now() {
    return java::lang::JSystem::CurrentTimeMillis();
}

// One bit per pointer, 256 << (id mod 32) in 32-bit arithmetic: an id whose
// value mod 32 is 24 or more shifts out and adds nothing.
uint32_t PointerBit(int32_t id) {
    return uint32_t(256) << uint32_t(id & 31);
}

// The game clock's step for the count-th decision of a time skip.
int64_t TimeSkipStep(int32_t count) {
    // RightButton raises the count before asking, so the first step is for count 1 and the
    // smallest step is used 19 times (1 to 19) before the larger ones begin.
    if (count < 20)
        return 60000;
    if (count < 40)
        return 300000;
    if (count < 60)
        return 600000;
    if (count < 80)
        return 1800000;
    if (count < 160)
        return 3600000;
    return 10800000;
}
}  // namespace

TouchInput& TouchInput::Get() {
    static TouchInput input;
    return input;
}

// The totalFrames and sdkLevel hooks are dropped too, so they must be set again afterwards. The
// static mouse filter stays in place.
void TouchInput::Reset() {
    TouchInput& t = *this;
    t.onTouchPointer_.clear();
    t.invalidTouch_ = t.touchCancel_ = false;
    t.onMouseButton_ = -1;
    t.onMousePosition_ = {};
    t.onMouseRight_ = false;
    t.onMouseRightTime1_ = t.onMouseRightTime2_ = 0;
    t.onMouseRightTimeSkip_ = false;
    t.onMouseRightTimeSkipCount_ = 0;
    t.onMouseRightTimeSkipForm_ = nullptr;
    t.timeSkipBeginTime_ = 0;
    t.onMousePinch_ = false;
    t.onMousePinchPointer_ = {};
    t.onMousePinchTime_ = 0;
    t.totalFrames = nullptr;
    t.sdkLevel = nullptr;
}

// Null when there is no canvas yet or its manager is of another kind, so callers have to check.
SurfaceManagerBase* TouchInput::Manager() {
    // Asked several times a frame, of the one manager the canvas holds.
    thread_local core::CastMemo memo;
    Canvas* c = Canvas::GetInstance(false);
    return c ? core::MemoCast<SurfaceManagerBase>(c->GetSurfaceManager(), memo) : nullptr;
}

// Answers true even when there is no manager and no surface got the event.
bool TouchInput::OnTouchEvent(const MotionEvent& evt) {
    if (SurfaceManagerBase* m = Manager()) {
        std::vector<SurfaceBase*>& list = m->GetSurfaceList();
        for (size_t i = list.size(); i-- > 0;)
            list[i]->OnReceiveTouchEvent(evt);
    }
    return true;
}

bool TouchInput::OnTrackballEvent(const MotionEvent& evt) {
    if (SurfaceManagerBase* m = Manager()) {
        std::vector<SurfaceBase*>& list = m->GetSurfaceList();
        for (size_t i = list.size(); i-- > 0;)
            list[i]->OnReceiveTrackballEvent(evt);
    }
    return true;
}

// The pointer leads into onTouchPointer_ and is good only until a finger is added or dropped.
TouchInput::Finger* TouchInput::FindFinger(int32_t id) {
    for (Finger& f : onTouchPointer_)
        if (f.id == id)
            return &f;
    return nullptr;
}

void TouchInput::DropFinger(int32_t id) {
    std::erase_if(onTouchPointer_, [id](const Finger& f) { return f.id == id; });
}

bool TouchInput::StatusBarFix() const {
    if (Config::APPLI_TYPE != 2 || form::FormHooks::Get().GetVantaVersion() < 540)
        return false;
    // Without an sdkLevel hook the level is unknown and no correction is made.
    if (!sdkLevel || sdkLevel() > 25)
        return false;
    const Canvas* c = Canvas::GetInstance(false);
    return c && !c->IsFullscreen() && c->GetStatusBarPosition() == 0;
}

// Sends the pointers from .. from + count - 1 as one event. Each pointer owns two floats in pos
// and three in delta, hence the factors: from 1 and count 2 take pos[2..5] and delta[3..8].
void TouchInput::Send(int32_t action, const Pointers& p, size_t from, size_t count, bool withBits) {
    uint32_t a = uint32_t(action);
    // The pointer bits ride above the action's low byte: ids 0 and 1 add 256 + 512 = 768.
    if (withBits)
        for (size_t i = from; i < from + count; ++i)
            a += PointerBit(p.ids[i]);
    const MotionEvent evt(int32_t(a), std::span(p.ids).subspan(from, count),
                          std::span(p.pos).subspan(2 * from, 2 * count),
                          std::span(p.delta).subspan(3 * from, 3 * count), false);
    OnTouchEvent(evt);
}

void TouchInput::OnInputUpdate() {
    host::Host* h = core::HostContext::Get();
    if (!h || invalidTouch_ || touchCancel_)
        return;
    const std::vector<host::Touch>& touches = h->GetInput().Touches();
    if (touches.empty())
        return;
    const int32_t frames = totalFrames ? totalFrames() : IApplication::TotalFrames();
    if (frames < 11)
        return;
    const int32_t H = h->GetScreen().Height();
    // The shift is in the host's upward y, so lowering y moves the touch down the screen: at
    // density 2 it is -50, and the flipped y below grows by 50.
    const float fix = StatusBarFix() ? util::DisplayMetrics::Density() * -25.0f : 0.0f;
    began_.Clear();
    moved_.Clear();
    ended_.Clear();
    cancelled_.Clear();
    for (const host::Touch& t : touches) {
        const float y = t.y + fix;
        // Surfaces count y from the top and in whole pixels: with a height of 720, a host y of
        // 100.7 is cut to 100 and becomes 620.
        const float px = float(int32_t(t.x)), py = float(H - int32_t(y));
        float dx = t.deltaX, dy = t.deltaY;
        const float dt = t.deltaTime;
        // A finger whose start was not seen has no record; its touch still goes out, with the
        // host's own deltas.
        Finger* f = FindFinger(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            if (!f) {
                onTouchPointer_.push_back({t.fingerId, {}});
                f = &onTouchPointer_.back();
            }
            // A finger id can come back while its old record is still listed, so a new touch
            // starts from a blank one.
            f->rec = {};
        }
        if (f) {
            std::array<float, 4>& r = f->rec;
            // The host's delta is used once it is at least one pixel long. A shorter one, such as
            // (0.5, 0.5) with a squared length of 0.5, is replaced by the distance from the
            // recorded position times the frame's time.
            if (t.deltaX * t.deltaX + t.deltaY * t.deltaY >= 1) {
                r[2] = t.deltaX;
                r[3] = t.deltaY;
            } else {
                r[2] = (t.x - r[0]) * dt;
                r[3] = (y - r[1]) * dt;
            }
            // The position may be overwritten only now, since the difference above needs the
            // previous one.
            r[0] = t.x;
            r[1] = y;
            dx = r[2];
            dy = r[3];
        }
        switch (t.phase) {
            case TouchPhase::Began:
                began_.Add(t.fingerId, px, py, dx, dy, dt);
                break;
            case TouchPhase::Moved:
                moved_.Add(t.fingerId, px, py, dx, dy, dt);
                break;
            case TouchPhase::Ended:
                ended_.Add(t.fingerId, px, py, dx, dy, dt);
                // Dropping the finger leaves f dangling; dx and dy were copied out of its record
                // before the switch for that reason.
                DropFinger(t.fingerId);
                break;
            case TouchPhase::Canceled:
                cancelled_.Add(t.fingerId, px, py, dx, dy, dt);
                DropFinger(t.fingerId);
                break;
            // A resting finger sends nothing, but its record was still brought up to date above.
            case TouchPhase::Stationary:
                break;
        }
    }
    if (Config::DEBUG && touches.size() > 2) {
        // A third finger cancels every finger already down.
        touchCancel_ = true;
        // The loop above has already filled these lists; they are emptied so that this frame sends
        // nothing but the cancel.
        began_.Clear();
        moved_.Clear();
        ended_.Clear();
        cancelled_.Clear();
        for (const host::Touch& t : touches) {
            // No surface has been told of a finger that began in this frame, so there is nothing
            // to cancel for it.
            if (t.phase == TouchPhase::Began)
                continue;
            cancelled_.Add(t.fingerId, float(int32_t(t.x)), float(H - int32_t(t.y)), t.deltaX,
                           t.deltaY, t.deltaTime);
            DropFinger(t.fingerId);
        }
    }
    // Decides whether the first pointer gets the plain DOWN or UP. With ids 0 and 1 beginning and
    // none moved, 0 goes out as ACTION_DOWN and 1 as ACTION_POINTER_DOWN plus 512. If any finger
    // moved, every new one is sent as a pointer down.
    const bool noneMoved = moved_.Empty();
    if (!began_.Empty()) {
        size_t from = 0;
        if (noneMoved) {
            if (Canvas* c = Canvas::GetInstance(false))
                c->AddTouchEffect(began_.pos[0], began_.pos[1]);
            Send(M::ACTION_DOWN, began_, 0, 1, false);
            from = 1;
        }
        if (from < began_.ids.size())
            Send(M::ACTION_POINTER_DOWN, began_, from, began_.ids.size() - from, true);
    }
    if (!moved_.Empty())
        Send(M::ACTION_MOVE, moved_, 0, moved_.ids.size(), false);
    if (!cancelled_.Empty())
        Send(M::ACTION_CANCEL, cancelled_, 0, cancelled_.ids.size(), false);
    // The reverse order of the downs: the other pointers go up first and the first one last, so
    // that ACTION_UP closes the sequence.
    if (!ended_.Empty()) {
        const size_t from = noneMoved ? 1 : 0;
        if (from < ended_.ids.size())
            Send(M::ACTION_POINTER_UP, ended_, from, ended_.ids.size() - from, true);
        if (noneMoved)
            Send(M::ACTION_UP, ended_, 0, 1, false);
    }
}

// Having no host counts as having no touches, so the latch cannot outlast the host.
void TouchInput::CheckTouchCancel() {
    host::Host* h = core::HostContext::Get();
    if (touchCancel_ && (!h || h->GetInput().Touches().empty()))
        touchCancel_ = false;
}

void TouchInput::BeforeKeyDecision() {
    host::Host* h = core::HostContext::Get();
    if (invalidTouch_ && (!h || h->GetInput().Touches().empty()))
        invalidTouch_ = false;
}

void TouchInput::ClearTouchState() {
    if (SurfaceManagerBase* m = Manager())
        for (SurfaceBase* s : m->GetSurfaceList())
            s->ClearTouchEvent();
    // From here OnInputUpdate returns early, so the cancelled touches of this frame have to be
    // sent below or the surfaces would not hear of them.
    invalidTouch_ = true;
    host::Host* h = core::HostContext::Get();
    if (!h)
        return;
    const int32_t H = h->GetScreen().Height();
    cancelled_.Clear();
    for (const host::Touch& t : h->GetInput().Touches()) {
        if (t.phase != TouchPhase::Canceled)
            continue;
        DropFinger(t.fingerId);
        cancelled_.Add(t.fingerId, float(int32_t(t.x)), float(H - int32_t(t.y)), 0, 0, 0);
    }
    if (!cancelled_.Empty())
        Send(M::ACTION_CANCEL, cancelled_, 0, cancelled_.ids.size(), false);
}

// Mouse events carry no deltas and set the last constructor argument, which Send leaves false.
void TouchInput::SendMouse(int32_t action, std::span<const int32_t> ids,
                           std::span<const float> pos) {
    const MotionEvent evt(action, ids, pos, {}, true);
    OnTouchEvent(evt);
}

void TouchInput::MouseStep() {
    host::Host* h = core::HostContext::Get();
    if (!h)
        return;
    const host::Input& in = h->GetInput();
    const bool shift = in.KeyHeld(KeyCode::LeftShift) || in.KeyHeld(KeyCode::RightShift);
    MouseFrame mouse;
    mouse.held[0] = in.MouseHeld(0);
    mouse.held[1] = in.MouseHeld(1);
    mouse.x = in.MouseX();
    mouse.y = in.MouseY();
    mouse.wheel = in.ScrollWheel();
    // Asked before the filter runs, because asking uses the request and lifts the pause; the
    // filter then has the last word on whether the shot is taken.
    bool capture = CaptureDue();
    if (mouseFilter_)
        mouseFilter_(mouse, capture);
    if (capture)
        CaptureFirstSurface(*h);
    // Painting in the development host: the mouse is the brush, not a finger.
    if (InDevelopmentHost() && IApplication::IsPaintModeEnable() && shift)
        return;
    const float H = float(h->GetScreen().Height());
    const float x = mouse.x, y = mouse.y;
    static constexpr int32_t id0[] = {0};
    static constexpr int32_t id01[] = {0, 1};
    if (mouse.held[0]) {
        onMousePinch_ = false;
        const float pos[] = {x, H - y};
        // onMouseButton_ is -1 while no press is under way and 0 from the DOWN to its UP.
        if (onMouseButton_ == -1) {
            onMouseButton_ = 0;
            onMousePosition_ = {x, y, 0};
            if (Canvas* c = Canvas::GetInstance(false))
                c->AddTouchEffect(x, H - y);
            SendMouse(M::ACTION_DOWN, id0, pos);
        } else {
            // The stored position changes only when a move is sent, so slow motion adds up: two
            // steps of 0.6 pixels give 0 and then 1, and the second one sends the move.
            const int32_t ddx = int32_t(x - onMousePosition_[0]);
            const int32_t ddy = int32_t(y - onMousePosition_[1]);
            if (ddx * ddx + ddy * ddy >= 1) {
                onMousePosition_ = {x, y, 0};
                SendMouse(M::ACTION_MOVE, id0, pos);
            }
        }
    } else if (onMouseButton_ == 0) {
        const float pos[] = {x, H - y};
        onMousePosition_ = {x, y, 0};
        onMouseButton_ = -1;
        SendMouse(M::ACTION_UP, id0, pos);
    }

    const bool right = mouse.held[1];
    if (InDevelopmentHost() && IApplication::IsTimeSkipEnable()) {
        RightButton(right);
        if (right)
            return;
    } else {
        // Without the time skip the right button is only noted, yet while held it still keeps the
        // wheel from pinching.
        onMouseRight_ = right;
        if (right)
            return;
    }

    if (onMouseButton_ != -1)
        return;
    const float axis = mouse.wheel;
    float* p = onMousePinchPointer_.data();
    // The wheel plays a two-finger pinch: one finger stays where the mouse was at the start, the
    // other begins 500 to its right and moves 200 per wheel unit. It cannot pass the first: from x
    // = 300 it starts at 800, and a wheel of -3 would give 200 but stops at 300.
    if (axis != 0) {
        if (!onMousePinch_) {
            onMousePinch_ = true;
            onMousePinchPointer_ = {x, H - y, x + 500, H - y};
            SendMouse(M::ACTION_DOWN, id0, std::span<const float>(p, 2));
            SendMouse(M::ACTION_POINTER_2_DOWN, id01, std::span<const float>(p, 4));
        }
        p[2] = std::max(p[2] + axis * 200, p[0]);
        SendMouse(M::ACTION_MOVE, id01, std::span<const float>(p, 4));
        onMousePinchTime_ = Now();
    } else if (onMousePinch_ && Now() - onMousePinchTime_ >= 500) {
        SendMouse(M::ACTION_POINTER_2_UP, id01, std::span<const float>(p, 4));
        onMousePinch_ = false;
    }
}

bool TouchInput::CaptureDue() {
    Canvas* canvas = Canvas::GetInstance(false);
    if (!canvas || !canvas->TakeCaptureStart())
        return false;
    form::FormManagerBase* fm = form::FormManagerBase::GetInstance();
    if (!fm)
        return false;
    // The shot shows the game running, and one shot at a time is taken.
    fm->SetPause(false);
    return !fm->IsCapturing();
}

void TouchInput::CaptureFirstSurface(host::Host& h) {
    form::FormManagerBase* fm = form::FormManagerBase::GetInstance();
    if (!fm)
        return;
    SurfaceManagerBase* m = Manager();
    SurfaceBase* first = m && !m->GetSurfaceList().empty() ? m->GetSurfaceList()[0] : nullptr;
    // The table stays empty for any screen size other than 1280 by 720.
    core::JArray<core::String> table;
    if (h.GetScreen().Width() == 1280 && h.GetScreen().Height() == 720)
        table = core::JArray<core::String>{core::String(u"1280:720,_1280_720_switch")};
    fm->Capture(first, table, nullptr, false, true);
}

// Two quick clicks, the second one held, start the time skip. Time1 is the first press and Time2
// its release, with 0 for not yet. Press at 1000, release at 1100 and press at 1200: both gaps are
// within 150, so the skip starts and runs on each later call until the button is let go.
void TouchInput::RightButton(bool held) {
    form::FormManagerBase* fm = form::FormManagerBase::GetInstance();
    const core::Ref<form::FormBase> top = fm ? fm->GetTopForm() : core::Ref<form::FormBase>();
    if (onMouseRightTimeSkip_) {
        // The stored form is only compared, not used, so it may be gone by now. A different form
        // on top ends the skip even while the button is held.
        if (top.get() == onMouseRightTimeSkipForm_) {
            ++onMouseRightTimeSkipCount_;
            util::TimeUtil::SetTimeOffset(util::TimeUtil::TimeOffset() +
                                          TimeSkipStep(onMouseRightTimeSkipCount_));
        } else {
            onMouseRightTimeSkip_ = false;
            onMouseRightTime1_ = onMouseRightTime2_ = 0;
        }
    }
    const int32_t key4 = int32_t(KeyCode::Keypad4);
    Canvas* canvas = Canvas::GetInstance(false);
    if (held && !onMouseRight_) {
        const int64_t now = Now();
        if (onMouseRightTime1_ == 0) {
            onMouseRightTime1_ = now;
        } else if (onMouseRightTime2_ != 0) {
            if (now - onMouseRightTime2_ <= 150) {
                onMouseRightTimeSkip_ = true;
                onMouseRightTimeSkipCount_ = 0;
                onMouseRightTimeSkipForm_ = top.get();
                // Taken before the first step, so it holds the game time from which the skip set
                // out.
                timeSkipBeginTime_ = util::TimeUtil::GetTimeMillis();
            } else {
                // A press that comes too late clears both times and does not count as a new first
                // click; it still acts as a key press below.
                onMouseRightTime1_ = onMouseRightTime2_ = 0;
            }
        }
        // Outside a skip the right button stands in for keypad 4; the press that starts a skip is
        // not passed on as a key.
        if (!onMouseRightTimeSkip_ && canvas)
            canvas->OnKeyDown(key4, KeyEvent(KeyEvent::ACTION_DOWN, key4));
    }
    if (held) {
        onMouseRight_ = true;
        return;
    }
    if (onMouseRight_) {
        if (!onMouseRightTimeSkip_ && canvas)
            canvas->OnKeyUp(key4, KeyEvent(KeyEvent::ACTION_UP, key4));
        // This release ends the second click, and with it any skip. Otherwise it ends the first
        // click, which counts only if it lasted 150 ms or less.
        if (onMouseRightTime2_ != 0) {
            onMouseRightTimeSkip_ = false;
            onMouseRightTime1_ = onMouseRightTime2_ = 0;
        } else if (onMouseRightTime1_ != 0) {
            if (Now() - onMouseRightTime1_ <= 150)
                onMouseRightTime2_ = Now();
            else
                onMouseRightTime1_ = 0;
        }
    }
    onMouseRight_ = false;
}

}  // namespace tovel::vanta::ui
