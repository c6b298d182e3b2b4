// The merchant's shop (kind 15): the wares in stock, buying each by its
// class with the confirmations, and the messages of what a purchase
// unlocked.
#include <algorithm>

#include "framework/core/JNumber.h"
#include "framework/lang/Language.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/MyFormBase.h"
#include "game/floor/Progress.h"
#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/ItemData.h"
#include "game/sweets/SweetMaterial.h"
#include "game/trip/MoveItem.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindows.h"
#include "game/windows/manage/ItemWindowsKinds.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::windows::manage {

using state::AppData;
using state::Paint;
using state::WorldState;
using sweets::ItemData;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace tables = state::tables;
using namespace parts;

namespace {

constexpr int32_t SPEAKER_MERCHANT = 71, SPEAKER_BUILDER = 67;
constexpr int32_t SEB_MARKER_ANIM = 10, SEB_NUMBER00 = 58, SEB_ENDLESS = 100, SEB_NEW = 148,
                  SEB_TICKET = 215;
constexpr int32_t EFF_REWARD_ICON = 52;
// Stored in dialogId_ when Buy opens a question. Answer compares against them to learn which
// purchase the player was asked about.
constexpr int32_t DIALOG_REFILL = 100, DIALOG_TICKETS = 101;
constexpr int32_t ID_REFILL = 0, ID_REMODEL = 1, ID_LIMIT_UP = 37, ID_PARAM_LIMIT = 66;
// Ids from here up are paid in medals unless the ticket table claims them first: 74 is a money
// ware, 75 a medal ware.
constexpr int32_t FIRST_MEDAL_WARE = 75;
constexpr char16_t kThanks[] = u"ありがとうございました。<br>他にも何か購入しますか。";
constexpr char16_t kRare[] =
    u"おっと、このセットは仕入れの難しい激レア品ですよ。\t売り切れると今後ターロウ商会には入荷は"
    u"されませんので大事に使って下さいね。";
constexpr char16_t kSoldOut[] = u"おおっと、商品が無くなってしまいました。また仕入れてきますね。";
constexpr char16_t kNoTickets[] = u"ﾌﾟﾚﾐｱﾁｹｯﾄが足りません…";
constexpr char16_t kNoMoney[] = u"お金が足りません…";
constexpr char16_t kFull[] = u"創作ﾎﾟｲﾝﾄは満タンです。";
constexpr char16_t kRefillAsk[] =
    u"<co=0000ff>ﾌﾟﾚﾐｱﾁｹｯﾄ</co>を１枚消費して<br>創作ﾎﾟｲﾝﾄを全回復しますか？";
constexpr char16_t kTicketAsk[] = u"ﾌﾟﾚﾐｱﾁｹｯﾄ<0>枚で<br>購入しますか？";
// The tab separates the two choices. Answer takes result 0, the first choice, as consent, so "はい"
// has to stay in front.
constexpr char16_t kYesNo[] = u"はい\tいいえ";
constexpr char16_t kRemodelBusy[] = u"現在改装の準備中です!!<br>もうしばらくお待ち下さい。";
constexpr char16_t kRemodelWelcome[] =
    u"へいらっしゃい!!<br>店舗のリフォームなら俺たち<br>森野工務店にお任せあれ!!";
// Item name that marks an entry as not for display. DrawShop compares the whole name with it and
// skips the row on a match.
constexpr char16_t kPlaceholder[] = u"初期化";
const int32_t kBlack = tables::ColorOfRGB(0, 0, 0);

struct Unlock {
    int32_t id;
    const char16_t* text;
};
// Looked up by item id through UnlockText. Wares missing here simply sell without an unlock
// message.
constexpr Unlock kUnlocks[] = {
    {2, u"ｽﾄｯｸできるお菓子の数が<br>増えました"},
    {3, u"教育できるﾒﾆｭｰ数が<br>増えました"},
    {4, u"雇用できる人数が<br>増えました"},
    {5, u"同時に店内に置ける棚の<br>最大数が増えました"},
    {6, u"座席数が増えました"},
    {7, u"お菓子の生産量が増えました"},
    {8, u"ﾚｼﾞの速度があがりました"},
    {9, u"すごい生地の発生確率が<br>高くなりました"},
    {10, u"お菓子を運ぶ速度が<br>あがりました"},
    {36, u"店員の創作ｽｷﾙの効果が<br>かなり上がりました"},
    {37, u"創作ﾎﾟｲﾝﾄの上限が<br>１ﾎﾟｲﾝﾄ上がりました"},
    {38, u"営業コマンドが<br>使用可能になりました"},
    {67, u"お菓子の行商が<br>できるようになりました"},
    {68, u"ﾌﾚﾝﾄﾞお菓子の<br>設置可能数が増えました"},
};
// Wares after whose sale AfterSale adds the extra talk kRare. IsRareSet scans the whole table, so
// the order of the ids does not matter.
constexpr int32_t kRareSets[] = {43, 47, 50, 53, 54, 55, 56, 57, 59, 65};

String S(const char16_t* s) {
    return String(std::u16string_view(s));
}
String Lt(const String& s) {
    return boot::MyFormBase::LT(s);
}
AppData& App() {
    return *AppData::GetInstance();
}
// Shared window state, not a field of one shop window. It carries the pending ticket purchase
// (temptempSelect, tempTicketCost) from Buy to Answer, and the reserved interior parts picked up
// by StartRemodel.
auto& M() {
    return SubForm::Shared().manage;
}
// Only scrollMax_ is used here. The block is shared with other windows, so SetupShop must set the
// value anew on opening and BookSale after each sale.
auto& T() {
    return SubForm::Shared().travel;
}

// Names and explanations of the wares, taken from the item table when the
// shop opens, so the list builds no item per frame.
struct WareTexts {
    // All three arrays are indexed directly by item id, so they cover ids 0 to 94. DrawShop skips
    // ids outside that range before it reads them.
    std::array<String, 95> names, explains;
    std::array<int32_t, 95> prices{};  // in the ware's own currency
    bool ready = false;
};
WareTexts& Texts() {
    // Built on first use and kept until the program ends, so the texts outlive a single shop
    // window. Later calls of LoadTexts overwrite them in place.
    static WareTexts t;
    return t;
}
void LoadTexts() {
    WareTexts& t = Texts();
    for (int32_t id = 0; id < int32_t(t.names.size()); ++id) {
        t.names[size_t(id)] = making::GetName(id);
        t.explains[size_t(id)] = making::GetItemExplain(id);
        t.prices[size_t(id)] = merchant::PriceOf(id);
    }
    // Set last, after every entry is filled. It is not cleared again, so a refresh needs an
    // explicit LoadTexts call, as SetupShop and BookSale make.
    t.ready = true;
}
const WareTexts& Ware() {
    // Covers a draw that comes before any SetupShop. After the first load this costs just the flag
    // test.
    if (!Texts().ready)
        LoadTexts();
    return Texts();
}

// Whether the player holds price in the class's own currency.
bool Holds(merchant::WareClass kind, int32_t price) {
    // Holding exactly the price is enough: 300 against a price of 300 passes. DrawShop uses the
    // result to grey out prices, and merchant::Affordable passes it on.
    const AppData& a = App();
    switch (kind) {
        case merchant::WareClass::Ticket:
            return a.GetPlatinumMedal() >= price;
        case merchant::WareClass::Medal:
            return a.GetMedal() >= price;
        case merchant::WareClass::Money:
            return a.GetNowMoney() >= price;
        // Remodelling ends up here. It has no price of its own, so it always counts as affordable.
        default:
            return true;
    }
}

// Returns nullptr for an id without a message. Callers must test for that before they build a
// String from the result.
const char16_t* UnlockText(int32_t id) {
    for (const Unlock& u : kUnlocks)
        if (u.id == id)
            return u.text;
    return nullptr;
}

void Talk(SubForm& w, const char16_t* text, int32_t speaker = SPEAKER_MERCHANT) {
    w.Push(SubForm::MakeTalkForm(speaker, S(text)));
}

void Tell(SubForm& w, const char16_t* text) {
    w.Push(SubForm::MakeDialog(S(text)));
}

// One piece sold: the stock, the list's end and the selection follow.
void BookSale(SubForm& w, int32_t id) {
    auto& stock = WorldState::Get().shop_item_stock;
    // Becomes true only when this sale takes the last piece, that is when the stock goes from 1 to
    // 0. The refill never uses up stock, and a stock already at 0 is left alone rather than pushed
    // below zero.
    bool gone = false;
    if (id != ID_REFILL && id >= 0 && size_t(id) < stock.size() && stock[size_t(id)] > 0)
        gone = --stock[size_t(id)] == 0;
    // Counted after the stock was reduced, so the scroll limit reflects the list as it stands
    // after the sale.
    T().scrollMax_ = making::CheckSellKind() - 1;
    w.select_ = 0;
    // A sold-out kind shortens the list by one, so the first visible row moves back with it: 3
    // becomes 2, while 0 stays 0.
    if (gone)
        w.scrollValue_ = std::max(0, w.scrollValue_ - 1);
    LoadTexts();  // prices rise with what is owned
}

void AfterSale(SubForm& w, int32_t id, const String& message) {
    // An empty or null message means the ware unlocks nothing worth telling, and the event form is
    // left out. The thanks follow in either case.
    if (!message.IsNull() && message.Length() > 0)
        w.Push(SubForm::MakeEventForm(message));
    Talk(w, kThanks);
    if (merchant::IsRareSet(id))
        Talk(w, kRare);
}

void StartRemodel(SubForm& w) {
    // With a remodelling already reserved the builder only asks for patience. Returning here
    // leaves the shop window open and the reform mode untouched.
    if (floor::CheckReformReservedNow()) {
        Talk(w, kRemodelBusy, SPEAKER_BUILDER);
        return;
    }
    Talk(w, kRemodelWelcome, SPEAKER_BUILDER);
    w.Pop();
    AppData& a = App();
    auto& m = M();
    // The remodelling works on copies of the reserved parts, so the reservation kept in AppData is
    // not altered by this function.
    m.tempReserveSelectGenkan_ = a.GetReserveInteriorGenkan();
    m.tempReserveSelectHisashi_ = a.GetReserveInteriorHisashi();
    m.tempReserveSelectHashira_ = a.GetReserveInteriorHashira();
    m.tempReserveSelectInnerShop_ = a.GetReserveInteriorInnerShop();
    m.tempReserveSelectYane_ = a.GetReserveInteriorYane();
    m.tempReserveSelectShutter_ = a.GetReserveInteriorShutter();
    m.tempReserveSelectKadan_ = a.GetReserveInteriorKadan();
    m.tempReserveSelectTable_ = a.GetReserveInteriorTable();
    // In a running reservation a part may be -1, meaning none was chosen. Those are replaced by
    // the part now built, while chosen ones are kept: a reserved -1 with 4 built gives 4, a
    // reserved 2 stays 2.
    if (a.GetReserveNow() == 1) {
        auto keep = [](int32_t& part, int32_t built) {
            if (part == -1)
                part = built;
        };
        keep(m.tempReserveSelectGenkan_, a.GetInteriorGenkan());
        keep(m.tempReserveSelectHisashi_, a.GetInteriorHisashi());
        keep(m.tempReserveSelectHashira_, a.GetInteriorHashira());
        keep(m.tempReserveSelectInnerShop_, a.GetInteriorInnerShop());
        keep(m.tempReserveSelectYane_, a.GetInteriorYane());
        keep(m.tempReserveSelectShutter_, a.GetInteriorShutter());
        keep(m.tempReserveSelectKadan_, a.GetInteriorKadan());
        keep(m.tempReserveSelectTable_, a.GetInteriorTable());
    }
    WorldState::Get().nowReformMode_ = true;
    // -1 stands for no selection, so the reform mode does not start with a choice left over from
    // an earlier visit.
    WorldState::Get().reformSelect_ = -1;
}

// Handles the chosen ware by its class. Money and medal wares are booked at once, ticket wares and
// the refill only open a question that Answer completes, and remodelling leaves the shop. The
// order of the branches matters, because the refill must be caught before the general ticket case.
void Buy(SubForm& w, int32_t id) {
    const merchant::WareClass kind = merchant::ClassOf(id);
    // Runs for every ware before any branch. A false result ends the purchase with a message and
    // no change to the stock.
    if (!making::PurchaseItem(id)) {
        Tell(w, kind == merchant::WareClass::Ticket ? kNoTickets : kNoMoney);
        return;
    }
    AppData& a = App();
    if (id == ID_REFILL) {
        if (a.GetPlatinumMedal() < AppData::TicketRate(1)) {
            // Checked before the question is asked, so the player is not offered a refill that
            // Answer could not charge for.
            Tell(w, kNoTickets);
        } else if (game::trip::Trip::GetMakePointNow() == game::trip::Trip::GetMakePointLimit()) {
            // With the points already at their limit no question appears and no ticket is spent.
            w.Push(SubForm::MakeTalkForm(S(kFull)));
        } else {
            String text = Lt(S(kRefillAsk));
            // The Japanese text spells out the ticket count itself. In other languages the count
            // is put in by ReplaceRate.
            if (!tovel::vanta::util::Language::Japanese())
                text = AppData::ReplaceRate(text, 1);
            w.dialog_ = SubForm::MakeDialog(text, S(kYesNo));
            w.dialogId_ = DIALOG_REFILL;
            w.Push(w.dialog_);
        }
        return;
    }
    if (kind == merchant::WareClass::Ticket) {
        auto& m = M();
        // The price is fixed at the moment of asking. Answer charges this stored amount, so the
        // player pays exactly what the question named.
        m.tempTicketCost = merchant::PriceOf(id);
        m.temptempSelect = id;
        w.dialog_ = SubForm::MakeDialog(
            boot::MyFormBase::LT(S(kTicketAsk), int64_t(m.tempTicketCost)), S(kYesNo));
        w.dialogId_ = DIALOG_TICKETS;
        w.Push(w.dialog_);
        return;
    }
    if (kind == merchant::WareClass::Remodel)
        return StartRemodel(w);
    // Wares 11 to 35 stand for a recipe material. They return early without AfterSale, which loses
    // nothing, since none of these ids has an unlock text or belongs to the rare sets.
    if (const int32_t material = merchant::RecipeMaterial(id); material >= 0) {
        making::AddAvailMaterial(material);
        BookSale(w, id);
        sweets::Material piece(material);
        w.Push(making::MakeGetNewMaterialForm(piece));
        Talk(w, kThanks);
        return;
    }
    BookSale(w, id);
    if (id == ID_LIMIT_UP) {
        // The limit is raised first, so there is room for the extra point even when the points
        // were full.
        game::trip::Trip::ExtendMakePointLimit(1);
        game::trip::Trip::AddMakePoint(1);
    }
    const char16_t* unlock = UnlockText(id);
    // A ware without an unlock text passes an empty String, which AfterSale takes as nothing to
    // announce.
    AfterSale(w, id, unlock ? Lt(S(unlock)) : String());
}

// Finishes the question opened by Buy. UpdateShop calls it once the dialog is no longer usable,
// and tickets are taken only here, after consent.
void Answer(SubForm& w) {
    // The local reference keeps the dialog alive while its result is read. The window's own
    // reference is cleared first, so the next update returns to the list instead of answering the
    // same question twice.
    const core::Ref<SubForm> d = w.dialog_;
    w.dialog_ = nullptr;
    // Any result other than the first choice drops the purchase with nothing charged.
    if (d->result_ != 0)
        return;
    AppData& a = App();
    auto& m = M();
    if (w.dialogId_ == DIALOG_REFILL) {
        a.SubPlatinumMedal(AppData::TicketRate(1), 0);
        w.Push(SubForm::MakeSpecialMiniMakeHealForm(
            S(u"創作ﾎﾟｲﾝﾄ回復"), S(u"創作ﾎﾟｲﾝﾄが<co=ffff00>全回復</co>しました!!")));
        Talk(w, kThanks);
    } else if (w.dialogId_ == DIALOG_TICKETS) {
        const int32_t id = m.temptempSelect;
        a.SubPlatinumMedal(m.tempTicketCost, 0);
        making::AddHaveItem(id);
        String message;
        if (id == ID_PARAM_LIMIT) {
            // Raised before the message is built, because the text shows the new limit read back
            // from GetParamLimit.
            a.AddParamLimit(1000);
            message =
                boot::MyFormBase::LT(S(u"商品ﾚｼﾋﾟのｽﾃｰﾀｽ上限が<br><co=0000ff><0></co>になりました"),
                                     int64_t(a.GetParamLimit()));
        } else if (id == 4 || id == 6 || id == 68) {
            // The text goes into a String without a null test, so every id named in this condition
            // needs an entry in kUnlocks.
            message = Lt(S(UnlockText(id)));
        }
        // Comes after AddHaveItem, so the prices reloaded inside BookSale already take the new
        // item into account.
        BookSale(w, id);
        if (!message.IsNull() && message.Length() > 0)
            w.Push(SubForm::MakeEventForm(message));
        m.temptempSelect = 0;
        Talk(w, kThanks);
    }
}

}  // namespace

