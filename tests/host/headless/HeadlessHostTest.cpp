// A headless run of a small application: the callback order, scripted input as touch
// phases and GUI events, pacing on the virtual clock, and frames written as PNG.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/headless/AtomicFile.h"
#include "host/headless/HeadlessHost.h"
#include "host/soft/Png.h"
#include "tests/host/headless/TempDir.h"

namespace host::headless {
namespace {

// Records every callback; draws a scene with the camera and the GUI.
class TrivialApp : public Application {
  public:
    // Keeps a plain pointer that the later callbacks and both drawing methods use, so nothing here
    // may draw before this has run. The tests declare the app ahead of the host, so the app
    // outlives the host that calls it.
    void OnCreate(Host& h) override {
        host = &h;
        log.push_back("create");
    }
    void OnStart() override {
        log.push_back("start");
        // The scene is drawn from the main camera's post-render hook, not from one of the logged
        // callbacks, so it leaves no entry in the log.
        host->GetCameras().Main().SetPostRender([this](Camera&) { DrawScene(); });
    }
    void OnUpdate() override {
        log.push_back("update");
        // One copy per update, empty when no finger is down, so touches[n] is what the application
        // saw in frame n.
        touches.push_back(host->GetInput().Touches());
        // `frame` goes up only at the repaint, so during an update it equals the number of frames
        // already finished. With a value of 1 the first request comes in the second update; a
        // negative value turns this off.
        if (quitEveryFrameFrom >= 0 && frame >= quitEveryFrameFrom) {
            host->RequestQuit();
        }
    }
    void OnLateUpdate() override { log.push_back("late"); }
    void OnBeforeRender() override { log.push_back("before"); }
    void OnGui(GuiEventType e) override {
        // Indexed by the event's numeric value, so the order has to match the enumeration: repaint
        // first, then down, up, drag and other.
        static const char* names[] = {"repaint", "down", "up", "drag", "other"};
        log.push_back(std::string("gui:") + names[int(e)]);
        EXPECT_EQ(host->CurrentGuiEvent(), e);
        // Pointer and key events pass through this callback too; drawing and counting only at the
        // repaint keeps `frame` at one step per frame. The count rises after drawing, so the first
        // label reads "frame 0".
        if (e == GuiEventType::Repaint) {
            DrawGui();
            ++frame;
        }
    }
    void OnQuit() override { log.push_back("quit"); }

    void DrawScene() {
        // Two overlapping alpha-blended quads in world units of one pixel.
        Graphics& g = host->GetGraphics();
        Material m;
        m.state = RenderState::AlphaBlended();
        auto quad = [&](float x, float y, float w, float h, Color c) {
            const Vertex v[4] = {{x, y, 0, 0, 0, c},
                                 {x + w, y, 0, 0, 0, c},
                                 {x + w, y + h, 0, 0, 0, c},
                                 {x, y + h, 0, 0, 0, c}};
            g.DrawPrimitives(PrimitiveType::Quads, v, m);
        };
        // The first quad covers 20 to 140 on both axes; the second, at 60 % opacity, starts at
        // (90, 80). They overlap in x 90 to 140, y 80 to 140, where FramesAreWrittenAsPng checks
        // the blend, so moving either quad means moving its sample points.
        quad(20, 20, 120, 120, {0.9f, 0.3f, 0.3f, 1});
        quad(90, 80, 120, 120, {0.2f, 0.5f, 1.0f, 0.6f});
    }
    // Draws the box before the labels so that its translucent white lies under the text.
    // Rectangles here have y growing downward, unlike the quads of the scene.
    void DrawGui() {
        Graphics& g = host->GetGraphics();
        GuiStyle box = g.DefaultStyle(GuiStyleKind::Box);
        box.background = {1, 1, 1, 0.85f};
        g.DrawBox({10, 210, 220, 80}, box);
        GuiStyle label = g.DefaultStyle(GuiStyleKind::Label);
        label.textColor = {0.1f, 0.1f, 0.1f, 1};
        label.fontSize = 20;
        // The rectangle is one unit wide, yet the text has to run on past it: the PNG test counts
        // more than 100 dark pixels in 25 rows, more than a single column could hold.
        g.DrawLabel({16, 216, 1, 40}, "お菓子屋さん ｶﾞｯｺｳ", label);
        label.fontSize = 14;
        label.fontStyle = FontStyle::Bold;
        g.DrawLabel({16, 250, 1, 28}, "売上 12,345円 frame " + std::to_string(frame), label);
    }

