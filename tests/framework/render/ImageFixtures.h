#pragma once
// Pictures written by the tests themselves: PNGs of each colour type and a
// baseline JPEG from pixel arrays, and crop tables from piece lists.

#include <png.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include <jpeglib.h>

#include "framework/core/Hooks.h"
#include "framework/core/JArray.h"
#include "framework/render/Image.h"
#include "tests/framework/render/RenderRig.h"

namespace imagetest {

using core::ByteArray;
using tovel::vanta::ui::Image;

inline ByteArray Bytes(const std::vector<uint8_t>& v) {
    return ByteArray::CopyOf(v.data(), int32_t(v.size()));
}

// format: PNG_FORMAT_GRAY (type 0), PNG_FORMAT_RGB (2), PNG_FORMAT_RGBA (6),
// or PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP (3, palette built by libpng).
// pixels: rows top-down in that format's channels.
inline ByteArray Png(int w, int h, png_uint_32 format, const std::vector<uint8_t>& pixels,
                     const std::vector<uint8_t>& colormap = {}) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(w);
    img.height = png_uint_32(h);
    img.format = format;
    img.colormap_entries = png_uint_32(colormap.size() / 4);
    png_alloc_size_t size = 0;
    const void* cmap = colormap.empty() ? nullptr : colormap.data();
    png_image_write_to_memory(&img, nullptr, &size, 0, pixels.data(), 0, cmap);
    std::vector<uint8_t> out(size);
    png_image_write_to_memory(&img, out.data(), &size, 0, pixels.data(), 0, cmap);
    out.resize(size);
    return Bytes(out);
}

// A baseline JPEG of RGB rows top-down.
inline ByteArray Jpeg(int w, int h, const std::vector<uint8_t>& rgb, int quality = 95) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buf, &size);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&rgb[size_t(c.next_scanline) * size_t(w) * 3]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    ByteArray out = ByteArray::CopyOf(buf, int32_t(size));
    std::free(buf);
    return out;
}

// A crop-table writer: big-endian bytes.
struct OptWriter {
    std::vector<uint8_t> b;
    OptWriter& U8(int v) {
        b.push_back(uint8_t(v));
        return *this;
    }
    OptWriter& Piece(std::initializer_list<int> v) {
        for (int x : v) {
            b.push_back(uint8_t(uint16_t(x) >> 8));
            b.push_back(uint8_t(x));
        }
        return *this;
    }
    ByteArray Done() const { return Bytes(b); }
};

// A headless host with the image hooks installed; every class-wide image
// state put back afterwards.
struct ImageRig : rendertest::Rig {
    explicit ImageRig(int w = 240, int h = 300) : Rig(w, h) {
        Image::ResetStatics();
        Image::InstallHooks();
    }
    ~ImageRig() {
        Image::JoinAsyncImages();
        Image::ResetStatics();
        core::Hooks::Reset();
        tovel::common::cfg::Config::checkCount_ = 0;
    }
};

}  // namespace imagetest
