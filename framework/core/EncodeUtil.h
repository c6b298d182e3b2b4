#pragma once
// Numbers to bytes and back, in either byte order.
//
// `endian` true means big-endian (most significant byte first), the order of
// every stored record; false means the host's own order. The readers never
// touch the caller's array: record checksums are read from arrays that are
// read again afterwards.

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "framework/core/JArray.h"

namespace tovel::vanta::util {

class EncodeUtil {
  public:
    EncodeUtil() = delete;

    // Stores `value` at `dst` (sizeof(T) bytes) in the chosen order: the
    // allocation-free core of the writers, for the stream layer's hot loops.
    template <class T>
    static void Put(uint8_t* dst, T value, bool endian) noexcept {
        static_assert(std::is_arithmetic_v<T>);
        uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        if (Reverse(endian)) {
            for (size_t i = 0; i < sizeof(T); ++i)
                dst[i] = bytes[sizeof(T) - 1 - i];
        } else {
            std::memcpy(dst, bytes, sizeof(T));
        }
    }
    // Reads a T from `src` (sizeof(T) bytes) in the chosen order.
    template <class T>
    static T Get(const uint8_t* src, bool endian) noexcept {
        static_assert(std::is_arithmetic_v<T>);
        uint8_t bytes[sizeof(T)];
        if (Reverse(endian)) {
            for (size_t i = 0; i < sizeof(T); ++i)
                bytes[i] = src[sizeof(T) - 1 - i];
        } else {
            std::memcpy(bytes, src, sizeof(T));
        }
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    // A new array of the value's width holding it in the chosen order.
    static core::ByteArray ShortToByteAry(int16_t data, bool endian) { return New(data, endian); }
    static core::ByteArray ShortToByteAry(uint16_t data, bool endian) { return New(data, endian); }
    static core::ByteArray IntToByteAry(int32_t data, bool endian) { return New(data, endian); }
    static core::ByteArray IntToByteAry(uint32_t data, bool endian) { return New(data, endian); }
    static core::ByteArray LongToByteAry(int64_t data, bool endian) { return New(data, endian); }
    static core::ByteArray LongToByteAry(uint64_t data, bool endian) { return New(data, endian); }
    static core::ByteArray FloatToByteAry(float data, bool endian) { return New(data, endian); }
    static core::ByteArray DoubleToByteAry(double data, bool endian) { return New(data, endian); }

    // The same bytes written from index 0 of `buffer` (the rest untouched);
    // returns `buffer`. A buffer shorter than the width raises ArgumentException.
    static core::ByteArray ShortToByteAry(int16_t data, const core::ByteArray& buffer,
                                          bool endian) {
        return Into(data, buffer, endian);
    }
    static core::ByteArray ShortToByteAry(uint16_t data, const core::ByteArray& buffer,
                                          bool endian) {
        return Into(data, buffer, endian);
    }
    static core::ByteArray IntToByteAry(int32_t data, const core::ByteArray& buffer, bool endian) {
        return Into(data, buffer, endian);
    }
    static core::ByteArray IntToByteAry(uint32_t data, const core::ByteArray& buffer, bool endian) {
        return Into(data, buffer, endian);
    }
    static core::ByteArray LongToByteAry(int64_t data, const core::ByteArray& buffer, bool endian) {
        return Into(data, buffer, endian);
    }
    static core::ByteArray LongToByteAry(uint64_t data, const core::ByteArray& buffer,
                                         bool endian) {
        return Into(data, buffer, endian);
    }
    static core::ByteArray FloatToByteAry(float data, const core::ByteArray& buffer, bool endian) {
        return Into(data, buffer, endian);
    }
    static core::ByteArray DoubleToByteAry(double data, const core::ByteArray& buffer,
                                           bool endian) {
        return Into(data, buffer, endian);
    }

    // The value in the first width bytes of `data`; later bytes are ignored.
    // Fewer bytes than the width raise ArgumentException.
    static int16_t ByteAryToShort(const core::ByteArray& data, bool endian) {
        return From<int16_t>(data, endian);
    }
    static uint16_t ByteAryToUShort(const core::ByteArray& data, bool endian) {
        return From<uint16_t>(data, endian);
    }
    static int32_t ByteAryToInt(const core::ByteArray& data, bool endian) {
        return From<int32_t>(data, endian);
    }
    static uint32_t ByteAryToUInt(const core::ByteArray& data, bool endian) {
        return From<uint32_t>(data, endian);
    }
    static int64_t ByteAryToLong(const core::ByteArray& data, bool endian) {
        return From<int64_t>(data, endian);
    }
    static uint64_t ByteAryToULong(const core::ByteArray& data, bool endian) {
        return From<uint64_t>(data, endian);
    }
    static float ByteAryToFloat(const core::ByteArray& data, bool endian) {
        return From<float>(data, endian);
    }
    static double ByteAryToDouble(const core::ByteArray& data, bool endian) {
        return From<double>(data, endian);
    }

    // Big-endian to host order for `length` bytes: on a big-endian host `data`
    // itself; otherwise `data` (or, when its length is not `length`, a new
    // array of its first `length` bytes) reversed in place.
    static core::ByteArray ConvertEndian(const core::ByteArray& data, int32_t length);

  private:
    static constexpr bool Reverse(bool endian) noexcept {
        return endian && std::endian::native == std::endian::little;
    }
    [[noreturn]] static void ThrowTooShort(const core::ByteArray& data, int32_t width);

    template <class T>
    static core::ByteArray New(T value, bool endian) {
        core::ByteArray out(int32_t(sizeof(T)));
        Put(out.data(), value, endian);
        return out;
    }
    template <class T>
    static core::ByteArray Into(T value, const core::ByteArray& buffer, bool endian) {
        if (buffer.size() < int32_t(sizeof(T)))
            ThrowTooShort(buffer, int32_t(sizeof(T)));
        Put(buffer.data(), value, endian);
        return buffer;
    }
    template <class T>
    static T From(const core::ByteArray& data, bool endian) {
        if (data.size() < int32_t(sizeof(T)))
            ThrowTooShort(data, int32_t(sizeof(T)));
        return Get<T>(data.data(), endian);
    }
};

}  // namespace tovel::vanta::util
