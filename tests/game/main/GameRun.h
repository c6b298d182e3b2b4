#pragma once
// The whole game on the headless host with a fixed clock: the start-up
// installer, the application object, a copy of the built content (which a
// case may change first) and a fresh data folder (or a given one, for a second
// start). Dialog answers are scripted; an ask nobody answered is recorded and
// given no button. What is global is put back afterwards; the suite's cases
// are best run one per process, as ctest does.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/app/FormHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/core/JThread.h"
#include "framework/forms/LibraryForms.h"
#include "framework/input/InputHooks.h"
#include "framework/lang/Language.h"
#include "framework/library/Razeduda.h"
#include "framework/net/Http.h"
#include "framework/net/TovelAccount.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/resource/SoundPlayer.h"
#include "framework/resource/ThreadLoadResource.h"
#include "framework/resource/ThreadPool.h"
#include "framework/ui/AnalyticsTracker.h"
#include "game/boot/FormManager.h"
#include "game/boot/GamePad.h"
#include "game/boot/GameSurfaceManager.h"
#include "game/boot/GameView.h"
#include "game/boot/Main.h"
#include "game/main/BootForm.h"
#include "game/main/GameSession.h"
#include "game/main/StartUp.h"
#include "game/online/FriendForm.h"
#include "game/online/NewsForm.h"
#include "game/online/TovelService.h"
#include "game/persons/FloorShared.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/util/Lib.h"
#include "host/headless/HeadlessHost.h"
#include "tests/framework/render/RenderRig.h"
#include "tools/content/ContentBuild.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace sweetshop::test {

namespace fs = std::filesystem;
using game::main::BootForm;
using game::main::GameApplication;
using game::state::AppData;

// Every global the game touches, back to its start.
inline void ResetGameStatics() {
    using namespace tovel::vanta;
    java::lang::JThread::StopAll();
    util::ThreadPool::Shutdown();
    rendertest::ResetRenderStatics();
    core::Hooks::Reset();
    tovel::common::cfg::Config::ResetForTest();
    form::ResetLibraryForms();
    ui::ResetInputHooks();
    R::Library::Razeduda::ResetForTest();
    util::AssetReader::ResetForTest();
    util::JarInflater::ResetForTest();
    util::RecordStore::ResetForTest();
    util::ThreadLoadResource::ResetForTest();
    ui::ResourceManager::ResetStatics();
    util::SoundPlayer::Dispose();
    analytics::AnalyticsTracker::ResetForTest();
    util::Language::ResetForTest();
    // The game's session, the link tables and the view among it.
    game::main::GameSession::End();
    tovel::vanta::net::TovelBase::ResetForTest();
    tovel::vanta::net::TovelAccount::ResetForTest();
    tovel::vanta::net::Http::ResetForTest();
    core::HostContext::Set(nullptr);
    java::lang::JSystem::ResetClockSource();
}

// Every source of chance from one seed, once the shop screen is up. A run
// through the title reaches the shop after as many frames as its loading
// threads take, so an unseeded day differs from run to run.
inline void SeedEveryChance(int64_t seed, game::screen::GameForm* shop) {
    AppData::SetRandomSeed(seed);
    AppData::Context().random.SetSeed(seed);
    game::persons::FloorShared::Get().random_.SetSeed(seed + 2);
    game::persons::FloorShared::Get().streetRandom_.SetSeed(seed + 3);
    if (shop)
        shop->SeedRandom(seed + 1);
}

// Steps a run's `before` asks for its first frame, ahead of the game's
// update: the start-up has configured the program by then, and the boot has
// not yet started the service.
inline std::vector<std::function<void()>>& BootSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
inline void BeforeBoot(std::function<void()> step) {
    BootSteps().push_back(std::move(step));
}
// The plain loopback server, as the program's --server option sets it.
inline void LoopbackServer() {
    BeforeBoot([] { tovel::common::cfg::Config::HTTPS = false; });
}

