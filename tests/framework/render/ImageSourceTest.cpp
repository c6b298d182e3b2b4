// Headers, palettes, decoding and crop tables of Image.

#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "framework/core/VantaUtil.h"
#include "host/api/Texture.h"
#include "tests/framework/render/ImageFixtures.h"

namespace {

using core::ByteArray;
using imagetest::Bytes;
using imagetest::ImageRig;
using imagetest::OptWriter;
using tovel::vanta::ui::Image;

const Image::Format kDefault = Image::Format::Default;
const Image::Filter kPoint = Image::Filter::Point;

// A PNG header whose IHDR states a size and colour type (no pixel data).
ByteArray PngHeader(int w, int h, int colorType) {
    // The eight signature bytes are followed by the chunk length 13, big-endian, and the name
    // IHDR. The width therefore starts at offset 16 and the height at 20.
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores numbers with the high byte first, so 640 is written as 00 00 02 80.
    for (int v : {w, h})
        for (int s = 24; s >= 0; s -= 8)
            b.push_back(uint8_t(v >> s));
    // Bit depth 8 lands at offset 24 and the colour type at offset 25. The three zeros after them
    // are compression, filter and interlace; the array stops there, without a checksum.
    b.push_back(8);
    b.push_back(uint8_t(colorType));
    b.insert(b.end(), {0, 0, 0});
    return Bytes(b);
}

// GIF needs three matching bytes, PNG its whole signature of eight and JPEG two. One byte less
// gives a null string, not an empty one, and the loop tells the two apart by testing IsNull.
TEST(ImageHeader, SniffsFormatsByTheirFirstBytes) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char16_t* format;
    } cases[] = {
        {{'G', 'I', 'F'}, u"gif"},
        {{0x89, 'P', 'N', 'G', 13, 10, 26}, nullptr},  // seven bytes of the signature
        {{0x89, 'P', 'N', 'G', 13, 10, 26, 10}, u"png"},
        {{0xFF, 0xD8}, u"jpg"},
        {{0xFF}, nullptr},
    };
    for (const auto& c : cases) {
        const core::String f = Image::GetFileFormat(Bytes(c.bytes));
        if (c.format)
            EXPECT_EQ(f.view(), std::u16string_view(c.format));
        else
            EXPECT_TRUE(f.IsNull());
    }
    EXPECT_TRUE(Image::GetFileFormat(nullptr).IsNull());
    // A null array is an ordinary input for these calls: the alpha type is -1 for undecided and
    // the size is 0 x 0, with no exception.
    EXPECT_EQ(Image::GetAlphaType(ByteArray()), -1);
    const auto& size = Image::GetAreaSize(nullptr);
    EXPECT_EQ(size[0], 0);
    EXPECT_EQ(size[1], 0);
}

TEST(ImageHeader, SizesFromGifPngAndJpegHeaders) {
    // GIF keeps its size at offsets 6 and 8 with the low byte first: 2C 01 is 0x012C = 300 and 10
    // 00 is 16.
    const auto gif = Bytes({'G', 'I', 'F', '8', '9', 'a', 0x2C, 0x01, 0x10, 0x00});
    EXPECT_EQ(Image::GetAreaSize(gif)[0], 300);
    EXPECT_EQ(Image::GetAreaSize(gif)[1], 16);
    EXPECT_EQ(Image::GetAreaSize(PngHeader(640, 480, 6))[0], 640);
    EXPECT_EQ(Image::GetAreaSize(PngHeader(640, 480, 6))[1], 480);

    // An APP0 segment of length 16 before the baseline frame.
    std::vector<uint8_t> jpg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
    // A JPEG segment length includes its own two bytes, so a length of 16 leaves 14 to skip before
    // the next marker.
    jpg.resize(jpg.size() + 14, 0);
    // In the frame header the height precedes the width, after the length and the precision byte:
    // 00 20 is 32 and 01 40 is 320. Swapping the two would still give plausible sizes, hence the
    // unequal values.
    jpg.insert(jpg.end(), {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x20, 0x01, 0x40});
    EXPECT_EQ(Image::GetAreaSize(Bytes(jpg))[0], 320);
    EXPECT_EQ(Image::GetAreaSize(Bytes(jpg))[1], 32);

    // Progressive (SOF2) only: the scan runs off the end and fails.
    std::vector<uint8_t> prog = {0xFF, 0xD8, 0xFF, 0xC2, 0x00, 0x11, 0x08, 0x00, 0x20, 0x01, 0x40};
    EXPECT_THROW(Image::GetAreaSize(Bytes(prog)), core::IndexOutOfRangeException);
}

