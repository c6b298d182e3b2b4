// The factories: kinds, pages, buttons, speakers and the shared state they
// hand over.

#include "framework/text/TextLayout.h"
#include "tests/game/windows/WindowsFixture.h"

namespace sweetshop::test {
namespace {

// Calls the SubForm factories and reads back what they set, without drawing or running a window.
// Part of the result lies in the window itself, such as its pages, buttons and chosen index, and
// part in the shared core state, such as gifts and the clerk choice. That shared state outlives
// each window and carries over from one factory call to the next, so the order of calls within a
// case matters. Texts turns a string array into plain strings for comparison.
std::vector<std::string> Texts(const core::JArray<String>& a) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < a.size(); ++i)
        out.push_back(a[i].ToUtf8());
    return out;
}

TEST_F(WindowsTest, DialogsAndTheirButtons) {
    struct Row {
        core::Ref<SubForm> w;
        std::vector<std::string> buttons;
        int32_t select;
    };
    // Without a button text, or with a null one, there is the single button 了解. Otherwise tabs
    // split the text and each piece is trimmed; a tab at the end leaves an empty last button, so
    // "A\t B \t" gives three.
    const Row rows[] = {
        {SubForm::MakeDialog(String(u"本文")), {"了解"}, 0},
        {SubForm::MakeDialog(String(u"本文"), String()), {"了解"}, 0},
        {SubForm::MakeDialog(String(u"本文"), String(SubForm::BUTTONSTR_HAI_IIE), 1),
         {"はい", "いいえ"},
         1},
        {SubForm::MakeTicketDialog(String(u"券"), String(u"A\t B \t")), {"A", "B", ""}, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.w->type_, WindowKinds::TYPE_DIALOG);
        EXPECT_EQ(Texts(r.w->selectButtons_), r.buttons);
        EXPECT_EQ(r.w->select_, r.select);
        EXPECT_EQ(r.w->result_, -1);
    }
    // select_ is an index into selectButtons_, so the preselected 1 means the second button.
    EXPECT_EQ(rows[2].w->selectButtons_[rows[2].w->select_].ToUtf8(), "いいえ");
    // Both factories give the same kind; this flag tells the ticket dialog apart.
    EXPECT_FALSE(rows[0].w->tapjoyDaialog_);
    EXPECT_TRUE(rows[3].w->tapjoyDaialog_);
}

TEST_F(WindowsTest, TalksArePagedAtTabs) {
    auto w = SubForm::MakeTalkForm(3, String(u"一\t 二 \t三"));
    EXPECT_EQ(w->type_, WindowKinds::TYPE_TALK);
    EXPECT_EQ(w->humanCharaIndex_, 3);
    EXPECT_EQ(Texts(w->textAry_), (std::vector<std::string>{"一", "二", "三"}));
    // The layout holds the first page only, trimmed like the others.
    EXPECT_EQ(w->textLay_->GetText().ToUtf8(), "一");

    auto none = SubForm::MakeTalkForm(String(u"ひとつ"));
    // -1 stands for a talk without a speaker.
    EXPECT_EQ(none->humanCharaIndex_, -1);
    EXPECT_EQ(Texts(none->textAry_), std::vector<std::string>{"ひとつ"});

    // A null argument keeps the placeholders; a given one fills them.
    auto kept = SubForm::MakeTalkForm(5, String(u"<0>さん"), String());
    EXPECT_EQ(kept->textLay_->GetText().ToUtf8(), "<0>さん");
    auto filled = SubForm::MakeTalkForm(5, String(u"<0>さん"), String(u"花子"), String(u"名"));
    EXPECT_EQ(filled->textAry_[0].ToUtf8(), "花子さん");
    EXPECT_EQ(filled->insteadName_.ToUtf8(), "名");

    auto empty = SubForm::MakeTalkForm(String());
    // A null text gives no pages at all, not one empty page, so textAry_[0] must not be read here.
    EXPECT_EQ(empty->textAry_.size(), 0);
}

TEST_F(WindowsTest, ClerkPictureChoiceAcrossTalks) {
    // The windows are dropped at once; what counts is the flag each call leaves behind in the
    // shared state.
    auto& core = Shared().core;
    SubForm::MakeTalkForm(1, String(u"a"), false, false, true);
    EXPECT_TRUE(core.selectHumanIsClerk_);
    // A false flag leaves the choice of the talk before.
    SubForm::MakeTalkForm(1, String(u"b"), false, false, false);
    EXPECT_TRUE(core.selectHumanIsClerk_);
    // The overload without flags does clear the choice, unlike a false passed as the last flag.
    SubForm::MakeTalkForm(1, String(u"c"));
    EXPECT_FALSE(core.selectHumanIsClerk_);
    SubForm::MakeTalkForm(1, true, String(u"d"));
    EXPECT_TRUE(core.selectHumanIsClerk_);
    // The flag is true from the call before, so the false below shows that this factory resets it.
    SubForm::MakeTalkAndGoShopForm(String(u"e"));
    EXPECT_FALSE(core.selectHumanIsClerk_);
}

