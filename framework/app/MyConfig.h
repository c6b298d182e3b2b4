#pragma once
// The game's build configuration.
//
// Its values are this game's build: Fields() hands them to Config::Create,
// which the creation step calls (through IApplication::GetConfigClass), and
// Init completes the page addresses that depend on the language. Values that
// Config does not have live here as MyConfig's own statics.

#include <cstdint>

#include "framework/core/Config.h"
#include "framework/core/String.h"

namespace cfg {

// Settings of the build that the maker's services decide; their values live
// in MyConfigSettings.cpp, the one file a release build edits.
struct MyConfigSettings {
    int32_t pid;                      // the product number at the maker's services
    core::String friendHost;          // host of the friend page
    core::String policyHost;          // host of the terms-of-use and FAQ pages
    core::String policyFolder;        // folder of the terms-of-use pages ("/" at both ends)
    core::String faqFolder;           // folder of the FAQ pages ("/" at both ends)
    core::String interstitialUnitId;  // the advertising network's full-screen unit
    // Premium tickets the notification service may deliver: in one value,
    // and in one real day; more is refused and logged.
    int32_t notifyTicketsPerValue = 30;
    int32_t notifyTicketsPerDay = 90;
    // The offer-wall service's connect key; empty: the wall never connects.
    core::String offerWallKey;
};
const MyConfigSettings& GameSettings();

class MyConfig : public tovel::common::cfg::Config {
  public:
    MyConfig() = default;

    static bool DEBUG;
    static bool PTW;
    static bool TAPJOY_ENABLE;
    static bool ADMOBOFF_ENABLE;
    static int64_t drawTime_;
    static int64_t updateTime_;
    // The debug overlay's timing and image counters.
    static bool SHOW_IMG_INFO;
    static bool SCREENSHOT_TAKE;
    static bool PTW_DEBUG_PUBLIC_SERVER;
    static bool SHARE_ACTIVE;
    static core::String URL_FRIEND_SERVER;
    static core::String URL_RIYOU_KIYAKU;
    static core::String URL_FAQ_LATE_MARKET_ITEM;

    // The game's values, in declaration order, for Config::Create.
    static const Fields& GetFields();
    // Config::Init (sourceUrl), then the terms-of-use and billing FAQ
    // addresses in the current language.
    static void Init(const core::String& sourceUrl);
};

}  // namespace cfg
