/*
 * Holds the CPU-side storage of textures and render targets: texel access quantised to the format,
 * filtered sampling, and a depth buffer whose clears and flat rectangles can wait. Texel writes
 * pass through Quantise and then TexelWritten, which only widens the cached alpha range; loading a
 * whole picture drops that range and Alphas finds it again by a scan. A pending depth clear
 * becomes real entries piece by piece in FillDueDepth, which StoreDepth calls before it writes
 * each kept box. DepthAt looks at the boxes, then the pending clear, then the buffer. Resize and
 * LoadImage set the size before Reallocate, which render textures extend to depth and stencil.
 */
#include "host/soft/SoftTexture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "host/soft/Jpeg.h"
#include "host/soft/Png.h"
#include "host/soft/Raster.h"

namespace host::soft {

namespace {

int ClampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// The remainder in C++ takes the sign of the dividend, so a negative index needs n added back: i =
// -1 with n = 4 gives -1, then 3, the last texel. Every mode but Clamp repeats. n must be above
// zero.
int WrapIndex(int i, int n, WrapMode w) {
    if (w == WrapMode::Clamp) {
        return ClampInt(i, 0, n - 1);
    }
    int r = i % n;
    return r < 0 ? r + n : r;
}

// Rejecting zero sizes keeps the modulo in WrapIndex and the clamp to n - 1 meaningful. With both
// sides at most 16384 a texture holds at most 2^28 texels, so products of the sides fit an int.
void CheckSize(int w, int h) {
    if (w <= 0 || h <= 0 || w > kMaxTextureSide || h > kMaxTextureSide) {
        throw std::invalid_argument("texture size out of range");
    }
}

}  // namespace

uint32_t Surface::Quantise(uint32_t c) const {
    uint32_t r = c & 0xff, g = (c >> 8) & 0xff, b = (c >> 16) & 0xff, a = c >> 24;
    switch (format) {
        case TextureFormat::ARGB32:
            return c;
        case TextureFormat::RGB24:
            return c | 0xff000000u;
        case TextureFormat::ARGB4444:
            // Rounds to the nearest of sixteen levels, then multiplies by 17 to copy the four bits
            // into both halves of the byte. 128 becomes (1920 + 127) / 255 = 8, then 136; 136
            // gives 8 again, so quantising twice changes nothing.
            r = ((r * 15 + 127) / 255) * 17;
            g = ((g * 15 + 127) / 255) * 17;
            b = ((b * 15 + 127) / 255) * 17;
            a = ((a * 15 + 127) / 255) * 17;
            break;
        case TextureFormat::RGB565: {
            uint32_t r5 = (r * 31 + 127) / 255, g6 = (g * 63 + 127) / 255,
                     b5 = (b * 31 + 127) / 255;
            // The top bits are repeated in the low ones so that full scale stays 255: level 31
            // gives 248 | 7 = 255, and an input of 128 gives level 16 and then 128 | 4 = 132.
            r = (r5 << 3) | (r5 >> 2);
            g = (g6 << 2) | (g6 >> 4);
            b = (b5 << 3) | (b5 >> 2);
            a = 255;
            break;
        }
    }
    return r | (g << 8) | (b << 16) | (a << 24);
}

#if defined(__x86_64__) && defined(__GNUC__)
// Clears of whole layers and the pending depth clears behind them are most of the
// renderer's plain stores: 64 bytes a store where the processor has AVX-512.
__attribute__((target("avx512f"))) void Fill32Wide(uint8_t* p, size_t n, uint32_t v) {
    const __m512i vv = _mm512_set1_epi32(int(v));
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        _mm512_storeu_si512(p + 4 * i, vv);
    }
    if (i < n) {
        // The masked store leaves lanes past the end untouched: three entries left give the mask
        // 0b111. The guard keeps the shift between 1 and 15.
        _mm512_mask_storeu_epi32(p + 4 * i, __mmask16((1u << (n - i)) - 1), vv);
    }
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
constexpr size_t kStringFillEntries = size_t(1) << 18;  // 1 MiB
#endif

// Picks one of three ways by length and processor, and each writes the same bits. A length of zero
// writes nothing.
void Fill32(void* to, size_t n, uint32_t v) {
    auto* p = static_cast<uint8_t*>(to);  // bytes: the entries may be floats
#if defined(__x86_64__) && defined(__GNUC__)
    // Past the second-level cache (a clear of a large screen) the string store
    // writes whole lines without reading them first: a fifth quicker than the
    // vector loop there, slower below.
    if (n >= kStringFillEntries) {
        // The instruction advances the pointer and counts the register down, so both are in-out
        // operands; the memory clobber stops the compiler from keeping older values of the buffer
        // in registers.
        asm volatile("rep stosl" : "+D"(p), "+c"(n) : "a"(v) : "memory");
        return;
    }
    static const bool wide = __builtin_cpu_supports("avx512f");
    if (wide) {
        Fill32Wide(p, n, v);
        return;
    }
#endif
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: the compiler's loop for std::fill stores four.
    const __m128i vv = _mm_set1_epi32(int(v));
    for (; i + 8 <= n; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4 * i), vv);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4 * i + 16), vv);
    }
