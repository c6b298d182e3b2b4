// The management windows in a new game on the headless host, opened from the shop's sub-menu
// and driven by host keys and taps: the clerk window (a hire, a dismissal, an education course to
// its balloon, a role change; the floor clerk's own data page), two items on a clerk, the
// character maker that item 40 opens once; the rare lottery's free first play, a paid one and the
// end question; the merchant's greeting and a purchase; the shop's own windows (accounts with a
// rename, a plan started, a shelf replaced and another removed, the customer list and card, a
// roof chosen in remodel mode); the award entry the clock opens and its result.
#include <string>
#include <vector>

#include "framework/input/Touch.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/data/Invest.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/making/RecipeBox.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/state/WorldState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/manage/ItemWindows.h"
#include "game/windows/manage/Lottery.h"
#include "game/windows/manage/ShopWindows.h"
#include "game/windows/manage/StaffWindows.h"
#include "tests/game/main/ManageRun.h"

namespace sweetshop::test {
namespace {

using game::state::Flag;
using game::state::WorldState;
using game::windows::SubForm;
using game::windows::WindowKinds;
using K = host::KeyCode;

TEST_F(ManageRun, HireDismissEducateChangeRoleUseItemsAndMakeTheAvatar) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    AppData& app = run.State();
    app.AddMedal(100);
    app.AddMoney(100000);
    const int32_t before = Hired();
    ASSERT_GE(before, 1);

