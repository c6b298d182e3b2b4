// Replies lost on the way: a proxy before the reference server passes every
// request on and, while armed, closes the client's connection before a byte
// of the reply reaches it. The server must see each request once per try, and
// a queued record once per try across a retry and a restart.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/app/Dialog.h"
#include "tests/framework/net/ServiceRig.h"

namespace nettest {
namespace {

using tovel::vanta::ui::Dialog;

// One acceptor thread takes connections and gives each a pump thread of its own, which relays
// bytes both ways on loopback. The test's thread shares two atomics with them: drops_, the number
// of replies still to lose, and stop_, which each loop looks at between polls of at most 50 ms, so
// the destructor can join them all.
class LostReplyProxy {
  public:
    // Keeps the number after the last colon, so the colon of the scheme does not matter: an origin
    // ending in ":8080" gives 8080. The host part is not used, as Pump connects to loopback.
    explicit LostReplyProxy(const std::string& upstreamOrigin)
        : upstream_(std::stoi(upstreamOrigin.substr(upstreamOrigin.rfind(':') + 1))) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        // sin_port is still 0 here, so the system picks a free port on bind, and getsockname
        // writes it back into a for port_.
        if (bind(listen_, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(listen_, 16) != 0 ||
            getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            ADD_FAILURE() << "no proxy port";
        port_ = ntohs(a.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }
    ~LostReplyProxy() {
        stop_ = true;
        // The acceptor goes first: it appends to pumps_ without a lock, so the vector may be
        // walked here once that thread has ended. The listening socket is closed last, when no
        // thread polls it any more.
        acceptor_.join();
        for (std::thread& t : pumps_)
            t.join();
        close(listen_);
    }
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The next n replies never reach the client.
    void DropReplies(int n) { drops_ = n; }

  private:
    void Accept() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                continue;
            const int client = accept(listen_, nullptr, nullptr);
            if (client < 0)
                continue;
            pumps_.emplace_back([this, client] { Pump(client); });
        }
    }
    // Takes one drop if there is one left. A failed exchange reloads n, so with drops_ at 1 and
    // two pumps asking, one swaps 1 for 0 and returns true, while the other sees 0 and returns
    // false; the count does not pass below zero.
    bool TakeDrop() {
        int n = drops_;
        while (n > 0 && !drops_.compare_exchange_weak(n, n - 1)) {
        }
        return n > 0;
    }
    void Pump(int client) {
        const int up = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(upstream_));
        bool asked = false;  // request bytes went up since the last reply bytes came down
        if (connect(up, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            char buf[16384];
            while (!stop_) {
                pollfd p[2] = {{client, POLLIN, 0}, {up, POLLIN, 0}};
                if (poll(p, 2, 50) <= 0)
                    continue;
                if (p[0].revents) {
                    const ssize_t n = recv(client, buf, sizeof buf, 0);
                    // MSG_NOSIGNAL turns a write to a closed peer into an error return; a SIGPIPE
                    // would end the whole test program.
                    if (n <= 0 || send(up, buf, size_t(n), MSG_NOSIGNAL) != n)
                        break;
                    asked = true;
                }
                if (p[1].revents) {
                    const ssize_t n = recv(up, buf, sizeof buf, 0);
                    if (n <= 0)
                        break;
                    // The first bytes of a reply: lost, with the connection.
                    if (asked && TakeDrop())
                        break;
                    // The rest of this reply passes without asking for a drop. Otherwise a reply
                    // arriving in two reads could use up a drop meant for a later one, or be cut
                    // in its middle.
                    asked = false;
                    if (send(client, buf, size_t(n), MSG_NOSIGNAL) != n)
                        break;
                }
            }
        }
        close(up);
        close(client);
    }

