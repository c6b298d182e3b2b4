// Touch on the making screen as scripts of stage events at game-view
// coordinates (game height 300): drags, limits, the glide, taps that mark
// and taps that place, the snapping of the scroll bar's handler, and the
// same sweet built once by keys and once by taps over a scrolled list.

#include <tuple>

#include "tests/game/making/MakingDrawFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::ui::Canvas;
using M_ = MakingForm;
using E = TouchEvent;

class MakingTouchTest : public MakingDrawTest {
  protected:
    MakingTouchTest() {
        Toppings({8, 9, 10, 11, 14, 16, 24, 27, 28, 29});
        Landed();
    }
    void Drag(int32_t dy, int32_t y = 100) { Touch(E::TYPE_GRID_DRAG, 180, y, dy); }
    // Waits until a new choice may be taken again.
    void Landed() {
        ASSERT_TRUE(Until([&] { return !screen->CantSelectNowIs(); }));
    }
    // Waits until the list has stopped gliding.
    void Stopped() {
        ASSERT_TRUE(Until([&] { return M().logTouchScrollSlide_ == 0; }));
    }
};

TEST_F(MakingTouchTest, SmallDragStepsAreIgnoredAndTheBottomStripDoesNotScroll) {
    Tap(180, SlotY(2));
    ASSERT_TRUE(M().readyToDecide_);
    Touch(E::TYPE_DOWN, 180, SlotY(2));
    Drag(-2, SlotY(2));
    EXPECT_EQ(M().logCameraY, 0);
    EXPECT_TRUE(M().readyToDecide_);
    Drag(-3, SlotY(2));
    EXPECT_EQ(M().logCameraY, -3);
    EXPECT_FALSE(M().readyToDecide_);
    M().readyToDecide_ = true;
    Drag(-5, 300 - 40);
    EXPECT_EQ(M().logCameraY, -3);
    EXPECT_FALSE(M().readyToDecide_);
    Drag(-5, 300 - 41);
    EXPECT_EQ(M().logCameraY, -8);
}

TEST_F(MakingTouchTest, ATenRowListStopsWithItsLastRowInTheLastSlot) {
    Touch(E::TYPE_DOWN, 180, 100);
    for (int i = 0; i < 6; ++i)
        Drag(-40);
    EXPECT_EQ(M().logCameraY, -69);
    EXPECT_EQ(screen->scrollValue_, 3);
    EXPECT_EQ(M().logTouchScrollSlide_, 0);
    for (int i = 0; i < 6; ++i)
        Drag(40);
    EXPECT_EQ(M().logCameraY, 0);
    EXPECT_EQ(screen->scrollValue_, 0);
}

TEST_F(MakingTouchTest, ATouchOnASlidingListOnlyStopsIt) {
    M().logTouchScrollSlide_ = -6;
    Touch(E::TYPE_DOWN, 180, SlotY(4));
    EXPECT_EQ(M().logTouchScrollSlide_, 0);
    Touch(E::TYPE_UP, 180, SlotY(4));
    EXPECT_EQ(M().select_, 0);
    EXPECT_FALSE(M().readyToDecide_);
    // The next tap selects.
    Tap(180, SlotY(4));
    EXPECT_EQ(M().select_, 4);
    EXPECT_TRUE(M().readyToDecide_);
}

TEST_F(MakingTouchTest, TheFirstTapMarksTheSecondPlacesAndADragInBetweenMarksAgain) {
    const int32_t pieces = Sweet().haveMaterial_.Size();
    Tap(180, SlotY(2));
    EXPECT_EQ(M().select_, 2);
    EXPECT_TRUE(M().readyToDecide_);
    // A drag that ends off the list: no glide, the row no longer waits.
    Touch(E::TYPE_DOWN, 180, SlotY(2));
    Drag(-3, SlotY(2));
    Touch(E::TYPE_CANCEL, 180, SlotY(2));
    EXPECT_FALSE(M().readyToDecide_);
    Stopped();
    ASSERT_EQ(screen->scrollValue_, 0);
    Tap(180, SlotY(2));
    EXPECT_TRUE(M().readyToDecide_);
    EXPECT_EQ(Sweet().haveMaterial_.Size(), pieces);
    Tap(180, SlotY(2));
    EXPECT_FALSE(M().readyToDecide_);
    EXPECT_EQ(Sweet().haveMaterial_.Size(), pieces + 1);
    EXPECT_EQ(Sweet().haveMaterial_.LastElement().id_, Lists().availDeco_[2]->id_);
}

