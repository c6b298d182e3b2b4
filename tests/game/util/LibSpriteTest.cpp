// Meters, sprite numbers, tiled pieces and scaled frames against synthetic
// animations of known sizes, on a recording canvas.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/resource/ResourceManager.h"
#include "game/state/AppData.h"
#include "tests/SourceTree.h"
#include "tests/framework/text/SebFixture.h"
#include "tests/game/util/LibFixture.h"

namespace sweetshop::test {
namespace {

using L = install::Lib;
using game::util::SpriteSource;
using game::util::YesNo;
using sebtest::FakeOwner;
using sebtest::RecordingCanvas;
using Calls = std::vector<std::string>;

// One glyph per frame (layer 0), glyph k cut from u = 10 k; widths by frame.
std::string Glyphs(int frames, int w, int h,
                   std::initializer_list<std::pair<int, int>> widths = {}) {
    // Builds the text description that sebtest::Load reads, with one key for each frame. A pair in
    // widths replaces the default width of its frame, while u stays 10 * f, so a drawn glyph can
    // be traced to its frame.
    std::string t = "frames " + std::to_string(frames) + "\nlayer\n";
    for (int f = 0; f < frames; ++f) {
        int fw = w;
        for (auto [frame, width] : widths)
            if (frame == f)
                fw = width;
        t += "key " + std::to_string(f) + " tex=0 u=" + std::to_string(10 * f) +
             " w=" + std::to_string(fw) + " h=" + std::to_string(h) + "\n";
    }
    return t;
}

// The frame each DrawImage came from (u / 10) and its x, in call order.
std::vector<std::pair<int, int>> Glyphs(const RecordingCanvas& g) {
    std::vector<std::pair<int, int>> out;
    for (const auto& c : g.Only("DrawImage")) {
        float x, y, u, v, w, h;
        // A call "DrawImage #0 100 0 90 0 6 9" yields {9, 100}: u = 90 names frame 9 and x is 100.
        std::sscanf(c.c_str(), "DrawImage #0 %f %f %f %f %f %f", &x, &y, &u, &v, &w, &h);
        out.emplace_back(int(u) / 10, int(x));
    }
    return out;
}

// Installs a common resource set whose digits have known sizes, so the cases can work out
// positions by hand.
class SpriteTest : public LibTest {
  protected:
    void SetUp() override {
        tovel::common::cfg::Config::PRINT = false;
        // The statics are shared by the whole process, so they are reset before loading and again
        // in TearDown.
        tovel::vanta::ui::Seb::ResetStatics();
        // Eleven frames of 5 by 7: the digits, then the minus as frame 10.
        small = sebtest::Load(Glyphs(11, 5, 7));
        // Sixteen frames of 6 by 9. Frame 10 is the unit, 12 wide, and frame 11 the comma, 3 wide;
        // the cases below find plus at 14 and minus at 15.
        comma = sebtest::Load(Glyphs(16, 6, 9, {{10, 12}, {11, 3}}));
        // The common set as the boot loads it: the digits at 390 to 394.
        auto common = core::New<tovel::vanta::ui::ResourceManager>();
        // 395 slots make 394 the last index; the slots below 390 stay empty.
        common->seb = tovel::vanta::ui::ResourceManager::SebArray(395);
        common->seb[390] = common->seb[391] = small;
        common->seb[392] = common->seb[393] = common->seb[394] = comma;
        common->img = owner.GetImages();
        game::state::AppData::Context().resCom_ = common;
    }
    void TearDown() override {
        // Drops the common set, so that a later case cannot draw with these digits.
        game::state::AppData::Context().resCom_ = nullptr;
        tovel::vanta::ui::Seb::ResetStatics();
    }

