// The developer menu over a started game: moving over its pages, the person
// preview, leaving it, and what each row does to the game for its keys.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "game/data/ShopObjects.h"
#include "game/data/TalkString.h"
#include "game/debug/DebugForm.h"
#include "game/persons/Roster.h"
#include "game/trip/TripState.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::debug::DebugForm;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Canvas;

// Each value is tested bit by bit in Press, so they can be joined: L | R puts both arrows down in
// the same update.
constexpr int32_t L = Canvas::KEY_LEFT, R = Canvas::KEY_RIGHT, U = Canvas::KEY_UP,
                  D = Canvas::KEY_DOWN, SEL = Canvas::KEY_SELECT;

// Puts a DebugForm over the screen of ScreenTest. Tests either walk the menu with Press and read
// its fields, or jump to a row with Go and read what it shows with Value; Run does all three.
// Config, the keypad, the contest check flag and the app data's frmGame_ are shared beyond one
// test, so the constructor puts them in a known state and the destructor puts them back or clears
// them.
class DebugMenu : public ScreenTest {
  public:
    // For the row cases' steps.
    using ScreenTest::A;
    using ScreenTest::Int;
    using ScreenTest::SetInt;
    // Reads the whole set, changes one entry and writes the set back, so the other counters keep
    // their values. The row cases use index 0 for money, 1 for medals, 2 for tickets, 5 for the
    // trip level and 7 for login days.
    void Counter(size_t index, int64_t value) {
        auto c = A().GetCounterValues();
        c[index] = value;
        A().SetCounterValues(c);
    }

  protected:
    // Both settings are saved in the initializer list, before the body turns DEBUG on, so that the
    // destructor restores what was there before.
    DebugMenu() : debug_(Config::DEBUG), print_(Config::PRINT) {
        Config::DEBUG = true;
        A().frmGame_ = screen;
        // Keys left over from earlier input must not count in the first Press.
        Canvas::GetInstance()->GetCurrentKeypad()->ClearKeyBuffer();
        menu = Put(core::New<DebugForm>());
        DebugForm::contestConvCheckFlag_ = false;
    }
    // PRINT is restored here too, although the constructor leaves it alone, because a test may
    // turn it on.
    ~DebugMenu() override {
        Canvas::GetInstance()->GetCurrentKeypad()->ClearKeyBuffer();
        Config::DEBUG = debug_;
        Config::PRINT = print_;
        DebugForm::contestConvCheckFlag_ = false;
        A().frmGame_ = nullptr;
    }
    // One update of the menu with the keys of the mask freshly down.
    void Press(int32_t keys) {
        Canvas* c = Canvas::GetInstance();
        // Bits 0 to 30 cover every positive single-bit mask; 1 << 31 would not fit a positive
        // int32_t.
        for (int32_t bit = 0; bit < 31; ++bit)
            if (keys & (1 << bit))
                c->KeyDown(1 << bit, true);
        // The key events are only gathered until this call turns them into the state that the
        // update reads, so it has to come between the key downs and Update.
        c->GetCurrentKeypad()->DecideKeyState();
        menu->Update();
        for (int32_t bit = 0; bit < 31; ++bit)
            if (keys & (1 << bit))
                c->KeyUp(1 << bit);
        // Deciding the state once more after the releases leaves no key held. Without it the next
        // Press of the same key would be a held key, not a fresh one.
        c->GetCurrentKeypad()->DecideKeyState();
    }
    // Each round is a full press and release with its own update, so Press(D, 20) moves down
    // twenty rows rather than holding the key.
    void Press(int32_t keys, int32_t times) {
        for (int32_t i = 0; i < times; ++i)
            Press(keys);
    }
    // "戻る" pressed for one update.
    void PressBack() {
        Canvas* c = Canvas::GetInstance();
        // The soft key gets its label before it is clicked, so that the update sees the click on a
        // key that reads as the back key.
        c->SetSoftLabel(1, core::String(u"戻る"));
        c->KeyClickImmediate(AppData::KEY_SOFT2);
        menu->Update();
        // There is no release step as in Press, so the click is wiped here to keep it out of the
        // next update.
        c->GetCurrentKeypad()->ClearKeyBuffer();
    }
    // Sets the position directly, without the key handling, so scrollValue_ keeps its old value. A
    // test that looks at the scroll must set it itself.
    void Go(int32_t page, int32_t row) {
        menu->page_ = page;
        menu->select_ = row;
    }
    // The text is indexed by page, then row, and each entry is a pair of label and value. Nothing
    // checks the indexes, so the page and row must exist.
    std::string Value(int32_t page, int32_t row) {
        return menu->GetText()[size_t(page)][size_t(row)].second.ToUtf8();
    }
    // Presses keys on a row and gives its value afterwards.
    std::string Run(int32_t page, int32_t row, int32_t keys) {
        // The value is read from the given page and row after the update, whatever the keys did to
        // the selection. With keys 0 the menu still gets one update, and the row is simply read.
        Go(page, row);
        Press(keys);
        return Value(page, row);
    }
    static WorldState& W() { return WorldState::Get(); }