    // ---- the clerk window from the sub-menu
    SubMenu(run, 1, 0);  // "店員教育"
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CLERK)) << Stack();
    run.SavePng("staff_clerk_list.png");
    Press(run, K::Hash);  // the search button's key
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CLERK)) << Stack();
    ASSERT_TRUE(TopWindow()->Manage().selectClerkFlag_);
    run.SavePng("staff_clerk_candidate.png");
    EXPECT_EQ(TopWindow()->drawTitle_.ToUtf8().rfind("店員の雇用", 0), 0u);
    Press(run, K::Return);  // hire: the question
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << Stack();
    Press(run, K::Return);  // "はい"
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CLERK)) << Stack();
    EXPECT_EQ(Hired(), before + 1);

    // Dismiss the newest clerk from its data page.
    SubForm::Shared().manage.clerkSelectNow_ = 0;
    for (int32_t i = 0; i < before; ++i)
        Press(run, K::DownArrow);
    Press(run, K::Return);
    ASSERT_TRUE(TopWindow()->Manage().charaStatusDrawFlag_);
    run.SavePng("staff_clerk_data.png");
    Press(run, K::LeftShift);  // "解雇"
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << Stack();
    Press(run, K::Return);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CLERK)) << Stack();
    EXPECT_EQ(Hired(), before);

    // Slot 0's data page: an education course to its balloon.
    Press(run, K::UpArrow);
    SubForm::Shared().manage.clerkSelectNow_ = 0;
    Press(run, K::Return);
    ASSERT_TRUE(TopWindow()->Manage().charaStatusDrawFlag_);
    Press(run, K::Return);  // "店員教育"
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_EDUCATE)) << Stack();
    const int32_t medals = app.GetMedal();
    Press(run, K::Return);  // the first course
    ASSERT_LT(app.GetMedal(), medals);
    ASSERT_TRUE(run.RunUntil(
        [&] {
            return TopKind() != WindowKinds::TYPE_EDUCATE ||
                   TopWindow()->Manage().educateDrawFukidashi_ > 0;
        },
        600));
    run.host->Run(10);
    run.SavePng("staff_education_balloon.png");
    Press(run, K::Return);  // the balloon goes, nothing starts
    EXPECT_EQ(TopWindow()->Manage().educateNow_, 0);
    Press(run, K::RightShift);  // back to the data page
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CLERK)) << Stack();
    run.host->Run(4);
    ASSERT_TRUE(TopWindow()->Manage().charaStatusDrawFlag_);

    // The role change: the role window, whatever its result, then the data page.
    Press(run, K::DownArrow);
    Press(run, K::Return);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CHANGE_ROLE)) << Stack();
    run.SavePng("staff_role_window.png");
    Press(run, K::Return);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CLERK)) << Stack();
    run.host->Run(4);
    EXPECT_TRUE(TopWindow()->Manage().charaStatusDrawFlag_);
    Press(run, K::RightShift);  // the list
    Press(run, K::RightShift);  // closed, the roles being sound
    ASSERT_TRUE(run.RunUntil([&] { return TopKind() != WindowKinds::TYPE_CLERK; }, 60))
        << Stack() << TopText();

    // ---- the window a tap on a floor clerk opens (pushed as the shop
    // screen's clerk tap will): the bare data page, closed by "戻る".
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_GAME; }, 200));
    const int32_t onFloor = WorldState::Get().clerkManage_[0];
    Manager()->Push(game::windows::manage::MakeClerkFormFromFloor(onFloor));
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CLERK)) << Stack();
    run.host->Run(4);
    run.SavePng("staff_clerk_from_floor.png");
    EXPECT_EQ(TopWindow()->drawTitle_.ToUtf8(), "店員情報");
    EXPECT_TRUE(TopWindow()->Manage().charaStatusDrawFlag_);
    EXPECT_FALSE(TapArea(run, game::boot::GameView::ID_DLGPAGE)) << "no page arrows";
    Press(run, K::RightShift);
    ASSERT_TRUE(run.RunUntil([&] { return TopKind() != WindowKinds::TYPE_CLERK; }, 60))
        << Stack() << TopText();
    EXPECT_EQ(SubForm::Shared().core.humanId_, -1);

    // ---- two items on a clerk
    auto& world = WorldState::Get();
    world.haveEquipItemAll_[2] = 2;
    game::windows::manage::SortShowMoveItem();
    SubMenu(run, 3, 1);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CLERK_USE_ITEM_LIST)) << Stack();
    run.SavePng("staff_item_picker.png");
    Press(run, K::Return);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_ITEM_USE_CLERK)) << Stack();
    Press(run, K::Return);  // the item: the amount step and its help once
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_ITEM_USE_CLERK)) << Stack();
    EXPECT_TRUE(world.GetFlag(Flag::FLAG_FIRST_ITEM_TO_CLERK));
    Press(run, K::RightArrow);
    EXPECT_EQ(SubForm::Shared().manage.nowUseItemAmount_, 2);
    Press(run, K::Return);  // use them
    ASSERT_TRUE(run.RunUntil([] { return SubForm::Shared().manage.useItemKeyWait_; }, 300));
    run.SavePng("staff_items_used.png");
    Press(run, K::Return);
    EXPECT_EQ(world.haveEquipItemAll_[2], 0);

    // ---- item 40: the maker opens once from the shop
    while (TopKind() != -1 && run.TopId() != AppData::FORMID_GAME) {
        if (TopKind() == WindowKinds::TYPE_TALK)
            Press(run, K::Return);
        else
            Press(run, K::RightShift);
        if (run.host->FrameCount() > 200000)
            break;
    }
    game::making::AddHaveItem(40, 1);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CHARA_MAKE_MENU, 80)) << Stack();
    EXPECT_TRUE(world.GetFlag(Flag::FLAG_CHARA_MAKE));
    run.SavePng("staff_maker_menu.png");
    // Head, body, legs: each row's picker, its first cell.
    for (int32_t row = 0; row < 3; ++row) {
        ASSERT_TRUE(TapArea(run, game::boot::GameView::ID_SLIST, SubForm::VALUE_SELECT | row));
        if (TopKind() == WindowKinds::TYPE_CHARA_MAKE_MENU)
            Press(run, K::Return);  // the marked row decided
        ASSERT_NE(TopKind(), WindowKinds::TYPE_CHARA_MAKE_MENU) << row;
        // A page turn there and back chooses the first cell.
        Press(run, K::RightArrow);
        Press(run, K::LeftArrow);
        run.SavePng("staff_maker_picker_" + std::to_string(row) + ".png");
        Press(run, K::Return);
        ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CHARA_MAKE_MENU)) << Stack();
        run.host->Run(2);
    }
    EXPECT_NE(world.myself_head, -1);
    EXPECT_NE(world.myself_upper, -1);
    EXPECT_NE(world.myself_lower, -1);
    run.SavePng("staff_maker_done.png");
    ASSERT_TRUE(TapArea(run, game::boot::GameView::ID_SLIST, SubForm::VALUE_SELECT | 3));
    if (TopKind() == WindowKinds::TYPE_CHARA_MAKE_MENU)
        Press(run, K::Return);  // "これでＯＫ": the question
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << Stack();
    Press(run, K::Return);  // "はい"
    run.host->Run(10);
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_MYSELF_HEAD), world.myself_head);
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_MYSELF_LOWER), world.myself_lower);
    // Once: the shop's next ticks do not open it again.
    bool again = false;
    for (int i = 0; i < 40; ++i) {
        Press(run, K::Return, 6);
        again = again || TopKind() == WindowKinds::TYPE_CHARA_MAKE_MENU;
    }
    EXPECT_FALSE(again) << Stack();
}

