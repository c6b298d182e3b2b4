#pragma once
// A phone's offer-wall client for the tests: it records every call, and the
// case sends the client's events itself, between frames, as a phone's main
// thread would. The wall holds its lock while it asks for content, so the
// double never answers from inside a call.

#include <string>
#include <vector>

#include "game/promotion/Tapjoy.h"
#include "host/api/OfferWall.h"

namespace sweetshop::test {

class OfferWallDouble final : public host::OfferWallClient {
  public:
    host::OfferWallEvents* events = nullptr;
    bool connected = false, content = false;
    std::vector<std::string> calls;
    void SetListener(host::OfferWallEvents* e) override { events = e; }
    void Connect(const std::string&) override { calls.push_back("connect"); }
    bool IsConnected() const override { return connected; }
    void CreatePlacement(const std::string& n) override { calls.push_back("place " + n); }
    void RequestContent(const std::string& n) override { calls.push_back("request " + n); }
    bool IsContentAvailable(const std::string&) const override { return content; }
    void ShowContent(const std::string& n) override { calls.push_back("show " + n); }
    void GetCurrencyBalance() override { calls.push_back("balance"); }
    void SpendCurrency(int32_t n) override { calls.push_back("spend " + std::to_string(n)); }
    void ShowDefaultEarnedCurrencyAlert() override { calls.push_back("alert"); }
    void CompleteActionRequest(const std::string&) override { calls.push_back("complete"); }
};

// The game's wall over a double for the life of a case: a fresh component
// before and after, and the host's client (none) back at the end.
class OfferWallOnDouble {
  public:
    OfferWallOnDouble() {
        game::promotion::MyTapjoy::ForgetProcess();
        game::promotion::Tapjoy::UseClient(&client);
    }
    ~OfferWallOnDouble() {
        game::promotion::MyTapjoy::ForgetProcess();
        game::promotion::Tapjoy::UseClient(nullptr);
    }
    OfferWallOnDouble(const OfferWallOnDouble&) = delete;
    OfferWallOnDouble& operator=(const OfferWallOnDouble&) = delete;

    // The game's wall, started and connected: it accepts a show. The calls
    // of the connection are cleared.
    game::promotion::MyTapjoy& Connected() {
        game::promotion::MyTapjoy& t = *game::promotion::MyTapjoy::GetInstance();
        t.Start();
        client.connected = true;
        client.events->OnConnectSuccess();
        client.calls.clear();
        return t;
    }

    OfferWallDouble client;
};

}  // namespace sweetshop::test
