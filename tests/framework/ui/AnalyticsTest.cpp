// The page-view tracker: the first run's page view, the stored queue, the
// single sender and its failures, the cap, and the hits as the collector of
// the reference server receives them.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/ConfigSettings.h"
#include "framework/resource/PlayerPrefs.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/ui/AnalyticsTracker.h"
#include "tests/framework/platform/PlatformRig.h"
#include "tests/server/PromotionModels.h"

namespace {

using core::String;
using platformtest::Environment;
using tovel::common::cfg::BuildSettings;
using tovel::common::cfg::Config;
using tovel::common::cfg::ConfigSettings;
using tovel::vanta::analytics::AnalyticsTracker;
using tovel::vanta::util::PlayerPrefs;
using Data = AnalyticsTracker::AnalyticsData;

// Follows page views from recording to sending, with a requester that notes urls in place of the
// network. Begin() starts the host, scripts the phone and installs the requester; a test then
// writes the stored queue if it needs one and calls Setup(), which reads the queue, may add the
// first run's page view and dispatches. Sending happens on another thread, so WaitIdle() comes
// before the entries, the stored text or the sent urls are read. The last test swaps the requester
// for a real exchange with a local collector.
constexpr char kPackage[] = "jp.example.sweetshop";

class Analytics : public platformtest::AppBridge {
  protected:
    // Call it before Setup(), since the settings, the phone's answers and the requester have to be
    // in place by then. A null referrer leaves the phone without an answer for it, and an empty
    // host turns sending off. The default host uses the reserved .invalid domain, which does not
    // resolve.
    void Begin(const char* referrer, bool debug = false, int32_t appliType = 2,
               const std::string& host = "http://collector.invalid", bool network = false) {
        host::headless::HeadlessOptions o;
        o.network = network;
        Start(Environment::Phone, o);
        // The phone's time zone and locale, which the HTTP layer and the forms ask.
        phone.On("getID", core::JValue(String(u"Asia/Tokyo")));
        phone.On("getLanguage", core::JValue(String(u"ja")));
        phone.On("getCountry", core::JValue(String(u"JP")));
        phone.On("getPackageName", core::JValue(String::FromUtf8(kPackage)));
        if (referrer)
            phone.On("getInstallReferrer", core::JValue(String::FromUtf8(referrer)));
        // A copy of the build settings with one field changed; TearDown puts the originals back.
        ConfigSettings s = BuildSettings();
        s.analyticsCollectHost = String::FromUtf8(host);
        tovel::common::cfg::OverrideBuildSettings(s);
        Config::DEBUG = debug;
        Config::APPLI_TYPE = appliType;
        AnalyticsTracker::ResetForTest();
        AnalyticsTracker::SeedClientIds(7);
        AnalyticsTracker::SetRequester([this](const String& url) {
            const std::string u = url.ToUtf8();
            sent.push_back(u);
            // The url is noted before the check, so failOn counts sends from 1 and a failed send
            // still appears in sent.
            if (failOn.count(int(sent.size())))
                throw core::IOException(String(u"collector down"));
        });
    }
    void TearDown() override {
        AnalyticsTracker::ResetForTest();
        tovel::common::cfg::RestoreBuildSettings();
        AppBridge::TearDown();
        Config::ResetForTest();
    }
    // The stored text is "1", the mark that a first run has happened, followed by the entries:
    // url, retry count and date split by tabs, one entry per line. A bare "1" is an empty queue.
    static std::string Stored() {
        return PlayerPrefs::GetString(String(AnalyticsTracker::ANALYTICS_KEY), String(u""))
            .ToUtf8();
    }
    // Returns the value still percent-encoded, or an empty string if the field is absent. The
    // search needs a leading '&', which the first field has too, as the query starts with "?&v=1".
    static std::string Field(const std::string& url, const std::string& name) {
        const size_t at = url.find("&" + name + "=");
        if (at == std::string::npos)
            return "";
        const size_t from = at + name.size() + 2;
        // For the last field find() gives npos; the length is then huge and substr cuts it at the
        // end of the text.
        return url.substr(from, url.find('&', from) - from);
    }

