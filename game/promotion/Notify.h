#pragma once
// The game's notification manager, and the push client that hands each new
// registration token to the plug-in and to the offer-wall client.

#include <string>

#include "framework/core/String.h"
#include "framework/ui/NotifyManager.h"

namespace host {
class PushClient;
class OfferWallPush;
}  // namespace host

namespace game::promotion {

class MyNotify : public tovel::vanta::notification::NotifyManager {
  public:
    // The manager, made on the first call.
    static NotifyManager* GetInstance();

  private:
    MyNotify();
    friend class tovel::vanta::notification::NotifyManager;
};

// Runs over the host's push client; a host without one has no receiver.
class FCMReceiver {
  public:
    FCMReceiver(host::PushClient& client, host::OfferWallPush* offerWall);
    ~FCMReceiver();
    FCMReceiver(const FCMReceiver&) = delete;
    FCMReceiver& operator=(const FCMReceiver&) = delete;

    void Start();
    void Init();
    void OnTokenReceived(const std::string& token);
    void Quit();
    void Print(const core::String& s) const;
    bool Initialized() const { return initialized_; }

    // A token as the log shows it: its length only, never its text.
    static core::String Masked(const std::string& token);

    bool LogEnabled = false;

  private:
    host::PushClient& client_;
    host::OfferWallPush* offerWall_;
    bool initialized_ = false;
};

// The push client of the running host, when it has one: started with the
// application and ended at its quit.
void StartPushClient();
void QuitPushClient();

}  // namespace game::promotion
