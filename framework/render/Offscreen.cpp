/*
 * Keeps pictures drawn by callbacks in render textures, each painted from the post-render callback
 * of its own host camera. CreateOffscreen registers a target, and a late-frame routine then asks
 * its layout for a size and replaces the texture when that size, or the format, changes. A frame
 * records the static meshes when they are missing or broken, then the dynamic ones, and merges the
 * managers' batches by queue into the texture. Camera, textures and contexts are handled on the UI
 * thread. Disposal runs through the camera: Dispose marks the target and destroys the camera,
 * whose destroy callback lets go of images, contexts and render callbacks.
 */
#include "framework/render/Offscreen.h"

#include <algorithm>
#include <limits>

#include "framework/app/AppHooks.h"
#include "framework/app/FormHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Material.h"
#include "framework/render/RenderLog.h"
#include "host/api/Host.h"
#include "host/api/Mesh.h"

namespace tovel::vanta::ui {

using core::Ref;
using core::String;
using graphics::MeshManager;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;

namespace {

// The camera every target is made from: orthographic, drawing nothing of a
// scene and never clearing by itself, its depth range the meshes' depths.
struct CameraTemplate {
    float z = -1;
    float zNear = 1;
    // With the camera at z = -1, planes at 1 and 1500001 cover z from 0 to 1500000.
    // MeshManager::SetDepth stores 750000 - depth, so its limits of 750000 and -749999 land at 0
    // and 1499999, inside that range. Changing DEPTH_MAX or the camera's z alone would cut meshes
    // off.
    float zFar = float(MeshManager::DEPTH_MAX) + 1;
};
constexpr CameraTemplate kTemplate;

// Every target made by CreateOffscreen; kept past the end of the process, as
// its images and cameras may be gone by then.
std::vector<Ref<Offscreen>>& TargetList() {
    static auto* list = new std::vector<Ref<Offscreen>>();
    return *list;
}

const char16_t* FormatName(host::TextureFormat f) {
    switch (f) {
        case host::TextureFormat::ARGB4444:
            return u"ARGB4444";
        case host::TextureFormat::RGB24:
            return u"RGB24";
        case host::TextureFormat::RGB565:
            return u"RGB565";
        default:
            return u"ARGB32";
    }
}

bool FormChanging() {
    // An installed hook replaces the form manager's answer altogether. With neither hook nor
    // manager the answer is false, so targets are drawn.
    if (Offscreen::isFormChanging)
        return Offscreen::isFormChanging();
    const form::FormManagerBase* fm = form::FormManagerBase::GetInstance();
    return fm && fm->IsFormChanging();
}

// A profiler sample, closed however its scope ends.
struct Sample {
    explicit Sample(const String& name) { form::FormHooks::Get().ProfilerBeginSample(name); }
    ~Sample() { form::FormHooks::Get().ProfilerEndSample(); }
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;
};

host::Matrix4 Trs(float tx, float ty, float tz, float sx, float sy) {
    // The z scale is fixed at 1, so a transform can shift the depths recorded in the meshes but
    // never squeeze them together.
    return host::Matrix4::Translate(tx, ty, tz) * host::Matrix4::Scale(sx, sy, 1);
}

}  // namespace

Offscreen::~Offscreen() = default;

const std::vector<Ref<Offscreen>>& Offscreen::List() {
    return TargetList();
}

void Offscreen::InstallHooks() {
    AppHooks::Get().isOffscreenRendering = [] { return IsRendering(); };
}

void Offscreen::ResetForTest() {
    MeshManager::ForgetLeftBuilders();
    TargetList().clear();
    rendering_ = false;
    DepthBits = 0;
    lowDepthScaling_ = 1;
    // Back to the unprobed state: the next AdjustDensity call with a side over 1024 runs the probe
    // again.
    RESOLUTION_MAX = -1;
    WARNING = false;
    findBlurShader = nullptr;
    isFormChanging = nullptr;
}

// Creation and the camera.

host::Camera& Offscreen::NewCamera() {
    host::Camera& c = core::HostContext::Require().GetCameras().Create();
    c.SetClipPlanes(kTemplate.zNear, kTemplate.zFar);
    c.SetPosition({0, 0, kTemplate.z});
    // No automatic clear, because a frame whose DynamicRender returns false must leave the last
    // picture standing. DrawFrame clears the depth itself; the probe and the one-shot render
    // switch to a solid colour instead.
    c.SetClear(host::CameraClear::None, {0, 0, 0, 0});
    c.SetEnabled(true);
    return c;
}

void Offscreen::Attach(host::Camera& camera) {
    host_ = &core::HostContext::Require();
    camera_ = &camera;
    // The camera keeps its target alive until the camera is gone.
    const Ref<Offscreen> keep(this);
    camera.SetPostRender([keep](host::Camera&) { keep->PostRender(); });
    // A raw pointer here leans on the reference held by the post-render callback above: that
    // reference has to last until the camera's destruction has run OnCameraDestroyed.
    Offscreen* self = this;
    camera.SetOnDestroy([self] { self->OnCameraDestroyed(); });
}

// Gives a new target a non-null image_, without which Resize returns at once. The first ResizeOnUi
// disposes this 1 by 1 picture and puts the real one in its place.
void Offscreen::SetPlaceholder() {
    auto rt = host_->GetGraphics().CreateRenderTexture(1, 1, 24, host::TextureFormat::ARGB32);
    image_ = core::New<Image>(std::move(rt));
    image_->SetName(String(u"Offscreen"));
}

Ref<Offscreen> Offscreen::CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                          GetLayoutMethod layout, int32_t order, int32_t density) {
    Ref<Offscreen> o;
    core::Hooks::RunOnUiThread([&] {
        host::Camera& camera = NewCamera();
        camera.SetDepth(order - 100);
        o = Ref<Offscreen>(new Offscreen());
        o->Attach(camera);
        o->DynamicRender = std::move(dynamicRender);
        o->StaticRedner = std::move(staticRender);
        o->GetLayout = std::move(layout);
        // density_ stays what the caller asked for, while useDensity_ is what the size limit
        // allows. LayoutStep starts again from density_ each time, so a target reduced from 3 to 2
        // gets 3 back once its layout shrinks enough.
        o->density_ = o->useDensity_ = std::max(1, density);
        TargetList().push_back(o);
        o->SetPlaceholder();
        if (!o->GetLayout)
            throw core::ArgumentNullException(u"layout");
        int32_t w = 0, h = 0;
        Image::Format format = Image::Format::Default;
        Image::Filter filter = Image::Filter::Default;
        o->GetLayout(w, h, format, filter);
        o->useDensity_ = AdjustDensity(w, h, o->density_);
        o->Resize(w * o->useDensity_, h * o->useDensity_, format, filter, true);
        // The texture is denser than the layout, so the image is told its size in layout units:
        // 1024 pixels wide at density 2 counts as 512.
        if (o->useDensity_ > 1)
            o->image_->SetStandardResolution(o->image_->GetWidth() / o->useDensity_,
                                             o->image_->GetHeight() / o->useDensity_);
        // Made after the first Resize, so the static context starts on the real picture and not on
        // the placeholder. Later resizes re-initialise it in place, which keeps what it recorded.
        o->graStatics_ = core::New<Graphics>(o.get(), false);
        Ref<Offscreen> target = o;
        // The routine holds its own reference, so the target outlives the caller's handle. Once
        // dispose_ is set it answers false and no longer asks the layout.
        o->host_->AddLateFrameRoutine([target] {
            if (target->dispose_)
                return false;
            target->LayoutStep();
            return true;
        });
    });
    return o;
}

