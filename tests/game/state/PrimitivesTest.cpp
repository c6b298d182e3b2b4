// Lines, framed fills, bands, the gradient, both scroll bars and the status
// bar's money and season, on a recording painter.

#include "game/boot/GameView.h"
#include "tests/game/boot/FormsFixture.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

// Holds the drawing helpers to the exact calls they make on a painter that logs them as text, so a
// shifted pixel or a new order of fills fails. Take hands over the log and empties it, which lets
// one painter serve several checks. The scroll bar tests also install a view that logs touch
// areas, and the status bar test changes the game's state and compares what is then drawn.
constexpr int32_t A = int32_t(0xFF0000AA), B = int32_t(0xFF0000BB), C = int32_t(0xFF0000CC),
                  D = int32_t(0xFF0000DD);

TEST(Primitives, LinesAndRingsNestInsideEachOther) {
    RecordingPainter g;
    // Dashes two pixels long start at every third pixel, 10, 13 and 16, the last one ending on the
    // line's own end.
    AppData::DrawDotLine(g, 10, 5, 17, 5, A);
    EXPECT_EQ(g.Take(), (Calls{"line 10 5 11 5 #0000aa", "line 13 5 14 5 #0000aa",
                               "line 16 5 17 5 #0000aa"}));
    // Passes the full size less 2 per ring, 20, 18, 16; FillRect4 below passes one less, 19, 17,
    // 15, and fills the 14 by 4 left inside.
    AppData::DrawRect3(g, 0, 0, 20, 10, A, B, C);
    EXPECT_EQ(g.Take(),
              (Calls{"rect 0 0 20 10 #0000aa", "rect 1 1 18 8 #0000bb", "rect 2 2 16 6 #0000cc"}));
    AppData::FillRect4(g, 0, 0, 20, 10, A, B, C, D);
    EXPECT_EQ(g.Take(), (Calls{"rect 0 0 19 9 #0000aa", "rect 1 1 17 7 #0000bb",
                               "rect 2 2 15 5 #0000cc", "fill 3 3 14 4 #0000dd"}));
    // The shadow lines lie at the bottom and right just inside the frame, and the fill stops one
    // pixel short of both.
    AppData::FillRectShadow(g, 0, 0, 20, 10, A, B, C);
    EXPECT_EQ(g.Take(), (Calls{"rect 0 0 19 9 #0000aa", "line 1 8 18 8 #0000bb",
                               "line 18 1 18 8 #0000bb", "fill 1 1 17 7 #0000cc"}));
    AppData::DrawObi(g, 0, 4, 20, 6, A, B);
    EXPECT_EQ(g.Take(),
              (Calls{"fill 0 4 20 1 #0000aa", "fill 0 9 20 1 #0000aa", "fill 0 5 20 4 #0000bb"}));
}

TEST(Primitives, BonusBandsByHeight) {
    // The second strip starts at h - 5. At 7 and 13 rows there are B lines at 5 and h - 6, and at
    // 13 C fills the h - 12 = 1 row between them. At 7 the second B line lands on row 1, inside
    // the top strip.
    const struct {
        int32_t h;
        Calls fills;
    } rows[] = {
        {5, {}},
        {6, {"fill 0 0 9 5 #0000aa", "fill 0 1 9 5 #0000aa"}},  // two overlapping strips
        {7,
         {"fill 0 0 9 5 #0000aa", "fill 0 5 9 1 #0000bb", "fill 0 1 9 1 #0000bb",
          "fill 0 2 9 5 #0000aa"}},
        {13,
         {"fill 0 0 9 5 #0000aa", "fill 0 5 9 1 #0000bb", "fill 0 6 9 1 #0000cc",
          "fill 0 7 9 1 #0000bb", "fill 0 8 9 5 #0000aa"}},
    };
    for (const auto& r : rows) {
        RecordingPainter g;
        AppData::DrawBonusObi(g, 0, 0, 9, r.h, A, B, C);
        EXPECT_EQ(g.calls, r.fills) << r.h;
    }
}

