/*
 * Runs the short animations shown where the player taps. AddEffect takes an idle object from the
 * pool, initialises it and lists it as running; the caller then attaches a picture, a person or a
 * speed. Frame moves the running effects and retires those whose time is up, while Draw turns
 * their age into size and opacity. The pool owns the objects and the running list only points at
 * them, with running_ telling which are taken. Both passes read the manager's clock, so a replaced
 * clock governs movement and fading alike.
 */
#include "game/boot/TouchEffect.h"

#include <algorithm>
#include <exception>

#include "framework/core/Config.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/input/Surface.h"
#include "framework/input/Touch.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Matrix.h"
#include "game/boot/SubFormBase.h"
#include "game/state/WorldState.h"
#include "host/api/Clock.h"

namespace game::boot {

using tovel::vanta::ui::Graphics;

namespace {
// Handing out a reference lets GetInstance fill the pointer and ForgetProcess look at it without
// creating a manager.
TouchEffectManager*& Slot() {
    static TouchEffectManager* manager = nullptr;
    return manager;
}

// A speed whose sign flipped in a step stops instead of turning back.
float Step(float v, float a, double dt) {
    // With v = 10, a = -40 and dt = 0.3 the next speed would be -2, so the result is 0.
    const float next = float(v + dt * a);
    return ((v >= 0) != (next >= 0)) ? 0.0f : next;
}
}  // namespace

// Objects are reused, so the last tap's motion, picture and person are cleared here. SetPicture,
// SetPerson, SetSpeed and SetAcceleration therefore have to come after AddEffect, which calls
// this.
void TouchEffect::Init(SurfaceBase* surface, int32_t id, float x, float y,
                       const tovel::vanta::ui::TouchComponent* component, int64_t now) {
    surface_ = surface;
    id_ = id;
    x_ = x;
    y_ = y;
    vx_ = vy_ = ax_ = ay_ = 0;
    time_ = lastFrameTime_ = now;
    key_ = component ? component->GetKey() : 0;
    hasPicture_ = false;
    picture_.image = nullptr;
    person_ = nullptr;
}

void TouchEffect::SetPicture(tovel::vanta::ui::Image* image, const std::array<float, 6>& rect) {
    hasPicture_ = true;
    picture_.image = core::Ref<tovel::vanta::ui::Image>(image);
    picture_.rect = rect;
}

bool TouchEffect::Frame(int64_t now) {
    // The age is taken from the low 32 bits as unsigned numbers, so the subtraction wraps without
    // overflowing. An age of 399 ms goes on; 400 ms ends the effect.
    if (int32_t(uint32_t(uint64_t(now)) - uint32_t(uint64_t(time_))) > DURATION_MS - 1)
        return true;
    // Elapsed time in seconds, so speeds are per second and accelerations per second squared. The
    // position moves with the old speed before the speed changes.
    const double dt = double(now - lastFrameTime_) / 1000.0;
    x_ = float(x_ + dt * vx_);
    y_ = float(y_ + dt * vy_);
    vx_ = Step(vx_, ax_, dt);
    vy_ = Step(vy_, ay_, dt);
    lastFrameTime_ = now;
    return false;
}

void TouchEffect::Draw(Graphics* g, int64_t now) {
    if (!surface_)
        return;
    // The scale ratio is a percentage. Effect positions are in the surface's own units and become
    // screen positions as s * x_ + sx and s * y_ + sy.
    const float s = surface_->GetScaleRatio() / 100;
    const float sx = float(surface_->GetX()), sy = float(surface_->GetY());
    // Age in steps of 50 ms: 0 to 7 during the 400 ms an effect lives. The fading and growing
    // below go by this step, not by the number of frames drawn.
    const int32_t n = int32_t((now - time_) / 50);
    switch (id_) {
        case ID_BUTTON:
            DrawButton(g, s, sx, sy, n);
            break;
        case ID_EIGYOU_COMMAND:
            DrawCommand(g, s, sx, sy, n);
            break;
        case ID_HUMAN:
            DrawPerson(g, s, sx, sy, n);
            break;
        default:
            break;
    }
}

void TouchEffect::DrawButton(Graphics* g, float s, float sx, float sy, int32_t n) {
    // Falls from 160 at step 0 to 34 at step 7, while the third argument of SetRenderMode rises by
    // the same 18 a step.
    const int32_t a = 160 - 18 * n;
    if (a < 1 || !hasPicture_)
        return;
    g->SetRenderMode(1, a, 95 + 18 * n);
    // Half of the growth is taken off the corner, which keeps the centre still. At scale 1 and
    // step 4 the picture is 10 larger and starts 5 further up and left.
    const float grow = s * 2.5f * float(n);
    const auto& r = picture_.rect;
    g->DrawScaledImage(picture_.image.get(), s * x_ + sx - grow / 2, s * y_ + sy - grow / 2,
                       grow + s * r[0], grow + s * r[1], int32_t(r[2] + 0.5f), int32_t(r[3] + 0.5f),
                       int32_t(r[4] + 0.5f), int32_t(r[5] + 0.5f));
    // The graphics object is shared with whatever is drawn next, so the render mode is put back.
    g->SetRenderMode(0, 255, 0);
}

void TouchEffect::DrawCommand(Graphics* g, float s, float sx, float sy, int32_t n) {
    if (!hasPicture_)
        return;
    // Reaches 0 at step 4, so the glow is gone after 200 ms, halfway through the effect's life.
    const int32_t a = 200 - 50 * n;
    if (a < 1)
        return;
    float column = x_;
    // The buttons stand in columns 60 wide, and a tap anywhere in one lights the same 56 wide
    // rectangle, 2 in from its edge: x_ = 75 gives column 62.
    if (x_ >= 0 && x_ < 60) {
        g->SetColor(255, 140, 89);
        column = 2;
    } else if (x_ >= 60 && x_ < 120) {
        g->SetColor(255, 236, 88);
        column = 62;
    } else if (x_ >= 120 && x_ < 180) {
        g->SetColor(113, 196, 255);
        column = 122;
    } else if (x_ >= 180 && x_ < 240) {
        g->SetColor(146, 221, 89);
        column = 182;
    }
    g->SetRenderMode(1, a, 55 + 50 * n);
    g->FillRect(s * column + sx, s * y_ + sy, s * 56, s * 30);
    g->SetRenderMode(0, 255, 0);
}

void TouchEffect::DrawPerson(Graphics* g, float s, float sx, float sy, int32_t n) {
    if (!person_)
        return;
    const bool reduced = SubFormBase::reduceEffectBoost_;
    // At the last step, 7, this leaves 8 when reduced and 23 otherwise, so the copy is nearly gone
    // when the effect ends.
    const int32_t a = reduced ? 113 - 15 * n : 128 - 15 * n;
    if (a < 1)
        return;
    const float z = reduced ? 1.5f + 0.14f * float(n) : 2.0f + 0.3f * float(n);
    // Centres the 240 high floor in the surface: a game height of 320 adds 40 to the platform's
    // own adjustment.
    const float yoff = float(state::WorldState::Get().ANDROID_Y_ADJUST) +
                       float((surface_->GetGameHeight() - 240) / 2);
    const float px = float(person_->EffectX()), py = float(person_->EffectY());
    tovel::vanta::graphics::Matrix m;
    m.PostScale(s, s, 0, 0);
    m.PostTranslate(sx, sy);
    // The zoom comes last and is anchored at the person's place on the screen, so the copy swells
    // there instead of drifting away from the surface's corner.
    m.PostScale(z, z, sx + float(int32_t(s * px)), sy + float(int32_t(s * (yoff + py - 48))));
    const bool filter = g->IsLinearFilter();
    struct Restore {
        Graphics* g;
        bool filter;
        ~Restore() {
            g->SetRenderMode(0, 255, 0);
            g->LinearFilter(filter);
            g->PopMatrix();
        }
    };
    g->PushMatrix(&m);
    // Made right after the push, so the destructor pairs it with a pop even when DrawForEffect
    // throws. The manager's Draw catches such an exception and goes on to the next effect, which
    // must find the matrix, mode and filter as they were.
    Restore restore{g, filter};
    g->SetRenderMode(1, a, 255 - a);
    g->LinearFilter(true);
    person_->DrawForEffect(g, px, yoff + py - 38);
}

// ---- the manager ----

TouchEffectManager::TouchEffectManager() {
    effectsBuffer_.reserve(kReadyEffects);
    for (size_t i = 0; i < kReadyEffects; ++i)
        effectsBuffer_.push_back(std::make_unique<TouchEffect>());
    effects_.reserve(kReadyEffects);
}

TouchEffectManager* TouchEffectManager::GetInstance() {
    TouchEffectManager*& m = Slot();
    if (!m)
        m = new TouchEffectManager();  // lives for the process, like the surfaces
    return m;
}

void TouchEffectManager::ForgetProcess() {
    if (TouchEffectManager* m = Slot()) {
        m->Clear();
        m->clock_ = nullptr;
        // No picture may outlive the test's host.
        for (auto& e : m->effectsBuffer_) {
            e->picture_.image = nullptr;
            e->person_ = nullptr;
            e->surface_ = nullptr;
        }
    }
}

int64_t TouchEffectManager::Now() const {
    return clock_ ? clock_->NowMillis() : java::lang::JSystem::CurrentTimeMillis();
}

TouchEffect* TouchEffectManager::AddEffect(SurfaceBase* surface, int32_t id, float x, float y,
                                           const tovel::vanta::ui::TouchComponent* component) {
    TouchEffect* effect = nullptr;
    for (auto& e : effectsBuffer_) {
        if (!e->running_) {
            effect = e.get();
            break;
        }
    }
    if (!effect) {
        effectsBuffer_.push_back(std::make_unique<TouchEffect>());
        effect = effectsBuffer_.back().get();
        // The running list can hold the whole pool after this, so the push_back in Add does not
        // have to reallocate.
        effects_.reserve(effectsBuffer_.size());
    }
    effect->Init(surface, id, x, y, component, Now());
    Add(effect);
    return effect;
}

// The list stores a bare pointer; the pool keeps ownership, and because it holds unique_ptrs an
// effect's address survives the pool's growth.
void TouchEffectManager::Add(TouchEffect* effect) {
    effect->running_ = true;
    effects_.push_back(effect);
}

void TouchEffectManager::RemoveEffect(int32_t index) {
    if (index < 0 || size_t(index) >= effects_.size())
        return;
    // The flag is cleared before the erase, since afterwards the index names another effect. A
    // cleared flag is what lets AddEffect pick the object again.
    effects_[size_t(index)]->running_ = false;
    effects_.erase(effects_.begin() + index);
}

void TouchEffectManager::RemoveEffect(const TouchEffect* effect) {
    auto it = std::find(effects_.begin(), effects_.end(), effect);
    if (it != effects_.end())
        RemoveEffect(int32_t(it - effects_.begin()));
}

void TouchEffectManager::Clear() {
    for (TouchEffect* e : effects_)
        e->running_ = false;
    effects_.clear();
}

template <class P>
void TouchEffectManager::RemoveIf(P pred) {
    // From the end, so removing never skips the one that slides down.
    for (size_t i = effects_.size(); i-- > 0;)
        if (pred(*effects_[i]))
            RemoveEffect(int32_t(i));
}

void TouchEffectManager::RemoveId(int32_t id) {
    RemoveIf([id](const TouchEffect& e) { return e.id_ == id; });
}

// Draw reads the surface through a bare pointer, so a surface's effects have to be removed before
// it is destroyed.
void TouchEffectManager::RemoveSurface(const SurfaceBase* surface) {
    RemoveIf([surface](const TouchEffect& e) { return e.surface_ == surface; });
}

// Compares only the id contained in the key, where RemoveComponentKey wants the whole key to
// match.
void TouchEffectManager::RemoveComponentId(const SurfaceBase* surface, int32_t componentId) {
    RemoveIf([&](const TouchEffect& e) {
        return e.surface_ == surface &&
               tovel::vanta::ui::TouchComponent::GetId(e.key_) == componentId;
    });
}

void TouchEffectManager::RemoveComponentKey(const SurfaceBase* surface, int64_t key) {
    RemoveIf([&](const TouchEffect& e) { return e.surface_ == surface && e.key_ == key; });
}

void TouchEffectManager::Frame() {
    const int64_t now = Now();
    // Walks from the end because RemoveEffect shifts the later entries down; the ones still to
    // visit keep their index.
    for (size_t i = effects_.size(); i-- > 0;)
        if (effects_[i]->Frame(now))
            RemoveEffect(int32_t(i));
}

void TouchEffectManager::Draw(Graphics* g) {
    const int64_t now = Now();
    for (TouchEffect* e : effects_) {
        try {
            // An effect that throws is logged and skipped, so the others are still drawn.
            e->Draw(g, now);
        } catch (const std::exception& ex) {
            tovel::vanta::util::Log::Print(core::String::FromUtf8(ex.what()));
        }
    }
}

}  // namespace game::boot
