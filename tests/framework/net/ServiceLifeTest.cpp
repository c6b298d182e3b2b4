// The server service's set-up and start: Init from hand-made saves, the
// host choice and its dialogs, the login against the reference server, the
// network levels, offline mode, progress and the small getters.

#include <limits>

#include "framework/app/Dialog.h"
#include "framework/core/ConfigSettings.h"
#include "tests/framework/net/ServiceRig.h"

namespace nettest {
namespace {

using tovel::common::cfg::BuildSettings;
using tovel::common::cfg::ConfigSettings;
using tovel::vanta::ui::Dialog;

std::vector<std::pair<std::string, int64_t>> Counters(const TovelBase& s, int type) {
    std::vector<std::pair<std::string, int64_t>> out;
    for (const auto& c : s.GetAccessCounters(type))
        out.emplace_back(c.name_.ToUtf8(), c.value_);
    return out;
}

using CounterList = std::vector<std::pair<std::string, int64_t>>;

// Runs Init on each kind of save and checks the start count, the common counters and the saving
// that Init does, then that a service already set up ignores further data until Reboot.
TEST(ServiceInit, FromNoDataAndFromSaves) {
    struct Case {
        const char* name;
        bool withSave;
        SaveFixture save;
        int32_t startCount;
        CounterList common;
    };
    SaveFixture second;
    second.uid = "77";
    second.startCount = 1;
    SaveFixture last = second;
    // The count stops at the largest int32; one more would overflow, which is undefined for a
    // signed number.
    last.startCount = std::numeric_limits<int32_t>::max();
    SaveFixture pending = second;
    // Four unsent boots from the save and the one of this start make the 5 expected below;
    // "first_boot" is counted just in the case without a save.
    pending.common = {{"boot", 4}};
    const Case cases[] = {
        {"first run", false, {}, 1, {{"first_boot", 1}, {"boot", 1}}},
        {"second run", true, second, 2, {{"boot", 1}}},
        {"count at its end", true, last, std::numeric_limits<int32_t>::max(), {{"boot", 1}}},
        // Init starts the lists afresh before the save refills them.
        {"unsent counts kept", true, pending, 2, {{"boot", 5}}},
    };
    for (const Case& c : cases) {
        ServiceRig rig;
        rig.Init(c.withSave ? c.save.Build().Array() : ByteArray());
        EXPECT_TRUE(rig.service.IsInit()) << c.name;
        EXPECT_EQ(rig.service.GetStartCount(), c.startCount) << c.name;
        EXPECT_EQ(Counters(rig.service, TovelBase::ACCESSCOUNT_COMMON), c.common) << c.name;
        EXPECT_GE(rig.service.saves.load(), 1) << c.name;
        // A second Init without Reboot changes nothing.
        SaveFixture other;
        other.uid = "99";
        // Ignored, as the service is already set up: taking this save would turn the id into 99
        // and count another start.
        rig.Init(other.Build().Array());
        EXPECT_EQ(rig.service.GetStartCount(), c.startCount) << c.name;
        EXPECT_EQ(rig.service.GetUserId().ToUtf8(), c.withSave ? "77" : "") << c.name;
        rig.service.Reboot();
        rig.Init(other.Build().Array());
        EXPECT_EQ(rig.service.GetUserId().ToUtf8(), "99") << c.name;
    }
}

TEST(ServiceInit, TheResetPreferenceIgnoresTheSaveOnce) {
    ServiceRig rig;
    PlayerPrefs::SetInt(String(TovelBase::PREF_RESET), 1);
    SaveFixture save;
    save.uid = "77";
    save.startCount = 3;
    rig.Init(save.Build().Array());
    EXPECT_EQ(rig.service.GetUserId().ToUtf8(), "");
    // 1 as on a first run; with the save read it would be 3 + 1 = 4.
    EXPECT_EQ(rig.service.GetStartCount(), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(String(TovelBase::PREF_RESET)));
    rig.service.Reboot();
    rig.Init(save.Build().Array());
    EXPECT_EQ(rig.service.GetUserId().ToUtf8(), "77");
}

TEST(ServiceInit, ADamagedSaveFailsAndChangesNothing) {
    ServiceRig rig;
    SaveFixture save;
    save.uid = "77";
    Bytes8 cut = save.Build();
    // The save ends in a four-byte queue count, so cutting three bytes leaves one of them, and the
    // read runs out of data at the very end, with the id already behind it.
    cut.b.resize(cut.b.size() - 3);
    EXPECT_THROW(rig.Init(cut.Array()), core::IOException);
    EXPECT_FALSE(rig.service.IsInit());
    EXPECT_EQ(rig.service.Write().size(), 0);
    EXPECT_EQ(rig.service.GetUserId().ToUtf8(), "");
    // A queue count far beyond the bytes fails before anything is made.
    Bytes8 huge = SaveFixture{}.Build();
    // Takes off the four-byte queue count and puts two billion in its place with no entries behind
    // it. The failed Init left the service open to another, so the same rig serves again.
    huge.b.resize(huge.b.size() - 4);
    huge.I32(2000000000);
    EXPECT_THROW(rig.Init(huge.Array()), core::IOException);
}

// Which host and common host a save's account type gives, by build.
TEST(ServiceInit, HostsByAccountTypeAndBuild) {
    struct Case {
        int type;
        bool debug;
        std::vector<int> answers;  // scripted dialog answers
        std::string host, common;
        int typeAfter;
    };
    const int Y = Dialog::BUTTON_YES, N = Dialog::BUTTON_NO;
    // Type 1 stands for the public hosts, 0 for the development ones and -1 for none chosen, where
    // the build decides. In these cases only a debug build with type 1 asks: Yes or No picks
    // public or development, then Yes confirms. Y, N, N, Y thus picks public, takes it back, picks
    // development and confirms it.
    const Case cases[] = {
        {-1, false, {}, "http://pub.example/", "http://common.pub/", -1},
        {-1, true, {}, "http://dev.example/", "http://common.dev/", -1},
        {1, false, {}, "http://pub.example/", "http://common.pub/", 1},
        // A release build never takes the development hosts from a save.
        {0, false, {}, "http://pub.example/", "http://common.pub/", -1},
        {0, true, {}, "http://dev.example/", "http://common.dev/", 0},
        {1, true, {Y, Y}, "http://pub.example/", "http://common.pub/", 1},
        {1, true, {N, Y}, "http://dev.example/", "http://common.dev/", 0},
        // No at the second question asks the first again.
        {1, true, {Y, N, N, Y}, "http://dev.example/", "http://common.dev/", 0},
    };
    for (const Case& c : cases) {
        ServiceRig rig;
        ConfigSettings s = BuildSettings();
        s.commonHostDevelopment = u"http://common.dev/";
        s.commonHostPublic = u"http://common.pub/";
        tovel::common::cfg::OverrideBuildSettings(s);
        TovelBase::ResetCommonServer();
        Config::DEBUG = c.debug;
        for (int a : c.answers)
            rig.Host().Phone().AnswerDialog(a);
        SaveFixture save;
        save.type = c.type;
        rig.service.Init(216, String(u"dev.example"), String(u"pub.example/"), save.Build().Array(),
                         0);
        EXPECT_EQ(rig.service.GetHost().ToUtf8(), c.host) << c.type << c.debug;
        EXPECT_EQ(TovelBase::GetCommonServer().ToUtf8(), c.common) << c.type << c.debug;
        EXPECT_EQ(rig.service.GetAccountType(), c.typeAfter) << c.type << c.debug;
        Config::DEBUG = false;
    }
}

TEST(ServiceInit, TheHostTakesItsSecureForm) {
    ServiceRig rig;
    ConfigSettings s = BuildSettings();
    // The first pair maps the plain name to its secure one. With HTTPS on, svc.example becomes
    // secure.example and gets the https scheme.
    s.httpsHostPairs[0] = {String(u"svc.example"), String(u"secure.example")};
    tovel::common::cfg::OverrideBuildSettings(s);
    Config::HTTPS = true;
    rig.service.Init(216, String(u"svc.example"), String(u"svc.example"), ByteArray(), 0);
    EXPECT_EQ(rig.service.GetHost().ToUtf8(), "https://secure.example/");
}

TEST(ServiceInit, CancelAtTheServerQuestionEndsTheApplication) {
    ServiceRig rig;
    Config::DEBUG = true;
    rig.Host().Phone().AnswerDialog(Dialog::BUTTON_CANCEL);
    SaveFixture save;
    save.type = 1;
    // Init returns normally and leaves the service set up; the cancel shows in the application's
    // termination and in the forms being removed, not in an exception.
    rig.Init(save.Build().Array());
    Config::DEBUG = false;
    EXPECT_TRUE(rig.service.IsInit());
    EXPECT_TRUE(rig.App().app->IsTermination());
    const auto log = rig.App().journal.Peek();
    EXPECT_NE(std::find(log.begin(), log.end(), "removeAllForms"), log.end());
}

TEST(ServiceInit, AnInGameDialogKeepsTheSavesHostsInsteadOfAskingForEver) {
    ServiceRig rig;
    Config::DEBUG = true;
    Config::GUI_DIALOG = true;
    SaveFixture save;
    save.type = 1;
    // In the table above a debug build asks about this same account type. With GUI_DIALOG on, no
    // answer is scripted, and the host of type 1 has to stand as in a release build.
    rig.service.Init(216, String(u"dev.example"), String(u"pub.example"), save.Build().Array(), 0);
    Config::DEBUG = false;
    Config::GUI_DIALOG = false;
    EXPECT_TRUE(rig.service.IsInit());
    EXPECT_EQ(rig.service.GetHost().ToUtf8(), "http://pub.example/");
    EXPECT_EQ(rig.service.GetAccountType(), 1);
}

TEST(ServiceInit, WithoutAHostTheServiceRunsOffline) {
    ServiceRig rig;
    // Two empty host names switch the static offline mode on during Init, before Start runs. At
    // level 2 a failed login would raise, so a Start that returns shows that no server was needed.
    rig.service.Init(216, String(u""), String(u""), ByteArray(), 2);
    EXPECT_TRUE(TovelBase::OfflineMode());
    EXPECT_FALSE(TovelBase::IsUpdateAppList.load());
    rig.OnWorker([&] { rig.service.Start(); });
    EXPECT_TRUE(rig.service.IsLogin());
    EXPECT_TRUE(rig.service.IsStarted());
    const auto lines = rig.Host().Phone().DebugLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("offline mode") != std::string::npos;
    }));
}

