#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "host/desktop/Controls.h"
#include "host/desktop/Folders.h"
#include "host/desktop/Screenshots.h"
#include "host/desktop/UrlOpener.h"
#include "host/soft/Png.h"
#include "tests/host/headless/TempDir.h"

namespace host::desktop {
namespace {

// The lambda holds its own copy of the map, so the returned function stays valid after the
// argument is gone. An unset name gives nullopt, while a name set to "" gives an empty string,
// which lets a test tell the two apart.
EnvFn Env(std::map<std::string, std::string> vars) {
    return [vars](const char* n) -> std::optional<std::string> {
        auto it = vars.find(n);
        if (it == vars.end()) {
            return std::nullopt;
        }
        return it->second;
    };
}

// The third row sets both XDG variables to values that don't count, one relative and one empty.
// Both then fall back to the folders under HOME, just as if they were unset.
TEST(Folders, XdgBaseFolders) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string data, cache;
    } cases[] = {
        {{{"HOME", "/home/a"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}},
         "/d/sweetshop",
         "/c/sweetshop"},
        {{{"HOME", "/home/a"}}, "/home/a/.local/share/sweetshop", "/home/a/.cache/sweetshop"},
        {{{"HOME", "/home/a"}, {"XDG_DATA_HOME", "rel/d"}, {"XDG_CACHE_HOME", ""}},
         "/home/a/.local/share/sweetshop",
         "/home/a/.cache/sweetshop"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolder(Env(c.env)), c.data);
        EXPECT_EQ(CacheFolder(Env(c.env)), c.cache);
    }
}

// A value counts only when it is quoted and, once $HOME is filled in, absolute. A trailing slash
// is dropped, so "/srv/pics/" gives /srv/pics, and the last line needs no newline. A malformed
// line is passed over rather than ending the search, so a later good one still wins.
TEST(Folders, UserDirsPicturesLine) {
    struct Case {
        const char* text;
        std::optional<std::string> want;
    } cases[] = {
        {"# comment\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/a/Pictures"},
        {"XDG_PICTURES_DIR=\"/srv/pics/\"", "/srv/pics"},
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt},                    // unquoted
        {"XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},                      // relative
        {"XDG_PICTURES_DIR \"$HOME/x\"\nXDG_MUSIC_DIR=\"/m\"", std::nullopt},   // no '='
        {"XDG_PICTURES_DIR=\"/a\"b\"\nXDG_PICTURES_DIR=\"$HOME\"", "/home/a"},  // bad, then good
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PicturesDirFromUserDirs(c.text, "/home/a"), c.want) << c.text;
    }
}

TEST(Folders, ScreenshotFolderAndPrivateMode) {
    headless::testing::TempDir tmp;
    const std::string home = tmp.path();
    const EnvFn env = Env({{"HOME", home}});
    // This has to run before user-dirs.dirs is written: with no such file the screenshots go under
    // the data folder.
    EXPECT_EQ(ScreenshotFolder(env, "/data"), "/data/screenshots");
    MakePrivateFolder(home + "/.config");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk when
    // the next call reads it.
    std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(ScreenshotFolder(env, "/data"), home + "/Bilder/sweetshop");

    // Neither x nor y exists yet, so the call has to make the parents as well.
    MakePrivateFolder(home + "/x/y/sweetshop");
    struct stat st {};
    ASSERT_EQ(::stat((home + "/x/y/sweetshop").c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: full access for the owner,
    // none for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Screenshots, DecodesToTheFrameAndNeverOverwrites) {
    headless::testing::TempDir tmp;
    std::vector<std::string> logged;
    // Six different pixels in two rows of three, so a flipped or shifted image would not compare
    // equal. The last has four different bytes, which shows up swapped channels, and 0x80ffffff
    // checks that partial alpha survives.
    std::vector<uint32_t> frame = {0xff0000ffu, 0xff00ff00u, 0xffff0000u,
                                   0x80ffffffu, 0xff000000u, 0xff123456u};
    {
        ScreenshotWriter writer(tmp.path() + "/shots",
                                [&](const std::string& l) { logged.push_back(l); });
        const int64_t t = 1767225600123;
        writer.Write(3, 2, frame, t);
        // 123 ms and 523 ms fall in one second, so a name built from the second alone would clash.
        // Two files must still come out.
        writer.Write(3, 2, frame, t + 400);  // the same second
        writer.Flush();
    }
    // Read only after Flush and the end of the writer's scope, when both pictures are finished.
    ASSERT_EQ(logged.size(), 2u);
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(tmp.path() + "/shots")) {
        files.push_back(e.path().filename().string());
    }
    ASSERT_EQ(files.size(), 2u) << "no temporary file is left";
    EXPECT_NE(files[0], files[1]);
    for (const std::string& f : files) {
        std::ifstream in(tmp.path() + "/shots/" + f, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        const auto img = soft::DecodePng(bytes);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->pixels, frame);
    }
}

TEST(UrlOpener, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        std::string url;
        bool opens;
    } cases[] = {
        {"https://example.org/terms", true},
        {"HTTP://example.org", true},
        {"market://details?id=x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://x", false},
        {"https://", false},
        {"https:///path", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so the counts below belong to one address.
        std::vector<std::vector<std::string>> spawned;
        std::vector<std::string> logged;
        const bool opened = OpenInBrowser(
            c.url,
            [&](const std::vector<std::string>& argv) {
                spawned.push_back(argv);
                return true;
            },
            [&](const std::string& l) { logged.push_back(l); });
        EXPECT_EQ(opened, c.opens) << c.url;
        if (c.opens) {
            ASSERT_EQ(spawned.size(), 1u);
            // The address travels as a single argument after the command name, exactly as it was
            // given, with its case unchanged.
            EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(spawned.empty()) << c.url;
            EXPECT_EQ(logged.size(), 1u);
            EXPECT_EQ(logged[0].find('\n'), std::string::npos)
                << "no raw control characters logged";
        }
    }
}

// The table must appear in README.md character for character, so a change to what ControlsMarkdown
// returns needs the same change there. The failure message prints the text to paste.
TEST(Controls, ReadmeShowsTheHelpTable) {
    std::ifstream in(std::string(SWEETSHOP_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string readme((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(readme.find(ControlsMarkdown()), std::string::npos) << "README.md should contain:\n"
                                                                  << ControlsMarkdown();
}

}  // namespace
}  // namespace host::desktop
