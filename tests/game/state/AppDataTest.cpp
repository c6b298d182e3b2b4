/*
 * Checks how the game-state object is built, what its game and system records hold when new, and
 * how the system record is saved, loaded, found damaged and replaced. Slots can be used only once
 * a record is in memory: SetSaveData supplies the game record, InitSystemSaveData or LoadSystem
 * the system one. Many tests run over store_, which keeps the written records for inspection and
 * can be told to fail. Those that need real files pass a setup with SaveStore::RecordStores(), and
 * a further App call with that setup acts as a restart: a new object that knows only what was
 * written.
 */
#include "game/state/AppData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "framework/core/JNumber.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourceSettings.h"
#include "game/making/MakingForm.h"
#include "game/online/TovelService.h"
#include "tests/game/boot/FormsFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::state::SaveStore;
using tovel::vanta::form::FormBase;

TEST_F(StateTest, InitBuildsTheFiveScreensOverTheObjectUnderConstruction) {
    AppData& app = App();

    const std::pair<Ref<FormBase>, int32_t> screens[] = {
        {app.frmBoot_, AppData::FORMID_BOOT}, {app.frmTitle_, AppData::FORMID_TITLE},
        {app.frmGame_, AppData::FORMID_GAME}, {app.frmMaking_, AppData::FORMID_MAKING},
        {app.frmHome_, AppData::FORMID_HOME},
    };
    for (const auto& [form, id] : screens) {
        ASSERT_TRUE(form) << id;
        EXPECT_EQ(form->GetId(), id);
    }
    // The shop screen's constructor marks the coin kind on the object it
    // asks for, which must already be this one.
    EXPECT_EQ(app.getCoinType_, AppData::GET_COIN_TYPE_MAX);
    // The making screen has an instance pointer of its own, which must lead to the very form this
    // object owns and not to a second one.
    EXPECT_EQ(game::making::MakingForm::GetInstance(), app.frmMaking_.get());
    EXPECT_EQ(AppData::GetInstance(), &app);
    app_ = nullptr;  // the owner lets go: nothing is published any more
}

TEST_F(StateTest, FreshObjectHoldsTheStartingCounters) {
    AppData& app = App();
    // These counters belong to the object and not to a record: they can be read although
    // HasSaveData and HasSystemData are both false below.
    EXPECT_EQ(app.GetNowMoney(), 50000);
    EXPECT_EQ(app.GetMedal(), 5);
    EXPECT_EQ(app.GetMakePNow(), 10);
    EXPECT_EQ(app.GetMakePLimit(), 10);
    EXPECT_EQ(app.GetPlatinumMedal(), 0);
    EXPECT_EQ(app.GetMoveLevel() + app.GetMoveExp() + app.GetTotalLogin() + app.GetDendouP(), 0);
    EXPECT_FALSE(app.HasSaveData());
    EXPECT_FALSE(app.HasSystemData());
    EXPECT_EQ(app.mode_, 1);
    EXPECT_EQ(app.canvas_, tovel::vanta::ui::Canvas::GetInstance(false));
    EXPECT_TRUE(app.alphaRectPossible_);
    EXPECT_EQ(app.popupBuffer_.Size(), 0);
    EXPECT_TRUE(app.GetStorageSetupError().IsNull());
    EXPECT_EQ(store_->resources.Length(), 17);
    EXPECT_EQ(store_->resources[7], u"sound");
}

TEST_F(StateTest, SetLastBootTimeNeedsAGameRecord) {
    AppData& app = App();
    app.SetLastBootTime(1234);  // no game record: nothing to change, no failure
    EXPECT_FALSE(app.HasSaveData());
    app.SetSaveData(AppData::NewSaveData());
    // The new record still has its default of -1, so the time passed earlier was dropped and not
    // kept back for the next record.
    EXPECT_EQ(app.GetSaveLong(AppData::SAVEL_LAST_BOOT_TIME), -1);
    app.SetLastBootTime(1234);
    EXPECT_EQ(app.GetSaveLong(AppData::SAVEL_LAST_BOOT_TIME), 1234);
}

