// The service hub in the program's own start-up: the forced update and the
// friends' step of the service's start against the reference server, and
// the request forms and the communicating overlay drawn on the headless
// host while the server holds a reply back.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <optional>
#include <thread>

#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/net/Http.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/boot/HttpForm.h"
#include "game/boot/LanguageForm.h"
#include "game/main/BootForm.h"
#include "game/online/FriendData.h"
#include "game/online/FriendForm.h"
#include "game/online/TovelService.h"
#include "game/promotion/Lineup.h"
#include "game/windows/SubForm.h"
#include "tests/game/main/GameRun.h"
#include "tests/server/FriendModel.h"
#include "tests/server/ReferenceServer.h"

// Counts the allocations of the thread that holds the counter open.
namespace {
thread_local bool counting = false;
std::atomic<int64_t> allocations{0};
void* Allocate(size_t n) {
    if (counting)
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t n) {
    return Allocate(n);
}
void* operator new[](size_t n) {
    return Allocate(n);
}
// The no-throw forms too, or a sanitizer's own would be freed by ours.
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    if (counting)
        allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace sweetshop::test {
namespace {

using game::boot::ConnectForm;
using game::boot::FormManager;
using game::boot::HttpForm;
using game::online::FriendData;
using game::online::FriendForm;
using game::windows::SubForm;
using tovel::common::cfg::Config;
using tovel::vanta::net::TovelBase;

// The service pointed at the reference server, over plain loopback.
struct Online {
    explicit Online(server::ReferenceServer& server) {
        tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
        s.serviceHostDevelopment = s.serviceHostPublic = core::String::FromUtf8(server.Origin());
        tovel::common::cfg::OverrideBuildSettings(s);
    }
    ~Online() { tovel::common::cfg::RestoreBuildSettings(); }
};

// Whether the start-up's nickname entry came up; left unanswered, as a
// release build without a back key leaves the player no other way.
struct NicknameEntry {
    bool shown = false;
    void Watch() {
        auto* m = FormManager::GetInstance();
        const auto top = m ? m->GetTopForm() : nullptr;
        auto* entry = dynamic_cast<FriendForm*>(top.get());
        if (!entry || entry->type_ != FriendForm::TYPE_INPUT_NAME)
            return;
        shown = true;
        m->Pop(top);
    }
};

std::string LoginReply(int latest, const std::string& userId) {
    return server::Ok(std::to_string(latest) + "\n1767225600000\n" + userId + "\n4242\n7");
}

TEST(HubRun, ANewerVersionForcesTheUpdateAndEndsTheGame) {
    server::ReferenceServer server(tovel::vanta::util::ResourceSettings::QueryKey());
    server.Handle("login.php",
                  [](const server::Envelope&) { return server::Reply{LoginReply(217, "31337")}; });
    server.Handle("counter.php",
                  [](const server::Envelope&) { return server::Reply{server::Ok()}; });
    Online online(server);
    Assets assets;
    NicknameEntry entry;
    GameRun run(assets, {}, &LoopbackServer, 300, 0, true);
    SubForm* dialog = nullptr;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            entry.Watch();
            dialog = dynamic_cast<SubForm*>(FormManager::GetInstance()->GetTopForm().get());
            return dialog && dialog->type_ == SubForm::TYPE_DIALOG;
        },
        20000));
    EXPECT_EQ(dialog->text_.ToUtf8(), "ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います");
    EXPECT_EQ(TovelBase::GetInstance()->GetLatestVersion(), 217);
    run.host->Run(2);
    run.SavePng("hub_forced_update.png");
    const std::string pkg =
        tovel::vanta::ui::IApplication::GetCurrentApp()->GetPackageName().ToUtf8();
    run.Press(host::KeyCode::Return);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ended(); }, 2000));
    const auto log = run.host->Phone().Log();
    const std::string store = "url:market://details?id=" + pkg +
                              "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_"
                              "content%3D" +
                              pkg + "_lite%26utm_campaign%3Dbanner";
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) {
        return l.rfind(store, 0) == 0;
    })) << store;
    EXPECT_FALSE(game::state::AppData::Context().InterstitialVisible);
    EXPECT_FALSE(entry.shown);
}

