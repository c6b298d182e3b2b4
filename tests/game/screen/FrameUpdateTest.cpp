// The shop screen's frame update over the recording neighbours, with the
// headless host's virtual clock as the device clock: the login path of a
// new real day (and no tick in that frame), its ticket table and unlocks,
// the weekday notice, the number of ticks a frame runs, the eat-in tables
// and a missing server time.

#include "framework/core/ClockTime.h"
#include "framework/lang/Language.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

constexpr int64_t kDayMicros = 86400LL * 1000 * 1000;

class FrameUpdate : public ScreenTest {
  protected:
    // Windows opened since the last Take, as "kind text".
    std::vector<std::string> Windows() {
        std::vector<std::string> out;
        for (const auto& l : calls.Lines())
            if (l.rfind("window ", 0) == 0)
                out.push_back(l.substr(7));
        return out;
    }
    bool Opened(const std::string& part) {
        for (const auto& l : Windows())
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
    void NextRealDay() { headless.host.VirtualClock()->Advance(kDayMicros); }
    void English() {
        tovel::common::cfg::Config::LANGUAGE = tovel::vanta::util::Language::ENGLISH;
        tovel::vanta::util::Language::ResetForTest();
    }
};

TEST_F(FrameUpdate, EachNewRealDayRunsTheLoginPathInsteadOfATick) {
    // Total T from 2 to 30; the 22nd real day is T 22 (the game started on
    // the 1st), which adds the shortcake day's three.
    for (int32_t total = 2; total <= 30; ++total) {
        SCOPED_TRACE(total);
        NextRealDay();
        Take();
        const int32_t units = Units(), frame = World().frame_;
        const int32_t tickets = A().GetPlatinumMedal();
        EXPECT_TRUE(screen->Update());
        EXPECT_EQ(A().GetTotalLoginAmount(), total);
        EXPECT_EQ(Units(), units);
        EXPECT_EQ(World().frame_, frame);
        const int32_t base = total % 10 == 0 ? 3 : total % 5 == 0 ? 2 : 1;
        const bool shortcake = A().GetSaveInt(AppData::SAVEI_NOW_LOGIN_DAY) == 22;
        EXPECT_EQ(shortcake, total == 22);
        EXPECT_EQ(A().GetPlatinumMedal() - tickets, base + (shortcake ? 3 : 0));
        EXPECT_TRUE(Opened("通算<co=0000ff>" + std::to_string(total) + "日目"));
        EXPECT_TRUE(Opened("ﾌﾟﾚﾐｱﾁｹｯﾄ" + std::to_string(base) + "枚"));
        EXPECT_EQ(Opened("ログイン10日目"), total >= 6 && total <= 9);
        EXPECT_EQ(Opened("実は20日目"), total >= 15 && total <= 19);
        // The unlocks, each once, with their pop-ups.
        EXPECT_EQ(Opened("ｱｲﾃﾑ合成</co>が使用可能"), total == 5);
        EXPECT_EQ(Opened("殿堂ﾁｬﾚﾝｼﾞ</co>開催"), total == 10);
        EXPECT_EQ(Opened("ログイン通算が<co=0066cc>20日"), total == 20);
        EXPECT_TRUE(Logged("save"));
        // The next frame of the same day ticks.
        screen->Update();
        EXPECT_EQ(World().frame_, frame + 1);
    }
    EXPECT_TRUE(A().ExistPopup(String(u"ｱｲﾃﾑ合成が使用可能")));
    EXPECT_TRUE(A().ExistPopup(String(u"ﾒﾆｭｰに「殿堂ﾁｬﾚﾝｼﾞ」を追加")));
    EXPECT_TRUE(A().ExistPopup(String(u"レシピラボが追加されました")));
}

TEST_F(FrameUpdate, AFirstLoginDayGivesNothingButStillRunsTheUnlocks) {
    // A stored game whose unlock was missed: the check runs on day 1 too.
    World().SetFlag(game::state::Flag::FLAG_ITEM_COMPOSITION_AVAILABLE, false);
    for (int32_t i = 0; i < 5; ++i)
        A().CheckLoginBonus(), A().SetSaveInt(AppData::SAVEI_BEFORE_LOGIN_DAY, 0);
    Take();
    const int32_t tickets = A().GetPlatinumMedal();
    screen->LoginPath(1);
    EXPECT_EQ(A().GetPlatinumMedal(), tickets);
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_TRUE(Opened("ｱｲﾃﾑ合成</co>が使用可能"));
}

TEST_F(FrameUpdate, OutsideJapaneseTicketsAndTheShortcakeCountAreTimesTen) {
    English();
    for (int32_t total = 2; total <= 22; ++total) {
        NextRealDay();
        const int32_t tickets = A().GetPlatinumMedal();
        Take();
        screen->Update();
        if (total == 10) {
            EXPECT_EQ(A().GetPlatinumMedal() - tickets, 30);
        }
        if (total == 22) {
            EXPECT_EQ(A().GetPlatinumMedal() - tickets, 10 + 30);
            EXPECT_TRUE(Opened("<co=0066cc>30枚</co>"));
        }
    }
}

TEST_F(FrameUpdate, TheWeekdayNoticeComesOnceAfterTheOpeningTalkAndTakesTheFrame) {
    World().showWeeklyBonus_ = false;
    SetInt(AppData::SAVEI_FLAG_FIRST_CONV, 0);
    screen->Update();  // the opening talks, in the tick
    EXPECT_TRUE(Opened("ご注文は何ですか"));
    EXPECT_FALSE(Opened("ﾎﾞｰﾅｽ"));
    Take();
    const int32_t frame = World().frame_;
    screen->Update();
    // 2026-01-01 is a Thursday.
    EXPECT_EQ(Windows(),
              std::vector<std::string>{"107 <co=ccffcc>営業コマンド効果UP<co=0000ff><br></co>"
                                       "たくさん売上ちゃおう"});
    EXPECT_EQ(World().frame_, frame);
    Take();
    screen->Update();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(World().frame_, frame + 1);
}

TEST_F(FrameUpdate, DoubleSpeedRunsTwoTicksOnlyWhileTheClockRuns) {
    struct Case {
        int32_t state, speed, ticks;
    };
    const Case cases[] = {
        {GameForm::STATE_MAIN, 0, 1},      {GameForm::STATE_MAIN, 1, 2},
        {GameForm::STATE_PREPARE, 1, 2},   {GameForm::STATE_SET_SWEETS, 1, 1},
        {GameForm::STATE_INFO_VIEW, 1, 1}, {GameForm::STATE_SELECT_SHELF, 1, 1},
        {GameForm::STATE_MAIN, 7, 1},  // a stored game's odd speed: one tick
    };
    // Each tick hands one customer whose level reached a request its
    // reward: the rewarded count the ticks.
    auto rewarded = [] {
        int32_t n = 0;
        for (int32_t id = 21; id <= 23; ++id)
            n += std::exchange(Person(id).requestDoneA_, false);
        return n;
    };
    for (int32_t id = 21; id <= 23; ++id) {
        Human& h = Person(id);
        h.comeAmountLimit_ = 1;
        h.money_lv_ = 5;
        h.requestLvA_ = 1;
        h.requestLvB_ = h.requestLvC_ = h.requestLvD_ = 100;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.speed));
        screen->ChangeState(c.state);
        SetInt(AppData::SAVEI_GAME_SPEED, c.speed);
        rewarded();
        screen->Update();
        EXPECT_EQ(rewarded(), c.ticks);
    }
}

