// PNG decoding against the pixels a file was made from and against libpng's
// own reader: the files the tools write take a path of their own, and every
// other file, damaged ones included, must get the answer libpng gives.

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "host/soft/Png.h"

namespace host::soft {
namespace {

// The reader DecodePng used before it had a path of its own: libpng's, to RGBA8
// rows bottom-up.
std::optional<Image> LibpngDecode(const std::vector<uint8_t>& bytes) {
    png_image img{};
    // libpng's simplified reader refuses an image whose version is not set, and expects the rest
    // of the struct to be zero, hence the empty braces above.
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size()))
        return std::nullopt;
    // The begin call has filled in size and format from the file's header. Overwriting the format
    // afterwards is what asks for conversion, so 16-bit, RGB and other files also come out as four
    // bytes a pixel.
    img.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = int(img.width);
    out.height = int(img.height);
    out.pixels.resize(size_t(img.width) * img.height);
    // A negative stride makes libpng put the top row last in the buffer, while the pointer passed
    // stays the buffer's start. A 6-pixel row gives -24.
    if (!png_image_finish_read(&img, nullptr, out.pixels.data(), -png_int_32(img.width * 4),
                               nullptr)) {
        png_image_free(&img);
        return std::nullopt;
    }
    return out;
}

// Two refusals count as the same answer. Pixels are compared exactly, with no tolerance.
void ExpectSameAnswer(const std::optional<Image>& got, const std::optional<Image>& want) {
    // ASSERT leaves only this helper, which is enough to keep an empty got from being dereferenced
    // below.
    ASSERT_EQ(got.has_value(), want.has_value());
    if (want) {
        EXPECT_EQ(got->width, want->width);
        EXPECT_EQ(got->height, want->height);
        EXPECT_EQ(got->pixels, want->pixels);
    }
}

// Flat areas, gradients and noise, so each filter meets runs and changes.
std::vector<uint32_t> Picture(int w, int h, uint32_t seed) {
    // The seed fixes the noise, so equal arguments give equal pictures on every run.
    std::mt19937 rng(seed);
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels hold red in the low byte: 0xff2040e0 is red e0, green 40, blue 20, opaque.
            // Integer thirds give a 19-wide row 6 flat, 6 gradient and 7 noise pixels, and make a
            // 1-pixel picture pure noise. In the gradient, x * 7 passes 255 in wide pictures and
            // its upper bits are then merged into green.
            uint32_t& p = px[size_t(y) * size_t(w) + size_t(x)];
            if (x < w / 3)
                p = 0xff2040e0u;
            else if (x < 2 * w / 3)
                p = uint32_t(x * 7) | uint32_t(y * 5) << 8 | uint32_t(x + y) << 16 | 0x80u << 24;
            else
                p = rng();
        }
    return px;
}

// Initialised by position in the tests below, so the order of the fields matters.
struct Written {
    int filter;       // PNG_FILTER_* mask for the writer
    bool srgb;        // an sRGB chunk before the rows
    size_t idatSize;  // the writer's chunk size for the rows
    // Bits per channel. Write packs 3 channels for RGB and 4 for any other colour type, with whole
    // bytes per channel, so it suits depths 8 and 16 only.
    int colourType, depth;
    int interlace;
    double gamma;  // a gAMA chunk when not 0
};

// A file of px (rows bottom-up) through libpng's writer, with the chunks and
// filters w asks for.
std::vector<uint8_t> Write(const Written& w, int width, int height,
                           const std::vector<uint32_t>& px) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handler given, libpng reports a failure by jumping back here. The caller then
    // gets an empty vector, which the tests assert against.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    // The colour chunks set next are only recorded in info; png_write_info puts them out, after
    // the header and ahead of the rows.
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), w.depth, w.colourType,
                 w.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (w.srgb)
        png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    if (w.gamma != 0)
        png_set_gAMA(png, info, w.gamma);
    png_set_filter(png, 0, w.filter);
    png_set_compression_buffer_size(png, w.idatSize);
    png_write_info(png, info);
    if (w.depth == 16)
        png_set_swap(png);
    const int channels = w.colourType == PNG_COLOR_TYPE_RGB ? 3 : 4;
    const int bytes = w.depth / 8;
    // Seven for Adam7, otherwise one. With this handling on, libpng wants every full row again in
    // each pass and picks out that pass's pixels itself.
    const int passes = png_set_interlace_handling(png);
    std::vector<uint8_t> row(size_t(width) * size_t(channels * bytes));
    // PNG stores the top row first and px holds the bottom row first, so y counts down.
    for (int pass = 0; pass < passes; ++pass)
        for (int y = height - 1; y >= 0; --y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t p = px[size_t(y) * size_t(width) + size_t(x)];
                for (int c = 0; c < channels; ++c) {
                    // Channel c is byte c of the pixel, counted from the low end; for RGB the loop
                    // stops before alpha, which is dropped.
                    const uint8_t v = uint8_t(p >> (8 * c));
                    // At depth 16 both bytes take the same value, so 0x40 becomes 0x4040, the
                    // exact 16-bit equivalent (0x40 * 257).
                    for (int b = 0; b < bytes; ++b)
                        row[size_t((x * channels + c) * bytes + b)] = v;
                }
            }
            png_write_row(png, row.data());
        }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The result is held against the source pixels rather than libpng's reading, so a mistake common