    Host* host = nullptr;
    std::vector<std::string> log;
    std::vector<std::vector<Touch>> touches;
    int frame = 0;
    int quitEveryFrameFrom = -1;
};

class HeadlessRun : public ::testing::Test {
  protected:
    // The tests take these options and change single fields. The data folder lies in the fixture's
    // own temporary folder, and googletest builds a new fixture for each test, so no test sees
    // another's files.
    HeadlessOptions Options() {
        HeadlessOptions o;
        o.dataPath = dir / "data";
        return o;
    }
    testing::TempDir dir;
};

TEST_F(HeadlessRun, CallbacksComeInTheEngineOrder) {
    TrivialApp app;
    HeadlessHost host(app, Options());
    // Building the host does not start play; Run does. Its result is the number of frames played,
    // and create and start appear once however many frames follow.
    EXPECT_FALSE(host.IsPlaying());
    EXPECT_EQ(host.Run(2), 2);
    EXPECT_TRUE(host.IsPlaying());
    const std::vector<std::string> want = {"create", "start",       "update", "late",
                                           "before", "gui:repaint", "update", "late",
                                           "before", "gui:repaint"};
    EXPECT_EQ(app.log, want);
}

TEST_F(HeadlessRun, ScriptedTapArrivesAsTouchPhasesAndOnePointerEventPerFrame) {
    TrivialApp app;
    HeadlessHost host(app, Options());
    // The first argument of the script calls is the frame. A tap takes two of them, down in frame
    // 1 and up in frame 2; the other calls name the finger by a number of the script's own.
    host.Script().Tap(1, 100, 50);
    host.Script().TouchDown(3, 4, 10, 10);
    host.Script().TouchMove(4, 4, 14, 7);
    // From (10, 10) by way of (14, 7) to (16, 5) gives a delta of 6, -5. Reporting only the last
    // move would give 2, -2.
    host.Script().TouchMove(4, 4, 16, 5);   // two moves in one frame: one Moved, summed delta
    host.Script().TouchDown(5, 5, 30, 30);  // a second finger while the first lifts
    host.Script().TouchUp(5, 4);
    host.Script().TouchUp(6, 5);
    host.Run(8);

    ASSERT_EQ(app.touches.size(), 8u);
    EXPECT_TRUE(app.touches[0].empty());
    ASSERT_EQ(app.touches[1].size(), 1u);
    EXPECT_EQ(app.touches[1][0].phase, TouchPhase::Began);
    EXPECT_EQ(app.touches[1][0].x, 100);
    EXPECT_EQ(app.touches[1][0].y, 50);
    ASSERT_EQ(app.touches[2].size(), 1u);
    EXPECT_EQ(app.touches[2][0].phase, TouchPhase::Ended);
    EXPECT_NEAR(app.touches[2][0].deltaTime, 1.0 / 30, 1e-6);
    ASSERT_EQ(app.touches[4].size(), 1u);
    EXPECT_EQ(app.touches[4][0].phase, TouchPhase::Moved);
    EXPECT_EQ(app.touches[4][0].deltaX, 6);
    EXPECT_EQ(app.touches[4][0].deltaY, -5);
    // Both fingers are reported in frame 5, the lifting one first because it was there earlier,
    // although the GUI gets a single pointer event for that frame.
    ASSERT_EQ(app.touches[5].size(), 2u);
    EXPECT_EQ(app.touches[5][0].phase, TouchPhase::Ended);
    EXPECT_EQ(app.touches[5][1].phase, TouchPhase::Began);
    EXPECT_TRUE(app.touches[7].empty());

    // The GUI events of each frame: at most one pointer event, then the repaint.
    std::vector<std::vector<std::string>> perFrame(1);
    // Splits the log into frames, with each repaint closing one. The last repaint opens a list
    // that nothing fills, hence the pop_back after the loop.
    for (const std::string& s : app.log) {
        if (s.rfind("gui:", 0) == 0) {
            perFrame.back().push_back(s);
            if (s == "gui:repaint") {
                perFrame.emplace_back();
            }
        }
    }
    perFrame.pop_back();
    const std::vector<std::vector<std::string>> want = {
        {"gui:repaint"},
        {"gui:down", "gui:repaint"},
        {"gui:up", "gui:repaint"},
        {"gui:down", "gui:repaint"},
        {"gui:drag", "gui:repaint"},
        {"gui:down", "gui:repaint"},  // began wins over ended in the same frame
        {"gui:up", "gui:repaint"},
        {"gui:repaint"},
    };
    EXPECT_EQ(perFrame, want);
}

TEST_F(HeadlessRun, PlayedFramesOfTheScriptLetGoLeaveTheRestToPlay) {
    TrivialApp app;
    HeadlessHost host(app, Options());
    host.Script().Tap(1, 100, 50);
    host.Script().Tap(4, 20, 30);
    host.Run(3);
    // Frames 0 to 2 have been played, so the count is 3. The first tap (frames 1 and 2) goes,
    // while the second (frames 4 and 5) has to stay for the next Run, which carries on at frame 3.
    host.Script().ForgetBefore(host.FrameCount());
    ASSERT_FALSE(host.Script().Events().empty());
    EXPECT_GE(host.Script().Events().begin()->first, host.FrameCount());
    EXPECT_EQ(host.Script().Events().size(), 2u);  // the second tap's down and up
    host.Run(4);
    ASSERT_EQ(app.touches.size(), 7u);
    ASSERT_EQ(app.touches[4].size(), 1u);
    EXPECT_EQ(app.touches[4][0].phase, TouchPhase::Began);
    EXPECT_EQ(app.touches[4][0].x, 20);
    ASSERT_EQ(app.touches[5].size(), 1u);
    EXPECT_EQ(app.touches[5][0].phase, TouchPhase::Ended);
}

TEST_F(HeadlessRun, TouchEndedInItsFirstFrameIsSeenBeginningFirst) {
    TrivialApp app;
    HeadlessHost host(app, Options());
    // Down and up fall in the same frame. The end is held back until frame 1, as an application
    // that looks once per frame would otherwise never see the touch begin.
    host.Script().TouchDown(0, 1, 5, 5);
    host.Script().TouchUp(0, 1);
    host.Run(3);
    ASSERT_EQ(app.touches[0].size(), 1u);
    EXPECT_EQ(app.touches[0][0].phase, TouchPhase::Began);
    ASSERT_EQ(app.touches[1].size(), 1u);
    EXPECT_EQ(app.touches[1][0].phase, TouchPhase::Ended);
    EXPECT_TRUE(app.touches[2].empty());
}

TEST_F(HeadlessRun, EachNewFingerTakesTheSmallestFreeId) {
    TrivialApp app;
    HeadlessHost host(app, Options());
    // Script fingers 7 and 3 get ids 0 and 1. In frame 1 finger 7 still occupies 0 while it lifts,
    // so finger 9 gets 2; in frame 2 finger 4 takes the freed 0. Touches stay in order of arrival,
    // so that frame lists 1, 2, 0.
    host.Script().TouchDown(0, 7, 10, 10);
    host.Script().TouchDown(0, 3, 20, 10);
    host.Script().TouchUp(1, 7);
    host.Script().TouchDown(1, 9, 30, 10);  // id 0 is still on the screen, lifting
    host.Script().TouchDown(2, 4, 40, 10);  // now 0 is free again
    host.Run(3);
    auto ids = [&](int frame) {
        std::vector<int> v;
        for (const Touch& t : app.touches[size_t(frame)])
            v.push_back(t.fingerId);
        return v;
    };
    EXPECT_EQ(ids(0), (std::vector<int>{0, 1}));
    EXPECT_EQ(ids(1), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ids(2), (std::vector<int>{1, 2, 0}));
}

TEST_F(HeadlessRun, MouseAndKeysOnTheDesktopPath) {
    TrivialApp app;
    HeadlessOptions o = Options();
    o.platform = Platform::DesktopPlayer;
    HeadlessHost host(app, o);
    EXPECT_EQ(host.GetDevice().GetPlatform(), Platform::DesktopPlayer);
    host.Script().MouseDown(0, 0, 10, 20);
    host.Script().MouseMove(1, 12, 24);
    host.Script().MouseUp(2, 0);
    host.Script().Scroll(2, -1.5f);
    host.Script().KeyPress(1, KeyCode::Escape);
    struct Seen {
        bool held, down, up, esc, escDown, anyKey;
        float x, y, wheel;
    };
    std::vector<Seen> seen;
    // Samples the input once per frame for as long as it returns true, so seen[n] is the state in
    // frame n.
    host.AddFrameRoutine([&] {
        const Input& in = host.GetInput();
        seen.push_back({in.MouseHeld(0), in.MouseDown(0), in.MouseUp(0),
                        in.KeyHeld(KeyCode::Escape), in.KeyDown(KeyCode::Escape), in.AnyKeyHeld(),
                        in.MouseX(), in.MouseY(), in.ScrollWheel()});
        return true;
    });
    host.Run(4);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].held && seen[0].down && !seen[0].up);
    EXPECT_EQ(seen[0].x, 10);
    EXPECT_TRUE(seen[1].held && !seen[1].down);
    EXPECT_EQ(seen[1].y, 24);
    EXPECT_TRUE(seen[1].esc && seen[1].escDown);
    // The mouse button is held in frame 0 and does not count as a key. The key press lasts exactly
    // one frame: held and newly down in frame 1, gone in frame 2.
    EXPECT_TRUE(!seen[0].anyKey && seen[1].anyKey && !seen[2].anyKey);
    EXPECT_TRUE(!seen[2].held && seen[2].up && !seen[2].esc);
    // Wheel movement belongs to its own frame and falls back to zero in the next.
    EXPECT_EQ(seen[2].wheel, -1.5f);
    EXPECT_EQ(seen[3].wheel, 0);
    // Pins the numeric values, so that a change to the enumeration shows up here.
    EXPECT_EQ(int(KeyCode::Escape), 27);
    EXPECT_EQ(int(KeyCode::Home), 278);
    EXPECT_EQ(int(KeyCode::Focus), 311);
    // Frame 0 down, 1 drag plus a key edge, 2 up plus a key edge.
    std::vector<std::string> gui;
    for (const auto& s : app.log) {
        if (s.rfind("gui:", 0) == 0 && s != "gui:repaint") {
            gui.push_back(s);
        }
    }
    EXPECT_EQ(gui, (std::vector<std::string>{"gui:down", "gui:drag", "gui:other", "gui:up",
                                             "gui:other"}));
}

