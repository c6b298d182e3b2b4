#pragma once
// The drawing context of the phone-style 2D API. One per target: the display
// (a GUI context drawing at once, or into meshes inside frame brackets), an
// image, or an offscreen target. It holds the drawing state and its stacks,
// picks the render passes of each draw, and hands shapes to the mesh back end
// or straight to the host.
//
// Stacks are lists plus counts: entries are reused, pops on an empty stack do
// nothing. Much state is class-wide, so one context draws at a time, on the UI
// thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/Rect.h"
#include "framework/core/String.h"
#include "framework/render/Font.h"
#include "framework/render/ImageMemo.h"
#include "framework/render/Matrix.h"
#include "framework/render/Rectangle.h"
#include "framework/render/ValueStack.h"
#include "host/api/HostGraphics.h"

namespace host {
class Camera;
}

namespace tovel::vanta::graphics {
class Material;
class MeshBuilder;
class MaterialManager;
class MeshManager;
class MeshRecord;
}  // namespace tovel::vanta::graphics

namespace tovel::vanta::ui {

class TextFormat;

class Canvas;
class Image;
class Offscreen;

class Graphics : public core::Object {
  public:
    static constexpr int32_t ANCHOR_LEFT = 1, ANCHOR_CENTER = 2, ANCHOR_RIGHT = 4;
    static constexpr int32_t ANCHOR_TOP = 16, ANCHOR_MIDDLE = 32, ANCHOR_BOTTOM = 64;
    enum class Anchor { Left = 1, Center = 2, Right = 4, Top = 16, Middle = 32, Bottom = 64 };
    static constexpr int32_t OP_REPL = 0, OP_ADD = 1, OP_SUB = 2;
    static constexpr int32_t BLEND_NONE = 0, BLEND_COLOR = 1, BLEND_LIGHT = 2, BLEND_GRAYSCALE = 3;
    static constexpr int32_t FLIP_NONE = 0, FLIP_HORIZONTAL = 1, FLIP_VERTICAL = 2, FLIP_ROTATE = 3,
                             FLIP_ROTATE_LEFT = 4, FLIP_ROTATE_RIGHT = 5;
    static constexpr int32_t AQUA = -16711681, BLACK = -16777216, BLUE = -16776961,
                             FUCHSIA = -65281, GRAY = -8355712, GREEN = -16744448, LIME = -16711936,
                             MAROON = -8388608, NAVY = -16777088, OLIVE = -8355840,
                             PURPLE = -8388480, RED = -65536, SILVER = -4144960, TEAL = -16744320,
                             WHITE = -1, YELLOW = -256;
    static constexpr float DefaultImageExpand = 0.24f;
    enum class Depth { Front = 0, Back = 1 };

    struct ARGB {
        int32_t A = 0, R = 0, G = 0, B = 0;
    };

    // One submission of a draw with its render mode, colour multipliers and material.
    class RenderPass {
      public:
        RenderPass() = default;
        void Init(Graphics* g, graphics::Material* material, const host::Color& colour);
        void Init(Graphics* g, graphics::Material* material, const host::Color* colors, int32_t n);
        void Init(Graphics* g, int32_t op, int32_t src, int32_t dst, int32_t colorRatio,
                  int32_t alphaRatio, const host::Color* colors, int32_t n);
        void Copy(const RenderPass& from);
        // The colours of an image draw, and of a shape draw; shared per colour count.
        const host::Color* Begin();
        const host::Color* BeginShape();
        void End();
        int32_t ColorCount() const { return count_; }

        Graphics* g_ = nullptr;
        int32_t RenderOperator = OP_REPL, RenderSrcRatio = 255, RenderDstRatio = 0;
        graphics::Material* Material = nullptr;
        int32_t opaqueTransOrder_ = -1;
        bool pushBlendColor_ = false;
        int32_t colorRatio_ = 255, alphaRatio_ = 255;

      private:
        void SetColors(const host::Color* colors, int32_t n);
        void Open();
        host::Color OneColors[1];
        const host::Color* Colors = nullptr;
        int32_t count_ = 0;
        host::Color* resultColors_ = nullptr;
    };
    // The passes of one GetRenderPass call; valid until the next call.
    struct PassList {
        RenderPass* passes = nullptr;
        int32_t count = 0;
        RenderPass* begin() const { return passes; }
        RenderPass* end() const { return passes + count; }
    };

