#pragma once
// Copyable number values kept in memory only XOR a mask drawn afresh on
// every store. They behave as the plain number: conversions both ways, and
// arithmetic and comparisons through the conversion.
//
// A holder is a small trivially copyable value. The 32-bit kinds pack mask and
// word into one 64-bit cell that is read and written atomically; the 64-bit
// kinds guard their two words with a sequence count. Either way a read never
// pairs the mask of one store with the word of another. A default holder (all
// zero) reads 0. Copying a holder while another thread stores into that same
// holder is a race, as for any plain value; reads and stores are not.

#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "framework/core/Exception.h"
#include "framework/core/IntMath.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/core/ValueType.h"
#include "framework/serial/NumberFormat.h"

namespace tovel::vanta::secure {

// The forced bits ORed into every drawn mask: never 0 at any width.
inline constexpr int32_t kXForcedBits = 0x5A;

namespace detail {

int32_t NextMask32() noexcept;
int64_t NextMask64() noexcept;

// Mask (high half) and word (low half) of a value of up to 32 bits.
class Cell32 {
  public:
    uint32_t Load() const noexcept {
        uint64_t c = std::atomic_ref<uint64_t>(cell_).load(std::memory_order_relaxed);
        return uint32_t(c) ^ uint32_t(c >> 32);
    }
    void Store(uint32_t bits) noexcept {
        uint32_t mask = uint32_t(NextMask32());
        std::atomic_ref<uint64_t>(cell_).store(uint64_t(mask) << 32 | (bits ^ mask),
                                               std::memory_order_relaxed);
    }

  private:
    alignas(8) mutable uint64_t cell_ = 0;
};

// Mask and word of a 64-bit value under a sequence count (odd while storing).
class Cell64 {
  public:
    uint64_t Load() const noexcept;
    void Store(uint64_t bits) noexcept;

  private:
    alignas(8) mutable uint64_t mask_ = 0;
    alignas(8) mutable uint64_t word_ = 0;
    alignas(4) mutable uint32_t seq_ = 0;
};

}  // namespace detail

class XByte;
class XShort;
class XInt;
class XLong;
class XFloat;
class XDouble;

// How a holder (boxed in a core::ValueBox) or a boxed number given as an
// object compares with a kind: the plain value it stands for, once the
// unwrapping rules are applied.
// (XByte unwraps only the integer kinds, but a floating holder left boxed is
// no sbyte either, so one rule serves every kind.)
struct XUnwrapped {
    enum Kind { Null, Foreign, SByte, Short, Int, Long, Float, Double } kind = Null;
    int64_t i = 0;
    double d = 0;
};
XUnwrapped Unwrap(const core::Object* obj);

// The members every kind shares; Self is the kind, T its plain type.
template <class Self, class T>
class XValue {
  public:
    using ValueType = T;

    // Plain copies of the held values; null stays null, nested arrays level
    // by level.
    static core::JArray<T> ToArray(const core::JArray<Self>& src) {
        if (src.IsNull())
            return nullptr;
        core::JArray<T> out(src.Length());
        for (int32_t i = 0; i < out.size(); ++i)
            out.data()[i] = src.data()[i].Value();
        return out;
    }
    // Holders of the plain values, each with its own mask.
    static core::JArray<Self> ToArray(const core::JArray<T>& src) {
        if (src.IsNull())
            return nullptr;
        core::JArray<Self> out(src.Length());
        for (int32_t i = 0; i < out.size(); ++i)
            out.data()[i] = Self(src.data()[i]);
        return out;
    }
    template <class U, class S = Self>
    static auto ToArray(const core::JArray<core::JArray<U>>& src)
        -> core::JArray<decltype(S::ToArray(core::JArray<U>()))> {
        using Row = decltype(S::ToArray(core::JArray<U>()));
        if (src.IsNull())
            return nullptr;
        core::JArray<Row> out(src.Length());
        for (int32_t i = 0; i < out.size(); ++i)
            out.data()[i] = S::ToArray(src.data()[i]);
        return out;
    }
};

class XByte final : public XValue<XByte, int8_t> {
  public:
    XByte() noexcept = default;
    XByte(int8_t value) noexcept { Value(value); }
    // The same 8 bits: 200 holds -56.
    XByte(uint8_t value) noexcept { Value(int8_t(value)); }
    // The low 8 bits.
    XByte(int32_t value) noexcept { Value(int8_t(value)); }

