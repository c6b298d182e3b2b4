#pragma once
// The running program on the phone for a stretch of frames, over a recording
// phone side that reports the host's screen and clock; a case adds the
// answers it is about. Off the phone again at its end.

#include <span>

#include "framework/core/JSystem.h"
#include "framework/core/PhoneSide.h"
#include "host/headless/HeadlessHost.h"
#include "tests/framework/platform/PlatformRig.h"

namespace sweetshop::test {

class OnThePhone {
  public:
    explicit OnThePhone(host::headless::HeadlessHost& host) {
        phone.On("SDK_INT", int32_t(30));
        phone.On("getAppWidth", int32_t(host.GetScreen().Width()));
        phone.On("getAppHeight", int32_t(host.GetScreen().Height()));
        phone.On("getScaleRatio", 100.0f);
        // Once the server's time is known, the trusted clock is the phone's.
        phone.On("getClockTime", [](std::span<const core::JValue>) {
            return core::JValue(int64_t(java::lang::JSystem::CurrentTimeMillis()));
        });
        core::PhoneSide::Install(&phone);
        core::PlatformEnvironment::Set(core::Environment::Phone);
    }
    ~OnThePhone() {
        core::PlatformEnvironment::Set(core::Environment::OffPhone);
        core::PhoneSide::Install(nullptr);
    }
    OnThePhone(const OnThePhone&) = delete;
    OnThePhone& operator=(const OnThePhone&) = delete;

    platformtest::FakePhone phone;
};

}  // namespace sweetshop::test
