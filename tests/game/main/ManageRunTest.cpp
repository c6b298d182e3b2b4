// The management windows in a new game on the headless host, opened from
// the shop's sub-menu and driven by host keys and taps: the clerk window
// (a hire, a dismissal, an education course to its balloon, a role
// change), two items on a clerk, the character maker that item 40 opens
// once; the rare lottery's free first play, a paid one and the end
// question; the merchant's greeting and a purchase.
#include <string>
#include <vector>

#include "framework/input/Touch.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/floor/Human.h"
#include "game/floor/Roster.h"
#include "game/making/OwnedItems.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"
#include "game/windows/manage/ItemWindows.h"
#include "game/windows/manage/Lottery.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

using game::main::Flag;
using game::main::SubForm;
using game::main::WindowKinds;
using game::main::WorldState;
using K = host::KeyCode;

class ManageRun : public ::testing::Test {
  protected:
    static void Press(GameRun& run, K key, int frames = 4) {
        const int f = run.host->FrameCount();
        run.host->Script().KeyDown(f + 1, key);
        run.host->Script().KeyUp(f + 2, key);
        run.host->Run(frames);
    }
    static game::main::FormManager* Manager() { return game::main::FormManager::GetInstance(); }
    static SubForm* TopWindow() {
        auto* m = Manager();
        return m ? dynamic_cast<SubForm*>(m->GetTopForm().get()) : nullptr;
    }
    static int32_t TopKind() {
        SubForm* w = TopWindow();
        return w ? w->type_ : -1;
    }
    static std::string TopText() {
        SubForm* w = TopWindow();
        if (!w)
            return "";
        return w->textAry_.size() > 0 ? w->textAry_[0].ToUtf8() : w->text_.ToUtf8();
    }
    static bool OnStack(int32_t formId) {
        auto* m = Manager();
        for (int32_t i = 0; m && i < m->GetFormsNum(); ++i)
            if (m->GetForm(i)->GetId() == formId)
                return true;
        return false;
    }
    // The window kinds on the stack, bottom first, for failure messages.
    static std::string Stack() {
        std::string out;
        auto* m = Manager();
        for (int32_t i = 0; m && i < m->GetFormsNum(); ++i) {
            auto* w = dynamic_cast<SubForm*>(m->GetForm(i).get());
            out +=
                (w ? std::to_string(w->type_) : "form" + std::to_string(m->GetForm(i)->GetId())) +
                " ";
        }
        return out;
    }
    // Return on every talk until a window of kind is on top.
    static bool TalksUntil(GameRun& run, int32_t kind, int limit = 40) {
        for (int i = 0; i < limit && TopKind() != kind; ++i) {
            if (TopKind() == WindowKinds::TYPE_TALK)
                Press(run, K::Return, 6);
            else
                run.host->Run(2);
        }
        return TopKind() == kind;
    }
    static int32_t Hired() { return game::floor::GetEmployeeClerkAmount(); }
    // A tap on the middle of the area the last draw registered with this id
    // (and value; the last such area with -1); false when there is none.
    static bool TapArea(GameRun& run, int32_t id, int32_t value = -1) {
        auto* view = game::main::GameView::GetInstance();
        const tovel::vanta::ui::TouchComponent* hit = nullptr;
        for (int32_t i = 0; view && i < view->GetComponentLength(); ++i) {
            const auto* c = view->GetComponent(i);
            if (c->id == id && (value == -1 || c->value == value))
                hit = c;
        }
        if (!hit)
            return false;
        // The host counts y from the bottom.
        const float x = float(hit->x) + float(hit->width) / 2;
        const float y =
            float(run.host->GetScreen().Height()) - float(hit->y) - float(hit->height) / 2;
        run.host->Script().Tap(run.host->FrameCount() + 1, x, y);
        run.host->Run(4);
        return true;
    }
    // A new game on the shop screen with nothing above it.
    static void NewGameAtShop(GameRun& run) {
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
        run.host->Run(100);
        run.host->Phone().AnswerFep({true, "テスト堂"});
        Press(run, K::Return);
        ASSERT_TRUE(run.RunUntil([&] { return OnStack(AppData::FORMID_GAME); }));
        ASSERT_TRUE(run.RunUntil(
            [&] {
                if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 10 == 0)
                    Press(run, K::Return);
                return run.TopId() == AppData::FORMID_GAME;
            },
            2000));
    }
    // The sub-menu's entry on page p, as the bottom bar leaves it chosen,
    // confirmed by the select key.
    static void SubMenu(GameRun& run, int32_t page, int32_t entry) {
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_GAME; }, 200));
        WorldState& w = WorldState::Get();
        w.mainMenuOn_ = true;
        w.nowAndroidMenuSelect_ = page;
        w.subMenuSelect_ = entry;
        Press(run, K::Return, 6);
    }

    Assets assets;
    Folder data;
};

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

    // ---- two items on a clerk
    auto& world = WorldState::Get();
    world.haveEquipItemAll_[2] = 2;
    game::manage::SortShowMoveItem();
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
        ASSERT_TRUE(TapArea(run, game::main::GameView::ID_SLIST, SubForm::VALUE_SELECT | row));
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
    ASSERT_TRUE(TapArea(run, game::main::GameView::ID_SLIST, SubForm::VALUE_SELECT | 3));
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
    ASSERT_TRUE(TapArea(run, game::main::GameView::ID_DLGCMD, SubForm::VALUE_SELECT + 1));
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_GATYA)) << Stack() << TopText();
    EXPECT_EQ(m.gatyaMode_, game::manage::GATYA_MODE_RARE);
    run.SavePng("run_lottery_rare_free.png");
    const auto play = [&](const std::string& name) {
        ASSERT_TRUE(TapArea(run, game::main::GameView::ID_DLGCMD));  // start
        ASSERT_TRUE(run.RunUntil([&] { return m.slotStopAvailbale_; }, 200)) << Stack();
        run.SavePng(name + "_spinning.png");
        ASSERT_TRUE(TapArea(run, game::main::GameView::ID_DLGCMD));  // stop
        ASSERT_TRUE(m.slotStop_);
        ASSERT_TRUE(run.RunUntil(
            [&] {
                if (TopKind() != WindowKinds::TYPE_GATYA && run.host->FrameCount() % 8 == 0)
                    Press(run, K::Return);
                return m.slotResultFrame_ >= game::manage::SLOT_RESULT_END;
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
    namespace mc = game::manage::merchant;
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

}  // namespace
}  // namespace sweetshop::test
