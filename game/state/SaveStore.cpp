/*
 * Puts the game's saves into the resource layer's RecordStore. No store handle is kept: each
 * record call opens its store by number again and passes on one operation, so the object has no
 * state of its own. Setup has to run before the record calls, since it finds or creates the root
 * they work in.
 */
#include "game/state/SaveStore.h"

#include "framework/resource/RecordStore.h"

namespace game::state {

namespace {

using tovel::vanta::util::RecordStore;

class RecordStoreSaves final : public SaveStore {
  public:
    void Setup() override {
        // Preference mode is set first so that both the search for the root and its creation run
        // under it.
        RecordStore::SetPreferenceMode(true);
        // The root is created only when Setup does not succeed, so an existing one is kept.
        if (!RecordStore::Setup())
            RecordStore::CreateRecordStore();
    }
    void SetResourceFiles(const core::JArray<core::String>& names) override {
        RecordStore::SetResourceFiles(names);
    }
    int32_t GetNumRecords(int32_t rsId) override {
        return RecordStore::OpenRecordStore(rsId)->GetNumRecords();
    }
    core::ByteArray ReadRecord(int32_t rsId, int32_t rcId) override {
        return RecordStore::OpenRecordStore(rsId)->ReadRecord(rcId);
    }
    void WriteRecord(int32_t rsId, int32_t rcId, const core::ByteArray& data) override {
        RecordStore::OpenRecordStore(rsId)->WriteRecord(rcId, data);
    }
    bool KeepAside(int32_t rsId, int32_t rcId, const core::String& name) override {
        return RecordStore::OpenRecordStore(rsId)->KeepAside(rcId, name);
    }
    Generations ReadRecordGenerations(int32_t rsId, int32_t rcId) override {
        const RecordStore::RecordRead r =
            RecordStore::OpenRecordStore(rsId)->ReadRecordGenerations(rcId);
        Generations g;
        g.data = r.data;
        // Turns the record store's enum into the plain numbers of Generations: Current gives 1,
        // Previous gives 2 and anything else 0. A caller that sees 2 holds the older data.
        g.from = r.from == RecordStore::Generation::Current    ? 1
                 : r.from == RecordStore::Generation::Previous ? 2
                                                               : 0;
        g.currentDamaged = r.currentDamaged;
        g.currentError = r.currentError;
        g.previousDamaged = r.previousDamaged;
        return g;
    }
    bool PromotePrevious(int32_t rsId, int32_t rcId, const core::String& keptName) override {
        return RecordStore::OpenRecordStore(rsId)->PromotePrevious(rcId, keptName);
    }
    bool HasContent(int32_t rsId, int32_t rcId) override {
        return RecordStore::OpenRecordStore(rsId)->HasContent(rcId);
    }
    bool KeepAsidePrevious(int32_t rsId, int32_t rcId, const core::String& name) override {
        // The explicit Previous is the only difference from KeepAside above, which leaves the
        // generation to the default.
        return RecordStore::OpenRecordStore(rsId)->KeepAside(rcId, name,
                                                             RecordStore::Generation::Previous);
    }
};

}  // namespace

// Each call makes a new object, but all of them reach the same records, as the class has no
// fields.
core::Ref<SaveStore> SaveStore::RecordStores() {
    return core::New<RecordStoreSaves>();
}

}  // namespace game::state
