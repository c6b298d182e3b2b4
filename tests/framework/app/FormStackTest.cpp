// The stack: form changes, the init and finish passes, retries, the wait
// countdown, the update lock, events, the back key and the reserved save.

#include <atomic>
#include <map>
#include <thread>

#include "tests/framework/app/FormTestSupport.h"

namespace formtest {
namespace {

using FormStack = FormTest;

// "a:3 b:1" pushes a and b and gives them those modes.
void Build(FormManagerBase& m, std::map<std::string, Ref<ScriptForm>>& forms,
           const std::string& layout) {
    // Each item is one letter, a colon and the mode number, so the name is the first character and
    // the mode starts at index 2. For "a:3 b:1" the first space is at 3, which gives "a:3" and
    // moves on to 4; no further space is found, so the end, 7, closes "b:1", and 8 ends the loop.
    // An empty layout pushes nothing.
    size_t at = 0;
    while (at < layout.size()) {
        size_t next = layout.find(' ', at);
        if (next == std::string::npos)
            next = layout.size();
        const std::string item = layout.substr(at, next - at);
        // An unknown letter throws here; operator[] would quietly add a null form to the map
        // instead.
        auto& f = forms.at(item.substr(0, 1));
        m.Push(f);
        // Set after the push, so the mode from the layout is the one that stands, whatever mode
        // the form had before.
        f->SetProcessMode(std::stoi(item.substr(2)));
        at = next + 1;
    }
}

// The reverse of Build: bottom form first, in the same notation, so a start and an expected stack
// read alike. A finishing form is still listed, because it stays on the stack until the finishing
// pass.
std::string StackOf(const FormManagerBase& m) {
    std::string s;
    for (int32_t i = 0; i < m.GetFormsNum(); ++i) {
        auto f = core::As<ScriptForm>(m.GetForm(i));
        s += (s.empty() ? "" : " ") + f->name + ":" + std::to_string(f->GetProcessMode());
    }
    return s;
}

// Runs one stack operation per row and compares the whole stack, order and modes, right after it;
// no frame runs in between. In the strings 0 is MODE_INIT, 1 MODE_PREUPDATE, 3 MODE_DRAW and 4
// MODE_FINISH.
TEST_F(FormStack, ChangesTable) {
    using Forms = std::map<std::string, Ref<ScriptForm>>;
    struct Case {
        const char* start;
        std::function<void(FormManagerBase&, Forms&)> change;
        const char* expected;
    };
    // Push with a reference form puts the new one directly above it: x over a turns "a:3 b:1" into
    // "a:3 x:0 b:1". If the reference form is in mode 0 or 4, or is not on the stack, x goes on
    // top. With true as the last argument x goes directly below, or to the very bottom when the
    // reference form is in mode 0. A pop only marks its form with 4 and gives the highest form
    // that is not finishing mode 1: popping c from "a:3 b:4 c:3" passes over b and wakes a.
    const Case cases[] = {
        {"a:3", [](auto& m, auto& f) { m.Push(f["x"]); }, "a:3 x:0"},
        {"a:3 b:1", [](auto& m, auto& f) { m.Push(f["a"]); }, "b:1 a:3"},  // moved, mode kept
        {"a:3 b:1", [](auto& m, auto& f) { m.Push(f["a"].get(), f["x"]); }, "a:3 x:0 b:1"},
        {"a:0 b:1", [](auto& m, auto& f) { m.Push(f["a"].get(), f["x"]); }, "a:0 b:1 x:0"},
        {"a:4 b:1", [](auto& m, auto& f) { m.Push(f["a"].get(), f["x"]); }, "a:4 b:1 x:0"},
        {"a:3 b:1", [](auto& m, auto& f) { m.Push(f["c"].get(), f["x"]); }, "a:3 b:1 x:0"},
        {"a:3 b:1", [](auto& m, auto& f) { m.Push(f["b"].get(), f["x"], true); }, "a:3 x:0 b:1"},
        {"a:3 b:0", [](auto& m, auto& f) { m.Push(f["b"].get(), f["x"], true); }, "x:0 a:3 b:0"},
        {"a:3 b:3", [](auto& m, auto&) { m.Pop(); }, "a:1 b:4"},
        {"a:3 b:3", [](auto& m, auto& f) { m.Pop(f["a"]); }, "a:4 b:1"},
        {"a:3 b:4 c:3", [](auto& m, auto& f) { m.Pop(f["c"]); }, "a:1 b:4 c:4"},
        {"", [](auto& m, auto&) { m.Pop(); }, ""},
        {"a:3 b:1 c:2", [](auto& m, auto& f) { m.MoveToTop(f["a"]); }, "b:1 c:2 a:3"},
        {"a:3 b:1 c:2", [](auto& m, auto& f) { m.MoveToDown(f["c"]); }, "c:2 a:3 b:1"},
        // A form off the stack comes onto it as it is.
        {"a:3 b:1", [](auto& m, auto& f) { m.MoveToTop(f["c"]); }, "a:3 b:1 c:1"},
        {"a:3 b:1", [](auto& m, auto& f) { m.MoveToDown(f["c"]); }, "c:1 a:3 b:1"},
        {"a:3 b:1", [](auto& m, auto&) { m.RemoveAllForms(); }, "a:4 b:4"},
        // A lower form comes to the top as it is; every other form finishes.
        {"a:1 b:3 c:3", [](auto& m, auto& f) { m.ChangeCurrentForm(f["b"]); }, "a:4 c:4 b:3"},
        {"a:1 b:3", [](auto& m, auto& f) { m.ChangeCurrentForm(f["x"]); }, "a:4 b:4 x:0"},
    };
    for (const Case& c : cases) {
        // Manager and forms are new for each row, since the operations leave modes and stack
        // positions behind.
        FormManagerBase m;
        Forms forms;
        for (const char* n : {"a", "b", "c", "x"})
            forms[n] = Form(n);
        forms["c"]->SetProcessMode(M::MODE_PREUPDATE);  // alive, but not on the stack
        Build(m, forms, c.start);
        c.change(m, forms);
        EXPECT_EQ(StackOf(m), c.expected) << c.start;
        // The top published for comparing is the stack's, for every form and none.
        const Ref<FormBase> top = m.GetTopForm();
        // With an empty stack top is null, and IsTop(nullptr) has to hold then.
        EXPECT_TRUE(m.IsTop(top.get())) << c.start;
        for (const auto& [name, f] : forms)
            EXPECT_EQ(m.IsTop(f.get()), f.get() == top.get()) << c.start << " " << name;
    }
}

// Follows one form through its life. Execute takes it from MODE_INIT through its update to
// MODE_DRAW, and OnDraw takes it back to MODE_PREUPDATE, ready for the next frame.
TEST_F(FormStack, ModesFollowTheFrame) {
    auto a = Form("a");
    std::vector<int32_t> seen;
    // MODE_UPDATE lasts only while the update runs, so it has to be recorded from inside.
    a->onUpdate = [&](ScriptForm& f) { seen.push_back(f.GetProcessMode()); };
    manager.ChangeCurrentForm(a);
    EXPECT_EQ(a->GetProcessMode(), M::MODE_INIT);
    manager.Execute();  // initialised and updated in the same frame
    EXPECT_EQ(seen, std::vector<int32_t>{M::MODE_UPDATE});
    EXPECT_EQ(a->GetProcessMode(), M::MODE_DRAW);
    manager.OnDraw();
    EXPECT_EQ(a->GetProcessMode(), M::MODE_PREUPDATE);
    EXPECT_EQ(journal.Only("init"), std::vector<std::string>{"init a"});
    a->Pop();
    EXPECT_EQ(a->GetProcessMode(), M::MODE_FINISH);
    EXPECT_EQ(manager.GetFormsNum(), 1);  // until the finishing pass
    manager.Execute();
    EXPECT_EQ(manager.GetFormsNum(), 0);
    EXPECT_EQ(a->GetFormManager(), &manager);  // never cleared
}

TEST_F(FormStack, PushAndPopShowTheLabelsOfTheActiveForm) {
    auto a = Form("a");
    auto b = Form("b");
    manager.Push(a);
    a->SetSoftLabel(u"A", u"B", u"C", nullptr);
    journal.Clear();
    manager.Push(b);
    // The journal writes a null label as ~. b has set no labels, so two empty and two null ones
    // replace those of a.
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"labels ||~|~"});
    // Moves a off its initial mode, so that the return to MODE_PREUPDATE by the pop can be seen.
    a->SetProcessMode(M::MODE_DRAW);
    manager.Pop();
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"labels A|B|C|~"});
    EXPECT_EQ(a->GetProcessMode(), M::MODE_PREUPDATE);
    // A single form, or a finishing bottom form, blanks the labels first.
    FormManagerBase m;
    m.Push(b);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"labels ||~|~", "labels ||~|~"}));
}

