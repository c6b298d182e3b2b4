// One frame of 300 sprite animations of 6 layers (1,800 sprites: four
// textured quads, a blended fill and an outline each; half of them between
// keyframes, a tenth mirrored), drawn through the animations' drawing seam
// into a back end that records nothing (the animations' own cost) and into
// the software renderer at 240 x 300. Heap allocations during the timed
// frames are counted; after the first frame there should be none.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/render/Canvas.h"
#include "framework/text/SebGraphics.h"
#include "host/soft/FreeTypeText.h"
#include "host/soft/SoftRenderer.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/framework/text/HostSebCanvas.h"
#include "tests/fuzz/SebReaders.h"
#include "tools/mkseb/SebFile.h"

namespace {

using tovel::vanta::ui::Seb;
using tovel::vanta::ui::SebImages;
using tovel::vanta::ui::SebOwner;

constexpr int kAnimations = 300;
constexpr int kFrames = 20;

// Keyframes on even frames and the last, so odd frames interpolate.
std::string Description() {
    std::string t = "version 1\nframes " + std::to_string(kFrames) + "\n";
    for (int layer = 0; layer < 6; ++layer) {
        t += "layer\n";
        for (int f = 0; f < kFrames; f += 2) {
            const int key = f == kFrames - 2 ? kFrames - 1 : f;
            const std::string pos =
                " x=" + std::to_string(layer * 3 + f) + " y=" + std::to_string(layer * 2 - f);
            if (layer < 4)
                t += "key " + std::to_string(key) + " tex=0" + pos +
                     " u=" + std::to_string(layer * 16) +
                     " v=0 w=16 h=16 ru=" + std::to_string(layer & 1) + "\n";
            else if (layer == 4)
                t += "key " + std::to_string(key) + " tex=-2" + pos +
                     " w=12 h=6 blend=1 color=80ff8040\n";
            else
                t += "key " + std::to_string(key) + " tex=-3" + pos +
                     " w=" + std::to_string(20 + f) + " h=10 color=ffffffff\n";
        }
    }
    return t;
}

class Owner : public SebOwner {
  public:
    explicit Owner(host::Graphics* gfx) : images_(1) {
        if (gfx) {
            auto tex = gfx->CreateTexture(64, 16, host::TextureFormat::ARGB32);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 64; ++x)
                    tex->SetPixel(x, y,
                                  {float(x) / 64, float(y) / 16, 0.5f, (x + y) % 5 ? 1.0f : 0.5f});
            tex->SetFilter(host::FilterMode::Point);
            tex->SetWrap(host::WrapMode::Clamp);
            tex->Apply();
            images_[0] = core::New<tovel::vanta::ui::SebImage>(tex);
        }
    }
    const SebImages& GetImages() const override { return images_; }
    const tovel::vanta::ui::SebCustomImages* CustomImages() const override { return nullptr; }
    tovel::vanta::ui::SebImage* GetImage(int32_t texId) const override {
        return texId == 0 ? images_[0].get() : nullptr;
    }

  private:
    SebImages images_;
};

struct Scene {
    explicit Scene(host::Graphics* gfx) : owner(gfx) {
        tovel::common::cfg::Config::PRINT = false;
        auto bytes = sweetshop::tools::WriteSeb(sweetshop::tools::ParseSeb(Description()));
        auto data = core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()));
        Seb first(data);
        for (int i = 0; i < kAnimations; ++i) {
            sebs.push_back(core::New<Seb>(first));  // shares the loaded data, like a resource set
            sebs.back()->Resource = &owner;
        }
    }
    void Frame(tovel::vanta::ui::SebCanvas& g, int tick) {
        for (int i = 0; i < kAnimations; ++i) {
            int frame = (i + tick) % kFrames;
            if (i % 10 == 0)
                frame += 10000;
            sebs[size_t(i)]->Draw(g, float(20 + (i * 37) % 200), float(20 + (i * 53) % 260), frame,
                                  -1);
        }
    }
    Owner owner;
    std::vector<core::Ref<Seb>> sebs;
};

void Run(benchmark::State& state, tovel::vanta::ui::SebCanvas& g, Scene& scene,
         const std::function<void()>& clear) {
    int tick = 0;
    clear();
    scene.Frame(g, tick++);  // the first frame may make its work buffers
    long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        clear();
        scene.Frame(g, tick++);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / double(frames);
    state.counters["sprites"] = kAnimations * 6;
}

void BM_SebFrameNoRaster(benchmark::State& state) {
    Scene scene(nullptr);
    fuzz::NullSebCanvas g;
    Run(state, g, scene, [] {});
    benchmark::DoNotOptimize(g.draws);
}
BENCHMARK(BM_SebFrameNoRaster)->Unit(benchmark::kMicrosecond);

void BM_SebFrameSoftRaster(benchmark::State& state) {
    host::soft::FreeTypeText text;
    host::soft::SoftRenderer gfx(240, 300, text);
    Scene scene(&gfx);
    sebtest::HostSebCanvas g(gfx, 300);
    gfx.SetRenderTarget(nullptr);
    gfx.LoadPixelMatrix();
    Run(state, g, scene, [&] {
        gfx.Clear(host::ClearColor | host::ClearDepth, {0, 0, 0, 1}, 1.0f, 0);
    });
}
BENCHMARK(BM_SebFrameSoftRaster)->Unit(benchmark::kMicrosecond);

// Through the framework's Graphics on the headless host, batched as a
// screen's frame. Graphics draws no images yet, so the textured layers cost
// only the animations' own work; the fills and outlines go all the way.
void GraphicsFrame(benchmark::State& state, bool raster) {
    rendertest::Rig rig;
    Scene scene(nullptr);
    using tovel::vanta::ui::Canvas;
    // The time of the drawing pass alone, or of the pass and its flush.
    auto frame = [&](int tick, bool timedRaster) {
        Canvas* canvas = Canvas::GetInstance();
        tovel::vanta::ui::Graphics* g = canvas->BeginPaint();
        g->BeginGLRender(false);
        tovel::vanta::ui::SebGraphics c(*g);
        const auto start = std::chrono::steady_clock::now();
        scene.Frame(c, tick);
        const auto drawn = std::chrono::steady_clock::now();
        g->EndGLRender(false);
        canvas->EndPaint();
        const auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double>((timedRaster ? end : drawn) - start).count();
    };
    frame(0, true);
    long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state)
        state.SetIterationTime(frame(int(++frames), raster));
    state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / double(frames);
}

void BM_SebFrameGraphicsNoRaster(benchmark::State& state) {
    GraphicsFrame(state, false);
}
BENCHMARK(BM_SebFrameGraphicsNoRaster)->Unit(benchmark::kMicrosecond)->UseManualTime();
void BM_SebFrameGraphicsRaster(benchmark::State& state) {
    GraphicsFrame(state, true);
}
BENCHMARK(BM_SebFrameGraphicsRaster)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
