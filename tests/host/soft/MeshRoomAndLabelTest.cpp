// Meshes with room past their triangles, and labels blended over what is there:
// both checked pixel for pixel against a way of drawing that does not share the code.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/soft/FreeTypeText.h"
#include "host/soft/SoftRenderer.h"

namespace host::soft {
namespace {

// A mesh drawn with DrawMesh must give the pixels of the same triangles sent as
// vertices: builders leave room past the highest index (here filled with points
// no triangle may reach), and texture coordinates and colours may run short.
TEST(MeshRoom, MeshesGiveThePixelsOfTheirVerticesSentDirectly) {
    FreeTypeText text;
    SoftRenderer gfx(48, 40, text);
    auto tex = gfx.CreateTexture(4, 4, TextureFormat::ARGB32);
    std::vector<uint32_t> texels(16);
    for (size_t i = 0; i < texels.size(); ++i) {
        texels[i] = 0xff000000u | uint32_t(i * 0x0f1d2b);
    }
    tex->SetPixels32(0, 0, 4, 4, texels);
    Material mat;
    mat.state = RenderState::AlphaBlended();
    mat.mainTexture = tex.get();

    const float nan = std::nanf("");
    std::vector<Vec3> pos = {{1, 1, 0},  {20, 2, 0},  {21, 18, 0}, {2, 17, 0},    {24, 5, 0},
                             {40, 6, 0}, {30, 30, 0}, {nan, 0, 0}, {1e30f, 5, 0}, {-7, nan, 0}};
    const std::vector<Vec2> uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.2f, 0.1f}, {0.9f, 0.3f}};
    const std::vector<Color> col = {
        {1, 0.5f, 0.25f, 1}, {0.5f, 1, 1, 0.5f}, {1, 1, 0, 1}, {0, 1, 1, 0.75f}};
    const std::vector<uint32_t> idx = {0, 1, 2, 0, 2, 3, 4, 5, 6};
    struct Case {
        const char* what;
        Matrix4 projection;
    };
    Matrix4 perspective;  // w = 1 + z / 4: the division by w is taken
    perspective.at(3, 2) = 0.25f;
    const Case cases[] = {{"affine", Matrix4::Ortho(0, 48, 0, 40, -1, 100)},
                          {"projective", Matrix4::Ortho(0, 48, 0, 40, -1, 100) * perspective}};
    for (const Case& c : cases) {
        for (Vec3& p : pos) {
            p.z = c.projection.m[11] != 0 ? 0.5f : 0.0f;
        }
        const Matrix4 model = Matrix4::Translate(3, 2, 0);
        auto draw = [&](bool asMesh) {
            gfx.SetRenderTarget(nullptr);
            gfx.Clear(ClearColor | ClearDepth | ClearStencil, {0.1f, 0.2f, 0.3f, 1}, 1.0f, 0);
            gfx.LoadProjection(c.projection);
            if (asMesh) {
                gfx.LoadModel(Matrix4::Identity());
                auto mesh = gfx.CreateMesh();
                mesh->SetVertices(pos);
                mesh->SetUVs(uv);
                mesh->SetColors(col);
                mesh->SetTriangles(idx);
                gfx.DrawMesh(*mesh, model, mat);
            } else {
                // Only the vertices the triangles use, with the defaults spelled out.
                std::vector<Vertex> v;
                for (size_t i = 0; i < 7; ++i) {
                    const Vec2 t = i < uv.size() ? uv[i] : Vec2{0, 0};
                    const Color k = i < col.size() ? col[i] : Color{1, 1, 1, 1};
                    v.push_back({pos[i].x, pos[i].y, pos[i].z, t.x, t.y, k});
                }
                gfx.LoadModel(model);
                gfx.DrawIndexed(v, idx, mat);
            }
            return gfx.Screen().surface().pixels;
        };
        const std::vector<uint32_t> direct = draw(false);
        EXPECT_EQ(draw(true), direct) << c.what;
        int drawn = 0;
        for (uint32_t p : direct) {
            drawn += p != direct.back();
        }
        EXPECT_GT(drawn, 300) << c.what << ": the triangles cover a good part of the target";
    }
}

