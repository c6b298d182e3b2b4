#pragma once
// A signed decimal number with exactly two decimal places, held as a 64-bit
// count of hundredths.
//
// Mixed arithmetic follows fixed count rules exactly, odd ones included: a
// plain number on the left gives a plain number (7 * 2.50 is 17), a FixedFloat
// times an int multiplies the count, the float constructor truncates while
// FromFloat (the implicit conversion from float) rounds, and
// float == truncates while float < compares as floats. Integer division by
// zero gives 0; overflow wraps.

#include <cstdint>

#include "framework/core/IntMath.h"
#include "framework/core/String.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace core {
class Object;
}

namespace tovel::vanta::type {

class FixedFloat {
  public:
    constexpr FixedFloat() = default;
    // The count is the wrapping 32-bit product value * 100. Also the implicit
    // conversion from int, which stands for (value, 0); the two
    // differ only for -536870912, whose 32-bit product is exactly INT_MIN.
    constexpr FixedFloat(int32_t value) : value_(int64_t(value * 100)) {}
    // The float product value * 100, truncated: FixedFloat(1.05f) is 1.04.
    explicit FixedFloat(float value) : value_(core::FloatToLong(value * 100.0f)) {}
    // abs(intValue) * 100 + abs(decimalValue) mod 100 in 32 bits, negative
    // when either part is negative: (1, 150) is 1.50, (0, -50) is -0.50.
    constexpr FixedFloat(int32_t intValue, int32_t decimalValue) {
        int32_t m = Abs32(intValue) * 100 + Abs32(decimalValue) % 100;
        value_ = intValue < 0 || decimalValue < 0 ? -int64_t(m) : int64_t(m);
    }
    // The implicit conversion from float: the whole part truncated,
    // the hundredths rounded by adding a tenth of a hundredth. 1.05f is 1.05.
    static FixedFloat FromFloat(float f);
    static constexpr FixedFloat FromValue(int64_t count) {
        FixedFloat r;
        r.value_ = count;
        return r;
    }

    constexpr int64_t Value() const { return value_; }
    constexpr void SetValue(int64_t count) { value_ = count; }
    constexpr int32_t Integer() const { return int32_t(value_ / 100); }
    // Replaces the whole part; the sign comes from n alone.
    constexpr void SetInteger(int32_t n) {
        int64_t m = Abs64(value_) % 100 + int64_t(Abs32(n) * 100);
        value_ = n < 0 ? -m : m;
    }
    // The hundredths with the sign of the count (-1.50 gives -50).
    constexpr int32_t Decimal() const { return int32_t(value_ % 100); }
    // Replaces the hundredths; d is not reduced, so 150 adds one and a half,
    // and the sign comes from d alone.
    constexpr void SetDecimal(int32_t d) {
        int64_t m = Abs64(value_) / 100 * 100 + int64_t(Abs32(d));
        value_ = d < 0 ? -m : m;
    }

    constexpr explicit operator int32_t() const { return int32_t(value_ / 100); }
    operator float() const { return float(value_) / 100.0f; }

    bool Equals(const core::Object* obj) const;
    constexpr bool Equals(const FixedFloat& o) const { return value_ == o.value_; }
    // 1, 0 or -1. Boxed int, long, float and FixedFloat compare; null and
    // anything else give 0.
    int32_t CompareTo(const core::Object* obj) const;
    constexpr int32_t CompareTo(const FixedFloat& o) const {
        return value_ > o.value_ ? 1 : value_ < o.value_ ? -1 : 0;
    }
    constexpr int32_t GetHashCode() const { return int32_t(value_) ^ int32_t(value_ >> 32); }
    // Always two decimals: 1.50, 0.05, -0.05.
    core::String ToString() const;
    // "whole" or "whole.fraction": the whole part as a decimal int (white
    // space around it and a sign allowed), the fraction as decimal digits of
    // which the first two count ("1.5" is 1.50, "1.123" is 1.12). A minus
    // sign counts for the whole number, so "-0.50" is -0.50. Errors: null
    // NullReferenceException, bad text FormatException, a whole part beyond
    // int OverflowException.
    static FixedFloat Parse(const core::String& s);
    // Parse, with every failure turned into false and result 0.
    static bool TryParse(const core::String& s, FixedFloat& result);
    // The count as 8 bytes, most significant first.
    void Serialize(java::io::OutputStream& stream) const;
    // On a short stream the end-of-data error passes and the count stays.
    void Deserialize(java::io::InputStream& stream);

    // FixedFloat on the left: a FixedFloat.
    friend constexpr FixedFloat operator+(FixedFloat z, int32_t n) {
        return FromValue(z.value_ + P32(n));
    }
    friend constexpr FixedFloat operator-(FixedFloat z, int32_t n) {
        return FromValue(z.value_ - P32(n));
    }
    friend constexpr FixedFloat operator+(FixedFloat z, int64_t l) {
        return FromValue(z.value_ + l * 100);
    }
    friend constexpr FixedFloat operator-(FixedFloat z, int64_t l) {
        return FromValue(z.value_ - l * 100);
    }
    friend FixedFloat operator+(FixedFloat z, float f) { return FromValue(z.value_ + Rounded(f)); }
    friend FixedFloat operator-(FixedFloat z, float f) { return FromValue(z.value_ - Rounded(f)); }
    friend constexpr FixedFloat operator+(FixedFloat z, FixedFloat w) {
        return FromValue(z.value_ + w.value_);
    }
    friend constexpr FixedFloat operator-(FixedFloat z, FixedFloat w) {
        return FromValue(z.value_ - w.value_);
    }
    friend constexpr FixedFloat operator*(FixedFloat z, int32_t n) {
        return FromValue(z.value_ * n);
    }
    friend constexpr FixedFloat operator*(FixedFloat z, int64_t l) {
        return FromValue(z.value_ * l);
    }
    friend FixedFloat operator*(FixedFloat z, float f) {
        return FromValue(core::FloatToLong(float(z.value_) * f));
    }
    friend constexpr FixedFloat operator*(FixedFloat z, FixedFloat w) {
        return FromValue(core::Div<int64_t>(z.value_ * w.value_, 100));
    }
    friend constexpr FixedFloat operator/(FixedFloat z, int32_t n) {
        return FromValue(core::Div<int64_t>(z.value_, n));
    }
    friend constexpr FixedFloat operator/(FixedFloat z, int64_t l) {
        return FromValue(core::Div<int64_t>(z.value_, l));
    }
    friend FixedFloat operator/(FixedFloat z, float f) {
        return FromValue(core::FloatToLong(float(z.value_) / f));
    }
    friend constexpr FixedFloat operator/(FixedFloat z, FixedFloat w) {
        return FromValue(core::Div<int64_t>(z.value_ * 100, w.value_));
    }
    constexpr FixedFloat& operator++() {
        value_ += 100;
        return *this;
    }
    constexpr FixedFloat& operator--() {
        value_ -= 100;
        return *this;
    }