// ---- start and login

TEST(ServiceStart, LoginStoresTheIdentityAndTheServerClock) {
    ServiceRig rig;
    // The last field holds start arguments parted by commas. GetArgumentInt reads 0x1F as
    // hexadecimal 31, gives 0 for abc, which it cannot read as a number, and reads 7 as it stands.
    rig.loginReply = LoginReply(1767225600000, "0x1F,abc,7");
    rig.Init();
    EXPECT_EQ(rig.service.GetLatestVersion(), 216);  // before any login
    const int64_t started = java::lang::JSystem::CurrentTimeMillis();
    rig.OnWorker([&] { rig.service.Start(); });
    EXPECT_TRUE(rig.service.IsLogin());
    EXPECT_EQ(rig.service.GetUserId().ToUtf8(), "1234");
    EXPECT_EQ(rig.service.GetFriendIdInt(), 5678);
    EXPECT_EQ(rig.service.GetPackageId(), 42);
    EXPECT_EQ(rig.service.GetLatestVersion(), 230);
    EXPECT_EQ(rig.service.GetAccountType(), 1);
    // The clock runs on from the reply by the device's (virtual) clock: no more
    // than the login took on it lies past the server's instant, give or take 10 ms.
    const int64_t clock = ClockTime::GetTime();
    // Read after the clock, so took covers at least the whole time up to that reading, and the
    // upper bound holds however many frames the worker needed.
    const int64_t took = java::lang::JSystem::CurrentTimeMillis() - started;
    EXPECT_GE(clock, 1767225600000 - 10);
    EXPECT_LE(clock, 1767225600000 + took + 10);
    ASSERT_EQ(rig.service.GetArgumentsNum(), 3);
    EXPECT_EQ(rig.service.GetArgumentInt(0), 31);
    EXPECT_EQ(rig.service.GetArgumentInt(1), 0);
    EXPECT_EQ(rig.service.GetArgumentInt(2), 7);
    // An index outside 0 to 2 gives empty text, or 0 as a number, and does not throw.
    EXPECT_EQ(rig.service.GetArgument(-1).ToUtf8(), "");
    EXPECT_EQ(rig.service.GetArgument(3).ToUtf8(), "");
    EXPECT_EQ(rig.service.GetArgumentInt(3), 0);
    EXPECT_EQ(rig.service.starts.load(), 1);
    EXPECT_TRUE(rig.service.IsStarted());
    EXPECT_EQ(rig.service.GetStartProgress(), 100);
    // The login carried the stored (empty) id, the country, the package and "0".
    const auto requests = rig.Server().Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].route, "login.php");
    EXPECT_EQ(requests[0].params.count("r"), 1u);
    EXPECT_EQ(requests[0].params.at("r"), "0");
}

