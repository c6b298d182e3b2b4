// The server service as the program connects it.

#include <memory>

#include "framework/app/IApplication.h"
#include "framework/core/ConfigSettings.h"
#include "framework/platform/TovelPlugin.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameSurfaceManager.h"
#include "game/boot/HttpForm.h"
#include "game/boot/LanguageForm.h"
#include "game/main/BootForm.h"
#include "game/main/TitleLinks.h"
#include "game/online/FriendData.h"
#include "game/online/GameDataFriends.h"
#include "game/online/Migration.h"
#include "game/online/RequestSetup.h"
#include "game/online/TovelService.h"
#include "game/save/SaveParts.h"

namespace game::online {

using tovel::vanta::net::TovelBase;

void InstallServerService() {
    tovel::vanta::net::InstallServiceHooks();
    tovel::vanta::native::PluginHooks::Get().serverConnect = &TovelBase::SConnect;

    main::BootLinks& boot = main::BootLinks::Get();
    // The hosts are settings; with none set the service starts offline.
    boot.serviceInit = [](int32_t version, const core::ByteArray& state, int32_t netLevel) {
        const auto& settings = tovel::common::cfg::BuildSettings();
        TovelService::GetInstance()->Init(version, settings.serviceHostDevelopment,
                                          settings.serviceHostPublic, state, netLevel);
    };
    boot.serviceStart = [] { TovelService::GetInstance()->Start(); };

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

    using LanguageLinks = boot::LanguageLinks;
    LanguageLinks::Get().pushHttpForm = [](boot::MyFormBase* above, LanguageLinks::Work work,
                                           LanguageLinks::Result result, bool processError) {
        // The screen's steps see one outcome, filled on the worker and read
        // on the UI thread once the worker has ended.
        auto outcome = std::make_shared<LanguageLinks::HttpResult>();
        auto form = core::New<boot::HttpForm>(
            [outcome, work = std::move(work)](boot::HttpForm&, boot::HttpForm::ResultData&) {
                work(*outcome);
            },
            [outcome, result = std::move(result)](boot::HttpForm&,
                                                  boot::HttpForm::ResultData& data) {
                outcome->ok = data.Succeed;
                outcome->error = data.Error;
                result(*outcome);
            });
        form->ProcessError = processError;
        if (above)
            above->Push(form);
        else if (boot::FormManager* manager = boot::FormManager::GetInstance())
            manager->Push(form);
    };
    InstallGameDataLinks();
    InstallFriendLinks();
    InstallServiceRequests();
}

}  // namespace game::online
