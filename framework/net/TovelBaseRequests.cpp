// The save-migration requests, the push notifications, the language-pack
// requests and the coin log.

#include <algorithm>
#include <charconv>

#include "framework/app/AppHooks.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JLocale.h"
#include "framework/core/Log.h"
#include "framework/net/RequestSettings.h"
#include "framework/net/ServiceText.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/Compressor.h"

namespace tovel::vanta::net {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;

namespace {

ByteArray Utf8(const String& text) {
    const std::string s = text.IsNull() ? std::string() : text.ToUtf8();
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

String Num(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}

// The reply as a decimal number, white space around it allowed.
template <class T>
bool ReadNumber(const ByteArray& reply, T& out) {
    const std::string s = ReplyText(reply).Trim().ToUtf8();
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

template <class T>
T NumberReply(const ByteArray& reply, const char* what) {
    T v{};
    if (!ReadNumber(reply, v))
        throw core::FormatException(String::FromUtf8(std::string(what) + ": not a number"));
    return v;
}

String Migration(std::u16string_view mode, const String& pw) {
    return String(u"migration.php") + TovelBase::MakeQuery(String(u"mode"), String(mode)) +
           TovelBase::MakeQuery(String(u"pw"), pw);
}

String PackageName() {
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    String p = app ? app->GetPackageName() : String();
    return p.IsNull() ? String(u"") : p;
}

String LangPack(std::u16string_view mode) {
    return TovelBase::GetCommonServer() + u"com/cgi/langpack.php" +
           TovelBase::MakeQuery(String(u"mode"), String(mode));
}

String WithoutSpaces(const String& name) {
    if (name.IsNull())
        return String(u"");
    return name.Replace(String(u" "), String(u"")).Replace(String(u"\u3000"), String(u""));
}

constexpr int64_t kDay = 86400000;
constexpr int64_t kTokyoOffset = 9 * 3600000;
constexpr int64_t kPiece = 1000000000;
constexpr int64_t kRowSum = 999999999;

// The calendar day in Tokyo (no daylight saving there).
int64_t TokyoDay(int64_t millis) {
    const int64_t t = millis + kTokyoOffset;
    return t >= 0 ? t / kDay : (t - kDay + 1) / kDay;
}

}  // namespace

String TovelBase::MakeQuery(const String& query, int32_t param) {
    return MakeQuery(query, Num(param));
}

// ---- migration

ByteArray TovelBase::Expand(const ByteArray& data) {
    const int32_t limit = RequestSettings::expandLimitBytes.load();
    if (data.IsNull() || data.size() < 4 || data[0] != 'Z' || data[1] != 'I' || data[2] != 'P') {
        if (!data.IsNull() && data.size() > limit)
            throw core::FormatException(String(u"the data is above its size limit"));
        return data;
    }
    const ByteArray packed = ByteArray::CopyOf(data.data() + 3, data.size() - 3);
    return util::Compressor::Expand(packed, limit);
}

String TovelBase::ConnectMigrationStart(const ByteArray& data) {
    if (OfflineMode())
        return String();
    return ReplyText(Connect(Migration(u"start", String()), data.IsNull() ? ByteArray(0) : data));
}

ByteArray TovelBase::ConnectMigrationRead(const String& pw) {
    if (OfflineMode())
        return ByteArray();
    return Expand(Connect(Migration(u"read", pw)));
}

int32_t TovelBase::ConnectMigrationComplete(const String& pw) {
    if (OfflineMode())
        return -1;
    return NumberReply<int32_t>(Connect(Migration(u"complete", pw)), "the migration reply");
}

int32_t TovelBase::ConnectMigrationCancel(const String& pw) {
    if (OfflineMode())
        return -1;
    return NumberReply<int32_t>(Connect(Migration(u"cancel", pw)), "the migration reply");
}

int64_t TovelBase::ConnectMigrationCheck(const String& pw, int32_t backUserid) {
    if (OfflineMode())
        return -1;
    const ByteArray r =
        Connect(Migration(u"check", pw) + MakeQuery(String(u"back_userid"), backUserid));
    int64_t v = 0;
    return ReadNumber(r, v) && v >= 1 ? v : -1;
}

int32_t TovelBase::ConnectMigrationState(const String& pw) {
    if (OfflineMode())
        return -1;
    return NumberReply<int32_t>(Connect(Migration(u"state", pw)), "the migration state");
}

// ---- notifications

void TovelBase::ConnectNotificationRegist(const String& gcmId) {
    if (OfflineMode())
        return;
    const String cgi = String(u"notification.php") + MakeQuery(String(u"friendid"), GetFriendId()) +
                       MakeQuery(String(u"mode"), String(u"regist")) +
                       MakeQuery(String(u"gcmid"), gcmId);
    HttpConnect(MakeUrl(*this, cgi, ByteArray()), ByteArray(), true);
}

void TovelBase::ConnectNotificationSend(const String& friendId, const String& text,
                                        const String& key) {
    if (OfflineMode())
        return;
    if (PushState() == 0) {
        Log::Print(
            String(u"プッシュ通知が無効になっています。TovelBase.SetPushNotification "
                   u"で有効にしてください。"));
        return;
    }
    const String cgi = String(u"notification.php") + MakeQuery(String(u"friendid"), GetFriendId()) +
                       MakeQuery(String(u"mode"), String(u"send")) +
                       MakeQuery(String(u"to_friendid"), friendId) + MakeQuery(String(u"key"), key);
    Connect(cgi, Utf8(text));
}

// ---- language packs

bool TovelBase::ConnectLangPackCheck(const String& file, int32_t ver, int32_t hash) {
    const String cgi = LangPack(u"check") + MakeQuery(String(u"file"), file) +
                       MakeQuery(String(u"ver"), ver) + MakeQuery(String(u"hash"), hash);
    return NumberReply<int64_t>(Connect(cgi), "the language-pack check") == 1;
}

void TovelBase::ConnectLangPackSet(const String& file, int32_t ver, int32_t hash,
                                   const String& data) {
    const String cgi = LangPack(u"set") + MakeQuery(String(u"file"), file) +
                       MakeQuery(String(u"ver"), ver) + MakeQuery(String(u"hash"), hash);
    Connect(cgi, Utf8(data));
}

String TovelBase::LangPackWebAddress(const String& file, const String& copyFile) {
    String url = GetCommonServer() + u"com/cgi/langpack.php?file=" + WithoutSpaces(file);
    if (!copyFile.IsNull())
        url = url + u"&file2=" + WithoutSpaces(copyFile);
    return url;
}

void TovelBase::ConnectLangPackWeb(const String& file, const String& copyFile) {
    ui::AppHooks::Get().openBrowser(LangPackWebAddress(file, copyFile));
}

Blocks TovelBase::ConnectLangPackLib() {
    core::Ref<java::util::JLocale> locale = java::util::JLocale::GetDefault();
    String lang = locale->GetLanguage();
    if (!String::IsNullOrEmpty(locale->GetCountry()))
        lang = lang + u"-" + locale->GetCountry();
    return Connect(LangPack(u"lib") + MakeQuery(String(u"lang"), lang), ByteArray(), true, true);
}

Blocks TovelBase::ConnectLangPackLib(const String& fromLang, const String& toLang) {
    return Connect(LangPack(u"lib") + MakeQuery(String(u"from"), fromLang) +
                       MakeQuery(String(u"lang"), toLang),
                   ByteArray(), true, true);
}

// ---- the coin log

ByteArray TovelBase::CoinLogBody(const std::vector<CoinEntry>& log, int64_t after,
                                 int64_t& newest) {
    struct Row {
        int64_t time, gained, spent;
    };
    std::vector<Row> rows;
    newest = 0;
    for (const CoinEntry& e : log) {
        const int64_t t = e[0];
        int64_t a = e[1];
        newest = std::max(newest, t);
        if (a == 0 || t <= after)
            continue;
        while (a != 0) {
            const int64_t g = std::clamp(a, -kPiece, kPiece);
            const int64_t gained = g > 0 ? g : 0;
            const int64_t spent = g < 0 ? -g : 0;
            if (!rows.empty() && TokyoDay(rows.back().time) == TokyoDay(t) &&
                rows.back().gained + gained <= kRowSum && rows.back().spent + spent <= kRowSum) {
                rows.back().gained += gained;
                rows.back().spent += spent;
            } else {
                rows.push_back(Row{t, gained, spent});
            }
            a -= g;
        }
    }
    ByteArray body(int32_t(rows.size() * 12));
    uint8_t* p = body.data();
    for (const Row& r : rows) {
        for (const int64_t v : {r.time / 1000, r.gained, r.spent}) {
            const uint32_t u = uint32_t(int32_t(v));
            *p++ = uint8_t(u >> 24);
            *p++ = uint8_t(u >> 16);
            *p++ = uint8_t(u >> 8);
            *p++ = uint8_t(u);
        }
    }
    return body;
}

void TovelBase::SendCoinLog(const std::vector<CoinEntry>& log, bool async) {
    if (log.empty())
        return;
    int64_t newest = 0;
    const ByteArray body = CoinLogBody(log, lastCoinTime_.load(), newest);
    if (body.size() == 0)
        return;
    if (ConnectCoinLog(body, async))
        lastCoinTime_ = newest;
}

bool TovelBase::ConnectCoinLog(const ByteArray& send, bool async) {
    // Offline the entries stay unreported, to be grouped again once online:
    // answering true here would lose them for good.
    if (OfflineMode() || !CheckUserId())
        return false;
    const bool debug = Config::DEBUG || core::Hooks::Get().actionReplayMode() != 0;
    const String base = debug ? GetCommonServer() : tovel::common::cfg::BuildSettings().coinLogHost;
    if (String::IsNullOrEmpty(base))
        return false;
    const String country = java::util::JLocale::GetDefault()->GetCountry();
    const String cgi = base + u"com/cgi/coin.php" + MakeQuery(String(u"userid"), GetUserId()) +
                       MakeQuery(String(u"pkg"), PackageName()) + MakeQuery(String(u"c"), country);
    if (async)
        ConnectAsync(cgi, send, -1, -1);
    else
        Connect(cgi, send);
    return true;
}

}  // namespace tovel::vanta::net