TEST(Primitives, GradationBandsStepAndClamp) {
    RecordingPainter g;
    // The one caller's gradient: 12 steps over 11 bands of 4 rows.
    AppData::DrawGradation(g, 0, 0, 0, 0, 25, 44, 182, 213, 255, 215, 255, 248);
    // Stops on a wrong count, since front, back and [1] need the bands to exist.
    ASSERT_EQ(g.calls.size(), 11u);
    EXPECT_EQ(g.calls.front(), "fill 0 0 25 4 #b6d5ff");
    EXPECT_EQ(g.calls[1], "fill 0 4 25 4 #b8d8fe");  // + 2.75, 3.5, -0.58
    // Ten steps along: 182 + 27.5, 213 + 35 and 255 - 5.83, cut to 209, 248 and 249.
    EXPECT_EQ(g.calls.back(), "fill 0 40 25 4 #d1f8f9");

    // Steps that overshoot stay inside 0..255 from the first band on.
    g.Take();
    // Two bands make three steps, +50 and -68.3, so unclamped the second band would be 300 and
    // -63.
    AppData::DrawGradation(g, 0, 0, 0, 0, 1, 8, 250, 5, 0, 400, -200, 0);
    EXPECT_EQ(g.Take(), (Calls{"fill 0 0 1 4 #fa0500", "fill 0 4 1 4 #ff0000"}));

    // A first band of sy mod 4 rows, started sy / 4 steps along; the last
    // band ends at dy + h.
    AppData::DrawGradation(g, 5, 10, 99, 6, 2, 7, 0, 0, 0, 0, 0, 30);
    // Blue rises 30 / 2 = 15 a step and 6 / 4 skips one step, hence 0f first. Rows 2 + 4 + 1 make
    // up the height of 7.
    EXPECT_EQ(g.Take(),
              (Calls{"fill 5 10 2 2 #00000f", "fill 5 12 2 4 #00001e", "fill 5 16 2 1 #00002d"}));
    AppData::DrawGradation(g, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 30);
    AppData::DrawGradation(g, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 30);
    EXPECT_TRUE(g.Take().empty());
}

class ScrollTest : public StateTest {
  protected:
    // The view's areas as "x y w h value {the option's figures}".
    class ScrollView final : public game::boot::GameView {
      public:
        // Logs the area instead of creating a component, so the caller gets null back.
        TouchComponent* _addTouch(Graphics*, int32_t, int32_t x, int32_t y, int32_t w, int32_t h,
                                  int32_t value, TouchOption* opt) override {
            char buf[96];
            std::snprintf(buf, sizeof buf, "%d %d %d %d %x", x, y, w, h, value);
            std::string s = buf;
            if (opt && opt->args.size() == 3) {
                std::snprintf(buf, sizeof buf, " {%d %d %x}", opt->args[0], opt->args[1],
                              opt->args[2]);
                s += buf;
            }
            touches.push_back(s);
            return nullptr;
        }
        Calls touches;
    };
    ScrollTest() { game::boot::GameView::SetInstance(&view); }
    // Runs before the members are destroyed, so the global pointer is cleared while view still
    // exists.
    ~ScrollTest() override { game::boot::GameView::SetInstance(nullptr); }
    FormsHost headless;  // the view asks for the screen
    ScrollView view;
    Calls& touches = view.touches;
};

TEST_F(ScrollTest, TouchBarRegistersWhileAThumbFits) {
    auto& app = Game();
    // The option's first figure is the larger of maximum + 1 and largeChange: 8 for 3 and 8, 10
    // for 9 and 4.
    const struct {
        int32_t value, maximum, largeChange;
        const char* touch;  // null: nothing registered
    } rows[] = {
        {0, 3, 8, "17 21 2 102 40000 {8 8 20000}"},  // a list that fits: M = largeChange
        {0, 7, 8, "17 21 2 102 40000 {8 8 20000}"},  // one page
        {9, 9, 4, "17 21 2 98 40000 {10 4 20000}"},  // cut at the bottom, still inside
        {10, 9, 4, nullptr},                         // below the track: no thumb at all
        {0, 999, 1, nullptr},                        // a thumb of no pixel
    };
    for (const auto& r : rows) {
        RecordingPainter g;
        touches.clear();
        app.DrawVerticalScroll2(g, 16, 20, 6, 100, r.value, r.maximum, r.largeChange);
        EXPECT_EQ(g.calls, (Calls{"fill 16 21 6 98 #346da3"}));
        EXPECT_EQ(touches, r.touch ? Calls{r.touch} : Calls{}) << r.value << " " << r.maximum;
    }
    RecordingPainter g;
    touches.clear();
    // The scale of 1.5 leaves the touch area as it is unscaled.
    app.DrawScaledVerticalScroll2(1.5, g, 16, 20, 6, 100, 0, 3, 8);
    AppData::DrawScroll(g, 0, 0, 99, 50, 30, 5, 10, 0x30000);  // expand lengthens the area
    EXPECT_EQ(touches, (Calls{"17 21 2 102 40000 {8 8 20000}", "4 1 2 54 40000 {30 5 30000}"}));
}

