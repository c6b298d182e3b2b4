// The pool and the clerk list as the game record holds them, the roster and
// hiring-list repair of each tick, the morning arrangement, the counts and
// courses, new customers, and a friend erased from the register queue.
#include <set>

#include "game/floor/MerchantOffers.h"
#include "game/making/OwnedItems.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "tests/game/OwnedItemsSetup.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/screen/ScreenFloorFixture.h"
#include "tests/game/state/PopupQueue.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::save::HeldWorld;
using game::state::AppData;
namespace fl = game::floor;
namespace pe = game::persons;

// A shop screen running, its talk windows recorded as speaker and text.
class Shop {
  public:
    // The body runs after the members are built, so screen_ already holds the screen whose plain
    // pointer is published here. The talks need it as the scene owner.
    Shop() { game::screen::GameForm::sceneOwner_ = screen_.get(); }
    // The static pointer is cleared before screen_ lets go of the screen, so the next test does
    // not find a dangling owner.
    ~Shop() { game::screen::GameForm::sceneOwner_ = nullptr; }
    // Each call hands out only the talks opened since the last one, and takes windows of other
    // kinds off the record without returning them. Keep the result in a local when more than one
    // check needs it.
    std::vector<std::pair<int32_t, String>> Talks() {
        std::vector<std::pair<int32_t, String>> out;
        for (const auto& w : windows_.Take())
            if (w.kind == game::windows::WindowKinds::TYPE_TALK)
                out.push_back({w.speaker, String::FromUtf8(w.text)});
        return out;
    }

  private:
    core::Ref<game::screen::GameForm> screen_ = core::New<game::screen::GameForm>();
    floor::WindowStack windows_;
};

class RosterTest : public StateTest {
  protected:
    // The world is reset before the game starts and again on the way out, because the roster, the
    // hiring list and the flags live in shared state and would leak into the next test. The
    // persons and clerks must exist before any lookup by id.
    RosterTest() {
        WorldState::Reset();
        Game();
        pe::CreateAllCharaData();
        pe::CreateAllClerkData();
    }
    ~RosterTest() override { WorldState::Reset(); }
    // The reference goes straight into the world state, so assigning to Roster() or Hiring()
    // changes what the game functions read.
    static auto& Roster() { return WorldState::Get().clerkManage_; }
    static auto& Hiring() { return WorldState::Get().availableClerkList_; }
    // The pop-ups queued since the last ask, each counted once.
    size_t Popups() {
        // Taking empties the queue, so the lines are gathered in popups_. The returned size is the
        // total since the test began: the same number twice means that nothing new was queued.
        for (const std::string& line : TakePopups())
            popups_.push_back(line);
        return popups_.size();
    }
    std::vector<std::string> popups_;
};

TEST_F(RosterTest, PoolHoldsEightyFivePersonsAtTheirIdsAndTwentyClerks) {
    ASSERT_EQ(HeldWorld::Get().humans_.size(), 85u);
    ASSERT_EQ(HeldWorld::Get().clerk_.size(), 20u);
    for (int32_t i = 0; i < 85; ++i) {
        ASSERT_NE(pe::PoolPerson(i), nullptr);
        EXPECT_EQ(pe::PoolPerson(i)->id_, i);
        EXPECT_FALSE(pe::PoolPerson(i)->exist_);
    }
    for (int32_t i = 0; i < 20; ++i) {
        const Human* c = pe::ClerkAt(i);
        ASSERT_NE(c, nullptr);
        // Clerk ids start at 1 while the list starts at 0, so clerk 7 is at index 6. Persons of
        // the pool have an id equal to their index.
        EXPECT_EQ(c->id_, i + 1);
        EXPECT_EQ(c->role_, Human::ROLE_CHARGE_AND_REGI);
        EXPECT_TRUE(c->flagClerk_);
        EXPECT_EQ(c->x_, 201.0f);
        EXPECT_EQ(c->y_, 155.0f);
    }
    EXPECT_EQ(pe::PoolPerson(85), nullptr);
    EXPECT_EQ(pe::SeekClerkFromId(7), pe::ClerkAt(6));
    EXPECT_EQ(pe::SeekClerkFromId(21), nullptr);
    // The argument is an id, not an index: 20 is the last clerk, and no clerk has id 0.
    EXPECT_TRUE(pe::AlreadySameCreak(20));
    EXPECT_FALSE(pe::AlreadySameCreak(0));
}

