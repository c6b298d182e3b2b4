#pragma once
// An inline picture that the mark-up tag "<pic=key>" draws inside text: a
// sprite animation with its frame, pace, offsets, extra width, transform,
// scale and colour switch. Widths in text count in twelfths of the font
// height.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/render/Matrix.h"
#include "framework/text/Seb.h"

namespace tovel::vanta::ui {

class Pictograph {
  public:
    // A wait below 1 is stored as 1; the transform starts as the identity.
    Pictograph(core::String key, core::Ref<Seb> seb, int32_t frame, int32_t wait, int32_t x,
               int32_t y, int32_t margin, int32_t scale, bool enableColor);

    const core::String& Key() const { return key_; }
    const core::Ref<Seb>& GetSeb() const { return seb_; }
    void SetSeb(core::Ref<Seb> seb) { seb_ = std::move(seb); }
    // The frame shown; -1 animates through all frames.
    int32_t GetFrame() const { return frame_; }
    void SetFrame(int32_t frame) { frame_ = frame; }
    // Draws per animation frame when animating.
    int32_t GetWait() const { return wait_; }
    void SetWait(int32_t wait) { wait_ = wait; }
    int32_t GetX() const { return x_; }
    void SetX(int32_t x) { x_ = x; }
    int32_t GetY() const { return y_; }
    void SetY(int32_t y) { y_ = y; }
    // Extra width after the picture.
    int32_t GetMargin() const { return margin_; }
    void SetMargin(int32_t margin) { margin_ = margin; }
    // Applied when drawing and when measuring the width.
    const core::Ref<graphics::Matrix>& GetTransform() const { return transform_; }
    void SetTransform(core::Ref<graphics::Matrix> transform) { transform_ = std::move(transform); }
    // Percent, 100 as drawn.
    int32_t GetScale() const { return scale_; }
    void SetScale(int32_t scale) { scale_ = scale; }
    // Sprites without a blend mode are tinted with the current colour.
    bool GetEnableColor() const { return enableColor_; }
    void SetEnableColor(bool enable) { enableColor_ = enable; }

  private:
    friend class TextLayout;
    core::String key_;
    core::Ref<Seb> seb_;
    int32_t frame_;
    int32_t wait_;
    int32_t x_;
    int32_t y_;
    int32_t margin_;
    core::Ref<graphics::Matrix> transform_;
    int32_t scale_;
    bool enableColor_;
};

}  // namespace tovel::vanta::ui
