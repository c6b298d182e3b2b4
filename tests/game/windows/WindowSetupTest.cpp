// Set-up: the soft labels of a new window, the menus' rows, the shared
// flags it clears and the news window's announcement.

#include "framework/app/MyConfig.h"
#include "framework/text/TextLayout.h"
#include "game/making/OwnedItems.h"
#include "tests/game/windows/WindowsFixture.h"

namespace sweetshop::test {
namespace {

using W = WindowKinds;

// Each case opens a window through Open, which pushes it and runs one frame, and then reads what
// that first frame left in the window and in the shared state. TAPJOY_ENABLE is a static that
// outlives a case, so the value found at construction is written back by the destructor, even when
// an assertion ends the case early.
class SetupTest : public WindowsTest {
  protected:
    ~SetupTest() override { cfg::MyConfig::TAPJOY_ENABLE = tapjoy_; }
    bool tapjoy_ = cfg::MyConfig::TAPJOY_ENABLE;
};

// Labels joins the left, right and third label with bars, so "|戻る|" means an empty left label, 戻る
// on the right and an empty third one, while "||" means that all three are empty.
TEST_F(SetupTest, SoftLabelsByKind) {
    const std::pair<int32_t, std::string> rows[] = {
        {W::TYPE_TALK, "||"},
        {W::TYPE_DIALOG, "|戻る|"},
        {W::TYPE_CONFIG, "セーブ|戻る|"},
        {W::TYPE_COMMAND_MENU, "戻る|戻る|"},
        {W::TYPE_GATYA, "|終了|"},
        {W::TYPE_KYOUKA_RECIPE, "|強化|"},
    };
    for (const auto& [kind, labels] : rows)
        EXPECT_EQ(Labels(*Open(kind)), labels) << kind;
}

// The switch has to be set before Open, because the labels are read from what the frame inside
// Open produced. A second window is opened for the second value instead of running the first one
// on.
TEST_F(SetupTest, SystemMenuWindowOffersTheBonusOnlyWithTheOfferWall) {
    cfg::MyConfig::TAPJOY_ENABLE = false;
    EXPECT_EQ(Labels(*Open(SubForm::MakeSystemMenuWindowForm())), "セーブ|戻る|");
    cfg::MyConfig::TAPJOY_ENABLE = true;
    EXPECT_EQ(Labels(*Open(SubForm::MakeSystemMenuWindowForm())), "セーブ|戻る|ﾎﾞｰﾅｽ");
}

// The flag works once: the first window set up after it is raised shows empty labels and lowers
// it, so the same kind opened next has its usual labels again.
TEST_F(SetupTest, AfterAMakingResultBothLabelsAreEmpty) {
    game::state::MakingState::Get().resultNow_ = true;
    EXPECT_EQ(Labels(*Open(W::TYPE_CONFIG)), "||");
    EXPECT_FALSE(game::state::MakingState::Get().resultNow_);
    EXPECT_EQ(Labels(*Open(W::TYPE_CONFIG)), "セーブ|戻る|");
}

TEST_F(SetupTest, OverARecipeList) {
    auto& core = Shared().core;
    struct Row {
        int32_t kind;
        // Whether recipeNow_ is still raised once the window has been set up; the other kinds in
        // the table lower it.
        bool keepsFlag;
        std::string labels;
    };
    const Row rows[] = {
        // Its own update offers the sweet's removal from its first frame.
        {W::TYPE_MOVE_SUCRET_INFO, true, "外す|戻る|"},
        {W::TYPE_SUCRET_MOVESALE_INFO_SET, false, "|戻る|"},
        {W::TYPE_SUCRET_INFO_RECIPE_LABO, false, "|戻る|"},
        {W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL, false, "|戻る|"},
        {W::TYPE_SUCRET_INFO, false, "売却|戻る|"},
        {W::TYPE_CONFIG, false, "売却|戻る|"},
    };
    for (const Row& r : rows) {
        // Raised again for every row, since opening the previous row's window has reset the page
        // and, for all kinds but the first, the flag.
        core.recipeNow_ = true;
        core.scrollPageNow_ = 4;
        // Built by hand instead of with Open(kind), so that select_ can hold 9 before the first
        // frame and a reset to 0 becomes visible.
        auto w = core::New<SubForm>(r.kind);
        w->select_ = 9;
        Open(w);
        EXPECT_EQ(core.recipeNow_, r.keepsFlag) << r.kind;
        EXPECT_EQ(Labels(*w), r.labels) << r.kind;
        EXPECT_EQ(core.scrollPageNow_, 0) << r.kind;
        if (r.kind == W::TYPE_MOVE_SUCRET_INFO) {
            EXPECT_EQ(w->select_, 0);
        }
    }
}

// The plain shop gives three rows. With both conditions met there are five: コンクール comes second and
// ショップ fourth, so the fixed rows keep their relative order but not their indexes.
TEST_F(SetupTest, ActMenuRowsFollowTheShop) {
    auto* plain = Open(W::TYPE_ACT_MENU);
    EXPECT_EQ(MenuLabels(*plain), (std::vector<std::string>{"経営計画", "野良ｺﾝｸｰﾙ", "菓子殿堂"}));
    // -1 is no row index, so this menu opens without a chosen row, unlike the main menu, which
    // starts on row 0.
    EXPECT_EQ(plain->select_, -1);

    World().SetFlag(game::state::Flag::FLAG_CONCOUR_AVAILABLE);
    app_->SetSaveInt(game::state::SAVEI_TARROW_COME, 1);
    EXPECT_EQ(
        MenuLabels(*Open(W::TYPE_ACT_MENU)),
        (std::vector<std::string>{"経営計画", "コンクール", "野良ｺﾝｸｰﾙ", "ショップ", "菓子殿堂"}));
}

TEST_F(SetupTest, SweetsMenuRecommendsOnlyWithItemForty) {
    EXPECT_EQ(MenuLabels(*Open(W::TYPE_SUCRET_MENU)),
              (std::vector<std::string>{"菓子創作", "食材強化", "産地変更"}));
    game::making::AddHaveItem(40);
    auto* with = Open(W::TYPE_SUCRET_MENU);
    // A fatal check, because the lines below index row 3 and must not run on a shorter menu.
    ASSERT_EQ(with->menus_.size(), 4);
    EXPECT_EQ(MenuLabels(*with)[3], "当店のｵｽｽﾒ");
    // Element 0 of a row is its index into MENU_STR, which MenuLabels looks up; element 1 is a
    // separate value stored with the row.
    EXPECT_EQ(with->menus_[3][1], 1);
}

// Checks both the order of the rows and the starting selection, which is 0 for some menus and -1
// for others. Adding, removing or moving a row in one of these menus means changing its list here.
TEST_F(SetupTest, MenusInTheirOrder) {
    struct Row {
        int32_t kind;
        std::vector<std::string> rows;
        int32_t select;
    };
    const Row rows[] = {
        {W::TYPE_MAIN_MENU, {"菓子", "行動", "行商", "店員", "情報", "ｼｽﾃﾑ"}, 0},
        {W::TYPE_SYSTEM_MENU,
         {"フレンド", "他の店舗", "セーブ", "設定変更", "遊び方", "ハイスコア", "ｹﾞｰﾑ終了"},
         0},
        {W::TYPE_MAKING_MENU, {"完成", "作り直す", "お店"}, 0},
        {W::TYPE_HOME_MENU, {"移動販売", "販売ログ", "営業履歴", "ｱｲﾃﾑ合成"}, -1},
        {W::TYPE_HOMEMAKE_MENU, {"デザイン", "通販商品", "サービス", "掲示板", "記念品"}, 0},
        {W::TYPE_CLERK_MENU, {"店員教育２", "店員にｱｲﾃﾑ", "店員教育"}, -1},
        {W::TYPE_INFO, {"商品一覧", "お客一覧", "店舗情報"}, -1},
        {W::TYPE_COMMAND_MENU, {"改名", "消去"}, 0},
        {W::TYPE_EQUIP_MENU, {"店内の棚"}, 0},
    };
    for (const Row& r : rows) {
        auto* w = Open(r.kind);
        EXPECT_EQ(MenuLabels(*w), r.rows) << r.kind;
        EXPECT_EQ(w->select_, r.select) << r.kind;
    }
    // A shared-reset kind opens with no menu on its first row.
    auto clerk = core::New<SubForm>(W::TYPE_CLERK);
    // The window gets a menu row and a selection before its first frame, so the checks show that
    // set-up drops them and not merely that they were never there.
    clerk->AddMenu(1, 0);
    clerk->select_ = 5;
    Open(clerk);
    EXPECT_TRUE(clerk->menus_.IsNull());
    EXPECT_EQ(clerk->select_, 0);
}

// The three flags live in the state shared by all windows, not in the dialog. A dialog must leave
// them raised for its answer to be matched to the question; the talk window opened next lowers all
// three.
TEST_F(SetupTest, PendingQuestionFlagsSurviveOnlyADialog) {
    auto& core = Shared().core;
    core.nowHealMakePointDialog_ = core.nowHealMakePointDialogGoToShop_ = core.nowKakunin_ = true;
    Open(SubForm::MakeDialog(String(u"回復しますか？"), String(SubForm::BUTTONSTR_HAI_IIE)));
    EXPECT_TRUE(core.nowHealMakePointDialog_);
    EXPECT_TRUE(core.nowHealMakePointDialogGoToShop_);
    EXPECT_TRUE(core.nowKakunin_);
    Open(W::TYPE_TALK);
    EXPECT_FALSE(core.nowHealMakePointDialog_);
    EXPECT_FALSE(core.nowHealMakePointDialogGoToShop_);
    EXPECT_FALSE(core.nowKakunin_);
}

TEST_F(SetupTest, NewsAnnouncesItselfAboveThePaper) {
    Put(Form(AppData::FORMID_GAME));
    auto news = SubForm::MakeNewsForm(String(u"記事"), String(u"話題"));
    manager->Push(news);
    Frame();
    Frame();
    // From bottom to top the stack is the game form at index 0, the news window at 1 and the
    // announcement at 2. The news form is compared by identity, the announcement by its kind and
    // text.
    ASSERT_EQ(manager->GetFormsNum(), 3);
    EXPECT_EQ(manager->GetForm(1).get(), news.get());
    auto* top = dynamic_cast<SubForm*>(manager->GetTopForm().get());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->type_, W::TYPE_DIALOG);
    EXPECT_EQ(top->text_.ToUtf8(), "業界新聞｢ｽｲｰﾂ通信｣が<br>発行されました。");
    EXPECT_TRUE(news->textLay_->IsEnd());
}

TEST_F(SetupTest, SaveWindowIsAOneButtonNotice) {
    auto* save = Open(W::TYPE_SAVE);
    EXPECT_EQ(save->text_.ToUtf8(), "ゲームセーブ中");
    ASSERT_EQ(save->selectButtons_.size(), 1);
    EXPECT_EQ(save->selectButtons_[0].ToUtf8(), "了解");
}

TEST_F(SetupTest, ManualShowsAnEmptyPageWhenThereIsNone) {
    auto* none = Open(W::TYPE_MANUAL);
    EXPECT_TRUE(none->textLay_->GetText().IsEmpty());

    app_->manualTexts_ = core::JArray<String>{String(u"一頁"), String(u"二頁")};
    auto second = core::New<SubForm>(W::TYPE_MANUAL);
    // page_ counts from zero and has to be set before the first frame, as the text is laid out
    // then: page 1 of the two texts is 二頁.
    second->page_ = 1;
    Open(second);
    EXPECT_EQ(second->textLay_->GetText().ToUtf8(), "二頁");
    EXPECT_TRUE(second->textLay_->IsEnd());
}

}  // namespace
}  // namespace sweetshop::test
