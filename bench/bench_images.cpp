// Pictures: decoding a 512 x 512 RGBA PNG and a 512 x 512 JPEG into textures;
// one 240 x 300 frame of 1,000 16 x 16 sprites from one 256 x 256 sheet,
// immediate (the GUI texture back end) and inside a GL bracket, and the two
// side by side at 240 x 300 and 960 x 1,200 (BM_SpriteRatios); and one
// DrawImage that hits the render cache, recorded into meshes (no raster).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/MedianTimer.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/MeshManager.h"
#include "host/soft/Png.h"
#include "tests/framework/render/ImageFixtures.h"

namespace {

using sweetshop::bench::MedianMicros;

using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;

// A picture with detail everywhere, so the codecs cannot shortcut it.
std::vector<uint8_t> Rgba(int w, int h) {
    std::vector<uint8_t> px;
    px.reserve(size_t(w) * size_t(h) * 4);
    uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1103515245u + 12345u;
            px.insert(px.end(), {uint8_t(x ^ y), uint8_t(x + (s >> 28)), uint8_t(y * 3),
                                 uint8_t(128 + (x & 127))});
        }
    return px;
}

void BM_DecodePng512(benchmark::State& state) {
    imagetest::ImageRig rig;
    const auto png = imagetest::Png(512, 512, PNG_FORMAT_RGBA, Rgba(512, 512));
    for (auto _ : state) {
        auto tex = Image::DecodeByteArray(png, Image::Format::Default, Image::Filter::Default);
        benchmark::DoNotOptimize(tex);
    }
}
BENCHMARK(BM_DecodePng512)->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg512(benchmark::State& state) {
    imagetest::ImageRig rig;
    std::vector<uint8_t> rgb;
    const auto rgba = Rgba(512, 512);
    for (size_t i = 0; i < rgba.size(); i += 4)
        rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    const auto jpg = imagetest::Jpeg(512, 512, rgb, 85);
    for (auto _ : state) {
        auto tex = Image::DecodeByteArray(jpg, Image::Format::Default, Image::Filter::Default);
        benchmark::DoNotOptimize(tex);
    }
}
BENCHMARK(BM_DecodeJpeg512)->Unit(benchmark::kMillisecond);