TEST_F(RosterTest, OneTickRepairsADoubleAndKeepsEmployedClerksOffTheHiringList) {
    // Clerk 5 holds two places. The first is kept and the second becomes -1, the mark of an empty
    // place.
    Roster() = {5, 5, -1, -1, -1, -1};
    Hiring()[4] = 5;
    pe::CheckDoubleClerk();
    EXPECT_EQ(Roster(), (std::array<int32_t, 6>{5, -1, -1, -1, -1, -1}));
    // The hiring list keeps clerk n at index n - 1, and a negative id means not on offer. Being
    // employed turns the 5 at index 4 into -5.
    EXPECT_EQ(Hiring()[4], -5);
    // The same call brings the presence flag in line with the roster: employed clerk 5 becomes
    // present, clerk 6 does not.
    EXPECT_TRUE(pe::SeekClerkFromId(5)->exist_);
    EXPECT_FALSE(pe::SeekClerkFromId(6)->exist_);
    EXPECT_EQ(Popups(), 0u);  // clerk 4 is still on the hiring list
}

TEST_F(RosterTest, ClerkFourIsOfferedAgainOnlyWhenNeitherEmployedNorListed) {
    Hiring()[3] = -4;
    pe::CheckDoubleClerk();  // no clerk employed
    EXPECT_EQ(Hiring()[3], -4);
    // Two clerks are employed and neither is 4, so the next call turns -4 back into 4 and queues
    // one notice.
    Roster()[0] = 2;
    Roster()[1] = 7;
    pe::CheckDoubleClerk();
    EXPECT_EQ(Hiring()[3], 4);
    ASSERT_EQ(Popups(), 1u);
    EXPECT_EQ(popups_[0], "店員候補が追加されました/40");
    // Clerk 4 is listed again by now, so another call offers nothing and the total stays at 1.
    pe::CheckDoubleClerk();
    EXPECT_EQ(Popups(), 1u);
    // Employed this time, clerk 4 must stay at -4 although the list does not offer it.
    Roster()[1] = 4;
    Hiring()[3] = -4;
    pe::CheckDoubleClerk();
    EXPECT_EQ(Popups(), 1u);
    // An offer that puts no 4 back is made again for the next clerk.
    Roster()[1] = 7;
    // With 9 at index 3 there is no 4 on the list and no -4 to turn round, so the offer for the
    // first employed clerk leaves the condition true for the second.
    Hiring()[3] = 9;
    pe::CheckDoubleClerk();
    // Offered for each of the two, one notice: the second waits as the same text.
    EXPECT_EQ(Popups(), 2u);
}

TEST_F(RosterTest, OfferingAListedClerkStillPopsUp) {
    pe::SetClerkAvailable(1);
    EXPECT_EQ(Popups(), 1u);
    // The argument is the list index, so 6 offers clerk 7. Valid indexes end at 19, which is why
    // 20 below queues nothing.
    pe::SetClerkAvailable(6);
    EXPECT_EQ(Hiring()[1], 2);
    EXPECT_EQ(Hiring()[6], 7);
    EXPECT_EQ(Popups(), 2u);
    pe::SetClerkAvailable(20);
    EXPECT_EQ(Popups(), 2u);
}

TEST_F(RosterTest, HiringWalksTheClerkInOnceSomePlaceIsTaken) {
    // The place comes first and the clerk's id second. The clerk appears at the walk-in position
    // with the kitchen role, replacing the hall role given at creation.
    pe::EmployeeClerk(2, 9);
    const Human& c = *pe::SeekClerkFromId(9);
    EXPECT_TRUE(c.exist_);
    EXPECT_EQ(c.x_, 20.0f);
    EXPECT_EQ(c.y_, 116.0f);
    EXPECT_EQ(c.role_, Human::ROLE_KITCHEN);
    EXPECT_EQ(Roster()[2], 9);
    // The roster has places 0 to 5. Place 6 is refused, and clerk 3 must not become present
    // without a place.
    pe::EmployeeClerk(6, 3);
    EXPECT_FALSE(pe::SeekClerkFromId(3)->exist_);
}

