// The input replay's options of the desktop program: a play name is a bare
// name (it becomes a file name in the replay folder), the folder a path.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/desktop/FrontEnd.h"

namespace host::desktop {
namespace {

TEST(ReplayOptions, AreReadAndAPlayNameMustBeBare) {
    LaunchOptions o;
    std::string error;
    const char* good[] = {"p",        "--replay-record", "--replay-capture", "--replay-play",
                          "session1", "--replay-folder", "/tmp/replays",     "--headless"};
    ASSERT_TRUE(ParseCommandLine(8, good, o, error)) << error;
    EXPECT_TRUE(o.replayRecord);
    EXPECT_TRUE(o.replayCapture);
    EXPECT_EQ(o.replayPlay, "session1");
    EXPECT_EQ(o.replayFolder, "/tmp/replays");

    for (const char* bad : {"../x", "a/b", "a\\b", "C:x", ""}) {
        LaunchOptions p;
        const char* argv[] = {"p", "--replay-play", bad};
        EXPECT_FALSE(ParseCommandLine(3, argv, p, error)) << bad;
        EXPECT_NE(error.find("--replay-play"), std::string::npos) << error;
    }
    const char* missing[] = {"p", "--replay-folder"};
    EXPECT_FALSE(ParseCommandLine(2, missing, o, error));
}

// The check runs headless on the fixed clock and makes its own replay
// folder: the options that name one are refused beside it.
TEST(ReplayOptions, TheCheckIsHeadlessAndKeepsItsOwnFolder) {
    LaunchOptions o;
    std::string error;
    const char* check[] = {"p", "--replay-check", "s.bin", "--replay-digest", "d.txt"};
    ASSERT_TRUE(ParseCommandLine(5, check, o, error)) << error;
    EXPECT_EQ(o.replayCheck, "s.bin");
    EXPECT_EQ(o.replayDigest, "d.txt");
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.fixedClock);

    for (const char* clash : {"--replay-record", "--replay-folder"}) {
        LaunchOptions p;
        std::vector<const char*> argv = {"p", "--replay-check", "s.txt", clash};
        if (std::string(clash) == "--replay-folder")
            argv.push_back("/tmp/r");
        EXPECT_FALSE(ParseCommandLine(int(argv.size()), argv.data(), p, error)) << clash;
        EXPECT_NE(error.find("--replay-check"), std::string::npos) << error;
    }
    LaunchOptions q;
    const char* empty[] = {"p", "--replay-expect", ""};
    EXPECT_FALSE(ParseCommandLine(3, empty, q, error));
    EXPECT_EQ(error, "--replay-expect wants a file");
}

}  // namespace
}  // namespace host::desktop
