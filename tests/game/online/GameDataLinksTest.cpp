// The friends' shops as the title downloads them, and the upload window's
// worker, against the reference server's table.

#include "game/main/StartUp.h"
#include "game/online/GameDataFriends.h"
#include "game/online/TovelService.h"
#include "game/windows/SubForm.h"
#include "tests/framework/net/ServiceRig.h"
#include "tests/server/GameDataModel.h"

namespace nettest {
namespace {

using game::online::ConnectFriendRecords;
using game::online::FriendAsk;
using game::windows::SubForm;
using sweetshop::server::GameDataModel;
using tovel::vanta::net::GameDataRecord;

// The program's own start-up connects the links (and refuses to start
// with any unset); the service it reaches is the rig's.
bool StartUpConnects() {
    game::main::GameApplication app;
    return !app.Refused();
}

struct Links : ServiceRig {
    Links() : connected(StartUpConnects()), model(Server()) {
        Init();
        model.AddUser({1234, 5678, "me"});
        model.AddUser({1, 100, "Ann"});
        const std::string pid = std::to_string(Config::PID);
        const ByteArray shop =
            GameDataRecord::ToDBValue(String(u"t_gamedata"), String(u"d1"), Bytes("shop-blob"));
        model.Put(
            {100, 0, pid, {{"s0", {'A', 'n', 'n', 's'}}, {"d1", {shop.begin(), shop.end()}}}});
    }
    bool connected;
    GameDataModel model;
};

TEST(GameDataLinks, TheTitleDownloadsFriendsShopsThroughTheService) {
    Links t;
    ASSERT_TRUE(t.connected);
    std::vector<FriendAsk> asks(2);
    asks[0].friendId = 100;
    asks[1].friendId = 900;  // a friend with no record
    for (FriendAsk& a : asks)
        a.fields = {String(u"t_user.name"), String(u"s0"), String(u"d1")};
    const auto records = t.OnWorker([&] { return ConnectFriendRecords(asks); });
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->GetFriendId(), 100);
    EXPECT_EQ(records[0]->GetString("t_user.name").ToUtf8(), "Ann");
    EXPECT_EQ(records[0]->GetString("s0").ToUtf8(), "Anns");
    EXPECT_EQ(Text(records[0]->GetData("d1")), "shop-blob");
    EXPECT_EQ(records[1]->GetFriendId(), 900);
    EXPECT_TRUE(records[1]->GetData("d1").IsNull());
    EXPECT_EQ(t.Server().Requests().front().route, "login.php");
    // No friends: nothing is asked.
    t.Server().ClearRequests();
    EXPECT_TRUE(ConnectFriendRecords({}).empty());
    EXPECT_TRUE(t.Server().Requests().empty());
}

TEST(GameDataLinks, TheUploadWindowSendsItsRowAsTheUsersRecord) {
    Links t;
    auto row = core::New<GameDataRecord>(5678, 2, true);
    row->Add(String(u"s0"), String(u"my shop"));
    auto upload = core::New<SubForm>(SubForm::TYPE_SELECT_OSUSUME_MYSHOP);
    upload->send_ = row;
    t.OnWorker([&] { upload->RunWorker(); });
    EXPECT_EQ(upload->threadState_.load(), SubForm::THSTATE_SUCCEED);
    ASSERT_TRUE(t.model.Find(5678, 2));
    EXPECT_EQ(t.model.Find(5678, 2)->fields.at("s0"),
              std::vector<uint8_t>({'m', 'y', ' ', 's', 'h', 'o', 'p'}));
    // A window with no row sends nothing and fails.
    t.Server().ClearRequests();
    auto empty = core::New<SubForm>(SubForm::TYPE_SELECT_OSUSUME_MYSHOP);
    t.OnWorker([&] { empty->RunWorker(); });
    EXPECT_EQ(empty->threadState_.load(), SubForm::THSTATE_FAILED);
    EXPECT_TRUE(t.Server().Requests().empty());
}

}  // namespace
}  // namespace nettest
