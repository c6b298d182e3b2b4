// The per-pixel span loops of the rasteriser: one for every state and specialised ones
// (one, four and eight pixels at a time) for the common sprite states.

#include "host/soft/Raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace host::soft {

namespace {

// ---- per-pixel helpers -------------------------------------------------------------

bool CompareInt(CompareFunc f, int a, int b) {
    // Stencil callers pass the masked reference as a and the masked entry as b, so Less passes
    // where the reference is below the stored value. StencilPasses must keep the same order.
    switch (f) {
        case CompareFunc::Never:
            return false;
        case CompareFunc::Less:
            return a < b;
        case CompareFunc::Equal:
            return a == b;
        case CompareFunc::LessEqual:
            return a <= b;
        case CompareFunc::Greater:
            return a > b;
        case CompareFunc::NotEqual:
            return a != b;
        case CompareFunc::GreaterEqual:
            return a >= b;
        case CompareFunc::Always:
            return true;
    }
    return true;
}

// The operation works on the whole byte and the write mask is applied afterwards, so saturation
// happens at 0 and 255 even when only a few bits are writable.
uint8_t StencilApply(StencilOp op, uint8_t cur, uint8_t ref, uint8_t writeMask) {
    uint8_t v = cur;
    switch (op) {
        case StencilOp::Keep:
            return cur;
        case StencilOp::Zero:
            v = 0;
            break;
        case StencilOp::Replace:
            v = ref;
            break;
        case StencilOp::IncrSat:
            v = cur == 255 ? 255 : uint8_t(cur + 1);
            break;
        case StencilOp::DecrSat:
            v = cur == 0 ? 0 : uint8_t(cur - 1);
            break;
        case StencilOp::Invert:
            v = uint8_t(~cur);
            break;
        case StencilOp::IncrWrap:
            v = uint8_t(cur + 1);
            break;
        case StencilOp::DecrWrap:
            v = uint8_t(cur - 1);
            break;
    }
    // Bits outside the mask come from the old value: an entry of 0x0f replaced by 0xf0 under the
    // mask 0x3c gives 0x03 | 0x30 = 0x33.
    return uint8_t((cur & ~writeMask) | (v & writeMask));
}

int FloorToInt(float f) {
    // Clamped first so that far-off coordinates never overflow the conversion.
    f = f > -1e9f ? (f < 1e9f ? f : 1e9f) : -1e9f;
    // Floor and not a plain cast, which would round -0.25 to 0 instead of -1 and shift the texels
    // left of the origin under Repeat. A NaN fails the first comparison above and becomes -1e9.
    return int(std::floor(f));
}

// A NaN fails the first comparison and gives 0, so conversions to bytes after it stay in range.
float Clamp01(float v) {
    return v > 0 ? (v < 1 ? v : 1) : 0;
}

float Factor(BlendFactor f, float srcC, float srcA, float dstC, float dstA) {
    switch (f) {
        case BlendFactor::Zero:
            return 0;
        case BlendFactor::One:
            return 1;
        case BlendFactor::SrcColor:
            return srcC;
        case BlendFactor::OneMinusSrcColor:
            return 1 - srcC;
        case BlendFactor::SrcAlpha:
            return srcA;
        case BlendFactor::OneMinusSrcAlpha:
            return 1 - srcA;
        case BlendFactor::DstColor:
            return dstC;
        case BlendFactor::OneMinusDstColor:
            return 1 - dstC;
        case BlendFactor::DstAlpha:
            return dstA;
        case BlendFactor::OneMinusDstAlpha:
            return 1 - dstA;
    }
    return 0;
}

// Min and Max compare the unweighted colours; the factors matter only to the three sums.
float BlendChannel(BlendOp op, float s, float fs, float d, float fd) {
    switch (op) {
        case BlendOp::Add:
            return s * fs + d * fd;
        case BlendOp::Subtract:
            return s * fs - d * fd;
        case BlendOp::ReverseSubtract:
            return d * fd - s * fs;
        case BlendOp::Min:
            return std::min(s, d);
        case BlendOp::Max:
            return std::max(s, d);
    }
    return s;
}

Color Blend(const RenderState& st, const Color& s, const Color& d) {
    auto ch = [&](float sc, float dc) {
        return BlendChannel(st.colorOp, sc, Factor(st.srcColor, sc, s.a, dc, d.a), dc,
                            Factor(st.dstColor, sc, s.a, dc, d.a));
    };
    Color o;
    o.r = ch(s.r, d.r);
    o.g = ch(s.g, d.g);
    o.b = ch(s.b, d.b);
    // For the alpha channel the alphas are passed in the colour places as well, so a SrcColor or
    // DstColor factor there means the alpha.
    o.a = BlendChannel(st.alphaOp, s.a, Factor(st.srcAlpha, s.a, s.a, d.a, d.a), d.a,
                       Factor(st.dstAlpha, s.a, s.a, d.a, d.a));
    return {Clamp01(o.r), Clamp01(o.g), Clamp01(o.b), Clamp01(o.a)};
}

// No texture counts as white, so modulating leaves the vertex colour. Point sampling takes the
// floor of u times the width: at width 4, u from 0.25 up to 0.5 picks column 1.
Color Sample(const Surface* tex, float u, float v) {
    if (!tex) {
        return {1, 1, 1, 1};
    }
    if (tex->filter == FilterMode::Point) {
        return UnpackRgba(
            tex->Texel(FloorToInt(u * float(tex->width)), FloorToInt(v * float(tex->height))));
    }
    return tex->Bilinear(u, v);
}

// Runs a one-row loop over several rows.
template <auto Row>
void Rows(const DrawContext& dc, const Span* spans, int count) {
    for (int i = 0; i < count; ++i) {
        // The last argument is the pixel's index within its span at x0; it is 0 here because each
        // call starts at the span's beginning.
        Row(dc, spans[i].y, spans[i].x0, spans[i].x1, spans[i].at, 0);
    }
}

// The span loop for any state: float colour, every test and factor.
void RowGeneric(const DrawContext& dc, int y, int x0, int x1, Attribs at, int /*k0*/) {
    Surface& t = *dc.target;
    const RenderState& s = dc.state;
    const size_t row = size_t(y) * size_t(t.width);
    uint32_t* px = t.pixels.data() + row;
    // A null pointer stands for a test that is switched off, and the loop below checks these
    // pointers rather than the flags.
    float* dp = dc.useDepth ? t.depth.data() + row : nullptr;
    uint8_t* sp = dc.useStencil ? t.stencil.data() + row : nullptr;
    const Attribs d = dc.dx;
    const uint8_t sref = s.stencilRef & s.stencilReadMask;
    // The attributes are stepped in the loop header so that each continue in the body still moves
    // them on by one pixel.
    for (int x = x0; x <= x1; ++x, at.z += d.z, at.u += d.u, at.v += d.v, at.r += d.r, at.g += d.g,
             at.b += d.b, at.a += d.a) {
        // The negated range check also drops a NaN depth. A pixel clipped here touches neither
        // stencil nor depth.
        if (dc.zClip && !(at.z >= 0.0f && at.z <= 1.0f)) {
            continue;
        }
        Color tx = Sample(dc.texture, at.u, at.v);
        Color vc{Clamp01(at.r), Clamp01(at.g), Clamp01(at.b), Clamp01(at.a)};
        Color f;
        switch (s.stage) {
            case TextureStage::Modulate:
                f = {tx.r * vc.r, tx.g * vc.g, tx.b * vc.b, tx.a * vc.a};
                break;
            case TextureStage::TextureOnly:
                f = tx;
                break;
            case TextureStage::BlendColorLerp: {
                // With k = 0 this is the modulated texture; with k = 1 it is the blend colour
                // scaled by the texel's alpha, so clear texels stay clear. Values between mix the
                // two before the vertex colour is applied.
                const float k = dc.blendAlpha, ik = 1 - k;
                const Color& bc = dc.blendColor;
                f = {(bc.r * tx.a * k + tx.r * ik) * vc.r, (bc.g * tx.a * k + tx.g * ik) * vc.g,
                     (bc.b * tx.a * k + tx.b * ik) * vc.b, (bc.a * tx.a * k + tx.a * ik) * vc.a};
                break;
            }
        }
        // The alpha test comes first, so a pixel that fails it leaves the stencil and depth
        // entries alone.
        if (s.alphaTest != CompareFunc::Always && !Compare(s.alphaTest, f.a, s.alphaRef)) {
            continue;
        }
        if (sp) {
            const uint8_t cur = sp[x];
            // A failed stencil test still updates the entry, by its own operation, and skips the
            // depth test.
            if (!CompareInt(s.stencilTest, sref, cur & s.stencilReadMask)) {
                sp[x] = StencilApply(s.stencilFail, cur, s.stencilRef, s.stencilWriteMask);
                continue;
            }
        }
        // A 16-bit buffer holds the depth rounded to its steps, for the test and the write.
        const float z =
            t.depthSteps > 0 ? std::nearbyint(at.z * t.depthSteps) / t.depthSteps : at.z;
        // Only pixels that passed the stencil test arrive here, so a failure applies the
        // depth-fail operation to an entry nothing has changed yet.
        if (dp && !Compare(s.depthTest, z, dp[x])) {
            if (sp) {
                sp[x] = StencilApply(s.stencilDepthFail, sp[x], s.stencilRef, s.stencilWriteMask);
            }
            continue;
        }
        if (sp) {
            sp[x] = StencilApply(s.stencilPass, sp[x], s.stencilRef, s.stencilWriteMask);
        }
        if (dp && s.depthWrite) {
            dp[x] = z;
        }
        // Tested after the stencil and depth writes, which happen even when no colour channel is
        // enabled.
        if (s.colorMask == 0) {
            continue;
        }
        const uint32_t old = px[x];
        Color out = s.blend ? Blend(s, {Clamp01(f.r), Clamp01(f.g), Clamp01(f.b), Clamp01(f.a)},
                                    UnpackRgba(old))
                            : f;
        uint32_t v = PackRgba(out);
        if (s.colorMask != MaskAll) {
            uint32_t keep = 0;
            // Bit c of the mask enables byte c of the pixel. A mask of red alone makes keep
            // 0xffffff00, and those bytes are taken from the old pixel.
            for (int c = 0; c < 4; ++c) {
                if (!(s.colorMask & (1 << c))) {
                    keep |= 0xffu << (8 * c);
                }
            }
            v = (v & ~keep) | (old & keep);
        }
        // Storing the quantised value keeps the target to colours its format can hold, so that
        // later blends read what was really stored.
        px[x] = t.format == TextureFormat::ARGB32 ? v : t.Quantise(v);
    }
}

// ---- the specialised loops ---------------------------------------------------------

#if defined(__SSE2__)
// Compare(f, a, b) in four lanes (ordered comparisons, as the scalar operators).
inline __m128 DepthPasses(CompareFunc f, __m128 a, __m128 b) {
    // Each lane comes back as all ones or all zeros, ready to be used as a mask. A NaN passes only
    // NotEqual and Always, as with the scalar operators.
    switch (f) {
        case CompareFunc::Never:
            return _mm_setzero_ps();
        case CompareFunc::Less:
            return _mm_cmplt_ps(a, b);
        case CompareFunc::Equal:
            return _mm_cmpeq_ps(a, b);
        case CompareFunc::LessEqual:
            return _mm_cmple_ps(a, b);
        case CompareFunc::Greater:
            return _mm_cmpgt_ps(a, b);
        case CompareFunc::NotEqual:
            return _mm_cmpneq_ps(a, b);
        case CompareFunc::GreaterEqual:
            return _mm_cmpge_ps(a, b);
        case CompareFunc::Always:
            break;
    }
    return _mm_castsi128_ps(_mm_set1_epi32(-1));
}
#endif

#if defined(__SSE2__)
// Unsigned byte comparisons of the stencil test: ref (in every lane) against the entries.
inline __m128i StencilPasses(CompareFunc f, __m128i ref, __m128i v) {
    // SSE2 compares bytes for order only as signed numbers, so unsigned order is derived from min
    // and max. For ref 200 and an entry of 100 the max equals ref and the min does not: ge holds,
    // le fails, and Greater, the inverse of le, passes.
    const __m128i eq = _mm_cmpeq_epi8(ref, v);
    const __m128i le = _mm_cmpeq_epi8(_mm_min_epu8(ref, v), ref);  // ref <= v
    const __m128i ge = _mm_cmpeq_epi8(_mm_max_epu8(ref, v), ref);  // ref >= v
    const __m128i all = _mm_set1_epi8(-1);
    switch (f) {
        case CompareFunc::Never:
            return _mm_setzero_si128();
        case CompareFunc::Less:
            return _mm_xor_si128(ge, all);
        case CompareFunc::Equal:
            return eq;
        case CompareFunc::LessEqual:
            return le;
        case CompareFunc::Greater:
            return _mm_xor_si128(le, all);
        case CompareFunc::NotEqual:
            return _mm_xor_si128(eq, all);
        case CompareFunc::GreaterEqual:
            return ge;
        case CompareFunc::Always:
            return all;
    }
    return all;
}

// Must give the same bytes as StencilApply, since a row's tail goes through that. The saturating
// instructions stand in for its checks at 0 and 255.
inline __m128i StencilApply16(StencilOp op, __m128i cur, __m128i ref, __m128i writeMask) {
    const __m128i one = _mm_set1_epi8(1);
    __m128i v = cur;
    switch (op) {
        case StencilOp::Keep:
            return cur;
        case StencilOp::Zero:
            v = _mm_setzero_si128();
            break;
        case StencilOp::Replace:
            v = ref;
            break;
        case StencilOp::IncrSat:
            v = _mm_adds_epu8(cur, one);
            break;
        case StencilOp::DecrSat:
            v = _mm_subs_epu8(cur, one);
            break;
        case StencilOp::Invert:
            v = _mm_xor_si128(cur, _mm_set1_epi8(-1));
            break;
        case StencilOp::IncrWrap:
            v = _mm_add_epi8(cur, one);
            break;
        case StencilOp::DecrWrap:
            v = _mm_sub_epi8(cur, one);
            break;
    }
    return _mm_or_si128(_mm_andnot_si128(writeMask, cur), _mm_and_si128(v, writeMask));
}

inline __m128i Select8(__m128i m, __m128i a, __m128i b) {  // a where m, else b
    return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b));
}

