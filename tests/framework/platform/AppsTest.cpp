// Other apps and the store's referrer, off the phone and against the fake.

#include <algorithm>

#include "framework/app/AppHooks.h"
#include "framework/core/ConfigSettings.h"
#include "framework/platform/LobiManager.h"
#include "framework/platform/TovelClub.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using core::JArray;

// Pins the scan's rules: a name runs to the next "=" and its value to the next "&". A null key
// asks for the whole text, a name that is not there gives null, and a name with nothing after its
// "=" gives an empty string. In "=v&a=2" the empty key finds the empty name and gives "v".
TEST(InstallReferrer, PairsAreScannedAsTheStoreWritesThem) {
    struct Case {
        const char16_t* text;
        const char16_t* key;    // null: the whole text
        const char16_t* value;  // null: none
    };
    const Case cases[] = {
        {u"utm_source=store&utm_medium=organic", u"utm_medium", u"organic"},
        {u"utm_source=store&utm_medium=organic", u"utm_campaign", nullptr},
        {u"utm_source=store&utm_medium=organic", nullptr, u"utm_source=store&utm_medium=organic"},
        {u" a = b", u"a", u" b"},  // the name trimmed, the value not
        {u"x&a=1", u"x&a", u"1"},  // a piece without "=" runs into the next name
        {u"x&a=1", u"a", nullptr},
        {u"a=", u"a", u""},
        {u"=v&a=2", u"", u"v"},
        {u"", u"a", nullptr},
        {u"a=1&", u"b", nullptr},
        {u"no pairs", u"no pairs", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.text)).ToUtf8());
        // A null key and an empty key are different requests, so a null pointer has to become a
        // null String and not an empty one.
        const String key = c.key ? String(std::u16string_view(c.key)) : String();
        const String got = TovelPlugin::ReferrerValue(String(std::u16string_view(c.text)), key);
        if (c.value)
            EXPECT_EQ(got, String(std::u16string_view(c.value)));
        else
            EXPECT_TRUE(got.IsNull()) << got.ToUtf8();
    }
}

// Keeps the scan linear. The first text has 1,048,576 "&" before "k=v", which all belong to one
// long name, so "k" alone is not found. The second puts 262,144 other pairs before the wanted one.
// No time is asserted, but a scan that starts over at each piece would make this test very slow.
TEST(InstallReferrer, LongTextsAreScannedOnce) {
    std::u16string pieces(1 << 20, u'&');
    pieces += u"k=v";  // one name made of every piece before it
    EXPECT_TRUE(TovelPlugin::ReferrerValue(String(pieces), String(u"k")).IsNull());
    std::u16string pairs;
    for (int i = 0; i < (1 << 18); ++i)
        pairs += u"k=v&";
    pairs += u"z=1";
    EXPECT_EQ(TovelPlugin::ReferrerValue(String(pairs), String(u"z")), String(u"1"));
}

// Adds nothing to Bridge but the suite's name. A test here is off the phone until it calls Use.
class Apps : public Bridge {};

TEST_F(Apps, OffThePhoneNothingIsInstalledAndNoReferrerIsAsked) {
    EXPECT_FALSE(TovelPlugin::IsInstalledApplication(String(u"com.example.game")));
    EXPECT_TRUE(TovelPlugin::GetInstallReferrer(String()).IsNull());
    EXPECT_TRUE(phone.Calls().empty());
}

TEST_F(Apps, OnThePhoneThePhoneAnswers) {
    Use(Environment::Phone);
    phone.On("isInstalledApplication", [](std::span<const JValue> args) {
        return JValue(core::JValueAs<String>(args[0]) == String(u"com.example.game"));
    });
    // The phone answers with the whole referrer text whatever is asked, so getting "store" for
    // "utm_source" shows that the value is picked out on this side of the bridge.
    phone.On("getInstallReferrer", JValue(String(u"utm_source=store&utm_medium=organic")));
    EXPECT_TRUE(TovelPlugin::IsInstalledApplication(String(u"com.example.game")));
    EXPECT_FALSE(TovelPlugin::IsInstalledApplication(String(u"com.example.other")));
    EXPECT_EQ(TovelPlugin::GetInstallReferrer(String(u"utm_source")), String(u"store"));
    EXPECT_EQ(phone.Calls(),
              (std::vector<std::string>{"isInstalledApplication", "isInstalledApplication",
                                        "getInstallReferrer"}));
}

