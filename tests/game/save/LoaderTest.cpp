// The loader: the record's own edge cases, then every rebuilt blob damaged in
// the ways a hostile or broken record damages it, each failing at its step
// with the running game and both files untouched.

#include "framework/core/ClockTime.h"
#include "framework/core/TimeUtil.h"
#include "framework/resource/RecordStore.h"
#include "game/save/SaveHooks.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

using game::save::Blobs;
using game::save::Codec;
using tovel::vanta::util::ClockTime;
using tovel::vanta::util::Property;
using tovel::vanta::util::RecordStore;
using enum game::state::SaveI;
using enum game::state::SaveL;
using enum game::state::SaveB;

// A negative time stands for a device without a usable clock.
int64_t NoClock() {
    return -1;
}
// Milliseconds; the loader keeps seconds, so the checks below expect 1'700'000'000.
int64_t FixedClock() {
    return 1'700'000'000'000;
}

struct Golden {
    std::vector<uint8_t> b;
    Golden& I(int64_t v) {
        for (int s = 24; s >= 0; s -= 8)
            b.push_back(uint8_t(uint64_t(v) >> s));
        return *this;
    }
    Golden& L(int64_t v) {
        for (int s = 56; s >= 0; s -= 8)
            b.push_back(uint8_t(uint64_t(v) >> s));
        return *this;
    }
    Golden& S(int32_t v) {
        b.push_back(uint8_t(uint32_t(v) >> 8));
        b.push_back(uint8_t(v));
        return *this;
    }
    Golden& B(int32_t v) {
        b.push_back(uint8_t(v));
        return *this;
    }
    // Copies the bytes, so it can be called on a temporary at the end of a chain.
    ByteArray Array() const { return ByteArray::CopyOf(b.data(), int32_t(b.size())); }
};

class LoaderTest : public SaveTest {
  protected:
    LoaderTest() { ClockTime::SetDeviceClock(&FixedClock); }

    // A long-played game saved twice (both generations on disk).
    void Reference(uint32_t seed = 7) {
        // The second save rotates the first into the previous file, so both generations are whole
        // and a test can damage either one.
        RealGame();
        LongPlayed(*app_, seed);
        GameSave::SaveGame(*app_, false);
        GameSave::SaveGame(*app_, false);
    }
    // A fresh game-state object over the same folder, as a new process has it.
    AppData& Fresh() {
        // The world and context are cleared before the new AppData is set up, so nothing of the
        // last game is left in memory. Only the settings are opened here: the game record waits
        // for LoadGame, and HasSaveData() stays false until a load succeeds.
        WorldState::Reset();
        GameContext::Rebuild();
        AppDataSetup setup;
        setup.store = SaveStore::RecordStores();
        App(std::move(setup));
        app_->InitSystemSaveData();
        ListInstalls(*app_);
        return *app_;
    }
    ByteArray StoredRecord() { return RecordStore::OpenRecordStore(0)->ReadRecord(1); }
    // Rewrites the current game record through f (the previous one stays good).
    void Mutate(const std::function<void(Property&)>& f) {
        // The record is parsed, changed and written through the record store, so the file itself
        // is well formed and passes the file check. The damage is thus met by the step that reads
        // the changed value, not at step 1 as a flipped byte in the file would be.
        auto save = AppData::NewSaveData();
        save->Load(StoredRecord());
        f(*save);
        RecordStore::OpenRecordStore(0)->WriteRecord(1, save->ToByteArray());
    }
    static ByteArray Blob(const Property& p, int32_t slot) { return p.bins[slot]; }
};