// Truncated headers must end in the array's own bounds exception, so that a caller sees one kind
// of failure. The entry with segment length 0 also checks that the scan makes progress; without
// that it would loop forever on the same marker.
TEST(ImageHeader, DamagedHeadersFailInsideTheArray) {
    const std::vector<std::vector<uint8_t>> bad = {
        {'G', 'I', 'F', '8'},                              // truncated GIF
        {0x89, 'P', 'N', 'G', 13, 10, 26, 10},             // PNG without IHDR
        {0xFF, 0xD8, 0xFF, 0xE0, 0x00},                    // segment length cut
        {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x00},              // length 0: still moves on, then ends
        {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 0xFF, 0xC0},  // frame header cut
    };
    for (const auto& b : bad)
        EXPECT_THROW(Image::GetAreaSize(Bytes(b)), core::IndexOutOfRangeException);
}

TEST(ImageHeader, AlphaTypeFromHeader) {
    // Types 0 and 2 have no alpha channel and are opaque at once. Types 4 and 6 do have one, and
    // the header cannot tell how it is used, so -1 leaves the answer to a look at the pixels.
    struct Case {
        int colorType, alphaType;
    } cases[] = {{0, Image::ALPHATYPE_OPAQUE},
                 {2, Image::ALPHATYPE_OPAQUE},
                 {3, Image::ALPHATYPE_ALPHATEST},
                 {6, -1},
                 {4, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Image::GetAlphaType(PngHeader(4, 4, c.colorType)), c.alphaType) << c.colorType;
    EXPECT_EQ(Image::GetAlphaType(Bytes({'G', 'I', 'F'})), Image::ALPHATYPE_ALPHATEST);
    EXPECT_EQ(Image::GetAlphaType(Bytes({0xFF, 0xD8})), Image::ALPHATYPE_OPAQUE);
}

// About 40 bytes of GIF: header, screen descriptor, optional tables.
std::vector<uint8_t> Gif(uint8_t screenFlags) {
    // Six bytes of signature and version plus a seven-byte screen descriptor make 13, which is
    // where a global colour table begins. The size is 2 x 2 and the flags sit at offset 10.
    return {'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, screenFlags, 0, 0};
}

TEST(ImagePalette, FindsGlobalAndLocalTables) {
    // In the flags the top bit announces the table and the low three bits n give 2^(n+1) colours.
    // 0x81 has n = 1, thus 4 colours or 12 bytes.
    auto global = Gif(0x81);  // global table of 4 colours
    global.resize(global.size() + 12, 0);
    const auto g = Image::GetPaletteInfo(Bytes(global));
    ASSERT_FALSE(g.IsNull());
    // The result is a pair: the table's byte offset, then its number of colours, not of bytes.
    EXPECT_EQ(g[0], 13);
    EXPECT_EQ(g[1], 4);

    EXPECT_TRUE(Image::GetPaletteInfo(Bytes(Gif(0x00))).IsNull());  // none, and too short

    // No global table; a graphics control extension, then a descriptor with a local table of 2.
    auto local = Gif(0x00);
    // The extension is the introducer 21 F9, a block length of 4, four data bytes and a zero
    // terminator. The search has to step over all 8 bytes to reach the descriptor.
    local.insert(local.end(), {0x21, 0xF9, 0x04, 1, 0, 0, 0, 0x00});
    const size_t desc = local.size();
    // An image descriptor is ten bytes long with its flags last. 0x80 has n = 0, so the local
    // table holds 2 colours, the 6 bytes added next.
    local.insert(local.end(), {0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0x80});
    local.resize(local.size() + 6, 0);
    const auto l = Image::GetPaletteInfo(Bytes(local));
    ASSERT_FALSE(l.IsNull());
    // desc is 13 + 8 = 21, so the local table is expected at offset 31, right behind the
    // descriptor.
    EXPECT_EQ(l[0], int32_t(desc + 10));
    EXPECT_EQ(l[1], 2);

    // An extension that runs off the end finds nothing.
    auto cut = Gif(0x00);
    // The block claims 0x40 = 64 bytes where a single one remains. Unlike a damaged header in
    // GetAreaSize, this gives a null result and no exception.
    cut.insert(cut.end(), {0x21, 0xF9, 0x40, 0x01});
    EXPECT_TRUE(Image::GetPaletteInfo(Bytes(cut)).IsNull());
}

TEST(ImagePalette, OverwriteCopiesInsideBothTables) {
    auto gif = Gif(0x81);
    gif.resize(gif.size() + 12, 0);
    const ByteArray img = Bytes(gif);
    // Three colours go into a table of four, so bytes 13 to 21 are written and the fourth entry,
    // from 22 on, must stay 0.
    const ByteArray palette = Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // The bytes are changed in place and the same array is returned, so a caller who needs the old
    // palette has to copy it first.
    EXPECT_EQ(Image::OverwritePaletteData(img, palette).data(), img.data());
    EXPECT_EQ(img[13], 1);
    EXPECT_EQ(img[21], 9);
    EXPECT_EQ(img[22], 0);

    // Offsets near the ends are cut to what both tables hold.
    Image::OverwritePaletteData(img, palette, 3, 0, 10);
    // The offsets count colours: entry 3 starts at 13 + 3 * 3 = 22. Ten colours were asked for but
    // the image has just one entry left there, so only bytes 22 to 24 change.
    EXPECT_EQ(img[13 + 9], 1);
    EXPECT_EQ(img[13 + 11], 3);

    // A GIF whose stated table runs past its end is written only up to its end.
    auto shortGif = Gif(0x87);  // claims 256 colours
    // 256 colours would take 768 bytes, but the array holds four after the descriptor. The write
    // has to be limited by the real length as well as by the stated count.
    shortGif.resize(shortGif.size() + 4, 0);
    const ByteArray s = Bytes(shortGif);
    Image::OverwritePaletteData(s, palette);
    EXPECT_EQ(s[13], 1);

    const ByteArray png = PngHeader(2, 2, 3);
    // A real copy of the bytes is taken, since the call works in place and a second handle to the
    // array would change along with it. The PNG is even a palette type, yet it has no GIF table
    // and is left alone.
    const auto before = std::vector<uint8_t>(png.begin(), png.end());
    Image::OverwritePaletteData(png, palette);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.end()), before);
}

