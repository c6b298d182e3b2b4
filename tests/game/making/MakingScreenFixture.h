#pragma once
// The making screen over the game's form manager, driven by scripted keys:
// the 162 master pieces and the making lists, the twenty clerks, and
// stand-ins for the windows of later issues that do what those windows are
// told to do: the plate window places the plate of its row and sets the
// budget; the sweets info window confirms the finish. Tutorial flags can be
// set so a case starts past them.

#include <algorithm>
#include <string>
#include <vector>

#include "game/making/MakingForm.h"
#include "game/making/MaterialLists.h"
#include "game/making/ProductionAreas.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ClerkWindows.h"
#include "tests/game/ContentSets.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {

using game::making::MakingForm;
using game::state::AppData;
using game::state::MakingState;
using game::sweets::Material;
using game::sweets::Sweets;
using game::sweets::WorldSweets;

class MakingScreenTest : public UpdateTest {
  protected:
    MakingScreenTest() {
        game::sweets::MaterialList::Create();
        game::persons::CreateAllClerkData();
        game::making::CheckAvailableSucret();
        game::windows::manage::InstallClerkWindowKinds();
    }

    static MakingState& M() { return MakingState::Get(); }
    static Sweets& Sweet() { return Sweets::GetInstance(); }
    static WorldSweets& Lists() { return WorldSweets::Get(); }
    AppData& App() { return *AppData::GetInstance(); }

    // A visit that goes back to the shop hands over to the game state's shop
    // screen, which reads the people's sets off the record store.
    void ShopSets() {
        static const std::vector<uint8_t> head = PackedSet("head", "head.dat"),
                                          upper = PackedSet("body_upper", "body_upper.dat");
        for (const auto& [record, set] : {std::pair{2, &head}, std::pair{4, &upper}})
            store_->records[{1, record}] = ByteArray::CopyOf(set->data(), int32_t(set->size()));
    }
    // The tutorial talks already shown.
    void NoTutorials() {
        for (auto f :
             {game::state::SAVEI_FLAG_FIRST_SUCRET, game::state::SAVEI_FLAG_FIRST_DISH_SET,
              game::state::SAVEI_FLAG_FIRST_OTHER_SET, game::state::SAVEI_FLAG_SUCRET_NAMING,
              game::state::SAVEI_FLAG_SUCRET_FINISH})
            App().SetSaveInt(f, 1);
    }
    // The screen pushed and set up; its first frame opens the plate window.
    MakingForm* Screen() {
        if (!screen_) {
            screen_ = core::New<MakingForm>();
            // Entered from the shop, which asks for no server-time window.
            game::state::WorldState::Get().notCountRealTime_ = true;
            Put(screen_);
        }
        return screen_.get();
    }
    // The plate window's row: the row of plate id in the plate list.
    static int32_t DishRow(int32_t id) {
        const auto& d = Lists().availDish_;
        for (size_t i = 0; i < d.size(); ++i)
            if (d[i]->id_ == id)
                return int32_t(i);
        return -1;
    }
    static int32_t RowOf(const WorldSweets::PieceList& list, int32_t id) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->id_ == id)
                return int32_t(i);
        return -1;
    }
    // Frames until done holds (false after limit frames). The manager here
    // draws nothing, so the screen is drawn by hand: its gain particles
    // arrive while drawn.
    template <class F>
    bool Until(F done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Step();
            if (screen_)
                screen_->Draw(nullptr);
        }
        return done();
    }
    // Through the plate window with the plate of row `plateRow`, then until
    // the plate has landed and the screen takes a base.
    void PlacePlate(int32_t plateRow = 0) {
        Screen();
        ASSERT_EQ(TopKind(), WindowKinds::TYPE_SET_DISH);
        // The row as the right key reaches it, and points for any plate.
        M().select_ = std::min(plateRow, 4);
        M().listDishNow_ = plateRow - M().select_;
        game::trip::Trip::SetMakePointLimit(30);
        game::trip::Trip::SetMakePointNow(30);
        Decide();
        ASSERT_TRUE(Until([&] { return TopKind() == -1 || Top() == nullptr; }) ||
                    manager->GetTopForm().get() == screen_.get());
        ASSERT_TRUE(Until([&] { return !screen_->CantSelectNowIs(); }));
    }

    core::Ref<MakingForm> screen_;
};

}  // namespace sweetshop::test
