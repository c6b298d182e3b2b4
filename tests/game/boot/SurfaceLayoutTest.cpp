// The surface manager's layout over screen sets: where the view and the
// keypad go, which mode the keypad takes, the banner's room, rotation after
// set-up, and the tap effects a resize removes.

#include <gtest/gtest.h>

#include <string>

#include "framework/core/Config.h"
#include "framework/platform/TovelPlugin.h"
#include "tests/game/boot/PadRig.h"

namespace sweetshop::test {
namespace {

using P = game::boot::GamePad;
using tovel::common::cfg::Config;

// One screen set, its own world.
struct Screen : PadRig {
    // Built by hand inside a plain TEST, so GoogleTest does not call SetUp or TearDown on it; what
    // a case needs has to happen in constructors and destructors.
    explicit Screen(host::headless::HeadlessOptions o) : PadRig(std::move(o)) {}
    // The device reports a sideways orientation from now on; with `setUp`
    // the manager is set up again, seeing it.
    void Sideways(bool setUp) {
        rig.host->GetScreen().SetOrientation(host::Orientation::LandscapeLeft);
        if (setUp) {
            // The manager has to be forgotten and set up after the orientation changes, or it
            // would keep what it found upright.
            SurfaceManager::ForgetProcess();
            SurfaceManager::Setup();
        }
        Run(2);
    }
    // The fixture base leaves TestBody pure virtual; this empty one lets a Screen be made as an
    // ordinary object.
    void TestBody() override {}
    // "mode view(x,y w×h) below" after a layout, below = the room under the view.
    std::string Layout() {
        // The room below is measured from the keypad surface's height, which a banner reduces:
        // with 150 of 1920 taken it is 1770 - 0 - 1230 = 540.
        return std::to_string(pad->GetMode()) + " " + std::to_string(view.GetX()) + "," +
               std::to_string(view.GetY()) + " " + std::to_string(view.GetWidth()) + "x" +
               std::to_string(view.GetHeight()) + " " +
               std::to_string(pad->GetHeight() - view.GetY() - view.GetHeight());
    }
    using PadRig::app;
    using PadRig::manager;
    using PadRig::pad;
    using PadRig::plugin;
    using PadRig::rig;
    using PadRig::Run;
    using PadRig::SetPadChoice;
    using PadRig::Show;
    using PadRig::view;
};

// On a 1080 wide screen a keypad unit is 3.375 pixels, so the full keypad's 540 pixels are 160
// units. At a height of 1200 only 120 pixels remain beyond the width, under 40 * 3.375 = 135, and
// the keypad overlaps the view.
TEST(SurfaceLayout, TheViewAndTheKeypadShareTheScreenAsItsSizeAllows) {
    struct Case {
        const char* name;
        int width, height;
        int32_t choice;
        int side;  // 1: sideways before set-up, 2: only after
        int banner;
        std::string layout;
        bool fullscreen;
    } cases[] = {
        {"portrait, the player's full keypad", 1080, 1920, P::MODE_FULL, 0, 0,
         "0 0,0 1080x1380 540", false},
        {"portrait, the player's soft-key bar", 1080, 1920, P::MODE_PLAIN, 0, 0,
         "1 0,0 1080x1626 294", false},
        {"too short for 40 keypad units: overlap over the whole canvas", 1080, 1200, P::MODE_FULL,
         0, 0, "2 0,0 1080x1200 0", true},
        {"room for the bar only", 1080, 1500, P::MODE_FULL, 0, 0, "1 0,0 1080x1281 219", false},
        {"landscape at set-up: the short side is the height", 1920, 1080, P::MODE_FULL, 0, 0,
         "2 0,0 1920x1080 0", true},
        {"sizes reported sideways at set-up keep the long side as the height", 1080, 1920,
         P::MODE_FULL, 1, 0, "0 0,0 1080x1380 540", false},
        {"sideways only after set-up: the short side becomes the height", 1080, 1920, P::MODE_FULL,
         2, 0, "2 0,0 1080x1920 0", true},
        {"the banner's room comes off the bottom", 1080, 1920, P::MODE_FULL, 0, 150,
         "0 0,0 1080x1230 540", false},
    };
    for (const Case& c : cases) {
        // The flag is static, so each case saves it and puts it back at the end of the loop body.
        // It is set before Show so that the first layout already leaves the banner's room.
        const bool ads = Config::ADMOB_ENABLE;
        Screen s(Options(c.width, c.height, c.banner));
        Config::ADMOB_ENABLE = c.banner > 0;
        s.SetPadChoice(c.choice);
        s.Show(core::New<ViewForm>());
        if (c.side)
            s.Sideways(c.side == 1);
        EXPECT_EQ(s.Layout(), c.layout) << c.name;
        EXPECT_EQ(s.rig.host->GetScreen().Fullscreen(), c.fullscreen) << c.name;
        if (c.banner) {
            auto* banner = SurfaceManager::Banner();
            EXPECT_EQ(banner->GetY(), 1920 - c.banner) << c.name;
            EXPECT_EQ(banner->GetHeight(), c.banner) << c.name;
        }
        Config::ADMOB_ENABLE = ads;
    }
}

TEST(SurfaceLayout, TheScaleRatiosComeFromTheApplicationsAutomaticOne) {
    Screen s(Options(1080, 1920));
    s.Show(core::New<ViewForm>());
    // Ratios are percentages: 1080 / 240 gives 450, and the keypad's is three quarters of that.
    EXPECT_FLOAT_EQ(s.view.GetScaleRatio(), 450);
    EXPECT_FLOAT_EQ(s.pad->GetScaleRatio(), 337.5f);
    EXPECT_EQ(s.pad->GetWidth(), 1080);
    EXPECT_EQ(s.pad->GetHeight(), 1920);
    // A status bar comes off the soft-key bar's room.
    s.plugin.statusBar = 1920 - 1080 - 200;
    // The status bar of 640 leaves 1920 - 1080 - 640 = 200 for the soft-key bar, less than the 294
    // it gets without one.
    s.SetPadChoice(P::MODE_PLAIN);
    s.rig.host->Run(2);
    EXPECT_EQ(s.Layout(), "1 0,0 1080x1720 200");
}

TEST(SurfaceLayout, TheHostsUsableAreaAndScaleRatioReachTheLayout) {
    host::headless::HeadlessOptions o = Options(1080, 1920);
    o.appHeight = 1800;  // a bar of the system's own
    o.scaleRatio = 400;
    Screen s(o);
    s.SetPadChoice(P::MODE_FULL);
    s.Show(core::New<ViewForm>());
    EXPECT_FLOAT_EQ(s.pad->GetScaleRatio(), 300);
    // At 400 the view is 240 * 4 = 960 wide, with (1080 - 960) / 2 = 60 free on either side. The
    // keypad takes 160 * 3 = 480 of the usable 1800, not of the full 1920, and the view gets the
    // other 1320.
    EXPECT_EQ(s.Layout(), "0 60,0 960x1320 480");
}

TEST(SurfaceLayout, TheOffThePhonePlugInAnswersWhatTheHeadlessHostIsGiven) {
    using tovel::vanta::native::PluginHooks;
    using tovel::vanta::native::TovelPlugin;
    host::headless::HeadlessOptions o = Options(1080, 1920, 120);
    o.appHeight = 1800;
    o.scaleRatio = 400;
    o.osRelease = "3.1";
    o.statusBarHeight = 48;
    o.battery = {40, true};
    Screen s(o);
    TovelPlugin::ResetForTest();
    EXPECT_EQ(TovelPlugin::GetAppWidth(), 1080);
    EXPECT_EQ(TovelPlugin::GetAppHeight(), 1800);
    // The host's own ratio is returned, not one worked out from the arguments, which would be 1080
    // / 240, or 450.
    EXPECT_FLOAT_EQ(TovelPlugin::GetScaleRatio(240, 240), 400);
    EXPECT_EQ(TovelPlugin::GetReleaseNumber(), core::String(u"3.1"));
    EXPECT_EQ(TovelPlugin::GetStatusBarHeight(), 48);
    EXPECT_EQ(PluginHooks::Get().adHeight(), 120);
    const core::JArray<int32_t> battery = TovelPlugin::GetBatteryInfo();
    EXPECT_EQ(battery[0], 2);
    EXPECT_EQ(battery[1], 40);
    s.rig.host->Phone().SetBattery({100, false});
    // The reset comes before the question so that the new charge is what gets read.
    TovelPlugin::ResetForTest();
    EXPECT_EQ(TovelPlugin::GetBatteryInfo()[1], 100);
    TovelPlugin::ResetForTest();
}

TEST(SurfaceLayout, TurningTheDeviceAfterSetUpKeepsTheOrientationFoundThen) {
    Screen s(Options(1080, 1920));
    s.SetPadChoice(P::MODE_FULL);
    s.Show(core::New<ViewForm>());
    ASSERT_EQ(s.Layout(), "0 0,0 1080x1380 540");
    s.rig.host->GetScreen().SetResolution(1920, 1080, false);
    s.rig.host->Run(3);
    s.plugin.ResetResolution();
    s.rig.host->Run(2);
    // Still the portrait layout: the height from the long side, the view
    // centred on the wide canvas.
    EXPECT_EQ(s.Layout(), "0 420,0 1080x540 540");
}

// One effect sits on each surface, to show that a change of mode clears the keypad's as well as
// the view's. The first pass repeats the same layout on purpose; the second goes from the soft-key
// bar to the full keypad.
TEST(SurfaceLayout, AModeChangeRemovesTheTapEffectsOfBothSurfaces) {
    Screen s(Options(1080, 1920));
    s.SetPadChoice(P::MODE_PLAIN);
    s.Show(core::New<ViewForm>());
    auto* effects = TouchEffectManager::GetInstance();
    effects->AddEffect(s.pad.get(), 0, 10, 10, nullptr);
    effects->AddEffect(&s.view, 0, 10, 10, nullptr);
    s.rig.host->Run(1);
    EXPECT_EQ(effects->Count(), 2);  // an unchanged layout keeps them
    s.SetPadChoice(P::MODE_FULL);
    s.rig.host->Run(1);
    EXPECT_EQ(effects->Count(), 0);
}

}  // namespace
}  // namespace sweetshop::test