TEST(ServiceStart, MalformedLoginRepliesAreErrorsAndKeepTheIdentity) {
    // A sound reply has version, time, user id, friend id and package id on lines of their own.
    // Each of these breaks one: the package id is missing, the time is not a number, the user id
    // holds more than digits.
    const std::string replies[] = {
        sweetshop::server::Ok("230\n1767225600000\n1234\n5678"),  // four lines
        sweetshop::server::Ok("230\nsoon\n1234\n5678\n42"),
        sweetshop::server::Ok("230\n1767225600000\n12;drop\n5678\n42"),
    };
    for (const std::string& reply : replies) {
        ServiceRig rig;
        rig.loginReply = reply;
        SaveFixture save;
        save.uid = "77";
        rig.Init(save.Build().Array());
        EXPECT_ANY_THROW(rig.OnWorker([&] { rig.service.Start(); }));
        EXPECT_FALSE(rig.service.IsLogin());
        EXPECT_EQ(rig.service.GetUserId().ToUtf8(), "77");
        // The failed process is where a later Start resumes.
        rig.loginReply = LoginReply(1767225600000);
        rig.OnWorker([&] { rig.service.Start(); });
        EXPECT_EQ(rig.service.GetUserId().ToUtf8(), "1234");
    }
}

// The level decides what a refused login does to Start. Level 0 goes on, level 1 goes on while the
// network is still reachable and raises when it is not, and level 2 raises even with the network
// there.
TEST(ServiceStart, NetworkLevels) {
    struct Case {
        int level;
        bool reachableAfter;  // the network as the failed login leaves it
        bool raised;
    };
    const Case cases[] = {
        {0, true, false}, {0, false, false}, {1, true, false}, {1, false, true}, {2, true, true},
    };
    for (const Case& c : cases) {
        ServiceRig rig;
        rig.Init(ByteArray(), c.level);
        rig.Server().Handle("login.php", [&](const Envelope&) {
            // Set from inside the reply, after the request got through but before the client
            // handles the refusal, so the login fails by the server's answer and not for want of a
            // network.
            rig.Host().Phone().SetNetworkReachable(c.reachableAfter);
            return Reply{sweetshop::server::Ng(1, "refused")};
        });
        bool raised = false;
        rig.OnWorker([&] {
            try {
                rig.service.Start();
            } catch (const std::exception&) {
                raised = true;
            }
        });
        EXPECT_EQ(raised, c.raised) << c.level << c.reachableAfter;
        EXPECT_FALSE(rig.service.IsLogin()) << c.level << c.reachableAfter;
        // A tolerated failure goes on with the app list and ends the start.
        EXPECT_EQ(rig.service.IsStarted(), !c.raised) << c.level << c.reachableAfter;
        // Process 0 is the login. Its task index stays 0 after a tolerated failure as well as
        // after a raised one, so the login does not count as done.
        EXPECT_EQ(rig.service.GetStartProcesses()[0].TaskIndex, 0);
    }
}

