#pragma once
// What a sprite animation needs of the drawing context and of the resource
// set that owns it.
//
// The drawing code speaks to this narrow surface: Graphics answers it
// (SebGraphics), tests record it. The constants keep the values Graphics
// gives them.

#include <cstdint>
#include <unordered_map>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/render/Image.h"

namespace tovel::vanta::ui {

// The images an animation draws from.
using SebImage = Image;
using SebImages = core::JArray<core::Ref<SebImage>>;
// Texture id -> image: stands in for the listed image of that id.
using SebCustomImages = std::unordered_map<int32_t, core::Ref<SebImage>>;

// The drawing calls of an animation. Coordinates are the Graphics' own.
class SebCanvas {
  public:
    static constexpr int32_t ANCHOR_LEFT = 1;
    static constexpr int32_t ANCHOR_CENTER = 2;
    static constexpr int32_t ANCHOR_RIGHT = 4;
    static constexpr int32_t ANCHOR_TOP = 16;
    static constexpr int32_t ANCHOR_MIDDLE = 32;
    static constexpr int32_t ANCHOR_BOTTOM = 64;
    static constexpr int32_t OP_REPL = 0;
    static constexpr int32_t OP_ADD = 1;
    static constexpr int32_t OP_SUB = 2;
    static constexpr int32_t FLIP_NONE = 0;
    static constexpr int32_t FLIP_HORIZONTAL = 1;
    static constexpr int32_t FLIP_VERTICAL = 2;

    virtual ~SebCanvas() = default;

    // A local matrix or local coordinate frame is active.
    virtual bool CheckLocalMatrix() = 0;
    // PushMatrix (Matrix::TranslateTemporary (x, y)) and PopMatrix.
    virtual void PushTranslation(float x, float y) = 0;
    virtual void PopMatrix() = 0;
    // BeginLocalCoordination (ref x, ref y): with local matrices active, a
    // local frame at (x, y), and x, y become 0. The other form starts the
    // frame at (x, y) whatever is active.
    virtual void BeginLocalCoordination(float& x, float& y) = 0;
    virtual void BeginLocalCoordinationAt(float x, float y) = 0;
    virtual void EndLocalCoordination() = 0;

    virtual int32_t GetRenderModeOperator() = 0;
    virtual int32_t GetRenderModeSrcRatio() = 0;
    virtual void PushRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio) = 0;
    virtual void PopRenderMode() = 0;
    virtual void PushBlendMode(int32_t mode, int32_t color) = 0;
    virtual void PopBlendMode() = 0;

    virtual void SetColor(int32_t argb) = 0;
    virtual void FillRect(float x, float y, float width, float height) = 0;
    virtual void DrawRect(float x, float y, float width, float height) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2, float lineWidth) = 0;
    virtual void SetFlipMode(int32_t mode) = 0;
    // A null image draws nothing.
    virtual void DrawImage(SebImage* image, float dx, float dy, int32_t sx, int32_t sy,
                           int32_t width, int32_t height) = 0;
    virtual void DrawScaledImage(SebImage* image, float dx, float dy, float width, float height,
                                 int32_t sx, int32_t sy, int32_t swidth, int32_t sheight) = 0;
    virtual void SetDepth(float depth) = 0;

    // A run of image draws under one state (Graphics::BeginSpriteRun); a
    // canvas over a Graphics lets it through, others need not.
    virtual void BeginSpriteRun() {}
    virtual void EndSpriteRun() {}
    class SpriteRun {
      public:
        explicit SpriteRun(SebCanvas& c) : c_(c) { c.BeginSpriteRun(); }
        ~SpriteRun() { c_.EndSpriteRun(); }
        SpriteRun(const SpriteRun&) = delete;
        SpriteRun& operator=(const SpriteRun&) = delete;

      private:
        SebCanvas& c_;
    };

    // Graphics::GetColorOfRGB: opaque, each component clamped to 0..255.
    static int32_t GetColorOfRGB(int32_t r, int32_t g, int32_t b);
};

// The resource set that owns an animation (ResourceManager): its images.
class SebOwner {
  public:
    virtual ~SebOwner() = default;
    // The set's image array (may be null).
    virtual const SebImages& GetImages() const = 0;
    // The set's custom images, or null.
    virtual const SebCustomImages* CustomImages() const = 0;
    // The custom image of texId when there is one and it is not disposed,
    // else element texId of img; null outside it.
    virtual SebImage* GetImage(int32_t texId) const = 0;
};

}  // namespace tovel::vanta::ui
