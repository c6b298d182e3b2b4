// The accounts window (kind 49) and the business plans (kind 46): the
// figures of a built world, the page ring shared by keys and bar, the
// rename within its limit and drawn as typed, plans started with exactly
// enough money, the new marks, and the key model over a long list.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/render/CanvasInput.h"
#include "framework/ui/FepPanel.h"
#include "game/data/Invest.h"
#include "game/data/ShopObjects.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/windows/manage/ShopWindows.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

namespace am = game::windows::manage;
using game::data::Invest;
using game::data::ShopObjects;
using game::state::AppData;
using game::state::WorldState;
using tovel::vanta::ui::CanvasInput;

// Exercises the accounts window and the business plan window through the same singletons the game
// uses, so each case starts from the emptied shelves, plans and purse that the fixture sets up.
// Figures are checked twice, as values computed from the state and as text calls caught by a
// recording painter. Key and drag cases change scrollValue_ or send keys, run a Step, and then
// read the window's page or selection. Drawing is called directly on the opened form, so a case
// has to draw for itself before it can look at text or colours.
const std::string kBlue = Hex(game::state::tables::COLOR_TEXT_BLUE);
const std::string kRed = Hex(game::state::tables::COLOR_TEXT_RED);

class ShopWindowsTest : public UpdateTest {
  protected:
    // ShopObjects, WorldState and AppData are singletons, so shelves, plans and money are emptied
    // here before a case adds its own. Without this, a shelf or plan left standing would change
    // the popularity sums and the list of plans.
    ShopWindowsTest() {
        Game();
        am::RegisterShopWindowKinds();
        for (auto& s : ShopObjects::Get().shelf_)
            s.available_ = false;
        WorldState::Get().investAvailable_.fill(0);
        WorldState::Get().newFlagInvest_.fill(false);
        Money(0);
    }
    static AppData& App() { return *AppData::GetInstance(); }
    // Sets the balance by taking away all that is held and then adding n, so the result does not
    // depend on what was there before. Both amounts pass through int32_t, so n must fit in 32
    // bits.
    static void Money(int64_t n) {
        App().SubMoney(int32_t(App().GetNowMoney()));
        App().AddMoney(int32_t(n));
    }
    // The page drawn through the recording painter.
    Calls DrawPage(SubForm& w, int32_t page) {
        // Only scrollValue_ is set and no Step runs before the drawing, so page_ may still hold
        // the old page. The page drawn has to follow the scroll bar's value.
        w.scrollValue_ = page;
        RecordingPainter g;
        am::DrawShopInfoWindow(w, g);
        return g.Take();
    }
    // Compares the whole recorded line, place and colour included. Use TextCall where only the
    // wording is known.
    static bool Has(const Calls& calls, const std::string& line) {
        return std::find(calls.begin(), calls.end(), line) != calls.end();
    }
    // The text call of s, whatever its place ("" when not drawn).
    static std::string TextCall(const Calls& calls, const std::string& s) {
        // A match must begin at the start of the call and end with a space after s. Searching for
        // "1Ｇ" therefore does not find "-1Ｇ" or "11Ｇ". The first match is returned with its
        // colour, which the profit case reads.
        for (const auto& c : calls)
            if (c.rfind("text " + s + " ", 0) == 0)
                return c;
        return "";
    }

    // Renames through the phone's text entry, answered with r, polled until
    // it closes.
    void Rename(const host::FepResult& r) {
        // The answer is handed over before the key opens the panel, so it is ready when polling
        // starts. Polling stops after four updates, so a panel that never closes fails a check
        // instead of hanging the run.
        headless.host.Phone().AnswerFep(r);
        Soft(u"改名");
        for (int i = 0; i < 4 && tovel::vanta::panel::FepPanel::Current(); ++i)
            tovel::vanta::panel::FepPanel::Current()->Update();
    }
};

// ---- accounts

