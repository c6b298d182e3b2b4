/*
 * Measures OGG sounds and plays them in time only, with no sound produced. LoadClip fetches the
 * bytes and walks their pages to find the length; a source then works out its position from the
 * host clock whenever it is asked, so nothing runs in the background. Sources of one SilentAudio
 * share a HeardLog, into which they write the starts and cuts a listener would notice. State
 * checks come before state changes throughout the source, since whether a cut is heard depends on
 * the clip still sounding.
 */
#include "host/headless/SilentAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace host::headless {

namespace {

// Built byte by byte, so neither the host's byte order nor alignment matters: 80 BB 00 00 gives
// 0xBB80 = 48000. The casts come before the shifts to keep the top byte out of a signed int.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint64_t Le64(const uint8_t* p) {
    return uint64_t(Le32(p)) | (uint64_t(Le32(p + 4)) << 32);
}

struct Page {
    uint64_t granule = 0;
    size_t body = 0;      // offset of the body
    size_t bodySize = 0;  // bytes of the body
    size_t next = 0;      // offset of the next page
};

// Reads the page at `at`; false when the header is damaged or runs past the end.
bool ReadPage(std::span<const uint8_t> b, size_t at, Page& p) {
    // The size is tested before 27 is taken from it, as the unsigned difference would wrap on
    // short input. The later checks subtract in the same way only what is known to fit.
    if (b.size() < 27 || at > b.size() - 27 || std::memcmp(&b[at], "OggS", 4) != 0 ||
        b[at + 4] != 0) {
        return false;
    }
    const size_t segments = b[at + 26];
    if (b.size() - at - 27 < segments) {
        return false;
    }
    // The body length is the sum of the segment table: at offset 0, two entries of 255 and 45 make
    // a body of 300 bytes starting at 29, and the next page is at 329.
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) {
        body += b[at + 27 + i];
    }
    const size_t start = at + 27 + segments;
    if (b.size() - start < body) {
        return false;
    }
    p.granule = Le64(&b[at + 6]);
    p.body = start;
    p.bodySize = body;
    p.next = start + body;
    return true;
}

class SilentClip final : public AudioClip {
  public:
    SilentClip(std::string name, double length) : name_(std::move(name)), length_(length) {}
    const std::string& Name() const override { return name_; }
    double LengthSeconds() const override { return length_; }

  private:
    std::string name_;
    double length_;
};

class SilentSource final : public AudioSource {
  public:
    SilentSource(const Clock& clock, std::shared_ptr<HeardLog> log)
        : clock_(clock), log_(std::move(log)) {}
    void SetClip(std::shared_ptr<AudioClip> clip) override {
        // The cut must be logged while clip_ still names the old clip and playing_ is still set.
        if (IsPlaying()) {
            log_->Add(false, clip_);
        }
        clip_ = std::move(clip);
        playing_ = false;
        offset_ = 0;
    }
    AudioClip* Clip() const override { return clip_.get(); }
    void SetVolume(float v) override { volume_ = std::clamp(v, 0.0f, 1.0f); }
    float Volume() const override { return volume_; }
    void SetLoop(bool loop) override { loop_ = loop; }
    bool Loop() const override { return loop_; }
    void SetPitch(float p) override {
        // Banks the position reached at the old pitch before the new one applies. After 2 s at
        // pitch 1, a change to 2 gives 2 + 1 * 2 = 4 one second later.
        offset_ = Position();
        started_ = clock_.SecondsSinceStart();
        pitch_ = std::isfinite(p) ? std::max(0.0f, p) : 1.0f;
    }
    void SetTime(double seconds) override {
        const bool sounding = IsPlaying();
        // playing_ stays true after a clip runs out. Without this line, setting the time back to 0
        // would bring a finished clip to life again.
        playing_ = sounding;  // a clip that has ended stays ended
        offset_ = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
        started_ = clock_.SecondsSinceStart();
        // Back to the start while sounding is heard as the clip again.
        if (offset_ == 0 && sounding) {
            log_->Add(true, clip_);
        }
    }
    void Play() override {
        if (!clip_) {
            return;
        }
        // Starts from offset_, so a time set while stopped is where playback begins.
        playing_ = true;
        started_ = clock_.SecondsSinceStart();
        log_->Add(true, clip_);
    }
    void Stop() override {
        if (IsPlaying()) {
            log_->Add(false, clip_);
        }
        playing_ = false;
        offset_ = 0;
    }
    bool IsPlaying() const override {
        // A looping source plays until stopped. At pitch 0 the position stands still, so a clip
        // that is sounding goes on counting as playing.
        return playing_ && clip_ && (loop_ || Position() < clip_->LengthSeconds());
    }

