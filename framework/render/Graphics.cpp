/*
 * Turns a nested 2D drawing state (clip, origin, scale, matrices, colour, font, blend and depth)
 * into host draws on the screen, an image or an offscreen. Coordinates go through screenMatrix_,
 * built from the render rectangle, scale, origin and pushed local matrices; clips are kept in
 * target pixels after that mapping. Between BeginGLRender and EndGLRender, meshes and labels are
 * queued and FlushGLRender draws the meshes first, then the text; an image target is drawn by
 * RenderToImage instead. Settings have Push and Pop pairs that must nest, and BeginState and
 * EndState unwind many of them together. Methods that change the state or draw generally start
 * with BreakSpriteRun. The GUI group, the default style and the text layout stack are shared
 * between instances.
 */
#include "framework/render/Graphics.h"

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

#include "framework/app/FormHooks.h"
#include "framework/core/Config.h"
#include "framework/core/DisplayMetrics.h"
#include "framework/core/Exception.h"
#include "framework/core/Finally.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/render/Canvas.h"
#include "framework/render/Image.h"
#include "framework/render/Material.h"
#include "framework/render/MeshManager.h"
#include "framework/render/Offscreen.h"
#include "framework/render/RenderHooks.h"
#include "framework/render/RenderLog.h"
#include "host/api/Camera.h"
#include "host/api/Host.h"
#include "host/api/Mesh.h"
#include "host/api/Texture.h"