TEST_F(ManageRun, TheRareLotteryFreeThenPaidThenTheEndQuestion) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    AppData& app = run.State();
    auto& m = SubForm::Shared().manage;
    SubMenu(run, 4, 1);  // "ﾊﾟﾃｨくじ"
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_GATYA_MENU)) << Stack();
    run.host->Run(10);
    run.SavePng("run_lottery_menu.png");
    ASSERT_TRUE(TapArea(run, game::boot::GameView::ID_DLGCMD, SubForm::VALUE_SELECT + 1));
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_GATYA)) << Stack() << TopText();
    EXPECT_EQ(m.gatyaMode_, game::windows::manage::GATYA_MODE_RARE);
    run.SavePng("run_lottery_rare_free.png");
    const auto play = [&](const std::string& name) {
        ASSERT_TRUE(TapArea(run, game::boot::GameView::ID_DLGCMD));  // start
        ASSERT_TRUE(run.RunUntil([&] { return m.slotStopAvailbale_; }, 200)) << Stack();
        run.SavePng(name + "_spinning.png");
        ASSERT_TRUE(TapArea(run, game::boot::GameView::ID_DLGCMD));  // stop
        ASSERT_TRUE(m.slotStop_);
        ASSERT_TRUE(run.RunUntil(
            [&] {
                if (TopKind() != WindowKinds::TYPE_GATYA && run.host->FrameCount() % 8 == 0)
                    Press(run, K::Return);
                return m.slotResultFrame_ >= game::windows::manage::SLOT_RESULT_END;
            },
            1500))
            << Stack();
        run.SavePng(name + "_result.png");
    };
    const int32_t tickets = app.GetPlatinumMedal();
    play("run_lottery_free");
    EXPECT_EQ(app.GetPlatinumMedal(), tickets);
    EXPECT_TRUE(WorldState::Get().GetFlag(Flag::FLAG_FIRST_RARE_GATYA_FREE));
    app.AddPlatinumMedal(AppData::TicketRate(3), 0);
    run.host->Run(4);
    play("run_lottery_paid");
    EXPECT_EQ(app.GetPlatinumMedal(), tickets);
    Press(run, K::RightShift);  // "終了"
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << Stack();
    run.SavePng("run_lottery_end_question.png");
    Press(run, K::LeftArrow);
    Press(run, K::Return);
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (TopKind() == WindowKinds::TYPE_TALK && run.host->FrameCount() % 8 == 0)
                Press(run, K::Return);
            return TopKind() != WindowKinds::TYPE_GATYA && TopKind() != WindowKinds::TYPE_TALK;
        },
        300))
        << Stack();
}

TEST_F(ManageRun, TheMerchantGreetsAndSellsAWare) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    AppData& app = run.State();
    namespace mc = game::windows::manage::merchant;
    app.AddMoney(mc::PriceOf(11) + mc::PriceOf(69));
    // The merchant brings a recipe ware (11) and a money ware (69).
    auto& stock = WorldState::Get().shop_item_stock;
    stock.fill(0);
    stock[11] = stock[69] = 1;
    SubMenu(run, 4, 0);  // "ﾀｰﾛｳ商会"
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_TALK) << Stack();
    run.host->Run(20);
    run.SavePng("run_merchant_greeting.png");
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_BUY)) << Stack();
    run.SavePng("run_merchant_list.png");
    for (int32_t id : {11, 69}) {
        SCOPED_TRACE(id);
        const int64_t money = app.GetNowMoney();
        Press(run, K::Return);  // the first ware left, bought with money
        ASSERT_NE(TopKind(), WindowKinds::TYPE_BUY) << Stack();
        SCOPED_TRACE(Stack() + TopText());
        run.host->Run(10);
        run.SavePng("run_merchant_bought_" + std::to_string(id) + ".png");
        EXPECT_LT(app.GetNowMoney(), money);
        EXPECT_EQ(stock[size_t(id)], 0);
        for (int i = 0; i < 20 && TopKind() != WindowKinds::TYPE_BUY && TopKind() != -1; ++i)
            Press(run, K::Return, 8);
    }
    EXPECT_TRUE(WorldState::Get().availList_[2]);  // the recipe ware's material
}