TEST_F(WindowsTest, NewsPagesCountWholePagesOfSixLines) {
    // The rows are the edges of each page count. A new page begins at 120, 228 and 336, every 108,
    // which is (height - 12) / 108 + 1; heights below 12 still give 1.
    const std::pair<int32_t, int32_t> rows[] = {{0, 1},   {11, 1},  {119, 1}, {120, 2},
                                                {227, 2}, {228, 3}, {335, 3}, {336, 4}};
    for (auto [height, pages] : rows)
        EXPECT_EQ(SubForm::NewsPages(height), pages) << height;

    // An empty paper still has its one page, so paging never divides by 0.
    auto news = SubForm::MakeNewsForm(String(u""), String(u"話題"));
    EXPECT_EQ(news->type_, WindowKinds::TYPE_NEWS);
    EXPECT_EQ(news->pagesNum_, 1);
    // The topic is kept in the shared state, not in the window.
    EXPECT_EQ(Shared().core.tempNewsTopic.ToUtf8(), "話題");
}

TEST_F(WindowsTest, EventsHandOverTheirGifts) {
    auto& core = Shared().core;
    auto first = SubForm::MakeEventForm(String(u"一\t二"), 500);
    EXPECT_EQ(first->type_, WindowKinds::TYPE_EVENT);
    EXPECT_EQ(first->textAry_.size(), 2);
    // Unlike a talk, an event lays out the whole text with its tab, though textAry_ holds the
    // split pieces.
    EXPECT_EQ(first->textLay_->GetText().ToUtf8(), "一\t二");
    EXPECT_EQ(first->eventAnim_.size(), 4);
    EXPECT_EQ(core.addMoney_, 500);
    EXPECT_EQ(core.playSoundRest_, 1);
    // A second event before the first closes overwrites the amount.
    SubForm::MakeEventForm(String(u"次"), 70);
    EXPECT_EQ(core.addMoney_, 70);
    SubForm::MakeEventForm(String(u"券"), false, 3);
    EXPECT_EQ(core.addTicket_, 3);
    // Each of the three events so far has added one to the count, whatever its gift; the sad event
    // below leaves it at 3.
    EXPECT_EQ(core.playSoundRest_, 3);

    // Set beforehand, so the check after the call shows that the sad event does not switch it on.
    core.notPlaySound = false;
    SubForm::MakeKanasiiEventForm(String(u"悲"));
    EXPECT_FALSE(core.eventHappy_);
    EXPECT_EQ(core.jingle_, 10);
    EXPECT_FALSE(core.notPlaySound);
    EXPECT_EQ(core.playSoundRest_, 3);
}

TEST_F(WindowsTest, NoticesSortAndWaitWindows) {
    auto ticket =
        SubForm::MakeSpecialMiniWindowGetTicketForm(String(u"見出し"), String(u"本文"), 7);
    EXPECT_EQ(ticket->type_, WindowKinds::TYPE_SPECIAL_MINI_WINDOW_GET_TICKET);
    EXPECT_EQ(ticket->header_.ToUtf8(), "見出し");
    EXPECT_EQ(ticket->text_.ToUtf8(), "本文");
    EXPECT_EQ(ticket->humanCharaIndex_, -1);
    // The number of tickets goes into the shared state, while heading and text stay with the
    // window.
    EXPECT_EQ(Shared().core.tempGetTicket, 7);

    auto menu = SubForm::MakeSystemMenuWindowForm();
    // No row is chosen at first, where a dialog starts on its button 0.
    EXPECT_EQ(menu->select_, -1);
    EXPECT_TRUE(menu->textLay_->GetText().IsEmpty());

    auto sort = SubForm::MakeSortForm();
    EXPECT_EQ(Texts(sort->textAry_), std::vector<std::string>{"ああああ"});
    EXPECT_EQ(sort->eventAnim_.size(), 4);

    auto wait = SubForm::MakeWait(4);
    EXPECT_EQ(wait->type_, WindowKinds::TYPE_WAIT);
    EXPECT_EQ(wait->wait_, 4);

    // Makes no window and only sets the shared mark.
    SubForm::ReadyToBlackBack();
    EXPECT_EQ(Shared().core.back_black, 1);
}

TEST_F(WindowsTest, OtherOwnersWindowsComeWithTheirParts) {
    auto clerk = SubForm::MakeOwnedWindow(WindowKinds::TYPE_SHELF_CHANGE);
    EXPECT_EQ(clerk->type_, WindowKinds::TYPE_SHELF_CHANGE);
    // Manage() and Contest() reach parts that come with windows of those kinds; a plain dialog has
    // none, which HasKindParts() tells.
    EXPECT_EQ(clerk->Manage().REEL_LENGTH, 600);
    EXPECT_NE(clerk->Manage().tempChangePrepareShelf_, nullptr);
    auto contest = SubForm::MakeOwnedWindow(WindowKinds::TYPE_DENDOU);
    EXPECT_EQ(contest->Contest().spotLight1_x[33], 166);
    // A window of the window class's own kinds carries none of them.
    EXPECT_FALSE(SubForm::MakeDialog(String(u"x"))->HasKindParts());
    EXPECT_TRUE(SubForm::MakeOwnedWindow(WindowKinds::TYPE_MOVE_SALES_LOG)->HasKindParts());
}

}  // namespace
}  // namespace sweetshop::test
