// Tiled, stretched and framed drawing: the wrap modes, ratio and repeat
// tiling, three-piece bars and nine-piece boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/text/SebFixture.h"

namespace sebtest {
namespace {

using Strings = std::vector<std::string>;
using WM = Seb::WrapModes;

// The tests draw small animations, built from text descriptions, into a RecordingCanvas that keeps
// the calls as strings, so positions, cuts and drawing order are compared together. Tile()
// supplies the textured case; filled rectangles, tex=-2, are loaded where no image is needed.
class SebTile : public SebTest {
  protected:
    // One textured 10 x 10 sprite with its source at (20, 30).
    core::Ref<Seb> Tile() {
        auto seb = Load("frames 1\nlayer\nkey 0 tex=0 u=20 v=30 w=10 h=10\n");
        // The animation is given the address of the fixture's own owner, so what Tile() returns
        // must not be drawn after the fixture is gone.
        seb->Resource = &owner;
        return seb;
    }
    FakeOwner owner{1};
};

// Ratio sizes are percentages of the sprite: 250 of 10 pixels is 25, so both axes split into 10,
// 10 and 5. The nine tiles come row by row, which makes index 2 the end of the first row and index
// 8 the corner cut both ways. A DrawImage string lists image, position, source corner and size.
TEST_F(SebTile, RatioAndRepeatCutTheLastRowAndColumn) {
    auto seb = Tile();
    RecordingCanvas ratio;
    seb->DrawRatioLayer(ratio, 100, 200, 250, 250, 0, 0);
    auto images = ratio.Only("DrawImage");
    ASSERT_EQ(images.size(), 9u);
    EXPECT_EQ(images[2], "DrawImage #0 120 200 20 30 5 10");
    EXPECT_EQ(images[8], "DrawImage #0 120 220 20 30 5 5");

    RecordingCanvas repeat;
    // Here 25 and 10 are pixels. The third tile takes 5 source columns for its 5 pixels instead of
    // squeezing all 10 into them.
    seb->DrawRepeatLayer(repeat, 100, 200, 25, 10, 0, 0);
    EXPECT_EQ(repeat.calls,
              (Strings{"DrawImage #0 100 200 20 30 10 10", "DrawImage #0 110 200 20 30 10 10",
                       "DrawImage #0 120 200 20 30 5 10"}));

    // A file's sizes are bounded, not small: one call stops after 131,072 tiles.
    struct Counting : RecordingCanvas {
        // Counting replaces recording, since keeping a string for well over a hundred thousand
        // fills would be wasteful.
        long fills = 0;
        void FillRect(float, float, float, float) override { ++fills; }
        void SetColor(int32_t) override {}
    } counting;
    auto dot = Load("frames 1\nlayer\nkey 0 tex=-2 w=1 h=1\n");
    // Without the bound, 1 x 1 tiles over 30000 x 30000 would need 900 million fills.
    dot->DrawRepeatLayer(counting, 0, 0, 30000, 30000, 0, 0);
    EXPECT_EQ(counting.fills, 131072);
    // 1e30 lies far outside the range of a 32-bit integer, so the tile count must be bounded
    // without relying on the size fitting one. The counter runs on from the call above, which
    // leaves this call at most another 131,072.
    dot->DrawRectLayer(counting, 0, 0, 1e30f, 1e30f, 0, 0, WM::Repeat, WM::Repeat);
    EXPECT_LT(counting.fills, 2 * 131072 + 1);

    RecordingCanvas none;
    // A zero width draws nothing, even with a height of 100.
    seb->DrawRatio(none, 0, 0, 0, 100, 0);
    seb->DrawRepeatLayer(none, 0, 0, 10, 10, 0, 1);  // no such layer
    EXPECT_TRUE(none.calls.empty());
}

// A DrawScaledImage string lists image, target x, y, width, height, then source u, v, width,
// height. Comparing the two sizes tells the modes apart: at width 30 Magnify and Scale both
// stretch the 10 source columns, at width 5 Magnify cuts the source to 5. Clamp draws the sprite
// at its own size and stretches its last column, u = 20 + 9 = 29, over the remaining 20.
TEST_F(SebTile, WrapModesFillARectangle) {
    struct Case {
        const char* what;
        // Pixels, except under Ratio, where 150 means 150 per cent and gives 15; a negative size
        // takes the sprite's own.
        float width, height;
        WM h, v;
        Strings calls;
    } cases[] = {
        {"repeat",
         30,
         10,
         WM::Repeat,
         WM::Repeat,
         {"DrawScaledImage #0 100 200 10 10 20 30 10 10",
          "DrawScaledImage #0 110 200 10 10 20 30 10 10",
          "DrawScaledImage #0 120 200 10 10 20 30 10 10"}},
        {"magnify",
         30,
         10,
         WM::Magnify,
         WM::Repeat,
         {"DrawScaledImage #0 100 200 30 10 20 30 10 10"}},
        {"magnify cut",
         5,
         10,
         WM::Magnify,
         WM::Repeat,
         {"DrawScaledImage #0 100 200 5 10 20 30 5 10"}},
        {"scale", 30, 10, WM::Scale, WM::Repeat, {"DrawScaledImage #0 100 200 30 10 20 30 10 10"}},
        {"clamp",
         30,
         10,
         WM::Clamp,
         WM::Clamp,
         {"DrawScaledImage #0 100 200 10 10 20 30 10 10",
          "DrawScaledImage #0 110 200 20 10 29 30 1 10"}},
        {"ratio", 150, 10, WM::Ratio, WM::Repeat, {"DrawScaledImage #0 100 200 15 10 20 30 10 10"}},
        {"clamp both",
         30,
         30,
         WM::Clamp,
         WM::Clamp,
         {"DrawScaledImage #0 100 200 10 10 20 30 10 10",
          "DrawScaledImage #0 110 200 20 10 29 30 1 10",
          "DrawScaledImage #0 100 210 10 20 20 39 10 1",
          "DrawScaledImage #0 110 210 20 20 29 39 1 1"}},
        {"own size",
         -1,
         -1,
         WM::Repeat,
         WM::Scale,
         {"DrawScaledImage #0 100 200 10 10 20 30 10 10"}},
    };
    auto seb = Tile();
    for (const Case& c : cases) {
        RecordingCanvas g;
        seb->DrawRectLayer(g, 100, 200, c.width, c.height, 0, 0, c.h, c.v);
        EXPECT_EQ(g.calls, c.calls) << c.what;
    }
    // A filled rectangle fills the tiles in its colour; a local matrix brackets the call.
    auto fill = Load("frames 1\nlayer\nkey 0 tex=-2 x=1 w=4 h=4 color=ff00ff00\n");
    RecordingCanvas g;
    // With a local matrix the origin 100, 200 goes to BeginLocal and the tiles are given relative
    // to it. They start at the sprite's own x of 1, and the second is cut to 6 - 4 = 2 pixels.
    g.localMatrix = true;
    fill->DrawRect(g, 100, 200, 6.0f, 4.0f, 0, WM::Repeat, WM::Repeat);
    EXPECT_EQ(g.calls, (Strings{"BeginLocal 100 200", "SetColor ff00ff00", "FillRect 1 0 4 4",
                                "SetColor ff00ff00", "FillRect 5 0 2 4", "EndLocal"}));
}

// Frames 0 to 8 of a nine-piece box of filled rectangles, corners 8 x 8,
// edges 4 long; frames 0, 1 and 2 also serve as a three-piece bar.
core::Ref<Seb> Box(int headX) {
    std::string text = "frames 9\nlayer\n";
    // Read three by three, the tables give the rows of the box: columns 8, 4, 8 wide and rows 8,
    // 4, 8 high.
    const int w[9] = {8, 4, 8, 8, 4, 8, 8, 4, 8}, h[9] = {8, 8, 8, 4, 4, 4, 8, 8, 8};
    for (int f = 0; f < 9; ++f)
        text += "key " + std::to_string(f) + " tex=-2 x=" + std::to_string(f == 0 ? headX : 0) +
                " w=" + std::to_string(w[f]) + " h=" + std::to_string(h[f]) + "\n";
    return Load(text);
}

// The ends keep their 8 pixels and the 4-pixel middle is repeated between them, drawn before the
// ends.
TEST_F(SebTile, ThreePiecesAlongAWidth) {
    RecordingCanvas widened;
    // A width of 10 cannot hold two 8-pixel ends, so the bar grows to 16: the tail starts at 108,
    // not at 102, and no middle is left.
    Box(0)->DrawHorizontal(widened, 100, 200, 10, 0);
    EXPECT_EQ(widened.Only("FillRect"), (Strings{"FillRect 100 200 8 8", "FillRect 108 200 8 8"}));

    RecordingCanvas bar;
    Box(0)->DrawHorizontal(bar, 100, 200, 24, 0);
    EXPECT_EQ(bar.Only("FillRect"), (Strings{"FillRect 108 200 4 8", "FillRect 112 200 4 8",
                                             "FillRect 100 200 8 8", "FillRect 116 200 8 8"}));

    // Ends outside the span: the middle covers the whole width.
    RecordingCanvas outside;
    // A head at x=-8 ends exactly where the span begins, so it lands at 92 and the tail moves out
    // to 108, the end of the span.
    Box(-8)->DrawHorizontal(outside, 100, 200, 8, 0);
    EXPECT_EQ(outside.Only("FillRect"), (Strings{"FillRect 100 200 4 8", "FillRect 104 200 4 8",
                                                 "FillRect 92 200 8 8", "FillRect 108 200 8 8"}));
}

// At 16 x 16 the corners use up both axes, leaving two rows of head and tail with no middles.
TEST_F(SebTile, NinePieceFrameBoxWithoutInnerSpaceDrawsOnlyTheRows) {
    RecordingCanvas g;
    Box(0)->DrawRect(g, 100, 200, 16, 16, 0);
    EXPECT_EQ(g.Only("FillRect"), (Strings{"FillRect 100 200 8 8", "FillRect 108 200 8 8",
                                           "FillRect 100 208 8 8", "FillRect 108 208 8 8"}));
    RecordingCanvas inner;
    // At 20 x 20 a 4 x 4 space remains: one tile each for left edge, centre and right edge, then
    // two rows of middle, head and tail.
    Box(0)->DrawRect(inner, 100, 200, 20, 20, 0);
    EXPECT_EQ(inner.Only("FillRect").size(), 3u + 6u);  // edges and centre, rows
}

TEST_F(SebTile, NinePieceLayerBoxPlacesPiecesByTheirOwnOffsets) {
    // One frame, nine layers authored as a 20 x 20 box.
    const char* layers[9] = {"x=0 y=0 w=8 h=8",  "x=8 y=0 w=4 h=8",  "x=12 y=0 w=8 h=8",
                             "x=0 y=8 w=8 h=4",  "x=8 y=8 w=4 h=4",  "x=12 y=8 w=8 h=4",
                             "x=0 y=12 w=8 h=8", "x=8 y=12 w=4 h=8", "x=12 y=12 w=8 h=8"};
    std::string text = "frames 1\n";
    for (const char* l : layers)
        text += std::string("layer\nkey 0 tex=-2 ") + l + "\n";
    auto seb = Load(text);
    RecordingCanvas g;
    // Growing from 20 to 24 shifts the right column from 12 to 16 and the bottom row likewise,
    // while the middles stay at 8 and repeat. The 8 x 8 inside takes two tiles per edge and four
    // in the centre, and the whole order is compared, not just the set.
    seb->DrawRectLayer(g, 100, 200, 24, 24, 0, 0);
    EXPECT_EQ(g.Only("FillRect"),
              (Strings{// left edge, centre, right edge
                       "FillRect 100 208 8 4", "FillRect 100 212 8 4", "FillRect 108 208 4 4",
                       "FillRect 112 208 4 4", "FillRect 108 212 4 4", "FillRect 112 212 4 4",
                       "FillRect 116 208 8 4", "FillRect 116 212 8 4",
                       // top row: middle, head, tail
                       "FillRect 108 200 4 8", "FillRect 112 200 4 8", "FillRect 100 200 8 8",
                       "FillRect 116 200 8 8",
                       // bottom row
                       "FillRect 108 216 4 8", "FillRect 112 216 4 8", "FillRect 100 216 8 8",
                       "FillRect 116 216 8 8"}));
}

// Across the bar's width the ends stay 8 wide and the middle is tiled twice; down its height all
// pieces stretch from 8 to 16, with their source rectangles unchanged.
TEST_F(SebTile, ThreePieceLayerRectsScaleTheEndsAcross) {
    auto seb = Load(
        "frames 1\nlayer\nkey 0 tex=0 x=0 y=0 w=8 h=8\nlayer\nkey 0 tex=0 u=8 x=8 w=4 h=8\n"
        "layer\nkey 0 tex=0 u=12 x=12 w=8 h=8\n");
    seb->Resource = &owner;
    RecordingCanvas g;
    seb->DrawHorizontalRectLayer(g, 100, 200, 24, 16, 0, 0);
    EXPECT_EQ(g.calls, (Strings{"DrawScaledImage #0 108 200 4 16 8 0 4 8",
                                "DrawScaledImage #0 112 200 4 16 8 0 4 8",
                                "DrawScaledImage #0 100 200 8 16 0 0 8 8",
                                "DrawScaledImage #0 116 200 8 16 12 0 8 8"}));
}

}  // namespace
}  // namespace sebtest
