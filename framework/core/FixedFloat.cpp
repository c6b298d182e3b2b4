#include "framework/core/FixedFloat.h"

#include <cmath>

#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/ValueStream.h"
#include "framework/core/ValueType.h"

namespace tovel::vanta::type {

using core::FloatToInt;
using core::FloatToLong;
using java::lang::JFloat;
using java::lang::JInteger;
using java::lang::JLong;

FixedFloat FixedFloat::FromFloat(float f) {
    float s = f < 0 ? -1.0f : 1.0f;
    float a = std::fabs(f);
    int32_t whole = FloatToInt(a);
    int32_t hundredths = FloatToInt(a * 100.0f + 0.1f) % 100;
    return FixedFloat(FloatToInt(s * float(whole)), FloatToInt(s * float(hundredths)));
}

bool FixedFloat::Equals(const core::Object* obj) const {
    if (!obj)
        return false;
    if (auto* i = dynamic_cast<const JInteger*>(obj))
        return value_ == P32(i->IntValue());
    if (auto* l = dynamic_cast<const JLong*>(obj))
        return value_ == l->LongValue() * 100;
    if (auto* f = dynamic_cast<const JFloat*>(obj))
        return value_ == FloatToLong(f->FloatValue() * 100.0f);
    if (const FixedFloat* w = core::Unbox<FixedFloat>(obj))
        return value_ == w->value_;
    return false;
}

int32_t FixedFloat::CompareTo(const core::Object* obj) const {
    auto cmp = [](auto a, auto b) { return a > b ? 1 : a < b ? -1 : 0; };
    if (!obj)
        return 0;
    if (auto* i = dynamic_cast<const JInteger*>(obj))
        return cmp(value_, P32(i->IntValue()));
    if (auto* l = dynamic_cast<const JLong*>(obj))
        return cmp(value_, l->LongValue() * 100);
    if (auto* f = dynamic_cast<const JFloat*>(obj))
        return cmp(float(value_), f->FloatValue() * 100.0f);
    if (const FixedFloat* w = core::Unbox<FixedFloat>(obj))
        return CompareTo(*w);
    return 0;
}

core::String FixedFloat::ToString() const {
    // The whole part in 64 bits, so counts beyond the int range print their
    // true value.
    int64_t whole = value_ / 100;
    int32_t h = int32_t(value_ % 100);
    core::StringBuilder sb;
    if (value_ < 0)
        sb.Append(u'-');
    if (whole < 0) {
        // -(whole) cannot overflow: |INT64_MIN / 100| is in range.
        whole = -whole;
    }
    sb.Append(whole);
    if (h < 0)
        h = -h;
    if (h < 10) {
        sb.Append(u".0");
    } else {
        sb.Append(u'.');
    }
    sb.Append(h);
    return sb.ToString();
}

namespace {

bool IsParseSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

}  // namespace

FixedFloat FixedFloat::Parse(const core::String& s) {
    if (s.IsNull())
        core::ThrowNullReference();
    // Pieces split at each "."; the second is a count of hundredths, read like
    // the first (so "1.5" is 1.05), and further pieces are ignored.
    const int32_t dot = s.IndexOf(u'.');
    const core::String wholeText = dot < 0 ? s : s.Substring(0, dot);
    const int64_t whole = JInteger::ParseInt(wholeText);
    int32_t hundredths = 0;
    if (dot >= 0) {
        int32_t end = s.IndexOf(u'.', dot + 1);
        hundredths = JInteger::ParseInt(s.Substring(dot + 1, (end < 0 ? s.size() : end) - dot - 1));
    }
    // The constructor's rule, in 64 bits so that every int32 whole part reads
    // back; a minus before a zero whole part ("-0.50", as ToString writes
    // numbers between -1 and 0) is kept.
    int32_t i = 0;
    while (i < wholeText.size() && IsParseSpace(wholeText[i]))
        ++i;
    const bool minus = i < wholeText.size() && wholeText[i] == u'-';
    const int64_t h = hundredths < 0 ? -int64_t(hundredths) : hundredths;
    const int64_t m = (whole < 0 ? -whole : whole) * 100 + h % 100;
    return FromValue(minus || hundredths < 0 ? -m : m);
}

bool FixedFloat::TryParse(const core::String& s, FixedFloat& result) {
    result = FixedFloat();
    try {
        result = Parse(s);
        return true;
    } catch (const std::exception&) {
        result = FixedFloat();
        return false;
    }
}

void FixedFloat::Serialize(java::io::OutputStream& stream) const {
    core::valuestream::WriteLong(stream, value_);
}

void FixedFloat::Deserialize(java::io::InputStream& stream) {
    value_ = core::valuestream::ReadLong(stream);
}

}  // namespace tovel::vanta::type
