// Creation with the game's configuration, the data folder, focus, pause,
// quit, the asynchronous connect thread and the folder copy.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "framework/app/DataFolder.h"
#include "tests/framework/app/AppRig.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;
using tovel::common::cfg::Config;
using tovel::vanta::ui::DataFolder;
using tovel::vanta::ui::ServerLink;

// Missing parent folders are created first, since the output stream creates a file but no folders.
void WriteFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
}

// A file that can't be opened reads as an empty text, so a comparison with non-empty text also
// proves that the file exists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Lifecycle, CreationTakesTheGameConfigurationAndTheDataFolder) {
    Config::APPLI_TYPE = Config::APPLITYPE_IPHONE;
    Rig rig;
    Config::APPLI_TYPE = Config::APPLITYPE_IPHONE;  // the rig reset it; Create must not copy it
    rig.host->Run(0);
    EXPECT_EQ(Config::APPLI_TYPE, Config::APPLITYPE_IPHONE);
    EXPECT_FALSE(Config::VANTA_EDITOR);
    EXPECT_EQ(Config::APPLI_VERSION, 216);
    EXPECT_EQ(Config::APPLI_NAME.ToUtf8(), "Sucret_ja");
    EXPECT_EQ(Config::PID, cfg::GameSettings().pid);
    EXPECT_TRUE(Config::HTTPS);
    EXPECT_EQ(Config::LANGUAGE, 0);
    EXPECT_EQ(rig.app->GetDataPath().ToUtf8(), rig.dir.path() + "/data");
    EXPECT_EQ(IApplication::GetProperty(core::String(u"microedition.platform")).ToUtf8(),
              "sweetshop host");
    // The camera shows the screen one unit per pixel.
    host::Camera& cam = rig.host->GetCameras().Main();
    // The orthographic size is half the visible height, so 150 covers 300 units. With a width of
    // 240 the camera has to stand at (240 / 2, 300 / 2) for the screen's corner to be the origin.
    EXPECT_FLOAT_EQ(cam.OrthographicSize(), 150);
    EXPECT_FLOAT_EQ(cam.Position().x, 120);
    EXPECT_FLOAT_EQ(cam.Position().y, 150);
    // The core library reaches the host through the hooks now.
    EXPECT_EQ(core::Hooks::Get().screenWidth(), 240);
    EXPECT_EQ(java::lang::JSystem::CurrentTimeMillis(), rig.host->GetClock().NowMillis());
}

// Each platform gets a rig of its own, because the folder is chosen during creation.
TEST(Lifecycle, DataFolderFollowsThePlatform) {
    struct Case {
        host::Platform platform;
        std::string folder;
    };
    for (const Case& c :
         {Case{host::Platform::Android, "/data"}, Case{host::Platform::DesktopPlayer, "/data"},
          Case{host::Platform::Editor, "/data/sweetshop"},
          Case{host::Platform::SupportFolderPhone, "/Library/Application Support"}}) {
        host::headless::HeadlessOptions o;
        o.platform = c.platform;
        TempDir tmp;
        // The support folder is found from the cache path: it is the neighbour of Caches below the
        // same Library folder. The other platforms ignore this path and stay below the rig's own
        // folder.
        o.cachePath = tmp.path() + "/Library/Caches";
        Rig rig(o);
        rig.host->Run(0);
        const std::string base =
            c.platform == host::Platform::SupportFolderPhone ? tmp.path() : rig.dir.path();
        EXPECT_EQ(rig.app->GetDataPath().ToUtf8(), base + c.folder) << int(c.platform);
    }
}

// The phone family with a separate application-support folder.
struct SupportFolder : ::testing::Test {
    // The rig resets Config, so the game's configuration has to be loaded after it. The tests of
    // this fixture never run the host; they lay out the folders first and then call Choose
    // themselves.
    SupportFolder() {
        host::headless::HeadlessOptions o;
        o.platform = host::Platform::SupportFolderPhone;
        o.cachePath = tmp.path() + "/Library/Caches";
        rig = std::make_unique<Rig>(o);
        Config::Create(cfg::MyConfig::GetFields());
        persistent = rig->dir.path() + "/data";
        support = tmp.path() + "/Library/Application Support";
    }
    // The scope makes the rig's host the current one for the length of the call. Choose does more
    // than answer: it may move files, so a second call starts from what the first one left.
    std::string Choose() {
        core::HostContext::Scope scope(rig->host.get());
        return DataFolder::Choose(*rig->host).ToUtf8();
    }
    // Declared before the rig, so the cache path exists when the rig is built and the folder
    // outlives the rig.
    TempDir tmp;
    std::unique_ptr<Rig> rig;
    std::string persistent, support;
};

