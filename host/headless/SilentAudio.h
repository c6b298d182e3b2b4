#pragma once
// Audio without a sound device: clips are measured, sources play on the host clock.

#include <memory>
#include <optional>
#include <span>

#include "host/api/Assets.h"
#include "host/api/Audio.h"
#include "host/api/Clock.h"

namespace host::headless {

// Length in seconds of an OGG stream (Vorbis or Opus), from its first header and its
// last page; none when the bytes are not such a stream.
std::optional<double> OggLengthSeconds(std::span<const uint8_t> bytes);

// Silent playback: a source is "playing" until its clip's length has passed on the clock.
class SilentAudio final : public Audio {
  public:
    SilentAudio(const Assets& assets, const Clock& clock) : assets_(assets), clock_(clock) {}
    std::shared_ptr<AudioClip> LoadClip(std::string_view name) override;
    std::shared_ptr<AudioSource> CreateSource() override;

  private:
    const Assets& assets_;
    const Clock& clock_;
};

}  // namespace host::headless