// to both readers would still show.
TEST(PngRows, EveryFilterGivesBackThePixels) {
    const Written plain{PNG_ALL_FILTERS, true, 8192, PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, 0};
    struct Case {
        const char* name;
        int filter;
        bool srgb;
        size_t idatSize;
    };
    const Case cases[] = {
        {"none", PNG_FILTER_NONE, true, 8192},
        {"sub", PNG_FILTER_SUB, true, 8192},
        {"up", PNG_FILTER_UP, true, 8192},
        {"average", PNG_FILTER_AVG, true, 8192},
        {"paeth", PNG_FILTER_PAETH, true, 8192},
        {"adaptive", PNG_ALL_FILTERS, true, 8192},
        {"no sRGB chunk", PNG_ALL_FILTERS, false, 8192},
        {"rows over many IDAT chunks", PNG_FILTER_PAETH, true, 64},
    };
    // One pixel, widths short of and past a vector's 16 bytes, and a wide one.
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 5}, {5, 4}, {17, 9}, {300, 7}};
    for (const Case& c : cases)
        for (const auto& [w, h] : sizes) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(w) + "x" + std::to_string(h));
            Written form = plain;
            form.filter = c.filter;
            form.srgb = c.srgb;
            form.idatSize = c.idatSize;
            // The seed depends on the size alone, 536 for 17x9, so each filter is tried on the
            // same picture.
            const auto px = Picture(w, h, uint32_t(w * 31 + h));
            const auto file = Write(form, w, h, px);
            ASSERT_FALSE(file.empty());
            const auto img = DecodePng(file);
            ASSERT_TRUE(img);
            EXPECT_EQ(img->width, w);
            EXPECT_EQ(img->height, h);
            EXPECT_EQ(img->pixels, px);
        }
}

// Here px is no fit reference: a gamma conversion changes colours and an RGB file has lost its
// alpha. libpng's own decoding is the expected value.
TEST(PngRows, OtherKindsOfFileGetLibpngsAnswer) {
    const std::vector<uint32_t> px = Picture(19, 6, 7);
    const Written kinds[] = {
        // A file gamma other than sRGB's: libpng converts the colours.
        {PNG_ALL_FILTERS, false, 8192, PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, 1.0},
        {PNG_ALL_FILTERS, true, 8192, PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7, 0},
        {PNG_ALL_FILTERS, true, 8192, PNG_COLOR_TYPE_RGBA, 16, PNG_INTERLACE_NONE, 0},
        {PNG_ALL_FILTERS, true, 8192, PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, 0},
    };
    for (const Written& k : kinds) {
        SCOPED_TRACE("colour type " + std::to_string(k.colourType) + " depth " +
                     std::to_string(k.depth) + " interlace " + std::to_string(k.interlace));
        const auto file = Write(k, 19, 6, px);
        ASSERT_FALSE(file.empty());
        const auto want = LibpngDecode(file);
        // Without this, two refusals would pass as agreement and no pixels would be compared.
        ASSERT_TRUE(want);
        ExpectSameAnswer(DecodePng(file), want);
    }
}

// Files assembled chunk by chunk, each with a good checksum, so that only what
// the chunks hold is wrong.
struct Chunk {
    // Must be four characters: Assemble's checksum counts the type as 4 bytes.
    std::string type;
    std::vector<uint8_t> data;
};

// Adds only the signature, so callers list IHDR and IEND themselves and can leave chunks out or
// misplace them.
std::vector<uint8_t> Assemble(const std::vector<Chunk>& chunks) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto be32 = [&](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8)
            out.push_back(uint8_t(v >> s));
    };
    for (const Chunk& c : chunks) {
        be32(uint32_t(c.data.size()));
        // An index, since the inserts may reallocate out and would invalidate a pointer.
        const size_t typeAt = out.size();
        out.insert(out.end(), c.type.begin(), c.type.end());
        out.insert(out.end(), c.data.begin(), c.data.end());
        // The CRC covers type and data but not the length field, while the length written above
        // counts the data alone.
        be32(uint32_t(crc32(0, &out[typeAt], uInt(4 + c.data.size()))));
    }
    return out;
}

