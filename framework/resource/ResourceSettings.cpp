#include "framework/resource/ResourceSettings.h"

// Settings source of the resource layer.

namespace tovel::vanta::util {

namespace {
// The built-in inter-app packing key. A build that pairs with partner
// applications replaces it here (or sets ResourceSettings::PackingKey at start)
// with the value they share.
constexpr std::array<int32_t, 11> kPackingKey = {
    -1008961289, -1029918517, -1809614813, 1253499864, 1207052396, 800889879,
    2019341475,  -2038052096, -93725477,   -522522653, 1334829311,
};
}  // namespace

std::array<int32_t, 11> ResourceSettings::PackingKey = kPackingKey;

void ResourceSettings::ResetForTest() {
    PackingKey = kPackingKey;
}

}  // namespace tovel::vanta::util