TEST_F(FormStack, FinishingRunsTopDownAndInitialisingBottomUp) {
    auto a = Form("a"), b = Form("b"), c = Form("c"), d = Form("d"), e = Form("e");
    for (auto& f : {a, b, c})
        manager.Push(f);
    // Only marks a, b and c as finishing. They are still on the stack when d and e are pushed, so
    // the single pass below meets both kinds.
    manager.RemoveAllForms();
    manager.Push(d);
    manager.Push(e);
    journal.Clear();
    // All finishing comes before any initialising, and the keys are cleared after each form, not
    // once per pass.
    manager.ExecuteInitAndFinish();
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"finish c", "keys cleared", "finish b", "keys cleared",
                                        "finish a", "keys cleared", "init d", "keys cleared",
                                        "init e", "keys cleared"}));
    EXPECT_EQ(Stack(), "d:1 e:1");
    // With a surface manager the game surfaces lose their touch areas too.
    hooks.surfaces = true;
    manager.Pop();
    manager.ExecuteInitAndFinish();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"labels ||~|~", "finish e",
                                                        "touches cleared", "keys cleared"}));
}

// Each script refuses twice, so three calls are expected in all: two refusals and the call that
// succeeds. The toast must come for the first refusal only.
TEST_F(FormStack, NotYetDoneIsRetriedAndWarnedOnceInTheManagersLife) {
    struct Case {
        const char* what;
        std::function<void(ScriptForm&)> script;
        // Brings the form to the point where the scripted call is due. Resume and Finish need a
        // form that has already been initialised, hence the Execute in their rows.
        std::function<void(FormManagerBase&, const Ref<ScriptForm>&)> start;
        const char* toast;
    };
    const Case cases[] = {
        {"init",
         [](ScriptForm& f) {
             f.init = {false, false};
         },
         [](auto& m, auto& f) { m.ChangeCurrentForm(f); },
         "toast f の Init() で false が返されました。"},
        {"resume",
         [](ScriptForm& f) {
             f.resume = {false, false};
         },
         [](auto& m, auto& f) {
             m.ChangeCurrentForm(f);
             m.Execute();
             m.Resume();
         },
         "toast f の Resume() で false が返されました。"},
        {"finish",
         [](ScriptForm& f) {
             f.finish = {false, false};
         },
         [](auto& m, auto& f) {
             m.ChangeCurrentForm(f);
             m.Execute();
             f->Pop();
         },
         "toast f の Finish() で false が返されました。"},
    };
    for (const Case& c : cases) {
        // A warning is given once in a manager's life, so with a shared manager an earlier row
        // could use up the toast a later one expects.
        FormManagerBase m;
        auto f = Form("f");
        c.script(*f);
        c.start(m, f);
        // Drops what the start journalled, so the three calls counted below all come from the
        // three frames.
        journal.Clear();
        for (int frame = 0; frame < 3; ++frame) {
            m.Execute();
            m.OnDraw();
        }
        const std::string what = c.what;
        EXPECT_EQ(journal.Only(what), (std::vector<std::string>(3, what + " f"))) << what;
        EXPECT_EQ(journal.Only("toast"), std::vector<std::string>{c.toast}) << what;
        if (what == "init") {
            // Not updated before Init said it is done: frames 2 and 3 only.
            EXPECT_EQ(f->updates, 2);
            EXPECT_EQ(f->GetProcessMode(), M::MODE_PREUPDATE);
        } else if (what == "finish") {
            // The form leaves the stack only once Finish has reported that it is done.
            EXPECT_EQ(m.GetFormsNum(), 0);
        }
    }
}

