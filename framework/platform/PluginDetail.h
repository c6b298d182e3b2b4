#pragma once
// Shared by the facade's source files only.

#include <initializer_list>
#include <string_view>

#include "framework/core/PhoneSide.h"
#include "framework/core/String.h"

namespace host {
class Host;
}

namespace tovel::vanta::native::detail {

// The running host, or null.
host::Host* Host();
// Text for the host side (UTF-8), "" for null.
std::string Utf8(const core::String& s);

// A static call or field read on the phone side.
core::JValue Static(std::string_view cls, std::string_view method,
                    std::initializer_list<core::JValue> args);
core::JValue Field(std::string_view cls, std::string_view field);

// Per-file forgetting, for ResetForTest.
void ResetDevice();
void ResetDialogs();
void ResetIdentity();

}  // namespace tovel::vanta::native::detail
