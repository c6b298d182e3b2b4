// The sample profiler on an injected stopwatch: how each mode attributes
// time, the rules that turn records into lines, and the overlay drawn on the
// headless host.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "framework/debug/Profiler.h"
#include "framework/render/Canvas.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using core::String;
using tovel::vanta::util::Profiler;
using Modes = Profiler::Modes;

// The injected clock's reading, in ticks of Profiler::kFrequency per second. Time stands still
// unless a test calls Advance, so measured times depend on the test alone.
int64_t now = 0;
bool failClock = false;
int64_t Ticks() {
    if (failClock)
        throw std::runtime_error("clock");
    return now;
}
// Moves the clock by whole ticks: 1000 ms adds exactly kFrequency ticks, and the cast drops any
// fraction of a tick.
void Advance(double ms) {
    now += int64_t(ms * double(Profiler::kFrequency) / 1000.0);
}

// The profiler's state is static and outlives a test, so it is reset both before and after each
// one. SetUp starts in Normal mode; tests that need another mode, or a clean second run, call
// Start again.
class ProfilerTest : public ::testing::Test {
  protected:
    void SetUp() override { Start(Modes::Normal); }
    void TearDown() override { Profiler::ResetAll(); }
    static void Start(Modes mode) {
        Profiler::ResetAll();
        now = 0;
        failClock = false;
        Profiler::SetTickSource(&Ticks);
        Profiler::Enabled(true);
        Profiler::Mode(mode);
    }
    // A sample of `ms` of own work, with `inner` run inside it.
    static void Sample(const String& name, double ms, const std::function<void()>& inner = {}) {
        // The handle must stay named: the sample is open until c leaves scope, so the advance and
        // the samples begun by inner fall inside it.
        auto c = Profiler::BeginSample(name);
        Advance(ms);
        if (inner)
            inner();
    }
    // Counts matches through the whole tree, children included, so the result does not depend on
    // the depth at which a mode files a record.
    static int RecordsNamed(const std::vector<std::unique_ptr<Profiler::Record>>& list,
                            const String& name) {
        int n = 0;
        for (const auto& r : list)
            n += (r->name_ == name) + RecordsNamed(r->childs_, name);
        return n;
    }
    // Joins only columns 1 and 2 of each log line, the indented name with its call count and the
    // time with its unit.
    static std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const auto& l : Profiler::Logs())
            out.push_back(l[1].ToUtf8() + "|" + l[2].ToUtf8());
        return out;
    }
};

TEST_F(ProfilerTest, ANameUnderTwoParentsIsTwoRecordsInATreeAndOneWhenFlat) {
    for (auto [mode, expected] :
         {std::pair{Modes::Normal, 2}, {Modes::Unit, 2}, {Modes::Flat, 1}}) {
        Start(mode);
        Sample(u"A", 1, [] { Sample(u"X", 1); });
        Sample(u"B", 1, [] { Sample(u"X", 1); });
        EXPECT_EQ(RecordsNamed(Profiler::Records(), u"X"), expected) << int(mode);
        // The tree modes keep A and B at the top with an X under each. Flat puts A, B and a single
        // shared X side by side, hence 3.
        EXPECT_EQ(Profiler::Records().size(), mode == Modes::Flat ? 3u : 2u);
    }
}

TEST_F(ProfilerTest, ModesAttributeAChildsTimeToItsParentOrNot) {
    struct Case {
        Modes mode;
        double parent, child;
    };
    // P does no work of its own and C takes 5 ms. Normal counts the child's time in the parent, 5
    // and 5; Unit and Flat leave P with only its own 0.
    for (const Case& c : {Case{Modes::Normal, 5.0, 5.0}, Case{Modes::Unit, 0.0, 5.0},
                          Case{Modes::Flat, 0.0, 5.0}}) {
        Start(c.mode);
        Sample(u"P", 0, [] { Sample(u"C", 5); });
        // FrameUpdate comes first so that the second has a frame to average over; with one frame
        // the averages equal the raw times.
        Profiler::FrameUpdate();
        Profiler::SecondUpdate();
        EXPECT_DOUBLE_EQ(Profiler::GetSampleTime(u"P"), c.parent) << int(c.mode);
        EXPECT_DOUBLE_EQ(Profiler::GetSampleTime(u"C"), c.child) << int(c.mode);
    }
}