    // A plain number on the left: a plain number.
    friend constexpr int32_t operator+(int32_t n, FixedFloat w) { return n + Whole(w); }
    friend constexpr int32_t operator-(int32_t n, FixedFloat w) { return n - Whole(w); }
    friend constexpr int64_t operator+(int64_t l, FixedFloat w) { return l + Whole(w); }
    friend constexpr int64_t operator-(int64_t l, FixedFloat w) { return l - Whole(w); }
    friend float operator+(float f, FixedFloat w) { return float(w.value_) / 100.0f + f; }
    friend float operator-(float f, FixedFloat w) { return f - float(w.value_) / 100.0f; }
    friend constexpr int32_t operator*(int32_t n, FixedFloat w) {
        return int32_t(core::Div<int64_t>(int64_t(n) * w.value_, 100));
    }
    friend constexpr int64_t operator*(int64_t l, FixedFloat w) {
        return core::Div<int64_t>(l * w.value_, 100);
    }
    friend float operator*(float f, FixedFloat w) { return float(w.value_) * f / 100.0f; }
    friend constexpr int32_t operator/(int32_t n, FixedFloat w) {
        return int32_t(core::Div<int64_t>(P32(n), w.value_));
    }
    friend constexpr int64_t operator/(int64_t l, FixedFloat w) {
        return core::Div<int64_t>(l * 100, w.value_);
    }
    friend float operator/(float f, FixedFloat w) { return f * 100.0f / float(w.value_); }

    // Comparisons, the FixedFloat on the left.
    friend constexpr bool operator==(FixedFloat z, FixedFloat w) { return z.value_ == w.value_; }
    friend constexpr bool operator<(FixedFloat z, FixedFloat w) { return z.value_ < w.value_; }
    friend constexpr bool operator>(FixedFloat z, FixedFloat w) { return z.value_ > w.value_; }
    friend constexpr bool operator<=(FixedFloat z, FixedFloat w) { return z.value_ <= w.value_; }
    friend constexpr bool operator>=(FixedFloat z, FixedFloat w) { return z.value_ >= w.value_; }
    friend constexpr bool operator==(FixedFloat z, int32_t n) { return z.value_ == P32(n); }
    friend constexpr bool operator<(FixedFloat z, int32_t n) { return z.value_ < P32(n); }
    friend constexpr bool operator>(FixedFloat z, int32_t n) { return z.value_ > P32(n); }
    friend constexpr bool operator<=(FixedFloat z, int32_t n) { return z.value_ <= P32(n); }
    friend constexpr bool operator>=(FixedFloat z, int32_t n) { return z.value_ >= P32(n); }
    friend constexpr bool operator==(FixedFloat z, int64_t l) { return z.value_ == l * 100; }
    friend constexpr bool operator<(FixedFloat z, int64_t l) { return z.value_ < l * 100; }
    friend constexpr bool operator>(FixedFloat z, int64_t l) { return z.value_ > l * 100; }
    friend constexpr bool operator<=(FixedFloat z, int64_t l) { return z.value_ <= l * 100; }
    friend constexpr bool operator>=(FixedFloat z, int64_t l) { return z.value_ >= l * 100; }
    // == truncates f * 100; the orderings compare float(count) with f * 100.
    friend bool operator==(FixedFloat z, float f) {
        return z.value_ == core::FloatToLong(f * 100.0f);
    }
    friend bool operator<(FixedFloat z, float f) { return float(z.value_) < f * 100.0f; }
    friend bool operator>(FixedFloat z, float f) { return float(z.value_) > f * 100.0f; }
    friend bool operator<=(FixedFloat z, float f) { return float(z.value_) <= f * 100.0f; }
    friend bool operator>=(FixedFloat z, float f) { return float(z.value_) >= f * 100.0f; }

  private:
    static constexpr int32_t Abs32(int32_t v) { return v < 0 ? -v : v; }
    static constexpr int64_t Abs64(int64_t v) { return v < 0 ? -v : v; }
    // The wrapping 32-bit product n * 100, widened.
    static constexpr int64_t P32(int32_t n) { return int64_t(n * 100); }
    // The whole part as the int32 that plain-number arithmetic adds.
    static constexpr int32_t Whole(FixedFloat w) { return int32_t(w.value_ / 100); }
    // f * 100 + 0.1 in float, truncated.
    static int64_t Rounded(float f) { return core::FloatToLong(f * 100.0f + 0.1f); }

    int64_t value_ = 0;
};

}  // namespace tovel::vanta::type
