#pragma once
// Settings of the service requests that take outside data: the largest body
// a packed reply may expand to, and the backup hosts a backup may go to.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "framework/core/String.h"

namespace tovel::vanta::net {

struct RequestSettings {
    // Two save records with room to spare.
    static constexpr int32_t kDefaultExpandLimit = 16 << 20;
    static inline std::atomic<int32_t> expandLimitBytes{kDefaultExpandLimit};
    // Host names (with a port when not 443) that the backup host may name;
    // none in this build, so every backup goes to SAVE_PUB.
    static std::vector<core::String> BackupHosts() {
        std::lock_guard lock(Lock());
        return Hosts();
    }
    static void SetBackupHosts(std::vector<core::String> hosts) {
        std::lock_guard lock(Lock());
        Hosts() = std::move(hosts);
    }
    static void Reset() {
        expandLimitBytes = kDefaultExpandLimit;
        SetBackupHosts({});
    }

  private:
    static std::mutex& Lock() {
        static std::mutex m;
        return m;
    }
    static std::vector<core::String>& Hosts() {
        static std::vector<core::String> h;
        return h;
    }
};

}  // namespace tovel::vanta::net