TEST_F(HeadlessRun, QuitRequestsAreIdempotentAndStopTheRun) {
    TrivialApp app;
    app.quitEveryFrameFrom = 1;
    HeadlessHost host(app, Options());
    // The request comes in the update of frame 1, and that frame still counts, so the run returns
    // 2 of the 10 frames asked for.
    EXPECT_EQ(host.Run(10), 2);
    // Quitting once more still reports success but must not call OnQuit a second time; after that,
    // Run plays no frames at all.
    EXPECT_TRUE(host.Quit());
    EXPECT_FALSE(host.IsPlaying());
    EXPECT_EQ(std::count(app.log.begin(), app.log.end(), "quit"), 1);
    EXPECT_EQ(app.log.back(), "quit");
    EXPECT_EQ(host.Run(5), 0);
}

TEST_F(HeadlessRun, VirtualClockRoutinesAndResolutionChanges) {
    TrivialApp app;
    HeadlessHost host(app, Options());
    Clock& clock = host.GetClock();
    const int64_t t0 = clock.NowMillis();
    // The virtual clock starts at a fixed moment, so time-dependent results repeat from run to
    // run.
    EXPECT_EQ(t0, 1767225600000LL);
    int calls = 0;
    // The third call returns false and takes the routine off the list, so `calls` is still 3 after
    // the later frames.
    host.AddFrameRoutine([&] { return ++calls < 3; });
    host.Run(3);
    EXPECT_EQ(calls, 3);
    // 3 × 33,333 us is 99,999 us, and whole milliseconds are cut off, not rounded: 99.
    EXPECT_EQ(clock.NowMillis() - t0, 99);  // three frames of 33,333 us
    host.GetScreen().SetTargetFrameRate(20);
    host.Run(2);
    EXPECT_EQ(calls, 3);  // the routine ended
    // Three frames at the first rate make about 0.1 s; two at 20 frames a second add 50 ms each.
    // Sleeping moves the same clock, so 250 ms more give 0.45 s without any real waiting.
    EXPECT_NEAR(clock.SecondsSinceStart(), 0.1 + 0.1, 1e-5);
    clock.SleepMillis(250);
    EXPECT_NEAR(clock.SecondsSinceStart(), 0.45, 1e-5);

    // Asynchronous: the new size shows two frames later, screen and camera alike.
    host.GetScreen().SetResolution(120, 150, true);
    host.Run(2);
    EXPECT_EQ(host.GetScreen().Width(), 240);
    host.Run(1);
    EXPECT_EQ(host.GetScreen().Width(), 120);
    EXPECT_EQ(host.Renderer().Screen().Height(), 150);
    EXPECT_EQ(host.GetCameras().Main().PixelWidth(), 120);
}

