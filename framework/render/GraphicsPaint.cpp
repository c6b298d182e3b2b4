// Colours, anchors, render passes and shapes of Graphics.

#include <array>
#include <cmath>
#include <unordered_map>

#include "framework/core/Config.h"
#include "framework/core/FastMath.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Material.h"
#include "framework/render/MeshManager.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::String;
using tovel::vanta::m3d4::util3d::FastMath;
using tovel::vanta::util::Log;

namespace {

// Keeps a channel inside one byte, so that packing it cannot spill into its neighbours: 300
// becomes 255 and -5 becomes 0.
int32_t Clamp255(int32_t v) {
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// Shared results of the two anchor functions. Each call overwrites the previous one, so callers
// must read both values before asking again.
int32_t anchorTmp[2];
float anchorTmpF[2];

// Five arrays, array k holding k passes; reused by every call.
Graphics::RenderPass passBuffer[11];
// Array k starts after all the smaller ones: 1 uses slot 0, 2 uses slots 1 and 2, 3 uses slots 3
// to 5, and 4 uses slots 6 to 9. k must lie in 0 to 4. Since the slots are reused, a pass list
// holds only until the next request for a list of that size.
Graphics::RenderPass* PassArray(int32_t k) {
    static const int offsets[5] = {0, 0, 1, 3, 6};
    return passBuffer + offsets[k];
}

// One buffer per colour count, shared by the passes of that count.
std::vector<host::Color>& ResultColors(int32_t count) {
    // Counts 0 to 7 are found by index, larger ones through the map. SetColors sizes a buffer once
    // to its count, and map entries do not move on a rehash, so the data pointers kept in earlier
    // passes stay valid.
    static std::array<std::vector<host::Color>, 8> small;
    static std::unordered_map<int32_t, std::vector<host::Color>> large;
    return count >= 0 && size_t(count) < small.size() ? small[size_t(count)] : large[count];
}

// Storage for the single-colour overloads of GetRenderPass, which need an address to pass on.
// SetColors copies a lone colour into the pass, so overwriting this later does not alter passes
// already built.
host::Color oneColor[1];

// Immediate-mode scratch, reused.
std::vector<host::Vertex> immediateVertices;
// Scratch of ArcShape, cleared on each arc: transformed points, triangle indices into them, and
// the angles in degrees at which the rim is cut.
std::vector<host::Vec3> arcPoints;
std::vector<int32_t> arcIndices;
std::vector<float> arcAngles;

}  // namespace

// Colours.

void Graphics::SetColor(int32_t argb) {
    // The colour is held twice and both must agree: the colour overloads save and restore color_,
    // while EmitShape draws with guiStyle_.textColor. Setting color_ alone would leave the shapes
    // in the old colour.
    color_ = argb;
    guiStyle_.textColor = ArgbToColor(argb);
}

// Packs an opaque colour after clamping each channel; (255, 128, 0) gives 0xFFFF8000.
int32_t Graphics::GetColorOfRGB(int32_t r, int32_t g, int32_t b) {
    return int32_t(0xFF000000u | uint32_t(Clamp255(r)) << 16 | uint32_t(Clamp255(g)) << 8 |
                   uint32_t(Clamp255(b)));
}

int32_t Graphics::GetColorOfRGB(int32_t r, int32_t g, int32_t b, int32_t a) {
    return int32_t(uint32_t(Clamp255(a)) << 24 | uint32_t(Clamp255(r)) << 16 |
                   uint32_t(Clamp255(g)) << 8 | uint32_t(Clamp255(b)));
}

// Works on the unsigned value so that the shift for alpha brings in no sign bits. 0x80FF0000
// becomes red 1 with alpha 128 / 255, about 0.502.
host::Color Graphics::ArgbToColor(int32_t argb) {
    const uint32_t c = uint32_t(argb);
    return {float((c >> 16) & 255) / 255.0f, float((c >> 8) & 255) / 255.0f,
            float(c & 255) / 255.0f, float(c >> 24) / 255.0f};
}

// The top byte is ignored, so a plain 0xRRGGBB value with no alpha still comes out opaque.
host::Color Graphics::RgbToColor(int32_t rgb) {
    host::Color c = ArgbToColor(rgb);
    c.a = 1;
    return c;
}

// The 0.001 is added before truncation so that a channel which began as a byte does not drop by
// one through rounding. Channels must lie in 0 to 1, as no clamp is applied here; alpha is
// replaced by 255.
int32_t Graphics::ColorToRgb(const host::Color& c) {
    return int32_t(0xFF000000u | uint32_t(int32_t(c.r * 255 + 0.001f)) << 16 |
                   uint32_t(int32_t(c.g * 255 + 0.001f)) << 8 |
                   uint32_t(int32_t(c.b * 255 + 0.001f)));
}

// Truncates like ColorToRgb but clamps and keeps alpha: 0.5 gives 127, and 1.2 gives 306, which is
// cut to 255.
int32_t Graphics::ColorToArgb(const host::Color& c) {
    auto q = [](float v) { return Clamp255(int32_t(v * 255 + 0.001f)); };
    return GetColorOfRGB(q(c.r), q(c.g), q(c.b), q(c.a));
}

Graphics::ARGB Graphics::GetColorElements(int32_t color) {
    const uint32_t c = uint32_t(color);
    return {int32_t(c >> 24), int32_t((c >> 16) & 255), int32_t((c >> 8) & 255), int32_t(c & 255)};
}

// Turns an anchor point into the top-left corner of a w by h box. Centre wins over right and
// middle over bottom if both bits are set; with neither, the coordinate stays as it is. Halves are
// integers, so a centred box of width 5 at x 10 starts at 8.
const int32_t* Graphics::GetAnchorPosition(int32_t x, int32_t y, int32_t w, int32_t h, int32_t a) {
    if (a & ANCHOR_CENTER)
        x -= w / 2;
    else if (a & ANCHOR_RIGHT)
        x -= w;
    if (a & ANCHOR_MIDDLE)
        y -= h / 2;
    else if (a & ANCHOR_BOTTOM)
        y -= h;
    anchorTmp[0] = x;
    anchorTmp[1] = y;
    return anchorTmp;
}

// Half sizes are cut to whole numbers here too, so a centred box of width 5 moves by 2, not 2.5,
// and a whole x stays whole. Right and bottom subtract the full, possibly fractional size.
const float* Graphics::GetAnchorPositionF(float x, float y, float w, float h, int32_t a) {
    if (a & ANCHOR_CENTER)
        x -= float(int32_t(w * 0.5f));
    else if (a & ANCHOR_RIGHT)
        x -= w;
    if (a & ANCHOR_MIDDLE)
        y -= float(int32_t(h * 0.5f));
    else if (a & ANCHOR_BOTTOM)
        y -= h;
    anchorTmpF[0] = x;
    anchorTmpF[1] = y;
    return anchorTmpF;
}

// Render passes.

void Graphics::RenderPass::SetColors(const host::Color* colors, int32_t n) {
    static const host::Color kDefault[1] = {{1, 1, 1, 1}};
    // An empty list falls back to opaque white, which keeps count_ at 1 or more, so callers may
    // read element 0 of what Begin or BeginShape returns.
    if (n <= 0) {
        Colors = kDefault;
        count_ = 1;
    } else if (n == 1) {
        // A single colour is copied, as callers pass temporaries or the shared oneColor.
        OneColors[0] = colors[0];
        Colors = OneColors;
        count_ = 1;
    } else {
        // Longer lists are borrowed, not copied: the caller's array must stay alive and in place
        // until the last Begin of this pass.
        Colors = colors;
        count_ = n;
    }
    auto& v = ResultColors(count_);
    if (v.size() < size_t(count_))
        v.resize(size_t(count_));
    resultColors_ = v.data();
}

void Graphics::RenderPass::Init(Graphics* g, graphics::Material* material, const host::Color& c) {
    Init(g, material, &c, 1);
}

void Graphics::RenderPass::Init(Graphics* g, graphics::Material* material,
                                const host::Color* colors, int32_t n) {
    // A pass with its own material. Open and End return before touching the render mode when
    // Material is set, so the operator and ratios are only neutral fillers here, and ratios of 255
    // leave the colours unscaled.
    g_ = g;
    Material = material;
    RenderOperator = OP_REPL;
    RenderSrcRatio = 255;
    RenderDstRatio = 0;
    colorRatio_ = alphaRatio_ = 255;
    pushBlendColor_ = false;
    opaqueTransOrder_ = -1;
    SetColors(colors, n);
}

void Graphics::RenderPass::Init(Graphics* g, int32_t op, int32_t src, int32_t dst, int32_t cr,
                                int32_t ar, const host::Color* colors, int32_t n) {
    // A pass described by operator and ratios. An operator of -1 means that Open pushes no render
    // mode; cr scales red, green and blue and ar scales alpha, both out of 255.
    g_ = g;
    RenderOperator = op;
    RenderSrcRatio = src;
    RenderDstRatio = dst;
    Material = nullptr;
    pushBlendColor_ = false;
    colorRatio_ = cr;
    alphaRatio_ = ar;
    opaqueTransOrder_ = -1;
    SetColors(colors, n);
}

void Graphics::RenderPass::Copy(const RenderPass& f) {
    g_ = f.g_;
    RenderOperator = f.RenderOperator;
    RenderSrcRatio = f.RenderSrcRatio;
    RenderDstRatio = f.RenderDstRatio;
    Material = f.Material;
    opaqueTransOrder_ = f.opaqueTransOrder_;
    pushBlendColor_ = f.pushBlendColor_;
    colorRatio_ = f.colorRatio_;
    alphaRatio_ = f.alphaRatio_;
    // A lone colour lives inside the pass itself, so the copy must point at its own OneColors.
    // Copying the pointer would tie it to a slot that a later request may refill.
    if (f.Colors == f.OneColors) {
        OneColors[0] = f.OneColors[0];
        Colors = OneColors;
    } else {
        Colors = f.Colors;
    }
    count_ = f.count_;
    // Both passes write their results to the same buffer. The colours of one must be used up
    // before Begin is called on the other.
    resultColors_ = f.resultColors_;
}

void Graphics::RenderPass::Open() {
    // In GUI render mode the pass gets a pixel matrix and a viewport over the whole target; the
    // push here is undone by the PopMatrix in End.
    if (g_->IsRenderGUIMode()) {
        if (host::Host* h = core::HostContext::Get()) {
            host::Graphics& gfx = h->GetGraphics();
            gfx.PushMatrix();
            gfx.LoadPixelMatrix();
            gfx.SetViewport({0, 0, gfx.TargetWidth(), gfx.TargetHeight()});
        }
    }
    if (Material)
        return;
    if (RenderOperator != -1)
        g_->PushRenderMode(RenderOperator, RenderSrcRatio, RenderDstRatio);
    // A source ratio of 0 with a destination ratio below 255 marks the pass that only scales what
    // is already drawn. A colour blend is suspended for it, and pushBlendColor_ records the push
    // so that End pops only what was pushed.
    if (RenderSrcRatio == 0 && RenderDstRatio <= 254) {
        pushBlendColor_ = g_->blendMode_ == BLEND_COLOR;
        if (pushBlendColor_)
            g_->PushBlendMode(BLEND_NONE, 0);
    }
}

// Opens the pass and returns its colours scaled by the ratios; an alpha ratio of 128 turns alpha 1
// into about 0.502. The result lies in the buffer shared by all passes of this colour count, so it
// lasts until the next begin with that count. Unlike BeginShape, it does not mix in a BLEND_COLOR
// colour.
const host::Color* Graphics::RenderPass::Begin() {
    Open();
    const host::Color& bc = g_->blendColor_;
    const bool light = g_->blendMode_ == BLEND_LIGHT;
    for (int32_t i = 0; i < count_; ++i) {
        host::Color c = Colors[i];
        c.a = c.a * float(alphaRatio_) / 255;
        c.r = c.r * float(colorRatio_) / 255;
        c.g = c.g * float(colorRatio_) / 255;
        c.b = c.b * float(colorRatio_) / 255;
        // For a light blend, the alpha of the blend colour acts as its strength: red 0.5 with
        // alpha 2 multiplies by 1, leaving the channel unchanged.
        if (light) {
            c.r *= bc.r * bc.a;
            c.g *= bc.g * bc.a;
            c.b *= bc.b * bc.a;
        }
        resultColors_[i] = c;
    }
    return resultColors_;
}

const host::Color* Graphics::RenderPass::BeginShape() {
    // The blend mode is read after Open on purpose, since Open may have pushed BLEND_NONE for this
    // pass.
    Open();
    const host::Color& bc = g_->blendColor_;
    const int32_t mode = g_->blendMode_;
    for (int32_t i = 0; i < count_; ++i) {
        host::Color c = Colors[i];
        // Mixes towards the blend colour by its alpha: a black channel with blend red 1 and alpha
        // 0.25 becomes 0.25. This comes before the ratios, so they dim the mixed colour and not
        // just the shape's own.
        if (mode == BLEND_COLOR) {
            c.r = bc.r * bc.a + c.r * (1 - bc.a);
            c.g = bc.g * bc.a + c.g * (1 - bc.a);
            c.b = bc.b * bc.a + c.b * (1 - bc.a);
        }
        c.a = c.a * float(alphaRatio_) / 255;
        c.r = c.r * float(colorRatio_) / 255;
        c.g = c.g * float(colorRatio_) / 255;
        c.b = c.b * float(colorRatio_) / 255;
        if (mode == BLEND_LIGHT) {
            c.r *= bc.r * bc.a;
            c.g *= bc.g * bc.a;
            c.b *= bc.b * bc.a;
        }
        resultColors_[i] = c;
    }
    return resultColors_;
}

// Undoes Open and must run once for each Begin or BeginShape. GUI mode, Material and
// RenderOperator are tested again rather than remembered, so they must not change while the pass
// is open.
void Graphics::RenderPass::End() {
    if (g_->IsRenderGUIMode())
        if (host::Host* h = core::HostContext::Get())
            h->GetGraphics().PopMatrix();
    if (Material)
        return;
    if (RenderOperator != -1)
        g_->PopRenderMode();
    if (pushBlendColor_) {
        g_->PopBlendMode();
        pushBlendColor_ = false;
    }
}

Graphics::PassList Graphics::GetRenderPass(const host::Color& c) {
    oneColor[0] = c;
    return GetRenderPass(nullptr, oneColor, 1);
}

Graphics::PassList Graphics::GetRenderPass(Image* image, const host::Color& c) {
    oneColor[0] = c;
    return GetRenderPass(image, oneColor, 1);
}

Graphics::PassList Graphics::GetRenderPass(Image* image, const host::Color* colors, int32_t n) {
    int32_t t = image ? image->GetAlphaType() : -1;
    // In GUI render mode such an image is treated as having no alpha type, which avoids the
    // doubled pass list below.
    if (t == Image::ALPHATYPE_OPATRANS && IsRenderGUIMode())
        t = -1;
    // A forced material overrides operator, ratios and alpha type, and needs one pass only.
    if (renderForceMaterial_) {
        RenderPass* a = PassArray(1);
        a[0].Init(this, renderForceMaterial_, colors, n);
        return {a, 1};
    }
    const bool opaTrans = t == Image::ALPHATYPE_OPATRANS;
    RenderPass* a = PassArray(opaTrans ? 2 : 1);
    int32_t filled = 0;
    const int32_t op = renderOperator_, src = renderSrcRatio_, dst = renderDstRatio_;
    // No blending by ratio applies here, so one pass without a render mode is enough. The source
    // ratio dims the colour instead of the alpha: with src 128, white becomes about 0.502 grey at
    // its full alpha.
    if (renderIsReplace_ || setFigureClip_ || (op != OP_ADD && op != OP_SUB)) {
        a[0].Init(this, -1, 255, 255, src, 255, colors, n);
        filled = 1;
    } else if (src == 0 && dst == 255) {
        // Neither a destination nor a source pass: nothing is drawn, although
        // the ratios also add up to 255.
        filled = 0;
    } else if (src + dst == 255) {
        // Ratios that add up to 255 are ordinary alpha blending and fit in one pass: src 100 with
        // dst 155 draws at alpha 100 / 255.
        a[0].Init(this, op, src, dst, 255, src, colors, n);
        filled = 1;
    } else {
        // Other ratios are split into a destination pass, needed when dst is below 255, and a
        // source pass, needed when src is above 0. For src 128 and dst 200 both are built, with
        // alpha ratios 55 and 128; for 255 and 255 only the source pass is.
        const int32_t k = (src > 0 ? 1 : 0) + (dst < 255 ? 1 : 0);
        a = PassArray(opaTrans ? 2 * k : k);
        // The destination pass goes first so that it scales the existing picture alone. After the
        // source pass it would also scale what that had just added.
        if (dst < 255)
            a[filled++].Init(this, op, 0, dst, 255, 255 - dst, colors, n);
        if (src > 0)
            a[filled++].Init(this, op, src, 255, 255, src, colors, n);
    }
    // The whole list is doubled: first every pass with order 1, then the same passes with order 2.
    // Two passes thus become destination, source, destination, source. The largest case, four
    // passes, is the largest array of PassArray.
    if (opaTrans) {
        for (int32_t i = 0; i < filled; ++i) {
            a[i].opaqueTransOrder_ = 1;
            a[i + filled].Copy(a[i]);
            a[i + filled].opaqueTransOrder_ = 2;
        }
        return {a, 2 * filled};
    }
    return {a, filled};
}

void Graphics::SetMaterial(graphics::Material* material) {
    // The sprite run ends before the material changes.
    BreakSpriteRun();
    // A serial, not the pointer: another material may come at the same address.
    static uint64_t serial = 0;
    // The raw pointer is what GetRenderPass reads; the reference next to it holds on to the object
    // meanwhile. The serial is 0 without a forced material, and setting the same material again
    // still gives a new serial.
    renderForceMaterial_ = material;
    renderForceMaterialRef_ = core::Ref<core::Object>(material);
    forcedMaterialSerial_ = material ? ++serial : 0;
}

// Shapes.

graphics::Material* Graphics::PassMaterial(RenderPass& p, const host::Color& c) {
    // A forced material takes precedence. Otherwise the look-up depends on the graphics state and
    // the alpha alone; red, green and blue travel in the vertices, so shapes that differ only in
    // those can share a material.
    if (p.Material)
        return mateMan_->GetMaterial(*p.Material, nullptr);
    return mateMan_->GetMaterial(*this, nullptr, c.a, false, -1, false, false, false);
}

void Graphics::EmitShape(const host::Vec3* pts, int32_t n, const int32_t* idx, int32_t ni,
                         Indices kind, const char16_t* logName) {
    // Takes points that are already transformed and draws them once per pass in the current text
    // colour. Quad expects four points in order round the outline and Triangle expects three; both
    // ignore idx, which only List uses.
    BreakSpriteRun();
    const PassList passes = GetRenderPass(guiStyle_.textColor);
    // GUI drawing without glRender_ goes straight to the host; everything else is collected in
    // mesh builders.
    const bool mesh = !isGUI_ || glRender_;
    for (RenderPass& p : passes) {
        const host::Color c = p.BeginShape()[0];
        // End has to run however the drawing goes, or the render mode, blend mode and matrix
        // pushed by the pass would stay on their stacks.
        try {
            if (mesh) {
                // A shape drawn again in the same state finds the same
                // material and builder; the memo skips both look-ups.
                graphics::MeshBuilder* memo = p.Material ? nullptr : ShapeMemoBuilder(c.a);
                if (memo) {
                    memo->material->NotAccessFrame = 0;  // as the material look-up would
                } else {
                    graphics::Material* m = PassMaterial(p, c);
                    graphics::MeshManager* mm = GetMeshManager();
                    if (!mm)
                        throw core::NullReferenceException();
                    // The builder is remembered by alpha only when the pass has no material of its
                    // own, matching the test that allows the memo to be used.
                    memo = &mm->GetMeshBuilder(m);
                    if (!p.Material)
                        RememberShape(c.a, memo);
                }
                graphics::MeshBuilder& b = *memo;
                if (kind == Indices::Quad) {
                    b.AddShapeQuad(pts, c);
                } else {
                    // The indices count from this shape's own first point, so ReadyAddition has to
                    // come before its vertices.
                    b.ReadyAddition();
                    for (int32_t i = 0; i < n; ++i)
                        b.AddVertex(pts[i].x, pts[i].y, 0, c);
                    if (kind == Indices::Triangle)
                        b.AddTriangleIndicies();
                    else
                        b.AddIndicies(idx, ni);
                }
            } else if (graphics::Material* m = PassMaterial(p, c);
                       host::Host* h = core::HostContext::Get()) {
                // The host call takes a plain triangle list without indices, so each shape is
                // unrolled: a quad becomes six vertices by way of these indices, and the 24
                // indices of DrawRect become 24 vertices.
                static const int32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
                static const int32_t kTri[3] = {0, 1, 2};
                const int32_t* ix = kind == Indices::Quad       ? kQuad
                                    : kind == Indices::Triangle ? kTri
                                                                : idx;
                const int32_t count = kind == Indices::Quad       ? 6
                                      : kind == Indices::Triangle ? 3
                                                                  : ni;
                immediateVertices.resize(size_t(count));
                for (int32_t i = 0; i < count; ++i)
                    immediateVertices[size_t(i)] = {pts[ix[i]].x, pts[ix[i]].y, 0, 0, 0, c};
                h->GetGraphics().DrawPrimitives(host::PrimitiveType::Triangles, immediateVertices,
                                                m->SetPass(0));
                if (Log::IsLoggingDrawCall)
                    Log::AddLogDrawCall(String::Concat({u"* ", logName}), 1);
            }
        } catch (...) {
            // Closes the pass before passing the exception on; the call below is not reached in
            // that case.
            p.End();
            throw;
        }
        p.End();
    }
}

namespace {

// Runs the pipeline's render-matrix bracket around a draw, also on an exception.
template <class F>
void WithRenderMatrix(Graphics& g, float& x, float& y, F&& f) {
    // BeginRenderMatrix takes x and y by reference and may change them, so f must capture the same
    // variables by reference and read them only when it runs. The shape counter rises only if f
    // returns normally.
    const bool rm = g.BeginRenderMatrix(x, y);
    try {
        f(rm);
        if (tovel::common::cfg::Config::COUNT_ENABLE)
            ++tovel::common::cfg::Config::drawShapeCount_;
    } catch (...) {
        g.EndRenderMatrix();
        throw;
    }
    g.EndRenderMatrix();
}

}  // namespace

void Graphics::FillRect(float x, float y, float width, float height) {
    BreakSpriteRun();
    // The lambda sees x and y as the render matrix left them, and the clip is brought up to date
    // before the corners are transformed.
    WithRenderMatrix(*this, x, y, [&](bool) {
        UpdateGLClip();
        host::Vec3 p[4];
        GetTransRectGL(x, y, width, height, p, true);
        EmitShape(p, 4, nullptr, 0, Indices::Quad, u"FillRect");
    });
}

void Graphics::FillRect(float x, float y, float width, float height, int32_t color) {
    BreakSpriteRun();
    // SetColor is used both ways so that color_ and the text colour change and return together;
    // the other colour overloads follow the same pattern.
    const int32_t saved = color_;
    SetColor(color);
    FillRect(x, y, width, height);
    SetColor(saved);
}

void Graphics::FillClipRect(float x, float y, float width, float height) {
    BreakSpriteRun();
    // Goes without the render matrix, the clip update and the shape count of FillRect, and passes
    // false as the last argument of GetTransRectGL.
    host::Vec3 p[4];
    GetTransRectGL(x, y, width, height, p, false);
    EmitShape(p, 4, nullptr, 0, Indices::Quad, u"FillClipRect");
}

void Graphics::DrawRect(float x, float y, float width, float height) {
    BreakSpriteRun();
    WithRenderMatrix(*this, x, y, [&](bool) {
        UpdateGLClip();
        host::Vec3 p[8];
        // The outline is a band one unit wide between two rectangles. With x 10 and width 5 the
        // outer one spans 10 to 16 and the inner one 11 to 15, so the right edge fills 15 to 16.
        GetTransRectGL(x, y, width + 1, height + 1, p, true);
        GetTransRectGL(x + 1, y + 1, width - 1, height - 1, p + 4, true);
        // Points 0 to 3 are the outer corners and 4 to 7 the matching inner ones. Each group of
        // six indices makes one side: the first joins 0, 1, 5 and 4.
        static const int32_t kIdx[24] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5,
                                         2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
        EmitShape(p, 8, kIdx, 24, Indices::List, u"DrawRect");
    });
}

void Graphics::DrawRect(float x, float y, float width, float height, int32_t color) {
    BreakSpriteRun();
    const int32_t saved = color_;
    SetColor(color);
    DrawRect(x, y, width, height);
    SetColor(saved);
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth) {
    BreakSpriteRun();
    float dx = x2 - x1, dy = y2 - y1;
    // A horizontal or vertical hairline becomes a rectangle that includes both end points: from
    // (2, 3) to (7, 3) it is 6 wide and 1 high.
    if (lineWidth == 1 && (dx == 0 || dy == 0)) {
        FillRect(x1, y1, dx + 1, dy + 1);
        return;
    }
    WithRenderMatrix(*this, x1, y1, [&](bool) {
        UpdateGLClip();
        // The end point is rebuilt from the start as BeginRenderMatrix left it, so any shift of
        // the start moves the whole line.
        const float ex = x1 + dx, ey = y1 + dy;
        const float len = std::sqrt(dx * dx + dy * dy);
        float nx = 0, ny = 0;
        // A line of no length keeps a zero normal, which avoids a division by zero and collapses
        // the quad to a point.
        if (len > 0) {
            nx = dy / len;
            ny = -dx / len;
        }
        // The smaller half is cut to a whole number and the rest goes to the other side. Width 3
        // gives 1 and 2, width 1 gives 0 and 1, and the total stays lineWidth.
        const float h = float(int32_t(lineWidth * 0.5f));
        const float o1x = -nx * h, o1y = -ny * h;
        const float o2x = nx * (lineWidth - h), o2y = ny * (lineWidth - h);
        // The corners run round the outline, start to end on one side and back on the other, as
        // the Quad kind requires.
        float q[8] = {x1 + o1x, y1 + o1y, ex + o1x, ey + o1y,
                      ex + o2x, ey + o2y, x1 + o2x, y1 + o2y};
        host::Vec3 p[4];
        for (int k = 0; k < 4; ++k) {
            float out[2];
            GetTransPointGL(q[2 * k], q[2 * k + 1], out);
            p[k] = {out[0], out[1], 0};
        }
        EmitShape(p, 4, nullptr, 0, Indices::Quad, u"DrawLine");
    });
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth, int32_t color) {
    BreakSpriteRun();
    const int32_t saved = color_;
    SetColor(color);
    DrawLine(x1, y1, x2, y2, lineWidth);
    SetColor(saved);
}

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
    BreakSpriteRun();
    // Keeps the first corner as given, since the render matrix may overwrite x1 and y1. When a
    // matrix is in force, the other two corners are made relative to this saved position.
    const float ox = x1, oy = y1;
    WithRenderMatrix(*this, x1, y1, [&](bool rm) {
        if (rm) {
            x2 -= ox;
            y2 -= oy;
            x3 -= ox;
            y3 -= oy;
        }
        UpdateGLClip();
        float a[2], b[2], c[2];
        GetTransPointGL(x1, y1, a);
        GetTransPointGL(x2, y2, b);
        GetTransPointGL(x3, y3, c);
        const host::Vec3 p[3] = {{a[0], a[1], 0}, {b[0], b[1], 0}, {c[0], c[1], 0}};
        EmitShape(p, 3, nullptr, 0, Indices::Triangle, u"FillTriangle");
    });
}

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3,
                            int32_t color) {
    BreakSpriteRun();
    const int32_t saved = color_;
    SetColor(color);
    FillTriangle(x1, y1, x2, y2, x3, y3);
    SetColor(saved);
}