TEST_F(StateTest, IntSlotsFollowTheRecordSetLast) {
    AppData& app = App();
    // Without a game record, reading and writing a slot both throw; neither falls back to a
    // default or creates a record.
    EXPECT_THROW(app.GetSaveInt(AppData::SAVEI_TIME), core::NullReferenceException);
    EXPECT_THROW(app.SetSaveInt(AppData::SAVEI_TIME, 1), core::NullReferenceException);

    app.SetSaveData(AppData::NewSaveData());
    app.SetSaveInt(AppData::SAVEI_TIME, 111);
    // The test keeps its own reference to the second record. SetSaveData adopts that same object,
    // so the sales booked through the game show up in second->ints below, and 222 is read instead
    // of the first record's 111.
    core::Ref<AppData::Property> second = AppData::NewSaveData();
    second->ints[AppData::SAVEI_TIME] = 222;
    app.SetSaveData(second);
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_TIME), 222);
    app.AddThisMonthSales(5);
    EXPECT_EQ(second->ints[AppData::SAVEI_THIS_YEAR_SALES_SUM], 5);

    // A record with fewer slots than the game knows: the array's own error.
    app.SetSaveData(core::New<AppData::Property>(
        core::JArray<core::Ref<AppData::Property>>(0), core::JArray<int32_t>(3),
        core::JArray<int64_t>(0), core::JArray<core::String>(0), core::JArray<core::ByteArray>(0)));
    EXPECT_THROW(app.GetSaveInt(AppData::SAVEI_TIME), core::IndexOutOfRangeException);

    // Setting null returns the object to the state before any record, with the same exception as
    // at the start.
    app.SetSaveData(nullptr);
    EXPECT_THROW(app.GetSaveInt(AppData::SAVEI_TIME), core::NullReferenceException);
}

TEST_F(StateTest, BrokenRecordStoreSetupIsKeptForTheBootScreen) {
    // Has to be set before App(), since the store is set up while the object is being built. The
    // failure is kept as text for later display, and construction still registers all 17
    // resources.
    store_->failSetup = true;
    AppData& app = App();
    ASSERT_FALSE(app.GetStorageSetupError().IsNull());
    EXPECT_NE(app.GetStorageSetupError().ToUtf8().find("no room"), std::string::npos);
    EXPECT_EQ(store_->resources.Length(), 17) << "set-up goes on";
}

TEST_F(StateTest, InitHandsTheRecordKeyToTheScrambler) {
    // Two objects write the same record bytes through the real store: the key
    // is the setting's, so a record written by one reads back in the other.
    AppDataSetup real;
    // The real store is needed here because the key matters only for bytes that are written out
    // and read back.
    real.store = SaveStore::RecordStores();
    AppData& first = App(real);
    first.InitSystemSaveData();
    first.SetSysInt(AppData::SYSSAVEI_DLCNT, 7);
    first.SaveSystem();
    // A new object over the same files: the 7 can reach it only through the stored record.
    AppData& second = App(real);
    ASSERT_EQ(second.LoadSystem(), AppData::SystemLoad::Loaded);
    EXPECT_EQ(second.GetSysInt(AppData::SYSSAVEI_DLCNT), 7);

    using tovel::vanta::util::ResourceSettings;
    // The exclusive-or flips one bit in each of the four bytes, so the new key differs from the
    // old whatever that was. A record read with the wrong key must be reported as damaged, not
    // loaded with garbage values.
    const int32_t key = ResourceSettings::RecordKey();
    ResourceSettings::ResetForTest();  // the reads above fixed the key
    ResourceSettings::SetRecordKey(key ^ 0x01010101);
    AppData& third = App(real);
    EXPECT_EQ(third.LoadSystem(), AppData::SystemLoad::Damaged);
    // The setting belongs to the process, so the changed key has to go before another test opens a
    // record.
    ResourceSettings::ResetForTest();
}

// ---- record frames and defaults

struct NonZero {
    int32_t slot;
    int32_t value;
};

