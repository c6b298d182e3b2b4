// One key-driven creation on the headless host over the real start-up, from
// the shop screen's creation entry back to the shop: the introduction talks,
// a stand-in plate window, a base and a topping, the automatic finish, the
// finishing talk and the making-clerk window, the clerk's skill and the end
// countdown, the naming talk, a stand-in tasting party and the experience
// window. The new game before it is not timed; the host's frames are, once
// with the host's rasterisation skipped (the game's update and draw passes
// alone; target under 100 ms for the creation, the ratio printed) and once
// rasterised. The screen's draw pass is run by hand where the host runs none.
// Heap allocations are counted in the frames where nothing is placed, pushed
// or named.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <optional>

#include "game/making/MakingForm.h"
#include "game/making/MaterialLists.h"
#include "game/making/ProductionAreas.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "tests/game/main/GameRun.h"
#include "tests/game/main/MakingStandIns.h"

namespace {

using game::main::SubForm;
using game::main::WindowKinds;
using game::main::WorldState;
using game::making::MakingForm;
using sweetshop::test::AppData;
using sweetshop::test::Assets;
using sweetshop::test::GameRun;

constexpr double kTargetMs = 100;

bool StandInPlate(SubForm& w) {
    if (!game::main::update::Pulse(w, tovel::vanta::ui::Canvas::KEY_SELECT))
        return true;
    auto& s = MakingForm::S();
    const auto& dishes = game::data::WorldSweets::Get().availDish_;
    if (dishes.empty())
        return true;
    const game::data::Material& plate = *dishes[0];
    s.select_ = s.listDishNow_ = 0;
    s.selectCategory_ = MakingForm::CATEGORY_DISH;
    MakingForm::GetInstance()->SetSucret();
    s.selectCategory_ = MakingForm::CATEGORY_MAIN;
    MakingForm::SetMakeOrder(plate.id_);
    s.nowTurn_ = 1;
    game::making::CheckAvailableSucret_Dish(plate.size_);
    const auto& lists = game::data::WorldSweets::Get();
    s.costMax_ = (lists.availMain_.empty() ? 0 : lists.availMain_[0]->cost_) +
                 (lists.availDeco_.empty() ? 0 : lists.availDeco_[0]->cost_);
    w.Pop();
    return true;
}

SubForm* TopWindow() {
    auto* m = game::main::FormManager::GetInstance();
    return m ? dynamic_cast<SubForm*>(m->GetTopForm().get()) : nullptr;
}
int32_t TopKind() {
    SubForm* w = TopWindow();
    return w ? w->type_ : -1;
}

std::string Travelling() {
    std::string out;
    for (const auto& p : game::data::Sweets::GetInstance().haveMaterial_)
        for (const auto& e : p.effect_)
            if (e.addThisParam_ == 1)
                out += " [" + std::to_string(e.id_) + " f" + std::to_string(e.frame_) + "]";
    return out;
}

void Press(GameRun& run) {
    const int f = run.host->FrameCount();
    run.host->Script().KeyDown(f + 1, host::KeyCode::Return);
    run.host->Script().KeyUp(f + 2, host::KeyCode::Return);
}

bool AtShop(GameRun& run) {
    if (!run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }))
        return false;
    run.host->Run(100);
    run.host->Phone().AnswerFep({true, "テスト堂"});
    Press(run);
    return run.RunUntil(
        [&] {
            if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 10 == 0)
                Press(run);
            return run.TopId() == AppData::FORMID_GAME;
        },
        4000);
}

