// Money texts shared by every screen.

#include "game/state/AppData.h"

namespace game::state {

using core::String;

String AppData::CommaSeparate(int64_t value) {
    // Filled from the last digit backwards, a comma before each further group
    // of three; the text is copied once, into the string.
    uint64_t v = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    char16_t buf[32];
    size_t at = sizeof buf / sizeof buf[0];
    int placed = 0;
    do {
        if (placed > 0 && placed % 3 == 0)
            buf[--at] = u',';
        buf[--at] = char16_t(u'0' + v % 10);
        v /= 10;
        ++placed;
    } while (v);
    if (value < 0)
        buf[--at] = u'-';
    return String(std::u16string_view(buf + at, sizeof buf / sizeof buf[0] - at));
}

String AppData::GetCurrncy() {
    return String(u"Ｇ");
}

bool AppData::DollarDisplay() const {
    return GetSysInt(SYSSAVEI_CURRENCY) == 1;
}

}  // namespace game::state
