// The accounts window (kind 49): four pages of the shop's figures and the
// rename of the shop.

#include <algorithm>
#include <limits>

#include "framework/render/Canvas.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameMainPanel.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Character.h"
#include "game/data/SalesDraw.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/making/MaterialLists.h"
#include "game/making/ProductionAreas.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/screen/MonthlyReport.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/trip/TripState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/manage/Awards.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/ShopWindows.h"

namespace game::windows::manage {

using core::String;
using state::AppData;
using state::Paint;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using windows::SubForm;
using windows::WindowKinds;
namespace tables = state::tables;
using parts::Lit;

namespace {

// Gathers the shop's figures, shows them on four pages that turn in a ring, and lets the player
// rename the shop. ShopFiguresOf and YearAccountOf read the game state into plain structs, made
// anew while drawing, and the page functions work from those. The current page lives in
// scrollValue_, which the scroll bar and the keys both move, and PageOf clamps it before use. A
// rename goes out through the text-entry panel and comes back by a callback into StoreShopName,
// which applies the length limit again before saving. The registration at the end also takes in
// the shop's other window groups.
constexpr int32_t kDigits = 58, kHallOfFameMark = 379;
constexpr int32_t kCentre = Graphics::ANCHOR_CENTER;
constexpr int32_t kLeft = Graphics::ANCHOR_LEFT;
constexpr int32_t kRight = Graphics::ANCHOR_RIGHT;
constexpr int32_t kBlack = AppData::COLOR_TEXT_BLACK;
constexpr int32_t kBlue = tables::COLOR_TEXT_BLUE;
constexpr int32_t kRed = tables::COLOR_TEXT_RED;
constexpr int32_t kPages = 4;
constexpr char16_t kEndMark = u'\u0008';  // the text-entry panel's mark of an edited text

String Lt(std::u16string_view s) {
    return boot::MyFormBase::LT(String(s));
}

void Say(const Paint& g, const String& s, int32_t x, int32_t y, int32_t anchor, int32_t colour) {
    parts::Text(g, s, x, y, anchor, colour);
}

// The player's own text: no mark-up forms from it.
String PlayerText(const String& s) {
    // A null name becomes an empty string before Literal gets it, so it draws as a blank.
    return tovel::vanta::ui::TextLayout::Literal(s.IsNull() ? String(u"") : s);
}

// The suffix is a parameter because the overview uses the full-width Ｇ and the account page, with
// its two columns of money, the narrow G.
String Money(int64_t v, char16_t suffix) {
    std::array<char16_t, 32> buf{};
    return String(parts::CommaMoney(v, buf, suffix).view());
}

// Both ends of the id range count, so at most 64 customers are found. A missing person is skipped,
// and a visit limit of 0 means not yet discovered.
int32_t FoundCustomers() {
    int32_t n = 0;
    for (int32_t id = 21; id <= 84; ++id)
        if (const persons::Human* h = persons::PoolPerson(id); h && h->comeAmountLimit_ > 0)
            ++n;
    return n;
}

// Two nested pairs of fills make two bordered boxes: the whole cell, and a field for the number
// starting 60 from the left. The caller draws caption and number on top afterwards.
void Cell(const Paint& g, int32_t x, int32_t y) {
    SubForm::FillRect(g, x, y, 96, 18, tables::ColorOfRGB(192, 220, 229));
    SubForm::FillRect(g, x + 1, y + 1, 94, 16, tables::ColorOfRGB(242, 252, 253));
    SubForm::FillRect(g, x + 60, y + 2, 34, 14, tables::ColorOfRGB(182, 236, 241));
    SubForm::FillRect(g, x + 61, y + 3, 32, 12, tables::ColorOfRGB(217, 243, 247));
}

void Header(const Paint& g, const AppData& app, const ShopFigures& f) {
    Say(g, PlayerText(app.GetShopName()), 38, 64, kLeft, kBlack);
    Say(g, boot::MyFormBase::LT(String(u"<0>年目"), int64_t(f.years)), 211, 64, kRight, kBlack);
}

void DrawOverview(const Paint& g, const ShopFigures& f) {
    Say(g, Lt(u"合計来客数"), 30, 203, kLeft, kBlack);
    Say(g, boot::MyFormBase::LT(String(u"<0>人"), int64_t(f.visitors)), 190, 203, kRight, kBlack);
    parts::FormattedText(g, u",+10,,", Lt(u"利益/年"), 81, 88, kRight, kBlue);
    parts::FormattedText(g, u",+10,,", Lt(u"維持費/月"), 81, 107, kRight, kBlue);
    // A loss is drawn red; a profit of exactly 0 stays blue.
    Say(g, Money(f.profit, u'Ｇ'), 210, 88, kRight, f.profit < 0 ? kRed : kBlue);
    Say(g, Money(f.upkeep, u'Ｇ'), 210, 107, kRight, kBlack);
    static constexpr std::u16string_view kLeftCaps[4] = {u"創作回数", u"店員発見", u"お客発見",
                                                         u"行商Lv"};
    static constexpr std::u16string_view kRightCaps[4] = {u"材料種類", u"産地数", u"ｺﾝｸｰﾙ優勝",
                                                          u"行商成功"};
    // Values and captions are matched by position alone, so both arrays of a column must be
    // reordered together.
    const int32_t leftValues[4] = {f.creations, f.clerks, f.customers, f.tripLevel};
    const int32_t rightValues[4] = {f.materials, f.areas, f.contestWins, f.tripSuccesses};
    for (int32_t r = 0; r < 4; ++r) {
        // The step of 17 is one less than the cell's height of 18, so neighbouring cells share a
        // border row.
        const int32_t y = 124 + 17 * r;
        Cell(g, 21, y);
        Cell(g, 119, y);
        parts::FormattedText(g, u",-2,+2", Lt(kLeftCaps[r]), 26, y + 3, kLeft, kBlue);
        parts::FormattedText(g, u",-2,+2", Lt(kRightCaps[r]), 123, y + 3, kLeft, kBlue);
        AppData::DrawNumImage(g, kDigits, leftValues[r], 99, y + 4, kCentre);
        AppData::DrawNumImage(g, kDigits, rightValues[r], 196, y + 4, kCentre);
    }
}

void DrawPopularity(const Paint& g, const ShopFigures& f) {
    SubForm::FillRect(g, 27, 101, 183, 91, tables::ColorOfRGB(255, 255, 255));
    g->SetColor(tables::ColorOfRGB(180, 222, 254));
    g->DrawRect(27, 102, 183, 90);
    SubForm::FillRect(g, 75, 122, 56, 66, tables::ColorOfRGB(210, 243, 255));
    SubForm::FillRect(g, 150, 122, 56, 66, tables::ColorOfRGB(255, 219, 225));
    Say(g, Lt(u"男性"), 102, 107, kCentre, kBlue);
    Say(g, Lt(u"女性"), 177, 107, kCentre, kRed);
    static constexpr std::u16string_view kRows[3] = {u"子供", u"大人", u"年配"};
    // Ids into the character pool for the heads beside the gauges: one row for each age group, the
    // man first and the woman second.
    static constexpr int32_t kFaces[3][2] = {{28, 63}, {22, 56}, {39, 61}};
    const auto& people = data::CharacterPool::Get().charas_;
    for (int32_t r = 0; r < 3; ++r) {
        const int32_t y = 126 + 21 * r;
        Say(g, Lt(kRows[r]), 44, y, kCentre, tables::ColorOfRGB(54, 129, 244));
        for (int32_t s = 0; s < 2; ++s) {
            // The six sums lie in pairs by age, man before woman: row 1, column 1 reads index 3,
            // the young women. ShopFiguresOf fills them in this same order.
            const int32_t v = f.popularity[size_t(2 * r + s)];
            data::SalesDraw::DrawLargePopGauge(g, 76 + 75 * s, y, v);
            AppData::DrawNumImage(g, kDigits, v, 103 + 75 * s, y + 8, kCentre);
            const int32_t who = kFaces[r][s];
            // If the pool is shorter than an id in the table, the head is left out and the gauge
            // still stands.
            if (size_t(who) < people.size())
                people[size_t(who)].DrawHead(g, 66 + 75 * s, 151 + 21 * r, 2, false, 0);
        }
    }
    Say(g, boot::MyFormBase::LT(String(u"全棚にある<0>の合計人気"), Lt(u"商品ﾚｼﾋﾟ")), 120, 85,
        kCentre, kBlue);
    Say(g, Lt(u"全世代合計人気"), 30, 203, kLeft, kBlack);
    AppData::DrawPopSumRank(g, 154, 203, f.popularityTotal);
    AppData::DrawNumImage(g, kDigits, f.popularityTotal, 190, 204, kCentre);
}

void DrawAwards(const Paint& g, const ShopFigures& f) {
    if (Graphics* gr = g->GetGraphics())
        DrawShopAwardInfo(gr);
    Say(g, Lt(u"殿堂ﾎﾟｲﾝﾄ"), 55, 203, kLeft, kBlack);
    // A negative total draws neither the number nor its mark, leaving the caption alone.
    if (f.hallOfFame >= 0) {
        AppData::DrawNumImage(g, kDigits, f.hallOfFame, 166, 204, kCentre);
        // The number is centred and so grows to the left as well; the mark moves along to stay
        // clear. It stands at 155 for 7 points, 151 for 25 and 147 for 123.
        parts::Sprite(g, parts::COM, 155 - HallOfFameOffset(f.hallOfFame), 205, kHallOfFameMark, 0);
    }
}

void DrawAccount(const Paint& g, const YearAccount& a) {
    Say(g, Lt(u"年間収支"), 78, 65, kRight, kBlue);
    Say(g, Lt(u"収支"), 141, 65, kRight, kBlue);
    Say(g, Lt(u"支出"), 208, 65, kRight, kBlue);
    // The flags tell a side that does not apply from an amount of zero: the first stays blank, the
    // second is drawn as 0G.
    struct Row {
        std::u16string_view caption;
        int64_t income, expense;
        bool hasIncome, hasExpense;
    };
    // The rows cover each field of YearAccount once, so the two columns add up to the totals
    // below. A new cost needs a field, a place in Expense() and a row here.
    const Row rows[7] = {{u"菓子販売", a.sales, a.sweetsCost, true, true},
                         {u"棚維持費", 0, a.shelf, false, true},
                         {u"人件費", 0, a.running, false, true},
                         {u"産地", 0, a.contract, false, true},
                         {u"経営計画", 0, a.plans, false, true},
                         {u"ｼｮｯﾌﾟ購入", 0, a.shop, false, true},
                         {u"その他", a.rewards, 0, true, false}};
    for (int32_t i = 0; i < 7; ++i) {
        const Row& r = rows[i];
        const int32_t y = 86 + 16 * i;
        Say(g, Lt(r.caption), 78, y, kRight, kBlue);
        if (r.hasIncome)
            Say(g, Money(r.income, u'G'), 148, y, kRight, kBlue);
        if (r.hasExpense)
            Say(g, Money(r.expense, u'G'), 215, y, kRight, kRed);
    }
    Say(g, Lt(u"合計"), 78, 203, kRight, kBlue);
    Say(g, Money(a.Income(), u'G'), 148, 203, kRight, kBlue);
    Say(g, Money(a.Expense(), u'G'), 215, 203, kRight, kRed);
}

// The update and the drawing both take the page from here, so a scroll value out of range gives
// them the same page.
int32_t PageOf(const SubForm& w) {
    return std::clamp(w.scrollValue_, 0, kPages - 1);
}

bool SetupShopInfo(SubForm& w) {
    w.menus_ = nullptr;
    w.select_ = 0;
    w.page_ = 0;
    w.scrollValue_ = 0;
    // Runs once when the window is set up, not at each draw; ShopFiguresOf then adds up the
    // shelves' popularity fields as they stand.
    floor::CulcPopFromAllShelf();
    return true;
}

bool UpdateShopInfo(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    // The bar's touch moves scrollValue_; the keys then move on from the
    // page drawn, so the thumb, the page and the keys never disagree.
    w.page_ = NextShopInfoPage(PageOf(w), update::Repeat(w, CanvasInput::KEY_DOWN),
                               update::Repeat(w, CanvasInput::KEY_UP));
    // Written back because the drawing takes its page from scrollValue_, not from page_; without
    // this a key press would not turn the page.
    w.scrollValue_ = w.page_;
    if (update::Soft(w, windows::SOFT_RENAME, 0)) {
        // The callback may run after this update has returned, so it holds a copy of the pointer
        // rather than a reference to the local. The AppData must therefore outlive the open panel.
        AppData* app = &update::App(w);
        boot::MainPanel::Open(Lt(u"名前"), app->GetShopName(), SHOP_NAME_MAX,
                              [app](const String& text) { StoreShopName(*app, text); });
        w.SetSoftLabel(update::Label(windows::SOFT_RENAME), update::Label(windows::SOFT_MODORU),
                       String(), String());
        return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

void DrawShopInfoStep(SubForm& w, Graphics* g) {
    w.DrawMedalInfo(g, 0, 0);
    DrawShopInfoWindow(w, g);
}

}  // namespace

// Reads the state without changing it, apart from the struct it returns. The sums start from the
// struct's zeros, so a shop with no shelves gives a popularity of 0 throughout.
ShopFigures ShopFiguresOf(const AppData& app) {
    ShopFigures f;
    f.years = app.GetYearCount();
    f.visitors = app.GetSaveInt(state::SAVEI_ALL_VISITOR);
    f.profit = screen::GetThisYearProfit();
    // The first term is widened before adding, so the sum is made in 64 bits and cannot overflow a
    // 32-bit total.
    f.upkeep = int64_t(app.GetThisMonthShelfCost()) + app.GetThisMonthProductionContract() +
               app.GetThisMonthRunningCost();
    f.creations = app.GetSaveInt(state::SAVEI_ALL_COOK_AMOUNT);
    f.clerks = persons::GetNowDiscoverClerk();
    f.customers = FoundCustomers();
    // The level is counted from 0 in the trip state and shown from 1.
    f.tripLevel = game::trip::Trip::GetMoveSaleLv() + 1;
    f.materials = making::GetHaveMaterialAmount();
    f.areas = making::GetAvailProductAmount();
    f.contestWins = app.GetSaveInt(state::SAVEI_WIN_CONTEST_AMOUNT);
    f.tripSuccesses = app.GetGyousyouAmount();
    for (const data::Shelf& s : data::ShopObjects::Get().shelf_) {
        // A slot without a shelf adds nothing, whatever its popularity fields still hold.
        if (!s.available_)
            continue;
        // The order here is the one DrawPopularity indexes by. Two shelves with 12 and 5 for
        // popYoung_woman_ give popularity[3] = 17.
        const int32_t pops[6] = {s.popChild_man_,   s.popChild_woman_, s.popYoung_man_,
                                 s.popYoung_woman_, s.popElder_man_,   s.popElder_woman_};
        for (size_t i = 0; i < 6; ++i)
            f.popularity[i] += pops[i];
    }
    // Added up from the finished sums, so it must follow the shelf loop.
    for (int32_t v : f.popularity)
        f.popularityTotal += v;
    f.hallOfFame = app.GetDendouPoint();
    return f;
}

// Several bookings are merged into one line of the account: rewards join contests and customers,
// and sweetsCost joins dishes and materials. Both sums are widened to 64 bits before adding.
YearAccount YearAccountOf(const AppData& app) {
    YearAccount a;
    a.sales = app.GetThisYearSales();
    a.rewards = int64_t(app.GetThisYearConcourReward()) + app.GetThisYearCustomerReward();
    a.sweetsCost = int64_t(app.GetThisYearUseDishCost()) + app.GetThisYearMaterialCost();
    a.shelf = app.GetThisYearShelfCost();
    a.running = app.GetThisYearRunningCost();
    a.contract = app.GetThisYearProductionContract();
    a.plans = app.GetThisYearInvestCost();
    a.shop = app.GetThisYearShopCost();
    return a;
}

// Four pixels for each digit after the first: 25 has two digits and gives 4, 1234 has four and
// gives 12. The loop does not run for a value below 10, so single digits and negative values give
// 0.
int32_t HallOfFameOffset(int32_t points) {
    int32_t digits = 1;
    for (int32_t p = points; p >= 10; p /= 10)
        ++digits;
    return points <= 9 ? 0 : 4 * (digits - 1);
}

// The page is clamped first, so the remainders below start from 0 to 3. If both keys come in one
// update, down wins because it is tested first.
int32_t NextShopInfoPage(int32_t page, bool down, bool up) {
    page = std::clamp(page, 0, kPages - 1);
    if (down)
        return (page + 1) % kPages;
    // Adding kPages - 1 steps back without going negative: page 0 gives (0 + 3) % 4 = 3, and page
    // 3 gives 6 % 4 = 2.
    if (up)
        return (page + kPages - 1) % kPages;
    return page;
}

void StoreShopName(AppData& app, const String& text) {
    if (text.IsNull())
        return;
    // An edited name ends with the panel's end mark, which keeps it from
    // being translated; the limit counts the name alone and the mark stays.
    int32_t length = text.Length();
    // Strips a whole run of trailing marks, so marks gathered over repeated edits do not pile up.
    // The test on length stops the loop for an empty text or one made of marks alone.
    while (length > 0 && text[length - 1] == kEndMark)
        --length;
    const bool marked = length < text.Length();
    // The name is cut before the mark goes back on; cutting the whole text could lose the mark.
    // Sixteen characters with a mark become 14 characters and one mark, 15 stored in all.
    String name = text.Substring(0, std::min(length, SHOP_NAME_MAX));
    if (marked)
        name = name + String(u"\u0008");
    app.SetSaveString(state::SAVES_NAME, name);
}

// Shared steps come first, the window, its box and the scroll bar, then the page's own content.
// Without AppData nothing is drawn.
void DrawShopInfoWindow(SubForm& w, const Paint& g) {
    AppData* app = AppData::GetInstance();
    if (!app)
        return;
    const bool jp = boot::MyFormBase::Jp();
    // The caller's size is kept and put back at the end, because the smaller size set outside
    // Japanese would otherwise stay on for later drawing. The early return stands before the
    // change, so it has nothing to restore.
    const int32_t size = g->FontSize();
    if (!jp)
        g->SetFontSize(9);
    AppData::DrawWindow(g, 220, 180, 10, Lt(u"店舗情報"));
    AppData::DrawBox(g, 18, 78, 220, 199);
    const int32_t page = PageOf(w);
    // The bar gets the highest page index, 3, not the number of pages.
    app->DrawVerticalScroll2(g, 222, 80, 4, 120, page, kPages - 1, 1);
    // Read again at each draw, so a changed name or figure shows without the window being opened
    // anew.
    const ShopFigures f = ShopFiguresOf(*app);
    switch (page) {
        case 0:
            Header(g, *app, f);
            DrawOverview(g, f);
            break;
        case 1:
            Header(g, *app, f);
            DrawPopularity(g, f);
            break;
        case 2:
            DrawAwards(g, f);
            break;
        // PageOf limits the page to 0 to 3, so this case is page 3, the year's account. It builds
        // its own struct and does not use f.
        default:
            DrawAccount(g, YearAccountOf(*app));
            break;
    }
    if (!jp)
        g->SetFontSize(size);
}

// Registers this window and then calls the four other groups, so one call covers the plans,
// shelves, customers and interiors too. A new group of shop windows has to be added here to be
// reached by InstallShopWindowKinds.
void RegisterShopWindowKinds() {
    auto& r = windows::KindRegistry::Get();
    r.Setup(WindowKinds::OWNER_MANAGE, &SetupShopInfo, {WindowKinds::TYPE_SHOP_INFO});
    r.Update(4, &UpdateShopInfo, {WindowKinds::TYPE_SHOP_INFO});
    r.Draw(4, &DrawShopInfoStep, {WindowKinds::TYPE_SHOP_INFO});
    RegisterInvestKinds();
    RegisterShelfKinds();
    RegisterCustomerKinds();
    RegisterInteriorKinds();
}

void InstallShopWindowKinds() {
    RegisterShopWindowKinds();
}

}  // namespace game::windows::manage
