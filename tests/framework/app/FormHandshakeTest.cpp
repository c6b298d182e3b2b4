// Threads that change the stack: the handshake with the frame thread and the
// asynchronous form change behind a loading screen. Run this suite under the
// sanitizers: a data race between the threads is a failure here.

#include <atomic>
#include <condition_variable>
#include <thread>

#include "tests/framework/app/FormTestSupport.h"

namespace formtest {
namespace {

// Flags any stack change that overlaps a form operation of the frame thread.
class WatchingHooks : public FakeHooks {
  public:
    using FakeHooks::FakeHooks;
    void SetSoftLabel(const String& l, const String& r, const String& s3,
                      const String& s4) override {
        if (formBusy.load())
            overlap = true;
        FakeHooks::SetSoftLabel(l, r, s3, s4);
    }
    std::atomic<bool> formBusy{false};
    std::atomic<bool> overlap{false};
};

class FormHandshake : public FormTest {
  protected:
    FormHandshake() {
        watch.manager = &manager;
        FormHooks::Install(&watch);
    }
    // A form whose update takes a moment, marked busy meanwhile.
    Ref<ScriptForm> SlowForm(const std::string& name) {
        auto f = Form(name);
        f->onUpdate = [this](ScriptForm&) {
            watch.formBusy = true;
            std::this_thread::yield();
            watch.formBusy = false;
        };
        return f;
    }
    WatchingHooks watch{journal};
};

TEST_F(FormHandshake, AWorkerChangesTheStackWhileTheFrameThreadIsParked) {
    HeadlessRun run(manager);
    auto home = SlowForm("home");
    manager.ChangeCurrentForm(home);
    run.Frames(2);  // the frame thread is known from here on

    std::atomic<bool> done{false};
    std::vector<Ref<ScriptForm>> made;
    for (int i = 0; i < 20; ++i)
        made.push_back(SlowForm("w" + std::to_string(i)));
    std::thread worker([&] {
        for (int i = 0; i < 18; ++i) {
            if (i % 4 == 3)
                manager.Pop();
            else if (i % 2)
                manager.Push(made[size_t(i)]);
            else
                manager.ChangeCurrentForm(made[size_t(i)]);
        }
        manager.ChangeCurrentForm(made[18]);
        manager.Push(made[19]);
        done = true;
    });
    int frames = 0;
    while (!done.load() && frames < 100000) {
        run.Frames(1);
        ++frames;
    }
    worker.join();
    run.Frames(3);
    EXPECT_TRUE(done.load());
    EXPECT_FALSE(watch.overlap.load());
    // The last change made w18 current; w19 was pushed over it. Whether w18
    // had a frame of its own in between depends on the timing.
    ASSERT_EQ(manager.GetFormsNum(), 2);
    EXPECT_EQ(manager.GetForm(0), made[18]);
    EXPECT_EQ(manager.GetForm(1), made[19]);
    EXPECT_EQ(made[19]->GetProcessMode(), M::MODE_PREUPDATE);
    for (int i = 0; i < 20; ++i) {
        const bool used = i % 4 != 3 || i == 19;
        EXPECT_EQ(made[size_t(i)]->GetFormManager(), used ? &manager : nullptr) << i;
    }
    EXPECT_EQ(journal.Only("init w18"), std::vector<std::string>{"init w18"});
}

TEST_F(FormHandshake, AFrameThatEndsEarlyStillParksForTheWorker) {
    // Frames with an empty stack end at once; a waiting change must not be stranded.
    manager.Execute();
    std::atomic<bool> done{false};
    auto f = Form("f");
    std::thread worker([&] {
        manager.ChangeCurrentForm(f);
        done = true;
    });
    while (!done.load()) {
        manager.Execute();
        std::this_thread::yield();
    }
    worker.join();
    ASSERT_EQ(manager.GetFormsNum(), 1);
    EXPECT_EQ(manager.GetForm(0), f);
    // A hidden application parks as well.
    watch.visible = false;
    done = false;
    std::thread hidden([&] {
        manager.Push(Form("g"));
        done = true;
    });
    while (!done.load())
        manager.Execute();
    hidden.join();
    ASSERT_EQ(manager.GetFormsNum(), 2);
    EXPECT_EQ(manager.GetTopForm()->GetProcessMode(), M::MODE_INIT);  // no pass ran since
}

// A form whose Init waits for the test, so the frames during the change can be seen.
class GateForm : public ScriptForm {
  public:
    using ScriptForm::ScriptForm;
    bool Init() override {
        initThread = std::this_thread::get_id();
        entered = true;
        std::unique_lock l(lock);
        opened.wait(l, [this] { return open; });
        if (fail)
            throw core::IOException(u"cannot load");
        return ScriptForm::Init();
    }
    void Open() {
        {
            std::lock_guard l(lock);
            open = true;
        }
        opened.notify_all();
    }
    std::thread::id initThread;
    std::atomic<bool> entered{false};
    bool fail = false;

  private:
    std::mutex lock;
    std::condition_variable opened;
    bool open = false;
};

TEST_F(FormHandshake, AnAsynchronousChangeShowsTheLoadingScreenUntilTheWorkerIsDone) {
    int canvas = 0;
    watch.surfaces = true;
    watch.paint = reinterpret_cast<tovel::vanta::ui::Graphics*>(&canvas);
    manager.SetTargetFps(20);
    auto old = Form("old");
    manager.ChangeCurrentForm(old);
    Frame();
    EXPECT_EQ(manager.GetTargetFps(), 20);
    auto next = New<GateForm>(journal, "next");
    manager.ChangeCurrentForm(next, true);
    EXPECT_TRUE(manager.IsFormChanging());
    EXPECT_EQ(manager.GetTargetFps(), 120);
    journal.Clear();
    for (int i = 0; i < 3; ++i)
        Frame();
    while (!next->entered.load())
        std::this_thread::yield();
    EXPECT_EQ(journal.Only("loading"), std::vector<std::string>(3, "loading Loading"));
    EXPECT_EQ(journal.Only("draw"), std::vector<std::string>{});  // nothing else is drawn
    EXPECT_EQ(journal.Only("update"), std::vector<std::string>{});
    EXPECT_EQ(journal.Only("labels").size(), 3u);  // blanked on every draw
    EXPECT_EQ(journal.Only("finish"), std::vector<std::string>{"finish old"});
    next->Open();
    while (manager.IsFormChanging())
        std::this_thread::yield();
    EXPECT_NE(next->initThread, std::this_thread::get_id());
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.Only("update"), std::vector<std::string>{"update next"});
    EXPECT_EQ(journal.Only("draw"), std::vector<std::string>{"draw next"});
    EXPECT_EQ(manager.GetTargetFps(), 20);

    // A failure of the worker reaches the frame thread at its next pass.
    auto broken = New<GateForm>(journal, "broken");
    broken->fail = true;
    manager.ChangeCurrentForm(broken, true);
    Frame();
    broken->Open();
    while (manager.IsFormChanging())
        std::this_thread::yield();
    EXPECT_THROW(manager.Execute(), core::IOException);
}

}  // namespace
}  // namespace formtest
