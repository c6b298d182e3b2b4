#pragma once
// Text encodings by name, shared by JString and StringEx.
//
// UTF-8 is our own code (the hot path: every stored text); every other name
// goes to ICU's converters, with "UTF-16" read as little-endian, the phones'
// own byte order. Names are checked before ICU sees them: an empty
// name would otherwise select ICU's default converter.

#include <cstdint>
#include <string_view>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace java::lang {

class TextCodec {
  public:
    TextCodec() = delete;

    // Whether enc is name, ignoring ASCII letter case; NullReferenceException on null.
    static bool IsName(const core::String& enc, std::u16string_view name);

    // Decodes len bytes at p; ArgumentException for an unknown name.
    static core::String Decode(const core::String& enc, const uint8_t* p, int32_t len);
    // Encodes str; ArgumentException for an unknown name.
    static core::ByteArray Encode(const core::String& enc, const core::String& str);

    // UTF-8 without a byte-order mark; an unpaired surrogate becomes EF BF BD.
    static core::ByteArray EncodeUtf8(std::u16string_view units);
};

}  // namespace java::lang
