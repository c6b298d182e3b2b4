// The four business commands: prices, refusals that cost and show nothing,
// their effects, the restock's deliveries shelf by shelf, and the sale and
// effect timers.

#include <functional>
#include <string>
#include <vector>

#include "game/data/ShopObjects.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::data::Shelf;
using game::data::ShopObjects;

class BusinessCommands : public ScreenTest {
  protected:
    BusinessCommands() {
        // The shelves belong to a shared object that outlasts a test, so all are put into one
        // known state: out of use, full at 10 of 10 and not bouncing.
        for (Shelf& s : Shelves()) {
            s.available_ = false;
            s.maxAmountsOfGoods_ = 10;
            s.amountsOfGoods_ = 10;
            s.jumpTime_ = 0;
        }
    }
    static std::array<Shelf, 7>& Shelves() { return ShopObjects::Get().shelf_; }
    // Shelves 0 .. n-1 in use, short of goods by `shortBy`.
    static void InUse(int32_t n, int32_t shortBy = 3) {
        // Only switches shelves on. Those from n upwards keep their state, so a smaller count
        // after a larger one needs a reset first.
        for (int32_t i = 0; i < n; ++i) {
            Shelves()[size_t(i)].available_ = true;
            Shelves()[size_t(i)].amountsOfGoods_ = 10 - shortBy;
        }
    }
    void Medals(int32_t n) {
        // Takes away the whole balance before adding, so the player ends with exactly n medals
        // whatever was there before.
        A().SubMedal(A().GetMedal());
        A().AddMedal(n);
    }
    int32_t Pressed() const {
        // The sum over all four counters: 0 means that no command was pressed, without asking
        // which one.
        return screen->pushCommand_Mochi + screen->pushCommand_Customer +
               screen->pushCommand_Charge + screen->pushCommand_Coffee;
    }
};

