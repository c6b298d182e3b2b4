// The shop's recommended sweet sent to friends in the running game, against
// the reference server's game-data table: the sub-menu's entry behind the
// version check, the recommendation menu, the sweet, the list of recipes and
// the recipe's detail window, whose decide key uploads the shop record; the
// record checked as the table stored it, and the talk after the upload.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/net/GameDataRecord.h"
#include "framework/net/TovelBase.h"
#include "game/save/GameStartParts.h"
#include "game/save/ShopRecord.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/main/ManageRun.h"
#include "tests/game/main/NewsRankingRun.h"
#include "tests/server/GameDataModel.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::net::GameDataRecord;

class RecommendUploadRun : public ManageRun {
  protected:
    RecommendUploadRun() {
        rig.server.Handle("version.php",
                          [](const server::Envelope&) { return server::Reply{server::Ok("216")}; });
    }
    static std::string Stored(const server::GameDataRow& row, const char* name) {
        const auto it = row.fields.find(name);
        return it == row.fields.end() ? "<none>"
                                      : std::string(it->second.begin(), it->second.end());
    }

    OnlineRig rig;
    server::GameDataModel table{rig.server};
};

TEST_F(RecommendUploadRun, TheDetailWindowSendsTheShopRecordWithTheChosenSweet) {
    GameRun run(assets, data.path, rig.Before(), 300, 0, true);
    NewGameAtShop(run);
    const int32_t me = tovel::vanta::net::TovelBase::GetInstance()->GetFriendIdInt();
    ASSERT_GT(me, 0);
    table.AddUser({31337, me, "player"});
    ASSERT_FALSE(WorldState::Get().GetFlag(Flag::FLAG_FIRST_DECIDE_OSUSUME));

    // The sub-menu's entry: the version check, then the menu and its first talk.
    SubMenu(run, 0, 4);
    ASSERT_TRUE(run.RunUntil([] { return TopKind() == WindowKinds::TYPE_TALK; }, 600)) << Stack();
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_SELECT_OSUSUME_MENU, 80)) << Stack();
    run.host->Run(10);
    run.SavePng("recommend_menu.png");
    ASSERT_TRUE(TapArea(run, game::boot::GameView::ID_DLGCMD, SubForm::VALUE_SELECT | 1));
    run.host->Run(6);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SUCRET_OSUSUME_INFO) << Stack();
    run.SavePng("recommend_sweet.png");
    Press(run, K::Return, 6);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SELECT_OSUSUME_MYSHOP) << Stack();
    run.host->Run(6);
    run.SavePng("recommend_list.png");
    Press(run, K::Return, 6);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL) << Stack();
    run.host->Run(4);
    run.SavePng("recommend_detail.png");
    const std::string chosen = SubForm::Shared().recipe.infoSweets_->name_.ToUtf8();
    ASSERT_FALSE(chosen.empty());

    // The decide key uploads; the talk comes once the worker succeeded.
    ASSERT_FALSE(table.Find(me, 0));
    Press(run, K::Return, 2);
    ASSERT_TRUE(run.RunUntil([] { return TopKind() == WindowKinds::TYPE_TALK; }, 600)) << Stack();
    run.host->Run(4);
    run.SavePng("recommend_sent.png");
    // Every window closed; the first upload's talk has its second page.
    EXPECT_EQ(Manager()->GetFormsNum(), 2) << Stack();
    EXPECT_EQ(TopWindow()->textAry_.size(), 2);
    EXPECT_TRUE(WorldState::Get().GetFlag(Flag::FLAG_FIRST_DECIDE_OSUSUME));
    EXPECT_EQ(game::sweets::WorldSweets::Get().myselfSweets->name_.ToUtf8(), chosen);

    const auto row = table.Find(me, 0);
    ASSERT_TRUE(row);
    AppData& app = run.State();
    EXPECT_EQ(Stored(*row, "v0"), std::to_string(app.GetSaveInt(AppData::SAVEI_YEAR)));
    EXPECT_EQ(Stored(*row, "s0"), app.GetSaveString(AppData::SAVES_NAME).ToUtf8());
    EXPECT_EQ(Stored(*row, "s1"), game::save::ShopRecord::BuildDate(app).ToUtf8());
    EXPECT_EQ(Stored(*row, "is_alive"), "1");
    // The shop block as stored: the one codec's bytes, read back to the sweet.
    const std::vector<uint8_t>& packed = row->fields.at("d1");
    const core::ByteArray d1 =
        GameDataRecord::FromDBValue(core::String(u"t_gamedata"), core::String(u"d1"),
                                    core::ByteArray::CopyOf(packed.data(), int32_t(packed.size())));
    const core::ByteArray blob = game::save::ShopRecord::BuildBlob(app);
    ASSERT_EQ(d1.Length(), blob.Length());
    EXPECT_TRUE(std::equal(d1.begin(), d1.end(), blob.begin()));
    const auto shop = game::save::GameStartParts::ReadFriendShop(d1);
    auto* sweet = dynamic_cast<game::sweets::Sweets*>(shop.sweet.sweet.get());
    ASSERT_NE(sweet, nullptr);
    EXPECT_EQ(sweet->name_.ToUtf8(), chosen);

    // A second upload tells it in one page.
    BackToShop(run);
    SubMenu(run, 0, 4);
    ASSERT_TRUE(
        run.RunUntil([] { return TopKind() == WindowKinds::TYPE_SELECT_OSUSUME_MENU; }, 600))
        << Stack();
    run.host->Run(4);
    ASSERT_TRUE(TapArea(run, game::boot::GameView::ID_DLGCMD, SubForm::VALUE_SELECT | 1));
    run.host->Run(6);
    Press(run, K::Return, 6);
    Press(run, K::Return, 6);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL) << Stack();
    Press(run, K::Return, 2);
    ASSERT_TRUE(run.RunUntil([] { return TopKind() == WindowKinds::TYPE_TALK; }, 600)) << Stack();
    EXPECT_EQ(TopWindow()->textAry_.size(), 1);
}

}  // namespace
}  // namespace sweetshop::test
