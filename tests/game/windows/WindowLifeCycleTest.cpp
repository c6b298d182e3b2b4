// Windows on the form manager: the speaker pause and the touch guard, the
// update passes per frame, the closing steps, identity and the hooks.

#include "game/state/WorldState.h"
#include "tests/game/windows/HeldWorker.h"
#include "tests/game/windows/WindowsFixture.h"

namespace sweetshop::test {
namespace {

using W = WindowKinds;

// Checks what happens around a window's own case: how many passes an update makes, when it is held
// back, and what closing a window resets. Counting works by registering one counter for chosen
// kinds and then opening or updating windows of those kinds. Some cases go through the form
// manager frame by frame, others call Update or Finish directly to look at one step alone. Much of
// the checked state is shared between windows, so cases set it to a telling value first.
class LifeCycleTest : public WindowsTest {
  protected:
    // Counts the update passes of every kind.
    static inline int passes = 0;
    // A static function has no fixture object to count in, which is why the counter is static as
    // well.
    static bool Count(SubForm&) {
        ++passes;
        return true;
    }
    // Also restarts the count, since a static counter would carry over from the case before. Call
    // it before opening the windows to be counted.
    void CountPasses(std::initializer_list<int32_t> kinds) {
        passes = 0;
        KindRegistry::Get().Update(1, Count, kinds);
    }
};

// A second talk by speaker 4 runs at once. A talk by speaker 7 first idles: the opening update and
// three frames bring its wait down to 1, and the next frame takes it to 0 and runs the case.
TEST_F(LifeCycleTest, TalkAfterATalkOfAnotherSpeakerIdlesFiveFrames) {
    CountPasses({W::TYPE_TALK});
    Put(Form(AppData::FORMID_TITLE));
    Open(SubForm::MakeTalkForm(4, String(u"前")));
    Frame();
    passes = 0;
    auto* same = Open(SubForm::MakeTalkForm(4, String(u"同じ")));
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(same->untilActiveHide_);

    passes = 0;
    // Read before the opening, because the opening's own idle update asks for one of the four
    // redraws.
    const int32_t redraws = manager->RedrawRequests();
    auto* other = Open(SubForm::MakeTalkForm(7, String(u"別")));
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(passes, 0);  // four idle updates
    EXPECT_EQ(other->wait_, 1);
    EXPECT_EQ(manager->RedrawRequests() - redraws, 4);
    Frame();
    EXPECT_EQ(passes, 1);  // and the case runs in the fifth
    EXPECT_EQ(other->wait_, 0);
}

// The length can be given through the factory or through value1_, and both count alike. With 3,
// the opening is the first update, one frame later the window is still there, and the next one
// closes it.
TEST_F(LifeCycleTest, WaitWindowOfNClosesInItsNthUpdateEitherWay) {
    for (bool byValue : {false, true}) {
        SCOPED_TRACE(byValue ? "value1_" : "wait_");
        auto w = byValue ? core::New<SubForm>(W::TYPE_WAIT) : SubForm::MakeWait(3);
        if (byValue)
            w->value1_ = 3;
        Open(w);  // its first update
        Frame();
        EXPECT_TRUE(w->CheckUsable());
        Frame();  // the third pops it
        EXPECT_FALSE(w->CheckUsable());
    }
}

// While the worker runs, updates skip the window's case. A failure lets the case run again and
// resets the state to none; a success closes the window without running it.
TEST_F(LifeCycleTest, WorkerStateDecidesTheUpdate) {
    CountPasses({W::TYPE_GET_SERVER_TIME});
    HeldWorker held;
    auto w = held.window = core::New<SubForm>(W::TYPE_GET_SERVER_TIME);
    Open(w);
    // Its worker has started: the window waits.
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(w->threadState_, SubForm::THSTATE_RUN);
    Frame();
    EXPECT_EQ(passes, 0);
    // It reads the clock and succeeds; the case then writes the other outcomes.
    w->th_->Join();
    EXPECT_EQ(w->threadState_, SubForm::THSTATE_SUCCEED);
    w->threadState_ = SubForm::THSTATE_FAILED;
    Frame();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(w->threadState_, SubForm::THSTATE_NONE);
    w->threadState_ = SubForm::THSTATE_SUCCEED;
    Frame();
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(w->CheckUsable());
}

// A talk directly over the shop is stamped with the current time; a talk over another window gets
// 0 and so has no guard.
TEST_F(LifeCycleTest, TalkStraightOverTheShopIsGuardedAgainstTheShopsTap) {
    Put(Form(AppData::FORMID_GAME));
    Frame();
    auto* over = Open(SubForm::MakeTalkForm(1, String(u"ようこそ")));
    EXPECT_EQ(over->touchInvalidTime_, now);
    now += 1000;
    auto* overWindow = Open(SubForm::MakeTalkForm(1, String(u"続き")));
    EXPECT_EQ(overWindow->touchInvalidTime_, 0);
}

// With a finger down each update makes three passes, so the count goes 3, 6 and, once the finger
// leaves, 7.
TEST_F(LifeCycleTest, TripResultRunsThreePassesWhileAFingerIsDown) {
    CountPasses({W::TYPE_MOVE_SALES_RESULT, W::TYPE_DIALOG});
    auto result = SubForm::MakeOwnedWindow(W::TYPE_MOVE_SALES_RESULT);
    tovel::vanta::ui::TouchEvent e;
    result->OnTouchCamera(tovel::vanta::ui::TouchEvent::TYPE_DOWN, 0, e);
    result->Update();
    EXPECT_EQ(passes, 3);
    result->Update();
    EXPECT_EQ(passes, 6);
    result->OnTouchCamera(tovel::vanta::ui::TouchEvent::TYPE_LEAVE, 0, e);
    result->Update();
    EXPECT_EQ(passes, 7);

    // Every other kind takes back one pass per frame, whatever was left.
    result->OnTouchCamera(tovel::vanta::ui::TouchEvent::TYPE_DOWN, 0, e);
    auto dialog = SubForm::MakeDialog(String(u"x"));
    passes = 0;
    dialog->Update();
    EXPECT_EQ(passes, 1);
    // The number of passes is a shared field, not one per window; left at 3 it would speed up
    // other windows too.
    EXPECT_EQ(Shared().core.frameSkipSubForm_, 1);
}

// The factory stores the tickets in a shared field and closing pays them out and zeroes it. The
// total rises by 5 and then by 2, which makes 7.
TEST_F(LifeCycleTest, TicketNoticeAddsItsTicketsOnce) {
    const int32_t before = app_->GetPlatinumMedal();
    auto notice = SubForm::MakeSpecialMiniWindowGetTicketForm(String(u"券"), String(u"5枚"), 5);
    Open(notice);
    notice->Pop();
    Frame();
    EXPECT_EQ(app_->GetPlatinumMedal(), before + 5);
    EXPECT_EQ(Shared().core.tempGetTicket, 0);
    // The next one adds only what its own factory set.
    auto next = SubForm::MakeSpecialMiniWindowGetTicketForm(String(u"券"), String(u"2枚"), 2);
    next->Finish();
    EXPECT_EQ(app_->GetPlatinumMedal(), before + 7);
}

// Calls Finish directly on windows that were never opened, so only the closing steps act on the
// shared fields.
TEST_F(LifeCycleTest, FinishStepsOfTheSharedFields) {
    auto& s = Shared();
    auto& world = World();

    world.moveSalesFailedBefore_ = 1;
    // Talk 125 leaves the failure mark at 1; talk 126 moves it to 2.
    SubForm::MakeTalkForm(125, String(u"x"))->Finish();
    EXPECT_EQ(world.moveSalesFailedBefore_, 1);
    SubForm::MakeTalkForm(126, String(u"失敗"))->Finish();
    EXPECT_EQ(world.moveSalesFailedBefore_, 2);

    // A dialog over the order screen gives its dark backdrop back.
    s.travel.drawMoveSaleWindow_noitem_ = true;
    s.core.back_black = 2;
    s.core.back_black_special = 2;
    SubForm::MakeDialog(String(u"x"))->Finish();
    EXPECT_FALSE(s.travel.drawMoveSaleWindow_noitem_);
    EXPECT_EQ(s.core.back_black, 1);
    EXPECT_EQ(s.core.back_black_special, 0);

    // Each list clears the badges of what it showed.
    world.newFlagKyaku_[4] = world.newFlagInteriorInnerShop_[2] = true;
    // Remembers which badge to clear later; the badge itself stays until the matching list closes.
    // Closing the customer data clears entry 4 but leaves the interior's entry 2 for its own
    // window.
    SubForm::SetDeleteNewBufKyaku(4);
    SubForm::SetDeleteNewBufInteriorInnerShop(2);
    s.core.humanId_ = 3;
    world.touchHuman_ = 2;
    SubForm::MakeOwnedWindow(W::TYPE_SHELF_INFO)->Finish();  // no step of its own
    EXPECT_TRUE(world.newFlagKyaku_[4]);
    EXPECT_TRUE(world.newFlagInteriorInnerShop_[2]);
    SubForm::MakeOwnedWindow(W::TYPE_CUSTOMER_DATA)->Finish();
    // The chosen and the touched customer are both dropped to -1 with this window.
    EXPECT_EQ(s.core.humanId_, -1);
    EXPECT_EQ(world.touchHuman_, -1);
    EXPECT_FALSE(world.newFlagKyaku_[4]);
    EXPECT_TRUE(world.newFlagInteriorInnerShop_[2]);
    SubForm::MakeOwnedWindow(W::TYPE_INTERIOR_SELECT_INNER_SHOP)->Finish();
    EXPECT_FALSE(world.newFlagInteriorInnerShop_[2]);

    s.recipe.nowSelectRecipeNo_ = 9;
    s.manage.selected_ = 4;
    SubForm::MakeOwnedWindow(W::TYPE_SUCRET_MOVESALE_INFO_SET)->Finish();
    // The offset is the recipe number less the selected row: 9 - 4 = 5.
    EXPECT_EQ(s.recipe.recipeZureAmount, 5);

    // The three flags are checked after all three windows have finished, so this does not tell
    // which window lowers which flag.
    s.contest.concourTurbo_ = true;
    s.core.dontShowSoftCheer_ = true;
    s.travel.thisLogIsNowMove_ = true;
    SubForm::MakeOwnedWindow(W::TYPE_CONCOUR_SAMPLING)->Finish();
    SubForm::MakeOwnedWindow(W::TYPE_MOVE_SALES_RESULT)->Finish();
    SubForm::MakeOwnedWindow(W::TYPE_MOVE_SALES_LOG)->Finish();
    EXPECT_FALSE(s.contest.concourTurbo_);
    EXPECT_FALSE(s.core.dontShowSoftCheer_);
    EXPECT_FALSE(s.travel.thisLogIsNowMove_);
}

// These resets are seen with a sort window. Each field is first given the opposite of what closing
// should leave, so an untouched field fails the check.
TEST_F(LifeCycleTest, FinishCommonSteps) {
    auto& core = Shared().core;
    SubFormBase::reduceEffectBoost_ = SubFormBase::fps30Now = true;
    core.nowPlaySoundYet = false;
    core.scrollLog_ = 6;
    SubForm::MakeSortForm()->Finish();
    EXPECT_FALSE(SubFormBase::reduceEffectBoost_);
    EXPECT_FALSE(SubFormBase::fps30Now);
    EXPECT_TRUE(core.nowPlaySoundYet);
    EXPECT_EQ(core.scrollLog_, 0);
}

TEST_F(LifeCycleTest, IdentityAndBoxTitle) {
    EXPECT_EQ(core::New<SubForm>(W::TYPE_MAIN_MENU)->ToString().ToUtf8(), "SubForm:3");
    // The title sits 16 above the box, so a box at 100 has it at 84.
    EXPECT_EQ(SubForm::GetBoxHeaderY(100), 84);
    auto a = core::New<SubForm>(1), b = core::New<SubForm>(1);
    EXPECT_NE(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(a->CheckMainWindow());
    EXPECT_EQ(a->GetId(), AppData::FORMID_SUB);
    EXPECT_TRUE(core::New<SubForm>(W::TYPE_HOME_MENU)->IsMenu());
    // The two names are close, but only the home menu counts as a menu.
    EXPECT_FALSE(core::New<SubForm>(W::TYPE_HOMEMAKE_MENU)->IsMenu());

    auto placed = core::New<SubForm>(W::TYPE_MAKING_MENU, 30, 40);
    EXPECT_EQ(placed->x_, 30);
    EXPECT_EQ(placed->y_, 40);
    // A window starts hidden until its case has run; the defaults of -1 mean that no result and no
    // dialog id has been set.
    EXPECT_TRUE(placed->untilActiveHide_);
    EXPECT_EQ(placed->result_, -1);
    EXPECT_EQ(placed->dialogId_, -1);
    EXPECT_EQ(placed->menuHeight_, 26);
    EXPECT_EQ(placed->VIEW_H, 320);
}

// Push only asks for the dialog, and the next frame puts it on the stack. Without labels it gets
// the single button 了解.
TEST_F(LifeCycleTest, FormDialogsAreRealWindows) {
    auto* shop = Put(Form(AppData::FORMID_GAME));
    shop->Push(String(u"本文"));
    Frame();
    auto* message = dynamic_cast<SubForm*>(manager->GetTopForm().get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->selectButtons_[0].ToUtf8(), "了解");
    message->Pop();
    Frame();

    // A form's dialog hands back the window's own result.
    shop->Push(String(u"はい?"), String(SubForm::BUTTONSTR_HAI_IIE));
    Frame();
    auto* asked = dynamic_cast<SubForm*>(shop->baseDialog_.get());
    ASSERT_NE(asked, nullptr);
    // Set before the window closes, because the form takes over the result once the dialog has
    // gone.
    asked->result_ = 1;
    asked->Pop();
    Frame();
    EXPECT_EQ(shop->DialogResult(), 1);
}

// The stack is shop, menu, dialog, menu. Sweeping the menus takes out both, also the one under the
// dialog, and leaves two forms; sweeping the sub forms then leaves the shop alone.
TEST_F(LifeCycleTest, SweepsPopThePopUpWindows) {
    auto* shop = Put(Form(AppData::FORMID_GAME));
    Open(W::TYPE_ACT_MENU);
    auto* dialog = Open(SubForm::MakeDialog(String(u"問い"), String(u"一\t二")));
    auto* menu = Open(W::TYPE_ACT_MENU);
    ASSERT_EQ(manager->GetFormsNum(), 4);
    EXPECT_TRUE(AppData::IsTopForm(menu));
    EXPECT_TRUE(app_->RemoveAllMenuForms());
    // The sweep's effect on the stack is counted after a frame has run.
    Frame();
    ASSERT_EQ(manager->GetFormsNum(), 2);
    EXPECT_EQ(manager->GetForm(1).get(), dialog);  // dialogs stay, wherever the menus stood
    EXPECT_TRUE(AppData::RemoveAllSubForms());
    Frame();
    ASSERT_EQ(manager->GetFormsNum(), 1);
    EXPECT_EQ(manager->GetTopForm().get(), shop);
}

TEST_F(LifeCycleTest, NameEntryKeepsOnlyARealName) {
    game::windows::subform::Callbacks::NameEntered(String(u"新しい店"));
    EXPECT_EQ(app_->GetShopName().ToUtf8(), "新しい店");
    // An empty entry must leave the name kept before, instead of blanking the shop's name.
    game::windows::subform::Callbacks::NameEntered(String());
    EXPECT_EQ(app_->GetShopName().ToUtf8(), "新しい店");
    // Nothing is checked afterwards; the call only has to return.
    game::windows::subform::Callbacks::ShareCompleted();
}

}  // namespace
}  // namespace sweetshop::test