    int8_t Value() const noexcept { return int8_t(cell_.Load()); }
    void Value(int8_t value) noexcept { cell_.Store(uint8_t(value)); }
    operator int8_t() const noexcept { return Value(); }
    explicit operator uint8_t() const noexcept { return uint8_t(Value()); }

    XByte& operator++() noexcept { return *this = XByte(int8_t(Value() + 1)); }
    XByte& operator--() noexcept { return *this = XByte(int8_t(Value() - 1)); }
    XByte operator++(int) noexcept {
        XByte old = *this;
        ++*this;
        return old;
    }
    XByte operator--(int) noexcept {
        XByte old = *this;
        --*this;
        return old;
    }
    friend bool operator==(const XByte& a, int8_t b) noexcept { return a.Value() == b; }

    bool Equals(const core::Object* obj) const;
    bool Equals(int8_t obj) const noexcept { return Value() == obj; }
    int32_t GetHashCode() const noexcept { return Value(); }
    core::String ToString() const;
    // As the plain number formats: NumberFormat.h.
    core::String ToString(const core::String& format,
                          const core::Ref<util::CultureInfo>& provider) const {
        return util::NumberFormat::Format(int64_t(Value()), 8, format, provider);
    }
    core::String ToString(const core::String& format) const { return ToString(format, nullptr); }
    core::String ToString(const core::Ref<util::CultureInfo>& provider) const {
        return ToString(core::String(), provider);
    }
    // The difference held value - argument.
    int32_t CompareTo(int8_t value) const noexcept { return int32_t(Value()) - value; }
    // Null gives 1; anything but an sbyte after unwrapping is an ArgumentException.
    int32_t CompareTo(const core::Object* value) const;

  private:
    detail::Cell32 cell_;
};

class XShort final : public XValue<XShort, int16_t> {
  public:
    XShort() noexcept = default;
    XShort(int16_t value) noexcept { Value(value); }

    int16_t Value() const noexcept { return int16_t(cell_.Load()); }
    void Value(int16_t value) noexcept { cell_.Store(uint16_t(value)); }
    operator int16_t() const noexcept { return Value(); }

    XShort& operator++() noexcept { return *this = XShort(int16_t(Value() + 1)); }
    XShort& operator--() noexcept { return *this = XShort(int16_t(Value() - 1)); }
    XShort operator++(int) noexcept {
        XShort old = *this;
        ++*this;
        return old;
    }
    XShort operator--(int) noexcept {
        XShort old = *this;
        --*this;
        return old;
    }

    bool Equals(const core::Object* obj) const;
    bool Equals(int16_t obj) const noexcept { return Value() == obj; }
    int32_t GetHashCode() const noexcept { return Value(); }
    core::String ToString() const;
    // As the plain number formats: NumberFormat.h.
    core::String ToString(const core::String& format,
                          const core::Ref<util::CultureInfo>& provider) const {
        return util::NumberFormat::Format(int64_t(Value()), 16, format, provider);
    }
    core::String ToString(const core::String& format) const { return ToString(format, nullptr); }
    core::String ToString(const core::Ref<util::CultureInfo>& provider) const {
        return ToString(core::String(), provider);
    }
    int32_t CompareTo(int16_t value) const noexcept { return int32_t(Value()) - value; }
    int32_t CompareTo(const core::Object* value) const;

  private:
    detail::Cell32 cell_;
};

class XInt final : public XValue<XInt, int32_t> {
  public:
    XInt() noexcept = default;
    XInt(int32_t value) noexcept { Value(value); }
    XInt(const XShort& s) noexcept { Value(s.Value()); }

    int32_t Value() const noexcept { return int32_t(cell_.Load()); }
    void Value(int32_t value) noexcept { cell_.Store(uint32_t(value)); }
    operator int32_t() const noexcept { return Value(); }

    XInt& operator++() noexcept { return *this = XInt(int32_t(Value() + 1)); }
    XInt& operator--() noexcept { return *this = XInt(int32_t(Value() - 1)); }
    XInt operator++(int) noexcept {
        XInt old = *this;
        ++*this;
        return old;
    }
    XInt operator--(int) noexcept {
        XInt old = *this;
        --*this;
        return old;
    }

