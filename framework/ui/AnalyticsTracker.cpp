/*
 * Queues page views as finished URLs and sends them one at a time from a background thread.
 * TrackPageView builds and appends an entry and stores the queue; DispatchPageView starts Run,
 * which sends from the front and removes an entry once its send has returned. Setup must come
 * first, since tracking, saving and dispatching do nothing before it; it reloads the stored queue
 * or, when nothing is stored, may queue an install page view. The shared state sits in one object
 * behind a lock, and the preferences are written on the UI thread.
 */
#include "framework/ui/AnalyticsTracker.h"

#include <chrono>
#include <deque>
#include <exception>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "framework/app/AppHooks.h"
#include "framework/app/IApplication.h"
#include "framework/app/PluginLink.h"
#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/Hooks.h"
#include "framework/core/JLocale.h"
#include "framework/core/JRandom.h"
#include "framework/core/JSystem.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/net/Http.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/resource/PlayerPrefs.h"

namespace tovel::vanta::analytics {

using core::String;
using tovel::common::cfg::Config;
using util::Log;
using util::PlayerPrefs;

namespace {

struct State {
    // Recursive because Setup holds it while calling TrackPageView and Save, which take it again.
    std::recursive_mutex lock;
    std::deque<AnalyticsTracker::AnalyticsData> queue;
    core::Ref<java::lang::JThread> thread;
    // True from DispatchPageView until Run's last step; it keeps a second sender from starting.
    bool sending = false;
    bool isSetup = false;
    AnalyticsTracker::Requester requester;
    // Seeded from the clock at the first id, so that a run on a fixed clock
    // repeats itself; every hit still draws an id of its own.
    std::mt19937_64 ids;
    bool idsSeeded = false;
};

State& S() {
    static State s;
    return s;
}

String Decimal(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}

// Reads a whole string as a signed decimal within lo and hi. Twenty characters are enough for a
// sign and the 19 digits of the largest int64_t. On failure out is left untouched.
bool ParseDecimal(std::u16string_view s, int64_t lo, int64_t hi, int64_t& out) {
    if (s.empty() || s.size() > 20)
        return false;
    size_t i = 0;
    const bool negative = s[0] == u'-';
    if (negative || s[0] == u'+')
        i = 1;
    if (i == s.size())
        return false;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < u'0' || s[i] > u'9')
            return false;
        const int64_t d = s[i] - u'0';
        // Tested before the multiplication, because signed overflow is undefined: v * 10 + d fits
        // exactly when v is at most (INT64_MAX - d) / 10.
        if (v > (INT64_MAX - d) / 10)
            return false;
        v = v * 10 + d;
    }
    v = negative ? -v : v;
    if (v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// What Connect reports back is not looked at; for Run, only an exception counts as a failed send.
void SendDefault(const String& url) {
    net::HttpObject http(false);
    http.Connect(url, core::ByteArray(), false, false);
}

// Language and country, such as "ja-JP", or the language alone when there is no country. A locale
// that cannot be read gives an empty text, so that Setup can go on.
String LocaleText() {
    core::Ref<java::util::JLocale> locale;
    try {
        locale = java::util::JLocale::GetDefault();
    } catch (const std::exception&) {
        return String(u"");
    }
    if (!locale)
        return String(u"");
    const String language = locale->GetLanguage();
    const String country = locale->GetCountry();
    if (String::IsNullOrEmpty(country))
        return language;
    return language + u"-" + country;
}

}  // namespace

String AnalyticsTracker::Endpoint() {
    const String host = tovel::common::cfg::BuildSettings().analyticsCollectHost;
    if (String::IsNullOrEmpty(host))
        return String(u"");
    return host + u"/collect";
}

// Percent-encodes the UTF-8 bytes, not the UTF-16 units: "/" becomes %2F, and a character of three
// bytes becomes three escapes. Null is encoded as empty text.
String AnalyticsTracker::Encode(const String& url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string bytes = url.IsNull() ? std::string() : url.ToUtf8();
    std::u16string out;
    out.reserve(bytes.size() * 3);
    for (unsigned char c : bytes) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out += char16_t(c);
        } else {
            out += u'%';
            out += char16_t(kHex[c >> 4]);
            out += char16_t(kHex[c & 15]);
        }
    }
    return String(std::u16string_view(out));
}

