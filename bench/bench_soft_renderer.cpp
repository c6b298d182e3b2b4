// One frame of the software renderer: 1,000 alpha-blended, textured, depth-tested
// 16 x 16 quads at 240 x 300, the same scene at 960 x 1,200 (quads 64 x 64), and
// variants that leave the specialised loops (rotated quads, bilinear sampling).

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "host/soft/FreeTypeText.h"
#include "host/soft/SoftRenderer.h"

namespace {

using namespace host;
using namespace host::soft;

// Builds a fixed scene once and redraws it for timing. The constructor makes one sprite texture,
// one material and 1,000 quads as a flat vertex list, four vertices each; Frame clears the target
// and submits that list, and Run times Frame alone, so setup stays outside the measurement. The
// BM_ functions differ only in scale, rotation and filter.
struct Scene {
    Scene(int scale, bool rotated, bool bilinear)
        : gfx(240 * scale, 300 * scale, text),
          tex(gfx.CreateTexture(16, 16, TextureFormat::ARGB32)) {
        // A sprite: an opaque disc with a soft edge and a transparent surround.
        std::vector<uint32_t> px(256);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const float d = std::hypot(float(x) - 7.5f, float(y) - 7.5f);
                // Alpha by distance from the centre: 255 inside 6, then a ramp, so d = 7 gives
                // 127, and 0 from 8 outwards.
                const uint32_t a = d < 6 ? 255 : (d < 8 ? uint32_t((8 - d) * 127) : 0);
                px[size_t(y * 16 + x)] =
                    (a << 24) | uint32_t(x * 16) | (uint32_t(y * 16) << 8) | 0x800000u;
            }
        }
        tex->SetPixels32(0, 0, 16, 16, px);
        tex->SetFilter(bilinear ? FilterMode::Bilinear : FilterMode::Point);
        tex->SetWrap(WrapMode::Clamp);
        material.state = RenderState::AlphaBlended();
        material.state.depthWrite = true;  // every quad passes and writes: the heavy case
        material.mainTexture = tex.get();
        std::mt19937 rng(42);
        const float s = float(scale);
        // The ranges stop one quad side short of the 240 x 300 target, so unrotated quads lie
        // wholly inside it; rotated corners can pass the edge.
        std::uniform_real_distribution<float> px_(0, 224 * s), py_(0, 284 * s), ang(0, 6.283f);
        std::uniform_real_distribution<float> col(0.5f, 1.0f);
        for (int i = 0; i < 1000; ++i) {
            // The angle is drawn even when unused, so the fixed seed gives rotated and unrotated
            // scenes the same positions and colours.
            const float x = std::floor(px_(rng)), y = std::floor(py_(rng)), a = ang(rng);
            // Later quads are nearer, as the framework's depth steps make them.
            const float z = -99.0f + float(i) * 0.09f;
            const Color c{col(rng), col(rng), col(rng), 1};
            const float h = 8 * s;
            const float cx = x + h, cy = y + h;
            const float ox[4] = {-h, h, h, -h}, oy[4] = {-h, -h, h, h};
            const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
            for (int k = 0; k < 4; ++k) {
                float dx = ox[k], dy = oy[k];
                if (rotated) {
                    // r keeps the new x aside because the next line still needs the old dx.
                    const float r = dx * std::cos(a) - dy * std::sin(a);
                    dy = dx * std::sin(a) + dy * std::cos(a);
                    dx = r;
                }
                quads.push_back({cx + dx, cy + dy, z, us[k], vs[k], c});
            }
        }
    }

    void Frame() {
        gfx.SetRenderTarget(nullptr);
        // Depth must be cleared each frame: the quads write it, and the last frame's nearer values
        // would reject this frame's early quads.
        gfx.Clear(ClearColor | ClearDepth | ClearStencil, {0.1f, 0.1f, 0.1f, 1}, 1.0f, 0);
        gfx.LoadPixelMatrix();
        for (size_t i = 0; i < quads.size(); i += 4) {
            // One call per quad, so the time includes 1,000 draw set-ups.
            gfx.DrawPrimitives(PrimitiveType::Quads, std::span(&quads[i], 4), material);
        }
    }

    // Declaration order matters: gfx is constructed from text, and tex from gfx.
    FreeTypeText text;
    SoftRenderer gfx;
    std::shared_ptr<Texture> tex;
    Material material;
    std::vector<Vertex> quads;
};

void Run(benchmark::State& state, int scale, bool rotated, bool bilinear) {
    Scene scene(scale, rotated, bilinear);
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.gfx.Screen().surface().pixels.data());
    }
    // Nominal quad area, 256,000 pixels at scale 1 and 4,096,000 at scale 4; overlaps count in
    // full.
    const double quadPixels = 1000.0 * 16 * 16 * scale * scale;
    state.counters["quad_px/s"] =
        benchmark::Counter(quadPixels, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Frame240x300(benchmark::State& s) {
    Run(s, 1, false, false);
}
void BM_Frame960x1200(benchmark::State& s) {
    Run(s, 4, false, false);
}
void BM_Frame240x300Rotated(benchmark::State& s) {
    Run(s, 1, true, false);
}
void BM_Frame240x300Bilinear(benchmark::State& s) {
    Run(s, 1, false, true);
}

BENCHMARK(BM_Frame240x300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame960x1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame240x300Rotated)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame240x300Bilinear)->Unit(benchmark::kMicrosecond);

}  // namespace
