// The challenge list window (kind 74) and the prize window (kind 105) as key
// scripts: paging, the weekly special first, the refill question with and
// without tickets, the confirmation and the start handing the challenge to
// the making screen; the points of a full clear; the prize window's
// gathering under scripted draws, its grants and its closing words.

#include "game/data/Dendou.h"
#include "game/halloffame/ChallengeList.h"
#include "game/halloffame/ChallengeWindow.h"
#include "game/halloffame/PrizeWindow.h"
#include "game/making/MakingForm.h"
#include "game/making/OwnedItems.h"
#include "game/state/MakingState.h"
#include "game/trip/TripState.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

namespace hof = game::halloffame;
using game::data::Dendou;
using game::state::Flag;
using game::state::MakingState;
using game::trip::Trip;

// Holds the screen, points and draws that both windows need; the prize tests build on it too.
class ChallengeWindow : public UpdateTest {
  protected:
    ChallengeWindow() {
        hof::RegisterChallengeKinds();
        // The start has to switch to this form, and the test compares the top form with it by
        // address.
        making = Form(AppData::FORMID_MAKING);
        App().frmMaking_ = making;
        Points(50, 50);
        AppData::Context().randomScript_ = [this](int32_t n) {
            // Recording the bounds lets a test tell which draws were made and in what order, not
            // just their outcome. Past the end of the script each draw answers 0.
            bounds.push_back(n);
            return next < draws.size() ? draws[next++] : 0;
        };
    }
    ~ChallengeWindow() override {
        // The script captures the fixture and the making form is held by it, so both links are cut
        // before it is gone.
        AppData::Context().randomScript_ = nullptr;
        App().frmMaking_ = nullptr;
    }
    static AppData& App() { return *AppData::GetInstance(); }
    static std::vector<Dendou>& Offers() { return game::data::DendouOffers::Get().availDendouAll_; }
    static void Points(int32_t now, int32_t limit) {
        Trip::SetMakePointLimit(limit);
        Trip::SetMakePointNow(now);
    }
    static void Tickets(int32_t n) {
        // Taking away the whole holding first makes the result exactly n, whatever an earlier step
        // left.
        App().SubPlatinumMedal(App().GetPlatinumMedal(), 0);
        App().AddPlatinumMedal(n, 0);
    }
    static Dendou Offer(int32_t id, int32_t cost = 10, int32_t judges = 4, int32_t diff = 2,
                        int32_t feature = 9) {
        Dendou d;
        d.id_ = id;
        // The end lies ahead of the game's present time, so the offer is still running when the
        // window opens.
        d.endTerm_ = AppData::GetNowRealTime() + 5000;
        d.judgeAmount_ = judges;
        d.diff_ = diff;
        d.needMakeP_ = cost;
        d.feature_ = feature;
        return d;
    }
    SubForm* OpenList() { return Open(hof::MakeDendouForm()); }
    std::vector<int32_t> Ids() {
        std::vector<int32_t> out;
        for (const Dendou& d : Offers())
            out.push_back(d.id_);
        return out;
    }
    // Rewinds to the first draw and forgets the recorded bounds, so the next check sees just the
    // draws made after this call.
    void Script(std::vector<int32_t> d) {
        draws = std::move(d);
        next = 0;
        bounds.clear();
    }
    core::Ref<TestForm> making;
    std::vector<int32_t> draws, bounds;
    size_t next = 0;
};