namespace tovel::vanta::ui {

using core::String;
using graphics::MaterialManager;
using graphics::Matrix;
using graphics::MeshManager;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;

namespace {

// Marks an image clip that is not set. NaN is not equal to itself, so it has to be tested with
// std::isnan, as GetImageClip does, and not with a comparison.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Null when there is no host context, for example before one is installed. Callers test the result
// and skip the host call, while their own bookkeeping still goes on.
host::Graphics* HostGfx() {
    host::Host* h = core::HostContext::Get();
    return h ? &h->GetGraphics() : nullptr;
}

// The class-wide GUI group.
graphics::Rectangle guiGroupRect;
// Two separate facts: isGuiGroupRect says that guiGroupRect holds the rectangle of the current
// group, guiBeginGroup says that a BeginGroup still waits for its EndGroup. One can be dropped
// without the other, as ResetRender does.
bool isGuiGroupRect = false;
bool guiBeginGroup = false;
// Tells whether defaultGuiStyle has been read from the host. The first ResetRender reads it and
// later ones reuse it, until ResetStatics clears this flag.
bool defaultStyleMade = false;
host::GuiStyle defaultGuiStyle;

// The depth is count, not the size of the vector: popping lowers count and leaves the slot for the
// next push, so entries at or above count are stale.
struct AutoLayoutStack {
    std::vector<bool> stack;
    int32_t count = 0;
};
// One stack a thread, so what one thread pushes is not seen by another. Resetting, saving or
// restoring it touches the calling thread's stack alone.
thread_local AutoLayoutStack autoLayout;

}  // namespace

// Puts the class-wide settings back to their starting values. An open GUI group is forgotten here
// without an EndGroup to the host, and defaultGuiStyle is not cleared but marked stale, to be read
// again by the next ResetRender.
void Graphics::ResetStatics() {
    DepthBits = 0;
    current_ = nullptr;
    renderCacheEnable_ = true;
    outlineWidth_ = 1.0f;
    outlineQuality_ = 0;
    lineSpacing_ = 0;
    imageExpand_ = DefaultImageExpand;
    autoTextLayout_ = false;
    clipWarning_ = 0;
    DefaultUseFontTexture = false;
    guiGroupRect = graphics::Rectangle();
    isGuiGroupRect = false;
    guiBeginGroup = false;
    defaultStyleMade = false;
    autoLayout = AutoLayoutStack();
}

// Takes a copy of the state that instances share, for RestoreSharedState to put back later. The
// GUI group is saved as bookkeeping only; no group is opened or closed on the host by either call.
Graphics::SharedState Graphics::SaveSharedState() {
    SharedState s;
    s.current = current_;
    s.imageExpand = imageExpand_;
    s.guiGroupRect = guiGroupRect;
    s.isGuiGroupRect = isGuiGroupRect;
    s.guiBeginGroup = guiBeginGroup;
    s.autoLayout = autoLayout.stack;
    s.autoLayoutCount = autoLayout.count;
    s.localizeLocked = Font::IsLocalizeLocked();
    return s;
}

// Must run on the thread that saved the state if the text layout stack is to return to the same
// place, since that stack belongs to the thread. The localize lock has no plain setter, so it is
// put back through the lock and unlock calls.
void Graphics::RestoreSharedState(const SharedState& s) {
    current_ = s.current;
    imageExpand_ = s.imageExpand;
    guiGroupRect = s.guiGroupRect;
    isGuiGroupRect = s.isGuiGroupRect;
    guiBeginGroup = s.guiBeginGroup;
    autoLayout.stack = s.autoLayout;
    autoLayout.count = s.autoLayoutCount;
    if (s.localizeLocked)
        Font::LockLocalizeSetting();
    else
        Font::UnlockLocalizeSetting();
}

// The labels' UTF-8, one buffer a thread, made with room for a longer text
// than a line of the screen holds: a longer label than any before does not
// grow it in its frame.
static std::string& LabelUtf8() {
    // The same string is handed out again for the next label on this thread, so a reference to it
    // must not be kept past the draw that filled it.
    thread_local std::string utf8 = [] {
        std::string b;
        b.reserve(1024);
        return b;
    }();
    return utf8;
}

// Construction and set-up.

void Graphics::Construct() {
    // All four values start as NaN, which GetImageClip reports as no image clip.
    for (float& v : imageClip_)
        v = kNaN;
    culling_ = tovel::vanta::type::RectF::Null;
    // A draw's pass and a sprite's mode nest a few deep: room for them now,
    // not in the frame that first nests them.
    renderModeStack_.Reserve(4);
    blendModeStack_.Reserve(4);
    // So do matrices and origins: the shop's hours nest three matrices and
    // two origins at most (counted over ten years of them).
    constexpr size_t kNesting = 8;
    localMatrixStack_.reserve(kNesting);
    backupWorldMatrix_.reserve(kNesting);
    renderMatrixEnable_.reserve(kNesting);
    originStack_.Reserve(kNesting);
}

Graphics::Graphics() {
    Construct();
    // Slot 0 is the base mesh manager: SetCurrentMeshManager copies it when a further id is first
    // used, so it has to exist before any other.
    meshManList_.push_back(std::make_unique<MeshManager>(this, nullptr, true));
    isGUI_ = true;
    Init(nullptr, nullptr);
}

Graphics::Graphics(Image* img, host::Camera* camera) {
    Construct();
    meshManList_.push_back(std::make_unique<MeshManager>(this, nullptr, true));
    isGUI_ = false;
    Init(img, camera);
}

Graphics::Graphics(Offscreen* offscreen, bool dynamic) {
    Construct();
    // offscreen_ is kept for a dynamic offscreen only. A static one is known just by its image in
    // render_, so the tests of offscreen_ let it through and RenderToImage draws it like any other
    // image.
    if (dynamic)
        offscreen_ = offscreen;
    render_ = offscreen->GetImage();
    meshManList_.push_back(std::make_unique<MeshManager>(this, offscreen, dynamic));
    isGUI_ = false;
    Init(offscreen->GetImage(), offscreen->GetCamera());
}

namespace {
// The render target each image Graphics renders through, kept for the next
// render (the layout of Graphics stays as it is).
std::unordered_map<const Graphics*, std::shared_ptr<host::RenderTexture>>& ImageTargets() {
    // Allocated and never freed, so the map still exists when a Graphics with static lifetime is
    // destroyed at exit and its destructor erases from it.
    static auto* targets =
        new std::unordered_map<const Graphics*, std::shared_ptr<host::RenderTexture>>();
    return *targets;
}
}  // namespace

Graphics::~Graphics() {
    // The map is keyed by address. Without this a later Graphics built at the same address would
    // find the render target of this one, and the target would never be released.
    ImageTargets().erase(this);
}

// Picks the target size in the order image, camera, host screen, display metrics, then sets the
// state that the matrix and clip are worked out from. The constructors call it last, after the
// mesh manager is in place.
void Graphics::Init(Image* img, host::Camera* camera) {
    BreakSpriteRun();
    canvas_ = Canvas::GetInstance(false);
    mateMan_ = &MaterialManager::GetInstance();
    render_ = img;
    camera_ = camera;
    host::Host* h = core::HostContext::Get();
    if (img) {
        width_ = img->GetWidth();
        height_ = img->GetHeight();
    } else if (camera) {
        // The small addition guards the cut to an integer: a width that arrives as 1079.95 becomes
        // 1080.05 and gives 1080, where a plain cast would give 1079.
        width_ = int32_t(float(camera->PixelWidth()) + 0.1f);
        height_ = int32_t(float(camera->PixelHeight()) + 0.1f);
    } else if (h) {
        // The host's screen is the display; the metrics cache its first answer.
        width_ = h->GetScreen().Width();
        height_ = h->GetScreen().Height();
    } else {
        width_ = tovel::vanta::util::DisplayMetrics::WidthPixels();
        height_ = tovel::vanta::util::DisplayMetrics::HeightPixels();
    }
    // Done after the size is chosen: with no camera given the size is the screen's, and the main
    // camera is filled in for drawing without changing that.
    if (!camera_ && h)
        camera_ = &h->GetCameras().Main();
    renderRect_[0] = renderRect_[1] = 0;
    renderRect_[2] = width_;
    renderRect_[3] = height_;
    font_.Init();
    SetFont(font_);
    linearFilter_ = true;
    scale_ = 100;
    UpdateWorldMatrix();
    SetRenderMode(OP_REPL, 255, 0);
    // -1 means that no local matrix is pushed; 0 is the first level of localMatrixStack_.
    localMatrixIndex_ = -1;
    font_.useFontTexture = DefaultUseFontTexture;
    localCoordinateCount_ = renderMatrixEnableCount_ = backupWorldMatrixCount_ = 0;
    fontKeep_ = false;
}

// Brings the instance back to a known state for a new round of drawing: stacks emptied, full
// target, opaque replace mode, black, no blend, scale 100. Matrix inputs are set first and the
// matrix last. The mesh managers and the text queue are left as they are.
void Graphics::ResetRender() {
    BreakSpriteRun();
    if (!defaultStyleMade) {
        host::Graphics* gfx = HostGfx();
        defaultGuiStyle = gfx ? gfx->DefaultStyle(host::GuiStyleKind::Label) : host::GuiStyle{};
        defaultStyleMade = true;
    }
    // Only the rectangle is forgotten. guiBeginGroup stands, so the next UpdateGUIGroup closes a
    // group that is still open before it begins a new one.
    isGuiGroupRect = false;
    guiStyle_.font = defaultGuiStyle.font;
    guiStyle_.fontSize = defaultGuiStyle.fontSize;
    guiStyle_.fontStyle = defaultGuiStyle.fontStyle;
    Font::UnlockLocalizeSetting();
    Font::ClearLocalizeSettings();
    renderModeStack_.Clear();
    blendModeStack_.Clear();
    originStack_.Clear();
    fontCount_ = 0;
    clipStack_.Clear();
    clipEnableStack_.Clear();
    renderQueueStack_.Clear();
    imageClipStack_.Clear();
    cullingStack_.Clear();
    stackState_.Clear();
    imageExpandStack_.Clear();
    // Lowers the depth and keeps the slots, for the calling thread's stack.
    autoLayout.count = 0;
    imageExpand_ = DefaultImageExpand;
    fontScaleOffsetEnable_ = true;
    ClearImageClip();
    ClearCulling();
    // Clipping goes on before FullRenderRect and ClearClip below, because both pass through
    // _setClip, whose CheckClip counts a warning while clipping is off.
    if (IsStencil())
        clipEnable_ = true;
    isClipRegionGL_ = false;
    FullRenderRect();  // the matrix is worked out once, at the end
    SetRenderMode(OP_REPL, 255, 0);
    flipmode_ = FLIP_NONE;
    SetColor(GetColorOfRGB(0, 0, 0));
    ClearClip();
    renderQueue_ = 0;
    // The lasting value of clipEnable_: on for a GUI Graphics whose target has a stencil, off for
    // a Graphics that is not GUI. A GUI target without a stencil keeps what it had.
    if (!isGUI_ || IsStencil()) {
        clipEnable_ = isGUI_;
        isClipRegionGL_ = false;
    }
    RenderHooks::Get().setPictographVisible(true);
    meshId_ = 0;
    blendModeStack_.Clear();
    SetBlendMode(BLEND_NONE, 0);
    originX_ = originY_ = 0;
    font_.Init();
    depthOffset_ = 0;
    depthOffsetStack_.Clear();
    cameraDepth_ = 0;
    scale_ = 100;
    setFigureClip_ = useFigureClip_ = false;
    localMatrixIndex_ = -1;
    localCoordinateCount_ = renderMatrixEnableCount_ = backupWorldMatrixCount_ = 0;
    scale_ = 100;
    // Has to follow the resets of render rectangle, origin, scale and local matrix index, since
    // those are its inputs. With the index at -1 the screen matrix becomes equal to the world
    // matrix.
    UpdateWorldMatrix();
}

// With keep set, only the sprite run is ended and the meshes stay. Otherwise the managers are
// cleared and destroyed from the last to the first, so the copies go before slot 0.
void Graphics::Dispose(bool keep) {
    BreakSpriteRun();
    if (keep)
        return;
    for (size_t i = meshManList_.size(); i-- > 0;) {
        if (meshManList_[i])
            meshManList_[i]->Clear();
        meshManList_[i].reset();
    }
    meshManList_.clear();
    // Leaves one null slot: SetCurrentMeshManager reads slot 0 without testing the size first, and
    // the loops over the list skip null entries.
    meshManList_.resize(1);
}

// Makes id the current list and creates it on first use as a copy of slot 0, already recording.
// With one slot, id 2 grows the list to three and leaves slot 1 null, so loops over the list must
// test each entry. id is an index and must not be negative.
void Graphics::SetCurrentMeshManager(int32_t id) {
    BreakSpriteRun();
    meshId_ = id;
    if (size_t(id) >= meshManList_.size())
        meshManList_.resize(size_t(id) + 1);
    if (!meshManList_[size_t(id)] && meshManList_[0]) {
        meshManList_[size_t(id)] = std::make_unique<MeshManager>(*meshManList_[0]);
        meshManList_[size_t(id)]->BeginMesh();
    }
}

int32_t Graphics::GetDepthBits() const {
    return render_ ? Offscreen::GetDepthBits() : DepthBits;
}

// Frame brackets.

void Graphics::BeginGLRender(bool clipEnable) {
    // Opens a bracket that can nest. The first Begin starts recording in the mesh lists; a nested
    // one first flushes what the outer bracket recorded, so those draws keep the clip setting they
    // were made under. It does nothing for a dynamic offscreen or an instance that is not GUI.
    BreakSpriteRun();
    if (offscreen_ || !isGUI_)
        return;
    if (glRender_) {
        FlushGLRender(false);
    } else {
        for (auto& m : meshManList_)
            if (m)
                m->BeginMesh();
        glTextCount_ = 0;
        glRender_ = true;
    }
    ++glRenderCount_;
    glMatrix_ = host::Matrix4::Identity();
    // Pushed after the flush and popped by the matching EndGLRender, so the two calls must stay
    // paired.
    PushClipEnable(clipEnable);
}

// Drawing happens when the outermost bracket closes: after two Begins, the first End takes the
// count from 2 to 1 and leaves its meshes recorded, the second reaches 0 and flushes. force
// flushes and closes at any depth.
void Graphics::EndGLRender(bool force) {
    BreakSpriteRun();
    if (offscreen_ || !glRender_ || !isGUI_)
        return;
    PopClipEnable();
    --glRenderCount_;
    if (glRenderCount_ < 1 || force) {
        // Must come before glRender_ goes false, because FlushGLRender returns at once when it is
        // not set.
        FlushGLRender(false);
        glRenderCount_ = 0;
        glRender_ = false;
    }
}

// The division is done in integers and cuts toward zero, so the result moves in whole steps:
// depths 0 to 14999 give 0 and 15000 gives -1500000 / 1500000 = -1.
float Graphics::CameraDepthZ(int32_t cameraDepth) {
    return float((cameraDepth * -100) / 1500000);
}

// Draws the recorded mesh lists, then the queued labels, and starts recording again. meshOnly
// leaves the labels in the queue, which the clip code uses: it must get meshes out before the
// stencil changes, while labels are clipped by the GUI group and can wait.
void Graphics::FlushGLRender(bool meshOnly) {
    BreakSpriteRun();
    if (offscreen_ || !glRender_ || !isGUI_)
        return;
    auto& hooks = form::FormHooks::Get();
    hooks.ProfilerBeginSample(String(u"FlushGLRender"));
    try {
        const host::Matrix4 m =
            glMatrix_ * host::Matrix4::Translate(0, 0, CameraDepthZ(cameraDepth_));
        // Depth is cleared at each layer change and after the last list.
        size_t lastList = 0;
        for (size_t i = 0; i < meshManList_.size(); ++i)
            if (meshManList_[i])
                lastList = i;
        for (size_t i = 0; i < meshManList_.size(); ++i)
            if (auto& mm = meshManList_[i]) {
                mm->EndMesh();
                mm->RenderMesh(m, i == lastList ? graphics::MeshManager::DepthAfter::Cleared
                                                : graphics::MeshManager::DepthAfter::LayersCleared);
            }
        if (!meshOnly && glTextCount_ >= 1) {
            // Labels are drawn with the clip and style they were queued under, by swapping them
            // into the live fields. Both are put back after the loop, and UpdateGUIGroup is run
            // once more so that the host's group matches the restored clip.
            const graphics::Rectangle savedClip = clipRegion_;
            const host::GuiStyle savedStyle = guiStyle_;
            host::Graphics* gfx = HostGfx();
            for (int32_t i = 0; i < glTextCount_; ++i) {
                GLText& t = glTextList_[size_t(i)];
                if (t.IsClip)
                    clipRegion_ = t.Clip;
                else
                    clipRegion_.Set(0, 0, width_, height_);
                UpdateGUIGroup();
                guiStyle_.font = t.Font;
                guiStyle_.fontStyle = t.Style;
                guiStyle_.fontSize = t.Size;
                guiStyle_.textColor = t.Color;
                if (gfx) {
                    // One buffer for every queued label, as DrawString's.
                    std::string& utf8 = LabelUtf8();
                    t.Text.ToUtf8Into(utf8);
                    gfx->DrawLabel(t.Position, utf8, guiStyle_);
                }
                if (t.Log && Log::IsLoggingDrawCall)
                    Log::AddLogDrawCall(String(u"* DrawString"), 1);
            }
            // The entries stay in glTextList_ and are overwritten by later labels; the count alone
            // says which are live.
            glTextCount_ = 0;
            guiStyle_ = savedStyle;
            clipRegion_ = savedClip;
            UpdateGUIGroup();
        }
        // Clears the depth only. Colour and stencil stay, so the next batch is drawn over this one
        // under the same clip mask.
        GLClear(true, false, false, -1);
        for (auto& mm : meshManList_)
            if (mm)
                mm->BeginMesh();
    } catch (...) {
        // The profiler sample is closed on the failing path too, so that samples begun and ended
        // stay in balance.
        hooks.ProfilerEndSample();
        throw;
    }
    hooks.ProfilerEndSample();
}

void Graphics::RenderToImage() {
    // Renders the recorded meshes into a render target of the image's size and format, then copies
    // the pixels back into the image's texture. It serves image targets and static offscreens; a
    // dynamic offscreen has its own Flush and a GUI instance its own bracket.
    BreakSpriteRun();
    if (!render_ || isGUI_ || offscreen_)
        return;
    bool recorded = false;
    for (auto& mm : meshManList_)
        if (mm) {
            // Each list is ended before its layer meshes are counted. If no list has any, the
            // texture is left untouched below.
            mm->EndMesh();
            recorded = recorded || mm->LayerMeshesNum() > 0;
        }
    // Set up ahead of the early returns, so recording starts again on every way out, an exception
    // included.
    core::Finally restart{[this] {
        for (auto& mm : meshManList_)
            if (mm)
                mm->BeginMesh();
    }};
    host::Host* h = core::HostContext::Get();
    host::Texture* texture = render_->GetImage();
    if (!recorded || !h || !texture || texture->IsRenderTexture())
        return;
    host::Graphics& gfx = h->GetGraphics();
    const int w = texture->Width(), ht = texture->Height();
    auto& target = ImageTargets()[this];
    // The kept target is reused while size and format match and is replaced when either changes,
    // so repeated renders of one image do not create a target each time.
    if (!target || target->Width() != w || target->Height() != ht ||
        target->Format() != texture->Format())
        target = gfx.CreateRenderTexture(w, ht, 24, texture->Format());
    host::RenderTexture* previous = gfx.RenderTarget();
    // Destroyed before restart, as locals go in reverse order: the previous target is back in
    // place before the mesh lists begin again.
    core::Finally back{[&] { gfx.SetRenderTarget(previous); }};
    gfx.SetRenderTarget(target.get());
    // Formats without alpha stay opaque.
    const bool opaque = texture->Format() == host::TextureFormat::RGB24 ||
                        texture->Format() == host::TextureFormat::RGB565;
    // The copy below covers the whole texture, so the image ends up holding this clear plus the
    // meshes; its earlier pixels are not blended in.
    gfx.Clear(host::ClearColor | host::ClearDepth | host::ClearStencil,
              {0, 0, 0, opaque ? 1.0f : 0.0f}, 1.0f, 0);
    for (auto& mm : meshManList_)
        if (mm)
            mm->RenderMesh(host::Matrix4::Identity());
    // Both keep rows bottom-up.
    gfx.ReadPixels({0, 0, w, ht}, *texture, 0, 0);
    texture->Apply();
}

// Clears the chosen buffers. A GUI instance uses the host's own clear; another one draws a
// full-size quad with a clear material. The material is picked from the three flags in both cases.
void Graphics::GLClear(bool clearDepth, bool clearColor, bool clearStencil, int32_t color) {
    BreakSpriteRun();
    graphics::Material* m = mateMan_->GetMaterial(*this, clearDepth, clearColor, clearStencil);
    host::Host* h = core::HostContext::Get();
    if (!h)
        return;
    host::Graphics& gfx = h->GetGraphics();
    // -1 is what callers pass when no colour matters, and it is taken as BLACK. The colour has an
    // effect only with clearColor set.
    const host::Color c = ArgbToColor(color == -1 ? BLACK : color);
    if (isGUI_) {
        // The full-target quad at the farthest depth, with a clear state that
        // writes only the chosen buffers, is the host's clear of those buffers.
        m->SetPass(0);
        const uint8_t bits =
            uint8_t((clearColor ? host::ClearColor : 0) | (clearDepth ? host::ClearDepth : 0) |
                    (clearStencil ? host::ClearStencil : 0));
        gfx.Clear(bits, c, 1.0f, 0);
        if (Log::IsLoggingDrawCall)
            Log::AddLogDrawCall(String(u"* GLClear"), 1);
        return;
    }
    const float z = 1499901;
    if (!clearMesh_) {
        // The quad covers the target it was first made for.
        int32_t w = h->GetScreen().Width(), hh = h->GetScreen().Height();
        if (render_) {
            w = render_->GetWidth();
            hh = render_->GetHeight();
        } else if (camera_) {
            w = camera_->PixelWidth();
            hh = camera_->PixelHeight();
        }
        clearMesh_ = gfx.CreateMesh();
        const host::Vec3 p[4] = {
            {0, 0, z}, {float(w), 0, z}, {float(w), float(hh), z}, {0, float(hh), z}};
        const uint32_t tris[6] = {0, 1, 2, 0, 2, 3};
        clearMesh_->SetVertices(p);
        clearMesh_->SetTriangles(tris);
    }
    // Colours are set again on each colour clear, since the quad mesh is kept and another colour
    // may have been used last. Depth and stencil clears leave them as they are.
    if (clearColor) {
        const host::Color cs[4] = {c, c, c, c};
        clearMesh_->SetColors(cs);
    }
    gfx.DrawMesh(*clearMesh_, host::Matrix4::Identity(), m->SetPass(0));
    if (Log::IsLoggingDrawCall)
        util::AddLogDrawCall(m, 1);
}

// GUI groups.

void Graphics::InitGUIGroup() {
    // Forgets the group without telling the host, for a point where no group is open on the host's
    // side. EndGUIGroup is the call that closes one.
    guiBeginGroup = false;
    isGuiGroupRect = false;
}

// Keeps the host's GUI group equal to the clip region, which is how labels get clipped. An
// unchanged region ends at the second test, so labels under one clip share one group.
void Graphics::UpdateGUIGroup() {
    // While a figure clip is being made or used, the group stays as it was and does not follow
    // clipRegion_.
    if (useFigureClip_ || setFigureClip_)
        return;
    if (isGuiGroupRect && guiGroupRect.SameEdges(clipRegion_))
        return;
    host::Graphics* gfx = HostGfx();
    if (guiBeginGroup) {
        // Cleared before the call, so a group whose EndGroup throws is not ended a second time.
        // The exception is swallowed and a new group is begun all the same.
        guiBeginGroup = false;
        try {
            if (gfx)
                gfx->EndGroup();
        } catch (...) {
        }
    }
    guiGroupRect.Set(clipRegion_);
    isGuiGroupRect = true;
    if (gfx)
        gfx->BeginGroup(guiGroupRect.ToRect());
    guiBeginGroup = true;
}

// Closes an open group and drops the rectangle, so the next UpdateGUIGroup opens a new one even
// for the same clip region. Calling it with no group open is harmless to the host's balance.
void Graphics::EndGUIGroup() {
    if (guiBeginGroup) {
        try {
            if (host::Graphics* gfx = HostGfx())
                gfx->EndGroup();
        } catch (...) {
        }
        guiBeginGroup = false;
    }
    isGuiGroupRect = false;
}

// Mesh records.

void Graphics::BeginMeshRecord() {
    // The record is held twice: as the current one, until EndMeshRecord takes it, and in the
    // manager's list, which keeps its reference after that.
    MeshManager* m = GetMeshManager();
    if (!m)
        return;
    m->meshRecord_ = core::New<graphics::MeshRecord>();
    m->meshRecordList_.push_back(m->meshRecord_);
}

core::Ref<graphics::MeshRecord> Graphics::EndMeshRecord() {
    MeshManager* m = GetMeshManager();
    if (!m)
        return nullptr;
    // Hands the current record to the caller and leaves none behind, so a second call without a
    // Begin returns null.
    return std::exchange(m->meshRecord_, nullptr);
}

// Target set-up.

void Graphics::Scale(float scaleRatio) {
    // The ratio is a percentage, 100 being one to one. The current font is not resized here; its
    // size follows the new scale at the next SetFont.
    BreakSpriteRun();
    scale_ = scaleRatio;
    UpdateWorldMatrix();
}

void Graphics::Screen(int32_t w, int32_t h) {
    // Dims the whole target and then centres a w by h render rectangle on it: 640 across on 1024
    // starts at (1024 - 640) / 2 = 192. Without an image the target counts as 1024 by 1024.
    BreakSpriteRun();
    const int32_t width = render_ ? render_->GetWidth() : 1024;
    const int32_t height = render_ ? render_->GetHeight() : 1024;
    backupMatrix_.Set(worldMatrix_);
    // The fill must not be moved or scaled by the current rectangle and origin, so the world
    // matrix is set aside for it. It is changed by hand, so worldKnown_ has to go false or
    // UpdateWorldMatrix could take it for current.
    worldMatrix_.Reset();
    worldKnown_ = false;
    UpdateScreenMatrix();
    SetRenderMode(OP_ADD, 128, 127);
    SetColor(0, 0, 0);
    FillRect(0, 0, float(width), float(height));
    SetRenderMode(OP_REPL, 255, 0);
    worldMatrix_.Set(backupMatrix_);
    SetMatrix(&backupMatrix_);
    SetRenderRect((width - w) / 2, (height - h) / 2, w, h);
}

// Fills with the canvas's back colour, or 0 without a canvas, and goes through FillRect, so the
// current matrix, clip and render mode apply. The drawing colour is put back afterwards.
void Graphics::ClearRect(float x, float y, float width, float height) {
    BreakSpriteRun();
    const int32_t saved = color_;
    SetColor(canvas_ ? canvas_->GetBackColor() : 0);
    FillRect(x, y, width, height);
    SetColor(saved);
}

// Clip.

void Graphics::_setClip(float x, float y, float w, float h) {
    // Takes target pixels, already mapped. The result of CheckClip is not used: the rectangle is
    // recorded even with clipping off, so it is ready when clipping is turned on.
    BreakSpriteRun();
    CheckClip();
    clipRect_[0] = x;
    clipRect_[1] = y;
    clipRect_[2] = w;
    clipRect_[3] = h;
    // Edges are cut to integers after a nudge, so 99.995 gives 100. The right edge comes from x +
    // w and not from a rounded width: x 10.5 and w 10.5 give 10 to 21, and a clip starting at 21
    // meets it without a gap.
    clipRegion_.Set(int32_t(x + 0.01f), int32_t(y + 0.01f), int32_t(x + w + 0.01f),
                    int32_t(y + h + 0.01f));
}

// Answers whether clipping is on. The message is logged for the first miss only, when PRINT is
// set; clipWarning_ counts the rest and starts over in ResetStatics.
bool Graphics::CheckClip() {
    if (clipEnable_)
        return true;
    if (clipWarning_ == 0 && Config::PRINT)
        Log::Info(String(u"クリップが無効です"), nullptr);
    ++clipWarning_;
    return false;
}

// The rectangle is mapped through the screen matrix once, here, so later changes of origin, scale
// or matrix do not move a clip already set.
void Graphics::SetClip(float x, float y, float w, float h) {
    BreakSpriteRun();
    float bx = x, by = y;
    const bool rm = BeginRenderMatrix(bx, by);
    (void)rm;
    try {
        graphics::RectangleF r;
        GetTransRect(bx, by, w, h, r);
        _setClip(r.left, r.top, r.right - r.left, r.bottom - r.top);
    } catch (...) {
        // The render matrix is ended on both paths; left open, it would shift what is drawn after
        // the exception.
        EndRenderMatrix();
        throw;
    }
    EndRenderMatrix();
}

// Narrows the current clip instead of replacing it. With push set the old clip is saved first, for
// the caller to bring back with PopClip.
void Graphics::ClipRect(float x, float y, float width, float height, bool push) {
    BreakSpriteRun();
    if (push)
        PushClip();
    float bx = x, by = y;
    BeginRenderMatrix(bx, by);
    try {
        graphics::RectangleF r;
        GetTransRect(bx, by, width, height, r);
        const float cx = clipRect_[0], cy = clipRect_[1], cw = clipRect_[2], ch = clipRect_[3];
        const float right = std::min(r.right, cx + cw);
        const float bottom = std::min(r.bottom, cy + ch);
        const float left = std::max(r.left, cx);
        const float top = std::max(r.top, cy);
        // With a clip of 0 to 100, a rectangle of 80 to 150 leaves 80 to 100, a width of 20. One
        // of 120 to 150 would give 100 - 120 = -20, so the size is held at 0 and nothing shows.
        _setClip(left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top));
    } catch (...) {
        EndRenderMatrix();
        throw;
    }
    EndRenderMatrix();
}

