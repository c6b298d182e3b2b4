// The utility library's two hot paths: a frame of 100 money numbers (nine
// digits with commas and the unit) and 50 meters drawn through Graphics
// (SebGraphics, batched) without rasterising, heap allocations counted after
// the first frame; and the blocked-word filter on a 20-character name
// against a 500-word list.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <chrono>
#include <string>

#include "framework/core/Config.h"
#include "framework/render/Canvas.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/SebGraphics.h"
#include "game/state/AppData.h"
#include "game/util/Lib.h"
#include "tests/framework/render/RenderRig.h"
#include "tools/mkseb/SebFile.h"

namespace {

using L = game::util::install::Lib;
using tovel::vanta::ui::Seb;

core::Ref<Seb> Load(const std::string& description) {
    auto bytes = sweetshop::tools::WriteSeb(sweetshop::tools::ParseSeb(description));
    return core::New<Seb>(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
}

std::string Glyphs() {
    std::string t = "frames 16\nlayer\n";
    for (int f = 0; f < 16; ++f)
        t += "key " + std::to_string(f) + " tex=0 u=" + std::to_string(6 * f) + " w=" +
             (f == 10   ? "12"
              : f == 11 ? "3"
                        : "6") +
             " h=9\n";
    return t;
}

struct Set {
    core::JArray<core::Ref<Seb>> seb{core::JArray<core::Ref<Seb>>(1)};
    tovel::vanta::ui::SebImages img{tovel::vanta::ui::SebImages(1)};
};

void BM_UtilNumbersAndMetersFrame(benchmark::State& state) {
    tovel::common::cfg::Config::PRINT = false;
    rendertest::Rig rig;
    Set set;
    set.img[0] = core::New<tovel::vanta::ui::SebImage>(128, 16);
    set.seb[0] =
        Load("frames 1\nlayer\nkey 0 tex=0 w=60 h=8\nlayer\nkey 0 tex=0 x=2 y=2 v=8 w=56 h=4\n");
    auto digits = Load(Glyphs());
    // The common set as the boot loads it, the digits at every index.
    auto common = core::New<tovel::vanta::ui::ResourceManager>();
    common->seb = tovel::vanta::ui::ResourceManager::SebArray(400);
    for (int32_t i = 0; i < common->seb.size(); ++i)
        common->seb[i] = digits;
    common->img = set.img;
    game::state::AppData::Context().resCom_ = common;
    using tovel::vanta::ui::Canvas;
    long drawAllocs = 0;
    auto frame = [&](int tick) {
        Canvas* canvas = Canvas::GetInstance();
        tovel::vanta::ui::Graphics* g = canvas->BeginPaint();
        g->BeginGLRender(false);
        tovel::vanta::ui::SebGraphics c(*g);
        const auto start = std::chrono::steady_clock::now();
        const long allocs = g_allocations.load();
        for (int i = 0; i < 100; ++i)
            L::DrawMoney(c, 123456789 + i + tick, float(200), float(i * 3 % 300), 4,
                         game::util::YesNo::NO);
        for (int i = 0; i < 50; ++i)
            L::DrawMater(c, set, 0, 10, i * 6, (i * 7 + tick) % 101);
        const auto drawn = std::chrono::steady_clock::now();
        drawAllocs += g_allocations.load() - allocs;
        g->EndGLRender(false);
        canvas->EndPaint();
        return std::chrono::duration<double>(drawn - start).count();
    };
    frame(0);  // the first frame may make its work buffers
    const long before = g_allocations.load();
    drawAllocs = 0;
    long frames = 0;
    for (auto _ : state)
        state.SetIterationTime(frame(int(++frames)));
    // The drawing itself, and the whole frame with the painting bracket.
    state.counters["draw_allocs_per_frame"] = double(drawAllocs) / double(frames);
    state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / double(frames);
    game::state::AppData::Context().resCom_ = nullptr;
}
BENCHMARK(BM_UtilNumbersAndMetersFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_UtilBlockWordFilter(benchmark::State& state) {
    tovel::common::cfg::Config::LANGUAGE = 0;
    std::vector<core::String> words;
    const auto& base = *game::util::BlockWords::List();
    for (size_t i = 0; words.size() < 500; ++i)
        words.push_back(i < base.size() ? base[i] : base[i % base.size()] + u"ﾟ");
    game::util::BlockWords::Use(std::move(words));
    const core::String name(u"ﾊﾟﾃｨｽﾘｰ洋菓子店ｽｲｰﾂ工房ﾄﾞﾘｰﾑ本");
    for (auto _ : state)
        benchmark::DoNotOptimize(L::ConvBlockWord(name));
    game::util::BlockWords::UseProjectList();
}
BENCHMARK(BM_UtilBlockWordFilter)->Unit(benchmark::kMicrosecond);

}  // namespace