TEST_F(HeadlessRun, RoutinesKeepTheirOrderAndTheRealClockPacesFrames) {
    TrivialApp app;
    HeadlessOptions o = Options();
    o.realClock = true;
    HeadlessHost host(app, o);
    EXPECT_EQ(host.VirtualClock(), nullptr);
    std::string seen;
    // Adds a new routine from inside a running one. Frame 1 gives "ab"; in frame 2 `a` runs for
    // the last time (three characters by then), then `b`, then the first `c`; frame 3 gives "bc"
    // with the second `c`. An added routine thus waits for the next frame.
    host.AddFrameRoutine([&] {
        seen += 'a';
        host.AddFrameRoutine([&] {
            seen += 'c';
            return false;
        });
        return seen.size() < 2;
    });
    host.AddFrameRoutine([&] {
        seen += 'b';
        return true;
    });
    host.GetScreen().SetTargetFrameRate(100);
    // Timed from before the first frame: a late frame only moves the pace later, so a loaded
    // machine cannot make four paced frames take less than their 40 ms (less a millisecond
    // of rounding in the last wait).
    const double start = host.GetClock().SecondsSinceStart();
    // Pacing has to hold across separate Run calls: at 100 frames a second the three later frames
    // make only about 30 ms, less than the 35 ms asked for below.
    host.Run(1);
    host.Run(3);
    EXPECT_EQ(seen.substr(0, 7), "ababcbc");  // new routines run after the old ones
    EXPECT_GE(host.GetClock().SecondsSinceStart() - start, 0.035);
}

