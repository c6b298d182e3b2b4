// The exchange against the reference server: requests, the reply contract,
// server faults, the retry dialog, the per-thread records and Interrupt.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>

#include "framework/app/Dialog.h"
#include "framework/core/TovelException.h"
#include "tests/framework/net/NetRig.h"

namespace nettest {
namespace {

using tovel::vanta::ui::Dialog;

// What a failed exchange left: the failure's message and the thread's record.
struct Failure {
    // kind is the exception's class name. code and url come from the record of the thread that
    // called Failed, so when the exchange ran inside OnWorker they don't describe it; the cases
    // that check the worker's code read it in a lambda on the worker.
    std::string kind, message;
    int32_t code = 0;
    std::string url;
};

// The reply a case sets for the server's thread to give.
template <class T>
class NextReply {
  public:
    explicit NextReply(T first = T()) : value_(std::move(first)) {}
    // The test thread assigns while the server's thread may be in Get, so both take the lock.
    NextReply& operator=(T value) {
        std::lock_guard g(lock_);
        value_ = std::move(value);
        return *this;
    }
    // Returns a copy, so the handler can go on using the reply after the lock is released and the
    // next case has been set.
    T Get() const {
        std::lock_guard g(lock_);
        return value_;
    }

  private:
    mutable std::mutex lock_;
    T value_;
};

// Runs f and turns a core::Exception into a Failure; an empty optional means f returned normally.
// Exceptions of other types pass through and reach the test itself.
template <class F>
std::optional<Failure> Failed(F&& f) {
    try {
        f();
    } catch (const core::Exception& e) {
        return Failure{e.ClassName(), e.Message().ToUtf8(), Http::GetErrorCode(),
                       Http::GetErrorUrl().ToUtf8()};
    }
    return std::nullopt;
}

TEST(Http, GetAndPostReachTheServerThroughTheEnvelope) {
    NetRig net;
    // Echoes parameter a and the body with a bar between them, so one string shows that both
    // arrived: a=2 with the body "caller" gives "2|caller".
    net.Server().Handle("echo.php", [](const Envelope& e) {
        return Reply{sweetshop::server::Ok(e.params.at("a") + "|" +
                                           std::string(e.body.begin(), e.body.end()))};
    });
    EXPECT_EQ(Text(net.OnWorker(
                  [&] { return Http::Connect(net.Url("echo.php?a=x y"), ByteArray(), true); })),
              "x y|");
    const ByteArray body = Bytes("caller");
    // The parameter follows the script name with & here and with ? above; both forms must yield a.
    // The body makes this one a POST, where the empty body above went out as a GET.
    EXPECT_EQ(Text(net.OnWorker(
                  [&] { return Http::Connect(net.Url("echo.php&a=2", body), body, true); })),
              "2|caller");
    EXPECT_EQ(Text(body), "caller");  // the mark went on a copy
    const auto seen = net.Server().Requests();
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[1].method, "POST");
    for (const Envelope& e : seen) {
        EXPECT_EQ(e.error, "") << e.path;
        EXPECT_TRUE(e.block);
        EXPECT_EQ(e.params.at("pid"), std::to_string(Config::PID));
    }
    // Without the mark the same body is refused: the 4 bytes 49 96 02 D2 were all it added.
    const auto f = Failed([&] {
        // The last false leaves the end mark off; the false before it is the split flag, as in the
        // other calls.
        net.OnWorker(
            [&] { return Http::Connect(net.Url("echo.php&a=3", body), body, true, false, false); });
    });
    ASSERT_TRUE(f);
    // The refused request is still recorded by the server, with the reason in error, and is the
    // latest entry.
    EXPECT_EQ(net.Server().Requests().back().error, "end mark missing");
}

const std::string kServerError = "サーバーエラーが発生しました。";

TEST(Http, AnExchangeIsUnderWayUntilItsReplyIsRead) {
    NetRig net;
    // Starts at -1 so that a handler that never ran can't be mistaken for a count of 0.
    std::atomic<int32_t> seenByServer{-1};
    net.Server().Handle("slow.php", [&](const Envelope&) {
        // Read on the server's thread while the client still waits for its reply, so the exchange
        // must be counted at this point.
        seenByServer = Http::ExchangesUnderWay();
        return Reply{sweetshop::server::Ok(), Fault::Delay, 200};
    });
    EXPECT_FALSE(Failed([&] {
        net.OnWorker([&] { return Http::Connect(net.Url("slow.php"), ByteArray(), true); });
    }));
    EXPECT_EQ(seenByServer.load(), 1);
    EXPECT_EQ(Http::ExchangesUnderWay(), 0);
}

TEST(Http, RepliesFollowTheContract) {
    NetRig net;
    NextReply<std::string> next;
    net.Server().Handle("r.php", [&](const Envelope&) { return Reply{next.Get()}; });
    struct Case {
        std::string reply;
        bool check, split;
        std::vector<std::string> blocks;  // when it succeeds
        int32_t code;                     // when it fails (0: success)
        std::string text;                 // the error text
    };
    // The lengths are passed explicitly because a plain literal would end at its first zero byte.
    // These are 4-byte block sizes with the high byte first: 3 and 0.
    const std::string be3 = std::string("\0\0\0\3", 4), be0 = std::string(4, '\0');
    // A bare OK gives one empty block unsplit and no blocks when split. Split, a size of 3, "abc"
    // and a size of 0 give "abc" and an empty block. After NG comes a numeric code, then the text:
    // "first|second" is stored with a line break for the bar. Without a number the code is -98,
    // and <b> becomes (b). With check off, even an NG reply comes back whole as data.
    const Case cases[] = {
        {"OK", true, false, {""}, 0, ""},
        {"OK", true, true, {}, 0, ""},
        {"OK\x7fpayload", true, false, {"payload"}, 0, ""},
        {"NG\n2\nfirst|second", true, false, {}, 2, "first\nsecond"},
        {"NG\nabc<b>", true, false, {}, -98, "abc(b)"},
        {"NG\n2\nx", false, false, {"NG\n2\nx"}, 0, ""},
        {"OK\n" + be3 + "abc" + be0, true, true, {"abc", ""}, 0, ""},
        {"O", true, false, {}, -98, ""},
        // The server's own words reach the player; bytes that are no text
        // never do.
        {"NG\n3\nただいまメンテナンス中です", true, false, {}, 3, "ただいまメンテナンス中です"},
        {std::string("\x9f\x12\xfe\0A\n\xc3(\x7f", 10), true, false, {}, -98, kServerError},
        {"NG\n5\nbad\x01text", true, false, {}, 5, kServerError},
        {"NG\n5\n\xed\xa0\x80", true, false, {}, 5, kServerError},
    };
    for (const Case& c : cases) {
        next = c.reply;
        std::vector<std::string> got;
        std::string text2;
        const auto f = Failed([&] {
            net.OnWorker([&] {
                // The raw text has to be read on the worker, whose record it is; the rethrow then
                // lets Failed see the same failure.
                try {
                    for (const ByteArray& b :
                         Http::Connect(net.Url("r.php"), ByteArray(), c.check, c.split))
                        got.push_back(Text(b));
                } catch (...) {
                    text2 = Http::GetErrorText2().ToUtf8();
                    throw;
                }
                return 0;
            });
        });
        if (c.code == 0) {
            EXPECT_FALSE(f) << c.reply;
            EXPECT_EQ(got, c.blocks) << c.reply;
            continue;
        }
        ASSERT_TRUE(f) << c.reply;
        // One byte is too short for the two-letter status, so the message reports the size instead
        // of "http error". The checks below are for the other replies.
        if (c.reply == "O") {
            EXPECT_EQ(f->message, "response 1 bytes");
            continue;
        }
        EXPECT_EQ(f->message, "http error") << c.reply;
        // GetErrorText2 keeps the reply as it came, with NG, code and bar, while GetErrorText
        // below gives the version for the player.
        if (c.text != kServerError) {
            EXPECT_EQ(text2, c.reply);
        }
        // Repeats the exchange and reads the record in the same lambda, since the record belongs
        // to the thread that made the exchange. The exception is swallowed because only what it
        // left behind matters here.
        net.OnWorker([&] {
            try {
                Http::Connect(net.Url("r.php"), ByteArray(), true);
            } catch (...) {
            }
            EXPECT_EQ(Http::GetErrorCode(), c.code) << c.reply;
            EXPECT_EQ(Http::GetErrorText().ToUtf8(), c.text) << c.reply;
            return 0;
        });
    }
}

TEST(Http, TheScoreQueryIsAnsweredWithoutTheServer) {
    NetRig net;
    const ByteArray r = net.OnWorker(
        [&] { return Http::Connect(net.Url("get_score.php?m=1"), ByteArray(), true); });
    // The status line stays in this answer, unlike a server's OK reply, which is returned without
    // it.
    EXPECT_EQ(Text(r), "OK\n0,0");
    EXPECT_TRUE(net.Server().Requests().empty());
}

// A port bound but never listening refuses every connection; holding it
// keeps parallel tests from taking it between the pick and the connect.
class RefusingPort {
  public:
    // The zeroed address leaves the port at 0, so the system picks a free one; getsockname then
    // tells which, in network byte order.
    RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int Port() const { return port_; }

