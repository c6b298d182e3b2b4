// The hall-of-fame challenges in a new game on the headless host on a
// Sunday: the shop fills its list frame by frame with the weekly special;
// the sub-menu opens the list window, which pages and takes a challenge to
// the making screen in its hall-of-fame mode; the prize window then grants
// hand-filled boxes and talks the player back to the shop. The frames of
// both windows are written when SWEETSHOP_KEEP_PNG names a folder.
#include <string>

#include "game/boot/FormManager.h"
#include "game/data/Dendou.h"
#include "game/halloffame/ChallengeList.h"
#include "game/halloffame/PrizeWindow.h"
#include "game/making/MakingForm.h"
#include "game/state/MakingState.h"
#include "game/travel/TripState.h"
#include "tests/game/main/ManageRun.h"

namespace sweetshop::test {
namespace {

using game::data::Dendou;

// 2026-01-04 12:00 UTC, a Sunday.
constexpr int64_t kSundayNoon = 1767225600000LL + (3 * 24 + 12) * 3600000LL;

class HallOfFameRun : public ManageRun {
  protected:
    static std::vector<Dendou>& Offers() { return game::data::DendouOffers::Get().availDendouAll_; }
};

TEST_F(HallOfFameRun, TheListFillsTheWindowStartsAChallengeAndThePrizesLeadBackToTheShop) {
    GameRun run(assets, data.path, nullptr, 300, kSundayNoon);
    NewGameAtShop(run);
    AppData& app = run.State();
    ASSERT_TRUE(app.CheckGetServerTimeIs());
    ASSERT_EQ(AppData::GetNowYoubi(), AppData::WEEK_SUNDAY);
    WorldState::Get().SetFlag(Flag::FLAG_DENDOU_APPEAR);
    WorldState::Get().SetFlag(Flag::FLAG_FIRST_DENDOU);
    game::travel::Trip::SetMakePointLimit(19);
    game::travel::Trip::SetMakePointNow(19);

    // One challenge a frame to the target of 7, the weekly special among them.
    ASSERT_TRUE(run.RunUntil([] { return Offers().size() >= 7; }, 200));
    run.host->Run(10);
    EXPECT_EQ(Offers().size(), 7u);
    EXPECT_TRUE(game::halloffame::CheckDendouWeeklyExist());

    SubMenu(run, 0, 3);  // "殿堂ﾁｬﾚﾝｼﾞ"
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_DENDOU)) << Stack();
    ASSERT_EQ(Offers()[0].id_, Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL);
    run.host->Run(2);
    run.SavePng("hof_list_weekly.png");
    Press(run, K::RightArrow);
    EXPECT_EQ(TopWindow()->select_, 1);
    run.SavePng("hof_list_ordinary.png");
    // A challenge that ran out while the window is open is still shown.
    Offers()[2].endTerm_ = AppData::GetNowRealTime() - 5;
    Press(run, K::RightArrow);
    run.SavePng("hof_list_timed_out.png");

    // Taken: the confirmation, then the making screen in mode 1.
    const Dendou taken = Offers()[2];
    Press(run, K::Return);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << Stack();
    Press(run, K::Return, 8);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_MAKING; }, 100))
        << Stack();
    const auto& s = game::main::MakingState::Get();
    EXPECT_EQ(s.makingMode_, game::main::MakingState::MODE_DENDOU);
    EXPECT_EQ(
        std::make_tuple(s.dendouJudgeMax_, s.nowDendouDiff_, s.nowDendouType_, s.nowDendouFeature_),
        std::make_tuple(taken.judgeAmount_, taken.diff_, taken.id_, taken.feature_));
    EXPECT_EQ(game::travel::Trip::GetMakePointNow(), 19 - taken.needMakeP_);
    EXPECT_TRUE(WorldState::Get().GetFlag(Flag::FLAG_DENDOU_SUSPEND));
    // A full gauge: the real-time heal's notice would otherwise cover the prizes.
    game::travel::Trip::SetMakePointNow(19);

    // The challenge's end, by hand: three boxes won.
    auto& m = game::main::MakingState::Get();
    m.dendouBoxItemId.fill(-1);
    m.dendouBoxKind.fill(-1);
    m.dendouBoxItemId[0] = 12, m.dendouBoxKind[0] = Dendou::DENDOU_BOX_KIND_GOLD;
    m.dendouBoxItemId[1] = 7, m.dendouBoxKind[1] = Dendou::DENDOU_BOX_KIND_SILVER;
    m.dendouBoxItemId[2] = 2, m.dendouBoxKind[2] = Dendou::DENDOU_BOX_KIND_BLOND;
    const int32_t points = app.GetDendouPoint();
    run.State().frmMaking_->Push(game::halloffame::MakeGetDendouTresureResultForm());
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_GET_DENDOU_TRESURE_RESULT)) << Stack();
    run.host->Run(4);
    run.SavePng("hof_prizes.png");
    Press(run, K::Return);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_TALK_AND_GO_SHOP) << Stack();
    EXPECT_FALSE(WorldState::Get().GetFlag(Flag::FLAG_DENDOU_SUSPEND));
    EXPECT_GT(app.GetDendouPoint(), points);
    for (int i = 0; i < 10 && run.TopId() != AppData::FORMID_GAME; ++i)
        Press(run, K::Return, 10);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_GAME; }, 200)) << Stack();
}

}  // namespace
}  // namespace sweetshop::test
