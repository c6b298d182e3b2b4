// The shop screen's calls answered by the pool and the clerk list. A place
// that holds no person answers as an empty place does.

#include "game/floor/FloorLink.h"

#include <array>

#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/floor/FloorDraw.h"
#include "game/floor/Progress.h"
#include "game/floor/Roster.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/state/WorldState.h"

namespace game::floor {

namespace {

// Answers the shop screen's calls by reading the held world's pool and clerk list directly,
// keeping no copy of its own. Single questions go through OnPerson or OnClerk, which look the
// index up again each time and fall back to a given answer when the place is empty. The tick's
// walks update each present person first and test the new position afterwards, ending the visit or
// removing the clerk once off screen. Arrivals, popularity and roster work are handed on to
// functions of the same name. InstallFloor puts the link behind the screen's calls.
template <class F, class R>
R OnPerson(int32_t i, R none, F&& f) {
    Human* h = PoolPerson(i);
    return h ? f(*h) : none;
}

// The result type comes from none alone and f's answer is converted to it, so false makes a bool
// question and 0 an int one. f runs only when the place holds someone, so it needs no null test.
template <class F, class R>
R OnClerk(int32_t i, R none, F&& f) {
    Human* h = ClerkAt(i);
    return h ? f(*h) : none;
}

// Starting places of the seven shelves.
constexpr std::array<std::array<int32_t, 2>, 7> kShelfPlaces = {{
    {20, 164},
    {60, 164},
    {140, 164},
    {180, 164},
    {20, 128},
    {60, 128},
    {100, 128},
}};

}  // namespace

// Clerks who are not present add nothing, and an empty list gives 0. The total is 64 bits wide, so
// three salaries of 1,000,000,000 still add up correctly although they pass the 32-bit limit.
int64_t ClerkWages() {
    int64_t sum = 0;
    for (int32_t i = 0, n = int32_t(save::HeldWorld::Get().clerk_.size()); i < n; ++i)
        if (Human* h = ClerkAt(i); h && h->exist_)
            sum += h->salary_;
    return sum;
}

void RepairAfterReadError(bool placeShelves) {
    for (int32_t i = 0, n = int32_t(save::HeldWorld::Get().humans_.size()); i < n; ++i) {
        // comeAmountLimit_ alone decides: a person who is not present is sent home too, while one
        // at 0 or below keeps the script.
        if (Human* h = PoolPerson(i); h && h->comeAmountLimit_ > 0) {
            h->InitGoHome();
            h->ClearScript();
        }
    }
    for (int32_t i = 0, n = int32_t(save::HeldWorld::Get().clerk_.size()); i < n; ++i)
        if (Human* h = ClerkAt(i); h && h->exist_)
            h->ClearScript();
    if (!placeShelves)
        return;
    auto& shelves = data::ShopObjects::Get().shelf_;
    // Bounded by both lengths: shelves beyond the seventh stay where they are, and a shorter list
    // is not overrun. Index 4, for example, goes to (20, 128).
    for (size_t i = 0; i < shelves.size() && i < kShelfPlaces.size(); ++i) {
        shelves[i].x_ = kShelfPlaces[i][0];
        shelves[i].y_ = kShelfPlaces[i][1];
    }
}

int32_t FloorLink::PersonCount() {
    return int32_t(save::HeldWorld::Get().humans_.size());
}
bool FloorLink::PersonPresent(int32_t i) {
    return OnPerson(i, false, [](Human& h) { return h.exist_; });
}
int32_t FloorLink::PersonX(int32_t i) {
    return OnPerson(i, 0, [](Human& h) { return h.GetDrawX(); });
}
int32_t FloorLink::PersonY(int32_t i) {
    return OnPerson(i, 0, [](Human& h) { return h.GetDrawY(); });
}
int32_t FloorLink::PersonFrame(int32_t i) {
    return OnPerson(i, 0, [](Human& h) { return h.frame_; });
}
int32_t FloorLink::PersonBurstCount(int32_t i) {
    return OnPerson(i, 0, [](Human& h) { return int32_t(h.effectBurst_.size()); });
}
int32_t FloorLink::PersonState(int32_t i) {
    return OnPerson(i, 0, [](Human& h) { return h.state_; });
}
int32_t FloorLink::PersonComeLimit(int32_t i) {
    return OnPerson(i, 0, [](Human& h) { return h.comeAmountLimit_; });
}
void FloorLink::SetPersonMoneyLevel(int32_t i, int32_t level) {
    if (Human* h = PoolPerson(i))
        h->money_lv_ = level;
}
// One plain update, without the presence test and the off-screen check that UpdatePersons puts
// around it.
void FloorLink::UpdatePerson(int32_t i) {
    if (Human* h = PoolPerson(i))
        h->Update();
}
void FloorLink::ClearPersonBurst(int32_t i) {
    if (Human* h = PoolPerson(i))
        h->effectBurst_.clear();
}
void FloorLink::SendPersonHome(int32_t i) {
    Human* h = PoolPerson(i);
    if (!h)
        return;
    // InitGoHome comes before the assignments, so the values set below stand whatever it wrote to
    // those fields.
    h->InitGoHome();
    h->exist_ = false;
    h->ClearScript();
    h->enterShopNow_ = false;
    h->haveAmount_ = 0;
    h->purchaseAmount_ = 0;
    h->pickSucretFlag_ = false;
    h->dashNow_ = false;
    h->SetFukidashi(-1, -1, -1);
}

void FloorLink::UpdatePersons() {
    const std::span<Human* const> pool = PoolPersons();
    for (size_t i = 0; i < pool.size(); ++i) {
        Human* h = pool[i];
        if (!h)
            continue;
        // An absent person gets no update, so bursts left from the visit are emptied here;
        // otherwise PersonBurstCount would go on counting them.
        if (!h->exist_) {
            h->effectBurst_.clear();
            continue;
        }
        h->Update();
        // Read again: the update may have ended the visit.
        if (PersonOffScreen(h->GetDrawX()) && h->exist_)
            SendPersonHome(int32_t(i));
    }
}

void FloorLink::UpdateClerks() {
    auto& clerks = save::HeldWorld::Get().clerk_;
    // The length is read at every step because RemoveClerk can shorten the list. With clerks A, B
    // and C, removing B at index 1 moves C there; the loop goes on to 2 and ends, and C waits for
    // the next walk.
    for (int32_t i = 0; size_t(i) < clerks.size(); ++i) {
        Human* c = PersonIn(clerks, i);
        if (!c)
            continue;
        if (!c->exist_) {
            c->effectBurst_.clear();
            continue;
        }
        c->Update();
        // Looked up again instead of using c, so that a change the update made to the list is
        // seen. An emptied place reads as x 0, which counts as on screen, so nothing is removed
        // for it.
        Human* after = PersonIn(clerks, i);
        if (ClerkOffScreen(after ? after->GetDrawX() : 0))
            floor::RemoveClerk(i);
    }
}

// Presence is not tested: an absent person counts with the state last held. An empty pool gives
// false, even for state 0.
bool FloorLink::AnyPersonInState(int32_t s) {
    const std::span<Human* const> pool = PoolPersons();
    // A place without a person answers state 0.
    return std::any_of(pool.begin(), pool.end(),
                       [s](const Human* h) { return h ? h->state_ == s : s == 0; });
}

// Presence and height must hold for the same person. Someone at y 169 or 184 counts, someone at
// 170 or 185 does not.
bool FloorLink::SomeoneInside() {
    return PoolPass().Find(
        PersonCount(), [](int32_t, const Human& h) { return h.exist_ && InsideY(h.GetDrawY()); });
}

// Reads the scene in batches: the caller passes the same from again until it reaches the pool's
// length. With five places, persons present at 0, 2 and 4 and room for two, the first call writes
// 0 and 2 and leaves from at 3; the second writes 4 and leaves it at 5.
size_t FloorLink::ScenePersons(int32_t& from, std::span<ScenePerson> out) {
    const std::span<Human* const> pool = PoolPersons();
    const int32_t count = int32_t(pool.size());
    // A local place: a store to out could otherwise change from.
    int32_t at = std::max(from, 0);
    size_t n = 0;
    for (; at < count && n < out.size(); ++at)
        if (const Human* h = pool[size_t(at)]; h && h->exist_)
            out[n++] = {at, h->GetDrawX(), h->GetDrawY(), h->frame_,
                        int32_t(h->effectBurst_.size())};
    from = at;
    return n;
}

// Entries carry the clerk's list index, so with clerk 1 absent they read 0 and 2. A removal shifts
// those indexes, so the batches of one scene belong between two UpdateClerks walks.
size_t FloorLink::SceneClerks(int32_t& from, std::span<SceneClerk> out) {
    auto& clerks = save::HeldWorld::Get().clerk_;
    // A local place, as for the persons.
    int32_t at = from;
    size_t n = 0;
    for (const int32_t count = int32_t(clerks.size()); at < count && n < out.size(); ++at)
        if (const Human* c = PersonIn(clerks, at); c && c->exist_)
            out[n++] = {at,        c->GetDrawX(), c->GetDrawY(),    c->state_,
                        c->frame_, c->fukidashi_, c->fukidashiWait_};
    from = at;
    return n;
}

int32_t FloorLink::ClerkCount() {
    return int32_t(save::HeldWorld::Get().clerk_.size());
}
bool FloorLink::ClerkPresent(int32_t i) {
    return OnClerk(i, false, [](Human& h) { return h.exist_; });
}
int32_t FloorLink::ClerkX(int32_t i) {
    return OnClerk(i, 0, [](Human& h) { return h.GetDrawX(); });
}
int32_t FloorLink::ClerkY(int32_t i) {
    return OnClerk(i, 0, [](Human& h) { return h.GetDrawY(); });
}
int32_t FloorLink::ClerkState(int32_t i) {
    return OnClerk(i, 0, [](Human& h) { return h.state_; });
}
int32_t FloorLink::ClerkFrame(int32_t i) {
    return OnClerk(i, 0, [](Human& h) { return h.frame_; });
}
// The answer for nobody is -1, the same balloon number SendPersonHome sets to clear one.
int32_t FloorLink::ClerkFukidashi(int32_t i) {
    return OnClerk(i, -1, [](Human& h) { return h.fukidashi_; });
}
int32_t FloorLink::ClerkFukidashiWait(int32_t i) {
    return OnClerk(i, 0, [](Human& h) { return h.fukidashiWait_; });
}
void FloorLink::SetClerkFukidashi(int32_t i, int32_t balloon, int32_t frames, int32_t delay) {
    if (Human* h = ClerkAt(i))
        h->SetFukidashi(balloon, frames, delay);
}
void FloorLink::UpdateClerk(int32_t i) {
    if (Human* h = ClerkAt(i))
        h->Update();
}
void FloorLink::ClearClerkBurst(int32_t i) {
    if (Human* h = ClerkAt(i))
        h->effectBurst_.clear();
}
void FloorLink::RemoveClerk(int32_t i) {
    // The floor:: prefix is needed here and in the calls like it below: without it the name would
    // find this member first and the call would recurse without end.
    floor::RemoveClerk(i);
}

void FloorLink::CulcAndSetExistRegiClerk() {
    floor::CulcAndSetExistRegiClerk();
}
void FloorLink::CheckDoubleClerk() {
    floor::CheckDoubleClerk();
}
bool FloorLink::CheckAddClerkOK() {
    return floor::CheckAddClerkOK();
}
int32_t FloorLink::RegisterClerkId() {
    const auto& roster = state::WorldState::Get().clerkManage_;
    // Only the first six roster entries are looked at, and ids that find no clerk are passed over.
    // Roster order settles it when several clerks have the role.
    for (size_t i = 0; i < roster.size() && i < 6; ++i) {
        const Human* c = SeekClerkFromId(roster[i]);
        if (c && c->role_ == Human::ROLE_CHARGE_AND_REGI)
            return c->id_;
    }
    return -1;
}
void FloorLink::ShopAddFriendUse() {
    floor::ShopAddFriendUse();
}
void FloorLink::AddShopHighEducate() {
    floor::AddShopHighEducate();
}
void FloorLink::AddShopSuperBoostSkill() {
    floor::AddShopSuperBoostSkill();
}
void FloorLink::CheckAndDestroyMissFriendAll() {
    floor::CheckAndDestroyMissFriendAll();
}

int32_t FloorLink::GetCustomerAmount() {
    return floor::GetCustomerAmount();
}
int32_t FloorLink::GetExistCustomer() {
    return floor::GetExistCustomer();
}
int32_t FloorLink::GetShopPopSum() {
    return floor::GetShopPopSum();
}
void FloorLink::ComeShop(int32_t id, bool enterShop, bool forceEnter, bool ignoreInvalidTime,
                         int32_t nowBand, bool noMedal) {
    // The four flags are all bool, so two of them swapped would still compile; keep the order
    // equal to the declaration's.
    floor::ComeShop(id, enterShop, forceEnter, ignoreInvalidTime, nowBand, noMedal);
}
int32_t FloorLink::GetComePasserId() {
    return floor::GetComePasserId();
}
int32_t FloorLink::GetComeAvailableId() {
    return floor::GetComeAvailableId();
}
int32_t FloorLink::GetMoreComeFromPop() {
    return floor::GetMoreComeFromPop();
}
void FloorLink::ReduceAllShelfBonusPoint() {
    floor::ReduceAllShelfBonusPoint();
}
void FloorLink::CulcPopFromAllShelf() {
    floor::CulcPopFromAllShelf();
}
void FloorLink::InitPreparePhase() {
    floor::InitPreparePhase();
}
void FloorLink::CheckRegiWait0() {
    // Answered by a static function of Human, not by one of this namespace.
    Human::CheckRegiWait0();
}
void FloorLink::UpdatePopular() {
    floor::UpdatePopular();
}
void FloorLink::CustomerTrendMonth() {
    floor::CustomerTrendMonth();
}
void FloorLink::AppearBandCustomer() {
    floor::AppearBandCustomer();
}
int32_t FloorLink::GetCustomerRegiAmount() {
    return floor::GetCustomerRegiAmount();
}
void FloorLink::EraseAllCustomerRootToShelf(int32_t shelf) {
    floor::EraseAllCustomerRootToShelf(shelf);
}
void FloorLink::EraseAllTargetStock(int32_t kind) {
    floor::EraseAllTargetStock(kind);
}

int32_t FloorLink::GetAvailableCustomerAmount() {
    return floor::GetAvailableCustomerAmount();
}
int32_t FloorLink::GetAbsolutelyComeAvailableId() {
    return floor::GetAbsolutelyComeAvailableId();
}

// ---- progression: the customers' requests, and the screen's story, plans,
// unlocks and opening answered by Progress.h.
void FloorLink::CheckHumanRequest() {
    floor::CheckHumanRequest();
}

void InstallFloor() {
    // Both links are local statics: they are built on the first call and live until the program
    // ends, so the addresses handed to Install stay valid, and a second call hands over the same
    // objects.
    static FloorLink link;
    static ProgressLink progress;
    screen::FloorCalls::Install(&link);
    screen::ShopCalls::Install(&progress);
    InstallPersonKinds();
    InstallFloorDrawing();
}

}  // namespace game::floor