#endif
    for (; i < n; ++i) {
        // Copying bytes avoids writing a float array through an integer pointer, which the
        // aliasing rules forbid.
        std::memcpy(p + 4 * i, &v, sizeof v);
    }
}

// Although const, the first call after a load writes the mutable cache. Later single-texel writes
// only widen the range, so the result bounds the alphas and need not be tight.
bool Surface::Alphas(int& lo, int& hi, int* shown) const {
    if (!keepsAlphas) {
        return false;
    }
    if (!alphasKnown) {
        uint32_t low = 255, high = 0, above = 256;
        for (const uint32_t p : pixels) {
            const uint32_t a = p >> 24;
            low = std::min(low, a);
            high = std::max(high, a);
            above = std::min(above, a != 0 ? a : 256u);
        }
        // With no texels at all low is still 255 and high 0; taking the smaller makes the range 0
        // to 0 and keeps low at or below high.
        alphaLow = uint8_t(std::min(low, high));
        alphaHigh = uint8_t(high);
        alphaShown = int(above);
        alphasKnown = true;
    }
    lo = alphaLow;
    hi = alphaHigh;
    if (shown) {
        *shown = alphaShown;
    }
    return true;
}

// Each row keeps one written span, so the work is to extend that span over the area and fill only
// what it gains. Entries in the hole are counted as written without being touched: the caller must
// write every one of them before anything reads depth there.
void Surface::FillDueDepth(const RectInt& area, const RectInt& hole) {
    Surface& s = *this;
    if (!s.depthDue) {
        return;
    }
    const RectInt a = Intersect(area, {0, 0, s.width, s.height});
    if (a.width <= 0 || a.height <= 0) {
        return;
    }
    const RectInt& box = s.depthDoneBox;
    if (a.x >= box.x && a.y >= box.y && a.x + a.width <= box.x + box.width &&
        a.y + a.height <= box.y + box.height) {
        return;  // filled already: most draws of a frame fall inside an earlier one
    }
    const RectInt h = Intersect(hole, a);
    float* depth = s.depth.data();
    int* done = s.depthDone.data();
    const int ax0 = a.x, ax1 = a.x + a.width;
    for (int y = a.y; y < a.y + a.height; ++y) {
        if (ax0 == 0 && ax1 == s.width && h.width <= 0 && done[2 * y] >= done[2 * y + 1]) {
            // Whole rows nothing wrote yet, one store: past the second-level cache
            // Fill32 writes whole lines.
            int end = y + 1;
            while (end < a.y + a.height && done[2 * end] >= done[2 * end + 1]) {
                ++end;
            }
            Fill32(depth + size_t(y) * size_t(s.width), size_t(end - y) * size_t(s.width),
                   s.depthDueBits);
            for (; y < end; ++y) {
                done[2 * y] = 0;
                done[2 * y + 1] = s.width;
                ++s.depthFullRows;
            }
            // The inner loop has moved y past the last filled row, and the outer loop will add one
            // again.
            --y;
            continue;
        }
        auto fill = [&](int x0, int x1) {
            if (x1 > x0) {
                Fill32(depth + size_t(y) * size_t(s.width) + size_t(x0), size_t(x1 - x0),
                       s.depthDueBits);
            }
        };
        // Less the hole on its rows.
        auto fillAround = [&](int x0, int x1) {
            if (h.width > 0 && y >= h.y && y < h.y + h.height) {
                fill(x0, std::min(x1, h.x));
                fill(std::max(x0, h.x + h.width), x1);
            } else {
                fill(x0, x1);
            }
        };
        // A row's written entries stay one span: it grows to take the area's.
        int& lo = done[2 * y];
        int& hi = done[2 * y + 1];
        if (lo >= hi) {
            fillAround(ax0, ax1);
            lo = ax0;
            hi = ax1;
        } else if (ax0 < lo || ax1 > hi) {
            // The gap between the old span and the area is filled too, as a span cannot have
            // holes. With 10 to 20 written and an area of 30 to 40, entries 20 to 39 are filled
            // and the span becomes 10 to 40.
            fillAround(std::min(ax0, lo), lo);
            fillAround(hi, std::max(ax1, hi));
            lo = std::min(lo, ax0);
            hi = std::max(hi, ax1);
        } else {
            continue;
        }
        // A row reaches this point only when its span has just grown, so a full row is counted
        // once. FillDueDepth relies on that count to end the pending clear.
        if (lo == 0 && hi == s.width) {
            ++s.depthFullRows;
        }
    }
    // One box is remembered, the larger, since it is the likelier to contain later areas. Its rows
    // all have spans that cover it.
    if (int64_t(a.width) * a.height > int64_t(box.width) * box.height) {
        s.depthDoneBox = a;
    }
    // Every row written: nothing is pending.
    s.depthDue = s.depthFullRows < s.height;
}

