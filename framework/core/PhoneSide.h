#pragma once
// Where the plug-in's work is done, and the phone side that does it.
//
// The environment is chosen once by the host at start-up: both hosts of this
// project run OffPhone (fixed answers and the host's own services), a
// development host runs Editor (a few desktop substitutes), and Phone needs a
// phone side installed, which only a phone build has. Every bridge operation
// asks OnPhone() rather than reading the app type, which stays 2 for all else
// it decides.
//
// The phone side is reached by class, method and field names with boxed
// values, as the phone's Java runtime offers it; tests install a recording
// fake that answers by name.

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace core {

enum class Environment : int32_t { Phone = 0, Editor = 1, OffPhone = 2 };

class PlatformEnvironment {
  public:
    PlatformEnvironment() = delete;
    // The environment of this run: OffPhone until a host chooses.
    static Environment Get() noexcept;
    // Also sets Config::VANTA_EDITOR, which is on exactly in Editor.
    static void Set(Environment env);
    // The host's choice at start-up: Editor for a development host, else Phone
    // when a phone side is installed, else OffPhone.
    static void Choose(bool developmentHost);
    static bool OnPhone() noexcept { return Get() == Environment::Phone; }
    static bool InEditor() noexcept { return Get() == Environment::Editor; }
};

// A phone-side object handed back by the phone; opaque, owned by whoever holds it.
class JavaObject : public Object {
  public:
    explicit JavaObject(String className) : className_(std::move(className)) {}
    const String& ClassName() const noexcept { return className_; }
    String ToString() const override { return className_; }

  private:
    String className_;
};

// One boxed value crossing to or from the phone; monostate is Java's null.
using JValue = std::variant<std::monostate, bool, int32_t, int64_t, float, String, ByteArray,
                            JArray<int32_t>, JArray<int64_t>, JArray<String>, Ref<JavaObject>>;

class PhoneSide {
  public:
    virtual ~PhoneSide() = default;
    // A static method of the named class.
    virtual JValue CallStatic(std::string_view className, std::string_view method,
                              std::span<const JValue> args) = 0;
    // A static field of the named class.
    virtual JValue GetStatic(std::string_view className, std::string_view field) = 0;
    // A new object of a class is the static method "<init>" with the
    // constructor's arguments.
    // An instance method or field of an object the phone handed out.
    virtual JValue Call(const Ref<JavaObject>& target, std::string_view method,
                        std::span<const JValue> args) = 0;
    virtual JValue Get(const Ref<JavaObject>& target, std::string_view field) = 0;
    // Lets go of an object the phone handed out, which the phone's runtime
    // would otherwise keep alive; null does nothing. A collecting runtime
    // needs nothing more.
    virtual void Release(const Ref<JavaObject>& /*target*/) {}

    // The installed phone side, or null. Not owned; null uninstalls.
    static PhoneSide* Installed() noexcept;
    static void Install(PhoneSide* side) noexcept;
    // The installed one; InvalidOperationException when there is none.
    static PhoneSide& Require();
};

[[noreturn]] void ThrowJValueCast();

// The value as T: null stays T's null (or default), another type is an
// InvalidCastException.
template <class T>
T JValueAs(const JValue& v) {
    if (std::holds_alternative<std::monostate>(v))
        return T();
    if (const T* p = std::get_if<T>(&v))
        return *p;
    ThrowJValueCast();
}

}  // namespace core
