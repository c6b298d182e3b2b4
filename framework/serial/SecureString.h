#pragma once
// A text kept in memory only as its UTF-16 units XOR the low 16 bits of a
// mask drawn from the number holders' shared generator on every store, with
// the string operations that the code around such fields uses.
//
// Operations that yield a text put it in a new holder; the receiver never
// changes. "Culture-aware" ones compare under the device's culture (see
// CultureText.h for how ignorable marks are treated). Each holder locks its
// own state, so one holder may be shared between threads.

#include <cstdint>
#include <mutex>
#include <string>

#include "framework/core/JArray.h"
#include "framework/core/String.h"
#include "framework/serial/SecureNumber.h"

namespace tovel::vanta::util {

class SecureString final : public SecureNumber {
  public:
    using Array1 = core::JArray<core::Ref<SecureString>>;
    using Array2 = core::JArray<Array1>;

    // The empty text.
    SecureString();
    // NullReferenceException for a null text.
    explicit SecureString(const core::String& value);
    // The units of value (a null array gives the empty text).
    explicit SecureString(const core::JArray<char16_t>& value);
    // count units from offset; ArgumentOutOfRangeException for a range outside value.
    SecureString(const core::JArray<char16_t>& value, int32_t offset, int32_t count);
    // The text JString::New decodes from the bytes (UTF-8 unless enc is given).
    explicit SecureString(const core::ByteArray& bytes);
    SecureString(const core::ByteArray& bytes, int32_t offset, int32_t count);
    SecureString(const core::ByteArray& bytes, const core::String& enc);
    SecureString(const core::ByteArray& bytes, int32_t offset, int32_t count,
                 const core::String& enc);
    explicit SecureString(const core::StringBuilder& buffer);
    // NullReferenceException for a null holder.
    explicit SecureString(const core::Ref<SecureString>& src);

    // Stores value under a new mask; NullReferenceException for null, leaving
    // the holder as it was.
    SecureString& Set(const core::String& value);
    SecureString& Set(const core::Ref<SecureString>& value);
    // The text, as a new string.
    core::String Get() const;
    core::String ToString() const override { return Get(); }
    // Null for a null holder, else its text (the conversion to a string).
    static core::String ToString(const core::Ref<SecureString>& str) {
        return str ? str->Get() : core::String();
    }

    int32_t Length() const;
    // One unit unmasked; IndexOutOfRangeException outside the text.
    char16_t CharAt(int32_t index) const;
    char16_t operator[](int32_t index) const { return CharAt(index); }
    // srcEnd - srcBegin units from srcBegin into dst from dstBegin; an index
    // outside either fails when reached, after the units before it.
    void GetChars(int32_t srcBegin, int32_t srcEnd, const core::JArray<char16_t>& dst,
                  int32_t dstBegin) const;
    core::JArray<char16_t> ToCharArray() const;
    // UTF-8 without a byte-order mark, or the named encoding.
    core::ByteArray GetBytes() const;
    core::ByteArray GetBytes(const core::String& enc) const;
    char16_t Generate(char16_t value) const;
    void Generate(const core::JArray<char16_t>& from, const core::JArray<char16_t>& to) const;

    // Ordinal equality with a plain text (false for null).
    bool Equals(const core::String& anObject) const;
    // Ordinal equality of both texts; NullReferenceException for null.
    bool Equals(const core::Ref<SecureString>& anObject) const;
    // Another holder of the same text; a plain string is not equal here.
    bool Equals(const core::Object* obj) const override;
    // A hash of the plain text: equal texts hash alike whatever their masks.
    int32_t GetHashCode() const override;