    struct GrayscaleImage {
        core::Ref<Image> Source, Gray;
        int32_t X = 0, Y = 0, Width = 0, Height = 0;
    };
    // One queued text of batched mode, drawn as a host label at the flush.
    struct GLText {
        host::Rect Position;
        core::String Text;
        const host::Font* Font = nullptr;
        int32_t Size = 12;
        host::FontStyle Style = host::FontStyle::Normal;
        host::Color Color;
        graphics::Rectangle Clip;
        bool IsClip = false;
        bool Log = false;
        void Init(const host::Rect& pos, const core::String& text, const host::GuiStyle& style,
                  const graphics::Rectangle* clip);
    };
    struct StackState {
        int32_t Clip = 0, Font = 0, RenderMode = 0, Matrix = -1, BlendMode = 0, ClipEnable = 0,
                Origin = 0, RenderQueue = 0, ImageClip = 0, Culling = 0;
        float ImageExpand = 0;
    };
    struct LocalCoordinate {
        int32_t begin_ = -1, index_ = -1;
    };

    // The display context (GUI).
    Graphics();
    // A context drawing into an image.
    Graphics(Image* img, host::Camera* camera);
    // A context of an offscreen target; only a dynamic one keeps the target.
    Graphics(Offscreen* offscreen, bool dynamic);
    ~Graphics() override;

    void Init(Image* img, host::Camera* camera);
    void Init() { ResetRender(); }
    void ResetRender();
    void Dispose(bool keep);

