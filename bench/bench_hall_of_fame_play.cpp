// A five-judge hall-of-fame challenge played by keys on the headless host
// over the real start-up, from its set-up on the making screen to the
// success window: each judge gets pieces from successive rows until its
// budget is used up and the sweet serves itself. The borders are lowered so
// that every judge is satisfied; a judge whose lists run short of its budget
// is served by the right soft key. The new game, the way to the list and a
// first challenge played the same way (a warm-up that fills the run's caches:
// the renderer's materials and meshes, the glyphs, the pieces' particle
// room) are not timed; the frames of the second challenge are, with the
// host's rasterisation skipped (the game's update and draw passes alone).
// The boot thread's pace moves only the frame at which the shop settles: the
// random sequence is seeded as each challenge is confirmed, so every run
// plays the same frames. Targets: under 50 us a frame on average and under
// 250 ms in all; heap allocations are counted in the frames where no window
// opens or closes and no piece is placed.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <ctime>
#include <optional>

#include "game/data/Dendou.h"
#include "game/halloffame/ChallengeList.h"
#include "game/making/MakingForm.h"
#include "game/state/MakingState.h"
#include "game/sweets/Sweets.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "tests/game/main/GameRun.h"
#include "tests/game/main/RunWindows.h"

namespace {

using game::making::MakingForm;
using game::state::AppData;
using game::state::WorldState;
using game::windows::WindowKinds;
using sweetshop::test::Assets;
using sweetshop::test::GameRun;
using sweetshop::test::TopKind;
using K = host::KeyCode;

constexpr double kTargetFrameUs = 50, kTargetMs = 250;

void Press(GameRun& run, K key = K::Return) {
    const int f = run.host->FrameCount();
    run.host->Script().KeyDown(f + 1, key);
    run.host->Script().KeyUp(f + 2, key);
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

bool AtShop(GameRun& run) {
    if (!run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }))
        return false;
    run.host->Run(100);
    run.host->Phone().AnswerFep({true, "テスト堂"});
    Press(run);
    // Until the shop has been on top with no window, and with the server
    // time known, for 30 frames in a row (the talks it opens after its first
    // frames read): the boot thread's pace moves only the frame at which
    // that holds.
    int quiet = 0;
    return run.RunUntil(
        [&] {
            const bool still = run.TopId() == AppData::FORMID_GAME && TopKind() == -1 &&
                               run.State().CheckGetServerTimeIs();
            quiet = still ? quiet + 1 : 0;
            if (!still && run.host->FrameCount() % 10 == 0)
                Press(run);
            return quiet >= 30;
        },
        4000);
}

// The five-judge challenge alone on the list, taken from the sub-menu.
bool Taken(GameRun& run) {
    WorldState& w = WorldState::Get();
    w.SetFlag(game::state::Flag::FLAG_DENDOU_APPEAR);
    w.SetFlag(game::state::Flag::FLAG_FIRST_DENDOU);
    game::trip::Trip::SetMakePointLimit(19);
    game::trip::Trip::SetMakePointNow(19);
    game::data::Dendou d;
    d.endTerm_ = AppData::GetNowRealTime() + 50000;
    d.judgeAmount_ = 5;
    d.diff_ = 1;
    d.needMakeP_ = 1;
    game::data::DendouOffers::Get().availDendouAll_.assign(1, d);
    MakingForm::S().DENDOU_BORDER_DIFF_1 = {5, 5, 5, 5, 5};
    int waited = 0;
    bool seeded = false;
    return run.RunUntil(
        [&] {
            if (run.host->FrameCount() % 8 == 0) {
                const int kind = TopKind();
                if (kind == WindowKinds::TYPE_DENDOU || kind == WindowKinds::TYPE_DIALOG ||
                    kind == WindowKinds::TYPE_TALK) {
                    if (kind == WindowKinds::TYPE_DIALOG && !seeded) {
                        AppData::SetRandomSeed(95);
                        seeded = true;
                    }
                    Press(run);
                } else if (run.TopId() == AppData::FORMID_GAME && kind == -1 && waited % 64 == 0) {
                    // The sub-menu's entry, again if the shop let a press go.
                    w.mainMenuOn_ = true;
                    w.nowAndroidMenuSelect_ = 0;
                    w.subMenuSelect_ = 3;
                    Press(run);
                }
                ++waited;
            }
            return run.TopId() == AppData::FORMID_MAKING;
        },
        2000);
}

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