// ---- the bonus flow ----

TEST_F(Apps, TheBonusFlowAlwaysGivesThreeWithAnEmptyThirdAsNull) {
    // Runs the flow with the same arguments each time, so the results differ by environment and
    // phone answer alone.
    const auto flow = [] { return TovelPlugin::LaunchBonusFlow(String(u"d"), 7); };
    const JArray<String> off = flow();
    ASSERT_EQ(off.size(), 3);
    EXPECT_EQ(off[0], u"-2");
    EXPECT_EQ(off[1], u"");
    EXPECT_TRUE(off[2].IsNull());
    EXPECT_TRUE(phone.Calls().empty());

    Use(Environment::Phone);
    // The phone returns a task object rather than the result. The task is then asked whether it is
    // running and for its result; isRunning answers false below, so the wait for it can end.
    phone.On("launchBonusFlowAsync", [this](std::span<const JValue> args) -> JValue {
        EXPECT_EQ(std::get<String>(args[0]), u"d");
        EXPECT_EQ(std::get<int32_t>(args[1]), 7);
        return phone.Made("Task");
    });
    phone.On("isRunning", false);
    struct Case {
        const char16_t* answer;
        const char16_t* third;  // null: null
        int32_t given;          // elements that are not null
    };
    // The answer is a list of quoted elements separated by commas, where a backslash keeps a comma
    // inside its element: item\,1 becomes "item,1". An empty third element turns into null, which
    // leaves two in the first row. A fourth element is dropped, and an empty answer gives three
    // nulls.
    const Case cases[] = {
        {u"\"0\",\"ok\",\"\"", nullptr, 2},
        {u"\"0\",\"ok\",\"item\\,1\"", u"item,1", 3},
        {u"\"0\"", nullptr, 1},  // fewer than three: the rest null
        {u"\"0\",\"a\",\"b\",\"c\"", u"b", 3},
        {u"", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.answer)).ToUtf8());
        phone.On("getResult", String(std::u16string_view(c.answer)));
        const JArray<String> got = flow();
        ASSERT_EQ(got.size(), 3);
        // Counting the elements that are not null covers the first two places as well, which the
        // check of the third would miss.
        EXPECT_EQ(
            std::count_if(got.begin(), got.end(), [](const String& e) { return !e.IsNull(); }),
            c.given);
        if (c.third)
            EXPECT_EQ(got[2], String(std::u16string_view(c.third)));
        else
            EXPECT_TRUE(got[2].IsNull());
    }
}

// The three environments differ: off the phone closing answers false, in the editor it answers
// true without doing anything on the phone, and on the phone the phone's own answer is passed on.
TEST_F(Apps, TheCompanionAppIsClosedOnlyOnThePhoneAndTrueInTheEditor) {
    EXPECT_FALSE(TovelPlugin::CloseTovelClub());
    EXPECT_TRUE(TovelPlugin::InstalledApplicationList().IsNull());
    Use(Environment::Editor);
    EXPECT_TRUE(tovel::vanta::native::TovelClub::FinishActivity());
    // Covers both steps so far: neither off the phone nor in the editor may the phone side be
    // called.
    EXPECT_TRUE(phone.Calls().empty());
    Use(Environment::Phone);
    phone.On("closeTovelClub", true);
    phone.On("installedApplicationList", String(u"a,b"));
    EXPECT_TRUE(TovelPlugin::CloseTovelClub());
    EXPECT_EQ(TovelPlugin::InstalledApplicationList(), u"a,b");
    EXPECT_EQ(phone.Calls(),
              (std::vector<std::string>{"closeTovelClub", "installedApplicationList"}));
}

// ---- the companion app's chat ----

