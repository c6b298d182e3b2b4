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

    // The server services' query key: the repeating XOR of the parameter
    // block. The services must use the same bytes.
    static const std::array<uint8_t, 3>& QueryKey();
    // The key of the development text coder (nothing in the game calls it).
    static const std::array<uint8_t, 4>& DevelopmentKey();
    // The account procedures' one-character selectors: which identifier a
    // procedure receives (0 product id, 3 user object id, 4 friend id).
    static const std::array<char16_t, 5>& EncKeySelectors();

    // Replacements before the first read; InvalidOperationException after it.
    static void SetPackingKey(const std::array<int32_t, 11>& key);
    static void SetQueryKey(const std::array<uint8_t, 3>& key);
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
    static std::array<uint8_t, 3> queryKey_;
    static std::array<uint8_t, 4> developmentKey_;
    static std::array<char16_t, 5> encKeySelectors_;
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

inline const std::array<uint8_t, 3>& ResourceSettings::QueryKey() {
    Fix();
    return queryKey_;
}
inline const std::array<uint8_t, 4>& ResourceSettings::DevelopmentKey() {
    Fix();
    return developmentKey_;
}
inline const std::array<char16_t, 5>& ResourceSettings::EncKeySelectors() {
    Fix();
    return encKeySelectors_;
}

}  // namespace tovel::vanta::util
