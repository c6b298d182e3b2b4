// The web account's ranking and its migration data on the running game,
// against the reference server's account procedures and page stubs: what
// each routine posts and opens, the error codes, and the migration replies.

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/URLEncoder.h"
#include "framework/input/Touch.h"
#include "framework/net/TovelAccount.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/ResourceSettings.h"
#include "game/online/LoginForm.h"
#include "game/online/RankingForm.h"
#include "game/online/TovelAccountConnect.h"
#include "game/online/TovelService.h"
#include "tests/game/main/GameRun.h"
#include "tests/server/AccountModel.h"
#include "tests/server/ReferenceServer.h"
#include "tests/server/WebAccountStubs.h"

namespace sweetshop::test {
namespace {

using game::online::LoginForm;
using game::online::RankingForm;
using game::online::TovelAccountConnect;
using server::AccountModel;
using tovel::common::cfg::Config;
using tovel::vanta::net::TovelAccount;

// Each test builds one WebAccountRun, which brings up a server with its page stubs, points the
// game's settings at it and runs the game to the title screen. The test then hands a routine to
// the game, steps frames until it ends, and compares what the stubs recorded with the addresses in
// the phone's log and the state the forms report. Records and log lines pile up within a test, so
// later checks count on from earlier ones. State that belongs to the process is cleared when the
// object is built and again when it goes.
std::string Enc(const std::string& s) {
    return java::net::URLEncoder::Encode(core::String::FromUtf8(s)).ToUtf8();
}

class WebAccountRun {
  public:
    // The order matters here: handlers first, then the overridden host settings, then GameRun, so
    // that the start-up run already finds the server and its address.
    WebAccountRun() : server_(tovel::vanta::util::ResourceSettings::QueryKey()) {
        server_.Handle("login.php", [](const server::Envelope&) {
            return server::Reply{server::Ok("216\n1767225600000\n31337\n4242\n7")};
        });
        server_.Handle("counter.php",
                       [](const server::Envelope&) { return server::Reply{server::Ok()}; });
        // The three stubs are declared before server_, so members destroyed in reverse order take
        // the server down while the stubs still exist.
        model.Install(server_);
        ranking.Install(server_);
        migration.Install(server_);
        tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
        s.serviceHostDevelopment = s.serviceHostPublic = core::String::FromUtf8(server_.Origin());
        tovel::common::cfg::OverrideBuildSettings(s);
        run = std::make_unique<GameRun>(assets_, fs::path{}, &LoopbackServer, 300, 0, true);
        // A constructor cannot use the fatal ASSERT macros, so the outcome is kept in a field and
        // each test asserts it first.
        started = run->RunPastNickname([this] { return run->TopId() == AppData::FORMID_TITLE; });
        Config::NUMB_SERVER = core::String::FromUtf8(server_.Origin() + "/ncmb/");
        Config::TOVEL_ACOUNT_SERVER = core::String::FromUtf8(server_.Origin() + "/web/");
        // Both calls clear state held outside this object, so a reply or message left by an
        // earlier test cannot satisfy a check in this one.
        RankingForm::ForgetProcess();
        TovelAccount::ResetForTest();
    }
    ~WebAccountRun() {
        // run is declared before server_ and assets_, so by default it would be destroyed after
        // them. Resetting it here ends the game while the server and the assets it was built with
        // are still alive.
        run.reset();
        tovel::common::cfg::RestoreBuildSettings();
        RankingForm::ForgetProcess();
        TovelAccount::ResetForTest();
    }
    // The tests treat an account as linked once this preference holds an id; without this call
    // they cover the unlinked paths.
    void Link(const char* id) { run->host->GetPreferences().SetString("USR_OBJ_ID", id); }
    // Steps one frame at a time with a 2 ms pause, which gives server replies real time to arrive.
    // The default limit of 1500 steps therefore waits at least three seconds before giving up.
    bool Until(const std::function<bool()>& done, int limit = 1500) {
        for (int i = 0; i < limit && !done(); ++i) {
            run->host->Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more so that a condition met by the very last step still counts. The
        // predicate must bear being called again after it has turned true.
        return done();
    }
    // A step routine returns true while it has more to do and false at its end. The wrapper passes
    // that answer on and notes the end in done, which is what the frame loop waits for.
    void Finish(RankingForm::StepRoutine r) {
        bool done = false;
        LoginForm::Start([r = std::move(r), &done]() mutable {
            if (r())
                return true;
            done = true;
            return false;
        });
        ASSERT_TRUE(Until([&] { return done; }));
    }
    std::vector<std::string> Opened() {
        std::vector<std::string> urls;
        for (const std::string& e : run->host->Phone().Log())
            if (e.rfind("url:", 0) == 0)
                urls.push_back(e.substr(4, e.rfind("&_lh=") == std::string::npos
                                               ? std::string::npos
                                               : e.rfind("&_lh=") - 4));
        return urls;
    }
    template <class F>
    auto OnWorker(F fn) {
        // The async policy forces a thread of its own. A deferred task would report itself as
        // deferred on each poll, so the wait for ready could not succeed.
        auto f = std::async(std::launch::async, fn);
        // The test's thread goes on stepping the game while the worker is inside the call.
        EXPECT_TRUE(Until(
            [&] { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return f.get();
    }
    std::string Origin() const { return server_.Origin(); }

    AccountModel model;
    server::RankingPages ranking;
    server::AccountMigrationPage migration;
    std::unique_ptr<GameRun> run;
    bool started = false;

  private:
    server::ReferenceServer server_;
    Assets assets_;
};

const std::string kPid = std::to_string(Config::PID);

TEST(WebAccountRun, ARegistrationDropsTheCommasAndTheViewOpensTheEncodedReply) {
    WebAccountRun a;
    ASSERT_TRUE(a.started);
    const auto form = core::New<RankingForm>();
    // Not linked: nothing is posted.
    a.Finish(form->SetRankData(core::String(u"1,234,567"), core::String(u"3"),
                               core::String::FromUtf8(kPid)));
    EXPECT_TRUE(a.ranking.Registrations().empty());

    a.Link("usr 9");
    a.Finish(form->SetAndViewRankData(core::String(u"1,234,567"), core::String(u"3"),
                                      core::String::FromUtf8(kPid)));
    const auto posts = a.ranking.Registrations();
    ASSERT_EQ(posts.size(), 1u);
    // The product id is encrypted under selector "2" and the user id under "3"; the ranking number
    // and the value go as plain text, the value without its commas.
    EXPECT_EQ(posts[0].at("keyword1"), AccountModel::Encrypt(kPid, "2"));
    EXPECT_EQ(posts[0].at("keyword2"), AccountModel::Encrypt("usr 9", "3"));
    EXPECT_EQ(posts[0].at("keyword3"), "3");
    EXPECT_EQ(posts[0].at("keyword4"), "1234567");
    ASSERT_EQ(a.Opened().size(), 1u);
    // The page's keyword carries the registration's reply, encrypted under selector "4" and then
    // URL-encoded. Unlike the posted value, the number in that reply has its commas.
    EXPECT_EQ(a.Opened()[0], a.Origin() + "/web/retSetRanking.php?keyword=" +
                                 Enc(AccountModel::Encrypt("rank1#1,234,567", "4")));
    EXPECT_EQ(RankingForm::LastReply().ToUtf8(), "");
    // A value of "0" registers nothing.
    a.Finish(
        form->SetRankData(core::String(u"0"), core::String(u"3"), core::String::FromUtf8(kPid)));
    // Still the one registration from the view above, as the stub's list covers the whole test.
    EXPECT_EQ(a.ranking.Registrations().size(), 1u);
}

TEST(WebAccountRun, TheRankingPagesSendAnEmptySecondKeywordWithoutALink) {
    WebAccountRun a;
    ASSERT_TRUE(a.started);
    const auto form = core::New<RankingForm>();
    // The pages take the product id under selector "1", where a registration uses "2", so the two
    // encrypted texts are not interchangeable.
    const std::string pid = Enc(AccountModel::Encrypt(kPid, "1"));
    a.Finish(form->OpenRankPage(core::String(u"2"), core::String::FromUtf8(kPid)));
    a.Finish(form->OpenAllRankPage());
    a.Link("usr 9");
    a.Finish(form->OpenRankPage(core::String(u"2"), core::String::FromUtf8(kPid)));
    const std::string uid = Enc(AccountModel::Encrypt("usr 9", "3"));
    // All three openings are compared at once and in order. Without a link the second keyword
    // stays in the address with an empty value.
    EXPECT_EQ(
        a.Opened(),
        (std::vector<std::string>{
            a.Origin() + "/web/ranking.php?keyword1=" + pid + "&keyword2=&keyword3=2",
            a.Origin() + "/web/scoreRanking.php?keyword=",
            a.Origin() + "/web/ranking.php?keyword1=" + pid + "&keyword2=" + uid + "&keyword3=2"}));
}

TEST(WebAccountRun, EachEmptyReplyShowsItsCodeInTheServerErrorDialog) {
    WebAccountRun a;
    ASSERT_TRUE(a.started);
    // Linked, so that the routines get as far as encrypting the user id and posting.
    a.Link("usr-1");
    const core::String pid = core::String::FromUtf8(kPid);
    using Routine = std::function<RankingForm::StepRoutine(RankingForm&)>;
    const Routine set = [&](RankingForm& f) {
        return f.SetRankData(core::String(u"5"), core::String(u"1"), pid);
    };
    const Routine view = [&](RankingForm& f) {
        return f.SetAndViewRankData(core::String(u"5"), core::String(u"1"), pid);
    };
    const Routine open = [&](RankingForm& f) { return f.OpenRankPage(core::String(u"1"), pid); };
    const Routine all = [](RankingForm& f) { return f.OpenAllRankPage(); };
    struct Case {
        const char* name;
        Routine routine;
        const char* failing;  // the selector whose encryption answers nothing; "" the ranking
        const char* code;
    } cases[] = {
        {"set, product id", set, "2", "E201"},   {"set, user id", set, "3", "E211"},
        {"set, registration", set, "", "E221"},  {"view, reply", view, "4", "E222"},
        {"open, product id", open, "1", "E202"}, {"open, user id", open, "3", "E212"},
        {"all, user id", all, "3", "E213"},
    };
    auto* manager = game::boot::FormManager::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Failures from the case before are cleared first, so exactly one step fails in each case:
        // the ranking page when the selector is empty, otherwise that selector's encryption.
        a.model.ClearFailures();
        a.ranking.SetFailing(std::string(c.failing).empty());
        if (*c.failing)
            a.model.FailSelector(c.failing);
        // Earlier cases leave their entries in the log, so the check is for no new address rather
        // than for an empty list.
        const size_t opened = a.Opened().size();
        const int32_t forms = manager->GetFormsNum();
        const auto form = core::New<RankingForm>();
        a.Finish(c.routine(*form));
        // In these codes the middle digit follows the failing step: 0 for the product id, 1 for
        // the user id, 2 for the registration or its reply.
        EXPECT_EQ(RankingForm::LastMessage().ToUtf8(),
                  std::string("サーバーエラーが発生しました。\n(") + c.code + ")");
        EXPECT_EQ(a.Opened().size(), opened);
        ASSERT_EQ(manager->GetFormsNum(), forms + 1);
        // The dialog is closed and three frames are run, so the next case takes its form count
        // without it.
        manager->GetTopForm()->Pop();
        a.run->host->Run(3);
    }
}

TEST(WebAccountRun, TheButtonsReleaseRunsTheRememberedProcedure) {
    WebAccountRun a;
    ASSERT_TRUE(a.started);
    a.Link("usr 9");
    // Drawing is what stores the ranking number, the value and the procedure; the touch events
    // below carry none of them.
    RankingForm::DrawButton(nullptr, 0, 0, 7, core::String(u"12,000"), RankingForm::PROC_TYPE_SET);
    auto button = core::New<tovel::vanta::ui::TouchComponent>();
    button->id = game::boot::GameView::ID_DLGSEL;
    button->value = RankingForm::BUTTON_VALUE;
    using tovel::vanta::ui::TouchEvent;
    TouchEvent down(TouchEvent::TYPE_DOWN, button.get());
    // The press is reported as handled and posts nothing by itself; the release returns false yet
    // starts the procedure.
    EXPECT_TRUE(RankingForm::OnButtonTouchEvent(down));
    TouchEvent up(TouchEvent::TYPE_UP, button.get());
    EXPECT_FALSE(RankingForm::OnButtonTouchEvent(up));
    // The release only starts the routine, so frames must run before the post reaches the server.
    ASSERT_TRUE(a.Until([&] { return a.ranking.Registrations().size() == 1; }));
    EXPECT_EQ(a.ranking.Registrations()[0].at("keyword3"), "7");
    EXPECT_EQ(a.ranking.Registrations()[0].at("keyword4"), "12000");
}

TEST(WebAccountRun, MigrationDataIsKeptUnderTheAccountAndReadAsThreeFields) {
    WebAccountRun a;
    ASSERT_TRUE(a.started);
    TovelAccountConnect& c = TovelAccountConnect::GetInstance();
    // Not linked: nothing is asked.
    EXPECT_FALSE(a.OnWorker([&] { return c.SendTovelAccountMigData(core::String(u"pw 1")); }));
    EXPECT_TRUE(a.OnWorker([&] { return c.GetTovelAccountMigData(); }).IsNull());
    EXPECT_TRUE(a.migration.Kept().empty());

    a.Link("usr 9");
    EXPECT_TRUE(a.OnWorker([&] { return c.GetTovelAccountMigData(); }).IsNull());  // "-99"
    EXPECT_TRUE(a.OnWorker([&] { return c.SendTovelAccountMigData(core::String(u"pw 1")); }));
    EXPECT_EQ(a.migration.Kept().at("usr 9"), "pw 1");
    const auto fields = a.OnWorker([&] { return c.GetTovelAccountMigData(); });
    ASSERT_EQ(fields.Length(), 3);
    EXPECT_EQ(fields[0].ToUtf8(), "usr 9");
    EXPECT_EQ(fields[1].ToUtf8(), "pw 1");
    // Two fields, four fields and an empty reply all give null: only exactly three comma-separated
    // fields are accepted.
    for (const char* reply : {"a,b", "a,b,c,d", ""}) {
        a.migration.SetReadReply(reply);
        EXPECT_TRUE(a.OnWorker([&] { return c.GetTovelAccountMigData(); }).IsNull()) << reply;
    }
    // The same canned route with three fields succeeds, which shows that the nulls above came from
    // the field count.
    a.migration.SetReadReply("a,b,c");
    EXPECT_EQ(a.OnWorker([&] { return c.GetTovelAccountMigData(); }).Length(), 3);
    // The id and the password reach no log line.
    for (const std::string& line : a.run->host->Phone().DebugLines()) {
        EXPECT_EQ(line.find("usr 9"), std::string::npos) << line;
        EXPECT_EQ(line.find("pw 1"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace sweetshop::test