using tovel::common::cfg::BuildSettings;
using tovel::common::cfg::ConfigSettings;
using tovel::vanta::native::LobiManager;
using tovel::vanta::native::TovelClub;

// Drives the launch of the companion app against the fake phone. Start puts the companion's names
// into the build settings and gives the fake an answer for the calls that build and send an
// intent; several of those handlers also record their arguments for the tests to compare. A test
// calls Start itself, and on the phone it sets the answer to "size", which decides between the
// intent and the guide page.
class Companion : public AppBridge {
  protected:
    // The settings are overridden first, so that the reset of TovelClub and the start of the
    // application both run with the companion's names in force.
    void Start(Environment env) {
        ConfigSettings s = BuildSettings();
        s.companionPackage = String(u"com.example.club");
        s.companionChatAction = String(u"com.example.club.LOBI_CHAT");
        s.companionRankingAction = String(u"com.example.club.LOBI_RANKING");
        s.companionDataVersionKey = String(u"com.example.club.LobiDataVersion");
        s.companionDataKey = String(u"com.example.club.LobiData");
        s.companionGuideHost = String(u"club.example.com");
        tovel::common::cfg::OverrideBuildSettings(s);
        TovelClub::ResetForTest();
        AppBridge::Start(env);
        // Objects are given out through phone.Made, here and in the handlers below, so MadeCount
        // can be held against the number of releases.
        phone.On("<init>",
                 [this](std::span<const JValue>) -> JValue { return phone.Made("Intent"); });
        phone.On("ACTION_MAIN", String(u"android.intent.action.MAIN"));
        // The two flags are separate bits, so together they make 0x10008000, the value the intent
        // test expects in setFlags.
        phone.On("FLAG_ACTIVITY_NEW_TASK", int32_t(0x10000000));
        phone.On("FLAG_ACTIVITY_CLEAR_TASK", int32_t(0x8000));
        phone.On("currentActivity",
                 [this](std::span<const JValue>) -> JValue { return phone.Made("Activity"); });
        phone.On("getPackageManager", [this](std::span<const JValue>) -> JValue {
            return phone.Made("PackageManager");
        });
        phone.On("queryIntentActivities",
                 [this](std::span<const JValue>) -> JValue { return phone.Made("List"); });
        phone.On("setAction", [this](std::span<const JValue> args) -> JValue {
            actions.push_back(std::get<String>(args[0]).ToUtf8());
            return JValue();
        });
        phone.On("setClassName", [this](std::span<const JValue> args) -> JValue {
            component =
                std::get<String>(args[0]).ToUtf8() + "/" + std::get<String>(args[1]).ToUtf8();
            return JValue();
        });
        phone.On("setFlags", [this](std::span<const JValue> args) -> JValue {
            flags = std::get<int32_t>(args[0]);
            return JValue();
        });
        phone.On("putExtra", [this](std::span<const JValue> args) -> JValue {
            // An extra is an int32_t or a String. Whatever is not an int32_t is read as a String,
            // so a value of a third type would throw here instead of being recorded wrongly.
            const std::string key = std::get<String>(args[0]).ToUtf8();
            extras.push_back(std::holds_alternative<int32_t>(args[1])
                                 ? key + "=" + std::to_string(std::get<int32_t>(args[1]))
                                 : key + "=" + std::get<String>(args[1]).ToUtf8());
            return JValue();
        });
    }
    // The base goes down first, while the companion's settings are still in force. Then the
    // settings are restored and TovelClub is reset, so that later tests do not see the companion's
    // names.
    void TearDown() override {
        AppBridge::TearDown();
        tovel::common::cfg::RestoreBuildSettings();
        TovelClub::ResetForTest();
    }
    // Runs one frame before reading the log, so a page opened just before is included. The log is
    // not cleared here, so the result holds the pages since the start of the test and not just the
    // new ones.
    std::vector<std::string> Urls() {
        Host().Run(1);
        std::vector<std::string> out;
        for (const std::string& line : Host().Phone().Log())
            if (line.rfind("url:", 0) == 0)
                out.push_back(line);
        return out;
    }
    // Counts the recorded calls that begin with "release " and the space after it; each comparison
    // adds 0 or 1.
    int32_t Released() {
        int32_t n = 0;
        for (const std::string& c : phone.Calls())
            n += c.rfind("release ", 0) == 0;
        return n;
    }