TEST(RecordDefaults, EverySlotOfBothRecords) {
    Ref<AppData::Property> sys = AppData::NewSystemData();
    // The lengths are asserted first because the loops below index up to them; a shorter array
    // would otherwise throw in the middle of the comparison.
    ASSERT_EQ(sys->pros.Length(), 0);
    ASSERT_EQ(sys->ints.Length(), 15);
    ASSERT_EQ(sys->lngs.Length(), 4);
    ASSERT_EQ(sys->strs.Length(), 8);
    ASSERT_EQ(sys->bins.Length(), 7);
    // The expected values are written out by position instead of through the slot names. Stored
    // records are read by position, so moving a slot or changing a default must show up here.
    const int32_t sysInts[15] = {216, 0, 5, 5, 0, 0, 0, 0, 0, 0, 1, -1, -1, 0, 1};
    for (int32_t i = 0; i < 15; ++i)
        EXPECT_EQ(sys->ints[i], sysInts[i]) << "system int " << i;
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(sys->lngs[i], 0) << "system long " << i;
    const char* sysStrs[8] = {
        "記録がありません", "記録がありません", "", "500000", "", "5000", "", ""};
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(sys->strs[i].ToUtf8(), sysStrs[i]) << "system string " << i;
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(sys->bins[i].Length(), 0) << "system blob " << i;

    Ref<AppData::Property> save = AppData::NewSaveData();
    ASSERT_EQ(save->pros.Length(), 0);
    ASSERT_EQ(save->ints.Length(), 176);
    ASSERT_EQ(save->lngs.Length(), 2);
    ASSERT_EQ(save->strs.Length(), 1);
    ASSERT_EQ(save->bins.Length(), 100);
    // Every game int not listed is 0; the reserved slots 46, 117, 137, 138,
    // 140, 141 and 168 are among the listed and unlisted ones alike.
    std::vector<NonZero> listed = {
        {2, 3},    {4, 144000}, {10, 1},   {20, -1},  {25, -1},  {26, -1},   {28, 255}, {29, 255},
        {32, 100}, {33, 1},     {34, 1},   {46, 5},   {51, 1},   {52, 3000}, {54, -1},  {56, 1},
        {60, 2},   {78, -1},    {137, 10}, {138, 10}, {165, -1}, {166, 999},
    };
    // The slots 154 to 163 all start at -1; the last of them is the named interior reservation
    // checked at the end.
    for (int32_t s = 154; s <= 163; ++s)
        listed.push_back({s, -1});
    // Starts from all zeros and lays the listed exceptions over it, so a slot that wrongly gained
    // a default fails as surely as one that lost it.
    std::vector<int32_t> expected(176, 0);
    for (const NonZero& n : listed)
        expected[size_t(n.slot)] = n.value;
    for (int32_t i = 0; i < 176; ++i)
        EXPECT_EQ(save->ints[i], expected[size_t(i)]) << "game int " << i;
    EXPECT_EQ(save->lngs[0], -1);
    EXPECT_EQ(save->lngs[1], 0);
    EXPECT_EQ(save->strs[0].ToUtf8(), "");
    for (int32_t i = 0; i < 100; ++i)
        EXPECT_EQ(save->bins[i].Length(), 0) << "game blob " << i;

    // Named slots land where the tables put them.
    EXPECT_EQ(AppData::SAVEI_SHOW_PLATINUM_MEDAL_FRAME, 118);
    // Ties names to positions. 175 is the last of the 176 ints and 99 the last of the 100 blobs,
    // so a slot added or removed in the middle of a table moves these numbers.
    EXPECT_EQ(AppData::SAVEI_RESERVE_INTERIOR_INNER_SHOP, 163);
    EXPECT_EQ(AppData::SAVEI_SLOT_GET_MEDAL_ESTIMATE, 175);
    EXPECT_EQ(AppData::SAVEB_TICKET_HISTORY, 99);
    EXPECT_EQ(AppData::SAVEB_SECURE_DATA, 97);
}

TEST(RecordDefaults, FreshRecordsShareNothing) {
    Ref<AppData::Property> a = AppData::NewSaveData();
    // The bytes are taken before the edits, as a picture of an untouched record. If new records
    // shared their arrays with a common default, the month of 11, the name or the shelves blob
    // would appear in the next one.
    const ByteArray pristine = a->ToByteArray();
    a->ints[AppData::SAVEI_MONTH] = 11;
    a->strs[AppData::SAVES_NAME] = String(u"shop");
    a->bins[AppData::SAVEB_SHELVES] = Bytes({1, 2});
    Ref<AppData::Property> b = AppData::NewSaveData();
    EXPECT_EQ(b->ints[AppData::SAVEI_MONTH], 3);
    EXPECT_EQ(Vec(b->ToByteArray()), Vec(pristine));
    EXPECT_EQ(Vec(AppData::NewSaveData()->ToByteArray()), Vec(b->ToByteArray()));

    // The system record is built by another function, so its blobs get the same check.
    Ref<AppData::Property> s = AppData::NewSystemData();
    s->bins[AppData::SYSSAVEB_TOVEL_SERVICE] = Bytes({9});
    EXPECT_EQ(AppData::NewSystemData()->bins[AppData::SYSSAVEB_TOVEL_SERVICE].Length(), 0);
}

