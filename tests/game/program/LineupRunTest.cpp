// The lineup of other games in play through the program's own start-up: a second start
// of the app shows the lineup of other games, revealed and then closed by a
// tap on its button.

#include <gtest/gtest.h>

#include <random>

#include "game/promotion/Lineup.h"
#include "tests/game/main/ManageRun.h"

namespace sweetshop::test {
namespace {

using game::promotion::LineupForm;

class LineupRun : public ManageRun {
  protected:
    // The boot's draw of the interstitial misses (66 of 100), so the start
    // goes the way of a boot that showed no advertisement; every other
    // chance is left to a generator of its own.
    static void NoInterstitial() {
        game::state::AppData::Context().randomScript_ =
            [draws = std::minstd_rand(7)](int32_t n) mutable {
                return n == 100 ? 66 : n > 0 ? int32_t(draws() % uint32_t(n)) : 0;
            };
    }
    static LineupForm* Lineup() {
        auto* m = game::boot::FormManager::GetInstance();
        return m ? dynamic_cast<LineupForm*>(m->GetTopForm().get()) : nullptr;
    }
};

TEST_F(LineupRun, ASecondStartShowsTheLineupUntilItsButtonIsTapped) {
    Assets assets;
    Folder data;
    {
        GameRun first(assets, data.path, &NoInterstitial);
        ASSERT_TRUE(first.RunUntil([&] { return first.TopId() == AppData::FORMID_TITLE; }));
        EXPECT_FALSE(game::promotion::MyLineup::GetInstance()->CheckShowableLineup());
        first.host->Run(5);
    }
    GameRun run(assets, data.path, &NoInterstitial);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == LineupForm::FORMID_LINEUP; }));
    run.host->Run(1);  // its Init, which takes the entries, runs in the next frame
    LineupForm* form = Lineup();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Entries().size(), 1u);
    const int32_t id = form->Entries()[0]->GetGameId();
    EXPECT_TRUE(id == 9101 || id == 9102) << id;  // the Japanese games of the list
    EXPECT_EQ(form->Select(), 1);                 // on the button
    run.host->Run(15);
    run.SavePng("lineup_revealing.png");
    EXPECT_FALSE(form->TakesInput());
    ASSERT_TRUE(run.RunUntil([&] { return form->TakesInput(); }, 60));
    run.host->Run(2);
    run.SavePng("lineup_revealed.png");
    ASSERT_TRUE(TapArea(run, game::boot::GameView::ID_DLGCMD, AppData::VALUE_SELECT + 1));
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }, 600));
    run.host->Run(30);
    run.SavePng("lineup_closed.png");
    // The form released its pictures and the lineup counted the show.
    EXPECT_FALSE(game::promotion::MyLineup::GetInstance()->GetShowableLineups()[0]->GetImage());
    EXPECT_EQ(game::promotion::MyLineup::GetInstance()->ShowCounts().at(size_t(id)), 1);
}

}  // namespace
}  // namespace sweetshop::test
