/*
 * Reads the decimal number behind a fixed prefix, giving up with -1 at the first thing that does
 * not fit.
 */
#include "game/screen/TicketValue.h"

#include <string_view>

namespace game::screen {

int32_t ParseTicketValue(const core::String& value, int32_t maxLength) {
    static constexpr std::u16string_view kPrefix = u"ticket_";
    const std::u16string_view v = value.view();
    // A negative maxLength is refused before the cast, which would turn -1 into a huge limit. The
    // <= also refuses a bare "ticket_" with no digits.
    if (maxLength < 0 || v.size() > size_t(maxLength) || v.size() <= kPrefix.size() ||
        v.substr(0, kPrefix.size()) != kPrefix)
        return -1;
    int64_t n = 0;
    for (char16_t c : v.substr(kPrefix.size())) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
        // Tested after each digit, so n never passes 21474836479 and the 64-bit sum cannot
        // overflow however long the digits run.
        if (n > INT32_MAX)
            return -1;
    }
    return int32_t(n);
}

}  // namespace game::screen