TEST_F(HeadlessRun, LateRoutinesRunAfterTheUpdatesAndTargetsStayWithinTheLargestSide) {
    TrivialApp app;
    HeadlessOptions o = Options();
    o.maxRenderTargetSize = 1024;
    o.deviceModel = "motorola Nexus 6";
    HeadlessHost host(app, o);
    // Writes into the application's own log, so that the routine's place among the callbacks can
    // be read from a single sequence.
    host.AddLateFrameRoutine([&] {
        app.log.push_back("layout");
        return true;
    });
    host.Run(1);
    std::vector<std::string> steps;
    for (const auto& s : app.log)
        if (s == "update" || s == "late" || s == "layout" || s == "before")
            steps.push_back(s);
    EXPECT_EQ(steps, (std::vector<std::string>{"update", "late", "layout", "before"}));
    EXPECT_EQ(host.GetScreen().MaxRenderTargetSize(), 1024);
    EXPECT_EQ(host.GetDevice().DeviceModel(), "motorola Nexus 6");
    // Each side is limited on its own: 4096 becomes 1024 while 512 stays, so the proportions are
    // not kept.
    auto big = host.GetGraphics().CreateRenderTexture(4096, 512, 24, TextureFormat::ARGB32);
    EXPECT_EQ(big->Width(), 1024);  // a larger side gets the largest there is
    EXPECT_EQ(big->Height(), 512);
    EXPECT_EQ(HeadlessOptions().maxRenderTargetSize, 2048);
}

