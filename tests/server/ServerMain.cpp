// The reference server as a program, for ./dev run: answers the service CGIs
// the game reaches on 127.0.0.1 until stopped, printing its origin first.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "framework/app/MyConfig.h"
#include "framework/core/ConfigSettings.h"
#include "framework/resource/ResourceSettings.h"
#include "tests/server/FriendModel.h"
#include "tests/server/GameDataModel.h"
#include "tests/server/LangPackDownload.h"
#include "tests/server/RankingNewsModels.h"
#include "tests/server/ReferenceServer.h"
#include "tests/server/RequestModels.h"
#include "tests/server/SupportScript.h"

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
    // The game's clock questions: plain numbers, no status.
    for (const char* name : {"get_time", "get_minute", "get_hour", "get_second", "get_month",
                             "get_day", "get_next_month", "get_next_day"}) {
        const std::string field = name;
        server.Handle(std::string("php/") + name + ".php", [field](const Envelope&) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
            const std::time_t t = std::time_t(ms / 1000);
            std::tm tm{};
            localtime_r(&t, &tm);
            long v = ms;
            if (field == "get_minute")
                v = tm.tm_min;
            if (field == "get_hour")
                v = tm.tm_hour;
            if (field == "get_second")
                v = tm.tm_sec;
            if (field == "get_month" || field == "get_next_month")
                v = tm.tm_mon + 1;
            if (field == "get_day" || field == "get_next_day")
                v = tm.tm_mday;
            return Reply{std::to_string(v)};
        });
    }
    // The service's login, counters and app list: every player is the same one.
    server.Handle("login.php", [](const Envelope&) {
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        return Reply{
            sweetshop::server::Ok("216\n" + std::to_string(now.count()) + "\n1001\n2001\n1")};
    });
    for (const char* name : {"counter.php", "user_counter.php"})
        server.Handle(name, [](const Envelope&) { return Reply{sweetshop::server::Ok()}; });
    // No list newer than the packaged one.
    server.Handle("com/cgi/appli.php",
                  [](const Envelope&) { return Reply{sweetshop::server::Ok()}; });
    server.Handle("version.php",
                  [](const Envelope&) { return Reply{sweetshop::server::Ok("216")}; });
    // The shared game-data table, owned by that one player.
    sweetshop::server::GameDataModel gameData(server);
    gameData.AddUser({1001, 2001, "player"});
    sweetshop::server::FriendModel friends;
    friends.AddPlayer(1001, 2001);
    friends.JoinNames(gameData);
    friends.Attach(server);
    sweetshop::server::MigrationCodes migration;
    sweetshop::server::CoinLogSink coins;
    sweetshop::server::PushRegistry push;
    sweetshop::server::LangPackFiles packs;
    sweetshop::server::BackupHost backup;
    migration.Attach(server);
    coins.Attach(server);
    push.Attach(server);
    packs.Attach(server);
    backup.Attach(server);
    // The support script where the game's build puts it.
    sweetshop::server::SupportScript support;
    support.Attach(server, sweetshop::server::SupportScript::Route(
                               tovel::common::cfg::BuildSettings().portalAccessSegment.ToUtf8(),
                               cfg::GameSettings().pid));
    sweetshop::server::ServeLanguagePacks(server, SWEETSHOP_LANGPACK_DIR);
    sweetshop::server::ScoreRanking ranking;
    sweetshop::server::NewsService news;
    ranking.SetName("1001", "player");
    ranking.Attach(server);
    news.Attach(server);
    sweetshop::server::NewsFixture::Build(SWEETSHOP_NEWS_CONTENT, server.Origin()).Serve(news);
    std::printf("%s\n", server.Origin().c_str());
    std::fflush(stdout);
    while (!gStop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