  private:
    int fd_;
    int port_ = 0;
};

TEST(Http, ServerFaultsFailWithTheirCause) {
    host::net::NetSettings small;
    // 256 * 1024 is 262144, the figure expected in the oversized case's message.
    small.maxReplyBytes = 256 * 1024;
    NetRig net(small);
    const RefusingPort closed;
    NextReply<Reply> next;
    net.Server().Handle("f.php", [&](const Envelope&) { return next.Get(); });
    const std::string ok = sweetshop::server::Ok(std::string(1000, 'b'));
    struct Case {
        const char* name;
        Reply reply;
        std::string origin;         // another place to send it, or empty
        // message is a part of the expected text, not the whole; an empty one matches any message.
        std::string kind, message;  // the failure
    };
    // The two block cases reach the parser as good OK replies. The first announces 0x0a, 10 bytes,
    // with only 3 present; the second's size is -2 when read as signed. "onnect" leaves out the
    // first letter so that its case doesn't matter.
    const Case cases[] = {
        {"delayed", {ok, Fault::Delay, 2000}, "", "IOException", "timeout"},
        {"refused",
         {ok},
         "http://127.0.0.1:" + std::to_string(closed.Port()),
         "IOException",
         "onnect"},
        {"dropped", {ok, Fault::Drop}, "", "IOException", "transfer closed"},
        {"short", {ok, Fault::ShortBody}, "", "IOException", "100 bytes remaining"},
        {"not http", {ok}, net.Server().NotHttpOrigin(), "IOException", ""},
        {"status 500", {ok, Fault::Status500}, "", "IOException", "HTTP status 500"},
        {"oversized",
         {ok, Fault::Oversize, 0, 8u << 20},
         "",
         "IOException",
         "reply larger than 262144 bytes"},
        {"block past the end",
         {"OK\n" + std::string("\0\0\0\x0a", 4) + "abc"},
         "",
         "EndOfStreamException",
         ""},
        {"negative block",
         {"OK\n" + std::string("\xff\xff\xff\xfe", 4) + "abc"},
         "",
         "EndOfStreamException",
         ""},
    };
    for (const Case& c : cases) {
        next = c.reply;
        // Only the delayed reply may meet the timeout: a loaded machine must
        // not turn the other faults into timeouts.
        HttpSettings::timeoutMillis = c.reply.fault == Fault::Delay ? 300 : 30000;
        String url = net.Url("f.php");
        // Only the origin is swapped, so the path and parameters of the request stay as net.Url
        // built them.
        if (!c.origin.empty())
            url = url.Replace(String::FromUtf8(net.Server().Origin()), String::FromUtf8(c.origin));
        const auto f = Failed([&] {
            // Split is on because the block sizes are only looked at when the reply is cut into
            // blocks.
            net.OnWorker([&] { return Http::Connect(url, ByteArray(), true, true).size(); });
        });
        ASSERT_TRUE(f) << c.name;
        EXPECT_EQ(f->kind, c.kind) << c.name << ": " << f->message;
        EXPECT_NE(f->message.find(c.message), std::string::npos) << c.name << ": " << f->message;
        net.OnWorker([&] {
            EXPECT_EQ(Http::GetErrorCode(), -98) << c.name;  // the worker's own record
            return 0;
        });
    }
    // The server had 8 MiB to send; writing less shows that the client hung up at its limit and
    // didn't read it all first.
    EXPECT_LT(net.Server().OversizeWritten(), size_t(8u << 20));  // stopped while receiving
}

TEST(Http, NoInternetFailsBeforeAnyRequest) {
    NetRig net;
    Config::INTERNET = false;
    const auto f = Failed(
        [&] { net.OnWorker([&] { return Http::Connect(net.Url("x.php"), ByteArray(), true); }); });
    // Put back before the ASSERT, which would leave the test early and keep the network off for
    // the tests after it.
    Config::INTERNET = true;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->message, "インターネット通信は無効です！。Config.INTERNETを確認してください。");
    EXPECT_TRUE(net.Server().Requests().empty());
}

