// The tasting party: gauges from the sweet being made, the timeline, the
// comments, the grade's effects and the end step.

#include <gtest/gtest.h>

#include "game/contest/TastingParty.h"
#include "game/data/ShopObjects.h"
#include "game/making/ProductionAreas.h"
#include "game/making/RecipeBox.h"
#include "game/persons/Human.h"
#include "game/save/SaveParts.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/windows/recipe/RecipeFixture.h"

namespace sweetshop::test {
namespace {

namespace contest = game::contest;
using game::persons::Human;
using game::state::Delay;
using game::state::Flag;

// Builds the party's window from a sweet with chosen values and reads back what it left in shared
// state: the gauge ends and multipliers on Sweets, and the tasters and the excess in the shared
// SubForm. That state outlives a single call, so each test calls Taste before it reads any of it.
class TastingPartyTest : public RecipeTest {
  protected:
    // The sweet being made with these values, tasted.
    core::Ref<SubForm> Taste(int32_t appearance, int32_t taste, int32_t flavor, int32_t calory,
                             int32_t fruit = 0, int32_t tex = 3, int32_t sweet = 0) {
        // The switch at 5000 keeps the excess out of tests that do not want it: the calls with 900
        // kcal or less pass 5000 here and end without an excess, while the one with 99999 passes 0
        // and gets it. The sweet's values must be set before MakeSamplingForm, because the gauges
        // are worked out in that call; the tests read them without running a frame.
        Sweets& s = Made(calory > 5000 ? 0 : 5000);
        s.finalAppearance_ = appearance;
        s.finalTaste_ = taste;
        s.finalFlavor_ = flavor;
        s.calory_ = calory;
        s.fruit_ = fruit;
        s.tex_ = tex;
        s.sweet_ = sweet;
        return contest::MakeSamplingForm(core::String(u""));
    }
    // Tasters are counted from 1 here as in the party's own functions, the arrays from 0, so k
    // must be 1 to 6.
    static int32_t End(int k) { return Sweets::gaugeEnd()[size_t(k - 1)]; }
    static double Mag(int k) { return Sweets::gaugeMag()[size_t(k - 1)]; }
    // Valid only after Taste, which puts the tasters in place. The cast gives null for an object
    // that is not a Human, and the result is dereferenced unchecked.
    static Human& Taster(int k) {
        auto& c = SubForm::Shared().contest;
        // The six tasters are separate fields, so this table gives them an index; it must stay in
        // the order 1 to 6.
        core::Ref<core::Object>* p[6] = {&c.Sam_1, &c.Sam_2, &c.Sam_3,
                                         &c.Sam_4, &c.Sam_5, &c.Sam_6};
        return *dynamic_cast<Human*>(p[k - 1]->get());
    }
    void DrawAt(SubForm& w, int32_t frame) {
        // Jumps straight to a frame without running the updates between, so the tasters' states do
        // not move along with it. Clearing the recorded calls first makes Texts and Sprites see
        // this one drawing only.
        w.frame_ = frame;
        g.calls.clear();
        contest::DrawSamplingWindow(w, g);
    }
    RecordingPainter g;
};

TEST_F(TastingPartyTest, GaugeEndsFromTheSweetsFinalValues) {
    // Each end is the base from the taste times the taster's multiplier, cut to a whole number,
    // plus 3, and held at 100. For 999 that is 71 x 1.2 = 85.2, so 85 + 3 = 88. The base dips by
    // one where the next stretch of the curve begins, at 1000, which is why the higher taste gives
    // the lower end, 87.
    struct Case {
        int32_t taste, calory, fruit;
        int taster, end;
    } cases[] = {
        {700, 900, 0, 1, 78},   // base 50 x 1.5 = 75, plus 3
        {999, 0, 1, 2, 88},     // base 71 x 1.2 = 85
        {1000, 0, 1, 2, 87},    // base 70 x 1.2 = 84
        {31000, 0, 5, 2, 100},  // base 170 x 2.0, held at 100
        {0, 0, 0, 1, 3},        // nothing tasted still gets the 3
    };
    // One sweet is tasted again and again, so each round must overwrite the shared ends of the
    // round before.
    for (const Case& c : cases) {
        Taste(0, c.taste, 0, c.calory, c.fruit);
        // An excess would cut the ends to a fifth and make the numbers below meaningless, so the
        // loop stops here rather than report a wrong curve.
        ASSERT_FALSE(SubForm::Shared().contest.caloryOver_);
        EXPECT_EQ(End(c.taster), c.end) << c.taste;
        // The ends are the sweet's popularity, in the shared sweet too.
        EXPECT_EQ(Sweets::GetInstance().popChild_man_, End(1));
        EXPECT_EQ(Sweets::GetInstance().popChild_woman_, End(2));
    }
}

TEST_F(TastingPartyTest, NegativeInputsFollowTheMendedRule) {
    // The last two arguments are texture -1 and sweetness 5, which set the multipliers of tasters
    // 6 and 5.
    Taste(0, 0, 0, 0, 0, -1, 5);
    EXPECT_EQ(Mag(6), 2.0);  // tex -1: the softest
    EXPECT_EQ(Mag(5), 2.0);
    // A bitter sweet after a sweet one: its own multiplier, not the last one.
    Taste(0, 0, 0, 0, 0, 3, -1);
    // The multipliers live in a shared array and the tasting before left 2.0 here. If no branch
    // matched a negative sweetness, that 2.0 would still stand; 0.9 shows that one did.
    EXPECT_EQ(Mag(5), 0.9);
}

TEST_F(TastingPartyTest, ACalorieExcessCutsTheGaugesAndTurnsEveryCommentRed) {
    // One draw per taster, in order, taken while the form is made, so the script has to be set
    // before Taste. Each number picks the line its taster says about the calories: 4 for the first
    // and 0 for the second, checked in the drawings below.
    Draws({4, 0, 1, 2, 3, 4});
    auto w = Taste(0, 560, 0, 99999);
    ASSERT_EQ(SubForm::Shared().contest.samplingSweets_->calory_over_amount, 5);
    EXPECT_TRUE(SubForm::Shared().contest.caloryOver_);
    // The cut comes after the 3 is added: 83 x 0.2 = 16.6, kept as 16. Cutting the 80 first would
    // give 16 + 3 = 19.
    EXPECT_EQ(End(1), 16);  // (80 + 3) x 0.2
    const auto& c = SubForm::Shared().contest;
    EXPECT_EQ((std::array<int32_t, 6>{c.caloryOver_1, c.caloryOver_2, c.caloryOver_3,
                                      c.caloryOver_4, c.caloryOver_5, c.caloryOver_6}),
              (std::array<int32_t, 6>{4, 0, 1, 2, 3, 4}));
    // A taster's comment is drawn from its finish frame on, so that is the first frame on which
    // the drawn number can be seen as text.
    DrawAt(*w, contest::FinishFrame(1));
    EXPECT_TRUE(Texts(g, "ｶﾛﾘｰさえ低かったら…"));
    DrawAt(*w, contest::FinishFrame(2));
    EXPECT_TRUE(Texts(g, "おいしいんだけど…"));
    // The ends 30 and 100 would give reaction 1 without the excess; with it the gauge no longer
    // matters.
    for (int32_t end : {0, 29, 30, 100})
        EXPECT_EQ(contest::Reaction(true, end), 2);
}

TEST_F(TastingPartyTest, ReactionsAndCommentsByTheGaugeEnd) {
    // The rows sit on the edges of the bands. The reaction changes once, at 30, while the comment
    // changes at 30, 45, 60, 75 and 90, so 29 and 30 differ in both, and 75 and 89 share one line.
    struct Case {
        int32_t end;
        int reaction;
        const char* boy;
    } cases[] = {{29, 2, "まぁ、いいかも"},       {30, 1, "僕は好きですよ"},
                 {45, 1, "学級新聞に載せます"},   {60, 1, "校長先生に教えます!!"},
                 {75, 1, "ちょー満足です!!"},     {89, 1, "ちょー満足です!!"},
                 {90, 1, "人生観が変わりました"}, {0, 2, "まぁ、いいかも"}};
    for (const Case& c : cases) {
        EXPECT_EQ(contest::Reaction(false, c.end), c.reaction) << c.end;
        const auto line = contest::Comment(1, c.end);
        EXPECT_EQ(core::String(line).ToUtf8(), c.boy) << c.end;
    }
    // Each taster has lines of its own: 44 is the last value of the band from 30, where the first
    // taster would say another sentence.
    EXPECT_EQ(core::String(contest::Comment(6, 44)).ToUtf8(), "優しいお味ですねぇ");
}

TEST_F(TastingPartyTest, AGaugeGrowsOverSevenFramesThenShowsItsEnd) {
    // Everything is measured from the finish frame, where the gauge is still 0. It then rises by a
    // whole step, 100 / 6 cut to 16, which reaches only 96 after six frames; the seventh shows the
    // end itself, so the remainder is not lost.
    const int f = contest::FinishFrame(1);
    std::vector<int32_t> shown;
    for (int d = -1; d <= 8; ++d)
        shown.push_back(contest::ShownGauge(f + d, f, 100));
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 0, 16, 32, 48, 64, 80, 96, 100, 100}));
}