TEST_F(LoaderTest, TheRecordsOwnEdgeCases) {
    const int64_t jan2000 = tovel::vanta::util::TimeUtil::GetCalendarTime(2000, 1, 1, 0, 0, 0, 0);
    // mutate edits the stored record; before, where given, runs after the fresh start and just
    // ahead of the load. The step is compared only for failed loads, so cases that load carry 0.
    struct Case {
        const char* what;
        std::function<void(Property&)> mutate;
        std::function<void()> before;
        LoadResult result;
        int32_t step;  // for failures
        std::function<void(AppData&, const LoadReport&)> check;
    };
    // Replaces the whole counters blob, one long and eight ints, so that the balance is known
    // whatever the long-played game held.
    auto counters = [](Property& p, int32_t ticket) {
        auto v = Golden().L(1).I(0).I(ticket).I(0).I(0).I(0).I(0).I(0).I(0).Array();
        p.bins[game::state::SAVEB_SECURE_DATA] = v;
    };
    const Case cases[] = {
        {"empty history, balance 7",
         [&](Property& p) {
             // A history blob without any bytes is made up from the balance: 7 gives one UPDATE
             // entry dated to the start of 2000.
             counters(p, 7);
             p.bins[game::state::SAVEB_TICKET_HISTORY] = ByteArray(0);
         },
         {},
         LoadResult::Loaded,
         0,
         [&](AppData& a, const LoadReport&) {
             ASSERT_EQ(a.GetCoinHistory().Size(), 1);
             EXPECT_EQ(
                 *a.GetCoinHistory().At(0),
                 (game::state::CoinEntry{jan2000, game::state::CoinHistoryType::UPDATE, 0, 7}));
         }},
        {"empty history, balance 0",
         [&](Property& p) {
             // With a balance of 0 there is nothing to account for, and the history stays empty.
             counters(p, 0);
             p.bins[game::state::SAVEB_TICKET_HISTORY] = ByteArray(0);
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData& a, const LoadReport&) { EXPECT_EQ(a.GetCoinHistory().Size(), 0); }},
        {"history of count 0",
         [&](Property& p) {
             // Four zero bytes are a real history that happens to be empty. Unlike the blob
             // without bytes it is taken as it is, even with a balance of 7.
             counters(p, 7);
             p.bins[game::state::SAVEB_TICKET_HISTORY] = Golden().I(0).Array();
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData& a, const LoadReport&) { EXPECT_EQ(a.GetCoinHistory().Size(), 0); }},
        {"a null entry",
         [](Property& p) {
             // The count of 3 includes the null, whose marker byte 1 has no data behind it. The
             // load drops it and keeps the order of the other two.
             p.bins[game::state::SAVEB_TICKET_HISTORY] = Golden()
                                                             .I(3)
                                                             .B(0)
                                                             .I(4)
                                                             .L(3)
                                                             .L(0)
                                                             .L(1)
                                                             .L(2)
                                                             .B(1)
                                                             .B(0)
                                                             .I(4)
                                                             .L(1)
                                                             .L(0)
                                                             .L(0)
                                                             .L(1)
                                                             .Array();
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData& a, const LoadReport&) {
             ASSERT_EQ(a.GetCoinHistory().Size(), 2);
             EXPECT_EQ((*a.GetCoinHistory().At(0))[0], 3);
             EXPECT_EQ((*a.GetCoinHistory().At(1))[0], 1);
         }},
        {"an empty install blob",
         [](Property& p) { p.bins[game::state::SAVEB_INSTALL] = ByteArray(0); },
         {},
         LoadResult::Loaded,
         0,
         [](AppData& a, const LoadReport&) {
             // An install blob without bytes is no error: the four listed installs stay, with a
             // time of 0.
             ASSERT_EQ(a.installList_.Length(), 4);
             EXPECT_EQ(core::Cast<game::data::Install>(a.installList_[0])->getTime_.Get(), 0);
         }},
        {"an empty blob 1",
         [](Property& p) { p.bins[game::state::SAVEB_MATERIAL_AVAIL_LIST] = ByteArray(0); },
         {},
         LoadResult::Failed,
         3,
         [](AppData&, const LoadReport& r) {
             // The reader asked for the four bytes of the count and got none.
             EXPECT_EQ(r.error.ToUtf8(), "request[4] read[0]");
             EXPECT_EQ(r.Message().ToUtf8(),
                       "ロードに失敗しました<br>ｴﾗｰID3:<br>セーブデータが破損していて<br>"
                       "復旧できませんでした");
         }},
        {"a shelf count of 8",
         [](Property& p) {
             // Byte 3 is the lowest byte of the big-endian count, so the count becomes 8.
             ByteArray b = p.bins[game::state::SAVEB_SHELVES].Clone();
             b[3] = 8;
             p.bins[game::state::SAVEB_SHELVES] = b;
         },
         {},
         LoadResult::Failed,
         2,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.errorClass.ToUtf8(), "IndexOutOfRangeException");
         }},
        {"a shelf kind of 12",
         [](Property& p) {
             ByteArray b = p.bins[game::state::SAVEB_SHELVES].Clone();
             b[17] = 12;  // shelf 0's kind, after the count and its first fields
             p.bins[game::state::SAVEB_SHELVES] = b;
         },
         {},
         LoadResult::Failed,
         2,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.error.ToUtf8(), "shelf kind 12 out of range");
         }},
        {"a plan running at 7",
         [](Property& p) {
             // Seven entries, the last of them 7: the running state 7 at index 6 is accepted.
             p.bins[game::state::SAVEB_AVAIL_INVEST] =
                 Golden().I(7).B(0).B(0).B(0).B(0).B(0).B(0).B(7).Array();
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData&, const LoadReport&) { EXPECT_EQ(WorldState::Get().investAvailable_[6], 7); }},
        {"a plan offer state of 7",
         [](Property& p) {
             // The same 7 is refused in this blob, which has its own range and is read at step 51
             // rather than 28.
             p.bins[game::state::SAVEB_INVEST_ADDED] =
                 Golden().I(6).B(0).B(0).B(0).B(0).B(0).B(7).Array();
         },
         {},
         LoadResult::Failed,
         51,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.error.ToUtf8(), "plan 5 state 7 out of range");
         }},
        {"a plan state past the running count",
         [](Property& p) {
             // The message names the entry counted from 0: the fifth one is plan 4.
             p.bins[game::state::SAVEB_AVAIL_INVEST] =
                 Golden().I(5).B(0).B(0).B(0).B(0).B(103).Array();
         },
         {},
         LoadResult::Failed,
         28,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.error.ToUtf8(), "plan 4 state 103 out of range");
         }},
        {"plan id 3, below the plans, offered",
         [](Property& p) {
             // Entry 3 may not be offered even with the state 1, because the plans begin above it.
             p.bins[game::state::SAVEB_AVAIL_INVEST] = Golden().I(4).B(0).B(0).B(0).B(1).Array();
         },
         {},
         LoadResult::Failed,
         28,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.error.ToUtf8(), "plan 3 state 1 out of range");
         }},
        {"no clock", [](Property&) {}, [] { ClockTime::SetDeviceClock(&NoClock); },
         LoadResult::Loaded, 0,
         [](AppData& a, const LoadReport&) {
             // Without a clock there is no time to measure from, so the server time stays at -1
             // and no offline time is credited.
             EXPECT_EQ(a.serverUnixTime_, -1);
             EXPECT_EQ(AppData::Context().offlineAppliTime, 0) << "unchanged";
         }},
        {"last boot time -1",
         [](Property& p) { p.lngs[game::state::SAVEL_LAST_BOOT_TIME] = -1; },
         {},
         LoadResult::Loaded,
         0,
         [](AppData& a, const LoadReport&) {
             // The clock works here but the last boot time is missing, so again no offline time
             // may be worked out from the -1.
             EXPECT_EQ(a.serverUnixTime_, 1'700'000'000);
             EXPECT_EQ(AppData::Context().offlineAppliTime, 0);
         }},
        {"quality 1",
         [](Property& p) { p.ints[game::state::SAVEI_QUALITY] = 1; },
         {},
         LoadResult::Loaded,
         0,
         [](AppData& a, const LoadReport&) { EXPECT_EQ(a.GetSaveInt(SAVEI_QUALITY), 1); }},
        {"quality 0",
         [](Property& p) { p.ints[game::state::SAVEI_QUALITY] = 0; },
         {},
         LoadResult::Loaded,
         0,
         [](AppData& a, const LoadReport&) { EXPECT_EQ(a.GetSaveInt(SAVEI_QUALITY), 0); }},
        {"quality 2",
         [](Property& p) { p.ints[game::state::SAVEI_QUALITY] = 2; },
         {},
         LoadResult::Loaded,
         0,
         [](AppData& a, const LoadReport&) { EXPECT_EQ(a.GetSaveInt(SAVEI_QUALITY), 2); }},
        {"step 3 with n = 0",
         [](Property& p) {
             p.bins[game::state::SAVEB_MATERIAL_AVAIL_LIST] = Golden().I(0).Array();
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData&, const LoadReport&) {
             // A count of 0 sets nothing, which leaves the list as the fresh world has it.
             for (bool v : WorldState::Get().availList_)
                 EXPECT_FALSE(v) << "the fresh values";
         }},
        {"step 40 with two pairs",
         [](Property& p) {
             // Every pair is stored to the same two fields, so the last one, 3 and 4, remains.
             p.bins[game::state::SAVEB_GET_TRESURE_MEDAL] =
                 Golden().I(2).I(1).I(2).I(3).I(4).Array();
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData&, const LoadReport&) {
             EXPECT_EQ(WorldState::Get().getTresureMedal_, 3);
             EXPECT_EQ(WorldState::Get().getDendouMedal_, 4);
         }},
        {"step 54 with n = 0",
         [](Property& p) { p.bins[game::state::SAVEB_CONCOUR_NOW_ID] = Golden().I(0).Array(); },
         {},
         LoadResult::Loaded,
         0,
         [](AppData&, const LoadReport&) { EXPECT_EQ(WorldState::Get().nowConcourId_, 0); }},
        {"steps 21 and 57",
         [](Property& p) {
             // Byte 5 is the place id: it follows the four-byte count and one result byte. Step 21
             // reads the 33 from here, then step 57 reads 9 from a blob of its own into the same
             // field, and the later step wins. Swapping the two steps would change the outcome.
             ByteArray b = p.bins[game::state::SAVEB_MOVE_SALE_SETTING].Clone();
             b[5] = 33;
             p.bins[game::state::SAVEB_MOVE_SALE_SETTING] = b;
             p.bins[game::state::SAVEB_THIS_PLACE_ID] = Golden().I(1).I(9).Array();
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData&, const LoadReport&) { EXPECT_EQ(HeldWorld::Get().thisPlaceId_, 9); }},
        {"step 17 with three events",
         [](Property& p) {
             // Three events as the trip stores them: event 0's head, then
             // each event's fields behind its release offset.
             Golden g;
             // The 27 bytes stored for one event, apart from its release offset; only the kind
             // differs between the three.
             auto fields = [&](int32_t kind) {
                 g.B(kind).B(14).B(0).B(1).B(9).B(0).B(0).B(4).B(1).S(0).S(0).S(100).I(0).B(0);
                 g.B(100).B(0).B(0).B(0xFF).B(0).B(1).B(0);
             };
             // The head gives the count and event 0's release time of 1000. Event 0 has no offset
             // of its own, while the others put a two-byte one before their fields.
             g.I(3).L(1000).S(30).B(12).I(420).I(420).I(420).B(1).B(2).B(3);
             g.I(-1).I(-1).I(-1).B(4);
             fields(34);
             g.S(10);
             fields(32);
             g.S(20);
             fields(32);
             p.bins[game::state::SAVEB_ALL_MOVE_OCCURENCE] = g.Array();
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData&, const LoadReport&) {
             const auto& list = HeldWorld::Get().allMoveSellOccurenece_;
             ASSERT_EQ(list.size(), 3u);
             // Offsets count from event 0 and not from the event before: 1000 + 20, where adding
             // them up would give 1030.
             EXPECT_EQ(list[2]->releaseTime_, 1020);
             EXPECT_EQ(list[2]->placeID_, 4);
         }},
        {"step 13 with 290 bytes",
         [](Property& p) { p.bins[game::state::SAVEB_MOVE_DISCOVER_ITEM] = ByteArray(290); },
         {},
         LoadResult::Failed,
         13,
         [](AppData&, const LoadReport&) {}},
        {"a flag byte of 2",
         [](Property& p) { p.bins[game::state::SAVEB_FLAG_LIST] = Golden().I(1).B(2).Array(); },
         {},
         LoadResult::Loaded,
         0,
         [](AppData&, const LoadReport&) { EXPECT_FALSE(WorldState::Get().flag_list[0]); }},
        {"an award entry of 13",
         [](Property& p) { p.ints[game::state::SAVEI_ENTRY_AWARD] = 13; },
         {},
         LoadResult::Failed,
         1,
         [](AppData&, const LoadReport& r) {
             // There are 13 awards, numbered from 0, so 13 is the first number past them.
             EXPECT_EQ(r.error.ToUtf8(), "save int 102 out of range: 13");
         }},
        {"a roof style of 8",
         [](Property& p) { p.ints[game::state::SAVEI_INTERIOR_YANE] = 8; },
         {},
         LoadResult::Failed,
         1,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.error.ToUtf8(), "save int 148 out of range: 8");
         }},
        {"an inner shop style of 8 and a reserved one of 9",
         [](Property& p) {
             // The error names save int 163, the 9, and not the 8 stored beside it. The limit
             // differs by kind of interior, as a roof style of 8 is refused above.
             p.ints[game::state::SAVEI_INTERIOR_INNER_SHOP] = 8;
             p.ints[game::state::SAVEI_RESERVE_INTERIOR_INNER_SHOP] = 9;
         },
         {},
         LoadResult::Failed,
         1,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.error.ToUtf8(), "save int 163 out of range: 9");
         }},
        {"no table set reserved",
         [](Property& p) { p.ints[game::state::SAVEI_RESERVE_INTERIOR_TABLE] = -1; },
         {},
         LoadResult::Loaded,
         0,
         [](AppData& a, const LoadReport&) { EXPECT_EQ(a.GetReserveInteriorTable(), -1); }},
        {"pending lottery medals of -3",
         [](Property& p) { p.ints[game::state::SAVEI_SLOT_GET_MEDAL_ESTIMATE] = -3; },
         {},
         LoadResult::Failed,
         1,
         [](AppData&, const LoadReport&) {}},
        {"a login day of 40",
         [](Property& p) { p.ints[game::state::SAVEI_BEFORE_LOGIN_DAY] = 40; },
         {},
         LoadResult::Failed,
         1,
         [](AppData&, const LoadReport&) {}},
        {"a clerk slot of 0",
         [](Property& p) {
             // A slot holds a clerk from 1 to 20, or -1 when it is free; 0 is neither. The number
             // in the error is the slot, counted from 0.
             p.bins[game::state::SAVEB_CLERK_MANAGE] = Golden().I(2).I(3).I(0).Array();
         },
         {},
         LoadResult::Failed,
         6,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.error.ToUtf8(), "clerk slot 1 out of range: 0");
         }},
        {"a clerk slot of 21",
         [](Property& p) { p.bins[game::state::SAVEB_CLERK_MANAGE] = Golden().I(1).I(21).Array(); },
         {},
         LoadResult::Failed,
         6,
         [](AppData&, const LoadReport&) {}},
        {"two slots holding one clerk",
         [](Property& p) {
             // Each 4 is in range by itself. The second is refused because a clerk can fill only
             // one slot, so slot 2 is named and not slot 0.
             p.bins[game::state::SAVEB_CLERK_MANAGE] = Golden().I(3).I(4).I(-1).I(4).Array();
         },
         {},
         LoadResult::Failed,
         6,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.error.ToUtf8(), "clerk slot 2 out of range: 4");
         }},
        {"slots of clerks 20 and 1 and free ones",
         [](Property& p) {
             // Both ends of the clerk range and a free slot, all of them accepted.
             p.bins[game::state::SAVEB_CLERK_MANAGE] = Golden().I(3).I(20).I(1).I(-1).Array();
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData&, const LoadReport&) {
             EXPECT_EQ(WorldState::Get().clerkManage_[0], 20);
             EXPECT_EQ(WorldState::Get().clerkManage_[1], 1);
         }},
        {"an award rank of 1001",
         [](Property& p) {
             // The blob is a count and then pairs of rank and score; ranks go from 1 to 1000, so
             // this is one too many.
             p.bins[game::state::SAVEB_AWARD_RESULT] = Golden().I(1).I(1001).I(5).Array();
         },
         {},
         LoadResult::Failed,
         42,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.error.ToUtf8(), "award rank 1001 out of range");
         }},
        {"an award rank of -1",
         [](Property& p) {
             // The first pair is good and the second fails: a sound start does not let part of the
             // blob through.
             p.bins[game::state::SAVEB_AWARD_RESULT] = Golden().I(2).I(3).I(9).I(-1).I(1).Array();
         },
         {},
         LoadResult::Failed,
         42,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.error.ToUtf8(), "award rank -1 out of range");
         }},
        {"award ranks 1 and 1000, the rest left out",
         [](Property& p) {
             // Both ends of the range, for two of the 13 awards. The others get 1000, the rank of
             // an award never entered.
             p.bins[game::state::SAVEB_AWARD_RESULT] = Golden().I(2).I(1).I(9).I(1000).I(0).Array();
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData&, const LoadReport&) {
             const auto& ranks = AppData::Context().allAwardResult_;
             EXPECT_EQ(ranks[0], 1);
             EXPECT_EQ(ranks[1], 1000);
             EXPECT_EQ(ranks[2], 1000) << "left out: never entered";
         }},
        // Earlier builds began a game with 0 for an award never entered.
        {"award ranks of 0 from an earlier build",
         [](Property& p) {
             // A full set of 13 in which only award 4 was entered. A rank of 0 is below the range
             // but is turned into 1000 rather than refused, so that such games still load.
             Golden g;
             g.I(13);
             for (int32_t i = 0; i < 13; ++i)
                 g.I(i == 4 ? 120 : 0).I(i == 4 ? 777 : 0);
             p.bins[game::state::SAVEB_AWARD_RESULT] = g.Array();
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData&, const LoadReport&) {
             const auto& ranks = AppData::Context().allAwardResult_;
             EXPECT_EQ(ranks[4], 120);
             EXPECT_EQ(AppData::Context().allAwardResultScore_[4], 777);
             for (size_t i : {size_t(0), size_t(1), size_t(12)})
                 EXPECT_EQ(ranks[i], 1000) << i;
         }},
        {"a candidate entry of 25",
         [](Property& p) {
             p.bins[game::state::SAVEB_CLERK_AVAILABLE] = Golden().I(2).I(1).I(25).Array();
         },
         {},
         LoadResult::Failed,
         7,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.error.ToUtf8(), "clerk candidate 1 out of range: 25");
         }},
        {"a candidate entry of -25",
         [](Property& p) {
             // The negative counterpart of the case above: the limit holds on both sides of zero.
             p.bins[game::state::SAVEB_CLERK_AVAILABLE] = Golden().I(1).I(-25).Array();
         },
         {},
         LoadResult::Failed,
         7,
         [](AppData&, const LoadReport&) {}},
        {"an avatar head of 900",
         [](Property& p) { p.ints[game::state::SAVEI_MYSELF_HEAD] = 900; },
         {},
         LoadResult::Failed,
         1,
         [](AppData&, const LoadReport& r) {
             EXPECT_EQ(r.error.ToUtf8(), "save int 20 out of range: 900");
         }},
        {"an avatar of persons 30, 35 and 23",
         [](Property& p) {
             // The three parts are checked by ranges of their own and reach the world as the
             // stored numbers.
             p.ints[game::state::SAVEI_MYSELF_HEAD] = 30;
             p.ints[game::state::SAVEI_MYSELF_UPPER] = 19;
             p.ints[game::state::SAVEI_MYSELF_LOWER] = 0;
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData&, const LoadReport&) {
             EXPECT_EQ(WorldState::Get().myself_head, 30);
             EXPECT_EQ(WorldState::Get().myself_upper, 19);
             EXPECT_EQ(WorldState::Get().myself_lower, 0);
         }},
        {"a byte 0xFF",
         [](Property& p) {
             // Production levels are signed bytes, so FF comes back as -1 and not as 255.
             p.bins[game::state::SAVEB_PRODUCTION_LV] = Golden().I(1).B(0xFF).Array();
         },
         {},
         LoadResult::Loaded,
         0,
         [](AppData&, const LoadReport&) { EXPECT_EQ(WorldState::Get().productionLv_[0], -1); }},
    };
    Reference();
    const ByteArray good = StoredRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Mutate works on whatever is on disk, so the good record goes back first; without this
        // the damage of one case would carry over into the next.
        RecordStore::OpenRecordStore(0)->WriteRecord(1, good);
        Mutate(c.mutate);
        AppData& a = Fresh();
        // Set again for each case, because the one without a clock replaces it in its before
        // function, which has to come after this line.
        ClockTime::SetDeviceClock(&FixedClock);
        if (c.before)
            c.before();
        // A value no load leaves behind, so the step found afterwards comes from this load.
        AppData::SetLoadStep(-1);
        const LoadReport r = GameSave::LoadGame(a, 0);
        EXPECT_EQ(r.result, c.result) << r.error.ToUtf8();
        if (c.result == LoadResult::Failed) {
            EXPECT_EQ(r.step, c.step);
            EXPECT_EQ(AppData::LoadStep(), c.step);  // what the title names
            EXPECT_FALSE(a.HasSaveData()) << "nothing swapped in";
        } else {
            // A finished load leaves the step at 69, beyond the last step of the blob table, 65.
            EXPECT_EQ(AppData::LoadStep(), 69);
            EXPECT_TRUE(a.HasSaveData());
        }
        c.check(a, r);
    }
}