TEST_F(ManageRun, TheShopsWindowsFromItsMenus) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    AppData& app = run.State();
    WorldState& world = WorldState::Get();
    auto& m = SubForm::Shared().manage;
    app.AddMedal(5000);

    // ---- accounts: the four pages and a rename answered by the device
    SystemMenu(run, 0);  // "店舗情報"
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_SHOP_INFO)) << Stack();
    for (int32_t page = 0; page < 4; ++page) {
        EXPECT_EQ(TopWindow()->page_, page);
        EXPECT_EQ(TopWindow()->scrollValue_, page);
        run.SavePng("shop_info_page_" + std::to_string(page) + ".png");
        Press(run, K::DownArrow);
    }
    EXPECT_EQ(TopWindow()->page_, 0);
    // Too long for the panel (a full-width character counts two of its 14):
    // it says so and asks again; the second answer is taken, with the panel's
    // end mark.
    run.host->Phone().AnswerFep({true, "あいうえおかきくけこさしすせそた"});
    run.host->Phone().AnswerFep({true, "ひだまり堂"});
    Press(run, K::LeftShift, 10);  // "改名"
    EXPECT_EQ(app.GetShopName().ToUtf8(), "ひだまり堂\b");
    EXPECT_EQ(run.Dialogs().size(), 1u);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SHOP_INFO) << Stack();
    run.SavePng("shop_info_renamed.png");
    BackToShop(run);

    // ---- a plan started with exactly its price
    const int32_t plan = 6;
    world.investAvailable_.fill(0);
    world.investAvailable_[plan] = 1;
    world.newFlagInvest_[plan] = true;
    app.SubMoney(int32_t(app.GetNowMoney()));
    app.AddMoney(game::data::Invest::GetCost(plan));
    const int32_t booked = app.GetThisMonthInvestCost();
    SubMenu(run, 1, 1);  // "経営計画"
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_INVEST)) << Stack() << TopText();
    run.SavePng("shop_plans.png");
    Press(run, K::Return);
    EXPECT_EQ(app.GetNowMoney(), 0);
    EXPECT_EQ(world.investAvailable_[plan], 3);
    EXPECT_EQ(app.GetThisMonthInvestCost() - booked, game::data::Invest::GetCost(plan));
    BackToShop(run);
    EXPECT_FALSE(world.CheckNewInvestId(plan));

    // ---- a shelf added on an empty slot, one replaced, then the new one
    // removed from the equipment menu
    auto& shelves = game::data::ShopObjects::Get().shelf_;
    std::vector<int32_t> standing;
    for (int32_t i = 0; i < int32_t(shelves.size()); ++i)
        if (shelves[size_t(i)].available_)
            standing.push_back(i);
    ASSERT_EQ(standing, std::vector<int32_t>{1});
    world.selectChelfFlag_ = true;
    world.selectShelf_ = 3;
    Press(run, K::Return);  // the empty slot: the shelf choice to add one
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_SHELF_CHANGE)) << Stack();
    EXPECT_TRUE(m.addShelfNow);
    Press(run, K::Return);
    // The new shelf's recipe choice (kind 37), the first recipe's placement
    // window (42) and its talk, after which only the shop is left.
    bool chose = false;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            const int32_t kind = TopKind();
            chose = chose || kind == WindowKinds::TYPE_RECIPE_SET;
            if ((kind == WindowKinds::TYPE_TALK || kind == WindowKinds::TYPE_RECIPE_SET ||
                 kind == WindowKinds::TYPE_SUCRET_INFO_SET) &&
                run.host->FrameCount() % 8 == 0)
                Press(run, K::Return);
            return chose && run.TopId() == AppData::FORMID_GAME;
        },
        400))
        << Stack();
    EXPECT_TRUE(shelves[3].available_);
    EXPECT_EQ(shelves[3].goods_.recipeId_, 0);  // the recipe chosen
    EXPECT_TRUE(game::making::GetSelectRecipe(0).sellingNow_);
    BackToShop(run);
    world.selectChelfFlag_ = false;
    standing.push_back(3);
    world.selectShelf_ = standing[0];
    OpenOnShop(run, WindowKinds::TYPE_EQUIP_MENU);
    Press(run, K::Return);  // "店内の棚"
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SHELF_INFO) << Stack();
    run.SavePng("shop_shelf_info.png");
    const int32_t recipe = shelves[size_t(standing[0])].goods_.recipeId_;
    Press(run, K::Return);  // "棚を変更"
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_SHELF_CHANGE)) << Stack();
    Press(run, K::RightArrow);
    run.SavePng("shop_shelf_choice.png");
    const int32_t medals = app.GetMedal();
    Press(run, K::Return);  // "この棚にする"
    EXPECT_LT(app.GetMedal(), medals);
    EXPECT_EQ(TopText(), "棚を入れ替えました");
    BackToShop(run);
    EXPECT_TRUE(shelves[size_t(standing[0])].available_);
    EXPECT_EQ(shelves[size_t(standing[0])].goods_.recipeId_, recipe);

    world.selectShelf_ = standing[1];
    OpenOnShop(run, WindowKinds::TYPE_EQUIP_MENU);
    Press(run, K::Return);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SHELF_INFO) << Stack();
    Press(run, K::LeftShift);  // "撤去"
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << Stack();
    Press(run, K::Return);  // "はい"
    ASSERT_TRUE(run.RunUntil([&] { return TopKind() != WindowKinds::TYPE_SHELF_INFO; }, 20));
    EXPECT_FALSE(shelves[size_t(standing[1])].available_);
    EXPECT_FALSE(game::making::GetSelectRecipe(0).sellingNow_);
    EXPECT_EQ(shelves[size_t(standing[1])].goods_.recipeId_, 100);
    run.SavePng("shop_shelf_removed.png");
    BackToShop(run);

    // ---- the customer list, browsed; then one customer's card
    for (int32_t id : {21, 22})
        if (auto* p = game::persons::PoolPerson(id); p && p->comeAmountLimit_ <= 0)
            p->comeAmountLimit_ = 1;
    world.newFlagKyaku_[22] = true;
    SystemMenu(run, 1);  // "お客一覧"
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_CUSTOMER_DATA)) << Stack();
    EXPECT_EQ(TopWindow()->page_, 0);
    run.SavePng("shop_customer_list.png");
    Press(run, K::RightArrow);
    EXPECT_EQ(TopWindow()->page_, 1);
    Press(run, K::LeftArrow);
    Press(run, K::LeftArrow);  // wraps to the last
    EXPECT_GE(TopWindow()->page_, 1);
    Press(run, K::RightShift);  // "戻る"
    EXPECT_NE(TopKind(), WindowKinds::TYPE_CUSTOMER_DATA) << Stack();
    EXPECT_FALSE(world.newFlagKyaku_[22]);
    BackToShop(run);
    // The card the floor's person tap opens: that customer alone, closed by a
    // tap anywhere.
    {
        auto card = SubForm::MakeOwnedWindow(WindowKinds::TYPE_CUSTOMER_DATA);
        SubForm::Shared().core.humanId_ = 21;
        auto* shop = dynamic_cast<game::screen::GameForm*>(app.frmGame_.get());
        shop->OpenWindow(card, WindowKinds::TYPE_CUSTOMER_DATA, core::String());
        run.host->Run(4);
        ASSERT_EQ(TopKind(), WindowKinds::TYPE_CUSTOMER_DATA) << Stack();
        EXPECT_EQ(SubForm::Shared().core.humanId_, 21);
        run.SavePng("shop_customer_card.png");
        ASSERT_TRUE(TapArea(run, game::boot::GameView::ID_KEYCLICK));
        EXPECT_NE(TopKind(), WindowKinds::TYPE_CUSTOMER_DATA) << Stack();
        EXPECT_EQ(SubForm::Shared().core.humanId_, -1);
    }

    // ---- remodel: the builder's ware, a roof chosen and reserved
    AppData::EnableInterior(AppData::INTERIOR_KIND_YANE, 2);
    AppData::EnableInterior(AppData::INTERIOR_KIND_YANE, 5);
    auto& stock = world.shop_item_stock;
    stock.fill(0);
    stock[1] = 1;  // the remodel
    app.AddMoney(game::windows::manage::merchant::PriceOf(1));
    SubMenu(run, 4, 0);  // "ﾀｰﾛｳ商会"
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_BUY)) << Stack();
    Press(run, K::Return);
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (TopKind() == WindowKinds::TYPE_TALK && run.host->FrameCount() % 8 == 0)
                Press(run, K::Return);
            return run.TopId() == AppData::FORMID_GAME;
        },
        400))
        << Stack();
    ASSERT_TRUE(world.nowReformMode_);
    run.SavePng("shop_remodel.png");
    world.reformSelect_ = 0;  // the roof's button
    Press(run, K::Return);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_INTERIOR_SELECT_YANE) << Stack();
    const int32_t before = m.tempReserveSelectYane_;
    Press(run, K::RightArrow);
    run.SavePng("shop_remodel_roof.png");
    Press(run, K::Return);
    ASSERT_EQ(run.TopId(), AppData::FORMID_GAME) << Stack();
    EXPECT_NE(m.tempReserveSelectYane_, before);
    const int32_t roof = m.tempReserveSelectYane_;
    Press(run, K::LeftShift, 6);  // "改装"
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << Stack();
    Press(run, K::Return);  // "はい"
    ASSERT_TRUE(run.RunUntil([&] { return !world.nowReformMode_; }, 100)) << Stack();
    EXPECT_EQ(app.GetReserveNow(), 1);
    EXPECT_EQ(app.GetReserveInteriorYane(), roof);
}

