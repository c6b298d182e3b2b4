#pragma once
// A recording phone side that answers by name, and the set-up every bridge
// test shares: the chosen environment, the facade installed, all put back
// afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/JSystem.h"
#include "framework/core/PhoneSide.h"
#include "framework/platform/TovelPlugin.h"

namespace platformtest {

using core::Environment;
using core::JValue;
using core::PlatformEnvironment;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::native::TovelPlugin;

// Every call is recorded as its method or field name, in order, with the
// thread it ran on. An unknown name answers null.
class FakePhone final : public core::PhoneSide {
  public:
    using Answer = std::function<JValue(std::span<const JValue> args)>;

    void On(const std::string& name, Answer answer) {
        std::lock_guard g(lock_);
        answers_[name] = std::move(answer);
    }
    void On(const std::string& name, JValue value) {
        On(name, [value](std::span<const JValue>) { return value; });
    }
    std::vector<std::string> Calls() {
        std::lock_guard g(lock_);
        return calls_;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard g(lock_);
        return threads_;
    }
    void Clear() {
        std::lock_guard g(lock_);
        calls_.clear();
        threads_.clear();
    }

    JValue CallStatic(std::string_view, std::string_view method,
                      std::span<const JValue> args) override {
        return Answer_(method, args);
    }
    JValue GetStatic(std::string_view, std::string_view field) override {
        return Answer_(field, {});
    }
    JValue Call(const core::Ref<core::JavaObject>&, std::string_view method,
                std::span<const JValue> args) override {
        return Answer_(method, args);
    }
    JValue Get(const core::Ref<core::JavaObject>&, std::string_view field) override {
        return Answer_(field, {});
    }
    // Recorded as "release " and the object's class name.
    void Release(const core::Ref<core::JavaObject>& target) override {
        if (!target)
            return;
        std::lock_guard g(lock_);
        calls_.push_back("release " + target->ClassName().ToUtf8());
        threads_.push_back(std::this_thread::get_id());
    }
    // A handle for an answer to hand out, counted so that a test can match
    // the releases against what was made.
    core::Ref<core::JavaObject> Made(const char* cls) {
        std::lock_guard g(lock_);
        ++made_;
        return core::New<core::JavaObject>(String::FromUtf8(cls));
    }
    int32_t MadeCount() {
        std::lock_guard g(lock_);
        return made_;
    }

  private:
    JValue Answer_(std::string_view name, std::span<const JValue> args) {
        Answer answer;
        {
            std::lock_guard g(lock_);
            calls_.emplace_back(name);
            threads_.push_back(std::this_thread::get_id());
            auto it = answers_.find(std::string(name));
            if (it == answers_.end())
                return JValue();
            answer = it->second;
        }
        return answer(args);
    }

    std::mutex lock_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> calls_;
    std::vector<std::thread::id> threads_;
    int32_t made_ = 0;
};

inline core::Ref<core::JavaObject> Handle(const char* cls) {
    return core::New<core::JavaObject>(String::FromUtf8(cls));
}

// The facade installed over a fake phone in a chosen environment.
class Bridge : public ::testing::Test {
  protected:
    void SetUp() override {
        Config::ResetForTest();
        core::Hooks::Reset();
        tovel::vanta::ui::AppHooks::Reset();
        TovelPlugin::ResetForTest();
        core::PhoneSide::Install(&phone);
        TovelPlugin::InstallHooks();
        Use(Environment::OffPhone);
    }
    void TearDown() override {
        core::PhoneSide::Install(nullptr);
        PlatformEnvironment::Set(Environment::OffPhone);
        TovelPlugin::ResetForTest();
        tovel::vanta::ui::AppHooks::Reset();
        core::Hooks::Reset();
        java::lang::JSystem::ResetClockSource();
        Config::ResetForTest();
    }
    void Use(Environment env) {
        PlatformEnvironment::Set(env);
        TovelPlugin::ResetForTest();
    }

    FakePhone phone;
};

}  // namespace platformtest

#include <memory>

#include "host/headless/HeadlessHost.h"
#include "tests/framework/app/AppRig.h"

namespace platformtest {

// The application on the headless host with the facade as its plug-in. The
// host chooses the environment: Editor for a development host, Phone when a
// phone side is installed before the creation step, else OffPhone. The fake
// is installed in every environment afterwards, so that off the phone it
// shows that nothing reaches it.
class AppBridge : public ::testing::Test {
  protected:
    void Start(Environment env, host::headless::HeadlessOptions options = {}) {
        if (env == Environment::Editor)
            options.platform = host::Platform::Editor;
        phone.On("SDK_INT", int32_t(30));
        phone.On("getAppWidth", int32_t(480));
        phone.On("getAppHeight", int32_t(800));
        phone.On("getScaleRatio", 200.0f);
        core::PhoneSide::Install(env == Environment::Phone ? &phone : nullptr);
        rig = std::make_unique<apptest::Rig>(options);
        TovelPlugin::ResetForTest();
        TovelPlugin::InstallHooks();
        rig->host->Run(1);
        ASSERT_EQ(PlatformEnvironment::Get(), env);
        core::PhoneSide::Install(&phone);
        phone.Clear();
    }
    void TearDown() override {
        rig.reset();
        core::PhoneSide::Install(nullptr);
        PlatformEnvironment::Set(Environment::OffPhone);
        TovelPlugin::ResetForTest();
    }
    host::headless::HeadlessHost& Host() { return *rig->host; }

    FakePhone phone;
    std::unique_ptr<apptest::Rig> rig;
};

}  // namespace platformtest
