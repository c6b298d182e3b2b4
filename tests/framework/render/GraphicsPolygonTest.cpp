// Textured triangle lists, repeated images and radial wipes, by screen probes.

#include <gtest/gtest.h>

#include <functional>

#include "framework/core/JArray.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Material.h"
#include "framework/render/Matrix.h"
#include "framework/render/MeshBuilder.h"
#include "framework/render/MeshManager.h"
#include "tests/framework/render/ImageFixtures.h"

namespace {

using core::JArray;
using core::Ref;
using imagetest::ImageRig;
using tovel::vanta::graphics::Matrix;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;

constexpr uint32_t kRed = 0xFF0000, kBlack = 0;

// Builds an opaque picture whose colour at (x, y) is f(x, y). Point filtering keeps neighbouring
// texels from mixing, so that probes can compare colours exactly.
Ref<Image> Picture(int w, int h, const std::function<uint32_t(int, int)>& f) {
    auto img = Image::CreateImage(w, h, Image::Format::ARGB32, Image::Filter::Point);
    JArray<int32_t> px(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * w + x] = int32_t(0xFF000000u | f(x, y));
    img->SetARGBPixels(0, 0, w, h, px, 0);
    img->SetAlphaType(Image::ALPHATYPE_OPAQUE);
    return img;
}

void Paint(ImageRig& rig, bool batched, const std::function<void(Graphics&)>& draw) {
    rig.ClearScreen(0);
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    ASSERT_NE(g, nullptr);
    // With no expansion an image covers exactly its own pixels, which the probes at its borders
    // rely on. The setting is static and outlives the painting, so it is put back at the end.
    Graphics::SetImageExpand(0);
    if (batched)
        g->BeginGLRender(true);
    draw(*g);
    if (batched)
        g->EndGLRender(false);
    Canvas::GetInstance()->EndPaint();
    Graphics::SetImageExpand(Graphics::DefaultImageExpand);
}

template <class T>
JArray<T> Arr(std::initializer_list<T> v) {
    JArray<T> a(int32_t(v.size()));
    int32_t i = 0;
    for (T x : v)
        a[i++] = x;
    return a;
}

// A 4 x 4 square from (10, 10), as two triangles.
JArray<float> Square() {
    // Three floats for each vertex with z at 0, so vertex n starts at element 3 * n.
    return Arr<float>({10, 10, 0, 14, 10, 0, 14, 14, 0, 10, 14, 0});
}
// Both triangles share the diagonal from vertex 0 to vertex 2.
const JArray<int32_t> kQuad = Arr<int32_t>({0, 1, 2, 0, 2, 3});

// The parameter chooses batched drawing. The plain tests below share the suite's name but not this
// fixture, so each of them makes its own rig.
class Polygons : public ::testing::TestWithParam<bool> {
  protected:
    ImageRig rig;
};

TEST_P(Polygons, PivotTurnsThePolygonAboutItself) {
    auto pivot = Arr<float>({10, 10});
    JArray<float> v = Square();
    Paint(rig, GetParam(), [&](Graphics& g) {
        g.SetColor(int32_t(0xFFFF0000u));
        g.DrawPolygons(nullptr, v, nullptr, nullptr, kQuad, pivot);
    });
    EXPECT_EQ(rig.Rgb(12, 12), kRed);  // no matrix: the pivot changes nothing
    // With no matrix in force the vertex array comes back as it was passed.
    EXPECT_EQ(v[0], 10);

    v = Square();
    Paint(rig, GetParam(), [&](Graphics& g) {
        g.SetColor(int32_t(0xFFFF0000u));
        g.PushMatrix(&Matrix::RotateTemporary(90));
        g.DrawPolygons(nullptr, v, nullptr, nullptr, kQuad, pivot);
        g.PopMatrix();
    });
    // A quarter turn about (10, 10): the square swings to the other side of the pivot.
    EXPECT_EQ(rig.Rgb(12, 12), kBlack);
    // Accepts either neighbouring square, so the test fixes that the turn is about the pivot but
    // not which way it goes.
    EXPECT_EQ(rig.Rgb(8, 12) == kRed || rig.Rgb(12, 8) == kRed, true);
    // The caller's vertices were shifted by the negated pivot.
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 0);
    // 14 - 10 = 4: the second vertex moved as well. A caller who draws the same array again under
    // a matrix must rebuild it first, as this test does between its two paintings.
    EXPECT_EQ(v[3], 4);
}

TEST_P(Polygons, TexturedWithPerVertexColours) {
    auto img = Picture(4, 4, [](int x, int) { return x < 2 ? 0xFF0000u : 0x0000FFu; });
    JArray<float> v = Square();
    // Texture coordinates are in texels, not fractions: 0 .. 4 spans the picture's whole width.
    auto uv = Arr<float>({0, 0, 4, 0, 4, 4, 0, 4});
    // -1 is opaque white, a tint that leaves the texture's colours unchanged.
    auto white = Arr<int32_t>({-1, -1, -1, -1});
    Paint(rig, GetParam(),
          [&](Graphics& g) { g.DrawPolygons(img.get(), v, uv, white, kQuad, nullptr); });
    EXPECT_EQ(rig.Rgb(10, 12), kRed);
    EXPECT_EQ(rig.Rgb(13, 12), 0x0000FFu);
}

INSTANTIATE_TEST_SUITE_P(ImmediateAndBatched, Polygons, ::testing::Bool());

