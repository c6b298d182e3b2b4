// Draws leave out the depth and alpha tests they pass everywhere and the depth
// writes no draw reads: every scene must give the pixels and depths of the same
// scene with every test and write made.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "host/soft/FreeTypeText.h"
#include "host/soft/Png.h"
#include "host/soft/Raster.h"
#include "host/soft/SoftRenderer.h"

namespace host::soft {
namespace {

constexpr int kW = 40, kH = 30;

// 16 x 16 point-sampled, clamped texels: every alpha at least 128 (an alpha test at
// or below half passes them all), or a disc with a soft edge and clear around.
std::vector<uint32_t> Texels(bool holed) {
    std::vector<uint32_t> px(256);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int d2 = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
            const uint32_t a = holed ? (d2 < 100 ? 255u : (d2 < 200 ? 90u : 0u)) : 128u + x * 8u;
            px[size_t(y * 16 + x)] = a << 24 | uint32_t(x * 16) | uint32_t(y * 16) << 8 | 0x400000u;
        }
    }
    return px;
}

class TestShortcuts : public ::testing::Test {
  protected:
    TestShortcuts() : gfx(kW, kH, text) {
        for (const bool holed : {false, true}) {
            textures.push_back(Texture16(Texels(holed)));
        }
        // And one opaque throughout, blended or not.
        std::vector<uint32_t> solid = Texels(false);
        for (uint32_t& texel : solid) {
            texel |= 0xff000000u;
        }
        textures.push_back(Texture16(solid));
    }
    // A 16 x 16 texture of the texels, point-sampled and clamped.
    std::shared_ptr<Texture> Texture16(const std::vector<uint32_t>& texels) {
        auto t = gfx.CreateTexture(16, 16, TextureFormat::ARGB32);
        t->SetPixels32(0, 0, 16, 16, texels);
        t->SetFilter(FilterMode::Point);
        t->SetWrap(WrapMode::Clamp);
        return t;
    }
    // The material's texture on a 16 x 16 quad at the origin, over a cleared screen.
    void DrawQuad16(const Material& m, Color bg) {
        gfx.Clear(ClearColor | ClearDepth, bg, 1.0f, 0);
        gfx.LoadPixelMatrix();
        const Vertex v[4] = {{0, 0, 0, 0, 0, {1, 1, 1, 1}},
                             {16, 0, 0, 1, 0, {1, 1, 1, 1}},
                             {16, 16, 0, 1, 1, {1, 1, 1, 1}},
                             {0, 16, 0, 0, 1, {1, 1, 1, 1}}};
        gfx.DrawPrimitives(PrimitiveType::Quads, v, m);
    }
    ~TestShortcuts() override { AllowTestShortcuts(true); }

