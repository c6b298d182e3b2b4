#pragma once
// What the game state's new game, friend customers and full reset take from
// the folders above it: the persons' appearance records, the friends' shop
// blobs with their showcase sweet, and the world's shop objects and sweets
// made fresh.

#include <cstdint>

#include "framework/core/JArray.h"
#include "game/state/FriendPerson.h"

namespace game::save {

struct GameStartParts {
    // The appearance record of pool entry index; null while the pool has
    // none there.
    static state::FriendPerson* Chara(int32_t index);
    // The customer of pool entry index (75..84 are the friend slots); null
    // while the pool holds none there.
    static state::FriendPerson* Person(int32_t index);

    // The shop blob "d1" read as stored: int16 head, upper and lower body,
    // int32 hall-of-fame points, the showcase sweet as a sweet record, eight
    // signed interior values in the blob's order. A short or oversized blob
    // or a damaged sweet throws.
    static state::FriendShopBlob ReadFriendShop(const core::ByteArray& d1);
    // The friend set-up's checks after the read: avatar parts outside the
    // person tables' ranges and interior values outside their part's styles
    // become -1.
    static void CheckFriendShop(state::FriendShopBlob& shop);

    // The world's parts above the game state back to fresh: the shop's lists
    // and sweets, the persons and their appearance records, the held lists.
    static void ResetWorldParts();

    // The largest avatar part of each layer that the person tables use.
    // Nothing calls these three; the tests read MaxHead.
    static int32_t MaxHead();
    static int32_t MaxUpper();
    static int32_t MaxLower();
};

}  // namespace game::save
