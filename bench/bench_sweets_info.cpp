// The sweets information window on its main page for a ten-piece recipe,
// and the tasting party at frame 150 (the result panel up, every taster
// done): one update and one draw each, recorded into the renderer's meshes
// without rasterising. Target: under 100 us a frame each on one core, and
// no heap allocation after the first frame.

#include "bench/WindowRig.h"
#include "game/contest/TastingParty.h"
#include "game/making/RecipeBox.h"
#include "game/persons/Roster.h"
#include "game/sweets/Sweets.h"
#include "game/windows/recipe/SweetsInfo.h"

namespace {

using game::state::AppData;
using game::sweets::Sweets;
using game::windows::SubForm;

struct InfoWorkload : windowrig::Workload {
    InfoWorkload() { game::persons::CreateAllCharaData(); }
    windowrig::PersonSets persons;
};

// Update and draw of the top window, the frame counter put back to frame
// before each update so every iteration shows the same moment.
void MeasureUpdateAndDraw(benchmark::State& state, InfoWorkload& w, SubForm& window,
                          int32_t frame) {
    for (int i = 0; i < 5; ++i) {
        window.frame_ = frame;
        window._update();
        w.Frame();
    }
    w.drawAllocs = 0;
    int64_t frames = 0, updateAllocs = 0;
    double seconds = 0;
    auto& renderer = w.rig.host.Renderer();
    renderer.SetRasterise(false);
    for (auto _ : state) {
        window.frame_ = frame;
        const int64_t before = g_allocations.load();
        const auto start = std::chrono::steady_clock::now();
        window._update();
        const double updated =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        updateAllocs += g_allocations.load() - before;
        const double s = updated + w.Frame();
        state.SetIterationTime(s);
        seconds += s;
        ++frames;
    }
    renderer.SetRasterise(true);
    state.counters["allocs/frame"] = double(w.drawAllocs + updateAllocs) / double(frames);
    state.counters["target_us"] = 100;
    state.counters["time/target"] = seconds * 1e6 / double(frames) / 100;
}

void BM_RecipeInfoMainPage(benchmark::State& state) {
    InfoWorkload w;
    auto recipe = core::New<Sweets>();
    recipe->name_ = core::String(u"いちごのタルト");
    recipe->AddMaterial(3);
    for (int32_t i = 0; i < 9; ++i)
        recipe->AddMaterial(i % 2 == 0 ? 0 : 4);
    recipe->finalAppearance_ = 420;
    recipe->finalTaste_ = 1250;
    recipe->finalFlavor_ = 310;
    recipe->bonusTaste_ = 40;
    recipe->bonusSellPrice_ = 30;
    recipe->popChild_man_ = 60;
    recipe->popYoung_woman_ = 80;
    recipe->haveOrder_ = 1;
    game::making::AddNewRecipe(*recipe, true);
    SubForm::Shared().manage.selected_ = 0;
    auto window = game::windows::recipe::MakeSucretInfoWindow(core::String(u"ダミー"),
                                                              game::making::GetSelectRecipe(0));
    w.Open(window);
    MeasureUpdateAndDraw(state, w, *window, 24);
}
BENCHMARK(BM_RecipeInfoMainPage)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_TastingPartyFrame150(benchmark::State& state) {
    InfoWorkload w;
    Sweets& made = Sweets::GetInstance();
    made.ResetToNew();
    made.AddMaterial(3);
    made.AddMaterial(0);
    made.AddMaterial(4);
    made.finalAppearance_ = 500;
    made.finalTaste_ = 900;
    made.finalFlavor_ = 640;
    made.calory_ = 300;
    auto window = game::contest::MakeSamplingForm(core::String(u""));
    w.Open(window);
    MeasureUpdateAndDraw(state, w, *window, 149);
}
BENCHMARK(BM_TastingPartyFrame150)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