TEST_F(ChallengeWindow, PagingWrapsAndTheWeeklySpecialOpensFirst) {
    Offers() = {Offer(0)};
    SubForm* w = OpenList();
    // With one offer both keys wrap onto the same page, so the selection stays at 0 either way.
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(w->select_, 0);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(w->select_, 0);
    w->Pop();
    Step();
    // Drops the save of the first window, so the check at the end counts the second window's
    // alone.
    saves.clear();

    Offers() = {Offer(1), Offer(2), Offer(7), Offer(3), Offer(7)};
    w = OpenList();
    // The first offer with id 7 moves to the front and the others keep their order. The second 7
    // stays last, so a special is moved once, not gathered.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{7, 1, 2, 3, 7}));
    EXPECT_EQ(w->select_, 0);
    Step({Canvas::KEY_LEFT});
    // Left from page 0 wraps to the last of five pages, and right from there returns to 0.
    EXPECT_EQ(w->select_, 4);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(w->select_, 0);
    // Set up, it saved; the close key closes it.
    EXPECT_EQ(saves, (std::vector<std::string>{"save"}));
    Soft(u"戻る");
    EXPECT_TRUE(Stack().empty());
}

TEST_F(ChallengeWindow, TheFirstChallengeEverGetsTheAdviceBeforeTheConfirmation) {
    Offers() = {Offer(0, 10)};
    Points(10, 50);  // exactly the cost
    OpenList();
    Decide();
    // Each pushed directly above the window: the advice, pushed first, is on top.
    EXPECT_EQ(Stack(), (std::vector<int32_t>{74, 1, 0}));
    EXPECT_EQ(TopText().rfind("いよいよ殿堂チャレンジに挑戦ですね!!", 0), 0u);
    // The flag is set as soon as the advice is shown, before the player answers, so declining does
    // not bring the advice back.
    EXPECT_TRUE(World().GetFlag(Flag::FLAG_FIRST_DENDOU));
    Top()->Pop();
    Step();
    // The amount in the question is the offer's own cost.
    EXPECT_EQ(TopText(), "創作ﾎﾟｲﾝﾄ<co=0000ff>10P</co><br>で挑戦しますか？");
    // "いいえ": nothing starts, and the next try asks only.
    Top()->result_ = 1;
    Top()->Pop();
    Step();
    EXPECT_EQ(Stack(), (std::vector<int32_t>{74}));
    Decide();
    EXPECT_EQ(Stack(), (std::vector<int32_t>{74, 1}));
    // Points equal to the cost are enough to be asked, but asking twice and declining once spends
    // none of them.
    EXPECT_EQ(Trip::GetMakePointNow(), 10);
}

TEST_F(ChallengeWindow, TooFewPointsAskToRefillWithATicket) {
    Offers() = {Offer(0, 30)};
    // Keeps the first-time advice off the stack, so the window's next dialog is the one about
    // points.
    World().SetFlag(Flag::FLAG_FIRST_DENDOU);
    // The maximum below the cost: grey, no touch area, the key still asks.
    Points(5, 20);
    OpenList();
    // Discards the areas of the opening frame, so the loop below looks at one fresh frame.
    view.rects.clear();
    Step();
    for (const auto& r : view.rects)
        EXPECT_FALSE(r[2] == 240 && r[3] == 30);
    Decide();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
    EXPECT_EQ(TopText(), "<co=ff0000>創作ﾎﾟｲﾝﾄが足りません。</co><br>ﾌﾟﾚﾐｱﾁｹｯﾄ1枚で全回復します");
    // Marks the open dialog as the refill question, so that its answer is taken as one about a
    // ticket.
    EXPECT_TRUE(Shared().core.nowHealMakePointDialog_);

    // No ticket: the no-ticket dialog, and nothing spent.
    Tickets(0);
    // Result 0 is the yes answer and 1 the no; it has to be set before the pop, as the window
    // reads it once the dialog is gone.
    Top()->result_ = 0;
    Top()->Pop();
    Step();
    EXPECT_EQ(TopText(), "ﾌﾟﾚﾐｱﾁｹｯﾄを持っていません…");
    // Raised while the no-ticket dialog is open and lowered once that dialog has closed.
    EXPECT_TRUE(Shared().core.nowHealMakePointDialogGoToShop_);
    Top()->Pop();
    Step();
    EXPECT_FALSE(Shared().core.nowHealMakePointDialogGoToShop_);
    EXPECT_EQ(Stack(), (std::vector<int32_t>{74}));

    // With one: it is spent and the refill notice opens.
    Tickets(1);
    // The points are still 5 against a cost of 30, so the same key asks the refill question again.
    Decide();
    Top()->result_ = 0;
    Top()->Pop();
    Step();
    // The one ticket is taken on the yes, by the time the notice opens.
    EXPECT_EQ(App().GetPlatinumMedal(), 0);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SPECIAL_MINI_MAKE_HEAL);
}