TEST_F(TastingPartyTest, TheTimelineEatsInTurnAndTheSkipLandsOnMilestones) {
    // The tasters follow each other 21 frames apart and each eats for 10: the first from 8 to 18,
    // the second from 29 to 39, the sixth from 113 to 123.
    EXPECT_EQ(contest::EatFrame(1), 8);
    std::vector<int32_t> finishes;
    for (int k = 1; k <= 6; ++k)
        finishes.push_back(contest::FinishFrame(k));
    EXPECT_EQ(finishes, (std::vector<int32_t>{18, 39, 60, 81, 102, 123}));
    std::vector<int32_t> landed;
    int32_t frame = 0;
    // Presses the key again and again, each time from the frame the last press landed on. Twelve
    // rounds are more than the nine landings need; the limit only keeps a skip that stands still
    // from looping for good.
    for (int i = 0; i < 12; ++i) {
        // A skip goes to the next taster's first bite and passes over the finish between: from 8
        // to 29, not 18. After the sixth bite it lands on the last finish, 123, and then on 163,
        // where the grade takes effect.
        const int32_t to = contest::SkipFrom(frame);
        if (to == contest::SAMPLING_END_FRAME)
            break;
        // A negative result means the press is ignored, so no more presses can move the frame on.
        // The loop notes it once and steps to 195 itself, the first frame from which a press ends
        // the party.
        if (to < 0) {
            landed.push_back(-1);
            frame = 195;  // presses until the end do nothing
            continue;
        }
        landed.push_back(frame = to);
    }
    EXPECT_EQ(landed, (std::vector<int32_t>{8, 29, 50, 71, 92, 113, 123, 163, -1}));
    for (int32_t f : {163, 170, 194})
        EXPECT_EQ(contest::SkipFrom(f), -1);
    EXPECT_EQ(contest::SkipFrom(195), contest::SAMPLING_END_FRAME);
    EXPECT_EQ(contest::SkipFrom(400), contest::SAMPLING_END_FRAME);
    // Speaking turns: each taster from its finish for 21 frames, then the
    // quiet, then everyone's thanks.
    EXPECT_EQ(contest::Speaker(17), 0);
    // The turns join without a gap: 38 is the last frame of the first taster and 39, the second
    // one's finish, already belongs to the second. The sixth speaks from 123 to 143, and 0 means
    // nobody does.
    EXPECT_EQ(contest::Speaker(18), 1);
    EXPECT_EQ(contest::Speaker(38), 1);
    EXPECT_EQ(contest::Speaker(39), 2);
    EXPECT_EQ(contest::Speaker(143), 6);
    EXPECT_EQ(contest::Speaker(144), 0);
    EXPECT_EQ(contest::Speaker(174), 7);
}