TEST(ServiceStart, LevelTwoOffersTheRetryDialog) {
    ServiceRig rig;
    rig.Init(ByteArray(), 2);
    // The login times out; the player gives up at the retry dialog.
    HttpSettings::timeoutMillis = 200;
    // A copy: the server's thread may still answer a given-up try while the
    // rig goes.
    rig.Server().Handle("login.php", [reply = rig.loginReply](const Envelope&) {
        // The reply itself is sound but comes after 400 ms, twice the client's 200 ms limit, so
        // the try ends in a timeout.
        return Reply{reply, Fault::Delay, 400};
    });
    rig.Host().Phone().AnswerDialog(tovel::vanta::ui::Dialog::BUTTON_NO);
    EXPECT_ANY_THROW(rig.OnWorker([&] { rig.service.Start(); }));
    const auto log = rig.Host().Phone().Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "dialog:接続確認"), 1);
    EXPECT_FALSE(rig.service.IsLogin());
    EXPECT_FALSE(Http::IsRetryEnable.load());  // put back after the login
}

TEST(ServiceStart, ARefusedNetworkCheckEndsTheApplication) {
    ServiceRig rig;
    rig.Init(ByteArray(), 1);
    rig.Host().Phone().SetNetworkReachable(false);
    rig.Host().Phone().AnswerDialog(Dialog::BUTTON_NO);
    // OnWorker would pass an exception on, so this also shows that Start returns quietly after the
    // No. The network check comes before the login, hence no request at the server.
    rig.OnWorker([&] { rig.service.Start(); });
    EXPECT_TRUE(rig.App().app->IsTermination());
    EXPECT_FALSE(rig.service.IsStarted());
    EXPECT_TRUE(rig.Server().Requests().empty());
}

