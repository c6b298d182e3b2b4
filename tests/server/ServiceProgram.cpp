/*
 * Builds the whole service on one listener: storage first if a folder is given, then the server,
 * then the models, which are joined to each other and attached to their routes. A few routes
 * without a model of their own, such as the clock questions, are answered by lambdas here. A gate
 * checks the user id of a request before it is routed. The handlers refer to models held in
 * models_, so Stop must have ended the serving before those go.
 */
#include "tests/server/ServiceProgram.h"

#include <chrono>
#include <ctime>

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
#include "tests/server/RequestModels.h"
#include "tests/server/Store.h"
#include "tests/server/SupportScript.h"
#include "tests/server/WebAccountStubs.h"

namespace sweetshop::server {

namespace {

// Reads the block's parameters, or with `outer` those sent beside it; a missing name gives the
// empty string.
std::string Param(const Envelope& e, const char* name, bool outer) {
    const auto& m = outer ? e.outer : e.params;
    auto it = m.find(name);
    return it == m.end() ? std::string() : it->second;
}

// Guards the std::stol calls below, which throw on text without a number. At nine digits the
// largest value is 999999999, which fits int32_t; a sign or a space is refused.
bool Digits(const std::string& s) {
    return !s.empty() && s.size() <= 9 && s.find_first_not_of("0123456789") == std::string::npos;
}

// Routes whose request acts on one player's data: a sound block naming a
// player the server made is their only credential.
bool PlayerRoute(const std::string& route) {
    static const char* const kRoutes[] = {"gamedata.php",  "regist_score.php", "ranking.php",
                                          "get_score.php", "user_counter.php", "notification.php",
                                          "migration.php", "cgi/savedata.php", "com/cgi/coin.php"};
    // rfind with position 0 matches at the start alone, so this is a prefix test:
    // friend/friend_approve.php is covered without being listed.
    if (route.rfind("friend/", 0) == 0)
        return true;
    for (const char* r : kRoutes)
        if (route == r)
            return true;
    return false;
}

}  // namespace

ServerOptions ProgramOptions(int port) {
    ServerOptions o;
    o.port = port;
    o.workers = 640;  // 64 clients and hundreds of slow or idle ones at once
    o.backlog = 512;
    // 8u << 20 is 8388608 bytes, a quarter of the default limit.
    o.maxBody = 8u << 20;  // the largest body the game sends is a backup
    o.readTimeoutMillis = 3000;
    o.idleMillis = 3000;
    o.logTail = 64;
    o.logBodies = false;
    return o;
}

// Held by pointer, so the models keep one address for the program's life and handlers may refer to
// them. gameData takes the server at construction, so the server has to exist first.
struct ServiceProgram::Models {
    explicit Models(ReferenceServer& server) : gameData(server) {}
    GameDataModel gameData;
    FriendModel friends;
    ScoreRanking ranking;
    SupportScript support;
    MigrationCodes migration;
    CoinLogSink coins;
    PushRegistry push;
    LangPackFiles packs;
    BackupHost backup;
    NewsService news;
    LineupScript lineup;
    Collector collector;
    TokenRegistrations tokens;
    InstallBonusModel bonus;
    AccountModel account;
    RankingPages rankingPages;
    AccountMigrationPage accountMigration;
    CloudDataScript cloud;
};

ServiceProgram::ServiceProgram(const std::filesystem::path& data, const ServerOptions& options) {
    // With no folder store_ stays null, and the UseStore calls below are skipped.
    if (!data.empty())
        store_ = std::make_unique<Store>(data);
    server_ = std::make_unique<ReferenceServer>(tovel::vanta::util::ResourceSettings::QueryKey(),
                                                nullptr, options);
    ReferenceServer& server = *server_;
    models_ = std::make_unique<Models>(server);
    Models& m = *models_;
    Store* store = store_.get();

    m.friends.JoinNames(m.gameData);
    // The storage is handed over before these models' Attach calls, so their routes are not
    // registered ahead of it.
    if (store) {
        m.gameData.UseStore(*store);
        m.friends.UseStore(*store);
        m.ranking.UseStore(*store);
        m.support.UseStore(*store);
    }
    m.friends.Attach(server);
    m.friends.ServeLogin(server);
    // A reference to the member inside models_, not to a local object, so the lambdas capturing it
    // stay valid after the constructor returns.
    FriendModel& friends = m.friends;
    // The ranking knows players by text id and the friend model by number. An id that is not a
    // plain number gets an empty name instead of an exception from std::stol.
    m.ranking.NameFrom([&friends](const std::string& userid) {
        return Digits(userid) ? friends.NameOf(int32_t(std::stol(userid))) : std::string();
    });
    m.ranking.Attach(server);
    m.support.Attach(server, SupportScript::Route(
                                 tovel::common::cfg::BuildSettings().portalAccessSegment.ToUtf8(),
                                 cfg::GameSettings().pid));
    m.migration.Attach(server);
    m.coins.Attach(server);
    m.push.Attach(server);
    m.packs.Attach(server);
    m.backup.Attach(server);
    ServeLanguagePacks(server, SWEETSHOP_LANGPACK_DIR);
    m.news.Attach(server);
    // The fixture takes the server's origin, port included, so it can be built only once the
    // server is up.
    NewsFixture::Build(SWEETSHOP_NEWS_CONTENT, server.Origin()).Serve(m.news);
    m.lineup.Attach(server);
    m.collector.Attach(server);
    m.tokens.Attach(server, "android/notification/cgi/notification.php");
    m.bonus.Install(server, "web/");
    m.account.Install(server, "ncmb/");
    m.rankingPages.Install(server, "ncmb/");
    m.accountMigration.Install(server, "web/");
    m.cloud.Attach(server);
    server.EnableBatch();

    server.Handle("time.php", [](const Envelope&) {
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        return Reply{Ok(std::to_string(now.count()))};
    });
    // The game's clock questions: plain numbers, no status.
    for (const char* name : {"get_time", "get_minute", "get_hour", "get_second", "get_month",
                             "get_day", "get_next_month", "get_next_day"}) {
        // Copied into a string that the lambda owns, so each route remembers its own name after
        // the loop moves on.
        const std::string field = name;
        server.Handle(std::string("php/") + name + ".php", [field](const Envelope&) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
            const std::time_t t = std::time_t(ms / 1000);
            std::tm tm{};
            // localtime_r fills the caller's tm; localtime shares one buffer, which handlers on
            // several threads could overwrite for each other.
            localtime_r(&t, &tm);
            // get_time matches none of the cases below and so answers the milliseconds themselves.
            long v = ms;
            if (field == "get_minute")
                v = tm.tm_min;
            if (field == "get_hour")
                v = tm.tm_hour;
            if (field == "get_second")
                v = tm.tm_sec;
            // tm_mon counts from 0, hence the added 1: March is 2 and goes out as 3.
            if (field == "get_month" || field == "get_next_month")
                v = tm.tm_mon + 1;
            if (field == "get_day" || field == "get_next_day")
                v = tm.tm_mday;
            return Reply{std::to_string(v)};
        });
    }
    // The answers are alike but the gate is not: user_counter.php is a player route and needs a
    // block with a user id, counter.php does not.
    for (const char* name : {"counter.php", "user_counter.php"})
        server.Handle(name, [](const Envelope&) { return Reply{Ok()}; });
    // No list newer than the packaged one.
    server.Handle("com/cgi/appli.php", [](const Envelope&) { return Reply{Ok()}; });
    // Read at each request, so SetLatestVersion also affects a server already running.
    server.Handle("version.php", [&friends](const Envelope&) {
        return Reply{Ok(std::to_string(friends.LatestVersion()))};
    });

