// The friends' shops from the shop's system menu link through the real
// start-up against the reference server's game-data table: the player's shop
// uploaded, no friend rows asked for without friends, every page the empty
// panel, the pages wrapping; and a failed upload shown and the screen closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>

#include "framework/net/TovelBase.h"
#include "game/making/RecipeBox.h"
#include "game/online/FriendData.h"
#include "game/online/MatchForm.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/main/GameRun.h"
#include "tests/game/main/NewsRankingRun.h"
#include "tests/game/main/RunWindows.h"
#include "tests/server/FriendModel.h"
#include "tests/server/GameDataModel.h"

namespace sweetshop::test {
namespace {

using game::online::MatchForm;

// Fixture for the match screen's tests. AtShop has to run first, as Open pushes its screen over
// the shop; Open then waits for the worker that does the upload, so a test can read the server's
// table as soon as it returns.
class MatchRun : public ::testing::Test {
  protected:
    MatchRun() : run(assets, {}, rig.Before(), 300, 0, true) {}

    // The nickname answer is queued before the Return that leads to its question. The ASSERT
    // macros end only this helper when they fail, not the test that called it, so the next steps
    // would still run.
    void AtShop() {
        ASSERT_TRUE(run.RunPastNickname([&] { return run.TopId() == AppData::FORMID_TITLE; }));
        run.host->Run(100);
        run.host->Phone().AnswerFep({true, "テスト堂"});
        run.Press(host::KeyCode::Return);
        ASSERT_TRUE(run.RunUntil([&] { return OnStack(AppData::FORMID_GAME); }));
        // The shop is on the stack before it is on top, since start-up windows may cover it.
        // Return is pressed only on frames divisible by 10, until nothing is left above the shop.
        ASSERT_TRUE(run.RunUntil(
            [&] {
                if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 10 == 0)
                    run.Press(host::KeyCode::Return);
                return run.TopId() == AppData::FORMID_GAME;
            },
            2000));
    }
    // Returns a raw pointer, good only while the screen stays on the stack. Because it returns a
    // value it can't use ASSERT, so a timeout is recorded by EXPECT and the caller goes on.
    MatchForm* Open() {
        auto form = core::New<MatchForm>(MatchForm::TYPE_MATCHING);
        MatchForm* match = form.get();
        Manager()->Push(form);
        // Without these frames the wait below could see THSTATE_NONE before the worker has begun
        // and end at once.
        run.host->Run(2);  // Init starts the worker
        EXPECT_TRUE(
            run.RunUntil([&] { return match->ThreadState() == MatchForm::THSTATE_NONE; }, 3000));
        run.host->Run(3);
        return match;
    }

    // Members are built in the order declared, and run's constructor takes both rig.Before() and
    // assets, so run must stay last. It is also destroyed first, while the rig still stands.
    OnlineRig rig;
    Assets assets;
    GameRun run;
};

TEST_F(MatchRun, WithoutFriendsTheShopIsUploadedAndEveryPageIsEmpty) {
    server::GameDataModel table(rig.server);
    table.AddUser({31337, 4242, "player"});
    AtShop();
    MatchForm* match = Open();
    ASSERT_EQ(run.TopId(), MatchForm::FORMID_MATCH) << TopText();
    // The player's own row, and no request for friends' rows.
    const auto own = table.Find(4242, 0);
    // Stops here when no row was uploaded, as the next line reads through the result.
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->fields.count("d1"));
    EXPECT_EQ(match->RowsAsked(), 0u);
    for (int32_t page = 0; page < 10; ++page) {
        // The screen's view and the saved world state must agree: an empty page has a friends_
        // entry whose head is -2.
        EXPECT_TRUE(match->CheckFriendEmpty(page)) << page;
        EXPECT_EQ(game::state::WorldState::Get().friends_[size_t(page)].head, -2);
    }
    run.SavePng("match_empty.png");
    // The pages wrap both ways; decide with no chosen button does nothing.
    run.Press(host::KeyCode::LeftArrow);
    EXPECT_EQ(match->Page(), 9);
    run.Press(host::KeyCode::RightArrow);
    EXPECT_EQ(match->Page(), 0);
    EXPECT_EQ(match->FriendSelect(), -1);
    run.Press(host::KeyCode::Return);
    EXPECT_EQ(run.TopId(), MatchForm::FORMID_MATCH);
    run.Press(host::KeyCode::RightShift);
    EXPECT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_GAME; }, 100));
}

