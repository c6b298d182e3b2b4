// The coin log and the language screen's pack requests as the program's
// start-up connects them, against the reference server's models.

#include <future>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/ResourceSettings.h"
#include "game/boot/FormManager.h"
#include "game/boot/LanguageForm.h"
#include "game/main/BootForm.h"
#include "game/online/TovelService.h"
#include "game/save/GameSave.h"
#include "tests/game/main/GameRun.h"
#include "tests/server/ReferenceServer.h"
#include "tests/server/RequestModels.h"

namespace sweetshop::test {
namespace {

using tovel::common::cfg::Config;
using tovel::vanta::net::TovelBase;

TEST(ServiceRequestsRun, AnAutomaticSaveReportsTheTicketsAndTheLanguageScreenAsksTheServer) {
    // The server outlives the game run: it is declared before the inner block, so it can still
    // answer while the run shuts down.
    server::ReferenceServer server(tovel::vanta::util::ResourceSettings::QueryKey());
    server.Handle("login.php", [](const server::Envelope&) {
        // The third line is the user id and the fourth the friend id, so the coin rows below are
        // looked up under "31337".
        return server::Reply{server::Ok("216\n1767225600000\n31337\n4242\n7")};
    });
    for (const char* c : {"counter.php", "user_counter.php"})
        server.Handle(c, [](const server::Envelope&) { return server::Reply{server::Ok()}; });
    server::CoinLogSink coins;
    server::LangPackFiles packs;
    coins.Attach(server);
    packs.Attach(server);
    // A copy of the settings is changed and put in force before the run is built, since its
    // start-up already connects to these hosts. The service host takes the bare origin; the common
    // and coin log hosts end in a slash.
    tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
    const core::String origin = core::String::FromUtf8(server.Origin());
    s.serviceHostDevelopment = s.serviceHostPublic = origin;
    s.commonHostDevelopment = s.commonHostPublic = origin + u"/";
    s.coinLogHost = origin + u"/";
    tovel::common::cfg::OverrideBuildSettings(s);
    TovelBase::ResetCommonServer();
    Assets assets;
    {
        GameRun run(assets, {}, &LoopbackServer, 300, 0, true);
        ASSERT_TRUE(run.RunPastNickname([&] { return run.TopId() == AppData::FORMID_TITLE; }));
        const int64_t t = 1798729200000;  // Tokyo midnight, 2027-01-01
        // The last two numbers are the balance before and after. 5 to 15 gains 10 and 15 to 12
        // spends 3, which gives the 10 and 3 of the expected row. Its time is the later entry's,
        // in seconds: 1798729202.
        run.State().AddCoinHistory(t + 1000, 0, 5, 15);
        run.State().AddCoinHistory(t + 2000, 0, 15, 12);
        // An automatic save's first step, then its hand-over to the queue's thread.
        game::save::GameSave::OnSaveGameBegin(run.State(), true);
        tovel::vanta::ui::IApplication::GetCurrentApp()->StartAsyncConnectThread();
        ASSERT_TRUE(run.RunUntil([&] { return !coins.Rows("31337").empty(); }, 20000));
        // One Tokyo day, one row; the ledger hands its newest entry first.
        EXPECT_EQ(coins.Rows("31337"),
                  (std::vector<server::CoinLogSink::Row>{{int32_t(t / 1000 + 2), 10, 3}}));
        // The service keeps the newest entry's time in milliseconds, while the row holds seconds.
        EXPECT_EQ(TovelBase::GetInstance()->GetLastCoinTime(), t + 2000);

        // The language screen's template upload: each file checked, then
        // sent, then its page opened in the browser.
        run.host->Phone().AnswerLanguage({-2, "ja"});
        // The phone's answer is set before the screen is pushed, so it is there whenever the
        // screen asks.
        game::boot::FormManager::GetInstance()->Push(core::New<game::boot::LanguageForm>());
        // Gives the first matching log line, or an empty string while no page has been opened.
        auto pageOpened = [&] {
            for (const std::string& line : run.host->Phone().Log())
                if (line.find("langpack.php?file=") != std::string::npos)
                    return line;
            return std::string();
        };
        ASSERT_TRUE(run.RunUntil([&] { return !pageOpened().empty(); }, 20000));
        const auto uploads = packs.Uploads();
        ASSERT_FALSE(uploads.empty());
        for (const auto& [file, text] : uploads) {
            // Only the first opened page is looked at, so its one address has to name every
            // uploaded file.
            EXPECT_NE(pageOpened().find(file), std::string::npos) << file;
            EXPECT_FALSE(text.empty()) << file;
        }
    }
    // The run has ended with its block, so no game is using the overridden hosts when the settings
    // go back.
    tovel::common::cfg::RestoreBuildSettings();
    TovelBase::ResetCommonServer();
}

}  // namespace
}  // namespace sweetshop::test