// The stencil-only row for a depth z the same at every pixel (tested against dp unless
// null): the scalar loop's tests and operations, sixteen entries at a time. Returns how
// many entries from x0 it did (whole groups of sixteen).
int StencilRow16(const RenderState& s, uint8_t* sp, float* dp, int x0, int x1, float z) {
    const __m128i ref = _mm_set1_epi8(char(s.stencilRef));
    const __m128i sref = _mm_set1_epi8(char(s.stencilRef & s.stencilReadMask));
    const __m128i readMask = _mm_set1_epi8(char(s.stencilReadMask));
    const __m128i writeMask = _mm_set1_epi8(char(s.stencilWriteMask));
    const __m128 vz = _mm_set1_ps(z);
    int x = x0;
    // Stops when fewer than sixteen entries are left, so no load or store passes x1. The caller
    // finishes the remainder from the count returned.
    for (; x + 15 <= x1; x += 16) {
        __m128i* at = reinterpret_cast<__m128i*>(sp + x);
        const __m128i cur = _mm_loadu_si128(at);
        const __m128i pass = StencilPasses(s.stencilTest, sref, _mm_and_si128(cur, readMask));
        // All outcomes are computed for all sixteen entries and the masks choose among them
        // afterwards, which avoids a branch per pixel.
        const __m128i failed = StencilApply16(s.stencilFail, cur, ref, writeMask);
        const __m128i passed = StencilApply16(s.stencilPass, cur, ref, writeMask);
        if (!dp) {
            _mm_storeu_si128(at, Select8(pass, passed, failed));
            continue;
        }
        // The depth test of the sixteen, as bytes.
        __m128i dpass[4];
        for (int q = 0; q < 4; ++q) {
            const __m128 dv = _mm_loadu_ps(dp + x + 4 * q);
            dpass[q] = _mm_castps_si128(DepthPasses(s.depthTest, vz, dv));
        }
        // The signed saturating packs keep a mask intact while narrowing it: -1 in 32 bits becomes
        // -1 in 16 and then in 8, and 0 stays 0. The order of the arguments keeps the bytes in
        // pixel order.
        const __m128i depthOk = _mm_packs_epi16(_mm_packs_epi32(dpass[0], dpass[1]),
                                                _mm_packs_epi32(dpass[2], dpass[3]));
        const __m128i depthFailed = StencilApply16(s.stencilDepthFail, cur, ref, writeMask);
        // The stencil result decides first and the depth result only within it, in the order the
        // scalar loop follows.
        _mm_storeu_si128(at, Select8(pass, Select8(depthOk, passed, depthFailed), failed));
        if (s.depthWrite) {
            // The byte mask widened to the depths' lanes, four at a time.
            const __m128i wrote = _mm_and_si128(pass, depthOk);
            // Interleaving a mask with itself doubles its width: 0xff becomes 0xffff here and
            // 0xffffffff in the next step, one full lane per depth.
            const __m128i lo = _mm_unpacklo_epi8(wrote, wrote),
                          hi = _mm_unpackhi_epi8(wrote, wrote);
            const __m128i wide[4] = {_mm_unpacklo_epi16(lo, lo), _mm_unpackhi_epi16(lo, lo),
                                     _mm_unpacklo_epi16(hi, hi), _mm_unpackhi_epi16(hi, hi)};
            for (int q = 0; q < 4; ++q) {
                const __m128 m = _mm_castsi128_ps(wide[q]);
                float* zp = dp + x + 4 * q;
                // Lanes that failed write back the depth just loaded, as SSE2 has no masked store
                // for floats.
                _mm_storeu_ps(zp, _mm_or_ps(_mm_and_ps(m, vz), _mm_andnot_ps(m, _mm_loadu_ps(zp))));
            }
        }
    }
    return x - x0;
}
#endif

// A draw into the stencil alone (a clip shape): untextured, its colour left as it
// was, with the general loop's alpha, stencil and depth tests in its order.
void RowStencilOnly(const DrawContext& dc, int y, int x0, int x1, Attribs at, int k0) {
    // Clipping against the depth range is decided pixel by pixel, which this loop has no test for.
    if (dc.zClip) {
        RowGeneric(dc, y, x0, x1, at, k0);
        return;
    }
    Surface& t = *dc.target;
    const RenderState& s = dc.state;
    const size_t row = size_t(y) * size_t(t.width);
    uint8_t* sp = t.stencil.data() + row;
    float* dp = dc.useDepth ? t.depth.data() + row : nullptr;
    const Attribs d = dc.dx;
    const uint8_t sref = s.stencilRef & s.stencilReadMask;
#if defined(__SSE2__)
    // A flat alpha and depth (clip rectangles, clears) are tested alike across the row:
    // sixteen entries at a time.
    if (d.a == 0.0f && d.z == 0.0f && (!dp || t.depthSteps == 0)) {
        // With a flat alpha one comparison stands for the row. A failure leaves the row untouched,
        // stencil included, as the alpha test precedes the others.
        if (s.alphaTest != CompareFunc::Always &&
            !Compare(s.alphaTest, Clamp01(at.a), s.alphaRef)) {
            return;
        }
        // The slopes of depth and alpha are zero on this path, so the attributes need no
        // adjustment for the pixels skipped. Rounded 16-bit depth is kept out by the condition
        // above, since StencilRow16 compares z as it stands.
        x0 += StencilRow16(s, sp, dp, x0, x1, at.z);
    }
#endif
    // Only depth and alpha are stepped: the draw has no texture and leaves the colour, so nothing
    // else can matter.
    for (int x = x0; x <= x1; ++x, at.z += d.z, at.a += d.a) {
        if (s.alphaTest != CompareFunc::Always &&
            !Compare(s.alphaTest, Clamp01(at.a), s.alphaRef)) {
            continue;
        }
        const uint8_t cur = sp[x];
        if (!CompareInt(s.stencilTest, sref, cur & s.stencilReadMask)) {
            sp[x] = StencilApply(s.stencilFail, cur, s.stencilRef, s.stencilWriteMask);
            continue;
        }
        if (dp) {
            const float z =
                t.depthSteps > 0 ? std::nearbyint(at.z * t.depthSteps) / t.depthSteps : at.z;
            if (!Compare(s.depthTest, z, dp[x])) {
                sp[x] = StencilApply(s.stencilDepthFail, cur, s.stencilRef, s.stencilWriteMask);
                continue;
            }
            if (s.depthWrite) {
                dp[x] = z;
            }
        }
        sp[x] = StencilApply(s.stencilPass, cur, s.stencilRef, s.stencilWriteMask);
    }
}

// The colour stays as it was: nothing written, or a blend of zero source and one
// destination (which the general loop's round trip through floats keeps exact).
bool KeepsColour(const RenderState& s) {
    return s.colorMask == 0 ||
           (s.blend && s.srcColor == BlendFactor::Zero && s.dstColor == BlendFactor::One &&
            s.srcAlpha == BlendFactor::Zero && s.dstAlpha == BlendFactor::One &&
            s.colorOp == BlendOp::Add && s.alphaOp == BlendOp::Add);
}

// The one non-Keep operation of the stencil draw's outcomes, when every entry it
// touches ends as one value whatever the order: the test always passes, the
// operations are Keep or that one, and it gives the same value again (Zero,
// Replace). Keep: the draw changes nothing; false: no such operation.
bool OneStencilOp(const DrawContext& dc, StencilOp& op) {
    const RenderState& s = dc.state;
    // With the test always passing, the stencil-fail operation can never apply and is not looked
    // at. Draws that write depth are refused because StencilRuns stores no depth.
    if (s.stencilTest != CompareFunc::Always || (dc.useDepth && s.depthWrite)) {
        return false;
    }
    op = StencilOp::Keep;
    for (const StencilOp o : {s.stencilPass, dc.useDepth ? s.stencilDepthFail : StencilOp::Keep}) {
        if (o == StencilOp::Keep) {
            continue;
        }
        // Increments, decrements and Invert are refused because a pixel covered twice would end
        // differently from one covered once. Zero together with Replace is refused too, as the
        // result would depend on which outcome came last.
        if ((o != StencilOp::Zero && o != StencilOp::Replace) ||
            (op != StencilOp::Keep && op != o)) {
            return false;
        }
        op = o;
    }
    return true;
}

// The stencil-only loop of a draw ChooseSpan gave stencilRuns: a span whose alpha
// and depth tests come out alike at every pixel is filled at once and noted; any
// other goes the per-pixel way (the same value, as the operation is idempotent).
void StencilRuns(const DrawContext& dc, const Span* spans, int count) {
    Surface& t = *dc.target;
    const RenderState& s = dc.state;
    const Attribs& d = dc.dx;
    DrawContext::Runs& runs = dc.runs;
    // A constant alpha lets the first pixel of a span answer for all of it.
    const bool flatAlpha = s.alphaTest == CompareFunc::Always || d.a == 0.0f;
    const bool flatDepth = !dc.useDepth || (d.z == 0.0f && t.depthUniform);
    // Meaningful only while depthUniform holds, when every entry of the buffer has these bits;
    // flatDepth requires that whenever depth is used.
    const float depth = std::bit_cast<float>(t.depthBits);
    for (int i = 0; i < count; ++i) {
        const Span& sp = spans[i];
        if (dc.zClip || !flatAlpha || !flatDepth) {
            RowStencilOnly(dc, sp.y, sp.x0, sp.x1, sp.at, 0);
            // This row's changes are not described by the box collected in runs, so the summary is
            // marked as incomplete.
            runs.whole = false;
            continue;
        }
        if (s.alphaTest != CompareFunc::Always &&
            !Compare(s.alphaTest, Clamp01(sp.at.a), s.alphaRef)) {
            continue;
        }
        bool depthPasses = true;
        if (dc.useDepth) {
            const float z =
                t.depthSteps > 0 ? std::nearbyint(sp.at.z * t.depthSteps) / t.depthSteps : sp.at.z;
            depthPasses = Compare(s.depthTest, z, depth);
        }
        // An outcome whose operation is Keep leaves the entries alone, so the span must not
        // enlarge the recorded box either.
        if ((depthPasses ? s.stencilPass : s.stencilDepthFail) == StencilOp::Keep) {
            continue;
        }
        // One byte value serves the whole span because the stencil held a single value before the
        // draw and the operation gives the same result however often it is applied.
        std::memset(t.stencil.data() + size_t(sp.y) * size_t(t.width) + size_t(sp.x0),
                    dc.stencilValue, size_t(sp.x1 - sp.x0 + 1));
        // x1 below x0 marks the box as still empty, so the first filled span sets it outright.
        if (runs.x1 < runs.x0) {
            runs.x0 = sp.x0;
            runs.x1 = sp.x1;
            runs.y0 = runs.y1 = sp.y;
            continue;
        }
        // The union stays a true rectangle only while each span has the same columns and lies on
        // the next row. Rows 4, 5 and 6 from 10 to 20 keep it; a jump to row 8 or an end at 19
        // clears it for good.
        runs.rect = runs.rect && sp.x0 == runs.x0 && sp.x1 == runs.x1 && sp.y == runs.y1 + 1;
        runs.x0 = std::min(runs.x0, sp.x0);
        runs.x1 = std::max(runs.x1, sp.x1);
        runs.y0 = std::min(runs.y0, sp.y);
        runs.y1 = std::max(runs.y1, sp.y);
    }
}

