#pragma once
// Reading the texts of service replies.

#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::net {

// UTF-8, a leading byte-order mark skipped.
core::String ReplyText(const core::ByteArray& bytes);
// ReplyText split at line feeds, each piece trimmed, empty pieces kept.
std::vector<core::String> SplitReplyLines(const core::ByteArray& bytes);
// A numeric address, or a name under the rental-server domain: hosts that
// may be blocked abroad.
bool IsBlockedHostName(const core::String& host, const core::String& rentalDomain);

}  // namespace tovel::vanta::net