TEST_F(LoaderTest, EveryDamagedBlobFailsAtItsStepAndChangesNothing) {
    Reference(11);
    const ByteArray good = StoredRecord();
    const std::vector<uint8_t> previous = FileBytes("0001.prev");
    // A parsed copy of the good record. Each damaged blob is made from it, so the damage of one
    // pass never builds on that of another.
    auto base = AppData::NewSaveData();
    base->Load(good);

    enum class Damage { Cut, Empty, CountPlus1, CountMax, CountNegative };
    // Codecs without a leading count are left out of the count damages: their first four bytes are
    // ordinary values, and changing those need not be an error.
    auto hasCount = [](Codec c) {
        return c != Codec::Counters && c != Codec::Fixed && c != Codec::BoardGame &&
               c != Codec::MoveSaleSetting && c != Codec::Single && c != Codec::Service;
    };
    // Counts that fill a target of fixed length fail with the index error;
    // counts of things made fail on the bytes left.
    auto capped = [](Codec c) {
        return c == Codec::Flags || c == Codec::Bytes || c == Codec::Shorts || c == Codec::Ints ||
               c == Codec::InPlace || c == Codec::AwardPairs || c == Codec::NineLists;
    };
    // A running game to compare against.
    AppData& a = Fresh();
    ASSERT_EQ(GameSave::LoadGame(a, 0).result, LoadResult::Loaded);
    // Two views of the running game, its world as blobs and its save data as bytes. After each
    // failed load both must be unchanged, which shows that a load works aside and swaps its result
    // in only at the end.
    const auto running = WorldBlobs(a);
    const std::vector<uint8_t> runningRecord =
        Vec(const_cast<Property*>(a.GetSaveData())->ToByteArray());

    int32_t cases = 0;
    for (const BlobEntry& e : Blobs()) {
        if (e.codec == Codec::Service)
            continue;
        for (Damage d : {Damage::Cut, Damage::Empty, Damage::CountPlus1, Damage::CountMax,
                         Damage::CountNegative}) {
            const bool countDamage = d != Damage::Cut && d != Damage::Empty;
            if (countDamage && !hasCount(e.codec))
                continue;
            const ByteArray blob = base->bins[e.slot];
            ByteArray bad;
            // The usual outcome, as most of the damages leave the reader short of bytes. The cases
            // below change it where another error, or none, is due.
            std::string kind = "EOFException";
            int32_t step = e.step;
            switch (d) {
                case Damage::Cut:
                    // Only the last byte goes, so everything before it reads well and the failure
                    // comes at the very end of the blob.
                    bad = ByteArray::CopyOf(blob.data(), blob.Length() - 1);
                    // This codec reads its blob in two steps, and the missing last byte belongs to
                    // the second.
                    if (e.codec == Codec::NineLists)
                        step = e.step + 1;
                    break;
                case Damage::Empty:
                    bad = ByteArray(0);
                    if (e.codec == Codec::Install || e.codec == Codec::CoinHistory)
                        kind = "";  // their empty-blob rules
                    break;
                case Damage::CountPlus1:
                case Damage::CountMax: {
                    bad = blob.Clone();
                    // The count is big-endian. With n = 13, CountPlus1 writes 00 00 00 0E back,
                    // and CountMax writes 7F FF FF FF whatever n was.
                    const int32_t n = (bad[0] << 24) | (bad[1] << 16) | (bad[2] << 8) | bad[3];
                    const int32_t m = d == Damage::CountMax ? INT32_MAX : n + 1;
                    for (int i = 0; i < 4; ++i)
                        bad[i] = uint8_t(uint32_t(m) >> (24 - 8 * i));
                    // These lists are saved at the full length of their target, so even one more
                    // is past its end. For the other codecs the extra element is looked for after
                    // the last byte, which gives the end-of-file error.
                    if (capped(e.codec))
                        kind = "IndexOutOfRangeException";
                    break;
                }
                case Damage::CountNegative:
                    bad = blob.Clone();
                    // Four FF bytes are a count of -1, refused as such before any element is read.
                    for (int i = 0; i < 4; ++i)
                        bad[i] = 0xFF;
                    kind = "IOException";
                    break;
            }
            // Blob 98 is read as far as the list goes: a count past it or
            // below 1 loads.
            if (e.codec == Codec::Install && countDamage)
                kind = "";
            SCOPED_TRACE(testing::Message() << "slot " << e.slot << " damage " << int(d));
            Mutate([&](Property& p) { p.bins[e.slot] = bad; });
            // Taken after the damage is written, so the check below shows that the failed load
            // neither repairs nor rotates the files.
            const std::vector<uint8_t> current = FileBytes("0001");
            const std::vector<uint8_t> prev = FileBytes("0001.prev");
            const LoadReport r = GameSave::LoadGame(a, 0);
            // This damage loads, so the running game is now the one from the damaged blob. The
            // good record is put back and loaded again, or the comparisons with running would fail
            // in the passes that follow.
            if (kind.empty()) {
                EXPECT_EQ(r.result, LoadResult::Loaded) << r.error.ToUtf8();
                RecordStore::OpenRecordStore(0)->WriteRecord(1, good);
                ASSERT_EQ(GameSave::LoadGame(a, 0).result, LoadResult::Loaded);
                continue;
            }
            ++cases;
            // The previous generation is whole, yet it is not offered: the file passed its check
            // and only its contents are bad, and that counts as a failure.
            EXPECT_EQ(r.result, LoadResult::Failed);
            EXPECT_EQ(r.step, step);
            EXPECT_EQ(r.errorClass.ToUtf8(), kind) << r.error.ToUtf8();
            // FirstDifference gives an empty string when the two sets of blobs agree.
            EXPECT_EQ(FirstDifference(running, WorldBlobs(a)), "") << "the running game moved";
            EXPECT_EQ(Vec(const_cast<Property*>(a.GetSaveData())->ToByteArray()), runningRecord);
            EXPECT_EQ(FileBytes("0001"), current);
            EXPECT_EQ(FileBytes("0001.prev"), prev);
            RecordStore::OpenRecordStore(0)->WriteRecord(1, good);
        }
    }
    // Guards the loops themselves: if their skip conditions grew too wide, the test would
    // otherwise pass with little tested.
    EXPECT_GT(cases, 300);
    (void)previous;
}

