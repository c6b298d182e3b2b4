// The score ranking through the real start-up against the reference server's
// board: the title opens it, a registration brings back the held score and
// the ranks, and the pages step, jump to the player and fail cleanly.

#include <gtest/gtest.h>

#include "game/main/TitleForm.h"
#include "game/online/RankForm.h"
#include "game/state/RecordSlots.h"
#include "tests/game/main/GameRun.h"
#include "tests/game/main/NewsRankingRun.h"
#include "tests/game/main/RunWindows.h"

namespace sweetshop::test {
namespace {

using game::online::RankForm;

class RankingRun : public ::testing::Test {
  protected:
    RankingRun() : run(assets, {}, rig.Before(), 300, 0, true) {}

    // The title's ranking entry, two steps below the start.
    RankForm* OpenFromTitle() {
        EXPECT_TRUE(run.RunPastNickname([&] { return run.TopId() == AppData::FORMID_TITLE; }));
        run.host->Run(100);
        for (int i = 0; i < 2; ++i)
            run.Press(host::KeyCode::DownArrow);
        run.Press(host::KeyCode::Return);
        EXPECT_TRUE(run.RunUntil([&] { return Form() != nullptr; }, 200));
        run.host->Run(3);
        shown = Form();
        return shown;
    }
    static RankForm* Form() { return dynamic_cast<RankForm*>(Manager()->GetTopForm().get()); }
    // A key, then frames until the reply has been handled.
    void Ask(host::KeyCode key) {
        run.Press(key);
        ASSERT_TRUE(run.RunUntil([&] { return shown && !shown->Connecting(); }, 3000));
        run.host->Run(2);
    }
    std::string Param(const char* name) {
        const auto reqs = rig.server.Requests();
        const auto& p = reqs.back().params;
        auto it = p.find(name);
        return it == p.end() ? "" : it->second;
    }

