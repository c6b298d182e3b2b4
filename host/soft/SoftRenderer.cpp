#include "host/soft/SoftRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "host/soft/Jpeg.h"
#include "host/soft/Png.h"
#include "host/soft/SoftMesh.h"

namespace host::soft {

namespace {

uint32_t Over(uint32_t s, uint32_t d, uint32_t k) {
    // Source-over with the alpha channel accumulating like a window manager would.
    const uint32_t ik = 255 - k;
    auto ch = [&](int sh) {
        const uint32_t sc = (s >> sh) & 0xff, dc = (d >> sh) & 0xff;
        return ((sc * k + dc * ik + 127) / 255) << sh;
    };
    const uint32_t a = k + ((d >> 24) * ik + 127) / 255;
    return ch(0) | ch(8) | ch(16) | (a << 24);
}

// Over of an opaque colour across a row of n pixels, each weighed by its coverage
// times alpha. With an opaque source the alpha channel's sum is the colour
// channels' (k + d * (255 - k) / 255 is (255 * k + d * (255 - k)) / 255), and a
// weight of zero gives back the destination: four pixels go at once, in 16-bit lanes.
void OverRow(uint32_t* px, const uint8_t* cov, int n, uint32_t solid, uint32_t alpha) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(solid)), zero);
    const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    // (t + (t >> 8)) >> 8 with t = y + 128 is (y + 127) / 255 for y up to 255 * 255.
    auto div255 = [&](__m128i y) {
        const __m128i t = _mm_add_epi16(y, half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    auto lerp = [&](__m128i d16, __m128i k16) {
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(s16, k16),
                                          _mm_mullo_epi16(d16, _mm_sub_epi16(full, k16)));
        return div255(sum);
    };
    for (; x + 4 <= n; x += 4) {
        uint32_t four;
        std::memcpy(&four, cov + x, 4);
        if (four == 0) {
            continue;
        }
        // Each pixel's weight (cv * alpha + 127) / 255, spread over its four channels.
        const __m128i c16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero);
        const __m128i k4 = div255(_mm_mullo_epi16(c16, _mm_set1_epi16(short(alpha))));
        const __m128i k2 = _mm_unpacklo_epi16(k4, k4);  // k0 k0 k1 k1 k2 k2 k3 k3
        const __m128i kLo = _mm_unpacklo_epi32(k2, k2), kHi = _mm_unpackhi_epi32(k2, k2);
        auto* at = reinterpret_cast<__m128i*>(px + x);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i lo = lerp(_mm_unpacklo_epi8(d, zero), kLo);
        const __m128i hi = lerp(_mm_unpackhi_epi8(d, zero), kHi);
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) {
        if (const uint32_t cv = cov[x]) {
            px[x] = Over(solid, px[x], (cv * alpha + 127) / 255);
        }
    }
}

// The index of the first of the n entries that is not v (n when all are).
int FirstOther(const uint8_t* p, int n, uint8_t v) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i vv = _mm_set1_epi8(char(v));
    for (; i + 16 <= n; i += 16) {
        const int same = _mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), vv));
        if (same != 0xffff) {
            return i + __builtin_ctz(unsigned(~same) & 0xffffu);
        }
    }
#endif
    for (; i < n && p[i] == v; ++i) {
    }
    return i;
}

// The index of the last of the n entries that is not v (-1 when all are).
int LastOther(const uint8_t* p, int n, uint8_t v) {
    int i = n;
#if defined(__SSE2__)
    const __m128i vv = _mm_set1_epi8(char(v));
    for (; i >= 16; i -= 16) {
        const int same = _mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i - 16)), vv));
        if (same != 0xffff) {
            return i - 16 + (31 - __builtin_clz(unsigned(~same) & 0xffffu));
        }
    }
#endif
    for (; i > 0 && p[i - 1] == v; --i) {
    }
    return i - 1;
}

bool SameVertex(const ScreenVertex& a, const ScreenVertex& b) {
    return std::memcmp(&a, &b, sizeof(ScreenVertex)) == 0;
}