TEST(ImageOptionFile, NameOfTheCropTable) {
    // The name is cut at its last dot and .opt is put there, which also drops the ",x" behind the
    // extension. Earlier dots survive, as a/b.c.png shows.
    EXPECT_EQ(Image::GetOptionFile(u"a/b.png,x"), core::String(u"a/b.opt"));
    EXPECT_EQ(Image::GetOptionFile(u"a/b.c.png"), core::String(u"a/b.c.opt"));
    EXPECT_TRUE(Image::GetOptionFile(core::String()).IsNull());
    // Without a dot there is no place to cut, and that is an error. A null name is not: it comes
    // back as null.
    EXPECT_THROW(Image::GetOptionFile(u"noext"), core::ArgumentException);
}

TEST(ImageCrop, BlockLayoutKeepsCompactAndExtendedPieces) {
    // The five leading bytes are block width and height, columns, rows, and then the piece count
    // of the single block. The second piece has a source x of 300, too large for a byte, so it
    // goes to the extended table and the first stays in the compact one.
    const auto table = OptWriter()
                           .U8(10)
                           .U8(10)
                           .U8(1)
                           .U8(1)
                           .U8(2)
                           .Piece({-1, 0, 0, 0, 0, 10, 10})
                           .Piece({0, 0, 0, 300, 0, 10, 10})
                           .Done();
    Image img(8, 8);
    img.LoadOptimize(table, nullptr);
    EXPECT_TRUE(img.HasOptimize());
    EXPECT_EQ(img.OptimizePass(), 2);
    // Each piece takes seven values, so a length of 7 in both tables means one piece apiece.
    EXPECT_EQ(img.OptimizeCompact().Length(), 7);
    EXPECT_EQ(img.OptimizeExtended().Length(), 7);
    EXPECT_FALSE(img.OptimizeAccess().IsNull());
    // GetOptimize hides which table a piece lives in; callers ask by column, row and index within
    // the block and read the same seven values either way.
    const auto* p0 = img.GetOptimize(0, 0, 0);
    ASSERT_NE(p0, nullptr);
    EXPECT_EQ((*p0)[Image::OPT_REF], -1);
    const auto* p1 = img.GetOptimize(0, 0, 1);
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(std::vector<int32_t>(p1->begin(), p1->end()),
              (std::vector<int32_t>{0, 0, 0, 300, 0, 10, 10}));
}