// The award entry the clock opens in month 9 at 12:00 and its result at
// 18:00 in month 11.
TEST_F(ManageRun, TheClockOpensTheAwardEntryAndLaterItsResult) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    AppData& app = run.State();
    SetClock(app, 9, 11, 50);
    ASSERT_TRUE(ShopUntil(run, WindowKinds::TYPE_SHOP_RANKING_INVITATION)) << Stack();
    EXPECT_EQ(app.GetTime() / 3600, 12);
    run.host->Run(10);
    run.SavePng("run_award_entry.png");
    Press(run, K::Return);  // the clerks' category: the question
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << Stack();
    Press(run, K::Return);  // "はい"
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_ENTRY_AWARD), 1);
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 8 == 0)
                Press(run, K::Return, 1);
            return run.TopId() == AppData::FORMID_GAME;
        },
        400))
        << Stack();

    SetClock(app, 11, 17, 50);
    ASSERT_TRUE(ShopUntil(run, WindowKinds::TYPE_SHOP_RANKING)) << Stack();
    EXPECT_EQ(app.GetTime() / 3600, 18);
    run.host->Run(120);
    run.SavePng("run_award_result_rolling.png");
    run.host->Run(120);  // settled from frame 221
    run.SavePng("run_award_result.png");
    Press(run, K::Return);
    EXPECT_NE(TopKind(), WindowKinds::TYPE_SHOP_RANKING) << Stack();
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_ENTRY_AWARD), 0);
    const int32_t rank = AppData::Context().allAwardResult_[1];
    EXPECT_GE(rank, 1);
    EXPECT_LT(rank, 1000) << "entered";
}