TEST_F(MakingTouchTest, TheListStartsAtXOneHundredThirty) {
    Tap(129, SlotY(3));
    EXPECT_EQ(M().select_, 0);
    EXPECT_FALSE(M().readyToDecide_);
    EXPECT_EQ(screen->GetListTouchSelect(129, 100), -1);
    Tap(130, SlotY(3));
    EXPECT_EQ(M().select_, 3);
    EXPECT_TRUE(M().readyToDecide_);
}

TEST_F(MakingTouchTest, TapRowsCountFromTheScrolledFraction) {
    M().logCameraY = -30;
    screen->AdjustLogCameraLimit();
    ASSERT_EQ(screen->scrollValue_, 1);
    EXPECT_EQ(M_::ScrollFraction(), -7);
    // t = y - (300 - 354) / 2 - 6 = 120
    Touch(E::TYPE_UP, 180, 120 - 27 + 6);
    EXPECT_EQ(M().select_, 3);
    // Offsets from -22 to 22 below the first row's edge all give the first row.
    EXPECT_EQ(screen->GetListTouchSelect(180, 79 - 7 - 22), 1);
    EXPECT_EQ(screen->GetListTouchSelect(180, 79 - 7 + 22), 1);
    EXPECT_EQ(screen->GetListTouchSelect(180, 79 - 7 + 23), 2);
}

TEST_F(MakingTouchTest, NoScrollingOnceTheBudgetIsUsedUp) {
    M().costNow_ = M().costMax_;
    M().logSlideOn_ = true;
    Touch(E::TYPE_DOWN, 180, 100);
    Drag(-30);
    EXPECT_EQ(M().logCameraY, 0);
    EXPECT_FALSE(M().logSlideOn_);
}

TEST_F(MakingTouchTest, AFlickGlidesOnAndStopsBelowTheLeastSpeed) {
    Touch(E::TYPE_DOWN, 180, 100);
    Drag(-10);
    Touch(E::TYPE_UP, 180, 100);
    ASSERT_TRUE(M().logSlideOn_);
    double before = M().logCameraY;
    int frames = 0;
    while (M().logTouchScrollSlide_ != 0 && frames < 200) {
        Step();
        EXPECT_LE(M().logCameraY, before);
        before = M().logCameraY;
        ++frames;
    }
    EXPECT_EQ(M().logTouchScrollSlide_, 0);
    EXPECT_LT(M().logCameraY, -10);
    EXPECT_GE(M().logCameraY, -69);
    Step();
    EXPECT_EQ(M().logCameraY, before);
    // The selection moved along with the scrolled rows.
    EXPECT_EQ(M().select_, screen->scrollValue_);
}

TEST_F(MakingTouchTest, AFingerDownDoublesTheFrameStepsWhileAJudgingRuns) {
    M().dendouSaitenFrame_ = 5;
    Touch(E::TYPE_DOWN, 180, 100);
    EXPECT_EQ(M().frameSkipMakingForm_, 2);
    Touch(E::TYPE_UP, 180, 100);
    EXPECT_EQ(M().frameSkipMakingForm_, 2);
    for (int32_t type : {E::TYPE_LEAVE, E::TYPE_CANCEL}) {
        Touch(E::TYPE_DOWN, 180, 100);
        Touch(type, 180, 100);
        EXPECT_EQ(M().frameSkipMakingForm_, 1);
    }
    M().dendouSaitenFrame_ = 0;
    Touch(E::TYPE_DOWN, 180, 100);
    EXPECT_EQ(M().frameSkipMakingForm_, 1);
}

