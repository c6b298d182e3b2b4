// The application object driven by the headless host: the order of its
// steps, termination, the resolution change, the Updated event and the
// error path.

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/app/Dialog.h"
#include "tests/framework/app/AppRig.h"

namespace apptest {
namespace {

using tovel::common::cfg::Config;
using tovel::vanta::ui::Dialog;

// The application's own slots, the fake plug-in and the hooks set here write to one journal, so
// the drained list shows their order relative to each other. An entry that moves between two hooks
// fails the comparison even when each hook still runs once per frame.
TEST(AppFrame, HeadlessRunFollowsTheStepOrder) {
    Rig rig;
    AppHooks& h = AppHooks::Get();
    Journal& j = rig.journal;
    h.profilerFrameUpdate = [&] { j.Add("frame"); };
    h.profilerBeginSample = [&](const core::String& n) { j.Add("begin:" + n.ToUtf8()); };
    h.profilerEndSample = [&] { j.Add("end"); };
    h.soundUpdateJingle = [&] { j.Add("jingle"); };
    h.sebThisFrameRenderAnimation = [&] { j.Add("sebAdvance"); };
    h.sebResetThisFrameRender = [&] { j.Add("sebReset"); };
    h.initGuiGroup = [&] { j.Add("initGui"); };
    h.endGuiGroup = [&] { j.Add("endGui"); };
    h.canvasInputUpdate = [&] { j.Add("input"); };
    h.languageInit = [&] { j.Add("languageInit"); };
    struct Receiver {
        Journal* j;
        void OnUpdated(core::Object*) { j->Add("Updated"); }
    } receiver{&j};
    rig.app->AddUpdated(IApplication::EventHandler::Of<Receiver, &Receiver::OnUpdated>(&receiver));
    rig.app->update = [&] { rig.app->RunOnUpdate([&] { j.Add("updateTask"); }); };
    rig.app->draw = [&] {
        // Queued from the GUI step: runs in the next update step, after its UI tasks.
        rig.app->RunOnUpdate([&] { j.Add("deferred"); });
    };

    // Zero frames still carry the application through its awake, create and start steps, so the
    // frame lists below begin without boot entries.
    rig.host->Run(0);
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"OnAwake", "plugin.Init:0,0", "plugin.Cancel:1,0",
                                                  "plugin.Background:0", "plugin.Fullscreen:0",
                                                  "OnCreate", "languageInit",
                                                  // start step
                                                  "plugin.Fullscreen:0", "OnStart", "OnRestart"}));
    EXPECT_TRUE(rig.app->Visibe());
    EXPECT_TRUE(rig.app->Focus());

    rig.host->Script().TouchDown(1, 0, 10, 10);
    rig.host->Run(2);
    const std::vector<std::string> update = {"frame", "begin:Update", "jingle"};
    std::vector<std::string> expected;
    for (int frame = 0; frame < 2; ++frame) {
        expected.insert(expected.end(), update.begin(), update.end());
        // The draw step of frame 0 queues this task, and frame 1 runs it after the jingle and
        // before OnUpdate. The task queued inside update is different: it runs in the same step,
        // right after OnUpdate. What frame 1 queues while drawing is still waiting when the run
        // ends, so the entry occurs once.
        if (frame == 1)
            expected.push_back("deferred");
        expected.insert(expected.end(), {"OnUpdate", "updateTask", "Updated", "end"});
        if (frame == 1)
            expected.push_back("input");  // the pointer event comes before the repaint
        expected.insert(expected.end(), {"begin:OnDraw", "sebAdvance", "sebReset", "initGui",
                                         "OnDraw", "endGui", "end"});
    }
    EXPECT_EQ(j.Take(), expected);
    EXPECT_EQ(rig.app->GetTotalFrames(), 2);
    EXPECT_EQ(IApplication::TotalFrames(), 2);
}

// Run answers the number of frames it needed, so the cases compare delays: with no forms left the
// host quits in 1 frame, but in 4 while the browser hook names the current frame. The hook reads
// the frame count at each call, so the browser looks freshly opened whenever it is asked.
TEST(AppFrame, TheLastFormGoneEndsTheApplication) {
    struct Case {
        bool browserThisFrame;
        int framesToQuit;
    };
    for (const Case c : {Case{false, 1}, Case{true, 4}}) {
        Rig rig;
        rig.host->Run(2);
        rig.forms.forms = 0;
        if (c.browserThisFrame)
            AppHooks::Get().canvasLastOpenBrowserFrame = [&] { return rig.app->GetTotalFrames(); };
        EXPECT_EQ(rig.host->Run(10), c.framesToQuit) << c.browserThisFrame;
        EXPECT_TRUE(rig.host->Quit());
        EXPECT_TRUE(rig.app->IsTermination());
    }
}

// For 19 the new size is requested at frame count 17 and arrives at 19, the last count inside the
// window; for 20 it is requested at 18 and arrives at 20, just outside. Each case has its own Rig
// because the count must start over.
TEST(AppFrame, ScreenHeightChangeSetsTouchOffsetOnlyInTheFirstTwentyFrames) {
    for (const auto& [frame, expected] : {std::pair{19, true}, std::pair{20, false}}) {
        Rig rig;
        // The init-capture copies the frame number, since before C++20 a lambda cannot capture a
        // structured binding by name.
        rig.app->update = [&rig, frame = frame] {
            // The screen reports a new size two frames after it is asked for.
            if (rig.app->GetTotalFrames() == frame - 2)
                rig.host->GetScreen().SetResolution(240, 280, false);
        };
        rig.host->Run(frame + 2);
        EXPECT_EQ(rig.app->GetTouchOffset(), expected) << frame;
    }
}

