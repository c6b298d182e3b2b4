// A person's figure: what each state draws from which sheet, the aura, the
// decorations, and the fields the drawing changes on the way.
#include <algorithm>

#include "game/floor/HumanTables.h"
#include "game/state/MakingState.h"
#include "tests/game/floor/DrawFixture.h"

namespace sweetshop::test {
namespace {

using game::state::Delay;
using game::state::Flag;

// Puts a person into one state after another, draws it and checks which sprites come out and which
// of the person's fields the drawing has changed. Customer or Clerk sets up h, the case then
// overrides single fields, and Draw answers the sprites, which Of and Has pick out by sheet letter
// and animation. A Drawn row reads sheet, animation, frame, image, x, y. Drawing is not a pure
// read: it counts down marks, turns the clerk, raises flags and adds pop-ups, so the number and
// order of Draw calls matter. The constructor switches the like icon off, and the case about that
// icon switches it on itself.
class HumanDrawTest : public DrawTest {
  protected:
    HumanDrawTest() { WorldState::Get().showLikeIcon_ = false; }
    Human h;
};

// A wait count of 8 is the last one that still draws the figure. At 9 the L, U and H sprites go,
// and the aura (animation 32) goes with them, while the single B sprite is drawn at both counts.
// Skipping the figure must therefore not end the whole drawing.
TEST_F(HumanDrawTest, NinthInTheQueueShowsOnlyWhatItHolds) {
    Customer(h);
    h.state_ = Human::STATE_MOVE;
    h.direction_ = Human::DIRECTION_RIGHT;
    h.pickSucretFlag_ = true;
    h.purchaseAmount_ = 1;
    h.pickCount_ = 4;
    h.fireNowYellow_ = true;
    for (int32_t wait : {8, 9}) {
        SCOPED_TRACE(wait);
        h.regiWaitCount_ = wait;
        const auto all = Draw(h, 100, 132, 0);
        const bool figure = wait <= 8;
        EXPECT_EQ(!Of(all, 'L').empty(), figure);
        EXPECT_EQ(!Of(all, 'U').empty(), figure);
        EXPECT_EQ(!Of(all, 'H').empty(), figure);
        EXPECT_EQ(Has(all, 'C', 32), figure);
        EXPECT_EQ(Of(all, 'B').size(), 1u);
    }
}

// The figure depends on y_ and not on the position handed to Draw, which stays at 132 throughout.
// At 170 the head is animation 2, at 185 it is animation 0, and at 178, in between, there is no
// figure. The friend's lamp, animation 264, has to appear in all three rows, so a hidden figure
// still gets its decorations.
TEST_F(HumanDrawTest, AtTheDoorFacingByTheSideAndNothingInside) {
    Customer(h, 75);  // a friend: its lamp is a decoration
    h.state_ = Human::STATE_WAIT_AUTO_DOOR;
    struct Case {
        float y;
        int headAnim;  // -1: no figure
    };
    for (const Case& c : {Case{170, 2}, Case{178, -1}, Case{185, 0}}) {
        SCOPED_TRACE(c.y);
        h.y_ = c.y;
        const auto all = Draw(h, 100, 132, 0);
        const auto heads = Of(all, 'H');
        if (c.headAnim < 0) {
            EXPECT_TRUE(heads.empty());
            EXPECT_TRUE(Of(all, 'L').empty());
        } else {
            ASSERT_EQ(heads.size(), 1u);
            EXPECT_EQ(heads[0].anim, c.headAnim);
        }
        EXPECT_TRUE(Has(all, 'C', 264));
    }
}

TEST_F(HumanDrawTest, FrontRestockLeavesTheClerkFacingDown) {
    Clerk(h);
    h.state_ = Human::STATE_CHARGE_FRONT_RIGHT;
    h.direction_ = Human::DIRECTION_RIGHT;
    const auto all = Draw(h, 100, 132, 8);
    // Draw itself writes direction_: the clerk went in facing right and comes out facing down.
    // Code that runs after the drawing sees the new facing.
    EXPECT_EQ(h.direction_, Human::DIRECTION_DOWN);
    // The front view at x + 4 - 5, its frame from the halved frame.
    EXPECT_EQ(Of(all, 'U'), (std::vector<Drawn>{{'U', 56, 1, 80, 99, 132}}));
    EXPECT_EQ(h.bodyUpper_, 6);
    EXPECT_EQ(h.bodyLower_, 6);
}

// The clerk's bob is 0 or 1 and changes after twenty frames: 19 gives 0, 20 and 39 give 1, 40
// gives 0 again. The same value lowers the head by a pixel and picks the torso's frame, so the two
// have to stay in step.
TEST_F(HumanDrawTest, WaitingClerkBobsEveryTwentyFramesAndACustomerStandsStill) {
    Clerk(h);
    h.state_ = Human::STATE_WAIT;
    for (auto [frame, bob] : {std::pair{0, 0}, {19, 0}, {20, 1}, {39, 1}, {40, 0}}) {
        h.frame_ = frame;
        const auto heads = Of(Draw(h, 100, 132, frame), 'H');
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0].y, 132 + bob) << frame;
        EXPECT_EQ(Of(Draw(h, 100, 132, frame), 'U')[0].frame, bob) << frame;
    }