TEST_F(MakingTouchTest, ScrollBarSnapsToWholeRowsAndReadsTheScreensValues) {
    M().logCameraY = -30;
    screen->SetHasuuFlat();
    EXPECT_EQ(M().logCameraY, -23);
    EXPECT_EQ(screen->scrollValue_, 1);
    screen->SetTouchValue(GameView::VALUE_SCROLL, 3);
    EXPECT_EQ(screen->GetTouchValue(GameView::VALUE_SCROLL, 0), 3);
    EXPECT_EQ(screen->GetTouchValue(GameView::VALUE_LIST_DECO_NOW, 0), 3);
    screen->SetTouchValue(GameView::VALUE_SELECT, 5);
    EXPECT_EQ(M().select_, 5);
    screen->SetTouchValue(GameView::VALUE_SELECT_AND_TOUCH_LIST, 4);
    EXPECT_EQ(screen->GetTouchValue(GameView::VALUE_SELECT_AND_TOUCH_LIST, 0), 4);
    EXPECT_TRUE(M().invalidTouchArrow_);
    // An area's own number in the low half does not change the value read.
    screen->SetTouchValue(GameView::VALUE_SELECT | 7, 2);
    EXPECT_EQ(M().select_, 2);
    M().listMainNow_ = 4;
    EXPECT_EQ(screen->GetTouchValue(GameView::VALUE_LIST_MAIN_NOW | 3, 0), 4);
    // The next frame step moves the offset to the bar's row.
    M_::SetAdjustLogCameraY();
    Step();
    EXPECT_EQ(M().logCameraY, -69);
}

// Keys and taps over a list long enough to scroll place the same pieces.
TEST_F(MakingTouchTest, KeysAndTapsBuildTheSameSweet) {
    auto pieces = [&] {
        std::vector<std::tuple<int32_t, int32_t, int32_t>> out;
        for (const auto& m : Sweet().haveMaterial_)
            out.emplace_back(m.id_, m.appearance_, m.taste_);
        return out;
    };
    auto restart = [&] {
        Sweet().ResetSweets();
        Sweet().AddMaterial(3);
        Sweet().haveMaterial_[0].emitEffect_ = true;
        M().first_init = false;
        M().costNow_ = 4;
        M().select_ = 0;
        M().logCameraY = 0;
        screen->scrollValue_ = 0;
        M().listDecoNow_ = 0;
        M().selectCategory_ = M_::CATEGORY_DECO;
        M().mainSucretUse = true;
        Landed();
    };
    // By keys: rows 8, then 2.
    for (int i = 0; i < 8; ++i)
        Frame1({Canvas::KEY_DOWN});
    ASSERT_EQ(M().select_, 8);
    EXPECT_EQ(screen->scrollValue_, 3);
    // The drawing shows the selection it places.
    Draw();
    EXPECT_EQ(screen->SelectedMaterial(), Lists().availDeco_[8].get());
    Frame1({Canvas::KEY_SELECT});
    Landed();
    for (int i = 0; i < 6; ++i)
        Frame1({Canvas::KEY_UP});
    ASSERT_EQ(M().select_, 2);
    Frame1({Canvas::KEY_SELECT});
    Landed();
    const auto byKeys = pieces();
    ASSERT_EQ(byKeys.size(), 3u);
    EXPECT_EQ(std::get<0>(byKeys[1]), Lists().availDeco_[8]->id_);
    EXPECT_EQ(std::get<0>(byKeys[2]), Lists().availDeco_[2]->id_);

    restart();
    Touch(E::TYPE_DOWN, 180, 100);
    Drag(-69);
    Touch(E::TYPE_UP, 180, 100);
    ASSERT_EQ(screen->scrollValue_, 3);
    Stopped();
    Tap(180, SlotY(5));  // row 8 in slot 5
    ASSERT_EQ(M().select_, 8);
    Tap(180, SlotY(5));
    Landed();
    Touch(E::TYPE_DOWN, 180, 100);
    Drag(69);
    Touch(E::TYPE_UP, 180, 100);
    Stopped();
    Tap(180, SlotY(2));
    ASSERT_EQ(M().select_, 2);
    Tap(180, SlotY(2));
    Landed();
    EXPECT_EQ(pieces(), byKeys);
}

}  // namespace
}  // namespace sweetshop::test
