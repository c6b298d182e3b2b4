#pragma once
// A playable sound: a clip from the packaged resources with a type (music or
// effect), a loop value, a priority and a pitch. Sounds are played through
// SoundPlayer, which owns the output ports; every touch of a clip or an audio
// source runs on the UI thread, the caller waiting.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace host {
class AudioClip;
class AudioSource;
}  // namespace host

namespace java::io {
class InputStream;
}

namespace tovel::vanta::util {

class SoundBase : public core::Object {
  public:
    static constexpr int32_t MAX_VOLUME_SPF = 127;
    static constexpr int32_t EVENT_END = -1;
    static constexpr int32_t EVENT_LOOP = -2;
    static constexpr int32_t EVENT_PAUSE = -3;
    static constexpr int32_t NO_DATA = 0;
    static constexpr int32_t READY = 1;
    static constexpr int32_t PLAYING = 2;
    static constexpr int32_t PAUSED = 3;
    static constexpr int32_t MIN_PRIORITY = 0;
    static constexpr int32_t NORM_PRIORITY = 1;
    static constexpr int32_t MAX_PRIORITY = 2;

    // Joins the list of live sounds.
    SoundBase(std::shared_ptr<host::AudioClip> data, int32_t type, int32_t loop);

    core::String ToString() const override;  // "[" + name + "] " + the object's text

    virtual void Play(int32_t volume, bool mute) = 0;
    virtual void SetVolume(int32_t volume, bool mute) = 0;
    virtual void Stop() = 0;
    // Unloads the clip (on the UI thread) and leaves the list of live sounds.
    virtual void Dispose();
    virtual int32_t GetState() = 0;

    void SetName(const core::String& name);
    core::String GetName() const;
    int32_t GetSoundType() const { return type_.load(); }
    void SetSoundType(int32_t type) { type_.store(type); }
    int32_t GetLoop() const { return loop_.load(); }
    // Stores the loop value; a source holding the sound loops when it is -1.
    void SetLoop(int32_t loop);
    float GetPitch() const { return pitch_.load(); }
    void SetPitch(float pitch);
    int32_t GetPriority() const { return priority_.load(); }
    std::shared_ptr<host::AudioClip> GetData() const;

    // Every sound made and not yet disposed, in order of creation.
    static std::vector<core::Ref<SoundBase>> GetSoundList();

  protected:
    // The one lock of the sound player's lists, the sounds' clips and the
    // ports. Never held while waiting for the UI thread.
    static std::recursive_mutex& Lock();
    void SetPriority(int32_t priority) { priority_.store(priority); }
    // Whether a clip is loaded; the caller holds Lock().
    bool HasClipLocked() const { return data_ != nullptr; }
    static void ForgetSoundsForTest();

  private:
    friend class SoundPlayer;
    core::String name_ = core::String::Empty();
    std::shared_ptr<host::AudioClip> data_;
    std::atomic<int32_t> type_;
    std::atomic<int32_t> loop_;
    std::atomic<int32_t> priority_{NORM_PRIORITY};
    std::atomic<float> pitch_{1.0f};
};

// The one kind of sound: a packaged OGG clip.
class SoundOGG : public SoundBase {
  public:
    SoundOGG(std::shared_ptr<host::AudioClip> data, int32_t type, int32_t loop)
        : SoundBase(std::move(data), type, loop) {}

    // The packaged clip named `file` without its extension, as an effect
    // played once; a missing clip gives a sound without clip (NO_DATA).
    static core::Ref<SoundOGG> Load(const core::String& file);
    [[noreturn]] static core::Ref<SoundOGG> Load(const core::Ref<java::io::InputStream>& stream);
    [[noreturn]] static core::Ref<SoundOGG> Load(const core::ByteArray& data);

    void Play(int32_t volume, bool mute) override;
    void SetVolume(int32_t volume, bool mute) override;
    void Stop() override;
    void Dispose() override;
    int32_t GetState() override;

  private:
    void PlayOnUi(int32_t volume, bool mute);
    void ApplyVolume(host::AudioSource& source, int32_t volume, bool mute);
};

}  // namespace tovel::vanta::util
