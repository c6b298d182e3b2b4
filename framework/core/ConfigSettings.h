#pragma once
// Settings of the build: the service hosts, the portal's access segment, the
// banner unit ids and the debug user ids. Their values live in
// ConfigSettings.cpp, the one file a release build edits.

#include <array>
#include <utility>

#include "framework/core/String.h"

namespace tovel::common::cfg {

struct ConfigSettings {
    // The maker's web portal (package and site pages).
    core::String portalHost;
    // The portal's fixed access path segment: eight letters and digits.
    core::String portalAccessSegment;
    // The account servers (web pages and login procedures).
    core::String accountHostDevelopment;
    core::String accountHostProduction;
    // The notification servers.
    core::String notificationHostDevelopment;
    core::String notificationHostProduction;
    // The server services' hosts. The project has no deployment, so they ship
    // empty, and a request to an empty host fails before any connection.
    // The service host (scheme and host, no trailing "/"), development and public.
    core::String serviceHostDevelopment;
    core::String serviceHostPublic;
    // The common host of the maker's shared services: full addresses ending in "/".
    core::String commonHostDevelopment;
    core::String commonHostPublic;
    // The backup host's default base address (scheme, host, trailing "/").
    core::String backupHostPublic;
    // The coin-log host's base address (scheme, host, trailing "/").
    core::String coinLogHost;
    // The support host (host name alone).
    core::String supportHost;
    // Host names replaced, pair by pair, while HTTPS is on.
    std::array<std::pair<core::String, core::String>, 5> httpsHostPairs;
    // The rental-server domain that the debug host warning looks for.
    core::String rentalDomain;
    // The outside carrier's campaign site of one distribution variant.
    core::String carrierHostStaging;
    core::String carrierHostProduction;
    // The advertising network's banner unit ids.
    core::String frameworkAdUnitId;
    core::String gameAdUnitId;
    // The 12-character debug user ids; nothing reads them, so they ship empty.
    core::String frameworkUid;
    core::String gameUid;
    // The engine editor's folder under the user's application-data folder.
    core::String editorFolder;
    // The maker's web sites (scheme and host) of the privacy-policy page and
    // of the settlement-notice pages.
    core::String privacySite;
    core::String settlementSite;
    // The makers' web hosts a page inside the app may send the player to,
    // comma-separated host names.
    core::String webPageHosts;
    // The maker's companion app: its package id, the chat and ranking action
    // ids and the two extra keys of the chat intent, and the web host of its
    // guide page. The project has no companion app, so they ship empty.
    core::String companionPackage;
    core::String companionChatAction;
    core::String companionRankingAction;
    core::String companionDataVersionKey;
    core::String companionDataKey;
    core::String companionGuideHost;
    // The makers' host of the companion account's cloud data; empty: none.
    core::String cloudDataHost;
    // The analytics collection service: its base address (scheme and host, no
    // trailing "/"), empty in every build shipped, so that no page view
    // leaves the machine; the framework's install property and the game's.
    core::String analyticsCollectHost;
    core::String analyticsInstallProperty;
    core::String analyticsGameProperty;
};

// The settings of this build.
const ConfigSettings& BuildSettings();
// Replaces them, before the hosts are used: the run against the reference
// server and the tests of the server services.
void OverrideBuildSettings(const ConfigSettings& settings);
// The values of this build again.
void RestoreBuildSettings();

}  // namespace tovel::common::cfg
