// The shop screen's frame: the touch areas of each page and mode (the
// pictures are the frame tests' and the replay's), the letterbox bands, the floor flash, the shop
// effect queue, the pop-up line, and the automatic save of a suspend that fails.

#include <stdexcept>

#include "framework/render/Canvas.h"
#include "game/boot/GameView.h"
#include "tests/game/screen/SceneFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::boot::GameView;
using tovel::vanta::ui::Canvas;
using Lines = std::vector<std::string>;

// The touch areas a frame registers, as "area x y w h".
class TouchLog final : public GameView {
  public:
    // Logs the area first, then hands the same arguments to the real view and returns its result,
    // so a logged frame still registers its touches as usual. Because the log keeps the order of
    // registration, the tests that compare whole lists also pin that order.
    TouchComponent* _addTouch(Graphics* g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                              int32_t value, TouchOption* opt) override {
        // An id outside these three is logged as "other", which is how the remodel screen's part
        // buttons appear in the expected lists.
        const char* name = id == ID_CAMERA     ? "camera"
                           : id == ID_KEYCLICK ? "key click"
                           : id == ID_KEYPRESS ? "key press"
                                               : "other";
        lines.push_back(std::string(name) + " " + std::to_string(x) + " " + std::to_string(y) +
                        " " + std::to_string(w) + " " + std::to_string(h));
        return GameView::_addTouch(g, id, x, y, w, h, value, opt);
    }
    Lines lines;
};

// Draws whole frames of the shop screen with the logging view installed as the shared GameView.
class ShopDrawTest : public ScreenTest {
  protected:
    ShopDrawTest() {
        view.SetHeight(300);  // the design height
        GameView::SetInstance(&view);
        manager->Push(screen);
        World().VIEW_W = 240;
        World().VIEW_H = 276;
    }
    // Runs before the member view is destroyed, so the shared instance pointer never outlives the
    // object it points to.
    ~ShopDrawTest() override { GameView::SetInstance(nullptr); }
    // Draws one frame and returns a copy of its areas alone. Without the clear, a second call in
    // the same test would also return the areas of the first.
    Lines Frame() {
        view.lines.clear();
        Canvas* canvas = Canvas::GetInstance();
        screen->_draw(canvas->BeginPaint());
        canvas->EndPaint();
        return view.lines;
    }
    TouchLog view;
};

// The camera area is as tall as the view's 300, not the 276 set in VIEW_H.
constexpr const char* kCamera = "camera 0 0 240 300";
// Starts 200 above the screen, so only its last 34 rows (-200 + 234) lie at or below y 0.
constexpr const char* kTopKey = "key click 0 -200 240 234";
constexpr const char* kHealKey = "key press 0 13 60 40";

TEST_F(ShopDrawTest, TheShopPageRegistersTheCameraAndTheTopBarKey) {
    ASSERT_TRUE(screen->IsTopForm());
    EXPECT_EQ(Frame(), (Lines{kCamera, kTopKey}));
}

TEST_F(ShopDrawTest, PagesAndModesDropTheirAreas) {
    screen->mainPage_ = GameForm::MAINPAGE_CUSTOMER;
    EXPECT_EQ(Frame(), Lines{});
    screen->mainPage_ = GameForm::MAINPAGE_SUCRET;
    EXPECT_EQ(Frame(), Lines{});

    screen->mainPage_ = GameForm::MAINPAGE_SHOP;
    World().nowReformMode_ = true;
    // Set while the remodel mode is on: the heal key must stay away then, and appear below once
    // the mode alone is switched off.
    World().showMakePoint_ = 5;
    // The remodel screen's own: the view's key and the eight part buttons;
    // no camera, top-bar key or heal key.
    Lines remodel{"key click 0 0 240 300"};
    // Two rows of four, listed row by row. Columns are 59 apart and 55 wide, leaving gaps of 4;
    // the last ends at 181 + 55 = 236.
    for (int32_t y : {232, 265})
        for (int32_t x : {4, 63, 122, 181})
            remodel.push_back("other " + std::to_string(x) + " " + std::to_string(y) + " 55 26");
    EXPECT_EQ(Frame(), remodel);
    World().nowReformMode_ = false;
    EXPECT_EQ(Frame(), (Lines{kCamera, kTopKey, kHealKey}));
}

