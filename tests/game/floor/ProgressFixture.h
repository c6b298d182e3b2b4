#pragma once
// The progression's rules over a started game: the shop screen as the
// windows' owner (recorded in push order with kind, text and speaker), the
// kitchen and trip answers recorded, and AppData::Random scripted.

#include <string>
#include <vector>

#include "game/screen/GameForm.h"
#include "game/screen/MakingCalls.h"
#include "game/screen/ProgressLinks.h"
#include "game/screen/TickCalls.h"
#include "game/screen/TripCalls.h"
#include "tests/game/floor/VisitFixture.h"
#include "tests/game/screen/FloorFixture.h"

namespace sweetshop::test {

using game::main::GameForm;
using game::main::ProgressLinks;
using game::main::WindowKinds;
using Windows = floor::WindowStack;

// The kitchen's, the owned items' and the trip's answers.
class Neighbours final : public game::main::MakingCalls,
                         public game::main::TickCalls,
                         public game::main::TripCalls {
  public:
    Neighbours() {
        game::main::MakingCalls::Install(this);
        game::main::TickCalls::Install(this);
        game::main::TripCalls::Install(this);
    }
    ~Neighbours() override {
        game::main::MakingCalls::Install(nullptr);
        game::main::TickCalls::Install(nullptr);
        game::main::TripCalls::Install(nullptr);
    }
    void AddItemStock(int32_t id, int32_t amount) override {
        stocked.push_back(id);
        game::main::WorldState::Get().shop_item_stock[size_t(id)] += amount;
    }
    int32_t GetKindItem(int32_t kind) override { return kind == 6 ? tableItems : 0; }
    bool CheckHaveItem(int32_t id) override { return id == 40 && shopSign; }
    int32_t GetMoveSaleLv() override { return tripLv; }

    std::vector<int32_t> stocked;
    int32_t tableItems = 0;
    bool shopSign = false;
    int32_t tripLv = 0;
};

class ProgressTest : public VisitTest {
  protected:
    ProgressTest() : screen_(core::New<GameForm>()) {
        A().frmGame_ = screen_;
        ProgressLinks& links = ProgressLinks::Get();
        links.addAvailMaterial = [this](int32_t id) { materials.push_back(id); };
        links.addHaveItem = [this](int32_t id) { owned.push_back(id); };
        links.friendDendouPoint = [this](int32_t slot) { return friendPoints[size_t(slot - 1)]; };
        links.healMakePoint = [this](int32_t points, const core::String&) { healed += points; };
    }
    ~ProgressTest() override {
        A().frmGame_ = nullptr;
        ProgressLinks::Reset();
    }
    GameForm& Screen() { return *screen_; }

    // The windows pushed so far as "kind:speaker:text" (taken).
    std::vector<std::string> Pushed() {
        std::vector<std::string> out;
        for (const auto& w : windows.Take())
            out.push_back(std::to_string(w.kind) + ":" + std::to_string(w.speaker) + ":" + w.text);
        return out;
    }
    static int32_t PopBoost() { return W().shopPopChild_man_Boost; }
    static bool AllBoostsEqual(int32_t v) {
        const WorldState& w = W();
        return w.shopPopChild_man_Boost == v && w.shopPopChild_woman_Boost == v &&
               w.shopPopYoung_man_Boost == v && w.shopPopYoung_woman_Boost == v &&
               w.shopPopElder_man_Boost == v && w.shopPopElder_woman_Boost == v;
    }

  public:  // the tables' set-ups reach these
    using VisitTest::A;
    using VisitTest::Game;
    Neighbours neighbours;
    Windows windows;
    std::vector<int32_t> materials, owned;
    std::array<int32_t, 10> friendPoints{};
    int32_t healed = 0;

  private:
    core::Ref<GameForm> screen_;
};

}  // namespace sweetshop::test