void Offscreen::LayoutStep() {
    if (!image_ || dispose_ || !GetLayout)
        return;
    int32_t w = 0, h = 0;
    Image::Format format = Image::Format::Default;
    Image::Filter filter = Image::Filter::Default;
    GetLayout(w, h, format, filter);
    const int32_t d = AdjustDensity(w, h, density_);
    useDensity_ = d;
    // Unforced, so a frame with an unchanged layout only compares sizes, format and filter and
    // keeps the texture together with both contexts.
    Resize(w * d, h * d, format, filter, false);
    if (d >= 2 && image_)
        image_->SetStandardResolution(image_->GetWidth() / d, image_->GetHeight() / d);
}

// Targets.

bool Offscreen::Resize(int32_t width, int32_t height, Image::Format format,
                       Image::Filter filterMode, bool force) {
    // Returns true only when a new texture was made. The defaults are resolved before the call is
    // posted, since ResizeOnUi compares format and filter with those of the current picture and
    // needs concrete values.
    if (!image_ || dispose_)
        return false;
    if (format == Image::Format::Default)
        format = Image::Format::ARGB32;
    if (filterMode == Image::Filter::Default)
        filterMode = Image::DEFAULT_FILTER;
    // Called every frame: the posted call holds one pointer, so it fits in
    // the task's own storage and posting allocates nothing.
    struct Call {
        Offscreen* self;
        int32_t width, height;
        Image::Format format;
        Image::Filter filter;
        bool force, made = false;
    } call{this, width, height, format, filterMode, force};
    // The posted call points into this stack frame and made is read right after it, so this relies
    // on RunOnUiThread coming back only when the call has run.
    core::Hooks::RunOnUiThread([c = &call] {
        c->made = c->self->ResizeOnUi(c->width, c->height, c->format, c->filter, c->force);
    });
    return call.made;
}

