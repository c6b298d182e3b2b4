#pragma once
// What the player reads when a save or a record read fails: the game's own
// words for the kind of failure (a full disk, a file that cannot be read, a
// record beyond repair); the technical text belongs in the log.

#include <cstdint>
#include <exception>

#include "framework/core/Exception.h"
#include "framework/core/String.h"

namespace game::save {

enum class RecordFault : uint8_t {
    Other,        // no kind the player is told of by name
    StorageFull,  // no room left for a write
    Unreadable,   // the host could not read the file: a folder, no permission
    Damaged,      // the file was read but fails its check
};

// A failure whose message is the player's text, its cause inside for the log.
class PlayerFailure : public core::Exception {
  public:
    using core::Exception::Exception;
    const char* ClassName() const noexcept override { return "PlayerFailure"; }
};

// The first kind found along the exception and its inner ones.
RecordFault FaultOf(const std::exception& e);
RecordFault FaultOf(std::exception_ptr e);

// The text of a failed save: that it lacked room, else "セーブに失敗しました".
core::String SaveFailedText(const std::exception& e);
// The player's text for a fault of a read or a start; empty for Other.
core::String FaultText(RecordFault fault);
// The question after a failed quit save: the failure, then whether to try
// again ("no" quits without saving).
core::String QuitRetryText(const std::exception& e);
// The title's failed load: "ロードに失敗しました<br>ｴﾗｰID<0>:" with <0> the
// error id, then the fault's text (a record that does not load for a reason
// without a name of its own is one beyond repair).
core::String LoadFailedText(int32_t errorId, RecordFault fault);
// The start's end after the player declined to restore the system record.
core::String RecoveryDeclinedText();
// The failure of a start's record step as the player's: a PlayerFailure
// with the fault's text for a fault with a name, else (and for a missing
// permission, whose text asks for it) the failure as it is.
[[noreturn]] void ThrowForPlayer(std::exception_ptr e);
// The title's question before a new game takes the place of a record that
// did not load (the damaged files are kept aside, not deleted).
core::String KeepDamagedAndStartText();

}  // namespace game::save
