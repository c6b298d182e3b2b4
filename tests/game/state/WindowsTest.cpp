// The titled window, the three boxes and the command buttons on a recording
// painter, over synthetic common sprites.

#include "framework/text/TextFormat.h"
#include "tests/framework/app/FormTestSupport.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::form::FormBase;

// Draws windows, boxes and command buttons onto a recording painter and compares the exact calls,
// in order, with literal lists. The fixture puts small sprite sets into the current GameContext,
// where the AppData drawing functions find their pictures. Source coordinates and texture numbers
// in a recorded image call therefore tell which set and frame was used. Take() hands over the
// recording and empties it, while Only() just filters it.
class WindowsTest : public StateTest {
  protected:
    // Cells() lays its frames 10 pixels apart, so frame n shows up in a recorded call with source
    // x = 10 * n. Corners and window background use texture 0. The title bar, the black corners
    // and the finger use texture 1.
    WindowsTest() {
        auto com = SpriteSets::Make(400);
        SpriteSets::Put(*com, AppData::RESCOM_SEB_WINDOW_BACK00,
                        "frames 1\nlayer\nkey 0 tex=0 u=0 v=0 w=30 h=30\n");
        // The bar starts at 2,40 instead of 0,0, so a draw that loses the source offset shows in
        // the recording.
        SpriteSets::Put(*com, AppData::RESCOM_SEB_TITLEBAR,
                        "frames 1\nlayer\nkey 0 tex=1 u=2 v=40 w=238 h=16\n");
        SpriteSets::Put(*com, AppData::RESCOM_SEB_WINDOW_CORNER_MIDDLE, SpriteSets::Cells(8, 4, 4));
        SpriteSets::Put(*com, AppData::RESCOM_SEB_WNDCORNER_CHARAMAKE, SpriteSets::Cells(8, 6, 6));
        SpriteSets::Put(*com, AppData::RESCOM_SEB_WNDCORNER_CHARAMAKE_BLACK,
                        SpriteSets::Cells(4, 6, 6, 1));
        SpriteSets::Put(*com, AppData::RESCOM_SEB_FINGER_L, SpriteSets::Cells(2, 9, 7, 1));
        GameContext::Current().resCom_ = com;
    }
    RecordingPainter g;
};

TEST_F(WindowsTest, TitledWindowLayers) {
    // The window is centred in the 240 wide view: (240 - 200) / 2 = 20. Its top is 12 below the
    // centred position: (216 - 120) / 2 + 12 = 60. Seven 30 pixel tiles cover 210, and the clip
    // cuts the last one at 220. Only one row of tiles is laid; the plain fill shows below it.
    AppData::DrawWindow(g, 200, 120, 0, String(u"Shop"));
    EXPECT_EQ(g.Take(), (Calls{
                            "rect 19 58 201 122 #4d3e38",
                            "fill 20 59 200 119 #feeedd",
                            "clip 20 60 200 120",
                            "image #0 20 60 0 0 30 30",
                            "image #0 50 60 0 0 30 30",
                            "image #0 80 60 0 0 30 30",
                            "image #0 110 60 0 0 30 30",
                            "image #0 140 60 0 0 30 30",
                            "image #0 170 60 0 0 30 30",
                            "image #0 200 60 0 0 30 30",
                            "/clip",
                            "rect 20 59 199 120 #ba8055",
                            "rect 20 59 198 119 #e7b280",
                            "image #1 21 60 2 40 198 16",  // W - 2 of the bar
                            "fill 20 76 198 1 #ba8055",
                            "fill 20 77 198 1 #aa7d65",
                            "text Shop 108 62 17 #f5fff1",
                        }));
    // The third number moves the window vertically and the last one is the x the title is centred
    // on. The top is (216 - 50) / 2 + 12 - 14 = 81, with the title 2 below it at 83 and the outer
    // frame 2 above it at 79. "ab" is 12 wide, so it starts at 150 - 6 = 144.
    AppData::DrawWindow(g, 100, 50, -14, String(u"ab"), 150);
    EXPECT_EQ(g.Only("text"), (Calls{"text ab 144 83 17 #f5fff1"}));
    EXPECT_EQ(g.calls[0], "rect 69 79 101 52 #4d3e38");
}

TEST_F(WindowsTest, PicturelessFramesOfADamagedSetDrawNothing) {
    auto& com = *GameContext::Current().resCom_;
    // One frame with a layer but no key is a set that loads and yet has no picture to draw.
    for (int32_t set : {AppData::RESCOM_SEB_TITLEBAR, AppData::RESCOM_SEB_WINDOW_CORNER_MIDDLE})
        SpriteSets::Put(com, set, "frames 1\nlayer\n");
    AppData::DrawWindow(g, 200, 120, 0, String(u"Shop"));
    // The background tiles come from texture 0, so filtering on #1 singles out the title bar.
    EXPECT_TRUE(g.Only("image #1").empty());
    AppData::DrawBox(g, 10, 20, 60, 50);
    EXPECT_FALSE(g.calls.empty());
}

