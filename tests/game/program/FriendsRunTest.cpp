// The friends screens in the program's own start-up against the reference
// server's friend model: the nickname entry at start-up, the list from the
// title, approving and refusing requests, searching and applying, the
// server's error texts, deleting a friend, and the random-friend card on
// the next start. Other players act as other devices, through the model.

#include <span>
#include <string_view>

#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/PhoneSide.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/main/BootForm.h"
#include "game/main/TitleForm.h"
#include "game/online/FriendForm.h"
#include "game/windows/SubForm.h"
#include "tests/game/main/GameRun.h"
#include "tests/server/FriendModel.h"
#include "tests/server/ReferenceServer.h"

namespace sweetshop::test {
namespace {

using game::boot::FormManager;
using game::main::TitleForm;
using game::online::FriendData;
using game::online::FriendForm;
using game::windows::SubForm;
using tovel::common::cfg::Config;
using tovel::vanta::net::TovelBase;

// Drives the game through its friends screens by key presses while a model of the server answers
// it. World sets up the model, its players and the server, and points the game's hosts there, so
// it has to exist before Start and outlast the run. Steps alternate between key presses and
// RunUntil, which waits for helpers such as TopIs to report the expected form. Results are checked
// on both sides, in the game's FriendData and in the model.
constexpr int32_t kBo = 555001, kCy = 555002, kDi = 555003;

struct World {
    // Both host settings are overridden with the server's origin, so a game started afterwards
    // connects here whichever of the two it uses. The two counters get a success without content,
    // and version.php answers 216. The three players are registered in the model directly, without
    // a game of their own.
    World() : server(tovel::vanta::util::ResourceSettings::QueryKey()) {
        model.Attach(server);
        model.ServeLogin(server);
        for (const char* c : {"counter.php", "user_counter.php"})
            server.Handle(c, [](const server::Envelope&) { return server::Reply{server::Ok()}; });
        server.Handle("version.php",
                      [](const server::Envelope&) { return server::Reply{server::Ok("216")}; });
        model.AddPlayer(9001, kBo);
        model.Register(9001, "Bo", 600);
        model.AddPlayer(9002, kCy);
        model.Register(9002, "Cy", 125);
        model.AddPlayer(9003, kDi);
        model.Register(9003, "Di", 0);
        tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
        s.serviceHostDevelopment = s.serviceHostPublic = core::String::FromUtf8(server.Origin());
        tovel::common::cfg::OverrideBuildSettings(s);
    }
    // Puts the global settings back for the tests that follow. This body runs before the server
    // and then the model are destroyed.
    ~World() { tovel::common::cfg::RestoreBuildSettings(); }
    // The model outlives the server, whose threads answer from it.
    server::FriendModel model;
    server::ReferenceServer server;
};

// The data folder belongs to the caller, so a second start on the same one finds what the first
// left there.
std::unique_ptr<GameRun> Start(const Assets& assets, const fs::path& data) {
    return std::make_unique<GameRun>(assets, data, &LoopbackServer, 300, 0, true);
}

// Null when another kind of form is on top. The pointer holds no reference, so use it only while
// the form stays open and fetch it again after a step that may change the screen.
FriendForm* TopFriend() {
    auto top = FormManager::GetInstance()->GetTopForm();
    return dynamic_cast<FriendForm*>(top.get());
}

// The form must also have stopped working, so that the next key press doesn't meet it in the
// middle of a task.
bool TopIs(int32_t type) {
    FriendForm* f = TopFriend();
    return f && f->type_ == type && !f->Working();
}

// A copy of the list as it is now, so call it again after a change.
std::vector<game::online::Friend> MyFriendList() {
    return *FriendData::GetInstance()->GetFriendList();
}

// Searches the whole stack, so it also finds a form hidden under another one, which TopIs can't
// see. It doesn't ask whether the form is working.
bool AnyFriendForm(int32_t type) {
    FormManager* m = FormManager::GetInstance();
    for (int32_t i = 0; i < m->GetFormsNum(); ++i)
        if (auto* f = dynamic_cast<FriendForm*>(m->GetForm(i).get()); f && f->type_ == type)
            return true;
    return false;
}

// The phone's mail composer, as the bridge reaches it.
class MailPhone final : public core::PhoneSide {
  public:
    core::JValue CallStatic(std::string_view cls, std::string_view method,
                            std::span<const core::JValue> args) override {
        // Only a launchMailer call with two arguments, the first a text, is noted, as the class
        // name, a space and that text. Other calls get the same empty value and leave no trace.
        if (method == "launchMailer" && args.size() == 2)
            if (auto* s = std::get_if<core::String>(&args[0]))
                mails.push_back(std::string(cls) + " " + s->ToUtf8());
        return core::JValue();
    }
    core::JValue GetStatic(std::string_view, std::string_view) override { return {}; }
    core::JValue Call(const core::Ref<core::JavaObject>&, std::string_view,
                      std::span<const core::JValue>) override {
        return {};
    }
    core::JValue Get(const core::Ref<core::JavaObject>&, std::string_view) override { return {}; }
    std::vector<std::string> mails;
};

// One long path in which each step builds on the state left by the one before. The waits are
// therefore ASSERTs: going on after a missed screen would send the keys to the wrong form.
TEST(FriendsRun, FromTheNicknameAtStartUpToFriendsAndTheCardOnTheNextStart) {
    World w;
    Assets assets;
    Folder data;
    {
        auto run = Start(assets, data.path);
        // The answer has to be in place before Return opens the entry box.
        run->host->Phone().AnswerFep({true, "Ann"});
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_INPUT_NAME); }, 20000));
        run->host->Run(2);
        run->SavePng("friends_entry.png");
        run->Press(host::KeyCode::Return);  // the entry box
        ASSERT_TRUE(run->RunUntil([] { return TopFriend() && TopFriend()->text_.size() > 0; }));
        run->Press(host::KeyCode::DownArrow);
        run->Press(host::KeyCode::Return);  // agree
        ASSERT_TRUE(run->RunUntil([&] { return run->TopId() == AppData::FORMID_TITLE; }, 20000));
        // Read only now, as the title comes after the registration. The model is asked by this id
        // from here on.
        const int32_t me = TovelBase::GetInstance()->GetFriendIdInt();
        ASSERT_TRUE(w.model.ByFriendId(me));
        EXPECT_EQ(w.model.ByFriendId(me)->name.value_or(""), "Ann");
        // Registered at start-up, below the boot form: no list opened.
        EXPECT_FALSE(AnyFriendForm(FriendForm::TYPE_FRIEND_LIST));

        // Made directly in the model, as two other devices would, before the friends screen is
        // opened. Cy asks first and is also shown first for approval.
        w.model.Request(kCy, me);
        w.model.Request(kDi, me);
        auto* title = dynamic_cast<TitleForm*>(FormManager::GetInstance()->GetTopForm().get());
        ASSERT_NE(title, nullptr);
        // Lets the title's wait time pass before its menu is used.
        run->host->Run(TitleForm::TITLE_WAIT_TIME + 2);
        // Choosing the entry directly keeps the test independent of the order of the title's menu.
        title->selMenu_ = TitleForm::MENU_FRIEND;
        run->Press(host::KeyCode::Return);
        // The first visit explains friends above the list.
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_ABOUT_FRIEND); }));
        run->host->Run(2);
        run->SavePng("friends_about.png");
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_FRIEND_LIST); }));
        run->host->Run(2);
        run->SavePng("friends_list_requests.png");

        // The request row: approve the first, refuse the second.
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_APPROVE); }));
        EXPECT_EQ(TopFriend()->friend_->friendId_.ToUtf8(), std::to_string(kCy));
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_APPROVE2); }));
        run->host->Run(32);
        run->SavePng("friends_approved.png");
        run->Press(host::KeyCode::Return);
        // Both requests use the same screen type, so the type alone could still match Cy's screen.
        // Di's id and a clear next_ show that the change to the second request is complete.
        ASSERT_TRUE(run->RunUntil([] {
            return TopIs(FriendForm::TYPE_APPROVE) && !TopFriend()->next_ &&
                   TopFriend()->friend_->friendId_.ToUtf8() == std::to_string(kDi);
        }));
        EXPECT_TRUE(w.model.Friends(me, kCy));
        run->Press(host::KeyCode::RightArrow);
        run->Press(host::KeyCode::Return);  // refuse: the card
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_REFUSE); }));
        run->Press(host::KeyCode::Return);
        // No request left: the approval screen closes back to the list.
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_FRIEND_LIST); }));
        EXPECT_FALSE(w.model.Requested(kDi, me));
        ASSERT_EQ(MyFriendList().size(), 1u);
        // Integer division: Cy was registered with 125 minutes, which makes 2 full hours.
        EXPECT_EQ(MyFriendList()[0].minute_ / 60, 2);

        // Search Bo's id typed with commas, apply, tell him.
        run->host->Phone().AnswerFep({true, "555,001"});
        run->Press(host::KeyCode::DownArrow);
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_SEARCH); }));
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopFriend()->text_.size() > 0; }));
        run->Press(host::KeyCode::DownArrow);
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_APPLY); }));
        // Names in the friend data end in a \b that the model's "Bo" doesn't have. The player's
        // own name, checked in the second run, comes without it.
        EXPECT_EQ(TopFriend()->friend_->name_.ToUtf8(), "Bo\b");
        run->host->Run(2);
        run->SavePng("friends_apply.png");
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_APPLY_CONFIRM); }));
        EXPECT_TRUE(w.model.Requested(me, kBo));
        MailPhone phone;
        // The order matters: the bridge is installed before the environment becomes Phone and
        // removed after it is OffPhone again, so phone code doesn't run without a bridge. The
        // object is local, so it must be removed before this block ends. Just the one key press
        // runs in between.
        core::PhoneSide::Install(&phone);
        core::PlatformEnvironment::Set(core::Environment::Phone);
        run->Press(host::KeyCode::Return);
        core::PlatformEnvironment::Set(core::Environment::OffPhone);
        core::PhoneSide::Install(nullptr);
        ASSERT_EQ(phone.mails.size(), 1u);
        EXPECT_NE(phone.mails[0].find("フレンド申請"), std::string::npos);
        run->Press(host::KeyCode::RightArrow);
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_SEARCH); }));

        // The server's texts: two parts an error report, one part a dialog.
        w.model.FailNext("friend/friend_search.php", "見つかりません&もう一度どうぞ");
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_ERROR_MSG); }));
        EXPECT_EQ(TopFriend()->text_.ToUtf8(), "もう一度どうぞ");
        run->host->Run(2);
        run->SavePng("friends_error_report.png");
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_SEARCH); }));
        w.model.FailNext("friend/friend_search.php", "混雑中");
        run->Press(host::KeyCode::Return);
        // The dialog is a SubForm, not a FriendForm, so TopIs can't be used to wait for it.
        ASSERT_TRUE(run->RunUntil([] {
            auto* d = dynamic_cast<SubForm*>(FormManager::GetInstance()->GetTopForm().get());
            return d && d->type_ == SubForm::TYPE_DIALOG;
        }));
        auto* dialog = dynamic_cast<SubForm*>(FormManager::GetInstance()->GetTopForm().get());
        EXPECT_EQ(dialog->text_.ToUtf8(), "混雑中");
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_SEARCH); }));

        // Back to the list, and Cy deleted.
        run->Press(host::KeyCode::Escape);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_FRIEND_LIST); }));
        // Cy is the only friend now and no request is left, so row 0 is the one to delete.
        // Deleting starts on the same screen type as refusing a request but goes on to
        // TYPE_REFUSE2.
        TopFriend()->select_ = 0;
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_REFUSE); }));
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_REFUSE2); }));
        run->host->Run(2);
        run->SavePng("friends_delete.png");
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_FRIEND_LIST); }));
        EXPECT_FALSE(w.model.Friends(me, kCy));
        EXPECT_TRUE(MyFriendList().empty());

        // A failed refresh closes the list after the default error window.
        run->Press(host::KeyCode::Escape);
        ASSERT_TRUE(run->RunUntil([&] { return run->TopId() == AppData::FORMID_TITLE; }));
        // Set up only once the title is back, so that it meets the fetch made when the list is
        // opened again.
        w.model.FailNext("friend/friend_get.php", "down");
        // Looked up anew, because the title form found earlier need not be the one that is on top
        // now.
        title = dynamic_cast<TitleForm*>(FormManager::GetInstance()->GetTopForm().get());
        ASSERT_NE(title, nullptr);
        run->host->Run(TitleForm::TITLE_WAIT_TIME + 2);
        title->selMenu_ = TitleForm::MENU_FRIEND;
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_ERROR_MSG); }));
        // Gives the list a few frames to close while the error window is still up; the checks
        // below need that state.
        run->host->Run(3);
        EXPECT_FALSE(AnyFriendForm(FriendForm::TYPE_FRIEND_LIST));
        EXPECT_FALSE(AnyFriendForm(FriendForm::TYPE_ABOUT_FRIEND));  // shown once only
        run->Press(host::KeyCode::Return);
        ASSERT_TRUE(run->RunUntil([&] { return run->TopId() == AppData::FORMID_TITLE; }));
        // Saves while this run still exists, as the next start uses the same folder.
        run->State().SaveSystem();
    }
    // The next start re-registers, and the title shows a random friend.
    w.model.SetRandom(kDi);
    {
        auto run = Start(assets, data.path);
        ASSERT_TRUE(run->RunUntil([&] { return run->TopId() == AppData::FORMID_TITLE; }, 20000));
        // The title can be up before the server's answer has arrived, so the friend is waited for
        // separately.
        ASSERT_TRUE(run->RunUntil([] { return FriendData::GetInstance()->ExistRandomFriend(); }));
        EXPECT_EQ(FriendData::GetInstance()->GetRandomFriend()->name_.ToUtf8(), "Di\b");
        run->host->Run(TitleForm::TITLE_WAIT_TIME + 5);
        run->SavePng("friends_title_card.png");
        // No nickname was typed in this run, so the name has come back from the earlier
        // registration.
        EXPECT_EQ(FriendData::GetInstance()->GetFriendName().ToUtf8(), "Ann");
    }
}

