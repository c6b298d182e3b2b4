// The rival shops under a scripted chance: their six scores with the boosts
// of contests 2 to 7 and the six draws every call makes, and their sweets
// with pieces in order, the kind from the first base and the two names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/Shelf.h"
#include "tests/game/contest/ContestFixture.h"

namespace sweetshop::test {
namespace {

using Points = Concours::Points;
using game::data::Shelf;

using Rivals = ContestTest;

TEST_F(Rivals, ScoresAreTheTablesLessOneDrawEach) {
    ScriptRandom({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Concours::SetRivalPoint(1, 1, 1), (Points{56, 56, 56, 60, 60, 60}));
    EXPECT_EQ(bounds, (std::vector<int32_t>{4, 4, 4, 4, 4, 4}));
    ScriptRandom({3, 3, 3, 3, 3, 3});
    EXPECT_EQ(Concours::SetRivalPoint(1, 1, 1), (Points{53, 53, 53, 57, 57, 57}));
    // In index order, and both rivals alike.
    ScriptRandom({0, 1, 2, 3, 0, 1});
    EXPECT_EQ(Concours::SetRivalPoint(23, 3, 2), (Points{96, 95, 94, 97, 100, 99}));
    ScriptRandom({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Concours::SetRivalPoint(12, 2, 2), (Points{67, 67, 67, 88, 88, 88}));
}

TEST_F(Rivals, ContestsTwoToSevenBoostOneScoreToTheNextTen) {
    struct Case {
        int32_t id;
        size_t index;                 // the boosted score
        std::array<int32_t, 3> byLv;  // levels 1..3
    };
    // Contest 2 level 3: 73 x 1.8 = 131.4 -> 131 -> 140; contest 7 level 3:
    // 78 x 1.8 = 140.4 -> 140, already a ten.
    const Case cases[] = {
        {2, 5, {110, 130, 140}}, {3, 4, {120, 130, 140}}, {4, 3, {120, 130, 140}},
        {5, 1, {110, 130, 140}}, {6, 2, {110, 130, 140}}, {7, 2, {110, 140, 140}},
    };
    for (const Case& c : cases)
        for (int32_t lv = 1; lv <= 3; ++lv) {
            ScriptRandom({});
            const Points p = Concours::SetRivalPoint(c.id, lv, 1);
            EXPECT_EQ(p[c.index], c.byLv[size_t(lv - 1)]) << c.id << "/" << lv;
        }
    ScriptRandom({});
    EXPECT_EQ(Concours::SetRivalPoint(2, 3, 1), (Points{69, 69, 69, 73, 73, 140}));
    ScriptRandom({3, 3, 3, 3, 3, 3});
    EXPECT_EQ(Concours::SetRivalPoint(7, 3, 2), (Points{75, 75, 137, 80, 80, 80}));
}

TEST_F(Rivals, NoRivalNoContestOrNoLevelScoresZeroAndStillDrawsSix) {
    const int32_t cases[][3] = {{1, 1, 0}, {1, 1, 3}, {0, 1, 1}, {24, 1, 1},
                                {1, 0, 1}, {1, 4, 1}, {6, 4, 2}, {-5, 2, 1}};
    for (const auto& c : cases) {
        ScriptRandom({3, 3, 3, 3, 3, 3});
        EXPECT_EQ(Concours::SetRivalPoint(c[0], c[1], c[2]), (Points{}))
            << c[0] << "/" << c[1] << " rival " << c[2];
        EXPECT_EQ(bounds.size(), 6u) << c[0] << "/" << c[1] << " rival " << c[2];
    }
    Points p{9, 9, 9, 9, 9, 9};
    Concours::SetPoint(p, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(p, (Points{1, 2, 3, 4, 5, 6}));
}

std::vector<int32_t> Pieces(const Sweets& s) {
    std::vector<int32_t> ids;
    for (const auto& m : s.haveMaterial_)
        ids.push_back(m.id_);
    return ids;
}

TEST_F(Rivals, SweetsAreTheirListsSettledAndNamed) {
    struct Case {
        int32_t id, lv, cpuId;
        std::vector<int32_t> pieces;
        int32_t kind;  // from the first base
        std::string name;
    };
    const Case cases[] = {
        {1, 1, 1, {3, 5, 4, 9}, Shelf::SWEETS_SHELF_PUFF, "あああああ"},
        {1, 3, 2, {3, 6, 4, 9}, Shelf::SWEETS_SHELF_CHOCOLAT, "あああああ"},
        // The first base comes after a plate and a sauce and a topping.
        {22,
         2,
         2,
         {74, 4, 62, 43, 43, 43, 61, 38},
         Shelf::GetShelfMaterialDrawID(43),
         "あああああ"},
        {23,
         1,
         2,
         {15, 4, 1, 68, 79, 70, 79, 17, 79, 83, 79, 23, 9, 4},
         Shelf::SWEETS_SHELF_ICE,
         "あああああ"},
        {17,
         2,
         1,
         {74, 45, 59, 59, 59, 59, 59, 59, 88},
         Shelf::GetShelfMaterialDrawID(45),
         "あああああ"},
        {17,
         3,
         1,
         {55, 39, 59, 37, 59, 37, 59, 37, 88},
         Shelf::GetShelfMaterialDrawID(39),
         "バベル"},
        {17, 3, 2, {91, 6, 6, 6, 6}, Shelf::SWEETS_SHELF_CHOCOLAT, "あああああ"},
        // Without a base the kind stays a new sweet's; the name is still set.
        {15, 1, 1, {15, 63}, Sweets().sucretKind_, "あああああ"},
        {7, 2, 1, {3, 37, 37, 37, 37, 9, 9, 9, 9, 9, 9, 9, 9}, Sweets().sucretKind_, "あああああ"},
    };
    for (const Case& c : cases) {
        const auto s = Concours::GetRivalSweets(c.id, c.lv, c.cpuId);
        const std::string at =
            std::to_string(c.id) + "/" + std::to_string(c.lv) + " rival " + std::to_string(c.cpuId);
        EXPECT_EQ(Pieces(*s), c.pieces) << at;
        EXPECT_EQ(s->sucretKind_, c.kind) << at;
        EXPECT_EQ(s->name_.ToUtf8(), c.name) << at;
        // Settled: its sums are the pieces'.
        EXPECT_GT(s->calory_, 0) << at;
        EXPECT_GT(s->GetColorAmount(), 0) << at;
    }
    EXPECT_NE(Shelf::GetShelfMaterialDrawID(39), Sweets().sucretKind_);
}

TEST_F(Rivals, NoRivalOrNoContestGivesANewSweet) {
    const int32_t cases[][3] = {{1, 1, 3}, {1, 1, 0},  {24, 1, 1},
                                {0, 1, 2}, {17, 4, 1}, {17, 0, 2}};
    for (const auto& c : cases) {
        const auto s = Concours::GetRivalSweets(c[0], c[1], c[2]);
        const Sweets fresh;
        EXPECT_EQ(s->haveMaterial_.Size(), 0) << c[0] << "/" << c[1];
        EXPECT_EQ(s->name_.ToUtf8(), fresh.name_.ToUtf8()) << c[0] << "/" << c[1];
        EXPECT_EQ(s->calory_, fresh.calory_) << c[0] << "/" << c[1];
        EXPECT_EQ(s->sucretKind_, fresh.sucretKind_) << c[0] << "/" << c[1];
    }
    // Every other contest ignores the level.
    EXPECT_EQ(Pieces(*Concours::GetRivalSweets(3, 4, 2)), (std::vector<int32_t>{15, 2, 10}));
}

}  // namespace
}  // namespace sweetshop::test
