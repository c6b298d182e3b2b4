// The materials of a hall-of-fame challenge for five judges whose liked
// kinds cover every need, over the full material master: the bases, the
// fifteen counters and every pick with its fallback. The game's own
// sequence draws; the pick turn runs on from call to call, as in play.
#include <benchmark/benchmark.h>

#include "game/halloffame/ChallengeMaterials.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"

namespace {

void BM_ChallengeMaterialsFiveJudges(benchmark::State& state) {
    game::state::WorldState::Reset();
    game::sweets::MaterialList::Create();
    auto& s = game::state::MakingState::Get();
    s.dendouJudgeMax_ = 5;
    s.dendouJudge1_like = {0, 1, 2, 3};
    s.dendouJudge2_like = {4, 5, 6, 7};
    s.dendouJudge3_like = {8, 9, 10, 11};
    s.dendouJudge4_like = {12, 13, 14, 15};
    s.dendouJudge5_like = {1, 6, 9, 12};
    for (auto _ : state) {
        game::halloffame::CheckAvailableDendouSucret(5, 10);
        benchmark::DoNotOptimize(game::sweets::WorldSweets::Get().availDeco_.size());
    }
}
BENCHMARK(BM_ChallengeMaterialsFiveJudges)->Unit(benchmark::kMicrosecond);

}  // namespace
