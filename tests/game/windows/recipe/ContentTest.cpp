// The sprites the information windows and the tasting party draw, as the
// project's common, effect and box sets describe them.

#include <gtest/gtest.h>

#include "tests/game/ContentSets.h"

namespace sweetshop::test {
namespace {

TEST(SweetsInfoContent, TheSetsHaveTheFramesTheWindowsDraw) {
    struct Row {
        const char* set;
        int32_t seb, atLeast;
    } rows[] = {
        {"com", 6, 1},    {"com", 10, 1},  {"com", 16, 4},   {"com", 40, 12},   {"com", 58, 10},
        {"com", 69, 10},  {"com", 72, 2},  {"com", 73, 3},   {"com", 95, 1},    {"com", 100, 12},
        {"com", 120, 12}, {"com", 124, 1}, {"com", 125, 2},  {"com", 127, 1},   {"com", 132, 2},
        {"com", 170, 1},  {"com", 190, 1}, {"com", 191, 1},  {"com", 193, 2},   {"com", 264, 2},
        {"com", 297, 10}, {"com", 368, 1}, {"effect", 4, 3}, {"effect", 10, 6}, {"box", 0, 25},
        {"box", 4, 1},
    };
    const auto com = SetEntries("com", "com.dat");
    const auto effect = SetEntries("effect", "effect.dat");
    const auto box = SetEntries("box", "box.dat");
    for (const Row& r : rows) {
        const auto& entries = std::string(r.set) == "com"      ? com
                              : std::string(r.set) == "effect" ? effect
                                                               : box;
        EXPECT_GE(Frames(entries, r.seb), r.atLeast) << r.set << " " << r.seb;
    }
    // The share button's picture.
    EXPECT_NE(com.find("img/401.png"), com.end());
}

}  // namespace
}  // namespace sweetshop::test