    Customer(h);
    h.state_ = Human::STATE_WAIT;
    h.direction_ = Human::DIRECTION_LEFT;
    const auto still = Of(Draw(h, 100, 132, 8), 'L');
    // The last argument makes a waiting customer step: the same legs, animation 2, now show frame
    // 2 where the standing customer shows frame 0. The argument before it is the aura switch, left
    // on here; the aura case passes false there.
    const auto stepping = Of(Draw(h, 100, 132, 8, true, true), 'L');
    EXPECT_EQ(still, (std::vector<Drawn>{{'L', 2, 0, 5, 100, 132}}));  // faces down
    EXPECT_EQ(stepping, (std::vector<Drawn>{{'L', 2, 2, 5, 100, 132}}));
}

// Yellow and red both win over jumbo, which shows when neither of them is set. By kind + 2, yellow
// is kind 0 (frame 2) and red is kind 6 (frame 8). After the loop h still has the jumbo fire set,
// so its absence in the last check comes from the aura switch alone.
TEST_F(HumanDrawTest, OnlyTheFirstAuraThatHoldsIsDrawn) {
    Customer(h);
    struct Case {
        bool yellow, red, jumbo;
        int seb, frame;
    };
    // Frame 7 of Draw: f = 2, so the fire's frame is kind + 2.
    for (const Case& c : {Case{true, false, true, 32, 2}, Case{false, true, true, 32, 8},
                          Case{false, false, true, 203, 2}}) {
        h.fireNowYellow_ = c.yellow, h.fireNowRed_ = c.red, h.fireNowJumbo_ = c.jumbo;
        // Sprites of both fires are gathered into one list, so a second aura drawn next to the
        // right one shows up below as a wrong animation instead of passing unseen.
        auto fires = Of(Draw(h, 100, 132, 7), 'C', 32);
        const auto jumbo = Of(Draw(h, 100, 132, 7), 'C', 203);
        fires.insert(fires.end(), jumbo.begin(), jumbo.end());
        // One sprite per layer, all of one fire.
        ASSERT_FALSE(fires.empty());
        for (const Drawn& d : fires) {
            EXPECT_EQ(d.anim, c.seb);
            EXPECT_EQ(d.frame, c.frame);
        }
        // The two fires have different offsets from the person's x of 100: animation 32 starts 10
        // to the left, at 90, and animation 203 starts 18 to the left, at 82.
        EXPECT_EQ(fires[0].x, c.seb == 32 ? 90 : 82);
    }
    // No aura when asked for none.
    EXPECT_TRUE(Of(Draw(h, 100, 132, 7, false), 'C', 203).empty());
}

