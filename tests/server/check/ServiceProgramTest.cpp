// The reference server program's service in process: a player per login,
// the envelope as its only credential, everything kept across a restart on
// the same data folder, the batch, and its limits on bodies and on slow or
// idle clients.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/app/MyConfig.h"
#include "framework/core/Base64.h"
#include "framework/core/MD5.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/ResourceSettings.h"
#include "tests/server/Envelope.h"
#include "tests/server/ServiceProgram.h"

namespace sweetshop::server {
namespace {

namespace fs = std::filesystem;

// The MD5 digest of the bytes as lower-case hex, high half first: a byte 0x4F becomes "4f".
std::string Hex(const std::string& s) {
    const auto d =
        tovel::vanta::util::MD5::Digest(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : d) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Escapes every byte, letters too ("A" becomes "%41"), so the '+', '/' and '=' of Base64 reach the
// server unchanged. The unsigned char matters: a byte of 0x80 or more would otherwise widen to a
// negative int and print as more than two digits.
std::string Escape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        char b[4];
        std::snprintf(b, sizeof b, "%%%02X", c);
        out += b;
    }
    return out;
}

// A request as the client builds one: the parameters scrambled into `_1`,
// the digests, then the plain parameters.
struct Ask {
    std::string route;
    std::map<std::string, std::string> inner;
    std::string plain;  // more plain parameters, "&a=b"
    // When false, the inner parameters go out in plain text with no block and no digests.
    bool block = true;
    // Sends a well-formed digest of other text, so that the comparison fails and not the parsing.
    bool badDigest = false;
    // The body before Send adds its tail; the `_3` digest is taken over this text.
    std::string body;
    bool post = false;
};

Ask Make(std::string route, std::map<std::string, std::string> inner, std::string plain = "",
         bool block = true, bool badDigest = false, std::string body = "", bool post = false) {
    Ask a;
    a.route = std::move(route);
    a.inner = std::move(inner);
    a.plain = std::move(plain);
    a.block = block;
    a.badDigest = badDigest;
    a.body = std::move(body);
    a.post = post;
    return a;
}

struct Answer {
    int status = 0;
    std::string body;
    // Reads the number on the second line: "NG\n6\n..." gives 6. A body without a line break gives
    // -9999, so a failed connection, whose body is empty, does not pass for OK or for an expected
    // code.
    int Code() const {  // the NG code, 0 for OK
        if (body.rfind("OK", 0) == 0)
            return 0;
        const size_t a = body.find('\n');
        return a == std::string::npos ? -9999 : std::atoi(body.c_str() + a + 1);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        size_t at = 0;
        // The `<=` lets a last empty line through: "OK\n" gives "OK" and "", and an empty body
        // gives one empty line.
        while (at <= body.size()) {
            const size_t n = body.find('\n', at);
            out.push_back(body.substr(at, n == std::string::npos ? std::string::npos : n - at));
            if (n == std::string::npos)
                break;
            at = n + 1;
        }
        return out;
    }
};

std::string Query(const Ask& a) {
    std::string text;
    for (const auto& [k, v] : a.inner)
        text += "&" + k + "=" + v;
    if (!a.block)
        return text.substr(text.empty() ? 0 : 1) + a.plain;
    const auto key = tovel::vanta::util::ResourceSettings::QueryKey();
    // Drops the leading '&' that the loop put before the first parameter. The text is then
    // scrambled in place, so this copy is no longer readable afterwards.
    std::string scrambled = text.empty() ? text : text.substr(1);
    tovel::vanta::util::Encrypter::Scramble(reinterpret_cast<uint8_t*>(scrambled.data()),
                                            scrambled.size(), key.data(), 3);
    const core::ByteArray bytes = core::ByteArray::CopyOf(
        reinterpret_cast<const uint8_t*>(scrambled.data()), int32_t(scrambled.size()));
    const std::string b64 = tovel::vanta::util::Base64::Encode(bytes).ToUtf8();
    // The digest covers the Base64 text before it is percent-escaped, which is the form the server
    // has once it decodes the query.
    std::string q = "_1=" + Escape(b64) + "&_2=" + (a.badDigest ? Hex(b64 + "x") : Hex(b64));
    if (a.post)
        q += "&_3=" + Hex(a.body);
    // The extra plain parameters come after the block and outside its digest, which lets a test
    // put a second userid beside the one inside.
    return q + "&hl=ja&log=222&pkg=test&_ts=20270101000000" + a.plain;
}

// Runs a ServiceProgram on a data folder together with a client for it. `program` must stay
// declared before `client`: members are built in that order, and the client needs the program's
// origin.
class Service {
  public:
    explicit Service(const fs::path& data, ServerOptions o = ProgramOptions())
        : program(data, o), client(program.Origin()) {
        client.set_read_timeout(10, 0);
    }
    Answer Send(const Ask& a) {
        const std::string path = (a.route.rfind("com/", 0) == 0
                                      ? "/"
                                      : "/zq" + std::to_string(cfg::GameSettings().pid) + "/cgi/") +
                                 a.route + "?" + Query(a);
        // Four fixed bytes follow the body on the wire, while `_3` is the digest of the body
        // without them.
        httplib::Result r =
            a.post ? client.Post(path.c_str(), a.body + std::string("\x49\x96\x02\xD2"),
                                 "application/octet-stream")
                   : client.Get(path.c_str());
        // A request that got no reply becomes status -1, which no HTTP reply has.
        return r ? Answer{r->status, r->body} : Answer{-1, ""};
    }
    struct Ids {
        std::string user, friendId;
    };
    // An empty userid asks for a new player; a given one logs that player in again. The ids are
    // the fourth and fifth lines of the reply. The check is EXPECT because ASSERT cannot be used
    // in a function that returns a value, so a failed login yields empty ids.
    Ids Login(const std::string& userid = "") {
        Ask a = Make("login.php", {{"c", "JP"}, {"r", "0"}});
        if (!userid.empty())
            a.inner["userid"] = userid;
        const Answer r = Send(a);
        const auto l = r.Lines();
        EXPECT_EQ(r.Code(), 0) << r.body;
        return l.size() >= 5 ? Ids{l[3], l[4]} : Ids{};
    }
    Answer As(const std::string& user, const std::string& route,
              std::map<std::string, std::string> more = {}) {
        // Overwrites any userid in `more`, so a test that needs a forged or missing id builds its
        // request with Make.
        more["userid"] = user;
        return Send(Make(route, more));
    }
    ServiceProgram program;
    httplib::Client client;
};

// A data folder for one test. The process id keeps parallel runs apart and the counter keeps the
// tests of one run apart. Declare it before the Service, so that the service is gone before the
// folder is deleted.
struct Folder {
    Folder()
        : path(fs::temp_directory_path() /
               ("service_" + std::to_string(::getpid()) + "_" + std::to_string(counter++))) {
        // An earlier process may have had the same id and left its folder behind; its players
        // would spoil the test.
        fs::remove_all(path);
    }
    ~Folder() { fs::remove_all(path); }
    static inline int counter = 0;
    fs::path path;
};

TEST(ServiceProgram, EachLoginIsItsOwnPlayerAndARestartKeepsPlayersFriendsAndScores) {
    Folder data;
    // Declared outside the block so that the ids outlast the first service. The closing brace
    // destroys that service, and the second one starts on what is in the folder.
    Service::Ids ann, bea;
    {
        Service s(data.path);
        ann = s.Login();
        bea = s.Login();
        ASSERT_FALSE(ann.user.empty());
        EXPECT_NE(ann.user, bea.user);
        EXPECT_NE(ann.friendId, bea.friendId);
        // A returning player is recognised by the id it was given.
        EXPECT_EQ(s.Login(ann.user).friendId, ann.friendId);
        ASSERT_EQ(s.As(ann.user, "friend/regist_friend.php", {{"name", "Ann"}, {"m", "60"}}).Code(),
                  0);
        ASSERT_EQ(s.As(bea.user, "friend/regist_friend.php", {{"name", "Bea"}, {"m", "5"}}).Code(),
                  0);
        // The same request twice shows the states in turn: 0 for the first, 202 while it is
        // pending. After the approval, applying the other way gives 203 for an existing friend,
        // and an id that was not handed out gives 204.
        ASSERT_EQ(s.As(bea.user, "friend/friend_apply.php", {{"friendid", ann.friendId}}).Code(),
                  0);
        EXPECT_EQ(s.As(bea.user, "friend/friend_apply.php", {{"friendid", ann.friendId}}).Code(),
                  202);
        ASSERT_EQ(s.As(ann.user, "friend/friend_approve.php", {{"friendid", bea.friendId}}).Code(),
                  0);
        EXPECT_EQ(s.As(ann.user, "friend/friend_apply.php", {{"friendid", bea.friendId}}).Code(),
                  203);
        EXPECT_EQ(s.As(ann.user, "friend/friend_apply.php", {{"friendid", "999999999"}}).Code(),
                  204);
        ASSERT_EQ(
            s.As(bea.user, "regist_score.php", {{"m", "1"}, {"s", "50000"}, {"r", "0"}}).Code(), 0);
    }
    Service s(data.path);
    EXPECT_EQ(s.Login(ann.user).friendId, ann.friendId);
    EXPECT_EQ(s.Login(bea.user).friendId, bea.friendId);
    const Answer list = s.As(ann.user, "friend/friend_get.php");
    // Finds the name and the 5 sent as "m" before the restart, so both the friendship and the
    // profile were kept.
    EXPECT_NE(list.body.find(bea.friendId + "|Bea|3|5|"), std::string::npos) << list.body;
    const Answer week = s.As(ann.user, "ranking.php", {{"m", "1"}, {"r", "1"}, {"p", "0"}});
    // The ranking carries names in Base64, while the friend list has them as plain text.
    const std::string bea64 = tovel::vanta::util::Base64::Encode(core::String(u"Bea")).ToUtf8();
    EXPECT_NE(week.body.find("1|50000|" + bea64), std::string::npos) << week.body;
    // A new player after the restart takes an id of its own.
    const Service::Ids cy = s.Login();
    EXPECT_NE(cy.user, ann.user);
    EXPECT_NE(cy.user, bea.user);
}

TEST(ServiceProgram, AMissingOrForgedIdABrokenOrMissingBlockAndAnotherPlayersIdAreRefused) {
    Folder data;
    Service s(data.path);
    const Service::Ids ann = s.Login(), bea = s.Login();
    ASSERT_EQ(s.As(ann.user, "friend/regist_friend.php", {{"name", "Ann"}}).Code(), 0);
    const std::string rename = "friend/regist_friend.php";
    // The expected codes fall into groups: 5 when the block or the id in it is missing, 6 when the
    // id is unknown or contradicted by one beside the block, 3 when the digest does not match. Ann
    // is registered first, so the refusals of requests with her id do not come from a player that
    // is missing.
    struct Case {
        const char* what;
        Ask ask;
        int code;
    } cases[] = {
        {"no block", Make(rename, {{"userid", ann.user}, {"name", "X"}}, "", false), 5},
        {"no user id in the block", Make(rename, {{"name", "X"}}), 5},
        {"a forged user id", Make(rename, {{"userid", "424242"}, {"name", "X"}}), 6},
        {"another player's id beside the block",
         Make(rename, {{"userid", ann.user}, {"name", "X"}}, "&userid=" + bea.user), 6},
        {"a wrong block digest",
         Make(rename, {{"userid", ann.user}, {"name", "X"}}, "", true, true), 3},
        {"a login without a block", Make("login.php", {{"userid", ann.user}}, "", false), 5},
        {"a login with a forged id", Make("login.php", {{"userid", "424242"}}), 6},
        {"a backup of a player that does not exist",
         Make("cgi/savedata.php", {{"userid", "424242"}}, "", true, false, "data", true), 6},
        {"a path trick as the user id", Make(rename, {{"userid", "../7001"}, {"name", "X"}}), 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.Send(c.ask).Code(), c.code) << c.what;
    // Nothing was renamed: Bea still finds Ann as Ann.
    const Answer found = s.As(bea.user, "friend/regist_friend.php", {{"name", "Bea"}});
    ASSERT_EQ(found.Code(), 0);
    const Answer search = s.As(bea.user, "friend/friend_search.php", {{"friendid", ann.friendId}});
    // The bars on both sides make this match the whole name field and not a part of another one.
    EXPECT_NE(search.body.find("|Ann|"), std::string::npos) << search.body;
}

TEST(ServiceProgram, ABatchAnswersEachCommandAsIfSentAloneInOrder) {
    Folder data;
    Service s(data.path);
    const Service::Ids ann = s.Login();
    ASSERT_EQ(s.As(ann.user, "friend/regist_friend.php", {{"name", "Ann"}}).Code(), 0);
    const std::string pid = std::to_string(cfg::GameSettings().pid);
    const auto cmd = [&](const Ask& a) {
        // Each command is a full URL with its own block and digests. The host is not this
        // server's, yet the answers are expected from this service.
        return "http://elsewhere/zq" + pid + "/cgi/" + a.route + "?" + Query(a);
    };
    const std::vector<std::string> urls = {
        cmd(Make("version.php", {{"ver", "216"}})),
        cmd(Make("friend/friend_search.php", {{"userid", "424242"}, {"friendid", ann.friendId}})),
        cmd(Make("friend/regist_friend.php", {{"userid", ann.user}}))};
    std::string body;
    // Appends a number as four bytes, highest first: 3 becomes 00 00 00 03. The cast to char keeps
    // the low eight bits of each shift.
    const auto be32 = [&](uint32_t n) {
        for (int shift : {24, 16, 8, 0})
            body += char(n >> shift);
    };
    // The body is a count and then, for each command, the URL's length, the URL and four 0xFF
    // bytes.
    be32(uint32_t(urls.size()));
    for (const std::string& u : urls) {
        be32(uint32_t(u.size()));
        body += u;
        be32(0xFFFFFFFFu);
    }
    Ask batch = Make("batch.php", {{"userid", ann.user}});
    batch.post = true;
    batch.body = body;
    const Answer r = s.Send(batch);
    ASSERT_EQ(r.Code(), 0) << r.body;
    std::vector<std::string> blocks;
    // Starts at 3 to step over "OK\n". Each answer is a 4-byte length and its text: "OK\n216" has
    // length 6, so the next one starts at 3 + 4 + 6 = 13. The uint8_t casts stop a byte of 0x80 or
    // more from being widened as a negative number.
    for (size_t at = 3; at + 4 <= r.body.size();) {
        const uint32_t n = uint32_t(uint8_t(r.body[at])) << 24 |
                           uint32_t(uint8_t(r.body[at + 1])) << 16 |
                           uint32_t(uint8_t(r.body[at + 2])) << 8 | uint8_t(r.body[at + 3]);
        blocks.push_back(r.body.substr(at + 4, n));
        at += 4 + n;
    }
    // Must be an ASSERT, since the lines below index three blocks.
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0], "OK\n216");
    EXPECT_EQ((Answer{200, blocks[1]}.Code()), 6);  // the forged id, refused inside the batch too
    EXPECT_EQ(blocks[2], "OK\n");
}

