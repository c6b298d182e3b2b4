#pragma once
// Decoding of request-address values: "+" is a space, %XX escapes are bytes
// (either case), and the bytes are read as a whole in the named character set.

#include "framework/core/String.h"

namespace java::net {

class URLDecoder {
  public:
    URLDecoder() = delete;

    static core::String Decode(const core::String& s);
    // ArgumentException for an unknown `enc` or a "%" with fewer than two
    // characters after it, FormatException for escapes that are not hexadecimal;
    // no partial result. Invalid byte sequences become U+FFFD.
    static core::String Decode(const core::String& s, const core::String& enc);
};

}  // namespace java::net