// The windows' reset is the start-up's link: a load without it fails naming
// it, before anything is read, and the running game and both files stay.
TEST_F(LoaderTest, ALoadWithoutTheWindowsResetFailsAndChangesNothing) {
    Reference(5);
    AppData& a = Fresh();
    ASSERT_EQ(GameSave::LoadGame(a, 0).result, LoadResult::Loaded);
    const auto running = WorldBlobs(a);
    const std::vector<uint8_t> current = FileBytes("0001"), prev = FileBytes("0001.prev");
    game::save::SaveHooks::Reset();
    const LoadReport r = GameSave::LoadGame(a, 0);
    // Put back before the checks, since the hook is shared by the whole process and later loads
    // need it.
    game::windows::InstallSaveHooks();
    EXPECT_EQ(r.result, LoadResult::Failed);
    EXPECT_NE(r.error.ToUtf8().find("SaveHooks.resetWindowState"), std::string::npos);
    EXPECT_EQ(FirstDifference(running, WorldBlobs(a)), "") << "the running game moved";
    EXPECT_EQ(FileBytes("0001"), current);
    EXPECT_EQ(FileBytes("0001.prev"), prev);
    // The same record loads once the hook is back, so the missing hook alone made the load fail.
    EXPECT_EQ(GameSave::LoadGame(a, 0).result, LoadResult::Loaded);
}

