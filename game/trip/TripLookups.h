#pragma once
// The answers the trip lookups keep for an id outside their tables: the
// previous answer, as the game's shared result arrays held it. A part of the
// world (WorldState::Part), so a fresh world starts them over.

#include <array>
#include <cstdint>

#include "game/state/WorldState.h"
#include "game/trip/MoveSalesCustomer.h"

namespace game::trip {

struct TripLookups {
    MoveLikeSweets likeSweets;
    std::array<int32_t, 3> tempParam{};
    std::array<double, 3> tempParamUpMag{};
    std::array<int32_t, 10> t_lim{};
    std::array<int32_t, 6> t_lim_c{};
    std::array<int32_t, 6> retC{};
    int32_t estimateAmount = 0;

    static TripLookups& Get() { return state::WorldState::Get().Part<TripLookups>(); }
};

}  // namespace game::trip
