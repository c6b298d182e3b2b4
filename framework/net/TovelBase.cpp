/*
 * Builds the addresses of server requests and moves support data in pieces. MakeUrl completes the
 * parameters, scrambles them into one block and adds digests; DecodeUrl walks the same steps
 * backwards to get a readable address. SpOut cuts data into tasks with MakeSendDataTask and sends
 * them in order, while SpIn asks for the size, collects the pieces and then has the server's copy
 * deleted. SConnect uses MakeUrl without a service object. The common host is the state shared
 * between threads here, chosen at first use under its own lock.
 */
#include "framework/net/TovelBase.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "framework/app/AppHooks.h"
#include "framework/app/IApplication.h"
#include "framework/core/Base64.h"
#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JCalendar.h"
#include "framework/core/JLocale.h"
#include "framework/core/MD5.h"
#include "framework/core/ResourceLoader.h"
#include "framework/core/StringUtil.h"
#include "framework/core/URLDecoder.h"
#include "framework/core/URLEncoder.h"
#include "framework/lang/Language.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/text/UIException.h"
#include "host/api/Device.h"
#include "host/api/Host.h"

namespace tovel::vanta::net {

using core::ByteArray;
using core::String;
using core::StringBuilder;
using java::net::URLDecoder;
using java::net::URLEncoder;
using tovel::common::cfg::BuildSettings;
using tovel::common::cfg::Config;
using tovel::vanta::util::Base64;
using tovel::vanta::util::MD5;
using tovel::vanta::util::ResourceSettings;

std::mutex TovelBase::commonLock_;
String TovelBase::COMMON_SERVER;

namespace {

String Num(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}

ByteArray Utf8(const String& s) {
    const std::string u = s.ToUtf8();
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(u.data()), int32_t(u.size()));
}

String FromBytes(const ByteArray& b) {
    return String::FromUtf8(
        std::string_view(reinterpret_cast<const char*>(b.data()), size_t(b.size())));
}

// MakeUrl and DecodeUrl both take the key from here; with different keys a built address could not
// be read back.
ByteArray QueryKey() {
    const auto& k = ResourceSettings::QueryKey();
    return ByteArray{k[0], k[1], k[2]};
}

// Gives an empty text without an application, which MakeQuery then turns into no parameter at all.
String PackageName() {
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    String p = app ? app->GetPackageName() : String();
    return p.IsNull() ? String(u"") : p;
}

bool Replaying() {
    return core::Hooks::Get().actionReplayMode() != 0;
}

// `text` with every unit in `drop` removed.
String Without(const String& text, std::u16string_view drop) {
    std::u16string out;
    for (char16_t c : text.view())
        if (drop.find(c) == std::u16string_view::npos)
            out.push_back(c);
    return String(out);
}

// URLEncoder::Encode (text, "UTF-8") without its per-character converter:
// ' ' as '+', "*-._" kept, every other character as the escapes of its
// UTF-8 bytes (an unpaired surrogate as U+FFFD).
String EncodeUtf8(const String& text) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    const std::u16string_view v = text.view();
    // Two passes, sizing then writing, so that no character is appended alone.
    auto each = [&](auto&& emit) {
        for (size_t i = 0; i < v.size(); ++i) {
            uint32_t c = v[i];
            if (c == u'*' || c == u'-' || c == u'.' || c == u'_' || c == u' ') {
                // Kind -1 marks a unit written as it stands, kind 0 a byte that becomes a
                // three-unit escape.
                emit(-1, c == u' ' ? uint32_t(u'+') : c);
                continue;
            }
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < v.size() && v[i + 1] >= 0xDC00 &&
                v[i + 1] <= 0xDFFF) {
                // Joins a surrogate pair and steps over its second half: D83D DE00 gives 0x10000 +
                // 0xF400 + 0x200 = 0x1F600, written as "%F0%9F%98%80".
                c = 0x10000 + ((c - 0xD800) << 10) + (v[++i] - 0xDC00);
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                c = 0xFFFD;
            }
            if (c < 0x80) {
                // Letters and digits are escaped as well: "A" becomes "%41".
                emit(0, c);
            } else if (c < 0x800) {
                emit(0, 0xC0 | (c >> 6));
                emit(0, 0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                // Three bytes carry 4, 6 and 6 bits: U+3042 gives E3, 81, 82.
                emit(0, 0xE0 | (c >> 12));
                emit(0, 0x80 | ((c >> 6) & 0x3F));
                emit(0, 0x80 | (c & 0x3F));
            } else {
                emit(0, 0xF0 | (c >> 18));
                emit(0, 0x80 | ((c >> 12) & 0x3F));
                emit(0, 0x80 | ((c >> 6) & 0x3F));
                emit(0, 0x80 | (c & 0x3F));
            }
        }
    };
    int32_t length = 0;
    // Counts one unit for a kept character and three for each escaped byte. The second pass writes
    // through a bare pointer, so both passes must emit exactly the same sequence.
    each([&](int kind, uint32_t) { length += kind < 0 ? 1 : 3; });
    char16_t* p = nullptr;
    String out = String::Allocate(length, p);
    each([&](int kind, uint32_t b) {
        if (kind < 0) {
            *p++ = char16_t(b);
            return;
        }
        *p++ = u'%';
        *p++ = kHex[b >> 4];
        *p++ = kHex[b & 15];
    });
    return out;
}