// The pixels a draw of the vertices may touch, inside the scissor; finite
// is false (and the area the scissor) when some vertex is not.
RectInt AreaUnder(std::span<const ScreenVertex> v, const RectInt& scissor, bool& finite) {
    finite = !v.empty();
    if (v.empty()) {
        return {};
    }
    float x0 = v[0].x, x1 = x0, y0 = v[0].y, y1 = y0;
    for (const ScreenVertex& p : v) {
        finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    if (!finite) {
        return scissor;
    }
    auto cell = [](float f) { return int(std::clamp(f, -1e9f, 1e9f)); };
    const int ix0 = cell(std::floor(x0)) - 1, iy0 = cell(std::floor(y0)) - 1;
    const int ix1 = cell(std::ceil(x1)) + 2, iy1 = cell(std::ceil(y1)) + 2;
    return Intersect(scissor, {ix0, iy0, ix1 - ix0, iy1 - iy0});
}

// Whether every entry of the area still stands for the pending clear.
bool DueThroughout(const Surface& s, const RectInt& area) {
    if (!s.depthDue) {
        return false;
    }
    const RectInt a = Intersect(area, {0, 0, s.width, s.height});
    const int* done = s.depthDone.data();
    for (int y = a.y; y < a.y + a.height; ++y) {
        const int lo = done[2 * y], hi = done[2 * y + 1];
        if (lo < hi && lo < a.x + a.width && hi > a.x) {
            return false;
        }
    }
    return true;
}

// A draw of this many vertices fills a pending depth clear under all of them
// at once.
constexpr size_t kManyVertices = 64;

// Whether each primitive of a draw lies at one depth, at or nearer than the one
// before it; far is the first one's. A primitive of such a draw passes a LessEqual
// test over whatever an earlier one wrote. Primitives are runs of `group` vertices
// or, with indices, triangles (those with an index past the vertices draw nothing).
bool StepsNearer(std::span<const ScreenVertex> v, std::span<const uint32_t> idx, int group,
                 float& far) {
    float last = INFINITY;
    bool any = false;
    auto step = [&](float z, float b, float c) {
        if (!(z == b && z == c && z <= last)) {
            return false;
        }
        last = z;
        if (!any) {
            far = z;
            any = true;
        }
        return true;
    };
    if (group == 0) {
        const size_t nv = v.size();
        for (size_t i = 0; i + 3 <= idx.size(); i += 3) {
            if (idx[i] >= nv || idx[i + 1] >= nv || idx[i + 2] >= nv) {
                continue;
            }
            if (!step(v[idx[i]].z, v[idx[i + 1]].z, v[idx[i + 2]].z)) {
                return false;
            }
        }
        return any;
    }
    const size_t g = size_t(group);
    for (size_t i = 0; i + g <= v.size(); i += g) {
        const float z = v[i].z;
        for (size_t k = 1; k < g; ++k) {
            if (!(v[i + k].z == z)) {
                return false;
            }
        }
        if (!step(z, z, z)) {
            return false;
        }
    }
    return any;
}

// Whether a depth test passes at every pixel of the vertices: one depth (or, for
// LessEqual, primitives each at or nearer than the one before) over entries that
// hold one value, nearer by more than any rounding.
bool DepthTestPasses(const Surface& t, const RenderState& s, std::span<const ScreenVertex> v,
                     std::span<const uint32_t> idx, int group, const RectInt& area, bool finite) {
    // Under Less, primitives of one depth that write it hide each other where they meet.
    if (t.depth.empty() || v.empty() ||
        (s.depthTest != CompareFunc::LessEqual &&
         (s.depthTest != CompareFunc::Less || s.depthWrite))) {
        return false;
    }
    float z = v[0].z, near = z;
    bool one = true;
    for (const ScreenVertex& p : v) {
        one = one && p.z == z;
        near = std::min(near, p.z);
    }
    if (!one && !(s.depthTest == CompareFunc::LessEqual && t.depthSteps == 0 &&
                  StepsNearer(v, idx, group, z))) {
        return false;
    }
    if (!(near >= kDepthMargin)) {
        return false;
    }
    if (t.depthUniform) {
        // Kept boxes are each nearer than all before them.
        const float nearest =
            t.depthBoxes.empty() ? std::bit_cast<float>(t.depthBits) : t.depthBoxes.back().z;
        return z <= nearest - kDepthMargin;
    }
    if (z <= std::bit_cast<float>(t.depthDueBits) - kDepthMargin && t.depthDue &&
        DueThroughout(t, area)) {
        return true;
    }
    return finite && t.NearerThanAll(area, z);
}

// Whether the alpha a (0..255) passes the state's alpha test in every loop: the loops
// take it as a / 255 or as a times 1 / 255.
bool AlphaPasses(const RenderState& s, int a) {
    return Compare(s.alphaTest, float(a) / 255.0f, s.alphaRef) &&
           Compare(s.alphaTest, float(a) * (1.0f / 255.0f), s.alphaRef) &&
           (a != 255 || Compare(s.alphaTest, 1.0f, s.alphaRef));
}

// Whether an alpha test passes at every pixel: point-sampled texels (or none)
// whose alphas all pass it, unscaled by the vertices' alpha.
// Whether every vertex has one alpha at or above one, which the loops take as
// one exactly: the texels' alphas then reach the alpha test unscaled.
bool UnscaledAlpha(std::span<const ScreenVertex> v) {
    const float a = v[0].a;
    return std::all_of(v.begin(), v.end(),
                       [a](const ScreenVertex& p) { return p.a == a && a >= 1.0f; });
}

bool AlphaTestPasses(const RenderState& s, const Surface* tex, std::span<const ScreenVertex> v) {
    if (s.alphaTest == CompareFunc::Always || v.empty() ||
        s.stage == TextureStage::BlendColorLerp) {
        return false;
    }
    int lo = 255, hi = 255;  // untextured: white
    if (tex && (tex->filter != FilterMode::Point || !tex->Alphas(lo, hi))) {
        return false;
    }
    if (s.stage == TextureStage::Modulate && !UnscaledAlpha(v)) {
        return false;
    }
    const bool ordered = s.alphaTest != CompareFunc::Equal && s.alphaTest != CompareFunc::NotEqual;
    return (ordered || lo == hi) && AlphaPasses(s, lo) && AlphaPasses(s, hi);
}

// Whether the only texels an alpha test fails are clear ones that blend to the pixel
// under them: point-sampled texels, each clear or passing, unscaled by the vertices'
// alpha, blended over and writing neither depth nor stencil (which a clear texel
// then would).
bool FailsOnlyClearTexels(const RenderState& s, const Surface& target, const Surface* tex,
                          std::span<const ScreenVertex> v) {
    const bool over = s.blend && s.srcColor == BlendFactor::SrcAlpha &&
                      s.dstColor == BlendFactor::OneMinusSrcAlpha && s.colorOp == BlendOp::Add &&
                      s.alphaOp == BlendOp::Add && s.dstAlpha == BlendFactor::OneMinusSrcAlpha &&
                      (s.srcAlpha == BlendFactor::One || s.srcAlpha == BlendFactor::SrcAlpha);
    const bool stencilWrites = !target.stencil.empty() && (s.stencilPass != StencilOp::Keep ||
                                                           s.stencilFail != StencilOp::Keep ||
                                                           s.stencilDepthFail != StencilOp::Keep);
    if (!over || s.depthWrite || stencilWrites || s.colorMask != MaskAll || !tex ||
        tex->filter != FilterMode::Point || s.stage == TextureStage::BlendColorLerp ||
        s.alphaTest == CompareFunc::Equal || s.alphaTest == CompareFunc::NotEqual || v.empty()) {
        return false;
    }
    int lo = 0, hi = 0, shown = 256;
    if (!tex->Alphas(lo, hi, &shown)) {
        return false;
    }
    if (s.stage == TextureStage::Modulate && !UnscaledAlpha(v)) {
        return false;
    }
    // Every alpha from the lowest shown to the highest passes a test of order.
    return shown > 255 || (AlphaPasses(s, shown) && AlphaPasses(s, hi));
}

}  // namespace

