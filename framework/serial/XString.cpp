#include "framework/serial/XString.h"

#include "framework/core/Exception.h"
#include "framework/core/JString.h"
#include "framework/core/StringEx.h"
#include "framework/serial/CultureText.h"
#include "framework/serial/XNumber.h"

namespace tovel::vanta::secure {

using core::Ref;
using core::String;
using java::lang::JString;
using java::lang::StringEx;

namespace {

Ref<XString> Make(const String& text) {
    return core::New<XString>(text);
}

}  // namespace

XString::XString(const String& value) {
    Value(value);
}

XString::XString(const core::JArray<char16_t>& value) {
    Store({value.data() ? value.data() : u"", size_t(value.size())});
}

XString::XString(char16_t c, int32_t count) {
    if (count < 0)
        throw core::ArgumentOutOfRangeException(u"count");
    Store(std::u16string(size_t(count), c));
}

XString::XString(const core::JArray<char16_t>& value, int32_t startIndex, int32_t length) {
    if (value.IsNull())
        throw core::ArgumentNullException(u"value");
    if (startIndex < 0 || length < 0 || int64_t(startIndex) + length > value.size())
        throw core::ArgumentOutOfRangeException();
    Store({value.data() + startIndex, size_t(length)});
}

void XString::Value(const String& value) {
    if (value.IsNull())
        throw core::ArgumentNullException(u"value");
    Store(value.view());
}

void XString::Store(std::u16string_view text) {
    auto mask = char16_t(detail::NextMask32());
    std::u16string masked(text);
    for (char16_t& c : masked)
        c ^= mask;
    hash_ = String(text).GetHashCode();
    mask_ = mask;
    units_.swap(masked);
}

String XString::Value() const {
    char16_t* out = nullptr;
    String text = String::Allocate(int32_t(units_.size()), out);
    for (size_t i = 0; i < units_.size(); ++i)
        out[i] = units_[i] ^ mask_;
    return text;
}

Ref<XString> XString::ValueOf(const String& str) {
    return str.IsNull() ? nullptr : Make(str);
}

char16_t XString::CharAt(int32_t index) const {
    if (uint32_t(index) >= units_.size())
        core::ThrowIndexOutOfRange();
    return units_[size_t(index)] ^ mask_;
}

bool XString::Equals(const core::Object* obj) const {
    auto* other = dynamic_cast<const XString*>(obj);
    return other != nullptr && (other == this || Value() == other->Value());
}

bool XString::Equals(const String& value) const {
    return !value.IsNull() && Value() == value;
}

int32_t XString::CompareTo(const String& strB) const {
    return strB.IsNull() ? 1 : util::culture::Compare(Value(), strB);
}

int32_t XString::CompareTo(const core::Object* value) const {
    if (!value)
        return 1;
    throw core::ArgumentException(u"Object must be of type String.");
}

Ref<XString> XString::Clone() const {
    return Make(Value());
}

bool XString::EqualsIgnoreCase(const String& anotherString) const {
    return StringEx::EqualsIgnoreCase(Value(), anotherString);
}

core::ByteArray XString::GetBytes() const {
    return StringEx::GetBytes(Value());
}

core::ByteArray XString::GetBytes(const String& enc) const {
    return StringEx::GetBytes(Value(), enc);
}

core::JArray<char16_t> XString::ToCharArray() const {
    String text = Value();
    return core::JArray<char16_t>::CopyOf(text.data(), text.size());
}

int32_t XString::IndexOf(int32_t ch) const {
    return StringEx::IndexOf(Value(), ch);
}

int32_t XString::IndexOf(int32_t ch, int32_t fromIndex) const {
    return StringEx::IndexOf(Value(), ch, fromIndex);
}

int32_t XString::LastIndexOf(int32_t ch) const {
    return StringEx::LastIndexOf(Value(), ch);
}

int32_t XString::LastIndexOf(int32_t ch, int32_t fromIndex) const {
    return StringEx::LastIndexOf(Value(), ch, fromIndex);
}

bool XString::StartsWith(const String& prefix, int32_t toffset) const {
    for (int32_t i = 0; i < prefix.size(); ++i) {
        if (int64_t(toffset) + i >= Length())
            return false;
        if (CharAt(toffset + i) != prefix[i])
            return false;
    }
    return true;
}

bool XString::Contains(const String& value) const {
    if (value.IsNull())
        throw core::ArgumentNullException(u"value");
    return Value().Contains(value);
}

Ref<XString> XString::SubstringJ(int32_t beginIndex, int32_t endIndex) const {
    return Make(StringEx::SubstringJ(Value(), beginIndex, endIndex));
}

Ref<XString> XString::SubstringJ(int32_t beginIndex) const {
    return Make(StringEx::SubstringJ(Value(), beginIndex));
}

Ref<XString> XString::Substring(int32_t startIndex) const {
    return Make(Value().Substring(startIndex));
}

Ref<XString> XString::Substring(int32_t startIndex, int32_t length) const {
    return Make(Value().Substring(startIndex, length));
}

Ref<XString> XString::ToLowerCase() const {
    return Make(StringEx::ToLowerCase(Value()));
}

Ref<XString> XString::ToUpperCase() const {
    return Make(StringEx::ToUpperCase(Value()));
}

Ref<XString> XString::Trim() const {
    return Make(Value().Trim());
}

Ref<XString> XString::Replace(char16_t oldChar, char16_t newChar) const {
    return Make(Value().Replace(oldChar, newChar));
}

Ref<XString> XString::Replace(const String& oldValue, const String& newValue) const {
    return Make(Value().Replace(oldValue, newValue));
}

Ref<XString> XString::ValueOf(const core::Object* obj) {
    return Make(JString::ValueOf(obj));
}
Ref<XString> XString::ValueOf(const core::JArray<char16_t>& data) {
    return Make(JString::ValueOf(data));
}
Ref<XString> XString::ValueOf(const core::JArray<char16_t>& data, int32_t offset, int32_t count) {
    return Make(JString::ValueOf(data, offset, count));
}
Ref<XString> XString::ValueOf(bool b) {
    return Make(JString::ValueOf(b));
}
Ref<XString> XString::ValueOf(char16_t c) {
    return Make(JString::ValueOf(c));
}
Ref<XString> XString::ValueOf(int32_t i) {
    return Make(JString::ValueOf(i));
}
Ref<XString> XString::ValueOf(int64_t l) {
    return Make(JString::ValueOf(l));
}
Ref<XString> XString::ValueOf(const core::ByteArray& bytes) {
    return bytes.IsNull() ? nullptr : Make(JString::New(bytes));
}

core::JArray<String> XString::ToArray(const core::JArray<Ref<XString>>& src) {
    if (src.IsNull())
        return nullptr;
    core::JArray<String> out(src.Length());
    for (int32_t i = 0; i < out.size(); ++i)
        out.data()[i] = ToString(src.data()[i]);
    return out;
}

core::JArray<Ref<XString>> XString::ToArray(const core::JArray<String>& src) {
    if (src.IsNull())
        return nullptr;
    core::JArray<Ref<XString>> out(src.Length());
    for (int32_t i = 0; i < out.size(); ++i)
        out.data()[i] = ValueOf(src.data()[i]);
    return out;
}

bool operator==(const Ref<XString>& a, const Ref<XString>& b) {
    if (!a || !b)
        return !a && !b;
    return a.get() == b.get() || a->Value() == b->Value();
}

Ref<XString> operator+(const Ref<XString>& a, const String& b) {
    return core::New<XString>(String::Concat({XString::ToString(a).view(), b.view()}));
}

Ref<XString> operator+(const String& a, const Ref<XString>& b) {
    return core::New<XString>(String::Concat({a.view(), XString::ToString(b).view()}));
}

Ref<XString> operator+(const Ref<XString>& a, const Ref<XString>& b) {
    return core::New<XString>(
        String::Concat({XString::ToString(a).view(), XString::ToString(b).view()}));
}

void Arraycopy(const core::JArray<String>& src, int32_t srcPosition,
               const core::JArray<Ref<XString>>& dst, int32_t dstPosition, int32_t length) {
    for (int32_t i = 0; i < length; ++i)
        dst[dstPosition + i] = XString::ValueOf(src[srcPosition + i]);
}

void Arraycopy(const core::JArray<Ref<XString>>& src, int32_t srcPosition,
               const core::JArray<String>& dst, int32_t dstPosition, int32_t length) {
    for (int32_t i = 0; i < length; ++i)
        dst[dstPosition + i] = XString::ToString(src[srcPosition + i]);
}

}  // namespace tovel::vanta::secure
