#pragma once
// The one player of sounds: a small fixed set of output ports shared by all
// sounds by priority, a volume, mute flag and master switch per type (music,
// effects) that reach the looping sounds at once, and the jingle, which
// silences the music while a short piece plays and brings it back a second
// after the piece has ended.
//
// Callable from any thread. Work on audio sources runs on the UI thread, the
// caller waiting; the lists are guarded by one lock, never held across such
// a wait.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/resource/SoundBase.h"

namespace tovel::vanta::util {

class SoundPlayer : public core::Object {
  public:
    static constexpr int32_t MAX_VOLUME = 255;
    static constexpr int32_t MAX_PRIO = 255;
    static constexpr int32_t TYPE_BGM = 0;
    static constexpr int32_t TYPE_SE = 1;
    static constexpr int32_t TYPE_MAX = 2;
    static constexpr int32_t LOOP_NONE = 0;
    static constexpr int32_t LOOP_INFINITY = -1;
    static constexpr int32_t LOOP_MAX = 255;
    static constexpr char16_t HOST_OBJECT_NAME[] = u"SoundPlayer";

    enum class JingleState : int32_t { None = 0, Play = 1, End = 2 };

    // An output port: one audio source and the sound whose clip it holds.
    class Port : public core::Object {
      public:
        std::shared_ptr<host::AudioSource> component;
        core::Ref<SoundBase> sound;
    };

    // The singleton, made on first call.
    static core::Ref<SoundPlayer> GetInstance();
    // Replaces the singleton by a new one (usePort has no effect).
    static void Init(bool usePort);
    // Stops the looping sounds and forgets the singleton.
    static void Dispose();

    SoundPlayer();  // runs Init
    ~SoundPlayer() override;
    // Empty playing list, volumes 127, mute off, master on, four new ports
    // (sources made on the host, not playing), silent mode off.
    void Init();

    void Play(const core::Ref<SoundBase>& s);
    void Stop(const core::Ref<SoundBase>& s);
    void StopAll();
    void SetVolume(int32_t type, int32_t volume);
    int32_t GetVolume(int32_t type) const;
    void SetMute(int32_t type, bool mute);
    bool IsMute(int32_t type) const;
    void ReflectVolumeAndMute();
    // Any positive value switches the type on, else off.
    void SetMasterVolume(int32_t type, int32_t vol);
    int32_t GetMasterVolume(int32_t type) const;
    // The looping sounds started and not stopped, in start order (a copy).
    std::vector<core::Ref<SoundBase>> GetPlayingList() const;
    // The source of the first port holding the sound, or null.
    std::shared_ptr<host::AudioSource> GetAudioSource(const SoundBase* sound) const;

    // A port for a new sound of this priority (finished sounds are freed
    // first, then the lowest priority up to this one is displaced); -1: none.
    int32_t GetPort(int32_t priority);
    void SetPort(int32_t port, const core::Ref<SoundBase>& sound);
    void RemovePort(int32_t port);
    void RemovePort(const SoundBase* sound);
    void AddPlayingList(const core::Ref<SoundBase>& sb);
    void RemovePlayingList(const SoundBase* sb);
    void SetPortMax(int32_t max);
    int32_t GetPortMax() const;
    // The port's sound, null when free (for inspection).
    core::Ref<SoundBase> GetPortSound(int32_t port) const;

    void PlayJingle(const core::Ref<SoundBase>& sound);
    // Once per frame: notices the jingle's end, restores the music a second later.
    void UpdateJingle();
    JingleState GetJingleState() const;

    void Suspend();
    void Resume();
    bool IsSuspended() const;
    bool IsSilentMode() const { return false; }
    bool IsOtherAudioPlay() const { return false; }
    void UpdateOtherAudioPlay() {}
    void OnReceive(const core::Ref<core::Object>& /*context*/,
                   const core::Ref<core::Object>& /*intent*/) {}

    // Installs UpdateJingle, Suspend and Resume where the application and
    // the form manager call them.
    static void InstallHooks();
    // Forgets the singleton and every live sound without stopping anything.
    static void ResetForTest();

  private:
    friend class SoundOGG;
    static std::recursive_mutex& Lock() { return SoundBase::Lock(); }
    // Whether the sound's source plays, asked in place; the caller holds Lock().
    bool SourcePlayingLocked(const SoundBase* sound) const;
    std::shared_ptr<host::AudioSource> NewSource();
    void RemovePortLocked(size_t port);

    int32_t volume_[TYPE_MAX] = {127, 127};
    bool mute_[TYPE_MAX] = {false, false};
    int32_t masterVolume_[TYPE_MAX] = {1, 1};
    std::vector<core::Ref<SoundBase>> playingList_;
    std::vector<core::Ref<Port>> port_;
    bool suspend2_ = false;
    bool isSilentMode_ = false;
    JingleState jingleState_ = JingleState::None;
    core::Ref<SoundBase> jingle_;
    int64_t jingleEndTime_ = 0;
    int32_t jingleBgmVolume_ = -1;
    std::atomic<bool> playJingleNow_{false};
    static bool viaUpdateOtherAudioPlay_;
};

}  // namespace tovel::vanta::util
