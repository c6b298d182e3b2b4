// TLS peers, the secure address form, the support transfer on the server's
// support map, requests to other hosts, and what the log never shows.

#include <regex>

#include "framework/core/Hooks.h"
#include "framework/core/ResourceLoader.h"
#include "host/net/CurlWeb.h"
#include "tests/framework/net/NetRig.h"
#include "tests/server/TestPki.h"

namespace nettest {
namespace {

using sweetshop::server::MakePki;
using sweetshop::server::Pki;
using sweetshop::server::PkiOptions;
using tovel::common::cfg::BuildSettings;
using tovel::common::cfg::ConfigSettings;

host::net::NetSettings Trusting(const std::string& caFile) {
    host::net::NetSettings s;
    s.extraCaFile = caFile;
    return s;
}

// An empty result means the request succeeded; otherwise it is the exception's message. Connect
// runs on the rig's worker, and just core::Exception is caught, so a failure of another kind ends
// the test instead of passing for a refusal.
std::string FailureOf(NetRig& net, const String& url) {
    try {
        net.OnWorker([&] { return Http::Connect(url, ByteArray(), true); });
    } catch (const core::Exception& e) {
        return e.Message().ToUtf8();
    }
    return "";
}

TEST(Tls, OnlyAVerifiedPeerIsAnswered) {
    apptest::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/other");
    const Pki good = MakePki(dir.path());
    const Pki stranger = MakePki(dir.path() + "/other");
    std::filesystem::create_directories(dir.path() + "/old");
    // The cases for this server and the next trust the server's own authority, so an unknown
    // issuer cannot be the reason they are refused; the date or the name has to be.
    const Pki expired =
        MakePki(dir.path() + "/old", PkiOptions{.ip = "127.0.0.1", .dns = "", .expired = true});
    std::filesystem::create_directories(dir.path() + "/name");
    const Pki named =
        MakePki(dir.path() + "/name",
                PkiOptions{.ip = "127.0.0.1", .dns = "other.example", .expired = false});
    struct Case {
        const char* name;
        // A reference, so the Pki objects above have to outlive the table.
        const Pki& server;
        std::string trusted;
        bool ok;
    };
    const Case cases[] = {
        {"trusted authority", good, good.caFile, true},
        {"untrusted authority", good, stranger.caFile, false},
        {"expired certificate", expired, expired.caFile, false},
        {"certificate for another name", named, named.caFile, false},
    };
    for (const Case& c : cases) {
        // A new rig for each case starts the request count at zero and lets no earlier connection
        // or trust setting carry over.
        NetRig net(Trusting(c.trusted), &c.server.server);
        net.Server().Handle("t.php",
                            [](const Envelope&) { return Reply{sweetshop::server::Ok("yes")}; });
        const std::string failure = FailureOf(net, net.Url("t.php"));
        EXPECT_EQ(failure.empty(), c.ok) << c.name << ": " << failure;
        // A count of zero shows the refusal came before the request reached the server, not just
        // that the client threw the answer away.
        EXPECT_EQ(net.Server().Requests().size(), c.ok ? 1u : 0u) << c.name;
    }
}

TEST(Tls, SecureAddressesMapTheHostPairs) {
    // The edit is made on a copy of the current settings, so fields other than the two pairs keep
    // their values.
    ConfigSettings s = BuildSettings();
    s.httpsHostPairs[0] = {String(u"svc.example"), String(u"secure.example")};
    s.httpsHostPairs[1] = {String(u"old.example"), String(u"new.example")};
    tovel::common::cfg::OverrideBuildSettings(s);
    struct Case {
        bool https;
        const char16_t* url;
        std::string mapped;
    };
    const Case cases[] = {
        {false, u"http://svc.example/a", "http://svc.example/a"},
        {true, u"http://svc.example/a?b=http://old.example/",
         "https://secure.example/a?b=https://new.example/"},
        {true, u"https://other.example/x", "https://other.example/x"},
    };
    // HTTPS is shared by the whole process. The loop uses EXPECT, which does not return early, so
    // a mismatch still reaches the two restoring lines.
    const bool was = Config::HTTPS;
    for (const Case& c : cases) {
        Config::HTTPS = c.https;
        EXPECT_EQ(Http::GetHttpsUrl(String(std::u16string_view(c.url))).ToUtf8(), c.mapped);
    }
    Config::HTTPS = was;
    tovel::common::cfg::RestoreBuildSettings();
}

TEST(Tls, PlainAddressesLeaveOnlyForTheLoopback) {
    struct Case {
        std::string url;
        bool refused;
    };
    // Being refused does not depend on the scheme alone: a private address, an https address
    // without a host, a bare path and ftp to the loopback are all turned down, while the numeric,
    // named and bracketed IPv6 loopback forms are let through.
    const Case cases[] = {
        {"http://example.invalid/x.php", true},
        {"http://10.1.2.3/x.php", true},
        {"https://portal.example.invalid/x.php", true},
        {"https:///x.php", true},
        {"/android/zq101/cgi/x.php?a=1", true},
        {"ftp://127.0.0.1/x", true},
        {"http://127.0.0.1:9/x", false},
        {"http://localhost:9/x", false},
        {"http://[::1]:9/x", false},
    };
    host::net::CurlWeb web;
    for (const Case& c : cases) {
        auto r = web.Get(c.url);
        // A refusal is complete at once: no connection was tried.
        if (c.refused) {
            EXPECT_TRUE(r->IsDone()) << c.url;
            EXPECT_FALSE(r->Error().empty()) << c.url;
        }
        r->Dispose();
    }
    EXPECT_TRUE(host::net::IsLoopbackHost("127.8.9.10"));
    EXPECT_FALSE(host::net::IsLoopbackHost("128.0.0.1"));
    // The built-in hosts are empty: a service address fails without leaving.
    NetRig net;
    Config::HTTPS = true;
    const std::string failure = FailureOf(
        net, TovelBase::MakeUrl(nullptr, 216, String(u""), BuildSettings().serviceHostPublic,
                                String(u"time.php"), ByteArray()));
    EXPECT_FALSE(failure.empty());
    EXPECT_TRUE(net.Server().Requests().empty());
}

// The support host is the TLS reference server.
class Support : public ::testing::Test {
  protected:
    // The override waits for the constructor body because the support host needs the port, which
    // is known once net_ exists.
    Support() : pki_(MakePki(dir_.path())), net_(Trusting(pki_.caFile), &pki_.server) {
        ConfigSettings s = BuildSettings();
        s.supportHost = String::FromUtf8("127.0.0.1:" + std::to_string(net_.Server().Port()));
        tovel::common::cfg::OverrideBuildSettings(s);
        net_.Server().EnableSupport(BuildSettings().portalAccessSegment.ToUtf8());
    }
    // One test switches DEBUG on; resetting it here also covers a test that stops early at an
    // ASSERT.
    ~Support() override { Config::DEBUG = false; }