TEST_F(ShopWindowsTest, FiguresOfABuiltWorld) {
    AppData& app = App();
    app.SetSaveInt(game::state::SAVEI_ALL_VISITOR, 321);
    app.SetSaveInt(game::state::SAVEI_ALL_COOK_AMOUNT, 17);
    app.SetSaveInt(game::state::SAVEI_WIN_CONTEST_AMOUNT, 2);
    // Upkeep is the sum of these three monthly costs: 30 + 200 + 1000 = 1230.
    app.AddThisMonthShelfCost(30);
    app.AddThisMonthProductionContract(200);
    app.AddThisMonthRunningCost(1000);
    auto& shelves = ShopObjects::Get().shelf_;
    shelves[0].available_ = true;
    shelves[0].popChild_man_ = 5;
    shelves[0].popElder_woman_ = 7;
    shelves[3].available_ = true;
    shelves[3].popChild_man_ = 10;
    shelves[3].popYoung_woman_ = 1;
    shelves[5].popChild_man_ = 1000;  // no shelf standing there: never counted
    // Popularity is summed per customer group over the standing shelves: index 0 gets 5 + 10 = 15,
    // index 3 gets 1 and index 5 gets 7, which makes 23 in total. Counting shelf 5 as well would
    // give 1015 and 1023.
    const am::ShopFigures f = am::ShopFiguresOf(app);
    struct Row {
        const char* name;
        int64_t got, want;
    } rows[] = {{"visitors", f.visitors, 321},
                {"creations", f.creations, 17},
                {"contest wins", f.contestWins, 2},
                {"upkeep", f.upkeep, 1230},
                {"children men", f.popularity[0], 15},
                {"young women", f.popularity[3], 1},
                {"elder women", f.popularity[5], 7},
                {"total", f.popularityTotal, 23},
                {"profit", f.profit, am::YearAccountOf(app).Profit()}};
    for (const Row& r : rows)
        EXPECT_EQ(r.got, r.want) << r.name;
}

// The fixture has taken every shelf away, so the sums run over nothing and must come out as zeros.
TEST_F(ShopWindowsTest, NoShelfStandingGivesZeroPopularity) {
    const am::ShopFigures f = am::ShopFiguresOf(App());
    EXPECT_EQ(f.popularity, (std::array<int32_t, 6>{}));
    EXPECT_EQ(f.popularityTotal, 0);
}

TEST_F(ShopWindowsTest, ProfitColoursAndSign) {
    SubForm* w = Open(WindowKinds::TYPE_SHOP_INFO);
    // Zero counts as no loss and is drawn in blue; a single unit of cost turns the figure red and
    // gives it a minus sign. If the text is not drawn at all, TextCall returns an empty string and
    // the colour search fails too.
    EXPECT_NE(TextCall(DrawPage(*w, 0), "0Ｇ").find(kBlue), std::string::npos);
    App().AddThisYearShopCost(1);
    const std::string minus = TextCall(DrawPage(*w, 0), "-1Ｇ");
    EXPECT_NE(minus.find(kRed), std::string::npos) << minus;
}

TEST_F(ShopWindowsTest, YearAccountTotalsMatchTheProfit) {
    AppData& app = App();
    app.AddThisYearSales(5000);
    app.AddThisYearConcourReward(300);
    app.AddThisYearCustomerReward(20);
    app.AddThisYearUseDishCost(40);
    app.AddThisYearMaterialCost(600);
    app.AddThisYearShelfCost(7);
    app.AddThisYearRunningCost(800);
    app.AddThisYearProductionContract(90);
    app.AddThisYearInvestCost(1000);
    app.AddThisYearShopCost(3);
    const am::YearAccount a = am::YearAccountOf(app);
    // Income is 5000 + 300 + 20 = 5320. Expense is 40 + 600 + 7 + 800 + 90 + 1000 + 3 = 2540,
    // which leaves a profit of 2780. The amounts differ from one another, so a cost left out or
    // counted twice shows in the total.
    EXPECT_EQ(a.Income(), 5320);
    EXPECT_EQ(a.Expense(), 2540);
    EXPECT_EQ(am::ShopFiguresOf(app).profit, a.Income() - a.Expense());
    SubForm* w = Open(WindowKinds::TYPE_SHOP_INFO);
    const Calls page = DrawPage(*w, 3);
    EXPECT_NE(TextCall(page, "5,320G"), "");
    EXPECT_NE(TextCall(page, "2,540G"), "");
    EXPECT_NE(TextCall(page, "640G"), "") << "plate and material cost on the sales row";
}

