// Pixel reads and writes with y growing downward over textures that store
// their rows bottom-up; rescaling; sampling and wrapping.

#include <cmath>
#include <exception>
#include <thread>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "host/api/Device.h"
#include "host/api/Host.h"
#include "host/api/HostGraphics.h"
#include "host/api/Texture.h"

namespace tovel::vanta::ui {

using core::JArray;
using Config = tovel::common::cfg::Config;

namespace {

// What the single-pixel reads give for an image without a texture. The block reads hand back the
// caller's array untouched instead.
constexpr host::Color kWhite{1, 1, 1, 1};

// Callers pass 32-bit values, so the 64-bit sums here can't overflow. An empty rectangle passes,
// even one that starts exactly on the right or bottom edge.
void CheckInside(const host::Texture& t, int64_t x, int64_t y, int64_t w, int64_t h) {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > t.Width() || y + h > t.Height())
        throw core::ArgumentOutOfRangeException(u"テクスチャの外の画素です");
}

// The texture and offset that reads go to: the atlas while the pixels live there.
const Image& ReadTarget(const Image& img, int32_t& x, int32_t& y) {
    // Shifts the caller's x and y in place, so the coordinates must be used with the returned
    // image and no longer with img.
    const auto& r = img.GetAtlasRegion();
    if (r.IsValid()) {
        x += r.X;
        y += r.Y;
        return *r.Atlas;
    }
    return img;
}

}  // namespace

host::Color Image::GetPixel(int32_t x, int32_t y) const {
    const Image& src = ReadTarget(*this, x, y);
    const host::Texture* t = src.GetTexture2D();
    if (!t)
        return kWhite;
    CheckInside(*t, x, y, 1, 1);
    // On a texture 64 high, y = 0 reads row 63 and y = 63 reads row 0.
    return t->GetPixel(x, t->Height() - 1 - y);
}

host::Color Image::GetPixelBilinear(float x, float y) const {
    // ReadTarget shifts integers, so it is given zeros to collect the atlas offset, which is then
    // added to the fractional position.
    int32_t ox = 0, oy = 0;
    const Image& src = ReadTarget(*this, ox, oy);
    const host::Texture* t = src.GetTexture2D();
    if (!t)
        return kWhite;
    x += float(ox);
    y += float(oy);
    const float h = float(t->Height());
    // With a height of 64, y = 0 gives 63/64 and y = 63 gives 0. There is no range check here,
    // unlike in GetPixel.
    return t->GetPixelBilinear(x / float(t->Width()), (h - 1 - y) / h);
}

int32_t Image::GetRGBPixel(int32_t x, int32_t y) const {
    return Graphics::ColorToRgb(GetPixel(x, y));
}
int32_t Image::GetARGBPixel(int32_t x, int32_t y) const {
    return Graphics::ColorToArgb(GetPixel(x, y));
}
int32_t Image::GetRGBPixelBilinear(float x, float y) const {
    return Graphics::ColorToRgb(GetPixelBilinear(x, y));
}
int32_t Image::GetARGBPixelBilinear(float x, float y) const {
    return Graphics::ColorToArgb(GetPixelBilinear(x, y));
}

// Writes go to the image's own texture and are not redirected to an atlas as reads are. Each call
// applies the texture, so for many pixels the block setters, which apply once per call, cost less.
void Image::SetPixel(int32_t x, int32_t y, const host::Color& c) {
    host::Texture* t = GetTexture2D();
    if (!t)
        return;
    CheckInside(*t, x, y, 1, 1);
    t->SetPixel(x, t->Height() - 1 - y, c);
    t->Apply();
}
void Image::SetRGBPixel(int32_t x, int32_t y, int32_t color) {
    SetPixel(x, y, Graphics::RgbToColor(color));
}
void Image::SetARGBPixel(int32_t x, int32_t y, int32_t color) {
    SetPixel(x, y, Graphics::ArgbToColor(color));
}

