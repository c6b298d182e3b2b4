#include "game/online/TovelService.h"

#include <memory>
#include <mutex>

#include "framework/app/FormBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/Hooks.h"
#include "framework/core/Log.h"
#include "framework/net/ServiceStream.h"
#include "framework/net/TovelText.h"
#include "framework/render/Canvas.h"
#include "game/boot/FormManager.h"
#include "game/online/FriendData.h"
#include "game/save/GameSave.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"

namespace game::online {

using core::ByteArray;
using core::String;
using tovel::vanta::net::ServiceReader;
using tovel::vanta::net::ServiceWriter;

namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::unique_ptr<TovelService>& Made() {
    static std::unique_ptr<TovelService> s;
    return s;
}

ByteArray Kept(const ByteArray& b) {
    return b.IsNull() ? ByteArray(0) : b;
}

HubLinks Defaults() {
    HubLinks h;
    h.friendInit = [] {};
    h.lineupInit = [] {};
    h.installInit = [] {};
    h.migrationInit = [] {};
    h.hasNickname = [] { return false; };
    h.pushNicknameEntry = [] { return HubLinks::Form(); };
    h.randomFriend = [] {};
    h.sendNickname = [] {};
    h.friendCount = [] { return int32_t(0); };
    h.friendMax = [] { return int32_t(0); };
    h.startLineupUpdate = [] {};
    h.lineupHasEntry = [] { return false; };
    h.pushLineup = [] { return HubLinks::Form(); };
    return h;
}

HubLinks& Installed() {
    static HubLinks h = Defaults();
    return h;
}

void Sleep(int64_t ms) {
    tovel::vanta::ui::IApplication::SleepMillis(ms);
}

// The worker waits, in the step the service has always used, until the
// player closes the window; a form never pushed is closed already.
void WaitClosed(const HubLinks::Form& form) {
    while (form && form->CheckUsable())
        Sleep(10);
}

HubLinks::Form OnUi(const std::function<HubLinks::Form()>& push) {
    HubLinks::Form form;
    core::Hooks::RunOnUiThread([&] { form = push(); });
    return form;
}

}  // namespace

HubLinks& HubLinks::Get() {
    return Installed();
}

void HubLinks::Reset() {
    Installed() = Defaults();
}

core::String TovelService::StoreAddress(const core::String& pkg) {
    return core::String(u"market://details?id=") + pkg +
           u"&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D" + pkg +
           u"_lite%26utm_campaign%3Dbanner";
}

void TovelService::OnInit() {
    HubLinks& links = HubLinks::Get();
    links.friendInit();
    links.lineupInit();
    links.installInit();
    links.migrationInit();
}

void TovelService::OnStart() {
    using tovel::vanta::net::TovelText;
    HubLinks& links = HubLinks::Get();
    main::GameContext& context = main::AppData::Context();
    if (GetAppliVersion() < GetLatestVersion()) {
        const HubLinks::Form dialog = OnUi([] {
            core::Ref<main::SubForm> w = main::SubForm::MakeDialog(
                TovelText::LT(core::String(u"ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います")));
            if (main::FormManager* manager = main::FormManager::GetInstance())
                manager->Push(w);
            return HubLinks::Form(w);
        });
        WaitClosed(dialog);
        core::String pkg;
        if (tovel::vanta::ui::IApplication* app = tovel::vanta::ui::IApplication::GetCurrentApp())
            pkg = app->GetPackageName();
        tovel::vanta::ui::Canvas::OpenBrowser(StoreAddress(pkg));
        context.InterstitialVisible = false;
        core::Hooks::RunOnUiThread([] {
            if (main::FormManager* manager = main::FormManager::GetInstance())
                manager->RemoveAllForms();
        });
        return;
    }
    if (CheckUserId() && !links.hasNickname()) {
        WaitClosed(OnUi(links.pushNicknameEntry));
        links.randomFriend();
    }
    if (links.hasNickname()) {
        try {
            links.sendNickname();
        } catch (const std::exception& e) {
            tovel::vanta::util::Log::Print(
                tovel::vanta::util::Log::Info(core::String(u"nickname"), &e));
        }
        if (links.friendCount() < links.friendMax())
            links.randomFriend();
    }
    if (context.InterstitialVisible)
        return;
    if (GetStartCount() > 1)
        links.startLineupUpdate();
    if (links.lineupHasEntry()) {
        WaitClosed(OnUi(links.pushLineup));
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
    std::lock_guard lock(Lock());
    if (!Made()) {
        Made() = std::make_unique<TovelService>();
        SetInstance(Made().get());
        MyFriend::GetInstance();
    }
    return Made().get();
}

void TovelService::ResetForTest() {
    std::lock_guard lock(Lock());
    SetInstance(nullptr);
    Made().reset();
    MyFriend::ResetForTest();
}

void TovelService::Save() {
    if (main::AppData* app = main::AppData::GetInstance())
        app->SaveSystem();
}

void TovelService::SaveAll() {
    main::AppData* app = main::AppData::GetInstance();
    if (!app)
        return;
    if (app->HasSaveData()) {
        save::GameSave::SaveGame(*app, true);
        save::GameSave::SaveGame(*app, false);
    }
    app->SaveSystem();
}

void TovelService::OnWrite(ServiceWriter& out) {
    out.Bytes(Kept(migration_));
    out.Bytes(ByteArray(0));
    out.Bytes(FriendBytes());
    out.Bytes(Kept(lineup_));
    out.Bytes(Kept(installBonus_));
}

void TovelService::OnLoad(ServiceReader& in) {
    // Read whole before anything is kept.
    ByteArray migration = migration_;
    if (Check(FLAG_MIGRATION_SYSTEM_SAVE_DATA))
        migration = in.Bytes();
    in.Bytes();
    ByteArray friends = in.Bytes();
    ByteArray lineup = in.Bytes();
    ByteArray install = installBonus_;
    if (Check(FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA))
        install = in.Bytes();
    migration_ = Kept(migration);
    friend_ = Kept(friends);
    LoadFriends();
    lineup_ = Kept(lineup);
    installBonus_ = Kept(install);
}

void TovelService::OnWriteGame(ServiceWriter& out) {
    out.Bytes(ByteArray(0));
    out.Bytes(ByteArray(0));
    out.Bytes(ByteArray(0));
}

void TovelService::OnLoadGame(ServiceReader& in) {
    in.Bytes();
    in.Bytes();
    if (Check(FLAG_INSTALL_BONUS_GAME_SAVE_DATA))
        in.Bytes();
}

}  // namespace game::online
