#pragma once
// The MD5 digest (RFC 1321) of bytes as lower-case hexadecimal text.
//
// The server services put it in request addresses: a format we must match,
// not a protection against anyone.

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

class MD5 {
  public:
    MD5() = default;

    // 32 lower-case hex digits, two per digest byte in digest order; null
    // raises ArgumentNullException.
    static core::String GetValue(const core::ByteArray& buf);
    // The 16 digest bytes of n bytes at p.
    static std::array<uint8_t, 16> Digest(const uint8_t* p, size_t n) noexcept;
};

}  // namespace tovel::vanta::util
