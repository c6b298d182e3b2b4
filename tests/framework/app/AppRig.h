/*
 * Builds and tears down the surroundings of an application test. A Rig resets the global hooks and
 * configuration, points the hooks at its own fakes, creates the application and then the host that
 * drives it. The fakes and the application share one Journal, so a test runs frames through the
 * host, drains the journal and compares the order of calls across objects. The hooks hold pointers
 * into the Rig, so it must stay in place while frames run, and two live Rigs would overwrite each
 * other's globals.
 */
#pragma once
// The application object on the headless host with a fixed clock, a fresh
// data folder, the game's configuration and recording fakes of the form
// manager and the plug-in. Everything global is put back afterwards.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/app/FormManagerAppLink.h"
#include "framework/app/IApplication.h"
#include "framework/app/InterfaceBase.h"
#include "framework/app/MyConfig.h"
#include "framework/app/PluginLink.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "host/headless/HeadlessHost.h"

namespace apptest {

using tovel::vanta::ui::AppHooks;
using tovel::vanta::ui::FormManagerLink;
using tovel::vanta::ui::IApplication;
using tovel::vanta::ui::PluginLink;

// A thread-safe list of what happened.
class Journal {
  public:
    void Add(std::string e) {
        std::lock_guard g(lock_);
        entries_.push_back(std::move(e));
    }
    // Hands over the entries and empties the list under one lock, so an entry added by another
    // thread lands either in this result or in the next.
    std::vector<std::string> Take() {
        std::lock_guard g(lock_);
        std::vector<std::string> out;
        out.swap(entries_);
        return out;
    }
    std::vector<std::string> Peek() {
        std::lock_guard g(lock_);
        return entries_;
    }

  private:
    std::mutex lock_;
    std::vector<std::string> entries_;
};

// Owns a uniquely named folder for its lifetime. Removal reports through an error_code, so a file
// system error does not throw out of the destructor.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "h10app-XXXXXX").string();
        // mkdtemp replaces the six X's in the string's own buffer, so the final name can be read
        // from pattern only after this call.
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// A stack of `forms` anonymous forms; RemoveAllForms empties it at once.
class FakeFormManager : public FormManagerLink {
  public:
    explicit FakeFormManager(Journal& j) : j_(j) {}
    int32_t forms = 1;
    int32_t fps = 20;
    std::function<void(int32_t index, int32_t call)> onDoMethod;

    int32_t GetFormsNum() override { return forms; }
    void RemoveAllForms() override {
        j_.Add("removeAllForms");
        forms = 0;
    }
    void Deactivate() override { j_.Add("deactivate"); }
    void ProcessEvent(int32_t type) override { j_.Add("event:" + std::to_string(type)); }
    void DoMethod(int32_t index, int32_t call) override {
        j_.Add("form" + std::to_string(index) + ":" + std::to_string(call));
        if (onDoMethod)
            onDoMethod(index, call);
    }
    int32_t GetTargetFps() override { return fps; }

  private:
    Journal& j_;
};

// Off-the-phone answers, with the calls written down.
class FakePlugin : public PluginLink {
  public:
    explicit FakePlugin(Journal& j) : j_(j) {}
    bool permission = true;
    bool confirmAfter = false;
    int32_t tabletAsks = 0;

    void Init(int32_t language, bool log) override {
        // std::to_string turns a bool into 0 or 1, so Init with language 0 and the log off reads
        // "plugin.Init:0,0".
        j_.Add("plugin.Init:" + std::to_string(language) + "," + std::to_string(log));
    }
    void Finish() override { j_.Add("plugin.Finish"); }
    void CancelNotifications(bool n, bool a) override {
        j_.Add("plugin.Cancel:" + std::to_string(n) + "," + std::to_string(a));
    }
    void SetNotificationBackground(bool on) override {
        j_.Add("plugin.Background:" + std::to_string(on));
    }
    void Fullscreen(bool on) override {
        j_.Add("plugin.Fullscreen:" + std::to_string(on));
        // After recording, the call goes on to the base class, so the fake adds to its handling of
        // fullscreen and does not replace it.
        PluginLink::Fullscreen(on);
    }
    bool IsTablet() override {
        ++tabletAsks;
        return true;
    }
    bool HasPermission(const core::String&) override { return permission; }
    bool CheckPermissionConfirmAfter(const core::String&) override { return confirmAfter; }
    void RequestPermission2(const core::String& name) override {
        j_.Add("plugin.Request:" + name.ToUtf8());
    }
    void ShowDetailsSettings() override { j_.Add("plugin.Settings"); }

