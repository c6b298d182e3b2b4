#pragma once
// The reference server with the service's login and counters, the project's
// news fixture and a ranking board, every host of the game on it; and the
// boot's hook that keeps the requests plain HTTP and sends the ranking's two
// addresses there too (the portal host they normally use is HTTPS only).

#include <filesystem>
#include <string>

#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/ResourceSettings.h"
#include "game/online/TovelService.h"
#include "tests/SourceTree.h"
#include "tests/game/main/GameRun.h"
#include "tests/server/RankingNewsModels.h"
#include "tests/server/ReferenceServer.h"

namespace sweetshop::test {

// The player the login answers.
inline constexpr const char* kPlayerId = "31337";

struct OnlineRig {
    OnlineRig() {
        server.Handle("login.php", [](const server::Envelope&) {
            return server::Reply{server::Ok("216\n1767225600000\n31337\n4242\n7")};
        });
        for (const char* c : {"counter.php", "user_counter.php"})
            server.Handle(c, [](const server::Envelope&) { return server::Reply{server::Ok()}; });
        news.Attach(server);
        ranking.Attach(server);
        fixture.Serve(news);
        tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
        const core::String origin = core::String::FromUtf8(server.Origin());
        s.serviceHostDevelopment = s.serviceHostPublic = origin;
        s.commonHostDevelopment = s.commonHostPublic = origin + u"/";
        s.coinLogHost = origin + u"/";
        tovel::common::cfg::OverrideBuildSettings(s);
        tovel::vanta::net::TovelBase::ResetCommonServer();
    }
    ~OnlineRig() {
        tovel::common::cfg::RestoreBuildSettings();
        tovel::vanta::net::TovelBase::ResetCommonServer();
    }
    // GameRun's `before`: runs after the installer.
    std::function<void()> Before() {
        const std::string origin = server.Origin();
        return [origin] {
            BeforeBoot([origin] {
                using tovel::common::cfg::Config;
                Config::HTTPS = false;
                const std::string pid = std::to_string(Config::PID);
                const std::string cgi = origin + "/zq" + pid + "/cgi/";
                Config::URL_RANKING = core::String::FromUtf8(cgi + "ranking.php?pid=" + pid);
                Config::URL_REGIST_SCORE =
                    core::String::FromUtf8(cgi + "regist_score.php?pid=" + pid);
            });
        };
    }
    static std::filesystem::path NewsContent() {
        return sweetshop::SourceTree() / "content/newsbnr";
    }

    server::ReferenceServer server{tovel::vanta::util::ResourceSettings::QueryKey()};
    server::NewsService news;
    server::ScoreRanking ranking;
    server::NewsFixture fixture = server::NewsFixture::Build(NewsContent(), server.Origin());
};

}  // namespace sweetshop::test