void Graphics::PushClip() {
    BreakSpriteRun();
    clipStack_.Push(std::array<float, 4>{clipRect_[0], clipRect_[1], clipRect_[2], clipRect_[3]});
}

void Graphics::PushClip(float x, float y, float w, float h) {
    BreakSpriteRun();
    PushClip();
    SetClip(x, y, w, h);
}

// The saved values are already in target pixels, so they go straight to _setClip; SetClip would
// map them a second time. An empty stack leaves the clip alone.
void Graphics::PopClip() {
    BreakSpriteRun();
    const auto* top = clipStack_.Pop();
    if (!top)
        return;
    const auto& c = *top;
    _setClip(c[0], c[1], c[2], c[3]);
}

// Clears to the render rectangle, not to the full target. Whoever changes renderRect_ has to call
// this afterwards for the clip to follow.
void Graphics::ClearClip() {
    BreakSpriteRun();
    _setClip(float(renderRect_[0]), float(renderRect_[1]), float(renderRect_[2]),
             float(renderRect_[3]));
}

// Returns a buffer of this instance that the next call overwrites. The values are cut without the
// nudge of _setClip, so 99.995 is 99 here but 100 in clipRegion_.
const int32_t* Graphics::GetClip() {
    for (int i = 0; i < 4; ++i)
        getClip_tmp_[i] = int32_t(clipRect_[i]);
    return getClip_tmp_;
}

