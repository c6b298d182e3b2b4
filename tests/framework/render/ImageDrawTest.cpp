// Image drawing on the headless host: pixel probes of the screen and the
// geometry of the last submitted quad.

#include <gtest/gtest.h>

#include <functional>

#include "framework/core/Config.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Matrix.h"
#include "host/api/Texture.h"
#include "tests/framework/render/ImageFixtures.h"

namespace {

using core::Ref;
using imagetest::ImageRig;
using imagetest::OptWriter;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;
using BackEnd = Graphics::ImageBackEnd;
using Config = tovel::common::cfg::Config;

// Channel values without alpha, as rig.Rgb gives them; a probe of 0 is the cleared screen.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// A w x h ARGB32 image filled by f(x, y) -> 0xRRGGBB, y down.
Ref<Image> Picture(int w, int h, const std::function<uint32_t(int, int)>& f) {
    auto img = Image::CreateImage(w, h, Image::Format::ARGB32, Image::Filter::Point);
    core::JArray<int32_t> px(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * w + x] = int32_t(0xFF000000u | f(x, y));
    img->SetARGBPixels(0, 0, w, h, px, 0);
    img->SetAlphaType(Image::ALPHATYPE_OPAQUE);
    return img;
}

// Left half red, right half blue.
Ref<Image> Halves(int w, int h) {
    return Picture(w, h, [w](int x, int) { return x < w / 2 ? kRed : kBlue; });
}

// Draws once on a cleared screen, so a probe that reads 0 was not painted. With batched set the
// draw calls run inside a GL render bracket, otherwise they go out immediately; the ImageBoth
// tests expect the same pixels from both.
void Paint(ImageRig& rig, bool batched, const std::function<void(Graphics&)>& draw) {
    rig.ClearScreen(0);
    // Read before BeginPaint, which sets the expansion back to its default; otherwise a NoExpand
    // in the test would have no effect on the drawing.
    const float expand = Graphics::GetImageExpand();
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    ASSERT_NE(g, nullptr);
    Graphics::SetImageExpand(expand);  // painting starts from the default
    if (batched)
        g->BeginGLRender(true);
    draw(*g);
    if (batched)
        g->EndGLRender(false);
    Canvas::GetInstance()->EndPaint();
}

// Turns off the widening of quads while it lives, so that edges fall on whole pixels and probes
// right beside them are exact. The setting is static, and the destructor puts back the default,
// not the value found before.
struct NoExpand {
    NoExpand() { Graphics::SetImageExpand(0); }
    ~NoExpand() { Graphics::SetImageExpand(Graphics::DefaultImageExpand); }
};

class ImageBoth : public ::testing::TestWithParam<bool> {
  protected:
    ImageRig rig;
};

// The probes sit on both sides of the edges. At 10 the 16-wide picture covers 10 to 25 and changes
// colour at 18. Drawn at twice its size from 60 it changes at 60 + 16 = 76 and ends at 91, so 92
// is still clear.
TEST_P(ImageBoth, WholeImageAndSourceRectangles) {
    NoExpand ne;
    auto img = Halves(16, 8);
    Paint(rig, GetParam(), [&](Graphics& g) {
        g.DrawImage(img.get(), 10, 10);
        g.DrawImage(img.get(), 40, 10, 8, 0, 8, 8);  // the blue half only
        g.DrawScaledImage(img.get(), 60, 10, 32, 16, 0, 0, 16, 8);
    });
    EXPECT_EQ(rig.Rgb(10, 10), kRed);
    EXPECT_EQ(rig.Rgb(17, 17), kRed);
    EXPECT_EQ(rig.Rgb(18, 10), kBlue);
    EXPECT_EQ(rig.Rgb(25, 17), kBlue);
    EXPECT_EQ(rig.Rgb(26, 10), 0u);
    EXPECT_EQ(rig.Rgb(40, 10), kBlue);
    EXPECT_EQ(rig.Rgb(47, 17), kBlue);
    EXPECT_EQ(rig.Rgb(48, 10), 0u);
    EXPECT_EQ(rig.Rgb(75, 25), kRed);
    EXPECT_EQ(rig.Rgb(76, 10), kBlue);
    EXPECT_EQ(rig.Rgb(91, 25), kBlue);
    EXPECT_EQ(rig.Rgb(92, 10), 0u);
}

TEST_P(ImageBoth, FlipsMirrorAndTurnInPlace) {
    NoExpand ne;
    // Red top-left quadrant, the rest white.
    auto img = Picture(8, 8, [](int x, int y) { return x < 4 && y < 4 ? kRed : kWhite; });
    // A probe lies one pixel inside the corner where red should land, and the opposite corner, 7
    // minus the probe, has to be white: for a horizontal flip (6, 1) is red and (1, 6) white. (19,
    // 19) and (28, 28) are just outside the 8 x 8 square, so a turn about the wrong point shows.
    const struct {
        int mode;
        int probeX, probeY;  // where the red quadrant lands, relative to (20, 20)
    } cases[] = {
        {Graphics::FLIP_NONE, 1, 1},         {Graphics::FLIP_HORIZONTAL, 6, 1},
        {Graphics::FLIP_VERTICAL, 1, 6},     {Graphics::FLIP_ROTATE, 6, 6},
        {Graphics::FLIP_ROTATE_LEFT, 1, 6},   // counter-clockwise: top-left goes bottom-left
        {Graphics::FLIP_ROTATE_RIGHT, 6, 1},  // clockwise: top-left goes top-right
    };
    for (const auto& c : cases) {
        Paint(rig, GetParam(), [&](Graphics& g) {
            g.SetFlipMode(c.mode);
            g.DrawImage(img.get(), 20, 20);
            g.SetFlipMode(Graphics::FLIP_NONE);
        });
        EXPECT_EQ(rig.Rgb(20 + c.probeX, 20 + c.probeY), kRed) << c.mode;
        EXPECT_EQ(rig.Rgb(20 + 7 - c.probeX, 20 + 7 - c.probeY), kWhite) << c.mode;
        EXPECT_EQ(rig.Rgb(19, 19), 0u) << c.mode;
        EXPECT_EQ(rig.Rgb(28, 28), 0u) << c.mode;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ImageBoth, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Batched" : "Immediate"; });

TEST(ImageDraw, DoubleDensityImageDrawsWholeAtItsStandardSize) {
    ImageRig rig;
    NoExpand ne;
    auto img = Halves(32, 16);
    // The picture has 32 x 16 texels but counts as 16 x 8 for layout: the quad is 16 wide, the
    // texture coordinates still run from 0 to 1, and the colour changes at 8.
    img->SetStandardResolution(16, 8);
    Paint(rig, false, [&](Graphics& g) { g.DrawImage(img.get(), 0, 0); });
    const auto& d = Graphics::LastImageDraw();
    EXPECT_FLOAT_EQ(d.right - d.left, 16);
    EXPECT_FLOAT_EQ(d.bottom - d.top, 8);
    EXPECT_NEAR(d.tu0, 0, 1e-3);
    EXPECT_NEAR(d.tu1, 1, 1e-3);
    EXPECT_EQ(rig.Rgb(7, 4), kRed);
    EXPECT_EQ(rig.Rgb(8, 4), kBlue);
    EXPECT_EQ(rig.Rgb(16, 4), 0u);
}

// Culling keeps a picture that merely touches the edge: a left side of 100 against a limit of 100
// is drawn, 101 is not. Under a local matrix the given position need not be where the picture ends
// up, and the test is skipped, even for a shift by (0, 0). That makes two drawn.
TEST(ImageDraw, CullingTouchingOutsideAndUnderALocalMatrix) {
    ImageRig rig;
    auto img = Halves(10, 10);
    Config::COUNT_ENABLE = true;
    int drawn = 0;
    Paint(rig, false, [&](Graphics& g) {
        g.SetCulling(0, 0, 100, 100);
        const int before = Config::drawImageCount_;
        g.DrawImage(img.get(), 100, 50, 0, 0, 10, 10);  // touches the right edge
        g.DrawImage(img.get(), 101, 50, 0, 0, 10, 10);  // outside
        g.PushMatrix(&tovel::vanta::graphics::Matrix::TranslateTemporary(0, 0));
        g.DrawImage(img.get(), 150, 50, 0, 0, 10, 10);  // outside, but not culled
        g.PopMatrix();
        drawn = Config::drawImageCount_ - before;
        g.ClearCulling();
    });
    Config::COUNT_ENABLE = false;
    EXPECT_EQ(drawn, 2);
}

TEST(ImageDraw, ImageClipSamplesTheKeptSpanMirroredUnderFlip) {
    ImageRig rig;
    NoExpand ne;
    // Red holds the source column, so a probe tells which column was sampled.
    auto img = Picture(100, 10, [](int x, int) { return uint32_t(x) << 16; });
    for (int flip : {Graphics::FLIP_NONE, Graphics::FLIP_HORIZONTAL}) {
        Paint(rig, false, [&](Graphics& g) {
            g.SetImageClip(10, 0, 40, 10);
            g.SetFlipMode(flip);
            g.DrawImage(img.get(), 0, 0, 0, 0, 100, 10);
            g.SetFlipMode(Graphics::FLIP_NONE);
            g.ClearImageClip();
        });
        const auto& d = Graphics::LastImageDraw();
        // The clip keeps columns 10 to 50. Under the flip the same screen span shows the mirrored
        // columns, 100 - 50 = 50 to 100 - 10 = 90. The far edge gets the wider tolerance because
        // it is inset by 0.01 of a texel, the near one by 0.005.
        const float from = flip ? 50 : 10, to = flip ? 90 : 50;
        EXPECT_NEAR(d.tu0 * 100, from, 0.01) << flip;
        EXPECT_NEAR(d.tu1 * 100, to, 0.02) << flip;
        EXPECT_EQ(rig.Rgb(9, 5), 0u) << flip;
        EXPECT_EQ(rig.Rgb(50, 5), 0u) << flip;
        // Pixel 10 shows source 10, or under the flip source 89 (mirrored in place).
        EXPECT_EQ(rig.Rgb(10, 5) >> 16, flip ? 89u : 10u) << flip;
        EXPECT_EQ(rig.Rgb(49, 5) >> 16, flip ? 50u : 49u) << flip;
    }
    // A clip that keeps nothing draws nothing and leaves no matrix pushed.
    Paint(rig, false, [&](Graphics& g) {
        g.SetImageClip(200, 0, 10, 10);
        g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
        g.DrawImage(img.get(), 0, 0, 0, 0, 100, 10);
        EXPECT_EQ(g.LocalMatrixIndex(), -1);
        g.SetFlipMode(Graphics::FLIP_NONE);
        g.ClearImageClip();
    });
    EXPECT_EQ(rig.Rgb(20, 5), 0u);
}

// Texture coordinates are pulled in slightly so that sampling stays off neighbouring texels: a
// 16-wide source runs from 0.005 to 15.99. v counts from the bottom of the texture, so the top 16
// rows map to 64 - 15.99 up to 64 - 0.005. No NoExpand is used, because the widened quad, 0.12 on
// a side, is itself checked.
TEST(ImageDraw, TextureRectangleInsetAndImageExpand) {
    ImageRig rig;
    auto img = Halves(64, 64);
    Paint(rig, false, [&](Graphics& g) { g.DrawImage(img.get(), 0, 0, 0, 0, 16, 16); });
    const auto& d = Graphics::LastImageDraw();
    EXPECT_FLOAT_EQ(d.tu0, 0.005f / 64);
    EXPECT_FLOAT_EQ(d.tu1, 15.99f / 64);
    EXPECT_FLOAT_EQ(d.tv0, (64 - 15.99f) / 64);
    EXPECT_FLOAT_EQ(d.tv1, (64 - 0.005f) / 64);
    Paint(rig, false, [&](Graphics& g) { g.DrawImage(img.get(), 0, 0, 0, 0, 10, 10); });
    EXPECT_FLOAT_EQ(Graphics::LastImageDraw().left, -0.12f);
    EXPECT_FLOAT_EQ(Graphics::LastImageDraw().right, 10.12f);
    EXPECT_FLOAT_EQ(Graphics::LastImageDraw().bottom, 10.12f);
    // Entirely outside the texture: nothing.
    Paint(rig, false, [&](Graphics& g) { g.DrawImage(img.get(), 0, 0, 64, 0, 10, 10); });
    EXPECT_EQ(Graphics::LastImageDraw().backEnd, BackEnd::None);
}

// The route of a draw depends on the state. Outside a batch a plain draw goes to the GUI texture,
// and a pushed matrix sends it through render passes. Inside a batch the first draw goes through
// its passes, the next one with the same image and state reuses cached meshes, and a change of
// blend mode ends that reuse.
TEST(ImageDraw, BackEndsAndTheRenderCache) {
    ImageRig rig;
    auto img = Halves(8, 8);
    std::vector<BackEnd> seen;
    Paint(rig, false, [&](Graphics& g) {
        g.DrawImage(img.get(), 0, 0);
        seen.push_back(Graphics::LastImageDraw().backEnd);
        g.PushMatrix(&tovel::vanta::graphics::Matrix::TranslateTemporary(20, 0));
        g.DrawImage(img.get(), 0, 0);
        seen.push_back(Graphics::LastImageDraw().backEnd);
        g.PopMatrix();
    });
    EXPECT_EQ(seen, (std::vector<BackEnd>{BackEnd::GuiTexture, BackEnd::RenderPasses}));
    EXPECT_EQ(rig.Rgb(21, 1), kRed);  // the immediate quad landed under the matrix

    seen.clear();
    Paint(rig, true, [&](Graphics& g) {
        g.DrawImage(img.get(), 0, 0);
        seen.push_back(Graphics::LastImageDraw().backEnd);
        g.DrawImage(img.get(), 10, 0);
        seen.push_back(Graphics::LastImageDraw().backEnd);
        g.SetBlendMode(Graphics::BLEND_LIGHT, -1);
        g.DrawImage(img.get(), 20, 0);
        seen.push_back(Graphics::LastImageDraw().backEnd);
        g.SetBlendMode(Graphics::BLEND_NONE, 0);
    });
    EXPECT_EQ(seen, (std::vector<BackEnd>{BackEnd::RenderPasses, BackEnd::CachedMeshes,
                                          BackEnd::RenderPasses}));
    EXPECT_EQ(rig.Rgb(11, 1), kRed);
    EXPECT_EQ(rig.Rgb(15, 1), kBlue);
}

// Grey copies are kept by source rectangle: the two 8 x 8 draws share one and the 4 x 4 draw adds
// another, which makes two. A copy is named after the picture without folder and extension, plus a
// suffix.
TEST(ImageDraw, OneGreyCopyPerSourceRectangle) {
    ImageRig rig;
    auto img = Halves(8, 8);
    img->SetName(u"sweets/cake.png");
    Graphics* used = nullptr;
    Paint(rig, false, [&](Graphics& g) {
        used = &g;
        g.SetBlendMode(Graphics::BLEND_GRAYSCALE, 0);
        g.DrawImage(img.get(), 0, 0, 0, 0, 8, 8);
        g.DrawImage(img.get(), 10, 0, 0, 0, 8, 8);
        g.DrawImage(img.get(), 20, 0, 0, 0, 4, 4);
        g.SetBlendMode(Graphics::BLEND_NONE, 0);
    });
    auto& list = used->GrayscaleImages();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Gray->GetName(), core::String(u"cake_grayscale"));
    const uint32_t grey = rig.Rgb(1, 1);
    EXPECT_EQ(grey, 0x555555u);  // (255 + 0 + 0) / 3
    EXPECT_EQ(rig.Rgb(16, 1), 0x555555u);
    list.clear();
}

// A 20 x 10 picture of two 10 x 10 blocks, each made of a piece of the
// image itself (red) and a piece of a reference image (green).
TEST(ImageDraw, GridCropTableAssemblesBlocksFromPieces) {
    ImageRig rig;
    NoExpand ne;
    auto self = Picture(10, 10, [](int, int) { return kRed; });
    auto ref = Picture(10, 10, [](int, int) { return kGreen; });
    // The table gives block width and height, columns and rows, then for a block its piece count
    // and pieces. A piece is a reference index (-1 for the picture itself), its place in the
    // block, the source corner and the size. So {0, 5, 0, 0, 0, 5, 10} takes 5 x 10 from the first
    // reference and puts it at x = 5 of the block.
    const auto table = OptWriter()
                           .U8(10)
                           .U8(10)
                           .U8(2)
                           .U8(1)
                           .U8(1)
                           .Piece({-1, 0, 0, 0, 0, 10, 10})
                           .U8(2)
                           .Piece({-1, 0, 0, 0, 0, 5, 10})
                           .Piece({0, 5, 0, 0, 0, 5, 10})
                           .Done();
    self->LoadOptimize(table, core::JArray<Ref<Image>>{ref});
    Paint(rig, false, [&](Graphics& g) { g.DrawImage(self.get(), 0, 0); });
    // The second block starts at x = 10: 12 lies in its red piece and 17 in the reference piece,
    // which begins at 15.
    EXPECT_EQ(rig.Rgb(5, 5), kRed);
    EXPECT_EQ(rig.Rgb(12, 5), kRed);
    EXPECT_EQ(rig.Rgb(17, 5), kGreen);
    EXPECT_EQ(rig.Rgb(20, 5), 0u);

    // A piece whose REF is outside the reference list draws nothing.
    auto broken = Picture(10, 10, [](int, int) { return kRed; });
    broken->LoadOptimize(
        OptWriter().U8(10).U8(10).U8(1).U8(1).U8(1).Piece({5, 0, 0, 0, 0, 10, 10}).Done(), nullptr);
    Paint(rig, false, [&](Graphics& g) { g.DrawImage(broken.get(), 0, 0); });
    EXPECT_EQ(rig.Rgb(5, 5), 0u);
}

TEST(ImageDraw, SourceRectangleCropTableDrawsUnclippedUnderAnImageClip) {
    ImageRig rig;
    NoExpand ne;
    auto sheet = Picture(16, 16, [](int, int) { return kBlue; });
    // A first byte of 0xFF, where a grid table has its block width, goes with a table of source
    // rectangles. This one holds the rectangle (0, 0, 8, 8), drawn from an 8 x 8 piece whose
    // source corner is (4, 4).
    sheet->LoadOptimize(OptWriter()
                            .U8(0xFF)
                            .U8(1)
                            .U8(1)
                            .U8(0)
                            .U8(0)
                            .U8(8)
                            .U8(8)
                            .Piece({-1, 0, 0, 4, 4, 8, 8})
                            .Done(),
                        nullptr);
    Paint(rig, false, [&](Graphics& g) {
        // The clip would keep 2 x 2 pixels, yet the probe at (6, 6) is painted.
        g.SetImageClip(0, 0, 2, 2);
        g.DrawImage(sheet.get(), 0, 0, 0, 0, 8, 8);
        g.ClearImageClip();
        // The source has to match a listed rectangle exactly: 7 x 8 finds none and draws nothing,
        // instead of falling back to the plain picture.
        g.DrawImage(sheet.get(), 20, 0, 0, 0, 7, 8);  // no such sprite rectangle
    });
    EXPECT_EQ(rig.Rgb(6, 6), kBlue);
    EXPECT_EQ(rig.Rgb(8, 8), 0u);
    EXPECT_EQ(rig.Rgb(22, 2), 0u);
}

// A picture made at its first draw draws what the same picture loaded at
// once draws, and is then the loaded picture in every answer.
// Counts into decoded every picture the image hook decodes from now on; gives
// back the hook it wraps.
auto CountDecodes(int& decoded) {
    auto& hooks = core::Hooks::Get();
    auto load = hooks.loadImage;
    // The old hook is captured by value. Looking up hooks.loadImage inside the lambda would find
    // the lambda itself and recurse without end.
    hooks.loadImage = [&decoded, load](const Ref<core::Object>& t, const core::ByteArray& d) {
        ++decoded;
        return load(t, d);
    };
    return load;
}

TEST(ImageDeferred, DrawsAsTheLoadedPictureFromItsFirstDraw) {
    ImageRig rig;
    constexpr int w = 6, h = 4;
    std::vector<uint8_t> rgba, rgb;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t r = uint8_t(40 * x), g = uint8_t(60 * y), b = uint8_t(200 - 30 * x);
            rgba.insert(rgba.end(), {r, g, b, uint8_t(x == 0 ? 0 : 60 * y + 40)});
            rgb.insert(rgb.end(), {r, g, b});
        }
    struct Case {
        const char* name;
        core::ByteArray bytes;
        Image::Format format;
        Image::Filter filter;
    } cases[] = {
        {"partly transparent PNG", imagetest::Png(w, h, PNG_FORMAT_RGBA, rgba),
         Image::Format::Default, Image::Filter::Default},
        {"PNG as RGB565, bilinear", imagetest::Png(w, h, PNG_FORMAT_RGB, rgb),
         Image::Format::RGB565, Image::Filter::Bilinear},
        {"PNG as ARGB4444", imagetest::Png(w, h, PNG_FORMAT_RGBA, rgba), Image::Format::ARGB4444,
         Image::Filter::Point},
        {"JPEG", imagetest::Jpeg(w, h, rgb), Image::Format::Default, Image::Filter::Trilinear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Image> loaded = Image::Load(c.bytes, c.format, c.filter);
        const Ref<Image> deferred = Image::LoadDeferred(c.bytes, c.format, c.filter);
        ASSERT_TRUE(deferred->IsDeferred());
        EXPECT_EQ(deferred->GetWidth(), w);
        EXPECT_EQ(deferred->GetHeight(), h);
        // Twice the size, so that the filter shows.
        Paint(rig, false, [&](Graphics& g) {
            g.DrawScaledImage(loaded.get(), 0, 0, 2 * w, 2 * h, 0, 0, w, h);
            // Twenty rows lower keeps the two 12 x 8 results apart, so they can be compared pixel
            // by pixel at a fixed offset.
            g.DrawScaledImage(deferred.get(), 0, 20, 2 * w, 2 * h, 0, 0, w, h);
        });
        EXPECT_FALSE(deferred->IsDeferred());
        for (int y = 0; y < 2 * h; ++y)
            for (int x = 0; x < 2 * w; ++x)
                ASSERT_EQ(rig.Pixel(x, 20 + y), rig.Pixel(x, y)) << x << "," << y;
        EXPECT_EQ(deferred->GetFormat(), loaded->GetFormat());
        EXPECT_EQ(deferred->GetFilter(), loaded->GetFilter());
        EXPECT_EQ(deferred->GetAlphaType(), loaded->GetAlphaType());
        EXPECT_EQ(deferred->RequestFormat(), loaded->RequestFormat());
        // Held for good, as a loaded picture: not a source to evict.
        for (const auto& listed : Image::SourceImageList())
            EXPECT_NE(listed.get(), deferred.get());
        loaded->Dispose();
        deferred->Dispose();
    }
}

// Once a deferred picture is released or disposed it no longer counts as deferred and has no
// image, and the decode it was waiting for never happens.
TEST(ImageDeferred, LettingGoBeforeTheFirstDrawDecodesNothing) {
    ImageRig rig;
    int decoded = 0;
    CountDecodes(decoded);
    const auto png = imagetest::Png(3, 3, PNG_FORMAT_RGB, std::vector<uint8_t>(27, 90));
    const Ref<Image> released =
        Image::LoadDeferred(png, Image::Format::Default, Image::Filter::Point);
    released->ReleaseTexture();
    EXPECT_FALSE(released->IsDeferred());
    EXPECT_EQ(released->GetImage(), nullptr);  // as a loaded picture let go of
    const Ref<Image> disposed =
        Image::LoadDeferred(png, Image::Format::Default, Image::Filter::Point);
    disposed->Dispose();
    EXPECT_FALSE(disposed->IsDeferred());
    EXPECT_EQ(disposed->GetImage(), nullptr);
    EXPECT_EQ(decoded, 0);
    // Bytes no texture decodes are loaded at once, as Load leaves them.
    const Ref<Image> gif =
        Image::LoadDeferred(imagetest::Bytes({'G', 'I', 'F', '8', '9', 'a', 5, 0, 5, 0}),
                            Image::Format::Default, Image::Filter::Point);
    // The bytes are a GIF header that names a size of 5 x 5 and stops there. The hook is run at
    // once, and the width comes out as 1, not 5.
    EXPECT_FALSE(gif->IsDeferred());
    EXPECT_EQ(gif->GetWidth(), 1);
    EXPECT_EQ(decoded, 1);
}

// RealizeAll decodes what is still deferred. Two pictures made from the same bytes count twice,
// since they share no decoded result, and the disposed one is passed over.
TEST(ImageDeferred, RealizeAllLeavesNoFirstUseToDecode) {
    ImageRig rig;
    int decoded = 0;
    const auto load = CountDecodes(decoded);
    const auto png = imagetest::Png(3, 3, PNG_FORMAT_RGB, std::vector<uint8_t>(27, 90));
    const Ref<Image> a = Image::LoadDeferred(png, Image::Format::Default, Image::Filter::Point);
    const Ref<Image> b = Image::LoadDeferred(png, Image::Format::RGB565, Image::Filter::Point);
    const Ref<Image> gone = Image::LoadDeferred(png, Image::Format::Default, Image::Filter::Point);
    gone->Dispose();
    Image::RealizeAll();
    EXPECT_EQ(decoded, 2);
    EXPECT_FALSE(a->IsDeferred());
    EXPECT_FALSE(b->IsDeferred());
    // Takes the counting hook out again; it refers to this test's local counter.
    core::Hooks::Get().loadImage = load;
    EXPECT_NE(a->GetImage(), nullptr);
    EXPECT_EQ(b->GetFormat(), Image::Format::RGB565);
    EXPECT_EQ(gone->GetImage(), nullptr);
    EXPECT_EQ(decoded, 2);
}

}  // namespace
