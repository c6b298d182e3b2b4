// The phone-only rules, against the recording fake.

#include <algorithm>

#include "framework/core/Exception.h"
#include "framework/core/JavaPlugin.h"
#include "framework/platform/AdMobPlugin.h"
#include "framework/platform/PluginBase.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using core::ByteArray;
using core::JArray;
using tovel::vanta::native::AdMobPlugin;

// Start leaves the fake's log empty, so the calls a test compares are those made by its own body
// or since its last Clear.
class OnThePhone : public AppBridge {
  protected:
    // If Start ends in another environment its ASSERT fails, and GoogleTest then skips the test
    // body.
    void SetUp() override { Start(Environment::Phone); }
    // A fresh start of the caches, the phone's log and the core answers.
    void Fresh() {
        // The answers given with On survive this, because Clear empties just the recorded calls
        // and threads. A case has to set again whatever an earlier case changed.
        TovelPlugin::ResetForTest();
        phone.Clear();
    }
    static void EngineVersion(const char* text) {
        // The hook keeps its own String rather than the pointer, so it does not depend on how long
        // the caller's text lives.
        core::Hooks::Get().engineVersion = [t = String::FromUtf8(text)] { return t; };
    }
    static void ResolutionScale(float percent) {
        core::Hooks::Get().resolutionScaleRatio = [percent] { return percent; };
    }
};

// Height and position follow different rules. At API level 25 with engine 5.2.9 the height is 0
// without a question, yet the position is still asked for and comes back as 1.
TEST_F(OnThePhone, StatusBarHeightAndPosition) {
    struct Case {
        int32_t sdk;
        const char* version;
        int32_t answer;
        float scale;
        int32_t height;
        // Whether the height question must reach the phone. It tells a 0 that came from a refused
        // answer (-10, asked) from a 0 given without asking.
        bool asked;
        int32_t position;
    };
    const Case cases[] = {
        {25, "5.2.9", 50, 100, 0, false, 1},  // an engine of 529 or below is never asked
        {25, "5.3.0", 50, 100, 50, true, 1},
        {25, "5.3.0", -10, 100, 0, true, 1},  // a negative answer counts as none
        {25, "5.3.0", 50, 75, 37, true, 1},   // 75 % of 50, plus 0.01, cut
        {26, "5.3.0", 50, 100, 0, false, 0},  // above API level 25: no bar, nothing asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sdk) + " " + c.version + " " + std::to_string(c.answer));
        Fresh();
        // The fake looks answers up by method or field name alone, so the Java class plays no
        // part, and setting a name again replaces its earlier answer.
        phone.On("SDK_INT", c.sdk);
        phone.On("getStatusBarHeight", c.answer);
        phone.On("getStatusBarPosition", int32_t(1));
        EngineVersion(c.version);
        ResolutionScale(c.scale);
        EXPECT_EQ(TovelPlugin::GetStatusBarHeight(), c.height);
        EXPECT_EQ(TovelPlugin::GetStatusBarPosition(), c.position);
        // The second read has to give the same value without a second call, which the count below
        // confirms.
        EXPECT_EQ(TovelPlugin::GetStatusBarPosition(), c.position);
        const auto calls = phone.Calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "getStatusBarHeight"), c.asked ? 1 : 0);
        // The expected position doubles as the expected count: 1 means the phone was asked, 0
        // means it was not.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "getStatusBarPosition"),
                  c.position ? 1 : 0);  // asked once, then kept
    }
}

TEST_F(OnThePhone, ReleaseNumbersKeepEveryDigitAndDot) {
    // Digits and dots are joined wherever they stand, so "8.1-beta2" loses "-beta" and becomes
    // "8.12". "Q" has neither, and the answer falls back to "7.0".
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"4.4.2", u"4.4.2"}, {u"9.0.1", u"9.0.1"}, {u"Q", u"7.0"}, {u"8.1-beta2", u"8.12"}};
    for (const auto& [release, number] : cases) {
        SCOPED_TRACE(String(std::u16string_view(release)).ToUtf8());
        Fresh();
        phone.On("RELEASE", String(std::u16string_view(release)));
        EXPECT_EQ(TovelPlugin::GetReleaseNumber(), String(std::u16string_view(number)));
        // Read twice before the log is compared, so that the single "RELEASE" entry shows the
        // value was kept.
        EXPECT_EQ(TovelPlugin::GetReleaseNumber(), String(std::u16string_view(number)));
        EXPECT_EQ(phone.Calls(), std::vector<std::string>{"RELEASE"});  // asked once
        // The display metrics read the same answer through the core hook.
        EXPECT_EQ(core::Hooks::Get().pluginReleaseNumber(), String(std::u16string_view(number)));
    }
}