    int upstream_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> drops_{0};
    std::thread acceptor_;
    std::vector<std::thread> pumps_;  // the acceptor's own
};

size_t Seen(sweetshop::server::ReferenceServer& server, const std::string& route) {
    size_t n = 0;
    for (const Envelope& e : server.Requests())
        n += e.route == route;
    return n;
}

TEST(LostReply, TheServerSeesEachRequestOncePerTry) {
    NetRig net;
    // With the retry off, a lost reply comes out of Connect as an exception and no dialog is
    // asked.
    Http::IsRetryEnable = false;
    LostReplyProxy proxy(net.Server().Origin());
    net.Server().Handle("t.php", [](const Envelope&) { return Reply{sweetshop::server::Ok("y")}; });
    auto url = [&](const std::string& cgi, const ByteArray& body) {
        return TovelBase::MakeUrl(nullptr, 216, String(u""), String::FromUtf8(proxy.Origin() + "/"),
                                  String::FromUtf8(cgi), body);
    };
    struct Case {
        const char* name;
        bool post;
    };
    for (const Case c : {Case{"GET", false}, Case{"POST", true}}) {
        SCOPED_TRACE(c.name);
        net.Server().ClearRequests();
        const ByteArray body = c.post ? Bytes("record") : ByteArray();
        // A first exchange leaves a connection a client could keep for the next.
        EXPECT_EQ(Text(net.OnWorker([&] { return Http::Connect(url("t.php", body), body, true); })),
                  "y");
        proxy.DropReplies(1);
        bool failed = false;
        try {
            net.OnWorker([&] { return Http::Connect(url("t.php", body), body, true); });
        } catch (const core::Exception&) {
            failed = true;
        }
        EXPECT_TRUE(failed) << "a lost reply was made up for unseen";
        // The first exchange and the lost try make 2. A client that quietly sent again on a new
        // connection would make it 3.
        EXPECT_EQ(Seen(net.Server(), "t.php"), 2u);

        // The player's retry is one more try, and one more request.
        Http::IsRetryEnable = true;
        net.Host().Phone().AnswerDialog(Dialog::BUTTON_YES);
        proxy.DropReplies(1);
        EXPECT_EQ(Text(net.OnWorker([&] { return Http::Connect(url("t.php", body), body, true); })),
                  "y");
        Http::IsRetryEnable = false;
        // Two from before, the try whose reply was lost and the one after the player's yes.
        EXPECT_EQ(Seen(net.Server(), "t.php"), 4u);
    }
}

// The service's saves as the disk holds them.
struct SavedCopies {
    std::mutex mu;
    ByteArray last;
};

TEST(LostReply, ACoinLogReachesTheServerOncePerTryAcrossARetryAndARestart) {
    ServiceRig rig;
    LostReplyProxy proxy(rig.Origin());
    const String via = String::FromUtf8(proxy.Origin());
    tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
    // The coin log has a host setting of its own, so it must point at the proxy as well, or its
    // reply could not be dropped.
    s.commonHostDevelopment = s.commonHostPublic = s.coinLogHost = via + u"/";
    tovel::common::cfg::OverrideBuildSettings(s);
    TovelBase::ResetCommonServer();
    std::vector<std::string> posts;
    std::mutex postsMu;
    rig.Server().Handle("com/cgi/coin.php", [&](const Envelope& e) {
        std::lock_guard lock(postsMu);
        posts.emplace_back(e.body.begin(), e.body.end());
        return Reply{sweetshop::server::Ok()};
    });
    auto sent = [&] {
        std::lock_guard lock(postsMu);
        return posts;
    };
    SavedCopies disk;
    rig.service.onSave = [&] {
        const ByteArray b = rig.service.Write();
        std::lock_guard lock(disk.mu);
        disk.last = b;
    };
    rig.service.Init(216, via, via, ByteArray(), 0);
    rig.OnWorker([&] { rig.service.ConnectLogin(false, false); });
    ASSERT_EQ(rig.service.GetUserId().ToUtf8(), "1234");

    // One coin-ledger entry, queued by the save path and saved with the service.
    const int64_t t = 1798729200000;
    rig.service.SendCoinLog({TovelBase::CoinEntry{t + 1000, 7}}, true);
    ASSERT_EQ(rig.service.GetAsyncConnectNum(), 1);
    rig.service.Save();

    proxy.DropReplies(1);
    rig.OnWorker([] { TovelBase::ExecuteAsyncConnects(); });
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(rig.service.GetAsyncConnectNum(), 1) << "a lost reply is a failed try";

    // The one drop is used up, so this reply arrives and the entry leaves the queue. The two
    // bodies must match byte for byte, as the second try carries the same record.
    rig.OnWorker([] { TovelBase::ExecuteAsyncConnects(); });
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0], sent()[1]);
    EXPECT_EQ(rig.service.GetAsyncConnectNum(), 0);

    // The program again, from what was saved last: nothing left to send.
    ByteArray saved;
    {
        std::lock_guard lock(disk.mu);
        saved = disk.last;
    }
    Recorder next;
    TovelBase::SetInstance(&next);
    next.Init(216, via, via, saved, 0);
    // Save ran above while the entry was still queued, so an empty queue here means that a later
    // save was made after the send; from the older copy the record would go out a third time.
    EXPECT_EQ(next.GetAsyncConnectNum(), 0);
    rig.OnWorker([&] { next.ConnectLogin(false, false); });
    rig.OnWorker([] { TovelBase::ExecuteAsyncConnects(); });
    EXPECT_EQ(sent().size(), 2u);
    // next is destroyed before rig, so the instance goes back to the service that outlives it.
    TovelBase::SetInstance(&rig.service);
}

}  // namespace
}  // namespace nettest