// The content of the product folder moves, not the folder itself: sweetshop/rs/0.rec becomes
// rs/0.rec directly below the support folder, and the emptied source is gone afterwards.
TEST_F(SupportFolder, SavesMoveFromTheProductFolderIntoTheSupportFolder) {
    WriteFile(persistent + "/sweetshop/rs/0.rec", "save");
    EXPECT_EQ(Choose(), support);
    EXPECT_EQ(ReadFile(support + "/rs/0.rec"), "save");
    EXPECT_FALSE(fs::exists(persistent + "/sweetshop"));
}

TEST_F(SupportFolder, AMultiLanguageBuildUsesTheFolderNamedInPpNameInf) {
    // With -1 the old folder's name comes from ppName.inf instead of the product name. It is set
    // here because the fixture has just loaded the game's configuration, where the language is 0.
    Config::LANGUAGE = -1;
    WriteFile(persistent + "/ppName.inf", "zq7");
    WriteFile(persistent + "/zq7/rs/0.rec", "named save");
    EXPECT_EQ(Choose(), support);
    EXPECT_EQ(ReadFile(support + "/rs/0.rec"), "named save");
    EXPECT_FALSE(fs::exists(persistent + "/zq7"));
}

TEST_F(SupportFolder, AFolderNameThatLeavesTheDataFolderIsRefused) {
    Config::LANGUAGE = -1;
    WriteFile(tmp.path() + "/outside/rs/0.rec", "not ours");
    // From the data folder, ".." is the rig's folder and "../.." its parent. The path reaches the
    // outside folder because both temporary folders lie in the same parent.
    const std::string escape = "../../" + fs::path(tmp.path()).filename().string() + "/outside";
    // One name climbs out with relative parts, one is an absolute path, one is the bare parent
    // folder and one holds a backslash.
    for (const std::string& name :
         {escape, tmp.path() + "/outside", std::string(".."), std::string("a\\b")}) {
        WriteFile(persistent + "/ppName.inf", name);
        Choose();
        // Nothing was moved out of, or copied from, the named folder.
        EXPECT_EQ(ReadFile(tmp.path() + "/outside/rs/0.rec"), "not ours") << name;
        EXPECT_FALSE(fs::exists(support + "/rs/0.rec")) << name;
    }
    // The check itself throws for a name with a path in it and hands a plain name back unchanged.
    EXPECT_THROW(DataFolder::CheckFolderName(core::String(u"../x")), core::IOException);
    EXPECT_EQ(DataFolder::CheckFolderName(core::String(u"zq101")).ToUtf8(), "zq101");
}

// The source may go only after a complete copy. When the copy fails, Choose answers with the old
// product folder, so the application goes on with the saves it had.
TEST_F(SupportFolder, AFailedMigrationKeepsTheFilesOfTheTarget) {
    WriteFile(persistent + "/sweetshop/rs/0.rec", "old save");
    WriteFile(persistent + "/sweetshop/note.txt", "from old");
    // The target already holds a file of that name: the copy fails.
    WriteFile(support + "/note.txt", "keep me");
    EXPECT_EQ(Choose(), persistent + "/sweetshop");
    EXPECT_EQ(ReadFile(support + "/note.txt"), "keep me");
    EXPECT_EQ(ReadFile(persistent + "/sweetshop/rs/0.rec"), "old save");
}

