// The headless script's lines: what each verb reads, the line a bad one is
// reported at, and the checks run against a drawn screen.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "framework/app/Dialog.h"
#include "game/program/Script.h"
#include "game/program/WorldValues.h"
#include "host/api/Input.h"
#include "host/headless/HeadlessHost.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/GameInputReaders.h"
#include "tests/host/headless/TempDir.h"

namespace sweetshop::test {
namespace {

using game::program::Script;
using Kind = Script::Line::Kind;
using Op = Script::Op;
using tovel::vanta::ui::Dialog;

TEST(Script, EachVerbReadsItsArguments) {
    std::vector<Script::Line> lines;
    std::string error;
    // The tap line ends in a carriage return and a newline, and must still read as 120 and 150.
    // The adjacent literals join into one text, so each piece needs its own newline to count as a
    // line.
    ASSERT_TRUE(
        Script::Parse("# the first game\n"
                      "\n"
                      "wait form 1\n"
                      "wait form 2 40\n"
                      "tap 120 150\r\n"
                      "key select\n"
                      "key pound 81\n"
                      "answer yes\n"
                      "answer no\n"
                      "name テスト菓子店\n"
                      "name cancel\n"
                      "wait 10\n"
                      "shot title\n"
                      "quit\n"
                      "answer any\n"
                      "wait world dough >= 9 50\n"
                      "expect form 2\n"
                      "expect pixels 10 20 30 40 not 00ff80\n"
                      "expect pixels 0 0 240 300 changed\n"
                      "expect world clerk.13 == 1\n"
                      "expect world money != -5\n"
                      "clock advance 2 months\n"
                      "clock advance 1 year 90000\n"
                      "back until form 2 5\n"
                      "wait world hour == 12 closing\n"
                      "wait world hour < 3 90 closing\n"
                      "talks until window 65\n"
                      "select until window 71 600\n"
                      "item 67\n"
                      "tickets 5\n"
                      "recipes 3\n"
                      "trip seconds\n"
                      "close\n"
                      "jackpot 5\n"
                      "select until world lab_laps >= 1 800\n"
                      "seed 7\n"
                      "language -1 http://127.0.0.1:8/lang/english.csv\n"
                      "language 1\n"
                      "interior 4 8\n"
                      "drag 225 90 225 190 12\n"
                      "drag 1 2 3 4\n"
                      "pause 30\n"
                      "pause on\n"
                      "focus off\n"
                      "terminate\n",
                      lines, error))
        << error;
    // The fields that many kinds share. What a and b hold depends on the kind: a form id and a
    // frame limit for a form wait, X and Y for a tap, a key code and frames for a key, a part and
    // its style for an interior.
    struct Want {
        Kind kind;
        int line, a, b;
        std::string text;
        bool cancel;
    };
    const std::vector<Want> want = {
        {Kind::WaitForm, 3, 1, 3000, "", false},
        {Kind::WaitForm, 4, 2, 40, "", false},
        {Kind::Tap, 5, 120, 150, "", false},
        {Kind::Key, 6, int(host::KeyCode::Return), 1, "", false},
        {Kind::Key, 7, int(host::KeyCode::Hash), 81, "", false},
        {Kind::Answer, 8, Dialog::BUTTON_YES, 0, "", false},
        {Kind::Answer, 9, Dialog::BUTTON_NO, 0, "", false},
        {Kind::Name, 10, 0, 0, "テスト菓子店", false},
        {Kind::Name, 11, 0, 0, "cancel", true},
        {Kind::WaitFrames, 12, 10, 0, "", false},
        {Kind::Shot, 13, 1, 0, "title", false},
        {Kind::Quit, 14, 0, 0, "", false},
        {Kind::AnswerAny, 15, 0, 0, "", false},
        {Kind::WaitWorld, 16, 0, 50, "dough", false},
        {Kind::ExpectForm, 17, 2, 0, "", false},
        {Kind::ExpectPixelsNot, 18, 10, 20, "", false},
        {Kind::ExpectPixelsChanged, 19, 0, 0, "", false},
        {Kind::ExpectWorld, 20, 13, 0, "clerk.13", false},
        {Kind::ExpectWorld, 21, 0, 0, "money", false},
        {Kind::ClockAdvance, 22, 8, 40000, "", false},
        {Kind::ClockAdvance, 23, 48, 90000, "", false},
        {Kind::BackUntilForm, 24, 2, 5, "", false},
        {Kind::WaitWorld, 25, 0, 3000, "hour", false},
        {Kind::WaitWorld, 26, 0, 90, "hour", false},
        {Kind::TalksUntilWindow, 27, 65, 3000, "", false},
        {Kind::TalksUntilWindow, 28, 71, 600, "", false},
        {Kind::Item, 29, 67, 0, "", false},
        {Kind::Tickets, 30, 5, 0, "", false},
        {Kind::Recipes, 31, 3, 0, "", false},
        {Kind::TripSeconds, 32, 0, 0, "", false},
        {Kind::Close, 33, 0, 0, "", false},
        {Kind::Jackpot, 34, 5, 0, "", false},
        {Kind::SelectUntilWorld, 35, 0, 800, "lab_laps", false},
        {Kind::Seed, 36, 7, 0, "", false},
        {Kind::Language, 37, -1, 0, "http://127.0.0.1:8/lang/english.csv", false},
        {Kind::Language, 38, 1, 0, "", false},
        {Kind::Interior, 39, 4, 8, "", false},
        {Kind::Drag, 40, 225, 90, "", false},
        {Kind::Drag, 41, 1, 2, "", false},
        {Kind::Pause, 42, 1, 0, "", false},
        {Kind::WaitFrames, 42, 30, 0, "", false},
        {Kind::Pause, 42, 0, 0, "", false},
        {Kind::Pause, 43, 1, 0, "", false},
        {Kind::Focus, 44, 0, 0, "", false},
        {Kind::Terminate, 45, 0, 0, "", false},
    };
    // Stops the test on a wrong count, since the loop and the fixed indices below would otherwise
    // read past the end of the vector.
    ASSERT_EQ(lines.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        // Adds the index to a failure's message, as the same six checks run for each entry.
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].kind, want[i].kind);
        EXPECT_EQ(lines[i].line, want[i].line);
        EXPECT_EQ(lines[i].a, want[i].a);
        EXPECT_EQ(lines[i].b, want[i].b);
        EXPECT_EQ(lines[i].text, want[i].text);
        EXPECT_EQ(lines[i].cancel, want[i].cancel);
    }
    // The parts the table above has no column for.
    EXPECT_EQ(lines[13].op, Op::Ge);
    EXPECT_EQ(lines[13].value, 9);
    // The world field is an index into WorldValues(), not a pointer. Comparing addresses shows
    // that it leads to the very entry that a lookup by name finds.
    EXPECT_EQ(&game::program::WorldValues()[size_t(lines[13].world)],
              game::program::FindWorldValue("dough"));
    // A pixel check keeps its box's corner in a and b and its size in w and h, so "10 20 30 40" is
    // split over both pairs.
    EXPECT_EQ(lines[15].w, 30);
    EXPECT_EQ(lines[15].h, 40);
    // The six hex digits are read as one RRGGBB number, with red in the highest byte.
    EXPECT_EQ(lines[15].color, 0x00ff80u);
    EXPECT_EQ(lines[16].w, 240);
    EXPECT_EQ(lines[16].h, 300);
    // For "clerk.13 == 1" the 13 went into a, while text keeps the whole "clerk.13"; the number
    // compared against stays apart in value.
    EXPECT_EQ(lines[17].value, 1);
    EXPECT_EQ(lines[18].op, Op::Ne);
    EXPECT_EQ(lines[18].value, -5);
    // Entry 13 is a world wait without the word "closing", the counterpart to entries 22 and 23,
    // which have it. Entry 22 also leaves out the frame count, so "closing" must not be taken for
    // that number.
    EXPECT_FALSE(lines[13].closing);
    EXPECT_TRUE(lines[22].closing);
    EXPECT_EQ(lines[22].value, 12);
    EXPECT_TRUE(lines[23].closing);
    EXPECT_EQ(lines[23].op, Op::Lt);
    // Talks and select share the kind TalksUntilWindow, and w is the flag that tells them apart: 0
    // for talks, 1 for select.
    EXPECT_EQ(lines[24].w, 0) << "talks page talks only";
    EXPECT_EQ(lines[25].w, 1) << "select closes any window";
    // A drag has more numbers than a and b can hold: the start is in a and b, the end in w and h,
    // and the frame count in value.
    EXPECT_EQ(std::make_tuple(lines[37].w, lines[37].h, lines[37].value),
              std::make_tuple(225, 190, 12));
    EXPECT_EQ(lines[38].value, 8) << "a drag takes eight frames unless told";
}

