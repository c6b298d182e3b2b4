// The new game's set-up: the starting world as the title leaves it to the
// shop screen, a cancelled name, and a failed set-up that a retry mends.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/net/TovelBase.h"
#include "game/data/Character.h"
#include "game/data/Dough.h"
#include "game/data/ShopObjects.h"
#include "game/persons/Roster.h"
#include "game/save/BlobTable.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/main/TitleFixture.h"

namespace sweetshop::test {
namespace {

using game::data::ShopObjects;
using game::persons::Human;
using game::save::HeldWorld;
using game::sweets::WorldSweets;

// Start calls the title's name handler directly, with no menu or dialog, so Title() must have run
// first to set the title pointer. Blobs serves as a snapshot of the world, and two snapshots can
// be compared with ==.
class NewGame : public TitleTest {
  protected:
    // The title's set-up with the name, the random sequence fixed.
    bool Start(const char* name = "テスト菓子店") {
        // Both generators are seeded again on every call. Two starts in one test therefore draw
        // the same numbers, and without that the byte comparisons of Blobs would differ by chance.
        AppData::SetRandomSeed(20261229);
        AppData::Context().random.SetSeed(20261229);
        return title->OnNewGameName(String::FromUtf8(name));
    }
    // Every blob of the running game, as the save would write it.
    std::vector<std::vector<uint8_t>> Blobs() {
        // Filled in table order, so index i of two snapshots belongs to the same table entry.
        std::vector<std::vector<uint8_t>> out;
        for (const auto& entry : game::save::Blobs())
            out.push_back(Vec(game::save::GameSave::WriteBlob(*app_, entry)));
        return out;
    }
    static Human* Clerk(int32_t id) { return game::persons::SeekClerkFromId(id); }
};

TEST_F(NewGame, OnlyShelfOneSellsTheChocolateSweet) {
    Title();
    ASSERT_TRUE(Start());
    EXPECT_EQ(TopId(), AppData::FORMID_GAME);
    // The title's resource pointer is null once the shop screen is up. After a cancelled name it
    // has to stay set, as ACancelledNameChangesNothing checks.
    EXPECT_EQ(TitleForm::resTitle_, nullptr);
    const auto& shelves = ShopObjects::Get().shelf_;
    for (size_t i = 0; i < shelves.size(); ++i) {
        SCOPED_TRACE(i);
        // The shelves not on sale are still filled: each has a kind, a named sweet and an amount,
        // and only available_ tells them apart from shelf 1.
        EXPECT_EQ(shelves[i].available_, i == 1);
        EXPECT_EQ(shelves[i].kind_, 2);
        EXPECT_EQ(shelves[i].goods_.month_ela, 4);
        // 100 is no index into the 96 recipes (0 to 95), so code that looks up a shelf's recipe
        // has to check the id first.
        EXPECT_EQ(shelves[i].goods_.recipeId_, i == 1 ? 1 : 100);
        EXPECT_FALSE(shelves[i].goods_.name_.IsNull() || shelves[i].goods_.name_.Length() == 0);
    }
    const auto& one = shelves[1];
    std::vector<int32_t> pieces;
    for (const auto& m : one.goods_.haveMaterial_)
        pieces.push_back(m.id_);
    // Order and repeats both count here: 92 is listed twice because the sweet holds two pieces of
    // it.
    EXPECT_EQ(pieces, (std::vector<int32_t>{3, 6, 92, 92}));
    EXPECT_EQ(one.goods_.defaultPrice_, 420);
    EXPECT_EQ(one.amountsOfGoods_, 8);
    EXPECT_EQ(one.goods_.foodCost_, 80);
    EXPECT_EQ(one.trendBoost_, 2);
    EXPECT_EQ(shelves[0].amountsOfGoods_, 4);
    EXPECT_EQ(shelves[2].goods_.popYoung_woman_, 2);
}

TEST_F(NewGame, RecipeSlotZeroHoldsShelfTwosSweetAndSlotOneShelfOnes) {
    Title();
    ASSERT_TRUE(Start());
    const auto& recipes = WorldSweets::Get().allRecipe_;
    ASSERT_EQ(recipes.size(), size_t(96));
    const auto& shelves = ShopObjects::Get().shelf_;
    auto ids = [](const game::sweets::Sweets& s) {
        std::vector<int32_t> v;
        for (const auto& m : s.haveMaterial_)
            v.push_back(m.id_);
        return v;
    };
    // The slots don't follow the shelf numbers: recipe 0 matches shelf 2, and recipe 1 matches
    // shelf 1. Only the material ids are compared, since the sweets differ elsewhere: month_ela is
    // 3 in the recipes but 4 on the shelves.
    EXPECT_EQ(ids(*recipes[0]), ids(shelves[2].goods_));
    EXPECT_EQ(ids(*recipes[1]), ids(shelves[1].goods_));
    EXPECT_FALSE(recipes[0]->sellingNow_);
    EXPECT_TRUE(recipes[1]->sellingNow_);
    EXPECT_EQ(recipes[0]->trendBoostMonth_[3], 5);
    // The same 2 that shelf 1 carries as its trendBoost_.
    EXPECT_EQ(recipes[1]->trendBoostMonth_[3], 2);
    for (int i : {0, 1}) {
        EXPECT_EQ(recipes[size_t(i)]->sellPrice_, 420);
        EXPECT_EQ(recipes[size_t(i)]->month_ela, 3);
    }
    // The slots exist from the start, but slot 2 has no materials yet, so the size of allRecipe_
    // says nothing about how many recipes are known.
    EXPECT_EQ(recipes[2]->haveMaterial_.Size(), 0);
    EXPECT_EQ(game::state::WorldState::Get().moveSucret3_recipeId, 0);
}

TEST_F(NewGame, ClerksOneAndNineWorkAndAreStoredNegated) {
    Title();
    ASSERT_TRUE(Start());
    const auto& w = World();
    EXPECT_EQ(w.clerkManage_[0], 1);
    EXPECT_EQ(w.clerkManage_[1], 9);
    // A clerk's place in the list is id - 1, and the sign marks one who is at work: clerk 9 sits
    // at index 8 as -9. The count below makes sure neither id is also left in the list as a
    // positive, available entry.
    EXPECT_EQ(w.availableClerkList_[0], -1);
    EXPECT_EQ(w.availableClerkList_[8], -9);
    EXPECT_EQ(std::count_if(w.availableClerkList_.begin(), w.availableClerkList_.end(),
                            [](int32_t id) { return id == 1 || id == 9; }),
              0);
    ASSERT_NE(Clerk(1), nullptr);
    EXPECT_TRUE(Clerk(1)->exist_);
    EXPECT_EQ(Clerk(1)->role_, Human::ROLE_CHARGE_AND_REGI);
    EXPECT_TRUE(Clerk(9)->exist_);
    EXPECT_EQ(Clerk(9)->role_, Human::ROLE_KITCHEN);
    // A clerk who isn't working still has an object in the pool, so exist_ must be read and a
    // non-null pointer isn't enough.
    EXPECT_FALSE(Clerk(2)->exist_);
    EXPECT_EQ(HeldWorld::Get().clerk_.size(), size_t(20));
    EXPECT_EQ(HeldWorld::Get().humans_.size(), size_t(85));
    EXPECT_EQ(game::data::CharacterPool::Get().charas_.size(), size_t(86));
}

TEST_F(NewGame, TheStartingFlagsCountersRegularsInvestmentsItemsAndAwards) {
    Title();
    // Set beforehand so that the count of zero below proves the set-up clears the flags, not
    // merely that they began false.
    World().flag_list[5] = true;
    ASSERT_TRUE(Start());
    const auto& w = World();
    EXPECT_EQ(std::count(w.flag_list.begin(), w.flag_list.end(), true), 0);
    // The largest int32_t, not zero: adding any positive amount to such an entry would overflow.
    for (int32_t v : w.salesAll2_)
        EXPECT_EQ(v, 2147483647);
    EXPECT_TRUE(w.availShelfKind_[1]);
    EXPECT_TRUE(w.availShelfKind_[2]);
    EXPECT_FALSE(w.availShelfKind_[3]);
    EXPECT_TRUE(w.prouctionAvailable_[0]);
    for (size_t id = 0; id < w.checkFirstComeInCustomer_.size(); ++id) {
        const bool regular = id == 21 || id == 22 || id == 23 || id == 44 || id == 45 || id == 46;
        EXPECT_EQ(w.checkFirstComeInCustomer_[id], regular ? 2 : 0) << id;
        // The customer list may run past the 85 people, so the index is checked before humans_ is
        // read. The six regular ids are all below 85 and so get the full check.
        if (id >= HeldWorld::Get().humans_.size())
            continue;
        auto* p = dynamic_cast<Human*>(HeldWorld::Get().humans_[id].get());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->comeAmountLimit_, regular ? 3 : 0) << id;
        EXPECT_EQ(p->comeAmountCount_, regular ? 3 : 0) << id;
    }
    EXPECT_TRUE(w.showMailOrderResult_);
    // The dough pile: one piece on each of its nine places.
    const auto& dough = ShopObjects::Get().doughStock_;
    ASSERT_EQ(dough.size(), 9u);
    for (size_t p = 0; p < dough.size(); ++p)
        EXPECT_EQ(dough[p].x_, game::data::Dough::DOUGH_X[p]) << p;
    for (size_t id = 0; id < w.investAvailable_.size(); ++id)
        EXPECT_EQ(w.investAvailable_[id], id == 6 || id == 29 ? 1 : 0) << id;
    std::vector<int32_t> owned;
    for (const auto& item : HeldWorld::Get().haveItem_)
        owned.push_back(item->id_);
    // The order of haveItem_ is checked too: item 5 comes before item 2.
    EXPECT_EQ(owned, (std::vector<int32_t>{5, 2}));
    for (size_t id = 0; id < w.shop_item_stock.size(); ++id) {
        const bool stocked = id == 0 || id == 2 || id == 4 || id == 6 || id == 7;
        EXPECT_EQ(w.shop_item_stock[id], stocked ? 1 : 0) << id;
    }
    // The first nine owned materials, and no other.
    for (int32_t id = 0; id < 162; ++id) {
        // Material 6 is missing here although shelf 1's sweet uses it, so being in a starting
        // sweet doesn't make a material owned.
        const bool first = id == 3 || id == 16 || id == 10 || id == 92 || id == 38 || id == 88 ||
                           id == 0 || id == 4 || id == 17;
        EXPECT_EQ(game::sweets::MaterialList::CheckMaterialHave(id), first) << id;
    }
    const auto& context = AppData::Context();
    for (int32_t v : context.allAwardResult_)
        EXPECT_EQ(v, 1000);
    for (int32_t v : context.allAwardResultScore_)
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(w.showWeeklyBonus_);
    EXPECT_EQ(app_->GetSaveString(game::state::SAVES_NAME).ToUtf8(), "テスト菓子店");
}

TEST_F(NewGame, ACancelledNameChangesNothing) {
    Title();
    // This goes through the menu and the name entry, unlike Start, because the cancel happens
    // before OnNewGameName would get a name.
    title->SetTouchValue(TitleForm::TOUCH_SELMENU, TitleForm::MENU_START);
    Click(TitleForm::KEY_SELECT);
    Name(nullptr);
    Step();
    EXPECT_EQ(TopId(), AppData::FORMID_TITLE);
    // The set-up fills both lists, so finding them empty shows that it never began.
    EXPECT_TRUE(World().materialAll_.empty());
    EXPECT_TRUE(WorldSweets::Get().allRecipe_.empty());
    EXPECT_FALSE(app_->HasSaveData());
    EXPECT_NE(TitleForm::resTitle_, nullptr);
}

// The mend: the set-up starts from emptied lists, so a retry after a failure
// (here the online service refusing the new game) builds exactly the world of
// a clean run.
TEST_F(NewGame, ARetryAfterAFailedStartBuildsTheCleanWorld) {
    Title();
    ASSERT_TRUE(Start());
    const auto clean = Blobs();
    const auto cleanSweets = ShopObjects::Get().shelf_[1].goods_.name_.ToUtf8();

    // The forms go first and a frame is run before the world is reset and the old title pointer
    // dropped. Title() then sets a new one.
    manager->RemoveAllForms();
    Step();
    World().Reset();
    title = nullptr;
    Title();
    // The offer wall's balance call, which the service's new game makes
    // first, fails once.
    struct FailingWall : tovel::vanta::net::TovelBase::ITapjoy {
        // While fail is set the exception breaks off the new game, and Start reports it by
        // returning false.
        void CallBalance() override {
            if (fail)
                throw core::IOException(String(u"forced"));
        }
        bool fail = true;
    } wall;
    // The wall is a local object, so the previous registration is kept and put back before the
    // test ends. Otherwise the service would hold a pointer to a destroyed object.
    auto* const kept = tovel::vanta::net::TovelBase::GetTapjoy();
    tovel::vanta::net::TovelBase::RegisterTapjoy(&wall);
    EXPECT_FALSE(Start());
    Step();
    EXPECT_EQ(TopText(), "ゲーム開始に失敗しました");
    EXPECT_FALSE(app_->HasSaveData());
    Answer(0);
    EXPECT_EQ(TopId(), AppData::FORMID_TITLE);
    wall.fail = false;
    // The result is held in a variable because a failing ASSERT returns at once, which would skip
    // putting the old registration back.
    const bool restarted = Start();
    tovel::vanta::net::TovelBase::RegisterTapjoy(kept);
    ASSERT_TRUE(restarted);
    // Lists that were appended to and not emptied first would hold more than 162 entries after the
    // retry.
    EXPECT_EQ(World().materialAll_.size(), size_t(162));
    EXPECT_EQ(ShopObjects::Get().shelf_[1].goods_.name_.ToUtf8(), cleanSweets);
    const auto retried = Blobs();
    ASSERT_EQ(retried.size(), clean.size());
    for (size_t i = 0; i < clean.size(); ++i) {
        // Finds the first differing byte, used only in the failure message. If one blob is a
        // prefix of the other, it ends at the shorter length.
        size_t at = 0;
        while (at < clean[i].size() && at < retried[i].size() && clean[i][at] == retried[i][at])
            ++at;
        EXPECT_EQ(retried[i], clean[i]) << "blob " << game::save::Blobs()[i].slot << " from byte "
                                        << at << " of " << clean[i].size();
    }
}

// A second game in one process starts from the world a fresh process gives:
// nothing of the first game's timers, counters, table holders or street
// carries over, saved or not.
TEST_F(NewGame, ASecondNewGameInheritsNothingOfTheFirst) {
    Title();
    ASSERT_TRUE(Start());
    const auto clean = Blobs();

    auto& w = World();
    // Each value differs from the one a fresh game has, so anything carried over shows up in the
    // checks below.
    w.sale_halfPrice_ = 120;
    w.sale_concour_ = 800;
    w.coffeeTime_ = 50;
    w.paperSnowOn_ = 2;
    w.friendUseCount_ = 9;
    w.countGatyaAvail_ = 3;
    w.doCheckNewCustomer_ = true;
    w.eatTableAvailable = {4, 5, 6, 7};
    w.blossom_.fill(7);
    w.varPass_.fill(3);
    w.drawSalesInfoFlag_ = 20;
    w.materialInterest_.fill(40);
    w.discoverComboList_.fill(true);
    w.newFlagShop_.fill(true);
    // An event window closed unread leaves its grant pending.
    auto& pending = game::windows::SubFormShared::Get().core;
    // These amounts are held by the shared window state and not by the world, so resetting the
    // world alone would leave them in place.
    pending.addMoney_ = 50000;
    pending.addTicket_ = 3;

    // There is no World().Reset() here, unlike in the retry test: the way through the title and
    // the set-up has to clear the values by itself.
    manager->RemoveAllForms();
    Step();
    title = nullptr;
    Title();
    ASSERT_TRUE(Start());
    auto& again = World();
    EXPECT_EQ(again.sale_halfPrice_, 0);
    EXPECT_EQ(again.sale_concour_, 0);
    EXPECT_EQ(again.coffeeTime_, 0);
    EXPECT_EQ(again.paperSnowOn_, 0);
    EXPECT_EQ(again.friendUseCount_, 0);
    EXPECT_EQ(again.countGatyaAvail_, 0);
    EXPECT_FALSE(again.doCheckNewCustomer_);
    // The fresh table isn't all zero, so merely zero-filling the array would fail here.
    EXPECT_EQ(again.eatTableAvailable, (std::array<int32_t, 4>{100, -1, -1, 100}));
    EXPECT_EQ(again.blossom_[0], 0);
    // The whole array was filled above, and one element stands for the rest.
    EXPECT_EQ(again.varPass_[19], 0);
    EXPECT_EQ(again.drawSalesInfoFlag_, 0);
    EXPECT_EQ(again.materialInterest_[5], 0);
    EXPECT_FALSE(again.discoverComboList_[3]);
    EXPECT_FALSE(again.newFlagShop_[10]);
    const auto& left = game::windows::SubFormShared::Get().core;
    EXPECT_EQ(left.addMoney_, 0);
    EXPECT_EQ(left.addTicket_, 0);
    // Covers whatever the save writes, including fields not named above. The separate checks are
    // still needed for state that no blob contains.
    EXPECT_EQ(Blobs(), clean);
}

}  // namespace
}  // namespace sweetshop::test
