#pragma once
// A busy screen for timing and allocation counts: three surfaces of 100 touch
// areas each, registered in every draw pass, and one finger sliding over
// them. Each Frame() is one host frame: the touch frame step, the
// conversion of the frame's touches, then the registration pass.

#include <array>
#include <cstdint>

#include "framework/input/InputHooks.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/render/Canvas.h"
#include "host/headless/HeadlessHost.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/host/headless/TempDir.h"

namespace touchtest {

class CountingSurface : public tovel::vanta::ui::SurfaceBase {
  public:
    void OnTouchEvent(tovel::vanta::ui::TouchEvent&) override { ++events; }
    void Draw(tovel::vanta::ui::Graphics*) override {}
    bool IsGameSurface() override { return true; }
    void RotateClear() override {}
    int64_t events = 0;
};

class WorkloadManager : public tovel::vanta::ui::SurfaceManagerBase {
  public:
    void AdjustSurfaceLayout() override {}
    void Add(tovel::vanta::ui::SurfaceBase* s) { surfaceList_.push_back(s); }
};

class TouchWorkload {
  public:
    static constexpr int kLoop = 400;  // frames of one sweep of the finger

    TouchWorkload() : host(app, Options(dir)), scope(&host) {
        using namespace tovel::vanta::ui;
        rendertest::ResetRenderStatics();
        ResetInputHooks();
        for (CountingSurface& s : surfaces)
            manager.Add(&s);
        Canvas::GetInstance()->SetSurfaceManager(&manager);
        TouchInput::Get().totalFrames = [] { return 1000; };
        // One finger down at frame 0, then sliding to and fro across the screen.
        script.TouchDown(0, 0, 3, 297);
        for (int f = 1; f <= kLoop; ++f) {
            const int k = f <= kLoop / 2 ? f : kLoop - f;
            script.TouchMove(f, 0, 3.0f + float(k), 297.0f - float(k) * 1.4f);
        }
        input = static_cast<host::headless::ScriptedInput*>(&host.GetInput());
        Frame(0);
    }
    ~TouchWorkload() {
        tovel::vanta::ui::ResetInputHooks();
        rendertest::ResetRenderStatics();
    }

    void Frame() { Frame(1 + (frame_++ % kLoop)); }

    int64_t Events() const { return surfaces[0].events + surfaces[1].events + surfaces[2].events; }

    rendertest::NullApp app;
    host::headless::testing::TempDir dir;
    host::headless::HeadlessHost host;
    core::HostContext::Scope scope;
    host::headless::InputScript script;
    host::headless::ScriptedInput* input = nullptr;
    std::array<CountingSurface, 3> surfaces;
    WorkloadManager manager;

  private:
    using TouchOption = tovel::vanta::ui::TouchOption;

    void Frame(int scriptFrame) {
        clock_ += 1.0 / 30;
        input->BeginFrame(script, scriptFrame, clock_);
        manager.DoEvents();
        tovel::vanta::ui::TouchInput::Get().OnInputUpdate();
        manager.ClearTouchComponent();
        manager.BeginTouchRegist(nullptr);
        for (int32_t s = 0; s < 3; ++s) {
            for (int32_t i = 0; i < 100; ++i) {
                // A 10 x 10 grid of 24 x 30 areas; every fifth has an option.
                TouchOption* o =
                    i % 5 == 0 ? TouchOption::Create(TouchOption::FLAG_THROUGH) : nullptr;
                surfaces[size_t(s)].AddTouchComponent(s + 1, (i % 10) * 24, (i / 10) * 30, 24, 30,
                                                      i, o);
            }
        }
        manager.EndTouchRegist(nullptr);
    }

    static host::headless::HeadlessOptions Options(const host::headless::testing::TempDir& d) {
        host::headless::HeadlessOptions o;
        o.dataPath = d.path();
        return o;
    }

    int frame_ = 0;
    double clock_ = 0;
};

}  // namespace touchtest
