// Lottery prizes: square draws, names and types, grants, the interior lists
// and the campaign prize.
#include "game/data/GatyaItem.h"
#include "game/trip/MoveItem.h"

#include "game/data/LotterySquares.h"
#include "tests/game/data/MasterFixture.h"

namespace sweetshop::test {
namespace {

using game::data::GatyaItem;
using game::state::WorldState;

class GatyaTest : public MasterTest {
  protected:
    GatyaTest() {
        Game();
        // Four production areas: the few-areas rule stays out of the way.
        for (int i = 0; i < 4; ++i)
            WorldState::Get().prouctionAvailable_[size_t(i)] = true;
    }
    static void Own(const std::span<const GatyaItem::InteriorEntry> list) {
        for (const auto& e : list)
            game::state::AppData::EnableInterior(e[0], e[1]);
    }
    game::data::LotterySquares squares_;
};

TEST_F(GatyaTest, NormalSquaresDrawFromTheirTable) {
    for (int32_t d : {0, 1, 5, 9}) {
        Script({d});
        EXPECT_EQ(GatyaItem::GetNowAppearItemNormal(1, 2),
                  GatyaItem::normal_rank_2_item_gold[size_t(d)]);
    }
    bounds_.clear();
    Draws([](int32_t) { return 0; });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GatyaItem::GetNowAppearItemNormal(0, 2), 45);
    EXPECT_EQ(bounds_, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(GatyaItem::GetNowAppearItemNormal(10, 2), 0);
    EXPECT_EQ(GatyaItem::GetNowAppearItemNormal(0, 3), 0);
    Script({1});
    EXPECT_EQ(GatyaItem::GetNowAppearItemNormal(9, 0), 46);
}

TEST_F(GatyaTest, RareGoldSquareStepsInOrder) {
    // Prize, interior chance (not 1), limit-up chance (not 0).
    Script({11, 0, 2});
    EXPECT_EQ(GatyaItem::GetNowAppearItemRare(0, 2, 0, squares_), 5);
    EXPECT_EQ(bounds_, (std::vector<int32_t>{12, 3, 3}));
    // The interior chance met: level 3 for rank 4.
    Script({0, 1, 2});
    EXPECT_EQ(GatyaItem::GetNowAppearItemRare(4, 2, 0, squares_), 51);
    // Limit-up replaces it.
    Script({0, 1, 0});
    EXPECT_EQ(GatyaItem::GetNowAppearItemRare(4, 2, 0, squares_), 54);
    // Five limit-ups won, or one on the reel: no more.
    squares_.items[1][3] = GatyaItem::G_ID_SOUSAKU_MAX_UP;
    squares_.items[3][3] = GatyaItem::G_ID_INTERIOR_RARE_2;
    Script({0});
    EXPECT_EQ(GatyaItem::GetNowAppearItemRare(4, 2, 0, squares_), 16);
    // An exhausted list gives no interior prize.
    squares_.items[1][3] = -1;
    squares_.items[3][3] = -1;
    Own(GatyaItem::itemInteriorList_3);
    Script({0, 1, 1});
    EXPECT_EQ(GatyaItem::GetNowAppearItemRare(4, 2, 0, squares_), 16);
}

TEST_F(GatyaTest, FewProductionAreasTurnSetsIntoMedals) {
    WorldState::Get().prouctionAvailable_[3] = false;
    struct Case {
        int32_t rank, draw, want;
    };
    // Table rank 4 (rank 3) holds set 18 at element 11; rank 0's set 5 too.
    for (const Case& c : {Case{3, 11, 55}, Case{0, 11, 44}, Case{7, 0, 56}, Case{3, 0, 14}}) {
        Script({c.draw, 0, 2});
        EXPECT_EQ(GatyaItem::GetNowAppearItemRare(c.rank, 2, 0, squares_), c.want) << c.rank;
    }
    WorldState::Get().prouctionAvailable_[3] = true;
    Script({11, 0, 2});
    EXPECT_EQ(GatyaItem::GetNowAppearItemRare(3, 2, 0, squares_), 18);
}

TEST_F(GatyaTest, OneCampaignPrizeStandsOnTheReelAtATime) {
    GameContext::Current().gatyaCampaignNow_ = true;
    auto& c = GatyaItem::CampaignState();
    // First gold square: the usual steps, then rank 9's table (k = 1).
    Script({0, 0, 2, 1, 4});
    EXPECT_EQ(GatyaItem::GetNowAppearItemRare(0, 2, 3, squares_),
              GatyaItem::rare_rank_9_item_gold[4]);
    EXPECT_TRUE(c.addedCampaignRare_);
    EXPECT_EQ(c.addedCampaignRareMasuID_, 3);
    // The next gold square gets none.
    Script({0, 0, 2});
    EXPECT_EQ(GatyaItem::GetNowAppearItemRare(0, 2, 4, squares_), 6);
    // The reel stops elsewhere: still held; on square 3: released.
    GatyaItem(31).GetAction(4);
    EXPECT_TRUE(c.addedCampaignRare_);
    GatyaItem(31).GetAction(3);
    EXPECT_FALSE(c.addedCampaignRare_);
    EXPECT_EQ(c.addedCampaignRareMasuID_, -1);
    Script({0, 0, 2, 2, 0});
    EXPECT_EQ(GatyaItem::GetNowAppearItemRare(0, 2, 1, squares_),
              GatyaItem::rare_rank_10_item_gold[0]);
}

TEST_F(GatyaTest, GrantsGoWhereThePrizeSays) {
    ASSERT_TRUE(HeldItems().empty());
    ASSERT_TRUE(TripItems().empty());
    auto& app = *game::state::AppData::GetInstance();
    for (int32_t id : {10, 6, 0, 25, 45, 63})
        EXPECT_EQ(GatyaItem(id).GetAction(0), (std::array<int32_t, 2>{-1, -1})) << id;
    EXPECT_EQ(HeldItems(), (Counts{{50, 1}, {64, 3}}));
    EXPECT_EQ(TripItems(), (Counts{{59, 1}, {62, 3}}));
    const int32_t before = app.GetGetMedalEstimate();
    GatyaItem(44).GetAction(0);
    GatyaItem(59).GetAction(0);
    EXPECT_EQ(app.GetGetMedalEstimate(), before + 150);
    GatyaItem(54).GetAction(0);
    EXPECT_TRUE(app.GetFlagGatyaGetSousakuPointUp());
    EXPECT_EQ(app.GetGatyaGetSousakuAmount(), 1);
}

TEST_F(GatyaTest, InteriorPrizesGiveAPartNotOwned) {
    // Start at entry 5 of list 2; 5 and 6 owned: entry 7 is given.
    game::state::AppData::EnableInterior(4, 2);
    game::state::AppData::EnableInterior(6, 1);
    Script({5});
    GatyaItem prize(50);
    EXPECT_EQ(prize.GetAction(0), (std::array<int32_t, 2>{7, 7}));
    EXPECT_TRUE(GatyaItem::CheckHaveInterior(7, 7));
    EXPECT_TRUE(GatyaItem::CheckRestInteriorLevel_2());
    EXPECT_FALSE(GatyaItem::CheckHaveInterior(8, 0));
}

TEST_F(GatyaTest, ExhaustedInteriorListEnablesTheEntryLeftFromBefore) {
    Own(GatyaItem::itemInteriorList_1);
    EXPECT_FALSE(GatyaItem::CheckRestInteriorLevel_1());
    EXPECT_FALSE(GatyaItem::CheckHaveInterior(0, 0));
    Script({3});
    GatyaItem fresh(49);
    // A fresh item holds (0, 0): roof style 0 is enabled again.
    EXPECT_EQ(fresh.GetAction(0), (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(fresh.nowCheck, (std::array<int32_t, 2>{2, 4}));  // the last examined
    EXPECT_TRUE(GatyaItem::CheckHaveInterior(0, 0));
    // An item that gave a part before repeats it.
    GatyaItem used(49);
    used.notGet = {2, 4};
    Script({0});
    EXPECT_EQ(used.GetAction(0), (std::array<int32_t, 2>{2, 4}));
}

TEST_F(GatyaTest, NamesAndTypes) {
    const std::string item60 = U8(game::trip::MoveItem::GetName(60));
    const std::string item62 = U8(game::trip::MoveItem::GetName(62));
    ASSERT_FALSE(item60.empty() || item62.empty());
    struct Case {
        int32_t id, type;
        const char* name;
    };
    for (const Case& c :
         {Case{0, 1, "創作ﾎﾟｲﾝﾄ全回復"}, Case{10, 2, "ﾃﾞｶﾌﾟﾘﾝｾｯﾄ 1個"},
          Case{29, 1, "満足ﾒﾀﾞﾙ 200枚"}, Case{40, 0, "満足ﾒﾀﾞﾙ 20枚"}, Case{46, 1, item60.c_str()},
          Case{53, 3, "珍しいｲﾝﾃﾘｱ"}, Case{54, 4, "創作P 限界+1"}, Case{59, 0, "満足ﾒﾀﾞﾙ 100枚"},
          Case{63, 1, nullptr}, Case{64, 0, ""}, Case{-1, 0, ""}}) {
        const std::string name = c.name ? c.name : item62 + "3個";
        EXPECT_EQ(U8(GatyaItem::GetName(c.id)), name) << c.id;
        EXPECT_EQ(GatyaItem(c.id).GetTypeA(), c.type) << c.id;
        EXPECT_EQ(GatyaItem(c.id).type_, c.type) << c.id;
    }
    EXPECT_TRUE(GatyaItem(57).CheckGetMedalItem());
    EXPECT_FALSE(GatyaItem(45).CheckGetMedalItem());
    EXPECT_EQ(GatyaItem().id_, -1);
}

}  // namespace
}  // namespace sweetshop::test
