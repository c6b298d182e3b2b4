#pragma once
// The platform host the framework runs on.
//
// The application object receives its host in its creation step and installs
// it here; framework code that needs a platform service (files, preferences,
// packaged assets, the device) reaches it through Require. Only the pointer
// lives in the core library: callers include host/api themselves and link
// host_api. Tests install a host of their own for the length of a Scope.

namespace host {
class Host;
}

namespace core {

class HostContext {
  public:
    HostContext() = delete;

    // The installed host, or null.
    static host::Host* Get() noexcept;
    // The installed host; InvalidOperationException when none is installed.
    static host::Host& Require();
    // Installs a host (null removes it). Not owned: it outlives its use.
    static void Set(host::Host* host) noexcept;

    // Installs a host for the lifetime of the scope, then puts the previous one back.
    class Scope {
      public:
        explicit Scope(host::Host* host) noexcept : previous_(Get()) { Set(host); }
        ~Scope() { Set(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        host::Host* previous_;
    };
};

}  // namespace core
