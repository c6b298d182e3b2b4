#pragma once
// A drawable item: an animation frame and a drawing callback under one
// blend mode, with the rectangle it covers.

#include <cstdint>
#include <functional>

#include "framework/core/Object.h"
#include "framework/core/Rect.h"
#include "framework/text/Seb.h"

namespace tovel::vanta::ui {

class RenderContents : public core::Object {
  public:
    using RenderMethodDelegate = std::function<void(SebCanvas& g, type::RectF rc)>;

    // The frame's bounding rectangle is the item's rectangle.
    RenderContents(core::Ref<Seb> seb, int32_t frame = 0, int32_t blendMode = 0,
                   int32_t blendColor = 0);
    RenderContents(RenderMethodDelegate method, type::Rect rect, int32_t blendMode,
                   int32_t blendColor);
    RenderContents(core::Ref<Seb> seb, int32_t frame, RenderMethodDelegate method,
                   int32_t blendMode, int32_t blendColor);

    // Under the blend mode: the frame (wrapped, all layers, the owner's
    // images), then the callback in a local frame at (x, y).
    void Draw(SebCanvas& g, float x, float y);
    // The animation's name; the default text without an animation.
    core::String ToString() const override;

    const core::Ref<Seb>& GetSeb() const { return seb_; }
    void SetSeb(core::Ref<Seb> seb) { seb_ = std::move(seb); }
    int32_t GetFrame() const { return frame_; }
    void SetFrame(int32_t frame) { frame_ = frame; }
    int32_t GetBlendMode() const { return blendMode_; }
    void SetBlendMode(int32_t mode) { blendMode_ = mode; }
    int32_t GetBlendColor() const { return blendColor_; }
    void SetBlendColor(int32_t color) { blendColor_ = color; }
    const RenderMethodDelegate& GetRenderMethod() const { return renderMethod_; }
    void SetRenderMethod(RenderMethodDelegate method) { renderMethod_ = std::move(method); }

    type::Rect Rectangle;

  private:
    core::Ref<Seb> seb_;
    int32_t frame_ = 0;
    int32_t blendMode_ = 0;
    int32_t blendColor_ = 0;
    RenderMethodDelegate renderMethod_;
};

}  // namespace tovel::vanta::ui
