#include "framework/serial/SecureString.h"

#include "framework/core/Exception.h"
#include "framework/core/JString.h"
#include "framework/core/StringEx.h"
#include "framework/serial/CultureText.h"

namespace tovel::vanta::util {

using core::Ref;
using core::String;
using java::lang::JString;
using java::lang::StringEx;

namespace {

int32_t PlainHash(std::u16string_view text) {
    // The XOR of the plain units: what the masked units give for a text of
    // even length, without the mask that odd lengths would otherwise carry.
    uint32_t h = 0;
    for (char16_t c : text)
        h ^= c;
    return int32_t(h);
}

void CheckRange(int32_t offset, int32_t count, int32_t length) {
    if (offset < 0 || count < 0 || int64_t(offset) + count > length)
        throw core::ArgumentOutOfRangeException();
}

}  // namespace

SecureString::SecureString() {
    Store({});
}

SecureString::SecureString(const String& value) {
    Set(value);
}

SecureString::SecureString(const core::JArray<char16_t>& value) {
    Store({value.data() ? value.data() : u"", size_t(value.size())});
}

SecureString::SecureString(const core::JArray<char16_t>& value, int32_t offset, int32_t count) {
    CheckRange(offset, count, value.Length());
    Store({value.data() + offset, size_t(count)});
}

SecureString::SecureString(const core::ByteArray& bytes) : SecureString(JString::New(bytes)) {}

SecureString::SecureString(const core::ByteArray& bytes, int32_t offset, int32_t count)
    : SecureString(JString::New(bytes, offset, count)) {}

SecureString::SecureString(const core::ByteArray& bytes, const String& enc)
    : SecureString(JString::New(bytes, enc)) {}

SecureString::SecureString(const core::ByteArray& bytes, int32_t offset, int32_t count,
                           const String& enc)
    : SecureString(JString::New(bytes, offset, count, enc)) {}

SecureString::SecureString(const core::StringBuilder& buffer) {
    Store(buffer.view());
}

SecureString::SecureString(const Ref<SecureString>& src) {
    Set(src);
}

SecureString& SecureString::Set(const String& value) {
    if (value.IsNull())
        core::ThrowNullReference();
    Store(value.view());
    return *this;
}

SecureString& SecureString::Set(const Ref<SecureString>& value) {
    return Set(value->Get());
}

void SecureString::Store(std::u16string_view text) {
    auto mask = char16_t(NextMask());
    std::u16string masked(text);
    for (char16_t& c : masked)
        c ^= mask;
    int32_t hash = PlainHash(text);
    std::lock_guard guard(lock_);
    mask_ = mask;
    units_.swap(masked);
    hash_ = hash;
}

String SecureString::Get() const {
    std::lock_guard guard(lock_);
    char16_t* out = nullptr;
    String text = String::Allocate(int32_t(units_.size()), out);
    for (size_t i = 0; i < units_.size(); ++i)
        out[i] = units_[i] ^ mask_;
    return text;
}

int32_t SecureString::Length() const {
    std::lock_guard guard(lock_);
    return int32_t(units_.size());
}

char16_t SecureString::CharAt(int32_t index) const {
    std::lock_guard guard(lock_);
    if (uint32_t(index) >= units_.size())
        core::ThrowIndexOutOfRange();
    return units_[size_t(index)] ^ mask_;
}

void SecureString::GetChars(int32_t srcBegin, int32_t srcEnd, const core::JArray<char16_t>& dst,
                            int32_t dstBegin) const {
    std::lock_guard guard(lock_);
    for (int32_t i = 0; i < srcEnd - srcBegin; ++i) {
        int32_t from = srcBegin + i;
        if (uint32_t(from) >= units_.size())
            core::ThrowIndexOutOfRange();
        dst[dstBegin + i] = units_[size_t(from)] ^ mask_;
    }
}

core::JArray<char16_t> SecureString::ToCharArray() const {
    String text = Get();
    return core::JArray<char16_t>::CopyOf(text.data(), text.size());
}

core::ByteArray SecureString::GetBytes() const {
    return StringEx::GetBytes(Get());
}

core::ByteArray SecureString::GetBytes(const String& enc) const {
    return StringEx::GetBytes(Get(), enc);
}

char16_t SecureString::Generate(char16_t value) const {
    std::lock_guard guard(lock_);
    return value ^ mask_;
}

void SecureString::Generate(const core::JArray<char16_t>& from,
                            const core::JArray<char16_t>& to) const {
    char16_t mask = Generate(char16_t(0));
    for (int32_t i = 0; i < from.Length(); ++i)
        to[i] = from[i] ^ mask;
}

bool SecureString::Equals(const String& anObject) const {
    return !anObject.IsNull() && Get() == anObject;
}

bool SecureString::Equals(const Ref<SecureString>& anObject) const {
    return Get() == anObject->Get();
}

bool SecureString::Equals(const core::Object* obj) const {
    auto* other = dynamic_cast<const SecureString*>(obj);
    return other != nullptr && (other == this || Get() == other->Get());
}

int32_t SecureString::GetHashCode() const {
    std::lock_guard guard(lock_);
    return hash_;
}

int32_t SecureString::CompareTo(const String& anotherString) const {
    return culture::Compare(Get(), anotherString);
}

bool SecureString::RegionMatches(bool ignoreCase, int32_t toffset, const String& other,
                                 int32_t ooffset, int32_t len) const {
    if (other.IsNull())
        core::ThrowNullReference();
    String text = Get();
    CheckRange(toffset, len, text.size());
    CheckRange(ooffset, len, other.size());
    return culture::RegionEquals(text.view().substr(size_t(toffset), size_t(len)),
                                 other.view().substr(size_t(ooffset), size_t(len)), ignoreCase);
}

bool SecureString::StartsWith(const String& prefix) const {
    if (prefix.IsNull())
        throw core::ArgumentNullException(u"prefix");
    return culture::StartsWith(Get(), prefix);
}

bool SecureString::StartsWith(const String& prefix, int32_t toffset) const {
    return StringEx::StartsWith(Get(), prefix, toffset);
}

bool SecureString::EndsWith(const String& suffix) const {
    if (suffix.IsNull())
        throw core::ArgumentNullException(u"suffix");
    return culture::EndsWith(Get(), suffix);
}

int32_t SecureString::IndexOf(int32_t ch) const {
    return StringEx::IndexOf(Get(), ch);
}

int32_t SecureString::IndexOf(int32_t ch, int32_t fromIndex) const {
    return StringEx::IndexOf(Get(), ch, fromIndex);
}

int32_t SecureString::LastIndexOf(int32_t ch) const {
    return StringEx::LastIndexOf(Get(), ch);
}

int32_t SecureString::LastIndexOf(int32_t ch, int32_t fromIndex) const {
    return StringEx::LastIndexOf(Get(), ch, fromIndex);
}

int32_t SecureString::IndexOf(const String& str) const {
    return IndexOf(str, 0);
}

int32_t SecureString::IndexOf(const String& str, int32_t fromIndex) const {
    if (str.IsNull())
        throw core::ArgumentNullException(u"value");
    String text = Get();
    if (fromIndex < 0 || fromIndex > text.size())
        throw core::ArgumentOutOfRangeException();
    return culture::IndexOf(text, str, fromIndex);
}

Ref<SecureString> SecureString::Make(const String& text) {
    return core::New<SecureString>(text);
}

Ref<SecureString> SecureString::Substring(int32_t beginIndex) const {
    return Make(Get().Substring(beginIndex));
}

Ref<SecureString> SecureString::Substring(int32_t beginIndex, int32_t length) const {
    return Make(Get().Substring(beginIndex, length));
}

Ref<SecureString> SecureString::SubstringJ(int32_t beginIndex) const {
    return Make(StringEx::SubstringJ(Get(), beginIndex));
}

Ref<SecureString> SecureString::SubstringJ(int32_t beginIndex, int32_t endIndex) const {
    return Make(StringEx::SubstringJ(Get(), beginIndex, endIndex));
}

Ref<SecureString> SecureString::Concat(const String& str) const {
    return Make(Get() + str);
}

Ref<SecureString> SecureString::Replace(char16_t oldChar, char16_t newChar) const {
    return Make(Get().Replace(oldChar, newChar));
}

Ref<SecureString> SecureString::ToLowerCase() const {
    return Make(StringEx::ToLowerCase(Get()));
}

Ref<SecureString> SecureString::ToUpperCase() const {
    return Make(StringEx::ToUpperCase(Get()));
}

Ref<SecureString> SecureString::Trim() const {
    return Make(Get().Trim());
}

Ref<SecureString> SecureString::ValueOf(const core::Object* obj) {
    return Make(JString::ValueOf(obj));
}
Ref<SecureString> SecureString::ValueOf(const core::JArray<char16_t>& data) {
    return Make(JString::ValueOf(data));
}
Ref<SecureString> SecureString::ValueOf(const core::JArray<char16_t>& data, int32_t offset,
                                        int32_t count) {
    return Make(JString::ValueOf(data, offset, count));
}
Ref<SecureString> SecureString::ValueOf(bool b) {
    return Make(JString::ValueOf(b));
}
Ref<SecureString> SecureString::ValueOf(char16_t c) {
    return Make(JString::ValueOf(c));
}
Ref<SecureString> SecureString::ValueOf(int32_t i) {
    return Make(JString::ValueOf(i));
}
Ref<SecureString> SecureString::ValueOf(int64_t l) {
    return Make(JString::ValueOf(l));
}
Ref<SecureString> SecureString::ValueOf(const String& str) {
    return str.IsNull() ? nullptr : Make(str);
}
Ref<SecureString> SecureString::ValueOf(const core::ByteArray& bytes) {
    return bytes.IsNull() ? nullptr : core::New<SecureString>(bytes);
}

SecureString::Array1 SecureString::Array(int32_t n) {
    Array1 a(n);
    for (auto& h : a)
        h = core::New<SecureString>();
    return a;
}

SecureString::Array2 SecureString::Array(int32_t n1, int32_t n2) {
    Array2 rows(n1);
    for (int32_t i = 0; i < n1; ++i)
        rows[i] = Array1(n2);
    for (auto& row : rows)
        for (auto& h : row)
            h = core::New<SecureString>();
    return rows;
}

void SecureString::Arraycopy(const Array1& srcArray, int32_t srcIndex, const Array1& dstArray,
                             int32_t dstIndex, int32_t length) {
    for (int32_t i = 0; i < length; ++i) {
        const Ref<SecureString>& from = srcArray[srcIndex + i];
        dstArray[dstIndex + i] = from ? core::New<SecureString>(from) : nullptr;
    }
}

Ref<SecureString> operator+(const Ref<SecureString>& z, const String& w) {
    return core::New<SecureString>(String::Concat({SecureString::ToString(z).view(), w.view()}));
}

Ref<SecureString> operator+(const String& z, const Ref<SecureString>& w) {
    return core::New<SecureString>(String::Concat({z.view(), SecureString::ToString(w).view()}));
}

Ref<SecureString> operator+(const Ref<SecureString>& z, const Ref<SecureString>& w) {
    return core::New<SecureString>(
        String::Concat({SecureString::ToString(z).view(), SecureString::ToString(w).view()}));
}

}  // namespace tovel::vanta::util
