/*
 * Loads one game record into a world of its own and puts it in place of the running one, and
 * writes the running game back as a record. LoadGame swaps a fresh world in, lets RunSteps check
 * the record and read its blobs, swaps the running world back, and then either applies the result
 * or holds it until AcceptPrevious or DeclinePrevious answers. OnSaveGame builds the blobs before
 * it touches the save data, then writes the game record and after it the system record. Load and
 * save share one State: the held game, the last report, the keep-aside flags that a load raises
 * and the next save honours, and the cached coin history bytes.
 */
#include "game/save/GameSave.h"

#include <ctime>
#include <mutex>
#include <stdexcept>

#include "framework/app/IApplication.h"
#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/TovelBase.h"
#include "game/data/Character.h"
#include "game/data/InstallApp.h"
#include "game/data/PersonTables.h"
#include "game/data/ShopObjects.h"
#include "game/persons/Roster.h"
#include "game/save/GameStartParts.h"
#include "game/save/SaveHooks.h"
#include "game/save/SaveNotices.h"
#include "game/save/SaveParts.h"
#include "game/state/HostSettings.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"

namespace game::save {

using core::ByteArray;
using core::Ref;
using core::String;
using state::AppData;
using state::WorldState;
using tovel::common::cfg::Config;
using tovel::vanta::net::TovelBase;
using tovel::vanta::util::Log;
using tovel::vanta::util::Property;
using enum state::SaveI;
using enum state::SaveL;
using enum state::SaveS;
using enum state::SysI;
using enum state::SysS;

// The result of a load before it reaches the running game. RunSteps fills it, and Apply moves it
// into AppData, the context and the service in one go. Dropping it instead discards the load
// without those being touched.
struct LoadedGame {
    // Null while the steps run, since the world being filled is then the current one. LoadGame
    // moves it here once they have finished.
    std::unique_ptr<WorldState> world;
    Ref<Property> save;
    Counters counters;
    GameTables tables;
    state::CoinHistory coins;
    core::JArray<Ref<core::Object>> installs;
    // The service's block as stored, not parsed here. Apply hands it to TovelBase, so an offered
    // game that is declined never reaches the service.
    ByteArray service;
    int64_t serverUnixTime = AppData::TIME_GET_FAILED;
    // Server time less the last boot time, in the unit of GetNowTime. It is negative when the
    // clock went back; Apply clamps it to 0 for the healing.
    int64_t offlineAppliTime = 0;
    // True once step 67 got a time. While false, Apply leaves the context's offline time, the
    // weekday and the healing alone.
    bool clockRead = false;
    // 1 for the current file, 2 for the previous one. Apply uses it to choose which file to keep
    // aside when some texts could not be read.
    int32_t generation = 0;
};

namespace {

constexpr int32_t kGameStore = state::RS_SYSTEM;
constexpr int32_t kGameRecord = state::RSSYS_SAVE1;
constexpr int32_t kStepDone = 69;

// State that outlives a single call, reached through S(). ForgetGame clears part of it between
// games, ForgetProcess all but the mutex.
struct State {
    std::unique_ptr<LoadedGame> pending;
    LoadReport last;
    // Generations the next save keeps under dated names before it writes.
    bool keepCurrent = false, keepPrevious = false;
    // Blob 99 as last built, for the history revision it was built from.
    uint64_t coinRevision = 0;
    ByteArray coinBytes;
    // Recursive, so a save that starts another save on the same thread does not block itself.
    std::recursive_mutex monitor;  // SaveGame_lock
};

State& S() {
    static State s;
    return s;
}

// The nine positions must match those of ValuesOf below, since a load goes out through one and a
// save comes in through the other. All but money are narrowed to 32 bits.
Counters CountersOf(const std::array<int64_t, 9>& v) {
    Counters c;
    c.money = v[0];
    c.medal = int32_t(v[1]);
    c.ticket = int32_t(v[2]);
    c.makePNow = int32_t(v[3]);
    c.makePLimit = int32_t(v[4]);
    c.moveLevel = int32_t(v[5]);
    c.moveExp = int32_t(v[6]);
    c.totalLogin = int32_t(v[7]);
    c.dendouP = int32_t(v[8]);
    return c;
}
// Exact mirror of CountersOf: swapping two entries in one of them alone would exchange two
// counters at the next load or save.
std::array<int64_t, 9> ValuesOf(const Counters& c) {
    return {c.money,     c.medal,   c.ticket,     c.makePNow, c.makePLimit,
            c.moveLevel, c.moveExp, c.totalLogin, c.dendouP};
}

// Paired with PutTables. A table added to GameTables needs a line in both, or it is saved without
// being restored, or the other way round.
GameTables TablesOf(const state::GameContext& g) {
    GameTables t;
    t.allAwardResult_ = g.allAwardResult_;
    t.allAwardResultScore_ = g.allAwardResultScore_;
    t.interiorAvailYane_ = g.interiorAvailYane_;
    t.interiorAvailHisashi_ = g.interiorAvailHisashi_;
    t.interiorAvailHashira_ = g.interiorAvailHashira_;
    t.interiorAvailGenkan_ = g.interiorAvailGenkan_;
    t.interiorAvailKadan_ = g.interiorAvailKadan_;
    t.interiorAvailShutter_ = g.interiorAvailShutter_;
    t.interiorAvailTable_ = g.interiorAvailTable_;
    t.interiorAvailInnerShop_ = g.interiorAvailInnerShop_;
    return t;
}
void PutTables(state::GameContext& g, const GameTables& t) {
    g.allAwardResult_ = t.allAwardResult_;
    g.allAwardResultScore_ = t.allAwardResultScore_;
    g.interiorAvailYane_ = t.interiorAvailYane_;
    g.interiorAvailHisashi_ = t.interiorAvailHisashi_;
    g.interiorAvailHashira_ = t.interiorAvailHashira_;
    g.interiorAvailGenkan_ = t.interiorAvailGenkan_;
    g.interiorAvailKadan_ = t.interiorAvailKadan_;
    g.interiorAvailShutter_ = t.interiorAvailShutter_;
    g.interiorAvailTable_ = t.interiorAvailTable_;
    g.interiorAvailInnerShop_ = t.interiorAvailInnerShop_;
}

// The running game as a target of the writers.
struct LiveTarget {
    // Taken from the app when the object is built, so a counter changed afterwards is not seen by
    // the writers.
    Counters counters;
    GameTables tables;
    // Points at the counters and tables of this same object. A copied LiveTarget would still point
    // into the first one, so build it in place and keep it alive while writing.
    Target target;
    explicit LiveTarget(AppData& app)
        : counters(CountersOf(app.GetCounterValues())), tables(TablesOf(AppData::Context())) {
        target.world = &WorldState::Get();
        target.held = &HeldWorld::Get();
        target.shop = &data::ShopObjects::Get();
        target.sweets = &sweets::WorldSweets::Get();
        target.counters = &counters;
        target.tables = &tables;
        target.coins = &app.GetCoinHistory();
        target.installs = &app.installList_;
    }
};

// Runs one entry's writer into a buffer of its own. The 256 is just the starting size; the stream
// grows as needed. An exception from the writer passes through to the caller.
ByteArray Build(const BlobEntry& e, const Target& t) {
    auto os = core::New<java::io::ByteArrayOutputStream>(256);
    e.write(t, *os);
    return os->ToByteArray();
}

// A framework exception gives its own class name; other standard exceptions share the plain word,
// as they carry no such name.
String ClassOf(const std::exception& e) {
    if (auto* ce = dynamic_cast<const core::Exception*>(&e))
        return String::FromUtf8(ce->ClassName());
    return String(u"exception");
}
String TextOf(const std::exception& e) {
    if (auto* ce = dynamic_cast<const core::Exception*>(&e))
        return ce->Message();
    return String::FromUtf8(e.what());
}

// Names a kept file by the moment in UTC, down to the millisecond, so that files kept at different
// moments do not share a name. The parts are zero padded and sort by time: 7 ms past the second
// ends in "-007".
String DatedName(const char* what) {
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    const std::time_t secs = std::time_t(now / 1000);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char name[80];
    std::snprintf(name, sizeof name, "kept-game-%s-%04d%02d%02d-%02d%02d%02d-%03d", what,
                  utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                  utc.tm_sec, int(now % 1000));
    return String::FromUtf8(name);
}

// The title's continue builds these before the load: the 162 master pieces,
// the 96 recipe slots (the seven shelves come with the world).
void SetUpFresh(WorldState& w) {
    sweets::MaterialList::Create();
    // The persons bind their master rows as step 1 makes them: without the
    // rows a loaded person would lose what the record does not keep (its
    // request levels, likes, needed popularity).
    data::CharacterPool::Get().charas_.clear();
    data::Character::InitCharacter();
    auto& recipes = w.Part<sweets::WorldSweets>().allRecipe_;
    // The slots are emptied and filled to the fixed count, each with a Sweets object of its own,
    // so that no two recipes share one.
    recipes.clear();
    for (int32_t i = 0; i < state::world::Recipes::RECIPE_ALL; ++i)
        recipes.push_back(core::New<sweets::Sweets>());
}

// Step 1's pools: the persons, 85 customers, 20 clerks.
void RebuildPools(HeldWorld& h) {
    h.humans_.clear();
    h.clerk_.clear();
    persons::CreateAllCharaData();
    persons::CreateAllClerkData();
}

void SeedHistory(state::CoinHistory& coins, int32_t balance) {
    // No balance, no entry: the history then stays empty.
    if (balance < 1)
        return;
    // One entry explains the whole balance. With 30 tickets and no stored history it becomes {at,
    // UPDATE, 0, 30}, at a fixed time in the past.
    const int64_t at = tovel::vanta::util::TimeUtil::GetCalendarTime(2000, 1, 1, 0, 0, 0, 0);
    coins.PushFront({at, state::CoinHistoryType::UPDATE, 0, balance});
}

// The load's steps into `game`, the fresh world being current meanwhile.
struct NewerVersion {};

// Tells whether a look may stand in the given avatar slot. It is found by searching the customer
// rows, not by a range, so a gap between two valid looks is refused as well.
bool AvatarLook(state::SaveI slot, int32_t v) {
    if (v == -1)
        return true;
    for (const data::CustomerRow& row : data::kCustomers) {
        // Rows outside ids 21 to 66 do not count, even when their look equals the value.
        if (row.id < 21 || row.id > 66)
            continue;
        // The slot picks the column, so a head number is compared with heads and never with the
        // upper or lower parts.
        const int32_t look = slot == state::SAVEI_MYSELF_HEAD    ? row.head
                             : slot == state::SAVEI_MYSELF_UPPER ? row.upper
                                                                 : row.lower;
        if (look == v)
            return true;
    }
    return false;
}

// The staff windows and the floor index clerks by these ids: a slot holds
// -1 or one clerk id (1 to 20) not held by another, a candidate entry a
// clerk id, negated once hired.
void CheckClerkLists(const WorldState& w) {
    const auto refuse = [](const char16_t* what, int32_t i, int32_t v) {
        core::StringBuilder sb;
        sb.Append(what).Append(i).Append(u" out of range: ").Append(v);
        throw core::IOException(sb.ToString());
    };
    const auto& slots = w.clerkManage_;
    for (size_t i = 0; i < slots.size(); ++i) {
        const int32_t id = slots[i];
        // -1 marks a free slot and may repeat. 0 and 21 are both refused, as ids start at 1 and
        // end at 20.
        if (id != -1 && (id < 1 || id > 20))
            refuse(u"clerk slot ", int32_t(i), id);
        // Compares with the earlier slots alone, which is enough to find each pair once. With 4,
        // -1, 4 the third slot is refused, while a free slot skips the loop.
        for (size_t j = 0; j < i && id != -1; ++j)
            if (slots[j] == id)
                refuse(u"clerk slot ", int32_t(i), id);
    }
    const auto& offered = w.availableClerkList_;
    // The sign carries the hired state: 5 is clerk 5 on offer, -5 the same clerk already hired. 0
    // has no such reading and is refused.
    for (size_t i = 0; i < offered.size(); ++i)
        if (offered[i] == 0 || offered[i] < -20 || offered[i] > 20)
            refuse(u"clerk candidate ", int32_t(i), offered[i]);
}

// Fills `game` and the current world, which must be the fresh one that LoadGame has swapped in. It
// signals a newer layout with NewerVersion and a damaged record with an exception, and undoes
// nothing itself: putting the running world back is the caller's part.
void RunSteps(LoadedGame& game, const ByteArray& record,
              const std::function<void(int32_t)>& announce) {
    WorldState& w = WorldState::Get();
    HeldWorld& held = w.Part<HeldWorld>();
    game.save = AppData::NewSaveData();
    game.save->Load(record);
    Property& save = *game.save;
    // Nothing of a newer layout is read: it would be misread.
    if (save.ints[state::SAVEI_SAVEDATA_VERSION] > kSaveVersion)
        throw NewerVersion{};
    // One pass chains the entries because each one raises the stored version for the next to
    // match. With entries 216 to 217 and 217 to 218, a record at 216 ends at 218. Out of order,
    // the second entry would be passed over before it applied.
    for (const Migration& m : Migrations())
        if (save.ints[state::SAVEI_SAVEDATA_VERSION] == m.from) {
            m.apply(save);
            save.ints[state::SAVEI_SAVEDATA_VERSION] = m.to;
        }

    // Slots the award and lottery windows index by: a value no game writes
    // makes the record damaged rather than reaching play.
    struct IntRange {
        state::SaveI slot;
        int32_t lo, hi;
    };
    // The interior styles installed and reserved (-1 none) frame the shop's
    // pictures and the selection windows' lists: within the part's styles.
    static constexpr IntRange kIntRanges[] = {{state::SAVEI_ENTRY_AWARD, 0, 12},
                                              {state::SAVEI_BEFORE_LOGIN_DAY, 0, 31},
                                              {state::SAVEI_NOW_LOGIN_DAY, 0, 31},
                                              {state::SAVEI_SLOT_GET_MEDAL_ESTIMATE, 0, INT32_MAX},
                                              {state::SAVEI_INTERIOR_SHUTTER, 0, 7},
                                              {state::SAVEI_INTERIOR_GENKAN, 0, 7},
                                              {state::SAVEI_INTERIOR_YANE, 0, 7},
                                              {state::SAVEI_INTERIOR_HASHIRA, 0, 7},
                                              {state::SAVEI_INTERIOR_HISASHI, 0, 7},
                                              {state::SAVEI_INTERIOR_KADAN, 0, 7},
                                              {state::SAVEI_INTERIOR_TABLE, 0, 7},
                                              {state::SAVEI_INTERIOR_INNER_SHOP, 0, 8},
                                              {state::SAVEI_RESERVE_INTERIOR_SHUTTER, -1, 7},
                                              {state::SAVEI_RESERVE_INTERIOR_GENKAN, -1, 7},
                                              {state::SAVEI_RESERVE_INTERIOR_YANE, -1, 7},
                                              {state::SAVEI_RESERVE_INTERIOR_HASHIRA, -1, 7},
                                              {state::SAVEI_RESERVE_INTERIOR_HISASHI, -1, 7},
                                              {state::SAVEI_RESERVE_INTERIOR_KADAN, -1, 7},
                                              {state::SAVEI_RESERVE_INTERIOR_TABLE, -1, 7},
                                              {state::SAVEI_RESERVE_INTERIOR_INNER_SHOP, -1, 8}};
    // Checked before the first blob is read. The bounds are inclusive, and a slot the record does
    // not have counts as its lowest allowed value and passes. An inner shop style of 8 is
    // accepted, a table style of 8 ends the load.
    for (const IntRange& r : kIntRanges) {
        const int32_t v = r.slot < save.ints.size() ? save.ints[r.slot] : r.lo;
        if (v < r.lo || v > r.hi) {
            core::StringBuilder sb;
            sb.Append(u"save int ").Append(int32_t(r.slot)).Append(u" out of range: ").Append(v);
            throw core::IOException(sb.ToString());
        }
    }

    // The avatar's parts index the person sheets: none yet (-1) or the look
    // of a person the character maker offers.
    for (const state::SaveI slot :
         {state::SAVEI_MYSELF_HEAD, state::SAVEI_MYSELF_UPPER, state::SAVEI_MYSELF_LOWER}) {
        // A slot missing from the record counts as -1, no look chosen yet, which AvatarLook
        // accepts.
        const int32_t v = slot < save.ints.size() ? save.ints[slot] : -1;
        if (!AvatarLook(slot, v)) {
            core::StringBuilder sb;
            sb.Append(u"save int ").Append(int32_t(slot)).Append(u" out of range: ").Append(v);
            throw core::IOException(sb.ToString());
        }
    }

    // The same kind of target a save uses, but aimed at the fresh world and at `game`, so the
    // readers do not touch AppData's own counters, coins or installs.
    Target t;
    t.world = &w;
    t.held = &held;
    t.shop = &w.Part<data::ShopObjects>();
    t.sweets = &w.Part<sweets::WorldSweets>();
    t.counters = &game.counters;
    t.tables = &game.tables;
    t.coins = &game.coins;
    t.installs = &game.installs;
    // Lets a reader announce steps of its own while it works through a blob.
    t.step = announce;

    // How many blobs the record really held. With 98 stored, slots 98 and 99 count as absent
    // whatever the array has at those places.
    const int32_t storedBlobs = save.StoredCount(Property::TYPE_BIN);
    int32_t step = 1;
    for (const BlobEntry& e : Blobs()) {
        // Entries of the same step follow one another in the table, so a step is announced once,
        // when it changes. It starts at 1 because LoadGame has announced that one.
        if (e.step != step)
            announce(step = e.step);
        const ByteArray blob = save.bins[e.slot];
        const bool absent = e.slot >= storedBlobs || blob.IsNull() || blob.Length() == 0;
        if (e.codec == Codec::Service) {
            game.service = blob.IsNull() ? ByteArray(0) : blob;
            continue;
        }
        if (e.codec == Codec::CoinHistory) {
            if (Config::PRINT)
                Log::Println(core::StringBuilder()
                                 .Append(u"save_.bins[SAVEB_TICKET_HISTORY].Length = ")
                                 .Append(int32_t(blob.IsNull() ? 0 : blob.Length()))
                                 .ToString());
            game.coins = state::CoinHistory();
            // The seed needs the ticket count, so the entry that reads the counters has to come
            // before this one in the blob table.
            if (absent)
                SeedHistory(game.coins, game.counters.ticket);
            else
                e.read(t, *core::New<java::io::ByteArrayInputStream>(blob));
            game.coins.RemoveNulls();
            continue;
        }
        // An older record lacks blobs it never had; the fresh values stay.
        // Blob 98 may be empty in any record.
        if (e.slot >= storedBlobs || (e.codec == Codec::Install && absent))
            continue;
        // A blob that is stored but empty still goes to its reader here; the exceptions are the
        // install list and the two codecs handled above.
        e.read(t, *core::New<java::io::ByteArrayInputStream>(blob));
        // Runs after either list has been read and checks both, so the one still unread is checked
        // with its fresh values, which have to pass too.
        if (e.slot == state::SAVEB_CLERK_MANAGE || e.slot == state::SAVEB_CLERK_AVAILABLE)
            CheckClerkLists(w);
    }

    announce(66);
    // The world keeps its own copy of the three looks, taken after the checks above and after the
    // blobs, so no reader can overwrite it.
    w.myself_head = save.ints[state::SAVEI_MYSELF_HEAD];
    w.myself_upper = save.ints[state::SAVEI_MYSELF_UPPER];
    w.myself_lower = save.ints[state::SAVEI_MYSELF_LOWER];

    announce(67);
    // A clock that cannot be read does not fail the load: the game then goes on with no time away.
    try {
        game.serverUnixTime = AppData::GetNowTime();
        if (game.serverUnixTime != AppData::TIME_GET_FAILED) {
            const int64_t last = save.lngs[state::SAVEL_LAST_BOOT_TIME];
            // -1 means no boot time was stored, and the time away is then 0. Otherwise a last boot
            // at 1000 and a clock at 4600 give 3600.
            game.offlineAppliTime = last == -1 ? 0 : game.serverUnixTime - last;
            game.clockRead = true;
        }
    } catch (const std::exception& e) {
        if (Config::DEBUG)
            Log::Info(&e);
        // Both are set back, because the failure may come after the time itself was already
        // stored.
        game.serverUnixTime = AppData::TIME_GET_FAILED;
        game.clockRead = false;
    }

    announce(68);
    // Each reserve starts at the amount its shelf holds, so this has to wait until the shelves
    // have been read.
    for (size_t i = 0; i < w.shelfReserve_.size(); ++i)
        w.shelfReserve_[i] = t.shop->shelf_[i].amountsOfGoods_;
    announce(kStepDone);
}

// Puts a finished load in place of the running game, for LoadGame and AcceptPrevious alike. The
// world goes first because later lines work on whichever world is current.
void Apply(AppData& app, LoadedGame& game) {
    // The world returned by Swap is not kept, so the old game's world is destroyed here, and
    // pointers into it end with it.
    WorldState::Swap(std::move(game.world));
    app.SetSaveData(game.save);
    app.SetCounterValues(ValuesOf(game.counters));
    app.GetCoinHistory() = std::move(game.coins);
    app.installList_ = game.installs;
    state::GameContext& ctx = AppData::Context();
    PutTables(ctx, game.tables);
    TovelBase::GetInstance()->LoadGame(game.service);
    app.serverUnixTime_ = game.serverUnixTime;
    if (game.clockRead) {
        ctx.offlineAppliTime = game.offlineAppliTime;
        // Step 67 catches its own failures: the weekday and the time away.
        try {
            // Needs serverUnixTime_ and the counters of the loaded game, which is why both are set
            // further up.
            app.SetTodayWeek();
            // A clock set back gives nothing back.
            trip::Trip::CheckHealMakePointTimeOffLineTime(
                std::max<int64_t>(game.offlineAppliTime, 0));
        } catch (const std::exception& e) {
            if (Config::DEBUG)
                Log::Info(&e);
            app.serverUnixTime_ = AppData::TIME_GET_FAILED;
        }
    }
    // The boost is worked out again from the loaded shelves, so the new world must already be
    // current.
    for (data::Shelf& s : data::ShopObjects::Get().shelf_)
        s.CulcTrendBoost();
    state::SetLinearFilter(app.GetSaveInt(state::SAVEI_QUALITY) == 1);
    if (ctx.useReadStringError > 0) {
        Log::Info(String(u"LoadGame[ERROR]"), nullptr);
        // The first save keeps the generation these texts came from.
        (game.generation == 2 ? S().keepPrevious : S().keepCurrent) = true;
    }
}

// Carries out the duty a load left behind, just before a save writes. The flags fall after both
// calls: if one throws, the save stops before its write and the next save tries again.
void KeepAside(AppData& app) {
    State& s = S();
    state::SaveStore& store = app.Store();
    if (s.keepCurrent)
        store.KeepAside(kGameStore, kGameRecord, DatedName("current"));
    if (s.keepPrevious)
        store.KeepAsidePrevious(kGameStore, kGameRecord, DatedName("previous"));
    s.keepCurrent = s.keepPrevious = false;
}

}  // namespace

std::span<const Migration> Migrations() {
    return {};
}

String LoadReport::Message() const {
    if (result == LoadResult::NewerVersion)
        return core::Hooks::TranslateText(String(notices::kNewerVersion));
    // Unreadable texts move the step into a range of its own, so the player's message tells the
    // two cases apart: step 12 is shown as 12, or as 1012 with read errors.
    return LoadFailedText(readErrors > 0 ? step + 1000 : step, fault);
}

// Loads beside the running game and reports how it went. The running world is put back on every
// way out of the steps, and only a plain Loaded result goes on to Apply.
LoadReport GameSave::LoadGame(AppData& app, int32_t /*slot*/) {
    State& s = S();
    s.pending.reset();
    state::GameContext& ctx = AppData::Context();
    // Zeroed first, so that the count read after the steps belongs to this load alone.
    ctx.useReadStringError = 0;
    LoadReport report;
    // Writes the step into the report as well as into AppData, so after an exception the report
    // still names the step that was under way.
    auto announce = [&](int32_t step) {
        report.step = step;
        AppData::SetLoadStep(step);
    };

    auto game = std::make_unique<LoadedGame>();
    // From here until the world is swapped back, code that asks for the current world gets the
    // fresh one. The running world lives on in this local pointer.
    std::unique_ptr<WorldState> running = WorldState::Swap(std::make_unique<WorldState>());
    try {
        SetUpFresh(WorldState::Get());
        // The windows' shared fields start afresh too (the steps may fill
        // some): a grant the last game's event window left pending is not
        // the loaded game's.
        const auto& resetWindows = SaveHooks::Get().resetWindowState;
        // An unset hook ends in the handler below like any other failure, and so becomes a Failed
        // report.
        if (!resetWindows)
            throw std::logic_error("unset link: SaveHooks.resetWindowState");
        resetWindows();
        announce(1);
        RebuildPools(WorldState::Get().Part<HeldWorld>());
        announce(1);
        const state::SaveStore::Generations read =
            app.Store().ReadRecordGenerations(kGameStore, kGameRecord);
        game->generation = read.from;
        // Blob 98 fills records of the apps the boot listed, fresh copies
        // until the loaded game is applied.
        const auto& listed = app.installList_;
        // Same length and order as the boot's list. Each entry is a fresh copy, or a new record
        // where the list has none, so the blob's reader does not write into the records in use.
        game->installs = core::JArray<Ref<core::Object>>(listed.IsNull() ? 0 : listed.Length());
        for (int32_t i = 0; i < game->installs.Length(); ++i) {
            const Ref<data::Install> listedApp = core::As<data::Install>(listed[i]);
            game->installs[i] = listedApp ? Ref<core::Object>(listedApp->Fresh())
                                          : Ref<core::Object>(core::New<data::Install>());
        }
        // NewerVersion does not derive from std::exception, so it is caught here and would slip
        // past the general handler below.
        try {
            RunSteps(*game, read.data, announce);
        } catch (const NewerVersion&) {
            WorldState::Swap(std::move(running));
            report.result = LoadResult::NewerVersion;
            report.generation = read.from;
            // Untouched, and kept whole when the player starts anew.
            s.keepCurrent = true;
            s.last = report;
            return report;
        }
        report.readErrors = ctx.useReadStringError;
        report.generation = read.from;
        // The first save would rotate the current file over it.
        if (read.previousDamaged)
            s.keepPrevious = true;
        if (read.currentDamaged) {
            // Loaded aside: the player is asked first.
            report.result = LoadResult::PreviousOffered;
            // Describes the damaged current file, not the steps that have just run on the previous
            // one: the record is read in step 1.
            report.step = 1;
            report.error = read.currentError;
            report.errorClass = String(u"IllegalFileException");
        } else {
            report.result = LoadResult::Loaded;
        }
    } catch (const std::exception& e) {
        // Puts the running world back and destroys the half-filled one.
        WorldState::Swap(std::move(running));
        report.result = LoadResult::Failed;
        report.error = TextOf(e);
        report.errorClass = ClassOf(e);
        report.fault = FaultOf(e);
        Log::Info(String(u"LoadGame failed"), &e);
        report.readErrors = ctx.useReadStringError;
        if (ctx.useReadStringError > 0)
            Log::Info(String(u"LoadGame[ERROR]"), nullptr);
        // Whatever the player does next, the first save keeps both files.
        s.keepCurrent = s.keepPrevious = true;
        s.last = report;
        return report;
    }
    // Takes the filled world out and makes the running one current again, even when the load
    // succeeded. Apply does the final swap, so a held game and an accepted one take the same path.
    game->world = WorldState::Swap(std::move(running));
    if (report.result == LoadResult::PreviousOffered) {
        s.pending = std::move(game);
    } else {
        Apply(app, *game);
        s.coinRevision = 0;
    }
    s.last = report;
    return report;
}

// Returns false both when no game is held and when the file could not be promoted; in the second
// case the held game is gone and the running one is unchanged.
bool GameSave::AcceptPrevious(AppData& app) {
    State& s = S();
    if (!s.pending)
        return false;
    // Moved out first, so a second call finds nothing to accept.
    std::unique_ptr<LoadedGame> game = std::move(s.pending);
    // The accepted generation takes the damaged one's place before anything
    // is saved: a save rotating the damaged file over it would leave no
    // whole generation while it writes.
    bool promoted = false;
    try {
        promoted = app.Store().PromotePrevious(kGameStore, kGameRecord, DatedName("current"));
    } catch (const std::exception& e) {
        Log::Info(&e);
    }
    if (!promoted) {
        // Neither file may be lost to the next save.
        s.keepCurrent = s.keepPrevious = true;
        return false;
    }
    // The promoted file now sits in the current place. If its texts had read errors, Apply must
    // ask to keep that one.
    game->generation = 1;
    Apply(app, *game);
    s.coinRevision = 0;
    return true;
}

void GameSave::DeclinePrevious() {
    S().pending.reset();
    S().keepCurrent = S().keepPrevious = true;
}

const LoadReport& GameSave::LastReport() {
    return S().last;
}

void GameSave::SaveGame(AppData& app, bool autoauto) {
    // Lock order is the monitor, then the app's save lock. The save lock is released on both
    // paths, and the exception travels on to the caller.
    core::Hooks::RunOnUiThread([&] {
        {
            std::lock_guard monitor(S().monitor);
            app.LockSave();
            try {
                OnSaveGameBegin(app, autoauto);
                OnSaveGame(app, autoauto);
            } catch (...) {
                app.UnlockSave();
                throw;
            }
            app.UnlockSave();
        }
        // Reached after a save that did not throw, with both locks already released, so the
        // connection starts without holding up another save.
        if (tovel::vanta::ui::IApplication* current =
                tovel::vanta::ui::IApplication::GetCurrentApp())
            current->StartAsyncConnectThread();
    });
}

void GameSave::OnSaveGameBegin(AppData& app, bool autoauto) {
    if (autoauto)
        TovelBase::GetInstance()->SendCoinLog(CoinLogPairs(app), true);
}

std::vector<std::array<int64_t, 2>> GameSave::CoinLogPairs(AppData& app) {
    std::vector<std::array<int64_t, 2>> pairs;
    for (const auto& r : app.EnumerateCoinLog()) {
        const int32_t before = r.Before, after = r.After;
        if (before != after)
            pairs.push_back({r.Time.Get(), int64_t(int32_t(uint32_t(after) - uint32_t(before)))});
    }
    return pairs;
}

ByteArray GameSave::WriteBlob(AppData& app, const BlobEntry& entry) {
    LiveTarget live(app);
    return Build(entry, live.target);
}

// Writes the running game. The order guards the files: build the blobs, store them in the save
// data, keep aside what a load asked for, write the game record, then mark it in the system
// record.
void GameSave::OnSaveGame(AppData& app, bool /*autoauto*/) {
    State& s = S();
    if (!app.HasSaveData())
        core::ThrowNullReference();
    // One target serves all the blobs, so they share the same counters and tables.
    LiveTarget live(app);
    // Every blob first: a writer that fails leaves both records as they were.
    std::vector<std::pair<int32_t, ByteArray>> blobs;
    blobs.reserve(Blobs().size());
    for (const BlobEntry& e : Blobs()) {
        if (e.codec == Codec::Service) {
            ByteArray block = TovelBase::GetInstance()->WriteGame();
            blobs.emplace_back(e.slot, block.IsNull() ? ByteArray(0) : block);
        } else if (e.codec == Codec::CoinHistory) {
            const state::CoinHistory& coins = app.GetCoinHistory();
            // The history is built again only if it changed since the last build or nothing is
            // cached; otherwise the old bytes are used.
            if (s.coinRevision == 0 || s.coinRevision != coins.Revision() || s.coinBytes.IsNull()) {
                s.coinBytes = Build(e, live.target);
                s.coinRevision = coins.Revision();
            }
            blobs.emplace_back(e.slot, s.coinBytes);
        } else {
            blobs.emplace_back(e.slot, Build(e, live.target));
        }
    }
    // Starts once the last writer has returned, so the save data never holds a mix of old and new
    // blobs because a writer failed.
    for (auto& [slot, bytes] : blobs)
        app.SetSaveBlob(state::SaveB(slot), bytes);
    app.SetSaveInt(state::SAVEI_SAVEDATA_VERSION, kSaveVersion);
    app.SetLastBootTime(AppData::GetNowTime());

    // Must come before WriteRecord, which rotates the current file over the previous one.
    KeepAside(app);
    const ByteArray record = const_cast<Property*>(app.GetSaveData())->ToByteArray();
    app.Store().WriteRecord(kGameStore, kGameRecord, record);

    // The game record is in place: only now does the system record say so.
    app.SetSysString(state::SYSSAVES_SAVE1_NAME, app.GetSaveString(state::SAVES_NAME));
    app.SetSysString(state::SYSSAVES_SAVE1_MONEY,
                     core::StringBuilder().Append(app.GetNowMoney()).ToString());
    // Packs three values into one decimal number: year 3, month 4, week 2 become 30402.
    app.SetSysInt(state::SYSSAVEI_SAVE1_DATE, app.GetSaveInt(state::SAVEI_YEAR) * 10000 +
                                                  app.GetSaveInt(state::SAVEI_MONTH) * 100 +
                                                  app.GetSaveInt(state::SAVEI_WEEK));
    app.SetSysInt(state::SYSSAVEI_SAVE_EXIST, 1);
    app.SaveSystem();
    if (Config::PRINT) {
        const int32_t n = record.Length();
        core::StringBuilder sb;
        // The part after the point is hundredths of a kilobyte, cut off and not rounded: 2560
        // bytes print as 2.50kb.
        sb.Append(u"save:")
            .Append(n)
            .Append(u"byte (")
            .Append(n / 1024)
            .Append(u".")
            .Append(n % 1024 * 100 / 1024)
            .Append(u"kb)");
        Log::Println(sb.ToString());
    }
}

void GameSave::ForgetGame() {
    State& s = S();
    // An offer left unanswered is declined: neither file may be lost.
    if (s.pending)
        DeclinePrevious();
    // Without this the next game could be saved with the coin history of the one before.
    s.coinRevision = 0;
    s.coinBytes = ByteArray();
}

void GameSave::ForgetProcess() {
    State& s = S();
    s.pending.reset();
    s.last = LoadReport();
    s.keepCurrent = s.keepPrevious = false;
    s.coinRevision = 0;
    s.coinBytes = ByteArray();
}

}  // namespace game::save