SoftRenderer::SoftRenderer(int screenWidth, int screenHeight, TextEngine& text)
    : text_(text),
      screen_(std::make_unique<SoftRenderTexture>(screenWidth, screenHeight, 24,
                                                  TextureFormat::ARGB32)),
      white_(std::make_shared<SoftTexture>(4, 4, TextureFormat::ARGB32)) {
    std::vector<uint32_t> w(16, 0xffffffffu);
    white_->SetPixels32(0, 0, 4, 4, w);
    white_->SetFilter(FilterMode::Point);
    white_->SetWrap(WrapMode::Clamp);
    SetRenderTarget(nullptr);
}

void SoftRenderer::ResizeScreen(int w, int h) {
    screen_->Resize(w, h);
    if (!target_) {
        viewport_ = {0, 0, w, h};
    }
}

std::shared_ptr<Texture> SoftRenderer::CreateTexture(int w, int h, TextureFormat f) {
    return std::make_shared<SoftTexture>(w, h, f);
}

std::optional<Image> SoftRenderer::DecodeImage(std::span<const uint8_t> bytes) const {
    // Returned by name, not through ?:, which would copy every pixel.
    if (auto img = DecodePng(bytes)) {
        return img;
    }
    return DecodeJpeg(bytes);
}

std::shared_ptr<RenderTexture> SoftRenderer::CreateRenderTexture(int w, int h, int depthBits,
                                                                 TextureFormat f) {
    if (maxTargetSide_ > 0) {
        w = std::min(w, maxTargetSide_);
        h = std::min(h, maxTargetSide_);
    }
    return std::make_shared<SoftRenderTexture>(w, h, depthBits, f);
}

std::shared_ptr<Mesh> SoftRenderer::CreateMesh() {
    return std::make_shared<SoftMesh>();
}

Surface& SoftRenderer::surface() const {
    return target_ ? static_cast<SoftRenderTexture*>(target_)->surface() : screen_->surface();
}

void SoftRenderer::SetRenderTarget(RenderTexture* target) {
    target_ = target;
    viewport_ = {0, 0, surface().width, surface().height};
}

void SoftRenderer::Clear(uint8_t bits, const Color& color, float depth, uint8_t stencil) {
    if (!Rasterising()) {
        return;
    }
    Surface& s = surface();
    if (bits & ClearColor) {
        Fill32(s.pixels.data(), s.pixels.size(), s.Quantise(PackRgba(color)));
    }
    if (bits & ClearDepth) {
        const uint32_t bitsOf = std::bit_cast<uint32_t>(depth);
        if (!s.depthUniform || s.depthBits != bitsOf) {
            // Written when and where a draw first uses depth: a layer change
            // often clears it for draws that never test it.
            s.depthDue = !s.depth.empty();
            s.depthDueBits = bitsOf;
            s.depthDone.assign(s.depth.empty() ? 0 : 2 * size_t(s.height), 0);
            s.depthFullRows = 0;
            s.depthDoneBox = {};
            s.depthUniform = true;
            s.depthBits = bitsOf;
        }
        s.depthBoxes.clear();
        s.ResetDepthNear(depth);
    }
    if ((bits & ClearStencil) && s.stencilUniform != stencil) {
        const RectInt& box = s.stencilBox;
        if (box.width > 0 && s.stencilOut == stencil) {
            // A clip rectangle over the value: only its rows change.
            for (int y = box.y; y < box.y + box.height; ++y) {
                std::memset(s.stencil.data() + size_t(y) * size_t(s.width) + size_t(box.x), stencil,
                            size_t(box.width));
            }
        } else {
            std::fill(s.stencil.begin(), s.stencil.end(), stencil);
        }
        s.stencilUniform = stencil;
        s.stencilBox = {};
    }
}

void SoftRenderer::ReadPixels(const RectInt& src, Texture& dst, int dx, int dy) {
    if (!Rasterising()) {
        return;
    }
    const Surface& s = surface();
    Surface& d = SurfaceOf(dst);
    // Clipped against both surfaces: the parts outside either are left alone.
    RectInt r = Intersect(src, {0, 0, s.width, s.height});
    r = Intersect({r.x - src.x + dx, r.y - src.y + dy, r.width, r.height},
                  {0, 0, d.width, d.height});
    const int ox = src.x - dx, oy = src.y - dy;
    for (int y = r.y; y < r.y + r.height; ++y) {
        const uint32_t* from = &s.pixels[size_t(y + oy) * size_t(s.width) + size_t(r.x + ox)];
        d.TexelsReplaced();
        uint32_t* to = &d.pixels[size_t(y) * size_t(d.width) + size_t(r.x)];
        for (int x = 0; x < r.width; ++x) {
            to[x] = d.Quantise(from[x]);
        }
    }
}

void SoftRenderer::PopMatrix() {
    if (stack_.empty()) {
        return;
    }
    projection_ = stack_.back().projection;
    model_ = stack_.back().model;
    stack_.pop_back();
}

void SoftRenderer::LoadPixelMatrix() {
    // Pixels with the origin bottom-left; z from 1 (near) to -100 (far).
    projection_ = Matrix4::Ortho(0, float(surface().width), 0, float(surface().height), -1, 100);
    model_ = Matrix4::Identity();
}

