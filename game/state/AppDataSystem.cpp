// The system record: defaults, load, the agreed reset and the write.

#include <ctime>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JSystem.h"
#include "framework/net/TovelBase.h"
#include "game/save/GameSave.h"
#include "game/state/AppData.h"
#include "game/state/SaveStore.h"

namespace game::state {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;

Ref<AppData::Property> AppData::NewSystemData() {
    JArray<int32_t> ints(SYSSAVEI_END);
    for (int32_t i = 0; i < SYSSAVEI_END; ++i)
        ints[i] = defaults::kSysInts[size_t(i)];
    JArray<int64_t> lngs(SYSSAVEL_END);
    for (int32_t i = 0; i < SYSSAVEL_END; ++i)
        lngs[i] = defaults::kSysLongs[size_t(i)];
    JArray<String> strs(SYSSAVES_END);
    for (int32_t i = 0; i < SYSSAVES_END; ++i)
        strs[i] = String(defaults::kSysStrings[size_t(i)]);
    JArray<ByteArray> bins(SYSSAVEB_END);
    for (auto& b : bins)
        b = ByteArray(0);
    return core::New<Property>(JArray<Ref<Property>>(SYSSAVEP_END), ints, lngs, strs, bins);
}

AppData::Property* AppData::RequireSys() const {
    if (!sys_)
        throw core::NullReferenceException(String(u"no system record"));
    return sys_.get();
}

bool AppData::HasSystemData() const {
    std::lock_guard<std::mutex> lock(sysLock_);
    return sys_ != nullptr;
}

void AppData::InitSystemSaveData() {
    Ref<Property> fresh = NewSystemData();
    if (tovel::common::cfg::Config::MUTE_SE && !platform_.IsNull() &&
        platform_.StartsWith(String(u"ap")))
        fresh->ints[SYSSAVEI_SE_LEVEL] = 0;
    std::lock_guard<std::mutex> lock(sysLock_);
    sys_ = std::move(fresh);
    ++sysSerial_;
}

namespace {

// The record store adds "-2", "-3" ... to a name already taken.
String DamagedSystemName(const char* which = "") {
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    const std::time_t secs = std::time_t(now / 1000);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char name[80];
    std::snprintf(name, sizeof name, "damaged-system-%s%04d%02d%02d-%02d%02d%02d", which,
                  utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return String::FromUtf8(name);
}

}  // namespace

AppData::SystemLoad AppData::LoadSystem() {
    {
        std::lock_guard<std::mutex> lock(sysLock_);
        offeredSys_ = nullptr;
    }
    if (setup_.store->GetNumRecords(RS_SYSTEM) == 0)
        return SystemLoad::Empty;
    Ref<Property> loaded = NewSystemData();
    if (tovel::common::cfg::Config::MUTE_SE && !platform_.IsNull() &&
        platform_.StartsWith(String(u"ap")))
        loaded->ints[SYSSAVEI_SE_LEVEL] = 0;
    SaveStore::Generations read;
    try {
        read = setup_.store->ReadRecordGenerations(RS_SYSTEM, RSSYS_SYSSAVE);
        // Records made empty at the first start and never written.
        if (read.data.Length() == 0)
            return SystemLoad::Empty;
        loaded->Load(read.data);
    } catch (const std::exception& e) {
        // The files stay as they are: resetting them is the player's decision.
        std::lock_guard<std::mutex> lock(sysLock_);
        systemLoadError_ = String::FromUtf8(e.what());
        return SystemLoad::Damaged;
    }
    // A damaged previous file that nothing reads is kept before the next
    // write rotates the current one over it.
    if (read.previousDamaged)
        setup_.store->KeepAsidePrevious(RS_SYSTEM, RSSYS_SYSSAVE, DamagedSystemName("previous-"));
    std::lock_guard<std::mutex> lock(sysLock_);
    if (read.currentDamaged) {
        offeredSys_ = std::move(loaded);
        systemLoadError_ = read.currentError;
        return SystemLoad::PreviousOffered;
    }
    sys_ = std::move(loaded);
    systemLoadError_ = String();
    ++sysSerial_;
    return SystemLoad::Loaded;
}

String AppData::GetSystemLoadError() const {
    std::lock_guard<std::mutex> lock(sysLock_);
    return systemLoadError_;
}

bool AppData::AcceptPreviousSystem() {
    Ref<Property> offered;
    {
        std::lock_guard<std::mutex> lock(sysLock_);
        offered = offeredSys_;
    }
    if (!offered || !setup_.store->PromotePrevious(RS_SYSTEM, RSSYS_SYSSAVE, DamagedSystemName()))
        return false;
    {
        std::lock_guard<std::mutex> lock(sysLock_);
        offeredSys_ = nullptr;
        sys_ = std::move(offered);
        systemLoadError_ = String();
        ++sysSerial_;
    }
    // A generation written before the first save does not know the game:
    // the title would start a new one over it.
    MarkExistingGame();
    return true;
}

void AppData::ResetSystemSaveData() {
    // The write below rotates the damaged current file over the previous one.
    setup_.store->KeepAside(RS_SYSTEM, RSSYS_SYSSAVE, DamagedSystemName());
    setup_.store->KeepAsidePrevious(RS_SYSTEM, RSSYS_SYSSAVE, DamagedSystemName("previous-"));
    InitSystemSaveData();
    MarkExistingGame();
    SaveSystem();
    std::lock_guard<std::mutex> lock(sysLock_);
    systemLoadError_ = String();
    offeredSys_ = nullptr;
}

void AppData::MarkExistingGame() {
    if (setup_.store->HasContent(RS_SYSTEM, RSSYS_SAVE1))
        SetSysInt(SYSSAVEI_SAVE_EXIST, 1);
}

void AppData::SaveGame(bool autoSave) {
    save::GameSave::SaveGame(*this, autoSave);
}

void AppData::SaveSystem() {
    // Asked outside the lock: the service may read the record itself. The
    // block is the player's service identity: never log or show it.
    auto* online = tovel::vanta::net::TovelBase::GetInstance();
    ByteArray service;
    const bool refresh = online->IsInit();
    if (refresh)
        service = online->Write();

    ByteArray bytes;
    uint64_t serial = 0;
    {
        std::lock_guard<std::mutex> lock(sysLock_);
        Property* sys = RequireSys();
        if (refresh)
            sys->bins[SYSSAVEB_TOVEL_SERVICE] = service.IsNull() ? ByteArray(0) : service;
        bytes = sys->ToByteArray();
        serial = ++sysSerial_;
    }
    std::lock_guard<std::mutex> write(sysWriteLock_);
    if (serial < sysWritten_)
        return;  // a newer state is on disk already
    setup_.store->WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, bytes);
    sysWritten_ = serial;
}

int32_t AppData::GetSysInt(SysI slot) const {
    std::lock_guard<std::mutex> lock(sysLock_);
    return RequireSys()->ints[slot];
}
void AppData::SetSysInt(SysI slot, int32_t value) {
    std::lock_guard<std::mutex> lock(sysLock_);
    RequireSys()->ints[slot] = value;
}
int64_t AppData::GetSysLong(SysL slot) const {
    std::lock_guard<std::mutex> lock(sysLock_);
    return RequireSys()->lngs[slot];
}
void AppData::SetSysLong(SysL slot, int64_t value) {
    std::lock_guard<std::mutex> lock(sysLock_);
    RequireSys()->lngs[slot] = value;
}
String AppData::GetSysString(SysS slot) const {
    std::lock_guard<std::mutex> lock(sysLock_);
    return RequireSys()->strs[slot];
}
void AppData::SetSysString(SysS slot, const String& value) {
    std::lock_guard<std::mutex> lock(sysLock_);
    RequireSys()->strs[slot] = value;
}
ByteArray AppData::GetSysBlob(SysB slot) const {
    std::lock_guard<std::mutex> lock(sysLock_);
    // A copy: the record's own array changes only under the lock.
    return RequireSys()->bins[slot].Clone();
}
void AppData::SetSysBlob(SysB slot, const ByteArray& value) {
    std::lock_guard<std::mutex> lock(sysLock_);
    RequireSys()->bins[slot] = value.Clone();
}

}  // namespace game::state
