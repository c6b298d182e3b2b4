/*
 * Runs drawing code in a small headless application and reads back the pixels. A test builds a
 * Rig, sets the surface's paint function, may call LoadFakeSet, then calls Frame and probes with
 * Rgb. The host calls PaintApp, which handles input in its update and paints the surface through
 * the manager on a repaint event. Rig resets and replaces process-wide state such as the clock,
 * configuration and input hooks, so two rigs must not be alive at once.
 */
#pragma once
// The framework set's drawing under the headless host: one surface whose
// drawing a test gives, painted in every repaint between the registration
// brackets (so its touch areas are live in the next frame), a fixed clock
// the test moves, and a small set of plain-rectangle animations in place of
// the packaged one, each frame at its own place so a probe tells frames apart.

#include <functional>
#include <string>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/JSystem.h"
#include "framework/input/InputHooks.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/library/Razeduda.h"
#include "framework/render/Canvas.h"
#include "framework/render/Image.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/Seb.h"
#include "host/headless/HeadlessHost.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/framework/text/SebFixture.h"
#include "tests/host/headless/TempDir.h"
#include "tools/content/ArtRaster.h"

namespace librarytest {

using R::Library::Razeduda;
using tovel::common::cfg::Config;
using namespace tovel::vanta::ui;

class PaintSurface : public SurfaceBase {
  public:
    // Called anew on each Draw, so whatever it captures must outlive the frames; while it is empty
    // the surface draws nothing.
    std::function<void(Graphics&)> paint;
    void OnTouchEvent(TouchEvent&) override {}
    void Draw(Graphics* g) override {
        if (paint && g)
            paint(*g);
    }
    bool IsGameSurface() override { return true; }
    void RotateClear() override {}
};

// The surface stays the caller's: in Rig it is a member, not a heap object handed over. Layout
// adjustment is empty, so nothing here moves it.
class OneSurfaceManager : public SurfaceManagerBase {
  public:
    void AdjustSurfaceLayout() override {}
    void Add(SurfaceBase* s) { surfaceList_.push_back(s); }
};

class PaintApp : public host::Application {
  public:
    explicit PaintApp(OneSurfaceManager& m) : manager(m) {}
    void OnCreate(host::Host&) override {}
    void OnStart() override {}
    void OnUpdate() override {
        // The key state is settled before the manager hands out events, so those events see this
        // frame's state.
        Canvas::GetInstance()->DecideKeyState();
        manager.DoEvents();
    }
    void OnLateUpdate() override {}
    void OnBeforeRender() override {}
    void OnGui(host::GuiEventType e) override {
        // Runs for each GUI event, ahead of the split into input and painting.
        AppHooks::Get().canvasCheckTouchCancel();
        if (e != host::GuiEventType::Repaint) {
            if (e != host::GuiEventType::Other)
                AppHooks::Get().canvasInputUpdate();
            return;
        }
        // Without a graphics object the repaint ends here, before the registration brackets and
        // EndPaint.
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        if (!g)
            return;
        // Opaque black over the whole 240 x 300 screen wipes the previous frame; a test sets clear
        // to false to draw on top of it.
        if (clear)
            g->FillRect(0, 0, 240, 300, int32_t(0xFF000000));
        // Dropping the old components first makes each repaint rebuild the touch list instead of
        // adding to it. Drawing has to stay between the two registration calls.
        manager.ClearTouchComponent();
        manager.BeginTouchRegist(g);
        manager.Draw(g);
        manager.EndTouchRegist(g);
        Canvas::GetInstance()->EndPaint();
    }
    OneSurfaceManager& manager;
    bool clear = true;
};

// Animation f of a strip: frame k a 3 x 3 rectangle of the colour at x = 4k.
inline std::string Strip(int frames, const char* colour, int layers = 1) {
    // Strip(2, "ffffffff") gives one layer with keys at x=0 and x=4. The step of 4 leaves a
    // one-pixel gap between rectangles 3 wide, and further layers sit 4 lower each.
    std::string d = "frames " + std::to_string(frames) + "\n";
    for (int l = 0; l < layers; ++l) {
        d += "layer\n";
        for (int f = 0; f < frames; ++f)
            d += "key " + std::to_string(f) + " tex=-2 x=" + std::to_string(4 * f) +
                 " y=" + std::to_string(4 * l) + " w=3 h=3 color=" + colour + "\n";
    }
    return d;
}

struct Rig {
    // Members are built in the order they are declared, not as listed here: dir must exist before
    // host takes its path, and manager and app before the host that runs them.
    Rig() : app(manager), host(app, Options(dir)), scope(&host) {
        rendertest::ResetRenderStatics();
        Config::ResetForTest();
        Config::VANTA_EDITOR = false;
        Config::DEBUG = false;
        Razeduda::ResetForTest();
        ResetInputHooks();
        // The starting value of 1,000,000 is reported as 10^12. The callback holds this, so a Rig
        // must stay where it was built.
        java::lang::JSystem::SetClockSource([this] { return now * int64_t(1000000); });
        InstallInputHooks();
        Canvas::GetInstance()->Init();
        SetSurfaceManager(&manager);
        // Runs 100 ahead of the host's count, so input code never sees frame numbers near zero.
        TouchInput::Get().totalFrames = [this] { return host.FrameCount() + 100; };
        manager.Add(&surface);
    }
    // This body runs before the members are destroyed, so the clock callback is gone before the
    // field it reads.
    ~Rig() {
        Razeduda::ResetForTest();
        ResetInputHooks();
        java::lang::JSystem::ResetClockSource();
        Config::ResetForTest();
        rendertest::ResetRenderStatics();
    }