namespace merchant {

WareClass ClassOf(int32_t id) {
    // The ticket table is asked first and wins over the id ranges below. A ware listed there is
    // paid in tickets whatever its number.
    if (ItemData::TicketItem(id) != -1)
        return WareClass::Ticket;
    if (id == ID_REMODEL)
        return WareClass::Remodel;
    return id >= FIRST_MEDAL_WARE ? WareClass::Medal : WareClass::Money;
}

int32_t PriceOf(int32_t id) {
    switch (ClassOf(id)) {
        case WareClass::Ticket:
            // TicketItem gives the rate's index, not the price. TicketRate turns that index into
            // the number of tickets.
            return AppData::TicketRate(ItemData::TicketItem(id));
        case WareClass::Remodel:
            return 0;
        default:
            return making::GetPrice(id);
    }
}

bool Affordable(int32_t id) {
    return Holds(ClassOf(id), PriceOf(id));
}

// Maps a recipe ware to its material id, or to -1 for any other ware. Ids 11 to 17 go through the
// table (11 gives 2, 17 gives 35), 18 to 32 are shifted by 22 (18 gives 40, 32 gives 54), and 33
// to 35 are single cases.
int32_t RecipeMaterial(int32_t id) {
    static constexpr int32_t kFirst[] = {2, 1, 21, 29, 30, 34, 35};
    if (id >= 11 && id <= 17)
        return kFirst[id - 11];
    if (id >= 18 && id <= 32)
        return id + 22;
    if (id == 33)
        return 5;
    if (id == 34)
        return 6;
    if (id == 35)
        return 39;
    return -1;
}

bool IsRareSet(int32_t id) {
    return std::find(std::begin(kRareSets), std::end(kRareSets), id) != std::end(kRareSets);
}

}  // namespace merchant

