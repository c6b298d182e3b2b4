// The request address: the query parameter, the builder's cases, the digests,
// one golden address per request shape and the readable form.

#include "framework/core/ClockTime.h"
#include "framework/core/MD5.h"
#include "framework/core/URLDecoder.h"
#include "framework/core/URLEncoder.h"
#include "framework/net/UrlMask.h"
#include "tests/framework/net/NetRig.h"
#include "tests/server/Envelope.h"

namespace nettest {
namespace {

// The addresses as sent, with the test key, package and clock above.
constexpr const char* kGoldenGet =
    "http://svc.example/android/zq101/cgi/time.php?_1=%59%55%74%58%4C%41%63%41%49%41%63%4"
    "1%49%51%63%41%49%41%52%46%64%46%41%4F%4E%42%45%42%4E%42%45%43%4E%42%45%46%4E%31%64%4"
    "1%64%46%42%61%64%52%38%57%49%68%4D%57%49%68%41%57%49%68%45%56%59%55%6C%55%4C%41%63%4"
    "6%55%41%63%45%49%51%77%57%4A%78%63%57%4A%68%6F%57%4A%78%4D%57%4A%32%59%57%4A%68%49%5"
    "7%4A%32%45%57%4A%78%63%64%4E%42%55%41%4E%42%55%45%4E%42%51%47%4E%42%51%47%4E%42%55%4"
    "8%4E%42%55%41&_2=725a5deedae55a6dbf0fc1eb6a7b5398&hl=ja&log=222&pkg=jp.example.sweet"
    "s&_ts=20260101090000";
// A request with a body carries a third digest, _3, after _2. Here it is the MD5 of the bytes
// "abc", and kGoldenOther ends with the same _3 because it sends the same body.
constexpr const char* kGoldenPost =
    "http://svc.example/android/zq101/cgi/gamedata.php?_1=%66%45%31%58%64%42%39%41%64%46%"
    "59%56%59%55%74%58%4C%41%63%41%49%41%63%41%49%51%63%41%49%41%52%46%64%46%41%4F%4E%42%"
    "45%42%4E%42%45%43%4E%42%45%46%4E%31%64%41%64%46%42%61%64%52%38%57%49%68%4D%57%49%68%"
    "41%57%49%68%45%56%59%55%6C%55%4C%41%63%46%55%41%63%45%49%51%77%57%4A%78%63%57%4A%68%"
    "6F%57%4A%78%4D%57%4A%32%59%57%4A%68%49%57%4A%32%45%57%4A%78%63%64%4E%42%55%41%4E%42%"
    "55%45%4E%42%51%47%4E%42%51%47%4E%42%55%48%4E%42%55%41&_2=39db439c60bdba6c47cfd1dd4cd"
    "3bacb&_3=900150983cd24fb0d6963f7d28e17f72&hl=ja&log=222&pkg=jp.example.sweets&_ts=20"
    "260101090000";
// The CGI given for this one is already an absolute address, so the host argument and the android
// folder do not appear. No user id is passed either, which leaves userid out of the block.
constexpr const char* kGoldenCommon =
    "http://common.example/com/cgi/coin.php?_1=%63%68%39%35%51%51%52%44%65%45%59%4F%4E%42"
    "%45%43%4E%42%45%44%4E%42%45%43%4E%31%52%57%59%78%38%57%49%68%41%57%49%68%4D%57%49%68"
    "%51%56%59%55%6C%55%4C%41%63%46%55%41%63%45%49%51%77%57%4A%78%63%57%4A%68%6F%57%4A%78"
    "%4D%57%4A%32%59%57%4A%68%49%57%4A%32%45%57%4A%78%63%64%4E%42%55%41%4E%42%55%45%4E%42"
    "%51%47%4E%42%51%47%4E%42%55%48%4E%42%55%41&_2=30c63f39092433803d51e8293b8f87fa&hl=ja"
    "&log=222&pkg=jp.example.sweets&_ts=20260101090000";
// Built from a CGI that brings its own pid=91, which the block keeps in place of the default one.
constexpr const char* kGoldenAbsolute =
    "https://backup.example/cgi/server.php?_1=%59%55%74%58%4C%42%73%43%4E%31%52%57%59%78%"
    "38%57%49%68%41%57%49%68%4D%57%49%68%51%56%59%55%6C%55%4C%41%63%46%55%41%63%45%49%51%"
    "77%57%4A%78%63%57%4A%68%6F%57%4A%78%4D%57%4A%32%59%57%4A%68%49%57%4A%32%45%57%4A%78%"
    "63%64%4E%42%55%41%4E%42%55%45%4E%42%51%47%4E%42%51%47%4E%42%55%48%4E%42%55%41&_2=541"
    "d79157394d3a2b10dfd15a6565fa9&hl=ja&log=222&pkg=jp.example.sweets&_ts=20260101090000";
// The one golden address made with version 100 and another host argument. A relative CGI still
// gets the android folder behind that host.
constexpr const char* kGoldenOther =
    "http://other.example/android/zq101/cgi/cloud.php?_1=%65%68%39%46%4E%31%4A%61%64%52%3"
    "8%57%49%68%4D%57%49%68%49%57%49%68%4D%56%5A%30%64%42%4C%41%63%41%49%41%63%41%49%51%6"
    "3%41%49%51%52%44%65%6B%55%4F%4E%42%52%79%4E%42%55%44%50%77%63%46%4A%41%63%45%4B%51%6"
    "3%46%49%41%63%46%56%51%63%45%49%51%63%46%55%67%63%46%4A%41%77%57%4A%68%45%57%4A%68%5"
    "5%57%4A%78%63%57%4A%78%63%57%4A%68%59%57%4A%68%45%3D&_2=b69ea91962b62e1d86d7fde9147a"
    "d138&_3=900150983cd24fb0d6963f7d28e17f72&hl=ja&log=222&pkg=jp.example.sweets&_ts=202"
    "60101090000";

using sweetshop::server::Decode;

// The package name goes into both the block and the plain pkg parameter, so the golden addresses
// and their _2 digests hold only while this name stays the same.
struct PackagePlugin : apptest::FakePlugin {
    using FakePlugin::FakePlugin;
    String GetPackageName() override { return String(u"jp.example.sweets"); }
};

// The application with a package name, the test key and a fixed service clock.
class Builder : public ::testing::Test {
  protected:
    // plugin_ takes the rig's journal, so rig_ has to be declared before it. The hook hands out
    // plugin_ by reference, which makes this fixture's package name the one the builder sees.
    Builder() : plugin_(rig_.journal) {
        tovel::vanta::ui::AppHooks::Get().plugin = [this]() -> tovel::vanta::ui::PluginLink& {
            return plugin_;
        };
        rig_.host->Run(1);
        // The reset comes before the key is set, so that the test key is the value in place when a
        // test body starts. Read decodes with the same key.
        ResourceSettings::ResetForTest();
        ResourceSettings::SetQueryKey(kTestKey);
        tovel::vanta::util::ClockTime::Reset();
        // The value is in milliseconds: 1767225600 seconds is midnight UTC on 1 January 2026,
        // which is 09:00 in Tokyo. That gives the stamp 20260101090000 at the end of the golden
        // addresses.
        tovel::vanta::util::ClockTime::SetDeviceClock([] { return int64_t(1767225600000); });
    }
    // The clock and the settings are shared by the whole process, so both are put back for the
    // tests that run after this one.
    ~Builder() override {
        tovel::vanta::util::ClockTime::Reset();
        ResourceSettings::ResetForTest();
    }
    apptest::Rig rig_;
    PackagePlugin plugin_;
};

// The block's parameters and the plain ones, as the reference server reads them.
Envelope Read(const std::string& url, const std::string& method = "GET",
              const std::vector<uint8_t>& body = {}) {
    const size_t q = url.find('?');
    const size_t slash = url.find('/', url.find("//") + 2);
    std::vector<uint8_t> sent = body;
    // The server side receives four more bytes behind a POST body. They are added here and not by
    // the callers, because the _3 digest is taken over the body without them.
    if (method == "POST")
        sent.insert(sent.end(), {0x49, 0x96, 0x02, 0xD2});
    return Decode(method, url.substr(slash, q - slash), url.substr(q + 1), sent, kTestKey);
}

// Returns "_ts=" and the time with no leading "&". MakeUrl does not add the stamp, so each caller
// joins it on with its own "&" before decoding.
std::string Stamp() {
    return tovel::vanta::net::HttpObject::GetTimeStampParam().ToUtf8();
}

// Fixes the host and version 216 so that cases differ only in CGI, user id and body. With the
// default empty body the address has no _3, and with an empty user id the block has no userid.
std::string Build(const std::string& cgi, const std::string& userId = "",
                  const ByteArray& send = ByteArray()) {
    return TovelBase::MakeUrl(nullptr, 216, String::FromUtf8(userId),
                              String(u"http://svc.example/"), String::FromUtf8(cgi), send)
        .ToUtf8();
}

TEST(MakeQuery, EncodesEveryCharacterButTheSafeFour) {
    struct Case {
        String name, value;
        std::string query;
    };
    // The name may come with its "&" or "=" already attached, and the result still has one of
    // each. Letters and digits are escaped too, a space becomes "+", and the backspace in "a\bb"
    // is dropped. An empty or null value yields no parameter at all, not "&k=".
    const Case cases[] = {
        {u"mode", u"a b", "&mode=%61+%62"},
        {u"pid=", u"91", "&pid=%39%31"},
        {u"&x=", u"*-._", "&x=*-._"},
        {u"k", u"a\bb", "&k=%61%62"},
        {u"k", u"é", "&k=%C3%A9"},
        {u"k", u"", ""},
        {u"k", String(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TovelBase::MakeQuery(c.name, c.value).ToUtf8(), c.query) << c.name.ToUtf8();
    // The same escapes as the framework's encoder, beyond ASCII too.
    const char16_t mixed[] = {u'a', u'~', 0x3042, 0xD83C, 0xDF70, 0xDC00, u'Z', u'+', 0};
    // The closing 0 ends the view, which is built from a bare pointer. D83C DF70 is a surrogate
    // pair and the DC00 after it stands alone, so both encoders must agree on well-formed and on
    // broken UTF-16.
    const String text{std::u16string_view(mixed)};
    EXPECT_EQ(TovelBase::MakeQuery(String(u"k"), text).ToUtf8(),
              "&k=" + java::net::URLEncoder::Encode(text, String(u"UTF-8")).ToUtf8());
}

// The caller's parameters come first in the block and the standard ones follow. A pid from the
// caller wins: "gamedata.php?pid=5&mode=get" keeps 5 and gets no second pid, while "time.php"
// receives Config::PID.
TEST_F(Builder, StandardParametersJoinTheCallersOwn) {
    struct Case {
        std::string cgi, userId;
        std::string path;                           // the address before "?"
        std::map<std::string, std::string> params;  // the block
        std::string firstInner;                     // the block's text starts so
    };
    const std::string pkg = "jp.example.sweets";
    const std::string pid = std::to_string(Config::PID);
    const std::string folder = "http://svc.example/android/zq" + pid + "/cgi/";
    // "lineup.php&mode=list" has no "?", yet its first "&" starts the parameters. A CGI that
    // already begins with "/zq", the pid and "/cgi/" gets only the host in front, hence the double
    // slash in the expected path. An address with a scheme keeps its own host.
    const Case cases[] = {
        {"gamedata.php?pid=5&mode=get",
         "77",
         folder + "gamedata.php",
         {{"pid", "5"}, {"mode", "get"}, {"ver", "216"}, {"userid", "77"}, {"pkg", pkg}},
         "pid=5&"},
        {"lineup.php&mode=list",
         "",
         folder + "lineup.php",
         {{"mode", "list"}, {"pid", pid}, {"ver", "216"}, {"pkg", pkg}},
         "mode=list&"},
        {"time.php", "", folder + "time.php", {{"pid", pid}, {"ver", "216"}, {"pkg", pkg}}, "pid="},
        {"/zq" + pid + "/cgi/x.php?a=1",
         "",
         "http://svc.example//zq" + pid + "/cgi/x.php",
         {{"a", "1"}, {"pid", pid}, {"ver", "216"}, {"pkg", pkg}},
         "a=1&"},
        {"https://common.example/com/cgi/langpack.php?mode=check",
         "",
         "https://common.example/com/cgi/langpack.php",
         {{"mode", "check"}, {"pid", pid}, {"ver", "216"}, {"pkg", pkg}},
         "mode=check&"},
    };
    for (const Case& c : cases) {
        const std::string url = Build(c.cgi, c.userId);
        EXPECT_EQ(url.substr(0, url.find('?')), c.path) << c.cgi;
        const Envelope e = Read(url + "&" + Stamp());
        EXPECT_EQ(e.error, "") << c.cgi;
        // Comparing whole maps also catches a parameter that should not be there. A map loses the
        // order, however, so the order is checked below on the readable form.
        EXPECT_EQ(e.params, c.params) << c.cgi;
        EXPECT_EQ(e.outer.at("log"), "222");
        EXPECT_EQ(e.outer.at("pkg"), pkg);
        // DecodeUrl takes the address without its stamp here and puts the block's text back behind
        // the "?". Only as many characters as firstInner holds are compared, since standard
        // parameters follow.
        const std::string readable = TovelBase::DecodeUrl(String::FromUtf8(url)).ToUtf8();
        EXPECT_EQ(readable.substr(readable.find('?') + 1, c.firstInner.size()), c.firstInner)
            << readable;
    }
}

TEST_F(Builder, DigestsCoverTheBlockTextAndTheBareBody) {
    const ByteArray body = Bytes("body bytes");
    const std::string url = Build("save.php?x=1", "5", body);
    const Envelope e = Read(url + "&" + Stamp(), "POST", {body.begin(), body.end()});
    EXPECT_EQ(e.error, "");
    std::string b64;
    ASSERT_TRUE(sweetshop::server::FormDecode(e.outer.count("_1") ? e.outer.at("_1") : "", b64));
    // Cuts the escaped text out of the address itself: it starts 3 characters after the start of
    // "_1=", and the length drops the same 3. This relies on _2 coming directly after _1.
    const std::string raw1 =
        url.substr(url.find("_1=") + 3, url.find("&_2=") - url.find("_1=") - 3);
    // The allowed set holds only upper-case hex digits, so a lower-case escape such as %4a would
    // fail as surely as an unescaped letter.
    EXPECT_EQ(raw1.find_first_not_of("%0123456789ABCDEF"),
              std::string::npos);  // every character escaped
    EXPECT_EQ(e.outer.at("_2"),
              tovel::vanta::util::MD5::GetValue(Bytes(e.outer.at("_1"))).ToUtf8());
    // The digest is compared with the body as given to the builder, although Read has sent the
    // decoder four bytes more.
    EXPECT_EQ(e.outer.at("_3"), tovel::vanta::util::MD5::GetValue(body).ToUtf8());
}

TEST_F(Builder, GoldenAddressesOfEachShape) {
    struct Case {
        const char* shape;
        std::string url;
        std::string golden;
        std::string plain;  // in the readable form
    };
    const ByteArray body = Bytes("abc");
    // Taken once and joined to every address below, so that all cases share one stamp.
    const std::string ts = Stamp();
    EXPECT_EQ(ts, "_ts=20260101090000");  // Tokyo, the fixed clock
    // The last case calls MakeUrl directly because Build always uses version 216 and the
    // svc.example host. Its readable form keeps _3, which is why the expected text runs on to
    // "&_3=".
    const Case cases[] = {
        {"relative GET", Build("time.php", "123"), kGoldenGet,
         "?pid=101&ver=216&userid=123&pkg=jp.example.sweets&_ts="},
        {"relative POST", Build("gamedata.php&mode=set", "123", body), kGoldenPost,
         "?mode=set&pid=101"},
        {"common host", Build("http://common.example/com/cgi/coin.php?c=JP"), kGoldenCommon,
         "coin.php?c=JP&pid=101"},
        {"absolute host", Build("https://backup.example/cgi/server.php?pid=91"), kGoldenAbsolute,
         "server.php?pid=91&ver=216"},
        {"other host",
         TovelBase::MakeUrl(nullptr, 100, String(u""), String(u"http://other.example/"),
                            String(u"cloud.php?k=v"), body)
             .ToUtf8(),
         kGoldenOther, "cloud.php?k=v&pid=101&ver=100&pkg=jp.example.sweets&_3="},
    };
    for (const Case& c : cases) {
        const std::string sent = c.url + "&" + ts;
        EXPECT_EQ(sent, c.golden) << c.shape;
        // Only an address built with a body has _3, so its presence decides both the method and
        // whether the bytes "abc" go to the decoder.
        const bool post = c.url.find("_3=") != std::string::npos;
        const Envelope e =
            Read(sent, post ? "POST" : "GET",
                 post ? std::vector<uint8_t>{'a', 'b', 'c'} : std::vector<uint8_t>{});
        EXPECT_EQ(e.error, "") << c.shape;
        // The readable form: the caller's parameters in plain text, no _2, hl or log, pkg once.
        const std::string readable = TovelBase::DecodeUrl(String::FromUtf8(sent)).ToUtf8();
        EXPECT_NE(readable.find(c.plain), std::string::npos) << readable;
        EXPECT_EQ(readable.find("_2="), std::string::npos) << readable;
        EXPECT_EQ(readable.find("hl="), std::string::npos) << readable;
        EXPECT_EQ(readable.find("log="), std::string::npos) << readable;
        const size_t pkg = readable.find("pkg=jp.example.sweets");
        // This has to stop the test on failure: npos + 1 wraps round to 0, and the search for a
        // second "pkg=" would then start at the beginning.
        ASSERT_NE(pkg, std::string::npos) << readable;
        EXPECT_EQ(readable.find("pkg=", pkg + 1), std::string::npos) << readable;
        EXPECT_NE(readable.find(ts), std::string::npos) << readable;
    }
}

TEST(MaskUrl, HidesIdsAndBlocksButKeepsNames) {
    // The value is replaced by "***" whatever its length, and the name stays readable. Here
    // userid, _1, load and keyword1 are hidden, while pid, n, the host and the path pass through
    // unchanged.
    const String url(
        u"https://h/x/save.php?pid=91&userid=123&_1=%41%42&load=c0de.bin&keyword1=k&n=2");
    EXPECT_EQ(tovel::vanta::net::MaskUrl(url).ToUtf8(),
              "https://h/x/save.php?pid=91&userid=***&_1=***&load=***&keyword1=***&n=2");
}

}  // namespace
}  // namespace nettest

namespace nettest {
namespace {

// Only Encode depends on the debug flag: it returns an empty text when the flag is off. Decode is
// called at the end with the flag off again and must still give the text back.
TEST(TovelBase, TheDevelopmentCoderRoundTripsInDebugBuildsOnly) {
    const String text(u"開発 text");
    Config::DEBUG = false;
    EXPECT_EQ(TovelBase::Encode(text).ToUtf8(), "");
    Config::DEBUG = true;
    const std::string numbers = TovelBase::Encode(text).ToUtf8();
    Config::DEBUG = false;
    std::vector<int32_t> values;
    // Encode returns decimal numbers separated by commas. For "12,7" the first round reads 12 and
    // moves to index 3; the second finds no comma, reads 7 to the end and sets the index to the
    // size, which ends the loop.
    for (size_t at = 0; at < numbers.size();) {
        const size_t comma = numbers.find(',', at);
        values.push_back(std::stoi(numbers.substr(at, comma - at)));
        at = comma == std::string::npos ? numbers.size() : comma + 1;
    }
    core::JArray<int32_t> array(int32_t(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        // Each number stands for one byte, so it has to lie between 0 and 255 although the array
        // holds 32-bit integers.
        EXPECT_GE(values[i], 0);
        EXPECT_LE(values[i], 255);
        array[int32_t(i)] = values[i];
    }
    EXPECT_EQ(TovelBase::Decode(array).ToUtf8(), text.ToUtf8());
}

TEST(TovelBase, TheCommonHostIsChosenOnceByTheBuild) {
    tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
    s.commonHostDevelopment = String(u"https://com-dev.example/");
    s.commonHostPublic = String(u"https://com.example/");
    tovel::common::cfg::OverrideBuildSettings(s);
    const bool debug = Config::DEBUG;
    for (bool d : {true, false}) {
        Config::DEBUG = d;
        // Forgets the host chosen before, so that the next GetCommonServer chooses again with the
        // flag just set.
        TovelBase::ResetCommonServer();
        EXPECT_EQ(TovelBase::GetCommonServer().ToUtf8(),
                  d ? "https://com-dev.example/" : "https://com.example/");
        // The flag is flipped without a reset, and the answer must stay as it was. This shows that
        // the host is remembered and not worked out on each call.
        Config::DEBUG = !d;
        EXPECT_EQ(TovelBase::GetCommonServer().ToUtf8(),
                  d ? "https://com-dev.example/" : "https://com.example/");
    }
    Config::DEBUG = debug;
    // Drops the host chosen from the overridden settings; otherwise later tests would still be
    // given one of the example addresses.
    TovelBase::ResetCommonServer();
    tovel::common::cfg::RestoreBuildSettings();
}

}  // namespace
}  // namespace nettest

namespace nettest {
namespace {

// The service form of the builder reads the service's host, version, id,
// log levels and address hook.
TEST(TovelBase, TheServiceFormReadsTheService) {
    struct Service : tovel::vanta::net::UrlService {
        String GetHost() override { return String(u"http://svc.example/"); }
        int32_t GetAppliVersion() override { return 216; }
        String GetUserIdText() override { return String(u"42"); }
        // The level counts only when the method returns true. The name arrives without folder,
        // extension and query, so "sub/ranking.php?m=1" has to come in as "ranking" to get log=3.
        bool GetCgiLogLevel(const String& bare, int32_t& level) override {
            if (!bare.Equals(String(u"ranking")))
                return false;
            level = 3;
            return true;
        }
        // The hook's return value becomes the final address. The CGI it is given already has the
        // standard parameters joined on, still in plain text, which is what the test checks
        // through seen.
        String Proc_changeUrl(const String& url, const String& cgi) override {
            seen = cgi.ToUtf8();
            return url.Replace(String(u"svc.example"), String(u"changed.example"));
        }
        std::string seen;
    } service;
    const std::string url =
        TovelBase::MakeUrl(service, String(u"sub/ranking.php?m=1"), ByteArray()).ToUtf8();
    EXPECT_EQ(url.rfind("http://changed.example/android/zq", 0), 0u) << url;
    EXPECT_NE(url.find("&log=3&"), std::string::npos) << url;
    EXPECT_EQ(service.seen.rfind("sub/ranking.php?m=1&pid=", 0), 0u) << service.seen;
    // The user id travels inside the block, so it can be found only after decoding.
    const std::string readable = TovelBase::DecodeUrl(String::FromUtf8(url)).ToUtf8();
    EXPECT_NE(readable.find("userid=42"), std::string::npos) << readable;
    // The service returns false for "time", so the log level falls back to 222.
    const std::string other =
        TovelBase::MakeUrl(service, String(u"time.php"), ByteArray()).ToUtf8();
    EXPECT_NE(other.find("&log=222&"), std::string::npos) << other;
}

}  // namespace
}  // namespace nettest
