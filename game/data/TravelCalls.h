#pragma once
// What the master data calls in the travelling sales, built later:
// GameForm::AddNewMoveItem and AddHaveMakeMaxUp. The defaults do nothing; the owner installs its
// own and tests install recorders, calling Reset afterwards. Trip-item names
// come through StateLinks::moveItemName.

#include <cstdint>
#include <functional>

namespace game::data {

struct TravelCalls {
    // GameForm::AddNewMoveItem (id, amount).
    std::function<void(int32_t id, int32_t amount)> addNewMoveItem;
    // GameForm::AddHaveMakeMaxUp: the creation-point maximum up by 1 (at
    // most 99) and one creation point added.
    std::function<void()> addHaveMakeMaxUp;

    static TravelCalls& Get() {
        static TravelCalls calls;
        return calls;
    }
    static void Reset() { Get() = TravelCalls{}; }
    static void AddNewMoveItem(int32_t id, int32_t amount) {
        if (Get().addNewMoveItem)
            Get().addNewMoveItem(id, amount);
    }
    static void AddHaveMakeMaxUp() {
        if (Get().addHaveMakeMaxUp)
            Get().addHaveMakeMaxUp();
    }
};

}  // namespace game::data
