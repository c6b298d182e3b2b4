#pragma once
// The body of the packed-body fuzz target, shared with the test that replays
// its committed seeds in every build.
//
// Input: a downloaded migration blob or backup body, plain or "ZIP" + a
// Huffman stream. Expand must give the data, or fail with one of the
// framework's exceptions, and never hand back more than its size limit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/core/Exception.h"
#include "framework/net/RequestSettings.h"
#include "framework/net/TovelBase.h"

namespace fuzz {

inline void RunPackedBodies(const uint8_t* data, size_t size) {
    using tovel::vanta::net::RequestSettings;
    constexpr int32_t kLimit = 1 << 16;
    RequestSettings::expandLimitBytes = kLimit;
    try {
        const core::ByteArray out =
            tovel::vanta::net::TovelBase::Expand(core::ByteArray::CopyOf(data, int32_t(size)));
        if (out.size() > kLimit)
            std::abort();
    } catch (const core::Exception&) {
    }
    RequestSettings::Reset();
}

}  // namespace fuzz