TEST_F(ShopWindowsTest, HallOfFameMarkMovesWithTheDigits) {
    struct Case {
        int32_t points, x;
    } cases[] = {{0, 155}, {9, 155}, {10, 151}, {99, 151}, {100, 147}, {1000, 143}};
    // The mark moves 4 to the left for each digit after the first: 1000 has four digits, so the
    // offset is 12 and x is 155 - 12 = 143. The pairs 9 and 10, and 99 and 100, sit on either side
    // of a step, and 0 counts as one digit.
    for (const Case& c : cases)
        EXPECT_EQ(155 - am::HallOfFameOffset(c.points), c.x) << c.points;
}

TEST_F(ShopWindowsTest, KeysAndBarReachEveryPageWithTheThumbOnIt) {
    SubForm* w = Open(WindowKinds::TYPE_SHOP_INFO);
    // Four pages form a ring, so the fourth press wraps from 3 to 0, and KEY_UP from 0 goes back
    // to 3. Both fields are compared because the bar's thumb and the page must not drift apart.
    for (int32_t want : {1, 2, 3, 0}) {
        Step({CanvasInput::KEY_DOWN});
        EXPECT_EQ(w->scrollValue_, want);
        EXPECT_EQ(w->page_, want);
    }
    Step({CanvasInput::KEY_UP});
    EXPECT_EQ(w->scrollValue_, 3);
    w->scrollValue_ = 2;  // the bar dragged
    Step();
    EXPECT_EQ(w->page_, 2);
    // The key has to go on from the dragged page: 2 becomes 3. A window that counted from its own
    // last key page would land elsewhere.
    Step({CanvasInput::KEY_DOWN});
    EXPECT_EQ(w->scrollValue_, 3);
    w->scrollValue_ = 9;  // a drag past the end stays on the last page
    Step();
    EXPECT_EQ(w->page_, 3);
    Back();
    EXPECT_EQ(TopKind(), -1);
}

TEST_F(ShopWindowsTest, RenameStoredWithinItsLimitOrLeftWhenCancelled) {
    App().SetSaveString(game::state::SAVES_NAME, String(u"おかし屋"));
    SubForm* w = Open(WindowKinds::TYPE_SHOP_INFO);
    Rename({false, ""});
    EXPECT_EQ(Shown(0).ToUtf8(), "改名");
    EXPECT_EQ(Shown(1).ToUtf8(), "戻る");
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SHOP_INFO) << "the panel does not block";
    const std::vector<host::TextAsk> asked = headless.host.Phone().TextAsks();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "名前");
    EXPECT_EQ(asked[0].text, "おかし屋");
    EXPECT_EQ(asked[0].maxLength, am::SHOP_NAME_MAX);
    EXPECT_EQ(App().GetShopName().ToUtf8(), "おかし屋") << "gone back from";
    Rename({true, "ひだまり"});
    EXPECT_EQ(App().GetShopName().ToUtf8(), "ひだまり\b") << "with the panel's edit mark";
    // A longer name than the limit is cut; the mark is not counted and stays.
    am::StoreShopName(App(), String(u"あいうえおかきくけこさしすせそたち"));
    // Of the 17 characters given, the first 14 are kept.
    EXPECT_EQ(App().GetShopName().ToUtf8(), "あいうえおかきくけこさしすせ");
    am::StoreShopName(App(), String(u"あいうえおかきくけこさしすせそ\u0008"));
    // Here 15 characters and the edit mark go in, and 14 characters and the mark come out. The cut
    // therefore falls before the mark instead of simply shortening the string at its end.
    EXPECT_EQ(App().GetShopName().ToUtf8(), "あいうえおかきくけこさしすせ\b");
    (void)w;
}

