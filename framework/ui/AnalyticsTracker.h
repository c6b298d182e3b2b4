#pragma once
// The page-view tracker: each page view becomes its complete request address
// when it is recorded, waits in a queue kept in the preferences, and a single
// worker sends the queue oldest first.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/String.h"

namespace tovel::vanta::analytics {

class AnalyticsTracker {
  public:
    AnalyticsTracker() = delete;

    struct AnalyticsData {
        core::String Url;
        int32_t Retry = 0;
        int64_t Date = 0;
    };

    enum class HitType : int32_t {
        PageView,
        ScreenView,
        Event,
        Transaction,
        Item,
        Social,
        Exception,
        Timing
    };
    static constexpr const char16_t* HIT_TYPES[] = {u"pageview",    u"screenview", u"event",
                                                    u"transaction", u"item",       u"social",
                                                    u"exception",   u"timing"};
    static constexpr char16_t ANALYTICS_KEY[] = u"_AnalyticsTracker";
    // A queue that is never sent would otherwise grow without end.
    static constexpr size_t kMaxEntries = 1000;

    // Once, on the UI thread, after the plug-in was started.
    static void Setup();
    // Records a page view for property id with the path parts p.
    static void TrackPageView(bool packageName, const core::String& id,
                              const std::vector<core::String>& p);
    // Starts the sender when there is something to send and a host to send it to.
    static void DispatchPageView();
    static void Save();
    static void Run();

    static core::String MakeClientId();
    // RFC 3986 data escaping of the UTF-8 bytes.
    static core::String Encode(const core::String& url);
    static core::String GetApplicationName();
    // The collection address, empty without a collection host.
    static core::String Endpoint();

    // The stored form: "1", then each entry's fields joined by TABs, entries
    // after a line feed.
    static core::String Format(const std::vector<AnalyticsData>& queue);
    // Entries up to the first malformed line; false when one was found.
    static bool Parse(const core::String& stored, std::vector<AnalyticsData>& out);

    // ---- tests
    // Sends one address; throws on failure. Null: the HTTP client.
    using Requester = std::function<void(const core::String& url)>;
    static void SetRequester(Requester requester);
    static void SeedClientIds(uint64_t seed);
    static std::vector<AnalyticsData> Entries();
    static bool IsSending();
    // Waits for a running sender to end.
    static void WaitIdle();
    static void ResetForTest();
};

// The game's wrapper: page views under the game's own property.
class GameAnalytics {
  public:
    GameAnalytics() = delete;
    static void TrackPageView(bool packageName, const std::vector<core::String>& p);
    static void TrackPageViewId(bool packageName, const core::String& id,
                                const std::vector<core::String>& p);
    // The game sends nothing of its own at a suspend.
    static void DispatchPageView() {}
};

}  // namespace tovel::vanta::analytics
