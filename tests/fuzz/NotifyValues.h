#pragma once
// The body of the notification-value fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// Input: the bytes of one delivered value as UTF-8. The ticket parser must
// answer -1 or a number in 0 .. 2^31 - 1, and a number only for a value of
// at most 64 characters that is "ticket_" and decimal digits whose value it
// is; a crash or a foreign exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/core/String.h"
#include "game/screen/TicketValue.h"

namespace fuzz {

inline void RunNotifyValue(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const core::String value = core::String::FromUtf8(bytes);
    const int32_t n = game::screen::ParseTicketValue(value);
    if (n == -1)
        return;
    if (n < 0)
        std::abort();
    const std::u16string_view v = value.view();
    if (v.size() > 64 || v.substr(0, 7) != u"ticket_" || v.size() == 7)
        std::abort();
    int64_t back = 0;
    for (char16_t c : v.substr(7)) {
        if (c < u'0' || c > u'9')
            std::abort();
        back = back * 10 + (c - u'0');
    }
    if (back != n)
        std::abort();
}

}  // namespace fuzz
