#pragma once
// A fresh world with the 162 master pieces, a game-state object with a shop
// screen, and the windows the rules open on it, read off the form stack by
// kind and source text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/boot/FormManager.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubForm.h"
#include "tests/game/data/MasterFixture.h"
#include "tests/game/screen/OpenedWindows.h"

namespace sweetshop::test {

class MakingTest : public MasterTest {
  protected:
    MakingTest() {
        Game();
        game::sweets::MaterialList::Create();
        app_->frmGame_ = core::New<game::screen::GameForm>();
    }
    ~MakingTest() override {
        manager_->RemoveAllForms();
        if (app_)
            app_->frmGame_ = nullptr;
    }

    static game::state::WorldState& W() { return game::state::WorldState::Get(); }
    static game::sweets::WorldSweets& S() { return game::sweets::WorldSweets::Get(); }
    static game::save::HeldWorld& Held() { return game::save::HeldWorld::Get(); }
    static std::vector<int32_t> Ids(const game::sweets::WorldSweets::PieceList& list) {
        std::vector<int32_t> ids;
        for (const auto& m : list)
            ids.push_back(m->id_);
        return ids;
    }

    // The windows opened on the screen so far, first opened first.
    std::vector<OpenedWindow>& Opened() {
        for (auto& w : mark_.Since())
            opened_.push_back(std::move(w));
        return opened_;
    }

  private:
    core::Ref<game::boot::FormManager> manager_ = core::New<game::boot::FormManager>();
    WindowMark mark_;
    std::vector<OpenedWindow> opened_;
};

}  // namespace sweetshop::test
