#pragma once
// What a touch on the shop view reads of the floor and which windows it
// opens. The persons live in the floor library, above this one, so they are
// reached through this seam: the floor installs its own at start-up; the
// neutral one has nobody on the floor. Tests install persons of their own.
//
// A pick (WorldState::touchHuman_) names a person: its humans_ entry, or
// kClerkPick + its clerk_ entry; -1 none.

#include <cstdint>

#include "framework/core/Object.h"

namespace game::windows {

class SubForm;
}  // namespace game::windows

namespace game::boot {
class TouchEffectPerson;

}  // namespace game::boot

namespace game::screen {
class ShopTouchCalls {
  public:
    static constexpr int32_t kClerkPick = 100;

    // What the pick tests of a person on the floor.
    struct Person {
        float x = 0, y = 0;  // the feet
        int32_t id = 0;      // Human::id_
        bool clerk = false;  // Human::flagClerk_
    };

    virtual ~ShopTouchCalls() = default;

    // humans_ and clerk_: their lengths, and entry i when it exists on the
    // floor (Human::exist_).
    virtual int32_t PoolCount() { return 0; }
    virtual bool PoolPerson(int32_t /*i*/, Person& /*out*/) { return false; }
    virtual int32_t ClerkCount() { return 0; }
    virtual bool ClerkPerson(int32_t /*i*/, Person& /*out*/) { return false; }
    // The figure the tap effect enlarges for a pick; null draws none.
    virtual boot::TouchEffectPerson* EffectPerson(int32_t /*pick*/) { return nullptr; }

    // The person a pick names, if it is still on the floor.
    bool Pick(int32_t pick, Person& out) {
        if (pick < 0)
            return false;
        return pick >= kClerkPick ? ClerkPerson(pick - kClerkPick, out) : PoolPerson(pick, out);
    }

    static ShopTouchCalls& Get() { return *Slot(); }
    // Null puts the neutral one back.
    static void Install(ShopTouchCalls* calls);

  private:
    static ShopTouchCalls*& Slot();
};

}  // namespace game::screen