// a * b / 255, rounded, for bytes.
inline uint32_t Mul8(uint32_t a, uint32_t b) {
    // Exact rounding without a division: 255 * 255 + 128 is 65153, plus its high byte 254 is
    // 65407, and shifted down that is 255. 128 * 128 gives 64.
    uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Blends two RGBA8 colours channel-wise: (s * k + d * (255 - k)) / 255, two lanes at a time.
inline uint32_t Lerp8(uint32_t s, uint32_t d, uint32_t k) {
    // Two channels share one 32-bit word with 16 bits each. A channel's sum is at most 255 * 255 +
    // 128 = 65153, and 65407 after the correction, so nothing carries into its neighbour. The
    // second pair is left in the upper bytes, where green and alpha belong, and needs no shift
    // back.
    const uint32_t ik = 255 - k;
    uint32_t rb = (s & 0x00ff00ffu) * k + (d & 0x00ff00ffu) * ik + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t ag = ((s >> 8) & 0x00ff00ffu) * k + ((d >> 8) & 0x00ff00ffu) * ik + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// Blend modes of the fast loops: none, src-alpha over with alpha One / OneMinusSrcAlpha,
// and src-alpha over for every channel.
enum FastBlend { kNoBlend = 0, kOverAlphaOne = 1, kOverAll = 2 };

// The flags are template arguments, so each combination compiles to a loop without those branches.
// It is valid only for the states ChooseLoops admits: an ARGB32 target, a full colour mask, no
// stencil, clamped texture addressing, and depth that is unrounded and tested by LessEqual or not
// at all.
template <bool Tex, bool Vary, int BlendMode, bool DTest, bool DWrite>
// Texel coordinates and depth are taken as start + k * step with k the pixel's index in
// its span (k0 at x0), the same in every loop, so that the loops pick the same texels.
void RowFast(const DrawContext& dc, int y, int x0, int x1, Attribs at, int k0) {
    Surface& t = *dc.target;
    const size_t row = size_t(y) * size_t(t.width);
    uint32_t* px = t.pixels.data() + row;
    float* dp = (DTest || DWrite) ? t.depth.data() + row : nullptr;
    const Surface* tex = dc.texture;
    const uint32_t* texels = Tex ? tex->pixels.data() : nullptr;
    const int tw = Tex ? tex->width : 1;
    // Half a texel below the size still truncates to the last texel, while the size itself would
    // give an index one past it. A width of 4 gives 3.5 and so column 3.
    const float maxU = Tex ? float(tex->width) - 0.5f : 0,
                maxV = Tex ? float(tex->height) - 0.5f : 0;
    const bool bilinear = Tex && tex->filter != FilterMode::Point;
    const int th = Tex ? tex->height : 1;
    const float lastU = float(tw - 1), lastV = float(th - 1);
    const float su0 = at.u * dc.texW, sv0 = at.v * dc.texH;
    const float dsu = dc.dx.u * dc.texW, dsv = dc.dx.v * dc.texH;
    const bool texOnly = dc.state.stage == TextureStage::TextureOnly;
    uint32_t cr = 255, cg = 255, cb = 255, ca = 255;
    auto toByte = [](float f) { return uint32_t(Clamp01(f) * 255.0f + 0.5f); };
    if (!Vary && !texOnly) {
        cr = toByte(at.r);
        cg = toByte(at.g);
        cb = toByte(at.b);
        ca = toByte(at.a);
    }
    // The bitwise and of the four bytes is 255 only if each of them is, in which case the
    // multiplication would change nothing and is skipped.
    const bool white = (cr & cg & cb & ca) == 255;
    const int alphaLo = dc.alphaLo, alphaHi = dc.alphaHi;
    const float z0 = at.z;
    for (int x = x0; x <= x1; ++x) {
        const float kf = float(k0 + (x - x0));
        const float su = su0 + kf * dsu, sv = sv0 + kf * dsv;
        uint32_t s;
        if constexpr (Tex) {
            if (bilinear) {
                // Four taps with 8-bit weights; clamping the coordinate clamps the taps.
                const float fx = su - 0.5f, fy = sv - 0.5f;
                // The comparisons are arranged so that a NaN ends as 0, a valid column, before the
                // conversion to int.
                const float cx = fx > 0.0f ? (fx < lastU ? fx : lastU) : 0.0f;
                const float cy = fy > 0.0f ? (fy < lastV ? fy : lastV) : 0.0f;
                const int ix = int(cx), iy = int(cy);
                // The fraction becomes a weight from 0 to 255, rounded: a position of 2.5 gives
                // 128 for column 3, which leaves 127 for column 2.
                const uint32_t wx = uint32_t((cx - float(ix)) * 255.0f + 0.5f);
                const uint32_t wy = uint32_t((cy - float(iy)) * 255.0f + 0.5f);
                // In the last column the second tap falls back on the same texel, so no read
                // leaves the row; the row pointer below is limited in the same way.
                const int ix1 = ix + 1 < tw ? ix + 1 : ix;
                const uint32_t* r0 = texels + size_t(iy) * size_t(tw);
                const uint32_t* r1 = iy + 1 < th ? r0 + tw : r0;
                // Lerp8 weights its first argument by k, so the farther tap comes first. Rows are
                // mixed last, after each has been mixed along x.
                s = Lerp8(Lerp8(r1[ix1], r1[ix], wx), Lerp8(r0[ix1], r0[ix], wx), wy);
            } else {
                const float cu = su > 0.0f ? (su < maxU ? su : maxU) : 0.0f;
                const float cv = sv > 0.0f ? (sv < maxV ? sv : maxV) : 0.0f;
                s = texels[size_t(int(cv)) * size_t(tw) + size_t(int(cu))];
            }
        } else {
            s = 0xffffffffu;
        }
        if constexpr (Vary) {
            if (!texOnly) {
                cr = toByte(at.r);
                cg = toByte(at.g);
                cb = toByte(at.b);
                ca = toByte(at.a);
                // The colour is stepped before the tests below, whose continue would otherwise
                // leave it a pixel behind.
                at.r += dc.dx.r;
                at.g += dc.dx.g;
                at.b += dc.dx.b;
                at.a += dc.dx.a;
                s = Mul8(s & 0xff, cr) | (Mul8((s >> 8) & 0xff, cg) << 8) |
                    (Mul8((s >> 16) & 0xff, cb) << 16) | (Mul8(s >> 24, ca) << 24);
            }
        } else {
            if (!white) {
                s = Mul8(s & 0xff, cr) | (Mul8((s >> 8) & 0xff, cg) << 8) |
                    (Mul8((s >> 16) & 0xff, cb) << 16) | (Mul8(s >> 24, ca) << 24);
            }
        }
        const float zHere = z0 + kf * dc.dx.z;
        const int sa = int(s >> 24);
        // The range was derived from the alpha test beforehand. A low bound of 256 or a high one
        // of -1 rejects every pixel.
        if (sa < alphaLo || sa > alphaHi) {
            continue;
        }
        if constexpr (DTest) {
            if (zHere > dp[x]) {
                continue;
            }
        }
        if constexpr (DWrite) {
            // Depth is stored once the tests have passed, even if the texel's alpha is 0 and the
            // blend below then leaves the colour alone.
            dp[x] = zHere;
        }
        if constexpr (BlendMode == kNoBlend) {
            px[x] = s;
        } else {
            // Both ends skip the arithmetic without changing the result: a weight of 255 returns
            // the source exactly and a weight of 0 the target's pixel.
            if (sa == 255) {
                px[x] = s;
            } else if (sa != 0) {
                const uint32_t d = px[x];
                uint32_t o = Lerp8(s, d, uint32_t(sa));
                if constexpr (BlendMode == kOverAlphaOne) {
                    // The source alpha enters at full strength here. With 128 over an opaque pixel
                    // this gives 128 + 127 = 255, where the plain lerp used for kOverAll would
                    // give 191. The sum cannot pass 255.
                    const uint32_t oa = uint32_t(sa) + Mul8(d >> 24, 255 - uint32_t(sa));
                    o = (o & 0x00ffffffu) | (oa << 24);
                }
                px[x] = o;
            }
        }
    }
}

#if defined(__SSE2__)
// The same loops four pixels at a time for triangles of one vertex colour: SSE2 lanes of
// 16 bits hold two pixels' channels, so a*b/255 stays exact (products fit in 16 bits).
inline __m128i Div255(__m128i x) {
    // The same rounding as Mul8 in 16-bit lanes. The largest intermediate is 65407, so the
    // additions do not wrap, and the shifts are the unsigned ones.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

inline __m128i AlphaLanes(__m128i px16) {
    // Copies the fourth word of each half, the alpha of its pixel, over all four words, so that
    // one multiplication weights every channel.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)),
                               _MM_SHUFFLE(3, 3, 3, 3));
}

template <bool Tex, int BlendMode, bool DTest, bool DWrite>
void RowSimd(const DrawContext& dc, int y, int x0, int x1, Attribs at, int /*k0*/) {
    Surface& t = *dc.target;
    const size_t row = size_t(y) * size_t(t.width);
    uint32_t* px = t.pixels.data() + row;
    float* dp = (DTest || DWrite) ? t.depth.data() + row : nullptr;
    const Surface* tex = dc.texture;
    const uint32_t* texels = Tex ? tex->pixels.data() : nullptr;
    const size_t tw = Tex ? size_t(tex->width) : 1;
    const bool texOnly = dc.state.stage == TextureStage::TextureOnly;
    auto toByte = [](float f) { return int16_t(Clamp01(f) * 255.0f + 0.5f); };
    const int16_t cr = texOnly ? 255 : toByte(at.r), cg = texOnly ? 255 : toByte(at.g);
    const int16_t cb = texOnly ? 255 : toByte(at.b), ca = texOnly ? 255 : toByte(at.a);
    const bool white = (cr & cg & cb & ca) == 255;
    // Follows the order in which unpacked pixels lie in the lanes, red first, repeated for the two
    // pixels of a register.
    const __m128i color16 = _mm_setr_epi16(cr, cg, cb, ca, cr, cg, cb, ca);
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha255 = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    const __m128i keepRgb = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i lanes255 = _mm_set1_epi16(255);
    const bool alphaTest = dc.alphaLo > 0 || dc.alphaHi < 255;
    // SSE2 has only strict integer comparisons, so the inclusive range is widened by one at both
    // ends: 128 to 255 is tested as above 127 and below 256.
    const __m128i aLo = _mm_set1_epi32(dc.alphaLo - 1), aHi = _mm_set1_epi32(dc.alphaHi + 1);
    const __m128 step = _mm_setr_ps(0, 1, 2, 3);
    const float maxU = Tex ? float(tex->width) - 0.5f : 0,
                maxV = Tex ? float(tex->height) - 0.5f : 0;
    const __m128 vMaxU = _mm_set1_ps(maxU), vMaxV = _mm_set1_ps(maxV), vZero = _mm_setzero_ps();
    const float dsu = dc.dx.u * dc.texW, dsv = dc.dx.v * dc.texH;
    const __m128 vdsu = _mm_set1_ps(dsu), vdsv = _mm_set1_ps(dsv), vdz = _mm_set1_ps(dc.dx.z);
    const float su0 = at.u * dc.texW, sv0 = at.v * dc.texH;
    const __m128 vsu0 = _mm_set1_ps(su0), vsv0 = _mm_set1_ps(sv0), vz0 = _mm_set1_ps(at.z);
    const uint32_t* rowTexels = nullptr;
    // When v does not change along the span the texel row is found once, and the loop looks up
    // columns only.
    if (Tex && dsv == 0.0f) {
        const float cv = sv0 > 0.0f ? (sv0 < maxV ? sv0 : maxV) : 0.0f;
        rowTexels = texels + size_t(int(cv)) * tw;
    }

    int x = x0;
    for (; x + 3 <= x1; x += 4) {
        // The index is multiplied by the step rather than added up, so rounding does not pile up
        // and the pixels get the same coordinates as in RowFast.
        const __m128 kv = _mm_add_ps(_mm_set1_ps(float(x - x0)), step);
        __m128i s;
        if constexpr (Tex) {
            // The maximum is taken first with zero as its second operand, which SSE returns when
            // the other is a NaN, so a bad coordinate reads column 0 as in the scalar loop.
            const __m128 u =
                _mm_min_ps(_mm_max_ps(_mm_add_ps(vsu0, _mm_mul_ps(kv, vdsu)), vZero), vMaxU);
            // SSE2 has no gather instruction, so the columns go through memory and the four texels
            // are fetched singly.
            alignas(16) int32_t tx[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(tx), _mm_cvttps_epi32(u));
            if (rowTexels) {
                // Sprites: v is constant along the row, so is the texel row.
                s = _mm_setr_epi32(int32_t(rowTexels[tx[0]]), int32_t(rowTexels[tx[1]]),
                                   int32_t(rowTexels[tx[2]]), int32_t(rowTexels[tx[3]]));
            } else {
                const __m128 v =
                    _mm_min_ps(_mm_max_ps(_mm_add_ps(vsv0, _mm_mul_ps(kv, vdsv)), vZero), vMaxV);
                alignas(16) int32_t ty[4];
                _mm_store_si128(reinterpret_cast<__m128i*>(ty), _mm_cvttps_epi32(v));
                s = _mm_setr_epi32(int32_t(texels[size_t(ty[0]) * tw + size_t(tx[0])]),
                                   int32_t(texels[size_t(ty[1]) * tw + size_t(tx[1])]),
                                   int32_t(texels[size_t(ty[2]) * tw + size_t(tx[2])]),
                                   int32_t(texels[size_t(ty[3]) * tw + size_t(tx[3])]));
            }
        } else {
            s = _mm_set1_epi32(-1);
        }
        // Widens the bytes to words, pixels 0 and 1 in the low half and 2 and 3 in the high one,
        // to leave room for the products.
        __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
        if (!white) {
            sLo = Div255(_mm_mullo_epi16(sLo, color16));
            sHi = Div255(_mm_mullo_epi16(sHi, color16));
        }
        __m128i pass = _mm_set1_epi32(-1);
        if (alphaTest) {
            // The test uses the alpha after tinting, as the scalar loop does. The shift leaves the
            // alpha alone in each pixel's lane.
            const __m128i sa = _mm_srli_epi32(_mm_packus_epi16(sLo, sHi), 24);
            pass = _mm_and_si128(_mm_cmpgt_epi32(sa, aLo), _mm_cmplt_epi32(sa, aHi));
        }
        const __m128 zv = _mm_add_ps(vz0, _mm_mul_ps(kv, vdz));
        __m128 dv = _mm_setzero_ps();
        if constexpr (DTest || DWrite) {
            dv = _mm_loadu_ps(dp + x);
        }
        if constexpr (DTest) {
            pass = _mm_and_si128(pass, _mm_castps_si128(_mm_cmple_ps(zv, dv)));
        }
        if constexpr (DWrite) {
            const __m128 m = _mm_castsi128_ps(pass);
            // Rejected lanes get back the depth loaded above, since the store covers four entries
            // whatever the mask.
            _mm_storeu_ps(dp + x, _mm_or_ps(_mm_and_ps(m, zv), _mm_andnot_ps(m, dv)));
        }
        // Read even when nothing is blended, because rejected pixels have to be stored with the
        // colour they had.
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + x));
        __m128i out;
        if constexpr (BlendMode == kNoBlend) {
            out = _mm_packus_epi16(sLo, sHi);
        } else {
            const __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
            const __m128i aL = AlphaLanes(sLo), aH = AlphaLanes(sHi);
            if constexpr (BlendMode == kOverAlphaOne) {
                // Alpha as sa + da * (1 - sa): the same lerp with a source alpha of 1.
                sLo = _mm_or_si128(_mm_and_si128(sLo, keepRgb), alpha255);
                sHi = _mm_or_si128(_mm_and_si128(sHi, keepRgb), alpha255);
            }
            // The two weights add up to 255, so each sum is at most 255 * 255 = 65025 and fits an
            // unsigned 16-bit lane although it would overflow a signed one.
            const __m128i oLo = Div255(_mm_add_epi16(
                _mm_mullo_epi16(sLo, aL), _mm_mullo_epi16(dLo, _mm_sub_epi16(lanes255, aL))));
            const __m128i oHi = Div255(_mm_add_epi16(
                _mm_mullo_epi16(sHi, aH), _mm_mullo_epi16(dHi, _mm_sub_epi16(lanes255, aH))));
            out = _mm_packus_epi16(oLo, oHi);
        }
        out = _mm_or_si128(_mm_and_si128(pass, out), _mm_andnot_si128(pass, d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + x), out);
    }
    if (x <= x1) {
        // The last one to three pixels go to the scalar loop. It gets the attributes of the span's
        // start with the index x - x0, so its coordinates and depths continue the same series.
        RowFast<Tex, false, BlendMode, DTest, DWrite>(dc, y, x, x1, at, x - x0);
    }
}
#if defined(__x86_64__) && defined(__GNUC__)
#define SWEETSHOP_AVX2 1
// Eight pixels at a time where the processor has AVX2 (chosen at run time), with the
// same arithmetic as the four-pixel loop, which takes the remainder.
// (t + (t >> 8)) >> 8 with t = x + 128 is (t * 257) >> 16 for x <= 255 * 255.
__attribute__((target("avx2"))) inline __m256i Div255x(__m256i x) {
    // The high half of a product by 257 replaces two shifts and an addition. For 255 * 255 the
    // biased value is 65153, and 65153 * 257 / 65536 gives 255. The multiplication has to be
    // unsigned, as the value exceeds 32767.
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

__attribute__((target("avx2"))) inline __m256i AlphaLanesX(__m256i px16) {
    // The byte shuffle works within each 128-bit half, so the pattern is written twice; bytes 6, 7
    // and 14, 15 are the alpha words of the half's two pixels.
    const __m256i pick = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6,
                                          7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    return _mm256_shuffle_epi8(px16, pick);
}

// Two pixels' channels a * w + b * (255 - w), over 255 and rounded, in 16-bit lanes.
// The sum is taken as 256 * b - b + (a - b) * w: one multiply, and wrapping in 16 bits
// gives the same sum, which lies in 0..65025.
__attribute__((target("avx2"))) inline __m256i LerpHalf(__m256i a, __m256i b, __m256i w) {
    // For a = 10, b = 200 and w = 64 this is 51000 - 190 * 64 = 38840, the same as 10 * 64 + 200 *
    // 191. The difference may wrap below zero on the way, which the final addition undoes.
    const __m256i b255 = _mm256_sub_epi16(_mm256_slli_epi16(b, 8), b);
    return Div255x(_mm256_add_epi16(b255, _mm256_mullo_epi16(_mm256_sub_epi16(a, b), w)));
}

// Per-pixel weights (0..255, one per 32-bit lane) blend a with b: a * w + b * (255 - w).
__attribute__((target("avx2"))) inline __m256i LerpPixels(__m256i a, __m256i b, __m256i w) {
    const __m256i zero = _mm256_setzero_si256();
    // The weight in every byte of its pixel unpacks like the pixels themselves.
    const __m256i wb = _mm256_mullo_epi32(w, _mm256_set1_epi32(0x01010101));
    // Unpacking and packing both work within 128-bit halves, so the two steps cancel and the
    // pixels come out in their original order.
    const __m256i lo = LerpHalf(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero),
                                _mm256_unpacklo_epi8(wb, zero));
    const __m256i hi = LerpHalf(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero),
                                _mm256_unpackhi_epi8(wb, zero));
    return _mm256_packus_epi16(lo, hi);
}

