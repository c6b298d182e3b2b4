// Picture-digit numbers against synthetic digit sets of known cell sizes and
// frame counts: cells 8 x 11 cut at u = 10 x frame, so each drawn image
// tells its frame.

#include "tests/game/state/DrawingFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using Cellv = std::vector<std::pair<int, int>>;  // (frame, x) drawn, in order
constexpr int32_t kWide = 200, kPlainSet = 201, kCommaSet = 202, kMark = 203;

class DigitsTest : public StateTest {
  protected:
    DigitsTest() {
        com = SpriteSets::Make(400);
        for (int32_t set : {AppData::RESCOM_SEB_NUMBER00, AppData::RESCOM_SEB_NUMBER00_BLUE,
                            AppData::RESCOM_SEB_NUMBER00_BLUE_2, kPlainSet})
            SpriteSets::Put(*com, set, SpriteSets::Cells(13, 8, 11));
        SpriteSets::Put(*com, kWide, SpriteSets::Cells(46, 8, 11));
        // Digits 8 wide and a comma 4 wide.
        std::string comma = SpriteSets::Cells(10, 8, 11);
        comma.replace(0, comma.find('\n'), "frames 11");
        SpriteSets::Put(*com, kCommaSet, comma + "key 10 tex=0 u=100 w=4 h=11\n");
        SpriteSets::Put(*com, kMark, "frames 1\nlayer\nkey 0 tex=1 u=500 w=5 h=5\n");
        SpriteSets::Put(*com, AppData::RESCOM_SEB_CURRENCY_GOLD,
                        "frames 1\nlayer\nkey 0 tex=1 u=600 w=7 h=7\n");
        GameContext::Current().resCom_ = com;
    }
    // Digit-set cells (image #0) only.
    Cellv Digits() {
        Cellv out;
        for (auto c : Cells(g))
            if (c.first < 50)
                out.push_back(c);
        g.Take();
        return out;
    }
    Ref<tovel::vanta::ui::ResourceManager> com;
    RecordingPainter g;
};

TEST_F(DigitsTest, DigitsAnchorsAndGaps) {
    constexpr int32_t set = AppData::RESCOM_SEB_NUMBER00;
    const struct {
        int64_t value;
        Cellv cells;
    } values[] = {{0, {{0, 0}}}, {10, {{1, 0}, {0, 8}}}, {100, {{1, 0}, {0, 8}, {0, 16}}}};
    for (const auto& v : values) {
        AppData::DrawNumImage(g, set, v.value, 0, 0);
        EXPECT_EQ(Digits(), v.cells) << v.value;
    }

    AppData::DrawNumImage(g, set, 123, 100, 50, 2 | 32);
    EXPECT_EQ(g.calls.front(), "image #0 88 45 10 0 8 11");  // 12 left, half a cell up
    EXPECT_EQ(Digits(), (Cellv{{1, 88}, {2, 96}, {3, 104}}));
    AppData::DrawNumImage(g, set, 123, 100, 50, 4 | 64);
    EXPECT_EQ(g.calls.front(), "image #0 76 39 10 0 8 11");
    EXPECT_EQ(Digits(), (Cellv{{1, 76}, {2, 84}, {3, 92}}));

    // A gap of 2: plain cells 10 apart, tight 9; W = cells x step - gap.
    AppData::DrawNumImage(g, set, 123, 100, 0, 2, 2);
    EXPECT_EQ(Digits(), (Cellv{{1, 86}, {2, 96}, {3, 106}}));
    AppData::DrawNumImageTight(g, set, 123, 100, 0, 2, 2);
    EXPECT_EQ(Digits(), (Cellv{{1, 88}, {2, 97}, {3, 106}}));

    // Header characters from the same set; a space takes its cell.
    AppData::DrawNumImage(g, set, String(u"1 2"), 7, String(u":"), 0, 0);
    EXPECT_EQ(Digits(), (Cellv{{1, 0}, {2, 16}, {7, 24}, {10, 32}}));

    // A set read through its sprite cache has the same cells.
    com->seb[set]->SetCacheSize(4);
    AppData::DrawNumImage(g, set, 123, 100, 50, 4 | 64);
    EXPECT_EQ(Digits(), (Cellv{{1, 76}, {2, 84}, {3, 92}}));
}

TEST_F(DigitsTest, SignRulesBySetAndFrameCount) {
    const struct {
        const char* name;
        bool tight;
        int32_t set;
        int64_t value;
        Cellv cells;
    } rows[] = {
        {"minus in 58", false, AppData::RESCOM_SEB_NUMBER00, -5, {{12, 0}, {5, 8}}},
        {"minus of 46 frames", false, kWide, -5, {{45, 0}, {5, 8}}},
        {"no minus: empty cell", false, kPlainSet, -5, {{5, 8}}},
        {"tight minus in 58", true, AppData::RESCOM_SEB_NUMBER00, -5, {{12, 0}, {5, 7}}},
        {"plus in 292", false, AppData::RESCOM_SEB_NUMBER00_BLUE, 5, {{11, -1}, {5, 8}}},
        {"tight plus in 292", true, AppData::RESCOM_SEB_NUMBER00_BLUE, 5, {{11, -1}, {5, 7}}},
        {"plus in 296", false, AppData::RESCOM_SEB_NUMBER00_BLUE_2, 5, {{11, -1}, {5, 8}}},
        {"tight: only 292 has a plus", true, AppData::RESCOM_SEB_NUMBER00_BLUE_2, 5, {{5, 0}}},
        {"zero counts as plus", false, AppData::RESCOM_SEB_NUMBER00_BLUE, 0, {{11, -1}, {0, 8}}},
    };
    for (const auto& r : rows) {
        if (r.tight)
            AppData::DrawNumImageTight(g, r.set, r.value, 0, 0);
        else
            AppData::DrawNumImage(g, r.set, r.value, 0, 0);
        EXPECT_EQ(Digits(), r.cells) << r.name;
    }
}

