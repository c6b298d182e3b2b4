/*
 * Draws an optional animation frame and then an optional callback at one position, between a
 * single push and pop of the blend mode. The constructors with an animation take the item's
 * rectangle from the frame once; Draw later hands that rectangle, moved by (x, y), to the
 * callback. Blend mode 0 means no push, and so no pop.
 */
#include "framework/text/RenderContents.h"

namespace tovel::vanta::ui {

namespace {

type::Rect FrameRect(const core::Ref<Seb>& seb, int32_t frame) {
    if (!seb)
        return type::Rect();
    // The reference points at a buffer of the calling thread that the next such call overwrites,
    // so the four values are copied out at once.
    const auto& r = seb->GetBoundingRect(frame);
    return type::Rect(r[0], r[1], r[2], r[3]);
}

}  // namespace

// Rectangle is declared before seb_ and therefore initialised first, so FrameRect still sees the
// animation before it is moved from.
RenderContents::RenderContents(core::Ref<Seb> seb, int32_t frame, int32_t blendMode,
                               int32_t blendColor)
    : Rectangle(FrameRect(seb, frame)),
      seb_(std::move(seb)),
      frame_(frame),
      blendMode_(blendMode),
      blendColor_(blendColor) {}

RenderContents::RenderContents(RenderMethodDelegate method, type::Rect rect, int32_t blendMode,
                               int32_t blendColor)
    : Rectangle(rect),
      blendMode_(blendMode),
      blendColor_(blendColor),
      renderMethod_(std::move(method)) {}

RenderContents::RenderContents(core::Ref<Seb> seb, int32_t frame, RenderMethodDelegate method,
                               int32_t blendMode, int32_t blendColor)
    : Rectangle(FrameRect(seb, frame)),
      seb_(std::move(seb)),
      frame_(frame),
      blendMode_(blendMode),
      blendColor_(blendColor),
      renderMethod_(std::move(method)) {}

void RenderContents::Draw(SebCanvas& g, float x, float y) {
    if (blendMode_ != 0)
        g.PushBlendMode(blendMode_, blendColor_);
    if (seb_)
        seb_->Draw(g, x, y, frame_, -1);
    if (renderMethod_) {
        g.BeginLocalCoordinationAt(x, y);
        renderMethod_(g, type::RectF(x + float(Rectangle.X), y + float(Rectangle.Y),
                                     float(Rectangle.Width), float(Rectangle.Height)));
        g.EndLocalCoordination();
    }
    if (blendMode_ != 0)
        g.PopBlendMode();
}

core::String RenderContents::ToString() const {
    if (!seb_)
        return core::Object::ToString();
    return seb_->GetName().IsNull() ? core::String(u"") : seb_->GetName();
}

}  // namespace tovel::vanta::ui
