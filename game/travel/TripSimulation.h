#pragma once
// The trip's clock: the device seconds the reveal compares with, read once
// for a whole simulation so that every event of one departure is timed from
// the same moment.

#include <cstdint>

#include "game/state/AppData.h"
#include "game/trip/TripItemValues.h"

namespace game::travel {

class TripClock {
  public:
    static int64_t Now() { return fixed_ != kUnset ? fixed_ : state::AppData::GetNowTime(); }

    // Holds the clock at its current reading while it lives.
    class Hold {
      public:
        Hold() : before_(fixed_) { fixed_ = state::AppData::GetNowTime(); }
        ~Hold() { fixed_ = before_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        int64_t before_;
    };

  private:
    static constexpr int64_t kUnset = INT64_MIN;
    static inline int64_t fixed_ = kUnset;
};

}  // namespace game::travel
