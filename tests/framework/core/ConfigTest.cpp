/*
 * Tests Config, a set of static settings that starts from framework defaults, takes the game's
 * values in Create and derives its server and page addresses in Init. That order matters, because
 * Init reads members such as PID, DEBUG and BUILD_TYPE as they stand when it is called. The
 * remaining tests cover small queries, some of which remember their first answer. All of this
 * state is static, as are the hooks, so the fixture resets both around every test.
 */
#include "framework/core/Config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "framework/core/ConfigSettings.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"

using namespace core;
using tovel::common::cfg::BuildSettings;
using tovel::common::cfg::Config;
using tovel::common::cfg::Platforms;

namespace {

// The game's configuration, as its configuration class declares it.
Config::Fields GameConfig() {
    // Each value needs the type of the member it goes to, since Create throws on a mismatch.
    // VANTA_EDITOR is false so that the editor step does not replace LANGUAGE and BUILD_TIMESTAMP.
    // Names without a counterpart, such as the last one, are passed over.
    return {
        {u"APPLI_TYPE", Config::APPLITYPE_ANDROID},
        {u"APPLI_VERSION", 216},
        {u"PID", 91},
        {u"APPLI_NAME", u"Sucret_ja"},
        {u"OUTPUT_CSV_NAME", u"Fennic Parlor"},
        {u"BUILD_TIMESTAMP", u"9/24 19:35"},
        {u"DEBUG", false},
        {u"PTW", false},
        {u"PRINT", false},
        {u"COUNT_ENABLE", false},
        {u"USE_UNUSE_CHECK", false},
        {u"DEBUG_CMD", false},
        {u"SHOW_DEBUG", false},
        {u"SHOW_FPS", false},
        {u"SHOW_MEM", false},
        {u"DEBUG_UID", true},
        {u"UID", BuildSettings().gameUid},
        {u"VANTA_EDITOR", false},
        {u"LANGUAGE", 0},
        {u"LOCALIZE_FONT_SCALE", false},
        {u"FULLSCREEN", false},
        {u"LOWDEPTH_TEST", false},
        {u"ICLOUD", false},
        {u"HTTPS", false},
        {u"TRACE_URL", false},
        {u"REGIST_ENABLE", true},
        {u"ADMOB_ENABLE", true},
        {u"AD_UNIT_ID", BuildSettings().gameAdUnitId},
        {u"AD_SIZE", 0},
        // The game's own switches and pages have no counterpart in Config.
        {u"URL_FRIEND_PAGE", u"https://example.invalid/friend"},
    };
}

String Portal() {
    return u"https://" + BuildSettings().portalHost;
}
// The folder name contains the game's PID, so this base fits only tests that have applied
// GameConfig.
String PackageBase() {
    return Portal() + u"/" + BuildSettings().portalAccessSegment + u"/zq91/";
}

class ConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Reset before the test as well as after it, so that the defaults hold even when something
        // outside this fixture has used Config earlier in the process.
        Config::ResetForTest();
        Hooks::Reset();
    }
    void TearDown() override {
        Config::ResetForTest();
        Hooks::Reset();
    }
};

}  // namespace

TEST_F(ConfigTest, FrameworkDefaults) {
    EXPECT_EQ(Config::APPLI_TYPE, 2);
    EXPECT_EQ(Config::PID, 25);
    EXPECT_EQ(Config::APPLI_NAME, u"vq_android_ja");
    EXPECT_TRUE(Config::APP_ID.IsNull());
    EXPECT_TRUE(Config::DEBUG);
    EXPECT_TRUE(Config::PRINT);           // DEBUG
    EXPECT_FALSE(Config::NUMPADCONTROL);  // not DEBUG
    EXPECT_TRUE(Config::SHOW_FPS);        // DEBUG and not PTW
    EXPECT_EQ(Config::LANGUAGE, -1);
    EXPECT_EQ(Config::UID, u"");
    EXPECT_EQ(Config::AD_UNIT_ID, BuildSettings().frameworkAdUnitId);
    // The default address already points at the development host, before any call to Init.
    EXPECT_EQ(Config::TOVEL_ACOUNT_SERVER,
              u"https://" + BuildSettings().accountHostDevelopment + u"/web/");
    EXPECT_TRUE(Config::URL_SITE.IsNull());
    // Stops the test on a wrong length, because the last entry is read by index below.
    ASSERT_EQ(Config::SKIP_OVERRIDE_STATIC_FIELD_NAMES.Length(), 21);
    EXPECT_EQ(Config::SKIP_OVERRIDE_STATIC_FIELD_NAMES[0], u"DEBUG");
    EXPECT_EQ(Config::SKIP_OVERRIDE_STATIC_FIELD_NAMES[20], u"MU_VC_APPEND_JA");
}

