#pragma once
// OGG Vorbis to PCM over libvorbisfile, for hosts that mix sound themselves.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace host::headless {

struct DecodedAudio {
    int channels = 0;
    int rate = 0;                  // frames per second
    std::vector<int16_t> samples;  // interleaved, channels per frame
    int64_t Frames() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }
};

// The whole stream decoded; none when the bytes are not an OGG Vorbis stream or it
// decodes to more than maxFrames frames (checked as it decodes, so a stream that lies
// about its length allocates no more). A stream damaged part-way gives what decoded
// before the damage.
std::optional<DecodedAudio> DecodeOggVorbis(std::span<const uint8_t> bytes,
                                            int64_t maxFrames = INT64_MAX);

}  // namespace host::headless
