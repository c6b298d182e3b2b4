// A new game: the fresh game record, the high score, the first year's
// weather, the shelves' reserves, the trend month, the real date and the
// picture quality.

#include <set>

#include "framework/core/ClockTime.h"
#include "framework/core/Hooks.h"
#include "framework/net/TovelBase.h"
#include "game/data/ShopObjects.h"
#include "game/save/GameStartParts.h"
#include "game/save/SaveParts.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubForm.h"
#include "tests/game/state/ClockFixture.h"

namespace sweetshop::test {
namespace {

using game::state::SaveI;
using game::state::SaveS;
using tovel::vanta::util::ClockTime;

// Stands in for a device clock that can't tell the time. AppData::GetNowTime passes the -1 on, and
// the test without a clock asserts this before it relies on it.
int64_t NoClock() {
    return -1;
}

class NewGameTest : public ClockTest {
  protected:
    // 720 x 1280 is a size for which a new game picks quality 0; tests that need another quality
    // call Screen again before NewGame.
    NewGameTest() { Screen(720, 1280); }
    // A clock set through ClockTime outlives the fixture, so NoClock would still answer in the
    // next test without this reset.
    ~NewGameTest() override { ClockTime::Reset(); }
    // The lambdas copy w and h because the hooks are called long after this function has returned.
    static void Screen(int32_t w, int32_t h) {
        core::Hooks::Get().screenWidth = [w] { return w; };
        core::Hooks::Get().screenHeight = [h] { return h; };
    }
    // A game state as the title finds it: a system record and no game yet.
    AppData& Title() {
        // App() has to come first, since app_ is used right after it. The system record must be in
        // place before NewGame, which compares its money with the high score held there.
        App();
        app_->InitSystemSaveData();
        return *app_;
    }
};

TEST_F(NewGameTest, QualityFollowsTheSmallerSideOfTheScreen) {
    struct Case {
        // Width and height are swapped between the first and third rows to show that orientation
        // doesn't matter. 480 still gives quality 1 and 481 gives 0, so the limit is a smaller
        // side of 480, inclusive.
        int32_t w, h, quality;
    } cases[] = {{480, 800, 1}, {720, 1280, 0}, {800, 480, 1}, {481, 481, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen(c.w, c.h);
        AppData& a = Title();
        a.NewGame(u"店");
        EXPECT_EQ(a.GetSaveInt(AppData::SAVEI_QUALITY), c.quality);
    }
}

TEST_F(NewGameTest, MoneyHighScoreTakesTheNewShopOnlyWhenBeaten) {
    {
        // The high score of a fresh system record lies below the 50000 a new shop starts with, so
        // the first shop takes both the score and the name.
        AppData& a = Title();  // right after installation
        a.NewGame(u"はじめ堂");
        EXPECT_EQ(a.GetMoneyHighScore(), 50000);
        EXPECT_EQ(a.GetSysString(AppData::SYSSAVES_MONEY_HIGHSCORE_NAME), u"はじめ堂");
    }
    // 50000 ties with the new shop's money and 80000 exceeds it. The tie keeps the old name, so
    // only a strictly greater sum replaces the record.
    for (int64_t stored : {50000, 80000}) {
        AppData& a = Title();
        // Set between the two calls: Title() sets up the system record anew, and NewGame reads the
        // score from it.
        a.SetMoneyHighScore(stored);
        a.SetSysString(AppData::SYSSAVES_MONEY_HIGHSCORE_NAME, u"前の店");
        a.NewGame(u"あと堂");
        EXPECT_EQ(a.GetMoneyHighScore(), stored);
        EXPECT_EQ(a.GetSysString(AppData::SYSSAVES_MONEY_HIGHSCORE_NAME), u"前の店");
    }
}

TEST_F(NewGameTest, AprilAndMayAreFineWhateverTheDrawJuneKeepsItsDraw) {
    // Every draw 0: rain in April, May and June by the weather rule.
    GameContext::Current().randomScript_ = [](int32_t) { return 0; };
    AppData& a = Title();
    a.NewGame(u"店");
    // June's rain below proves that the fixed draw reached the weather rule, so fine weather here
    // comes from April and May being set apart from it, not from a lucky draw.
    EXPECT_EQ(a.GetSaveInt(AppData::SAVEI_WEATHER_MONTH_4), AppData::WEATHER_FINE);
    EXPECT_EQ(a.GetSaveInt(AppData::SAVEI_WEATHER_MONTH_5), AppData::WEATHER_FINE);
    EXPECT_EQ(a.GetSaveInt(AppData::SAVEI_WEATHER_MONTH_6), AppData::WEATHER_RAIN);
}

TEST_F(NewGameTest, WithoutAClockTheGameStartsWithoutARealDate) {
    // The clock has to be gone before NewGame runs, because that is when the real date is read.
    ClockTime::SetDeviceClock(&NoClock);
    ASSERT_EQ(AppData::GetNowTime(), -1);
    AppData& a = Title();
    a.NewGame(u"店");
    EXPECT_EQ(a.serverUnixTime_, AppData::TIME_GET_FAILED);
    EXPECT_EQ(GameContext::Current().nowWeek_, -1);
    // The login date is compared with a default record rather than with fixed numbers: a failed
    // clock must leave these three slots as they were, not write a date worked out from -1.
    const auto defaults = AppData::NewSaveData();
    for (SaveI s : {AppData::SAVEI_NOW_LOGIN_YEAR, AppData::SAVEI_NOW_LOGIN_MONTH,
                    AppData::SAVEI_NOW_LOGIN_DAY})
        EXPECT_EQ(a.GetSaveInt(s), defaults->ints[s]) << s;
}

// The record holds the defaults in every slot but those a new game sets.
TEST_F(NewGameTest, RecordHoldsTheDefaultsButTheSlotsANewGameSets) {
    for (bool clock : {true, false}) {
        SCOPED_TRACE(clock ? "with a clock" : "without a clock");
        if (clock)
            SetNow(1'750'000'000'000);  // a June day in 2025
        else
            ClockTime::SetDeviceClock(&NoClock);
        // A smaller side of 480 makes the quality 1, which is checked by value below because its
        // slot is exempt from the comparison with the defaults.
        Screen(480, 800);
        AppData& a = Title();
        a.NewGame(u"ケーキ屋");
        std::set<int32_t> allowed{AppData::SAVEI_QUALITY};
        // Relies on the twelve weather slots being numbered in a row, starting at
        // SAVEI_WEATHER_MONTH_1.
        for (int32_t m = 0; m < 12; ++m)
            allowed.insert(AppData::SAVEI_WEATHER_MONTH_1 + m);
        // Without a clock the login slots stay out of the set, so the loop below also requires
        // them to hold their defaults.
        if (clock)
            allowed.insert({AppData::SAVEI_NOW_LOGIN_YEAR, AppData::SAVEI_NOW_LOGIN_MONTH,
                            AppData::SAVEI_NOW_LOGIN_DAY});
        const auto d = AppData::NewSaveData();
        const auto* s = a.GetSaveData();
        for (int32_t i = 0; i < d->ints.Length(); ++i) {
            if (!allowed.count(i)) {
                EXPECT_EQ(s->ints[i], d->ints[i]) << "int " << i;
            }
        }
        // Long values and blobs have no exceptions: a new game changes none of them.
        for (int32_t i = 0; i < d->lngs.Length(); ++i)
            EXPECT_EQ(s->lngs[i], d->lngs[i]) << "long " << i;
        EXPECT_EQ(s->strs[AppData::SAVES_NAME], u"ケーキ屋");
        for (int32_t i = 0; i < d->bins.Length(); ++i)
            EXPECT_EQ(Vec(s->bins[i]), Vec(d->bins[i])) << "blob " << i;
        EXPECT_EQ(a.GetSaveInt(AppData::SAVEI_QUALITY), 1);
        if (clock) {
            EXPECT_EQ(a.GetSaveInt(AppData::SAVEI_NOW_LOGIN_YEAR), 2025);
            EXPECT_NE(GameContext::Current().nowWeek_, -1);
        }
        // The defaults themselves are untouched by the game's changes.
        a.SetSaveInt(AppData::SAVEI_MONTH, 9);
        EXPECT_EQ(AppData::NewSaveData()->ints[AppData::SAVEI_MONTH], 3);
    }
}

TEST_F(NewGameTest, CountersKeepTheValuesTheObjectWasMadeWith) {
    AppData& a = Title();
    // The sums are added before NewGame to show that it leaves the counters alone: 50000 + 1234 is
    // 51234 and 5 + 7 is 12. A reset would give 50000 and 5.
    a.AddMoney(1234);
    a.AddMedal(7);
    a.NewGame(u"店");
    EXPECT_EQ(a.GetNowMoney(), 51234);
    EXPECT_EQ(a.GetMedal(), 12);
    EXPECT_EQ(a.GetMakePNow(), 10);
    EXPECT_EQ(a.GetMakePLimit(), 10);
}

TEST_F(NewGameTest, WorldTakesShelfReservesTrendMonthOneAndClearedDiscoveries) {
    WorldState& w = WorldState::Get();
    auto& shelves = game::data::ShopObjects::Get().shelf_;
    // The amounts run 1, 4, 7 and so on, different for each shelf, so a reserve taken from the
    // wrong shelf shows up.
    for (size_t i = 0; i < shelves.size(); ++i)
        shelves[i].amountsOfGoods_ = int32_t(3 * i + 1);
    w.moveSellDiscoverCustomer_[40] = true;
    // The tables start with different row counts, 97 and 2, all true. Both must end as 97 rows of
    // three false values, so clearing the existing rows alone would not do for the second.
    w.moveSellDiscoverItem_.assign(97, std::vector<bool>(3, true));
    w.moveSellDiscoverItemTemp_.assign(2, std::vector<bool>(3, true));
    w.newFlagShop_[5] = w.newTempFlagMaterial_[100] = true;
    w.SetUpdateNewFlag();

    AppData& a = Title();
    a.NewGame(u"店");
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(w.shelfReserve_[i], int32_t(3 * i + 1));
    EXPECT_FALSE(w.moveSellDiscoverCustomer_[40]);
    for (const auto* table : {&w.moveSellDiscoverItem_, &w.moveSellDiscoverItemTemp_}) {
        // Fatal on purpose: the loop over the rows says nothing about a table of the wrong size.
        ASSERT_EQ(table->size(), 97u);
        for (const auto& row : *table)
            EXPECT_EQ(row, std::vector<bool>(3, false));
    }
    EXPECT_FALSE(w.newFlagShop_[5]);
    EXPECT_FALSE(w.newTempFlagMaterial_[100]);
    EXPECT_TRUE(w.swapAllNewFlag_) << "the pending swap of the marks stays";
    // Trend month 1 (sweetness 0, texture 3, kind 4), not April's model.
    const auto& trend = *game::sweets::WorldSweets::Get().trendSweets_;
    EXPECT_EQ(trend.sweet_, 0);
    EXPECT_EQ(trend.tex_, 3);
    EXPECT_EQ(trend.sucretKind_, 4);
    EXPECT_EQ(game::save::HeldWorld::Get().equipItemNow_,
              (std::array<int32_t, 5>{-1, -1, -1, -1, -1}));
}

TEST_F(NewGameTest, TheServiceIsToldAndTheBoardGameStartsAfresh) {
    using tovel::vanta::net::TovelBase;
    // The service's new game asks the offer wall for its balance first.
    struct CountingWall : TovelBase::ITapjoy {
        void CallBalance() override { ++calls; }
        int calls = 0;
    } wall;
    // The wall is a local object, so the earlier registration is kept and put back before the test
    // ends; otherwise the service would hold a pointer to a dead object.
    auto* const kept = TovelBase::GetTapjoy();
    TovelBase::RegisterTapjoy(&wall);
    TovelBase* service = TovelBase::GetInstance();
    // A game's flag, which the service's new game clears.
    service->On(TovelBase::FLAG_INSTALL_BONUS_GAME_SAVE_DATA);
    // A lab slot, a contest entry and a board run left from the game before.
    game::state::WorldState::Get().sugorokuNow_ = true;
    // Each leftover differs from the value expected after NewGame, here 5 against 200 and below 3
    // and 2 against -1, so a field that was skipped can't pass.
    game::state::WorldState::Get().tiyokoPointNorma_ = 5;
    game::save::HeldWorld::Get().tempKyoukaSweets.recipeId_ = 3;
    game::sweets::WorldSweets::Get().concour_sweets->recipeId_ = 2;
    AppData& a = Title();
    a.NewGame(u"店");
    TovelBase::RegisterTapjoy(kept);
    // Exactly one request: both a missing call and a repeated one fail.
    EXPECT_EQ(wall.calls, 1);
    EXPECT_FALSE(service->Check(TovelBase::FLAG_INSTALL_BONUS_GAME_SAVE_DATA));
    EXPECT_FALSE(game::state::WorldState::Get().sugorokuNow_);
    EXPECT_EQ(game::state::WorldState::Get().tiyokoPointNorma_, 200);
    EXPECT_EQ(a.haveChipModels_.Length(), 0);
    EXPECT_EQ(game::save::HeldWorld::Get().tempKyoukaSweets.recipeId_, -1);
    EXPECT_EQ(game::sweets::WorldSweets::Get().concour_sweets->recipeId_, -1);
}

}  // namespace
}  // namespace sweetshop::test
