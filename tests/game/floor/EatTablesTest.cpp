// The eat-in tables and the smile gauges, recorded.

#include <gtest/gtest.h>

#include <tuple>

#include "framework/core/Config.h"
#include "game/data/Shelf.h"
#include "game/floor/EatTables.h"
#include "tests/game/floor/TastingFixture.h"

namespace sweetshop::test {
namespace {

namespace fl = game::floor;

// Each test compares what a RecordingPainter noted with sprites written as a source letter, set,
// picture, x and y. The drawing code reads both the world's table list and the person, so a case
// has to prepare the two together, which Eater does.
class EatTablesTest : public TastingTest {
  protected:
    // Person 30 eating at table t, one piece of material 12 left, frame 4
    // (the hand's offsets 10 and 2).
    Human& Eater(int32_t t) {
        // P(30) hands back the same person on each call, so fields not set below, such as
        // eatResult_ and the drink flags, keep what the test gave them earlier.
        Human& h = P(30);
        // The table names its holder and the person names the table. Both must agree, or the eater
        // is not drawn.
        WorldState::Get().eatTableAvailable[size_t(t)] = 30;
        h.nowEatTableID_ = t;
        h.state_ = Human::STATE_EAT;
        h.exist_ = true;
        h.purchaseSweetsID_ = 12;
        h.purchaseAmount_ = 1;
        h.frame_ = 4;
        h.x_ = 100;
        h.y_ = 190;
        return h;
    }
    static int32_t Kind() { return game::data::Shelf::GetShelfMaterialDrawID(12); }
    // A fresh painter for each call keeps sprites of an earlier draw out of the comparison.
    static std::vector<Sprite> Tables() {
        RecordingPainter g;
        fl::DrawSucretOnTableAll(g);
        return Sprites(g);
    }
    // The whole recording is returned because callers need the fills as well as the sprites.
    // Drawing the gauge also writes eatReaction_, so a call has an effect on h even when its
    // result is dropped.
    static RecordingPainter Gauge(Human& h) {
        RecordingPainter g;
        fl::DrawSmileGauge(g, h);
        return g;
    }
};

TEST_F(EatTablesTest, OnlyAnEaterAtItsOwnTableIsDrawnWithItsGauge) {
    struct Case {
        const char* what;
        int32_t holder, table, state;
        bool exist;
    };
    // Each case spoils one condition and leaves the others as Eater set them, so an empty
    // recording shows that this condition alone is enough to stop the drawing.
    for (const Case& c : {Case{"walking to the table", 30, 1, Human::STATE_MOVE, true},
                          Case{"gone", 30, 1, Human::STATE_EAT, false},
                          Case{"another table", 30, 2, Human::STATE_EAT, true},
                          Case{"a free table", -1, 1, Human::STATE_EAT, true},
                          Case{"a table not yet bought", 100, 1, Human::STATE_EAT, true}}) {
        SCOPED_TRACE(c.what);
        Human& h = Eater(1);
        // A running countdown and a gain above zero make the gauge due, so that only the spoiled
        // condition can keep it away.
        h.eatResult_ = 50;
        h.nowEatUpSatisfaction_ = 300;
        h.state_ = c.state;
        h.exist_ = c.exist;
        h.nowEatTableID_ = c.table;
        WorldState::Get().eatTableAvailable[1] = c.holder;
        RecordingPainter g;
        fl::DrawSucretOnTableAll(g);
        fl::DrawSucretOnTableAllGauge(g);
        EXPECT_TRUE(g.calls.empty());
    }
    // The counterpart to the cases above: the same countdown and gain with nothing spoiled must
    // draw. Without it the empty recordings would prove little. Eater also puts back the holder,
    // state and table that the last case changed.
    Eater(1).eatResult_ = 50;
    P(30).nowEatUpSatisfaction_ = 300;
    RecordingPainter g;
    fl::DrawSucretOnTableAllGauge(g);
    EXPECT_FALSE(g.calls.empty());

    // The developer switch hides the tables in a debug build only.
    WorldState::Get().enableDrawTable = true;
    // DEBUG is static and outlives this test, so its value is kept here and put back once both
    // recordings are made.
    const bool debug = tovel::common::cfg::Config::DEBUG;
    tovel::common::cfg::Config::DEBUG = false;
    EXPECT_FALSE(Tables().empty());
    tovel::common::cfg::Config::DEBUG = true;
    RecordingPainter hidden;
    fl::DrawSucretOnTableAll(hidden);
    fl::DrawSucretOnTableAllGauge(hidden);
    tovel::common::cfg::Config::DEBUG = debug;
    EXPECT_TRUE(hidden.calls.empty());
}

// The sprites are compared in drawing order, since later ones cover earlier ones: tray (94), then
// each plate (95) followed by its piece, then the drink. Tables 0 and 1 use tray picture 0, the
// left-facing 2 and 3 use picture 1.
TEST_F(EatTablesTest, TraysPlatesThePieceInTheHandAndTheDrinks) {
    const int32_t k = Kind();
    struct Case {
        const char* what;
        int32_t table, amount;
        bool drink, finished;
        int32_t drinkKind;
        std::vector<Sprite> sprites;
    };
    // The last piece is the one in the hand. With three pieces on table 0, two plates are stacked
    // at x 17, y 175 and 170, and the third is moved by the hand's offsets to 17 + 10 = 27 and 175
    // - 2 = 173. On table 3 the x offset is mirrored: 212 - 10 = 202. A piece in the hand lies 5
    // above its plate, a resting one only 2.
    const Case cases[] = {
        {"one piece, no drink",
         1,
         1,
         false,
         false,
         0,
         {{'c', 94, 0, 63, 175}, {'c', 95, 0, 71, 173}, {'b', 0, k, 73, 168}}},
        {"one piece on a left-facing table",
         2,
         1,
         false,
         false,
         0,
         {{'c', 94, 1, 160, 175}, {'c', 95, 0, 158, 173}, {'b', 0, k, 160, 168}}},
        {"three pieces",
         0,
         3,
         false,
         false,
         0,
         {{'c', 94, 0, 19, 175},
          {'c', 95, 0, 17, 175},
          {'b', 0, k, 19, 173},
          {'c', 95, 0, 17, 170},
          {'b', 0, k, 19, 168},
          {'c', 95, 0, 27, 173},
          {'b', 0, k, 29, 168}}},
        {"three pieces, left-facing",
         3,
         3,
         false,
         false,
         0,
         {{'c', 94, 1, 204, 175},
          {'c', 95, 0, 212, 175},
          {'b', 0, k, 214, 173},
          {'c', 95, 0, 212, 170},
          {'b', 0, k, 214, 168},
          {'c', 95, 0, 202, 173},
          {'b', 0, k, 204, 168}}},
        {"a finished coffee while pieces remain",
         1,
         2,
         false,
         true,
         Human::DRINK_COFFEE,
         {{'c', 94, 0, 63, 175},
          {'c', 95, 0, 61, 175},
          {'b', 0, k, 63, 173},
          {'c', 95, 0, 71, 173},
          {'b', 0, k, 73, 168},
          {'c', 97, 2, 72, 173},
          {'c', 97, 1, 73, 170}}},
        {"coffee beside the pieces",
         2,
         1,
         true,
         false,
         Human::DRINK_COFFEE,
         {{'c', 94, 1, 160, 175},
          {'c', 95, 0, 158, 173},
          {'b', 0, k, 160, 168},
          {'c', 97, 2, 162, 176},
          {'c', 97, 0, 163, 174}}},
        {"the coffee drunk once the pieces are gone",
         1,
         0,
         true,
         false,
         Human::DRINK_COFFEE,
         {{'c', 94, 0, 63, 175}, {'c', 97, 2, 72, 173}, {'c', 97, 0, 73, 168}}},
        {"melon soda beside the pieces",
         1,
         1,
         true,
         false,
         Human::DRINK_MELON,
         {{'c', 94, 0, 63, 175},
          {'c', 95, 0, 71, 173},
          {'b', 0, k, 73, 168},
          {'c', 98, 0, 68, 173}}},
        {"melon soda drunk",
         3,
         0,
         true,
         false,
         Human::DRINK_MELON,
         {{'c', 94, 1, 204, 175}, {'c', 98, 0, 202, 167}}},
        {"melon soda finished",
         3,
         0,
         false,
         true,
         Human::DRINK_MELON,
         {{'c', 94, 1, 204, 175}, {'c', 98, 1, 202, 169}}},
        {"an unknown drink", 1, 0, true, false, 3, {{'c', 94, 0, 63, 175}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Eater fills one entry and clears none, so without this person 30 would be left as holder
        // of the tables of earlier cases too.
        WorldState::Get().eatTableAvailable = {-1, -1, -1, -1};
        Human& h = Eater(c.table);
        // Set after Eater, which puts the amount back to 1. The flags and the kind are written in
        // every case because the person carries them over from the case before.
        h.purchaseAmount_ = c.amount;
        h.eatInDrinkFlag_ = c.drink;
        h.eatInDrinkFinishFlag_ = c.finished;
        h.drinkKind_ = c.drinkKind;
        EXPECT_EQ(Tables(), c.sprites);
    }
    // The mirrored hand offsets are kept in the world on each draw.
    EXPECT_EQ(WorldState::Get().drawEatSucretPosX_3[5], -11);
    // Entry 5 is the x offset for frame 5: the next test finds the piece at x 30 there, one
    // further than the 29 that offset 10 gives at frame 4.
    EXPECT_EQ(WorldState::Get().drawEatSucretPosX_1[5], 11);
}

// Frames 24 and 39 stand for 4 and 19, so the first must repeat the place known from frame 4. The
// height goes from 170 at frame 0 through 169 to 168 as the hand rises.
TEST_F(EatTablesTest, ThePieceBobsWithTheFrameModTwenty) {
    Human& h = Eater(0);
    for (const auto& [frame, x, y] :
         {std::tuple{0, 29, 170}, {2, 29, 169}, {5, 30, 168}, {24, 29, 168}, {39, 30, 168}}) {
        h.frame_ = frame;
        EXPECT_EQ(Only(Tables(), 'b', 0), (std::vector<Sprite>{{'b', 0, Kind(), x, y}})) << frame;
    }
}

// The bar's width: the second of the gauge's two lines.
int32_t BarWidth(const RecordingPainter& g) {
    // The gauge is two fills. Any other number yields -1, which matches none of the expected
    // widths, so a missing bar fails the comparison instead of reading past the list.
    const Calls fills = g.Only("fill");
    if (fills.size() != 2)
        return -1;
    float x, y, w, h;
    // The scan stops before the colour: "fill 87 187 25 1 #ff4930" gives a width of 25.
    std::sscanf(fills[1].c_str(), "fill %f %f %f %f", &x, &y, &w, &h);
    return int32_t(w);
}

TEST_F(EatTablesTest, TheGainGrowsIntoTheBarAsTheCountdownRunsOut) {
    Human& h = Eater(1);
    h.satisfaction_ = 1000;
    h.nowEatUpSatisfaction_ = 400;
    // 600 before the meal: 15 pixels; the 400 gained: 10 more.
    for (const auto& [countdown, width] :
         {std::pair{59, 15}, {38, 15}, {37, 16}, {33, 21}, {29, 24}, {28, 25}, {1, 25}}) {
        // At 40 points a pixel the bar goes from 600 / 40 = 15 to 1000 / 40 = 25. It grows between
        // countdowns 38 and 28, though not evenly: 5 pixels from 37 to 33, but 3 from 33 to 29.
        h.eatResult_ = countdown;
        EXPECT_EQ(BarWidth(Gauge(h)), width) << countdown;
    }
    // The countdown is still 1 from the last round, so the bar is at its full 25 here. Both lines
    // share x and width and lie on neighbouring rows.
    const RecordingPainter g = Gauge(h);
    const Calls fills = g.Only("fill");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0], "fill 87 186 25 1 #ffbe4b");
    EXPECT_EQ(fills[1], "fill 87 187 25 1 #ff4930");
    // A gain alone past 1038 fills the whole bar.
    h.satisfaction_ = h.nowEatUpSatisfaction_ = 1039;
    // At 40 points a pixel 1039 would round down to 25, so the 26 can only come from the rule for
    // large gains.
    EXPECT_EQ(BarWidth(Gauge(h)), 26);
}

// The gauge and the reaction are decided apart: a call may draw nothing and still set
// eatReaction_, so each step checks both sides.
TEST_F(EatTablesTest, ReactionsWithoutALevelUp) {
    Human& h = Eater(1);
    h.money_lv_ = 5;
    h.eatResult_ = 50;

    h.nowEatUpSatisfaction_ = 0;
    EXPECT_TRUE(Gauge(h).calls.empty()) << "a meal that adds nothing";
    EXPECT_EQ(h.eatReaction_, Human::REACTION_BAD);

    // Cleared first, as the displeasure left by the step above would hide whether this call wrote
    // anything. The gain is still 0, so a reaction at 83 would show up as REACTION_BAD.
    h.eatReaction_ = 0;
    h.eatResult_ = 83;
    Gauge(h);
    EXPECT_EQ(h.eatReaction_, 0) << "no reaction before 82";

    h.nowEatUpSatisfaction_ = 250;
    h.money_lv_ = 999;
    h.eatResult_ = 50;
    EXPECT_TRUE(Gauge(h).calls.empty()) << "no gauge at the top level";
    EXPECT_EQ(h.eatReaction_, Human::REACTION_SMILE);

    h.money_lv_ = 5;
    const auto sprites = Sprites(Gauge(h));
    ASSERT_FALSE(sprites.empty());
    // The face is drawn before the figures of the gain, so it comes first in the recording.
    // Countdown 50 falls in the stretch of picture 1.
    EXPECT_EQ(sprites[0], (Sprite{'c', 161, 1, 71, 176}));
    EXPECT_EQ(sprites[1], (Sprite{'c', 162, 10, 91, 174})) << "the plus of the gain";
}

TEST_F(EatTablesTest, FacesAndTheGainsLiftByCountdownAfterALevelUp) {
    Human& h = Eater(1);
    h.lvUPThisTurn_ = true;
    h.nowEatUpSatisfaction_ = 400;
    // Less is left than the meal gave, 200 against 400, as happens when the meal carried the
    // person over a level.
    h.satisfaction_ = 200;
    struct Case {
        int32_t countdown;
        std::vector<int> faces;  // pictures of 161, in order
        int plusY;               // y of the gain's plus; 0 for none
    };
    // The countdown falls, so the cases run in the order the player sees them. Face 0 starts at
    // 60, 1 at 55, 2 at 36 and 3 at 34. Pictures 4, 5 and 6 are laid over face 3 for two counts
    // each, and from 28 it stands alone. Each change is tested on both sides where it matters.
    for (const Case& c :
         {Case{61, {}, 0}, Case{60, {0}, 0}, Case{56, {0}, 172}, Case{55, {1}, 173},
          Case{37, {1}, 174}, Case{36, {2}, 174}, Case{35, {2}, 0}, Case{34, {3, 4}, 0},
          Case{33, {3, 4}, 0}, Case{32, {3, 5}, 0}, Case{31, {3, 5}, 0}, Case{30, {3, 6}, 0},
          Case{29, {3, 6}, 0}, Case{28, {3}, 0}}) {
        SCOPED_TRACE(c.countdown);
        h.eatResult_ = c.countdown;
        // Cleared in every round, so the smile checked at the end was set by this countdown and
        // not by an earlier one.
        h.eatReaction_ = 0;
        const auto sprites = Sprites(Gauge(h));
        std::vector<int> faces;
        for (const Sprite& s : Only(sprites, 'c', 161)) {
            EXPECT_EQ(s.x, 71);
            EXPECT_EQ(s.y, 176);
            faces.push_back(s.picture);
        }
        EXPECT_EQ(faces, c.faces);
        int plusY = 0;
        // Set 162 holds more than the plus, so only picture 10 is looked at. plusY stays 0 when no
        // plus was drawn.
        for (const Sprite& s : Only(sprites, 'c', 162))
            if (s.picture == 10)
                plusY = s.y;
        EXPECT_EQ(plusY, c.plusY);
        EXPECT_EQ(h.eatReaction_, Human::REACTION_SMILE);
    }
}

}  // namespace
}  // namespace sweetshop::test
