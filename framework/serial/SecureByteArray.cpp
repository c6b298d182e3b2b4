/*
 * Keeps a byte array in memory XORed with a one-byte mask and decodes it on request. Every way of
 * setting content ends in Store, which replaces mask and bytes together under the lock the readers
 * also take. Get decodes into a buffer kept between calls and hands out that buffer, so a caller's
 * changes reach the stored bytes only through Set.
 */
#include "framework/serial/SecureByteArray.h"

#include <cstring>
#include <vector>

#include "framework/core/Exception.h"

namespace tovel::vanta::util {

SecureByteArray::SecureByteArray() {
    Store(nullptr, 0);
}

SecureByteArray::SecureByteArray(const core::ByteArray& ary) {
    Set(ary);
}

SecureByteArray::SecureByteArray(const core::Ref<SecureByteArray>& src) {
    Set(src->Get());
}

SecureByteArray& SecureByteArray::Set(const core::ByteArray& ary) {
    if (ary.IsNull())
        core::ThrowNullReference();
    Store(ary.data(), ary.Length());
    return *this;
}

void SecureByteArray::Store(const uint8_t* bytes, int32_t n) {
    auto mask = uint8_t(NextMask());
    core::ByteArray masked(n);
    for (int32_t i = 0; i < n; ++i)
        masked.data()[i] = bytes[i] ^ mask;
    // Swapping both fields under one lock keeps a reader from decoding new bytes with the old
    // mask.
    std::lock_guard guard(lock_);
    mask_ = mask;
    value_ = std::move(masked);
}

core::ByteArray SecureByteArray::Get() const {
    std::lock_guard guard(lock_);
    int32_t n = value_.size();
    if (buffer_.IsNull() || buffer_.size() != n)
        buffer_ = core::ByteArray(n);
    const uint8_t* from = value_.data();
    uint8_t* to = buffer_.data();
    // Only bytes that differ are written, so readers of an untouched buffer
    // on other threads never see a write.
    for (int32_t i = 0; i < n; ++i) {
        uint8_t plain = from[i] ^ mask_;
        if (to[i] != plain)
            to[i] = plain;
    }
    return buffer_;
}

core::ByteArray SecureByteArray::ToArray(const core::Ref<SecureByteArray>& ary) {
    return ary ? ary->Get() : core::ByteArray();
}

core::Ref<SecureByteArray> SecureByteArray::ValueOf(const core::ByteArray& ary) {
    return ary.IsNull() ? nullptr : core::New<SecureByteArray>(ary);
}

int32_t SecureByteArray::Length() const {
    std::lock_guard guard(lock_);
    return value_.size();
}

uint8_t SecureByteArray::operator[](int32_t index) const {
    std::lock_guard guard(lock_);
    return value_[index] ^ mask_;
}

uint8_t SecureByteArray::Generate(uint8_t value) const {
    std::lock_guard guard(lock_);
    return value ^ mask_;
}

void SecureByteArray::Generate(const core::ByteArray& from, const core::ByteArray& to) const {
    // Zero XOR the mask is the mask itself, fetched once for the whole loop; with mask 0x5A, 0x13
    // becomes 0x49 and a second pass restores 0x13.
    uint8_t mask = Generate(uint8_t(0));
    for (int32_t i = 0; i < from.Length(); ++i)
        to[i] = from[i] ^ mask;
}

void SecureByteArray::Arraycopy(const core::Ref<SecureByteArray>& srcArray, int32_t srcIndex,
                                const core::Ref<SecureByteArray>& dstArray, int32_t dstIndex,
                                int32_t length) {
    core::ByteArray dst = dstArray->Get();
    core::ByteArray src = srcArray->Get();
    // The sums are widened to 64 bits because an index near the int32 maximum plus length would
    // overflow.
    if (srcIndex < 0 || dstIndex < 0 || length < 0 || int64_t(srcIndex) + length > src.size() ||
        int64_t(dstIndex) + length > dst.size())
        throw core::ArgumentOutOfRangeException();
    // Copying within one array makes src and dst the same buffer, so the ranges may overlap; Set
    // then stores the result under a new mask.
    std::memmove(dst.data() + dstIndex, src.data() + srcIndex, size_t(length));
    dstArray->Set(dst);
}

}  // namespace tovel::vanta::util
