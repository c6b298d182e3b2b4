// The input replay: its file format byte for byte, hostile files, the modes
// the preference keys choose, and the player's save folder kept safe across
// a replay, a quit and a crash.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/EOFException.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/debug/ActionReplay.h"
#include "host/headless/HeadlessHost.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/ReplayReaders.h"
#include "tests/host/headless/IdleApp.h"
#include "tests/host/headless/TempDir.h"

namespace {

namespace fs = std::filesystem;
using tovel::vanta::ui::ActionReplay;
using Bytes = std::vector<uint8_t>;
using Modes = ActionReplay::Modes;

// Lays out each word as four bytes, high byte first, so 2 becomes 0, 0, 0, 2. It serves for counts
// and for the bit patterns of floats alike.
Bytes Be(std::initializer_list<uint32_t> words) {
    Bytes b;
    for (uint32_t w : words)
        for (int s = 24; s >= 0; s -= 8)
            b.push_back(uint8_t(w >> s));
    return b;
}
// Takes the left side by value and appends to that copy, so long chains of pieces leave their
// named operands unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ReplayFile, WritesVersionOneWithItsFrameAndFileLists) {
    // No frames and two files.
    const std::vector<ActionReplay::SaveFile> two = {{"a", {'x', 'y'}}, {"b", {}}};
    // Version 1, no frames, two files; then for each file the length of its name, the name, the
    // length of its content and the content. The empty file b still writes its length of 0.
    const Bytes expected =
        Be({1, 0, 2, 1}) + Bytes{'a'} + Be({2}) + Bytes{'x', 'y'} + Be({1}) + Bytes{'b'} + Be({0});
    EXPECT_EQ(ActionReplay::Write({}, two), expected);
    // One frame is 31 bytes: six floats, the capture byte, held/down/up per button.
    ActionReplay::Record f;
    f.scrollDelta_[0] = 1;
    f.scrollDelta_[1] = -1;
    f.position_[0] = 10;
    f.position_[1] = 20;
    f.wheel_ = 0.5f;
    f.capture_ = true;
    f.button_[0] = f.buttonDown_[0] = true;
    f.buttonUp_[1] = true;
    // The floats are 1, -1, 10, 20, an unset 0 and the wheel's 0.5. In the bytes, the first 1 is
    // the capture flag, then 1, 1, 0 is button 0 held and just pressed, and 0, 0, 1 is button 1
    // just released.
    const Bytes frame = Be({0x3F800000, 0xBF800000, 0x41200000, 0x41A00000, 0, 0x3F000000}) +
                        Bytes{1, 1, 1, 0, 0, 0, 1};
    EXPECT_EQ(frame.size(), 31u);
    const Bytes file = ActionReplay::Write({f}, {});
    // The file count is written even when it is 0, so a file without saves ends in four zero
    // bytes.
    EXPECT_EQ(file, (Be({1, 1}) + frame + Be({0})));
    const ActionReplay::File back = ActionReplay::Parse(file);
    EXPECT_EQ(back.version, 1);
    ASSERT_EQ(back.frames.size(), 1u);
    EXPECT_EQ(back.frames[0], f);
}

