// The four business commands paid in satisfaction medals: their price, the
// refusals, their effects, the staggered restock's deliveries and the sale
// and effect timers the tick counts down.

#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/making/KitchenLine.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::screen {

namespace {

constexpr int32_t kCoffeeMax = 999;
constexpr int32_t kPressedFrames = 20;
constexpr int32_t kCommandSound = 21;
// UpdateCommandCharge compares a shelf's jumpTime_ with this for equality, so the value has to be
// one the timer really passes through.
constexpr int32_t kDeliverAt = 7;

int32_t AvailableShelves() {
    int32_t n = 0;
    for (const data::Shelf& s : data::ShopObjects::Get().shelf_)
        n += s.available_ ? 1 : 0;
    return n;
}

bool Short(const data::Shelf& s) {
    return s.amountsOfGoods_ < s.maxAmountsOfGoods_;
}

// One piece onto shelf i, paid at its food cost (the money may go below 0).
void Deliver(int32_t i, data::Shelf& s) {
    // The limit is not tested here: callers ask Short first, or the stock would pass its maximum.
    ++s.amountsOfGoods_;
    // The reserve list is indexed like the shelves and needs an entry for i.
    ++state::WorldState::Get().shelfReserve_[size_t(i)];
    const int32_t cost = s.goods_.foodCost_;
    // The same cost is booked three times, against the shelf's total, the shop's money and the
    // month's material cost, so a change to one belongs in all three.
    GameForm::ShelfAddTotalSumMoney(i, -cost);
    state::AppData& app = *state::AppData::GetInstance();
    app.SubMoney(cost);
    app.AddThisMonthMaterialCost(cost);
}

}  // namespace

int32_t GameForm::CommandMedalPrice(int32_t command) {
    switch (command) {
        case COMMAND_RARE_MOCHI:
        case COMMAND_YOBIKOMI:
            return 1;
        case COMMAND_CHARGE: {
            // One or two open shelves cost 1 medal, three or four cost 2, five or more cost 3.
            // With none the price is 0, but ActMedalActAllShelf refuses the command anyway for
            // lack of room.
            const int32_t n = AvailableShelves();
            return n >= 5 ? 3 : n >= 3 ? 2 : n >= 1 ? 1 : 0;
        }
        case COMMAND_COFFEE:
            return 5;
        default:
            return 0;
    }
}

bool GameForm::CantUseCommandYobikomi() {
    return floor::GetExistCustomer() >= floor::GetAvailableCustomerAmount();
}

void GameForm::ActMedalActAllShelf(int32_t command, bool noMedal) {
    if (command < COMMAND_RARE_MOCHI || command > COMMAND_COFFEE)
        return;
    state::AppData& app = *state::AppData::GetInstance();
    const int32_t price = noMedal ? 0 : CommandMedalPrice(command);
    const auto& shelves = data::ShopObjects::Get().shelf_;
    if (command == COMMAND_CHARGE) {
        // Only available shelves count: bouncing means one is still jumping from an earlier
        // restock, room that one can take another piece.
        bool bouncing = false, room = false;
        for (const data::Shelf& s : shelves) {
            bouncing = bouncing || (s.available_ && s.jumpTime_ > 0);
            room = room || (s.available_ && Short(s));
        }
        // A free restock may start while shelves still jump, a paid one may not. Neither starts
        // when no shelf has room.
        if ((!noMedal && bouncing) || !room)
            return;
    }
    if (command == COMMAND_YOBIKOMI && CantUseCommandYobikomi())
        return;
    if (command == COMMAND_COFFEE && app.GetCoffeeStockAmount() >= kCoffeeMax)
        return;
    // Payment is the last test, after every other refusal, so a refused command costs no medals.
    if (!app.SubMedal(price))
        return;

    // All four counters are cleared first, so only the command just used is shown as pressed.
    pushCommand_Mochi = pushCommand_Customer = pushCommand_Charge = pushCommand_Coffee = 0;
    switch (command) {
        case COMMAND_RARE_MOCHI:
            DoCommandAddRareMochi();
            pushCommand_Mochi = kPressedFrames;
            break;
        case COMMAND_YOBIKOMI:
            DoCommandYobikomi(noMedal);
            pushCommand_Customer = kPressedFrames;
            break;
        case COMMAND_CHARGE:
            DoCommandCharge();
            pushCommand_Charge = kPressedFrames;
            break;
        default:
            DoCommandCoffee();
            state::WorldState::Get().makeCoffeeEffect = 10;
            pushCommand_Coffee = kPressedFrames;
            break;
    }
    app.PlaySe(kCommandSound);
    state::WorldState::Get().showCommandEffect_ = true;
}

void GameForm::DoCommandAddRareMochi() {
    // An empty pile has nothing to take out: the new piece is only added.
    making::RemoveDough();
    auto& pile = data::ShopObjects::Get().doughStock_;
    // The fourth argument is the pile's size before the piece is added, taken after RemoveDough:
    // with four pieces left it is 4.
    pile.emplace_back(25, 58, 8, int32_t(pile.size()), false, true, true);
}

void GameForm::DoCommandYobikomi(bool noMedal) {
    floor::ComeShop(floor::GetAbsolutelyComeAvailableId(), true, true, false, 0, noMedal);
}

void GameForm::DoCommandCharge() {
    auto& shelves = data::ShopObjects::Get().shelf_;
    // This only starts the jumps; UpdateCommandCharge delivers later. The start value grows with
    // the shelf's index, 10 for the first and 12 for the third, which staggers the deliveries.
    for (int32_t i = 0; i < int32_t(shelves.size()); ++i)
        if (data::Shelf& s = shelves[size_t(i)]; s.available_ && Short(s))
            s.Jump(10 + i);
}

void GameForm::DoCommandCoffee() {
    state::AppData::GetInstance()->AddCoffeeStock();
}

void GameForm::UpdateCommandCharge() {
    auto& shelves = data::ShopObjects::Get().shelf_;
    for (int32_t i = 0; i < int32_t(shelves.size()); ++i) {
        data::Shelf& s = shelves[size_t(i)];
        if (!s.available_ || s.jumpTime_ != kDeliverAt)
            continue;
        // Room is tested again because the stock may have changed since the jump began.
        if (Short(s))
            Deliver(i, s);
        // The weekly bonus adds a second piece if it still fits: a shelf at 8 of 10 ends at 10,
        // one at 9 of 10 gets only the first.
        if (state::AppData::WeeklyBonusNow(3) && Short(s))
            Deliver(i, s);
    }
}

void GameForm::UpdateCommandTime() {
    state::WorldState& w = state::WorldState::Get();
    // A running sale sets paperSnowOn_ to 2 and the step below takes it to 1, so it stays above 0
    // during the sale and reaches 0 one call after the sale's last.
    if (w.sale_concour_ > 0) {
        --w.sale_concour_;
        w.paperSnowOn_ = 2;
    }
    if (w.sale_halfPrice_ > 0) {
        --w.sale_halfPrice_;
        w.paperSnowOn_ = 2;
    }
    if (w.paperSnowOn_ > 0)
        --w.paperSnowOn_;
    if (w.coffeeTime_ > 0)
        --w.coffeeTime_;
    if (w.priceUpTime_ > 0)
        --w.priceUpTime_;
}

}  // namespace game::screen
