// The trip place window drawn over the order screen on the headless host's
// software renderer at 240 x 300, steady state: the order screen's backdrop,
// rows, slots and status strip beneath the place window's details page.
// Target: under 1 ms a frame on one core, and no heap allocation after the
// first frame (the texts are built once and kept).

#include "bench/WindowRig.h"
#include "game/making/RecipeBox.h"
#include "game/windows/travel/TripPlanWindows.h"

namespace {

using game::windows::SubForm;

void BM_PlaceWindowOverTheOrderScreen(benchmark::State& state) {
    windowrig::Workload w;
    auto& world = game::state::WorldState::Get();
    world.SetFlag(game::state::Flag::FLAG_FIRST_OPEN_GYOUSYOU);
    auto place = game::windows::travel::MakeSelectPlaceForm();
    w.Open(place);
    windowrig::MeasureDraw(state, w, 1000);
}
BENCHMARK(BM_PlaceWindowOverTheOrderScreen)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