// Each start in a process of its own, as the runs ask. Without a server the
// player never logs in and has no user id.
void FriendsStep(bool online) {
    server::ReferenceServer server(tovel::vanta::util::ResourceSettings::QueryKey());
    server.Handle("login.php",
                  [&](const server::Envelope&) { return server::Reply{LoginReply(216, "31337")}; });
    server.Handle("counter.php",
                  [](const server::Envelope&) { return server::Reply{server::Ok()}; });
    std::optional<Online> pointed;
    if (online)
        pointed.emplace(server);
    Assets assets;
    NicknameEntry entry;
    GameRun run(
        assets, {},
        [online] {
            if (online)
                LoopbackServer();
        },
        300, 0, online);
    const std::string kind = online ? "online" : "offline";
    run.host->Run(3);
    run.SavePng("hub_boot_" + kind + ".png");
    ASSERT_TRUE(run.RunUntil(
        [&] {
            entry.Watch();
            return TovelBase::GetInstance()->IsStarted();
        },
        20000));
    EXPECT_EQ(TovelBase::GetInstance()->CheckUserId(), online);
    EXPECT_EQ(TovelBase::OfflineMode(), !online);
    EXPECT_EQ(entry.shown, online);
    // Left without a nickname: nothing registered, no random friend.
    EXPECT_FALSE(game::online::FriendData::GetInstance()->CheckRegistFriend());
    EXPECT_FALSE(game::online::FriendData::GetInstance()->ExistRandomFriend());
    // The first start: no lineup shown.
    EXPECT_FALSE(game::promotion::MyLineup::GetInstance()->CheckShowableLineup());
    EXPECT_TRUE(
        run.RunUntil([&] { return run.TopId() == game::state::AppData::FORMID_TITLE; }, 20000));
    run.host->Run(3);
    run.SavePng("hub_title_" + kind + ".png");
    // The project's own settings: Japanese, offline, nothing asked of a server.
    if (!online) {
        EXPECT_TRUE(tovel::vanta::util::Language::Japanese());
        EXPECT_TRUE(server.Requests().empty());
    }
}

TEST(HubRun, APlayerWithAUserIdIsAskedForANickname) {
    FriendsStep(true);
}

TEST(HubRun, APlayerWithoutAUserIdIsNotAskedForANickname) {
    FriendsStep(false);
}

// A returning player with a nickname: each start sends it and refreshes the
// list, then asks for a random friend while the list has room, also after a
// failed send. The asked-for friend is the card the title shows.
TEST(HubRun, ARegisteredPlayersStartAsksForARandomFriendWhileTheListHasRoom) {
    server::ReferenceServer server(tovel::vanta::util::ResourceSettings::QueryKey());
    server::FriendModel model;
    model.Attach(server);
    model.ServeLogin(server);
    server.Handle("counter.php",
                  [](const server::Envelope&) { return server::Reply{server::Ok()}; });
    constexpr int32_t kSuggested = 556000;
    for (int32_t i = 0; i <= server::FriendModel::kMax; ++i) {
        model.AddPlayer(9100 + i, kSuggested + i);
        model.Register(9100 + i, "p" + std::to_string(i), 60);
    }
    model.SetRandom(kSuggested);
    Online online(server);
    Assets assets;
    Folder registered;
    int32_t me = 0;
    {
        GameRun run(assets, registered.path, &LoopbackServer, 300, 0, true);
        run.host->Phone().AnswerFep({true, "Ann"});
        auto top = [] {
            return dynamic_cast<FriendForm*>(FormManager::GetInstance()->GetTopForm().get());
        };
        ASSERT_TRUE(run.RunUntil(
            [&] { return top() && top()->type_ == FriendForm::TYPE_INPUT_NAME; }, 20000));
        run.Press(host::KeyCode::Return);  // the entry box
        ASSERT_TRUE(run.RunUntil([&] { return top() && top()->text_.size() > 0; }));
        run.Press(host::KeyCode::DownArrow);
        run.Press(host::KeyCode::Return);  // agree
        ASSERT_TRUE(
            run.RunUntil([&] { return run.TopId() == game::state::AppData::FORMID_TITLE; }, 20000));
        me = TovelBase::GetInstance()->GetFriendIdInt();
    }
    ASSERT_EQ(model.ByFriendId(me)->name.value_or(""), "Ann");

    struct Case {
        const char* name;
        int friends;
        bool sendFails;
        bool asked;
    };
    // In order: each case's friends stay for the next.
    const Case cases[] = {
        {"the send fails", 1, true, true},
        {"room for a friend", 2, false, true},
        {"one short of full", server::FriendModel::kMax - 1, false, true},
        {"the list full", server::FriendModel::kMax, false, false},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (; made < c.friends; ++made)
            model.MakeFriends(me, kSuggested + 1 + made);
        if (c.sendFails)
            model.FailNext("friend/regist_friend.php", "down");
        Folder data;
        fs::copy(registered.path, data.path, fs::copy_options::recursive);
        GameRun run(assets, data.path, &LoopbackServer, 300, 0, true);
        ASSERT_TRUE(run.RunUntil(
            [&] {
                return TovelBase::GetInstance()->IsStarted() &&
                       run.TopId() == game::state::AppData::FORMID_TITLE;
            },
            20000));
        const auto random = FriendData::GetInstance()->GetRandomFriend();
        EXPECT_EQ(random != nullptr, c.asked);
        if (random) {
            EXPECT_EQ(random->friendId_.ToUtf8(), std::to_string(kSuggested));
        }
        // The refreshed list, or the stored one when the send failed.
        EXPECT_EQ(FriendData::GetInstance()->GetFriendList()->size(),
                  c.sendFails ? 0u : size_t(c.friends));
    }
}

