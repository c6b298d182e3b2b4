#pragma once
// What the master data calls in the travelling sales, built later:
// GameForm::AddNewMoveItem. The default adds nothing; the owner installs its
// own and tests install recorders, calling Reset afterwards. Trip-item names
// come through StateLinks::moveItemName.

#include <cstdint>
#include <functional>

namespace game::data {

struct TravelCalls {
    // GameForm::AddNewMoveItem (id, amount).
    std::function<void(int32_t id, int32_t amount)> addNewMoveItem;

    static TravelCalls& Get() {
        static TravelCalls calls;
        return calls;
    }
    static void Reset() { Get() = TravelCalls{}; }
    static void AddNewMoveItem(int32_t id, int32_t amount) {
        if (Get().addNewMoveItem)
            Get().addNewMoveItem(id, amount);
    }
};

}  // namespace game::data
