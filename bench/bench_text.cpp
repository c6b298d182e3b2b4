// A 240 x 300 screen of 20 lines of Japanese text (about 400 characters,
// with colour and size tags) drawn every frame through the static
// TextLayout::Draw with FreeType glyphs on the headless host: once with the
// layout cache warm, once cleared before every frame, and cleared with twice
// the text (ratio printed as cold_2x_over_1x by the 2x run).

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <ctime>
#include <string>
#include <vector>

#include "framework/render/Canvas.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using core::String;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TextDrawing;
using tovel::vanta::ui::TextLayout;

std::vector<String> Lines(int copies) {
    static const char16_t* const kParts[] = {
        u"いらっしゃいませ！",
        u"<co=ff3838>本日のおすすめ</co>は",
        u"ｼｮｰﾄｹｰｷ",
        u"です。",
        u"<si=10>Sweets</si>",
        u"を並べて",
        u"お客様を",
        u"<co=0c45fb>笑顔</co>に",
    };
    std::vector<String> out;
    for (int c = 0; c < copies; ++c) {
        for (int i = 0; i < 20; ++i) {
            std::u16string line = std::u16string(u"第") + char16_t(u'０' + (i % 10)) +
                                  char16_t(u'０' + (c % 10)) + u"話：";
            line += kParts[(i + c) % 8];
            line += kParts[(i + c + 3) % 8];
            line += kParts[(i + c + 5) % 8];
            out.push_back(String(std::u16string_view(line)));
        }
    }
    return out;
}

double last1x = 0;

// Processor time of this thread: the machine is shared, and the ratio should
// not follow its load.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void Frame(const std::vector<String>& lines) {
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    g->SetColor(Graphics::BLACK);
    for (size_t i = 0; i < lines.size(); ++i)
        TextLayout::Draw(*g, lines[i], 2, float(2 + 15 * (i % 20)), Graphics::WHITE,
                         Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    Canvas::GetInstance()->EndPaint();
}

void Run(benchmark::State& state, bool cold, int copies) {
    rendertest::Rig rig;
    TextDrawing::Install();
    TextLayout::ResetForTest();
    const std::vector<String> lines = Lines(copies);
    int64_t chars = 0;
    for (const auto& l : lines)
        chars += TextLayout::RemoveTag(l).Length();
    Frame(lines);  // glyph caches and the first builds
    Frame(lines);
    const int64_t before = g_allocations.load();
    int64_t frames = 0;
    const double start = ThreadSeconds();
    for (auto _ : state) {
        if (cold)
            TextLayout::ClearCache();
        Frame(lines);
        ++frames;
    }
    const double seconds = ThreadSeconds() - start;
    state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / double(frames);
    state.counters["chars"] = double(chars);
    const double perFrame = seconds / double(frames);
    if (cold && copies == 1)
        last1x = perFrame;
    if (cold && copies == 2 && last1x > 0)
        state.counters["cold_2x_over_1x"] = perFrame / last1x;
    TextLayout::ResetForTest();
    TextDrawing::ResetForTest();
}

void BM_TextScreenWarm(benchmark::State& state) {
    Run(state, false, 1);
}
void BM_TextScreenCold(benchmark::State& state) {
    Run(state, true, 1);
}
void BM_TextScreenCold2x(benchmark::State& state) {
    Run(state, true, 2);
}

// Cold frames of the text and of twice the text, alternated so that both see
// the same load of the machine; the ratio of their processor times.
void BM_TextScreenColdRatio(benchmark::State& state) {
    rendertest::Rig rig;
    TextDrawing::Install();
    TextLayout::ResetForTest();
    const std::vector<String> once = Lines(1), twice = Lines(2);
    Frame(twice);
    Frame(twice);
    double t1 = 0, t2 = 0;
    for (auto _ : state) {
        TextLayout::ClearCache();
        double s = ThreadSeconds();
        Frame(once);
        t1 += ThreadSeconds() - s;
        TextLayout::ClearCache();
        s = ThreadSeconds();
        Frame(twice);
        t2 += ThreadSeconds() - s;
    }
    state.counters["cold_2x_over_1x"] = t1 > 0 ? t2 / t1 : 0;
    TextLayout::ResetForTest();
    TextDrawing::ResetForTest();
}

BENCHMARK(BM_TextScreenWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextScreenColdRatio)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextScreenCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextScreenCold2x)->Unit(benchmark::kMicrosecond);

}  // namespace