TEST_F(FormStack, ChangeCurrentFormFromTheTopFormRestartsIt) {
    auto a = Form("a");
    manager.ChangeCurrentForm(a);
    Frame();
    a->onUpdate = [this](ScriptForm& f) {
        f.onUpdate = nullptr;
        manager.ChangeCurrentForm(Ref<FormBase>(&f));
    };
    journal.Clear();
    Frame();
    // Not finished: initialised again and updated within the same frame.
    EXPECT_EQ(journal.Only("finish"), std::vector<std::string>{});
    EXPECT_EQ(journal.Only("init"), std::vector<std::string>{"init a"});
    // One update in the first frame and two in the second: the one that asks for the restart, and
    // the one that follows the new Init.
    EXPECT_EQ(a->updates, 3);
}

TEST_F(FormStack, RemoveAllDialogsPopsThePopupsAboveTheHighestMainWindow) {
    struct Case {
        std::vector<bool> mainWindows;  // bottom to top
        const char* expected;
    };
    const Case cases[] = {
        // Each pop returns the form that becomes active to MODE_PREUPDATE.
        {{true, false, false}, "a:1 b:4 c:4"},
        {{true, true, false}, "a:3 b:1 c:4"},
        {{false, false}, "a:1 b:4"},  // the bottom form is never popped
        {{false}, "a:3"},
    };
    for (const Case& c : cases) {
        FormManagerBase m;
        for (size_t i = 0; i < c.mainWindows.size(); ++i) {
            auto f = Form(std::string(1, char('a' + i)));
            f->mainWindow = c.mainWindows[i];
            m.Push(f);
            // A form that is left alone keeps its 3, while one that became active through a pop
            // shows 1. In the second row, with main windows a and b, only b is woken and a stays
            // at 3.
            f->SetProcessMode(M::MODE_DRAW);
        }
        m.RemoveAllDialogs();
        EXPECT_EQ(StackOf(m), c.expected);
    }
}

