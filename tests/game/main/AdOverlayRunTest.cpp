// The full-screen ad's overlay in the running program: the loading box while
// the phone loads, the countdown tab after it, each drawn over the screen
// by the form manager while a worker waits in Show.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/core/PhoneSide.h"
#include "framework/ui/Ads.h"
#include "tests/framework/platform/PlatformRig.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

using core::JValue;
using core::String;
using tovel::vanta::native::InterstitialAd;

// The screen's colour at (x, y) from the top, 0xRRGGBB.
uint32_t At(host::headless::HeadlessHost& host, int x, int y) {
    const auto& s = host.Renderer().Screen().surface();
    const uint32_t p = s.pixels[size_t(s.height - 1 - y) * size_t(s.width) + size_t(x)];
    return (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
}

bool White(uint32_t c) {
    return c == 0xFFFFFF;
}

TEST(AdOverlayRun, TheLoadingBoxIsCentredAndTheTabRunsPastTheRightEdge) {
    Assets assets;
    GameRun run(assets);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
    host::headless::HeadlessHost& host = *run.host;

    platformtest::FakePhone phone;
    // The screen as the phone would report it, for the frames drawn meanwhile.
    phone.On("SDK_INT", int32_t(30));
    phone.On("getAppWidth", int32_t(240));
    phone.On("getAppHeight", int32_t(300));
    phone.On("getScaleRatio", 100.0f);
    std::atomic<int32_t> state{0};
    phone.On("startInterstitialAd", JValue(platformtest::Handle("Interstitial")));
    phone.On("getState", [&](std::span<const JValue>) { return JValue(state.load()); });
    phone.On("show", [&](std::span<const JValue>) {
        state = 3;
        return JValue();
    });
    core::PhoneSide::Install(&phone);
    core::PlatformEnvironment::Set(core::Environment::Phone);
    // The worker's waits move on only when the test lets them.
    std::atomic<int> permits{0};
    InterstitialAd::SetSleep([&](int64_t ms) {
        while (permits.load() == 0)
            std::this_thread::yield();
        if (permits.load() > 0)
            --permits;
        core::HostContext::Get()->GetClock().SleepMillis(ms);
    });
    std::atomic<bool> shown{false};
    std::thread worker([&] {
        InterstitialAd ad;
        ad.SetAdUnitId(String(u"unit"));
        ad.Load();
        ad.Show();
        shown = true;
    });
    // The worker's plug-in calls run in the UI thread's task pass.
    auto until = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i)
            host.Run(1);
        return done();
    };

    // Whatever fails, the worker is let go and the frames run it to its end.
    struct Ending {
        std::function<void()> f;
        ~Ending() { f(); }
    } ending{[&] {
        permits = -1;
        for (int i = 0; i < 2000 && !shown.load(); ++i)
            host.Run(1);
        worker.join();
        InterstitialAd::ResetForTest();
        core::PlatformEnvironment::Set(core::Environment::OffPhone);
        core::PhoneSide::Install(nullptr);
    }};
    ASSERT_TRUE(until([] { return InterstitialAd::IsShowLoading(); }));
    host.Run(1);
    host.SaveFramePng(::testing::TempDir() + "ad_loading.png");
    const int W = 240, H = 300, mid = H / 2;
    int left = 0, right = W - 1;
    while (left < W && !White(At(host, left, mid)))
        ++left;
    while (right > 0 && !White(At(host, right, mid)))
        --right;
    ASSERT_LT(left, right);
    EXPECT_NEAR((left + right) / 2.0, W / 2.0, 2.0);

    state = 1;
    permits = 1;
    ASSERT_TRUE(until([] { return InterstitialAd::IsShowCountDown(); }));
    host.Run(1);
    host.SaveFramePng(::testing::TempDir() + "ad_countdown.png");
    // The tab's top and bottom borders reach the last column; its right
    // border lies off the screen, so between them the last column is the fill.
    std::vector<int> border;
    for (int y = H - 1; y >= H / 2; --y)
        if (White(At(host, W - 1, y)))
            border.push_back(y);
    ASSERT_GE(border.size(), 2u);
    EXPECT_EQ(border.front() - border.back(), 16);  // a tab 17 high
    EXPECT_FALSE(White(At(host, W - 1, border.back() + 8)));

    permits = -1;  // free run to the end of the countdown and the show
    EXPECT_TRUE(until([&] { return shown.load(); }));
    EXPECT_FALSE(InterstitialAd::IsShowCountDown());
    EXPECT_EQ(state.load(), 3);
}

}  // namespace
}  // namespace sweetshop::test
