// The tasting's frames without rasterisation (the drawing goes to a canvas
// that only counts): the four eat-in tables and their gauges with the shop's
// eaters seated, and a hall-of-fame judge's whole frame while it tastes (its
// update, UpdateDendouLimited, about 30 notes in flight, the like icons and
// the balloon drawn). Targets: 3 us and 5 us a frame; x_target is the ratio
// to the target. Heap allocations after the warm-up are counted (the target
// is none, once the notes' list has reached its peak).

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "game/floor/EatTables.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/Painter.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "tests/game/NoSaveStore.h"
#include "tests/game/drawing/BuiltSets.h"

namespace {

using game::persons::Human;
using game::state::AppData;
namespace fl = game::floor;
namespace pe = game::persons;
using tovel::vanta::ui::ResourceManager;

// Takes every call and draws nothing.
class NullPainter final : public game::state::Painter {
  public:
    // Both DrawImage and DrawScaledImage add one here, whatever the image; the count is never
    // reset, so frames run before the timed loop are included.
    int64_t images = 0;
    bool CheckLocalMatrix() override { return false; }
    void PushTranslation(float, float) override {}
    void PopMatrix() override {}
    // The origin comes back through the references, so both must be written even though nothing is
    // drawn; otherwise the caller would go on with whatever its variables held.
    void BeginLocalCoordination(float& x, float& y) override { x = y = 0; }
    void BeginLocalCoordinationAt(float, float) override {}
    void EndLocalCoordination() override {}
    int32_t GetRenderModeOperator() override { return 0; }
    int32_t GetRenderModeSrcRatio() override { return 255; }
    void PushRenderMode(int32_t, int32_t, int32_t) override {}
    void PopRenderMode() override {}
    void PushBlendMode(int32_t, int32_t) override {}
    void PopBlendMode() override {}
    // The colour is kept, unlike the other drawing state, so code that reads it, changes it and
    // puts it back gets its own value again.
    void SetColor(int32_t c) override { color_ = c; }
    int32_t GetColor() override { return color_; }
    void FillRect(float, float, float, float) override {}
    void DrawRect(float, float, float, float) override {}
    void DrawLine(float, float, float, float, float) override {}
    void SetFlipMode(int32_t) override {}
    void DrawImage(tovel::vanta::ui::SebImage*, float, float, int32_t, int32_t, int32_t,
                   int32_t) override {
        ++images;
    }
    void DrawScaledImage(tovel::vanta::ui::SebImage*, float, float, float, float, int32_t, int32_t,
                         int32_t, int32_t) override {
        ++images;
    }
    void SetDepth(float) override {}
    void DrawString(const String&, float, float, int32_t) override {}
    // A fixed 6 units per character stands in for font metrics: a text of length 5 measures 30,
    // and an empty one 0.
    int32_t StringWidth(const String& s) override { return 6 * s.Length(); }
    int32_t FontHeight() override { return 12; }
    int32_t FontSize() override { return 12; }
    void SetFontSize(int32_t) override {}
    void DrawTextBox(const String&, float, float, float, float, int32_t, int32_t,
                     int32_t) override {}
    void DrawBalloon(tovel::vanta::ui::Balloon&, float, float) override {}
    void PushClip(float, float, float, float) override {}
    void PopClip() override {}
    // Points into this object, so it is valid only while the painter lives. PushClip and PopClip
    // leave the rectangle as it is.
    const int32_t* GetClip() override { return clip_; }
    float GetScale() const override { return 100; }
    int32_t GetOriginX() const override { return 0; }
    int32_t GetOriginY() const override { return 0; }
    void PushOrigin(float, float) override {}
    void PopOrigin() override {}
    tovel::vanta::ui::Graphics* GetGraphics() override { return nullptr; }

  private:
    int32_t color_ = 0;
    int32_t clip_[4] = {0, 0, 240, 300};
};

// The name is joined to the assets directory fixed at build time, so "com.dat" is read from
// Data/com.dat beneath it.
core::Ref<ResourceManager> LoadSet(const char* name) {
    return sweetshop::test::LoadBuiltSet(std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data" /
                                         name);
}

// The game state a benchmark needs, set up anew for each run. Much of it lives in shared objects
// reached through Get() or Current(), so a Rig must be constructed before any person is fetched or
// any making state is set, and must outlive their use.
struct Rig {
    core::Ref<AppData> app;
    Rig() {
        game::state::AppDataSetup setup;
        setup.store = core::New<sweetshop::test::NoSaveStore>();
        app = AppData::Create(setup);
        app->SetSaveData(AppData::NewSaveData());
        game::state::WorldState::Reset();
        game::state::MakingState::Rebuild();
        // HeldWorld is shared between runs, so people left in it are removed before the roster is
        // created.
        game::save::HeldWorld::Get().humans_.clear();
        game::save::HeldWorld::Get().clerk_.clear();
        pe::CreateAllCharaData();
        auto& c = game::state::GameContext::Current();
        // These sets are held by the shared context and not by the Rig; the next Rig assigns over
        // them.
        c.resCom_ = LoadSet("com.dat");
        c.resBox_ = LoadSet("box.dat");
        c.resEffect_ = LoadSet("effect.dat");
        c.resMaterial_ = LoadSet("material.dat");
    }
    // Empties the shared lists again, as they outlive this object and would otherwise carry this
    // run's people into later benchmarks.
    ~Rig() {
        game::save::HeldWorld::Get().humans_.clear();
        game::save::HeldWorld::Get().clerk_.clear();
    }
};

// Times whole batches: one benchmark iteration is framesPerBatch frames, and the counters bring
// that back to one frame. With 1000 frames taking 6 ms, us_per_frame is 6, and x_target is 2 for a
// 3 us target. framesPerBatch must be above zero, and the benchmark must be registered with
// UseManualTime for SetIterationTime to count.
template <class Frame>
void Time(benchmark::State& state, double targetUs, int32_t framesPerBatch, Frame&& frame) {
    for (int32_t f = 0; f < framesPerBatch; ++f)
        frame(f);  // warm-up: the notes' list at its peak
    int64_t allocations = 0, frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        // Read before the clock starts, and again after it stops, so the counter's own loads stay
        // out of the measured time.
        const int64_t before = g_allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        // The frame number starts at 0 again in each batch, but whatever the callback changes
        // carries over from the batch before.
        for (int32_t f = 0; f < framesPerBatch; ++f)
            frame(f);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        state.SetIterationTime(took.count());
        seconds += took.count();
        frames += framesPerBatch;
    }
    const double us = seconds * 1e6 / double(frames);
    state.counters["us_per_frame"] = us;
    state.counters["x_target"] = us / targetUs;
    // A total over all timed batches, not a figure per frame.
    state.counters["allocations"] = double(allocations);
}

