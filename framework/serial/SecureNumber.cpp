#include "framework/serial/SecureNumber.h"

#include <mutex>
#include <thread>

#include "framework/core/JRandom.h"

namespace tovel::vanta::util {

namespace {

void Pause(int& spins) noexcept {
    if (++spins > 64)
        std::this_thread::yield();
}

}  // namespace

SecureNumber::SecureNumber(const SecureNumber* src) {
    if (!src)
        core::ThrowNullReference();
    SetLong(src->GetLong());
}

int64_t SecureNumber::NextMask() noexcept {
    // One generator for every holder of the family; draws from several
    // threads are serialised here, since the generator itself takes no lock.
    static std::mutex lock;
    static core::Ref<java::util::JRandom> random;
    std::lock_guard guard(lock);
    if (!random)
        random = core::New<java::util::JRandom>();
    return int64_t(random->NextInt()) | kForcedBits;
}

SecureNumber& SecureNumber::SetLong(int64_t value) noexcept {
    int64_t mask = NextMask();
    Publish(mask, value ^ mask);
    return *this;
}

void SecureNumber::Publish(int64_t mask, int64_t word) noexcept {
    // Writers take the sequence from even to odd; readers retry while it is
    // odd or has moved, so they never pair one store's mask with another's word.
    uint32_t seq = seq_.load(std::memory_order_relaxed);
    int spins = 0;
    while ((seq & 1) != 0 || !seq_.compare_exchange_weak(seq, seq + 1, std::memory_order_acquire,
                                                         std::memory_order_relaxed)) {
        Pause(spins);
        seq = seq_.load(std::memory_order_relaxed);
    }
    bitmask_.store(mask, std::memory_order_release);
    value_.store(word, std::memory_order_release);
    seq_.store(seq + 2, std::memory_order_release);
}

int64_t SecureNumber::GetLong() const noexcept {
    int spins = 0;
    for (;;) {
        uint32_t before = seq_.load(std::memory_order_acquire);
        if ((before & 1) == 0) {
            int64_t mask = bitmask_.load(std::memory_order_acquire);
            int64_t word = value_.load(std::memory_order_acquire);
            if (seq_.load(std::memory_order_relaxed) == before)
                return word ^ mask;
        }
        Pause(spins);
    }
}

int64_t SecureNumber::Mask() const noexcept {
    return bitmask_.load(std::memory_order_acquire);
}

core::String SecureNumber::ToString() const {
    return core::StringBuilder().Append(GetLong()).ToString();
}

}  // namespace tovel::vanta::util
