#pragma once
// The built-in table of raw zone offsets that answers off the phone.

#include <cstdint>
#include <string_view>

namespace java::native {

struct ZoneOffset {
    std::u16string_view id;
    // Milliseconds east of UTC, daylight saving left out.
    int32_t offset;
};

// In ascending order of offset; ids are unique.
extern const ZoneOffset kZoneOffsets[];
extern const int32_t kZoneOffsetCount;

}  // namespace java::native