TEST_F(TastingPartyTest, TheWindowsUpdateRunsTheTastersInTurn) {
    auto w = Taste(300, 700, 300, 900);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(Taster(k).state_, Human::STATE_STAND);
    // The window's own update, frame by frame, without keys.
    auto& step = game::windows::KindRegistry::Get().Of(WindowKinds::TYPE_SAMPLING);
    // Stops the test before the loop would call through a null pointer.
    ASSERT_NE(step.update, nullptr);
    std::vector<std::pair<int, int>> changes;  // frame, taster eating (0 none)
    int eating = 0;
    // Runs past 123, where the last taster stops eating, so the final change back to nobody is
    // recorded too.
    for (int f = 1; f <= 130; ++f) {
        step.update(*w);
        // Looks at the state of all six in each frame; if two ate at once the higher number would
        // win and the list of changes below would no longer match.
        int now = 0;
        for (int k = 1; k <= 6; ++k)
            if (Taster(k).state_ == Human::STATE_EAT)
                now = k;
        // Only a change is noted, with the window's own frame counter, so the list also proves
        // that the update moves the frame on by itself.
        if (now != eating)
            changes.emplace_back(w->frame_, eating = now);
    }
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{8, 1},
                                                         {18, 0},
                                                         {29, 2},
                                                         {39, 0},
                                                         {50, 3},
                                                         {60, 0},
                                                         {71, 4},
                                                         {81, 0},
                                                         {92, 5},
                                                         {102, 0},
                                                         {113, 6},
                                                         {123, 0}}));
    // The reaction is stored on the taster while it eats: an end of 30 or more without an excess
    // gives 1.
    EXPECT_EQ(Taster(1).eatReaction_, 1);  // 78 and no excess
}

