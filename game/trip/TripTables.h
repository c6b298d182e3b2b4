#pragma once
// The row types of the travelling sales' master tables. The rows themselves
// are generated from content/travel at build time (tools/gen_trip_tables.py
// writes TripTableData.h); texts stay in the literals' static storage and
// become Strings without allocating.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/core/String.h"
#include "game/data/TalkString.h"

namespace game::trip::tables {

struct CustomerRow {
    std::u16string_view name, caption;
    int32_t money = 0, genre = 0;
    int32_t appearance = 0, taste = 0, flavor = 0, sweet = 0, tex = 0;
    int32_t buyBase = 0, damageBase = 0, kutikomi = 0, charm = 0;
    std::array<int32_t, 3> items{};
};

struct ItemRow {
    data::TalkText name;
    int32_t weight, rare, stamina, charm, kutikomi;
    double upStamina, upCharm, upKutikomi, reduce;
    std::u16string_view caption;
};

struct LevelRow {
    int32_t from;
    double factor;
    int32_t next, divisor;
};

// Material effect {sweet, cap, tex, cap, temperature, cap, price, cap,
// calories, cap}, the experience of one item, clerk effect {cooking, cap,
// speed, cap, stocking, cap}.
struct UseRow {
    std::array<int32_t, 10> material;
    int32_t exp;
    std::array<int32_t, 6> clerk;
};

// {item, amount} three times; an empty slot is {-1, 0}.
struct RecipeRow {
    std::array<int32_t, 6> slots;
    bool offered;
};

struct ProductRow {
    std::u16string_view pattern, argument;
    int32_t rare;
    bool translated;
};

enum class LogKind : uint8_t {
    Fixed,
    Fallback,
    Place,
    Sale,
    Arrival,
    CallIn,
    Departure,
    Stage,
    Treasure
};

struct LogRow {
    LogKind kind;
    std::u16string_view text;
};

struct PlaceRow {
    std::u16string_view name, caption, timed;
};

struct RewardRow {
    std::u16string_view pattern, argument;
    bool translated;
};

inline core::String Text(std::u16string_view v) {
    return core::String::Static(v.data(), int32_t(v.size()));
}

}  // namespace game::trip::tables
