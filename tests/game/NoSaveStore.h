#pragma once
// A record store with no records that keeps nothing written: the game state's
// storage for runs that must not touch a disk. Stores that answer one record
// or fail a write override only that.

#include "game/state/SaveStore.h"

namespace sweetshop::test {

class NoSaveStore : public game::state::SaveStore {
  public:
    void Setup() override {}
    void SetResourceFiles(const core::JArray<core::String>&) override {}
    int32_t GetNumRecords(int32_t) override { return 0; }
    core::ByteArray ReadRecord(int32_t, int32_t) override { return core::ByteArray(0); }
    void WriteRecord(int32_t, int32_t, const core::ByteArray&) override {}
    bool KeepAside(int32_t, int32_t, const core::String&) override { return false; }
};

}  // namespace sweetshop::test
