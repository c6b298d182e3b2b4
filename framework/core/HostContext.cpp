#include "framework/core/HostContext.h"

#include <atomic>

#include "framework/core/Exception.h"

namespace core {

namespace {
// Worker threads read it while the UI thread may install it.
std::atomic<host::Host*> current{nullptr};
}  // namespace

host::Host* HostContext::Get() noexcept {
    return current.load(std::memory_order_acquire);
}

host::Host& HostContext::Require() {
    host::Host* h = Get();
    if (!h)
        throw InvalidOperationException(String(u"No platform host is installed."));
    return *h;
}

void HostContext::Set(host::Host* host) noexcept {
    current.store(host, std::memory_order_release);
}

}  // namespace core
