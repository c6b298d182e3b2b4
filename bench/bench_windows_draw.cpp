// One 240 x 300 frame of pop-up windows on the headless host's software
// renderer, over a filled background: a talk window with its speaker, paged
// text and the common part (medal counters), and a seven-row side list over
// the main menu. Targets: under 500 us and under 300 us a frame on one
// core, and no heap allocation in the steady state of either.

#include "bench/WindowRig.h"

namespace {

using game::windows::SubForm;

void BM_TalkWindowFrame(benchmark::State& state) {
    windowrig::Workload w;
    auto talk = SubForm::MakeTalkForm(
        core::String(u"いらっしゃいませ。<br>今日のおすすめは<br>いちごのケーキです。"));
    w.Open(talk);
    talk->textLay_->Flush();
    windowrig::MeasureWholeFrame(state, w, 500);
}
BENCHMARK(BM_TalkWindowFrame)->Unit(benchmark::kMicrosecond);

void BM_SevenRowSideMenuFrame(benchmark::State& state) {
    windowrig::Workload w;
    auto menu = core::New<SubForm>(SubForm::TYPE_MAIN_MENU);
    w.Open(menu);
    auto side = core::New<SubForm>(SubForm::TYPE_SUCRET_MENU);
    side->submenuParent_ = menu.get();
    w.Open(side);
    side->menus_ = nullptr;
    for (int32_t id : {19, 20, 22, 21, 24, 23, 26})
        side->AddMenu(id, 1);
    side->frame_ = 3;
    side->select_ = 2;
    windowrig::MeasureWholeFrame(state, w, 300);
}
BENCHMARK(BM_SevenRowSideMenuFrame)->Unit(benchmark::kMicrosecond);

// The same frame with no window: the painting bracket and the backdrop, so
// the windows' own share shows apart.
void BM_BackdropOnlyFrame(benchmark::State& state) {
    windowrig::Workload w;
    windowrig::MeasureWholeFrame(state, w, 0);
}
BENCHMARK(BM_BackdropOnlyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