// Meshes reuse the product of the projection and their matrix while both stay:
// a change of either must move the next mesh.
TEST(MeshRoom, MeshesFollowEveryChangeOfTheirMatrixAndTheProjection) {
    FreeTypeText text;
    SoftRenderer gfx(16, 16, text);
    auto mesh = gfx.CreateMesh();
    const Vec3 pos[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    mesh->SetVertices(pos);
    mesh->SetTriangles(idx);
    Material mat;
    mat.state = RenderState::Opaque();
    struct Step {
        float projectionShift, x, y;
    };
    const Step steps[] = {{0, 1, 1}, {0, 1, 1}, {0, 6, 1}, {4, 6, 1}, {4, 1, 9}};
    gfx.SetRenderTarget(nullptr);
    for (const Step& s : steps) {
        gfx.Clear(ClearColor | ClearDepth, {0, 0, 0, 1}, 1.0f, 0);
        gfx.LoadPixelMatrix();
        gfx.LoadProjection(
            Matrix4::Ortho(-s.projectionShift, 16 - s.projectionShift, 0, 16, -1, 100));
        gfx.DrawMesh(*mesh, Matrix4::Translate(s.x, s.y, 0), mat);
        const int left = int(s.x + s.projectionShift), bottom = int(s.y);
        EXPECT_GT(gfx.Screen().GetPixel(left, bottom).r, 0.5f) << s.x << " " << s.projectionShift;
        EXPECT_LT(gfx.Screen().GetPixel(left + 2, bottom).r, 0.5f) << s.x;
        EXPECT_LT(gfx.Screen().GetPixel(left - 1, bottom).r, 0.5f) << s.x;
    }
}

class LabelBlend : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string path = FreeTypeText::SystemJapaneseFontPath();
        ASSERT_FALSE(path.empty()) << "the Japanese font package is not installed";
        text.RegisterFontFile("Fonts/default-ja", path);
        text.SetDefaultFont("Fonts/default-ja");
        style.fontSize = 14;
    }
    // Each pixel's coverage: white at full alpha over black leaves it in every channel.
    std::vector<uint32_t> Coverage(SoftRenderer& gfx, const std::string& s) {
        gfx.Clear(ClearColor, {0, 0, 0, 1}, 1, 0);
        GuiStyle white = style;
        white.textColor = {1, 1, 1, 1};
        gfx.DrawLabel(kRect, s, white);
        std::vector<uint32_t> cov;
        for (uint32_t p : gfx.Screen().surface().pixels) {
            EXPECT_EQ(p & 0xff, (p >> 8) & 0xff);
            cov.push_back(p & 0xff);
        }
        return cov;
    }
    static constexpr Rect kRect{3, 2, 90, 30};
    FreeTypeText text;
    GuiStyle style;
};

// A label's pixels are the source-over of its colour, weighted by coverage times
// alpha, and clipped by the group to the pixel; fully covered pixels of an opaque
// colour take the colour itself.
TEST_F(LabelBlend, LabelsBlendTheirCoverageAndStopAtTheClip) {
    SoftRenderer gfx(100, 36, text);
    const std::string s = "ケーキ屋 Sweets";
    const std::vector<uint32_t> cov = Coverage(gfx, s);
    int partial = 0, full = 0;
    for (uint32_t c : cov) {
        partial += c > 0 && c < 255;
        full += c == 255;
    }
    ASSERT_GT(partial, 20);
    ASSERT_GT(full, 20);

    auto over = [](uint32_t s, uint32_t d, uint32_t k) {
        uint32_t out = 0;
        for (int sh = 0; sh < 24; sh += 8) {
            out |= ((((s >> sh) & 0xff) * k + ((d >> sh) & 0xff) * (255 - k) + 127) / 255) << sh;
        }
        return out | ((k + ((d >> 24) * (255 - k) + 127) / 255) << 24);
    };
    struct Case {
        Color colour;
        Rect group;  // in GUI pixels, y down
    };
    const Case cases[] = {{{0.9f, 0.3f, 0.1f, 1}, {0, 0, 100, 36}},
                          {{0.2f, 0.8f, 0.6f, 0.6f}, {0, 0, 100, 36}},
                          {{1, 1, 0.5f, 1}, {17, 7, 41, 11}},  // cuts through glyphs both ways
                          {{0.4f, 0.1f, 1, 0.3f}, {25, 0, 30, 20}}};
    const Color bg{0.3f, 0.5f, 0.7f, 0.5f};
    for (const Case& c : cases) {
        gfx.Clear(ClearColor, bg, 1, 0);
        const uint32_t back = gfx.Screen().surface().pixels[0];
        GuiStyle st = style;
        st.textColor = c.colour;
        gfx.BeginGroup(c.group);
        gfx.DrawLabel({kRect.x - c.group.x, kRect.y - c.group.y, kRect.width, kRect.height}, s, st);
        gfx.EndGroup();
        const uint32_t argb = PackRgba(c.colour);
        const uint32_t alpha = argb >> 24, solid = argb | 0xff000000u;
        const auto& px = gfx.Screen().surface().pixels;
        int wrong = 0;
        for (int y = 0; y < 36; ++y) {
            for (int x = 0; x < 100; ++x) {
                const int guiY = 35 - y;
                const bool inside = x >= c.group.x && x < c.group.x + c.group.width &&
                                    guiY >= c.group.y && guiY < c.group.y + c.group.height;
                const uint32_t k = cov[size_t(y * 100 + x)];
                const uint32_t want =
                    inside && k ? over(solid, back, (k * alpha + 127) / 255) : back;
                wrong += px[size_t(y * 100 + x)] != want;
            }
        }
        EXPECT_EQ(wrong, 0) << "colour alpha " << c.colour.a << ", group at " << c.group.x;
    }
}

}  // namespace
}  // namespace host::soft