String AnalyticsTracker::MakeClientId() {
    uint64_t hi, lo;
    {
        std::lock_guard g(S().lock);
        if (!S().idsSeeded) {
            S().ids.seed(uint64_t(java::lang::JSystem::CurrentTimeMillis()));
            S().idsSeeded = true;
        }
        // Both halves are drawn under one lock, so concurrent callers cannot interleave their
        // draws.
        hi = S().ids();
        lo = S().ids();
    }
    // Version 4, variant 10.
    hi = (hi & ~uint64_t(0xF000)) | uint64_t(0x4000);
    // The top two bits of lo become 10, so the fourth group starts with 8, 9, a or b.
    lo = (lo & ~(uint64_t(0xC) << 60)) | (uint64_t(0x8) << 60);
    static constexpr char kHex[] = "0123456789abcdef";
    std::u16string out;
    // Appends hex digits from up to, but not including, to, where digit 0 is the highest. Digit 12
    // of hi is thus the version digit that opens the third group.
    auto put = [&](uint64_t v, int from, int to) {
        for (int i = from; i < to; ++i)
            out += char16_t(kHex[(v >> (60 - 4 * i)) & 15]);
    };
    put(hi, 0, 8);
    out += u'-';
    put(hi, 8, 12);
    out += u'-';
    put(hi, 12, 16);
    out += u'-';
    put(lo, 0, 4);
    out += u'-';
    put(lo, 4, 16);
    return String(std::u16string_view(out));
}

String AnalyticsTracker::GetApplicationName() {
    const String pkg = ui::AppHooks::Plugin().GetPackageName();
    if (pkg.IsNull())
        return String(u"");
    // "com.example.game" gives "game"; a name without a dot is used whole.
    const int32_t dot = pkg.LastIndexOf(u'.');
    return dot < 0 ? pkg : pkg.Substring(dot + 1);
}

// The leading "1" stands directly before the first URL, with no separator. An empty queue
// therefore becomes "1" and not an empty text, which Setup relies on.
String AnalyticsTracker::Format(const std::vector<AnalyticsData>& queue) {
    std::u16string out = u"1";
    for (size_t i = 0; i < queue.size(); ++i) {
        if (i > 0)
            out += u'\n';
        out += queue[i].Url.view();
        out += u'\t';
        out += Decimal(queue[i].Retry).view();
        out += u'\t';
        out += Decimal(queue[i].Date).view();
    }
    return String(std::u16string_view(out));
}

// The reverse of Format. Each line needs exactly two tabs and two valid numbers; at the first line
// that breaks this it returns false, with the entries read so far left in out.
bool AnalyticsTracker::Parse(const String& stored, std::vector<AnalyticsData>& out) {
    if (stored.IsNull() || stored.Length() == 0)
        return true;
    // Drops the leading mark without checking its value. The length was tested above, so substr
    // cannot throw.
    const std::u16string_view s = stored.view().substr(1);
    if (s.empty())
        return true;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find(u'\n', start);
        if (end == std::u16string_view::npos)
            end = s.size();
        const std::u16string_view line = s.substr(start, end - start);
        const size_t t1 = line.find(u'\t');
        const size_t t2 = t1 == std::u16string_view::npos ? t1 : line.find(u'\t', t1 + 1);
        if (t2 == std::u16string_view::npos ||
            line.find(u'\t', t2 + 1) != std::u16string_view::npos)
            return false;
        int64_t retry = 0, date = 0;
        if (!ParseDecimal(line.substr(t1 + 1, t2 - t1 - 1), INT32_MIN, INT32_MAX, retry) ||
            !ParseDecimal(line.substr(t2 + 1), INT64_MIN, INT64_MAX, date))
            return false;
        out.push_back({String(line.substr(0, t1)), int32_t(retry), date});
        // After the last line end equals the size, so start passes it and the loop ends. A
        // trailing newline would leave an empty last line, which fails the tab check.
        start = end + 1;
    }
    return true;
}

