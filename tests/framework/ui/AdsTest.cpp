// The banner height, the unit-id rule and the full-screen ad's waits,
// against the recording phone with a virtual clock.

#include <atomic>
#include <memory>

#include "framework/core/DisplayMetrics.h"
#include "framework/render/Canvas.h"
#include "framework/ui/Ads.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using tovel::vanta::native::AdMobView;
using tovel::vanta::native::InterstitialAd;
using tovel::vanta::ui::Canvas;
using tovel::vanta::util::DisplayMetrics;
using State = InterstitialAd::State;

// Drives the ad classes against a scripted phone, with time that advances just by the waits the
// code asks for. SetUp ties the system clock and the interstitial's sleep to one counter, so a
// wait of many seconds passes at once and Elapsed() tells how long the code would have blocked. A
// test scripts the phone, loads and shows the ad, then reads the elapsed time, the two overlay
// flags and the phone's call log. The ad classes keep static state, so it is reset on both sides
// of a test.
class Ads : public Bridge {
  protected:
    void SetUp() override {
        Bridge::SetUp();
        Use(Environment::Phone);
        AdMobView::ResetForTest();
        InterstitialAd::ResetForTest();
        // now_ counts milliseconds and the factor of 1,000,000 turns them into nanoseconds for the
        // clock source.
        java::lang::JSystem::SetClockSource([this] { return now_.load() * 1000000; });
        // Every wait moves the virtual clock and notes what the overlay would draw.
        InterstitialAd::SetSleep([this](int64_t ms) {
            // The flags are sampled before the clock moves and are sticky: one wait under an
            // overlay sets them, and they stay set once the overlay is gone.
            if (InterstitialAd::IsShowLoading())
                sawLoading_ = true;
            if (InterstitialAd::IsShowCountDown())
                sawCountDown_ = true;
            now_ += ms;
        });
    }
    void TearDown() override {
        InterstitialAd::ResetForTest();
        AdMobView::ResetForTest();
        DisplayMetrics::SetPhoneDisplay(nullptr);
        Bridge::TearDown();
    }
    // The phone's interstitial: its state before "show" and after it.
    void Interstitial(int32_t before, int32_t after) {
        // The arguments are the raw states the phone reports. As the tests use them, 0 is still
        // loading, 1 loaded, 2 on screen and 3 closed.
        phone.On("startInterstitialAd", JValue(Handle("Interstitial")));
        // Both handlers outlive this call, so they share the flag through a pointer copied into
        // each.
        auto shown = std::make_shared<std::atomic<bool>>(false);
        phone.On("show", [shown](std::span<const JValue>) {
            *shown = true;
            return JValue();
        });
        phone.On("getState",
                 [=](std::span<const JValue>) { return JValue(*shown ? after : before); });
    }
    int64_t Elapsed() const { return now_.load() - kStart; }
    int Count(const std::string& name) {
        const auto calls = phone.Calls();
        return int(std::count(calls.begin(), calls.end(), name));
    }

    static constexpr int64_t kStart = 1'700'000'000'000;
    std::atomic<int64_t> now_{kStart};
    bool sawLoading_ = false, sawCountDown_ = false;
};

