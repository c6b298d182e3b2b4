#pragma once
// UTF-8 conversions for the record and text readers' hot paths: measuring,
// encoding into caller memory, validating and decoding without temporaries.
// An unpaired surrogate encodes as EF BF BD, as String::ToUtf8 does.

#include <cstdint>

#include "framework/core/String.h"

namespace core {

class Utf8 {
  public:
    Utf8() = delete;

    // The number of bytes Encode writes for these units.
    static int64_t EncodedLength(const char16_t* units, int32_t n) noexcept;
    // Writes the UTF-8 form of the units to out; answers the end of what it wrote.
    static uint8_t* Encode(const char16_t* units, int32_t n, uint8_t* out) noexcept;
    // Whether the bytes are well-formed UTF-8 (no overlong forms, no
    // surrogates, nothing above U+10FFFF, no cut sequence).
    static bool IsWellFormed(const uint8_t* bytes, int64_t n) noexcept;
    // The text of bytes that IsWellFormed accepted.
    static String DecodeWellFormed(const uint8_t* bytes, int32_t n);
    // Validates and decodes in one pass: the units written to out (room for n
    // units always suffices), or -1 with out undefined when the bytes are not
    // what IsWellFormed accepts.
    static int32_t DecodeChecked(const uint8_t* bytes, int32_t n, char16_t* out) noexcept {
        return DecodeChecked(bytes, n, out, n);
    }
    // The same into room for `room` units: -1 also when the text needs more.
    static int32_t DecodeChecked(const uint8_t* bytes, int32_t n, char16_t* out,
                                 int32_t room) noexcept;
    // The units well-formed bytes decode to (one per sequence, two for four-byte
    // ones), read from the lead bytes alone.
    static int32_t CountUnits(const uint8_t* bytes, int32_t n) noexcept {
        int32_t units = 0;
        for (int32_t i = 0; i < n; ++i)
            units += ((bytes[i] & 0xC0) != 0x80) + (bytes[i] >= 0xF0);
        return units;
    }
};

}  // namespace core
