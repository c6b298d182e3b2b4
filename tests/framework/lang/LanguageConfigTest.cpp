// "config.inf": sections by build key, key lines, flags and priorities, the
// error text; the answer for one code over the build's defaults.

#include <gtest/gtest.h>

#include "framework/lang/LanguageConfig.h"
#include "tests/framework/lang/PackFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::util::LanguageConfig;

// Writes the entries in stored order as "code:priority:flag". In the flag switch is 1, create is 2
// and a code disabled with ! is 4, so switch|create shows as 3; 255 means that no flag is set for
// the entry.
std::string Entries(const LanguageConfig& c) {
    std::string out;
    for (const LanguageConfig::Settings& e : c.settings_)
        out += (out.empty() ? "" : " ") + U8(e.code_) + ":" + std::to_string(e.priority_) + ":" +
               std::to_string(int(e.flag_));
    return out;
}

// One settings text with the state expected after loading it. The entries and the global flag are
// compared after a failed load too, so they then describe what was read up to the bad line.
struct ConfigCase {
    const char* name;
    std::string text;
    std::string entries;  // "code:priority:flag ..."
    int globalFlag;
    std::string error;  // the whole message when the load fails
};

// Priorities are stored as 100 times the value, plus 2 for a code with a region or 1 for one
// without: ja-JP with 2 gives 202, fr with 3 gives 301. An empty value counts as -1, hence -99 for
// fr. An entry without a priority ends at 0, but keeps -1 when the load fails.
TEST_F(LanguageTest, SettingsFileTable) {
    // Build 0 reads the sections marked ja and the unmarked ones; sections marked en are skipped.
    // For the global flag a marked section wins over an unmarked one, whichever comes first.
    Config::LANGUAGE = 0;
    const ConfigCase cases[] = {
        {"the example",
         "[language settings]\ncode = ja-JP\npriority = 2\nflag = switch|create\ncode = !ko\n"
         "[language settings en]\ncode = fr\n",
         "ja-jp:202:3 ko:0:4", 255, ""},
        {"unqualified then qualified global",
         "[global settings]\nflag = switch\n[global settings ja]\nflag = create\n", "", 2, ""},
        {"qualified then unqualified global",
         "[global settings:ja]\nflag = create\n[global settings]\nflag = switch\n", "", 2, ""},
        {"disabled then switch", "[language settings]\ncode = !ko\nflag = switch\n", "ko:0:5", 255,
         ""},
        {"disabled then empty flag", "[language settings]\ncode = !ko\nflag =\n", "ko:0:255", 255,
         ""},
        {"keys are case-blind", "[Language Settings]\ncode=fr\nPRIORITY = 3\n", "fr:301:255", 255,
         ""},
        {"flag names in any case and spacing",
         "[language settings-ja]\ncode = fr\nflag = Switch | CREATE\n", "fr:0:3", 255, ""},
        {"unknown flag", "[language settings]\ncode = fr\nflag = switch|foo\n", "fr:-1:255", 255,
         "Failed to load language setting.\r\n3:flag = switch|foo"},
        {"free text before [config]", "hello there\n[config]\nversion = 3\n", "", 255, ""},
        {"free text inside [config]", "[config]\nhello\tthere\n", "", 255,
         "Failed to load language setting.\r\n2:hello there"},
        {"skipped section keeps its bad lines",
         "[language settings en]\nnonsense\nflag = foo\n[language settings]\ncode = de\n",
         "de:0:255", 255, ""},
        {"priority before any code", "[language settings]\npriority = 1\n", "", 255,
         "Failed to load language setting.\r\n2:priority = 1"},
        {"priority not a number", "[language settings]\ncode = fr\npriority = x\n", "fr:-1:255",
         255, "Failed to load language setting.\r\n3:priority = x"},
        {"comments, blank lines and CR LF",
         "; note\r\n\r\n[language settings]\r\n\n\ncode = fr\r\npriority =\r\n", "fr:-99:255", 255,
         ""},
        {"blank CR LF lines count", "\r\n\r\n[config]\r\nbad\r\n", "", 255,
         "Failed to load language setting.\r\n4:bad"},
        {"header anywhere in the line", "x [ language  settings ] y\ncode = it\n", "it:0:255", 255,
         ""},
    };
    for (const ConfigCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, as Load adds to what the object already holds.
        LanguageConfig config;
        try {
            config.Load(BytesOf(c.text));
            // Reached only when the load succeeded, so a case that expects an error fails here.
            EXPECT_EQ(c.error, "");
        } catch (const core::Exception& e) {
            EXPECT_EQ(e.Message().ToUtf8(), c.error);
        }
        EXPECT_EQ(Entries(config), c.entries);
        EXPECT_EQ(int(config.flag_), c.globalFlag);
    }
    LanguageConfig config;
    config.Load(BytesOf("[config]\nversion = 7\n"));
    EXPECT_EQ(config.version_, 7);
    // Loading null is accepted and leaves the earlier values alone.
    config.Load(nullptr);
    EXPECT_EQ(config.version_, 7);
}

