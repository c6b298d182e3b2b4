// The game state's start: the record store, the keys and the asset check,
// then the five screens it holds. Defined here, beside the start-up, because
// it makes the screens.

#include "framework/app/IApplication.h"
#include "framework/app/MyConfig.h"
#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/resource/Storage.h"
#include "game/boot/GameSurfaceManager.h"
#include "game/debug/HomeForm.h"
#include "game/main/BootForm.h"
#include "game/main/TitleForm.h"
#include "game/making/MakingForm.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"

namespace game::state {

using core::JArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;
using tovel::vanta::util::ResourceSettings;

void AppData::Init() {
    frameCount_ = 0;
    mode_ = 1;
    canvas_ = tovel::vanta::ui::Canvas::GetInstance();

    platform_ = tovel::vanta::ui::IApplication::GetProperty(String(u"microedition.platform"));
    cfg::MyConfig::Init(tovel::vanta::ui::IApplication::GetProperty(String(u"MIDlet-Jar-URL")));

    // A broken store must not pass for a working one: the boot screen shows
    // the kept reason, and every build logs it.
    try {
        setup_.store->Setup();
    } catch (const std::exception& e) {
        storageSetupError_ = String(u"record store setup: ") + String::FromUtf8(e.what());
        Log::Error(storageSetupError_, &e);
    }

    JArray<String> resources(int32_t(tables::kRsResourceNames.size()));
    for (int32_t i = 0; i < resources.Length(); ++i)
        resources[i] = String(tables::kRsResourceNames[size_t(i)]);
    setup_.store->SetResourceFiles(resources);

    tovel::vanta::util::Storage::Setup(2, 8, String(u"quillmere/") + Config::APPLI_NAME);

    const uint32_t key = uint32_t(ResourceSettings::RecordKey());
    core::ByteArray keyBytes(4);
    for (int32_t i = 0; i < 4; ++i)
        keyBytes[i] = uint8_t(key >> (8 * i));
    tovel::vanta::util::Encrypter::SetEncryptionKey(keyBytes);

    if (!Config::DEBUG || Config::PTW) {
        JArray<int64_t> table(int32_t(ResourceSettings::AssetCheckTable().size()));
        for (int32_t i = 0; i < table.Length(); ++i)
            table[i] = ResourceSettings::AssetCheckTable()[size_t(i)];
        tovel::vanta::util::AssetReader::SetSecurity(table, true);
    } else {
        tovel::vanta::util::AssetReader::SetSecurity(JArray<int64_t>(), true);
    }

    boot::SurfaceManager::Setup();

    // In this order: the shop screen's constructor sets the coin kind and
    // the making screen's becomes the one its routines reach.
    frmBoot_ = core::New<main::BootForm>();
    frmTitle_ = core::New<main::TitleForm>();
    frmGame_ = screen::GameForm::Create();
    frmMaking_ = making::MakingForm::Create();
    frmHome_ = core::New<debug::HomeForm>();

    alphaRectPossible_ = tovel::vanta::ui::Graphics::CheckAlphaRectEnable();
    coinHistory_.Clear();
}

}  // namespace game::state
