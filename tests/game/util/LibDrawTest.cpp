// The drawing routines against a recording graphics, and one frame of them
// in the software renderer.

#include <sstream>

#include "framework/app/FormHooks.h"
#include "framework/render/Graphics.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/util/LibFixture.h"

namespace sweetshop::test {
namespace {

using L = install::Lib;
using E = ext::Lib;

// Each font glyph is 6 wide, lines 10 high.
struct FakeFont {
    // -1 means that no size was ever set, so a skipped call can be told from a real one.
    int size = -1;
    bool preset = false;
    void SetSize(int32_t s, bool p) {
        size = s;
        preset = p;
    }
    int32_t GetHeight() const { return 10; }
};

// Stands in for the real graphics in the templated drawing routines, which just need members with
// these names. Drawing and state calls are written down as text in order, while the colour is
// stored silently and shows up in the next fill or text line.
struct RecordingGraphics {
    std::vector<std::string> calls;
    int32_t color = 0;
    std::array<int32_t, 4> clip{0, 0, 240, 300};
    // A percentage, so 100 maps one logical unit to one pixel of the clip.
    float scale = 100;
    int32_t ox = 0, oy = 0;
    FakeFont font;

    void Log(const std::string& s) { calls.push_back(s); }
    void SetRenderMode(int32_t op, int32_t s, int32_t d) {
        std::ostringstream o;
        o << "mode " << op << " " << s << " " << d;
        Log(o.str());
    }
    // Writes the same line as the explicit call with 0, 255, 0, so a test cannot and need not tell
    // the two apart.
    void SetRenderMode() { SetRenderMode(0, 255, 0); }
    void SetColor(int32_t argb) { color = argb; }
    void SetColor(int32_t r, int32_t g, int32_t b) {
        color = int32_t(0xFF000000u | r << 16 | g << 8 | b);
    }
    int32_t GetColor() const { return color; }
    // The colour is printed in hex without its top byte, so expected lines hold plain RGB. Each
    // call has its own stream, which keeps the hex setting from reaching the coordinates of later
    // lines.
    void FillRect(float x, float y, float w, float h) {
        std::ostringstream o;
        o << "fill " << x << " " << y << " " << w << " " << h << " #" << std::hex
          << (color & 0xFFFFFF);
        Log(o.str());
    }
    void SetOrigin(float x, float y) {
        std::ostringstream o;
        o << "origin " << x << " " << y;
        Log(o.str());
    }
    const int32_t* GetClip() const { return clip.data(); }
    float GetScale() const { return scale; }
    int32_t GetOriginX() const { return ox; }
    int32_t GetOriginY() const { return oy; }
    const FakeFont& GetFont() const { return font; }
    // Logged, because the tests count whether a font was set at all.
    void SetFont(const FakeFont& f) {
        font = f;
        Log("font");
    }
    int32_t StringWidth(const String& s) const { return 6 * s.Length(); }
    void DrawString(const String& s, float x, float y) {
        std::ostringstream o;
        o << "text " << U8(s) << " " << x << " " << y << " #" << std::hex << (color & 0xFFFFFF);
        Log(o.str());
    }
    // Empties the log while returning it, so each check sees just the calls made since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LibTest, RenderModesFillsOriginAndColours) {
    RecordingGraphics g;
    // Alpha 0 and below makes no call at all, so the mode set earlier stays in force. Above 255 it
    // is cut to 255, and the destination gets the rest: 100 leaves 155.
    L::SetAlpha(g, 0);
    L::SetAlpha(g, -5);
    EXPECT_TRUE(g.Take().empty());
    L::SetAlpha(g, 300);
    L::SetAlpha(g, 100);
    EXPECT_EQ(g.Take(), (Calls{"mode 1 255 0", "mode 1 100 155"}));
    L::SetHalfDarkAlpha(g);
    L::ClearAlpha(g);
    EXPECT_EQ(g.Take(), (Calls{"mode 0 128 0", "mode 0 255 0"}));