    // The envelope's credential: a user id the server made, the same in
    // the block and beside it; a player's route needs one.
    server.SetGate([&friends](const Envelope& e) -> std::optional<Reply> {
        const std::string inner = Param(e, "userid", false);
        const std::string outer = Param(e, "userid", true);
        // An absent outer id is accepted. Block 12 with 13 beside it is refused, and so is a block
        // without an id with 13 beside it.
        if (e.block && !outer.empty() && outer != inner)
            return Reply{Ng(kErrorParamNg, "the user id beside the block is another's")};
        if (e.route == "login.php") {
            if (!e.block)
                return Reply{Ng(kErrorParamMissing, "no parameter block")};
            return std::nullopt;  // new players have none; the login checks a known one
        }
        const std::string id = e.block ? inner : outer;
        // Digits comes first, so std::stol sees nothing but a short number. An empty id passes
        // here, since routes outside PlayerRoute may be asked without one, but an id that is given
        // must be known.
        if (!id.empty() && (!Digits(id) || !friends.Known(int32_t(std::stol(id)))))
            return Reply{Ng(kErrorParamNg, "no such user")};
        // An id beside the block is not enough here: without a block the request is refused even
        // when that id is known.
        if (PlayerRoute(e.route) && (!e.block || id.empty()))
            return Reply{
                Ng(kErrorParamMissing, e.block ? "no user id in the block" : "no parameter block")};
        return std::nullopt;
    });
}

// Members are destroyed in reverse order, models_ before server_, so the serving has to end here,
// before either goes.
ServiceProgram::~ServiceProgram() {
    Stop();
}

std::string ServiceProgram::Origin() const {
    return server_->Origin();
}

ReferenceServer& ServiceProgram::Server() {
    return *server_;
}

void ServiceProgram::FailNextFriend(const std::string& route, const std::string& text) {
    models_->friends.FailNext(route, text);
}

void ServiceProgram::SetLatestVersion(int32_t version) {
    models_->friends.SetLatestVersion(version);
}

// The program calls this before it ends and the destructor calls it again, so the server's Stop
// has to bear a second call.
void ServiceProgram::Stop() {
    server_->Stop();
}

}  // namespace sweetshop::server