TEST_F(HeadlessRun, DialogsAndPanelsAnswerFromTheScript) {
    TrivialApp app;
    HeadlessHost host(app, Options());
    // Answers are queued before the asks because the calls below return their result at once, with
    // no frame in between.
    host.Phone().AnswerDialog(4);
    host.Phone().AnswerFep({true, "ケーキ"});
    host.Phone().AnswerLanguage({-1, "packs/fr"});
    host::Device& d = host.GetDevice();
    EXPECT_EQ(d.ShowDialog(0, "確認", "保存しますか", {"はい", "いいえ"}), 4);
    const FepResult r = d.AskText({"名前", "", 2, "", "", 10});
    EXPECT_TRUE(r.positive);
    EXPECT_EQ(r.text, "ケーキ");
    const LanguageAnswer lang = d.AskLanguage({{"日本語", "English"}, 0, "", 0});
    EXPECT_EQ(lang.choice, -1);
    EXPECT_EQ(lang.text, "packs/fr");
    // An ask the script does not answer names itself and gets no answer.
    std::vector<std::string> faults;
    host.Phone().SetUnansweredHandler([&](const std::string& f) { faults.push_back(f); });
    // The queued answer was used up by the first dialog, so this one goes to the handler and
    // returns 2, whereas the unanswered text and language asks come back negative and without a
    // choice.
    EXPECT_EQ(d.ShowDialog(0, "again", "もう一度", {"OK"}), 2);
    EXPECT_FALSE(d.AskText({"ID", "123", 0, "", "", 9}).positive);
    EXPECT_FALSE(d.AskLanguage({{"日本語"}, 0, "", 0}).choice);
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "unanswered message ask: title \"again\", text \"もう一度\"",
                          "unanswered text input ask: title \"ID\", text \"123\"",
                          "unanswered language ask: title \"\", text \"日本語\""}));
    d.OpenUrl("https://example.invalid/");
    // Permission answers come on the next frame, never inside the request.
    host.Phone().SetPermission("CAMERA", false);
    std::vector<std::pair<std::string, bool>> answers;
    // The request takes a plain function and an untyped pointer, so the lambda captures nothing
    // and finds its list and name through this struct. Both objects have to live until the next
    // frame delivers the answers.
    struct Ctx {
        std::vector<std::pair<std::string, bool>>* out;
        std::string name;
    } cam{&answers, "CAMERA"}, mic{&answers, "RECORD_AUDIO"};
    auto record = [](void* c, bool ok) {
        auto* k = static_cast<Ctx*>(c);
        k->out->emplace_back(k->name, ok);
    };
    d.RequestPermission("CAMERA", record, &cam);
    d.RequestPermission("RECORD_AUDIO", record, &mic);
    EXPECT_TRUE(answers.empty());
    // CAMERA was set to refused above; RECORD_AUDIO was never set and is granted. The answers keep
    // the order of the requests.
    host.Run(1);
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"CAMERA", false},
                                                                  {"RECORD_AUDIO", true}}));
    // Only the last part of the name is kept, so the capture lands in the data folder's captures
    // folder whatever path is asked for.
    const std::string saved = d.SaveCapture("../../escape.png", std::vector<uint8_t>{1, 2});
    EXPECT_EQ(saved, dir / "data/captures/escape.png");
    EXPECT_TRUE(std::filesystem::exists(saved));
    const std::vector<std::string> want = {"dialog:確認",
                                           "fep:名前",
                                           "language",
                                           "dialog:again",
                                           "fep:ID",
                                           "language",
                                           "url:https://example.invalid/",
                                           "permission:CAMERA",
                                           "permission:RECORD_AUDIO",
                                           "capture:" + saved};
    EXPECT_EQ(host.Phone().Log(), want);
    // Offline web requests finish at once with an error.
    auto req = host.GetWeb().Post("http://127.0.0.1:9/", {{"keyword1", "a"}});
    // Done without a frame having run, so a caller that polls must be ready for a request that is
    // complete, with an error, as soon as it is made.
    EXPECT_TRUE(req->IsDone());
    EXPECT_FALSE(req->Error().empty());
}