bool Graphics::RangeOfArc(float startAngle, float arcAngle, float& first, float& last) {
    // Brings the start into 0 to 360 and limits the sweep to one full turn. A negative sweep is
    // turned round so that first never exceeds last: start 30 with sweep -90 gives -60 to 30.
    float start = std::fmod(startAngle, 360.0f);
    if (start < 0)
        start += 360;
    const float sweep = std::clamp(arcAngle, -360.0f, 360.0f);
    first = sweep < 0 ? start + sweep : start;
    last = first + std::fabs(sweep);
    return true;
}

int32_t Graphics::ArcAngles(float first, float last, float step, std::vector<float>& out) {
    // Lists the angles where an arc is cut and returns the number of segments, one less than the
    // number of angles. After the first, angles fall on multiples of step until the end is clamped
    // to last: 10 to 30 with step 8 gives 10, 24, 30. An empty range gives one angle and 0
    // segments.
    out.clear();
    out.push_back(first);
    float a = first;
    bool firstStep = true;
    while (a < last) {
        float next;
        if (firstStep) {
            next = float(int32_t((a + step) / step)) * step + step;
            if (next < a)
                next += step;
            firstStep = false;
        } else {
            next = a + step;
        }
        next = std::min(last, next);
        out.push_back(next);
        a = next;
    }
    return int32_t(out.size()) - 1;
}

