// The server service as the program's start-up connects it: the boot sets it
// up from the system record and starts it, online against the reference
// server, and offline when no service host is set.

#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/ResourceSettings.h"
#include "game/main/BootForm.h"
#include "game/online/TovelService.h"
#include "tests/game/main/GameRun.h"
#include "tests/server/ReferenceServer.h"

namespace sweetshop::test {
namespace {

using tovel::common::cfg::Config;
using tovel::vanta::net::TovelBase;

TEST(ServiceRun, TheBootLogsInAndTheSystemRecordKeepsTheIdentity) {
    server::ReferenceServer server(tovel::vanta::util::ResourceSettings::QueryKey());
    std::vector<std::string> counted;
    server.Handle("login.php", [](const server::Envelope&) {
        return server::Reply{server::Ok("216\n1767225600000\n31337\n4242\n7")};
    });
    server.Handle("counter.php", [&](const server::Envelope& e) {
        counted.push_back(e.params.at("values"));
        return server::Reply{server::Ok()};
    });
    tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
    s.serviceHostDevelopment = s.serviceHostPublic = core::String::FromUtf8(server.Origin());
    tovel::common::cfg::OverrideBuildSettings(s);
    Assets assets;
    core::ByteArray blob;
    {
        GameRun run(assets, {}, &LoopbackServer, 300, 0, true);
        ASSERT_TRUE(run.RunPastNickname([] { return TovelBase::GetInstance()->IsStarted(); }));
        TovelBase* service = TovelBase::GetInstance();
        EXPECT_TRUE(service->IsLogin());
        EXPECT_EQ(service->GetUserId().ToUtf8(), "31337");
        EXPECT_EQ(service->GetFriendIdInt(), 4242);
        EXPECT_EQ(service->GetStartCount(), 1);
        ASSERT_FALSE(server.Requests().empty());
        EXPECT_EQ(server.Requests()[0].route, "login.php");
        EXPECT_EQ(counted, (std::vector<std::string>{"first_boot+1,boot+1"}));
        EXPECT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }, 20000));
        run.State().SaveSystem();
        blob = run.State().GetSysBlob(AppData::SYSSAVEB_TOVEL_SERVICE);
        EXPECT_GT(blob.size(), 0);
        // The identity never lies in the record as plain text of a log.
        for (const std::string& line : run.host->Phone().DebugLines())
            EXPECT_EQ(line.find("31337"), std::string::npos) << line;
    }
    tovel::common::cfg::RestoreBuildSettings();
    EXPECT_TRUE(TovelBase::GetInstance()->GetUserId().IsEmpty());  // reset with the run
}

TEST(ServiceRun, WithoutAServiceHostTheGameStartsOffline) {
    Assets assets;
    GameRun run(assets);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }, 20000));
    TovelBase* service = TovelBase::GetInstance();
    EXPECT_TRUE(TovelBase::OfflineMode());
    EXPECT_TRUE(service->IsInit());
    EXPECT_TRUE(service->IsLogin());
    EXPECT_TRUE(service->IsStarted());
    const auto lines = run.host->Phone().DebugLines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find("offline mode") != std::string::npos; }),
              1);
    // The first start was counted and waits in the system record.
    run.State().SaveSystem();
    EXPECT_GT(run.State().GetSysBlob(AppData::SYSSAVEB_TOVEL_SERVICE).size(), 0);
    EXPECT_EQ(service->GetAccessCounters(TovelBase::ACCESSCOUNT_COMMON).size(), 2u);
    // The packaged list of the maker's other apps.
    EXPECT_EQ(service->GetAppListDate(), 20261201);
    const auto apps = service->GetAppList(false, false);
    ASSERT_EQ(apps.size(), 4u);
    EXPECT_EQ(apps[0].AndPkg.ToUtf8(), "jp.example.bakery");
    EXPECT_FALSE(apps[3].IsReleaseAndroid());
}

}  // namespace
}  // namespace sweetshop::test
