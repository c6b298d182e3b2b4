// Persons through the game record's own save and load (blobs 2 and 6): a
// played floor comes back, and a damaged person record fails the load with
// the loader's message while the running game and the files stay as they
// were.

#include "framework/core/ClockTime.h"
#include "framework/resource/RecordStore.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

using game::persons::Human;
using tovel::vanta::util::ClockTime;
using tovel::vanta::util::Property;
using tovel::vanta::util::RecordStore;

int64_t FixedClock() {
    return 1'700'000'000'000;
}

Human& PersonAt(std::vector<core::Ref<game::save::SavedRecord>>& list, size_t i) {
    return static_cast<Human&>(*list.at(i));
}

class RecordLoadTest : public SaveTest {
  protected:
    RecordLoadTest() { ClockTime::SetDeviceClock(&FixedClock); }
    // A saved game whose floor is busy: customers walking, a clerk at work.
    void SavePlayed() {
        RealGame();
        // What the title's continue builds.
        game::sweets::MaterialList::Create();
        auto& recipes = game::sweets::WorldSweets::Get().allRecipe_;
        while (recipes.size() < size_t(WorldState::RECIPE_ALL))
            recipes.push_back(core::New<game::sweets::Sweets>());
        PersonPools();
        HeldWorld& held = HeldWorld::Get();
        Human& c = PersonAt(held.humans_, 30);
        c.exist_ = true;
        c.x_ = 121.5f;
        c.haveSucretName_ = core::String(u"いちごケーキ");
        c.AddScript(game::persons::SCR_MOVE, 160, 170, 190);
        c.AddScript(game::persons::SCR_PICK_SUCRET);
        Human& k = PersonAt(held.clerk_, 2);
        k.exist_ = true;
        k.money_lv_ = 8;
        k.item_boost_charge = 5;
        GameSave::SaveGame(*app_, false);
    }
    AppData& Fresh() {
        WorldState::Reset();
        GameContext::Rebuild();
        AppDataSetup setup;
        setup.store = SaveStore::RecordStores();
        App(std::move(setup));
        app_->InitSystemSaveData();
        return *app_;
    }
};

TEST_F(RecordLoadTest, APlayedFloorComesBack) {
    SavePlayed();
    AppData& b = Fresh();
    const LoadReport r = GameSave::LoadGame(b, 0);
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.error.ToUtf8() << " at " << r.step;
    HeldWorld& held = HeldWorld::Get();
    ASSERT_EQ(held.humans_.size(), 85u);
    const Human& c = PersonAt(held.humans_, 30);
    EXPECT_TRUE(c.exist_);
    EXPECT_EQ(c.x_, 121.5f);
    EXPECT_EQ(c.haveSucretName_.ToUtf8(), "いちごケーキ");
    EXPECT_EQ(c.scriptLength_, 2);
    EXPECT_EQ(c.script_[1][0], game::persons::SCR_PICK_SUCRET);
    const Human& k = PersonAt(held.clerk_, 2);
    EXPECT_EQ(k.id_, 3);
    EXPECT_EQ(k.money_lv_, 8);
    EXPECT_EQ(k.item_boost_charge, 5);
}

TEST_F(RecordLoadTest, ADamagedPersonFailsTheLoadAndTouchesNothing) {
    SavePlayed();
    AppData& a = Fresh();
    const LoadReport first = GameSave::LoadGame(a, 0);
    ASSERT_EQ(first.result, LoadResult::Loaded) << first.error.ToUtf8() << " at " << first.step;
    const auto running = WorldBlobs(a);
    const ByteArray good = RecordStore::OpenRecordStore(0)->ReadRecord(1);

    const struct {
        const char* what;
        int32_t slot;
        size_t at;  // in the blob: the count, then the records
        uint8_t value;
    } cases[] = {
        {"a customer's pose", 2, 4, 99},
        {"a customer in another's place", 2, 4 + 189 + 2, 7},
        {"a customer id of 90", 2, 4 + 2, 90},
        {"a clerk's oven", 6, 4 + 24, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto save = AppData::NewSaveData();
        save->Load(good);
        ByteArray blob = save->bins[c.slot].Clone();
        blob[int32_t(c.at)] = c.value;
        save->bins[c.slot] = blob;
        RecordStore::OpenRecordStore(0)->WriteRecord(1, save->ToByteArray());
        const std::vector<uint8_t> file = Vec(RecordStore::OpenRecordStore(0)->ReadRecord(1));

        const LoadReport r = GameSave::LoadGame(a, 0);
        EXPECT_EQ(r.result, LoadResult::Failed);
        EXPECT_EQ(r.errorClass.ToUtf8(), "IOException");
        EXPECT_NE(r.error.ToUtf8().find("person record"), std::string::npos) << r.error.ToUtf8();
        // The player reads the game's words; the detail is the log's.
        EXPECT_NE(r.Message().ToUtf8().find("復旧できませんでした"), std::string::npos);
        EXPECT_EQ(r.Message().ToUtf8().find("person record"), std::string::npos);
        EXPECT_EQ(FirstDifference(running, WorldBlobs(a)), "") << "the running game moved";
        EXPECT_EQ(Vec(RecordStore::OpenRecordStore(0)->ReadRecord(1)), file);
        RecordStore::OpenRecordStore(0)->WriteRecord(1, good);
    }
}

}  // namespace
}  // namespace sweetshop::test

namespace sweetshop::test {
namespace {

// The load binds each person it makes to its master row, so what the record
// leaves out (request levels, likes) comes back with it.
TEST_F(RecordLoadTest, LoadedPersonsKeepTheirMasterRows) {
    SavePlayed();
    AppData& b = Fresh();
    const LoadReport r = GameSave::LoadGame(b, 0);
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.error.ToUtf8() << " at " << r.step;
    const Human& h = PersonAt(HeldWorld::Get().humans_, 21);
    EXPECT_EQ(h.id_, 21);
    EXPECT_NE(h.chara_, nullptr);
    EXPECT_EQ(h.requestLvA_, 2);
    EXPECT_EQ(h.requestLvD_, 30);
}

}  // namespace
}  // namespace sweetshop::test
