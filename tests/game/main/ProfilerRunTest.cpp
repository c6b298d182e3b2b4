// The profiler in the started game: off until a test steps it on, then the
// application object's, the form manager's and the drawing layers' samples
// all reach it, and its overlay is drawn over the game's screen.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/debug/Profiler.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::util::Profiler;

TEST(ProfilerRun, TheGamesSamplesReachTheProfilerOnceItIsOn) {
    Profiler::ResetAll();
    Assets assets;
    GameRun run(assets);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
    run.host->Run(30);
    EXPECT_TRUE(Profiler::Records().empty());  // off in the game

    Profiler::ChangePattern();
    const int start = run.host->FrameCount();
    ASSERT_TRUE(run.RunUntil([] { return !Profiler::Logs().empty(); }, 200));
    EXPECT_GT(run.host->FrameCount(), start);
    std::set<std::string> names;
    for (const auto& line : Profiler::Logs())
        names.insert(line[3].ToUtf8());
    for (const char* name : {"Update", "OnDraw", "TitleForm.Update", "TitleForm.Draw"})
        EXPECT_TRUE(names.count(name)) << name;
    run.host->Run(2);
    run.SavePng("profiler_title.png");
    Profiler::ResetAll();
}

}  // namespace
}  // namespace sweetshop::test
