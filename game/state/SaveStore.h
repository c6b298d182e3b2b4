#pragma once
// The record storage the game state saves into: the record store of the
// resource layer by default, replaceable for tests.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::state {

class SaveStore : public core::Object {
  public:
    // Preference mode on, then the store's root (created when missing).
    virtual void Setup() = 0;
    // The read-only records of store 1.
    virtual void SetResourceFiles(const core::JArray<core::String>& names) = 0;
    virtual int32_t GetNumRecords(int32_t rsId) = 0;
    // An empty array for a missing record; IllegalFileException when damaged.
    virtual core::ByteArray ReadRecord(int32_t rsId, int32_t rcId) = 0;
    virtual void WriteRecord(int32_t rsId, int32_t rcId, const core::ByteArray& data) = 0;
    // Copies the stored record under name beside it; false when there is none.
    virtual bool KeepAside(int32_t rsId, int32_t rcId, const core::String& name) = 0;

    // A read of both generations (the record store keeps the previous one).
    struct Generations {
        core::ByteArray data;
        int32_t from = 0;  // 0 neither, 1 the current file, 2 the previous one
        bool currentDamaged = false;
        core::String currentError;
        bool previousDamaged = false;  // the current one read, the previous one does not
    };
    // The current generation, else the previous one (a damaged current one
    // falls back too); IllegalFileException when neither can be read. A store
    // without generations reads the current one.
    // Nothing calls these four: the program's one store overrides them, for
    // the tests' stores without generations.
    virtual Generations ReadRecordGenerations(int32_t rsId, int32_t rcId) {
        Generations g;
        g.data = ReadRecord(rsId, rcId);
        g.from = g.data.Length() > 0 ? 1 : 0;
        return g;
    }
    // KeepAside of the previous generation (false for a store without one).
    virtual bool KeepAsidePrevious(int32_t, int32_t, const core::String&) { return false; }
    // The recovery of a damaged record: the whole previous generation becomes
    // the current one in place, the damaged file kept under keptName; false
    // when there is none (a store without generations has none).
    virtual bool PromotePrevious(int32_t, int32_t, const core::String&) { return false; }
    // A write has given the record content: a current or previous generation
    // that is more than the empty place-holder of the first start.
    virtual bool HasContent(int32_t rsId, int32_t rcId) {
        try {
            return ReadRecord(rsId, rcId).Length() > 0;
        } catch (const std::exception&) {
            return true;
        }
    }

    // The resource layer's record store.
    static core::Ref<SaveStore> RecordStores();
};

}  // namespace game::state
