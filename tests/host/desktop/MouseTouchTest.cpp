// The desktop host's mouse reaching the touch surfaces: a click in the window
// presses the touch area drawn under it, through the framework's mouse path.

#include <gtest/gtest.h>

#include "tests/framework/input/TouchRig.h"
#include "tests/host/desktop/SdlDriver.h"

namespace host::desktop::testing {
namespace {

using MouseTouch = SdlTest;

// The press goes down at (150, 40), inside b, which spans 130 to 230 across and 20 to 80 down, and
// outside a, which ends at 120. An event for a would show that the window position was mapped
// wrongly.
TEST_F(MouseTouch, AClickInTheWindowTapsTheAreaUnderIt) {
    using namespace touchtest;
    rendertest::ResetRenderStatics();
    Config::ResetForTest();
    Config::VANTA_EDITOR = false;
    ResetInputHooks();
    {
        ProbeManager manager;
        ProbeApp probe(manager);
        int frame = 0;
        probe.frameOf = [&] { return frame; };
        DesktopOptions o;
        o.windowWidth = 480;
        o.windowHeight = 600;
        o.dataPath = dir.path();
        std::string error;
        std::unique_ptr<DesktopHost> desk = DesktopHost::Open(probe, o, error);
        ASSERT_TRUE(desk) << error;
        // The fixture's host is what the test drives from here on. Its pacer gets a fake clock
        // that sleeping moves forward, so the frames take no real time.
        host = std::move(desk);
        host->SetPacer(
            FramePacer([this] { return fakeNow; }, [this](FramePacer::Nanos d) { fakeNow += d; }));
        core::HostContext::Scope scope(host.get());
        InstallInputHooks();
        Canvas::GetInstance()->Init();
        SetSurfaceManager(&manager);
        // A frame count well past the start-up frames, during which touches are ignored.
        TouchInput::Get().totalFrames = [] { return 1000; };
        ProbeSurface s;
        s.areas = {{"a", 1, 20, 20, 100, 60}, {"b", 1, 130, 20, 100, 60}};
        manager.Add(&s);

        host->RunFrames(3);
        Button(true, At(150, 40));  // on b
        host->RunFrames(2);
        Button(false, At(150, 40));
        host->RunFrames(3);
        std::string got;
        for (const std::string& e : s.events)
            got += (got.empty() ? "" : " ") + e;
        EXPECT_EQ(got, "b:ENTER b:ON b:DOWN b:ON b:CLICK b:UP b:LEAVE b:LOST");
        // The host belongs to the fixture and would outlive this block, but it was opened on
        // probe, so it has to go before probe does.
        ResetInputHooks();
        host.reset();
    }
    Config::ResetForTest();
    rendertest::ResetRenderStatics();
}

}  // namespace
}  // namespace host::desktop::testing
