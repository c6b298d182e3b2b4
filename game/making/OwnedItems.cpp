/*
 * Runs the merchant's side of the shop: what an item costs, whether a purchase may go on, and what
 * is in stock. PurchaseItem sorts the id into a ware class, and that class decides which balance
 * is tested and whether anything is paid here. Stock lives in shop_item_stock of the world state;
 * arrivals draw a set item for a discovered recipe and add it through AddItemStock, which also
 * raises the new marks. PurchaseItem itself writes no stock count.
 */
#include "game/making/OwnedItems.h"

#include "framework/core/JArray.h"
#include "game/making/ProductionTables.h"
#include "game/making/ProductionWindows.h"
#include "game/making/RecipeBox.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/ItemData.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"

namespace game::making {

using core::String;
using state::AppData;
using state::WorldState;
using sweets::ItemData;

namespace {

constexpr int32_t kItems = ItemData::AMOUNT_KIND;

// An id the record could not hold again is refused, never stored.
size_t ItemIndex(int32_t id) {
    if (id < 0 || id >= kItems)
        core::ThrowIndexOutOfRange();
    return size_t(id);
}

constexpr char16_t kArrivalPopup[] = u"<0>がｼｮｯﾌﾟに入荷";
constexpr char16_t kItemMenuTalk[] =
    u"私の方で進めていた調理アイテムの準備が整いました!!\tアイテムは食材や店員の成長に"
    u"ご利用頂ける便利な機能なので<br>うまく活用していきたいですね。\tさっそく画面下の"
    u"「<co=0066cc>アイテム</co>」からご確認下さい!!";
constexpr char16_t kItemMenuPopup[] = u"ﾒﾆｭｰ「ｱｲﾃﾑ」が使用可能";

}  // namespace

bool PurchaseItem(int32_t id) {
    AppData& app = *AppData::GetInstance();
    const int32_t price = GetPrice(id);
    // TicketItem answers -1 for wares not sold for tickets. This class is tested first, so a
    // ticket ware never reaches the medal or money branches below.
    if (const int32_t tickets = ItemData::TicketItem(id); tickets != -1) {
        // Id 0 passes without a look at the balance.
        if (id == 0)
            return true;
        return app.GetPlatinumMedal() >= AppData::TicketRate(tickets);
    }
    // Ids from ITEM_EQUIP_ITEM_1 upward cost medals instead of money. The balance is tested before
    // SubMedal, so a refusal changes nothing; owning exactly the price is enough.
    if (id >= ItemData::ITEM_EQUIP_ITEM_1) {
        if (app.GetMedal() < price)
            return false;
        app.SubMedal(price);
        trip::Trip::AddNewMoveItem(ItemData::GetItemEquipKind(id), 1);
        return true;
    }
    // Goes on without a money test, a payment or a handover here.
    if (id == ItemData::SPECIAL_URSIN_REFORM)
        return true;
    if (app.GetNowMoney() < price)
        return false;
    AddHaveItem(id);
    app.SubMoney(price);
    // The price also counts towards this month's shop cost, so payment and bookkeeping have to
    // stay together.
    app.AddThisMonthShopCost(price);
    return true;
}

String GetName(int32_t id) {
    return ItemData(id).name_;
}

int32_t GetPrice(int32_t id) {
    return ItemData(id).price_;
}

String GetItemExplain(int32_t id) {
    return ItemData(id).explain_;
}

void AddItemStock(int32_t id, int32_t amount) {
    WorldState& w = WorldState::Get();
    int32_t& stock = w.shop_item_stock[ItemIndex(id)];
    // Must be read before the amount is added. A stock going from 0 to 1 raises the new marks, one
    // going from 1 to 2 does not.
    const bool fresh = stock == 0;
    stock += amount;
    if (fresh) {
        w.SetTempNewShop(id);
        w.SetUpdateNewFlag();
    }
}

int32_t GetShopItemAmount(int32_t id) {
    return WorldState::Get().shop_item_stock.at(size_t(id));
}

// Counts kinds, not units: stocks of 3, 0 and 1 give 2.
int32_t CheckSellKind() {
    int32_t n = 0;
    for (int32_t s : WorldState::Get().shop_item_stock)
        if (s > 0)
            ++n;
    return n;
}

// n can grow to one entry per item id, so the 95 slots hold only while kItems is at most 95. The
// result size and the fill must follow if the number of items grows.
std::array<int32_t, 95> GetAvailShopAmountList() {
    std::array<int32_t, 95> list;
    list.fill(-1);
    size_t n = 0;
    const auto& stock = WorldState::Get().shop_item_stock;
    for (int32_t id = 0; id < kItems; ++id)
        if (stock[size_t(id)] > 0)
            list[n++] = id;
    return list;
}

// Collects the discovered recipes from 12 to 35 that kNoArrivalRecipes does not name, then picks
// one at random. A recipe's set item has the id r + COUPON_OFFSET, which is used both for the
// stock test and for the result.
int32_t GetArrivalSetShop() {
    std::array<int32_t, 95> checkTempSet;
    checkTempSet.fill(-1);
    int32_t n = 0;
    const auto& stock = WorldState::Get().shop_item_stock;
    for (int32_t r = 12; r <= 35; ++r) {
        if (!CheckMaterialDiscover(r))
            continue;
        bool excluded = false;
        for (int32_t x : tables::kNoArrivalRecipes)
            excluded = excluded || x == r;
        // A set item with 99 or more in stock is no candidate.
        if (excluded || stock[size_t(r + ItemData::COUPON_OFFSET)] > 98)
            continue;
        checkTempSet[size_t(n++)] = r;
    }
    // Returns before the draw, so no random number is used up when there is no candidate.
    if (n == 0)
        return -1;
    return checkTempSet[size_t(AppData::Random(n))] + ItemData::COUPON_OFFSET;
}

void ArriveShopNewSet() {
    const int32_t set = GetArrivalSetShop();
    // The -1 test has to come first, because GetShopItemAmount throws on it. If the drawn item
    // already has 5 or more in stock nothing arrives, and no other item is drawn in its place.
    if (set == -1 || GetShopItemAmount(set) > 4)
        return;
    AddItemStock(set);
    AppData::GetInstance()->AddPopup(String(kArrivalPopup).Replace(String(u"<0>"), GetName(set)),
                                     70);
}

void EnableUseItemMenu() {
    WorldState& w = WorldState::Get();
    if (w.GetFlag(state::Flag::FLAG_USE_ITEM_AVAILABLE))
        return;
    OpenProductionWindow(windows::SubForm::MakeTalkForm(String(kItemMenuTalk)),
                         windows::WindowKinds::TYPE_TALK, String(kItemMenuTalk));
    for (int32_t kind : {0, 5, 10})
        trip::Trip::AddNewMoveItem(kind, 1);
    AppData::GetInstance()->AddPopup(String(kItemMenuPopup), 50);
    // From here on the test at the top returns early, which keeps the three gifts from being
    // handed out a second time.
    w.SetFlag(state::Flag::FLAG_USE_ITEM_AVAILABLE);
}

}  // namespace game::making