TEST_F(StateTest, SoundEffectsStartMutedOnlyOnApPlatformsWithTheSwitch) {
    struct Case {
        bool mute;
        const char16_t* platform;
        int32_t level;
    } cases[] = {
        {true, u"apple-phone", 0},
        {true, u"android", 5},
        {false, u"apple-phone", 5},
        {true, nullptr, 5},
    };
    AppData& app = App();
    // Sound effects start at 0 only when the switch is on and the platform is the apple one; a
    // null platform counts as not matching. Music stays at 5 in all four cases. One object serves
    // every case, since InitSystemSaveData builds the record anew.
    for (const Case& c : cases) {
        tovel::common::cfg::Config::MUTE_SE = c.mute;
        app.platform_ = c.platform ? String(std::u16string_view(c.platform)) : String();
        app.InitSystemSaveData();
        EXPECT_EQ(app.GetSysInt(AppData::SYSSAVEI_SE_LEVEL), c.level)
            << c.mute << " " << app.platform_.ToUtf8();
        EXPECT_EQ(app.GetSysInt(AppData::SYSSAVEI_BGM_LEVEL), 5);
    }
    // The switch is a process-wide setting and would otherwise carry over into later tests.
    tovel::common::cfg::Config::MUTE_SE = false;
}

// ---- system record: load, damage, reset, save

class SystemRecordTest : public StateTest {
  protected:
    SystemRecordTest() {
        // The store has to be chosen before App(), which takes it from the setup. Each test
        // therefore starts with an object over the real files and no system record in memory.
        real_.store = SaveStore::RecordStores();
        App(real_);
    }
    std::string RecordFile(const std::string& name) const { return fx.DataPath() + "/rs/" + name; }
    // Opened as binary so that no byte is translated on the way in. A file that cannot be opened
    // gives an empty vector.
    std::vector<uint8_t> FileBytes(const std::string& name) const {
        std::ifstream in(RecordFile(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    AppDataSetup real_;
};

TEST_F(SystemRecordTest, EmptyStoreLeavesTheRecordAlone) {
    // Empty is an answer of its own, apart from Loaded and Damaged. It neither creates a record
    // nor replaces one already in memory, so the 3 set below survives both later loads.
    EXPECT_EQ(app_->LoadSystem(), AppData::SystemLoad::Empty);
    EXPECT_FALSE(app_->HasSystemData());
    app_->InitSystemSaveData();
    app_->SetSysInt(AppData::SYSSAVEI_DLCNT, 3);
    EXPECT_EQ(app_->LoadSystem(), AppData::SystemLoad::Empty);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_DLCNT), 3);
    // The first start's empty records, never written, are no record either.
    tovel::vanta::util::RecordStore::OpenRecordStore(0)->AddRecord(0);
    tovel::vanta::util::RecordStore::OpenRecordStore(0)->AddRecord(0);
    EXPECT_EQ(app_->LoadSystem(), AppData::SystemLoad::Empty);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_DLCNT), 3);
}

TEST_F(SystemRecordTest, SavedRecordLoadsBack) {
    app_->InitSystemSaveData();
    app_->SetSysString(AppData::SYSSAVES_TIME_ZONE, String(u"Asia/Tokyo"));
    // Needs 41 bits: if the slot were narrowed to 32 bits anywhere on the way, 0 would come back.
    app_->SetSysLong(AppData::SYSSAVEL_MONEY_HIGHSCORE, 1LL << 40);
    app_->SaveSystem();
    App(real_);
    ASSERT_EQ(app_->LoadSystem(), AppData::SystemLoad::Loaded);
    EXPECT_EQ(app_->GetSysString(AppData::SYSSAVES_TIME_ZONE), u"Asia/Tokyo");
    EXPECT_EQ(app_->GetSysLong(AppData::SYSSAVEL_MONEY_HIGHSCORE), 1LL << 40);
}