TEST_F(BusinessCommands, PricesRefusalsAndWhatARunCommandShows) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        int32_t command;
        bool noMedal;
        int32_t price;  // -1: refused
    };
    // The restock costs 1, 2 or 3 medals for 1, 3 or 7 shelves in use. A bouncing shelf stops the
    // paid restock but not the free one, while full shelves stop both.
    const Case cases[] = {
        {"restock, three shelves", [] { InUse(3); }, GameForm::COMMAND_CHARGE, false, 2},
        {"restock, seven shelves", [] { InUse(7); }, GameForm::COMMAND_CHARGE, false, 3},
        {"restock, one shelf", [] { InUse(1); }, GameForm::COMMAND_CHARGE, false, 1},
        {"paid restock while a shelf bounces",
         [] {
             InUse(3);
             Shelves()[1].jumpTime_ = 4;
         },
         GameForm::COMMAND_CHARGE, false, -1},
        {"free restock while a shelf bounces",
         [] {
             InUse(3);
             Shelves()[1].jumpTime_ = 4;
         },
         GameForm::COMMAND_CHARGE, true, 0},
        {"every shelf full", [] { InUse(7, 0); }, GameForm::COMMAND_CHARGE, false, -1},
        {"free restock, every shelf full", [] { InUse(7, 0); }, GameForm::COMMAND_CHARGE, true, -1},
        {"customer call", [] { Person(44).comeAmountLimit_ = 1; }, GameForm::COMMAND_YOBIKOMI,
         false, 1},
        {"every customer who may come present",
         [] {
             Person(44).comeAmountLimit_ = 1;
             Person(44).exist_ = true;
         },
         GameForm::COMMAND_YOBIKOMI, false, -1},
        {"coffee at 998", [this] { A().AddCoffeeStock(998); }, GameForm::COMMAND_COFFEE, false, 5},
        {"coffee at 999", [this] { A().AddCoffeeStock(999); }, GameForm::COMMAND_COFFEE, false, -1},
        {"rare dough", [] {}, GameForm::COMMAND_RARE_MOCHI, false, 1},
        {"too few medals for coffee", [this] { Medals(4); }, GameForm::COMMAND_COFFEE, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so whatever an earlier case may have left behind is undone
        // before the next is set up.
        for (Shelf& s : Shelves()) {
            s.available_ = false;
            s.amountsOfGoods_ = 10;
            s.jumpTime_ = 0;
        }
        A().ClearCoffeeStock();
        game::save::HeldWorld::Get().humans_.clear();
        screen->pushCommand_Mochi = screen->pushCommand_Customer = 0;
        screen->pushCommand_Charge = screen->pushCommand_Coffee = 0;
        WorldState::Get().showCommandEffect_ = false;
        Medals(10);
        // Runs after the reset and the ten medals, as a case may replace either, for example with
        // a balance of 4.
        c.setUp();
        // Read after the set-up, so the comparison covers the command alone.
        const int32_t medals = A().GetMedal();
        const int32_t coffee = A().GetCoffeeStockAmount();
        // Throws away what the set-up recorded; a refusal is expected to leave the recorder empty.
        Take();
        screen->ActMedalActAllShelf(c.command, c.noMedal);
        if (c.price < 0) {
            EXPECT_EQ(A().GetMedal(), medals);
            EXPECT_TRUE(Sounds().empty());
            EXPECT_EQ(Pressed(), 0);
            EXPECT_FALSE(WorldState::Get().showCommandEffect_);
            EXPECT_EQ(A().GetCoffeeStockAmount(), coffee);
            EXPECT_TRUE(calls.Lines().empty()) << calls.Lines().front();
            continue;
        }
        // A free run has price 0, so the balance must not move at all.
        EXPECT_EQ(A().GetMedal(), medals - c.price);
        EXPECT_EQ(Sounds(), std::vector<int32_t>{21});
        EXPECT_EQ(Pressed(), 20);
        EXPECT_TRUE(WorldState::Get().showCommandEffect_);
        // Asked for paid runs only: with three shelves in use the shared price is 2, though a free
        // restock takes 0.
        if (!c.noMedal) {
            EXPECT_EQ(GameForm::CommandMedalPrice(c.command), c.price) << "the shared price";
        }
        if (c.command == GameForm::COMMAND_COFFEE) {
            // The stock goes from 998 to 999, the amount at which the next case is refused.
            EXPECT_EQ(A().GetCoffeeStockAmount(), 999);
            EXPECT_TRUE(WorldState::Get().makeCoffeeEffect);
        }
        if (c.command == GameForm::COMMAND_YOBIKOMI) {
            // The one who may come walks in at once.
            EXPECT_TRUE(Person(44).exist_);
            EXPECT_EQ(Person(44).enterForced_, 9);
        }
    }
}

TEST_F(BusinessCommands, TheRareDoughReplacesTheFirstPieceOrIsOnlyAddedToAnEmptyPile) {
    auto& pile = ShopObjects::Get().doughStock_;
    pile.clear();
    GameForm::DoCommandAddRareMochi();
    ASSERT_EQ(pile.size(), 1u);
    EXPECT_TRUE(pile[0].rare_);
    EXPECT_EQ(pile[0].endPos_, 0);
    EXPECT_EQ(pile[0].x_, 25);
    EXPECT_EQ(pile[0].y_, 58);

    // A pile with pieces: the first taken out, the rest moved up a place.
    pile.clear();
    // Two ordinary pieces, at places 0 and 1.
    for (int32_t place : {0, 1})
        pile.emplace_back(25, 58, place, place, true, false);
    GameForm::DoCommandAddRareMochi();
    // One out and one in keeps the size at 2. The piece from place 1 now has endPos_ 0, and the
    // rare one stands behind it.
    ASSERT_EQ(pile.size(), 2u);
    EXPECT_FALSE(pile[0].rare_);
    EXPECT_EQ(pile[0].endPos_, 0);
    EXPECT_TRUE(pile[1].rare_);
}