// Execute goes on until the top form has had a completed update, even if that form changes or the
// stack does on the way. Each part below reaches that in another way, and the OnDraw between them
// closes the frame.
TEST_F(FormStack, UpdatesWithinOneFrame) {
    auto a = Form("a");
    a->update = {false, false, true};
    manager.ChangeCurrentForm(a);
    manager.Execute();
    EXPECT_EQ(a->updates, 3);  // retried until done, all in one frame
    manager.OnDraw();

    // Popping itself: finished, and the form below updated in the same frame.
    auto b = Form("b");
    manager.Push(b);
    Frame();
    b->onUpdate = [](ScriptForm& f) { f.Pop(); };
    a->updates = 0;
    journal.Clear();
    manager.Execute();
    EXPECT_EQ(journal.Only("finish"), std::vector<std::string>{"finish b"});
    // b is gone by then, so a is the top form and gets the update this frame still owes.
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(Stack(), "a:3");
    manager.OnDraw();

    // Pushing another: it is initialised and updated in the same frame, the
    // pusher waits in MODE_DRAW below it.
    auto c = Form("c");
    a->onUpdate = [&](ScriptForm& f) {
        f.onUpdate = nullptr;
        f.Push(c);
    };
    manager.Execute();
    EXPECT_EQ(c->updates, 1);
    EXPECT_EQ(Stack(), "a:3 c:3");
    manager.OnDraw();
    // The draw moves only the top form on to MODE_PREUPDATE. The covered a keeps MODE_DRAW, so it
    // gets no update until a pop makes it active again.
    EXPECT_EQ(Stack(), "a:3 c:1");
}

// SetWait(3) costs two frames without an update. In the third the wait runs out, OnWaitFinished is
// called, and the form is updated in that same frame.
TEST_F(FormStack, AWaitHoldsTheTopFormForItsFrames) {
    struct Waiting : FormManagerBase {
        Journal* j = nullptr;
        Ref<FormBase> below, late;
        void OnWaitFinished() override {
            j->Add("wait over");
            // With true the new form goes below a, so a stays on top and gets the update; late is
            // initialised but not updated.
            Push(below.get(), late, true);  // initialised before the update that follows
        }
    } m;
    auto a = Form("a");
    m.j = &journal;
    m.below = a;
    m.late = Form("late");
    m.ChangeCurrentForm(a);
    m.Execute();
    m.OnDraw();
    m.SetWait(3);
    EXPECT_EQ(m.GetWaitForm(), a);
    a->updates = 0;
    for (int frame = 1; frame <= 3; ++frame) {
        // Cleared in each round, so the journal compared at the end holds the third frame alone.
        journal.Clear();
        m.Execute();
        m.OnDraw();
        EXPECT_EQ(a->updates, frame < 3 ? 0 : 1) << frame;
        EXPECT_EQ(m.IsWait(), frame < 3) << frame;
    }
    EXPECT_EQ(m.GetWaitForm(), nullptr);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"wait over", "labels ||~|~", "init late",
                                                        "keys cleared", "update a"}));
}

