// Evolution over stacks of real master pieces: every pattern once, then the
// cases at its edges.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "tests/game/sweets/SweetStack.h"

namespace sweetshop::test {
namespace {

using game::sweets::MaterialList;

// The two plates differ in what they can carry: a result of SIZE_LARGE replaces its base only on
// LARGE_PLATE. On PLATE the pattern is still matched, but the base keeps its id.
constexpr int32_t PLATE = 3, LARGE_PLATE = 12;

class SweetsEvolveTest : public SweetStackTest {
  protected:
    // The material list is set up before a test body builds its first stack. A test that calls
    // Fresh() between cases creates the list again before it builds the next one.
    SweetsEvolveTest() { MaterialList::Create(); }

    // Plate first; every piece landed.
    core::Ref<Sweets> Build(std::initializer_list<int32_t> ids) {
        // Pieces are stacked in the order of ids, so with a plate and then a base the base sits at
        // index 1 and the toppings start at 2. Setting emitEffect_ marks a piece as landed; a
        // topping or a base without it takes no part in an evolution.
        auto s = core::New<Sweets>();
        for (int32_t id : ids) {
            s->AddMaterial(id);
            s->haveMaterial_.LastElement().emitEffect_ = true;
        }
        return s;
    }
    game::state::WorldState& World() { return ctx.World(); }
};

// One topping of each category.
int32_t Of(int32_t category) {
    // The piece for 508 is the coloured sauce 31, because a colourless one such as 106 would not
    // count towards a pattern. An unknown category gives -1.
    switch (category) {
        case 501:
            return 9;
        case 502:
            return 10;
        case 503:
            return 11;
        case 504:
            return 97;
        case 505:
            return 64;
        case 506:
            return 65;
        case 507:
            return 57;
        case 508:
            return 31;
        case 509:
            return 80;
        case 510:
            return 14;
        default:
            return -1;
    }
}

TEST_F(SweetsEvolveTest, EveryPatternWithItsLeastStack) {
    // base is the piece id that result grows from, and needs lists topping categories, where a
    // repeated category asks for that many separate pieces. flag is the discovery entry in
    // flag_list, and bonus is the gain before the boost.
    struct Row {
        int32_t result, base;
        std::vector<int32_t> needs;
        int32_t flag, bonus;
    };
    const Row rows[] = {
        {34, 0, {501, 502}, 22, 20},
        {6, 0, {503, 503}, 23, 20},
        {44, 49, {502, 502, 504}, 24, 120},
        {21, 6, {503, 503, 503}, 25, 120},
        {50, 1, {501, 508, 508}, 26, 20},
        {47, 53, {503, 503, 502}, 27, 140},
        {30, 2, {502, 504}, 28, 20},
        {46, 44, {502, 502, 502, 507}, 29, 120},
        {5, 54, {504, 502}, 30, 20},
        {42, 30, {502, 502, 502, 504}, 31, 140},
        {39, 42, {505, 506, 509, 504}, 32, 200},
        {41, 2, {502, 508}, 33, 40},
        {43, 2, {502, 507}, 34, 40},
        {52, 5, {502, 504}, 35, 40},
        {29, 0, {502, 508}, 36, 20},
        {35, 29, {502, 502, 508, 504}, 37, 120},
        {45, 21, {503, 503, 503, 504}, 38, 160},
        {51, 1, {501, 507, 507, 502}, 39, 140},
        {48, 46, {504, 510, 502, 502}, 40, 160},
        {49, 41, {502, 502, 508}, 41, 100},
        {54, 0, {504, 508}, 42, 20},
        {53, 54, {502, 502}, 43, 40},
        {1, 2, {502, 502}, 44, 20},
        {40, 43, {503, 503, 502}, 45, 40},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("result " + std::to_string(r.result));
        Fresh();
        ProductionArea(0, 20);  // quality 50: a boost of 1.5
        MaterialList::Create();
        // The plate follows the size of the result, not of the base, since a large result would
        // leave its base unchanged on the smaller plate.
        const bool large = Material::GetSize(r.result) == Material::SIZE_LARGE;
        auto s = Build({large ? LARGE_PLATE : PLATE, r.base});
        // Toppings in reverse, so order within the stack does not matter.
        for (auto it = r.needs.rbegin(); it != r.needs.rend(); ++it) {
            s->AddMaterial(Of(*it));
            s->haveMaterial_.LastElement().emitEffect_ = true;
        }
        s->CheckEvolve(ctx);
        EXPECT_EQ(s->evolved_id, r.result);
        EXPECT_TRUE(World().flag_list[size_t(r.flag)]);
        const Material& base = s->haveMaterial_[1];
        EXPECT_EQ(base.id_, r.result);
        // All three gains get the same boosted bonus: a bonus of 20 becomes 30, and 140 becomes
        // 210.
        EXPECT_EQ(base.appearanceMag_, int32_t(r.bonus * 1.5));
        EXPECT_EQ(base.tasteMag_, int32_t(r.bonus * 1.5));
        EXPECT_EQ(base.flavorMag_, int32_t(r.bonus * 1.5));
        // Consumed toppings stay in the list, so indices do not shift. They are emptied instead:
        // not existing, without height and without colour.
        for (int32_t i = 2; i < s->haveMaterial_.Size(); i++) {
            const Material& p = s->haveMaterial_[i];
            EXPECT_FALSE(p.exist_) << i;
            EXPECT_EQ(p.height_, 0) << i;
            EXPECT_TRUE(p.CheckNothingColor()) << i;
        }
    }
}

TEST_F(SweetsEvolveTest, ShortcakeWithItsSideEffects) {
    Making().nehudaChangeFrame_ = 0;
    auto s = Build({PLATE, 0, 4, 10});
    // A fractional height and a sauce on the base show that evolving cuts y_ to a whole number,
    // 150.7 to 150, and resets sauce_.
    s->haveMaterial_[1].y_ = 150.7f;
    s->haveMaterial_[1].sauce_ = 3;
    s->CheckEvolve(ctx);
    ASSERT_EQ(s->evolved_id, 34);
    EXPECT_EQ(s->haveMaterial_[1].id_, 34);
    EXPECT_EQ(s->haveMaterial_[1].y_, 150.0f);
    EXPECT_EQ(s->haveMaterial_[1].sauce_, 0);
    EXPECT_FALSE(s->haveMaterial_[2].exist_);
    EXPECT_FALSE(s->haveMaterial_[3].exist_);
    EXPECT_TRUE(World().flag_list[22]);
    EXPECT_EQ(World().newRecipeDiscover[34], 7);
    EXPECT_EQ(app_->GetSaveInt(game::state::SAVEI_EVOLVE_GET_TICKET), 2);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{14}));
    for (const auto& puff : Making().evolvedSmoke_)  // the smoke starts over
        EXPECT_EQ(puff, (std::array<int32_t, 2>{34, 110}));
    EXPECT_EQ(Making().drawEvolvedSmoke_, 20);
    EXPECT_EQ(Making().nehudaChangeFrame_, 4);
    EXPECT_EQ(Making().nehudaTerminal_, s->defaultPrice_);