TEST_F(BusinessCommands, ARestockDeliversShelfByShelfOneShelfUpdateApart) {
    // A day without bonus 3, so that each delivery is a single piece.
    AppData::Context().nowWeek_ = AppData::WEEK_SUNDAY;
    ASSERT_FALSE(AppData::WeeklyBonusNow(3));
    InUse(7);
    Medals(10);
    for (Shelf& s : Shelves())
        s.goods_.foodCost_ = 4;
    Shelves()[6].amountsOfGoods_ = 9;  // one below capacity
    // Brings the money to exactly 0, so the balance at the end is the cost of the deliveries and
    // nothing else.
    A().SubMoney(int32_t(A().GetNowMoney()));
    screen->ActMedalActAllShelf(GameForm::COMMAND_CHARGE);
    std::array<int32_t, 7> deliveredAt{};
    // Twenty ticks run well past the last delivery at tick 9, so a second round would show up in
    // the amounts.
    for (int32_t tick = 1; tick <= 20; ++tick) {
        for (Shelf& s : Shelves()) {
            const int32_t max = s.maxAmountsOfGoods_;
            s.Update();
            // Update() may set the capacity anew from the kind of goods; it is put back so that
            // the limit stays at 10.
            s.maxAmountsOfGoods_ = max;  // the kind's own capacity is not the point here
        }
        // Taken between the shelves' update and the delivery step, so that only pieces brought by
        // the delivery step count as delivered.
        std::array<int32_t, 7> before{};
        for (size_t i = 0; i < 7; ++i)
            before[i] = Shelves()[i].amountsOfGoods_;
        GameForm::UpdateCommandCharge();
        for (size_t i = 0; i < 7; ++i)
            if (Shelves()[i].amountsOfGoods_ != before[i])
                deliveredAt[i] = tick;
    }
    // Shelf i is served at tick 3 + i, from tick 3 for the first to tick 9 for the seventh.
    EXPECT_EQ(deliveredAt, (std::array<int32_t, 7>{3, 4, 5, 6, 7, 8, 9}));
    // 7 + 1 = 8 for the six shelves that were three short, so each got one piece and no more.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Shelves()[i].amountsOfGoods_, 8) << i;
    EXPECT_EQ(Shelves()[6].amountsOfGoods_, 10);
    EXPECT_EQ(WorldState::Get().shelfReserve_[0], 1);
    EXPECT_EQ(A().GetNowMoney(), -28) << "seven pieces at 4, below zero";
}

TEST_F(BusinessCommands, OnTheSecondPieceDayAShelfGetsTwoPiecesButNeverPastItsCapacity) {
    AppData::Context().nowWeek_ = AppData::WEEK_THURSDAY;
    ASSERT_TRUE(AppData::WeeklyBonusNow(3));
    InUse(2);
    Shelves()[1].amountsOfGoods_ = 9;
    // The bounce is set by hand to the value at which goods arrive, so one delivery step is enough
    // without running the command and its ticks.
    for (Shelf& s : Shelves())
        s.jumpTime_ = 7;
    GameForm::UpdateCommandCharge();
    EXPECT_EQ(Shelves()[0].amountsOfGoods_, 9);
    // Two pieces are due but only one fits: 9 + 1 = 10. The reserve checked below likewise notes 1
    // for this shelf, against 2 for the first.
    EXPECT_EQ(Shelves()[1].amountsOfGoods_, 10);
    EXPECT_EQ(WorldState::Get().shelfReserve_[0], 2);
    EXPECT_EQ(WorldState::Get().shelfReserve_[1], 1);
    EXPECT_EQ(Shelves()[2].amountsOfGoods_, 10) << "not in use";
}

TEST_F(BusinessCommands, ThePaperSnowStopsOneTickAfterBothSalesHaveEnded) {
    WorldState& w = WorldState::Get();
    // The longer sale decides: with 2 and 4 the snow lasts through tick 4, in which the second
    // sale runs out, and is off from tick 5.
    w.sale_concour_ = 2;
    w.sale_halfPrice_ = 4;
    w.coffeeTime_ = 1;
    w.priceUpTime_ = 0;
    std::vector<int32_t> snow;
    // Seven ticks exceed the longest timer of 4, so a timer that ran on below 0 would show in the
    // sum at the end; priceUpTime_, which starts at 0, must stay there.
    for (int32_t t = 0; t < 7; ++t) {
        GameForm::UpdateCommandTime();
        snow.push_back(w.paperSnowOn_);
    }
    EXPECT_EQ(snow, (std::vector<int32_t>{1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(w.sale_concour_ + w.sale_halfPrice_ + w.coffeeTime_ + w.priceUpTime_, 0);
}

}  // namespace
}  // namespace sweetshop::test
