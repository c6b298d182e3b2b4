// The game's web account pages on the running game, logged in against the
// reference server, whose account procedures encrypt the identifiers: the
// page addresses, the error dialogs, the stored id and the link button's
// long press.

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
#include "framework/library/Razeduda.h"
#include "framework/net/TovelAccount.h"
#include "framework/net/TovelBase.h"
#include "framework/net/WebBox.h"
#include "framework/render/Graphics.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/text/Seb.h"
#include "game/online/LoginForm.h"
#include "game/online/TovelService.h"
#include "host/api/WebView.h"
#include "tests/game/main/GameRun.h"
#include "tests/server/AccountModel.h"
#include "tests/server/ReferenceServer.h"

namespace sweetshop::test {
namespace {

using game::online::LoginForm;
using server::AccountModel;
using tovel::common::cfg::Config;
using tovel::vanta::net::TovelAccount;
using tovel::vanta::net::TovelBase;
using tovel::vanta::ui::TouchComponent;
using tovel::vanta::ui::TouchEvent;

// Uses the game's own encoder, so expected addresses escape characters the same way as the ones
// the game builds.
std::string Enc(const std::string& s) {
    return java::net::URLEncoder::Encode(core::String::FromUtf8(s)).ToUtf8();
}

// The game at its title, logged in with friend id 4242, the account
// service on the same server.
class AccountRun {
  public:
    // The replies and the service host are set before the game is created, as it logs in while
    // starting. The page addresses and the account state are set afterwards, on the running game.
    AccountRun() : server_(tovel::vanta::util::ResourceSettings::QueryKey()) {
        server_.Handle("login.php", [](const server::Envelope&) {
            // The fourth line is the friend id, which the tests expect back as 4242.
            return server::Reply{server::Ok("216\n1767225600000\n31337\n4242\n7")};
        });
        server_.Handle("counter.php",
                       [](const server::Envelope&) { return server::Reply{server::Ok()}; });
        model.Install(server_);
        tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
        // Both hosts point at the local server, so the run stays on it whichever one the build
        // uses.
        s.serviceHostDevelopment = s.serviceHostPublic = core::String::FromUtf8(server_.Origin());
        tovel::common::cfg::OverrideBuildSettings(s);
        run = std::make_unique<GameRun>(assets_, fs::path{}, &LoopbackServer, 300, 0, true);
        // Kept in a member because a constructor cannot use a fatal assertion; each test asserts
        // it first.
        started = run->RunPastNickname([this] { return run->TopId() == AppData::FORMID_TITLE; });
        Config::NUMB_SERVER = core::String::FromUtf8(server_.Origin() + "/ncmb/");
        Config::TOVEL_ACOUNT_SERVER = core::String::FromUtf8(server_.Origin() + "/web/");
        // The login form and the account class keep state for the whole process, so it is cleared
        // here and again in the destructor, or one test's key and id would reach the next.
        LoginForm::ForgetProcess();
        TovelAccount::ResetForTest();
    }
    ~AccountRun() {
        // Members are destroyed in reverse order, so the server and the assets would go before the
        // game. Ending the game first keeps it from running on without them.
        run.reset();
        tovel::common::cfg::RestoreBuildSettings();
        LoginForm::ForgetProcess();
        TovelAccount::ResetForTest();
    }
    // Runs a routine on the game's runner to its end.
    void Finish(LoginForm::StepRoutine r) {
        bool done = false;
        // A routine returns true to be called again and false at its end. The wrapper passes that
        // on to the runner and notes the end, which Until waits for while it moves the frames on.
        LoginForm::Start([r = std::move(r), &done]() mutable {
            if (r())
                return true;
            done = true;
            return false;
        });
        ASSERT_TRUE(Until([&] { return done; }));
    }
    // Frames until done holds, each given real time: a procedure's time-out
    // runs on the game's clock, which frames move on at once.
    bool Until(const std::function<bool()>& done, int limit = 1500) {
        // At two milliseconds a frame, 1500 frames allow at least three seconds of real time for
        // the server's replies.
        for (int i = 0; i < limit && !done(); ++i) {
            run->host->Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so a condition met on the last frame still counts.
        return done();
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
    std::string Origin() const { return server_.Origin(); }
    // Counts the user id requests that reached the server, which tells a page opened after a
    // lookup from one opened without.
    size_t AskedIds() const { return model.AskedKeys().size(); }

    AccountModel model;
    std::unique_ptr<GameRun> run;
    bool started = false;

  private:
    server::ReferenceServer server_;
    Assets assets_;
};

TEST(AccountPagesRun, ThePagesOpenWithTheEncryptedIdsAndTheKey) {
    AccountRun a;
    ASSERT_TRUE(a.started);
    ASSERT_EQ(TovelBase::GetInstance()->GetFriendIdInt(), 4242);
    const auto form = core::New<LoginForm>(-1);
    EXPECT_FALSE(LoginForm::IsLogined());  // a missing id reads as ""
    const std::string key = LoginForm::GetKey().ToUtf8();
    ASSERT_EQ(key.size(), 32u);
    // The key is made once: asking again must give the same 32 characters, as the server links the
    // account to it.
    EXPECT_EQ(LoginForm::GetKey().ToUtf8(), key);
    // The second argument is the selector the server encrypts under: "0" for the product id, "4"
    // for the friend id and "3" for the user id.
    const std::string pid = Enc(AccountModel::Encrypt(std::to_string(Config::PID), "0"));
    const std::string fid = Enc(AccountModel::Encrypt("4242", "4"));

    // A short press while unlinked: the id is asked for, then the login page.
    a.Finish(form->CheckOpenPage());
    // The routine may end before the host has logged the page, so the test waits for the entry and
    // not just for the routine.
    ASSERT_TRUE(a.Until([&] { return a.Opened().size() == 1; }));
    EXPECT_EQ(a.AskedIds(), 1u);
    // The unlinked address carries no user id: product id, key and friend id are all it has.
    EXPECT_EQ(a.Opened()[0], a.Origin() + "/ncmb/html/login.html?keyword1=" + pid +
                                 "&keyword2=" + key + "&keyword3=" + fid);
    EXPECT_TRUE(LoginForm::isOpenLoginPage());

    // Linked on the web: the next press stores the id and opens my page.
    a.model.Link(key, "usr 9");
    a.Finish(form->CheckOpenPage());
    ASSERT_TRUE(a.Until([&] { return a.Opened().size() == 2; }));
    EXPECT_TRUE(LoginForm::IsLogined());
    EXPECT_EQ(LoginForm::GetUsrObjId().ToUtf8(), "usr 9");
    EXPECT_EQ(TovelAccount::UserObjectId().ToUtf8(), "usr 9");  // the cache follows
    const std::string uid = Enc(AccountModel::Encrypt("usr 9", "3"));
    ASSERT_EQ(a.Opened().size(), 2u);
    // My page puts the user id in front, and the other three keep the names they have on the login
    // page.
    EXPECT_EQ(a.Opened()[1], a.Origin() + "/web/mypage.php?keyword=" + uid + "&keyword1=" + pid +
                                 "&keyword2=" + key + "&keyword3=" + fid);

    a.Finish(form->OpenFriendSearch());
    ASSERT_EQ(a.Opened().size(), 3u);
    // The search page takes no friend id, so the address ends with the key.
    EXPECT_EQ(a.Opened()[2], a.Origin() + "/web/friend_find.php?keyword=" + uid +
                                 "&keyword1=" + pid + "&keyword2=" + key);

    // An empty id reply keeps the stored id.
    a.Finish(form->GetUsrObjIdFromSrv(core::String(u"0123456789abcdef0123456789abcdef")));
    // That key is not linked to anyone, so the reply is empty and must not overwrite the id stored
    // before.
    EXPECT_EQ(LoginForm::GetUsrObjId().ToUtf8(), "usr 9");
    // The key never reaches a log.
    for (const std::string& line : a.run->host->Phone().DebugLines())
        EXPECT_EQ(line.find(key), std::string::npos) << line;
}

TEST(AccountPagesRun, EachEmptyReplyShowsItsCodeInADialog) {
    AccountRun a;
    ASSERT_TRUE(a.started);
    using Routine = std::function<LoginForm::StepRoutine(LoginForm&)>;
    // Each entry builds a fresh routine on the form it is given, since a routine that has run to
    // its end cannot be run again.
    const Routine login = [](LoginForm& f) { return f.OpenLoginPage(); };
    const Routine mypage = [](LoginForm& f) { return f.OpenMyPage(); };
    const Routine search = [](LoginForm& f) { return f.OpenFriendSearch(); };
    struct Case {
        const char* name;
        Routine routine;
        const char* failing;  // the selector whose encryption answers nothing
        // The code depends on the page as well as the id: a failing product id is E101 on the
        // login page but E102 on the other two, and the user id is E111 on both pages that send
        // it.
        const char* code;
    } cases[] = {
        {"login, product id", login, "0", "E101"},   {"login, friend id", login, "4", "E121"},
        {"my page, user id", mypage, "3", "E111"},   {"my page, product id", mypage, "0", "E102"},
        {"my page, friend id", mypage, "4", "E122"}, {"search, user id", search, "3", "E111"},
        {"search, product id", search, "0", "E102"},
    };
    // My page and the search need a stored user id to encrypt; without it their cases would not
    // get as far as the failing selector.
    a.run->host->GetPreferences().SetString("USR_OBJ_ID", "usr-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a.model.ClearFailures();
        // Lifts the previous case's failure first, so exactly one selector fails at a time.
        a.model.FailSelector(c.failing);
        // The game runs on through all the cases, so pages and forms are compared with the counts
        // taken here.
        const size_t opened = a.Opened().size();
        const int32_t forms = game::boot::FormManager::GetInstance()->GetFormsNum();
        const auto form = core::New<LoginForm>(-1);
        a.Finish(c.routine(*form));
        EXPECT_EQ(LoginForm::LastMessage().ToUtf8(),
                  std::string("サーバーエラーが発生しました。\n(") + c.code + ")");
        EXPECT_EQ(a.Opened().size(), opened);
        auto* manager = game::boot::FormManager::GetInstance();
        ASSERT_EQ(manager->GetFormsNum(), forms + 1);
        // The dialog is closed and given frames to leave, so the next case counts its forms from
        // the same base.
        manager->GetTopForm()->Pop();
        a.run->host->Run(3);
    }
}

// A screen that draws the link button, from an origin it then reads back.
class ButtonForm : public game::boot::MyFormBase {
  public:
    // Static, so the test can read it without keeping hold of the form it pushed.
    static inline std::pair<int32_t, int32_t> origins;
    ButtonForm() : MyFormBase(990) {}
    void Draw(Graphics* g) override {
        // An origin other than zero shows two things at once: the button must ignore it for its
        // own place and put it back afterwards.
        g->SetOrigin(7, 9);  // the button draws from the screen's corner
        LoginForm::DrawButton(g, 40, 60);
        origins = {g->GetOriginX(), g->GetOriginY()};
        // Leaves the graphics at the corner for whatever is drawn next.
        g->SetOrigin(0, 0);
    }
    bool Update() override { return true; }
};

TEST(AccountPagesRun, TheLinkButtonsAreaIsHalfTheMarksSprite) {
    AccountRun a;
    ASSERT_TRUE(a.started);
    const auto mark = R::Library::Razeduda::Linked();
    ASSERT_TRUE(mark);
    using tovel::vanta::ui::Seb;
    const int32_t* record = mark->GetSprite(0, 0);
    ASSERT_NE(record, nullptr);
    // The copy runs up to and including the last field used below; the frames that follow may
    // reuse the memory behind the record.
    const std::vector<int32_t> sp(record, record + Seb::SP_TRANS_Y + 1);  // a scratch: copied
    game::boot::GameView* view = game::boot::GameView::GetInstance();
    game::boot::FormManager::GetInstance()->Push(
        core::Ref<tovel::vanta::form::FormBase>(core::New<ButtonForm>()));
    // The touch area exists once the form has been drawn, so a few frames must pass before the
    // components are searched.
    a.run->host->Run(4);
    EXPECT_EQ(ButtonForm::origins, (std::pair<int32_t, int32_t>{7, 9}));  // restored
    // Half the sprite's box, which the view widens about its centre to the
    // smallest touch size.
    const int32_t w = sp[Seb::SP_W] / 2, h = sp[Seb::SP_H] / 2;
    // Only the centre can be compared exactly, as widening keeps it while the size may grow. A
    // sprite 100 wide with an offset of -20 would give 40 - 10 + 25 = 55.
    const int32_t cx = 40 + sp[Seb::SP_TRANS_X] / 2 + w / 2,
                  cy = 60 + sp[Seb::SP_TRANS_Y] / 2 + h / 2;
    bool found = false;
    for (int32_t i = 0; i < view->GetComponentLength(); ++i) {
        const TouchComponent* c = view->GetComponent(i);
        // Other selections share this id, so the value is needed as well to pick out the link
        // button.
        if (c->id == game::boot::GameView::ID_DLGSEL && c->value == LoginForm::BUTTON_VALUE)
            found = c->x + c->width / 2 == cx && c->y + c->height / 2 == cy && c->width >= w &&
                    c->height >= h;
    }
    EXPECT_TRUE(found);
    // Touch kinds 0x2xxxx are the form's selection.
    const auto form = core::New<LoginForm>(-1);
    form->SetTouchValue(0x20003, 5);
    // Set under 0x20003 and read under 0x20000: the low digits do not matter.
    EXPECT_EQ(form->GetTouchValue(0x20000, 0), 5);
    EXPECT_EQ(form->ToString().ToUtf8(), "LoginForm");
    EXPECT_EQ(form->GetId(), 911);
}

TEST(AccountPagesRun, AHeldPressResetsTheLinkAndTheReleaseChecksAsWell) {
    AccountRun a;
    ASSERT_TRUE(a.started);
    const std::string key = LoginForm::GetKey().ToUtf8();
    a.model.Link(key, "usr-5");
    // The account is linked on the server and stored on the phone, so the reset has something to
    // clear and the release something to fetch.
    a.run->host->GetPreferences().SetString("USR_OBJ_ID", "usr-5");
    const auto button = core::New<TouchComponent>();
    button->id = game::boot::GameView::ID_DLGSEL;
    button->value = LoginForm::BUTTON_VALUE;
    const auto other = core::New<TouchComponent>();
    other->id = game::boot::GameView::ID_DLGSEL;
    // Same id but another value: the handler must leave this event alone and answer true.
    other->value = 2;
    TouchEvent offButton(TouchEvent::TYPE_DOWN, other.get());
    EXPECT_TRUE(LoginForm::OnButtonTouchEvent(offButton));

    TouchEvent down(TouchEvent::TYPE_DOWN, button.get());
    EXPECT_FALSE(LoginForm::OnButtonTouchEvent(down));
    TouchEvent held(TouchEvent::TYPE_ON, button.get());
    // Long enough to be a hold, but too short for the reset.
    a.run->host->Run(20);  // a second on the game's clock
    EXPECT_FALSE(LoginForm::OnButtonTouchEvent(held));
    const int64_t begin = java::lang::JSystem::CurrentTimeMillis();
    // Waits on the game's clock, which the handler measures the hold by, not on real time.
    ASSERT_TRUE(a.run->RunUntil(
        [&] { return java::lang::JSystem::CurrentTimeMillis() - begin > 5000; }, 400));
    EXPECT_TRUE(LoginForm::OnButtonTouchEvent(held));
    EXPECT_FALSE(LoginForm::IsLogined());               // reset at once
    EXPECT_FALSE(LoginForm::OnButtonTouchEvent(held));  // only once
    // The reset goes straight to the login page, although the server still has the link.
    ASSERT_TRUE(a.Until([&] { return a.Opened().size() == 1; }));
    EXPECT_EQ(a.Opened()[0].find(a.Origin() + "/ncmb/html/login.html?"), 0u);

    // The release runs the ordinary press: the id fetched again, my page opened.
    TouchEvent up(TouchEvent::TYPE_UP, button.get());
    EXPECT_FALSE(LoginForm::OnButtonTouchEvent(up));
    ASSERT_TRUE(a.Until([&] { return a.Opened().size() == 2; }));
    // The one request belongs to the release, so the reset opened its page without asking for the
    // id.
    EXPECT_EQ(a.AskedIds(), 1u);
    EXPECT_EQ(LoginForm::GetUsrObjId().ToUtf8(), "usr-5");
    EXPECT_EQ(a.Opened()[1].find(a.Origin() + "/web/mypage.php?"), 0u);
}

TEST(AccountPagesRun, TheLoginPageFromAWorkerEndsWithTheRefreshOnResume) {
    AccountRun a;
    ASSERT_TRUE(a.started);
    const std::string key = TovelAccount::Key().ToUtf8();
    a.model.Link(key, "usr-3");
    // The call blocks until the player is back, so it runs on its own thread while this one moves
    // the frames it waits for.
    auto done = std::async(std::launch::async, [] { return TovelAccount::OpenLoginPage(); });
    ASSERT_TRUE(a.Until([&] { return a.Opened().size() == 1; }));
    EXPECT_EQ(a.Opened()[0].find(a.Origin() + "/ncmb/html/login.html?keyword1="), 0u);
    a.run->host->Run(30);
    EXPECT_TRUE(TovelAccount::IsOpendLoginPage());  // waits for the player's return
    // Pausing, running one frame and resuming is how the player's return from the browser looks to
    // the game.
    a.run->host->SetPause(true);
    a.run->host->Run(1);
    a.run->host->SetPause(false);  // the start-up's link runs the refresh
    // A wait of zero just polls. Blocking on the result here would stop the frames that the worker
    // needs to finish.
    ASSERT_TRUE(a.Until(
        [&] { return done.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }));
    EXPECT_TRUE(done.get());
    EXPECT_EQ(TovelAccount::UserObjectId().ToUtf8(), "usr-3");
}

// The outside web-view component, for the back key's path.
class BackView : public host::WebViewComponent {
  public:
    void Init(const std::vector<Arg>&) override {}
    void LoadURL(const std::string&) override {}
    void SetMargins(int32_t, int32_t, int32_t, int32_t, bool) override {}
    void SetVisibility(bool) override {}
    bool GetVisibility() override { return true; }
    // With no page to go back to, the back key has to close the box and cannot be spent on the
    // page's history.
    bool CanGoBack() override { return false; }
    void GoBack() override {}
};

TEST(AccountPagesRun, TheBackKeyClosesAnOpenFullScreenWebViewFirst) {
    AccountRun a;
    ASSERT_TRUE(a.started);
    // The factory must be registered before the box is made, so that the box finds a component on
    // this platform.
    host::WebViewTypes::Register("WebViewObject", [] { return std::make_unique<BackView>(); });
    {
        // The inner block ends the box before its component type is taken away below.
        tovel::vanta::net::WebBox box(nullptr, tovel::vanta::net::WebBoxFlags::Gree);
        box.Fullscreen = true;
        box.LoadUrl(core::String(u"https://portal.example.invalid/"));
        // Taken before the key, since the title would answer a back key of its own with a dialog.
        const size_t dialogs = a.run->Dialogs().size();
        a.run->Press(host::KeyCode::Escape);
        EXPECT_TRUE(box.IsDispose());
        EXPECT_EQ(a.run->Dialogs().size(), dialogs);  // the title saw no back key
        EXPECT_EQ(a.run->TopId(), AppData::FORMID_TITLE);
    }
    // A null factory takes the type out again, so later tests do not get this component.
    host::WebViewTypes::Register("WebViewObject", nullptr);
    tovel::vanta::net::WebBox::ResetForTest();
}

}  // namespace
}  // namespace sweetshop::test
