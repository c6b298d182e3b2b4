// The splash's states and questions, its hand-over to the next form, the
// cloud check on its own thread, the game-over box and the one-time
// controller help.

#include <chrono>
#include <thread>

#include "framework/app/Dialog.h"
#include "framework/forms/SplashForms.h"
#include "tests/framework/forms/FormsRig.h"

namespace formstest {
namespace {

using tovel::vanta::form::ControllerForm;
using tovel::vanta::form::DialogForm;
using tovel::vanta::form::GameoverForm;
using tovel::vanta::form::SplashForm;
using tovel::vanta::form::SplashServices;
using tovel::vanta::ui::Dialog;
using S = SplashForm;
using String = core::String;

// Runs frames until done() holds: at least limit of them, and then on for
// up to ten seconds, since headless frames take no time and a worker thread
// on a loaded machine may need more of them.
bool Until(Rig& rig, const std::function<bool()>& done, int limit = 400) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before each frame, so one that already holds runs no frame and the
    // loop stops at the first frame that meets it.
    for (int i = 0; !done(); ++i) {
        if (i >= limit) {
            // Past the limit only the wall clock ends the wait. The short sleep gives a worker
            // thread time to run between frames.
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        rig.Frames(1);
    }
    return true;
}

TEST(SplashForm, ReadyAtTheSixtyFirstUpdateThenTheNextForm) {
    Rig rig;
    auto next = core::New<FormBase>(7);
    auto splash = core::New<SplashForm>();
    splash->SetNextForm(next);
    rig.forms.Push(splash);
    ASSERT_TRUE(Until(rig, [&] { return splash->UpdateCount() >= 60; }));
    // Until stops at the first frame reaching 60, so an exact match shows that no frame updated
    // the splash more than once. State and count are then checked on both sides of the switch.
    ASSERT_EQ(splash->UpdateCount(), 60);
    EXPECT_EQ(splash->GetState(), S::STATE_SPLASHWAIT);
    ASSERT_TRUE(Until(rig, [&] { return splash->UpdateCount() >= 61; }));
    EXPECT_EQ(splash->GetState(), S::STATE_READY);
    EXPECT_EQ(splash->ToString(), String(u"SplashForm:9"));
    rig.Frames(2);
    EXPECT_EQ(rig.forms.GetTopForm().get(), next.get());
    // The next form takes the splash's place instead of lying on top of it.
    EXPECT_EQ(rig.forms.GetFormsNum(), 1);
}

TEST(SplashForm, ReadyWithoutANextFormLeavesTheStackToTheFormsBelow) {
    Rig rig;
    auto below = core::New<FormBase>(7);
    rig.forms.Push(below);
    auto splash = core::New<SplashForm>();
    rig.forms.Push(splash);
    rig.Frames(2);
    // Jumps straight to the state, skipping the wait. With no next form set the splash simply
    // leaves, and the form below is on top again.
    splash->ChangeState(S::STATE_READY);
    rig.Frames(3);
    EXPECT_EQ(rig.forms.GetTopForm().get(), below.get());
    EXPECT_EQ(rig.forms.GetFormsNum(), 1);
}

// Yes is preselected, so select alone accepts; right moves to no, and the back key counts as no.
TEST(SplashForm, RestartQuestionsAndTheExitLoop) {
    struct Case {
        const char* what;
        std::vector<int32_t> keys;  // answering the restart question
        int32_t state;              // once the question has closed
    } cases[] = {
        {"yes: ready", {Canvas::KEY_SELECT}, S::STATE_READY},
        {"no: exit", {Canvas::KEY_RIGHT, Canvas::KEY_SELECT}, S::STATE_EXITGAME},
        {"back: exit", {Canvas::KEY_SOFT2}, S::STATE_EXITGAME},
    };
    for (const Case& c : cases) {
        Rig rig;
        auto below = core::New<FormBase>(7);
        rig.forms.Push(below);
        auto splash = core::New<SplashForm>();
        splash->SetNextForm(below);
        rig.forms.Push(splash);
        rig.Frames(2);
        splash->ChangeState(S::STATE_RESTART);
        rig.Frames(2);
        // A borrowed pointer to the dialog that the splash has pushed above itself; it is null
        // when no question is open.
        DialogForm* question = splash->OpenQuestion();
        ASSERT_NE(question, nullptr) << c.what;
        EXPECT_EQ(rig.forms.GetTopForm().get(), question);
        for (int32_t k : c.keys) {
            rig.Key(k);
            rig.Frames(1);
        }
        // Stops as soon as the question closes or the state changes, so the state is read before
        // further frames can move it on.
        ASSERT_TRUE(Until(
            rig, [&] { return !splash->OpenQuestion() || splash->GetState() != S::STATE_RESTART; },
            10));
        EXPECT_EQ(splash->GetState(), c.state) << c.what;
        if (c.state != S::STATE_EXITGAME)
            continue;
        // The info box leads back to the restart question.
        rig.Frames(2);
        // Leaving the game opens a box of its own. Confirming it returns to the restart state, so
        // refusing goes round in a loop.
        ASSERT_NE(splash->OpenQuestion(), nullptr) << c.what;
        rig.Key(Canvas::KEY_SELECT);
        ASSERT_TRUE(Until(
            rig, [&] { return splash->GetState() == S::STATE_RESTART; }, 10));
    }
}

TEST(SplashForm, TrophySkipOnlyInDebugBuilds) {
    for (bool debug : {false, true}) {
        // No Rig is used here, so the test itself has to put Config and the services back at the
        // end.
        Config::DEBUG = debug;
        int32_t asked = 0;
        // The hook writes to a local of this iteration; the next iteration replaces it and the
        // final reset removes it.
        SplashServices::Get().trophySetData = [&](int32_t n) { asked = n; };
        SplashForm splash;
        // The number reaches the service in both builds, but only -1 in a debug build turns the
        // skip on; 3 does not.
        splash.SetTrophyData(-1);
        EXPECT_EQ(splash.TrophySkip(), debug);
        EXPECT_EQ(asked, -1);
        SplashForm other;
        other.SetTrophyData(3);
        EXPECT_FALSE(other.TrophySkip());
    }
    Config::ResetForTest();
    SplashServices::Reset();
}

TEST(SplashForm, TheCloudCheckRunsOnItsOwnThread) {
    struct Case {
        const char* what;
        bool changed;
        int32_t answer;  // key for the question, 0 when none comes
        int forms;       // left on the stack
    } cases[] = {
        {"no change pops the splash", false, 0, 1},
        {"receive removes every form", true, Canvas::KEY_SELECT, 0},
        {"play on pops the splash", true, Canvas::KEY_DOWN, 1},
    };
    for (const Case& c : cases) {
        Rig rig;
        // Called from the splash's worker thread. It only reads the case, which outlives the Rig.
        SplashServices::Get().iCloudCheckUpdateSync = [&] { return c.changed; };
        rig.forms.Push(core::New<FormBase>(7));
        auto splash = core::New<SplashForm>();
        rig.forms.Push(splash);
        rig.Frames(2);
        // The cancel label is there as soon as the call returns, before any frame has run.
        splash->StartResumeCheck();
        EXPECT_EQ(splash->GetRightSoftLabel(), core::Utf8("ｷｬﾝｾﾙ"));
        if (c.answer) {
            // The question appears only after the worker has answered, so the number of frames
            // needed varies and a fixed count would not do.
            ASSERT_TRUE(Until(rig, [&] { return splash->OpenQuestion() != nullptr; })) << c.what;
            // Receive is preselected; playing on needs one step down, decided in a frame of its
            // own before select is pressed.
            if (c.answer == Canvas::KEY_DOWN) {
                rig.Key(Canvas::KEY_DOWN);
                rig.Frames(1);
            }
            rig.Key(Canvas::KEY_SELECT);
        }
        // One form left means only the splash and its question went; none left means the form
        // below was removed as well.
        ASSERT_TRUE(Until(rig, [&] { return rig.forms.GetFormsNum() == c.forms; })) << c.what;
    }
}

TEST(LibraryForms, TheGameOverBoxStaysAndTheControllerHelpShowsOnce) {
    Rig rig;
    auto over = core::New<GameoverForm>();
    rig.forms.Push(over);
    rig.Frames(30);
    EXPECT_EQ(rig.forms.GetTopForm().get(), over.get());
    // One update for each frame, and thirty of them do not close the box.
    EXPECT_EQ(over->UpdateCount(), 30);

    ControllerForm::Start();
    EXPECT_TRUE(ControllerForm::Shown());
    // Taken before any frame runs, since Start pushes the help immediately.
    const int32_t withHelp = rig.forms.GetFormsNum();
    EXPECT_EQ(rig.forms.GetTopForm()->GetId(), FormBase::FORMID_CONTROLLER);
    rig.Frames(3);  // the screen cursor is off: the help leaves at once
    EXPECT_EQ(rig.forms.GetTopForm().get(), over.get());
    ControllerForm::Start();
    // The second Start pushes nothing, so the count stays at the box alone: one less than with the
    // help.
    EXPECT_EQ(rig.forms.GetFormsNum(), withHelp - 1);
}

}  // namespace
}  // namespace formstest
