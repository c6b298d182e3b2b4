#pragma once
// The progression's rules over a started game: the shop screen as the
// windows' owner (recorded in push order with kind, text and speaker), the
// kitchen and trip answers recorded, and AppData::Random scripted.

#include <string>
#include <vector>

#include "game/making/OwnedItems.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/trip/TripState.h"
#include "tests/game/floor/VisitFixture.h"
#include "tests/game/screen/ScreenFloorFixture.h"

namespace sweetshop::test {

using game::screen::GameForm;
using game::windows::WindowKinds;
using Windows = floor::WindowStack;

// The merchant's stock and the trip's level where the game keeps them.
struct Neighbours {
    // Each id in stock once per piece, ids ascending.
    std::vector<int32_t> Stocked() const {
        std::vector<int32_t> out;
        const auto& stock = game::state::WorldState::Get().shop_item_stock;
        for (size_t id = 0; id < stock.size(); ++id)
            out.insert(out.end(), size_t(std::max(stock[id], 0)), int32_t(id));
        return out;
    }
    static void ClearStock() { game::state::WorldState::Get().shop_item_stock.fill(0); }
    static void TripLevel(int32_t lv) { game::state::AppData::GetInstance()->SetMoveLevel(lv); }
};

class ProgressTest : public VisitTest {
  protected:
    ProgressTest() : screen_(core::New<GameForm>()) {
        A().frmGame_ = screen_;
        for (auto& f : game::state::WorldState::Get().friends_)
            f.dendouPoint = 0;
        Forget();
    }
    ~ProgressTest() override { A().frmGame_ = nullptr; }
    // From now on: no new material, no item owned, no creation point.
    void Forget() {
        W().newList_.fill(false);
        auto& held = game::save::HeldWorld::Get();
        held.haveItem_.clear();
        held.ItemsChanged();
        game::trip::Trip::SetMakePointLimit(10);
        game::trip::Trip::SetMakePointNow(0);
    }
    // The materials made new, the items owned and the creation points healed
    // since Forget.
    static std::vector<int32_t> Materials() {
        std::vector<int32_t> out;
        for (size_t id = 0; id < W().newList_.size(); ++id)
            if (W().newList_[id])
                out.push_back(int32_t(id));
        return out;
    }
    static std::vector<int32_t> Owned() {
        std::vector<int32_t> out;
        for (const auto& item : game::save::HeldWorld::Get().haveItem_)
            if (item)
                out.push_back(item->id_);
        return out;
    }
    static int32_t Healed() { return game::trip::Trip::GetMakePointNow(); }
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
    // The hall-of-fame points of friend slot index + 1, where the friend
    // service keeps them.
    static int32_t& FriendPoints(size_t index) {
        return game::state::WorldState::Get().friends_[index].dendouPoint;
    }

  private:
    core::Ref<GameForm> screen_;
};

}  // namespace sweetshop::test
