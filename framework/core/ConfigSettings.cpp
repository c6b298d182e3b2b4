// SETTINGS OF THE BUILD. Placeholders of the right shape; a release build puts
// its own values here and nowhere else.

#include "framework/core/ConfigSettings.h"

namespace tovel::common::cfg {

namespace {

// Designated initialisers must follow the declaration order of ConfigSettings, so a new field goes
// at the same place in both; one left out here still compiles and is merely default-constructed.
ConfigSettings Defaults() {
    return ConfigSettings{
        .portalHost = u"portal.example.invalid",
        .portalAccessSegment = u"p2xkR9wn",
        .accountHostDevelopment = u"account-dev.example.invalid",
        .accountHostProduction = u"account.example.invalid",
        .notificationHostDevelopment = u"notify-dev.example.invalid",
        .notificationHostProduction = u"notify.example.invalid",
        .serviceHostDevelopment = u"",
        .serviceHostPublic = u"",
        .commonHostDevelopment = u"",
        .commonHostPublic = u"",
        .backupHostPublic = u"",
        .coinLogHost = u"",
        .supportHost = u"",
        .httpsHostPairs = {},
        .rentalDomain = u"",
        .carrierHostStaging = u"campaign-stg.example.invalid",
        .carrierHostProduction = u"campaign.example.invalid",
        .frameworkAdUnitId = u"ad-unit-0000000000000000/0000000000",
        .gameAdUnitId = u"ad-unit-0000000000000000/1111111111",
        .frameworkUid = u"",
        .gameUid = u"",
        .editorFolder = u"vanta-editor",
        .privacySite = u"https://www.example.invalid",
        .settlementSite = u"https://pay.example.invalid",
        .webPageHosts =
            u"portal.example.invalid,account.example.invalid,account-dev.example.invalid",
        .companionPackage = u"",
        .companionChatAction = u"",
        .companionRankingAction = u"",
        .companionDataVersionKey = u"",
        .companionDataKey = u"",
        .companionGuideHost = u"",
        .cloudDataHost = u"",
        .analyticsCollectHost = u"",
        .analyticsInstallProperty = u"UA-00000000-1",
        .analyticsGameProperty = u"UA-00000000-2",
    };
}

ConfigSettings& Current() {
    // Built on the first call, even when that call comes from another file's static initialiser.
    // Later assignments take no lock.
    static ConfigSettings settings = Defaults();
    return settings;
}

}  // namespace

// The reference stays valid for the whole run, but what it shows changes after an override or a
// restore.
const ConfigSettings& BuildSettings() {
    return Current();
}

// Replaces the whole set, including fields the caller left at their defaults. To change one host,
// copy BuildSettings(), edit the copy and pass that. No other thread may be reading meanwhile.
void OverrideBuildSettings(const ConfigSettings& settings) {
    Current() = settings;
}

// Builds the values afresh, so one call undoes several overrides in a row.
void RestoreBuildSettings() {
    Current() = Defaults();
}

}  // namespace tovel::common::cfg
