// The friends screen over the game's forms without a server: which entry
// each list row shows, the cursor around rows past the maximum, the error
// window, the entry checks, the touch areas each type registers, the
// grouped id, the gradient, the approval report's input and sound, and the
// random-friend card.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/net/TovelBase.h"
#include "framework/render/Canvas.h"
#include "framework/render/Image.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/TextLayout.h"
#include "game/online/FriendForm.h"
#include "game/windows/SubForm.h"
#include "tests/SourceTree.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/main/TitleFixture.h"

namespace sweetshop::test {
namespace {

using game::online::Friend;
using game::online::FriendData;
using game::online::FriendForm;
using game::online::FriendList;
using game::online::MyFriend;
using game::windows::SubForm;
using tovel::vanta::net::TovelBase;
using Kind = FriendForm::RowKind;

// The friend service with lists given as the server's record text. The
// game's own service, which the form manager makes on its first frame, is
// made first so that this one stays the one in use.
class Friends final : public FriendData {
  public:
    Friends() {
        MyFriend::GetInstance();
        SetInstance(this);
    }
    // The constructor registers this object as the service in use, so its end also clears the
    // process-wide friend state rather than leaving a pointer to a dead object.
    ~Friends() override { MyFriend::ForgetProcess(); }
    // Answers with the list already held, so a form that asks for the friend list gets whatever
    // Lists last read and no request goes out.
    FriendList CgiGetFriendList() override { return GetFriendList(); }
    // Stores its own copy of f, so a caller may pass a temporary.
    void SetRandomForTest(const Friend& f) { SetRandomFriend(std::make_shared<const Friend>(f)); }
    // Records are separated by commas and fields by bars, as in "1|A|3|60|0,2|B|3|0|0". The length
    // is passed explicitly, so an empty text is a valid list with no entries.
    void Lists(const std::string& text) {
        ReadFriendList(core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(text.data()),
                                               int32_t(text.size())));
    }
};

// Stands in for the network base service with saves that do nothing, so values the tests set are
// not written out through it.
class Offline final : public TovelBase {
  public:
    void Save() override {}
    void SaveAll() override {}
};

// Puts a FriendForm on the title screen's form manager with both services replaced. Tests open a
// form, send it keys, then read its fields or the areas it registered.
class FriendScreen : public TitleTest {
  protected:
    // Old process state is dropped first, then the offline service is put in place, and only then
    // is Friends built, because its constructor already creates the game's own friend service.
    FriendScreen() {
        MyFriend::ForgetProcess();
        TovelBase::ResetForTest();
        TovelBase::SetOfflineMode(true);
        TovelBase::SetInstance(&service);
        friends = std::make_unique<Friends>();
        // The list's refresh sends nothing: the minutes are the ones sent.
        friends->previousUpdateMinute_ = 0;
        friends->SetInt(FriendData::FRISAVEI_FLAG, FriendData::FRISAVE_FLAG_ABOUT_FRIEND);
    }
    // The forms go first, with a step for the manager to let them go, while the friend service
    // they use still exists. Friends is reset by hand because as a member it would otherwise
    // outlive the ResetForTest call below.
    ~FriendScreen() override {
        manager->RemoveAllForms();
        Step();
        friends.reset();
        TovelBase::ResetForTest();
        // The card's resource set is static, so one left here would reach the next test, and the
        // random-friend test starts by expecting none.
        FriendForm::ResetResourceForTest();
    }
    // Opens a form and waits for its worker, up to 200 rounds of a millisecond's sleep and a step.
    // Running out of rounds is not reported, so a test that depends on an idle form checks Working
    // itself. The returned pointer owns nothing: a test that reads the form after it closes must
    // hold a Ref.
    FriendForm* Open(int32_t type, std::shared_ptr<const Friend> fr = nullptr) {
        auto form = core::New<FriendForm>(type);
        // Set before the form is handed to the manager, so its first step already sees the friend.
        form->friend_ = fr;
        FriendForm* f = Put(form);
        for (int i = 0; i < 200 && f->Working(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        Step();
        return f;
    }
    // Gives "-" when there is no top form or it is no SubForm, so a missing dialog shows up as a
    // text mismatch instead of a null access.
    std::string TopDialog() {
        auto* d = dynamic_cast<SubForm*>(manager->GetTopForm().get());
        return d ? d->text_.ToUtf8() : "-";
    }
    // Touch areas are registered while drawing, so the recorded ones are cleared and a single draw
    // refills them. The result is a copy, and a later call does not change it.
    std::vector<std::string> Areas() {
        view.areas.clear();
        view.rects.clear();
        manager->Draw(graphics.get());
        return view.areas;
    }
    static bool Has(const std::vector<std::string>& areas, const std::string& a) {
        return std::find(areas.begin(), areas.end(), a) != areas.end();
    }
    // Declared before friends, so it is destroyed after it; TovelBase holds only its address.
    Offline service;
    std::unique_ptr<Friends> friends;
    HeardSounds heard{*app_};
};

// Traces whole lists through EntryOf. With 3 friends, requests and a maximum of 10, entry 0 is the
// request row, entries 1 to 3 are friends and 4 to 9 offer the search. With a maximum of 5 the
// request row is the last entry, 4, instead.
TEST(FriendRows, EachEntryShowsTheRequestAFriendOrTheSearch) {
    struct Case {
        const char* what;
        int32_t friends, applies, max;
        std::vector<Kind> kinds;
    };
    const Kind R = Kind::Request, F = Kind::Friend, S = Kind::Find, N = Kind::None;
    const Case cases[] = {
        {"requests first on page 1", 3, 2, 10, {R, F, F, F, S, S, S, S, S, S, N}},
        {"a full list has no request row", 10, 1, 10, {F, F, F, F, F, F, F, F, F, F, N}},
        {"a short list ends with the request row", 2, 1, 5, {F, F, S, S, R, N}},
        {"no request, no friend", 0, 0, 10, {S, S, S, S, S, S, S, S, S, S, N}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Kind> got;
        int32_t nextFriend = 0;
        // Runs one past the last entry, since index max itself must give None.
        for (int32_t i = 0; i <= c.max; ++i) {
            const FriendForm::Row row = FriendForm::EntryOf(i, c.friends, c.applies, c.max);
            got.push_back(row.kind);
            if (row.kind == Kind::Friend) {
                // Friend indices count from 0 without gaps whether or not a request row comes
                // first: in the first case entry 1 is friend 0.
                EXPECT_EQ(row.friendIndex, nextFriend++);
            }
        }
        EXPECT_EQ(got, c.kinds);
    }
}

TEST_F(FriendScreen, TheCursorStepsAroundRowsPastTheMaximum) {
    friends->FRIEND_MAX = 7;  // two pages, the second with two rows
    FriendForm* list = Open(FriendForm::TYPE_FRIEND_LIST);
    ASSERT_FALSE(list->Working());
    struct Move {
        int32_t key;
        int32_t page, select;
    };
    // A page has five rows, 0 to 4, and select 5 is the first button below them. On the second
    // page row r is entry 5 + r, so with a maximum of 7 only rows 0 and 1 exist: moving up from
    // the buttons skips entry 9 and lands on row 1, entry 6.
    const Move moves[] = {
        {Canvas::KEY_UP, 0, 5},     // from row 0 to the buttons
        {Canvas::KEY_RIGHT, 1, 5},  // the buttons stay
        {Canvas::KEY_UP, 1, 1},     // row 4 of page 2 is past 7: the last row
        {Canvas::KEY_DOWN, 1, 5},   // row 2 of page 2 is past 7: the buttons
        {Canvas::KEY_DOWN, 1, 0},  {Canvas::KEY_LEFT, 0, 0},
    };
    for (const Move& m : moves) {
        Click(m.key);
        Steps(20);  // past the key's repeat
        EXPECT_EQ(list->page_, m.page) << m.key;
        EXPECT_EQ(list->select_, m.select) << m.key;
    }
    // Turning the page from row 4 would land on entry 9, so the cursor drops to the last existing
    // row, 1.
    list->page_ = 0;
    list->select_ = 4;
    Click(Canvas::KEY_RIGHT);
    Steps(20);
    EXPECT_EQ(list->select_, 1);
}

// MakeErrorDialog returns one of two forms: a message with a second part after & becomes a
// FriendForm report, one without becomes a plain SubForm dialog.
TEST_F(FriendScreen, TheErrorWindowSplitsFillsAndDefaults) {
    FriendForm* form = Open(FriendForm::TYPE_SEARCH);
    struct Case {
        const char* msg;
        const char* args;  // nullptr: none
        const char* main;
        const char* second;  // nullptr: a dialog
    };
    // An empty message gets default texts for both parts, and bars are dropped. In the last case
    // the tab separates the arguments: <0> is "Bo" with its \b removed, and <1> is "<b>", whose
    // opening bracket comes out full-width.
    const Case cases[] = {
        {"a&b", nullptr, "a", "b"},
        {"a", nullptr, "a", nullptr},
        {"", nullptr, "通信できませんでした。設定を確認し時間をおいて挑戦して下さい。",
         "ﾌﾚﾝﾄﾞは10人まで登録できます"},
        {"x|y|z", nullptr, "xyz", nullptr},
        {"最大<friend_max>人", nullptr, "最大10人", nullptr},
        {"<0>さんは<1>人目&<0>", "Bo\b\t<b>", "Boさんは＜b>人目", "Bo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg);
        const auto made = form->MakeErrorDialog(String::FromUtf8(c.msg),
                                                c.args ? String::FromUtf8(c.args) : String());
        if (c.second) {
            auto* report = dynamic_cast<FriendForm*>(made.get());
            ASSERT_NE(report, nullptr);
            EXPECT_EQ(report->type_, FriendForm::TYPE_ERROR_MSG);
            // The report keeps its main text in the layout and the second part in text_, whereas a
            // dialog has its main text in text_.
            EXPECT_EQ(report->textLay_->GetText().ToUtf8(), c.main);
            EXPECT_EQ(report->text_.ToUtf8(), c.second);
        } else {
            auto* dialog = dynamic_cast<SubForm*>(made.get());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->text_.ToUtf8(), c.main);
        }
    }
}

TEST_F(FriendScreen, EntriesAreCheckedBeforeAnyRequest) {
    struct Case {
        int32_t type;
        std::u16string text;
        const char* dialog;
    };
    // A trailing \b and the full-width space both count as blank, a lone low surrogate is refused
    // as unusable, and an id of commas only counts as empty.
    const Case cases[] = {
        {FriendForm::TYPE_INPUT_NAME, u"", "ﾆｯｸﾈｰﾑを入力してください"},
        {FriendForm::TYPE_INPUT_NAME, u"  \b", "空白以外で入力してください"},
        {FriendForm::TYPE_INPUT_NAME, std::u16string(1, char16_t(0xDC00)) + u"x",
         "利用できない文字があります"},
        {FriendForm::TYPE_RENAME, u"\u3000", "空白以外で入力してください"},
        {FriendForm::TYPE_SEARCH, u",,,", "フレンドIDを入力してください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        FriendForm* f = Open(c.type);
        f->text_ = String(c.text);
        // Selects the confirm button, so the key submits the text rather than acting on the input
        // field.
        f->select_ = 1;
        Click(Canvas::KEY_SELECT);
        // An idle form right after the key shows that the check stopped the entry before a worker
        // was started.
        EXPECT_FALSE(f->Working());
        EXPECT_EQ(TopDialog(), c.dialog);
        // Removes the dialog along with the form, so the next case cannot read this one's text.
        manager->RemoveAllForms();
        Step();
    }
    // A rename to the stored name closes without a request.
    friends->SetFriendName(String(u"Ann"));
    // Opening the rename form fills in the stored name, so confirming it untouched is the
    // unchanged case.
    FriendForm* rename = Open(FriendForm::TYPE_RENAME);
    const core::Ref<FriendForm> held(rename);  // read after it has closed
    EXPECT_EQ(rename->text_.ToUtf8(), "Ann");
    rename->select_ = 1;
    Click(Canvas::KEY_SELECT);
    Step();
    EXPECT_FALSE(rename->Working());
    EXPECT_EQ(manager->GetFormsNum(), 0);
    // The search sends the id without its commas.
    FriendForm* search = Open(FriendForm::TYPE_SEARCH);
    const core::Ref<FriendForm> searching(search);
    search->text_ = String(u"123,456,789\b");
    search->select_ = 1;
    Click(Canvas::KEY_SELECT);
    // The id to send is kept in text2_, without the commas and the trailing \b of the typed text.
    EXPECT_EQ(search->text2_.ToUtf8(), "123456789");
    // Its worker asks the fixture's service: it ends before the fixture does.
    for (int i = 0; i < 2000 && search->Working(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(search->Working());
}

// Compares the text the view records for each area. Only the listed areas are looked for, so a
// form may register others without failing here.
TEST_F(FriendScreen, EachTypeRegistersItsTouchAreas) {
    const std::string sel = std::to_string(GameView::ID_DLGSEL) + " ";
    const std::string cmd = std::to_string(GameView::ID_DLGCMD) + " 0 ";
    // Values are offsets from VALUE_SELECT: item 0 is the first selectable thing on the form, and
    // the margins follow as the last field.
    auto item = [&](int32_t v, const char* margins) {
        return sel + std::to_string(FriendForm::VALUE_SELECT + v) + " 0 " + margins;
    };
    // Given to every type in the table, so the cases need not say which of them read friend_.
    auto bob = std::make_shared<const Friend>(Friend::FromText(String(u"5|Bo|3|600|0")));
    struct Case {
        int32_t type;
        std::vector<std::string> areas;
    };
    const std::vector<Case> cases = {
        {FriendForm::TYPE_INPUT_NAME,
         {item(0, "5,5,10,10"), item(2, "40,40,10,10"), item(1, "40,40,10,20")}},
        {FriendForm::TYPE_RENAME, {item(0, "5,5,10,10"), item(1, "40,40,10,20")}},
        {FriendForm::TYPE_SEARCH,
         {sel + std::to_string(FriendForm::VALUE_SELECT2 + 1) + " 0 40,40,10,10",
          item(0, "5,5,20,5"), item(1, "40,40,10,20")}},
        {FriendForm::TYPE_APPLY, {item(0, "20,20,10,10"), item(1, "20,20,10,10")}},
        {FriendForm::TYPE_APPLY_CONFIRM, {item(0, "20,20,10,10"), item(1, "20,20,10,10")}},
        {FriendForm::TYPE_APPROVE2, {cmd + "-"}},
        {FriendForm::TYPE_ERROR_MSG, {cmd + "-"}},
        {FriendForm::TYPE_ABOUT_FRIEND, {cmd + "2"}},  // the lowest priority
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Open(c.type, bob);
        const auto areas = Areas();
        for (const std::string& a : c.areas)
            EXPECT_TRUE(Has(areas, a)) << a << " in " << ::testing::PrintToString(areas);
        manager->RemoveAllForms();
        Step();
    }
    // The list: five rows and the two buttons, none past the maximum.
    friends->Lists("1|A|3|60|0,2|B|3|0|0,3|C|3|0|0,4|D|1|0|0,5|E|1|0|0");
    Open(FriendForm::TYPE_FRIEND_LIST);
    auto areas = Areas();
    for (int32_t row = 0; row < 5; ++row)
        EXPECT_TRUE(Has(areas, item(row, "5,5,0,0"))) << row;
    // Items 5 and 6 are the two buttons, the same numbers the cursor uses in select_.
    EXPECT_TRUE(Has(areas, item(5, "20,20,10,10")));
    EXPECT_TRUE(Has(areas, item(6, "20,20,10,10")));
    // The maximum is lowered while the list stays open, and the next draw must follow it: row 2 is
    // the third and last entry, row 3 is gone.
    friends->FRIEND_MAX = 3;
    areas = Areas();
    EXPECT_FALSE(Has(areas, item(3, "5,5,0,0")));
    EXPECT_TRUE(Has(areas, item(2, "5,5,0,0")));
}

TEST_F(FriendScreen, TheLayoutAreaIsCentredInTheGameView) {
    Open(FriendForm::TYPE_INPUT_NAME);
    // Paints the view black first, so a pixel the form leaves alone has a known colour.
    graphics->SetColor(0, 0, 0);
    graphics->FillRect(0, 0, 240, 300);
    manager->Draw(graphics.get());
    graphics->RenderToImage();
    // The panel's fill starts at (13, 61) of the 240 x 240 area: 30 down on a
    // view 300 high, and at x 0 on a view 240 wide.
    const host::Color fill = picture->GetPixel(13, 91);
    // Colour channels are fractions of 1; scaling by 255 and adding a half rounds them to whole
    // levels.
    EXPECT_EQ(int(fill.r * 255 + 0.5f), 204);
    EXPECT_EQ(int(fill.b * 255 + 0.5f), 241);
    // The same point without the 30-row shift must not be the panel's blue, which fails if the
    // area is drawn at the top.
    EXPECT_NE(int(picture->GetPixel(13, 61).b * 255 + 0.5f), 241);
}

// Commas are placed counting from the right, so the first group may be short. Anything but digits
// gives an empty text, as does an empty id.
TEST(FriendDrawing, TheOwnIdIsGroupedByThousands) {
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"123", "123"},
        {u"1234", "1,234"},
        {u"1234567", "1,234,567"},
        {u"123456789", "123,456,789"},
        {u"", ""},
        {u"12a", ""},
    };
    for (const auto& [id, shown] : cases)
        EXPECT_EQ(FriendForm::GroupedId(String(std::u16string_view(id))).ToUtf8(), shown);
}

// Ten rows in bands of four make three bands, the last cut to two rows. Blue rises by 210 / 3 = 70
// per band, so it ends at 140 and the end colour itself is not reached.
TEST_F(FriendScreen, AGradientOfTenRowsHasBandsOfFourFourAndTwo) {
    graphics->SetColor(255, 255, 255);
    graphics->FillRect(0, 0, 240, 300);
    FriendForm::DrawGradation(graphics.get(), 10, 20, 0, 0, 8, 10, 0, 0, 0, 90, 150, 210);
    graphics->RenderToImage();
    // Reads blue, the channel with the widest range, at a column inside the 8 wide strip that
    // starts at x 10.
    auto level = [&](int32_t y) { return int(picture->GetPixel(12, y).b * 255 + 0.5f); };
    // Three steps of a third each: 0, 70 and 140 in blue.
    for (int32_t y = 20; y < 24; ++y)
        EXPECT_EQ(level(y), 0) << y;
    for (int32_t y = 24; y < 28; ++y)
        EXPECT_EQ(level(y), 70) << y;
    for (int32_t y = 28; y < 30; ++y)
        EXPECT_EQ(level(y), 140) << y;
    EXPECT_EQ(level(30), 255);  // nothing past the height
}

// The report ignores the key at first and accepts it once its frame count has passed the wait.
TEST_F(FriendScreen, TheApprovalReportWaitsThenClosesAndSoundsOnce) {
    auto bob = std::make_shared<const Friend>(Friend::FromText(String(u"5|Bo|3|600|0")));
    FriendForm* report = Open(FriendForm::TYPE_APPROVE2, bob);
    Click(Canvas::KEY_SELECT);
    EXPECT_EQ(manager->GetFormsNum(), 1);  // too early
    while (report->frame_ < 31)
        Step();
    Step();
    const std::vector<int32_t> plays = heard.Plays();
    // Counts every sound heard so far, so one repeated on each frame of the wait would fail.
    EXPECT_EQ(std::count(plays.begin(), plays.end(), FriendForm::SE_APPROVE), 1);
    Click(Canvas::KEY_SELECT);
    Step();
    EXPECT_EQ(manager->GetFormsNum(), 0);
}

// Walks through the conditions in turn: no resource set, a set but no random friend, then both.
// Only the last gives a card.
TEST_F(FriendScreen, TheRandomFriendCardNeedsTheSetAndAFriend) {
    // No set packaged here: no card.
    EXPECT_EQ(FriendForm::DrawRandomFriend(graphics.get(), 120, 15), nullptr);
    const auto content = sweetshop::SourceTree() / "content";
    const auto built = sweetshop::tools::BuildSet(content / "friend");
    // Refers into built, which must stay alive until the bytes are copied for Load.
    const std::vector<uint8_t>& bytes = built.at("friend.dat");
    auto set = core::New<tovel::vanta::ui::ResourceManager>();
    set->SetRecordNameBits(0);
    set->Load(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())), 3);
    FriendForm::SetResourceForTest(set);
    EXPECT_EQ(FriendForm::DrawRandomFriend(graphics.get(), 120, 15), nullptr);  // no friend
    friends->Lists("");
    friends->SetFriendName(String(u"Ann"));
    // Confirms that an empty list and an own name do not produce a random friend themselves, so
    // the card below comes from the one set by hand.
    ASSERT_FALSE(friends->ExistRandomFriend());
    friends->SetRandomForTest(Friend::FromText(String(u"5|Bo|0|600|0")));
    const int32_t* card = FriendForm::DrawRandomFriend(graphics.get(), 120, 15);
    ASSERT_NE(card, nullptr);
    // The card's area is x, y, width and height. It is centred on the given x, 120 - 150 / 2 = 45,
    // and its top is the given y, 15.
    EXPECT_EQ((std::array<int32_t, 4>{card[0], card[1], card[2], card[3]}),
              (std::array<int32_t, 4>{45, 15, 150, 53}));
    EXPECT_EQ(set->seb.size(), FriendForm::RESFRIEND_SEB_COUNT);
    EXPECT_EQ(set->seb[FriendForm::RESFRIEND_SEB_EFFECT00]->GetMaxFrame(), 4);
}

}  // namespace
}  // namespace sweetshop::test
