#pragma once
// The body of the bridge-reader fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// The first input byte picks the reader; the rest is what the phone could
// answer: an escaped string list, picture bytes or size bytes. Expected
// failures are the system's exceptions; a crash, an out-of-bounds read, a
// large allocation or a one-level list that does not read back as it was
// written is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/core/Exception.h"
#include "framework/core/String.h"
#include "framework/platform/StringList.h"
#include "framework/platform/TovelPlugin.h"

namespace fuzz {

inline bool SameList(const core::JArray<core::String>& a, const core::JArray<core::String>& b) {
    if (a.size() != b.size() || a.IsNull() != b.IsNull())
        return false;
    for (int32_t i = 0; i < a.size(); ++i) {
        if (a[i].IsNull() != b[i].IsNull() || a[i].view() != b[i].view())
            return false;
    }
    return true;
}

inline void RunBridgeReader(int op, const uint8_t* data, size_t size) {
    using tovel::vanta::native::TovelPlugin;
    using tovel::vanta::native::util::StringUtil;
    const core::ByteArray bytes = core::ByteArray::CopyOf(data, int32_t(size));
    switch (op) {
        case 0: {
            const core::String text = core::String::FromLatin1(
                std::string_view(reinterpret_cast<const char*>(data), size));
            const core::JArray<core::String> list = StringUtil::GetStrArray(text);
            // What was read writes back to a text that reads as the same list.
            if (!SameList(StringUtil::GetStrArray(StringUtil::GetString(list)), list))
                std::abort();
            StringUtil::GetStrArray2(text);
            StringUtil::GetStrArray3(text);
            break;
        }
        case 1:
            TovelPlugin::MakeFontTexture(bytes);
            break;
        default:
            TovelPlugin::ReadFontTextureSize(bytes);
            break;
    }
}

inline void RunBridgeReaders(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return;
    try {
        RunBridgeReader(data[0] % 3, data + 1, size - 1);
    } catch (const core::Exception&) {
        // Damaged answers end in the system's errors; that is the contract.
    }
}

}  // namespace fuzz
