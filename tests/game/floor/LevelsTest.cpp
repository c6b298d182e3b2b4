// Levels and spending money in single precision, the liked sweet's growth,
// the clerks' growth, and the clerks' finishing skills over a material piece
// with the game's random draws scripted.
#include <deque>

#include "game/state/AppData.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/Sweets.h"
#include "tests/game/OwnedItemsSetup.h"
#include "tests/game/floor/FloorFixture.h"

namespace sweetshop::test {
namespace {

using game::state::GameContext;
using game::sweets::Material;
using game::sweets::Sweets;

// Checks how a person's level turns into money, how sweets and clerks grow, and what each clerk's
// skill does to a material piece. Script queues the random answers and installs itself in the game
// context; UseSkill then takes them from the front, and a case that ends with draws_ empty has
// asked for exactly the draws it lists. Strong turns the stronger variant of the skills on or off
// through an owned item. The friends' points, the popularity, the owned item and the shared Sweets
// instance live outside the fixture, so the cases set what they depend on before they use it.
class LevelsTest : public FloorTest {
  protected:
    // Draws given in the order the skill asks for them; a draw past the
    // script fails the case.
    void Script(std::deque<int32_t> draws) {
        draws_ = std::move(draws);
        // The function keeps a pointer to the fixture and is valid for as long as the fixture
        // lives. Past the end it answers 0, so the skill can finish and the failure is reported
        // once for each extra draw.
        GameContext::Current().randomScript_ = [this](int32_t n) {
            EXPECT_FALSE(draws_.empty()) << "unexpected draw of " << n;
            if (draws_.empty())
                return 0;
            const int32_t v = draws_.front();
            draws_.pop_front();
            // A scripted value must be one the game could really draw, so it has to be less than
            // the bound asked for. This also catches a draw made with another bound or out of
            // order.
            EXPECT_LT(v, n);
            return v;
        };
    }
    static void Strong(bool on) { SetOwnedItems(36, on ? 1 : 0); }
    std::deque<int32_t> draws_;
};

TEST_F(LevelsTest, MoneyAndBoostInSinglePrecision) {
    struct Case {
        int32_t level, defaultMoney, haveMoney;
    };
    // The row with a default of 3 shows that the amount is brought up to a whole ten: 3 becomes
    // 10.
    for (const Case& c : {Case{1, 1000, 1000}, Case{2, 1000, 1300}, Case{3, 1000, 1600},
                          Case{4, 1000, 1820}, Case{1, 3, 10}, Case{0, 1000, 800}}) {
        Human h;
        h.money_lv_ = c.level;
        h.defaultMoney_ = c.defaultMoney;
        EXPECT_EQ(h.GetHaveMoney(), c.haveMoney) << "level " << c.level;
    }
    // Levels 0 and 1 both give exactly 1, not the quotient. The quotient by 3.3 is checked from
    // level 4 upwards and for the negative level, where -3 gives a negative boost and is not held
    // at 1.
    EXPECT_EQ(Human::LevelMoneyBoost(0), 1.0f);
    EXPECT_EQ(Human::LevelMoneyBoost(1), 1.0f);
    EXPECT_EQ(Human::LevelMoneyBoost(4), float(4 / 3.3));
    EXPECT_NEAR(Human::LevelMoneyBoost(4), 1.2121, 1e-4);
    EXPECT_EQ(Human::LevelMoneyBoost(33), 10.0f);
    EXPECT_EQ(Human::LevelMoneyBoost(-3), float(-3 / 3.3));
    // The levels folded ahead of time round as the run-time quotient does.
    for (int32_t level = 4; level <= 1100; ++level) {
        // volatile keeps the compiler from working out the quotient in advance, so the division
        // really runs in double and is narrowed to float afterwards, as in the game.
        volatile double d = level;
        ASSERT_EQ(Human::LevelMoneyBoost(level), float(d / 3.3)) << level;
    }

    Human h;
    // Level 7 with a default of 330 is chosen because single and double precision part here. With
    // the truncated products the sum is 800 - 699 + 200 = 301, which ends up as the next ten, 310.
    // Doing the sum in double would give 300, so widening the arithmetic would change prices in
    // the game.
    h.money_lv_ = 7;
    h.defaultMoney_ = 330;
    // In double: 800 - 700 + 200 = 300; the float products truncate to 800
    // and 699.
    EXPECT_EQ(h.GetLevelUpMoney(), 310);
    // GetLevelUpMoney compares with another level but leaves the person's own level as it was.
    EXPECT_EQ(h.money_lv_, 7);
    EXPECT_DOUBLE_EQ(h.GetLikeLv(), 4.0);
}

TEST_F(LevelsTest, LikedSweetGrowsByATenthUpToTwentyFive) {
    Human h;
    h.id_ = 30;
    // A tenth of 300 is 30, which is held at 25 and gives 325. A tenth of 90 is 9 and gives 99. A
    // tenth of 9 is less than one and truncates to nothing, so a value below 10 never grows this
    // way.
    h.likeSweets_.finalAppearance_ = 300;
    h.likeSweets_.finalTaste_ = 90;
    h.likeSweets_.finalFlavor_ = 9;
    h.LevelUpLikeSweetsParam();
    EXPECT_EQ(h.likeSweets_.finalAppearance_, 325);
    EXPECT_EQ(h.likeSweets_.finalTaste_, 99);
    EXPECT_EQ(h.likeSweets_.finalFlavor_, 9);
}

TEST_F(LevelsTest, FriendGrowsByItsFriendsPointsAtEachBound) {
    struct Case {
        int32_t points, growth;
    };
    // The bounds are exclusive: 1000000 points still give 150, and 1000001 give 160. Below the
    // lowest bound the growth stays 80, even for negative points.
    const Case cases[] = {{10000001, 200}, {10000000, 160}, {1000001, 160}, {1000000, 150},
                          {500001, 150},   {500000, 140},   {100001, 140},  {100000, 130},
                          {50001, 130},    {50000, 120},    {20001, 120},   {20000, 110},
                          {10001, 110},    {10000, 100},    {5001, 100},    {5000, 95},
                          {3001, 95},      {3000, 90},      {2001, 90},     {2000, 85},
                          {1001, 85},      {1000, 80},      {0, 80},        {-5, 80}};
    for (const Case& c : cases) {
        for (const int32_t id : {75, 84}) {
            // The friends' records start at id 75, so id 75 reads entry 0 and id 84 reads entry 9.
            // An id below 75 must not reach this lookup.
            WorldState::Get().friends_[size_t(id - 75)].dendouPoint = c.points;
            Human h;
            h.id_ = id;
            h.likeSweets_.finalAppearance_ = 1000;
            h.likeSweets_.finalTaste_ = 0;
            h.LevelUpLikeSweetsParam();
            EXPECT_EQ(h.likeSweets_.finalAppearance_, 1000 + c.growth) << c.points << " id " << id;
            // A friend's growth is a fixed amount and not a share of the value, so a taste of 0
            // grows by the full amount too.
            EXPECT_EQ(h.likeSweets_.finalTaste_, c.growth);
            EXPECT_EQ(h.likeSweets_.finalFlavor_, c.growth);
        }
    }
}

TEST_F(LevelsTest, ClerkLevelUpGrowsByItsRowAndStopsAtTheCaps) {
    struct Case {
        int32_t id, speed, making, charge, cost;
        int32_t speedAfter, makingAfter, chargeAfter, costAfter;
    };
    // Speed and making speed stop at 300, charge at 500. Clerk 8 goes from 295 to 300, and clerk 1
    // from 298 to 300 and from 498 to 500. The last row starts above the caps and is brought down
    // to them. The cost has no cap in these rows: clerk 16 gains nothing and still pays 50000 more
    // next time. For clerk 17 only the level rises.
    for (const Case& c : {Case{17, 100, 100, 100, 0, 100, 100, 100, 0},
                          Case{8, 295, 100, 100, 0, 300, 134, 140, 50000},
                          Case{1, 10, 298, 498, 7, 14, 300, 500, 5007},
                          Case{16, 300, 300, 500, 0, 300, 300, 500, 50000},
                          Case{0, 400, 400, 600, 0, 300, 300, 500, 0}}) {
        Human h;
        h.id_ = c.id;
        h.money_lv_ = 3;
        h.speed_ = c.speed;
        h.makingSpeed_ = c.making;
        h.charge_ = c.charge;
        h.lvUpCost_ = c.cost;
        h.LevelUp();
        EXPECT_EQ(h.money_lv_, 4);
        EXPECT_EQ(h.speed_, c.speedAfter) << "clerk " << c.id;
        EXPECT_EQ(h.makingSpeed_, c.makingAfter) << "clerk " << c.id;
        EXPECT_EQ(h.charge_, c.chargeAfter) << "clerk " << c.id;
        EXPECT_EQ(h.lvUpCost_, c.costAfter) << "clerk " << c.id;
    }
}

// One call of UseSkill: the clerk, the changes to the piece before it, the draws in the order they
// are asked for, and the expected appearance, taste and flavor magnitudes afterwards. setUp is a
// plain function pointer, so its lambdas cannot capture anything.
struct SkillCase {
    const char* what;
    int32_t id, making;
    bool strong;
    void (*setUp)(Material&);
    std::deque<int32_t> draws;
    std::array<int32_t, 3> mags;
};

TEST_F(LevelsTest, UseSkillPerClerk) {
    const auto none = [](Material&) {};
    // The first draw sets the base magnitude, the second the slot it goes to: 0 appearance, 1
    // taste, 2 flavor. The base replaces what was there. With all three at 7, making speed 300 and
    // draws 3 and 2, flavor becomes 3 * 1.7 = 5.1, cut to 5. The clerk's own skill works on top of
    // that, and some skills ask for a third draw.
    const SkillCase cases[] = {
        {"making 0: b 1, v 1", 0, 0, false, none, {0, 1}, {0, 1, 0}},
        {"draw picks the magnitude", 21, 90, false, none, {2, 0}, {2, 0, 0}},
        {"id outside: base only",
         21,
         300,
         false,
         [](Material& m) { m.appearanceMag_ = m.tasteMag_ = m.flavorMag_ = 7; },
         {3, 2},
         {7, 7, 5}},
        {"1", 1, 0, false, none, {0, 2}, {1, 1, 1}},
        {"1 strong, f 1.7", 1, 300, true, none, {0, 2}, {17, 17, 1}},
        {"2", 2, 0, true, none, {0, 1}, {10, 1, 10}},
        {"3 soft piece", 3, 0, false, none, {0, 2}, {1, 1, 1}},
        {"3 hard piece", 3, 0, false, [](Material& m) { m.tex_ = 1; }, {0, 2}, {0, 0, 1}},
        {"4 chocolate", 4, 0, true, [](Material& m) { m.chocolate_ = 1; }, {0, 2}, {20, 8, 1}},
        {"4 none", 4, 0, true, none, {0, 2}, {0, 0, 1}},
        {"5 rich", 5, 0, false, [](Material& m) { m.calory_ = 601; }, {0, 0}, {1, 5, 0}},
        {"6 cold", 6, 0, true, none, {0, 2}, {25, 15, 1}},
        {"7 popularity 3000 less a draw", 7, 0, false, none, {0, 0, 1}, {20, 19, 19}},
        {"8 price cap",
         8,
         600,
         true,
         [](Material& m) {
             m.price_ = 5200;
             m.tasteMag_ = m.flavorMag_ = 400;
         },
         {3, 0},
         {469, 2500, 2500}},
        {"9 sweet", 9, 0, false, [](Material& m) { m.sweet_ = 1; }, {0, 0}, {1, 1, 1}},
        {"10 fruit", 10, 0, true, [](Material& m) { m.fruit_ = 1; }, {0, 0}, {21, 21, 21}},
        {"11", 11, 0, false, none, {0, 0}, {6, 2, 1}},
        {"12", 12, 0, true, none, {0, 1}, {0, 12, 38}},
        {"13 outcome 9", 13, 0, false, none, {0, 0, 9}, {1, 0, 1}},
        {"13 outcome 10 strong", 13, 0, true, none, {0, 1, 10}, {11, 1, 0}},
        {"13 outcome 14", 13, 0, false, none, {0, 0, 14}, {21, 20, 20}},
        {"14 soft", 14, 0, true, [](Material& m) { m.tex_ = -1; }, {0, 0}, {31, 30, 30}},
        {"15 level", 15, 0, true, [](Material& m) { m.lv_ = 100; }, {0, 0}, {63, 62, 62}},
        {"16 appearance 100",
         16,
         0,
         false,
         [](Material& m) { m.appearance_ = 100; },
         {0, 2},
         {135, 0, 1}},
        {"16 appearance 100 strong",
         16,
         0,
         true,
         [](Material& m) { m.appearance_ = 100; },
         {0, 2},
         {355, 0, 1}},
        {"16 taste 55", 16, 0, false, [](Material& m) { m.taste_ = 55; }, {0, 2}, {0, 5, 1}},
        {"16 genre 4",
         16,
         0,
         false,
         [](Material& m) {
             // The piece has the appearance of 100 that earned 135 above, but genre 4 cancels it
             // all. Even the base magnitude that the second draw put on flavor is gone.
             m.appearance_ = 100;
             m.genre_ = 4;
         },
         {0, 2},
         {0, 0, 0}},
        {"17", 17, 0, false, none, {0, 0}, {1, 0, 0}},
        {"19", 19, 0, false, [](Material& m) { m.lv_ = 50; }, {0, 0, 2}, {27, 27, 27}},
        {"20 genre 2", 20, 0, false, [](Material& m) { m.genre_ = 2; }, {0, 0}, {50, 50, 50}},
        {"20 other genre, f 1.7", 20, 300, false, none, {0, 0}, {1, 0, 0}},
    };
    for (const SkillCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto& w = WorldState::Get();
        // The popularity that clerk 7's skill reads. His row ends at 20, 19, 19 with a third draw
        // of 1.
        w.shopPopChild_man_ = 3000;
        Strong(c.strong);
        Script(c.draws);
        Material mate;
        // The usual piece is set before setUp runs, so a row changes just the fields it is about.
        mate.tex_ = 3;
        mate.temperature_ = 5;
        c.setUp(mate);
        Human h;
        h.id_ = c.id;
        h.makingSpeed_ = c.making;
        h.UseSkill(mate);
        EXPECT_EQ((std::array<int32_t, 3>{mate.appearanceMag_, mate.tasteMag_, mate.flavorMag_}),
                  c.mags);
        // Draws left over mean that the skill asked for fewer than listed. Without this check a
        // skipped draw would go unnoticed whenever the magnitudes happen to agree.
        EXPECT_TRUE(draws_.empty()) << draws_.size() << " draws left";
    }
}

TEST_F(LevelsTest, UseSkillChangesThePieceAndRecomputesTheSharedSweet) {
    Sweets& made = Sweets::GetInstance();
    struct Case {
        int32_t id;
        bool strong;
        std::deque<int32_t> draws;
        int32_t tex, sweet, calory, temperature;
        bool texRecomputed, sweetRecomputed;
    };
    // The piece starts at tex 3, sweet 0, calories 700, temperature 5, level 50.
    const Case cases[] = {
        {1, false, {0, 0}, 3, 0, 700, 5, false, false},
        {3, true, {0, 0}, 5, 0, 700, 5, true, false},
        {5, false, {0, 0}, 3, 0, 650, 5, false, false},
        {6, true, {0, 0}, 3, 0, 700, -10, false, false},
        {9, false, {0, 0}, 3, 1, 700, 5, false, true},
        {13, false, {0, 0, 13}, 3, -1, 700, 5, false, true},
        {14, false, {0, 0}, 2, 0, 700, 5, true, false},
        // h = 50 / 25 + 1 = 3; a draw of 2 adds 60.
        {19, false, {0, 0, 2}, 4, 1, 760, 5, true, true},
        {19, true, {0, 0, 4}, 6, 3, 800, 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Strong(c.strong);
        Script(c.draws);
        // 99 is a marker in the shared sweet. If the skill recomputes the value, the marker is
        // overwritten, which is how the two flags below are read. It is set again for each row,
        // because the instance outlives the pass.
        made.tex_ = 99;
        made.sweet_ = 99;
        Material mate;
        mate.tex_ = 3;
        mate.calory_ = 700;
        mate.temperature_ = 5;
        mate.lv_ = 50;
        Human h;
        h.id_ = c.id;
        h.UseSkill(mate);
        EXPECT_EQ(mate.tex_, c.tex);
        EXPECT_EQ(mate.sweet_, c.sweet);
        EXPECT_EQ(mate.calory_, c.calory);
        EXPECT_EQ(mate.temperature_, c.temperature);
        // In these rows the shared texture is recomputed exactly when the piece's tex_ has moved
        // away from 3, and the sweetness exactly when sweet_ has moved away from 0. Changed
        // calories or temperature, as with clerks 5 and 6, touch neither.
        EXPECT_EQ(made.tex_ != 99, c.texRecomputed);
        EXPECT_EQ(made.sweet_ != 99, c.sweetRecomputed);
    }
    Script({0, 0});
    // Read just before the skill, because the instance is shared and its taste depends on what ran
    // earlier; the check is therefore on the difference. Clerk 18 adds his 200 directly to the
    // shared sweet and does not go by way of the piece.
    const int32_t taste = made.taste_;
    Material mate;
    Human rival;
    rival.id_ = 18;
    rival.UseSkill(mate);
    EXPECT_EQ(made.taste_, taste + 200);
}

TEST_F(LevelsTest, SkillLines) {
    Human h;
    // These ids lie outside the range that has lines: 0 and -1 below it, 21 just past the last
    // one, 20. UseSkill treats 21 alike and gives the base magnitude alone.
    for (const int32_t id : {0, 21, -1}) {
        h.id_ = id;
        EXPECT_EQ(h.UseSkillString(), core::String(u""));
    }
    h.id_ = 17;
    EXPECT_EQ(h.UseSkillString(), core::String(u"私がﾗｲﾊﾞﾙです"));
    h.id_ = 20;
    EXPECT_EQ(h.UseSkillString(), core::String(u"ソースに秘められし極上の味が今蘇る!!"));
}

}  // namespace
}  // namespace sweetshop::test