TEST_F(LoaderTest, DamageAndVersions) {
    Reference(3);
    const std::vector<uint8_t> current = FileBytes("0001"), prev = FileBytes("0001.prev");

    // A flipped byte: step 1 with the file check's error, the previous
    // generation loaded aside and swapped in only when the player agrees.
    std::vector<uint8_t> flipped = current;
    // One bit is changed in the file itself, past the record store, so the contents no longer
    // agree with the file's check.
    flipped[200] ^= 0x10;
    std::ofstream(Rs("0001"), std::ios::binary)
        .write(reinterpret_cast<const char*>(flipped.data()), std::streamsize(flipped.size()));
    AppData& a = Fresh();
    LoadReport r = GameSave::LoadGame(a, 0);
    EXPECT_EQ(r.result, LoadResult::PreviousOffered);
    EXPECT_EQ(r.step, 1);
    EXPECT_EQ(r.errorClass.ToUtf8(), "IllegalFileException");
    // Generation 1 is the current file and 2 the previous one.
    EXPECT_EQ(r.generation, 2);
    EXPECT_FALSE(a.HasSaveData()) << "nothing in place before the player agrees";
    ASSERT_TRUE(GameSave::AcceptPrevious(a));
    EXPECT_TRUE(a.HasSaveData());
    // The accepted generation is the current one again, the previous file
    // untouched, and the damaged file is kept under a dated name, once.
    EXPECT_EQ(FileBytes("0001"), prev);
    EXPECT_EQ(FileBytes("0001.prev"), prev);
    // The rotation moves the current file over the previous one. Both hold the same bytes after
    // the restore, so the previous file looks unchanged.
    GameSave::SaveGame(a, false);
    EXPECT_EQ(FileBytes("0001.prev"), prev);
    int kept = 0;
    for (const auto& f : std::filesystem::directory_iterator(fx.DataPath() + "/rs"))
        if (f.path().filename().string().rfind("kept-game-current-", 0) == 0) {
            ++kept;
            EXPECT_EQ(FileBytes(f.path().filename().string()), flipped);
        }
    // The file was kept when the player agreed, and the save after it did not keep it a second
    // time.
    EXPECT_EQ(kept, 1);

    // A damaged previous file beside a current one that loads: the game goes
    // on, and the first save keeps the damaged file before it rotates the
    // current one over it.
    std::vector<uint8_t> badPrevious = FileBytes("0001.prev");
    badPrevious[120] ^= 4;
    std::ofstream(Rs("0001.prev"), std::ios::binary)
        .write(reinterpret_cast<const char*>(badPrevious.data()),
               std::streamsize(badPrevious.size()));
    AppData& p = Fresh();
    // A plain Loaded: damage to the previous file does not hinder a load that never needs it.
    ASSERT_EQ(GameSave::LoadGame(p, 0).result, LoadResult::Loaded);
    GameSave::SaveGame(p, false);
    int keptDamagedPrevious = 0;
    for (const auto& f : std::filesystem::directory_iterator(fx.DataPath() + "/rs")) {
        const std::string n = f.path().filename().string();
        // The prefix alone is not enough; the bytes show that the damaged file was kept and not
        // the one that replaced it.
        if (n.rfind("kept-game-previous-", 0) == 0 && FileBytes(n) == badPrevious)
            ++keptDamagedPrevious;
    }
    EXPECT_EQ(keptDamagedPrevious, 1);

    // Both damaged: nothing loads, nothing is written until a save, which
    // keeps both under dated names first.
    std::vector<uint8_t> bad2 = FileBytes("0001.prev");
    // The two files are changed at different offsets, so the kept copies can be told apart from
    // each other and from those made earlier in this test.
    bad2[100] ^= 1;
    std::ofstream(Rs("0001.prev"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bad2.data()), std::streamsize(bad2.size()));
    std::vector<uint8_t> bad1 = FileBytes("0001");
    bad1[90] ^= 1;
    std::ofstream(Rs("0001"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bad1.data()), std::streamsize(bad1.size()));
    AppData& b = Fresh();
    r = GameSave::LoadGame(b, 0);
    EXPECT_EQ(r.result, LoadResult::Failed);
    EXPECT_EQ(r.step, 1);
    EXPECT_EQ(r.errorClass.ToUtf8(), "IllegalFileException");
    // The failed load leaves both damaged files where they are; only the save below moves them.
    EXPECT_EQ(FileBytes("0001"), bad1);
    EXPECT_EQ(FileBytes("0001.prev"), bad2);
    b.SetSaveData(AppData::NewSaveData());  // the player's new game
    GameSave::SaveGame(b, false);
    int keptCurrent = 0, keptPrevious = 0;
    for (const auto& f : std::filesystem::directory_iterator(fx.DataPath() + "/rs")) {
        // The copy from the first part of the test is still in the folder under the same prefix,
        // so only files with the bytes of bad1 are counted.
        const std::string n = f.path().filename().string();
        if (n.rfind("kept-game-current-", 0) == 0 && FileBytes(n) == bad1)
            ++keptCurrent;
        if (n.rfind("kept-game-previous-", 0) == 0 && FileBytes(n) == bad2)
            ++keptPrevious;
    }
    EXPECT_EQ(keptCurrent, 1);
    EXPECT_EQ(keptPrevious, 1);

    // A missing file fails at step 1: the record's first int is missing.
    std::filesystem::remove(Rs("0001"));
    // Both have to go: with a whole previous file, a missing current one would be made good from
    // it.
    std::filesystem::remove(Rs("0001.prev"));
    AppData& c = Fresh();
    r = GameSave::LoadGame(c, 0);
    EXPECT_EQ(r.result, LoadResult::Failed);
    EXPECT_EQ(r.step, 1);
}