bool Offscreen::ResizeOnUi(int32_t width, int32_t height, Image::Format format,
                           Image::Filter filterMode, bool force) {
    // Sides go through GetPowerOf2Value and are at least 32, so the texture can be larger than the
    // layout asked for. Code that copies pixels out has to allow for the surplus.
    int32_t W = std::max(32, Image::GetPowerOf2Value(width));
    int32_t H = std::max(32, Image::GetPowerOf2Value(height));
    const auto want = host::TextureFormat(Image::GetRenderTextureFormat(format));
    const int32_t alphaType =
        Image::IsAlphaFormat(format) ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE;
    host::Graphics& gfx = host_->GetGraphics();
    // A forced resize skips both the device limit and the unchanged test. The probe depends on
    // this: it must ask for more than the device may give in order to see what comes back.
    if (!force) {
        // A device gives at most its largest side: asking again is no change.
        if (const int32_t most = host_->GetScreen().MaxRenderTargetSize(); most > 0) {
            W = std::min(W, most);
            H = std::min(H, most);
        }
        host::Texture* t = image_->GetImage();
        if (t && W == image_->GetWidth() && H == image_->GetHeight() && t->Format() == want) {
            // A new filter is applied to the existing texture. The result is still false, because
            // picture, contexts and recorded meshes all stay.
            if (image_->GetFilter() != filterMode) {
                t->SetFilter(Image::ToHostFilter(filterMode));
                image_->SyncFormat();
            }
            image_->SetAlphaType(alphaType);
            return false;
        }
    }
    // The camera lets go of the old texture before the image disposes it, so it never points at a
    // disposed target between here and the SetTarget below.
    if (camera_)
        camera_->SetTarget(nullptr);
    image_->Dispose();
    auto rt = gfx.CreateRenderTexture(W, H, 24, want);
    rt->SetFilter(Image::ToHostFilter(filterMode));
    // A target is shown as a picture, never tiled; clamped, the software
    // host draws it on its fast path.
    rt->SetWrap(host::WrapMode::Clamp);
    image_ = core::New<Image>(rt);
    image_->SetName(String(u"Offscreen"));
    image_->SetAlphaType(alphaType);
    if (Config::PRINT && rt->Format() != want)
        Log::Info(String::Concat({FormatName(rt->Format()), u" は使用しないでください。"}),
                  nullptr);
    if (camera_) {
        // The device may give less than asked: the camera sees what it got.
        const int32_t tw = rt->Width(), th = rt->Height();
        // Half the height as orthographic size, with the camera at the centre, makes one world
        // unit one pixel. A 512 by 256 target gets size 128 and centre (256, 128), so x runs from
        // 0 to 512 and y from 0 to 256.
        camera_->SetOrthographicSize(float(th / 2));
        const host::Vec3 p = camera_->Position();
        camera_->SetPosition({float(tw / 2), float(th / 2), p.z});
        camera_->SetTarget(rt);
    }
    // The last frame's managers go with the old dynamic context.
    std::fill(renderMesh_.begin(), renderMesh_.end(), nullptr);
    // The old context is held in last until the new one has taken its mesh builders. Disposing it
    // first would leave nothing to take over, and the first frame after a resize would have to
    // allocate its builders again. On the first resize there is no old context.
    Ref<Graphics> last = std::move(graDynamics_);
    graDynamics_ = core::New<Graphics>(this, true);
    if (last) {
        MeshManager* from = last->GetMeshManager(0);
        if (MeshManager* to = graDynamics_->GetMeshManager(0); from && to)
            to->TakeBuilders(*from);
        last->Dispose(false);
    }
    // The static context draws on: it follows the new picture.
    if (graStatics_)
        graStatics_->Init(image_.get(), camera_);
    isEmpty_ = true;
    // The new texture's contents are not cleared here. The next DrawFrame sees the flag and clears
    // it to transparent while the camera has it as target.
    clear_ = true;
    return true;
}

int32_t Offscreen::AdjustDensity(int32_t width, int32_t height, int32_t density) {
    // Products are taken in 64 bits, as a large layout times its density could overflow 32. While
    // no side has passed 1024 the limit stays unknown (-1) and the density is returned unchanged,
    // which spares small targets the probe.
    const int64_t a = int64_t(width) * density, b = int64_t(height) * density;
    if (RESOLUTION_MAX == -1 && (a > 1024 || b > 1024))
        core::Hooks::RunOnUiThread([] { ProbeResolution(); });
    if (RESOLUTION_MAX == -1)
        return density;
    int32_t d = density;
    // Lowers the density until both sides fit, but never below 1. With a limit of 8192, a 3000 by
    // 1000 layout at density 4 gives 12000, then 9000, then 6000, and ends at 2.
    while (d >= 2 && (int64_t(width) * d > RESOLUTION_MAX || int64_t(height) * d > RESOLUTION_MAX))
        --d;
    if (d != density && Config::DEBUG && !WARNING) {
        core::StringBuilder sb;
        sb.Append(u"オフスクリーンの解像度が最大サイズを超えたため、density が ")
            .Append(density)
            .Append(u" から ")
            .Append(d)
            .Append(u" へ低下しました。");
        Log::Info(sb.ToString(), nullptr);
        WARNING = true;
    }
    return d;
}

