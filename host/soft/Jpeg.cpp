#include "host/soft/Jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "host/soft/Png.h"

namespace host::soft {

namespace {

struct ErrorJump {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void OnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorJump*>(cinfo->err)->jump, 1);
}
void OnMessage(j_common_ptr) {}  // counted, not printed

// Plain C-style body: nothing with a destructor lives in this frame across the jump, and
// everything it fills is reached through pointers that never change after setjmp.
bool Decode(jpeg_decompress_struct* cinfo, ErrorJump* err, const uint8_t* data, size_t size,
            Image* out) {
    cinfo->err = jpeg_std_error(&err->mgr);
    err->mgr.error_exit = OnError;
    err->mgr.output_message = OnMessage;
    if (setjmp(err->jump)) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK || cinfo->image_width == 0 ||
        cinfo->image_height == 0 || cinfo->image_width > unsigned(kMaxPngSide) ||
        cinfo->image_height > unsigned(kMaxPngSide) ||
        int64_t(cinfo->image_width) * cinfo->image_height > kMaxPngPixels) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    cinfo->out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(cinfo);
    out->width = int(cinfo->output_width);
    out->height = int(cinfo->output_height);
    out->pixels.assign(size_t(out->width) * size_t(out->height), 0);
    while (cinfo->output_scanline < cinfo->output_height) {
        // The file's first row is the picture's top: bottom-up storage puts it last.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(
            &out->pixels[size_t(out->height - 1 - int(cinfo->output_scanline)) *
                         size_t(out->width)]);
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_decompress(cinfo);
    // Damaged data only warns (and decodes grey); it is refused like any other damage.
    const bool clean = err->mgr.num_warnings == 0;
    jpeg_destroy_decompress(cinfo);
    return clean;
}

}  // namespace

std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8 || bytes[2] != 0xff) {
        return std::nullopt;
    }
    jpeg_decompress_struct cinfo{};
    ErrorJump err{};
    Image img;
    if (!Decode(&cinfo, &err, bytes.data(), bytes.size(), &img)) {
        return std::nullopt;
    }
    return img;
}

}  // namespace host::soft