// A screen whose worker talks to the server: the overlay over it while the
// flag holds, each overlay's allocations counted after its first frame.
class WaitingScreen : public game::boot::MyFormBase {
  public:
    WaitingScreen() : MyFormBase(4242) {}
    void Draw(Graphics* g) override {
        MyFormBase::Draw(g);
        if (!waiting)
            return;
        // The first frame makes what the overlays keep; later ones are
        // counted.
        counting = frames > 0;
        const int64_t before = allocations.load();
        game::boot::ConnectForm::DrawConnect(g);
        HttpForm::DrawConnect(g);
        counting = false;
        if (frames > 0)
            allocated += allocations.load() - before;
        ++frames;
    }
    // A screen: drawn in every frame, under the request form too.
    bool CheckMainWindow() override { return true; }
    bool waiting = true;
    int frames = 0;
    int64_t allocated = 0;
};

struct AtTitle {
    explicit AtTitle(server::ReferenceServer& server) : online(server) {
        run = std::make_unique<GameRun>(assets, fs::path{}, &LoopbackServer, 300, 0, true);
        // Not about friends: the nickname entry is left unanswered.
        ok = run->RunPastNickname(
            [&] { return run->TopId() == game::state::AppData::FORMID_TITLE; });
    }
    core::String Url(const char* route) const {
        return core::String::FromUtf8(origin + "/" + route);
    }
    Online online;
    Assets assets;
    std::unique_ptr<GameRun> run;
    std::string origin;
    bool ok = false;
};

std::unique_ptr<server::ReferenceServer> MakeServer() {
    auto made =
        std::make_unique<server::ReferenceServer>(tovel::vanta::util::ResourceSettings::QueryKey());
    made->Handle("login.php",
                 [](const server::Envelope&) { return server::Reply{LoginReply(216, "31337")}; });
    made->Handle("counter.php",
                 [](const server::Envelope&) { return server::Reply{server::Ok()}; });
    made->Handle("version.php",
                 [](const server::Envelope&) { return server::Reply{server::Ok("218")}; });
    made->Handle("busy.php", [](const server::Envelope&) {
        return server::Reply{server::Ng(2, "<co=ff0000>混雑中</co>|後でどうぞ")};
    });
    made->Handle("slow.php", [](const server::Envelope&) {
        return server::Reply{server::Ok("done"), server::Fault::Delay, 3000};
    });
    return made;
}