TEST(Lifecycle, FocusPauseAndQuitReachTheFormsAndThePlugin) {
    Rig rig;
    rig.host->Run(1);
    // Form 1 throws each time it is called, yet form 0 still appears behind it in the lists below:
    // one failing form must not keep the others from being told.
    rig.forms.forms = 3;
    rig.forms.onDoMethod = [](int32_t index, int32_t) {
        if (index == 1)
            throw std::runtime_error("one form fails");
    };
    // Take empties the journal as well, so each check sees just the entries since the one before.
    rig.journal.Take();

    rig.host->SetFocus(false);
    EXPECT_FALSE(rig.app->Focus());
    // Losing the focus alone stops the application but sends no event and leaves the forms
    // untouched.
    EXPECT_EQ(rig.journal.Take(), (std::vector<std::string>{"deactivate", "OnStop"}));

    rig.host->SetPause(true);
    // The order matters: the plugin first, then the event, then the forms from the last to the
    // first, and OnSuspend at the end. The forms get 4 on a pause and 3 on a resume.
    EXPECT_EQ(rig.journal.Take(),
              (std::vector<std::string>{"plugin.Background:1", "event:0", "form2:4", "form1:4",
                                        "form0:4", "deactivate", "OnSuspend"}));
    rig.host->SetPause(false);
    EXPECT_EQ(rig.journal.Take(),
              (std::vector<std::string>{"plugin.Background:0", "event:4", "form2:3", "form1:3",
                                        "form0:3", "OnResume"}));
    rig.host->SetFocus(true);
    EXPECT_EQ(rig.journal.Take(), std::vector<std::string>{"OnRestart"});
    EXPECT_TRUE(rig.app->Focus());

    // With no form left the application ends by itself within the next frames.
    rig.forms.forms = 0;
    rig.host->Run(3);
    ASSERT_TRUE(rig.host->Quit());
    const std::vector<std::string> j = rig.journal.Take();
    // Just the last four entries belong to the quit; the frames before it may log entries of their
    // own.
    const std::vector<std::string> tail(j.end() - 4, j.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"plugin.Background:1", "event:3", "OnDestroy",
                                              "plugin.Finish"}));
}

class FakeServer : public ServerLink {
  public:
    // The counters are atomic because the connect thread changes them while the test's thread
    // reads them.
    std::atomic<int> sent{0}, saved{0}, released{0};
    std::atomic<bool> block{false};
    java::lang::JThread* saveThread = nullptr;
    void Finish() override {}
    bool IsLogin() override { return true; }
    int32_t GetAsyncConnectNum() override { return 1; }
    void ReadyConnection() override {}
    void ReleaseConnection() override { ++released; }
    // The loop holds the connect thread here until the test clears the flag. The request is
    // counted before the throw, so the test can tell a failed request from one that was never
    // sent.
    void ExecuteAsyncConnects() override {
        while (block)
            std::this_thread::yield();
        ++sent;
        throw std::runtime_error("request errors are swallowed");
    }
    void Save() override {
        // The thread is stored before the counter goes up. saveThread is a plain pointer, and the
        // test reads it only after it has seen saved reach 1.
        saveThread = java::lang::JThread::CurrentThread().get();
        ++saved;
    }
};

TEST(Lifecycle, ResumeSendsQueuedRequestsAndSavesOnTheUiThread) {
    Rig rig;
    FakeServer server;
    AppHooks::Get().server = [&]() -> ServerLink* { return &server; };
    rig.host->Run(1);
    // The block is set before the resume; otherwise the thread could be finished before the second
    // start, which would then be free to send again.
    server.block = true;
    rig.host->SetPause(true);
    rig.host->SetPause(false);
    // A second start while the thread runs does nothing.
    rig.app->StartAsyncConnectThread();
    server.block = false;
    // Save runs on the UI thread, so frames have to go on for it to be reached; merely waiting
    // would never end.
    ASSERT_TRUE(rig.RunUntil([&] { return server.saved.load() == 1; }));
    EXPECT_EQ(server.sent.load(), 1);
    // The connection is released once, even though the request threw.
    EXPECT_EQ(server.released.load(), 1);
    EXPECT_TRUE(java::lang::JThread::IsCurrentThread(server.saveThread));
}

TEST(Lifecycle, CopyDirectoryCopiesTreesAndRefusesToOverwrite) {
    Rig rig;
    rig.host->Run(0);
    const std::string src = rig.dir.path() + "/src", dst = rig.dir.path() + "/dst";
    WriteFile(src + "/a.txt", "A");
    WriteFile(src + "/sub/deeper/b.txt", "B");
    IApplication::CopyDirectory(core::String::FromUtf8(src), core::String::FromUtf8(dst));
    EXPECT_EQ(ReadFile(dst + "/a.txt"), "A");
    EXPECT_EQ(ReadFile(dst + "/sub/deeper/b.txt"), "B");
    // The first copy left a.txt in the target, so the same copy again must fail instead of
    // replacing it.
    EXPECT_THROW(
        IApplication::CopyDirectory(core::String::FromUtf8(src), core::String::FromUtf8(dst)),
        core::IOException);
    // A missing source copies nothing.
    IApplication::CopyDirectory(core::String::FromUtf8(src + "/none"),
                                core::String::FromUtf8(rig.dir.path() + "/x"));
    EXPECT_FALSE(fs::exists(rig.dir.path() + "/x"));
}

}  // namespace
}  // namespace apptest
