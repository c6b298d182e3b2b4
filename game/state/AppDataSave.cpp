// The save lock and the counters as the game record holds them.

#include "game/state/AppData.h"

namespace game::state {

void AppData::LockSave() {
    const std::thread::id me = std::this_thread::get_id();
    std::unique_lock lock(saveLockMu_);
    // The owning thread passes at once, so locks nest: two LockSave calls need two UnlockSave
    // calls before another thread gets through.
    saveLockFree_.wait(lock, [&] { return saveLockCount_ <= 0 || saveLockOwner_ == me; });
    ++saveLockCount_;
    saveLockOwner_ = me;
}

void AppData::UnlockSave() {
    std::lock_guard lock(saveLockMu_);
    // The count stops at 0, since a negative one would swallow the next LockSave. The owner id
    // stays behind; a count of 0 alone means free.
    saveLockCount_ = std::max(saveLockCount_ - 1, 0);
    if (saveLockCount_ == 0)
        saveLockFree_.notify_all();
}

int32_t AppData::SaveLockCount() const {
    std::lock_guard lock(saveLockMu_);
    return saveLockCount_;
}

// The positions are the contract with SetCounterValues: a counter moved here must move there too.
std::array<int64_t, 9> AppData::GetCounterValues() const {
    return {secureMoney_.Get(),    secureMedal_.Get(),      secureTicket_.Get(),
            secureMakePNow_.Get(), secureMakePLimit_.Get(), secureMoveLevel_.Get(),
            secureMoveExp_.Get(),  secureTotalLogin_.Get(), secureDendouP_.Get()};
}

// Only the money keeps all 64 bits; the other values are narrowed to int32_t.
void AppData::SetCounterValues(const std::array<int64_t, 9>& v) {
    secureMoney_.Set(v[0]);
    secureMedal_.Set(int32_t(v[1]));
    secureTicket_.Set(int32_t(v[2]));
    secureMakePNow_.Set(int32_t(v[3]));
    secureMakePLimit_.Set(int32_t(v[4]));
    secureMoveLevel_.Set(int32_t(v[5]));
    secureMoveExp_.Set(int32_t(v[6]));
    secureTotalLogin_.Set(int32_t(v[7]));
    secureDendouP_.Set(int32_t(v[8]));
}

}  // namespace game::state
