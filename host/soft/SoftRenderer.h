#pragma once
// The software renderer behind the Graphics interface, shared by every host.

#include <memory>
#include <span>
#include <vector>

#include "host/api/HostGraphics.h"
#include "host/soft/Raster.h"
#include "host/soft/SoftGuiLayout.h"
#include "host/soft/SoftTexture.h"

namespace host::soft {

// Renders into RGBA8 surfaces: the screen (24-bit depth with stencil) or render textures.
class SoftRenderer final : public Graphics {
  public:
    // The screen starts at the given size; `text` serves the labels (it must outlive this).
    SoftRenderer(int screenWidth, int screenHeight, TextEngine& text);

    void ResizeScreen(int w, int h);                  // new screen size, content cleared
    SoftRenderTexture& Screen() { return *screen_; }  // the screen's surface
    const SoftRenderTexture& Screen() const { return *screen_; }  // the screen's surface

    std::shared_ptr<Texture> CreateTexture(int w, int h, TextureFormat f) override;
    // A side above the largest target side (SetMaxRenderTargetSize) is cut to it, as a
    // device gives the largest target it can.
    std::shared_ptr<RenderTexture> CreateRenderTexture(int w, int h, int depthBits,
                                                       TextureFormat f) override;
    void SetMaxRenderTargetSize(int side) { maxTargetSide_ = side; }  // 0: no limit
    int MaxRenderTargetSize() const { return maxTargetSide_; }
    std::shared_ptr<Mesh> CreateMesh() override;
    const Texture& WhiteTexture() override { return *white_; }
    std::optional<Image> DecodeImage(std::span<const uint8_t> bytes) const override;

    void SetRenderTarget(RenderTexture* target) override;
    RenderTexture* RenderTarget() const override { return target_; }
    int TargetWidth() const override { return surface().width; }
    int TargetHeight() const override { return surface().height; }
    void SetViewport(const RectInt& r) override { viewport_ = r; }
    void Clear(uint8_t bits, const Color& color, float depth, uint8_t stencil) override;
    void ReadPixels(const RectInt& src, Texture& dst, int dx, int dy) override;

    void PushMatrix() override { stack_.push_back({projection_, model_}); }
    void PopMatrix() override;
    void LoadPixelMatrix() override;
    void LoadProjection(const Matrix4& m) override { projection_ = m; }
    void LoadModel(const Matrix4& m) override { model_ = m; }
    void MultModel(const Matrix4& m) override { model_ = model_ * m; }

    void DrawMesh(const Mesh& mesh, const Matrix4& matrix, const Material& material) override;
    void DrawPrimitives(PrimitiveType type, std::span<const Vertex> vertices,
                        const Material& material) override;
    void DrawIndexed(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                     const Material& material) override;
    // Each draw in turn; or, where all but the last write depth and cover what lies
    // behind, each passes its depth test over the depths before and the last one's
    // depths go unread, all their primitives farthest first, each in its draw's
    // state, without depth tests and writes (the same pixels).
    void DrawIndexedGroup(std::span<const IndexedDraw> draws) override;

    void BeginGroup(const Rect& r) override;
    void EndGroup() override;
    void DrawGuiTexture(const Rect& r, const Texture& tex, const Rect& uv,
                        bool alphaBlend) override;
    void DrawLabel(const Rect& r, std::string_view utf8, const GuiStyle& style) override;
    void DrawBox(const Rect& r, const GuiStyle& style) override;
    void SetBackgroundColor(const Color& c) override { background_ = c; }
    Color BackgroundColor() const override { return background_; }
    GuiStyle DefaultStyle(GuiStyleKind kind) const override;
    TextEngine& Text() override { return text_; }
    GuiLayout& Layout() override { return layout_; }

    // Off: draw calls are counted but touch no pixel (benchmarks of the
    // game's own frame cost); the framework, told so, skips its uploads.
    void SetRasterise(bool on) { rasterise_ = on; }
    // Off: only the screen's pixels are left alone, frame by frame; every
    // other step (uploads, offscreen targets) is as when drawing, so a frame
    // drawn after many skipped ones is the frame a drawing run gives.
    void SetScreenPixels(bool on) { screenPixels_ = on; }
    int DrawCallCount() const override { return drawCalls_; }
    void ResetDrawCallCount() override { drawCalls_ = 0; }
    bool DrawsPixels() const override { return rasterise_; }

  private:
    bool Rasterising() const { return rasterise_ && (screenPixels_ || target_); }
    struct Saved {
        Matrix4 projection, model;
    };
    struct Group {
        RectInt clip;       // in target pixels
        float originX = 0;  // GUI origin of the group
        float originY = 0;
    };

    Surface& surface() const;
    // False: nothing can be drawn. The vertices, transformed, let a depth
    // test that passes everywhere be left out; their primitives are the
    // indices' triangles or (group > 0) runs of group vertices.
    bool Prepare(const Material& m, DrawContext& dc, std::span<const ScreenVertex> v = {},
                 std::span<const uint32_t> indices = {}, int group = 0) const;
    // After a draw that wrote the stencil: whether it now holds a clip rectangle.
    void NoteStencil(const DrawContext& dc);
    const Matrix4& Mvp();
    void Transform(std::span<const Vertex> in, const Matrix4& mvp);
    void TransformInto(std::span<const Vertex> in, const Matrix4& mvp, ScreenVertex* out) const;
    bool Interleaves(std::span<const IndexedDraw> draws) const;
    void TransformMesh(const class SoftMesh& mesh, const Matrix4& mvp);
    void DrawTransformedIndexed(DrawContext& dc, std::span<const uint32_t> indices);
    void DrawLine(DrawContext& dc, const ScreenVertex& a, const ScreenVertex& b);
    RectInt GuiClip() const;
    Rect GuiToPixels(const Rect& r) const;  // GUI rectangle to target pixels (y up)

    TextEngine& text_;
    std::unique_ptr<SoftRenderTexture> screen_;
    std::shared_ptr<SoftTexture> white_;
    RenderTexture* target_ = nullptr;
    bool screenPixels_ = true;
    RectInt viewport_;
    Matrix4 projection_, model_;
    // A product kept with the matrices it was made from: most draws of a frame share it.
    struct KeptProduct {
        const Matrix4& Of(const Matrix4& a, const Matrix4& b);
        Matrix4 of[2], product;
        bool known = false;
    };
    KeptProduct mvp_;
    // The same for meshes, which bring their own model matrix.
    KeptProduct meshMvp_;
    std::vector<Saved> stack_;
    std::vector<Group> groups_;
    std::vector<ScreenVertex> scratch_;       // transformed vertices, reused by every draw
    std::vector<ScreenVertex> groupScratch_;  // and a group's, one draw after another
    struct GroupPart {
        DrawContext dc;
        std::span<const ScreenVertex> v;
        std::span<const uint32_t> idx;
    };
    std::vector<GroupPart> groupParts_;
    Color background_{1, 1, 1, 1};
    int drawCalls_ = 0;
    bool rasterise_ = true;
    int maxTargetSide_ = 0;
    SoftGuiLayout layout_{*this};
};

}  // namespace host::soft
