// The staff windows' frames on the headless host's software renderer, over
// a filled background: the clerk list page with six clerks (heads, names
// and the stats' digits) and the education window while its numbers rise,
// each timed through Graphics without the rasterising. Target: under 200 us
// a frame each on one core, and no heap allocation in the steady state (the
// display clerk is re-dressed, not made anew).

#include "bench/WindowRig.h"
#include "game/persons/Human.h"
#include "game/save/SaveParts.h"
#include "game/windows/manage/StaffWindows.h"

namespace {

// Six hired clerks with their heads, names and stats.
struct StaffWorkload : windowrig::Workload {
    StaffWorkload() {
        game::windows::manage::InstallStaffWindowKinds();
        auto& held = game::save::HeldWorld::Get();
        held.clerk_.clear();
        auto& roster = game::state::WorldState::Get().clerkManage_;
        for (int32_t i = 0; i < 6; ++i) {
            auto h = core::New<game::persons::Human>();
            h->id_ = 1 + i;
            h->flagClerk_ = h->exist_ = true;
            h->name_ = core::String(u"店員さん");
            h->head_ = h->bodyUpper_ = h->bodyLower_ = 1 + i;
            h->makingSpeed_ = 300 + 250 * i;
            h->speed_ = 1200;
            h->charge_ = 90 * i;
            h->salary_ = 12000;
            held.clerk_.push_back(h);
            roster[size_t(i)] = 1 + i;
        }
    }
};

void BM_ClerkListSixClerksFrame(benchmark::State& state) {
    StaffWorkload w;
    auto list = game::windows::manage::MakeClerkUseItemListForm();
    w.Open(list);
    list->page_ = 1;  // the stats' digits
    windowrig::MeasureDraw(state, w, 200);
}
BENCHMARK(BM_ClerkListSixClerksFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_EducationRisingNumbersFrame(benchmark::State& state) {
    StaffWorkload w;
    auto edu = game::windows::manage::MakeEducateForm();
    w.Open(edu);
    auto& p = edu->Manage();
    p.educateUp_make_ = 12;
    p.educateUp_speed_ = 5;
    p.educateDrawUpStatus_ = 50;  // the gains showing, the stats sliding in
    windowrig::MeasureDraw(state, w, 200);
}
BENCHMARK(BM_EducationRisingNumbersFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
