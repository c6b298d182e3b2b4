/*
 * Runs forms inside a complete headless application, so that a test can push them, press keys or
 * tap, and then read back touch areas and pixels. The host drives RigApp, whose update executes
 * the form manager and whose repaint asks it to draw; the one surface hands its Draw back to that
 * manager. Rig owns all these parts and, while it lives, has class-wide hooks, clock and settings
 * pointing at itself, so two Rigs must not be alive together. Key and Tap only queue input:
 * nothing reacts until Frames runs the host.
 */
#pragma once
// The ready-made forms on the headless host: a form manager drawn by one
// game-view surface, Canvas with the input and component hooks, text through
// FreeType, and a small window animation standing in for the framework's
// picture set. Every class-wide state is put back afterwards.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/forms/LibraryForms.h"
#include "framework/forms/LibraryPictures.h"
#include "framework/input/InputHooks.h"
#include "framework/input/Surface.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/text/Balloon.h"
#include "framework/text/Seb.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "host/headless/HeadlessHost.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/host/headless/TempDir.h"
#include "tools/mkseb/SebFile.h"

namespace formstest {

using tovel::common::cfg::Config;
using tovel::vanta::form::FormBase;
using tovel::vanta::form::FormManagerBase;
using tovel::vanta::ui::AppHooks;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::SurfaceBase;
using tovel::vanta::ui::SurfaceManagerBase;
using tovel::vanta::ui::TouchEvent;

// The game's surface: the whole screen, drawing the forms.
class GameViewSurface : public SurfaceBase {
  public:
    explicit GameViewSurface(FormManagerBase& m) : forms(m) {}
    void OnTouchEvent(TouchEvent&) override {}
    void Draw(Graphics* g) override { forms.Draw(g); }
    bool IsGameSurface() override { return true; }
    void RotateClear() override {}
    FormManagerBase& forms;
};

// Holds the surface by pointer without owning it, so the surface must outlive the manager. Entry 0
// exists from construction on, which AdjustSurfaceLayout relies on.
class GameViewManager : public SurfaceManagerBase {
  public:
    GameViewManager(SurfaceBase& s, int w, int h) : w_(w), h_(h) { surfaceList_.push_back(&s); }
    void AdjustSurfaceLayout() override {
        surfaceList_[0]->SetLocation(0, 0);
        surfaceList_[0]->SetSize(w_, h_);
    }
    void DrawComponents(Graphics*) override {}