TEST(HubRun, AnHttpFormHandsItsOutcomeBackOnTheUiThread) {
    const auto server = MakeServer();
    AtTitle t(*server);
    ASSERT_TRUE(t.ok);
    t.origin = server->Origin();
    FormManager* manager = FormManager::GetInstance();

    // Without a connect operation the result comes on the next update.
    int results = 0;
    bool succeeded = false;
    auto plain = core::New<HttpForm>(nullptr, [&](HttpForm&, HttpForm::ResultData& d) {
        ++results;
        succeeded = d.Succeed;
    });
    manager->Push(plain);
    ASSERT_TRUE(
        t.run->RunUntil([&] { return plain->ThreadState() == HttpForm::THSTATE_SUCCESS; }, 200));
    EXPECT_EQ(results, 0);
    t.run->host->Run(1);
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(t.run->TopId(), game::state::AppData::FORMID_TITLE);

    // A failure: with ProcessError on, the server's text in the dialog, its
    // mark-up as plain characters; off, the result operation sees it.
    const core::String busy = t.Url("busy.php");
    auto connect = [busy](HttpForm&, HttpForm::ResultData&) {
        tovel::vanta::net::Http::Connect(busy, core::ByteArray(), true);
    };
    for (const bool processError : {true, false}) {
        SCOPED_TRACE(processError);
        results = 0;
        core::String seen;
        auto failing = core::New<HttpForm>(connect, [&](HttpForm&, HttpForm::ResultData& d) {
            ++results;
            succeeded = d.Succeed;
            seen = d.Error;
        });
        failing->ProcessError = processError;
        manager->Push(failing);
        ASSERT_TRUE(t.run->RunUntil([&] { return !failing->CheckUsable(); }, 2000));
        auto* dialog = dynamic_cast<SubForm*>(manager->GetTopForm().get());
        if (processError) {
            EXPECT_EQ(results, 0);
            ASSERT_TRUE(dialog && dialog->type_ == SubForm::TYPE_DIALOG);
            EXPECT_EQ(dialog->text_.ToUtf8(), "＜co=ff0000>混雑中＜/co>\n後でどうぞ");
            t.run->host->Run(3);
            t.run->SavePng("hub_http_error.png");
            dialog->Pop();
            t.run->host->Run(2);
        } else {
            EXPECT_EQ(results, 1);
            EXPECT_FALSE(succeeded);
            EXPECT_EQ(seen.ToUtf8(), "<co=ff0000>混雑中</co>\n後でどうぞ");
            EXPECT_EQ(t.run->TopId(), game::state::AppData::FORMID_TITLE);
        }
    }
}

// The language screen's request form and the windows' version check, as the
// start-up connects them.
TEST(HubRun, TheLinksReachTheFormAndTheService) {
    const auto server = MakeServer();
    AtTitle t(*server);
    ASSERT_TRUE(t.ok);
    t.origin = server->Origin();
    // The language screen's download goes through an HTTP form; a failed
    // one brings the screen back in its retry mode under the error.
    server->Handle("gone.csv", [](const server::Envelope&) {
        return server::Reply{"no such pack", server::Fault::Status500};
    });
    FormManager* manager = FormManager::GetInstance();
    const std::string gone = t.origin + "/gone.csv";
    t.run->host->Phone().AnswerLanguage({-1, gone});
    manager->Push(core::New<game::boot::LanguageForm>());
    ASSERT_TRUE(t.run->RunUntil([&] { return t.run->TopId() == HttpForm::FORMID_HTTP; }, 200));
    ASSERT_TRUE(t.run->RunUntil([&] { return t.run->TopId() != HttpForm::FORMID_HTTP; }, 2000));
    EXPECT_NE(server->Requests().back().route.find("gone.csv"), std::string::npos);
    auto* dialog = dynamic_cast<SubForm*>(manager->GetTopForm().get());
    ASSERT_TRUE(dialog && dialog->type_ == SubForm::TYPE_DIALOG);
    ASSERT_GE(manager->GetFormsNum(), 2);
    auto* retry =
        dynamic_cast<game::boot::LanguageForm*>(manager->GetForm(manager->GetFormsNum() - 2).get());
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->Mode(), game::boot::LanguageForm::MODE_RETRY);
    t.run->host->Phone().AnswerLanguage({});
    dialog->Pop();
    ASSERT_TRUE(
        t.run->RunUntil([&] { return t.run->TopId() == game::state::AppData::FORMID_TITLE; }, 200));

    // The server's latest version 218 is above this app's.
    // Asked on a worker, as the window asks it, while the frames run.
    std::atomic<int> newer{-1};
    std::thread worker(
        [&] { newer = game::online::TovelService::GetInstance()->CheckAppliVersion() ? 1 : 0; });
    const bool answered = t.run->RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return newer.load() != -1;
        },
        5000);
    worker.join();
    ASSERT_TRUE(answered);
    EXPECT_EQ(newer.load(), 1);
    EXPECT_EQ(TovelBase::GetInstance()->GetLatestVersion(), 218);
    EXPECT_EQ(server->Requests().back().route, "version.php");
}