    // Copies the requests and then clears the server's list, so each call returns just what
    // arrived since the previous one. Call it after OnWorker has returned, or part of a transfer
    // may be missed.
    std::vector<Envelope> Pieces() {
        std::vector<Envelope> out;
        for (const Envelope& e : net_.Server().Requests())
            out.push_back(e);
        net_.Server().ClearRequests();
        return out;
    }
    // Reduces each request to one comparable line: the route after its first slash, the listed
    // parameters in this fixed order where present, and the body size for a POST. A one-byte
    // second piece reads "save.php file=save index=1 1". Parameters such as "name", which holds
    // the time, are left out.
    std::vector<std::string> Shape(const std::vector<Envelope>& seen) {
        std::vector<std::string> out;
        for (const Envelope& e : seen) {
            std::string s = e.route.substr(e.route.find('/') + 1);
            for (const char* k : {"file", "index", "size", "pos", "len", "delete"})
                if (e.params.count(k))
                    s += std::string(" ") + k + "=" + e.params.at(k);
            if (e.method == "POST")
                s += " " + std::to_string(e.body.size());
            out.push_back(s);
        }
        return out;
    }

    // Members are built in this order, and it matters: pki_ is made inside dir_, and net_ takes
    // the authority file and a pointer to the server part of pki_. Destruction runs the other way,
    // so the server goes first.
    apptest::TempDir dir_;
    Pki pki_;
    NetRig net_;
};

TEST_F(Support, UploadsInPiecesOfOneMebibyte) {
    const std::vector<std::string> noError;
    struct Case {
        int32_t size;
        std::vector<std::string> after;  // the pieces after "info"
    };
    // The sizes sit on the boundary: 1048576 bytes fill exactly one piece, one byte more needs a
    // second piece with index 1, and an empty save sends "info" alone.
    const Case cases[] = {
        {1048576, {"save.php file=save index=0 1048576"}},
        {1048577, {"save.php file=save index=0 1048576", "save.php file=save index=1 1"}},
        {0, {}},
    };
    for (const Case& c : cases) {
        tovel::vanta::util::Progress progress;
        // Starting at -1 means the 100 checked below must have been set by the upload, even when
        // there is no data.
        progress.SetValue(-1);
        net_.OnWorker([&] {
            TovelBase::SpOut(&progress, ByteArray(c.size), String(u"my shop"), String(u"note"),
                             nullptr);
            return 0;
        });
        const auto seen = Pieces();
        const auto shape = Shape(seen);
        ASSERT_FALSE(shape.empty());
        // The 27 characters stop just before the body size, which depends on the text of the info
        // block.
        EXPECT_EQ(shape[0].substr(0, 27), "save.php file=info index=0 ");
        EXPECT_EQ(std::vector<std::string>(shape.begin() + 1, shape.end()), c.after) << c.size;
        EXPECT_EQ(progress.Value(), 100);
        const std::string info(seen[0].body.begin(), seen[0].body.end());
        EXPECT_EQ(info.rfind("dev=", 0), 0u) << info;
        EXPECT_NE(info.find("\nver=216\n"), std::string::npos) << info;
        EXPECT_NE(info.find("\nlocale="), std::string::npos) << info;
        EXPECT_NE(info.find("note\n"), std::string::npos) << info;
        // The name starts with the time of the upload, so a pattern is matched, for example
        // "(2024.01.31_12.30.05) my shop".
        EXPECT_TRUE(
            std::regex_match(seen[0].params.at("name"),
                             std::regex(R"(\(\d{4}\.\d\d\.\d\d_\d\d\.\d\d\.\d\d\) my shop)")))
            << seen[0].params.at("name");
    }
    // A name of nothing but white space counts as none: the stamp stands alone, without a trailing
    // space.
    net_.OnWorker([&] {
        TovelBase::SpOut(ByteArray(1), String(u"\t  \t"), String(), nullptr);
        return 0;
    });
    const auto seen = Pieces();
    EXPECT_TRUE(std::regex_match(seen.at(0).params.at("name"),
                                 std::regex(R"(\(\d{4}\.\d\d\.\d\d_\d\d\.\d\d\.\d\d\))")));
}

TEST_F(Support, AnUploadAfterAFailureDescribesIt) {
    net_.Server().Handle("friend/get.php",
                         [](const Envelope&) { return Reply{sweetshop::server::Ng(204, "none")}; });
    const String url = net_.Url("friend/get.php");
    net_.OnWorker([&] {
        std::exception_ptr failure;
        try {
            Http::Connect(url, ByteArray(), true);
        } catch (...) {
            failure = std::current_exception();
        }
        TovelBase::SpOut(ByteArray(2), String(), String(), failure);
        return 0;
    });
    const auto seen = Pieces();
    ASSERT_EQ(seen.size(), 3u);  // the failed request, "info" and one piece
    EXPECT_EQ(seen[1].params.at("err"), "1");
    const std::string info(seen[1].body.begin(), seen[1].body.end());
    const size_t at = info.find("error=get,204\nTovelException");
    EXPECT_NE(at, std::string::npos) << info;
    // Comparing everything from "error=" to the end proves that nothing follows the message. The
    // "get" and 204 match the requested page and the code its handler answers.
    EXPECT_EQ(info.substr(at),
              "error=get,204\nTovelException: http error");  // no closing line feed
}

TEST_F(Support, DownloadsByCodeAndDeletesWhatItRead) {
    // One byte over a piece, so the download has to join two pieces; the varying fill makes
    // shifted or missing bytes show up in the comparison.
    std::vector<uint8_t> stored(1048577);
    for (size_t i = 0; i < stored.size(); ++i)
        stored[i] = uint8_t(i * 7);
    net_.Server().PutSupportFile("C0DE", stored);
    net_.Server().PutSupportFile("EMPTY", {});
    tovel::vanta::util::Progress progress;
    const ByteArray got =
        net_.OnWorker([&] { return TovelBase::SpIn(&progress, String(u"C0DE")); });
    EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.end()), stored);
    EXPECT_EQ(progress.Value(), 100);
    // The order is the point: ask the size, read each range, and delete last, once every byte has
    // arrived.
    EXPECT_EQ(Shape(Pieces()),
              (std::vector<std::string>{"save.php size=1", "save.php pos=0 len=1048576",
                                        "save.php pos=1048576 len=1", "save.php delete=C0DE.bin"}));
    EXPECT_FALSE(net_.Server().SupportFiles().count("C0DE"));

