// Rules of the shop reached in play, through the program's own start-up on
// the headless host: the new game's dough pile, the kitchen's drawing, the
// heal key's gauge, the money pop-up of a payment, the clerk offers, the
// auto-save asked for by a currency, a regular's gift of a contest, and the
// popularities of a continued game.

#include <gtest/gtest.h>

#include <string>

#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/state/CoinLog.h"
#include "game/state/WorldState.h"
#include "game/trip/TripState.h"
#include "tests/game/main/GameRun.h"
#include "tests/game/main/RunWindows.h"

namespace sweetshop::test {
namespace {

using game::state::WorldState;

class PlayedRules : public ::testing::Test {
  protected:
    static bool ShopOnTop(GameRun& run) { return run.TopId() == AppData::FORMID_GAME; }
    static bool ShopOpen() { return OnStack(AppData::FORMID_GAME); }
    // A new game named "テスト堂" from the title, up to its first shop frame.
    static void NewGame(GameRun& run) {
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
        run.host->Run(100);
        run.host->Phone().AnswerFep({true, "テスト堂"});
        run.Press(host::KeyCode::Return);
        ASSERT_TRUE(run.RunUntil([&] { return ShopOpen(); }));
    }
    // The new game's opening talks read: the shop on top.
    static void NewGamePlaying(GameRun& run) {
        ASSERT_NO_FATAL_FAILURE(NewGame(run));
        ASSERT_TRUE(PlayUntil(
            run, [&] { return ShopOnTop(run); }, 3000));
    }
    // Frames until done, every window the shop opens on the way closed.
    static bool PlayUntil(GameRun& run, const std::function<bool()>& done, int limit) {
        return run.RunUntil(
            [&] {
                const int f = run.host->FrameCount();
                if (!ShopOnTop(run) && f % 10 == 0) {
                    run.host->Script().KeyDown(f + 1, host::KeyCode::Return);
                    run.host->Script().KeyUp(f + 2, host::KeyCode::Return);
                }
                return done();
            },
            limit);
    }

