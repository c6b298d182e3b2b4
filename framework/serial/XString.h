#pragma once
// A text held as its UTF-16 units XOR the low 16 bits of a mask drawn from
// XConfig on every store. A holder is shared by reference and always holds a
// text; members that yield a text return a new holder.
//
// Reads decode into the returned string and change nothing, so holders may be
// read from several threads; a store concurrent with a read of the same
// holder is the caller's to prevent, as for any plain variable.

#include <cstdint>
#include <string>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/serial/TextForms.h"

namespace tovel::vanta::secure {

class XString final : public core::Object {
  public:
    // ArgumentNullException for a null text.
    explicit XString(const core::String& value);
    // The units of value (a null array gives the empty text).
    explicit XString(const core::JArray<char16_t>& value);
    // count copies of c; ArgumentOutOfRangeException for a negative count.
    XString(char16_t c, int32_t count);
    // length units of value from startIndex; ArgumentOutOfRangeException
    // outside value, ArgumentNullException for a null array.
    XString(const core::JArray<char16_t>& value, int32_t startIndex, int32_t length);

    // The text, decoded into a string of its own.
    core::String Value() const;
    // Stores under a new mask; ArgumentNullException for null, leaving the
    // holder as it was.
    void Value(const core::String& value);
    core::String ToString() const override { return Value(); }
    // The conversions: null for null either way.
    // A literal null is the null holder (not a null format provider).
    static core::String ToString(std::nullptr_t) { return core::String(); }
    static core::String ToString(const core::Ref<XString>& s) {
        return s ? s->Value() : core::String();
    }
    static core::Ref<XString> ValueOf(const core::String& str);

    int32_t Length() const noexcept { return int32_t(units_.size()); }
    // One unit decoded alone; IndexOutOfRangeException outside the text.
    char16_t CharAt(int32_t index) const;
    char16_t operator[](int32_t index) const { return CharAt(index); }

    // The hash of the plain text, equal for equal texts whatever their masks.
    int32_t GetHashCode() const override { return hash_; }
    // The type code of a string.
    static constexpr int32_t GetTypeCode() noexcept { return 18; }

    // Another XString's text compared unit by unit; anything else is false.
    bool Equals(const core::Object* obj) const override;
    // Unit by unit with a plain text; false for null.
    bool Equals(const core::String& value) const;
    // Culture-aware; null gives 1.
    int32_t CompareTo(const core::String& strB) const;
    // Null gives 1; every object (an XString included) is an ArgumentException.
    int32_t CompareTo(const core::Object* value) const;
    core::Ref<XString> Clone() const;
    bool EqualsIgnoreCase(const core::String& anotherString) const;

    // UTF-8 without a byte-order mark, or the named character set.
    core::ByteArray GetBytes() const;
    core::ByteArray GetBytes(const core::String& enc) const;
    core::JArray<char16_t> ToCharArray() const;

    // Ordinal searches of the unit ch (its low 16 bits).
    int32_t IndexOf(int32_t ch) const;
    int32_t IndexOf(int32_t ch, int32_t fromIndex) const;
    int32_t LastIndexOf(int32_t ch) const;
    int32_t LastIndexOf(int32_t ch, int32_t fromIndex) const;
    // Ordinal from toffset: an empty prefix is true anywhere, a negative
    // toffset with a non-empty prefix an IndexOutOfRangeException.
    bool StartsWith(const core::String& prefix, int32_t toffset) const;
    bool Contains(const core::String& value) const;

    core::Ref<XString> SubstringJ(int32_t beginIndex, int32_t endIndex) const;
    core::Ref<XString> SubstringJ(int32_t beginIndex) const;
    core::Ref<XString> Substring(int32_t startIndex) const;
    core::Ref<XString> Substring(int32_t startIndex, int32_t length) const;
    core::Ref<XString> ToLowerCase() const;
    core::Ref<XString> ToUpperCase() const;
    core::Ref<XString> Trim() const;
    core::Ref<XString> Replace(char16_t oldChar, char16_t newChar) const;
    core::Ref<XString> Replace(const core::String& oldValue, const core::String& newValue) const;