TEST(ServiceStart, OfflineEveryProcessRunsAndNothingIsSent) {
    ServiceRig rig;
    TovelBase::SetOfflineMode(true);
    rig.Init(ByteArray(), 2);
    rig.OnWorker([&] { rig.service.Start(); });
    EXPECT_TRUE(rig.service.IsLogin());
    EXPECT_TRUE(rig.service.IsStarted());
    EXPECT_EQ(rig.service.starts.load(), 1);
    EXPECT_EQ(rig.service.GetAccountType(), 1);
    EXPECT_TRUE(rig.Server().Requests().empty());
    // Offline the small requests answer from the device.
    rig.service.ConnectVersion();
    EXPECT_EQ(rig.service.GetLatestVersion(), 100);
    const int64_t before = java::lang::JSystem::CurrentTimeMillis();
    rig.service.ConnectTime();
    const int64_t after = java::lang::JSystem::CurrentTimeMillis();
    // The offline time is the device's own, so the clock must lie between the two readings around
    // the call, with 10 ms allowed below and a second above.
    EXPECT_GE(ClockTime::GetTime(), before - 10);
    EXPECT_LE(ClockTime::GetTime(), after + 1000);
    EXPECT_TRUE(rig.service.ConnectLineupList(String(u"")).empty());
    EXPECT_TRUE(rig.Server().Requests().empty());
}

TEST(ServiceStart, StartBeforeInitFails) {
    ServiceRig rig;
    EXPECT_THROW(rig.service.Start(), core::InvalidOperationException);
}

TEST(ServiceStart, ProgressWithAndWithoutProcessesOfTheGame) {
    {
        // This rig is gone before the second one is made, as both work on the same static state of
        // TovelBase.
        ServiceRig rig;
        TovelBase::SetOfflineMode(true);
        rig.Init();
        EXPECT_EQ(rig.service.GetStartProgress(), 0);
        rig.service.SetSystemStartProgress(50);
        rig.service.SetOnStartProgress(30);
        rig.service.SetSystemStartProgress(20);  // never lowered
        // With no process added by the game, the figure is the mean of the two parts: (50 + 30) /
        // 2 = 40. Taking the lower 20 would have given 25.
        EXPECT_EQ(rig.service.GetStartProgress(), 40);
    }
    ServiceRig rig;
    TovelBase::SetOfflineMode(true);
    rig.service.onInit = [&] { rig.service.AddStartProcess(String(u"shop"), 4, 5); };
    rig.Init();
    // login 2, applist 1, start 1, shop 5, end 1: ten in all.
    ASSERT_EQ(rig.service.GetStartProcesses().size(), 5u);
    EXPECT_EQ(rig.service.GetStartProgress(), 0);
    rig.OnWorker([&] { rig.service.Start(); });
    EXPECT_EQ(rig.service.GetStartProgress(), 100);
}

