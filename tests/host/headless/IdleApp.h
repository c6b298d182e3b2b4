#pragma once
// An application that does nothing, for tests and benchmarks that need a
// headless host but drive the frames themselves.

#include "host/api/Application.h"

namespace host::headless::testing {

struct IdleApp : host::Application {
    void OnCreate(host::Host&) override {}
    void OnStart() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnBeforeRender() override {}
    void OnGui(host::GuiEventType) override {}
};

}  // namespace host::headless::testing
