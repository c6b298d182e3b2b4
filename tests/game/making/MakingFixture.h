#pragma once
// A fresh world with the 162 master pieces, a game-state object, the
// production seams reset, and the windows the rules open recorded by kind
// and source text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/making/ProductionWindows.h"
#include "game/save/SaveParts.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubForm.h"
#include "tests/game/data/MasterFixture.h"

namespace sweetshop::test {

class MakingTest : public MasterTest {
  protected:
    struct Opened {
        int32_t kind;
        std::string text;
        Ref<game::windows::SubForm> window;
    };

    MakingTest() {
        Game();
        game::sweets::MaterialList::Create();
        game::making::ProductionWindows::Get().open = [this](const Ref<game::windows::SubForm>& w,
                                                             int32_t kind, const String& text) {
            opened_.push_back({kind, U8(text), w});
        };
    }
    ~MakingTest() override { game::making::ProductionWindows::Reset(); }

    static game::state::WorldState& W() { return game::state::WorldState::Get(); }
    static game::sweets::WorldSweets& S() { return game::sweets::WorldSweets::Get(); }
    static game::save::HeldWorld& Held() { return game::save::HeldWorld::Get(); }
    static std::vector<int32_t> Ids(const game::sweets::WorldSweets::PieceList& list) {
        std::vector<int32_t> ids;
        for (const auto& m : list)
            ids.push_back(m->id_);
        return ids;
    }

    std::vector<Opened> opened_;
};

}  // namespace sweetshop::test
