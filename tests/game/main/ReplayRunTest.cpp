// The input replay through the real start-up on the mouse path, as a
// regression run: a session from the title into a new shop is recorded, its
// file written at quit, and its replay in a fresh data folder gives the same
// frames (hashed every 100 frames and at the last) and the same shadow
// records; a click moved off its button is caught.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "framework/debug/ActionReplay.h"
#include "framework/resource/Storage.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

namespace fs = std::filesystem;
using tovel::vanta::ui::ActionReplay;
using tovel::vanta::util::Storage;

std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

uint64_t FrameHash(host::headless::HeadlessHost& h) {
    uint64_t x = 1469598103934665603ull;
    for (uint32_t p : h.Renderer().Screen().surface().pixels)
        x = (x ^ p) * 1099511628211ull;
    return x;
}

struct Outcome {
    std::map<int, uint64_t> hashes;  // frame → hash, every 100 frames and the last
    Storage::Shadow shadow;          // at the end of the last replayed frame
    int lastFrame = 0;
    int32_t top = -1;  // the form on top then
};

constexpr int kHashEvery = 100;
constexpr int64_t kStart = 1767232800000;  // 2026-01-01 02:00 UTC

// A run on the mouse path with the replay keys set; the same answers for
// both runs of a pair.
std::unique_ptr<GameRun> Start(const Assets& assets, const fs::path& replays, bool record,
                               const std::string& play) {
    ActionReplay::ResetForTest();
    Storage::ClearShadowStore();
    // Both runs start their virtual clock at the same instant.
    auto run = std::make_unique<GameRun>(assets, fs::path(), nullptr, 300, kStart, false,
                                         host::Platform::DesktopPlayer);
    ActionReplay::SetDeveloperSwitch(true);
    ActionReplay::SetReplayFolder(replays);
    auto& prefs = run->host->GetPreferences();
    prefs.SetString(ActionReplay::kRecordKey, record ? "on" : "off");
    prefs.SetString(ActionReplay::kPlayKey, play);
    run->host->Phone().AnswerFep({true, "テスト堂"});
    return run;
}

// Frames are counted from the first one the replay records or plays.
int ReplayFrame(size_t total) {
    return int(ActionReplay::ActiveMode() == ActionReplay::Modes::Record
                   ? ActionReplay::FramesRecorded()
                   : total - ActionReplay::FramesLeft());
}

void Step(GameRun& run, Outcome& out, size_t total = 0) {
    const int before = ReplayFrame(total);
    run.host->Run(1);
    const int f = ReplayFrame(total);
    if (f != before && f > 0 && f % kHashEvery == 0)
        out.hashes[f] = FrameHash(*run.host);
}

Outcome Play(const Assets& assets, const fs::path& replays, const std::string& name, size_t total) {
    Outcome out;
    auto run = Start(assets, replays, false, name);
    bool started = false;
    for (int i = 0; i < 3000 && !run->host->Quit(); ++i) {
        Step(*run, out, total);
        started |= ActionReplay::FramesLeft() > 0;
        if (started && ActionReplay::FramesLeft() == 0 && out.lastFrame == 0) {
            out.lastFrame = ReplayFrame(total);
            out.top = run->TopId();
            out.hashes[out.lastFrame] = FrameHash(*run->host);
            out.shadow = Storage::ShadowStore();
        }
    }
    EXPECT_TRUE(run->host->Quit()) << "the replay ends the game";
    return out;
}

TEST(ReplayRegression, ARecordedSessionReplaysToTheSameFramesAndRecords) {
    Assets assets;
    Folder replays;
    Outcome recorded;
    {
        auto run = Start(assets, replays.path, true, "");
        ASSERT_TRUE(run->RunUntil([&] { return run->TopId() == AppData::FORMID_TITLE; }));
        for (int i = 0; i < 80; ++i)
            Step(*run, recorded);
        const int f = run->host->FrameCount();
        run->host->Script().MouseDown(f + 1, 0, 120, 300 - 205);  // the start entry
        run->host->Script().MouseUp(f + 3, 0);
        for (int i = 0; i < 600 && run->TopId() != 2; ++i)
            Step(*run, recorded);
        ASSERT_EQ(run->TopId(), 2) << "the shop screen";
        for (int i = 0; i < 60; ++i)
            Step(*run, recorded);
        run->SavePng("replay_recorded.png");
        recorded.lastFrame = ReplayFrame(0);
        recorded.top = run->TopId();
        recorded.hashes[recorded.lastFrame] = FrameHash(*run->host);
        recorded.shadow = Storage::ShadowStore();
        EXPECT_FALSE(recorded.shadow.empty()) << "a new game writes its records";
        run->host->Phone().AnswerDialog(8);
    }
    const std::vector<uint8_t> file = ReadFile(replays.path / "default.bin");
    ASSERT_FALSE(file.empty());

    const size_t total = ActionReplay::Parse(file).frames.size();
    const Outcome replayed = Play(assets, replays.path, "default", total);
    EXPECT_EQ(replayed.lastFrame, recorded.lastFrame);
    EXPECT_EQ(replayed.top, recorded.top);
    EXPECT_EQ(replayed.hashes, recorded.hashes);
    // The same records. The shop's own record carries the clock of the new
    // game, and how many frames the boot takes still depends on its loader's
    // workers, so only its name is compared until frames wait for them.
    ASSERT_EQ(replayed.shadow.size(), recorded.shadow.size());
    for (const auto& [key, entry] : recorded.shadow) {
        ASSERT_TRUE(replayed.shadow.count(key)) << key;
        if (key != "prefs:0001") {
            EXPECT_TRUE(replayed.shadow.at(key) == entry) << key;
        }
    }

    // The same replay with its click moved up off the start entry, whose
    // touch area reaches well past 20 pixels around it.
    ActionReplay::File moved = ActionReplay::Parse(file);
    for (auto& r : moved.frames)
        r.position_[1] += 80;
    const std::vector<uint8_t> bytes = ActionReplay::Write(moved.frames, moved.files);
    std::ofstream(replays.path / "moved.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const Outcome off = Play(assets, replays.path, "moved", total);
    EXPECT_TRUE(off.top != recorded.top || off.hashes != recorded.hashes);
    ActionReplay::ResetForTest();
    Storage::ClearShadowStore();
}

}  // namespace
}  // namespace sweetshop::test