// Draws at once, past the mesh lists, in pixels of the whole target with y counted from the
// bottom; callers turn their coordinates over first. The current matrix is set aside for the draw.
void Graphics::DrawQuadNow(const host::Vec3 p[4], const host::Color& c, graphics::Material* m) {
    BreakSpriteRun();
    host::Graphics* gfx = HostGfx();
    if (!gfx)
        return;
    const host::Vertex v[4] = {{p[0].x, p[0].y, p[0].z, 0, 0, c},
                               {p[1].x, p[1].y, p[1].z, 0, 0, c},
                               {p[2].x, p[2].y, p[2].z, 0, 0, c},
                               {p[3].x, p[3].y, p[3].z, 0, 0, c}};
    gfx->PushMatrix();
    gfx->LoadPixelMatrix();
    gfx->SetViewport({0, 0, gfx->TargetWidth(), gfx->TargetHeight()});
    gfx->DrawPrimitives(host::PrimitiveType::Quads, v, m->SetPass(0));
    gfx->PopMatrix();
}

// Writes clipRegion_ into the stencil as the area where drawing is let through, with the value 1,
// by a host clear or by a quad. Depth is cleared with it.
void Graphics::WriteGLClip() {
    BreakSpriteRun();
    clipRegionGL_.Set(clipRegion_);
    isClipRegionGL_ = true;
    // With clipping off the region is noted but no stencil is written. SetClipEnable and
    // PopClipEnable drop isClipRegionGL_, so this note does not pass for a written stencil once
    // clipping is switched.
    if (!clipEnable_)
        return;
    const auto& r = clipRegion_;
    host::Graphics* gfx = HostGfx();
    // A region over the whole target opens every pixel: the stencil is set at once,
    // not cleared to zero first, which on a large target costs a second pass.
    const bool whole = gfx && isGUI_ && r.left <= 0 && r.top <= 0 &&
                       r.right >= gfx->TargetWidth() && r.bottom >= gfx->TargetHeight();
    if (IsRenderGUIMode() && whole) {
        GLClear(true, false, false, -1);
        gfx->Clear(host::ClearStencil, {}, 1.0f, 1);
        return;
    }
    if (IsRenderGUIMode()) {
        GLClear(true, false, true, -1);
        graphics::Material* m =
            mateMan_->GetMaterial(*this, nullptr, 1.0f, true, -1, false, false, false);
        host::Host* h = core::HostContext::Get();
        const float H = h ? float(h->GetScreen().Height()) : float(height_);
        const float l = float(r.left), t = float(r.top), w = float(r.Width()),
                    hh = float(r.Height());
        // The clip counts y from the top and the quad from the bottom. On a screen 1080 high, a
        // clip at top 100 and 50 high covers 1080 - 100 - 50 = 930 up to 980.
        const host::Vec3 p[4] = {
            {l, H - t - hh, 0}, {l, H - t, 0}, {l + w, H - t, 0}, {l + w, H - t - hh, 0}};
        DrawQuadNow(p, {1, 1, 1, 1}, m);
        if (Log::IsLoggingDrawCall)
            Log::AddLogDrawCall(String(u"* UpdateGLClip"), 1);
        return;
    }
    if (offscreen_ || glRender_) {
        // Draws already recorded belong to the old clip, so they must reach the target before the
        // stencil changes. The second flush below then puts the mask itself in the stencil ahead
        // of later draws.
        if (offscreen_)
            offscreen_->Flush();
        else
            FlushGLRender(true);
        GLClear(true, false, !whole, -1);
        if (whole) {
            // whole can be true only with a host, so gfx is not null here.
            gfx->Clear(host::ClearStencil, {}, 1.0f, 1);
        } else {
            // Marks the fill as part of the mask and not as visible drawing. It is set just around
            // this one call, and UpdateGUIGroup stands still meanwhile.
            setFigureClip_ = true;
            isFigureClipMask_ = false;
            FillClipRect(float(r.left), float(r.top), float(r.Width()), float(r.Height()));
            setFigureClip_ = false;
        }
        if (offscreen_)
            offscreen_->Flush();
        else
            FlushGLRender(true);
    }
}

void Graphics::SetFigureClipBegin(bool clear) {
    // Starts a clip made of arbitrary shapes. The order is this call, the shapes,
    // SetFigureClipEnd, the clipped drawing, then ClearFigureClip. Pending draws are flushed
    // first, so they do not end up in the mask.
    BreakSpriteRun();
    if (!CheckClip())
        return;
    if (offscreen_)
        offscreen_->Flush();
    if (glRender_)
        FlushGLRender(true);
    setFigureClip_ = true;
    isFigureClipMask_ = false;
    GLClear(true, false, true, -1);
    // With clear set the mask starts empty and the shapes alone make it. Otherwise the current
    // clip region is drawn into it first.
    if (!clear) {
        graphics::Material* m =
            mateMan_->GetMaterial(*this, nullptr, 1.0f, true, -1, false, false, false);
        host::Host* h = core::HostContext::Get();
        const float H = h ? float(h->GetScreen().Height()) : float(height_);
        const auto& r = clipRegion_;
        const float l = float(r.left), t = float(r.top), w = float(r.Width()),
                    hh = float(r.Height());
        const host::Vec3 p[4] = {
            {l, H - t - hh, 0}, {l, H - t, 0}, {l + w, H - t, 0}, {l + w, H - t - hh, 0}};
        DrawQuadNow(p, {1, 1, 1, 1}, m);
        if (Log::IsLoggingDrawCall)
            Log::AddLogDrawCall(String(u"* SetFigureClipBegin"), 1);
    }
}

void Graphics::SetFigureClipEnd() {
    // The shapes are flushed while setFigureClip_ is still on, so they land in the mask; after
    // that the flags switch from making the figure clip to using it.
    BreakSpriteRun();
    if (!CheckClip())
        return;
    if (offscreen_)
        offscreen_->Flush();
    if (glRender_)
        FlushGLRender(true);
    setFigureClip_ = false;
    useFigureClip_ = true;
    isFigureClipMask_ = false;
}

