// The materials a challenge offers, over the master table and the material
// set's own picture heights, under a scripted draw: the bases by judge
// count, the need counters from the judges' likes, the picks by turn, the
// tests that admit a material, the fallback, and nothing offered twice.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/data/effect/SweetContext.h"
#include "game/halloffame/ChallengeMaterials.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/data/effect/PictureSizes.h"

namespace sweetshop::test {
namespace {

namespace hof = game::halloffame;
using game::data::effect::ImageSize;
using game::data::effect::SpriteSet;
using game::state::GameContext;
using game::state::MakingState;
using game::state::WorldState;
using game::sweets::Material;
using game::sweets::MaterialList;
using game::sweets::WorldSweets;

// The material set's pictures at their sizes, as the packaging step writes
// them.
void PutMaterialPictures() {
    // The heights registered here feed the height need, whose picks are judged by how tall the
    // picture is, so they must be in place before a test asks for an offer.
    for (const auto& [image, size] : PackedMaterialSizes())
        PutPicture(SpriteSet::Material, image, size.w, size.h);
}

// Marks an empty slot in a judge's four likes; 0 cannot serve, being the sweet kind.
constexpr int32_t kNothing = -1;
constexpr int32_t SWEET = 0, CHOCOLATE = 1, HUWAHUWA = 2, HEIGHT = 5, BITTER = 8, GORGEOUS = 14;

// Tests edit the master pieces in place and leave likes behind, so the constructor rebuilds the
// table and empties the likes before each one.
class ChallengeMaterials : public ::testing::Test {
  protected:
    ChallengeMaterials() {
        MaterialList::Create();
        PutMaterialPictures();
        // A fixed walk through every range: each bound's own stride.
        GameContext::Current().randomScript_ = [this](int32_t n) {
            ++draws;
            // The unsigned product wraps at 32 bits before the remainder is taken. With n at 10
            // the first draw gives 2654435761 % 10 = 1 and the second 1013904226 % 10 = 6. A bound
            // of zero or less answers 0, which also avoids a division by zero.
            return n <= 0 ? 0 : int32_t((uint32_t(draws) * 2654435761u) % uint32_t(n));
        };
        for (auto* like : Likes())
            like->fill(kNothing);
    }
    ~ChallengeMaterials() override {
        // The script captures this fixture, so it has to go before the fixture does.
        GameContext::Current().randomScript_ = nullptr;
        GameContext::Current().resMaterial_ = nullptr;
    }
    // Pointers into the making state itself, in judge order, so a write through them is what the
    // code under test reads.
    static std::array<std::array<int32_t, 4>*, 5> Likes() {
        MakingState& s = MakingState::Get();
        return {&s.dendouJudge1_like, &s.dendouJudge2_like, &s.dendouJudge3_like,
                &s.dendouJudge4_like, &s.dendouJudge5_like};
    }
    // Sets the judge count from the number of lists, five at most, and writes just those judges'
    // likes; the others keep what they held. An empty list gives a count of 0 and changes no like.
    static void Judges(std::initializer_list<std::array<int32_t, 4>> likes) {
        MakingState::Get().dendouJudgeMax_ = int32_t(likes.size());
        size_t j = 0;
        for (const auto& l : likes)
            *Likes()[j++] = l;
    }
    static WorldSweets& L() { return WorldSweets::Get(); }
    static WorldState& W() { return WorldState::Get(); }
    static std::vector<int32_t> Ids(const WorldSweets::PieceList& list) {
        std::vector<int32_t> out;
        for (const auto& m : list)
            out.push_back(m->id_);
        return out;
    }
    // Toppings come first, then syrups, so the order is not the order of picking; the tests look
    // at sizes and distinct ids.
    static std::vector<int32_t> Offered() {
        auto ids = Ids(L().availDeco_);
        for (int32_t id : Ids(L().availSauce_))
            ids.push_back(id);
        return ids;
    }
    // Every master piece of a genre edited, so one test admits few.
    template <class F>
    static void EachOfGenre(int32_t genre, F f) {
        // An id without a piece is skipped. The edits reach the shared master pieces and last
        // until the table is created again.
        for (int32_t id = 0; id < MaterialList::Size(); ++id)
            if (auto m = MaterialList::At(id); m && m->genre_ == genre)
                f(*m);
    }
    int32_t draws = 0;
};

TEST_F(ChallengeMaterials, BasesAreTheJudgeCountAndTwoDistinctNamedOnes) {
    for (int32_t judges : {3, 5}) {
        SCOPED_TRACE(judges);
        Judges({});
        // The count is set by hand because the likes must stay empty: there are judges, but
        // nothing they need.
        MakingState::Get().dendouJudgeMax_ = judges;
        // A dish left over from before, so that the empty list checked below shows the call
        // clearing it.
        L().availDish_.push_back(MaterialList::At(3));
        hof::CheckAvailableDendouSucret(judges, 10);
        const auto bases = Ids(L().availMain_);
        // Three judges get five bases and five judges get seven.
        EXPECT_EQ(int32_t(bases.size()), judges + 2);
        EXPECT_EQ(std::set<int32_t>(bases.begin(), bases.end()).size(), bases.size());
        for (const auto& m : L().availMain_) {
            EXPECT_EQ(m->genre_, Material::GENRE_MAIN);
            EXPECT_NE(m->id_, 0);
            EXPECT_GT(m->name_.Length(), 0);
        }
        EXPECT_TRUE(L().availDish_.empty());
        // No liked kind: no topping, no syrup.
        EXPECT_TRUE(Offered().empty());
    }
}

TEST_F(ChallengeMaterials, LikesBecomeCountersAndEachNeedIsServedByItsTest) {
    // The first judge adds two to the chocolate counter and the second one, giving 3. The 99
    // matches no kind and brings no offer, as the three pieces below show.
    Judges({{CHOCOLATE, CHOCOLATE, kNothing, kNothing}, {CHOCOLATE, 99, kNothing, kNothing}});
    hof::CulcDendouNeedParamAll();
    EXPECT_EQ(W().denChocoNeed_, 3);
    hof::CheckAvailableDendouSucret(2, 10);
    const auto offered = Offered();
    ASSERT_EQ(offered.size(), 3u);
    for (int32_t id : offered)
        EXPECT_GE(MaterialList::At(id)->chocolate_, 1) << id;
    EXPECT_EQ(std::set<int32_t>(offered.begin(), offered.end()).size(), 3u);
    // Turns 0, 1 toppings, 2 a syrup.
    EXPECT_EQ(L().availDeco_.size(), 2u);
    EXPECT_EQ(L().availSauce_.size(), 1u);
    // Three picks took the turn from 0 through 1 and 2 and back to 0.
    EXPECT_EQ(W().addTurn, 0);
    EXPECT_EQ(W().denChocoNeed_, 0);

    // A judge count outside 1..5 counts nothing.
    MakingState::Get().dendouJudgeMax_ = 6;
    hof::CulcDendouNeedParamAll();
    // The chocolate likes are still in place, so a count taken for six judges would show here.
    EXPECT_EQ(W().denChocoNeed_, 0);
}

TEST_F(ChallengeMaterials, TheTurnCarriesOverAndHeightAndGorgeousDeliverToppings) {
    // Starting at turn 2, three sweet needs give a syrup, then toppings at turns 0 and 1, which
    // leaves the turn at 2 again.
    W().addTurn = 2;
    Judges({{SWEET, SWEET, SWEET, kNothing}});
    hof::CheckAvailableDendouSucret(1, 10);
    ASSERT_EQ(L().availSauce_.size(), 1u);
    EXPECT_EQ(L().availSauce_[0]->genre_, Material::GENRE_SAUCE);
    ASSERT_EQ(L().availDeco_.size(), 2u);
    EXPECT_EQ(W().addTurn, 2);

    // At turn 2, a gorgeous pick is a topping and still advances the turn.
    Judges({{GORGEOUS, kNothing, kNothing, kNothing}});
    hof::CheckAvailableDendouSucret(1, 10);
    // The syrup of the previous call is gone, since each call starts its lists afresh.
    EXPECT_EQ(Ids(L().availSauce_), std::vector<int32_t>{});
    ASSERT_EQ(L().availDeco_.size(), 1u);
    // A syrup turn was used up without a syrup: the turn went from 2 to 0.
    EXPECT_EQ(W().addTurn, 0);

    // A height pick is a tall centred topping and leaves the turn.
    W().addTurn = 1;
    Judges({{HEIGHT, kNothing, kNothing, kNothing}});
    hof::CheckAvailableDendouSucret(1, 10);
    ASSERT_EQ(L().availDeco_.size(), 1u);
    const auto& tall = *L().availDeco_[0];
    EXPECT_TRUE(hof::TallPicture(tall));
    EXPECT_EQ(tall.imgDepth_, Material::DEPTH_CENTER);
    EXPECT_EQ(W().addTurn, 1);
}

TEST_F(ChallengeMaterials, ZeroTextureServesSoftAndZeroSweetnessServesBitter) {
    struct Case {
        int32_t like;
        void (*admitOne)(Material& m, bool one);
    };
    const Case cases[] = {
        {HUWAHUWA, [](Material& m, bool one) { m.tex_ = one ? 0 : 1; }},
        {BITTER, [](Material& m, bool one) { m.sweet_ = one ? 0 : 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.like);
        // Undoes the edits of the previous case, which would otherwise narrow the candidates of
        // this one.
        MaterialList::Create();
        int32_t chosen = -1;
        EachOfGenre(Material::GENRE_DECO, [&](Material& m) {
            // The first topping that challenges may use becomes the one match; every other topping
            // gets a value of 1 and fails the test.
            const bool one = chosen == -1 && Material::GetSucretDendouAvailable(m.id_);
            if (one)
                chosen = m.id_;
            c.admitOne(m, one);
        });
        // Turn 0 asks for a topping, so the syrups, which are not edited, stay out of it.
        W().addTurn = 0;
        Judges({{c.like, kNothing, kNothing, kNothing}});
        hof::CheckAvailableDendouSucret(1, 10);
        // With a single candidate the result does not depend on the scripted draw.
        EXPECT_EQ(Ids(L().availDeco_), std::vector<int32_t>{chosen});
    }
}

TEST_F(ChallengeMaterials, WithNoCandidateTheFallbackOffersAnyToppingAndKeepsTheTurn) {
    EachOfGenre(Material::GENRE_DECO, [](Material& m) { m.chocolate_ = 0; });
    EachOfGenre(Material::GENRE_SAUCE, [](Material& m) { m.chocolate_ = 0; });
    // Turn 1 is neither the start nor the syrup turn, so both a reset and an advance would show.
    W().addTurn = 1;
    Judges({{CHOCOLATE, CHOCOLATE, kNothing, kNothing}});
    hof::CheckAvailableDendouSucret(1, 10);
    EXPECT_EQ(L().availDeco_.size(), 2u);
    EXPECT_TRUE(L().availSauce_.empty());
    for (const auto& m : L().availDeco_)
        EXPECT_EQ(m->genre_, Material::GENRE_DECO);
    EXPECT_EQ(W().addTurn, 1);
    // Needs met by the fallback are counted down as well: two likes, two toppings, nothing left.
    EXPECT_EQ(W().denChocoNeed_, 0);
}

TEST_F(ChallengeMaterials, NoMaterialIsOfferedTwice) {
    // Five judges liking everything: far more needs than toppings.
    Judges({{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {1, 0, 9, 6}});
    hof::CheckAvailableDendouSucret(5, 10);
    auto offered = Offered();
    EXPECT_GT(offered.size(), 10u);
    EXPECT_EQ(std::set<int32_t>(offered.begin(), offered.end()).size(), offered.size());
    // What the lists already hold is never offered again.
    const auto before = offered;
    // Called directly, this adds to the lists as they stand, so the picks must be checked against
    // pieces offered earlier.
    hof::SetAllNeedMaterial();
    offered = Offered();
    EXPECT_EQ(std::set<int32_t>(offered.begin(), offered.end()).size(), offered.size());
    EXPECT_GE(offered.size(), before.size());
}

}  // namespace
}  // namespace sweetshop::test