TEST(ImageCrop, SpriteLayoutExtendsWideValuesAndMarkerU) {
    // A leading 0xFF selects the sprite layout, and the next byte is the number of sprites. Each
    // sprite has a piece count and four values of its own, followed by its pieces; the second
    // sprite has a count of 0 and so goes straight to 7, 8, 9, 10.
    const auto table = OptWriter()
                           .U8(0xFF)
                           .U8(2)
                           .U8(1)
                           .U8(255)
                           .U8(4)
                           .U8(5)
                           .U8(6)                           // U = 255
                           .Piece({200, 1, 2, 3, 4, 5, 6})  // REF 200
                           .U8(0)
                           .U8(7)
                           .U8(8)
                           .U8(9)
                           .U8(10)
                           .Done();
    Image img(8, 8);
    img.LoadOptimize(table, nullptr);
    // The sprite layout has no blocks, and a width of -1 is how that shows.
    EXPECT_EQ(img.OptimizeBlockWidth(), -1);
    // 255 has the same bit pattern as a signed byte of -1, so it must come back as 255 and not as
    // a negative or a marker.
    const auto& s0 = img.GetOptimizeSeb(0);
    EXPECT_EQ(std::vector<int32_t>(s0.begin(), s0.end()), (std::vector<int32_t>{255, 4, 5, 6}));
    const auto& s1 = img.GetOptimizeSeb(1);
    EXPECT_EQ(std::vector<int32_t>(s1.begin(), s1.end()), (std::vector<int32_t>{7, 8, 9, 10}));
    const auto* p = img.GetOptimize(0, 0, 0);
    ASSERT_NE(p, nullptr);
    // 200 does not fit a signed byte. Stored in one it would read as -56, which could be mistaken
    // for a negative reference.
    EXPECT_EQ((*p)[Image::OPT_REF], 200);
    EXPECT_EQ(img.GetOptimize(1, 0, 0), nullptr);  // sprite 1 has no piece
}

TEST(ImageCrop, ByteAccessTableUpTo127Pieces) {
    // Counts stop at 127 a block: two blocks hold the pieces.
    for (int pieces : {127, 128}) {
        OptWriter w;
        // Two blocks side by side, 64 pieces in the first and the remaining 63 or 64 in the
        // second, keep both counts under the limit while the total crosses 127.
        w.U8(4).U8(4).U8(2).U8(1).U8(64);
        // The running number i is stored as the source x, so a piece found later identifies
        // itself.
        for (int i = 0; i < 64; ++i)
            w.Piece({-1, 0, 0, i, 0, 4, 4});
        w.U8(pieces - 64);
        for (int i = 64; i < pieces; ++i)
            w.Piece({-1, 0, 0, i, 0, 4, 4});
        Image img(8, 8);
        img.LoadOptimize(w.Done(), nullptr);
        // Up to 127 pieces the byte-sized access table is used, and at 128, one more than a signed
        // byte can hold, the larger one. Exactly one of the two exists in either case.
        EXPECT_EQ(img.OptimizeAccess().IsNull(), pieces == 128) << pieces;
        EXPECT_EQ(img.OptimizeAccessL().IsNull(), pieces == 127) << pieces;
        // The second block holds pieces - 64 entries, so its last index is pieces - 65: 62 for 127
        // pieces and 63 for 128.
        const auto* last = img.GetOptimize(1, 0, pieces - 65);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ((*last)[Image::OPT_SRCX], pieces - 1);
        // Index 63 is the last piece when there are 128. With 127 the block ends at 62, and asking
        // past the end gives null, not a neighbour's piece.
        EXPECT_EQ(img.GetOptimize(1, 0, 63), pieces == 128 ? last : nullptr);
    }
}

