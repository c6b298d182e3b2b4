#include "host/soft/Png.h"

#include <png.h>
#include <zlib.h>

#include <cstring>

namespace host::soft {

namespace {

uint32_t Be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Walks the chunks: each must lie inside the file and match its checksum, and the file
// must end with IEND. Damaged files are refused here rather than half-decoded.
bool ChunksIntact(std::span<const uint8_t> b) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 8 || std::memcmp(b.data(), sig, 8) != 0) {
        return false;
    }
    size_t at = 8;
    while (b.size() - at >= 12) {
        const uint32_t len = Be32(&b[at]);
        if (len > b.size() - at - 12) {
            return false;
        }
        const uint8_t* type = &b[at + 4];
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, uInt(len + 4));
        if (crc != Be32(type + 4 + len)) {
            return false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            return true;
        }
        at += 12 + size_t(len);
    }
    return false;
}

}  // namespace

std::optional<Image> DecodePng(std::span<const uint8_t> bytes) {
    if (!ChunksIntact(bytes)) {
        return std::nullopt;
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        png_image_free(&img);
        return std::nullopt;
    }
    if (img.width == 0 || img.height == 0 || img.width > unsigned(kMaxPngSide) ||
        img.height > unsigned(kMaxPngSide) ||
        int64_t(img.width) * int64_t(img.height) > kMaxPngPixels) {
        png_image_free(&img);
        return std::nullopt;
    }
    img.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = int(img.width);
    out.height = int(img.height);
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    // A negative stride makes libpng fill the buffer from the last row up, which turns
    // the file's top-down rows into the bottom-up order textures keep.
    const png_int_32 stride = -png_int_32(img.width * 4);
    if (!png_image_finish_read(&img, nullptr, out.pixels.data(), stride, nullptr)) {
        png_image_free(&img);
        return std::nullopt;
    }
    return out;
}

std::vector<uint8_t> EncodePng(int width, int height, std::span<const uint32_t> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height)) {
        return {};
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(width);
    img.height = png_uint_32(height);
    img.format = PNG_FORMAT_RGBA;
    const png_int_32 stride = -png_int_32(width * 4);
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, pixels.data(), stride, nullptr)) {
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, pixels.data(), stride, nullptr)) {
        return {};
    }
    out.resize(size);
    return out;
}

}  // namespace host::soft