    // 22 animations of plain rectangles and 26 images, image 25 an opaque
    // white 80 x 80 picture.
    void LoadFakeSet() {
        set = core::New<ResourceManager>();
        set->seb = ResourceManager::SebArray(22);
        for (int i = 0; i < 22; ++i) {
            // Both gamepad strips have 30 frames at the same places, so red against white is what
            // tells them apart in a probe.
            const char* colour = i == Razeduda::BUTTONS_PS4 ? "ffff0000" : "ffffffff";
            const int frames = i == Razeduda::BUTTONS_SWITCH || i == Razeduda::BUTTONS_PS4 ? 30
                               : i == Razeduda::NEW                                        ? 16
                               : i == Razeduda::CURRENCY_POLICY                            ? 4
                                                                                           : 2;
            set->seb[i] = sebtest::Load(Strip(frames, colour));
            set->seb[i]->Resource = set.get();
        }
        set->img = SebImages(26);
        sweetshop::tools::Raster white(80, 80);
        white.FillRect(0, 0, 80, 80, {255, 255, 255, 255});
        const auto png = sweetshop::tools::EncodePng(white);
        // Each of the 26 slots gets its own Image from its own copy of the same PNG bytes, so
        // slots cannot be told apart by their pixels.
        for (int i = 0; i < 26; ++i)
            set->img[i] = core::New<Image>(core::ByteArray::CopyOf(png.data(), int32_t(png.size())),
                                           Image::Format::Default, Image::Filter::Point);
        Razeduda::resource(set);
    }
    // Advances the host by one frame but not the clock; a test that needs time to pass changes now
    // itself.
    void Frame() { host.Run(1); }
    // The screen pixel at (x, y), y down, as 0xRRGGBB.
    uint32_t Rgb(int x, int y) {
        // Rows are stored bottom up: on a screen 300 high, y=0 reads row 299. The coordinates are
        // not checked and must lie on the screen.
        const auto& s = host.Renderer().Screen().surface();
        const uint32_t rgba = s.pixels[size_t(s.height - 1 - y) * size_t(s.width) + size_t(x)];
        // Red is in the lowest byte, so a stored 0xFF483830 comes back as 0x303848, with alpha
        // dropped.
        return (rgba & 255) << 16 | ((rgba >> 8) & 255) << 8 | ((rgba >> 16) & 255);
    }

    // Static because it is called while the Rig is still being built.
    static host::headless::HeadlessOptions Options(const host::headless::testing::TempDir& d) {
        host::headless::HeadlessOptions o;
        o.dataPath = d.path();
        o.platform = host::Platform::Android;
        o.width = 240;
        o.height = 300;
        return o;
    }

    int64_t now = 1'000'000;
    host::headless::testing::TempDir dir;
    OneSurfaceManager manager;
    PaintApp app;
    host::headless::HeadlessHost host;
    core::HostContext::Scope scope;
    PaintSurface surface;
    // Null until LoadFakeSet fills it.
    core::Ref<ResourceManager> set;
};

}  // namespace librarytest
