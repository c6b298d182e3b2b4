// The request road as the reference server sees it: the automatic login and
// the duties after a request, a thread's own connection object, the
// background queue, the start-up batch and the small requests.

#include "framework/app/FormHooks.h"
#include "framework/lang/Language.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/Storage.h"
#include "tests/framework/net/ServiceRig.h"

namespace nettest {
namespace {

using tovel::vanta::util::Storage;

// Logged in without a request: offline login, then back online.
void LogInQuietly(ServiceRig& rig) {
    TovelBase::SetOfflineMode(true);
    rig.service.ConnectLogin(false, false);
    TovelBase::SetOfflineMode(false);
}

TEST(ServiceRoad, AutomaticLoginThenTheDutiesAfterTheRequest) {
    ServiceRig rig;
    // Without save bytes there is no user id, so the first Connect has to log in by itself.
    rig.Init();  // counts first_boot and boot
    rig.service.AccessCounter(TovelBase::ACCESSCOUNT_USER, String(u"visit"), 2, false);
    rig.Server().Handle("data.php",
                        [](const Envelope&) { return Reply{sweetshop::server::Ok("D")}; });
    rig.Server().Handle("mail.php", [](const Envelope&) { return Reply{sweetshop::server::Ok()}; });
    TovelBase::ConnectAsync(String(u"mail.php?n=1"), ByteArray());
    TovelBase::ConnectAsync(String(u"mail.php?n=2"), Bytes("body"));
    const ByteArray got = rig.OnWorker([] { return TovelBase::Connect(String(u"data.php")); });
    EXPECT_EQ(Text(got), "D");
    // The login runs the duties itself, then the request goes.
    const std::vector<std::string> expected = {"login.php", "counter.php", "user_counter.php",
                                               "mail.php",  "mail.php",    "data.php"};
    EXPECT_EQ(rig.Routes(), expected);
    const auto requests = rig.Server().Requests();
    // Counters of one kind share a request, as name+count joined by commas; "visit" is of the user
    // kind and goes by its own route.
    EXPECT_EQ(requests[1].params.at("values"), "first_boot+1,boot+1");
    EXPECT_EQ(requests[2].params.at("values"), "visit+2");
    EXPECT_EQ(requests[3].params.at("n"), "1");  // oldest first
    EXPECT_EQ(requests[4].params.at("n"), "2");
    EXPECT_EQ(std::string(requests[4].body.begin(), requests[4].body.end()), "body");
    // Both tasks were queued before a user id was known, so the id is added when a task is sent,
    // not when it is queued.
    for (int i : {3, 4})
        EXPECT_EQ(requests[size_t(i)].outer.at("userid"), "1234");
    EXPECT_EQ(rig.service.GetAsyncConnectNum(), 0);
    EXPECT_TRUE(rig.service.GetAccessCounters(TovelBase::ACCESSCOUNT_COMMON).empty());
    // A null cgi still runs the duties and gives nothing.
    rig.service.AccessCounter(TovelBase::ACCESSCOUNT_COMMON, String(u"boot"), 1, false);
    EXPECT_TRUE(rig.OnWorker([] { return TovelBase::Connect(String(), ByteArray(), false, true); })
                    .empty());
    EXPECT_EQ(rig.Routes().back(), "counter.php");
}

TEST(ServiceRoad, AFailedCounterUploadKeepsTheCountsAddedMeanwhile) {
    ServiceRig rig;
    // Counts first_boot and boot once each; these are what the upload takes along.
    rig.Init();
    LogInQuietly(rig);
    rig.Server().Handle("counter.php", [&](const Envelope&) {
        // Another thread counts while the upload is in flight.
        rig.service.AccessCounter(TovelBase::ACCESSCOUNT_COMMON, String(u"boot"), 5, false);
        // The handler runs before the reply is given, so both counts land between the start of the
        // upload and its failure.
        rig.service.AccessCounter(TovelBase::ACCESSCOUNT_COMMON, String(u"shop"), 1, false);
        return Reply{sweetshop::server::Ng(1, "busy")};
    });
    EXPECT_ANY_THROW(rig.OnWorker([&] { rig.service.ConnectAccessCounter(); }));
    std::vector<std::pair<std::string, int64_t>> left;
    for (const auto& c : rig.service.GetAccessCounters(TovelBase::ACCESSCOUNT_COMMON))
        left.emplace_back(c.name_.ToUtf8(), c.value_);
    // boot is the unsent 1 plus the 5 added meanwhile, first_boot keeps its 1 and shop is new.
    // Clearing the list, or putting the old one back over it, would lose one side.
    const std::vector<std::pair<std::string, int64_t>> expected = {
        {"first_boot", 1}, {"boot", 6}, {"shop", 1}};
    EXPECT_EQ(left, expected);
}

TEST(ServiceRoad, AThreadsOwnConnectionShowsNoRetryDialog) {
    ServiceRig rig;
    rig.Init();
    LogInQuietly(rig);
    rig.Server().Handle("drop.php", [](const Envelope&) { return Reply{"", Fault::Drop}; });
    Http::IsRetryEnable = true;  // NetRig fails the case on any dialog
    const auto codes = rig.OnWorker([&] {
        // While own lives, Connect on this thread uses it instead of the shared requester, so it
        // is kept until both error codes are read.
        auto own = rig.service.ReadyConnection();
        bool failed = false;
        // Caught inside the worker, because the codes belong to this thread and must be read here.
        try {
            TovelBase::Connect(String(u"drop.php"), ByteArray(), false, false);
        } catch (const std::exception&) {
            failed = true;
        }
        return std::make_tuple(failed, own->GetErrorCode(), Http::GetErrorCode());
    });
    EXPECT_TRUE(std::get<0>(codes));
    EXPECT_EQ(std::get<1>(codes), Http::HTTP_NG);
    EXPECT_EQ(std::get<2>(codes), 0);  // the thread's shared requester saw nothing
}

// ---- the queue

int64_t gNow = 0;

TEST(ServiceQueue, LimitsAgeAndMaintenance) {
    struct Case {
        const char* name;
        // The limits handed to ConnectAsync: tries allowed and age in days, where -1 means no
        // limit.
        int count, day;
        int64_t failAfter;  // milliseconds after queueing
        std::string reply;
        bool kept;
        // Failures counted against the task; looked at only when the task is kept.
        int tries;  // after the run
    };
    const int64_t hour = 3600000;
    // At 23 hours with one of two tries used the task stays; at 24 hours the one-day limit is
    // reached and it goes, whatever tries are left. With a single try the first failure ends it. A
    // maintenance reply uses up no try and applies no age limit: after 48 hours, with one try and
    // one day allowed, the task is still there with 0 tries.
    const Case cases[] = {
        {"young, tries left", 2, 1, 23 * hour, sweetshop::server::Ng(1, "no"), true, 1},
        {"a day old", 5, 1, 24 * hour, sweetshop::server::Ng(1, "no"), false, 0},
        {"out of tries", 1, -1, 0, sweetshop::server::Ng(1, "no"), false, 0},
        {"maintenance", 1, 1, 48 * hour, sweetshop::server::Ng(2, "maintenance"), true, 0},
    };
    for (const Case& c : cases) {
        ServiceRig rig;
        gNow = 1767225600000;
        // Set after the rig is built, because its constructor resets the clock, and before
        // queueing, so that the tasks get fake times.
        ClockTime::SetDeviceClock([] { return gNow; });
        rig.Init();
        LogInQuietly(rig);
        rig.Server().Handle("q.php", [&](const Envelope&) { return Reply{c.reply}; });
        TovelBase::ConnectAsync(String(u"q.php?k=first"), ByteArray(), c.count, c.day);
        // Stays untried, which shows that the run ended when the first task failed.
        TovelBase::ConnectAsync(String(u"q.php?k=second"), ByteArray(), 2, 1);
        gNow += c.failAfter;
        rig.OnWorker([&] { TovelBase::ExecuteAsyncConnects(); });
        // Every run stops at the first failure.
        EXPECT_EQ(rig.Server().Requests().size(), 1u) << c.name;
        const auto tasks = rig.service.GetConnectTasks();
        // A kept task moves behind the waiting one, so the failed task is tasks[1] below and
        // tasks[0] is the second.
        ASSERT_EQ(tasks.size(), c.kept ? 2u : 1u) << c.name;
        if (c.kept) {
            EXPECT_TRUE(tasks[1].url_->Get().Contains(String(u"_1="))) << c.name;
            EXPECT_EQ(tasks[1].count_, c.tries) << c.name;
        }
        EXPECT_EQ(tasks[0].count_, 0) << c.name;
    }
}

TEST(ServiceQueue, ThePlainUserIdGoesToThePeerButNeverToALog) {
    ServiceRig rig;
    rig.Init();
    // Done before the log hook is set and printing turned on, so the lines collected come from the
    // queue.
    rig.OnWorker([&] { rig.service.ConnectLogin(false, false); });  // user 1234
    std::vector<std::string> lines;
    std::mutex mu;
    core::Hooks::Get().debugLog = [&](const String& line) {
        std::lock_guard lock(mu);
        lines.push_back(line.ToUtf8());
    };
    Config::PRINT = true;
    // A failing reply, so that what a failed task logs is searched as well.
    rig.Server().Handle("q.php",
                        [](const Envelope&) { return Reply{sweetshop::server::Ng(1, "no")}; });
    TovelBase::ConnectAsync(String(u"q.php"), ByteArray());
    rig.OnWorker([] { TovelBase::ExecuteAsyncConnects(); });
    Config::PRINT = false;
    EXPECT_EQ(rig.Server().Requests().back().outer.at("userid"), "1234");
    std::lock_guard lock(mu);
    // Without a single line the loop below would pass with nothing checked.
    EXPECT_FALSE(lines.empty());
    for (const std::string& l : lines)
        EXPECT_EQ(l.find("userid=1234"), std::string::npos) << l;
}

TEST(ServiceQueue, LimitsAreCappedAtAHundred) {
    ServiceRig rig;
    rig.Init();
    TovelBase::ConnectAsync(String(u"q.php"), Bytes("x"), 500, -1);
    TovelBase::ConnectAsync(String(u"q.php"), ByteArray());
    const auto tasks = rig.service.GetConnectTasks();
    ASSERT_EQ(tasks.size(), 2u);
    // Only the tries are capped, 500 to 100; the -1 for days stays as given. The second task shows
    // the defaults, two tries and one day.
    EXPECT_EQ(tasks[0].countMax_, 100);
    EXPECT_EQ(tasks[0].dayMax_, -1);
    EXPECT_EQ(tasks[1].countMax_, 2);
    EXPECT_EQ(tasks[1].dayMax_, 1);
    // The body is a copy: the caller's array may change.
    EXPECT_EQ(Text(tasks[0].send_), "x");
}

TEST(ServiceQueue, TasksLostToAFallenServerAreSentAfterARestart) {
    ServiceRig rig;
    rig.Init();
    LogInQuietly(rig);
    bool up = true;
    // Counts only while the server is up: the first request makes it 1 and is answered, the second
    // makes it 2 and is dropped.
    int n = 0;
    rig.Server().Handle("q.php", [&](const Envelope&) {
        // The server falls after the first request, and is back later.
        if (up && ++n > 1)
            up = false;
        return up ? Reply{sweetshop::server::Ok()} : Reply{"", Fault::Drop};
    });
    for (const char* k : {"q.php?k=1", "q.php?k=2", "q.php?k=3"})
        TovelBase::ConnectAsync(String::FromUtf8(k), ByteArray());
    rig.OnWorker([&] { TovelBase::ExecuteAsyncConnects(); });
    // k=1 was sent and removed; k=2 failed, and k=3 was not tried, as the run stopped there.
    EXPECT_EQ(rig.service.GetAsyncConnectNum(), 2);
    const ByteArray saved = rig.service.Write();

    // The program again: a new service from the saved bytes.
    Recorder next;
    TovelBase::SetInstance(&next);
    next.Init(216, String::FromUtf8(rig.Origin()), String::FromUtf8(rig.Origin()), saved, 0);
    ASSERT_EQ(next.GetAsyncConnectNum(), 2);
    TovelBase::SetOfflineMode(true);
    // Logged in offline, so that no automatic login sends the queue before ExecuteAsyncConnects
    // does.
    next.ConnectLogin(false, false);
    TovelBase::SetOfflineMode(false);
    rig.Server().ClearRequests();
    up = true;
    // Low enough that the two requests to come, counted as -99 and -98, leave the server up.
    n = -100;
    rig.OnWorker([&] { TovelBase::ExecuteAsyncConnects(); });
    std::vector<std::string> keys;
    for (const Envelope& e : rig.Server().Requests())
        keys.push_back(e.params.at("k"));
    // 3 goes before 2: the failed task had moved to the end of the queue, and the save kept that
    // order.
    EXPECT_EQ(keys, (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(next.GetAsyncConnectNum(), 0);
    // next is destroyed before rig, so it must not stay the static instance.
    TovelBase::SetInstance(&rig.service);
}

TEST(ServiceQueue, QueueingWhileARunSendsLosesNothing) {
    ServiceRig rig;
    rig.Init();
    LogInQuietly(rig);
    std::atomic<int> queued{0};
    rig.Server().Handle("q.php", [&](const Envelope&) {
        // fetch_add gives the old value, so the requests numbered 0 to 19 queue one more each;
        // with the first task that makes 21, and the last adds none.
        if (queued.fetch_add(1) < 20)
            TovelBase::ConnectAsync(String(u"q.php?more=1"), ByteArray());
        return Reply{sweetshop::server::Ok()};
    });
    TovelBase::ConnectAsync(String(u"q.php"), ByteArray());
    // One run sends them all, taking up tasks added while it is sending. The handler queues before
    // it replies, so the run must leave the queue open to others during a request.
    rig.OnWorker([&] { TovelBase::ExecuteAsyncConnects(); });
    EXPECT_EQ(rig.Server().Requests().size(), 21u);
    EXPECT_EQ(rig.service.GetAsyncConnectNum(), 0);
}

// ---- the batch

std::vector<std::pair<std::string, std::string>> BatchCommands(const Envelope& e) {
    Bytes8 none;
    // Unpacks the batch body: a count, then an address and a body for each command.
    tovel::vanta::net::ServiceReader r(e.body.data(), e.body.size());
    std::vector<std::pair<std::string, std::string>> out;
    const int32_t n = r.I32();
    for (int32_t i = 0; i < n; ++i) {
        const std::string url = r.Str().ToUtf8();
        const ByteArray body = r.Bytes();
        out.emplace_back(url, body.IsNull() ? "<none>" : Text(body));
    }
    return out;
}

TEST(ServiceBatch, AnswersOnceFromTheBatchAndKeepsFlaggedEntries) {
    ServiceRig rig;
    // ConnectLineupList goes to the common host, so that has to be this server for its handler to
    // be reached.
    rig.CommonOnServer();
    rig.Init();
    LogInQuietly(rig);
    int gamedata = 0;
    // Counts the answers given over the network, which tells them from answers taken out of the
    // batch.
    rig.Server().Handle("gamedata.php", [&](const Envelope&) {
        ++gamedata;
        return Reply{sweetshop::server::Ok("net")};
    });
    rig.Server().Handle("com/cgi/lineup.php",
                        [](const Envelope&) { return Reply{sweetshop::server::OkBlocks({"L"})}; });
    std::string gamedataBlock = sweetshop::server::Ok("from batch");
    rig.Server().Handle("batch.php", [&](const Envelope& e) {
        std::vector<std::string> blocks;
        // One block for each command, in the same order. A block is a whole reply with its own
        // result, so one can be an error while the batch itself succeeds.
        for (const auto& [url, body] : BatchCommands(e))
            blocks.push_back(url.find("gamedata") != std::string::npos
                                 ? gamedataBlock
                                 : sweetshop::server::OkBlocks({"L batch"}));
        return Reply{sweetshop::server::OkBlocks(blocks)};
    });
    // The address and body are the same each time, so the answers differ only by what the batch
    // still holds.
    auto ask = [&] {
        return Text(rig.OnWorker(
            [] { return TovelBase::Connect(String(u"gamedata.php?mode=get"), Bytes("b")); }));
    };
    // The first run records what it asked for.
    rig.OnWorker([] { TovelBase::StartConnectBatching({}); });
    EXPECT_EQ(ask(), "net");
    rig.OnWorker([&] { return rig.service.ConnectLineupList(String(u"")); });
    rig.OnWorker([] { TovelBase::EndConnectBatching(); });
    // Nothing was on record for the first run, so the answer had to come over the network.
    EXPECT_EQ(gamedata, 1);

    // The second run sends both at once; the same request is answered once.
    rig.OnWorker([] { TovelBase::StartConnectBatching({}); });
    EXPECT_EQ(rig.Routes().back(), "batch.php");
    EXPECT_EQ(BatchCommands(rig.Server().Requests().back()).size(), 2u);
    // Taken from the batch and used up: the network count stays at 1 here, and the next ask goes
    // out and makes it 2.
    EXPECT_EQ(ask(), "from batch");
    EXPECT_EQ(gamedata, 1);
    EXPECT_EQ(ask(), "net");
    EXPECT_EQ(gamedata, 2);
    rig.OnWorker([] { TovelBase::EndConnectBatching(); });  // no lineup this run

    // The flagged lineup entry is still in the record; an error reply is not used.
    gamedataBlock = sweetshop::server::Ng(1, "stale");
    rig.OnWorker([] { TovelBase::StartConnectBatching({}); });
    // Still two commands, although the run before did not ask for the lineup.
    EXPECT_EQ(BatchCommands(rig.Server().Requests().back()).size(), 2u);
    // The batch held an error for this address, so the request goes out by itself instead of
    // failing, and the count reaches 3.
    EXPECT_EQ(ask(), "net");
    EXPECT_EQ(gamedata, 3);
    const Blocks lineup = rig.OnWorker([&] { return rig.service.ConnectLineupList(String(u"")); });
    ASSERT_EQ(lineup.size(), 1u);
    // A plain "L" would mean that the lineup came from its own route and not from the batch.
    EXPECT_EQ(Text(lineup[0]), "L batch");
    rig.OnWorker([] { TovelBase::EndConnectBatching(); });
}

TEST(ServiceBatch, PatternsOutsideTheSubsetAreRefused) {
    struct Case {
        const char* pattern;
        const char* text;
        // understood tells a pattern the matcher refuses from one that simply does not match; the
        // returned result is false for both.
        bool understood, matches;
    };
    // The accepted rows use word boundaries, escaped signs and [0-9]+. In 42a no boundary lies
    // between 2 and a, both word characters, so that row does not match; the same holds between y
    // and f in myfriend_get. A bare dot, a group, a star or the class [a-z] makes the whole
    // pattern refused.
    const Case cases[] = {
        {"\\blogin\\.php\\?userid=[0-9]+\\b", "x/login.php?userid=42&c=JP", true, true},
        {"\\blogin\\.php\\?userid=[0-9]+\\b", "x/login.php?userid=42a", true, false},
        {"\\bcounter\\.php\\?values=boot\\+1&\\b", "/counter.php?values=boot+1&pkg=", true, true},
        {"\\bfriend_get\\.php\\b", "/myfriend_get.php", true, false},
        {"login.php", "login.php", false, false},
        {"(a|b)", "a", false, false},
        {"a*", "a", false, false},
        {"[a-z]+", "a", false, false},
    };
    for (const Case& c : cases) {
        // Starts as false, so the rows that expect true fail if the call leaves it unwritten.
        bool understood = false;
        const bool matches = TovelBase::BatchPatternMatches(String::FromUtf8(c.pattern),
                                                            String::FromUtf8(c.text), understood);
        EXPECT_EQ(understood, c.understood) << c.pattern;
        EXPECT_EQ(matches, c.matches) << c.pattern << " " << c.text;
    }
}

TEST(ServiceBatch, ADamagedRecordStartsEmpty) {
    ServiceRig rig;
    rig.Init();
    LogInQuietly(rig);
    // A record that cannot be used must neither raise nor lead to a batch request; the run goes on
    // as if nothing were on record.
    for (const char* record : {"not base64!", "AAAAAQ==", "d3d3"}) {
        PlayerPrefs::SetString(String(u"BATCH_CONNECTION"), String::FromUtf8(record));
        rig.OnWorker([] { TovelBase::StartConnectBatching({}); });
        rig.OnWorker([] { TovelBase::EndConnectBatching(); });
        // The list is not cleared between records, so one stray request would show in the later
        // rounds too.
        EXPECT_TRUE(rig.Server().Requests().empty()) << record;
    }
}

// ---- small requests

TEST(ServiceSmallRequests, ServerTimeAndVersion) {
    ServiceRig rig;
    rig.Init();
    rig.OnWorker([&] { rig.service.ConnectTime(); });  // the reply opens with a byte-order mark
    // The clock runs on from the server's time, so it is checked as a range: 10 ms of slack below
    // and 5 seconds above for the time the test itself takes.
    EXPECT_GE(ClockTime::GetTime(), 1767225600500 - 10);
    EXPECT_LT(ClockTime::GetTime(), 1767225600500 + 5000);
    rig.OnWorker([&] { rig.service.ConnectVersion(); });
    // 231 comes from version.php; the login reply says 230, so the two sources can be told apart.
    EXPECT_EQ(rig.service.GetLatestVersion(), 231);
    // Makes ConnectLineupList give an empty answer without a request, as the two routes below
    // show.
    TovelBase::IsUpdateLineup = false;
    EXPECT_TRUE(rig.OnWorker([&] { return rig.service.ConnectLineupList(String(u"1")); }).empty());
    EXPECT_EQ(rig.Routes(), (std::vector<std::string>{"time.php", "version.php"}));
}

ByteArray AppList(int32_t date, const std::string& text) {
    // The date comes first, then the text with its length in front.
    return Bytes8().I32(date).Str(text).Array();
}

TEST(ServiceAppList, ColumnsDatesAndDamage) {
    int32_t date = 0;
    // The first line gives the columns by number and fixes their order: 0 is the id, 1 the
    // language, 2 the name, 12 the Android date, 22 the iOS date. So " JA " is a language, trimmed
    // and put in lower case, and -5 is an Android date, raised to 0. The -1 in the second row
    // stays and means not released.
    auto list = TovelBase::LoadAppList(
        AppList(7, "0,2,1,12,22\n5,Cake Town, JA ,-5,7\n6,Tea Hill,en,3,-1"), date);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(date, 7);
    EXPECT_EQ(list[0].Pid, 5);
    EXPECT_EQ(list[0].Name.ToUtf8(), "Cake Town");
    EXPECT_EQ(list[0].Language.ToUtf8(), "ja");
    EXPECT_EQ(list[0].AndDate, 0);
    EXPECT_TRUE(list[0].IsReleaseAndroid());
    EXPECT_EQ(list[1].IOSDate, -1);
    EXPECT_FALSE(list[1].IsReleaseIOS());
    EXPECT_TRUE(list[0].AndPkg.IsNull());  // no column 10
    list = TovelBase::LoadAppList(AppList(7, "0,2\n5,Cake Town"), date);
    // A column missing from the header reads as -1, so the app counts as not released.
    EXPECT_EQ(list[0].AndDate, -1);
    EXPECT_FALSE(list[0].IsReleaseAndroid());
    // No bytes at all give an empty list and the date -1, not an error.
    EXPECT_TRUE(TovelBase::LoadAppList(ByteArray(0), date).empty());
    EXPECT_EQ(date, -1);
    // In turn: a column number that is not accepted, a row shorter than the header, an id that is
    // not a number, an empty line between rows, and a header that is not a number.
    for (const char* bad : {"0,50\n1,2", "0,2\n5", "0\nfive", "0,2\n5,a\n\n6,b", "x"}) {
        EXPECT_THROW(TovelBase::LoadAppList(AppList(1, bad), date), core::Exception) << bad;
    }
    Bytes8 shortText;
    // The length says 1000 but one byte follows, so reading the text itself fails, with an
    // IOException.
    shortText.I32(1).I32(1000).b.push_back('0');
    EXPECT_THROW(TovelBase::LoadAppList(shortText.Array(), date), core::IOException);
}

TEST(ServiceAppList, PackagedAgainstStoredAndTheLanguageFilter) {
    struct Case {
        int32_t stored;
        const char* expectedName;
    };
    // The packaged list has the date 20: a stored list of 15 loses to it, one of 25 wins.
    for (const Case& c : {Case{15, "Packaged"}, Case{25, "Stored"}}) {
        ServiceRig rig;
        const ByteArray packaged = AppList(20, "0,1,2\n1,ja,Packaged\n2,en,Other");
        Storage::SetResourceReader({[packaged](const String& name) {
                                        return name.Equals(String(u"applist.txt")) ? packaged
                                                                                   : ByteArray();
                                    },
                                    {}});
        ByteArray stored = AppList(c.stored, "0,1,2\n1,ja,Stored");
        // Encode works in place; the file on disk has to be in the encoded form.
        tovel::vanta::util::Encrypter::Encode(stored);
        Storage::Write(Storage::MEDIA_DATAFOLDER, false, String(u"app/list.bin"), stored);
        const auto list = rig.service.GetAppList(false, false);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list[0].Name.ToUtf8(), c.expectedName);
        // A damaged stored list keeps what was loaded.
        ByteArray damaged = AppList(99, "0,1\n1");
        tovel::vanta::util::Encrypter::Encode(damaged);
        Storage::Write(Storage::MEDIA_DATAFOLDER, false, String(u"app/list.bin"), damaged);
        rig.Init();
        EXPECT_EQ(rig.service.GetAppList(false, false)[0].Name.ToUtf8(), c.expectedName);
        EXPECT_EQ(rig.service.GetAppListDate(), std::max(20, c.stored));
        // Only the packaged list has two languages to filter, ja and en.
        if (c.stored == 15) {
            EXPECT_EQ(rig.service.GetAppList(true, false).size(), 1u);  // Japanese
            Config::LANGUAGE = 5;
            tovel::vanta::util::Language::ResetForTest();
            EXPECT_EQ(rig.service.GetAppList(true, false).size(), 2u);
            Config::LANGUAGE = -1;
            tovel::vanta::util::Language::ResetForTest();
        }
        // Storage is static: the next case must not find this list.bin or this resource reader.
        Storage::ResetForTest();
    }
}

TEST(ServiceAppList, TheStartStoresADownloadedListScrambled) {
    ServiceRig rig;
    rig.CommonOnServer();
    // Set before Start, which encodes the list with it; the test decodes with the same key and
    // resets it at the end.
    tovel::vanta::util::Encrypter::SetEncryptionKey(ByteArray{1, 2, 3, 4});
    std::string asked;
    const ByteArray list = AppList(30, "0,2\n9,Fresh");
    rig.Server().Handle("com/cgi/appli.php", [&](const Envelope& e) {
        asked = e.params.count("date") ? e.params.at("date") : "";
        return Reply{sweetshop::server::Ok(Text(list))};
    });
    rig.Init();
    rig.OnWorker([&] { rig.service.Start(); });
    // With no list held yet, the date sent is 0.
    EXPECT_EQ(asked, "0");
    EXPECT_EQ(rig.service.GetAppListDate(), 30);
    ByteArray stored = Storage::Read(Storage::MEDIA_DATAFOLDER, false, String(u"app/list.bin"));
    ASSERT_FALSE(stored.IsNull());
    // The file must differ from the plain list, and decoding it must then give exactly the
    // downloaded bytes.
    EXPECT_NE(Text(stored), Text(list));
    tovel::vanta::util::Encrypter::Decode(stored);
    EXPECT_EQ(Text(stored), Text(list));
    tovel::vanta::util::Encrypter::ResetForTest();
}

}  // namespace
}  // namespace nettest

namespace nettest {
namespace {

// What the application shell, the frame pass and the clock reach.
TEST(ServiceHooks, EveryCallerReachesTheService) {
    ServiceRig rig;
    rig.Init();
    // Connects the frame's hooks to the service; the HasServerService check ends the case early if
    // that did not happen.
    tovel::vanta::net::InstallServiceHooks();
    tovel::vanta::form::FormHooks frame;
    ASSERT_TRUE(frame.HasServerService());
    rig.service.SetReserveSave(true);
    // The reservation made with true reaches the frame as 2.
    EXPECT_EQ(frame.TakeReservedSave(), 2);
    // Taken as a base, so that only ServerSave's own save counts; ServerSaveAll has a counter of
    // its own and must not add to this one.
    const int saves = rig.service.saves.load();
    frame.ServerSave();
    frame.ServerSaveAll();
    EXPECT_EQ(rig.service.saves.load(), saves + 1);
    EXPECT_EQ(rig.service.saveAlls.load(), 1);
    frame.SetGameState(true);
    EXPECT_TRUE(rig.service.IsGamePlaying());
    EXPECT_TRUE(frame.IsGamePlaying());

    // The clock's server-time attempt, on a connection of its own.
    rig.OnWorker([] { core::Hooks::Get().connectTime(); });
    EXPECT_EQ(rig.Routes().back(), "time.php");

    // The application's background thread sends the queue, which saves the
    // record at once, then saves once more on the UI thread.
    LogInQuietly(rig);
    rig.Server().Handle("q.php", [](const Envelope&) { return Reply{sweetshop::server::Ok()}; });
    TovelBase::ConnectAsync(String(u"q.php"), ByteArray());
    const int before = rig.service.saves.load();
    rig.App().app->StartAsyncConnectThread();
    // The second save waits for the UI thread, so RunUntil keeps that thread going for up to 5000
    // ms; a plain sleep here would hold it up.
    EXPECT_TRUE(rig.App().RunUntil([&] { return rig.service.saves.load() == before + 2; }, 5000));
    EXPECT_EQ(rig.Routes().back(), "q.php");
    EXPECT_EQ(rig.service.GetAsyncConnectNum(), 0);
}

}  // namespace
}  // namespace nettest
