// The input replay through the real start-up on the mouse path: a recorded
// session is written at quit, and its replay ends the game when its frames
// run out, with the save folder as each run found it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/debug/ActionReplay.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

namespace fs = std::filesystem;
using tovel::vanta::ui::ActionReplay;

std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ReplayRun, ARecordedSessionIsWrittenAtQuitAndItsReplayEndsTheGame) {
    Assets assets;
    Folder replays;
    size_t recorded = 0;
    {
        ActionReplay::ResetForTest();
        GameRun run(assets, {}, nullptr, 300, 0, false, host::Platform::DesktopPlayer);
        ActionReplay::SetDeveloperSwitch(true);
        ActionReplay::SetReplayFolder(replays.path);
        run.host->GetPreferences().SetString(ActionReplay::kRecordKey, "on");
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
        EXPECT_EQ(ActionReplay::ActiveMode(), ActionReplay::Modes::Record);
        const int f = run.host->FrameCount();
        run.host->Script().MouseDown(f + 5, 0, 120, 150);
        run.host->Script().MouseUp(f + 7, 0);
        run.host->Run(40);
        recorded = ActionReplay::FramesRecorded();
        EXPECT_GT(recorded, 40u);
        run.host->Phone().AnswerDialog(8);
    }
    const ActionReplay::File file = ActionReplay::Parse(ReadFile(replays.path / "default.bin"));
    ASSERT_GE(file.frames.size(), recorded);
    size_t pressed = 0;
    for (const auto& r : file.frames)
        pressed += r.button_[0];
    EXPECT_EQ(pressed, 2u);

    ActionReplay::ResetForTest();
    GameRun play(assets, {}, nullptr, 300, 0, false, host::Platform::DesktopPlayer);
    ActionReplay::SetDeveloperSwitch(true);
    ActionReplay::SetReplayFolder(replays.path);
    play.host->GetPreferences().SetString(ActionReplay::kPlayKey, "default");
    for (int i = 0; i < 2000 && !play.host->Quit(); ++i)
        play.host->Run(1);
    EXPECT_TRUE(play.host->Quit());
    EXPECT_EQ(ActionReplay::ActiveMode(), ActionReplay::Modes::Play);
    EXPECT_EQ(ActionReplay::FramesLeft(), 0u);
    // Ended on the frame the frames ran out, a few frames for the shutdown after.
    EXPECT_LT(size_t(play.host->FrameCount()), file.frames.size() + 200);
    ActionReplay::ResetForTest();
}

}  // namespace
}  // namespace sweetshop::test
