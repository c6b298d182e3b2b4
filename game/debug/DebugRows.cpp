// The developer menu's rows: one table of page, row, label, kind and
// handler, read both for the texts and for the keys, so no row is written
// twice. The handlers write straight into the game; its own rules (the
// balances, the clamps of the counters) decide what a change does.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "game/data/Dendou.h"
#include "game/data/ShopObjects.h"
#include "game/data/TalkString.h"
#include "game/debug/DebugForm.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/making/RecipeBox.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/travel/TripWindows.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"
#include "game/windows/manage/ClearPoints.h"
#include "game/windows/manage/StaffWindows.h"

namespace game::debug {

namespace {

using core::String;
using screen::GameForm;
using state::AppData;
using state::WorldState;
using trip::Trip;
using windows::SubForm;
using windows::WindowKinds;
using F = DebugForm;

// The instance is dereferenced unchecked, so it has to exist before a handler or a value function
// runs.
AppData& App() {
    return *AppData::GetInstance();
}
WorldState& W() {
    return WorldState::Get();
}

String Static(std::u16string_view s) {
    return String::Static(s.data(), int32_t(s.size()));
}
String Num(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}
// The text of the two money rows: the number with comma separators and the yen sign after it. Both
// rows read the same balance, so a step on one renews the text of the other too.
String Money(int64_t v) {
    return AppData::CommaSeparate(v) + String(u" 円");
}
// The padded form carries five leading spaces. Which one a row shows is fixed in the table and has
// no effect on the flag.
String OnOff(bool on, bool padded) {
    if (padded)
        return on ? String(u"     ON") : String(u"     OFF");
    return on ? String(u"ON") : String(u"OFF");
}

// The protected counters are replaced whole, as the loader does.
void SetMoney(int64_t money) {
    // c is a copy of the whole set. Only slot 0, the money, is changed before it goes back, so the
    // other counters return as they were read.
    auto c = App().GetCounterValues();
    c[0] = money;
    App().SetCounterValues(c);
}
// Slot 5 holds the level counted from 0. The row clamps it to 0 to 98 and shows one more, so a
// stored 0 reads as 1 and the top value reads as 99.
void SetMoveLevel(int32_t level) {
    auto c = App().GetCounterValues();
    c[5] = level;
    App().SetCounterValues(c);
}

// The device clock as debug builds read it: the shift in milliseconds, and
// the server time taken from the shifted clock.
void ShiftClock(int64_t ms, bool recheckLogin) {
    // The minute rows ask for this; the 24 hour row shifts by 86400000 ms and leaves checkLogin_
    // alone.
    if (recheckLogin)
        W().checkLogin_ = false;
    // The shift adds up over presses and has to come before the line below, or the server time
    // would lag one step behind. LEFT on a minute row passes a negative value and moves the clock
    // back.
    W().timeChangeValue_ += ms;
    App().serverUnixTime_ = AppData::GetNowTime();
}

// Lowers the points to the limit and never raises them. Both creation point rows call it last,
// since either the points or the limit may have just moved past the other.
void CapMakePoint() {
    if (Trip::GetMakePointNow() > Trip::GetMakePointLimit())
        Trip::SetMakePointNow(Trip::GetMakePointLimit());
}

// Both ends are included: 75 to 84 makes ten customers. The firstCome value reaches only people
// who exist in the pool and whose requestLvC_ is above 2; for the others just the first two calls
// have an effect.
void NewCustomers(int32_t from, int32_t to, bool firstCome) {
    for (int32_t id = from; id <= to; ++id) {
        persons::SetNewCustomer(id);
        // Written for each id, whether or not the pool has a person for it, so every id passed
        // must be a valid index here.
        W().checkFirstComeInCustomer_[size_t(id)] = 2;
        if (persons::Human* h = persons::PoolPerson(id); h && h->requestLvC_ > 2)
            h->firstComeInShop_ = firstCome;
    }
}

// Sets flags and never clears them. The ids index flag_list directly, with no range check.
void Flags(std::initializer_list<int32_t> flags) {
    for (int32_t f : flags)
        W().flag_list[size_t(f)] = true;
}

// Calls fn for the people at ids 75 to 84, the friends' places, and skips an id that has no
// person. The person comes by reference, so fn may change it in place.
template <class Fn>
void Friends(Fn&& fn) {
    for (int32_t id = 75; id <= 84; ++id)
        if (persons::Human* h = persons::PoolPerson(id))
            fn(id, *h);
}

void RemoveFriendPeople() {
    using tovel::common::cfg::Config;
    // The log is written before the reset further down, so it shows the values that are about to
    // be lost. Three separate passes group the lines by field instead of by person.
    if (Config::PRINT) {
        auto line = [](int32_t id, std::u16string_view field, const String& value) {
            tovel::vanta::util::Log::Print(String(u"GameForm.humans_[") + Num(id) + String(u"].") +
                                           Static(field) + String(u" = ") + value);
        };
        auto truth = [](bool b) { return b ? String(u"True") : String(u"False"); };
        Friends([&](int32_t id, persons::Human& h) {
            line(id, u"comeAmountLimit_", Num(h.comeAmountLimit_));
        });
        Friends([&](int32_t id, persons::Human& h) {
            line(id, u"comeAmountCount_", Num(h.comeAmountCount_));
        });
        Friends([&](int32_t id, persons::Human& h) { line(id, u"exist_", truth(h.exist_)); });
    }
    // The person objects stay in the pool; only their state is reset. Running it again on friends
    // already removed writes the same values once more.
    Friends([](int32_t, persons::Human& h) {
        h.comeAmountLimit_ = 0;
        h.comeAmountCount_ = 0;
        h.exist_ = false;
        h.InitGoHome();
        h.ClearScript();
        h.friendId_ = -1;
    });
}

// Walks ids 0 to 161 and skips those without a material. All the level-ups of one material are
// done before the next one starts, through the same LevelUp for one level or ten.
void LevelUpMaterials(int32_t times) {
    for (int32_t id = 0; id <= 161; ++id)
        if (auto m = sweets::MaterialList::At(id))
            for (int32_t i = 0; i < times; ++i)
                m->LevelUp();
}

// Filler for the newspaper window: seven runs of one kana each, 19 + 30 + 14 + 26 + 6 + 21 + 11 =
// 127 characters in all.
String NewsText() {
    std::u16string s;
    // The first pair is spelled out because its type is what the plain braces after it are
    // converted to; without it the list has no type to deduce.
    for (auto [c, n] : {std::pair{u'あ', 19},
                        {u'い', 30},
                        {u'う', 14},
                        {u'え', 26},
                        {u'お', 6},
                        {u'か', 21},
                        {u'き', 11}})
        s.append(size_t(n), c);
    return String(s);
}

void EquipmentWithoutLimit() {
    // Every entry is overwritten, not added to, so a count above 98 comes down to 98.
    W().haveEquipItemAll_.fill(98);
    W().flag_list[155] = false;
}

// Opens 1 to 23 through AddAvailConcour, unlike the next function, which writes the array itself.
// Flag 17 is set by both, and by the row that opens all menus.
void EveryContest() {
    for (int32_t id = 1; id <= 23; ++id)
        W().AddAvailConcour(id);
    Flags({17});
}

// Writes the states directly: 4 for contests 1 to 15 and 3 for 16. Those sixteen also lose their
// new mark. Entries above 16 keep what they had, so pressing this after all contests were opened
// does not close the later ones.
void ContestsToTheSeventeenth() {
    for (int32_t id = 1; id <= 15; ++id)
        W().availConcours_[size_t(id)] = 4;
    W().availConcours_[16] = 3;
    for (int32_t id = 1; id <= 16; ++id)
        W().newFlagConcour_[size_t(id)] = false;
    Flags({17});
}

// One unit for each id from first to last, both included. The save slot is set on each call,
// whatever the range, so stocking by this path always records it.
void StockItems(int32_t first, int32_t last) {
    for (int32_t id = first; id <= last; ++id)
        making::AddItemStock(id, 1);
    App().SetSaveInt(AppData::SAVEI_TARROW_COME, 1);
}

// Ten rounds of everything; the last five wares then at one unit only.
void StockEveryItem() {
    // Each round covers 9 + 33 + 20 = 62 ids. The ids between the ranges, 11 to 35 and 69 to 74,
    // are not touched.
    for (int32_t round = 0; round < 10; ++round) {
        StockItems(2, 10);
        StockItems(36, 68);
        StockItems(75, 94);
    }
    // This has to follow the rounds, as it overwrites what they added for 90 to 94; before them,
    // the ten additions would land on top of the 1.
    for (int32_t id = 90; id <= 94; ++id)
        W().shop_item_stock[size_t(id)] = 1;
}

// The area now in use filled with experience; its level-up opens the next
// area, when there is one.
void RaiseThisArea() {
    // The saved area number is checked against productionLv_ before it is used as an index. The
    // three experience arrays are indexed on that same check, so they must be at least as long.
    const int32_t p = App().GetSaveInt(AppData::SAVEI_PRODUCTION);
    if (p < 0 || size_t(p) >= W().productionLv_.size())
        return;
    W().productionNeedExpVolume_[size_t(p)] += 99999;
    W().productionNeedExpTaste_[size_t(p)] += 99999;
    W().productionNeedExpFlavor_[size_t(p)] += 99999;
    // The experience must be in place before this call, which decides whether the area rises. With
    // area 2 in use, a level-up opens area 3 and stores 3 as the message. Without one, the
    // experience stays added and nothing else changes.
    if (making::CheckProductionLevelUp(p)) {
        if (size_t(p + 1) < W().productionLv_.size())
            making::SetProductionAvail(p + 1);
        W().newProductionMessage_ = p + 1;
    }
}

// Every real material but 69 and 71, and the owned items 42 to 65.
void EveryMaterial() {
    // The dummy check drops ids that exist only as placeholders. Availability is only ever
    // switched on here, so materials already open stay open.
    for (int32_t id = 0; id <= 113; ++id)
        if (id != 69 && id != 71 && !sweets::Material::CheckDammyData(id))
            W().availList_[size_t(id)] = true;
    for (int32_t item = 42; item <= 65; ++item)
        making::AddHaveItem(item);
}

// Opens 6 to 25, 29 to 48 and 51, which is 41 plans. Ids 26 to 28, 49 and 50 lie in the gaps and
// are left as they are.
void EveryPlan() {
    for (int32_t id = 6; id <= 25; ++id)
        W().SetInvestAvailable_(id);
    for (int32_t id = 29; id <= 48; ++id)
        W().SetInvestAvailable_(id);
    W().SetInvestAvailable_(51);
}

// A new material of one of the four syrups, picked at random.
core::Ref<sweets::Material> SyrupMaterial() {
    // The clamp keeps the index inside the four ids whatever Random returns; a draw of 4 would
    // take the last one, 76.
    static constexpr std::array<int32_t, 4> kIds{68, 32, 72, 76};
    return core::New<sweets::Material>(kIds[size_t(std::clamp(AppData::Random(4), 0, 3))]);
}

// ---- the table

enum class Kind : uint8_t {
    Switch,  // LEFT and RIGHT each flip the flag
    Adjust,  // LEFT and RIGHT step the number; the decide key may act too
    Action,  // the decide key's pulse
    Custom,  // keys of its own
    Inert,   // shown only
};

// A row fills in just the fields its kind uses, and the others keep their defaults. Run and
// FillValues call through these pointers without a null check: a Switch needs flag, an Adjust
// needs step, an Action needs act, a Custom needs custom, and an Adjust or Custom also needs
// number or value. A row given by page and row is looked up through Index, so the order of the
// table does not matter.
struct RowDef {
    int8_t page = 0, row = 0;
    std::u16string_view label;
    Kind kind = Kind::Inert;
    // Returns a reference, so one function serves both for showing the flag and for flipping it.
    bool& (*flag)() = nullptr;                // Switch
    bool padded = false;                      // Switch: "     ON"
    void (*step)(F&, int32_t dir) = nullptr;  // Adjust: dir -1 LEFT, +1 RIGHT
    // Adjust: what the value's text is made from (value, or the number alone
    // when value is null); the text is made again only when it changes.
    int64_t (*number)(F&) = nullptr;
    String (*value)(F&) = nullptr;            // Adjust, Custom
    // Run passes the result on for Action rows only; for Adjust rows it is dropped.
    bool (*act)(F&) = nullptr;                        // true: the rest of the frame is skipped
    std::u16string_view actText = u"決定キーで実行";  // Action, Inert
    // Matters only when the decide key and an arrow arrive in the same frame: it settles whether
    // act sees the number before or after the step.
    bool decideFirst = false;                         // Adjust: the decide key before the arrows
    bool (*custom)(F&, const F::Keys&) = nullptr;     // Custom
};

// The lambda captures nothing, so it converts to the plain function pointer in RowDef, and it asks
// W() again at each call, so building the table does not touch the world state. It returns bool&,
// so the member must be a real bool; a number used as a switch needs an Adjust row of its own.
#define SW(p, r, text, name, pad)                                 \
    RowDef {                                                      \
        .page = p, .row = r, .label = text, .kind = Kind::Switch, \
        .flag = []() -> bool& { return W().name; }, .padded = pad \
    }
// The body is pasted in as statements and the row then returns false, so the rest of the frame
// still runs. A row that must return true, or that shows another text than the default one, is
// written out in full. Commas in the body have to stand inside parentheses, or the preprocessor
// takes them for further arguments; that is why a list of ids may stand in the head of a for.
#define ACT(p, r, text, body)                                                               \
    RowDef {                                                                                \
        .page = p, .row = r, .label = text, .kind = Kind::Action, .act = [](F& f) -> bool { \
            (void)f;                                                                        \
            body;                                                                           \
            return false;                                                                   \
        }                                                                                   \
    }

// Designated initializers must follow the order in which RowDef declares its fields. Page and row
// here are the only link to the screen, so two entries with the same pair would leave just the
// later one reachable by keys. Row 0 of a page is the page turner and has no entry.
const RowDef kRows[] = {
    // ---- page 0
    SW(0, 1, u"ﾊﾟｯﾄﾞでﾃﾞﾊﾞｯｸﾞ", padDebugShow_, false),
    SW(0, 2, u"行商:ﾘｱﾙ1秒で1分", event_minute_to_second, true),
    {.page = 0,
     .row = 3,
     .label = u"通算ログイン日数",
     .kind = Kind::Adjust,
     .step = [](F&, int32_t d) { App().SetTotalLoginAmount(App().GetTotalLogin() + d); },
     .number = [](F&) -> int64_t { return App().GetTotalLogin(); }},
    {.page = 0,
     .row = 4,
     .label = u"資金",
     .kind = Kind::Adjust,
     .step = [](F&, int32_t d) { SetMoney(App().GetNowMoney() + int64_t(d) * 50000); },
     .number = [](F&) { return App().GetNowMoney(); },
     .value = [](F&) { return Money(App().GetNowMoney()); }},
    {.page = 0,
     .row = 5,
     .label = u"超資金",
     .kind = Kind::Adjust,
     .step = [](F&, int32_t d) { SetMoney(App().GetNowMoney() + int64_t(d) * 500000000); },
     .number = [](F&) { return App().GetNowMoney(); },
     .value = [](F&) { return Money(App().GetNowMoney()); }},
    {.page = 0,
     .row = 6,
     .label = u"メダル",
     .kind = Kind::Adjust,
     .step =
         [](F&, int32_t d) {
             // The direction only picks the call; the amount is fixed at ten. Both go through the
             // game's own methods, unlike the money rows, which replace the counter.
             if (d < 0)
                 App().SubMedal(10);
             else
                 App().AddMedal(10);
         },
     .number = [](F&) -> int64_t { return App().GetMedal(); }},
    {.page = 0,
     .row = 7,
     .label = u"ﾌﾟﾚﾐｱﾁｹｯﾄ@1",
     .kind = Kind::Adjust,
     .step =
         [](F&, int32_t d) {
             // One ticket for each step here and ten in the next row. Both rows show the same
             // balance, so a change made on one appears on both.
             if (d < 0)
                 App().SubPlatinumMedal(1, 12);
             else
                 App().AddPlatinumMedal(1, 12);
         },
     .number = [](F&) -> int64_t { return App().GetPlatinumMedal(); }},
    {.page = 0,
     .row = 8,
     .label = u"ﾌﾟﾚﾐｱﾁｹｯﾄ@10",
     .kind = Kind::Adjust,
     .step =
         [](F&, int32_t d) {
             if (d < 0)
                 App().SubPlatinumMedal(10, 12);
             else
                 App().AddPlatinumMedal(10, 12);
         },
     .number = [](F&) -> int64_t { return App().GetPlatinumMedal(); }},
    {.page = 0,
     .row = 9,
     .label = u"ｼｭｶﾞｰﾎﾟｲﾝﾄ",
     .kind = Kind::Adjust,
     .step =
         [](F&, int32_t d) {
             if (d < 0)
                 App().SubRecyclePoint(200);
             else
                 App().AddRecyclePoint(200);
         },
     .number = [](F&) -> int64_t { return App().GetRecyclePoint(); }},
    {.page = 0, .row = 10, .label = u"", .kind = Kind::Inert, .actText = u""},
    SW(0, 11, u"殿堂ﾁｬﾚﾝｼﾞ簡単", dendouEasy_, true),
    ACT(0, 12, u"ﾘｱﾙ24時間経過", ShiftClock(86400000, false)),
    ACT(0, 13, u"全ての棚を空っぽ",
        for (auto& s
             : data::ShopObjects::Get().shelf_) s.amountsOfGoods_ = 0),
    SW(0, 14, u"ﾌﾚﾝﾄﾞﾛｰﾄﾞ無効", invalidFriendLoad_, true),
    ACT(0, 15, u"装備98個FLAGOFF", EquipmentWithoutLimit()),
    {.page = 0,
     .row = 16,
     .label = u"現実時間1分",
     .kind = Kind::Adjust,
     .step = [](F&, int32_t d) { ShiftClock(int64_t(d) * 60000, true); },
     .number = [](F&) -> int64_t { return AppData::GetNowTime(); }},
    {.page = 0,
     .row = 17,
     .label = u"現実時間10分",
     .kind = Kind::Adjust,
     .step = [](F&, int32_t d) { ShiftClock(int64_t(d) * 600000, true); },
     .number = [](F&) -> int64_t { return AppData::GetNowTime(); }},
    {.page = 0,
     .row = 18,
     .label = u"現実時間60分",
     .kind = Kind::Adjust,
     .step = [](F&, int32_t d) { ShiftClock(int64_t(d) * 3600000, true); },
     .number = [](F&) -> int64_t { return AppData::GetNowTime(); }},
    // Once a frame however many of its keys repeat.
    {.page = 0,
     .row = 19,
     .label = u"全てのﾒﾆｭｰOPEN",
     .kind = Kind::Custom,
     .value = [](F&) { return OnOff(W().allMenuOpen_, true); },
     .custom =
         [](F&, const F::Keys& k) {
             // LEFT and RIGHT together make one flip here, where a Switch row would flip twice and
             // end where it began.
             if (!k.left && !k.right)
                 return false;
             W().allMenuOpen_ = !W().allMenuOpen_;
             // The grants below follow each flip, also the one that turns the flag off. Nothing
             // here takes them back, so switching off closes only what reads the flag itself.
             making::AddHaveItem(67);
             making::AddHaveItem(40);
             Flags({17, 77, 78, 83, 111});
             App().SetSaveInt(AppData::SAVEI_TARROW_COME, 1);
             // Adds a unit with each press, so repeated flips keep raising this stock.
             making::AddItemStock(1, 1);
             return false;
         }},
    SW(0, 20, u"FPS+時刻表示", drawDebugInfo_, true),
    SW(0, 21, u"debugMemory表示", drawDebugMemory_, true),
    ACT(0, 22, u"現行行商強制終了", travel::TripChecks::EndAllMoveSaleLog()),
    {.page = 0,
     .row = 23,
     .label = u"現行行商ﾛｸﾞ出力",
     .kind = Kind::Inert,
     .actText = u"決定ｷｰ実行"},
    ACT(0, 24, u"行商お客全発見", travel::TripChecks::DiscoverAllMoveSellCustomer()),
    {.page = 0,
     .row = 25,
     .label = u"現在の創作P",
     .kind = Kind::Adjust,
     .step =
         [](F&, int32_t d) {
             if (d < 0)
                 Trip::SubMakePoint(1);
             else
                 Trip::AddMakePoint(1);
             // Runs after either direction, so an added point that would pass the limit is cut
             // back at once and the number shown never exceeds it.
             CapMakePoint();
         },
     .number = [](F&) -> int64_t { return Trip::GetMakePointNow(); }},
    {.page = 0,
     .row = 26,
     .label = u"現在の創作P限界",
     .kind = Kind::Adjust,
     .step =
         [](F&, int32_t d) {
             // Three steps in a fixed order: move the limit, hold it at 1 or more, then cut the
             // points to it. If limit and points are both 5 and LEFT brings the limit to 4, the
             // points follow to 4. Capping before the floor was applied could cut the points to a
             // limit that is then raised again.
             Trip::ExtendMakePointLimit(d);
             if (Trip::GetMakePointLimit() < 1)
                 Trip::SetMakePointLimit(1);
             CapMakePoint();
         },
     .number = [](F&) -> int64_t { return Trip::GetMakePointLimit(); }},
    {.page = 0,
     .row = 27,
     .label = u"産地EXPLVUP直前",
     .kind = Kind::Inert,
     .actText = u"決定ｷｰ実行"},
    ACT(0, 28, u"全インテリア使用可能", AppData::SetAllInteriorAvailable()),
    SW(0, 29, u"admob消去", admobOff_, false),
    // Both limits flip, each on its own.
    {.page = 0,
     .row = 30,
     .label = u"菓子能力限界突破",
     .kind = Kind::Adjust,
     .step =
         [](F&, int32_t) {
             // Either arrow flips both slots, and they are not brought into line: stored 1 and 0
             // become 0 and 1. The text follows the first slot alone, so it would then read OFF.
             for (auto slot :
                  {AppData::SAVEI_FLAG_OVER_LIMIT, AppData::SAVEI_FLAG_OVER_LIMIT_99999})
                 App().SetSaveInt(slot, App().GetSaveInt(slot) == 0 ? 1 : 0);
         },
     .value =
         [](F&) { return OnOff(App().GetSaveInt(AppData::SAVEI_FLAG_OVER_LIMIT) != 0, false); }},
    {.page = 0,
     .row = 31,
     .label = u"行商ﾚﾍﾞﾙ",
     .kind = Kind::Adjust,
     .step = [](F&, int32_t d) { SetMoveLevel(std::clamp(App().GetMoveLevel() + d, 0, 98)); },
     .number = [](F&) -> int64_t { return int64_t(App().GetMoveLevel()) + 1; },
     .act =
         [](F&) {
             // The decide key checks for new events on demand. The arrows change the level only,
             // so stepping through levels does not run this check.
             Trip::MoveSellCheckNewEvent();
             return false;
         }},
    ACT(0, 32, u"行商装備全所持", for (int32_t id = 0; id <= 62; ++id) Trip::AddNewMoveItem(id)),
    {.page = 0,
     .row = 33,
     .label = u"年",
     .kind = Kind::Adjust,
     .step =
         [](F&, int32_t d) {
             // The year is stored from 0 and shown from 1. LEFT at 0 stays at 0, still shown as
             // year 1; there is no upper bound here.
             const int32_t v = App().GetSaveInt(AppData::SAVEI_YEAR) + d;
             App().SetSaveInt(AppData::SAVEI_YEAR, std::max(v, 0));
         },
     .number = [](F&) -> int64_t { return App().GetSaveInt(AppData::SAVEI_YEAR); },
     .value =
         [](F&) {
             return Num(int64_t(App().GetSaveInt(AppData::SAVEI_YEAR)) + 1) + String(u" 年");
         }},
    {.page = 0,
     .row = 34,
     .label = u"月",
     .kind = Kind::Adjust,
     .step =
         [](F&, int32_t d) {
             // Stored 0 to 11 and shown 1 to 12. It stops at both ends without carrying into the
             // year, so RIGHT in month 12 leaves month and year alone.
             const int32_t v = App().GetSaveInt(AppData::SAVEI_MONTH) + d;
             App().SetSaveInt(AppData::SAVEI_MONTH, std::clamp(v, 0, 11));
         },
     .number = [](F&) -> int64_t { return App().GetSaveInt(AppData::SAVEI_MONTH); },
     .value =
         [](F&) {
             return Num(int64_t(App().GetSaveInt(AppData::SAVEI_MONTH)) + 1) + String(u" 月");
         }},
    {.page = 0,
     .row = 35,
     .label = u"左右で時間",
     .kind = Kind::Adjust,
     .step =
         [](F&, int32_t d) {
             App().SetSaveInt(AppData::SAVEI_TIME, App().GetSaveInt(AppData::SAVEI_TIME) + d * 600);
         },
     .number = [](F&) -> int64_t { return App().GetSaveInt(AppData::SAVEI_TIME); },
     .value =
         [](F&) {
             return Num(int64_t(App().GetSaveInt(AppData::SAVEI_TIME)) + 1) + String(u" 時間");
         }},
    {.page = 0,
     .row = 36,
     .label = u"高速",
     .kind = Kind::Adjust,
     .step =
         [](F&, int32_t d) {
             const int32_t v = App().GetSysInt(AppData::SYSSAVEI_OPEN_HIGHSPEED);
             // Both addends are odd, so either arrow flips the setting: 0 gives 1 or 3, remainder
             // 1; 1 gives 2 or 4, remainder 0. Adding for LEFT as well keeps the sum from going
             // below zero, where the remainder could be -1.
             App().SetSysInt(AppData::SYSSAVEI_OPEN_HIGHSPEED, (v + (d < 0 ? 1 : 3)) % 2);
         },
     .value =
         [](F&) { return OnOff(App().GetSysInt(AppData::SYSSAVEI_OPEN_HIGHSPEED) != 0, false); }},
    ACT(0, 37, u"ｺﾝｸｰﾙ全部出現", EveryContest()),
    ACT(0, 38, u"ｺﾝｸｰﾙ17まで出現", ContestsToTheSeventeenth()),
    // A number that the contests read as a switch.
    {.page = 0,
     .row = 39,
     .label = u"ｺﾝｸｰﾙﾚﾍﾞﾙ変更可",
     .kind = Kind::Adjust,
     .step = [](F&, int32_t) { W().changeConcourLv = W().changeConcourLv != 0 ? 0 : 1; },
     .value = [](F&) { return OnOff(W().changeConcourLv != 0, false); }},
    ACT(0, 40, u"店員全員出現",
        for (int32_t i
             : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 18, 19})
            persons::SetClerkAvailable(i)),
    ACT(0, 41, u"産地全部出現",
        for (int32_t id = 0; id <= 10; ++id) making::SetProductionAvail(id)),
    ACT(0, 42, u"棚全部所持", for (int32_t k = 1; k <= 9; ++k) GameForm::AddAvailShelfKind(k)),
    ACT(0, 43, u"全客出現ｾﾘﾌ無", NewCustomers(21, 84, true)),
    ACT(0, 44, u"全客出現ｾﾘﾌ有", NewCustomers(70, 84, false)),
    ACT(0, 45, u"ﾌﾚﾝﾄﾞ客10人出現", NewCustomers(75, 84, false)),
    ACT(
        0, 46, u"雇用店員能力MAX",
        for (int32_t i = 0; i < persons::kClerkCount; ++i) {
            // Places without a clerk are skipped. The three abilities are set, not raised, so a
            // second press changes nothing more.
            if (persons::Human* c = persons::ClerkAt(i))
                c->speed_ = c->charge_ = c->makingSpeed_ = 2000;
        }),
    ACT(0, 47, u"ｼｮｯﾌﾟに全ｱｲﾃﾑ入荷", StockEveryItem()),
    ACT(0, 48, u"ｼｮｯﾌﾟにランダム入荷", StockItems(41, 47)),
    ACT(0, 49, u"棚置ける限界7個", for (int32_t i = 0; i < 4; ++i) making::AddHaveItem(5)),
    SW(0, 50, u"頭上に好みお菓子", debugDrawLikeIcon_, false),
    SW(0, 51, u"ｺﾝﾃｽﾄ強制勝ちﾌﾗｸﾞ", winConcourForce_, false),
    ACT(0, 52, u"全産地LV+1",
        for (auto& lv
             : W().productionLv_)++ lv),
    ACT(0, 53, u"現在の産地のﾚﾍﾞﾙを上げる", RaiseThisArea()),
    // The decide key is read before the arrows.
    {.page = 0,
     .row = 54,
     .label = u"ｺﾝﾃｽﾄ会話ﾁｪｯｸ",
     .kind = Kind::Adjust,
     .step =
         [](F& f, int32_t d) {
             // Stops at both ends instead of wrapping as the Talk row does, so the number always
             // stays within 0 to CONV_CHECK_MAX.
             f.contestConvCheck_ = std::clamp(f.contestConvCheck_ + d, 0, F::CONV_CHECK_MAX);
         },
     .number = [](F& f) -> int64_t { return f.contestConvCheck_; },
     .act =
         [](F& f) {
             // With decideFirst set, the case that was on screen is the one applied: if 3 is shown
             // and the decide key comes with RIGHT, case 3 is opened and the row then moves to 4.
             F::SetConvCheck(f.contestConvCheck_);
             return false;
         },
     .decideFirst = true},
    {.page = 0,
     .row = 55,
     .label = u"Talk",
     .kind = Kind::Adjust,
     .step =
         [](F& f, int32_t d) {
             // The list's length is read anew at each step, so the wrap follows the list as it is
             // now.
             f.talkNum_ = rows::TalkStep(f.talkNum_, d, data::TalkString::TALK_LIST.Length());
         },
     .number =
         [](F& f) {
             // Packs the position into the upper half and the list's length into the lower, so a
             // change of either renews the text. Position 2 of 10 gives 2 * 4294967296 + 10 =
             // 8589934602. The unsigned cast keeps the length from spilling into the upper half.
             return int64_t(f.talkNum_) << 32 | uint32_t(data::TalkString::TALK_LIST.Length());
         },
     .value =
         [](F& f) { return rows::TalkValue(f.talkNum_, data::TalkString::TALK_LIST.Length()); },
     .act =
         [](F& f) {
             const int32_t n = data::TalkString::TALK_LIST.Length();
             // Needed for an empty list, where TalkStep gives 0 though there is no entry 0. The
             // arrows act before the decide key on this row, so pressing both opens the talk just
             // stepped to.
             if (f.talkNum_ >= 0 && f.talkNum_ < n)
                 f.Push(SubForm::MakeTalkForm(data::TalkString::TALK_LIST[f.talkNum_]));
             return false;
         }},

