// The reference server as a program, for ./dev run: answers the service CGIs
// the game reaches on 127.0.0.1 until stopped, printing its origin first.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "framework/resource/ResourceSettings.h"
#include "tests/server/ReferenceServer.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
}

int main() {
    std::signal(SIGINT, [](int) { gStop = 1; });
    std::signal(SIGTERM, [](int) { gStop = 1; });
    using sweetshop::server::Envelope;
    using sweetshop::server::Reply;
    sweetshop::server::ReferenceServer server(tovel::vanta::util::ResourceSettings::QueryKey());
    server.Handle("time.php", [](const Envelope&) {
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        return Reply{sweetshop::server::Ok(std::to_string(now.count()))};
    });
    server.Handle("version.php",
                  [](const Envelope&) { return Reply{sweetshop::server::Ok("216")}; });
    std::printf("%s\n", server.Origin().c_str());
    std::fflush(stdout);
    while (!gStop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