// The nickname entry left at start-up (a release build has no back key, so
// the test closes it): registered from the title, the friend list opens.
TEST(FriendsRun, ANicknameRegisteredFromTheTitleOpensTheList) {
    World w;
    Assets assets;
    Folder data;
    // Declared last and so destroyed first, before the data folder, the assets and the server that
    // the game uses.
    auto run = Start(assets, data.path);
    ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_INPUT_NAME); }, 20000));
    // Closes the entry form without a name, and start-up must still go on to the title.
    FormManager::GetInstance()->Pop(TopFriend());
    ASSERT_TRUE(run->RunUntil([&] { return run->TopId() == AppData::FORMID_TITLE; }, 20000));
    // Closing the form must not count as a registration, or the title would have no reason to ask
    // for the name again.
    EXPECT_FALSE(FriendData::GetInstance()->CheckRegistFriend());
    run->host->Run(TitleForm::TITLE_WAIT_TIME + 2);
    auto* title = dynamic_cast<TitleForm*>(FormManager::GetInstance()->GetTopForm().get());
    ASSERT_NE(title, nullptr);
    title->selMenu_ = TitleForm::MENU_FRIEND;
    // Given only now, as the first entry form was closed without opening its box.
    run->host->Phone().AnswerFep({true, "Eve"});
    run->Press(host::KeyCode::Return);
    ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_INPUT_NAME); }));
    run->Press(host::KeyCode::Return);
    ASSERT_TRUE(run->RunUntil([] { return TopFriend() && TopFriend()->text_.size() > 0; }));
    run->Press(host::KeyCode::DownArrow);
    run->Press(host::KeyCode::Return);
    // On this first visit the explanation lies on top, so the list below it has to be looked for
    // with AnyFriendForm rather than TopIs.
    ASSERT_TRUE(run->RunUntil([] { return TopIs(FriendForm::TYPE_ABOUT_FRIEND); }, 5000));
    EXPECT_TRUE(AnyFriendForm(FriendForm::TYPE_FRIEND_LIST));
    EXPECT_EQ(FriendData::GetInstance()->GetFriendName().ToUtf8(), "Eve");
}

}  // namespace
}  // namespace sweetshop::test