// Answers given when no settings file has been loaded. For build -1 with an archive and English
// on, en gets 200 when English is the current language and 100 when Japanese is. Without an
// archive the language that is not current gets flag 4, disabled.
TEST_F(LanguageTest, SettingsDefaultsByBuild) {
    // With the language taken from the device, ja and en rank by whether
    // they are the current language: the last two values hold otherwise.
    struct Case {
        int build;
        bool englishOn;
        bool archive;
        const char* code;
        int priority, flag, otherPriority, otherFlag;
    } cases[] = {
        {0, false, true, "ja-JP", 200, 0, 200, 0}, {0, false, true, "fr", 0, 4, 0, 4},
        {0, false, false, "ja", 0, 0, 0, 0},       {0, false, false, "ko", 0, 4, 0, 4},
        {1, false, true, "en-US", 200, 3, 200, 3}, {1, false, true, "ja", 100, 3, 100, 3},
        {1, false, true, "fr", 0, 3, 0, 3},        {1, false, false, "en", 0, 0, 0, 0},
        {1, false, false, "ja", 0, 4, 0, 4},       {-1, false, true, "ja", 200, 0, 200, 0},
        {-1, true, true, "en", 200, 3, 100, 3},    {-1, true, true, "ja", 200, 3, 100, 3},
        {-1, true, true, "fr", 0, 3, 0, 3},        {-1, true, false, "en", 200, 0, 0, 4},
        {-1, true, false, "ja", 200, 0, 0, 4},     {-1, true, false, "fr", 0, 4, 0, 4},
        {5, false, true, "ja", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.build) + " " + c.code + (c.archive ? " archive" : ""));
        // The base language is fixed on first use, so each case needs a reset before its own build
        // and English switch can count.
        ResetLanguageLayer();
        Config::LANGUAGE = c.build;
        Config::LANG_EN_ENABLE = c.englishOn;
        // Only en and ja codes can be current, told apart by their first letter. A code such as fr
        // takes the last two values, which is why its rows repeat the same pair. Asking here also
        // fixes the base language, so the configuration has to be set before.
        const bool current =
            (c.code[0] == 'e' && Language::English()) || (c.code[0] == 'j' && Language::Japanese());
        LanguageConfig config;
        config.enable_ = c.archive;
        LanguageConfig::Settings s = config.GetLanguageSettings(core::String::FromUtf8(c.code));
        EXPECT_EQ(s.priority_, current ? c.priority : c.otherPriority);
        EXPECT_EQ(int(s.flag_), current ? c.flag : c.otherFlag);
    }
}

// A flag or priority line belongs to the code line above it. A lookup tries the full code, then
// the language without its region, then the global settings.
TEST_F(LanguageTest, SettingsLookupByCodeAndBase) {
    Config::LANGUAGE = 0;
    LanguageConfig config;
    config.enable_ = true;
    config.Load(
        BytesOf("[global settings]\nflag = create\n[language settings]\ncode = zh\n"
                "flag = switch\ncode = zh-tw\npriority = 1\ncode = zh-TW\npriority = 2\n"
                "code = ko\n"));
    // Blanks around the code and its case do not matter. Both zh-TW entries match, with 102 and
    // 202, and the later one is taken.
    EXPECT_EQ(config.GetLanguageSettings(core::String(u" zh-TW ")).priority_, 202);  // the later
    EXPECT_EQ(int(config.GetLanguageSettings(core::String(u"zh-CN")).flag_), 1);     // the base
    EXPECT_EQ(int(config.GetLanguageSettings(core::String(u"ko")).flag_), 2);        // global
    EXPECT_EQ(int(config.GetLanguageSettings(core::String(u"fr")).flag_), 2);
    // The global settings supply a flag but no priority, so an unlisted code ranks at 0.
    EXPECT_EQ(config.GetLanguageSettings(core::String(u"fr")).priority_, 0);
    EXPECT_TRUE(config.GetLanguageSettings(core::String(u"zh")).Check(LanguageConfig::Switch));

    int32_t v = 5;
    // A blank value is a valid -1, which is what an empty "priority =" line relies on; a number
    // beyond 32 bits fails and sets the result to 0.
    EXPECT_TRUE(LanguageConfig::TryReadInt(core::String(u" "), v));
    EXPECT_EQ(v, -1);
    EXPECT_FALSE(LanguageConfig::TryReadInt(core::String(u"3000000000"), v));
    EXPECT_EQ(v, 0);

    // Until a settings file is loaded, the switch stays hidden.
    EXPECT_FALSE(Language::IsLanguageSwitch());
    auto shared = std::make_shared<LanguageConfig>(config);
    Language::SetLanguageConfig(shared);
    // zh-TW has an entry of its own without a flag, so it gets the global create and not the
    // switch of zh. zh-HK has no entry and does fall back to zh.
    SetPackCode(u"zh-TW", true);
    EXPECT_EQ(Language::GetSettings().priority_, 202);
    EXPECT_FALSE(Language::IsLanguageSwitch());
    SetPackCode(u"zh-HK", true);
    EXPECT_TRUE(Language::IsLanguageSwitch());
    // The zh entry allows only switch, so it is the debug setting that permits creating here.
    Config::DEBUG = true;
    EXPECT_TRUE(Language::IsLanguageCreate());
}

}  // namespace
}  // namespace sweetshop::test