TEST_F(ConfigTest, CreateCopiesTheGamesValues) {
    Config::Create(GameConfig());
    EXPECT_EQ(Config::APPLI_VERSION, 216);
    EXPECT_EQ(Config::PID, 91);
    EXPECT_EQ(Config::APPLI_NAME, u"Sucret_ja");
    EXPECT_EQ(Config::OUTPUT_CSV_NAME, u"Fennic Parlor");
    EXPECT_EQ(Config::BUILD_TIMESTAMP, u"9/24 19:35");
    EXPECT_FALSE(Config::DEBUG);
    EXPECT_FALSE(Config::PRINT);
    EXPECT_FALSE(Config::VANTA_EDITOR);
    EXPECT_EQ(Config::LANGUAGE, 0);
    EXPECT_TRUE(Config::ADMOB_ENABLE);
    EXPECT_EQ(Config::AD_UNIT_ID, BuildSettings().gameAdUnitId);
    // Members the game does not set keep the framework default.
    EXPECT_EQ(Config::BUILD_TYPE, 0);
    // Its default is the opposite of DEBUG, worked out when the defaults are set. It stays false
    // after the game turns DEBUG off: dependent defaults do not follow later changes.
    EXPECT_FALSE(Config::NUMPADCONTROL);
    EXPECT_TRUE(Config::MUTE_SE);
}

TEST_F(ConfigTest, CreateNeverCopiesAppliTypeAndIgnoresNull) {
    // The table asks for type 3, yet the member stays at 2, while PID from the same table is
    // taken.
    Config::Create(Config::Fields{{u"APPLI_TYPE", 3}, {u"PID", 7}});
    EXPECT_EQ(Config::APPLI_TYPE, 2);
    EXPECT_EQ(Config::PID, 7);

    Config::ResetForTest();
    Config::Create(nullptr);
    EXPECT_EQ(Config::PID, 25);
    EXPECT_TRUE(Config::BUILD_TIMESTAMP.IsEmpty());  // not even the editor step runs

    // A boolean is not converted to the integer member; the cast fails and the exception reaches
    // the caller.
    EXPECT_THROW(Config::Create(Config::Fields{{u"PID", true}}), InvalidCastException);
}

TEST_F(ConfigTest, SubApplicationKeepsTheHostsDeveloperSwitches) {
    Config::Create(GameConfig());  // the host application
    Hooks::Get().isRootApplication = [] { return false; };
    // Applied on top of the host's values, with no reset in between. The developer switches and
    // the ad unit keep what the host set, while PID and APPLI_VERSION are replaced.
    Config::Create(Config::Fields{{u"DEBUG", true},
                                  {u"PRINT", true},
                                  {u"AD_UNIT_ID", u"other"},
                                  {u"PID", 50},
                                  {u"APPLI_VERSION", 3}});
    EXPECT_FALSE(Config::DEBUG);
    EXPECT_FALSE(Config::PRINT);
    EXPECT_EQ(Config::AD_UNIT_ID, BuildSettings().gameAdUnitId);
    EXPECT_EQ(Config::PID, 50);
    EXPECT_EQ(Config::APPLI_VERSION, 3);

    // The root application takes every switch.
    Hooks::Get().isRootApplication = [] { return true; };
    Config::Create(Config::Fields{{u"DEBUG", true}});
    EXPECT_TRUE(Config::DEBUG);
}