    OnlineRig rig;
    Assets assets;
    GameRun run;
    RankForm* shown = nullptr;
};

TEST_F(RankingRun, ARegistrationKeepsTheHigherScoreForBothCategories) {
    RankForm* form = OpenFromTitle();
    ASSERT_NE(form, nullptr);
    AppData& app = run.State();
    // category, the local best's slot and its shop name's, the held score's slot
    struct Case {
        int category;
        game::state::SysL best, held;
        game::state::SysS name;
    };
    for (const Case c :
         {Case{0, game::state::SYSSAVEL_HIGHSCORE, game::state::SYSSAVEL_NET_HIGHSCORE,
               game::state::SYSSAVES_HIGHSCORE_NAME},
          Case{1, game::state::SYSSAVEL_MONEY_HIGHSCORE, game::state::SYSSAVEL_MONEY_NET_HIGHSCORE,
               game::state::SYSSAVES_MONEY_HIGHSCORE_NAME}}) {
        SCOPED_TRACE(c.category);
        if (form->Page() != c.category)
            run.Press(host::KeyCode::RightArrow);
        ASSERT_EQ(form->Page(), c.category);
        // The service already holds more than this device's best.
        rig.ranking.Put(c.category, kPlayerId, "テスト堂", 9000);
        rig.ranking.Put(c.category, "2", "other", 12000);
        app.SetSysLong(c.best, 500);
        app.SetSysString(c.name, core::String(u"テスト堂"));
        Ask(host::KeyCode::Return);
        ASSERT_EQ(form->State(), RankForm::STATE_MY_RANK);
        EXPECT_EQ(Param("m"), std::to_string(c.category));
        EXPECT_EQ(Param("s"), "500");
        EXPECT_EQ(Param("r"), "0");
        EXPECT_EQ(app.GetSysLong(c.best), 9000);
        EXPECT_EQ(app.GetSysLong(c.held), 9000);
        EXPECT_EQ(app.GetSysString(c.name).ToUtf8(), "[以前のスコア]");
        ASSERT_EQ(form->MyRank().size(), 3u);
        EXPECT_EQ(form->MyRank()[1].ToUtf8(), "2位/2位");
        run.SavePng("ranking_my_rank.png");
        run.Press(host::KeyCode::RightShift);
        ASSERT_EQ(form->State(), RankForm::STATE_TOP);

        // A lower held score is stored beside the local best, which stays.
        app.SetSysLong(c.best, 20000);
        app.SetSysString(c.name, core::String(u"テスト堂"));
        rig.ranking.SetNextReply(server::Ok("1|3,1|3,1|3\n15000"));
        Ask(host::KeyCode::Return);
        EXPECT_EQ(app.GetSysLong(c.best), 20000);
        EXPECT_EQ(app.GetSysLong(c.held), 15000);
        EXPECT_EQ(app.GetSysString(c.name).ToUtf8(), "テスト堂");
        run.Press(host::KeyCode::RightShift);
    }
    // A best of 0 is never sent.
    const size_t sent = rig.server.Requests().size();
    app.SetSysLong(game::state::SYSSAVEL_MONEY_HIGHSCORE, 0);
    run.Press(host::KeyCode::Return);
    EXPECT_EQ(rig.server.Requests().size(), sent);
    EXPECT_EQ(TopText(), "0Ｇは登録できません。");
}

TEST_F(RankingRun, PagesStepJumpToThePlayerAndFailWithoutLeavingTheirState) {
    for (int i = 1; i <= 25; ++i)
        rig.ranking.Put(0, std::to_string(i), "shop " + std::to_string(i), 1000 * i);
    rig.ranking.Put(0, kPlayerId, "ケーキ屋", 1500);
    RankForm* form = OpenFromTitle();
    ASSERT_NE(form, nullptr);
    run.State().SetSysLong(game::state::SYSSAVEL_HIGHSCORE, 1500);
    run.Press(host::KeyCode::DownArrow);
    run.Press(host::KeyCode::Return);
    ASSERT_EQ(form->State(), RankForm::STATE_RANK_MENU);
    run.Press(host::KeyCode::DownArrow);  // all time
    Ask(host::KeyCode::Return);
    ASSERT_EQ(form->State(), RankForm::STATE_RANK);
    EXPECT_EQ(Param("r"), "3");
    EXPECT_EQ(Param("p"), "0");
    EXPECT_EQ(form->RankPageShown(), 0);
    EXPECT_EQ(form->RankPageNext(), 1);
    ASSERT_EQ(form->Rows().size(), 10u);
    EXPECT_EQ(form->Rows()[0].score.ToUtf8(), "25,000");
    EXPECT_EQ(form->Rows()[0].name.ToUtf8(), "shop 25");
    EXPECT_EQ(form->SoftLabels()[0], 9);
    run.SavePng("ranking_page.png");

    // Up on the first page asks nothing.
    const size_t asked = rig.server.Requests().size();
    run.Press(host::KeyCode::UpArrow);
    EXPECT_EQ(rig.server.Requests().size(), asked);
    // Label 9: the player's own page, then label 10 the top again.
    Ask(host::KeyCode::LeftShift);
    EXPECT_EQ(Param("p"), "-1");
    EXPECT_EQ(form->RankPageShown(), 2);
    EXPECT_EQ(form->RankPageNext(), -1);
    EXPECT_EQ(form->RankFocus(), RankForm::RANKFOCUS_MY);
    EXPECT_EQ(form->SoftLabels()[0], 10);
    ASSERT_EQ(form->Rows().size(), 6u);
    EXPECT_EQ(form->Rows()[4].rank.ToUtf8(), "25");
    EXPECT_EQ(form->Rows()[4].name.ToUtf8(), "ケーキ屋");
    run.SavePng("ranking_my_page.png");
    // No next page: down asks nothing.
    run.Press(host::KeyCode::DownArrow);
    EXPECT_EQ(rig.server.Requests().size(), asked + 1);
    Ask(host::KeyCode::LeftShift);
    EXPECT_EQ(Param("p"), "0");
    EXPECT_EQ(form->SoftLabels()[0], 9);
    Ask(host::KeyCode::DownArrow);
    EXPECT_EQ(Param("p"), "1");
    EXPECT_EQ(form->RankPageShown(), 1);

    // A name that is no Base64: the error window, the page kept.
    rig.ranking.SetNextReply(server::Ok("2,-1\n1|5|**"));
    Ask(host::KeyCode::UpArrow);
    EXPECT_EQ(TopText(), "エラーが発生しました");
    EXPECT_EQ(form->RankPageShown(), 1);
    run.Press(host::KeyCode::Return);
    ASSERT_TRUE(run.RunUntil([&] { return Form() == form; }, 100));
    // The service's own error text, the state kept.
    rig.ranking.SetNextReply(server::Ng(5, "ただいまメンテナンス中です"));
    Ask(host::KeyCode::UpArrow);
    EXPECT_EQ(TopText(), "ただいまメンテナンス中です");
    EXPECT_EQ(form->State(), RankForm::STATE_RANK);
    EXPECT_EQ(form->RankPageShown(), 1);
    EXPECT_TRUE(run.unanswered.empty()) << run.unanswered.front();
}

}  // namespace
}  // namespace sweetshop::test