void Graphics::ClearFigureClip() {
    BreakSpriteRun();
    if (!CheckClip())
        return;
    useFigureClip_ = false;
    // The stencil still holds the figure and not the clip rectangle, so the rectangle must count
    // as not written.
    isClipRegionGL_ = false;
}

// Refuses to turn clipping on for a target without a stencil and leaves the setting as it was;
// turning it off is accepted for any target.
bool Graphics::SetClipEnable(bool enable) {
    BreakSpriteRun();
    if (enable && !IsStencil())
        return false;
    isClipRegionGL_ = false;
    clipEnable_ = enable;
    return true;
}

void Graphics::PushClipEnable() {
    BreakSpriteRun();
    clipEnableStack_.Push(clipEnable_);
}

// The old value is pushed even when the new one is refused, so the caller pops in either case.
bool Graphics::PushClipEnable(bool enable) {
    BreakSpriteRun();
    PushClipEnable();
    return SetClipEnable(enable);
}

void Graphics::PopClipEnable() {
    BreakSpriteRun();
    const bool* top = clipEnableStack_.Pop();
    if (!top)
        return;
    const bool v = *top;
    // A saved true is brought back only if the current target has a stencil, the same rule as in
    // SetClipEnable.
    if (!v || IsStencil()) {
        clipEnable_ = v;
        isClipRegionGL_ = false;
    }
}

// Only a render texture is asked. The screen counts as having a stencil, and so does a plain
// texture, which RenderToImage draws through a render target of its own.
bool Graphics::IsStencil() const {
    if (!render_)
        return true;
    host::Texture* t = render_->GetImage();
    if (!t || !t->IsRenderTexture())
        return true;
    return static_cast<host::RenderTexture*>(t)->HasStencil();
}

// Image clip and culling.

void Graphics::SetImageClip(float x, float y, float w, float h) {
    // Stored as given, without mapping. An x of NaN means no image clip, so ClearImageClip, and a
    // pop of an unset clip, both come through here.
    BreakSpriteRun();
    imageClip_[0] = x;
    imageClip_[1] = y;
    imageClip_[2] = w;
    imageClip_[3] = h;
}

void Graphics::PushImageClip() {
    BreakSpriteRun();
    imageClipStack_.Push(
        std::array<float, 4>{imageClip_[0], imageClip_[1], imageClip_[2], imageClip_[3]});
}

void Graphics::PushImageClip(float x, float y, float w, float h) {
    BreakSpriteRun();
    PushImageClip();
    SetImageClip(x, y, w, h);
}

void Graphics::PopImageClip() {
    BreakSpriteRun();
    const auto* top = imageClipStack_.Pop();
    if (!top)
        return;
    const auto& c = *top;
    SetImageClip(c[0], c[1], c[2], c[3]);
}

void Graphics::ClearImageClip() {
    BreakSpriteRun();
    SetImageClip(kNaN, kNaN, kNaN, kNaN);
}

// Tests x alone, so an image clip must not be given a NaN x. The pointer leads to the live values
// and shows later changes.
const float* Graphics::GetImageClip() const {
    return std::isnan(imageClip_[0]) ? nullptr : imageClip_;
}

void Graphics::SetCulling(float x, float y, float w, float h) {
    BreakSpriteRun();
    culling_ = tovel::vanta::type::RectF(x, y, w, h);
}

void Graphics::PushCulling() {
    BreakSpriteRun();
    cullingStack_.Push(culling_);
}

void Graphics::PushCulling(float x, float y, float w, float h) {
    BreakSpriteRun();
    PushCulling();
    SetCulling(x, y, w, h);
}

void Graphics::PopCulling() {
    BreakSpriteRun();
    const auto* top = cullingStack_.Pop();
    if (!top)
        return;
    const tovel::vanta::type::RectF& c = *top;
    // An empty rectangle stands for no culling, and goes back through ClearCulling rather than by
    // assignment.
    if (c.IsEmpty())
        ClearCulling();
    else
        culling_ = c;
}

// Transforms.

void Graphics::SetRenderRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    // The rectangle is given in unscaled units: at scale 150 an x of 100 becomes 150. The origin
    // goes back to 0 and the clip to the new rectangle, after the matrix has been rebuilt.
    BreakSpriteRun();
    FullRenderRect();
    const int32_t v[4] = {x, y, w, h};
    for (int i = 0; i < 4; ++i)
        renderRect_[i] = int32_t(scale_ * float(v[i]) / 100 + 0.01f);
    originX_ = originY_ = 0;
    UpdateWorldMatrix();
    ClearClip();
}

void Graphics::ClearRenderRect() {
    FullRenderRect();
    UpdateWorldMatrix();
}

// Leaves the world matrix stale. Callers follow it with UpdateWorldMatrix once their other inputs
// are set, which saves working the matrix out twice.
void Graphics::FullRenderRect() {
    BreakSpriteRun();
    renderRect_[0] = renderRect_[1] = 0;
    renderRect_[2] = width_;
    renderRect_[3] = height_;
    originX_ = originY_ = 0;
    ClearClip();
}

// Gives the current clip rectangle as x, y, width and height, in a buffer that the next call
// overwrites.
const float* Graphics::GetRenderRect() {
    for (int i = 0; i < 4; ++i)
        getRenderRect_tmp_[i] = clipRect_[i];
    return getRenderRect_tmp_;
}

// The origin is in units before scaling: 10 at scale 200 moves the drawing by 20 pixels.
void Graphics::SetOrigin(float x, float y) {
    BreakSpriteRun();
    originX_ = x;
    originY_ = y;
    UpdateWorldMatrix();
}

void Graphics::PushOrigin() {
    BreakSpriteRun();
    originStack_.Push(std::array<float, 2>{originX_, originY_});
}

void Graphics::PushOrigin(float x, float y, bool concat) {
    BreakSpriteRun();
    PushOrigin();
    // With concat the new origin counts from the current one: 5 pushed on 10 gives 15. The old
    // origin is already on the stack, so PopOrigin returns to 10.
    if (concat) {
        x += originX_;
        y += originY_;
    }
    originX_ = x;
    originY_ = y;
    UpdateWorldMatrix();
}

void Graphics::PopOrigin() {
    BreakSpriteRun();
    const auto* top = originStack_.Pop();
    if (!top)
        return;
    const auto& o = *top;
    originX_ = o[0];
    originY_ = o[1];
    UpdateWorldMatrix();
}

// Builds the world matrix from render rectangle, scale and origin. A point p lands at rectangle +
// scale * (origin + p): with rectangle x 100, scale 200, origin 10 and p 5 that is 100 + 2 * 15 =
// 130. m[6] and m[7] hold the translation, here 120 in x.
void Graphics::UpdateWorldMatrix() {
    BreakSpriteRun();
    float* m = worldMatrix_.mtx_;
    // Words compared before any float is worked out: most calls end here.
    if (worldKnown_ && localMatrixIndex_ < 0 && renderRect_[0] == worldInputs_.x &&
        renderRect_[1] == worldInputs_.y && std::bit_cast<uint32_t>(scale_) == worldInputs_.scale)
        [[likely]] {
        const uint32_t ox = std::bit_cast<uint32_t>(originX_);
        const uint32_t oy = std::bit_cast<uint32_t>(originY_);
        if (ox == worldInputs_.originX && oy == worldInputs_.originY)
            return;
        const float x = originX_, y = originY_;
        if (!std::isnan(x) && !std::isnan(y)) [[likely]] {
            // Only the origin moved (SetOrigin, Push/PopOrigin): the scale's
            // entries stand, the last column is worked out as below.
            const float tx = float(renderRect_[0]), ty = float(renderRect_[1]);
            // The ones and zeros are the identity's entries. They are kept, in the order of the
            // full build below, so that both paths give the same result to the last bit.
            const float t6 = 0.0f + (1.0f * tx + 0.0f * ty);
            const float t7 = 0.0f + (0.0f * tx + 1.0f * ty);
            const float t8 = 1.0f + (0.0f * tx + 0.0f * ty);
            m[6] = t6 + (m[0] * x + m[3] * y);
            m[7] = t7 + (m[1] * x + m[4] * y);
            m[8] = t8 + (m[2] * x + m[5] * y);
            float* screen = screenMatrix_.mtx_;
            // No local matrix is pushed on this path, so the screen matrix is the world matrix and
            // needs just the same three entries.
            screen[6] = m[6];
            screen[7] = m[7];
            screen[8] = m[8];
            worldInputs_.originX = ox;
            worldInputs_.originY = oy;
            return;
        }
    }
    // The whole matrix, out of line: the checks above stay a leaf's few words.
    const auto whole = [this]() __attribute__((noinline)) {
        float* m = worldMatrix_.mtx_;
        worldInputs_ = {renderRect_[0], renderRect_[1], std::bit_cast<uint32_t>(scale_),
                        std::bit_cast<uint32_t>(originX_), std::bit_cast<uint32_t>(originY_)};
        const float tx = float(renderRect_[0]), ty = float(renderRect_[1]);
        const float x = originX_, y = originY_;
        const float s = scale_ / 100;
        // Stays false in the NaN branch, so the next call builds the matrix again even if the
        // inputs have not changed.
        worldKnown_ = false;
        if (std::isnan(s) || std::isnan(x) || std::isnan(y)) {
            // The calls refuse NaN, leaving the steps before them done.
            worldMatrix_.Reset();
            worldMatrix_.PreTranslate(tx, ty);
            worldMatrix_.PreScale(s, s, 0, 0);
            worldMatrix_.PreTranslate(x, y);
        } else {
            // Reset, PreTranslate(tx, ty), PreScale(s, s), PreTranslate(x, y):
            // the same products and sums in the same order, a few dozen times a
            // frame, without the calls and copies.
            const float t6 = 0.0f + (1.0f * tx + 0.0f * ty);
            const float t7 = 0.0f + (0.0f * tx + 1.0f * ty);
            const float t8 = 1.0f + (0.0f * tx + 0.0f * ty);
            m[0] = 1.0f * s;
            m[1] = 0.0f * s;
            m[2] = 0.0f * s;
            m[3] = 0.0f * s;
            m[4] = 1.0f * s;
            m[5] = 0.0f * s;
            m[6] = t6 + (m[0] * x + m[3] * y);
            m[7] = t7 + (m[1] * x + m[4] * y);
            m[8] = t8 + (m[2] * x + m[5] * y);
            // With a local matrix pushed the screen matrix differs from the world's, so the
            // shortcut above must not be taken next time.
            worldKnown_ = localMatrixIndex_ < 0;
        }
        UpdateScreenMatrix();
    };
    whole();
}