    bool Equals(const core::Object* obj) const;
    bool Equals(int32_t obj) const noexcept { return Value() == obj; }
    int32_t GetHashCode() const noexcept { return Value(); }
    core::String ToString() const;
    // As the plain number formats: NumberFormat.h.
    core::String ToString(const core::String& format,
                          const core::Ref<util::CultureInfo>& provider) const {
        return util::NumberFormat::Format(int64_t(Value()), 32, format, provider);
    }
    core::String ToString(const core::String& format) const { return ToString(format, nullptr); }
    core::String ToString(const core::Ref<util::CultureInfo>& provider) const {
        return ToString(core::String(), provider);
    }
    int32_t CompareTo(int32_t value) const noexcept {
        int32_t v = Value();
        return v < value ? -1 : v > value ? 1 : 0;
    }
    int32_t CompareTo(const core::Object* value) const;

  private:
    detail::Cell32 cell_;
};

class XLong final : public XValue<XLong, int64_t> {
  public:
    XLong() noexcept = default;
    XLong(int64_t value) noexcept { Value(value); }
    XLong(const XShort& s) noexcept { Value(s.Value()); }
    XLong(const XInt& s) noexcept { Value(s.Value()); }

    int64_t Value() const noexcept { return int64_t(cell_.Load()); }
    void Value(int64_t value) noexcept { cell_.Store(uint64_t(value)); }
    operator int64_t() const noexcept { return Value(); }

    XLong& operator++() noexcept { return *this = XLong(int64_t(Value() + 1)); }
    XLong& operator--() noexcept { return *this = XLong(int64_t(Value() - 1)); }
    XLong operator++(int) noexcept {
        XLong old = *this;
        ++*this;
        return old;
    }
    XLong operator--(int) noexcept {
        XLong old = *this;
        --*this;
        return old;
    }

    // False for everything but a holder of the family, a boxed long included.
    bool Equals(const core::Object* obj) const;
    bool Equals(int64_t obj) const noexcept { return Value() == obj; }
    int32_t GetHashCode() const noexcept {
        uint64_t v = uint64_t(Value());
        return int32_t(uint32_t(v) ^ uint32_t(v >> 32));
    }
    core::String ToString() const;
    // As the plain number formats: NumberFormat.h.
    core::String ToString(const core::String& format,
                          const core::Ref<util::CultureInfo>& provider) const {
        return util::NumberFormat::Format(int64_t(Value()), 64, format, provider);
    }
    core::String ToString(const core::String& format) const { return ToString(format, nullptr); }
    core::String ToString(const core::Ref<util::CultureInfo>& provider) const {
        return ToString(core::String(), provider);
    }
    int32_t CompareTo(int64_t value) const noexcept {
        int64_t v = Value();
        return v < value ? -1 : v > value ? 1 : 0;
    }
    int32_t CompareTo(const core::Object* value) const;

  private:
    detail::Cell64 cell_;
};

class XFloat final : public XValue<XFloat, float> {
  public:
    XFloat() noexcept = default;
    XFloat(float value) noexcept { Value(value); }
    // Rounded to the nearest float.
    XFloat(int32_t value) noexcept { Value(float(value)); }
    XFloat(const XShort& s) noexcept { Value(float(s.Value())); }
    XFloat(const XInt& s) noexcept { Value(float(s.Value())); }

    // Masked on the bit pattern, so -0.0 and NaN payloads are kept exactly.
    float Value() const noexcept { return std::bit_cast<float>(cell_.Load()); }
    void Value(float value) noexcept { cell_.Store(std::bit_cast<uint32_t>(value)); }
    operator float() const noexcept { return Value(); }
    // Toward zero, saturating, NaN to 0; XShort keeps the low 16 bits of the int.
    explicit operator XShort() const noexcept { return XShort(int16_t(core::FloatToInt(Value()))); }
    explicit operator XInt() const noexcept { return XInt(core::FloatToInt(Value())); }
    explicit operator XLong() const noexcept { return XLong(core::FloatToLong(Value())); }

    XFloat& operator++() noexcept { return *this = XFloat(Value() + 1.0f); }
    XFloat& operator--() noexcept { return *this = XFloat(Value() - 1.0f); }
    XFloat operator++(int) noexcept {
        XFloat old = *this;
        ++*this;
        return old;
    }
    XFloat operator--(int) noexcept {
        XFloat old = *this;
        --*this;
        return old;
    }