// Finds the largest usable target side by painting a square target magenta and reading a corner
// back. The sides tried are 8192, 4096 and 2048; if all three fail, the last halving leaves 1024.
// The limit is set before the loop, so even a probe that throws leaves a value other than -1 and
// is not repeated.
void Offscreen::ProbeResolution() {
    host::Camera& camera = NewCamera();
    camera.SetClear(host::CameraClear::SolidColor, {0, 0, 0, 0});
    const Ref<Offscreen> probe(new Offscreen());
    probe->Attach(camera);
    probe->DynamicRender = [](Graphics*, Offscreen* o) {
        o->Clear(255, 0, 255, 255);
        return true;
    };
    probe->SetPlaceholder();
    host::Graphics& gfx = probe->host_->GetGraphics();
    const int32_t magenta = Graphics::GetColorOfRGB(255, 0, 255);
    auto block = gfx.CreateTexture(10, 10, host::TextureFormat::ARGB32);
    RESOLUTION_MAX = 8192;
    try {
        for (int attempt = 0; attempt < 3; ++attempt) {
            probe->Resize(RESOLUTION_MAX, RESOLUTION_MAX, Image::Format::ARGB32,
                          Image::Filter::Point, true);
            probe->image_->SetAlphaType(Image::ALPHATYPE_OPAQUE);
            probe->Render();
            auto* target = static_cast<host::RenderTexture*>(probe->image_->GetImage());
            host::RenderTexture* previous = gfx.RenderTarget();
            gfx.SetRenderTarget(target);
            // The block is read from the picture's top rows, which lie at the high end of the
            // texture, except under VANTA_EDITOR, where reading starts at row 0.
            const int32_t y0 = Config::VANTA_EDITOR ? 0 : probe->GetHeight() - 10;
            gfx.ReadPixels({0, y0, 10, 10}, *block, 0, 0);
            gfx.SetRenderTarget(previous);
            const host::Color c = block->GetPixel(5, 10 - 6);
            // Both tests are needed: a device may quietly give a smaller texture than asked, or
            // give the full size and yet not draw into it.
            if (probe->GetWidth() >= RESOLUTION_MAX && Graphics::ColorToArgb(c) == magenta)
                break;
            RESOLUTION_MAX /= 2;
        }
    } catch (...) {
        probe->Dispose();
        throw;
    }
    probe->Dispose();
}

// Drawing.

void Offscreen::Render() {
    core::Hooks::RunOnUiThread([this] {
        // Without a camera, as after disposal has finished, there is nothing to draw with and the
        // call does nothing. Otherwise RenderNow leads to PostRender and DrawFrame at once,
        // instead of at the camera's turn in the frame.
        if (!camera_)
            return;
        // Called from a painting as well: what that painting holds stays.
        const Graphics::SharedState shared = Graphics::SaveSharedState();
        try {
            camera_->RenderNow();
        } catch (...) {
            Graphics::RestoreSharedState(shared);
            throw;
        }
        Graphics::RestoreSharedState(shared);
    });
}

void Offscreen::Render(Image* image, const RenderMethod& render) {
    if (!image)
        throw core::ArgumentNullException(u"image");
    core::Hooks::RunOnUiThread([&] {
        IApplication* app = IApplication::GetCurrentApp();
        if ((app && app->IsRendering()) || rendering_)
            Log::Info(String(u"Offscreen#Render:アプリケーションがレンダリング中の為、"
                             u"この関数は実行出来ません。"),
                      nullptr);
        host::Texture* texture = image->GetImage();
        if (!texture || texture->IsRenderTexture())
            throw core::ArgumentException(u"the image needs a readable texture", nullptr);
        // The render may run inside another painting: what that painting holds stays.
        const Graphics::SharedState shared = Graphics::SaveSharedState();
        host::Graphics& gfx = core::HostContext::Require().GetGraphics();
        host::RenderTexture* previous = gfx.RenderTarget();
        host::Camera& camera = NewCamera();
        camera.SetClear(host::CameraClear::SolidColor, {0, 0, 0, 0});
        const Ref<Offscreen> o(new Offscreen());
        o->Attach(camera);
        o->DynamicRender = render;
        o->SetPlaceholder();
        // Runs on success and on failure alike, so the caller gets back its render target and
        // painting state, and the temporary target's camera does not linger.
        auto finish = [&] {
            gfx.SetRenderTarget(previous);
            Graphics::RestoreSharedState(shared);
            o->Dispose();
        };
        try {
            o->Resize(image->GetWidth(), image->GetHeight(), Image::Format(texture->Format()),
                      Image::FromHostFilter(texture->Filter()), true);
            o->image_->SetAlphaType(image->GetAlphaType());
            o->Render();
            // Targets keep rows bottom-up: the picture is the top rows.
            auto* target = static_cast<host::RenderTexture*>(o->image_->GetImage());
            // The target's sides were rounded up or limited, so the copy takes the smallest of the
            // three sizes. For a 100 by 50 image on a 128 by 64 target, h is 50 and rows 14 to 63
            // are read; in a texture 64 high they are written from row 14 as well.
            const int32_t w =
                std::min(image->GetWidth(), std::min(target->Width(), texture->Width()));
            const int32_t h =
                std::min(image->GetHeight(), std::min(target->Height(), texture->Height()));
            gfx.SetRenderTarget(target);
            gfx.ReadPixels({0, target->Height() - h, w, h}, *texture, 0, texture->Height() - h);
            texture->Apply();
        } catch (...) {
            finish();
            throw;
        }
        finish();
    });
}

void Offscreen::PostRender() {
    if (!image_ || dispose_ || FormChanging())
        return;
    Sample sample(String(u"Offscreen"));
    // Targets can be drawn inside one another, through Render called from a painting. Restoring
    // the outer value, not false, keeps IsRendering true for the painting that goes on afterwards.
    const bool outer = rendering_;
    rendering_ = true;
    // Tells Dispose that the camera is in the middle of its frame, so that it puts off the
    // destruction.
    inPostRender_ = true;
    try {
        DrawFrame();
    } catch (const std::exception& e) {
        Log::Info(&e);
    }
    inPostRender_ = false;
    rendering_ = outer;
}

