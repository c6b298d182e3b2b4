// The web account's login page opened from a worker against the reference
// server's account procedures: the page address, the failure text, the
// refresh on resume, and the local key.

#include <gtest/gtest.h>

#include <string>

#include "framework/app/AppHooks.h"
#include "framework/core/URLEncoder.h"
#include "framework/lang/Language.h"
#include "framework/net/TovelAccount.h"
#include "framework/resource/PlayerPrefs.h"
#include "tests/framework/net/NetRig.h"
#include "tests/server/AccountModel.h"

namespace nettest {
namespace {

using sweetshop::server::AccountModel;
using tovel::vanta::net::TovelAccount;
using tovel::vanta::util::PlayerPrefs;

// Drives the account class's login flow against a reference server while a fake phone records the
// addresses it opens. The rig points the configuration at that server and installs the application
// hooks, and the tests then call the account's static functions, from a worker where the call
// waits on the host. The test thread has to keep stepping the host meanwhile, because the worker's
// waiting and the refresh on resume both advance with its frames. The account keeps static state
// and a copy in PlayerPrefs, so the rig resets the static part at both ends of its life.
class AccountRig : public NetRig {
  public:
    AccountRig() {
        TovelAccount::ResetForTest();
        TovelAccount::InstallHooks();
        model.Install(Server());
        Config::NUMB_SERVER = String::FromUtf8(Server().Origin() + "/ncmb/");
        Config::PID = 4321;
    }
    ~AccountRig() { TovelAccount::ResetForTest(); }
    std::vector<std::string> Opened() {
        std::vector<std::string> urls;
        for (const std::string& e : Host().Phone().Log())
            if (e.rfind("url:", 0) == 0)
                urls.push_back(e.substr(4));
        return urls;
    }
    // Pauses for one frame and wakes the host, then steps it until the refresh clears the
    // open-page flag. The 1500 rounds bound the wait, so a refresh that never ends shows up in the
    // caller's checks and not as a hang.
    void Resume() {
        Host().SetPause(true);
        Host().Run(1);
        Host().SetPause(false);
        for (int i = 0; i < 1500 && TovelAccount::IsOpendLoginPage(); ++i) {
            Host().Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    AccountModel model;
};

std::string Enc(const std::string& s) {
    return java::net::URLEncoder::Encode(String::FromUtf8(s)).ToUtf8();
}

TEST(TovelAccount, TheLoginPageOpensWithTheEncryptedIdAndTheKeyAndResumeFetchesTheId) {
    AccountRig rig;
    // Refused on the UI thread, nothing opened.
    EXPECT_THROW(TovelAccount::OpenLoginPage(), core::Exception);
    EXPECT_TRUE(rig.Opened().empty());

    // The key is made first so that the model can link it to an id before the page opens; the
    // refresh on resume then has "usr-77" to find.
    const String key = rig.OnWorker([] { return TovelAccount::Key(); });
    rig.model.Link(key.ToUtf8(), "usr-77");
    // The call returns only after the page is done with, so it gets its own thread while this one
    // goes on running frames.
    auto done = std::async(std::launch::async, [] { return TovelAccount::OpenLoginPage(); });
    for (int i = 0; i < 2000 && rig.Opened().empty(); ++i) {
        rig.Host().Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(rig.Opened().size(), 1u);
    // A search limited to position 0 tests for a prefix. The encrypted id is URL-encoded, while
    // the key goes in as it is, since hex digits need no escaping.
    EXPECT_EQ(rig.Opened()[0].rfind(rig.Server().Origin() + "/ncmb/html/login.html?keyword1=" +
                                        Enc(AccountModel::Encrypt("4321", "0")) +
                                        "&keyword2=" + key.ToUtf8(),
                                    0),
              0u)
        << rig.Opened()[0];
    EXPECT_TRUE(TovelAccount::IsOpendLoginPage());
    EXPECT_FALSE(TovelAccount::IsLogined());  // cached empty before the link
    rig.Resume();  // the player is back: the application runs the refresh
    while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        rig.Host().Run(1);  // the worker polls on the host's clock
    EXPECT_TRUE(done.get());
    EXPECT_EQ(TovelAccount::UserObjectId().ToUtf8(), "usr-77");
    EXPECT_EQ(PlayerPrefs::GetString(String(TovelAccount::PREF_USROBJID)).ToUtf8(), "usr-77");
    EXPECT_EQ(rig.model.AskedKeys(), std::vector<std::string>{key.ToUtf8()});
}

TEST(TovelAccount, AnEmptyEncryptionReplyRaisesTheServerErrorWithItsCode) {
    AccountRig rig;
    rig.model.FailSelector("0");
    std::string error;
    // The exception is caught on the worker, and just its text is carried out to the test thread.
    rig.OnWorker([&] {
        try {
            TovelAccount::OpenLoginPage();
        } catch (const core::Exception& e) {
            error = e.Message().ToUtf8();
        }
        return 0;
    });
    EXPECT_EQ(error, "サーバーエラーが発生しました。\n(E101)");
    EXPECT_FALSE(TovelAccount::IsOpendLoginPage());
    EXPECT_TRUE(rig.Opened().empty());
    // The text is the translation, the code appended to it.
    tovel::vanta::util::Language::ResetForTest();
    Config::LANGUAGE = tovel::vanta::util::Language::ENGLISH;
    EXPECT_EQ(TovelAccount::ErrorText(String(u"E121")).ToUtf8(),
              "A server error has occurred.\n(E121)");
    tovel::vanta::util::Language::ResetForTest();
}

TEST(TovelAccount, AnEmptyIdReplyKeepsTheStoredIdAndTheCacheFollowsAStoredOne) {
    AccountRig rig;
    PlayerPrefs::SetString(String(TovelAccount::PREF_USROBJID), String(u"kept"));
    // The request is answered in the background: the loop waits until the server has seen the key,
    // and the three frames after it leave time for the empty reply to be handled.
    TovelAccount::UpdateUserObjectId();  // the key is linked to nothing
    for (int i = 0; i < 1500 && rig.model.AskedKeys().empty(); ++i) {
        rig.Host().Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    rig.Host().Run(3);
    EXPECT_EQ(PlayerPrefs::GetString(String(TovelAccount::PREF_USROBJID)).ToUtf8(), "kept");
    EXPECT_EQ(TovelAccount::UserObjectId().ToUtf8(), "kept");
    // Another class stores an id after the cache was filled.
    TovelAccount::UserObjectIdStored(String(u"later"));
    EXPECT_EQ(TovelAccount::UserObjectId().ToUtf8(), "later");
}

TEST(TovelAccount, TheKeyIsMadeOnceWith128RandomBitsPerDataFolder) {
    std::string first, second;
    {
        AccountRig rig;
        first = TovelAccount::Key().ToUtf8();
        EXPECT_EQ(TovelAccount::Key().ToUtf8(), first);
        EXPECT_EQ(PlayerPrefs::GetString(String(TovelAccount::PREF_KEY)).ToUtf8(), first);
    }
    {
        AccountRig rig;  // a fresh data folder
        second = TovelAccount::Key().ToUtf8();
    }
    // Each hex digit carries 4 bits, so 32 of them make the 128.
    for (const std::string& k : {first, second}) {
        EXPECT_EQ(k.size(), 32u);
        EXPECT_EQ(k.find_first_not_of("0123456789abcdef"), std::string::npos) << k;
    }
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace nettest