// The order of the three draws matters. The first, with dendouNow_ on, must leave the flag unset,
// or the second would have nothing left to start.
TEST_F(HumanDrawTest, FirstFireStartsTheAuraStoryOnceAndNotInTheHallOfFame) {
    Customer(h);
    h.fireNowRed_ = true;
    WorldState& w = WorldState::Get();
    game::state::MakingState::Get().dendouNow_ = true;
    Draw(h, 100, 132, 0);
    EXPECT_FALSE(w.GetFlag(Flag::FIRST_AURA));
    EXPECT_EQ(w.GetDelay(Delay::DELAY_AURA), 0);

    game::state::MakingState::Get().dendouNow_ = false;
    Draw(h, 100, 132, 0);
    EXPECT_TRUE(w.GetFlag(Flag::FIRST_AURA));
    EXPECT_EQ(w.GetDelay(Delay::DELAY_AURA), 40);
    // A delay of 12 can be told apart from the starting 40. If the third draw started the story
    // again, the delay would jump back to 40; that it stays 12 also shows that drawing does not
    // count it down.
    w.SetDelay(Delay::DELAY_AURA, 12);
    Draw(h, 100, 132, 0);
    EXPECT_EQ(w.GetDelay(Delay::DELAY_AURA), 12);
}

TEST_F(HumanDrawTest, LikeIconOnlyWhileTheLikeScopeIsOff) {
    Customer(h);
    WorldState::Get().showLikeIcon_ = true;
    Draw(h, 100, 132, 0);
    // The icon is made of two filled rectangles and not of sprites, so it is found in others. The
    // second lies one pixel inside the first: 93 + 1, 92 + 1, 14 - 2, 13 - 2, which leaves a
    // one-pixel border of the darker colour.
    EXPECT_EQ(others,
              (std::vector<std::string>{"fill 93 92 14 13 #c87828", "fill 94 93 12 11 #f0faff"}));
    // showLikeIcon_ stays on, so the saved selection alone has to suppress the icon. The check on
    // others relies on it holding the calls of the latest Draw and not those of the one before.
    App().SetSaveInt(game::state::SAVEI_LIKE_SCOPE_SELECT, 1);
    const auto all = Draw(h, 100, 132, 0);
    EXPECT_TRUE(others.empty());
    EXPECT_TRUE(Of(all, 'B').empty());
}

