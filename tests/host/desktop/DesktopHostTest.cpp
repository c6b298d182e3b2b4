/*
 * Drives the desktop host with scripted SDL events and checks what the application sees, what the
 * window shows and how the host ends. The helpers push mouse, key, text and window events, and
 * RunFrames or Run then lets the host turn them into the per-frame records in app.frames, so an
 * event has to be pushed before the frames meant to see it. A dialog blocks the application
 * callback that opened it. Its input therefore comes from the dialog observer, which runs when the
 * dialog is drawn and can push the next click or key from there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "host/soft/Png.h"
#include "tests/host/desktop/SdlDriver.h"

namespace host::desktop::testing {
namespace {

bool Has(const std::vector<KeyCode>& v, KeyCode k) {
    return std::find(v.begin(), v.end(), k) != v.end();
}
bool Has(const std::vector<GuiEventType>& v, GuiEventType t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}

using DesktopHostTest = SdlTest;

DesktopOptions Sized(int w, int h, ScaleSetting scale = {}) {
    DesktopOptions o;
    o.windowWidth = w;
    o.windowHeight = h;
    o.scale = scale;
    return o;
}

// Pushed events after the first 10 frames reach the host's per-frame state at the
// expected screen pixels, with the GUI events the framework polls for.
TEST_F(DesktopHostTest, ScriptedInputReachesTheFrames) {
    DesktopHost& h = Open(Sized(480, 600));
    h.RunFrames(10);
    // Press and release are both queued before the next frame runs. The host spreads them over two
    // frames, so the press shows in frame 10 and the release in frame 11, and a game that polls
    // once a frame misses neither.
    Button(true, At(30, 40));  // a click within one frame
    Button(false, At(30, 40));
    h.RunFrames(3);  // frames 10 to 12
    Button(true, At(200, 280));
    h.RunFrames(1);
    Button(false, At(200, 280));  // and across two
    h.RunFrames(2);               // 13 to 15
    // A drag across the touch area (y up 100..200 is rows 100..199 from the top).
    Button(true, At(70, 150));
    h.RunFrames(1);  // 16
    for (int col : {100, 130, 170}) {
        Motion(At(col, 150));
        h.RunFrames(1);  // 17 to 19
    }
    Button(false, At(170, 150));
    h.RunFrames(2);  // 20, 21
    Tap(SDLK_RETURN);
    h.RunFrames(3);  // 22 to 24
    Tap(SDLK_ESCAPE);
    h.RunFrames(2);  // 25, 26
    Tap(SDLK_F1);
    h.RunFrames(3);  // 27 to 29
    // No further key event is pushed until the release, so the twelve held frames checked below
    // come from the host's own key state.
    Key(SDLK_RIGHT, true);
    h.RunFrames(12);  // 30 to 41
    Key(SDLK_RIGHT, false);
    h.RunFrames(3);  // 42 to 44
    Wheel(1);
    h.RunFrames(2);  // 45, 46

    const auto& f = app.frames;
    // The frame numbers in the checks below rest on this total. Adding or removing a RunFrames
    // call above shifts every index after it.
    ASSERT_EQ(f.size(), 47u);
    for (int i = 0; i < 10; ++i) {
        // With no input a frame carries exactly one GUI event, the repaint.
        EXPECT_TRUE(f[size_t(i)].events == std::vector{GuiEventType::Repaint}) << i;
    }
    EXPECT_TRUE(f[10].down && f[10].held && !f[10].up);
    EXPECT_EQ(f[10].x, 30.5f);
    // Rows are pushed counting from the top, while the application's y runs up from the bottom.
    // Row 40 of 300 is therefore 299 - 40 = 259, plus 0.5 for the pixel's centre.
    EXPECT_EQ(f[10].y, 299 - 40 + 0.5f);
    EXPECT_TRUE(f[10].events == (std::vector{GuiEventType::MouseDown, GuiEventType::Repaint}));
    EXPECT_TRUE(f[11].up && !f[11].held);
    EXPECT_TRUE(Has(f[11].events, GuiEventType::MouseUp));
    EXPECT_FALSE(f[12].up || f[12].down);
    EXPECT_TRUE(f[13].down);
    EXPECT_EQ(f[13].x, 200.5f);
    EXPECT_EQ(f[13].y, 19.5f);
    EXPECT_TRUE(f[14].up);

    EXPECT_TRUE(f[16].down && f[16].inArea);
    for (int i = 17; i <= 19; ++i) {
        EXPECT_TRUE(f[size_t(i)].held && f[size_t(i)].inArea) << i;
        // The whole list is compared, so a second drag event or a stray press in one of these
        // frames fails too.
        EXPECT_TRUE(f[size_t(i)].events ==
                    (std::vector{GuiEventType::MouseDrag, GuiEventType::Repaint}))
            << i;
    }
    EXPECT_EQ(f[19].x, 170.5f);
    EXPECT_TRUE(f[20].up && Has(f[20].events, GuiEventType::MouseUp));

    EXPECT_TRUE(Has(f[22].keysDown, KeyCode::Return));
    // A key press reaches the GUI as an event of type Other, in the same frame as the polled key.
    EXPECT_TRUE(Has(f[22].events, GuiEventType::Other));
    EXPECT_TRUE(Has(f[23].keysUp, KeyCode::Return));
    EXPECT_TRUE(Has(f[25].keysDown, KeyCode::Escape));
    EXPECT_TRUE(Has(f[27].keysDown, KeyCode::LeftShift)) << "F1 is soft key 1";
    EXPECT_TRUE(Has(f[28].keysUp, KeyCode::LeftShift));
    EXPECT_TRUE(Has(f[30].keysDown, KeyCode::RightArrow));
    for (int i = 30; i <= 41; ++i) {
        EXPECT_TRUE(Has(f[size_t(i)].keysHeld, KeyCode::RightArrow)) << i;
    }
    EXPECT_TRUE(Has(f[42].keysUp, KeyCode::RightArrow));
    EXPECT_EQ(f[45].wheel, 1.0f);
    // The wheel value belongs to one frame and falls back to 0 without any event to end it.
    EXPECT_EQ(f[46].wheel, 0.0f);
}

// After a frame, every window pixel is the renderer's pixel under the picture mapping
// (rows flipped), and the bars are black.
TEST_F(DesktopHostTest, WindowShowsTheRenderedFrame) {
    // The cases are an exact fit, a fixed scale with room to spare (3 times 240x300 is 720x900 in
    // a 760x920 window) and a fractional fit (480 / 300 = 1.6, so the picture is 384 wide in 500
    // columns).
    struct Case {
        int w, h;
        ScaleSetting scale;
    } cases[] = {{240, 300, {ScaleSetting::Mode::Fixed, 1}},
                 {760, 920, {ScaleSetting::Mode::Fixed, 3}},
                 {500, 480, {ScaleSetting::Mode::Fit, 1}}};
    for (const Case& c : cases) {
        // The old host goes before the next one opens, and the records are cleared so that each
        // case starts with no frames.
        host.reset();
        app.frames.clear();
        DesktopHost& h = Open(Sized(c.w, c.h, c.scale));
        h.RunFrames(3);
        SDL_Surface* s = SDL_GetWindowSurface(Win());
        ASSERT_EQ(s->w, c.w);
        const auto& frame = h.Renderer().Screen().surface();
        const PictureRect pic = h.CurrentPicture();
        int mismatches = 0;
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                // Adding 0.5 samples the centre of the window pixel. Its corner would sit on the
                // border between two screen pixels at whole scales, where rounding could pick
                // either.
                const ScreenPoint p = SurfaceToScreen(pic, 240, 300, x + 0.5, y + 0.5);
                uint32_t want = 0;
                if (p.inside) {
                    const uint32_t q = frame.pixels[size_t(int(p.y) * 240 + int(p.x))];
                    // The renderer keeps red in the low byte and the window keeps it in bits 16 to
                    // 23, so red and blue change places, green stays and alpha is dropped:
                    // 0xff0000ff becomes 0x00ff0000.
                    want = (q & 0xff) << 16 | (q & 0xff00) | ((q >> 16) & 0xff);
                }
                // Mismatches are summed up and checked once per case, so a wrong mapping reports
                // one count instead of a failure for every pixel.
                mismatches += SurfacePixel(x, y) != want;
            }
        }
        EXPECT_EQ(mismatches, 0) << c.w << "x" << c.h;
    }
}

// Resizing keeps the screen; clicks at pixel centres land on those pixels, and a
// press in the bars is no press.
TEST_F(DesktopHostTest, ResizedWindowMapsClicksToScreenPixels) {
    for (auto mode : {ScaleSetting::Mode::Largest, ScaleSetting::Mode::Fit}) {
        host.reset();
        app.frames.clear();
        DesktopHost& h = Open(Sized(0, 0, {mode, 1}));
        h.RunFrames(1);
        for (const SDL_Point size :
             {SDL_Point{240, 300}, {1000, 700}, {700, 1000}, {500, 500}, {2000, 1100}}) {
            SDL_SetWindowSize(Win(), size.x, size.y);
            // The host needs frames to take up the new size before its picture rectangle is read.
            // At uses the mapping too, so clicks aimed earlier could miss.
            h.RunFrames(2);
            ASSERT_EQ(SDL_GetWindowSurface(Win())->w, size.x);
            EXPECT_EQ(h.GetScreen().Width(), 240);
            const PictureRect pic = h.CurrentPicture();
            // 240x300 is 4 to 5. Cross-multiplying keeps the check in whole numbers.
            EXPECT_EQ(pic.width * 5, pic.height * 4);
            for (const SDL_Point px : {SDL_Point{0, 0}, {239, 299}, {120, 150}}) {
                Button(true, At(px.x, px.y));
                Button(false, At(px.x, px.y));
                h.RunFrames(2);
                // Of the two frames just run, the first holds the press and the last the release,
                // so the press is the second record from the end.
                const Seen& s = app.frames[app.frames.size() - 2];
                EXPECT_TRUE(s.down);
                EXPECT_EQ(int(s.x), px.x) << size.x << "x" << size.y;
                // Turns the application's upward y back into a row from the top: row 0 is seen as
                // 299.5, cut to 299, and 299 - 299 = 0.
                EXPECT_EQ(299 - int(s.y), px.y) << size.x << "x" << size.y;
            }
            // A window that the picture fills, such as 240x300, has no bars to click. Otherwise
            // the point is the middle of the left or the top bar: in Fit mode a 1000x700 window
            // has a 560x700 picture at x = 220, so the click goes to (110, 350).
            if (pic.x > 0 || pic.y > 0) {
                const SDL_Point bar =
                    pic.x > 0 ? SDL_Point{pic.x / 2, size.y / 2} : SDL_Point{size.x / 2, pic.y / 2};
                Button(true, bar);
                Button(false, bar);
                h.RunFrames(2);
                EXPECT_FALSE(app.frames[app.frames.size() - 2].down || app.frames.back().up);
            }
        }
    }
}

// A yes/no question over the dimmed frame: a click on はい gives 4, Escape gives 8.
TEST_F(DesktopHostTest, MessageDialogAnswersByMouseAndKey) {
    DesktopHost& h = Open();
    std::vector<int> answers;
    int draws = 0;
    uint32_t before = 0, dimmed = 0, centre = 0;
    app.onUpdate = [&](int frame) {
        if (frame == 3 || frame == 4) {
            // Read before the dialog draws, so this is the window as the previous frame left it,
            // which the dimmed pixel is compared with.
            before = SurfacePixel(2, 2);
            answers.push_back(h.GetDevice().ShowDialog(3, "確認", "ゲームを終了します", {}));
        }
    };
    h.SetDialogObserver([&] {
        // The count runs on across both questions: the click is pushed on the first draw and
        // answers the question of frame 3, and Escape is left for the one of frame 4.
        if (++draws == 1) {
            dimmed = SurfacePixel(2, 2);
            const RectInt yes = h.DialogButtons().at(0);
            centre = SurfacePixel(yes.x + 1, yes.y - 2);  // the box's margin over the button
            const SDL_Point at{yes.x + yes.width / 2, yes.y + yes.height / 2};
            Button(true, at);
            Button(false, at);
        } else if (draws == 2) {
            Tap(SDLK_ESCAPE);
        }
    });
    h.RunFrames(6);
    EXPECT_EQ(answers, (std::vector<int>{4, 8}));
    // A black pixel stays black when dimmed, which would let the next check pass without any
    // dimming.
    ASSERT_NE(before, 0u);
    // Each channel is halved by one shift of the whole word. The mask removes the bit that slides
    // in from the channel above: 0xff8040 >> 1 is 0x7fc020, and masked it is 0x7f4020.
    EXPECT_EQ(dimmed, (before >> 1) & 0x7f7f7f) << "the frame is dimmed under the box";
    EXPECT_EQ(centre, 0xf4efe6u) << "the box";
    // The game saw neither the click nor the key.
    for (const Seen& s : app.frames) {
        EXPECT_FALSE(s.down || s.up || !s.keysDown.empty());
    }
}

TEST_F(DesktopHostTest, TextPanelTakesTheImesText) {
    DesktopHost& h = Open();
    FepResult result;
    app.onUpdate = [&](int frame) {
        if (frame == 2) {
            TextAsk ask;
            ask.mode = 2;
            ask.maxLength = 12;
            result = h.GetDevice().AskText(ask);
        }
    };
    int draws = 0;
    h.SetDialogObserver([&] {
        if (++draws == 1) {
            // The first event is only the composition and the second commits it. The result below
            // holds the word once, so composing text must not be added to the field itself.
            Text(SDL_TEXTEDITING, "さくら");
            Text(SDL_TEXTINPUT, "さくら");
            Tap(SDLK_RETURN);
        }
    });
    h.RunFrames(4);
    EXPECT_TRUE(result.positive);
    EXPECT_EQ(result.text, "さくら");
    EXPECT_GE(draws, 3) << "redrawn with the composition and the committed text";
}

// The bridge's text ask shows its title and captions; the negative caption answers
// {false, text}. Without captions the host's own stand.
TEST_F(DesktopHostTest, TextPanelShowsTheAsksTitleAndCaptions) {
    DesktopHost& h = Open();
    std::vector<FepResult> results;
    app.onUpdate = [&](int frame) {
        if (frame == 2) {
            TextAsk ask;
            ask.title = "名前";
            ask.text = "みか";
            ask.mode = 2;
            ask.positive = "決定";
            ask.negative = "戻る";
            results.push_back(h.GetDevice().AskText(ask));
            // The second ask opens in the same update, as soon as the first is answered. Its empty
            // title is how the observer tells the two apart.
            results.push_back(h.GetDevice().AskText(TextAsk{}));
        }
    };
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> captions;
    h.SetDialogObserver([&] {
        titles.push_back(h.DialogTitle());
        captions.push_back(h.DialogCaptions());
        if (titles.size() == 1) {
            const RectInt back = h.DialogButtons().at(1);
            Button(true, {back.x + back.width / 2, back.y + back.height / 2});
            Button(false, {back.x + back.width / 2, back.y + back.height / 2});
        } else if (titles.back().empty()) {
            Tap(SDLK_RETURN);
        }
    });
    h.RunFrames(4);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].positive);
    // The text comes back on the negative answer as well, so a caller has to look at positive
    // before using it.
    EXPECT_EQ(results[0].text, "みか");
    EXPECT_TRUE(results[1].positive);
    EXPECT_EQ(titles.front(), "名前");
    EXPECT_EQ(captions.front(), (std::vector<std::string>{"決定", "戻る"}));
    EXPECT_EQ(titles.back(), "");
    EXPECT_EQ(captions.back(), (std::vector<std::string>{"OK", "キャンセル"}));
}

// The bridge's language ask is the in-window list: a choice is its index, backing out
// chooses nothing.
TEST_F(DesktopHostTest, LanguageAskIsTheList) {
    DesktopHost& h = Open();
    std::vector<LanguageAnswer> answers;
    app.onUpdate = [&](int frame) {
        if (frame == 1 || frame == 2) {
            LanguageAsk ask;
            ask.names = {"日本語", "English", "繁體中文"};
            ask.index = 2;
            answers.push_back(h.GetDevice().AskLanguage(ask));
        }
    };
    std::vector<std::string> titles;
    h.SetDialogObserver([&] {
        titles.push_back(h.DialogTitle());
        // The answer is stored only after AskLanguage returns, so an empty list here means the
        // first ask is still open.
        if (answers.empty()) {
            // The keys go in on the first draw alone. Up moves the choice from 2 to 1, and pushing
            // it again on the redraw could move it on to 0.
            if (titles.size() == 1) {
                Tap(SDLK_UP);
                Tap(SDLK_RETURN);
            }
        } else if (titles.size() == 3) {
            // Draws 1 and 2 belong to the first list, before and after Up, so the third is the
            // second list's first.
            Tap(SDLK_ESCAPE);
        }
    });
    h.RunFrames(4);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].choice, std::optional<int>(1));
    EXPECT_EQ(answers[0].text, "");
    EXPECT_EQ(answers[1].choice, std::nullopt);
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.front(), "言語");
}

TEST_F(DesktopHostTest, LanguageListChoosesByKeyAndMouse) {
    DesktopHost& h = Open();
    const std::vector<std::string> names = {"日本語", "English", "繁體中文"};
    std::vector<int> chosen;
    app.onUpdate = [&](int frame) {
        if (frame >= 1 && frame <= 3) {
            // Every list starts at index 1. Down and Return give 2, a click on the first row gives
            // 0, and Escape gives -1.
            chosen.push_back(h.RunList("言語", names, 1));
        }
    };
    int draws = 0, round = 0;
    h.SetDialogObserver([&] {
        ++draws;
        // Each round pushes its input once, however often the list is redrawn. The draw counts
        // keep a later round's input from going to a list that is still being redrawn for the
        // round before.
        if (round == 0) {
            round = 1;
            Tap(SDLK_DOWN);
            Tap(SDLK_RETURN);
        } else if (round == 1 && draws > 2) {
            round = 2;
            const RectInt first = h.DialogButtons().at(0);
            Button(true, {first.x + 4, first.y + first.height / 2});
            Button(false, {first.x + 4, first.y + first.height / 2});
        } else if (round == 2 && draws > 4) {
            round = 3;
            Tap(SDLK_ESCAPE);
        }
    });
    h.RunFrames(5);
    EXPECT_EQ(chosen, (std::vector<int>{2, 0, -1}));
}

// The close button asks; yes runs the quit handler once and ends with status 0 and
// nothing temporary left; no keeps the game going.
TEST_F(DesktopHostTest, CloseAsksAndQuitsCleanly) {
    DesktopHost& h = Open();
    app.askOnClose = true;
    int draws = 0;
    h.SetDialogObserver([&] {
        const RectInt b = h.DialogButtons().at(++draws == 1 ? 1 : 0);  // いいえ, then はい
        Button(true, {b.x + b.width / 2, b.y + b.height / 2});
        Button(false, {b.x + b.width / 2, b.y + b.height / 2});
    });
    h.RunFrames(2);
    Window(SDL_WINDOWEVENT_CLOSE);
    // The question opens and is answered within these frames. Answering no leaves Quit false, so
    // the same host can be asked again.
    h.RunFrames(5);
    EXPECT_EQ(app.lastAnswer, 8);
    EXPECT_FALSE(h.Quit());
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(app.lastAnswer, 4);
    EXPECT_EQ(app.quits, 1);
    EXPECT_EQ(app.closeRequests, 2);
    // The host has already quit, so this call returns the same status without running the handler
    // again.
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(app.quits, 1) << "the quit handler runs once";
    int temporaries = 0, files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
        // The folder is walked with its subfolders, because a leftover from an interrupted write
        // would lie beside the file it was meant to replace.
        temporaries += e.path().filename().string().find(".tmp-") != std::string::npos;
        files += e.is_regular_file();
    }
    EXPECT_EQ(temporaries, 0);
    EXPECT_GE(files, 1) << "the preferences were saved";
}

TEST_F(DesktopHostTest, CloseWithoutAQuestionAndTermination) {
    DesktopHost& h = Open();
    h.RunFrames(1);
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(app.quits, 1);
    // The first host is closed before a second one opens on the same data folder.
    host.reset();
    TestApp other;
    std::string error;
    DesktopOptions o;
    o.dataPath = dir.path();
    o.log = [](const std::string&) {};
    auto second = DesktopHost::Open(other, o, error);
    ASSERT_TRUE(second);
    second->RequestTerminate();  // as SIGTERM: no question
    // The application would ask if it were told of a close. That closeRequests stays 0 shows that
    // termination goes past the question.
    other.askOnClose = true;
    EXPECT_EQ(second->Run(), 0);
    EXPECT_EQ(other.quits, 1);
    EXPECT_EQ(other.closeRequests, 0);
}

// A signal is handed to the application between frames, once: one that comes
// while the application saves on its way out waits for it, and one that comes
// while a dialog is open closes the dialog as back does.
TEST_F(DesktopHostTest, ASignalIsHandedToTheApplicationOnceAndWaitedFor) {
    struct sigaction before[3];
    const int kinds[3] = {SIGTERM, SIGINT, SIGHUP};
    for (int i = 0; i < 3; ++i) {
        // With a null new action the call only reads the current handler. Handlers belong to the
        // whole process, so they are kept here and put back at the end of the test.
        sigaction(kinds[i], nullptr, &before[i]);
    }
    InstallTerminationSignals();
    DesktopHost& h = Open();
    h.RunFrames(1);
    // -1 means no signal has been handed over yet. onTerminate sets it to 0, and from then on each
    // update counts one frame of the way out.
    int endingFrames = -1, afterQuit = 0;
    app.onTerminate = [&] {
        endingFrames = 0;
        // True tells the host that the application ends by itself, so the host keeps running
        // frames until RequestQuit.
        return true;
    };
    app.onUpdate = [&](int) {
        if (endingFrames < 0) {
            return;
        }
        if (++endingFrames == 2) {
            ::raise(SIGINT);  // during the save: waits for it
        }
        if (endingFrames == 4) {
            app.host->RequestQuit();  // saved: the application quits itself
        }
        // Counts updates that come after the quit request of the fourth frame. The expected 0
        // means that no further frame runs.
        afterQuit += endingFrames > 4;
    };
    ::raise(SIGHUP);
    // SIGHUP was raised before this call and only noted. Run hands it over, and the way out then
    // takes four updates, with SIGINT arriving in the second.
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(app.terminateRequests, 1) << "the second signal is not handed";
    EXPECT_EQ(endingFrames, 4) << "the host ran the application's way out to its end";
    EXPECT_EQ(afterQuit, 0);
    EXPECT_EQ(app.quits, 1);
    host.reset();

    // A dialog on screen when the signal comes: answered as back, then handed.
    InstallTerminationSignals();
    TestApp other;
    std::string error;
    DesktopOptions o;
    o.dataPath = dir.path();
    o.log = [](const std::string&) {};
    auto second = DesktopHost::Open(other, o, error);
    ASSERT_TRUE(second);
    other.askOnClose = true;
    second->RunFrames(1);
    bool raised = false;
    second->SetDialogObserver([&] {
        // The observer can run again on a redraw, so the flag keeps this to a single signal.
        if (!raised) {
            raised = true;
            ::raise(SIGTERM);
        }
    });
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // The event names the second host's own window, which is a local of this test and not the
    // fixture's.
    e.window.windowID = SDL_GetWindowID(second->Window());
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
    // The close event opens the question, its first draw raises SIGTERM, the question closes with
    // no, and only then is the signal handed to the application.
    EXPECT_EQ(second->Run(), 0);
    EXPECT_TRUE(raised);
    EXPECT_EQ(other.lastAnswer, kButtonNo) << "the question closed as with back";
    EXPECT_EQ(other.terminateRequests, 1);
    EXPECT_EQ(other.quits, 1);
    InstallTerminationSignals();  // counted from zero again, for the tests after this one
    for (int i = 0; i < 3; ++i) {
        sigaction(kinds[i], &before[i], nullptr);
    }
}

TEST_F(DesktopHostTest, ScreenshotKeyWritesTheFrame) {
    DesktopOptions o;
    o.screenshotFolder = dir / "shots";
    DesktopHost& h = Open(o);
    h.RunFrames(2);
    Key(SDLK_F10, true);
    h.RunFrames(1);
    // This is a copy, taken before any further frame is drawn, so it holds the same picture that
    // the key saved.
    const auto frame = h.Renderer().Screen().surface().pixels;
    // Has to come before the folder is listed, since the file need not be finished when the frame
    // ends.
    h.FlushScreenshots();
    std::vector<std::string> shots;
    for (const auto& e : std::filesystem::directory_iterator(dir / "shots")) {
        shots.push_back(e.path().string());
    }
    ASSERT_EQ(shots.size(), 1u);
    std::ifstream in(shots[0], std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const auto img = soft::DecodePng(bytes);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 240);
    // The decoded image has the renderer's own row and channel order, so the two compare directly,
    // without the swap that window pixels need.
    EXPECT_EQ(img->pixels, frame);
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [&](const std::string& l) {
        return l.find(shots[0]) != std::string::npos;
    })) << "its path is logged";
}

// The window's full screen is the player's: the application's flag (the
// phone's status bar, which the game's layout sets every time it lays out)
// neither turns it off nor on.
TEST_F(DesktopHostTest, AltEnterTogglesFullScreenWithoutReachingTheGame) {
    DesktopHost& h = Open();
    h.RunFrames(1);
    EXPECT_FALSE(h.WindowFullscreen());
    Key(SDLK_RETURN, true, KMOD_LALT);
    Key(SDLK_RETURN, false, KMOD_LALT);
    h.RunFrames(2);
    EXPECT_TRUE(h.WindowFullscreen());
    EXPECT_FALSE(h.GetScreen().Fullscreen()) << "the application's flag is its own";
    h.GetScreen().SetResolution(240, 300, false);  // the plug-in's switch
    h.RunFrames(2);
    EXPECT_TRUE(h.WindowFullscreen()) << "the layout does not undo the player's choice";
    // Now the flag is set the other way round: it is true while the right Alt key takes the window
    // out of full screen, and it has to stay true.
    h.GetScreen().SetResolution(240, 300, true);
    EXPECT_TRUE(h.GetScreen().Fullscreen());
    Key(SDLK_RETURN, true, KMOD_RALT);
    Key(SDLK_RETURN, false, KMOD_RALT);
    h.RunFrames(2);
    EXPECT_FALSE(h.WindowFullscreen());
    EXPECT_TRUE(h.GetScreen().Fullscreen());
    for (const Seen& s : app.frames) {
        // Return is part of the shortcut, so it must not show up as a key press in any frame.
        EXPECT_TRUE(s.keysDown.empty());
    }
    EXPECT_EQ(h.GetDevice().GetPlatform(), Platform::DesktopPlayer);
    EXPECT_FALSE(h.GetScreen().MultiTouchEnabled());
}

TEST_F(DesktopHostTest, FocusMinimiseAndResolutionChanges) {
    DesktopHost& h = Open();
    h.RunFrames(1);
    // The key is never released by an event. Its release has to come from the loss of focus, or
    // the game would see it held for good.
    Key(SDLK_z, true);
    h.RunFrames(1);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    h.RunFrames(1);
    EXPECT_TRUE(Has(app.frames.back().keysUp, KeyCode::Z)) << "held keys go up with the focus";
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    h.RunFrames(1);
    EXPECT_EQ(app.lifecycle, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    // A new rendering size is reported two frames later, and the picture follows it.
    h.GetScreen().SetResolution(480, 600, false);
    h.RunFrames(1);
    EXPECT_EQ(h.GetScreen().Width(), 240);
    h.RunFrames(1);
    EXPECT_EQ(h.GetScreen().Width(), 480);
    EXPECT_EQ(h.GetScreen().Dpi(), 320.0f);
    EXPECT_EQ(h.Renderer().Screen().Width(), 480);
    // Aims at the top right pixel of the new size: column 479 gives x = 479.5 and row 0 gives y =
    // 599.5. The old 240x300 mapping could not produce either.
    Button(true, At(479, 0));
    h.RunFrames(1);
    EXPECT_EQ(app.frames.back().x, 479.5f);
    EXPECT_EQ(app.frames.back().y, 599.5f);
}

TEST_F(DesktopHostTest, SoundDeviceOpensAndPlays) {
    DesktopHost& h = Open();
    EXPECT_TRUE(h.HasSoundDevice());
    h.RunFrames(1);
    auto source = h.GetAudio().CreateSource();
    std::vector<int16_t> s(2 * 480, 1000);
    source->SetClip(std::make_shared<PcmClip>("short", kMixRate, std::move(s)));
    source->Play();
    // The dummy device drains in real time: 10 ms of sound ends well within a second.
    for (int i = 0; i < 100 && source->IsPlaying(); ++i) {
        // The loop gives up after 100 waits of 10 ms, so a device that never drains fails the
        // check below instead of hanging the test.
        SDL_Delay(10);
    }
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace host::desktop::testing