bool SoftRenderer::Prepare(const Material& m, DrawContext& dc, std::span<const ScreenVertex> v,
                           std::span<const uint32_t> indices, int group) const {
    dc.target = &surface();
    dc.scissor = Intersect(viewport_, {0, 0, dc.target->width, dc.target->height});
    if (dc.scissor.width <= 0 || dc.scissor.height <= 0) {
        return false;
    }
    dc.texture = m.mainTexture ? &SurfaceOf(*m.mainTexture) : nullptr;
    dc.state = m.state;
    // The area is needed over a buffer of more than one value, or to fill ahead.
    const Surface& t = *dc.target;
    bool finite = false;
    const RectInt area = !t.depth.empty() && (!t.depthUniform || v.size() >= kManyVertices)
                             ? AreaUnder(v, dc.scissor, finite)
                             : RectInt{};
    const bool shortcuts = testShortcuts;
    if (shortcuts && DepthTestPasses(*dc.target, dc.state, v, indices, group, area, finite)) {
        // Passes at every pixel: the loops need not read the buffer, nor a
        // pending clear be written for it.
        dc.state.depthTest = CompareFunc::Always;
    }
    if (shortcuts && m.depthUnread && dc.state.depthTest == CompareFunc::Always) {
        // Read neither by its own primitives nor by a later draw.
        dc.state.depthWrite = false;
    }
    if (shortcuts && dc.state.alphaTest != CompareFunc::Always &&
        AlphaTestPasses(dc.state, dc.texture, v)) {
        // Neither the loops nor a depth write need it: the write has no holes.
        dc.state.alphaTest = CompareFunc::Always;
    }
    if (shortcuts && dc.state.alphaTest != CompareFunc::Always &&
        FailsOnlyClearTexels(dc.state, t, dc.texture, v)) {
        // What it leaves out would leave the pixels as they were anyway.
        dc.state.alphaTest = CompareFunc::Always;
    }
    dc.blendColor = m.blendColor;
    dc.blendAlpha = m.blendAlpha;
    ChooseSpan(dc);
    if (shortcuts && dc.useDepth && dc.target->depthDue && v.size() >= kManyVertices) {
        // Filled at once when a primitive first needs it: primitives of one
        // draw mostly share rows, and each of them finding its rows is slower.
        dc.dueArea = area;
    }
    return true;
}

const Matrix4& SoftRenderer::KeptProduct::Of(const Matrix4& a, const Matrix4& b) {
    if (!known || std::memcmp(of[0].m, a.m, sizeof a.m) != 0 ||
        std::memcmp(of[1].m, b.m, sizeof b.m) != 0) {
        of[0] = a;
        of[1] = b;
        product = a * b;
        known = true;
    }
    return product;
}

const Matrix4& SoftRenderer::Mvp() {
    return mvp_.Of(projection_, model_);
}

void SoftRenderer::Transform(std::span<const Vertex> in, const Matrix4& mvp) {
    scratch_.resize(in.size());
    TransformInto(in, mvp, scratch_.data());
}

void SoftRenderer::TransformInto(std::span<const Vertex> in, const Matrix4& mvp,
                                 ScreenVertex* out) const {
    const RectInt vp = viewport_;
    const float hx = float(vp.width) * 0.5f, hy = float(vp.height) * 0.5f;
    const float* m = mvp.m;
    for (size_t i = 0; i < in.size(); ++i) {
        const Vertex& v = in[i];
        // Matrix4::TransformPoint inline, in its order of operations.
        float c[4];
        for (int row = 0; row < 4; ++row) {
            c[row] = m[row] * v.x + m[4 + row] * v.y + m[8 + row] * v.z + m[12 + row];
        }
        ScreenVertex& s = out[i];
        // Points at or behind the eye of a projective matrix have no image: they make
        // their triangles vanish instead of wrapping around.
        // (1 / 1 is 1: affine matrices skip the division.)
        const float iw = c[3] == 1.0f ? 1.0f : (c[3] > 1e-20f ? 1.0f / c[3] : NAN);
        s.x = float(vp.x) + (c[0] * iw + 1.0f) * hx;
        s.y = float(vp.y) + (c[1] * iw + 1.0f) * hy;
        s.z = (c[2] * iw + 1.0f) * 0.5f;
        s.u = v.u;
        s.v = v.v;
        s.r = v.color.r;
        s.g = v.color.g;
        s.b = v.color.b;
        s.a = v.color.a;
    }
}

void SoftRenderer::TransformMesh(const SoftMesh& mesh, const Matrix4& mvp) {
    // The framework's builders keep room for more vertices than their triangles use:
    // nothing past the highest index can be drawn, so nothing past it is transformed.
    uint32_t top = 0;
    for (const uint32_t i : mesh.indices) {
        top = std::max(top, i);
    }
    const size_t n = mesh.indices.empty() ? 0 : std::min(mesh.positions.size(), size_t(top) + 1);
    scratch_.resize(n);
    const RectInt vp = viewport_;
    const float hx = float(vp.width) * 0.5f, hy = float(vp.height) * 0.5f;
    const float* m = mvp.m;
    const Vec3* pos = mesh.positions.data();
    ScreenVertex* out = scratch_.data();
    for (size_t i = 0; i < n; ++i) {
        const Vec3& p = pos[i];
        // Matrix4::TransformPoint inline, in its order of operations.
        float c[4];
        for (int row = 0; row < 4; ++row) {
            c[row] = m[row] * p.x + m[4 + row] * p.y + m[8 + row] * p.z + m[12 + row];
        }
        // (1 / 1 is 1: affine matrices skip the division.)
        const float iw = c[3] == 1.0f ? 1.0f : (c[3] > 1e-20f ? 1.0f / c[3] : NAN);
        ScreenVertex& s = out[i];
        s.x = float(vp.x) + (c[0] * iw + 1.0f) * hx;
        s.y = float(vp.y) + (c[1] * iw + 1.0f) * hy;
        s.z = (c[2] * iw + 1.0f) * 0.5f;
    }
    // Texture coordinates and colours may run short of the positions.
    const size_t nu = std::min(n, mesh.uvs.size()), nc = std::min(n, mesh.colors.size());
    const Vec2* uv = mesh.uvs.data();
    const Color* col = mesh.colors.data();
    for (size_t i = 0; i < nu; ++i) {
        out[i].u = uv[i].x;
        out[i].v = uv[i].y;
    }
    for (size_t i = nu; i < n; ++i) {
        out[i].u = 0;
        out[i].v = 0;
    }
    for (size_t i = 0; i < nc; ++i) {
        out[i].r = col[i].r;
        out[i].g = col[i].g;
        out[i].b = col[i].b;
        out[i].a = col[i].a;
    }
    for (size_t i = nc; i < n; ++i) {
        out[i].r = out[i].g = out[i].b = out[i].a = 1;
    }
}

