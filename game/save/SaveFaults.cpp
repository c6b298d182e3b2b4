/*
 * Turns a failed save or read into words for the player. FaultOf sorts an exception into a
 * RecordFault, and FaultText, SaveFailedText and LoadFailedText pick the notice for that kind and
 * pass it through the translation hook. ThrowForPlayer joins both steps, wrapping the cause in a
 * PlayerFailure whose message is the notice.
 */
#include "game/save/SaveFaults.h"

#include <string>

#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/TovelException.h"
#include "game/save/SaveNotices.h"
#include "host/api/Files.h"

namespace game::save {

using core::String;

namespace {

String Text(std::u16string_view text) {
    return core::Hooks::TranslateText(String(text));
}

}  // namespace

RecordFault FaultOf(const std::exception& e) {
    // Checked before the rest, since the cause inside would otherwise be found and the failure
    // worded a second time; as Other it passes through ThrowForPlayer unchanged.
    if (dynamic_cast<const PlayerFailure*>(&e))
        return RecordFault::Other;
    using tovel::vanta::util::IllegalFileException;
    using tovel::vanta::util::NotPermitException;
    using tovel::vanta::util::StorageFullException;
    if (dynamic_cast<const StorageFullException*>(&e))
        return RecordFault::StorageFull;
    if (dynamic_cast<const IllegalFileException*>(&e))
        return RecordFault::Damaged;
    if (dynamic_cast<const NotPermitException*>(&e))
        return RecordFault::Unreadable;
    if (auto* file = dynamic_cast<const host::FileError*>(&e))
        return file->kind() == host::FileError::Kind::NoSpace ? RecordFault::StorageFull
                                                              : RecordFault::Unreadable;
    // Only an exception with no kind of its own is looked into, so the outermost named kind wins.
    if (auto* ours = dynamic_cast<const core::Exception*>(&e))
        return FaultOf(ours->InnerException());
    return RecordFault::Other;
}

RecordFault FaultOf(std::exception_ptr e) {
    // std::rethrow_exception needs a non-null pointer, so null is answered here.
    if (!e)
        return RecordFault::Other;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& inner) {
        return FaultOf(inner);
    } catch (...) {
        return RecordFault::Other;
    }
}

String SaveFailedText(const std::exception& e) {
    return FaultOf(e) == RecordFault::StorageFull ? Text(notices::kSaveStorageFull)
                                                  : Text(notices::kSaveFailed);
}

String FaultText(RecordFault fault) {
    switch (fault) {
        case RecordFault::StorageFull:
            return Text(notices::kStorageFull);
        case RecordFault::Unreadable:
            return Text(notices::kRecordUnreadable);
        case RecordFault::Damaged:
            return Text(notices::kRecordDamaged);
        case RecordFault::Other:
            break;
    }
    return String();
}

String QuitRetryText(const std::exception& e) {
    return SaveFailedText(e) + u"<br>" + Text(notices::kQuitRetry);
}

String LoadFailedText(int32_t errorId, RecordFault fault) {
    const String format = core::Hooks::TranslateText(String(u"ロードに失敗しました<br>ｴﾗｰID<0>:"));
    // Other becomes Damaged because FaultText has no words for it and the message would end at the
    // line break.
    return format.Replace(String(u"<0>"), String::FromUtf8(std::to_string(errorId))) + u"<br>" +
           FaultText(fault == RecordFault::Other ? RecordFault::Damaged : fault);
}

String RecoveryDeclinedText() {
    return Text(notices::kRecoveryDeclined);
}

void ThrowForPlayer(std::exception_ptr e) {
    const RecordFault fault = FaultOf(e);
    try {
        std::rethrow_exception(e);
    } catch (const tovel::vanta::util::NotPermitException&) {
        // Only a NotPermitException that is itself the outermost exception leaves here; one
        // wrapped in a plain core::Exception has the fault Unreadable and gets that text below.
        throw;  // its own text asks for the permission
    } catch (...) {
        if (fault == RecordFault::Other)
            throw;
    }
    throw PlayerFailure(FaultText(fault), e);
}

String KeepDamagedAndStartText() {
    return Text(notices::kKeepDamagedAndStart);
}

}  // namespace game::save
