// The offer wall over a recording client: the placement events, the
// balance spent and counted once, the local balance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/resource/PlayerPrefs.h"
#include "game/promotion/Tapjoy.h"
#include "tests/game/promotion/OfferWallDouble.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::promotion::MyTapjoy;
using game::promotion::Tapjoy;
using State = Tapjoy::OfferState;

// Plays the offer-wall service by hand: a case starts the game's wall over a recording client,
// fires the client's events itself, and checks the wall's state, the calls it made and the saved
// ticket counter. Each case calls Game() first. Connected() then starts the wall, reports a
// successful connection and empties the call list, so the calls a case reads are those made since.
class OfferWallTest : public StateTest {
  protected:
    MyTapjoy& Connected() { return wall_.Connected(); }
    int32_t Counter() { return app_->GetSysInt(AppData::SYSSAVEI_TAPJOY_GET_TICKET); }
    OfferWallOnDouble wall_;
    // Declared after wall_, because it refers to that member's client.
    OfferWallDouble& client_ = wall_.client;
};

// Start only asks for a connection. With no success event yet, a show is refused at once and no
// placement or content call follows the connect.
TEST_F(OfferWallTest, ShowOffersBeforeTheFirstConnectFails) {
    Game();
    MyTapjoy& t = *MyTapjoy::GetInstance();
    t.Start();
    EXPECT_FALSE(t.ShowOffers());
    EXPECT_EQ(t.GetOfferState(), State::Failed);
    EXPECT_EQ(client_.calls, std::vector<std::string>{"connect"});
}

TEST_F(OfferWallTest, WithoutAClientTheWallNeverConnects) {
    Game();
    // The fixture has already installed its double, so it is taken away before the wall is
    // started.
    Tapjoy::UseClient(nullptr);
    MyTapjoy& t = *MyTapjoy::GetInstance();
    t.Start();
    EXPECT_FALSE(t.ShowOffers());
    EXPECT_EQ(t.GetOfferState(), State::Failed);
    EXPECT_EQ(tovel::vanta::net::TovelBase::GetTapjoy(), nullptr);
}

TEST_F(OfferWallTest, PlacementEvents) {
    Game();
    struct Case {
        const char* name;
        bool content;
        State want;
        std::vector<std::string> calls;
    };
    // The placement name decides what a successful request does. GetFreeTicket ends in Disp or
    // Failed depending on its content, offerwall_unit is shown at once, and another name reaches
    // Start without a call.
    const std::vector<Case> cases = {
        {"GetFreeTicket", false, State::Failed, {}},
        {"GetFreeTicket", true, State::Disp, {}},
        {"offerwall_unit", true, State::Start, {"show offerwall_unit"}},
        {"other", true, State::Start, {}},
    };
    for (const Case& c : cases) {
        MyTapjoy& t = Connected();
        ASSERT_TRUE(t.ShowOffers());
        // Drops the calls made by ShowOffers, leaving only what the event itself causes.
        client_.calls.clear();
        client_.content = c.content;
        client_.events->OnPlacementRequestSuccess(c.name);
        EXPECT_EQ(t.GetOfferState(), c.want) << c.name;
        EXPECT_EQ(client_.calls, c.calls) << c.name;
        // The next round needs a fresh component, without the state this one ended in.
        MyTapjoy::ForgetProcess();
    }
    MyTapjoy& t = Connected();
    t.ShowOffers();
    client_.events->OnPlacementRequestFailure("GetFreeTicket", "down");
    EXPECT_EQ(t.GetOfferState(), State::Failed);
    client_.calls.clear();
    client_.events->OnPlacementContentDismiss("GetFreeTicket");
    EXPECT_EQ(t.GetOfferState(), State::None);
    // Closing the content asks for the balance, and the answer to that is what leads to a spend
    // and a count.
    EXPECT_EQ(client_.calls, std::vector<std::string>{"balance"});
}

TEST_F(OfferWallTest, EachUnitIsCountedOnceWhateverTheSpendsAnswer) {
    Game();
    Connected();
    client_.events->OnGetCurrencyBalanceResponse("ticket", 3);
    client_.events->OnGetCurrencyBalanceResponse("ticket", 2);
    EXPECT_EQ(Counter(), 0);  // nothing until the service confirms a spend
    // The amounts in these answers, 2 and 0, are not what is counted: the counter rises by the 3
    // and 2 that were spent.
    client_.events->OnSpendCurrencyResponse("ticket", 2);
    client_.events->OnSpendCurrencyResponse("ticket", 0);
    EXPECT_EQ(Counter(), 5);
    EXPECT_EQ(client_.calls, (std::vector<std::string>{"spend 3", "spend 2"}));
    // A failed spend leaves the currency at the service: the next balance
    // answer reports it again, and it is counted then, once.
    client_.events->OnGetCurrencyBalanceResponse("ticket", 4);
    // The failed 4 must be forgotten. Were it still pending, the later success would bring the
    // counter to 5 + 8 = 13 and not 9.
    client_.events->OnSpendCurrencyResponseFailure("busy");
    EXPECT_EQ(Counter(), 5);
    client_.events->OnGetCurrencyBalanceResponse("ticket", 4);
    client_.events->OnSpendCurrencyResponse("ticket", 0);
    EXPECT_EQ(Counter(), 9);
    // A balance of 0 still writes the system record and spends 0.
    const size_t writes = store_->writes.size();
    client_.events->OnGetCurrencyBalanceResponse("ticket", 0);
    EXPECT_GT(store_->writes.size(), writes);
    EXPECT_EQ(client_.calls.back(), "spend 0");
}

TEST_F(OfferWallTest, TheLocalBalanceNeverGoesBelowZero) {
    Game();
    MyTapjoy& t = Connected();
    t.AddBalance(3);
    EXPECT_EQ(tovel::vanta::util::PlayerPrefs::GetInt(core::String(u"_Tapjoy")), 3);
    t.SubBalance(10);
    // 3 - 10 stops at 0, and the stored preference follows the clamped value.
    EXPECT_EQ(t.GetBalance(), 0);
    EXPECT_EQ(tovel::vanta::util::PlayerPrefs::GetInt(core::String(u"_Tapjoy")), 0);
}

}  // namespace
}  // namespace sweetshop::test