TEST_F(WindowsTest, BoxesAndTheirCorners) {
    // The four numbers are left, top, right and bottom, and the outer lines lie on the right and
    // bottom values themselves. The fill is inset by 2: 60 - 10 - 2 = 48 wide and 50 - 20 - 2 = 28
    // high. Lines stop 4 short of each end to leave room for the corners, which go clockwise from
    // the top left with frames 0 to 3.
    AppData::DrawBox(g, 10, 20, 60, 50);
    EXPECT_EQ(g.Take(), (Calls{
                            "fill 12 22 48 28 #fef9ed",
                            "line 14 20 56 20 #dcab8c",
                            "line 14 50 56 50 #dcab8c",
                            "line 10 24 10 46 #dcab8c",
                            "line 60 24 60 46 #dcab8c",
                            "line 14 21 56 21 #fde3cf",
                            "line 14 49 56 49 #fde3cf",
                            "line 11 24 11 46 #fde3cf",
                            "line 59 24 59 46 #fde3cf",
                            "image #0 10 20 0 0 4 4",
                            "image #0 56 20 10 0 4 4",
                            "image #0 56 46 20 0 4 4",
                            "image #0 10 46 30 0 4 4",
                        }));
    // Corners less than 3 apart: no fill area, the lines and corners stay.
    AppData::DrawBox(g, 10, 20, 12, 21, 4);
    auto calls = g.Take();
    // The width is 12 - 10 - 2 = 0, and the height 21 - 20 - 2 = -1 is raised to 0.
    EXPECT_EQ(calls.front(), "fill 12 22 0 0 #fef9ed");
    // One fill, eight lines and four corners: the number of calls does not depend on the size.
    EXPECT_EQ(calls.size(), 13u);
    EXPECT_EQ(calls[9], "image #0 10 20 40 0 4 4");  // frames from head 4

    // Here right and bottom are exclusive, unlike in DrawBox: the fill is 60 - 10 = 50 wide and
    // the outer lines sit at 59 and 49. The lines start 6 in, the size of these corners.
    AppData::DrawBox_Type2(g, 10, 20, 60, 50, 4);
    EXPECT_EQ(g.Take(), (Calls{
                            "fill 10 20 50 30 #f9f9f7",
                            "line 16 20 53 20 #9fb7cf",
                            "line 16 49 53 49 #9fb7cf",
                            "line 10 26 10 43 #9fb7cf",
                            "line 59 26 59 43 #9fb7cf",
                            "line 16 21 53 21 #dfe7ef",
                            "line 16 48 53 48 #dfe7ef",
                            "line 11 26 11 43 #dfe7ef",
                            "line 58 26 58 43 #dfe7ef",
                            "image #0 10 20 40 0 6 6",
                            "image #0 60 20 50 0 6 6",
                            "image #0 60 50 60 0 6 6",
                            "image #0 10 50 70 0 6 6",
                        }));
    AppData::DrawGrayBox(g, 10, 20, 60, 50);
    calls = g.Take();
    EXPECT_EQ(calls[0], "fill 10 20 50 30 #969696");
    EXPECT_EQ(calls[1], "line 16 20 53 20 #646464");
    EXPECT_EQ(calls[5], "line 16 21 53 21 #8c8c8c");
    // Same geometry as DrawBox_Type2, but the corners come from the black set on texture 1,
    // starting at its frame 0.
    EXPECT_EQ(calls[9], "image #1 10 20 0 0 6 6");
    EXPECT_EQ(calls[12], "image #1 10 50 30 0 6 6");
}

// Adds two stacked forms, because a button's look depends on whether the form it belongs to is the
// top one.
class CommandTest : public WindowsTest {
  protected:
    CommandTest() {
        // The push order decides the stack, so top has to come last.
        for (auto& f : {below, top})
            manager.Push(f);
        manager.Execute();
    }
    formtest::FormManagerBase manager;
    // Member initialisers run before the constructor body, so both forms exist when they are
    // pushed.
    Ref<FormBase> below = core::New<FormBase>(2), top = core::New<FormBase>(4);
};