void Offscreen::DrawFrame() {
    Canvas* canvas = Canvas::GetInstance();
    MeshManager* dm = graDynamics_ ? graDynamics_->GetMeshManager() : nullptr;
    if (clear_) {
        Clear(0, 0, 0, 0);
        clear_ = false;
    }
    // The picture is drawn whole each frame over the last one, but what was
    // in front before must not hide it: the depth starts afresh each frame.
    if (image_ && !dispose_)
        host_->GetGraphics().Clear(host::ClearDepth | host::ClearStencil, {}, 1.0f, 0);
    if (dm && dm->CheckBrokenMesh())
        isEmpty_ = true;
    if (graStatics_) {
        for (int32_t i = 0; i < graStatics_->MeshManagerSlots(); ++i) {
            MeshManager* m = graStatics_->GetMeshManager(i);
            if (m && m->CheckBrokenMesh()) {
                // One broken static manager is enough to have the static callback run again below.
                // Recorded static meshes are otherwise reused from frame to frame.
                staticRenderd_ = false;
                isEmpty_ = true;
                break;
            }
        }
    }
    if (!staticRenderd_)
        RenderStatics();
    // renderMesh_ still holds the managers of the last drawn frame at this point; it is refilled
    // only after this frame's painting. That is why a resize and the camera's destruction null its
    // entries.
    for (int32_t i = 0; i < renderCount_; ++i) {
        if (renderMesh_[size_t(i)] && renderMesh_[size_t(i)]->AlterStaticMesh) {
            RenderAlterStatics(nullptr);
            break;
        }
    }
    if (!graDynamics_)
        return;
    Graphics* g = canvas->BeginPaint(graDynamics_.get(), -1);
    if (!g)
        return;

    Image& img = *image_;
    // The image's task counts are remembered and set to zero so DynamicRender records afresh. The
    // old touch components are copied out first, because new tasks overwrite the same slots and
    // the old ones are released only after a successful picture.
    const int32_t t = img.textRenderTasksNum_, b = img.balloonRenderTasksNum_,
                  n = img.touchTasksNum_;
    if (size_t(n) > touchComponentBuffer_.size())
        touchComponentBuffer_.resize(size_t(n));
    for (int32_t i = 0; i < n; ++i)
        touchComponentBuffer_[size_t(i)] = img.touchTasks_[size_t(i)].Component;
    img.textRenderTasksNum_ = img.balloonRenderTasksNum_ = img.touchTasksNum_ = 0;
    // Scale takes percent: density 2 becomes 200. Callbacks thus draw in layout units whatever the
    // density is.
    if (useDensity_ >= 2)
        g->Scale(float(useDensity_ * 100));
    // A missing DynamicRender counts as a drawn picture, so the static meshes are still merged.
    bool ok = true;
    try {
        if (DynamicRender)
            ok = DynamicRender(g, this);
    } catch (...) {
        canvas->EndPaint(g, -1);
        isEmpty_ = false;
        throw;
    }
    canvas->EndPaint(g, -1);
    isEmpty_ = false;

    if (!ok) {
        // The previous picture stays, and so do its tasks and what it draws with.
        if (blur_ && blurEnabled_ && ++blurFrame_ >= 3)
            EnableBlur(false);
        img.textRenderTasksNum_ = t;
        img.balloonRenderTasksNum_ = b;
        img.touchTasksNum_ = n;
        // Merge, which normally resets these counters, does not run for a skipped frame. Without
        // this the materials and images of the picture still on show would age as if unused.
        for (int32_t i = 0; i < lastRenderMaterialCount_; ++i) {
            graphics::Material* m = lastRenderMaterials_[size_t(i)].get();
            m->NotAccessFrame = 0;
            if (m->GetImage())
                m->GetImage()->SetCheckCount(Config::checkCount_);
        }
        return;
    }
    if (blur_ && !blurEnabled_) {
        EnableBlur(true);
        blurFrame_ = 0;
    } else if (!blur_ && guiSkip_) {
        // Texts, balloons and touch areas come back only with the first picture drawn after blur
        // was turned off, not at the SetBlur call.
        guiSkip_ = false;
    }
    if (auto& release = Image::TaskHooks::Get().releaseComponent) {
        for (int32_t i = 0; i < n; ++i)
            if (touchComponentBuffer_[size_t(i)])
                release(touchComponentBuffer_[size_t(i)]);
    }

    float z = float(g->CameraDepth());
    // At 16 depth bits or fewer the camera depth is scaled down and cut to a whole number: a
    // scaling of 0.5 turns 101 into 50.
    if (GetDepthBits() <= 16 && useLowDepthScaling_)
        z = float(int32_t(lowDepthScaling_ * z));
    const host::Matrix4 base = host::Matrix4::Translate(0, 0, z);
    // Entry 0 is the dynamic manager and entry i the static slot i - 1. The arrays only grow, so
    // renderCount_, not their size, says how many entries belong to this frame.
    const int32_t m = 1 + (graStatics_ ? graStatics_->MeshManagerSlots() : 0);
    if (renderMesh_.size() < size_t(m)) {
        renderMesh_.resize(size_t(m));
        renderMatrix_.resize(size_t(m));
        renderIndex_.resize(size_t(m));
        renderLength_.resize(size_t(m));
        renderList_.resize(size_t(m));
    }
    renderCount_ = m;
    renderMesh_[0] = dm;
    renderMatrix_[0] = dynamicTransform_ * base;
    // Static meshes are also raised by the picture's height, which the dynamic mesh is not. With
    // an identity transform and a height of 256, a static vertex at y = -10 lands at 246.
    const host::Matrix4 up = host::Matrix4::Translate(0, float(img.GetHeight()), 0);
    for (int32_t i = 1; i < m; ++i) {
        renderMesh_[size_t(i)] = graStatics_->GetMeshManager(i - 1);
        // A slot without a transform of its own uses the general one: with two stored, i = 1 and 2
        // take theirs and i = 3 falls back.
        const host::Matrix4& s = size_t(i) <= staticTransform_.size()
                                     ? staticTransform_[size_t(i - 1)]
                                     : staticTransformGen_;
        renderMatrix_[size_t(i)] = s * up * base;
    }
    for (int32_t i = 0; i < m; ++i) {
        const MeshManager* mm = renderMesh_[size_t(i)];
        renderIndex_[size_t(i)] = 0;
        // The manager's count bounds the list, not the vector's size. The list pointers lead into
        // the managers, so nothing may be recorded between here and the end of Merge.
        renderLength_[size_t(i)] = mm ? mm->LayerMeshesNum() : 0;
        renderList_[size_t(i)] = mm ? &mm->LayerMeshes() : nullptr;
    }
    Merge();
    MapTasks();
}

