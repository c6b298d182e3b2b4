// libFuzzer entry for the texts the phone and the settings hand over whole:
// the store's referrer (scanned for a pair) and an ad unit id setting. The
// first byte picks the reader; the rest, cut at its first zero, is the text
// and the key. Any answer is fine; a crash or an out-of-range read is a fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/core/String.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    const std::string_view all(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t cut = all.find('\0');
    const core::String text = core::String::FromUtf8(all.substr(0, cut));
    const core::String key = cut == std::string_view::npos
                                 ? core::String()
                                 : core::String::FromUtf8(all.substr(cut + 1));
    if (data[0] % 2 == 0)
        tovel::vanta::native::TovelPlugin::ReferrerValue(text, key);
    else
        tovel::vanta::ui::Canvas::AdUnitIdFor(text, data[0] & 2);
    return 0;
}