    // ---- page 1
    ACT(1, 1, u"殿堂ﾁｬﾚﾝｼﾞ全入れ替え",
        for (auto& d
             : data::DendouOffers::Get().availDendouAll_) d.endTerm_ = 0),
    SW(1, 2, u"全曜日ﾎﾞｰﾅｽ解放", allWeekly_, false),
    ACT(1, 3, u"材料全部使用可能", EveryMaterial()),
    {.page = 1,
     .row = 4,
     .label = u"お客全員Lv+1",
     .kind = Kind::Action,
     .act =
         [](F&) {
             // One level each for the people found at 21 to 84, friends included. The request
             // marks are left alone here, unlike in the +10 row.
             for (int32_t id = 21; id <= 84; ++id)
                 if (persons::Human* h = persons::PoolPerson(id))
                     h->LevelUp();
             return false;
         },
     .actText = u"決定キーごとに実行"},
    {.page = 1,
     .row = 5,
     .label = u"材料全部Lv+1",
     .kind = Kind::Action,
     .act =
         [](F&) {
             LevelUpMaterials(1);
             return false;
         },
     .actText = u"決定キーごとに実行"},
    {.page = 1,
     .row = 6,
     .label = u"お客全員Lv+10",
     .kind = Kind::Action,
     .act =
         [](F&) {
             for (int32_t id = 21; id <= 84; ++id)
                 if (persons::Human* h = persons::PoolPerson(id))
                     for (int32_t i = 0; i < 10; ++i) {
                         // Set inside the loop, ahead of each LevelUp, so none of the ten starts
                         // with a request mark that an earlier one left false. After the press all
                         // four marks have been written at least once for each person found.
                         h->requestDoneA_ = h->requestDoneB_ = h->requestDoneC_ = h->requestDoneD_ =
                             true;
                         h->LevelUp();
                     }
             return false;
         },
     .actText = u"決定キーごとに実行"},
    {.page = 1,
     .row = 7,
     .label = u"材料全部Lv+10",
     .kind = Kind::Action,
     .act =
         [](F&) {
             LevelUpMaterials(10);
             return false;
         },
     .actText = u"決定キーごとに実行"},
    {.page = 1,
     .row = 8,
     .label = u"人物画像チェック",
     .kind = Kind::Action,
     .act =
         [](F& f) {
             // The selections are put back to their start before the state changes, so the picture
             // check always opens on the first character and never on a choice left from an
             // earlier visit.
             f.charaSelect_ = F::CHARA_FIRST;
             f.selectHumanMenu_ = 0;
             f.selBodyLower_ = f.selBodyUpper_ = f.selHead_ = 0;
             f.state_ = F::STATE_CHARA_IMG;
             return false;
         },
     .actText = u"決定キーで表示"},
    SW(1, 9, u"FPSなどの情報表示", debugFPS_, false),
    ACT(1, 10, u"全棚最大&強菓子ｾｯﾄ", GameForm::SetFinal()),
    ACT(1, 11, u"新聞ｳｲﾝﾄﾞｳ呼出し", f.Push(SubForm::MakeNewsForm(NewsText(), String(u"見出し")))),
    ACT(1, 12, u"材料getｳｲﾝﾄﾞｳ(ｼﾛｯﾌﾟ)", f.Push(making::MakeGetNewMaterialForm(*SyrupMaterial()))),
    ACT(1, 13, u"経営計画全部出現", EveryPlan()),
    ACT(1, 14, u"限界99999", App().SetSaveInt(AppData::SAVEI_STATUS_PARAM_LIMIT, 99999)),

