#pragma once
// Standard Base64 text of bytes (RFC 4648: alphabet A-Z a-z 0-9 + /, "="
// padding to a multiple of four characters, no line breaks).

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

class Base64 {
  public:
    Base64() = default;

    // The Base64 text of `bytes`; null raises ArgumentNullException.
    static core::String Encode(const core::ByteArray& bytes);
    // Encode of the UTF-8 bytes of `str`; null raises ArgumentNullException.
    static core::String Encode(const core::String& str);
    // The decoded bytes; null for null and for any text that is not valid
    // Base64 (bad length, a character outside the alphabet, misplaced padding).
    static core::ByteArray Decode(const core::String& str);
    // Decode of `bytes` read as UTF-8 text; null raises ArgumentNullException.
    static core::ByteArray Decode(const core::ByteArray& bytes);
};

}  // namespace tovel::vanta::util