TEST_F(FrameUpdate, EatInItemsOpenTableZeroThenTableThree) {
    auto& tables = World().eatTableAvailable;
    Own(6);
    screen->Update();
    EXPECT_EQ(tables[0], -1);
    EXPECT_EQ(tables[3], 100);
    tables[0] = 7;  // occupied: left alone
    Own(6);         // two now
    screen->Update();
    EXPECT_EQ(tables[0], 7);
    EXPECT_EQ(tables[3], -1);
}

TEST_F(FrameUpdate, JapaneseWithoutServerTimeTalksThenEndsTheGame) {
    A().serverUnixTime_ = AppData::TIME_GET_FAILED;
    const int32_t units = Units();
    EXPECT_TRUE(screen->Update());
    EXPECT_EQ(Windows(),
              std::vector<std::string>{
                  "0 時刻が取得できていません。再度通信状態の良い場所で起動して下さいね。"});
    EXPECT_TRUE(World().forceEnd);
    Take();
    const auto held = Form(7);  // the case reads it after the game ends it
    auto* other = Put(held);
    ASSERT_TRUE(other->IsAlive());
    screen->Update();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(Units(), units);
    Frame();
    EXPECT_FALSE(other->IsAlive());
}

TEST_F(FrameUpdate, OutsideJapaneseTheDeviceClockStandsInForTheServerTime) {
    English();
    A().serverUnixTime_ = AppData::TIME_GET_FAILED;
    screen->Update();
    EXPECT_FALSE(World().forceEnd);
    EXPECT_EQ(A().serverUnixTime_, AppData::GetNowTime());
}

}  // namespace
}  // namespace sweetshop::test
