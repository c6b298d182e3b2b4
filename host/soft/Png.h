#pragma once
// PNG encoding and decoding of RGBA8 pictures (rows bottom-up, as textures keep them).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "host/api/Types.h"

namespace host::soft {

// Largest side and pixel count a decoded PNG may have; larger files are refused
// before anything is allocated.
inline constexpr int kMaxPngSide = 16384;
inline constexpr int64_t kMaxPngPixels = int64_t(1) << 26;

// Decodes PNG bytes of any colour type into RGBA8; none for damaged or oversized data.
std::optional<Image> DecodePng(std::span<const uint8_t> bytes);
// Encodes RGBA8 pixels (width * height, row 0 at the bottom) as a PNG file.
std::vector<uint8_t> EncodePng(int width, int height, std::span<const uint32_t> pixels);
// Encodes a picture as a PNG file.
inline std::vector<uint8_t> EncodePng(const Image& img) {
    return EncodePng(img.width, img.height, img.pixels);
}

}  // namespace host::soft
