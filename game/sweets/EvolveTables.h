#pragma once
// The evolution patterns in the order they are tested (a later success
// replaces an earlier one) and the topping categories.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace game::sweets {

struct EvolveRow {
    int16_t result;
    std::array<int16_t, 5> pattern;  // base id, then the categories needed; -1 unused
    int16_t flag;                    // the discovery's story flag
    int16_t bonus;
};

inline constexpr std::array<EvolveRow, 24> kEvolutions{{
    {34, {0, 501, 502, -1, -1}, 22, 20},     {6, {0, 503, 503, -1, -1}, 23, 20},
    {44, {49, 502, 502, 504, -1}, 24, 120},  {21, {6, 503, 503, 503, -1}, 25, 120},
    {50, {1, 501, 508, 508, -1}, 26, 20},    {47, {53, 503, 503, 502, -1}, 27, 140},
    {30, {2, 502, 504, -1, -1}, 28, 20},     {46, {44, 502, 502, 502, 507}, 29, 120},
    {5, {54, 504, 502, -1, -1}, 30, 20},     {42, {30, 502, 502, 502, 504}, 31, 140},
    {39, {42, 505, 506, 509, 504}, 32, 200}, {41, {2, 502, 508, -1, -1}, 33, 40},
    {43, {2, 502, 507, -1, -1}, 34, 40},     {52, {5, 502, 504, -1, -1}, 35, 40},
    {29, {0, 502, 508, -1, -1}, 36, 20},     {35, {29, 502, 502, 508, 504}, 37, 120},
    {45, {21, 503, 503, 503, 504}, 38, 160}, {51, {1, 501, 507, 507, 502}, 39, 140},
    {48, {46, 504, 510, 502, 502}, 40, 160}, {49, {41, 502, 502, 508, -1}, 41, 100},
    {54, {0, 504, 508, -1, -1}, 42, 20},     {53, {54, 502, 502, -1, -1}, 43, 40},
    {1, {2, 502, 502, -1, -1}, 44, 20},      {40, {43, 503, 503, 502, -1}, 45, 40},
}};

// Category of each material id 0..113 (0: none), 500 added.
inline constexpr std::array<int8_t, 114> kCategory = [] {
    std::array<int8_t, 114> c{};
    auto set = [&c](int8_t cat, std::initializer_list<int> ids) {
        for (int id : ids)
            c[size_t(id)] = cat;
    };
    set(1, {4, 9, 16, 59});
    set(2, {10, 17, 37, 73, 79, 98, 107});
    set(3, {11, 24, 36, 66, 67, 82, 86, 92, 93, 94, 95, 102, 104, 105, 108, 110});
    set(4, {70, 72, 75, 78, 97, 101});
    set(5, {64});
    set(6, {65});
    set(7, {57, 58, 60, 61, 62, 63, 68, 81, 87, 88, 103, 111, 112, 113});
    set(8, {31, 32, 33, 76, 106});
    set(9, {80});
    set(10, {14, 100});
    return c;
}();

}  // namespace game::sweets
