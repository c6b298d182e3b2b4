/*
 * Converts between UTF-16 units and UTF-8 bytes, with fast paths that handle ASCII and three-byte
 * runs in bulk. Encoding takes two steps: EncodedLength measures, then Encode writes without
 * checking the room. Decoding has two routes: IsWellFormed followed by DecodeWellFormed, which
 * trusts its input, or DecodeChecked, which validates while it writes. Both routes must accept the
 * same byte sequences, so a change to the ranges in one belongs in the other.
 */
#include "framework/core/Utf8.h"

#include <bit>
#include <cstring>

namespace core {

namespace {

inline bool IsHigh(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
inline bool IsLow(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Tests the top bit of eight bytes at once, so the byte order does not matter. The memcpy allows
// any alignment, but all eight bytes must be readable.
inline bool AllAscii8(const uint8_t* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return (w & 0x8080808080808080ull) == 0;
}

inline uint32_t Load4(const uint8_t* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// Four bytes as four units, the first byte's unit first in memory
// (little-endian only).
inline void Widen4(const uint8_t* p, char16_t* out) {
    // Each step moves the upper half of a group away from the lower and masks off the leftovers.
    // Bytes 41 42 43 44 load as 0x44434241, spread to 0x0000444300004241 and end as
    // 0x0044004300420041.
    uint64_t x = Load4(p);
    x = (x | x << 16) & 0x0000FFFF0000FFFFull;
    x = (x | x << 8) & 0x00FF00FF00FF00FFull;
    std::memcpy(out, &x, 8);
}

// Whether n >= 4 bytes are ASCII alone, by words: the last word overlaps
// the one before, so no byte past n is read.
inline bool AsciiOnly(const uint8_t* s, int32_t n) {
    // Two loads cover 4 to 7 bytes: for n = 6 they read bytes 0-3 and 2-5.
    if (n < 8)
        return ((Load4(s) | Load4(s + n - 4)) & 0x80808080u) == 0;
    for (int32_t i = 0; i + 8 <= n; i += 8)
        if (!AllAscii8(s + i))
            return false;
    // For n = 13 the loop checks bytes 0-7 and this load bytes 5-12. When n is a multiple of eight
    // it repeats the last word.
    return AllAscii8(s + n - 8);
}

// Widens n >= 4 ASCII bytes into n units the same way, overlapping units
// written twice with the same value.
inline void WidenAscii(const uint8_t* s, int32_t n, char16_t* out) {
    int32_t i = 0;
    for (; i + 4 <= n; i += 4)
        Widen4(s + i, out + i);
    if (i < n)
        Widen4(s + n - 4, out + n - 4);
}

}  // namespace

// The branches must agree with those of Encode, or a buffer sized from this result would not fit.
// The sum is 64-bit because n units can need up to 3n bytes.
int64_t Utf8::EncodedLength(const char16_t* s, int32_t n) noexcept {
    int64_t len = 0;
    for (int32_t i = 0; i < n; ++i) {
        char16_t c = s[i];
        if (c < 0x80) {
            len += 1;
        } else if (c < 0x800) {
            len += 2;
        } else if (IsHigh(c) && i + 1 < n && IsLow(s[i + 1])) {
            len += 4;
            ++i;
        } else {
            // An unpaired surrogate lands here too: its replacement EF BF BD is three bytes long.
            len += 3;
        }
    }
    return len;
}

// There is no check on out, so the caller must provide at least EncodedLength(s, n) bytes. Each
// pass of the outer loop picks a branch by the next unit, and the two bulk paths fall back to it
// when their run ends.
uint8_t* Utf8::Encode(const char16_t* s, int32_t n, uint8_t* out) noexcept {
    int32_t i = 0;
    while (i < n) {
        char32_t c = s[i];
        if (c < 0x80) {
            // Four ASCII units at a time, tried only where ASCII starts.
            uint64_t word;
            // The length test must come first, as the memcpy reads four units. The mask 0xFF80 in
            // each unit finds values of 0x80 and above.
            if (n - i >= 4 && (std::memcpy(&word, s + i, 8), (word & 0xFF80FF80FF80FF80ull) == 0)) {
                // In a little-endian load the first unit sits in the low 16 bits, so the shifts
                // take the units in text order.
                out[0] = uint8_t(word);
                out[1] = uint8_t(word >> 16);
                out[2] = uint8_t(word >> 32);
                out[3] = uint8_t(word >> 48);
                out += 4;
                i += 4;
                continue;
            }
            *out++ = uint8_t(c);
            ++i;
            continue;
        }
        // The 16-bit subtraction wraps, so one compare excludes D800-DFFF: 0x3042 becomes 0x5842
        // and passes, while 0xDC00 becomes 0x400 and does not.
        if (c >= 0x800 && char16_t(c - 0xD800) >= 0x800) {
            // A run of three-byte units outside the surrogates (the Japanese texts).
            do {
                // U+3042 gives E3 81 82.
                out[0] = uint8_t(0xE0 | (c >> 12));
                out[1] = uint8_t(0x80 | ((c >> 6) & 0x3F));
                out[2] = uint8_t(0x80 | (c & 0x3F));
                out += 3;
                if (++i == n)
                    return out;
                c = s[i];
            } while (c >= 0x800 && char16_t(c - 0xD800) >= 0x800);
            continue;
        }
        if (c < 0x800) {
            *out++ = uint8_t(0xC0 | (c >> 6));
            *out++ = uint8_t(0x80 | (c & 0x3F));
            ++i;
            continue;
        }
        // Only surrogates get this far. A high one at the end of the text, or without a low one
        // after it, falls through to the replacement.
        if (IsHigh(char16_t(c)) && i + 1 < n && IsLow(s[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            *out++ = uint8_t(0xF0 | (c >> 18));
            *out++ = uint8_t(0x80 | ((c >> 12) & 0x3F));
            *out++ = uint8_t(0x80 | ((c >> 6) & 0x3F));
            *out++ = uint8_t(0x80 | (c & 0x3F));
            i += 2;
            continue;
        }
        // An unpaired surrogate.
        *out++ = 0xEF;
        *out++ = 0xBF;
        *out++ = 0xBD;
        ++i;
    }
    return out;
}

// Skips ASCII by words, then checks each longer sequence by its lead byte: need is the number of
// bytes that must follow, and lo and hi bound the first of them. An empty input is well-formed.
bool Utf8::IsWellFormed(const uint8_t* s, int64_t n) noexcept {
    int64_t i = 0;
    while (i < n) {
        if (i + 8 <= n && AllAscii8(s + i)) {
            i += 8;
            continue;
        }
        uint8_t b = s[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int need;
        uint8_t lo = 0x80, hi = 0xBF;
        // C0 and C1 are left out because they could only start overlong forms of ASCII.
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            // E0 9F BF would be U+07FF, which fits in two bytes, and ED A0 80 would be the
            // surrogate U+D800.
            if (b == 0xE0)
                lo = 0xA0;
            if (b == 0xED)
                hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            // F0 8F BF BF would be U+FFFF, which fits in three bytes, and F4 90 80 80 would be
            // U+110000.
            if (b == 0xF0)
                lo = 0x90;
            if (b == 0xF4)
                hi = 0x8F;
        } else {
            // Stray continuation bytes, C0, C1 and F5 upwards end here.
            return false;
        }
        // Must precede the reads below: with need = 2 and two bytes left, the sequence is cut
        // short.
        if (n - i <= need)
            return false;
        if (s[i + 1] < lo || s[i + 1] > hi)
            return false;
        for (int k = 2; k <= need; ++k)
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
        i += need + 1;
    }
    return true;
}

int32_t Utf8::DecodeChecked(const uint8_t* s, int32_t n, char16_t* out, int32_t room) noexcept {
    if constexpr (std::endian::native == std::endian::little) {
        // A text of ASCII alone (names, keys, numbers): the byte loop below
        // pays a check per byte for what words settle at once.
        if (n >= 4 && room >= n && AsciiOnly(s, n)) {
            WidenAscii(s, n, out);
            return n;
        }
    }
    char16_t* const start = out;
    char16_t* const end = out + room;
    int32_t i = 0;
    while (i < n) {
        uint8_t b = s[i];
        if (b < 0x80) {
            // An ASCII run: eight bytes at a time where they and the room
            // allow, the rest one by one.
            do {
                // The room is tested along with the input, since eight bytes become eight units.
                if (n - i >= 8 && end - out >= 8 && AllAscii8(s + i)) {
                    for (int k = 0; k < 8; ++k)
                        out[k] = s[i + k];
                    out += 8;
                    i += 8;
                    // This continue jumps to the loop's condition, which checks i against n and
                    // loads the next b.
                    continue;
                }
                if (out == end)
                    return -1;
                *out++ = b;
                ++i;
            } while (i < n && (b = s[i]) < 0x80);
            continue;
        }
        if (b >= 0xE0 && b <= 0xEF) {
            // A run of three-byte forms (the Japanese texts). E0's overlong
            // forms decode below U+0800 and ED's surrogates into D800-DFFF:
            // both are told by the decoded unit.
            do {
                if constexpr (std::endian::native == std::endian::little) {
                    // Two forms checked by one masked compare of a word.
                    while (n - i >= 8 && end - out >= 2) {
                        uint64_t w;
                        std::memcpy(&w, s + i, 8);
                        // The low six bytes must read as E? 8?-B? 8?-B? twice; the mask drops the
                        // payload bits and the two bytes beyond.
                        if ((w & 0xC0C0F0C0C0F0ull) != 0x8080E08080E0ull)
                            break;
                        const auto c0 =
                            char16_t((w & 0x0F) << 12 | (w >> 8 & 0x3F) << 6 | (w >> 16 & 0x3F));
                        const auto c1 = char16_t((w >> 24 & 0x0F) << 12 | (w >> 32 & 0x3F) << 6 |
                                                 (w >> 40 & 0x3F));
                        if (c0 < 0x800 || char16_t(c0 - 0xD800) < 0x800 || c1 < 0x800 ||
                            char16_t(c1 - 0xD800) < 0x800)
                            return -1;
                        out[0] = c0;
                        out[1] = c1;
                        out += 2;
                        i += 6;
                    }
                    // The word loop may have stopped at another kind of byte, which goes back to
                    // the outer loop; otherwise b must be reloaded, as i has moved.
                    if (i >= n || (s[i] & 0xF0) != 0xE0)
                        break;
                    b = s[i];
                }
                // XOR with 0x80 maps 80-BF to 00-3F and any other byte above that, so one compare
                // of the OR checks both: 81 gives 01, but 41 gives C1.
                if (out == end || n - i < 3 || ((s[i + 1] ^ 0x80) | (s[i + 2] ^ 0x80)) > 0x3F)
                    return -1;
                const auto c =
                    char16_t((b & 0x0F) << 12 | (s[i + 1] & 0x3F) << 6 | (s[i + 2] & 0x3F));
                if (c < 0x800 || char16_t(c - 0xD800) < 0x800)
                    return -1;
                *out++ = c;
                i += 3;
            } while (i < n && ((b = s[i]) & 0xF0) == 0xE0);
            continue;
        }
        // Covers the one-unit forms; the four-byte branch asks for two units itself.
        if (out == end)
            return -1;
        // The same ranges as IsWellFormed: no overlong forms, no surrogates,
        // nothing above U+10FFFF.
        if (b >= 0xC2 && b <= 0xDF) {
            if (n - i < 2 || (s[i + 1] & 0xC0) != 0x80)
                return -1;
            *out++ = char16_t((b & 0x1F) << 6 | (s[i + 1] & 0x3F));
            i += 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            if (end - out < 2)
                return -1;
            const uint8_t lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
            if (n - i < 4 || s[i + 1] < lo || s[i + 1] > hi || (s[i + 2] & 0xC0) != 0x80 ||
                (s[i + 3] & 0xC0) != 0x80)
                return -1;
            char32_t c = char32_t(b & 0x07) << 18 | char32_t(s[i + 1] & 0x3F) << 12 |
                         char32_t(s[i + 2] & 0x3F) << 6 | char32_t(s[i + 3] & 0x3F);
            // Leaves 20 bits, ten for each half: U+1F600 becomes 0xF600 and splits into D83D DE00.
            c -= 0x10000;
            *out++ = char16_t(0xD800 + (c >> 10));
            *out++ = char16_t(0xDC00 + (c & 0x3FF));
            i += 4;
        } else {
            return -1;
        }
    }
    return int32_t(out - start);
}

// The bytes must already be known to be well-formed: the lambda reads continuation bytes without
// checking them or n. The first pass counts the units, so that String::Make can be given the exact
// length.
String Utf8::DecodeWellFormed(const uint8_t* s, int32_t n) {
    int32_t units = 0;
    for (int32_t i = 0; i < n; ++i) {
        uint8_t b = s[i];
        // Each lead or ASCII byte counts once, and a four-byte lead once more for its second
        // surrogate: 61 F0 9F 98 80 gives 3 units.
        if ((b & 0xC0) != 0x80)
            ++units;
        if (b >= 0xF0)
            ++units;
    }
    return String::Make(units, [s, n, units](char16_t* out) {
        // Every longer sequence yields fewer units than bytes, so equal counts mean ASCII alone.
        if (units == n) {
            for (int32_t i = 0; i < n; ++i)
                out[i] = s[i];
            return;
        }
        int32_t i = 0;
        while (i < n) {
            uint8_t b = s[i];
            if (b < 0x80) {
                *out++ = b;
                i += 1;
            } else if (b < 0xE0) {
                *out++ = char16_t((b & 0x1F) << 6 | (s[i + 1] & 0x3F));
                i += 2;
            } else if (b < 0xF0) {
                *out++ = char16_t((b & 0x0F) << 12 | (s[i + 1] & 0x3F) << 6 | (s[i + 2] & 0x3F));
                i += 3;
            } else {
                char32_t c = char32_t(b & 0x07) << 18 | char32_t(s[i + 1] & 0x3F) << 12 |
                             char32_t(s[i + 2] & 0x3F) << 6 | char32_t(s[i + 3] & 0x3F);
                c -= 0x10000;
                *out++ = char16_t(0xD800 + (c >> 10));
                *out++ = char16_t(0xDC00 + (c & 0x3FF));
                i += 4;
            }
        }
    });
}

}  // namespace core