TEST_F(ShopDrawTest, NoTopBarKeyWhileAShelfIsSelected) {
    World().selectChelfFlag_ = true;
    EXPECT_EQ(Frame(), (Lines{kCamera}));
}

TEST_F(ShopDrawTest, TripLineKeyFollowsThePopupOffsetAndTheBoardGame) {
    World().showMoveSellInfo_ = true;
    World().popY = 4;
    World().command_off_y = 20;
    World().nowMoveStartFrame_ = World().nowMoveEndFrame_ = -1;  // the trip's first act done
    // Draws a new frame on each call, so it sees the state set just before. The x of 114 tells
    // this key from the heal key at x 0; an empty string means no such key was registered.
    auto key = [&] {
        for (const auto& l : Frame())
            if (l.rfind("key press 114", 0) == 0)
                return l;
        return std::string();
    };
    EXPECT_EQ(key(), "key press 114 215 122 12");  // 4 + 300 - 20 - 69
    World().sugorokuNow_ = true;
    // The board game puts the key 30 higher: 215 - 30 = 185.
    EXPECT_EQ(key(), "key press 114 185 122 12");
    World().nowReformMode_ = true;
    EXPECT_EQ(key(), "");
}

// Nothing is drawn below 330. From there each band takes half the excess: 350 gives (350 - 330) /
// 2 = 10, and the lower band starts at 277 + 10 = 287. At exactly 330 both fills are still issued,
// with height 0.
TEST(ShopDrawPieces, LetterboxBandsByGameHeight) {
    struct Row {
        int32_t h;
        Calls fills;
    };
    const Row rows[] = {
        {329, {}},
        {330, {"fill 0 0 240 0 #161616", "fill 0 277 240 0 #7d7774"}},
        {350, {"fill 0 0 240 10 #161616", "fill 0 287 240 10 #7d7774"}},
    };
    for (const Row& r : rows) {
        RecordingPainter p;
        GameForm::DrawYohaku(p, r.h);
        EXPECT_EQ(p.Only("fill"), r.fills) << r.h;
    }
}

class ShopFlashTest : public ScreenTest {};

// The frame grows outwards around a fixed inner area, x 18 to 221 and y 46 to 165. At count 5 the
// bars are 4 thick, so the sides are 4 + 119 + 4 = 127 tall; at count 1 they are 12 thick and 143
// tall. The two blend values add up to 255 both times.
TEST_F(ShopFlashTest, FlashStartsThinAndStrongAndEndsWideAndFaint) {
    World().flashShopArea_ = 0;
    SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 0);
    GameForm::SetFlashShopArea();
    ASSERT_EQ(World().flashShopArea_, 5);
    RecordingPainter p;
    GameForm::DrawFlashShopArea(p);
    EXPECT_EQ(p.Take(),
              (Calls{"mode 1 135 120", "fill 14 42 4 127 #ffffd2", "fill 221 42 4 127 #ffffd2",
                     "fill 18 42 203 4 #ffffd2", "fill 18 165 203 4 #ffffd2", "/mode"}));
    for (int i = 0; i < 4; ++i)
        GameForm::UpdateFlashShopArea();
    GameForm::DrawFlashShopArea(p);
    EXPECT_EQ(p.Take(),
              (Calls{"mode 1 20 235", "fill 6 34 12 143 #ffc858", "fill 221 34 12 143 #ffc858",
                     "fill 18 34 203 12 #ffc858", "fill 18 165 203 12 #ffc858", "/mode"}));
    // The fifth update uses up the count of 5, and drawing then issues no calls at all, not even
    // the blend mode.
    GameForm::UpdateFlashShopArea();
    GameForm::DrawFlashShopArea(p);
    EXPECT_TRUE(p.Take().empty());
}

TEST_F(ShopFlashTest, NoFlashWhileTheShutterIsDown) {
    World().flashShopArea_ = 0;
    SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 1);
    GameForm::SetFlashShopArea();
    EXPECT_EQ(World().flashShopArea_, 0);
}

