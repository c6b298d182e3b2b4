// Image drawing: culling, image clip, flips and crop tables in _drawImage;
// one source rectangle to one quad in _drawBitmap, through the GUI texture,
// the cached meshes of the last draw, or the render passes.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "framework/app/FormHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Finally.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/core/TovelMath.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/ImageMemo.h"
#include "framework/render/Material.h"
#include "framework/render/MeshBuilder.h"
#include "framework/render/MeshManager.h"
#include "framework/render/RenderLog.h"
#include "host/api/Host.h"
#include "host/api/HostGraphics.h"
#include "host/api/Texture.h"

// GCC takes a lambda's noinline after `mutable`, clang only before it; the
// release build is GCC's, so clang's (the fuzzers') goes without.
#if defined(__clang__)
#define SWEETSHOP_LAMBDA_NOINLINE
#else
#define SWEETSHOP_LAMBDA_NOINLINE __attribute__((noinline))
#endif

namespace tovel::vanta::ui {

using core::String;
using tovel::vanta::util::Log;
using Config = tovel::common::cfg::Config;

namespace {

// The texture a picture's texels come from: its atlas, with the source point
// moved into it, when it has one.
inline Image* AtlasSource(Image* image, float& tx, float& ty) {
    const AtlasRegion& region = image->GetAtlasRegion();
    if (!region.IsValid())
        return image;
    tx += float(region.X);
    ty += float(region.Y);
    region.Atlas->SetAlphaType(image->GetAlphaType());
    return region.Atlas.get();
}

// Scratch state shared by every draw (UI thread only): nothing is allocated per call.
struct Scratch {
    graphics::RectangleF rc2, rc3, rc4, gui;
    host::Vec3 vertices[4];
    Font font;
    std::vector<host::Vertex> quad = std::vector<host::Vertex>(6);
    graphics::Matrix world, mirror;
};
Scratch& S() {
    static Scratch s;
    return s;
}

Graphics::ImageDraw lastImageDraw_;

int32_t Trunc(float v) {
    return int32_t(v);  // toward zero
}

using core::Finally;

}  // namespace

DrawState Graphics::CurrentDrawState(int32_t alphaType) const {
    DrawState d;
    d.graphics = this;
    d.meshes = GetMeshManager();
    d.meshSerial = d.meshes ? d.meshes->Serial() : 0;
    d.materialSerial = mateMan_ ? mateMan_->Serial() : 0;
    d.forcedMaterial = renderForceMaterial_ ? forcedMaterialSerial_ : 0;
    d.op = renderOperator_;
    d.src = renderSrcRatio_;
    d.dst = renderDstRatio_;
    d.blendMode = blendMode_;
    d.blendRgba = blendRgba_;
    d.queue = renderQueue_;
    d.flags = (isGUI_ ? DrawState::GUI : 0) | (glRender_ ? DrawState::GL_RENDER : 0) |
              (clipEnable_ ? DrawState::CLIP_ENABLE : 0) |
              (setFigureClip_ ? DrawState::SET_FIGURE_CLIP : 0) |
              (useFigureClip_ ? DrawState::USE_FIGURE_CLIP : 0) |
              (isFigureClipMask_ ? DrawState::FIGURE_CLIP_MASK : 0);
    d.alphaType = alphaType;
    return d;
}

// Here rather than with the other conversions, so that image draws inline them.
float Graphics::MeshHeight() const {
    const graphics::MeshManager* m = GetMeshManager();
    if (m && !m->IsDynamic())
        return 0;
    return float(height_);
}

namespace {
// Each corner as Matrix::MapPoints computes it, the shared products made once;
// returned whole, so that a caller's corners are not first cleared.
[[gnu::always_inline]] inline std::array<host::Vec3, 4> MappedCorners(const float* m, float H,
                                                                      float x, float y, float w,
                                                                      float h) {
    const float x1 = x + w, y1 = y + h;
    const float ax0 = x * m[0], ax1 = x1 * m[0], ay0 = y * m[3], ay1 = y1 * m[3];
    const float bx0 = x * m[1], bx1 = x1 * m[1], by0 = y * m[4], by1 = y1 * m[4];
    return {{{ax0 + ay0 + m[6], H - (bx0 + by0 + m[7]), 0},
             {ax1 + ay0 + m[6], H - (bx1 + by0 + m[7]), 0},
             {ax1 + ay1 + m[6], H - (bx1 + by1 + m[7]), 0},
             {ax0 + ay1 + m[6], H - (bx0 + by1 + m[7]), 0}}};
}

// The general path's matrix for a mirrored sprite at (dx, dy): Matrix's
// ScaleTemporary about the source's centre, concatenated over an identity
// local level, then with the world moved to (dx, dy) by PreTranslate. Every
// product and sum in Matrix's order, so the corners match to the bit; only
// the calls, the temporaries and the identity's loads are gone. Only the
// first two columns are made: a sprite's quad reads no more.
[[gnu::noinline]] void MirrorMatrix(const float* world, float a, float b, float px, float py,
                                    float dx, float dy, float* out) {
    float f[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    auto postTranslate = [&f](float x, float y) {
        f[0] += f[2] * x;
        f[1] += f[2] * y;
        f[3] += f[5] * x;
        f[4] += f[5] * y;
        f[6] += f[8] * x;
        f[7] += f[8] * y;
    };
    const bool pivot = px != 0 || py != 0;
    if (pivot)
        postTranslate(-px, -py);
    f[0] *= a;
    f[3] *= a;
    f[6] *= a;
    f[1] *= b;
    f[4] *= b;
    f[7] *= b;
    if (pivot)
        postTranslate(px, py);
    float local[9];
    if (std::fabs(px) < 1e30f && std::fabs(py) < 1e30f) {
        // Over the identity each entry sums one product by one and two by
        // zero: for finite entries, the entry with a negative zero made
        // positive.
        for (int k = 0; k < 9; ++k)
            local[k] = f[k] + 0.0f;
    } else {
        static constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                float sum = 0;
                for (int k = 0; k < 3; ++k)
                    sum += f[3 * i + k] * kIdentity[3 * k + j];
                local[3 * i + j] = sum;
            }
    }
    const float w6 = world[6] + (world[0] * dx + world[3] * dy);
    const float w7 = world[7] + (world[1] * dx + world[4] * dy);
    const float w[6] = {world[0], world[1], world[3], world[4], w6, w7};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            float sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += local[3 * i + k] * w[2 * k + j];
            out[3 * i + j] = sum;
        }
}

// A quad of the memo's pass i, the sprite's rectangle mapped by m.
[[gnu::always_inline]] inline void MemoQuad(ImageMemo& memo, int32_t i, const float* m, float H,
                                            float left, float top, float w, float h) {
    auto* b = static_cast<graphics::MeshBuilder*>(memo.builders[i]);
    b->material->NotAccessFrame = 0;  // as the material look-up would
    b->AddMappedQuad(m, H, left, top, w, h, memo.corners, memo.colors[i]);
}

// Where the source lies on the texture, kept for the next draw of the same
// rectangle; sizes are the image's and the texture's. Whether it lies there.
[[gnu::always_inline]] inline bool UpdateMemoSource(ImageMemo& memo, float tx, float ty,
                                                    float swidth, float sheight,
                                                    const int32_t sizes[4]) {
    // Compared by their bits: what is made below depends on exactly these
    // values, and where bits differ and values match (zeros of both signs) it
    // makes the same rectangle again.
    const float source[4] = {tx, ty, swidth, sheight};
    // Each word against its own: packing them first costs more than the branches.
    auto same = [](float a, float b) {
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    };
    if (!(memo.hasSource && same(memo.source[0], tx) && same(memo.source[1], ty) &&
          same(memo.source[2], swidth) && same(memo.source[3], sheight) &&
          memo.sourceOf[0] == sizes[0] && memo.sourceOf[1] == sizes[1] &&
          memo.sourceOf[2] == sizes[2] && memo.sourceOf[3] == sizes[3])) {
        std::swap_ranges(memo.source, memo.source + 4, memo.prevSource);
        std::swap_ranges(memo.sourceOf, memo.sourceOf + 4, memo.prevSourceOf);
        std::swap_ranges(memo.sourceRect, memo.sourceRect + 4, memo.prevSourceRect);
        std::swap_ranges(memo.corners, memo.corners + 4, memo.prevCorners);
        std::swap(memo.hasSource, memo.prevHasSource);
        std::swap(memo.valid, memo.prevValid);
        if (memo.hasSource && same(memo.source[0], tx) && same(memo.source[1], ty) &&
            same(memo.source[2], swidth) && same(memo.source[3], sheight) &&
            memo.sourceOf[0] == sizes[0] && memo.sourceOf[1] == sizes[1] &&
            memo.sourceOf[2] == sizes[2] && memo.sourceOf[3] == sizes[3])
            return memo.valid;
        std::copy(source, source + 4, memo.source);
        std::copy(sizes, sizes + 4, memo.sourceOf);
        memo.hasSource = true;
        float w = tx < 0 ? swidth + tx : swidth;
        const float x0 = tx > 0 ? tx : 0;
        if (x0 + w > float(sizes[0]))
            w = float(sizes[0]) - x0;
        float h = ty < 0 ? sheight + ty : sheight;
        const float y0 = ty > 0 ? ty : 0;
        if (y0 + h > float(sizes[1]))
            h = float(sizes[1]) - y0;
        memo.valid = w > 0 && h > 0;
        if (memo.valid) {
            // Inset by a hundredth of a texel so filtering never reaches a neighbour.
            const float W = float(sizes[2]), H = float(sizes[3]);
            memo.sourceRect[0] = (x0 + 0.005f) / W;
            memo.sourceRect[1] = (H - (y0 + h - 0.01f)) / H;
            memo.sourceRect[2] = (x0 + w - 0.01f) / W;
            memo.sourceRect[3] = (H - (y0 + 0.005f)) / H;
            const float tu = memo.sourceRect[0], tv = memo.sourceRect[1];
            const float u1 = tu + (memo.sourceRect[2] - tu), v1 = tv + (memo.sourceRect[3] - tv);
            memo.corners[0] = {tu, v1};
            memo.corners[1] = {u1, v1};
            memo.corners[2] = {u1, tv};
            memo.corners[3] = {tu, tv};
        }
    }
    return memo.valid;
}
}  // namespace

