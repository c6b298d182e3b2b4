#pragma once
// Textures and render textures. Pixel rows are stored bottom-up: (0, 0) is the
// bottom-left texel and v = 0 the bottom edge.

#include <cstdint>
#include <span>
#include <vector>

#include "host/api/Types.h"

namespace host {

// Storage formats; the numbers are the ones the framework stores in its tables.
enum class TextureFormat : int { ARGB4444 = 2, RGB24 = 3, ARGB32 = 5, RGB565 = 7 };
// Sampling filter; trilinear samples like bilinear (textures have no mipmaps).
enum class FilterMode { Point, Bilinear, Trilinear };
// Addressing outside 0..1.
enum class WrapMode { Clamp, Repeat };

// A readable, writable 2D texture. Values written are quantised to the format.
class Texture {
  public:
    virtual ~Texture() = default;
    // Plain reads, not virtual: every sprite drawn asks for them.
    int Width() const { return width_; }                         // width in texels
    int Height() const { return height_; }                       // height in texels
    virtual TextureFormat Format() const = 0;                    // storage format
    virtual bool IsRenderTexture() const = 0;                    // true for render textures
    virtual void SetFilter(FilterMode f) = 0;                    // sampling filter
    virtual FilterMode Filter() const = 0;                       // current sampling filter
    virtual void SetWrap(WrapMode w) = 0;                        // addressing mode
    virtual WrapMode Wrap() const = 0;                           // current addressing mode
    virtual Color GetPixel(int x, int y) const = 0;              // one texel, coordinates clamped
    virtual Color GetPixelBilinear(float u, float v) const = 0;  // filtered at normalised u, v
    // A block of texels, row by row from the bottom; the block must lie inside.
    virtual std::vector<Color> GetPixels(int x, int y, int w, int h) const = 0;
    virtual std::vector<Color> GetPixels() const = 0;         // every texel
    virtual void SetPixel(int x, int y, const Color& c) = 0;  // one texel; outside is ignored
    // Writes a block of w * h colours, row by row from the bottom; the block must lie inside.
    virtual void SetPixels(int x, int y, int w, int h, std::span<const Color> colors) = 0;
    // The same in RGBA8 (r in the lowest byte), for bulk copies.
    virtual void GetPixels32(int x, int y, int w, int h, std::span<uint32_t> out) const = 0;
    virtual void SetPixels32(int x, int y, int w, int h, std::span<const uint32_t> in) = 0;
    virtual void Apply() = 0;               // publishes pending writes for drawing
    virtual void ClearToTransparent() = 0;  // every texel to (0, 0, 0, 0)
    virtual void Resize(int w, int h) = 0;  // new size, format kept, content cleared
    // Decodes PNG or JPEG bytes into this texture, resizing it; false (texture unchanged) on
    // bad data.
    virtual bool LoadImage(std::span<const uint8_t> bytes) = 0;
    // Takes a picture decoded earlier (Graphics::DecodeImage), resizing the texture to it.
    virtual void LoadPixels(const Image& picture) {
        Resize(picture.width, picture.height);
        SetPixels32(0, 0, picture.width, picture.height, picture.pixels);
    }
    // The same for a picture no longer needed: a texture may keep its storage as it is.
    virtual void LoadPixels(Image&& picture) { LoadPixels(static_cast<const Image&>(picture)); }
    virtual std::vector<uint8_t> EncodePng() const = 0;  // the whole texture as PNG

  protected:
    // An implementation reports every change of its size here.
    void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }

  private:
    int width_ = 0, height_ = 0;
};

// A texture that can be drawn into; it may carry a depth buffer and a stencil.
class RenderTexture : public Texture {
  public:
    virtual int DepthBits() const = 0;    // 0, 16 or 24
    virtual bool HasStencil() const = 0;  // 24-bit depth carries an 8-bit stencil
};

}  // namespace host
