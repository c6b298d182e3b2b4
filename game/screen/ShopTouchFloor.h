#pragma once
// What a touch on the shop view reads of the floor: the persons of the pool
// and the clerk list that stand on it, and the figure a pick's tap effect
// enlarges.
//
// A pick (WorldState::touchHuman_) names a person: its humans_ entry, or
// kClerkPick + its clerk_ entry; -1 none.

#include <cstdint>

namespace game::boot {
class TouchEffectPerson;
}  // namespace game::boot

namespace game::screen {

struct ShopTouchFloor {
    static constexpr int32_t kClerkPick = 100;

    // What the pick tests of a person on the floor.
    struct Person {
        float x = 0, y = 0;  // the feet
        int32_t id = 0;      // Human::id_
        bool clerk = false;  // Human::flagClerk_
    };

    // humans_ and clerk_: their lengths, and entry i when it exists on the
    // floor (Human::exist_).
    static int32_t PoolCount();
    static bool PoolPerson(int32_t i, Person& out);
    static int32_t ClerkCount();
    static bool ClerkPerson(int32_t i, Person& out);
    // The figure the tap effect enlarges for a pick.
    static boot::TouchEffectPerson* EffectPerson(int32_t pick);

    // The person a pick names, if it is still on the floor.
    static bool Pick(int32_t pick, Person& out) {
        if (pick < 0)
            return false;
        return pick >= kClerkPick ? ClerkPerson(pick - kClerkPick, out) : PoolPerson(pick, out);
    }
};

}  // namespace game::screen