void Graphics::GetTransRectGL(float x, float y, float w, float h, host::Vec3 out[4],
                              bool transform) const {
    const float H = MeshHeight();
    if (!transform) {
        const float x1 = x + w, y1 = y + h;
        out[0] = {x, H - y, 0};
        out[1] = {x1, H - y, 0};
        out[2] = {x1, H - y1, 0};
        out[3] = {x, H - y1, 0};
        return;
    }
    const auto c = MappedCorners(screenMatrix_.mtx_, H, x, y, w, h);
    std::copy(c.begin(), c.end(), out);
}

[[gnu::always_inline]] inline bool Graphics::InDrawState(const DrawState& d,
                                                         int32_t alphaType) const {
    // The cheap and most changing fields first.
    if (d.graphics != this || d.alphaType != alphaType || d.op != renderOperator_ ||
        d.src != renderSrcRatio_ || d.dst != renderDstRatio_ || d.blendMode != blendMode_ ||
        d.blendRgba != blendRgba_ || d.queue != renderQueue_)
        return false;
    const uint32_t flags = (isGUI_ ? DrawState::GUI : 0) | (glRender_ ? DrawState::GL_RENDER : 0) |
                           (clipEnable_ ? DrawState::CLIP_ENABLE : 0) |
                           (setFigureClip_ ? DrawState::SET_FIGURE_CLIP : 0) |
                           (useFigureClip_ ? DrawState::USE_FIGURE_CLIP : 0) |
                           (isFigureClipMask_ ? DrawState::FIGURE_CLIP_MASK : 0);
    if (d.flags != flags)
        return false;
    const graphics::MeshManager* meshes = GetMeshManager();
    return d.meshes == meshes && d.meshSerial == (meshes ? meshes->Serial() : 0) &&
           d.materialSerial == (mateMan_ ? mateMan_->Serial() : 0) &&
           d.forcedMaterial == (renderForceMaterial_ ? forcedMaterialSerial_ : 0);
}