TEST_F(ConfigTest, EditorStepReadsTheBuildEmulation) {
    struct Case {
        const char16_t* pref;
        int32_t language;
    };
    // The preference can override the 0 passed in the table: mu gives -1 and en gives 1. A
    // language such as fr ends at 0.
    const Case cases[] = {{u"mu", -1}, {u"ja", 0}, {u"en", 1}, {u"fr", 0}, {u"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.pref)).ToUtf8());
        Config::ResetForTest();
        // Must be in place before Create, which is where the preference is read. The table leaves
        // out VANTA_EDITOR, so its default lets the editor step run.
        Hooks::Get().setPrefString(u"BUILD_EMULATION", String(std::u16string_view(c.pref)));
        Config::Create(Config::Fields{{u"LANGUAGE", 0}, {u"BUILD_TIMESTAMP", u""}});
        EXPECT_EQ(Config::LANGUAGE, c.language);
    }
    // "M/d HH:mm": month and day without leading zeros.
    std::string stamp = Config::BUILD_TIMESTAMP.ToUtf8();
    int month = 0, day = 0, hour = -1, minute = -1;
    ASSERT_EQ(std::sscanf(stamp.c_str(), "%d/%d %d:%d", &month, &day, &hour, &minute), 4) << stamp;
    // The time is always five characters, with leading zeros, so the sixth character from the end
    // is the space. In 9/24 09:05 the date is short but the time is not.
    EXPECT_EQ(stamp.substr(stamp.size() - 6, 1), " ");
    EXPECT_NE(stamp[0], '0');
    EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31);

    // Off the editor the preference is not consulted.
    Config::ResetForTest();
    Config::Create(Config::Fields{{u"VANTA_EDITOR", false}, {u"LANGUAGE", 0}});
    EXPECT_EQ(Config::LANGUAGE, 0);
    EXPECT_TRUE(Config::BUILD_TIMESTAMP.IsEmpty());
}

TEST_F(ConfigTest, DebugTurnsEveryLanguageOn) {
    // DEBUG is on by default and outweighs the table, so both languages end up enabled although
    // the game passes false.
    Config::Create(Config::Fields{{u"LANG_FR_ENABLE", false}, {u"LANG_TR_ENABLE", false}});
    EXPECT_TRUE(Config::LANG_FR_ENABLE);
    EXPECT_TRUE(Config::LANG_TR_ENABLE);
    // The decision uses DEBUG as it is after copying. Since the same table turns it off, the false
    // for French now stands.
    Config::Create(Config::Fields{{u"DEBUG", false}, {u"LANG_FR_ENABLE", false}});
    EXPECT_FALSE(Config::LANG_FR_ENABLE);
}

TEST_F(ConfigTest, InitWithTheGamesValuesOnAndroid) {
    Config::Create(GameConfig());
    // On this platform the addresses are built from the portal host, the PID and the application
    // name, so no source address is needed.
    Config::Init(nullptr);
    String base = PackageBase();
    EXPECT_EQ(Config::URL_PACKAGE, base + u"Sucret_ja.jar");
    // The common query goes between the question mark and &pid. None is set here, which leaves the
    // two side by side.
    EXPECT_EQ(Config::URL_REGIST, base + u"regist.php?&pid=91");
    EXPECT_EQ(Config::URL_RANKING, base + u"ranking.php?&pid=91");
    EXPECT_EQ(Config::URL_REGIST_SCORE, base + u"regist_score.php?&pid=91");
    EXPECT_EQ(Config::URL_GET_SCORE, base + u"get_score.php?&pid=91");
    EXPECT_EQ(Config::URL_DATA, base + u"516/");
    EXPECT_EQ(Config::URL_PHP, base + u"php/");
    EXPECT_EQ(Config::URL_SP, base + u"save.php?&pid=91");
    EXPECT_EQ(Config::URL_SITE, Portal() + u"/android/?pid=91&from=on50");
    EXPECT_TRUE(Config::URL_VERSIONUP.IsNull());
    const auto& s = BuildSettings();
    // GameConfig has DEBUG off and no replay mode is set, so the production hosts are chosen.
    EXPECT_EQ(Config::TOVEL_ACOUNT_SERVER, u"https://" + s.accountHostProduction + u"/web/");
    EXPECT_EQ(Config::NUMB_SERVER, u"https://" + s.accountHostProduction + u"/ncmb/");
    EXPECT_EQ(Config::TOVEL_NOTIFICATION_SERVER,
              u"https://" + s.notificationHostProduction + u"/android/notification/cgi/");
    EXPECT_FALSE(Config::GUI_DIALOG);
}

