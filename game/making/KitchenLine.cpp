/*
 * Runs the dough pile and the list of sweets, both held by ShopObjects, with the refill gauge and
 * the shelf timers in WorldState. A sweet's available_ splits the one list: unset, it is still on
 * the belt; set, it sits in a basket numbered by kagoNo_. The rare count, removal and tray drawing
 * look basket sweets up by that number, so a removal has to close the gap it leaves.
 */
#include "game/making/KitchenLine.h"

#include <algorithm>
#include <array>

#include "game/data/ShopObjects.h"
#include "game/data/effect/SweetContext.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::making {

using data::Dough;
using data::ShopObjects;
using data::TempSucret;
using state::WorldState;

namespace {

constexpr int32_t kRefillAt = 4;     // a pile this small gains a piece every tick
constexpr int32_t kQuickGauge = 39;  // ... while the gauge is at most this
constexpr int32_t kTrayCap = 20;     // five trays are drawn at most

void AddPiece() {
    auto& pile = ShopObjects::Get().doughStock_;
    // The refill's constructor draws the rare chance.
    pile.emplace_back(Dough::DOUGH_X[8], Dough::DOUGH_Y[8], 8, int32_t(pile.size()), false);
    // Restarting the gauge here also keeps the second test in ChargeDoughStock from adding another
    // piece on the same tick.
    WorldState::Get().doughProductGauge_ = 0;
}

}  // namespace

// Appends without clearing, so the result is one piece per place only when the pile starts empty.
void ResetDough() {
    auto& pile = ShopObjects::Get().doughStock_;
    for (int32_t p = 0; p < Dough::PLACES; ++p)
        pile.emplace_back(Dough::DOUGH_X[size_t(p)], Dough::DOUGH_Y[size_t(p)], p);
}

void ChargeDoughStock() {
    WorldState& w = WorldState::Get();
    const size_t n = ShopObjects::Get().doughStock_.size();
    // The gauge stands still while the pile holds more than 8 pieces.
    if (n <= 8) {
        ++w.doughProductGauge_;
        // With 4 pieces and the gauge at 10, it steps to 11, a piece is added and the gauge
        // returns to 0. At 39 it steps to 40, so the pile waits for the full DOUGH_PRODUCT count
        // instead.
        if (n <= size_t(kRefillAt) && w.doughProductGauge_ <= kQuickGauge)
            AddPiece();
    }
    if (w.doughProductGauge_ > WorldState::DOUGH_PRODUCT)
        AddPiece();
}

void UpdateSucretStock() {
    // Runs before the refill, so a piece added on this tick is first updated on the next.
    ShopObjects::Get().UpdateDough();
    ChargeDoughStock();
}

// Takes the piece standing at the lowest place, whatever its position in the list; nothing happens
// when no place is occupied.
void RemoveFirstDough() {
    auto& pile = ShopObjects::Get().doughStock_;
    for (int32_t place = 0; place < Dough::PLACES; ++place)
        for (auto it = pile.begin(); it != pile.end(); ++it)
            if (it->nowPos_ == place) {
                pile.erase(it);
                return;
            }
}

void RemoveDough() {
    auto& pile = ShopObjects::Get().doughStock_;
    if (pile.empty())
        return;
    RemoveFirstDough();
    // Targets move up by one to fill the gap: 1, 2, 3 become 0, 1, 2. AddPiece relies on this when
    // it passes the pile's size as the next target.
    for (Dough& d : pile)
        --d.endPos_;
}

void UpdateSucretConveyor() {
    ShopObjects::Get().UpdateConveyor();
}

int32_t GetAvailableSucret() {
    int32_t n = 0;
    for (const TempSucret& s : ShopObjects::Get().sucretOnConveyor)
        n += s.available_ ? 1 : 0;
    return n;
}

int32_t GetAvailableSucretKindAmount(int32_t kind) {
    int32_t n = 0;
    for (const TempSucret& s : ShopObjects::Get().sucretOnConveyor)
        n += s.available_ && s.sucretKind_ == kind ? 1 : 0;
    return n;
}

// Counts belt and basket sweets alike, so it is never below GetAvailableSucretKindAmount for the
// same kind.
int32_t GetExistSucretKindAmount(int32_t kind) {
    int32_t n = 0;
    for (const TempSucret& s : ShopObjects::Get().sucretOnConveyor)
        n += s.sucretKind_ == kind ? 1 : 0;
    return n;
}

// Returns an index into the list, not a basket number; it holds only until the list changes.
int32_t GetKagoNoElement(int32_t kagoNo) {
    const auto& list = ShopObjects::Get().sucretOnConveyor;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].available_ && list[i].kagoNo_ == kagoNo)
            return int32_t(i);
    return kNoBasket;
}