TEST(ImageCrop, DamagedTablesFail) {
    Image img(8, 8);
    // Ends inside a piece.
    EXPECT_THROW(img.LoadOptimize(OptWriter().U8(4).U8(4).U8(1).U8(1).U8(1).U8(0).Done(), nullptr),
                 core::EndOfStreamException);
    // A count of 0x80 or more is negative.
    EXPECT_THROW(img.LoadOptimize(OptWriter().U8(4).U8(4).U8(0x80).U8(1).Done(), nullptr),
                 core::FormatException);
    // The first 0xFF chooses the sprite layout; the second, read as a signed sprite count, is -1
    // and is rejected.
    EXPECT_THROW(img.LoadOptimize(OptWriter().U8(0xFF).U8(0xFF).Done(), nullptr),
                 core::FormatException);
    img.LoadOptimize(ByteArray(), nullptr);  // null data: nothing
}

// --- Decoding through the host codecs ---

TEST(ImageDecode, PngColourTypesDecodeBottomUp) {
    ImageRig rig;
    struct Case {
        png_uint_32 format;
        std::vector<uint8_t> topDown;  // 1 x 2: top pixel, bottom pixel
        uint32_t top, bottom;          // 0xAARRGGBB
    } cases[] = {
        {PNG_FORMAT_GRAY, {255, 0}, 0xFFFFFFFF, 0xFF000000},
        {PNG_FORMAT_RGB, {255, 0, 0, 0, 0, 255}, 0xFFFF0000, 0xFF0000FF},
        {PNG_FORMAT_RGBA, {0, 255, 0, 255, 0, 0, 0, 0}, 0xFF00FF00, 0x00000000},
    };
    // The pixel getters count y from the top although the texture counts from the bottom. Two rows
    // of different colours are the least that makes a missing flip visible.
    for (const auto& c : cases) {
        const auto img = Image::Load(imagetest::Png(1, 2, c.format, c.topDown), kDefault, kPoint);
        ASSERT_EQ(img->GetWidth(), 1);
        ASSERT_EQ(img->GetHeight(), 2);
        EXPECT_EQ(uint32_t(img->GetARGBPixel(0, 0)), c.top);
        EXPECT_EQ(uint32_t(img->GetARGBPixel(0, 1)), c.bottom);
        // Stored bottom-up: the texture's row 0 is the picture's last row.
        EXPECT_EQ(img->GetImage()->GetPixel(0, 1).a, img->GetPixel(0, 0).a);
    }
    // Colour type 3 (palette): written through libpng's colour map.
    const std::vector<uint8_t> cmap = {255, 0, 0, 255, 0, 0, 255, 255};
    // Colour 0 of the map is red and colour 1 is blue. The indices 1, 0 put blue on the left, so a
    // decoder that returned colours in map order would fail.
    const auto pal = imagetest::Png(2, 1, PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP, {1, 0}, cmap);
    // Offset 25 is the colour type in IHDR. The check makes sure that libpng really wrote a
    // palette file, without which the rest would test ordinary RGBA again.
    EXPECT_EQ(pal[25], 3);
    const auto img = Image::Load(pal, kDefault, kPoint);
    EXPECT_EQ(uint32_t(img->GetARGBPixel(0, 0)), 0xFF0000FFu);
    EXPECT_EQ(uint32_t(img->GetARGBPixel(1, 0)), 0xFFFF0000u);
    EXPECT_EQ(img->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);  // from the header
}