void Graphics::ArcShape(float x, float y, float width, float height, float startAngle,
                        float arcAngle, float lineWidth, bool fill) {
    WithRenderMatrix(*this, x, y, [&](bool) {
        UpdateGLClip();
        float first, last;
        RangeOfArc(startAngle, arcAngle, first, last);
        const float rx = width / 2, ry = height / 2;
        const float cx = x + rx, cy = y + ry;
        // Fills use a fixed 8 degrees, while bands get finer with size: 50 by 50 gives 48 parts of
        // 7.5 degrees, and 100 by 100 gives 80 parts of 4.5.
        const float step =
            fill ? 8.0f : 360.0f / float(int32_t(((width + height) * 2 / 50 + 1) * 8 + 8));
        const int32_t steps = ArcAngles(first, last, step, arcAngles);
        arcPoints.clear();
        arcIndices.clear();
        auto point = [&](float rrx, float rry, float a) {
            float out[2];
            // Sine is subtracted because y grows downwards: angle 0 points right and 90 points up,
            // so positive angles run counter-clockwise.
            GetTransPointGL(cx + rrx * FastMath::Cos(a), cy - rry * FastMath::Sin(a), out);
            arcPoints.push_back({out[0], out[1], 0});
        };
        // A fan: point 0 is the centre and the rim follows from point 1. Three angles give the
        // triangles 0, 1, 2 and 0, 2, 3.
        if (fill) {
            float out[2];
            GetTransPointGL(cx, cy, out);
            arcPoints.push_back({out[0], out[1], 0});
            for (float a : arcAngles)
                point(rx, ry, a);
            for (int32_t k = 0; k < steps; ++k) {
                arcIndices.push_back(0);
                arcIndices.push_back(k + 1);
                arcIndices.push_back(k + 2);
            }
            EmitShape(arcPoints.data(), int32_t(arcPoints.size()), arcIndices.data(),
                      int32_t(arcIndices.size()), Indices::List, u"FillArc");
            return;
        }
        // The band grows inwards from the given box, so the line width never widens the arc.
        const float irx = rx - lineWidth, iry = ry - lineWidth;
        for (float a : arcAngles) {
            point(irx, iry, a);  // inner 2k
            point(rx, ry, a);    // outer 2k + 1
        }
        // Joins neighbouring pairs of inner and outer points by two triangles; the first segment
        // uses 0, 1, 3 and 0, 3, 2.
        for (int32_t k = 0; k < steps; ++k) {
            const int32_t i = 2 * k, o = i + 1, i2 = i + 2, o2 = i + 3;
            const int32_t t[6] = {i, o, o2, i, o2, i2};
            arcIndices.insert(arcIndices.end(), t, t + 6);
        }
        const bool immediate = isGUI_ && !glRender_;
        if (immediate && lineWidth == 0) {
            // A zero-width band is a hairline here: two lines per segment.
            const PassList passes = GetRenderPass(guiStyle_.textColor);
            host::Host* h = core::HostContext::Get();
            for (RenderPass& p : passes) {
                const host::Color c = p.BeginShape()[0];
                try {
                    graphics::Material* m = PassMaterial(p, c);
                    immediateVertices.clear();
                    for (int32_t k = 0; k < steps; ++k) {
                        const host::Vec3& ip = arcPoints[size_t(2 * k)];
                        const host::Vec3& in = arcPoints[size_t(2 * k + 2)];
                        const host::Vec3& on = arcPoints[size_t(2 * k + 3)];
                        const host::Vec3& op = arcPoints[size_t(2 * k + 1)];
                        // Lines takes its vertices in pairs: the first two trace the inner edge
                        // and the next two trace the outer edge backwards.
                        immediateVertices.push_back({ip.x, ip.y, 0, 0, 0, c});
                        immediateVertices.push_back({in.x, in.y, 0, 0, 0, c});
                        immediateVertices.push_back({on.x, on.y, 0, 0, 0, c});
                        immediateVertices.push_back({op.x, op.y, 0, 0, 0, c});
                    }
                    if (h && !immediateVertices.empty())
                        h->GetGraphics().DrawPrimitives(host::PrimitiveType::Lines,
                                                        immediateVertices, m->SetPass(0));
                    if (Log::IsLoggingDrawCall)
                        Log::AddLogDrawCall(String(u"* DrawArc"), 1);
                } catch (...) {
                    p.End();
                    throw;
                }
                p.End();
            }
            return;
        }
        EmitShape(arcPoints.data(), int32_t(arcPoints.size()), arcIndices.data(),
                  int32_t(arcIndices.size()), Indices::List, u"DrawArc");
    });
}