TEST_F(TastingPartyTest, TheDrawingFollowsTheTimeline) {
    auto w = Taste(300, 700, 300, 900);
    // Two frames after the first finish: the number beside the taster is already the end value,
    // although the gauge itself is still growing at this point. The other five plates still hold
    // their sweet.
    DrawAt(*w, 20);
    auto all = Sprites(g);
    // Taster 1's number and bubble; the sweet gone from its plate only.
    EXPECT_EQ(Number(all, 58, 159), End(1));
    EXPECT_EQ(Only(all, 'c', 124).size(), 1u);
    EXPECT_EQ(Only(all, 'b', 0).size(), 5u);
    EXPECT_TRUE(Texts(g, "ちょー満足です!!"));
    EXPECT_FALSE(Has(all, 'c', 170));
    // Inside the quiet after the sixth taster's turn, which is over at 144, and before the grade
    // shows at 163.
    DrawAt(*w, 150);
    all = Sprites(g);
    EXPECT_TRUE(Has(all, 'c', 170));
    EXPECT_FALSE(Has(all, 'c', 100));
    // Just after the grade came out: its picture number is the grade itself, so the pictures must
    // be kept in the order of the grades.
    DrawAt(*w, 165);
    all = Sprites(g);
    EXPECT_EQ(Only(all, 'c', 100).at(0).picture, contest::PartyGrade());
    EXPECT_EQ(Only(all, 'e', 10).at(0).picture, 2);
    // Late enough for everyone's thanks, which begin by 174, and past the point where the party
    // may be ended.
    DrawAt(*w, 200);
    all = Sprites(g);
    EXPECT_FALSE(Has(all, 'e', 10));
    EXPECT_TRUE(Texts(g, "ごちそうさまでした"));
    EXPECT_EQ(Only(all, 'c', 125).size(), 7u);  // the base and six markers
}

