// A new game saved, loaded into a fresh process state and saved again gives
// the same records byte for byte, and nothing a window left pending.

#include "framework/core/ClockTime.h"
#include "framework/core/Hooks.h"
#include "framework/resource/RecordStore.h"
#include "game/data/Character.h"
#include "game/save/GameStartParts.h"
#include "game/sweets/SweetMaterial.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::util::ClockTime;
using tovel::vanta::util::RecordStore;

int64_t FixedClock() {
    return 1'760'000'000'000;
}

class NewGameRoundTripTest : public SaveTest {
  protected:
    NewGameRoundTripTest() {
        ClockTime::SetDeviceClock(&FixedClock);
        core::Hooks::Get().screenWidth = [] { return 480; };
        core::Hooks::Get().screenHeight = [] { return 800; };
    }
    ~NewGameRoundTripTest() override { ClockTime::Reset(); }
    AppData& Fresh() {
        WorldState::Reset();
        GameContext::Rebuild();
        AppDataSetup setup;
        setup.store = SaveStore::RecordStores();
        App(std::move(setup));
        app_->InitSystemSaveData();
        ListInstalls(*app_);
        return *app_;
    }
    static std::vector<uint8_t> Record(int32_t rc) {
        return Vec(RecordStore::OpenRecordStore(0)->ReadRecord(rc));
    }
};

TEST_F(NewGameRoundTripTest, NewGameSavedLoadedAndSavedAgainIsByteIdentical) {
    AppData& a = Fresh();
    ListInstalls(a);
    // What the title's new-game set-up builds before it names the shop.
    game::sweets::MaterialList::Create();
    auto& recipes = game::sweets::WorldSweets::Get().allRecipe_;
    for (int32_t i = 0; i < WorldState::RECIPE_ALL; ++i)
        recipes.push_back(core::New<game::sweets::Sweets>());
    game::data::Character::InitCharacter();
    PersonPools();
    a.NewGame(u"はじめての店");
    ASSERT_EQ(a.GetSaveInt(AppData::SAVEI_QUALITY), 1);
    GameSave::SaveGame(a, false);
    const auto game = Record(1), system = Record(0);
    ASSERT_FALSE(game.empty());
    const int32_t wait = a.GetSaveInt(AppData::SAVEI_HEAL_WAIT_TIME);

    AppData& b = Fresh();
    ASSERT_EQ(b.LoadSystem(), AppData::SystemLoad::Loaded);  // as the boot does
    // An event window of the game played before, closed unread, left its
    // grant pending: the loaded game never gets it.
    auto& pending = game::windows::SubFormShared::Get().core;
    pending.addMoney_ = 50000;
    pending.addTicket_ = 3;
    const LoadReport r = GameSave::LoadGame(b, 0);
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.error.ToUtf8() << " at " << r.step;
    EXPECT_EQ(pending.addMoney_, 0);
    EXPECT_EQ(pending.addTicket_, 0);
    EXPECT_EQ(b.GetShopName(), u"はじめての店");
    EXPECT_EQ(b.GetMoneyHighScore(), 50000);
    // A new game's gauge is full, and the load's heal for the time away puts
    // a full gauge's countdown at the whole period; the rest is as saved.
    ASSERT_EQ(b.GetMakePNow(), b.GetMakePLimit());
    EXPECT_EQ(b.GetSaveInt(AppData::SAVEI_HEAL_WAIT_TIME), game::trip::Trip::HEAL_MAKE_POINT_TIME);
    b.SetSaveInt(AppData::SAVEI_HEAL_WAIT_TIME, wait);
    GameSave::SaveGame(b, false);
    EXPECT_EQ(RecordDifference(game, Record(1)), "");
    EXPECT_TRUE(game == Record(1));
    EXPECT_TRUE(system == Record(0));
}

}  // namespace
}  // namespace sweetshop::test
