/*
 * Holds the process-wide settings with their defaults and works out the service URLs from them.
 * Create overrides settings by name from a list of typed fields; Init must follow it, because it
 * builds its URLs from the type, product id, debug flag and query that Create leaves behind. The
 * settings are plain statics changed without a lock, so both belong before other threads read
 * them. A separate reader looks up single values in an editor file on disk.
 */
#include "framework/core/Config.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <variant>

#include "framework/core/ConfigSettings.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/PhoneSide.h"

namespace tovel::common::cfg {

using core::String;
using core::StringBuilder;

namespace {

// These constants feed the defaults in the member list. Clearing kDebug turns off PRINT,
// COUNT_ENABLE and the rest that use it, but turns NUMPADCONTROL on.
constexpr bool kDebug = true;
constexpr bool kPtw = false;
constexpr bool kDebugNotPtw = kDebug && !kPtw;

// The host is given bare, and the path brings its own leading slash.
String Https(const String& host, std::u16string_view path) {
    return String::Concat({u"https://", host.view(), path});
}

// This default and the two below use development hosts; Init replaces all three with hosts chosen
// by the debug flag.
String DefaultAccountServer() {
    return Https(BuildSettings().accountHostDevelopment, u"/web/");
}
String DefaultNumbServer() {
    return Https(BuildSettings().accountHostDevelopment, u"/ncmb/");
}
String DefaultNotificationServer() {
    return Https(BuildSettings().notificationHostDevelopment, u"/android/notification/cgi/");
}

// Names that Create ignores unless the application is the root one. ResetForTest calls this again
// to undo changes to the list.
core::JArray<String> DefaultSkipNames() {
    return core::MakeArray<String>(
        u"DEBUG", u"PTW", u"COUNT_ENABLE", u"PRINT", u"USE_UNUSE_CHECK", u"NUMPADCONTROL",
        u"VANTA_EDITOR", u"AD_UNIT_ID", u"DEBUG_CMD", u"DEBUG_SEND_SC", u"DEBUG_CMD_DEV",
        u"SHOW_DEBUG", u"SHOW_FPS", u"SHOW_MEM", u"MUTE_SE", u"FPS_UNLIMITED", u"SHOW_GUIDEPOINT",
        u"DEBUG_SLOW", u"DEBUG_FAST", u"DEBUG_MONEYUP", u"MU_VC_APPEND_JA");
}

}  // namespace

// Every member that Create can set by name, with its framework default:
// X(type, name, default). One list gives the definitions, the reset and the
// name table, so they cannot drift apart.
#define SWEETSHOP_CONFIG_MEMBERS(X)                                   \
    X(int32_t, APPLI_TYPE, APPLITYPE_ANDROID)                         \
    X(int32_t, BUILD_TYPE, BUILDTYPE_NORMAL)                          \
    X(int32_t, APPLI_VERSION, 100)                                    \
    X(int32_t, PID, 25)                                               \
    X(String, APPLI_NAME, u"vq_android_ja")                           \
    X(String, APPLI_TITLE, u"")                                       \
    X(String, OUTPUT_CSV_NAME, u"output")                             \
    X(String, BUILD_TIMESTAMP, u"")                                   \
    X(String, PID_NAME, u"cGlk")                                      \
    X(String, APP_ID, nullptr)                                        \
    X(bool, DEBUG, kDebug)                                            \
    X(bool, PTW, kPtw)                                                \
    X(bool, PRINT, kDebug)                                            \
    X(bool, COUNT_ENABLE, kDebug)                                     \
    X(bool, USE_UNUSE_CHECK, kDebugNotPtw)                            \
    X(bool, NUMPADCONTROL, !kDebug)                                   \
    X(bool, DEBUG_CMD, kDebug)                                        \
    X(bool, DEBUG_CMD_DEV, kDebug)                                    \
    X(bool, DEBUG_SEND_SC, false)                                     \
    X(bool, SHOW_DEBUG, kDebugNotPtw)                                 \
    X(bool, SHOW_FPS, kDebugNotPtw)                                   \
    X(bool, SHOW_MEM, false)                                          \
    X(bool, SHOW_GUIDEPOINT, kDebugNotPtw)                            \
    X(bool, MUTE_SE, kDebugNotPtw)                                    \
    X(bool, FPS_UNLIMITED, false)                                     \
    X(bool, DEBUG_SLOW, kDebugNotPtw)                                 \
    X(bool, DEBUG_FAST, kDebug)                                       \
    X(bool, DEBUG_MONEYUP, kDebugNotPtw)                              \
    X(bool, DEBUG_UID, true)                                          \
    X(String, UID, BuildSettings().frameworkUid)                      \
    X(bool, VANTA_EDITOR, true)                                       \
    X(int32_t, LANGUAGE, -1)                                          \
    X(bool, TRANSLATE, true)                                          \
    X(bool, LANG_EN_ENABLE, true)                                     \
    X(bool, LANG_CN_ENABLE, true)                                     \
    X(bool, LANG_TW_ENABLE, true)                                     \
    X(bool, LANG_KR_ENABLE, true)                                     \
    X(bool, LANG_TH_ENABLE, true)                                     \
    X(bool, LANG_FR_ENABLE, true)                                     \
    X(bool, LANG_DE_ENABLE, true)                                     \
    X(bool, LANG_IT_ENABLE, true)                                     \
    X(bool, LANG_ES_ENABLE, true)                                     \
    X(bool, LANG_PT_ENABLE, true)                                     \
    X(bool, LANG_RU_ENABLE, true)                                     \
    X(bool, LANG_AR_ENABLE, true)                                     \
    X(bool, LANG_HI_ENABLE, true)                                     \
    X(bool, LANG_TR_ENABLE, true)                                     \
    X(bool, LOCALIZE_FONT_SCALE, true)                                \
    X(bool, ASIA_FONT_SCALE, false)                                   \
    X(bool, FULLSCREEN, false)                                        \
    X(bool, LANDSCAPE_GAME, false)                                    \
    X(bool, SCREEN_ROTATION, false)                                   \
    X(bool, LOWDEPTH_TEST, false)                                     \
    X(int32_t, TOUCH_EFFECT_FPS, 0)                                   \
    X(int32_t, SAFEAREA_TYPE_BOTTOM, SAFEAREA_B_NONE)                 \
    X(bool, GUI_DIALOG, false)                                        \
    X(bool, GUI_INPUTPANEL, false)                                    \
    X(bool, FORM_LANGUAGESELECT, false)                               \
    X(bool, FRAMEWORK, false)                                         \
    X(bool, MULTIPLE_PACKAGE, false)                                  \
    X(bool, ICLOUD, false)                                            \
    X(bool, ICLOUD_V2, false)                                         \
    X(String, OLD_SAVENAME, u"")                                      \
    X(bool, FAST_BRIGHTNESS, true)                                    \
    X(bool, FAST_LOADER, false)                                       \
    X(bool, MU_VC_APPEND_JA, false)                                   \
    X(bool, POST_MARK, true)                                          \
    X(bool, USE_MEMORY, true)                                         \
    X(bool, USE_MEXA_UNIT1, true)                                     \
    X(int32_t, REGIST_WAIT, 30)                                       \
    X(String, ROOT_FOLDER, u"")                                       \
    X(bool, USE_HEAP_STORAGE, true)                                   \
    X(bool, MULTI_USER_ENABLE, false)                                 \
    X(bool, SAVEDATA_LOCALIZE, false)                                 \
    X(bool, INTERNET, true)                                           \
    X(bool, HTTPS, false)                                             \
    X(bool, TRACE_URL, true)                                          \
    X(bool, LOG_COMPRESS, true)                                       \
    X(bool, LOG_TAPJOY, true)                                         \
    X(bool, LOG_STORE, true)                                          \
    X(bool, REGIST_ENABLE, false)                                     \
    X(bool, ADMOB_ENABLE, false)                                      \
    X(String, AD_UNIT_ID, BuildSettings().frameworkAdUnitId)          \
    X(int32_t, AD_SIZE, 0)                                            \
    X(int32_t, AD_LOCATION, 1)                                        \
    X(bool, USE_ADVERTISING_ID, false)                                \
    X(String, CGI_COMMON_QUERY, nullptr)                              \
    X(String, URL_REGIST, nullptr)                                    \
    X(String, URL_RANKING, nullptr)                                   \
    X(String, URL_REGIST_SCORE, nullptr)                              \
    X(String, URL_GET_SCORE, nullptr)                                 \
    X(String, URL_DATA, nullptr)                                      \
    X(String, URL_SITE, nullptr)                                      \
    X(String, URL_VERSIONUP, nullptr)                                 \
    X(String, URL_SP, nullptr)                                        \
    X(String, URL_PACKAGE, nullptr)                                   \
    X(String, URL_PHP, nullptr)                                       \
    X(String, TOVEL_ACOUNT_SERVER, DefaultAccountServer())            \
    X(String, NUMB_SERVER, DefaultNumbServer())                       \
    X(String, TOVEL_NOTIFICATION_SERVER, DefaultNotificationServer()) \
    X(int32_t, drawImageCount_, 0)                                    \
    X(int32_t, drawStringCount_, 0)                                   \
    X(int32_t, drawShapeCount_, 0)                                    \
    X(int32_t, drawImageArea_, 0)                                     \
    X(int32_t, drawSourceImageArea_, 0)                               \
    X(int32_t, createImageArea_, 0)                                   \
    X(int32_t, checkCount_, 0)                                        \
    X(String, platform_, nullptr)

// Turns an entry such as X(int32_t, PID, 25) into the definition of Config::PID with the value 25.
#define SWEETSHOP_DEFINE(type, name, value) type Config::name = value;
// Some defaults call BuildSettings, which therefore has to work while statics are still being
// initialised.
SWEETSHOP_CONFIG_MEMBERS(SWEETSHOP_DEFINE)
#undef SWEETSHOP_DEFINE

core::JArray<String> Config::SKIP_OVERRIDE_STATIC_FIELD_NAMES = DefaultSkipNames();
// Stays null until CheckVRAM makes the array.
core::JArray<bool> Config::checkVRAM_result;

namespace {

// Ties a setting's name to its storage. The views refer to string literals, so they stay valid for
// the whole run.
struct Member {
    std::u16string_view name;
    // The pointer type held here is also the setting's kind. A further type in the member list
    // needs an alternative here and a branch in Assign, whose last branch takes whatever is left
    // to be a String.
    std::variant<bool*, int32_t*, String*> field;
};

// The name is made a string and given the u prefix, so PID yields u"PID" beside &Config::PID.
// Names ending in an underscore, such as platform_, keep it and can be set under that spelling.
#define SWEETSHOP_MEMBER(type, name, value) {u## #name, &Config::name},
const Member kMembers[] = {SWEETSHOP_CONFIG_MEMBERS(SWEETSHOP_MEMBER)};
#undef SWEETSHOP_MEMBER

// The match is exact and case-sensitive. An unknown name gives null, which makes Create pass over
// the field without an error.
const Member* FindMember(std::u16string_view name) {
    for (const Member& m : kMembers)
        if (m.name == name)
            return &m;
    return nullptr;
}

bool InSkipList(std::u16string_view name) {
    // The list is read anew for each lookup, so a change to it takes effect for the next field
    // checked.
    for (const String& s : Config::SKIP_OVERRIDE_STATIC_FIELD_NAMES)
        if (s.view() == name)
            return true;
    return false;
}

// Create does not catch this, and the fields it assigned before the bad one keep their new values.
[[noreturn]] void ThrowKind(const Config::Field& f) {
    throw core::InvalidCastException(
        String::Concat({u"Config field of another kind: ", f.name.view()}));
}

// Kinds must agree exactly, with no conversion: DEBUG given as the int 1 throws rather than
// becoming true.
void Assign(const Member& m, const Config::Field& f) {
    using Kind = Config::Field::Kind;
    if (auto* b = std::get_if<bool*>(&m.field)) {
        if (f.kind != Kind::Bool)
            ThrowKind(f);
        **b = f.boolValue;
    } else if (auto* i = std::get_if<int32_t*>(&m.field)) {
        if (f.kind != Kind::Int)
            ThrowKind(f);
        **i = f.intValue;
    } else {
        if (f.kind != Kind::String)
            ThrowKind(f);
        *std::get<String*>(m.field) = f.stringValue;
    }
}

// "M/d HH:mm" in local time: month and day without leading zeros.
String LocalTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct, so no static buffer is shared with other threads.
    localtime_r(&now, &local);
    char text[32];
    // tm_mon counts from 0, hence the added 1: 5 January at 09:07 gives "1/5 09:07".
    std::snprintf(text, sizeof text, "%d/%d %02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
    return String::FromLatin1(text);
}

// The range from tab to carriage return also takes in line feed, vertical tab and form feed,
// whatever the locale. The carriage return matters for GetConfigValue, which reads its file in
// binary mode.
bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsAsciiAlnum(char c) {
    // Signs, dots and underscores are not included, so a line whose value is 1.5 or a_b does not
    // match.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The value of a line "key = value", white space optional around each part
// and the value made of ASCII letters and digits; false for any other line.
bool MatchSetting(std::string_view line, std::string_view key, std::string_view& value) {
    // With the key "mode", the line " mode = en" followed by a carriage return gives "en". The
    // index only moves forward, one part of the line at a time.
    size_t i = 0, n = line.size();
    while (i < n && IsAsciiSpace(line[i]))
        ++i;
    // The index is at most the line's length here, so substr cannot throw; a line that is too
    // short just compares unequal.
    if (line.substr(i, key.size()) != key)
        return false;
    i += key.size();
    while (i < n && IsAsciiSpace(line[i]))
        ++i;
    // Also rejects longer keys: for "mode" the line "model=x" stops here at the l.
    if (i == n || line[i] != '=')
        return false;
    ++i;
    while (i < n && IsAsciiSpace(line[i]))
        ++i;
    size_t start = i;
    while (i < n && IsAsciiAlnum(line[i]))
        ++i;
    // An empty value counts as no match, so the caller goes on to the next line.
    if (i == start)
        return false;
    // The view points into the line and is valid only as long as the line's text. It is set before
    // the last check, so it must be ignored when the result is false.
    value = line.substr(start, i - start);
    while (i < n && IsAsciiSpace(line[i]))
        ++i;
    // Anything left over, such as a second word or a trailing comment, rejects the whole line.
    return i == n;
}

}  // namespace

void Config::ResetForTest() {
// Evaluates each default expression again, so the values taken from BuildSettings are fetched
// afresh. Counters and the cached platform_ are reset too.
#define SWEETSHOP_RESET(type, name, value) name = value;
    SWEETSHOP_CONFIG_MEMBERS(SWEETSHOP_RESET)
#undef SWEETSHOP_RESET
    SKIP_OVERRIDE_STATIC_FIELD_NAMES = DefaultSkipNames();
    checkVRAM_result = nullptr;
}

// Fields are applied in list order, so the last of two with the same name wins. A null list skips
// everything, including the editor and debug steps at the end.
void Config::Create(const Fields* config) {
    if (!config)
        return;
    bool root = core::Hooks::Get().isRootApplication();
    for (const Field& f : *config) {
        // The application type keeps its present value even when the root application passes one.
        if (f.name == u"APPLI_TYPE")
            continue;
        // Comes before the lookup, so a field on the skip list is dropped without even its kind
        // being checked.
        if (!root && InSkipList(f.name.view()))
            continue;
        if (const Member* m = FindMember(f.name.view()))
            Assign(*m, f);
    }
    // Tested after the fields are applied, so a root application's list can switch VANTA_EDITOR
    // off first. The default is true.
    if (VANTA_EDITOR || core::PlatformEnvironment::InEditor()) {
        // A known mode overrides the LANGUAGE from the list; any other text, including the empty
        // default, leaves it alone.
        String mode = core::Hooks::Get().getPrefString(u"BUILD_EMULATION", u"");
        if (mode == u"mu") {
            LANGUAGE = -1;
        } else if (mode == u"ja") {
            LANGUAGE = 0;
        } else if (mode == u"en") {
            LANGUAGE = 1;
        }
        // A stamp supplied by the list is kept; only an empty one is filled with the current time.
        if (BUILD_TIMESTAMP.size() == 0)
            BUILD_TIMESTAMP = LocalTimeStamp();
    }
    // Uses the value DEBUG has after the fields were applied. In a debug build this undoes any
    // LANG flag that the list turned off.
    if (DEBUG) {
        for (bool* lang :
             {&LANG_EN_ENABLE, &LANG_CN_ENABLE, &LANG_TW_ENABLE, &LANG_KR_ENABLE, &LANG_TH_ENABLE,
              &LANG_FR_ENABLE, &LANG_DE_ENABLE, &LANG_IT_ENABLE, &LANG_ES_ENABLE, &LANG_PT_ENABLE,
              &LANG_RU_ENABLE, &LANG_AR_ENABLE, &LANG_HI_ENABLE, &LANG_TR_ENABLE})
            *lang = true;
    }
}

// The URLs are built as finished text, so later changes to PID, APPLI_NAME or CGI_COMMON_QUERY do
// not reach them until Init runs again. URL settings given to Create are overwritten here.
void Config::Init(const String& sourceUrl) {
    const ConfigSettings& s = BuildSettings();
    // Appends the current PID and returns the builder, so that calls can be chained around it.
    auto pid = [](StringBuilder& sb) -> StringBuilder& { return sb.Append(PID); };
    String source = sourceUrl.IsNull() ? String(u"") : sourceUrl;
    // These two types ignore the sourceUrl argument and build their own. With the defaults for PID
    // and APPLI_NAME the path ends in /zq25/vq_android_ja.jar.
    if (APPLI_TYPE == APPLITYPE_ANDROID || APPLI_TYPE == APPLITYPE_IPHONE) {
        StringBuilder sb;
        sb.Append(u"https://").Append(s.portalHost).Append(u"/").Append(s.portalAccessSegment);
        pid(sb.Append(u"/zq")).Append(u"/").Append(APPLI_NAME).Append(u".jar");
        URL_PACKAGE = sb.ToString();
        source = URL_PACKAGE;
    }
    // Keeps everything up to and including the last slash, which drops the file name. The script
    // and folder names below are appended straight to it.
    String base = source.Substring(0, source.LastIndexOf(u'/') + 1);
    int32_t hostEnd = base.size() > 7 ? base.IndexOf(u'/', 7) : -1;
    // For the other types a null, empty or slash-free sourceUrl leaves base empty and throws here,
    // before any setting has changed.
    if (hostEnd < 0)
        throw core::ArgumentOutOfRangeException(u"sourceUrl has no host: " + source);
    String siteRoot = base.Substring(0, hostEnd) + u"/";
    // Types other than Android take their scripts from a cgi folder reached by going up two
    // levels; the dots stay in the URL text as they are.
    String cgi = APPLI_TYPE == APPLITYPE_ANDROID ? base : base + u"../../cgi/";

    // The script name brings the question mark, so the common query follows it directly and the
    // product id comes last, as in regist.php?, the query, then &pid=25.
    auto cgiService = [&](std::u16string_view script) {
        StringBuilder sb;
        sb.Append(cgi).Append(script).Append(CGI_COMMON_QUERY.view()).Append(u"&pid=");
        return pid(sb).ToString();
    };
    URL_REGIST = cgiService(u"regist.php?");
    URL_RANKING = cgiService(u"ranking.php?");
    URL_REGIST_SCORE = cgiService(u"regist_score.php?");
    URL_GET_SCORE = cgiService(u"get_score.php?");
    URL_DATA = base + u"516/";
    {
        StringBuilder sb;
        sb.Append(siteRoot).Append(u"?").Append(CGI_COMMON_QUERY.view()).Append(u"&from=zq");
        // The id is joined to the preceding text, so PID 25 ends the URL with from=zq25.
        URL_SITE = pid(sb).ToString();
    }
    {
        StringBuilder sb;
        sb.Append(base).Append(u"save.php?").Append(CGI_COMMON_QUERY.view()).Append(u"&pid=");
        URL_SP = pid(sb).ToString();
    }
    // Matters for the types that did not build their own source: the package URL becomes the given
    // sourceUrl.
    URL_PACKAGE = source;
    URL_PHP = base + u"php/";

    bool japanesePackage = core::Hooks::Get().japanesePackage();
    // Replaces the URL_SITE built above. The store segment comes before en/, and the query follows
    // the last slash.
    if (APPLI_TYPE == APPLITYPE_ANDROID) {
        StringBuilder sb;
        sb.Append(u"https://").Append(s.portalHost).Append(u"/android/");
        if (BUILD_TYPE == BUILDTYPE_AMAZON)
            sb.Append(u"amazon/");
        if (BUILD_TYPE == BUILDTYPE_AU)
            sb.Append(u"au/");
        if (!japanesePackage)
            sb.Append(u"en/");
        pid(sb.Append(u"?pid=")).Append(u"&from=on50");
        URL_SITE = sb.ToString();
        // This build type drops the portal address altogether, along with the product id. DEBUG
        // picks both the host and the id, so the two stay paired.
        if (BUILD_TYPE == BUILDTYPE_SUGO) {
            URL_SITE = String::Concat(
                {u"https://", (DEBUG ? s.carrierHostStaging : s.carrierHostProduction).view(),
                 u"/cs/cpsite.html?id=", DEBUG ? u"02cpn120001" : u"01cpn120001"});
        }
    } else if (APPLI_TYPE == APPLITYPE_IPHONE) {
        StringBuilder sb;
        sb.Append(u"https://").Append(s.portalHost);
        // The language choice carries the start of the query with it, so only the id and the
        // origin remain to be added.
        sb.Append(japanesePackage ? u"/iphone/?pid=" : u"/iphone/en/?pid=");
        pid(sb).Append(u"&from=on50");
        URL_SITE = sb.ToString();
    }

    // A non-zero replay mode selects the development account host even without DEBUG, but the
    // notification host looks at DEBUG alone. With DEBUG off and replay mode 1, the account and
    // number servers are development ones and the notification server is the production one.
    bool development = DEBUG || core::Hooks::Get().actionReplayMode() != 0;
    const String& account = development ? s.accountHostDevelopment : s.accountHostProduction;
    TOVEL_ACOUNT_SERVER = Https(account, u"/web/");
    NUMB_SERVER = Https(account, u"/ncmb/");
    TOVEL_NOTIFICATION_SERVER =
        Https(DEBUG ? s.notificationHostDevelopment : s.notificationHostProduction,
              u"/android/notification/cgi/");

    // Forces the three flags on, whatever Create set. Other build types keep the values they have.
    if (BUILD_TYPE == BUILDTYPE_HATCH) {
        GUI_INPUTPANEL = true;
        GUI_DIALOG = true;
        FORM_LANGUAGESELECT = true;
    }
}

String Config::GetPlatform() {
    // The property is asked for once and kept. A null answer is not remembered, so the next call
    // asks again, and a platform_ set through Create prevents the question.
    if (platform_.IsNull())
        platform_ = core::Hooks::Get().getProperty(u"microedition.platform");
    return platform_;
}

String Config::ConvertExtension(const String& file) {
    // Other application types get the name back unchanged; for these two "a.gif" becomes "a.png"
    // and "b.mld" becomes "b.ogg".
    if (APPLI_TYPE != APPLITYPE_ANDROID && APPLI_TYPE != APPLITYPE_IPHONE)
        return file;
    return file.Replace(String(u".gif"), String(u".png")).Replace(String(u".mld"), String(u".ogg"));
}

bool Config::CheckVRAM() {
    if (checkVRAM_result.IsNull())
        checkVRAM_result = core::JArray<bool>(1);
    return checkVRAM_result[0];
}

// The file is opened and read on each call, so edits show up without a restart. A missing folder,
// key, file or matching line all give the same default String.
String Config::GetConfigValue(const String& key) {
    String folder = core::Hooks::Get().userAppDataFolder();
    if (folder.IsNull() || key.IsNull())
        return String();
    std::string path =
        folder.ToUtf8() + "/" + BuildSettings().editorFolder.ToUtf8() + "/config.inf";
    // Binary mode leaves a carriage return at the end of each line of a file with CRLF endings;
    // MatchSetting skips it as white space.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return String();
    std::string wanted = key.ToUtf8();
    std::string line;
    // The first matching line wins, and lines that do not fit the pattern are passed over without
    // an error.
    while (std::getline(in, line)) {
        std::string_view value;
        if (MatchSetting(line, wanted, value))
            return String::FromLatin1(value);
    }
    return String();
}

}  // namespace tovel::common::cfg
