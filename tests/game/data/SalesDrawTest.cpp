// The sale notice and the gauges through a recording painter: how long the
// notice stays, what it shows in each language (a typed name drawn as it
// reads), how far the popularity bars fill, and the trend pips with their
// label in the first 40 minutes of 09:00.

#include <cstdio>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/lang/Language.h"
#include "game/data/SalesDraw.h"
#include "game/data/ShopObjects.h"
#include "tests/game/data/MasterFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::data::SalesDraw;

// A drawn sprite: which one (its picture), its frame and its place.
struct Drawn {
    int sprite, frame, x, y;
    bool operator==(const Drawn&) const = default;
};
// A failed comparison of Drawn lists prints through this operator, so the message shows sprite,
// frame and place.
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "{" << d.sprite << "," << d.frame << "," << d.x << "," << d.y << "}";
}

// Sprite n of the common set is cut from picture n (frame k at u = 10 k);
// the box set's pieces from picture 0 of their own set.
constexpr int kSprites[] = {58, 109, 110, 123, 147, 185};

// Gives each case a common set and a box set whose sprites can be told apart in the recorded
// calls. Box pieces report sprite 0, a number that kSprites does not use, so they cannot be
// mistaken for a sprite of the common set.
class SalesDrawTest : public MasterTest {
  protected:
    SalesDrawTest() {
        Game();
        auto com = SpriteSets::Make(400, 400);
        for (int s : kSprites)
            SpriteSets::Put(*com, s, SpriteSets::Cells(13, 4, 4, s));
        GameContext::Current().resCom_ = com;
        auto box = SpriteSets::Make(1, 1);
        SpriteSets::Put(*box, 0, SpriteSets::Cells(30, 8, 8, 0));
        GameContext::Current().resBox_ = box;
        Language(tovel::vanta::util::Language::JAPANESE);
    }
    // The language setting is static and would carry over into later cases, so it goes back to -1,
    // and the context lets go of the two sets made here.
    ~SalesDrawTest() override {
        Language(-1);
        GameContext::Current().resCom_ = nullptr;
        GameContext::Current().resBox_ = nullptr;
    }
    static void Language(int32_t language) {
        tovel::vanta::util::Language::ResetForTest();
        tovel::common::cfg::Config::LANGUAGE = language;
    }
    // Turns each recorded image call back into sprite, frame and place. Frames are cut 10 apart,
    // so a u of 40 reads as frame 4. Clips, fills and texts are left out, and the drawing order is
    // kept.
    static std::vector<Drawn> Sprites(const RecordingPainter& g) {
        std::vector<Drawn> out;
        for (const auto& c : g.Only("image")) {
            int sprite = 0;
            float x, y, u, v, w, h;
            std::sscanf(c.c_str(), "image #%d %f %f %f %f %f %f", &sprite, &x, &y, &u, &v, &w, &h);
            out.push_back({sprite, int(u) / 10, int(x), int(y)});
        }
        return out;
    }
    // The clock is stored as a quarter of the day plus the time within it, in quarter seconds.
    // 09:39 gives quarter 1 and (3 * 3600 + 39 * 60) * 4 = 52560.
    void At(int32_t hh, int32_t mm) {
        app_->SetSaveInt(AppData::SAVEI_WEEK, hh / 6);
        app_->SetSaveInt(AppData::SAVEI_TIME, ((hh % 6) * 3600 + mm * 60) * 4);
    }
};

TEST_F(SalesDrawTest, NoticeSetTo35IsDrawn34Times) {
    auto& w = game::state::WorldState::Get();
    w.drawSalesInfoFlag_ = SalesDraw::SALES_INFO_FRAMES;
    RecordingPainter g;
    // Forty calls run past the 35 set above, which also shows that the counter stops at 0 and the
    // notice does not come back.
    for (int i = 0; i < 40; ++i)
        SalesDraw::DrawSalesInfo(g);
    EXPECT_EQ(g.Only("fill 60 30 180 16").size(), 34u);
    EXPECT_EQ(w.drawSalesInfoFlag_, 0);
}