    // A resource set as the routines read it.
    struct Set {
        core::JArray<Ref<tovel::vanta::ui::Seb>> seb;
        tovel::vanta::ui::SebImages img;
    };
    Set MakeSet(std::initializer_list<std::string> descriptions) {
        Set s{core::JArray<Ref<tovel::vanta::ui::Seb>>(int32_t(descriptions.size())),
              owner.GetImages()};
        int32_t i = 0;
        // The position in the list becomes the index that the drawing routines are given.
        for (const auto& d : descriptions)
            s.seb[i++] = sebtest::Load(d);
        return s;
    }

    FakeOwner owner{1};
    Ref<tovel::vanta::ui::Seb> small, comma;
    RecordingCanvas g;
};

TEST_F(SpriteTest, Meters) {
    // Layer 0 is the frame and layer 1 the bar. The third layer is there to show that the meter
    // leaves it out.
    auto set =
        MakeSet({"frames 1\nlayer\nkey 0 tex=0 x=1 y=2 w=50 h=8\n"
                 "layer\nkey 0 tex=0 x=3 y=4 u=10 v=20 w=41 h=6\n"
                 "layer\nkey 0 tex=0 w=99 h=99\n",
                 "frames 1\nlayer\nkey 0 tex=0 w=50 h=8\nlayer\nkey 0 tex=0 x=3 u=10 w=40 h=20\n"});
    // The bar lands at 100 + 3, 200 + 4. Its width is 41 * 50 / 100 = 20.5, cut to 20, and ratios
    // outside 0 to 100 are held to the ends, giving 0 and 41.
    const std::pair<int, const char*> rows[] = {
        {-20, "DrawImage #0 103 204 10 20 0 6"},
        {50, "DrawImage #0 103 204 10 20 20 6"},  // 41 pixels at 50%
        {150, "DrawImage #0 103 204 10 20 41 6"},
    };
    for (auto [ratio, bar] : rows) {
        g.calls.clear();
        L::DrawMater(g, set, 0, 100, 200, ratio);
        EXPECT_EQ(g.calls, (Calls{"DrawImage #0 101 202 0 0 50 8", bar})) << ratio;
    }
    g.calls.clear();
    L::DrawMaterReverse(g, set, 1, 0, 0, 25);  // the left 10 source pixels, 30 pixels in
    L::DrawMaterV(g, set, 1, 0, 0, 25);        // 5 of 20 rows, at the bottom
    // The filter keeps calls whose x starts with 3, that is 33 and 3, and so drops the frame
    // layers drawn at 0.
    EXPECT_EQ(g.Only("DrawImage #0 3"),
              (Calls{"DrawImage #0 33 0 10 0 10 20", "DrawImage #0 3 15 10 0 40 5"}));
}

TEST_F(SpriteTest, SmallNumbers) {
    // Zero still draws one digit.
    L::DrawMiniNum(g, 0, 10, 20, 0);
    EXPECT_EQ(Glyphs(g), (std::vector<std::pair<int, int>>{{0, 10}}));
    g.calls.clear();
    L::DrawMiniNum(g, -7, 10, 20, 0);
    // The minus takes one glyph's width, so the 7 stands 5 pixels further on.
    EXPECT_EQ(Glyphs(g), (std::vector<std::pair<int, int>>{{10, 10}, {7, 15}}));
    g.calls.clear();
    // Three glyphs of 5 are 15 wide, so the number starts at 100 - 15 = 85.
    L::DrawMiniNum(g, 123, 100, 20, 4 | 64);  // right and bottom: ends at x, sits on y
    EXPECT_EQ(Glyphs(g), (std::vector<std::pair<int, int>>{{1, 85}, {2, 90}, {3, 95}}));
    EXPECT_NE(g.calls[0].find(" 13 "), std::string::npos);  // y - h
}

TEST_F(SpriteTest, CommaNumbers) {
    using G = std::vector<std::pair<int, int>>;
    auto draw = [&](int64_t v, YesNo plus, YesNo unit, YesNo minus, YesNo sign) {
        g.calls.clear();
        auto r = L::DrawCommaNum(g, v, 100, 0, 0, plus, unit, minus, sign);
        auto glyphs = Glyphs(g);
        // Sorted by x, because the expectations list glyphs from left to right whatever order they
        // were drawn in.
        std::stable_sort(glyphs.begin(), glyphs.end(),
                         [](auto a, auto b) { return a.second < b.second; });
        return std::make_pair(glyphs, r);
    };
    const auto Y = YesNo::YES, N = YesNo::NO;
    EXPECT_EQ(draw(999, N, N, Y, Y).first, (G{{9, 100}, {9, 106}, {9, 112}}));
    // The digits stay 6 apart at 100, 106, 112 and 118. The comma at 104 overlaps its neighbours
    // and takes no room of its own.
    EXPECT_EQ(draw(1000, N, N, Y, Y).first, (G{{1, 100}, {11, 104}, {0, 106}, {0, 112}, {0, 118}}));
    EXPECT_EQ(draw(0, Y, N, Y, Y).first, (G{{14, 100}, {0, 106}}));
    // With both plus and minus off, a negative number shows its digits alone; either flag is
    // enough to bring out the minus glyph.
    EXPECT_EQ(draw(-5, N, N, N, Y).first, (G{{5, 100}}));
    EXPECT_EQ(draw(-5, Y, N, N, Y).first, (G{{15, 100}, {5, 106}}));
    EXPECT_EQ(draw(-5, N, N, Y, Y).first, (G{{15, 100}, {5, 106}}));
    EXPECT_EQ(draw(-5, Y, N, Y, N).first, (G{{5, 100}}));  // sign NO: never a sign glyph

    // The returned span, with and without the unit, and centred.
    EXPECT_EQ(draw(42, N, N, Y, Y).second, (std::array{100, 112}));
    EXPECT_EQ(draw(42, N, Y, Y, Y).second, (std::array{100, 124}));
    g.calls.clear();
    EXPECT_EQ(L::DrawCommaNum(g, 42, 100, 0, 2, N, Y), (std::array{88, 112}));

    // The two money examples, glyph by glyph from the left.
    g.calls.clear();
    L::DrawMoney(g, -1234567, 0, 0, 0, N);
    auto glyphs = Glyphs(g);
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](auto a, auto b) { return a.second < b.second; });
    std::vector<int> frames;
    for (auto [f, x] : glyphs)
        frames.push_back(f);
    // Minus, then commas counted in threes from the right, 1,234,567, and the unit glyph last.
    EXPECT_EQ(frames, (std::vector<int>{15, 1, 11, 2, 3, 4, 11, 5, 6, 7, 10}));
    g.calls.clear();
    L::DrawMoney(g, 123456, 0, 0, 0, Y);
    glyphs = Glyphs(g);
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](auto a, auto b) { return a.second < b.second; });
    frames.clear();
    for (auto [f, x] : glyphs)
        frames.push_back(f);
    // A positive amount gets the plus glyph when the last argument is YES.
    EXPECT_EQ(frames, (std::vector<int>{14, 1, 2, 3, 11, 4, 5, 6, 10}));
    // The sign glyph sits a pixel lower, commas six.
    EXPECT_NE(g.calls[0].find("DrawImage #0 0 1 140"), std::string::npos) << g.calls[0];
}

