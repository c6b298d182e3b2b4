// The window's touch answers and its drag area.

#include "framework/input/Touch.h"
#include "game/boot/GameView.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/trip/MoveSellOccurence.h"
#include "tests/game/windows/WindowsFixture.h"

namespace sweetshop::test {
namespace {

using W = WindowKinds;
using tovel::vanta::ui::TouchComponent;
using tovel::vanta::ui::TouchEvent;

// Each kind of touch value has its own field to write and read back. Some also move the cursor,
// some must leave it alone, and kinds the window does not know go on to the form base.
TEST_F(WindowsTest, TouchValuesByKind) {
    auto w = SubForm::MakeOwnedWindow(W::TYPE_MOVEORDER_SELECT);
    auto& s = Shared();
    // Index bits in the kind are ignored.
    w->SetTouchValue(SubForm::VALUE_SELECT | 3, 2);
    EXPECT_EQ(w->select_, 2);
    // The low bits are ignored on reading as well: the 3 in this kind does not keep it from
    // returning the stored cursor.
    EXPECT_EQ(w->GetTouchValue(0x20003, 0), 2);

    // Two fields change here: the cursor jumps to the fixed row 4, while the value 6 itself goes
    // to the sweets selection. The equip kind below does the same with row 3.
    w->SetTouchValue(SubForm::VALUE_SELECT_MOVESWEETS, 6);
    EXPECT_EQ(w->select_, 4);
    EXPECT_EQ(s.recipe.moveSellSweetsSelect_, 6);
    EXPECT_EQ(w->GetTouchValue(SubForm::VALUE_SELECT_MOVESWEETS, 0), 6);
    w->SetTouchValue(SubForm::VALUE_SELECT_EQUIP, 2);
    EXPECT_EQ(w->select_, 3);
    EXPECT_EQ(s.travel.equipItemSelect_, 2);

    // The value goes to the cursor and to the world's chosen entry, the two that the main menu's
    // decide key needs.
    w->SetTouchValue(SubForm::VALUE_MAIN_MENU_SELECT, 5);
    EXPECT_EQ(w->select_, 5);
    EXPECT_EQ(World().nowAndroidMenuSelect_, 5);

    struct Row {
        int32_t kind;
        int32_t* field;
    };
    // Each row points at the live field, in the window itself or in the shared state, so the loop
    // sees what the call really wrote.
    const Row stores[] = {
        {SubForm::VALUE_SCROLL, &w->scrollValue_},
        {SubForm::VALUE_SELECT_CLERK, &s.manage.clerkSelectNow_},
        {SubForm::VALUE_SELECT_EQUIP_ITEM, &s.travel.equipSelect_},
        {SubForm::VALUE_INFO_SELECT_NOW, &w->Manage().infoSelectNow_},
        {SubForm::VALUE_SELECT_ROLE, &s.manage.charaRoleChangeSelect_},
        {SubForm::VALUE_SELECT_PLAN, &s.travel.planSelect_},
        {SubForm::VALUE_SELECT_TIME, &s.travel.thisPlanTimeSelectId_},
    };
    int32_t v = 10;
    for (const Row& r : stores) {
        // Every kind gets its own number, 11 to 17, so a value stored in another kind's field
        // can't pass unnoticed.
        w->SetTouchValue(r.kind, ++v);
        EXPECT_EQ(*r.field, v) << std::hex << r.kind;
        EXPECT_EQ(w->GetTouchValue(r.kind | 1, 0), v) << std::hex << r.kind;
    }
    // Still the 5 from the main menu kind: none of the stores in the loop moved the cursor.
    EXPECT_EQ(w->select_, 5);

    // The rest goes to the form base: the music level of the settings.
    w->SetTouchValue(GameView::VALUE_BGM_VOLUME, 4);
    EXPECT_EQ(w->GetTouchValue(GameView::VALUE_BGM_VOLUME, 0), 4);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_BGM_LEVEL), 4);
}

TEST_F(WindowsTest, TouchEventsTheWindowTakes) {
    auto w = SubForm::MakeDialog(String(u"x"));
    // Reads the field anew at each call, so the same check serves before and after the release.
    const auto shotBonus = [&] { return app_->getCoinType_ == AppData::GET_COIN_SCREEN_SHOT; };
    TouchComponent camera, shot, other;
    camera.id = SubForm::ID_CAMERA;
    shot.id = SubForm::ID_SCREEN_SHOT;
    other.id = GameView::ID_DLGSEL;
    // The events are given pointers to the components, which therefore have to be declared first
    // and outlive them.
    TouchEvent onCamera(TouchEvent::TYPE_UP, &camera), onOther(TouchEvent::TYPE_UP, &other),
        pressShot(TouchEvent::TYPE_DOWN, &shot), releaseShot(TouchEvent::TYPE_UP, &shot);
    // The release on the camera is reported as not taken, yet it still sets the log sliding.
    EXPECT_FALSE(w->OnTouchEvent(onCamera));
    EXPECT_TRUE(Shared().travel.logSlideOn_);
    // The screenshot button gives its bonus on the release only.
    EXPECT_TRUE(w->OnTouchEvent(onOther));
    EXPECT_TRUE(w->OnTouchEvent(pressShot));
    EXPECT_FALSE(shotBonus());
    EXPECT_TRUE(w->OnTouchEvent(releaseShot));
    EXPECT_TRUE(shotBonus());
}