TEST_F(OnThePhone, EngineVersionNumbers) {
    // The dots drop out and the number stops at the first letter: "6.1.12a7" gives 6112, without
    // the 7. The status bar cases rest on the same numbers, "5.2.9" being 529 and "5.3.0" being
    // 530.
    const std::pair<const char*, int32_t> cases[] = {
        {"6.1.12a7", 6112}, {"5.3.0", 530}, {"2018.4.2f1", 201842}};
    for (const auto& [text, number] : cases) {
        SCOPED_TRACE(text);
        Fresh();
        EngineVersion(text);
        EXPECT_EQ(TovelPlugin::GetVantaVarsion(), number);
    }
    Fresh();
    // With a letter in front there are no digits left to read, which is a format error and not a
    // 0.
    EngineVersion("f2018.4");
    EXPECT_THROW(TovelPlugin::GetVantaVarsion(), core::FormatException);
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{});  // the version is the host's text
}

TEST_F(OnThePhone, Depth24IsLookedForInTheExtensionsWithoutRegardToCase) {
    // The third list holds two near misses, names that share "GL_OES_depth" but do not go on with
    // "24".
    const std::pair<const char16_t*, bool> cases[] = {
        {u"GL_EXT_a GL_OES_depth24 GL_b", true},
        {u"gl_oes_DEPTH24", true},
        {u"GL_OES_depth_texture GL_OES_depth32", false},
        {u"", false}};
    for (const auto& [extensions, supported] : cases) {
        SCOPED_TRACE(String(std::u16string_view(extensions)).ToUtf8());
        Fresh();
        // The constant is read from the phone as a static field, and the answer below checks that
        // this same number is passed on to glGetString.
        phone.On("GL_EXTENSIONS", int32_t(0x1F03));
        phone.On("glGetString", [ext = String(std::u16string_view(extensions))](std::span<const JValue> args) {
            EXPECT_EQ(std::get<int32_t>(args[0]), 0x1F03);
            return JValue(ext);
        });
        EXPECT_EQ(TovelPlugin::SupportsDepth24(), supported);
    }
}

TEST_F(OnThePhone, APreferenceIsAskedForOnlyWhenItExists) {
    // Just "0001" exists. For "0000" the result is a null array, and the log shows that
    // getPreference was not called.
    phone.On("existPreference", [](std::span<const JValue> args) {
        return JValue(std::get<String>(args[0]) == u"0001");
    });
    phone.On("getPreference", ByteArray{7, 8});
    EXPECT_TRUE(TovelPlugin::GetPreference(String(u"0000")).IsNull());
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{"existPreference"});
    // Without this the list compared below would still begin with the question about "0000".
    phone.Clear();
    const ByteArray got = TovelPlugin::GetPreference(String(u"0001"));
    ASSERT_FALSE(got.IsNull());
    EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.end()), (std::vector<uint8_t>{7, 8}));
    EXPECT_EQ(phone.Calls(), (std::vector<std::string>{"existPreference", "getPreference"}));
}

