/*
 * Turns push notification on when the offer wall has a push key, and runs one receiver that passes
 * registration tokens on. StartPushClient makes the receiver, whose Start checks the dependencies
 * and, on status 0, calls Init to subscribe. Tokens then reach OnTokenReceived until
 * QuitPushClient destroys the receiver.
 */
#include "game/promotion/Notify.h"

#include <exception>
#include <memory>

#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/platform/TovelPlugin.h"
#include "host/api/Device.h"
#include "host/api/Host.h"
#include "host/api/PushClient.h"

namespace game::promotion {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::native::TovelPlugin;
using tovel::vanta::util::Log;

namespace {

host::Device* Device() {
    host::Host* h = core::HostContext::Get();
    return h ? &h->GetDevice() : nullptr;
}

// Cuts bytes up to 32 from both ends. The unsigned cast keeps UTF-8 bytes of 128 and above from
// counting as negative and being cut too.
std::string Trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= 32)
        ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32)
        --b;
    return s.substr(a, b - a);
}

std::unique_ptr<FCMReceiver>& Running() {
    static std::unique_ptr<FCMReceiver> r;
    return r;
}

}  // namespace

// ---- the manager

tovel::vanta::notification::NotifyManager* MyNotify::GetInstance() {
    // A manager already installed is returned whatever its type, so MyNotify is made only when
    // there is none.
    if (NotifyManager* m = NotifyManager::GetInstance())
        return m;
    return Install(std::unique_ptr<MyNotify>(new MyNotify()));
}

MyNotify::MyNotify() {
    host::Device* device = Device();
    const host::OfferWallPush* wall = device ? device->GetOfferWallPush() : nullptr;
    if (wall && !Trimmed(wall->PushKey()).empty())
        SetPushEnable(true);
}

// ---- the push client

FCMReceiver::FCMReceiver(host::PushClient& client, host::OfferWallPush* offerWall)
    : client_(client), offerWall_(offerWall) {}

// The token callback holds this, so the subscription must end before the object does.
FCMReceiver::~FCMReceiver() {
    Quit();
}

String FCMReceiver::Masked(const std::string& token) {
    return String(u"(token of ") + String::FromUtf8(std::to_string(token.size())) + u" characters)";
}

void FCMReceiver::Start() {
    LogEnabled = Config::PRINT;
    client_.SetAutoInit(true);
    // The callback holds this too, so the receiver has to be alive when the status arrives.
    client_.CheckDependencies([this](int status) {
        Print(String(u"FIREBASE dependency initialization status:\t") +
              String::FromUtf8(std::to_string(status)));
        if (status == 0)
            Init();
        else
            Print(String(u"Could not resolve all Firebase dependencies. Firebase SDK is ") +
                  String::FromUtf8(std::to_string(status)));
    });
}

void FCMReceiver::Init() {
    if (initialized_)
        return;
    Print(String(u"Init"));
    // Guards against a second subscription; Quit clears it, so Init can subscribe again
    // afterwards.
    initialized_ = true;
    client_.SubscribeToken([this](const std::string& token) { OnTokenReceived(token); });
}

void FCMReceiver::OnTokenReceived(const std::string& token) {
    Print(String(u"Received fcm registration token: ") + Masked(token));
    try {
        TovelPlugin::SetGCMRegistrationId(String::FromUtf8(token));
        Print(String(u"登録 ID を受信 ") + Masked(token));
    } catch (const std::exception&) {
        // The offer-wall client gets the token all the same.
    }
    if (offerWall_)
        offerWall_->SetDeviceToken(token);
}

void FCMReceiver::Quit() {
    if (!initialized_)
        return;
    Print(String(u"Quit"));
    client_.UnsubscribeToken();
    initialized_ = false;
}

void FCMReceiver::Print(const String& s) const {
    if (LogEnabled)
        Log::Print(String(u"[FCMReceiver (Vanta)] ") + s);
}

void StartPushClient() {
    host::Device* device = Device();
    host::PushClient* client = device ? device->GetPushClient() : nullptr;
    // A second start keeps the running receiver. Past this line device is not null, since client
    // came from it.
    if (!client || Running())
        return;
    Running() = std::make_unique<FCMReceiver>(*client, device->GetOfferWallPush());
    Running()->Start();
}

void QuitPushClient() {
    Running().reset();
}

}  // namespace game::promotion