// Eight bilinear samples at texel coordinates (fx, fy) (already less half a texel), with
// the same 8-bit weights as the one-pixel loop; clamping the coordinate clamps the taps.
__attribute__((target("avx2"))) inline __m256i Bilinear8(const int* texels, int tw, int th,
                                                         __m256 fx, __m256 fy) {
    const __m256 zero = _mm256_setzero_ps();
    // At the last column the clamped position is whole and its fraction 0, so the neighbour has no
    // weight there.
    fx = _mm256_min_ps(_mm256_max_ps(fx, zero), _mm256_set1_ps(float(tw - 1)));
    fy = _mm256_min_ps(_mm256_max_ps(fy, zero), _mm256_set1_ps(float(th - 1)));
    const __m256i ix = _mm256_cvttps_epi32(fx), iy = _mm256_cvttps_epi32(fy);
    const __m256 k255 = _mm256_set1_ps(255.0f), half = _mm256_set1_ps(0.5f);
    const __m256i wx = _mm256_cvttps_epi32(
        _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(fx, _mm256_cvtepi32_ps(ix)), k255), half));
    const __m256i wy = _mm256_cvttps_epi32(
        _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(fy, _mm256_cvtepi32_ps(iy)), k255), half));
    const __m256i one = _mm256_set1_epi32(1);
    // Keeps the second tap inside the texture. The gathers below read whatever they are given, so
    // every index must be valid, even in lanes past the end of the span.
    const __m256i ix1 = _mm256_min_epi32(_mm256_add_epi32(ix, one), _mm256_set1_epi32(tw - 1));
    const __m256i iy1 = _mm256_min_epi32(_mm256_add_epi32(iy, one), _mm256_set1_epi32(th - 1));
    const __m256i vtw = _mm256_set1_epi32(tw);
    const __m256i r0 = _mm256_mullo_epi32(iy, vtw), r1 = _mm256_mullo_epi32(iy1, vtw);
    const __m256i t00 = _mm256_i32gather_epi32(texels, _mm256_add_epi32(r0, ix), 4);
    const __m256i t10 = _mm256_i32gather_epi32(texels, _mm256_add_epi32(r0, ix1), 4);
    const __m256i t01 = _mm256_i32gather_epi32(texels, _mm256_add_epi32(r1, ix), 4);
    const __m256i t11 = _mm256_i32gather_epi32(texels, _mm256_add_epi32(r1, ix1), 4);
    // The same nesting and argument order as the scalar loop, farther tap first; mixing rows
    // before columns could round differently.
    return LerpPixels(LerpPixels(t11, t01, wx), LerpPixels(t10, t00, wx), wy);
}

// An untextured opaque fill: one colour stored where the depth test passes.
template <bool DTest, bool DWrite>
__attribute__((target("avx2"))) void FillAvx2(const DrawContext& dc, const Span* spans, int count,
                                              uint32_t colour) {
    Surface& t = *dc.target;
    const __m256i c = _mm256_set1_epi32(int(colour));
    const __m256 step = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i laneIndex = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 vdz = _mm256_set1_ps(dc.dx.z);
    for (int i = 0; i < count; ++i) {
        const int y = spans[i].y, x0 = spans[i].x0, x1 = spans[i].x1;
        const size_t row = size_t(y) * size_t(t.width);
        int* px = reinterpret_cast<int*>(t.pixels.data() + row);
        float* dp = (DTest || DWrite) ? t.depth.data() + row : nullptr;
        const __m256 vz0 = _mm256_set1_ps(spans[i].at.z);
        for (int x = x0; x <= x1; x += 8) {
            const int left = x1 - x + 1;
            const bool full = left >= 8;
            // Compares the pixels left with the lane numbers: with 3 left, lanes 0 to 2 are on.
            // Masked loads and stores do not touch memory under the other lanes.
            const __m256i lane = full ? _mm256_set1_epi32(-1)
                                      : _mm256_cmpgt_epi32(_mm256_set1_epi32(left), laneIndex);
            if constexpr (!DTest && !DWrite) {
                if (full) {
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(px + x), c);
                } else {
                    _mm256_maskstore_epi32(px + x, lane, c);
                }
                continue;
            }
            __m256i pass = lane;
            const __m256 zv = _mm256_add_ps(
                vz0, _mm256_mul_ps(_mm256_add_ps(_mm256_set1_ps(float(x - x0)), step), vdz));
            // Lanes that are off load as zero. That does no harm, since pass starts from the lane
            // mask and the stores below use pass.
            const __m256 dv = full ? _mm256_loadu_ps(dp + x) : _mm256_maskload_ps(dp + x, lane);
            if constexpr (DTest) {
                pass =
                    _mm256_and_si256(pass, _mm256_castps_si256(_mm256_cmp_ps(zv, dv, _CMP_LE_OQ)));
            }
            if constexpr (DWrite) {
                _mm256_maskstore_ps(dp + x, pass, zv);
            }
            // A masked store replaces the usual blend with the old pixel, so the target's colours
            // are never read in this loop.
            _mm256_maskstore_epi32(px + x, pass, c);
        }
    }
}

// The common sprite: a texel row with at most one texel per pixel, so that eight
// texels are one load and a permute, or one load where they follow each other. The
// texels and the arithmetic are the general eight-pixel loop's, in fewer instructions.
struct SpriteSetup {
    // What the rows of one sprite have in common. aLo and aHi are one outside the accepted alphas,
    // for strict comparisons; white means that color16 would change nothing.
    __m256i color16;
    bool white;
    bool alphaTest;
    __m256i aLo, aHi;
    float dsu, dz, maxU;
    int tw;
};

// Where each group of eight pixels of a row finds its texels. The rows of a sprite
// start at the same texel column: found once for all of them.
struct TexelRun {
    static constexpr int kGroups = 128;  // rows up to 1,024 pixels
    // Together with su0 this is the key that callers compare before they reuse the run; -1 matches
    // no row, so the first row always fills it.
    int n = -1;                          // pixels in the row
    float su0 = 0;
    bool contiguous = false;  // the texels of every group follow each other
    bool fits = false;        // the texels of every group lie within eight neighbours
    // A group's texels are read from base on, and perm holds each pixel's column relative to it.
    int base[kGroups];
    __m256i perm[kGroups];
};

// Works out the columns with the same sums as the general loop, so both paths pick the same
// texels. Only the groups a row of n pixels needs are filled in, and n must not exceed kGroups *
// 8.
__attribute__((target("avx2"))) inline void FindTexels(const SpriteSetup& k, TexelRun& run, int n,
                                                       float su0) {
    const __m256 step = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i laneIndex = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 vsu0 = _mm256_set1_ps(su0), vdsu = _mm256_set1_ps(k.dsu);
    const __m256 vMaxU = _mm256_set1_ps(k.maxU), vZero = _mm256_setzero_ps();
    run.n = n;
    run.su0 = su0;
    run.contiguous = true;
    run.fits = true;
    for (int g = 0; g * 8 < n; ++g) {
        const __m256 kv = _mm256_add_ps(_mm256_set1_ps(float(g * 8)), step);
        const __m256 u = _mm256_min_ps(
            _mm256_max_ps(_mm256_add_ps(vsu0, _mm256_mul_ps(kv, vdsu)), vZero), vMaxU);
        const __m256i tx = _mm256_cvttps_epi32(u);
        // Only the two ends are examined. The last group is judged by all eight lanes, including
        // any past the end of the row.
        const int first = _mm256_cvtsi256_si32(tx);
        const int last = _mm256_extract_epi32(tx, 7);
        // The columns run one way along the row: its ends are the group's extremes.
        run.fits = run.fits && std::abs(last - first) <= 7;
        // Limits the window so that a load of eight stays within the texel row, which needs a
        // width of at least 8. In a row of 20 texels, columns 15 to 19 followed by repeats of 19
        // start at base 12 with offsets 3 to 7.
        run.base[g] = std::min(std::min(first, last), k.tw - 8);
        run.perm[g] = _mm256_sub_epi32(tx, _mm256_set1_epi32(run.base[g]));
        // Set only if each offset equals its lane number. Columns repeated by the clamp at an
        // edge, or running backwards, clear it and the permutation is used.
        run.contiguous = run.contiguous &&
                         _mm256_movemask_epi8(_mm256_cmpeq_epi32(run.perm[g], laneIndex)) == -1;
    }
}

template <int BlendMode, bool DTest, bool DWrite>
__attribute__((target("avx2"))) inline void SpriteRow(const SpriteSetup& k, const TexelRun& run,
                                                      const int* rowTexels, uint32_t* px, float* dp,
                                                      float z0) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lanes255 = _mm256_set1_epi16(255);
    const __m256 step = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i laneIndex = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // A flat depth is z0 + k * 0 everywhere, which is z0 + 0.
    const bool flatZ = k.dz == 0.0f;
    // Adding zero turns a negative zero into a positive one, as the sum for a sloped depth would,
    // so the stored bits agree between the paths.
    const __m256 vz0 = _mm256_set1_ps(flatZ ? z0 + 0.0f : z0), vdz = _mm256_set1_ps(k.dz);
    const int n = run.n;
    for (int x = 0, g = 0; x < n; x += 8, ++g) {
        const int left = n - x;
        const bool full = left >= 8;
        const __m256i lane =
            full ? _mm256_set1_epi32(-1) : _mm256_cmpgt_epi32(_mm256_set1_epi32(left), laneIndex);
        // Reads eight texels even for a shorter last group; the base was limited so that they lie
        // within the texel row.
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rowTexels + run.base[g]));
        if (!run.contiguous) {
            s = _mm256_permutevar8x32_epi32(s, run.perm[g]);
        }
        __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
        if (!k.white) {
            sLo = Div255x(_mm256_mullo_epi16(sLo, k.color16));
            sHi = Div255x(_mm256_mullo_epi16(sHi, k.color16));
        }
        __m256i pass = lane;
        if (k.alphaTest) {
            const __m256i sa = _mm256_srli_epi32(_mm256_packus_epi16(sLo, sHi), 24);
            pass = _mm256_and_si256(pass, _mm256_and_si256(_mm256_cmpgt_epi32(sa, k.aLo),
                                                           _mm256_cmpgt_epi32(k.aHi, sa)));
        }
        if constexpr (DTest || DWrite) {
            const __m256 zv =
                flatZ ? vz0
                      : _mm256_add_ps(
                            vz0, _mm256_mul_ps(_mm256_add_ps(_mm256_set1_ps(float(x)), step), vdz));
            const __m256 dv = full ? _mm256_loadu_ps(dp + x) : _mm256_maskload_ps(dp + x, lane);
            if constexpr (DTest) {
                pass =
                    _mm256_and_si256(pass, _mm256_castps_si256(_mm256_cmp_ps(zv, dv, _CMP_LE_OQ)));
            }
            if constexpr (DWrite) {
                // Rejected pixels keep the depth just loaded, which allows a plain store for a
                // full group.
                const __m256 nz = _mm256_blendv_ps(dv, zv, _mm256_castsi256_ps(pass));
                if (full) {
                    _mm256_storeu_ps(dp + x, nz);
                } else {
                    _mm256_maskstore_ps(dp + x, lane, nz);
                }
            }
        }
        int* const dst = reinterpret_cast<int*>(px + x);
        const __m256i d = full ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst))
                               : _mm256_maskload_epi32(dst, lane);
        __m256i out;
        if constexpr (BlendMode == kNoBlend) {
            out = _mm256_packus_epi16(sLo, sHi);
        } else {
            const __m256i dLo = _mm256_unpacklo_epi8(d, zero), dHi = _mm256_unpackhi_epi8(d, zero);
            const __m256i aL = AlphaLanesX(sLo), aH = AlphaLanesX(sHi);
            if constexpr (BlendMode == kOverAlphaOne) {
                // The constant selects words 3 and 7 of each half, the alphas, and sets them to
                // 255. The lerp then yields sa + da * (1 - sa), while the weights were copied
                // beforehand.
                sLo = _mm256_blend_epi16(sLo, lanes255, 0x88);
                sHi = _mm256_blend_epi16(sHi, lanes255, 0x88);
            }
            out = _mm256_packus_epi16(LerpHalf(sLo, dLo, aL), LerpHalf(sHi, dHi, aH));
        }
        // Pixels that failed a test take the target's colour back. The store below is masked by
        // lane alone, so it depends on this blend.
        out = _mm256_blendv_epi8(d, out, pass);
        if (full) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
        } else {
            _mm256_maskstore_epi32(dst, lane, out);
        }
    }
}