    // ---- page 2
    {.page = 2,
     .row = 1,
     .label = u"EDｸﾘｱﾎﾟｲﾝﾄ計算開始",
     .kind = Kind::Action,
     .act =
         [](F& f) {
             // The one row whose act returns true: once the clear point form is pushed, Run
             // reports it and the caller skips the rest of the frame.
             f.Push(windows::manage::MakeClearPointForm());
             return true;
         }},
    SW(2, 2, u"デバッグキー入力", debugKey_, false),
    SW(2, 3, u"全て更新しない", enableAllUpdate_, false),
    SW(2, 4, u"キャラを更新しない", enableHumanUpdate_, false),
    SW(2, 5, u"棚を更新しない", enableShelfUpdate_, false),
    SW(2, 6, u"お菓子を更新しない", enableSweetsUpdate_, false),
    SW(2, 7, u"生地を更新しない", enableDoughUpdate_, false),
    SW(2, 8, u"全画像を描画しない", enableDrawAll, false),
    SW(2, 9, u"ZSortを描画しない", enableDrawZSort, false),
    SW(2, 10, u"ﾃｰﾌﾞﾙとお菓子を描画しない", enableDrawTable, false),
    ACT(2, 11, u"ﾚｼﾋﾟを1つ追加",
        making::AddNewRecipe(data::ShopObjects::Get().shelf_[1].goods_, true)),
    SW(2, 12, u"メニュー時暗転", drawMenuBlack, false),