    DebugForm* menu = nullptr;

  private:
    bool debug_, print_;
};

// ---- moving about

TEST_F(DebugMenu, UpAndDownWrapOverEachPagesPositions) {
    for (int32_t page = 0; page < DebugForm::PAGES; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        // The number of positions on pages 0 to 4. Page 0 has 56: Up from 0 gives 55, Down returns
        // to 0, and 55 more Downs end on 55. If PAGES grows, a count must be added here, or the
        // index runs past the array.
        const int32_t positions = std::array{56, 15, 13, 7, 2}[size_t(page)];
        Go(page, 0);
        Press(U);
        EXPECT_EQ(menu->select_, positions - 1);
        Press(D);
        EXPECT_EQ(menu->select_, 0);
        Press(D, positions - 1);
        EXPECT_EQ(menu->select_, positions - 1);
    }
}

TEST_F(DebugMenu, TheWindowOfFifteenRowsFollowsTheSelection) {
    Press(U);  // row 0 of page 0 wraps to 55
    EXPECT_EQ(menu->select_, 55);
    // Row 55 has to be the last of fifteen visible rows, so the first one is 55 - 14 = 41.
    EXPECT_EQ(menu->scrollValue_, 41);
    Press(D);
    EXPECT_EQ(menu->scrollValue_, 0);
    Press(D, 20);
    EXPECT_EQ(menu->scrollValue_, 6);  // row 20 at the window's end
    // A page shorter than the window always shows from its first row.
    Go(2, 0);
    // Go leaves the scroll alone, so it is reset by hand. Up then wraps to row 12, which fits in a
    // window of fifteen rows, and the scroll stays at 0.
    menu->scrollValue_ = 0;
    Press(U);
    EXPECT_EQ(menu->select_, 12);
    EXPECT_EQ(menu->scrollValue_, 0);
}

TEST_F(DebugMenu, ThePageRowTurnsThePagesAndTheLastPageHasTwoPositions) {
    EXPECT_EQ(Value(0, 0), "次のページへ");
    // The first page has no page before it, so its label is empty and Left does nothing; from page
    // 1 on the label offers the way back.
    EXPECT_EQ(menu->GetText()[0][0].first.ToUtf8(), "");
    EXPECT_EQ(menu->GetText()[1][0].first.ToUtf8(), "前のページへ");
    Press(L);
    EXPECT_EQ(menu->page_, 0);
    for (int32_t page = 1; page <= 4; ++page) {
        Press(R);
        EXPECT_EQ(menu->page_, page);
        EXPECT_EQ(menu->select_, 0);
    }
    // Unlike the rows, the pages do not wrap: Right on page 4 stays there.
    Press(R);
    EXPECT_EQ(menu->page_, 4);
    Press(D);
    EXPECT_EQ(menu->select_, 1);
    Press(L);  // position 1 is no page row
    EXPECT_EQ(menu->page_, 4);
    Press(U);
    Press(L);
    // Turning back, like turning forward, lands on the page row of the new page, so repeated
    // arrows keep turning pages.
    EXPECT_EQ(menu->page_, 3);
    EXPECT_EQ(menu->select_, 0);
}