bool StartsNG(const ByteArray& r) {
    return r.size() >= 2 && r[0] == 'N' && r[1] == 'G';
}

}  // namespace

bool HasProductFolder(const String& path) {
    const std::u16string_view v = path.view();
    // A failed match resumes one character further on, so "/zqx/zq7/cgi/" is still found by its
    // second "/zq". At least one digit is required: "/zq/cgi/" does not count.
    for (size_t at = v.find(u"/zq"); at != std::u16string_view::npos; at = v.find(u"/zq", at + 1)) {
        size_t i = at + 3;
        const size_t digits = i;
        while (i < v.size() && v[i] >= u'0' && v[i] <= u'9')
            ++i;
        if (i > digits && v.substr(i, 5) == u"/cgi/")
            return true;
    }
    return false;
}

String TovelBase::MakeQuery(const String& query, const String& param) {
    if (String::IsNullOrEmpty(param))
        return String(u"");
    // Backspace characters are dropped before the value is encoded.
    const String clean = Without(param, u"\b");
    const String value = EncodeUtf8(clean);
    String q = query.IsNull() ? String(u"") : query;
    // Supplies the separators the caller left out: "pid", "pid=" and "&pid=" all lead to "&pid="
    // and the value.
    if (!q.StartsWith(String(u"&")))
        q = String(u"&") + q;
    if (!q.EndsWith(String(u"=")))
        q = q + u"=";
    return q + value;
}

String TovelBase::MakeUrl(UrlService& service, const String& cgi, const ByteArray& send) {
    return MakeUrl(&service, service.GetAppliVersion(), service.GetUserIdText(), service.GetHost(),
                   cgi, send);
}