template <bool Tex, bool Filter, int BlendMode, bool DTest, bool DWrite>
__attribute__((target("avx2"))) void SpanAvx2(const DrawContext& dc, const Span* spans, int count) {
    // The setup is shared by all rows: sprites are short rows, many of them.
    Surface& t = *dc.target;
    const Surface* tex = dc.texture;
    const int* texels = Tex ? reinterpret_cast<const int*>(tex->pixels.data()) : nullptr;
    const int tw = Tex ? tex->width : 1;
    const int th = Tex ? tex->height : 1;
    const bool texOnly = dc.state.stage == TextureStage::TextureOnly;
    auto toByte = [](float f) { return int16_t(Clamp01(f) * 255.0f + 0.5f); };
    // The first span is read without a check, so count must be at least one.
    const Attribs& first = spans[0].at;  // the colour is flat across the batch
    const int16_t cr = texOnly ? 255 : toByte(first.r), cg = texOnly ? 255 : toByte(first.g);
    const int16_t cb = texOnly ? 255 : toByte(first.b), ca = texOnly ? 255 : toByte(first.a);
    if constexpr (!Tex) {
        // An opaque flat fill blends to its own colour: no need to read the target.
        if (BlendMode == kNoBlend || ca == 255) {
            // The colour is the same for each pixel, so the alpha test is decided once and either
            // drops the whole batch or needs no further attention.
            if ((dc.alphaLo > 0 || dc.alphaHi < 255) && (ca < dc.alphaLo || ca > dc.alphaHi)) {
                return;
            }
            const uint32_t colour =
                uint32_t(cr) | uint32_t(cg) << 8 | uint32_t(cb) << 16 | uint32_t(ca) << 24;
            return FillAvx2<DTest, DWrite>(dc, spans, count, colour);
        }
    }
    const bool white = (cr & cg & cb & ca) == 255;
    const __m256i color16 =
        _mm256_setr_epi16(cr, cg, cb, ca, cr, cg, cb, ca, cr, cg, cb, ca, cr, cg, cb, ca);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lanes255 = _mm256_set1_epi16(255);
    const bool alphaTest = dc.alphaLo > 0 || dc.alphaHi < 255;
    const __m256i aLo = _mm256_set1_epi32(dc.alphaLo - 1), aHi = _mm256_set1_epi32(dc.alphaHi + 1);
    const __m256 step = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i laneIndex = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const float maxU = Tex ? float(tex->width) - 0.5f : 0;
    const float maxV = Tex ? float(tex->height) - 0.5f : 0;
    const __m256 vMaxU = _mm256_set1_ps(maxU), vMaxV = _mm256_set1_ps(maxV);
    const __m256 vZero = _mm256_setzero_ps();
    const float dsu = dc.dx.u * dc.texW, dsv = dc.dx.v * dc.texH;
    const __m256 vdsu = _mm256_set1_ps(dsu), vdsv = _mm256_set1_ps(dsv);
    const __m256 vdz = _mm256_set1_ps(dc.dx.z);
    const __m256i vtw = _mm256_set1_epi32(tw);
    // With steps of at most one texel, the seven steps between the first and last pixel of a group
    // span at most eight columns. The minimum width leaves room for a full load.
    const bool narrow = Tex && dsv == 0.0f && dsu >= -1.0f && dsu <= 1.0f && tw >= 8;
    // Up to two texels a pixel (a picture drawn at half its size or more): the
    // eight texels lie within sixteen of the row, two loads in place of a gather.
    const bool halving = Tex && dsv == 0.0f && dsu >= -2.0f && dsu <= 2.0f && tw >= 16;
    const SpriteSetup sprite{color16, white, alphaTest, aLo, aHi, dsu, dc.dx.z, maxU, tw};
    // Lives across the rows of the batch, so spans of equal length and starting column share one
    // search.
    TexelRun run;
    for (int i = 0; i < count; ++i) {
        const int y = spans[i].y, x0 = spans[i].x0, x1 = spans[i].x1;
        const Attribs& at = spans[i].at;
        const size_t row = size_t(y) * size_t(t.width);
        uint32_t* px = t.pixels.data() + row;
        float* dp = (DTest || DWrite) ? t.depth.data() + row : nullptr;
        const float su0 = at.u * dc.texW, sv0 = at.v * dc.texH;
        const __m256 vsu0 = _mm256_set1_ps(su0), vsv0 = _mm256_set1_ps(sv0);
        const __m256 vz0 = _mm256_set1_ps(at.z);
        const int* rowTexels = nullptr;
        if (Tex && dsv == 0.0f) {
            const float cv = sv0 > 0.0f ? (sv0 < maxV ? sv0 : maxV) : 0.0f;
            rowTexels = texels + size_t(int(cv)) * size_t(tw);
        }
        const int n = x1 - x0 + 1;
        // Filtered, sheared, strongly shrunk or very long rows stay in the loop below. The limit
        // on n is the capacity of TexelRun.
        if (!Filter && rowTexels && narrow && n <= TexelRun::kGroups * 8) {
            if (run.n != n || run.su0 != su0) {
                FindTexels(sprite, run, n, su0);
            }
            // SpriteRow counts from 0, so its pointers are moved to the first pixel of the span.
            SpriteRow<BlendMode, DTest, DWrite>(sprite, run, rowTexels, px + x0,
                                                dp ? dp + x0 : nullptr, at.z);
            continue;
        }
        int x = x0;
        // The last group of a row is masked rather than handed to a narrower loop.
        for (; x <= x1; x += 8) {
            const int left = x1 - x + 1;
            const bool full = left >= 8;
            const __m256 kv = _mm256_add_ps(_mm256_set1_ps(float(x - x0)), step);
            const __m256 uv = _mm256_add_ps(vsu0, _mm256_mul_ps(kv, vdsu));
            const __m256 vv = _mm256_add_ps(vsv0, _mm256_mul_ps(kv, vdsv));
            const __m256i lane = full ? _mm256_set1_epi32(-1)
                                      : _mm256_cmpgt_epi32(_mm256_set1_epi32(left), laneIndex);
            __m256i s;
            if constexpr (Tex && Filter) {
                const __m256 hv = _mm256_set1_ps(0.5f);
                // Half a texel is taken off here because texel centres sit at half-integers;
                // Bilinear8 expects positions already shifted.
                s = Bilinear8(texels, tw, th, _mm256_sub_ps(uv, hv), _mm256_sub_ps(vv, hv));
            } else if constexpr (Tex) {
                const __m256 u = _mm256_min_ps(_mm256_max_ps(uv, vZero), vMaxU);
                const __m256i tx = _mm256_cvttps_epi32(u);
                if (rowTexels && narrow) {
                    // At most one texel per pixel: the eight texels lie within eight
                    // neighbours of the row, which one permute picks out.
                    const int first = _mm256_cvtsi256_si32(tx);
                    const int last = _mm256_extract_epi32(tx, 7);
                    // A negative step makes the last column the smallest, hence the inner minimum.
                    // The outer one keeps the load within the row.
                    const int base = std::min(std::min(first, last), tw - 8);
                    const __m256i near8 =
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rowTexels + base));
                    s = _mm256_permutevar8x32_epi32(near8,
                                                    _mm256_sub_epi32(tx, _mm256_set1_epi32(base)));
                } else if (rowTexels && halving) {
                    // Seven steps of at most two texels move 14 columns, or 15 after rounding
                    // down, so the sixteen texels from base on hold all eight.
                    const int first = _mm256_cvtsi256_si32(tx);
                    const int last = _mm256_extract_epi32(tx, 7);
                    const int base = std::min(std::min(first, last), tw - 16);
                    const __m256i low =
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rowTexels + base));
                    const __m256i high =
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rowTexels + base + 8));
                    const __m256i at = _mm256_sub_epi32(tx, _mm256_set1_epi32(base));
                    // The permutation looks at the low three bits of an index only: index 11 picks
                    // element 3 of both halves, and the comparison with 7 then takes the one from
                    // the high half.
                    s = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(low, at),
                                           _mm256_permutevar8x32_epi32(high, at),
                                           _mm256_cmpgt_epi32(at, _mm256_set1_epi32(7)));
                } else if (rowTexels) {
                    s = _mm256_i32gather_epi32(rowTexels, tx, 4);
                } else {
                    const __m256 v = _mm256_min_ps(_mm256_max_ps(vv, vZero), vMaxV);
                    const __m256i ty = _mm256_cvttps_epi32(v);
                    // The general case of a v that changes along the row: the index combines row
                    // and column, so one gather fetches eight unrelated texels.
                    s = _mm256_i32gather_epi32(
                        texels, _mm256_add_epi32(_mm256_mullo_epi32(ty, vtw), tx), 4);
                }
            } else {
                s = _mm256_set1_epi32(-1);
            }
            __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
            if (!white) {
                sLo = Div255x(_mm256_mullo_epi16(sLo, color16));
                sHi = Div255x(_mm256_mullo_epi16(sHi, color16));
            }
            __m256i pass = lane;
            if (alphaTest) {
                const __m256i sa = _mm256_srli_epi32(_mm256_packus_epi16(sLo, sHi), 24);
                // The lane mask is dropped from pass here. That is allowed because the depth and
                // colour stores of a partial group are masked by lane themselves.
                pass = _mm256_and_si256(_mm256_cmpgt_epi32(sa, aLo), _mm256_cmpgt_epi32(aHi, sa));
            }
            const __m256 zv = _mm256_add_ps(vz0, _mm256_mul_ps(kv, vdz));
            __m256 dv = _mm256_setzero_ps();
            if constexpr (DTest || DWrite) {
                dv = full ? _mm256_loadu_ps(dp + x) : _mm256_maskload_ps(dp + x, lane);
            }
            if constexpr (DTest) {
                pass =
                    _mm256_and_si256(pass, _mm256_castps_si256(_mm256_cmp_ps(zv, dv, _CMP_LE_OQ)));
            }
            if constexpr (DWrite) {
                const __m256 nz = _mm256_blendv_ps(dv, zv, _mm256_castsi256_ps(pass));
                if (full) {
                    _mm256_storeu_ps(dp + x, nz);
                } else {
                    _mm256_maskstore_ps(dp + x, lane, nz);
                }
            }
            int* const dst = reinterpret_cast<int*>(px + x);
            const __m256i d = full ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst))
                                   : _mm256_maskload_epi32(dst, lane);
            __m256i out;
            if constexpr (BlendMode == kNoBlend) {
                out = _mm256_packus_epi16(sLo, sHi);
            } else {
                const __m256i dLo = _mm256_unpacklo_epi8(d, zero),
                              dHi = _mm256_unpackhi_epi8(d, zero);
                const __m256i aL = AlphaLanesX(sLo), aH = AlphaLanesX(sHi);
                if constexpr (BlendMode == kOverAlphaOne) {
                    sLo = _mm256_blend_epi16(sLo, lanes255, 0x88);
                    sHi = _mm256_blend_epi16(sHi, lanes255, 0x88);
                }
                out = _mm256_packus_epi16(LerpHalf(sLo, dLo, aL), LerpHalf(sHi, dHi, aH));
            }
            out = _mm256_blendv_epi8(d, out, pass);
            if (full) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
            } else {
                // Writes the pixels of the span only, so whatever follows x1 in the target is not
                // disturbed.
                _mm256_maskstore_epi32(dst, lane, out);
            }
        }
    }
}

// One row of a sprite rectangle, for the row loops below.
struct SpriteRowRef {
    const int* texels;  // the texel row
    uint32_t* px;       // the row's first pixel
    float* dp;          // and its depth (null without depth)
    float z;
};

// The rows of a rectangle as a list, or (upright sprites) as texel rows and depths
// over rows of the target that follow each other, their references made as read.
struct RowList {
    // Both types offer the same call with a row number, so WholeRows512 is written once as a
    // template for either source.
    const SpriteRowRef* rows;
    SpriteRowRef operator()(int i) const { return rows[i]; }
};
struct RowBlock {
    const int* texels;
    const int* offsets;  // of each row's texel row
    const float* depths;
    uint32_t* px;  // the first row's first pixel
    float* dp;     // and its depth (null without depth)
    size_t width;  // entries per row of the target
    SpriteRowRef operator()(int i) const {
        // Offsets and depths are counted from the first row of the block, and the target rows
        // follow at a distance of width entries.
        const size_t at = size_t(i) * width;
        return {texels + offsets[i], px + at, dp ? dp + at : nullptr, depths[i]};
    }
};

template <int BlendMode, bool DTest, bool DWrite>
__attribute__((target("avx2"))) void SpriteRows(const SpriteSetup& k, const TexelRun& run,
                                                const SpriteRowRef* rows, int count) {
    for (int i = 0; i < count; ++i) {
        SpriteRow<BlendMode, DTest, DWrite>(k, run, rows[i].texels, rows[i].px, rows[i].dp,
                                            rows[i].z);
    }
}

// The sprite rows sixteen pixels at a time where the processor has AVX-512: the texels,
// tests and arithmetic of SpriteRow, two of its groups at once, stores masked by the
// tests instead of blended.
#define SWEETSHOP_AVX512 __attribute__((target("avx512f,avx512bw")))
// The compiler's own AVX-512 header leaves lanes undefined on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
SWEETSHOP_AVX512 inline __m512i Div255z(__m512i x) {
    return _mm512_mulhi_epu16(_mm512_add_epi16(x, _mm512_set1_epi16(128)), _mm512_set1_epi16(257));
}

SWEETSHOP_AVX512 inline __m512i LerpHalfZ(__m512i a, __m512i b, __m512i w) {
    const __m512i b255 = _mm512_sub_epi16(_mm512_slli_epi16(b, 8), b);
    return Div255z(_mm512_add_epi16(b255, _mm512_mullo_epi16(_mm512_sub_epi16(a, b), w)));
}

// The wide unpack and multiply work in 128-bit parts, so a tint repeated over all of them meets
// each pixel in the right order.
SWEETSHOP_AVX512 inline __m512i Twice(__m256i v) {
    return _mm512_inserti64x4(_mm512_castsi256_si512(v), v, 1);
}

// Sixteen shaded pixels (as two halves of 16-bit lanes) over the target's d.
template <int BlendMode>
SWEETSHOP_AVX512 inline __m512i BlendRowZ(__m512i sLo, __m512i sHi, __m512i d) {
    // The target's pixels are ignored without blending, so callers pass zero then and save the
    // load.
    if constexpr (BlendMode == kNoBlend) {
        return _mm512_packus_epi16(sLo, sHi);
    } else {
        const __m512i zero = _mm512_setzero_si512();
        // Each pixel's alpha word in its four words (AlphaLanesX).
        const __m512i pick = _mm512_set4_epi32(0x0f0e0f0e, 0x0f0e0f0e, 0x07060706, 0x07060706);
        const __m512i dLo = _mm512_unpacklo_epi8(d, zero), dHi = _mm512_unpackhi_epi8(d, zero);
        const __m512i aL = _mm512_shuffle_epi8(sLo, pick), aH = _mm512_shuffle_epi8(sHi, pick);
        if constexpr (BlendMode == kOverAlphaOne) {
            const __m512i lanes255 = _mm512_set1_epi16(255);
            // Every fourth bit stands for an alpha word. As in the narrower loops, the weights
            // were copied from the source before its alpha is replaced by 255.
            sLo = _mm512_mask_blend_epi16(0x88888888u, sLo, lanes255);
            sHi = _mm512_mask_blend_epi16(0x88888888u, sHi, lanes255);
        }
        return _mm512_packus_epi16(LerpHalfZ(sLo, dLo, aL), LerpHalfZ(sHi, dHi, aH));
    }
}

// The alpha test lo <= alpha <= hi as bounds of whole pixels, lo << 24 and hi << 24
// with the low bits set; where nothing passes, bounds that nothing lies between.
struct AlphaBounds {
    // Alpha is the top byte, so an unsigned comparison of whole pixels orders them by alpha first.
    // A range of 128 to 254 becomes 0x80000000 to 0xfeffffff. A low bound of 256 would shift out
    // to 0, which the test for lo above hi catches.
    __m512i low, high;
    SWEETSHOP_AVX512 AlphaBounds(int lo, int hi)
        : low(_mm512_set1_epi32(lo > hi ? -1 : int(uint32_t(lo) << 24))),
          high(_mm512_set1_epi32(lo > hi ? 0 : int(uint32_t(hi) << 24 | 0xffffffu))) {}
};

// The pixels of sixteen shaded texels (s as loaded, sLo and sHi tinted) that pass the
// alpha test.
template <bool White>
SWEETSHOP_AVX512 inline __mmask16 AlphaPasses(__m512i s, __m512i sLo, __m512i sHi,
                                              const AlphaBounds& b) {
    // Untinted, the texels are their own packed pixels.
    const __m512i p = White ? s : _mm512_packus_epi16(sLo, sHi);
    // The second comparison runs under the mask of the first, so the result is the two conditions
    // combined.
    return _mm512_mask_cmple_epu32_mask(_mm512_cmpge_epu32_mask(p, b.low), p, b.high);
}

// Rows of sixteen pixels whose texels follow each other and a flat depth along the row
// (the whole upright sprite): SpriteRows512's texels, tests and arithmetic without the
// row's bookkeeping, which competes with the blend for the vector ports.
template <int BlendMode, bool DTest, bool DWrite, class Rows>
SWEETSHOP_AVX512 void WholeRows512(const SpriteSetup& k, const TexelRun& run, const Rows& rows,
                                   int count) {
    // The caller must have checked that the run is exactly sixteen pixels long and contiguous and
    // that depth is flat: the loop uses both bases without permuting and loads and stores sixteen
    // entries without a lane mask.
    const __m512i zero = _mm512_setzero_si512();
    const __m512i color16 = Twice(k.color16);
    // Takes back the offsets of one that SpriteSetup stores, as AlphaBounds expects the inclusive
    // range.
    const AlphaBounds alpha(_mm256_cvtsi256_si32(k.aLo) + 1, _mm256_cvtsi256_si32(k.aHi) - 1);
    // The common sprite, one group a row: the same texels and arithmetic without the
    // row's bookkeeping, which competes with the blend for the vector ports.
    auto shade = [&](auto white, auto alphaTest) SWEETSHOP_AVX512 {
        for (int i = 0; i < count; ++i) {
            const SpriteRowRef row = rows(i);
            const __m512i s = _mm512_inserti64x4(
                _mm512_castsi256_si512(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.texels + run.base[0]))),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.texels + run.base[1])), 1);
            __m512i sLo = _mm512_unpacklo_epi8(s, zero), sHi = _mm512_unpackhi_epi8(s, zero);
            if constexpr (!decltype(white)::value) {
                sLo = Div255z(_mm512_mullo_epi16(sLo, color16));
                sHi = Div255z(_mm512_mullo_epi16(sHi, color16));
            }
            __mmask16 pass = 0xffff;
            if constexpr (decltype(alphaTest)::value) {
                pass = AlphaPasses<decltype(white)::value>(s, sLo, sHi, alpha);
            }
            if constexpr (DTest || DWrite) {
                const __m512 zv = _mm512_set1_ps(row.z + 0.0f);
                if constexpr (DTest) {
                    // Depth is tested before the colour is worked out, and the mask it narrows
                    // serves the depth store and the colour store alike.
                    pass &= _mm512_cmp_ps_mask(zv, _mm512_loadu_ps(row.dp), _CMP_LE_OQ);
                }
                if constexpr (DWrite) {
                    _mm512_mask_storeu_ps(row.dp, pass, zv);
                }
            }
            int* const dst = reinterpret_cast<int*>(row.px);
            const __m512i out = BlendRowZ<BlendMode>(
                sLo, sHi, BlendMode == kNoBlend ? _mm512_setzero_si512() : _mm512_loadu_si512(dst));
            _mm512_mask_storeu_epi32(dst, pass, out);
        }
    };
    using Yes = std::true_type;
    using No = std::false_type;
    // The two choices are passed as types, so each call instantiates its own loop in which they
    // are settled at compile time.
    if (k.white) {
        k.alphaTest ? shade(Yes{}, Yes{}) : shade(Yes{}, No{});
    } else {
        k.alphaTest ? shade(No{}, Yes{}) : shade(No{}, No{});
    }
}