TEST(AppFrame, ResolutionChangeDrawsNothingUntilTenGuiEventsAfterItArrived) {
    host::headless::HeadlessOptions o;
    o.width = 1080;
    o.height = 1920;
    Rig rig(o);
    rig.host->Run(1);
    rig.journal.Take();
    rig.app->SetResolutionScaleRatio(50);
    // Asking again for the pending ratio changes nothing.
    rig.app->SetResolutionScaleRatio(50);
    std::vector<int> drawnPerFrame;
    for (int i = 0; i < 14; ++i) {
        rig.host->Run(1);
        std::vector<std::string> frame = rig.journal.Take();
        // Draining the journal after each single frame gives a count per frame, so the list shows
        // where drawing resumes: at indexes 12 and 13.
        drawnPerFrame.push_back(int(std::count(frame.begin(), frame.end(), "OnDraw")));
    }
    // Two frames until the host reports 540 x 960, then ten repaints skipped.
    EXPECT_EQ(drawnPerFrame, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(rig.host->GetScreen().Width(), 540);
    EXPECT_EQ(rig.host->GetScreen().Height(), 960);
    EXPECT_FLOAT_EQ(rig.app->GetResolutionScaleRatio(), 50);
    // GetWidth2 still answers the width from before the scaling, while the screen itself reports
    // the halved 540.
    EXPECT_EQ(rig.app->GetWidth2(), 1080);
    // Half of the new height: 960 / 2 = 480.
    EXPECT_FLOAT_EQ(rig.host->GetCameras().Main().OrthographicSize(), 480);
}

TEST(AppFrame, AHandlerAddedTwiceRunsOncePerFrame) {
    Rig rig;
    int calls = 0;
    struct Counter {
        int* n;
        void Tick(core::Object*) { ++*n; }
    } counter{&calls};
    auto handler = IApplication::EventHandler::Of<Counter, &Counter::Tick>(&counter);
    rig.app->AddUpdated(handler);
    // Adding an equal handler again leaves one registration: three frames give 3 calls, not 6, and
    // a single RemoveUpdated is enough to stop them.
    rig.app->AddUpdated(handler);
    rig.host->Run(3);
    EXPECT_EQ(calls, 3);
    rig.app->RemoveUpdated(handler);
    rig.host->Run(1);
    EXPECT_EQ(calls, 3);
}

TEST(AppFrame, AnExceptionInAStepShowsTheErrorDialogAndTerminates) {
    for (const bool inDraw : {false, true}) {
        Rig rig;
        rig.host->Run(1);
        // The answer is queued before the step fails, because the dialog is raised and answered
        // inside the Run call below.
        rig.host->Phone().AnswerDialog(Dialog::BUTTON_OK);
        auto fail = [] { throw core::InvalidOperationException(core::String(u"broken step")); };
        (inDraw ? rig.app->draw : rig.app->update) = fail;
        rig.journal.Take();
        rig.host->Run(5);
        EXPECT_TRUE(rig.host->Quit()) << inDraw;
        EXPECT_TRUE(rig.app->IsTermination());
        // The step stays broken and five frames are asked for, yet just one dialog comes, as the
        // first failure already ends the application.
        EXPECT_EQ(rig.host->Phone().Log(), std::vector<std::string>{"dialog:ｴﾗｰ"});
        const std::vector<std::string> j = rig.journal.Take();
        EXPECT_NE(std::find(j.begin(), j.end(), "removeAllForms"), j.end());
        // The termination sends Exit to the forms.
        EXPECT_NE(std::find(j.begin(), j.end(), "event:3"), j.end());
    }
}

TEST(AppFrame, WithInGameDialogsTheErrorWaitsForTheDialogToClose) {
    Rig rig;
    rig.host->Run(1);
    Config::GUI_DIALOG = true;
    bool formOpen = false;
    AppHooks::Get().dialogFormStart = [&](int32_t type, const core::String& title,
                                          const core::String&, const core::String&) {
        EXPECT_EQ(type, Dialog::DIALOG_ERROR);
        EXPECT_EQ(title.ToUtf8(), "ｴﾗｰ");
        formOpen = true;
    };
    AppHooks::Get().dialogFormIsEnd = [&] { return !formOpen; };
    AppHooks::Get().dialogFormResult = [] { return Dialog::BUTTON_OK; };
    // An exception from outside the framework's own hierarchy takes the same error path as the
    // InvalidOperationException in the test above.
    rig.app->update = [] { throw std::runtime_error("not a framework error"); };
    rig.host->Run(1);
    rig.app->update = nullptr;
    ASSERT_TRUE(formOpen);
    EXPECT_FALSE(rig.app->IsTermination());
    EXPECT_TRUE(rig.host->Phone().Log().empty());
    // The form manager polls the current dialog each frame.
    ASSERT_TRUE(Dialog::Current());
    // While dialogFormIsEnd answers false the poll just reports that the dialog is still open; the
    // termination hangs on the poll that finds it closed.
    EXPECT_FALSE(Dialog::Current()->Update());
    formOpen = false;
    // This poll finishes the dialog: it returns true, ends the application and clears Current, so
    // Current must not be dereferenced after it.
    EXPECT_TRUE(Dialog::Current()->Update());
    EXPECT_TRUE(rig.app->IsTermination());
    EXPECT_FALSE(Dialog::Current());
}

}  // namespace
}  // namespace apptest
