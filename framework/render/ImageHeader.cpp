// Picture headers and GIF palettes: read without decoding, inside the array.

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Log.h"
#include "framework/render/Image.h"

namespace tovel::vanta::ui {

using core::ByteArray;
using core::String;

namespace {

// The array is allocated on the first call and kept for the life of the program. Callers get a
// reference to it, so a size must be copied out if it is needed after the next read.
core::JArray<int32_t>& AreaResult() {
    static core::JArray<int32_t> r(2);
    return r;
}
core::JArray<int32_t>& PaletteResult() {
    static core::JArray<int32_t> r(2);
    return r;
}

// A header shorter than what it must read is an error, as an array read would be.
int32_t At(const ByteArray& d, int64_t i) {
    // The index is 64-bit so that a position summed from header lengths is compared without
    // wrapping first.
    if (i < 0 || i >= d.size())
        throw core::IndexOutOfRangeException(u"画像ヘッダが短すぎます");
    return d.data()[i];
}
int32_t Be16(const ByteArray& d, int64_t i) {
    // Bytes are unsigned and the high one comes first: 0x01, 0x2C gives 1 * 256 + 44 = 300.
    return At(d, i) << 8 | At(d, i + 1);
}
int32_t Be32(const ByteArray& d, int64_t i) {
    // Shifting as unsigned keeps a first byte of 0x80 or more well defined; such a value comes out
    // negative.
    return int32_t(uint32_t(At(d, i)) << 24 | uint32_t(At(d, i + 1)) << 16 |
                   uint32_t(At(d, i + 2)) << 8 | uint32_t(At(d, i + 3)));
}

bool StartsWith(const ByteArray& d, std::initializer_list<uint8_t> sig) {
    if (d.size() < int32_t(sig.size()))
        return false;
    int32_t i = 0;
    for (uint8_t b : sig)
        if (d.data()[i++] != b)
            return false;
    return true;
}

}  // namespace

// Only the leading signature counts, so a truncated picture still gets its format name. Null data
// and unknown signatures both give the null string, which the other readers test before they touch
// a byte.
String Image::GetFileFormat(const ByteArray& data) {
    if (data.IsNull())
        return String();
    if (StartsWith(data, {0x47, 0x49, 0x46}))
        return u"gif";
    if (StartsWith(data, {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A}))
        return u"png";
    if (StartsWith(data, {0xFF, 0xD8}))
        return u"jpg";
    return String();
}

const core::JArray<int32_t>& Image::GetAreaSize(const ByteArray& data) {
    auto& r = AreaResult();
    // The array still holds the previous picture's size, so it is cleared to make an unrecognised
    // one report 0 x 0.
    r[0] = 0;
    r[1] = 0;
    const String f = GetFileFormat(data);
    if (f.IsNull())
        return r;
    if (f == u"gif") {
        // GIF stores its sizes low byte first, unlike PNG and JPEG: 0x40, 0x01 gives 64 + 256 =
        // 320.
        r[0] = At(data, 6) + 256 * At(data, 7);
        r[1] = At(data, 8) + 256 * At(data, 9);
    } else if (f == u"png") {
        // The 8-byte signature and the first chunk's length and type take 16 bytes, then come
        // width and height.
        r[0] = Be32(data, 16);
        r[1] = Be32(data, 20);
    } else {
        // Segment by segment up to the baseline frame; every step moves on by
        // at least 2, and a read past the end fails.
        int64_t pos = 2;
        // A segment's length counts its own two bytes but not the marker, hence the extra 2:
        // length 16 at position 2 leads to 20.
        while (!(At(data, pos) == 0xFF && At(data, pos + 1) == 0xC0))
            pos += 2 + Be16(data, pos + 2);
        // Marker, length and the precision byte take 5 bytes; the height comes before the width.
        r[1] = Be16(data, pos + 5);
        r[0] = Be16(data, pos + 7);
    }
    return r;
}

int32_t Image::GetAlphaType(const ByteArray& data) {
    const String f = GetFileFormat(data);
    if (f.IsNull())
        return -1;
    if (f == u"gif")
        return ALPHATYPE_ALPHATEST;
    if (f == u"jpg")
        return ALPHATYPE_OPAQUE;
    // Too short a PNG gives -1 here, where GetAreaSize would throw.
    if (data.size() <= 25)
        return -1;
    // Byte 25 is the PNG colour type: 0 grey, 2 RGB, 3 palette. The types with an alpha channel
    // fall to -1, undecided, since the header can't tell how the alpha is used.
    switch (data.data()[25]) {
        case 0:
        case 2:
            return ALPHATYPE_OPAQUE;
        case 3:
            return ALPHATYPE_ALPHATEST;
        default:
            return -1;
    }
}

core::JArray<int32_t> Image::GetPaletteInfo(const ByteArray& data) {
    const String f = GetFileFormat(data);
    if (f.IsNull())
        return nullptr;
    if (f == u"png") {
        if (tovel::common::cfg::Config::DEBUG)
            util::Log::DebugLog(u"getPaletteInfo:PNGは対応していません");
        return nullptr;
    }
    if (f != u"gif" || data.size() < 14)
        return nullptr;
    auto& r = PaletteResult();
    const int32_t n = data.size();
    const uint8_t* d = data.data();
    if (d[10] & 0x80) {
        // The global table follows the 6-byte signature and the 7-byte screen descriptor. The low
        // three bits give its size: 7 means 1 << 8 = 256 colours.
        r[0] = 13;
        r[1] = 1 << ((d[10] & 7) + 1);
        return r;
    }
    int64_t pos = 13;
    while (pos < n && d[pos] == 0x21) {
        if (pos + 2 >= n)
            return nullptr;
        // Steps over introducer, label, size byte and data, then the zero terminator: a graphic
        // control block with 4 data bytes moves on by 7 + 1 = 8.
        pos += d[pos + 2] + 3;
        if (pos < n && d[pos] == 0)
            ++pos;
    }
    if (pos >= n || d[pos] != 0x2C || pos + 9 >= n)
        return nullptr;
    const int32_t packed = d[pos + 9];
    if (!(packed & 0x80))
        return nullptr;
    // The image descriptor is 10 bytes long, separator included, and its local table starts right
    // after it.
    r[0] = int32_t(pos + 10);
    r[1] = 1 << ((packed & 7) + 1);
    return r;
}

ByteArray Image::OverwritePaletteData(const ByteArray& image, const ByteArray& palette) {
    if (image.IsNull() || palette.IsNull())
        return image;
    return OverwritePaletteData(image, palette, 0, 0, palette.Length() / 3);
}

// Writes into the caller's own array and returns it; nothing is copied first. Offsets and count
// are in colours of 3 bytes, not in bytes.
ByteArray Image::OverwritePaletteData(const ByteArray& image, const ByteArray& palette,
                                      int32_t imageOffset, int32_t paletteOffset, int32_t colors) {
    if (image.IsNull() || palette.IsNull())
        return image;
    const auto info = GetPaletteInfo(image);
    if (info.IsNull())
        return image;
    const int64_t tableOffset = info[0], tableColors = info[1];
    if (imageOffset < 0 || paletteOffset < 0)
        return image;
    int64_t n = colors;
    n = std::min<int64_t>(n, palette.Length() / 3 - int64_t(paletteOffset));
    // With 256 table colours and imageOffset 250, a request for 16 is cut to 6.
    n = std::min<int64_t>(n, tableColors - imageOffset);
    // A table that the header places past the end is cut to the bytes there.
    n = std::min<int64_t>(n, (image.Length() - tableOffset) / 3 - imageOffset);
    // Also catches a negative count and offsets beyond either table, which the limits above turn
    // into zero or less.
    if (n <= 0)
        return image;
    std::copy_n(palette.data() + int64_t(paletteOffset) * 3, n * 3,
                image.data() + tableOffset + int64_t(imageOffset) * 3);
    return image;
}

String Image::GetOptionFile(const String& file) {
    if (file.IsNull())
        return String();
    String base = file;
    // Anything from the first comma on is dropped before the extension is sought:
    // "face.gif,red.pal" gives "face.opt".
    const int32_t comma = base.IndexOf(u',');
    if (comma >= 0)
        base = base.Substring(0, comma);
    const int32_t dot = base.LastIndexOf(u'.');
    if (dot < 0)
        throw core::ArgumentOutOfRangeException(u"length: 負の長さの部分文字列です");
    return String::Concat({base.Substring(0, dot).view(), u".opt"});
}

}  // namespace tovel::vanta::ui
