// The per-frame path every game screen takes: the game form manager's hooks
// around the update, the form base's Update and Draw for a stack of three
// forms, and ten soft-label tests; and the comma text of a 12-digit amount.
// Heap allocations are counted per frame and per text.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "framework/app/FormHooks.h"
#include "framework/render/Canvas.h"
#include "game/boot/FormManager.h"
#include "game/boot/MyFormBase.h"
#include "game/state/AppData.h"
#include "tests/game/NoSaveStore.h"

namespace {

using game::boot::FormManager;
using game::boot::MyFormBase;
using game::state::AppData;

using NoStore = sweetshop::test::NoSaveStore;

class Screen : public MyFormBase {
  public:
    explicit Screen(int32_t id) : MyFormBase(id) {}
    bool IsShowLowerForm() override { return true; }
};

void BM_GameFormFrame(benchmark::State& state) {
    struct Quiet : tovel::vanta::form::FormHooks {
    } hooks;
    tovel::vanta::form::FormHooks::Install(&hooks);
    game::state::AppDataSetup setup;
    setup.store = core::New<NoStore>();
    core::Ref<AppData> app = AppData::Create(setup);
    app->InitSystemSaveData();
    app->SetSaveData(AppData::NewSaveData());
    // Labels on the left and right keys and a pulse on the unlabelled third,
    // which no check takes: every test walks all its steps.
    auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
    canvas->SetSoftLabel(0, core::String(u"決定"));
    canvas->SetSoftLabel(1, core::String(u"戻る"));
    canvas->SetSoftLabel(2, core::String());
    canvas->KeyClickImmediate(AppData::KEY_SOFT3);
    {
        auto manager = core::New<FormManager>();
        core::Ref<Screen> forms[3] = {core::New<Screen>(AppData::FORMID_GAME),
                                      core::New<Screen>(AppData::FORMID_RANK),
                                      core::New<Screen>(AppData::FORMID_SUB)};
        for (auto& f : forms)
            manager->Push(f);
        for (int i = 0; i < 3; ++i) {
            manager->Execute();
            manager->OnDraw();
        }
        int32_t pushed = 0;
        const int64_t before = g_allocations.load();
        for (auto _ : state) {
            manager->PreUpdate();
            for (auto& f : forms)
                f->Update();
            manager->Updated();
            for (auto& f : forms)
                f->Draw(nullptr);
            for (int32_t i = 0; i < 10; ++i)
                pushed += app->IsPushSoftLabel(i % 4);
        }
        benchmark::DoNotOptimize(pushed);
        state.counters["allocs_per_frame"] =
            double(g_allocations.load() - before) / double(state.iterations());
        manager->RemoveAllForms();
        manager->Execute();
    }
    canvas->GetCurrentKeypad()->ClearKeyBuffer();
    tovel::vanta::form::FormHooks::Install(nullptr);
}
BENCHMARK(BM_GameFormFrame)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_CommaSeparate12Digits(benchmark::State& state) {
    const int64_t before = g_allocations.load();
    int64_t amount = 123456789012;
    for (auto _ : state) {
        core::String text = AppData::CommaSeparate(amount);
        benchmark::DoNotOptimize(text);
        amount ^= 1;
    }
    state.counters["allocs_per_text"] =
        double(g_allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_CommaSeparate12Digits)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
