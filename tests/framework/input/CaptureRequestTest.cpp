// A screen capture asked for with Canvas::CaptureStart is taken by the next
// key decision of a mouse-driven build, with the pause lifted, at most one
// at a time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/FormManagerBase.h"
#include "framework/input/InputHooks.h"
#include "framework/input/SurfaceManager.h"
#include "framework/render/Canvas.h"
#include "tests/framework/app/AppRig.h"

namespace {

using core::JArray;
using core::String;
using tovel::vanta::form::FormManagerBase;
using namespace tovel::vanta::ui;

class Surface final : public SurfaceBase {
  public:
    void OnTouchEvent(TouchEvent&) override {}
    void Draw(Graphics*) override {}
    bool IsGameSurface() override { return true; }
    void RotateClear() override {}
};

class Surfaces final : public SurfaceManagerBase {
  public:
    void AdjustSurfaceLayout() override {}
    void Add(SurfaceBase* s) { surfaceList_.push_back(s); }
};

// One capture procedure call, as the platform layer would get it.
struct Started {
    SurfaceBase* view;
    std::vector<std::string> table;
    bool method, toTmp, fullscreen;
};

struct Case {
    const char* name;
    host::Platform platform;
    int width, height;
    bool capturing;               // a capture runs already
    bool taken;                   // the request is seen and cleared
    std::vector<Started> starts;  // view null here stands for the first surface
};

class CaptureRequest : public ::testing::TestWithParam<Case> {};

TEST_P(CaptureRequest, TakenByTheNextKeyDecision) {
    const Case& c = GetParam();
    host::headless::HeadlessOptions o;
    o.platform = c.platform;
    o.width = c.width;
    o.height = c.height;
    apptest::Rig rig(o);
    ResetInputHooks();
    InstallInputHooks();
    Canvas* canvas = Canvas::GetInstance();
    canvas->Init();
    Surfaces surfaces;
    Surface first, second;
    surfaces.Add(&first);
    surfaces.Add(&second);
    SetSurfaceManager(&surfaces);
    FormManagerBase manager;
    std::vector<Started> starts;
    FormManagerBase::SetCaptureStarter(
        [&](FormManagerBase&, SurfaceBase* view, const JArray<String>& table,
            const FormManagerBase::OnCaptureCompleted& method, bool toTmp, bool fullscreen) {
            Started s{view, {}, bool(method), toTmp, fullscreen};
            for (const String& t : table)
                s.table.push_back(t.ToUtf8());
            starts.push_back(s);
        });
    struct Restore {
        ~Restore() {
            FormManagerBase::SetCaptureStarter(nullptr);
            SetSurfaceManager(nullptr);
            ResetInputHooks();
        }
    } restore;
    rig.app->update = [canvas] { canvas->DecideKeyState(); };

    manager.SetPause(true);
    manager.SetCapturing(c.capturing);
    canvas->CaptureStart();
    rig.host->Run(2);

    EXPECT_EQ(canvas->IsCaptureStarted(), !c.taken);
    EXPECT_EQ(manager.IsPause(), !c.taken);
    ASSERT_EQ(starts.size(), c.starts.size());
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i].view, &first);
        EXPECT_EQ(starts[i].table, c.starts[i].table);
        EXPECT_FALSE(starts[i].method);
        EXPECT_FALSE(starts[i].toTmp);
        EXPECT_TRUE(starts[i].fullscreen);
    }
}

const std::vector<Started> kDefaultSizes = {{nullptr, {}, false, false, true}};

INSTANTIATE_TEST_SUITE_P(
    Platforms, CaptureRequest,
    ::testing::Values(
        Case{"Desktop", host::Platform::DesktopPlayer, 240, 300, false, true, kDefaultSizes},
        // The one screen with a table of its own.
        Case{"DesktopAt1280x720",
             host::Platform::DesktopPlayer,
             1280,
             720,
             false,
             true,
             {{nullptr, {"1280:720,_1280_720_switch"}, false, false, true}}},
        Case{"WhileCapturing", host::Platform::DesktopPlayer, 240, 300, true, true, {}},
        // The phone's key decision has no mouse step: the request waits.
        Case{"Phone", host::Platform::Android, 240, 300, false, false, {}}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