// One long run in which each step builds on the state the last one left: upload, friend list,
// purchase, shop-only view, then twelve friends. Moving a step changes what the later ones find.
TEST_F(MatchRun, AFriendsUploadedShopFillsASlotWithItsSweetAndAFriendWithoutOneIsNamed) {
    server::GameDataModel table(rig.server);
    server::FriendModel friends;
    friends.Attach(rig.server);
    AtShop();
    // The id comes from the running client, because the upload is stored under it and Find must
    // look for the same one.
    const int32_t me = tovel::vanta::net::TovelBase::GetInstance()->GetFriendIdInt();
    table.AddUser({31337, me, "player"});
    // The player's upload (a shop with a figure), then the same row as friend
    // Bo's, as another device sent it.
    auto& world = game::state::WorldState::Get();
    // Figure, sweet and points are set before Open, whose worker uploads them. The name of
    // myselfSweets is compared with Bo's slot further down.
    world.myself_head = world.myself_upper = world.myself_lower = 1;
    game::making::GetSelectRecipe(0).CopySweets(*game::sweets::WorldSweets::Get().myselfSweets);
    run.State().AddDendouPoint(1250);
    Open();
    run.Press(host::KeyCode::RightShift);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_GAME; }, 100));
    auto own = table.Find(me, 0);
    ASSERT_TRUE(own);
    constexpr int32_t kBo = 5001, kCy = 5002;
    table.AddUser({9001, kBo, "Bo"});
    table.AddUser({9002, kCy, "Cy"});
    // Only Bo gets a shop row. Cy is a known user and friend without one, which gives the
    // not-registered case below.
    own->friendId = kBo;
    table.Put(*own);
    friends.AddPlayer(31337, me);
    friends.Register(31337, "player", 10);
    friends.AddPlayer(9001, kBo);
    friends.Register(9001, "Bo", 10);
    friends.AddPlayer(9002, kCy);
    friends.Register(9002, "Cy", 10);
    friends.MakeFriends(me, kBo);
    friends.MakeFriends(me, kCy);
    game::online::FriendData::GetInstance()->SetFriendName(core::String(u"player"));
    // The refresh runs on its own thread while this one keeps running frames; the zero-second wait
    // only polls. get() then rethrows whatever the refresh threw.
    auto refreshed = std::async(
        std::launch::async, [] { game::online::FriendData::GetInstance()->RefreshFriendList(); });
    ASSERT_TRUE(run.RunUntil(
        [&] { return refreshed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        3000));
    refreshed.get();

    MatchForm* match = Open();
    ASSERT_EQ(run.TopId(), MatchForm::FORMID_MATCH) << TopText();
    EXPECT_EQ(match->RowsAsked(), 2u);
    const std::string sweet = game::sweets::WorldSweets::Get().myselfSweets->name_.ToUtf8();
    // Pages are searched by name, so the test doesn't depend on which friend comes first.
    bool shop = false, named = false;
    int32_t boPage = -1;
    for (int32_t page = 0; page < 10; ++page) {
        // Player-given names end with the literal mark.
        const std::string name = match->GetFriendName(page).ToUtf8();
        if (name.rfind("Bo", 0) == 0 && !match->CheckFriendEmpty(page) &&
            !match->CheckFriendNotRegist(page)) {
            shop = true;
            boPage = page;
            EXPECT_GT(match->GetFriendSweetsPrice(page), 0);
            EXPECT_EQ(match->GetFriendSweets(page).name_.ToUtf8(), sweet);
        }
        if (name.rfind("Cy", 0) == 0 && match->CheckFriendNotRegist(page))
            named = true;
    }
    EXPECT_TRUE(shop);
    EXPECT_TRUE(named);
    // The two friends' slots first, then the spare slots from the highest.
    std::array<int32_t, 10> spare{};
    // Ten pages less the two friends leave eight spare ones. They fill the first eight places of
    // spare, and only those are compared.
    std::copy(match->PageMap().begin() + 2, match->PageMap().end(), spare.begin());
    EXPECT_EQ(std::vector<int32_t>(spare.begin(), spare.begin() + 8),
              (std::vector<int32_t>{9, 8, 7, 6, 5, 4, 3, 2}));
    // Still -1 if Bo was not found, which would be no valid page for the calls below.
    ASSERT_GE(boPage, 0);
    for (int32_t i = 0; i < boPage; ++i)
        run.Press(host::KeyCode::RightArrow);
    run.SavePng("match_friend.png");
    for (int32_t data = 1; data <= 2; ++data) {
        match->SetTouchValue(MatchForm::TOUCH_SCROLL, data);
        run.host->Run(2);
        run.SavePng("match_friend_data" + std::to_string(data) + ".png");
    }
    // Back to the first data view before the purchase.
    match->SetTouchValue(MatchForm::TOUCH_SCROLL, 0);

    // One medal short: the talk at the decide key; exactly the price: bought.
    AppData& app = run.State();
    const int32_t price = match->GetFriendSweetsPrice(boPage);
    // Sets the balance to exactly n by taking everything away first. With a price of 30,
    // medals(29) must be refused and medals(30) must buy and leave 0.
    const auto medals = [&](int32_t n) {
        app.SubMedal(app.GetMedal());
        app.AddMedal(n);
    };
    const int32_t recipes = game::making::GetHaveRecipeAmount();
    medals(price - 1);
    match->SetTouchValue(MatchForm::TOUCH_FRIEND_SELECT, 0);
    run.Press(host::KeyCode::Return);
    run.host->Run(2);
    EXPECT_EQ(TopText(), "満足ﾒﾀﾞﾙが足りません…");
    while (TopWindow())
        run.Press(host::KeyCode::Return);
    medals(price);
    match->SetTouchValue(MatchForm::TOUCH_FRIEND_SELECT, 0);
    run.Press(host::KeyCode::Return);
    run.host->Run(2);
    EXPECT_EQ(TopText(), "このﾚｼﾋﾟを購入しますか？");
    run.Press(host::KeyCode::Return);  // "はい"
    ASSERT_TRUE(run.RunUntil([&] { return TopText().rfind("フレンドのオススメ", 0) == 0; }, 100));
    EXPECT_EQ(app.GetMedal(), 0);
    EXPECT_EQ(game::making::GetHaveRecipeAmount(), recipes + 1);
    while (TopWindow())
        run.Press(host::KeyCode::Return);

    // The first shop-only view tells of friends' shops in three pages, once.
    auto& flags = game::state::WorldState::Get();
    // Cleared so that the first visit shows the talk whatever ran before; the second visit then
    // proves that it was set.
    flags.SetFlag(game::state::Flag::FLAG_FIRST_FRIEND_SHOP, false);
    for (int visit = 0; visit < 2; ++visit) {
        match->SetTouchValue(MatchForm::TOUCH_FRIEND_SELECT, 1);
        run.Press(host::KeyCode::Return);
        ASSERT_TRUE(MatchForm::drawOnlyShop());
        run.host->Run(2);
        if (visit == 0) {
            ASSERT_NE(TopWindow(), nullptr);
            EXPECT_EQ(TopWindow()->textAry_.size(), 3u);
            run.SavePng("match_shop_only.png");
            // The talk must be gone before the button is chosen again, or Return would go to the
            // talk and not to the screen.
            while (TopWindow())
                run.Press(host::KeyCode::Return);
        } else {
            EXPECT_EQ(TopWindow(), nullptr);
        }
        // The same button leaves the view again, so each visit starts with drawOnlyShop false.
        match->SetTouchValue(MatchForm::TOUCH_FRIEND_SELECT, 1);
        run.Press(host::KeyCode::Return);
        ASSERT_FALSE(MatchForm::drawOnlyShop());
    }
    run.Press(host::KeyCode::RightShift);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_GAME; }, 100));

    // Twelve friends: every row asked for, the pages the first ten.
    for (int32_t i = 0; i < 10; ++i) {
        // Ids 6001 to 6010 join Bo and Cy, making twelve friends for ten pages.
        const int32_t id = 6001 + i;
        table.AddUser({9100 + i, id, "f" + std::to_string(i)});
        friends.AddPlayer(9100 + i, id);
        friends.Register(9100 + i, "f" + std::to_string(i), 1);
        friends.MakeFriends(me, id);
    }
    // The client still holds the list of two until it is refreshed.
    auto again = std::async(std::launch::async,
                            [] { game::online::FriendData::GetInstance()->RefreshFriendList(); });
    ASSERT_TRUE(run.RunUntil(
        [&] { return again.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        3000));
    again.get();
    // The earlier pointer belonged to the screen closed above, so it is replaced before any use.
    match = Open();
    ASSERT_EQ(run.TopId(), MatchForm::FORMID_MATCH) << TopText();
    EXPECT_EQ(match->RowsAsked(), 12u);
    for (int32_t page = 0; page < 10; ++page)
        EXPECT_FALSE(match->GetFriendName(page).IsEmpty()) << page;
}

TEST_F(MatchRun, AFailedUploadShowsTheErrorAndClosesTheScreen) {
    // Every game-data request now gets an error reply, set before Open so that the upload meets
    // it.
    rig.server.Handle("gamedata.php", [](const server::Envelope&) {
        return server::Reply{server::Ng(3, "メンテナンス中です")};
    });
    AtShop();
    // Kept to show that a failed upload leaves the friends' slots as they were.
    const auto before = game::state::WorldState::Get().friends_[0].head;
    // The returned pointer is dropped because the screen should already have closed itself.
    Open();
    EXPECT_FALSE(OnStack(MatchForm::FORMID_MATCH));
    EXPECT_EQ(TopText(), "メンテナンス中です");
    EXPECT_EQ(game::state::WorldState::Get().friends_[0].head, before);
}

}  // namespace
}  // namespace sweetshop::test