String TovelBase::MakeUrl(UrlService* service, int32_t appliVersion, const String& userId,
                          const String& host, const String& cgiIn, const ByteArray& send) {
    String cgi = cgiIn;
    String prefix;
    if ((cgi.StartsWith(String(u"http://")) || cgi.StartsWith(String(u"https://"))) &&
        cgi.Contains(String(u"/"))) {
        const int32_t slash = cgi.LastIndexOf(u'/');
        prefix = cgi.Substring(0, slash + 1);
        cgi = cgi.Substring(slash + 1);
    }
    // The name without folder and extension, "sub/login.php?x=1" giving "login"; it serves the log
    // level lookup alone.
    String bare = cgi;
    int32_t ext = cgi.IndexOf(String(u".php"));
    if (ext < 0)
        ext = cgi.IndexOf(String(u".cgi"));
    if (ext >= 0) {
        bare = cgi.Substring(0, ext);
        bare = bare.Substring(bare.LastIndexOf(u'/') + 1);
    }
    // Parameters begin at the first '?', or at the first '&' when there is no '?'.
    int32_t cut = cgi.IndexOf(u'?');
    if (cut < 0)
        cut = cgi.IndexOf(u'&');
    String path = cgi;
    String params(u"");
    if (cut >= 0) {
        path = cgi.Substring(0, cut);
        params = cgi.Substring(cut + 1);
    }
    // With a leading '&' the searches below also find the first parameter, and "&pid=" cannot
    // match the tail of a longer name such as "xpid=".
    if (!params.IsEmpty())
        params = String(u"&") + params;
    const String pkg = PackageName();
    StringBuilder p(params);
    // A parameter the caller already gave wins; the standard ones only fill what is missing. An
    // empty user id adds nothing, since MakeQuery returns "" for it.
    if (!params.Contains(String(u"&pid=")))
        p.Append(MakeQuery(String(u"pid="), Num(Config::PID)));
    if (!params.Contains(String(u"&ver=")))
        p.Append(MakeQuery(String(u"ver="), Num(appliVersion)));
    if (!params.Contains(String(u"&userid=")))
        p.Append(MakeQuery(String(u"userid="), userId));
    if (!params.Contains(String(u"&pkg=")))
        p.Append(MakeQuery(String(u"pkg="), pkg));
    params = p.ToString().Replace(String(u"&&"), String(u"&"));
    cgi = params.IsEmpty() ? path : path + u"?" + params.Substring(1);

    String address;
    // Absolute addresses keep their own folder and pass neither the host choice nor
    // Proc_changeUrl.
    if (!prefix.IsNull()) {
        address = prefix + cgi;
    } else {
        String h = host.IsNull() ? String(u"") : host;
        if (HasProductFolder(cgi)) {
            address = h + cgi;
        } else {
            // "android" is joined without a slash of its own, so the host has to end in one.
            if (Config::APPLI_TYPE == 2 || Config::APPLI_TYPE == 3)
                h = h + u"android";
            address = h + u"/zq" + Num(Config::PID) + u"/cgi/" + cgi;
        }
        // Called while the query is still plain text, so the service can change parameters as well
        // as the host.
        if (service)
            address = service->Proc_changeUrl(address, cgi);
    }

    // Split afresh, because the service may have changed the address.
    const int32_t q = address.IndexOf(u'?');
    const String base = q >= 0 ? address.Substring(0, q) : address;
    const String inner = q >= 0 ? address.Substring(q + 1) : String(u"");
    // The order matters to the reader of the address: the UTF-8 bytes are scrambled in place,
    // turned into Base64 and only then escaped. The digest in _2 covers the Base64 text before
    // escaping, so it can be checked against the value after ordinary URL decoding.
    ByteArray block = Utf8(inner);
    util::Encrypter::Encode(block, QueryKey());
    const String b64 = Base64::Encode(block);
    StringBuilder out;
    out.Append(base).Append(u"?_1=").Append(EncodeUtf8(b64));
    out.Append(u"&_2=").Append(MD5::GetValue(Utf8(b64)));
    // A null body has no digest; an empty but non-null body still gets one.
    if (!send.IsNull())
        out.Append(u"&_3=").Append(MD5::GetValue(send));
    out.Append(u"&hl=").Append(util::Language::Japanese() ? u"ja" : u"en");
    // Goes out unchanged when there is no service; otherwise the service may put in the level set
    // for the bare name.
    int32_t level = 222;
    if (service)
        service->GetCgiLogLevel(bare, level);
    out.Append(u"&log=").Append(level);
    out.Append(u"&pkg=").Append(pkg);
    return out.ToString();
}