// Opens a bare TCP connection to the loopback address and sends nothing, which an HTTP client
// would not do. Returns -1 on failure; otherwise the caller closes the descriptor.
int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST(ServiceProgram, AnOversizedBodyIsRefusedUnreadAndSlowOrIdleClientsDoNotStopTheOthers) {
    Folder data;
    ServerOptions o = ProgramOptions();
    // Both limits are cut to one second so that the wait at the end of the test stays short.
    o.readTimeoutMillis = 1000;
    o.idleMillis = 1000;
    Service s(data.path, o);
    const Service::Ids ann = s.Login();
    Ask big = Make("cgi/savedata.php", {{"userid", ann.user}});
    big.post = true;
    // One byte over the limit. The refusal is an HTTP status, not an NG code, so the test looks at
    // `status` and not at Code().
    big.body.assign(o.maxBody + 1, 'x');
    EXPECT_EQ(s.Send(big).status, 413);

    // Five hundred connections that never send, and one that sends a byte
    // now and then (both ends of each are this process's).
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    // The 501 connections take 1002 descriptors, as both ends are in this process, and a common
    // soft limit is 1024. The limit is raised towards 2048 as far as the hard limit allows and is
    // not lowered if it is higher already.
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 2048));
    ::setrlimit(RLIMIT_NOFILE, &files);
    std::vector<int> idle;
    for (int i = 0; i < 500; ++i)
        idle.push_back(Connect(s.program.Server().Port()));
    const int slow = Connect(s.program.Server().Port());
    (void)::send(slow, "G", 1, MSG_NOSIGNAL);
    for (int round = 0; round < 3; ++round) {
        const auto t0 = std::chrono::steady_clock::now();
        // A new client each round means a new connection, which has to find a free worker while
        // the idle ones are still open. The time measured includes connecting and must stay under
        // 500 ms, half the read timeout, so waiting for an idle client to time out would fail the
        // test.
        httplib::Client other(s.program.Origin());
        other.set_read_timeout(10, 0);
        const auto r = other.Get(
            ("/zq" + std::to_string(cfg::GameSettings().pid) + "/cgi/version.php").c_str());
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - t0)
                            .count();
        ASSERT_TRUE(r);
        // Enough workers wait beside the idle ones: no one waits for a timeout.
        EXPECT_LT(ms, o.readTimeoutMillis / 2) << "round " << round;
        (void)::send(slow, "E", 1, MSG_NOSIGNAL);
    }
    // Each idle connection is closed by the server within its read timeout.
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * o.readTimeoutMillis + 500));
    int closed = 0;
    for (int fd : idle) {
        char b;
        // A recv of 0 means that the server closed its end. MSG_DONTWAIT makes a connection still
        // open return -1 at once instead of blocking. A connection that failed to open is -1 and
        // is not counted, so it fails the final comparison too.
        closed += fd >= 0 && ::recv(fd, &b, 1, MSG_DONTWAIT) == 0;
        ::close(fd);
    }
    ::close(slow);
    EXPECT_EQ(closed, int(idle.size()));
}

}  // namespace
}  // namespace sweetshop::server