void Graphics::FillArc(float x, float y, float w, float h, float startAngle, float arcAngle) {
    BreakSpriteRun();
    // The line width of 0 has no effect, because the fill branch returns before it is read.
    ArcShape(x, y, w, h, startAngle, arcAngle, 0, true);
}

void Graphics::FillArc(float x, float y, float w, float h, float s, float a, int32_t color) {
    BreakSpriteRun();
    const int32_t saved = color_;
    SetColor(color);
    FillArc(x, y, w, h, s, a);
    SetColor(saved);
}

void Graphics::DrawArc(float x, float y, float w, float h, float s, float a, float lineWidth) {
    BreakSpriteRun();
    ArcShape(x, y, w, h, s, a, lineWidth, false);
}

void Graphics::FillRoundRect(float x, float y, float width, float height, float r) {
    BreakSpriteRun();
    // Four quarter discs and three rectangles meet without overlapping, so a translucent colour is
    // not laid on twice. For 100 by 60 with r 10, the side strips are 10 by 40 and the middle is
    // 80 by 60. The diameter must not exceed width or height, or the rectangles get negative
    // sizes.
    const float d = 2 * r;
    FillArc(x, y, d, d, 90, 90);
    FillArc(x + width - d, y, d, d, 0, 90);
    FillArc(x + width - d, y + height - d, d, d, 270, 90);
    FillArc(x, y + height - d, d, d, 180, 90);
    FillRect(x, y + r, r, height - d);
    FillRect(x + r, y, width - d, height);
    FillRect(x + width - r, y + r, r, height - d);
}

void Graphics::FillRoundRect(float x, float y, float width, float height, float r, int32_t color) {
    BreakSpriteRun();
    const int32_t saved = color_;
    SetColor(color);
    FillRoundRect(x, y, width, height, r);
    SetColor(saved);
}

void Graphics::DrawChars(const char16_t* data, float x, float y, int32_t off, int32_t len) {
    BreakSpriteRun();
    // Null data or a length of 0 or less draws nothing. Otherwise off and len must lie within
    // data, as the array's size is unknown here.
    if (!data || len <= 0)
        return;
    DrawString(String(std::u16string_view(data + off, size_t(len))), x, y,
               ANCHOR_LEFT | ANCHOR_TOP);
}

}  // namespace tovel::vanta::ui
