// The friend service's play-time count, which runs after every update pass
// whatever form is on top (target under 20 ns, no allocation), and one frame
// of the friend list with five rows, update and draw rasterised at
// 240 x 300 (target under 0.3 ms).

#include "bench/WindowRig.h"
#include "framework/core/JSystem.h"
#include "framework/net/TovelBase.h"
#include "game/online/FriendData.h"
#include "game/online/FriendForm.h"

namespace {

using game::online::FriendData;
using game::online::FriendForm;
using game::online::FriendList;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

// Stands in as the shared FriendData only while it lives: the constructor registers it and the
// destructor clears the registration, so two at once would undo each other. A friend list request
// is answered from the list already held.
class Friends final : public FriendData {
  public:
    Friends() { SetInstance(this); }
    ~Friends() override { SetInstance(nullptr); }
    FriendList CgiGetFriendList() override { return GetFriendList(); }
    // Passes the text's bytes to ReadFriendList; commas part the friends and bars part the fields
    // of one friend.
    void Lists(const std::string& text) {
        ReadFriendList(core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(text.data()),
                                               int32_t(text.size())));
    }
};

class Offline final : public tovel::vanta::net::TovelBase {
  public:
    void Save() override {}
    void SaveAll() override {}
};

void BM_UpdatePlayTime(benchmark::State& state) {
    Friends friends;
    int64_t now = 1'000'000;
    // The source reads now by reference, so adding 50 after a pass moves the clock by 50,000,000
    // for the next one, with no system clock in the timing.
    java::lang::JSystem::SetClockSource([&now] { return now * 1000000; });
    const int64_t before = g_allocations.load();
    for (auto _ : state) {
        friends.UpdatePlayTime();
        now += 50;
    }
    state.counters["allocs"] = double(g_allocations.load() - before) / double(state.iterations());
    benchmark::DoNotOptimize(friends.GetInt(FriendData::FRISAVEI_MINUTE_MY));
    // The source still refers to the local now, so it must be taken out before this function
    // returns.
    java::lang::JSystem::ResetClockSource();
}
BENCHMARK(BM_UpdatePlayTime)->Repetitions(5)->ReportAggregatesOnly();

void BM_FriendListFrame(benchmark::State& state) {
    Offline service;
    tovel::vanta::net::TovelBase::SetOfflineMode(true);
    // The service is declared outside the inner block, so it outlives the rig, the friends and the
    // form, and is unregistered after they are gone.
    tovel::vanta::net::TovelBase::SetInstance(&service);
    {
        windowrig::Workload w;
        Friends friends;
        friends.previousUpdateMinute_ = 0;
        friends.SetInt(FriendData::FRISAVEI_FLAG, FriendData::FRISAVE_FLAG_ABOUT_FRIEND);
        friends.Lists("11|Ann|3|600|0,12|Bo|3|90|0,13|Cy|3|5|0,14|Di|1|30|0,15|Ed|1|0|0");
        FriendForm::SetResourceForTest(windowrig::Set("friend", "friend.dat"));
        auto list = core::New<FriendForm>(FriendForm::TYPE_FRIEND_LIST);
        w.manager->Push(list);
        // Runs the manager until the form is alive and has no work left, which keeps loading out
        // of the measured frames.
        while (list->Working() || !list->IsAlive())
            w.manager->Execute();
        auto frame = [&] {
            list->Update();
            Graphics* g = Canvas::GetInstance()->BeginPaint();
            w.surfaces.ClearTouchComponent();
            w.surfaces.BeginTouchRegist(g);
            list->Draw(g);
            w.surfaces.EndTouchRegist(g);
            Canvas::GetInstance()->EndPaint();
        };
        // Unmeasured frames first, so that what is allocated only on early frames stays out of
        // allocs/frame.
        for (int i = 0; i < 5; ++i)
            frame();
        const int64_t before = g_allocations.load();
        int64_t frames = 0;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            frame();
            ++frames;
        }
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count() /
            double(frames);
        state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames);
        state.counters["target_us"] = 300;
        // Below 1 meets the target: 150 us a frame gives 0.5.
        state.counters["time/target"] = us / 300;
        w.manager->RemoveAllForms();
        w.manager->Execute();
        FriendForm::ResetResourceForTest();
    }
    tovel::vanta::net::TovelBase::SetInstance(nullptr);
}
BENCHMARK(BM_FriendListFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
