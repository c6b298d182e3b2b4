#include "framework/resource/CRC64.h"

#include <bit>
#include <cstring>

#include "framework/core/Exception.h"

namespace tovel::vanta::util {

namespace {

constexpr std::array<int64_t, 256> MakeTable() {
    std::array<int64_t, 256> t{};
    for (int64_t i = 0; i < 256; ++i) {
        int64_t a = i;
        for (int k = 0; k < 8; ++k)
            a = (a & 1) == 0 ? (a >> 1) ^ 0x00000000EDB88320LL : a >> 1;
        t[size_t(i)] = a;
    }
    return t;
}

constexpr std::array<int64_t, 256> kTable = MakeTable();
constexpr int64_t kMask = 0x00000000FFFFFFFFLL;

static_assert(kTable[255] == 0);

// The table is the common reflected CRC-32 table taken at (i XOR 0xFF), so the
// update is that CRC over inverted bytes, and its eight-way sliced form applies
// while the value stays in 32 bits (always, from the start value of GetValue).
using Slices = std::array<std::array<uint32_t, 256>, 8>;

constexpr Slices MakeSlices() {
    Slices s{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t a = i;
        for (int k = 0; k < 8; ++k)
            a = (a & 1) ? (a >> 1) ^ 0xEDB88320u : a >> 1;
        s[0][i] = a;
    }
    for (size_t k = 1; k < 8; ++k) {
        for (size_t i = 0; i < 256; ++i)
            s[k][i] = (s[k - 1][i] >> 8) ^ s[0][s[k - 1][i] & 0xFF];
    }
    return s;
}

constexpr Slices kSlices = MakeSlices();

static_assert(kSlices[0][0x00] == uint32_t(kTable[0xFF]) &&
              kSlices[0][0x5A] == uint32_t(kTable[0xA5]));

uint32_t UpdateSliced(uint32_t c, const uint8_t* p, size_t len) noexcept {
    if constexpr (std::endian::native == std::endian::little) {
        while (len >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            w = ~w;
            const uint32_t lo = uint32_t(w) ^ c;
            const uint32_t hi = uint32_t(w >> 32);
            c = kSlices[7][lo & 0xFF] ^ kSlices[6][(lo >> 8) & 0xFF] ^
                kSlices[5][(lo >> 16) & 0xFF] ^ kSlices[4][lo >> 24] ^ kSlices[3][hi & 0xFF] ^
                kSlices[2][(hi >> 8) & 0xFF] ^ kSlices[1][(hi >> 16) & 0xFF] ^ kSlices[0][hi >> 24];
            p += 8;
            len -= 8;
        }
    }
    for (size_t i = 0; i < len; ++i)
        c = kSlices[0][(c ^ ~uint32_t(p[i])) & 0xFF] ^ (c >> 8);
    return c;
}

}  // namespace

const std::array<int64_t, 256>& CRC64::Table() noexcept {
    return kTable;
}

int64_t CRC64::Update(int64_t crc, const uint8_t* data, size_t len) noexcept {
    if (crc >= 0 && crc <= kMask)
        return int64_t(UpdateSliced(uint32_t(crc), data, len));
    // Right shifts are arithmetic, as the stored format requires for any start value.
    for (size_t i = 0; i < len; ++i)
        crc = kTable[size_t((crc & 0xFF) ^ data[i])] ^ (crc >> 8);
    return crc;
}

int64_t CRC64::GetValue(const uint8_t* data, size_t len) noexcept {
    return Update(kMask, data, len) ^ kMask;
}

int64_t CRC64::Update(int64_t crc, const core::ByteArray& buf, int32_t len) {
    if (len < 1)
        return crc;
    if (len > buf.Length())
        core::ThrowIndexOutOfRange();
    return Update(crc, buf.data(), size_t(len));
}

int64_t CRC64::GetValue(const core::ByteArray& buf) {
    return GetValue(buf.data(), size_t(buf.Length()));
}

}  // namespace tovel::vanta::util