TEST(Script, TapGridTapsTheMiddleOfEveryWholeCell) {
    std::vector<Script::Line> lines;
    std::string error;
    // 250 rows hold two whole cells of 100: the third is left out.
    ASSERT_TRUE(Script::Parse("wait 1\ntap grid 100 20 0 200 250\n", lines, error)) << error;
    // The box starts at X 20 and is 200 wide, so the two columns have their middles at 20 + 50 =
    // 70 and 20 + 150 = 170. The rows start at 0, which gives 50 and 150.
    const std::vector<std::pair<int, int>> want = {{70, 50}, {170, 50}, {70, 150}, {170, 150}};
    // The extra entry is the "wait 1" ahead of the grid, which is also why the loop reads from i +
    // 1.
    ASSERT_EQ(lines.size(), want.size() + 1);
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(lines[i + 1].kind, Kind::Tap);
        // Each tap made from the grid keeps the line of the "tap grid" it came from, so an error
        // while running can still point into the script.
        EXPECT_EQ(lines[i + 1].line, 2);
        EXPECT_EQ(std::make_pair(lines[i + 1].a, lines[i + 1].b), want[i]);
    }
    // Emptied so that the count below is that of the second parse alone, whatever Parse does with
    // entries already in the vector.
    lines.clear();
    ASSERT_TRUE(Script::Parse("tap grid 10\n", lines, error)) << error;
    // With no box the grid covers the whole 240 by 300 screen: 24 columns and 30 rows of 10 pixel
    // cells, 720 taps. The last cell starts at 230, 290, so its middle is 235, 295.
    ASSERT_EQ(lines.size(), 24u * 30u);
    EXPECT_EQ(std::make_pair(lines.back().a, lines.back().b), std::make_pair(235, 295));
}

