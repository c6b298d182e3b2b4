// The notification manager over a fake phone: the stored values, removing
// them, the option strings, the cancel rules, the take-over of delivered
// values and the direct token registration against the reference server.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "framework/net/Http.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/PlayerPrefs.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/ui/NotifyManager.h"
#include "tests/framework/platform/PlatformRig.h"
#include "tests/server/PromotionModels.h"

namespace {

using core::String;
using platformtest::Environment;
using tovel::common::cfg::Config;
using tovel::vanta::notification::NotifyManager;
using tovel::vanta::util::PlayerPrefs;

// Counts the calls of the two hooks, so a test can tell that a step ran, and how often.
class Manager : public NotifyManager {
  public:
    int received = 0, notified = 0;
    void OnReceiveValue() override { ++received; }
    void OnNotify() override { ++notified; }
};

class Notify : public platformtest::AppBridge {
  protected:
    void SetUp() override {
        // Has to come first, as the answers below are registered on the phone it starts. The
        // registration test starts another one and therefore repeats the three answers.
        Start(Environment::Phone);
        // The phone's time zone and locale, which the HTTP layer and the forms ask.
        phone.On("getID", core::JValue(String(u"Asia/Tokyo")));
        phone.On("getLanguage", core::JValue(String(u"ja")));
        phone.On("getCountry", core::JValue(String(u"JP")));
        // Keeps only the third argument, the option string, in the order of sending.
        phone.On("sendNotification", [this](std::span<const core::JValue> args) {
            std::lock_guard g(lock);
            options.push_back(std::get<String>(args[2]).ToUtf8());
            return core::JValue();
        });
        phone.On("cancelNotifications", [this](std::span<const core::JValue> args) {
            std::lock_guard g(lock);
            // The two flags become two digits: true and false are noted as "10".
            cancels.push_back(std::to_string(std::get<bool>(args[0])) +
                              std::to_string(std::get<bool>(args[1])));
            return core::JValue();
        });
    }
    // Reads through the manager's public calls, so the count and the index access are checked
    // together.
    static std::vector<std::string> Values(const NotifyManager& m) {
        std::vector<std::string> v;
        for (int32_t i = 0; i < m.GetValuesNum(); ++i)
            v.push_back(m.GetValue(i).ToUtf8());
        return v;
    }
    std::mutex lock;
    std::vector<std::string> options, cancels;
};

TEST_F(Notify, StoredValuesDropEmptyLinesAndRemovingTakesEachIndexOnce) {
    // Stored before the manager is made, so that it starts out with these values.
    PlayerPrefs::SetString(String(NotifyManager::NOTIFY_DATA_PREFS), String(u"a\n\nb\n"));
    Manager two;
    // The text splits into "a", an empty line, "b" and an empty end. Both empty parts are dropped,
    // which puts "b" at index 1.
    EXPECT_EQ(Values(two), (std::vector<std::string>{"a", "b"}));
    // An index past the end or below zero gives null instead of failing.
    EXPECT_TRUE(two.GetValue(2).IsNull());
    EXPECT_TRUE(two.GetValue(-1).IsNull());

    PlayerPrefs::SetString(String(NotifyManager::NOTIFY_DATA_PREFS), String(u"v0\nv1\nv2\nv3\nv4"));
    Manager five;
    // The indexes mean places in the list before anything is removed. 0 and 2 take v0 and v2; the
    // second 2 must not take a value that has moved up, and 9 is past the end and ignored.
    const int32_t indexes[] = {2, 0, 2, 9};
    five.RemoveValues(indexes);
    EXPECT_EQ(Values(five), (std::vector<std::string>{"v1", "v3", "v4"}));
    // Removing rewrites the stored text as well, with no line feed after the last value.
    EXPECT_EQ(PlayerPrefs::GetString(String(NotifyManager::NOTIFY_DATA_PREFS)).ToUtf8(),
              "v1\nv3\nv4");
    five.ClearValues();
    EXPECT_EQ(PlayerPrefs::GetString(String(NotifyManager::NOTIFY_DATA_PREFS)).ToUtf8(), "");
}

TEST_F(Notify, OptionStringsCarryOneLevelTag) {
    Manager m;
    // No level tag is given, so "@level 0 " is put between the id tag and the options.
    m.SendString(5, 1000, String(u"t"), String(u"@sound on "));
    // The caller's own level is kept and no second one is added.
    m.SendString(6, 1000, String(u"t"), String(u"@level 2 @sound on "));
    // "@levels" is another word, so the default level still goes in.
    m.SendString(7, 1000, String(u"t"), String(u"x@levels 2 "));
    m.SendText(8, 1000, String(u"t"), String(u""));
    EXPECT_EQ(options, (std::vector<std::string>{
                           "@id 5 @level 0 @sound on ",
                           "@id 6 @level 2 @sound on ",
                           "@id 7 @level 0 x@levels 2 ",
                           // Two id tags, as the text notification has always built them.
                           "@id 0 @level 0 @id 8 @multiline on ",
                       }));
    // A tag counts at the start or after white space, and needs white space behind the word; a tab
    // will do. "b@level 1" fails on the first rule, and a bare "@level" on the second.
    const std::pair<const char16_t*, bool> tags[] = {{u"@level 1", true},
                                                     {u"a @level\t1", true},
                                                     {u"@level", false},
                                                     {u"b@level 1", false},
                                                     {u"@levelx 1", false}};
    for (const auto& [fields, has] : tags)
        EXPECT_EQ(NotifyManager::HasLevelTag(String(std::u16string_view(fields))), has)
            << String(std::u16string_view(fields)).ToUtf8();
}

TEST_F(Notify, CancellingFollowsThePlay) {
    // The play state is kept in a shared instance, so it is reset before and after, whatever other
    // tests left there.
    tovel::vanta::net::TovelBase::ResetForTest();
    Manager m;
    m.DoNotify();
    m.DoCancel();
    EXPECT_EQ(m.notified, 0);
    // Outside play DoNotify does nothing, not even cancel; the single entry comes from DoCancel.
    EXPECT_EQ(cancels, (std::vector<std::string>{"10"}));
    // Emptied so that the second half compares only its own calls.
    cancels.clear();
    tovel::vanta::net::TovelBase::GetInstance()->SetGameState(true);
    m.DoNotify();
    m.DoCancel();
    EXPECT_EQ(m.notified, 1);
    // In play DoNotify sends a cancel of its own, "01". DoCancel then sends "11", where it sent
    // "10" before.
    EXPECT_EQ(cancels, (std::vector<std::string>{"01", "11"}));
    tovel::vanta::net::TovelBase::ResetForTest();
}

TEST_F(Notify, DeliveredValuesAreTakenOverOnceAndTheCopyCleared) {
    // Stands for the phone's store: one handler hands it out and the other empties it, so a value
    // not removed would come back with the next update.
    std::vector<String> pending = {String(u"ticket_3"), String(u"hello")};
    phone.On("getNotificationData", [&](std::span<const core::JValue>) {
        core::JArray<String> a(int32_t(pending.size()));
        for (size_t i = 0; i < pending.size(); ++i)
            a[int32_t(i)] = pending[i];
        return core::JValue(a);
    });
    phone.On("removeNotificationData", [&](std::span<const core::JValue>) {
        pending.clear();
        return core::JValue();
    });
    Manager m;
    m.UpdateValues();
    // The phone has nothing left, so this call adds no value and does not call the hook again.
    m.UpdateValues();
    EXPECT_EQ(Values(m), (std::vector<std::string>{"ticket_3", "hello"}));
    // One call for the update that brought values, not one for each of the two.
    EXPECT_EQ(m.received, 1);
    EXPECT_EQ(PlayerPrefs::GetString(String(NotifyManager::NOTIFY_DATA_PREFS)).ToUtf8(),
              "ticket_3\nhello");
}

TEST_F(Notify, TheDirectRegistrationSendsANewTokenOnceWithoutTheMarker) {
    // The host from SetUp goes first, because the network is an option given at the start.
    rig.reset();
    host::headless::HeadlessOptions online;
    online.network = true;
    Start(Environment::Phone, online);
    phone.On("getID", core::JValue(String(u"Asia/Tokyo")));
    phone.On("getLanguage", core::JValue(String(u"ja")));
    phone.On("getCountry", core::JValue(String(u"JP")));
    // The exchange's platform calls are served by the host's frames.
    auto registered = [&] {
        // Runs on a second thread: called from this one, it would wait for platform calls that
        // only the frames below can serve.
        auto done = std::async(std::launch::async, [] { return NotifyManager::RegisterToken(); });
        // Each pass waits up to a millisecond and then runs one frame, until the result is there.
        while (done.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            Host().Run(1);
        return done.get();
    };
    sweetshop::server::ReferenceServer server(tovel::vanta::util::ResourceSettings::QueryKey());
    sweetshop::server::TokenRegistrations posts;
    // The client appends the file name to the address set below, which already ends in "/push/".
    posts.Attach(server, "push/notification.php");
    Config::TOVEL_NOTIFICATION_SERVER = String::FromUtf8(server.Origin() + "/push/");
    // Switched on so that the test can tell the registration leaves the marker out by itself. The
    // check further down shows it does so without changing the setting.
    Config::POST_MARK = true;
    Config::HTTPS = false;
    Config::PID = 101;
    // With retries, the one failure ordered below could be made good within the same call, which
    // would then return true.
    tovel::vanta::net::Http::IsRetryEnable = false;
    // The handler reads this at each call, so assigning it later changes the phone's answer; until
    // then there is no token.
    String token;
    phone.On("getGCMRegistrationId",
             [&](std::span<const core::JValue>) { return core::JValue(token); });

    EXPECT_FALSE(registered());  // no token
    token = String(u"tok/1+2");
    posts.FailNext(1);
    EXPECT_FALSE(registered());
    // A failed exchange stores nothing, and this is what makes the next call send the same token
    // again.
    EXPECT_FALSE(PlayerPrefs::HasKey(String(NotifyManager::GCM_ID_PREFS)));
    // True is returned only by the call that delivers a new token.
    EXPECT_TRUE(registered());
    EXPECT_FALSE(registered());  // stored already
    EXPECT_EQ(PlayerPrefs::GetString(String(NotifyManager::GCM_ID_PREFS)).ToUtf8(), "tok/1+2");
    EXPECT_TRUE(Config::POST_MARK);  // never cleared for the others
    const auto sent = posts.Posts();
    // Two of the four calls reached the server, and the refused one is not recorded.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("fcm"), "tok/1+2");
    EXPECT_EQ(sent[0].at("pid"), "101");
    EXPECT_EQ(sent[0].count("country"), 1u);
    const std::string body = posts.Bodies().at(0);
    // Five fields in order, each value encoded, and no end mark after them.
    EXPECT_EQ(body.rfind("fcm=", 0), 0u) << body;
    // Each search starts at the field found before, so a field out of order is not found and the
    // assertion ends the test.
    size_t at = 0;
    for (const char* key : {"&adid=", "&country=", "&pkg=", "&pid="}) {
        const size_t next = body.find(key, at);
        ASSERT_NE(next, std::string::npos) << body;
        EXPECT_GT(next, at) << key;
        at = next;
    }
    // Even digits are encoded: "101" becomes %31%30%31. Comparing the whole rest of the body
    // proves that nothing follows the last field.
    EXPECT_EQ(body.substr(at), "&pid=%31%30%31");
    Config::ResetForTest();
}

}  // namespace