    // New holders of the text JString::ValueOf gives ("null" for a null object).
    static core::Ref<XString> ValueOf(const core::Object* obj);
    template <class T>
    static core::Ref<XString> ValueOf(const core::Ref<T>& obj) {
        return ValueOf(static_cast<const core::Object*>(obj.get()));
    }
    static core::Ref<XString> ValueOf(const core::JArray<char16_t>& data);
    static core::Ref<XString> ValueOf(const core::JArray<char16_t>& data, int32_t offset,
                                      int32_t count);
    static core::Ref<XString> ValueOf(bool b);
    static core::Ref<XString> ValueOf(char16_t c);
    static core::Ref<XString> ValueOf(int32_t i);
    static core::Ref<XString> ValueOf(int64_t l);
    // Null for null, else the bytes decoded as UTF-8.
    static core::Ref<XString> ValueOf(const core::ByteArray& bytes);

    // Texts of holders and holders of texts; null elements and null inner
    // arrays stay null, nested arrays level by level.
    static core::JArray<core::String> ToArray(const core::JArray<core::Ref<XString>>& src);
    static core::JArray<core::Ref<XString>> ToArray(const core::JArray<core::String>& src);
    template <class U>
    static auto ToArray(const core::JArray<core::JArray<U>>& src)
        -> core::JArray<decltype(ToArray(core::JArray<U>()))> {
        using Row = decltype(ToArray(core::JArray<U>()));
        if (src.IsNull())
            return nullptr;
        core::JArray<Row> out(src.Length());
        for (int32_t i = 0; i < out.size(); ++i)
            out.data()[i] = ToArray(src.data()[i]);
        return out;
    }

    // The system string's remaining forms (TextForms.h): each decodes the
    // text once and gives that operation's result and errors, a text result
    // as a new holder.
    using StringComparison = util::StringComparison;
    using StringSplitOptions = util::StringSplitOptions;
    using NormalizationForm = util::NormalizationForm;
    using Chars = core::JArray<char16_t>;
    using Holders = core::JArray<core::Ref<XString>>;

    int32_t IndexOf(char16_t value, int32_t startIndex, int32_t count) const;
    int32_t IndexOf(const core::String& value) const;
    int32_t IndexOf(const core::String& value, int32_t startIndex) const;
    int32_t IndexOf(const core::String& value, StringComparison kind) const;
    int32_t IndexOf(const core::String& value, int32_t startIndex, int32_t count) const;
    int32_t IndexOf(const core::String& value, int32_t startIndex, StringComparison kind) const;
    int32_t IndexOf(const core::String& value, int32_t startIndex, int32_t count,
                    StringComparison kind) const;
    int32_t LastIndexOf(char16_t value, int32_t startIndex, int32_t count) const;
    int32_t LastIndexOf(const core::String& value) const;
    int32_t LastIndexOf(const core::String& value, int32_t startIndex) const;
    int32_t LastIndexOf(const core::String& value, StringComparison kind) const;
    int32_t LastIndexOf(const core::String& value, int32_t startIndex, int32_t count) const;
    int32_t LastIndexOf(const core::String& value, int32_t startIndex, StringComparison kind) const;
    int32_t LastIndexOf(const core::String& value, int32_t startIndex, int32_t count,
                        StringComparison kind) const;
    int32_t IndexOfAny(const Chars& anyOf) const;
    int32_t IndexOfAny(const Chars& anyOf, int32_t startIndex) const;
    int32_t IndexOfAny(const Chars& anyOf, int32_t startIndex, int32_t count) const;
    int32_t LastIndexOfAny(const Chars& anyOf) const;
    int32_t LastIndexOfAny(const Chars& anyOf, int32_t startIndex) const;
    int32_t LastIndexOfAny(const Chars& anyOf, int32_t startIndex, int32_t count) const;

    bool StartsWith(const core::String& value) const;
    bool StartsWith(const core::String& value, StringComparison kind) const;
    bool EndsWith(const core::String& value) const;
    bool EndsWith(const core::String& value, StringComparison kind) const;
    bool StartsWith(const core::String& value, bool ignoreCase,
                    const core::Ref<util::CultureInfo>& culture) const;
    bool EndsWith(const core::String& value, bool ignoreCase,
                  const core::Ref<util::CultureInfo>& culture) const;
    bool Equals(const core::String& value, StringComparison kind) const;
    bool IsNormalized() const;
    bool IsNormalized(NormalizationForm form) const;