TEST_F(ProfilerTest, LineRules) {
    // Once in two frames at 0.5 ms a frame: no line, but the child called
    // twice that frame has one.
    Sample(u"Rare", 0, [] {
        Sample(u"Child", 0.5);
        Sample(u"Child", 0.5);
    });
    Profiler::FrameUpdate();
    // The second frame is empty and halves the averages: Rare has 1 call / 2 frames = 0 calls and
    // 0.50 ms, Child 2 / 2 = 1 call and 0.50 ms.
    Profiler::FrameUpdate();
    Profiler::SecondUpdate();
    // Child keeps the indent of its depth in the tree although its parent has no line.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\u3000Child (1)|  0.50 ms "}));

    // 59 calls in 60 frames at 1 ms or more: a line, with 0 calls.
    Start(Modes::Normal);
    for (int f = 0; f < 60; ++f) {
        // 59 calls of 1.2 ms make 70.8 ms, or 1.18 ms over 60 frames, which is enough for a line,
        // while 59 / 60 in whole calls is 0.
        if (f < 59)
            Sample(u"Busy", 1.2);
        Profiler::FrameUpdate();
    }
    Profiler::SecondUpdate();
    ASSERT_EQ(Profiler::Logs().size(), 1u);
    EXPECT_EQ(Profiler::Logs()[0][1], String(u"Busy (0)"));

    // A record with no calls this second goes with its subtree, even a
    // child that was called.
    Start(Modes::Normal);
    {
        // Parent has to stay open across SecondUpdate, so that Child is called in a second in
        // which Parent itself was never begun.
        auto open = Profiler::BeginSample(u"Parent");
        Profiler::SecondUpdate();  // Parent's calls counted into the last second
        Sample(u"Child", 2);
    }
    Profiler::FrameUpdate();
    Profiler::SecondUpdate();
    EXPECT_TRUE(Profiler::Logs().empty());
}

TEST_F(ProfilerTest, LinesCarryIndentNameCallsAndTheFixedPointTime) {
    for (int f = 0; f < 2; ++f) {
        Sample(u"Update", 0, [] { Sample(u"Form.Update", 3.25); });
        Profiler::FrameUpdate();
    }
    Profiler::SecondUpdate();
    ASSERT_EQ(Profiler::Logs().size(), 2u);
    // The columns are the indent, the indented name with calls, the time with its unit, the bare
    // name and the bare time. Times are padded to six characters, and Update's 3.25 ms comes
    // wholly from its child.
    const auto& top = Profiler::Logs()[0];
    const auto& child = Profiler::Logs()[1];
    EXPECT_EQ(top[0], String(u""));
    EXPECT_EQ(top[1], String(u"Update (1)"));
    EXPECT_EQ(top[2], String(u"  3.25 ms "));
    EXPECT_EQ(top[3], String(u"Update"));
    EXPECT_EQ(top[4], String(u"  3.25"));
    EXPECT_EQ(child[0], String(u"\u3000"));
    EXPECT_EQ(child[1], String(u"\u3000Form.Update (1)"));
}

TEST_F(ProfilerTest, SampleTimeAddsEveryLineOfTheName) {
    Sample(u"A", 0, [] { Sample(u"X", 2); });
    Sample(u"B", 0, [] { Sample(u"X", 3.5); });
    Profiler::FrameUpdate();
    Profiler::SecondUpdate();
    // X has one record under A and one under B, and 2 + 3.5 = 5.5. A name without a line gives 0
    // rather than an error.
    EXPECT_DOUBLE_EQ(Profiler::GetSampleTime(u"X"), 5.5);
    EXPECT_DOUBLE_EQ(Profiler::GetSampleTime(u"Missing"), 0.0);
}

TEST_F(ProfilerTest, ChangePatternStepsThroughItsPresentations) {
    // The steps are counted from the reset state, not from the enabled one that SetUp leaves.
    Profiler::ResetAll();
    struct Step {
        bool visible, enabled;
        Modes mode;
    };
    // Each mode takes two steps, first running and then still shown but stopped. The seventh step
    // hides the overlay and returns to Normal.
    const Step steps[] = {{true, true, Modes::Normal},  {true, false, Modes::Normal},
                          {true, true, Modes::Unit},    {true, false, Modes::Unit},
                          {true, true, Modes::Flat},    {true, false, Modes::Flat},
                          {false, false, Modes::Normal}};
    int i = 0;
    for (const Step& s : steps) {
        Profiler::ChangePattern();
        EXPECT_EQ(Profiler::Visible(), s.visible) << i;
        EXPECT_EQ(Profiler::Enabled(), s.enabled) << i;
        EXPECT_EQ(Profiler::Mode(), s.mode) << i;
        ++i;
    }
}

TEST_F(ProfilerTest, TurningOnOrChangingTheModeStartsAgain) {
    // Enabled(true) is called while the profiler is already on, and must clear the data all the
    // same.
    const std::function<void()> resets[] = {[] { Profiler::Enabled(true); },
                                            [] { Profiler::Visible(true); },
                                            [] { Profiler::Mode(Modes::Unit); }};
    for (const auto& reset : resets) {
        Start(Modes::Normal);
        Sample(u"A", 1);
        Profiler::FrameUpdate();
        Profiler::SecondUpdate();
        // Without a line to lose, the checks after the reset would prove nothing.
        ASSERT_FALSE(Profiler::Logs().empty());
        reset();
        EXPECT_TRUE(Profiler::Records().empty());
        EXPECT_TRUE(Profiler::Logs().empty());
    }
}