// Merges the managers' lists, which must each be ordered by Queue already. Dynamic queues 1, 3 and
// static queues 1, 2 are drawn as dynamic 1, static 1, static 2, dynamic 3.
void Offscreen::Merge() {
    host::Graphics& gfx = host_->GetGraphics();
    // The host's answer asked once a frame, not a group.
    const bool pixels = gfx.DrawsPixels();
    lastRenderMaterialCount_ = 0;
    // Room for the material of every layer mesh the managers have room for:
    // this list then grows only when theirs do, as a form comes on top, and
    // not in the frame that first draws that many.
    size_t room = 0;
    for (int32_t e = 0; e < renderCount_; ++e)
        if (renderList_[size_t(e)])
            room += renderList_[size_t(e)]->capacity();
    if (lastRenderMaterials_.capacity() < room)
        lastRenderMaterials_.reserve(room);
    constexpr int32_t kNone = std::numeric_limits<int32_t>::min();
    int32_t lastLayer = kNone;
    for (;;) {
        // The smallest head queue; on a tie the lower entry (the dynamic layer first).
        int32_t pick = -1, q = 0;
        for (int32_t e = 0; e < renderCount_; ++e) {
            if (renderIndex_[size_t(e)] >= renderLength_[size_t(e)])
                continue;
            const int32_t head = (*renderList_[size_t(e)])[size_t(renderIndex_[size_t(e)])].Queue;
            if (pick < 0 || head < q) {
                pick = e;
                q = head;
            }
        }
        if (pick < 0)
            return;
        Sample sample(String(u"DrawMesh"));
        const auto& list = *renderList_[size_t(pick)];
        // A reference, so the drawing loop below moves this manager's cursor on past the whole run
        // of equal queues before the next pick.
        int32_t& index = renderIndex_[size_t(pick)];
        const host::Matrix4& matrix = renderMatrix_[size_t(pick)];
        for (; index < renderLength_[size_t(pick)] && list[size_t(index)].Queue == q; ++index) {
            const MeshManager::LayerMesh& lm = list[size_t(index)];
            // Skipped before the layer comparison, so an empty layer neither clears the depth nor
            // counts as the last layer drawn.
            if (lm.layer->GetIndexCount() < 1)
                continue;
            // Depths only sort within one layer. Clearing them when the layer changes lets the
            // later layer cover the earlier one whatever its depths are; kNone keeps the first
            // batch from clearing.
            if (lastLayer != kNone && lm.layer->layer != lastLayer)
                gfx.Clear(host::ClearDepth, {0, 0, 0, 0}, 1.0f, 0);
            lastLayer = lm.layer->layer;
            lm.material->NotAccessFrame = 0;
            const host::Material& hm = lm.material->SetPass(0);
            Image* texture = lm.material->GetImage().get();
            for (const auto& group : lm.layer->groups) {
                if (group->indexCount < 1 || !group->mesh)
                    continue;
                MeshManager::DrawGroup(gfx, *group, matrix, hm, pixels);
                if (Log::IsLoggingDrawCall)
                    util::AddLogDrawCall(lm.material, 1);
                if (Log::IsLoggingMesh)
                    for (int32_t v = 0; v < group->vertexCount; ++v) {
                        const host::Vec3& p = group->verticies[size_t(v)];
                        util::AddLogMesh(texture, p.x, p.y, p.z);
                    }
            }
            if (texture)
                texture->SetCheckCount(Config::checkCount_);
            // Frame after frame the same materials come in the same order: a
            // slot that holds its material already is left alone, which
            // spares two atomic count changes a layer.
            if (size_t(lastRenderMaterialCount_) == lastRenderMaterials_.size())
                lastRenderMaterials_.emplace_back(Ref<graphics::Material>(lm.material));
            else if (Ref<graphics::Material>& slot =
                         lastRenderMaterials_[size_t(lastRenderMaterialCount_)];
                     slot.get() != lm.material)
                slot = Ref<graphics::Material>(lm.material);
            // Entries past this count are left from busier frames and still hold references to
            // their materials; only those below it belong to the current picture.
            ++lastRenderMaterialCount_;
        }
    }
}