    Assets assets;
};

TEST_F(PlayedRules, ANewGameStartsWithNinePiecesOfDoughAndTheKitchenDraws) {
    GameRun run(assets);
    ASSERT_NO_FATAL_FAILURE(NewGame(run));
    auto& shop = game::data::ShopObjects::Get();
    EXPECT_EQ(shop.doughStock_.size(), 9u);

    // The ovens and the dough pile each drawn alone from the loaded sets onto
    // white: the ovens' big doors must not hide an empty pile.
    using tovel::vanta::ui::Image;
    auto painted = [](auto draw) {
        auto image = Image::CreateImage(240, 300, Image::Format::ARGB32, Image::Filter::Point);
        auto g = image->GetGraphics();
        g->SetColor(255, 255, 255);
        g->FillRect(0, 0, 240, 300);
        draw(g.get());
        g->RenderToImage();
        int32_t n = 0;
        for (int32_t y = 0; y < 300; ++y)
            for (int32_t x = 0; x < 240; ++x)
                n += image->GetPixel(x, y) != host::Color{1, 1, 1, 1};
        return n;
    };
    EXPECT_GT(painted([&](auto* g) {
                  for (const auto& oven : shop.oven_)
                      oven.Draw(g);
              }),
              200);
    // Nine 10 x 6 pieces, overlapping on their three rows.
    EXPECT_GT(painted([&](auto* g) {
                  for (const auto& dough : shop.doughStock_)
                      dough.Draw(g, dough.x_, dough.y_);
              }),
              100);
}

TEST_F(PlayedRules, TheHealKeyAsksByTheRealGauge) {
    GameRun run(assets);
    ASSERT_NO_FATAL_FAILURE(NewGamePlaying(run));
    AppData& app = run.State();
    app.SetMakePNow(game::trip::Trip::GetMakePointLimit() - 1);
    ASSERT_LT(game::trip::Trip::GetMakePointNow(), game::trip::Trip::GetMakePointLimit());
    run.Press(host::KeyCode::Hash);
    run.host->Run(10);
    EXPECT_NE(TopText().find("創作ﾎﾟｲﾝﾄを全回復しますか"), std::string::npos) << TopText();
    run.Press(host::KeyCode::Escape);
    ASSERT_TRUE(PlayUntil(
        run, [&] { return ShopOnTop(run); }, 600));
    run.host->Run(30);

    app.SetMakePNow(game::trip::Trip::GetMakePointLimit());
    run.Press(host::KeyCode::Hash);
    run.host->Run(10);
    EXPECT_NE(TopText().find("創作ﾎﾟｲﾝﾄは満タンです"), std::string::npos)
        << run.TopId() << " " << TopText();
}

TEST_F(PlayedRules, APaymentShowsItsMoneyPopUp) {
    GameRun run(assets);
    ASSERT_NO_FATAL_FAILURE(NewGamePlaying(run));
    const WorldState& w = WorldState::Get();
    auto paid = [&] {
        for (size_t i = 0; i < w.effect_.size(); ++i)
            if (w.effect_[i] == 0 && w.effectValue_[i] > 0)
                return true;
        return false;
    };
    EXPECT_TRUE(PlayUntil(run, paid, 20000));
}

TEST_F(PlayedRules, OffersAndCurrenciesReachTheShop) {
    GameRun run(assets);
    ASSERT_NO_FATAL_FAILURE(NewGamePlaying(run));
    AppData& app = run.State();
    app.popupBuffer_.Clear();

    // The rivals join the candidates, with their notice.
    const auto& hiring = WorldState::Get().availableClerkList_;
    ASSERT_LT(hiring[18], 0);
    ASSERT_TRUE(app.SetRivalEmployable());
    EXPECT_GT(hiring[18], 0);
    EXPECT_GT(hiring[19], 0);
    ASSERT_GT(app.popupBuffer_.Size(), 0);
    EXPECT_EQ(app.popupBuffer_.ElementAt(0)->text_.ToUtf8(), "店員候補が追加されました");

    // A ticket granted asks the shop for a save, which it makes.
    const std::vector<uint8_t> before = run.GameRecord();
    app.AddPlatinumMedal(1, game::state::CoinHistoryType::DEBUG);
    EXPECT_TRUE(PlayUntil(
        run, [&] { return run.GameRecord() != before; }, 600));
}

TEST_F(PlayedRules, ARegularsContestGiftNamesTheContest) {
    GameRun run(assets);
    ASSERT_NO_FATAL_FAILURE(NewGamePlaying(run));
    WorldState& w = WorldState::Get();
    ASSERT_EQ(w.availConcours_[7], 0);
    // Customer 29 comes regularly and has reached his first request, the
    // seventh contest.
    game::persons::Human& regular = *game::persons::PoolPerson(29);
    regular.comeAmountLimit_ = 1;
    regular.requestDoneA_ = false;
    regular.money_lv_ = regular.requestLvA_;
    const std::string named = "ｺﾝｸｰﾙ<co=0066cc>「ｽｶｲ電波ﾀﾜｰ祭」</co>に<br>挑戦可能になりました";
    EXPECT_TRUE(PlayUntil(
        run, [&] { return TopText() == named; }, 20000))
        << TopText();
    // The event window opens and shows the name.
    run.host->Run(60);
    EXPECT_EQ(TopText(), named);
    run.SavePng("contest_gift.png");
    EXPECT_EQ(w.availConcours_[7], 1);
}

TEST_F(PlayedRules, AContinuedGameHasItsPopularitiesBack) {
    Folder data;
    {
        GameRun run(assets, data.path);
        ASSERT_NO_FATAL_FAILURE(NewGamePlaying(run));
        run.host->Run(30);
        game::state::AppData::GetInstance()->SaveGame(false);
    }
    GameRun again(assets, data.path);
    ASSERT_TRUE(again.RunUntil([&] { return again.TopId() == AppData::FORMID_TITLE; }));
    again.host->Run(100);
    again.Press(host::KeyCode::Return);
    ASSERT_TRUE(again.RunUntil([&] { return ShopOpen(); }));
    // The popularities are not saved: the continue works them out again.
    const int32_t continued = game::floor::GetShopPopSum();
    game::floor::CulcPopFromAllShelf();
    EXPECT_GT(continued, 0);
    EXPECT_EQ(continued, game::floor::GetShopPopSum());
}

}  // namespace
}  // namespace sweetshop::test