TEST_F(RosterTest, CountsAndTheRoomForAnotherClerk) {
    // The -3 stands for an entry that is neither empty nor an employed clerk: only 1 and 9 count
    // towards the 2.
    Roster() = {1, 9, -3, -1, -1, -1};
    EXPECT_EQ(pe::GetEmployeeClerkAmount(), 2);
    EXPECT_EQ(pe::GetNowEmployeeAmount(), 3);
    EXPECT_EQ(pe::GetAvailableClerkNum(), 4);
    EXPECT_EQ(pe::GetNowDiscoverClerk(), 6);
    EXPECT_TRUE(pe::CheckAddClerkOK());
    // A third employed clerk uses up the room that two still left.
    Roster()[2] = 4;
    EXPECT_FALSE(pe::CheckAddClerkOK());
    // The owned item raises the limit: five clerks now leave room for one more, and the sixth
    // fills it.
    SetOwnedItems(4, 9);
    Roster() = {1, 2, 3, 4, 5, -1};
    EXPECT_TRUE(pe::CheckAddClerkOK());
    Roster()[5] = 6;
    EXPECT_FALSE(pe::CheckAddClerkOK());
}

TEST_F(RosterTest, RegisterClerkIsOneThatIsPresentAndServing) {
    Human& c = *pe::SeekClerkFromId(3);
    // Serving alone is not enough while exist_ is false. The answer is worked out by one call and
    // read by another, so every change here is followed by a recount before the check.
    c.iamRegiNow_ = 1;
    pe::CulcAndSetExistRegiClerk();
    EXPECT_FALSE(pe::GetExistRegiClerk());
    c.exist_ = true;
    pe::CulcAndSetExistRegiClerk();
    EXPECT_TRUE(pe::GetExistRegiClerk());
    c.iamRegiNow_ = 0;
    pe::CulcAndSetExistRegiClerk();
    EXPECT_FALSE(pe::GetExistRegiClerk());
}

TEST_F(RosterTest, MorningArrangement) {
    AppData& app = *AppData::GetInstance();
    Roster() = {1, 2, 3, 4, 5, 6};
    for (int32_t id = 1; id <= 6; ++id) {
        Human& c = *pe::SeekClerkFromId(id);
        c.exist_ = true;
        c.role_ = id <= 4 ? Human::ROLE_KITCHEN : Human::ROLE_CHARGE_AND_REGI;
        // Position 1, 1 is a marker: it survives the first sort, made with the phase at 0, and is
        // overwritten by the second, made with the phase at 1.
        c.x_ = c.y_ = 1;
    }
    app.SetSaveInt(game::state::SAVEI_PREPARE_PHASE_NOW, 0);
    pe::PrepareClerkSort();
    EXPECT_EQ(pe::SeekClerkFromId(1)->x_, 1.0f);

    app.SetSaveInt(game::state::SAVEI_PREPARE_PHASE_NOW, 1);
    pe::PrepareClerkSort();
    // The places are listed by id, clerk n at index n - 1. Clerks 1 to 4 have the kitchen role, 5
    // and 6 the hall role.
    const std::array<std::pair<float, float>, 6> at{
        {{84, 115}, {116, 115}, {148, 115}, {0, 115}, {195, 148}, {201, 154}}};
    for (int32_t id = 1; id <= 6; ++id) {
        const Human& c = *pe::SeekClerkFromId(id);
        EXPECT_EQ(std::make_pair(c.x_, c.y_), at[size_t(id - 1)]) << "clerk " << id;
        EXPECT_EQ(c.direction_, Human::DIRECTION_DOWN);
    }
    // Only the front of the roster counts, and absent clerks stay put.
    Roster() = {-1, 2, -1, -1, -1, -1};
    // The marker 7 shows whether the sort touched the clerk. Clerk 2 is the only one employed but
    // stands behind an empty first place, so it is not moved.
    pe::SeekClerkFromId(2)->x_ = 7;
    pe::PrepareClerkSort();
    EXPECT_EQ(pe::SeekClerkFromId(2)->x_, 7.0f);
    Roster() = {2, -1, -1, -1, -1, -1};
    // Clerk 2 is now at the front of the roster, so only its absence keeps it at 7.
    pe::SeekClerkFromId(2)->exist_ = false;
    pe::PrepareClerkSort();
    EXPECT_EQ(pe::SeekClerkFromId(2)->x_, 7.0f);
}