TEST(ServiceSmall, LogLevelsCounterTextsAndReservedSaves) {
    ServiceRig rig;
    rig.service.SetLogLevel(String(u"login"), -1, -1, -1);
    // The three levels are read as decimal digits. Passing -1 for each gives 223 here, and 1, 0, 2
    // give 100 + 0 + 2 = 102.
    EXPECT_EQ(rig.service.GetLogLevel(String(u"login")), 223);
    rig.service.SetLogLevel(String(u"login"), 1, 0, 2);
    EXPECT_EQ(rig.service.GetLogLevel(String(u"login")), 102);
    EXPECT_EQ((TovelBase::AccessCount{String(u"boot"), 3}.ToString().ToUtf8()), "boot+3");
    EXPECT_EQ((TovelBase::AccessCount{String(u"x"), -2}.ToString().ToUtf8()), "x-2");
    EXPECT_EQ((TovelBase::AccessCount{String(u"y"), 0}.ToString().ToUtf8()), "y+0");

    rig.service.SetReserveSave(true);
    rig.service.SetReserveSave(false);
    // A reserved save is 2 for true and 1 for false, and a later false does not lower a pending 2.
    // Taking it clears it, so the next take gives 0.
    EXPECT_EQ(rig.service.TakeReservedSave(), 2);
    EXPECT_EQ(rig.service.TakeReservedSave(), 0);
    rig.service.SetReserveSave(false);
    rig.service.SetReserveSaveEnable(false);
    // Disabling hides the pending save without dropping it: it comes out as 1 once saves are
    // enabled again.
    EXPECT_EQ(rig.service.TakeReservedSave(), 0);
    rig.service.SetReserveSaveEnable(true);
    EXPECT_EQ(rig.service.TakeReservedSave(), 1);
}

TEST(ServiceSmall, ACounterListHoldsAtMost127Names) {
    ServiceRig rig;
    rig.Init();
    for (int i = 0; i < 200; ++i)
        rig.service.AccessCounter(TovelBase::ACCESSCOUNT_USER,
                                  String::FromUtf8("n" + std::to_string(i)), 1, false);
    // The list is full by now with n0 to n126, the later names having been turned away, but a name
    // already in it still counts: n0 goes from 1 to 2.
    rig.service.AccessCounter(TovelBase::ACCESSCOUNT_USER, String(u"n0"), 1, false);
    const auto user = rig.service.GetAccessCounters(TovelBase::ACCESSCOUNT_USER);
    ASSERT_EQ(user.size(), 127u);
    EXPECT_EQ(user[0].value_, 2);
    // The save stays readable.
    const ByteArray saved = rig.service.Write();
    Recorder other;
    other.Load(saved);
    EXPECT_EQ(other.GetAccessCounters(TovelBase::ACCESSCOUNT_USER).size(), 127u);
}

TEST(ServiceRestart, RunsTheQueueOnceThenInitAndStartAgain) {
    ServiceRig rig;
    rig.Init();
    rig.OnWorker([&] { rig.service.Start(); });
    // From here the server's list holds what Restart sends, so the indexes 0 and 1 below are its
    // first two requests.
    rig.Server().ClearRequests();
    rig.Server().Handle("mail.php", [](const Envelope&) { return Reply{sweetshop::server::Ok()}; });
    TovelBase::ConnectAsync(String(u"mail.php"), ByteArray());
    rig.loginReply = LoginReply(1767225600000);
    rig.OnWorker([&] { rig.service.Restart(String(u"999")); });
    const auto routes = rig.Routes();
    ASSERT_GE(routes.size(), 2u);
    EXPECT_EQ(routes[0], "mail.php");
    EXPECT_EQ(routes[1], "login.php");
    EXPECT_EQ(rig.Server().Requests()[1].params.at("userid"), "999");
    EXPECT_EQ(PlayerPrefs::GetInt(String(TovelBase::PREF_RESET), 0), 0);  // taken by Init
    EXPECT_TRUE(rig.service.IsStarted());
    // The first Init made it 1 and the one inside Restart adds to it; a reset in force would have
    // put it back to 1.
    EXPECT_EQ(rig.service.GetStartCount(), 2);
}

}  // namespace
}  // namespace nettest
