#pragma once
// The one random source of the X holders: each store draws its mask here.
//
// The generator is made at the first draw, seeded from the clock (or with 0
// under JRandom's fixed-seed switch), and kept for the life of the process.
// Draws are serialised on one lock, since holders store from any thread and
// the generator itself takes none.

#include <cstdint>
#include <mutex>

#include "framework/core/JRandom.h"
#include "framework/core/Object.h"

namespace tovel::vanta::secure {

class XConfig {
  public:
    XConfig() = default;

    // The shared generator's NextInt (): 0 to 2147483646.
    static int32_t NextInt();
    // The shared generator's NextLong (): one draw widened to 64 bits.
    static int64_t NextLong();

    // Drops the generator, so that the next draw makes a new one. For tests.
    static void Reset();

  protected:
    // Absent until the first draw; guarded by lock_.
    static inline core::Ref<java::util::JRandom> random_;
    static inline std::mutex lock_;

  private:
    static java::util::JRandom& Generator();
};

}  // namespace tovel::vanta::secure
