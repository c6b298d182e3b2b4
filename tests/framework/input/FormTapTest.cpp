// End to end: a form draws two buttons, each registering a touch area; a
// scripted tap reaches the pressed button's handler exactly once through the
// form manager's frame step, from the phone's touches and from the mouse.

#include <gtest/gtest.h>

#include "framework/app/FormManagerBase.h"
#include "tests/framework/app/FormTestSupport.h"
#include "tests/framework/input/TouchRig.h"

namespace {

using namespace touchtest;
using tovel::vanta::form::FormManagerBase;

// The game's surface: the whole screen, drawing the forms.
class GameSurface : public SurfaceBase {
  public:
    explicit GameSurface(FormManagerBase& m) : forms(m) {}
    void OnTouchEvent(TouchEvent&) override {}
    void Draw(Graphics* g) override { forms.Draw(g); }
    bool IsGameSurface() override { return true; }
    void RotateClear() override {}
    FormManagerBase& forms;
};

// The list keeps a bare pointer, so the surface has to outlive its use here; the layout size of
// 240 by 300 is the one the test gives the host.
class GameManager : public SurfaceManagerBase {
  public:
    explicit GameManager(SurfaceBase& s) { surfaceList_.push_back(&s); }
    void AdjustSurfaceLayout() override {
        surfaceList_[0]->SetLocation(0, 0);
        surfaceList_[0]->SetSize(240, 300);
    }
    void DrawComponents(Graphics*) override {}  // no overlay in a player's build
};

class GameApp : public host::Application {
  public:
    explicit GameApp(FormManagerBase& m) : forms(m) {}
    void OnCreate(host::Host&) override {}
    void OnStart() override {}
    void OnUpdate() override { forms.Execute(); }
    void OnLateUpdate() override {}
    void OnBeforeRender() override {}
    // Touch areas are registered by the repaint's drawing, while input is read on the other kinds
    // of event except Other; the cancel check runs first on every event.
    void OnGui(host::GuiEventType e) override {
        AppHooks::Get().canvasCheckTouchCancel();
        if (e == host::GuiEventType::Repaint)
            forms.OnDraw();
        else if (e != host::GuiEventType::Other)
            AppHooks::Get().canvasInputUpdate();
    }
    FormManagerBase& forms;
};

// The component's value is the loop index it was registered with, 0 or 1, which keeps it inside
// the array. The test reads this object's own counts, so a handler working on a copy would leave
// them at zero.
struct Clicks {
    int counts[2] = {0, 0};
    void operator()(TouchEvent& e) {
        if (e.type == TouchEvent::TYPE_CLICK)
            ++counts[e.component->value];
    }
};

class FormTap : public ::testing::TestWithParam<host::Platform> {};

TEST_P(FormTap, ATapReachesItsButtonOnce) {
    const host::Platform platform = GetParam();
    rendertest::ResetRenderStatics();
    Config::ResetForTest();
    Config::VANTA_EDITOR = false;
    ResetInputHooks();
    {
        // The block ends the host, forms and surface before the statics are reset below it.
        FormManagerBase forms;
        formtest::Journal journal;
        GameSurface surface(forms);
        GameManager manager(surface);
        GameApp app(forms);
        host::headless::testing::TempDir dir;
        host::headless::HeadlessHost host(app, Rig::Options(dir, platform, 240, 300));
        core::HostContext::Scope scope(&host);
        // Milliseconds become nanoseconds in 64 bits: 33 becomes 33000000. The lambda refers to
        // host, so the source is reset before the block ends.
        java::lang::JSystem::SetClockSource(
            [&] { return host.VirtualClock()->NowMillis() * int64_t(1000000); });
        InstallInputHooks();
        Canvas::GetInstance()->Init();
        SetSurfaceManager(&manager);
        // Conversion ignores touches in the first ten frames, and the tap comes at about frame 5;
        // adding 100 puts the whole run past that limit.
        TouchInput::Get().totalFrames = [&] { return host.FrameCount() + 100; };

        Clicks clicks;
        auto form = core::New<formtest::ScriptForm>(journal, "buttons");
        // Runs at each draw of the form. The buttons span x 20 to 110 and 130 to 220, both y 100
        // to 140.
        form->onDraw = [&](formtest::ScriptForm&) {
            for (int32_t i = 0; i < 2; ++i)
                surface.AddTouchComponent(1, 20 + 110 * i, 100, 90, 40, i,
                                          TouchOption::Create()->OnTouchEvent(clicks));
        };
        forms.Push(form);
        host.Run(5);  // the form is up and its buttons drawn

        // Host y counts from the bottom, so 300 - 120 is 120 from the top, between the button's
        // 100 and 140.
        const float x = 150, y = float(300 - 120);  // inside the second button
        auto& script = host.Script();
        // Script frames are absolute, so they are offset by those already run.
        const int f = host.FrameCount();
        if (platform == host::Platform::DesktopPlayer) {
            script.MouseDown(f, 0, x, y);
            script.MouseUp(f + 2, 0);
        } else {
            script.Tap(f, x, y);
        }
        host.Run(8);
        EXPECT_EQ(clicks.counts[1], 1);
        EXPECT_EQ(clicks.counts[0], 0);
        forms.RemoveAllForms();
        host.Run(2);
        ResetInputHooks();
        java::lang::JSystem::ResetClockSource();
    }
    Config::ResetForTest();
    rendertest::ResetRenderStatics();
}

INSTANTIATE_TEST_SUITE_P(Paths, FormTap,
                         ::testing::Values(host::Platform::Android, host::Platform::DesktopPlayer),
                         [](const ::testing::TestParamInfo<host::Platform>& i) {
                             return std::string(i.param == host::Platform::Android ? "Touch"
                                                                                   : "Mouse");
                         });

}  // namespace