    std::vector<std::string> sent;
    std::set<int> failOn;
};

TEST_F(Analytics, TheFirstRunWithAReferrerQueuesItsPageViewAndSendsIt) {
    Begin("utm_source=shop");
    // Replaces the requester from Begin() with one that fails on every call, so an immediate
    // second try would show as a second url in sent.
    AnalyticsTracker::SetRequester([this](const String& url) {
        sent.push_back(url.ToUtf8());
        throw core::IOException(String(u"offline"));
    });
    AnalyticsTracker::Setup();
    AnalyticsTracker::WaitIdle();
    const auto queue = AnalyticsTracker::Entries();
    ASSERT_EQ(queue.size(), 1u);
    const std::string url = queue[0].Url.ToUtf8();
    EXPECT_EQ(Field(url, "dp"), "%2Fjp.example.sweetshop%2Freferrer%2Futm_source%3Dshop");
    EXPECT_EQ(url.rfind("http://collector.invalid/collect?&v=1&tid=", 0), 0u) << url;
    EXPECT_EQ(Field(url, "t"), "pageview");
    EXPECT_EQ(Field(url, "an"), "sweetshop");
    // The form of a random version 4 UUID: the third group starts with 4 and the fourth with 8, 9,
    // a or b.
    EXPECT_TRUE(std::regex_match(
        Field(url, "cid"),
        std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    // The one send failed: the entry stays with one retry, stored.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(queue[0].Retry, 1);
    EXPECT_EQ(Stored(), "1" + url + "\t1\t" + std::to_string(queue[0].Date));
}

TEST_F(Analytics, WithoutAReferrerOnlyAReleasePhoneBuildRecordsOne) {
    struct Case {
        const char* name;
        bool debug;
        int32_t appliType;
        bool recorded;
    };
    for (const Case& c : {Case{"release phone", false, 2, true}, Case{"debug", true, 2, false},
                          Case{"not the phone build", false, 0, false}}) {
        SCOPED_TRACE(c.name);
        Begin(nullptr, c.debug, c.appliType, "");  // no host: nothing leaves
        // An earlier pass has stored its "1", which would turn this pass into a later start that
        // records nothing.
        PlayerPrefs::DeleteAll();
        AnalyticsTracker::Setup();
        const auto queue = AnalyticsTracker::Entries();
        ASSERT_EQ(queue.size(), c.recorded ? 1u : 0u);
        if (c.recorded) {
            // Just the start of the path is compared; what follows "noreferrer/" is left open.
            const std::string dp = Field(queue[0].Url.ToUtf8(), "dp");
            EXPECT_EQ(dp.rfind("%2Fjp.example.sweetshop%2Fnoreferrer%2F", 0), 0u)
                << queue[0].Url.ToUtf8();
            EXPECT_EQ(Stored(),
                      "1" + queue[0].Url.ToUtf8() + "\t0\t" + std::to_string(queue[0].Date));
        } else {
            // The first run is marked as done even when it records nothing.
            EXPECT_EQ(Stored(), "1");
        }
        EXPECT_TRUE(sent.empty());
        // Ends this pass so that the next Begin() starts afresh. GoogleTest calls TearDown once
        // more after the body, so its steps have to bear being repeated.
        TearDown();
    }
}

TEST_F(Analytics, ALaterStartRecordsNothingAndAFailedSendKeepsTheRestInOrder) {
    Begin("r");
    // The leading "1" makes this a later start, so the referrer "r" adds no page view to the three
    // entries.
    PlayerPrefs::SetString(String(AnalyticsTracker::ANALYTICS_KEY),
                           String(u"1http://a/1\t0\t5\nhttp://a/2\t0\t6\nhttp://a/3\t0\t7"));
    failOn = {2};
    AnalyticsTracker::Setup();
    AnalyticsTracker::WaitIdle();
    // The failure at a/2 ends the run: a/3 is not tried, and a/2 stays at the head with its date 6
    // and a retry count of 1.
    EXPECT_EQ(sent, (std::vector<std::string>{"http://a/1", "http://a/2"}));
    const auto queue = AnalyticsTracker::Entries();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].Url.ToUtf8(), "http://a/2");
    EXPECT_EQ(queue[0].Retry, 1);
    EXPECT_EQ(Stored(), "1http://a/2\t1\t6\nhttp://a/3\t0\t7");
    // The next dispatch sends the head first, then the rest.
    AnalyticsTracker::DispatchPageView();
    AnalyticsTracker::WaitIdle();
    // Two earlier sends plus a/2 and a/3. These are sends 3 and 4, which failOn does not name.
    EXPECT_EQ(sent.size(), 4u);
    EXPECT_TRUE(AnalyticsTracker::Entries().empty());
    EXPECT_EQ(Stored(), "1");
}

TEST_F(Analytics, AMalformedStoredLineEndsTheSetUpWithoutADispatch) {
    // The first text lacks a date. The second has a good line before one whose retry count is no
    // number, and the good line is not sent either.
    for (const char* stored : {"1http://a/1\t0", "1http://a/1\t0\t5\nhttp://a/2\tx\t6"}) {
        SCOPED_TRACE(stored);
        Begin("r");
        PlayerPrefs::SetString(String(AnalyticsTracker::ANALYTICS_KEY), String::FromUtf8(stored));
        AnalyticsTracker::Setup();
        AnalyticsTracker::WaitIdle();
        EXPECT_TRUE(sent.empty());
        EXPECT_FALSE(AnalyticsTracker::IsSending());
        TearDown();
    }
}

TEST_F(Analytics, HitsOfOnePathDifferAndADispatchWhileSendingStartsNothing) {
    Begin("r");
    PlayerPrefs::SetString(String(AnalyticsTracker::ANALYTICS_KEY), String(u"1"));
    // The requester spins until release is set, which holds the sender in the middle of its first
    // send. It refers to these locals, so WaitIdle() has to return before the test ends.
    std::atomic<bool> release{false};
    std::atomic<int> calls{0};
    AnalyticsTracker::SetRequester([&](const String&) {
        ++calls;
        while (!release)
            std::this_thread::yield();
    });
    AnalyticsTracker::Setup();
    AnalyticsTracker::TrackPageView(false, String(u"UA-1"), {String(u"shop")});
    AnalyticsTracker::TrackPageView(false, String(u"UA-1"), {String(u"shop")});
    const auto queue = AnalyticsTracker::Entries();
    ASSERT_EQ(queue.size(), 2u);
    // The client id is drawn anew for each hit, so two views of one path do not make equal urls.
    EXPECT_NE(Field(queue[0].Url.ToUtf8(), "cid"), Field(queue[1].Url.ToUtf8(), "cid"));
    EXPECT_EQ(Field(queue[0].Url.ToUtf8(), "dp"), "%2Fshop");
    AnalyticsTracker::DispatchPageView();
    // Waits until the sender is inside the requester; otherwise the second dispatch might come
    // before the first send has begun.
    while (calls == 0)
        std::this_thread::yield();
    AnalyticsTracker::DispatchPageView();
    EXPECT_TRUE(AnalyticsTracker::IsSending());
    release = true;
    AnalyticsTracker::WaitIdle();
    // One call per entry: a second sender would have sent an entry twice.
    EXPECT_EQ(calls, 2);
}

TEST_F(Analytics, NoHostSendsNothingAndTheQueueKeepsItsNewestThousand) {
    Begin("r", false, 2, "");
    PlayerPrefs::SetString(String(AnalyticsTracker::ANALYTICS_KEY), String(u"1"));
    AnalyticsTracker::Setup();
    for (int i = 0; i < 1005; ++i)
        AnalyticsTracker::TrackPageView(false, String(u"UA-1"),
                                        {String::FromUtf8(std::to_string(i))});
    AnalyticsTracker::DispatchPageView();
    EXPECT_FALSE(AnalyticsTracker::IsSending());
    const auto queue = AnalyticsTracker::Entries();
    ASSERT_EQ(queue.size(), AnalyticsTracker::kMaxEntries);
    // 1005 views less the cap of 1000 drops the five oldest, 0 to 4, so the head is now 5.
    EXPECT_EQ(Field(queue.front().Url.ToUtf8(), "dp"), "%2F5");
    EXPECT_TRUE(sent.empty());
}

// Letters, digits and "~-._" stay as they are and other characters become the percent-encoded
// bytes of their UTF-8 form, so a blank is %20 rather than '+'. The date 9000000000 does not fit
// in 32 bits and has to survive the round trip.
TEST(AnalyticsForms, EscapingAndTheStoredForm) {
    const std::pair<std::u16string, std::string> cases[] = {{u"a b", "a%20b"},
                                                            {u"~-._", "~-._"},
                                                            {u"/", "%2F"},
                                                            {u"+", "%2B"},
                                                            {u"日本", "%E6%97%A5%E6%9C%AC"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(AnalyticsTracker::Encode(String(std::u16string_view(in))).ToUtf8(), out);
    std::vector<Data> back;
    EXPECT_TRUE(AnalyticsTracker::Parse(String(u"1"), back));
    EXPECT_TRUE(back.empty());
    const std::vector<Data> queue = {{String(u"u1"), 2, -3}, {String(u"u2"), 0, 9000000000}};
    const String stored = AnalyticsTracker::Format(queue);
    EXPECT_EQ(stored.ToUtf8(), "1u1\t2\t-3\nu2\t0\t9000000000");
    ASSERT_TRUE(AnalyticsTracker::Parse(stored, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].Date, 9000000000);
    // A retry count past 32 bits is malformed.
    back.clear();
    // 4294967296 is 2^32; cut to 32 bits it would read as 0 and look valid.
    EXPECT_FALSE(AnalyticsTracker::Parse(String(u"1u\t4294967296\t1"), back));
}

// Once against the reference server's collector: one hit, as sent.
TEST_F(Analytics, TheCollectorReceivesTheQueuedPageView) {
    sweetshop::server::ReferenceServer server(tovel::vanta::util::ResourceSettings::QueryKey());
    sweetshop::server::Collector collector;
    collector.Attach(server);
    Begin("campaign", false, 2, server.Origin(), true);
    Config::HTTPS = false;
    // The exchange's platform calls are served by the host's frames.
    auto settle = [&] {
        // Frames are run on this thread while the sender works. Calling WaitIdle() straight away
        // would block the thread that serves the sender's platform calls, and neither could go on.
        // The loop gives up after 3000 rounds.
        for (int i = 0; i < 3000 && AnalyticsTracker::IsSending(); ++i) {
            Host().Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        AnalyticsTracker::WaitIdle();
    };
    // Drops the recording requester, so the hits travel through the HTTP layer to the server.
    AnalyticsTracker::SetRequester(nullptr);
    // The first request fails, which leaves the entry queued with one retry for the second
    // dispatch to deliver.
    collector.FailNext(1);
    AnalyticsTracker::Setup();
    settle();
    EXPECT_TRUE(collector.Hits().empty());
    EXPECT_EQ(AnalyticsTracker::Entries().at(0).Retry, 1);
    AnalyticsTracker::DispatchPageView();
    settle();
    const auto hits = collector.Hits();
    ASSERT_EQ(hits.size(), 1u);
    // The collector holds decoded values, so the slashes are plain here.
    EXPECT_EQ(hits[0].at("dp"), "/jp.example.sweetshop/referrer/campaign");
    EXPECT_EQ(hits[0].at("v"), "1");
    EXPECT_EQ(hits[0].at("t"), "pageview");
    EXPECT_TRUE(AnalyticsTracker::Entries().empty());
}

}  // namespace