namespace {

// The primitives of indexed triangles in turn: two triangles (a, b, c) and (a, c, d)
// sharing a diagonal as one quad, so that sprites take the rectangle path; triangles
// with an index past the vertices left out.
struct Primitives {
    std::span<const ScreenVertex> v;
    std::span<const uint32_t> idx;
    size_t at = 0;
    // The next one's corners (d null: a triangle); false past the last.
    bool Next(const ScreenVertex*& a, const ScreenVertex*& b, const ScreenVertex*& c,
              const ScreenVertex*& d) {
        const size_t nv = v.size();
        const size_t n = idx.size() / 3 * 3;
        for (; at < n; at += 3) {
            const uint32_t t1[3] = {idx[at], idx[at + 1], idx[at + 2]};
            if (t1[0] >= nv || t1[1] >= nv || t1[2] >= nv) {
                continue;
            }
            if (at + 6 <= n) {
                const uint32_t t2[3] = {idx[at + 3], idx[at + 4], idx[at + 5]};
                if (t2[0] < nv && t2[1] < nv && t2[2] < nv) {
                    for (int r = 0; r < 3; ++r) {
                        const uint32_t qa = t1[r], qb = t1[(r + 1) % 3], qc = t1[(r + 2) % 3];
                        for (int r2 = 0; r2 < 3; ++r2) {
                            if (t2[r2] == qa && t2[(r2 + 1) % 3] == qc && t2[(r2 + 2) % 3] != qb) {
                                a = &v[qa];
                                b = &v[qb];
                                c = &v[qc];
                                d = &v[t2[(r2 + 2) % 3]];
                                at += 6;
                                return true;
                            }
                        }
                    }
                }
            }
            a = &v[t1[0]];
            b = &v[t1[1]];
            c = &v[t1[2]];
            d = nullptr;
            at += 3;
            return true;
        }
        return false;
    }
};

void DrawPrimitive(DrawContext& dc, const ScreenVertex* a, const ScreenVertex* b,
                   const ScreenVertex* c, const ScreenVertex* d) {
    if (d) {
        RasterQuad(dc, *a, *b, *c, *d);
    } else {
        RasterTriangle(dc, *a, *b, *c);
    }
}

}  // namespace

void SoftRenderer::DrawTransformedIndexed(DrawContext& dc, std::span<const uint32_t> idx) {
    Primitives prims{scratch_, idx};
    const ScreenVertex *a, *b, *c, *d;
    while (prims.Next(a, b, c, d)) {
        DrawPrimitive(dc, a, b, c, d);
    }
}

void SoftRenderer::DrawMesh(const Mesh& mesh, const Matrix4& matrix, const Material& material) {
    ++drawCalls_;
    if (!Rasterising()) {
        return;
    }
    const auto& m = static_cast<const SoftMesh&>(mesh);
    TransformMesh(m, meshMvp_.Of(projection_, matrix));
    DrawContext dc;
    if (!Prepare(material, dc, scratch_, m.indices)) {
        return;
    }
    DrawTransformedIndexed(dc, m.indices);
    NoteStencil(dc);
}

void SoftRenderer::DrawIndexed(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                               const Material& material) {
    ++drawCalls_;
    if (!Rasterising()) {
        return;
    }
    Transform(vertices, Mvp());
    DrawContext dc;
    if (!Prepare(material, dc, scratch_, indices)) {
        return;
    }
    DrawTransformedIndexed(dc, indices);
    NoteStencil(dc);
}