namespace {

// Shared body of the converting block reads. The rows come out top first, the first of them at
// element off. A null array is replaced by a new one of off + width * height elements, and a given
// array is filled in place. The lambda fills locals of this function, so it relies on
// RunOnUiThread returning only after the lambda has run.
template <class T, class Convert>
JArray<T> ReadBlock(const Image& img, int32_t x, int32_t y, int32_t width, int32_t height,
                    JArray<T> pixels, int32_t off, Convert convert) {
    const Image& src = ReadTarget(img, x, y);
    core::Hooks::RunOnUiThread([&] {
        const host::Texture* t = src.GetTexture2D();
        if (!t)
            return;
        CheckInside(*t, x, y, width, height);
        if (pixels.IsNull())
            pixels = JArray<T>(off + width * height);
        // The sum is made in 64 bits. An array longer than needed is accepted, and its elements
        // outside the block keep their values.
        if (off < 0 || int64_t(off) + int64_t(width) * height > pixels.Length())
            throw core::ArgumentOutOfRangeException(u"配列が短すぎます");
        // The texture wants the block's lowest row: with a height of 64, y = 10 and 4 rows, the
        // read starts at row 50 and covers rows 50 to 53.
        const auto block = t->GetPixels(x, t->Height() - y - height, width, height);
        for (int32_t r = 0; r < height; ++r) {
            // The block arrives bottom row first, so the picture's top row is the last one in it.
            const host::Color* in = block.data() + size_t(height - 1 - r) * size_t(width);
            T* out = pixels.data() + off + int64_t(r) * width;
            for (int32_t c = 0; c < width; ++c)
                out[c] = convert(in[c]);
        }
    });
    return pixels;
}

// Mirror of ReadBlock: rows are taken top first from element off and laid into a bottom-up block.
// Both checks come before the first write, so a call that throws leaves the texture unchanged.
// Without a texture the call does nothing.
template <class T, class Convert>
void WriteBlock(Image& img, int32_t x, int32_t y, int32_t width, int32_t height,
                const JArray<T>& pixels, int32_t off, Convert convert) {
    core::Hooks::RunOnUiThread([&] {
        host::Texture* t = img.GetTexture2D();
        if (!t)
            return;
        CheckInside(*t, x, y, width, height);
        if (off < 0 || int64_t(off) + int64_t(width) * height > pixels.size())
            throw core::ArgumentOutOfRangeException(u"配列が短すぎます");
        std::vector<host::Color> block(size_t(width) * size_t(height));
        for (int32_t r = 0; r < height; ++r) {
            const T* in = pixels.data() + off + int64_t(r) * width;
            host::Color* out = block.data() + size_t(height - 1 - r) * size_t(width);
            for (int32_t c = 0; c < width; ++c)
                out[c] = convert(in[c]);
        }
        t->SetPixels(x, t->Height() - y - height, width, height, block);
        t->Apply();
    });
}

}  // namespace

JArray<host::Color> Image::GetPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                                     JArray<host::Color> pixels, int32_t off) const {
    return ReadBlock(*this, x, y, width, height, std::move(pixels), off,
                     [](const host::Color& c) { return c; });
}
JArray<int32_t> Image::GetARGBPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                                     JArray<int32_t> pixels, int32_t off) const {
    return ReadBlock(*this, x, y, width, height, std::move(pixels), off,
                     [](const host::Color& c) { return Graphics::ColorToArgb(c); });
}
JArray<int32_t> Image::GetRGBPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                                    JArray<int32_t> pixels, int32_t off) const {
    return ReadBlock(*this, x, y, width, height, std::move(pixels), off,
                     [](const host::Color& c) { return Graphics::ColorToRgb(c); });
}

// Keeps the texture's own row order, so element 0 belongs to the bottom row of the rectangle,
// though x and y still count from the top. The atlas is followed as in the other reads.
JArray<host::Color> Image::GetNativePixels(int32_t x, int32_t y, int32_t width,
                                           int32_t height) const {
    const Image& src = ReadTarget(*this, x, y);
    JArray<host::Color> out;
    core::Hooks::RunOnUiThread([&] {
        const host::Texture* t = src.GetTexture2D();
        if (!t)
            return;
        CheckInside(*t, x, y, width, height);
        const auto block = t->GetPixels(x, t->Height() - y - height, width, height);
        out = JArray<host::Color>::CopyOf(block.data(), int32_t(block.size()));
    });
    return out;
}

void Image::SetPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                      const JArray<host::Color>& pixels, int32_t off) {
    WriteBlock(*this, x, y, width, height, pixels, off, [](const host::Color& c) { return c; });
}
void Image::SetARGBPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                          const JArray<int32_t>& pixels, int32_t off) {
    WriteBlock(*this, x, y, width, height, pixels, off,
               [](int32_t c) { return Graphics::ArgbToColor(c); });
}
void Image::SetRGBPixels(int32_t x, int32_t y, int32_t width, int32_t height,
                         const JArray<int32_t>& pixels, int32_t off) {
    WriteBlock(*this, x, y, width, height, pixels, off,
               [](int32_t c) { return Graphics::RgbToColor(c); });
}

