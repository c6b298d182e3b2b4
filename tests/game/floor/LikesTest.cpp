// A judge's like slots: the tests on the sweet being made, filling the
// slots, the icons' flight and drawing, and the fire amount.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "game/persons/FloorShared.h"
#include "game/sweets/SweetMaterial.h"
#include "tests/game/floor/TastingFixture.h"

namespace sweetshop::test {
namespace {

using game::sweets::Material;

// Drives one judge's four like slots from the arrival of a like to the score it earns. Cases set
// the fields of the shared sweet directly, or build a stack with the helpers, and then ask the
// judge whether a like is fulfilled. A like enters through AddNewLikeFrame, is moved by one
// UpdateMoveLikeFrame per tick and is painted by DrawMoveLikeFrame. CulcLikeFireAmount adds up the
// fulfilled slots and the bonus. The LikeAdded flags and the bonus are reached through Human
// itself rather than through the judge, so a case sets them apart from the slots.
class LikesTest : public TastingTest {
  protected:
    // The cases count on starting with empty slots, which read frame -1, position 9999, 9999 and
    // kind -1.
    LikesTest() { judge.InitAllLikeFrame(); }
    struct Slot {
        int frame, x, y, kind;
        bool operator==(const Slot&) const = default;
    };
    // Slots are numbered from 1 to 4. The result is a copy, so later ticks do not alter it and one
    // comparison covers all four values.
    Slot S(int32_t n) {
        auto s = judge.Slot(n);
        return {s.frame, s.x, s.y, s.kind};
    }
    // Pieces whose calories add up to exactly target (fewest pieces).
    static void Calories(int32_t target) {
        // best[t] is the fewest pieces that sum to t, or -1 if none do; from[t] is the last piece
        // of that sum. Both have target + 1 entries so that target itself is an index.
        std::vector<int32_t> best(size_t(target + 1), -1), from(size_t(target + 1), -1);
        best[0] = 0;
        // Sums are solved in rising order, so best[t - c] is already final when t needs it.
        for (int32_t t = 1; t <= target; ++t)
            for (int32_t id = 0; id < Material::MATERIAL_ALL; ++id) {
                const int32_t c = Material::GetSucretCalory(id);
                // A piece without calories must be skipped: it would make t depend on itself, and
                // the walk back from target would never get smaller.
                if (c <= 0 || c > t || best[size_t(t - c)] < 0)
                    continue;
                // The strict comparison keeps the lowest id when two pieces give equally short
                // sums, so the same target builds the same stack each time.
                if (best[size_t(t)] < 0 || best[size_t(t - c)] + 1 < best[size_t(t)]) {
                    best[size_t(t)] = best[size_t(t - c)] + 1;
                    from[size_t(t)] = id;
                }
            }
        // Stops here if target cannot be reached, because from[target] would then be -1 and no
        // piece id.
        ASSERT_GE(best[size_t(target)], 0) << "no pieces make " << target;
        // Walks back from target: if from[700] were a piece of 300, the next one would be read
        // from from[400], and so on down to 0.
        for (int32_t t = target; t > 0; t -= Material::GetSucretCalory(from[size_t(t)]))
            Sweet().AddMaterial(from[size_t(t)]);
        // Holds only if the sweet was empty beforehand, as the pieces are added to whatever it
        // already has.
        ASSERT_EQ(Sweet().GetDendouCalory(), target);
    }
    // A stack whose emitted top piece (16 pixels high) stands at top.
    static void Top(int32_t top) {
        auto& s = Sweet();
        // Indexes 0 and 1 below are the two pieces added here only when the stack starts empty.
        s.AddMaterial(0);
        s.haveMaterial_[0].genre_ = Material::GENRE_DISH;
        s.AddMaterial(1);
        s.haveMaterial_[1].emitEffect_ = true;
        // y_ lies 16 below the wanted top, so Top(73) stores 89.
        s.haveMaterial_[1].y_ = float(top + 16);
    }
    // Repeats one piece id. The table uses five and six, the two sides of the bound between
    // LIKE_KIND_SIMPLE and LIKE_KIND_GORGEOUS.
    static void Pieces(int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            Sweet().AddMaterial(0);
    }

