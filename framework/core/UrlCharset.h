#pragma once
// The character sets of URL encoding: UTF-8 directly, any other name through
// ICU's converters. Shared by URLEncoder and URLDecoder only.

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/String.h"

namespace java::net::detail {

class UrlCharset {
  public:
    // ArgumentException when `name` names no character set.
    explicit UrlCharset(const core::String& name);
    ~UrlCharset();

    // Appends the bytes of `units` (a whole character, or one unit).
    void Encode(std::u16string_view units, std::string& out);
    core::String Decode(std::string_view bytes);

  private:
    struct Converter;
    std::unique_ptr<Converter> conv_;  // null for UTF-8
};

}  // namespace java::net::detail
