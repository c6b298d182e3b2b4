// The desktop host's scripted input seen by the framework: pushed SDL events
// after the first 10 frames reach the surfaces as motion events of the mouse
// path and touch-area events, and the keypad decides the keys the framework
// polls, frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/app/FormManagerBase.h"
#include "tests/framework/input/TouchRig.h"
#include "tests/host/desktop/SdlDriver.h"

namespace host::desktop::testing {
namespace {

using namespace touchtest;
using tovel::vanta::form::FormManagerBase;

// What one frame showed the framework.
struct Seen {
    std::vector<std::string> motion;  // "DOWN 30,40 mouse"
    std::vector<std::string> touch;   // touch-area events
    bool select = false, soft1 = false, right = false, back = false;
};

std::string ActionName(int32_t a) {
    switch (a) {
        case MotionEvent::ACTION_DOWN:
            return "DOWN";
        case MotionEvent::ACTION_UP:
            return "UP";
        case MotionEvent::ACTION_MOVE:
            return "MOVE";
        case MotionEvent::ACTION_POINTER_2_DOWN:
            return "POINTER_2_DOWN";
        case MotionEvent::ACTION_POINTER_2_UP:
            return "POINTER_2_UP";
        default:
            return std::to_string(a);
    }
}

class RecordingSurface : public ProbeSurface {
  public:
    void OnReceiveTouchEvent(const MotionEvent& e) override {
        motion.push_back(ActionName(e.GetAction()) + " " + std::to_string(int(e.GetX())) + "," +
                         std::to_string(int(e.GetY())) + (e.IsMousePointer() ? " mouse" : ""));
        ProbeSurface::OnReceiveTouchEvent(e);
    }
    std::vector<std::string> motion;
};

// The touch rig's application, reading the keypad after each decision.
class KeyApp : public ProbeApp {
  public:
    KeyApp(ProbeManager& m, RecordingSurface& s) : ProbeApp(m), surface(s) {}
    void OnUpdate() override {
        ProbeApp::OnUpdate();
        Canvas* c = Canvas::GetInstance();
        Seen f;
        f.select = c->CheckKeyPulse(Canvas::KEY_SELECT);
        f.soft1 = c->CheckKeyState(Canvas::KEY_SOFT1);
        f.right = c->CheckKeyRepeat(Canvas::KEY_RIGHT);
        f.back = c->CheckKeyPulse(Canvas::KEY_BACK);
        f.motion = std::exchange(surface.motion, {});
        f.touch = std::exchange(surface.events, {});
        frames.push_back(std::move(f));
    }
    RecordingSurface& surface;
    std::vector<Seen> frames;
};

std::string Bits(const std::vector<Seen>& f, size_t from, size_t to, bool Seen::*flag) {
    std::string s;
    for (size_t i = from; i < to && i < f.size(); ++i)
        s += f[i].*flag ? '1' : '0';
    return s;
}
bool Has(const std::vector<std::string>& v, const std::string& item) {
    return std::find(v.begin(), v.end(), item) != v.end();
}

using FrameworkInput = SdlTest;

TEST_F(FrameworkInput, PushedEventsReachTheSurfacesAndTheKeypad) {
    rendertest::ResetRenderStatics();
    Config::ResetForTest();
    Config::VANTA_EDITOR = false;
    Config::DEBUG = false;
    ResetInputHooks();
    {
        ProbeManager manager;
        RecordingSurface surface;
        KeyApp probe(manager, surface);
        FormManagerBase forms;  // the back handling's last stop: the quit question
        probe.frameOf = [this] { return host ? host->FrameCount() : 0; };
        DesktopOptions o;
        o.windowWidth = 480;
        o.windowHeight = 600;
        o.dataPath = dir.path();
        std::string error;
        std::unique_ptr<DesktopHost> desk = DesktopHost::Open(probe, o, error);
        ASSERT_TRUE(desk) << error;
        host = std::move(desk);
        host->SetPacer(
            FramePacer([this] { return fakeNow; }, [this](FramePacer::Nanos d) { fakeNow += d; }));
        core::HostContext::Scope scope(host.get());
        InstallInputHooks();
        Canvas::GetInstance()->Init();
        SetSurfaceManager(&manager);
        DesktopHost* h = host.get();
        // Touches count only after the start-up frames.
        TouchInput::Get().totalFrames = [h] { return int32_t(h->FrameCount()) + 100; };
        surface.areas = {{"a", 1, 60, 130, 120, 40}};
        manager.Add(&surface);

        h->RunFrames(10);
        Button(true, At(30, 40));  // a click within one frame: frames 10 and 11
        Button(false, At(30, 40));
        h->RunFrames(3);  // 10 to 12
        Button(true, At(80, 150));
        h->RunFrames(1);  // 13: pressed on the area
        for (int col : {100, 130, 170}) {
            Motion(At(col, 150));
            h->RunFrames(1);  // 14 to 16
        }
        Button(false, At(170, 150));
        h->RunFrames(2);  // 17, 18
        Tap(SDLK_RETURN);
        h->RunFrames(3);  // 19 to 21
        Tap(SDLK_F1);
        h->RunFrames(3);  // 22 to 24
        Key(SDLK_RIGHT, true);
        h->RunFrames(12);  // 25 to 36
        Key(SDLK_RIGHT, false);
        h->RunFrames(2);  // 37, 38
        Motion(At(120, 150));
        h->RunFrames(1);  // 39
        Wheel(1);
        h->RunFrames(2);  // 40, 41
        EXPECT_FALSE(forms.CheckShowTerminationDialog());
        Tap(SDLK_ESCAPE);
        h->RunFrames(3);  // 42 to 44
        EXPECT_TRUE(forms.CheckShowTerminationDialog()) << "Escape may end the game";

        const auto& f = probe.frames;
        ASSERT_GE(f.size(), 45u);
        for (size_t i = 0; i < 10; ++i)
            EXPECT_TRUE(f[i].motion.empty()) << i;
        // The quick click, spread over two frames, at its screen pixel (y down).
        EXPECT_EQ(f[10].motion, std::vector<std::string>{"DOWN 30,40 mouse"});
        EXPECT_TRUE(Has(f[11].motion, "UP 30,40 mouse")) << f[11].motion.size();
        // The drag: down on the area, moves across it, up; the area hears all of it.
        EXPECT_TRUE(Has(f[13].motion, "DOWN 80,150 mouse"));
        EXPECT_TRUE(Has(f[16].motion, "MOVE 170,150 mouse"));
        EXPECT_TRUE(Has(f[17].motion, "UP 170,150 mouse"));
        std::string touch;
        for (size_t i = 13; i <= 18; ++i) {
            for (const std::string& e : f[i].touch)
                touch += (touch.empty() ? "" : " ") + e;
            touch += i < 18 ? " |" : "";
        }
        EXPECT_EQ(touch,
                  "a:ENTER a:ON a:DOWN | a:DRAG(20,0) a:ON | a:DRAG(50,0) a:ON | a:DRAG(90,0) "
                  "a:ON | a:DRAG(90,0) a:UP a:LEAVE a:LOST |");
        // Keys: one select pulse, soft key 1 for one decision, the arrow
        // repeating from its 11th frame, Escape through the back handling.
        EXPECT_EQ(Bits(f, 19, 22, &Seen::select), "100");
        EXPECT_EQ(Bits(f, 22, 25, &Seen::soft1), "100");
        EXPECT_EQ(Bits(f, 25, 39, &Seen::right), "10000000001100");
        EXPECT_EQ(Bits(f, 42, 45, &Seen::back), "100");
        for (size_t i = 0; i < f.size(); ++i) {
            if (i < 19 || i > 21) {
                EXPECT_FALSE(f[i].select) << i;
            }
        }
        // The wheel: a pinch around the pointer, its second finger down.
        EXPECT_EQ(f[40].motion,
                  (std::vector<std::string>{"DOWN 120,150 mouse", "POINTER_2_DOWN 120,150 mouse",
                                            "MOVE 120,150 mouse"}));
        SetSurfaceManager(nullptr);
        ResetInputHooks();
        host.reset();
    }
    Config::ResetForTest();
    rendertest::ResetRenderStatics();
}

}  // namespace
}  // namespace host::desktop::testing