// Takes rows in the order GetNativePixels gives them, so a block read there can go back without
// flipping. It doesn't apply the texture: several blocks can be written and then finished with one
// call of Image::Apply.
void Image::SetNativePixels(int32_t x, int32_t y, int32_t width, int32_t height,
                            const JArray<host::Color>& pixels) {
    core::Hooks::RunOnUiThread([&] {
        host::Texture* t = GetTexture2D();
        if (!t)
            return;
        CheckInside(*t, x, y, width, height);
        if (int64_t(width) * height > pixels.size())
            throw core::ArgumentOutOfRangeException(u"配列が短すぎます");
        t->SetPixels(x, t->Height() - y - height, width, height,
                     std::span<const host::Color>(pixels.data(), size_t(width) * size_t(height)));
    });
}

void Image::Apply() {
    core::Hooks::RunOnUiThread([&] {
        if (host::Texture* t = GetTexture2D())
            t->Apply();
    });
}

// Fills the whole texture, including whatever part of it lies beyond the image's width and height.
// Clear(color) stops at the image's size.
void Image::EraseColor(int32_t color) {
    core::Hooks::RunOnUiThread([&] {
        host::Texture* t = GetTexture2D();
        if (!t)
            return;
        std::vector<host::Color> px(size_t(t->Width()) * size_t(t->Height()),
                                    Graphics::ArgbToColor(color));
        t->SetPixels(0, 0, t->Width(), t->Height(), px);
        t->Apply();
    });
}

void Image::EraseColor(int32_t r, int32_t g, int32_t b, int32_t a) {
    EraseColor(Graphics::GetColorOfRGB(r, g, b, a));
}

void Image::Clear(int32_t color) {
    host::Texture* t = GetTexture2D();
    if (!t)
        return;
    // Image and texture sizes may differ, so the smaller one counts on each axis. A 100 x 60 image
    // on a 128 x 64 texture clears its top left 100 x 60 and leaves the rest.
    Clear(0, 0, std::min(width_, t->Width()), std::min(height_, t->Height()), color);
}

// The rectangle must lie on the texture, or the call throws before anything is written. It works
// on the calling thread, without passing through RunOnUiThread.
void Image::Clear(int32_t x, int32_t y, int32_t width, int32_t height, int32_t color) {
    host::Texture* t = GetTexture2D();
    if (!t)
        return;
    CheckInside(*t, x, y, width, height);
    std::vector<host::Color> px(size_t(width) * size_t(height), Graphics::ArgbToColor(color));
    t->SetPixels(x, t->Height() - y - height, width, height, px);
    t->Apply();
}

// Gives each pixel the same alpha rather than scaling the one it has, so varying transparency in
// the picture is replaced: 128 makes it 128/255 everywhere. Asking for the value already held
// returns early, without touching the pixels.
void Image::SetAlpha(int32_t alpha) {
    core::Hooks::RunOnUiThread([&] {
        host::Texture* t = GetTexture2D();
        if (!t || alpha == alpha_)
            return;
        alpha_ = alpha;
        auto px = t->GetPixels();
        const float a = float(alpha) / 255.0f;
        for (auto& c : px)
            c.a = a;
        t->SetPixels(0, 0, t->Width(), t->Height(), px);
        t->Apply();
        // Fully opaque again: -1 means undetermined, and the next decode from the source works the
        // type out anew. Below 255, a type that promises opaque or cut-out pixels no longer holds
        // and becomes transparent, while other types stay.
        if (alpha > 254)
            alphaType_ = -1;
        else if (alphaType_ == ALPHATYPE_OPAQUE || alphaType_ == ALPHATYPE_ALPHATEST)
            alphaType_ = ALPHATYPE_TRANSPARENT;
    });
}

// The ratio is in percent: 50 turns 200 x 100 into 100 x 50. Fractions are cut off, so a small
// image at a low ratio can come to 0, which the full overload refuses with an exception.
void Image::Resize(float scaleRatio) {
    Resize(int32_t(float(width_) * scaleRatio / 100), int32_t(float(height_) * scaleRatio / 100), 0,
           0, width_, height_);
}

void Image::Resize(int32_t width, int32_t height) {
    Resize(width, height, 0, 0, width_, height_);
}

