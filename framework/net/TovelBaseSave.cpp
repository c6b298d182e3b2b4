// The service save (the player's server identity, counters and queued
// requests) and the game slot (the format flags of one game).

#include "framework/core/Exception.h"
#include "framework/net/ServiceStream.h"
#include "framework/net/TovelBase.h"

namespace tovel::vanta::net {

using core::ByteArray;
using core::String;

namespace {

// Layout: one count byte, then a name and an 8-byte value per counter. A count above 127 would
// read back as negative and be refused by ReadCounters.
void WriteCounters(ServiceWriter& w, const std::vector<TovelBase::AccessCount>& list) {
    // AccessCounter keeps each list within one signed byte.
    w.I8(int32_t(list.size()));
    for (const TovelBase::AccessCount& c : list) {
        w.Str(c.name_);
        w.I64(c.value_);
    }
}

std::vector<TovelBase::AccessCount> ReadCounters(ServiceReader& r) {
    const int32_t n = r.I8();
    if (n < 0)
        throw core::IOException(String(u"a negative counter count"));
    // The smallest counter takes 12 bytes: 4 for an empty name and 8 for the value.
    r.NeedItems(n, 12);
    std::vector<TovelBase::AccessCount> list;
    list.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        String name = r.Str();
        if (name.IsNull())
            throw core::IOException(String(u"a counter without a name"));
        list.push_back({std::move(name), r.I64()});
    }
    return list;
}

// The smallest stored queued request: an empty address and no body.
constexpr size_t kMinTask = 4 + 1 + 8 + 3;

}  // namespace

// The field order is the one Load reads, so a new field needs a new version number there. Before
// init_ the result is an empty array, which Load ignores.
ByteArray TovelBase::Write() {
    if (!init_)
        return ByteArray(0);
    // Set before flag_ is written below, so that the save carries both.
    On(FLAG_MIGRATION_SYSTEM_SAVE_DATA | FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
    ServiceWriter w;
    w.I8(1);
    w.Str(GetUserId());
    w.Str(GetFriendId());
    w.I8(accountType_);
    w.I32(startCount_);
    w.I64(reserved_);
    // The low 16 bits belong to the service save and the high 16 to the game slot. A flag_ of
    // 0x00030005 stores 5 here and 0x00030000 in WriteGame.
    w.I32(flag_ & 0xFFFF);
    w.I64(lastCoinTime_);
    {
        std::lock_guard lock(counterLock_);
        WriteCounters(w, accessCounter_);
        WriteCounters(w, userCounter_);
    }
    {
        std::lock_guard lock(taskListLock_);
        // An estimate to size the buffer once. A 40-character address with a 100-byte body counts
        // 16 + 4 + 100 + 120 = 240 bytes.
        size_t bytes = 0;
        for (const ConnectTask& t : connectTaskList_)
            bytes += kMinTask + 4 + size_t(t.send_.IsNull() ? 0 : t.send_.size()) +
                     size_t(t.url_->Length()) * 3;
        w.Reserve(w.Size() + bytes + 64);
        w.I32(int32_t(connectTaskList_.size()));
        for (const ConnectTask& t : connectTaskList_)
            t.Serialize(w);
    }
    // Comes last, as OnLoad does in Load, so a subclass's data follows the base fields.
    OnWrite(w);
    return w.Take();
}

void TovelBase::Load(const ByteArray& data) {
    if (data.IsNull() || data.size() == 0)
        return;
    ServiceReader r(data);
    // Everything is read before anything is kept: a damaged save changes nothing.
    const int32_t version = r.I8();
    const String uid = r.Str();
    const String fid = r.Str();
    const int32_t type = r.I8();
    const int32_t count = r.I32();
    const int64_t reserved = r.I64();
    const int32_t flags = r.I32();
    int64_t coin = lastCoinTime_;
    // Version 0 has no coin time; the current value then stays, and the next field follows
    // directly.
    if (version >= 1)
        coin = r.I64();
    if (type < -1 || type > 1)
        throw core::IOException(String(u"an unknown account type"));
    std::vector<AccessCount> common = ReadCounters(r);
    std::vector<AccessCount> user = ReadCounters(r);
    const int32_t tasks = r.I32();
    // Checked ahead of the reserve, since the count comes straight from the data and would
    // otherwise set the size of the allocation.
    r.NeedItems(tasks, kMinTask);
    std::vector<ConnectTask> queue;
    queue.reserve(size_t(tasks));
    for (int32_t i = 0; i < tasks; ++i)
        queue.push_back(ConnectTask::Deserialize(r));
    // OnLoad runs with the loaded flags in place, and a throw puts the old ones back. Write stores
    // the low half alone, so the game half is zero after this until LoadGame brings it in.
    const int32_t before = flag_.exchange(flags);
    try {
        OnLoad(r);
    } catch (...) {
        flag_ = before;
        throw;
    }
    SetUserIdText(uid.IsNull() ? String(u"") : uid);
    SetFriendIdText(fid.IsNull() ? String(u"") : fid);
    accountType_ = type;
    startCount_ = count;
    reserved_ = reserved;
    lastCoinTime_ = coin;
    {
        // The two locks are taken one after the other and not nested, here as in Write.
        std::lock_guard lock(counterLock_);
        accessCounter_ = std::move(common);
        userCounter_ = std::move(user);
    }
    std::lock_guard lock(taskListLock_);
    connectTaskList_ = std::move(queue);
}

ByteArray TovelBase::WriteGame() {
    On(FLAG_INSTALL_BONUS_GAME_SAVE_DATA);
    ServiceWriter w;
    w.I32(int32_t(uint32_t(flag_.load()) & 0xFFFF0000u));
    OnWriteGame(w);
    return w.Take();
}

void TovelBase::LoadGame(const ByteArray& data) {
    if (ITapjoy* t = GetTapjoy())
        t->CallBalance();
    if (!data.IsNull() && data.size() > 0) {
        ServiceReader r(data);
        const int32_t flags = r.I32();
        const int32_t before = flag_.load();
        // The high half comes from the slot and the low half from the running service: slot
        // 0x00030000 with current 0x00000005 gives 0x00030005.
        flag_ = int32_t(uint32_t(flags) | (uint32_t(before) & 0xFFFFu));
        try {
            OnLoadGame(r);
        } catch (...) {
            // If the hook throws, the flags return to their earlier value and SetGameState is not
            // reached. Without slot data the flags stay as they are and the game state is still
            // set.
            flag_ = before;
            throw;
        }
    }
    SetGameState(true);
}

void TovelBase::NewGame(bool take) {
    if (ITapjoy* t = GetTapjoy())
        t->CallBalance();
    // Clears the game half and keeps the service half, so 0x00030005 becomes 5.
    flag_ &= 0xFFFF;
    OnNewGame(take);
    SetGameState(true);
}

}  // namespace tovel::vanta::net