// A folder removed with everything in it.
struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "game-run-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// The built content's "Data" folder, copied so a case can change it.
class Assets {
  public:
    Assets() {
        fs::copy(fs::path(SWEETSHOP_ASSETS_DIR) / "Data", Data(), fs::copy_options::recursive);
    }
    fs::path Root() const { return folder_.path; }
    fs::path Data() const { return folder_.path / "Data"; }
    void Remove(const std::string& name) { fs::remove(Data() / name); }
    // Writes a top-level archive as the content build does: scrambled with
    // the game's record key.
    void WriteArchive(const std::string& name, const sweetshop::tools::ArchiveWriter& archive) {
        std::vector<uint8_t> bytes = archive.Build();
        const uint32_t k = uint32_t(tovel::vanta::util::ResourceSettings::RecordKey());
        sweetshop::tools::Scramble(
            bytes, {uint8_t(k), uint8_t(k >> 8), uint8_t(k >> 16), uint8_t(k >> 24)});
        std::ofstream(Data() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

  private:
    Folder folder_;
};

class GameRun {
  public:
    // A run on assets (the built ones when null) and data folder (a fresh
    // one when empty), on a screen 240 wide and height high, the virtual
    // clock starting at startMillis (0: the host's own start). before runs
    // after the installer, before the host.
    explicit GameRun(const Assets& assets, fs::path data = {},
                     const std::function<void()>& before = nullptr, int height = 300,
                     int64_t startMillis = 0, bool network = false,
                     host::Platform platform = host::Platform::Android) {
        ResetGameStatics();
        BootSteps().clear();
        dataPath_ = data.empty() ? dataFolder_.path : data;
        game = std::make_unique<GameApplication>();
        if (before)
            before();
        host::headless::HeadlessOptions o;
        o.dataPath = dataPath_.string();
        o.assetsPath = assets.Root().string();
        o.height = height;
        if (startMillis != 0)
            o.startMillis = startMillis;
        o.network = network;
        o.platform = platform;
        host = std::make_unique<host::headless::HeadlessHost>(*game, o);
        host->Phone().SetUnansweredHandler(
            [this](const std::string& line) { unanswered.push_back(line); });
        // The boot's draw of the interstitial made to hit (as 65 draws in 100
        // do): the service's start then skips the lineup of other games,
        // which a second start would otherwise show at random. A run that
        // scripts chance (before its first frame) gets the boot's own draw.
        BootSteps().push_back([] {
            if (!AppData::Context().randomScript_)
                AppData::Context().InterstitialVisible = true;
        });
        for (auto& step : BootSteps())
            host->AddFrameRoutine([step = std::move(step)] {
                step();
                return false;
            });
        BootSteps().clear();
    }
    ~GameRun() {
        if (auto* m = game::boot::FormManager::GetInstance())
            m->RemoveAllForms();
        if (host && !host->Quit())
            host->Run(2);
        // The pad lives for the process: its touch areas of this run point
        // at options that the reset below frees for the next run.
        game::boot::GamePad::GetInstance()->ClearTouchComponent();
        java::lang::JThread::StopAll();
        game.reset();
        host.reset();
        ResetGameStatics();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // A key pressed and let go, and a few frames for the game to take it.
    void Press(host::KeyCode key) {
        const int f = host->FrameCount();
        host->Script().KeyDown(f + 1, key);
        host->Script().KeyUp(f + 2, key);
        host->Run(4);
    }
    // Frames until done holds or the game has ended; false on time-out.
    bool RunUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (host->Quit())
                return false;
            host->Run(1);
        }
        return done();
    }
    // As RunUntil, the start-up's nickname entry closed unanswered on the
    // way, for runs not about friends (a release build has no back key).
    bool RunPastNickname(const std::function<bool()>& done, int limit = 20000) {
        return RunUntil(
            [&] {
                auto* m = game::boot::FormManager::GetInstance();
                const auto top = m ? m->GetTopForm() : nullptr;
                auto* entry = dynamic_cast<game::online::FriendForm*>(top.get());
                if (entry && entry->type_ == game::online::FriendForm::TYPE_INPUT_NAME)
                    m->Pop(top);
                return done();
            },
            limit);
    }
    // The id of the top form, -1 with none.
    int32_t TopId() {
        auto* m = game::boot::FormManager::GetInstance();
        const auto top = m ? m->GetTopForm() : nullptr;
        return top ? top->GetId() : -1;
    }
    bool Ended() {
        return host->Quit() || (host->FrameCount() > 0 &&
                                game::boot::FormManager::GetInstance()->GetFormsNum() == 0);
    }
    AppData& State() { return *game->App().State(); }
    BootForm* Boot() {
        AppData* state = game->App().State();
        return state ? dynamic_cast<BootForm*>(state->frmBoot_.get()) : nullptr;
    }
    const fs::path& DataPath() const { return dataPath_; }
    // The stored game record (store 0, record 1) as the host's file holds
    // it: named by its key in hex; empty before the first save.
    std::vector<uint8_t> GameRecord() const {
        static const char* hex = "0123456789abcdef";
        std::string name = "k";
        for (unsigned char c : tovel::vanta::util::RecordStore::GetFileName(0, 1).ToUtf8()) {
            name.push_back(hex[c >> 4]);
            name.push_back(hex[c & 15]);
        }
        name += ".rec";
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(dataPath_, ec))
            if (e.path().filename() == name) {
                std::ifstream in(e.path(), std::ios::binary);
                return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
            }
        return {};
    }
    // The dialogs asked, as "dialog:<title>" entries of the device's log.
    std::vector<std::string> Dialogs() {
        std::vector<std::string> out;
        for (const std::string& e : host->Phone().Log())
            if (e.rfind("dialog:", 0) == 0)
                out.push_back(e);
        return out;
    }
    void SavePng(const std::string& name) {
        if (const char* keep = std::getenv("SWEETSHOP_KEEP_PNG"))
            host->SaveFramePng(std::string(keep) + "/" + name);
    }

    std::unique_ptr<GameApplication> game;
    std::unique_ptr<host::headless::HeadlessHost> host;
    std::vector<std::string> unanswered;

  private:
    Folder dataFolder_;
    fs::path dataPath_;
};

}  // namespace sweetshop::test