void AnalyticsTracker::Setup() {
    State& s = S();
    {
        std::lock_guard g(s.lock);
        if (s.isSetup)
            return;
        // Set before the work below, because TrackPageView and Save return at once while it is
        // false.
        s.isSetup = true;
    }
    try {
        String stored;
        if (PlayerPrefs::HasKey(String(ANALYTICS_KEY)))
            stored = PlayerPrefs::GetString(String(ANALYTICS_KEY), String());
        // Any stored text, even the bare "1" of an empty queue, means an earlier run got this far,
        // so the install page view is not queued again.
        if (!String::IsNullOrEmpty(stored)) {
            std::vector<AnalyticsData> read;
            const bool whole = Parse(stored, read);
            {
                std::lock_guard g(s.lock);
                s.queue.assign(read.begin(), read.end());
            }
            // A malformed line ends the set-up where it stood.
            if (whole)
                DispatchPageView();
            return;
        }
        const String referrer = native::TovelPlugin::GetInstallReferrer(String());
        {
            std::lock_guard g(s.lock);
            s.queue.clear();
            const String property = tovel::common::cfg::BuildSettings().analyticsInstallProperty;
            if (!String::IsNullOrEmpty(referrer))
                TrackPageView(true, property, {String(u"referrer"), referrer});
            else if (!Config::VANTA_EDITOR && !Config::DEBUG && Config::APPLI_TYPE == 2)
                TrackPageView(true, property, {String(u"noreferrer"), LocaleText()});
            // Needed even when neither branch queued anything: it leaves the "1" that sends the
            // next start down the stored path.
            Save();
        }
        DispatchPageView();
    } catch (const std::exception& e) {
        Log::Info(String(u"[AnalyticsTracker.Setup]"), &e);
    }
}

void AnalyticsTracker::TrackPageView(bool packageName, const String& id,
                                     const std::vector<String>& p) {
    State& s = S();
    {
        std::lock_guard g(s.lock);
        if (!s.isSetup)
            return;
    }
    // Null parts stay as empty segments: "a", null, "b" gives "a//b", then "/a//b" with the
    // leading slash. With packageName set, the package goes in front as a segment of its own.
    std::u16string path;
    for (size_t i = 0; i < p.size(); ++i) {
        if (i > 0)
            path += u'/';
        if (!p[i].IsNull())
            path += p[i].view();
    }
    if (path.empty() || path[0] != u'/')
        path.insert(path.begin(), u'/');
    if (packageName) {
        const String pkg = ui::AppHooks::Plugin().GetPackageName();
        path = u"/" + std::u16string(pkg.IsNull() ? u"" : pkg.view()) + path;
    }
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    // Seeded from the current time; the mask below clears the sign bit, so z is never negative (-1
    // becomes 2147483647).
    java::util::JRandom z(now);
    const String url =
        Endpoint() + u"?&v=1" + u"&tid=" + (id.IsNull() ? String(u"") : id) + u"&cid=" +
        MakeClientId() + u"&t=" + String(std::u16string_view(HIT_TYPES[0])) + u"&dl=" +
        Encode(Config::URL_SITE) + u"&an=" + GetApplicationName() + u"&dp=" +
        Encode(String(std::u16string_view(path))) + u"&z=" + Decimal(z.NextInt() & 0x7FFFFFFF);
    {
        std::lock_guard g(s.lock);
        // Bounds the queue when sending keeps failing, at the cost of the oldest entry. That entry
        // may be the one Run is sending at the moment.
        if (s.queue.size() >= kMaxEntries) {
            s.queue.pop_front();
            Log::Print(String(u"[AnalyticsTracker] queue full: the oldest page view dropped"));
        }
        s.queue.push_back({url, 0, util::ClockTime::GetTime()});
    }
    Save();
}

// Does nothing while a sender is active, because Run takes new entries from the same queue until
// it finds it empty.
void AnalyticsTracker::DispatchPageView() {
    State& s = S();
    std::lock_guard g(s.lock);
    if (!s.isSetup || s.queue.empty() || s.sending || Config::VANTA_EDITOR)
        return;
    if (String::IsNullOrEmpty(Endpoint()))
        return;
    if (s.thread) {
        // The last sender has ended (sending is off); its wrapper goes.
        s.thread->Join();
        s.thread = nullptr;
    }
    s.sending = true;
    s.thread = core::New<java::lang::JThread>([] { Run(); });
    s.thread->Start();
}