graphics::MeshBuilder* Graphics::ShapeMemoBuilder(float a) const {
    // No builder until one is remembered, and the state names this Graphics then.
    if (!renderCacheEnable_ || !shapeMemo_.builder ||
        shapeMemo_.alpha != std::bit_cast<uint32_t>(a) || !InDrawState(shapeMemo_.state, -1))
        return nullptr;
    return shapeMemo_.builder;
}

void Graphics::RememberShape(float a, graphics::MeshBuilder* b) {
    shapeMemo_.state = CurrentDrawState(-1);
    shapeMemo_.alpha = std::bit_cast<uint32_t>(a);
    shapeMemo_.builder = b;
}

const Graphics::ImageDraw& Graphics::LastImageDraw() {
    return lastImageDraw_;
}

void Graphics::DrawImage(Image* image, float x, float y) {
    if (!image) {
        if (Config::PRINT)
            Log::Info(String(u"[drawImage] image=null"), nullptr);
        return;
    }
    image->CheckUse();
    if (image->OptimizePass() == 0) {
        float w = float(image->GetWidth()), h = float(image->GetHeight());
        if (image->StandardWidth() >= 1)
            w = w / (float(image->GetWidth()) / float(image->StandardWidth()));
        if (image->StandardHeight() >= 1)
            h = h / (float(image->GetHeight()) / float(image->StandardHeight()));
        _drawImage(image, x, y, w, h, 0, 0, float(image->GetWidth()), float(image->GetHeight()));
        return;
    }
    const int32_t bw = image->OptimizeBlockWidth(), bh = image->OptimizeBlockHeight();
    for (int32_t i = 0; i < image->OptimizeHeightNum(); ++i)
        for (int32_t j = 0; j < image->OptimizeWidthNum(); ++j)
            _drawImage(image, x + float(j * bw), y + float(i * bh), float(bw), float(bh), j * bw,
                       i * bh, float(bw), float(bh));
}

void Graphics::DrawImage(Image* image, float dx, float dy, int32_t sx, int32_t sy, int32_t width,
                         int32_t height) {
    if (!image) {
        if (Config::PRINT)
            Log::Info(String(u"[drawImage] image=null"), nullptr);
        return;
    }
    _drawImage(image, dx, dy, float(width), float(height), sx, sy, float(width), float(height));
}

void Graphics::DrawScaledImage(Image* image, float dx, float dy, float width, float height,
                               int32_t sx, int32_t sy, int32_t swidth, int32_t sheight) {
    if (!image) {
        if (Config::PRINT)
            Log::Info(String(u"[drawImage] image=null"), nullptr);
        return;
    }
    _drawImage(image, dx, dy, width, height, sx, sy, float(swidth), float(sheight));
}

void Graphics::TrustSpriteRun() {
    // DrawCachedSprite's checks of this Graphics, in its order.
    const bool guiDirect = isGUI_ && !glRender_;
    spriteRunTrusted_ =
        cachedSpritePath_ && localMatrixIndex_ < 0 && localCoordinateCount_ <= 0 &&
        backupWorldMatrixCount_ < 1 && culling_.IsEmpty() && blendMode_ != BLEND_GRAYSCALE &&
        !useFigureClip_ && !setFigureClip_ && std::isnan(imageClip_[0]) &&
        std::isnan(imageClip_[1]) && std::isnan(imageClip_[2]) && std::isnan(imageClip_[3]) &&
        (guiDirect
             ? renderIsReplace_ && blendMode_ == BLEND_NONE && !renderForceMaterial_
             : renderCacheEnable_ && isClipRegionGL_ && clipRegionGL_.SameEdges(clipRegion_)) &&
        !form::FormHooks::Get().ProfilerEnabled();
    if (!spriteRunTrusted_)
        return;
    spriteRunGuiDirect_ = guiDirect;
    spriteRunMeshHeight_ = MeshHeight();
    if (guiDirect)
        return;
    const DrawState state = CurrentDrawState(0);
    if (spriteRunTag_ == 0 || !(state == spriteRunState_)) {
        spriteRunState_ = state;
        spriteRunTag_ = ++spriteRunTags_;
    }
}

