#include "host/desktop/Mixer.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host::desktop {

// ---- decoding ----

namespace {

struct MemoryStream {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

size_t ReadMem(void* out, size_t size, size_t count, void* ctx) {
    auto* m = static_cast<MemoryStream*>(ctx);
    const size_t want = size * count;
    const size_t n = std::min(want, m->bytes.size() - m->at);
    if (n == 0) {
        return 0;
    }
    std::memcpy(out, m->bytes.data() + m->at, n);
    m->at += n;
    return size == 0 ? 0 : n / size;
}

int SeekMem(void* ctx, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemoryStream*>(ctx);
    int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = int64_t(m->at);
    } else if (whence == SEEK_END) {
        base = int64_t(m->bytes.size());
    }
    const int64_t to = base + offset;
    if (to < 0 || to > int64_t(m->bytes.size())) {
        return -1;
    }
    m->at = size_t(to);
    return 0;
}

long TellMem(void* ctx) {
    return long(static_cast<MemoryStream*>(ctx)->at);
}

}  // namespace

std::shared_ptr<PcmClip> DecodeVorbis(std::string name, std::span<const uint8_t> bytes,
                                      std::string& error) {
    MemoryStream mem{bytes};
    OggVorbis_File vf;
    const ov_callbacks cb{ReadMem, SeekMem, nullptr, TellMem};
    if (ov_open_callbacks(&mem, &vf, nullptr, 0, cb) != 0) {
        error = "not an OGG Vorbis stream";
        return nullptr;
    }
    struct Closer {
        OggVorbis_File* f;
        ~Closer() { ov_clear(f); }
    } closer{&vf};
    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate < 1000 ||
        info->rate > 192000) {
        error = "unsupported channel count or rate";
        return nullptr;
    }
    const int channels = info->channels;
    const int rate = int(info->rate);
    // The declared length bounds the allocation; the decode loop bounds the truth.
    const ogg_int64_t declared = ov_pcm_total(&vf, -1);
    if (declared > kMaxClipFrames) {
        error = "longer than the decoded-clip bound";
        return nullptr;
    }
    std::vector<int16_t> stereo;
    stereo.reserve(size_t(std::max<ogg_int64_t>(declared, 0)) * 2);
    char buf[8192];
    int section = 0;
    for (;;) {
        const long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (n == OV_HOLE) {
                continue;  // a gap in the data: decoding goes on after it
            }
            error = "damaged stream";
            return nullptr;
        }
        const vorbis_info* now = ov_info(&vf, section);
        if (!now || now->channels != channels) {
            error = "channel count changes within the stream";
            return nullptr;
        }
        const size_t samples = size_t(n) / 2;
        const size_t frames = samples / size_t(channels);
        if (int64_t(stereo.size() / 2 + frames) > kMaxClipFrames) {
            error = "longer than the decoded-clip bound";
            return nullptr;
        }
        const auto* s = reinterpret_cast<const int16_t*>(buf);
        for (size_t i = 0; i < frames; ++i) {
            const int16_t l = s[i * size_t(channels)];
            const int16_t r = channels == 2 ? s[i * 2 + 1] : l;
            stereo.push_back(l);
            stereo.push_back(r);
        }
    }
    return std::make_shared<PcmClip>(std::move(name), rate, std::move(stereo));
}

// ---- sources ----

MixerSource::MixerSource(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
    std::lock_guard lock(mixer_->mu_);
    mixer_->sources_.push_back(this);
}

MixerSource::~MixerSource() {
    std::lock_guard lock(mixer_->mu_);
    auto& v = mixer_->sources_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void MixerSource::SetClip(std::shared_ptr<AudioClip> clip) {
    std::lock_guard lock(mixer_->mu_);
    clip_ = std::move(clip);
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
            const double step = double(s->pitch_) * s->pcm_->Rate() / kMixRate;
            const float vol = s->volume_;
            double pos = s->position_;
            for (int i = 0; i < n; ++i) {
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
                    pos = std::fmod(pos, double(len));
                }
            }
            s->position_ = pos;
        }
        for (int i = 0; i < n * 2; ++i) {
            const float v = std::clamp(acc[i], -32768.0f, 32767.0f);
            out[(done * 2) + i] = int16_t(std::lrint(v));
        }
        done += n;
    }
}

// ---- the service ----

MixerAudio::MixerAudio(const Assets& assets, std::function<void(const std::string&)> log)
    : assets_(assets), log_(std::move(log)) {}

std::shared_ptr<AudioClip> MixerAudio::LoadClip(std::string_view name) {
    const std::string n(name);
    std::optional<std::vector<uint8_t>> bytes = assets_.Load(n + ".ogg");
    if (!bytes) {
        bytes = assets_.Load(n);
    }
    if (!bytes) {
        return nullptr;
    }
    std::string error;
    std::shared_ptr<PcmClip> clip = DecodeVorbis(n, *bytes, error);
    if (!clip && log_) {
        log_("sound clip " + n + " not loaded: " + error);
    }
    return clip;
}

std::shared_ptr<AudioSource> MixerAudio::CreateSource() {
    return std::make_shared<MixerSource>(mixer_);
}

}  // namespace host::desktop
