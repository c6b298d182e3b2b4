#pragma once
// Number holders that keep their value in memory only XOR a mask drawn anew
// on every store. Readers and writers always see the plain value; the mask
// never leaves the holder.

#include <atomic>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "framework/core/Exception.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

class SecureNumber : public core::Object {
  public:
    // Reads 0 and has no mask until the first store.
    SecureNumber() noexcept = default;
    explicit SecureNumber(int64_t value) noexcept { SetLong(value); }
    // NullReferenceException for a null source.
    explicit SecureNumber(const SecureNumber* src);
    SecureNumber(const SecureNumber&) = delete;
    SecureNumber& operator=(const SecureNumber&) = delete;

    // Stores value under a fresh mask; mask and word are published together,
    // so a concurrent read sees either the old value or the new one.
    SecureNumber& SetLong(int64_t value) noexcept;
    int64_t GetLong() const noexcept;
    uint8_t GetByte() const noexcept { return uint8_t(GetLong()); }
    int16_t GetShort() const noexcept { return int16_t(GetLong()); }
    int32_t GetInt() const noexcept { return int32_t(GetLong()); }
    // value XOR the current mask.
    int64_t Generate(int64_t value) const noexcept { return value ^ Mask(); }
    // Decimal text of GetLong.
    core::String ToString() const override;

    // A fresh mask from the generator shared by the whole family: a
    // non-negative 31-bit draw with the forced bits set, so that neither the
    // mask nor its low 8 or 16 bits is ever 0.
    static int64_t NextMask() noexcept;
    static constexpr int64_t kForcedBits = 0x25;

  protected:
    int64_t Mask() const noexcept;
    void Publish(int64_t mask, int64_t word) noexcept;

  private:
    // Sequence lock over mask and word: odd while a store is in progress.
    mutable std::atomic<uint32_t> seq_{0};
    std::atomic<int64_t> bitmask_{0};
    std::atomic<int64_t> value_{0};
};

// The common surface of the five number holders; Self is the holder class and
// T the type it holds.
template <class Self, class T>
class SecureValue : public SecureNumber {
  public:
    using ValueType = T;
    using Array1 = core::JArray<core::Ref<Self>>;
    using Array2 = core::JArray<Array1>;

    SecureValue() noexcept = default;
    explicit SecureValue(T value) noexcept : SecureNumber(int64_t(value)) {}

    // The value narrowed to T (two's complement: only the low bits count).
    T Get() const noexcept { return T(GetLong()); }
    operator T() const noexcept { return Get(); }
    Self& Set(T value) noexcept {
        SetLong(int64_t(value));
        return static_cast<Self&>(*this);
    }
    // NullReferenceException for a null holder; nothing is stored then.
    Self& Set(const core::Ref<Self>& value) { return Set(value->Get()); }

    // Value equality with a holder of the very same class only.
    bool Equals(const core::Object* obj) const override {
        auto* other = dynamic_cast<const Self*>(obj);
        return other != nullptr && other->Get() == Get();
    }
    using core::Object::Equals;
    // A hash of the plain value, so equal holders hash alike whatever their masks.
    int32_t GetHashCode() const override {
        if constexpr (sizeof(T) == 8) {
            int64_t v = int64_t(Get());
            return int32_t(uint32_t(uint64_t(v)) ^ uint32_t(uint64_t(v) >> 32));
        } else {
            return int32_t(Get());
        }
    }

    // n new holders that read 0.
    static Array1 Array(int32_t n) {
        Array1 a(n);
        for (auto& h : a)
            h = core::New<Self>();
        return a;
    }
    // n1 rows of n2 new holders each.
    static Array2 Array(int32_t n1, int32_t n2) {
        Array2 rows(n1);
        for (int32_t i = 0; i < n1; ++i)
            rows[i] = Array1(n2);
        for (auto& row : rows)
            for (auto& h : row)
                h = core::New<Self>();
        return rows;
    }
    // Copies values (never holders) element by element in ascending order;
    // every null slot of dst is first given a holder that reads 0.
    static void Arraycopy(const Array1& src, int32_t srcIndex, const Array1& dst, int32_t dstIndex,
                          int32_t length) {
        dst.Length();  // a null dst is a NullReferenceException before anything changes
        for (auto& h : dst)
            if (!h)
                h = core::New<Self>();
        for (int32_t i = 0; i < length; ++i) {
            const core::Ref<Self>& from = src[srcIndex + i];
            dst[dstIndex + i]->Set(from);
        }
    }

    // A new holder of z's value plus or minus 1, wrapping within T; z keeps
    // its value. NullReferenceException for a null z.
    static core::Ref<Self> Increment(const core::Ref<Self>& z) {
        return core::New<Self>(T(z->Get() + 1));
    }
    static core::Ref<Self> Decrement(const core::Ref<Self>& z) {
        return core::New<Self>(T(z->Get() - 1));
    }
};

class SecureByte final : public SecureValue<SecureByte, int8_t> {
  public:
    using SecureValue::SecureValue;
    explicit SecureByte(const core::Ref<SecureByte>& src) : SecureValue(src->Get()) {}
};

// A UTF-16 code unit; its text is the decimal code, and it has no ++ or --.
class SecureChar final : public SecureValue<SecureChar, char16_t> {
  public:
    using SecureValue::SecureValue;
    explicit SecureChar(const core::Ref<SecureChar>& src) : SecureValue(src->Get()) {}
};

class SecureShort final : public SecureValue<SecureShort, int16_t> {
  public:
    using SecureValue::SecureValue;
    explicit SecureShort(const core::Ref<SecureShort>& src) : SecureValue(src->Get()) {}
    explicit SecureShort(const core::Ref<SecureByte>& src) : SecureValue(src->Get()) {}
};

class SecureInt final : public SecureValue<SecureInt, int32_t> {
  public:
    using SecureValue::SecureValue;
    explicit SecureInt(const core::Ref<SecureInt>& src) : SecureValue(src->Get()) {}
    explicit SecureInt(const core::Ref<SecureShort>& src) : SecureValue(src->Get()) {}
    explicit SecureInt(const core::Ref<SecureByte>& src) : SecureValue(src->Get()) {}
};

class SecureLong final : public SecureValue<SecureLong, int64_t> {
  public:
    using SecureValue::SecureValue;
    explicit SecureLong(const core::Ref<SecureLong>& src) : SecureValue(src->Get()) {}
    explicit SecureLong(const core::Ref<SecureInt>& src) : SecureValue(src->Get()) {}
    explicit SecureLong(const core::Ref<SecureShort>& src) : SecureValue(src->Get()) {}
    explicit SecureLong(const core::Ref<SecureByte>& src) : SecureValue(src->Get()) {}
};

template <class H>
concept SecureCounter = std::derived_from<H, SecureNumber> && requires {
    typename H::ValueType;
} && !std::same_as<typename H::ValueType, char16_t>;

// ++h and --h replace the variable's holder by a new one, so any other
// reference to the old holder keeps its value.
template <SecureCounter H>
core::Ref<H>& operator++(core::Ref<H>& z) {
    z = H::Increment(z);
    return z;
}
template <SecureCounter H>
core::Ref<H> operator++(core::Ref<H>& z, int) {
    core::Ref<H> old = z;
    z = H::Increment(old);
    return old;
}
template <SecureCounter H>
core::Ref<H>& operator--(core::Ref<H>& z) {
    z = H::Decrement(z);
    return z;
}
template <SecureCounter H>
core::Ref<H> operator--(core::Ref<H>& z, int) {
    core::Ref<H> old = z;
    z = H::Decrement(old);
    return old;
}

}  // namespace tovel::vanta::util
