// Frame execution: update counts against the headless host's fixed clock,
// catch-up after a slow frame, pause, slow mode, and the drawing order.

#include "tests/framework/app/FormTestSupport.h"

#include "framework/core/Config.h"

namespace formtest {
namespace {

using tovel::common::cfg::Config;
using tovel::vanta::form::FormComponent;

using FormPacing = FormTest;

// Updates of each frame of a headless run.
std::vector<int> CountUpdates(HeadlessRun& run, ScriptForm& form, int frames) {
    std::vector<int> counts;
    for (int i = 0; i < frames; ++i) {
        const int before = form.updates;
        run.Frames(1);
        counts.push_back(form.updates - before);
    }
    return counts;
}

TEST_F(FormPacing, UpdatesPerFrameFollowTheFormsRate) {
    struct Case {
        int32_t frameRate, updateRate, targetFps;
        std::vector<int> counts;
        int hostFps;
    };
    const Case cases[] = {
        {-1, -1, 20, {1, 1, 1, 1, 1, 1}, 20},
        {-1, 10, 20, {1, 0, 1, 0, 1, 0}, 20},
        {-1, 5, 20, {1, 0, 0, 0, 1, 0}, 20},
        {-1, 20, 20, {1, 1, 1, 1, 1, 1}, 20},
        {-1, 30, 20, {1, 2, 1, 2, 1, 2}, 20},
        // The arithmetic as it stands counts u / t and the remainder both
        // from u >= 2t on: 40 a second at 20 fps gives three a frame.
        {-1, 40, 20, {3, 3, 3, 3, 3, 3}, 20},
        {30, -1, 20, {1, 1, 1, 1, 1, 1}, 30},  // the form's own rate paces the host
    };
    for (const Case& c : cases) {
        FormManagerBase m;
        HeadlessRun run(m);
        auto f = Form("f");
        if (c.frameRate != -1 || c.updateRate != -1)
            f->SetFrameRate(c.frameRate, c.updateRate, false);
        m.SetTargetFps(c.targetFps);
        m.ChangeCurrentForm(f);
        EXPECT_EQ(CountUpdates(run, *f, 6), c.counts) << c.updateRate << " at " << c.targetFps;
        EXPECT_EQ(run.TargetFps(), c.hostFps);
    }
}

TEST_F(FormPacing, ASlowFrameIsCaughtUpForFormsThatAskForIt) {
    struct Case {
        bool frameSkip;
        int64_t stall;  // ms beyond the 50 ms of a frame at 20 fps
        int updates;
    };
    const Case cases[] = {
        {true, 0, 1},    // 50 / 50 + 0.1
        {true, 30, 1},   // 80 ms: 1.7
        {true, 80, 2},   // 130 ms, limited to two frames' 100 ms: 2.1
        {true, 500, 2},  // still two frames at most
        {true, 949, 2},  // 999 ms
        {true, 950, 1},  // 1000 ms or more: no catch-up
        {false, 80, 1},
    };
    for (const Case& c : cases) {
        FormManagerBase m;
        HeadlessRun run(m);
        auto f = Form("f");
        f->SetFrameRate(c.frameSkip);
        std::vector<bool> skipped;
        f->onUpdate = [&](ScriptForm&) { skipped.push_back(m.IsFrameSkipped()); };
        m.SetTargetFps(20);
        m.ChangeCurrentForm(f);
        run.Frames(2);
        skipped.clear();
        run.Stall(c.stall);
        EXPECT_EQ(CountUpdates(run, *f, 1), std::vector<int>{c.updates}) << c.stall;
        ASSERT_FALSE(skipped.empty());
        EXPECT_FALSE(skipped[0]);
        if (skipped.size() > 1) {
            EXPECT_TRUE(skipped[1]);  // the catch-up update knows it is one
        }
        EXPECT_FALSE(m.IsFrameSkipped());
    }
    // No catch-up after a pause or a deactivation either.
    FormManagerBase m;
    HeadlessRun run(m);
    auto f = Form("f");
    f->SetFrameRate(true);
    m.SetTargetFps(20);
    m.ChangeCurrentForm(f);
    run.Frames(2);
    m.Deactivate();
    run.Stall(80);
    EXPECT_EQ(CountUpdates(run, *f, 1), std::vector<int>{1});
}

TEST_F(FormPacing, PauseFrameAdvanceAndSlowMode) {
    struct Counting : FormManagerBase {
        int preUpdates = 0;
        void PreUpdate() override { ++preUpdates; }
    } m;
    hooks.surfaces = true;
    auto f = Form("f");
    m.ChangeCurrentForm(f);
    m.Execute();
    m.OnDraw();
    f->updates = 0;
    m.SetPause(true);
    m.preUpdates = 0;
    journal.Clear();
    for (int i = 0; i < 3; ++i) {
        m.Execute();
        m.OnDraw();
    }
    EXPECT_EQ(f->updates, 0);
    EXPECT_EQ(m.preUpdates, 3);
    EXPECT_EQ(journal.Only("touch events").size(), 3u);
    m.FrameAdvance();
    EXPECT_FALSE(m.IsPause());
    for (int i = 0; i < 3; ++i) {
        m.Execute();
        m.OnDraw();
    }
    EXPECT_EQ(f->updates, 1);  // exactly one frame, then paused again
    EXPECT_TRUE(m.IsPause());
    m.SetPause(false);

    m.SetSlow(true);
    std::vector<int> updatedOn;
    for (int frame = 1; frame <= 60; ++frame) {
        const int before = f->updates;
        m.Execute();
        m.OnDraw();
        if (f->updates != before)
            updatedOn.push_back(frame);
    }
    EXPECT_EQ(updatedOn, (std::vector<int>{20, 40, 60}));
}

TEST_F(FormPacing, TheFrameEndVibratesOnceAndCountsFrames) {
    std::atomic<int64_t> now{5000};
    java::lang::JSystem::SetClockSource([&] { return now.load() * 1000000; });
    manager.SetTargetFps(20);
    manager.ChangeCurrentForm(Form("f"));
    manager.StartVibrator(300);
    manager.StopVibrator();  // withdrawn before it was served
    Frame();
    manager.StartVibrator(300);
    for (int i = 0; i < 25; ++i) {
        Frame();
        now += 50;
    }
    EXPECT_EQ(journal.Only("vibrate"), std::vector<std::string>{"vibrate 50"});
    EXPECT_EQ(manager.GetFps(), 20);
}

TEST_F(FormPacing, AHiddenOrTerminatingApplicationRunsNoForm) {
    auto f = Form("f");
    manager.ChangeCurrentForm(f);
    hooks.visible = false;
    manager.Execute();
    EXPECT_EQ(journal.Only("sleep"), std::vector<std::string>{"sleep 100"});
    EXPECT_EQ(f->updates, 0);
    hooks.visible = true;
    hooks.termination = true;
    manager.Execute();
    EXPECT_EQ(manager.GetFormsNum(), 0);
    EXPECT_EQ(journal.Only("init").size(), 0u);
}

// Drawing: a fake Graphics pointer that is never looked into.
class FormDrawing : public FormTest {
  protected:
    FormDrawing() {
        hooks.surfaces = true;
        hooks.paint = reinterpret_cast<tovel::vanta::ui::Graphics*>(&canvas);
    }
    // Each form notes whether touches were registered while it drew.
    Ref<ScriptForm> DrawnForm(const std::string& name, bool mainWindow) {
        auto f = Form(name);
        f->mainWindow = mainWindow;
        f->onDraw = [this](ScriptForm& s) {
            journal.Add("regist " + s.name + (hooks.touchRegist ? " on" : " off"));
        };
        return f;
    }
    std::vector<std::string> Drawn() {
        journal.Clear();
        Frame();
        return journal.Only("draw");
    }
    int canvas = 0;
};

TEST_F(FormDrawing, LowerPopupsAreDrawnOnlyAfterAStackChange) {
    auto a = DrawnForm("a", true), b = DrawnForm("b", false), c = DrawnForm("c", false);
    manager.ChangeCurrentForm(a);
    manager.Push(b);
    manager.Push(c);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"draw a", "draw b", "draw c"}));
    EXPECT_EQ(journal.Only("regist"),
              (std::vector<std::string>{"regist a off", "regist b off", "regist c on"}));
    EXPECT_TRUE(hooks.touchRegist);  // restored
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"draw a", "draw c"}));
    c->showLower = true;
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"draw a", "draw b", "draw c"}));
    manager.DrawAllForms();
    c->showLower = false;
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"draw a", "draw b", "draw c"}));
    // A form that is not alive is skipped; a skipped paint still ends the frame.
    manager.DrawSkip();
    EXPECT_EQ(Drawn(), std::vector<std::string>{});
    EXPECT_EQ(c->GetProcessMode(), M::MODE_PREUPDATE);
    EXPECT_FALSE(manager.IsDrawSkip());
}