    // The default alpha is 128, which leaves 127 for the destination. The final mode call restores
    // normal drawing, without which later drawing would stay half transparent.
    const Calls fill = {"mode 1 128 127", "fill 1 2 3 4 #123456", "mode 0 255 0"};
    L::FillAlpha(g, false, 0x7F123456, 1, 2, 3, 4);
    EXPECT_EQ(g.Take(), fill);  // force has no effect in the game's copy
    L::FillAlpha(g, 0x123456, 1, 2, 3, 4);
    EXPECT_EQ(g.Take(), fill);
    // This variant draws nothing unless force is passed as true. Calls without it, with an
    // explicit alpha or with false, all leave the log empty.
    E::FillAlpha(g, 0x123456, 1, 2, 3, 4);
    E::FillAlpha(g, 0x123456, 1, 2, 3, 4, 50);
    E::FillAlpha(g, false, 0x123456, 1, 2, 3, 4);
    EXPECT_TRUE(g.Take().empty());
    E::FillAlpha(g, true, 0x123456, 1, 2, 3, 4);
    EXPECT_EQ(g.Take(), fill);

    // The game view's size, as the form hooks give it.
    struct TallView : tovel::vanta::form::FormHooks {
        int32_t GetGameWidth() override { return 320; }
        int32_t GetGameHeight() override { return 480; }
    } tall;
    // Installs a pointer to a local object, so it has to be taken out again before that object
    // goes out of scope.
    tovel::vanta::form::FormHooks::Install(&tall);
    L::SetCenterOrigin(g);
    L::SetCenterOrigin(g, 100, 80);
    tovel::vanta::form::FormHooks::Install(nullptr);
    // The origin is half of the space left over. Without a size the area is 240 x 240, so (320 -
    // 240) / 2 = 40 and (480 - 240) / 2 = 120; for 100 x 80 it is 110 and 200.
    EXPECT_EQ(g.Take(), (Calls{"origin 40 120", "origin 110 200"}));

