#pragma once
// A trip over the trip state's fixture with the real timeline: the three trip
// sweets, the plan, and the departure as the order screen makes it (the end
// time stored, the running values reset, the simulation, the trip's length
// on event 0, the truck leaving).

#include <vector>

#include "framework/core/ByteArrayOutputStream.h"
#include "game/save/SaveParts.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/travel/TripFixture.h"

namespace sweetshop::test {

using game::trip::MoveSellOccurence;
using game::trip::Timeline;

constexpr int32_t kTripMinutes[] = {30, 60, 120, 240, 480};

// Rec as the big-endian stream writes them, for hand-made fixtures.
struct Rec {
    std::vector<uint8_t> b;
    Rec& B(int32_t v) {
        b.push_back(uint8_t(v));
        return *this;
    }
    Rec& S(int32_t v) { return B(v >> 8).B(v); }
    Rec& I(int64_t v) { return S(int32_t(v >> 16)).S(int32_t(v)); }
    Rec& L(int64_t v) { return I(v >> 32).I(v); }
    Rec& Str(const char* utf8) {
        const auto n = int32_t(std::char_traits<char>::length(utf8));
        I(n);
        for (int32_t i = 0; i < n; ++i)
            B(utf8[i]);
        return *this;
    }
};

inline std::vector<uint8_t> Stored(const Timeline& list) {
    auto out = core::New<java::io::ByteArrayOutputStream>();
    game::trip::WriteTimeline(*out, list);
    const core::ByteArray a = out->ToByteArray();
    return std::vector<uint8_t>(a.begin(), a.end());
}

class TripRunTest : public TripTest {
  protected:
    TripRunTest() {
        game::windows::SubFormShared::Get().travel.itemDropBoost_ = 0;
        game::windows::SubFormShared::Get().travel.titleCustomerBoost_ = 0;
        Timeline_().clear();
        auto& sweets = game::sweets::WorldSweets::Get().moveSaleSweets_;
        const int32_t prices[] = {300, 800, 20000};
        for (size_t i = 0; i < 3; ++i) {
            sweets[i]->finalAppearance_ = 40 + int32_t(i) * 30;
            sweets[i]->finalTaste_ = 60;
            sweets[i]->finalFlavor_ = 50;
            sweets[i]->sweet_ = int32_t(i) * 3;
            sweets[i]->tex_ = 3;
            sweets[i]->sucretKind_ = int32_t(i);
            sweets[i]->sellPrice_ = prices[i];
        }
    }
    static Timeline& Timeline_() { return game::save::HeldWorld::Get().allMoveSellOccurenece_; }
    static int64_t& Now() { return TripWorld::Now(); }

    // The order screen's departure.
    void Depart(int32_t place, int32_t timePlan, int32_t plan) {
        auto& held = game::save::HeldWorld::Get();
        auto& t = game::windows::SubFormShared::Get().travel;
        held.thisPlaceId_ = place;
        held.planNow_ = {plan, -1, -1, -1, -1, -1, -1};
        t.thisPlanTimeSelectId_ = timePlan;
        held.thisPlanTime_ = kTripMinutes[timePlan];
        const bool fast = WorldState::Get().event_minute_to_second;
        Trip::SetMoveSalesEndTime(Now() + held.thisPlanTime_ * (fast ? 1 : 60));
        Trip::InitAllMovaSalesParam();
        Trip::CulcMoveSaleAll();
        Trip::CulcMoveSaleAllCustomerId();
        Timeline_().front()->sellTime_ = held.thisPlanTime_;
        WorldState::Get().nowMoveStartFrame_ = 1;
        WorldState::Get().trackX = 10;
    }
};

}  // namespace sweetshop::test
