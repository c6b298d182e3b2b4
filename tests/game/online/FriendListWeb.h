#pragma once
// The friend service's lists as the friend server sends them: a headless
// host's offline web answers the list and random-friend requests, and the
// service reads the replies as it reads the server's. Every other request
// (the service's login among them) fails as it does without a network.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/HostContext.h"
#include "framework/core/String.h"
#include "framework/core/URLEncoder.h"
#include "game/online/FriendData.h"
#include "host/headless/HeadlessHost.h"
#include "tests/host/headless/IdleApp.h"

namespace sweetshop::test {

class FriendListWeb {
  public:
    FriendListWeb() {
        idle_.host.WebService().SetResponder(
            [this](const std::string& url,
                   const std::vector<std::pair<std::string, std::string>>&) {
                for (const auto& [route, reply] : replies_)
                    if (url.find(route) != std::string::npos)
                        return std::vector<uint8_t>(reply.begin(), reply.end());
                throw std::runtime_error("no server");
            });
    }
    FriendListWeb(const FriendListWeb&) = delete;
    FriendListWeb& operator=(const FriendListWeb&) = delete;

    // A fresh friend service whose list holds these friends (ids from
    // firstId up, in order).
    void Publish(const std::vector<core::String>& names, int32_t firstId = 1) {
        game::online::MyFriend::ForgetProcess();
        if (names.empty())
            return;  // an empty reply keeps the list the service had
        std::string list = "OK\n";
        for (size_t i = 0; i < names.size(); ++i)
            list += Piece(firstId + int32_t(i), names[i]) + ",";
        replies_["friend_get.php"] = list;
        core::HostContext::Scope scope(&idle_.host);
        game::online::MyFriend::GetInstance()->CgiGetFriendList();
    }

    // The player registered under a nickname, and the server's suggestion
    // of a random friend fetched.
    void SuggestRandomFriend(int32_t id, const core::String& name) {
        game::online::MyFriend& service = *game::online::MyFriend::GetInstance();
        service.SetFriendName(core::String(u"me"));
        replies_["friend_random.php"] = "OK\n" + Piece(id, name);
        core::HostContext::Scope scope(&idle_.host);
        service.UpdateRandomFriend();
    }

  private:
    static std::string Piece(int32_t id, const core::String& name) {
        return std::to_string(id) + "|" + java::net::URLEncoder::Encode(name).ToUtf8() + "|3|0|0";
    }
    host::headless::testing::IdleHost idle_;
    std::map<std::string, std::string> replies_;
};

}  // namespace sweetshop::test
