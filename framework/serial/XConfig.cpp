#include "framework/serial/XConfig.h"

namespace tovel::vanta::secure {

java::util::JRandom& XConfig::Generator() {
    if (!random_)
        random_ = core::New<java::util::JRandom>();
    return *random_;
}

int32_t XConfig::NextInt() {
    std::lock_guard g(lock_);
    return Generator().NextInt();
}

int64_t XConfig::NextLong() {
    std::lock_guard g(lock_);
    return Generator().NextLong();
}

void XConfig::Reset() {
    std::lock_guard g(lock_);
    random_ = nullptr;
}

}  // namespace tovel::vanta::secure