  private:
    int w_, h_;
};

// Forwards host callbacks to the manager: forms update in OnUpdate, and drawing and input arrive
// through OnGui.
class RigApp : public host::Application {
  public:
    explicit RigApp(FormManagerBase& m) : forms(m) {}
    void OnCreate(host::Host&) override {}
    void OnStart() override {}
    void OnUpdate() override { forms.Execute(); }
    void OnLateUpdate() override {}
    void OnBeforeRender() override {}
    void OnGui(host::GuiEventType e) override {
        // The touch-cancel check runs for each event, before any drawing or input handling.
        // Repaint then only draws, and events of type Other go no further.
        AppHooks::Get().canvasCheckTouchCancel();
        if (e == host::GuiEventType::Repaint)
            forms.OnDraw();
        else if (e != host::GuiEventType::Other)
            AppHooks::Get().canvasInputUpdate();
    }
    FormManagerBase& forms;
};

// Frame 0: layers 0 to 8 a nine-piece box, 9 to 11 the title bar; frames 1
// to 3: layers 0 to 2 the normal, selected and current bars.
inline core::Ref<tovel::vanta::ui::Seb> WindowAnimation() {
    // Indexed as row * 3 + column: columns are 8, 4 and 8 wide and rows 8, 4 and 8 high, so the
    // pieces make a 20 x 20 box.
    const int w[9] = {8, 4, 8, 8, 4, 8, 8, 4, 8}, h[9] = {8, 8, 8, 4, 4, 4, 8, 8, 8};
    const char* box[9] = {"ff6a4020", "ff6a4020", "ff6a4020", "ff6a4020", "fff4e8d0",
                          "ff6a4020", "ff6a4020", "ff6a4020", "ff6a4020"};
    // Entry 0 colours the title bar in frame 0; entries 1 to 3 are indexed directly by frame
    // number.
    const char* bar[4] = {"ff284890", "ffd8c8a8", "fffff0c0", "ff90c890"};
    std::string text = "frames 4\n";
    auto key = [](int f, int kw, int kh, const char* color, int kx = 0, int ky = 0) {
        return "key " + std::to_string(f) + " tex=-2 x=" + std::to_string(kx) +
               " y=" + std::to_string(ky) + " w=" + std::to_string(kw) +
               " h=" + std::to_string(kh) + " color=" + color + "\n";
    };
    // Layer order is the contract with the drawing code. Layer 4, for example, gets x=8, y=8, w=4,
    // h=4, the box's centre.
    for (int l = 0; l < 12; ++l) {
        text += "layer\n";
        if (l < 9) {
            // The middle row sits below the top corners, the centre right of the left edge.
            text += key(0, w[l], h[l], box[l], l == 4 ? 8 : 0, l >= 3 && l <= 5 ? 8 : 0);
        } else {
            text += key(0, l == 10 ? 4 : 6, 16, bar[0]);
        }
        // The first three layers carry keys for all four frames: box pieces in frame 0, then the
        // 6, 4 and 6 wide parts of a bar in frames 1 to 3.
        if (l < 3)
            for (int f = 1; f < 4; ++f)
                text += key(f, l == 1 ? 4 : 6, 16, bar[f]);
    }
    // The text goes through the asset tool's parser and writer, so the animation is loaded from
    // binary data instead of being filled in by hand.
    const auto bytes = sweetshop::tools::WriteSeb(sweetshop::tools::ParseSeb(text));
    return core::New<tovel::vanta::ui::Seb>(
        core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
}

// One touch component copied by value, so a list of them can be compared whole and stays valid
// after the next draw.
struct Area {
    int32_t id, x, y, w, h, value;
    bool operator==(const Area&) const = default;
};
// The value is printed in hex because its upper 16 bits are the type and its lower 16 the number,
// as in 20005. Decimal is restored so that later output is unaffected.
inline std::ostream& operator<<(std::ostream& o, const Area& a) {
    return o << "{" << a.id << " " << a.x << "," << a.y << " " << a.w << "x" << a.h << " "
             << std::hex << a.value << std::dec << "}";
}

class Rig {
  public:
    explicit Rig(int w = 240, int h = 300)
        : surface(forms),
          manager(surface, w, h),
          app(forms),
          host(app, Options(dir, w, h)),
          scope(&host) {
        // Resets come before installs, so nothing left by an earlier test survives and no reset
        // wipes out a hook that was just installed. A test that changes Config must do so after
        // constructing its Rig.
        rendertest::ResetRenderStatics();
        Config::ResetForTest();
        Config::VANTA_EDITOR = false;
        Config::DEBUG = false;
        tovel::vanta::ui::ResetInputHooks();
        tovel::vanta::form::ResetLibraryForms();
        // Virtual milliseconds become nanoseconds: 16 ms gives 16000000. The 64-bit factor
        // matters, since a 32-bit product would overflow after about two seconds.
        java::lang::JSystem::SetClockSource(
            [this] { return host.VirtualClock()->NowMillis() * int64_t(1000000); });
        Graphics::DepthBits = 24;
        tovel::vanta::ui::Font::ResetForTest();
        tovel::vanta::ui::TextLayout::ResetForTest();
        tovel::vanta::ui::TextDrawing::ResetForTest();
        tovel::vanta::ui::Balloon::ResetForTest();
        tovel::vanta::ui::TextDrawing::Install();
        tovel::vanta::form::InstallLibraryForms();
        Canvas::GetInstance()->Init();
        tovel::vanta::ui::SetSurfaceManager(&manager);
        // Touch code sees the host's count plus 100, so frame 0 reads as 100.
        tovel::vanta::ui::TouchInput::Get().totalFrames = [this] {
            return host.FrameCount() + 100;
        };
        window = WindowAnimation();
        // Hands out a borrowed pointer; the window member keeps the animation alive. Any other
        // slot yields null.
        tovel::vanta::form::LibraryPictures::Get().animation =
            [this](int32_t slot) -> tovel::vanta::ui::Seb* {
            return slot == tovel::vanta::form::LibraryPictures::SEB_WINDOW ? window.get() : nullptr;
        };
    }
    // The forms leave first and two more frames run while hooks, clock and surface are still in
    // place; only then are the class-wide states reset. The clock source must go before the host
    // member that its lambda reads.
    ~Rig() {
        forms.RemoveAllForms();
        host.Run(2);
        tovel::vanta::form::ResetLibraryForms();
        tovel::vanta::ui::ResetInputHooks();
        tovel::vanta::ui::TextLayout::ResetForTest();
        tovel::vanta::ui::TextDrawing::ResetForTest();
        tovel::vanta::ui::Font::ResetForTest();
        java::lang::JSystem::ResetClockSource();
        Config::ResetForTest();
        rendertest::ResetRenderStatics();
    }

    void Frames(int n) { host.Run(n); }
    // A key pressed and released before the next frame's decision.
    void Key(int32_t bit) { Canvas::GetInstance()->KeyClick(bit); }
    // The touch areas of the last draw pass.
    std::vector<Area> Areas() const {
        // Reflects what the forms registered while drawing, so run at least one frame after a
        // change before reading it.
        std::vector<Area> out;
        for (int32_t i = 0; i < surface.GetComponentLength(); ++i) {
            const auto* c = surface.GetComponent(i);
            out.push_back({c->id, c->x, c->y, c->width, c->height, c->value});
        }
        return out;
    }
    // A tap at logical (x, y) (y down); screen pixels equal logical units here.
    void Tap(float x, float y) {
        // The script counts y from the bottom: on a 240 high screen, y 150 becomes 90. The tap is
        // queued for the current frame number, so frames must follow.
        host.Script().Tap(host.FrameCount(), x, float(host.GetScreen().Height()) - y);
    }
    // Takes y downwards while rows are stored bottom up, so y 0 reads the last row. Red sits in
    // the low byte: a stored 0xFF20406A comes back as 0x6A4020, without alpha. The point must lie
    // inside the screen.
    uint32_t Rgb(int x, int y) {
        const auto& s = host.Renderer().Screen().surface();
        const uint32_t rgba = s.pixels[size_t(s.height - 1 - y) * size_t(s.width) + size_t(x)];
        return (rgba & 255) << 16 | ((rgba >> 8) & 255) << 8 | ((rgba >> 16) & 255);
    }
    void SavePng(const std::string& name) {
        const std::string path = dir.path() + "/" + name;
        host.SaveFramePng(path);
        // With the variable set, a second copy goes to that folder, outside the test's own
        // directory.
        if (const char* keep = std::getenv("SWEETSHOP_KEEP_PNG"))
            host.SaveFramePng(std::string(keep) + "/" + name);
    }

    // Declaration order is construction order and must stay: the host options need the directory's
    // path, the surface needs the forms, the manager the surface, the app the forms, and the scope
    // the host. Destruction runs the other way, so the scope ends before the host goes.
    host::headless::testing::TempDir dir;
    FormManagerBase forms;
    GameViewSurface surface;
    GameViewManager manager;
    RigApp app;
    host::headless::HeadlessHost host;
    core::HostContext::Scope scope;
    core::Ref<tovel::vanta::ui::Seb> window;

  private:
    // Static because it runs in the initializer list, before the Rig is complete; it may use only
    // its arguments.
    static host::headless::HeadlessOptions Options(const host::headless::testing::TempDir& d, int w,
                                                   int h) {
        host::headless::HeadlessOptions o;
        o.dataPath = d.path();
        o.width = w;
        o.height = h;
        return o;
    }
};

}  // namespace formstest
