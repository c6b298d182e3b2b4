/*
 * Wraps the test application with input replay, a saved touch count, a step script and a digest of
 * the run. The constructor parses the script, and AttachHeadless turns its steps into
 * frame-numbered input and routines. OnCreate sets up the replay and routes the mouse through it,
 * so each update sees recorded or live input alike. Repaints feed the digest, which is finished at
 * the end of a played replay or at quit, and failures noted along the way decide the exit status.
 */
#include "tests/host/desktop/demo/DemoApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "framework/core/HostContext.h"
#include "framework/debug/ActionReplay.h"
#include "framework/input/TouchInput.h"
#include "framework/resource/Storage.h"
#include "host/headless/HeadlessHost.h"

namespace host::desktop::testing {

namespace {

using tovel::vanta::ui::ActionReplay;
using tovel::vanta::util::Storage;

void Say(const std::string& line) {
    std::fprintf(stderr, "desktop_demo: %s\n", line.c_str());
}

// Frames 100, 200 and so on are hashed, plus the final frame whatever its number.
constexpr int kHashEvery = 100;

}  // namespace

// Makes the host the current one for framework code for as long as this object lives.
struct DemoApp::Context {
    explicit Context(Host& h) : scope(&h) {}
    core::HostContext::Scope scope;
    bool held = false;  // the replayed left button last frame
};

// A bad script does not stop construction; it is remembered so that the run can quit and report it
// through ExitStatus.
DemoApp::DemoApp(const LaunchOptions& o)
    : app_(o.seed.value_or(1)),
      options_(o),
      replay_(o.replayRecord || !o.replayPlay.empty() || o.replayCapture) {
    if (!o.script.empty() && !LoadScript(o.script)) {
        badScript_ = true;
    }
}

DemoApp::~DemoApp() {
    // The replay's statics outlive the host the context names.
    context_.reset();
}

// Stops at the first line it cannot read. Blank lines and lines starting with # are skipped but
// still counted, so the reported number matches the file.
bool DemoApp::LoadScript(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') {
            continue;
        }
        Step s{};
        bool ok = true;
        if (word == "tap") {
            s.kind = Step::Kind::Tap;
            ok = bool(words >> s.x >> s.y);
        } else if (word == "wait") {
            s.kind = Step::Kind::Wait;
            ok = bool(words >> s.frames) && s.frames > 0;
        } else if (word == "shot") {
            s.kind = Step::Kind::Shot;
            ok = bool(words >> s.text);
        } else if (word == "answer") {
            s.kind = Step::Kind::Answer;
            ok = bool(words >> s.text) && (s.text == "yes" || s.text == "no");
        } else if (word == "quit") {
            s.kind = Step::Kind::Quit;
        } else {
            ok = false;
        }
        // A word left over after a complete step is an error too: "tap 10 20 30" is refused.
        if (!ok || (words >> word)) {
            Say(path + ":" + std::to_string(n) + ": cannot read \"" + line + "\"");
            return false;
        }
        script_.push_back(s);
    }
    return true;
}