// A start-up's worth of flat pictures (blocks of colour, like the sprite
// sheets), all kept as the textures keep them, so each decode writes into
// memory not touched before; what a zero-fill of the output would cost shows
// here. 0: forty sheets of 128 x 128 to 448 x 416; 1: four of 960 x 1,200.
void BM_DecodeFlatPngsKept(benchmark::State& state) {
    const bool large = state.range(0) != 0;
    std::vector<std::vector<uint8_t>> files;
    size_t pixels = 0;
    for (int i = 0; i < (large ? 4 : 40); ++i) {
        const int w = large ? 960 : 128 + 64 * (i % 6), h = large ? 1200 : 128 + 96 * (i % 4);
        std::vector<uint32_t> px(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[size_t(y) * size_t(w) + size_t(x)] =
                    ((x / 16 + y / 16 + i) % 3 == 0)
                        ? 0u
                        : 0xff000000u | uint32_t(x / 16 * 0x10305 + y / 16 * 0x30501);
        files.push_back(host::soft::EncodePng(w, h, px));
        pixels += px.size();
    }
    std::vector<std::optional<host::Image>> kept;
    kept.reserve(files.size());
    for (auto _ : state) {
        for (const auto& f : files)
            kept.push_back(host::soft::DecodePng(f));
        state.PauseTiming();
        for (const auto& img : kept)
            if (!img)
                state.SkipWithError("a picture did not decode");
        kept.clear();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(pixels * 4) / 1e6;
}
BENCHMARK(BM_DecodeFlatPngsKept)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

core::Ref<Image> Sheet() {
    auto sheet = Image::Load(imagetest::Png(256, 256, PNG_FORMAT_RGBA, Rgba(256, 256)),
                             Image::Format::Default, Image::Filter::Point);
    sheet->SetAlphaType(Image::ALPHATYPE_ALPHATEST);
    return sheet;
}

// The sprites of a game: a disc in each 16 x 16 cell, a soft edge, clear around.
core::Ref<Image> HoledSheet() {
    std::vector<uint8_t> px;
    px.reserve(256 * 256 * 4);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const float d = std::hypot(float(x % 16) - 7.5f, float(y % 16) - 7.5f);
            const uint8_t a = d < 6 ? 255 : (d < 8 ? uint8_t((8 - d) * 127) : 0);
            px.insert(px.end(), {uint8_t(x), uint8_t(y), uint8_t(x ^ y), a});
        }
    auto sheet = Image::Load(imagetest::Png(256, 256, PNG_FORMAT_RGBA, px), Image::Format::Default,
                             Image::Filter::Point);
    sheet->SetAlphaType(Image::ALPHATYPE_ALPHATEST);
    return sheet;
}

// 1,000 sprites over a screen of the scale, spread as far.
void Frame(Image* sheet, bool batched, int scale = 1) {
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    if (batched)
        g->BeginGLRender(true);
    for (int i = 0; i < 1000; ++i) {
        const int cell = i % 256;
        g->DrawImage(sheet, float((i * 7) % 224 * scale), float((i * 13) % 284 * scale),
                     (cell % 16) * 16, (cell / 16) * 16, 16, 16);
    }
    if (batched)
        g->EndGLRender(false);
    Canvas::GetInstance()->EndPaint();
}

void BM_Frame1000Sprites(benchmark::State& state) {
    imagetest::ImageRig rig(240, 300);
    auto sheet = Sheet();
    const bool batched = state.range(0) != 0;
    for (auto _ : state)
        Frame(sheet.get(), batched);
    state.SetLabel(batched ? "GL bracket" : "immediate");
}
BENCHMARK(BM_Frame1000Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The sprite frame inside a GL bracket beside the same frame immediate, at 240 x 300
// and at 960 x 1,200, from a sheet of solid pictures (every texel passes the alpha
// test) and from one of discs with clear surrounds: medians taken in turn, five
// times; batched/immediate at or below 1 is the batch no slower.
void BM_SpriteRatios(benchmark::State& state) {
    const int scale = int(state.range(0));
    imagetest::ImageRig rig(240 * scale, 300 * scale);
    auto solid = Sheet();
    auto holed = HoledSheet();
    for (auto _ : state) {
        for (auto& [sheet, name] : {std::pair{solid.get(), "solid"}, {holed.get(), "holed"}}) {
            const double batched = MedianMicros([&] { Frame(sheet, true, scale); });
            const double immediate = MedianMicros([&] { Frame(sheet, false, scale); });
            state.counters[std::string(name) + "_batched_us"] = batched;
            state.counters[std::string(name) + "_immediate_us"] = immediate;
            state.counters[std::string(name) + "_batched/immediate"] = batched / immediate;
        }
    }
    state.SetLabel(std::to_string(240 * scale) + "x" + std::to_string(300 * scale));
}
BENCHMARK(BM_SpriteRatios)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false)
    ->Unit(benchmark::kMillisecond);

void BM_CachedDrawImage(benchmark::State& state) {
    imagetest::ImageRig rig;
    auto sheet = Sheet();
    auto target = core::New<Image>(240, 300);
    Graphics g(target.get(), nullptr);
    g.ResetRender();
    auto* mm = g.GetMeshManager();
    mm->BeginMesh();
    g.DrawImage(sheet.get(), 0, 0, 0, 0, 16, 16);  // fills the cache
    int n = 0;
    for (auto _ : state) {
        g.DrawImage(sheet.get(), float(n & 127), 8, 0, 0, 16, 16);
        if (++n == 4096) {
            state.PauseTiming();
            mm->BeginMesh();
            g.DrawImage(sheet.get(), 0, 0, 0, 0, 16, 16);
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CachedDrawImage);

}  // namespace