String TovelBase::COM_DEV() {
    return BuildSettings().commonHostDevelopment;
}
String TovelBase::COM_PUB() {
    return BuildSettings().commonHostPublic;
}
String TovelBase::SAVE_PUB() {
    return BuildSettings().backupHostPublic;
}

String TovelBase::GetCommonServer() {
    std::lock_guard lock(commonLock_);
    // The choice is kept: a later change of the replay mode has no effect until ResetCommonServer
    // makes the host null again.
    if (COMMON_SERVER.IsNull())
        COMMON_SERVER = Config::DEBUG || Replaying() ? COM_DEV() : COM_PUB();
    return COMMON_SERVER;
}

void TovelBase::SetCommonServer(const String& common) {
    std::lock_guard lock(commonLock_);
    // Null is stored as an empty text, because null means "not chosen yet" and would bring the
    // default back.
    COMMON_SERVER = common.IsNull() ? String(u"") : common;
}

void TovelBase::ResetCommonServer() {
    std::lock_guard lock(commonLock_);
    COMMON_SERVER = String();
}

String TovelBase::DecodeUrl(const String& urlIn) {
    String url = urlIn;
    if (const int32_t at = url.IndexOf(String(u"_1=")); at >= 0) {
        int32_t end = url.IndexOf(u'&', at);
        if (end < 0)
            end = url.Length();
        // Undoes MakeUrl from the outside in: escapes, Base64, then the scrambling. The offset 3
        // skips "_1=".
        ByteArray block = Base64::Decode(URLDecoder::Decode(url.Substring(at + 3, end - at - 3)));
        if (block.IsNull())
            throw core::FormatException(String(u"the parameter block is not Base64"));
        util::Encrypter::Decode(block, QueryKey());
        url = url.Substring(0, at) + FromBytes(block) + url.Substring(end);
    }
    // A second decoding, since MakeQuery had already escaped the values inside the block.
    url = URLDecoder::Decode(url);
    const int32_t q = url.IndexOf(u'?');
    if (q < 0)
        return url;
    std::vector<String> kept;
    for (const String& piece : util::StringUtil::Split(url.Substring(q + 1), String(u"&"))) {
        if (piece.StartsWith(String(u"_2=")) || piece.StartsWith(String(u"hl=")) ||
            piece.StartsWith(String(u"log=")))
            continue;
        // The package name is sent both inside the block and after it; a piece equal to an earlier
        // one is kept once, at its first place.
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const String& k) { return k.Equals(piece); }))
            kept.push_back(piece);
    }
    StringBuilder out;
    out.Append(url.Substring(0, q)).Append(u'?');
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i)
            out.Append(u'&');
        out.Append(kept[i]);
    }
    return out.ToString();
}

String TovelBase::Encode(const String& src) {
    if (!Config::DEBUG)
        return String(u"");
    const auto& key = ResourceSettings::DevelopmentKey();
    const std::string b = Base64::Encode(src).ToUtf8();
    std::string out;
    for (size_t i = 0; i < b.size(); ++i) {
        if (i)
            out += ',';
        // The four key bytes repeat, so the fifth character meets the first key byte again. The
        // results are written as decimal numbers with commas, the values Decode takes as an array.
        out += std::to_string(uint8_t(uint8_t(b[i]) ^ key[i % 4]));
    }
    return String::FromUtf8(out);
}

String TovelBase::Decode(const core::JArray<int32_t>& src) {
    const auto& key = ResourceSettings::DevelopmentKey();
    std::string b;
    for (int32_t i = 0; i < src.size(); ++i)
        b += char(uint8_t(src[i]) ^ key[size_t(i) % 4]);
    ByteArray bytes = Base64::Decode(String::FromUtf8(b));
    if (bytes.IsNull())
        throw core::FormatException(String(u"not a development text"));
    return FromBytes(bytes);
}

// ---- the support transfer