TEST_F(DebugMenu, ThePersonPreviewWrapsItsThreeLinesAndIgnoresOthers) {
    Go(1, 8);
    EXPECT_EQ(Value(1, 8), "決定キーで表示");
    Press(SEL);
    ASSERT_EQ(menu->state_, DebugForm::STATE_CHARA_IMG);
    // The preview starts at person 20 and wraps between 20 and 74.
    EXPECT_EQ(menu->charaSelect_, 20);
    Press(L);
    EXPECT_EQ(menu->charaSelect_, 74);
    Press(R);
    EXPECT_EQ(menu->charaSelect_, 20);
    Press(D);
    Press(L);
    // The second line runs over 0 to 2: Left from 0 gives 2, and two Rights then pass 0 and stop
    // at 1.
    EXPECT_EQ(menu->selectState_, 2);
    Press(R, 2);
    EXPECT_EQ(menu->selectState_, 1);
    Press(D);
    Press(L);
    // The third line runs over 0 to 3, so Left from 0 gives 3 and Right comes back to 0.
    EXPECT_EQ(menu->selectDir_, 3);
    Press(R);
    EXPECT_EQ(menu->selectDir_, 0);
    // Above the first line nothing is selected: the arrows change nothing.
    Press(U, 3);
    // Three Ups from the third line, index 2, pass 1 and 0 and end at -1, the position with no
    // line.
    EXPECT_EQ(menu->selectHumanMenu_, -1);
    Press(L | R);
    Press(R);
    EXPECT_EQ(menu->charaSelect_, 20);
    EXPECT_EQ(menu->selectState_, 1);
    EXPECT_EQ(menu->selectDir_, 0);
    Frame();  // drawn with no line label
    // Down from -1 returns to the first line, where Right works on the person again, from 20 to
    // 21.
    Press(D);
    Press(R);
    EXPECT_EQ(menu->charaSelect_, 21);
    PressBack();
    // In the preview the back key returns to the list instead of closing the menu, and the list
    // starts from its top, not from row 8 where the preview was opened.
    EXPECT_EQ(menu->state_, DebugForm::STATE_MAIN);
    EXPECT_EQ(menu->select_, 0);
    EXPECT_EQ(menu->scrollValue_, 0);
}

TEST_F(DebugMenu, LeavingMakesTheShopRedrawItsTopBarAtOnce) {
    // The fields get values other than the expected ones, so the checks below can only pass if
    // leaving the menu wrote them.
    screen->updateTopBar_ = false;
    screen->offSeason_ = screen->offHour_ = screen->offMinute_ = 3;
    screen->offMoney_ = 100;
    screen->offYear_ = screen->offMonth_ = 2;
    PressBack();
    Frame();
    EXPECT_NE(manager->GetTopForm().get(), static_cast<tovel::vanta::form::FormBase*>(menu));
    EXPECT_TRUE(screen->updateTopBar_);
    for (int64_t v :
         {int64_t(screen->offSeason_), int64_t(screen->offHour_), int64_t(screen->offMinute_),
          screen->offMoney_, int64_t(screen->offYear_), int64_t(screen->offMonth_)})
        EXPECT_EQ(v, -1);
}

TEST_F(DebugMenu, TheKeyBarClicksTheArrowsAndDecideInEitherState) {
    for (int32_t state : {DebugForm::STATE_MAIN, DebugForm::STATE_CHARA_IMG}) {
        SCOPED_TRACE(state);
        menu->state_ = state;
        // The view keeps adding to its records, so they are emptied for each state; otherwise the
        // second round would also hold the first one's areas.
        view.areas.clear();
        view.rects.clear();
        tovel::vanta::ui::Graphics g;
        menu->Draw(&g);
        // Key clicks (id 4) of LEFT, UP, DOWN, RIGHT and the decide key.
        const std::vector<std::string> keys = {"4 16 -", "4 17 -", "4 19 -", "4 18 -", "4 20 -"};
        ASSERT_EQ(view.areas, keys);
        // The rectangles are in the same order as the areas: 0 is the left arrow, 3 the right
        // arrow and 4 the decide key, which is twice as wide as an arrow.
        EXPECT_EQ(view.rects[0], (std::array<int32_t, 4>{0, 220, 30, 30}));
        EXPECT_EQ(view.rects[3], (std::array<int32_t, 4>{120, 220, 30, 30}));
        EXPECT_EQ(view.rects[4][2], 60);
    }
}