TEST(ReplayFile, ReadsTheOlderLayouts) {
    // The five floats that all older layouts have in common. The newer ones add the wheel as a
    // sixth, which the cases append as a further zero word.
    const Bytes floats = Be({0, 0, 0x41200000, 0x41A00000, 0});
    struct Case {
        const char* what;
        Bytes bytes;
        int version;
        bool old;
        size_t frames;
        bool held0, held1, capture;
    };
    // The first word decides the layout. 0, 1 and 5 are taken as versions with a frame count after
    // them, while 11 is itself the frame count of the old format, which has neither a version nor
    // a file list. An old frame is 5 floats and 3 button bytes, 23 bytes in all.
    const Case cases[] = {
        {"version 0: 30-byte frames, no capture byte",
         Be({0, 1}) + floats + Be({0}) + Bytes{1, 0, 0, 0, 1, 0} + Be({0}), 0, false, 1, true,
         false, false},
        {"version 5 read as a version",
         Be({5, 1}) + floats + Be({0}) + Bytes{1, 1, 0, 0, 0, 0, 0} + Be({0}), 5, false, 1, true,
         false, true},
        {"11 frames of 23 bytes in the old format",
         [&] {
             // The old file is just the count and the frames, with no file count at the end.
             Bytes b = Be({11});
             for (int i = 0; i < 11; ++i)
                 b = b + floats + Bytes{1, 0, 0};
             return b;
         }(),
         0, true, 11, true, false, false},
        {"a boolean byte of 2 is false",
         Be({1, 1}) + floats + Be({0}) + Bytes{2, 2, 0, 0, 2, 0, 0} + Be({0}), 1, false, 1, false,
         false, false},
    };
    for (const Case& c : cases) {
        const ActionReplay::File f = ActionReplay::Parse(c.bytes);
        EXPECT_EQ(f.version, c.version) << c.what;
        EXPECT_EQ(f.oldFormat, c.old) << c.what;
        ASSERT_EQ(f.frames.size(), c.frames) << c.what;
        EXPECT_EQ(f.frames[0].button_[0], c.held0) << c.what;
        // The old frame has one byte for button 1 as well, 0 here. In the version 0 case the only
        // set byte of button 1 is its down flag, which must not be read as held.
        EXPECT_EQ(f.frames[0].button_[1], c.held1) << c.what;
        EXPECT_EQ(f.frames[0].capture_, c.capture) << c.what;
        EXPECT_EQ(f.frames[0].position_[1], 20.0f) << c.what;
        // The old format stores no wheel, so the value has to fall back to 0 instead of taking
        // bytes of the next field.
        EXPECT_EQ(f.frames[0].wheel_, 0.0f) << c.what;
    }
}

TEST(ReplayFile, DamagedAndHostileFilesAreRefused) {
    // One whole frame of zeros, for cases whose damage lies elsewhere.
    const Bytes frame(31, 0);
    struct Case {
        const char* what;
        Bytes bytes;
        bool endOfStream;
    };
    // Everything but the name is valid here: no frames, one file, one byte of content. A refusal
    // can therefore come only from the name.
    auto withName = [](const std::string& n) {
        return Be({1, 0, 1, uint32_t(n.size())}) + Bytes(n.begin(), n.end()) + Be({1}) + Bytes{7};
    };
    // Two kinds of failure are told apart. Counts or lengths that promise more than the bytes hold
    // end as end of stream, so 0x7FFFFFFF frames against 31 bytes must be refused. A negative
    // count, 0xFFFFFFFF being -1, and names that are empty or could lead out of the folder are
    // input errors. The NUL case gives its length of 3, since a plain literal would end at the
    // NUL.
    const Case cases[] = {
        {"empty", {}, true},
        {"a frame cut short", Be({1, 1}) + Bytes(20, 0), true},
        {"more frames than bytes", Be({1, 0x7FFFFFFF}) + frame, true},
        {"an old count beyond the bytes", Be({0x40000000}), true},
        {"no file count", Be({1, 1}) + frame, true},
        {"a file longer than the rest", Be({1, 0, 1, 1}) + Bytes{'a'} + Be({100}) + Bytes{1, 2},
         true},
        {"a negative count", Be({1, 0xFFFFFFFF}), false},
        {"an empty name", withName(""), false},
        {"an absolute name", withName("/etc/x"), false},
        {"a separator", withName("a/b"), false},
        {"a back separator", withName("a\\b"), false},
        {"a parent", withName(".."), false},
        {"a drive prefix", withName("C:x"), false},
        {"a NUL", withName(std::string("a\0b", 3)), false},
    };
    for (const Case& c : cases) {
        if (c.endOfStream)
            EXPECT_THROW(ActionReplay::Parse(c.bytes), java::io::EOFException) << c.what;
        else
            EXPECT_THROW(ActionReplay::Parse(c.bytes), core::IOException) << c.what;
    }
}

// A headless host for the preference keys, and the three folders in a temporary one.
class ReplayRun : public ::testing::Test {
  protected:
    using NullApp = host::headless::testing::IdleApp;
    host::headless::testing::TempDir dir;
    NullApp app;
    // The scope points at the host, so it is declared after it and is destroyed first.
    std::unique_ptr<host::headless::HeadlessHost> host;
    std::unique_ptr<core::HostContext::Scope> scope;
    fs::path save, replays;