// The first two rows meet all the conditions and differ in the jackpot, which changes the digit
// set from 302 to 335. Each later row breaks exactly one condition of the first row, so a failing
// row names the condition that was dropped.
TEST_F(HumanDrawTest, BoardGameNumberOverAPickingCustomerWhileTheGameRuns) {
    struct Case {
        bool now, clear, selecting, picking, goingHome;
        int number;
        bool jackpot;
        int digits;  // the digit set drawn, 0 for none
    } cases[] = {
        {true, false, false, true, false, 3, false, 302},
        {true, false, false, true, false, 3, true, 335},
        {false, false, false, true, false, 3, false, 0},
        {true, true, false, true, false, 3, false, 0},
        {true, false, true, true, false, 3, false, 0},
        {true, false, false, false, false, 3, false, 0},
        {true, false, false, true, true, 3, false, 0},
        {true, false, false, true, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        WorldState::Get().sugorokuNow_ = c.now;
        WorldState::Get().sugorokuNormaClear_ = c.clear;
        // 5 and 4 lie on either side of the jackpot bound: 5 points select digit set 335, 4 points
        // select 302.
        WorldState::Get().sugorokuJpPoint_ = c.jackpot ? 5 : 4;
        WorldState::Get().selectChelfFlag_ = c.selecting;
        Customer(h);
        h.pickSucretFlag_ = c.picking;
        h.goHomeNow_ = c.goingHome;
        h.sugorokuNo_ = c.number;
        const auto all = Draw(h, 100, 132, 0);
        // Both digit sets are looked for in each row. A row that expects 302 thus also proves 335
        // absent, and a row with 0 proves that neither is drawn.
        for (int digits : {302, 335})
            EXPECT_EQ(Has(all, 'C', digits), digits == c.digits)
                << c.now << c.clear << c.selecting << c.picking << c.goingHome << c.number
                << c.jackpot << " set " << digits;
    }
    WorldState::Get().selectChelfFlag_ = false;
}

TEST_F(HumanDrawTest, FriendMarkShowsInExactlyAsManyFramesAsItHasLeft) {
    Customer(h, 80);
    h.showFriendMark_ = 3;
    int shown = 0;
    // Draw takes one off the mark each time it shows it, so one call stands for one frame and a
    // second Draw in the same frame would use up two. Six calls against a count of 3 also show
    // that it stops at 0 and does not go negative.
    for (int i = 0; i < 6; ++i)
        shown += Has(Draw(h, 100, 132, i), 'C', 262) ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(h.showFriendMark_, 0);
    // Not a friend: no mark and no count down.
    Customer(h, 30);
    h.showFriendMark_ = 3;
    EXPECT_FALSE(Has(Draw(h, 100, 132, 0), 'C', 262));
    EXPECT_EQ(h.showFriendMark_, 3);
}

TEST_F(HumanDrawTest, TakingStockClampsItsFrameAndLiftsTheHeadByItsTable) {
    Clerk(h);
    h.state_ = Human::STATE_TAKING_STOCK;
    struct Case {
        int frame, drawRegi, torsoFrame, headY;
    };
    // The torso frame is held within 0 to 9: 25 becomes 9, 4 stays 4, -3 becomes 0. The head's
    // height depends on drawRegiFrame_ as well as on the frame: at the clamped frame 9 the head is
    // at 132 with 1 and at 133 with 0.
    for (const Case& c :
         {Case{25, 1, 9, 132}, Case{25, 0, 9, 133}, Case{4, 1, 4, 133}, Case{-3, 1, 0, 132}}) {
        SCOPED_TRACE(c.frame);
        h.drawRegiFrame_ = c.drawRegi;
        const auto all = Draw(h, 100, 132, c.frame);
        EXPECT_EQ(Of(all, 'U'), (std::vector<Drawn>{{'U', 58, c.torsoFrame, 80, 101, 132}}));
        EXPECT_EQ(Of(all, 'H'), (std::vector<Drawn>{{'H', 0, 2, 9, 100, c.headY}}));
    }
}

TEST_F(HumanDrawTest, MakingSpeedSixHundredCooksTwiceAsFast) {
    Clerk(h);
    h.state_ = Human::STATE_COOK;
    h.nowUseTableId_ = 1;
    struct Case {
        int speed, frame, cookFrame;
    };
    // The cooking cycle has 113 frames, numbered 0 to 112. At speed 600 frame_ is used as it is,
    // so 113 wraps to 0. At 599 it is halved first: 113 gives 56, 3 gives 1, and 226 gives 113,
    // which wraps to 0. The wrapped number also indexes cookHeadZureY, which has 113 entries, so
    // it must never reach 113.
    for (const Case& c : {Case{600, 112, 112}, Case{600, 113, 0}, Case{599, 113, 56},
                          Case{599, 226, 0}, Case{599, 3, 1}}) {
        h.makingSpeed_ = c.speed;
        h.frame_ = c.frame;
        const auto all = Draw(h, 100, 132, 0);
        const auto torso = Of(all, 'U', 45);
        ASSERT_EQ(torso.size(), 1u);
        EXPECT_EQ(torso[0].frame, c.cookFrame) << c.speed << " " << c.frame;
        EXPECT_EQ(torso[0].image, 101);  // the male cook's uniform
        // The head follows the cooking bob of that frame.
        EXPECT_EQ(Of(all, 'H')[0].y, 131 + game::floor::tables::cookHeadZureY[size_t(c.cookFrame)]);
    }
    // Without a table the cook has no cooking torso. The one torso drawn is animation 47 at frame
    // 2, the same sprite that the end of kneading shows.
    h.nowUseTableId_ = -1;
    EXPECT_EQ(Of(Draw(h, 100, 132, 0), 'U'), (std::vector<Drawn>{{'U', 47, 2, 101, 94, 101}}));
}

TEST_F(HumanDrawTest, PickDoughBalloonIsDrawnForOnlyInShopHours) {
    Clerk(h);
    h.state_ = Human::STATE_PICK_DOUGH;
    std::vector<int32_t> asked;
    // The scripted source notes the bound of each draw before it answers 1, so the rows can check
    // that a draw was made and also that none was.
    game::state::GameContext::Current().randomScript_ = [&](int32_t n) {
        asked.push_back(n);
        return 1;
    };
    struct Case {
        int time, frame;
        bool drawn;
    };
    // The hours include 36000 and exclude 72000, as the rows on both sides of each bound show. The
    // last row lies within the hours but has a pickDoughFrame_ of 2, and there no draw is made:
    // only frame 1 asks, so the balloon is decided once per pick.
    for (const Case& c : {Case{35999, 1, false}, Case{36000, 1, true}, Case{71999, 1, true},
                          Case{72000, 1, false}, Case{43200, 2, false}}) {
        SCOPED_TRACE(c.time);
        At(c.time);
        asked.clear();
        // An earlier row may have left a balloon here, so it is cleared before each draw.
        h.fukidashi_ = -1;
        h.pickDoughFrame_ = c.frame;
        const auto all = Draw(h, 100, 132, 0);
        EXPECT_EQ(asked, c.drawn ? std::vector<int32_t>{3} : std::vector<int32_t>{});
        EXPECT_EQ(h.fukidashi_, c.drawn ? int32_t(game::persons::FUKIDASHI_YOTTO) : -1);
        EXPECT_TRUE(Has(all, 'C', 82));  // the dough in hand before the body
    }
    At(43200);
    // A draw of 2 within the hours at frame 1 gives no balloon, while the 1 used above gives one.
    // The time and the frame only allow the draw; its answer decides.
    game::state::GameContext::Current().randomScript_ = [](int32_t) { return 2; };
    h.pickDoughFrame_ = 1;
    Draw(h, 100, 132, 0);
    EXPECT_EQ(h.fukidashi_, -1);
}

TEST_F(HumanDrawTest, LevelUpIconAndPopUpInTheLastTwentyOneFramesOfTheEffect) {
    App().popupBuffer_.Clear();
    Customer(h);
    h.effect_[0] = Human::EFFECT_SATISFACTION;
    h.effectWait_[0] = 0;
    h.satisfaction_ = 1000;
    h.lvUP_ = true;
    int shown = 0;
    // The effect's frame is set by hand on each pass, from 50 down to 0. The icon shows from 20
    // down to 0 inclusive, which makes the 21 frames counted at the end.
    for (int left = 50; left >= 0; --left) {
        h.effectFrame_[0] = left;
        const bool icon = Has(Draw(h, 100, 132, 0), 'C', 59);
        shown += icon ? 1 : 0;
        EXPECT_EQ(icon, left <= 20) << left;
        EXPECT_EQ(App().ExistPopup(core::String(u"")), left <= 20) << left;
    }
    EXPECT_EQ(shown, 21);
}

TEST_F(HumanDrawTest, PosesByStateTable) {
    struct Case {
        int state;
        bool clerk;
        Drawn torso;
    };
    // Drawn at (100, 132) with frame 0 and frame_ 0; the clerk's uniform is 80.
    const std::vector<Case> cases{
        {Human::STATE_CHARGE_BACK_RIGHT, true, {'U', 57, 0, 80, 100, 132}},
        {Human::STATE_OZIGI, true, {'U', 14, 0, 80, 100, 132}},
        {Human::STATE_OPEN_OVEN, true, {'U', 50, 1, 80, 100, 132}},
        {Human::STATE_REGI, true, {'U', 51, 1, 80, 101, 132}},
        {Human::STATE_REGI_STAY, true, {'U', 51, 0, 80, 101, 132}},
        {Human::STATE_EAT, false, {'U', 59, 0, 7, 100, 132}},
        {Human::STATE_CLAP, false, {'U', 61, 0, 81, 100, 132}},
        {Human::STATE_WIN, false, {'U', 61, 0, 80, 100, 132}},
        {Human::STATE_HURRY, false, {'U', 4, 0, 7, 100, 132}},
        {Human::STATE_ORDER, false, {'U', 4, 0, 7, 100, 132}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The person is set up anew for each row, because drawing can change it, as the front
        // restock does with direction_.
        c.clerk ? Clerk(h) : Customer(h);
        h.state_ = c.state;
        EXPECT_EQ(Of(Draw(h, 100, 132, 0), 'U'), std::vector<Drawn>{c.torso});
    }
}

TEST_F(HumanDrawTest, ClerksSeventeenAndEighteenWearTheirOwnFacesAndUniforms) {
    for (auto [id, head, uniform] : {std::tuple{17, 83, 114}, {18, 84, 115}, {5, 9, 80}}) {
        Clerk(h, id);
        h.state_ = Human::STATE_MOVE;
        const auto all = Draw(h, 100, 132, 0);
        EXPECT_EQ(Of(all, 'U'), (std::vector<Drawn>{{'U', 26, 0, uniform, 100, 132}}));
        EXPECT_EQ(Of(all, 'H'), (std::vector<Drawn>{{'H', 2, 2, head, 100, 132}}));
    }
}

TEST_F(HumanDrawTest, BigHeadsAreDrawnWholeWithTheirExpression) {
    Customer(h);
    h.judgeFlag_ = true;
    struct Case {
        int head, reaction;
        bool beaten;
        Drawn drawn;
    };
    // A big head stays on animation 29, or 31 for head 104, and its frame carries the expression:
    // reaction 0 gives frame 0, reaction 1 gives 2, reaction 2 gives 3. Being beaten wins over the
    // reaction and gives frame 4 although the reaction is 1. The ordinary head 9 keeps frame 0
    // with reaction 1 and sits lower, at y 130 instead of 81.
    for (const Case& c : {Case{85, 0, false, {'H', 29, 0, 85, 98, 81}},
                          Case{102, 1, false, {'H', 29, 2, 102, 98, 81}},
                          Case{104, 2, false, {'H', 31, 3, 104, 98, 81}},
                          Case{105, 1, true, {'H', 29, 4, 105, 98, 81}},
                          Case{9, 1, false, {'H', 23, 0, 9, 98, 130}}}) {
        SCOPED_TRACE(c.head);
        h.head_ = c.head;
        h.eatReaction_ = c.reaction;
        h.beated_ = c.beaten;
        EXPECT_EQ(Of(Draw(h, 100, 132, 0), 'H'), std::vector<Drawn>{c.drawn});
    }
}

TEST_F(HumanDrawTest, UmbrellaOverTheStreetByFacingAsALayer) {
    Customer(h);
    h.state_ = Human::STATE_MOVE;
    h.direction_ = Human::DIRECTION_LEFT;
    h.haveUmbrella_ = 2;
    h.y_ = 230;
    h.frame_ = 10;  // walk 2 (step 4 of 4 frames): one pixel higher
    const auto all = Draw(h, 100, 212, 0);
    const auto umbrella = Of(all, 'C', 268);
    ASSERT_EQ(umbrella.size(), 1u);
    // The facing is passed on as the sprite's layer, so the umbrella has one animation whose
    // layers are the directions.
    EXPECT_EQ(umbrella[0].layer, Human::DIRECTION_LEFT);
    EXPECT_EQ(umbrella[0].frame, 1);
    EXPECT_EQ(umbrella[0].x, 98);
    EXPECT_EQ(umbrella[0].y, 212 - 53);
    EXPECT_TRUE(Has(all, 'U', 67));
    // Inside the shop it is folded.
    h.y_ = 200;
    EXPECT_FALSE(Has(Draw(h, 100, 182, 0), 'C', 268));
}

TEST_F(HumanDrawTest, AMissingSpriteEndsThePersonQuietlyAndIsLoggedOnce) {
    Clerk(h);
    h.state_ = Human::STATE_OZIGI;
    // Cut takes away one frame, named by sheet, animation and frame. Sheet 1 is Upper, as the
    // fault checked below shows, and animation 14 is the bowing torso.
    Cut(1, 14, 0);  // no bow torso
    h.id_ = 80;     // (clerks have no friend mark; the decorations are checked below)
    const auto first = Draw(h, 100, 132, 0);
    EXPECT_TRUE(Of(first, 'U').empty());
    EXPECT_TRUE(Of(first, 'H').empty());  // the rest of the pose is not drawn
    Draw(h, 100, 132, 0);
    const Faults& f = Faults::Get();
    // The missing torso is counted at both draws but logged at the first alone, so a sprite
    // missing in each frame does not fill the log.
    EXPECT_EQ(f.count, 2);
    EXPECT_EQ(f.loggedCount, 1);
    EXPECT_EQ(f.last, (game::floor::draw::Fault{game::floor::draw::Sheet::Upper, 14, 0, 80}));
    EXPECT_FALSE(f.failed);  // the next person draws afresh

    // A pose that keeps its own failures lets the decorations follow.
    Customer(h, 75);
    h.state_ = Human::STATE_HURRY;
    Cut(2, 30, 0);
    const auto hurry = Draw(h, 100, 132, 0);
    EXPECT_TRUE(Has(hurry, 'U', 4));
    EXPECT_TRUE(Has(hurry, 'C', 264));
}

// A person's parts are answered with the faults it fetched; after it, a new
// world's faults are asked for afresh, not the old world's.
TEST_F(HumanDrawTest, AfterAPersonFaultsAreTheCurrentWorldsAgain) {
    Clerk(h);
    h.state_ = Human::STATE_OZIGI;
    Cut(1, 14, 0);
    h.id_ = 80;
    Draw(h, 100, 132, 0);
    EXPECT_EQ(Faults::Get().count, 1);
    // The fault count belongs to the world, so it is 0 after the reset. h and the cut sprite
    // outlast the reset, which is why the next draw counts and logs the same fault as a first one.
    game::state::WorldState::Reset();
    EXPECT_EQ(Faults::Get().count, 0);
    Draw(h, 100, 132, 0);
    EXPECT_EQ(Faults::Get().count, 1);
    EXPECT_EQ(Faults::Get().loggedCount, 1);
}

TEST_F(HumanDrawTest, AbsentPersonDrawsNothingAndKneadingEndIsAllThatIsDrawn) {
    Clerk(h);
    h.exist_ = false;
    EXPECT_TRUE(Draw(h, 100, 132, 0).empty());
    h.exist_ = true;
    // The end of kneading takes over the whole drawing: a torso and a head come out, without legs
    // and without the aura, although the yellow fire is on.
    h.konekoneEndFrame_ = 1;
    h.frame_ = 8;
    h.fireNowYellow_ = true;
    EXPECT_EQ(Draw(h, 100, 132, 0),
              (std::vector<Drawn>{{'U', 47, 2, 101, 94, 101}, {'H', 2, 2, 9, 101, 131}}));
}

}  // namespace
}  // namespace sweetshop::test
