#include "game/online/TovelService.h"

#include <memory>
#include <mutex>

#include "framework/core/ConfigSettings.h"
#include "framework/net/ServiceStream.h"
#include "game/save/GameSave.h"
#include "game/state/AppData.h"

namespace game::online {

using core::ByteArray;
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

}  // namespace

TovelService* TovelService::GetInstance() {
    std::lock_guard lock(Lock());
    if (!Made()) {
        Made() = std::make_unique<TovelService>();
        SetInstance(Made().get());
    }
    return Made().get();
}

void TovelService::ResetForTest() {
    std::lock_guard lock(Lock());
    SetInstance(nullptr);
    Made().reset();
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
    out.Bytes(Kept(friend_));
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
