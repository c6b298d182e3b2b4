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
using util::TextForms;

namespace {

Ref<XString> Make(const String& text) {
    return core::New<XString>(text);
}

core::JArray<Ref<XString>> ToHolders(const core::JArray<String>& pieces) {
    core::JArray<Ref<XString>> out(pieces.Length());
    for (int32_t i = 0; i < out.size(); ++i)
        out[i] = Make(pieces[i]);
    return out;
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

int32_t XString::IndexOf(char16_t value, int32_t startIndex, int32_t count) const {
    return TextForms::IndexOf(Value(), value, startIndex, count);
}
int32_t XString::IndexOf(const String& value) const {
    return TextForms::IndexOf(Value(), value);
}
int32_t XString::IndexOf(const String& value, int32_t startIndex) const {
    return TextForms::IndexOf(Value(), value, startIndex);
}
int32_t XString::IndexOf(const String& value, StringComparison kind) const {
    return TextForms::IndexOf(Value(), value, kind);
}
int32_t XString::IndexOf(const String& value, int32_t startIndex, int32_t count) const {
    return TextForms::IndexOf(Value(), value, startIndex, count, StringComparison::CurrentCulture);
}
int32_t XString::IndexOf(const String& value, int32_t startIndex, StringComparison kind) const {
    return TextForms::IndexOf(Value(), value, startIndex, kind);
}
int32_t XString::IndexOf(const String& value, int32_t startIndex, int32_t count,
                         StringComparison kind) const {
    return TextForms::IndexOf(Value(), value, startIndex, count, kind);
}
int32_t XString::LastIndexOf(char16_t value, int32_t startIndex, int32_t count) const {
    return TextForms::LastIndexOf(Value(), value, startIndex, count);
}
int32_t XString::LastIndexOf(const String& value) const {
    return TextForms::LastIndexOf(Value(), value);
}
int32_t XString::LastIndexOf(const String& value, int32_t startIndex) const {
    return TextForms::LastIndexOf(Value(), value, startIndex);
}
int32_t XString::LastIndexOf(const String& value, StringComparison kind) const {
    return TextForms::LastIndexOf(Value(), value, kind);
}
int32_t XString::LastIndexOf(const String& value, int32_t startIndex, int32_t count) const {
    return TextForms::LastIndexOf(Value(), value, startIndex, count,
                                  StringComparison::CurrentCulture);
}
int32_t XString::LastIndexOf(const String& value, int32_t startIndex, StringComparison kind) const {
    return TextForms::LastIndexOf(Value(), value, startIndex, kind);
}
int32_t XString::LastIndexOf(const String& value, int32_t startIndex, int32_t count,
                             StringComparison kind) const {
    return TextForms::LastIndexOf(Value(), value, startIndex, count, kind);
}
int32_t XString::IndexOfAny(const Chars& anyOf) const {
    return TextForms::IndexOfAny(Value(), anyOf);
}
int32_t XString::IndexOfAny(const Chars& anyOf, int32_t startIndex) const {
    return TextForms::IndexOfAny(Value(), anyOf, startIndex);
}
int32_t XString::IndexOfAny(const Chars& anyOf, int32_t startIndex, int32_t count) const {
    return TextForms::IndexOfAny(Value(), anyOf, startIndex, count);
}
int32_t XString::LastIndexOfAny(const Chars& anyOf) const {
    return TextForms::LastIndexOfAny(Value(), anyOf);
}
int32_t XString::LastIndexOfAny(const Chars& anyOf, int32_t startIndex) const {
    return TextForms::LastIndexOfAny(Value(), anyOf, startIndex);
}
int32_t XString::LastIndexOfAny(const Chars& anyOf, int32_t startIndex, int32_t count) const {
    return TextForms::LastIndexOfAny(Value(), anyOf, startIndex, count);
}

bool XString::StartsWith(const String& value) const {
    return TextForms::StartsWith(Value(), value, StringComparison::CurrentCulture);
}
bool XString::StartsWith(const String& value, StringComparison kind) const {
    return TextForms::StartsWith(Value(), value, kind);
}
bool XString::EndsWith(const String& value) const {
    return TextForms::EndsWith(Value(), value, StringComparison::CurrentCulture);
}
bool XString::EndsWith(const String& value, StringComparison kind) const {
    return TextForms::EndsWith(Value(), value, kind);
}
bool XString::Equals(const String& value, StringComparison kind) const {
    return TextForms::Equals(Value(), value, kind);
}
bool XString::IsNormalized() const {
    return TextForms::IsNormalized(Value());
}
bool XString::IsNormalized(NormalizationForm form) const {
    return TextForms::IsNormalized(Value(), form);
}

void XString::CopyTo(int32_t sourceIndex, const Chars& destination, int32_t destinationIndex,
                     int32_t count) const {
    TextForms::CopyTo(Value(), sourceIndex, destination, destinationIndex, count);
}
core::JArray<char16_t> XString::ToCharArray(int32_t startIndex, int32_t length) const {
    return TextForms::ToCharArray(Value(), startIndex, length);
}

Ref<XString> XString::Insert(int32_t startIndex, const String& value) const {
    return Make(TextForms::Insert(Value(), startIndex, value));
}
Ref<XString> XString::Normalize() const {
    return Make(TextForms::Normalize(Value()));
}
Ref<XString> XString::Normalize(NormalizationForm form) const {
    return Make(TextForms::Normalize(Value(), form));
}
Ref<XString> XString::PadLeft(int32_t totalWidth) const {
    return Make(TextForms::PadLeft(Value(), totalWidth));
}
Ref<XString> XString::PadLeft(int32_t totalWidth, char16_t paddingChar) const {
    return Make(TextForms::PadLeft(Value(), totalWidth, paddingChar));
}
Ref<XString> XString::PadRight(int32_t totalWidth) const {
    return Make(TextForms::PadRight(Value(), totalWidth));
}
Ref<XString> XString::PadRight(int32_t totalWidth, char16_t paddingChar) const {
    return Make(TextForms::PadRight(Value(), totalWidth, paddingChar));
}
Ref<XString> XString::Remove(int32_t startIndex) const {
    return Make(TextForms::Remove(Value(), startIndex));
}
Ref<XString> XString::Remove(int32_t startIndex, int32_t count) const {
    return Make(TextForms::Remove(Value(), startIndex, count));
}
bool XString::StartsWith(const String& value, bool ignoreCase,
                         const Ref<util::CultureInfo>& culture) const {
    return TextForms::StartsWith(Value(), value, ignoreCase, culture);
}

bool XString::EndsWith(const String& value, bool ignoreCase,
                       const Ref<util::CultureInfo>& culture) const {
    return TextForms::EndsWith(Value(), value, ignoreCase, culture);
}

Ref<XString> XString::ToLower(const Ref<util::CultureInfo>& culture) const {
    return Make(TextForms::ToLower(Value(), culture));
}

Ref<XString> XString::ToUpper(const Ref<util::CultureInfo>& culture) const {
    return Make(TextForms::ToUpper(Value(), culture));
}

Ref<XString> XString::ToString(const Ref<util::CultureInfo>&) const {
    return Make(Value());
}

Ref<XString> XString::ToLowerInvariant() const {
    return Make(TextForms::ToLowerInvariant(Value()));
}
Ref<XString> XString::ToUpperInvariant() const {
    return Make(TextForms::ToUpperInvariant(Value()));
}
Ref<XString> XString::Trim(const Chars& trimChars) const {
    return Make(TextForms::Trim(Value(), trimChars));
}
Ref<XString> XString::TrimStart(const Chars& trimChars) const {
    return Make(TextForms::TrimStart(Value(), trimChars));
}
Ref<XString> XString::TrimEnd(const Chars& trimChars) const {
    return Make(TextForms::TrimEnd(Value(), trimChars));
}

char16_t XString::CharEnumerator::Current() const {
    if (index_ < 0)
        throw core::InvalidOperationException(u"Enumeration has not started. Call MoveNext.");
    if (index_ >= text_.size())
        throw core::InvalidOperationException(u"Enumeration already finished.");
    return text_[index_];
}

XString::Holders XString::Split(const Chars& separator) const {
    return ToHolders(TextForms::Split(Value(), separator));
}
XString::Holders XString::Split(const Chars& separator, int32_t count) const {
    return ToHolders(TextForms::Split(Value(), separator, count));
}
XString::Holders XString::Split(const Chars& separator, StringSplitOptions options) const {
    return ToHolders(TextForms::Split(Value(), separator, options));
}
XString::Holders XString::Split(const core::JArray<String>& separator,
                                StringSplitOptions options) const {
    return ToHolders(TextForms::Split(Value(), separator, options));
}
XString::Holders XString::Split(const Chars& separator, int32_t count,
                                StringSplitOptions options) const {
    return ToHolders(TextForms::Split(Value(), separator, count, options));
}
XString::Holders XString::Split(const core::JArray<String>& separator, int32_t count,
                                StringSplitOptions options) const {
    return ToHolders(TextForms::Split(Value(), separator, count, options));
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

namespace java::lang {

int32_t StringEx::Length(const core::Ref<tovel::vanta::secure::XString>& str) {
    return str->Length();  // a null holder: NullReferenceException
}

}  // namespace java::lang