    // Culture-aware order; any text orders after null.
    int32_t CompareTo(const core::String& anotherString) const;
    // Culture-aware equality of len units from toffset with len units of
    // other from ooffset; ArgumentOutOfRangeException for a range outside
    // either, NullReferenceException for a null other.
    bool RegionMatches(bool ignoreCase, int32_t toffset, const core::String& other, int32_t ooffset,
                       int32_t len) const;
    // Culture-aware; ArgumentNullException for null.
    bool StartsWith(const core::String& prefix) const;
    // Ordinal from toffset; false when the text ends first.
    bool StartsWith(const core::String& prefix, int32_t toffset) const;
    bool EndsWith(const core::String& suffix) const;
    // Ordinal searches of one unit (the low 16 bits of ch).
    int32_t IndexOf(int32_t ch) const;
    int32_t IndexOf(int32_t ch, int32_t fromIndex) const;
    int32_t LastIndexOf(int32_t ch) const;
    int32_t LastIndexOf(int32_t ch, int32_t fromIndex) const;
    // Culture-aware search: 0 for the empty str; ArgumentNullException for
    // null, ArgumentOutOfRangeException for fromIndex outside 0..Length.
    int32_t IndexOf(const core::String& str) const;
    int32_t IndexOf(const core::String& str, int32_t fromIndex) const;

    // length is a count here, an end index in SubstringJ.
    core::Ref<SecureString> Substring(int32_t beginIndex) const;
    core::Ref<SecureString> Substring(int32_t beginIndex, int32_t length) const;
    core::Ref<SecureString> SubstringJ(int32_t beginIndex) const;
    core::Ref<SecureString> SubstringJ(int32_t beginIndex, int32_t endIndex) const;
    // A null str counts as empty.
    core::Ref<SecureString> Concat(const core::String& str) const;
    core::Ref<SecureString> Replace(char16_t oldChar, char16_t newChar) const;
    core::Ref<SecureString> ToLowerCase() const;
    core::Ref<SecureString> ToUpperCase() const;
    core::Ref<SecureString> Trim() const;

    // New holders of the text JString::ValueOf gives ("null" for a null object).
    static core::Ref<SecureString> ValueOf(const core::Object* obj);
    template <class T>
    static core::Ref<SecureString> ValueOf(const core::Ref<T>& obj) {
        return ValueOf(static_cast<const core::Object*>(obj.get()));
    }
    static core::Ref<SecureString> ValueOf(const core::JArray<char16_t>& data);
    static core::Ref<SecureString> ValueOf(const core::JArray<char16_t>& data, int32_t offset,
                                           int32_t count);
    static core::Ref<SecureString> ValueOf(bool b);
    static core::Ref<SecureString> ValueOf(char16_t c);
    static core::Ref<SecureString> ValueOf(int32_t i);
    static core::Ref<SecureString> ValueOf(int64_t l);
    // Null for null (the conversion from a string), else a new holder.
    static core::Ref<SecureString> ValueOf(const core::String& str);
    static core::Ref<SecureString> ValueOf(const core::ByteArray& bytes);

    // n new holders of the empty text; n1 rows of n2 of them.
    static Array1 Array(int32_t n);
    static Array2 Array(int32_t n1, int32_t n2);
    // dst[dstIndex + i] becomes a new holder of src's text, or null for a
    // null element; an index outside either fails when reached.
    static void Arraycopy(const Array1& srcArray, int32_t srcIndex, const Array1& dstArray,
                          int32_t dstIndex, int32_t length);

  private:
    void Store(std::u16string_view text);
    static core::Ref<SecureString> Make(const core::String& text);

    // Guards mask, units and hash together. The mask lives here, so the
    // base's numeric word stays unused.
    mutable std::mutex lock_;
    char16_t mask_ = 0;
    std::u16string units_;
    int32_t hash_ = 0;
};

// A new holder of both texts joined; a null holder or text counts as empty.
core::Ref<SecureString> operator+(const core::Ref<SecureString>& z, const core::String& w);
core::Ref<SecureString> operator+(const core::String& z, const core::Ref<SecureString>& w);
core::Ref<SecureString> operator+(const core::Ref<SecureString>& z,
                                  const core::Ref<SecureString>& w);

}  // namespace tovel::vanta::util