template <int BlendMode, bool DTest, bool DWrite>
SWEETSHOP_AVX512 void SpriteRows512(const SpriteSetup& k, const TexelRun& run,
                                    const SpriteRowRef* rows, int count) {
    const __m512i zero = _mm512_setzero_si512();
    const __m512i color16 = Twice(k.color16);
    const AlphaBounds alpha(_mm256_cvtsi256_si32(k.aLo) + 1, _mm256_cvtsi256_si32(k.aHi) - 1);
    const __m512 step = _mm512_setr_ps(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const bool flatZ = k.dz == 0.0f;
    const __m512 vdz = _mm512_set1_ps(k.dz);
    const int n = run.n;
    // Sixteen contiguous pixels of flat depth need no masks or permutations and take the shorter
    // loop.
    if (n == 16 && run.contiguous && flatZ) {
        WholeRows512<BlendMode, DTest, DWrite>(k, run, RowList{rows}, count);
        return;
    }
    // The setup's choices made once for all rows, not at every group: the stores may
    // alias the setup for all the compiler knows, which reloads them.
    auto shade = [&](auto white, auto alphaTest, auto contiguous, auto flat) SWEETSHOP_AVX512 {
        for (int i = 0; i < count; ++i) {
            const SpriteRowRef& row = rows[i];
            const __m512 vz0 = _mm512_set1_ps(flat ? row.z + 0.0f : row.z);
            // Sixteen pixels use two of the eight-pixel groups that FindTexels prepared, so g
            // moves by two.
            for (int x = 0, g = 0; x < n; x += 16, g += 2) {
                const int left = n - x;
                const __mmask16 lane = left >= 16 ? __mmask16(0xffff) : __mmask16((1u << left) - 1);
                __m256i lo =
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.texels + run.base[g]));
                __m256i hi = _mm256_setzero_si256();
                // The second group is read only if the row reaches it: FindTexels left its base
                // unset otherwise.
                if (left > 8) {
                    hi = _mm256_loadu_si256(
                        reinterpret_cast<const __m256i*>(row.texels + run.base[g + 1]));
                }
                if constexpr (!decltype(contiguous)::value) {
                    lo = _mm256_permutevar8x32_epi32(lo, run.perm[g]);
                    if (left > 8) {
                        hi = _mm256_permutevar8x32_epi32(hi, run.perm[g + 1]);
                    }
                }
                const __m512i s = _mm512_inserti64x4(_mm512_castsi256_si512(lo), hi, 1);
                __m512i sLo = _mm512_unpacklo_epi8(s, zero), sHi = _mm512_unpackhi_epi8(s, zero);
                if constexpr (!decltype(white)::value) {
                    sLo = Div255z(_mm512_mullo_epi16(sLo, color16));
                    sHi = Div255z(_mm512_mullo_epi16(sHi, color16));
                }
                __mmask16 pass = lane;
                if constexpr (decltype(alphaTest)::value) {
                    pass &= AlphaPasses<decltype(white)::value>(s, sLo, sHi, alpha);
                    // Leaving early skips the depth access and the blend, which pays for sprites
                    // with wide clear margins.
                    if (pass == 0) {
                        continue;  // the group writes nothing
                    }
                }
                if constexpr (DTest || DWrite) {
                    const __m512 zv =
                        decltype(flat)::value
                            ? vz0
                            : _mm512_add_ps(
                                  vz0, _mm512_mul_ps(_mm512_add_ps(_mm512_set1_ps(float(x)), step),
                                                     vdz));
                    if constexpr (DTest) {
                        // Entries past the end of the row load as zero without being accessed; the
                        // comparison cannot revive them because pass already excludes them.
                        const __m512 dv = _mm512_maskz_loadu_ps(lane, row.dp + x);
                        pass &= _mm512_cmp_ps_mask(zv, dv, _CMP_LE_OQ);
                    }
                    if constexpr (DWrite) {
                        // The store is masked by the tests, so the old depths never have to be
                        // written back.
                        _mm512_mask_storeu_ps(row.dp + x, pass, zv);
                    }
                }
                int* const dst = reinterpret_cast<int*>(row.px + x);
                if constexpr (BlendMode != kNoBlend && decltype(white)::value) {
                    // An untinted opaque texel blends to itself and a clear one to the
                    // target's pixel: a group of only those needs no blend.
                    const __mmask16 shown =
                        pass & _mm512_cmpge_epu32_mask(s, _mm512_set1_epi32(0x01000000));
                    const __mmask16 opaque =
                        _mm512_cmpge_epu32_mask(s, _mm512_set1_epi32(int(0xff000000u)));
                    // True when every pixel to be shown is fully opaque, so the texels can be
                    // stored as they are. Clear ones are missing from the mask and leave the
                    // target alone. A single texel of alpha 128 sends the group through the blend.
                    // Depth has already been written for all that passed.
                    if ((shown & ~opaque) == 0) {
                        _mm512_mask_storeu_epi32(dst, shown, s);
                        continue;
                    }
                }
                if constexpr (BlendMode == kNoBlend && decltype(white)::value) {
                    // Untinted texels without a blend are the final pixels, so the packing below
                    // is avoided.
                    _mm512_mask_storeu_epi32(dst, pass, s);
                    continue;
                }
                const __m512i out = BlendRowZ<BlendMode>(sLo, sHi,
                                                         BlendMode == kNoBlend
                                                             ? _mm512_setzero_si512()
                                                             : _mm512_maskz_loadu_epi32(lane, dst));
                _mm512_mask_storeu_epi32(dst, pass, out);
            }
        }
    };
    using Yes = std::true_type;
    using No = std::false_type;
    // These helpers turn the run-time flags into types one at a time, ending in a call of shade
    // with all four fixed.
    auto depth = [&](auto white, auto alphaTest, auto contiguous) SWEETSHOP_AVX512 {
        // Without depth the slope is never read.
        if (flatZ || !(DTest || DWrite)) {
            shade(white, alphaTest, contiguous, Yes{});
        } else {
            shade(white, alphaTest, contiguous, No{});
        }
    };
    auto texels = [&](auto white, auto alphaTest) SWEETSHOP_AVX512 {
        if (run.contiguous) {
            depth(white, alphaTest, Yes{});
        } else {
            depth(white, alphaTest, No{});
        }
    };
    auto tests = [&](auto white) SWEETSHOP_AVX512 {
        if (k.alphaTest) {
            texels(white, Yes{});
        } else {
            texels(white, No{});
        }
    };
    if (k.white) {
        tests(Yes{});
    } else {
        tests(No{});
    }
}

