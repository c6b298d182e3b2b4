// The install form in the running game against the reference server's
// install-bonus requests: the login it needs, the one-time code, the page
// and the bonus, whose result decides whether anything is granted.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/Base64.h"
#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/net/TovelAccount.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/ResourceSettings.h"
#include "game/online/LoginForm.h"
#include "game/online/TovelService.h"
#include "game/promotion/InstallForm.h"
#include "game/promotion/InstallManager.h"
#include "tests/game/main/GameRun.h"
#include "tests/server/InstallBonusModel.h"
#include "tests/server/ReferenceServer.h"

namespace sweetshop::test {
namespace {

using game::online::LoginForm;
using game::promotion::BonusItem;
using game::promotion::InstallForm;
using game::promotion::MyInstall;
using tovel::common::cfg::Config;
using tovel::vanta::net::TovelBase;

// The game at its title against the server, the manager afresh.
class InstallRun {
  public:
    InstallRun() : server_(tovel::vanta::util::ResourceSettings::QueryKey()) {
        server_.Handle("login.php", [](const server::Envelope&) {
            return server::Reply{server::Ok("216\n1767225600000\n31337\n4242\n7")};
        });
        server_.Handle("counter.php",
                       [](const server::Envelope&) { return server::Reply{server::Ok()}; });
        model.Install(server_, "web/");
        // Both hosts are pointed at the local server before GameRun is built, so the game's start
        // already talks to it. The override outlives this object unless the destructor restores
        // the settings.
        tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
        s.serviceHostDevelopment = s.serviceHostPublic = core::String::FromUtf8(server_.Origin());
        tovel::common::cfg::OverrideBuildSettings(s);
        run = std::make_unique<GameRun>(assets_, fs::path{}, &LoopbackServer, 300, 0, true);
        // A fatal assertion cannot be used in a constructor, so the outcome is kept and each test
        // asserts it first.
        started = run->RunPastNickname([this] { return run->TopId() == AppData::FORMID_TITLE; });
        // Ends in the same "web/" that model.Install was given, so these requests reach the
        // model's handlers.
        Config::TOVEL_ACOUNT_SERVER = core::String::FromUtf8(server_.Origin() + "/web/");
        LoginForm::ForgetProcess();
    }
    ~InstallRun() {
        // The game goes first: server_ and assets_ are declared after run, so member destruction
        // alone would take them away while the game still used them.
        run.reset();
        tovel::common::cfg::RestoreBuildSettings();
        LoginForm::ForgetProcess();
    }
    // Writes the stored id directly, with no login form involved; the code request later carries
    // this "obj7" as its objId.
    void LogIn() { run->host->GetPreferences().SetString("USR_OBJ_ID", "obj7"); }
    // A type-0 form pushed; frames, each given real time, until it and what
    // it opened have closed, or the limit.
    core::Ref<InstallForm> Open() {
        auto form = core::New<InstallForm>();
        game::boot::FormManager::GetInstance()->Push(form);
        // Waits just for something to cover the title, at most 50 frames. Without this,
        // BackAtTitle could succeed at once on the title that the form has yet to cover.
        Until([&] { return run->TopId() != AppData::FORMID_TITLE; }, 50);
        return form;
    }
    // The limit counts frames: 1500 of them sleep at least 3 seconds in all. A condition that
    // comes true early is called once more for the return value, so it must hold when asked twice.
    bool Until(const std::function<bool()>& done, int limit = 1500) {
        for (int i = 0; i < limit && !done(); ++i) {
            run->host->Run(1);
            // The form's worker and the server need wall-clock time, which running frames alone
            // may not give them.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    bool BackAtTitle() {
        return Until([&] { return run->TopId() == AppData::FORMID_TITLE; });
    }
    // Static, so the case table can build its replies before any run exists. The encoded record is
    // the third field of a reply, after the second '|'.
    static std::string Bonus(int32_t value, int32_t dataGid) {
        auto b = core::New<BonusItem>();
        b->bonusValue_ = value;
        b->installDataGid_ = dataGid;
        b->receivedTimeMillis_ = 1767225600000;
        return tovel::vanta::util::Base64::Encode(b->ToBytes()).ToUtf8();
    }

    // Public for tests to set replies before Open and read the requests afterwards. Declared ahead
    // of server_, it outlives the server that calls it.
    server::InstallBonusModel model;
    std::unique_ptr<GameRun> run;
    bool started = false;

  private:
    server::ReferenceServer server_;
    Assets assets_;
};

TEST(InstallFormRun, WithoutALoginTheFormSavesOpensTheLoginPageAndAsksNothing) {
    InstallRun r;
    ASSERT_TRUE(r.started);
    r.Open();
    ASSERT_TRUE(r.BackAtTitle());
    EXPECT_TRUE(r.model.Routes().empty());
}

TEST(InstallFormRun, AnEmptyCodeClosesTheFormWithNoPage) {
    InstallRun r;
    ASSERT_TRUE(r.started);
    r.LogIn();
    r.model.code = "";
    r.Open();
    ASSERT_TRUE(r.BackAtTitle());
    EXPECT_EQ(r.model.Routes(), std::vector<std::string>{"code"});
    // The send record as the server read it.
    const auto records = r.model.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].objId, "obj7");
    EXPECT_EQ(records[0].bonusName, "ﾁｹｯﾄ");
    EXPECT_EQ(records[0].bonusMax, 999);
    EXPECT_EQ(records[0].reserved, 0);
}

TEST(InstallFormRun, WithTodaysBonusReceivedOnlyThePageFollows) {
    InstallRun r;
    ASSERT_TRUE(r.started);
    r.LogIn();
    MyInstall::GetInstance()->lastReceivedTimeMillis_ = tovel::vanta::util::ClockTime::GetTime();
    r.Open();
    ASSERT_TRUE(r.BackAtTitle());
    // The page adds no route of its own, so a lone "code" means that no bonus request followed.
    EXPECT_EQ(r.model.Routes(), std::vector<std::string>{"code"});
}

TEST(InstallFormRun, OnlyAnAcceptedBonusIsGranted) {
    struct Case {
        std::string reply;
        int32_t granted;
    };
    // The refused replies carry a full record worth 30 too, so the leading result alone must stop
    // the grant. The last case is the reverse: an accepting result with nothing to grant.
    const std::vector<Case> cases = {
        {"0|ok|" + InstallRun::Bonus(30, 5), 30},
        {"2|error|" + InstallRun::Bonus(30, 6), 0},
        {"3|already|" + InstallRun::Bonus(30, 7), 0},
        {"0|ok|", 0},  // no record: the job fails
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        InstallRun r;
        ASSERT_TRUE(r.started);
        r.LogIn();
        // The manager is a singleton shared by all the cases; the list must start empty for the
        // size check below to count this case's bonus alone.
        MyInstall::GetInstance()->Init();
        r.model.bonusReply = c.reply;
        AppData& app = *AppData::GetInstance();
        const int32_t before = app.GetPlatinumMedal();
        r.Open();
        // The page first, then the wait below it sends the bonus request.
        ASSERT_TRUE(r.Until([&] { return r.model.Routes().size() == 2; }));
        bool window = false;
        // Stops at whichever comes first, the notice window or the title. For the accepted case
        // the medals are therefore compared with the window still open.
        r.Until([&] {
            window = window || r.run->TopId() == AppData::FORMID_SUB;
            return r.run->TopId() == AppData::FORMID_SUB || r.run->TopId() == AppData::FORMID_TITLE;
        });
        window = window || r.run->TopId() == AppData::FORMID_SUB;
        EXPECT_EQ(window, c.granted > 0);
        EXPECT_EQ(app.GetPlatinumMedal() - before, c.granted);
        EXPECT_EQ(MyInstall::GetInstance()->installList_.size(), c.granted > 0 ? 1u : 0u);
    }
}

TEST(InstallFormRun, TheOriginAndTheSoftLabels) {
    InstallRun r;
    ASSERT_TRUE(r.started);
    r.LogIn();
    r.model.delayMillis = 300;  // the worker runs a while
    auto form = r.Open();
    // The 300 ms delay holds the worker in this state long enough for a frame to see it.
    ASSERT_TRUE(r.Until([&] { return form->ThreadState() == InstallForm::THSTATE_RUN; }, 50));
    r.run->host->Run(2);
    // Neither label while it runs: the back key cannot end the form.
    EXPECT_TRUE(form->GetLeftSoftLabel().IsEmpty());
    EXPECT_TRUE(form->GetRightSoftLabel().IsEmpty());
    ASSERT_TRUE(r.BackAtTitle());
    // 240 x 300: only the height term, plus 13 over the game screen.
    EXPECT_EQ(form->OriginOn(240, 300, false), (std::array<int32_t, 2>{0, 30}));
    EXPECT_EQ(form->OriginOn(240, 300, true), (std::array<int32_t, 2>{0, 43}));
    // Each axis gives half of its excess over 240: (300 - 240) / 2 = 30, and exactly 240 gives 0.
    // The 13 above went to the height alone.
    EXPECT_EQ(form->OriginOn(240, 240, false), (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(form->OriginOn(300, 240, false), (std::array<int32_t, 2>{30, 0}));
}

}  // namespace
}  // namespace sweetshop::test