    // ---- page 3
    ACT(3, 1, u"ﾗﾎﾞ挑戦test",
        f.Push(SubForm::MakeOwnedWindow(WindowKinds::TYPE_LABO_EVENT_CHALLENGE,
                                        String(u"挑戦テスト")))),
    ACT(3, 2, u"ﾗﾎﾞ成功test",
        f.Push(SubForm::MakeOwnedWindow(WindowKinds::TYPE_LABO_EVENT_OK, String(u"成功テスト")))),
    ACT(3, 3, u"ﾗﾎﾞ失敗test",
        f.Push(SubForm::MakeOwnedWindow(WindowKinds::TYPE_LABO_EVENT_NG, String(u"失敗テスト")))),
    ACT(3, 4, u"キャラメイク", f.Push(windows::manage::MakeCharaMakeMenuForm())),
    ACT(3, 5, u"ﾌﾚﾝﾄﾞｷｬﾗ全削除", RemoveFriendPeople()),
    ACT(3, 6, u"全ｷｬﾗ満足度ﾗﾝﾀﾞﾑ", Friends([](int32_t, persons::Human& h) {
            // The lambda runs once for each friend found, so each gets draws of its own rather
            // than one value shared by all.
            h.money_lv_ = AppData::Random(99);
            h.satisfaction_ = AppData::Random(999);
            h.requestDoneA_ = h.requestDoneB_ = h.requestDoneC_ = h.requestDoneD_ = true;
        })),
};

#undef SW
#undef ACT

// The row of each place, found once.
using Places = std::array<std::array<const RowDef*, 56>, F::PAGES>;
// Built on the first call and only read afterwards. The pointers stay valid because kRows lives as
// long as the program. The 56 places hold rows 0 to 55, and 55 is the highest row in the table; a
// row 56 would need a larger array, as the fill does not check.
const Places& Index() {
    static const Places places = [] {
        // The braces set every place to null, which is how At tells a place without an entry from
        // a real row.
        Places p{};
        for (const RowDef& r : kRows)
            p[size_t(r.page)][size_t(r.row)] = &r;
        return p;
    }();
    return places;
}

// Null for a page or row out of range and also for a place without an entry, such as row 0.
// Callers test for null only, so they may pass the selection as it is.
const RowDef* At(int32_t page, int32_t row) {
    if (page < 0 || page >= F::PAGES || row < 0 || row >= F::kPageRows[size_t(page)])
        return nullptr;
    return Index()[size_t(page)][size_t(row)];
}

}  // namespace