TEST(Http, RetryOffersTheDialogForTransportFailuresOnly) {
    NetRig net;
    HttpSettings::timeoutMillis = 150;
    Http::IsRetryEnable = true;
    // The 1000 ms delay outlasts the 150 ms timeout, so the first attempt and the retry both time
    // out.
    NextReply<Reply> next(Reply{sweetshop::server::Ok(), Fault::Delay, 1000});
    net.Server().Handle("t.php", [&](const Envelope&) { return next.Get(); });
    // The answers are used in order: yes to the first dialog causes the retry, no to the second
    // ends the exchange with the timeout.
    net.Host().Phone().AnswerDialog(Dialog::BUTTON_YES);
    net.Host().Phone().AnswerDialog(Dialog::BUTTON_NO);
    const auto start = std::chrono::steady_clock::now();
    const auto f = Failed(
        [&] { net.OnWorker([&] { return Http::Connect(net.Url("t.php"), ByteArray(), true); }); });
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->message, "timeout");
    EXPECT_EQ(net.Server().Requests().size(), 2u);  // retried once
    // Two timeouts of 150 ms and a pause of 500 ms make at least 800 ms.
    EXPECT_GE(took,
              std::chrono::milliseconds(2 * 150 + 500));  // the pause before the second dialog
    int dialogs = 0;
    for (const std::string& line : net.Host().Phone().Log())
        dialogs += line == "dialog:接続確認";
    EXPECT_EQ(dialogs, 2);

    // A server error reply never offers it (an unscripted dialog fails the case).
    next = Reply{sweetshop::server::Ng(5, "no")};
    EXPECT_TRUE(Failed(
        [&] { net.OnWorker([&] { return Http::Connect(net.Url("t.php"), ByteArray(), true); }); }));

    // With the GUI dialog the error dialog opens and nothing is retried.
    std::vector<int32_t> opened;
    tovel::vanta::ui::AppHooks::Get().dialogFormStart =
        [&](int32_t type, const String&, const String&, const String&) { opened.push_back(type); };
    Config::GUI_DIALOG = true;
    next = Reply{sweetshop::server::Ok(), Fault::Delay, 1000};
    // Cleared so that the count of 1 below covers this exchange alone.
    net.Server().ClearRequests();
    EXPECT_TRUE(Failed(
        [&] { net.OnWorker([&] { return Http::Connect(net.Url("t.php"), ByteArray(), true); }); }));
    Config::GUI_DIALOG = false;
    EXPECT_EQ(opened, std::vector<int32_t>{Dialog::DIALOG_ERROR});
    EXPECT_EQ(net.Server().Requests().size(), 1u);
}