void Image::Resize(int32_t width, int32_t height, int32_t srcX, int32_t srcY, int32_t srcWidth,
                   int32_t srcHeight) {
    // The pixels of an image in an atlas belong to the shared sheet, so it must leave the atlas
    // before it can be resized.
    if (atlasRegion_.IsValid())
        throw core::InvalidOperationException(u"アトラス化されています");
    if (width < 1 || height < 1)
        throw core::ArgumentOutOfRangeException(u"大きさが 0 以下です");
    core::Hooks::RunOnUiThread([&] {
        host::Texture* t = GetTexture2D();
        if (!t)
            return;
        const int32_t W = t->Width(), H = t->Height();
        std::vector<host::Color> px(size_t(width) * size_t(height));
        for (int32_t row = 0; row < height; ++row)
            for (int32_t col = 0; col < width; ++col) {
                // The column is mapped in whole source texels before it becomes a texture
                // coordinate.
                const float u = float(srcX + (col * srcWidth) / width) / float(W);
                // Destination rows count from the bottom, so row 0 samples the lower edge of the
                // source rectangle. For 100 source rows going to 50, with srcY = 0 and H = 100,
                // row 0 gives 0 and row 49 gives 0.98.
                const float v = float(H - srcY - (srcHeight * (height - row)) / height) / float(H);
                px[size_t(row) * size_t(width) + size_t(col)] = t->GetPixelBilinear(u, v);
            }
        // The totals move by the difference in texture area: going from 64 x 64 to 32 x 32 adds
        // -3072.
        const int64_t delta = int64_t(width) * height - int64_t(W) * H;
        sourceImagePixels_ += delta;
        if (Config::COUNT_ENABLE)
            Config::createImageArea_ += int32_t(delta);
        auto fresh =
            core::HostContext::Require().GetGraphics().CreateTexture(width, height, t->Format());
        fresh->SetFilter(t->Filter());
        fresh->SetPixels(0, 0, width, height, px);
        fresh->Apply();
        // Comes last because the pixels, the format and the filter were all read through t, which
        // stands for the texture being replaced.
        SetTexture(std::move(fresh));
    });
}

// Trilinear takes the bilinear path too, and only Point picks nearest texels.
void Image::Resize(host::Texture& tex, int32_t newWidth, int32_t newHeight, Filter filter) {
    ThreadedScale(tex, newWidth, newHeight, filter != Filter::Point);
}

// The factor is not limited to 0..1: going from 0.2 to 0.6 with 1.5 gives 0.8.
host::Color Image::ColorLerpUnclamped(const host::Color& c1, const host::Color& c2, float value) {
    return {c1.r + (c2.r - c1.r) * value, c1.g + (c2.g - c1.g) * value,
            c1.b + (c2.b - c1.b) * value, c1.a + (c2.a - c1.a) * value};
}

// Splits the rows into half-open ranges that cover them without gap or overlap, the last one
// taking the remainder: 4 processors and 10 rows give 0-2, 2-4, 4-6 and 6-10. Taking no more
// slices than rows keeps each at least one row high. A processor count of 0 or 1 yields a single
// slice.
std::vector<Image::ThreadData> Image::ScaleSlices(int32_t processors, int32_t newHeight) {
    const int32_t n = std::min(processors, newHeight);
    std::vector<ThreadData> out;
    if (n < 2) {
        out.push_back({0, newHeight});
        return out;
    }
    const int32_t s = newHeight / n;
    for (int32_t k = 0; k < n - 1; ++k)
        out.push_back({k * s, (k + 1) * s});
    out.push_back({s * (n - 1), newHeight});
    return out;
}

