#pragma once
// What the game made a listener hear, read back by the numbers of its sound
// set: the host's silent audio keeps the log, the real sound player plays.
// HeardSounds puts a set of short clips (music looping, effects once, as the
// boot loads them) on a game state, over whatever host the test has, with a
// clock of its own that stands still until the test moves it.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/HostContext.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/SoundBase.h"
#include "framework/resource/SoundPlayer.h"
#include "game/boot/Main.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "host/api/Host.h"
#include "host/headless/Clocks.h"
#include "host/headless/SilentAudio.h"
#include "tools/oggclip/OggClip.h"

namespace sweetshop::test {

// The number of the clip in the published game state's sound set; -1 when
// it is none of them.
inline int32_t SoundNumber(const host::AudioClip* clip) {
    const game::state::AppData* app = game::state::AppData::Published();
    if (!clip || !app || !app->resSound_)
        return -1;
    const auto& set = app->resSound_->sound;
    for (int32_t i = 0; i < set.Length(); ++i)
        if (set[i] && set[i]->GetData().get() == clip)
            return i;
    return -1;
}

// The starts heard as the game's record of sounds: "se N" for each, led by
// "jingle N" while N is the jingle the music waits for. Read once a frame:
// the jingle is the one stored at the frame's end.
inline void AppendSoundLines(const std::vector<host::headless::HeardSound>& heard,
                             std::vector<std::string>& out) {
    const auto jingle = game::boot::Main::GetJingle();
    for (const auto& h : heard) {
        if (!h.play)
            continue;
        const int32_t n = SoundNumber(h.clip.get());
        if (jingle && jingle->GetData() == h.clip)
            out.push_back("jingle " + std::to_string(n));
        out.push_back("se " + std::to_string(n));
    }
}

class HeardSounds {
  public:
    explicit HeardSounds(game::state::AppData& app)
        : inner_(core::HostContext::Get()),
          host_(*this),
          scope_(&host_),
          app_(app),
          before_(app.resSound_) {
        using tovel::vanta::util::SoundPlayer;
        // Made now, so that its sources come from this host's audio even
        // where the test's application later puts its own host in place.
        SoundPlayer::ResetForTest();
        SoundPlayer::GetInstance();
        auto set = core::New<tovel::vanta::ui::ResourceManager>();
        set->sound = tovel::vanta::ui::ResourceManager::SoundArray(kSounds);
        for (int32_t i = 0; i < kSounds; ++i) {
            const bool music = i < int32_t(game::state::tables::kBgm.size());
            auto s = core::New<tovel::vanta::util::SoundOGG>(
                audio_.LoadClip("snd/" + std::to_string(i)),
                music ? SoundPlayer::TYPE_BGM : SoundPlayer::TYPE_SE,
                music ? SoundPlayer::LOOP_INFINITY : SoundPlayer::LOOP_NONE);
            s->SetName(core::String::FromUtf8(std::to_string(i)));
            set->sound[i] = s;
        }
        app.resSound_ = set;
        audio_.KeepHeard(true);
    }
    ~HeardSounds() {
        app_.resSound_ = before_;
        tovel::vanta::util::SoundPlayer::ResetForTest();
    }
    HeardSounds(const HeardSounds&) = delete;
    HeardSounds& operator=(const HeardSounds&) = delete;

    // Since the last read: "+N" a start, "-N" a sounding clip cut off.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        for (const auto& h : Take())
            out.push_back((h.play ? "+" : "-") + std::to_string(SoundNumber(h.clip.get())));
        return out;
    }
    // The numbers started since the last read.
    std::vector<int32_t> Plays() {
        std::vector<int32_t> out;
        for (const auto& h : Take())
            if (h.play)
                out.push_back(SoundNumber(h.clip.get()));
        return out;
    }
    // Since the last read, as the game's record of sounds (AppendSoundLines).
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        AppendSoundLines(Take(), out);
        return out;
    }
    void Advance(int64_t millis) { clock_.Advance(millis * 1000); }

  private:
    static constexpr int32_t kSounds = 34;  // music, effects, the register's turbo cue

    // The test's host but for the sound, which plays on this object's audio.
    class Listening final : public host::Host {
      public:
        explicit Listening(HeardSounds& s) : s_(s) {}
        host::Clock& GetClock() override { return Inner().GetClock(); }
        host::Screen& GetScreen() override { return Inner().GetScreen(); }
        host::Input& GetInput() override { return Inner().GetInput(); }
        host::Graphics& GetGraphics() override { return Inner().GetGraphics(); }
        host::Cameras& GetCameras() override { return Inner().GetCameras(); }
        host::Audio& GetAudio() override { return s_.audio_; }
        host::FileSystem& GetFiles() override { return Inner().GetFiles(); }
        host::Preferences& GetPreferences() override { return Inner().GetPreferences(); }
        host::ByteStore& GetByteStore() override { return Inner().GetByteStore(); }
        host::Assets& GetAssets() override { return Inner().GetAssets(); }
        host::Web& GetWeb() override { return Inner().GetWeb(); }
        host::Device& GetDevice() override { return Inner().GetDevice(); }
        host::TextEngine& GetText() override { return Inner().GetText(); }
        bool IsPlaying() const override { return s_.inner_ && s_.inner_->IsPlaying(); }
        host::GuiEventType CurrentGuiEvent() const override {
            return s_.inner_ ? s_.inner_->CurrentGuiEvent() : host::GuiEventType::Other;
        }
        void RequestQuit() override { Inner().RequestQuit(); }
        void AddFrameRoutine(std::function<bool()> r) override {
            Inner().AddFrameRoutine(std::move(r));
        }
        void AddLateFrameRoutine(std::function<bool()> r) override {
            Inner().AddLateFrameRoutine(std::move(r));
        }

      private:
        host::Host& Inner() {
            if (!s_.inner_)
                throw std::logic_error("the test has no host but for the sound");
            return *s_.inner_;
        }
        HeardSounds& s_;
    };

    // The clips, made once: music two seconds, effects a quarter.
    class Clips final : public host::Assets {
      public:
        Clips() {
            constexpr int kRate = 8000;
            for (int32_t i = 0; i < kSounds; ++i) {
                const bool music = i < int32_t(game::state::tables::kBgm.size());
                files_["snd/" + std::to_string(i) + ".ogg"] =
                    sweetshop::tools::MakeOggClip(music ? 2 * kRate : kRate / 4, kRate);
            }
        }
        std::optional<std::vector<uint8_t>> Load(std::string_view path) const override {
            auto it = files_.find(std::string(path));
            if (it == files_.end())
                return std::nullopt;
            return it->second;
        }

      private:
        std::map<std::string, std::vector<uint8_t>> files_;
    };
    static const Clips& TheClips() {
        static const Clips clips;
        return clips;
    }

    std::vector<host::headless::HeardSound> Take() {
        auto heard = audio_.Heard();
        audio_.ClearHeard();
        return heard;
    }

    host::Host* inner_;
    host::headless::FixedClock clock_;
    host::headless::SilentAudio audio_{TheClips(), clock_};
    Listening host_;
    core::HostContext::Scope scope_;
    game::state::AppData& app_;
    core::Ref<tovel::vanta::ui::ResourceManager> before_;
};

}  // namespace sweetshop::test