    Human judge;
};

TEST_F(LikesTest, EachKindsTestAtItsBounds) {
    GameContext::Current().resMaterial_ = SpriteSets::Make(4, 200);
    auto& s = Sweet();
    struct Case {
        int32_t kind;
        const char* what;
        std::function<void()> make;
        int32_t point;
    };
    // The rows come in pairs, one on each side of a kind's bound, except the last two, whose kinds
    // score 0 even at sweetness 9. The lambdas write to s by reference, so they act on the sweet
    // that the loop has just reset.
    const Case cases[] = {
        {game::persons::LIKE_KIND_SWEET, "sweetness 3", [&] { s.sweet_ = 3; }, 0},
        {game::persons::LIKE_KIND_SWEET, "sweetness 4", [&] { s.sweet_ = 4; }, 1},
        {game::persons::LIKE_KIND_CHOCOLATE, "chocolate 1", [&] { s.chocolate_ = 1; }, 0},
        {game::persons::LIKE_KIND_CHOCOLATE, "chocolate 2", [&] { s.chocolate_ = 2; }, 1},
        {game::persons::LIKE_KIND_HUWAHUWA, "texture 2", [&] { s.tex_ = 2; }, 0},
        {game::persons::LIKE_KIND_HUWAHUWA, "texture 1", [&] { s.tex_ = 1; }, 1},
        {game::persons::LIKE_KIND_SAKUSAKU, "texture 4", [&] { s.tex_ = 4; }, 0},
        {game::persons::LIKE_KIND_SAKUSAKU, "texture 5", [&] { s.tex_ = 5; }, 1},
        {game::persons::LIKE_KIND_WAHUU, "western", [&] { s.wayou_ = 0; }, 0},
        {game::persons::LIKE_KIND_WAHUU, "Japanese-style", [&] { s.wayou_ = -1; }, 1},
        {game::persons::LIKE_KIND_HEIGHT, "top at 74", [] { Top(74); }, 0},
        {game::persons::LIKE_KIND_HEIGHT, "top at 73", [] { Top(73); }, 1},
        {game::persons::LIKE_KIND_FRUITY, "fruit 1", [&] { s.fruit_ = 1; }, 0},
        {game::persons::LIKE_KIND_FRUITY, "fruit 2", [&] { s.fruit_ = 2; }, 1},
        {game::persons::LIKE_KIND_HEALTHY, "1000 calories", [] { Calories(1000); }, 1},
        // Every piece's calories are a multiple of 5: the nearest sums.
        {game::persons::LIKE_KIND_HEALTHY, "1005 calories", [] { Calories(1005); }, 0},
        {game::persons::LIKE_KIND_BITTER, "sweetness 2", [&] { s.sweet_ = 2; }, 0},
        {game::persons::LIKE_KIND_BITTER, "sweetness 1", [&] { s.sweet_ = 1; }, 1},
        {game::persons::LIKE_KIND_CREAM, "cream 2", [&] { s.cream_ = 2; }, 0},
        {game::persons::LIKE_KIND_CREAM, "cream 3", [&] { s.cream_ = 3; }, 1},
        {game::persons::LIKE_KIND_HOT, "temperature 11", [&] { s.temperature_ = 11; }, 0},
        {game::persons::LIKE_KIND_HOT, "temperature 12", [&] { s.temperature_ = 12; }, 1},
        {game::persons::LIKE_KIND_COLD, "temperature 10", [&] { s.temperature_ = 10; }, 0},
        {game::persons::LIKE_KIND_COLD, "temperature 9", [&] { s.temperature_ = 9; }, 1},
        {game::persons::LIKE_KIND_RICH, "695 calories", [] { Calories(695); }, 0},
        {game::persons::LIKE_KIND_RICH, "700 calories", [] { Calories(700); }, 1},
        {game::persons::LIKE_KIND_COLORFUL, "three colours",
         [&] { s.colorR_ = s.colorG_ = s.colorB_ = 1; }, 0},
        {game::persons::LIKE_KIND_COLORFUL, "four colours",
         [&] { s.colorR_ = s.colorG_ = s.colorB_ = s.colorW_ = 1; }, 1},
        {game::persons::LIKE_KIND_GORGEOUS, "five pieces", [] { Pieces(5); }, 0},
        {game::persons::LIKE_KIND_GORGEOUS, "six pieces", [] { Pieces(6); }, 1},
        {game::persons::LIKE_KIND_SIMPLE, "six pieces", [] { Pieces(6); }, 0},
        {game::persons::LIKE_KIND_SIMPLE, "five pieces", [] { Pieces(5); }, 1},
        {game::persons::LIKE_KIND_NOTHING, "nothing", [&] { s.sweet_ = 9; }, 0},
        {game::persons::LIKE_KIND_ALL, "no kind", [&] { s.sweet_ = 9; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.ResetSweets();
        s.sweet_ = s.chocolate_ = s.fruit_ = s.cream_ = s.wayou_ = 0;
        // Texture 3 fulfils neither texture kind, as one needs 1 and the other 5 in the rows
        // above.
        s.tex_ = 3;
        // Temperature 10 is likewise neutral: 9 is already cold and hot begins at 12.
        s.temperature_ = 10;
        s.colorR_ = s.colorG_ = s.colorB_ = s.colorW_ = 0;
        // Runs after the neutral values are set, otherwise they would overwrite what the row sets
        // up.
        c.make();
        EXPECT_EQ(judge.CulcLikePoint(c.kind), c.point) << "kind " << c.kind;
    }
}

TEST_F(LikesTest, LikesFillTheFirstEmptySlotAndAnnouncementsNone) {
    Sweet().AddMaterial(0);
    Sweet().AddMaterial(57);
    // Kind -1 marks an announcement: the balloon starts, but the slots and their LikeAdded flags
    // stay untouched.
    judge.AddNewLikeFrame(-1, 25, Human::DENDOU_STR_ID_HASEI_ASOUSOU);
    EXPECT_EQ(judge.dendouFukidashi_, 0);
    EXPECT_EQ(judge.dendouFukidashiFrame_, 25);
    EXPECT_EQ(judge.dendouFukidashiStringId_, 1);
    EXPECT_EQ(judge.dendouFukidashiMaterialId_, 57) << "the piece just placed";
    for (int32_t n = 1; n <= 4; ++n) {
        EXPECT_EQ(S(n), (Slot{-1, 9999, 9999, -1}));
        EXPECT_FALSE(Human::LikeAdded(n));
    }

    // Four different kinds show which slot each like went to. Kind 0 is among them because it is a
    // real like; an empty slot holds -1.
    for (int32_t kind : {3, 0, 9, 12})
        judge.AddNewLikeFrame(kind, 30, 40);
    EXPECT_EQ(S(1), (Slot{0, 4, 175, 3}));
    EXPECT_EQ(S(4), (Slot{0, 4, 175, 12}));
    EXPECT_TRUE(Human::LikeAdded(3));

    // A fifth like: its balloon, no slot changed.
    judge.AddNewLikeFrame(7, 20, 23, true, 5);
    // The balloon fields follow the arguments of the call: 20 frames, text 23, impact on and a
    // wait of 5.
    EXPECT_EQ(judge.dendouFukidashiFrame_, 20);
    EXPECT_EQ(judge.dendouFukidashiWait_, 5);
    EXPECT_TRUE(judge.dendouFukidashiImpact_);
    EXPECT_EQ(judge.dendouFukidashiStringId_, 23);
    const Slot kinds[] = {{0, 4, 175, 3}, {0, 4, 175, 0}, {0, 4, 175, 9}, {0, 4, 175, 12}};
    for (int32_t n = 1; n <= 4; ++n)
        EXPECT_EQ(S(n), kinds[n - 1]);

    // An empty sweet names no new piece.
    Sweet().ResetSweets();
    judge.AddNewLikeFrame(-1, 10, 0);
    EXPECT_EQ(judge.dendouFukidashiMaterialId_, 57);

    // The short form picks one of the four reveal texts.
    judge.InitAllLikeFrame();
    // Fixes the random draw at 2, which picks text 41.
    Draws({2});
    judge.AddNewLikeFrame(5, 30);
    EXPECT_EQ(judge.dendouFukidashiStringId_, 41);
    EXPECT_FALSE(judge.dendouFukidashiImpact_);
}

TEST_F(LikesTest, TranslatedRevealsBearTheIconAfterTheirWords) {
    struct Case {
        bool english;
        int32_t strId, sousou, birthX;
    };
    // In English the icon is born 50 further right, at 54 instead of 4, when text and count belong
    // together: 39 with 0, or 41 with 2. Text 41 with a count of 1 keeps 4.
    for (const Case& c : {Case{false, 39, 0, 4}, Case{false, 41, 2, 4}, Case{true, 39, 0, 54},
                          Case{true, 41, 2, 54}, Case{true, 41, 1, 4}}) {
        SetEnglish(c.english);
        // Empties slot 1 again, so that each row's like lands where like_1_x is read.
        judge.InitAllLikeFrame();
        // Must be set before the like is added, since the birth point is already fixed when that
        // call returns.
        FloorShared::Get().sousouCount_ = c.sousou;
        judge.AddNewLikeFrame(2, 30, c.strId);
        EXPECT_EQ(judge.like_1_x, c.birthX) << c.english << " " << c.strId << " " << c.sousou;
    }
}

TEST_F(LikesTest, AnIconWaitsAtItsBirthPointThenEasesIntoItsSlot) {
    judge.AddNewLikeFrame(2, 30, 39);
    judge.AddNewLikeFrame(4, 30, 39);
    for (int32_t u = 1; u <= 30; ++u)
        judge.UpdateMoveLikeFrame();
    EXPECT_EQ(S(1), (Slot{30, 4, 175, 2})) << "still at its birth point";
    EXPECT_TRUE(judge.CheckWaitAddNewLike());
    // The 31st tick is the first one that moves the icon.
    judge.UpdateMoveLikeFrame();
    EXPECT_GT(judge.like_1_x, 4);
    EXPECT_GE(judge.like_1_y, 175);
    EXPECT_LT(judge.like_1_x, 129);
    int32_t lastX = judge.like_1_x;
    for (int32_t u = 32; u <= 70; ++u) {
        judge.UpdateMoveLikeFrame();
        // The x may rest between two ticks but must not go back on the way to the slot.
        EXPECT_GE(judge.like_1_x, lastX);
        lastX = judge.like_1_x;
    }
    EXPECT_EQ(S(1), (Slot{70, 129, 200, 2}));
    // Neighbouring slots lie 54 apart: 129 and 183.
    EXPECT_EQ(S(2), (Slot{70, 183, 200, 4}));
    EXPECT_FALSE(judge.CheckWaitAddNewLike());

    // Sent to the judge: toward (37, 186), there at the end of its flight.
    judge.like_2_attack_frame = 80;
    judge.UpdateMoveLikeFrame();
    EXPECT_EQ(judge.like_2_x, 37);
    EXPECT_EQ(judge.like_2_y, 186);
    // Only slot 2 was sent off, so slot 1 keeps its place.
    EXPECT_EQ(judge.like_1_x, 129);
}

TEST_F(LikesTest, AnIconShowsItsLikeOnlyOnceMadeKnownAndLitWhenFulfilled) {
    SweetChocoFruit();
    // The slots are written directly instead of through AddNewLikeFrame, which would also set the
    // LikeAdded flags that have to be off for the first drawing.
    judge.like_1_frame = 12;
    judge.like_1_kind = game::persons::LIKE_KIND_SWEET;
    judge.like_1_x = 50;
    judge.like_1_y = 60;
    judge.like_2_frame = 3;
    judge.like_2_kind = game::persons::LIKE_KIND_BITTER;
    judge.like_2_x = 70;
    judge.like_2_y = 80;
    judge.like_3_kind = game::persons::LIKE_KIND_CHOCOLATE;  // empty slot: frame -1
    auto draw = [this] {
        RecordingPainter g;
        judge.DrawMoveLikeFrame(g);
        return Sprites(g);
    };
    // Picture 65 hides which like it is, so both icons look alike; the empty third slot draws
    // nothing.
    EXPECT_EQ(draw(), (std::vector<Sprite>{{'e', 65, 0, 50, 60}, {'e', 65, 0, 70, 80}}));
    Human::LikeAdded(1) = Human::LikeAdded(2) = true;
    // Once known, the icons come from picture 63: the fulfilled sweet like shows 1, its lit form,
    // and the unfulfilled bitter one 16.
    EXPECT_EQ(draw(), (std::vector<Sprite>{{'e', 63, 1, 50, 60}, {'e', 63, 16, 70, 80}}));
    // With a single piece out the fulfilled like is not lit yet.
    Sweet().haveMaterial_[1].emitEffect_ = false;
    EXPECT_EQ(draw()[0], (Sprite{'e', 63, 0, 50, 60}));
}

TEST_F(LikesTest, TheFireCountsFulfilledLikesAndTheBonusOnceTwoPiecesAreOut) {
    auto& s = Sweet();
    s.sweet_ = 5;
    s.chocolate_ = 3;
    s.fruit_ = 2;
    judge.like_1_kind = game::persons::LIKE_KIND_SWEET;
    judge.like_2_kind = game::persons::LIKE_KIND_CHOCOLATE;
    judge.like_3_kind = game::persons::LIKE_KIND_FRUITY;
    // Sweetness 5 rules out the bitter like, so exactly three of the four are fulfilled.
    judge.like_4_kind = game::persons::LIKE_KIND_BITTER;
    Human::AddDendouBonus(300);
    Emitted(1);
    EXPECT_EQ(judge.CulcLikeFireAmount(), 0) << "one piece out";
    EXPECT_EQ(judge.drawHanabi_, 0);

    Emitted(1);
    EXPECT_EQ(judge.CulcLikeFireAmount(), 5) << "three likes and a bonus of 2";
    EXPECT_EQ(judge.drawHanabi_, 13) << "the fire rose: a firework";
    // Any value other than 13 will do here; it shows whether the next call starts a firework
    // again.
    judge.drawHanabi_ = 4;
    EXPECT_EQ(judge.CulcLikeFireAmount(), 5);
    EXPECT_EQ(judge.drawHanabi_, 4) << "no rise, no new firework";

    Human::InitDendouBonus();
    EXPECT_EQ(judge.CulcLikeFireAmount(), 3);
    Human::AddDendouBonus(81);
    EXPECT_EQ(judge.CulcLikeFireAmount(), 4);
    // The comparison is with the 3 of the last call, not with the earlier peak of 5, so a rise to
    // 4 is enough.
    EXPECT_EQ(judge.drawHanabi_, 13) << "risen since the previous call";

    EXPECT_EQ(judge.CulcLikeSlotBeforeFulfill(1), 0);
    // Counts the fulfilled slots ahead of the given one: slots 1 and 2 make 2. A slot number of 5
    // is out of range and gives 0.
    EXPECT_EQ(judge.CulcLikeSlotBeforeFulfill(3), 2);
    EXPECT_EQ(judge.CulcLikeSlotBeforeFulfill(4), 3);
    EXPECT_EQ(judge.CulcLikeSlotBeforeFulfill(5), 0);
    // Slot 4 holds the unfulfilled bitter like, while slot number 0 does not exist; both give 0.
    EXPECT_EQ(judge.CulcLikeSlot(4), 0);
    EXPECT_EQ(judge.CulcLikeSlot(2), 1);
    EXPECT_EQ(judge.CulcLikeSlot(0), 0);
}

}  // namespace
}  // namespace sweetshop::test
