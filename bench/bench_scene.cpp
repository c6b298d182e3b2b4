// The shop screen's share of a frame and of a tick: 300 scene rows inserted,
// sorted and drawn with the built content's pictures, and a game year of
// pop-up steps with five notices queued. Heap allocations per frame are
// counted by the replaced global operator new.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "bench/CountingAllocator.h"
#include "framework/core/HostContext.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "host/headless/HeadlessHost.h"
#include "tests/game/drawing/BuiltSets.h"
#include "tests/host/headless/IdleApp.h"

namespace {

using game::state::AppData;
using tovel::vanta::ui::Graphics;

using NullApp = host::headless::testing::IdleApp;

std::string TempFolder() {
    std::string p = (std::filesystem::temp_directory_path() / "sweetshop-bench-XXXXXX").string();
    if (!::mkdtemp(p.data()))
        std::abort();
    return p;
}

// One shop frame's rows: mostly people, shelves and balloons over a few
// walls, in the types the shop screen inserts.
struct Row {
    int32_t type, id, depth, frame, x, y;
};
std::vector<Row> ShopRows() {
    std::mt19937 rng(3);
    const int32_t types[] = {1, 1, 1, 1, 12, 12, 9, 9, 0, 0, 19, 22, 41, 42, 40, 25, 27, 29};
    std::vector<Row> rows = {{13, 0, -100, 0, 0, 0}, {17, 0, -90, 0, 0, 0}, {46, 0, -80, 0, 0, 0},
                             {23, 0, -70, 0, 0, 0},  {44, 0, -60, 0, 0, 0}, {18, 0, 400, 0, 0, 0}};
    while (rows.size() < 300) {
        const int32_t type = types[rng() % std::size(types)];
        rows.push_back({type, int32_t(rows.size()), int32_t(rng() % 300), int32_t(rng() % 8),
                        int32_t(rng() % 240), int32_t(rng() % 300)});
    }
    return rows;
}

struct Shop {
    Shop() : folder(TempFolder()), host(app, Options(folder)), scope(&host) {
        game::state::GameContext::Rebuild();
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
        if (!sweetshop::test::LoadShopSets(std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data"))
            std::abort();
        state = core::New<AppData>();
        state->SetSaveData(AppData::NewSaveData());
        state->SetSaveInt(AppData::SAVEI_WEEK, 3);  // 19:30, the evening rules at work
        state->SetSaveInt(AppData::SAVEI_TIME, (70200 - 3 * 21600) * 4);
        state->SetSaveInt(AppData::SAVEI_DARK_RATIO, 180);
        state->SetSaveInt(AppData::SAVEI_QUALITY, 1);
    }
    ~Shop() {
        state = nullptr;
        tovel::vanta::ui::Canvas::ResetForTest();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    static host::headless::HeadlessOptions Options(const std::string& f) {
        host::headless::HeadlessOptions o;
        o.dataPath = f;
        return o;
    }
    void InsertAndSort() {
        state->ClearZSortObjects();
        for (const Row& r : rows)
            state->InsertGameObject(r.type, r.id, r.depth, 0, r.frame, r.x, r.y);
        state->Zsort();
    }

    std::string folder;
    NullApp app;
    host::headless::HeadlessHost host;
    core::HostContext::Scope scope;
    core::Ref<AppData> state;
    std::vector<Row> rows = ShopRows();
};

void BM_SceneInsertAndSort300(benchmark::State& state) {
    Shop shop;
    shop.InsertAndSort();  // warm: the list has grown to its size
    const int64_t before = g_allocations.load();
    for (auto _ : state) {
        shop.InsertAndSort();
        benchmark::DoNotOptimize(shop.state->gameObjects_.data());
    }
    state.counters["allocs_per_frame"] =
        double(g_allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_SceneInsertAndSort300)->Unit(benchmark::kMicrosecond);

void BM_SceneFrame300(benchmark::State& state) {
    Shop shop;
    Graphics g;
    shop.InsertAndSort();
    shop.state->DrawZSortObjects(&g);
    const int64_t before = g_allocations.load();
    for (auto _ : state) {
        shop.InsertAndSort();
        shop.state->DrawZSortObjects(&g);
    }
    state.counters["allocs_per_frame"] =
        double(g_allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_SceneFrame300)->Unit(benchmark::kMicrosecond);

// A game year of ticks (27,000) with five notices kept queued: as one ends
// a new one joins, so the queue always holds five.
void BM_PopupYear(benchmark::State& state) {
    Shop shop;
    const core::String texts[] = {core::String(u"a"), core::String(u"b"), core::String(u"c"),
                                  core::String(u"d"), core::String(u"e"), core::String(u"f")};
    int32_t next = 0;
    for (; next < 5; ++next)
        shop.state->AddPopup(texts[next], 60);
    for (auto _ : state) {
        for (int32_t tick = 0; tick < 27000; ++tick) {
            shop.state->UpdatePopupBuffer();
            if (shop.state->popupBuffer_.Size() < 5) {
                shop.state->AddPopup(texts[next % 6], 60);
                ++next;
            }
        }
    }
    state.counters["notices"] = double(next);
}
BENCHMARK(BM_PopupYear)->Unit(benchmark::kMillisecond);

}  // namespace
