// The shop's windows on the headless host's software renderer, over a
// filled background: the interior selection window with its tiled moving
// backdrop (the roof, three owned styles) and the customer card of a
// discovered customer, each timed through Graphics without the rasterising.
// Target: under 300 us a frame each on one core, and no heap allocation in
// the steady state (the owned styles are listed into the window's own
// buffer at every draw).

#include "bench/WindowRig.h"
#include "game/persons/Human.h"
#include "game/save/SaveParts.h"
#include "game/windows/manage/ShopWindows.h"

namespace {

using game::state::AppData;
using game::windows::SubForm;

struct ShopWorkload : windowrig::Workload {
    ShopWorkload() {
        game::windows::manage::InstallShopWindowKinds();
        AppData::Context().resFurniture_ = windowrig::Set("furniture", "furniture.dat");
        auto& pool = game::save::HeldWorld::Get().humans_;
        pool.clear();
        for (int32_t id = 0; id < 90; ++id) {
            auto h = core::New<game::persons::Human>();
            h->id_ = id;
            pool.push_back(h);
        }
        auto& c = static_cast<game::persons::Human&>(*pool[30]);
        c.comeAmountLimit_ = 2;
        c.name_ = core::String(u"さくら");
        c.money_lv_ = 12;
        c.satisfaction_ = 640;
        c.defaultMoney_ = 3200;
        SubForm::Shared().core.humanId_ = -1;
    }
    ~ShopWorkload() {
        auto& furniture = AppData::Context().resFurniture_;
        if (furniture)
            furniture->Dispose();
        furniture = nullptr;
        game::save::HeldWorld::Get().humans_.clear();
    }
};

void BM_InteriorRoofFrame(benchmark::State& state) {
    ShopWorkload w;
    AppData::FirstInitInteriorAvail();
    for (int32_t id : {2, 5})
        AppData::EnableInterior(AppData::INTERIOR_KIND_YANE, id);
    auto window = SubForm::MakeOwnedWindow(game::windows::WindowKinds::TYPE_INTERIOR_SELECT_YANE);
    w.Open(window);
    window->frame_ = 37;  // the backdrop part-way through its drift
    windowrig::MeasureDraw(state, w, 300);
}
BENCHMARK(BM_InteriorRoofFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_CustomerCardFrame(benchmark::State& state) {
    ShopWorkload w;
    w.Open(SubForm::MakeOwnedWindow(game::windows::WindowKinds::TYPE_CUSTOMER_DATA));
    windowrig::MeasureDraw(state, w, 300);
}
BENCHMARK(BM_CustomerCardFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