inline bool Graphics::DrawCachedSprite(Image* image, float dx, float dy, float width, float height,
                                       float sx, float sy, float swidth, float sheight) {
    // The general path's conditions, cheapest first; all of them leave the
    // drawing to it. Image clips count as set when any edge is. A trusted
    // run has checked this Graphics' part when it opened.
    const bool trusted = spriteRunTrusted_;
    if (!cachedSpritePath_ ||
        (!trusted && (localMatrixIndex_ >= 0 || localCoordinateCount_ > 0 ||
                      backupWorldMatrixCount_ >= 1 || !culling_.IsEmpty() ||
                      blendMode_ == BLEND_GRAYSCALE || useFigureClip_ || setFigureClip_)))
        return false;
    // A mirror at the origin leaves a render matrix level open in the general
    // path, which this one does not copy.
    const bool flip = flipmode_ != FLIP_NONE;
    if (flip &&
        (flipmode_ > FLIP_ROTATE || (dx == 0 && dy == 0) || std::isnan(dx) || std::isnan(dy)))
        return false;
    if (!trusted && (!std::isnan(imageClip_[0]) || !std::isnan(imageClip_[1]) ||
                     !std::isnan(imageClip_[2]) || !std::isnan(imageClip_[3])))
        return false;
    if (image->OptimizePass() != 0 || image->StandardWidth() >= 1 || image->StandardHeight() >= 1 ||
        image->RenderQueue() != 0)
        return false;
    if (isGUI_ && (image->TextRenderTaskCount() > 0 || image->BalloonRenderTaskCount() > 0 ||
                   image->TouchTaskCount() >= 1))
        return false;
    // Drawn at once, only as the general path's one texture call: a mirror
    // there is a local matrix, and a blend or forced material takes passes.
    const bool guiDirect = trusted ? spriteRunGuiDirect_ : isGUI_ && !glRender_;
    if (guiDirect ? flip : !renderCacheEnable_)
        return false;
    if (!trusted) {
        if (guiDirect) {
            if (!renderIsReplace_ || blendMode_ != BLEND_NONE || renderForceMaterial_)
                return false;
        } else if (!isClipRegionGL_ || !clipRegionGL_.SameEdges(clipRegion_)) {
            // With the clip off the general path's stencil write only notes
            // the region, which nothing reads until the clip is on again (and
            // that writes it anew); an open run then checks again, as after
            // the general path's draw.
            if (clipEnable_)
                return false;
            clipRegionGL_.Set(clipRegion_);
            isClipRegionGL_ = true;
            if (spriteRunDepth_ > 0)
                TrustSpriteRun();
        }
    }
    if (!image->GetAtlasRegion().IsValid() && !image->GetImage())
        return false;  // CheckUse's slow part
    float tx = sx, ty = sy;
    Image* T = AtlasSource(image, tx, ty);
    host::Texture* tex = T->GetImage();
    if (!tex)
        return false;
    // Asked first, while few values are live across the texture's calls.
    const int32_t sizes[4] = {T->GetWidth(), T->GetHeight(), tex->Width(), tex->Height()};
    ImageMemo& memo = T->DrawMemo();
    if (!guiDirect) {
        if (!memo.live)
            return false;
        const int32_t alphaType = T->GetAlphaType();
        if (!trusted) {
            if (!InDrawState(memo.state, alphaType))
                return false;
        } else {
            // The serials move outside this Graphics (a manager's own clean-up,
            // another target's frame): the run's tag names its state only while
            // they stand.
            const DrawState& r = spriteRunState_;
            if (r.meshSerial != (r.meshes ? r.meshes->Serial() : 0) ||
                r.materialSerial != (mateMan_ ? mateMan_->Serial() : 0)) {
                TrustSpriteRun();
                if (!spriteRunTrusted_)
                    return false;
            }
            if (memo.runTag != spriteRunTag_ || memo.state.alphaType != alphaType) {
                // The run's state is the current one: a match holds for its tag.
                if (!InDrawState(memo.state, alphaType))
                    return false;
                memo.runTag = spriteRunTag_;
            }
        }
    }
    if (!trusted && form::FormHooks::Get().ProfilerEnabled())
        return false;
    // Another source of the same texture goes into the memo as the general
    // path would put it there, so a refusal from here leaves it changed.
    if (!UpdateMemoSource(memo, tx, ty, swidth, sheight, sizes))
        return false;

    // From here as _drawImage's mirror matrix and _drawBitmap's texture call
    // or cached-meshes branch, operation for operation.
    const float tu0 = memo.sourceRect[0], tv0 = memo.sourceRect[1], tu1 = memo.sourceRect[2],
                tv1 = memo.sourceRect[3];
    const float e = imageExpand_;
    const int32_t area = Trunc(swidth * sheight);  // not live across the quads' calls
    if (guiDirect) {
        const float left = dx - e / 2, top = dy - e / 2, right = dx + width + e / 2,
                    bottom = dy + height + e / 2;
        lastImageDraw_ = {ImageBackEnd::None, left, top, right, bottom, tu0, tv0, tu1, tv1, T};
        UpdateGUIGroup();
        graphics::RectangleF gui;
        GetTransRectGUI(left, top, right - left, bottom - top, gui);
        if (host::Host* hst = core::HostContext::Get())
            hst->GetGraphics().DrawGuiTexture(
                {gui.left, gui.top, gui.right - gui.left, gui.bottom - gui.top}, *tex,
                {tu0, tv0, tu1 - tu0, tv1 - tv0}, image->GetAlphaType() != Image::ALPHATYPE_OPAQUE);
        if (Log::IsLoggingDrawCall)
            Log::AddLogDrawCall(util::LogImageName(image), 1);
        lastImageDraw_.backEnd = ImageBackEnd::GuiTexture;
    } else {
        const float* m = screenMatrix_.mtx_;
        float mirror[9];
        if (flip) {
            // The mirror as the one local level over an identity, then the render
            // matrix moving the world to (dx, dy), where the sprite is drawn at 0.
            MirrorMatrix(worldMatrix_.mtx_, flipmode_ & 1 ? -1.0f : 1.0f,
                         flipmode_ & 2 ? -1.0f : 1.0f, swidth * 0.5f, sheight * 0.5f, dx, dy,
                         mirror);
            m = mirror;
            dx = dy = 0;
        }
        const float left = dx - e / 2, top = dy - e / 2, right = dx + width + e / 2,
                    bottom = dy + height + e / 2;
        lastImageDraw_ = {
            ImageBackEnd::CachedMeshes, left, top, right, bottom, tu0, tv0, tu1, tv1, T};
        const float H = trusted ? spriteRunMeshHeight_ : MeshHeight();
        const float w = right - left, h = bottom - top;
        // Most sprites take one pass: a loop's count and the values it keeps
        // across a second quad's stores would cost every one of them.
        if (memo.count == 1)
            MemoQuad(memo, 0, m, H, left, top, w, h);
        else
            for (int32_t i = 0; i < memo.count; ++i)
                MemoQuad(memo, i, m, H, left, top, w, h);
    }
    if (Config::COUNT_ENABLE) {
        ++Config::drawImageCount_;
        Config::drawImageArea_ += area;
        if (image->CheckCount() != Config::checkCount_)
            Config::drawSourceImageArea_ += image->GetWidth() * image->GetHeight();
    }
    image->SetCheckCount(Config::checkCount_);
    if (flip)
        screenMatrix_.Set(worldMatrix_);  // as the general path's PopMatrix
    return true;
}

