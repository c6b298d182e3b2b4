/*
 * Gives tests a vector-like way to write the world's one timeline. Input flows through push_back,
 * which turns an entry into a newly made event; assignment, assign and resize all build on it. The
 * list itself lives in the held world, so game code sees a change at once.
 */
#pragma once
// The running timeline filled from the few fields the trip state reads: each
// entry becomes a real event of save::HeldWorld's list.

#include <vector>

#include "game/save/SaveParts.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripItemValues.h"

namespace sweetshop::test {

// Holds no data of its own: two instances show and change the same list.
class TimelineEntries {
  public:
    using Entry = game::trip::TimelineEntry;

    TimelineEntries& operator=(const std::vector<Entry>& entries) {
        List().clear();
        for (const Entry& e : entries)
            push_back(e);
        return *this;
    }
    // Copies six fields; the rest of the event keeps what its constructor gives.
    void push_back(const Entry& e) {
        auto m = core::New<game::trip::MoveSellOccurence>();
        m->releaseTime_ = e.releaseTime;
        m->kind_ = e.kind;
        m->nowHaveAmount_ = e.nowHaveAmount;
        m->rewardEvent_ = e.rewardEvent;
        m->rewardMedal_ = e.rewardMedal;
        m->rewardItem_ = e.rewardItem;
        List().push_back(m);
    }
    // Each of the n events is a separate object, so changing one leaves the others alone.
    void assign(size_t n, const Entry& e) {
        List().clear();
        for (size_t i = 0; i < n; ++i)
            push_back(e);
    }
    // Shortens from the back and pads with default entries, so the events at the front survive.
    void resize(size_t n) {
        while (List().size() > n)
            List().pop_back();
        while (List().size() < n)
            push_back(Entry{});
    }
    void clear() { List().clear(); }
    bool empty() const { return List().empty(); }
    size_t size() const { return List().size(); }

  private:
    // Fetched anew on each call, so no reference to an older list is kept.
    static game::trip::Timeline& List() {
        return game::save::HeldWorld::Get().allMoveSellOccurenece_;
    }
};

}  // namespace sweetshop::test