void DemoApp::AttachHeadless(headless::HeadlessHost& host) {
    headless_ = &host;
    if (badScript_) {
        // Quits from within the frame loop, so the run ends in the usual way; none of the script's
        // steps are scheduled.
        host.AddFrameRoutine([&host] {
            host.RequestQuit();
            return false;
        });
        return;
    }
    // The taps by frame number: nothing of the demo runs off the UI thread,
    // so a frame count decides as well as a wait for what is shown.
    const char* shots = std::getenv("SWEETSHOP_SHOTS");
    const std::string folder = shots && *shots ? shots : ".";
    int at = 0;
    std::vector<std::pair<int, Step>> timed;
    // A replay plays the recording's mouse and ends when it runs out.
    const bool playing = !options_.replayPlay.empty();
    for (const Step& s : script_) {
        // Skipped taps do not advance the frame count either, so a shot after one tap comes three
        // frames earlier than in a live run.
        if (playing && (s.kind == Step::Kind::Tap || s.kind == Step::Kind::Quit)) {
            continue;
        }
        switch (s.kind) {
            case Step::Kind::Tap:
                // Script positions count y from the top, the input script from the bottom: with a
                // height of 300, y = 100 becomes 200. "tap", "wait 10", "shot" press at frame 1,
                // release at frame 3 and capture at frame 13.
                host.Script().MouseDown(at + 1, 0, s.x, float(options_.height) - s.y);
                host.Script().MouseUp(at + 3, 0);
                at += 3;
                break;
            case Step::Kind::Wait:
                at += s.frames;
                break;
            case Step::Kind::Answer:
                // Handed over while the script is being laid out, not at frame "at", so waits
                // before it do not delay it.
                host.Phone().AnswerDialog(s.text == "yes" ? 4 : 8);
                break;
            case Step::Kind::Shot:
            case Step::Kind::Quit:
                timed.emplace_back(at, s);
                break;
        }
    }
    // Holds copies of the steps and the folder because it runs long after this method returns. The
    // steps are in frame order, and the loop takes every one that is due, so two shots for the
    // same frame are both made. A quit drops whatever follows it.
    host.AddLateFrameRoutine([this, &host, timed, folder, next = size_t(0)]() mutable {
        while (next < timed.size() && timed[next].first <= host.FrameCount()) {
            const Step& s = timed[next++].second;
            if (s.kind == Step::Kind::Quit) {
                finished_ = true;
                host.RequestQuit();
                return false;
            }
            host.Phone().CaptureScreenshot(folder + "/" + s.text + ".png");
        }
        return next < timed.size();
    });
}

void DemoApp::OnCreate(Host& h) {
    host_ = &h;
    context_ = std::make_unique<Context>(h);
    ActionReplay::InstallHooks();
    if (replay_) {
        // The three keys the replay reads at start-up, and the switch that lets it.
        ActionReplay::SetDeveloperSwitch(true);
        if (!options_.replayFolder.empty()) {
            ActionReplay::SetReplayFolder(options_.replayFolder);
        }
        Preferences& p = h.GetPreferences();
        // Written even when off, so that a setting saved by an earlier run cannot switch recording
        // on.
        p.SetString(ActionReplay::kRecordKey, options_.replayRecord ? "on" : "off");
        p.SetString(ActionReplay::kPlayKey, options_.replayPlay);
        p.SetString(ActionReplay::kCaptureKey, options_.replayCapture ? "on" : "off");
        p.Save();
    }
    try {
        ActionReplay::Init();
    } catch (const std::exception& e) {
        Say(std::string("the replay cannot start: ") + e.what());
        // Set-up carries on after a failure, because app_ still needs its host for callbacks that
        // come before the quit takes effect.
        failed_ = true;
        h.RequestQuit();
    }
    ActionReplay::Start(u"DemoTouch");
    if (ActionReplay::ActiveMode() == ActionReplay::Modes::Play) {
        const auto file = ActionReplay::ReplayFolder() / (options_.replayPlay + ".bin");
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        // The replay reports only the frames left, so the total is kept here for ReplayFrame to
        // subtract from.
        replayTotal_ = ActionReplay::Parse(bytes).frames.size();
    }
    app_.mouseSource = [this](Seen& s) {
        tovel::vanta::ui::TouchInput::MouseFrame m;
        m.held[0] = s.held;
        m.x = s.x;
        m.y = s.y;
        m.wheel = s.wheel;
        bool capture = false;
        if (!ActionReplay::StepMouse(m, capture)) {
            host_->RequestQuit();  // the replay has run out: the run ends on this frame
        }
        // The edges come from comparing with the previous frame: held states 0, 1, 1, 0 give down
        // on the second frame and up on the fourth. The stored state must therefore be updated
        // only after both are computed.
        s.down = m.held[0] && !context_->held;
        s.up = !m.held[0] && context_->held;
        context_->held = s.held = m.held[0];
        s.x = m.x;
        s.y = m.y;
        s.wheel = m.wheel;
    };
    app_.onTouch = [](int touches) {
        const std::string text = std::to_string(touches);
        // Saved as decimal text on each touch, the form OnStart reads back.
        Storage::Write(Storage::MEDIA_RECORDSTORE, false, core::String(kCountFile),
                       core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(text.data()),
                                               int32_t(text.size())));
    };
    app_.OnCreate(h);
}