TEST_F(SystemRecordTest, OlderRecordWithFewerSlotsKeepsTheMissingDefaults) {
    // An older build's record: 10 ints, 2 strings, no blobs.
    core::JArray<int32_t> ints(10);
    // Slot n holds 40 + n, so a load that shifted the values would be seen: the first slot must
    // read 40 and the tenth 49.
    for (int32_t i = 0; i < 10; ++i)
        ints[i] = 40 + i;
    core::JArray<String> strs(2);
    strs[0] = String(u"old best");
    strs[1] = String(u"old money");
    auto old =
        core::New<AppData::Property>(core::JArray<Ref<AppData::Property>>(0), ints,
                                     core::JArray<int64_t>(0), strs, core::JArray<ByteArray>(0));
    // Written straight to the store, since SaveSystem would write the present layout with all 15
    // ints.
    SaveStore::RecordStores()->WriteRecord(0, 0, old->ToByteArray());

    ASSERT_EQ(app_->LoadSystem(), AppData::SystemLoad::Loaded);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_VER), 40);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_CURRENCY), 49);
    // From here the slots lie beyond the ten stored ints and take the values of a new record,
    // while the strings mix both sources: the second comes from the old record, the money text
    // from the defaults.
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_PADMODE), 1);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_SAVE1_DATE), -1);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_RESERVED_14), 1);
    EXPECT_EQ(app_->GetSysString(AppData::SYSSAVES_MONEY_HIGHSCORE_NAME), u"old money");
    EXPECT_EQ(app_->GetSysString(AppData::SYSSAVES_SAVE1_MONEY), u"500000");
}

TEST_F(SystemRecordTest, DamagedRecordIsReportedAndKeptUntilThePlayerAgrees) {
    app_->InitSystemSaveData();
    app_->SetSysInt(AppData::SYSSAVEI_DLCNT, 4);
    app_->SaveSystem();
    SaveStore::RecordStores()->WriteRecord(0, 1, Bytes({1, 2, 3}));  // an intact game record
    // One flipped bit in the middle of the file is enough to make the record count as damaged,
    // while its length stays the same.
    std::vector<uint8_t> bad = FileBytes("0000");
    bad[bad.size() / 2] ^= 0x40;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the next object reads the file.
    std::ofstream(RecordFile("0000"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bad.data()), std::streamsize(bad.size()));

    App(real_);
    // Loading only reports the damage: no record is put in memory, the error text is kept, and the
    // file and the game record beside it stay byte for byte the same.
    EXPECT_EQ(app_->LoadSystem(), AppData::SystemLoad::Damaged);
    EXPECT_FALSE(app_->HasSystemData());
    EXPECT_FALSE(app_->GetSystemLoadError().IsNull());
    EXPECT_EQ(FileBytes("0000"), bad) << "nothing is written before the player agrees";
    EXPECT_EQ(Vec(SaveStore::RecordStores()->ReadRecord(0, 1)), Vec(Bytes({1, 2, 3})));

    // This is the step taken after consent. It moves the damaged bytes aside under another name,
    // puts a default record in place, with the count back from 4 to 0, and still marks the game as
    // present because its own record is readable.
    app_->ResetSystemSaveData();
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_DLCNT), 0);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_SAVE_EXIST), 1) << "the game is still offered";
    std::vector<std::string> aside;
    for (auto& e : std::filesystem::directory_iterator(fx.DataPath() + "/rs"))
        if (e.path().filename().string().rfind("damaged-system-", 0) == 0)
            aside.push_back(e.path().filename().string());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(FileBytes(aside[0]), bad) << "the damaged record is kept as it was";
    // No SaveSystem call comes before this restart, so loading shows that the reset itself wrote
    // the new record.
    App(real_);
    ASSERT_EQ(app_->LoadSystem(), AppData::SystemLoad::Loaded);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_DLCNT), 0);
    EXPECT_EQ(Vec(SaveStore::RecordStores()->ReadRecord(0, 1)), Vec(Bytes({1, 2, 3})));
}