// Joins the local levels with the world matrix. P of the top level already holds the product of
// the levels below it, so the work is the same however deep the nesting is. Any change to a level
// or to worldMatrix_ must be followed by this.
void Graphics::UpdateScreenMatrix() {
    BreakSpriteRun();
    if (localMatrixIndex_ < 0) {
        screenMatrix_.Set(worldMatrix_);
        return;
    }
    worldKnown_ = false;  // the screen matrix is no longer the world's
    const Level& top = localMatrixStack_[size_t(localMatrixIndex_)];
    screenMatrix_.SetConcat(top.M, top.P);
    screenMatrix_.PostConcat(worldMatrix_);
}

// Adds a level that starts as m, or as identity for null. Slots above the index are reused, and P
// is filled from the level below before M is set, since SetMatrix works out the screen matrix at
// once.
void Graphics::PushMatrix(const Matrix* m) {
    BreakSpriteRun();
    ++localMatrixIndex_;
    if (size_t(localMatrixIndex_) >= localMatrixStack_.size())
        localMatrixStack_.emplace_back();
    Level& top = localMatrixStack_[size_t(localMatrixIndex_)];
    if (localMatrixIndex_ == 0) {
        top.P.Reset();
    } else {
        const Level& below = localMatrixStack_[size_t(localMatrixIndex_ - 1)];
        top.P.SetConcat(below.M, below.P);
    }
    SetMatrix(m);
}

void Graphics::PopMatrix() {
    BreakSpriteRun();
    --localMatrixIndex_;
    // A pop too many is held at -1, the state with no level, and reported when PRINT is set.
    if (localMatrixIndex_ < -1) {
        localMatrixIndex_ = -1;
        if (Config::PRINT)
            Log::Info(String(u"PopMatrix の呼び出し回数が PushMatrix を超えています"), nullptr);
    }
    UpdateScreenMatrix();
}

// Replaces the top level, or the world matrix itself when no level is pushed. The latter lasts
// only until UpdateWorldMatrix next builds it from its inputs; clearing worldKnown_ makes sure
// that it does.
void Graphics::SetMatrix(const Matrix* m) {
    BreakSpriteRun();
    Matrix& target =
        localMatrixIndex_ >= 0 ? localMatrixStack_[size_t(localMatrixIndex_)].M : worldMatrix_;
    worldKnown_ = false;
    if (m)
        target.Set(*m);
    else
        target.Reset();
    UpdateScreenMatrix();
}

// Puts m in at index and moves the levels from there up by one: A, B, C with X at 1 become A, X,
// B, C. index runs from 0 to the current number of levels.
void Graphics::InsertMatrix(int32_t index, const Matrix* m) {
    BreakSpriteRun();
    Matrix copy;
    if (m)
        copy.Set(*m);  // m may be a level that moves
    // Pushed only to make room at the top; its identity is overwritten by the shift or by the copy
    // below.
    PushMatrix(nullptr);
    for (int32_t k = localMatrixIndex_; k > index; --k)
        localMatrixStack_[size_t(k)].M.Set(localMatrixStack_[size_t(k - 1)].M);
    localMatrixStack_[size_t(index)].M.Set(copy);
    // P depends on the levels beneath, so from index upward it is worked out again, in rising
    // order because each P uses the one before it.
    for (int32_t k = index; k <= localMatrixIndex_; ++k) {
        Level& l = localMatrixStack_[size_t(k)];
        if (k == 0)
            l.P.Reset();
        else
            l.P.SetConcat(localMatrixStack_[size_t(k - 1)].M, localMatrixStack_[size_t(k - 1)].P);
    }
    UpdateScreenMatrix();
}

// The reverse of InsertMatrix: levels above index move down by one and their P is rebuilt. An
// index outside the stack is ignored.
void Graphics::RemoveMatrix(int32_t index) {
    BreakSpriteRun();
    if (index < 0 || index > localMatrixIndex_)
        return;
    for (int32_t k = index; k < localMatrixIndex_; ++k)
        localMatrixStack_[size_t(k)].M.Set(localMatrixStack_[size_t(k + 1)].M);
    --localMatrixIndex_;
    for (int32_t k = index; k <= localMatrixIndex_; ++k) {
        Level& l = localMatrixStack_[size_t(k)];
        if (k == 0)
            l.P.Reset();
        else
            l.P.SetConcat(localMatrixStack_[size_t(k - 1)].M, localMatrixStack_[size_t(k - 1)].P);
    }
    UpdateScreenMatrix();
}

void Graphics::ClearLocalMatrix() {
    BreakSpriteRun();
    localMatrixIndex_ = -1;
    UpdateScreenMatrix();
}

// A copy of what SetMatrix would replace: the top level alone, without those below, or the world
// matrix with none pushed.
Matrix Graphics::GetMatrix() const {
    return localMatrixIndex_ >= 0 ? localMatrixStack_[size_t(localMatrixIndex_)].M : worldMatrix_;
}

// The product of the local levels without the world matrix.
Matrix Graphics::GetLocalMatrix() const {
    Matrix r;
    if (localMatrixIndex_ >= 0) {
        const Level& top = localMatrixStack_[size_t(localMatrixIndex_)];
        r.SetConcat(top.M, top.P);
    }
    return r;
}

// Moves an offset out of the coordinates into the matrix and sets x and y to 0, so the caller
// draws at zero. An offset of 0, 0 changes no matrix but still records false, so that
// PopRenderMatrix can be called in either case.
bool Graphics::PushRenderMatrix(float& x, float& y) {
    BreakSpriteRun();
    if (renderMatrixEnable_.size() <= size_t(renderMatrixEnableCount_))
        renderMatrixEnable_.push_back(false);
    if (x == 0 && y == 0) {
        renderMatrixEnable_[size_t(renderMatrixEnableCount_++)] = false;
        return true;
    }
    // The two stacks have their own counts: a push of 0, 0 and then of 10, 5 leaves two flags but
    // one saved world matrix.
    renderMatrixEnable_[size_t(renderMatrixEnableCount_++)] = true;
    if (size_t(backupWorldMatrixCount_) >= backupWorldMatrix_.size())
        backupWorldMatrix_.emplace_back();
    backupWorldMatrix_[size_t(backupWorldMatrixCount_++)].Set(worldMatrix_);
    worldKnown_ = false;
    // Inside a local coordination the offset becomes a matrix level of its own; otherwise it goes
    // straight into the world matrix.
    if (localCoordinateCount_ > 0) {
        BeginLocalCoordination(x, y);
    } else {
        worldMatrix_.PreTranslate(x, y);
        UpdateScreenMatrix();
    }
    x = y = 0;
    return true;
}

// Must match a PushRenderMatrix, as the count is used as an index without a test. Local
// coordinations begun since then must have ended, because localCoordinateCount_ decides here which
// kind of push is undone.
void Graphics::PopRenderMatrix() {
    BreakSpriteRun();
    --renderMatrixEnableCount_;
    if (!renderMatrixEnable_[size_t(renderMatrixEnableCount_)])
        return;
    // The world matrix goes back first, since both branches below work out the screen matrix from
    // it.
    worldMatrix_.Set(backupWorldMatrix_[size_t(backupWorldMatrixCount_ - 1)]);
    worldKnown_ = false;
    --backupWorldMatrixCount_;
    if (localCoordinateCount_ > 0)
        EndLocalCoordination();
    else
        UpdateScreenMatrix();
}

void Graphics::BeginLocalCoordination(float x, float y) {
    // Adds a translation level underneath the matrices pushed since the enclosing coordination
    // began. With one matrix pushed and none enclosing, it goes in at 0, the matrix moves to 1,
    // and begin_ is 2: the place where a nested coordination would insert.
    BreakSpriteRun();
    if (size_t(localCoordinateCount_) >= localCoordinates_.size())
        localCoordinates_.emplace_back();
    const int32_t index =
        localCoordinateCount_ > 0 ? localCoordinates_[size_t(localCoordinateCount_ - 1)].begin_ : 0;
    InsertMatrix(index, &Matrix::TranslateTemporary(x, y));
    LocalCoordinate& e = localCoordinates_[size_t(localCoordinateCount_)];
    e.begin_ = localMatrixIndex_ + 1;
    e.index_ = index;
    ++localCoordinateCount_;
}

// On success the offset lives in the matrix and x and y become 0. When CheckLocalMatrix refuses,
// both keep their values and no coordination is added.
void Graphics::BeginLocalCoordinationRef(float& x, float& y) {
    BreakSpriteRun();
    if (!CheckLocalMatrix())
        return;
    BeginLocalCoordination(x, y);
    x = y = 0;
}

void Graphics::BeginLocalCoordinationRef(float& x) {
    BreakSpriteRun();
    if (!CheckLocalMatrix())
        return;
    BeginLocalCoordination(x, 0);
    x = 0;
}