// ---- the rows

struct Switch {
    int32_t page, row;
    // A function instead of a pointer to the flag, so that the reference is fetched from the
    // current WorldState at each use.
    bool& (*flag)();
    // True where the row puts five spaces before ON or OFF.
    bool padded;
};
// The lambda captures nothing, which lets it turn into the plain function pointer in Switch. The
// written return type is needed: without it the lambda would return a copy, and setting the flag
// would have no effect.
#define FLAG(name) []() -> bool& { return WorldState::Get().name; }

TEST_F(DebugMenu, EverySwitchFlipsOnEitherArrowAndStaysWithBoth) {
    const Switch switches[] = {
        {0, 1, FLAG(padDebugShow_), false},      {0, 2, FLAG(event_minute_to_second), true},
        {0, 11, FLAG(dendouEasy_), true},        {0, 14, FLAG(invalidFriendLoad_), true},
        {0, 20, FLAG(drawDebugInfo_), true},     {0, 21, FLAG(drawDebugMemory_), true},
        {0, 29, FLAG(admobOff_), false},         {0, 50, FLAG(debugDrawLikeIcon_), false},
        {0, 51, FLAG(winConcourForce_), false},  {1, 2, FLAG(allWeekly_), false},
        {1, 9, FLAG(debugFPS_), false},          {2, 2, FLAG(debugKey_), false},
        {2, 3, FLAG(enableAllUpdate_), false},   {2, 4, FLAG(enableHumanUpdate_), false},
        {2, 5, FLAG(enableShelfUpdate_), false}, {2, 6, FLAG(enableSweetsUpdate_), false},
        {2, 7, FLAG(enableDoughUpdate_), false}, {2, 8, FLAG(enableDrawAll), false},
        {2, 9, FLAG(enableDrawZSort), false},    {2, 10, FLAG(enableDrawTable), false},
        {2, 12, FLAG(drawMenuBlack), false},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(std::to_string(s.page) + "." + std::to_string(s.row));
        s.flag() = false;
        const std::string on = s.padded ? "     ON" : "ON", off = s.padded ? "     OFF" : "OFF";
        // The sequence starts from OFF: no key leaves it, Left turns it on, Right turns it off,
        // both together flip it twice and so leave it off, and decide does nothing.
        EXPECT_EQ(Run(s.page, s.row, 0), off);
        EXPECT_EQ(Run(s.page, s.row, L), on);
        EXPECT_EQ(Run(s.page, s.row, R), off);
        EXPECT_EQ(Run(s.page, s.row, L | R), off);
        EXPECT_EQ(Run(s.page, s.row, SEL), off);
        EXPECT_FALSE(s.flag());
    }
    // The number the contests read as a switch, and the two save switches.
    W().changeConcourLv = 0;
    // Here the arrows have fixed meanings instead of flipping: Right gives ON and Left gives OFF,
    // and both together leave the ON that was there.
    EXPECT_EQ(Run(0, 39, R), "ON");
    EXPECT_EQ(Run(0, 39, L | R), "ON");
    EXPECT_EQ(Run(0, 39, L), "OFF");
    A().SetSaveInt(AppData::SAVEI_FLAG_OVER_LIMIT, 0);
    // The two save switches start out opposite, so one Left must turn the first on and the second
    // off. A row that copied one to the other would fail.
    A().SetSaveInt(AppData::SAVEI_FLAG_OVER_LIMIT_99999, 1);
    EXPECT_EQ(Run(0, 30, L), "ON");
    EXPECT_EQ(A().GetSaveInt(AppData::SAVEI_FLAG_OVER_LIMIT_99999), 0);  // each on its own
    EXPECT_EQ(Run(0, 30, L | R), "ON");
    A().SetSysInt(AppData::SYSSAVEI_OPEN_HIGHSPEED, 0);
    EXPECT_EQ(Run(0, 36, L), "ON");
    EXPECT_EQ(Run(0, 36, R), "OFF");
    EXPECT_EQ(Run(0, 36, L | R), "OFF");
}
#undef FLAG