// A friend's recipe chosen for a shelf while no permit covers it: the
// placement window says so and the shelf keeps its goods; with a permit
// it goes on.
TEST_F(ManageRun, AFriendsRecipeGoesOnAShelfOnlyUnderAPermit) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    auto& shelf = game::data::ShopObjects::Get().shelf_[1];
    ASSERT_TRUE(shelf.available_);
    ASSERT_FALSE(shelf.goods_.CheckFriendSweets());
    game::making::GetSelectRecipe(0).friendSweets_ = true;
    WorldState::Get().selectShelf_ = 1;
    SubForm::Shared().manage.selected_ = 0;
    for (const bool permit : {false, true}) {
        SCOPED_TRACE(permit);
        if (permit)
            game::making::AddHaveItem(68);
        OpenOnShop(run, WindowKinds::TYPE_SUCRET_INFO_SET);
        ASSERT_EQ(TopKind(), WindowKinds::TYPE_SUCRET_INFO_SET) << Stack();
        Press(run, K::Return);
        EXPECT_EQ(shelf.goods_.CheckFriendSweets(), permit);
        if (!permit) {
            EXPECT_EQ(TopText(), "一度に並べられるフレンドのお菓子レシピの上限に達しております。");
        }
        BackToShop(run);
    }
}

}  // namespace
}  // namespace sweetshop::test