void Graphics::BeginLocalCoordinationRef(int32_t& x, int32_t& y) {
    BreakSpriteRun();
    UpdateGLClip();
    if (!CheckLocalMatrix())
        return;
    BeginLocalCoordination(float(x), float(y));
    x = y = 0;
}

void Graphics::EndLocalCoordination() {
    BreakSpriteRun();
    if (localCoordinateCount_ < 1)
        return;
    // Taken out by its recorded place and not popped from the top, because the matrices it was put
    // beneath lie above it and must stay.
    RemoveMatrix(localCoordinates_[size_t(localCoordinateCount_ - 1)].index_);
    --localCoordinateCount_;
}

// Coordinate conversion.

void Graphics::GetTransPoint(float x, float y, float out[2]) const {
    screenMatrix_.MapPoints(x, y);
    out[0] = x;
    out[1] = y;
}

graphics::RectangleF& Graphics::GetTransRect(float x, float y, float w, float h,
                                             graphics::RectangleF& dst) const {
    // Only two opposite corners are mapped, which fits scaling and moving. Under a rotation the
    // result is not the bounding box, and a mirroring matrix gives a left edge greater than the
    // right.
    float l = x, t = y, r = x + w, b = y + h;
    screenMatrix_.MapPoints(l, t);
    screenMatrix_.MapPoints(r, b);
    dst.Set(l, t, r, b);
    return dst;
}

graphics::RectangleF& Graphics::GetTransRectGUI(float x, float y, float w, float h,
                                                graphics::RectangleF& dst) const {
    // Labels are placed relative to the GUI group, which begins at the corner of the clip region:
    // a mapped x of 130 with the clip at 100 becomes 30.
    GetTransRect(x, y, w, h, dst);
    dst.left -= float(clipRegion_.left);
    dst.right -= float(clipRegion_.left);
    dst.top -= float(clipRegion_.top);
    dst.bottom -= float(clipRegion_.top);
    return dst;
}

void Graphics::GetTransPointGUI(float x, float y, float out[2]) const {
    GetTransPoint(x, y, out);
    out[0] -= float(clipRegion_.left);
    out[1] -= float(clipRegion_.top);
}

// Maps the points in place and turns y over, since meshes count it from the bottom: at a height of
// 720, a mapped y of 20 becomes 700. z is left alone.
void Graphics::GetTransPointGL(host::Vec3* v, int32_t count) const {
    const float H = MeshHeight();
    for (int32_t i = 0; i < count; ++i) {
        screenMatrix_.MapPoints(v[i].x, v[i].y);
        v[i].y = H - v[i].y;
    }
}

void Graphics::GetTransPointGL(float x, float y, float out[2]) const {
    screenMatrix_.MapPoints(x, y);
    out[0] = x;
    out[1] = MeshHeight() - y;
}

// Render and blend modes.

void Graphics::SetRenderMode(int32_t op, int32_t src, int32_t dst) {
    BreakSpriteRun();
    // Two halves given as 128 and 128 add up to 256, one above full strength, so the second
    // becomes 127.
    if (op == OP_ADD && src + dst == 256)
        dst -= 1;
    renderOperator_ = op;
    renderSrcRatio_ = src;
    renderDstRatio_ = dst;
    // True when the source simply overwrites the target: full source strength with plain replace,
    // or with an add that takes nothing from the target.
    renderIsReplace_ = src >= 255 && (op == OP_REPL || (op == OP_ADD && dst == 0));
}

// For OP_ADD the target's share is what the source leaves of 255, so 100 goes with 155; other
// operators get 255.
void Graphics::SetRenderMode(int32_t op, int32_t src) {
    BreakSpriteRun();
    SetRenderMode(op, src, op == OP_ADD ? 255 - src : 255);
}

void Graphics::PushRenderMode() {
    BreakSpriteRun();
    renderModeStack_.Push(
        std::array<int32_t, 3>{renderOperator_, renderSrcRatio_, renderDstRatio_});
}

void Graphics::PushRenderMode(int32_t op, int32_t src, int32_t dst) {
    BreakSpriteRun();
    PushRenderMode();
    SetRenderMode(op, src, dst);
}

// Goes back through SetRenderMode, so renderIsReplace_ is worked out again. The stored ratios
// already sum to 255 where they were adjusted, so they are not lowered twice.
void Graphics::PopRenderMode() {
    BreakSpriteRun();
    const auto* top = renderModeStack_.Pop();
    if (!top)
        return;
    const auto& m = *top;
    SetRenderMode(m[0], m[1], m[2]);
}

void Graphics::SetBlendMode(int32_t mode, int32_t color) {
    BreakSpriteRun();
    // The unsigned cast turns negative modes into large numbers, so one test allows just 0 to 3.
    // It throws before any field has changed.
    if (uint32_t(mode) > 3)
        throw core::ArgumentException();
    blendMode_ = mode;
    blendRgba_ = color;
    blendColor_ = ArgbToColor(color);
}

void Graphics::SetBlendMode(int32_t mode, int32_t r, int32_t g, int32_t b, int32_t a) {
    BreakSpriteRun();
    SetBlendMode(mode, GetColorOfRGB(r, g, b, a));
}

void Graphics::PushBlendMode() {
    BreakSpriteRun();
    blendModeStack_.Push(std::array<int32_t, 2>{blendMode_, blendRgba_});
}

void Graphics::PushBlendMode(int32_t mode, int32_t color) {
    BreakSpriteRun();
    PushBlendMode();
    SetBlendMode(mode, color);
}

void Graphics::PushBlendMode(int32_t mode, int32_t r, int32_t g, int32_t b, int32_t a) {
    BreakSpriteRun();
    PushBlendMode();
    SetBlendMode(mode, r, g, b, a);
}

void Graphics::PopBlendMode() {
    BreakSpriteRun();
    if (const auto* m = blendModeStack_.Pop())
        SetBlendMode((*m)[0], (*m)[1]);
}

// Depth and render queue.

void Graphics::SetDepth(float d) {
    BreakSpriteRun();
    // The depth handed to the mesh manager is cut to an integer after scaling, so depths closer
    // than one step of depthScale_ can fall together. setDepthValue_ keeps d without the offset.
    if (MeshManager* m = GetMeshManager())
        m->SetDepth(int32_t((depthOffset_ + d) * depthScale_), false);
    setDepthValue_ = d;
}

void Graphics::SetDepthOffset(float o) {
    // Replaces the offset and takes the depth back to it alone, with no d on top.
    BreakSpriteRun();
    depthOffset_ = o;
    if (MeshManager* m = GetMeshManager())
        m->SetDepth(int32_t(o * depthScale_), false);
    setDepthValue_ = 0;
}

void Graphics::PushDepthOffset() {
    BreakSpriteRun();
    depthOffsetStack_.Push(depthOffset_);
}

void Graphics::PushDepthOffset(float o) {
    BreakSpriteRun();
    PushDepthOffset();
    // Adds to the current offset, where SetDepthOffset replaces it: 2 pushed on 3 gives 5.
    depthOffset_ += o;
    if (MeshManager* m = GetMeshManager())
        m->SetDepth(int32_t(depthOffset_ * depthScale_), false);
}

void Graphics::PopDepthOffset() {
    BreakSpriteRun();
    if (const auto* v = depthOffsetStack_.Pop())
        depthOffset_ = *v;
}

void Graphics::PushRenderQueue() {
    BreakSpriteRun();
    renderQueueStack_.Push(renderQueue_);
}

void Graphics::PushRenderQueue(int32_t queue) {
    BreakSpriteRun();
    PushRenderQueue();
    renderQueue_ = queue;
}

void Graphics::PopRenderQueue() {
    BreakSpriteRun();
    if (const auto* v = renderQueueStack_.Pop())
        renderQueue_ = *v;
}

// Images, text and other settings.

void Graphics::PushImageExpand() {
    BreakSpriteRun();
    imageExpandStack_.Push(imageExpand_);
}

void Graphics::PushImageExpand(float expand) {
    BreakSpriteRun();
    PushImageExpand();
    imageExpand_ = expand;
}

void Graphics::PopImageExpand() {
    BreakSpriteRun();
    if (const auto* v = imageExpandStack_.Pop())
        imageExpand_ = *v;
}

void Graphics::PushAutoTextLayout(bool enable) {
    AutoLayoutStack& s = autoLayout;
    if (size_t(s.count) >= s.stack.size())
        s.stack.push_back(false);
    s.stack[size_t(s.count++)] = enable;
}

// Returns the value it removes, not the one that is current afterwards. With nothing pushed, the
// class-wide autoTextLayout_ is the answer and the count stays at 0.
bool Graphics::PopAutoTextLayout() {
    AutoLayoutStack& s = autoLayout;
    if (s.count < 1)
        return autoTextLayout_;
    return s.stack[size_t(--s.count)];
}

bool Graphics::PeekAutoTextLayout() {
    const AutoLayoutStack& s = autoLayout;
    return s.count < 1 ? autoTextLayout_ : bool(s.stack[size_t(s.count - 1)]);
}

void Graphics::SetFont(const Font& f) {
    BreakSpriteRun();
    fontKeep_ = false;
    // Font texture use is a setting of this Graphics and not of the font handed in, so it is
    // carried over the copy. PushFontTexture and PopFontTexture are what change it.
    const bool texture = font_.useFontTexture;
    // Init passes font_ itself, just to have its size adjusted to the scale; the copy is skipped
    // then.
    if (&f != &font_)
        font_.Copy(f);
    font_.useFontTexture = texture;
    font_.AdjustFontSize(scale_);
}

void Graphics::PushFont() {
    BreakSpriteRun();
    if (size_t(fontCount_) >= fontStack_.size())
        fontStack_.emplace_back();
    fontStack_[size_t(fontCount_++)].Set(font_);
}