TEST(HubRun, BothOverlaysDrawWhileTheServerHoldsTheReplyAndAllocateNothing) {
    const auto server = MakeServer();
    AtTitle t(*server);
    ASSERT_TRUE(t.ok);
    t.origin = server->Origin();
    FormManager* manager = FormManager::GetInstance();
    auto screen = core::New<WaitingScreen>();
    manager->Push(screen);
    const core::String slow = t.Url("slow.php");
    core::String reply;
    auto request = core::New<HttpForm>(
        [slow](HttpForm&, HttpForm::ResultData& d) {
            d.Add(core::String(u"reply"), core::New<core::Object>());
            tovel::vanta::net::Http::Connect(slow, core::ByteArray(), true);
        },
        [&](HttpForm&, HttpForm::ResultData& d) {
            reply =
                d.HasKey(core::String(u"reply")) ? core::String(u"kept") : core::String(u"lost");
        });
    manager->Push(request);
    ASSERT_TRUE(t.run->RunUntil([&] { return screen->frames >= 8; }, 2000)) << screen->frames;
    t.run->host->Run(2);
    EXPECT_EQ(request->ThreadState(), HttpForm::THSTATE_RUN);
    t.run->SavePng("hub_overlays.png");
    // The server's hold is real time; the frames are not.
    ASSERT_TRUE(t.run->RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return !reply.IsNull();
        },
        5000));
    EXPECT_EQ(reply.ToUtf8(), "kept");
    // The shared overlay was made and set up once, its empty set loaded.
    EXPECT_EQ(ConnectForm::MadeCount(), 1);
    ASSERT_TRUE(ConnectForm::Resources());
    EXPECT_TRUE(ConnectForm::Resources()->IsLoaded());
    EXPECT_EQ(screen->allocated, 0);
    // The dots of both indicators: 0 to 3, each held four frames.
    std::vector<int32_t> dots;
    for (int32_t f = 0; f < 16; ++f)
        dots.push_back(HttpForm::DotCount(f));
    EXPECT_EQ(dots, (std::vector<int32_t>{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}));
    EXPECT_EQ(HttpForm::DotCount(16), 0);
    screen->Pop();
}

}  // namespace
}  // namespace sweetshop::test

namespace sweetshop::test {
namespace {

TEST(HubRun, AKeyboardFormShowsThePanelOnceAndPopsItself) {
    Assets assets;
    GameRun run(assets);
    ASSERT_TRUE(
        run.RunUntil([&] { return run.TopId() == game::state::AppData::FORMID_TITLE; }, 20000));
    struct Case {
        bool entered;
        const char* typed;
        const char* result;
        bool changed;
    };
    for (const Case c : {Case{true, "ケーキ", "ケーキ\b", true}, Case{false, "", "店", false}}) {
        SCOPED_TRACE(c.typed);
        run.host->Phone().AnswerFep({c.entered, c.typed});
        auto form = game::boot::KeyboardForm::MakeKeyboardForm(3, core::String(u"名前"),
                                                               core::String(u"店"), 8);
        EXPECT_EQ(form->GetId(), game::boot::KeyboardForm::FORMID_KEYBOARD);
        FormManager::GetInstance()->Push(form);
        ASSERT_TRUE(run.RunUntil([&] { return !form->CheckUsable(); }, 200));
        EXPECT_EQ(form->ResultText().ToUtf8(), c.result);
        EXPECT_EQ(form->IsChange(), c.changed);
        EXPECT_EQ(form->InputId(), 3);
        EXPECT_EQ(run.TopId(), game::state::AppData::FORMID_TITLE);
    }
    EXPECT_EQ(run.host->Phone().TextAsks().size(), 2u);
}

}  // namespace
}  // namespace sweetshop::test