TEST_F(TastingPartyTest, AGradeOfEightStartsTheLettersNotStartedAndAClerkOnce) {
    WorldState& world = WorldState::Get();
    // This letter counts as started, with its flag set and 50 on its countdown. The grade must
    // leave it alone while it starts the others at 120.
    world.SetFlag(Flag::FLAG_MAKE_A);
    world.SetDelay(Delay::DELAY_MAKE_A, 50);
    auto w = Taste(0, 0, 0, 0);
    // Replaces the ends after Taste, which would work them out anew. The grade comes from their
    // sum, 6 x 70 = 420.
    Sweets::gaugeEnd() = {70, 70, 70, 70, 70, 70};  // 420: grade 8
    ASSERT_EQ(contest::PartyGrade(), 8);
    // A best grade below 8, so that this party counts as a new record and raises it.
    Data().SetSaveInt(game::state::SAVEI_SUCRET_RANK_HIGH_SCORE, 5);
    // The effects hang on drawing the window: at 162 nothing has happened yet, and the drawing of
    // 163 applies them.
    DrawAt(*w, 162);
    EXPECT_EQ(world.GetDelay(Delay::DELAY_MAKE_C), 0);
    DrawAt(*w, 163);
    EXPECT_EQ(world.GetDelay(Delay::DELAY_MAKE_C), 120);
    EXPECT_EQ(world.GetDelay(Delay::DELAY_MAKE_A), 50);
    EXPECT_EQ(world.GetDelay(Delay::DELAY_MAKE_AAA), 120);
    EXPECT_EQ(world.GetDelay(Delay::DELAY_MAKE_S), 120);
    // This letter asks for more than grade 8, so it is not started.
    EXPECT_FALSE(world.GetFlag(Flag::FLAG_MAKE_SSS));
    EXPECT_EQ(Data().GetSaveInt(game::state::SAVEI_MAKE_AAA), 1);
    EXPECT_EQ(Data().GetSaveInt(game::state::SAVEI_SUCRET_RANK_HIGH_SCORE), 8);
    EXPECT_TRUE(w->drawRankNewRecord_);
    // Applied once: a countdown run down stays down, the mark stays up.
    world.SetDelay(Delay::DELAY_MAKE_C, 7);
    Data().SetSaveInt(game::state::SAVEI_MAKE_AAA, 0);
    DrawAt(*w, 170);
    EXPECT_EQ(world.GetDelay(Delay::DELAY_MAKE_C), 7);
    EXPECT_EQ(Data().GetSaveInt(game::state::SAVEI_MAKE_AAA), 0);
    EXPECT_TRUE(w->drawRankNewRecord_);
}