TEST_F(ProfilerTest, OffEveryCallIsANoOpAndEndingTwiceClosesOnce) {
    Profiler::Enabled(false);
    auto c = Profiler::BeginSample(u"A");
    EXPECT_FALSE(c.Enabled);
    // Ending with no sample open must be harmless while the profiler is off.
    Profiler::EndSample();
    Profiler::FrameUpdate();
    Profiler::SecondUpdate();
    EXPECT_TRUE(Profiler::Records().empty());

    Profiler::Enabled(true);
    auto outer = Profiler::BeginSample(u"Outer");
    auto inner = Profiler::BeginSample(u"Inner");
    inner.Dispose();
    inner.Dispose();  // must not close Outer
    // Shows where the stack stands: with Outer still open, Second becomes its child and the top
    // level keeps one record. Had Outer been closed, Second would be a second top-level record.
    Sample(u"Second", 1);
    ASSERT_EQ(Profiler::Records().size(), 1u);
    EXPECT_NE(Profiler::Records()[0]->Child(u"Second"), nullptr);
}

TEST_F(ProfilerTest, AFailingFrameCloseStillEmptiesTheStack) {
    // Left open on purpose, so that FrameUpdate has a sample to close and must read the failing
    // clock.
    Profiler::Begin(u"Open");
    failClock = true;
    EXPECT_THROW(Profiler::FrameUpdate(), std::runtime_error);
    // The clock has to work again before Sample, which reads it too.
    failClock = false;
    Sample(u"Next", 1);
    EXPECT_EQ(Profiler::Records().size(), 2u);  // Next at the top, not under Open
}

class ProfilerOverlay : public ProfilerTest {
  protected:
    rendertest::Rig rig;
    // This override replaces the base SetUp, so it calls it explicitly. The white screen gives the
    // translucent box a known background for the colour checks.
    void SetUp() override {
        tovel::vanta::ui::TextLayout::ResetForTest();
        tovel::vanta::ui::TextDrawing::ResetForTest();
        tovel::vanta::ui::TextDrawing::Install();
        ProfilerTest::SetUp();
        rig.ClearScreen(0xFFFFFF);
    }
    void DrawOverlay(const char* png) {
        auto* g = tovel::vanta::ui::Canvas::GetInstance()->BeginPaint();
        // A fatal assertion returns from this helper only; the calling test carries on.
        ASSERT_NE(g, nullptr);
        Profiler::Draw(g, 0, 0, 240, 300);
        // The paint is ended before the frame is saved or its pixels are read.
        tovel::vanta::ui::Canvas::GetInstance()->EndPaint();
        rig.host.SaveFramePng(rig.dir.path() + "/" + png);
        if (const char* out = std::getenv("SWEETSHOP_PROFILER_FRAME"))
            rig.host.SaveFramePng(std::string(out) + "/" + png);
    }
    // The number of rows holding pink title ink.
    int TitleRows() {
        int rows = 0;
        for (int y = 0; y < 300; ++y) {
            bool pink = false;
            for (int x = 0; x < 240 && !pink; ++x) {
                const uint32_t c = rig.Rgb(x, y);
                // Pink means strong red and blue with weak green. White fails on green, the grey
                // box on red, and the cyan lines on red.
                pink = (c >> 16) > 0xB0 && ((c >> 8) & 255) < 0xA0 && (c & 255) > 0xB0;
            }
            rows += pink;
        }
        return rows;
    }
};

TEST_F(ProfilerOverlay, WithNoLinesTheBoxAndTitleOnly) {
    DrawOverlay("profiler_empty.png");
    // Translucent black over white: about half grey everywhere the title is not.
    EXPECT_EQ(rig.Rgb(200, 250), 0x7F7F7Fu) << std::hex << rig.Rgb(200, 250);
    // Unit: 300 / 10 capped at the scale 1, so a 9-pixel font.
    const int rows = TitleRows();
    EXPECT_GT(rows, 3);
    EXPECT_LE(rows, 10);
}

TEST_F(ProfilerOverlay, LinesAreDrawnAndDrawingOpensNoSamples) {
    for (int f = 0; f < 2; ++f) {
        Sample(u"Update", 0, [] {
            Sample(u"GameForm.Update", 4);
            Sample(u"SubForm.Update", 1.5);
        });
        Sample(u"OnDraw", 7);
        Profiler::FrameUpdate();
    }
    Profiler::SecondUpdate();
    ASSERT_EQ(Profiler::Logs().size(), 4u);
    // Kept running during the draw, so that any sample opened by the drawing code would show up as
    // its child.
    Profiler::Begin(u"Open");
    DrawOverlay("profiler_lines.png");
    ASSERT_EQ(Profiler::Records().size(), 3u);
    // Update and OnDraw take indexes 0 and 1, so Open is the third top-level record.
    const Profiler::Record& open = *Profiler::Records()[2];
    EXPECT_TRUE(open.childs_.empty());  // no DrawString under it
    EXPECT_TRUE(open.timer_.IsRunning());
    EXPECT_TRUE(Profiler::Enabled());
    // A cyan top-level line below the title.
    bool cyan = false;
    for (int y = 10; y < 30 && !cyan; ++y)
        for (int x = 10; x < 60 && !cyan; ++x) {
            const uint32_t c = rig.Rgb(x, y);
            cyan = (c >> 16) < 0x40 && ((c >> 8) & 255) > 0xC0 && (c & 255) > 0xC0;
        }
    EXPECT_TRUE(cyan);
}

}  // namespace