TEST_F(CommandTest, ButtonFillTextFingerAndArea) {
    using R = AppData::Rect4;
    // Centred on x, the top form: pink fill, the selection colour, the finger
    // at frame 7 mod 2.
    EXPECT_EQ(AppData::DrawCommand(g, String(u"ABC"), 100, 50, 18, true, 3, true, top.get(), 7),
              (R{84, 48, 32, 16}));
    // "ABC" is 18 wide and centred on 100, so it starts at 91. The padding of 3 gives a fill from
    // 88, 18 + 6 = 24 wide, and the returned area is 4 wider on each side and 1 taller above and
    // below. The finger sits 7 right of the fill's right edge and 7 below its top: 112 + 7 = 119,
    // 49 + 7 = 56.
    EXPECT_EQ(g.Take(), (Calls{"fill 88 49 24 14 #f9919c", "text ABC 91 50 17 #000000",
                               "image #1 119 56 10 0 9 7"}));
    // Not on top: neither fill nor finger, the same area.
    g.color = int32_t(0xFF123456);
    EXPECT_EQ(AppData::DrawCommand(g, String(u"ABC"), 100, 50, 18, true, 3, true, below.get(), 7),
              (R{84, 48, 32, 16}));
    EXPECT_EQ(g.Take(), (Calls{"text ABC 91 50 17 #123456"}));
    // Grey text stays grey on the fill; the green twin, its own select colour.
    g.color = AppData::COLOR_COMMAND_GRAY;
    // Anchor 17 takes x as the left edge, where 18 centred on it. With no padding the fill is as
    // wide as the text.
    AppData::DrawCommand2(g, String(u"AB"), 0, 0, 17, true, 0, false, top.get(), 0);
    EXPECT_EQ(g.Take(), (Calls{"fill 0 -1 12 14 #6bd273", "text AB 0 0 17 #808080"}));
    // Gray would win over the selection colour, as the call before shows, so it has to go before
    // the colour argument can be seen.
    g.color = 0;
    AppData::DrawCommand2(g, String(u"AB"), 0, 0, 17, true, 0, false, top.get(), 0, 0xFF00FF00);
    EXPECT_EQ(g.Only("text"), (Calls{"text AB 0 0 17 #00ff00"}));
    // Only() left the calls in place; they must be dropped before the next exact comparison.
    g.Take();

    // A format moves, re-anchors and resizes the text outside Japanese only.
    g.color = 0;
    // In order: font size 9, x + 5, y - 2, anchor 4.
    tovel::vanta::ui::TextFormat lf(String(u"9,+5,-2,4"));
    EXPECT_EQ(
        AppData::DrawCommand(&lf, g, String(u"ABC"), 100, 50, 18, false, 3, false, top.get(), 0, 0),
        (R{84, 48, 32, 16}));
    // Stays in force for the rest of the test, so the later format applies too.
    English();
    EXPECT_EQ(
        AppData::DrawCommand(&lf, g, String(u"ABC"), 100, 50, 18, true, 3, false, top.get(), 0, 0),
        (R{80, 46, 32, 13}));
    // The first call ignored the format. In the second, the anchor point is 105,48 and the text
    // ends there: 105 - 18 = 87. The fill height follows the font, 9 + 2 = 11 instead of 12 + 2 =
    // 14, and the area is 11 + 2 = 13 high. The font is set before the fill and put back to 12
    // after the text, so later drawing is unaffected.
    EXPECT_EQ(g.Take(), (Calls{"text ABC 91 50 17 #000000", "font 9", "fill 84 47 24 11 #f9919c",
                               "text ABC 87 48 17 #000000", "font 12"}));
    tovel::vanta::ui::TextFormat same(String(u"12,+5"));
    AppData::DrawCommand(&same, g, String(u"A"), 100, 50, 17, false, 0, false, top.get(), 0, 0);
    EXPECT_EQ(g.Take(), (Calls{"text A 105 50 17 #000000"}));  // no size change to undo
}

TEST_F(CommandTest, FixedWidthRowFillsWhileActiveEvenBelowTheTop) {
    using R = AppData::Rect4;
    // This overload takes a row width in place of an anchor. The fill covers the whole row from
    // one pixel above y, and the returned area equals the fill with no extra margin. A form below
    // the top loses the finger but keeps the fill.
    EXPECT_EQ(AppData::DrawCommand(g, String(u"row"), 20, 40, 100, 2, true, true, below.get(), 3),
              (R{20, 39, 100, 14}));
    EXPECT_EQ(g.Take(),
              (Calls{"fill 20 39 100 14 #f5b569", "textbox row 20 40 100 12 0 2 #000000"}));
    g.color = AppData::COLOR_COMMAND_GRAY;
    EXPECT_EQ(AppData::DrawCommand2(g, String(u"row"), 20, 40, 100, 1, true, true, top.get(), 3),
              (R{20, 39, 100, 14}));
    // Both variants share this fill colour. The finger follows the row's right edge, 20 + 100 + 7
    // = 127, and frame 3 mod 2 picks the second picture.
    EXPECT_EQ(g.Take(), (Calls{"fill 20 39 100 14 #f5b569", "textbox row 20 40 100 12 0 1 #808080",
                               "image #1 127 46 10 0 9 7"}));
    g.color = int32_t(0xFF123456);  // inactive: the current colour, no fill
    AppData::DrawCommand(g, String(u"row"), 20, 40, 100, 1, false, false, top.get(), 0);
    EXPECT_EQ(g.Take(), (Calls{"textbox row 20 40 100 12 0 1 #123456"}));
}

}  // namespace
}  // namespace sweetshop::test