// The effect queue lives in the shared world state, so each test starts by emptying it.
class ShopEffectTest : public ScreenTest {
  protected:
    ShopEffectTest() { GameForm::ClearEffect(); }
};

// Values 100 to 131 fill slots 0 to 31 and the 33rd, 132, is dropped without moving the others.
// The update then shows that the last slot is counted down too, from 30 to 29.
TEST_F(ShopEffectTest, ThirtyThreeEffectsKeepTheFirstThirtyTwo) {
    for (int32_t i = 0; i < 33; ++i)
        GameForm::SetEffect(0, 100 + i, 30);
    EXPECT_EQ(World().effectValue_[0], 100);
    EXPECT_EQ(World().effectValue_[31], 131);
    GameForm::UpdateEffect(false);
    EXPECT_EQ(World().effectFrame_[31], 29);
}

TEST_F(ShopEffectTest, EqualEntriesLeaveInTheOrderTheyCame) {
    std::vector<int32_t> gone;
    for (int32_t tick = 0; tick < 40; ++tick) {
        if (tick < 3)
            GameForm::SetEffect(0, tick, 30);
        // Read after the tick's own entry is added and before the update, so a change in slot 0
        // means that this value has just left. Forty ticks are enough for the third entry, added
        // at tick 2 with 30 frames, to run out.
        const int32_t first = World().effectValue_[0];
        GameForm::UpdateEffect(true);
        if (World().effectValue_[0] != first)
            gone.push_back(first);
    }
    EXPECT_EQ(gone, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(World().effect_[0], WorldState::EFFECT_EMPTY);
}

// With true, an entry running out removes slot 0 and the rest move up, so value 2 is left in
// front. With false, the slot that ran out is itself emptied and value 1 stays. Entries of equal
// length hide the difference, since the oldest is then both in slot 0 and the first to end.
TEST_F(ShopEffectTest, OneSlotRunningOutDropsSlotZeroInTheMainLoop) {
    GameForm::SetEffect(0, 1, 30);
    GameForm::SetEffect(0, 2, 0);  // runs out first
    GameForm::UpdateEffect(true);
    EXPECT_EQ(World().effectValue_[0], 2);  // the longer entry in slot 0 went
    GameForm::ClearEffect();
    GameForm::SetEffect(0, 1, 30);
    GameForm::SetEffect(0, 2, 0);
    GameForm::UpdateEffect(false);
    EXPECT_EQ(World().effectValue_[0], 1);
    EXPECT_EQ(World().effect_[1], WorldState::EFFECT_EMPTY);
}

// The clip rises by 18 (225 to 207) while the text line rises by 38 (188 to 150), which is 20
// more, the value of command_off_y. During shelf selection that is not in real time, not even the
// clip is set.
TEST_F(ShopDrawTest, PopupLineRisesWithTheTreasureBarAndFollowsTheCommandWindow) {
    RecordingPainter p;
    World().VIEW_W = 240;
    screen->DrawPopup(p);
    EXPECT_EQ(p.Take(), (Calls{"clip 0 225 240 22", "/clip"}));
    EXPECT_EQ(GameForm::PopupLineY(), 188);
    World().showTresureEventNow_ = true;
    World().command_off_y = 20;
    screen->DrawPopup(p);
    EXPECT_EQ(p.Take(), (Calls{"clip 0 207 240 22", "/clip"}));
    EXPECT_EQ(GameForm::PopupLineY(), 150);
    World().selectChelfFlag_ = true;
    World().selectChelfRealTime_ = false;
    screen->DrawPopup(p);
    EXPECT_TRUE(p.Take().empty());
}

TEST_F(ShopDrawTest, AFailedAutosaveOnSuspendIsToldAtTheNextResume) {
    store_->full = true;
    screen->Suspend();  // completes
    EXPECT_TRUE(screen->lastSaveFailed_);
    // Discards what was recorded up to the suspend, so the next check sees only what the resume
    // shows. The second resume shows nothing: one failure is told once.
    Take();
    screen->Resume();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"window 0 " + GameForm::SaveFailedNotice().ToUtf8()}));
    screen->Resume();
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace sweetshop::test
