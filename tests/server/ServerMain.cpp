// The reference server as a program, a stand-in for the makers' services:
// answers every request kind the game sends on 127.0.0.1 until stopped,
// printing its origin first; players, friends, records, scores and support
// uploads are kept in a SQLite file in the data folder. The operator's verbs
// list the support uploads and publish one under a transfer code.
//
//   reference_server [--data DIR] [--port N]
//   reference_server --data DIR uploads
//   reference_server --data DIR publish UPLOAD [CODE]

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <random>
#include <string>
#include <thread>

#include "framework/app/MyConfig.h"
#include "framework/core/ConfigSettings.h"
#include "framework/resource/ResourceSettings.h"
#include "tests/server/AccountModel.h"
#include "tests/server/FriendModel.h"
#include "tests/server/GameDataModel.h"
#include "tests/server/InstallBonusModel.h"
#include "tests/server/LangPackDownload.h"
#include "tests/server/PromotionModels.h"
#include "tests/server/RankingNewsModels.h"
#include "tests/server/ReferenceServer.h"
#include "tests/server/RequestModels.h"
#include "tests/server/Store.h"
#include "tests/server/SupportScript.h"
#include "tests/server/WebAccountStubs.h"

namespace {

using namespace sweetshop::server;

volatile std::sig_atomic_t gStop = 0;

int Usage(const std::string& why) {
    std::fprintf(stderr,
                 "reference_server: %s\n"
                 "usage: reference_server [--data DIR] [--port N]\n"
                 "       reference_server --data DIR uploads\n"
                 "       reference_server --data DIR publish UPLOAD [CODE]\n",
                 why.c_str());
    return 2;
}

std::string Param(const Envelope& e, const char* name, bool outer) {
    const auto& m = outer ? e.outer : e.params;
    auto it = m.find(name);
    return it == m.end() ? std::string() : it->second;
}

bool Digits(const std::string& s) {
    return !s.empty() && s.size() <= 10 && s.find_first_not_of("0123456789") == std::string::npos;
}

// Routes whose request acts on one player's data: a sound block naming a
// player the server made is their only credential.
bool PlayerRoute(const std::string& route) {
    static const char* const kRoutes[] = {
        "gamedata.php",      "regist_score.php", "ranking.php",  "get_score.php",
        "user_counter.php",  "notification.php", "migration.php", "cgi/savedata.php",
        "com/cgi/coin.php"};
    if (route.rfind("friend/", 0) == 0)
        return true;
    for (const char* r : kRoutes)
        if (route == r)
            return true;
    return false;
}

int ListUploads(Store& store) {
    const auto uploads = SupportScript::Uploads(store);
    if (uploads.empty())
        std::printf("no uploads\n");
    for (const auto& u : uploads) {
        // The information piece names the sender: "userid=" or, from the
        // game's own support screen, "userId=".
        std::string user;
        for (const char* key : {"\nuserid=", "\nuserId="}) {
            const std::string k = key;
            if (const size_t at = ("\n" + u.info).find(k); at != std::string::npos) {
                const size_t from = at + k.size() - 1;
                user = u.info.substr(from, u.info.find('\n', from) - from);
                break;
            }
        }
        std::printf("%lld\t%s\t%s%s\tuser %s\t%d pieces\t%zu bytes of save\n", (long long)u.id,
                    u.date.c_str(), u.folder.empty() ? "" : "folder ", u.folder.c_str(),
                    user.empty() ? "-" : user.c_str(), u.pieces, u.saveBytes);
    }
    return 0;
}

int Publish(Store& store, const std::string& upload, std::string code) {
    if (!Digits(upload))
        return Usage("publish: UPLOAD is the number the uploads verb shows");
    if (code.empty()) {
        std::random_device rd;
        code = std::to_string(10000000 + rd() % 90000000);
    }
    std::string why;
    if (!SupportScript::Publish(store, std::stoll(upload), code, why)) {
        std::fprintf(stderr, "reference_server: publish: %s\n", why.c_str());
        return 1;
    }
    std::printf("%s\n", code.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data, port, verb;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--data" || a == "--port") && i + 1 < argc)
            (a == "--data" ? data : port) = argv[++i];
        else if (a == "--help")
            return Usage("options");
        else if (a.rfind("--", 0) == 0)
            return Usage("unknown option " + a);
        else if (verb.empty())
            verb = a;
        else
            rest.push_back(a);
    }
    if (!port.empty() && (!Digits(port) || std::stol(port) < 1 || std::stol(port) > 65535))
        return Usage("--port takes a number from 1 to 65535");
    if (!verb.empty() && data.empty())
        return Usage(verb + " needs --data");
    try {
        std::unique_ptr<Store> store;
        if (!data.empty())
            store = std::make_unique<Store>(data);
        if (verb == "uploads" && rest.empty())
            return ListUploads(*store);
        if (verb == "publish" && (rest.size() == 1 || rest.size() == 2))
            return Publish(*store, rest[0], rest.size() == 2 ? rest[1] : "");
        if (!verb.empty())
            return Usage("unknown verb " + verb);

        std::signal(SIGINT, [](int) { gStop = 1; });
        std::signal(SIGTERM, [](int) { gStop = 1; });
        ServerOptions options;
        options.port = port.empty() ? 0 : int(std::stol(port));
        options.workers = 80;  // 64 clients and room for idle ones
        options.backlog = 512;
        options.maxBody = 8u << 20;  // the largest body the game sends is a backup
        options.readTimeoutMillis = 3000;
        options.idleMillis = 3000;
        options.logTail = 64;
        options.logBodies = false;
        ReferenceServer server(tovel::vanta::util::ResourceSettings::QueryKey(), nullptr, options);

        // The models, each on the storage when there is a data folder.
        GameDataModel gameData(server);
        FriendModel friends;
        friends.JoinNames(gameData);
        if (store) {
            gameData.UseStore(*store);
            friends.UseStore(*store);
        }
        friends.Attach(server);
        friends.ServeLogin(server);
        ScoreRanking ranking;
        if (store)
            ranking.UseStore(*store);
        ranking.NameFrom([&friends](const std::string& userid) {
            return Digits(userid) ? friends.NameOf(int32_t(std::stol(userid))) : std::string();
        });
        ranking.Attach(server);
        SupportScript support;
        if (store)
            support.UseStore(*store);
        support.Attach(server, SupportScript::Route(
                                   tovel::common::cfg::BuildSettings().portalAccessSegment.ToUtf8(),
                                   cfg::GameSettings().pid));
        MigrationCodes migration;
        CoinLogSink coins;
        PushRegistry push;
        LangPackFiles packs;
        BackupHost backup;
        migration.Attach(server);
        coins.Attach(server);
        push.Attach(server);
        packs.Attach(server);
        backup.Attach(server);
        ServeLanguagePacks(server, SWEETSHOP_LANGPACK_DIR);
        NewsService news;
        news.Attach(server);
        NewsFixture::Build(SWEETSHOP_NEWS_CONTENT, server.Origin()).Serve(news);
        LineupScript lineup;
        lineup.Attach(server);
        Collector collector;
        collector.Attach(server);
        TokenRegistrations tokens;
        tokens.Attach(server, "android/notification/cgi/notification.php");
        InstallBonusModel bonus;
        bonus.Install(server, "web/");
        AccountModel account;
        account.Install(server, "ncmb/");
        RankingPages rankingPages;
        rankingPages.Install(server, "ncmb/");
        AccountMigrationPage accountMigration;
        accountMigration.Install(server, "web/");
        CloudDataScript cloud;
        cloud.Attach(server);
        server.EnableBatch();

        server.Handle("time.php", [](const Envelope&) {
            const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            return Reply{Ok(std::to_string(now.count()))};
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
        for (const char* name : {"counter.php", "user_counter.php"})
            server.Handle(name, [](const Envelope&) { return Reply{Ok()}; });
        // No list newer than the packaged one.
        server.Handle("com/cgi/appli.php", [](const Envelope&) { return Reply{Ok()}; });
        server.Handle("version.php", [](const Envelope&) { return Reply{Ok("216")}; });

        // The envelope's credential: a user id the server made, the same in
        // the block and beside it; a player's route needs one.
        server.SetGate([&friends](const Envelope& e) -> std::optional<Reply> {
            const std::string inner = Param(e, "userid", false);
            const std::string outer = Param(e, "userid", true);
            if (e.block && !outer.empty() && outer != inner)
                return Reply{Ng(kErrorParamNg, "the user id beside the block is another's")};
            if (e.route == "login.php") {
                if (!e.block)
                    return Reply{Ng(kErrorParamMissing, "no parameter block")};
                return std::nullopt;  // new players have none; the login checks a known one
            }
            const std::string id = e.block ? inner : outer;
            if (!id.empty() && (!Digits(id) || !friends.Known(int32_t(std::stol(id)))))
                return Reply{Ng(kErrorParamNg, "no such user")};
            if (PlayerRoute(e.route) && (!e.block || id.empty()))
                return Reply{Ng(kErrorParamMissing,
                                e.block ? "no user id in the block" : "no parameter block")};
            return std::nullopt;
        });

        std::printf("%s\n", server.Origin().c_str());
        std::fflush(stdout);
        while (!gStop)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // No handler may run once the models below start to go.
        server.Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "reference_server: %s\n", e.what());
        return 1;
    }
    return 0;
}