TEST_F(WindowsTest, DragScrollsTheLogAboveTheBottomBand) {
    game::boot::GameView::GetInstance()->SetHeight(300);
    // A trip of twenty shown events: the log scrolls 20 x 35 - 300 + 35 at most.
    auto& running = game::save::HeldWorld::Get().allMoveSellOccurenece_;
    running.clear();
    for (int32_t i = 0; i < 20; ++i) {
        running.push_back(core::New<game::trip::MoveSellOccurence>());
        // Marks the event as shown; the scroll limit checked below counts twenty of these.
        running.back()->acted_ = true;
    }
    auto log = SubForm::MakeOwnedWindow(W::TYPE_MOVE_SALES_LOG);
    auto& travel = Shared().travel;
    TouchEvent e;
    e.dy = 10;
    // With a height of 300 the bottom 40 pixels take no drag: 260 is the first row of that band
    // and 259 the last one above it. A negative y is refused too.
    for (int32_t y : {260, 299, -1}) {
        e.y = y;
        log->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 0, e);
    }
    EXPECT_EQ(travel.logCameraY, 0);
    e.y = 259;
    log->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 0, e);
    EXPECT_EQ(travel.logCameraY, 10);
    // The drag also leaves a slide value behind, here 0.85 of the 10 dragged.
    EXPECT_DOUBLE_EQ(travel.logTouchScrollSlide_, 8.5);
    e.dy = 1000;
    log->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 0, e);
    // The limit works out as 700 - 300 + 35 = 435, so the drag from 10 by 1000 stops there.
    EXPECT_EQ(travel.logCameraY, 20 * 35 - 300 + 35) << "kept within the log's lines";
    e.dy = -1000;
    log->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 0, e);
    // The other end is held as well: 435 - 1000 stops at 0.
    EXPECT_EQ(travel.logCameraY, 0);
    e.dy = 10;
    // Brings the camera back to 10, the value the last check of the case relies on.
    log->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 0, e);
    EXPECT_EQ(log->Travel().moveMedalSelectIn, -1);

    // Lifting the finger clears the -1 that the drag had set and starts the slide; putting it down
    // again stops the slide and zeroes its value.
    log->OnTouchCamera(TouchEvent::TYPE_UP, 0, e);
    EXPECT_EQ(log->Travel().moveMedalSelectIn, 0);
    EXPECT_TRUE(travel.logSlideOn_);
    log->OnTouchCamera(TouchEvent::TYPE_DOWN, 0, e);
    EXPECT_FALSE(travel.logSlideOn_);
    EXPECT_EQ(travel.logTouchScrollSlide_, 0);

    // The head of the character maker takes no drag at all.
    auto head = SubForm::MakeOwnedWindow(W::TYPE_CHARA_MAKE_HEAD);
    // The event still has y 259 and dy 10, which would move the log to 20, so an unchanged 10
    // shows that this window ignored it.
    head->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 0, e);
    EXPECT_EQ(travel.logCameraY, 10);
}

TEST_F(WindowsTest, FingerDownSpeedsUpTheBattleUntilItLeaves) {
    auto battle = SubForm::MakeOwnedWindow(W::TYPE_CONCOUR_SAMPLING);
    auto& s = Shared();
    TouchEvent e;
    // Set beforehand so that the clearing done by the touch can be seen.
    battle->touchCommandCnacel_ = true;
    battle->OnTouchCamera(TouchEvent::TYPE_DOWN, 0, e);
    EXPECT_TRUE(s.contest.concourTurbo_);
    EXPECT_FALSE(battle->touchCommandCnacel_);
    EXPECT_EQ(s.core.frameSkipSubForm_, 1);
    // The speed-up must also end on a cancel, when the touch is broken off without a release, or
    // the battle would stay fast with no finger down.
    battle->OnTouchCamera(TouchEvent::TYPE_CANCEL, 0, e);
    EXPECT_FALSE(s.contest.concourTurbo_);
}

}  // namespace
}  // namespace sweetshop::test