void KeyDrivenCreation(benchmark::State& state, bool raster) {
    Assets assets;
    int64_t frames = 0, quietFrames = 0, quietAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<GameRun> run;
        run.emplace(assets, std::filesystem::path(), [] {
            auto& kinds = game::main::KindRegistry::Get();
            kinds.Update(7, &StandInPlate, {WindowKinds::TYPE_SET_DISH});
            kinds.Update(7, &sweetshop::test::StandInTasting,
                         {WindowKinds::TYPE_TALK_AND_SAMPLING});
        });
        if (!AtShop(*run)) {
            state.SkipWithError("the shop did not open");
            return;
        }
        WorldState::Get().clerkManage_ = {1, -1, -1, -1, -1, -1};
        WorldState::Get().beforeMakeSantiInfo_ = true;
        run->host->Renderer().SetRasterise(raster);
        state.ResumeTiming();
        int32_t stack = -1, pieces = -1;
        bool done = false;
        for (int i = 0; i < 20000 && !done; ++i) {
            auto* m = game::main::FormManager::GetInstance();
            const int32_t nowStack = m ? m->GetFormsNum() : 0;
            const int32_t nowPieces = game::data::Sweets::GetInstance().haveMaterial_.Size();
            const bool quiet = nowStack == stack && nowPieces == pieces;
            stack = nowStack;
            pieces = nowPieces;
            MakingForm* screen = MakingForm::GetInstance();
            const int32_t kind = TopKind();
            if (screen && run->TopId() == AppData::FORMID_GAME && MakingForm::S().endPrepare_) {
                done = true;
                break;
            }
            if (run->host->FrameCount() % 6 == 0 &&
                (kind == WindowKinds::TYPE_TALK || kind == WindowKinds::TYPE_SET_DISH ||
                 kind == WindowKinds::TYPE_TALK_AND_CLERK ||
                 kind == WindowKinds::TYPE_MAKING_CLERK ||
                 kind == WindowKinds::TYPE_TALK_AND_SAMPLING ||
                 kind == WindowKinds::TYPE_PRODUCTION_GET_EXP ||
                 (screen && run->TopId() == AppData::FORMID_MAKING &&
                  MakingForm::S().selectCategory_ != MakingForm::CATEGORY_CLERK &&
                  !screen->CantSelectNowIs())))
                Press(*run);
            const int64_t before = g_allocations.load();
            const int32_t drawn = screen ? screen->draw_ : 0;
            run->host->Run(1);
            // The headless host runs no draw pass here: the screen's is run
            // by hand, without rasterisation (its gain particles arrive in it).
            if (screen && screen == MakingForm::GetInstance() && screen->draw_ == drawn)
                screen->Draw(nullptr);
            ++frames;
            if (quiet) {
                ++quietFrames;
                quietAllocations += g_allocations.load() - before;
            }
        }
        state.PauseTiming();
        if (!done) {
            const std::string why =
                "the creation did not end at the shop (top " + std::to_string(TopKind()) +
                ", form " + std::to_string(run->TopId()) + ") cat " +
                std::to_string(MakingForm::S().selectCategory_) + " cost " +
                std::to_string(MakingForm::S().costNow_) + "/" +
                std::to_string(MakingForm::S().costMax_) + " pieces " + std::to_string(pieces) +
                " wait " + std::to_string(MakingForm::S().useSkillBeforeWait_) + " end " +
                std::to_string(MakingForm::S().endPrepare_) + " count " +
                std::to_string(MakingForm::S().endCount_) + " extra " +
                std::to_string(MakingForm::S().endWaitCount_) + " over " +
                std::to_string(game::data::Sweets::GetInstance().OverHeight_) + " frame " +
                std::to_string(MakingForm::GetInstance()->frame_) + " draws " +
                std::to_string(MakingForm::GetInstance()->draw_) + Travelling();
            state.SkipWithError(why.c_str());
            return;
        }
        run.reset();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["frames"] = double(frames) / n;
    state.counters["quiet_frames"] = double(quietFrames) / n;
    state.counters["allocs_per_quiet_frame"] =
        quietFrames ? double(quietAllocations) / double(quietFrames) : 0;
    state.counters["x_target"] = benchmark::Counter(
        n * kTargetMs * 1e-3, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_KeyDrivenCreationNoRaster(benchmark::State& state) {
    KeyDrivenCreation(state, false);
}
BENCHMARK(BM_KeyDrivenCreationNoRaster)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_KeyDrivenCreationRasterised(benchmark::State& state) {
    KeyDrivenCreation(state, true);
}
BENCHMARK(BM_KeyDrivenCreationRasterised)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
