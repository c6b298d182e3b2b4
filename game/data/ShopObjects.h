#pragma once
// The world state's shop objects: the conveyor sweets and the dough stock,
// kept as values in the world's part of this folder, so a new world (a load,
// a test) starts with none.

#include <vector>

#include "framework/core/InputStream.h"
#include "framework/core/OutputStream.h"

#include "game/data/Dough.h"
#include "game/data/TempSucret.h"
#include "game/state/WorldState.h"

namespace game::data {

struct ShopObjects {
    std::vector<Dough> doughStock_;            // the first piece is taken next
    std::vector<TempSucret> sucretOnConveyor;  // in arrival order

    // The current world's.
    static ShopObjects& Get() { return main::WorldState::Get().Part<ShopObjects>(); }

    // Sweets waiting in the basket (GameForm::GetAvailableSucret).
    int32_t WaitingSweets() const;

    // The game record's lists: a 32-bit count, then that many records. A
    // reader builds the list aside and replaces the held one only when all
    // of it was read; a count the blob cannot hold is refused before
    // anything is made (IOException).
    void WriteConveyor(java::io::OutputStream& os) const;
    void ReadConveyor(java::io::InputStream& is);
    void WriteDough(java::io::OutputStream& os) const;
    void ReadDough(java::io::InputStream& is);
};

}  // namespace game::data
