/*
 * Decodes clips to 16-bit stereo at load, then sums the playing sources into blocks of output on
 * request. A source adds itself to its mixer's list when built and leaves it when destroyed; the
 * list holds bare pointers. Setters and Mix take the same mutex, so a change made by the program
 * lands between two mixes, never inside one. Mixing also writes back to the sources: it advances
 * their positions and stops those that run out. The mutex is not recursive, so code holding
 * Mixer::Lock must not call a source's methods.
 */
#include "host/desktop/Mixer.h"

#include "host/headless/VorbisDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host::desktop {

// ---- sources ----

MixerSource::MixerSource(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
    std::lock_guard lock(mixer_->mu_);
    mixer_->sources_.push_back(this);
}

// Removal waits for a mix in progress, so the mixer cannot be left reading a destroyed source. The
// source's own share of mixer_ keeps the mutex alive until the lock is released.
MixerSource::~MixerSource() {
    std::lock_guard lock(mixer_->mu_);
    auto& v = mixer_->sources_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void MixerSource::SetClip(std::shared_ptr<AudioClip> clip) {
    std::lock_guard lock(mixer_->mu_);
    clip_ = std::move(clip);
    // pcm_ must be derived again whenever clip_ changes. It is null for no clip or another kind of
    // clip, and Play then does nothing.
    pcm_ = dynamic_cast<const PcmClip*>(clip_.get());
    playing_ = false;
    position_ = 0;
}

AudioClip* MixerSource::Clip() const {
    std::lock_guard lock(mixer_->mu_);
    return clip_.get();
}

void MixerSource::SetVolume(float v) {
    std::lock_guard lock(mixer_->mu_);
    // NaN is tested first because clamp would let it through and it would spoil the whole sum.
    volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

float MixerSource::Volume() const {
    std::lock_guard lock(mixer_->mu_);
    return volume_;
}

void MixerSource::SetLoop(bool loop) {
    std::lock_guard lock(mixer_->mu_);
    loop_ = loop;
}

bool MixerSource::Loop() const {
    std::lock_guard lock(mixer_->mu_);
    return loop_;
}

void MixerSource::SetPitch(float p) {
    std::lock_guard lock(mixer_->mu_);
    // A negative step would walk off the front of the samples. Pitch 0 is allowed: the source
    // keeps playing but holds its position.
    pitch_ = std::isfinite(p) ? std::max(p, 0.0f) : 1.0f;
}

void MixerSource::SetTime(double seconds) {
    std::lock_guard lock(mixer_->mu_);
    if (!pcm_ || !std::isfinite(seconds) || seconds < 0) {
        position_ = 0;
        return;
    }
    position_ = std::min(seconds * pcm_->Rate(), double(pcm_->Frames()));
}

void MixerSource::Play() {
    std::lock_guard lock(mixer_->mu_);
    if (pcm_ && pcm_->Frames() > 0) {
        // A source left at its end starts over; otherwise playing resumes from the current
        // position.
        if (position_ >= double(pcm_->Frames())) {
            position_ = 0;
        }
        playing_ = true;
    }
}

void MixerSource::Stop() {
    std::lock_guard lock(mixer_->mu_);
    playing_ = false;
    position_ = 0;
}

bool MixerSource::IsPlaying() const {
    std::lock_guard lock(mixer_->mu_);
    return playing_;
}

// ---- mixing ----

void Mixer::Mix(int16_t* out, int frames) {
    std::lock_guard lock(mu_);
    MixLocked(out, frames);
}

// The caller holds mu_, and out has room for frames * 2 samples. Work goes through a fixed stack
// buffer: 600 frames are mixed as 256, 256 and 88.
void Mixer::MixLocked(int16_t* out, int frames) {
    constexpr int kChunk = 256;
    float acc[kChunk * 2];
    for (int done = 0; done < frames;) {
        const int n = std::min(kChunk, frames - done);
        std::fill(acc, acc + n * 2, 0.0f);
        for (MixerSource* s : sources_) {
            if (!s->playing_ || !s->pcm_) {
                continue;
            }
            const int16_t* pcm = s->pcm_->Samples();
            const int64_t len = s->pcm_->Frames();
            // Clip frames advanced per output frame, which also converts the rate: a 44100 Hz clip
            // at pitch 1 steps by 0.91875.
            const double step = double(s->pitch_) * s->pcm_->Rate() / kMixRate;
            const float vol = s->volume_;
            double pos = s->position_;
            for (int i = 0; i < n; ++i) {
                // Linear interpolation between neighbouring frames: position 10.25 takes three
                // quarters of frame 10 and one quarter of frame 11. Without a loop the last frame
                // blends with itself.
                const int64_t a = int64_t(pos);
                int64_t b = a + 1;
                if (b >= len) {
                    b = s->loop_ ? 0 : a;  // a loop blends into its start: no gap
                }
                const float f = float(pos - double(a));
                acc[i * 2] += (pcm[a * 2] + (pcm[b * 2] - pcm[a * 2]) * f) * vol;
                acc[i * 2 + 1] += (pcm[a * 2 + 1] + (pcm[b * 2 + 1] - pcm[a * 2 + 1]) * f) * vol;
                pos += step;
                if (pos >= double(len)) {
                    if (!s->loop_) {
                        s->playing_ = false;
                        pos = 0;
                        break;
                    }
                    // One step can exceed a short clip's length, so a single subtraction would not
                    // do: position 250.5 in 100 frames wraps to 50.5.
                    pos = std::fmod(pos, double(len));
                }
            }
            s->position_ = pos;
        }
        for (int i = 0; i < n * 2; ++i) {
            // Only the total is limited, before the narrowing cast: 30000 + 10000 becomes 32767
            // instead of wrapping negative.
            const float v = std::clamp(acc[i], -32768.0f, 32767.0f);
            out[(done * 2) + i] = int16_t(std::lrint(v));
        }
        done += n;
    }
}

// ---- the service ----

MixerAudio::MixerAudio(const Assets& assets, std::function<void(const std::string&)> log,
                       int64_t maxClipFrames)
    : assets_(assets), log_(std::move(log)), maxClipFrames_(maxClipFrames) {}

std::shared_ptr<AudioClip> MixerAudio::LoadClip(std::string_view name) {
    const std::string n(name);
    // The name with the extension added is tried first, then the name exactly as given.
    std::optional<std::vector<uint8_t>> bytes = assets_.Load(n + ".ogg");
    if (!bytes) {
        bytes = assets_.Load(n);
    }
    if (!bytes) {
        return nullptr;
    }
    const auto missing = [&](const char* why) -> std::shared_ptr<AudioClip> {
        if (log_) {
            log_("sound clip " + n + " not loaded: " + why);
        }
        return nullptr;
    };
    std::optional<headless::DecodedAudio> pcm = headless::DecodeOggVorbis(*bytes, maxClipFrames_);
    if (!pcm) {
        return missing("not an OGG Vorbis stream, or longer than five minutes");
    }
    // The lower bound also keeps the rate from being zero, which LengthSeconds divides by.
    if (pcm->channels > 2 || pcm->rate < 1000 || pcm->rate > 192000) {
        return missing("unsupported channel count or rate");
    }
    if (pcm->channels == 2) {
        return std::make_shared<PcmClip>(n, pcm->rate, std::move(pcm->samples));
    }
    // The mixer reads two samples per frame, so mono is doubled: 5, -3 becomes 5, 5, -3, -3.
    std::vector<int16_t> stereo(pcm->samples.size() * 2);
    for (size_t i = 0; i < pcm->samples.size(); ++i) {
        stereo[i * 2] = stereo[i * 2 + 1] = pcm->samples[i];
    }
    return std::make_shared<PcmClip>(n, pcm->rate, std::move(stereo));
}

std::shared_ptr<AudioSource> MixerAudio::CreateSource() {
    // The source shares ownership of the mixer, so it may outlive this service.
    return std::make_shared<MixerSource>(mixer_);
}

}  // namespace host::desktop