namespace {

constexpr size_t kMaxInterleaved = 8;  // draws of a group interleaved

// Whether the draw's colour replaces the target's wherever it draws: unblended, or
// blended over with a source alpha of one at every pixel.
bool Covers(const Material& m, std::span<const Vertex> v) {
    const RenderState& s = m.state;
    if (s.colorMask != MaskAll || s.stage == TextureStage::BlendColorLerp) {
        return false;
    }
    if (!s.blend) {
        return true;
    }
    const bool over = s.srcColor == BlendFactor::SrcAlpha &&
                      s.dstColor == BlendFactor::OneMinusSrcAlpha && s.colorOp == BlendOp::Add &&
                      s.alphaOp == BlendOp::Add && s.dstAlpha == BlendFactor::OneMinusSrcAlpha &&
                      (s.srcAlpha == BlendFactor::One || s.srcAlpha == BlendFactor::SrcAlpha);
    if (!over) {
        return false;
    }
    if (m.mainTexture) {
        const Surface& tex = SurfaceOf(*m.mainTexture);
        int lo = 0, hi = 0;
        if (tex.filter != FilterMode::Point || !tex.Alphas(lo, hi) || lo < 255) {
            return false;
        }
    }
    if (s.stage == TextureStage::Modulate) {
        // The loops take an alpha at or above one as one exactly.
        for (const Vertex& p : v) {
            if (!(p.color.a >= 1.0f)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool SoftRenderer::Interleaves(std::span<const IndexedDraw> draws) const {
    const Surface& t = surface();
    if (draws.size() < 2 || draws.size() > kMaxInterleaved || !testShortcuts || t.depth.empty() ||
        t.depthSteps > 0 || !draws.back().material->depthUnread) {
        return false;
    }
    for (size_t i = 0; i < draws.size(); ++i) {
        const Material& m = *draws[i].material;
        const RenderState& s = m.state;
        // A stencil test alone leaves out a pixel's colour and depth together.
        const bool stencilWrites = !t.stencil.empty() && (s.stencilPass != StencilOp::Keep ||
                                                          s.stencilFail != StencilOp::Keep ||
                                                          s.stencilDepthFail != StencilOp::Keep);
        if (s.depthTest != CompareFunc::LessEqual || stencilWrites) {
            return false;
        }
        // A depth it writes hides what lies behind: its colour there must hide it too,
        // as nothing drawn before it may show through.
        if (i + 1 < draws.size() && (!s.depthWrite || !Covers(m, draws[i].vertices))) {
            return false;
        }
    }
    return true;
}

void SoftRenderer::DrawIndexedGroup(std::span<const IndexedDraw> draws) {
    if (!Rasterising() || !Interleaves(draws)) {
        Graphics::DrawIndexedGroup(draws);
        return;
    }
    drawCalls_ += int(draws.size());
    const Matrix4 mvp = Mvp();
    size_t total = 0;
    for (const IndexedDraw& d : draws) {
        total += d.vertices.size();
    }
    groupScratch_.resize(total);
    groupParts_.resize(draws.size());
    // Each draw passes its depth test everywhere over the depths before the group, or
    // the group is drawn draw by draw.
    bool passes = true;
    for (size_t i = 0, at = 0; i < draws.size(); ++i) {
        GroupPart& p = groupParts_[i];
        TransformInto(draws[i].vertices, mvp, groupScratch_.data() + at);
        p.v = {groupScratch_.data() + at, draws[i].vertices.size()};
        p.idx = draws[i].indices;
        at += p.v.size();
        p.dc = DrawContext{};
        if (!Prepare(*draws[i].material, p.dc, p.v, p.idx)) {
            return;  // nothing of the target can change
        }
        passes = passes && p.dc.state.depthTest == CompareFunc::Always;
    }
    auto draw = [](GroupPart& p) {
        Primitives prims{p.v, p.idx};
        const ScreenVertex *a, *b, *c, *d;
        while (prims.Next(a, b, c, d)) {
            DrawPrimitive(p.dc, a, b, c, d);
        }
    };
    if (!passes) {
        for (size_t i = 0; i < draws.size(); ++i) {
            GroupPart& p = groupParts_[i];
            if (i > 0) {
                p.dc = DrawContext{};
                Prepare(*draws[i].material, p.dc, p.v, p.idx);
            }
            draw(p);
        }
        return;
    }
    // A primitive then passes wherever no later one of the group lies nearer, and
    // one of an earlier draw at its depth: drawn in that order, each hides what it
    // should without a depth. Ties go to the earlier draw.
    struct Head {
        Primitives prims;
        const ScreenVertex *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
        bool more = false;
    };
    Head heads[kMaxInterleaved];
    const size_t n = draws.size();
    for (size_t i = 0; i < n; ++i) {
        GroupPart& p = groupParts_[i];
        Material bare = *draws[i].material;
        bare.state.depthTest = CompareFunc::Always;
        bare.state.depthWrite = false;
        p.dc = DrawContext{};
        Prepare(bare, p.dc, p.v, p.idx);
        heads[i].prims = {p.v, p.idx};
        heads[i].more = heads[i].prims.Next(heads[i].a, heads[i].b, heads[i].c, heads[i].d);
    }
    for (;;) {
        size_t best = n;
        for (size_t i = 0; i < n; ++i) {
            if (heads[i].more && (best == n || heads[i].a->z > heads[best].a->z)) {
                best = i;
            }
        }
        if (best == n) {
            return;
        }
        Head& h = heads[best];
        DrawPrimitive(groupParts_[best].dc, h.a, h.b, h.c, h.d);
        h.more = h.prims.Next(h.a, h.b, h.c, h.d);
    }
}

void SoftRenderer::DrawLine(DrawContext& dc, const ScreenVertex& a, const ScreenVertex& b) {
    // A one-pixel-wide quad along the segment.
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0)) {
        return;
    }
    const float nx = -dy / len * 0.5f, ny = dx / len * 0.5f;
    ScreenVertex p0 = a, p1 = b, p2 = b, p3 = a;
    p0.x -= nx;
    p0.y -= ny;
    p1.x -= nx;
    p1.y -= ny;
    p2.x += nx;
    p2.y += ny;
    p3.x += nx;
    p3.y += ny;
    RasterQuad(dc, p0, p1, p2, p3);
}

void SoftRenderer::DrawPrimitives(PrimitiveType type, std::span<const Vertex> vertices,
                                  const Material& material) {
    ++drawCalls_;
    if (!Rasterising()) {
        return;
    }
    Transform(vertices, Mvp());
    DrawContext dc;
    if (!Prepare(material, dc, scratch_, {},
                 type == PrimitiveType::Quads ? 4 : (type == PrimitiveType::Lines ? 2 : 3))) {
        return;
    }
    const size_t n = scratch_.size();
    switch (type) {
        case PrimitiveType::Triangles:
            for (size_t i = 0; i + 2 < n;) {
                // A quad sent as (a, b, c) (a, c, d), as the framework sends its
                // rectangles, takes the rectangle path when it is one.
                if (i + 5 < n && SameVertex(scratch_[i + 3], scratch_[i]) &&
                    SameVertex(scratch_[i + 4], scratch_[i + 2])) {
                    RasterQuad(dc, scratch_[i], scratch_[i + 1], scratch_[i + 2], scratch_[i + 5]);
                    i += 6;
                } else {
                    RasterTriangle(dc, scratch_[i], scratch_[i + 1], scratch_[i + 2]);
                    i += 3;
                }
            }
            break;
        case PrimitiveType::Quads:
            for (size_t i = 0; i + 3 < n; i += 4) {
                RasterQuad(dc, scratch_[i], scratch_[i + 1], scratch_[i + 2], scratch_[i + 3]);
            }
            break;
        case PrimitiveType::Lines:
            for (size_t i = 0; i + 1 < n; i += 2) {
                DrawLine(dc, scratch_[i], scratch_[i + 1]);
            }
            break;
    }
    NoteStencil(dc);
}

void SoftRenderer::NoteStencil(const DrawContext& dc) {
    if (!dc.writesStencil || dc.stencilBefore < 0 || scratch_.empty()) {
        return;
    }
    // Only pixels under the vertices can have changed: find those that did and
    // whether they fill a rectangle with one value.
    float x0 = scratch_[0].x, x1 = x0, y0 = scratch_[0].y, y1 = y0;
    bool inDepth = true;  // no vertex outside 0..1: no span went the depth-clipping way
    for (const ScreenVertex& v : scratch_) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            return;
        }
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
        inDepth = inDepth && v.z >= 0.0f && v.z <= 1.0f;
    }
    Surface& t = *dc.target;
    const uint8_t before = uint8_t(dc.stencilBefore);
    const DrawContext::Runs& runs = dc.runs;
    if (dc.stencilRuns && runs.whole && inDepth) {
        // Every entry written lies in the noted runs.
        if (runs.x1 < runs.x0 || dc.stencilValue == before) {
            t.stencilUniform = before;
            return;
        }
        if (runs.rect) {
            t.stencilBox = {runs.x0, runs.y0, runs.x1 - runs.x0 + 1, runs.y1 - runs.y0 + 1};
            t.stencilIn = dc.stencilValue;
            t.stencilOut = before;
            return;
        }
    }
    const RectInt bound{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1,
                        int(std::ceil(x1)) - int(std::floor(x0)) + 3,
                        int(std::ceil(y1)) - int(std::floor(y0)) + 3};
    const RectInt area = Intersect(bound, dc.scissor);
    int bx0 = INT32_MAX, bx1 = -1, by0 = INT32_MAX, by1 = -1;
    for (int y = area.y; y < area.y + area.height; ++y) {
        const uint8_t* row = t.stencil.data() + size_t(y) * size_t(t.width) + size_t(area.x);
        const int first = FirstOther(row, area.width, before);
        if (first < area.width) {
            bx0 = std::min(bx0, area.x + first);
            bx1 = std::max(bx1, area.x + LastOther(row, area.width, before));
            by0 = std::min(by0, y);
            by1 = std::max(by1, y);
        }
    }
    if (bx1 < 0) {
        t.stencilUniform = before;  // nothing changed
        return;
    }
    const uint8_t in = t.stencil[size_t(by0) * size_t(t.width) + size_t(bx0)];
    for (int y = by0; y <= by1; ++y) {
        const uint8_t* row = t.stencil.data() + size_t(y) * size_t(t.width) + size_t(bx0);
        if (FirstOther(row, bx1 - bx0 + 1, in) <= bx1 - bx0) {
            return;
        }
    }
    t.stencilBox = {bx0, by0, bx1 - bx0 + 1, by1 - by0 + 1};
    t.stencilIn = in;
    t.stencilOut = before;
}

// ---- GUI -----------------------------------------------------------------------------

RectInt SoftRenderer::GuiClip() const {
    const Surface& s = surface();
    RectInt full{0, 0, s.width, s.height};
    return groups_.empty() ? full : Intersect(groups_.back().clip, full);
}

Rect SoftRenderer::GuiToPixels(const Rect& r) const {
    const float ox = groups_.empty() ? 0 : groups_.back().originX;
    const float oy = groups_.empty() ? 0 : groups_.back().originY;
    const float h = float(surface().height);
    return {r.x + ox, h - (r.y + oy + r.height), r.width, r.height};
}

void SoftRenderer::BeginGroup(const Rect& r) {
    const Rect p = GuiToPixels(r);
    const int x0 = int(std::lround(p.x)), y0 = int(std::lround(p.y));
    const int x1 = int(std::lround(p.x + p.width)), y1 = int(std::lround(p.y + p.height));
    Group g;
    g.clip = Intersect(GuiClip(), {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    g.originX = (groups_.empty() ? 0 : groups_.back().originX) + r.x;
    g.originY = (groups_.empty() ? 0 : groups_.back().originY) + r.y;
    groups_.push_back(g);
}

void SoftRenderer::EndGroup() {
    if (!groups_.empty()) {
        groups_.pop_back();
    }
}

void SoftRenderer::DrawGuiTexture(const Rect& r, const Texture& tex, const Rect& uv,
                                  bool alphaBlend) {
    ++drawCalls_;
    if (!Rasterising()) {
        return;
    }
    Material m;
    m.state = alphaBlend ? RenderState::AlphaBlended() : RenderState::Opaque();
    m.state.depthTest = CompareFunc::Always;
    m.state.depthWrite = false;
    m.mainTexture = &tex;
    DrawContext dc;
    if (!Prepare(m, dc)) {
        return;
    }
    dc.scissor = Intersect(dc.scissor, GuiClip());
    const Rect p = GuiToPixels(r);
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const ScreenVertex a{p.x, p.y, 0, u0, v0, 1, 1, 1, 1};
    const ScreenVertex b{p.x + p.width, p.y, 0, u1, v0, 1, 1, 1, 1};
    const ScreenVertex c{p.x + p.width, p.y + p.height, 0, u1, v1, 1, 1, 1, 1};
    const ScreenVertex d{p.x, p.y + p.height, 0, u0, v1, 1, 1, 1, 1};
    RasterQuad(dc, a, b, c, d);
}

void SoftRenderer::DrawBox(const Rect& r, const GuiStyle& style) {
    if (style.background.a <= 0) {
        return;
    }
    ++drawCalls_;
    if (!Rasterising()) {
        return;
    }
    Material m;
    m.state = RenderState::AlphaBlended();
    m.state.depthTest = CompareFunc::Always;
    DrawContext dc;
    if (!Prepare(m, dc)) {
        return;
    }
    dc.scissor = Intersect(dc.scissor, GuiClip());
    const Color c{style.background.r * background_.r, style.background.g * background_.g,
                  style.background.b * background_.b, style.background.a * background_.a};
    const Rect p = GuiToPixels(r);
    const ScreenVertex a{p.x, p.y, 0, 0, 0, c.r, c.g, c.b, c.a};
    ScreenVertex b = a, cc = a, d = a;
    b.x += p.width;
    cc.x += p.width;
    cc.y += p.height;
    d.y += p.height;
    RasterQuad(dc, a, b, cc, d);
}

void SoftRenderer::DrawLabel(const Rect& r, std::string_view utf8, const GuiStyle& style) {
    if (utf8.empty() || style.fontSize <= 0) {
        return;
    }
    ++drawCalls_;
    if (!Rasterising()) {
        return;
    }
    const Font* font = style.font;
    std::shared_ptr<Font> fallback;
    if (!font) {
        fallback = text_.DefaultFont();
        font = fallback.get();
    }
    if (!font) {
        return;
    }
    const float width = text_.MeasureWidth(font, style.fontSize, style.fontStyle, utf8);
    const float height = float(text_.LineHeight(font, style.fontSize));
    const int col = int(style.alignment) % 3, row = int(style.alignment) / 3;
    const float gx = r.x + (col == 0 ? 0 : (col == 1 ? (r.width - width) * 0.5f : r.width - width));
    const float gy =
        r.y + (row == 0 ? 0 : (row == 1 ? (r.height - height) * 0.5f : r.height - height));
    const float ox = groups_.empty() ? 0 : groups_.back().originX;
    const float oy = groups_.empty() ? 0 : groups_.back().originY;

    struct Ctx {
        Surface* s;
        RectInt clip;
        int left;    // target x of the pen origin
        int topRow;  // target row of the line's top
        uint32_t rgb;
        uint32_t alpha;
    } ctx;
    ctx.s = &surface();
    ctx.clip = GuiClip();
    if (style.clipText) {
        const Rect p = GuiToPixels(r);
        const int x0 = int(std::lround(p.x)), y0 = int(std::lround(p.y));
        ctx.clip =
            Intersect(ctx.clip, {x0, y0, int(std::lround(p.width)), int(std::lround(p.height))});
    }
    ctx.left = int(std::lround(gx + ox));
    ctx.topRow = ctx.s->height - 1 - int(std::lround(gy + oy));
    const uint32_t c = PackRgba(style.textColor);
    ctx.rgb = c & 0x00ffffffu;
    ctx.alpha = c >> 24;
    auto sink = [](void* p, int x0, int y0, int w, int h, const uint8_t* cov, int pitch) {
        auto& k = *static_cast<Ctx*>(p);
        const RectInt& cl = k.clip;
        // The glyph's columns inside the clip, the same for all its rows.
        const int left = k.left + x0;
        const int xa = std::max(0, cl.x - left), xb = std::min(w, cl.x + cl.width - left);
        if (xa >= xb) {
            return;
        }
        const uint32_t solid = k.rgb | 0xff000000u;
        const bool plain = k.s->format == TextureFormat::ARGB32;
        for (int y = 0; y < h; ++y) {
            const int ty = k.topRow - (y0 + y);
            if (ty < cl.y || ty >= cl.y + cl.height) {
                continue;
            }
            uint32_t* rowPx = k.s->pixels.data() + size_t(ty) * size_t(k.s->width);
            const uint8_t* rowCov = cov + size_t(y) * size_t(pitch);
            if (plain) {
                OverRow(rowPx + left + xa, rowCov + xa, xb - xa, solid, k.alpha);
                continue;
            }
            for (int x = xa; x < xb; ++x) {
                if (const uint32_t cv = rowCov[x]) {
                    rowPx[left + x] =
                        k.s->Quantise(Over(solid, rowPx[left + x], (cv * k.alpha + 127) / 255));
                }
            }
        }
    };
    text_.VisitGlyphs(font, style.fontSize, style.fontStyle, utf8, sink, &ctx);
}

GuiStyle SoftRenderer::DefaultStyle(GuiStyleKind kind) const {
    GuiStyle s;
    s.textColor = {1, 1, 1, 1};
    switch (kind) {
        case GuiStyleKind::Label:
            break;
        case GuiStyleKind::Button:
            s.alignment = TextAnchor::MiddleCenter;
            s.background = {0.35f, 0.35f, 0.35f, 1};
            break;
        case GuiStyleKind::Box:
            s.alignment = TextAnchor::UpperCenter;
            s.background = {0.2f, 0.2f, 0.2f, 0.8f};
            break;
        case GuiStyleKind::TextField:
            s.alignment = TextAnchor::MiddleLeft;
            s.background = {0.1f, 0.1f, 0.1f, 1};
            s.clipText = true;
            break;
    }
    return s;
}

}  // namespace host::soft
