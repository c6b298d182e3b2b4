// The app area, the scale ratio and the screen size while a text panel is shown.

#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

host::headless::HeadlessOptions Screen(int w, int h) {
    host::headless::HeadlessOptions o;
    o.width = w;
    o.height = h;
    return o;
}

int64_t Count(const std::vector<std::string>& calls, const char* name) {
    return std::count(calls.begin(), calls.end(), name);
}

// The ratio is a percentage, the smaller of width and height fit. For 240 x 300 on 480 x 800 these
// are 200 and 266, so the width decides.
TEST_F(AppBridge, TheScaleFitsTheDesignIntoTheAppArea) {
    Start(Environment::OffPhone, Screen(480, 800));
    EXPECT_EQ(TovelPlugin::GetScaleRatio(240, 240), 200.0f);
    EXPECT_EQ(TovelPlugin::GetScaleRatio(240, 300), 200.0f);
    EXPECT_EQ(TovelPlugin::GetScaleRatio(480, 400), 100.0f);
}

TEST_F(AppBridge, ThePhoneIsAskedOncePerFrameAndRequest) {
    Start(Environment::Phone, Screen(480, 800));
    // Only differences are compared, since starting the rig may already have asked.
    const int64_t before = Count(phone.Calls(), "getScaleRatio");
    EXPECT_EQ(TovelPlugin::GetScaleRatio(240, 240), 200.0f);
    EXPECT_EQ(TovelPlugin::GetScaleRatio(240, 240), 200.0f);
    EXPECT_EQ(Count(phone.Calls(), "getScaleRatio") - before, 1);
    TovelPlugin::GetScaleRatio(240, 300);  // another request
    EXPECT_EQ(Count(phone.Calls(), "getScaleRatio") - before, 2);
    // A new frame ends the life of the kept answer, so the same request reaches the phone again.
    Host().Run(1);
    TovelPlugin::GetScaleRatio(240, 300);
    EXPECT_EQ(Count(phone.Calls(), "getScaleRatio") - before, 3);
}

TEST_F(AppBridge, ATurnedDeviceSwapsTheAppAreaAndAsksAnew) {
    Start(Environment::OffPhone, Screen(480, 800));
    EXPECT_EQ(TovelPlugin::GetAppWidth(), 480);
    EXPECT_EQ(TovelPlugin::GetAppHeight(), 800);
    EXPECT_EQ(TovelPlugin::GetScaleRatio(240, 300), 200.0f);
    Host().GetScreen().SetResolution(800, 480, false);
    Host().Run(3);  // the host reports the new size some frames later
    ASSERT_EQ(Host().GetScreen().Width(), 800);
    EXPECT_EQ(TovelPlugin::GetAppWidth(), 800);
    EXPECT_EQ(TovelPlugin::GetAppHeight(), 480);
    // The height decides now: 800 / 240 would allow 333, but 480 / 300 only 160. A ratio kept from
    // before the turn would still be 200.
    EXPECT_EQ(TovelPlugin::GetScaleRatio(240, 300), 160.0f);
}

TEST_F(AppBridge, WhileAPanelIsShownTheScreenAndScaleStayAsBefore) {
    Start(Environment::OffPhone, Screen(480, 800));
    bool shown = false;
    // The hook reads the local flag, so setting shown opens and closes the panel for the code
    // under test.
    tovel::vanta::ui::AppHooks::Get().isFepPanelCurrent = [&] { return shown; };
    EXPECT_EQ(TovelPlugin::GetWidth(), 480);
    EXPECT_EQ(TovelPlugin::GetHeight(), 800);
    EXPECT_EQ(TovelPlugin::GetScaleRatio(240, 240), 200.0f);
    shown = true;
    Host().GetScreen().SetResolution(480, 500, false);  // the keyboard takes the lower part
    Host().Run(3);
    ASSERT_EQ(Host().GetScreen().Height(), 500);
    TovelPlugin::ResetAppSize();  // even an app area asked again keeps the scale
    EXPECT_EQ(TovelPlugin::GetWidth(), 480);
    EXPECT_EQ(TovelPlugin::GetHeight(), 800);
    EXPECT_EQ(TovelPlugin::GetScaleRatio(240, 240), 200.0f);
    shown = false;
    // Once the panel is gone the real height counts at once, without another frame.
    EXPECT_EQ(TovelPlugin::GetHeight(), 500);
    EXPECT_EQ(TovelPlugin::GetScaleRatio(240, 240), 200.0f);  // min(200, 208)
    // The width allows 200 and the height 166.67, so the shrunken screen now limits the scale. The
    // quotient is not exact, hence the float comparison.
    EXPECT_FLOAT_EQ(TovelPlugin::GetScaleRatio(240, 300), 500 * 100.0f / 300);
}

}  // namespace
}  // namespace platformtest