    // Consumed toppings no longer count: the next frame does not repeat it.
    s->CheckEvolve(ctx);
    EXPECT_EQ(s->evolved_id, -1);

    // The second shortcake ever brings no tickets.
    auto again = Build({PLATE, 0, 4, 10});
    // No Fresh() comes between the two stacks, so the second one meets the discovery flag and the
    // saved ticket count left by the first.
    again->CheckEvolve(ctx);
    EXPECT_EQ(again->evolved_id, 34);
    EXPECT_EQ(app_->GetSaveInt(game::state::SAVEI_EVOLVE_GET_TICKET), 2);
}

TEST_F(SweetsEvolveTest, StacksAtTheEdges) {
    // evolved and baseId are checked apart because a pattern can match without changing the base,
    // as with a large result on a middle plate. touch runs once every piece is marked as landed,
    // just before the checks.
    struct Case {
        const char* name;
        std::vector<int32_t> ids;
        int32_t evolved;  // evolved_id afterwards
        int32_t baseId;   // the id of the piece that would evolve, afterwards
        int32_t baseIndex = 1;
        std::function<void(Sweets&)> touch = nullptr;
    };
    // Pieces 4 and 9 are both of category 501, 10 is 502 and 31 is 508. So {PLATE, 0, 9, 10, 31}
    // meets 34 (501, 502) as well as 29 (502, 508), and 29 wins. In {PLATE, 4, 0, 10} the 4 lies
    // under the base and does not count, which leaves 34 without its 501. A coloured sauce still
    // counts when only its exist_ is false.
    const Case cases[] = {
        {"chocolate in place of cream", {PLATE, 0, 4, 11}, -1, 0},
        {"one cream where two are needed", {PLATE, 2, 10}, -1, 2},
        {"the second cream", {PLATE, 2, 10, 10}, 1, 1},
        {"a colourless sauce counts for nothing", {PLATE, 0, 10, 106}, -1, 0},
        {"a coloured sauce counts after soaking in",
         {PLATE, 0, 10, 31},
         29,
         29,
         1,
         [](Sweets& s) { s.haveMaterial_[3].exist_ = false; }},
        {"a sauce below the base is passed over", {PLATE, 4, 0, 9, 10}, 34, 34, 2},
        {"the base at 2 is no topping", {PLATE, 4, 0, 10}, -1, 0, 2},
        {"a topping not yet landed",
         {PLATE, 0, 4, 10},
         -1,
         0,
         1,
         [](Sweets& s) { s.haveMaterial_[3].emitEffect_ = false; }},
        {"a base not yet landed",
         {PLATE, 0, 4, 10},
         -1,
         0,
         1,
         [](Sweets& s) { s.haveMaterial_[1].emitEffect_ = false; }},
        {"34 and 29 both: the later row", {PLATE, 0, 9, 10, 31}, 29, 29},
        {"a large result on a middle plate", {PLATE, 49, 10, 10, 97}, 44, 49},
        {"two pieces", {PLATE, 0}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Flags set by one case would spoil the count of the next, so each case starts from fresh
        // state.
        Fresh();
        MaterialList::Create();
        auto s = core::New<Sweets>();
        for (int32_t id : c.ids) {
            s->AddMaterial(id);
            s->haveMaterial_.LastElement().emitEffect_ = true;
        }
        if (c.touch)
            c.touch(*s);
        // The per-pattern test agrees with the evaluation's own.
        if (c.evolved != -1) {
            // This has to run before CheckEvolve, which uses up the toppings. It also holds for 44
            // on the middle plate, so this test does not look at the plate's size.
            EXPECT_TRUE(s->CheckFulfillEvoled(s->GetEvolvedPattern(c.evolved)));
        }
        // Pattern 6 asks for two pieces of 503 and no case stacks more than one 11, so it must
        // fail throughout.
        EXPECT_FALSE(s->CheckFulfillEvoled(s->GetEvolvedPattern(6)));
        s->CheckEvolve(ctx);
        EXPECT_EQ(s->evolved_id, c.evolved);
        EXPECT_EQ(s->haveMaterial_[c.baseIndex].id_, c.baseId);
        const int32_t flags =
            int32_t(std::count(World().flag_list.begin(), World().flag_list.end(), true));
        // One flag is set when the base changes and none otherwise, even where two patterns match
        // at once. The sound follows the same rule.
        EXPECT_EQ(flags, c.baseId != c.ids[size_t(c.baseIndex)] ? 1 : 0) << "flags set";
        EXPECT_EQ(Sounds().empty(), c.baseId == c.ids[size_t(c.baseIndex)]);
        ClearSounds();
    }
}

TEST_F(SweetsEvolveTest, NothingEvolvesInTheChallengeModes) {
    for (int32_t mode :
         {game::state::MakingState::MODE_DENDOU, game::state::MakingState::MODE_SURVIVAL}) {
        Making().makingMode_ = mode;
        // With the recipe already discovered, the refused preview below can only come from the
        // mode.
        World().flag_list[22] = true;
        auto s = Build({PLATE, 0, 4, 10});
        s->CheckEvolve(ctx);
        EXPECT_EQ(s->haveMaterial_[1].id_, 0);
        EXPECT_TRUE(s->haveMaterial_[3].exist_);
        auto preview = Build({PLATE, 0, 4});
        EXPECT_FALSE(preview->CheckEvolveNoAffect(Material(10), ctx));
        EXPECT_EQ(s->GetEvolutedParam(34, ctx), (std::array<int32_t, 3>{0, 0, 0}));
    }
}

TEST_F(SweetsEvolveTest, PreviewOnlyOfDiscoveredPatterns) {
    // The stack holds the base and a 501; the piece passed to the preview supplies the missing 502
    // without being added.
    auto s = Build({PLATE, 0, 4});
    const Material cream(10);
    EXPECT_FALSE(s->CheckEvolveNoAffect(cream, ctx)) << "not discovered yet";
    EXPECT_EQ(s->evolved_id, -1);
    World().flag_list[22] = true;
    EXPECT_TRUE(s->CheckEvolveNoAffect(cream, ctx));
    EXPECT_EQ(s->evolved_id, 34);
    EXPECT_EQ(s->haveMaterial_[1].id_, 0) << "a preview changes no piece";
    EXPECT_EQ(s->haveMaterial_.Size(), 3);
    EXPECT_FALSE(s->CheckEvolveNoAffect(Material(11), ctx));

    // A large result still needs a large plate.
    World().flag_list[24] = true;
    auto tarte = Build({PLATE, 49, 10, 10});
    EXPECT_FALSE(tarte->CheckEvolveNoAffect(Material(97), ctx));
    // evolved_id names the matched pattern even when the plate is too small, so only the return
    // value tells whether the evolution would happen.
    EXPECT_EQ(tarte->evolved_id, 44);
    auto large = Build({LARGE_PLATE, 49, 10, 10});
    EXPECT_TRUE(large->CheckEvolveNoAffect(Material(97), ctx));
}

TEST_F(SweetsEvolveTest, CategoriesBonusesAndCountdowns) {
    // Ids 4 and 113 have a category, while their outer neighbours 3 and 114 give -1.
    EXPECT_EQ(Sweets::GetCategoryFrom(3), -1);
    EXPECT_EQ(Sweets::GetCategoryFrom(114), -1);
    EXPECT_EQ(Sweets::GetCategoryFrom(-1), -1);
    EXPECT_EQ(Sweets::GetCategoryFrom(4), Sweets::CATEGORY_STRAWBERRY);
    EXPECT_EQ(Sweets::GetCategoryFrom(113), Sweets::CATEGORY_OTHER_FRUITS);
    auto s = Build({PLATE});
    // Nothing evolves into 7, so it has no gains and no pattern. A pattern that exists holds the
    // base id first and then the needed categories, as 39 shows with base 42.
    EXPECT_EQ(s->GetEvolutedParam(7, ctx), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(s->GetEvolvedPattern(7), (Sweets::Pattern{0, 0, 0, 0, 0})) << "left as it was";
    EXPECT_EQ(s->GetEvolvedPattern(39), (Sweets::Pattern{42, 505, 506, 509, 504}));

    auto ruvel = Build({LARGE_PLATE, 21, 11, 11, 11, 97});
    ruvel->CheckEvolve(ctx);
    EXPECT_EQ(ruvel->evolved_id, 45);
    // Evolving into 45 starts entry 10 of the delay list at 50, and evolving into 39 does the same
    // for entry 9.
    EXPECT_EQ(World().delay_time_list[10], 50);
    auto tovel = Build({PLATE, 42, 64, 65, 80, 97});
    tovel->CheckEvolve(ctx);
    EXPECT_EQ(tovel->evolved_id, 39);
    EXPECT_EQ(World().delay_time_list[9], 50);
}

}  // namespace
}  // namespace sweetshop::test
