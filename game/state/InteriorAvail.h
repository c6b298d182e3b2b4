#pragma once
// How many styles of an interior part are obtained, without making the
// list AppData::GetListAvailInterior gives: the hourly checks ask often.

#include <cstdint>

namespace game::state {

// type as GetListAvailInterior takes it; 0 for an unknown one.
int32_t CountAvailInterior(int32_t type);

}  // namespace game::state
