/*
 * Lets a test script fingers on a virtual screen and read back, frame by frame, what a surface
 * received as short strings. Rig owns the host, the manager and the surfaces, ProbeApp drives the
 * manager from the host's callbacks, and ProbeSurface turns events into text that Frames collects.
 * Areas are registered at repaint, after the update step, so that step works with areas from an
 * earlier repaint. Config, the hooks, the canvas and the clock source are process-wide, so only
 * one Rig should exist at a time.
 */
#pragma once
// Touch surfaces under the headless host, frame by frame: the update step
// decides the keys (the mouse path) and runs the surfaces' frame step, the
// GUI step converts the host's touches, and the repaint registers the areas
// each surface declares. Every surface logs what it receives.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/JSystem.h"
#include "framework/input/InputHooks.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/render/Canvas.h"
#include "host/headless/HeadlessHost.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/host/headless/TempDir.h"

namespace touchtest {

using tovel::common::cfg::Config;
using namespace tovel::vanta::ui;

// The type number is the index into the table, so the order has to match the TouchEvent constants.
// Numbers outside 0 to 13 give "?".
inline const char* TypeName(int32_t t) {
    static const char* names[] = {"DOWN", "UP",   "ENTER", "LEAVE",  "MOVE",   "CLICK", "LOST",
                                  "DRAG", "GRID", "CELL",  "CANCEL", "PSTART", "PINCH", "ON"};
    return t >= 0 && t < 14 ? names[t] : "?";
}

// One event as the tables write it: "a:DOWN", drags with their amounts.
inline std::string Describe(const TouchEvent& e, const std::map<int32_t, std::string>& names) {
    // A component's value is the index of its area, which Register maps to a name. An unknown
    // value is printed as a number, and an event without a component gets no prefix. A drag reads
    // "a:DRAG(5,0)" and a cancel "a:CANCEL@10,20".
    std::string s;
    if (e.component) {
        auto it = names.find(e.component->value);
        s = (it != names.end() ? it->second : std::to_string(e.component->value)) + ":";
    }
    s += TypeName(e.type);
    if (e.type == TouchEvent::TYPE_DRAG || e.type == TouchEvent::TYPE_GRID_DRAG ||
        e.type == TouchEvent::TYPE_CELL_DRAG)
        s += "(" + std::to_string(e.dx) + "," + std::to_string(e.dy) + ")";
    if (e.type == TouchEvent::TYPE_PINCH)
        s += "(" + std::to_string(e.pinch) + ")";
    if (e.type == TouchEvent::TYPE_CANCEL)
        s += "@" + std::to_string(e.x) + "," + std::to_string(e.y);
    return s;
}

// One touch area as a test declares it. The option is a function, not a pointer, because pooled
// options are handed out again in later passes. Without one, the area is registered with a null
// option.
struct Area {
    Area(std::string n, int32_t i, int32_t ax, int32_t ay, int32_t aw, int32_t ah,
         std::function<TouchOption*()> o = nullptr, bool h = false)
        : name(std::move(n)), id(i), x(ax), y(ay), w(aw), h(ah), option(std::move(o)), held(h) {}
    std::string name;
    int32_t id = 1;
    int32_t x = 0, y = 0, w = 0, h = 0;
    std::function<TouchOption*()> option;  // made in each draw pass
    bool held = false;                     // an image's touch task holds it
};

class ProbeSurface : public SurfaceBase {
  public:
    // The event is turned into text at once, so the log keeps no pointer to the event or its
    // component.
    void OnTouchEvent(TouchEvent& e) override { events.push_back(Describe(e, names)); }
    void Draw(Graphics*) override {}
    bool IsGameSurface() override { return true; }
    void RotateClear() override {}
    bool IsPadSurface() const override { return pad; }
    // Notes the raw action before passing the event on. The call to the base class has to stay, as
    // this override would otherwise swallow the input. Only the latest move's x delta and time are
    // kept.
    void OnReceiveTouchEvent(const MotionEvent& evt) override {
        actions.push_back(evt.GetAction());
        if (evt.GetAction() == MotionEvent::ACTION_MOVE && evt.HasDelta())
            moveDelta = {evt.GetDeltaX(), evt.GetDeltaTime()};
        SurfaceBase::OnReceiveTouchEvent(evt);
    }
    void OnKeyDown(int32_t keyCode, const KeyEvent&) override {
        keys->push_back(tag + " down " + std::to_string(keyCode));
    }
    void OnKeyUp(int32_t keyCode, const KeyEvent&) override {
        keys->push_back(tag + " up " + std::to_string(keyCode));
    }
    // The index in the list serves as the component's value, and a skipped area still uses up its
    // index, so the others keep their values when one drops out. Reordering the list between
    // passes would change which name an event is logged under.
    void Register() {
        for (size_t i = 0; i < areas.size(); ++i) {
            const Area& a = areas[i];
            if (!registerArea(a.name))
                continue;
            names[int32_t(i)] = a.name;
            TouchComponent* c = AddTouchComponent(a.id, a.x, a.y, a.w, a.h, int32_t(i),
                                                  a.option ? a.option() : nullptr);
            // The pointer is checked first, since adding an area may yield no component.
            if (c && a.held)
                c->hasCount = 1;
        }
    }

