#include "framework/resource/ResourceSettings.h"

#include "framework/core/Exception.h"

// Settings source of the resource layer.

namespace tovel::vanta::util {

namespace {
// The built-in inter-app packing key. A build that pairs with partner
// applications replaces it here (or calls ResourceSettings::SetPackingKey at start)
// with the value they share, before anything reads it.
constexpr std::array<int32_t, 11> kPackingKey = {
    -1008961289, -1029918517, -1809614813, 1253499864, 1207052396, 800889879,
    2019341475,  -2038052096, -93725477,   -522522653, 1334829311,
};
// The game's record key and asset check table: any fixed values serve, the
// same in every build that must read the same files.
constexpr int32_t kRecordKey = 0x5A3C96E1;
constexpr std::array<int64_t, 24> kAssetCheckTable = {
    0x1F0A6C3B5D7E9284, 0x2E4B7D0C6A1F3958, 0x3D5C8E1F7B204A6C, 0x4C6D9F208C315B7E,
    0x5B7EA0319D426C80, 0x6A8FB142AE537D92, 0x79A0C253BF648EA4, 0x08B1D364C0759FB6,
    0x17C2E475D186A0C8, 0x26D3F586E297B1DA, 0x35E40697F3A8C2EC, 0x44F517A804B9D3FE,
    0x530628B915CAE410, 0x621739CA26DBF522, 0x71284ADB37EC0634, 0x00395BEC48FD1746,
    0x0F4A6CFD590E2858, 0x1E5B7D0E6A1F396A, 0x2D6C8E1F7B204A7C, 0x3C7D9F208C315B8E,
    0x4B8EA0319D426CA0, 0x5A9FB142AE537DB2, 0x69A0C253BF648EC4, 0x78B1D364C0759FD6,
};
// The server services' keys and selectors: any values serve, the same as
// the services' own.
constexpr std::array<uint8_t, 3> kQueryKey = {0x5B, 0xC3, 0x27};
constexpr std::array<uint8_t, 4> kDevelopmentKey = {0x3A, 0x71, 0xE4, 0x0D};
constexpr std::array<char16_t, 5> kEncKeySelectors = {u'p', u'q', u'r', u'u', u'f'};
}  // namespace

std::array<uint8_t, 3> ResourceSettings::queryKey_ = kQueryKey;
std::array<uint8_t, 4> ResourceSettings::developmentKey_ = kDevelopmentKey;
std::array<char16_t, 5> ResourceSettings::encKeySelectors_ = kEncKeySelectors;
std::array<int32_t, 11> ResourceSettings::packingKey_ = kPackingKey;
int32_t ResourceSettings::recordKey_ = kRecordKey;
std::array<int64_t, 24> ResourceSettings::assetCheckTable_ = kAssetCheckTable;
std::atomic<bool> ResourceSettings::fixed_{false};

void ResourceSettings::CheckWritable() {
    if (fixed_.load(std::memory_order_acquire))
        throw core::InvalidOperationException(
            u"ResourceSettings: the keys are in use and can no longer be replaced");
}

void ResourceSettings::SetPackingKey(const std::array<int32_t, 11>& key) {
    CheckWritable();
    packingKey_ = key;
}

void ResourceSettings::SetQueryKey(const std::array<uint8_t, 3>& key) {
    CheckWritable();
    queryKey_ = key;
}

void ResourceSettings::SetRecordKey(int32_t key) {
    CheckWritable();
    recordKey_ = key;
}

void ResourceSettings::SetAssetCheckTable(const std::array<int64_t, 24>& table) {
    CheckWritable();
    assetCheckTable_ = table;
}

void ResourceSettings::ResetForTest() {
    packingKey_ = kPackingKey;
    recordKey_ = kRecordKey;
    assetCheckTable_ = kAssetCheckTable;
    queryKey_ = kQueryKey;
    developmentKey_ = kDevelopmentKey;
    encKeySelectors_ = kEncKeySelectors;
    fixed_.store(false, std::memory_order_release);
}

}  // namespace tovel::vanta::util
