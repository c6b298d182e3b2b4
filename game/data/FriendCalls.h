#pragma once
// The friends' sweets of the world state (friendSweets_1 .. _10), which the
// friend rows of the person table read. They are sweets, so they live above
// the world state's own fields; until they are declared the default answers
// an empty sweet for every slot. Tests install their own, calling Reset.

#include <cstdint>
#include <functional>

#include "game/data/LikedSweet.h"

namespace game::data {

struct FriendCalls {
    // The liked parameters of the friend sweet of slot 1..10, read now.
    std::function<LikedSweet(int32_t slot)> friendSweet;

    static FriendCalls& Get() {
        static FriendCalls calls;
        return calls;
    }
    static void Reset() { Get() = FriendCalls{}; }
    static LikedSweet FriendSweet(int32_t slot) {
        return Get().friendSweet ? Get().friendSweet(slot) : LikedSweet{};
    }
};

}  // namespace game::data
