#pragma once
// Request-address encoding: only ' ' (as "+"), '*', '-', '.' and '_' pass;
// every other character, letters and digits included, becomes %XX escapes of
// its bytes in the named character set.

#include "framework/core/String.h"

namespace java::net {

class URLEncoder {
  public:
    URLEncoder() = delete;

    static core::String Encode(const core::String& s);
    // ArgumentException when `enc` names no character set. A character outside
    // the Basic Multilingual Plane is encoded whole (four bytes in UTF-8); an
    // unpaired surrogate becomes U+FFFD.
    static core::String Encode(const core::String& s, const core::String& enc);
};

}  // namespace java::net
