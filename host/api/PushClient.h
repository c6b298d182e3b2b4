#pragma once
// The phone's push-messaging client, and the device-token side of the
// offer-wall client. Neither exists on the desktop or headless hosts.

#include <functional>
#include <string>

namespace host {

class PushClient {
  public:
    using TokenHandler = std::function<void(const std::string& token)>;

    virtual ~PushClient() = default;
    // A token is registered as the client starts.
    virtual void SetAutoInit(bool enabled) = 0;
    // Checks the client's dependencies; done gets 0 when they are available.
    virtual void CheckDependencies(std::function<void(int status)> done) = 0;
    // At most one handler, called on the client's own thread.
    virtual void SubscribeToken(TokenHandler handler) = 0;
    virtual void UnsubscribeToken() = 0;
};

class OfferWallPush {
  public:
    virtual ~OfferWallPush() = default;
    // The push key of the client's Android settings.
    virtual std::string PushKey() const = 0;
    virtual void SetDeviceToken(const std::string& token) = 0;
};

}  // namespace host
