// Text through FreeType with the installed Japanese font, and PNG encoding.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>

#include "host/soft/FreeTypeText.h"
#include "host/soft/Jpeg.h"
#include "host/soft/Png.h"
#include "host/soft/SoftRenderer.h"

namespace host::soft {
namespace {

class FontText : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string path = FreeTypeText::SystemJapaneseFontPath();
        ASSERT_FALSE(path.empty()) << "the Japanese font package is not installed";
        text.RegisterFontFile("Fonts/default-ja", path);
        text.SetDefaultFont("Fonts/default-ja");
        font = text.LoadFont("Fonts/default-ja");
        ASSERT_TRUE(font);
    }
    // Pixels with some coverage in a rendered picture.
    static int Inked(const Image& img) {
        int n = 0;
        for (uint32_t p : img.pixels) {
            n += (p >> 24) != 0;
        }
        return n;
    }
    FreeTypeText text;
    std::shared_ptr<Font> font;
};

TEST_F(FontText, FontsLoadByResourcePath) {
    EXPECT_EQ(font->Name(), "Fonts/default-ja");
    EXPECT_EQ(text.LoadFont("Fonts/default-ja"), font);  // one object per asset
    EXPECT_FALSE(text.LoadFont("Fonts/default-zh-tw"));
    text.RegisterFontData("Fonts/garbage", {1, 2, 3, 4});
    EXPECT_FALSE(text.LoadFont("Fonts/garbage"));
    text.RegisterFontFile("Fonts/gone", "/nonexistent/font.ttf");
    EXPECT_FALSE(text.LoadFont("Fonts/gone"));
    // No font is the default one, for measuring as for drawing a label.
    EXPECT_GT(text.MeasureWidth(nullptr, 12, FontStyle::Normal, "abc"), 0);
    EXPECT_EQ(text.MeasureWidth(nullptr, 12, FontStyle::Normal, "abc"),
              text.MeasureWidth(font.get(), 12, FontStyle::Normal, "abc"));
    EXPECT_EQ(text.LineHeight(nullptr, 12), text.LineHeight(font.get(), 12));
    // The global label font can be swapped and put back.
    text.RegisterFontFile("Fonts/other", FreeTypeText::SystemJapaneseFontPath());
    auto other = text.LoadFont("Fonts/other");
    text.SetDefaultFont(other);
    EXPECT_EQ(text.DefaultFont(), other);
    text.SetDefaultFont(std::shared_ptr<Font>());
    EXPECT_EQ(text.DefaultFont(), font);
}

TEST_F(FontText, KanjiKanaAndHalfWidthKatakanaHaveGlyphs) {
    struct Case {
        const char* text;
        bool halfWidth;
    } cases[] = {{"菓", false}, {"屋", false}, {"あ", false}, {"ケ", false},
                 {"ｶ", true},   {"ﾞ", true},   {"A", true}};
    const float full = text.MeasureWidth(font.get(), 24, FontStyle::Normal, "菓");
    EXPECT_NEAR(full, 24, 2);
    for (const Case& c : cases) {
        const Image img = text.RenderText(font.get(), 24, FontStyle::Normal, c.text, 0xff000000u);
        EXPECT_GT(Inked(img), 20) << c.text;
        const float w = text.MeasureWidth(font.get(), 24, FontStyle::Normal, c.text);
        // The proportional face narrows kana a little; half-width forms are half.
        if (c.halfWidth) {
            EXPECT_LT(w, full * 0.7f) << c.text;
        } else {
            EXPECT_GT(w, full * 0.8f) << c.text;
        }
    }
}

TEST_F(FontText, WidthsAreSumsOfAdvancesAndStylesWiden) {
    const std::string s = "売上12,345円";
    float sum = 0;
    for (const char* part : {"売", "上", "1", "2", ",", "3", "4", "5", "円"}) {
        sum += text.MeasureWidth(font.get(), 16, FontStyle::Normal, part);
    }
    EXPECT_EQ(text.MeasureWidth(font.get(), 16, FontStyle::Normal, s), sum);
    EXPECT_GT(text.MeasureWidth(font.get(), 16, FontStyle::Bold, s), sum);
    EXPECT_EQ(text.MeasureWidth(font.get(), 16, FontStyle::Normal, ""), 0);
    // Damaged UTF-8 measures as replacement characters and never reads past the end.
    const std::string bad = "\xe5\xa3\xb2\xff\xe5";
    EXPECT_GT(text.MeasureWidth(font.get(), 16, FontStyle::Normal, bad), 0);
    // Sizes far out of range are clamped rather than allocated.
    EXPECT_GT(text.LineHeight(font.get(), 1 << 30), 0);
    EXPECT_LE(text.LineHeight(font.get(), 1 << 30), 1024);
}