namespace rows {

// Moves within 0 to count - 1 and wraps at both ends: with a count of 5, RIGHT from 4 gives 0 and
// LEFT from 0 gives 4. A larger jump past an end lands on the opposite end rather than going on by
// the remainder. An empty list gives 0, so the result is not always a valid index.
int32_t TalkStep(int32_t num, int32_t delta, int32_t count) {
    if (count <= 0)
        return 0;
    num += delta;
    if (num < 0)
        return count - 1;
    if (num >= count)
        return 0;
    return num;
}

// Position over last position, both from 0: the first of five reads 0/4. The lower bound makes an
// empty list read 0/0 instead of 0/-1.
String TalkValue(int32_t num, int32_t count) {
    return Num(num) + String(u"/") + Num(std::max(count - 1, 0));
}

// Sizes the pages and sets the texts that do not change. It has to run before FillValues, which
// writes into rows it expects to exist.
void MakeLabels(std::array<F::Page, F::PAGES>& pages) {
    for (int32_t p = 0; p < F::PAGES; ++p) {
        F::Page& page = pages[size_t(p)];
        page.assign(size_t(F::kPageRows[size_t(p)]), F::Row(String(u""), String(u"")));
        if (page.empty())
            continue;
        // Row 0 turns the pages and is set by hand: the left text goes back and the right one
        // forward. The first page has nothing before it, so its left text is empty.
        page[0].first = p == 0 ? String(u"") : String(u"前のページへ");
        page[0].second = String(u"次のページへ");
        for (int32_t r = 1; r < int32_t(page.size()); ++r)
            if (const RowDef* def = At(p, r)) {
                page[size_t(r)].first = Static(def->label);
                // The other kinds keep an empty value here; FillValues supplies theirs. A row
                // without an entry stays empty on both sides.
                if (def->kind == Kind::Action || def->kind == Kind::Inert)
                    page[size_t(r)].second = Static(def->actText);
            }
    }
}

// Walks the whole table, not just the page in view, so each page is current when it is turned to.
// The value functions must therefore work at any time, whichever page is open.
void FillValues(F& form, std::array<F::Page, F::PAGES>& pages) {
    // One remembered number for each table row, empty at first, so that the first pass makes every
    // text. The size check lets this happen once and leaves the memory alone on later calls.
    if (form.shownNumbers_.size() != std::size(kRows))
        form.shownNumbers_.assign(std::size(kRows), std::nullopt);
    for (const RowDef& def : kRows) {
        String& value = pages[size_t(def.page)][size_t(def.row)].second;
        switch (def.kind) {
            case Kind::Switch:
                value = OnOff(def.flag(), def.padded);
                break;
            case Kind::Adjust:
            case Kind::Custom:
                // With a number, the text is remade only when that number changes. Whatever value
                // reads must therefore show up in number too, or the text goes stale; the Talk row
                // packs two numbers into one for this.
                if (def.number) {
                    // A text made afresh each frame would allocate each frame.
                    auto& kept = form.shownNumbers_[size_t(&def - kRows)];
                    // The distance of def from the start of the table is its place in the memory,
                    // so def has to be the table's own entry and not a copy.
                    const int64_t n = def.number(form);
                    // The first test tells a row never shown from one whose number is 0. When it
                    // breaks out here, the text from an earlier pass stays in pages, so the same
                    // pages must be handed in each time.
                    if (kept && *kept == n)
                        break;
                    kept = n;
                    // The number decides whether to remake, the value function what to write: a
                    // stored year of 0 is remembered as 0 but written as year 1. Without a value
                    // function the bare number is the text.
                    value = def.value ? def.value(form) : Num(n);
                } else {
                    // Rows without a number are remade on each pass. In the table these are the ON
                    // and OFF rows that are not plain switches.
                    value = def.value(form);
                }
                break;
            case Kind::Action:
            case Kind::Inert:
                break;  // fixed texts, set with the labels
        }
    }
}

// Applies one frame's keys to the selected row. True means the rest of the frame is to be skipped,
// and only Action and Custom rows can give it. A place without an entry ignores the keys.
bool Run(F& form, int32_t page, int32_t row, const F::Keys& keys) {
    const RowDef* def = At(page, row);
    if (!def)
        return false;
    switch (def->kind) {
        case Kind::Switch:
            // Two separate tests, not one: LEFT and RIGHT in the same frame flip the flag twice
            // and leave it as it was.
            if (keys.left)
                def->flag() = !def->flag();
            if (keys.right)
                def->flag() = !def->flag();
            return false;
        case Kind::Adjust:
            if (def->decideFirst && def->act && keys.decide)
                def->act(form);
            // With both arrows down, LEFT is applied first. The two cancel out except at a bound:
            // month 1 stays put on LEFT and then moves to month 2 on RIGHT.
            if (keys.left)
                def->step(form, -1);
            if (keys.right)
                def->step(form, +1);
            if (!def->decideFirst && def->act && keys.decide)
                def->act(form);
            return false;
        case Kind::Action:
            // Without the decide key, act is not called at all and the arrows do nothing.
            return keys.decide && def->act(form);
        case Kind::Custom:
            return def->custom(form, keys);
        case Kind::Inert:
            return false;
    }
    return false;
}

}  // namespace rows