TEST_F(OnThePhone, BannerAndInterstitialHandles) {
    const auto view = Handle("tovel.android.plugin.ad.AdMobView");
    // The facade puts Config::FULLSCREEN in as the third argument, so the caller's last value, 1,
    // arrives as the fourth.
    phone.On("createAdMobView", [view](std::span<const JValue> args) {
        EXPECT_EQ(std::get<int32_t>(args[0]), 4);
        EXPECT_EQ(std::get<String>(args[1]), u"unit");
        EXPECT_EQ(std::get<bool>(args[2]), Config::FULLSCREEN);
        EXPECT_EQ(std::get<int32_t>(args[3]), 1);
        return JValue(view);
    });
    std::vector<std::string> params;
    phone.On("setParam", [&](std::span<const JValue> args) {
        params.push_back(std::get<String>(args[0]).ToUtf8() + "=" +
                         std::get<String>(args[1]).ToUtf8());
        return JValue();
    });
    EXPECT_EQ(AdMobPlugin::CreateAdMobView(4, String(u"unit"), 1), view);
    // The first argument of the creation call is remembered and can be read back afterwards.
    EXPECT_EQ(AdMobPlugin::AdSize(), 4);
    // Comparing the whole list also proves that exactly one parameter was sent.
    EXPECT_EQ(params, std::vector<std::string>{"ADMOB_SCREEN_HEIGHT=300"});

    // A null handle still takes the phone's banner away.
    phone.Clear();
    core::Ref<core::JavaObject> none;
    AdMobPlugin::RemoveAdMobView(none);
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{"removeAdMobView"});

    // A failing request is no handle, not an error.
    phone.On("startInterstitialAd", [](std::span<const JValue>) -> JValue {
        // The fake runs an answer after letting go of its lock, so the exception goes straight to
        // the caller. LoadInterstitialAd has to catch it and return an empty handle.
        throw core::InvalidOperationException(String(u"no network"));
    });
    EXPECT_FALSE(AdMobPlugin::LoadInterstitialAd(String(u"unit")));
}

TEST_F(OnThePhone, ALongPhoneTaskIsAskedUntilItEnds) {
    const auto task = Handle("flow");
    int running = 3;
    phone.On("launchBonusFlow", JValue(task));
    // The count drops before it is compared: 2 and 1 answer true, 0 answers false. That makes
    // three questions, and getResult follows the one answered false.
    phone.On("isRunning", [&](std::span<const JValue>) { return JValue(--running > 0); });
    phone.On("getResult", String(u"\"0\",\"ok\""));
    EXPECT_EQ(tovel::vanta::native::AsyncThread::CallStatic(TovelPlugin::UTILITY_CLASS,
                                                            "launchBonusFlow", {int32_t(1)}),
              u"\"0\",\"ok\"");
    EXPECT_EQ(phone.Calls(), (std::vector<std::string>{"launchBonusFlow", "isRunning", "isRunning",
                                                       "isRunning", "getResult"}));
    // No task started: null, and nothing asked.
    phone.Clear();
    // This replaces the answer that handed out a task, so the launch now returns null and there is
    // no object to ask isRunning of.
    phone.On("launchBonusFlow", JValue());
    EXPECT_TRUE(tovel::vanta::native::AsyncThread::CallStatic(TovelPlugin::UTILITY_CLASS,
                                                              "launchBonusFlow", {})
                    .IsNull());
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{"launchBonusFlow"});
}

TEST_F(OnThePhone, JavaRuntimeFactsComeFromThePhone) {
    const auto locale = Handle("java.util.Locale");
    phone.On("getDefault", JValue(locale));
    phone.On("getLanguage", String(u"en"));
    phone.On("getCountry", String(u"GB"));
    // Two calls on the Locale object fill the array, the language at index 0 and the country at
    // index 1.
    const JArray<String> codes = java::native::JavaPlugin::GetDefaultLocale();
    EXPECT_EQ(codes[0], u"en");
    EXPECT_EQ(codes[1], u"GB");
    phone.On("getTimeZone", JValue(Handle("java.util.TimeZone")));
    // Java gives the raw offset in milliseconds, without daylight saving: 3600000 is one hour east
    // of UTC.
    phone.On("getRawOffset", int32_t(3600000));
    EXPECT_EQ(java::native::JavaPlugin::GetUtcOffset(String(u"Europe/Paris")), 3600000);
}

TEST_F(OnThePhone, ThePluginClockTakesTheTime) {
    std::vector<int64_t> set;
    phone.On("setClockTime", [&](std::span<const JValue> args) {
        // The time must arrive as a 64-bit value, because std::get throws when the variant holds
        // another type.
        set.push_back(std::get<int64_t>(args[0]));
        return JValue();
    });
    // This differs from the time set below by 123 ms, so the read at the end can be seen to come
    // from the phone and not from a remembered value.
    phone.On("getClockTime", int64_t(1700000000123));
    EXPECT_TRUE(core::Hooks::Get().pluginSetClockTime(1700000000000, 10));
    EXPECT_EQ(set, std::vector<int64_t>{1700000000000});
    EXPECT_EQ(core::Hooks::Get().pluginGetClockTime(), 1700000000123);
}

}  // namespace
}  // namespace platformtest