TEST_F(ScrollTest, PlainBarKeepsAnEighteenPixelThumb) {
    auto& app = Game();
    // Size is 100 * largeChange / (maximum + 1), at least 18: 4 of 8 gives 50, cut to 25. For 99,
    // 99, 1 a single pixel grows to 18, leaving 82 to travel, so the top is 10 + 82 = 92.
    const struct {
        int32_t value, maximum, largeChange;
        int32_t top, size;
    } rows[] = {
        {0, 3, 8, 10, 100},   // fits: the whole track
        {0, 7, 8, 10, 100},   // one page
        {6, 7, 4, 85, 25},    // cut at the bottom (85 + 50 > 110)
        {99, 99, 1, 92, 18},  // 18 high, value = m: its bottom on y + h
        {0, 99, 1, 10, 18},
    };
    for (const auto& r : rows) {
        RecordingPainter g;
        app.DrawVerticalScroll(g, 5, 10, 8, 100, r.value, r.maximum, r.largeChange);
        const std::string top = std::to_string(r.top), size = std::to_string(r.size);
        // The thumb is three fills over one another, each smaller so that an edge of the one
        // before stays visible.
        EXPECT_EQ(g.calls,
                  (Calls{"fill 4 9 10 102 #dcc0b7", "fill 5 10 8 100 #581705",
                         "fill 6 10 6 100 #733817", "fill 5 " + top + " 8 " + size + " #0078d1",
                         "fill 5 " + top + " 8 " + std::to_string(r.size - 1) + " #008bf5",
                         "fill 5 " + std::to_string(r.top + 1) + " 7 " +
                             std::to_string(r.size - 3) + " #57deff"}))
            << r.value << " " << r.maximum;
    }
    EXPECT_TRUE(touches.empty());
}

TEST_F(StateTest, MoneyAndSeasonOnTheStatusBar) {
    auto& app = Game();
    RecordingPainter g;
    app.DrawMoney(g);
    // Takes the 50,000 below zero: the sum is not held at 0, and the text turns from black to red.
    app.SubMoney(51234);
    app.DrawMoney(g);
    EXPECT_EQ(g.Take(), (Calls{"text 50,000Ｇ 234 7 4 #000000", "text -1,234Ｇ 234 7 4 #ea3434"}));

    auto com = SpriteSets::Make(AppData::RESCOM_SEB_SEASON + 1);
    SpriteSets::Put(*com, AppData::RESCOM_SEB_SEASON, SpriteSets::Cells(4, 9, 9));
    GameContext::Current().resCom_ = com;
    std::string seasons;
    for (int32_t month = 0; month <= 12; ++month) {
        app.SetSaveInt(game::state::SAVEI_MONTH, month);
        app.DrawSeason(g);
        const auto cells = Cells(g);
        seasons += cells.empty() ? "-" : std::to_string(cells[0].first);
        // Empties the log, or a month that draws nothing would read the cell of the month before.
        g.Take();
    }
    EXPECT_EQ(seasons, "330001112223-");  // month 12 is no season: nothing drawn
    app.SetSaveInt(game::state::SAVEI_MONTH, 5);
    app.DrawSeason(g);
    EXPECT_EQ(g.calls, (Calls{"image #0 3 3 10 0 9 9"}));
}

}  // namespace
}  // namespace sweetshop::test
