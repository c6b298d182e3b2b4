#include "framework/core/Base64.h"

#include <array>
#include <cstdint>

namespace tovel::vanta::util {

using core::ByteArray;
using core::String;

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int8_t kInvalid = -1;
constexpr int8_t kPad = -2;

constexpr std::array<int8_t, 128> MakeTable() {
    std::array<int8_t, 128> t{};
    for (auto& v : t)
        v = kInvalid;
    for (int i = 0; i < 64; ++i)
        t[size_t(kAlphabet[i])] = int8_t(i);
    t['='] = kPad;
    return t;
}
constexpr std::array<int8_t, 128> kTable = MakeTable();

template <class Unit>
int8_t Value(Unit u) {
    return uint32_t(u) < 128 ? kTable[size_t(u)] : kInvalid;
}

String EncodeBytes(const uint8_t* p, int32_t n) {
    int32_t groups = n / 3 + (n % 3 != 0);
    char16_t* out;
    String s = String::Allocate(groups * 4, out);
    int32_t i = 0;
    for (; i + 3 <= n; i += 3) {
        uint32_t v = uint32_t(p[i]) << 16 | uint32_t(p[i + 1]) << 8 | p[i + 2];
        *out++ = char16_t(kAlphabet[v >> 18]);
        *out++ = char16_t(kAlphabet[(v >> 12) & 63]);
        *out++ = char16_t(kAlphabet[(v >> 6) & 63]);
        *out++ = char16_t(kAlphabet[v & 63]);
    }
    if (int32_t rest = n - i; rest > 0) {
        uint32_t v = uint32_t(p[i]) << 16 | (rest == 2 ? uint32_t(p[i + 1]) << 8 : 0);
        *out++ = char16_t(kAlphabet[v >> 18]);
        *out++ = char16_t(kAlphabet[(v >> 12) & 63]);
        *out++ = rest == 2 ? char16_t(kAlphabet[(v >> 6) & 63]) : u'=';
        *out++ = u'=';
    }
    return s;
}

// Units are UTF-16 code units or UTF-8 bytes: every valid character is ASCII,
// so any other unit (or any byte of a multi-byte sequence) is simply invalid.
template <class Unit>
ByteArray DecodeUnits(const Unit* p, int32_t n) {
    if (n % 4 != 0)
        return ByteArray();
    int32_t pad = 0;
    if (n > 0 && Value(p[n - 1]) == kPad)
        pad = Value(p[n - 2]) == kPad ? 2 : 1;
    ByteArray out(n / 4 * 3 - pad);
    uint8_t* dst = out.data();
    for (int32_t i = 0; i < n; i += 4) {
        bool last = i + 4 == n;
        int32_t digits = last ? 4 - pad : 4;
        uint32_t v = 0;
        for (int32_t k = 0; k < 4; ++k) {
            int8_t d = k < digits ? Value(p[i + k]) : 0;
            if (d < 0)
                return ByteArray();
            v = v << 6 | uint32_t(d);
        }
        *dst++ = uint8_t(v >> 16);
        if (digits > 2)
            *dst++ = uint8_t(v >> 8);
        if (digits > 3)
            *dst++ = uint8_t(v);
    }
    return out;
}

}  // namespace

String Base64::Encode(const ByteArray& bytes) {
    if (bytes.IsNull())
        throw core::ArgumentNullException(u"bytes");
    return EncodeBytes(bytes.data(), bytes.size());
}

String Base64::Encode(const String& str) {
    if (str.IsNull())
        throw core::ArgumentNullException(u"str");
    std::string utf8 = str.ToUtf8();
    return EncodeBytes(reinterpret_cast<const uint8_t*>(utf8.data()), int32_t(utf8.size()));
}

ByteArray Base64::Decode(const String& str) {
    if (str.IsNull())
        return ByteArray();
    return DecodeUnits(str.data(), str.size());
}

ByteArray Base64::Decode(const ByteArray& bytes) {
    if (bytes.IsNull())
        throw core::ArgumentNullException(u"bytes");
    return DecodeUnits(bytes.data(), bytes.size());
}

}  // namespace tovel::vanta::util
