#pragma once
// A started game with recipes in the box and the trip planning windows
// driven by keys: the sprite sets tell every sprite apart (RecipeTest), the
// one-time talks are read unless a case wants them, and the plan starts as a
// new game's.

#include <string>

#include "game/making/RecipeBox.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/travel/TripPlanWindows.h"
#include "tests/game/windows/recipe/RecipeFixture.h"

namespace sweetshop::test {

using game::save::HeldWorld;
using game::state::Flag;
namespace trip = game::trip;

class TripPlanTest : public RecipeTest {
  protected:
    TripPlanTest() {
        auto& w = WorldState::Get();
        for (Flag f : {Flag::FLAG_FIRST_OPEN_GYOUSYOU, Flag::FLAG_TUT_SELECT_MOVE_PLACE,
                       Flag::FLAG_TUT_SELECT_MOVE_TIME, Flag::FLAG_TUT_SELECT_MOVE_PLAN,
                       Flag::FLAG_TUT_SELECT_MOVE_EQUIP, Flag::FLAG_TUT_SELECT_MOVE_SWEETS})
            w.SetFlag(f);
        w.haveEquipItemAll_.fill(0);
        auto& h = HeldWorld::Get();
        h.equipItemNow_.fill(-1);
        h.planNow_ = {0, -1, -1, -1, -1, -1, -1};
        h.thisPlaceId_ = 0;
        h.thisPlanTime_ = 30;
        w.moveSucret1_recipeId = w.moveSucret2_recipeId = w.moveSucret3_recipeId = -1;
        for (auto& s : game::sweets::WorldSweets::Get().moveSaleSweets_)
            s->haveMaterial_.RemoveAllElements();
        Data().SetMoveLevel(0);
    }
    // n recipes in the box, "r0" first.
    static void Box(int n) {
        for (int i = n - 1; i >= 0; --i) {
            RecipeBuilder r;
            r.Name(("r" + std::to_string(i)).c_str()).Pieces({0}).Finals(10, 10, 10);
            game::making::AddNewRecipe(r, false);
        }
    }
    static HeldWorld& Plan() { return HeldWorld::Get(); }
    SubForm* OpenOrder() { return Open(game::windows::travel::MakeMailOrderSelectForm()); }
    // The order screen's cursor moved down to a row from row 0.
    void ToRow(int32_t row) {
        for (int32_t i = 0; i < row; ++i)
            Step({Canvas::KEY_DOWN});
    }
    // Trip slot k filled from recipe k of the box.
    static void PutSweet(int32_t k) {
        game::making::GetSelectRecipe(k).CopySweets(
            *game::sweets::WorldSweets::Get().moveSaleSweets_[size_t(k)]);
        game::windows::travel::SlotRecipeId(k) = k;
        game::windows::travel::SlotListIndex(k) = k;
    }
};

}  // namespace sweetshop::test
