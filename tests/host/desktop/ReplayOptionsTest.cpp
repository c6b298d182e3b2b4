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

}  // namespace
}  // namespace host::desktop