// A picture scaled along its rows, unrotated and without depth (an offscreen layer onto
// the screen): every row reads the same texel columns, found once here with SpanAvx2's
// sums, and up to two texels a pixel put sixteen pixels' texels within thirty-two
// neighbours, one two-register permute. The texels and blend are SpanAvx2's. False
// where the columns do not fit: the caller takes the span loop.
template <int BlendMode>
SWEETSHOP_AVX512 bool ScaledRect512(const DrawContext& dc, const RectRows& r) {
    const Surface& tex = *dc.texture;
    const int tw = tex.width;
    const int n = r.x1 - r.x0 + 1;
    constexpr int kGroups = 128;  // rows up to 2,048 pixels
    // The limits come from the window of 32 texels and from the size of the arrays below. Each
    // refusal in this function comes before the first pixel is written, so the caller can start
    // over.
    if (tw < 32 || n > kGroups * 16) {
        return false;
    }
    const Attribs& l = r.left;
    const Attribs& d = r.dy;
    const float dsu = dc.dx.u * dc.texW;
    // Rows are evaluated at the pixel's centre, relative to the height at which the left-edge
    // attributes are given.
    const float oy0 = (float(r.y0) + 0.5f) - r.planeY;
    const float su0 = (l.u + d.u * oy0) * dc.texW;
    const __m512 step = _mm512_setr_ps(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512 vsu0 = _mm512_set1_ps(su0), vdsu = _mm512_set1_ps(dsu);
    const __m512 vMaxU = _mm512_set1_ps(float(tw) - 0.5f), vZero = _mm512_setzero_ps();
    const int groups = (n + 15) / 16;
    // A row of 40 pixels has 3 groups and 8 pixels in the last, for a mask of 0xff. A full last
    // group gives 16 and the mask 0xffff.
    const int lastLanes = n - (groups - 1) * 16;
    const __mmask16 lastMask = __mmask16((1u << lastLanes) - 1);
    int base[kGroups];
    __m512i index[kGroups];
    for (int g = 0; g < groups; ++g) {
        const __m512 kv = _mm512_add_ps(_mm512_set1_ps(float(g * 16)), step);
        const __m512 u = _mm512_min_ps(
            _mm512_max_ps(_mm512_add_ps(vsu0, _mm512_mul_ps(kv, vdsu)), vZero), vMaxU);
        const __mmask16 lane = g + 1 < groups ? __mmask16(0xffff) : lastMask;
        // Lanes past the row's end read the texel at the window's start.
        const __m512i tx = _mm512_maskz_mov_epi32(lane, _mm512_cvttps_epi32(u));
        // The extremes are taken over the lanes in use, so pixels past the end cannot make a group
        // seem too wide.
        const int lo = _mm512_mask_reduce_min_epi32(lane, tx);
        const int hi = _mm512_mask_reduce_max_epi32(lane, tx);
        if (hi - lo > 31) {
            return false;
        }
        // Moves the window back at the right edge so that both loads of sixteen stay within the
        // texel row.
        base[g] = std::min(lo, tw - 32);
        index[g] = _mm512_maskz_sub_epi32(lane, tx, _mm512_set1_epi32(base[g]));
    }
    // The tint is taken at the first row and used for all, which holds because the rectangle has
    // one colour.
    const Attribs first{l.z + d.z * oy0, l.u + d.u * oy0, l.v + d.v * oy0, l.r + d.r * oy0,
                        l.g + d.g * oy0, l.b + d.b * oy0, l.a + d.a * oy0};
    const bool texOnly = dc.state.stage == TextureStage::TextureOnly;
    auto toByte = [](float f) { return int16_t(Clamp01(f) * 255.0f + 0.5f); };
    const int16_t cr = texOnly ? 255 : toByte(first.r), cg = texOnly ? 255 : toByte(first.g);
    const int16_t cb = texOnly ? 255 : toByte(first.b), ca = texOnly ? 255 : toByte(first.a);
    const bool white = (cr & cg & cb & ca) == 255;
    const __m512i color16 =
        Twice(_mm256_setr_epi16(cr, cg, cb, ca, cr, cg, cb, ca, cr, cg, cb, ca, cr, cg, cb, ca));
    const bool alphaTest = dc.alphaLo > 0 || dc.alphaHi < 255;
    const __m512i aLo = _mm512_set1_epi32(dc.alphaLo - 1), aHi = _mm512_set1_epi32(dc.alphaHi + 1);
    const float maxV = float(tex.height) - 0.5f;
    const int* texels = reinterpret_cast<const int*>(tex.pixels.data());
    Surface& t = *dc.target;
    const size_t width = size_t(t.width);
    const __m512i zero = _mm512_setzero_si512();
    for (int y = r.y0; y <= r.y1; ++y) {
        // The row's texel row, as SpanAvx2 finds it from the row's span.
        const float oy = (float(y) + 0.5f) - r.planeY;
        const float sv0 = (l.v + d.v * oy) * dc.texH;
        const float cv = sv0 > 0.0f ? (sv0 < maxV ? sv0 : maxV) : 0.0f;
        const int* row = texels + size_t(int(cv)) * size_t(tw);
        int* const dst = reinterpret_cast<int*>(t.pixels.data() + size_t(y) * width + size_t(r.x0));
        for (int g = 0; g < groups; ++g) {
            const __mmask16 lane = g + 1 < groups ? __mmask16(0xffff) : lastMask;
            const int* near = row + base[g];
            // Five bits of each index count: 0 to 15 select from the first register and 16 to 31
            // from the second.
            const __m512i s = _mm512_permutex2var_epi32(_mm512_loadu_si512(near), index[g],
                                                        _mm512_loadu_si512(near + 16));
            __m512i sLo = _mm512_unpacklo_epi8(s, zero), sHi = _mm512_unpackhi_epi8(s, zero);
            if (!white) {
                sLo = Div255z(_mm512_mullo_epi16(sLo, color16));
                sHi = Div255z(_mm512_mullo_epi16(sHi, color16));
            }
            __mmask16 pass = lane;
            if (alphaTest) {
                const __m512i sa = _mm512_srli_epi32(_mm512_packus_epi16(sLo, sHi), 24);
                pass &= _mm512_cmpgt_epi32_mask(sa, aLo) & _mm512_cmpgt_epi32_mask(aHi, sa);
            }
            int* const out = dst + g * 16;
            // The mask combines the end of the row with the alpha test, so one store serves full
            // and partial groups.
            _mm512_mask_storeu_epi32(
                out, pass,
                BlendRowZ<BlendMode>(
                    sLo, sHi, BlendMode == kNoBlend ? zero : _mm512_maskz_loadu_epi32(lane, out)));
        }
    }
    return true;
}

#pragma GCC diagnostic pop

// A switch on top of what the processor offers. It is read when loops are chosen, not while they
// run.
bool avx512Allowed = true;

bool HasAvx512() {
    // The processor is asked once, while the switch is read at each call and can therefore change
    // later.
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return has && avx512Allowed;
}

// A rectangle of one colour: where its rows are texel rows at most one texel per pixel
// (the unscaled, unrotated sprite) the setup, the colour and the texel columns are found
// once for all rows; else its rows go to the span loop. The values of a row are the
// ones its span would hold.
template <int BlendMode, bool DTest, bool DWrite, bool Wide>
__attribute__((target("avx2"))) void SpriteRectAvx2(const DrawContext& dc, const RectRows& r) {
    // Computes a row's attributes at its left edge directly from the row number, with no running
    // sum, so any row can be evaluated on its own and gives the same values.
    auto rowAt = [&r](int y) {
        const float oy = (float(y) + 0.5f) - r.planeY;
        const Attribs& l = r.left;
        const Attribs& d = r.dy;
        return Attribs{l.z + d.z * oy, l.u + d.u * oy, l.v + d.v * oy, l.r + d.r * oy,
                       l.g + d.g * oy, l.b + d.b * oy, l.a + d.a * oy};
    };
    const Surface& tex = *dc.texture;
    const int tw = tex.width;
    const float dsu = dc.dx.u * dc.texW, dsv = dc.dx.v * dc.texH;
    const int n = r.x1 - r.x0 + 1;
    constexpr int kRows = 64;
    // A step a little above one texel (the rounding of the matrices) may still find every
    // group's texels within eight neighbours.
    if (dsv != 0.0f || !(std::fabs(dsu) <= 1.125f) || tw < 8 || n > TexelRun::kGroups * 8) {
        // Only a draw without depth, with a constant v along the row and the same columns in each
        // row, can use the scaled loop. If that declines, the batches below draw the rectangle.
        if constexpr (Wide && !DTest && !DWrite) {
            if (dsv == 0.0f && r.dy.u == 0.0f && ScaledRect512<BlendMode>(dc, r)) {
                return;
            }
        }
        Span batch[kRows];
        int count = 0;
        for (int y = r.y0; y <= r.y1; ++y) {
            batch[count++] = {y, r.x0, r.x1, rowAt(y)};
            // Spans are handed over 64 at a time so that the setup of SpanAvx2 is shared; the last
            // row sends whatever has gathered.
            if (count == kRows || y == r.y1) {
                SpanAvx2<true, false, BlendMode, DTest, DWrite>(dc, batch, count);
                count = 0;
            }
        }
        return;
    }
    const Attribs first = rowAt(r.y0);
    const bool texOnly = dc.state.stage == TextureStage::TextureOnly;
    auto toByte = [](float f) { return int16_t(Clamp01(f) * 255.0f + 0.5f); };
    const int16_t cr = texOnly ? 255 : toByte(first.r), cg = texOnly ? 255 : toByte(first.g);
    const int16_t cb = texOnly ? 255 : toByte(first.b), ca = texOnly ? 255 : toByte(first.a);
    const SpriteSetup sprite{
        _mm256_setr_epi16(cr, cg, cb, ca, cr, cg, cb, ca, cr, cg, cb, ca, cr, cg, cb, ca),
        (cr & cg & cb & ca) == 255,
        dc.alphaLo > 0 || dc.alphaHi < 255,
        _mm256_set1_epi32(dc.alphaLo - 1),
        _mm256_set1_epi32(dc.alphaHi + 1),
        dsu,
        dc.dx.z,
        float(tw) - 0.5f,
        tw};
    const float maxV = float(tex.height) - 0.5f;
    const int* texels = reinterpret_cast<const int*>(tex.pixels.data());
    Surface& t = *dc.target;
    TexelRun run;
    SpriteRowRef rows[kRows];
    int count = 0;
    const Attribs& l = r.left;
    const Attribs& d = r.dy;
    // Every row of an upright sprite starts at the same texel column (l.u + 0 * oy is
    // l.u): the rows' texel rows and depths are found eight at a time, with rowAt's sums.
    if (d.u == 0.0f) {
        // The key uses the first row's centre although the slope is zero, so it comes from the
        // same expression as in the row-by-row loop below.
        FindTexels(sprite, run, n, (l.u + d.u * ((float(r.y0) + 0.5f) - r.planeY)) * dc.texW);
    }
    if (d.u == 0.0f && run.fits) {
        const __m256i laneIndex = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256 half = _mm256_set1_ps(0.5f), planeY = _mm256_set1_ps(r.planeY);
        const __m256 lv = _mm256_set1_ps(l.v), dv = _mm256_set1_ps(d.v);
        const __m256 lz = _mm256_set1_ps(l.z), dz = _mm256_set1_ps(d.z);
        const __m256 texH = _mm256_set1_ps(dc.texH), vMaxV = _mm256_set1_ps(maxV);
        const __m256i vtw = _mm256_set1_epi32(tw);
        alignas(32) int offsets[kRows];
        alignas(32) float depths[kRows];
        const size_t width = size_t(t.width);
        if (Wide && n == 16 && run.contiguous && sprite.dz == 0.0f) {
            // Offsets are stored in groups of eight even when fewer rows remain, so the arrays
            // must hold a whole number of groups.
            static_assert(kRows % 8 == 0);
            for (int y0 = r.y0; y0 <= r.y1; y0 += kRows) {
                const int m = std::min(kRows, r.y1 - y0 + 1);
                for (int j = 0; j < m; j += 8) {
                    const __m256 oy =
                        _mm256_sub_ps(_mm256_add_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(
                                                        _mm256_set1_epi32(y0 + j), laneIndex)),
                                                    half),
                                      planeY);
                    const __m256 sv0 =
                        _mm256_mul_ps(_mm256_add_ps(lv, _mm256_mul_ps(dv, oy)), texH);
                    const __m256 cv = _mm256_min_ps(_mm256_max_ps(sv0, _mm256_setzero_ps()), vMaxV);
                    // Stores the position of the row's first texel, that is the truncated row
                    // number times the texture's width.
                    _mm256_store_si256(reinterpret_cast<__m256i*>(offsets + j),
                                       _mm256_mullo_epi32(_mm256_cvttps_epi32(cv), vtw));
                    _mm256_store_ps(depths + j, _mm256_add_ps(lz, _mm256_mul_ps(dz, oy)));
                }
                const size_t row = size_t(y0) * width + size_t(r.x0);
                // The target rows of the block follow each other, so pointers to the first are
                // enough; without depth the pointer is null and never followed.
                WholeRows512<BlendMode, DTest, DWrite>(
                    sprite, run,
                    RowBlock{texels, offsets, depths, t.pixels.data() + row,
                             DTest || DWrite ? t.depth.data() + row : nullptr, width},
                    m);
            }
            return;
        }
        for (int y = r.y0; y <= r.y1; y += 8) {
            const __m256 oy = _mm256_sub_ps(
                _mm256_add_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(y), laneIndex)),
                              half),
                planeY);
            const __m256 sv0 = _mm256_mul_ps(_mm256_add_ps(lv, _mm256_mul_ps(dv, oy)), texH);
            // max and min as the scalar clamp: sv0 > 0 ? (sv0 < maxV ? sv0 : maxV) : 0.
            const __m256 cv = _mm256_min_ps(_mm256_max_ps(sv0, _mm256_setzero_ps()), vMaxV);
            _mm256_store_si256(reinterpret_cast<__m256i*>(offsets),
                               _mm256_mullo_epi32(_mm256_cvttps_epi32(cv), vtw));
            _mm256_store_ps(depths, _mm256_add_ps(lz, _mm256_mul_ps(dz, oy)));
            // Eight rows are always computed, but only those inside the rectangle are added to the
            // list.
            const int m = std::min(8, r.y1 - y + 1);
            for (int j = 0; j < m; ++j) {
                const size_t row = size_t(y + j) * width + size_t(r.x0);
                rows[count++] = {texels + offsets[j], t.pixels.data() + row,
                                 DTest || DWrite ? t.depth.data() + row : nullptr, depths[j]};
            }
            // Drawn when fewer than eight places are free, as the next round may add eight, or
            // when this round has reached the last row.
            if (count > kRows - 8 || y + 8 > r.y1) {
                (Wide ? SpriteRows512<BlendMode, DTest, DWrite>
                      : SpriteRows<BlendMode, DTest, DWrite>)(sprite, run, rows, count);
                count = 0;
            }
        }
        return;
    }
    // Reached when the starting column changes from row to row or the columns do not fit eight
    // neighbours. Rows that share a start are still gathered together.
    for (int y = r.y0; y <= r.y1; ++y) {
        // rowAt's u, v and z alone.
        const float oy = (float(y) + 0.5f) - r.planeY;
        const float su0 = (l.u + d.u * oy) * dc.texW, sv0 = (l.v + d.v * oy) * dc.texH;
        if (run.n != n || run.su0 != su0) {
            // The rows gathered so far read the columns found before.
            if (count > 0) {
                (Wide ? SpriteRows512<BlendMode, DTest, DWrite>
                      : SpriteRows<BlendMode, DTest, DWrite>)(sprite, run, rows, count);
                count = 0;
            }
            // Overwrites the shared run, which is why the rows waiting for the old columns were
            // drawn just before.
            FindTexels(sprite, run, n, su0);
        }
        if (!run.fits) {
            const Span span{y, r.x0, r.x1, rowAt(y)};
            // A row whose columns are spread too widely is drawn singly by the general loop, which
            // can gather.
            SpanAvx2<true, false, BlendMode, DTest, DWrite>(dc, &span, 1);
            continue;
        }
        const float cv = sv0 > 0.0f ? (sv0 < maxV ? sv0 : maxV) : 0.0f;
        const size_t row = size_t(y) * size_t(t.width) + size_t(r.x0);
        rows[count++] = {texels + size_t(int(cv)) * size_t(tw), t.pixels.data() + row,
                         DTest || DWrite ? t.depth.data() + row : nullptr, l.z + d.z * oy};
        if (count == kRows) {
            (Wide ? SpriteRows512<BlendMode, DTest, DWrite>
                  : SpriteRows<BlendMode, DTest, DWrite>)(sprite, run, rows, count);
            count = 0;
        }
    }
    // Draws the rows left over when the last batch did not fill up.
    if (count > 0) {
        (Wide ? SpriteRows512<BlendMode, DTest, DWrite>
              : SpriteRows<BlendMode, DTest, DWrite>)(sprite, run, rows, count);
    }
}

// The whole upright, unscaled sprite sixteen pixels wide with no depth, as a game draws
// most of its pictures: WholeRows512's rows with the setup of SpriteRectAvx2 cut to what
// such a sprite needs, the same texels, tests and values. Other rectangles go there.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
template <int BlendMode>
SWEETSHOP_AVX512 void BareSprite512(const DrawContext& dc, const RectRows& r) {
    const Surface& tex = *dc.texture;
    const int tw = tex.width;
    const float dsu = dc.dx.u * dc.texW, dsv = dc.dx.v * dc.texH;
    const Attribs& l = r.left;
    const Attribs& d = r.dy;
    // The checks for the special case: sixteen pixels wide, v constant along a row, the same
    // columns in each row, and steps near one texel. Anything else is passed on unchanged, before
    // a pixel is written.
    if (r.x1 - r.x0 != 15 || dsv != 0.0f || d.u != 0.0f || !(std::fabs(dsu) <= 1.125f) || tw < 8) {
        SpriteRectAvx2<BlendMode, false, false, true>(dc, r);
        return;
    }
    // FindTexels' columns, both groups at once.
    const float oy0 = (float(r.y0) + 0.5f) - r.planeY;
    const float su0 = (l.u + d.u * oy0) * dc.texW;
    const __m512 kv = _mm512_setr_ps(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512 u = _mm512_min_ps(
        _mm512_max_ps(_mm512_add_ps(_mm512_set1_ps(su0), _mm512_mul_ps(kv, _mm512_set1_ps(dsu))),
                      _mm512_setzero_ps()),
        _mm512_set1_ps(float(tw) - 0.5f));
    alignas(64) int tx[16];
    _mm512_store_si512(tx, _mm512_cvttps_epi32(u));
    // Each half has its own base, limited like those of FindTexels so that eight texels can be
    // loaded from it.
    const int base0 = std::min(std::min(tx[0], tx[7]), tw - 8);
    const int base1 = std::min(std::min(tx[8], tx[15]), tw - 8);
    const __m512i lane8 = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7);
    const __m512i bases = _mm512_inserti64x4(_mm512_castsi256_si512(_mm256_set1_epi32(base0)),
                                             _mm256_set1_epi32(base1), 1);
    // Every column must equal its half's base plus the lane number. One mismatch, for instance a
    // column repeated at the texture's edge, sends the sprite to the loop that can permute.
    if (_mm512_cmpneq_epi32_mask(_mm512_load_si512(tx), _mm512_add_epi32(bases, lane8)) != 0) {
        SpriteRectAvx2<BlendMode, false, false, true>(dc, r);
        return;
    }
    const bool texOnly = dc.state.stage == TextureStage::TextureOnly;
    auto toByte = [](float f) { return int16_t(Clamp01(f) * 255.0f + 0.5f); };
    const int16_t cr = texOnly ? 255 : toByte(l.r + d.r * oy0);
    const int16_t cg = texOnly ? 255 : toByte(l.g + d.g * oy0);
    const int16_t cb = texOnly ? 255 : toByte(l.b + d.b * oy0);
    const int16_t ca = texOnly ? 255 : toByte(l.a + d.a * oy0);
    // The arguments run from the highest lane to the lowest, so red and green come last and end in
    // the low words, matching the unpacked pixels.
    const __m512i color16 = _mm512_set4_epi32(int(uint32_t(uint16_t(ca)) << 16 | uint16_t(cb)),
                                              int(uint32_t(uint16_t(cg)) << 16 | uint16_t(cr)),
                                              int(uint32_t(uint16_t(ca)) << 16 | uint16_t(cb)),
                                              int(uint32_t(uint16_t(cg)) << 16 | uint16_t(cr)));
    const float maxV = float(tex.height) - 0.5f;
    const int* texels = reinterpret_cast<const int*>(tex.pixels.data());
    Surface& t = *dc.target;
    const size_t width = size_t(t.width);
    int* const first =
        reinterpret_cast<int*>(t.pixels.data() + size_t(r.y0) * width + size_t(r.x0));
    const __m512i zero = _mm512_setzero_si512();
    const float planeY = r.planeY, lv = l.v, dv = d.v, texH = dc.texH;
    const int y0 = r.y0, y1 = r.y1;
    const AlphaBounds alpha(dc.alphaLo, dc.alphaHi);
    // The texel rows are found first: loads waiting on their row's sums stall the blend.
    constexpr int kRows = 64;
    const int* rows[kRows];
    auto shade = [&](auto white, auto alphaTest) SWEETSHOP_AVX512 {
        for (int yb = y0; yb <= y1; yb += kRows) {
            const int m = std::min(kRows, y1 - yb + 1);
            for (int j = 0; j < m; ++j) {
                // The row's texel row, as SpriteRectAvx2 finds it.
                const float oy = (float(yb + j) + 0.5f) - planeY;
                const float sv0 = (lv + dv * oy) * texH;
                const float cv = sv0 > 0.0f ? (sv0 < maxV ? sv0 : maxV) : 0.0f;
                // The v coordinate is clamped and truncated as in the other loops, so rows beyond
                // the picture repeat its first or last texel row.
                rows[j] = texels + size_t(int(cv)) * size_t(tw);
            }
            // Starts each block from its row number; within the block the pointer moves on by a
            // full target row.
            int* dst = first + size_t(yb - y0) * width;
            for (int j = 0; j < m; ++j, dst += width) {
                const int* row = rows[j];
                const __m512i s = _mm512_inserti64x4(
                    _mm512_castsi256_si512(
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + base0))),
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + base1)), 1);
                __m512i sLo = _mm512_unpacklo_epi8(s, zero), sHi = _mm512_unpackhi_epi8(s, zero);
                if constexpr (!decltype(white)::value) {
                    sLo = Div255z(_mm512_mullo_epi16(sLo, color16));
                    sHi = Div255z(_mm512_mullo_epi16(sHi, color16));
                }
                const __m512i out = BlendRowZ<BlendMode>(
                    sLo, sHi, BlendMode == kNoBlend ? zero : _mm512_loadu_si512(dst));
                if constexpr (decltype(alphaTest)::value) {
                    _mm512_mask_storeu_epi32(
                        dst, AlphaPasses<decltype(white)::value>(s, sLo, sHi, alpha), out);
                } else {
                    // Without an alpha test all sixteen pixels are written and no mask is needed,
                    // as the width has been checked.
                    _mm512_storeu_si512(dst, out);
                }
            }
        }
    };
    using Yes = std::true_type;
    using No = std::false_type;
    const bool white = (cr & cg & cb & ca) == 255;
    if (dc.alphaLo > 0 || dc.alphaHi < 255) {
        white ? shade(Yes{}, Yes{}) : shade(No{}, Yes{});
    } else {
        white ? shade(Yes{}, No{}) : shade(No{}, No{});
    }
}
#pragma GCC diagnostic pop

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif
#endif