String TovelBase::URL_SP() {
    // The address already carries "?pid=", so callers can append their parameters with '&'.
    const bool debug = Config::DEBUG || Replaying();
    return String(u"https://") + BuildSettings().supportHost + u"/" +
           BuildSettings().portalAccessSegment + u"/" +
           (debug ? String(u"save_debug.php") : String(u"save.php")) + u"?pid=" + Num(Config::PID);
}

void TovelBase::SpOut(const ByteArray& data, const String& name, const String& infomation,
                      std::exception_ptr error) {
    SpOut(nullptr, data, name, infomation, std::move(error));
}

namespace {

String DeviceName() {
    if (Config::VANTA_EDITOR)
        return String(u"Editor");
    if (Config::APPLI_TYPE != 2)
        return String(u"iOS");
    String model(u"");
    auto read = [&] {
        if (host::Host* h = core::HostContext::Get())
            model = String::FromUtf8(h->GetDevice().DeviceModel());
    };
    // The lambda writes a local by reference, so it must have run before this function returns.
    // Without an application it is called directly.
    if (ui::IApplication* app = ui::IApplication::GetCurrentApp())
        app->RunOnUiThread(ui::IApplication::Procedure(read), true);
    else
        read();
    return model;
}

String UserId() {
    ui::ServerLink* server = ui::AppHooks::Get().server();
    String id = server ? server->GetUserId() : String();
    return id.IsNull() ? String(u"") : id;
}

}  // namespace

void TovelBase::SpOut(util::Progress* progress, const ByteArray& data, const String& name,
                      const String& infomation, std::exception_ptr error) {
    if (data.IsNull())
        throw core::ArgumentNullException(String(u"data"));
    if (progress)
        progress->SetValue(0);
    String label(u"");
    if (!String::IsNullOrEmpty(name)) {
        // Control characters go first, then the outer blanks; a name with nothing left gives no
        // label.
        const String clean = Without(name, u"\b\r\n\t").Trim();
        if (!clean.IsEmpty())
            label = URLEncoder::Encode(String(u" ") + clean, String(u"UTF-8"));
    }
    // Taken once before the loop, so that all pieces of one upload carry the same name. The blank
    // put before the label separates it from the stamp: "Bob" gives "(stamp)+Bob".
    const String nameParam = String(u"(") + TovelBase::LocalTimeStamp() + u")" + label;
    const String pkg = PackageName();
    StringBuilder base(URL_SP());
    base.Append(u"&ver=").Append(Config::APPLI_VERSION);
    if (error)
        base.Append(u"&err=1");
    base.Append(u"&pkg=").Append(pkg);
    String info = String(u"pkg=") + pkg;
    if (!infomation.IsNull())
        info = info + u"\n" + infomation;
    const std::vector<SpTask> pieces = MakeSendDataTask(data, info, error);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const SpTask& t = pieces[i];
        // Starts from a copy of the base each time, otherwise the parameters of earlier pieces
        // would pile up.
        const String url = StringBuilder(base.ToString())
                               .Append(u"&file=")
                               .Append(t.File)
                               .Append(u"&index=")
                               .Append(t.Position)
                               .Append(u"&name=")
                               .Append(nameParam)
                               .ToString();
        Http::Connect(url, t.Data, true);
        // Three pieces report 33, 66 and 100.
        if (progress)
            progress->SetValue(int32_t(100 * (i + 1) / pieces.size()));
    }
}