    // Also called by hand in the middle of a test to start over. That is why the old scope is
    // dropped first and then the old host, before new ones are made.
    void SetUp() override {
        scope.reset();
        host.reset();
        host::headless::HeadlessOptions o;
        o.dataPath = dir / "data";
        host = std::make_unique<host::headless::HeadlessHost>(app, o);
        scope = std::make_unique<core::HostContext::Scope>(host.get());
        save = dir / "save";
        replays = dir / "replays";
        // ActionReplay keeps its state for the whole process, so it is cleared before the switch
        // and the folders are set for this test.
        ActionReplay::ResetForTest();
        ActionReplay::SetDeveloperSwitch(true);
        ActionReplay::SetSaveFolder(save);
        ActionReplay::SetReplayFolder(replays);
        fs::create_directories(save);
        fs::create_directories(replays);
        Put(save / "player0.dat", "mine");
        Put(save / "player1.dat", "also mine");
    }
    void TearDown() override { ActionReplay::ResetForTest(); }

    // Replaces the content of an existing file. The folder must exist already, as a failed open is
    // not reported.
    static void Put(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    // Reads a flat folder into a map from file name to content. One comparison then finds missing,
    // extra and altered files at once, whatever order the folder lists them in. A folder that does
    // not exist reads as empty.
    static std::map<std::string, std::string> Folder(const fs::path& p) {
        std::map<std::string, std::string> out;
        if (fs::is_directory(p))
            for (const auto& e : fs::directory_iterator(p)) {
                std::ifstream in(e.path(), std::ios::binary);
                out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in),
                                                                std::istreambuf_iterator<char>());
            }
        return out;
    }
    void Key(const char* key, const std::string& value) {
        host->GetPreferences().SetString(key, value);
    }
    // A replay "r1" of `frames` frames that carries one save file.
    void WriteReplay(size_t frames) {
        // The frames are left at their defaults, since only their number matters to the callers.
        // The play key holds the file's name without its extension.
        std::vector<ActionReplay::Record> f(frames);
        const Bytes b = ActionReplay::Write(f, {{"replay.dat", {'r'}}});
        std::ofstream(replays / "r1.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        Key(ActionReplay::kPlayKey, "r1");
    }
    // Must match the two files that SetUp writes, as the tests compare the save folder with it.
    const std::map<std::string, std::string> player = {{"player0.dat", "mine"},
                                                       {"player1.dat", "also mine"}};
};

