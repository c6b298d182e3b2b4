/*
 * Runs phone-side calls and field reads through UiCall::Run and brings their results back to the
 * caller. The four private PluginBase functions share one shape: inside the UI call they test for
 * the phone, then ask PhoneSide. The typed templates in the header convert what these return.
 * AsyncThread builds on this by starting a task with CallStatic and then polling it with further
 * UI calls until a result is there.
 */
#include "framework/platform/PluginBase.h"

#include <optional>

namespace java::native {

using core::JValue;
using core::PhoneSide;
using core::PlatformEnvironment;
using tovel::vanta::native::UiCall;

JValue PluginBase::Static(std::string_view cls, std::string_view method,
                          std::initializer_list<JValue> args) {
    return UiCall::Run("PluginBase.CallStatic", [&]() -> JValue {
        // Tested before PhoneSide::Require, so off the phone the bridge is never asked for and the
        // caller gets a null JValue.
        if (!PlatformEnvironment::OnPhone())
            return JValue();
        // The span points into the caller's initializer list without copying it. That holds
        // because Run returns the lambda's result, so the lambda has finished before the list goes
        // away.
        return PhoneSide::Require().CallStatic(cls, method, {args.begin(), args.size()});
    });
}

JValue PluginBase::Instance(const core::Ref<core::JavaObject>& target, std::string_view method,
                            std::initializer_list<JValue> args) {
    return UiCall::Run("PluginBase.Call", [&]() -> JValue {
        if (!PlatformEnvironment::OnPhone())
            return JValue();
        return PhoneSide::Require().Call(target, method, {args.begin(), args.size()});
    });
}

JValue PluginBase::StaticField(std::string_view cls, std::string_view field) {
    return UiCall::Run("PluginBase.GetStatic", [&]() -> JValue {
        if (!PlatformEnvironment::OnPhone())
            return JValue();
        return PhoneSide::Require().GetStatic(cls, field);
    });
}

JValue PluginBase::Field(const core::Ref<core::JavaObject>& target, std::string_view field) {
    return UiCall::Run("PluginBase.Get", [&]() -> JValue {
        if (!PlatformEnvironment::OnPhone())
            return JValue();
        return PhoneSide::Require().Get(target, field);
    });
}

}  // namespace java::native

namespace tovel::vanta::native {

using core::JValue;
using core::PhoneSide;

core::String AsyncThread::CallStatic(std::string_view cls, std::string_view method,
                                     std::initializer_list<JValue> args) {
    const core::Ref<core::JavaObject> task =
        java::native::PluginBase::CallStatic<core::Ref<core::JavaObject>>(cls, method, args);
    // This also covers running off the phone, where CallStatic gives null, so the loop below can
    // use Require without a platform test.
    if (!task)
        return core::String();
    for (;;) {
        // No pause between questions: each waits for one pass of the UI thread's list.
        std::optional<core::String> result = UiCall::Run("AsyncThread", [&] {
            // An empty optional means the task is still running. A task that ended with a null
            // string gives a filled optional holding null, which ends the loop instead of polling
            // on.
            std::optional<core::String> r;
            PhoneSide& phone = PhoneSide::Require();
            // The result is fetched in the same UI pass that saw the task ended, so no second
            // round trip is needed.
            if (!core::JValueAs<bool>(phone.Call(task, "isRunning", {})))
                r = core::JValueAs<core::String>(phone.Call(task, "getResult", {}));
            return r;
        });
        if (result)
            return *result;
    }
}

}  // namespace tovel::vanta::native