void Surface::ResetDepthNear(float z) {
    if (depth.empty()) {
        depthNear.clear();
        return;
    }
    // Rounds up so that a partial tile at the edge has an entry: a width of 100 gives 7 tiles of
    // 16.
    const int tx = (width + kDepthTile - 1) / kDepthTile;
    const size_t n = size_t(tx) * size_t((height + kDepthTile - 1) / kDepthTile);
    if (depthNearFlat && depthNearZ == z && depthTilesX == tx && depthNear.size() == n) {
        return;  // nothing written since
    }
    depthTilesX = tx;
    depthNear.assign(n, z);
    depthNearFlat = true;
    depthNearZ = z;
}

namespace {

// The tiles under an area of the surface, inclusive; false: none.
bool TilesUnder(const Surface& s, const RectInt& area, int& tx0, int& ty0, int& tx1, int& ty1) {
    const RectInt a = Intersect(area, {0, 0, s.width, s.height});
    if (a.width <= 0 || a.height <= 0 || s.depthNear.empty()) {
        return false;
    }
    // The outputs are set only on success. The last tile comes from the last covered pixel, not
    // the one after it: x = 10 with width 10 ends at 19 and gives tiles 0 to 1.
    tx0 = a.x / Surface::kDepthTile;
    ty0 = a.y / Surface::kDepthTile;
    tx1 = (a.x + a.width - 1) / Surface::kDepthTile;
    ty1 = (a.y + a.height - 1) / Surface::kDepthTile;
    return true;
}

}  // namespace

// The bound of a tile may only be lowered here, because the area can cover part of the tile and
// the older entries beside it still count.
void Surface::NoteDepthWrite(const RectInt& area, float z) {
    int tx0, ty0, tx1, ty1;
    if (!TilesUnder(*this, area, tx0, ty0, tx1, ty1)) {
        return;
    }
    if (std::isnan(z)) {
        // std::min would ignore a NaN and leave the old bound standing. Minus infinity makes
        // NearerThanAll refuse the tile for every finite depth.
        z = -INFINITY;  // no bound known
    }
    depthNearFlat = false;
    for (int ty = ty0; ty <= ty1; ++ty) {
        float* row = depthNear.data() + size_t(ty) * size_t(depthTilesX);
        for (int tx = tx0; tx <= tx1; ++tx) {
            row[tx] = std::min(row[tx], z);
        }
    }
}