    std::vector<Area> areas;
    std::map<int32_t, std::string> names;
    std::function<bool(const std::string&)> registerArea = [](const std::string&) { return true; };
    bool pad = false;
    std::vector<std::string> events;  // since the last take
    std::vector<int32_t> actions;
    std::array<float, 2> moveDelta{};
    std::string tag;
    std::vector<std::string> ownKeys;
    // Can be pointed at a vector shared by several surfaces, so that their key events land in one
    // list in the order heard, with the tag telling them apart.
    std::vector<std::string>* keys = &ownKeys;  // raw key transitions heard
};

class ProbeManager : public SurfaceManagerBase {
  public:
    void AdjustSurfaceLayout() override {}
    // Only the raw pointer is stored, so the surface must outlive its use by the manager. Rig
    // keeps the surfaces it adds.
    void Add(ProbeSurface* s) { surfaceList_.push_back(s); }
};

// The host's frames: update (key decision on the mouse path, frame step), GUI.
class ProbeApp : public host::Application {
  public:
    explicit ProbeApp(ProbeManager& m) : manager(m) {}
    void OnCreate(host::Host& h) override { host = &h; }
    void OnStart() override {}
    void OnUpdate() override {
        // Frame 0 is reported until OnCreate has supplied the host. From then on frameOf must be
        // set, because calling an empty std::function throws.
        const int frame = host ? frameOf() : 0;
        if (beforeUpdate)
            beforeUpdate(frame);
        // Keys are decided before the frame step runs. A frame listed in skipFrameStep leaves out
        // only DoEvents; its key decision and GUI step still happen.
        Canvas::GetInstance()->DecideKeyState();
        if (!skipFrameStep.count(frame))
            manager.DoEvents();
    }
    void OnLateUpdate() override {}
    void OnBeforeRender() override {}
    void OnGui(host::GuiEventType e) override {
        // The cancel check runs on every GUI event, before any sorting by type. After it, Repaint
        // registers the areas, Other does nothing more, and all remaining types convert input.
        AppHooks::Get().canvasCheckTouchCancel();
        if (e != host::GuiEventType::Repaint && e != host::GuiEventType::Other) {
            AppHooks::Get().canvasInputUpdate();
            return;
        }
        if (e != host::GuiEventType::Repaint)
            return;
        manager.ClearTouchComponent();
        manager.BeginTouchRegist(nullptr);
        // The downcast holds because the manager's Add accepts nothing but ProbeSurface. A surface
        // of another type in the list would make it undefined behaviour.
        for (SurfaceBase* s : manager.GetSurfaceList())
            static_cast<ProbeSurface*>(s)->Register();
        manager.EndTouchRegist(nullptr);
    }

