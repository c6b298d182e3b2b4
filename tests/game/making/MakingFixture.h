#pragma once
// A fresh world with the 162 master pieces, a game-state object with a shop
// screen, and the windows the rules open on it recorded by kind and source
// text (and dropped).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/screen/ScreenWindows.h"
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

    MakingTest() : watch_(opened_) {
        Game();
        game::sweets::MaterialList::Create();
        app_->frmGame_ = core::New<game::screen::GameForm>();
        game::screen::ScreenWindows::Install(&watch_);
    }
    ~MakingTest() override {
        game::screen::ScreenWindows::Install(nullptr);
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

    std::vector<Opened> opened_;

  private:
    struct Watch final : game::screen::ScreenWindows {
        explicit Watch(std::vector<Opened>& into) : into(into) {}
        void Open(game::screen::GameForm&, const Ref<game::windows::SubForm>& w, int32_t kind,
                  const String& text) override {
            into.push_back({kind, U8(text), w});
        }
        std::vector<Opened>& into;
    };
    Watch watch_;
};

}  // namespace sweetshop::test