    // Channels are cut to 0 to 255 first, so 300 becomes FF and -1 becomes 00 and neither spills
    // into its neighbour.
    EXPECT_EQ(L::GetColorOfRGB(300, -1, 16), 0xFF0010);
    FakeFont f;
    L::SetFontSize(&g, &f, 2);
    EXPECT_EQ(f.size, 2);
    EXPECT_TRUE(f.preset);
    // A null font or a negative size must be ignored, so the log holds the one font call from
    // before.
    L::SetFontSize<RecordingGraphics, FakeFont>(&g, nullptr, 1);
    L::SetFontSize(&g, &f, -1);
    EXPECT_EQ(g.Take(), (Calls{"font"}));
}

TEST_F(LibTest, GradientsAndDashes) {
    RecordingGraphics g;
    const int32_t from = 0x000000, to = 0x6400C8;  // red 100, blue 200
    // Height 10 in bands of 4 gives 4, 4 and 2. The second band starts at 40 percent, so red is 40
    // (28 in hex) and blue 80 (50). The last 2 rows keep that colour instead of moving on to 80
    // percent.
    L::FillGradationRectV(g, 5, 7, 3, 10, from, to, 4);
    EXPECT_EQ(g.Take(),
              (Calls{"fill 5 7 3 4 #0", "fill 5 11 3 4 #280050", "fill 5 15 3 2 #280050"}));
    // A band larger than the area leaves a single fill in the start colour.
    L::FillGradationRectV(g, 0, 0, 3, 10, from, to, 20);
    EXPECT_EQ(g.Take(), (Calls{"fill 0 0 3 10 #0"}));
    L::FillGradationRectV(g, 0, 0, 0, 10, from, to, 4);
    L::FillGradationRectU(g, 0, 0, 0, 10, from, to, 4);
    EXPECT_TRUE(g.Take().empty());
    // Unlike the vertical form, the short last band gets its own ratio: it starts at 8 of 10, so
    // red is 80 (50 in hex) and blue 160 (a0).
    L::FillGradationRectU(g, 0, 0, 10, 2, from, to, 4);
    EXPECT_EQ(g.Take(), (Calls{"fill 0 0 4 2 #0", "fill 4 0 4 2 #280050", "fill 8 0 2 2 #5000a0"}));
    EXPECT_EQ(L::GetGradationColor(from, to, 50), (std::array{50, 0, 100}));
    EXPECT_EQ(L::GetGradationColor(from, to, 150), (std::array{150, 0, 300}));  // not clamped

    // Dashes of 3 are set 6 apart, in the colour left by the gradient. With length 7 the second
    // dash still starts inside the line and is drawn in full, ending at 19 although the line ends
    // at 17. Length 0 of a dash draws nothing, for its step would not move forward.
    L::DrawBrokenLine(g, 10, 3, 10, 3);
    EXPECT_EQ(g.Take(), (Calls{"fill 10 3 3 1 #5000a0", "fill 16 3 3 1 #5000a0"}));
    L::DrawBrokenLine(g, 10, 3, 7, 3);
    EXPECT_EQ(g.Take(), (Calls{"fill 10 3 3 1 #5000a0", "fill 16 3 3 1 #5000a0"}));
    L::DrawBrokenLine(g, 10, 3, 7, 0);
    EXPECT_TRUE(g.Take().empty());
}

TEST_F(LibTest, ClipsAndAnchors) {
    using A = std::array<int32_t, 4>;
    // The answer is the shared part of both rectangles. Rectangles that just touch, here at x =
    // 100, share no area and give nullopt, not a rectangle of width 0.
    EXPECT_EQ(L::ClipArea(0, 0, 100, 100, 90, 90, 20, 20), (A{90, 90, 10, 10}));
    EXPECT_EQ(L::ClipArea(0, 0, 100, 100, 100, 0, 10, 10), std::nullopt);
    EXPECT_EQ(L::ClipArea(10, 10, 50, 50, 0, 0, 100, 100), (A{10, 10, 50, 50}));

    RecordingGraphics g;
    // The clip is in pixels and the area in logical units, so at 200 percent 480 x 600 becomes 240
    // x 300. From x = 200 that leaves a width of 40, and the height is cut from 400 to 300.
    g.scale = 200;
    g.clip = {0, 0, 480, 600};
    EXPECT_EQ(L::ClipArea(g, 200, 0, 100, 400), (A{200, 0, 40, 300}));
    g.ox = 10;
    g.oy = 5;
    EXPECT_EQ(L::ClipArea(g, 0, 0, 20, 20), (A{0, 0, 20, 20}));
    g.ox = g.oy = 0;
    g.clip = {0, 0, 240, 240};
    // The exact quotient 240 x 100 / 133.5 is about 179.8, and the two variants settle on
    // different whole numbers. At 150 percent the division gives exactly 160 and they agree, so
    // they can be swapped for one another just at some scales.
    g.scale = 133.5f;
    EXPECT_EQ(L::ClipArea(g, 0, 0, 1000, 1000), (A{0, 0, 180, 180}));
    EXPECT_EQ(E::ClipArea(g, 0, 0, 1000, 1000), (A{0, 0, 179, 179}));
    g.scale = 150;
    EXPECT_EQ(L::ClipArea(g, 0, 0, 1000, 1000), E::ClipArea(g, 0, 0, 1000, 1000));
    EXPECT_EQ((*L::ClipArea(g, 0, 0, 1000, 1000))[2], 160);

    // The anchor flags say which point of the 40 x 10 box lies at 100, 50. Centre and middle
    // subtract 20 and 5, right and bottom subtract 40 and 10. If centre and right are both set,
    // centre wins, and with no vertical flag y stays as it is.
    const int C = 2, R = 4, M = 32, B = 64;
    EXPECT_EQ(L::GetAnchorPos(100, 50, 40, 10, C | M), (std::array{80, 45}));
    EXPECT_EQ(L::GetAnchorPos(100, 50, 40, 10, C | R), (std::array{80, 50}));
    EXPECT_EQ(L::GetAnchorPos(100, 50, 40, 10, R | B), (std::array{60, 40}));
}

TEST_F(LibTest, StringsOnABackgroundAndWithTags) {
    RecordingGraphics g;
    // The text is 12 x 10, so centring it moves it to 94, 45. The background starts one unit
    // further left and up and is one unit larger each way. The text colour stays set afterwards.
    EXPECT_EQ(L::FillString(g, String(u"ab"), 0x111111, 0x222222, 100, 50, 2 | 32),
              (std::array{94, 45}));
    EXPECT_EQ(g.Take(), (Calls{"fill 93 44 13 11 #222222", "text ab 94 45 #111111"}));
    EXPECT_EQ(g.color, 0x111111);

    // Tags are removed, and so is a lone closing bracket. The mark <0> is replaced by the second
    // argument, and a tag that never closes swallows the rest of the text.
    EXPECT_EQ(U8(L::GetEraseTagStr(String(u"a<co=FF0000>b</co>c>d"), String(u""))), "abcd");
    EXPECT_EQ(U8(L::GetEraseTagStr(String(u"<0>円<co=00FF00>だ"), String(u"5"))), "5円だ");
    EXPECT_EQ(U8(L::GetEraseTagStr(String(u"ab<co=FF"), String(u""))), "ab");
    EXPECT_EQ(L::TagStringWidth(g, String(u"x<co=FF0000>yz</co>"), String(u"")), 18);

    // The first piece uses the colour already set, here blue, and not the one passed in. That one
    // takes over after a closing tag, and the unreadable tag leaves it in place, so c and d are
    // both green.
    g.color = 0x0000FF;
    EXPECT_EQ(L::DrawTagString(g, String(u"a<co=FF0000>b</co>c<co=zz>d"), 20, 5, 0x00FF00, 4 | 16),
              0x00FF00);
    EXPECT_EQ(g.Take(), (Calls{"text a 20 5 #ff", "text b 26 5 #ff0000", "text c 32 5 #ff00",
                               "text d 38 5 #ff00"}));
    // The anchor is compared as a whole: 4 | 16 above left the text at x = 20, while plain 4 moves
    // it by the full width of 12 and plain 2 by half.
    L::DrawTagString(g, String(u"ab"), 20, 5, 0, 4);  // right-anchored exactly
    L::DrawTagString(g, String(u"ab"), 20, 5, 0, 2);  // centred exactly
    EXPECT_EQ(g.Take(), (Calls{"text a 8 5 #ff00", "text b 14 5 #ff00", "text a 14 5 #ff00",
                               "text b 20 5 #ff00"}));
}

TEST_F(LibTest, AFrameOfGradientsAndTagsInTheSoftwareRenderer) {
    rendertest::Rig rig;
    rig.ClearScreen();
    auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
    tovel::vanta::ui::Graphics* g = canvas->BeginPaint();
    // Must stop the test here, since g is dereferenced from the next line on.
    ASSERT_NE(g, nullptr);
    L::FillGradationRectV(*g, 0, 0, 40, 100, 0x000000, 0xFF0000, 10);
    L::FillGradationRectU(*g, 50, 0, 100, 20, 0x0000FF, 0x00FF00, 25);
    L::FillAlpha(*g, 0xFFFFFF, 160, 0, 20, 20, 255);
    g->SetColor(0xFF000000u | 0x123456);
    L::DrawTagString(*g, String(u"<co=FFFFFF>IIII</co>"), 0, 150, 0xFF123456, 16);
    canvas->EndPaint();
    // The points lie in the middle of the 40 wide column, one in the first band and one in the
    // last, away from band edges.
    const uint32_t top = rig.Rgb(20, 2), bottom = rig.Rgb(20, 97);
    EXPECT_LT(top >> 16, 0x20u);
    EXPECT_EQ(bottom, 0xCC0000u);                   // the rest keeps the last band's ratio 80
    EXPECT_EQ(rig.Rgb(60, 10), 0x0000FFu);          // first band: the start colour
    EXPECT_EQ(rig.Rgb(140, 10) & 0xFF00, 0xBF00u);  // last band at ratio 75
    EXPECT_EQ(rig.Rgb(170, 10), 0xFFFFFFu);
    // The tagged text is drawn in the tag's white somewhere in its row.
    int white = 0;
    // Nothing else is drawn in these rows, so bright pixels there come from the text. They are
    // counted, not compared one by one, which keeps the check independent of the exact glyph
    // shapes.
    for (int y = 150; y < 170; ++y)
        for (int x = 0; x < 40; ++x)
            white += rig.Rgb(x, y) > 0x808080u;
    EXPECT_GT(white, 4);
}

}  // namespace
}  // namespace sweetshop::test
