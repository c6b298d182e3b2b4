// The makers' web services: the registration, score and ranking addresses,
// their requests through the HTTP client, its error text and the shop-name
// text routine.

#include <string>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/StringUtil.h"
#include "framework/core/URLEncoder.h"
#include "framework/net/Http.h"
#include "game/state/AppData.h"

namespace game::state {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::net::Http;

namespace {

bool Plain(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A value cannot add parameters: everything but ASCII letters and digits
// is escaped, so the all-digit values the game sends stay as they are.
String Encoded(const String& value) {
    std::u16string out;
    const std::u16string_view v = value.view();
    size_t i = 0;
    while (i < v.size()) {
        size_t j = i;
        if (Plain(v[i])) {
            while (j < v.size() && Plain(v[j]))
                ++j;
            out.append(v.substr(i, j - i));
        } else {
            while (j < v.size() && !Plain(v[j]))
                ++j;
            out.append(java::net::URLEncoder::Encode(String(v.substr(i, j - i))).view());
        }
        i = j;
    }
    return String(std::u16string_view(out));
}

String Address(const String& base,
               std::initializer_list<std::pair<const char16_t*, String>> params) {
    String url = (base.IsNull() ? String(u"") : base) + u"&ver=" +
                 String::FromUtf8(std::to_string(AppData::APPLI_VERSION));
    for (const auto& [name, value] : params)
        url = url + AppData::MakeQuery(String(std::u16string_view(name)), value);
    return url;
}

// Nothing calls it but the requests below, which nothing calls.
ByteArray Request(const String& url, bool check) {
    // The request blocks until the server answers.
    auto* app = tovel::vanta::ui::IApplication::GetCurrentApp();
    if (app && app->CheckUiThread())
        throw core::InvalidOperationException(String(u"a request on the UI thread"));
    return Http::Connect(url, ByteArray(), check);
}

}  // namespace

String AppData::MakeQuery(const String& query, const String& param) {
    if (param.IsNull())
        return String(u"");
    return query + Encoded(param);
}

String AppData::CgiRegistURL(const String& cm, const String& r) {
    return Address(Config::URL_REGIST, {{u"&cm=", cm}, {u"&r=", r}});
}

String AppData::CgiRegistScoreURL(const String& m, const String& s, const String& r) {
    return Address(Config::URL_REGIST_SCORE, {{u"&m=", m}, {u"&s=", s}, {u"&r=", r}});
}

String AppData::CgiGetScoreURL(const String& m) {
    return Address(Config::URL_GET_SCORE, {{u"&m=", m}});
}

String AppData::CgiRankingURL(const String& m, const String& r, const String& p) {
    return Address(Config::URL_RANKING, {{u"&m=", m}, {u"&r=", r}, {u"&p=", p}});
}

ByteArray AppData::CgiRegist(const String& cm, const String& r) {
    return Request(CgiRegistURL(cm, r), true);
}

ByteArray AppData::CgiRegistScore(const String& m, const String& s, const String& r) {
    return Request(CgiRegistScoreURL(m, s, r), false);
}

ByteArray AppData::CgiGetScore(const String& m) {
    return Request(CgiGetScoreURL(m), false);
}

ByteArray AppData::CgiRanking(const String& m, const String& r, const String& p) {
    return Request(CgiRankingURL(m, r, p), false);
}

std::vector<ByteArray> AppData::PhpDlFile(const String&, const String&) {
    // The download has no address: nothing is sent.
    throw core::ArgumentNullException(String(u"url"));
}

String AppData::GetHttpErrorText() {
    return Http::GetErrorText();
}

String AppData::Replace(const String& text, const String& args) const {
    using tovel::vanta::util::StringUtil;
    return StringUtil::Replace(StringUtil::Replace(text, args), String(u"<name>"),
                               GetSaveString(SAVES_NAME));
}

}  // namespace game::state
