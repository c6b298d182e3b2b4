// The place window's customer pages: who can come to the place under the
// cursor, and one customer's panel (met or not, the word-of-mouth levels
// they come at, the sweet they like and their three treasures, each hidden
// until discovered).

#include <algorithm>

#include "framework/render/Graphics.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Character.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/trip/MoveItem.h"
#include "game/trip/MoveSalesCustomer.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripState.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/ShopWindows.h"
#include "game/windows/travel/TripPlanWindows.h"

namespace game::windows::travel {

namespace {

using boot::MyFormBase;
using state::AppData;
using state::WorldState;
using tovel::vanta::ui::Graphics;
namespace parts = manage::parts;
namespace tables = state::tables;

// Fills the shared list of customers for the selected place and paints the panel of one of them.
// SetNowAppearCustomer has to run again after thisPlaceIdSelect_ changes, because the page count
// and the ids that pages refer to come from the list it leaves in the shared travel state.
// DrawAppearCustomerInfo takes a customer id and builds the panel from the small helpers. For a
// discovered rank, Treasures asks CustomerTreasure what the reward is and turns the returned genre
// and value into an icon and a text.
constexpr int32_t SEB_CUSTOMER = 233, SEB_RANK = 218, SEB_FOUND = 221, SEB_LIKE = 361;
constexpr int32_t EFF_STAGES = 76, EFF_REWARD_ICON = 52;
constexpr int32_t kBlack = AppData::COLOR_TEXT_BLACK;
// Indexed by rank, 0 to 2. The same rank also indexes the customer's item list and the discovery
// flags, so the order here has to match theirs.
constexpr int32_t kRankKinds[3] = {game::trip::MoveSellOccurence::KIND_GET_ITEM_NORMAL,
                                   game::trip::MoveSellOccurence::KIND_GET_ITEM_UNCOMMON,
                                   game::trip::MoveSellOccurence::KIND_GET_ITEM_RARE};

String Lit(std::u16string_view s) {
    return String::Static(s.data(), int32_t(s.size()));
}

// Draws nothing when either the app instance or the raw graphics is missing, so callers need no
// check of their own.
void Hasen(const Paint& g, int32_t x, int32_t y, int32_t width) {
    AppData* app = AppData::GetInstance();
    if (Graphics* gr = g->GetGraphics(); app && gr)
        app->DrawHasen(gr, x, y, width, 1);
}

// Out-of-range input counts as undiscovered. A negative chara is rejected before the cast, while a
// negative rank turns into a huge size_t and fails the size check.
bool Discovered(int32_t chara, int32_t rank) {
    const auto& found = WorldState::Get().moveSellDiscoverItem_;
    return chara >= 0 && size_t(chara) < found.size() &&
           size_t(rank) < found[size_t(chara)].size() && found[size_t(chara)][size_t(rank)];
}

void StageStrip(const Paint& g, int32_t place, int32_t chara) {
    parts::Sprite(g, parts::EFFECT, 33, 100, EFF_STAGES, 0);
    // Index 0 stands for level 1. The result is read without a bounds check, so it must hold five
    // entries.
    const auto comes = game::trip::MoveSalesCustomer::GetAppearKutikomiLevel(place, chara);
    // Frame 0 is the whole strip; frame L goes on top for a level at which the customer does not
    // come. Level 3, for instance, lands at x = 93 + 22 * 2 = 137.
    for (int32_t L = 1; L <= 5; ++L)
        if (!comes[size_t(L - 1)])
            parts::Sprite(g, parts::EFFECT, 93 + 22 * (L - 1), 101, EFF_STAGES, L);
}

void LikedSweet(const Paint& g, int32_t chara) {
    state::drawing::DrawSetRunning(*g, state::GameContext::Current().resCom_.get(), 0, 165,
                                   SEB_LIKE);
    const game::trip::MoveLikeSweets s = game::trip::MoveSalesCustomer::GetLikeSweets(chara);
    const int32_t kind = game::trip::MoveSalesCustomer::GetCharaLikeType(chara);
    // The size set below stays on the shared paint, so the old one is kept and put back at the
    // end.
    const int32_t kept = g->FontSize();
    g->SetColor(tables::COLOR_TEXT_BLUE);
    if (Graphics* gr = g->GetGraphics()) {
        sweets::Sweets::DrawSweetIcon(gr, s.sweet_, 95, 182);
        sweets::Sweets::DrawTexIcon(gr, s.tex_, 159, 182);
    }
    g->SetFontSize(10);
    // The cache key is the liked kind alone, which is enough because the builder depends on
    // nothing else.
    static manage::CachedText kindCache;
    const String& kindName =
        kindCache.Get(kind, [kind] { return data::Character::GetNameFromKind(kind); });
    // Japanese names are centred as one line on x = 64. Other languages get a box 50 wide from x =
    // 40, whose middle, 65, falls in nearly the same spot.
    if (MyFormBase::Jp())
        parts::Text(g, kindName, 64, 182, Graphics::ANCHOR_CENTER, tables::ColorOfRGB(42, 37, 33));
    else
        g->DrawTextBox(kindName, 40, 179, 50, 16, tables::ColorOfRGB(42, 37, 33), 0,
                       Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    parts::Sprite(g, parts::BOX, 30, 184, 0, kind);
    parts::FormattedText(g, u"8", sweets::Sweets::GetSweetInfo(s.sweet_), 128, 182,
                         Graphics::ANCHOR_CENTER, kBlack);
    parts::FormattedText(g, u"8", sweets::Sweets::GetTexInfo(s.tex_), 192, 182,
                         Graphics::ANCHOR_CENTER, kBlack);
    g->SetFontSize(kept);
}

void Treasures(const Paint& g, int32_t chara) {
    static constexpr int32_t kRowY[3] = {114, 131, 148}, kMarkY[3] = {116, 134, 152};
    // One cache per row. The key built below leaves the rank out, so the rows are kept apart by
    // the array index.
    static manage::CachedText texts[3];
    const int32_t kept = g->FontSize();
    if (!MyFormBase::Jp())
        g->SetFontSize(10);
    for (int32_t rank = 0; rank < 3; ++rank) {
        const int32_t y = kRowY[rank];
        // The early continue also skips the reward icon and the found mark, so a hidden row shows
        // just the question marks and its rank icon.
        if (!Discovered(chara, rank)) {
            parts::Text(g, Lit(u"？？？？"), 132, y + 2, Graphics::ANCHOR_CENTER, kBlack);
            continue;
        }
        const TreasureRow row = CustomerTreasure(chara, rank);
        if (row.genre != -1) {
            // Packs genre and value into one key: genre 1 with value 42 gives 100042. Keys stay
            // distinct while values lie between 0 and 99999. Widening before the multiplication
            // keeps the sum out of 32-bit range trouble.
            const String& text = texts[rank].Get(int64_t(row.genre) * 100000 + row.value, [&] {
                switch (row.genre) {
                    case game::trip::MoveSellOccurence::TRESURE_GENRE_ITEM:
                        return game::trip::MoveItem::GetName(row.value);
                    case game::trip::MoveSellOccurence::TRESURE_GENRE_MEDAL:
                        return MyFormBase::LT(Lit(u"満足ﾒﾀﾞﾙ<0>枚"), int64_t(row.value));
                    default:
                        return game::trip::MoveSellOccurence::GetEventName(row.value);
                }
            });
            // Items use frame 0, medals frame 2 and events frame 1, matching the switch above,
            // where events are the default case.
            const int32_t icon = row.genre == game::trip::MoveSellOccurence::TRESURE_GENRE_ITEM ? 0
                                 : row.genre == game::trip::MoveSellOccurence::TRESURE_GENRE_MEDAL
                                     ? 2
                                     : 1;
            parts::Sprite(g, parts::EFFECT, 78, y, EFF_REWARD_ICON, icon);
            parts::Text(g, text, 132, y + 2, Graphics::ANCHOR_CENTER, kBlack);
        }
        // Outside the genre test on purpose of layout: a discovered rank gets its mark even when
        // CustomerTreasure returned no reward.
        parts::Sprite(g, parts::COM, 170, kMarkY[rank], SEB_FOUND, 0);
    }
    // Rank icons come in a separate pass, since the loop above leaves undiscovered rows early and
    // they need their icon too.
    for (int32_t rank = 0; rank < 3; ++rank)
        parts::Sprite(g, parts::COM, 56, kRowY[rank], SEB_RANK, rank);
    g->SetFontSize(kept);
}

}  // namespace

// The table index is the customer id and a nonzero entry means they can come. A table of 0, 1, 0,
// 1 gives the list 1, 3, then -1 in the remaining slots, with scrollMax_ at 2. Collection stops
// when the list is full, so further customers are dropped.
void SetNowAppearCustomer() {
    auto& t = SubForm::Shared().travel;
    // Clears ids left from the previous place; -1 marks an empty slot, which the drawing code
    // skips.
    t.nowPlaceAppearCustomer_.fill(-1);
    const auto table = game::trip::MoveSalesCustomer::GetPlaceCustomerAll(t.thisPlaceIdSelect_);
    int32_t n = 0;
    for (size_t j = 0; j < table.size() && n < int32_t(t.nowPlaceAppearCustomer_.size()); ++j)
        if (table[j] != 0)
            t.nowPlaceAppearCustomer_[size_t(n++)] = int32_t(j);
    // Page 0 belongs to the place itself and pages 1 to n to the customers, so n is the last valid
    // page and not one past it.
    t.scrollMax_ = n;
    auto& page = SubForm::Shared().core.scrollPageNow_;
    // A page beyond the new list is pulled back: page 5 with three customers becomes 3. A smaller
    // page is left alone.
    page = std::min(page, n);
}

// The first match wins: medals, then an event, then the carried item. The tests differ because the
// empty values do: a medal count must be above 0, event id 0 is valid, and an item is absent at
// -1. With no match both fields are -1. A rank outside 0 to 2 is clamped, so 5 is treated as 2.
TreasureRow CustomerTreasure(int32_t charaId, int32_t rank) {
    const int32_t kind = kRankKinds[std::clamp(rank, 0, 2)];
    if (const int32_t m = game::trip::MoveSellOccurence::CheckRewardMedalEvent(kind, charaId);
        m > 0)
        return {game::trip::MoveSellOccurence::TRESURE_GENRE_MEDAL, m};
    if (const int32_t e = game::trip::MoveSellOccurence::CheckRewardTresureEvent(kind, charaId);
        e >= 0)
        return {game::trip::MoveSellOccurence::TRESURE_GENRE_EVENT, e};
    const auto items = game::trip::MoveSalesCustomer::GetHaveItem(charaId);
    if (const int32_t item = items[size_t(std::clamp(rank, 0, 2))]; item != -1)
        return {game::trip::MoveSellOccurence::TRESURE_GENRE_ITEM, item};
    return {-1, -1};
}

// Being met decides the name, portrait and caption. The level strip, liked sweet and treasure rows
// are drawn either way, and Treasures applies its own discovery test per rank. An id outside the
// discovery list counts as not met.
void DrawAppearCustomerInfo(const Paint& g, int32_t placeId, int32_t charaId) {
    const auto& met = WorldState::Get().moveSellDiscoverCustomer_;
    const bool known = charaId >= 0 && size_t(charaId) < met.size() && met[size_t(charaId)];
    static manage::CachedText nameCache, captionCache;
    if (known) {
        parts::Text(
            g,
            nameCache.Get(charaId,
                          [charaId] { return game::trip::MoveSalesCustomer::GetName(charaId); }),
            122, 85, Graphics::ANCHOR_CENTER, kBlack);
        StageStrip(g, placeId, charaId);
        parts::Sprite(g, parts::COM, 57, 78, SEB_CUSTOMER, charaId);
        parts::FormattedText(
            g, u"10",
            captionCache.Get(
                charaId, [charaId] { return game::trip::MoveSalesCustomer::GetCaption(charaId); }),
            120, 203, Graphics::ANCHOR_CENTER, kBlack);
    } else {
        parts::FormattedText(g, u"10", Lit(u"？？？？"), 122, 85, Graphics::ANCHOR_CENTER, kBlack);
        // Frame 0 serves as the portrait of an unmet customer, and no caption is drawn in this
        // branch.
        parts::Sprite(g, parts::COM, 57, 78, SEB_CUSTOMER, 0);
        StageStrip(g, placeId, charaId);
    }
    LikedSweet(g, charaId);
    // The two rules at y = 112 and 164 enclose the treasure rows, which start at 114, 131 and 148.
    Hasen(g, 25, 112, 189);
    Hasen(g, 25, 164, 189);
    Treasures(g, charaId);
}

}  // namespace game::windows::travel