TEST_F(TastingPartyTest, TheEndAddsTheRecipeCountsAndHandsOverTheExperience) {
    // The two settings change together: an ordinary day with normal making, then the bonus day
    // with endless making. Each shows in results of its own, the experience and the monthly count,
    // so one pass can check both.
    struct Case {
        bool saturday, infinite;
    } cases[] = {{false, false}, {true, true}};
    auto& world = game::sweets::WorldSweets::Get();
    auto& shelf = game::data::ShopObjects::Get().shelf_[0];
    auto& lab = game::save::HeldWorld::Get().tempKyoukaSweets;
    // Read before the party runs, because the expected experience below is worked out from it.
    const double mag = game::making::GetProductMag();
    for (const Case& c : cases) {
        RecipeBuilder old;
        old.Name("old").Pieces({0}).Finals(1, 1, 1);
        game::making::AddNewRecipe(old, false);
        // The second pass finds the recipes of the first still there, so the count is compared
        // with this value and not with a fixed number.
        const int32_t held = game::making::GetHaveRecipeAmount();
        shelf.available_ = true;
        // The shelf, the lab and the contest refer to a recipe by its place in the list. New
        // recipes go in at place 0, so after the party each of these must point to 1 to mean the
        // same old recipe.
        shelf.goods_.recipeId_ = 0;
        // The lab and the contest hold the recipe (a copy with its pieces).
        old.Get().CopySweets(lab);
        old.Get().CopySweets(*world.concour_sweets);
        lab.AddMaterial(0);
        world.concour_sweets->AddMaterial(0);
        // Set after the copy, so that a number copied along from the recipe cannot stand in for
        // it.
        lab.recipeId_ = 0;
        world.concour_sweets->recipeId_ = 0;
        Data().SetSaveInt(game::state::SAVEI_FLAG_INFINITY_MAKE, c.infinite ? 1 : 0);
        int32_t week = 0;
        // Looks for a weekday on which the bonus is on or off as the case wants, and leaves it as
        // the current day. If none fits, week ends at 7 and the ASSERT below stops the test.
        for (; week < 7; ++week) {
            GameContext::Current().nowWeek_ = week;
            if (AppData::WeeklyBonusNow(4) == c.saturday)
                break;
        }
        ASSERT_LT(week, 7);
        const int32_t month = Data().GetSaveInt(game::state::SAVEI_THIS_MONTH_COOK_AMOUNT);
        const int32_t all = Data().GetSaveInt(game::state::SAVEI_ALL_COOK_AMOUNT);
        SubForm* w = Open(Taste(400, 700, 200, 900));
        Sweets::GetInstance().name_ = core::String(u"new");
        // The key press runs a frame as well, so starting from 193 the first press is handled at
        // 194, one short of the frame that accepts it, and the second at 195.
        w->frame_ = 193;
        Decide();  // frame 194: ignored
        EXPECT_EQ(TopKind(), WindowKinds::TYPE_SAMPLING);
        EXPECT_EQ(game::making::GetHaveRecipeAmount(), held);
        Decide();  // frame 195: the end
        // The experience window opens on top of the party, which stays on the stack beneath it.
        // The ASSERTs here guard the recipe reads below.
        ASSERT_EQ(Stack(), (std::vector<int32_t>{WindowKinds::TYPE_SAMPLING,
                                                 WindowKinds::TYPE_PRODUCTION_GET_EXP}));
        ASSERT_EQ(game::making::GetHaveRecipeAmount(), held + 1);
        const Sweets& made = game::making::GetSelectRecipe(0);
        EXPECT_EQ(made.name_.ToUtf8(), "new");
        // The new recipe keeps the six gauge ends as its popularity, in the order of the tasters.
        EXPECT_EQ((std::array<int32_t, 6>{made.popChild_man_, made.popChild_woman_,
                                          made.popYoung_man_, made.popYoung_woman_,
                                          made.popElder_man_, made.popElder_woman_}),
                  Sweets::gaugeEnd());
        EXPECT_EQ(game::making::GetSelectRecipe(1).name_.ToUtf8(), "old");
        EXPECT_EQ(shelf.goods_.recipeId_, 1);
        EXPECT_EQ(lab.recipeId_, 1);
        EXPECT_EQ(world.concour_sweets->recipeId_, 1);
        // Endless making leaves the monthly count as it was but still adds to the count of all
        // time.
        EXPECT_EQ(Data().GetSaveInt(game::state::SAVEI_THIS_MONTH_COOK_AMOUNT),
                  month + (c.infinite ? 0 : 1));
        EXPECT_EQ(Data().GetSaveInt(game::state::SAVEI_ALL_COOK_AMOUNT), all + 1);
        EXPECT_EQ(Data().GetSaveInt(game::state::SAVEI_WAIT_MAKING_REST), 300);
        const double bonus = c.saturday ? 1.5 : 1.0;
        auto& m = SubForm::Shared().manage;
        // Cut to a whole number twice, first after the production factor and then after the bonus.
        // The order matters: 101.9 becomes 101 and then 151, whereas one cut at the end would give
        // 152.
        EXPECT_EQ(m.productUpExpRest_App, int32_t(int32_t(mag * 400) * bonus));
        EXPECT_EQ(m.productUpExpRest_Tas, int32_t(int32_t(mag * 700) * bonus));
        EXPECT_EQ(m.productUpExpRest_Fla, int32_t(int32_t(mag * 200) * bonus));
        // The experience window is the last step; the party adds no more.
        manager->RemoveAllForms();
        Frame();
    }
}

}  // namespace
}  // namespace sweetshop::test