TEST_F(DigitsTest, MoneyAndPriceTags) {
    constexpr int32_t set = AppData::RESCOM_SEB_NUMBER00;
    // A shadowed text minus, the digits, then the gold mark where the footer
    // starts too.
    AppData::DrawNumMoneyImage(g, set, String(u""), -300, String(u"1"), 0, 0, 0, 1);
    EXPECT_EQ(g.Take(),
              (Calls{"text - 1 1 17 #ffffff", "text - 0 0 17 #000000", "image #0 8 0 30 0 8 11",
                     "image #0 16 0 0 0 8 11", "image #0 24 0 0 0 8 11", "image #1 32 0 600 0 7 7",
                     "image #0 32 0 10 0 8 11"}));
    EXPECT_EQ(g.color, int32_t(0xFF000000u));
    AppData::DrawNumMoneyImage(g, kWide, -3, 0, 0);
    EXPECT_EQ(Digits(), (Cellv{{45, 0}, {3, 8}}));

    // Cells one pixel apart, the gap ignored, frame 10 closing; a header only
    // widens a centred tag: 6 cells of 9, less one.
    AppData::DrawNehudaNumImage(g, set, 1500, 0, 0, 5, 1);
    EXPECT_EQ(Digits(), (Cellv{{1, 0}, {5, 9}, {0, 18}, {0, 27}, {10, 36}}));
    AppData::DrawNehudaNumImage(g, set, String(u"12"), 1500, String(u""), 100, 0, 7, 2);
    EXPECT_EQ(Digits(), (Cellv{{1, 74}, {5, 83}, {0, 92}, {0, 101}, {10, 110}}));
}

TEST_F(DigitsTest, CommaFamilies) {
    const struct {
        int64_t value;
        Cellv cells;
    } rows[] = {
        {1234567,
         {{1, 0}, {10, 8}, {2, 12}, {3, 20}, {4, 28}, {10, 36}, {5, 40}, {6, 48}, {7, 56}}},
        {999, {{9, 0}, {9, 8}, {9, 16}}},
        {1000, {{1, 0}, {10, 8}, {0, 12}, {0, 20}, {0, 28}}},
    };
    for (const auto& r : rows) {
        AppData::DrawNumCommaImage(g, com.get(), kCommaSet, AppData::NO_SEB, r.value,
                                   AppData::NO_SEB, 0, 0, 0, 1);
        EXPECT_EQ(Digits(), r.cells) << r.value;
    }
    // Right-anchored: W = 8 x (4 + header + footer) + one comma. Header and
    // footer are frame 0 of their sets; the money form steps past the footer
    // to its gold mark.
    AppData::DrawNumMoneyCommaImage(g, com.get(), kCommaSet, kMark, 1000, kMark, 100, 0, 0, 4);
    EXPECT_EQ(g.Take(), (Calls{"image #1 48 0 500 0 5 5", "image #0 56 0 10 0 8 11",
                               "image #0 64 0 100 0 4 11", "image #0 68 0 0 0 8 11",
                               "image #0 76 0 0 0 8 11", "image #0 84 0 0 0 8 11",
                               "image #1 92 0 500 0 5 5", "image #1 100 0 600 0 7 7"}));
    AppData::DrawNumCommaImage(g, com.get(), kCommaSet, AppData::NO_SEB, 1000, AppData::NO_SEB, 100,
                               0, 0, 2 | 64);  // vertical bits not applied
    EXPECT_EQ(g.calls.front(), "image #0 82 0 10 0 8 11");
    g.Take();
    // No caller passes a negative: it shows the magnitude behind the plain
    // family's minus cell.
    AppData::DrawNumCommaImage(g, com.get(), AppData::RESCOM_SEB_NUMBER00, AppData::NO_SEB, -1234,
                               AppData::NO_SEB, 0, 0, 0, 1);
    EXPECT_EQ(Digits(), (Cellv{{12, 0}, {1, 8}, {10, 16}, {2, 24}, {3, 32}, {4, 40}}));
}

TEST_F(DigitsTest, NothingWithoutTheSet) {
    AppData::DrawNumImage(g, 399, 5, 0, 0);  // an empty slot
    // A damaged set: its digit frames hold no picture.
    SpriteSets::Put(*com, 398, "frames 13\nlayer\n");
    AppData::DrawNumImage(g, 398, 5, 0, 0);
    AppData::DrawNumCommaImage(g, com.get(), 398, AppData::NO_SEB, 1234, AppData::NO_SEB, 0, 0, 0,
                               1);
    GameContext::Current().resCom_ = nullptr;
    AppData::DrawNumMoneyImage(g, AppData::RESCOM_SEB_NUMBER00, 5, 0, 0);
    EXPECT_TRUE(g.calls.empty());
}

}  // namespace
}  // namespace sweetshop::test
