#pragma once
// The legacy Hindi font mapping's tables, generated at build time from
// content/lang/hindi_legacy.txt by tools/gen_hindi_tables.py.

#include <string_view>

namespace tovel::vanta::util::hindi {

struct Entry {
    std::u16string_view source;
    std::u16string_view replacement;  // as stored, before preparation
};

extern const Entry kEntries[217];
// Codes that no usable replacement may contain.
extern const char16_t kExcluded[29];

}  // namespace tovel::vanta::util::hindi
