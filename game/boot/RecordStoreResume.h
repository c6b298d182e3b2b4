#pragma once
// A write-error listener for the record store: frees the resource sets one
// by one, retrying the failed write after each, and loads every freed set
// again from record store 1 afterwards. Not installed: the record store
// reports its write failures itself.

#include <cstdint>
#include <exception>

#include "framework/resource/RecordStore.h"
#include "game/state/GameContext.h"

namespace game::boot {

class RecordStoreResume : public tovel::vanta::util::RecordStoreListener {
  public:
    // True once the write went through after freeing (or when nothing could
    // be freed); false when it still failed after the last set. A freed set
    // comes back from store 1's record in format version 3.
    bool OnWriteRecordError(const core::Ref<java::io::DataOutputStream>& dos,
                            const std::exception* err) override;
};

}  // namespace game::boot
