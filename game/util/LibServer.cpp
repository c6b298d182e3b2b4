// Server addresses and pages of both copies (the notes page, which opens a
// dialog when the browser fails, is game/windows/NotesPage.cpp).

#include "framework/app/FormBase.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/lang/Language.h"
#include "framework/net/Http.h"
#include "framework/net/TovelText.h"
#include "framework/render/Canvas.h"
#include "framework/resource/ResourceManager.h"
#include "game/state/AppData.h"
#include "game/util/Lib.h"

namespace game::util {

using core::String;
using tovel::common::cfg::Config;

namespace {

// Nothing calls these three but the uncalled settings and addresses.
String& HostSetting() {
    static String host(u"game.sweetshop.example");
    return host;
}
String& WebSetting() {
    static String web(u"https://www.sweetshop.example");
    return web;
}

String Pid() {
    core::StringBuilder sb;
    sb.Append(Config::PID);
    return sb.ToString();
}

}  // namespace

String LibSettings::GameServerHost() {
    return HostSetting();
}
String LibSettings::WebSite() {
    return WebSetting();
}
// Changes what later calls read: NotesUrl asks for the web site each time it builds an address. A
// host already stored by SetHost stays as it was.
void LibSettings::Configure(const String& gameServerHost, const String& webSite) {
    HostSetting() = gameServerHost;
    WebSetting() = webSite;
}

namespace detail {

// Builds the base that ScriptUrl extends. The scheme goes in front of host, so host comes without
// one, and a slash is added only when missing. ScriptUrl appends the platform word straight after
// the base and relies on that slash.
void SetHost(LibState& s, const String& host) {
    String text = String(u"http://") + host;
    if (!text.EndsWith(String(u"/")))
        text = text + u"/";
    s.host_ = core::New<tovel::vanta::util::SecureString>(text);
}

String ScriptUrl(const LibState& s, const String& cgi) {
    if (s.host_.IsNull())
        throw core::InvalidOperationException(String(u"Lib.ConnectPHP before SetHost"));
    core::StringBuilder sb;
    sb.Append(s.host_->Get());
    switch (Config::APPLI_TYPE) {
        case 0:
            sb.Append(u"docomo");
            break;
        case 1:
            sb.Append(u"softbank");
            break;
        case 2:
            sb.Append(u"android");
            break;
        default:
            break;  // the base joins "/zq" directly
    }
    // With type 2, PID 7 and cgi "a.php", the part after the base is "android/zq7/cgi/a.php".
    sb.Append(u"/zq").Append(Config::PID).Append(u"/cgi/").Append(cgi);
    return sb.ToString();
}

// Japanese wins over ext, which matters only for other languages: it picks where the "en" folder
// stands, before "policy" when true and after it when false.
String NotesUrl(bool ext) {
    const bool japanese = tovel::vanta::util::Language::Japanese();
    const char16_t* path = japanese ? u"/android/policy/app_zq"
                           : ext    ? u"/android/en/policy/app_zq"
                                    : u"/android/policy/en/app_zq";
    return LibSettings::WebSite() + String(std::u16string_view(path)) + Pid() +
           String(u"_kiyaku.html");
}

core::ByteArray Connect(const core::String& url) {
    return tovel::vanta::net::Http::Connect(url, core::ByteArray(), false);
}

SpriteSource CommonSprites(int32_t index) {
    const auto& com = state::AppData::Context().resCom_;
    // A missing set or an index outside it gives an empty source, whose null pointers make the
    // sprite drawing routines return at once. Otherwise the pointers are borrowed from resCom_ and
    // must not outlive what it holds.
    if (!com || index < 0 || index >= com->seb.size())
        return SpriteSource{};
    return SpriteSource{com->seb[index].get(), &com->img};
}

}  // namespace detail
}  // namespace game::util
