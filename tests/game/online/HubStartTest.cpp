// The service's start hook after the version check: the friends' step and
// the lineup by what the friend service and the lineup manager answer.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/JThread.h"
#include "game/online/TovelService.h"
#include "game/state/AppData.h"
#include "tests/framework/app/AppRig.h"

namespace sweetshop::test {
namespace {

using core::ByteArray;
using core::String;
using game::online::HubLinks;
using game::online::TovelService;
using tovel::vanta::net::TovelBase;

// Saving does nothing here, so a start in these tests writes no save.
class Service : public TovelService {
  public:
    void Save() override {}
    void SaveAll() override {}
};

// The cases below fill this by position, so a new or moved field changes their meaning. The
// defaults describe a player with nothing registered.
struct Answers {
    bool nickname = false;
    bool sendFails = false;
    int32_t friends = 0, max = 0;
    bool interstitial = false;
};

class HubStart : public ::testing::Test {
  protected:
    HubStart() {
        rig_.host->Run(1);
        TovelBase::ResetForTest();
        TovelBase::SetOfflineMode(true);
    }
    ~HubStart() override {
        // The links hold references to the locals of Start, which are gone once it returns, so
        // they must be cleared before anything can call them again.
        HubLinks::Reset();
        game::state::AppData::Context().InterstitialVisible = false;
        TovelBase::ResetForTest();
    }
    // The hook's calls with these answers; a second start when `again`.
    std::vector<std::string> Start(const Answers& a, bool again) {
        std::vector<std::string> calls;
        HubLinks& h = HubLinks::Get();
        h.hasNickname = [&] { return a.nickname; };
        h.pushNicknameEntry = [&] {
            calls.push_back("nickname");
            return HubLinks::Form();
        };
        h.randomFriend = [&] { calls.push_back("random"); };
        h.sendNickname = [&] {
            // Recorded before the throw, so a failed send still shows up as an attempt.
            calls.push_back("send");
            if (a.sendFails)
                throw std::runtime_error("friend server down");
        };
        h.friendCount = [&] { return a.friends; };
        h.friendMax = [&] { return a.max; };
        game::state::AppData::Context().InterstitialVisible = a.interstitial;
        ByteArray saved(0);
        // A second start needs a save from a first one: a service is initialised and written, then
        // the shared state is reset, and the real service loads that save and counts 2.
        if (again) {
            Service first;
            first.Init(216, String(u"dev.example"), String(u"pub.example"), ByteArray(0), 0);
            saved = first.Write();
            TovelBase::ResetForTest();
            TovelBase::SetOfflineMode(true);
        }
        Service s;
        s.Init(216, String(u"dev.example"), String(u"pub.example"), saved, 0);
        EXPECT_EQ(s.GetStartCount(), again ? 2 : 1);
        // Offline there is no user id, which is the ground for the first case's missing nickname
        // request.
        EXPECT_FALSE(s.CheckUserId());
        s.OnStart();
        return calls;
    }
    apptest::Rig rig_;
};

TEST_F(HubStart, TheFriendsFollowTheServicesAnswers) {
    struct Case {
        const char* name;
        Answers answers;
        bool again;
        std::vector<std::string> calls;
    };
    // A random friend is fetched only while friends is below max: 2 of 5 asks for one, 5 of 5 does
    // not. A failed send does not stop that step.
    const Case cases[] = {
        // No user id: never asked for a nickname.
        {"nothing registered", {}, false, {}},
        {"room for a friend", {true, false, 2, 5}, false, {"send", "random"}},
        {"the list full", {true, false, 5, 5}, false, {"send"}},
        {"the send fails", {true, true, 1, 5}, false, {"send", "random"}},
        {"an advert next", {true, false, 1, 5, true}, true, {"send", "random"}},
        {"a second start", {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list is compared, so an extra call or a changed order fails too.
        EXPECT_EQ(Start(c.answers, c.again), c.calls);
    }
}

}  // namespace
}  // namespace sweetshop::test