void Graphics::PushFont(int32_t size) {
    BreakSpriteRun();
    // The current font is copied and resized in a spare, because font_ itself must be pushed
    // unchanged before SetFont replaces it.
    fontBuf_.Copy(font_);
    fontBuf_.SetSize(size, true);
    PushFont();
    SetFont(fontBuf_);
}

void Graphics::PushFont(const Font& f) {
    BreakSpriteRun();
    PushFont();
    SetFont(f);
}

void Graphics::PopFont() {
    BreakSpriteRun();
    if (fontCount_ < 1)
        return;
    // Goes through SetFont, so the restored font is fitted to the present scale, which may have
    // changed since the push, and keeps the present font texture setting.
    SetFont(fontStack_[size_t(--fontCount_)]);
}

// Notes how deep the stacks are, not the values, so settings changed without a Push are not
// brought back by EndState. The depth offset, font texture and text layout stacks are not noted;
// their users pop them themselves.
void Graphics::BeginState() {
    BreakSpriteRun();
    StackState s;
    s.Clip = clipStack_.Count();
    s.Font = fontCount_;
    s.RenderMode = renderModeStack_.Count();
    s.Matrix = localMatrixIndex_;
    s.BlendMode = blendModeStack_.Count();
    s.ClipEnable = clipEnableStack_.Count();
    s.Origin = originStack_.Count();
    s.RenderQueue = renderQueueStack_.Count();
    s.ImageClip = imageClipStack_.Count();
    s.Culling = cullingStack_.Count();
    s.ImageExpand = float(imageExpandStack_.Count());
    stackState_.Push(s);
}

// Pops what was pushed since the matching BeginState, through the normal Pop calls, so matrices,
// clip and font follow. A stack that is already lower than noted is left alone, and without a
// BeginState nothing happens.
void Graphics::EndState() {
    BreakSpriteRun();
    const StackState* top = stackState_.Pop();
    if (!top)
        return;
    const StackState s = *top;
    while (clipStack_.Count() > s.Clip)
        PopClip();
    while (fontCount_ > s.Font)
        PopFont();
    while (renderModeStack_.Count() > s.RenderMode)
        PopRenderMode();
    while (localMatrixIndex_ > s.Matrix)
        PopMatrix();
    while (blendModeStack_.Count() > s.BlendMode)
        PopBlendMode();
    while (clipEnableStack_.Count() > s.ClipEnable)
        PopClipEnable();
    while (originStack_.Count() > s.Origin)
        PopOrigin();
    while (renderQueueStack_.Count() > s.RenderQueue)
        PopRenderQueue();
    while (imageClipStack_.Count() > s.ImageClip)
        PopImageClip();
    while (cullingStack_.Count() > s.Culling)
        PopCulling();
    while (float(imageExpandStack_.Count()) > s.ImageExpand)
        PopImageExpand();
}

// Strings.

namespace {

using core::Finally;

}  // namespace

void Graphics::GLText::Init(const host::Rect& pos, const String& text, const host::GuiStyle& style,
                            const graphics::Rectangle* clip) {
    // The label is drawn later, by which time style and clip may have changed, so their values are
    // copied. Entries are reused, hence IsClip is written each time; Clip keeps an old rectangle
    // when it is false and must not be read then.
    Position = pos;
    Text = text;
    Font = style.font;
    Size = style.fontSize;
    Style = style.fontStyle;
    Color = style.textColor;
    IsClip = clip != nullptr;
    if (clip)
        Clip.Set(*clip);
    // Taken at queueing, so a label is logged by the setting in force when it was asked for and
    // not when it is flushed.
    Log = util::Log::IsLoggingDrawCall;
}

void Graphics::DrawString(const TextFormat* lf, const String& str, float x, float y,
                          int32_t anchor) {
    BreakSpriteRun();
    RenderHooks::Get().drawString(*this, lf, str, x, y, anchor);
}

void Graphics::DrawString(const TextFormat* lf, const String& str, float x, float y, int32_t anchor,
                          int32_t color) {
    BreakSpriteRun();
    const int32_t saved = color_;
    SetColor(color);
    // Runs on leaving the scope, so the old colour returns even if the drawing throws.
    Finally restore{[&] { SetColor(saved); }};
    DrawString(lf, str, x, y, anchor);
}

void Graphics::DrawString2(const TextFormat* lf, const String& str, float x, float y,
                           int32_t anchor) {
    BreakSpriteRun();
    RenderHooks::Get().drawString2(*this, lf, str, x, y, anchor);
}

void Graphics::DrawString2(const TextFormat* lf, const String& str, float x, float y,
                           int32_t anchor, int32_t color) {
    BreakSpriteRun();
    const int32_t saved = color_;
    SetColor(color);
    Finally restore{[&] { SetColor(saved); }};
    DrawString2(lf, str, x, y, anchor);
}

void Graphics::DrawStringBold(const TextFormat* lf, const String& str, float x, float y,
                              int32_t color, int32_t anchor) {
    BreakSpriteRun();
    // The two flags choose the variant: the first is set by the shadow calls, the second by the
    // calls whose names end in 2. color goes to the hook as an argument, and color_ is not changed
    // here.
    RenderHooks::Get().drawOutlined(*this, lf, str, x, y, color, anchor, false, false);
}

void Graphics::DrawStringBold2(const TextFormat* lf, const String& str, float x, float y,
                               int32_t color, int32_t anchor) {
    BreakSpriteRun();
    RenderHooks::Get().drawOutlined(*this, lf, str, x, y, color, anchor, false, true);
}

void Graphics::DrawStringShadow(const TextFormat* lf, const String& str, float x, float y,
                                int32_t color, int32_t anchor) {
    BreakSpriteRun();
    RenderHooks::Get().drawOutlined(*this, lf, str, x, y, color, anchor, true, false);
}

void Graphics::DrawStringShadow2(const TextFormat* lf, const String& str, float x, float y,
                                 int32_t color, int32_t anchor) {
    BreakSpriteRun();
    RenderHooks::Get().drawOutlined(*this, lf, str, x, y, color, anchor, true, true);
}

void Graphics::DrawText(const TextFormat* lf, const String& str, float x, float y, float width,
                        int32_t anchor) {
    BreakSpriteRun();
    // The last argument picks the look: 0 plain, 1 bold, 2 shadow. The plain form passes the
    // current colour, the other two pass the caller's.
    RenderHooks::Get().drawText(*this, lf, str, x, y, width, color_, anchor, 0);
}

void Graphics::DrawTextBold(const TextFormat* lf, const String& str, float x, float y, float width,
                            int32_t color, int32_t anchor) {
    BreakSpriteRun();
    RenderHooks::Get().drawText(*this, lf, str, x, y, width, color, anchor, 1);
}

void Graphics::DrawTextShadow(const TextFormat* lf, const String& str, float x, float y,
                              float width, int32_t color, int32_t anchor) {
    BreakSpriteRun();
    RenderHooks::Get().drawText(*this, lf, str, x, y, width, color, anchor, 2);
}

void Graphics::DrawLabel(const host::Rect& r, const String& text, int32_t pixelSize,
                         const host::Color& color) {
    BreakSpriteRun();
    // Only the text colour is saved and put back. Font, size and style are set again by both
    // DrawLabel forms, but the form without a colour relies on the one left in guiStyle_.
    const host::Color saved = guiStyle_.textColor;
    guiStyle_.textColor = color;
    guiStyle_.font = font_.Asset();
    guiStyle_.fontSize = pixelSize;
    guiStyle_.fontStyle = font_.GetFontStyle();
    // Inside a GL bracket the label is queued with the present clip region and drawn after the
    // meshes; outside it is drawn at once, so the GUI group must first be brought in line with the
    // clip.
    if (glRender_) {
        if (size_t(glTextCount_) >= glTextList_.size())
            glTextList_.emplace_back();
        glTextList_[size_t(glTextCount_++)].Init(r, text, guiStyle_, &clipRegion_);
    } else {
        UpdateGUIGroup();
        if (host::Graphics* gfx = HostGfx()) {
            // One buffer for every label: a text drawn each frame allocates nothing.
            std::string& utf8 = LabelUtf8();
            text.ToUtf8Into(utf8);
            gfx->DrawLabel(r, utf8, guiStyle_);
        }
        if (Log::IsLoggingDrawCall)
            Log::AddLogDrawCall(String(u"* DrawString"), 1);
    }
    guiStyle_.textColor = saved;
}

// Changes the flag in the current font only. SetFont carries it over, so it holds through font
// changes until the matching PopFontTexture.
void Graphics::PushFontTexture(bool use) {
    BreakSpriteRun();
    useFontTextureStack_.Push(font_.useFontTexture);
    font_.useFontTexture = use;
}

void Graphics::PopFontTexture() {
    BreakSpriteRun();
    if (const bool* v = useFontTextureStack_.Pop())
        font_.useFontTexture = *v;
}

void Graphics::DrawLabel(const host::Rect& r, const String& text) {
    BreakSpriteRun();
    guiStyle_.font = font_.Asset();
    // Uses the size the font was fitted to by SetFont, where the other form takes the pixel size
    // from its caller.
    guiStyle_.fontSize = font_.UsedSize();
    guiStyle_.fontStyle = font_.GetFontStyle();
    if (glRender_) {
        if (size_t(glTextCount_) >= glTextList_.size())
            glTextList_.emplace_back();
        glTextList_[size_t(glTextCount_++)].Init(r, text, guiStyle_, &clipRegion_);
        return;
    }
    UpdateGUIGroup();
    if (host::Graphics* gfx = HostGfx())
        gfx->DrawLabel(r, text.ToUtf8(), guiStyle_);
    if (Log::IsLoggingDrawCall)
        Log::AddLogDrawCall(String(u"* DrawString"), 1);
}

}  // namespace tovel::vanta::ui
