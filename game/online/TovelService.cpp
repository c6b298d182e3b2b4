/*
 * Runs the online service around the game: sets up the friend, lineup, install, offer wall and
 * migration managers, walks the player through the start windows, and packs the managers' state
 * into the save. OnStart belongs on a worker, since it blocks while a window is open and hands the
 * pushing of windows to the UI thread. The save is a row of byte blocks known by position alone,
 * so OnWrite and OnLoad, like OnWriteGame and OnLoadGame, must keep the same order. friend_ and
 * friendUnread_ link loading to writing, so that a friend block that failed to load is written
 * back unchanged.
 */
#include "game/online/TovelService.h"

#include <functional>
#include <memory>
#include <mutex>

#include "framework/app/FormBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/Hooks.h"
#include "framework/core/Log.h"
#include "framework/net/ServiceStream.h"
#include "framework/net/TovelText.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Canvas.h"
#include "game/boot/FormManager.h"
#include "game/online/FriendData.h"
#include "game/online/FriendForm.h"
#include "game/online/Migration.h"
#include "game/promotion/InstallManager.h"
#include "game/promotion/Lineup.h"
#include "game/promotion/Notify.h"
#include "game/promotion/Tapjoy.h"
#include "game/save/GameSave.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"

namespace game::online {

using core::ByteArray;
using core::String;
using tovel::vanta::net::ServiceReader;
using tovel::vanta::net::ServiceWriter;

namespace {

// A local static is built on first use, so the lock and the instance are ready whatever the order
// of static initialisation. This mutex guards Made() in GetInstance and ForgetProcess.
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::unique_ptr<TovelService>& Made() {
    static std::unique_ptr<TovelService> s;
    return s;
}

using Form = core::Ref<tovel::vanta::form::FormBase>;

ByteArray Kept(const ByteArray& b) {
    return b.IsNull() ? ByteArray(0) : b;
}

void Sleep(int64_t ms) {
    tovel::vanta::ui::IApplication::SleepMillis(ms);
}

// The worker waits, in the step the service has always used, until the
// player closes the window; a form never pushed is closed already.
void WaitClosed(const Form& form) {
    while (form && form->CheckUsable())
        Sleep(10);
}

// The result is captured by reference and returned right after the call, so this depends on
// RunOnUiThread coming back only once push has run.
Form OnUi(const std::function<Form()>& push) {
    Form form;
    core::Hooks::RunOnUiThread([&] { form = push(); });
    return form;
}

}  // namespace

// The referrer is one parameter with its own query inside, hence the escapes: %3D is "=" and %26
// is "&". A bare "&" there would end the referrer early. For package "a.b" the utm_content value
// is "a.b_lite".
core::String TovelService::StoreAddress(const core::String& pkg) {
    return core::String(u"market://details?id=") + pkg +
           u"&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D" + pkg +
           u"_lite%26utm_campaign%3Dbanner";
}

TovelService::TovelService() {
    online::MyMigration::GetInstance();
}

void TovelService::OnInit() {
    MyFriend::GetInstance()->Init();
    promotion::MyLineup::GetInstance()->Init();
    promotion::MyInstall::GetInstance()->Init();
    // The offer wall starts with the service; without a client it never
    // connects and stays unregistered.
    promotion::MyTapjoy::GetInstance()->Start();
    online::MyMigration::GetInstance()->Init();
}

void TovelService::OnStart() {
    using tovel::vanta::net::TovelText;
    MyFriend& friends = *MyFriend::GetInstance();
    state::GameContext& context = state::AppData::Context();
    // An older application gets no further than this branch: the notice, then the store page, then
    // all forms removed. Equal versions go on with the normal start.
    if (GetAppliVersion() < GetLatestVersion()) {
        const Form dialog = OnUi([] {
            core::Ref<windows::SubForm> w = windows::SubForm::MakeDialog(
                TovelText::LT(core::String(u"ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います")));
            if (boot::FormManager* manager = boot::FormManager::GetInstance())
                manager->Push(w);
            return Form(w);
        });
        // Waiting here keeps the store page from opening until the notice has been closed.
        WaitClosed(dialog);
        core::String pkg;
        if (tovel::vanta::ui::IApplication* app = tovel::vanta::ui::IApplication::GetCurrentApp())
            pkg = app->GetPackageName();
        tovel::vanta::ui::Canvas::OpenBrowser(StoreAddress(pkg));
        context.InterstitialVisible = false;
        core::Hooks::RunOnUiThread([] {
            if (boot::FormManager* manager = boot::FormManager::GetInstance())
                manager->RemoveAllForms();
        });
        return;
    }
    if (CheckUserId() && !friends.CheckRegistFriend()) {
        WaitClosed(OnUi([] { return Form(FriendForm::PushNicknameEntry()); }));
        friends.UpdateRandomFriend();
    }
    // Asked again instead of using an else, so a player who registered in the nickname window just
    // above is handled in the same start.
    if (friends.CheckRegistFriend()) {
        try {
            friends.CgiRegistFriend(friends.GetFriendName(),
                                    friends.GetInt(FriendData::FRISAVEI_MINUTE_MY));
            friends.RefreshFriendList();
        } catch (const std::exception& e) {
            tovel::vanta::util::Log::Print(
                tovel::vanta::util::Log::Info(core::String(u"nickname"), &e));
        }
        if (int32_t(friends.GetFriendList()->size()) < friends.FRIEND_MAX)
            friends.UpdateRandomFriend();
    }
    if (context.InterstitialVisible)
        return;
    promotion::MyLineup* lineup = promotion::MyLineup::GetInstance();
    // The first launch skips Start, but the check below is still made on every launch that gets
    // this far.
    if (GetStartCount() > 1)
        lineup->Start();
    if (lineup->CheckShowableLineup()) {
        WaitClosed(OnUi(&promotion::PushLineupForm));
        Sleep(500);
    }
}

bool TovelService::CheckAppliVersion() {
    ConnectVersion();
    return GetAppliVersion() < GetLatestVersion();
}

ByteArray TovelService::FriendBytes() {
    // A block the friend service could not read is kept as it was.
    if (friendUnread_)
        return Kept(friend_);
    return MyFriend::GetInstance()->Write();
}

void TovelService::LoadFriends() {
    // Cleared before each attempt, so one good load ends the keeping of old bytes. When Load
    // throws, FriendBytes returns friend_ instead of the friend service's own state, and the next
    // save does not overwrite data that could not be read.
    friendUnread_ = false;
    try {
        MyFriend::GetInstance()->Load(friend_);
    } catch (const std::exception& e) {
        friendUnread_ = true;
        tovel::vanta::util::Log::DebugLog(String(u"friend save unreadable, kept as stored: ") +
                                          core::ExceptionText(e));
    }
}

TovelService* TovelService::GetInstance() {
    // Held over both the test and the creation, so two threads cannot each make a service. The
    // mutex is not recursive: nothing reached from this block, the constructor included, may call
    // GetInstance or ForgetProcess on the same thread.
    std::lock_guard lock(Lock());
    if (!Made()) {
        Made() = std::make_unique<TovelService>();
        SetInstance(Made().get());
        promotion::MyNotify::GetInstance();
        promotion::MyLineup::GetInstance();
        MyFriend::GetInstance();
    }
    return Made().get();
}

void TovelService::ForgetProcess() {
    std::lock_guard lock(Lock());
    // The registered pointer is cleared before the object is destroyed, so it never points at a
    // dead service. Pointers obtained earlier from GetInstance become invalid here.
    SetInstance(nullptr);
    Made().reset();
    online::MyMigration::ForgetProcess();
    MyFriend::ForgetProcess();
}

void TovelService::Save() {
    if (state::AppData* app = state::AppData::GetInstance())
        app->SaveSystem();
}

void TovelService::SaveAll() {
    state::AppData* app = state::AppData::GetInstance();
    if (!app)
        return;
    // Game records are written only when there is save data; the system record below is written
    // either way.
    if (app->HasSaveData()) {
        save::GameSave::SaveGame(*app, true);
        save::GameSave::SaveGame(*app, false);
    }
    app->SaveSystem();
}

void TovelService::OnWrite(ServiceWriter& out) {
    // Five blocks, in the order OnLoad takes them: migration, an empty one, friends, lineup,
    // install bonus. Adding or moving one here shifts every later read.
    out.Bytes(online::MyMigration::GetInstance()->Write());
    out.Bytes(ByteArray(0));
    out.Bytes(FriendBytes());
    out.Bytes(promotion::MyLineup::GetInstance()->Write());
    out.Bytes(promotion::MyInstall::GetInstance()->Write());
}

void TovelService::OnLoad(ServiceReader& in) {
    // Read whole before anything is kept.
    core::Ref<tovel::vanta::util::SecureProperty> migration;
    // When the flag is unset no block is read, because reading one would take the next block's
    // bytes as migration data. The result is only parsed here and handed to Keep further down.
    if (Check(FLAG_MIGRATION_SYSTEM_SAVE_DATA))
        migration = online::MyMigration::Parse(in.Bytes());
    // The value is dropped, but the read is needed to move the stream on to the friend block.
    in.Bytes();
    ByteArray friends = in.Bytes();
    ByteArray lineup = in.Bytes();
    ByteArray install;
    if (Check(FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA))
        install = in.Bytes();
    // A damaged count block fails the load before anything is kept.
    promotion::MyLineup::GetInstance()->Load(lineup);
    // The install-bonus manager's record: restored whole or not at all.
    if (!install.IsNull() && install.Length() > 0)
        promotion::MyInstall::GetInstance()->Load(install);
    // Kept only after the lineup and install loads, so an exception from either leaves the
    // migration data and friend_ as they were.
    if (migration)
        online::MyMigration::GetInstance()->Keep(std::move(migration));
    friend_ = Kept(friends);
    // Comes last and catches standard exceptions itself, so an unreadable friend block does not
    // fail the whole load.
    LoadFriends();
}

// Three answers: -1 when there is no notification manager, 1 when push is enabled, 0 when it is
// not.
int32_t TovelService::PushState() {
    tovel::vanta::notification::NotifyManager* m =
        tovel::vanta::notification::NotifyManager::GetInstance();
    if (!m)
        return -1;
    return m->IsPushEnable() ? 1 : 0;
}

core::String TovelService::PushToken() {
    return tovel::vanta::native::TovelPlugin::GetGCMRegistrationId();
}

void TovelService::OnWriteGame(ServiceWriter& out) {
    // Two empty blocks fill the first positions; OnLoadGame steps over both before it reaches the
    // install block.
    out.Bytes(ByteArray(0));
    out.Bytes(ByteArray(0));
    out.Bytes(promotion::MyInstall::GetInstance()->WriteGame());
}

void TovelService::OnLoadGame(ServiceReader& in) {
    in.Bytes();
    in.Bytes();
    if (Check(FLAG_INSTALL_BONUS_GAME_SAVE_DATA))
        in.Bytes();
}

}  // namespace game::online