void Graphics::_drawImage(Image* image, float dx, float dy, float width, float height, int32_t sx,
                          int32_t sy, float swidth, float sheight) {
    if (!image)
        return;
    if (DrawCachedSprite(image, dx, dy, width, height, float(sx), float(sy), swidth, sheight))
        return;
    // The general path may change the state a run trusts, and may draw
    // through this Graphics again; after it an open run checks anew.
    BreakSpriteRun();
    Finally recheck{[&] {
        if (spriteRunDepth_ > 0)
            TrustSpriteRun();
    }};
    // Out of line and with its own copies of the arguments, so that a sprite
    // the shortcut draws pays for neither the general path's registers and
    // stack nor spilling its arguments for it.
    auto general = [=, this]() mutable SWEETSHOP_LAMBDA_NOINLINE {
        if (!culling_.IsEmpty() && localMatrixIndex_ < 0 && localCoordinateCount_ <= 0 &&
            !math::TovelMath::CheckHitRect(dx, dy, width, height, culling_.X, culling_.Y,
                                           culling_.Width, culling_.Height))
            return;
        auto* hooks = &form::FormHooks::Get();
        const bool profile = hooks->ProfilerEnabled();
        if (profile)
            hooks->ProfilerBeginSample(u"DrawImage");
        Finally endSample{[&] {
            if (profile)
                hooks->ProfilerEndSample();
        }};
        image->CheckUse();

        const bool hClip = !std::isnan(imageClip_[0]) && !std::isnan(imageClip_[2]);
        const bool vClip = !std::isnan(imageClip_[1]) && !std::isnan(imageClip_[3]);
        const bool seb = image->OptimizePass() != 0 && !image->OptimizeSeb().IsNull();
        if ((hClip || vClip) && seb) {
            if (!imageClipWarning_ && Config::PRINT) {
                imageClipWarning_ = true;
                hooks->ShowToast(u"sebを使って最適化した画像に ImageClip は使えません。", 0);
            }
        } else {
            // One axis of the image clip: the kept span of the destination and
            // the matching span of the source, mirrored when that axis is flipped.
            auto clip = [](float c, float cw, float& d, float& size, int32_t& s, float& ss,
                           bool flip) {
                const float left = c > d ? c : d;
                const float right = c + cw < d + size ? c + cw : d + size;
                const float w = right - left;
                if (w <= 0)
                    return false;
                const float a = (left - d) / size * ss + float(s);
                const float b = (right - d) / size * ss + float(s);
                const float sw = b - a;
                if (sw <= 0)
                    return false;
                const int32_t ns =
                    flip ? Trunc(2 * float(s) + ss - (float(Trunc(a)) + sw)) : Trunc(a);
                s = ns;
                d = left;
                size = w;
                ss = sw;
                return true;
            };
            if (hClip && !clip(imageClip_[0], imageClip_[2], dx, width, sx, swidth, flipmode_ & 1))
                return;
            if (vClip &&
                !clip(imageClip_[1], imageClip_[3], dy, height, sy, sheight, flipmode_ & 2))
                return;
        }

        const bool flip = flipmode_ != FLIP_NONE;
        if (flip) {
            const float px = swidth * 0.5f, py = sheight * 0.5f;
            // Screen y grows downward: a positive angle turns clockwise.
            if (flipmode_ == FLIP_ROTATE_LEFT)
                PushMatrix(&graphics::Matrix::RotateTemporary(-90, px, py));
            else if (flipmode_ == FLIP_ROTATE_RIGHT)
                PushMatrix(&graphics::Matrix::RotateTemporary(90, px, py));
            else
                PushMatrix(&graphics::Matrix::ScaleTemporary(flipmode_ & 1 ? -1.0f : 1.0f,
                                                             flipmode_ & 2 ? -1.0f : 1.0f, px, py));
        }
        Finally popFlip{[&] {
            if (flip)
                PopMatrix();
        }};

        const int32_t pass = image->OptimizePass();
        if (pass == 0) {
            _drawBitmap(image, dx, dy, width, height, float(sx), float(sy), swidth, sheight);
            return;
        }

        // One piece by the trimming rule: the piece's own offset inside the
        // requested span decides which part of it is drawn where.
        auto piece = [&](const core::JArray<int32_t>& e, int32_t ox, int32_t oy, float sw0,
                         float sh0, float kx, float ky) {
            Image* ref = image;
            const int32_t r = e[Image::OPT_REF];
            if (r != -1) {
                const auto& refs = image->ReferenceImages();
                if (r < 0 || r >= refs.size() || refs[r].IsNull())
                    return;
                ref = refs[r].get();
                ref->CheckUse();
            }
            const int32_t srcX = e[Image::OPT_SRCX], srcY = e[Image::OPT_SRCY];
            const int32_t srcW = e[Image::OPT_SRCW], srcH = e[Image::OPT_SRCH];
            float left = dx, top = dy, right = dx + width, bottom = dy + height;
            // The span [o, o + s) kept inside [0, length), the drawn edges moved with it.
            auto trim = [](int32_t& o, float s, int32_t length, float k, float& lo, float& hi) {
                if (o < 0) {
                    s += float(o);
                    lo -= k * float(o);
                    o = 0;
                }
                if (float(o) + s > float(length)) {
                    hi -= k * (float(o) + s - float(length));
                    s = float(length - o);
                }
                return s;
            };
            const float sw = trim(ox, sw0, srcW, kx, left, right);
            const float sh = trim(oy, sh0, srcH, ky, top, bottom);
            const float sxp = float(ox + srcX), syp = float(oy + srcY);
            if (CheckLocalMatrix()) {
                PushMatrix(&graphics::Matrix::TranslateTemporary(left - dx, top - dy));
                Finally pop{[&] { PopMatrix(); }};
                _drawBitmap(ref, dx, dy, right - left, bottom - top, sxp, syp, sw, sh);
            } else {
                _drawBitmap(ref, left, top, right - left, bottom - top, sxp, syp, sw, sh);
            }
            if (Config::COUNT_ENABLE) {
                ++Config::drawImageCount_;
                Config::drawImageArea_ += srcW * srcH;
                if (ref->CheckCount() != Config::checkCount_)
                    Config::drawSourceImageArea_ += ref->GetWidth() * ref->GetHeight();
            }
            ref->SetCheckCount(Config::checkCount_);
        };

        if (seb) {
            const auto& recs = image->OptimizeSeb();
            const int32_t n = recs.size() / 4;
            const auto& ex = image->OptimizeSebEx();
            const int8_t* b = recs.data();
            for (int32_t rec = 0; rec < n; ++rec) {
                int32_t rx, ry, rw, rh;
                if (b[rec * 4] == -1) {
                    const int32_t k = b[rec * 4 + 1];
                    if (k < 0 || (k + 1) * 4 > ex.size())
                        continue;
                    rx = ex.data()[k * 4];
                    ry = ex.data()[k * 4 + 1];
                    rw = ex.data()[k * 4 + 2];
                    rh = ex.data()[k * 4 + 3];
                } else {
                    rx = uint8_t(b[rec * 4]);
                    ry = uint8_t(b[rec * 4 + 1]);
                    rw = uint8_t(b[rec * 4 + 2]);
                    rh = uint8_t(b[rec * 4 + 3]);
                }
                if (float(rx) != float(sx) || float(ry) != float(sy) || float(rw) != swidth ||
                    float(rh) != sheight)
                    continue;
                const float kx = width / swidth, ky = height / sheight;
                for (int32_t p = 0; p < pass; ++p) {
                    const auto* e = image->GetOptimize(rec, 0, p);
                    if (e)
                        piece(*e, -(*e)[Image::OPT_X], -(*e)[Image::OPT_Y], swidth, sheight, kx,
                              ky);
                }
                return;
            }
            return;
        }

        const int32_t bw = image->OptimizeBlockWidth(), bh = image->OptimizeBlockHeight();
        if (image->StandardWidth() >= 1) {
            const float f = float(image->OptimizeWidthNum() * bw) / float(image->StandardWidth());
            sx = Trunc(float(sx) * f);
            swidth = float(Trunc(swidth * f));
        }
        if (image->StandardHeight() >= 1) {
            const float f = float(image->OptimizeHeightNum() * bh) / float(image->StandardHeight());
            sy = Trunc(float(sy) * f);
            sheight = float(Trunc(sheight * f));
        }
        const int32_t row = bh == 0 ? 0 : sy / bh, col = bw == 0 ? 0 : sx / bw;
        if (row < 0 || col < 0 || row >= image->OptimizeHeightNum() ||
            col >= image->OptimizeWidthNum())
            return;
        const float kx = width / swidth, ky = height / sheight;
        for (int32_t p = 0; p < pass; ++p) {
            const auto* e = image->GetOptimize(col, row, p);
            if (e)
                piece(*e, sx - (col * bw + (*e)[Image::OPT_X]),
                      sy - (row * bh + (*e)[Image::OPT_Y]), swidth, sheight, kx, ky);
        }
    };
    general();
}