    bool Equals(const core::Object* obj) const;
    // Equal values (+0 equals -0), or both NaN.
    bool Equals(float obj) const noexcept {
        float v = Value();
        return v == obj || (v != v && obj != obj);
    }
    int32_t GetHashCode() const noexcept;
    core::String ToString() const;
    // As the plain number formats: NumberFormat.h.
    core::String ToString(const core::String& format,
                          const core::Ref<util::CultureInfo>& provider) const {
        return util::NumberFormat::Format(double(Value()), true, format, provider);
    }
    core::String ToString(const core::String& format) const { return ToString(format, nullptr); }
    core::String ToString(const core::Ref<util::CultureInfo>& provider) const {
        return ToString(core::String(), provider);
    }
    // NaN orders below every number and equal to NaN.
    int32_t CompareTo(float value) const noexcept;
    int32_t CompareTo(const core::Object* value) const;

  private:
    detail::Cell32 cell_;
};

class XDouble final : public XValue<XDouble, double> {
  public:
    XDouble() noexcept = default;
    XDouble(double value) noexcept { Value(value); }
    XDouble(float value) noexcept { Value(double(value)); }
    XDouble(int32_t value) noexcept { Value(double(value)); }
    XDouble(const XFloat& s) noexcept { Value(double(s.Value())); }
    XDouble(const XShort& s) noexcept { Value(double(s.Value())); }
    XDouble(const XInt& s) noexcept { Value(double(s.Value())); }

    double Value() const noexcept { return std::bit_cast<double>(cell_.Load()); }
    void Value(double value) noexcept { cell_.Store(std::bit_cast<uint64_t>(value)); }
    operator double() const noexcept { return Value(); }
    explicit operator XShort() const noexcept {
        return XShort(int16_t(core::DoubleToInt(Value())));
    }
    explicit operator XInt() const noexcept { return XInt(core::DoubleToInt(Value())); }
    explicit operator XLong() const noexcept { return XLong(core::DoubleToLong(Value())); }

    XDouble& operator++() noexcept { return *this = XDouble(Value() + 1.0); }
    XDouble& operator--() noexcept { return *this = XDouble(Value() - 1.0); }
    XDouble operator++(int) noexcept {
        XDouble old = *this;
        ++*this;
        return old;
    }
    XDouble operator--(int) noexcept {
        XDouble old = *this;
        --*this;
        return old;
    }

    bool Equals(const core::Object* obj) const;
    bool Equals(double obj) const noexcept {
        double v = Value();
        return v == obj || (v != v && obj != obj);
    }
    int32_t GetHashCode() const noexcept;
    core::String ToString() const;
    // As the plain number formats: NumberFormat.h.
    core::String ToString(const core::String& format,
                          const core::Ref<util::CultureInfo>& provider) const {
        return util::NumberFormat::Format(double(Value()), false, format, provider);
    }
    core::String ToString(const core::String& format) const { return ToString(format, nullptr); }
    core::String ToString(const core::Ref<util::CultureInfo>& provider) const {
        return ToString(core::String(), provider);
    }
    int32_t CompareTo(double value) const noexcept;
    int32_t CompareTo(const core::Object* value) const;

  private:
    detail::Cell64 cell_;
};

// The array copies between holder arrays and plain arrays (JSystem::Arraycopy's
// overloads for holders; they live here because the holders do). i
// runs upward from 0; a length of 0 or less copies nothing; an index outside
// either array fails at that element, after the earlier ones were copied.
template <class S, class D>
requires(std::is_same_v<D, XByte>&& std::is_same_v<S, int8_t>) ||
    (std::is_same_v<S, XByte> && std::is_same_v<D, int8_t>) ||
    (std::is_same_v<D, XShort> && std::is_same_v<S, int16_t>) ||
    (std::is_same_v<S, XShort> && std::is_same_v<D, int16_t>) ||
    (std::is_same_v<D, XInt> && std::is_same_v<S, int32_t>) ||
    (std::is_same_v<S, XInt> && std::is_same_v<D, int32_t>) ||
    (std::is_same_v<D, XLong> && std::is_same_v<S, int64_t>) ||
    (std::is_same_v<S, XLong> &&
     std::is_same_v<D, int64_t>)void Arraycopy(const core::JArray<S>& src, int32_t srcPosition,
                                               const core::JArray<D>& dst, int32_t dstPosition,
                                               int32_t length) {
    for (int32_t i = 0; i < length; ++i)
        dst[dstPosition + i] = D(src[srcPosition + i]);
}

static_assert(std::is_trivially_copyable_v<XInt> && sizeof(XInt) == 8);
static_assert(std::is_trivially_copyable_v<XLong>);

}  // namespace tovel::vanta::secure
