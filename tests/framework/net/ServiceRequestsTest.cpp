// The save-migration requests, the packed body form, the coin log, push
// notifications and the language-pack requests, against the reference
// server's models.

#include <optional>

#include "framework/app/AppHooks.h"
#include "framework/net/RequestSettings.h"
#include "framework/resource/Compressor.h"
#include "tests/framework/net/ServiceRig.h"
#include "tests/server/RequestModels.h"

namespace nettest {
namespace {

using core::Utf8;
using sweetshop::server::CoinLogSink;
using sweetshop::server::LangPackFiles;
using sweetshop::server::MigrationCodes;
using sweetshop::server::PushRegistry;
using tovel::vanta::net::RequestSettings;
using tovel::vanta::util::Compressor;
using Row = std::array<int64_t, 3>;

void LogInQuietly(ServiceRig& rig) {
    TovelBase::SetOfflineMode(true);
    rig.service.ConnectLogin(false, false);
    TovelBase::SetOfflineMode(false);
}

// A service save that knows the player: user id 1234, friend id 5678.
ByteArray KnownPlayer() {
    // Only the two ids are set; the other fields keep SaveFixture's defaults. LoginReply gives the
    // same ids, so a real login would not change the player.
    SaveFixture f;
    f.uid = "1234";
    f.fid = "5678";
    return f.Build().Array();
}

// A logged-in service with the coin-log host and the common host on the server.
struct RequestRig : ServiceRig {
    // Init comes first because it loads the player. The counters it leaves waiting are sent by the
    // Connect with a null cgi at the end, once the sinks are attached.
    RequestRig() {
        Init(KnownPlayer());
        CommonOnServer();
        // OverrideBuildSettings takes the whole struct, so the copy starts from BuildSettings()
        // and changes one field.
        tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
        s.coinLogHost = String::FromUtf8(Origin() + "/");
        tovel::common::cfg::OverrideBuildSettings(s);
        LogInQuietly(*this);
        migration.Attach(Server());
        coins.Attach(Server());
        push.Attach(Server());
        packs.Attach(Server());
        // The start's counters sent now, so each case sees its own requests.
        OnWorker([] { return TovelBase::Connect(String(), ByteArray(), false, true); });
        // Cases index into Requests(): TheAddressAndTheEmptyBlob reads 0 and 1 as its own, which
        // holds only with the counter requests gone.
        Server().ClearRequests();
    }
    // RequestSettings is static; a case that lowers expandLimitBytes to 4096 would otherwise pass
    // that limit on to the next case.
    ~RequestRig() { RequestSettings::Reset(); }
    MigrationCodes migration;
    CoinLogSink coins;
    PushRegistry push;
    LangPackFiles packs;
};

// Reads the body back as big-endian signed 32-bit numbers, three to a row: seconds, coins gained,
// coins spent.
std::vector<Row> Rows(const ByteArray& body) {
    auto at = [&](int32_t i) {
        return int64_t(int32_t(uint32_t(body[i]) << 24 | uint32_t(body[i + 1]) << 16 |
                               uint32_t(body[i + 2]) << 8 | uint32_t(body[i + 3])));
    };
    std::vector<Row> rows;
    // Whole rows only, so no index runs past the end: 25 bytes give the rows at 0 and 12, and the
    // odd byte fails the check below.
    for (int32_t i = 0; i + 12 <= body.size(); i += 12)
        rows.push_back({at(i), at(i + 4), at(i + 8)});
    EXPECT_EQ(body.size() % 12, 0);
    return rows;
}

// The expected bytes come from Compressor itself, so comparisons pin the "ZIP" mark and the choice
// to pack, not one fixed compressed stream.
ByteArray Packed(const std::string& plain) {
    const ByteArray z = Compressor::Compress(Bytes(plain));
    return Bytes("ZIP" + Text(z));
}

// ---- the coin log

// Tokyo midnight of 2027-01-01, in milliseconds.
constexpr int64_t kMidnight = 1798729200000;
// Rows carry seconds, entries milliseconds: this is 1798729200, which still fits a signed 32-bit
// number.
constexpr int64_t kSec = kMidnight / 1000;

// CoinLogBody adds entries to one open row while they stay on the same Tokyo day. The row carries
// the time of its first entry, with gains and spending summed apart, spending as a positive
// number. A change of day, or a sum that would grow too large, opens another row.
TEST(CoinLog, RowsByTokyoDayInPiecesAndHeldSums) {
    struct Case {
        const char* name;
        std::vector<TovelBase::CoinEntry> log;
        // Time of the last report in milliseconds; an entry counts when it is later than this.
        // With kMidnight here, the gain of 5 at kMidnight is left out and the -7 a second later
        // gives {kSec + 1, 0, 7}.
        int64_t after;
        std::vector<Row> rows;
        // The report time expected afterwards. It moves past entries whose change is zero although
        // they give no row, so they are not looked at again.
        int64_t newest;
    };
    const int64_t h = 3600000;
    // 2500000000 does not fit a signed 32-bit field, so it goes as 1000000000 twice and 500000000,
    // all with the same time. The pair a minute apart lies in one UTC day, as Tokyo midnight is
    // 15:00 UTC, so grouping by UTC would join it. 999999990 + 20 would pass 999999999, so the 20
    // opens its own row at kSec + 1.
    const Case cases[] = {
        {"one big gain in pieces",
         {{kMidnight + h, 2500000000}},
         0,
         {{kSec + 3600, 1000000000, 0}, {kSec + 3600, 1000000000, 0}, {kSec + 3600, 500000000, 0}},
         kMidnight + h},
        {"gain and spend on one day",
         {{kMidnight + h, 10}, {kMidnight + 5 * h, -3}},
         0,
         {{kSec + 3600, 10, 3}},
         kMidnight + 5 * h},
        {"a minute apart across midnight",
         {{kMidnight - 30000, 4}, {kMidnight + 30000, 6}},
         0,
         {{kSec - 30, 4, 0}, {kSec + 30, 6, 0}},
         kMidnight + 30000},
        {"out of order opens a row per change of day",
         {{kMidnight + h, 1}, {kMidnight - h, 2}, {kMidnight + 2 * h, 3}},
         0,
         {{kSec + 3600, 1, 0}, {kSec - 3600, 2, 0}, {kSec + 7200, 3, 0}},
         kMidnight + 2 * h},
        {"a row's sum held at 999,999,999",
         {{kMidnight, 999999990}, {kMidnight + 1000, 20}},
         0,
         {{kSec, 999999990, 0}, {kSec + 1, 20, 0}},
         kMidnight + 1000},
        {"entries at or before the last report",
         {{kMidnight, 5}, {kMidnight + 1000, 7}},
         kMidnight + 1000,
         {},
         kMidnight + 1000},
        {"all changes zero", {{kMidnight, 0}, {kMidnight + h, 0}}, 0, {}, kMidnight + h},
        {"only the later entry counts",
         {{kMidnight, 5}, {kMidnight + 1000, -7}},
         kMidnight,
         {{kSec + 1, 0, 7}},
         kMidnight + 1000},
    };
    for (const Case& c : cases) {
        // A value no case expects, so an output left unwritten fails the check.
        int64_t newest = -1;
        const ByteArray body = TovelBase::CoinLogBody(c.log, c.after, newest);
        EXPECT_EQ(Rows(body), c.rows) << c.name;
        EXPECT_EQ(newest, c.newest) << c.name;
    }
}

// Both entries fall on one day and share a row. 1798729200123 ms is cut to 1798729200 s, 258 is
// written 00 00 01 02 and the spent 65536 as 00 01 00 00, so a swapped byte or field order shows.
TEST(CoinLog, TheBodyHasTheTwelveByteLayout) {
    int64_t newest = 0;
    const ByteArray body =
        TovelBase::CoinLogBody({{1798729200123, 258}, {1798729201000, -65536}}, 0, newest);
    Bytes8 fixture;
    fixture.I32(1798729200).I32(258).I32(65536);
    EXPECT_EQ(Text(body), Text(fixture.Array()));
}

TEST(CoinLog, SentQueuedOrHeldBack) {
    RequestRig rig;
    const std::vector<TovelBase::CoinEntry> log = {{kMidnight, 10}, {kMidnight + 1000, -3}};
    // At once: the rows reach the sink, the report time moves on.
    rig.OnWorker([&] { rig.service.SendCoinLog(log, false); });
    // The entries are a second apart on one day: one row, gained 10, spent 3, stamped with the
    // first entry's second.
    EXPECT_EQ(rig.coins.Rows("1234"), (std::vector<CoinLogSink::Row>{{int32_t(kSec), 10, 3}}));
    // The newest entry's time, not the row's: had kMidnight been stored, the -3 a second later
    // would be sent again.
    EXPECT_EQ(rig.service.GetLastCoinTime(), kMidnight + 1000);
    const auto coin = rig.Server().Requests().back();
    EXPECT_EQ(coin.route, "com/cgi/coin.php");
    EXPECT_EQ(coin.params.at("userid"), "1234");
    // The same entries again send nothing.
    rig.OnWorker([&] { rig.service.SendCoinLog(log, false); });
    // Both entries are now at or before the stored time, so the body has no rows and no post is
    // made.
    EXPECT_EQ(rig.coins.Posts(), 1u);

    // Offline the entries stay to be grouped again later.
    const std::vector<TovelBase::CoinEntry> later = {{kMidnight + 5000, 4}};
    TovelBase::SetOfflineMode(true);
    rig.service.SendCoinLog(later, true);
    TovelBase::SetOfflineMode(false);
    // Neither the time nor the queue has moved, so handing over the same entries once online still
    // produces their row.
    EXPECT_EQ(rig.service.GetLastCoinTime(), kMidnight + 1000);
    EXPECT_EQ(rig.service.GetAsyncConnectNum(), 0);

    // Queued without limits; the time moves on at queueing.
    rig.service.SendCoinLog(later, true);
    EXPECT_EQ(rig.service.GetLastCoinTime(), kMidnight + 5000);
    const auto tasks = rig.service.GetConnectTasks();
    ASSERT_EQ(tasks.size(), 1u);
    // -1 lifts the limits on age and tries. The report time has already moved on, so a task
    // dropped by ConnectAsync's default limits could not be rebuilt from the same entries.
    EXPECT_EQ(tasks[0].dayMax_, -1);
    EXPECT_EQ(tasks[0].countMax_, -1);
    EXPECT_EQ(rig.coins.Posts(), 1u);
}

// Follows one queued row through Write, a second service and the next request. The report time
// moved at queueing, so these coins now depend on the queue inside the save.
TEST(CoinLog, AQueuedLogSurvivesARestartAndGoesAfterTheNextRequest) {
    RequestRig rig;
    rig.Server().Handle("data.php", [](const Envelope&) { return Reply{sweetshop::server::Ok()}; });
    rig.service.SendCoinLog({{kMidnight, 25}}, true);
    // Taken after queueing, so the bytes hold both the task and the moved report time.
    const ByteArray saved = rig.service.Write();
    // A new process: the service save read back, the queue with it.
    Recorder fresh;
    TovelBase::SetInstance(&fresh);
    fresh.Init(216, String::FromUtf8(rig.Origin()), String::FromUtf8(rig.Origin()), saved, 0);
    EXPECT_EQ(fresh.GetAsyncConnectNum(), 1);
    EXPECT_EQ(fresh.GetLastCoinTime(), kMidnight);
    // Init alone sends nothing; the queue waits for a request's duties.
    EXPECT_TRUE(rig.coins.Rows("1234").empty());
    rig.OnWorker([] { return TovelBase::Connect(String(u"data.php")); });
    EXPECT_EQ(rig.coins.Rows("1234"), (std::vector<CoinLogSink::Row>{{int32_t(kSec), 25, 0}}));
    EXPECT_EQ(fresh.GetAsyncConnectNum(), 0);
    // fresh is destroyed before rig, so the static instance goes back to rig.service before the
    // scope ends.
    TovelBase::SetInstance(&rig.service);
}

TEST(CoinLog, WithoutAUserIdNothingGoesAndTheTimeStays) {
    ServiceRig rig;
    // No save bytes, so the service has no user id.
    rig.Init();
    // 7 is a marker: an update by mistake would store kMidnight.
    rig.service.SetLastCoinTime(7);
    rig.OnWorker([&] { rig.service.SendCoinLog({{kMidnight, 3}}, false); });
    EXPECT_FALSE(rig.service.ConnectCoinLog(Bytes("x"), false));
    EXPECT_EQ(rig.service.GetLastCoinTime(), 7);
    // Not even an automatic login is tried to get an id.
    EXPECT_TRUE(rig.Server().Requests().empty());
}

// ---- migration

TEST(Migration, StartReadStateCompleteAndCancel) {
    // Follows one code through start, read and completion, then a second one that is cancelled.
    // The reads must come before the completion that ends the code.
    RequestRig rig;
    // The length 15 is given because the text begins with a zero byte; without it the string would
    // end there and be empty. It counts 4 + 3 + 4 + 4 bytes.
    const std::string blob = std::string("\0\0\0\3sys\0\0\0\4game", 15);
    const String code =
        rig.OnWorker([&] { return rig.service.ConnectMigrationStart(Bytes(blob)); });
    ASSERT_FALSE(String::IsNullOrEmpty(code));
    EXPECT_EQ(rig.migration.Blob(code.ToUtf8()), std::vector<uint8_t>(blob.begin(), blob.end()));
    EXPECT_EQ(rig.OnWorker([&] { return rig.service.ConnectMigrationState(code); }),
              TovelBase::MIGRATION_START);
    EXPECT_EQ(Text(rig.OnWorker([&] { return rig.service.ConnectMigrationRead(code); })), blob);
    // The server packs its replies from here; the caller gets the same bytes either way.
    rig.migration.SetPackReads(true);
    EXPECT_EQ(Text(rig.OnWorker([&] { return rig.service.ConnectMigrationRead(code); })), blob);
    EXPECT_EQ(rig.OnWorker([&] { return rig.service.ConnectMigrationComplete(code); }), 1);
    EXPECT_EQ(rig.OnWorker([&] { return rig.service.ConnectMigrationState(code); }),
              TovelBase::MIGRATION_COMPLETE);
    // Single use: a completed code reads nothing.
    EXPECT_ANY_THROW(rig.OnWorker([&] { return rig.service.ConnectMigrationRead(code); }));

    const String other =
        rig.OnWorker([&] { return rig.service.ConnectMigrationStart(Bytes("b")); });
    EXPECT_NE(other, code);
    // A cancel that works gives 0, a completion 1, so callers cannot share one success value for
    // both.
    EXPECT_EQ(rig.OnWorker([&] { return rig.service.ConnectMigrationCancel(other); }), 0);
    EXPECT_EQ(rig.OnWorker([&] { return rig.service.ConnectMigrationState(other); }),
              TovelBase::MIGRATION_NONE);
}

TEST(Migration, TheAddressAndTheEmptyBlob) {
    RequestRig rig;
    // The results are not looked at; what counts is the shape of the two requests.
    rig.OnWorker([&] { return rig.service.ConnectMigrationStart(ByteArray(0)); });
    rig.OnWorker([&] { return rig.service.ConnectMigrationState(String(u"")); });
    const auto requests = rig.Server().Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");  // sent, with an empty body
    EXPECT_TRUE(requests[0].body.empty());
    EXPECT_EQ(requests[0].params.at("mode"), "start");
    // An empty code leaves pw out of the address altogether instead of sending it without a value.
    EXPECT_EQ(requests[1].params.count("pw"), 0u);
}

TEST(Migration, CheckAndNumberReplies) {
    RequestRig rig;
    struct Case {
        const char* reply;
        int64_t check;
    };
    // A check gives -1 for zero, for a negative number and for text alike. The blank and the line
    // end around 8 are ignored.
    for (const Case& c :
         {Case{"0", -1}, Case{"-5", -1}, Case{"abc", -1}, Case{"12345", 12345}, Case{" 8\n", 8}}) {
        rig.migration.SetCheckReply(c.reply);
        EXPECT_EQ(rig.OnWorker([&] { return rig.service.ConnectMigrationCheck(String(u"p"), 9); }),
                  c.check)
            << c.reply;
    }
    // back() is the last of the five checks; the second argument, 9, travels as back_userid.
    EXPECT_EQ(rig.Server().Requests().back().params.at("back_userid"), "9");
    // The other number replies raise on text that is not a number.
    rig.Server().Handle("migration.php",
                        [](const Envelope&) { return Reply{sweetshop::server::Ok("abc")}; });
    EXPECT_ANY_THROW(rig.OnWorker([&] { return rig.service.ConnectMigrationState(String(u"p")); }));
}

TEST(Migration, DamagedOrOversizeBlobsFailWithNothingReturned) {
    RequestRig rig;
    // Started while the default limit still holds; the cases below lower it.
    const String code = rig.OnWorker([&] { return rig.service.ConnectMigrationStart(Bytes("b")); });
    struct Case {
        const char* name;
        std::string raw;
        int32_t limit;
    };
    const std::string big(5000, 'a');
    // 5000 equal letters pack to well under 4096 bytes, so the second case fails only if the limit
    // is measured on the expanded size. The third shows that the limit binds an unpacked reply
    // too.
    const Case cases[] = {
        {"damaged stream", "ZIP\x7f\xff\xff\xff\x01", RequestSettings::kDefaultExpandLimit},
        {"packed above the limit", Text(Packed(big)), 4096},
        {"plain above the limit", big, 4096},
    };
    for (const Case& c : cases) {
        RequestSettings::expandLimitBytes = c.limit;
        rig.migration.SetNextReadRaw(c.raw);
        // The assignment inside the lambda happens only if the call returns, so the old text
        // proves that nothing came back.
        ByteArray got = Bytes("untouched");
        EXPECT_ANY_THROW(rig.OnWorker([&] { got = rig.service.ConnectMigrationRead(code); }))
            << c.name;
        EXPECT_EQ(Text(got), "untouched") << c.name;
    }
}

TEST(Migration, OfflineValuesWithoutARequest) {
    RequestRig rig;
    TovelBase::SetOfflineMode(true);
    // Strings and byte arrays come back null, numbers as -1. A refused check gives -1 online as
    // well, so the value alone does not tell a caller which of the two happened.
    EXPECT_TRUE(rig.service.ConnectMigrationStart(Bytes("b")).IsNull());
    EXPECT_TRUE(rig.service.ConnectMigrationRead(String(u"1")).IsNull());
    EXPECT_EQ(rig.service.ConnectMigrationComplete(String(u"1")), -1);
    EXPECT_EQ(rig.service.ConnectMigrationCancel(String(u"1")), -1);
    EXPECT_EQ(rig.service.ConnectMigrationCheck(String(u"1"), 2), -1);
    EXPECT_EQ(rig.service.ConnectMigrationState(String(u"1")), -1);
    TovelBase::SetOfflineMode(false);
    EXPECT_TRUE(rig.Server().Requests().empty());
}

TEST(Expand, PlainPackedAndShort) {
    EXPECT_TRUE(TovelBase::Expand(ByteArray()).IsNull());
    EXPECT_EQ(Text(TovelBase::Expand(Bytes("ZIP"))), "ZIP");  // three bytes stay
    EXPECT_EQ(Text(TovelBase::Expand(Bytes("plain"))), "plain");
    // The text itself begins with "ZIP", so this also shows that one call removes one layer only.
    EXPECT_EQ(Text(TovelBase::Expand(Packed("ZIPZIPZIP packed"))), "ZIPZIPZIP packed");
    // Four bytes or more beginning with "ZIP" are always expanded.
    EXPECT_ANY_THROW(TovelBase::Expand(Bytes("ZIPx")));
}

// ---- notifications

struct PushService : Recorder {
    // 0 refuses a send; -1 does not. Tests change it between calls, so the service has to ask
    // PushState again for each send.
    int32_t state = 1;
    // Empty until a test sets it, so there is no token to register during set-up.
    std::string token;
    int32_t PushState() override { return state; }
    String PushToken() override { return String::FromUtf8(token); }
};

TEST(Notification, RegistrationGoesWithoutLoginOrDuties) {
    ServiceRig rig;
    // The player has a user id but is not logged in: a login or a counter upload would add its
    // route to the list below.
    rig.Init(KnownPlayer());
    PushRegistry push;
    push.Attach(rig.Server());
    rig.OnWorker([&] { rig.service.ConnectNotificationRegist(String(u"tok")); });
    EXPECT_EQ(rig.Routes(), std::vector<std::string>{"notification.php"});
    EXPECT_EQ(rig.Server().Requests()[0].params.at("mode"), "regist");
    EXPECT_EQ(rig.Server().Requests()[0].params.at("gcmid"), "tok");
}

TEST(Notification, ANewTokenIsRegisteredOnceAfterARequest) {
    ServiceRig rig;
    PushService svc;
    // The static Connect works on the installed instance, so svc must be it for PushToken to be
    // asked.
    TovelBase::SetInstance(&svc);
    svc.Init(216, String::FromUtf8(rig.Origin()), String::FromUtf8(rig.Origin()), KnownPlayer(), 0);
    LogInQuietly(rig);
    PushRegistry push;
    push.Attach(rig.Server());
    rig.Server().Handle("data.php", [](const Envelope&) { return Reply{sweetshop::server::Ok()}; });
    svc.token = "T1";
    // The first round registers T1; the second finds the token unchanged and sends no
    // registration.
    for (int i = 0; i < 2; ++i)
        rig.OnWorker([] { return TovelBase::Connect(String(u"data.php")); });
    // Kept under the friend id, 5678, not under the user id.
    EXPECT_EQ(push.Tokens(), (std::map<std::string, std::string>{{"5678", "T1"}}));
    size_t regs = 0;
    for (const auto& r : rig.Routes())
        regs += r == "notification.php";
    EXPECT_EQ(regs, 1u);
    TovelBase::SetInstance(&rig.service);
}

TEST(Notification, SendRefusedWhilePushIsOff) {
    ServiceRig rig;
    PushService svc;
    TovelBase::SetInstance(&svc);
    svc.Init(216, String::FromUtf8(rig.Origin()), String::FromUtf8(rig.Origin()), KnownPlayer(), 0);
    LogInQuietly(rig);
    PushRegistry push;
    push.Attach(rig.Server());
    svc.state = 0;
    rig.OnWorker([&] { svc.ConnectNotificationSend(String(u"99"), Utf8("やあ"), String(u"k")); });
    // The refusal is silent: the call returns without an exception and the server gets no message.
    EXPECT_TRUE(push.Messages().empty());
    svc.state = -1;  // no manager: sent
    rig.OnWorker([&] { svc.ConnectNotificationSend(String(u"99"), Utf8("やあ"), String(u"k")); });
    // One message, so the refused one was not held back and sent along later.
    ASSERT_EQ(push.Messages().size(), 1u);
    EXPECT_EQ(push.Messages()[0].to, "99");
    EXPECT_EQ(push.Messages()[0].text, "やあ");
    TovelBase::SetInstance(&rig.service);
}

// ---- language packs

TEST(LangPack, CheckSetAndLib) {
    RequestRig rig;
    // True means that the server lacks this file with this hash and wants the upload; after the
    // set the same question gives false.
    EXPECT_TRUE(
        rig.OnWorker([&] { return rig.service.ConnectLangPackCheck(String(u"en.csv"), 216, -5); }));
    rig.OnWorker(
        [&] { rig.service.ConnectLangPackSet(String(u"en.csv"), 216, -5, Utf8("a,b\nタイトル")); });
    EXPECT_FALSE(
        rig.OnWorker([&] { return rig.service.ConnectLangPackCheck(String(u"en.csv"), 216, -5); }));
    // Taken before the lib request, so back() is the second check. The hash goes as signed text,
    // -5, not as an unsigned number.
    const auto check = rig.Server().Requests().back();
    EXPECT_EQ(check.params.at("hash"), "-5");
    EXPECT_EQ(check.params.at("ver"), "216");
    EXPECT_EQ(rig.packs.Uploads().at("en.csv"), "a,b\nタイトル");
    const Blocks lib =
        rig.OnWorker([&] { return rig.service.ConnectLangPackLib(String(u"ja"), String(u"en")); });
    ASSERT_EQ(lib.size(), 1u);
    EXPECT_EQ(Text(lib[0]), "a,b\nタイトル");
    // A check reply that is not a number raises here, unlike the migration check, which gives -1.
    rig.packs.SetCheckReply("x");
    EXPECT_ANY_THROW(
        rig.OnWorker([&] { return rig.service.ConnectLangPackCheck(String(u"en.csv"), 216, 1); }));
    // Offline mode does not stop them.
    TovelBase::SetOfflineMode(true);
    rig.packs.SetCheckReply("1");
    EXPECT_TRUE(
        rig.OnWorker([&] { return rig.service.ConnectLangPackCheck(String(u"f"), 216, 1); }));
    TovelBase::SetOfflineMode(false);
}

TEST(LangPack, TheWebPageWithoutSpacesOrEncoding) {
    RequestRig rig;
    std::vector<std::string> opened;
    auto& hook = tovel::vanta::ui::AppHooks::Get().openBrowser;
    // A copy is put back at the end, because the test's lambda holds a reference to the local
    // vector.
    const auto saved = hook;
    hook = [&](const String& url) { opened.push_back(url.ToUtf8()); };
    // Both the plain blank and the wide U+3000 are dropped, giving MyPack(org).csv. Brackets and
    // Japanese letters go into the address as they are.
    TovelBase::ConnectLangPackWeb(Utf8("My Pack\u3000(org).csv"), Utf8("My Pack (cpy).csv"));
    // A null second name leaves out the file2 parameter.
    TovelBase::ConnectLangPackWeb(Utf8("日本 語.csv"), String());
    hook = saved;
    const std::string base = rig.Origin() + "/com/cgi/langpack.php?file=";
    EXPECT_EQ(opened, (std::vector<std::string>{base + "MyPack(org).csv&file2=MyPack(cpy).csv",
                                                base + "日本語.csv"}));
}

// ---- backup

namespace backup {

// Fake device time in milliseconds. It sits outside the rig because the clock lambda captures
// nothing; tests move time by assigning to it.
int64_t gNowMillis = 0;

// A started service with the backup host on the server, a fake clock, the
// thread's waits recorded instead of slept, and a method that counts its calls.
struct BackupRig : ServiceRig {
    // The order matters. PlayerPrefs outlive a service, so they are emptied before Init, and the
    // clock is set before it so that Init already runs on fake time. The counters are sent and
    // then cleared from the server's list, so a case finds its backup requests from index 0.
    explicit BackupRig(bool start = true) {
        PlayerPrefs::DeleteAll();
        gNowMillis = 1000000;
        ClockTime::SetDeviceClock([] { return gNowMillis; });
        Init(KnownPlayer());
        tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
        s.backupHostPublic = String::FromUtf8(Origin() + "/");
        tovel::common::cfg::OverrideBuildSettings(s);
        LogInQuietly(*this);
        OnWorker([] { return TovelBase::Connect(String(), ByteArray(), false, true); });
        // Start runs offline so that it sends nothing. In a service that has not started, the
        // reservation step does nothing, which the "not started" case relies on.
        if (start) {
            TovelBase::SetOfflineMode(true);
            OnWorker([this] { service.Start(); });
            TovelBase::SetOfflineMode(false);
        }
        // Called on the backup thread, hence the lock. It returns at once, which keeps waits of up
        // to an hour out of the test's run time.
        service.SetBackupSleep([this](int64_t ms) {
            std::lock_guard lock(mu);
            waits.push_back(ms);
        });
        host.Attach(Server());
        Server().ClearRequests();
    }
    ~BackupRig() {
        // Stopped first: the backup uses waits, calls and data, which are destroyed once this body
        // ends.
        service.StopBackup();
        PlayerPrefs::DeleteAll();
        RequestSettings::Reset();
    }
    // interval is in milliseconds, but the service keeps it in BACKUP_INTERVAL_PREF in seconds:
    // 100000 is stored as 100, and 0 stores nothing.
    void Register(int64_t interval) {
        service.SetBackupMethod(
            [this]() -> ByteArray {
                ++calls;
                // Null and an empty array are different answers: null makes the attempt a refused
                // one.
                return data.has_value() ? Bytes(*data) : ByteArray();
            },
            interval);
    }
    // One frame's reservation step, then the thread it started to its end.
    void Step() {
        service.UpdateBackupReserve();
        // Keeps the host running while the thread lives, so Step returns with the attempt finished
        // and its results can be checked.
        while (service.IsBackupRunning())
            Host().Run(1);
    }
    // A copy taken under the lock, so a comparison does not read the vector while the thread adds
    // to it.
    std::vector<int64_t> Waits() {
        std::lock_guard lock(mu);
        return waits;
    }
    std::mutex mu;
    std::vector<int64_t> waits;
    sweetshop::server::BackupHost host;
    std::optional<std::string> data;  // none: the method gives null
    std::atomic<int> calls{0};
};

// -1 marks a missing key, the same mark the tables use, so absent and stored values compare in one
// check.
int32_t Pref(std::u16string_view key) {
    return PlayerPrefs::HasKey(String(key)) ? PlayerPrefs::GetInt(String(key)) : -1;
}

TEST(Backup, TheReservationStep) {
    // Each row gives the stored state and the clock, then what must remain after one Step. The
    // rig's data stays unset, so an attempt ends as refused and records one wait of 30000 ms.
    struct Case {
        const char* name;
        bool method, started;
        int autoPref;  // -1: missing
        // Milliseconds, while lastTime, nowSeconds and intervalAfter are in seconds.
        int64_t interval;
        bool reserved;    // "BACKUP_RESERVE" 1 beforehand
        bool askReserve;  // BackupUploadReserve beforehand
        int lastTime;     // -1: missing
        int nowSeconds;
        int calls;
        int lastTimeAfter;
        int intervalAfter;
    };
    // With an interval of 100 s and the clock at 2000, a last time of 1900 is 100 s back, not yet
    // enough; 1899 gives 101 and starts a backup. 2500 lies ahead of the clock, so it is pulled
    // back to 2000 and the interval counts anew. A missing last time is likewise set to 2000
    // instead of backing up at once. A missing automatic preference counts as on; 0 stops the
    // timed backup but not one asked for.
    const Case cases[] = {
        {"no method", false, true, -1, 100000, true, false, -1, 2000, 0, -1, -1},
        {"not started", true, false, -1, 100000, true, false, -1, 2000, 0, -1, 100},
        {"automatic off, reservation kept", true, true, 0, 100000, false, true, -1, 2000, 1, -1,
         100},
        {"first check", true, true, -1, 100000, false, false, -1, 2000, 0, 2000, 100},
        {"the interval just reached", true, true, -1, 100000, false, false, 1900, 2000, 0, 1900,
         100},
        {"more than the interval", true, true, 1, 100000, false, false, 1899, 2000, 1, 2000, -1},
        {"clock set back", true, true, -1, 100000, false, false, 2500, 2000, 0, 2000, 100},
        {"interval 0", true, true, -1, 0, false, false, -1, 2000, 0, -1, -1},
    };
    for (const Case& c : cases) {
        BackupRig rig(c.started);
        if (c.autoPref >= 0)
            PlayerPrefs::SetInt(String(TovelBase::BACKUP_AUTO_PREF), c.autoPref);
        if (c.reserved)
            PlayerPrefs::SetInt(String(TovelBase::BACKUP_RESERVE_PREF), 1);
        if (c.lastTime >= 0)
            PlayerPrefs::SetInt(String(TovelBase::BACKUP_LASTTIME_PREF), c.lastTime);
        // Done once the preferences are in place, as a service finds them when a program starts.
        // Registering stores the interval even in a service that has not started.
        if (c.method)
            rig.Register(c.interval);
        if (c.askReserve)
            rig.service.BackupUploadReserve();
        gNowMillis = int64_t(c.nowSeconds) * 1000;
        rig.Step();
        EXPECT_EQ(rig.calls.load(), c.calls) << c.name;
        EXPECT_EQ(Pref(TovelBase::BACKUP_LASTTIME_PREF), c.lastTimeAfter) << c.name;
        // The timed backup removes the stored interval, as in "more than the interval"; the one
        // asked for in "automatic off" leaves its 100 there.
        EXPECT_EQ(Pref(TovelBase::BACKUP_INTERVAL_PREF), c.intervalAfter) << c.name;
        // A refused attempt puts the reservation back; none made leaves it as it was.
        EXPECT_EQ(Pref(TovelBase::BACKUP_RESERVE_PREF),
                  c.calls ? 1 : (c.reserved || c.askReserve ? 1 : -1))
            << c.name;
        EXPECT_EQ(rig.Waits(), c.calls ? std::vector<int64_t>{30000} : std::vector<int64_t>{})
            << c.name;
    }
}

TEST(Backup, TheThreadWaitsAfterFailuresAndASuccess) {
    BackupRig rig;
    rig.data = std::string(300, 'a');
    rig.host.SetUploadReply(sweetshop::server::Ng(1, "full"));
    // Interval 0 turns the timed backup off, so each Step runs only what a reservation asks for.
    rig.Register(0);
    for (int i = 0; i < 5; ++i) {
        rig.service.BackupUploadReserve();
        rig.Step();
    }
    rig.host.SetUploadReply("");
    const int savesBefore = rig.service.saves.load();
    rig.Step();                                            // the failure put the reservation back
    EXPECT_EQ(rig.service.saves.load(), savesBefore + 1);  // the service saved after it
    rig.host.SetUploadReply(sweetshop::server::Ng(1, "full"));
    rig.service.BackupUploadReserve();
    rig.Step();
    // Failures in a row wait 5, 10, 30 and 60 minutes, then stay at 60. The success waits 3
    // minutes and starts the count over, so the failure after it is back at 5.
    EXPECT_EQ(rig.Waits(),
              (std::vector<int64_t>{300000, 600000, 1800000, 3600000, 3600000, 180000, 300000}));
    // Milliseconds from the fake clock, which stands at 1000000 all through this case.
    EXPECT_EQ(rig.service.GetLastBackupTime(), 1000000);
}

TEST(Backup, TheUploadAndItsHost) {
    BackupRig rig;
    rig.data = std::string(300, 'a');
    rig.Register(0);
    rig.service.BackupUploadReserve();
    rig.Step();
    ASSERT_EQ(rig.host.Uploads("1234").size(), 1u);
    EXPECT_EQ(rig.host.Uploads("1234")[0], Text(Packed(std::string(300, 'a'))));
    const auto requests = rig.Server().Requests();
    // Two requests make one backup: the first asks which host to use, the second carries the save
    // with mode=set.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].params.at("userid"), "1234");
    EXPECT_EQ(requests[1].params.at("mode"), "set");
    // A named host off the allow-list gets nothing: the save goes to the default host.
    rig.host.SetHostAnswer("elsewhere.example");
    rig.service.BackupUploadReserve();
    rig.Step();
    EXPECT_EQ(rig.host.Uploads("1234").size(), 2u);
    EXPECT_EQ(rig.Server().Requests().back().route, "cgi/savedata.php");
    // An allowed host is reached over TLS only (this plain server cannot answer that).
    RequestSettings::SetBackupHosts({String::FromUtf8(rig.Origin().substr(7))});
    rig.host.SetHostAnswer(rig.Origin().substr(7));
    rig.service.BackupUploadReserve();
    rig.Step();
    // Still two: the attempt over TLS fails and does not fall back to the default host.
    EXPECT_EQ(rig.host.Uploads("1234").size(), 2u);
    EXPECT_EQ(rig.Waits().back(), 300000);  // a failed attempt
}

TEST(Backup, TheRandomIntervalIsThreeToSevenDays) {
    BackupRig rig;
    // No interval is given, so the service draws one. The rig has emptied the preferences, so no
    // earlier draw is found.
    rig.service.SetBackupMethod([] { return ByteArray(); });
    const int32_t seconds = Pref(TovelBase::BACKUP_INTERVAL_PREF);
    // 259200 is 3 * 86400 seconds and 604800 is 7 * 86400; the upper end is excluded.
    EXPECT_GE(seconds, 259200);
    EXPECT_LT(seconds, 604800);
    // A second registration keeps the interval drawn first.
    rig.Register(1000000);
    // The 1000000 ms just registered would read as 1000 here if it had replaced the draw.
    EXPECT_EQ(Pref(TovelBase::BACKUP_INTERVAL_PREF), seconds);
}

TEST(Backup, ThePackedBody) {
    struct Case {
        const char* name;
        std::string data;
        bool packed;
    };
    // Data is packed when that makes it shorter. "ZIPq" is packed although it grows, because
    // Expand takes four or more bytes beginning with "ZIP" as packed and would fail on the plain
    // form; "ZIP" alone can stay, as Expand leaves three bytes untouched.
    const Case cases[] = {
        {"packs", std::string(100, 'x') + "yz", true},
        {"empty", "", false},
        {"does not shrink", "q", false},
        {"plain beginning with ZIP", "ZIPq", true},
        {"three bytes ZIP", "ZIP", false},
    };
    for (const Case& c : cases) {
        const ByteArray body = TovelBase::Compress(Bytes(c.data), true);
        EXPECT_EQ(Text(body), c.packed ? Text(Packed(c.data)) : c.data) << c.name;
        // The rule callers depend on: whichever form Compress chose, Expand gives the data back.
        EXPECT_EQ(Text(TovelBase::Expand(body)), c.data) << c.name;
    }
}

}  // namespace backup

}  // namespace
}  // namespace nettest
