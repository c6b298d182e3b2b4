#pragma once
// The checksum of stored records and packed data. It is NOT zlib's CRC-32:
// the table XORs the polynomial when the low bit is 0, so "abc" gives
// 0x359A67D0 (zlib gives 0x352441C2) and the two cannot be swapped.

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/core/JArray.h"

namespace tovel::vanta::util {

class CRC64 {
  public:
    CRC64() = delete;

    // Bytes of a stored checksum.
    static constexpr int32_t SIZE = 8;

    // Nothing to make: the table is built at compile time. Kept so callers may still ask first.
    static void MakeCrcTable() {}
    // The 256 table entries.
    static const std::array<int64_t, 256>& Table() noexcept;
    // Runs the first len bytes of buf through the checksum; len below 1
    // returns crc unchanged, len beyond buf raises IndexOutOfRangeException.
    static int64_t Update(int64_t crc, const core::ByteArray& buf, int32_t len);
    // The checksum of the whole of buf, in 0 .. 2^32-1 (0 for an empty array).
    static int64_t GetValue(const core::ByteArray& buf);
    // The same over raw memory, for callers that hold no array.
    static int64_t Update(int64_t crc, const uint8_t* data, size_t len) noexcept;
    static int64_t GetValue(const uint8_t* data, size_t len) noexcept;
};

}  // namespace tovel::vanta::util