TEST_F(SalesDrawTest, NoticeShowsNamePriceAndOneBoxPerPiece) {
    auto& w = game::state::WorldState::Get();
    w.drawSalesName_ = String(u"いちごケーキ");
    w.drawSalesPrice_ = 1200;
    w.drawSalesAmount_ = 3;
    w.drawSalesKind_ = 7;
    w.drawSalesInfoFlag_ = 2;
    RecordingPainter g;
    SalesDraw::DrawSalesInfo(g);
    // One box is drawn for each of the 3 pieces, 9 pixels apart, and its frame is the kind, 7.
    EXPECT_EQ(Sprites(g), (std::vector<Drawn>{
                              {147, 0, 59, 29}, {0, 7, 62, 24}, {0, 7, 71, 24}, {0, 7, 80, 24}}));
    const auto calls = g.Take();
    const std::string price = "text 1,200" + AppData::GetCurrncy().ToUtf8() + " 235 33 4 #000000";
    // The order matters: background first, then the icon, then the name inside its clip. calls[1]
    // is compared with itself because Sprites has already checked the icon. The clip must be
    // closed before the price, which lies outside it.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
              (std::vector<std::string>{"fill 60 30 180 16 #ffffff",
                                        calls[1],  // the icon
                                        "clip 65 32 102 12", "text いちごケーキ 65 32 1 #000000",
                                        "/clip"}));
    EXPECT_EQ(calls[5], price);
}

TEST_F(SalesDrawTest, AnotherPlayersSweetNameIsDrawnLiterallyOutsideJapanese) {
    Language(tovel::vanta::util::Language::ENGLISH);
    auto& w = game::state::WorldState::Get();
    w.drawSalesName_ = String(u"Tart<br><co=ff0000>red");
    w.drawSalesAmount_ = 2;
    w.drawSalesInfoFlag_ = 2;
    RecordingPainter g;
    SalesDraw::DrawSalesInfo(g);
    const auto boxes = g.Only("textbox");
    ASSERT_EQ(boxes.size(), 1u);
    // Each opening bracket becomes its full-width form, so the text box finds no tag to act on and
    // shows the typed name as it is.
    EXPECT_EQ(boxes[0], "textbox Tart＜br>＜co=ff0000>red 36 34 136 12 0 17 #000000");
    EXPECT_EQ(g.fontSize, 12);  // the format's size 10 given back
    EXPECT_FALSE(g.Only("font 10").empty());
    // Compared with the Japanese notice, the icon and boxes sit 29 pixels further left: 59 becomes
    // 30 and 62 becomes 33. The kind was not set here, so the boxes use frame 0.
    EXPECT_EQ(Sprites(g), (std::vector<Drawn>{{147, 0, 30, 29}, {0, 0, 33, 24}, {0, 0, 42, 24}}));
}

TEST_F(SalesDrawTest, PopularityBarsClipToTheirShare) {
    struct Case {
        bool large;
        int32_t value;
        const char* clip;
    };
    // The small bar is 26 pixels wide for 100 and the large one 52 for 700, with fractions
    // dropped. Small 3 gives 0.78 and large 13 gives 0.96, so both clip to a width of 0.
    const Case cases[] = {
        {false, 50, "clip 11 21 13 8"},  {false, 3, "clip 11 21 0 8"},
        {false, 100, "clip 11 21 26 8"}, {true, 700, "clip 11 21 52 8"},
        {true, 350, "clip 11 21 26 8"},  {true, 13, "clip 11 21 0 8"},
    };
    for (const Case& c : cases) {
        RecordingPainter g;
        if (c.large)
            SalesDraw::DrawLargePopGauge(g, 10, 20, c.value);
        else
            SalesDraw::DrawPopGauge(g, 10, 20, c.value);
        EXPECT_EQ(g.Only("clip"), (std::vector<std::string>{c.clip})) << c.value;
        const int frame = c.large ? 2 : 0;
        // The filled frame is drawn whole, one pixel inside the empty one, and the clip alone
        // decides how much of it shows.
        EXPECT_EQ(Sprites(g), (std::vector<Drawn>{{123, frame, 10, 20}, {123, frame + 1, 11, 21}}));
        EXPECT_EQ(g.calls.back(), "/clip");
    }
}

