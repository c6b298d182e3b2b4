#pragma once
// The shop's own windows: the accounts (kind 49) and the business plans
// (kind 46). The figures and the key models are functions of their own so
// that the drawing and the tests read the same numbers.

#include <array>
#include <cstdint>
#include <functional>

#include "framework/core/String.h"
#include "game/state/Painter.h"
#include "game/windows/SubForm.h"

namespace game::state {
class AppData;
}
namespace game::persons {
class Human;
}
namespace game::sweets {
class Sweets;
}
namespace tovel::vanta::ui {
class Graphics;
}

namespace game::windows::manage {

// A text a window draws every frame, made again only when its key (what it
// shows, with the language) changes, so a steady frame allocates nothing.
class CachedText {
  public:
    template <class Make>
    const core::String& Get(int64_t key, Make make) {
        const int64_t k = key * 64 + Language();
        if (k != key_ || text_.IsNull()) {
            text_ = make();
            key_ = k;
        }
        return text_;
    }

  private:
    static int64_t Language();
    int64_t key_ = -1;
    core::String text_;
};

// The longest shop name, kept where the name is stored as well as in the
// entry panel (the clear points copy it and the rankings may send it).
inline constexpr int32_t SHOP_NAME_MAX = 14;

struct ShopFigures {
    int32_t years = 0, visitors = 0;
    int64_t profit = 0, upkeep = 0;
    int32_t creations = 0, clerks = 0, customers = 0, tripLevel = 0;
    int32_t materials = 0, areas = 0, contestWins = 0, tripSuccesses = 0;
    // Children, young adults, elders; men before women in each.
    std::array<int32_t, 6> popularity{};
    int32_t popularityTotal = 0;
    int32_t hallOfFame = 0;
};
ShopFigures ShopFiguresOf(const state::AppData& app);

// This year's account: income is sales and both rewards, expense every
// cost booked, the plate cost included.
struct YearAccount {
    int64_t sales = 0, rewards = 0;
    int64_t sweetsCost = 0, shelf = 0, running = 0, contract = 0, plans = 0, shop = 0;
    int64_t Income() const { return sales + rewards; }
    int64_t Expense() const { return sweetsCost + shelf + running + contract + plans + shop; }
    int64_t Profit() const { return Income() - Expense(); }
};
YearAccount YearAccountOf(const state::AppData& app);

// How far sprite 379 moves left for the points' width.
int32_t HallOfFameOffset(int32_t points);

// The page shown after the keys of one update; all four pages in a ring.
int32_t NextShopInfoPage(int32_t page, bool down, bool up);

// Stores the shop name within its limit; a null text (a cancelled entry)
// leaves the name.
void StoreShopName(state::AppData& app, const core::String& text);

// Business plans: the open plans' ids in ascending order, and the key model
// over them (select_ is the index into the whole list; the rows shown
// start at scrollValue_ and follow the selection).
int32_t OpenPlans(std::array<int32_t, 52>& ids);
struct PlanCursor {
    int32_t select = 0, first = 0;
};
PlanCursor MovePlanCursor(PlanCursor c, int32_t count, bool down, bool up);
inline constexpr int32_t PLAN_ROWS = 6;

// Shelves: how many slots hold one, whether slot may get a shelf under the
// shelf limit (two, one more per owned shelf-count item; replacing always
// may), the kinds that may be bought (kind 0, no shelf, never), a kind's
// medal price.
int32_t ShelvesStanding();
bool ShelfLimitAllows(int32_t slot);
int32_t BuyableShelfKinds(std::array<int32_t, 10>& kinds);
int32_t ShelfPrice(int32_t kind);
void DrawMiddleFrame(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                     int32_t leftW, const core::String& infoName);
void DrawShelfInfo(windows::SubForm& w, const state::Paint& g);
void DrawChangeShelf(windows::SubForm& w, const state::Paint& g);

// Customers: the discovered ones (21 .. 84 whose visit limit is above 0)
// in id order then -1, the money a card shows (rounded up to tens, at most
// 9,999,999), the satisfaction bar's width, and whether the best recipe
// is worth showing.
inline constexpr int32_t CUSTOMER_LIST_MAX = 65;
int32_t AvailableCustomers(std::array<int32_t, CUSTOMER_LIST_MAX>& ids);
int64_t CustomerMoneyShown(const persons::Human& h);
int32_t SatisfactionGaugeWidth(int32_t satisfaction);
bool ShowsFavourite(int32_t upSatisfaction);
void DrawParamWaku(const state::Paint& g, int32_t x, int32_t y);
void DrawCustomerData(windows::SubForm& w, const state::Paint& g);
// The new-customer notice (kind 56): text pages split on TAB, the display
// person made from tempHuman's character, one more jingle pending.
core::Ref<windows::SubForm> MakeNewCustomerForm(const core::String& text,
                                                persons::Human& tempHuman);
void DrawNewCustomer(windows::SubForm& w, const state::Paint& g);

// Interior selection (kinds 78 to 81 and 84 to 87): the part's owned
// styles in ascending order (rebuilt at every draw and update, no heap),
// where a window starts (the reserved style, else the installed one, counted
// among the owned styles below it), the moving backdrop and the window.
inline constexpr int32_t INTERIOR_STYLES_MAX = 9;
int32_t OwnedInteriorStyles(int32_t type, std::array<int32_t, INTERIOR_STYLES_MAX>& ids);
int32_t InteriorStartPosition(int32_t type);
void DrawReformLoop(windows::SubForm& w, const state::Paint& g);
// The same, only the tiles that reach into area (x, y, w, h).
void DrawReformLoop(windows::SubForm& w, const state::Paint& g, const std::array<int32_t, 4>& area);
void DrawSelectInterior(windows::SubForm& w, const state::Paint& g, int32_t type);

void DrawShopInfoWindow(windows::SubForm& w, const state::Paint& g);
void DrawInvestWindow(windows::SubForm& w, const state::Paint& g);

void RegisterShopWindowKinds();
void RegisterInvestKinds();
void RegisterShelfKinds();
void RegisterCustomerKinds();
void RegisterInteriorKinds();
void InstallShopWindowKinds();

}  // namespace game::windows::manage
