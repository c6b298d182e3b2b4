// Contests in a new game on the headless host: the list from the shop's
// sub-menu, the fee and its hint, the sweet choice, the entry, the shop
// clock run to 14:00, the talk, the battle ended by a touch and its result
// windows back to the shop; and contest 23's hit-point battle.
#include <string>

#include "game/contest/Concours.h"
#include "game/making/RecipeBox.h"
#include "game/persons/Human.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/main/ManageRun.h"

namespace sweetshop::test {
namespace {

using game::persons::Human;
using game::state::Flag;
using game::state::WorldState;
using game::sweets::Sweets;
using game::sweets::WorldSweets;
using game::windows::SubForm;
using game::windows::WindowKinds;
using K = host::KeyCode;

class ContestRun : public ManageRun {
  protected:
    // A recipe in the box with the given finished values.
    static void AddRecipe(int32_t value) {
        auto s = core::New<Sweets>();
        s->name_ = core::String(u"テストケーキ");
        s->finalAppearance_ = s->finalTaste_ = s->finalFlavor_ = value;
        game::making::AddNewRecipe(*s, false);
    }
    static int32_t BattleFrame() { return TopWindow() ? TopWindow()->frame_ : -1; }
    // Runs the battle to a frame of its clock and writes the screen.
    static void ShotAt(GameRun& run, int32_t frame, const std::string& name) {
        ASSERT_TRUE(run.RunUntil([&] { return BattleFrame() >= frame; }, 2000)) << Stack();
        run.SavePng(name);
    }
    // A finger held on the stage until the battle closes.
    static void TouchUntilClosed(GameRun& run) {
        run.host->Script().TouchDown(run.host->FrameCount() + 1, 0, 120, 160);
        ASSERT_TRUE(
            run.RunUntil([&] { return TopKind() != WindowKinds::TYPE_CONCOUR_SAMPLING; }, 1000))
            << Stack();
        run.host->Script().TouchUp(run.host->FrameCount() + 1, 0);
        run.host->Run(2);
    }
    // The window kinds above the shop, top first.
    static std::vector<int32_t> Windows() {
        std::vector<int32_t> kinds;
        auto* m = Manager();
        for (int32_t i = m ? m->GetFormsNum() - 1 : -1; i >= 0; --i)
            if (auto* w = dynamic_cast<SubForm*>(m->GetForm(i).get()))
                kinds.push_back(w->type_);
        return kinds;
    }
    static std::string TopText() {
        SubForm* w = TopWindow();
        return w && w->textAry_.Length() > 0 ? w->textAry_[0].ToUtf8() : std::string();
    }
};

TEST_F(ContestRun, EnterFromTheMenuThenTheBattleAtTwoAndItsResult) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    AppData& app = run.State();
    WorldState& w = WorldState::Get();
    w.availConcours_[1] = 1;
    w.newFlagConcour_[1] = true;
    app.AddMoney(100000);
    AddRecipe(400);
    SetClock(app, 3, 11, 0);

    // ---- the list from the sub-menu, its first-visit talk, the fee line
    SubMenu(run, 0, 2);  // "コンクール"
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CONCOURS)) << Stack();
    EXPECT_TRUE(w.GetFlag(Flag::FLAG_FIRST_SELECT_CONCOUR));
    run.host->Run(4);
    run.SavePng("contest_list.png");
    EXPECT_EQ(w.nowConcourId_, 1);
    EXPECT_EQ(w.nowConcourLv_, 1);
    const int64_t money = app.GetNowMoney();
    Press(run, K::Return);
    // The hint shows before the sweet choice it was pushed with.
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_TALK) << Stack();
    EXPECT_EQ(TopText(), SubForm::GetConcourInfo(1).ToUtf8());
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_SELECT_CONCOURS_SUCRET)) << Stack();
    run.SavePng("contest_choice.png");
    EXPECT_EQ(app.GetNowMoney(), money) << "the fee is paid by the entry, not the list";

    // ---- the choice books the row chosen and opens the information window
    Press(run, K::Return);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SUCRET_INFO_CONCOUR) << Stack();
    const Sweets& booked = *WorldSweets::Get().concour_sweets;
    EXPECT_EQ(booked.recipeId_, 0);
    EXPECT_EQ(booked.finalTaste_, 400);
    // Its "はい" belongs to the information window: book as it does.
    Press(run, K::Escape);
    WorldSweets::Get().concour_sweets->recipeId_ = 0;  // back unbooks; "はい" keeps it
    w.SetFlag(Flag::CONCOUR_REGIST, true);
    SubForm::Shared().contest.returnNow_ = true;
    run.host->Run(6);
    EXPECT_EQ(run.TopId(), AppData::FORMID_GAME) << Stack();
    EXPECT_FALSE(SubForm::Shared().contest.returnNow_);
    EXPECT_EQ(w.nowConcourId_, 1);

    // ---- contest day: the talk, then the battle
    SetClock(app, 3, 13, 58);
    const std::string dayTalk =
        "応募していたコンクールの開催時刻になりました…会場に向かいましょう!!";
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (TopKind() == WindowKinds::TYPE_TALK && TopText() == dayTalk)
                return true;
            if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 8 == 0)
                Press(run, K::Return, 1);
            return false;
        },
        6000))
        << Stack();
    EXPECT_EQ(Windows().at(1), WindowKinds::TYPE_CONCOUR_SAMPLING);
    EXPECT_FALSE(w.GetFlag(Flag::CONCOUR_REGIST));
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_CHALLENGE_CONTEST_AMOUNT), 1);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CONCOUR_SAMPLING)) << Stack();
    for (const int32_t f : {60, 200, 560, 900, 1000, 1100})
        ShotAt(run, f, "contest_stage_" + std::to_string(f) + ".png");
    // Without a touch the battle waits at its end.
    run.host->Run(200);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_CONCOUR_SAMPLING);

    const auto& c = SubForm::Shared().contest;
    const bool won = c.winnerIs_ == 3;
    const int32_t medals = app.GetMedal();
    TouchUntilClosed(run);
    const auto kinds = Windows();
    ASSERT_FALSE(kinds.empty());
    if (won) {
        EXPECT_EQ(kinds[0], WindowKinds::TYPE_EVENT) << Stack();
        EXPECT_EQ(w.availConcours_[1], 2);
        EXPECT_EQ(w.sale_concour_, 800);
        EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_WIN_CONTEST_AMOUNT), 1);
        EXPECT_EQ(WorldSweets::Get().allRecipe_[0]->haveOrder_, 2);
    } else {
        EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_LOSE_CONTEST_AMOUNT), 1);
        EXPECT_EQ(app.GetMedal(), medals + 2);
    }
    EXPECT_EQ(WorldSweets::Get().concour_sweets->recipeId_, -1);
    run.SavePng("contest_result.png");
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 8 == 0)
                Press(run, K::Return, 1);
            return run.TopId() == AppData::FORMID_GAME;
        },
        800))
        << Stack();
}

