// The trip log's texts, and the names of places and reward events.
#include <algorithm>
#include <span>
#include <utility>

#include "framework/net/TovelText.h"
#include "game/state/WorldState.h"
#include "game/trip/MoveItem.h"
#include "game/trip/MoveSalesCustomer.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripTableData.h"

namespace game::trip {

namespace {

using core::String;
using tables::LogKind;

// The game's text look-up: the pattern in the current language with "<0>",
// "<1>" filled from the TAB-separated arguments.
String Lt(const String& text, const String& args = String(u"")) {
    // Both strings go through unchanged. A pattern without slots can use the default empty
    // argument string, and a second argument has to be joined to the first with a TAB by the
    // caller.
    return tovel::vanta::net::TovelText::LT(text, args);
}

String Decimal(int64_t v) {
    core::StringBuilder sb;
    sb.Append(v);
    return sb.ToString();
}

// Word of mouth each stage level 1..5 needs, by place.
constexpr std::array<std::array<int32_t, 5>, MoveSellOccurence::PLACE_ALL> kStageNeed{{
    {0, 5, 25, 80, 150},
    {0, 10, 40, 120, 200},
    {0, 20, 60, 150, 250},
    {0, 30, 80, 180, 300},
    {0, 50, 100, 220, 350},
    {0, 60, 120, 270, 440},
    {0, 70, 140, 300, 470},
    {0, 80, 180, 350, 550},
    {0, 160, 340, 580, 750},
    {0, 250, 500, 770, 950},
    {0, 300, 650, 999, 1500},
}};

using Pair = std::pair<int32_t, int32_t>;  // customer, answer

// Treasure rewards by rarity (kinds 36, 39, 40): customer -> reward event.
constexpr Pair kEventNormal[] = {{17, 15}, {29, 0},  {45, 0}, {48, 8}, {50, 0}, {55, 0},
                                 {64, 12}, {70, 17}, {80, 1}, {91, 6}, {92, 10}};
// A customer may stand in several rarity tables with different events. Customer 4 is missing from
// the normal table, has event 0 here and event 7 in the rare one, so a look-up needs the rarity as
// well as the customer.
constexpr Pair kEventUncommon[] = {
    {1, 6},   {4, 0},   {13, 7},  {15, 11}, {16, 0},  {19, 3},  {24, 15}, {32, 0},  {36, 16},
    {37, 11}, {45, 16}, {49, 12}, {54, 16}, {60, 0},  {64, 13}, {65, 8},  {67, 12}, {68, 4},
    {71, 9},  {72, 1},  {75, 1},  {86, 18}, {88, 14}, {93, 18}, {94, 2},  {96, 14}};
constexpr Pair kEventRare[] = {
    {2, 2},   {4, 7},   {7, 0},  {8, 0},   {9, 0},  {11, 3},  {13, 0},  {18, 0},  {20, 2},
    {21, 4},  {23, 3},  {24, 1}, {25, 12}, {27, 0}, {28, 8},  {29, 12}, {30, 4},  {34, 0},
    {37, 13}, {47, 2},  {48, 2}, {52, 1},  {53, 4}, {54, 17}, {62, 1},  {63, 13}, {66, 9},
    {67, 5},  {69, 17}, {73, 5}, {74, 2},  {77, 2}, {78, 2},  {84, 10}, {89, 2},  {90, 2}};
// Customer -> satisfaction medals.
constexpr Pair kMedalNormal[] = {{4, 1},  {7, 1},  {9, 1},  {10, 3}, {14, 1}, {18, 1},
                                 {22, 1}, {31, 2}, {40, 2}, {41, 2}, {42, 6}, {43, 2},
                                 {44, 2}, {46, 2}, {52, 2}, {56, 2}, {58, 3}, {61, 3},
                                 {62, 3}, {66, 3}, {77, 5}, {82, 3}, {85, 3}, {96, 5}};
constexpr Pair kMedalUncommon[] = {{6, 1},  {8, 2},  {9, 2},   {10, 5}, {11, 1}, {20, 5}, {21, 2},
                                   {27, 2}, {33, 2}, {34, 2},  {39, 2}, {40, 6}, {41, 6}, {42, 8},
                                   {43, 5}, {44, 5}, {46, 8},  {47, 2}, {51, 2}, {56, 3}, {63, 3},
                                   {69, 3}, {87, 3}, {91, 30}, {92, 30}};
constexpr Pair kMedalRare[] = {{5, 1},   {6, 2},   {14, 3},  {36, 6},  {39, 8},  {40, 10},
                               {41, 10}, {43, 10}, {44, 10}, {49, 2},  {55, 3},  {65, 8},
                               {68, 10}, {70, 15}, {81, 7},  {83, 10}, {93, 10}, {94, 20}};

// Linear scan that returns the first match. Event 0 is a real answer in the tables above, so a
// missing customer has to be -1, and callers must test for >= 0 rather than for non-zero when they
// look up events.
int32_t Find(std::span<const Pair> table, int32_t customer) {
    for (const Pair& p : table)
        if (p.first == customer)
            return p.second;
    return -1;
}

// Rarity 0, 1, 2 of a treasure kind; -1 for another kind.
int32_t Rarity(int32_t kind) {
    // The result doubles as an index: it picks the reward table, the column of the discovery marks
    // and the slot of a customer's held items. Callers must rule out -1 before indexing with it.
    switch (kind) {
        case MoveSellOccurence::KIND_GET_ITEM_NORMAL:
            return 0;
        case MoveSellOccurence::KIND_GET_ITEM_UNCOMMON:
            return 1;
        case MoveSellOccurence::KIND_GET_ITEM_RARE:
            return 2;
        default:
            return -1;
    }
}

// Tells whether the world state has marked this customer's treasure of this rarity as found. A
// customer or rarity outside the stored marks counts as not found, so a short or empty table hides
// rewards instead of being read past its end.
bool Discovered(int32_t customer, int32_t rarity) {
    const auto& marks = state::WorldState::Get().moveSellDiscoverItem_;
    if (customer < 0 || size_t(customer) >= marks.size() || rarity < 0)
        return false;
    const auto& row = marks[size_t(customer)];
    return size_t(rarity) < row.size() && row[size_t(rarity)];
}

// Keeps the failing id visible in the log line, so a text that cannot be built is still traceable
// to its table row.
String Fallback(int32_t textId) {
    return String(u"未設定のテキスト id:") + Decimal(textId);
}

}  // namespace

// For place 1, whose row is 0, 10, 40, 120, 200, a word of mouth of 45 fails 200 and 120, passes
// 40 at k = 2 and gives level 3. Below 10, or for an unknown place, the level is 1.
int32_t MoveSellOccurence::GetStageLv(int32_t tempKutikomi, int32_t placeId) {
    if (placeId < 0 || placeId >= PLACE_ALL)
        return 1;
    const auto& need = kStageNeed[size_t(placeId)];
    // Going from the top down makes the first threshold met the highest one. This relies on each
    // row rising from left to right. Entry 0 is not compared, because level 1 is the result when
    // nothing else matches.
    for (int32_t k = 4; k >= 1; --k)
        if (tempKutikomi >= need[size_t(k)])
            return k + 1;
    return 1;
}

// The reference points into the constant table, so it stays valid for the whole run. An unknown
// place gets the row of place 0, so the index is always in range.
const std::array<int32_t, 5>& MoveSellOccurence::GetStageNeed(int32_t placeId) {
    return kStageNeed[size_t(placeId >= 0 && placeId < PLACE_ALL ? placeId : 0)];
}

// Gives -1 both for a kind that is no treasure and for a customer without an event at that rarity;
// the caller cannot tell the two apart.
int32_t MoveSellOccurence::CheckRewardTresureEvent(int32_t rareKind, int32_t customerId) {
    switch (Rarity(rareKind)) {
        case 0:
            return Find(kEventNormal, customerId);
        case 1:
            return Find(kEventUncommon, customerId);
        case 2:
            return Find(kEventRare, customerId);
        default:
            return -1;
    }
}

// The answer is a number of medals, not an id. The tables hold only positive amounts, so a result
// above 0 means that medals are the reward.
int32_t MoveSellOccurence::CheckRewardMedalEvent(int32_t rareKind, int32_t customerId) {
    switch (Rarity(rareKind)) {
        case 0:
            return Find(kMedalNormal, customerId);
        case 1:
            return Find(kMedalUncommon, customerId);
        case 2:
            return Find(kMedalRare, customerId);
        default:
            return -1;
    }
}

// An id of -1, the answer for no event, ends up here as an empty name.
core::String MoveSellOccurence::GetEventName(int32_t id) {
    if (id < 0 || id >= int32_t(tables::kRewards.size()))
        return String(u"");
    const auto& r = tables::kRewards[size_t(id)];
    const String pattern = tables::Text(r.pattern);
    // Only rows flagged as translated go through the look-up with their argument filled in; the
    // others return their pattern as it is.
    return r.translated ? Lt(pattern, tables::Text(r.argument)) : pattern;
}

core::String MoveSellOccurence::GetPlaceName(int32_t placeId) {
    if (placeId < 0 || placeId >= PLACE_ALL)
        return String(u"");
    return tables::Text(tables::kPlaces[size_t(placeId)].name);
}

core::String MoveSellOccurence::GetPlaceCaption(int32_t placeId) {
    if (placeId < 0 || placeId >= PLACE_ALL)
        return String(u"");
    return tables::Text(tables::kPlaces[size_t(placeId)].caption);
}

// Works the reward out again from kind and customer instead of reading the stored reward fields.
// Medals come first, then an event, then a held item. Customer 4 gives 1 medal at normal rarity,
// but event 0 at uncommon, where the medal table has no entry for them.
core::String MoveSellOccurence::TreasureText(const String& tail) const {
    const int32_t customer = comeCustomerId_;
    const int32_t rarity = Rarity(kind_);
    int32_t a = -1, item = -1, e = -1;
    const int32_t m = CheckRewardMedalEvent(kind_, customer);
    if (m > 0) {
        a = 2;
    } else {
        e = CheckRewardTresureEvent(kind_, customer);
        if (e >= 0)
            a = 1;
    }
    // The rarity test matters because the rarity indexes the held items below, and a kind that is
    // no treasure also arrives here with a still at -1.
    if (a == -1 && rarity >= 0) {
        const std::array<int32_t, 3> held = MoveSalesCustomer::GetHaveItem(customer);
        // Slot 0 alone decides whether the customer has items at all; the slot of the actual
        // rarity is then used without a further test.
        if (held[0] != -1) {
            a = 0;
            item = held[size_t(rarity)];
        }
    }
    // The question marks stay until the reward is discovered, so the log does not give away what a
    // customer can bring.
    String reward(u"？？？？");
    if (Discovered(customer, rarity)) {
        switch (a) {
            case 2:
                reward = Lt(String(u"満足ﾒﾀﾞﾙ <0>枚"), Decimal(m));
                break;
            case 1:
                reward = Lt(GetEventName(e));
                break;
            case 0:
                reward = Lt(MoveItem::GetName(item));
                break;
            default:
                reward = String(u"");
                break;
        }
    }
    // The row's text is appended after the coloured reward and has no slot for it, unlike the
    // other kinds, where the pattern wraps its argument.
    return String(u"<co=1156FF>") + reward + String(u"</co>") + Lt(tail);
}

// The row's kind decides which of this event's fields fill the pattern. Only a sale uses first,
// which should be the timeline's event 0, since the stored form keeps the sweets' names in that
// record alone.
core::String MoveSellOccurence::GetTextFromTextId(int32_t textId,
                                                  const MoveSellOccurence* first) const {
    if (textId < 0 || textId >= int32_t(tables::kLogTexts.size()))
        return Fallback(textId);
    const auto& row = tables::kLogTexts[size_t(textId)];
    const String pattern = tables::Text(row.text);
    switch (row.kind) {
        case LogKind::Fixed:
            return pattern;
        case LogKind::Fallback:
            return Fallback(textId);
        case LogKind::Place:
            if (placeID_ < 0 || placeID_ >= PLACE_ALL)
                return Fallback(textId);
            return tables::Text(tables::kPlaces[size_t(placeID_)].timed);
        case LogKind::Sale: {
            String name(u"");
            // Without a first event, or with a sweet number outside 1 to 3, the name stays empty
            // and the line still shows the amount.
            if (first) {
                if (buySweetId_ == 1)
                    name = first->sucretName_1;
                else if (buySweetId_ == 2)
                    name = first->sucretName_2;
                else if (buySweetId_ == 3)
                    name = first->sucretName_3;
            }
            if (name.IsNull())
                name = String(u"");
            return Lt(pattern, name + String(u"\t") + Decimal(buySweetsAmount_));
        }
        case LogKind::Arrival:
        case LogKind::CallIn: {
            // Type and name form one single argument with no TAB between them, so both land in the
            // same slot, and only the type is coloured.
            const String who = String(u"<co=0000FF>") +
                               Lt(MoveSalesCustomer::GetTypeName(comeCustomerType_)) +
                               String(u"</co>") + Lt(MoveSalesCustomer::GetName(comeCustomerId_));
            return Lt(pattern, who);
        }
        case LogKind::Departure: {
            constexpr int32_t kSpace = 10;
            const String place =
                placeID_ == kSpace ? Lt(String(u"宇宙ｽﾃｰｼｮﾝ")) : GetPlaceName(placeID_);
            return Lt(pattern, place);
        }
        case LogKind::Stage:
            // The level is derived from the word of mouth at this event, not taken from the stored
            // stageLv_.
            return Lt(pattern, Decimal(GetStageLv(nowKutikomi_, placeID_)));
        case LogKind::Treasure:
            return TreasureText(pattern);
    }
    return Fallback(textId);
}

}  // namespace game::trip
