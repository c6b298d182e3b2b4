#pragma once
// The boxed primitives with Java's number parsing and number texts.
//
// Every text is written and read in the neutral format whatever the device
// language. Parsing fails with FormatException (bad text), OverflowException
// (out of the type's range) or ArgumentNullException (null text).
//
// Integer parsing with any radix but 16 reads decimal, and ToString (i, radix)
// always writes hexadecimal: stored texts and callers depend on both.

#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace java::lang {

class JBoolean final : public core::Object {
  public:
    explicit JBoolean(bool value) noexcept : value_(value) {}
    bool BooleanValue() const noexcept { return value_; }

    bool Equals(const core::Object* obj) const override;
    int32_t GetHashCode() const override { return value_ ? 1 : 0; }
    // "True" or "False".
    core::String ToString() const override;

  private:
    bool value_;
};

class JByte final : public core::Object {
  public:
    static constexpr int8_t MIN_VALUE = -128;
    static constexpr int8_t MAX_VALUE = 127;

    JByte(int8_t value) noexcept : value_(value) {}
    int8_t ByteValue() const noexcept { return value_; }
    operator int8_t() const noexcept { return value_; }

    // Radix 16 reads the bit pattern ("80" is -128); any other radix decimal.
    static int8_t ParseByte(const core::String& s);
    static int8_t ParseByte(const core::String& s, int32_t radix);

    bool Equals(const core::Object* obj) const override;
    int32_t GetHashCode() const override { return value_; }
    core::String ToString() const override;

  private:
    int8_t value_;
};

class JShort final : public core::Object {
  public:
    static constexpr int16_t MIN_VALUE = -32768;
    static constexpr int16_t MAX_VALUE = 32767;

    JShort(int16_t value) noexcept : value_(value) {}
    int16_t ShortValue() const noexcept { return value_; }
    operator int16_t() const noexcept { return value_; }

    static int16_t ParseShort(const core::String& s);
    static int16_t ParseShort(const core::String& s, int32_t radix);

    bool Equals(const core::Object* obj) const override;
    int32_t GetHashCode() const override { return value_; }
    core::String ToString() const override;

  private:
    int16_t value_;
};

class JInteger final : public core::Object {
  public:
    static constexpr int32_t MIN_VALUE = std::numeric_limits<int32_t>::min();
    static constexpr int32_t MAX_VALUE = std::numeric_limits<int32_t>::max();

    JInteger(int32_t value) noexcept : value_(value) {}
    int32_t IntValue() const noexcept { return value_; }
    operator int32_t() const noexcept { return value_; }

    static int32_t ParseInt(const core::String& s);
    static int32_t ParseInt(const core::String& s, int32_t radix);
    static core::Ref<JInteger> ValueOf(const core::String& s);
    static core::Ref<JInteger> ValueOf(const core::String& s, int32_t radix);

    // Decimal.
    static core::String ToString(int32_t i);
    // Lower-case hexadecimal of the magnitude, "-" first when negative; the
    // radix is not consulted.
    static core::String ToString(int32_t i, int32_t radix);
    // The digits of i read as unsigned 32 bits, without leading zeros.
    static core::String ToBinaryString(int32_t i);
    static core::String ToHexString(int32_t i);
    static core::String ToOctalString(int32_t i);

    bool Equals(const core::Object* obj) const override;
    int32_t GetHashCode() const override { return value_; }
    core::String ToString() const override { return ToString(value_); }

  private:
    int32_t value_;
};

class JLong final : public core::Object {
  public:
    static constexpr int64_t MIN_VALUE = std::numeric_limits<int64_t>::min();
    static constexpr int64_t MAX_VALUE = std::numeric_limits<int64_t>::max();

    JLong(int64_t value) noexcept : value_(value) {}
    int64_t LongValue() const noexcept { return value_; }
    operator int64_t() const noexcept { return value_; }

    static int64_t ParseLong(const core::String& s);
    static int64_t ParseLong(const core::String& s, int32_t radix);

    static core::String ToString(int64_t i);
    // Hexadecimal whatever the radix, as JInteger::ToString (i, radix).
    static core::String ToString(int64_t i, int32_t radix);

    bool Equals(const core::Object* obj) const override;
    int32_t GetHashCode() const override { return int32_t(value_ ^ (value_ >> 32)); }
    core::String ToString() const override { return ToString(value_); }

  private:
    int64_t value_;
};

class JFloat final : public core::Object {
  public:
    // The most negative finite value, not Java's smallest positive one.
    static constexpr float MIN_VALUE = -std::numeric_limits<float>::max();
    static constexpr float MAX_VALUE = std::numeric_limits<float>::max();
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    static constexpr float POSITIVE_INFINITY = std::numeric_limits<float>::infinity();
    static constexpr float NEGATIVE_INFINITY = -std::numeric_limits<float>::infinity();

    JFloat(float value) noexcept : value_(value) {}
    // Rounded to the nearest float.
    JFloat(double value) noexcept : value_(static_cast<float>(value)) {}
    float FloatValue() const noexcept { return value_; }
    operator float() const noexcept { return value_; }

    bool IsInfinite() const noexcept { return std::isinf(value_); }
    bool IsNaN() const noexcept { return std::isnan(value_); }
    static bool IsInfinite(float v) noexcept { return std::isinf(v); }
    static bool IsNaN(float v) noexcept { return std::isnan(v); }

    // Trimmed, optional sign, "," separators in the integral part, fraction,
    // exponent; or exactly "Infinity", "-Infinity", "NaN".
    static float ParseFloat(const core::String& s);
    static core::Ref<JFloat> ValueOf(const core::String& s);
    // The general form with up to 7 significant digits ("0.3333333", "1E-05").
    static core::String ToString(float f);

    // IEEE equality: a NaN box equals nothing, 0.0 equals -0.0.
    bool Equals(const core::Object* obj) const override;
    int32_t GetHashCode() const override;
    core::String ToString() const override { return ToString(value_); }

  private:
    float value_;
};

class JDouble final : public core::Object {
  public:
    static constexpr double MIN_VALUE = -std::numeric_limits<double>::max();
    static constexpr double MAX_VALUE = std::numeric_limits<double>::max();
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    static constexpr double POSITIVE_INFINITY = std::numeric_limits<double>::infinity();
    static constexpr double NEGATIVE_INFINITY = -std::numeric_limits<double>::infinity();

    JDouble(double value) noexcept : value_(value) {}
    double DoubleValue() const noexcept { return value_; }
    operator double() const noexcept { return value_; }

    bool IsInfinite() const noexcept { return std::isinf(value_); }
    bool IsNaN() const noexcept { return std::isnan(value_); }
    static bool IsInfinite(double v) noexcept { return std::isinf(v); }
    static bool IsNaN(double v) noexcept { return std::isnan(v); }

    static double ParseDouble(const core::String& s);
    static core::Ref<JDouble> ValueOf(const core::String& s);
    // The general form with up to 15 significant digits ("1.23456789012346E+17").
    static core::String ToString(double d);

    bool Equals(const core::Object* obj) const override;
    int32_t GetHashCode() const override;
    core::String ToString() const override { return ToString(value_); }

  private:
    double value_;
};

}  // namespace java::lang
