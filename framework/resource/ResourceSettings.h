#pragma once
// Settings of the resource layer that a build may replace. The values in
// ResourceSettings.cpp are the built-in ones.
//
// Workers read the keys at any time (packing, records, assets), so a value
// may be replaced only before it is first read: the first read fixes all of
// them for the rest of the process, and a later replacement is refused.

#include <array>
#include <atomic>
#include <cstdint>

namespace tovel::vanta::util {

struct ResourceSettings {
    // The key shared with partner applications for packed inter-app data:
    // eleven integers whose bytes, least significant first, give the 44-byte
    // XOR key. Both sides must use the same value.
    static const std::array<int32_t, 11>& PackingKey();

    // The game's record key: its four bytes, least significant first, are the
    // XOR key of every record file of store 0. Changing it makes older files
    // unreadable.
    static int32_t RecordKey();
    // The check table handed to the packaged-asset reader, and only to it.
    static const std::array<int64_t, 24>& AssetCheckTable();

    // Replacements before the first read; InvalidOperationException after it.
    static void SetPackingKey(const std::array<int32_t, 11>& key);
    static void SetRecordKey(int32_t key);
    static void SetAssetCheckTable(const std::array<int64_t, 24>& table);

    // Back to the built-in values, replaceable again.
    static void ResetForTest();

  private:
    static void Fix() noexcept {
        if (!fixed_.load(std::memory_order_relaxed))
            fixed_.store(true, std::memory_order_release);
    }
    static void CheckWritable();

    static std::array<int32_t, 11> packingKey_;
    static int32_t recordKey_;
    static std::array<int64_t, 24> assetCheckTable_;
    static std::atomic<bool> fixed_;
};

inline const std::array<int32_t, 11>& ResourceSettings::PackingKey() {
    Fix();
    return packingKey_;
}
inline int32_t ResourceSettings::RecordKey() {
    Fix();
    return recordKey_;
}
inline const std::array<int64_t, 24>& ResourceSettings::AssetCheckTable() {
    Fix();
    return assetCheckTable_;
}

}  // namespace tovel::vanta::util
