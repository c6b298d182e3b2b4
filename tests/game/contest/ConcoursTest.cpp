// The contests' master data as a contest's rules read it: what a contest
// made at a level holds, the reward ids, the fees with their level rule and
// the judges, and the regular parts of the need table.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/contest/Concours.h"

namespace sweetshop::test {
namespace {

using game::contest::Concours;

// Gathers the ten needs into one array so that a whole row compares in a single check. The order
// here must match the rows in the cases below: temperature sits at index 4, between the combo and
// colour amounts, so swapping two entries would compare the wrong needs.
std::array<int32_t, 10> Needs(const Concours& c) {
    return {c.needAppearance_,  c.needTaste_,       c.needFlavor_, c.needComboAmount_,
            c.needTemperature_, c.needColorAmount_, c.needCalory_, c.needHeight_,
            c.needTex_,         c.needSweet_};
}

TEST(Concours, AContestAtALevelHoldsItsNameCaptionNeedsAndReward) {
    // lvAfter is the level the contest holds once made. It equals lv except for contest 0, where
    // level 3 is asked for and 1 is held; a level out of range is kept as given, as with contest 5
    // at level 4.
    struct Case {
        int32_t id, lv;
        int32_t lvAfter;
        std::string name, caption;
        std::array<int32_t, 10> needs;  // appearance .. sweetness, temperature 5th
        int32_t reward;
    };
    const std::array<int32_t, 10> none{};
    const Case cases[] = {
        {0, 3, 1, "", "ほがらかｺﾝｸｰﾙ", {130, 130, 130, 9999, 0, 9999, 9999, 9999, 9999, 9999}, 0},
        {1,
         1,
         1,
         "町内ｺﾝｸｰﾙ",
         "気軽に応募できる一般ｺﾝｸｰﾙ",
         {40, 40, 30, 4, 0, 3, 400, 35, 3, 3},
         1},
        {11,
         2,
         2,
         "来たれﾋﾞﾀｰ職人",
         "苦ければいいです、はい",
         {600, 570, 570, 8, 0, 5, 880, 40, 5, 3},
         32},
        {23,
         3,
         3,
         "みんなの地球防衛杯",
         "美味しいお菓子で地球を救え!!",
         {99999, 99999, 99999, 17, 0, 7, 12000, 3, 60, 60},
         69},
        // A level the contest does not have: named, but nothing to meet.
        {5, 4, 4, "日本ｱｰﾃｨｽﾄ連盟", "いろどりに美学を求める団体", none, 0},
        {5, 0, 0, "日本ｱｰﾃｨｽﾄ連盟", "いろどりに美学を求める団体", none, 0},
        {24, 1, 1, "", "", none, 0},
        {-1, 1, 1, "", "", none, 0},
    };
    for (const Case& c : cases) {
        const Concours k(c.id, c.lv);
        const std::string at = std::to_string(c.id) + "/" + std::to_string(c.lv);
        EXPECT_EQ(k.lv_, c.lvAfter) << at;
        EXPECT_EQ(k.id_, c.id) << at;
        EXPECT_EQ(k.name_.ToUtf8(), c.name) << at;
        // Ids 24 and -1, and contest 0, have an empty name, yet it must still be a real string and
        // not null.
        EXPECT_FALSE(k.name_.IsNull()) << at;
        EXPECT_EQ(k.caption_.ToUtf8(), c.caption) << at;
        EXPECT_EQ(Needs(k), c.needs) << at;
        EXPECT_EQ(k.reward_, c.reward) << at;
        EXPECT_EQ(k.frame_, 0) << at;
    }
    // Contests 18 and 19 differ in their scoring only.
    EXPECT_EQ(Needs(Concours(18, 2)), Needs(Concours(19, 2)));
}

TEST(Concours, RewardIdsFeesAndJudges) {
    struct Case {
        int32_t id, lv, reward, fee;
    };
    // The rewards here run in threes, (id - 1) * 3 + lv: contest 4 at level 1 gives 9 + 1 = 10,
    // and 23 at level 3 gives 66 + 3 = 69. Unchecked, 12 at level 4 would give 37, the prize of
    // contest 13 at level 1, so a level or id out of range must give 0 for both prize and fee.
    const Case cases[] = {
        {1, 1, 1, 2500},    {1, 2, 2, 8000},      {1, 3, 3, 40000},      {4, 1, 10, 6000},
        {15, 1, 43, 32500}, {17, 3, 51, 1000000}, {23, 3, 69, 20000000}, {23, 0, 0, 0},
        {0, 2, 0, 0},       {24, 1, 0, 0},        {12, 4, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Concours::GetReward(c.id, c.lv), c.reward) << c.id << "/" << c.lv;
        EXPECT_EQ(Concours::GetExpense(c.id, c.lv), c.fee) << c.id << "/" << c.lv;
    }
    using J = Concours::Judges;
    // Contest 0 has judges of its own, while 23 has three zeros just like the ids outside the
    // table, so zeros alone do not mark an id as invalid.
    EXPECT_EQ(Concours::GetConcoursHuman(0), (J{22, 48, 24}));
    EXPECT_EQ(Concours::GetConcoursHuman(13), (J{5, 5, 10}));
    EXPECT_EQ(Concours::GetConcoursHuman(22), (J{0, 72, 0}));
    EXPECT_EQ(Concours::GetConcoursHuman(23), (J{0, 0, 0}));
    EXPECT_EQ(Concours::GetConcoursHuman(30), (J{0, 0, 0}));
    EXPECT_EQ(Concours::GetConcoursHuman(-1), (J{0, 0, 0}));
    EXPECT_EQ(Concours::GetName(10).ToUtf8(), "GEKI★AMA");
    EXPECT_EQ(Concours::GetName(0).ToUtf8(), "");
}

// The later contests' calories, textures and sweetness follow simple rules;
// the table must keep to them.
TEST(Concours, TheLaterContestsNeedsFollowTheirRules) {
    // Some rules count from lv - 1 and some from lv, so the constants are not all level 1 values:
    // contest 14 needs 1400, 1500 and 1600 calories, and 15 goes on with 1700, 1800 and 1900.
    for (int32_t lv = 1; lv <= 3; ++lv) {
        for (int32_t id : {12, 13})
            EXPECT_EQ(Concours(id, lv).needCalory_, 1000 + 200 * (lv - 1)) << id << "/" << lv;
        EXPECT_EQ(Concours(14, lv).needCalory_, 1300 + 100 * lv) << lv;
        EXPECT_EQ(Concours(15, lv).needCalory_, 1600 + 100 * lv) << lv;
        for (int32_t id : {18, 19}) {
            EXPECT_EQ(Concours(id, lv).needTex_, 28 + 2 * (lv - 1)) << id << "/" << lv;
            EXPECT_EQ(Concours(id, lv).needSweet_, 28 + 2 * (lv - 1)) << id << "/" << lv;
        }
        for (int32_t id : {20, 21}) {
            EXPECT_EQ(Concours(id, lv).needTex_, 34 + 2 * (lv - 1)) << id << "/" << lv;
            EXPECT_EQ(Concours(id, lv).needCalory_, 4000 + 500 * (lv - 1)) << id << "/" << lv;
        }
        // Only contest 21 is held to this sweetness rule (30, 32, 34); the loop above leaves the
        // sweetness of 20 and 21 unchecked.
        EXPECT_EQ(Concours(21, lv).needSweet_, 30 + 2 * (lv - 1)) << lv;
        EXPECT_EQ(Concours(22, lv).needCalory_, 5000 + 500 * (lv - 1)) << lv;
        EXPECT_EQ(Concours(23, lv).needCalory_, 9000 + 1000 * lv) << lv;
    }
}

}  // namespace
}  // namespace sweetshop::test