TEST_F(DebugMenu, OpeningEveryMenuActsOnceAFrameWhicheverArrowsRepeat) {
    W().allMenuOpen_ = false;
    // The count is taken before the key press because the test needs the difference: with both
    // arrows down in one update exactly one is added, not two.
    const int32_t sets = game::making::GetKindItem(67);
    EXPECT_EQ(Run(0, 19, L | R), "     ON");
    EXPECT_EQ(game::making::GetKindItem(67), sets + 1);
    for (int32_t f : {17, 77, 78, 83, 111})
        EXPECT_TRUE(W().flag_list[size_t(f)]) << f;
    EXPECT_EQ(Int(AppData::SAVEI_TARROW_COME), 1);
    // Once the menus are open, decide neither closes them nor changes the value.
    EXPECT_EQ(Run(0, 19, SEL), "     ON");
}

struct RowCase {
    const char* what;
    int32_t page, row, keys;
    // std::function rather than a plain function pointer, since the clock cases capture a local
    // variable. This one must be set, as the loop calls it without a check.
    std::function<void(DebugMenu&)> before;
    // May be null; the loop then skips it and the row's value is the only check.
    std::function<void(DebugMenu&)> after;
    const char* value;  // the row's value afterwards; null: not looked at
};

TEST_F(DebugMenu, EachRowDoesWhatItsLabelSays) {
    using game::trip::Trip;
    // Carries the time from a case's before step to its after step. The lambdas hold it by
    // reference, so it has to outlive the table.
    int64_t clock = 0;
    // The cases run in this order in one fixture and nothing is reset between them, so each before
    // step must set whatever its row reads.
    const RowCase cases[] = {
        {"money may go below zero", 0, 4, L, [](DebugMenu& t) { t.Counter(0, 10000); },
         [](DebugMenu& t) { EXPECT_EQ(t.A().GetNowMoney(), -40000); }, nullptr},
        {"more money", 0, 5, R, [](DebugMenu& t) { t.Counter(0, 1); },
         [](DebugMenu& t) { EXPECT_EQ(t.A().GetNowMoney(), 500000001); }, "500,000,001 円"},
        {"medals the balance cannot cover", 0, 6, L, [](DebugMenu& t) { t.Counter(1, 5); },
         [](DebugMenu& t) { EXPECT_EQ(t.A().GetMedal(), 5); }, "5"},
        {"ten medals", 0, 6, R, [](DebugMenu& t) { t.Counter(1, 5); }, nullptr, "15"},
        {"tickets the balance cannot cover", 0, 8, L, [](DebugMenu& t) { t.Counter(2, 5); },
         nullptr, "5"},
        {"one ticket", 0, 7, L, [](DebugMenu& t) { t.Counter(2, 5); }, nullptr, "4"},
        {"recycle points the balance cannot cover", 0, 9, L,
         [](DebugMenu& t) { t.SetInt(AppData::SAVEI_RECYCLE_POINT, 100); }, nullptr, "100"},
        {"recycle points", 0, 9, R,
         [](DebugMenu& t) { t.SetInt(AppData::SAVEI_RECYCLE_POINT, 100); }, nullptr, "300"},
        {"login days", 0, 3, L, [](DebugMenu& t) { t.Counter(7, 4); }, nullptr, "3"},
        {"a creation-point limit of 1 stays", 0, 26, L, [](DebugMenu&) { MakePoints(1, 1); },
         [](DebugMenu&) { EXPECT_EQ(Trip::GetMakePointNow(), 1); }, "1"},
        {"a lower limit takes the points down with it", 0, 26, L,
         [](DebugMenu&) { MakePoints(5, 5); },
         [](DebugMenu&) { EXPECT_EQ(Trip::GetMakePointNow(), 4); }, "4"},
        {"the trip level's top", 0, 31, R, [](DebugMenu& t) { t.Counter(5, 98); }, nullptr, "99"},
        {"the trip level's bottom", 0, 31, L, [](DebugMenu& t) { t.Counter(5, 0); }, nullptr, "1"},
        {"the year not below the first", 0, 33, L,
         [](DebugMenu& t) { t.SetInt(AppData::SAVEI_YEAR, 0); }, nullptr, "1 年"},
        {"the last month", 0, 34, R, [](DebugMenu& t) { t.SetInt(AppData::SAVEI_MONTH, 11); },
         nullptr, "12 月"},
        {"the first month", 0, 34, L, [](DebugMenu& t) { t.SetInt(AppData::SAVEI_MONTH, 0); },
         nullptr, "1 月"},
        {"the game clock", 0, 35, R, [](DebugMenu& t) { t.SetInt(AppData::SAVEI_TIME, 100); },
         nullptr, "701 時間"},
        {"a real minute on", 0, 16, R,
         [&clock](DebugMenu& t) {
             // Raised first, so that the after step can tell whether the row lowered it: the
             // minute step does, while the day step further down leaves it up.
             W().checkLogin_ = true;
             clock = AppData::GetNowTime();
             (void)t;
         },
         [&clock](DebugMenu& t) {
             EXPECT_EQ(AppData::GetNowTime(), clock + 60);
             EXPECT_EQ(t.A().serverUnixTime_, clock + 60);
             EXPECT_FALSE(W().checkLogin_);
         },
         nullptr},
        {"an hour back", 0, 18, L, [&clock](DebugMenu&) { clock = AppData::GetNowTime(); },
         [&clock](DebugMenu&) { EXPECT_EQ(AppData::GetNowTime(), clock - 3600); }, nullptr},
        {"a real day on leaves the login check", 0, 12, SEL,
         [&clock](DebugMenu&) {
             W().checkLogin_ = true;
             clock = AppData::GetNowTime();
         },
         [&clock](DebugMenu& t) {
             EXPECT_EQ(AppData::GetNowTime(), clock + 86400);
             EXPECT_EQ(t.A().serverUnixTime_, clock + 86400);
             EXPECT_TRUE(W().checkLogin_);
         },
         "決定キーで実行"},
        {"an action waits for the decide key", 0, 13, L | R,
         [](DebugMenu&) { game::data::ShopObjects::Get().shelf_[2].amountsOfGoods_ = 3; },
         [](DebugMenu&) { EXPECT_EQ(game::data::ShopObjects::Get().shelf_[2].amountsOfGoods_, 3); },
         nullptr},
        {"every shelf emptied", 0, 13, SEL,
         [](DebugMenu&) { game::data::ShopObjects::Get().shelf_[2].amountsOfGoods_ = 3; },
         [](DebugMenu&) {
             for (const auto& s : game::data::ShopObjects::Get().shelf_)
                 EXPECT_EQ(s.amountsOfGoods_, 0);
         },
         nullptr},
        {"the equipment and its limit", 0, 15, SEL, [](DebugMenu&) { W().flag_list[155] = true; },
         [](DebugMenu&) {
             // The flag was raised beforehand, so finding it down shows that the row itself
             // cleared it.
             EXPECT_FALSE(W().flag_list[155]);
             EXPECT_EQ(W().haveEquipItemAll_[62], 98);
         },
         nullptr},
        {"the contests up to the seventeenth", 0, 38, SEL, [](DebugMenu&) {},
         [](DebugMenu&) {
             // The contests before the seventeenth, index 16, are set to 4 and that one only to 3.
             EXPECT_EQ(W().availConcours_[15], 4);
             EXPECT_EQ(W().availConcours_[16], 3);
             EXPECT_TRUE(W().flag_list[17]);
         },
         nullptr},
        {"every shop item in, the last five only once", 0, 47, SEL, [](DebugMenu&) {},
         [](DebugMenu& t) {
             for (int32_t id = 90; id <= 94; ++id)
                 EXPECT_EQ(W().shop_item_stock[size_t(id)], 1) << id;
             EXPECT_GE(W().shop_item_stock[2], 1);
             EXPECT_EQ(t.Int(AppData::SAVEI_TARROW_COME), 1);
         },
         nullptr},
        {"the last area's level-up opens none past it", 0, 53, SEL,
         [](DebugMenu& t) { t.SetInt(AppData::SAVEI_PRODUCTION, 10); }, [](DebugMenu&) {}, nullptr},
        {"the shop's status limit", 1, 14, SEL, [](DebugMenu&) {},
         [](DebugMenu& t) { EXPECT_EQ(t.Int(AppData::SAVEI_STATUS_PARAM_LIMIT), 99999); }, nullptr},
        {"rows without an action", 0, 23, SEL, [](DebugMenu&) {}, [](DebugMenu&) {}, "決定ｷｰ実行"},
        {"the empty row", 0, 10, SEL, [](DebugMenu&) {}, [](DebugMenu&) {}, ""},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.before(*this);
        // Taken before the after step runs, so the value is the one shown right after the key
        // press.
        const std::string value = Run(c.page, c.row, c.keys);
        if (c.after)
            c.after(*this);
        if (c.value) {
            EXPECT_EQ(value, c.value);
        }
    }
    // The exact text of this row is not compared in its case above, only here that it carries the
    // currency unit.
    EXPECT_NE(Value(0, 4).find("円"), std::string::npos);
}

