// Every shown and pending badge survives the game record.

#include <chrono>

#include "framework/core/ClockTime.h"
#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::util::ClockTime;

// Device time in milliseconds that never moves, so the save and the later load see the same
// moment.
int64_t FixedClock() {
    return 1'700'000'000'000;
}

// All 30 badge arrays, in the store's order.
template <class F>
void EachBadgeArray(WorldState& w, F&& f) {
    // Operands of the comma operator run left to right, so f gets the shown array and then its
    // pending partner, group by group. The test numbers the arrays by this order and matches saved
    // copies by it. The spans point into w, so f can write as well as read.
    f(std::span<bool>(w.newFlagInvest_)), f(std::span<bool>(w.newTempFlagInvest_));
    f(std::span<bool>(w.newFlagShop_)), f(std::span<bool>(w.newTempFlagShop_));
    f(std::span<bool>(w.newFlagConcour_)), f(std::span<bool>(w.newTempFlagConcour_));
    f(std::span<bool>(w.newFlagMaterial_)), f(std::span<bool>(w.newTempFlagMaterial_));
    f(std::span<bool>(w.newFlagProduction_)), f(std::span<bool>(w.newTempFlagProduction_));
    f(std::span<bool>(w.newFlagKyaku_)), f(std::span<bool>(w.newTempFlagKyaku_));
    f(std::span<bool>(w.newFlagClerk_)), f(std::span<bool>(w.newTempFlagClerk_));
    f(std::span<bool>(w.newFlagInteriorYane_)), f(std::span<bool>(w.newTempFlagInteriorYane_));
    f(std::span<bool>(w.newFlagInteriorHisashi_)),
        f(std::span<bool>(w.newTempFlagInteriorHisashi_));
    f(std::span<bool>(w.newFlagInteriorHashira_)),
        f(std::span<bool>(w.newTempFlagInteriorHashira_));
    f(std::span<bool>(w.newFlagInteriorGenkan_)), f(std::span<bool>(w.newTempFlagInteriorGenkan_));
    f(std::span<bool>(w.newFlagInteriorKadan_)), f(std::span<bool>(w.newTempFlagInteriorKadan_));
    f(std::span<bool>(w.newFlagInteriorShutter_)),
        f(std::span<bool>(w.newTempFlagInteriorShutter_));
    f(std::span<bool>(w.newFlagInteriorTable_)), f(std::span<bool>(w.newTempFlagInteriorTable_));
    f(std::span<bool>(w.newFlagInteriorInnerShop_)),
        f(std::span<bool>(w.newTempFlagInteriorInnerShop_));
}

class BadgesRoundTripTest : public SaveTest {
  protected:
    BadgesRoundTripTest() { ClockTime::SetDeviceClock(&FixedClock); }
    // The device clock is set for the whole process, so it is put back here for the tests that
    // follow.
    ~BadgesRoundTripTest() override { ClockTime::Reset(); }
};

TEST_F(BadgesRoundTripTest, AllThirtyArraysComeBackFromTheGameRecord) {
    AppData& a = RealGame();
    LongPlayed(a, 7);
    // A pattern of its own for every array, its last element (the inner
    // shop's ninth) included, and the request left set.
    int32_t n = 0;
    // n is raised before the loop, so the first array works with 1 and sets elements 2, 5, 8 and
    // so on, the second with 2 and sets 1, 4, 7. A shown array and its pending partner are thus
    // shifted by one, which brings a mix-up of the two to light.
    EachBadgeArray(WorldState::Get(), [&](std::span<bool> s) {
        ++n;
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = (i + size_t(n)) % 3 == 0 || i + 1 == s.size();
    });
    ASSERT_EQ(n, 30);
    WorldState::Get().SetUpdateNewFlag();
    a.serverUnixTime_ = AppData::GetNowTime();
    a.SetTodayWeek();
    GameSave::SaveGame(a, false);
    // Copies, not spans: the world they would point into is reset below.
    std::vector<std::vector<bool>> saved;
    EachBadgeArray(WorldState::Get(),
                   [&](std::span<bool> s) { saved.emplace_back(s.begin(), s.end()); });

    // Empties the world first; otherwise the comparison could pass on values left in memory
    // instead of values read from the record.
    WorldState::Reset();
    GameContext::Rebuild();
    AppDataSetup setup;
    setup.store = SaveStore::RecordStores();
    App(std::move(setup));
    app_->InitSystemSaveData();
    const LoadReport r = GameSave::LoadGame(*app_, 0);
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.error.ToUtf8() << " at " << r.step;
    size_t k = 0;
    // k walks the arrays in the order they were saved in, so a failure's number is the place in
    // EachBadgeArray, counted from 0.
    EachBadgeArray(WorldState::Get(), [&](std::span<bool> s) {
        EXPECT_EQ(std::vector<bool>(s.begin(), s.end()), saved[k]) << "array " << k;
        ++k;
    });
    // The request is not part of the record.
    EXPECT_FALSE(WorldState::Get().swapAllNewFlag_);
}

}  // namespace
}  // namespace sweetshop::test