Ref<SubForm> MakeBuyForm() {
    auto w = MakeWindow(SubForm::TYPE_BUY, String(u"ああああ"));
    w->eventAnim_ = core::JArray<int32_t>(4);
    return w;
}

namespace kinds {

bool SetupShop(SubForm& w) {
    // Reloaded on each opening, since prices may have changed since the last visit.
    LoadTexts();
    T().scrollMax_ = making::CheckSellKind() - 1;
    w.scrollValue_ = 0;
    return true;
}

// One step of the shop. An empty stock closes it, an open question blocks all input until it is
// answered, and only then are the keys read. Each path that changes the state returns, so at most
// one purchase starts per step.
bool UpdateShop(SubForm& w) {
    const int32_t count = making::CheckSellKind();
    if (count == 0) {
        Talk(w, kSoldOut);
        w.Pop();
        return true;
    }
    if (w.dialog_) {
        // Still waiting for the player, so the list below must not react to the same keys.
        if (w.dialog_->CheckUsable())
            return true;
        Answer(w);
        return true;
    }
    w.frame_ = update::Next(w.frame_);
    update::Animate(SEB_MARKER_ANIM);
    // The list can get shorter between steps. As count is at least 1 here, the clamp always has a
    // valid range.
    w.select_ = std::clamp(w.select_, 0, count - 1);
    if (update::Repeat(w, CanvasInput::KEY_DOWN)) {
        if (w.select_ < count - 1) {
            // Six rows are visible. With the first row at 0, moving from 5 to 6 scrolls to 1, and
            // going down from the last ware wraps to the top.
            if (++w.select_ >= w.scrollValue_ + 6)
                ++w.scrollValue_;
        } else {
            w.select_ = 0;
            w.scrollValue_ = 0;
        }
    }
    if (update::Repeat(w, CanvasInput::KEY_UP)) {
        if (w.select_ > 0) {
            if (--w.select_ < w.scrollValue_)
                w.scrollValue_ = w.select_;
        } else {
            w.select_ = count - 1;
            // Wrapping upwards shows the last six wares: 10 wares give a first row of 4, while 4
            // wares give 0 because of the max.
            w.scrollValue_ = std::max(0, count - 6);
        }
    }
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        const auto list = making::GetAvailShopAmountList();
        Buy(w, list[size_t(w.select_)]);
        return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

void DrawShop(SubForm& w, Graphics* g) {
    Paint p(g);
    w.DrawMedalInfo(p, 0, 0);
    const bool jp = tovel::vanta::util::Language::Japanese();
    AppData::DrawWindow(p, 222, 180, 12, Lit(u"ﾊﾆｰﾀｰﾛｳ商会"));
    AppData::DrawBox(p, 18, 78, 220, 199);
    Text(p, Lit(u"名称"), 24, 63, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
    Text(p, Lit(u"残り"), 125, 63, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
    Text(p, Lit(u"価格"), 192, 63, Graphics::ANCHOR_LEFT, tables::COLOR_TEXT_BLUE);
    const int32_t count = making::CheckSellKind();
    const auto list = making::GetAvailShopAmountList();
    const auto& world = WorldState::Get();
    const int32_t font = p->FontSize();
    // Other languages use a smaller font for the list. The old size is saved above and restored
    // after the loop, so the drawing that follows is not affected.
    if (!jp)
        p->SetFontSize(10);
    std::array<char16_t, 32> buf{};
    // Counts rows really drawn, while k counts list places. Skipped entries do not advance it, so
    // the rows below close up without a gap.
    int32_t r = 0;
    for (int32_t k = 0; k < 6; ++k) {
        const int32_t idx = w.scrollValue_ + k;
        if (idx < 0 || idx >= count || size_t(idx) >= list.size())
            break;
        const int32_t id = list[size_t(idx)];
        if (id < 0 || size_t(id) >= Ware().names.size())
            continue;
        const String& name = Ware().names[size_t(id)];
        if (name.view() == std::u16string_view(kPlaceholder))
            continue;
        const int32_t c = 18 * r;
        const bool chosen = idx == w.select_;
        if (chosen) {
            p->SetColor(tables::COLOR_SELECT_FILL);
            p->FillRect(22, float(c + 87), 196, 16);
        }
        const int32_t price = Ware().prices[size_t(id)];
        // Only the price is greyed when the player cannot pay. The name stays black and the row
        // can still be selected.
        const int32_t shade =
            Holds(merchant::ClassOf(id), price) ? kBlack : tables::COLOR_TEXT_GRAY;
        switch (merchant::ClassOf(id)) {
            case merchant::WareClass::Ticket:
                Text(p, NumText(price, buf), 205, c + 89, Graphics::ANCHOR_RIGHT, shade);
                Sprite(p, parts::COM, 163, c + 86, SEB_TICKET, 0);
                Text(p, name, 25, c + 90, Graphics::ANCHOR_LEFT, kBlack);
                break;
            case merchant::WareClass::Remodel:
                // Remodelling shows a word in place of a number, because PriceOf returns 0 for it.
                Text(p, Lit(u"時価"), 187, c + 90, Graphics::ANCHOR_CENTER, kBlack);
                Text(p, name, 25, c + 90, Graphics::ANCHOR_LEFT, kBlack);
                if (world.CheckNewInteriorExist())
                    Sprite(p, parts::COM, 9, c + 92, SEB_NEW, 0);
                break;
            case merchant::WareClass::Money:
                Text(p, CommaMoney(price, buf, u'Ｇ'), 217, c + 90, Graphics::ANCHOR_RIGHT, shade);
                Text(p, name, 25, c + 90, Graphics::ANCHOR_LEFT, kBlack);
                break;
            case merchant::WareClass::Medal:
                Text(p, NumText(price, buf), 187, c + 89, Graphics::ANCHOR_RIGHT, shade);
                Sprite(p, parts::COMBO, 195, c + 88, 0, 0);
                Sprite(p, parts::EFFECT, 22, c + 88, EFF_REWARD_ICON, 0);
                // The name starts further right than in the other classes, at 40 instead of 25, to
                // leave room for the icon drawn at 22.
                Text(p, name, 40, c + 91, Graphics::ANCHOR_LEFT, kBlack);
                SubForm::DrawRareGauge(
                    p, game::trip::MoveItem::GetRare(ItemData::GetItemEquipKind(id)), 40, c + 86);
                if (chosen)
                    ItemWeight(p, game::trip::MoveItem::GetWeight(ItemData::GetItemEquipKind(id)));
                break;
        }
        // The refill shows the endless sign in the stock column, remodelling shows nothing, and
        // all other wares show their remaining pieces.
        if (id == ID_REFILL)
            Sprite(p, parts::COM, 131, c + 91, SEB_ENDLESS, 11);
        else if (id != ID_REMODEL)
            state::AppData::DrawNumImage(p, SEB_NUMBER00, making::GetShopItemAmount(id), 135,
                                         c + 91, Graphics::ANCHOR_CENTER);
        if (world.CheckNewShopId(id))
            Sprite(p, parts::COM, 9, c + 92, SEB_NEW, 0);
        // Comes after the NEW test above and only for rows that are drawn, so wares still out of
        // view are not reported.
        SubForm::SetDeleteNewBufShop(id);
        if (chosen) {
            DecideMarker(p, 221, 97 + 18 * r);
            MarkedText(p, Ware().explains[size_t(id)], 120, 203, Graphics::ANCHOR_CENTER, kBlack);
        }
        // The mark carries the index in the whole list, not the row on screen, so it matches
        // select_ even when the list is scrolled.
        MarkedRow(p, boot::GameView::ID_SLIST, 22, c + 87, 196, 16, SubForm::VALUE_SELECT | idx);
        ++r;
    }
    if (!jp)
        p->SetFontSize(font);
    if (AppData* app = AppData::GetInstance())
        app->DrawVerticalScroll2(p, 223, 79, 4, 120, w.scrollValue_, T().scrollMax_, 6);
}

}  // namespace kinds

}  // namespace game::windows::manage