    // An unknown code gives an empty array instead of an exception, and neither a read nor a
    // delete follows.
    EXPECT_EQ(net_.OnWorker([&] { return TovelBase::SpIn(String(u"NONE")); }).size(),
              0);  // NG -200
    EXPECT_EQ(Shape(Pieces()), std::vector<std::string>{"save.php size=1"});
    // An empty file gives the same empty result, but it does exist, so it is deleted without a
    // read.
    EXPECT_EQ(net_.OnWorker([&] { return TovelBase::SpIn(String(u"EMPTY")); }).size(), 0);
    EXPECT_EQ(Shape(Pieces()),
              (std::vector<std::string>{"save.php size=1", "save.php delete=EMPTY.bin"}));

    // In debug mode another page is asked and no delete is sent, so the same code can be read
    // again.
    Config::DEBUG = true;
    net_.Server().PutSupportFile("DBG", {1, 2, 3});
    EXPECT_EQ(net_.OnWorker([&] { return TovelBase::SpIn(String(u"DBG")); }).size(), 3);
    EXPECT_EQ(Shape(Pieces()),
              (std::vector<std::string>{"save_debug.php size=1", "save_debug.php pos=0 len=3"}));
}

TEST_F(Support, APieceOfTheWrongLengthLosesNothing) {
    // The server answers the request for 10 bytes with 9, then with 11; too long has to fail just
    // as too short does.
    for (int delta : {-1, +1}) {
        net_.Server().PutSupportFile("C0DE", std::vector<uint8_t>(10, 9));
        net_.Server().SetSupportPieceDelta(delta);
        std::string failure;
        try {
            net_.OnWorker([&] { return TovelBase::SpIn(String(u"C0DE")); });
        } catch (const core::IOException& e) {
            failure = e.Message().ToUtf8();
        }
        EXPECT_NE(failure, "") << delta;
        EXPECT_EQ(Shape(Pieces()),
                  (std::vector<std::string>{"save.php size=1", "save.php pos=0 len=10"}));
        EXPECT_TRUE(net_.Server().SupportFiles().count("C0DE")) << delta;  // still on the server
    }
}