TEST_F(ShopWindowsTest, NameWithMarkUpAndTabDrawnAsTyped) {
    // The name is exactly 14 characters long, 11 for the markup and 3 for the rest, so it is
    // stored uncut and the drawing alone is under test.
    am::StoreShopName(App(), String(u"<co=ff0000>赤\t店"));
    SubForm* w = Open(WindowKinds::TYPE_SHOP_INFO);
    const Calls page = DrawPage(*w, 0);
    // The opening bracket is drawn in its full-width form, so the name cannot be read as a colour
    // command, while the tab stays as it is. No textbox call may appear anywhere on the page.
    EXPECT_NE(TextCall(page, "＜co=ff0000>赤\t店"), "");
    for (const auto& c : page)
        EXPECT_EQ(c.rfind("textbox", 0), std::string::npos) << c;
}

// ---- business plans

TEST_F(ShopWindowsTest, ExactMoneyStartsThePlanAndBooksIt) {
    const int32_t id = 6;
    WorldState::Get().investAvailable_[id] = 1;
    Money(Invest::GetCost(id));
    // Read after the purse is filled and before the plan starts, so the later check measures only
    // what starting the plan adds to the month's cost.
    const int32_t booked = App().GetThisMonthInvestCost();
    Open(WindowKinds::TYPE_INVEST);
    Decide();
    EXPECT_EQ(App().GetNowMoney(), 0);
    // An entry of 1 is a plan that can be started, and 3 is the value once it has been started.
    // With the price exactly met, the balance ends at 0, so the money check must accept equality.
    EXPECT_EQ(WorldState::Get().investAvailable_[id], 3);
    EXPECT_EQ(App().GetThisMonthInvestCost(), booked + Invest::GetCost(id));
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_TALK);
}

TEST_F(ShopWindowsTest, OneShortLeavesEverythingAndTheWindow) {
    const int32_t id = 6;
    WorldState::Get().investAvailable_[id] = 1;
    Money(Invest::GetCost(id) - 1);
    Open(WindowKinds::TYPE_INVEST);
    Decide();
    // A refusal must leave no trace: the balance, the plan's entry and the open window all stay as
    // they were.
    EXPECT_EQ(App().GetNowMoney(), Invest::GetCost(id) - 1);
    EXPECT_EQ(WorldState::Get().investAvailable_[id], 1);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_INVEST);
}

TEST_F(ShopWindowsTest, NoOpenPlanGivesTheTalk) {
    Open(WindowKinds::TYPE_INVEST);
    Step();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_TALK);
    EXPECT_EQ(TopText(), "おっと、現在利用できる経営計画はないようですね…");
}

TEST_F(ShopWindowsTest, ListFrozenAtOpeningAndNewMarksOfShownPlansCleared) {
    for (int32_t id : {5, 9, 40}) {
        WorldState::Get().investAvailable_[id] = 1;
        WorldState::Get().newFlagInvest_[id] = true;
    }
    SubForm* w = Open(WindowKinds::TYPE_INVEST);
    WorldState::Get().investAvailable_[7] = 1;  // opened later: not in this list
    Step();
    EXPECT_EQ(WorldState::Get().nowInvestAmount_, 3);
    // Were the list rebuilt on each frame, plan 7 would take index 1 and push 9 to index 2 and 40
    // to index 3. The -1 at index 3 marks the end of the three entries.
    EXPECT_EQ(WorldState::Get().nowInvestIdOrder_[1], 9);
    EXPECT_EQ(WorldState::Get().nowInvestIdOrder_[3], -1);
    RecordingPainter g;  // the frame's drawing (this rig's frames draw no windows)
    am::DrawInvestWindow(*w, g);
    EXPECT_EQ(g.Only("text " + Invest::GetName(40).ToUtf8()).size(), 1u);
    Back();
    for (int32_t id : {5, 9, 40})
        EXPECT_FALSE(WorldState::Get().CheckNewInvestId(id)) << id;
}

