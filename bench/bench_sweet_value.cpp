// The making screen's candidate preview, one frame: for every material, the
// shared 15-piece sweet copied into a scratch sweet that keeps its pieces'
// storage, the candidate added, its combos tallied (CheckDecolateComp) and
// the evolution preview asked (CheckEvolveNoAffect). And the recipe book's
// records: 96 recipes of 10 pieces written and read back. Heap allocations
// are counted after the first frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/CountingAllocator.h"
#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"

namespace {

using game::sweets::Material;
using game::sweets::MaterialList;
using game::sweets::Sweets;

void Fresh() {
    game::state::GameContext::Rebuild();
    game::state::WorldState::Rebuild();
    game::state::MakingState::Rebuild();
    MaterialList::Create();
    // Every evolution discovered, so the preview tests every row to the end.
    for (auto& f : game::state::WorldState::Get().flag_list)
        f = true;
}

// A plate, a sponge and a run of toppings and sauces, all landed.
void Build(Sweets& s, int32_t pieces) {
    static constexpr int32_t kTop[] = {9, 10, 4, 11, 57, 31, 16, 37, 97, 14, 62, 86, 17, 66};
    s.AddMaterial(3);
    s.AddMaterial(0);
    for (int32_t i = 2; i < pieces; i++)
        s.AddMaterial(kTop[(i - 2) % 14]);
    for (Material& m : s.haveMaterial_)
        m.emitEffect_ = true;
    s.UpdateWithoutEffect();
}

void BM_CandidatePreview(benchmark::State& state) {
    Fresh();
    Sweets& shared = Sweets::GetInstance();
    Build(shared, 15);
    auto scratch = core::New<Sweets>();
    std::vector<core::Ref<Material>> candidates;
    for (int32_t id = 0; id < Material::MATERIAL_MASTER; id++)
        candidates.push_back(core::New<Material>(id));
    int64_t marked = 0;
    auto frame = [&] {
        for (const auto& c : candidates) {
            shared.CopySweets(*scratch);
            scratch->AddMaterial(c->id_);
            marked += scratch->CheckDecolateComp(true, false, scratch->haveMaterial_.LastElement());
            marked += shared.CheckEvolveNoAffect(*c);
        }
    };
    frame();
    const int64_t before = g_allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        frames++;
    }
    benchmark::DoNotOptimize(marked);
    state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames);
}
BENCHMARK(BM_CandidatePreview)->Unit(benchmark::kMicrosecond);

std::vector<core::Ref<Sweets>> Recipes() {
    std::vector<core::Ref<Sweets>> book;
    for (int32_t r = 0; r < 96; r++) {
        auto s = core::New<Sweets>();
        Build(*s, 10);
        s->name_ = core::String(u"いちごのショート");
        s->trendBoostMonth_.fill(3);
        book.push_back(s);
    }
    return book;
}

void BM_RecipeRecordsWrite(benchmark::State& state) {
    Fresh();
    const auto book = Recipes();
    int64_t bytes = 0;
    for (auto _ : state) {
        auto os = core::New<java::io::ByteArrayOutputStream>();
        for (const auto& s : book)
            s->Serialize(*os);
        bytes = os->Size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_RecipeRecordsWrite)->Unit(benchmark::kMicrosecond);

void BM_RecipeRecordsRead(benchmark::State& state) {
    Fresh();
    const auto book = Recipes();
    auto os = core::New<java::io::ByteArrayOutputStream>();
    for (const auto& s : book)
        s->Serialize(*os);
    const auto bytes = os->ToByteArray();
    for (auto _ : state) {
        auto in = core::New<java::io::ByteArrayInputStream>(bytes);
        for (int32_t r = 0; r < 96; r++) {
            auto s = core::New<Sweets>();
            s->Deserialize(*in);
            benchmark::DoNotOptimize(s->mostHeight_);
        }
    }
}
BENCHMARK(BM_RecipeRecordsRead)->Unit(benchmark::kMicrosecond);

}  // namespace