#if defined(SWEETSHOP_AVX2)
template <bool Wide>
RectFn SpriteRect(int blend, bool dtest, bool dwrite) {
    if (Wide && !dtest && !dwrite) {
        // Indexed by the FastBlend value. Only the wide form without any depth work has this
        // shorter entry; it hands sprites that do not suit it back to SpriteRectAvx2.
        static constexpr RectFn bare[3] = {BareSprite512<0>, BareSprite512<1>, BareSprite512<2>};
        return bare[blend];
    }
    static constexpr RectFn table[3][2][2] = {
        {{SpriteRectAvx2<0, false, false, Wide>, SpriteRectAvx2<0, false, true, Wide>},
         {SpriteRectAvx2<0, true, false, Wide>, SpriteRectAvx2<0, true, true, Wide>}},
        {{SpriteRectAvx2<1, false, false, Wide>, SpriteRectAvx2<1, false, true, Wide>},
         {SpriteRectAvx2<1, true, false, Wide>, SpriteRectAvx2<1, true, true, Wide>}},
        {{SpriteRectAvx2<2, false, false, Wide>, SpriteRectAvx2<2, false, true, Wide>},
         {SpriteRectAvx2<2, true, false, Wide>, SpriteRectAvx2<2, true, true, Wide>}},
    };
    return table[blend][dtest][dwrite];
}

template <bool Tex, bool Filter>
SpanFn WideSpan(int blend, bool dtest, bool dwrite) {
    // The order of the indices is blend, depth test, depth write, the same as in the other tables.
    // The blend must be one of the three FastBlend values.
    static constexpr SpanFn table[3][2][2] = {
        {{SpanAvx2<Tex, Filter, 0, false, false>, SpanAvx2<Tex, Filter, 0, false, true>},
         {SpanAvx2<Tex, Filter, 0, true, false>, SpanAvx2<Tex, Filter, 0, true, true>}},
        {{SpanAvx2<Tex, Filter, 1, false, false>, SpanAvx2<Tex, Filter, 1, false, true>},
         {SpanAvx2<Tex, Filter, 1, true, false>, SpanAvx2<Tex, Filter, 1, true, true>}},
        {{SpanAvx2<Tex, Filter, 2, false, false>, SpanAvx2<Tex, Filter, 2, false, true>},
         {SpanAvx2<Tex, Filter, 2, true, false>, SpanAvx2<Tex, Filter, 2, true, true>}},
    };
    return table[blend][dtest][dwrite];
}
#endif

// The fastest loop for the state: eight pixels (AVX2, point or bilinear), four (SSE2,
// point only) or one, the last also for colours that vary across the triangle.
template <bool Tex, bool Vary>
SpanFn PickFast(int blend, bool dtest, bool dwrite, bool filter) {
#if defined(__SSE2__)
    // The vector loops assume one colour for the whole span, so varying colours go straight to the
    // scalar table at the end.
    if constexpr (!Vary) {
#if defined(SWEETSHOP_AVX2)
        if (HasAvx2()) {
            if constexpr (Tex) {
                if (filter) {
                    return WideSpan<true, true>(blend, dtest, dwrite);
                }
            }
            // Untextured draws come here whatever the filter flag says, since there is nothing to
            // filter.
            return WideSpan<Tex, false>(blend, dtest, dwrite);
        }
#endif
        // RowSimd samples single texels only. A filtered texture without AVX2 therefore falls
        // through to RowFast, which takes four taps.
        if (!filter) {
            static constexpr SpanFn simd[3][2][2] = {
                {{Rows<RowSimd<Tex, 0, false, false>>, Rows<RowSimd<Tex, 0, false, true>>},
                 {Rows<RowSimd<Tex, 0, true, false>>, Rows<RowSimd<Tex, 0, true, true>>}},
                {{Rows<RowSimd<Tex, 1, false, false>>, Rows<RowSimd<Tex, 1, false, true>>},
                 {Rows<RowSimd<Tex, 1, true, false>>, Rows<RowSimd<Tex, 1, true, true>>}},
                {{Rows<RowSimd<Tex, 2, false, false>>, Rows<RowSimd<Tex, 2, false, true>>},
                 {Rows<RowSimd<Tex, 2, true, false>>, Rows<RowSimd<Tex, 2, true, true>>}},
            };
            return simd[blend][dtest][dwrite];
        }
    }
#endif
    static constexpr SpanFn table[3][2][2] = {
        {{Rows<RowFast<Tex, Vary, 0, false, false>>, Rows<RowFast<Tex, Vary, 0, false, true>>},
         {Rows<RowFast<Tex, Vary, 0, true, false>>, Rows<RowFast<Tex, Vary, 0, true, true>>}},
        {{Rows<RowFast<Tex, Vary, 1, false, false>>, Rows<RowFast<Tex, Vary, 1, false, true>>},
         {Rows<RowFast<Tex, Vary, 1, true, false>>, Rows<RowFast<Tex, Vary, 1, true, true>>}},
        {{Rows<RowFast<Tex, Vary, 2, false, false>>, Rows<RowFast<Tex, Vary, 2, false, true>>},
         {Rows<RowFast<Tex, Vary, 2, true, false>>, Rows<RowFast<Tex, Vary, 2, true, true>>}},
    };
    return table[blend][dtest][dwrite];
}

}  // namespace

void AllowAvx512(bool allow) {
#if defined(SWEETSHOP_AVX2)
    // Acts on loops chosen from now on; a context that already holds its function pointers keeps
    // them.
    avx512Allowed = allow;
#else
    (void)allow;
#endif
}

SpanFn GeneralSpan() {
    return Rows<RowGeneric>;
}

namespace {

[[gnu::always_inline]] inline void ChooseLoops(DrawContext& dc) {
    const RenderState& s = dc.state;
    const Surface& t = *dc.target;
    // A test that always passes and writes nothing never needs the buffer, so depth counts as
    // unused then even if the target has it.
    dc.useDepth = !t.depth.empty() && (s.depthTest != CompareFunc::Always || s.depthWrite);
    dc.useStencil = !t.stencil.empty() &&
                    (s.stencilTest != CompareFunc::Always || s.stencilPass != StencilOp::Keep);
    const bool stencilWrites = s.stencilPass != StencilOp::Keep ||
                               s.stencilFail != StencilOp::Keep ||
                               s.stencilDepthFail != StencilOp::Keep;
    auto passes = [&s](uint8_t value) {
        return CompareInt(s.stencilTest, s.stencilRef & s.stencilReadMask,
                          value & s.stencilReadMask);
    };
    if (dc.useStencil && stencilWrites) {
        // The knowledge that the stencil is uniform is saved in the context and dropped from the
        // target before anything is drawn, since the draw may leave mixed values. A known clip box
        // means two values, so it is saved as -1, unknown.
        dc.writesStencil = true;
        dc.stencilBefore = t.stencilBox.width > 0 ? -1 : t.stencilUniform;
        dc.target->stencilUniform = -1;
        dc.target->stencilBox = {};
    } else if (dc.useStencil && t.stencilUniform >= 0 && passes(uint8_t(t.stencilUniform))) {
        dc.useStencil = false;  // passes everywhere and writes nothing
    } else if (dc.useStencil && t.stencilBox.width > 0) {
        // A clip rectangle: the test passes inside, outside or nowhere.
        const bool in = passes(t.stencilIn), out = passes(t.stencilOut);
        if (in && out) {
            dc.useStencil = false;
        } else if (in) {
            // The test passes inside the box alone, as with Equal to 1 where the box holds 1 and
            // the rest 0. Narrowing the scissor gives the same pixels without reading the stencil.
            dc.scissor = Intersect(dc.scissor, t.stencilBox);
            dc.useStencil = false;
        } else if (!out) {
            // An empty scissor draws nothing, the right result when neither value passes. The
            // remaining case, passing only outside the box, is no rectangle and keeps the
            // per-pixel test.
            dc.scissor = {};
            dc.useStencil = false;
        }
    }
    // The general loop is the default, and each early return below leaves it in place. A state
    // that no faster loop covers is therefore still drawn correctly.
    dc.spanFlat = dc.spanVary = Rows<RowGeneric>;
    if (dc.useStencil && !dc.texture && s.stage == TextureStage::Modulate && KeepsColour(s)) {
        dc.spanFlat = dc.spanVary = Rows<RowStencilOnly>;
        StencilOp op;
        // Filling whole spans needs a known single value from before the draw and an operation
        // that may be repeated without changing its result.
        if (dc.stencilBefore >= 0 && OneStencilOp(dc, op)) {
            dc.stencilRuns = true;
            // Worked out once: replacing 0 by a reference of 3 under a full write mask gives 3 for
            // every entry touched.
            dc.stencilValue =
                StencilApply(op, uint8_t(dc.stencilBefore), s.stencilRef, s.stencilWriteMask);
            dc.spanFlat = dc.spanVary = StencilRuns;
        }
        return;
    }
    dc.texW = dc.texture ? float(dc.texture->width) : 1.0f;
    dc.texH = dc.texture ? float(dc.texture->height) : 1.0f;

    if (t.format != TextureFormat::ARGB32 || s.colorMask != MaskAll || dc.useStencil ||
        s.stage == TextureStage::BlendColorLerp) {
        return;
    }
    // The fast loops know LessEqual or no test and compare unrounded floats, so other comparisons
    // and 16-bit depth stay with the general loop.
    if (dc.useDepth &&
        ((s.depthTest != CompareFunc::LessEqual && s.depthTest != CompareFunc::Always) ||
         t.depthSteps > 0)) {
        return;
    }
    // The fast loops clamp their coordinates to the texture, so a repeating one would come out
    // wrong in them.
    if (dc.texture && dc.texture->wrap != WrapMode::Clamp) {
        return;
    }
    const bool bilinear = dc.texture && dc.texture->filter != FilterMode::Point;
    int blend = kNoBlend;
    if (s.blend) {
        // Only the standard over blend is recognised; the source alpha factor then separates the
        // two variants. All other blends return to the general loop.
        const bool over = s.srcColor == BlendFactor::SrcAlpha &&
                          s.dstColor == BlendFactor::OneMinusSrcAlpha &&
                          s.colorOp == BlendOp::Add && s.alphaOp == BlendOp::Add &&
                          s.dstAlpha == BlendFactor::OneMinusSrcAlpha;
        if (over && s.srcAlpha == BlendFactor::One) {
            blend = kOverAlphaOne;
        } else if (over && s.srcAlpha == BlendFactor::SrcAlpha) {
            blend = kOverAll;
        } else {
            return;
        }
    }
    // The alpha test as a range of 8-bit alphas, found with the float comparison itself
    // so that both loops agree on the boundary.
    int lo = 0, hi = 255;
    if (s.alphaTest != CompareFunc::Always) {
        auto pass = [&](int a) { return Compare(s.alphaTest, float(a) / 255.0f, s.alphaRef); };
        if (s.alphaTest == CompareFunc::Greater || s.alphaTest == CompareFunc::GreaterEqual) {
            // Starts a little below the estimate, in case the product was rounded up, and steps to
            // the first alpha that passes. Greater than 0.5 starts at 126 and ends at 128. If none
            // passes, lo becomes 256, which no alpha reaches.
            lo = std::clamp(int(s.alphaRef * 255.0f) - 1, 0, 256);
            while (lo <= 255 && !pass(lo)) {
                ++lo;
            }
        } else if (s.alphaTest == CompareFunc::Less || s.alphaTest == CompareFunc::LessEqual) {
            // The mirror image, searched downwards: less than 0.5 starts at 128 and ends at 127,
            // and -1 means that nothing passes.
            hi = std::clamp(int(s.alphaRef * 255.0f) + 1, -1, 255);
            while (hi >= 0 && !pass(hi)) {
                --hi;
            }
        } else {
            // Equal, NotEqual and Never are not turned into a range and stay with the general
            // loop.
            return;
        }
    }
    dc.alphaLo = lo;
    dc.alphaHi = hi;
    const bool dtest = dc.useDepth && s.depthTest == CompareFunc::LessEqual;
    const bool dwrite = dc.useDepth && s.depthWrite;
    if (dc.texture) {
        dc.spanFlat = PickFast<true, false>(blend, dtest, dwrite, bilinear);
        dc.spanVary = PickFast<true, true>(blend, dtest, dwrite, bilinear);
        if (dtest) {
            // The same loop without the depth test but with the depth write kept. It gives the
            // same picture only where the test is already known to pass.
            dc.nearFlat = PickFast<true, false>(blend, false, dwrite, bilinear);
            dc.nearVary = PickFast<true, true>(blend, false, dwrite, bilinear);
        }
#if defined(SWEETSHOP_AVX2)
        if (!bilinear && HasAvx2()) {
            const bool wide = HasAvx512();
            dc.rectFlat = wide ? SpriteRect<true>(blend, dtest, dwrite)
                               : SpriteRect<false>(blend, dtest, dwrite);
            if (dtest) {
                dc.nearRect = wide ? SpriteRect<true>(blend, false, dwrite)
                                   : SpriteRect<false>(blend, false, dwrite);
            }
            // With an alpha test the writes leave holes: no box holds them.
            if (dc.useDepth && (!dwrite || (lo == 0 && hi == 255))) {
                // This variant neither tests nor writes depth. It is offered when the draw writes
                // no depth, or when every covered pixel would write it, so that the rectangle as a
                // whole describes the result.
                dc.rectBare = wide ? SpriteRect<true>(blend, false, false)
                                   : SpriteRect<false>(blend, false, false);
            }
        }
#endif
    } else {
        dc.spanFlat = PickFast<false, false>(blend, dtest, dwrite, false);
        dc.spanVary = PickFast<false, true>(blend, dtest, dwrite, false);
        if (dtest) {
            dc.nearFlat = PickFast<false, false>(blend, false, dwrite, false);
            dc.nearVary = PickFast<false, true>(blend, false, dwrite, false);
        }
    }
}

}  // namespace

void ChooseSpan(DrawContext& dc) {
    // Cleared first, so that ChooseLoops can return early and pointers of an earlier draw do not
    // survive in the context.
    dc.nearFlat = dc.nearVary = nullptr;
    dc.nearRect = nullptr;
    ChooseLoops(dc);
    if (!dc.nearFlat) {
        // Without a separate loop that skips the depth test, the normal one is used, so callers
        // need no check of their own.
        dc.nearFlat = dc.spanFlat;
        dc.nearVary = dc.spanVary;
    }
    if (!dc.nearRect) {
        dc.nearRect = dc.rectFlat;
    }
}

}  // namespace host::soft
