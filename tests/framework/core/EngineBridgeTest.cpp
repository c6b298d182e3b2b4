/*
 * Drives DisplayMetrics and VantaUtil without a real engine or phone by replacing callbacks in
 * core::Hooks and, for the phone path, installing a fake PhoneDisplay. A test sets its hooks
 * first, then calls DisplayMetrics::Update or a VantaUtil function, and compares what comes out.
 * Hooks and metrics are static state shared by the whole process, so the fixture resets both after
 * each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/core/DisplayMetrics.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/VantaUtil.h"

namespace {

using core::String;
using tovel::vanta::util::DisplayMetrics;
using tovel::vanta::util::VantaUtil;

class EngineBridgeTest : public ::testing::Test {
  protected:
    // Runs even when an assertion fails. Some hooks capture locals of the test body by reference,
    // so a hook left installed would refer to dead variables in the next test.
    void TearDown() override {
        DisplayMetrics::Reset();
        core::Hooks::Reset();
    }
};

// With no phone display set, the sizes come straight from the hooks: a ratio of 50 would have made
// the width 640, yet 1280 is expected. Both DPI values carry the density 1.6, not the 240 of
// DensityDPI.
TEST_F(EngineBridgeTest, OffPhoneMetrics) {
    core::Hooks::Get().screenWidth = [] { return int32_t(1280); };
    core::Hooks::Get().screenHeight = [] { return int32_t(720); };
    core::Hooks::Get().resolutionScaleRatio = [] { return 50.0f; };  // not applied off the phone
    DisplayMetrics::Update();
    EXPECT_EQ(DisplayMetrics::WidthPixels(), 1280);
    EXPECT_EQ(DisplayMetrics::HeightPixels(), 720);
    EXPECT_FLOAT_EQ(DisplayMetrics::Density(), 1.6f);
    EXPECT_EQ(DisplayMetrics::DensityDPI(), 240);
    EXPECT_FLOAT_EQ(DisplayMetrics::ScaledDensity(), 1.6f);
    EXPECT_FLOAT_EQ(DisplayMetrics::XDPI(), 1.6f);
    EXPECT_FLOAT_EQ(DisplayMetrics::YDPI(), 1.6f);
}

// No Update call here: the getter has to load the metrics itself. That needs the Reset from the
// previous teardown, or an older width would still be held.
TEST_F(EngineBridgeTest, FirstUseReadsTheMetrics) {
    core::Hooks::Get().screenWidth = [] { return int32_t(333); };
    EXPECT_EQ(DisplayMetrics::WidthPixels(), 333);
}

struct FakeDisplay : DisplayMetrics::PhoneDisplay {
    // Height comes before width in this initialiser: 1920 is the height and 1080 the width, as the
    // scaled 960 and 540 below show.
    Metrics metrics{2.0f, 320, 1920, 1080, 2.5f, 401.0f, 402.0f};
    int32_t realX = 1200, realY = 2000;
    bool failReal = false;
    Metrics GetMetrics() override { return metrics; }
    void GetRealSize(int32_t& x, int32_t& y) override {
        if (failReal)
            throw core::IOException(String(u"display gone"));
        x = realX;
        y = realY;
    }
};

TEST_F(EngineBridgeTest, PhoneMetricsAreScaled) {
    auto display = std::make_shared<FakeDisplay>();
    DisplayMetrics::SetPhoneDisplay(display);
    core::Hooks::Get().resolutionScaleRatio = [] { return 50.0f; };
    // The ratio is a percentage applied to the pixel sizes; density and DPI pass through unscaled.
    DisplayMetrics::Update();
    EXPECT_EQ(DisplayMetrics::HeightPixels(), 960);
    EXPECT_EQ(DisplayMetrics::WidthPixels(), 540);
    EXPECT_FLOAT_EQ(DisplayMetrics::Density(), 2.0f);
    EXPECT_EQ(DisplayMetrics::DensityDPI(), 320);
    EXPECT_FLOAT_EQ(DisplayMetrics::XDPI(), 401.0f);

    // From 4.4 on, full screen takes the real size.
    core::Hooks::Get().isFullscreen = [] { return true; };
    // Full screen stays on for both releases, so the version alone picks the source: 4.4.2 halves
    // the real 1200 x 2000, while 4.3 falls back to the plain metrics and 1920 gives 960 again.
    core::Hooks::Get().pluginReleaseNumber = [] { return String(u"4.4.2"); };
    DisplayMetrics::Update();
    EXPECT_EQ(DisplayMetrics::WidthPixels(), 600);
    EXPECT_EQ(DisplayMetrics::HeightPixels(), 1000);
    core::Hooks::Get().pluginReleaseNumber = [] { return String(u"4.3"); };
    DisplayMetrics::Update();
    EXPECT_EQ(DisplayMetrics::HeightPixels(), 960);

    // A failing call propagates; what was read before it stays.
    core::Hooks::Get().pluginReleaseNumber = [] { return String(u"10"); };
    display->failReal = true;
    // A new density shows how far Update got: it is stored before GetRealSize throws.
    display->metrics.density = 3.0f;
    EXPECT_THROW(DisplayMetrics::Update(), core::IOException);
    EXPECT_FLOAT_EQ(DisplayMetrics::Density(), 3.0f);
}

TEST_F(EngineBridgeTest, ReleaseNumbersAndScaling) {
    // Three pieces count as hundreds, tens and ones. A missing or empty piece is 0 and a fourth is
    // ignored, so "10" becomes 1000 and still sorts above 4.4.
    const std::pair<const char16_t*, int32_t> releases[] = {
        {u"4.4.2", 442}, {u"4.3", 430},  {u"10", 1000}, {u"7.0", 700},
        {u"5..1", 501},  {u"4.4.", 440}, {u"", 0},      {u"8.1.0.7", 810},
    };
    for (const auto& [text, value] : releases) {
        EXPECT_EQ(DisplayMetrics::ReleaseVersion(String(std::u16string_view(text))), value)
            << String(std::u16string_view(text)).ToUtf8();
    }
    EXPECT_EQ(DisplayMetrics::ScalePixels(50, 1920), 960);
    // 1081 * 75 / 100 is 810.75, and the fraction is cut off.
    EXPECT_EQ(DisplayMetrics::ScalePixels(75, 1081), 810);
    EXPECT_EQ(DisplayMetrics::ScalePixels(100, 719), 719);
}

TEST_F(EngineBridgeTest, VersionComparison) {
    core::Hooks::Get().engineVersion = [] { return String(u"2020.2.3"); };
    // True means the engine is at least the given version. A fourth piece is ignored, and blanks
    // and suffixes such as f7 are tolerated.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"2018.1.0", true},  {u"5.6.4", true},    {u"2021.1", false},     {u"2020.2.3.5", true},
        {u"2020.2.4", false}, {u"2020.2.3", true}, {u" 2020.3b1 ", false}, {u"2020.2.3f7", true},
    };
    for (const auto& [version, expected] : cases) {
        EXPECT_EQ(VantaUtil::CheckVantaVersion(String(std::u16string_view(version))), expected)
            << String(std::u16string_view(version)).ToUtf8();
    }
    // Stricter than ReleaseVersion, which reads an empty piece as 0.
    EXPECT_THROW(VantaUtil::CheckVantaVersion(u"2020..1"), core::FormatException);
    EXPECT_THROW(VantaUtil::CheckVantaVersion(u"v2020"), core::FormatException);
    EXPECT_THROW(VantaUtil::CheckVantaVersion(u"99999999999"), core::OverflowException);
    // The engine of this build passes every threshold the framework asks.
    core::Hooks::Reset();
    EXPECT_TRUE(VantaUtil::CheckVantaVersion(u"2018.1.0"));
}

TEST_F(EngineBridgeTest, ImageCallsReachTheEngine) {
    auto tex = core::New<core::Object>();
    core::Ref<core::Object> seen;
    core::Hooks::Get().encodeToPng = [&](const core::Ref<core::Object>& t) {
        seen = t;
        return core::ByteArray{0x89, 'P', 'N', 'G'};
    };
    EXPECT_EQ(VantaUtil::EncodeToPNG(tex).size(), 4);
    EXPECT_EQ(seen.get(), tex.get());
    // No hook is set for loading, so the default answer is false; the heap sizes below are
    // likewise defaults.
    EXPECT_FALSE(VantaUtil::LoadImage(tex, core::ByteArray{1, 2, 3}));
    String path;
    core::Hooks::Get().captureScreenshot = [&](const String& p) { path = p; };
    VantaUtil::CaptureScreenshot(u"shot.png");
    EXPECT_EQ(path, u"shot.png");
    EXPECT_EQ(VantaUtil::GetHeapSize(), 0);
    EXPECT_EQ(VantaUtil::GetHeapUsedSize(), 0);
}

}  // namespace
