#pragma once
// Writes short OGG Vorbis clips of an exact length (a quiet sine tone), so
// tests and the content build make their sounds instead of shipping them.

#include <cstdint>
#include <vector>

namespace sweetshop::tools {

// `frames` frames at `rate` per second; the stream's last granule is `frames`.
std::vector<uint8_t> MakeOggClip(int64_t frames, int rate = 22050, int channels = 1,
                                 double hertz = 440.0);

}  // namespace sweetshop::tools
