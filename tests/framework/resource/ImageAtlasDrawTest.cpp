// Drawing images whose pixels live in an atlas: the same picture on screen as
// from their own textures, one render cache for all images of an atlas.

#include <gtest/gtest.h>

#include <functional>

#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "tests/framework/resource/AtlasFixture.h"

namespace {

using namespace atlastest;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using BackEnd = Graphics::ImageBackEnd;

// Runs draw inside one full paint, with or without a batch around it. The image expansion is
// shared static state, set to 0 so that edges land on exact pixels and put back at the end. The
// assertion leaves only this helper, not the calling test, and does so before that state is
// changed.
void Paint(AtlasRig& rig, bool batched, const std::function<void(Graphics&)>& draw) {
    rig.ClearScreen(0);
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    ASSERT_NE(g, nullptr);
    Graphics::SetImageExpand(0);
    if (batched)
        g->BeginGLRender(true);
    draw(*g);
    if (batched)
        g->EndGLRender(false);
    Canvas::GetInstance()->EndPaint();
    Graphics::SetImageExpand(Graphics::DefaultImageExpand);
}

// Red tells the column and green the row, so a shifted or mirrored picture gives other colours.
// Coordinates must stay at 12 or below: 12 * 20 = 240 fits a byte, 13 * 20 = 260 would spill into
// the next channel.
uint32_t Pattern(int x, int y) {
    return 0xFF000000u | uint32_t(x * 20) << 16 | uint32_t(y * 20) << 8 | 0x40u;
}

// Collects the area row by row, so two places on screen can be compared as plain vectors.
std::vector<uint32_t> Probe(AtlasRig& rig, int x0, int y0, int w, int h) {
    std::vector<uint32_t> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.push_back(rig.Rgb(x0 + x, y0 + y));
    return out;
}

class AtlasDraw : public ::testing::TestWithParam<bool> {};

TEST_P(AtlasDraw, AnImageDrawsAlikeFromItsRegion) {
    AtlasRig rig;
    auto own = Painted(12, 10, u"own", Pattern);
    auto packed = Painted(12, 10, u"packed", Pattern);
    auto filler = Sourced(30, 30, u"filler", 0xFFFFFFFFu);  // pushes packed off (0, 0)
    auto atlas = NewAtlas(0, 64, 64);
    atlas->ImageToAtlas(filler);
    auto r = atlas->ImageToAtlas(packed);
    ASSERT_TRUE(r->Valid);
    // At (0, 0) the test would pass even if drawing ignored where the region lies in the atlas.
    ASSERT_NE(r->X + r->Y, 0);
    Paint(rig, GetParam(), [&](Graphics& g) {
        g.DrawImage(own.get(), 10, 10);
        g.DrawImage(packed.get(), 40, 10);
        // Draws only a 6 x 5 part, whose offset (3, 2) must count from the region's corner and not
        // from the atlas's.
        g.DrawImage(own.get(), 10, 40, 3, 2, 6, 5);
        g.DrawImage(packed.get(), 40, 40, 3, 2, 6, 5);
    });
    EXPECT_EQ(Probe(rig, 10, 10, 12, 10), Probe(rig, 40, 10, 12, 10));
    EXPECT_EQ(Probe(rig, 10, 40, 6, 5), Probe(rig, 40, 40, 6, 5));
    // Two blank areas would also be equal, so one pixel is checked against the pattern itself,
    // without its alpha.
    EXPECT_EQ(rig.Rgb(10, 10), Pattern(0, 0) & 0xFFFFFFu);
    EXPECT_EQ(Probe(rig, 52, 10, 2, 10), Probe(rig, 22, 10, 2, 10));  // nothing beside it
}

TEST_P(AtlasDraw, PolygonsFollowTheRegion) {
    AtlasRig rig;
    auto own = Painted(8, 8, u"own", Pattern);
    auto packed = Painted(8, 8, u"packed", Pattern);
    auto atlas = NewAtlas(0, 64, 64);
    atlas->ImageToAtlas(Sourced(20, 20, u"filler"));
    ASSERT_TRUE(atlas->ImageToAtlas(packed)->Valid);
    auto quad = [](float x, float y) {
        core::JArray<float> v(12);
        const float p[12] = {x, y, 0, x + 8, y, 0, x + 8, y + 8, 0, x, y + 8, 0};
        for (int i = 0; i < 12; ++i)
            v[i] = p[i];
        return v;
    };
    // Texture coordinates are in pixels of the image, 0 to 8, and must mean the same for a packed
    // image although its texture is the larger atlas.
    core::JArray<float> uv(8);
    const float t[8] = {0, 0, 8, 0, 8, 8, 0, 8};
    for (int i = 0; i < 8; ++i)
        uv[i] = t[i];
    core::JArray<int32_t> idx(6);
    const int32_t k[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        idx[i] = k[i];
    auto a = quad(10, 10), b = quad(30, 10);
    Paint(rig, GetParam(), [&](Graphics& g) {
        g.DrawPolygons(own.get(), a, uv, nullptr, idx, nullptr);
        g.DrawPolygons(packed.get(), b, uv, nullptr, idx, nullptr);
    });
    EXPECT_EQ(Probe(rig, 10, 10, 8, 8), Probe(rig, 30, 10, 8, 8));
    // The far corner at (30 + 7, 10 + 7) must be Pattern(7, 7), 0x8C8C40 without alpha.
    EXPECT_EQ(rig.Rgb(37, 17), Pattern(7, 7) & 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(ImmediateAndBatched, AtlasDraw, ::testing::Bool());

TEST(AtlasDrawCache, ImagesOfOneAtlasShareTheRenderCache) {
    AtlasRig rig;
    auto a = Sourced(8, 8, u"a", 0xFFFF0000u), b = Sourced(8, 8, u"b", 0xFF0000FFu);
    auto atlas = NewAtlas(0, 64, 64);
    atlas->ImageToAtlas(a);
    atlas->ImageToAtlas(b);
    std::vector<BackEnd> seen;
    // LastImageDraw describes just the latest draw, so it is read after each one. The second image
    // finds the meshes cached by the first because both draw with the atlas picture as their
    // texture.
    Paint(rig, true, [&](Graphics& g) {
        g.DrawImage(a.get(), 0, 0);
        seen.push_back(Graphics::LastImageDraw().backEnd);
        g.DrawImage(b.get(), 20, 0);
        seen.push_back(Graphics::LastImageDraw().backEnd);
        EXPECT_EQ(Graphics::LastImageDraw().texture, atlas->GetImage().get());
    });
    EXPECT_EQ(seen, (std::vector<BackEnd>{BackEnd::RenderPasses, BackEnd::CachedMeshes}));
    EXPECT_EQ(rig.Rgb(3, 3), 0xFF0000u);
    EXPECT_EQ(rig.Rgb(23, 3), 0x0000FFu);
}

TEST(AtlasDrawCache, AnImageTakenOutDrawsFromItsOwnTexture) {
    AtlasRig rig;
    auto img = Painted(8, 8, u"img", Pattern);
    auto atlas = NewAtlas(0, 64, 64);
    atlas->ImageToAtlas(Sourced(20, 20, u"filler"));
    atlas->ImageToAtlas(img);
    atlas->AtlasToImage(img);
    Paint(rig, false, [&](Graphics& g) { g.DrawImage(img.get(), 5, 5); });
    EXPECT_EQ(Graphics::LastImageDraw().texture, img.get());
    // Screen pixel (11, 8) is image pixel (6, 3), so red is 120 and green 60: 0x783C40.
    EXPECT_EQ(rig.Rgb(5 + 6, 5 + 3), Pattern(6, 3) & 0xFFFFFFu);
}

}  // namespace
