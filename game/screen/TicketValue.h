#pragma once
// The ticket values the notification service delivers, "ticket_N": outside
// data, so the number is read with its bounds checked.

#include <cstdint>

#include "framework/core/String.h"

namespace game::screen {

// N of "ticket_N" (N only decimal digits); -1 for any other value, for one
// longer than maxLength characters and for an N beyond 32 bits.
int32_t ParseTicketValue(const core::String& value, int32_t maxLength = 64);

}  // namespace game::screen