// The list clears the new mark of each page it showed when it closes; a
// contest never paged to keeps its mark.
TEST_F(ContestRun, NewMarksClearOnlyForThePagesSeen) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    WorldState& w = WorldState::Get();
    for (const int32_t id : {2, 5, 9}) {
        w.availConcours_[size_t(id)] = 1;
        w.newFlagConcour_[size_t(id)] = true;
    }
    SubMenu(run, 0, 2);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CONCOURS)) << Stack();
    run.host->Run(4);
    Press(run, K::RightArrow);  // to contest 5
    run.host->Run(4);
    EXPECT_EQ(w.nowConcourId_, 5);
    Press(run, K::Escape);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_GAME; }, 60)) << Stack();
    EXPECT_FALSE(w.newFlagConcour_[2]);
    EXPECT_FALSE(w.newFlagConcour_[5]);
    EXPECT_TRUE(w.newFlagConcour_[9]);
}

// Progress from a damaged save offering contest 0 beside a conquered one:
// both pages drawn, contest 0 with no fee, the conquered one ignoring select.
TEST_F(ContestRun, TheListDrawsPagesOutsideTheTables) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    WorldState& w = WorldState::Get();
    w.availConcours_[0] = 1;
    w.availConcours_[3] = 4;
    SubMenu(run, 0, 2);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CONCOURS)) << Stack();
    run.host->Run(4);
    EXPECT_EQ(w.nowConcourId_, 0);
    run.SavePng("contest_list_0.png");
    Press(run, K::RightArrow);
    run.host->Run(4);
    EXPECT_EQ(w.nowConcourId_, 3);
    EXPECT_EQ(w.nowConcourLv_, 4);
    run.SavePng("contest_list_conquered.png");
    Press(run, K::Return);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_CONCOURS) << Stack();
}

TEST_F(ContestRun, ContestTwentyThreeFightsTheJudgesHitPoints) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    AppData& app = run.State();
    WorldState& w = WorldState::Get();
    AddRecipe(900);
    game::making::GetSelectRecipe(0).CopySweets(*WorldSweets::Get().concour_sweets);
    w.nowConcourId_ = 23;
    w.nowConcourLv_ = 1;
    w.availConcours_[23] = 1;
    w.SetFlag(Flag::CONCOUR_REGIST, true);
    SetClock(app, 3, 13, 58);
    ASSERT_TRUE(ShopUntil(run, WindowKinds::TYPE_CONCOUR_SAMPLING)) << Stack();
    auto& c = SubForm::Shared().contest;
    auto judge = [&](int32_t n) -> Human& {
        return *static_cast<Human*>((n == 1 ? c.Judge_1 : n == 2 ? c.Judge_2 : c.Judge_3).get());
    };
    EXPECT_EQ(judge(1).hp_, 1700);
    EXPECT_EQ(judge(2).hp_, 6000);
    ShotAt(run, 200, "contest23_stage_200.png");
    EXPECT_EQ(judge(1).hp_, 1700 - 7 * c.rival_1_com_a);
    ShotAt(run, 560, "contest23_stage_560.png");
    EXPECT_EQ(judge(1).hp_,
              std::max(1700 - 7 * (c.rival_1_com_a + c.rival_2_com_a) - 8 * c.comPoint_A, 0));
    ShotAt(run, 1000, "contest23_final_attack.png");
    EXPECT_TRUE(c.concourAttackNow_);
    EXPECT_TRUE(judge(2).damaged_org);
    ShotAt(run, 1100, "contest23_stage_1100.png");
    const bool won = SubForm::LastWin();
    TouchUntilClosed(run);
    EXPECT_EQ(w.availConcours_[23], won ? 2 : 1);
    EXPECT_EQ(app.GetSaveInt(won ? AppData::SAVEI_WIN_CONTEST_AMOUNT
                                 : AppData::SAVEI_LOSE_CONTEST_AMOUNT),
              1);
}

}  // namespace
}  // namespace sweetshop::test