// Opacity is judged over the whole polygon and not vertex by vertex, so one vertex a single step
// below full alpha does not move the shape to a blended material.
TEST(Polygons, TheMeanAlphaOfTheColoursChoosesTheMaterial) {
    // Three opaque vertices and a fourth at 254 / 255 (mean 0.999) or at 0 (mean 0.75).
    struct Case {
        int32_t fourth;
        bool opaque;
    } cases[] = {{int32_t(0xFEFFFFFFu), true}, {0x00FFFFFF, false}};
    for (const auto& c : cases) {
        ImageRig rig;
        JArray<float> v = Square();
        auto colors = Arr<int32_t>({-1, -1, -1, c.fourth});
        tovel::vanta::graphics::Material* used = nullptr;
        tovel::vanta::graphics::Material* opaque = nullptr;
        Paint(rig, true, [&](Graphics& g) {
            // Asks for the plain opaque material by its settings. Comparing pointers works because
            // the manager hands back the same object for the same settings.
            opaque = tovel::vanta::graphics::MaterialManager::GetInstance().GetMaterial(
                g, nullptr, nullptr, 0, 1, false, -1, false, false, false);
            g.DrawPolygons(nullptr, v, nullptr, colors, kQuad, nullptr);
            // The list can also hold meshes without vertices, so only a filled one counts as used.
            // It is read before the bracket closes, while the recording is still there.
            for (const auto& [m, b] : g.GetMeshManager()->SortedMeshList())
                if (b->GetVertexCount() > 0)
                    used = m;
        });
        ASSERT_NE(used, nullptr);
        EXPECT_EQ(used == opaque, c.opaque) << c.fourth;
    }
}

TEST(Polygons, BadIndicesAreRefused) {
    ImageRig rig;
    JArray<float> v = Square();
    Paint(rig, true, [&](Graphics& g) {
        // Four vertices allow the indices 0 .. 3, so 4 is the first bad one. The exception is
        // caught here, which lets Paint close its bracket normally.
        EXPECT_THROW(g.DrawPolygons(nullptr, v, nullptr, nullptr, Arr<int32_t>({0, 1, 4}), nullptr),
                     core::ArgumentOutOfRangeException);
    });
}

TEST(Polygons, RepeatWrapsTheTexture) {
    ImageRig rig;
    // Red encodes the column and green the row, so a probe's colour names the texel it came from.
    // The largest value, 15 * 16 = 240, still fits its byte.
    auto img =
        Picture(16, 16, [](int x, int y) { return uint32_t(x * 16) << 16 | uint32_t(y * 16); });
    Paint(rig, true, [&](Graphics& g) { g.DrawImageRepeat(img.get(), 5, 5, 0, 0, 40, 20); });
    for (auto [x, y] : {std::pair{3, 2}, {15, 15}, {0, 0}}) {
        const uint32_t want = uint32_t(x * 16) << 16 | uint32_t(y * 16);
        EXPECT_EQ(rig.Rgb(5 + x, 5 + y), want);
        EXPECT_EQ(rig.Rgb(5 + 16 + x, 5 + y), want);
        // The area ends 8 columns into the third copy and 4 rows into the second, so only points
        // near the picture's corner can be probed there.
        if (y < 4) {
            EXPECT_EQ(rig.Rgb(5 + 32 + x, 5 + 16 + y), want);  // 2.5 across, 1.25 down
        }
    }
    // The area starts at 5, so 5 + 40 = 45 and 5 + 20 = 25 are the first column and row outside
    // it.
    EXPECT_EQ(rig.Rgb(45, 10), kBlack);
    EXPECT_EQ(rig.Rgb(10, 25), kBlack);
    // The wrap mode is set on the image itself and is still in place after the painting.
    EXPECT_EQ(img->GetImage()->Wrap(), host::WrapMode::Repeat);
}

// A positive arc runs counterclockwise from the right and a negative one clockwise. More than a
// full turn draws the same as one, and a sliver of 0.05 degrees lights none of the probes.
TEST(Polygons, ArcQuartersAndTheFullTurn) {
    struct Case {
        float start, arc;
        bool upperRight, lowerRight, upperLeft, lowerLeft;
    } cases[] = {
        {0, 90, true, false, false, false},     {0, -90, false, true, false, false},
        {0, 360, true, true, true, true},       {0, 720, true, true, true, true},
        {0, 0.05f, false, false, false, false},
    };
    for (const auto& c : cases) {
        ImageRig rig;
        auto img = Picture(20, 20, [](int, int) { return kRed; });
        Paint(rig, false, [&](Graphics& g) { g.DrawImageArc(img.get(), 20, 20, c.start, c.arc); });
        // The picture spans 20 .. 39, so its centre is near (30, 30) and the four probes each sit
        // in one quarter.
        EXPECT_EQ(rig.Rgb(35, 25) == kRed, c.upperRight) << c.arc;
        EXPECT_EQ(rig.Rgb(35, 35) == kRed, c.lowerRight) << c.arc;
        EXPECT_EQ(rig.Rgb(25, 25) == kRed, c.upperLeft) << c.arc;
        EXPECT_EQ(rig.Rgb(25, 35) == kRed, c.lowerLeft) << c.arc;
        if (c.arc >= 360) {  // the corners too: the fan reaches them
            EXPECT_EQ(rig.Rgb(20, 20), kRed);
            EXPECT_EQ(rig.Rgb(39, 39), kRed);
        }
    }
}

TEST(Polygons, FullTurnIsFiveTriangles) {
    ImageRig rig;
    auto img = Picture(20, 20, [](int, int) { return kRed; });
    int32_t vertices = 0;
    Paint(rig, true, [&](Graphics& g) {
        // The start at 30 degrees lies between two corners, so the rim runs from there through the
        // four corners and back to the start, which makes six points.
        g.DrawImageArc(img.get(), 20, 20, 30, 360);
        for (const auto& [m, b] : g.GetMeshManager()->SortedMeshList())
            vertices += b->GetVertexCount();
    });
    EXPECT_EQ(vertices, 7);  // the centre and six rim points: five triangles
}

}  // namespace
