// Forgetting the fetched data files.

#include "framework/resource/RecordStore.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using tovel::common::cfg::Config;
using tovel::vanta::util::RecordStore;

// Fills two record stores and sets a flag and a count in the system record, then checks what
// ResourceReDownload clears and what it leaves. Results are read both from the live object and
// through a second one loaded from the same store, which shows that the change was saved.
class ReDownload : public StateTest {
  protected:
    ReDownload() {
        RecordStore::Setup();
        for (int32_t rc : {0, 1, 2})
            RecordStore::WriteRecord(1, rc, Bytes({1, 2, 3}));
        RecordStore::WriteRecord(0, 0, Bytes({9}));
        Game();
        app_->SetSysInt(AppData::SYSSAVEI_FLAG, 3);
        app_->SetSysInt(AppData::SYSSAVEI_DLCNT, 7);
    }
    // APPLI_TYPE is static and outlives the test, so the value kept before the constructor body
    // ran is put back.
    ~ReDownload() override { Config::APPLI_TYPE = appliType_; }
    // The system record as saved, read back by a fresh object.
    std::pair<int32_t, int32_t> Saved() {
        AppDataSetup setup;
        setup.store = store_;
        Ref<AppData> again = AppData::Create(setup);
        EXPECT_EQ(again->LoadSystem(), AppData::SystemLoad::Loaded);
        return {again->GetSysInt(AppData::SYSSAVEI_FLAG),
                again->GetSysInt(AppData::SYSSAVEI_DLCNT)};
    }
    int32_t appliType_ = Config::APPLI_TYPE;
};

TEST_F(ReDownload, ClearsTheFlagAndCountAndEmptiesTheResourceStore) {
    app_->ResourceReDownload();
    // Flag 3 loses its lowest bit and keeps the other, giving 2; the count goes from 7 to 0.
    EXPECT_EQ(Saved(), std::make_pair(2, 0));
    EXPECT_EQ(RecordStore::OpenRecordStore(1)->GetNumRecords(), 0);
    EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetNumRecords(), 1);  // other stores stay
}

TEST_F(ReDownload, DoesNothingForApplicationType1) {
    Config::APPLI_TYPE = 1;
    // Counted after the fixture's own writes, so a single save by the call would show.
    const size_t writes = store_->writes.size();
    app_->ResourceReDownload();
    EXPECT_EQ(store_->writes.size(), writes);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_FLAG), 3);
    EXPECT_EQ(RecordStore::OpenRecordStore(1)->GetNumRecords(), 3);
}

}  // namespace
}  // namespace sweetshop::test