TEST_F(ShopWindowsTest, OnePlanOneRowAndAnImmovableBar) {
    WorldState::Get().investAvailable_[12] = 1;
    SubForm* w = Open(WindowKinds::TYPE_INVEST);
    for (int32_t k : {CanvasInput::KEY_DOWN, CanvasInput::KEY_UP}) {
        Step({k});
        // With a single row both directions wrap back onto it, so neither key may move the
        // selection or the bar.
        EXPECT_EQ(w->select_, 0);
        EXPECT_EQ(w->scrollValue_, 0);
    }
    w->scrollValue_ = 4;  // a drag
    Step();
    EXPECT_EQ(w->scrollValue_, 0);
    EXPECT_EQ(w->select_, 0);
}

TEST_F(ShopWindowsTest, NinePlansHighlightedDescribedAndStartedAgree) {
    std::vector<int32_t> ids;
    for (int32_t id = 10; id < 19; ++id) {
        WorldState::Get().investAvailable_[id] = 1;
        ids.push_back(id);
    }
    Money(100000000);
    SubForm* w = Open(WindowKinds::TYPE_INVEST);
    // Six of the nine rows are visible. Going up from row 0 wraps to row 8 with row 3 first, so
    // rows 3 to 8 show. The first row changes only when the selection would leave the view: going
    // down, row 6 brings first to 1; going up, first stays at 2 until row 1 is reached.
    struct Press {
        int32_t key, select, first;
    } presses[] = {
        {CanvasInput::KEY_UP, 8, 3},   {CanvasInput::KEY_DOWN, 0, 0}, {CanvasInput::KEY_DOWN, 1, 0},
        {CanvasInput::KEY_DOWN, 2, 0}, {CanvasInput::KEY_DOWN, 3, 0}, {CanvasInput::KEY_DOWN, 4, 0},
        {CanvasInput::KEY_DOWN, 5, 0}, {CanvasInput::KEY_DOWN, 6, 1}, {CanvasInput::KEY_DOWN, 7, 2},
        {CanvasInput::KEY_UP, 6, 2},   {CanvasInput::KEY_UP, 5, 2},   {CanvasInput::KEY_UP, 4, 2},
        {CanvasInput::KEY_UP, 3, 2},   {CanvasInput::KEY_UP, 2, 2},   {CanvasInput::KEY_UP, 1, 1}};
    for (const Press& p : presses) {
        Step({p.key});
        EXPECT_EQ(w->select_, p.select);
        EXPECT_EQ(w->scrollValue_, p.first);
        // The highlight and the description are drawn for the selected row.
        RecordingPainter g;
        am::DrawInvestWindow(*w, g);
        // Rows are 18 apart and placed by their distance from the first visible row. Selection 8
        // with first row 3 gives 92 + 18 * 5 - 5 = 177.
        const int32_t y = 92 + 18 * (p.select - p.first) - 5;
        EXPECT_TRUE(Has(g.calls, "fill 25 " + std::to_string(y) + " 190 16 " +
                                     Hex(game::state::tables::COLOR_SELECT_FILL)))
            << p.select;
        EXPECT_NE(TextCall(g.calls, Invest::GetCaption(ids[size_t(p.select)]).ToUtf8()), "");
    }
    Decide();
    // The presses end on selection 1 with row 1 at the top of the view, so plan 11 must start.
    // Taking the place on screen for the index would start plan 10 instead.
    EXPECT_EQ(WorldState::Get().investAvailable_[ids[1]], 3);
    for (int32_t id : ids) {
        if (id != ids[1]) {
            EXPECT_EQ(WorldState::Get().investAvailable_[id], 1) << id;
        }
    }
}

}  // namespace
}  // namespace sweetshop::test
