// The script commands that turn a visit into a sale: to a shelf, the
// purchase decision and the picking, to a place in the register queue, and
// the wait, service and payment there.

#include <algorithm>

#include "game/data/Shelf.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/making/OwnedItems.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/screen/LabBoard.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"

namespace game::persons {

using namespace game::floor;

using state::AppData;
using state::WorldState;

namespace {

// Carries a customer from shelf to shelf and through the register by script rows, whose commands
// run again until their row is done. Arriving at a stocked shelf queues the pick and then the walk
// to the register. The pick decides amount and affordability once, then takes the pieces off the
// shelf over later calls. The walk ends with a place in the queue, where the purchase command
// waits, is served and pays, or gives up. The saved queue count, the shelf reserve and the table
// list are shared between customers, so the order in which they are read and changed matters.
constexpr int32_t kPackItem = 8;

bool OwnsPackItem() {
    return making::GetKindItem(kPackItem) > 0;
}

bool ValidShelf(int32_t id) {
    return id >= 0 && id <= 6;
}

data::Shelf& ShelfAt(int32_t id) {
    return data::ShopObjects::Get().shelf_[size_t(id)];
}

// Integer division drops the odd unit before RoundNum's share is added. The pick applies this to
// one piece to test the customer's money, while the payment applies it to the whole sum, so the
// two can differ by rounding.
int32_t HalfPrice(int32_t price) {
    const int32_t half = price / 2;
    return half + AppData::RoundNum(half);
}

// Nothing is clamped here, so each -1 has to answer one +1 made on joining the queue in
// ScrMoveRegi.
void AddQueueCount(int32_t add) {
    AppData& app = *AppData::GetInstance();
    app.SetSaveInt(state::SAVEI_REGI_WAIT_COUNT,
                   app.GetSaveInt(state::SAVEI_REGI_WAIT_COUNT) + add);
}

}  // namespace

// A negative search result leaves nowShelfID_ as it was. It then equals nowShelfIDBefore_, and
// that equality is what sends the customer home, as does finding the same shelf twice in a row.
ScriptStep Human::NextShelf() {
    const int32_t s = SeekShelfThisTurn();
    if (s >= 0)
        nowShelfID_ = s;
    if (nowShelfID_ == nowShelfIDBefore_) {
        GoHomeFromShelf(nowShelfID_);
        return ScriptStep::End;
    }
    nowShelfIDBefore_ = nowShelfID_;
    if (like_point >= 4 && FloorShared::Get().random_.NextInt() % 4 == 1)
        dashNow_ = true;
    MoveToNextShelf(nowShelfID_);
    return ScriptStep::Continue;
}

ScriptStep Human::ScrMoveShelf(const ScriptRow& row) {
    if (!Walk(row))
        return ScriptStep::Hold;
    RemoveScript(0);
    if (ValidShelf(nowShelfID_) && ShelfAt(nowShelfID_).amountsOfGoods_ >= 1) {
        // The pick row must go in before GoRegister adds the walk, because rows run from the
        // front: pieces first, then the queue.
        AddScript(SCR_PICK_SUCRET);
        GoRegister(nowShelfID_);
        return ScriptStep::Continue;
    }
    SetFukidashi(FUKIDASHI_URIKIRE, 20, 0);
    if (AppData::Random(2) == 0)
        ++buyNeedLikePoint_;
    NextShelf();
    return ScriptStep::Continue;
}

// Works in two phases told apart by pickCount_. The first call, at 0, makes the whole decision and
// sets it to 1 without removing the row; later calls only count up and take pieces until the row
// is dropped.
ScriptStep Human::ScrPickSucret() {
    if ((x_ == 160 || x_ == 200) && y_ == 170)
        direction_ = DIRECTION_RIGHT;
    if (pickCount_ != 0) {
        // One piece leaves the shelf at each multiple of PICK_ONE_FRAME. For 2 pieces the count
        // runs to 2 * PICK_ONE_FRAME + 3, so with a frame length of 4 or more exactly two
        // multiples are met.
        const int32_t last = PICK_ONE_FRAME * purchaseAmount_ + 4;
        if (pickCount_ < last) {
            if (pickCount_ % PICK_ONE_FRAME == 0 && ValidShelf(pickShelfNowId_)) {
                ShelfAt(pickShelfNowId_).SubGoods(1);
                sugorokuNo_ = std::min(sugorokuNo_ + 1, 6);
            }
            ++pickCount_;
            return ScriptStep::Hold;
        }
        if (pickCount_ == last) {
            RemoveScript(0);
            return ScriptStep::End;
        }
        // Past the last count (the pieces were lowered while picking): the
        // row holds, and the person update's shelf rescue sends the customer
        // home.
        return ScriptStep::Hold;
    }
    if (!ValidShelf(nowShelfID_)) {
        ClearScript();
        GoHomeFromShelf(nowShelfID_);
        return ScriptStep::End;
    }

    WorldState& w = WorldState::Get();
    data::Shelf& shelf = ShelfAt(nowShelfID_);
    const sweets::Sweets& g = shelf.goods_;
    const bool sale = w.sale_halfPrice_ >= 1;

    // The goods' data is copied to the customer because the shelf may hold something else by the
    // time of payment; ScrBuy compares name and main material with these copies.
    pickShelfNowId_ = nowShelfID_;
    purchaseSweets_ = g.sellPrice_ + g.bonusSellPrice_;
    purchaseSweetsName_ = g.name_;
    haveSucretName_ = g.name_;
    purchaseSweetsID_ = shelf.GetMainMaterialID();
    purchaseSweetsTrend_ = g.GetNowMonthTrendBoost();
    // Unused slots are filled with 127, which ScrBuy skips when it hands out experience.
    for (int32_t i = 0; i < 20; ++i)
        haveSweetsMaterialId_[size_t(i)] =
            i < g.haveMaterial_.Size() ? g.haveMaterial_[i].id_ : 127;
    haveSucretSweet_ = g.sweet_;
    haveSucretCalory_ = g.calory_;
    haveSucretTex_ = g.tex_;
    haveSucretTemperature_ = g.temperature_;

    const double mag = ProductMag();
    int32_t n = CheckPurchaseAmount(
        int32_t(mag * (double(g.finalAppearance_) + g.bonusAppearance_)), g.haveOrder_);
    // The three deductions add up: a like_point of 3 always loses two pieces and half the time a
    // third, while a like_point of 6 loses at most one.
    if (like_point < 7 && AppData::Random(2) == 1)
        --n;
    if (like_point < 5)
        --n;
    if (like_point < 4)
        --n;
    n = std::min(n, GetBuyAmountFromCalory(g.calory_));
    if (sale) {
        if (AppData::Random(3) <= 1)
            ++n;
        if (n <= 0) {
            n = 0;
            SetFukidashi(FUKIDASHI_UUN, 20, 2);
        }
    } else if (n <= 0) {
        if (AppData::Random(2) == 1) {
            n = 1;
        } else {
            n = 0;
            SetFukidashi(FUKIDASHI_UUN, 20, 2);
        }
    }
    if (shelf.trendBoost_ == 5)
        n = std::min(n + 1, 12);
    else if (shelf.trendBoost_ == 1)
        n = std::max(n - 2, 0);

    const int32_t b = CulcFlavorAuraBoost(int32_t(mag * (double(g.finalFlavor_) + g.bonusFlavor_)));
    int64_t money = boostMoney_;
    int32_t factor = 1;
    // A larger b shrinks the range and so raises the odds, down to a fixed smallest range. With b
    // = 100 the first roll is 3 in 500; with b = 595 only 5 would remain, below 10, so 9 is used
    // and the odds are 3 in 9. The later rolls happen only if the earlier ones miss.
    auto range = [b](int32_t top, int32_t floorAt, int32_t instead) {
        return top - b < floorAt ? instead : top - b;
    };
    if (AppData::Random(range(600, 10, 9)) <= 2) {
        fireNowRainbow_ = true;
        factor = 5;
    } else if (AppData::Random(range(450, 7, 6)) <= 2) {
        fireNowRed_ = true;
        factor = 3;
    } else if (AppData::Random(range(180, 5, 4)) <= 2) {
        fireNowYellow_ = true;
        factor = 2;
    }
    // Money and amount grow by the same factor, so a lucky customer can also pay for the extra
    // pieces. An amount of 0 stays 0.
    money *= factor;
    n *= factor;

    int32_t price = g.sellPrice_;
    if (sale)
        price = HalfPrice(price);
    // At a price of 1000, a customer with 150 has less than a fifth and gets a 2 in 10 chance to
    // buy one piece anyway; one with 300 gets 3 in 10. The 999999 only lifts the money over the
    // checks below.
    if (5 * money < price) {
        if (AppData::Random(10) <= 1) {
            money = 999999;
            n = 1;
        }
    } else if (money < price) {
        if (AppData::Random(10) <= 2) {
            money = 999999;
            n = 1;
        }
    }
    if (money < price) {
        fireNowYellow_ = fireNowBlue_ = fireNowRed_ = fireNowRainbow_ = false;
        // The walk to the register is still queued behind this row, so the script is emptied
        // before NextShelf adds new rows.
        ClearScript();
        SetFukidashi(FUKIDASHI_TAKASUGIRU, 15, 2);
        NextShelf();
        return ScriptStep::End;
    }
    if (n == 0) {
        fireNowYellow_ = fireNowBlue_ = fireNowRed_ = fireNowRainbow_ = false;
        ClearScript();
        NextShelf();
        return ScriptStep::End;
    }

    const int32_t bx = GetDrawX(), by = GetDrawY() - 57, ground = GetDrawY() - 50;
    auto burst = [&](int32_t count, int32_t size) {
        for (int32_t i = 0; i < count; ++i)
            effectBurst_.emplace_back(1, size, bx, by, ground, true);
    };
    if (fireNowRainbow_)
        burst(3, 3);
    if (fireNowRed_)
        burst(3, 2);
    if (fireNowYellow_)
        burst(2, 2);
    if (AppData::Random(2) == 0) {
        int32_t balloon = FUKIDASHI_YASUI;
        if (!sale)
            balloon = AppData::Random(2) == 0 ? FUKIDASHI_KOREDA : FUKIDASHI_KOREKORE;
        SetFukidashi(balloon, 20, 5);
    }
    pickSucretFlag_ = true;
    // An entry of -1 is a free table; with none free, the customer gives up eating in already at
    // the shelf.
    const auto& tables = w.eatTableAvailable;
    if (std::none_of(tables.begin(), tables.end(), [](int32_t t) { return t == -1; }))
        eatInFlag_ = false;
    if (id_ == 68) {
        n = 12;
        fireNowRainbow_ = true;
        burst(1, 3);
    } else if (id_ == 74) {
        n = 12;
    }
    // The price is at most the money at this point, so 0 pieces come out only for a price of 0,
    // which is also kept away from the division.
    const int64_t affordable = price == 0 ? 0 : money / price;
    n = int32_t(std::min<int64_t>(n, affordable));
    if (affordable == 0)
        SetFukidashi(FUKIDASHI_TAKASUGIRU, 20, 2);
    else
        n = std::min(n, 12);
    // The reserve drops by the full amount at once, while amountsOfGoods_ falls piece by piece
    // during the picking. Taking the smaller of both keeps a second customer at this shelf from
    // claiming pieces already promised.
    int32_t& reserve = w.shelfReserve_[size_t(pickShelfNowId_)];
    n = std::min({n, shelf.amountsOfGoods_, reserve});
    // Tested before n <= 0, since an empty reserve also makes n 0: here the customer tries another
    // shelf instead of going straight home.
    if (reserve == 0) {
        fireNowRed_ = fireNowYellow_ = fireNowRainbow_ = false;
        pickSucretFlag_ = false;
        ClearScript();
        NextShelf();
        return ScriptStep::End;
    }
    if (n <= 0) {
        // Nothing to pay for (a price of 0): queueing with no pieces would let
        // the queue move up under this customer, so it goes home instead.
        fireNowRed_ = fireNowYellow_ = fireNowRainbow_ = false;
        pickSucretFlag_ = false;
        purchaseAmount_ = 0;
        ClearScript();
        GoHomeFromShelf(nowShelfID_);
        return ScriptStep::End;
    }
    purchaseAmount_ = n;
    if (sale)
        haveSucretHalfPrice_ = true;
    pickSucretGenre_ = g.sucret_;
    reserve -= n;
    pickCount_ = 1;
    // This is the satisfaction for one piece; DoEatTillEnd adds it once for each piece eaten. The
    // table below replaces it with fixed values for a few ids at level 1.
    eatUpSatisfaction_ =
        IsFriendCustomer() ? GetFriendEatUpSatisfaction(g) : GetEatUpSatisfaction(g);
    if (money_lv_ == 1) {
        switch (id_) {
            case 21:
            case 44:
                eatUpSatisfaction_ = 500;
                break;
            case 22:
            case 45:
                eatUpSatisfaction_ = 400;
                break;
            case 46:
                eatUpSatisfaction_ = 300;
                break;
            case 23:
                eatUpSatisfaction_ = 200;
                break;
            default:
                break;
        }
    }
    return ScriptStep::End;
}

// The target is worked out anew on each call from the current queue count, so a customer still
// walking adjusts when the line changes. It joins only on arrival: with 2 already waiting it takes
// place 2 and the count becomes 3.
ScriptStep Human::ScrMoveRegi(const ScriptRow& row) {
    state_ = STATE_MOVE;
    const int32_t n = AppData::GetInstance()->GetSaveInt(state::SAVEI_REGI_WAIT_COUNT);
    const int32_t x = n >= 8 ? row[1] - 112 : row[1] - REGI_WAIT_INTERVAL * n;
    const int32_t y = n >= 1 ? row[2] + REGI_WAIT_ZURE_Y : row[2];
    if (!Move(x_, y_, float(x), float(y), row[3]))
        return ScriptStep::Hold;
    RemoveScript(0);
    direction_ = DIRECTION_UP;
    regiWaitCount_ = n;
    AddQueueCount(1);
    AddScript(SCR_BUY);
    return ScriptStep::Continue;
}

ScriptStep Human::ScrBuy() {
    WorldState& w = WorldState::Get();
    AppData& app = *AppData::GetInstance();
    // A count of at least 1 is how CheckRegiWait0 recognises a customer really standing at the
    // register, so it must not stay 0 here.
    if (waitRegiNowCount_ == 0)
        waitRegiNowCount_ = 1;
    // Recomputed at full price on each call; the halving is done only for the money effect and at
    // payment, so it never applies twice.
    sales_ = purchaseAmount_ * purchaseSweets_;
    w.TEST_regi_time = OwnsPackItem() ? purchaseAmount_ + 13 : purchaseAmount_ * 3 + REGI_TIME;
    w.TEST_money_apper_frame = w.TEST_regi_time - 9;
    const bool clerk = w.existRegiClerk_;

    if (clerk && regiWaitCount_ == 0 && regiBuyCount_ >= w.TEST_regi_time) {
        regiBuyCount_ = 0;
        // The count drops and the line moves up before this customer leaves. Its own place is 0,
        // and ShiftQueue skips places of 0 or less, so its script is left alone.
        AddQueueCount(-1);
        // Each material gains 1 for each piece sold: 3 pieces with 4 materials give every one of
        // the four 3 points.
        for (int32_t piece = 0; piece < purchaseAmount_; ++piece)
            for (int32_t id : haveSweetsMaterialId_)
                if (id != 127)
                    if (auto m = sweets::MaterialList::At(id))
                        m->AddExp(1);
        ShiftQueue(true, speed_);
        RemoveScript(0);
        waitRegiNowCount_ = 0;
        if (haveSucretHalfPrice_)
            sales_ = HalfPrice(sales_);
        app.AddMoney(sales_);
        if (ValidShelf(pickShelfNowId_)) {
            data::Shelf& shelf = ShelfAt(pickShelfNowId_);
            shelf.AddSalesMonth(sales_);
            shelf.AddSalesMonthAmount(purchaseAmount_);
        }
        app.AddThisMonth(AppData::Ledger::Sales, sales_);
        app.AddThisMonthSellAmount(purchaseAmount_);
        if (ValidShelf(pickShelfNowId_)) {
            const data::Shelf& shelf = ShelfAt(pickShelfNowId_);
            // The monthly figures above go to the shelf in any case, but the running totals belong
            // to the goods, so they grow only if the same goods still lie there.
            if (shelf.goods_.name_ == purchaseSweetsName_ &&
                shelf.GetMainMaterialID() == purchaseSweetsID_) {
                screen::GameForm::ShelfAddTotalSumMoney(pickShelfNowId_, sales_);
                screen::GameForm::ShelfAddTotalSumAmount(pickShelfNowId_, purchaseAmount_);
            }
        }
        w.drawSalesInfoFlag_ = 35;
        w.drawSalesAmount_ = purchaseAmount_;
        w.drawSalesPrice_ = sales_;
        w.drawSalesKind_ = data::Shelf::GetShelfMaterialDrawID(purchaseSweetsID_);
        w.drawSalesName_ = haveSucretName_;
        w.drawSalesTrend_ = purchaseSweetsTrend_;
        AddScript(SCR_GO_HOME);
        return ScriptStep::End;
    }

    if (clerk && regiWaitCount_ <= 0) {
        regiWaitCount_ = 0;
        const int32_t tables = GetHaveTableAmount();
        int32_t reserved = 0;
        const PoolPass pool;
        for (int32_t i = 0; i < kPoolSize; ++i) {
            const Human* h = pool[i];
            if (h && h->eatReserveFlag_ && ++reserved >= tables) {
                eatInFlag_ = false;
                break;
            }
        }
        // TakeCoffee stands last because it draws on the stock: it is called only for a customer
        // who eats in and has no drink yet.
        if (eatInFlag_ && !eatInDrinkFlag_ && TakeCoffee()) {
            eatInDrinkFlag_ = true;
            drinkKind_ = DRINK_COFFEE;
        }
        // Starts the packing counter that UpdateChangeSucretToBox advances, and hands over the
        // dice steps gathered while picking, one per piece and at most 6.
        if (changeSucretToBoxNow_ == 0) {
            fireNowJumbo_ = fireNowYellow_ = false;
            changeSucretToBoxNow_ = 1;
            screen::AddSugorokuDiceStock(sugorokuNo_);
            sugorokuNo_ = 0;
        }
        if (std::all_of(sucretChangeEffect_.begin(), sucretChangeEffect_.end(),
                        [](int32_t f) { return f == 0; }))
            sucretChangeEffect_[0] = SUCRET_CHANGE_WAIT;
        ++regiBuyCount_;
        if (regiBuyCount_ == w.TEST_money_apper_frame - 2) {
            for (int32_t i = 0; i < kClerkCount; ++i) {
                Human* c = ClerkAt(i);
                if (c && c->state_ == STATE_REGI) {
                    c->drawRegiFrameFlag_ = true;
                    c->drawRegiFrame_ = 1 - ((c->frame_ / 4) % 2);
                    c->drawRegiStayFrame_ = 0;
                }
            }
        }
        if (regiBuyCount_ == w.TEST_money_apper_frame) {
            const int32_t amount = haveSucretHalfPrice_ ? HalfPrice(sales_) : sales_;
            screen::GameForm::SetEffect(0, amount, 30);
            app.SetSaveInt(state::SAVEI_OZIGI_COUNT, app.GetSaveInt(state::SAVEI_OZIGI_COUNT) + 1);
        }
        return ScriptStep::Hold;
    }

    direction_ = DIRECTION_UP;
    // Reached without a clerk or from a place further back. The count survives moving up in the
    // line, so it measures the whole wait; at WAIT_REGI_TIME_MAX the customer leaves without
    // buying.
    waitRegiNowCount_ = int32_t((int64_t(waitRegiNowCount_) + 1) % 2147483647);
    if (waitRegiNowCount_ < WAIT_REGI_TIME_MAX)
        return ScriptStep::Hold;
    RemoveScript(0);
    eatInFlag_ = false;
    purchaseAmount_ = 0;
    pickSucretFlag_ = false;
    waitRegiNowCount_ = 0;
    AddQueueCount(-1);
    // Set to 0 before ShiftQueue, which would otherwise move this customer too and queue another
    // SCR_BUY for it.
    regiWaitCount_ = 0;
    ShiftQueue(false, speed_);
    fireNowJumbo_ = fireNowYellow_ = false;
    AddScript(SCR_GO_HOME);
    sugorokuNo_ = 0;
    return ScriptStep::End;
}

}  // namespace game::persons
