#pragma once
// The staff windows over a game state: three clerks in the roster (ids 3,
// 7 and 12 in slots 0 to 2), no owned items, and a scripted random source
// that fails the case on a draw it did not expect.

#include <deque>
#include <utility>
#include <vector>

#include "game/persons/Human.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/windows/manage/StaffWindows.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {

using game::persons::Human;
using game::state::AppData;
using game::state::WorldState;

class StaffTest : public UpdateTest {
  protected:
    StaffTest() {
        Game();
        game::windows::manage::InstallStaffWindowKinds();
        auto& held = game::save::HeldWorld::Get();
        held.clerk_.clear();
        held.haveItem_.clear();
        held.ItemsChanged();
        W().clerkManage_.fill(-1);
        for (int32_t id : {3, 7, 12})
            Hire(id);
        AppData::Context().randomScript_ = [this](int32_t n) {
            bounds.push_back(n);
            if (script.empty()) {
                ADD_FAILURE() << "unexpected draw of bound " << n;
                return 0;
            }
            const int32_t v = script.front();
            script.pop_front();
            return v;
        };
    }
    ~StaffTest() override { AppData::Context().randomScript_ = nullptr; }

    static WorldState& W() { return WorldState::Get(); }
    static auto& M() { return SubForm::Shared().manage; }
    static AppData& App() { return *AppData::GetInstance(); }
    // A clerk of this id in the next free roster slot.
    Human& Hire(int32_t id) {
        auto h = core::New<Human>();
        h->id_ = id;
        h->flagClerk_ = true;
        h->exist_ = true;
        h->role_ = Human::ROLE_KITCHEN;
        game::save::HeldWorld::Get().clerk_.push_back(h);
        for (auto& slot : W().clerkManage_)
            if (slot == -1) {
                slot = id;
                break;
            }
        return *h;
    }
    static Human& Clerk(int32_t slot) { return *game::windows::manage::educate::ClerkOfSlot(slot); }
    void Medals(int32_t n) {
        App().SubMedal(App().GetMedal());
        App().AddMedal(n);
    }
    void Draws(std::initializer_list<int32_t> values) { script.insert(script.end(), values); }

    std::deque<int32_t> script;
    std::vector<int32_t> bounds;  // the bound of every draw, in order
};

}  // namespace sweetshop::test
