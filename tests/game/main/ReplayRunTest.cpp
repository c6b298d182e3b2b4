// The input replay through the real start-up on the mouse path, as a
// regression run: a session from the title into a new shop is recorded, its
// file written at quit, and its replay in a fresh data folder gives the same
// frames (hashed every 100 frames and at the last) and the same shadow
// records, byte for byte; a click moved 20 pixels off its button is caught
// and the report names the frame, the record, the byte and the slot.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "framework/core/JRandom.h"
#include "framework/debug/ActionReplay.h"
#include "framework/debug/ReplayCheck.h"
#include "framework/resource/Storage.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

namespace fs = std::filesystem;
using tovel::vanta::ui::ActionReplay;
using tovel::vanta::ui::CompareReplays;
using tovel::vanta::ui::ReplayDigest;
using tovel::vanta::ui::ReplayMismatch;
using tovel::vanta::util::Storage;

std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

uint64_t FrameHash(host::headless::HeadlessHost& h) {
    return tovel::vanta::ui::FrameHash(h.Renderer().Screen().surface().pixels);
}

struct Outcome : ReplayDigest {  // hashes every 100 frames and at the last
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
    // The fixture makes the game's sequences before the start-up fixes their
    // seed (the program makes them after): fixed here as the start-up would.
    java::util::JRandom::SetFix(true);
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
            out.recordKey = tovel::vanta::ui::CurrentRecordKey();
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
        // The start entry near the left end of its touch area, then once
        // more in its middle on the shop's opening talk: a replay that
        // misses the first starts the same game later.
        int f = run->host->FrameCount();
        run->host->Script().MouseDown(f + 1, 0, 55, 300 - 205);
        run->host->Script().MouseUp(f + 3, 0);
        for (int i = 0; i < 15; ++i)
            Step(*run, recorded);
        f = run->host->FrameCount();
        run->host->Script().MouseDown(f + 1, 0, 120, 300 - 205);
        run->host->Script().MouseUp(f + 3, 0);
        for (int i = 0; i < 120; ++i)
            Step(*run, recorded);
        ASSERT_EQ(run->TopId(), 4) << "the shop's opening talk";
        run->SavePng("replay_recorded.png");
        recorded.lastFrame = ReplayFrame(0);
        recorded.top = run->TopId();
        recorded.hashes[recorded.lastFrame] = FrameHash(*run->host);
        recorded.shadow = Storage::ShadowStore();
        recorded.recordKey = tovel::vanta::ui::CurrentRecordKey();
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
    // The same records, byte for byte, the shop's own among them.
    EXPECT_FALSE(CompareReplays(recorded, replayed).Any())
        << CompareReplays(recorded, replayed).Text();
    EXPECT_TRUE(recorded.shadow.count("prefs:0001"));

    // The same replay with its first click moved 20 pixels left, off the
    // start entry: the game starts at the second click.
    ActionReplay::File moved = ActionReplay::Parse(file);
    size_t down = 0;
    while (down < moved.frames.size() && !moved.frames[down].buttonDown_[0])
        ++down;
    ASSERT_LT(down, moved.frames.size());
    for (size_t i = down; i < moved.frames.size() && i < down + 6; ++i)
        moved.frames[i].position_[0] -= 20;
    const std::vector<uint8_t> bytes = ActionReplay::Write(moved.frames, moved.files);
    std::ofstream(replays.path / "moved.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const Outcome off = Play(assets, replays.path, "moved", total);
    const ReplayMismatch m = CompareReplays(recorded, off);
    const std::string report = m.Text();
    EXPECT_GT(m.frame, 0) << report;
    EXPECT_EQ(m.record, "prefs:0001") << report;
    EXPECT_GT(m.offset, 0) << report;
    EXPECT_NE(m.slot, "") << report;
    EXPECT_NE(report.find("first frame whose hash differs: " + std::to_string(m.frame)),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("prefs:0001 at byte " + std::to_string(m.offset) + ", slot " + m.slot),
              std::string::npos)
        << report;
    std::printf("moved click: %s", report.c_str());
    ActionReplay::ResetForTest();
    Storage::ClearShadowStore();
}

}  // namespace
}  // namespace sweetshop::test
