// The pool's and the clerk list's walks. A place that holds no person
// answers as an empty place does.

#include "game/floor/FloorLists.h"

#include <algorithm>
#include <array>

#include "game/floor/FloorDraw.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"

namespace game::floor {

using namespace persons;

// Walks the pool and the clerk list for the tick's updates and collects the present figures for
// drawing. The update walks move a person first and judge the new position afterwards;
// SendPersonHome is the common end of a customer's visit, while clerks are taken off their list
// instead. The questions and the scene reads leave the persons unchanged.
void SendPersonHome(int32_t i) {
    Human* h = PoolPerson(i);
    if (!h)
        return;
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

// The update runs even for an absent person; only the reset asks for presence.
void UpdatePersonAndReset(int32_t i) {
    Human* h = PoolPerson(i);
    if (!h)
        return;
    h->Update();
    // Read again: the update may have ended the visit.
    if (PersonOffScreen(h->GetDrawX()) && h->exist_)
        SendPersonHome(i);
}

void UpdatePersons() {
    const std::span<Human* const> pool = PoolPersons();
    for (size_t i = 0; i < pool.size(); ++i) {
        Human* h = pool[i];
        if (!h)
            continue;
        if (!h->exist_) {
            h->effectBurst_.clear();
            continue;
        }
        h->Update();
        // At x 270 or -30 the visit ends, at 269 or -29 it goes on. The exist_ test keeps a visit
        // that Update itself ended from being reset a second time.
        if (PersonOffScreen(h->GetDrawX()) && h->exist_)
            SendPersonHome(int32_t(i));
    }
}

void UpdateClerks() {
    auto& clerks = save::HeldWorld::Get().clerk_;
    for (int32_t i = 0; size_t(i) < clerks.size(); ++i) {
        Human* c = PersonIn(clerks, i);
        if (!c)
            continue;
        if (!c->exist_) {
            c->effectBurst_.clear();
            continue;
        }
        c->Update();
        Human* after = PersonIn(clerks, i);
        // A clerk at x 0 or 240 stays, one at -1 or 241 is removed. The 0 given for an emptied
        // place therefore never removes anyone.
        if (ClerkOffScreen(after ? after->GetDrawX() : 0))
            RemoveClerk(i);
    }
}

bool AnyPersonInState(int32_t s) {
    const std::span<Human* const> pool = PoolPersons();
    return std::any_of(pool.begin(), pool.end(),
                       [s](const Human* h) { return h ? h->state_ == s : s == 0; });
}

bool SomeoneInside() {
    return PoolPass().Find(
        int32_t(save::HeldWorld::Get().humans_.size()),
        [](int32_t, const Human& h) { return h.exist_ && InsideY(h.GetDrawY()); });
}

int32_t RegisterClerkId() {
    const auto& roster = state::WorldState::Get().clerkManage_;
    // Both limits are needed: the roster may be shorter than six, and entries past the sixth do
    // not count.
    for (size_t i = 0; i < roster.size() && i < 6; ++i) {
        const Human* c = SeekClerkFromId(roster[i]);
        if (c && c->role_ == Human::ROLE_CHARGE_AND_REGI)
            return c->id_;
    }
    return -1;
}

size_t ScenePersons(int32_t& from, std::span<ScenePerson> out) {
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

size_t SceneClerks(int32_t& from, std::span<SceneClerk> out) {
    auto& clerks = save::HeldWorld::Get().clerk_;
    // A local place, as for the persons.
    int32_t at = from;
    size_t n = 0;
    // The values meet SceneClerk's fields by position. All are int32_t, so state and frame
    // exchanged would still compile.
    for (const int32_t count = int32_t(clerks.size()); at < count && n < out.size(); ++at)
        if (const Human* c = PersonIn(clerks, at); c && c->exist_)
            out[n++] = {at,        c->GetDrawX(), c->GetDrawY(),    c->state_,
                        c->frame_, c->fukidashi_, c->fukidashiWait_};
    from = at;
    return n;
}

void InstallFloor() {
    // Fills the kept persons at start-up, so the first NoticePerson calls find one ready instead
    // of creating it.
    PrepareNoticePersons();
}

}  // namespace game::floor
