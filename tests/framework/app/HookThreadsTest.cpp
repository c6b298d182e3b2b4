// The hook table under threads: workers call hooks while the application is
// created and destroyed. Run under ThreadSanitizer (SWEETSHOP_TSAN) to see
// races; without it the test still checks that the chain stays single.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "AppRig.h"

namespace {

using apptest::Journal;
using apptest::TestApp;
using core::String;

struct CleanHooks : ::testing::Test {
    void SetUp() override { Put(); }
    void TearDown() override { Put(); }
    static void Put() {
        AppHooks::Reset();
        core::Hooks::Reset();
        tovel::common::cfg::Config::ResetForTest();
    }
    using AppHooks = tovel::vanta::ui::AppHooks;
};

using HookThreads = CleanHooks;

TEST_F(HookThreads, WorkerCallsHooksWhileTheApplicationComesAndGoes) {
    std::atomic<bool> stop{false};
    std::atomic<int64_t> calls{0};
    std::thread worker([&] {
        while (!stop.load()) {
            core::Hooks& h = core::Hooks::Get();
            int64_t n = h.screenWidth() + h.screenHeight() + h.isFullscreen();
            n += h.deviceModel().size() + h.getPrefString(u"k", u"d").size();
            n += core::Hooks::TranslateText(u"text").size() +
                 core::Hooks::ReadTranslate(u"t").size();
            // The application's own table, which installers and resets rewrite.
            AppHooks& a = AppHooks::Get();
            n += a.languageGet() + (a.server() == nullptr) + a.isOffscreenRendering();
            n += a.getHttpsUrl(u"http://x").size();
            calls.fetch_add(n > 0);
        }
    });
    Journal journal;
    for (int i = 0; i < 40; ++i) {
        core::Hooks::Reset();
        AppHooks::Reset();
        AppHooks::Get().languageGet = [] { return int32_t(1); };
        TestApp app(journal);
    }
    while (calls.load() < 10)
        std::this_thread::yield();
    stop = true;
    worker.join();
}

// Resets put back the very functions built at start: a run of tests that
// reset the tables thousands of times keeps no more alive than one.
TEST_F(HookThreads, ResetsHandOutTheSameDefaults) {
    const core::Hooks coreBefore = core::Hooks::Get();
    const AppHooks appBefore = AppHooks::Get();
    core::Hooks::Get().screenWidth = [] { return int32_t(1); };
    AppHooks::Get().languageGet = [] { return int32_t(2); };
    core::Hooks::Reset();
    AppHooks::Reset();
    EXPECT_TRUE(core::Hooks::Get().screenWidth == coreBefore.screenWidth);
    EXPECT_TRUE(AppHooks::Get().languageGet == appBefore.languageGet);
    EXPECT_EQ(core::Hooks::Get().screenWidth(), 240);
    EXPECT_EQ(AppHooks::Get().languageGet(), 0);
    // The state behind the defaults starts afresh all the same.
    core::Hooks::Get().setPrefString(u"k", u"v");
    AppHooks::Get().setTranslateEnable(false);
    core::Hooks::Reset();
    AppHooks::Reset();
    EXPECT_EQ(core::Hooks::Get().getPrefString(u"k", u"none"), u"none");
    EXPECT_TRUE(AppHooks::Get().getTranslateEnable());
}

TEST_F(HookThreads, CreatingTheApplicationAgainKeepsOneChain) {
    int calls = 0;
    core::Hooks::Get().debugLog = [&](const String&) { ++calls; };
    Journal journal;
    { TestApp first(journal); }
    const core::Hooks installed = core::Hooks::Get();
    { TestApp second(journal); }
    { TestApp third(journal); }
    const core::Hooks& now = core::Hooks::Get();
    EXPECT_TRUE(now.debugLog == installed.debugLog);
    EXPECT_TRUE(now.runOnUiThread == installed.runOnUiThread);
    EXPECT_TRUE(now.screenWidth == installed.screenWidth);
    EXPECT_TRUE(now.getPrefString == installed.getPrefString);
    core::Hooks::DebugLog(u"line");  // no host: the fake, once
    EXPECT_EQ(calls, 1);
}

}  // namespace
