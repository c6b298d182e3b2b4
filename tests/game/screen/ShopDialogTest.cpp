// The dialog step as answer scripts: each question the screen keeps in
// dialog_ is answered by setting the closed window's result_ (0 "はい",
// 1 "いいえ") and running one step; the board game's loop runs as a table
// of answers. Then the sub-menu entries as a table against the windows and
// talks they open, and the small operations.

#include <algorithm>

#include "framework/app/MyConfig.h"
#include "framework/core/Exception.h"
#include "framework/lang/Language.h"
#include "framework/render/Canvas.h"
#include "game/data/Dendou.h"
#include "game/data/ShopObjects.h"
#include "game/making/MakingForm.h"
#include "game/making/RecipeBox.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::data::ShopObjects;
using tovel::vanta::ui::Canvas;

// The values are the positions of the labels in the tab separated choices はい\tいいえ, so the two
// constants and that string have to stay in the same order.
constexpr int32_t YES = 0, NO = 1;

// Answer puts a result into the dialog, empties the call log and runs one step; Windows then reads
// from the log what that step opened. Which question is being answered is decided by the flags and
// counters in World(), so a test sets those first and calls Answer after.
class ShopDialog : public ScreenTest {
  protected:
    std::vector<std::string> Windows() {
        std::vector<std::string> out;
        for (const auto& l : calls.Lines())
            if (l.rfind("window ", 0) == 0)
                out.push_back(l.substr(7));
        return out;
    }
    // The question on record is answered and the step runs.
    void Answer(int32_t result) {
        // A test that set only the flags gets a filler question here. Its text does not matter,
        // because the step goes by the flags and the result.
        if (!screen->dialog_)
            screen->dialog_ =
                game::windows::SubForm::MakeDialog(String(u"?"), String(u"はい\tいいえ"));
        screen->dialog_->result_ = result;
        // Drops what was logged up to now, so Windows reports this step alone. Tests that compare
        // the whole list depend on it.
        Take();
        screen->UpdateDialog();
    }
    void English() {
        tovel::common::cfg::Config::LANGUAGE = tovel::vanta::util::Language::ENGLISH;
        tovel::vanta::util::Language::ResetForTest();
    }
};

TEST_F(ShopDialog, TheTicketHealPaysOnlyWithEnoughTicketsAndAYes) {
    struct Case {
        int32_t tickets, answer;
        bool healed;
    };
    // Both a missing ticket and a no end without a window, but the question is closed in all four
    // cases.
    const Case cases[] = {{1, YES, true}, {5, YES, true}, {0, YES, false}, {5, NO, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " " + std::to_string(c.answer));
        // Takes away exactly the current balance before adding, so each case starts from its own
        // number of tickets whatever the last one left.
        A().SubPlatinumMedal(A().GetPlatinumMedal(), 0);
        A().AddPlatinumMedal(c.tickets, 0);
        World().useTicketToHealMakePoint_ = true;
        Answer(c.answer);
        EXPECT_EQ(A().GetPlatinumMedal(), c.tickets - (c.healed ? 1 : 0));
        EXPECT_EQ(Windows().size(), c.healed ? 1u : 0u);
        if (c.healed) {
            // The space after 89 is part of the match, so a kind that merely begins with these
            // digits would not pass.
            EXPECT_EQ(Windows()[0].rfind("89 ", 0), 0u);
        }
        // The flag has to go off on a refusal as well; left on, it would have the next answer
        // taken for this question again.
        EXPECT_FALSE(World().useTicketToHealMakePoint_);
        EXPECT_FALSE(World().dialogNow_);
    }
}

