#pragma once
// The parameters of a liked sweet that persons read: the eleven fields of a
// Sweets that the person table sets or copies (a row never needs the rest of
// a sweet, so a row stays small and cheap to build). Defaults are those of an
// empty Sweets.

#include <cstdint>

namespace game::data {

struct LikedSweet {
    int32_t finalAppearance_ = 0, finalTaste_ = 0, finalFlavor_ = 0;
    int32_t calory_ = 0, temperature_ = 0;
    int32_t wayou_ = 0, flavor_ = 0;
    int32_t imageColor_ = 0, sweet_ = 0, tex_ = 3, sucretKind_ = 0;
};

}  // namespace game::data