TEST_F(SpriteTest, BarsRepeatsAndScaledFrames) {
    // Entry 0 holds a left end 4 wide, a middle piece of 10 and a right end of 5 as its three
    // frames. Entry 1 is a tile for repeating, and entry 2 has a flipped layer, a plain one and
    // one with a negative tex.
    auto set =
        MakeSet({"frames 3\nlayer\nkey 0 tex=0 x=1 w=4 h=6\nkey 1 tex=0 u=10 w=10 h=6\n"
                 "key 2 tex=0 u=30 w=5 h=6\n",
                 "frames 1\nlayer\nkey 0 tex=0 y=2 u=50 w=10 h=3\n",
                 "frames 2\nlayer\nkey 0 tex=0 x=2 y=4 w=8 h=6 ru=1\nlayer\nkey 0 tex=0 w=1 h=1\n"
                 "layer\nkey 0 tex=-2 w=3 h=3\n"});
    L::DrawWide(g, set, 0, 0, 0, 6);  // narrower than both ends: they touch
    EXPECT_EQ(g.calls, (Calls{"DrawImage #0 1 0 0 0 4 6", "DrawImage #0 4 0 30 0 5 6"}));
    g.calls.clear();
    // Centring moves the start to 100 - 16 = 84, and the left end's own x of 1 puts it at 85. The
    // middle fills 24 pixels from 88 as 10 + 10 + 4, the last piece cut, and the right end follows
    // at 112.
    L::DrawWide(g, set, 0, 100, 0, 33, 2);  // 4 + 24 + 5, centred
    EXPECT_EQ(g.calls, (Calls{"DrawImage #0 85 0 0 0 4 6", "DrawImage #0 88 0 10 0 10 6",
                              "DrawImage #0 98 0 10 0 10 6", "DrawImage #0 108 0 10 0 4 6",
                              "DrawImage #0 112 0 30 0 5 6"}));
    g.calls.clear();
    // 25 is two whole tiles and one cut to 5; the y of 2 comes from the tile itself.
    L::DrawRepeat(g, set, 1, 0, 0, 25);
    EXPECT_EQ(g.calls, (Calls{"DrawImage #0 0 2 50 0 10 3", "DrawImage #0 10 2 50 0 10 3",
                              "DrawImage #0 20 2 50 0 5 3"}));
    g.calls.clear();
    L::DrawScaleSeb(g, set, 10, 20, 2, 2, 2.f);  // frame = frame count: nothing
    EXPECT_TRUE(g.calls.empty());
    // The layer's offset is scaled as well as its size: x is 10 + 2 * 2 = 14, y is 20 + 4 * 3 =
    // 32, and 8 by 6 becomes 16 by 18. The flip is set back to 0 before the next layer, which
    // would otherwise be drawn flipped.
    L::DrawScaleSeb(g, set, 10, 20, 2, 0, 7, 2.f,
                    3.f);  // layer past the three: all (the shape skipped)
    EXPECT_EQ(g.calls, (Calls{"SetFlipMode 1", "DrawScaledImage #0 14 32 16 18 0 0 8 6",
                              "SetFlipMode 0", "DrawScaledImage #0 10 20 2 3 0 0 1 1"}));
    g.calls.clear();
    // A layer number that exists draws that layer alone; layer 1 has no flip, so no mode is set.
    L::DrawScaleSeb(g, set, 0, 0, 2, 0, 1, 1.f, 1.f);
    EXPECT_EQ(g.calls, (Calls{"DrawScaledImage #0 0 0 1 1 0 0 1 1"}));
}

TEST_F(SpriteTest, TheCommonSetsDigitDescriptionsCarryTheirFrames) {
    // Unlike the synthetic sets above, these are the project's own descriptions, and the pairs
    // give the frame count each index must have.
    const std::pair<int, int> sets[] = {{390, 10}, {391, 11}, {392, 12}, {393, 15}, {394, 16}};
    for (auto [index, frames] : sets) {
        SCOPED_TRACE(index);
        const auto dir = sweetshop::SourceTree() / "content/com/seb";
        std::ifstream file(dir / (std::to_string(index) + ".txt"));
        ASSERT_TRUE(file) << index;
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        auto seb = sebtest::Load(text);
        EXPECT_EQ(seb->GetMaxFrame(), frames);
        // Each digit needs a visible width in layer 0, as the number routines place glyphs by it.
        for (int f = 0; f < 10; ++f)
            EXPECT_GT(seb->GetSprite(f, 0)[tovel::vanta::ui::Seb::SP_W], 0) << f;
    }
}

}  // namespace
}  // namespace sweetshop::test
