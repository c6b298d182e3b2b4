#pragma once
// The body of the game-loader fuzz target, shared with the test that replays
// its committed inputs in every build.
//
// The input is a game record as read after its checksum. It is served as
// record 1 of store 0 and loaded with the game's loader, into a fresh state
// and world each time, the game's own records reading it. A load
// that succeeds is saved again. Expected failures are reported by the load;
// an exception escaping, a crash, a hang or a large allocation is a fault,
// and so is a failed load that changed the running game.

#include <cstddef>
#include <cstdint>

#include "game/data/ShopObjects.h"
#include "game/making/KitchenLine.h"
#include "game/making/MaterialLists.h"
#include "game/making/ProductionAreas.h"
#include "game/making/RecipeBox.h"
#include "game/save/GameSave.h"
#include "game/state/AppData.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/NoSaveStore.h"
#include "tests/game/save/PlayedWorld.h"

namespace fuzz {

// Serves one game record; writes go nowhere.
class OneGameRecord final : public sweetshop::test::NoSaveStore {
  public:
    int32_t GetNumRecords(int32_t) override { return 2; }
    core::ByteArray ReadRecord(int32_t, int32_t rcId) override {
        return rcId == 1 ? payload : core::ByteArray(0);
    }
    core::ByteArray payload;
};

// The production rules over what was loaded: the availability lists, a
// recipe added and deleted, 100 kitchen-line ticks and the area getters.
// A value they refuse raises its range error, which ends the run; a crash,
// a hang or an unchecked read is a fault.
inline void RunProductionRules() {
    namespace mk = game::making;
    try {
        mk::CheckAvailableSucret();
        mk::SortAvailDish();
        mk::CheckAvailableSucretList();
        game::sweets::Sweets sweet;
        mk::AddNewRecipe(sweet, false);
        mk::EraseSelectRecipe(0);
        auto& shop = game::data::ShopObjects::Get();
        for (int32_t t = 0; t < 100; ++t) {
            for (auto& oven : shop.oven_)
                oven.Update();
            mk::UpdateSucretConveyor();
            mk::UpdateSucretStock();
            mk::RemoveConveyorSucretKind(t % 6);
            mk::SeekRareSucretKind(t % 6, 4);
            mk::CheckAndResetChargeTime();
        }
        mk::DrawSucretStockAndTorei(nullptr);
        const int32_t area = mk::GetNowProduction();
        mk::GetProductionName(area);
        mk::GetProductMag();
        mk::GetProductionNeedExp(area);
        mk::CheckProductionLevelUp(area);
    } catch (const std::exception&) {
    }
}

inline void RunGameLoader(const uint8_t* data, size_t size) {
    using game::save::GameSave;
    using game::state::AppData;
    if (size > (4u << 20))
        return;
    static core::Ref<OneGameRecord> store = core::New<OneGameRecord>();
    static core::Ref<AppData> app = [] {
        game::windows::InstallSaveHooks();
        game::state::AppDataSetup setup;
        setup.store = store;
        auto a = AppData::Create(setup);
        a->InitSystemSaveData();
        return a;
    }();
    store->payload = core::ByteArray::CopyOf(data, int32_t(size));
    const bool had = app->HasSaveData();
    const int64_t money = app->GetNowMoney();
    const game::save::LoadReport r = GameSave::LoadGame(*app, 0);
    if (r.result == game::save::LoadResult::Loaded) {
        GameSave::SaveGame(*app, false);
        RunProductionRules();
    } else if (app->HasSaveData() != had || app->GetNowMoney() != money) {
        __builtin_trap();  // a failed load moved the running game
    }
    GameSave::DeclinePrevious();
}

}  // namespace fuzz
