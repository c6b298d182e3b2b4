#pragma once
// Saving and loading the game record (record 1 of store 0) with the system
// record (record 0). A load reads into a fresh game state and a fresh world
// built as the title's continue builds them, and swaps them in only when all
// 69 steps have run: a failed load changes nothing of the running game and
// leaves both record files as they were. A save rebuilds every blob, writes
// the game record once and only then marks the save in the system record.
// docs/saves.md tells the whole story.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/String.h"
#include "framework/serial/Property.h"
#include "game/save/BlobTable.h"
#include "game/save/SaveFaults.h"
#include "game/state/AppData.h"

namespace game::save {

// The layout's version: each later change gets a named constant here and an
// entry in Migrations, beside the blob table.
inline constexpr int32_t kVersion216 = 216;
inline constexpr int32_t kSaveVersion = kVersion216;

struct Migration {
    int32_t from, to;
    void (*apply)(tovel::vanta::util::Property& save);
};
// In version order; empty while 216 is the only layout.
std::span<const Migration> Migrations();

enum class LoadResult : uint8_t {
    Loaded,           // from the current generation (or the previous one of a cut save)
    PreviousOffered,  // the current one is damaged, the previous one loaded aside
    Failed,           // neither could be loaded
    NewerVersion,     // written by a newer version: refused, untouched
};

struct LoadReport {
    LoadResult result = LoadResult::Failed;
    int32_t generation = 0;  // 1 current, 2 previous (SaveStore::Generations)
    int32_t step = 0;        // the last step announced
    core::String error;      // the exception's text (for the log)
    core::String errorClass;
    RecordFault fault = RecordFault::Other;  // what the player is told it was
    int32_t readErrors = 0;                  // unreadable texts met (useReadStringError)
    // The title's message: LoadFailedText of the step (+1000 after
    // unreadable texts) and the fault; the newer-version text.
    core::String Message() const;
};

// A game loaded aside, not yet in place.
struct LoadedGame;

class GameSave {
  public:
    // The title's continue. Loaded: swapped in (the drawing quality, the
    // weekday and the time away applied). PreviousOffered: held until
    // AcceptPrevious or DeclinePrevious. Failed and NewerVersion change
    // nothing. Never throws for a bad record.
    static LoadReport LoadGame(state::AppData& app, int32_t slot);
    // The previous generation held by LoadGame goes in; false when none is held.
    static bool AcceptPrevious(state::AppData& app);
    static void DeclinePrevious();
    static const LoadReport& LastReport();

    // AppData::SaveGame: runs the save task on the UI thread and waits; the
    // save's exception reaches the caller.
    static void SaveGame(state::AppData& app, bool autoauto);
    // The coin log of an automatic save, handed to the service.
    static void OnSaveGameBegin(state::AppData& app, bool autoauto);
    // What that hands over: time and change of each entry that changed the
    // balance, newest first, the change taken in 32 bits.
    static std::vector<std::array<int64_t, 2>> CoinLogPairs(state::AppData& app);
    // Both records: every blob rebuilt, the game record written once, then
    // the system record's save marks written once.
    static void OnSaveGame(state::AppData& app, bool autoauto);

    // A game that begins after another: the generation held for the
    // player's answer goes as on a no, and the blob-99 cache goes. The
    // kept-aside duty stays, since a refused or failed load promises it to
    // the next game's first save.
    static void ForgetGame();
    // Forgets the held load, the kept-aside duty and the blob-99 cache.
    static void ForgetProcess();

    // Blob bytes of the running game for one entry (tests, the world diff).
    static core::ByteArray WriteBlob(state::AppData& app, const BlobEntry& entry);
};

}  // namespace game::save