TEST_F(Support, AnotherHostGetsItsSlashAndTheBlock) {
    net_.Server().Handle("cloud.php", [](const Envelope& e) {
        return Reply{sweetshop::server::Ok(e.params.count("k") ? e.params.at("k") : "")};
    });
    // Neither the host nor the page below has a slash, so SConnect must put one between them.
    const String host = String::FromUtf8("127.0.0.1:" + std::to_string(net_.Server().Port()));
    const ByteArray body = Bytes("save");
    const ByteArray r =
        net_.OnWorker([&] { return TovelBase::SConnect(host, String(u"cloud.php?k=v"), body); });
    EXPECT_EQ(Text(r), "v");
    const auto seen = Pieces();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].error, "");
    EXPECT_EQ(seen[0].params.at("ver"), "100");
    EXPECT_TRUE(TovelBase::SConnect(host, String(), body).IsNull());
}

TEST_F(Support, TheLogNeverShowsIdsCodesOrBlocks) {
    struct Server : tovel::vanta::ui::ServerLink {
        void Finish() override {}
        bool IsLogin() override { return true; }
        int32_t GetAsyncConnectNum() override { return 0; }
        void ReadyConnection() override {}
        void ReleaseConnection() override {}
        void ExecuteAsyncConnects() override {}
        void Save() override {}
        String GetUserId() override { return String(u"8765309"); }
    } server;
    tovel::vanta::ui::AppHooks::Get().server = [&]() -> tovel::vanta::ui::ServerLink* {
        return &server;
    };
    // The hook is called from the worker while the vector belongs to the test's thread, hence the
    // lock.
    std::mutex mu;
    std::vector<std::string> lines;
    core::Hooks::Get().debugLog = [&](const String& line) {
        std::lock_guard lock(mu);
        lines.push_back(line.ToUtf8());
    };
    Config::PRINT = true;
    Config::TRACE_URL = true;
    net_.Server().PutSupportFile("SECRETCODE9", {1, 2});
    net_.Server().Handle("friend.php",
                         [](const Envelope&) { return Reply{sweetshop::server::Ng(204, "none")}; });
    const String url = TovelBase::MakeUrl(nullptr, 216, String(u"8765309"),
                                          String::FromUtf8(net_.Server().Origin() + "/"),
                                          String(u"friend.php?friendid=4242424"), ByteArray());
    // Three paths that handle secrets: an upload that reports a failure, a download by code, and a
    // request that the server rejects.
    net_.OnWorker([&] {
        TovelBase::SpOut(ByteArray(3), String(u"n"), String(u"i"),
                         std::make_exception_ptr(core::IOException(String(u"x"))));
        TovelBase::SpIn(String(u"SECRETCODE9"));
        try {
            Http::Connect(url, ByteArray(), true);
        } catch (...) {
        }
        return 0;
    });
    Config::PRINT = false;
    Config::TRACE_URL = false;
    core::Hooks::Reset();
    // Twelve characters after "_1=" are enough to recognise the block, even if a log line were to
    // cut it short.
    const std::string block = url.ToUtf8().substr(url.ToUtf8().find("_1=") + 3, 12);
    ASSERT_FALSE(lines.empty());
    bool traced = false;
    for (const std::string& line : lines) {
        traced |= line.find("[URL] ") != std::string::npos;
        for (const std::string& secret :
             {std::string("8765309"), std::string("4242424"), std::string("SECRETCODE9"), block})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // Without a traced address, the absence of secrets above would prove nothing.
    EXPECT_TRUE(traced);
}

}  // namespace
}  // namespace nettest
