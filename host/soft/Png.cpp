#include "host/soft/Png.h"

#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
__m128i Load32(const uint8_t* p) {
    int v;
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(v);
}
void Store32(uint8_t* p, __m128i v) {
    const int x = _mm_cvtsi128_si32(v);
    std::memcpy(p, &x, 4);
}
#endif

// Undoes a row's filter for 4-byte pixels; up is null on the first row, which
// has none above. The vector paths keep each pixel's dependence on the one
// before it and give the same bytes as the byte loops. dst may start below src in
// the same buffer: each byte of src is read before its place is written.
bool Unfilter(uint8_t filter, const uint8_t* src, const uint8_t* up, uint8_t* dst, size_t stride) {
    if (filter == 4 && !up) {
        filter = 1;  // with no row above, the Paeth predictor is the left pixel
    }
    switch (filter) {
        case 0:
            std::memmove(dst, src, stride);
            return true;
        case 1: {
#if defined(__SSE2__)
            __m128i left = _mm_setzero_si128();
            for (size_t i = 0; i < stride; i += 4) {
                left = _mm_add_epi8(left, Load32(src + i));
                Store32(dst + i, left);
            }
#else
            std::memcpy(dst, src, 4);
            for (size_t i = 4; i < stride; ++i) {
                dst[i] = uint8_t(src[i] + dst[i - 4]);
            }
#endif
            return true;
        }
        case 2: {
            if (!up) {
                std::memmove(dst, src, stride);
                return true;
            }
            size_t i = 0;
#if defined(__SSE2__)
            for (; i + 16 <= stride; i += 16) {
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(up + i));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(x, b));
            }
#endif
            for (; i < stride; ++i) {
                dst[i] = uint8_t(src[i] + up[i]);
            }
            return true;
        }
        case 3:
            for (size_t i = 0; i < stride; ++i) {
                const unsigned left = i >= 4 ? dst[i - 4] : 0, above = up ? up[i] : 0;
                dst[i] = uint8_t(src[i] + ((left + above) >> 1));
            }
            return true;
        case 4: {
#if defined(__SSE2__)
            // In 16-bit lanes: a the pixel to the left, b the one above, c above-left.
            // Each pixel waits for the one before, so the steps that need a are few.
            const __m128i zero = _mm_setzero_si128(), low = _mm_set1_epi16(0xff);
            __m128i a = zero, c = zero;
            for (size_t i = 0; i < stride; i += 4) {
                const __m128i b = _mm_unpacklo_epi8(Load32(up + i), zero);
                const __m128i x = _mm_unpacklo_epi8(Load32(src + i), zero);
                const __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
                const __m128i pa = _mm_max_epi16(bc, _mm_sub_epi16(zero, bc));
                const __m128i pb = _mm_max_epi16(ac, _mm_sub_epi16(zero, ac));
                const __m128i abc = _mm_add_epi16(bc, ac);
                const __m128i pc = _mm_max_epi16(abc, _mm_sub_epi16(zero, abc));
                // a when pa is least, else b when pb <= pc, else c: ties in that order.
                const __m128i notB = _mm_cmpgt_epi16(pb, pc);
                const __m128i notA = _mm_cmpgt_epi16(pa, _mm_min_epi16(pb, pc));
                const __m128i bOrC =
                    _mm_or_si128(_mm_andnot_si128(notB, b), _mm_and_si128(notB, c));
                const __m128i pred =
                    _mm_or_si128(_mm_andnot_si128(notA, a), _mm_and_si128(notA, bOrC));
                a = _mm_and_si128(_mm_add_epi16(x, pred), low);
                Store32(dst + i, _mm_packus_epi16(a, a));
                c = b;
            }
#else
            for (size_t i = 0; i < stride; ++i) {
                const int a = i >= 4 ? dst[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
                const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                dst[i] = uint8_t(src[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
            }
#endif
            return true;
        }
        default:
            return false;
    }
}

// 8-bit RGBA, not interlaced, with no colour information but sRGB: what the
// content tools and the host's encoder write, and nearly all a boot decodes.
// Its rows are inflated whole by libdeflate, several times faster than libpng's
// row-by-row inflate on these flat pictures. Anything else, or anything amiss,
// is left to libpng (false), so each answer stays libpng's. ChunksIntact has
// already walked the chunks.
bool DecodePlainRgba(std::span<const uint8_t> b, Image& out) {
    const uint8_t* ihdr = b.data() + 8;
    if (Be32(ihdr) != 13 || std::memcmp(ihdr + 4, "IHDR", 4) != 0) {
        return false;
    }
    const uint32_t w = Be32(ihdr + 8), h = Be32(ihdr + 12);
    const uint8_t* f = ihdr + 16;
    if (f[0] != 8 || f[1] != 6 || f[2] != 0 || f[3] != 0 || f[4] != 0 || w == 0 || h == 0 ||
        w > uint32_t(kMaxPngSide) || h > uint32_t(kMaxPngSide) ||
        int64_t(w) * int64_t(h) > kMaxPngPixels) {
        return false;
    }
    // The compressed rows: one IDAT run, after at most an sRGB chunk, then IEND.
    std::span<const uint8_t> packed;
    std::vector<uint8_t> joined;  // only when the run has several chunks
    enum { kBefore, kData, kAfter } stage = kBefore;
    bool colourSeen = false;
    for (size_t at = 8 + 25;;) {
        const uint32_t len = Be32(&b[at]);
        const uint8_t* type = &b[at + 4];
        const uint8_t* data = type + 4;
        at += 12 + size_t(len);
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if (stage == kAfter) {
                return false;
            }
            if (stage == kBefore) {
                packed = {data, len};
            } else {
                if (joined.empty()) {
                    joined.assign(packed.begin(), packed.end());
                }
                joined.insert(joined.end(), data, data + len);
                packed = joined;
            }
            stage = kData;
            if (std::memcmp(&b[at + 4], "IDAT", 4) != 0) {
                stage = kAfter;
            }
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            if (stage != kAfter) {
                return false;
            }
            break;
        } else if (std::memcmp(type, "sRGB", 4) != 0 || stage != kBefore || colourSeen ||
                   len != 1 || data[0] > 3) {
            return false;
        } else {
            colourSeen = true;
        }
    }
    const size_t stride = size_t(w) * 4, size = (stride + 1) * h;
    // Deflate grows data at most about 1032 times: rows a file cannot fill are
    // never allocated here.
    if (size / 1032 > packed.size() + 1) {
        return false;
    }
    // Words, so that the rows, once unfiltered in place, are whole pixels.
    const std::unique_ptr<uint32_t[]> words(new uint32_t[(size + 3) / 4]);
    uint8_t* rows = reinterpret_cast<uint8_t*>(words.get());
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    size_t used = 0, made = 0;
    if (!inflater ||
        libdeflate_zlib_decompress_ex(inflater.get(), packed.data(), packed.size(), rows, size,
                                      &used, &made) != LIBDEFLATE_SUCCESS ||
        used != packed.size() || made != size) {
        return false;
    }
    // Each row is unfiltered one byte lower per row above it, over the filter
    // bytes, so file row y starts at y * stride; the row above is then the one
    // just before it.
    for (size_t y = 0; y < h; ++y) {
        uint8_t* src = rows + y * (stride + 1);
        uint8_t* dst = rows + y * stride;
        if (!Unfilter(src[0], src + 1, y > 0 ? dst - stride : nullptr, dst, stride)) {
            return false;
        }
    }
    // Appended bottom-up, as textures keep them: the pixels are written once,
    // never zero-filled before.
    Image img;
    img.width = int(w);
    img.height = int(h);
    img.pixels.reserve(size_t(w) * size_t(h));
    for (size_t y = h; y-- > 0;) {
        const uint32_t* row = words.get() + y * w;
        img.pixels.insert(img.pixels.end(), row, row + w);
    }
    out = std::move(img);
    return true;
}

}  // namespace

std::optional<Image> DecodePng(std::span<const uint8_t> bytes) {
    if (!ChunksIntact(bytes)) {
        return std::nullopt;
    }
    if (Image plain; DecodePlainRgba(bytes, plain)) {
        return plain;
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
