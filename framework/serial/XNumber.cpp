#include "framework/serial/XNumber.h"

#include <cmath>
#include <thread>

#include "framework/core/JNumber.h"
#include "framework/serial/XConfig.h"

namespace tovel::vanta::secure {

namespace detail {

int32_t NextMask32() noexcept {
    return XConfig::NextInt() | kXForcedBits;
}
int64_t NextMask64() noexcept {
    return XConfig::NextLong() | kXForcedBits;
}

namespace {
void Pause(int& spins) noexcept {
    if (++spins > 64)
        std::this_thread::yield();
}
}  // namespace

uint64_t Cell64::Load() const noexcept {
    std::atomic_ref<uint32_t> seq(seq_);
    std::atomic_ref<uint64_t> mask(mask_), word(word_);
    int spins = 0;
    for (;;) {
        uint32_t before = seq.load(std::memory_order_acquire);
        if ((before & 1) == 0) {
            uint64_t m = mask.load(std::memory_order_acquire);
            uint64_t w = word.load(std::memory_order_acquire);
            if (seq.load(std::memory_order_relaxed) == before)
                return m ^ w;
        }
        Pause(spins);
    }
}

void Cell64::Store(uint64_t bits) noexcept {
    uint64_t m = uint64_t(NextMask64());
    std::atomic_ref<uint32_t> seq(seq_);
    uint32_t s = seq.load(std::memory_order_relaxed);
    int spins = 0;
    while ((s & 1) != 0 || !seq.compare_exchange_weak(s, s + 1, std::memory_order_acquire,
                                                      std::memory_order_relaxed)) {
        Pause(spins);
        s = seq.load(std::memory_order_relaxed);
    }
    std::atomic_ref<uint64_t>(mask_).store(m, std::memory_order_release);
    std::atomic_ref<uint64_t>(word_).store(bits ^ m, std::memory_order_release);
    seq.store(s + 2, std::memory_order_release);
}

}  // namespace detail

using java::lang::JByte;
using java::lang::JDouble;
using java::lang::JFloat;
using java::lang::JInteger;
using java::lang::JLong;
using java::lang::JShort;

XUnwrapped Unwrap(const core::Object* obj) {
    using K = XUnwrapped;
    if (!obj)
        return {};
    if (auto* b = dynamic_cast<const core::ValueBox<XByte>*>(obj))
        return {K::SByte, b->value.Value()};
    if (auto* b = dynamic_cast<const core::ValueBox<XShort>*>(obj))
        return {K::Short, b->value.Value()};
    if (auto* b = dynamic_cast<const core::ValueBox<XInt>*>(obj))
        return {K::Int, b->value.Value()};
    if (auto* b = dynamic_cast<const core::ValueBox<XLong>*>(obj))
        return {K::Long, b->value.Value()};
    if (auto* b = dynamic_cast<const core::ValueBox<XFloat>*>(obj))
        return {K::Float, 0, b->value.Value()};
    if (auto* b = dynamic_cast<const core::ValueBox<XDouble>*>(obj))
        return {K::Double, 0, b->value.Value()};
    if (auto* b = dynamic_cast<const JByte*>(obj))
        return {K::SByte, b->ByteValue()};
    if (auto* b = dynamic_cast<const JShort*>(obj))
        return {K::Short, b->ShortValue()};
    if (auto* b = dynamic_cast<const JInteger*>(obj))
        return {K::Int, b->IntValue()};
    if (auto* b = dynamic_cast<const JLong*>(obj))
        return {K::Long, b->LongValue()};
    if (auto* b = dynamic_cast<const JFloat*>(obj))
        return {K::Float, 0, b->FloatValue()};
    if (auto* b = dynamic_cast<const JDouble*>(obj))
        return {K::Double, 0, b->DoubleValue()};
    return {K::Foreign};
}

namespace {

[[noreturn]] void ThrowNotPlain(const char16_t* plain) {
    throw core::ArgumentException(
        core::String::Concat({u"Object must be of the holder's plain type: ", plain, u"."}));
}

int32_t FloatHash(float v) {
    // Equal values hash alike: both zeros, and every NaN.
    if (v == 0.0f)
        return 0;
    if (v != v)
        return 0x7FC00000;
    return std::bit_cast<int32_t>(v);
}

int32_t DoubleHash(double v) {
    uint64_t bits = v == 0.0 ? 0 : v != v ? 0x7FF8000000000000ull : std::bit_cast<uint64_t>(v);
    return int32_t(uint32_t(bits) ^ uint32_t(bits >> 32));
}

template <class F>
int32_t CompareFloating(F v, F x) {
    if (v < x)
        return -1;
    if (v > x)
        return 1;
    if (v == x)
        return 0;
    if (v != v)
        return x != x ? 0 : -1;
    return 1;
}

}  // namespace

bool XByte::Equals(const core::Object* obj) const {
    XUnwrapped u = Unwrap(obj);
    return u.kind == XUnwrapped::SByte && u.i == Value();
}
int32_t XByte::CompareTo(const core::Object* value) const {
    XUnwrapped u = Unwrap(value);
    if (u.kind == XUnwrapped::Null)
        return 1;
    if (u.kind != XUnwrapped::SByte)
        ThrowNotPlain(u"sbyte");
    return CompareTo(int8_t(u.i));
}
core::String XByte::ToString() const {
    return JInteger::ToString(Value());
}

bool XShort::Equals(const core::Object* obj) const {
    XUnwrapped u = Unwrap(obj);
    return u.kind == XUnwrapped::Short && u.i == Value();
}
int32_t XShort::CompareTo(const core::Object* value) const {
    XUnwrapped u = Unwrap(value);
    if (u.kind == XUnwrapped::Null)
        return 1;
    if (u.kind != XUnwrapped::Short)
        ThrowNotPlain(u"short");
    return CompareTo(int16_t(u.i));
}
core::String XShort::ToString() const {
    return JInteger::ToString(Value());
}

bool XInt::Equals(const core::Object* obj) const {
    XUnwrapped u = Unwrap(obj);
    return u.kind == XUnwrapped::Int && u.i == Value();
}
int32_t XInt::CompareTo(const core::Object* value) const {
    XUnwrapped u = Unwrap(value);
    if (u.kind == XUnwrapped::Null)
        return 1;
    if (u.kind != XUnwrapped::Int)
        ThrowNotPlain(u"int");
    return CompareTo(int32_t(u.i));
}
core::String XInt::ToString() const {
    return JInteger::ToString(Value());
}

bool XLong::Equals(const core::Object* obj) const {
    // Only a holder of the family counts: a boxed plain long is never equal.
    if (dynamic_cast<const JLong*>(obj))
        return false;
    XUnwrapped u = Unwrap(obj);
    return u.kind == XUnwrapped::Long && u.i == Value();
}
int32_t XLong::CompareTo(const core::Object* value) const {
    XUnwrapped u = Unwrap(value);
    if (u.kind == XUnwrapped::Null)
        return 1;
    if (u.kind != XUnwrapped::Long)
        ThrowNotPlain(u"long");
    return CompareTo(u.i);
}
core::String XLong::ToString() const {
    return JLong::ToString(Value());
}

bool XFloat::Equals(const core::Object* obj) const {
    XUnwrapped u = Unwrap(obj);
    return u.kind == XUnwrapped::Float && Equals(float(u.d));
}
int32_t XFloat::GetHashCode() const noexcept {
    return FloatHash(Value());
}
int32_t XFloat::CompareTo(float value) const noexcept {
    return CompareFloating(Value(), value);
}
int32_t XFloat::CompareTo(const core::Object* value) const {
    XUnwrapped u = Unwrap(value);
    if (u.kind == XUnwrapped::Null)
        return 1;
    if (u.kind != XUnwrapped::Float)
        ThrowNotPlain(u"float");
    return CompareTo(float(u.d));
}
core::String XFloat::ToString() const {
    return JFloat::ToString(Value());
}

bool XDouble::Equals(const core::Object* obj) const {
    XUnwrapped u = Unwrap(obj);
    return u.kind == XUnwrapped::Double && Equals(u.d);
}
int32_t XDouble::GetHashCode() const noexcept {
    return DoubleHash(Value());
}
int32_t XDouble::CompareTo(double value) const noexcept {
    return CompareFloating(Value(), value);
}
int32_t XDouble::CompareTo(const core::Object* value) const {
    XUnwrapped u = Unwrap(value);
    if (u.kind == XUnwrapped::Null)
        return 1;
    if (u.kind != XUnwrapped::Double)
        ThrowNotPlain(u"double");
    return CompareTo(u.d);
}
core::String XDouble::ToString() const {
    return JDouble::ToString(Value());
}

}  // namespace tovel::vanta::secure
