// The behaviour-script queue. It refuses what would write outside it, so
// neither a bad plan nor a bad saved game can reach past its rows.

#include <algorithm>

#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"
#include "game/state/WorldState.h"

namespace game::persons {

namespace {

constexpr ScriptRow kEmptyRow{kScriptEmpty, kScriptEmpty, kScriptEmpty, kScriptEmpty};

}  // namespace

// Appends one row at the tail and returns whether it was taken. Callers must look at the result: a
// refused command leaves the queue as it was.
bool Human::Add_script(int32_t command, int32_t a, int32_t b, int32_t speed) {
    // An empty command would grow the queue over unwritten cells.
    if (command == kScriptEmpty)
        return false;
    // A length from a loaded record may be negative as well as too large, so both ends are tested
    // before it is used as an index.
    if (scriptLength_ < 0 || scriptLength_ >= script_.capacity) {
        FloorShared::Get().LogOnce(ScriptFault::QueueFull, u"append to a full queue refused");
        return false;
    }
    script_[scriptLength_] = ScriptRow{command, a, b, speed};
    ++scriptLength_;
    return true;
}

bool Human::Insert_script(int32_t command, int32_t a, int32_t b, int32_t speed, int32_t index) {
    if (scriptLength_ < 0 || scriptLength_ >= script_.capacity) {
        FloorShared::Get().LogOnce(ScriptFault::QueueFull, u"insert into a full queue refused");
        return false;
    }
    // An index equal to the length is allowed and appends; a larger one would leave unwritten rows
    // in between.
    if (index < 0 || index > scriptLength_) {
        FloorShared::Get().LogOnce(ScriptFault::InsertPastLength,
                                   u"insert past the queue's length refused");
        return false;
    }
    // Runs from the tail down so that a row is copied before it is overwritten.
    for (int32_t i = scriptLength_; i > index; --i)
        script_[i] = script_[i - 1];
    script_[index] = ScriptRow{command, a, b, speed};
    ++scriptLength_;
    return true;
}

void Human::RemoveScript(int32_t index) {
    if (scriptLength_ <= 0)
        return;
    if (index < 0) {
        FloorShared::Get().LogOnce(ScriptFault::RemoveBeforeHead, u"remove before the head");
        return;
    }
    // A length above the capacity is cut to it first. With length 3 and index 0, last is 2: rows 1
    // and 2 move to 0 and 1, and row 2 is emptied.
    const int32_t last = std::min(scriptLength_, script_.capacity) - 1;
    for (int32_t i = index; i < last; ++i)
        script_[i] = script_[i + 1];
    script_[last] = kEmptyRow;
    scriptLength_ = last;
}

void Human::ClearScript() {
    for (int32_t i = 0; i < scriptLength_ && i < script_.capacity; ++i)
        script_[i] = kEmptyRow;
    scriptLength_ = 0;
    // A person cleared while restocking gives the shelf back, or it would stay unavailable to the
    // others; -1 stands for no shelf.
    if (nowChargingId_ != -1) {
        auto& shelves = state::WorldState::Get().chargeAvailableShelf_;
        if (nowChargingId_ >= 0 && size_t(nowChargingId_) < shelves.size())
            shelves[size_t(nowChargingId_)] = true;
        else
            FloorShared::Get().LogOnce(ScriptFault::IndexOutOfRange,
                                       u"restocked shelf out of range");
        pickSucretFlag_ = false;
        purchaseAmount_ = 0;
        nowChargingId_ = -1;
    }
}

}  // namespace game::persons
