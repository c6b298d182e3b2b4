// The sweet being made, per frame: the animated update and the pieces' draw
// pass of a landed 20-piece sweet (resting rows, the combo tally over cleared
// flags, particles running), and the recalculation of a 12-piece sweet.
// Heap allocations are counted once the particles exist.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"

namespace {

using game::data::effect::Effect;
using game::sweets::Material;
using game::sweets::Sweets;

// A varied stack: sizes, depths, colours, fruit and texture that meet
// several combo rules, none over height.
void Build(Sweets& s, int32_t pieces) {
    for (int32_t i = 0; i < pieces; i++) {
        Material& m = s.haveMaterial_.AddNew();
        m.id_ = i == 0 ? 3 : 200 + i;
        m.imgId_ = 1000 + i;
        m.genre_ = i == 0       ? Material::GENRE_DISH
                   : i % 5 == 1 ? Material::GENRE_MAIN
                                : Material::GENRE_DECO;
        m.size_ = i % 4;
        m.imgDepth_ = i % 3;
        m.height_ = 5;
        m.fruit_ = i % 2;
        m.temperature_ = 5 + i % 9;
        m.tex_ = i % 3 - 1;
        m.colorR_ = i % 2, m.colorW_ = (i + 1) % 2, m.colorY_ = i % 3 == 0;
        m.calory_ = 20 + i, m.sweet_ = i % 2;
        m.wayou_ = (i % 3 - 1) * 20;
        m.emitEffect_ = true;
        m.x_ = 0;
        m.y_ = 174;
        m.vy_ = 0;
    }
}

void BM_SweetAnimatedFrame(benchmark::State& state) {
    game::state::GameContext::Rebuild();
    game::state::WorldState::Rebuild();
    game::state::MakingState::Rebuild();
    Sweets& s = Sweets::GetInstance();
    Build(s, 20);
    s.AdjustSweetsGround();
    for (Material& m : s.haveMaterial_) {
        m.y_ = m.groundNow_;
        for (int32_t k = 0; k < 6; k++)
            m.effect_.emplace_back(Effect::ID_STAR + k % 2, 1 + k % 3, 61, 100);
    }
    auto frame = [&s] {
        for (Material& m : s.haveMaterial_)
            m.checkedComp_ = false;
        s.Update();
        for (Material& m : s.haveMaterial_) {
            m.Draw(nullptr);
            m.DrawEffect(nullptr);
        }
    };
    frame();
    const int64_t before = g_allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        frames++;
    }
    benchmark::DoNotOptimize(s.comboCount);
    state.counters["combos"] = s.comboCount;
    state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames);
}
BENCHMARK(BM_SweetAnimatedFrame);

void BM_SweetRecalculation(benchmark::State& state) {
    game::state::GameContext::Rebuild();
    Sweets s;
    Build(s, 12);
    s.UpdateWithoutEffect();
    const int64_t before = g_allocations.load();
    int64_t runs = 0;
    for (auto _ : state) {
        s.UpdateWithoutEffect();
        benchmark::DoNotOptimize(s.calory_);
        runs++;
    }
    state.counters["allocs/run"] = double(g_allocations.load() - before) / double(runs);
}
BENCHMARK(BM_SweetRecalculation);

}  // namespace
