#pragma once
// A byte array kept in memory only XOR the low 8 bits of a mask drawn from
// the number holders' shared generator on every store.

#include <cstdint>
#include <mutex>

#include "framework/core/JArray.h"
#include "framework/serial/SecureNumber.h"

namespace tovel::vanta::util {

class SecureByteArray final : public SecureNumber {
  public:
    // An empty array, already stored.
    SecureByteArray();
    // NullReferenceException for a null array or holder.
    explicit SecureByteArray(const core::ByteArray& ary);
    explicit SecureByteArray(const core::Ref<SecureByteArray>& src);

    // Stores a copy of ary's bytes under a new mask; the caller's array is not
    // kept. NullReferenceException for null, leaving the holder as it was.
    SecureByteArray& Set(const core::ByteArray& ary);
    // The plain bytes in the holder's own read buffer: every read returns the
    // same array while the length stays, rewritten with the held bytes, so a
    // caller that changes the bytes or keeps them across another read copies
    // them first.
    core::ByteArray Get() const;
    core::ByteArray ToArray() const { return Get(); }
    // Null for null, else ary's Get.
    static core::ByteArray ToArray(const core::Ref<SecureByteArray>& ary);
    // Null for null, else a new holder (unlike the constructor).
    static core::Ref<SecureByteArray> ValueOf(const core::ByteArray& ary);
    operator core::ByteArray() const { return Get(); }

    int32_t Length() const;
    // The plain byte at index; IndexOutOfRangeException outside 0..Length-1.
    uint8_t operator[](int32_t index) const;

    uint8_t Generate(uint8_t value) const;
    // to[i] = from[i] XOR the mask for every i of from; a shorter `to` fails
    // at its end (IndexOutOfRangeException).
    void Generate(const core::ByteArray& from, const core::ByteArray& to) const;

    // Reads dst, then src, copies length bytes as through a temporary array
    // (a range outside either fails before any byte moves) and stores the
    // result in dst under a new mask.
    static void Arraycopy(const core::Ref<SecureByteArray>& srcArray, int32_t srcIndex,
                          const core::Ref<SecureByteArray>& dstArray, int32_t dstIndex,
                          int32_t length);

    // Holders compare by identity, as every array does.
    bool Equals(const core::Object* obj) const override { return obj == this; }
    int32_t GetHashCode() const override { return core::Object::GetHashCode(); }

  private:
    void Store(const uint8_t* bytes, int32_t n);

    // Guards the masked bytes, their mask and the read buffer together. The
    // mask is kept here rather than in the numeric word, so the base's text
    // (the decimal of that unused word, "0") tells nothing.
    mutable std::mutex lock_;
    uint8_t mask_ = 0;
    core::ByteArray value_;
    mutable core::ByteArray buffer_;
};

}  // namespace tovel::vanta::util