TEST_F(ShopDialog, OutsideJapaneseAPaymentIsTenTickets) {
    English();
    // 15 tickets pay once, 15 - 10 = 5, and the second yes finds fewer than 10 and must take
    // nothing, not even the 5 that are left. The test above shows the price of one ticket.
    A().AddPlatinumMedal(15, 0);
    World().useTicketToHealMakePoint_ = true;
    Answer(YES);
    EXPECT_EQ(A().GetPlatinumMedal(), 5);
    World().useTicketToHealMakePoint_ = true;
    Answer(YES);  // 5 is not enough
    EXPECT_EQ(A().GetPlatinumMedal(), 5);
}

TEST_F(ShopDialog, AFailedTripsThreeAnswersAllBringTheTruckHome) {
    struct Case {
        int32_t tickets, answer;
        const char* talk;
        bool kept;
    };
    // Unlike the heal above, a yes without tickets is answered with a talk. It otherwise ends like
    // a no: the trip is over and its finds are lost.
    const Case cases[] = {{0, NO, "0 では今回は諦めて販売員を帰宅させます!!", false},
                          {0, YES, "0 ﾌﾟﾚﾐｱﾁｹｯﾄを持っていません。", false},
                          {3, YES, "0 では大至急レッカー車で回収します！", true}};
    auto& w = World();
    w.moveSellDiscoverItem_.assign(97, std::vector<bool>(3, false));
    w.moveSellDiscoverItemTemp_.assign(97, std::vector<bool>(3, false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.talk);
        A().SubPlatinumMedal(A().GetPlatinumMedal(), 0);
        A().AddPlatinumMedal(c.tickets, 0);
        // The find is marked only in the temporary table. The paid rescue alone moves it to the
        // lasting one, and the temporary mark is cleared in all three cases so that it cannot turn
        // up on a later trip.
        w.moveSellDiscoverItem_[4][1] = false;
        w.moveSellDiscoverItemTemp_[4][1] = true;
        // The frame and the truck's position start at values other than the expected 1 and 242, so
        // both must be set by the step.
        w.nowMoveEndFrame_ = -1;
        w.trackX = 0;
        w.moveSalesFailed_ = true;
        TripUnderWay(true);
        Answer(c.answer);
        EXPECT_EQ(Windows(), std::vector<std::string>{c.talk});
        EXPECT_EQ(bool(w.moveSellDiscoverItem_[4][1]), c.kept);
        EXPECT_FALSE(w.moveSellDiscoverItemTemp_[4][1]);
        // Only the paid rescue leaves the trip under way while the truck returns; the other two
        // answers end it at once.
        EXPECT_EQ(game::trip::Trip::TripUnderWay(), c.kept);
        EXPECT_EQ(w.nowMoveEndFrame_, 1);  // on its way home in every case
        EXPECT_EQ(w.trackX, 242);
        EXPECT_EQ(A().GetPlatinumMedal(), c.kept ? c.tickets - 1 : c.tickets);
        EXPECT_FALSE(w.moveSalesFailed_);
        EXPECT_FALSE(w.dialogNow_);
    }
}

// The book is emptied and filled with ids 0, 1 and 2 in order, so a recipe's id is also its index.
// Shelf and Selling index the book by id and rely on this. selectChelfFlag_ makes the next answer
// one to the removal question.
class ShelfRemoval : public ShopDialog {
  protected:
    ShelfRemoval() {
        auto& recipes = game::sweets::WorldSweets::Get().allRecipe_;
        recipes.clear();
        for (int32_t id = 0; id < 3; ++id) {
            auto r = core::New<game::sweets::Sweets>();
            r->recipeId_ = id;
            recipes.push_back(r);
        }
        World().selectChelfFlag_ = true;
    }
    // Shelf i in use holding recipe r of sweet kind k.
    void Shelf(size_t i, int32_t recipe, int32_t kind) {
        auto& s = ShopObjects::Get().shelf_[i];
        s.available_ = true;
        s.goods_.recipeId_ = recipe;
        s.goods_.sucretKind_ = kind;
        s.amountsOfGoods_ = 4;
        // The recipe is marked as on sale along with the shelf, since the removal has to decide
        // whether this mark may be taken off.
        game::sweets::WorldSweets::Get().allRecipe_[size_t(recipe)]->sellingNow_ = true;
    }
    bool Selling(int32_t recipe) {
        return game::sweets::WorldSweets::Get().allRecipe_[size_t(recipe)]->sellingNow_;
    }
};

