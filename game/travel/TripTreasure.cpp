// Owned trip items, the equipment slots by level, and the treasure queue a
// finished trip's treasure events become: built, revealed frame by frame
// and paid out into items, medals and event rewards.

#include "game/data/ShopObjects.h"
#include "game/data/effect/Effect.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/trip/MoveItem.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormShared.h"

namespace game::trip {

using state::AppData;
using state::Flag;
using state::WorldState;

namespace {

constexpr int32_t kSlots = state::world::Travel::TRESURE_AMOUNT_MAX;

AppData& App() {
    return *AppData::GetInstance();
}

bool ItemId(int32_t id) {
    return id >= 0 && id < Trip::ID_ITEM_ALL;
}

// These three kinds are also the ones the GetRare amounts count. SwapStockItemToEventItem relies
// on that when it uses their total as the last position to seek.
bool IsTreasure(int32_t kind) {
    return kind == Trip::KIND_GET_ITEM_NORMAL || kind == Trip::KIND_GET_ITEM_UNCOMMON ||
           kind == Trip::KIND_GET_ITEM_RARE;
}

// The timeline of the trip held in the save, read in place and not copied.
const Timeline& Running() {
    return save::HeldWorld::Get().allMoveSellOccurenece_;
}

TimelineEntry EntryOf(const MoveSellOccurence& m) {
    TimelineEntry e;
    e.releaseTime = m.releaseTime_;
    e.kind = m.kind_;
    e.nowHaveAmount = m.nowHaveAmount_;
    e.rewardEvent = m.rewardEvent_;
    e.rewardMedal = m.rewardMedal_;
    e.rewardItem = m.rewardItem_;
    return e;
}

int32_t CountKind(int32_t kind) {
    int32_t count = 0;
    for (const auto& e : Running())
        count += int32_t(e->kind_ == kind);
    return count;
}

// Frames a slot adds to the queue. Each value is RevealOffset of the same rarity plus 58, so the
// box has 10 frames to itself before its item rises. Change both tables together, or the slide and
// the jump no longer line up.
int32_t RevealLength(int32_t rarity) {
    switch (rarity) {
        case 3:
            return 37;
        case 2:
            return 22;
        case 1:
            return 19;
        default:
            return 58;
    }
}

void SetTresureFukidashi(int32_t balloon, int32_t frames) {
    auto& t = windows::SubFormShared::Get().travel;
    t.tresureFukidashi_ = balloon;
    t.tresureFukidashiFrame_ = frames;
}

// Applies one bonus to the goods of every shelf and starts the matching effect there. The add
// callback chooses which value grows.
template <class Add>
void AllShelves(int32_t effect, int32_t bonus, Add add) {
    for (auto& shelf : data::ShopObjects::Get().shelf_) {
        add(shelf.goods_, bonus);
        shelf.SetUpEffect(effect, 0, 20);
    }
}

}  // namespace

// Where a slot's own reveal ends on its count: the balloon comes at o + 47,
// the payout at o + 40.
int32_t RevealOffset(int32_t rarity) {
    // With these offsets a rare slot has its balloon at 26 and its payout at 19, an uncommon one
    // at 11 and 4, and a normal one pays at 1. The count stops at 0, so an offset below -40 would
    // mean a treasure that is never paid.
    switch (rarity) {
        case 3:
            return -21;
        case 2:
            return -36;
        case 1:
            return -39;
        default:
            return 0;
    }
}

// ---- owned items and slots

void Trip::AddNewMoveItem(int32_t id, int32_t amount) {
    WorldState& w = WorldState::Get();
    // Set before the id is checked, so even an unknown id raises the mark.
    w.addNewMoveItem_ = true;
    if (!ItemId(id))
        return;
    int32_t& count = w.haveEquipItemAll_[size_t(id)];
    // The 64-bit sum keeps a large amount from overflowing; the call below then brings the count
    // down to the item limit.
    count = int32_t(std::min<int64_t>(int64_t(count) + amount, INT32_MAX));
    CheckEquipItemLimit(id);
}

void Trip::SubNewMoveItem(int32_t id, int32_t amount) {
    if (!ItemId(id))
        return;
    int32_t& count = WorldState::Get().haveEquipItemAll_[size_t(id)];
    // Counts down one at a time and passes 0: 1 less 3 is -2. A zero or negative amount changes
    // nothing.
    for (int32_t i = 0; i < amount && count > INT32_MIN; ++i)
        --count;
}

void Trip::CheckEquipItemLimit(int32_t id) {
    if (!ItemId(id))
        return;
    WorldState& w = WorldState::Get();
    int32_t& count = w.haveEquipItemAll_[size_t(id)];
    // Reaching the limit exactly already counts, so the notice can come without anything being cut
    // off.
    if (count < ITEM_AMOUNT_MAX)
        return;
    count = ITEM_AMOUNT_MAX;
    // One flag serves all items: the notice names the first item that reaches the limit, and later
    // ones are only capped.
    if (w.GetFlag(Flag::FLAG_EQUIP_AMOUNT_LIMIT))
        return;
    auto& core = windows::SubFormShared::Get().core;
    core.showEquipAmountLimitName_ = MoveItem::GetName(id);
    core.showEquipAmountLimit_ = true;
    w.SetFlag(Flag::FLAG_EQUIP_AMOUNT_LIMIT);
}

void Trip::CheckEquipAmountLimit() {
    for (int32_t& count : WorldState::Get().haveEquipItemAll_)
        if (count > ITEM_AMOUNT_MAX || count < -3)
            count = ITEM_AMOUNT_MAX;
}

bool Trip::CheckEquipItemHave(int32_t id) {
    return ItemId(id) && WorldState::Get().haveEquipItemAll_[size_t(id)] > 0;
}

bool Trip::CheckEquipItemId(int32_t itemId) {
    return Equip::CheckItemEquip(itemId);
}

int32_t Trip::GetNowItemSlotAmount() {
    // Levels 0 to 12 open 3 slots, 13 to 31 open 4, and 32 and above open 5. A negative level
    // opens none.
    const int32_t lv = GetMoveSaleLv();
    if (lv > 31)
        return 5;
    if (lv > 12)
        return 4;
    if (lv < 0)
        return 0;
    return 3;
}

// Adds one of each item in the open slots back to the owned counts. The slots are not emptied and
// the limit is not checked, so a second call would give the same items back again.
void Trip::GetBackEquipItem() {
    const auto& slots = save::HeldWorld::Get().equipItemNow_;
    const int32_t open = GetNowItemSlotAmount();
    for (int32_t i = 0; i < open; ++i)
        if (ItemId(slots[size_t(i)]))
            ++WorldState::Get().haveEquipItemAll_[size_t(slots[size_t(i)])];
}

int32_t Trip::GetNowMaxCargo() {
    // One more place for every three full levels: 10 at level 0, 20 at level 31.
    return GetMoveSaleLv() / 3 + 10;
}

// ---- treasures

int32_t Trip::GetNowTresureAmount() {
    // This is the device time itself, not TripClock, so a held trip clock does not affect the
    // count.
    const int64_t now = state::AppData::GetNowTime();
    int32_t amount = 0;
    for (const auto& e : Running()) {
        // Stopping here needs the timeline in order of release time. The result is the amount
        // noted by the last event already released, or 0 before the first.
        if (e->releaseTime_ > now)
            break;
        amount = e->nowHaveAmount_;
    }
    return amount;
}

int32_t Trip::GetRare1Amount() {
    return CountKind(KIND_GET_ITEM_NORMAL);
}
int32_t Trip::GetRare2Amount() {
    return CountKind(KIND_GET_ITEM_UNCOMMON);
}
int32_t Trip::GetRare3Amount() {
    return CountKind(KIND_GET_ITEM_RARE);
}

// The at-th treasure of the running timeline, counted from 1. Other events do not advance the
// count, and a position past the last treasure gives a default entry.
TimelineEntry Trip::SeekRewardAt(int32_t at) {
    int32_t seen = 0;
    for (const auto& e : Running())
        if (IsTreasure(e->kind_) && ++seen == at)
            return EntryOf(*e);
    return TimelineEntry{};
}

void Trip::InitTresureEvent() {
    // -1 marks an empty slot in all four arrays. CheckDrawTresureEvent looks for it in the kinds,
    // and UpdateEventItem counts it as done in the times.
    WorldState& w = WorldState::Get();
    w.tresureEventKind_.fill(-1);
    w.tresureEventParam_.fill(-1);
    w.tresureEventActTime_.fill(-1);
    w.tresureEventRare_.fill(-1);
}

bool Trip::CheckDrawTresureEvent() {
    for (int32_t kind : WorldState::Get().tresureEventKind_)
        if (kind != -1)
            return true;
    return false;
}

// Builds the reveal queue from the running timeline, replacing whatever was in it. Nothing is paid
// here: UpdateEventItem does that as the boxes open.
void Trip::SwapStockItemToEventItem() {
    InitTresureEvent();
    WorldState& w = WorldState::Get();
    const int32_t total = GetRare1Amount() + GetRare2Amount() + GetRare3Amount();
    int32_t sum = 0;
    // The queue holds 50; a trip brings home at most that many.
    for (int32_t at = 1; at <= total && at <= kSlots; ++at) {
        const auto s = size_t(at - 1);
        const TimelineEntry e = SeekRewardAt(at);
        if (e.kind == KIND_GET_ITEM_RARE)
            w.tresureEventRare_[s] = 3;
        else if (e.kind == KIND_GET_ITEM_UNCOMMON)
            w.tresureEventRare_[s] = 2;
        else if (e.kind == KIND_GET_ITEM_NORMAL)
            w.tresureEventRare_[s] = 1;
        // A treasure carries one reward into the queue: an event goes before medals, and medals
        // before an item. Without any of them the slot keeps kind and time at -1 and takes up no
        // frames.
        if (e.rewardEvent != -1) {
            w.tresureEventKind_[s] = state::world::Travel::TRESURE_KIND_EVENT;
            w.tresureEventParam_[s] = e.rewardEvent;
        } else if (e.rewardMedal > 0) {
            w.tresureEventKind_[s] = state::world::Travel::TRESURE_KIND_MEDAL;
            w.tresureEventParam_[s] = e.rewardMedal;
        } else if (e.rewardItem != -1) {
            w.tresureEventKind_[s] = state::world::Travel::TRESURE_KIND_ITEM;
            w.tresureEventParam_[s] = e.rewardItem;
        } else {
            continue;
        }
        // Times are running sums, so the slots open one after another although they all count down
        // together. Rarities 1, 2 and 3 in a row get 19, 41 and 78.
        sum += RevealLength(w.tresureEventRare_[s]);
        w.tresureEventActTime_[s] = sum;
    }
    w.SetFlag(Flag::FLAG_FIRST_RESULT_TRESURE);
}

// One frame of the reveal. It waits for the truck's return to end, then for beforeTresureWait_ to
// run out, and only then counts the slots down. The mark that treasures are showing is set even
// while it waits.
void Trip::UpdateEventItem() {
    WorldState& w = WorldState::Get();
    if (CheckDrawTresureEvent())
        w.showTresureEventNow_ = true;
    if (w.nowMoveEndFrame_ != -1)
        return;
    if (w.beforeTresureWait_ >= 1) {
        --w.beforeTresureWait_;
        return;
    }
    for (size_t s = 0; s < size_t(kSlots); ++s) {
        int32_t& act = w.tresureEventActTime_[s];
        if (act <= 0)
            continue;
        --act;
        const int32_t rarity = w.tresureEventRare_[s];
        const int32_t o = RevealOffset(rarity);
        // A balloon comes as the item leaves its box, one of three at random, and stays 25 frames
        // for a rare item and 15 for an uncommon one. Normal items have none.
        if (act == o + 47) {
            if (rarity == 3) {
                static constexpr std::array<int32_t, 3> kRare{
                    TRESURE_FUKIDASHI_YATTAA, TRESURE_FUKIDASHI_SAIKOU, TRESURE_FUKIDASHI_ZEPPIN};
                SetTresureFukidashi(kRare[size_t(AppData::Random(3))], 25);
            } else if (rarity == 2) {
                static constexpr std::array<int32_t, 3> kUncommon{
                    TRESURE_FUKIDASHI_OO, TRESURE_FUKIDASHI_OLU, TRESURE_FUKIDASHI_HOO};
                SetTresureFukidashi(kUncommon[size_t(AppData::Random(3))], 15);
            }
        }
        // The payout has to stand before the clearing below, which wipes the kind and the
        // parameter it needs. The count passes this value once, so a slot pays once.
        if (act == o + 40)
            GetItemEvent(w.tresureEventKind_[s], w.tresureEventParam_[s]);
        // The time stays at 0 while the kind goes back to -1, so the slot is no longer drawn but
        // still counts as finished below. Dropping the flag lets the next boxes slide in.
        if (act == 0) {
            w.tresureEventKind_[s] = -1;
            w.tresureEventParam_[s] = -1;
            w.SetFlag(Flag::FLAG_FIRST_RESULT_TRESURE, false);
        }
    }
    bool ending = false;
    int32_t done = 0;
    for (int32_t act : w.tresureEventActTime_) {
        ending = ending || act == 1 || act == 0;
        if (act == 0 || act == -1)
            ++done;
    }
    // From the last frame of the first treasure on, this is set again on each update while a slot
    // is still counting. With two normal treasures at 19 and 38 it is last set when the second has
    // 1 frame left; at 0 all slots are done and it is left alone.
    if (ending && done < kSlots)
        w.prepareMakeTresureResult_ = 2;
}

void Trip::GetItemEvent(int32_t tresureKind, int32_t param) {
    switch (tresureKind) {
        case state::world::Travel::TRESURE_KIND_ITEM:
            SwapTresureItemToHaveItem(param);
            break;
        case state::world::Travel::TRESURE_KIND_MEDAL:
            // Medals are only put aside here; DoTresureMedal hands them over.
            WorldState::Get().getTresureMedal_ += param;
            break;
        case state::world::Travel::TRESURE_KIND_EVENT:
            DoRewardEvent(param);
            break;
        default:
            break;
    }
}

void Trip::SwapTresureItemToHaveItem(int32_t id) {
    if (!ItemId(id))
        return;
    ++WorldState::Get().haveEquipItemAll_[size_t(id)];
    CheckEquipItemLimit(id);
}

// Carries out an event reward by its number: 0 to 2 give make points, then come groups of four for
// appearance, taste, flavor and price, each with the bonuses 10, 50, 200 and 500. So 8 adds 50 to
// taste. Other numbers do nothing.
void Trip::DoRewardEvent(int32_t param) {
    static constexpr std::array<int32_t, 4> kShelfBonus{10, 50, 200, 500};
    if (param >= 0 && param <= 2) {
        static constexpr std::array<int32_t, 3> kMedals{2, 5, 10};
        WorldState& w = WorldState::Get();
        // With the make points already at their limit the reward becomes 2, 5 or 10 medals;
        // otherwise it is 1, 2 or 3 points.
        if (GetMakePointNow() == GetMakePointLimit()) {
            w.getTresureMedal_ += kMedals[size_t(param)];
            windows::SubFormShared::Get().travel.gyousyouGetPointToMedal_ = 1;
        } else {
            AddMakePoint(param + 1);
            w.makeHealMakePointEffect = 20;
        }
    } else if (param >= 3 && param <= 6) {
        AllShelfBonusAppearance(kShelfBonus[size_t(param - 3)]);
    } else if (param >= 7 && param <= 10) {
        AllShelfBonusTaste(kShelfBonus[size_t(param - 7)]);
    } else if (param >= 11 && param <= 14) {
        AllShelfBonusFlavor(kShelfBonus[size_t(param - 11)]);
    } else if (param >= 15 && param <= 18) {
        AllShelfBonusPrice(kShelfBonus[size_t(param - 15)]);
    }
}

void Trip::AllShelfBonusAppearance(int32_t bonus) {
    AllShelves(data::Shelf::EFFECT_ID_APPEARANCE, bonus,
               [](sweets::Sweets& s, int32_t b) { s.AddBonusAppearance(b); });
}
void Trip::AllShelfBonusTaste(int32_t bonus) {
    AllShelves(data::Shelf::EFFECT_ID_TASTE, bonus,
               [](sweets::Sweets& s, int32_t b) { s.AddBonusTaste(b); });
}
void Trip::AllShelfBonusFlavor(int32_t bonus) {
    AllShelves(data::Shelf::EFFECT_ID_FLAVOR, bonus,
               [](sweets::Sweets& s, int32_t b) { s.AddBonusFlavor(b); });
}
void Trip::AllShelfBonusPrice(int32_t bonus) {
    AllShelves(data::Shelf::EFFECT_ID_PRICE, bonus,
               [](sweets::Sweets& s, int32_t b) { s.AddBonusSellPrice(b); });
}

// Hands over one waiting medal per call, with its own burst effect, so five medals take five
// calls.
void Trip::DoTresureMedal() {
    WorldState& w = WorldState::Get();
    if (w.getTresureMedal_ < 1)
        return;
    App().AddMedal(1);
    data::ShopObjects::Get().effectBurstMedal_.emplace_back(data::effect::Effect::ID_MEDAL, 1, 117,
                                                            185, 260, true, AppData::Random(5) - 2);
    --w.getTresureMedal_;
}

// Empties the caption. Clearing the wait mark matters as well, since while it is set no new item
// can write its text there.
void Trip::InitTresureGetBuf() {
    WorldState& w = WorldState::Get();
    w.tresureItemBuf = core::String(u"");
    w.tresureItemBufTime = 0;
    w.tresureRareBuf = 0;
    w.tresureItemBufWait = 0;
    w.tresureIconBuf = 0;
}

void Trip::AddCountNotTresureRare(int32_t add) {
    // Added in 64 bits and then capped, so the stored counter stops at COUNT_NOT_TRESURE_MAX and
    // does not overflow.
    const int64_t v = int64_t(GetCountNotTresureRare()) + add;
    App().SetSaveInt(AppData::SAVEI_COUNT_NOT_TRESURE_RARE,
                     int32_t(std::min<int64_t>(v, COUNT_NOT_TRESURE_MAX)));
}
void Trip::AddCountNotTresureUncommon(int32_t add) {
    const int64_t v = int64_t(GetCountNotTresureUncommon()) + add;
    App().SetSaveInt(AppData::SAVEI_COUNT_NOT_TRESURE_UNCOMMON,
                     int32_t(std::min<int64_t>(v, COUNT_NOT_TRESURE_MAX)));
}
int32_t Trip::GetCountNotTresureRare() {
    return App().GetSaveInt(AppData::SAVEI_COUNT_NOT_TRESURE_RARE);
}
int32_t Trip::GetCountNotTresureUncommon() {
    return App().GetSaveInt(AppData::SAVEI_COUNT_NOT_TRESURE_UNCOMMON);
}
void Trip::InitCountNotTresureRare() {
    App().SetSaveInt(AppData::SAVEI_COUNT_NOT_TRESURE_RARE, 0);
}
void Trip::InitCountNotTresureUncommon() {
    App().SetSaveInt(AppData::SAVEI_COUNT_NOT_TRESURE_UNCOMMON, 0);
}

}  // namespace game::trip
