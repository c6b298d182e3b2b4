/*
 * Gives each fixture a folder and a host of its own, so that files and preferences of one test
 * cannot reach another. HostFixture ties the parts together: TempFolder makes the folder, TestHost
 * places its stores in it, the scope makes that host current, and then the class-wide state is
 * reset. Tests steer the host through its public members, which deny access, supply assets or
 * queue dialog answers.
 */
#pragma once
// A host with only what the storage layer uses: the headless host's files
// and preference stores on a fresh temporary data folder, packaged assets
// from a map, and a device that answers dialogs from a queue; and silent
// audio, for the game state's music settings. It installs
// itself as the framework's host and resets the storage layer's class-wide
// state on both ends.

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/resource/SoundPlayer.h"
#include "framework/resource/Storage.h"
#include "host/api/Host.h"
#include "host/headless/Clocks.h"
#include "host/headless/FileStores.h"
#include "host/headless/HeadlessServices.h"
#include "host/headless/LocalFiles.h"
#include "host/headless/SilentAudio.h"

namespace sweetshop::test {

// A fresh folder under the temporary directory, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        // The process id keeps test processes running side by side apart, and the counter does so
        // for the folders within one process.
        static std::atomic<int> counter{0};
        const char* base = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset and falls back to /tmp; otherwise the folder would land
        // directly under the root.
        path_ = std::string(base && *base ? base : "/tmp") + "/sweetshop-h9-" +
                std::to_string(::getpid()) + "-" + std::to_string(++counter);
        // Clears what an earlier process with the same id may have left behind.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // Takes the path over completely: whatever lies there is deleted now, and the folder goes
    // again at the end. Never pass a folder whose contents matter.
    explicit TempFolder(std::string path) : path_(std::move(path)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The overload with an error code does not report failure by throwing, which a destructor
        // must not do. A folder that cannot be removed is simply left behind.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// The headless host's files, with denial of access on demand.
class DenyingFiles final : public host::FileSystem {
  public:
    DenyingFiles(const std::string& data) : inner_(data, data + "/cache") {}
    // Looked at on each call, so a test can deny access midway and allow it again. It stops
    // reading, writing and deleting; existence checks, sizes, listings, copying and the making of
    // folders still go through.
    bool deny = false;

    std::string DataPath() const override { return inner_.DataPath(); }
    std::string CachePath() const override { return inner_.CachePath(); }
    bool FileExists(std::string_view p) const override { return inner_.FileExists(p); }
    std::vector<uint8_t> ReadAll(std::string_view p) const override {
        Check(p);
        return inner_.ReadAll(p);
    }
    void WriteAll(std::string_view p, std::span<const uint8_t> b) override {
        Check(p);
        inner_.WriteAll(p, b);
    }
    void WriteAllKeepingPrevious(std::string_view p, std::string_view prev,
                                 std::span<const uint8_t> b) override {
        Check(p);
        inner_.WriteAllKeepingPrevious(p, prev, b);
    }
    void DeleteFile(std::string_view p) override {
        Check(p);
        inner_.DeleteFile(p);
    }
    int64_t FileSize(std::string_view p) const override { return inner_.FileSize(p); }
    void CopyFile(std::string_view f, std::string_view t) override { inner_.CopyFile(f, t); }
    bool DirectoryExists(std::string_view p) const override { return inner_.DirectoryExists(p); }
    void CreateDirectory(std::string_view p) override { inner_.CreateDirectory(p); }
    void DeleteDirectory(std::string_view p) override {
        Check(p);
        inner_.DeleteDirectory(p);
    }
    std::vector<std::string> ListDirectories(std::string_view p) const override {
        return inner_.ListDirectories(p);
    }
    std::vector<std::string> ListFiles(std::string_view p) const override {
        return inner_.ListFiles(p);
    }
    std::vector<std::string> ListFilesRecursive(std::string_view p) const override {
        return inner_.ListFilesRecursive(p);
    }

  private:
    // Throws before inner_ is reached, so a refused write or delete leaves the file as it was.
    // Storage is expected to turn this kind of error into a NotPermitException.
    void Check(std::string_view p) const {
        if (deny)
            throw host::FileError(host::FileError::Kind::AccessDenied,
                                  "permission denied: " + std::string(p));
    }
    host::headless::LocalFiles inner_;
};

// Serves assets from memory by their exact path, such as "Data/lang.txt". An unknown path gives
// nullopt, which is not the same as an empty file.
class MapAssets final : public host::Assets {
  public:
    std::optional<std::vector<uint8_t>> Load(std::string_view path) const override {
        auto it = files.find(std::string(path));
        if (it == files.end())
            return std::nullopt;
        return it->second;
    }
    std::map<std::string, std::vector<uint8_t>> files;
};

// Stands in for the user: a dialog takes the next answer from the front of the queue and is logged
// as type, title and message joined by colons. The platform is always Android, so code that asks
// for it takes the phone's way; the other services do nothing or return empty values.
class QueueDevice final : public host::Device {
  public:
    host::Platform GetPlatform() const override { return host::Platform::Android; }
    int ShowDialog(int type, const std::string& title, const std::string& message,
                   const std::vector<std::string>&) override {
        dialogs.push_back(std::to_string(type) + ":" + title + ":" + message);
        // An empty queue answers 8 instead of failing. The dialog has been logged by then, so a
        // test can still check that it was shown.
        if (answers.empty())
            return 8;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    host::FepResult AskText(const host::TextAsk&) override { return {}; }
    host::LanguageAnswer AskLanguage(const host::LanguageAsk&) override { return {}; }
    void OpenUrl(const std::string&) override {}
    std::string SaveCapture(const std::string&, std::span<const uint8_t>) override { return ""; }
    void CaptureScreenshot(const std::string&) override {}

    std::deque<int> answers;
    std::vector<std::string> dialogs;
};

class TestHost final : public host::Host {
  public:
    // All three stores lie under dataPath, so they vanish together with the temporary folder.
    explicit TestHost(const std::string& dataPath)
        : files(dataPath), prefs_(dataPath + "/prefs.bin"), bytes_(dataPath + "/plugin-prefs") {}

    host::Clock& GetClock() override { Unused(); }
    host::Screen& GetScreen() override { return screen_; }
    host::Input& GetInput() override { Unused(); }
    host::Graphics& GetGraphics() override { Unused(); }
    host::Cameras& GetCameras() override { Unused(); }
    host::Audio& GetAudio() override { return audio_; }
    host::FileSystem& GetFiles() override { return files; }
    host::Preferences& GetPreferences() override { return prefs_; }
    host::ByteStore& GetByteStore() override { return bytes_; }
    // A store set in `served` replaces the map completely, without falling back to it. The host
    // does not own it, so it has to outlive its use.
    host::Assets& GetAssets() override { return served ? *served : assets; }
    host::Web& GetWeb() override { Unused(); }
    host::Device& GetDevice() override { return device; }
    bool IsPlaying() const override { return false; }
    host::GuiEventType CurrentGuiEvent() const override { return host::GuiEventType::Other; }
    void RequestQuit() override {}
    void AddFrameRoutine(std::function<bool()>) override {}

    DenyingFiles files;
    MapAssets assets;
    host::Assets* served = nullptr;  // another store in place of `assets`
    QueueDevice device;

  private:
    // Code that reaches for a service outside the storage layer fails at once, with this error.
    [[noreturn]] static void Unused() { throw std::logic_error("not part of the test host"); }
    host::headless::FilePreferences prefs_;
    host::headless::FileByteStore bytes_;
    host::headless::FixedClock audioClock_;
    host::headless::HeadlessScreen screen_{240, 300, 160};  // every host has one: surfaces read it
    // Built from `assets` and audioClock_, which must stay declared above it. Clips come from
    // `assets` even when `served` is set.
    host::headless::SilentAudio audio_{assets, audioClock_};
};

// Resets the layer's class-wide state and the switches it reads.
inline void ResetStorageLayer() {
    using namespace tovel::vanta::util;
    // Statics outlive a fixture, so whatever a test changed in them would reach the next one. New
    // class-wide state in this layer needs its reset here too.
    tovel::common::cfg::Config::ResetForTest();
    core::Hooks::Reset();
    Storage::ResetForTest();
    RecordStore::ResetForTest();
    Encrypter::ResetForTest();
    ResourceSettings::ResetForTest();
}

// A temporary data folder with a host over it, installed for the fixture's life.
class HostFixture {
  public:
    // The reset runs in the body, when the folder exists and the host is already installed.
    HostFixture() : folder_(), host_(folder_.Path()), scope_(&host_) { ResetStorageLayer(); }
    // For a test that chooses its own path; TempFolder empties it first.
    explicit HostFixture(std::string path)
        : folder_(std::move(path)), host_(folder_.Path()), scope_(&host_) {
        ResetStorageLayer();
    }
    ~HostFixture() {
        // The player's sources are the host's, which goes with the fixture.
        tovel::vanta::util::SoundPlayer::ResetForTest();
        ResetStorageLayer();
    }
    TestHost& Host() { return host_; }
    const std::string& DataPath() const { return folder_.Path(); }

  private:
    // The order counts: the host needs the folder's path and the scope needs the host. Destruction
    // runs backwards, so the scope ends first and the folder is removed last, after the stores in
    // it are gone.
    TempFolder folder_;
    TestHost host_;
    core::HostContext::Scope scope_;
};

}  // namespace sweetshop::test