    const Surface& Screen() const { return gfx.Screen().surface(); }
    std::vector<uint32_t> Pixels() const { return Screen().pixels; }
    std::vector<float> Depths() const {
        std::vector<float> out;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                out.push_back(Screen().DepthAt(x, y));
            }
        }
        return out;
    }

    // A random scene: draws of one to 24 primitives (sprites, turned quads,
    // triangles) at depths stepping nearer, all one or in any order, under random
    // depth, alpha and blend states, with depth clears between; a draw marked
    // unread is always followed by a clear. With groups, some steps are groups of
    // draws (DrawIndexedGroup).
    void DrawScene(uint32_t seed, bool groups = false) {
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(rng);
        };
        gfx.SetRenderTarget(nullptr);
        gfx.Clear(ClearColor | ClearDepth | ClearStencil, {0.1f, 0.2f, 0.3f, 1}, 1.0f, 0);
        gfx.LoadPixelMatrix();
        bool unreadBefore = false;
        for (int step = 0; step < 14; ++step) {
            const bool clear = unreadBefore || pick(6) == 0;
            unreadBefore = false;
            if (clear) {
                const float depths[] = {1.0f, 0.8f, 0.5f};
                gfx.Clear(ClearDepth, {}, depths[pick(3)], 0);
                continue;
            }
            if (groups && step < 13 && pick(2) == 0) {
                unreadBefore = DrawGroup(rng);
                continue;
            }
            Material m;
            m.state = pick(2) ? RenderState::AlphaBlended() : RenderState::Opaque();
            m.state.depthWrite = pick(3) != 0;
            m.state.depthTest = pick(4) ? CompareFunc::LessEqual : CompareFunc::Always;
            const CompareFunc alphas[] = {CompareFunc::Always, CompareFunc::GreaterEqual,
                                          CompareFunc::Greater};
            m.state.alphaTest = alphas[pick(3)];
            m.state.alphaRef = pick(2) ? 0.01f : 0.5f;
            const int texture = pick(3);
            m.mainTexture = texture < 2 ? textures[size_t(texture)].get() : nullptr;
            m.depthUnread = step < 13 && pick(3) == 0;
            unreadBefore = m.depthUnread;
            const Color c{uniform(0.3f, 1), uniform(0.3f, 1), uniform(0.3f, 1),
                          pick(3) ? 1.0f : 0.6f};
            const int order = pick(3);  // stepping nearer, one depth, any
            float z = uniform(-80, -40);
            std::vector<Vertex> quads, triangles;
            // Sometimes enough to fill a pending clear at once.
            for (int k = 0, n = pick(4) ? 1 + pick(8) : 24; k < n; ++k) {
                z = order == 0 ? z + uniform(0, 5) : (order == 1 ? z : uniform(-80, -5));
                const float x = float(pick(kW)) - 8, y = float(pick(kH)) - 8;
                const float s = pick(3) ? 16 : uniform(6, 24), turn = pick(3) ? 0 : uniform(1, 6);
                if (pick(4) == 0) {
                    triangles.push_back({x, y, z, 0, 0, c});
                    triangles.push_back({x + s, y + turn, z, 1, 0, c});
                    triangles.push_back({x + turn, y + s, z, 0, 1, c});
                    continue;
                }
                quads.push_back({x, y, z, 0, 0, c});
                quads.push_back({x + s, y + turn, z, 1, 0, c});
                quads.push_back({x + s - turn, y + s + turn, z, 1, 1, c});
                quads.push_back({x - turn, y + s, z, 0, 1, c});
            }
            if (pick(2)) {
                // Indexed: the quads as triangle pairs, then the triangles.
                std::vector<Vertex> all = quads;
                all.insert(all.end(), triangles.begin(), triangles.end());
                std::vector<uint32_t> idx;
                for (uint32_t q = 0; q < quads.size(); q += 4) {
                    idx.insert(idx.end(), {q, q + 1, q + 2, q, q + 2, q + 3});
                }
                for (uint32_t t = uint32_t(quads.size()); t < all.size(); ++t) {
                    idx.push_back(t);
                }
                gfx.DrawIndexed(all, idx, m);
            } else {
                // Only the last draw's depths go unread.
                Material first = m;
                first.depthUnread = m.depthUnread && triangles.empty();
                gfx.DrawPrimitives(PrimitiveType::Quads, quads, first);
                gfx.DrawPrimitives(PrimitiveType::Triangles, triangles, m);
            }
        }
    }

    // Two to five draws, mostly opaque ones writing depth and then one mostly marked
    // unread, as a layer of a GL bracket comes: sprites, turned quads and triangles
    // stepping nearer across the draws (some at one depth), each in a random draw,
    // and now and then a state that cannot be interleaved. True: the last is unread.
    bool DrawGroup(std::mt19937& rng) {
        auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(rng);
        };
        const int n = 2 + pick(4);
        std::vector<Material> materials(static_cast<size_t>(n));
        std::vector<std::vector<Vertex>> vertices(static_cast<size_t>(n));
        std::vector<std::vector<uint32_t>> indices(static_cast<size_t>(n));
        std::vector<Color> colours;
        for (int i = 0; i < n; ++i) {
            Material& m = materials[size_t(i)];
            const bool last = i == n - 1;
            m.state = pick(2) ? RenderState::AlphaBlended() : RenderState::Opaque();
            m.state.depthWrite = last ? pick(2) == 0 : pick(8) != 0;
            m.state.depthTest = pick(10) ? CompareFunc::LessEqual : CompareFunc::Always;
            const CompareFunc alphas[] = {CompareFunc::Always, CompareFunc::GreaterEqual,
                                          CompareFunc::Greater};
            m.state.alphaTest = alphas[pick(3)];
            m.state.alphaRef = pick(2) ? 0.01f : 0.5f;
            const int texture = pick(5);
            m.mainTexture = texture < 3 ? textures[size_t(texture)].get() : nullptr;
            m.depthUnread = last && pick(6) != 0;
            colours.push_back({uniform(0.3f, 1), uniform(0.3f, 1), uniform(0.3f, 1),
                               last && pick(2) ? 0.6f : (pick(8) ? 1.0f : 0.6f)});
        }
        float z = uniform(-80, -40);
        for (int k = 0, count = n + pick(24); k < count; ++k) {
            const size_t d = size_t(k < n ? k : pick(n));
            z += pick(4) ? uniform(0, 3) : 0;
            const Color& c = colours[d];
            const float x = float(pick(kW)) - 8, y = float(pick(kH)) - 8;
            const float sz = pick(3) ? 16 : uniform(6, 24), turn = pick(3) ? 0 : uniform(1, 6);
            auto& v = vertices[d];
            const auto at = uint32_t(v.size());
            if (pick(4) == 0) {
                v.push_back({x, y, z, 0, 0, c});
                v.push_back({x + sz, y + turn, z, 1, 0, c});
                v.push_back({x + turn, y + sz, z, 0, 1, c});
                indices[d].insert(indices[d].end(), {at, at + 1, at + 2});
                continue;
            }
            v.push_back({x, y, z, 0, 0, c});
            v.push_back({x + sz, y + turn, z, 1, 0, c});
            v.push_back({x + sz - turn, y + sz + turn, z, 1, 1, c});
            v.push_back({x - turn, y + sz, z, 0, 1, c});
            indices[d].insert(indices[d].end(), {at, at + 1, at + 2, at, at + 2, at + 3});
        }
        std::vector<Graphics::IndexedDraw> draws;
        for (size_t i = 0; i < size_t(n); ++i) {
            draws.push_back({vertices[i], indices[i], &materials[i]});
        }
        gfx.DrawIndexedGroup(draws);
        return materials.back().depthUnread;
    }

    FreeTypeText text;
    SoftRenderer gfx;
    std::vector<std::shared_ptr<Texture>> textures;
};

