/*
 * Supplies the build's service settings as one constant object, created on the first GameSettings
 * call and then shared by reference, so callers see the same values for the whole run.
 */
#include "framework/app/MyConfig.h"

namespace cfg {

const MyConfigSettings& GameSettings() {
    static const MyConfigSettings settings{
        .pid = 101,
        .friendHost = core::String(u"friend.example.invalid"),
        .policyHost = core::String(u"www.example.invalid"),
        .policyFolder = core::String(u"/policy/android/"),
        .faqFolder = core::String(u"/faq/"),
        .interstitialUnitId = core::String(u"ca-app-pub-0000000000000000/0000000000"),
        .notifyTicketsPerValue = 30,
        .notifyTicketsPerDay = 90,
        .offerWallKey = core::String(u""),
    };
    return settings;
}

}  // namespace cfg