TEST_F(RosterTest, EducationCourses) {
    // Courses run from 0 to 8. A number outside them still gets a row: 9 answers like 8, and -1
    // answers like 4.
    EXPECT_EQ(pe::GetEducateParam(8), (std::array<int32_t, 3>{3, 3, 3}));
    EXPECT_EQ(pe::GetEducateParam(9), (std::array<int32_t, 3>{3, 3, 3}));
    EXPECT_EQ(pe::GetEducateParam(4), (std::array<int32_t, 3>{1, 2, 2}));
    EXPECT_EQ(pe::GetEducateParam(-1), (std::array<int32_t, 3>{1, 2, 2}));
    // The result is a reference to an array in the world state, not a fresh one. A caller that
    // keeps it sees whatever is written there later, so copy the values to hold on to them.
    EXPECT_EQ(&pe::GetEducateParam(0), &WorldState::Get().p_ret);
    EXPECT_EQ(pe::GetEducateParam(0), (std::array<int32_t, 3>{0, 0, 1}));
    const std::array<int32_t, 9> difficulty{5, 7, 5, 9, 7, 12, 9, 14, 12};
    for (int32_t i = 0; i < 9; ++i)
        EXPECT_EQ(pe::GetEducateDifficault(i), difficulty[size_t(i)]);
    // Unlike the parameters, the difficulty of a course outside 0 to 8 is simply 0.
    EXPECT_EQ(pe::GetEducateDifficault(9), 0);
    EXPECT_EQ(pe::GetEducateDifficault(-1), 0);
}

TEST_F(RosterTest, NewCustomerOnlyOnce) {
    pe::SetNewCustomer(30);
    Human& h = *pe::PoolPerson(30);
    EXPECT_EQ(h.comeAmountLimit_, 1);
    EXPECT_EQ(h.comeAmountCount_, 1);
    EXPECT_EQ(h.showComeEvent_, 1);
    EXPECT_TRUE(WorldState::Get().doCheckNewCustomer_);

    // The flag is cleared by hand so that a second raise would show. A limit of 4 marks a customer
    // who already comes, and the call must leave the limit, the count and the event alone.
    WorldState::Get().doCheckNewCustomer_ = false;
    h.comeAmountLimit_ = 4;
    h.comeAmountCount_ = 2;
    h.showComeEvent_ = 0;
    pe::SetNewCustomer(30);
    EXPECT_EQ(h.comeAmountLimit_, 4);
    EXPECT_EQ(h.comeAmountCount_, 2);
    EXPECT_EQ(h.showComeEvent_, 0);
    EXPECT_FALSE(WorldState::Get().doCheckNewCustomer_);
    pe::SetNewCustomer(85);  // no such person
}

