// The HTTP client: building a service address, reading a split reply, and a
// loopback GET through the whole exchange while the headless host runs frames.

#include <benchmark/benchmark.h>

#include <future>
#include <thread>

#include "framework/net/Http.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/ResourceSettings.h"
#include "tests/framework/app/AppRig.h"
#include "tests/server/ReferenceServer.h"

namespace {

using core::ByteArray;
using core::String;
using tovel::vanta::net::Http;
using tovel::vanta::net::HttpObject;
using tovel::vanta::net::TovelBase;

// The query of 1,024 characters and the 4,096-byte body are built once, outside the timing; the
// two short Strings are made anew in each pass and so are timed with MakeUrl.
void MakeUrlWithBothDigests(benchmark::State& state) {
    const String cgi = String(u"gamedata.php?mode=set&v=") + String(1000, u'x');
    const ByteArray body(4096);
    for (auto _ : state)
        benchmark::DoNotOptimize(TovelBase::MakeUrl(nullptr, 216, String(u"12345678"),
                                                    String(u"http://svc.example/"), cgi, body));
}
BENCHMARK(MakeUrlWithBothDigests);

void ReadSplitReply(benchmark::State& state) {
    std::vector<uint8_t> reply = {'O', 'K', '\n'};
    // Whole-number division gives 1,048 bytes a part, so the reply is 3 + 1,000 * (4 + 1,048) =
    // 1,052,003 bytes.
    const uint32_t n = 1048576 / 1000;
    for (int i = 0; i < 1000; ++i) {
        // Each part's length goes first, high byte first: 1,048 becomes 0, 0, 4, 24.
        reply.insert(reply.end(),
                     {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
        // The fill byte wraps, so part 256 holds zeros again, like part 0.
        reply.insert(reply.end(), n, uint8_t(i));
    }
    HttpObject http(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(http.ReadReply(reply.data(), reply.size(), true, true));
}
BENCHMARK(ReadSplitReply)->Unit(benchmark::kMicrosecond);

void LoopbackGet(benchmark::State& state) {
    sweetshop::server::ReferenceServer server(tovel::vanta::util::ResourceSettings::QueryKey());
    server.Handle("get.php", [](const sweetshop::server::Envelope&) {
        return sweetshop::server::Reply{sweetshop::server::Ok(std::string(1024, 'g'))};
    });
    host::headless::HeadlessOptions o;
    o.network = true;
    apptest::Rig rig(o);
    rig.host->Run(1);
    tovel::common::cfg::Config::HTTPS = false;
    const String url =
        TovelBase::MakeUrl(nullptr, 216, String(u""), String::FromUtf8(server.Origin() + "/"),
                           String(u"get.php"), ByteArray());
    for (auto _ : state) {
        // The explicit async policy matters: a deferred task would never report ready, and the
        // polling loop below would not end. Capturing url by reference holds because get()
        // finishes the task within the same pass.
        auto done =
            std::async(std::launch::async, [&] { return Http::Connect(url, ByteArray(), true); });
        while (done.wait_for(std::chrono::microseconds(0)) != std::future_status::ready)
            rig.host->Run(1);  // unpaced frames on the virtual clock
        benchmark::DoNotOptimize(done.get());
    }
}
// Wall time is used because the exchange runs on another thread, which this thread's CPU time
// would miss.
BENCHMARK(LoopbackGet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