    ProbeManager& manager;
    host::Host* host = nullptr;
    std::function<int()> frameOf;
    std::function<void(int)> beforeUpdate;
    std::set<int> skipFrameStep;
};

struct Rig {
    explicit Rig(host::Platform platform = host::Platform::Android, int w = 240, int h = 300)
        : app(manager), host(app, Options(dir, platform, w, h)), scope(&host) {
        // State left by an earlier test is cleared first, and the hooks are installed only after
        // their reset, which would otherwise undo them. The lambdas below capture this, so a Rig
        // must stay where it was built.
        rendertest::ResetRenderStatics();
        Config::ResetForTest();
        Config::VANTA_EDITOR = false;
        Config::DEBUG = false;
        ResetInputHooks();
        // Virtual milliseconds become nanoseconds: 30 ms reads as 30,000,000. Time therefore moves
        // with the host's clock and not with real time.
        java::lang::JSystem::SetClockSource(
            [this] { return host.VirtualClock()->NowMillis() * int64_t(1000000); });
        InstallInputHooks();
        Canvas::GetInstance()->Init();
        SetSurfaceManager(&manager);
        // Well past the start-up frames in which touches are ignored.
        TouchInput::Get().totalFrames = [this] { return host.FrameCount() + 100; };
        app.frameOf = [this] { return host.FrameCount(); };
    }
    // Runs while the host member is still alive, so the clock source that reads it is gone before
    // the host is destroyed.
    ~Rig() {
        ResetInputHooks();
        java::lang::JSystem::ResetClockSource();
        Config::ResetForTest();
        rendertest::ResetRenderStatics();
    }

    // Each surface has its own allocation, so references returned earlier stay valid when the
    // vector grows.
    ProbeSurface& AddSurface() {
        surfaces.push_back(std::make_unique<ProbeSurface>());
        manager.Add(surfaces.back().get());
        return *surfaces.back();
    }

    // Script helpers in screen pixels (y down).
    void Down(int f, int finger, float x, float y) { host.Script().TouchDown(f, finger, x, H(y)); }
    void Move(int f, int finger, float x, float y) { host.Script().TouchMove(f, finger, x, H(y)); }
    void Up(int f, int finger) { host.Script().TouchUp(f, finger); }
    // Turns y counted down from the top into y counted up from the bottom: on a screen 300 high,
    // 10 becomes 290.
    float H(float y) { return float(host.GetScreen().Height()) - y; }

    // Runs n frames and returns, per frame, the events the surface got.
    std::vector<std::string> Frames(int n, ProbeSurface& s) {
        // Gives one string per frame, with events separated by spaces and an empty string for a
        // quiet frame. Only the log of s is emptied, after each frame, so events logged before the
        // call show up in the first string and other surfaces keep collecting theirs.
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            host.Run(1);
            std::string line;
            for (const std::string& e : s.events)
                line += (line.empty() ? "" : " ") + e;
            s.events.clear();
            out.push_back(line);
        }
        return out;
    }

    // Static because it runs in the constructor's initializer list, before the host exists; it
    // uses its arguments only.
    static host::headless::HeadlessOptions Options(const host::headless::testing::TempDir& d,
                                                   host::Platform p, int w, int h) {
        host::headless::HeadlessOptions o;
        o.dataPath = d.path();
        o.platform = p;
        o.width = w;
        o.height = h;
        return o;
    }

    // The order of these members matters: they are built from top to bottom, and the host needs
    // the directory and the app, the app needs the manager, and the scope needs the host.
    host::headless::testing::TempDir dir;
    ProbeManager manager;
    ProbeApp app;
    host::headless::HeadlessHost host;
    core::HostContext::Scope scope;
    std::vector<std::unique_ptr<ProbeSurface>> surfaces;
};

}  // namespace touchtest
