// Friend customers: the ten slots of the shop's pool (entries 75..84) filled
// from the friends' shop records. Everything a record holds comes from
// another player: the set-up checks it whole before a slot changes, and a
// record it cannot use is logged and skipped, its slot left as it was.

#include <algorithm>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Log.h"
#include "game/online/FriendData.h"
#include "game/online/MatchForm.h"
#include "game/save/GameStartParts.h"
#include "game/state/AppData.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"

namespace game::state {

using core::String;
using tovel::common::cfg::Config;
using Field = FriendPerson::Field;

namespace {

// Marks an entry of the refresh's id table that no record filled; it
// matches no slot.
constexpr int32_t kNoRecord = -50;

// Slot 0..9 maps onto the pool by offset, so slot 3 is entry 78. The result can be null, and the
// loops over all slots test for that before using it.
FriendPerson* PersonOf(int32_t slot) {
    return save::GameStartParts::Person(AppData::FRIEND_FIRST_POOL_ENTRY + slot);
}
FriendPerson* CharaOf(int32_t slot) {
    return save::GameStartParts::Chara(AppData::FRIEND_FIRST_POOL_ENTRY + slot);
}

// Leaves a number behind for each stage of the load, so the last one set tells how far it got. The
// numbers identify places in the code and do not run in order.
void Step(int32_t id) {
    AppData::SetLoadStep(id);
}

void CheckSlot(int32_t slot) {
    if (slot < 0 || slot >= AppData::FRIEND_SLOTS)
        throw core::IndexOutOfRangeException(String(u"friend slot out of range"));
}

// The refresh copies one id per record into a table indexed like the slots, so a longer list has
// to be refused before the first write.
void CheckCount(const AppData::FriendRecords& records) {
    if (records.size() > size_t(AppData::FRIEND_SLOTS))
        throw core::IndexOutOfRangeException(String(u"more than ten friend records"));
}

// As sent, cut to the cap but never inside a surrogate pair; absent is empty.
String Capped(const String& s) {
    if (s.IsNull())
        return String(u"");
    if (s.size() <= AppData::FRIEND_TEXT_MAX)
        return s;
    // If the last unit kept is a high surrogate, its low half lies past the cut, so that unit is
    // dropped too and the result is one shorter than the cap.
    int32_t n = AppData::FRIEND_TEXT_MAX;
    if (s[n - 1] >= 0xD800 && s[n - 1] <= 0xDBFF)
        --n;
    return s.Substring(0, n);
}

// Logs the reason and protects the slot of a friend who is already seated. An id of -1 is not
// looked up, because free slots hold -1 and the search would return one of them.
void Skip(int32_t record, int32_t friendId, const String& why) {
    tovel::vanta::util::Log::DebugLog(
        String(u"friend record ") + String::FromUtf8(std::to_string(record)) +
        String(u" (friend ") + String::FromUtf8(std::to_string(friendId)) + String(u") skipped: ") +
        why);
    // A friend already in a slot keeps it as it was.
    const int32_t held = friendId == -1 ? -1 : AppData::SeekThisFriendId(friendId);
    // The closing pass of SetAllFriendCustomer empties each slot whose flag is still false, so a
    // held friend with an unusable record must be flagged here.
    if (held >= 0)
        AppData::Context().friendAddList_[size_t(held)] = true;
}

}  // namespace

void AppData::InitFriendData() {
    for (world::FriendShop& f : WorldState::Get().friends_) {
        // -2 is the head value GetEmptyFriendId takes as free; it tests for anything below -1. A
        // friend without shop data gets -1 and so counts as taken.
        f.head = -2;
        f.upper = -1;
        f.lower = -1;
        f.name = String(u"");
    }
}

// Works in two passes: the first marks the slots whose friend is not among the records, the second
// clears them. This makes room for newcomers before SetAllFriendCustomer looks for free slots.
void AppData::RefreshAllFriendCustomer(const FriendRecords& friendsRecord_) {
    CheckCount(friendsRecord_);
    tempRefreshFriend.fill(kNoRecord);
    tempDeleteFriend.fill(true);
    // A null record gets the mark as well, so it keeps no slot from being cleared.
    for (size_t j = 0; j < friendsRecord_.size(); ++j)
        tempRefreshFriend[j] = friendsRecord_[j] ? friendsRecord_[j]->GetFriendId() : kNoRecord;
    for (int32_t s = 0; s < FRIEND_SLOTS; ++s) {
        FriendPerson* p = PersonOf(s);
        if (!p) {
            // The clearing loop dereferences the person without a test, so a slot without one must
            // be unmarked here.
            tempDeleteFriend[size_t(s)] = false;
            continue;
        }
        const int32_t id = p->Get(Field::friendId_);
        if (std::find(tempRefreshFriend.begin(), tempRefreshFriend.end(), id) !=
            tempRefreshFriend.end())
            tempDeleteFriend[size_t(s)] = false;
    }
    for (int32_t s = 0; s < FRIEND_SLOTS; ++s) {
        if (!tempDeleteFriend[size_t(s)])
            continue;
        FriendPerson& p = *PersonOf(s);
        // -1 turns the slot back into a free one; the visit counters and the other figures go to 0
        // so the next friend does not inherit them.
        p.Set(Field::friendId_, -1);
        p.Set(Field::exist_, 0);
        p.Set(Field::comeAmountLimit_, 0);
        p.Set(Field::comeAmountCount_, 0);
        p.Set(Field::money_lv_, 0);
        p.Set(Field::satisfaction_, 0);
    }
}

// The order matters: departed friends are cleared first, then each record fills or keeps a slot,
// and finally the slots no record claimed are emptied. One bad record is skipped without stopping
// the rest.
void AppData::SetAllFriendCustomer(const FriendRecords& friendsRecord_) {
    GameContext& ctx = Context();
    RefreshAllFriendCustomer(friendsRecord_);
    Step(100);
    // With this debug switch the records are not read: each slot that has a person is marked
    // present with one visit. The refresh above has already run by then.
    if (Config::DEBUG && WorldState::Get().invalidFriendLoad_) {
        for (int32_t s = 0; s < FRIEND_SLOTS; ++s) {
            if (FriendPerson* p = PersonOf(s)) {
                p->Set(Field::comeAmountCount_, 1);
                p->Set(Field::comeAmountLimit_, 1);
                p->Set(Field::exist_, 1);
            }
        }
        return;
    }
    // Both lists start afresh on each load. A true entry in friendAddList_ means the slot belongs
    // to a current record and survives the closing pass.
    ctx.tempSortIdList_.fill(-1);
    ctx.friendAddList_.fill(false);

    // The friend service's local list, read once at the first record that needs it.
    online::FriendList localFriends;
    for (size_t i = 0; i < friendsRecord_.size(); ++i) {
        const FriendRecord* record = friendsRecord_[i].get();
        if (!record) {
            Skip(int32_t(i), -1, u"no record");
            continue;
        }
        const String name = Capped(record->GetString("t_user.name"));
        const String shopName = Capped(record->GetString("s0"));
        const core::ByteArray shopBlob = record->GetData("d1");
        const int32_t friendId = record->GetFriendId();
        Step(101);
        if (friendId == -1) {
            // The mark of a free slot cannot name a friend.
            Skip(int32_t(i), friendId, u"no friend id");
            continue;
        }
        // A record with a shop blob brings its own looks, sweet and interior. One without is
        // seated with fixed values and a name from the local list.
        if (!shopBlob.IsNull()) {
            Step(104);
            const bool registed = online::MatchForm::CheckNowExistFriendList(friendId);
            Step(105);
            FriendShopBlob shop;
            // Reading and checking both happen before any slot is touched, so a throw from either
            // leaves the held slot as it was.
            try {
                shop = save::GameStartParts::ReadFriendShop(shopBlob);
                save::GameStartParts::CheckFriendShop(shop);
            } catch (const std::exception& e) {
                Skip(int32_t(i), friendId, u"damaged shop: " + core::ExceptionText(e));
                continue;
            }
            Step(106);
            // Tested before the setter is called so that a full pool goes through Skip with its
            // reason. A friend already seated needs no free slot.
            if (!registed && GetEmptyFriendIdNoRegist() < 0) {
                Skip(int32_t(i), friendId, u"no free slot");
                continue;
            }
            SetNewFriendCustomerAlreadyRegisted(friendId, shopName, name, shop.head, shop.upper,
                                                shop.lower, shop.sweet, shop.interior,
                                                shop.dendouPoint, registed);
            Step(107);
        } else {
            if (!localFriends)
                localFriends = online::MyFriend::GetInstance()->GetFriendList();
            // Callers list the records in the local list's order.
            if (i >= localFriends->size()) {
                Skip(int32_t(i), friendId, u"beyond the local friend list");
                continue;
            }
            Step(102);
            const bool registed = online::MatchForm::CheckNowExistFriendList(friendId);
            Step(103);
            if (!registed && GetEmptyFriendIdNoRegist() < 0) {
                Skip(int32_t(i), friendId, u"no free slot");
                continue;
            }
            SetNewFriendCustomerNoRegist(friendId, shopName, Capped((*localFriends)[i].name_),
                                         registed);
        }
    }
    Step(108);
    // Whatever is still unflagged has neither a usable record nor a held friend behind it.
    for (int32_t s = 0; s < FRIEND_SLOTS; ++s)
        if (!ctx.friendAddList_[size_t(s)])
            SetNewFriendCustomerEmpty(s);
    Step(109);
    Step(110);
}

void AppData::SetNewFriendCustomerAlreadyRegisted(int32_t friendId, const String& shopName,
                                                  const String& name, int32_t head,
                                                  int32_t bodyUpper, int32_t bodyLower,
                                                  const FriendSweet& friendSweets,
                                                  const std::array<int32_t, 8>& friendInterior,
                                                  int32_t friendDendouPoint, bool registed) {
    Step(111);
    // A seated friend is updated in place, while a new one takes a free slot. The same choice is
    // made in SetNewFriendCustomerNoRegist.
    const int32_t slot = registed ? SeekThisFriendId(friendId) : GetEmptyFriendIdNoRegist();
    if (slot < 0) {
        tovel::vanta::util::Log::DebugLog(String(u"friend without a slot skipped"));
        return;
    }
    FriendPerson& person = *PersonOf(slot);
    if (!registed)
        person.Set(Field::friendId_, friendId);
    Step(112);
    Context().friendAddList_[size_t(slot)] = true;
    Step(113);
    person.SetName(name);
    person.Set(Field::male_, 0);
    person.Set(Field::head_, head);
    person.Set(Field::bodyUpper_, bodyUpper);
    person.Set(Field::bodyLower_, bodyLower);
    person.Set(Field::defaultMoney_, GetFriendDefaultMoney(friendDendouPoint));
    // The character entry mirrors the name and looks but not the money; it may be absent, in which
    // case only the person is set.
    if (FriendPerson* chara = CharaOf(slot)) {
        chara->SetName(name);
        chara->Set(Field::male_, 0);
        chara->Set(Field::head_, head);
        chara->Set(Field::bodyUpper_, bodyUpper);
        chara->Set(Field::bodyLower_, bodyLower);
    }
    Step(114);
    person.Set(Field::friendId_, friendId);
    world::FriendShop& f = WorldState::Get().friends_[size_t(slot)];
    f.shopName = shopName;
    f.name = name;
    f.head = head;
    f.upper = bodyUpper;
    f.lower = bodyLower;
    f.interior = friendInterior;
    // If the record's object is not a Sweets, the cast gives null and the slot keeps the sweet it
    // had.
    if (auto* sweet = dynamic_cast<sweets::Sweets*>(friendSweets.sweet.get()))
        sweets::WorldSweets::Get().friendSweets_.at(size_t(slot)) =
            core::Ref<sweets::Sweets>(sweet);
    f.friendId = friendId;
    f.dendouPoint = friendDendouPoint;
    Step(115);
    person.Set(Field::likeTex_, friendSweets.tex_);
    person.Set(Field::likeSweet_, friendSweets.sweet_);
    Step(116);
    // One visit is allowed and one is counted as available here, whereas a friend without shop
    // data gets 0 for both.
    person.Set(Field::comeAmountLimit_, 1);
    person.Set(Field::comeAmountCount_, 1);
    Step(117);
}

// Seats a friend whose record has no shop blob: fixed speed, money and tastes stand in for the
// figures a shop would supply, and the visit counters stay at 0.
void AppData::SetNewFriendCustomerNoRegist(int32_t friendId, const String& shopName,
                                           const String& name, bool registed) {
    Step(120);
    Step(121);
    const int32_t slot = registed ? SeekThisFriendId(friendId) : GetEmptyFriendIdNoRegist();
    if (slot < 0) {
        tovel::vanta::util::Log::DebugLog(String(u"friend without a slot skipped"));
        return;
    }
    Context().friendAddList_[size_t(slot)] = true;
    Step(122);
    FriendPerson& person = *PersonOf(slot);
    person.Set(Field::friendId_, friendId);
    Step(123);
    person.SetName(name);
    person.Set(Field::male_, 0);
    person.Set(Field::speed_, 180);
    person.Set(Field::defaultMoney_, 300);
    FriendPerson* chara = CharaOf(slot);
    if (chara) {
        chara->SetName(name);
        chara->Set(Field::male_, 0);
        chara->Set(Field::speed_, 180);
    }
    Step(124);
    // The person is always there at this point, but the character may be null, hence the test
    // inside the loop.
    for (FriendPerson* p : {&person, chara}) {
        if (!p)
            continue;
        p->Set(Field::likeFinalAppearance_, 20);
        p->Set(Field::likeFinalTaste_, 20);
        p->Set(Field::likeFinalFlavor_, 20);
    }
    person.Set(Field::friendId_, friendId);
    Step(125);
    world::FriendShop& f = WorldState::Get().friends_[size_t(slot)];
    f.shopName = shopName;
    f.name = name;
    f.friendId = friendId;
    // -1 is not below -1, so GetEmptyFriendId treats this slot as occupied even though no looks
    // are known.
    f.head = -1;
    Step(126);
    person.Set(Field::exist_, 0);
    person.Set(Field::comeAmountLimit_, 0);
    person.Set(Field::comeAmountCount_, 0);
    Step(127);
}

void AppData::SetNewFriendCustomerEmpty(int32_t deleteIndex) {
    CheckSlot(deleteIndex);
    Step(118);
    if (FriendPerson* p = PersonOf(deleteIndex)) {
        p->Set(Field::friendId_, -1);
        p->Set(Field::exist_, 0);
        p->Set(Field::comeAmountLimit_, 0);
        p->Set(Field::comeAmountCount_, 0);
        p->InitEraseFriend();
    }
    Step(119);
}

// Returns the first match, or -1 for none. Searching for -1 itself would find a free slot, so
// callers rule that id out first.
int32_t AppData::SeekThisFriendId(int32_t friendId) {
    for (int32_t s = 0; s < FRIEND_SLOTS; ++s) {
        const FriendPerson* p = PersonOf(s);
        if (p && p->Get(Field::friendId_) == friendId)
            return s;
    }
    return -1;
}

int32_t AppData::GetFriendDefaultMoney(int32_t nowDendouPoint) {
    struct Band {
        int32_t above, money;
    };
    static constexpr Band kBands[] = {
        {1'000'000, 7500}, {100'000, 6000}, {50'000, 5000}, {30'000, 4000},
        {10'000, 3500},    {5'000, 3200},   {3'000, 3000},  {2'000, 2800},
        {1'000, 2500},     {500, 2200},     {100, 2000},
    };
    // The bands run from highest to lowest and the first one exceeded wins, so their order must be
    // kept. The bounds are exclusive: 1,001 points give 2500, exactly 1,000 give 2200, and 100 or
    // fewer fall through to 1500.
    for (const Band& b : kBands)
        if (nowDendouPoint > b.above)
            return b.money;
    return 1500;
}

void AppData::EraseFriendData(int32_t friendId) {
    // Runs on after a match, so every slot holding the id is erased.
    for (int32_t s = 0; s < FRIEND_SLOTS; ++s) {
        FriendPerson* p = PersonOf(s);
        if (p && p->Get(Field::friendId_) == friendId)
            p->InitEraseFriend();
    }
}

// Judges by the head in the world's friend shops, not by the person's friend id. A result of 0 can
// mean that slot 0 is free or that none is.
int32_t AppData::GetEmptyFriendId() {
    const auto& friends = WorldState::Get().friends_;
    for (int32_t s = 0; s < FRIEND_SLOTS; ++s)
        if (friends[size_t(s)].head < -1)
            return s;
    return 0;
}

// Only the slot index is checked; orgArrayId is stored as given. SetAllFriendCustomer resets the
// list to -1, so a reservation has to come after it to last.
void AppData::FriendSortReserve(int32_t orgArrayId, int32_t friendArrayNo) {
    CheckSlot(friendArrayNo);
    Context().tempSortIdList_[size_t(friendArrayNo)] = orgArrayId;
}

}  // namespace game::state
