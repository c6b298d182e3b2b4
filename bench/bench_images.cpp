// Pictures: decoding a 512 x 512 RGBA PNG and a 512 x 512 JPEG into textures;
// one 240 x 300 frame of 1,000 16 x 16 sprites from one 256 x 256 sheet,
// immediate (the GUI texture back end) and inside a GL bracket; and one
// DrawImage that hits the render cache, recorded into meshes (no raster).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/MeshManager.h"
#include "host/soft/Png.h"
#include "tests/framework/render/ImageFixtures.h"

namespace {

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

void Frame(Image* sheet, bool batched) {
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    if (batched)
        g->BeginGLRender(true);
    for (int i = 0; i < 1000; ++i) {
        const int cell = i % 256;
        g->DrawImage(sheet, float((i * 7) % 224), float((i * 13) % 284), (cell % 16) * 16,
                     (cell / 16) * 16, 16, 16);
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