TEST_F(FormDrawing, FloatingComponentsComeLastAndFailuresStopTheFormsQuietly) {
    struct Float : FormComponent {
        Float(Journal& j, std::string n) : j(j), n(std::move(n)) {}
        void Draw(tovel::vanta::ui::Graphics*) override { j.Add("draw float " + n); }
        Journal& j;
        std::string n;
    };
    auto a = DrawnForm("a", true), b = DrawnForm("b", true);
    a->AddComponent(New<Float>(journal, "a"), FormComponent::DisplayModes::Float, 0);
    b->AddComponent(New<Float>(journal, "b"), FormComponent::DisplayModes::Float, 0);
    a->AddComponent(New<Float>(journal, "in a"), FormComponent::DisplayModes::Form, 0);
    manager.ChangeCurrentForm(a);
    manager.Push(b);
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"draw a", "draw b", "draw float a", "draw float b"}));
    a->onDraw = [](ScriptForm&) { throw core::InvalidOperationException(u"broken"); };
    EXPECT_EQ(Drawn(), std::vector<std::string>{"draw a"});
    EXPECT_EQ(b->GetProcessMode(), M::MODE_PREUPDATE);  // the frame went on
}

TEST_F(FormDrawing, WithTheFrameworkSwitchTheHighestFullScreenFormStartsTheDrawing) {
    Config::FRAMEWORK = true;
    // Main windows fill the screen; the highest one hides everything below it.
    auto a = DrawnForm("a", true), full = DrawnForm("full", true), c = DrawnForm("c", false);
    manager.ChangeCurrentForm(a);
    manager.Push(full);
    manager.Push(c);
    const auto drawn = Drawn();
    Config::FRAMEWORK = false;
    EXPECT_EQ(drawn, (std::vector<std::string>{"draw full", "draw c"}));
}

TEST(FormLoading, TheBuiltInScreenSitsInTheBottomRightCornerAndTurns) {
    struct Case {
        int32_t alpha;
        int64_t elapsed;
        int32_t fill;
        float angle;
    };
    // 240 x 300 game area, a text 33 units wide (33 / 2 truncates to 16).
    for (const Case c : {Case{255, 0, 1, 0}, Case{128, 99, 2, 0}, Case{0, 250, 0, 60},
                         Case{-5, 1050, 0, 300}, Case{300, 4294967396, 2, 30}}) {
        const auto l = FormManagerBase::LayoutLoading(240, 300, 33, c.alpha, c.elapsed);
        EXPECT_EQ(l.fill, c.fill) << c.alpha;
        EXPECT_EQ(l.angle, c.angle) << c.elapsed;  // 30 degrees per 100 ms, in 32 bits
        EXPECT_EQ(l.spriteX, 240 - 16 - 4);
        EXPECT_EQ(l.spriteY, 280);
        EXPECT_EQ(l.textX, 240 - 33 - 4);
        EXPECT_EQ(l.textY, 296);
    }
}

}  // namespace
}  // namespace formtest