// A text without marks is the id itself. Otherwise the id runs from the blanks after the
// language's mark to the next blank or '@': "@ja A@en B" gives "A" for Japanese, and "@ja @en B"
// gives an empty id because '@' follows at once.
TEST(AdUnitId, OneIdPerLanguageOrTheTextItself) {
    struct Case {
        std::u16string_view setting;
        bool japanese;
        std::u16string_view id;
    };
    const Case cases[] = {
        {u"@ja  A  @en  B", true, u"A"},
        {u"@ja  A  @en  B", false, u"B"},
        {u"@ja A", false, u""},  // the language's mark is missing
        {u"plain-id", false, u"plain-id"},
        {u"@ja\tA\n@en\u3000B", false, u"B"},  // tabs, line breaks and wide spaces are blanks
        {u"@jaX @ja Y", true, u"Y"},           // a mark without a blank after it is passed over
        {u"@ja @en B", true, u""},             // no id after the mark
        {u"@ja", true, u""},
        {u"@ja ", true, u""},
        {u"@ja A@en B", true, u"A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.setting).ToUtf8() + (c.japanese ? " ja" : " en"));
        EXPECT_EQ(Canvas::AdUnitIdFor(String(c.setting), c.japanese), String(c.id));
    }
}

// A mark with no id before the next mark does not end the search, so the 200,000 bare marks are
// passed over and the last one gives "Z". The text has 1.2 million characters; a search that
// rescanned the remainder at every mark would make this test crawl.
TEST(AdUnitId, ALongTextIsScannedOnce) {
    std::u16string text;
    for (int i = 0; i < 200000; ++i)
        text += u"@ja   ";
    text += u"@ja Z";
    EXPECT_EQ(Canvas::AdUnitIdFor(String(text), true), String(u"Z"));
}

// The digit fits 4 minus the elapsed seconds rounded up, held at 0: 1 ms gives 4 - 1 = 3, 1001 ms
// gives 4 - 2 = 2, and 9000 ms stays at 0. The 4 shows just at the very start.
TEST(InterstitialCountDown, ReadsFourDownToZero) {
    const int64_t t = 5000;
    const std::pair<int64_t, int32_t> cases[] = {{t, 4},        {t + 1, 3},    {t + 1000, 3},
                                                 {t + 1001, 2}, {t + 3000, 1}, {t + 3001, 0},
                                                 {t + 4000, 0}, {t + 9000, 0}};
    for (auto [now, digit] : cases)
        EXPECT_EQ(InterstitialAd::CountDownSeconds(t, now), digit) << now - t;
}

TEST_F(Ads, ShowWithTheCountDownAndNoObjectReturnsAtOnce) {
    InterstitialAd ad;
    ad.SetAdUnitId(String(u"unit"));
    EXPECT_FALSE(ad.Load());  // the phone starts none
    ad.Show();
    EXPECT_EQ(Elapsed(), 0);
    EXPECT_FALSE(sawCountDown_);
    EXPECT_EQ(Count("show"), 0);
}

TEST_F(Ads, ALoadedAdSkipsTheLoadWaitAndIsShownAfterTheCountDown) {
    Interstitial(1, 3);
    InterstitialAd ad;
    ad.SetAdUnitId(String(u"unit"));
    ASSERT_TRUE(ad.Load());
    EXPECT_TRUE(ad.IsLoaded());
    ad.Show();
    EXPECT_FALSE(sawLoading_);
    EXPECT_TRUE(sawCountDown_);
    // Exact equality: with the ad loaded and reported closed right after "show", the countdown is
    // the sole wait left.
    EXPECT_EQ(Elapsed(), InterstitialAd::COUNTDOWN_MILISECOND);
    EXPECT_EQ(Count("show"), 1);
    EXPECT_EQ(ad.GetState(), State::None);  // released after one showing
    EXPECT_FALSE(InterstitialAd::IsShowCountDown());
}

TEST_F(Ads, ALoadThatNeverEndsIsShownAfterTwentySeconds) {
    Interstitial(0, 3);
    InterstitialAd ad;
    // Without the countdown, the elapsed time below is the load wait alone.
    ad.SetEnabledCountDown(false);
    ad.SetAdUnitId(String(u"unit"));
    ASSERT_TRUE(ad.Load());
    ad.Show();
    EXPECT_TRUE(sawLoading_);
    EXPECT_FALSE(InterstitialAd::IsShowLoading());
    EXPECT_GT(Elapsed(), InterstitialAd::LOAD_WAIT_MILISECOND);
    // The wait ends at the first poll past the limit, so one sleep step of up to 10 ms may be
    // added.
    EXPECT_LE(Elapsed(), InterstitialAd::LOAD_WAIT_MILISECOND + 10);
    EXPECT_EQ(Count("show"), 1);
}

TEST_F(Ads, AnAdThatNeverClosesIsReleasedAfterTheShowWait) {
    // The state stays at 2 after "show", so nothing but the time limit can end the wait.
    Interstitial(1, 2);
    InterstitialAd ad;
    ad.SetEnabledCountDown(false);
    ad.SetAdUnitId(String(u"unit"));
    ASSERT_TRUE(ad.Load());
    ad.Show();
    EXPECT_GT(Elapsed(), InterstitialAd::SHOW_WAIT_MILISECOND);
    EXPECT_LE(Elapsed(), InterstitialAd::SHOW_WAIT_MILISECOND + 10);
    EXPECT_EQ(ad.GetState(), State::None);
}

TEST_F(Ads, LoadWithoutAUnitIdIsRefused) {
    InterstitialAd ad;
    ad.SetAdUnitId(String(u"@fr B"));  // no mark of either language
    try {
        ad.Load();
        // Reached just when Load returns normally; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const core::ArgumentException& e) {
        // The message says that the ad id is not set.
        EXPECT_EQ(e.Message(), String(u"広告IDが未設定"));
    }
    EXPECT_EQ(Count("startInterstitialAd"), 0);
}

// The switch is static and the constructor turns it on, so SetEnabledCountDown(false) has to
// follow the construction of the last ad, as in the tests above.
TEST_F(Ads, EveryNewAdTurnsTheCountDownBackOn) {
    InterstitialAd first;
    first.SetEnabledCountDown(false);
    EXPECT_FALSE(InterstitialAd::IsEnabledCountDown());
    InterstitialAd second;
    EXPECT_TRUE(InterstitialAd::IsEnabledCountDown());
}

class Density final : public DisplayMetrics::PhoneDisplay {
  public:
    Metrics GetMetrics() override {
        Metrics m;
        m.density = 2.0f;
        return m;
    }
    void GetRealSize(int32_t& x, int32_t& y) override { x = y = 0; }
};

TEST_F(Ads, BannerHeightFromTheDensityOnceOrFromTheSmartViewEveryTime) {
    DisplayMetrics::SetPhoneDisplay(std::make_shared<Density>());
    core::Hooks::Get().resolutionScaleRatio = [] { return 100.0f; };
    Config::AD_SIZE = AdMobView::BANNER;
    EXPECT_EQ(AdMobView::GetAdHeight(), 100);
    core::Hooks::Get().resolutionScaleRatio = [] { return 75.0f; };
    // The scale ratio is applied on every call: 100 * 75 / 100 = 75.
    EXPECT_EQ(AdMobView::GetAdHeight(), 75);
    EXPECT_EQ(Count("getAdHeight"), 0);

    Config::AD_SIZE = AdMobView::SMART_BANNER;
    EXPECT_EQ(AdMobView::GetAdHeight(), 0);  // no view yet
    phone.On("createAdMobView", JValue(Handle("AdMobView")));
    int32_t answer = 30;
    // Answers 40, then 50, so a cached height would show up as a repeated 40. The handler refers
    // to a local variable and must not be called after this test body.
    phone.On("getAdHeight", [&](std::span<const JValue>) { return JValue(answer += 10); });
    core::Hooks::Get().resolutionScaleRatio = [] { return 100.0f; };
    const core::Ref<core::Object> view =
        AdMobView::Create(AdMobView::SMART_BANNER, String(u"u"), 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(AdMobView::GetAdHeight(), 40);
    EXPECT_EQ(AdMobView::GetAdHeight(), 50);
    // Two calls in total also proves that the query without a view did not reach the phone.
    EXPECT_EQ(Count("getAdHeight"), 2);
}

TEST_F(Ads, OffThePhoneNoAdAndTheHostsStrip) {
    Use(Environment::OffPhone);
    // Empties the call log, so that the last check covers just what follows.
    phone.Clear();
    EXPECT_EQ(AdMobView::GetAdHeight(), 0);
    EXPECT_FALSE(AdMobView::Create(AdMobView::BANNER, String(u"u"), 0));
    InterstitialAd ad;
    ad.SetAdUnitId(String(u"unit"));
    EXPECT_FALSE(ad.Load());
    EXPECT_EQ(ad.GetState(), State::None);
    ad.Show();
    EXPECT_EQ(Elapsed(), 0);
    EXPECT_TRUE(phone.Calls().empty());
}

}  // namespace
}  // namespace platformtest
