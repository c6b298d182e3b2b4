#pragma once
// Culture-aware comparison and search of texts under the device's culture
// (ja-JP on every host), for the scrambled text holders.
//
// Characters that carry no collation weight would make a search for them
// match everywhere: friend names end in a backspace mark that callers test
// for with EndsWith, and an ignorable mark would read as present on every
// name. A search argument holding a control character is therefore matched
// unit by unit; so is one made only of printable ASCII in a printable ASCII
// text, where both ways agree.

#include <cstdint>

#include "framework/core/String.h"

namespace tovel::vanta::util::culture {

// Negative, 0 or positive; null orders before every text.
int32_t Compare(const core::String& a, const core::String& b);
// Whether the two ranges are equal texts; ignoreCase compares without case.
bool RegionEquals(std::u16string_view a, std::u16string_view b, bool ignoreCase);
bool StartsWith(const core::String& text, const core::String& prefix);
bool EndsWith(const core::String& text, const core::String& suffix);
// First index of value at or after from (from itself for an empty value), -1
// when absent.
int32_t IndexOf(const core::String& text, const core::String& value, int32_t from);

}  // namespace tovel::vanta::util::culture
