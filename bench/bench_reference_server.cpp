// The reference server program's service under load: 8 and 64 clients at
// once, each keeping its connection or opening one a request, asking a
// player's friend list through a sound envelope; the median, the 99th
// percentile and the slowest request per case, and the new-connection cost
// beside keep-alive. Then the service's memory after three 100 MB bodies.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

#include "framework/core/String.h"
#include "framework/net/TovelBase.h"
#include "tests/server/ServiceProgram.h"

namespace {

namespace fs = std::filesystem;
using sweetshop::server::ProgramOptions;
using sweetshop::server::ServiceProgram;

// A request as the game sends it: the client's own builder, and the clock
// stamp the exchange appends.
std::string Path(const std::string& origin, const std::string& userid, const std::string& cgi) {
    const core::String url = tovel::vanta::net::TovelBase::MakeUrl(
        nullptr, 216, core::String::FromUtf8(userid), core::String::FromUtf8(origin),
        core::String::FromUtf8(cgi), core::ByteArray());
    const std::string u = url.ToUtf8();
    return u.substr(origin.size()) + "&_ts=20270101000000";
}

// Starts the service on an empty folder and prepares the one request that the load sends: two
// players log in, register and become friends, and path then asks for the first one's friend list.
struct Rig {
    Rig() : folder(fs::temp_directory_path() / ("bench_service_" + std::to_string(::getpid()))) {
        // A folder left behind by an earlier process with the same id would bring old players into
        // the service.
        fs::remove_all(folder);
        program = std::make_unique<ServiceProgram>(folder, ProgramOptions());
        httplib::Client c(program->Origin());
        // Two players who are friends; the load asks the first one's list.
        std::string ids[2][2];
        for (auto& id : ids) {
            // The reply is split into lines, and the fourth and fifth are kept as the player's two
            // ids. A failed request leaves no lines, and both ids are then empty.
            const auto r = c.Get(Path(program->Origin(), "", "login.php?c=JP&r=0").c_str());
            std::vector<std::string> lines;
            size_t at = 0;
            while (r && at < r->body.size()) {
                const size_t n = r->body.find('\n', at);
                // On the last line n is npos. The length is then far too large, substr cuts it at
                // the end of the body, and the next statement moves at to the end so that the loop
                // stops.
                lines.push_back(r->body.substr(at, n - at));
                at = n == std::string::npos ? r->body.size() : n + 1;
            }
            id[0] = lines.size() > 4 ? lines[3] : "";
            id[1] = lines.size() > 4 ? lines[4] : "";
        }
        user = ids[0][0];
        const std::string o = program->Origin();
        // The order matters: both players must be registered before the second applies to the
        // first, and the first can approve only after that. A player sends requests under the
        // first id and is named by others through the second.
        c.Get(Path(o, ids[0][0], "friend/regist_friend.php?name=A&m=1").c_str());
        c.Get(Path(o, ids[1][0], "friend/regist_friend.php?name=B&m=1").c_str());
        c.Get(Path(o, ids[1][0], "friend/friend_apply.php?friendid=" + ids[0][1]).c_str());
        c.Get(Path(o, ids[0][0], "friend/friend_approve.php?friendid=" + ids[1][1]).c_str());
        path = Path(o, user, "friend/friend_get.php");
    }
    // The program is stopped before its folder is removed. Left to the member destructors, it
    // would still be running while its files were deleted.
    ~Rig() {
        program.reset();
        fs::remove_all(folder);
    }
    fs::path folder;
    std::unique_ptr<ServiceProgram> program;
    std::string user, path;
};

// The rig is built on first use and then shared by all cases, so they meet the same service and
// the same players. It lives until the process exits.
Rig& TheRig() {
    static Rig rig;
    return rig;
}

// Sorts the caller's vector in place and picks one sample without interpolating. With ten samples,
// 0.5 gives index 5, the upper of the middle two; the clamp keeps a p of 1 at index 9 instead of
// 10.
double Percentile(std::vector<double>& v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// Args: clients, keep-alive (1) or a new connection a request (0).
void FriendListUnderLoad(benchmark::State& state) {
    // The rig is fetched before the timing loop, so the first case does not count the start of the
    // service.
    Rig& rig = TheRig();
    const int clients = int(state.range(0));
    const bool keep = state.range(1) == 1;
    constexpr int kPerClient = 100;
    std::vector<double> all;
    int64_t failed = 0;
    for (auto _ : state) {
        // Each thread appends only to its own vector, so the samples need no lock; they are merged
        // after all threads have joined.
        std::vector<std::vector<double>> took(static_cast<size_t>(clients));
        std::atomic<int64_t> bad{0};
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            // The index c is captured by value because the loop changes it while earlier threads
            // run. The rest is captured by reference and outlives the threads, which are joined
            // within the same iteration.
            threads.emplace_back([&, c] {
                httplib::Client client(rig.program->Origin());
                client.set_keep_alive(keep);
                client.set_read_timeout(10, 0);
                // Threads wait here until every client exists, so the requests overlap from the
                // first one on instead of the early threads running nearly alone.
                ++ready;
                while (ready.load() < clients)
                    std::this_thread::yield();
                for (int i = 0; i < kPerClient; ++i) {
                    // The client connects inside Get, so without keep-alive each sample includes
                    // opening a connection; with it, normally only the first does.
                    const auto t0 = std::chrono::steady_clock::now();
                    const auto r = client.Get(rig.path.c_str());
                    const double ms = std::chrono::duration<double, std::milli>(
                                          std::chrono::steady_clock::now() - t0)
                                          .count();
                    // A request counts as good only with status 200 and a body that begins with
                    // OK. A bad one still adds its time to the samples.
                    if (!r || r->status != 200 || r->body.rfind("OK", 0) != 0)
                        ++bad;
                    took[size_t(c)].push_back(ms);
                }
            });
        }
        for (auto& t : threads)
            t.join();
        for (auto& t : took)
            all.insert(all.end(), t.begin(), t.end());
        failed += bad.load();
    }
    const double slowest = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
    const int64_t over = std::count_if(all.begin(), all.end(), [](double ms) { return ms > 100; });
    state.counters["median_ms"] = Percentile(all, 0.5);
    state.counters["p99_ms"] = Percentile(all, 0.99);
    state.counters["max_ms"] = slowest;
    state.counters["over_100ms"] = double(over);
    state.counters["failed"] = double(failed);
    state.counters["requests"] = double(all.size());
    const double median = Percentile(all, 0.5);
    std::printf(
        "%2d clients, %-15s median %.2f ms, p99 %.2f ms, slowest %.2f ms, %lld over 100 ms\n",
        clients, keep ? "keep-alive" : "new connections", median, Percentile(all, 0.99), slowest,
        static_cast<long long>(over));
    // The peer of each load: a new connection a request beside keep-alive.
    static std::map<int, double> keptMedian;
    // The map outlives the call, and each keep-alive case is registered before its counterpart. If
    // a filter leaves the keep-alive case out, no ratio is printed. Medians of 1.5 ms and 0.5 ms
    // would print 3.00.
    if (keep)
        keptMedian[clients] = median;
    else if (keptMedian.count(clients) && keptMedian[clients] > 0)
        std::printf("%2d clients: new connections / keep-alive median = %.2f\n", clients,
                    median / keptMedian[clients]);
}
// Three iterations of 100 requests per client give 2,400 samples for 8 clients and 19,200 for 64.
// Real time is used because the requests run in other threads while this one waits in join.
BENCHMARK(FriendListUnderLoad)
    ->Args({8, 1})
    ->Args({8, 0})
    ->Args({64, 1})
    ->Args({64, 0})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The second number in statm is the resident size in pages, hence the multiplication by the page
// size. It covers this whole process, benchmark included, and is 0 if the file cannot be read.
int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * int64_t(::sysconf(_SC_PAGESIZE));
}