void DemoApp::OnStart() {
    // A replay's start put its recording's files in place: its count.
    const core::ByteArray saved =
        Storage::Read(Storage::MEDIA_RECORDSTORE, false, core::String(kCountFile));
    // With no record yet the count stays as it is. The bytes carry no terminator, so they go
    // through a string before atoi.
    if (!saved.IsNull()) {
        app_.touches = std::atoi(std::string(saved.begin(), saved.end()).c_str());
    }
    app_.OnStart();
}

void DemoApp::OnGui(GuiEventType e) {
    // The application draws its labels during Repaint, so hashing comes after it to include them.
    app_.OnGui(e);
    if (e == GuiEventType::Repaint) {
        Hash(false);
    }
}

// While recording, the number of frames recorded so far; in play, 250 frames in total with 50 left
// gives 200.
int32_t DemoApp::ReplayFrame() const {
    if (ActionReplay::ActiveMode() == ActionReplay::Modes::Record) {
        return int32_t(ActionReplay::FramesRecorded());
    }
    return int32_t(replayTotal_ - ActionReplay::FramesLeft());
}

void DemoApp::Hash(bool last) {
    if ((options_.replayDigest.empty() && options_.replayExpect.empty()) || !headless_ ||
        digested_) {
        return;
    }
    const int32_t f = ReplayFrame();
    const auto pixels = std::span<const uint32_t>(headless_->Renderer().Screen().surface().pixels);
    // A frame can be repainted more than once; the second repaint of frame 100 is no longer above
    // hashedUpTo_ and is skipped.
    if (f > hashedUpTo_ && f % kHashEvery == 0) {
        digest_.hashes[f] = tovel::vanta::ui::FrameHash(pixels);
    }
    hashedUpTo_ = std::max(hashedUpTo_, f);
    // The end of the last frame the replay plays, before the next one finds
    // nothing left and ends the run; a recording ends at its quit.
    const bool played =
        ActionReplay::ActiveMode() == ActionReplay::Modes::Play && ActionReplay::FramesLeft() == 0;
    // Finishing sets digested_, so after a fully played replay the call from OnQuit returns early
    // and leaves the digest alone.
    if (last || played) {
        digest_.hashes[f] = tovel::vanta::ui::FrameHash(pixels);
        FinishDigest();
    }
}

// Writes the digest before comparing, so the file is there to inspect even when the comparison
// fails. Any failure here turns the exit status to 1.
void DemoApp::FinishDigest() {
    using namespace tovel::vanta::ui;
    digest_.shadow = Storage::ShadowStore();
    digested_ = true;
    if (!options_.replayDigest.empty() && !WriteDigest(options_.replayDigest, digest_)) {
        Say("--replay-digest " + options_.replayDigest + ": not written");
        failed_ = true;
    }
    if (options_.replayExpect.empty()) {
        return;
    }
    ReplayDigest expected;
    std::string error;
    if (!ReadDigest(options_.replayExpect, expected, error)) {
        Say("--replay-expect " + options_.replayExpect + ": " + error);
        failed_ = true;
        return;
    }
    const ReplayMismatch m = CompareReplays(expected, digest_);
    if (m.Any()) {
        Say("replay differs from " + options_.replayExpect + ":\n" + m.Text());
        failed_ = true;
    } else {
        Say("replay: the same frames and records as " + options_.replayExpect);
    }
}

void DemoApp::OnQuit() {
    // Comes before ActionReplay::Quit because the final frame's number is taken from the replay's
    // mode and counters.
    Hash(true);
    app_.OnQuit();
    try {
        ActionReplay::Quit();
    } catch (const std::exception& e) {
        Say(std::string("the replay did not end cleanly: ") + e.what());
        failed_ = true;
    }
    // Only a scripted quit sets finished_, and playing a replay drops that step, so replay runs
    // are left out.
    if (headless_ && !script_.empty() && !finished_ && !replay_) {
        Say("script: the demo ended before the script did");
    }
}

int DemoApp::ExitStatus() const {
    // An unreadable script takes precedence over other failures, and the application's own status
    // counts only when nothing failed.
    if (badScript_) {
        return 2;
    }
    return failed_ ? 1 : app_.ExitStatus();
}

}  // namespace host::desktop::testing
