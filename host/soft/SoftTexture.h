#pragma once
// Textures and render textures of the software renderer: RGBA8 texels in memory,
// rows bottom-up, with an optional float depth buffer and 8-bit stencil.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/api/Texture.h"

namespace host::soft {

// Depths this far inside a test's bounds pass it whatever the rounding of the
// interpolation or of a 16-bit buffer.
inline constexpr float kDepthMargin = 1.0f / 1024;

// The storage behind every software texture.
struct Surface {
    int width = 0;                                 // texels per row
    int height = 0;                                // rows
    TextureFormat format = TextureFormat::ARGB32;  // quantisation of written values
    FilterMode filter = FilterMode::Bilinear;      // sampling filter
    WrapMode wrap = WrapMode::Repeat;              // addressing
    std::vector<uint32_t> pixels;  // RGBA8, r in the lowest byte, row 0 at the bottom
    std::vector<float> depth;      // per pixel, render textures with depth only
    std::vector<uint8_t> stencil;  // per pixel, render textures with 24-bit depth only
    // Depths are kept to this many steps over 0..1 (a 16-bit buffer); 0: full float.
    float depthSteps = 0;
    // Every depth entry holds the float of these bits (a clear to them again writes
    // nothing, and a flat depth test of them is decided once); false: unknown.
    bool depthUniform = false;
    uint32_t depthBits = 0;
    // Depth writes not yet stored: flat-depth rectangles drawn over a uniform depth
    // (depthUniform still holds for the entries under them), each nearer than all
    // before it, so that the last is the nearest depth. A clear drops them unstored;
    // anything else that reads or writes depth stores them first (StoreDepth).
    struct DepthBox {
        int x0, y0, x1, y1;  // inclusive
        float z;
    };
    std::vector<DepthBox> depthBoxes;
    // A depth clear not written yet: the entries outside depthDone stand for
    // depthDueBits until a draw that reads or writes depth there fills them.
    bool depthDue = false;
    uint32_t depthDueBits = 0;
    std::vector<int> depthDone;  // per row y, the written span [2y] .. [2y + 1] (exclusive)
    int depthFullRows = 0;       // rows whose span is the whole row
    RectInt depthDoneBox{};      // an area whose every row's span covers it
    // Per tile of kDepthTile x kDepthTile entries, a depth at or nearer than every
    // entry there (a pending clear counted, kept boxes once stored): a primitive
    // nearer than that under all of it, and than the boxes, passes a LessEqual test
    // without reading the buffer.
    static constexpr int kDepthTile = 16;
    std::vector<float> depthNear;
    int depthTilesX = 0;
    bool depthNearFlat = false;  // every tile holds the last reset's depth
    float depthNearZ = 0;
    void ResetDepthNear(float z);                       // after a clear of depth to z
    void NoteDepthWrite(const RectInt& area, float z);  // depths at or farther than z
    // Whether z lies nearer than every entry of area by more than any rounding.
    bool NearerThanAll(const RectInt& area, float z) const;
    // The value every stencil entry holds, or -1 when they may differ: a test of
    // a uniform stencil is decided once per draw.
    int stencilUniform = -1;
    // Or two values: stencilIn inside stencilBox and stencilOut elsewhere (a clip
    // rectangle), so that a test of it becomes a scissor. Empty when unknown.
    RectInt stencilBox{};
    uint8_t stencilIn = 0, stencilOut = 0;

    // The lowest and highest texel alpha, or a range around them, so that an alpha
    // test every texel passes is left out: found when first asked after the texels
    // are loaded whole, widened by later writes. Targets are written behind the
    // texture's back and keep none.
    bool keepsAlphas = true;
    mutable bool alphasKnown = true;  // a new texture's texels are all zero
    mutable uint8_t alphaLow = 0, alphaHigh = 0;
    // And the lowest alpha above zero, or one below it (256: none): a blended texel
    // under it is clear, which blends to the pixel it lies over.
    mutable int alphaShown = 256;
    void TexelsReplaced() { alphasKnown = false; }
    void TexelWritten(uint32_t rgba) {
        const auto a = uint8_t(rgba >> 24);
        alphaLow = std::min(alphaLow, a);
        alphaHigh = std::max(alphaHigh, a);
        if (a != 0) {
            alphaShown = std::min(alphaShown, int(a));
        }
    }
    bool Alphas(int& lo, int& hi, int* shown = nullptr) const;  // false: not kept