TEST_F(TestShortcuts, ScenesGiveThePixelsAndDepthsOfEveryTestMade) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        AllowTestShortcuts(false);
        DrawScene(seed);
        const auto pixels = Pixels();
        const auto depths = Depths();
        AllowTestShortcuts(true);
        DrawScene(seed);
        ASSERT_EQ(Pixels(), pixels) << "seed " << seed;
        ASSERT_EQ(Depths(), depths) << "seed " << seed;
    }
}

// Groups of draws interleaved by depth give what their draws give one after another.
TEST_F(TestShortcuts, GroupsGiveThePixelsAndDepthsOfTheirDrawsInTurn) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        AllowTestShortcuts(false);
        DrawScene(seed, true);
        const auto pixels = Pixels();
        const auto depths = Depths();
        AllowTestShortcuts(true);
        DrawScene(seed, true);
        ASSERT_EQ(Pixels(), pixels) << "seed " << seed;
        ASSERT_EQ(Depths(), depths) << "seed " << seed;
    }
}

// The interleaving must happen: opaque shapes then half-clear ones over them, each
// in depth order, leave the pending depth clear untouched.
TEST_F(TestShortcuts, AnOpaqueDrawAndAHalfClearOneInterleavedTouchNoDepth) {
    Material opaque, half;
    opaque.state = RenderState::AlphaBlended();
    opaque.state.depthWrite = true;
    half.state = RenderState::AlphaBlended();
    half.depthUnread = true;
    gfx.Clear(ClearColor | ClearDepth, {0, 0, 0, 1}, 0.5f, 0);
    gfx.LoadPixelMatrix();
    std::vector<Vertex> v[2];
    std::vector<uint32_t> idx[2];
    for (int k = 0; k < 8; ++k) {
        const Color c = k % 2 ? Color{0, 1, 0, 0.5f} : Color{1, 0, 0, 1};
        auto& to = v[k % 2];
        const auto at = uint32_t(to.size());
        const float x = float(k * 3), z = -40.0f + float(k);
        to.insert(to.end(), {{x, 0, z, 0, 0, c},
                             {x + 10, 0, z, 0, 0, c},
                             {x + 10, 10, z, 0, 0, c},
                             {x, 10, z, 0, 0, c}});
        idx[k % 2].insert(idx[k % 2].end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    }
    const Graphics::IndexedDraw draws[] = {{v[0], idx[0], &opaque}, {v[1], idx[1], &half}};
    gfx.DrawIndexedGroup(draws);
    EXPECT_TRUE(Screen().depthDue);
    EXPECT_EQ(Screen().depthFullRows, 0);
    // The last red square lies over the green one before it, under the one after.
    EXPECT_EQ(gfx.Screen().GetPixel(19, 5).r, 1.0f);
    EXPECT_GT(gfx.Screen().GetPixel(23, 5).g, 0.4f);
}

// The shortcuts must happen: a batch of holed sprites stepping nearer, its depths
// unread, leaves the depth clear pending; the same batch in any order keeps its
// writes, which its own sprites read.
TEST_F(TestShortcuts, UnreadDepthsOfABatchInDepthOrderAreNeverWritten) {
    Material m;
    m.state = RenderState::AlphaBlended();
    m.state.depthWrite = true;
    m.state.alphaTest = CompareFunc::GreaterEqual;
    m.state.alphaRef = 0.01f;
    m.mainTexture = textures[1].get();
    m.depthUnread = true;
    for (const bool ordered : {true, false}) {
        gfx.Clear(ClearColor | ClearDepth, {0, 0, 0, 1}, 1.0f, 0);
        gfx.LoadPixelMatrix();
        std::vector<Vertex> quads;
        for (int k = 0; k < 20; ++k) {
            const float x = float(k % 5) * 6, y = float(k / 5) * 4;
            const float z = ordered ? -60.0f + float(k) : -60.0f + float(k % 3);
            for (const auto& [dx, dy] : {std::pair{0, 0}, {16, 0}, {16, 16}, {0, 16}}) {
                quads.push_back({x + float(dx),
                                 y + float(dy),
                                 z,
                                 float(dx) / 16,
                                 float(dy) / 16,
                                 {1, 1, 1, 1}});
            }
        }
        gfx.DrawPrimitives(PrimitiveType::Quads, quads, m);
        EXPECT_EQ(Screen().depthUniform, ordered);
    }
}

// Under Less, primitives of one depth in one draw that writes it hide each other
// where they meet: the later quad must not show over the earlier one.
TEST_F(TestShortcuts, OneDepthUnderLessHidesTheLaterOfOverlappingPrimitives) {
    Material m;
    m.state = RenderState::Opaque();
    m.state.depthTest = CompareFunc::Less;
    gfx.Clear(ClearColor | ClearDepth, {0, 0, 0, 1}, 1.0f, 0);
    gfx.LoadPixelMatrix();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    const Vertex v[8] = {{0, 0, -50, 0, 0, red},     {20, 0, -50, 0, 0, red},
                         {20, 20, -50, 0, 0, red},   {0, 20, -50, 0, 0, red},
                         {10, 10, -50, 0, 0, green}, {30, 10, -50, 0, 0, green},
                         {30, 30, -50, 0, 0, green}, {10, 30, -50, 0, 0, green}};
    gfx.DrawPrimitives(PrimitiveType::Quads, v, m);
    EXPECT_EQ(gfx.Screen().GetPixel(15, 15).r, 1.0f) << "the overlap keeps the first";
    EXPECT_EQ(gfx.Screen().GetPixel(25, 25).g, 1.0f);
}

// An alpha test every texel passes is left out only while it holds: each way of
// writing texels that makes one clear must bring the test back there.
TEST_F(TestShortcuts, TexelWritesThatClearATexelBringTheAlphaTestBack) {
    const std::vector<uint32_t> solid(256, 0xff4080c0u);
    std::vector<uint32_t> holed = solid;
    holed[4 * 16 + 3] = 0x004080c0u;  // texel (3, 4)
    using Write = std::function<void(Texture&)>;
    const struct {
        const char* name;
        Write write;
    } writes[] = {
        {"SetPixel",
         [](Texture& t) {
             t.SetPixel(3, 4, {0, 0, 0, 0});
         }},
        {"SetPixels", [](Texture& t) { t.SetPixels(3, 4, 1, 1, std::vector<Color>{{}}); }},
        {"SetPixels32", [](Texture& t) { t.SetPixels32(3, 4, 1, 1, std::vector<uint32_t>{0}); }},
        {"LoadPixels",
         [&](Texture& t) {
             t.LoadPixels(Image{16, 16, holed});
         }},
        {"LoadImage", [&](Texture& t) { t.LoadImage(EncodePng(16, 16, holed)); }},
        {"ClearToTransparent", [](Texture& t) { t.ClearToTransparent(); }},
    };
    const Color bg{0, 0, 0, 0};
    for (const auto& w : writes) {
        auto tex = Texture16(solid);
        Material m;
        m.state = RenderState::Opaque();
        m.state.alphaTest = CompareFunc::Greater;
        m.state.alphaRef = 0.5f;
        m.mainTexture = tex.get();
        auto draw = [&] { DrawQuad16(m, bg); };
        draw();
        ASSERT_GT(gfx.Screen().GetPixel(3, 4).a, 0.5f) << w.name;
        w.write(*tex);
        draw();
        EXPECT_EQ(gfx.Screen().GetPixel(3, 4).a, 0.0f) << w.name;
    }
}

// Blended over, an alpha test that fails only clear texels is left out; a texel
// written faint enough to fail it must bring it back, however it is written.
TEST_F(TestShortcuts, AFaintTexelWrittenBringsTheAlphaTestOfClearTexelsBack) {
    std::vector<uint32_t> holed(256, 0xc84080c0u);  // alpha 200
    holed[4 * 16 + 3] = 0x004080c0u;
    std::vector<uint32_t> faint = holed;
    faint[4 * 16 + 3] = 0x644080c0u;  // alpha 100 at texel (3, 4)
    using Write = std::function<void(Texture&)>;
    const struct {
        const char* name;
        Write write;
    } writes[] = {
        {"SetPixel",
         [](Texture& t) {
             t.SetPixel(3, 4, {0.75f, 0.5f, 0.25f, 100.0f / 255});
         }},
        {"SetPixels32",
         [](Texture& t) { t.SetPixels32(3, 4, 1, 1, std::vector<uint32_t>{0x644080c0u}); }},
        {"LoadPixels",
         [&](Texture& t) {
             t.LoadPixels(Image{16, 16, faint});
         }},
    };
    for (const auto& w : writes) {
        auto tex = Texture16(holed);
        Material m;
        m.state = RenderState::AlphaBlended();
        m.state.alphaTest = CompareFunc::Greater;
        m.state.alphaRef = 0.5f;
        m.mainTexture = tex.get();
        auto draw = [&] { DrawQuad16(m, Color{0, 0, 0, 1}); };
        draw();
        ASSERT_EQ(gfx.Screen().GetPixel(3, 4).r, 0.0f) << w.name;
        w.write(*tex);
        draw();
        EXPECT_EQ(gfx.Screen().GetPixel(3, 4).r, 0.0f) << w.name;
        EXPECT_GT(gfx.Screen().GetPixel(4, 4).r, 0.5f) << w.name;
    }
}

}  // namespace
}  // namespace host::soft
