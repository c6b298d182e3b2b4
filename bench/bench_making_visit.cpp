// One key-driven creation on the headless host over the real start-up, from
// the shop screen's creation entry back to the shop: the introduction talks,
// a stand-in plate window, a base and a topping, the automatic finish, the
// finishing talk and the making-clerk window, the clerk's skill and the end
// countdown, the naming talk, a stand-in tasting party and the experience
// window, and the weekly-bonus notice the shop shows on its return. The new
// game before it is not timed; the host's frames are, once with the host's
// rasterisation skipped (the game's update and draw passes alone; target
// under 100 ms for the creation, the ratio printed) and once rasterised. The
// screen's draw pass is run by hand where the host runs none. Heap
// allocations are counted in the frames where nothing is placed, pushed or
// named.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <chrono>
#include <ctime>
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
#include "tests/game/main/RunWindows.h"

namespace {

using game::making::MakingForm;
using game::state::AppData;
using game::state::WorldState;
using game::windows::SubForm;
using game::windows::WindowKinds;
using sweetshop::test::Assets;
using sweetshop::test::GameRun;
using sweetshop::test::TopKind;

constexpr double kTargetMs = 100;

std::string Travelling() {
    std::string out;
    for (const auto& p : game::sweets::Sweets::GetInstance().haveMaterial_)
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

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}
double WallMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What a frame may change: the form stack, its top and the pieces placed.
struct Shape {
    int32_t stack = -1, pieces = -1;
    const void* top = nullptr;
    static Shape Now() {
        auto* m = game::boot::FormManager::GetInstance();
        return {m ? m->GetFormsNum() : 0, game::sweets::Sweets::GetInstance().haveMaterial_.Size(),
                m ? m->GetTopForm().get() : nullptr};
    }
    bool operator==(const Shape&) const = default;
};

void KeyDrivenCreation(benchmark::State& state, bool raster) {
    Assets assets;
    int64_t frames = 0, quietFrames = 0, quietAllocations = 0, allocatingFrames = 0;
    int64_t screenFrames = 0, screenAllocations = 0;
    double cpuMs = 0, wallMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<GameRun> run;
        run.emplace(assets, std::filesystem::path());
        if (!AtShop(*run)) {
            state.SkipWithError("the shop did not open");
            return;
        }
        WorldState::Get().clerkManage_ = {1, -1, -1, -1, -1, -1};
        WorldState::Get().beforeMakeSantiInfo_ = true;
        run->host->Renderer().SetRasterise(raster);
        state.ResumeTiming();
        const double cpu0 = ThreadCpuMs(), wall0 = WallMs();
        Shape last;
        bool done = false;
        for (int i = 0; i < 20000 && !done; ++i) {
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
                 kind == WindowKinds::TYPE_SAMPLING ||
                 kind == WindowKinds::TYPE_PRODUCTION_GET_EXP ||
                 kind == WindowKinds::TYPE_SPECIAL_WEEKLY_BONUS ||
                 (screen && run->TopId() == AppData::FORMID_MAKING &&
                  MakingForm::S().selectCategory_ != MakingForm::CATEGORY_CLERK &&
                  !screen->CantSelectNowIs())))
                Press(*run);
            const Shape before = Shape::Now();
            const bool onScreen = screen && run->TopId() == AppData::FORMID_MAKING;
            const int64_t allocated = g_allocations.load();
            const int32_t drawn = screen ? screen->draw_ : 0;
            run->host->Run(1);
            // The headless host runs no draw pass here: the screen's is run
            // by hand, without rasterisation (its gain particles arrive in it).
            if (screen && screen == MakingForm::GetInstance() && screen->draw_ == drawn)
                screen->Draw(nullptr);
            ++frames;
            // Quiet: nothing placed, pushed or popped in this frame or the
            // one before (a window's first frames set it up).
            const Shape after = Shape::Now();
            if (before == after && before == last) {
                const int64_t n = g_allocations.load() - allocated;
                ++quietFrames;
                quietAllocations += n;
                allocatingFrames += n > 0;
                if (onScreen) {
                    ++screenFrames;
                    screenAllocations += n;
                }
            }
            last = after;
        }
        cpuMs += ThreadCpuMs() - cpu0;
        wallMs += WallMs() - wall0;
        state.PauseTiming();
        if (!done) {
            const std::string why =
                "the creation did not end at the shop (top " + std::to_string(TopKind()) +
                ", form " + std::to_string(run->TopId()) + ") cat " +
                std::to_string(MakingForm::S().selectCategory_) + " cost " +
                std::to_string(MakingForm::S().costNow_) + "/" +
                std::to_string(MakingForm::S().costMax_) + " pieces " +
                std::to_string(last.pieces) + " wait " +
                std::to_string(MakingForm::S().useSkillBeforeWait_) + " end " +
                std::to_string(MakingForm::S().endPrepare_) + " count " +
                std::to_string(MakingForm::S().endCount_) + " extra " +
                std::to_string(MakingForm::S().endWaitCount_) + " over " +
                std::to_string(game::sweets::Sweets::GetInstance().OverHeight_) + " frame " +
                std::to_string(MakingForm::GetInstance()->frame_) + " draws " +
                std::to_string(MakingForm::GetInstance()->draw_) + Travelling();
            state.SkipWithError(why.c_str());
            return;
        }
        run.reset();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    auto per = [](int64_t a, int64_t b) { return b ? double(a) / double(b) : 0.0; };
    state.counters["frames"] = double(frames) / n;
    state.counters["quiet_frames"] = double(quietFrames) / n;
    state.counters["allocs_per_quiet_frame"] = per(quietAllocations, quietFrames);
    state.counters["quiet_frames_allocating"] = double(allocatingFrames) / n;
    state.counters["allocs_per_quiet_screen_frame"] = per(screenAllocations, screenFrames);
    // On one core: the main thread's processor time. The wall time also
    // waits for the save's fsync and the shop's pictures decoded on the
    // loader threads.
    state.counters["cpu_ms"] = cpuMs / n;
    state.counters["wall_ms"] = wallMs / n;
    state.counters["x_target"] = cpuMs / n / kTargetMs;
}

void BM_KeyDrivenCreationNoRaster(benchmark::State& state) {
    KeyDrivenCreation(state, false);
}
BENCHMARK(BM_KeyDrivenCreationNoRaster)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KeyDrivenCreationRasterised(benchmark::State& state) {
    KeyDrivenCreation(state, true);
}
BENCHMARK(BM_KeyDrivenCreationRasterised)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