// What one challenge's frames cost, quiet frames being those in which no
// window opens or closes and no piece is placed.
struct Played {
    int64_t frames = 0, quietFrames = 0, quietAllocations = 0;
};

// The challenge on the making screen played by keys until its success window.
bool Play(GameRun& run, Played& out) {
    bool down = false;
    int idle = 0;
    Shape last;
    for (int i = 0; i < 40000; ++i) {
        MakingForm* screen = MakingForm::GetInstance();
        if (TopKind() == WindowKinds::TYPE_EVENT)
            return true;
        const bool choosable =
            screen && run.TopId() == AppData::FORMID_MAKING && !screen->CantSelectNowIs();
        idle = choosable ? idle + 1 : 0;
        if (run.host->FrameCount() % 4 == 0) {
            if (TopKind() == WindowKinds::TYPE_DIALOG) {
                Press(run);
            } else if (idle > 160) {
                // The lists ran short of the budget: served by the key.
                Press(run, K::RightShift);
                idle = 0;
            } else if (choosable) {
                Press(run, down ? K::DownArrow : K::Return);
                down = !down;
            }
        }
        const Shape before = Shape::Now();
        const int64_t allocated = g_allocations.load();
        run.host->Run(1);
        ++out.frames;
        const Shape after = Shape::Now();
        if (before == after && before == last) {
            ++out.quietFrames;
            out.quietAllocations += g_allocations.load() - allocated;
        }
        last = after;
    }
    return false;
}

// From the success window through the prize window's talk to the shop.
bool BackAtShop(GameRun& run) {
    return run.RunUntil(
        [&] {
            if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 10 == 0)
                Press(run);
            return run.TopId() == AppData::FORMID_GAME && TopKind() == -1;
        },
        4000);
}

void BM_FiveJudgeChallenge(benchmark::State& state) {
    Assets assets;
    int64_t frames = 0, quietFrames = 0, quietAllocations = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<GameRun> run;
        // A Monday noon: the list needs the server time.
        run.emplace(assets, std::filesystem::path(), nullptr, 300,
                    1767225600000LL + (4 * 24 + 12) * 3600000LL);
        // A first challenge, untimed, fills the run's caches: the renderer's
        // materials and meshes, the glyphs, the pieces' particle room.
        Played warmUp;
        if (!AtShop(*run) || !Taken(*run)) {
            state.SkipWithError("the challenge did not start");
            return;
        }
        run->host->Renderer().SetRasterise(false);
        if (!Play(*run, warmUp) || !BackAtShop(*run) || !Taken(*run)) {
            state.SkipWithError("the second challenge did not start");
            return;
        }
        state.ResumeTiming();
        const double cpu0 = ThreadCpuMs();
        Played played;
        const bool done = Play(*run, played);
        cpuMs += ThreadCpuMs() - cpu0;
        state.PauseTiming();
        if (!done) {
            state.SkipWithError(
                ("no success; stage " + std::to_string(MakingForm::S().dendouJudgeNowStage_))
                    .c_str());
            return;
        }
        frames += played.frames;
        quietFrames += played.quietFrames;
        quietAllocations += played.quietAllocations;
        run.reset();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["frames"] = double(frames) / n;
    state.counters["cpu_ms"] = cpuMs / n;
    state.counters["us_per_frame"] = frames ? cpuMs * 1e3 / double(frames) : 0;
    state.counters["x_target_frame"] = frames ? cpuMs * 1e3 / double(frames) / kTargetFrameUs : 0;
    state.counters["x_target_total"] = cpuMs / n / kTargetMs;
    state.counters["allocs_per_quiet_frame"] =
        quietFrames ? double(quietAllocations) / double(quietFrames) : 0;
}
BENCHMARK(BM_FiveJudgeChallenge)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