    bool IsGUI() const { return isGUI_; }
    bool IsGLRender() const { return glRender_; }
    bool IsRenderGUIMode() const { return isGUI_ && !glRender_; }
    graphics::MeshManager* GetMeshManager() const { return GetMeshManager(meshId_); }
    graphics::MeshManager* GetMeshManager(int32_t id) const {
        return id >= 0 && size_t(id) < meshManList_.size() ? meshManList_[size_t(id)].get()
                                                           : nullptr;
    }
    int32_t MeshManagerSlots() const { return int32_t(meshManList_.size()); }
    void SetCurrentMeshManager(int32_t id);
    int32_t GetDepthBits() const;
    static Graphics* GetCurrent() { return current_; }
    static void SetCurrent(Graphics* g) { current_ = g; }
    void* GetGraphics() const { return nullptr; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // Frame brackets (display only).
    void BeginGLRender(bool clipEnable);
    void EndGLRender(bool force);
    void FlushGLRender(bool meshOnly);
    // An image's Graphics: renders what it recorded since the last call into
    // its image, which then shows only that, and records anew. Does nothing
    // when nothing was recorded, and for other targets.
    void RenderToImage();
    void GLClear(bool clearDepth, bool clearColor, bool clearStencil, int32_t color);
    void SetGLMatrix(const host::Matrix4& m) { glMatrix_ = m; }
    void SetCameraDepth(int32_t depth) { cameraDepth_ = depth; }
    int32_t CameraDepth() const { return cameraDepth_; }
    int32_t GLRenderCount() const { return glRenderCount_; }
    // The z by which a flush moves every mesh for a camera depth.
    static float CameraDepthZ(int32_t cameraDepth);

    static void InitGUIGroup();
    void UpdateGUIGroup();
    static void EndGUIGroup();

    void BeginMeshRecord();
    core::Ref<graphics::MeshRecord> EndMeshRecord();

    void Scale(float scaleRatio);
    float GetScale() const { return scale_; }
    void Screen(int32_t w, int32_t h);
    virtual void ClearRect(float x, float y, float width, float height);
    int32_t StringWidth(const core::String& s) const { return font_.StringWidth(s); }
    float StringWidthF(const core::String& s) const { return font_.StringWidthF(s); }
    void Lock() {}
    void Unlock(bool) {}
    void CopyArea(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
    void SetSharpnessEnable(bool) {}
    void SetSharpnessEnable(bool, int32_t, int32_t, int32_t) {}
    static void disposeSharpnessBuffer() {}
    static const int32_t* GetSharpnessInfo() {
        static const int32_t none[4] = {0, 0, 0, 0};
        return none;
    }
    static bool IsRenderModeEnable() { return true; }
    static bool CheckAlphaRectEnable() { return true; }
    static bool CheckTransparentImageEnable() { return true; }
    static void SetRenderCache(bool enable) { renderCacheEnable_ = enable; }
    static bool IsRenderCache() { return renderCacheEnable_; }
    // The shortcut for sprites the memo serves (DrawCachedSprite); off, every
    // draw takes the general path, as the tests compare.
    static void SetCachedSpritePath(bool enable) { cachedSpritePath_ = enable; }
    static inline bool DefaultUseFontTexture = false;

    // Clip.
    void SetClip(float x, float y, float w, float h);
    void ClipRect(float x, float y, float width, float height, bool push = false);
    void PushClip();
    void PushClip(float x, float y, float w, float h);
    void PopClip();
    void ClearClip();
    void _setClip(float x, float y, float w, float h);
    bool CheckClip();
    const int32_t* GetClip();
    // Brings the stencil up to the clip region; the common case, nothing
    // changed, stays inline since every image draw asks.
    void UpdateGLClip() {
        if (useFigureClip_ || setFigureClip_)
            return;
        if (isClipRegionGL_ && clipRegionGL_.SameEdges(clipRegion_))
            return;
        WriteGLClip();
    }
    void SetFigureClipBegin(bool clear);
    void SetFigureClipEnd();
    void SetFigureClipMode(bool clip) {
        BreakSpriteRun();
        isFigureClipMask_ = !clip;
    }
    void ClearFigureClip();
    bool IsClipEnable() const { return clipEnable_; }
    bool SetClipEnable(bool enable);
    void PushClipEnable();
    bool PushClipEnable(bool enable);
    void PopClipEnable();
    bool IsStencil() const;
    int32_t ClipEnableCount() const { return clipEnableStack_.Count(); }

    // Image clip and culling.
    void SetImageClip(float x, float y, float width, float height);
    void PushImageClip();
    void PushImageClip(float x, float y, float width, float height);
    void PopImageClip();
    void ClearImageClip();
    const float* GetImageClip() const;
    void SetCulling(float x, float y, float width, float height);
    void PushCulling();
    void PushCulling(float x, float y, float width, float height);
    void PopCulling();
    void ClearCulling() {
        BreakSpriteRun();
        culling_ = tovel::vanta::type::RectF::Null;
    }
    tovel::vanta::type::RectF GetCulling() const { return culling_; }

    // Transforms.
    void SetRenderRect(int32_t x, int32_t y, int32_t w, int32_t h);
    void ClearRenderRect();
    const float* GetRenderRect();
    void SetOrigin(float x, float y);
    int32_t GetOriginX() const { return int32_t(originX_); }
    int32_t GetOriginY() const { return int32_t(originY_); }
    float GetOriginFX() const { return originX_; }
    float GetOriginFY() const { return originY_; }
    void PushOrigin();
    void PushOrigin(float x, float y, bool concat);
    void PopOrigin();
    void UpdateWorldMatrix();
    void UpdateScreenMatrix();
    void PushMatrix(const graphics::Matrix* m);
    void PopMatrix();
    void SetMatrix(const graphics::Matrix* m);
    void InsertMatrix(int32_t index, const graphics::Matrix* m);
    void RemoveMatrix(int32_t index);
    void ClearLocalMatrix();
    graphics::Matrix GetMatrix() const;
    graphics::Matrix GetLocalMatrix() const;
    const graphics::Matrix& GetScreenMatrix() const { return screenMatrix_; }
    bool CheckLocalMatrix() const { return localMatrixIndex_ >= 0 || localCoordinateCount_ > 0; }
    bool CheckLocalCoordinate() const { return localCoordinateCount_ > 0; }
    int32_t LocalMatrixIndex() const { return localMatrixIndex_; }
    // Inline for the common case of no local matrix, where both do nothing.
    bool BeginRenderMatrix(float& x, float& y) {
        if (localMatrixIndex_ < 0 && localCoordinateCount_ <= 0)
            return false;
        return PushRenderMatrix(x, y);
    }
    void EndRenderMatrix() {
        if (backupWorldMatrixCount_ >= 1)
            PopRenderMatrix();
    }
    void BeginLocalCoordination(float x, float y);
    void BeginLocalCoordination() { BeginLocalCoordination(0.0f, 0.0f); }
    void BeginLocalCoordinationRef(float& x, float& y);
    void BeginLocalCoordinationRef(float& x);
    void BeginLocalCoordinationRef(int32_t& x, int32_t& y);
    void BeginLocalCoordinationRef(int32_t& x) {
        int32_t y = 0;
        BeginLocalCoordinationRef(x, y);
    }
    void EndLocalCoordination();

    // Coordinate conversion through the screen matrix.
    void GetTransPoint(float x, float y, float out[2]) const;
    graphics::RectangleF& GetTransRect(float x, float y, float w, float h,
                                       graphics::RectangleF& dst) const;
    graphics::RectangleF& GetTransRectGUI(float x, float y, float w, float h,
                                          graphics::RectangleF& dst) const;
    void GetTransPointGUI(float x, float y, float out[2]) const;
    // Corners (x, y), (x + w, y), (x + w, y + h), (x, y + h), y turned to mesh coordinates.
    void GetTransRectGL(float x, float y, float w, float h, host::Vec3 out[4],
                        bool transform) const;
    void GetTransPointGL(float x, float y, float out[2]) const;
    // The rectangle's edges as x, y, width and height, always mapped.
    void GetTransRectGL(const graphics::RectangleF& rect, host::Vec3 out[4]) const {
        GetTransRectGL(rect.left, rect.top, rect.Width(), rect.Height(), out, true);
    }
    // Maps x and y of every vertex in place; z stays.
    void GetTransPointGL(host::Vec3* vertices, int32_t count) const;
    graphics::RectangleF& GetTransRect(const graphics::RectangleF& rect,
                                       graphics::RectangleF& out) const {
        return GetTransRect(rect.left, rect.top, rect.Width(), rect.Height(), out);
    }
    graphics::RectangleF& GetTransRectGUI(const graphics::RectangleF& rect,
                                          graphics::RectangleF& out) const {
        return GetTransRectGUI(rect.left, rect.top, rect.Width(), rect.Height(), out);
    }
    // The y of mesh coordinates: target height for dynamic managers, 0 for static ones.
    float MeshHeight() const;

    // Render and blend modes.
    void SetRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio);
    void SetRenderMode(int32_t op, int32_t srcRatio);
    void SetRenderMode() { SetRenderMode(OP_REPL, 255, 0); }
    int32_t GetRenderModeOperator() const { return renderOperator_; }
    int32_t GetRenderModeSrcRatio() const { return renderSrcRatio_; }
    int32_t GetRenderModeDstRatio() const { return renderDstRatio_; }
    void PushRenderMode();
    void PushRenderMode(int32_t op, int32_t srcRatio, int32_t dstRatio);
    void PopRenderMode();
    void SetBlendMode(int32_t mode, int32_t color);
    void SetBlendMode(int32_t mode, int32_t r, int32_t g, int32_t b, int32_t a);
    int32_t GetBlendMode() const { return blendMode_; }
    int32_t GetBlendColor() const { return blendRgba_; }
    void PushBlendMode();
    void PushBlendMode(int32_t mode, int32_t color);
    void PushBlendMode(int32_t mode, int32_t r, int32_t g, int32_t b, int32_t a);
    void PopBlendMode();

    // Depth and render queue.
    void SetDepth(float depth);
    float GetDepth() const { return setDepthValue_; }
    void SetDepthOffset(float offset);
    float GetDepthOffset() const { return depthOffset_; }
    void PushDepthOffset();
    void PushDepthOffset(float offset);
    void PopDepthOffset();
    void SetDepthScale(float scale) { depthScale_ = scale; }
    void SetRenderQueue(int32_t queue) {
        BreakSpriteRun();
        renderQueue_ = queue;
    }
    int32_t GetRenderQueue() const { return renderQueue_; }
    void PushRenderQueue();
    void PushRenderQueue(int32_t queue);
    void PopRenderQueue();

    // Images, text and other settings.
    static void SetImageExpand(float expand) { imageExpand_ = expand; }
    static float GetImageExpand() { return imageExpand_; }
    void PushImageExpand();
    void PushImageExpand(float expand);
    void PopImageExpand();
    static void SetOutlineWidth(float w) { outlineWidth_ = w; }
    static float GetOutlineWidth() { return outlineWidth_; }
    static void SetOutlineQuality(int32_t q) { outlineQuality_ = q; }
    static int32_t GetOutlineQuality() { return outlineQuality_; }
    static void SetLineSpace(int32_t s) { lineSpacing_ = s; }
    static int32_t GetLineSpace() { return lineSpacing_; }
    static void SetAutoTextLayout(bool b) { autoTextLayout_ = b; }
    static bool IsAutoTextLayout() { return autoTextLayout_; }
    static void PushAutoTextLayout(bool enable);
    static bool PopAutoTextLayout();
    static bool PeekAutoTextLayout();
    Font GetFont() const { return font_; }
    Font& GetFont(Font& copy) const {
        copy.Copy(font_);
        return copy;
    }
    const Font& CurrentFont() const { return font_; }
    // The current font itself, for string drawing's temporary size changes.
    Font& CurrentFontRef() { return font_; }
    void SetFont(const Font& f);
    void PushFont();
    void PushFont(int32_t fontSize);
    void PushFont(const Font& f);
    void PopFont();
    void SetFlipMode(int32_t mode) { flipmode_ = mode; }
    int32_t GetFlipMode() const { return flipmode_; }
    void SetPictoColorEnabled(bool) {}
    void LinearFilter(bool enable) { linearFilter_ = enable; }
    bool IsLinearFilter() const { return linearFilter_; }
    void BeginState();
    void EndState();

    // Colours and anchors.
    void SetColor(int32_t argb);
    void SetColor(int32_t r, int32_t g, int32_t b) { SetColor(GetColorOfRGB(r, g, b)); }
    void SetColor(int32_t r, int32_t g, int32_t b, int32_t a) {
        SetColor(GetColorOfRGB(r, g, b, a));
    }
    int32_t GetColor() const { return color_; }
    const host::GuiStyle& GuiStyle() const { return guiStyle_; }
    static int32_t GetColorOfRGB(int32_t r, int32_t g, int32_t b);
    static int32_t GetColorOfRGB(int32_t r, int32_t g, int32_t b, int32_t a);
    static int32_t GetColorOfName(int32_t name) { return name; }
    static host::Color ArgbToColor(int32_t argb);
    static host::Color RgbToColor(int32_t rgb);
    static int32_t ColorToRgb(const host::Color& c);
    static int32_t ColorToArgb(const host::Color& c);
    static ARGB GetColorElements(int32_t color);
    static const int32_t* GetAnchorPosition(int32_t x, int32_t y, int32_t w, int32_t h,
                                            int32_t anchor);
    static const float* GetAnchorPositionF(float x, float y, float w, float h, int32_t anchor);

    // Render passes of the current state, in class-wide buffers.
    PassList GetRenderPass(Image* image, const host::Color* colors, int32_t n);
    PassList GetRenderPass(Image* image) { return GetRenderPass(image, &kWhite, 1); }
    PassList GetRenderPass() { return GetRenderPass(nullptr, &kWhite, 1); }
    PassList GetRenderPass(const host::Color& c);
    PassList GetRenderPass(Image* image, const host::Color& c);
    void SetMaterial(graphics::Material* material);
    std::vector<GrayscaleImage>& GrayscaleImages() { return grayscaleImages_; }

    // Images. Sources are in the image's standard pixels; _drawImage applies
    // culling, image clip, flip and crop table, _drawBitmap draws one quad.
    void DrawImage(Image* image, float x, float y);
    void DrawImage(Image* image, float dx, float dy, int32_t sx, int32_t sy, int32_t width,
                   int32_t height);
    void DrawScaledImage(Image* image, float dx, float dy, float width, float height, int32_t sx,
                         int32_t sy, int32_t swidth, int32_t sheight);
    void _drawImage(Image* image, float dx, float dy, float width, float height, int32_t sx,
                    int32_t sy, float swidth, float sheight);
    void _drawBitmap(Image* image, float dx, float dy, float width, float height, float sx,
                     float sy, float swidth, float sheight);
    // A triangle list (three floats per vertex, texels from the top, ARGB per
    // vertex, all optional but the vertices and indices). An active local
    // matrix shifts the caller's vertices by the negated pivot, in place.
    void DrawPolygons(Image* image, core::JArray<float>& verticies,
                      const core::JArray<float>& texCoords, const core::JArray<int32_t>& colors,
                      const core::JArray<int32_t>& indicies, const core::JArray<float>& pivot);
    // Tiles the source from (sx, sy) over the rectangle; leaves the texture on repeat.
    void DrawImageRepeat(Image* image, float x, float y, int32_t sx, int32_t sy, int32_t width,
                         int32_t height);
    // The part of the image a sweep of angles about its centre covers (a radial wipe).
    void DrawImageArc(Image* image, float x, float y, float startAngle, float arcAngle);
    void DrawImageArc(Image* image, float x, float y, int32_t sx, int32_t sy, int32_t width,
                      int32_t height, float startAngle, float arcAngle);
    // A run of image draws under one drawing state (an animation's frame, a
    // person's figure): the shortcut's checks of this Graphics' state are made
    // when the run opens and trusted for the run's sprites. Every call that
    // changes what they read breaks the trust (BreakSpriteRun); a sprite the
    // shortcut refuses breaks it too, and the run checks again after it.
    // Runs nest; an inner one opened after a break checks again.
    void BeginSpriteRun() {
        ++spriteRunDepth_;
        if (!spriteRunTrusted_)
            TrustSpriteRun();
    }
    void EndSpriteRun() {
        if (spriteRunDepth_ > 0 && --spriteRunDepth_ == 0)
            spriteRunTrusted_ = false;
    }
    void BreakSpriteRun() { spriteRunTrusted_ = false; }
    bool SpriteRunTrusted() const { return spriteRunTrusted_; }
    class SpriteRun {
      public:
        explicit SpriteRun(Graphics& g) : g_(g) { g.BeginSpriteRun(); }
        ~SpriteRun() { g_.EndSpriteRun(); }
        SpriteRun(const SpriteRun&) = delete;
        SpriteRun& operator=(const SpriteRun&) = delete;

      private:
        Graphics& g_;
    };
    // What the last _drawBitmap submitted: the back end, the expanded
    // destination before the screen matrix, and the texture rectangle.
    enum class ImageBackEnd { None, GuiTexture, CachedMeshes, RenderPasses };
    struct ImageDraw {
        ImageBackEnd backEnd = ImageBackEnd::None;
        float left = 0, top = 0, right = 0, bottom = 0;
        float tu0 = 0, tv0 = 0, tu1 = 0, tv1 = 0;
        const Image* texture = nullptr;
    };
    static const ImageDraw& LastImageDraw();
    static inline bool imageClipWarning_ = false;

    // Shapes.
    void FillRect(float x, float y, float width, float height);
    void FillRect(float x, float y, float width, float height, int32_t color);
    void FillRectPoint(float l, float t, float r, float b) { FillRect(l, t, r - l, b - t); }
    void FillRectPoint(float l, float t, float r, float b, int32_t color) {
        FillRect(l, t, r - l, b - t, color);
    }
    void FillClipRect(float x, float y, float width, float height);
    void DrawRect(float x, float y, float width, float height);
    void DrawRect(float x, float y, float width, float height, int32_t color);
    void DrawRect2(float x, float y, float w, float h) { DrawRect(x, y, w - 1, h - 1); }
    void DrawRect2(float x, float y, float w, float h, int32_t color) {
        DrawRect(x, y, w - 1, h - 1, color);
    }
    void DrawRectPoint(float l, float t, float r, float b) { DrawRect(l, t, r - l - 1, b - t - 1); }
    void DrawRectPoint(float l, float t, float r, float b, int32_t color) {
        DrawRect(l, t, r - l - 1, b - t - 1, color);
    }
    void DrawLine(float x1, float y1, float x2, float y2, float lineWidth = 1);
    void DrawLine(float x1, float y1, float x2, float y2, float lineWidth, int32_t color);
    void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
    void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int32_t color);
    void FillTriangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) {
        FillTriangle(float(x1), float(y1), float(x2), float(y2), float(x3), float(y3));
    }
    void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle);
    void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle,
                 int32_t color);
    void DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle,
                 float lineWidth);
    void DrawArc2(float x, float y, float w, float h, float startAngle, float arcAngle) {
        DrawArc(x, y, w - 1, h - 1, startAngle, arcAngle, 1);
    }
    void FillRoundRect(float x, float y, float width, float height, float r);
    void FillRoundRect(float x, float y, float width, float height, float r, int32_t color);
    void DrawChars(const char16_t* data, float x, float y, int32_t off, int32_t len);
    // The angles at which an arc from first to last is stepped (first included).
    static int32_t ArcAngles(float first, float last, float step, std::vector<float>& out);

    // Strings through the text seam (RenderHooks). No format: a null
    // TextFormat; colours given here are the outline or shadow colour, the
    // text keeps the current colour.
    void DrawString(const core::String& str, float x, float y,
                    int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP) {
        DrawString(static_cast<const TextFormat*>(nullptr), str, x, y, anchor);
    }
    void DrawString(const TextFormat* lf, const core::String& str, float x, float y,
                    int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP);
    void DrawString(int64_t v, float x, float y, int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP) {
        DrawString(static_cast<const TextFormat*>(nullptr), v, x, y, anchor);
    }
    void DrawString(const TextFormat* lf, int64_t v, float x, float y,
                    int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP) {
        DrawString(lf, core::String::FromUtf8(std::to_string(v)), x, y, anchor);
    }
    void DrawString(const core::String& str, float x, float y, int32_t anchor, int32_t color) {
        DrawString(static_cast<const TextFormat*>(nullptr), str, x, y, anchor, color);
    }
    void DrawString(const TextFormat* lf, const core::String& str, float x, float y, int32_t anchor,
                    int32_t color);
    void DrawString2(const core::String& str, float x, float y,
                     int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP) {
        DrawString2(nullptr, str, x, y, anchor);
    }
    void DrawString2(const TextFormat* lf, const core::String& str, float x, float y,
                     int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP);
    void DrawString2(const core::String& str, float x, float y, int32_t anchor, int32_t color) {
        DrawString2(nullptr, str, x, y, anchor, color);
    }
    void DrawString2(const TextFormat* lf, const core::String& str, float x, float y,
                     int32_t anchor, int32_t color);
    // Outlined and shadowed strings, plain or with mark-up (the "2" forms).
    void DrawStringBold(const core::String& str, float x, float y, int32_t color,
                        int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP) {
        DrawStringBold(nullptr, str, x, y, color, anchor);
    }
    void DrawStringBold(const TextFormat* lf, const core::String& str, float x, float y,
                        int32_t color, int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP);
    void DrawStringBold2(const core::String& str, float x, float y, int32_t color,
                         int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP) {
        DrawStringBold2(nullptr, str, x, y, color, anchor);
    }
    void DrawStringBold2(const TextFormat* lf, const core::String& str, float x, float y,
                         int32_t color, int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP);
    void DrawStringShadow(const core::String& str, float x, float y, int32_t color,
                          int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP) {
        DrawStringShadow(nullptr, str, x, y, color, anchor);
    }
    void DrawStringShadow(const TextFormat* lf, const core::String& str, float x, float y,
                          int32_t color, int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP);
    void DrawStringShadow2(const core::String& str, float x, float y, int32_t color,
                           int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP) {
        DrawStringShadow2(nullptr, str, x, y, color, anchor);
    }
    void DrawStringShadow2(const TextFormat* lf, const core::String& str, float x, float y,
                           int32_t color, int32_t anchor = ANCHOR_LEFT | ANCHOR_TOP);
    // Text in a box of the given width (the text layout wraps it).
    void DrawText(const core::String& str, float x, float y, float width, int32_t anchor) {
        DrawText(nullptr, str, x, y, width, anchor);
    }
    void DrawText(const TextFormat* lf, const core::String& str, float x, float y, float width,
                  int32_t anchor);
    void DrawTextBold(const core::String& str, float x, float y, float width, int32_t color,
                      int32_t anchor) {
        DrawTextBold(nullptr, str, x, y, width, color, anchor);
    }
    void DrawTextBold(const TextFormat* lf, const core::String& str, float x, float y, float width,
                      int32_t color, int32_t anchor);
    void DrawTextShadow(const core::String& str, float x, float y, float width, int32_t color,
                        int32_t anchor) {
        DrawTextShadow(nullptr, str, x, y, width, color, anchor);
    }
    void DrawTextShadow(const TextFormat* lf, const core::String& str, float x, float y,
                        float width, int32_t color, int32_t anchor);
    // Queues a label in batched mode, or draws it in the GUI group.
    void DrawLabel(const host::Rect& guiRect, const core::String& text);
    // The same at a pixel size and in a colour of the call's own.
    void DrawLabel(const host::Rect& guiRect, const core::String& text, int32_t pixelSize,
                   const host::Color& color);
    const host::GuiStyle& GetGuiStyle() const { return guiStyle_; }
    host::GuiStyle& GetGuiStyle() { return guiStyle_; }
    // The text-image switch of the current font, stacked.
    void PushFontTexture(bool use);
    void PopFontTexture();
    int32_t QueuedTextCount() const { return glTextCount_; }
    const GLText& QueuedText(int32_t i) const { return glTextList_.at(size_t(i)); }

    // Resets every class-wide state; for tests.
    static void ResetStatics();
    // The class-wide drawing state that a painting changes, kept across a
    // render nested in another painting.
    struct SharedState {
        Graphics* current = nullptr;
        float imageExpand = DefaultImageExpand;
        graphics::Rectangle guiGroupRect;
        bool isGuiGroupRect = false, guiBeginGroup = false;
        std::vector<bool> autoLayout;
        int32_t autoLayoutCount = 0;
        bool localizeLocked = false;
    };
    static SharedState SaveSharedState();
    static void RestoreSharedState(const SharedState& s);
    static inline int32_t DepthBits = 0;

    // Fields other parts of the back end read.
    Image* render_ = nullptr;
    host::Camera* camera_ = nullptr;
    Offscreen* offscreen_ = nullptr;
    bool isGUI_ = false;
    bool glRender_ = false;
    int32_t color_ = BLACK;
    int32_t renderOperator_ = OP_REPL, renderSrcRatio_ = 255, renderDstRatio_ = 0;
    bool renderIsReplace_ = true;
    int32_t blendMode_ = BLEND_NONE, blendRgba_ = 0;
    host::Color blendColor_{0, 0, 0, 0};
    bool clipEnable_ = false;
    bool setFigureClip_ = false, useFigureClip_ = false, isFigureClipMask_ = false;
    graphics::Rectangle clipRegion_;
    float clipRect_[4] = {};
    bool fontKeep_ = false;
    bool fontScaleOffsetEnable_ = true;
    bool FontTextureBold_ = false;
    static inline int32_t clipWarning_ = 0;

  private:
    // ClearRenderRect without working out the matrix, for callers that do next.
    void FullRenderRect();
    enum class Indices { Quad, Triangle, List };
    void Construct();
    void EmitShape(const host::Vec3* pts, int32_t n, const int32_t* idx, int32_t ni, Indices kind,
                   const char16_t* logName);
    void DrawQuadNow(const host::Vec3 pts[4], const host::Color& c, graphics::Material* m);
    graphics::Material* PassMaterial(RenderPass& p, const host::Color& c);
    // Everything the passes and materials of an image draw depend on.
    DrawState CurrentDrawState(int32_t alphaType) const;
    // CurrentDrawState(alphaType) == d, without building it.
    bool InDrawState(const DrawState& d, int32_t alphaType) const;
    // The builder of the last shape pass without a material of its own, while
    // it serves a pass of alpha a in this state (as an image's memo does).
    graphics::MeshBuilder* ShapeMemoBuilder(float a) const;
    void RememberShape(float a, graphics::MeshBuilder* b);
    void WriteGLClip();
    // The whole of _drawImage for a sprite drawn at once or whose last draw's meshes
    // serve again: no culling, image clip, rotation, local matrix, crop table, render
    // queue or image tasks, a mirror only recorded and off the origin. False, having
    // changed at most the memo's source and run tag, when any of that holds or the
    // memo misses.
    bool DrawCachedSprite(Image* image, float dx, float dy, float width, float height, float sx,
                          float sy, float swidth, float sheight);
    // Whether the state lets the shortcut draw, and what the run's sprites
    // then compare their memos with.
    void TrustSpriteRun();
    bool PushRenderMatrix(float& x, float& y);
    void PopRenderMatrix();
    void ArcShape(float x, float y, float width, float height, float startAngle, float arcAngle,
                  float lineWidth, bool fill);
    static bool RangeOfArc(float startAngle, float arcAngle, float& first, float& last);

    Canvas* canvas_ = nullptr;
    int32_t renderRect_[4] = {};
    int32_t width_ = 0, height_ = 0;
    int32_t flipmode_ = FLIP_NONE;
    bool linearFilter_ = true;
    host::GuiStyle guiStyle_;
    float scale_ = 100;
    graphics::Matrix backupMatrix_;
    int32_t meshId_ = 0;
    std::vector<std::unique_ptr<graphics::MeshManager>> meshManList_;
    int32_t glRenderCount_ = 0;
    host::Matrix4 glMatrix_;
    std::shared_ptr<host::Mesh> clearMesh_;
    int32_t cameraDepth_ = 0;
    float imageClip_[4];
    ValueStack<std::array<float, 4>> imageClipStack_;
    tovel::vanta::type::RectF culling_;
    ValueStack<tovel::vanta::type::RectF> cullingStack_;
    int32_t glTextCount_ = 0;
    std::vector<GLText> glTextList_;
    ValueStack<bool> useFontTextureStack_;
    ValueStack<std::array<int32_t, 3>> renderModeStack_;
    ValueStack<std::array<int32_t, 2>> blendModeStack_;
    ValueStack<std::array<float, 4>> clipStack_;
    graphics::Rectangle clipRegionGL_;
    bool isClipRegionGL_ = false;
    ValueStack<bool> clipEnableStack_;
    Font font_;
    int32_t fontCount_ = 0;  // Font::Set, not assignment, saves a font
    std::vector<Font> fontStack_;
    graphics::Matrix worldMatrix_;
    struct Level {
        graphics::Matrix M, P;
    };
    std::vector<Level> localMatrixStack_;
    int32_t localMatrixIndex_ = -1;
    graphics::Matrix screenMatrix_;
    // The inputs the world matrix was last worked out from, while both it and
    // the screen matrix (no local level) are still that answer: a frame sets
    // the same origin, scale and rectangle again and again.
    struct WorldInputs {
        int32_t x, y;
        uint32_t scale, originX, originY;  // bits: NaN and -0 compare as stored
        bool operator==(const WorldInputs&) const = default;
    };
    WorldInputs worldInputs_{};
    bool worldKnown_ = false;
    int32_t backupWorldMatrixCount_ = 0;
    std::vector<graphics::Matrix> backupWorldMatrix_;
    int32_t renderMatrixEnableCount_ = 0;
    std::vector<bool> renderMatrixEnable_;
    std::vector<LocalCoordinate> localCoordinates_;
    int32_t localCoordinateCount_ = 0;
    graphics::Material* renderForceMaterial_ = nullptr;
    core::Ref<core::Object> renderForceMaterialRef_;
    uint64_t forcedMaterialSerial_ = 0;
    float originX_ = 0, originY_ = 0;
    ValueStack<std::array<float, 2>> originStack_;
    float depthOffset_ = 0;
    ValueStack<float> depthOffsetStack_;
    float depthScale_ = 100;
    int32_t renderQueue_ = 0;
    ValueStack<int32_t> renderQueueStack_;
    ValueStack<float> imageExpandStack_;
    ValueStack<StackState> stackState_;
    std::vector<GrayscaleImage> grayscaleImages_;
    int32_t getClip_tmp_[4] = {};
    Font fontBuf_;
    float getRenderRect_tmp_[4] = {};
    float setDepthValue_ = 0;
    graphics::MaterialManager* mateMan_ = nullptr;
    int32_t spriteRunDepth_ = 0;
    bool spriteRunTrusted_ = false;
    bool spriteRunGuiDirect_ = false;
    float spriteRunMeshHeight_ = 0;
    // The drawing state of the last trusted run (alpha type 0), and its tag:
    // a new tag whenever that state changes, never reused.
    DrawState spriteRunState_;
    uint64_t spriteRunTag_ = 0;
    struct {
        DrawState state;
        uint32_t alpha = 0;  // its bits
        graphics::MeshBuilder* builder = nullptr;
    } shapeMemo_;
    static inline uint64_t spriteRunTags_ = 0;

    static inline const host::Color kWhite{1, 1, 1, 1};
    static inline Graphics* current_ = nullptr;
    static inline bool renderCacheEnable_ = true;
    static inline bool cachedSpritePath_ = true;
    static inline float outlineWidth_ = 1.0f;
    static inline int32_t outlineQuality_ = 0;
    static inline int32_t lineSpacing_ = 0;
    static inline float imageExpand_ = DefaultImageExpand;
    static inline bool autoTextLayout_ = false;
};

}  // namespace tovel::vanta::ui
