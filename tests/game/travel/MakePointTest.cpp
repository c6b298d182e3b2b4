// Creation points: regeneration by running and away time, the limits, the
// heals (beginner, ticket), and the gauge's drawing and touch area.

#include <gtest/gtest.h>

#include "framework/core/JSystem.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/state/CommonSheets.h"
#include "tests/game/travel/TripFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

class MakePoints : public TripTest {
  protected:
    // Sets the three values directly, so a test can start from a state such as 15 points with a
    // limit of 10, which the checks under test then have to bring back into range.
    void Points(int32_t now, int32_t limit, int32_t wait) {
        A().SetMakePNow(now);
        A().SetMakePLimit(limit);
        Trip::SetHealWaitTime(wait);
    }
    static int32_t Now() { return Trip::GetMakePointNow(); }
    static int32_t Wait() { return Trip::GetHealWaitTime(); }
};

TEST_F(MakePoints, RegenerationCases) {
    struct Row {
        const char* name;
        int32_t now, limit, wait;
        std::vector<int64_t> steps;  // seconds passed, one call each
        bool away;
        std::vector<std::array<int32_t, 2>> after;  // points and countdown after each
    };
    // A point takes 600 seconds. With 30 left, 90 seconds give one point after 30, and the other
    // 60 run the next countdown down to 540. Away for 1300 seconds from a countdown of 0 gives two
    // points and leaves 100, so 500 remain. Setting the clock back by 1200 takes two points, from
    // 1 to -1. The row with the negative result must stay last, because the check after the loop
    // starts from it.
    const std::vector<Row> rows{
        {"whole periods at once", 5, 10, 600, {1800}, false, {{8, 600}}},
        {"a point after 30 s, then armed",
         5,
         10,
         30,
         {30, 1, 59},
         false,
         {{6, 0}, {6, 599}, {6, 540}}},
        {"the same in one call", 5, 10, 30, {90}, false, {{6, 540}}},
        {"full: seconds pass, the last add arms", 10, 10, 123, {45}, false, {{10, 600}}},
        {"full: no time at all still arms", 10, 10, 123, {0}, false, {{10, 600}}},
        {"filling arms the countdown", 9, 10, 5, {5}, false, {{10, 600}}},
        {"away time", 2, 10, 0, {1300}, true, {{4, 500}}},
        {"a clock set back", 1, 10, 300, {-1200}, true, {{-1, 300}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The state is set once per row, not per step, so the steps of a row build on each other:
        // 30 seconds reach countdown 0, and the next second arms it at 600 and uses one.
        Points(r.now, r.limit, r.wait);
        for (size_t i = 0; i < r.steps.size(); ++i) {
            // The call for time away takes the 64-bit seconds as they are, while the running one
            // takes 32 bits.
            if (r.away)
                Trip::CheckHealMakePointTimeOffLineTime(r.steps[i]);
            else
                Trip::CheckHealMakePointTime(int32_t(r.steps[i]));
            EXPECT_EQ(Now(), r.after[i][0]) << i;
            EXPECT_EQ(Wait(), r.after[i][1]) << i;
        }
    }
    // The shop screen's per-update check brings the negative value back.
    Trip::CheckMakePointLimit();
    EXPECT_EQ(Now(), 0);
    Points(15, 10, 0);
    Trip::CheckMakePointLimit();
    EXPECT_EQ(Now(), 10);
}

TEST_F(MakePoints, RunningTimeComesThroughTheGameState) {
    Points(5, 10, 600);
    int64_t ms = 1'000'000;
    // The clock source returns nanoseconds, hence the factor on a counter kept in milliseconds.
    // The lambda refers to a local variable, so it must be removed before the test returns.
    java::lang::JSystem::SetClockSource([&ms] { return ms * 1'000'000; });
    A().realTime_ = 0;
    A().RealTimeProcess();  // the base
    // 1,200,000 ms are 1200 seconds, two periods of 600, so 5 points become 7. The first
    // RealTimeProcess call only sets the starting time, as realTime_ was 0.
    ms += 1'200'000;
    A().RealTimeProcess();
    java::lang::JSystem::ResetClockSource();
    EXPECT_EQ(Now(), 7);
}

TEST_F(MakePoints, LimitsAndAdditions) {
    Points(50, 97, 0);
    // 97 + 5 would be 102; the limit stops at 99. AddHaveMakeMaxUp then leaves the limit there but
    // still adds a point, from 50 to 51.
    Trip::ExtendMakePointLimit(5);
    EXPECT_EQ(Trip::GetMakePointLimit(), 99);
    EXPECT_EQ(World().showMakePoint_, 60);
    Trip::AddHaveMakeMaxUp();
    EXPECT_EQ(Trip::GetMakePointLimit(), 99);
    EXPECT_EQ(Now(), 51);
    // Subtracting more than there is stops at 0, and adding 500 stops at the limit of 99. Being
    // full sets the countdown back to 600.
    Trip::SubMakePoint(80);
    EXPECT_EQ(Now(), 0);
    Trip::AddMakePoint(500);
    EXPECT_EQ(Now(), 99);
    EXPECT_EQ(Wait(), 600);
    World().showMakePoint_ = 0;
    Trip::AddMakePoint(0);
    EXPECT_EQ(World().showMakePoint_, 0);  // only a gain shows the gauge
    // The display time is already 0 here and must not count on into negative numbers.
    Trip::UpdateShowMakePointTime();
    EXPECT_EQ(World().showMakePoint_, 0);
}

TEST_F(MakePoints, HealToTheMaximumArmsAndQueuesItsPopup) {
    Points(8, 10, 17);
    // 8 + 3 is cut to the limit of 10, while the popup names the 3 asked for and not the 2 gained.
    Trip::HealMakePoint(3);
    EXPECT_EQ(Now(), 10);
    EXPECT_EQ(Wait(), 600);
    EXPECT_TRUE(A().ExistPopup(String(u"創作ﾎﾟｲﾝﾄが<co=0000FF>3</co>回復")));
    EXPECT_EQ(World().showMakePoint_, 0);  // no gauge for this one
}

TEST_F(MakePoints, BeginnerHealOnceAtThreeOrFewer) {
    A().InitPlatinumMedal();
    // The ticket count starts at 0 and is checked again at the end: this heal neither needs a
    // ticket nor takes one.
    Points(4, 10, 0);
    Trip::AutoHealMakePoint(*screen);
    EXPECT_TRUE(Windows().empty());
    Points(3, 10, 0);
    Trip::AutoHealMakePoint(*screen);
    // The windows are read into a local because a second read does not give them again; the empty
    // list expected after the last call depends on that.
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 2u);
    // rfind with start position 0 can match only at the beginning, so this tests the start of the
    // long text without spelling out the rest.
    EXPECT_EQ(windows[0].rfind("window 0 おや…左上に", 0), 0u) << windows[0];
    EXPECT_EQ(windows[1], "window 89 創作ﾎﾟｲﾝﾄが<co=ffff00>全回復</co>しました!!");
    EXPECT_TRUE(World().GetFlag(game::state::Flag::FLAG_FIRST_HEAL_MAKEPOINT));
    // With 0 points the condition of three or fewer holds again, but the flag set by the first
    // heal blocks another.
    Points(0, 10, 0);
    Trip::AutoHealMakePoint(*screen);
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(A().GetPlatinumMedal(), 0);
}

TEST_F(MakePoints, HealNoticeWindowHealsOnItsFirstFrame) {
    Points(2, 12, 44);
    // No heal is called on Trip here: opening the window is enough to fill 2 points up to 12 and
    // reset the countdown from 44 to 600.
    Open(SubForm::MakeSpecialMiniMakeHealForm(String(u"h"), String(u"t")));
    EXPECT_EQ(Now(), 12);
    EXPECT_EQ(Wait(), 600);
}

TEST_F(MakePoints, TicketHealThroughTheGauge) {
    struct Row {
        const char* name;
        int32_t tickets, answer;
        bool healed;
    };
    // Answer 0 means yes and 1 means no. A yes without a ticket behaves like a no: nothing is
    // taken and no window follows.
    for (const Row& r : {Row{"yes with a ticket", 3, 0, true},
                         {"yes without", 0, 0, false},
                         {"no", 3, 1, false}}) {
        SCOPED_TRACE(r.name);
        // The tickets are reset for each row, or the two left by the first row would let the
        // second one heal.
        A().InitPlatinumMedal();
        A().AddPlatinumMedal(r.tickets, 0);
        Points(5, 10, 100);
        Trip::TouchHealMakePoint(*screen);
        // The flag is set from the touch until the answer, and either answer must clear it along
        // with the dialog.
        EXPECT_TRUE(World().useTicketToHealMakePoint_);
        EXPECT_EQ(Windows(),
                  std::vector<std::string>{"window 1 <co=0000ff>ﾌﾟﾚﾐｱﾁｹｯﾄ</co>を１枚消費して<br>"
                                           "創作ﾎﾟｲﾝﾄを全回復しますか？"});
        EXPECT_NE(screen->dialog_, nullptr);
        Trip::AnswerHealMakePoint(*screen, r.answer);
        EXPECT_FALSE(World().useTicketToHealMakePoint_);
        EXPECT_EQ(screen->dialog_, nullptr);
        EXPECT_EQ(A().GetPlatinumMedal(), r.healed ? r.tickets - 1 : r.tickets);
        // The question was already read above, so this counts just the windows opened by the
        // answer: one after a heal, otherwise none.
        EXPECT_EQ(Windows().size(), r.healed ? 1u : 0u);
    }
    // With full points the touch gives a plain notice and asks nothing, so no answer is pending
    // and the flag stays off.
    Points(10, 10, 600);
    Trip::TouchHealMakePoint(*screen);
    EXPECT_EQ(Windows(), std::vector<std::string>{"window 0 創作ﾎﾟｲﾝﾄは満タンです。"});
    EXPECT_FALSE(World().useTicketToHealMakePoint_);
}

// The digits and colon the gauge draws, read off the screen: each set a
// sheet of its own colours, the gauge's corner at (3, 6).
class GaugeDrawing : public MakePoints {
  protected:
    static constexpr int32_t kPoints = 214, kTime = 216, kColon = 217;
    // Narrower than the gauge's 6-pixel steps, so that touching numbers stay apart.
    static constexpr int32_t kW = 4;
    GaugeDrawing() {
        World().titleNow_ = false;
        InstallCommonSheets({{kPoints, 11}, {kTime, 11}, {kColon, 1}}, kW, 8);
    }
    void Draw() {
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        ASSERT_NE(g, nullptr);
        // Painting the area black first removes the digits of the previous Draw; otherwise a
        // number that is no longer drawn would still be read.
        g->SetColor(int32_t(0xFF000000));
        g->FillRect(0, 0, 240, 300);
        Trip::DrawMakePoint(g, 4, 3);
        Canvas::GetInstance()->EndPaint();
    }
    // The number of a set whose last digit ends at (x, y) of the gauge.
    int64_t Number(int32_t set, int32_t x, int32_t y) {
        return NumberEndingAt(rendertest::Rig::PixelOf(headless.host), set, 3 + x, 6 + y, kW);
    }
    // Points now and limit, then the countdown's four digits.
    std::vector<int64_t> Read() {
        // A place without a number reads as -1. The countdown is read as minutes and seconds, two
        // digits each, with the colon in the space between x 10 and 21.
        return {Number(kPoints, 40, 25), Number(kPoints, 59, 25), Number(kTime, 4, 19),
                Number(kTime, 10, 19),   Number(kTime, 21, 19),   Number(kTime, 27, 19)};
    }
    bool Colon() {
        // Samples one pixel inside the colon's 4 by 8 cell, which is enough because a cell has a
        // colour of its own.
        return rendertest::Rig::PixelOf(headless.host)(3 + 11 + 3, 6 + 20 + 4) ==
               SheetColour(kColon, 0);
    }
};

TEST_F(GaugeDrawing, CountdownDigitsAndBlinkingColon) {
    World().showMakePoint_ = 5;
    Points(4, 10, 600);
    using V = std::vector<int64_t>;
    Draw();
    EXPECT_EQ(Read(), (V{4, 10, 1, 0, 0, 0}));
    EXPECT_TRUE(Colon());
    // 59 seconds read as 0:59: the tens of minutes are left blank and not drawn as 0, unlike the
    // tens of seconds. The colon, visible at 600, is hidden at this value.
    Trip::SetHealWaitTime(59);
    Draw();
    EXPECT_EQ(Read(), (V{4, 10, -1, 0, 5, 9}));
    EXPECT_FALSE(Colon());
    // Full: no countdown; hidden once the gauge's time is out.
    Points(10, 10, 600);
    Draw();
    EXPECT_EQ(Read(), (V{10, 10, -1, -1, -1, -1}));
    World().showMakePoint_ = 0;
    Draw();
    EXPECT_EQ(Read(), (V{-1, -1, -1, -1, -1, -1}));
    World().useTicketToHealMakePoint_ = true;  // a ticket heal keeps it up
    Draw();
    EXPECT_EQ(Read(), (V{10, 10, -1, -1, -1, -1}));
}

TEST_F(GaugeDrawing, TouchAreaOfTheGauge) {
    // Drops what was recorded earlier, so that the lists compared below hold only the area set by
    // this one call.
    view.areas.clear();
    view.rects.clear();
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    Trip::SetTouchHealMakePoint(g);
    Canvas::GetInstance()->EndPaint();
    // Kind ID_KEYPRESS (5), value 11, FLAG_MAX_PRIORITY (4) and its margins.
    EXPECT_EQ(view.areas, std::vector<std::string>{"5 11 4 12,12,15,5"});
    EXPECT_EQ(view.rects, (std::vector<std::array<int32_t, 4>>{{0, 13, 60, 40}}));
}

}  // namespace
}  // namespace sweetshop::test
