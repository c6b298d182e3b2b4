#pragma once
// Sound: clips from the packaged resources and sources that play them.

#include <memory>
#include <string>
#include <string_view>

namespace host {

// A decoded (or at least measured) sound.
class AudioClip {
  public:
    virtual ~AudioClip() = default;
    virtual const std::string& Name() const = 0;  // the name it was loaded by
    virtual double LengthSeconds() const = 0;     // playing time at pitch 1
};

// A player of one clip at a time.
class AudioSource {
  public:
    virtual ~AudioSource() = default;
    virtual void SetClip(std::shared_ptr<AudioClip> clip) = 0;  // null clears it; stops playing
    virtual AudioClip* Clip() const = 0;                        // the current clip or null
    virtual void SetVolume(float v) = 0;                        // 0..1, clamped
    virtual float Volume() const = 0;                           // 0..1
    virtual void SetLoop(bool loop) = 0;                        // repeats at the end
    virtual bool Loop() const = 0;                              // repeats at the end
    virtual void SetPitch(float p) = 0;                         // playback speed factor
    virtual void SetTime(double seconds) = 0;                   // play position
    virtual void Play() = 0;                                    // starts from the position
    virtual void Stop() = 0;                                    // stops and rewinds
    virtual bool IsPlaying() const = 0;                         // still sounding
};

// The audio device.
class Audio {
  public:
    virtual ~Audio() = default;
    // The clip of a packaged sound by name, extension cut ("Sound/bgm01"); null when missing
    // or not a valid OGG stream.
    virtual std::shared_ptr<AudioClip> LoadClip(std::string_view name) = 0;
    virtual std::shared_ptr<AudioSource> CreateSource() = 0;  // a new, silent source
};

}  // namespace host
