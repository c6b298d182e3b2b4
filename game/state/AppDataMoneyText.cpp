// Money texts shared by every screen.

#include "game/state/AppData.h"

namespace game::main {

using core::String;

String AppData::CommaSeparate(int64_t value) {
    // Digits from the last one, a comma before each further group of three.
    uint64_t v = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    char16_t buf[32];
    int n = 0, placed = 0;
    do {
        if (placed > 0 && placed % 3 == 0)
            buf[n++] = u',';
        buf[n++] = char16_t(u'0' + v % 10);
        v /= 10;
        ++placed;
    } while (v);
    if (value < 0)
        buf[n++] = u'-';
    std::u16string text(buf, size_t(n));
    return String(std::u16string(text.rbegin(), text.rend()));
}

String AppData::GetCurrncy() {
    return String(u"Ｇ");
}

bool AppData::DollarDisplay() const {
    return GetSysInt(SYSSAVEI_CURRENCY) == 1;
}

}  // namespace game::main
