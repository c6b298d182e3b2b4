#pragma once
// One piece of dough in the kitchen's pile of nine places, walked as a snake
// from place 8 to place 0; the bakers take the first piece of the stock.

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

class Dough {
  public:
    static constexpr int32_t NOT_AVAILABLE_TIME = 15;
    static constexpr int32_t NORMAL_SLESHOLD = 100;
    static constexpr int32_t STEP_X = 9;
    static constexpr int32_t STEP_Y = 4;
    static constexpr int32_t PLACES = 9;
    static constexpr std::array<int32_t, PLACES> DOUGH_X{43, 34, 25, 25, 34, 43, 43, 34, 25};
    static constexpr std::array<int32_t, PLACES> DOUGH_Y{66, 66, 66, 62, 62, 62, 58, 58, 58};
    static constexpr int32_t RECORD_SIZE = 12;

    // At rest at a place: available, not rare.
    Dough(int32_t x, int32_t y, int32_t nowPos);
    // A refill: rare when Random(20) is below the number of owned items 9.
    Dough(int32_t x, int32_t y, int32_t nowPos, int32_t endPos, bool available);
    Dough(int32_t x, int32_t y, int32_t nowPos, int32_t endPos, bool available, bool rare);
    // The rare-dough command's piece, flashing for 9 frames.
    Dough(int32_t x, int32_t y, int32_t nowPos, int32_t endPos, bool available, bool rare,
          bool flashEffect);

    // Inline: the pile's pieces step every tick, and the common path calls
    // nothing.
    void Update() {
        if (tovel::common::cfg::Config::DEBUG) [[unlikely]]
            return UpdateUnlessPaused();
        Advance();
    }
    // Update with the developer switches off, for a pass that has asked once.
    void Advance() {
        if (!available_ && frame_ > NOT_AVAILABLE_TIME)
            available_ = true;
        if (frashEffectTime_ > 0)
            --frashEffectTime_;
        // Far from the counter's ends, its step is a plain increment.
        frame_ = uint32_t(frame_) < 2147483645u ? frame_ + 1 : core::NextFrameCount(frame_);
        // Most pieces rest at their end place.
        if (available_ && endPos_ < nowPos_)
            Move();
    }
    void Move();
    void Draw(tovel::vanta::ui::Graphics* g, int32_t x, int32_t y) const;

    void Serialize(java::io::OutputStream& os) const;
    void Deserialize(java::io::InputStream& is);

    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t frame_ = 0;
    int32_t moveFrame_ = 0;
    int32_t nowPos_ = 0;
    int32_t endPos_ = 0;
    bool available_ = false;
    bool rare_ = false;
    int32_t frashEffectTime_ = 0;
    // The appearing drop by frame.
    static constexpr std::array<int32_t, 30> temp{-14, -14, -13, -13, -12, -12, -10, -10,
                                                  -8,  -8,  -6,  -6,  -3,  -3,  0};

  private:
    // The developer switch that pauses the pile.
    void UpdateUnlessPaused();
};

}  // namespace game::data