TEST_F(StateTest, SaveSystemRefreshesTheServiceBlockOnceStarted) {
    using tovel::vanta::net::TovelBase;
    // The game's service, started offline over the headless host's web.
    FormsHost headless;
    // Clears the process-wide service before and after the test. Doing it in a destructor covers
    // an early return from a failed ASSERT, and being declared after the host, it is destroyed
    // while the host still exists.
    struct Service {
        Service() {
            TovelBase::ResetForTest();
            game::online::TovelService::ForgetProcess();
            TovelBase::SetOfflineMode(true);
        }
        ~Service() {
            TovelBase::ResetForTest();
            game::online::TovelService::ForgetProcess();
        }
    } service;
    AppData& app = App();
    app.InitSystemSaveData();
    // The service has not been started yet, so this save must leave the block empty instead of
    // asking the service for data.
    app.SaveSystem();
    EXPECT_EQ(app.GetSysBlob(AppData::SYSSAVEB_TOVEL_SERVICE).Length(), 0);
    game::online::TovelService::GetInstance()->Init(216, String(u""), String(u""), ByteArray(), 0);
    ASSERT_TRUE(TovelBase::GetInstance()->IsInit());
    const std::vector<uint8_t> block = Vec(TovelBase::GetInstance()->Write());
    ASSERT_FALSE(block.empty());
    app.SaveSystem();
    EXPECT_EQ(Vec(app.GetSysBlob(AppData::SYSSAVEB_TOVEL_SERVICE)), block);
    // Reads the last written bytes back into a record, to show that the refreshed block went out
    // with this save and not only into memory.
    auto last = core::New<AppData::Property>(AppData::NewSystemData());
    last->Load(store_->writes.back());
    EXPECT_EQ(Vec(last->bins[AppData::SYSSAVEB_TOVEL_SERVICE]), block);
}

TEST_F(StateTest, SaveSystemFromWorkersWritesOnlyStatesThatExisted) {
    AppData& app = App();
    app.InitSystemSaveData();
    std::atomic<bool> stop{false};
    std::atomic<int32_t> saved[2] = {0, 0};
    // Each worker saves without pause until told to stop and counts in its own slot, so the loop
    // below can tell that both have taken part.
    auto saver = [&](int32_t n) {
        while (!stop.load()) {
            app.SaveSystem();
            ++saved[n];
        }
    };
    std::thread a(saver, 0), b(saver, 1);
    // The UI thread keeps two slots equal; a torn or interleaved state would
    // not. It goes on until both workers have saved a while alongside.
    int32_t k = 0;
    while (++k <= 2000 || saved[0].load() < 20 || saved[1].load() < 20) {
        // Both slots change inside one call, so a save sees both old or both new. The separate
        // SetSysInt afterwards may have a save before it; that is why a written record may hold k
        // - 1 in the wait slot.
        app.WithSystemData([&](AppData::Property& sys) {
            sys.ints[AppData::SYSSAVEI_DLCNT] = k;
            sys.strs[AppData::SYSSAVES_ERROR] = java::lang::JInteger::ToString(k);
            return 0;
        });
        app.SetSysInt(AppData::SYSSAVEI_REGIST_WAIT, k);
    }
    // The workers end only through this flag, so it must be set before the joins. The save after
    // them makes sure that the final state is the last thing written.
    stop = true;
    a.join();
    b.join();
    app.SaveSystem();

    std::lock_guard<std::mutex> lock(store_->mu);
    ASSERT_GT(store_->writes.size(), 2u);
    int32_t before = 0;
    for (const ByteArray& w : store_->writes) {
        auto sys = AppData::NewSystemData();
        sys->Load(w);
        // This k is the value found in the record and hides the loop counter outside. At 0 the
        // record dates from before the first round, when the text slot was still empty.
        const int32_t k = sys->ints[AppData::SYSSAVEI_DLCNT];
        EXPECT_EQ(sys->strs[AppData::SYSSAVES_ERROR].ToUtf8(), k == 0 ? "" : std::to_string(k));
        EXPECT_TRUE(sys->ints[AppData::SYSSAVEI_REGIST_WAIT] == k ||
                    sys->ints[AppData::SYSSAVEI_REGIST_WAIT] == k - 1);
        // Equal values are fine, since two saves may catch the same state; a drop would mean that
        // a save took its snapshot first but wrote it last.
        EXPECT_GE(k, before) << "an older state written after a newer one";
        before = k;
    }
    // The loop raises k once more before it ends: if the last round wrote 2000, k is 2001 here.
    EXPECT_EQ(before, k - 1);
}

}  // namespace
}  // namespace sweetshop::test