TEST_F(RosterTest, FriendWithoutLooksIsLockedAgain) {
    // Persons 75 and 84 are the edges of the friend range and 74 lies just below it. All three
    // lack a head, so only the range decides who is locked.
    for (int32_t id : {74, 75, 84}) {
        pe::PoolPerson(id)->head_ = -1;
        pe::PoolPerson(id)->comeAmountLimit_ = 3;
    }
    // A friend with a head keeps the limit of 3, so the repair takes both the range and the
    // missing head to act.
    pe::PoolPerson(80)->head_ = 5;
    pe::PoolPerson(80)->comeAmountLimit_ = 3;
    pe::CheckAndDestroyMissFriendAll();
    EXPECT_EQ(pe::PoolPerson(74)->comeAmountLimit_, 3);
    EXPECT_EQ(pe::PoolPerson(75)->comeAmountLimit_, 0);
    EXPECT_EQ(pe::PoolPerson(84)->comeAmountLimit_, 0);
    EXPECT_EQ(pe::PoolPerson(80)->comeAmountLimit_, 3);
    EXPECT_TRUE(pe::PoolPerson(80)->CheckFriend());
    EXPECT_FALSE(pe::PoolPerson(74)->CheckFriend());
    pe::PoolPerson(80)->SetFriendMarkVisible();
    EXPECT_EQ(pe::PoolPerson(80)->showFriendMark_, 40);
}

TEST_F(RosterTest, ErasedFriendMovesUpOnlyThoseBehindIt) {
    AppData& app = *AppData::GetInstance();
    // Queue places 1..4: customers 30, 31, the friend 77, customer 32.
    const std::array<int32_t, 4> queue{30, 31, 77, 32};
    for (int32_t place = 1; place <= 4; ++place) {
        // Places count from 1 because a regiWaitCount_ of 0 means not in the queue, hence the - 1
        // into the array.
        Human& h = *pe::PoolPerson(queue[size_t(place - 1)]);
        h.exist_ = true;
        h.regiWaitCount_ = place;
        h.state_ = Human::STATE_WAIT;
        h.AddScript(game::persons::SCR_WAIT);
    }
    // The queue length is saved apart from the persons' own places, so it has to be set to match
    // the four above.
    app.SetSaveInt(game::state::SAVEI_REGI_WAIT_COUNT, 4);
    Human& gone = *pe::PoolPerson(77);
    // An unusual speed, so that it can be recognised: it comes back as the last value of the move
    // row given to the customer behind.
    gone.speed_ = 42;
    gone.money_lv_ = 9;
    gone.comeAmountLimit_ = 2;
    gone.friendId_ = 3;
    gone.InitEraseFriend();

    EXPECT_FALSE(gone.exist_);
    EXPECT_EQ(gone.comeAmountLimit_, 0);
    EXPECT_EQ(gone.friendId_, -1);
    EXPECT_EQ(gone.regiWaitCount_, 0);
    EXPECT_EQ(app.GetSaveInt(game::state::SAVEI_REGI_WAIT_COUNT), 3);
    // Those ahead of the gap keep place, state and script. A restarted script would make them walk
    // without reason.
    EXPECT_EQ(pe::PoolPerson(30)->regiWaitCount_, 1);
    EXPECT_EQ(pe::PoolPerson(31)->regiWaitCount_, 2);
    EXPECT_EQ(pe::PoolPerson(31)->state_, Human::STATE_WAIT);
    EXPECT_EQ(pe::PoolPerson(31)->script_[0][0], SCR_WAIT);
    const Human& behind = *pe::PoolPerson(32);
    EXPECT_EQ(behind.regiWaitCount_, 3);
    EXPECT_EQ(behind.state_, Human::STATE_MOVE);
    EXPECT_EQ(behind.regiWalk_, 8);
    EXPECT_EQ(behind.scriptLength_, 2);
    // The new place sets the target: place 3 gives x = 160 - 48 = 112. The old wait row is gone,
    // and buying follows once the walk is done.
    EXPECT_EQ(behind.script_[0], (ScriptRow{SCR_MOVE, 160 - 16 * 3, 146, 42}));
    EXPECT_EQ(behind.script_[1][0], SCR_BUY);
    std::set<int32_t> places;
    for (int32_t i = 0; i < 85; ++i)
        if (const int32_t p = pe::PoolPerson(i)->regiWaitCount_; p > 0) {
            // insert reports false for a place already in the set, so two customers sharing a
            // place are caught. The final comparison then shows that no gap is left either.
            EXPECT_TRUE(places.insert(p).second) << "place " << p << " held twice";
        }
    EXPECT_EQ(places, (std::set<int32_t>{1, 2, 3}));
}