TEST_F(ReplayRun, InitAndStartChooseTheRunsMode) {
    struct Case {
        const char* what;
        bool record, play, capture, developer;
        Modes mode;
        size_t framesLeft;
        bool replayFilesInPlace;
    };
    const Case cases[] = {
        {"record only", true, false, false, true, Modes::Record, 0, false},
        {"play only", false, true, false, true, Modes::Play, 3, true},
        {"both: the replay's files, a new recording", true, true, false, true, Modes::Record, 0,
         true},
        {"the capture key", false, true, true, true, Modes::Play, 3, true},
        {"no keys", false, false, false, true, Modes::None, 0, false},
        {"the developer switch off", true, true, false, false, Modes::None, 0, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh host and fresh replay state, and the player's files are written
        // again. The temporary folder stays the same, so anything a case leaves behind can show up
        // in the next.
        TearDown();
        SetUp();
        // Clears every key, so those of the previous case cannot choose this one's mode.
        host->GetPreferences().DeleteAll();
        // Has to follow SetUp, which turns the switch on.
        ActionReplay::SetDeveloperSwitch(c.developer);
        if (c.record)
            Key(ActionReplay::kRecordKey, "on");
        if (c.play)
            WriteReplay(3);
        if (c.capture)
            Key(ActionReplay::kCaptureKey, "on");
        ActionReplay::Init();
        EXPECT_EQ(ActionReplay::ActiveMode(), Modes::None) << c.what;  // until the first form
        ActionReplay::Start(u"TitleForm");
        EXPECT_EQ(ActionReplay::ActiveMode(), c.mode) << c.what;
        // With both keys set, the replay supplies only its save files: its three frames are not
        // queued and the run records new ones.
        EXPECT_EQ(ActionReplay::FramesLeft(), c.framesLeft) << c.what;
        EXPECT_EQ(ActionReplay::CaptureEnable(), c.capture) << c.what;
        const auto files = Folder(save);
        // While a replay's files are in place the folder holds nothing but them; the player's own
        // are out of it until Quit.
        if (c.replayFilesInPlace)
            EXPECT_EQ(files, (std::map<std::string, std::string>{{"replay.dat", "r"}})) << c.what;
        else
            EXPECT_EQ(files, player) << c.what;
        // Quit asks a question after a recording, so the answer has to be waiting before Quit is
        // called.
        if (c.mode == Modes::Record)
            host->Phone().AnswerDialog(8);  // no: the folder stays closed
        ActionReplay::Quit();
        // Whatever the mode was, Quit leaves the player's files in the folder, the record key gone
        // and no backup behind. With the key removed, the next run does not start recording again
        // by itself.
        EXPECT_EQ(Folder(save), player) << c.what;
        EXPECT_FALSE(host->GetPreferences().Has(ActionReplay::kRecordKey)) << c.what;
        EXPECT_FALSE(fs::exists(ActionReplay::BackupFolder())) << c.what;
    }
}

TEST_F(ReplayRun, AnOldRecordingWaitsForTheFirstFormPastBootAndTitle) {
    // 11 frames of 23 bytes with only a count in front, which is what marks the old format.
    Bytes b = Be({11});
    for (int i = 0; i < 11; ++i)
        b = b + Bytes(23, 0);
    std::ofstream(replays / "old.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    Key(ActionReplay::kPlayKey, "old");
    ActionReplay::Init();
    EXPECT_EQ(Folder(save), player);  // the old format carries no files
    ActionReplay::Start(u"TitleForm");
    EXPECT_EQ(ActionReplay::ActiveMode(), Modes::Play);
    // The mode is already Play, but the frames are held back: no frame is counted as left while
    // the title form is up. Starting the next form releases all 11.
    EXPECT_EQ(ActionReplay::FramesLeft(), 0u);
    EXPECT_TRUE(ActionReplay::HoldingOldReplay());
    ActionReplay::Start(u"GameForm");
    EXPECT_EQ(ActionReplay::FramesLeft(), 11u);
}

TEST_F(ReplayRun, ARecordingSavesItsFramesAndTheFolderAsTheRunFoundIt) {
    Key(ActionReplay::kRecordKey, "on");
    ActionReplay::Init();
    ActionReplay::Start(u"TitleForm");
    ActionReplay::Record f;
    f.position_[0] = 33;
    f.button_[0] = true;
    // Two frames with different content: the first checks that values survive, the second that a
    // default frame is stored too.
    ActionReplay::Push(f);
    ActionReplay::Push({});
    // Save hands back the bytes of the recording while the run goes on, and Parse reads them as it
    // would a file.
    const ActionReplay::File back = ActionReplay::Parse(ActionReplay::Save());
    ASSERT_EQ(back.frames.size(), 2u);
    EXPECT_EQ(back.frames[0], f);
    // The recording carries the player's two files, which lets a later replay begin from the same
    // saves.
    ASSERT_EQ(back.files.size(), 2u);
    EXPECT_EQ(back.files[0].name, "player0.dat");
    // Queued before Quit, which asks its question while it runs.
    host->Phone().AnswerDialog(4);  // yes: open the folder
    ActionReplay::Quit();
    // Quit has written the recording to default.bin in the replay folder, and both frames have to
    // be in it.
    EXPECT_EQ(ActionReplay::Parse([&] {
                  std::ifstream in(replays / "default.bin", std::ios::binary);
                  return Bytes(std::istreambuf_iterator<char>(in), {});
              }())
                  .frames.size(),
              2u);
    // The phone's log is searched for two separate traces: the dialog having been shown, and the
    // replay folder having been opened after the answer.
    bool asked = false, opened = false;
    for (const std::string& e : host->Phone().Log()) {
        asked |= e.find("ﾒｯｾｰｼﾞ") != std::string::npos;
        opened |= e == "folder:" + replays.string();
    }
    EXPECT_TRUE(asked);
    EXPECT_TRUE(opened);
}

TEST_F(ReplayRun, PlayingPopsEachFrameOnceThenNothing) {
    // Two frames allow exactly two successful Pops; the third reports false, which is how a caller
    // learns that the replay is over.
    WriteReplay(2);
    ActionReplay::Init();
    ActionReplay::Start(u"TitleForm");
    ActionReplay::Record r;
    EXPECT_TRUE(ActionReplay::Pop(r));
    EXPECT_TRUE(ActionReplay::Pop(r));
    EXPECT_FALSE(ActionReplay::Pop(r));
}

TEST_F(ReplayRun, AHostileReplayTouchesNothing) {
    // No frames and one file named "../evl", six characters long. Joined to the save folder, the
    // name would land next to it in the temporary folder, which is where the test looks for it.
    const Bytes b = Be({1, 0, 1, 6}) + Bytes{'.', '.', '/', 'e', 'v', 'l'} + Be({1}) + Bytes{7};
    std::ofstream(replays / "bad.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    Key(ActionReplay::kPlayKey, "bad");
    // The whole file has to be parsed before the save folder is touched. If the refusal came
    // later, the player's files could already have been moved or a backup left behind.
    EXPECT_THROW(ActionReplay::Init(), core::IOException);
    EXPECT_EQ(Folder(save), player);
    EXPECT_FALSE(fs::exists(dir / "evl"));
    EXPECT_FALSE(fs::exists(ActionReplay::BackupFolder()));
    // A truncated one fails with the end-of-stream error, also before anything is touched.
    Put(replays / "bad.bin", std::string("\0\0\0\1\0\0\0\5", 8));
    // The file now says version 1 and 5 frames and then ends. Init is tried again from a reset
    // state, so the switch and the folders are given once more.
    ActionReplay::ResetForTest();
    ActionReplay::SetDeveloperSwitch(true);
    ActionReplay::SetSaveFolder(save);
    ActionReplay::SetReplayFolder(replays);
    EXPECT_THROW(ActionReplay::Init(), java::io::EOFException);
    EXPECT_EQ(Folder(save), player);
}

TEST_F(ReplayRun, ABuildWithoutTheToolsNeverReplays) {
    // The arguments are whether the build has the tools, the developer switch, the text of the
    // record key and whether a replay is chosen. Either of the first two being false gives None,
    // whatever the keys say.
    EXPECT_EQ(ActionReplay::ModeFor(false, true, "on", true), Modes::None);
    EXPECT_EQ(ActionReplay::ModeFor(true, true, "on", false), Modes::Record);
    // A record key that is present but reads "off" does not record, so the chosen replay is
    // played.
    EXPECT_EQ(ActionReplay::ModeFor(true, true, "off", true), Modes::Play);
    EXPECT_EQ(ActionReplay::ModeFor(true, false, "on", true), Modes::None);
}

// The keys alone never move a run onto the development services: only a
// build with the tools and the developer switch on does.
TEST_F(ReplayRun, OnlyAnActiveReplayTakesTheDevelopmentAccountHost) {
    using tovel::common::cfg::BuildSettings;
    using tovel::common::cfg::Config;
    const auto& s = BuildSettings();
    // All three keys are set for every case, so only the build and the switch can make a
    // difference.
    Key(ActionReplay::kRecordKey, "on");
    WriteReplay(1);
    Key(ActionReplay::kCaptureKey, "on");
    struct Case {
        const char* what;
        bool build, developer;
        // A reference into the build settings, which therefore have to outlive the table.
        const core::String& host;
    };
    const Case cases[] = {
        {"a release build", false, true, s.accountHostProduction},
        {"the switch off", true, false, s.accountHostProduction},
        {"a replay running", true, true, s.accountHostDevelopment},
    };
    for (const Case& c : cases) {
        // Config is reset and DEBUG held false in every case, leaving the hook and the switch as
        // the only things that vary.
        Config::ResetForTest();
        Config::DEBUG = false;
        ActionReplay::SetDeveloperSwitch(c.developer);
        if (c.build)
            ActionReplay::InstallHooks();
        else  // what a build without the tools answers
            core::Hooks::Get().actionReplayMode = [&] {
                return int32_t(ActionReplay::ModeFor(false, true, "on", true));
            };
        // Runs after the hook is installed, because the account address it builds depends on the
        // mode the hook reports.
        Config::Init(nullptr);
        EXPECT_EQ(Config::TOVEL_ACOUNT_SERVER, u"https://" + c.host + u"/web/") << c.what;
    }
    // The hooks and the configuration belong to the whole process, so they are put back for the
    // tests that follow.
    core::Hooks::Reset();
    Config::ResetForTest();
}

// A child killed anywhere in a replay's load or restore leaves, after the
// next start-up, the player's folder exactly as it was.
TEST_F(ReplayRun, KillsDuringAReplayNeverLoseThePlayersFiles) {
    // The expected folder: 40 files and the player's two. Lengths from 2000 to 2039 and changing
    // letters make a truncated or swapped file visible.
    std::map<std::string, std::string> before;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "rec" + std::to_string(i) + ".dat";
        before[name] = std::string(size_t(2000 + i), char('a' + i % 26));
        Put(save / name, before[name]);
    }
    for (const auto& [n, v] : player)
        before[n] = v;
    // The names r0 to r29 differ from all of the player's, so a replay file left behind shows up
    // as an extra entry.
    std::vector<ActionReplay::SaveFile> carried;
    for (int i = 0; i < 30; ++i)
        carried.push_back({"r" + std::to_string(i), Bytes(3000, uint8_t(i))});
    const Bytes replay = ActionReplay::Write(std::vector<ActionReplay::Record>(50), carried);
    std::mt19937 rng(7);
    for (int kill = 0; kill < 24; ++kill) {
        // The child inherits the replay's folders and settings and works on the same files on
        // disk, while its changes in memory do not reach the parent.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ActionReplay::Load(replay);
            ActionReplay::Restore();
            // Leaves without running destructors or exit handlers, so the child cannot clean up
            // the temporary folder that the parent still uses.
            _exit(0);
        }
        // A delay below 4 milliseconds lets the kill fall before, during or after the work. A
        // child that has already ended keeps its process id until waitpid, so the kill cannot hit
        // another process.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone; otherwise it could still be writing while the
        // recovery runs.
        waitpid(child, &status, 0);
        ActionReplay::RecoverBackup();  // what the next start-up does first
        ASSERT_EQ(Folder(save), before) << "kill " << kill;
        // With no backup left over, the next round starts from the same state as the first.
        ASSERT_FALSE(fs::exists(ActionReplay::BackupFolder()));
    }
}

// The restore alone, killed anywhere in it: its last step, letting the
// backup go, must never leave a marked backup with files missing.
TEST_F(ReplayRun, KillsDuringARestoreNeverLoseThePlayersFiles) {
    std::map<std::string, std::string> before = player;
    // Many small files make the restore long enough for kills to land at different points in it.
    for (int i = 0; i < 300; ++i) {
        const std::string name = "rec" + std::to_string(i) + ".dat";
        before[name] = std::string(size_t(100 + i), char('a' + i % 26));
        Put(save / name, before[name]);
    }
    // A single small file keeps the replay's own share of the work low.
    const Bytes replay =
        ActionReplay::Write(std::vector<ActionReplay::Record>(5), {{"r0", Bytes(100, uint8_t(1))}});
    // The state set up by Load in the parent is copied into the child by fork, so the child can
    // restore straight away. A failed fork returns a negative number, which the callers check.
    const auto restoreInChild = [] {
        const pid_t child = fork();
        if (child == 0) {
            ActionReplay::Restore();
            _exit(0);
        }
        return child;
    };
    // Kills spread over the whole restore, timed once unkilled.
    ActionReplay::Load(replay);
    // Only the restore is timed, as Load has already finished in the parent. The span includes
    // starting the child and waiting for it.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = restoreInChild();
    ASSERT_GE(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count();
    // An undisturbed restore has to bring back the exact folder before the rounds with kills can
    // show anything.
    ASSERT_EQ(Folder(save), before);
    std::mt19937 rng(11);
    for (int kill = 0; kill < 40; ++kill) {
        // Every round puts the replay's files in place again, since the previous one ended with
        // the player's folder restored.
        ActionReplay::Load(replay);
        child = restoreInChild();
        ASSERT_GE(child, 0);
        // The delay runs from 0 to the full span; adding 1 also keeps the divisor from being zero
        // when the span is 0.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % (span + 1)));
        ::kill(child, SIGKILL);
        waitpid(child, &status, 0);
        // Has to cope with every point of interruption: a restore not begun, one half done, and
        // one that was already complete.
        ActionReplay::RecoverBackup();
        ASSERT_EQ(Folder(save), before) << "kill " << kill;
        ASSERT_FALSE(fs::exists(ActionReplay::BackupFolder()));
    }
}

}  // namespace

namespace {

TEST(ReplayFileCorpus, SeedsReplay) {
    const auto seeds = fuzz::CorpusFiles("corpus/replay_files");
    // Without this check, a wrong path or an empty folder would let the test pass without reading
    // a single file.
    ASSERT_FALSE(seeds.empty());
    for (const auto& [name, bytes] : seeds)
        fuzz::RunReplayFile(bytes.data(), bytes.size());
    // This folder may be empty, so its size is not checked. No result is compared for either set:
    // a run passes when the reader gets through every file without crashing or letting an
    // exception out.
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/replay_files"))
        fuzz::RunReplayFile(bytes.data(), bytes.size());
}

}  // namespace
