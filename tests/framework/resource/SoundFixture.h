/*
 * Gives sound tests a host whose time the test steps by hand, so that the end of a clip can be
 * checked to the millisecond. SoundFixture builds a SoundHost over the clip folder, installs it
 * for its own lifetime through a HostContext scope and resets the player at both ends. SilentAudio
 * and the framework's JSystem time both read the host's clock, so playback and framework time
 * cannot drift apart.
 */
#pragma once
// A host with only sound: silent audio on a virtual clock, playing clips
// generated at set-up into a temporary asset folder, and the wall clock of
// the framework on the same virtual time.

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/resource/SoundPlayer.h"
#include "host/api/Host.h"
#include "host/headless/Clocks.h"
#include "host/headless/FolderAssets.h"
#include "host/headless/SilentAudio.h"
#include "tests/framework/resource/TestHost.h"
#include "tests/framework/resource/UiThread.h"
#include "tools/oggclip/OggClip.h"

namespace sweetshop::test {

class SoundHost final : public host::Host {
  public:
    // Members are built in the order they are declared, not in the order of this list, so assets_
    // and clock must stay declared above audio_.
    explicit SoundHost(const std::string& assets) : assets_(assets), audio_(assets_, clock) {}
    host::Clock& GetClock() override { return clock; }
    host::Screen& GetScreen() override { Unused(); }
    host::Input& GetInput() override { Unused(); }
    host::Graphics& GetGraphics() override { Unused(); }
    host::Cameras& GetCameras() override { Unused(); }
    host::Audio& GetAudio() override { return audio_; }
    host::FileSystem& GetFiles() override { Unused(); }
    host::Preferences& GetPreferences() override { Unused(); }
    host::ByteStore& GetByteStore() override { Unused(); }
    host::Assets& GetAssets() override { return assets_; }
    host::Web& GetWeb() override { Unused(); }
    host::Device& GetDevice() override { Unused(); }
    bool IsPlaying() const override { return true; }
    host::GuiEventType CurrentGuiEvent() const override { return host::GuiEventType::Other; }
    void RequestQuit() override {}
    void AddFrameRoutine(std::function<bool()>) override {}

    host::headless::FixedClock clock;

  private:
    // Throwing makes a test fail at the point where sound code reaches for another service,
    // instead of going on with a dummy.
    [[noreturn]] static void Unused() { throw std::logic_error("not part of the sound host"); }
    host::headless::FolderAssets assets_;
    host::headless::SilentAudio audio_;
};

// Clips at 22050 Hz: se1..se4 and jingle 0.5 s, bgm and bgm2 3 s.
class SoundFixture {
  public:
    static constexpr int kRate = 22050;

    SoundFixture() : host_(Folder()), scope_(&host_) {
        tovel::vanta::util::SoundPlayer::ResetForTest();
        tovel::common::cfg::Config::PRINT = false;
        tovel::common::cfg::Config::VANTA_EDITOR = false;  // our hosts are not the editor
        // Milliseconds times 1000000: 500 ms are handed over as 500000000. The lambda holds this,
        // so the destructor has to take it out again.
        java::lang::JSystem::SetClockSource([this] { return host_.clock.NowMillis() * 1000000; });
    }
    ~SoundFixture() {
        // Runs while host_ is still alive, since the members go only after this body.
        tovel::vanta::util::SoundPlayer::ResetForTest();
        java::lang::JSystem::ResetClockSource();
        core::Hooks::Reset();
        tovel::common::cfg::Config::ResetForTest();
    }
    // The clock is advanced in microseconds: 16 ms become 16000.
    void AdvanceMs(int64_t ms) { host_.clock.Advance(ms * 1000); }
    SoundHost& Host() { return host_; }

  private:
    static std::string Folder() {
        // Both statics are set up once per process, so the clips are encoded for the first fixture
        // only and the folder goes at exit.
        static TempFolder folder;
        static const bool written = [] {
            std::filesystem::create_directories(folder.Path() + "/snd");
            auto put = [](const std::string& name, int64_t frames) {
                const auto ogg = sweetshop::tools::MakeOggClip(frames, kRate);
                std::ofstream(folder.Path() + "/snd/" + name + ".ogg", std::ios::binary)
                    .write(reinterpret_cast<const char*>(ogg.data()), std::streamsize(ogg.size()));
            };
            for (const char* se : {"se1", "se2", "se3", "se4", "jingle"})
                put(se, kRate / 2);
            put("bgm", kRate * 3);
            put("bgm2", kRate * 3);
            return true;
        }();
        (void)written;
        return folder.Path();
    }
    // Declared before scope_, so that the scope ends while the host it points to still exists.
    SoundHost host_;
    core::HostContext::Scope scope_;
};

}  // namespace sweetshop::test
