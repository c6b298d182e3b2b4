#pragma once
// The desktop host's sound: decoded clips, sources with volume, loop and pitch, and a
// mixer whose output is a plain function of the sources' state, so it runs without a
// device in tests. The device callback only calls Mix, under one short lock.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/api/Assets.h"
#include "host/api/Audio.h"

namespace host::desktop {

inline constexpr int kMixRate = 48000;  // output frames per second, stereo
// Longest clip decoded at load: five minutes at 48 kHz (55 MB as 16-bit stereo).
// A longer or damaged stream is a missing clip.
inline constexpr int64_t kMaxClipFrames = int64_t(kMixRate) * 300;

// A clip decoded to 16-bit interleaved stereo at its own sample rate.
class PcmClip final : public AudioClip {
  public:
    PcmClip(std::string name, int rate, std::vector<int16_t> stereo)
        : name_(std::move(name)), rate_(rate), samples_(std::move(stereo)) {}
    const std::string& Name() const override { return name_; }
    double LengthSeconds() const override { return double(Frames()) / rate_; }
    int Rate() const { return rate_; }
    int64_t Frames() const { return int64_t(samples_.size() / 2); }
    const int16_t* Samples() const { return samples_.data(); }

  private:
    std::string name_;
    int rate_;
    std::vector<int16_t> samples_;
};

class Mixer;

// One source; its state is read by the mixer under the mixer's lock.
class MixerSource final : public AudioSource {
  public:
    explicit MixerSource(std::shared_ptr<Mixer> mixer);
    ~MixerSource() override;
    void SetClip(std::shared_ptr<AudioClip> clip) override;
    AudioClip* Clip() const override;
    void SetVolume(float v) override;
    float Volume() const override;
    void SetLoop(bool loop) override;
    bool Loop() const override;
    void SetPitch(float p) override;
    void SetTime(double seconds) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;

  private:
    friend class Mixer;
    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<AudioClip> clip_;  // keeps pcm_ alive
    const PcmClip* pcm_ = nullptr;     // null for a clip this host cannot play
    float volume_ = 1, pitch_ = 1;
    bool loop_ = false, playing_ = false;
    double position_ = 0;  // in clip frames
};

// Sums the playing sources into 16-bit stereo at kMixRate, saturating.
class Mixer {
  public:
    void Mix(int16_t* out, int frames);  // allocates nothing; takes the lock once
    std::mutex& Lock() { return mu_; }

  private:
    friend class MixerSource;
    void MixLocked(int16_t* out, int frames);
    std::mutex mu_;
    std::vector<MixerSource*> sources_;
};

// The Audio service over a mixer; clips come from the packaged assets.
class MixerAudio final : public Audio {
  public:
    // `log` receives a line for every clip that cannot be loaded; a clip that decodes to
    // more than maxClipFrames is one of them.
    MixerAudio(const Assets& assets, std::function<void(const std::string&)> log,
               int64_t maxClipFrames = kMaxClipFrames);
    std::shared_ptr<AudioClip> LoadClip(std::string_view name) override;
    std::shared_ptr<AudioSource> CreateSource() override;
    Mixer& GetMixer() { return *mixer_; }

  private:
    const Assets& assets_;
    std::function<void(const std::string&)> log_;
    int64_t maxClipFrames_;
    std::shared_ptr<Mixer> mixer_ = std::make_shared<Mixer>();
};

}  // namespace host::desktop
