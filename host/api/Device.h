#pragma once
// The platform and the phone-side device services. Defaults are the answers of a
// host without a phone behind it, so a new host overrides only what it can really do.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

class OfferWallClient;
class PushClient;
class OfferWallPush;

// What the application runs on; it decides the data folder and the mouse or touch path.
enum class Platform {
    Android,             // a phone with the per-application data folder
    SupportFolderPhone,  // the phone family with a separate application-support folder
    DesktopPlayer,       // a desktop build: input through the mouse
    Editor,              // the development host
};

// The dialog service: the modal asks the framework makes of the platform's own UI. Each
// blocks the main thread until answered; texts are UTF-8.

// A text-entry panel: what it shows and how much it takes.
struct TextAsk {
    std::string title;     // caption over the box
    std::string text;      // the box's starting text
    int mode = 0;          // input kind, handed through (0 numbers, 1 letters, 2 full width)
    std::string positive;  // button captions; empty: the host's own
    std::string negative;
    // The most the box takes, counted as the framework checks it: a half-width
    // character (ASCII, half-width kana) 1, any other UTF-16 unit 2; 0: no limit.
    int maxLength = 0;
};

// What a text-entry panel gave.
struct FepResult {
    bool positive = false;  // closed with the positive button
    std::string text;       // the text in the box
};

// A language list: display names, the current choice and a custom pack folder.
struct LanguageAsk {
    std::vector<std::string> names;
    int index = 0;
    std::string location;
    int mode = 0;  // handed through
};

// What a language list gave: an index into the names, or -1 with a pack folder in text,
// -2 with a language code in text, -3 for the page about packs; none when nothing was chosen.
struct LanguageAnswer {
    std::optional<int> choice;
    std::string text;
};

// Safe-area insets in points.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Battery state.
struct BatteryInfo {
    int level = 100;        // percent
    bool charging = false;  // plugged in
};

// The device and the phone-side services. Main thread unless stated.
class Device {
  public:
    virtual ~Device() = default;

    // Platform and environment.
    virtual Platform GetPlatform() const = 0;                             // what this host reports
    virtual std::string DeviceModel() const { return "sweetshop host"; }  // device model
    virtual std::string ProductName() const { return "sweetshop"; }       // used in data paths
    virtual std::string LanguageCode() const { return "ja"; }             // default locale language
    virtual std::string CountryCode() const { return "JP"; }              // default locale country
    virtual int ProcessorCount() const;               // hardware threads, at least 1
    virtual void DebugLog(const std::string& line);   // one engine log line (stderr)
    virtual bool IsOwner() const { return true; }     // device user is the owner
    virtual int64_t UserSerial() const { return 0; }  // device user serial number
    // The engine's version text; its digits read as a number must be at least 540.
    virtual std::string EngineVersion() const { return "2024.1.0"; }

    // The dialog service (blocking, main thread).
    // A message dialog of a kind (0 info, 1 warning, 2 error, 3 yes/no, 4 yes/no/cancel),
    // with custom captions or none; returns the pressed button (1 OK, 2 cancel, 4 yes, 8 no).
    virtual int ShowDialog(int type, const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons) = 0;
    virtual FepResult AskText(const TextAsk& ask) = 0;               // a text-entry panel
    virtual LanguageAnswer AskLanguage(const LanguageAsk& ask) = 0;  // a language list

    // Transient UI.
    virtual void ShowToast(const std::string& /*text*/, int /*duration*/) {}  // a brief note
    virtual void Vibrate(std::span<const int64_t> /*patternMs*/) {}           // a vibration pattern
    virtual void OpenUrl(const std::string& url) = 0;                         // the system browser
    virtual void OpenFolder(const std::string& /*path*/) {}  // the file browser on a local folder

    // Permissions.
    virtual bool HasPermission(const std::string& /*name*/) const { return true; }  // granted
    // Asks; the answer comes later on the main thread through the callback.
    virtual void RequestPermission(const std::string& name, void (*answer)(void* ctx, bool ok),
                                   void* ctx) {
        answer(ctx, HasPermission(name));
    }
    virtual void ShowDetailsSettings() {}  // the system's settings page of the application

    // Device queries.
    virtual BatteryInfo Battery() const { return {}; }               // battery state
    virtual bool IsTablet() const { return false; }                  // tablet form factor
    virtual int SystemBarHeight() const { return 0; }                // status bar height in pixels
    virtual std::string PackageName() const { return "sweetshop"; }  // the application id
    virtual std::string LaunchArguments() const { return ""; }       // the launch argument text
    virtual std::optional<Insets> SafeArea() const { return std::nullopt; }  // none: no notch
    virtual bool IsBezelLess() const { return false; }                       // screen without bezel
    virtual int SdkLevel() const { return 30; }                              // platform API level
    virtual std::string GetParam(const std::string& /*key*/) const { return ""; }  // named value
    virtual std::string AdvertisingId() const { return ""; }                       // empty: none
    // The network is reachable now (any thread).
    virtual bool IsNetworkReachable() const { return true; }
    // Saves captured bytes under the given file name; returns the saved path.
    virtual std::string SaveCapture(const std::string& fileName,
                                    std::span<const uint8_t> bytes) = 0;
    // Captures the next rendered frame to a PNG file at path (written asynchronously).
    virtual void CaptureScreenshot(const std::string& path) = 0;
    // The offer-wall client (host/api/OfferWall.h); null where there is none.
    virtual OfferWallClient* OfferWall() { return nullptr; }

    // The push-messaging client and the offer-wall client's token side: none here.
    virtual PushClient* GetPushClient() { return nullptr; }
    virtual OfferWallPush* GetOfferWallPush() { return nullptr; }
};

}  // namespace host