    std::vector<std::string> actions, extras;
    std::string component;
    int32_t flags = 0;
};

TEST_F(Companion, OffThePhoneTheGuidePageOpens) {
    Start(Environment::OffPhone);
    TovelPlugin::LaunchLobi(String(u"data"), LobiManager::TYPE_CHAT, 1);
    const std::vector<std::string> urls = Urls();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("club.example.com/android/tovelclub/guide.html"), std::string::npos)
        << urls[0];
    // Off the phone no intent is built at all: the caller gets null, and the fake has recorded no
    // call, not even a constructor.
    EXPECT_TRUE(TovelPlugin::CreateLobiIntent(String(u"d"), 0, 0) == nullptr);
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{});
}

TEST_F(Companion, WithoutAnAnsweringActivityTheGuidePageOpensAndEveryObjectIsReleased) {
    Start(Environment::Phone);
    // This is the length of the list that queryIntentActivities gives back, and 0 means that no
    // activity answers the intent.
    phone.On("size", int32_t(0));
    TovelPlugin::LaunchLobi(String(u"data"), LobiManager::TYPE_CHAT, 1);
    EXPECT_EQ(Urls().size(), 1u);
    const std::vector<std::string> calls = phone.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "startActivity"), 0);
    // The early way out through the guide page must release what it was given too; a missed object
    // would leave this count below MadeCount.
    EXPECT_EQ(Released(), phone.MadeCount());
}

// Types 0, 1 and 2 select the chat action, the ranking action and the system's main action, in
// that order.
TEST_F(Companion, AnAnsweringActivityStartsTheIntentOfEachType) {
    Start(Environment::Phone);
    phone.On("size", int32_t(1));
    for (int32_t type : {0, 1, 2})
        TovelPlugin::LaunchLobi(String(u"packed"), type, 5);
    EXPECT_EQ(actions, (std::vector<std::string>{"com.example.club.LOBI_CHAT",
                                                 "com.example.club.LOBI_RANKING",
                                                 "android.intent.action.MAIN"}));
    // The component and the flags keep the value set last, whereas actions and extras gather an
    // entry for each call.
    EXPECT_EQ(component, "com.example.club/com.example.club.LobiMain");
    EXPECT_EQ(flags, 0x10008000);
    // Three launches put two extras each, first the data version and then the data, so the first
    // two entries belong to type 0.
    ASSERT_EQ(extras.size(), 6u);
    EXPECT_EQ(extras[0], "com.example.club.LobiDataVersion=100");
    EXPECT_EQ(extras[1], "com.example.club.LobiData=packed");
    const std::vector<std::string> calls = phone.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "startActivity"), 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ACTION_MAIN"), 1);  // type 2 only
    EXPECT_EQ(Released(), phone.MadeCount());
    EXPECT_TRUE(Urls().empty());
}

// The exception comes after the intent was made, so the release has to happen while the exception
// passes through. The caller still gets the phone's own exception.
TEST_F(Companion, AFailedIntentStepStillReleasesTheIntent) {
    Start(Environment::Phone);
    phone.On("setFlags", [](std::span<const JValue>) -> JValue {
        throw core::InvalidOperationException(String(u"no flags"));
    });
    EXPECT_THROW(TovelPlugin::LaunchLobi(String(u"d"), 0, 0), core::InvalidOperationException);
    EXPECT_EQ(Released(), phone.MadeCount());
}

