/*
 * Gathers switches held as statics, the build's settings and fixed values into one field table,
 * and builds the friend, terms and FAQ page addresses. GetFields reads the switches on each call,
 * so a changed switch shows up in the next table returned and not in one already handed out. Init
 * runs the base initialisation first and then writes two of the addresses; the friend address is
 * made by GetFields instead.
 */
#include "framework/app/MyConfig.h"

#include <algorithm>
#include <list>
#include <mutex>

#include "framework/core/ConfigSettings.h"
#include "framework/core/Hooks.h"

namespace cfg {

using core::String;
using core::StringBuilder;
using tovel::common::cfg::BuildSettings;
using tovel::common::cfg::Config;

bool MyConfig::DEBUG = false;
bool MyConfig::PTW = false;
bool MyConfig::TAPJOY_ENABLE = true;
bool MyConfig::ADMOBOFF_ENABLE = false;
int64_t MyConfig::drawTime_ = 0;
int64_t MyConfig::updateTime_ = 0;
bool MyConfig::SHOW_IMG_INFO = false;
bool MyConfig::SCREENSHOT_TAKE = false;
bool MyConfig::PTW_DEBUG_PUBLIC_SERVER = false;
bool MyConfig::SHARE_ACTIVE = false;
// Null until filled: this one by GetFields, the next two by Init.
String MyConfig::URL_FRIEND_SERVER;
String MyConfig::URL_RIYOU_KIYAKU;
String MyConfig::URL_FAQ_LATE_MARKET_ITEM;

namespace {

String FriendServer() {
    StringBuilder sb;
    sb.Append(u"https://").Append(GameSettings().friendHost).Append(u"/friend/?zq=");
    sb.Append(GameSettings().pid).Append(u"&dl=store");
    return sb.ToString();
}

}  // namespace

// Each distinct table is kept for good: a caller may still hold the one
// returned before, and another thread may be reading it.
const Config::Fields& MyConfig::GetFields() {
    static std::mutex lock;
    // Allocated once and not deleted, so returned references stay valid even during shutdown. A
    // std::list appends without moving its elements; a vector would move them when it grows.
    static auto* const published = new std::list<Fields>();
    std::lock_guard g(lock);
    // Built only while null, so an address assigned earlier is kept. The write happens under the
    // lock because several threads may call in.
    if (URL_FRIEND_SERVER.IsNull())
        URL_FRIEND_SERVER = FriendServer();
    // With DEBUG and PTW both true this is false, while the entries fed by DEBUG alone stay true.
    const bool debugNotPtw = DEBUG && !PTW;
    Fields fields{
        {u"APPLI_TYPE", APPLITYPE_ANDROID},
        {u"DEBUG", DEBUG},
        {u"PTW", PTW},
        {u"COUNT_ENABLE", DEBUG},
        {u"PRINT", DEBUG},
        {u"DEBUG_CMD", DEBUG},
        {u"USE_UNUSE_CHECK", debugNotPtw},
        {u"SHOW_DEBUG", debugNotPtw},
        {u"SHOW_FPS", debugNotPtw},
        {u"SHOW_IMG_INFO", debugNotPtw},
        {u"LANGUAGE", int32_t(0)},
        {u"BUILD_TIMESTAMP", u"9/24 19:35"},
        {u"APPLI_VERSION", int32_t(216)},
        {u"LOWDEPTH_TEST", false},
        {u"FULLSCREEN", false},
        {u"AD_SIZE", int32_t(0)},
        {u"AD_UNIT_ID", BuildSettings().gameAdUnitId},
        {u"LOCALIZE_FONT_SCALE", false},
        {u"ICLOUD", false},
        // Server addresses go over TLS (the account pages post through them).
        {u"HTTPS", true},
        {u"TRACE_URL", false},
        {u"DEBUG_UID", true},
        {u"UID", BuildSettings().gameUid},
        {u"ADMOB_ENABLE", true},
        {u"ADMOBOFF_ENABLE", ADMOBOFF_ENABLE},
        {u"TAPJOY_ENABLE", TAPJOY_ENABLE},
        {u"SHOW_MEM", false},
        {u"VANTA_EDITOR", false},
        {u"PID", GameSettings().pid},
        {u"APPLI_NAME", u"Sucret_ja"},
        {u"OUTPUT_CSV_NAME", u"Fennic Parlor"},
        {u"SCREENSHOT_TAKE", SCREENSHOT_TAKE},
        {u"PTW_DEBUG_PUBLIC_SERVER", PTW_DEBUG_PUBLIC_SERVER},
        {u"URL_FRIEND_SERVER", URL_FRIEND_SERVER},
        {u"SHARE_ACTIVE", SHARE_ACTIVE},
    };
    // Compares entry by entry in order, the kind included, so equal values of different kinds do
    // not match.
    auto same = [](const Fields& a, const Fields& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const Config::Field& x, const Config::Field& y) {
                              return x.name == y.name && x.kind == y.kind &&
                                     x.boolValue == y.boolValue && x.intValue == y.intValue &&
                                     x.stringValue == y.stringValue;
                          });
    };
    // Reusing an equal table bounds the list by the number of distinct settings: DEBUG off, on,
    // then off again leaves two tables, and the third call returns the first.
    for (const Fields& f : *published)
        if (same(f, fields))
            return f;
    published->push_back(std::move(fields));
    return published->back();
}

void MyConfig::Init(const String& sourceUrl) {
    Config::Init(sourceUrl);
    const MyConfigSettings& s = GameSettings();
    // The language is read once per call, so after a language change the addresses stay as they
    // are until Init runs again.
    const bool ja = core::Hooks::Get().japanese();
    StringBuilder terms;
    terms.Append(u"https://").Append(s.policyHost).Append(s.policyFolder);
    if (!ja)
        terms.Append(u"en/");
    // Config::PID must already hold the product number here; 101 gives a page name starting with
    // app_zq101.
    terms.Append(u"app_zq").Append(Config::PID).Append(u"_kiyaku.html");
    URL_RIYOU_KIYAKU = terms.ToString();
    StringBuilder faq;
    faq.Append(u"https://").Append(s.policyHost).Append(s.faqFolder);
    if (!ja)
        faq.Append(u"en/");
    faq.Append(u"faq_zq").Append(Config::PID).Append(u".html#billing");
    URL_FAQ_LATE_MARKET_ITEM = faq.ToString();
}

}  // namespace cfg