TEST(ImageDecode, BaselineJpegWithinTolerance) {
    ImageRig rig;
    std::vector<uint8_t> rgb;
    // The top eight rows are reddish and the bottom eight bluish. The samples at rows 2 and 13
    // keep away from the edge between them, where JPEG's losses are greatest.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            rgb.insert(rgb.end(), {uint8_t(y < 8 ? 250 : 10), 20, uint8_t(y < 8 ? 10 : 240)});
    const ByteArray jpg = imagetest::Jpeg(16, 16, rgb);
    EXPECT_EQ(Image::GetAreaSize(jpg)[0], 16);
    const auto img = Image::Load(jpg, kDefault, kPoint);
    ASSERT_EQ(img->GetHeight(), 16);
    const uint32_t top = uint32_t(img->GetARGBPixel(3, 2)),
                   bottom = uint32_t(img->GetARGBPixel(3, 13));
    EXPECT_NEAR(int((top >> 16) & 255), 250, 12);
    EXPECT_NEAR(int(top & 255), 10, 12);
    EXPECT_NEAR(int(bottom & 255), 240, 12);
    EXPECT_EQ(img->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
}

TEST(ImageDecode, UndecodableBytesLeaveTheOneByOneTexture) {
    ImageRig rig;
    // Both inputs pass the check of their first bytes but contain no picture. The GIF's header
    // even states 2 x 2, so the 1 x 1 found below comes from the texture and not from the header.
    for (const auto& b : {Bytes({'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0, 0, 0}),
                          Bytes({0xFF, 0xD8, 0xFF, 0x00, 1, 2})}) {
        const auto img = Image::Load(b, kDefault, kPoint);
        EXPECT_EQ(img->GetWidth(), 1);
        EXPECT_EQ(img->GetHeight(), 1);
    }
}

TEST(ImageDecode, VantaUtilReachesTheTextureCodecs) {
    ImageRig rig;
    const auto png = imagetest::Png(2, 1, PNG_FORMAT_RGB, {10, 20, 30, 40, 50, 60});
    auto tex = rig.host.GetGraphics().CreateTexture(1, 1, host::TextureFormat::ARGB32);
    const auto obj = core::New<tovel::vanta::ui::TextureObject>(tex);
    // Loading writes into the texture that obj wraps, which is why tex itself is seen to grow from
    // 1 to 2 pixels in width.
    EXPECT_TRUE(tovel::vanta::util::VantaUtil::LoadImage(obj, png));
    EXPECT_EQ(tex->Width(), 2);
    EXPECT_FALSE(tovel::vanta::util::VantaUtil::LoadImage(obj, Bytes({1, 2, 3})));
    const ByteArray again = tovel::vanta::util::VantaUtil::EncodeToPNG(obj);
    const auto back = Image::Load(again, kDefault, kPoint);
    // The right pixel is 40, 50, 60, or 28 32 3C in hex. Finding it after the failed load also
    // shows that the three bad bytes did not disturb the picture.
    EXPECT_EQ(uint32_t(back->GetRGBPixel(1, 0)), 0xFF28323Cu);  // alpha reads opaque
}

TEST(ImageAlpha, ScanAndOverallOpacity) {
    ImageRig rig;
    struct Case {
        // The four alphas of a 2 x 2 picture. Clear and opaque texels alone make it alpha-tested;
        // partial ones make it transparent, or opaque-and-transparent when fully opaque texels
        // occur too.
        std::vector<uint8_t> alphas;
        int type;
    } cases[] = {
        {{255, 255, 255, 255}, Image::ALPHATYPE_OPAQUE},
        {{0, 255, 0, 255}, Image::ALPHATYPE_ALPHATEST},
        {{0, 128, 0, 128}, Image::ALPHATYPE_TRANSPARENT},
        {{0, 128, 255, 255}, Image::ALPHATYPE_OPATRANS},
        // The edges of "clear" (below 0.01) and "partial" (below 0.999).
        {{2, 255, 2, 255}, Image::ALPHATYPE_ALPHATEST},
        {{3, 255, 255, 255}, Image::ALPHATYPE_OPATRANS},
        {{254, 255, 255, 255}, Image::ALPHATYPE_OPATRANS},
    };
    // At the edges, 2 / 255 is about 0.0078 and still counts as clear, while 3 / 255 is about
    // 0.0118 and is partial. 254 / 255 is about 0.996, so it is not yet opaque.
    for (const auto& c : cases) {
        std::vector<uint8_t> px;
        for (uint8_t a : c.alphas)
            px.insert(px.end(), {9, 9, 9, a});
        const auto img = Image::Load(imagetest::Png(2, 2, PNG_FORMAT_RGBA, px), kDefault, kPoint);
        EXPECT_EQ(img->GetAlphaType(), c.type);
    }
    // Rows wider than the scan's run: the one partial texel is near the end.
    std::vector<uint8_t> wide;
    // In rows of 300, texel 590 is row 1, column 290. A scan that reads in runs and drops the
    // remainder of a row would miss it and report the picture as opaque.
    for (int i = 0; i < 600; ++i)
        wide.insert(wide.end(), {9, 9, 9, uint8_t(i == 590 ? 128 : 255)});
    EXPECT_EQ(Image::Load(imagetest::Png(300, 2, PNG_FORMAT_RGBA, wide), kDefault, kPoint)
                  ->GetAlphaType(),
              Image::ALPHATYPE_OPATRANS);
    Image sized(4, 4);
    sized.SetAlphaType(Image::ALPHATYPE_OPATRANS);
    const auto img = Image::CreateImage(2, 2, Image::Format::ARGB32, kPoint);
    // An overall alpha of 0 makes all texels clear, which counts as alpha-tested; 128 makes them
    // partial with no opaque one left, which counts as transparent.
    img->SetAlpha(0);
    EXPECT_EQ(img->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);
    img->SetAlpha(128);
    EXPECT_EQ(img->GetAlphaType(), Image::ALPHATYPE_TRANSPARENT);
}

TEST(ImageTransparent, EnablingOnRgb24CutsOutExactlyTheKey) {
    ImageRig rig;
    const auto img = Image::CreateImage(2, 1, kDefault, kPoint);  // RGB24
    EXPECT_EQ(img->GetFormat(), Image::Format::RGB24);
    // The two colours differ by a single step of blue, so a comparison with any tolerance would
    // cut out the second pixel as well.
    img->SetRGBPixels(0, 0, 2, 1, core::JArray<int32_t>{0x00FF00, 0x00FF01}, 0);
    img->SetTransparentColor(0x00FF00);
    // RGB24 has nowhere to keep a cut-out, so enabling converts the texture to ARGB32 and clears
    // the alpha of the key's pixels. Disabling goes back to RGB24, where the image is opaque
    // again.
    img->SetTransparentEnabled(true);
    EXPECT_EQ(img->GetFormat(), Image::Format::ARGB32);
    EXPECT_EQ(uint32_t(img->GetARGBPixel(0, 0)) >> 24, 0u);
    EXPECT_EQ(uint32_t(img->GetARGBPixel(1, 0)), 0xFF00FF01u);
    img->SetTransparentEnabled(false);
    EXPECT_EQ(img->GetFormat(), Image::Format::RGB24);
    EXPECT_EQ(img->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
}

TEST(ImageObject, NamesAndTheListOfLiveImages) {
    ImageRig rig;
    // Counts are compared with this starting value because other images may be alive when the test
    // begins.
    const int32_t before = Image::AllCount();
    {
        auto a = core::New<Image>(4, 4);
        a->SetName(u"cake");
        EXPECT_EQ(a->ToString(), core::String(u"[cake] tovel.vanta.ui.Image"));
        EXPECT_EQ(a->GetFullName(), core::String(u"cake"));
        EXPECT_EQ(Image::AllCount(), before + 1);
        // Disposal takes the image off the list at once, while a still refers to it. The
        // destructor must not take it off a second time, which the last comparison would reveal.
        a->Dispose();
        EXPECT_EQ(Image::AllCount(), before);
        EXPECT_TRUE(a->IsDisposed());
    }
    {
        // No file is needed: the constructor merely notes the name, and nothing is read before the
        // first use.
        auto file = core::New<Image>(core::String(u"x.png"), kDefault, kPoint);
        EXPECT_EQ(file->GetWidth(), 240);  // placeholder until loaded
        EXPECT_EQ(file->RequestFormat(), kDefault);
        EXPECT_EQ(Image::AllCount(), before + 1);
    }
    EXPECT_EQ(Image::AllCount(), before);  // destroyed images leave too
}

}  // namespace