// The 13 bytes of an IHDR chunk: big-endian width and height, then 8 bits a channel, colour type 6
// (RGBA), and zeros for compression, filter method and no interlacing.
std::vector<uint8_t> Header(uint32_t w, uint32_t h) {
    return {uint8_t(w >> 24),
            uint8_t(w >> 16),
            uint8_t(w >> 8),
            uint8_t(w),
            uint8_t(h >> 24),
            uint8_t(h >> 16),
            uint8_t(h >> 8),
            uint8_t(h),
            8,
            6,
            0,
            0,
            0};
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& raw) {
    // The worst-case size for this input; compress2 replaces it with the length really used, to
    // which out is then cut.
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> out(size);
    compress2(out.data(), &size, raw.data(), uLong(raw.size()), 9);
    out.resize(size);
    return out;
}

TEST(PngRows, DamageBehindGoodChecksumsGetsLibpngsAnswer) {
    constexpr uint32_t w = 6, h = 4;
    // Filtered rows: each a filter byte then the pixels' bytes.
    std::vector<uint8_t> rows;
    for (uint32_t y = 0; y < h; ++y) {
        // With four rows this uses filter types 0 to 3. Each row is 1 + 24 bytes, so the intact
        // data is 100 bytes.
        rows.push_back(uint8_t(y % 5));
        for (uint32_t i = 0; i < w * 4; ++i)
            rows.push_back(uint8_t(i * 13 + y * 7));
    }
    const std::vector<uint8_t> good = Deflate(rows);
    const std::vector<uint8_t> srgb = {0};
    auto badFilter = rows;
    // Filter types end at 4. The change is made before compression, so the stream's own check
    // still matches.
    badFilter[0] = 5;
    auto badCheck = good;
    // All rows still inflate; only the check at the very end fails.
    badCheck.back() ^= 0x01;  // the stream's Adler-32
    auto extra = rows;
    extra.insert(extra.end(), 9, 0);
    // 97 of the 100 bytes, so the last row ends early inside an otherwise valid stream.
    const std::vector<uint8_t> shortRows(rows.begin(), rows.end() - 3);
    const std::vector<uint8_t> half1(good.begin(), good.begin() + long(good.size() / 2)),
        half2(good.begin() + long(good.size() / 2), good.end());
    // Unlike extra, whose surplus is inside the compressed data, these bytes follow a finished
    // stream within the same IDAT chunk.
    const std::vector<uint8_t> trailing = [&] {
        auto v = good;
        v.insert(v.end(), {1, 2, 3});
        return v;
    }();

    struct Case {
        const char* name;
        std::vector<Chunk> chunks;
        bool refused;  // what libpng answers, as a check on the case itself
    };
    // The huge header calls for 2000 * 8001 = 16,002,000 filtered bytes, where the stream supplied
    // holds 100.
    const std::vector<Case> cases = {
        {"intact", {{"IHDR", Header(w, h)}, {"sRGB", srgb}, {"IDAT", good}, {"IEND", {}}}, false},
        {"unknown filter",
         {{"IHDR", Header(w, h)}, {"IDAT", Deflate(badFilter)}, {"IEND", {}}},
         true},
        {"wrong Adler-32", {{"IHDR", Header(w, h)}, {"IDAT", badCheck}, {"IEND", {}}}, true},
        {"rows missing",
         {{"IHDR", Header(w, h)}, {"IDAT", Deflate(shortRows)}, {"IEND", {}}},
         true},
        {"rows to spare", {{"IHDR", Header(w, h)}, {"IDAT", Deflate(extra)}, {"IEND", {}}}, false},
        {"bytes after the stream",
         {{"IHDR", Header(w, h)}, {"IDAT", trailing}, {"IEND", {}}},
         false},
        {"rows split by another chunk",
         {{"IHDR", Header(w, h)},
          {"IDAT", half1},
          {"tEXt", {'a', 0, 'b'}},
          {"IDAT", half2},
          {"IEND", {}}},
         true},
        {"sRGB after the rows",
         {{"IHDR", Header(w, h)}, {"IDAT", good}, {"sRGB", srgb}, {"IEND", {}}},
         false},
        {"no rows", {{"IHDR", Header(w, h)}, {"IEND", {}}}, true},
        // Far more rows than so few bytes can inflate to.
        {"huge header", {{"IHDR", Header(2000, 2000)}, {"IDAT", good}, {"IEND", {}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = Assemble(c.chunks);
        const auto want = LibpngDecode(file);
        // Pins libpng's verdict separately, so a case that fails to provoke what its name says is
        // noticed even when both readers agree.
        EXPECT_EQ(!want, c.refused);
        ExpectSameAnswer(DecodePng(file), want);
    }
}

}  // namespace
}  // namespace host::soft
