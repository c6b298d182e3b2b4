#pragma once
// The row of the shared game-data table that friends see of the player's
// shop (record 0): the year, the shop name, the date and money as text and
// the shop blob. One builder for every caller that sends it.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/net/GameDataRecord.h"

namespace game::state {
class AppData;
}

namespace game::save {

struct ShopRecord {
    // Big-endian: int16 head, upper and lower body (-1 while unset), int32
    // hall-of-fame points, the recommended sweet's record, then one byte per
    // interior part: entrance, pillars, eaves, inner shop, flower bed,
    // shutter, table, roof.
    static core::ByteArray BuildBlob(const state::AppData& app);
    // Year, month, week and money, comma-joined decimals.
    static core::String BuildDate(const state::AppData& app);
    // The player's own row (owner from the login) or one owned by friendId;
    // both with the insert flag and the fields v0, s0, s1, d1, is_alive.
    static core::Ref<tovel::vanta::net::GameDataRecord> BuildRow(const state::AppData& app);
    static core::Ref<tovel::vanta::net::GameDataRecord> BuildRow(const state::AppData& app,
                                                                 int32_t friendId);
    // Sends a row on the calling worker, logging in first when no login was
    // made; the reply is not used. Throws on failure.
    static void Send(const core::Ref<tovel::vanta::net::GameDataRecord>& row);
};

}  // namespace game::save
