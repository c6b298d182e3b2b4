#pragma once
// Drawing: resources, render targets, meshes, immediate-mode primitives and the GUI.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "host/api/Mesh.h"
#include "host/api/RenderState.h"
#include "host/api/Text.h"
#include "host/api/Texture.h"
#include "host/api/Types.h"

namespace host {

class GuiLayout;

// One vertex of an immediate-mode primitive.
struct Vertex {
    float x = 0, y = 0, z = 0;  // position before the current matrices
    float u = 0, v = 0;         // texture coordinates
    Color color{1, 1, 1, 1};    // vertex colour
};

// Immediate-mode primitive kinds.
enum class PrimitiveType {
    Triangles,  // every 3 vertices a triangle
    Quads,      // every 4 vertices a quad (0-1-2, 0-2-3)
    Lines,      // every 2 vertices a one-pixel line
};

// Text alignment inside a GUI rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The look of a GUI label or box.
struct GuiStyle {
    const Font* font = nullptr;                    // null: the text engine's default
    int fontSize = 12;                             // pixel size
    FontStyle fontStyle = FontStyle::Normal;       // normal, bold, italic, bold-italic
    Color textColor{0, 0, 0, 1};                   // glyph colour
    TextAnchor alignment = TextAnchor::UpperLeft;  // placement inside the rectangle
    bool clipText = false;                         // cut glyphs at the rectangle
    Color background{0, 0, 0, 0};                  // box fill (alpha 0: none)
};

// The skin's default styles.
enum class GuiStyleKind { Label, Button, Box, TextField };

// Clear flags of Graphics::Clear.
enum ClearBits : uint8_t { ClearColor = 1, ClearDepth = 2, ClearStencil = 4 };

// The renderer. Coordinates of targets are pixels with the origin bottom-left; GUI
// coordinates are pixels with the origin top-left and y down. Everything draws at once,
// in call order. Main thread only.
class Graphics {
  public:
    virtual ~Graphics() = default;

    // Resources.
    virtual std::shared_ptr<Texture> CreateTexture(int w, int h, TextureFormat f) = 0;  // cleared
    // A render texture; depthBits 0, 16 or 24 (24 carries a stencil).
    virtual std::shared_ptr<RenderTexture> CreateRenderTexture(int w, int h, int depthBits,
                                                               TextureFormat f) = 0;
    virtual std::shared_ptr<Mesh> CreateMesh() = 0;  // an empty mesh
    virtual const Texture& WhiteTexture() = 0;       // a plain white texture
    // Decodes PNG or JPEG bytes for Texture::LoadPixels; unlike the rest, safe on any
    // thread, so loaders can decode while the main thread makes textures. None on bad
    // data, or where this renderer can only decode into a texture (Texture::LoadImage).
    virtual std::optional<Image> DecodeImage(std::span<const uint8_t>) const { return {}; }

    // Targets.
    // Draws into the target from now on (null: the screen) with a full viewport; the target
    // must stay alive while it is active.
    virtual void SetRenderTarget(RenderTexture* target) = 0;
    virtual RenderTexture* RenderTarget() const = 0;  // the active target, null: screen
    virtual int TargetWidth() const = 0;              // width of the active target
    virtual int TargetHeight() const = 0;             // height of the active target
    virtual void SetViewport(const RectInt& r) = 0;   // pixels, origin bottom-left
    // Clears the active target's buffers selected by `bits` (ClearBits), ignoring the viewport.
    virtual void Clear(uint8_t bits, const Color& color, float depth = 1.0f,
                       uint8_t stencil = 0) = 0;
    // Copies a block of the active target into dst at (dx, dy); rows stay bottom-up.
    virtual void ReadPixels(const RectInt& src, Texture& dst, int dx, int dy) = 0;

    // Matrices: the projection and a model matrix; primitives use projection x model.
    virtual void PushMatrix() = 0;                      // saves projection and model
    virtual void PopMatrix() = 0;                       // restores them
    virtual void LoadPixelMatrix() = 0;                 // projection: pixels, origin bottom-left
    virtual void LoadProjection(const Matrix4& m) = 0;  // sets the projection
    virtual void LoadModel(const Matrix4& m) = 0;       // sets the model matrix
    virtual void MultModel(const Matrix4& m) = 0;       // model = model x m

    // Drawing.
    // Draws the mesh under projection x matrix (the current model is ignored).
    virtual void DrawMesh(const Mesh& mesh, const Matrix4& matrix, const Material& material) = 0;
    // Draws immediate primitives under projection x model.
    virtual void DrawPrimitives(PrimitiveType type, std::span<const Vertex> vertices,
                                const Material& material) = 0;
    // Draws indexed triangles under projection x model.
    virtual void DrawIndexed(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                             const Material& material) = 0;
    struct IndexedDraw {
        std::span<const Vertex> vertices;
        std::span<const uint32_t> indices;
        const Material* material;
    };
    // The draws in turn, as DrawIndexed draws each; a renderer may interleave their
    // primitives where the pixels come out the same.
    virtual void DrawIndexedGroup(std::span<const IndexedDraw> draws) {
        for (const IndexedDraw& d : draws) {
            DrawIndexed(d.vertices, d.indices, *d.material);
        }
    }

    // Immediate-mode GUI (top-left origin). Groups clip and translate what follows.
    virtual void BeginGroup(const Rect& r) = 0;  // clips to r and moves the origin to it
    virtual void EndGroup() = 0;                 // undoes the last BeginGroup
    // Draws part (uv: x, y, width, height in 0..1, v up) of a texture into a GUI rectangle.
    virtual void DrawGuiTexture(const Rect& r, const Texture& tex, const Rect& uv,
                                bool alphaBlend) = 0;
    // Draws one line of UTF-8 text inside a GUI rectangle in the style.
    virtual void DrawLabel(const Rect& r, std::string_view utf8, const GuiStyle& style) = 0;
    virtual void DrawBox(const Rect& r, const GuiStyle& style) = 0;  // the style's background
    virtual void SetBackgroundColor(const Color& c) = 0;             // tint of box backgrounds
    virtual Color BackgroundColor() const = 0;                       // tint of box backgrounds
    virtual GuiStyle DefaultStyle(GuiStyleKind kind) const = 0;      // a copy of a skin style
    virtual TextEngine& Text() = 0;   // the measurer labels draw with
    virtual GuiLayout& Layout() = 0;  // automatic layout of GUI controls (host/api/GuiLayout.h)

    virtual int DrawCallCount() const = 0;  // draws since the last ResetDrawCallCount
    virtual void ResetDrawCallCount() = 0;  // starts a new tally (the host does so each frame)
    // False while draws reach no pixel: a mesh's arrays may then be handed
    // over when it is next drawn with pixels instead of every frame, and an
    // immediate draw's vertices left out (the call still counts).
    virtual bool DrawsPixels() const { return true; }
};

}  // namespace host
