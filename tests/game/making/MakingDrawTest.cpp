// The making screen's frame as recorded: where the making area sits by game
// height and when the banner fits, the status panel (limit marks, grades,
// the shown values, the records), the sweetness and texture preview, the
// calorie comments, the tabs and arrows, the hint lines, the syrup and the
// loading screen, the over-height talk pushed once, and the finishing clerk
// walking in.

#include <algorithm>
#include <cmath>
#include <tuple>

#include "game/making/ProductionAreas.h"
#include "game/windows/manage/ClerkWindows.h"
#include "tests/game/making/MakingDrawFixture.h"
#include "tests/game/windows/HeldHandOffs.h"

namespace sweetshop::test {
namespace {

using game::state::WorldState;
using tovel::vanta::ui::Canvas;
using M_ = MakingForm;

// ---- where the making area lies

TEST_F(MakingDrawTest, MakingAreaIsCentredAndTheBannerNeedsItsMargin) {
    // The carousel is 36 high with its strip at the making screen's scale of
    // 50 (28 on views up to 320 high, which leave too little room anyway).
    // height, the area's surface y, carousel drawn
    for (auto [h, y, banner] :
         {std::tuple{300, 22, false}, std::tuple{256, 0, false}, std::tuple{342, 43, false},
          std::tuple{344, 44, true}, std::tuple{400, 72, true}}) {
        SCOPED_TRACE(h);
        sized.height = h;
        const auto& fills = Draw().Of(DrawCall::Fill);
        ASSERT_FALSE(fills.empty());
        EXPECT_EQ(std::tie(fills[0].x, fills[0].y, fills[0].w, fills[0].h),
                  std::make_tuple(0, 0, 240, 256));
        // The area is 256 high and sits in the middle, so its surface begins at (h - 256) / 2: 22
        // for 300 and 44 for 344. The banner first fits at 44; the 43 left by a height of 342 is
        // not enough.
        EXPECT_EQ(fills[0].originY, y);
        EXPECT_EQ(rec.Sprites('N', 0).size(), banner ? 1u : 0u);
    }
    // Under a window the screen is not on top: no carousel.
    sized.height = 400;
    Open(WindowKinds::TYPE_TALK);
    EXPECT_TRUE(Draw().Sprites('N', 0).empty());
}

TEST_F(MakingDrawTest, MarginTilesFillTallScreensOnly) {
    // The tile count is the margin divided by 38 without remainder, so 37 gives none and 38 gives
    // the first pair. The two border pictures are drawn in either case.
    sized.height = 293;  // a margin of 37 in all: the borders alone
    EXPECT_TRUE(Draw().Sprites('E', 88).empty());
    EXPECT_EQ(At(rec.Sprites('E', 87)),
              (std::vector<std::pair<int32_t, int32_t>>{{0, -60}, {0, 256}}));
    sized.height = 294;  // 38: one tile each side
    EXPECT_EQ(At(Draw().Sprites('E', 88)),
              (std::vector<std::pair<int32_t, int32_t>>{{0, -78}, {0, 314}}));
    // Each further pair lies 19 farther out, -78, -97, -116 above and 314, 333, 352 below. The
    // comparison also fixes the drawing order, from the inside outwards with the upper tile first.
    sized.height = 400;  // (400 - 256) / 38 = 3 tiles each side
    EXPECT_EQ(At(Draw().Sprites('E', 88)),
              (std::vector<std::pair<int32_t, int32_t>>{
                  {0, -78}, {0, 314}, {0, -97}, {0, 333}, {0, -116}, {0, 352}}));
}

// ---- the status panel

TEST_F(MakingDrawTest, LimitMarkBlinksForAValueAtTheLimitOnly) {
    const int32_t limit = App().GetParamLimit();
    ASSERT_GT(limit, 1);
    screen->frame_ = 0;
    M().temp_boost_app = limit;
    M().temp_boost_tas = limit - 1;
    M().temp_boost_fla = 0;
    // The single mark belongs to the appearance row. Taste, one below the limit, must not get one.
    EXPECT_EQ(At(Draw().Sprites('C', 368)), (std::vector<std::pair<int32_t, int32_t>>{{90, 211}}));
    screen->frame_ = 12;  // the hidden half of the blink
    // The value is set again because each draw pass ends with the shown values recomputed from the
    // sweet's finals, which overwrote the one set above.
    M().temp_boost_app = limit;
    EXPECT_TRUE(Draw().Sprites('C', 368).empty());
}

TEST_F(MakingDrawTest, FiveDigitValuesMoveTheGradeLettersAndChangeThePanel) {
    // Raises the limit well above 10000, so the five-digit case is an ordinary value and not one
    // at the limit.
    App().SetSaveInt(game::state::SAVEI_STATUS_PARAM_LIMIT, 50000);
    // appearance, grade letter x, panel frame
    for (auto [value, x, panel] :
         {std::tuple{10000, 57, 3}, std::tuple{1000, 66, 0}, std::tuple{999, 69, 0}}) {
        SCOPED_TRACE(value);
        M().temp_boost_app = value;
        M().temp_boost_tas = M().temp_boost_fla = 10;
        Draw();
        const auto grades = rec.Sprites('C', 100);
        ASSERT_EQ(grades.size(), 3u);
        // All three letters share one x even though taste and flavor stay at 10, so the appearance
        // value alone is enough to move the whole column. Only 10000, with its fifth digit, also
        // switches the panel picture.
        for (const auto& g : grades)
            EXPECT_EQ(g.x, x);
        EXPECT_EQ(grades[0].frame, MakingForm::CheckGrade(value));
        EXPECT_EQ(Frames(rec.Sprites('C', 66)), std::vector<int32_t>{panel});
    }
}

TEST_F(MakingDrawTest, ShownValuesAreTheProductFactorTimesThePreviousFinals) {
    // An area whose factor is not whole, so truncation shows.
    WorldState::Get().productionLv_[0] = 9;
    // Read after the area's level is set, since the factor depends on it. The expected values
    // below are cut to whole numbers after multiplying, just as the screen does it.
    const double mag = game::making::GetProductMag();
    Sweet().finalAppearance_ = 333;
    Sweet().finalTaste_ = 71;
    Sweet().finalFlavor_ = 5;
    Draw();
    EXPECT_EQ(M().temp_boost_app, int32_t(mag * 333));
    EXPECT_EQ(M().temp_boost_tas, int32_t(mag * 71));
    // A second pass is needed: the first one computed the shown values from the new finals, but
    // drew those left by the frame before.
    const auto digits = Draw().Of(DrawCall::Digits);
    // Finds the number of one row by sheet, column and y. The rows for appearance, taste and
    // flavor are 15 apart, and -1 stands for a row that was not drawn, which no expected value
    // equals.
    auto shown = [&](int32_t y) {
        for (const auto& d : digits)
            if (d.id == 168 && d.x == 118 && d.y == y)
                return d.value;
        return int64_t(-1);
    };
    EXPECT_EQ(shown(209), int32_t(mag * 333));
    EXPECT_EQ(shown(224), int32_t(mag * 71));
    EXPECT_EQ(shown(239), int32_t(mag * 5));

    // A final above the limit reads the limit from the next drawn frame on.
    const int32_t limit = App().GetParamLimit();
    Sweet().finalAppearance_ = limit + 500;
    Draw();
    Draw();
    // The final is read back from the sweet and not taken as limit + 500, because drawing may
    // bring it down.
    EXPECT_EQ(M().temp_boost_app, int32_t(mag * Sweet().finalAppearance_));
    const auto again = Draw().Of(DrawCall::Digits);
    EXPECT_TRUE(std::any_of(again.begin(), again.end(), [&](const DrawCall& d) {
        return d.id == 168 && d.y == 209 && d.value == limit;
    }));
}

TEST_F(MakingDrawTest, RecordsAreRaisedWhileBuildingAndMarkedOnlyOnceASweetWasMade) {
    App().SetSaveInt(game::state::SAVEI_SUCRET_APPEARANCE_HIGH_SCORE, 100);
    App().SetSaveInt(game::state::SAVEI_SUCRET_TASTE_HIGH_SCORE, 100);
    // No sweet has been made yet. The record must still rise to 150 and set its flag, but the mark
    // stays hidden.
    App().SetSaveInt(game::state::SAVEI_ALL_COOK_AMOUNT, 0);
    Sweet().finalAppearance_ = 150;
    Sweet().finalTaste_ = 100;  // equal is no record
    screen->frame_ = 0;
    Draw();
    EXPECT_EQ(App().GetSaveInt(game::state::SAVEI_SUCRET_APPEARANCE_HIGH_SCORE), 150);
    EXPECT_TRUE(M().newRecord_app);
    EXPECT_FALSE(M().newRecord_tas);
    EXPECT_TRUE(rec.Sprites('C', 171).empty());
    App().SetSaveInt(game::state::SAVEI_ALL_COOK_AMOUNT, 1);
    // The saved record already equals 150, so this pass finds nothing higher. The mark appears
    // because the flag from the earlier pass is still set.
    const auto marks = Draw().Sprites('C', 171);
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(std::tie(marks[0].x, marks[0].y), std::make_tuple(27, 209));
}

// ---- panels and hints

TEST_F(MakingDrawTest, SweetnessGaugeAndThePreviewCellsOfALoss) {
    Sweet().sweet_ = 12;
    Sweet().tex_ = 0;
    screen->nowSelectMaterialSweet_ = 0;
    screen->nowSelectMaterialTex_ = 0;
    screen->texSweetFrame_ = 0;
    // A panel's own method is called here and not the Draw helper, which clears the recorder
    // itself. Without this the sprites of earlier passes would be counted too.
    rec.Clear();
    screen->DrawSweetTex(nullptr);
    const auto gauge = rec.Sprites('C', 163);
    ASSERT_EQ(gauge.size(), 4u);
    // Sweetness 12 is drawn with gauge frame 10, so the picture does not follow the value past its
    // end. The first two sprites are for sweetness, the next two for texture.
    EXPECT_EQ(std::tie(gauge[0].frame, gauge[0].x, gauge[0].y), std::make_tuple(10, 0, 4));
    EXPECT_EQ(gauge[2].frame, 0);  // texture 0

    Sweet().sweet_ = 10;
    // A loss of 3 from 10 marks three cells, nine pixels apart, with the frame used for losses.
    screen->nowSelectMaterialSweet_ = -3;
    rec.Clear();
    screen->DrawSweetTex(nullptr);
    const auto cells = rec.Sprites('C', 187);
    EXPECT_EQ(At(cells), (std::vector<std::pair<int32_t, int32_t>>{{93, 8}, {102, 8}, {111, 8}}));
    EXPECT_EQ(Frames(cells), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(MakingDrawTest, PreviewBlinksTwelveOnTwelveOffAndRestartsOnACursorMove) {
    Toppings({8, 9, 10, 11});
    Sweet().sweet_ = 2;
    screen->nowSelectMaterialSweet_ = 2;
    // The cycle is 24 frames long: 0 to 11 show the two cells gained, 12 to 23 hide them, and 24
    // starts over.
    for (auto [frame, on] : {std::pair{0, true}, std::pair{11, true}, std::pair{12, false},
                             std::pair{23, false}, std::pair{24, true}}) {
        screen->texSweetFrame_ = frame;
        rec.Clear();
        screen->DrawSweetTex(nullptr);
        EXPECT_EQ(rec.Sprites('C', 187).size(), on ? 2u : 0u) << frame;
    }
    // Frame 13 lies in the hidden half. The cursor move restarts the count so the new choice shows
    // at once; 1 is accepted because the same step may already have counted on.
    screen->texSweetFrame_ = 13;
    Step({Canvas::KEY_DOWN});
    EXPECT_LE(screen->texSweetFrame_, 1);
}

class CaloryTest : public MakingDrawTest {
  protected:
    // The plate and a base whose limit is 1000, at these calories.
    void Base(int32_t calories) {
        Sweet().ResetSweets();
        Sweet().AddMaterial(3);
        Sweet().AddMaterial(0);
        Sweet().haveMaterial_[1].caloryLimit_ = 1000;
        Sweet().calory_ = calories;
        // Drawing the panel sets this flag, so it is cleared to keep one case from deciding the
        // next.
        Sweet().calory_over = false;
        // Equal start and end values with the count far along make the panel show the calories at
        // once, without climbing.
        M().before_calory = calories;
        M().calory_frame = 20;
    }
};

TEST_F(CaloryTest, CommentsByTheAllowanceLeft) {
    // calories, comment
    for (auto [cal, text] : {std::pair{800, u"まだいけます"}, std::pair{801, u"高ｶﾛﾘｰ注意"},
                             std::pair{901, u"そろそろ限界"}, std::pair{1000, u"そろそろ限界"},
                             std::pair{1001, u"<co=ff0000>高ｶﾛﾘｰです"}}) {
        SCOPED_TRACE(cal);
        Base(cal);
        rec.Clear();
        screen->DrawCalory(nullptr);
        ASSERT_EQ(rec.Texts().size(), 1u);
        EXPECT_EQ(rec.Texts()[0].text, text);
        EXPECT_EQ(std::tie(rec.Texts()[0].x, rec.Texts()[0].y), std::make_tuple(183, 241));
        // The draw call itself decides this: the flag was false beforehand, so a true value can
        // only come from drawing.
        EXPECT_EQ(Sweet().calory_over, cal > 1000);
        const auto n = rec.Of(DrawCall::Digits);
        ASSERT_EQ(n.size(), 1u);
        EXPECT_EQ(std::tie(n[0].value, n[0].x, n[0].y), std::make_tuple(int64_t(cal), 196, 225));
    }
}

TEST_F(CaloryTest, APlateAloneShowsZeroAndNoComment) {
    Sweet().ResetSweets();
    Sweet().AddMaterial(3);
    // The sweet has calories, yet 0 is shown as long as the plate is its only piece.
    Sweet().calory_ = 50;
    rec.Clear();
    screen->DrawCalory(nullptr);
    EXPECT_TRUE(rec.Texts().empty());
    const auto n = rec.Of(DrawCall::Digits);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].value, 0);
}

TEST_F(CaloryTest, TheCountClimbsFromTheCaloriesBeforeThePlacing) {
    Base(300);
    M().before_calory = 100;
    // Starts the climb from its beginning. Only the draw method runs in the loop, so the count
    // advances by drawn frames, and within 12 of them it must go from 100 to 300 without stepping
    // back.
    M().calory_frame = -1;
    std::vector<int64_t> shown;
    for (int i = 0; i < 12; ++i) {
        rec.Clear();
        screen->DrawCalory(nullptr);
        shown.push_back(rec.Of(DrawCall::Digits)[0].value);
    }
    EXPECT_EQ(shown.front(), 100);
    EXPECT_EQ(shown.back(), 300);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(MakingDrawTest, TabsAndArrowsBeforeAndAfterABase) {
    struct Case {
        bool base, item39;
        int32_t category;
        std::vector<int32_t> tabs;
        bool arrows;
    };
    // The tab of the chosen category comes last, over the two plain ones. Without a base and
    // without item 39 there is nothing to switch to, so a single tab and no arrows remain. The
    // item is given and not taken away again, so the cases with it have to stay after those
    // without.
    const Case cases[] = {
        {true, false, M_::CATEGORY_DECO, {4, 5, 1}, true},
        {true, false, M_::CATEGORY_SAUCE, {4, 5, 2}, true},
        {false, false, M_::CATEGORY_MAIN, {0}, false},
        {false, true, M_::CATEGORY_MAIN, {3, 5, 0}, true},
        {false, true, M_::CATEGORY_SAUCE, {3, 5, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category * 10 + c.base * 2 + c.item39);
        M().mainSucretUse = c.base;
        M().selectCategory_ = c.category;
        if (c.item39 && !game::making::CheckHaveItem(39))
            game::making::AddHaveItem(39);
        rec.Clear();
        screen->DrawSetKind(nullptr);
        EXPECT_EQ(Frames(rec.Sprites('C', 91)), c.tabs);
        const auto arrows = rec.Sprites('A', 16);
        ASSERT_EQ(arrows.size(), c.arrows ? 2u : 0u);
        if (c.arrows) {
            EXPECT_EQ(std::tie(arrows[0].frame, arrows[0].y), std::make_tuple(3, 20));
            EXPECT_EQ(arrows[1].frame, 2);
        }
    }
    // While nothing may be chosen, no arrows and the plain tabs over the choice.
    M().mainSucretUse = true;
    M().selectCategory_ = M_::CATEGORY_DECO;
    M().sucretSetWait_ = true;
    rec.Clear();
    screen->DrawSetKind(nullptr);
    // The plain tabs 4 and 5 are drawn a second time after the chosen one and so cover it.
    EXPECT_EQ(Frames(rec.Sprites('C', 91)), (std::vector<int32_t>{4, 5, 1, 4, 5}));
    EXPECT_TRUE(rec.Sprites('A', 16).empty());
}

TEST_F(MakingDrawTest, ArrowsNudgeOutwardOverTwelveFrames) {
    std::vector<std::pair<int32_t, int32_t>> xs;
    // The offset grows by one pixel every four frames and wraps at 12. Frame 4 gives 130 - 1 and
    // 227 + 1, frames 8 and 11 both give 2, and frame 12 is back at 0.
    for (int32_t f : {0, 4, 8, 11, 12}) {
        screen->frame_ = f;
        rec.Clear();
        screen->DrawSetKind(nullptr);
        const auto a = rec.Sprites('A', 16);
        xs.emplace_back(a[0].x, a[1].x);
    }
    EXPECT_EQ(xs, (std::vector<std::pair<int32_t, int32_t>>{
                      {130, 227}, {129, 228}, {128, 229}, {128, 229}, {130, 227}}));
}

TEST_F(MakingDrawTest, HintLineByCategory) {
    M().costMax_ = 9;
    M().costNow_ = 4;
    M().dontShowTiyokoMessage_ = 0;
    M().selectCategory_ = M_::CATEGORY_DECO;
    rec.Clear();
    screen->DrawNowToppingInfo(nullptr);
    EXPECT_EQ(Frames(rec.Sprites('C', 166)), std::vector<int32_t>{0});
    ASSERT_EQ(rec.Of(DrawCall::Digits).size(), 1u);
    // The number is the budget left, 9 - 4.
    EXPECT_EQ(rec.Of(DrawCall::Digits)[0].value, 5);
    EXPECT_EQ(std::tie(rec.Of(DrawCall::Digits)[0].x, rec.Of(DrawCall::Digits)[0].y),
              std::make_tuple(193, 185));
    EXPECT_TRUE(rec.HasText(u"ﾄｯﾋﾟﾝｸﾞ残り"));

    for (auto [category, text] : {std::pair{M_::CATEGORY_MAIN, u"ﾍﾞｰｽ菓子を選択"},
                                  std::pair{M_::CATEGORY_CLERK, u"最後の仕上げ"}}) {
        M().selectCategory_ = category;
        rec.Clear();
        screen->DrawNowToppingInfo(nullptr);
        EXPECT_TRUE(rec.HasText(text));
        EXPECT_EQ(Frames(rec.Sprites('C', 166)), std::vector<int32_t>{1});
        EXPECT_EQ(std::tie(rec.Texts()[0].x, rec.Texts()[0].y), std::make_tuple(126, 184));
    }
    // A touch hides it, unless the budget is used up.
    M().dontShowTiyokoMessage_ = 10;
    rec.Clear();
    screen->DrawNowToppingInfo(nullptr);
    EXPECT_TRUE(rec.calls.empty());
    // Cost now equals the maximum, so the hint returns although the touch value is still 10. The
    // category is still the clerk's from the loop above.
    M().costNow_ = 9;
    screen->DrawNowToppingInfo(nullptr);
    EXPECT_FALSE(rec.calls.empty());
}

TEST_F(MakingDrawTest, LargePlateHintOnlyWithTheDetailPanelOff) {
    // The hint depends on this flag and on the detail panel being closed. Opening the panel must
    // hide it while the flag stays set.
    M().notUseBigMaterial = true;
    rec.Clear();
    screen->DrawUseLargeDishOnly(nullptr);
    ASSERT_TRUE(rec.HasText(u"大皿向け"));
    EXPECT_EQ(std::tie(rec.Texts()[0].x, rec.Texts()[0].y), std::make_tuple(60, 62));
    screen->show_detail = true;
    rec.Clear();
    screen->DrawUseLargeDishOnly(nullptr);
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(MakingDrawTest, SyrupStreamFrameByTheSyrupsId) {
    // Several ids share one stream picture, such as 23, 108 and 110 with frame 1. Id 5 has none:
    // it maps to -1, and the draw must then leave the stream out instead of using that as a frame.
    const std::pair<int32_t, int32_t> table[] = {
        {4, 0},   {7, 2},  {17, 7},  {107, 7}, {23, 1},  {108, 1}, {110, 1}, {68, 5},
        {111, 5}, {70, 6}, {113, 6}, {72, 4},  {109, 4}, {83, 3},  {112, 3}, {5, -1}};
    for (auto [id, frame] : table) {
        SCOPED_TRACE(id);
        EXPECT_EQ(MakingForm::SauceStreamFrame(id), frame);
        M().nowSauceWaitTime_ = 0;
        M().nowDrawSauceBox_ = true;
        M().nowSauceTimeEla_ = 10;
        M().nowSauceId_ = id;
        Draw();
        const auto stream = rec.Sprites('E', 9);
        if (frame < 0) {
            EXPECT_TRUE(stream.empty());
        } else {
            ASSERT_EQ(stream.size(), 1u);
            EXPECT_EQ(std::tie(stream[0].frame, stream[0].x, stream[0].y),
                      std::make_tuple(frame, 60, 59));
        }
        // The bottle tips while it pours.
        EXPECT_EQ(Frames(rec.Sprites('E', 8)).front(), 1);
    }
}

TEST_F(MakingDrawTest, LoadingScreenAloneWithItsDotsWhileTheServerTimeIsAsked) {
    // No answer comes while the frames are looked at: a quick one would close
    // the window before them.
    HeldHandOffs held;
    Open(WindowKinds::TYPE_GET_SERVER_TIME);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_GET_SERVER_TIME);
    std::vector<size_t> seen;
    // The dots change every fourth drawn frame and run through 0 to 3, so 16 passes in a row meet
    // all four counts wherever the counter starts.
    for (int i = 0; i < 16; ++i) {
        Draw();
        ASSERT_EQ(rec.calls.size(), 3u);  // the black screen and two texts
        EXPECT_EQ(rec.calls[0].kind, DrawCall::Fill);
        EXPECT_EQ(rec.calls[1].text, u"準備中");
        const size_t dots = rec.calls[2].text.size();
        // The counter is compared after the pass, so the text has to match the value the pass
        // leaves behind.
        EXPECT_EQ(dots, size_t((screen->draw_ / 4) % 4));
        if (std::find(seen.begin(), seen.end(), dots) == seen.end())
            seen.push_back(dots);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(MakingDrawTest, OverHeightTalkIsPushedOncePerStack) {
    const int32_t before = manager->GetFormsNum();
    Sweet().OverHeight_ = 1;
    // Five passes over the same stack must push one talk, not five.
    for (int i = 0; i < 5; ++i)
        Draw();
    EXPECT_EQ(manager->GetFormsNum(), before + 1);
    const SubForm* talk = Top();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->type_, WindowKinds::TYPE_TALK_AND_CLERK);
    Sweet().OverHeight_ = 0;
    // The pass at height 0 is what allows the next talk. The first talk is still open, so the
    // second brings the count to two above the start.
    Draw();
    Sweet().OverHeight_ = 1;
    Draw();
    EXPECT_EQ(manager->GetFormsNum(), before + 2);  // a new stack, a new talk
}

TEST_F(MakingDrawTest, DiscardingAnOverHeightStackEndsTheClerksSkill) {
    // Sets up a clerk's skill about to run, its wait still counting, on a stack that is too high.
    // The select key then has to undo all of it and go back to choosing a plate.
    M().selectCategory_ = M_::CATEGORY_CLERK;
    M().clerkAttackNow_ = true;
    M().useSkillBeforeWait_ = 30;
    Sweet().OverHeight_ = 2;
    Step({Canvas::KEY_SELECT});
    EXPECT_FALSE(M().clerkAttackNow_);
    // With -1 no clerk is on the way, and the draw pass shows nobody.
    EXPECT_EQ(M().useSkillBeforeWait_, -1);
    EXPECT_EQ(M().selectCategory_, M_::CATEGORY_DISH);
    EXPECT_TRUE(M().first_init);
}

TEST_F(MakingDrawTest, FirstEvolutionTalkOnceAsTheSmokeEnds) {
    M().drawEvolvedSmoke_ = 20;
    M().evolvedSmoke_[0] = {60, 100};
    rec.Clear();
    screen->DrawEvolvedSmoke(nullptr);
    // One smoke spot is drawn as three puffs: 30 to the left and to the right, both 10 higher, and
    // one on the spot itself.
    EXPECT_EQ(At(rec.Sprites('E', 20)),
              (std::vector<std::pair<int32_t, int32_t>>{{30, 90}, {90, 90}, {60, 100}}));
    EXPECT_EQ(rec.Sprites('E', 20)[0].frame, 0);
    const int32_t before = manager->Count();
    // The countdown is on its last frame. The first call ends it and brings the talk, and the
    // second finds it run out and must not bring another.
    M().drawEvolvedSmoke_ = 1;
    screen->DrawEvolvedSmoke(nullptr);
    screen->DrawEvolvedSmoke(nullptr);
    Frame();
    EXPECT_EQ(manager->Count(), before + 1);
    EXPECT_TRUE(WorldState::Get().GetFlag(game::state::Flag::FLAG_FIRST_EVOLVED));
}

// The clerk chosen in the making-clerk window is drawn from the next frame on,
// at its own place in the making area and its own animation frame, while it
// walks in and up to the clerk's talk.
TEST_F(MakingDrawTest, TheFinishingClerkIsDrawnWhereItWalksWithItsOwnFrame) {
    // Clerk 2 stands in the first place and the others are empty, so choosing place 0 below makes
    // the figure drawn that of person 2.
    WorldState::Get().clerkManage_ = {2, -1, -1, -1, -1, -1};
    SubForm::Shared().manage.clerkSelectNow_ = 0;
    EXPECT_TRUE(Frame1().Sprites('P', 2).empty());
    Open(game::windows::manage::MakeMakingClerkForm());
    Decide();
    // The screen below had its update in the frame the window closed.
    ASSERT_EQ(M().useSkillBeforeWait_, M_::USE_SKILL_WAIT - 1);
    // A reference, so that each comparison below sees the walker as the latest update left it.
    const game::persons::Human& walker = MakingForm::O().useSkillHuman_;
    std::vector<int32_t> xs, frames;
    // Each frame lowers the wait, which ends the loop. The recorded call is compared after its
    // frame: the draw follows the update, so both show the same position.
    while (M().useSkillBeforeWait_ > 22) {
        const auto figures = Frame1().Sprites('P', 2);
        ASSERT_EQ(figures.size(), 1u) << "wait " << M().useSkillBeforeWait_;
        const DrawCall& c = figures[0];
        EXPECT_EQ(std::tie(c.x, c.y, c.frame),
                  std::make_tuple(walker.GetDrawX(), walker.GetDrawY(), walker.frame_));
        // The making area starts at 22 for the fixture's height of 300, and the walker's
        // coordinates count from there.
        EXPECT_EQ(std::make_pair(c.originX, c.originY), std::make_pair(0, 22));
        EXPECT_EQ(c.y, 180);
        xs.push_back(c.x);
        frames.push_back(c.frame);
    }
    ASSERT_FALSE(xs.empty());
    EXPECT_LE(xs.front(), 145);
    EXPECT_EQ(xs.back(), 105) << "arrived before the talk";
    // Read backwards the positions must rise, so the clerk moves only to the left or stands, from
    // at most 145 down to 105.
    EXPECT_TRUE(std::is_sorted(xs.rbegin(), xs.rend()));
    EXPECT_NE(frames.front(), frames.back()) << "the walk animates";
    // A discarded skill phase draws nobody.
    M().useSkillBeforeWait_ = -1;
    EXPECT_TRUE(Draw().Sprites('P', 2).empty());
}

}  // namespace
}  // namespace sweetshop::test