TEST_F(FontText, PicturesHaveTheMeasuredSizeAndRowsBottomUp) {
    const Image img = text.RenderText(font.get(), 20, FontStyle::Normal, "ー", 0xffff0000u);
    EXPECT_EQ(img.width, int(text.MeasureWidth(font.get(), 20, FontStyle::Normal, "ー")));
    EXPECT_EQ(img.height, text.LineHeight(font.get(), 20));
    bool red = true;
    for (uint32_t p : img.pixels) {
        if (p >> 24) {
            red = red && (p & 0xffffff) == 0x0000ff;  // ARGB red as RGBA8
        }
    }
    EXPECT_TRUE(red);
    // "下" has its long stroke at the top: ink in the upper rows of a bottom-up picture.
    const Image ka = text.RenderText(font.get(), 20, FontStyle::Normal, "下", 0xff000000u);
    int top = 0, bottom = 0;
    for (int y = 0; y < ka.height; ++y) {
        for (int x = 0; x < ka.width; ++x) {
            if (ka.at(x, y) >> 24 > 128) {
                (y >= ka.height / 2 ? top : bottom) += 1;
            }
        }
    }
    EXPECT_GT(top, bottom);
    const Image outlined = text.RenderOutlinedText(font.get(), 20, FontStyle::Normal, "下",
                                                   0xffffffffu, 2, 0xff000000u, 8);
    EXPECT_EQ(outlined.width, ka.width + 4);
    EXPECT_GT(Inked(outlined), Inked(ka));
    const Image empty = text.RenderText(font.get(), 20, FontStyle::Normal, "", 0xff000000u);
    EXPECT_GE(empty.width, 1);
}

TEST_F(FontText, LabelsDrawWithinTheMeasuredWidth) {
    SoftRenderer gfx(120, 40, text);
    gfx.Clear(ClearColor, {0, 0, 0, 1}, 1, 0);
    GuiStyle style;
    style.textColor = {1, 1, 1, 1};
    style.fontSize = 16;
    const std::string s = "ケーキ屋";
    const float w = text.MeasureWidth(font.get(), 16, FontStyle::Normal, s);
    gfx.DrawLabel({10, 5, 1, 32}, s, style);
    int minX = 1000, maxX = -1, minGuiY = 1000, maxGuiY = -1;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (gfx.Screen().GetPixel(x, y).r > 0.2f) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minGuiY = std::min(minGuiY, 39 - y);
                maxGuiY = std::max(maxGuiY, 39 - y);
            }
        }
    }
    EXPECT_GE(minX, 10);
    EXPECT_LE(maxX, 10 + int(w));
    EXPECT_GT(maxX - minX, int(w) / 2);
    EXPECT_GE(minGuiY, 5);
    EXPECT_LE(maxGuiY, 5 + text.LineHeight(font.get(), 16));
    // Right alignment puts the ink against the right edge.
    gfx.Clear(ClearColor, {0, 0, 0, 1}, 1, 0);
    style.alignment = TextAnchor::UpperRight;
    gfx.DrawLabel({0, 5, 110, 32}, s, style);
    EXPECT_LT(gfx.Screen().GetPixel(30, 30).r, 0.2f);
    int right = -1;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (gfx.Screen().GetPixel(x, y).r > 0.2f) {
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GE(right, 100);
    EXPECT_LE(right, 110);
}

TEST(PngCodec, RoundTripKeepsRowsBottomUp) {
    const uint32_t px[6] = {0xff0000ffu, 0xff00ff00u, 0x80ff0000u,
                            0x00000000u, 0xffffffffu, 0x12345678u};
    const auto png = EncodePng(3, 2, px);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto img = DecodePng(png);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 3);
    EXPECT_EQ(img->height, 2);
    EXPECT_EQ(img->pixels, std::vector<uint32_t>(px, px + 6));
    // In the file the top row comes first: the second row of our bottom-up buffer.
    SoftTexture tex(1, 1, TextureFormat::ARGB32);
    ASSERT_TRUE(tex.LoadImage(png));
    EXPECT_EQ(tex.Width(), 3);
    EXPECT_EQ(tex.GetPixel(1, 1), UnpackRgba(0xffffffffu));
    const auto reencoded = tex.EncodePng();
    EXPECT_EQ(DecodePng(reencoded)->pixels, img->pixels);
}

TEST(PngCodec, DamagedFilesAreRefused) {
    const uint32_t px[4] = {1, 2, 3, 4};
    const auto png = EncodePng(2, 2, px);
    EXPECT_FALSE(DecodePng({}));
    EXPECT_FALSE(DecodePng(std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)));
    auto flipped = png;
    flipped[png.size() / 2] ^= 0xff;
    EXPECT_FALSE(DecodePng(flipped));
    // A header claiming 100000 x 100000 pixels is refused before allocating.
    auto huge = png;
    const uint8_t dim[4] = {0x00, 0x01, 0x86, 0xa0};
    std::copy(dim, dim + 4, huge.begin() + 16);
    std::copy(dim, dim + 4, huge.begin() + 20);
    EXPECT_FALSE(DecodePng(huge));
    SoftTexture tex(2, 2, TextureFormat::ARGB32);
    tex.SetPixel(0, 0, {1, 0, 0, 1});
    EXPECT_FALSE(tex.LoadImage(flipped));
    EXPECT_EQ(tex.GetPixel(0, 0), (Color{1, 0, 0, 1}));  // unchanged
}

