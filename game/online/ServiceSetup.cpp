// The server service as the program connects it.

#include <memory>

#include "framework/app/IApplication.h"
#include "framework/core/ConfigSettings.h"
#include "game/boot/FormManager.h"
#include "game/boot/HttpForm.h"
#include "game/boot/LanguageForm.h"
#include "game/boot/SurfaceManager.h"
#include "game/main/BootForm.h"
#include "game/main/TitleLinks.h"
#include "game/online/FriendData.h"
#include "game/online/GameDataFriends.h"
#include "game/online/RequestSetup.h"
#include "game/online/TovelService.h"
#include "game/save/SaveParts.h"
#include "game/state/GameStartLinks.h"
#include "game/state/StateLinks.h"
#include "game/windows/UpdateLinks.h"
#include "game/windows/WindowDrawLinks.h"

namespace game::online {

using tovel::vanta::net::TovelBase;

void InstallServerService() {
    tovel::vanta::net::InstallServiceHooks();

    main::BootLinks& boot = main::BootLinks::Get();
    // The hosts are settings; with none set the service starts offline.
    boot.serviceInit = [](int32_t version, const core::ByteArray& state, int32_t netLevel) {
        const auto& settings = tovel::common::cfg::BuildSettings();
        TovelService::GetInstance()->Init(version, settings.serviceHostDevelopment,
                                          settings.serviceHostPublic, state, netLevel);
    };
    boot.serviceStart = [] { TovelService::GetInstance()->Start(); };

    main::StateLinks& state = main::StateLinks::Get();
    state.serviceIsInit = [] { return TovelBase::GetInstance()->IsInit(); };
    state.serviceWrite = [] { return TovelBase::GetInstance()->Write(); };
    main::SurfaceManager::GetLinks().serviceIsInit = [] {
        return TovelBase::GetInstance()->IsInit();
    };
    main::TitleLinks::Get().startCount = [] { return TovelBase::GetInstance()->GetStartCount(); };

    save::SaveLinks& saves = save::SaveLinks::Get();
    saves.serviceWriteGame = [] { return TovelBase::GetInstance()->WriteGame(); };
    saves.serviceLoadGame = [](const core::ByteArray& data) {
        TovelBase::GetInstance()->LoadGame(data);
    };
    saves.startAsyncConnect = [] {
        if (tovel::vanta::ui::IApplication* app = tovel::vanta::ui::IApplication::GetCurrentApp())
            app->StartAsyncConnectThread();
    };
    main::GameStartLinks::Get().serviceNewGame = [](bool take) {
        TovelBase::GetInstance()->NewGame(take);
    };

    main::UpdateLinks& update = main::UpdateLinks::Get();
    update.isLogin = [] { return TovelBase::GetInstance()->IsLogin(); };
    update.connectLogin = [] { TovelBase::GetInstance()->ConnectLogin(true, false); };
    update.checkAppliVersion = [] { return TovelService::GetInstance()->CheckAppliVersion(); };
    main::WindowDrawLinks::Get().drawConnect = [](main::WindowDrawLinks::Graphics* g) {
        main::ConnectForm::DrawConnect(g);
    };
    using LanguageLinks = system::form::LanguageLinks;
    LanguageLinks::Get().pushHttpForm = [](main::MyFormBase* above, LanguageLinks::Work work,
                                           LanguageLinks::Result result, bool processError) {
        // The screen's steps see one outcome, filled on the worker and read
        // on the UI thread once the worker has ended.
        auto outcome = std::make_shared<LanguageLinks::HttpResult>();
        auto form = core::New<main::HttpForm>(
            [outcome, work = std::move(work)](main::HttpForm&, main::HttpForm::ResultData&) {
                work(*outcome);
            },
            [outcome, result = std::move(result)](main::HttpForm&,
                                                  main::HttpForm::ResultData& data) {
                outcome->ok = data.Succeed;
                outcome->error = data.Error;
                result(*outcome);
            });
        form->ProcessError = processError;
        if (above)
            above->Push(form);
        else if (main::FormManager* manager = main::FormManager::GetInstance())
            manager->Push(form);
    };
    main::WindowDrawLinks::Get().friendId = [] {
        return TovelBase::GetInstance()->GetFriendIdInt();
    };
    InstallGameDataLinks();
    InstallFriendLinks();
    InstallServiceRequests();
}

}  // namespace game::online