    uint32_t Quantise(uint32_t rgba) const;  // the value as the format stores it
    uint32_t Texel(int x, int y) const;      // addressed by the wrap mode
    Color Bilinear(float u, float v) const;  // filtered sample at normalised u, v
    void StoreDepth();                       // writes depthBoxes into depth
    float DepthAt(int x, int y) const;       // the depth entry, with what is pending over it
    // Writes the entries of the pending depth clear inside area, less hole (the next
    // draw writes every entry there itself), or all of them.
    void FillDueDepth(const RectInt& area, const RectInt& hole);
    void FillDueDepth();
};

// Fills n 32-bit entries (colours or depths) with the bits v, a whole vector a store.
void Fill32(void* to, size_t n, uint32_t v);

// Largest texture side the renderer accepts.
inline constexpr int kMaxTextureSide = 16384;

// The Texture interface over a Surface; Base is Texture or RenderTexture.
template <class Base>
class SurfaceTexture : public Base {
  public:
    SurfaceTexture(int w, int h, TextureFormat f);
    TextureFormat Format() const override { return s_.format; }
    void SetFilter(FilterMode f) override { s_.filter = f; }
    FilterMode Filter() const override { return s_.filter; }
    void SetWrap(WrapMode w) override { s_.wrap = w; }
    WrapMode Wrap() const override { return s_.wrap; }
    Color GetPixel(int x, int y) const override;
    Color GetPixelBilinear(float u, float v) const override { return s_.Bilinear(u, v); }
    std::vector<Color> GetPixels(int x, int y, int w, int h) const override;
    std::vector<Color> GetPixels() const override { return GetPixels(0, 0, s_.width, s_.height); }
    void SetPixel(int x, int y, const Color& c) override;
    void SetPixels(int x, int y, int w, int h, std::span<const Color> colors) override;
    void GetPixels32(int x, int y, int w, int h, std::span<uint32_t> out) const override;
    void SetPixels32(int x, int y, int w, int h, std::span<const uint32_t> in) override;
    void Apply() override {}
    void ClearToTransparent() override;
    void Resize(int w, int h) override;
    bool LoadImage(std::span<const uint8_t> bytes) override;
    using Base::LoadPixels;
    void LoadPixels(Image&& picture) override;
    std::vector<uint8_t> EncodePng() const override;

    Surface& surface() { return s_; }              // the storage, for the renderer
    const Surface& surface() const { return s_; }  // the storage, for the renderer

  protected:
    // The surface's size and the texture's, together: the only way either changes.
    void SetSurfaceSize(int w, int h) {
        s_.width = w;
        s_.height = h;
        this->SetSize(w, h);
    }
    virtual void Reallocate();  // sizes the buffers after a change of size
    void CheckBlock(int x, int y, int w, int h, size_t n) const;
    Surface s_;
};

// A plain 2D texture.
class SoftTexture final : public SurfaceTexture<Texture> {
  public:
    SoftTexture(int w, int h, TextureFormat f) : SurfaceTexture(w, h, f) {}
    bool IsRenderTexture() const override { return false; }
};

// A texture the renderer can draw into.
class SoftRenderTexture final : public SurfaceTexture<RenderTexture> {
  public:
    SoftRenderTexture(int w, int h, int depthBits, TextureFormat f);
    bool IsRenderTexture() const override { return true; }
    int DepthBits() const override { return depthBits_; }
    bool HasStencil() const override { return depthBits_ >= 24; }

  private:
    void Reallocate() override;
    int depthBits_;
};

// The storage of any texture made by the software renderer.
inline Surface& SurfaceOf(Texture& t) {
    return t.IsRenderTexture() ? static_cast<SoftRenderTexture&>(t).surface()
                               : static_cast<SoftTexture&>(t).surface();
}
inline const Surface& SurfaceOf(const Texture& t) {
    return t.IsRenderTexture() ? static_cast<const SoftRenderTexture&>(t).surface()
                               : static_cast<const SoftTexture&>(t).surface();
}

}  // namespace host::soft
