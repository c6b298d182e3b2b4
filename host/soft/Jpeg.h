#pragma once
// JPEG decoding into RGBA8 pictures (rows bottom-up, as textures keep them).

#include <cstdint>
#include <optional>
#include <span>

#include "host/api/Types.h"

namespace host::soft {

// Decodes baseline or progressive JPEG bytes; none for damaged or oversized data (the
// limits of PNG decoding apply).
std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes);

}  // namespace host::soft
