#pragma once
// The game state's new-game, friend and reset hooks (GameStartLinks) that
// the folders up to this one can answer: the shelves' goods, the trend
// sweet, the trip equipment slots, the persons' appearance records, the
// friends' shop blobs with their showcase sweet, and the world's shop
// objects and sweets made fresh. The persons, the windows, the shop screen,
// the service and the HTTP client install the rest when they land.

#include <cstdint>

#include "framework/core/JArray.h"
#include "game/state/GameStartLinks.h"

namespace game::save {

struct GameStartParts {
    static void Install();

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
    static int32_t MaxHead();
    static int32_t MaxUpper();
    static int32_t MaxLower();
};

}  // namespace game::save