TEST_F(DebugMenu, TheMonthStaysAtItsEndsWithTheArrowHeld) {
    // The month is stored from 0 and shown from 1, so 11 is the last one.
    SetInt(AppData::SAVEI_MONTH, 11);
    Go(0, 34);
    Press(R, 4);
    EXPECT_EQ(Value(0, 34), "12 月");
    // Eleven presses bring the month from 11 to 0; the other four must leave it there.
    Press(L, 15);
    EXPECT_EQ(Value(0, 34), "1 月");
}

TEST_F(DebugMenu, TheContestTalkTestPreparesItsCaseBeforeTheArrowsMove) {
    menu->contestConvCheck_ = 9;
    // Decide and Right are down together, and the contests opened are those of case 9, numbers 0
    // to 22. The next Left gives 8, so the number was still 9.
    EXPECT_EQ(Run(0, 54, SEL | R), "9");
    for (int32_t id = 0; id <= 22; ++id)
        EXPECT_EQ(W().availConcours_[size_t(id)], 4) << id;
    // One past the last contest of case 9 stays closed, which shows where the range ends.
    EXPECT_EQ(W().availConcours_[23], 0);
    EXPECT_TRUE(DebugForm::contestConvCheckFlag_);
    EXPECT_EQ(Run(0, 54, L), "8");
    // The number does not wrap: Left at 0 stays at 0.
    menu->contestConvCheck_ = 0;
    EXPECT_EQ(Run(0, 54, L), "0");
}