  private:
    double Position() const {
        return playing_ ? offset_ + (clock_.SecondsSinceStart() - started_) * pitch_ : offset_;
    }
    // Held by reference: the clock must outlive the source, while the log is shared and lives as
    // long as needed.
    const Clock& clock_;
    std::shared_ptr<HeardLog> log_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1, pitch_ = 1;
    bool loop_ = false, playing_ = false;
    double offset_ = 0, started_ = 0;
};

}  // namespace

void HeardLog::Keep(bool keep) {
    std::lock_guard lock(mu_);
    keep_ = keep;
    if (keep) {
        heard_.reserve(256);  // a frame's sounds find room without allocating
    }
}

void HeardLog::Add(bool play, const std::shared_ptr<AudioClip>& clip) {
    // The flag is atomic, so while nothing is kept a sound costs no lock.
    if (!keep_) {
        return;
    }
    std::lock_guard lock(mu_);
    heard_.push_back({play, clip});
}

std::vector<HeardSound> HeardLog::Copy() const {
    std::lock_guard lock(mu_);
    return heard_;
}

void HeardLog::Clear() {
    std::lock_guard lock(mu_);
    heard_.clear();
}

std::optional<double> OggLengthSeconds(std::span<const uint8_t> b) {
    Page first;
    if (!ReadPage(b, 0, first)) {
        return std::nullopt;
    }
    const uint8_t* h = &b[first.body];
    double rate = 0;
    uint64_t skip = 0;
    // The size check covers the last byte read: the Vorbis rate fills bytes 12 to 15, so 16 are
    // needed.
    if (first.bodySize >= 16 && h[0] == 1 && std::memcmp(h + 1, "vorbis", 6) == 0) {
        rate = double(Le32(h + 12));
    } else if (first.bodySize >= 19 && std::memcmp(h, "OpusHead", 8) == 0) {
        rate = 48000;  // Opus granules always count 48 kHz samples
        skip = uint64_t(h[10]) | (uint64_t(h[11]) << 8);
    } else {
        return std::nullopt;
    }
    if (rate <= 0) {
        return std::nullopt;
    }
    uint64_t last = 0;
    size_t at = 0;
    Page p;
    // Each page moves at forward by 27 bytes or more, so the walk ends. A damaged page stops it,
    // and the length is what the pages before it give.
    while (at < b.size() && ReadPage(b, at, p)) {
        if (p.granule != ~uint64_t(0)) {  // pages where no packet ends carry -1
            last = p.granule;
        }
        at = p.next;
    }
    // An Opus stream ending at granule 48312 with 312 samples to skip lasts 48000 / 48000 = 1
    // second. A skip larger than the end gives 0 rather than wrapping.
    return double(last > skip ? last - skip : 0) / rate;
}

std::shared_ptr<AudioClip> SilentAudio::LoadClip(std::string_view name) {
    // Packaged sounds are OGG files named without their extension.
    auto bytes = assets_.Load(std::string(name) + ".ogg");
    // The plain name is tried second, for callers that already give the extension.
    if (!bytes) {
        bytes = assets_.Load(name);
    }
    if (!bytes) {
        return nullptr;
    }
    const auto length = OggLengthSeconds(*bytes);
    if (!length) {
        return nullptr;
    }
    return std::make_shared<SilentClip>(std::string(name), *length);
}

std::shared_ptr<AudioSource> SilentAudio::CreateSource() {
    return std::make_shared<SilentSource>(clock_, log_);
}

}  // namespace host::headless