TEST(Script, ABadLineIsNamedByItsNumber) {
    // Pairs of a script and its exact error: the line number, a colon and what the verb wants.
    // Beyond missing words, the cases hold the edges: zero is refused as a cell size, a box
    // height, a drag's frames and a count of weeks or tickets. A value that comes in a series
    // needs an index within its range, so "clerk" and "clerk.21" fail, and one that stands alone
    // takes none, so "money.1" fails. Rewording a message in the parser means changing it here as
    // well.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tap 1\n", "1: tap wants X Y in pixels"},
        {"wait form 1\ntap -3 4\n", "2: tap wants X Y in pixels"},
        {"key f13\n", "1: key wants a key name and a number of frames"},
        {"answer maybe\n", "1: answer wants yes, no, ok or any"},
        {"language -3\n",
         "1: language wants an entry number, -1 and an address, or -2 and a language"},
        {"name\n", "1: name wants a text, or cancel"},
        {"wait form\n", "1: wait form wants a form id and a number of frames"},
        {"wait soon\n", "1: wait wants a number of frames, or form ID"},
        {"shot ../up\n", "1: shot wants a name without folders and a scale from 1 to 8"},
        {"shot big 9\n", "1: shot wants a name without folders and a scale from 1 to 8"},
        {"jump 3\n", "1: unknown line \"jump\""},
        {"pause soon\n", "1: pause wants a number of frames, or on or off"},
        {"drag 1 2 3\n", "1: drag wants X Y X2 Y2 in pixels and a number of frames"},
        {"drag 1 2 3 4 0\n", "1: drag wants X Y X2 Y2 in pixels and a number of frames"},
        {"tap grid 0\n", "1: tap grid wants a cell size, and a box X Y W H or none"},
        {"tap grid 8 0 0 40\n", "1: tap grid wants a cell size, and a box X Y W H or none"},
        {"expect form\n", "1: expect form wants a form id"},
        {"expect pixels 0 0 10 10 not red\n",
         "1: expect pixels wants X Y W H, then changed, not RRGGBB, has RRGGBB or lacks RRGGBB"},
        {"expect pixels 0 0 0 10 changed\n",
         "1: expect pixels wants X Y W H, then changed, not RRGGBB, has RRGGBB or lacks RRGGBB"},
        {"menu now\n", "1: menu takes nothing after it"},
        {"back 2\n", "1: back until form wants a form id and a number of presses"},
        {"soft 5\n", "1: soft wants a soft key from 1 to 4"},
        {"soft\n", "1: soft wants a soft key from 1 to 4"},
        {"expect world cash == 1\n",
         "1: expect world wants NAME OP VALUE, NAME one of the world values"},
        {"expect world clerk == 1\n",
         "1: expect world wants NAME OP VALUE, NAME one of the world values"},
        {"expect world clerk.21 == 1\n",
         "1: expect world wants NAME OP VALUE, NAME one of the world values"},
        {"expect world money.1 == 1\n",
         "1: expect world wants NAME OP VALUE, NAME one of the world values"},
        {"expect world money = 1\n",
         "1: expect world wants NAME OP VALUE, NAME one of the world values"},
        {"expect world money == lots\n",
         "1: expect world wants NAME OP VALUE, NAME one of the world values"},
        {"expect money\n", "1: expect wants form, pixels or world"},
        {"wait world dough > 1 soon\n",
         "1: wait world wants NAME OP VALUE, a number of frames and closing"},
        {"wait world dough > 1 50 shut\n",
         "1: wait world wants NAME OP VALUE, a number of frames and closing"},
        {"clock advance 3 days\n", "1: clock advance wants a number and week, month or year"},
        {"clock advance 0 weeks\n", "1: clock advance wants a number and week, month or year"},
        {"back until 2\n", "1: back until form wants a form id and a number of presses"},
        {"talks until 65\n", "1: talks until window wants a window kind and a number of frames"},
        {"select until window 123\n",
         "1: select until window wants a window kind and a number of frames"},
        {"item 95\n", "1: item wants an item id"},
        {"tickets 0\n", "1: tickets wants a count from 1 to 100"},
        {"recipes 97\n", "1: recipes wants a count from 1 to 96"},
        {"trip fast\n", "1: trip depart wants a place 0 to 10 and the minutes, or trip seconds"},
        {"close now\n", "1: close takes nothing after it"},
        {"jackpot 6\n", "1: jackpot wants points from 1 to 5"},
        {"seed -1\n", "1: seed wants a number"},
        // Only the inner shop has a ninth style.
        {"interior 3 8\n", "1: interior wants a part 0 to 7 and one of its styles"},
        {"interior 8 0\n", "1: interior wants a part 0 to 7 and one of its styles"},
        {"interior 4\n", "1: interior wants a part 0 to 7 and one of its styles"},
        {"select until world lab_laps >= soon\n",
         "1: select until world wants NAME OP VALUE and a number of frames"},
        {"pause on off\n", "1: pause wants a number of frames, or on or off"},
        {"focus yes\n", "1: focus wants on or off"},
        {"terminate now\n", "1: terminate takes nothing after it"},
    };
    for (const auto& [text, message] : cases) {
        // Fresh for each case, so that an error left by the case before cannot pass for this
        // one's.
        std::vector<Script::Line> lines;
        std::string error;
        EXPECT_FALSE(Script::Parse(text, lines, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

// The menu key, the back button and the soft keys reach the host as the
// keys the keypad reads for them, one press each.
TEST(Script, MenuBackAndSoftKeysPressTheirKeys) {
    std::vector<Script::Line> lines;
    std::string error;
    ASSERT_TRUE(Script::Parse("menu\nback\nsoft 1\nsoft 4\nback until form 2\n", lines, error))
        << error;
    ASSERT_EQ(lines.size(), 5u);
    // "menu" and a bare "back" turn into ordinary key entries, with no kind of their own.
    EXPECT_EQ(lines[0].kind, Kind::Key);
    EXPECT_EQ(lines[0].a, int(host::KeyCode::M));
    EXPECT_EQ(lines[1].kind, Kind::Key);
    EXPECT_EQ(lines[1].a, int(host::KeyCode::Backspace));
    // A soft key, unlike those two, keeps its number from 1 to 4 in the entry, not a key code.
    EXPECT_EQ(lines[2].kind, Kind::Soft);
    EXPECT_EQ(lines[2].a, 1);
    EXPECT_EQ(lines[3].kind, Kind::Soft);
    EXPECT_EQ(lines[3].a, 4);
    // The same first word as the bare "back" above: what follows it decides between one press and
    // the repeated kind. The number of presses may be left out.
    EXPECT_EQ(lines[4].kind, Kind::BackUntilForm);
}

// Black, with a white box at the top left.
class BoxApp : public host::Application {
  public:
    // The app only borrows the host. OnGui uses this pointer without a check, so OnCreate has to
    // come before the first repaint.
    void OnCreate(host::Host& h) override { host_ = &h; }
    void OnStart() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnBeforeRender() override {}
    void OnGui(host::GuiEventType e) override {
        // OnGui is called for other event types too; drawing belongs to the repaint alone.
        if (e != host::GuiEventType::Repaint)
            return;
        host::Graphics& g = host_->GetGraphics();
        host::GuiStyle box = g.DefaultStyle(host::GuiStyleKind::Box);
        box.background = {0, 0, 0, 1};
        // The black box covers the whole screen and has to be drawn first, or it would hide the
        // white one.
        g.DrawBox({0, 0, 240, 300}, box);
        box.background = {1, 1, 1, 1};
        // White fills columns 0 to 99 and rows 0 to 49. The pixel checks below are set against
        // these edges, so moving the box changes their results.
        g.DrawBox({0, 0, 100, 50}, box);
    }

  private:
    // Not owned; null until OnCreate.
    host::Host* host_ = nullptr;
};

// The script's error after it ran on that screen, with the top form 2, or
// the one topForm gives for the frame.
std::string RunOnBox(
    const std::string& text, std::function<int32_t(int frame)> topForm = [](int) { return 2; },
    std::function<bool(int frame)> connecting = [](int) { return false; }) {
    std::vector<Script::Line> lines;
    std::string error;
    // A script that does not parse comes back with its own prefix, so it cannot be mistaken for an
    // error from the run, which begins with "line".
    if (!Script::Parse(text, lines, error))
        return "parse: " + error;
    // Declared first and so destroyed last: the directory outlives the host and the script, which
    // are both given paths in it. The app likewise outlives the host that refers to it.
    host::headless::testing::TempDir dir;
    BoxApp app;
    host::headless::HeadlessOptions o;
    o.dataPath = dir / "data";
    host::headless::HeadlessHost host(app, o);
    // The script asks for the top form and the connection state through these callbacks. They
    // capture the host by reference and read its frame count at each call, so a test can change
    // its answers from frame to frame.
    Script script(
        std::move(lines), [&] { return topForm(host.FrameCount()); }, dir.path(),
        [&] { return connecting(host.FrameCount()); });
    script.Attach(host);
    host.Run(200);
    // None of the scripts passed in has a quit line, so the host must be stopped by the script
    // reaching its end or failing. These are EXPECT checks because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(host.Quit()) << text;
    EXPECT_TRUE(script.Finished() || script.Failed()) << text;
    return script.Error();
}

TEST(Script, ChecksFailTheRunAtTheirLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait 2\nexpect form 2\nexpect pixels 0 0 100 50 not 000000\n"
         "expect pixels 99 49 141 251 not ffffff\n",
         ""},
        {"wait 2\nexpect form 4\n", "line 2: the top form is 2, not 4"},
        {"wait 2\nexpect pixels 100 50 140 250 not 000000\n",
         "line 2: the box 100 50 140 250 holds nothing but that colour"},
        {"wait 2\nexpect pixels 0 0 100 50 not ffffff\n",
         "line 2: the box 0 0 100 50 holds nothing but that colour"},
        {"wait 2\nexpect pixels 90 40 20 20 has ffffff\nexpect pixels 100 50 20 20 has ffffff\n",
         "line 3: the box 100 50 20 20 has no pixel of that colour"},
        {"wait 2\nexpect pixels 100 50 20 20 lacks ffffff\nexpect pixels 90 40 20 20 lacks "
         "ffffff\n",
         "line 3: the box 90 40 20 20 has a pixel of that colour"},
        {"wait 2\nexpect pixels 200 200 41 10 not 000000\n",
         "line 2: the box 200 200 41 10 is not inside the screen"},
        {"wait 2\nexpect pixels 0 0 10 10 changed\n",
         "line 2: no shot of this screen to compare with"},
        {"wait 2\nshot box\nwait 2\nexpect pixels 0 0 240 300 changed\n",
         "line 4: the box 0 0 240 300 is as it was at the last shot"},
        {"wait form 3 20\n", "line 1: form 3 not reached in 20 frames (top: 2)"},
        {"back until form 3 4\n",
         "line 1: form 3 not back on top after 4 presses of back (top: 2, window -1)"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(RunOnBox(text), message) << text;
}

// A value the game cannot give at that moment (a world value before there
// is a game record) ends the run at the line that asked, not the process.
TEST(Script, AValueTheGameCannotGiveFailsItsLine) {
    // Gives form 2 for frames 0 to 2 and throws from frame 3, which falls inside the script's wait
    // of 5.
    const auto noRecordYet = [](int frame) -> int32_t {
        if (frame >= 3)
            throw std::runtime_error("no game record");
        return 2;
    };
    EXPECT_EQ(RunOnBox("wait 5\nexpect form 2\n", noRecordYet), "line 2: no game record");
}

// The phone's pause and focus reach the game in the script's order; the
// system's end is the last line run, and the game may refuse it.
TEST(Script, PauseFocusAndTerminateReachTheGame) {
    // Records the calls in the order they arrive, on top of the same drawn screen.
    struct Lifecycle : BoxApp {
        void OnPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
        bool OnTerminateRequest() override {
            seen.push_back("terminate");
            // False is the refusal. The run must end all the same, as the checks after it show.
            return false;
        }
        std::vector<std::string> seen;
    };
    std::vector<Script::Line> lines;
    std::string error;
    // The "pause on" after terminate is there to be left out: if it ran, a sixth entry would
    // appear in the recorded calls.
    ASSERT_TRUE(Script::Parse("pause on\npause off\nfocus off\nfocus on\nterminate\npause on\n",
                              lines, error))
        << error;
    host::headless::testing::TempDir dir;
    Lifecycle app;
    host::headless::HeadlessOptions o;
    o.dataPath = dir / "data";
    host::headless::HeadlessHost host(app, o);
    Script script(
        std::move(lines), [] { return 2; }, dir.path(), [] { return false; });
    script.Attach(host);
    host.Run(200);
    EXPECT_TRUE(host.Quit());
    // Finished, though one line was not run: terminate counts as the script's end, and a refusal
    // does not count as a failure.
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.Failed()) << script.Error();
    const std::vector<std::string> want = {"pause", "resume", "blur", "focus", "terminate"};
    EXPECT_EQ(app.seen, want);
}

TEST(Script, BackUntilAFormWantsItToStayOnTop) {
    // The screen is on top for a moment before a window comes over it, and
    // back never closes that window.
    const auto windowComes = [](int frame) { return frame < 5 ? 2 : 4; };
    // Seeing form 2 in the first frames must not satisfy the line. It has to go on watching, meet
    // form 4, and give up after its three presses.
    EXPECT_EQ(RunOnBox("back until form 2 3\n", windowComes),
              "line 1: form 2 not back on top after 3 presses of back (top: 4, window -1)");
    // The wait of 6 goes past the change at frame 5, so form 4 is on top for good and the same
    // verb succeeds.
    EXPECT_EQ(RunOnBox("wait 6\nback until form 4 3\n", windowComes), "");
}

TEST(Script, FramesSpentConnectingAreNotTheScripts) {
    // A slow reply: 120 frames of connecting, then the form its result opens.
    // Counted, they would use up each of these waits.
    const auto replyAt = [](int frame) { return frame >= 120; };
    const auto exchange = [&](int frame) { return !replyAt(frame); };
    const auto form = [&](int frame) { return replyAt(frame) ? 4 : 2; };
    const auto connectionForm = [&](int frame) { return replyAt(frame) ? 4 : 909; };
    // Both lines allow 10 frames against a reply at frame 120. If connecting frames counted, the
    // first script would check for form 4 with the old form still on top, and the second would run
    // out of frames.
    for (const char* text : {"wait 10\nexpect form 4\n", "wait form 4 10\n"}) {
        EXPECT_EQ(RunOnBox(text, form, exchange), "") << text;
        // The connection form outlasts the exchange by its worker's result.
        EXPECT_EQ(RunOnBox(text, connectionForm), "") << text;
    }
    // The counterpart: the same late form, but nothing says that the game is connecting. The
    // frames now count, and the wait fails after 10.
    EXPECT_EQ(RunOnBox("wait form 4 10\n", form),
              "line 1: form 4 not reached in 10 frames (top: 2)");
}

// The fuzz targets' seeds: the committed scripts and the time server's
// replies, each read as the game reads it.
TEST(Script, TheFuzzSeedsReplay) {
    const auto scripts = fuzz::CorpusFiles("corpus/input_scripts");
    // A corpus that is missing or empty would let the loop below pass without reading anything, so
    // a least number of files is required first.
    ASSERT_GE(scripts.size(), 3u);
    for (const auto& [name, bytes] : scripts) {
        SCOPED_TRACE(name);
        // Takes the raw bytes with their length, as a fuzz target does. It returns nothing that is
        // checked here, so the Parse below is what shows that a seed is a valid script.
        fuzz::RunInputScript(bytes.data(), bytes.size());
        std::vector<Script::Line> lines;
        std::string error;
        EXPECT_TRUE(Script::Parse(std::string(bytes.begin(), bytes.end()), lines, error)) << error;
    }
    const auto replies = fuzz::CorpusFiles("corpus/server_number");
    // The same guard for the replies, whose loop has no check of its own beyond running to the
    // end.
    ASSERT_GE(replies.size(), 4u);
    for (const auto& [name, bytes] : replies)
        fuzz::RunServerNumber(bytes.data(), bytes.size());
    // Regression inputs need only run through their reader. They are not expected to parse, and no
    // least number is asked for, so these folders may hold no files.
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/input_scripts"))
        fuzz::RunInputScript(bytes.data(), bytes.size());
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/server_number"))
        fuzz::RunServerNumber(bytes.data(), bytes.size());
}

}  // namespace
}  // namespace sweetshop::test
