// Friend customers: slots kept, taken and cleared by the set-up, friends
// without a shop, spending money, erasing, and hostile records.

#include "tests/game/state/FriendFixture.h"

namespace sweetshop::test {
namespace {

using Records = std::vector<Ref<FriendRecord>>;

// Ten slots hold friend ids, with -1 for a free one. Each case fills slots by hand, runs the
// set-up once and compares all ten ids. In the second case 5 and 6 already sit in slots 0 and 2,
// so 77 takes slot 1 and 88 takes slot 3; a set-up that appended after the last held slot would
// give 3 and 4 instead.
TEST_F(FriendTest, SetUpKeepsTakesAndClearsSlotsAsTheRecordsSay) {
    const auto shop = ShopBlob({});
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> held;  // slot, friend id
        std::vector<int32_t> records;                   // friend ids, each with a shop
        std::vector<int32_t> slots;                     // ids of slots 0..9 after
    } cases[] = {
        {"a friend in both lists keeps its slot",
         {{4, 22}},
         {11, 22},
         {11, -1, -1, -1, 22, -1, -1, -1, -1, -1}},
        {"two new friends take the two lowest free slots in record order",
         {{0, 5}, {2, 6}},
         {5, 6, 77, 88},
         {5, 77, 6, 88, -1, -1, -1, -1, -1, -1}},
        {"slots no record claims are cleared",
         {{1, 9}, {3, 44}},
         {9},
         {-1, 9, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"an empty list clears every slot", {{0, 1}, {9, 2}}, {}, std::vector<int32_t>(10, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one test body, so the persons must be blank again here; otherwise slots
        // held in the case before would become part of this one's starting state.
        FreshPersons();
        for (auto [slot, id] : c.held)
            Hold(slot, id);
        Records list;
        for (int32_t id : c.records)
            list.push_back(Friend(id, u"友", shop));
        app_->SetAllFriendCustomer(list);
        EXPECT_EQ(SlotIds(), c.slots);
        for (size_t s = 0; s < 10; ++s) {
            const FriendPerson& p = Person(int32_t(s));
            // The expected id decides the other checks: comeAmountLimit_ is 1 just for slots with
            // a friend. exist_ is compared for free slots alone, where a slot that was cleared
            // must read 0 like one that was never held.
            const bool held = c.slots[s] != -1;
            EXPECT_EQ(p.Get(FriendField::comeAmountLimit_), held ? 1 : 0) << s;
            if (!held) {
                EXPECT_EQ(p.Get(FriendField::exist_), 0) << s;
            }
        }
    }
}

// One record with a shop must reach four places under the same slot number 0: the person's fields,
// the character, the world's friend entry and the friend sweets. The parts have different numbers,
// so that a mix-up, say of head 12 and upper 30, shows.
TEST_F(FriendTest, FriendWithAShopBringsLooksSweetInteriorAndPoints) {
    Shop shop{.head = 12, .upper = 30, .lower = 7, .points = 2500, .sweet = 6, .tex = 3};
    app_->SetAllFriendCustomer(List({Friend(31, u"みく", ShopBlob(shop))}));
    const FriendPerson& p = Person(0);
    EXPECT_EQ(NameOf(0), u"みく");
    EXPECT_EQ(p.Get(FriendField::male_), 0);
    EXPECT_EQ(p.Get(FriendField::head_), 12);
    EXPECT_EQ(p.Get(FriendField::bodyUpper_), 30);
    EXPECT_EQ(p.Get(FriendField::bodyLower_), 7);
    // 2500 points give 2800, a step between the 2500 paid at 1001 points and the 3200 paid at 5001
    // in the spending test below.
    EXPECT_EQ(p.Get(FriendField::defaultMoney_), 2800);
    EXPECT_EQ(p.Get(FriendField::likeSweet_), 6);
    EXPECT_EQ(p.Get(FriendField::likeTex_), 3);
    EXPECT_EQ(p.Get(FriendField::comeAmountCount_), 1);
    EXPECT_EQ(Chara(0).name_, u"みく");
    EXPECT_FALSE(Chara(0).male_);
    EXPECT_EQ(Chara(0).head_, 12);
    const auto& f = WorldState::Get().friends_[0];
    EXPECT_EQ(f.friendId, 31);
    EXPECT_EQ(f.shopName, u"みくの店");
    EXPECT_EQ(f.dendouPoint, 2500);
    EXPECT_EQ(f.interior, shop.interior);
    EXPECT_EQ(game::sweets::WorldSweets::Get().friendSweets_[0]->sweet_, 6);
    // The set-up reports the step it reached, for the title's failure text.
    EXPECT_EQ(AppData::LoadStep(), 110);
}

TEST_F(FriendTest, FriendWithoutAShopTakesTheLocalListsNameAndStaysOffTheFloor) {
    // Friend 8 holds slot 0 beforehand, so the friend without a shop lands in slot 1, which the
    // checks below read.
    Hold(0, 8);
    auto noShop = Friend(40, u"送られた名前");
    app_->SetAllFriendCustomer(List({Friend(8, u"x", ShopBlob({})), noShop}));
    const FriendPerson& p = Person(1);
    EXPECT_EQ(p.Get(FriendField::friendId_), 40);
    // Entry 1 of the local list, with the friend service's mark, not the record's name.
    EXPECT_EQ(NameOf(1), u"かい\b");
    // With no shop there are no points to derive the money from, so a fixed 300 is expected, as
    // are the fixed speed and the three likes of 20.
    EXPECT_EQ(p.Get(FriendField::defaultMoney_), 300);
    EXPECT_EQ(p.Get(FriendField::speed_), 180);
    for (auto field : {FriendField::likeFinalAppearance_, FriendField::likeFinalTaste_,
                       FriendField::likeFinalFlavor_})
        EXPECT_EQ(p.Get(field), 20);
    // The slot is taken, as its friend id shows, yet comeAmountLimit_ stays 0 where a friend with
    // a shop gets 1.
    EXPECT_EQ(p.Get(FriendField::exist_), 0);
    EXPECT_EQ(p.Get(FriendField::comeAmountLimit_), 0);
    EXPECT_EQ(Chara(1).speed_, 180);
    EXPECT_EQ(Chara(1).likeSweets_.finalTaste_, 20);
    const auto& f = WorldState::Get().friends_[1];
    EXPECT_EQ(f.head, -1);
    EXPECT_EQ(f.name, u"かい\b");
    // The shop's name is still built from the name in the record, although the friend's own name
    // came from the local list.
    EXPECT_EQ(f.shopName, u"送られた名前の店");
}

TEST_F(FriendTest, SpendingMoneyFollowsTheHallOfFamePoints) {
    // Neighbouring values pin the edges: 100 points still give 1500 and 101 give 2000, so a step
    // includes its upper bound. A negative total falls into the lowest step.
    struct Case {
        int32_t points, money;
    } cases[] = {{-5, 1500},     {100, 1500},     {101, 2000},    {500, 2000},   {501, 2200},
                 {1000, 2200},   {1001, 2500},    {5001, 3200},   {10001, 3500}, {100000, 5000},
                 {100001, 6000}, {1000000, 6000}, {1000001, 7500}};
    for (const Case& c : cases)
        EXPECT_EQ(AppData::GetFriendDefaultMoney(c.points), c.money) << c.points;
}

TEST_F(FriendTest, EraseRemovesOnlyTheFriendNamed) {
    Hold(2, 70);
    Hold(5, 71);
    const auto before = Persons();
    // No slot holds 99, so this must change nothing; the snapshot covers all persons, not just the
    // two held ones.
    AppData::EraseFriendData(99);
    EXPECT_TRUE(Persons() == before);
    AppData::EraseFriendData(71);
    EXPECT_EQ(Person(5).Get(FriendField::exist_), 0);  // erased
    EXPECT_EQ(Person(5).Get(FriendField::friendId_), -1);
    // Erasing leaves a gap: friend 70 stays in slot 2 and nothing moves up or down.
    EXPECT_EQ(Person(2).Get(FriendField::friendId_), 70);
}

TEST_F(FriendTest, InitAndTheUncalledHelpers) {
    auto& friends = WorldState::Get().friends_;
    friends[3].shopName = u"残る";
    app_->InitFriendData();
    // InitFriendData marks the head with -2 but the upper part with -1, and it leaves the shop
    // name alone, so it is not a full clearing of the entry.
    EXPECT_EQ(friends[0].head, -2);
    EXPECT_EQ(friends[0].upper, -1);
    EXPECT_EQ(friends[3].shopName, u"残る");
    EXPECT_EQ(AppData::GetEmptyFriendId(), 0);
    // The search goes by head alone: with heads 0 and 1 set to 4 the first free entry is 2,
    // although no friend id was given. A head of -1 counts as free too, as the next search shows.
    friends[0].head = friends[1].head = 4;
    EXPECT_EQ(AppData::GetEmptyFriendId(), 2);
    for (auto& f : friends)
        f.head = -1;
    EXPECT_EQ(AppData::GetEmptyFriendId(), 0);
    // The first argument is the value stored and the second the position, so 7 goes to index 3;
    // index 10 is out of range and throws.
    AppData::FriendSortReserve(7, 3);
    EXPECT_EQ(GameContext::Current().tempSortIdList_[3], 7);
    EXPECT_THROW(AppData::FriendSortReserve(7, 10), core::IndexOutOfRangeException);
}

// Records from other players, each rejected or cleaned; the other slots
// stay exactly as they were.
TEST_F(FriendTest, HostileRecordsAreRejectedOrCleanedOthersUnchanged) {
    const auto good = ShopBlob({});
    const auto cut = [&] {
        auto b = ShopBlob({});
        return core::ByteArray::CopyOf(b.data(), b.Length() - 3);
    }();
    const auto badPiece =
        ShopBlob({}, [](game::sweets::Sweets& s) { s.haveMaterial_.AddNew().id_ = 300; });
    const String longName(10000, u'名');
    struct Case {
        const char* what;
        // A function rather than a ready list, so each case builds its records only when its turn
        // comes.
        std::function<Records()> records;
        // Friend 1 holds slot 0, so a new friend 50 would go to slot 1, the lowest free one.
        int32_t slot;          // the slot the hostile record would touch
        bool kept;             // the slot holds the friend afterwards
        // For a kept friend, nullptr stands for the cut name of 64 units; for a rejected one the
        // name is not looked at.
        const char16_t* name;  // its name then
    } cases[] = {
        {"a name of 10,000 units is cut to 64",
         [&] {
             return List({Friend(1, u"a", good), Friend(50, longName, good)});
         },
         1, true, nullptr},
        {"mark-up in a name is kept as sent",
         [&] {
             return List({Friend(1, u"a", good), Friend(50, u"<co=ff0000>赤<br>字", good)});
         },
         1, true, u"<co=ff0000>赤<br>字"},
        {"a shop blob cut short",
         [&] {
             return List({Friend(1, u"a", good), Friend(50, u"b", cut)});
         },
         1, false, nullptr},
        {"a sweet with a piece id of 300",
         [&] {
             return List({Friend(1, u"a", good), Friend(50, u"b", badPiece)});
         },
         1, false, nullptr},
        {"more records than the local friend list",
         [&] {
             Records r = List({Friend(1, u"a", good)});
             // Friend 1 and these five make six records. Friends 60 to 64 would fill slots 1 to 5,
             // and the last, at slot 5, is the one that must be refused.
             for (int32_t i = 0; i < 5; ++i)
                 r.push_back(Friend(60 + i, u"n"));
             return r;
         },
         5, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshPersons();
        Hold(0, 1);
        // Messages from earlier cases must go first, or the check for a logged rejection could
        // pass on an old one.
        logs.clear();
        app_->SetAllFriendCustomer(c.records());
        EXPECT_EQ(Person(0).Get(FriendField::friendId_), 1);
        EXPECT_EQ(Person(c.slot).Get(FriendField::friendId_), c.kept ? 50 : -1);
        if (c.kept) {
            const String name = NameOf(c.slot);
            const String want = c.name ? String(std::u16string_view(c.name))
                                       : String(std::u16string_view(std::u16string(64, u'名')));
            EXPECT_EQ(name, want);
            EXPECT_EQ(WorldState::Get().friends_[size_t(c.slot)].name, name);
        } else {
            EXPECT_FALSE(logs.empty());
        }
    }
}

TEST_F(FriendTest, DamagedRecordOfAHeldFriendLeavesItsSlotAsItWas) {
    app_->SetAllFriendCustomer(
        List({Friend(1, u"a", ShopBlob({})), Friend(2, u"b", ShopBlob({}))}));
    // Taken after a good set-up, so slot 1 holds real data. The damaged record still claims the
    // slot for friend 2: it is neither cleared, as an unclaimed slot would be, nor renamed.
    const auto before = Persons();
    const auto worldBefore = WorldState::Get().friends_[1].shopName;
    app_->SetAllFriendCustomer(
        List({Friend(1, u"a", ShopBlob({})), Friend(2, u"悪", core::ByteArray(5))}));
    EXPECT_TRUE(Persons()[1] == before[1]);
    EXPECT_EQ(WorldState::Get().friends_[1].shopName, worldBefore);
    // The count runs over both set-ups, so the good one must log nothing and the damaged record
    // exactly one message.
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(FriendTest, EleventhRecordFailsBeforeAnySlotChanges) {
    // Friend 7 is in none of the eleven records, so a set-up that cleared unclaimed slots before
    // it noticed the excess would lose it and fail the comparison.
    Hold(3, 7);
    const auto before = Persons();
    Records list;
    for (int32_t i = 0; i < 11; ++i)
        list.push_back(Friend(100 + i, u"n", ShopBlob({})));
    EXPECT_THROW(app_->SetAllFriendCustomer(list), core::IndexOutOfRangeException);
    EXPECT_TRUE(Persons() == before);
}

TEST_F(FriendTest, FriendWithoutAFreeSlotIsSkipped) {
    Records list;
    for (int32_t i = 0; i < 10; ++i) {
        Hold(i, 200 + i);
        list.push_back(Friend(200 + i, u"n", ShopBlob({})));
    }
    app_->SetAllFriendCustomer(list);
    const auto before = Persons();
    // The friend set-up of another screen: a new friend with every slot held.
    app_->SetNewFriendCustomerAlreadyRegisted(999, u"s", u"n", 1, 1, 1, {}, {}, 0, false);
    app_->SetNewFriendCustomerNoRegist(999, u"s", u"n", false);
    EXPECT_TRUE(Persons() == before);
    // One message for each of the two refused calls; filling the ten slots must have logged
    // nothing.
    EXPECT_EQ(logs.size(), 2u);
}

TEST_F(FriendTest, AvatarPartsAndInteriorOutsideTheirRangesReadAsNone) {
    using game::save::GameStartParts;
    // The same style number is judged by its place: 8 is kept in the fourth entry, where 0 to 8
    // are valid, and becomes -1 elsewhere, where 7 is the last valid one.
    Shop shop{.head = 30000, .upper = -7, .lower = 2, .interior = {8, 0, 7, 8, 8, 9, 100, -128}};
    // Read as stored; the set-up's own checks come after the read.
    auto read = GameStartParts::ReadFriendShop(ShopBlob(shop));
    EXPECT_EQ(read.head, 30000);
    EXPECT_EQ(read.upper, -7);
    EXPECT_EQ(read.interior, (std::array<int32_t, 8>{8, 0, 7, 8, 8, 9, 100, -128}));
    GameStartParts::CheckFriendShop(read);
    EXPECT_EQ(read.head, -1);
    EXPECT_EQ(read.upper, -1);
    EXPECT_EQ(read.lower, 2);
    // The inner shop (fourth in the blob) has nine styles, the others eight.
    EXPECT_EQ(read.interior, (std::array<int32_t, 8>{-1, 0, 7, 8, -1, -1, -1, -1}));
    auto most = GameStartParts::ReadFriendShop(ShopBlob({.head = GameStartParts::MaxHead()}));
    GameStartParts::CheckFriendShop(most);
    EXPECT_EQ(most.head, GameStartParts::MaxHead());
    // Nothing may follow the interior.
    core::ByteArray longer = ShopBlob({});
    std::vector<uint8_t> bytes(longer.begin(), longer.end());
    bytes.push_back(0);
    EXPECT_ANY_THROW(GameStartParts::ReadFriendShop(
        core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()))));
}

TEST_F(FriendTest, SkippedFriendLoadActsOnlyInDebugBuilds) {
    // Set once for both passes. In release the flag has no effect and friend 31 takes slot 0; in
    // debug all ten slots are shown with exist_ at 1, but without a friend id.
    WorldState::Get().invalidFriendLoad_ = true;
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "release");
        Debug(debug);
        FreshPersons();
        app_->SetAllFriendCustomer(List({Friend(31, u"みく", ShopBlob({}))}));
        for (size_t s = 0; s < 10; ++s) {
            const FriendPerson& p = Person(int32_t(s));
            const bool shown = debug || s == 0;
            EXPECT_EQ(p.Get(FriendField::exist_), debug ? 1 : 0) << s;
            EXPECT_EQ(p.Get(FriendField::comeAmountLimit_), shown ? 1 : 0) << s;
        }
        // The debug path fills no slot from the records.
        EXPECT_EQ(Person(0).Get(FriendField::friendId_), debug ? -1 : 31);
    }
}

}  // namespace
}  // namespace sweetshop::test