TEST_F(RosterTest, FriendSweetsOfferComesOnceOnTheFiftiethTickAfterTheSign) {
    Shop shop;
    ASSERT_EQ(game::making::GetKindItem(68), 0);
    // Without the owned item set below, the counter does not even start, so the time before it
    // does not shorten the wait.
    for (int32_t tick = 0; tick < 200; ++tick)
        fl::ShopAddFriendUse();
    EXPECT_TRUE(shop.Talks().empty());
    EXPECT_EQ(WorldState::Get().friendUseCount_, 0);

    SetOwnedItems(40, 1);
    // Forty-nine ticks stay silent, and the single call after the loop is the fiftieth.
    for (int32_t tick = 1; tick <= 49; ++tick)
        fl::ShopAddFriendUse();
    EXPECT_TRUE(shop.Talks().empty());
    fl::ShopAddFriendUse();
    const auto talks = shop.Talks();
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].first, 71);
    EXPECT_EQ(talks[0].second,
              String(u"こんにちは。お店のｵｽｽﾒお菓子を設定できるようになったみたいですね。"
                     u"他店のレシピを見て買う事もできるようですね。\tそこでフレンド菓子許可証を"
                     u"入荷しました。こちらを購入すると、なんと店内に購入したフレンドのﾚｼﾋﾟを"
                     u"置けちゃいます。\tぜひターロウ商会へお越しください。"));
    EXPECT_EQ(game::making::GetKindItem(68), 2);
    EXPECT_TRUE(WorldState::Get().GetFlag(game::state::Flag::FLAG_ADD_SHOP_FRIEND_USE));
    // Two hundred ticks would be enough for four more offers. The flag set with the first keeps
    // them away.
    for (int32_t tick = 0; tick < 200; ++tick)
        fl::ShopAddFriendUse();
    EXPECT_TRUE(shop.Talks().empty());
}

TEST_F(RosterTest, MerchantOffersAtTheHourOncePerGame) {
    Shop shop;
    AppData& app = *AppData::GetInstance();
    // One below the threshold of 50, with the contest entry still 0, so neither offer may come.
    app.SetSaveInt(game::state::SAVEI_CLERK_EDUCATE_AMOUNT_SUM, 49);
    WorldState::Get().availConcours_[18] = 0;
    fl::AddShopHighEducate();
    fl::AddShopSuperBoostSkill();
    EXPECT_TRUE(shop.Talks().empty());

    app.SetSaveInt(game::state::SAVEI_CLERK_EDUCATE_AMOUNT_SUM, 50);
    WorldState::Get().availConcours_[18] = 1;
    // Three hours with both conditions met still give one talk per offer, since each sets its own
    // flag. The call order puts the education talk first.
    for (int32_t hour = 0; hour < 3; ++hour) {
        fl::AddShopHighEducate();
        fl::AddShopSuperBoostSkill();
    }
    const auto talks = shop.Talks();
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].first, 71);
    EXPECT_EQ(talks[1].first, 71);
    EXPECT_EQ(talks[0].second,
              String(u"おはようございます、新商品のお知らせに急いで歩いてやってきました。\t"
                     u"店員の教育はしていますか？<br><co=0066cc>教育ﾒﾆｭｰ数ｱｯﾌﾟ</co>を入荷"
                     u"しました。これを買えばさらに高度な店員教育もできますよ!!"));
    EXPECT_EQ(talks[1].second,
              String(u"こ・・・こんにちは！なんか裏ｺﾝｸｰﾙが開催されたとかすごい事になってきま"
                     u"したね。\tさらに美味しいお菓子を作るために創作ｽｷﾙ効果超ｱｯﾌﾟを入荷"
                     u"しました。少し値が張りますが素晴らしい商品ですよ。"));
    EXPECT_TRUE(WorldState::Get().GetFlag(game::state::Flag::FLAG_ADD_SHOP_HIGH_EDUCATE));
    EXPECT_TRUE(WorldState::Get().GetFlag(game::state::Flag::FLAG_ADD_SHOP_SUPER_BOOST_SKILL));
}

}  // namespace
}  // namespace sweetshop::test