TEST_F(ChallengeWindow, TheStartHandsEveryValueOverAndKeepsOrRemovesTheChallenge) {
    // Whether the challenge stays in the list after the start, and whether it is marked for
    // removal once its prize is won. Ids 4 and 5 leave at once, id 6 stays with the mark, and 0, 3
    // and 7 stay without it.
    struct Case {
        int32_t id;
        bool kept, tillGet;
    };
    for (const Case& c : {Case{0, true, false}, Case{3, true, false}, Case{4, false, false},
                          Case{5, false, false}, Case{6, true, true}, Case{7, true, false}}) {
        SCOPED_TRACE(c.id);
        manager->RemoveAllForms();
        Step();
        World().SetFlag(Flag::FLAG_FIRST_DENDOU);
        World().SetFlag(Flag::FLAG_DENDOU_SUSPEND, false);
        // This and the suspend flag start out opposite to what the start must leave, so the checks
        // below cannot pass on old values.
        MakingState::Get().dendouFailedNow_ = true;
        // Cost 12, five judges, difficulty 4 and feature 17: all different, so a value handed to
        // the wrong field shows up.
        Offers() = {Offer(1), Offer(c.id, 12, 5, 4, 17)};
        Points(40, 50);
        saves.clear();
        SubForm* w = OpenList();
        // Id 7 is moved to the front and is already selected; the others stay at index 1 and need
        // one step to the right.
        if (c.id == 7)
            EXPECT_EQ(w->select_, 0);
        else
            Step({Canvas::KEY_RIGHT});
        Decide();
        Top()->result_ = 0;
        Top()->Pop();
        Step();
        const MakingState& s = MakingState::Get();
        EXPECT_EQ(s.makingMode_, MakingState::MODE_DENDOU);
        EXPECT_EQ(std::make_tuple(s.dendouJudgeMax_, s.nowDendouDiff_, s.nowDendouType_,
                                  s.nowDendouFeature_),
                  std::make_tuple(5, 4, c.id, 17));
        EXPECT_FALSE(s.dendouFailedNow_);
        // 40 points less the cost of 12.
        EXPECT_EQ(Trip::GetMakePointNow(), 28);
        EXPECT_EQ(manager->GetTopForm().get(), making.get());
        EXPECT_TRUE(Stack().empty());  // the window finished with the shop
        EXPECT_EQ(Offers().size(), c.kept ? 2u : 1u);
        const auto& contest = Shared().contest;
        // The index is kept even where the challenge has been removed from the list.
        EXPECT_EQ(contest.nowDendouSelect_, c.id == 7 ? 0 : 1);
        EXPECT_EQ(contest.eraseTillGet_, c.tillGet);
        EXPECT_TRUE(World().GetFlag(Flag::FLAG_DENDOU_SUSPEND));
        // One save from setting the window up and one from the start.
        EXPECT_EQ(saves, (std::vector<std::string>{"save", "save"}));
    }
}

TEST(ChallengePoints, AFullClearByJudgesAndDifficulty) {
    // Rows are three, four and five judges, columns difficulty 1 to 5: four judges at difficulty 3
    // give 16.
    const int32_t table[3][5] = {{5, 6, 8, 12, 20}, {10, 12, 16, 25, 40}, {25, 30, 40, 62, 100}};
    for (int32_t j = 3; j <= 5; ++j)
        for (int32_t d = 1; d <= 5; ++d)
            EXPECT_EQ(hof::DendouClearPoint(j, d), table[j - 3][d - 1]) << j << "/" << d;
    // Fewer than three judges give a single point whatever the table says, while difficulty 0 with
    // five judges counts as difficulty 1.
    EXPECT_EQ(hof::DendouClearPoint(2, 3), 1);
    EXPECT_EQ(hof::DendouClearPoint(5, 0), 25);
}