TEST_F(LoaderTest, OlderRecordsKeepDefaultsAndNewerOnesAreRefused) {
    Reference(5);
    // An older record: 150 ints, blobs from 62 on absent.
    {
        // Built from a real game rather than from zeros, so values that are present can be told
        // from defaults. The first 150 ints and blobs 0 to 61 are kept, the longs and strings in
        // full.
        auto full = AppData::NewSaveData();
        full->Load(StoredRecord());
        core::JArray<int32_t> ints(150);
        for (int32_t i = 0; i < 150; ++i)
            ints[i] = full->ints[i];
        core::JArray<ByteArray> bins(62);
        for (int32_t i = 0; i < 62; ++i)
            bins[i] = full->bins[i];
        auto older =
            core::New<Property>(core::JArray<Ref<Property>>(0), ints, full->lngs, full->strs, bins);
        // Written through the store, so the shorter record is a valid file and only its array
        // lengths are old.
        RecordStore::OpenRecordStore(0)->WriteRecord(1, older->ToByteArray());
    }
    AppData& a = Fresh();
    ClockTime::SetDeviceClock(&NoClock);  // no weekday step to set ints
    const LoadReport r = GameSave::LoadGame(a, 0);
    ClockTime::SetDeviceClock(&FixedClock);
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.error.ToUtf8() << " at " << r.step;
    // The ints the record lacks, from 150 on, must have the values of a new game.
    const auto defaults = AppData::NewSaveData();
    for (int32_t i = 150; i < game::state::SAVEI_END; ++i)
        EXPECT_EQ(a.GetSaveInt(game::state::SaveI(i)), defaults->ints[i]) << i;
    // A world nothing was loaded into, as the measure for the blobs that are absent.
    WorldState fresh;
    EXPECT_NE(WorldState::Get().flag_list, fresh.flag_list) << "blob 22 is there: read";
    EXPECT_EQ(WorldState::Get().newFlagInvest_, fresh.newFlagInvest_) << "blob 72: fresh";
    EXPECT_EQ(WorldState::Get().sugorokuFrame_, fresh.sugorokuFrame_) << "blob 94: fresh";
    // Blob 99 is absent and is treated like an empty one: a single entry if there is a balance,
    // otherwise none.
    EXPECT_EQ(a.GetCoinHistory().Size(), a.GetPlatinumMedal() > 0 ? 1 : 0) << "seeded";

    // A newer version: refused, the file untouched.
    Mutate([](Property& p) { p.ints[game::state::SAVEI_SAVEDATA_VERSION] = 217; });
    const std::vector<uint8_t> newer = FileBytes("0001");
    AppData& b = Fresh();
    const LoadReport n = GameSave::LoadGame(b, 0);
    // A result of its own and not Failed, with its own message. The previous generation is not
    // offered, and the file stays as it is for an updated app to read.
    EXPECT_EQ(n.result, LoadResult::NewerVersion);
    EXPECT_FALSE(b.HasSaveData());
    EXPECT_EQ(FileBytes("0001"), newer);
    EXPECT_EQ(n.Message().ToUtf8(),
              "新しいバージョンのセーブデータです。<br>アプリを更新してください");
}

}  // namespace
}  // namespace sweetshop::test
