#pragma once
// Java's string constructors and value conversions over the system's String.
//
// Every record, server reply and text file becomes a string here. UTF-8 is
// decoded natively and never fails (malformed bytes become U+FFFD); "Shift_JIS"
// in any letter case selects the code page 932 table decoder, which never fails
// either (unmapped codes become U+0000) except on a lead byte at the very end.
// Other encoding names go to the system's converters; "UTF-16" means
// little-endian.
//
// Errors: a null byte array or text ArgumentNullException, a null encoding
// name NullReferenceException, an unknown one ArgumentException, a range
// outside the array ArgumentOutOfRangeException, a Shift_JIS lead byte at the
// end of the range IndexOutOfRangeException.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace java::lang {

class JString {
  public:
    JString() = delete;

    // The empty string.
    static core::String New();
    // UTF-8 of the whole array; a leading EF BB BF is skipped.
    static core::String New(const core::ByteArray& bytes);
    // UTF-8 of len bytes from off, byte-order mark and all.
    static core::String New(const core::ByteArray& bytes, int32_t off, int32_t len);
    // The len bytes from off in the named encoding, byte-order mark and all.
    static core::String New(const core::ByteArray& bytes, int32_t off, int32_t len,
                            const core::String& enc);
    // The whole array in the named encoding. A leading EF BB BF is skipped
    // whatever the encoding, except for Shift_JIS.
    static core::String New(const core::ByteArray& bytes, const core::String& enc);
    // The same characters (strings are immutable, so the units are shared).
    static core::String New(const core::String& value);

    // Shift_JIS text of length bytes from offset: bytes 0x81-0x9F and 0xE0-0xEA
    // lead a two-byte code, every other byte is a code of its own, and each code
    // gives exactly one unit.
    static core::String GetSJIS(const core::ByteArray& sjis_bytes, int32_t offset, int32_t length);
    // The table's value for one code (byte, or lead * 256 + trail); 0 if none.
    static uint16_t GetUnicode(uint16_t sjis);

    // "True" or "False".
    static core::String ValueOf(bool b);
    static core::String ValueOf(char16_t c);
    // A null array gives the empty string.
    static core::String ValueOf(const core::JArray<char16_t>& data);
    static core::String ValueOf(const core::JArray<char16_t>& data, int32_t offset, int32_t count);
    static core::String ValueOf(int32_t i);
    static core::String ValueOf(int64_t l);
    // Up to 7 significant digits.
    static core::String ValueOf(float f);
    // Up to 15 significant digits.
    static core::String ValueOf(double d);
    // The object's ToString, or "null".
    static core::String ValueOf(const core::Object* obj);
    template <class T>
    static core::String ValueOf(const core::Ref<T>& obj) {
        return ValueOf(static_cast<const core::Object*>(obj.get()));
    }
};

}  // namespace java::lang
