#pragma once
// A fresh world for the master-data cases: world state, game context, the
// calls into later pieces reset, and a scripted random source; Game() (of
// the state fixture) gives a game-state object with both records.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/data/GatyaItem.h"
#include "game/making/OwnedItems.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {

class MasterTest : public StateTest {
  protected:
    MasterTest() { Clean(); }
    ~MasterTest() override { Clean(); }
    static void Clean() {
        game::state::WorldState::Reset();
        game::data::GatyaItem::ResetCampaign();
    }
    // What the player holds: owned items and trip items, as (id, count).
    using Counts = std::vector<std::pair<int32_t, int32_t>>;
    static Counts HeldItems() {
        Counts out;
        for (int32_t id = 0; id < 128; ++id)
            if (const int32_t n = game::making::GetKindItem(id); n > 0)
                out.emplace_back(id, n);
        return out;
    }
    static Counts TripItems() {
        Counts out;
        const auto& have = game::state::WorldState::Get().haveEquipItemAll_;
        for (int32_t id = 0; id < int32_t(have.size()); ++id)
            if (have[size_t(id)] != 0)
                out.emplace_back(id, have[size_t(id)]);
        return out;
    }
    // The draws AppData::Random gives from now on; past the script a case
    // fails and 0 is answered. Bounds are recorded.
    void Script(std::initializer_list<int32_t> draws) {
        draws_.assign(draws);
        game::state::GameContext::Current().randomScript_ = [this](int32_t n) {
            bounds_.push_back(n);
            if (draws_.empty()) {
                ADD_FAILURE() << "unscripted draw of bound " << n;
                return 0;
            }
            const int32_t d = draws_.front();
            draws_.pop_front();
            return d;
        };
    }
    // Every draw answers f(bound).
    template <class F>
    void Draws(F f) {
        game::state::GameContext::Current().randomScript_ = [this, f](int32_t n) {
            bounds_.push_back(n);
            return f(n);
        };
    }

    std::deque<int32_t> draws_;
    std::vector<int32_t> bounds_;
};

inline std::string U8(const core::String& s) {
    return s.IsNull() ? std::string("<null>") : s.ToUtf8();
}

}  // namespace sweetshop::test
