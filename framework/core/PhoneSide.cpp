/*
 * Holds two process-wide atomics, the chosen environment and the installed phone side, and the
 * errors raised when a side or a value type is not as expected. Installing a side does not change
 * the environment: Choose looks at the installed side only at the moment it runs, so a phone build
 * must call Install first.
 */
#include "framework/core/PhoneSide.h"

#include <atomic>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"

namespace core {

namespace {

std::atomic<Environment> g_environment{Environment::OffPhone};
std::atomic<PhoneSide*> g_phone{nullptr};

}  // namespace

Environment PlatformEnvironment::Get() noexcept {
    return g_environment.load(std::memory_order_acquire);
}

void PlatformEnvironment::Set(Environment env) {
    g_environment.store(env, std::memory_order_release);
    tovel::common::cfg::Config::VANTA_EDITOR = env == Environment::Editor;
}

void PlatformEnvironment::Choose(bool developmentHost) {
    // A development host wins even when a phone side is installed.
    if (developmentHost)
        Set(Environment::Editor);
    else
        Set(PhoneSide::Installed() ? Environment::Phone : Environment::OffPhone);
}

PhoneSide* PhoneSide::Installed() noexcept {
    return g_phone.load(std::memory_order_acquire);
}

void PhoneSide::Install(PhoneSide* side) noexcept {
    g_phone.store(side, std::memory_order_release);
}

PhoneSide& PhoneSide::Require() {
    PhoneSide* side = Installed();
    if (!side)
        throw InvalidOperationException(String(u"No phone side is installed."));
    return *side;
}

void ThrowJValueCast() {
    throw InvalidCastException(String(u"The phone's value has another type."));
}

}  // namespace core