std::vector<TovelBase::SpTask> TovelBase::MakeSendDataTask(const ByteArray& data,
                                                           const String& infomation,
                                                           std::exception_ptr error) {
    StringBuilder text;
    text.Append(u"dev=")
        .Append(Config::GetPlatform())
        .Append(u'[')
        .Append(DeviceName())
        .Append(u"]\n");
    text.Append(u"ver=").Append(Config::APPLI_VERSION).Append(u'\n');
    if (const String id = UserId(); !id.IsEmpty())
        text.Append(u"userid=").Append(id).Append(u'\n');
    core::Ref<java::util::JLocale> locale = java::util::JLocale::GetDefault();
    text.Append(u"locale=").Append(locale->GetLanguage());
    if (!String::IsNullOrEmpty(locale->GetCountry()))
        text.Append(u'-').Append(locale->GetCountry());
    text.Append(u'\n');
    // The added line feed makes sure that a following "error=" starts a line of its own.
    if (!String::IsNullOrEmpty(infomation)) {
        text.Append(infomation);
        if (!infomation.EndsWith(String(u"\n")))
            text.Append(u'\n');
    }
    if (error) {
        text.Append(u"error=");
        // The failed address and code come from Http's own record, not from the exception. Only
        // the last path segment without its extension is reported: ".../cgi/login.php" gives
        // "login".
        String url = Http::GetErrorUrl();
        String seg = url.Substring(url.LastIndexOf(u'/') + 1);
        if (const int32_t dot = seg.LastIndexOf(u'.'); dot >= 0)
            seg = seg.Substring(0, dot);
        text.Append(seg).Append(u',').Append(Http::GetErrorCode()).Append(u'\n');
        String full = core::ExceptionText(error);
        // An exception pointer does not show its type, so it is thrown again here and caught by
        // class; the two network and UI types add their status number.
        try {
            std::rethrow_exception(error);
        } catch (const core::Exception& e) {
            const String shortName = String::FromUtf8(e.ClassName());
            // Text in front of the class name is cut off; if the name is not found, the whole text
            // stays.
            if (const int32_t at = full.IndexOf(shortName); at >= 0)
                full = full.Substring(at);
            text.Append(full);
            if (auto* c = dynamic_cast<const ConnectionException*>(&e))
                text.Append(u',').Append(c->GetStatus());
            if (auto* u = dynamic_cast<const util::UIException*>(&e))
                text.Append(u',').Append(u->GetStatus());
        } catch (...) {
            text.Append(full);
        }
    }
    std::vector<SpTask> tasks;
    tasks.push_back({String(u"info"), Utf8(text.ToString()), 0});
    // 2500000 bytes give pieces of 1048576, 1048576 and 402848 at positions 0, 1 and 2; empty data
    // gives the info task alone. The product is compared in 64 bits, so it cannot overflow for
    // data near the 32-bit limit.
    for (int32_t k = 0; int64_t(k) * SP_PIECE < data.size(); ++k) {
        const int32_t from = k * SP_PIECE;
        const int32_t n = std::min(SP_PIECE, data.size() - from);
        tasks.push_back({String(u"save"), ByteArray::CopyOf(data.data() + from, n), k});
    }
    return tasks;
}

core::ByteArray TovelBase::SpIn(const String& code) {
    return SpIn(nullptr, code);
}