TEST_F(HeadlessRun, FramesAreWrittenAsPng) {
    TrivialApp app;
    HeadlessOptions o = Options();
    HeadlessHost host(app, o);
    host.Script().Tap(0, 40, 260);
    host.GetDevice().CaptureScreenshot(dir / "shot.png");
    host.Run(2);
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
    const std::string path = dir / "frame.png";
    host.SaveFramePng(path);
    const auto png = ReadFileBytes(path);
    auto img = soft::DecodePng(png);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 240);
    EXPECT_EQ(img->height, 300);
    // The first quad (y up from the bottom) and the translucent one over it.
    const Color red = UnpackRgba(img->at(40, 120));
    EXPECT_NEAR(red.r, 0.9f, 0.01f);
    const Color mixed = UnpackRgba(img->at(110, 100));
    // 60 % of the second quad over 40 % of the first: red 0.36 + 0.12 = 0.48, blue 0.12 + 0.60 =
    // 0.72. The tolerance leaves room for rounding to eight bits, where one step is about 0.004.
    EXPECT_NEAR(mixed.r, 0.9f * 0.4f + 0.2f * 0.6f, 0.01f);
    EXPECT_NEAR(mixed.b, 0.3f * 0.4f + 1.0f * 0.6f, 0.01f);
    // The GUI box near the top, with dark glyph pixels in the label's line.
    const Color box = UnpackRgba(img->at(200, 300 - 1 - 280));
    EXPECT_GT(box.r, 0.8f);
    int dark = 0;
    for (int y = 300 - 1 - 240; y <= 300 - 1 - 216; ++y) {
        for (int x = 16; x < 200; ++x) {
            // Each comparison adds 0 or 1. The text has a red of 0.1 on a box of at least 0.85, so
            // 0.3 counts the solid parts of the glyphs and leaves out their pale edges.
            dark += UnpackRgba(img->at(x, y)).r < 0.3f;
        }
    }
    EXPECT_GT(dark, 100);
    // The temporary folder goes away with the test; setting this variable keeps a copy of the
    // frame to look at.
    if (const char* keep = std::getenv("SWEETSHOP_KEEP_FRAME")) {
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
    }

    // Three times the size: every pixel a 3 × 3 block of its colour.
    const std::string big = dir / "big.png";
    host.SaveFramePng(big, 3);
    auto large = soft::DecodePng(ReadFileBytes(big));
    ASSERT_TRUE(large);
    EXPECT_EQ(large->width, 720);
    EXPECT_EQ(large->height, 900);
    // d runs over the nine pixels of a block, d % 3 as the column and d / 3 as the row. (239, 299)
    // is the far corner, where a size or offset wrong by one would show.
    for (const auto& [x, y] : {std::pair{40, 120}, {110, 100}, {200, 19}, {239, 299}})
        for (int d = 0; d < 9; ++d)
            ASSERT_EQ(large->at(x * 3 + d % 3, y * 3 + d / 3), img->at(x, y)) << x << "," << y;
    // A scale of 3 is accepted and 9 is refused with an exception.
    EXPECT_THROW(host.SaveFramePng(big, 9), std::invalid_argument);
}

}  // namespace
}  // namespace host::headless
