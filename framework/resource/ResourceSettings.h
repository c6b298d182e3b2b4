#pragma once
// Settings of the resource layer that a build may replace. The values in
// ResourceSettings.cpp are the built-in ones.

#include <array>
#include <cstdint>

namespace tovel::vanta::util {

struct ResourceSettings {
    // The key shared with partner applications for packed inter-app data:
    // eleven integers whose bytes, least significant first, give the 44-byte
    // XOR key. Both sides must use the same value.
    static std::array<int32_t, 11> PackingKey;

    // The game's record key: its four bytes, least significant first, are the
    // XOR key of every record file of store 0. Changing it makes older files
    // unreadable.
    static int32_t RecordKey;
    // The check table handed to the packaged-asset reader, and only to it.
    static std::array<int64_t, 24> AssetCheckTable;

    // Back to the built-in values.
    static void ResetForTest();
};

}  // namespace tovel::vanta::util