// With a single shelf in use a yes is turned down with a talk and the shelf stays. A no closes the
// question without a word.
TEST_F(ShelfRemoval, WithFewerThanTwoInUseItIsRefused) {
    Shelf(0, 0, 3);
    World().selectShelf_ = 0;
    Answer(YES);
    EXPECT_EQ(Windows(),
              std::vector<std::string>{"0 棚に商品を置かないとお客さんが来てくれませんよ。"});
    EXPECT_TRUE(ShopObjects::Get().shelf_[0].available_);
    EXPECT_FALSE(World().dialogNow_);
    Answer(NO);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(ShelfRemoval, TheStockAndTheOnSaleMarkStayWhileAnotherShelfSellsThem) {
    Shelf(0, 1, 3);
    Shelf(1, 1, 3);  // the same recipe and kind
    Shelf(2, 2, 5);
    World().selectShelf_ = 0;
    // A reservation other than 0, so the 0 expected after the removal shows that it was cleared.
    World().shelfReserve_[0] = 9;
    // A customer at shelf 0, and sweets of kinds 3 and 5 on the conveyor.
    Human& customer = Shopping(21, true);
    auto& conveyor = ShopObjects::Get().sucretOnConveyor;
    conveyor.clear();
    for (int32_t kind : {3, 5})
        conveyor.emplace_back(0, 0, kind, false);
    // Captures the list by reference, so each call reads the conveyor as it is at that moment,
    // after either removal.
    auto onConveyor = [&conveyor] {
        std::vector<int32_t> kinds;
        for (const auto& sweet : conveyor)
            kinds.push_back(sweet.sucretKind_);
        return kinds;
    };
    Answer(YES);
    const auto& s = ShopObjects::Get().shelf_[0];
    EXPECT_FALSE(s.available_);
    EXPECT_EQ(s.amountsOfGoods_, 0);
    // 100 is the id of a sweet without a recipe, so later sales on this shelf cannot reach recipe
    // 1.
    EXPECT_EQ(s.goods_.recipeId_, 100);
    EXPECT_EQ(World().shelfReserve_[0], 0);
    EXPECT_TRUE(customer.goHomeNow_) << "the shelf's customer leaves";
    // Shelf 1 still sells kind 3, so the sweets of that kind stay on the conveyor. The kind
    // decides here, while the on-sale mark goes by the recipe.
    EXPECT_EQ(onConveyor(), (std::vector<int32_t>{3, 5}));
    EXPECT_TRUE(Selling(1));  // still on shelf 1
    EXPECT_EQ(Windows(), std::vector<std::string>{"0 棚を撤去しました。"});

    // The last shelf of kind 5 and recipe 2 takes both along.
    World().selectShelf_ = 2;
    // Shelves 1 and 2 are still in use, so the rule of at least two allows this removal. No other
    // shelf has kind 5 or recipe 2, so the conveyor loses its sweet and the recipe its mark.
    Answer(YES);
    EXPECT_EQ(onConveyor(), std::vector<int32_t>{3});
    EXPECT_FALSE(Selling(2));
    EXPECT_TRUE(Selling(1));
}

TEST_F(ShopDialog, TheBoardGameLoopFollowsItsAnswers) {
    auto& w = World();
    struct Step {
        // One entry of a script: the answer to give and the window that must follow it. The window
        // is found by kind and the start of its text, so a script does not depend on the full
        // wording.
        int32_t answer;          // to the question on record
        const char* nextKind;    // the window the step opens ("" none)
        const char* nextPrefix;  // its text's start
    };
    auto run = [&](std::vector<Step> steps) {
        // Every script starts at the question whether to continue, at a price of 4 points, with
        // the heal, give-up and carried-over flags off. Without this reset a script would begin in
        // the middle of the one before.
        w.continueMakePoint = 4;
        w.sugorokuDialog = true;
        w.sugorokuHealNow_ = w.sugorokuGameOverCheck_ = false;
        w.reservDialogContinue_ = w.reservDialogHealMakePoint_ = false;
        screen->dialog_ = game::windows::SubForm::MakeDialog(String(u"C"), String(u"はい\tいいえ"));
        for (const Step& s : steps) {
            SCOPED_TRACE(s.nextPrefix);
            Answer(s.answer);
            // A question carried to the next step is asked there.
            if (!screen->dialog_ && (w.reservDialogContinue_ || w.reservDialogHealMakePoint_))
                screen->UpdateDialog();
            // One matching window among those the step opened is enough; others, such as a notice
            // beside the question, may appear with it.
            bool found = false;
            for (const auto& line : Windows())
                found = found || line.rfind(std::string(s.nextKind) + " " + s.nextPrefix, 0) == 0;
            EXPECT_TRUE(found);
        }
    };
    // continue → points short → heal with a ticket → continue with the points.
    MakePoints(2);
    // With 2 points against a price of 4, the yes leads to the ticket question. The one ticket is
    // spent there, and the question to continue comes back.
    A().AddPlatinumMedal(1, 0);
    run({{YES, "1", "<co=0000ff>ﾌﾟﾚﾐｱﾁｹｯﾄ"}, {YES, "1", "創作Pを"}});
    EXPECT_EQ(A().GetPlatinumMedal(), 0);
    // The points are filled by hand here, 4 against the price of 4, and the yes then pays them
    // down to 0. The price going to 0 is what marks the question as settled.
    MakePoints(4);  // the heal notice fills them up
    Answer(YES);
    EXPECT_EQ(game::trip::Trip::GetMakePointNow(), 0);
    EXPECT_EQ(w.continueMakePoint, 0);
    EXPECT_FALSE(w.dialogNow_);
    EXPECT_EQ(w.sugorokuTimeEla_, 0);

    // continue → no → give up? no → continue again.
    run({{NO, "1", "<co=ff0000>強化中"}, {NO, "1", "創作Pを"}});
    // Saying no twice leads back to the first question, and the price must still stand because
    // nothing was paid.
    EXPECT_EQ(w.continueMakePoint, 4);

    // give up: the staked recipe erased, the failure window with its text,
    // an automatic save.
    Recipes(8);
    // Names the staked recipe by id. Recipes(8) filled the box, so losing this one leaves 7.
    game::save::HeldWorld::Get().tempKyoukaSweets.recipeId_ = 5;
    // This is the recorder's list of window objects, not the log lines Windows() returns. It is
    // emptied so that back() below is a window opened by this script, whose full text can be read.
    calls.Windows().clear();
    // Any number but 0 would do; it makes the reset of the board visible.
    w.tiyokoHavePoint_ = 7;
    run({{NO, "1", "<co=ff0000>強化中"}, {YES, "102", "無念"}});
    EXPECT_EQ(w.tiyokoHavePoint_, 0);  // the board reset
    EXPECT_EQ(game::making::GetHaveRecipeAmount(), 7);
    ASSERT_FALSE(calls.Windows().empty());
    const auto& failure = calls.Windows().back();
    ASSERT_EQ(failure->textAry_.size(), 1);
    EXPECT_EQ(failure->textAry_[0].ToUtf8(), "無念…<br>また挑戦してね!!");
    EXPECT_TRUE(Logged("save"));
    EXPECT_EQ(w.continueMakePoint, 0);
    EXPECT_FALSE(w.dialogNow_);

    // A heal without tickets asks again at the next step.
    MakePoints(0);
    // The earlier heal used up the only ticket and the points are 0, so each yes ends at the
    // ticket question. sugorokuHealNow_ stays on because that question is still open.
    run({{YES, "1", "<co=0000ff>ﾌﾟﾚﾐｱﾁｹｯﾄ"}, {YES, "1", "<co=0000ff>ﾌﾟﾚﾐｱﾁｹｯﾄ"}});
    EXPECT_TRUE(w.sugorokuHealNow_);
}

TEST_F(ShopDialog, AGiveUpWhoseSaveFailsTellsThePlayer) {
    auto& w = World();
    // The full store makes the automatic save of the give-up fail.
    store_->full = true;
    w.continueMakePoint = 4;
    w.sugorokuDialog = true;
    w.sugorokuHealNow_ = false;
    w.sugorokuGameOverCheck_ = true;  // "give up?" on record
    Answer(YES);
    // Both the save notice and the failure window are looked up in the whole list, so their order
    // is left open.
    const std::vector<std::string> opened = Windows();
    auto shown = [&](const std::string& line) {
        return std::find(opened.begin(), opened.end(), line) != opened.end();
    };
    EXPECT_TRUE(shown("0 セーブに失敗しました"));
    bool failure = false;
    for (const auto& line : opened)
        failure = failure || line.rfind("102 無念", 0) == 0;
    EXPECT_TRUE(failure) << "the give-up goes on";
    // The failed save does not hold the loop: the price is cleared as in a give-up that was saved.
    EXPECT_EQ(w.continueMakePoint, 0);
}

// The price is 6 and so are the points. The comparison has to be "at least": with "more than" the
// player would be sent to the ticket question instead of ending at 6 - 6 = 0.
TEST_F(ShopDialog, ExactlyTheNeededPointsAreAccepted) {
    World().continueMakePoint = 6;
    MakePoints(6);
    Answer(YES);
    EXPECT_EQ(game::trip::Trip::GetMakePointNow(), 0);
    EXPECT_EQ(World().continueMakePoint, 0);
}

TEST_F(ShopDialog, TheOpeningQuestionIsAnsweredAndTheShopGoesOn) {
    shop::StoredPreparePhase(A(), 5);
    screen->ChangeState(GameForm::STATE_PREPARE);
    // The no has to come first: it leaves the preparation phase at 1, so the yes after it still
    // has a phase to end and sets it to 0.
    for (int32_t answer : {NO, YES}) {
        // The question and its flag are put up again for each round, since the step before has
        // closed them.
        screen->openQuestion_ = true;
        screen->dialog_ =
            game::windows::SubForm::MakeDialog(String(u"開店しますか？"), String(u"はい\tいいえ"));
        Answer(answer);
        EXPECT_FALSE(World().dialogNow_);
        EXPECT_EQ(Int(AppData::SAVEI_PREPARE_PHASE_NOW), answer == YES ? 0 : 1);
    }
    // The tick runs again after the step.
    const int32_t frame = World().frame_;
    screen->Tick(0);
    // One tick moves the frame counter by exactly one, which shows that the answered dialog no
    // longer holds the shop.
    EXPECT_EQ(World().frame_, frame + 1);
}

// ---- sub-menu actions

class SubMenu : public ShopDialog {
  protected:
    // Confirms entry e of page p with a select pulse.
    void Confirm(int32_t page, int32_t entry) {
        World().nowAndroidMenuSelect_ = page;
        World().subMenuSelect_ = entry;
        World().mainMenuOn_ = true;
        Canvas* c = Canvas::GetInstance();
        // Confirm needs the key in the decided state before UpdateSubMenuTouch runs, as Press does
        // for the shelf cursor.
        c->KeyDown(Canvas::KEY_SELECT, true);
        c->DecideKeyState();
        Take();
        screen->UpdateSubMenuTouch();
        c->KeyUp(Canvas::KEY_SELECT);
        c->DecideKeyState();
        // A second round after the release, so that nothing of this pulse is left when the next
        // Confirm starts.
        c->DecideKeyState();
        // The menu closes and both selections go back to -1 after every confirm, also for entries
        // that open nothing or do not exist.
        EXPECT_EQ(World().nowAndroidMenuSelect_, -1);
        EXPECT_EQ(World().subMenuSelect_, -1);
        EXPECT_FALSE(World().mainMenuOn_);
    }
    // The kinds of the windows opened (talks as "0").
    std::vector<int32_t> Kinds() {
        std::vector<int32_t> out;
        for (const auto& l : Windows())
            out.push_back(std::stoi(l.substr(0, l.find(' '))));
        return out;
    }
};

TEST_F(SubMenu, EveryEntryOpensItsWindowUnderItsPreconditions) {
    using K = WindowKinds;
    // The set function prepares the world just before the entry is confirmed, and kinds is the
    // exact list of windows in the order they open. An empty list means that the entry does
    // nothing.
    struct Case {
        int32_t page, entry;
        std::function<void()> set;
        std::vector<int32_t> kinds;
    };
    auto& w = World();
    // The cases share one world and run from top to bottom, so what a set function changes lasts
    // into later rows. That is why rows for two outcomes of an entry each set the state
    // themselves, such as sugorokuNow_ to true and then to false.
    const Case cases[] = {
        {0, 0, [&] { Recipes(game::making::GetNowStockRecipeLimit()); }, {0, K::TYPE_RECIPE}},
        {0, 1, [] {}, {K::TYPE_MATERIAL_INFO}},
        {0, 2, [] {}, {K::TYPE_CONCOURS}},
        {0,
         3,
         [] { game::data::DendouOffers::Get().availDendouAll_.emplace_back(); },
         {K::TYPE_DENDOU}},
        {0, 3, [] { game::data::DendouOffers::Get().availDendouAll_.clear(); }, {}},
        {0, 3, [&] { A().serverUnixTime_ = AppData::TIME_GET_FAILED; }, {0}},
        {0, 4, [] {}, {K::TYPE_CHECK_VERSION}},
        // The page's entries are the menu's labels (four on this page).
        {1, 0, [] {}, {K::TYPE_CLERK}},
        {1, 1, [&] { w.investAvailable_[0] = WorldState::INVEST_USED + 1; }, {0}},
        {1, 1, [&] { w.investAvailable_[0] = 0; }, {K::TYPE_INVEST}},
        {1, 2, [&] { A().SetReserveProduction(-1); }, {0, K::TYPE_DEVELOP}},
        {1, 2, [&] { A().SetReserveProduction(2); }, {0}},
        {1, 3, [&] { w.sugorokuNow_ = true; }, {0}},
        {1, 3, [&] { w.sugorokuNow_ = false; }, {K::TYPE_RECIPE_LABO}},
        {1, 4, [] {}, {}},
        {2, 0, [&] { Recipes(2); }, {0}},
        {2, 0, [&] { Recipes(3); }, {K::TYPE_MOVEORDER_SELECT}},
        {2, 1, [&] { TripUnderWay(false); }, {}},
        {2, 1, [&] { TripUnderWay(true); }, {K::TYPE_MOVE_SALES_LOG}},
        {2, 2, [] {}, {K::TYPE_MOVE_SALES_PAST_LOG}},
        {3, 0, [] {}, {K::TYPE_MATERIAL_USE_ITEM_LIST}},
        {3, 1, [] {}, {K::TYPE_CLERK_USE_ITEM_LIST}},
        {3, 2, [] {}, {K::TYPE_ITEM_COMPOTISION_LIST}},
        {3, 3, [] {}, {0}},
        {4, 0, [&] { w.shop_item_stock[0] = 1; }, {0, K::TYPE_BUY}},
        {4, 0, [&] { w.shop_item_stock[0] = 0; }, {0}},
        {4, 1, [] {}, {K::TYPE_GATYA_MENU}},
        {4, 2, [] {},
         cfg::MyConfig::TAPJOY_ENABLE ? std::vector<int32_t>{K::TYPE_TAP_JOY}
                                      : std::vector<int32_t>{}},
        {0, -1, [] {}, {}},  // nothing highlighted
        {2, 4, [] {}, {}},   // past the page
        {5, 0, [] {}, {}},   // no such page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.entry));
        // The server time is put back after each case; otherwise the row with the failed time
        // would decide the rows after it as well.
        const int64_t server = A().serverUnixTime_;
        c.set();
        Confirm(c.page, c.entry);
        EXPECT_EQ(Kinds(), c.kinds);
        A().serverUnixTime_ = server;
    }
}

TEST_F(SubMenu, MakingWithRoomInTheBoxOpensTheMakingScreenNextTick) {
    // Three recipes leave room in the box. With the box full, the first row of the table above
    // gets a talk and the recipe window instead.
    Recipes(3);
    // Puts the mode outside the making screen, so MODE_CREATE below must come from the tick.
    game::making::MakingForm::ChangeMakingMode(-1);
    Confirm(0, 0);
    EXPECT_EQ(Kinds(), std::vector<int32_t>{0});  // the first time's talk
    // Confirming only leaves this mark. The next Tick reads it, opens the making screen and takes
    // it off, so the mode does not change inside the menu step.
    EXPECT_TRUE(World().beforeMakeSantiInfo_);
    Take();
    screen->Tick(0);
    EXPECT_EQ(game::making::MakingForm::GetNowMode(), game::making::MakingForm::MODE_CREATE);
    EXPECT_FALSE(World().beforeMakeSantiInfo_);
    EXPECT_TRUE(World().notCountRealTime_);
    Confirm(0, 0);
    EXPECT_TRUE(Kinds().empty());  // no talk the second time
}

TEST_F(SubMenu, CharaMakeRunsOncePerGame) {
    Own(40);
    screen->CheckCharaMake();
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{0, WindowKinds::TYPE_CHARA_MAKE_MENU, 0}));
    // Clears the three windows of the first call, so the empty list below speaks for the second
    // call alone.
    Take();
    screen->CheckCharaMake();
    EXPECT_TRUE(Kinds().empty());
}