class PrizeWindow : public ChallengeWindow {
  protected:
    // Pairs of item and box kind, kind 2 being gold. Both arrays are emptied with -1 first, so
    // boxes of an earlier setup do not join in.
    static void Boxes(std::initializer_list<std::pair<int32_t, int32_t>> items) {
        MakingState& s = MakingState::Get();
        s.dendouBoxItemId.fill(-1);
        s.dendouBoxKind.fill(-1);
        size_t i = 0;
        for (const auto& [item, kind] : items) {
            s.dendouBoxItemId[i] = item;
            s.dendouBoxKind[i++] = kind;
        }
    }
    static void Challenge(int32_t type, int32_t diff, int32_t judges, int32_t feature = 9) {
        MakingState& s = MakingState::Get();
        s.nowDendouType_ = type;
        s.nowDendouDiff_ = diff;
        s.dendouJudgeMax_ = judges;
        s.nowDendouFeature_ = feature;
    }
    static std::vector<int32_t> Items() {
        std::vector<int32_t> out;
        // Slots holding -1 are empty and left out, so the result lists the prizes in their order.
        for (int32_t id : SubForm::Shared().contest.nowGetDendouItem)
            if (id != -1)
                out.push_back(id);
        return out;
    }
    // The closing talk's pages.
    std::string Closing() {
        // Empty when another window is on top, so comparing the words also checks that the closing
        // talk has opened.
        return TopKind() == WindowKinds::TYPE_TALK_AND_GO_SHOP ? TopText() : "";
    }
};