void AnalyticsTracker::Run() {
    State& s = S();
    try {
        for (;;) {
            AnalyticsData head;
            Requester send;
            {
                std::lock_guard g(s.lock);
                if (s.queue.empty())
                    break;
                // Copied out so that the lock is not held during the network call and tracking can
                // go on meanwhile.
                head = s.queue.front();
                send = s.requester;
            }
            try {
                if (send)
                    send(head.Url);
                else
                    SendDefault(head.Url);
            } catch (const std::exception& e) {
                {
                    // The front is compared again because a full queue may have dropped this entry
                    // during the send; another entry must not be charged with the failure.
                    std::lock_guard g(s.lock);
                    if (!s.queue.empty() && s.queue.front().Url == head.Url)
                        s.queue.front().Retry++;
                }
                Save();
                Log::Info(String(u"[AnalyticsTracker.Run]"), &e);
                // One failure ends the whole run. The entry stays at the front, with its retry
                // count raised, until the next DispatchPageView.
                break;
            }
            {
                // Removed only after the send returned, so a program stopped in between finds the
                // entry in the stored queue and sends it again.
                std::lock_guard g(s.lock);
                if (!s.queue.empty() && s.queue.front().Url == head.Url)
                    s.queue.pop_front();
            }
            Save();
        }
    } catch (const std::exception& e) {
        Log::Info(String(u"[AnalyticsTracker.Run]"), &e);
    }
    std::lock_guard g(s.lock);
    // Reached after an empty queue, a failed send or a caught exception alike; if it stayed true,
    // no later dispatch could start a sender.
    s.sending = false;
}

void AnalyticsTracker::Save() {
    {
        std::lock_guard g(S().lock);
        if (!S().isSetup)
            return;
    }
    try {
        // The queue is copied inside the callback, so what gets written is its state when the UI
        // thread runs it, not when Save was called.
        core::Hooks::RunOnUiThread([] {
            State& s = S();
            std::lock_guard g(s.lock);
            const std::vector<AnalyticsData> copy(s.queue.begin(), s.queue.end());
            PlayerPrefs::SetString(String(ANALYTICS_KEY), Format(copy));
            PlayerPrefs::Save();
        });
    } catch (const std::exception&) {
        // A queue that cannot be stored is written again at the next change.
    }
}

void AnalyticsTracker::SetRequester(Requester requester) {
    std::lock_guard g(S().lock);
    S().requester = std::move(requester);
}

void AnalyticsTracker::SeedClientIds(uint64_t seed) {
    std::lock_guard g(S().lock);
    S().ids.seed(seed);
    // Keeps MakeClientId from replacing this seed with the clock.
    S().idsSeeded = true;
}

std::vector<AnalyticsTracker::AnalyticsData> AnalyticsTracker::Entries() {
    std::lock_guard g(S().lock);
    return {S().queue.begin(), S().queue.end()};
}

bool AnalyticsTracker::IsSending() {
    std::lock_guard g(S().lock);
    return S().sending;
}

void AnalyticsTracker::WaitIdle() {
    // The sender saves through the UI thread: a caller on it keeps serving.
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    while (IsSending()) {
        if (app)
            app->ExecuteUIMethods();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The sending flag drops just before the thread ends, so the join covers the rest. The
    // reference is copied first, so the lock is not held while joining.
    core::Ref<java::lang::JThread> t;
    {
        std::lock_guard g(S().lock);
        t = S().thread;
    }
    if (t)
        t->Join();
}

void AnalyticsTracker::ResetForTest() {
    // Comes before the lock is taken, since the sender needs that lock to finish. The stored
    // preferences are not cleared here.
    WaitIdle();
    State& s = S();
    std::lock_guard g(s.lock);
    s.queue.clear();
    s.thread = nullptr;
    s.sending = false;
    s.isSetup = false;
    s.idsSeeded = false;
    s.requester = nullptr;
}

void GameAnalytics::TrackPageView(bool packageName, const std::vector<String>& p) {
    TrackPageViewId(packageName, tovel::common::cfg::BuildSettings().analyticsGameProperty, p);
}

void GameAnalytics::TrackPageViewId(bool packageName, const String& id,
                                    const std::vector<String>& p) {
    std::u16string joined;
    for (size_t i = 0; i < p.size(); ++i) {
        if (i > 0)
            joined += u'/';
        if (!p[i].IsNull())
            joined += p[i].view();
    }
    // Passed on as a single part, since the slashes between parts are already in it; the leading
    // slash and the package name are added there. An empty list ends up as "/".
    AnalyticsTracker::TrackPageView(packageName, id, {String(std::u16string_view(joined))});
}

}  // namespace tovel::vanta::analytics