// Three 100 MB bodies streamed at the service from a 64 KiB buffer (the
// client holds none of them): the resident size before and after.
void MemoryAfterThreeLargeBodies(benchmark::State& state) {
    Rig& rig = TheRig();
    const std::string& post = rig.path;  // the limit is met before any route
    constexpr int64_t kBody = 100ll << 20;
    const std::string chunk(64 << 10, 'x');
    int64_t before = 0, after = 0, refused = 0;
    for (auto _ : state) {
        before = ResidentBytes();
        for (int i = 0; i < 3; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(uint16_t(rig.program->Server().Port()));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                ::close(fd);
                // A client that cannot connect is skipped, which shows as fewer than three in
                // refused_413.
                continue;
            }
            const std::string head = "POST " + post +
                                     " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                     "application/octet-stream\r\nContent-Length: " +
                                     std::to_string(kBody) + "\r\n\r\n";
            (void)::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
            for (int64_t sent = 0; sent < kBody;) {
                // MSG_NOSIGNAL makes a send on a connection closed by the service return an error.
                // Without it, SIGPIPE would end the benchmark. The body is 1,600 times the 64 KiB
                // chunk.
                const ssize_t n = ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
                if (n <= 0)
                    break;  // refused: the service closed the connection
                sent += n;
            }
            char reply[256] = {};
            // One byte of the zeroed buffer is never filled, so the reply is always terminated
            // when it is turned into a string. A closed connection or an error adds nothing to the
            // refused count.
            const ssize_t got = ::recv(fd, reply, sizeof reply - 1, 0);
            refused += got > 0 && std::string(reply).find(" 413 ") != std::string::npos;
            ::close(fd);
        }
        after = ResidentBytes();
    }
    state.counters["before_mb"] = double(before) / (1 << 20);
    state.counters["after_mb"] = double(after) / (1 << 20);
    state.counters["growth_mb"] = double(after - before) / (1 << 20);
    state.counters["refused_413"] = double(refused);
    std::printf(
        "three 100 MB bodies: resident %.1f MB before, %.1f MB after (%+.1f MB), %lld "
        "refused with 413\n",
        double(before) / (1 << 20), double(after) / (1 << 20), double(after - before) / (1 << 20),
        static_cast<long long>(refused));
}
BENCHMARK(MemoryAfterThreeLargeBodies)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