core::ByteArray TovelBase::SpIn(util::Progress* progress, const String& code) {
    if (progress)
        progress->SetValue(0);
    const String file = String::IsNullOrEmpty(code)
                            ? String(u"save.bin")
                            : URLEncoder::Encode(code, String(u"UTF-8")) + u".bin";
    const String base = StringBuilder(URL_SP())
                            .Append(u"&ver=")
                            .Append(Config::APPLI_VERSION)
                            .Append(u"&load=")
                            .Append(file)
                            .ToString();
    const ByteArray size = Http::Connect(base + u"&size=1", ByteArray(), false);
    if (StartsNG(size)) {
        core::JArray<String> parts = util::StringUtil::Split(FromBytes(size), String(u"\n"));
        // This one refusal is answered with an empty, non-null array; every other one throws.
        if (parts.size() >= 2 && parts[1].Trim().Equals(String(u"-200")))
            return ByteArray(0);
        throw core::IOException(String(u"support download refused"));
    }
    const std::string digits = FromBytes(size).Trim().ToUtf8();
    char* end = nullptr;
    errno = 0;
    const long long total = digits.empty() ? -1 : std::strtoll(digits.c_str(), &end, 10);
    // The whole text must be a number: "12a" stops at 'a' and is refused, as are an empty reply
    // and anything above INT32_MAX. The test for empty comes first because `end` is still null
    // then. "-5" passes here and fails at the next check.
    if (digits.empty() || *end != '\0' || errno != 0 || total > INT32_MAX)
        throw core::FormatException(String(u"support size is not a number"));
    if (total < 0)
        throw core::IOException(String(u"support size is negative"));
    const int32_t length = int32_t(total);
    // Grown piece by piece: the announced length alone allocates nothing.
    std::vector<uint8_t> data;
    int32_t pos = 0;
    while (pos < length) {
        // The last request asks only for the remainder; a size of 0 skips the loop.
        const int32_t n = std::min(length - pos, SP_PIECE);
        const ByteArray piece = Http::Connect(
            StringBuilder(base).Append(u"&pos=").Append(pos).Append(u"&len=").Append(n).ToString(),
            ByteArray(), false);
        if (StartsNG(piece))
            throw core::IOException(String(u"support piece refused"));
        // A short piece would leave a gap in the data: nothing is kept and
        // nothing deleted.
        if (piece.size() != n)
            throw core::IOException(String(u"support piece of ") + Num(piece.size()) + u" bytes, " +
                                    Num(n) + u" asked");
        data.insert(data.end(), piece.begin(), piece.end());
        pos += n;
        if (progress)
            progress->SetValue(int32_t(int64_t(pos) * 100 / length));
    }
    // Sent after the last piece has arrived, so a download that broke off can be repeated. Without
    // a code, or in a debug build, the file stays on the server.
    if (!String::IsNullOrEmpty(code) && !Config::DEBUG)
        Http::Connect(StringBuilder(URL_SP())
                          .Append(u"&ver=")
                          .Append(Config::APPLI_VERSION)
                          .Append(u"&delete=")
                          .Append(file)
                          .ToString(),
                      ByteArray(), true);
    return ByteArray::CopyOf(data.data(), int32_t(data.size()));
}

core::ByteArray TovelBase::SConnect(const String& hostIn, const String& cgi,
                                    const ByteArray& send) {
    String host = hostIn.IsNull() ? String(u"") : hostIn;
    // A bare name gets a scheme first, so that GetHttpsUrl is handed a full address.
    if (!host.StartsWith(String(u"http")))
        host = String(u"http://") + host;
    // Without it the host would run into the path ("hostandroid").
    if (!host.EndsWith(String(u"/")))
        host = host + u"/";
    host = Http::GetHttpsUrl(host);
    if (cgi.IsNull())
        return ByteArray();
    // Without a service there is no address change and no log level lookup, and the empty user id
    // leaves "userid" out.
    const String url = MakeUrl(nullptr, 100, String(u""), host, cgi, send);
    return Http::Connect(url, send, true);
}

String TovelBase::LocalTimeStamp() {
    using java::util::JCalendar;
    core::Ref<JCalendar> c = JCalendar::GetInstance();
    // Pads to two digits, 7 becoming "07", so the stamp keeps a fixed width.
    auto two = [&](int32_t v) { return (v < 10 ? String(u"0") : String(u"")) + Num(v); };
    return StringBuilder()
        .Append(c->Get(JCalendar::YEAR))
        .Append(u'.')
        .Append(two(c->Get(JCalendar::MONTH) + 1))
        .Append(u'.')
        .Append(two(c->Get(JCalendar::DAY_OF_MONTH)))
        .Append(u'_')
        .Append(two(c->Get(JCalendar::HOUR_OF_DAY)))
        .Append(u'.')
        .Append(two(c->Get(JCalendar::MINUTE)))
        .Append(u'.')
        .Append(two(c->Get(JCalendar::SECOND)))
        .ToString();
}

}  // namespace tovel::vanta::net
