#pragma once
// Settings of the service requests that take outside data: the largest body
// a packed reply may expand to.

#include <atomic>
#include <cstdint>

namespace tovel::vanta::net {

struct RequestSettings {
    // Two save records with room to spare.
    static constexpr int32_t kDefaultExpandLimit = 16 << 20;
    static inline std::atomic<int32_t> expandLimitBytes{kDefaultExpandLimit};
    static void Reset() { expandLimitBytes = kDefaultExpandLimit; }
};

}  // namespace tovel::vanta::net