bool Surface::NearerThanAll(const RectInt& area, float z) const {
    int tx0, ty0, tx1, ty1;
    if (!TilesUnder(*this, area, tx0, ty0, tx1, ty1)) {
        return false;
    }
    // Boxes not stored yet are noted when they are; the last is the nearest.
    if (!depthBoxes.empty() && !(z <= depthBoxes.back().z - kDepthMargin)) {
        return false;
    }
    for (int ty = ty0; ty <= ty1; ++ty) {
        const float* row = depthNear.data() + size_t(ty) * size_t(depthTilesX);
        for (int tx = tx0; tx <= tx1; ++tx) {
            // Written as a negated comparison so that a NaN depth counts as not nearer.
            if (!(z <= row[tx] - kDepthMargin)) {
                return false;
            }
        }
    }
    return true;
}

void Surface::FillDueDepth() {
    FillDueDepth({0, 0, width, height}, {});
}

// Boxes are written oldest first, so where they overlap the later and nearer one remains, matching
// the newest-first search in DepthAt.
void Surface::StoreDepth() {
    for (const DepthBox& b : depthBoxes) {
        // The pending clear around the box first: a later fill must never write over it.
        const RectInt area{b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1};
        // Passing the box as area and hole fills only the gap between it and the span already
        // written; the loop below writes the box itself.
        FillDueDepth(area, area);
        for (int y = b.y0; y <= b.y1; ++y) {
            float* row = depth.data() + size_t(y) * size_t(width);
            std::fill(row + b.x0, row + b.x1 + 1, b.z);
        }
        NoteDepthWrite(area, b.z);
    }
    if (!depthBoxes.empty()) {
        depthUniform = false;
        depthBoxes.clear();
    }
}

float Surface::DepthAt(int x, int y) const {
    for (auto b = depthBoxes.rbegin(); b != depthBoxes.rend(); ++b) {
        if (x >= b->x0 && x <= b->x1 && y >= b->y0 && y <= b->y1) {
            return b->z;
        }
    }
    // Outside the written span of its row the buffer holds stale values, so the pending clear's
    // depth is returned instead. x and y must lie on the surface.
    if (depthDue && !(x >= depthDone[2 * size_t(y)] && x < depthDone[2 * size_t(y) + 1])) {
        return std::bit_cast<float>(depthDueBits);
    }
    return depth[size_t(y) * size_t(width) + size_t(x)];
}

uint32_t Surface::Texel(int x, int y) const {
    return pixels[size_t(WrapIndex(y, height, wrap)) * size_t(width) +
                  size_t(WrapIndex(x, width, wrap))];
}

Color Surface::Bilinear(float u, float v) const {
    // Converting a NaN or an infinity to int is undefined, so such coordinates give a default
    // colour. The clamps below do the same service for large finite ones.
    if (!std::isfinite(u) || !std::isfinite(v)) {
        return {};
    }
    // Texel centres sit at half-integers, so the sample between four centres is taken at
    // (u * w - 0.5, v * h - 0.5).
    float fx = u * float(width) - 0.5f, fy = v * float(height) - 0.5f;
    fx = std::clamp(fx, -2.0f * kMaxTextureSide, 2.0f * kMaxTextureSide);
    fy = std::clamp(fy, -2.0f * kMaxTextureSide, 2.0f * kMaxTextureSide);
    float x0f = std::floor(fx), y0f = std::floor(fy);
    float tx = fx - x0f, ty = fy - y0f;
    int x0 = int(x0f), y0 = int(y0f);
    // Each tap is wrapped on its own, so with Repeat the right neighbour of the last column is
    // column 0. For a width of 4 and u = 0.5, fx is 1.5 and columns 1 and 2 weigh half each.
    Color c00 = UnpackRgba(Texel(x0, y0)), c10 = UnpackRgba(Texel(x0 + 1, y0));
    Color c01 = UnpackRgba(Texel(x0, y0 + 1)), c11 = UnpackRgba(Texel(x0 + 1, y0 + 1));
    auto mix = [&](float a, float b, float c, float d) {
        return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
    };
    return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g),
            mix(c00.b, c10.b, c01.b, c11.b), mix(c00.a, c10.a, c01.a, c11.a)};
}