  private:
    Journal& j_;
};

// The game: records its slots; OnUpdate and OnDraw run what a test gives them.
class TestApp : public IApplication {
  public:
    // The base and the members are ready before Init receives this, so a slot called from then on
    // finds its journal.
    explicit TestApp(Journal& j) : j_(j) { IApplication::Init(this); }
    std::function<void()> update;
    std::function<void()> draw;
    bool withConfig = true;

    const tovel::common::cfg::Config::Fields* GetConfigClass() override {
        return withConfig ? &cfg::MyConfig::GetFields() : nullptr;
    }

  protected:
    void OnAwake() override { j_.Add("OnAwake"); }
    void OnCreate() override { j_.Add("OnCreate"); }
    void OnStart() override { j_.Add("OnStart"); }
    void OnRestart() override { j_.Add("OnRestart"); }
    void OnStop() override { j_.Add("OnStop"); }
    void OnResume() override { j_.Add("OnResume"); }
    void OnSuspend() override { j_.Add("OnSuspend"); }
    void OnDestroy() override { j_.Add("OnDestroy"); }
    void OnUpdate() override {
        j_.Add("OnUpdate");
        if (update)
            update();
    }
    void OnDraw() override {
        j_.Add("OnDraw");
        if (draw)
            draw();
    }

  private:
    Journal& j_;
};

struct Rig {
    explicit Rig(host::headless::HeadlessOptions options = {},
                 std::function<void(Rig&)> beforeHost = nullptr)
        : forms(journal), plugin(journal) {
        // Clears what an earlier test may have left, before the fakes are installed; a reset of
        // the hooks after this point would drop them again.
        tovel::common::cfg::Config::ResetForTest();
        AppHooks::Reset();
        core::Hooks::Reset();
        // The hook looks at useForms at each call, so a test can take the form manager away or
        // bring it back between frames.
        AppHooks::Get().formManager = [this]() -> FormManagerLink* {
            return useForms ? &forms : nullptr;
        };
        AppHooks::Get().plugin = [this]() -> PluginLink& { return plugin; };
        app = std::make_unique<TestApp>(journal);
        // Runs after the hooks and the application exist but before the host does, which is the
        // place for settings that the host's construction must already see.
        if (beforeHost)
            beforeHost(*this);
        // Only an empty path is filled in, so a test can pass a folder of its own, for example to
        // start a second Rig on the same data.
        if (options.dataPath.empty())
            options.dataPath = dir.path() + "/data";
        if (options.cachePath.empty())
            options.cachePath = dir.path() + "/cache";
        host = std::make_unique<host::headless::HeadlessHost>(app->HostApplication(), options);
    }
    // The application and the host go first, while the hooks still lead to the fakes. The hooks
    // are then reset because they capture this and would dangle after the Rig is gone.
    ~Rig() {
        app.reset();
        host.reset();
        AppHooks::Reset();
        core::Hooks::Reset();
        core::HostContext::Set(nullptr);
        java::lang::JSystem::ResetClockSource();
        tovel::common::cfg::Config::ResetForTest();
        tovel::vanta::ui::FrameworkObjects::Reset();
        tovel::vanta::util::Log::ResetForTest();
    }
    // Routes the application to the running form manager instead of the fake.
    void AppHooksDefaultFormManager() {
        AppHooks::Get().formManager = [] { return tovel::vanta::ui::RunningFormManagerLink(); };
    }
    // Runs frames until done() holds (at most limit frames); false on time-out.
    // Frames take no time on this host, so past `limit` frames the wait goes on
    // for about ten seconds of wall time: a loaded machine may starve a worker
    // for many frames.
    bool RunUntil(const std::function<bool()>& done, int limit = 1000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0;; ++i) {
            // Asked before each frame, so a condition that already holds costs no frame.
            if (done())
                return true;
            // The first rounds, up to the limit, run at full speed. After that each round sleeps
            // 100 microseconds, which leaves processor time to the worker being waited for; at the
            // deadline done() is asked one last time.
            if (i >= limit) {
                if (std::chrono::steady_clock::now() >= deadline)
                    return done();
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            host->Run(1);
        }
    }

    // Declared first and therefore destroyed last, after the host that was given paths in it. The
    // journal likewise precedes the fakes, which keep references to it.
    TempDir dir;
    Journal journal;
    FakeFormManager forms;
    FakePlugin plugin;
    bool useForms = true;
    std::unique_ptr<TestApp> app;
    std::unique_ptr<host::headless::HeadlessHost> host;
};

}  // namespace apptest
