// The HTTP client as the program's start-up connects it: the game's own
// requests reach the reference server from a worker while the game runs.

#include <future>

#include "framework/core/Config.h"
#include "framework/net/Http.h"
#include "framework/resource/ResourceSettings.h"
#include "game/boot/Main.h"
#include "tests/game/main/GameRun.h"
#include "tests/server/ReferenceServer.h"

namespace sweetshop::test {
namespace {

using tovel::common::cfg::Config;

template <class F>
auto OnWorker(GameRun& run, F fn) {
    auto done = std::async(std::launch::async, std::move(fn));
    for (int i = 0;
         i < 20000 && done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready; ++i)
        run.host->Run(1);
    return done.get();
}

TEST(HttpClientRun, TheGamesRequestsReachTheServer) {
    server::ReferenceServer server(tovel::vanta::util::ResourceSettings::QueryKey());
    server.Handle("php/get_time.php",
                  [](const server::Envelope&) { return server::Reply{"1767225600123"}; });
    Assets assets;
    GameRun run(assets, {}, nullptr, 300, 0, true);
    run.host->Run(5);
    Config::HTTPS = false;  // the plain loopback server
    Config::URL_PHP = core::String::FromUtf8(server.Origin() + "/php/");
    EXPECT_EQ(OnWorker(run, [] { return AppData::GetNowServerTime(); }), 1767225600123);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/php/get_time.php");
    EXPECT_EQ(server.Requests()[0].outer.count("_ts"), 1u);

    // The score query never leaves; a failure lands in the worker's own record.
    const auto score = OnWorker(run, [] { return AppData::CgiGetScore(u"1"); });
    EXPECT_EQ(std::string(score.begin(), score.end()), "OK\n0,0");
    Config::URL_PHP = core::String(u"http://example.invalid/php/");
    const auto after = OnWorker(run, [] {
        try {
            AppData::GetNowServerTime();
        } catch (const std::exception&) {
        }
        return std::make_pair(tovel::vanta::net::Http::GetErrorCode(),
                              tovel::vanta::net::Http::GetErrorUrl().ToUtf8());
    });
    EXPECT_EQ(after.first, -98);
    EXPECT_EQ(after.second.rfind("http://example.invalid/php/get_time.php?_ts=", 0), 0u)
        << after.second;
    EXPECT_EQ(tovel::vanta::net::Http::GetErrorCode(), 0);  // this thread made none
    EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace sweetshop::test
