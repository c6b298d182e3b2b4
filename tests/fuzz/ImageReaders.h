#pragma once
// The body of the picture fuzz target, shared with the test that replays its
// committed seeds in every build.
//
// The input is a picture or a crop table as it could come out of a resource
// archive or a downloaded record. Every header reader, the palette overwrite,
// the crop-table loader with its look-ups, and both host decoders run over
// it. Expected failures are the system's exceptions; a crash, a hang, a read
// outside the arrays or a foreign exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/core/Exception.h"
#include "framework/render/Image.h"
#include "host/soft/Jpeg.h"
#include "host/soft/Png.h"

namespace fuzz {

inline void RunImageReaders(const uint8_t* data, size_t size) {
    using tovel::vanta::ui::Image;
    const auto bytes = core::ByteArray::CopyOf(data, int32_t(size));
    (void)Image::GetFileFormat(bytes);
    (void)Image::GetAlphaType(bytes);
    try {
        const auto& s = Image::GetAreaSize(bytes);
        if (s[0] < 0 && Image::GetFileFormat(bytes) != u"png")
            std::abort();  // only a PNG's 32-bit fields can read negative
    } catch (const core::IndexOutOfRangeException&) {
    }
    const auto info = Image::GetPaletteInfo(bytes);
    if (!info.IsNull() && (info[0] < 13 || info[1] < 2 || info[1] > 256))
        std::abort();
    // The input's own tail as the palette, at both offsets.
    const auto palette = core::ByteArray::CopyOf(data + size / 2, int32_t(size - size / 2));
    Image::OverwritePaletteData(bytes, palette);
    Image::OverwritePaletteData(bytes, palette, 1, 2, 300);

    Image img(8, 8);
    try {
        img.LoadOptimize(bytes, nullptr);
    } catch (const core::Exception&) {
    }
    const int32_t pass = img.OptimizePass();
    const bool sprites = !img.OptimizeSeb().IsNull();
    const int32_t cols = sprites ? img.OptimizeSeb().Length() / 4 : img.OptimizeWidthNum();
    const int32_t rows = sprites ? 1 : img.OptimizeHeightNum();
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c) {
            if (sprites)
                (void)img.GetOptimizeSeb(c);
            for (int32_t p = 0; p < pass; ++p)
                (void)img.GetOptimize(c, r, p);  // every named piece lies in its table
        }

    const std::span<const uint8_t> span(data, size);
    if (auto png = host::soft::DecodePng(span))
        if (png->pixels.size() != size_t(png->width) * size_t(png->height))
            std::abort();
    if (auto jpg = host::soft::DecodeJpeg(span))
        if (jpg->pixels.size() != size_t(jpg->width) * size_t(jpg->height))
            std::abort();
}

}  // namespace fuzz