TEST_F(ConfigTest, InitSitePageByEditionAndVariant) {
    const auto& s = BuildSettings();
    struct Case {
        int32_t buildType;
        bool debug, japanese;
        String site;
    };
    // Types 1 and 2 add their own path segment, and a package that is not Japanese adds en/ after
    // it. Type 3 leaves the portal for the carrier's host, where DEBUG selects staging and another
    // id. Types 0 and 4 share the plain page.
    const Case cases[] = {
        {0, false, false, Portal() + u"/android/en/?pid=91&from=on50"},
        {1, false, true, Portal() + u"/android/amazon/?pid=91&from=on50"},
        {2, false, false, Portal() + u"/android/au/en/?pid=91&from=on50"},
        {3, false, true, u"https://" + s.carrierHostProduction + u"/cs/cpsite.html?id=01cpn120001"},
        {3, true, true, u"https://" + s.carrierHostStaging + u"/cs/cpsite.html?id=02cpn120001"},
        {4, false, true, Portal() + u"/android/?pid=91&from=on50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buildType);
        Config::ResetForTest();
        Config::Create(GameConfig());
        // Assigned after Create, which would overwrite DEBUG with the game's value, and before
        // Init, which reads both.
        Config::BUILD_TYPE = c.buildType;
        Config::DEBUG = c.debug;
        Hooks::Get().japanesePackage = [&] { return c.japanese; };
        Config::Init(nullptr);
        EXPECT_EQ(Config::URL_SITE, c.site);
        // For type 4 all three switches must be on; for the other types at least one must be off.
        EXPECT_EQ(Config::GUI_INPUTPANEL && Config::GUI_DIALOG && Config::FORM_LANGUAGESELECT,
                  c.buildType == 4);
    }
}

TEST_F(ConfigTest, InitUsesTheDevelopmentServersForDebugAndReplay) {
    const auto& s = BuildSettings();
    Config::Create(GameConfig());
    // Replay mode alone, with DEBUG still off, is enough to move the account server to the
    // development host.
    Hooks::Get().actionReplayMode = [] { return int32_t(2); };
    Config::Init(nullptr);
    EXPECT_EQ(Config::TOVEL_ACOUNT_SERVER, u"https://" + s.accountHostDevelopment + u"/web/");
    // The notification host follows DEBUG alone.
    EXPECT_EQ(Config::TOVEL_NOTIFICATION_SERVER,
              u"https://" + s.notificationHostProduction + u"/android/notification/cgi/");

    // Init works the addresses out again on each call, so changing the members and calling it once
    // more is enough. Replay is switched off to show that DEBUG suffices by itself.
    Config::DEBUG = true;
    Hooks::Get().actionReplayMode = [] { return int32_t(0); };
    Config::Init(nullptr);
    EXPECT_EQ(Config::NUMB_SERVER, u"https://" + s.accountHostDevelopment + u"/ncmb/");
    EXPECT_EQ(Config::TOVEL_NOTIFICATION_SERVER,
              u"https://" + s.notificationHostDevelopment + u"/android/notification/cgi/");
}

TEST_F(ConfigTest, InitFromTheSourceAddressOnOtherPlatforms) {
    // Create is not called here, so PID keeps its default of 25, which appears in the addresses
    // below.
    Config::APPLI_TYPE = Config::APPLITYPE_DOCOMO;
    Config::CGI_COMMON_QUERY = u"uid=1";
    // The address is used in three ways: whole for the package, up to its last slash as the base
    // for scripts and data, and up to the slash after the host for the site page.
    Config::Init(u"http://host.example.invalid/a/b/app.jar");
    EXPECT_EQ(Config::URL_PACKAGE, u"http://host.example.invalid/a/b/app.jar");
    EXPECT_EQ(Config::URL_REGIST,
              u"http://host.example.invalid/a/b/../../cgi/regist.php?uid=1&pid=25");
    EXPECT_EQ(Config::URL_SITE, u"http://host.example.invalid/?uid=1&from=zq25");
    EXPECT_EQ(Config::URL_SP, u"http://host.example.invalid/a/b/save.php?uid=1&pid=25");
    EXPECT_EQ(Config::URL_DATA, u"http://host.example.invalid/a/b/516/");

    Config::APPLI_TYPE = Config::APPLITYPE_IPHONE;
    Hooks::Get().japanesePackage = [] { return false; };
    // This platform uses the portal and needs no source address either. The registration script
    // still sits two folders up and carries the common query, which the site page leaves out.
    Config::Init(nullptr);
    EXPECT_EQ(Config::URL_SITE, Portal() + u"/iphone/en/?pid=25&from=on50");
    EXPECT_EQ(Config::URL_REGIST, Portal() + u"/" + BuildSettings().portalAccessSegment +
                                      u"/zq25/../../cgi/regist.php?uid=1&pid=25");

    // Without a host there is no site root.
    Config::APPLI_TYPE = Config::APPLITYPE_DOCOMO;
    for (const char16_t* bad : {u"", u"app.jar", u"http://host", u"http:/x"})
        EXPECT_THROW(Config::Init(String(std::u16string_view(bad))), ArgumentOutOfRangeException);
}

TEST_F(ConfigTest, SmallQueries) {
    EXPECT_EQ(Config::Platform(), Platforms::Android);
    EXPECT_FALSE(Config::CheckVRAM());
    EXPECT_FALSE(Config::CheckVRAM());
    // After two calls there is still one entry: the first call stores its answer and the second
    // adds nothing.
    EXPECT_EQ(Config::checkVRAM_result.Length(), 1);

    EXPECT_EQ(Config::ConvertExtension(u"a.gif"), u"a.png");
    // Every occurrence is replaced, not just the ending, so a name can change in two places at
    // once. Names containing .gif or .mld in the middle are affected too.
    EXPECT_EQ(Config::ConvertExtension(u"x.mld.gif"), u"x.ogg.png");
    EXPECT_EQ(Config::ConvertExtension(u"b.gif.gif"), u"b.png.png");
    Config::APPLI_TYPE = Config::APPLITYPE_IPHONE;
    EXPECT_EQ(Config::ConvertExtension(u"s.mld"), u"s.ogg");
    // Here the files keep their own formats, and the name passes through unchanged.
    Config::APPLI_TYPE = Config::APPLITYPE_DOCOMO;
    EXPECT_EQ(Config::ConvertExtension(u"a.gif"), u"a.gif");
    EXPECT_EQ(Config::ConvertExtension(u"x.mld.gif"), u"x.mld.gif");
}

TEST_F(ConfigTest, GetPlatformFetchesUntilItHasAnAnswer) {
    int calls = 0;
    String answer;
    Hooks::Get().getProperty = [&](const String& key) {
        ++calls;
        EXPECT_EQ(key, u"microedition.platform");
        return answer;
    };
    // The hook's answer is still null. A null is not remembered, so the next call asks again.
    EXPECT_TRUE(Config::GetPlatform().IsNull());
    answer = u"ap-test";
    EXPECT_EQ(Config::GetPlatform(), u"ap-test");
    answer = u"changed";
    EXPECT_EQ(Config::GetPlatform(), u"ap-test");
    // Three calls to GetPlatform but only two fetches: once ap-test had arrived it was kept, and
    // the later change went unseen.
    EXPECT_EQ(calls, 2);
}

TEST_F(ConfigTest, GetConfigValueReadsTheEditorSettings) {
    EXPECT_TRUE(Config::GetConfigValue(u"key").IsNull());  // no application-data folder

    namespace fs = std::filesystem;
    // The process id in the folder name keeps test runs that overlap from sharing one settings
    // file.
    fs::path root = fs::temp_directory_path() / ("sweetshop-config-" + std::to_string(::getpid()));
    fs::create_directories(root / BuildSettings().editorFolder.ToUtf8());
    Hooks::Get().userAppDataFolder = [&] { return String::FromUtf8(root.string()); };
    EXPECT_TRUE(Config::GetConfigValue(u"key").IsNull());  // no file

    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the first lookup reads it.
    std::ofstream(root / BuildSettings().editorFolder.ToUtf8() / "config.inf")
        << "# settings\r\n"
           "mode = a-b\r\n"
           "  mode\t=  Dev01  \r\n"
           "mode=second\n"
           "keyless\n"
           "other=1\n"
           "modeX=zz\n";
    // The line with a-b is passed over, as its value does not match. The next one does, and the
    // blanks, tab and carriage return around Dev01 are dropped. The later mode=second is not
    // reached.
    EXPECT_EQ(Config::GetConfigValue(u"mode"), u"Dev01");  // the first line that matches
    EXPECT_EQ(Config::GetConfigValue(u"other"), u"1");
    // Keys are compared whole: modeX is a key of its own and is not found under mode.
    EXPECT_EQ(Config::GetConfigValue(u"modeX"), u"zz");
    EXPECT_TRUE(Config::GetConfigValue(u"missing").IsNull());
    // A line without an equals sign gives no value, the same null as a missing key.
    EXPECT_TRUE(Config::GetConfigValue(u"keyless").IsNull());
    fs::remove_all(root);
}
