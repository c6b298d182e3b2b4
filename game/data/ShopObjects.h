#pragma once
// The world state's shop objects: the seven shelves and the four ovens as
// fixed values at their places, the friend shop's shelf, the conveyor sweets,
// the dough stock and the shop screen's particle lists, kept in the world's
// part of this folder, so a new world (a load, a test) starts from the
// title's set-up.

#include <array>
#include <vector>

#include "framework/core/InputStream.h"
#include "framework/core/OutputStream.h"
#include "game/data/Dough.h"
#include "game/data/Oven.h"
#include "game/data/Shelf.h"
#include "game/data/TempSucret.h"
#include "game/data/effect/Effect.h"
#include "game/data/effect/EffectList.h"
#include "game/state/WorldState.h"

namespace game::data {

struct ShopObjects {
    static constexpr int32_t SHELVES = 7;
    static constexpr int32_t OVENS = 4;

    // The title's shelves, kind 1 at their places; the index is the shelf id.
    std::array<Shelf, SHELVES> shelf_{
        Shelf(0, 20, 164, 1), Shelf(1, 60, 164, 1), Shelf(2, 140, 164, 1), Shelf(3, 180, 164, 1),
        Shelf(4, 20, 128, 1), Shelf(5, 60, 128, 1), Shelf(6, 100, 128, 1)};
    Shelf temp_shelf_friend{0, 0, 0, 0};  // a friend's shop, drawn in its window
    std::array<Oven, OVENS> oven_{Oven(state::WorldState::OVEN0_X, state::WorldState::OVEN0_Y),
                                  Oven(state::WorldState::OVEN1_X, state::WorldState::OVEN1_Y),
                                  Oven(state::WorldState::OVEN2_X, state::WorldState::OVEN2_Y),
                                  Oven(state::WorldState::OVEN3_X, state::WorldState::OVEN3_Y)};
    std::vector<Dough> doughStock_;                 // the first piece is taken next
    std::vector<TempSucret> sucretOnConveyor;       // in arrival order
    effect::EffectList effectBurstMedal_;           // the shop screen's medal bursts
    std::vector<effect::Effect> effectTrendPoint_;  // the trend-point crystals

    // Sweets the conveyor holds with no growing: more than a day's ovens
    // leave on it at once.
    static constexpr size_t kConveyorRoom = 64;
    // The pile at its fullest: the refill adds a piece only while it holds
    // fewer than its places, and a rare piece takes the place of another.
    static constexpr size_t kDoughRoom = size_t(Dough::PLACES);
    ShopObjects() {
        sucretOnConveyor.reserve(kConveyorRoom);
        doughStock_.reserve(kDoughRoom);
    }

    // The current world's.
    static ShopObjects& Get() { return state::WorldState::Get().Part<ShopObjects>(); }

    // Sweets waiting in the basket (GameForm::GetAvailableSucret).
    int32_t WaitingSweets() const;
    // One tick of the conveyor: every sweet in list order. A sweet that
    // erases itself leaves at once, and the one that moves into its place
    // is not updated in this pass.
    void UpdateConveyor();
    // One tick of the dough pile, every piece in order.
    void UpdateDough();

    // The game record's lists: a 32-bit count, then that many records. A
    // list reader builds the list aside and replaces the held one only when
    // all of it was read; a count the blob cannot hold is refused before
    // anything is made (IOException). The shelves are read in place into the
    // first count shelves (the loader reads into a fresh world), then every
    // shelf's trend bonus is recomputed.
    // Nothing calls these six but their tests: the save's blob table reads and
    // writes these lists itself.
    void WriteShelves(java::io::OutputStream& os) const;
    void ReadShelves(java::io::InputStream& is);
    void WriteConveyor(java::io::OutputStream& os) const;
    void ReadConveyor(java::io::InputStream& is);
    void WriteDough(java::io::OutputStream& os) const;
    void ReadDough(java::io::InputStream& is);
};

// A new sweet at the end of the conveyor list. The shop screen's own rule,
// kept here so that the ovens below it can put their sweets out with it.
void AddSucretConveyor(int32_t xt, int32_t yt, int32_t sucretKind, bool rare);

}  // namespace game::data