TEST_F(Companion, TheIdsAndTheGuidePageInEnglish) {
    // The language code selects the page: "en" gives guide_en.html, where the test off the phone
    // above gets guide.html.
    tovel::vanta::native::PluginHooks::Get().languageCode = [] { return String(u"en"); };
    EXPECT_EQ(TovelClub::SITE_URL(), u"https:///android/tovelclub/guide_en.html");  // empty host
    Start(Environment::OffPhone);
    // The settings hold just the package name; both class names are made from it by adding ".Main"
    // and ".LobiMain".
    EXPECT_EQ(TovelClub::PACKAGE_NAME()->ToString(), u"com.example.club");
    EXPECT_EQ(TovelClub::CLASS_NAME()->ToString(), u"com.example.club.Main");
    EXPECT_EQ(TovelClub::LOBI_CLASS_NAME()->ToString(), u"com.example.club.LobiMain");
}

// Turns the two answers that LobiManager asks of its subclass into plain fields, so that a test
// can set them directly.
class Lobi final : public LobiManager {
  public:
    bool global = false;
    JArray<JArray<int64_t>> scores;

  protected:
    JArray<JArray<int64_t>> GetScoreList() override { return scores; }
    bool IsGlobal() override { return global; }
};

// Writes two lowercase digits for each byte, the high half first. The mask with 15 keeps the index
// between 0 and 15 even if the shifted byte is negative.
std::string Hex(const core::ByteArray& b) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (int32_t i = 0; i < b.size(); ++i) {
        out += digits[(b[i] >> 4) & 15];
        out += digits[b[i] & 15];
    }
    return out;
}

// Pins the bytes sent, all big-endian: four for Config::PID and eight for the number passed in, so
// 258 ends in 0102. A ranking adds the number of score lists, then for each list its length and
// its eight-byte scores; -1 becomes eight ff bytes.
TEST_F(Companion, TheSendDataGoldens) {
    Config::PID = 0x01020304;
    auto lobi = core::New<Lobi>();
    EXPECT_EQ(Hex(lobi->WriteSendData(LobiManager::TYPE_CHAT, 258)),
              "01020304"
              "0000000000000102");
    lobi->scores =
        JArray<JArray<int64_t>>{JArray<int64_t>{1, -1}, JArray<int64_t>{0x0102030405060708}};
    EXPECT_EQ(Hex(lobi->WriteSendData(LobiManager::TYPE_RANKING, 1)),
              "01020304"
              "0000000000000001"
              "00000002"
              "00000002"
              "0000000000000001"
              "ffffffffffffffff"
              "00000001"
              "0102030405060708");
}

// Open saves through the server link before it launches. When saving throws, the launch is
// skipped, a line is logged, and the caller sees no exception.
TEST_F(Companion, OpenSavesThenLaunchesAndSwallowsAFailure) {
    Start(Environment::OffPhone);
    auto lobi = core::New<Lobi>();
    lobi->global = true;
    struct Server final : tovel::vanta::ui::ServerLink {
        int saves = 0;
        bool fail = false;
        void Finish() override {}
        bool IsLogin() override { return false; }
        int32_t GetAsyncConnectNum() override { return 0; }
        void ReadyConnection() override {}
        void ReleaseConnection() override {}
        void ExecuteAsyncConnects() override {}
        void Save() override {}
        void SaveAll() override {
            ++saves;
            if (fail)
                throw core::IOException(String(u"disk full"));
        }
    };
    // Static, because the hook hands out its address and could be asked after this test body has
    // ended. The assignment below clears the count and the flag if the test is repeated in one
    // process.
    static Server server;
    server = Server();
    tovel::vanta::ui::AppHooks::Get().server = []() -> tovel::vanta::ui::ServerLink* {
        return &server;
    };
    lobi->Open(LobiManager::TYPE_CHAT, 1);
    EXPECT_EQ(server.saves, 1);
    EXPECT_EQ(Urls().size(), 1u);  // off the phone the guide page
    server.fail = true;
    EXPECT_NO_THROW(lobi->Open(LobiManager::TYPE_CHAT, 1));
    EXPECT_EQ(server.saves, 2);
    // The log still holds the page of the first Open, so a count of one means that the second Open
    // added none.
    EXPECT_EQ(Urls().size(), 1u);  // nothing launched after the failure
    const std::vector<std::string> lines = Host().Phone().DebugLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LobiManager: Open Lobi failed."), lines.end());
}

}  // namespace
}  // namespace platformtest