TEST_F(SubMenu, ShelfSelectionWithoutAModeChangeStillResetsTheTouchFields) {
    auto& w = World();
    // The three fields get values that differ from those the reset leaves, which are not the same
    // for all: -1, -2 and -1.
    w.beforeSelectShelf = 3;
    w.nowTouchSelectIn_ = 4;
    w.nowTouchSelectOut_ = 5;
    // While the shutter frame is not 0 the selection mode is refused. The touch fields are reset
    // all the same, so a caller cannot read from them whether the mode was entered.
    SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 1);
    GameForm::SetSelectChelfFlag(true);
    EXPECT_FALSE(w.selectChelfFlag_);
    EXPECT_EQ(w.beforeSelectShelf, -1);
    EXPECT_EQ(w.nowTouchSelectIn_, -2);
    EXPECT_EQ(w.nowTouchSelectOut_, -1);
    // With the frame back at 0 the same call turns the mode on.
    SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 0);
    GameForm::SetSelectChelfFlag(true);
    EXPECT_TRUE(w.selectChelfFlag_);
}

// Needs no fixture, because the function gets the height as its argument and these calls use no
// screen. The result falls as the height grows and changes sign between 300 and 343, so callers
// must be ready for negative offsets.
TEST(AndroidYAdjust, FollowsTheScreenHeight) {
    EXPECT_EQ(GameForm::AndroidYAdjust(300), 7);
    EXPECT_EQ(GameForm::AndroidYAdjust(343), -2);
    EXPECT_EQ(GameForm::AndroidYAdjust(407), -16);
}

}  // namespace
}  // namespace sweetshop::test
