#pragma once
// Tap effects: short animations drawn over every surface where the player
// touched something (a swelling arrow, a glowing command button, an enlarged
// fading copy of a person on the shop floor). The surface manager draws them
// after the surfaces and advances them once per draw pass. Effect objects are
// kept for reuse and never freed, so a steady frame allocates nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Object.h"

namespace host {
class Clock;
}
namespace tovel::vanta::ui {
class Graphics;
class Image;
class SurfaceBase;
class TouchComponent;
}  // namespace tovel::vanta::ui

namespace game::boot {

// A person touched on the shop floor, as its tap effect draws it. The
// floor's person implements it.
class TouchEffectPerson {
  public:
    virtual ~TouchEffectPerson() = default;
    virtual int32_t EffectX() const = 0;
    virtual int32_t EffectY() const = 0;
    // Human::Draw in its current frame at (x, y).
    virtual void DrawForEffect(tovel::vanta::ui::Graphics* g, float x, float y) = 0;
};

class TouchEffect {
  public:
    using Graphics = tovel::vanta::ui::Graphics;
    using SurfaceBase = tovel::vanta::ui::SurfaceBase;

    static constexpr int32_t ID_BUTTON = 0, ID_EIGYOU_COMMAND = 1, ID_HUMAN = 2, ID_MAPCHIP = 3;
    static constexpr int32_t DURATION_MS = 400;

    // A control's picture: the image with its drawn size and source
    // rectangle in the image's own pixels.
    struct Picture {
        core::Ref<tovel::vanta::ui::Image> image;
        std::array<float, 6> rect{};  // drawn w, h, source x, y, w, h
    };

    void Init(SurfaceBase* surface, int32_t id, float x, float y,
              const tovel::vanta::ui::TouchComponent* component, int64_t now);
    // True once the effect has ended.
    bool Frame(int64_t now);
    void Draw(Graphics* g, int64_t now);
    void SetPicture(tovel::vanta::ui::Image* image, const std::array<float, 6>& rect);
    void SetPerson(TouchEffectPerson* person) { person_ = person; }
    void SetSpeed(float vx, float vy) { vx_ = vx, vy_ = vy; }
    void SetAcceleration(float ax, float ay) { ax_ = ax, ay_ = ay; }

    SurfaceBase* surface_ = nullptr;
    float x_ = 0, y_ = 0;
    float vx_ = 0, vy_ = 0;
    float ax_ = 0, ay_ = 0;
    int64_t time_ = 0;
    int64_t key_ = 0;
    int32_t id_ = ID_BUTTON;
    int64_t lastFrameTime_ = 0;
    bool hasPicture_ = false;
    Picture picture_;
    TouchEffectPerson* person_ = nullptr;
    bool running_ = false;

  private:
    void DrawButton(Graphics* g, float s, float sx, float sy, int32_t n);
    void DrawCommand(Graphics* g, float s, float sx, float sy, int32_t n);
    void DrawPerson(Graphics* g, float s, float sx, float sy, int32_t n);
};

class TouchEffectManager {
  public:
    using Graphics = tovel::vanta::ui::Graphics;
    using SurfaceBase = tovel::vanta::ui::SurfaceBase;

    // A few effects made with the manager: taps as quick as a player's find
    // one ready.
    static constexpr size_t kReadyEffects = 8;
    TouchEffectManager();

    static TouchEffectManager* GetInstance();
    // Every effect gone and the clock back to the system's (the objects stay).
    // Nothing calls it; the tests do.
    static void ForgetProcess();

    // The time base; null: JSystem::CurrentTimeMillis. Not owned.
    void SetClock(const host::Clock* clock) { clock_ = clock; }
    int64_t Now() const;

    TouchEffect* AddEffect(SurfaceBase* surface, int32_t id, float x, float y,
                           const tovel::vanta::ui::TouchComponent* component);
    void Add(TouchEffect* effect);
    void RemoveEffect(int32_t index);
    void RemoveEffect(const TouchEffect* effect);
    void Clear();
    // Nothing calls it.
    void RemoveId(int32_t id);
    void RemoveSurface(const SurfaceBase* surface);
    // Nothing calls these two.
    void RemoveComponentId(const SurfaceBase* surface, int32_t componentId);
    void RemoveComponentKey(const SurfaceBase* surface, int64_t key);
    void Frame();
    void Draw(Graphics* g);

    int32_t Count() const { return int32_t(effects_.size()); }
    TouchEffect* Get(int32_t index) const { return effects_.at(size_t(index)); }
    // Objects made so far: the most that ever ran at once.
    int32_t BufferSize() const { return int32_t(effectsBuffer_.size()); }

  private:
    template <class P>
    void RemoveIf(P pred);

    std::vector<TouchEffect*> effects_;  // running, oldest first
    std::vector<std::unique_ptr<TouchEffect>> effectsBuffer_;
    const host::Clock* clock_ = nullptr;
};

}  // namespace game::boot
