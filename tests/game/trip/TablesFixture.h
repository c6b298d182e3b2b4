#pragma once
// A fresh world for the trip tables: the master-data fixture (world state,
// game context, scripted random source) with a new game's records, the
// window class's shared fields and the saved equipment slots at their
// defaults.

#include "game/save/SaveParts.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/data/MasterFixture.h"

namespace sweetshop::test {

class TablesTest : public MasterTest {
  protected:
    TablesTest() {
        Game();
        game::windows::SubFormShared::ResetToDefaults();
    }
    ~TablesTest() override { game::windows::SubFormShared::ResetToDefaults(); }

    static int32_t& Owned(int32_t id) {
        return game::state::WorldState::Get().haveEquipItemAll_[size_t(id)];
    }
    static void Equip(int32_t slot, int32_t id) {
        game::save::HeldWorld::Get().equipItemNow_[size_t(slot)] = id;
    }
};

}  // namespace sweetshop::test
