// A running trip: the truck's animation, the reveal of the events whose
// time has come, the end in success or failure, the payout and the past logs.

#include <algorithm>

#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/travel/TripSimulation.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormShared.h"

namespace game::trip {

using state::AppData;
using state::WorldState;
using travel::TripClock;
using M = MoveSellOccurence;

namespace {

Timeline& Running() {
    return save::HeldWorld::Get().allMoveSellOccurenece_;
}

// The game record shows the trip as its latest event in timeline order
// stands: reveals are not in that order (an inserted event comes a fifth of
// a slot after the sale behind it), and the takings must never go back.
void Show(const M& e) {
    Trip::SetMoveSalesUriageSum(e.nowMoney_);
    Trip::SetMoveSalesCharm(e.nowCharm_);
    Trip::SetMoveSalesStamina(e.nowStamina_);
    Trip::SetMoveSalesKutikomi(e.nowKutikomi_);
    Trip::SetMoveSalesSalesLv(e.nowSalesLv_);
}

void ActAll(Timeline& list) {
    for (auto& e : list)
        e->acted_ = true;
}

// Walks back from the end; the test i-- > 0 keeps the unsigned index from wrapping. Gives -1 when
// nothing is acted or the list is empty.
int32_t LastActed(const Timeline& list) {
    for (size_t i = list.size(); i-- > 0;)
        if (list[i]->acted_)
            return int32_t(i);
    return -1;
}

}  // namespace

void Trip::UpdateMoveTrack() {
    WorldState& w = WorldState::Get();
    // Integer division makes the speed climb in steps: frames 21 to 31 still add 0, frames 32 to
    // 63 add 1 each. A counter of -1 means the animation is idle.
    if (w.nowMoveStartFrame_ >= 21)
        w.trackX += w.nowMoveStartFrame_ / 32;
    if (w.nowMoveEndFrame_ >= 13) {
        // The truck brakes as the counter grows: at frame 13 it moves 127 / 29 = 4, at frame 100
        // it moves 40 / 29 = 1. It is held at 10 once it would pass that point.
        w.trackX -= (140 - w.nowMoveEndFrame_) / 29;
        if (w.trackX <= 9)
            w.trackX = 10;
    }
    if (w.nowMoveStartFrame_ >= 0 && ++w.nowMoveStartFrame_ > MOVE_START_FRAMES)
        w.nowMoveStartFrame_ = -1;
    if (w.nowMoveEndFrame_ >= 0 && ++w.nowMoveEndFrame_ > MOVE_END_FRAMES) {
        w.nowMoveEndFrame_ = -1;
        w.beforeTresureWait_ = TRESURE_WAIT_FRAMES;
    }
}

// Runs one tick of the trip: a pending failure is settled first, then a timeline already closed by
// a return entry, then the reveals. A failure state of 2 has to come first, because EndMoveSales
// has by then put a return entry at the end and that branch would return early.
void Trip::UpdateMoveSaleAll() {
    AppData* app = AppData::GetInstance();
    if (!app || !app->CheckGetServerTimeIs())
        return;
    WorldState& w = WorldState::Get();
    if (w.moveSalesFailedBefore_ == 2) {
        w.moveSalesFailed_ = true;
        screen::GameForm::SetMoveTrackReturn();
        w.moveSalesFailedBefore_ = 0;
        return;
    }
    Timeline& list = Running();
    if (list.empty())
        return;
    M& last = *list.back();
    if (last.kind_ == M::KIND_RETURN || last.kind_ == M::KIND_RETURN_FAILED) {
        if (!last.acted_) {
            if (!last.CheckReleaseTime())
                return;
            Show(last);
            // A failed return reached with stamina left is turned into a success. Kind and text
            // change together, and the result window later judges the trip by the kind of the last
            // entry.
            if (last.kind_ == M::KIND_RETURN_FAILED && last.nowStamina_ >= 1) {
                last.kind_ = M::KIND_RETURN;
                last.textId_ = M::TEXTID_EVENT_RETURN;
            }
        }
        ActAll(list);
        return;
    }
    if (w.moveSalesFailedBefore_ != 0)
        return;

    // One pass finds what is already shown and what still waits.
    int32_t shown = -1, waiting = 0;
    // EndMoveSales cuts and extends this list, so n and the counts are stale after it; each path
    // below that calls it returns at once.
    const int32_t n = int32_t(list.size());
    for (int32_t i = 0; i < n; ++i) {
        if (list[size_t(i)]->acted_)
            shown = i;
        else
            ++waiting;
    }
    // Sets stamina to 0 so that no negative value stays in the record, then closes the trip. State
    // 1 marks the failure as begun; the check at the top finishes it when the state is 2.
    auto failed = [&] {
        if (GetMoveSalesStamina() >= 1)
            return false;
        SetMoveSalesStamina(0);
        EndMoveSales(0);
        w.moveSalesFailedBefore_ = 1;
        return true;
    };
    if (failed())
        return;
    // One reading of the clock serves the whole pass, so the events are judged by the same moment.
    const int64_t now = TripClock::Now();
    for (int32_t i = 0; i < n; ++i) {
        M& e = *list[size_t(i)];
        if (!e.acted_ && e.releaseTime_ <= now) {
            // With the event at index 5 already shown, a late reveal at 3 still takes effect
            // through DoAffectReleaseTime, but the record keeps the figures of 5.
            e.acted_ = true;
            e.DoAffectReleaseTime();
            --waiting;
            if (i > shown) {
                shown = i;
                Show(e);
            }
            // Each reveal is tested, so a trip out of stamina never ends well.
            if (failed())
                return;
        }
        // Success needs every event revealed, the end time strictly past and CheckMoveSalesNow
        // false. The test is inside the loop but outside the reveal, so it is also reached in
        // ticks that reveal nothing.
        if (waiting == 0 && GetMoveSalesEndTime() - now < 0 && !CheckMoveSalesNow()) {
            EndMoveSales(-1);
            w.moveSalesSuccessed_ = true;
            screen::GameForm::SetMoveTrackReturn();
            return;
        }
    }
}

int32_t Trip::GetReleasedEvent() {
    int32_t n = 0;
    for (const auto& e : Running())
        n += int32_t(e->acted_);
    return n;
}

bool Trip::CheckAllMoveEventActed() {
    const Timeline& list = Running();
    return std::all_of(list.begin(), list.end(), [](const auto& e) { return e->acted_; });
}

int32_t Trip::GetNowLogReleasedEvent() {
    int32_t n = 0;
    for (const auto& e : windows::SubFormShared::Get().travel.nowLogVector_)
        n += int32_t(e->acted_ || e->kind_ == M::KIND_RETURN || e->kind_ == M::KIND_RETURN_FAILED);
    return n;
}

// An endTask of -1 means success; other values mean failure and cut the unrevealed tail. The
// boosts are cleared before the empty check, so they end even without a timeline.
void Trip::EndMoveSales(int32_t endTask) {
    auto& shared = windows::SubFormShared::Get().travel;
    shared.itemDropBoost_ = 0;
    shared.titleCustomerBoost_ = 0;
    Timeline& list = Running();
    if (list.empty())
        return;
    const bool log = shared.thisLogIsNowMove_;
    if (endTask != -1) {
        // Nothing revealed is dropped, and the departure always stays.
        const size_t keep = size_t(std::max(LastActed(list), 0)) + 1;
        // With events 0 to 6 and the last acted one at 4, keep is 5 and events 5 and 6 go. With
        // none acted, LastActed gives -1 and keep is 1. An unrevealed event in front of the last
        // acted one stays.
        if (list.size() > keep)
            list.resize(keep);
        if (log && shared.nowLogVector_.size() > keep)
            shared.nowLogVector_.resize(keep);
    }
    const M& kept = *list.back();
    const int64_t time = kept.releaseTime_, hour = kept.releaseTimeHour_,
                  minute = kept.releaseTimeMinute_;
    const bool success = endTask == -1;
    const int32_t text = success ? M::TEXTID_EVENT_RETURN : M::TEXTID_EVENT_RETURN_FAILED;
    const int32_t kind = success ? M::KIND_RETURN : M::KIND_RETURN_FAILED;
    auto close = [&](Timeline& into) {
        // Each list gets a return entry of its own, stamped with the time of the last event kept.
        into.push_back(core::New<M>(text, kind, 0, true));
        M& e = *into.back();
        e.releaseTime_ = time;
        e.releaseTimeHour_ = hour;
        e.releaseTimeMinute_ = minute;
    };
    close(list);
    if (log)
        close(shared.nowLogVector_);
}

// Relies on successMoveSale, which MakeMoveSalesResultForm sets, and clears the sum once it is
// paid. A failed trip with 1001 pays 500, the half cut down by integer division, plus
// RoundNum(500).
void Trip::GetMoveSalesMoney() {
    AppData& app = *AppData::GetInstance();
    const int32_t s = GetMoveSalesUriageSum();
    if (windows::SubFormShared::Get().travel.successMoveSale) {
        app.AddMoney(s);
    } else {
        const int32_t h = s / 2;
        app.AddMoney(h + AppData::RoundNum(h));
    }
    SetMoveSalesUriageSum(0);
}

void Trip::CopyVector(const Timeline& src, Timeline& dst) {
    // Without this, copying a list onto itself would clear the source before it is read.
    if (&src == &dst)
        return;
    dst.clear();
    dst.insert(dst.end(), src.begin(), src.end());
}

void Trip::SaveLogToPastLog() {
    save::HeldWorld& h = save::HeldWorld::Get();
    // Shifts from the oldest slot upward; starting with the newest would spread one trip over all
    // four slots. The running list is left as it was, which TripResult::PaidOut builds on.
    CopyVector(h.movePastLog3_, h.movePastLog4_);
    CopyVector(h.movePastLog2_, h.movePastLog3_);
    CopyVector(h.movePastLog1_, h.movePastLog2_);
    CopyVector(h.allMoveSellOccurenece_, h.movePastLog1_);
}

namespace {

// Counts acted and unacted entries alike; after a failure EndMoveSales has already cut the
// unrevealed tail. The sum is kept in 64 bits and capped at INT32_MAX.
int32_t SoldOf(int32_t sweet) {
    int64_t n = 0;
    for (const auto& e : Running())
        if (e->buySweetId_ == sweet)
            n += e->buySweetsAmount_;
    return int32_t(std::min<int64_t>(n, INT32_MAX));
}

}  // namespace

int32_t Trip::GetMoveSellSucret1Amount() {
    return SoldOf(1);
}
int32_t Trip::GetMoveSellSucret2Amount() {
    return SoldOf(2);
}
int32_t Trip::GetMoveSellSucret3Amount() {
    return SoldOf(3);
}

void Trip::SetMoveSalesSucret(int32_t id, const sweets::Sweets& setSweets) {
    if (id < 1 || id > 3)
        return;
    setSweets.CopySweets(*sweets::WorldSweets::Get().moveSaleSweets_[size_t(id - 1)]);
}

void Trip::RepeatMakeRareMochi(int32_t repeat) {
    for (int32_t i = 0; i < repeat; ++i)
        screen::GameForm::DoCommandAddRareMochi();
}

}  // namespace game::trip