// Moves the recorded text and balloon positions along with the dynamic transform. Tasks count y
// downwards and the matrix upwards, hence the sign changes: with a shift of (10, -20), a task at
// (5, 8) goes through (15, -28) to (15, 28). It must run once per recording, and a skipped frame
// returns before it, so kept tasks are not moved twice.
void Offscreen::MapTasks() {
    if (guiSkip_ || !image_)
        return;
    Image& img = *image_;
    float p[4];
    for (int32_t i = 0; i < img.textRenderTasksNum_; ++i) {
        auto& task = img.textRenderTasks_[size_t(i)];
        dynamicTransform_.TransformPoint(task.X, -task.Y, 0, p);
        task.X = p[0];
        task.Y = -p[1];
    }
    for (int32_t i = 0; i < img.balloonRenderTasksNum_; ++i) {
        auto& task = img.balloonRenderTasks_[size_t(i)];
        dynamicTransform_.TransformPoint(task.X, -task.Y, 0, p);
        task.X = p[0];
        task.Y = -p[1];
    }
}

void Offscreen::RenderStatics() {
    if (!graStatics_ || dispose_)
        return;
    if (StaticRedner) {
        Canvas* canvas = Canvas::GetInstance();
        if (Graphics* g = canvas->BeginPaint(graStatics_.get(), -1)) {
            try {
                if (useDensity_ >= 2)
                    g->Scale(float(useDensity_ * 100));
                StaticRedner(g, this);
            } catch (...) {
                canvas->EndPaint(g, -1);
                isEmpty_ = false;
                throw;
            }
            canvas->EndPaint(g, -1);
            isEmpty_ = false;
        }
    }
    // Reached also when there is no callback or no painting could be opened, so these are not
    // tried again every frame. An exception leaves the flag false, and the next frame records
    // again.
    staticRenderd_ = true;
    isEmpty_ = true;
}

void Offscreen::RenderAlterStatics(const RenderMethod& method) {
    // Without a static context an alter pass would open the screen's painting.
    if (!graStatics_)
        return;
    Canvas* canvas = Canvas::GetInstance();
    Graphics* g = canvas->BeginAlterStaticRender(graStatics_.get(), -1);
    if (!g)
        return;
    try {
        if (useDensity_ >= 2)
            g->Scale(float(useDensity_ * 100));
        if (method)
            method(g, this);
    } catch (...) {
        canvas->EndAlterStaticRender(g, -1);
        isEmpty_ = false;
        throw;
    }
    canvas->EndAlterStaticRender(g, -1);
    isEmpty_ = false;
}

// Records one numbered static slot, separate from the slot -1 painting that RenderStatics uses.
// DrawFrame pairs the slot with the transform set for the same id.
void Offscreen::RenderMultiStatics(int32_t id, const MultiRenderMethod& method) {
    if (!graStatics_ || dispose_)
        return;
    if (!method)
        throw core::ArgumentNullException(u"method");
    Canvas* canvas = Canvas::GetInstance();
    if (Graphics* g = canvas->BeginPaint(graStatics_.get(), id)) {
        try {
            if (useDensity_ >= 2)
                g->Scale(float(useDensity_ * 100));
            method(g, this, id);
        } catch (...) {
            canvas->EndPaint(g, id);
            throw;
        }
        canvas->EndPaint(g, id);
    }
    isEmpty_ = true;
}

void Offscreen::Flush() {
    if (!image_ || dispose_ || !graDynamics_)
        return;
    Sample sample(String(u"Offscreen.Flush"));
    if (MeshManager* dm = graDynamics_->GetMeshManager()) {
        // Ends the recording, draws it at once and opens a new one, so the caller can go on
        // painting. What was recorded so far is then in the target before anything that Merge
        // draws.
        dm->EndMesh();
        dm->RenderMesh(dynamicTransform_);
        dm->BeginMesh();
    }
}

void Offscreen::Clear(int32_t color) {
    if (!image_ || dispose_)
        return;
    host::Color c = Graphics::ArgbToColor(color);
    const Image::Format f = image_->GetFormat();
    // These formats have no alpha to store, so the clear colour is made opaque. Only colour is
    // cleared; depth and stencil stay.
    if (f == Image::Format::RGB24 || f == Image::Format::RGB565)
        c.a = 1;
    isEmpty_ = true;
    core::Hooks::RunOnUiThread([&] { host_->GetGraphics().Clear(host::ClearColor, c, 1.0f, 0); });
}