// Does not call Reallocate: during a base constructor a virtual call would not reach the derived
// override. The alpha fields' initial values already describe texels of zero.
template <class Base>
SurfaceTexture<Base>::SurfaceTexture(int w, int h, TextureFormat f) {
    CheckSize(w, h);
    SetSurfaceSize(w, h);
    s_.format = f;
    s_.pixels.assign(size_t(w) * size_t(h), 0);
}

template <class Base>
void SurfaceTexture<Base>::Reallocate() {
    s_.pixels.assign(size_t(s_.width) * size_t(s_.height), 0);
    s_.alphasKnown = true;
    s_.alphaLow = s_.alphaHigh = 0;
    s_.alphaShown = 256;
}

template <class Base>
void SurfaceTexture<Base>::CheckBlock(int x, int y, int w, int h, size_t n) const {
    // Compares x with width - w rather than x + w with width, so large arguments cannot overflow.
    // An empty block is accepted, and n is the number of entries the caller's buffer holds.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x > s_.width - w || y > s_.height - h ||
        n < size_t(w) * size_t(h)) {
        throw std::out_of_range("pixel block outside the texture");
    }
}

template <class Base>
Color SurfaceTexture<Base>::GetPixel(int x, int y) const {
    return UnpackRgba(s_.pixels[size_t(ClampInt(y, 0, s_.height - 1)) * size_t(s_.width) +
                                size_t(ClampInt(x, 0, s_.width - 1))]);
}

template <class Base>
std::vector<Color> SurfaceTexture<Base>::GetPixels(int x, int y, int w, int h) const {
    // The maxima keep a negative side from turning into a huge size_t before CheckBlock rejects
    // it.
    CheckBlock(x, y, w, h, size_t(std::max(w, 0)) * size_t(std::max(h, 0)));
    std::vector<Color> out;
    out.reserve(size_t(w) * size_t(h));
    for (int row = 0; row < h; ++row) {
        const uint32_t* src = &s_.pixels[size_t(y + row) * size_t(s_.width) + size_t(x)];
        for (int col = 0; col < w; ++col) {
            out.push_back(UnpackRgba(src[col]));
        }
    }
    return out;
}

template <class Base>
void SurfaceTexture<Base>::SetPixel(int x, int y, const Color& c) {
    // A single write off the texture is ignored, while GetPixel clamps to the edge and the block
    // calls throw.
    if (x < 0 || y < 0 || x >= s_.width || y >= s_.height) {
        return;
    }
    s_.pixels[size_t(y) * size_t(s_.width) + size_t(x)] = s_.Quantise(PackRgba(c));
    s_.TexelWritten(s_.pixels[size_t(y) * size_t(s_.width) + size_t(x)]);
}

template <class Base>
void SurfaceTexture<Base>::SetPixels(int x, int y, int w, int h, std::span<const Color> colors) {
    CheckBlock(x, y, w, h, colors.size());
    for (int row = 0; row < h; ++row) {
        uint32_t* dst = &s_.pixels[size_t(y + row) * size_t(s_.width) + size_t(x)];
        for (int col = 0; col < w; ++col) {
            dst[col] = s_.Quantise(PackRgba(colors[size_t(row) * size_t(w) + size_t(col)]));
            s_.TexelWritten(dst[col]);
        }
    }
}

template <class Base>
void SurfaceTexture<Base>::GetPixels32(int x, int y, int w, int h, std::span<uint32_t> out) const {
    CheckBlock(x, y, w, h, out.size());
    for (int row = 0; row < h; ++row) {
        const uint32_t* src = &s_.pixels[size_t(y + row) * size_t(s_.width) + size_t(x)];
        std::copy(src, src + w, out.begin() + ptrdiff_t(row) * w);
    }
}