TEST_F(FormStack, TheUpdateLockHoldsTheFrameAndTellsHowLong) {
    // Milliseconds; the clock source hands them on as nanoseconds, hence the factor of a million.
    std::atomic<int64_t> now{1000000};
    java::lang::JSystem::SetClockSource([&] { return now.load() * 1000000; });
    auto a = Form("a");
    manager.ChangeCurrentForm(a);
    manager.LockUpdate();
    manager.LockUpdate();
    std::atomic<bool> done{false};
    std::thread frame([&] {
        manager.Execute();
        done = true;
    });
    // The time stays 0 until the frame thread is really held by the lock. Moving the clock before
    // that would lose part of the 250 ms expected below.
    while (manager.GetLockUpdateTime() == 0)
        std::this_thread::yield();
    now += 250;
    EXPECT_EQ(manager.UnlockUpdate(), 0);  // still nested
    // Gives the frame thread time to slip through if one unlock were enough to release it. A
    // correct run passes however the threads are scheduled.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(done.load());
    // The last unlock releases the frame and returns how long it was held: 1000250 - 1000000.
    EXPECT_EQ(manager.UnlockUpdate(), 250);
    frame.join();
    EXPECT_EQ(a->updates, 1);
    // A lock the frame thread never waited for costs nothing.
    manager.LockUpdate();
    EXPECT_EQ(manager.UnlockUpdate(), 0);
}

TEST_F(FormStack, WaitLateUpdateReturnsAtTheFramesEnd) {
    manager.ChangeCurrentForm(Form("a"));
    manager.Execute();  // the frame thread is this one
    // On the frame thread the call must return at once, since nobody else could end the frame it
    // would wait for.
    EXPECT_TRUE(manager.WaitLateUpdate());
    // -1 means no answer yet; 0 and 1 stand for false and true.
    std::atomic<int> answer{-1};
    std::thread waiter([&] { answer = manager.WaitLateUpdate() ? 1 : 0; });
    // The number of frames needed depends on when the waiter starts, so frames are run until it
    // has answered.
    while (answer.load() == -1) {
        manager.Execute();
        std::this_thread::yield();
    }
    waiter.join();
    EXPECT_EQ(answer.load(), 1);
    // An application blocked in a wait of its own lets the waiter go.
    struct Busy : FakeHooks {
        using FakeHooks::FakeHooks;
        bool IsWaiting() override { return true; }
    } busy(journal);
    FormHooks::Install(&busy);
    // No frame runs during this wait, so only IsWaiting can release the thread, and the answer is
    // false because no frame end was reached.
    std::thread blocked([&] { answer = manager.WaitLateUpdate() ? 1 : 0; });
    blocked.join();
    EXPECT_EQ(answer.load(), 0);
    // busy is a local object, so it must not stay installed beyond this test.
    FormHooks::Install(&hooks);
}

TEST_F(FormStack, EventsGoTopDownToAliveFormsAndExitOnlyOnce) {
    struct Events : FormManagerBase {
        Journal* j = nullptr;
        // Sees an event before the forms do, as the "first" entries show.
        void OnProcessEvent(const Ref<tovel::vanta::ui::AppEvent>& e) override {
            j->Add("first " + std::to_string(int(e->Type)));
        }
    } m;
    m.j = &journal;
    auto a = Form("a"), b = Form("b"), c = Form("c");
    for (auto& f : {a, b, c}) {
        m.Push(f);
        f->SetProcessMode(M::MODE_DRAW);
    }
    c->SetProcessMode(M::MODE_INIT);  // not alive: skipped
    b->consumeEvents = true;
    journal.Clear();
    using tovel::vanta::ui::AppEventType;
    FormManagerBase::ProcessEvent(AppEventType::Hidden);  // reaches the instance: m
    // b consumes the event, so a, below it, never sees it.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"first 0", "event b 0"}));
    b->consumeEvents = false;
    FormManagerBase::ProcessEvent(AppEventType::Exit);
    FormManagerBase::ProcessEvent(AppEventType::Exit);
    // The second Exit leaves no trace at all: it is dropped even before OnProcessEvent.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"first 3", "event b 3", "event a 3"}));
    auto evt = New<tovel::vanta::ui::AppEvent>(AppEventType::Resume);
    EXPECT_FALSE(evt->Args.IsNull());
    EXPECT_EQ(evt->Args.size(), 0);
}

