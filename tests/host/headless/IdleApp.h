#pragma once
// An application that does nothing, for tests and benchmarks that need a
// headless host but drive the frames themselves, and such a host over a
// fresh data folder.

#include <string>

#include "host/api/Application.h"
#include "host/headless/HeadlessHost.h"
#include "tests/host/headless/TempDir.h"

namespace host::headless::testing {

struct IdleApp : host::Application {
    void OnCreate(host::Host&) override {}
    void OnStart() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnBeforeRender() override {}
    void OnGui(host::GuiEventType) override {}
};

struct IdleHost {
    static HeadlessOptions Options(const std::string& data) {
        HeadlessOptions o;
        o.dataPath = data;
        return o;
    }
    TempDir dir;
    IdleApp app;
    HeadlessHost host{app, Options(dir.path())};
};

}  // namespace host::headless::testing