// The size a texture reports is kept apart from its surface's: every way of
// changing one must change the other, render textures included.
TEST(PngCodec, TextureSizesFollowEveryChange) {
    const uint32_t px[6] = {1, 2, 3, 4, 5, 6};
    const auto png = EncodePng(3, 2, px);
    SoftTexture tex(5, 7, TextureFormat::ARGB32);
    SoftRenderTexture target(4, 6, 24, TextureFormat::ARGB32);
    auto sizes = [](const Texture& t) {
        const Surface& s = SurfaceOf(t);
        EXPECT_EQ(t.Width(), s.width);
        EXPECT_EQ(t.Height(), s.height);
        return std::pair{t.Width(), t.Height()};
    };
    EXPECT_EQ(sizes(tex), std::pair(5, 7));
    EXPECT_EQ(sizes(target), std::pair(4, 6));
    tex.Resize(9, 1);
    target.Resize(2, 3);
    EXPECT_EQ(sizes(tex), std::pair(9, 1));
    EXPECT_EQ(sizes(target), std::pair(2, 3));
    ASSERT_TRUE(tex.LoadImage(png));
    EXPECT_EQ(sizes(tex), std::pair(3, 2));
    EXPECT_FALSE(tex.LoadImage(std::vector<uint8_t>(png.begin(), png.begin() + 20)));
    EXPECT_EQ(sizes(tex), std::pair(3, 2));
    tex.LoadPixels({4, 1, std::vector<uint32_t>(4, 0xff00ff00u)});
    EXPECT_EQ(sizes(tex), std::pair(4, 1));
}

// A 16 x 16 JPEG: the top half red, the bottom half blue (rows top-down, as in the file).
std::vector<uint8_t> TwoBandJpeg() {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buf, &size);
    c.image_width = 16;
    c.image_height = 16;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(48);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            row[size_t(x * 3)] = y < 8 ? 255 : 0;
            row[size_t(x * 3 + 2)] = y < 8 ? 0 : 255;
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<uint8_t> out(buf, buf + size);
    jpeg_destroy_compress(&c);
    free(buf);
    return out;
}

// A decoded picture handed over whole: the texels arrive as the format stores them,
// kept or copied, and a render texture keeps its depth and stencil sized with it.
TEST(PngCodec, DecodedPicturesHandedOverKeepTheirTexels) {
    const std::vector<uint32_t> texels = {0x80102030u, 0xff405060u, 0x00708090u};
    struct Case {
        TextureFormat format;
        uint32_t alphaOr;  // what the format forces into alpha
    } cases[] = {{TextureFormat::ARGB32, 0}, {TextureFormat::RGB24, 0xff000000u}};
    for (const Case& c : cases) {
        SoftTexture tex(1, 1, c.format);
        tex.LoadPixels(Image{3, 1, texels});
        std::vector<uint32_t> got(3);
        tex.GetPixels32(0, 0, 3, 1, got);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(got[i], texels[i] | c.alphaOr) << int(c.format) << " texel " << i;
    }
    SoftRenderTexture target(1, 1, 24, TextureFormat::ARGB32);
    target.LoadPixels(Image{3, 1, texels});
    EXPECT_EQ(target.surface().pixels, texels);
    EXPECT_EQ(target.surface().depth.size(), 3u);
    EXPECT_EQ(target.surface().stencil.size(), 3u);
}

TEST(JpegCodec, DecodesBottomUpAndRefusesDamage) {
    const auto jpg = TwoBandJpeg();
    SoftTexture tex(1, 1, TextureFormat::ARGB32);
    ASSERT_TRUE(tex.LoadImage(jpg));
    EXPECT_EQ(tex.Width(), 16);
    EXPECT_GT(tex.GetPixel(4, 14).r, 0.9f);  // the file's top rows, high in the texture
    EXPECT_GT(tex.GetPixel(4, 1).b, 0.9f);
    EXPECT_EQ(tex.GetPixel(4, 1).a, 1.0f);
    EXPECT_FALSE(DecodeJpeg(std::vector<uint8_t>(jpg.begin(), jpg.begin() + jpg.size() / 2)));
    EXPECT_FALSE(DecodeJpeg(std::vector<uint8_t>(jpg.begin(), jpg.begin() + 20)));
    EXPECT_FALSE(DecodeJpeg(std::vector<uint8_t>{0xff, 0xd8, 0xff}));
    // Seeded damage anywhere in the file: refused or decoded, never a crash or over-read.
    std::mt19937 rng(9);
    for (int i = 0; i < 2000; ++i) {
        auto m = jpg;
        const size_t at = 2 + rng() % (m.size() - 2);
        if (i % 3 == 0) {
            m.resize(at);
        } else {
            m[at] = uint8_t(rng());
        }
        if (auto img = DecodeJpeg(m)) {
            ASSERT_EQ(img->pixels.size(), size_t(img->width) * size_t(img->height));
        }
    }
}

}  // namespace
}  // namespace host::soft