// Goes through the takers of the key in their order: an open web view, the forms, and only then
// the request for the dialog. The dialog itself is shown by the next frame.
TEST_F(FormStack, TheBackKeyEndsInTheTerminationDialog) {
    auto a = Form("a"), b = Form("b");
    manager.ChangeCurrentForm(a);
    manager.Push(b);
    Frame();
    hooks.webBack = true;  // an open web view takes it first
    manager.ProcessBackKey();
    EXPECT_FALSE(manager.CheckShowTerminationDialog());
    hooks.webBack = false;
    b->backKey = true;  // then the forms, top down
    manager.ProcessBackKey();
    EXPECT_FALSE(manager.CheckShowTerminationDialog());
    b->backKey = false;
    // With false the key is still offered around, but nobody taking it does not lead to the
    // dialog.
    manager.ProcessBackKey(false);
    EXPECT_FALSE(manager.CheckShowTerminationDialog());
    manager.ProcessBackKey();
    EXPECT_TRUE(manager.CheckShowTerminationDialog());
    journal.Clear();
    Frame();  // "no": play goes on
    EXPECT_EQ(journal.Only("dialog"), std::vector<std::string>{"dialog 3 確認 ゲームを終了します"});
    EXPECT_EQ(manager.GetFormsNum(), 2);
    hooks.dialogAnswer = FormHooks::BUTTON_YES;
    manager.ProcessBackKey();
    journal.Clear();
    // A "yes" sends the Exit event to the forms in this frame; they are finished in the next one.
    Frame();
    EXPECT_EQ(journal.Only("event"), (std::vector<std::string>{"event b 3", "event a 3"}));
    Frame();
    EXPECT_EQ(journal.Only("finish"), (std::vector<std::string>{"finish b", "finish a"}));
    EXPECT_EQ(manager.GetFormsNum(), 0);  // the application ends with its last form
    manager.Push(Form("late"));           // terminating: ignored
    EXPECT_EQ(manager.GetFormsNum(), 0);
}

TEST_F(FormStack, AReservedSaveIsRetriedAndAFinalFailureIsReported) {
    std::vector<std::string> log;
    core::Hooks::Get().debugLog = [&](const String& line) { log.push_back(line.ToUtf8()); };
    hooks.server = true;
    manager.ChangeCurrentForm(Form("a"));
    struct Case {
        int32_t failures;
        int saves;
        int sleeps;
        bool reported;
    };
    // A save is tried at most three times, with a sleep of 500 between tries. Two failures give
    // three saves, two sleeps and no report; five exhaust the tries, so the third failure is final
    // and goes to the log.
    for (const Case c : {Case{0, 1, 0, false}, Case{2, 3, 2, false}, Case{5, 3, 2, true}}) {
        // Reserved anew in each round, as every row tests a save of its own.
        hooks.reservedSave = 1;
        hooks.saveFailures = c.failures;
        log.clear();
        journal.Clear();
        manager.Execute();
        EXPECT_EQ(journal.Only("save").size(), size_t(c.saves)) << c.failures;
        EXPECT_EQ(journal.Only("sleep 500").size(), size_t(c.sleeps)) << c.failures;
        EXPECT_EQ(log.size(), c.reported ? 1u : 0u) << c.failures;
        manager.OnDraw();
    }
    // The log is cleared at the start of each round, so this line comes from the last row; it has
    // to carry the reason for the failure.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("disk full"), std::string::npos);
}

}  // namespace
}  // namespace formtest