void Offscreen::Clear(int32_t r, int32_t g, int32_t b, int32_t a) {
    Clear(Graphics::GetColorOfRGB(r, g, b, a));
}

// Transforms.

void Offscreen::SetStaticsTransform(float x, float y, float depth, float scaleX, float scaleY) {
    const float d = float(useDensity_);
    // Offsets come in layout units with y downwards: at density 2, (10, 20) becomes (20, -40). The
    // matrix keeps the density in force at the call, so a later change of density needs a new
    // call.
    SetStaticsTransform(Trs(x * d, -(y * d), -depth, scaleX, scaleY));
}

void Offscreen::SetStaticsTransform(const host::Matrix4& matrix) {
    staticTransformGen_ = matrix;
    // Overwrites the transforms of single slots as well, so those have to be set after this one.
    std::fill(staticTransform_.begin(), staticTransform_.end(), matrix);
}

void Offscreen::SetMultiStaticsTransform(int32_t id, int32_t x, int32_t y, int32_t depth,
                                         float scaleX, float scaleY) {
    const int32_t d = useDensity_;
    SetMultiStaticsTransform(id, Trs(float(x * d), float(-(y * d)), float(-depth), scaleX, scaleY));
}

void Offscreen::SetMultiStaticsTransform(int32_t id, const host::Matrix4& matrix) {
    if (id < 0)
        throw core::ArgumentOutOfRangeException(u"id");
    if (size_t(id) >= staticTransform_.size())
        staticTransform_.resize(size_t(id) + 1, staticTransformGen_);
    staticTransform_[size_t(id)] = matrix;
}

void Offscreen::SetDynamicsTransform(float x, float y, float depth, float scaleX, float scaleY) {
    const float d = float(useDensity_);
    dynamicTransform_ = Trs(x * d, -(y * d), -depth, scaleX, scaleY);
}

// Blur.

void Offscreen::SetBlur(bool value) {
    if (value == blur_)
        return;
    blur_ = value;
    // The shader is looked up only the first time blur is turned on, and only when a lookup hook
    // is installed.
    if (value && !blurMade_) {
        blurMade_ = true;
        if (findBlurShader && !findBlurShader(String(kBlurShader)))
            throw core::Exception(String::Concat({kBlurShader, u" が見つかりません"}));
    }
    blurFrame_ = 0;
    EnableBlur(blur_);
    if (value) {
        // The blurred picture shows no texts, balloons or touch areas.
        guiSkip_ = true;
        if (image_)
            image_->textRenderTasksNum_ = image_->balloonRenderTasksNum_ = image_->touchTasksNum_ =
                0;
    }
}

void Offscreen::EnableBlur(bool on) {
    // blurEnabled_ is what the camera does now and blur_ what was asked for; the two differ after
    // skipped frames have paused the blur.
    blurEnabled_ = on;
    if (camera_)
        camera_->SetBlur(on, 1, 1.0f);
}

// Disposal.

void Offscreen::Dispose() {
    // Destroying the camera and leaving the list both drop references, and either could be the
    // last one. This one keeps the object alive until the function ends.
    const Ref<Offscreen> keep(this);
    core::Hooks::RunOnUiThread([this, &keep] {
        // Set first, because with a delayed destruction the image and contexts live on for a
        // while, and this flag is what stops layout and drawing until then.
        dispose_ = true;
        if (camera_) {
            host::Camera& camera = *camera_;
            camera.SetTarget(nullptr);
            host::Cameras& cameras = host_->GetCameras();
            if (host_->GetDevice().DeviceModel() == kSlowReleaseModel)
                cameras.DestroyAfter(camera, kSlowReleaseSeconds);
            else if (inPostRender_)
                cameras.DestroyAfter(camera, 0);  // not from inside its own frame
            else
                cameras.Destroy(camera);
        }
        // Out of the list at once: disposed targets would pile up until DisposeAll.
        auto& list = TargetList();
        list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    });
}

void Offscreen::DisposeAll() {
    auto& list = TargetList();
    while (!list.empty()) {
        const Ref<Offscreen> last = list.back();
        last->Dispose();
        // Dispose normally removes the target itself. Popping it when it is still at the end makes
        // sure the loop comes to an end.
        if (!list.empty() && list.back() == last)
            list.pop_back();
    }
}

void Offscreen::OnCameraDestroyed() {
    // Cleared first, so nothing below can reach the dying camera. The managers' raw pointers are
    // nulled before the contexts owning them are released, and dropping the render callbacks frees
    // whatever they captured, which may include a reference to this target.
    camera_ = nullptr;
    if (image_)
        image_->Dispose();
    if (graDynamics_)
        graDynamics_->Dispose(false);
    if (graStatics_)
        graStatics_->Dispose(false);
    std::fill(renderMesh_.begin(), renderMesh_.end(), nullptr);
    renderCount_ = 0;
    image_ = nullptr;
    graDynamics_ = nullptr;
    graStatics_ = nullptr;
    DynamicRender = nullptr;
    StaticRedner = nullptr;
    isEmpty_ = true;
}

}  // namespace tovel::vanta::ui
