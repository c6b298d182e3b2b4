#pragma once
// Java's instance operations of a string, as static operations taking the
// string first. A null string raises NullReferenceException; indices count
// UTF-16 code units. Unlike Java, IndexOf and LastIndexOf with a fromIndex out
// of range raise ArgumentOutOfRangeException instead of clamping.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::secure {
class XString;
}

namespace java::lang {

class StringEx {
  public:
    StringEx() = delete;

    static int32_t Length(const core::String& str);
    // The scrambled text's length, without decoding it; defined with the holder
    // (framework/serial), so only its users link it.
    static int32_t Length(const core::Ref<tovel::vanta::secure::XString>& str);
    // IndexOutOfRangeException outside 0..Length-1.
    static char16_t CharAt(const core::String& str, int32_t index);
    // The units from beginIndex up to endIndex (exclusive).
    static core::String SubstringJ(const core::String& str, int32_t beginIndex, int32_t endIndex);
    static core::String SubstringJ(const core::String& str, int32_t beginIndex);

    // ch is taken as its low 16 bits; -1 when absent.
    static int32_t IndexOf(const core::String& str, int32_t ch);
    static int32_t IndexOf(const core::String& str, int32_t ch, int32_t fromIndex);
    static int32_t LastIndexOf(const core::String& str, int32_t ch);
    // On the empty string always -1.
    static int32_t LastIndexOf(const core::String& str, int32_t ch, int32_t fromIndex);

    // Whether prefix stands at toffset. An empty prefix always matches; a
    // negative toffset raises IndexOutOfRangeException once a unit is read.
    static bool StartsWith(const core::String& str, const core::String& prefix, int32_t toffset);
    // Two nulls are equal, one null is not; otherwise unit by unit ignoring case.
    static bool EqualsIgnoreCase(const core::String& str, const core::String& anotherString);

    // UTF-8 without a byte-order mark; an unpaired surrogate becomes EF BF BD.
    static core::ByteArray GetBytes(const core::String& str);
    // In the named encoding ("UTF-16" is little-endian, no byte-order mark);
    // an unknown name raises ArgumentException.
    static core::ByteArray GetBytes(const core::String& str, const core::String& enc);

    // Simple (one to one) case mapping of each character; the length never changes.
    static core::String ToLowerCase(const core::String& str);
    static core::String ToUpperCase(const core::String& str);
};

}  // namespace java::lang