// Scales from a copy of the pixels into a separate buffer. The slices only read the copy and write
// rows of their own, so they need no lock, and the texture itself is touched on the calling thread
// alone.
void Image::ThreadedScale(host::Texture& tex, int32_t newWidth, int32_t newHeight,
                          bool useBilinear) {
    const int32_t w = tex.Width(), h = tex.Height();
    // Refused up front: a slice that fails part-way would leave rows unset.
    if (newWidth < 1 || newHeight < 1)
        throw core::ArgumentOutOfRangeException(u"拡大縮小先の大きさが 0 です");
    // Each bilinear sample reads a right and an upper neighbour, so a single row or column has
    // nothing to blend with.
    if (useBilinear && (w < 2 || h < 2))
        throw core::ArgumentException(u"双線形の拡大縮小には 2 × 2 以上の画像が要ります");
    const std::vector<host::Color> src = tex.GetPixels();
    std::vector<host::Color> dst(size_t(newWidth) * size_t(newHeight));
    float ratioX, ratioY;
    if (useBilinear) {
        // Steps over w - 1 intervals: 5 texels to 8 gives a step of 0.5, so the last column
        // samples 3.5, halfway between texels 3 and 4.
        ratioX = 1.0f / (float(newWidth) / float(w - 1));
        ratioY = 1.0f / (float(newHeight) / float(h - 1));
    } else {
        // Nearest: 4 texels to 8 gives a step of 0.5, and column 7 cuts 3.5 down to texel 3.
        ratioX = float(w) / float(newWidth);
        ratioY = float(h) / float(newHeight);
    }
    auto slice = [&](ThreadData d) {
        for (int32_t y = d.start; y < d.end; ++y) {
            host::Color* out = dst.data() + size_t(y) * size_t(newWidth);
            if (!useBilinear) {
                const int32_t row = w * int32_t(ratioY * float(y));
                for (int32_t x = 0; x < newWidth; ++x)
                    out[x] = src[size_t(int32_t(ratioX * float(x)) + row)];
                continue;
            }
            const float fy = float(y) * ratioY;
            // Held to h - 2 so that row y0 + 1 exists even if rounding carries fy up to the last
            // row. The column below is held in the same way.
            const int32_t y0 = std::min(int32_t(std::floor(fy)), h - 2);
            const float ty = fy - float(y0);
            for (int32_t x = 0; x < newWidth; ++x) {
                const float fx = float(x) * ratioX;
                const int32_t x0 = std::min(int32_t(std::floor(fx)), w - 2);
                const float tx = fx - float(x0);
                const size_t a = size_t(y0) * size_t(w) + size_t(x0);
                const host::Color top = ColorLerpUnclamped(src[a], src[a + 1], tx);
                const host::Color bottom =
                    ColorLerpUnclamped(src[a + size_t(w)], src[a + size_t(w) + 1], tx);
                out[x] = ColorLerpUnclamped(top, bottom, ty);
            }
        }
    };
    int32_t processors = 1;
    // A function set in processorCount wins over the device's count. With neither that nor a host
    // context, the work stays on the calling thread.
    if (processorCount)
        processors = processorCount();
    else if (auto* host = core::HostContext::Get())
        processors = host->GetDevice().ProcessorCount();
    const auto slices = ScaleSlices(processors, newHeight);
    std::vector<std::thread> workers;
    std::vector<std::exception_ptr> errors(slices.size());
    // The last slice is left for the calling thread. The index k is captured by value because the
    // loop moves on while the worker runs.
    for (size_t k = 0; k + 1 < slices.size(); ++k)
        workers.emplace_back([&, k] {
            // An exception that left a thread's function would end the process, so it is kept for
            // the caller.
            try {
                slice(slices[k]);
            } catch (...) {
                errors[k] = std::current_exception();
            }
        });
    // Caught here as well, since leaving before the joins would destroy running threads, which
    // also ends the process.
    try {
        slice(slices.back());
    } catch (...) {
        errors.back() = std::current_exception();
    }
    // Joined, not counted: the wait ends whatever a slice did.
    for (auto& t : workers)
        t.join();
    // Of several failures the first in slice order is thrown. The texture has not been changed at
    // this point.
    for (auto& e : errors)
        if (e)
            std::rethrow_exception(e);
    tex.Resize(newWidth, newHeight);
    tex.SetPixels(0, 0, newWidth, newHeight, dst);
    tex.Apply();
}

void Image::SetFilterMode(Filter filterMode) {
    core::Hooks::RunOnUiThread([&] {
        host::Texture* t = GetTexture2D();
        if (!t)
            return;
        t->SetFilter(filterMode == Filter::Bilinear    ? host::FilterMode::Bilinear
                     : filterMode == Filter::Trilinear ? host::FilterMode::Trilinear
                                                       : host::FilterMode::Point);
        SyncFormat();
    });
}

// The mode is set on the texture only. If there is none, nothing is remembered for a later one.
void Image::SetWrapMode(bool repeat) {
    core::Hooks::RunOnUiThread([&] {
        if (host::Texture* t = GetTexture2D())
            t->SetWrap(repeat ? host::WrapMode::Repeat : host::WrapMode::Clamp);
    });
}

int32_t Image::GetRenderTextureFormat(Format format) {
    switch (format) {
        case Format::ARGB4444:
            return int32_t(host::TextureFormat::ARGB4444);
        case Format::RGB565:
            return int32_t(host::TextureFormat::RGB565);
        default:
            return int32_t(host::TextureFormat::ARGB32);
    }
}

// 5 gives 8, and 8 stays 8. Zero and negative values come back unchanged. The result stops at
// 2^30, because one more shift would overflow; a larger value therefore gets 2^30, which is less
// than itself.
int32_t Image::GetPowerOf2Value(int32_t value) {
    if (value <= 1)
        return value;
    int32_t p = 1;
    while (p < value && p < (1 << 30))
        p <<= 1;
    return p;
}

}  // namespace tovel::vanta::ui