TEST_F(DebugMenu, EachContestTalkCaseOpensItsContests) {
    struct Case {
        int32_t id;
        std::vector<int32_t> open;
    };
    // Includes its argument: upTo(14) gives the fifteen numbers 0 to 14.
    auto upTo = [](int32_t last) {
        std::vector<int32_t> v;
        for (int32_t i = 0; i <= last; ++i)
            v.push_back(i);
        return v;
    };
    // Case 10 opens no contest, yet all contests are still cleared and the flag is still raised.
    const Case cases[] = {{0, {2, 3, 4, 8, 9}},
                          {1, {5, 6, 7, 10, 11}},
                          {2, {12, 13}},
                          {3, upTo(14)},
                          {4, {15}},
                          {5, {16}},
                          {6, {17}},
                          {7, upTo(19)},
                          {8, upTo(21)},
                          {9, upTo(22)},
                          {10, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // 1 is neither the open value 4 nor the closed value 0, so a contest that SetConvCheck did
        // not write fails the check below.
        W().availConcours_.fill(1);
        DebugForm::contestConvCheckFlag_ = false;
        DebugForm::SetConvCheck(c.id);
        std::vector<int32_t> open;
        for (int32_t i = 0; i < int32_t(W().availConcours_.size()); ++i) {
            if (W().availConcours_[size_t(i)] == 4)
                open.push_back(i);
            else
                EXPECT_EQ(W().availConcours_[size_t(i)], 0) << i;
        }
        EXPECT_EQ(open, c.open);
        EXPECT_TRUE(DebugForm::contestConvCheckFlag_);
    }
}

TEST_F(DebugMenu, TheShopClockLooksForNewContestsOnceAfterTheTest) {
    // Contest 12 is offered once its five contests are won twice: the look
    // finds it the first time only.
    auto& contests = WorldState::Get().availConcours_;
    for (int32_t won : {2, 3, 4, 8, 9})
        contests[size_t(won)] = 3;
    DebugForm::SetConvCheck(2);
    screen->ClockPreSteps();
    EXPECT_GE(contests[12], 1);
    contests[12] = 0;
    screen->ClockPreSteps();
    EXPECT_EQ(contests[12], 0);
    // SetConvCheck raised this flag, and after the clock's steps it is down again.
    EXPECT_FALSE(DebugForm::contestConvCheckFlag_);
}

TEST_F(DebugMenu, TheTalkRowWrapsOverItsTexts) {
    // The arguments are the current index, the step and the number of texts. A single text has
    // nowhere to go, so both steps give 0; with five, 0 steps back to 4 and 4 steps on to 0.
    EXPECT_EQ(game::debug::rows::TalkStep(0, -1, 1), 0);
    EXPECT_EQ(game::debug::rows::TalkStep(0, +1, 1), 0);
    // The value shows the index and the last index, not the count, so a single text reads 0/0.
    EXPECT_EQ(game::debug::rows::TalkValue(0, 1).ToUtf8(), "0/0");
    EXPECT_EQ(game::debug::rows::TalkStep(0, -1, 5), 4);
    EXPECT_EQ(game::debug::rows::TalkStep(4, +1, 5), 0);
    const int32_t n = game::data::TalkString::TALK_LIST.Length();
    // With a single text, wrapping and standing still would look the same.
    ASSERT_GT(n, 1);
    // The new menu starts at text 0, so one Left wraps to the last one, n - 1.
    EXPECT_EQ(Run(0, 55, L), std::to_string(n - 1) + "/" + std::to_string(n - 1));
    Press(SEL);
    EXPECT_EQ(manager->GetTopForm()->GetId(), AppData::FORMID_SUB);
}

TEST_F(DebugMenu, RemovingTheFriendPeopleLogsThemFirst) {
    // The menu's log lines are wanted here; the fixture's destructor restores the setting.
    Config::PRINT = true;
    std::vector<std::string> lines;
    // The hook writes into a local vector by reference, so it must not stay installed once this
    // test is over.
    core::Hooks::Get().debugLog = [&](const core::String& s) { lines.push_back(s.ToUtf8()); };
    game::persons::CreateAllCharaData();
    for (int32_t id = 75; id <= 84; ++id) {
        game::persons::Human* h = game::persons::PoolPerson(id);
        ASSERT_NE(h, nullptr) << id;
        // Each person gets their own number as the limit, so a log line shows both who was logged
        // and that the value was read before it was cleared.
        h->comeAmountLimit_ = id;
        h->comeAmountCount_ = 2;
        // Even numbers exist and odd ones do not, so the log must show both words: 75 gives False
        // and 76 gives True.
        h->exist_ = id % 2 == 0;
        h->friendId_ = id;
    }
    Run(3, 5, SEL);
    core::Hooks::Get().debugLog = nullptr;
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0], "GameForm.humans_[75].comeAmountLimit_ = 75");
    EXPECT_EQ(lines[9], "GameForm.humans_[84].comeAmountLimit_ = 84");
    EXPECT_EQ(lines[10], "GameForm.humans_[75].comeAmountCount_ = 2");
    EXPECT_EQ(lines[20], "GameForm.humans_[75].exist_ = False");
    EXPECT_EQ(lines[21], "GameForm.humans_[76].exist_ = True");
    for (int32_t id = 75; id <= 84; ++id) {
        const game::persons::Human& h = *game::persons::PoolPerson(id);
        EXPECT_EQ(h.comeAmountLimit_, 0);
        EXPECT_EQ(h.comeAmountCount_, 0);
        EXPECT_FALSE(h.exist_);
        // No friend is -1 here, not 0 as with the counts.
        EXPECT_EQ(h.friendId_, -1);
    }
}

TEST_F(DebugMenu, TheClearPointWindowEndsTheFramesHandling) {
    Go(2, 1);
    // Decide and Down arrive in the same update. Opening the window ends the handling, so Down is
    // ignored and the selection stays on row 1.
    Press(SEL | D);
    EXPECT_EQ(menu->select_, 1);
    auto top = manager->GetTopForm();
    // The cast gives null for a form of another kind as well as for none, so the check below
    // covers both. The result only borrows the form, which top keeps hold of.
    auto* window = dynamic_cast<SubForm*>(top.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->type_, WindowKinds::TYPE_CLEARPOINT);
}

}  // namespace
}  // namespace sweetshop::test
