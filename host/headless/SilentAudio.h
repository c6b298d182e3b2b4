#pragma once
// Audio without a sound device: clips are measured, sources play on the host clock.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/api/Assets.h"
#include "host/api/Audio.h"
#include "host/api/Clock.h"

namespace host::headless {

// Length in seconds of an OGG stream (Vorbis or Opus), from its first header and its
// last page; none when the bytes are not such a stream.
std::optional<double> OggLengthSeconds(std::span<const uint8_t> bytes);

// What a listener of every source would have heard, in order: a clip starting (a play, or
// a sounding source set back to its start) or a sounding clip cut off (a stop, or its clip
// taken away). Silent starts and stops are not heard.
struct HeardSound {
    bool play = false;  // false: cut off
    std::shared_ptr<AudioClip> clip;
};

// Kept only while asked for: a long run that never reads it neither grows nor allocates.
class HeardLog {
  public:
    void Keep(bool keep);
    void Add(bool play, const std::shared_ptr<AudioClip>& clip);
    std::vector<HeardSound> Copy() const;
    void Clear();  // keeps the room

  private:
    mutable std::mutex mu_;
    std::atomic<bool> keep_{false};
    std::vector<HeardSound> heard_;
};

// Silent playback: a source is "playing" until its clip's length has passed on the clock.
class SilentAudio final : public Audio {
  public:
    SilentAudio(const Assets& assets, const Clock& clock) : assets_(assets), clock_(clock) {}
    std::shared_ptr<AudioClip> LoadClip(std::string_view name) override;
    std::shared_ptr<AudioSource> CreateSource() override;

    // What every source of this device sounded since the last clear, kept from
    // KeepHeard(true) on.
    void KeepHeard(bool keep) { log_->Keep(keep); }
    std::vector<HeardSound> Heard() const { return log_->Copy(); }
    void ClearHeard() { log_->Clear(); }

  private:
    const Assets& assets_;
    const Clock& clock_;
    std::shared_ptr<HeardLog> log_ = std::make_shared<HeardLog>();
};

}  // namespace host::headless