    void CopyTo(int32_t sourceIndex, const Chars& destination, int32_t destinationIndex,
                int32_t count) const;
    Chars ToCharArray(int32_t startIndex, int32_t length) const;

    core::Ref<XString> Insert(int32_t startIndex, const core::String& value) const;
    core::Ref<XString> Normalize() const;
    core::Ref<XString> Normalize(NormalizationForm form) const;
    core::Ref<XString> PadLeft(int32_t totalWidth) const;
    core::Ref<XString> PadLeft(int32_t totalWidth, char16_t paddingChar) const;
    core::Ref<XString> PadRight(int32_t totalWidth) const;
    core::Ref<XString> PadRight(int32_t totalWidth, char16_t paddingChar) const;
    core::Ref<XString> Remove(int32_t startIndex) const;
    core::Ref<XString> Remove(int32_t startIndex, int32_t count) const;
    core::Ref<XString> ToLowerInvariant() const;
    core::Ref<XString> ToUpperInvariant() const;
    core::Ref<XString> ToLower(const core::Ref<util::CultureInfo>& culture) const;
    core::Ref<XString> ToUpper(const core::Ref<util::CultureInfo>& culture) const;
    // A new holder of the text: a text formats as itself under every provider.
    core::Ref<XString> ToString(const core::Ref<util::CultureInfo>& provider) const;
    core::Ref<XString> Trim(const Chars& trimChars) const;
    core::Ref<XString> TrimStart(const Chars& trimChars) const;
    core::Ref<XString> TrimEnd(const Chars& trimChars) const;

    // Walks the units of a decoded copy: Current is an InvalidOperationException
    // before the first MoveNext and after the last.
    class CharEnumerator {
      public:
        explicit CharEnumerator(core::String text) : text_(std::move(text)) {}
        bool MoveNext() {
            if (index_ + 1 < text_.size()) {
                ++index_;
                return true;
            }
            index_ = text_.size();
            return false;
        }
        char16_t Current() const;
        void Reset() { index_ = -1; }

      private:
        core::String text_;
        int32_t index_ = -1;
    };
    CharEnumerator GetEnumerator() const { return CharEnumerator(Value()); }

    Holders Split(const Chars& separator) const;
    Holders Split(const Chars& separator, int32_t count) const;
    Holders Split(const Chars& separator, StringSplitOptions options) const;
    Holders Split(const core::JArray<core::String>& separator, StringSplitOptions options) const;
    Holders Split(const Chars& separator, int32_t count, StringSplitOptions options) const;
    Holders Split(const core::JArray<core::String>& separator, int32_t count,
                  StringSplitOptions options) const;

  private:
    void Store(std::u16string_view text);

    char16_t mask_ = 0;
    std::u16string units_;
    int32_t hash_ = 0;
};

// Texts compared unit by unit: both null is true, exactly one null false.
bool operator==(const core::Ref<XString>& a, const core::Ref<XString>& b);
inline bool operator!=(const core::Ref<XString>& a, const core::Ref<XString>& b) {
    return !(a == b);
}
// A new holder of the concatenation; a null operand contributes nothing.
core::Ref<XString> operator+(const core::Ref<XString>& a, const core::String& b);
core::Ref<XString> operator+(const core::String& a, const core::Ref<XString>& b);
core::Ref<XString> operator+(const core::Ref<XString>& a, const core::Ref<XString>& b);

// The array copies between string and holder arrays (JSystem::Arraycopy's
// overloads for holders): null stays null, an index outside either
// array fails at that element after the earlier ones were copied.
void Arraycopy(const core::JArray<core::String>& src, int32_t srcPosition,
               const core::JArray<core::Ref<XString>>& dst, int32_t dstPosition, int32_t length);
void Arraycopy(const core::JArray<core::Ref<XString>>& src, int32_t srcPosition,
               const core::JArray<core::String>& dst, int32_t dstPosition, int32_t length);

}  // namespace tovel::vanta::secure