void RemoveConveyorSucretKind(int32_t kind) {
    auto& list = ShopObjects::Get().sucretOnConveyor;
    int32_t basket = -1;
    for (const TempSucret& s : list)
        if (s.available_ && s.sucretKind_ == kind) {
            basket = s.kagoNo_;
            break;
        }
    const int32_t i = GetKagoNoElement(basket);
    // A list of 127 or more sweets cannot tell a real index from none; the
    // baskets never hold that many.
    if (i == kNoBasket)
        return;
    list.erase(list.begin() + i);
    // Keeps the numbers unbroken: after basket 1 of 0 to 3 is taken, 2 and 3 become 1 and 2.
    for (TempSucret& s : list)
        if (s.available_ && s.kagoNo_ > basket)
            s.SubKagoNo();
}

// An amount above the stock empties that kind and the remaining passes do nothing.
void RemoveConveyorSucretKind(int32_t kind, int32_t amount) {
    for (int32_t k = 0; k < amount; ++k)
        RemoveConveyorSucretKind(kind);
}

// Walks in basket order and looks only at the first takeAmount sweets of the kind. With kinds 2,
// 5, 2, 2 in baskets 0 to 3, asking for two of kind 2 checks baskets 0 and 2, so a rare sweet in
// basket 3 is not counted.
int32_t SeekRareSucretKind(int32_t kind, int32_t takeAmount) {
    const auto& list = ShopObjects::Get().sucretOnConveyor;
    int32_t seen = 0, rare = 0;
    const int32_t n = GetAvailableSucret();
    for (int32_t b = 0; b < n && seen < takeAmount; ++b) {
        const int32_t i = GetKagoNoElement(b);
        if (i == kNoBasket)
            continue;
        const TempSucret& s = list[size_t(i)];
        if (s.sucretKind_ == kind) {
            ++seen;
            rare += s.rare_ ? 1 : 0;
        }
    }
    return rare;
}

void CheckAndResetChargeTime() {
    WorldState& w = WorldState::Get();
    for (size_t i = 0; i < w.chargeAvailableShelf_.size(); ++i) {
        if (w.chargeAvailableShelf_[i]) {
            w.checkShelfNothingTime[i] = 0;
        } else if (++w.checkShelfNothingTime[i] > w.RESET_TIME) {
            w.chargeAvailableShelf_[i] = true;
            w.checkShelfNothingTime[i] = 0;
        }
    }
}

void DrawOven(Graphics* g) {
    for (const auto& oven : ShopObjects::Get().oven_)
        oven.Draw(g);
}

void DrawDoughAll(Graphics* g) {
    const auto& pile = ShopObjects::Get().doughStock_;
    // Drawn from the back of the list, so earlier pieces end up on top.
    for (auto it = pile.rbegin(); it != pile.rend(); ++it)
        it->Draw(g, it->x_, it->y_ + 8);
}

// Only belt sweets; those in baskets are left to DrawSucretStockAndTorei.
void DrawSucretOnConveyor(Graphics* g) {
    for (const TempSucret& s : ShopObjects::Get().sucretOnConveyor)
        if (!s.available_)
            s.Draw(g, s.x_, s.y_, s.frame_);
}

void DrawSucretStockAndTorei(Graphics* g) {
    const auto& list = ShopObjects::Get().sucretOnConveyor;
    // Basket sweets by number, without allocating: the numbers are 0..n-1.
    int32_t trays = 0;
    int32_t drawn = 0;
    for (int32_t b = 0; drawn < kTrayCap; ++b) {
        const int32_t i = GetKagoNoElement(b);
        if (i == kNoBasket)
            break;
        // Every fourth sweet starts a new tray, drawn first so the sweets lie over it. Trays rise
        // by 6: sweets 0, 4 and 8 put them at y 109, 103 and 97.
        if (drawn % 4 == 0) {
            data::effect::SweetContext::Game().DrawSeb(g, data::effect::SpriteSet::Com, 204.0f,
                                                       float(109 - 6 * trays), 85, 1);
            ++trays;
        }
        list[size_t(i)].Draw(g);
        ++drawn;
    }
}

void DrawStock(Graphics* g) {
    const int32_t n =
        state::AppData::GetInstance()->GetSaveInt(state::AppData::SAVEI_EXHIBITION_READY_SUCRET);
    data::effect::SweetContext& art = data::effect::SweetContext::Game();
    const data::effect::ImageSize box = art.Image(data::effect::SpriteSet::Box, 3);
    // A count from a damaged record is held to what the row of boxes can show.
    for (int32_t i = 0; i < std::min(n, 64); ++i)
        art.DrawImageScaled(g, data::effect::SpriteSet::Box, 3, float(184 + (i / 2) * 8),
                            float(103 + (i % 2) * 7), float(box.w), float(box.h));
}

}  // namespace game::making
