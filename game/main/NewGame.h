#pragma once
// What the new game's set-up calls in the shop screen, the people on the
// floor and the game state, until their subsystems land: the shop screen's
// world-building steps (GameForm), the two first clerks and the regulars
// (Human), and the fresh game record. The defaults act on
// the world state's own fields where the step is plain (owned materials,
// production areas, shelf kinds, recipes, item stock, owned items, trip
// sweets and treasure events) and on the stand-in people of PersonStandIn,
// and the game record is AppData::NewGame; the owners install their own,
// tests install fakes and call Reset.

#include <cstdint>
#include <functional>

#include "framework/core/String.h"
#include "game/save/SaveParts.h"

namespace game::data {
class Sweets;
}

namespace game::main {

// A person of the floor as the new game and the game record need one, until
// the floor's own class lands: the fields the set-up writes, in a record of
// its own (id, clerk flag, presence, role, visit limit and count).
class PersonStandIn final : public save::SavedRecord {
  public:
    static constexpr int32_t ROLE_KITCHEN = 1, ROLE_CHARGE_AND_REGI = 2;
    void Serialize(java::io::OutputStream& os) const override;
    void Deserialize(java::io::InputStream& is) override;

    int32_t id_ = 0;
    core::String name_{u""};
    bool flagClerk_ = false;
    bool exist_ = false;
    int32_t role_ = 0;
    int32_t comeAmountLimit_ = 0;
    int32_t comeAmountCount_ = 0;
    int32_t direction_ = 0;
    float y_ = 0;

    // The game record's pools of these, unless the floor has put its own
    // person records in place.
    static void InstallUnlessSet();
};

struct NewGameLinks {
    // GameForm::CreateAllCharaData (85 customers, ids 0..84) and
    // CreateAllClerkData (20 clerks, ids 1..20), appended to the pools.
    std::function<void()> createAllCharaData, createAllClerkData;
    // Every clerk of the id with the clerk flag: at work in the role.
    std::function<void(int32_t id, int32_t role)> startClerk;
    // The person at a position of the pool becomes a regular.
    std::function<void(int32_t index, int32_t limit, int32_t count)> setRegular;
    std::function<void(int32_t area)> setProductionAvail;
    std::function<void(int32_t id)> addAvailMaterial;
    // A copy of the sweet as a new recipe in slot 0, the others moved down.
    std::function<void(const data::Sweets& sweet, bool culcTrendBoost)> addNewRecipe;
    std::function<void(int32_t kind)> addAvailShelfKind;
    std::function<void(int32_t id)> addHaveItem;
    std::function<void(int32_t id, int32_t amount)> addItemStock;
    std::function<void()> initTresureEvent;
    // Trip sweet 1..3 set to a recipe.
    std::function<void(int32_t slot, int32_t recipe)> setMoveSalesSucret;
    // AppData::NewGame: the fresh game record with the shop's name, and the
    // service's new game.
    std::function<void(const core::String& name)> newGameRecord;

    static NewGameLinks& Get();
    static void Reset();
};

}  // namespace game::main
