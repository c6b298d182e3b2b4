#pragma once
// One baked sweet on its way from an oven to the stock basket: it hops out
// of the oven, rides the conveyor, drops to the basket and waits in its slot
// until a clerk takes it, or erases itself when the basket is full.

#include <array>
#include <cstdint>

#include "framework/core/Config.h"
#include "framework/core/IntMath.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace tovel::vanta::ui {
class Graphics;
}

namespace game::data {

class TempSucret {
  public:
    static constexpr float G = 0.4f;
    static constexpr int32_t GROUND_DEFAULT = 76;
    static constexpr float E = 0.15f;
    static constexpr float FRICTION = 0.8f;
    static constexpr int32_t MIN_X = -10;
    static constexpr int32_t MAX_X = 110;
    static constexpr int32_t SLIDE_ZURE_X = 5;
    static constexpr int32_t FLASH_TIME = 800;
    static constexpr int32_t ERASE_TIME = 900;
    static constexpr int32_t SUCRET_KIND_NONE = -1;
    static constexpr int32_t SUCRET_KIND_DONUT = 0;
    static constexpr int32_t SUCRET_KIND_SHORT = 1;
    static constexpr int32_t SUCRET_KIND_CHOCO = 2;
    static constexpr int32_t SUCRET_KIND_PDING = 3;
    static constexpr int32_t SUCRET_KIND_PUFF = 4;
    static constexpr int32_t SUCRET_KIND_ICE = 5;
    static constexpr int32_t RECORD_SIZE = 27;
    static constexpr int32_t BOX_KINDS = 26;  // box pictures per tint

    static constexpr std::array<int32_t, 4> zureX_{0, 7, 2, 9};
    static constexpr std::array<int32_t, 4> zureY_{1, 1, 5, 5};

    TempSucret(int32_t x, int32_t y, int32_t sucretKind, bool rare);

    // The step of the conveyor and the drop: 2 pixels with the transport
    // item, else 1. Owned items do not change while the conveyor steps, so
    // one pass over the list asks once and hands the answer to every sweet.
    static int32_t ConveyorStep();
    void Update() { Update(ConveyorStep()); }
    // Inline: the conveyor steps a few dozen sweets every tick, and the
    // common path calls nothing.
    void Update(int32_t step) {
        if (tovel::common::cfg::Config::DEBUG) [[unlikely]]
            return UpdateUnlessPaused(step);
        Advance(step);
    }
    // Update with the developer switches off, for a pass that has asked
    // once; true when the sweet has just erased itself (the only step that
    // sets eraseMyself_).
    bool Advance(int32_t step);
    // The hop; inline too, as a few sweets hop every tick.
    void Move() {
        vy_ += G;
        y_ += core::FloatToInt(vy_);
        if (y_ >= GROUND_DEFAULT) {
            y_ = GROUND_DEFAULT;
            vy_ *= -E;
            vx_ = defVx_ * FRICTION;
            defVx_ *= FRICTION;
            if (vy_ > -0.6f)
                vy_ = 0;
        }
    }
    // A waiting sweet moves down one slot; one on the conveyor stays.
    void SubKagoNo();
    // At the sweet's own position; the other arguments are not used.
    void Draw(tovel::vanta::ui::Graphics* g, int32_t x = 0, int32_t y = 0, int32_t frame = 0) const;
    // The box frame shown now (rare sweets cycle their tints).
    int32_t BoxFrame() const;

    void Serialize(java::io::OutputStream& os) const;
    void Deserialize(java::io::InputStream& is);

    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t frame_ = 0;
    int32_t jumpNow_ = 36;
    int32_t xzure_count = 0;
    bool available_ = false;
    bool rare_ = false;
    int32_t sucretKind_ = 0;
    float vx_ = 0;
    float vy_ = -2.4f;
    float defVx_ = 0;
    float defVy_ = -2.4f;
    int32_t kagoNo_ = 0;
    bool eraseMyself_ = false;

  private:
    static constexpr int32_t kConveyorEnd = 196;
    static constexpr int32_t kDropEnd = 104;

    // The developer switch that pauses the stock's movement.
    void UpdateUnlessPaused(int32_t step);
    // The rare end of the drop: the basket slot, or erased when it is full.
    void Arrive();
};

inline bool TempSucret::Advance(int32_t step) {
    ++frame_;
    if (jumpNow_ >= 1) {
        --jumpNow_;
        Move();
        return false;
    }
    // Riding, dropping or at the basket, by tests: the list keeps its sweets
    // in much the same order from tick to tick, so the predictor mostly
    // follows them; computing all three phases as masks took twice the
    // instructions and measured slower.
    if (x_ <= kConveyorEnd) {
        x_ += step;
        return false;
    }
    if (y_ <= kDropEnd) {
        y_ += step;
        // A sideways shift when the count before its increment is 2..4,
        // which puts the count back to 0.
        if (uint32_t(xzure_count) - 2u <= 2u) {
            x_ += step;
            xzure_count = 0;
        } else {
            ++xzure_count;
        }
        return false;
    }
    if (!available_) [[unlikely]] {
        Arrive();
        return eraseMyself_;
    }
    return false;
}

}  // namespace game::data
