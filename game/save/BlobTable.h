#pragma once
// The game record's rebuilt blobs as one table, in save order (which is also
// the load order): slot, load step, codec and the state it binds. Each entry's
// writer and reader are made from one codec and one binding, so they cannot
// drift apart. Every read checks a count against the target's length (an
// IndexOutOfRangeException, the record layout's index error) and, where the
// count makes things, count times the smallest element against the bytes
// left before anything is made; a negative count is an IOException.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "framework/core/InputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/OutputStream.h"
#include "framework/serial/Property.h"
#include "game/state/CoinLog.h"
#include "game/state/WorldState.h"

namespace game::data {
struct ShopObjects;
}  // namespace game::data

namespace game::sweets {
struct WorldSweets;
}  // namespace game::sweets

namespace game::save {

struct HeldWorld;

// The nine scrambled counters of the game state, as blob 97 lays them out.
struct Counters {
    int64_t money = 50000;
    int32_t medal = 5, ticket = 0, makePNow = 10, makePLimit = 10, moveLevel = 0, moveExp = 0,
            totalLogin = 0, dendouP = 0;
    bool operator==(const Counters&) const = default;
};

// The game state's tables the record carries (class-wide in GameContext).
struct GameTables {
    // 1000: never entered (also for ranks a short record leaves out).
    std::array<int32_t, 13> allAwardResult_{1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                            1000, 1000, 1000, 1000, 1000, 1000};
    std::array<int32_t, 13> allAwardResultScore_{};
    std::array<bool, 8> interiorAvailYane_{}, interiorAvailHisashi_{}, interiorAvailHashira_{},
        interiorAvailGenkan_{}, interiorAvailKadan_{}, interiorAvailShutter_{},
        interiorAvailTable_{};
    std::array<bool, 9> interiorAvailInnerShop_{};
    bool operator==(const GameTables&) const = default;
};

// What the blobs are written from and read into.
struct Target {
    state::WorldState* world = nullptr;
    HeldWorld* held = nullptr;
    data::ShopObjects* shop = nullptr;
    sweets::WorldSweets* sweets = nullptr;
    Counters* counters = nullptr;
    GameTables* tables = nullptr;
    state::CoinHistory* coins = nullptr;
    core::JArray<core::Ref<core::Object>>* installs = nullptr;
    // Where the step of a blob read inside a blob is told (blobs 78 and 85).
    std::function<void(int32_t)> step;
};

enum class Codec : uint8_t {
    Flags,
    Bytes,
    Shorts,
    Ints,
    Fixed,
    Single,
    Repeated,
    InPlace,
    Rebuilt,
    Timeline,
    Counters,
    BoardGame,
    AwardPairs,
    MoveSaleSetting,
    NineLists,
    Install,
    CoinHistory,
    Service,
};

struct BlobEntry {
    int32_t slot;
    int32_t step;  // the load step announced before it is read
    Codec codec;
    std::string_view binds;  // the state it binds
    void (*write)(const Target&, java::io::OutputStream&);
    void (*read)(Target&, java::io::InputStream&);
};

// The 90 rebuilt blobs, in save order. Blob 61 (the service's block) and
// blob 99 (the coin history) are in it; their writers are the save's own.
std::span<const BlobEntry> Blobs();
// The entry of a slot, null for the carried ones.
const BlobEntry* EntryOf(int32_t slot);

// Slots the save does not rebuild: carried from load to save untouched.
inline constexpr std::array<int32_t, 10> kCarriedSlots{18, 45, 46, 47, 48, 49, 50, 53, 66, 67};

// Blob 99's coin-history entry (AppData::ReadLongArray): byte 1 for null,
// else byte 0, int n and n longs. Entries other than four values are refused.
std::optional<state::CoinEntry> ReadLongArray(java::io::InputStream& is);

}  // namespace game::save