// ---- the contest-talk test

void DebugForm::SetConvCheck(int32_t id) {
    auto& avail = W().availConcours_;
    // Every contest is closed first, so afterwards only the ones the case names are open. The
    // earlier states are not kept anywhere here. Case 1, for example, leaves 5, 6, 7, 10 and 11 at
    // 4 and all the others at 0.
    avail.fill(0);
    auto open = [&](std::initializer_list<int32_t> ids) {
        for (int32_t i : ids)
            avail[size_t(i)] = 4;
    };
    // Counts from 0, so entry 0 is opened as well; the lists passed to open never name it.
    auto openTo = [&](int32_t last) {
        for (int32_t i = 0; i <= last; ++i)
            avail[size_t(i)] = 4;
    };
    // Cases 0 to 2 and 4 to 6 open only the contests they list, the others everything up to a last
    // one. The cases do not build on each other, because of the clearing above.
    switch (id) {
        case 0:
            open({2, 3, 4, 8, 9});
            break;
        case 1:
            open({5, 6, 7, 10, 11});
            break;
        case 2:
            open({12, 13});
            break;
        case 3:
            openTo(14);
            break;
        case 4:
            open({15});
            break;
        case 5:
            open({16});
            break;
        case 6:
            open({17});
            break;
        case 7:
            openTo(19);
            break;
        case 8:
            openTo(21);
            break;
        case 9:
            openTo(22);
            break;
        default:
            // An unknown case leaves all contests closed, and the flag below is still set.
            break;
    }
    contestConvCheckFlag_ = true;
}

}  // namespace game::debug
