#pragma once
// The system string's searches, tests, copies and makers that take a start,
// a count, a comparison kind, character sets or split options, on plain
// texts. The scrambled text holder forwards to these, so both give the same
// results and raise the same errors: ArgumentNullException for a null
// argument the operation needs, ArgumentOutOfRangeException for a start or
// count outside the text.
//
// Culture kinds compare under the device's culture (CultureText.h); their
// case-blind searches and the backward culture searches match a stretch as
// long as the value.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

enum class StringComparison {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

enum class StringSplitOptions { None = 0, RemoveEmptyEntries = 1 };

// The culture of the culture forms, and the format provider of the ToString
// forms. Every host runs the device's culture (ja-JP); the invariant culture
// is the one other a caller can name. Both compare through the device's
// collation, as the invariant comparison kinds do, and change case alike.
class CultureInfo final : public core::Object {
  public:
    // "ja-JP" (or "ja") and "" (invariant); any other name is an
    // ArgumentException, as there is no data for it.
    static core::Ref<CultureInfo> GetCultureInfo(const core::String& name);
    static const core::Ref<CultureInfo>& CurrentCulture();
    static const core::Ref<CultureInfo>& InvariantCulture();
    const core::String& Name() const { return name_; }
    bool IsInvariant() const { return name_.size() == 0; }
    core::String ToString() const override { return name_; }

    explicit CultureInfo(core::String name) : name_(std::move(name)) {}

  private:
    core::String name_;
};

enum class NormalizationForm { FormC = 1, FormD = 2, FormKC = 5, FormKD = 6 };

class TextForms {
  public:
    TextForms() = delete;
    using String = core::String;
    using Chars = core::JArray<char16_t>;
    using Strings = core::JArray<String>;

    // Forward searches over [start, start + count).
    static int32_t IndexOf(const String& text, char16_t value, int32_t start, int32_t count);
    static int32_t IndexOf(const String& text, const String& value, int32_t start, int32_t count,
                           StringComparison kind);
    // The other forward shapes: count to the end; culture when no kind is given.
    static int32_t IndexOf(const String& text, char16_t value, int32_t start = 0);
    static int32_t IndexOf(const String& text, const String& value, int32_t start = 0,
                           StringComparison kind = StringComparison::CurrentCulture);
    static int32_t IndexOf(const String& text, const String& value, StringComparison kind);

    // Backward searches over [start - count + 1, start]; start may be the length.
    static int32_t LastIndexOf(const String& text, char16_t value, int32_t start, int32_t count);
    static int32_t LastIndexOf(const String& text, const String& value, int32_t start,
                               int32_t count, StringComparison kind);
    static int32_t LastIndexOf(const String& text, char16_t value);
    static int32_t LastIndexOf(const String& text, char16_t value, int32_t start);
    static int32_t LastIndexOf(const String& text, const String& value,
                               StringComparison kind = StringComparison::CurrentCulture);
    static int32_t LastIndexOf(const String& text, const String& value, int32_t start,
                               StringComparison kind = StringComparison::CurrentCulture);

    static int32_t IndexOfAny(const String& text, const Chars& anyOf, int32_t start, int32_t count);
    static int32_t IndexOfAny(const String& text, const Chars& anyOf, int32_t start = 0);
    static int32_t LastIndexOfAny(const String& text, const Chars& anyOf, int32_t start,
                                  int32_t count);
    static int32_t LastIndexOfAny(const String& text, const Chars& anyOf);
    static int32_t LastIndexOfAny(const String& text, const Chars& anyOf, int32_t start);

    static bool StartsWith(const String& text, const String& value, StringComparison kind);
    static bool EndsWith(const String& text, const String& value, StringComparison kind);
    // The culture shapes: a null culture is the current one.
    static bool StartsWith(const String& text, const String& value, bool ignoreCase,
                           const core::Ref<CultureInfo>& culture);
    static bool EndsWith(const String& text, const String& value, bool ignoreCase,
                         const core::Ref<CultureInfo>& culture);
    // False for a null value.
    static bool Equals(const String& text, const String& value, StringComparison kind);

    static String Normalize(const String& text, NormalizationForm form = NormalizationForm::FormC);
    static bool IsNormalized(const String& text, NormalizationForm form = NormalizationForm::FormC);

    static void CopyTo(const String& text, int32_t sourceIndex, const Chars& destination,
                       int32_t destinationIndex, int32_t count);
    static Chars ToCharArray(const String& text, int32_t start, int32_t length);
    static String Insert(const String& text, int32_t start, const String& value);
    static String PadLeft(const String& text, int32_t totalWidth, char16_t padding = u' ');
    static String PadRight(const String& text, int32_t totalWidth, char16_t padding = u' ');
    static String Remove(const String& text, int32_t start);
    static String Remove(const String& text, int32_t start, int32_t count);
    // A null or empty set trims white space, as Trim () does.
    static String Trim(const String& text, const Chars& trimChars);
    static String TrimStart(const String& text, const Chars& trimChars);
    static String TrimEnd(const String& text, const Chars& trimChars);
    // Case by the invariant culture's simple mapping, unit by unit.
    static String ToLowerInvariant(const String& text);
    static String ToUpperInvariant(const String& text);
    // ArgumentNullException for a null culture.
    static String ToLower(const String& text, const core::Ref<CultureInfo>& culture);
    static String ToUpper(const String& text, const core::Ref<CultureInfo>& culture);

    // A null or empty separator set splits at white space. At most count
    // pieces, the last holding the rest of the text.
    static Strings Split(const String& text, const Chars& separator, int32_t count = INT32_MAX,
                         StringSplitOptions options = StringSplitOptions::None);
    static Strings Split(const String& text, const Chars& separator, StringSplitOptions options);
    static Strings Split(const String& text, const Strings& separator, int32_t count,
                         StringSplitOptions options);
    static Strings Split(const String& text, const Strings& separator, StringSplitOptions options);
};

}  // namespace tovel::vanta::util
