// The install list's costs: blob 98 written for 20 apps at every game save
// (target under 2 us, nothing allocated beyond the output), an
// "install.txt" of 50 lines read at boot (under 0.5 ms), and one frame of
// the install-bonus screen rasterised at 240 x 300 (under 0.5 ms).

#include <string>

#include "bench/WindowRig.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/ClockTime.h"
#include "game/data/InstallApp.h"
#include "game/promotion/InstallBonusForm.h"
#include "game/save/BlobTable.h"

namespace {

using game::data::Install;

// Builds one tab-separated line of ten fields for ReadInstallLine. The number i makes the first
// field, the third, both names and both package names differ from line to line: for i = 3 the line
// starts with 3, 30, 1003, 0, 2 and ends with jp.example.game3 and com.example.game3.
core::String Line(int32_t i) {
    const std::string n = std::to_string(i);
    return core::String::FromUtf8(n + "\t30\t" + std::to_string(1000 + i) + "\t0\t2\tおかしゲーム" +
                                  n + "\tSweets Game " + n + "\t2\tjp.example.game" + n +
                                  "\tcom.example.game" + n);
}

void BM_InstallBlobFor20Apps(benchmark::State& state) {
    core::JArray<core::Ref<core::Object>> list(20);
    for (int32_t i = 0; i < 20; ++i) {
        auto app = game::data::ReadInstallLine(Line(i));
        app->getTime_.Set(int64_t(1700000000) + i);
        list[i] = app;
    }
    // The target holds only the address of the list, so the list must outlive every write below.
    game::save::Target t;
    t.installs = &list;
    const auto* entry = game::save::EntryOf(98);
    // One stream serves all iterations, so constructing it is neither timed nor counted.
    auto os = core::New<java::io::ByteArrayOutputStream>(256);
    int64_t allocs = 0, runs = 0;
    for (auto _ : state) {
        os->Reset();
        // The counter is read on both sides of the write alone. What Reset does stays out of
        // allocs/write, though its time is part of the measured time.
        const int64_t before = g_allocations.load();
        entry->write(t, *os);
        allocs += g_allocations.load() - before;
        ++runs;
        benchmark::DoNotOptimize(os->Size());
    }
    state.counters["allocs/write"] = double(allocs) / double(runs);
    state.counters["target_us"] = 2;
}
BENCHMARK(BM_InstallBlobFor20Apps)->Unit(benchmark::kMicrosecond);

void BM_InstallListOf50Lines(benchmark::State& state) {
    std::vector<core::String> lines;
    // The lines are built beforehand, so joining the strings is not timed, only the parsing and
    // the filling of the list.
    for (int32_t i = 0; i < 50; ++i)
        lines.push_back(Line(i));
    for (auto _ : state) {
        core::JArray<core::Ref<core::Object>> list(50);
        for (int32_t i = 0; i < 50; ++i)
            list[i] = game::data::ReadInstallLine(lines[size_t(i)]);
        benchmark::DoNotOptimize(list);
    }
    state.counters["target_us"] = 500;
}
BENCHMARK(BM_InstallListOf50Lines)->Unit(benchmark::kMicrosecond);

void BM_InstallBonusFrame(benchmark::State& state) {
    windowrig::Workload w;
    // The clock is set before the form is built, so whatever the form reads from it starts from
    // the same value in every run.
    tovel::vanta::util::ClockTime::SetTime(int64_t(1804204800) * 1000, 0);
    w.app->installList_ = core::JArray<core::Ref<core::Object>>(3);
    for (int32_t i = 0; i < 3; ++i)
        w.app->installList_[i] = game::data::ReadInstallLine(Line(i));
    auto form = core::New<game::promotion::InstallBonusForm>();
    w.manager->Push(form);
    for (int i = 0; i < 3; ++i)
        w.manager->Execute();
    // Only drawing happens here: the manager is not executed between timed frames. The touch areas
    // are cleared and registered anew for each frame, and the form is drawn over the backdrop.
    auto frame = [&] {
        windowrig::Graphics* g = windowrig::Canvas::GetInstance()->BeginPaint();
        w.surfaces.ClearTouchComponent();
        w.surfaces.BeginTouchRegist(g);
        w.backdrop->Draw(g);
        form->Draw(g);
        w.surfaces.EndTouchRegist(g);
        windowrig::Canvas::GetInstance()->EndPaint();
    };
    // Five untimed frames let first-use allocations happen before the counter is read.
    for (int i = 0; i < 5; ++i)
        frame();
    const int64_t before = g_allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames);
    state.counters["target_us"] = 500;
}
BENCHMARK(BM_InstallBonusFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