// A thread that runs tasks until told to stop, so that its record stays its own.
class Worker {
  public:
    explicit Worker(NetRig& net) : net_(net), thread_([this] { Loop(); }) {}
    ~Worker() {
        // An empty task, waited for like the others, so the thread is idle before it is told to
        // stop.
        Run([] {});
        {
            std::lock_guard lock(mu_);
            stop_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    // Blocks until the task has finished, which is why the stored lambda may refer to this call's
    // locals. There is one slot, so calls must not overlap. A task must not let an exception out:
    // it would leave the thread's function and end the process.
    void Run(std::function<void()> task) {
        std::promise<void> done;
        auto f = done.get_future();
        {
            std::lock_guard lock(mu_);
            task_ = [&] {
                task();
                done.set_value();
            };
        }
        cv_.notify_all();
        // Waits in 1 ms steps instead of blocking, because the exchange on the worker also needs
        // this thread to run the host.
        while (f.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            net_.Host().Run(1);  // the UI thread's part of an exchange
    }

  private:
    void Loop() {
        std::unique_lock lock(mu_);
        for (;;) {
            // The condition is tested before sleeping, so a task or stop set while the thread was
            // busy isn't missed.
            cv_.wait(lock, [this] { return stop_ || task_; });
            if (task_) {
                auto t = std::move(task_);
                // A moved-from std::function may still hold something, so the slot is emptied
                // explicitly or the wait could see a task again.
                task_ = nullptr;
                // The task runs unlocked, so the next Run can fill the slot while this one is
                // finishing.
                lock.unlock();
                t();
                lock.lock();
            } else if (stop_) {
                return;
            }
        }
    }
    std::mutex mu_;
    std::condition_variable cv_;
    std::function<void()> task_;
    bool stop_ = false;
    NetRig& net_;
    // Declared last so that the mutex, condition, slot and flag exist before Loop starts to use
    // them.
    std::thread thread_;
};

TEST(Http, EachThreadReadsOnlyItsOwnRecord) {
    NetRig net;
    std::vector<std::unique_ptr<Worker>> workers;
    for (int i = 0; i < 21; ++i)
        workers.push_back(std::make_unique<Worker>(net));
    // Twenty threads with a record each, the first one's a failure.
    Config::INTERNET = false;
    // Failed is used only to keep the exception inside the task; its result isn't needed.
    workers[0]->Run(
        [&] { Failed([&] { Http::Connect(String(u"http://127.0.0.1/x"), ByteArray(), true); }); });
    Config::INTERNET = true;
    // Workers 1 to 19 ask for the score, which is answered locally, so each gets a record without
    // any server. With the first worker's that makes 20.
    for (int i = 1; i < 20; ++i)
        workers[size_t(i)]->Run(
            [&] { Http::Connect(String(u"get_score.php"), ByteArray(), true); });
    EXPECT_EQ(Http::RecordCount(), 20);
    EXPECT_EQ(Http::GetErrorCode(), 0);  // this thread never asked: nobody else's error
    EXPECT_EQ(Http::GetErrorText().ToUtf8(), "");
    EXPECT_EQ(Http::GetErrorUrl().ToUtf8(), "");
    workers[0]->Run([] { EXPECT_EQ(Http::GetErrorCode(), -98); });
    // The 21st evicts the idle record nearest the back: the first thread's.
    workers[20]->Run([&] { Http::Connect(String(u"get_score.php"), ByteArray(), true); });
    EXPECT_EQ(Http::RecordCount(), 20);
    // The first worker read its record just before, yet lost it: reading doesn't protect a record
    // from eviction.
    workers[0]->Run([] { EXPECT_FALSE(Http::HasRecordOfThisThread()); });
    workers[1]->Run([] { EXPECT_TRUE(Http::HasRecordOfThisThread()); });
}

TEST(Http, InterruptEndsTheExchangeAtItsNextPoll) {
    NetRig net;
    Http::IsRetryEnable = true;  // and still no dialog
    std::atomic<bool> arrived{false};
    net.Server().Handle("slow.php", [&](const Envelope&) {
        arrived = true;
        return Reply{sweetshop::server::Ok(), Fault::Delay, 5000};
    });
    // Started directly instead of through OnWorker, so that this thread stays free to call
    // Interrupt during the exchange.
    auto worker = std::async(std::launch::async, [&] {
        return Failed([&] { Http::Connect(net.Url("slow.php"), ByteArray(), true); });
    });
    const auto start = std::chrono::steady_clock::now();
    while (worker.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        // Taking the flag back to false makes one arrival cause one Interrupt, and only once the
        // server has the request.
        if (arrived.exchange(false)) {
            EXPECT_EQ(Http::ExchangesUnderWay(), 1);
            Http::Interrupt();
        }
        net.Host().Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto f = worker.get();
    EXPECT_EQ(Http::ExchangesUnderWay(), 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind, "ThreadInterruptedException");
    EXPECT_EQ(f->message, "interrupted");
    // Under the 5 seconds the server holds its reply, so the exchange can't have ended by
    // receiving it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

}  // namespace
}  // namespace nettest
