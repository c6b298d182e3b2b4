// The staff windows over the game record's own save and load: the
// character maker's automatic save read back from the data folder, and
// damaged rosters and avatars refused by the loader, the running game kept
// and every staff window still opening over it.
#include <gtest/gtest.h>

#include <functional>

#include "game/data/Character.h"
#include "game/persons/Roster.h"
#include "game/save/GameSave.h"
#include "game/save/SaveParts.h"
#include "game/state/SaveStore.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/save/PlayedWorld.h"
#include "tests/game/windows/manage/StaffFixture.h"

namespace sweetshop::test {
namespace {

using game::data::Character;
using game::save::GameSave;
using game::save::LoadResult;
using game::state::SaveStore;
using tovel::vanta::util::Property;

// Puts the staff windows on top of real record stores, so what they save can be loaded again and
// what the loader refuses can be tried in the running game. One path confirms an avatar in the
// maker, rebuilds the game over the same stores and loads it. The other saves a record, rewrites
// fields in it and expects the load to fail with the roster, the candidates and the avatar head
// unchanged. The damaging values are then put into the live world while each window is opened and
// sent keys. GameSave's process state is forgotten before and after each case.
class StaffSaveTest : public StaffTest {
  protected:
    StaffSaveTest() {
        GameSave::ForgetProcess();
        AppDataSetup setup;
        setup.store = SaveStore::RecordStores();
        // The class name is needed because StaffTest declares an App of its own without
        // parameters, which hides this one.
        StateTest::App(std::move(setup));
        app_->InitSystemSaveData();
        app_->SetSaveData(AppData::NewSaveData());
        played::ListInstalls(*app_);
        // The record keeps every clerk at its place; those hired are present.
        played::PersonPools();
        // The presence flags and roles are set on the clerks found in the pools just built, not on
        // the objects that the base fixture created.
        for (int32_t id : {3, 7, 12}) {
            Human& c = *game::persons::SeekClerkFromId(id);
            c.exist_ = true;
            c.role_ = Human::ROLE_KITCHEN;
        }
        game::sweets::MaterialList::Create();
        auto& recipes = game::sweets::WorldSweets::Get().allRecipe_;
        // Fills the recipe list up to RECIPE_ALL with blank entries and keeps those already there.
        while (recipes.size() < size_t(WorldState::RECIPE_ALL))
            recipes.push_back(core::New<game::sweets::Sweets>());
        W().myself_head = W().myself_upper = W().myself_lower = -1;
    }
    ~StaffSaveTest() override { GameSave::ForgetProcess(); }
    // A second game over the same data folder, as the next start has it.
    AppData& Fresh() {
        // World, context and materials are rebuilt before the new AppData is made. Unlike the
        // constructor, this sets no save data, so the avatar can only come from the record that
        // LoadGame reads.
        WorldState::Reset();
        game::state::GameContext::Rebuild();
        game::sweets::MaterialList::Create();
        AppDataSetup again;
        again.store = SaveStore::RecordStores();
        StateTest::App(std::move(again));
        app_->InitSystemSaveData();
        return *app_;
    }
    // Gives the table value of a part, which is what the game stores, not the person's number. The
    // row is used unchecked, so person must exist in the table.
    static int32_t Look(int32_t person, int32_t part) {
        const Character* row = Character::TableRow(person);
        return part == 0   ? row->GetHead(false)
               : part == 1 ? row->GetBodyUpper(false)
                           : row->GetBodyLower(false);
    }
    // The game record rewritten through f.
    static void Mutate(const std::function<void(Property&)>& f) {
        auto store = tovel::vanta::util::RecordStore::OpenRecordStore(0);
        auto save = AppData::NewSaveData();
        // The record is read in full, changed through f and written back to the same place, so
        // fields that f does not touch keep their stored values.
        save->Load(store->ReadRecord(1));
        f(*save);
        store->WriteRecord(1, save->ToByteArray());
    }
    // Writes the count and then each value as four bytes, highest byte first. Ints({3, 0}) gives
    // 12 bytes: 0 0 0 2, 0 0 0 3, 0 0 0 0. The cast to unsigned before the shift keeps negative
    // values well defined: -25 ends up as ff ff ff e7.
    static core::ByteArray Ints(std::initializer_list<int32_t> values) {
        std::vector<uint8_t> b;
        const auto put = [&b](int32_t v) {
            for (int shift = 24; shift >= 0; shift -= 8)
                b.push_back(uint8_t(uint32_t(v) >> shift));
        };
        put(int32_t(values.size()));
        for (int32_t v : values)
            put(v);
        return core::ByteArray::CopyOf(b.data(), int32_t(b.size()));
    }
};

TEST_F(StaffSaveTest, TheMakersConfirmationIsReadBackFromTheSavedRecord) {
    Open(game::windows::manage::MakeCharaMakeMenuForm());
    // The first Decide opens the picker for the row and the second takes the slot and returns to
    // the menu. Top() is asked again each time because the window on top has changed. Slots count
    // from person 21, so slot 9 is person 30.
    const auto pick = [this](int32_t row, int32_t slot) {
        Top()->select_ = row;
        Decide();
        Top()->select_ = slot;
        Decide();
    };
    pick(0, 9);  // person 30's head
    pick(1, 2);  // person 23's upper body
    pick(2, 5);  // person 26's legs
    Top()->select_ = 3;
    Decide();
    Decide();  // "はい": the automatic save
    Step();
    // The windows are taken down before Fresh resets the world they were opened over.
    manager->RemoveAllForms();
    Frame();

    AppData& again = Fresh();
    // Shows that the rebuilt world holds no avatar yet, so the values found after the load cannot
    // be left over from the maker.
    ASSERT_EQ(W().myself_head, -1);
    const auto report = GameSave::LoadGame(again, 0);
    ASSERT_EQ(report.result, LoadResult::Loaded) << report.error.ToUtf8() << " at " << report.step;
    EXPECT_EQ(again.GetSaveInt(AppData::SAVEI_MYSELF_HEAD), Look(30, 0));
    EXPECT_EQ(again.GetSaveInt(AppData::SAVEI_MYSELF_UPPER), Look(23, 1));
    EXPECT_EQ(again.GetSaveInt(AppData::SAVEI_MYSELF_LOWER), Look(26, 2));
    EXPECT_EQ(W().myself_head, Look(30, 0));
    EXPECT_EQ(W().myself_lower, Look(26, 2));
}

// Each damage refused, the game running before the load kept; the same
// values put in the running game are range-checked where the staff
// windows index with them.
TEST_F(StaffSaveTest, DamagedRostersAndAvatarsAreRefusedAndTheWindowsRangeCheckThem) {
    using P = Property;
    using game::state::SAVEB_CLERK_AVAILABLE;
    using game::state::SAVEB_CLERK_MANAGE;
    // The damage function edits the stored record, inject writes to the live world, and what names
    // the case in a failure message.
    struct Case {
        const char* what;
        std::function<void(P&)> damage;
        std::function<void()> inject;
    };
    const Case cases[] = {
        {"slot id 0",
         [](P& p) {
             p.bins[SAVEB_CLERK_MANAGE] = Ints({3, 0});
         },
         [] { W().clerkManage_ = {3, 0, -1, -1, -1, -1}; }},
        {"slot id 21", [](P& p) { p.bins[SAVEB_CLERK_MANAGE] = Ints({21}); },
         [] { W().clerkManage_ = {21, 7, -1, -1, -1, -1}; }},
        {"one id in two slots",
         [](P& p) {
             p.bins[SAVEB_CLERK_MANAGE] = Ints({7, 7});
         },
         [] { W().clerkManage_ = {7, 7, 12, -1, -1, -1}; }},
        {"candidate 25",
         [](P& p) {
             p.bins[SAVEB_CLERK_AVAILABLE] = Ints({1, 25});
         },
         [] { W().availableClerkList_[0] = 25; }},
        {"candidate -25", [](P& p) { p.bins[SAVEB_CLERK_AVAILABLE] = Ints({-25}); },
         [] { W().availableClerkList_[0] = -25; }},
        {"head 900", [](P& p) { p.ints[AppData::SAVEI_MYSELF_HEAD] = 900; },
         [] { W().myself_head = W().myself_upper = 900; }},
    };
    GameSave::SaveGame(App(), false);
    // These are copies, used both to show that a failed load changed nothing and to restore the
    // world after each case.
    const auto roster = W().clerkManage_;
    const auto offered = W().availableClerkList_;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mutate(c.damage);
        const auto report = GameSave::LoadGame(App(), 0);
        EXPECT_EQ(report.result, LoadResult::Failed);
        EXPECT_EQ(W().clerkManage_, roster);
        EXPECT_EQ(W().availableClerkList_, offered);
        EXPECT_EQ(W().myself_head, -1);

        c.inject();
        // The plus sign turns each lambda into a plain function pointer. The lambdas would
        // otherwise have six different types and could not stand in one braced list.
        for (const auto& make : {+[] { return game::windows::manage::MakeClerkForm(); },
                                 +[] { return game::windows::manage::MakeClerkFormFromFloor(7); },
                                 +[] { return game::windows::manage::MakeEducateForm(); },
                                 +[] { return game::windows::manage::MakeClerkUseItemListForm(); },
                                 +[] { return game::windows::manage::MakeCharaMakeMenuForm(); },
                                 +[] { return game::windows::manage::MakeCharaMakeUpperForm(); }}) {
            // The fixture's random source fails the case on a draw with no scripted value, so
            // eight zeros are queued for whatever the keys set off. Those left over are cleared
            // before the next window.
            Draws({0, 0, 0, 0, 0, 0, 0, 0});
            Open(make());
            // Every page: data, candidates, the list; a decide on each.
            for (int32_t k : {Canvas::KEY_RIGHT, Canvas::KEY_POUND, Canvas::KEY_SELECT,
                              Canvas::KEY_LEFT, Canvas::KEY_DOWN})
                Step({k});
            manager->RemoveAllForms();
            Frame();
            script.clear();
        }
        // Undoes whatever inject wrote, so the next case again compares against the roster,
        // candidates and avatar of the start.
        W().clerkManage_ = roster;
        W().availableClerkList_ = offered;
        W().myself_head = W().myself_upper = -1;
    }
}

}  // namespace
}  // namespace sweetshop::test