template <class Base>
void SurfaceTexture<Base>::SetPixels32(int x, int y, int w, int h, std::span<const uint32_t> in) {
    CheckBlock(x, y, w, h, in.size());
    for (int row = 0; row < h; ++row) {
        uint32_t* dst = &s_.pixels[size_t(y + row) * size_t(s_.width) + size_t(x)];
        const uint32_t* src = in.data() + size_t(row) * size_t(w);
        for (int col = 0; col < w; ++col) {
            dst[col] = s_.Quantise(src[col]);
            s_.TexelWritten(dst[col]);
        }
    }
}

template <class Base>
void SurfaceTexture<Base>::ClearToTransparent() {
    // In RGB24 and RGB565 the quantised zero is opaque black, so the cached alphas are taken from
    // that value: 255 there, 0 in the formats with alpha.
    std::fill(s_.pixels.begin(), s_.pixels.end(), s_.Quantise(0));
    s_.alphasKnown = true;
    s_.alphaLow = s_.alphaHigh = uint8_t(s_.Quantise(0) >> 24);
    s_.alphaShown = s_.alphaLow != 0 ? s_.alphaLow : 256;
}

template <class Base>
void SurfaceTexture<Base>::Resize(int w, int h) {
    CheckSize(w, h);
    SetSurfaceSize(w, h);
    Reallocate();
}

// Tries PNG, then JPEG. If neither decodes, the texture keeps its size and texels.
template <class Base>
bool SurfaceTexture<Base>::LoadImage(std::span<const uint8_t> bytes) {
    auto img = DecodePng(bytes);
    if (!img) {
        img = DecodeJpeg(bytes);
    }
    if (!img) {
        return false;
    }
    SetSurfaceSize(img->width, img->height);
    Reallocate();
    for (size_t i = 0; i < img->pixels.size(); ++i) {
        s_.pixels[i] = s_.Quantise(img->pixels[i]);
    }
    s_.TexelsReplaced();
    return true;
}

template <class Base>
void SurfaceTexture<Base>::LoadPixels(Image&& picture) {
    // Texels stored as they come keep the decoder's buffer: no second copy of a
    // picture at start-up.
    if (this->IsRenderTexture() || s_.format != TextureFormat::ARGB32 || picture.width <= 0 ||
        picture.height <= 0 ||
        picture.pixels.size() != size_t(picture.width) * size_t(picture.height)) {
        Base::LoadPixels(static_cast<const Image&>(picture));
        return;
    }
    // The size is checked before the buffer is moved, so a throw leaves both the picture and the
    // texture as they were.
    CheckSize(picture.width, picture.height);
    s_.pixels = std::move(picture.pixels);
    s_.TexelsReplaced();
    SetSurfaceSize(picture.width, picture.height);
}

template <class Base>
std::vector<uint8_t> SurfaceTexture<Base>::EncodePng() const {
    return soft::EncodePng(s_.width, s_.height, s_.pixels);
}

template class SurfaceTexture<Texture>;
template class SurfaceTexture<RenderTexture>;

SoftRenderTexture::SoftRenderTexture(int w, int h, int depthBits, TextureFormat f)
    : SurfaceTexture(w, h, f), depthBits_(depthBits >= 24 ? 24 : (depthBits >= 16 ? 16 : 0)) {
    // Reallocate runs again here, after the base constructor, because only this class's version
    // sizes depth and stencil.
    s_.keepsAlphas = false;
    Reallocate();
}

void SoftRenderTexture::Reallocate() {
    SurfaceTexture::Reallocate();
    const size_t n = size_t(s_.width) * size_t(s_.height);
    // Without depth the vector stays empty, which is what other code tests to learn whether depth
    // exists. The pending clear and kept boxes are dropped because they describe the old size.
    s_.depth.assign(depthBits_ > 0 ? n : 0, 1.0f);
    s_.depthUniform = true;
    s_.depthBits = std::bit_cast<uint32_t>(1.0f);
    s_.depthBoxes.clear();
    s_.depthDue = false;
    s_.depthDoneBox = {};
    s_.ResetDepthNear(1.0f);
    s_.stencil.assign(depthBits_ >= 24 ? n : 0, 0);
    s_.stencilUniform = 0;
    s_.stencilBox = {};
    s_.depthSteps = depthBits_ == 16 ? 65535.0f : 0.0f;
}

}  // namespace host::soft