TEST_F(SalesDrawTest, TrendGaugePipsAndTheLabelOfNineOClock) {
    // Builds the expected sprites: the empty gauge first, 3 pixels below the given y, then n pips
    // placed `step` apart and one pixel further in. The second pip at step 5 is at x 56.
    auto pips = [](int frame, int n, int step, int sprite = 109) {
        std::vector<Drawn> out{{sprite, 0, 50, 63}};
        for (int i = 0; i < n; ++i)
            out.push_back({sprite, frame, 50 + step * i + 1, 64});
        return out;
    };
    At(9, 39);
    struct Case {
        int32_t value;
        std::vector<Drawn> drawn;
    };
    std::vector<Case> cases = {
        {0, pips(0, 0, 5)}, {1, pips(1, 1, 5)}, {2, pips(3, 2, 5)},
        {3, pips(3, 3, 5)}, {4, pips(2, 4, 5)}, {5, pips(2, 5, 5)},
    };
    // Only the values 1, 4 and 5 carry a label, with frames 0, 3 and 4. The middle values 0, 2 and
    // 3 draw the gauge alone.
    cases[1].drawn.push_back({110, 0, 63, 49});
    cases[4].drawn.push_back({110, 3, 63, 49});
    cases[5].drawn.push_back({110, 4, 63, 49});
    for (const Case& c : cases) {
        RecordingPainter g;
        SalesDraw::DrawTrendGauge(g, 50, 60, c.value);
        EXPECT_EQ(Sprites(g), c.drawn) << c.value;
    }
    // The label bobs with the frame counter and is gone at 09:40.
    game::state::WorldState::Get().frame_ = 10;
    RecordingPainter bobbing;
    SalesDraw::DrawTrendGauge(bobbing, 50, 60, 5);
    EXPECT_EQ(Sprites(bobbing).back(), (Drawn{110, 4, 63, 50}));
    At(9, 40);
    RecordingPainter late;
    SalesDraw::DrawTrendGauge(late, 50, 60, 5);
    EXPECT_EQ(Sprites(late), pips(2, 5, 5));
    At(8, 59);
    RecordingPainter early;
    SalesDraw::DrawTrendGauge(early, 50, 60, 4);
    EXPECT_EQ(Sprites(early), pips(2, 4, 5));

    // The window forms: never a label; -1 the unknown frame alone; the
    // small gauge's pips 4 apart.
    At(9, 0);
    // 09:00 lies inside the label's time, so a missing label comes from the form of the gauge and
    // not from the hour.
    RecordingPainter second, unknown, mini;
    SalesDraw::DrawTrendGauge2(second, 50, 60, 5);
    SalesDraw::DrawTrendGauge2(unknown, 50, 60, -1);
    SalesDraw::DrawTrendGaugeMini(mini, 50, 60, 3);
    EXPECT_EQ(Sprites(second), pips(2, 5, 5));
    EXPECT_EQ(Sprites(unknown), (std::vector<Drawn>{{109, 4, 50, 63}}));
    EXPECT_EQ(Sprites(mini), pips(3, 3, 4, 185));
}

TEST_F(SalesDrawTest, ShelfInterestBarsFromNineByTheirColour) {
    auto& w = game::state::WorldState::Get();
    w.shelfInterest_ = {100, 61, 60, 31, 30, 0, 8};
    RecordingPainter before;
    At(8, 59);
    SalesDraw::DrawShelfInterestGauge(before);
    EXPECT_TRUE(before.calls.empty());
    At(9, 0);
    RecordingPainter g;
    SalesDraw::DrawShelfInterestGauge(g);
    const auto fills = g.Only("fill");
    // Seven shelves make two fills each, the dark back and then the coloured bar, so the bar of
    // shelf i is fills[2 * i + 1].
    ASSERT_EQ(fills.size(), 14u);
    EXPECT_EQ(fills[0], "fill 27 160 26 3 #141414");
    EXPECT_EQ(fills[1], "fill 27 160 26 3 #1482ff");
    // Widths fit a quarter of the value, rounded down, plus 1: 61 gives 15 + 1 = 16, and 0 still
    // shows 1 pixel. The colour changes between 61 and 60 and again between 31 and 30.
    EXPECT_EQ(fills[3], "fill 67 160 16 3 #1482ff");
    EXPECT_EQ(fills[5], "fill 147 160 16 3 #ffb400");
    EXPECT_EQ(fills[7], "fill 187 160 8 3 #ffb400");
    EXPECT_EQ(fills[9], "fill 27 124 8 3 #ff0000");
    EXPECT_EQ(fills[11], "fill 67 124 1 3 #ff0000");
    EXPECT_EQ(fills[13], "fill 107 124 3 3 #ff0000");

    // The month's pieces of a shelf in the digits.
    game::data::ShopObjects::Get().shelf_[2].salesMonthAmount_ = 47;
    RecordingPainter digits;
    SalesDraw::DrawShelfSales(digits, 2, 100, 40);
    const auto drawn = Sprites(digits);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].sprite, 58);
    // The amount 47 is split into digits, and each digit is the frame number of its sprite.
    EXPECT_EQ(drawn[0].frame, 4);
    EXPECT_EQ(drawn[1].frame, 7);
}

}  // namespace
}  // namespace sweetshop::test