void Graphics::_drawBitmap(Image* image, float dx, float dy, float width, float height, float sx,
                           float sy, float swidth, float sheight) {
    image->CheckUse();
    const bool grid = image->OptimizePass() != 0 && image->OptimizeSeb().IsNull();
    if (!grid) {
        if (image->StandardWidth() >= 1) {
            const float f = float(image->GetWidth()) / float(image->StandardWidth());
            sx *= f;
            swidth *= f;
        }
        if (image->StandardHeight() >= 1) {
            const float f = float(image->GetHeight()) / float(image->StandardHeight());
            sy *= f;
            sheight *= f;
        }
    }
    float tx = sx, ty = sy;
    Image* T = AtlasSource(image, tx, ty);
    if (blendMode_ == BLEND_GRAYSCALE && T->GetImage() && !T->GetImage()->IsRenderTexture()) {
        const int32_t kx = Trunc(sx + 0.1f), ky = Trunc(sy + 0.1f), kw = Trunc(swidth + 0.1f),
                      kh = Trunc(sheight + 0.1f);
        Image* grey = nullptr;
        for (size_t i = 0; i < grayscaleImages_.size();) {
            auto& e = grayscaleImages_[i];
            if (e.Source.get() == image && e.X == kx && e.Y == ky && e.Width == kw &&
                e.Height == kh) {
                if (e.Gray->IsDisposed()) {
                    grayscaleImages_.erase(grayscaleImages_.begin() + ptrdiff_t(i));
                    continue;
                }
                grey = e.Gray.get();
                break;
            }
            ++i;
        }
        if (!grey && kw > 0 && kh > 0) {
            auto px = T->GetPixels(Trunc(tx + 0.1f), Trunc(ty + 0.1f), kw, kh, nullptr, 0);
            for (auto& c : px) {
                const float v = (c.r + c.g + c.b) / 3;
                c.r = c.g = c.b = v;
            }
            auto made = Image::CreateImage(kw, kh, Image::Format::ARGB32, Image::Filter::Default);
            made->SetPixels(0, 0, kw, kh, px, 0);
            made->SetExpiration(true, 20);
            String base = image->GetName().IsNull() ? String(u"") : image->GetName();
            const int32_t slash = base.LastIndexOf(u'/');
            if (slash >= 0)
                base = base.Substring(slash + 1);
            const int32_t dot = base.LastIndexOf(u'.');
            if (dot >= 0)
                base = base.Substring(0, dot);
            made->SetName(String::Concat({base.view(), u"_grayscale"}));
            grayscaleImages_.push_back({core::Ref<Image>(image), made, kx, ky, kw, kh});
            grey = made.get();
        }
        if (grey) {
            T = grey;
            tx = ty = 0;
        }
    }
    host::Texture* tex = T->GetImage();
    if (!tex)
        return;

    const bool queue = image->RenderQueue() != 0;
    if (queue)
        PushRenderQueue(renderQueue_ + image->RenderQueue());
    BeginRenderMatrix(dx, dy);
    Finally endMatrix{[&] {
        EndRenderMatrix();
        if (queue)
            PopRenderQueue();
    }};
    const bool guiDirect = isGUI_ && !glRender_;
    Scratch& s = S();
    const bool tasks =
        isGUI_ && (image->TextRenderTaskCount() > 0 || image->BalloonRenderTaskCount() > 0);
    if (tasks) {
        s.rc4.Set(dx, dy, dx + width, dy + height);
        s.rc3.Set(tx, ty, tx + swidth, ty + sheight);
    }
    if (isGUI_ && image->TouchTaskCount() >= 1) {
        auto& h = Image::TaskHooks::Get();
        for (int32_t i = 0; i < image->TouchTaskCount(); ++i) {
            const auto& t = image->TouchTasks()[size_t(i)];
            if (h.replayTouch)
                h.replayTouch(t.Surface, t.Component, dx - tx, dy - ty);
        }
    }

    ImageMemo& memo = T->DrawMemo();
    const int32_t sizes[4] = {T->GetWidth(), T->GetHeight(), tex->Width(), tex->Height()};
    UpdateMemoSource(memo, tx, ty, swidth, sheight, sizes);
    lastImageDraw_.backEnd = ImageBackEnd::None;
    if (!memo.valid)
        return;
    const float tu0 = memo.sourceRect[0], tv0 = memo.sourceRect[1], tu1 = memo.sourceRect[2],
                tv1 = memo.sourceRect[3];
    const float e = imageExpand_;
    s.rc2.Set(dx - e / 2, dy - e / 2, dx + width + e / 2, dy + height + e / 2);
    const float ew = s.rc2.right - s.rc2.left, eh = s.rc2.bottom - s.rc2.top;
    lastImageDraw_ = {ImageBackEnd::None,
                      s.rc2.left,
                      s.rc2.top,
                      s.rc2.right,
                      s.rc2.bottom,
                      tu0,
                      tv0,
                      tu1,
                      tv1,
                      T};

    if (guiDirect && renderIsReplace_ &&
        (blendMode_ == BLEND_NONE || blendMode_ == BLEND_GRAYSCALE) && !renderForceMaterial_ &&
        localMatrixIndex_ == -1 && !useFigureClip_ && !setFigureClip_) {
        UpdateGUIGroup();
        GetTransRectGUI(s.rc2.left, s.rc2.top, ew, eh, s.gui);
        if (host::Host* hst = core::HostContext::Get())
            hst->GetGraphics().DrawGuiTexture(
                {s.gui.left, s.gui.top, s.gui.right - s.gui.left, s.gui.bottom - s.gui.top}, *tex,
                {tu0, tv0, tu1 - tu0, tv1 - tv0}, image->GetAlphaType() != Image::ALPHATYPE_OPAQUE);
        if (Log::IsLoggingDrawCall)
            Log::AddLogDrawCall(util::LogImageName(image), 1);
        lastImageDraw_.backEnd = ImageBackEnd::GuiTexture;
    } else {
        // Before the state is read: a new clip region may flush the meshes.
        UpdateGLClip();
        GetTransRectGL(s.rc2.left, s.rc2.top, ew, eh, s.vertices, true);
        const int32_t alphaType = T->GetAlphaType();
        if (!guiDirect && renderCacheEnable_ && memo.live && InDrawState(memo.state, alphaType)) {
            for (int32_t i = 0; i < memo.count; ++i) {
                auto* b = static_cast<graphics::MeshBuilder*>(memo.builders[i]);
                b->material->NotAccessFrame = 0;  // as the material look-up would
                b->AddQuad(s.vertices, tu0, tv0, tu1 - tu0, tv1 - tv0, memo.colors[i]);
            }
            lastImageDraw_.backEnd = ImageBackEnd::CachedMeshes;
        } else {
            memo.state = CurrentDrawState(alphaType);
            memo.runTag = 0;
            const PassList passes = GetRenderPass(T);
            memo.live = false;
            memo.count = passes.count;
            int32_t i = 0;
            for (RenderPass& p : passes) {
                const host::Color c = p.Begin()[0];
                Finally end{[&] { p.End(); }};
                if (i < ImageMemo::kPasses)
                    memo.colors[i] = c;
                graphics::Material* m =
                    p.Material ? mateMan_->GetMaterial(*p.Material, T)
                               : mateMan_->GetMaterial(*this, T, c.a, false, p.opaqueTransOrder_,
                                                       false, false, false);
                if (guiDirect) {
                    if (host::Host* hst = core::HostContext::Get()) {
                        const host::Vec3* v = s.vertices;
                        const float us[4] = {tu0, tu1, tu1, tu0}, vs[4] = {tv1, tv1, tv0, tv0};
                        static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
                        for (int k = 0; k < 6; ++k)
                            s.quad[size_t(k)] = {v[kIdx[k]].x, v[kIdx[k]].y, 0,
                                                 us[kIdx[k]],  vs[kIdx[k]],  c};
                        hst->GetGraphics().DrawPrimitives(host::PrimitiveType::Triangles, s.quad,
                                                          m->SetPass(0));
                    }
                    if (Log::IsLoggingDrawCall)
                        Log::AddLogDrawCall(util::LogImageName(image), 1);
                } else {
                    graphics::MeshManager* mm = GetMeshManager();
                    if (!mm)
                        throw core::NullReferenceException();
                    graphics::MeshBuilder& b = mm->GetMeshBuilder(m);
                    if (i < ImageMemo::kPasses)
                        memo.builders[i] = &b;
                    b.AddQuad(s.vertices, tu0, tv0, tu1 - tu0, tv1 - tv0, c);
                }
                ++i;
            }
            // Immediate quads leave no builders to reuse.
            memo.live = !guiDirect && renderCacheEnable_ && passes.count <= ImageMemo::kPasses;
            lastImageDraw_.backEnd = ImageBackEnd::RenderPasses;
        }
    }

    if (tasks) {
        const float k = std::min((s.rc4.right - s.rc4.left) / (s.rc3.right - s.rc3.left),
                                 (s.rc4.bottom - s.rc4.top) / (s.rc3.bottom - s.rc3.top));
        if (image->TextRenderTaskCount() >= 1) {
            ClipRect(s.rc4.left, s.rc4.top, s.rc4.right - s.rc4.left, s.rc4.bottom - s.rc4.top,
                     true);
            const int32_t savedColor = color_;
            GetFont(fontBuf_);
            Font::PushLocalizeSetting(false);
            Finally restore{[&] {
                SetColor(savedColor);
                SetFont(fontBuf_);
                Font::PopLocalizeSetting();
                PopClip();
            }};
            for (int32_t t = 0; t < image->TextRenderTaskCount(); ++t) {
                const auto& task = image->TextRenderTasks()[size_t(t)];
                s.font.Copy(task.Font);
                s.font.SetSize(Trunc(k * float(s.font.UsedSize()) + 0.01f), false);
                SetFont(s.font);
                SetColor(task.Color);
                DrawString(task.Text, s.rc4.left + k * (task.X - s.rc3.left),
                           s.rc4.top + k * (task.Y - s.rc3.top), task.Anchor);
            }
        }
        if (image->BalloonRenderTaskCount() >= 1) {
            ClipRect(s.rc4.left, s.rc4.top, s.rc4.right - s.rc4.left, s.rc4.bottom - s.rc4.top,
                     true);
            Font::PushLocalizeSetting(false);
            Finally restore{[&] {
                Font::PopLocalizeSetting();
                PopClip();
            }};
            auto& h = Image::TaskHooks::Get();
            for (int32_t t = 0; t < image->BalloonRenderTaskCount(); ++t) {
                const auto& task = image->BalloonRenderTasks()[size_t(t)];
                if (h.drawBalloon)
                    h.drawBalloon(*this, task.Balloon, s.rc4.left + k * (task.X - s.rc3.left),
                                  s.rc4.top + k * (task.Y - s.rc3.top), task.Offscreen, k);
            }
        }
    }
    endMatrix.on = false;
    EndRenderMatrix();
    if (queue)
        PopRenderQueue();
    if (Config::COUNT_ENABLE) {
        ++Config::drawImageCount_;
        Config::drawImageArea_ += Trunc(swidth * sheight);
        if (image->CheckCount() != Config::checkCount_)
            Config::drawSourceImageArea_ += image->GetWidth() * image->GetHeight();
    }
    image->SetCheckCount(Config::checkCount_);
}

}  // namespace tovel::vanta::ui