void BM_EatTablesAndGauges(benchmark::State& state) {
    Rig rig;
    const int32_t ids[4] = {30, 31, 32, 33};
    for (int32_t t = 0; t < 4; ++t) {
        Human& h = *pe::PoolPerson(ids[t]);
        // Person and table are linked both ways: the table's slot holds the person's id, and
        // nowEatTableID_ below holds the table's index.
        game::state::WorldState::Get().eatTableAvailable[size_t(t)] = ids[t];
        h.exist_ = true;
        h.x_ = float(Human::TABLE0_X + 44 * t);
        h.y_ = float(Human::TABLE0_Y);
        h.state_ = Human::STATE_EAT;
        h.nowEatTableID_ = t;
        // The tables differ on purpose-made values: sweets 10, 17, 24 and 31, amounts 1, 2, 3 and
        // 1, drinks 1, 2, 1 and 2, with the level-up flag on the last table only.
        h.purchaseSweetsID_ = 10 + 7 * t;
        h.purchaseAmount_ = 1 + t % 3;
        h.eatInDrinkFlag_ = true;
        h.drinkKind_ = 1 + t % 2;
        h.nowEatUpSatisfaction_ = 300;
        h.satisfaction_ = 700;
        h.lvUPThisTurn_ = t == 3;
    }
    NullPainter g;
    Time(state, 3.0, 1000, [&](int32_t f) {
        for (int32_t id : ids) {
            Human& h = *pe::PoolPerson(id);
            h.frame_ = f;
            // Runs from 1 to 99 and wraps: frame 98 gives 99, frame 99 gives 1 again.
            h.eatResult_ = 1 + f % 99;
        }
        fl::DrawSucretOnTableAll(g);
        fl::DrawSucretOnTableAllGauge(g);
    });
    // The extra one is the warm-up batch, whose images the painter also counted; 4 iterations are
    // divided by 5000 frames. The 1000 must match the batch size passed to Time.
    state.counters["images_per_frame"] = double(g.images) / double(1000 * (state.iterations() + 1));
}
// The time reported is for a batch of 1000 frames, so the 3 us target corresponds to 3000 us
// there.
BENCHMARK(BM_EatTablesAndGauges)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_JudgeFrameWhileTasting(benchmark::State& state) {
    Rig rig;
    Human judge;
    judge.exist_ = true;
    judge.x_ = 37;
    judge.y_ = 206;
    judge.InitAllLikeFrame();
    judge.InitDendouUpHanabi();
    judge.SetDendouEatLimit();
    auto& sweet = game::sweets::Sweets::GetInstance();
    for (int32_t id : {0, 20, 35, 61}) {
        sweet.AddMaterial(id);
        sweet.haveMaterial_.LastElement().emitEffect_ = true;
    }
    sweet.sweet_ = 5;
    sweet.chocolate_ = 2;
    sweet.fruit_ = 2;
    const int32_t kinds[4] = {pe::LIKE_KIND_SWEET, pe::LIKE_KIND_CHOCOLATE, pe::LIKE_KIND_FRUITY,
                              pe::LIKE_KIND_CREAM};
    for (int32_t kind : kinds)
        judge.AddNewLikeFrame(kind, 30, 39);
    // Set after the Rig, whose constructor calls Rebuild on this same state.
    auto& m = game::state::MakingState::Get();
    m.makingMode_ = game::state::MakingState::MODE_DENDOU;
    m.dendouSaitenFrame_ = 0;
    m.dendou_eat_wait = true;
    judge.AddScript(pe::SCR_DENDOU_SAITEN);
    // Room for more notes than are expected in flight, so the list need not grow while allocations
    // are counted.
    judge.effectBurst_.reserve(40);
    NullPainter g;
    Time(state, 5.0, 1000, [&](int32_t f) {
        // Three notes every seven frames: about 30 in flight.
        if (f % 7 < 3)
            judge.dendou_emit_onpu_1 = 1;
        // A comment up now and then, the balloon drawn.
        if (f % 50 == 0)
            judge.AddNewLikeFrame(pe::LIKE_KIND_NOTHING, 40, 35);
        // The requests above are set before the updates, and the drawing follows both, so it works
        // on the state this frame has reached.
        judge.Update();
        judge.UpdateDendouLimited();
        judge.DrawEffectBurstDendou(g);
        judge.DrawDendouUpHanabi(g);
        judge.DrawHanabi(g);
        judge.DrawDendouFire(g, judge.newFireAmount_);
        judge.DrawDendouFukidashiAll(g);
    });
    // A snapshot after the last frame of the last batch, not an average.
    state.counters["notes_in_flight"] = double(judge.effectBurst_.size());
}
BENCHMARK(BM_JudgeFrameWhileTasting)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3);

}  // namespace