TEST_F(PrizeWindow, TenBoxesAndTheExtraPrizeOnOnePageTheTenthGrantedUnseen) {
    Challenge(Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL, 3, 5);
    Boxes({{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}});
    Script({1});
    auto w = hof::MakeGetDendouTresureResultForm();
    // No upgrade draws for the special; the extra prize's draw alone.
    EXPECT_EQ(bounds, (std::vector<int32_t>{3}));
    // The extra prize goes in front of the ten boxes, making eleven entries; the last box is the
    // one that finds no place on the page.
    EXPECT_EQ(Items(), (std::vector<int32_t>{228, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(SubForm::Shared().contest.nowGetDendouBoxKind[0], Dendou::DENDOU_BOX_KIND_CLEAR);
    EXPECT_EQ(SubForm::Shared().travel.pageMaxNow_, 0);
    EXPECT_FALSE(SubForm::Shared().travel.quickClose_);
    Open(w);
    Step();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_GET_DENDOU_TRESURE_RESULT);
    // Read before the key, since the grants happen on closing and are measured as a difference.
    const int32_t pending = World().getDendouMedal_;
    Decide();
    EXPECT_EQ(World().getDendouMedal_ - pending, 100);
    // The range runs to id 9, the box that was not shown, which must be granted all the same.
    for (int32_t id = 0; id <= 9; ++id)
        EXPECT_GE(World().haveEquipItemAll_[size_t(id)], 1) << id;
    // A full clear at difficulty 3 with five judges: 40 points.
    EXPECT_EQ(App().GetDendouPoint(), 40);
    EXPECT_EQ(Closing(),
              "ドキドキしました!!<br>最後の食材なんて、さすが店長!!って拍手しちゃいました。");
    EXPECT_FALSE(World().GetFlag(Flag::FLAG_DENDOU_SUSPEND));
}

TEST_F(PrizeWindow, TheExtraPrizeAloneIsGrantedAsTheWindowClosesAtOnce) {
    Challenge(Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL, 1, 3);
    Boxes({});
    Script({0});
    auto w = hof::MakeGetDendouTresureResultForm();
    // With no boxes there is nothing to page through, so the window is set to close without a key.
    EXPECT_TRUE(SubForm::Shared().travel.quickClose_);
    const int32_t pending = World().getDendouMedal_;
    Open(w);
    Step();
    EXPECT_EQ(World().getDendouMedal_ - pending, 100);
    EXPECT_EQ(Closing(),
              "いやー、良い経験をつめましたね。さあ、本業の店舗でも腕前を活かしましょう!!");
    // Granted once: it waits under the talk.
    Step();
    EXPECT_EQ(World().getDendouMedal_ - pending, 100);
}

TEST_F(PrizeWindow, AGoldBoxOfATillGetChallengeBecomesTheFeaturePrize) {
    Challenge(Dendou::DENDOU_ID_TILL_GET_1, 5, 4, 11);
    Boxes({{7, 2}, {8, 1}, {9, 0}});
    Script({1, 0, 0});
    // The window is not opened here: the prizes are drawn and listed while it is being made.
    hof::MakeGetDendouTresureResultForm();
    EXPECT_EQ(bounds, (std::vector<int32_t>{3, 30, 250}));
    // The gold box's item 7 gives way to 211, while the draws of 0 against 30 and 250 leave items
    // 8 and 9 as they were.
    EXPECT_EQ(Items(), (std::vector<int32_t>{211, 8, 9}));

    // Won, the till-get challenge leaves the list; its words by difficulty.
    Offers() = {Offer(0), Offer(6)};
    // Selection 1 is the offer with id 6, and the mark is set as the start leaves it for that id.
    // Both are needed for the removal on closing.
    SubForm::Shared().contest.nowDendouSelect_ = 1;
    SubForm::Shared().contest.eraseTillGet_ = true;
    // Making the window a second time draws again, so the script has to be rewound.
    Script({1, 0, 0});
    Open(hof::MakeGetDendouTresureResultForm());
    Decide();
    EXPECT_EQ(Ids(), (std::vector<int32_t>{0}));
    EXPECT_FALSE(SubForm::Shared().contest.eraseTillGet_);
    EXPECT_EQ(Closing().rfind("さっすが店長っ!!", 0), 0u);
    // Difficulty 5 with four judges gives 40. The window that was made but not opened added
    // nothing.
    EXPECT_EQ(App().GetDendouPoint(), 40);
}

TEST_F(PrizeWindow, AfterARescuedFailureTheTicketWordsAndNoPoints) {
    Challenge(Dendou::DENDOU_ID_NORMAL, 4, 5);
    Boxes({{3, 0}});
    // With both marks set the failure's words win over those for quitting. A full clear with these
    // values would have given 62 points.
    MakingState::Get().dendouFailedNow_ = true;
    MakingState::Get().dropOut_ = true;
    Script({});
    Open(hof::MakeGetDendouTresureResultForm());
    Decide();
    EXPECT_EQ(Closing(), "失敗しましたが、チケットのおかげでお宝回収できました!!");
    EXPECT_EQ(App().GetDendouPoint(), 0);
    // Closing lowers both marks, so the next challenge does not inherit them.
    EXPECT_FALSE(MakingState::Get().dendouFailedNow_);
    EXPECT_FALSE(MakingState::Get().dropOut_);

    // Quit and rescued: its own words, no points either.
    manager->RemoveAllForms();
    Step();
    // The failure mark was lowered above, so this time quitting alone decides the words.
    MakingState::Get().dropOut_ = true;
    Open(hof::MakeGetDendouTresureResultForm());
    Decide();
    EXPECT_EQ(Closing(), "途中で終了してしまいましたがいい賞品はもらえたでしょうか？");
    EXPECT_EQ(App().GetDendouPoint(), 0);
}

}  // namespace
}  // namespace sweetshop::test
