#pragma once
// Generic phone-side calls on the UI thread, and the poll of a long-running
// phone-side task. Off the phone nothing is called: the calls give null.

#include <initializer_list>
#include <string_view>

#include "framework/core/PhoneSide.h"
#include "framework/platform/UiCall.h"

namespace java::native {

class PluginBase {
  public:
    PluginBase() = delete;

    static void CallStatic(std::string_view cls, std::string_view method,
                           std::initializer_list<core::JValue> args) {
        Static(cls, method, args);
    }
    static void Call(const core::Ref<core::JavaObject>& target, std::string_view method,
                     std::initializer_list<core::JValue> args) {
        Instance(target, method, args);
    }
    // The result as T: null stays null; another type is an InvalidCastException.
    template <class T>
    static T CallStatic(std::string_view cls, std::string_view method,
                        std::initializer_list<core::JValue> args) {
        return core::JValueAs<T>(Static(cls, method, args));
    }
    template <class T>
    static T Call(const core::Ref<core::JavaObject>& target, std::string_view method,
                  std::initializer_list<core::JValue> args) {
        return core::JValueAs<T>(Instance(target, method, args));
    }
    template <class T>
    static T GetStatic(std::string_view cls, std::string_view field) {
        return core::JValueAs<T>(StaticField(cls, field));
    }
    template <class T>
    static T Get(const core::Ref<core::JavaObject>& target, std::string_view field) {
        return core::JValueAs<T>(Field(target, field));
    }

  private:
    static core::JValue Static(std::string_view cls, std::string_view method,
                               std::initializer_list<core::JValue> args);
    static core::JValue Instance(const core::Ref<core::JavaObject>& target, std::string_view method,
                                 std::initializer_list<core::JValue> args);
    static core::JValue StaticField(std::string_view cls, std::string_view field);
    static core::JValue Field(const core::Ref<core::JavaObject>& target, std::string_view field);
};

}  // namespace java::native

namespace tovel::vanta::native {

class AsyncThread {
  public:
    AsyncThread() = delete;
    // Starts the static method, whose answer is a phone-side task, then asks
    // it "isRunning" once per UI pass (again at once on the UI thread) until it
    // has ended and gives its "getResult". Null when no task was started.
    static core::String CallStatic(std::string_view cls, std::string_view method,
                                   std::initializer_list<core::JValue> args);
};

}  // namespace tovel::vanta::native
