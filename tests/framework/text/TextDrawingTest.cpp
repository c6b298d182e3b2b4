// The string family of Graphics, recorded per back end with the
// fixed-advance font.

#include "framework/text/TextDrawing.h"

#include <gtest/gtest.h>

#include "framework/render/Image.h"
#include "framework/text/TextContents.h"
#include "framework/text/TextFormat.h"
#include "tests/framework/text/TextFixture.h"

namespace texttest {
namespace {

using tovel::common::cfg::Config;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::TextContents;
using tovel::vanta::ui::TextFormat;

// The anchor that leaves a position as it was given, so the expected numbers need no correction
// for text size.
constexpr int32_t LT = G::ANCHOR_LEFT | G::ANCHOR_TOP;

// The fixture's font advances 6 units per character here and is 12 high, which is where the
// expected offsets come from. Tests look at the text at one of three points: queued in a batched
// painting through Queued(), recorded as drawn after Record(), or stored as a task on an image.
class TextDrawingTest : public TextTest {
  protected:
    // The queued GL texts of one batched painting.
    struct Label {
        std::u16string text;
        float x, y, h;
        int32_t size;
    };
    template <class F>
    std::vector<Label> Queued(F&& draw) {
        // The queue is read while the painting is still open, and every text is copied into a
        // string of its own so that the labels can be checked after Paint returns.
        std::vector<Label> out;
        Paint(
            [&](Graphics& g) {
                draw(g);
                for (int32_t i = 0; i < g.QueuedTextCount(); ++i) {
                    const auto& t = g.QueuedText(i);
                    out.push_back({std::u16string(t.Text.view()), t.Position.x, t.Position.y,
                                   t.Position.height, t.Size});
                }
            },
            true);
        return out;
    }
};

// "ab" is 12 by 12, so CENTER takes 6 off x and RIGHT takes 12, giving 4 and -2; MIDDLE and BOTTOM
// do the same to y, giving 14 and 8. The queued position is the top-left corner after anchoring.
TEST_F(TextDrawingTest, LabelsAtTheirAnchors) {
    struct Case {
        int32_t anchor;
        float x, y;
    } cases[] = {
        {LT, 10, 20},
        {G::ANCHOR_CENTER | G::ANCHOR_TOP, 4, 20},
        {G::ANCHOR_RIGHT | G::ANCHOR_TOP, -2, 20},
        {G::ANCHOR_LEFT | G::ANCHOR_MIDDLE, 10, 14},
        {G::ANCHOR_LEFT | G::ANCHOR_BOTTOM, 10, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        const auto got = Queued([&](Graphics& g) { g.DrawString(S(u"ab"), 10, 20, c.anchor); });
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].text, u"ab");
        EXPECT_FLOAT_EQ(got[0].x, c.x);
        EXPECT_FLOAT_EQ(got[0].y, c.y);
        EXPECT_FLOAT_EQ(got[0].h, 24);  // twice the line
        EXPECT_EQ(got[0].size, 12);
    }
    const auto number = Queued([](Graphics& g) { g.DrawString(int64_t(-42), 0, 0); });
    ASSERT_EQ(number.size(), 1u);
    EXPECT_EQ(number[0].text, u"-42");
}

TEST_F(TextDrawingTest, AnAnchoredTextIsPlacedByTheWidthOfWhatIsShown) {
    // The hook lengthens "ab" to four characters and passes other texts through. Measured before
    // translation, "ab" would start at 30 - 12 = 18; measured as shown, it starts at 30 - 24 = 6.
    core::Hooks::Get().translateText = [](const String& t, bool) {
        return t == S(u"ab") ? S(u"abcd") : t;
    };
    for (const char16_t* text : {u"ab", u"xy"}) {
        const auto got = Queued(
            [&](Graphics& g) { g.DrawString(S(text), 30, 0, G::ANCHOR_RIGHT | G::ANCHOR_TOP); });
        ASSERT_EQ(got.size(), 1u);
        // Taken from the queued text, so one formula covers both the translated and the untouched
        // string.
        const float width = 6.0f * float(got[0].text.size());
        EXPECT_FLOAT_EQ(got[0].x, 30 - width)
            << std::string(got[0].text.begin(), got[0].text.end());
    }
}

TEST_F(TextDrawingTest, LocalisedSizeFormatsAndTheMarkupRoute) {
    SetLanguage(u"en-US");
    Config::LOCALIZE_FONT_SCALE = true;
    int32_t after = 0;
    auto got = Queued([&](Graphics& g) {
        g.DrawString(S(u"ab"), 0, 20);
        g.DrawString(S(u"ab"), 0, 20, G::ANCHOR_LEFT | G::ANCHOR_MIDDLE);
        // Read inside the painting, after both draws, to show that the smaller size applies to the
        // drawn text and leaves the current font at 12.
        after = g.CurrentFont().GetHeight();
    });
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].size, 10);
    EXPECT_FLOAT_EQ(got[0].y, 21);  // one unit lower, on the same centre line
    EXPECT_FLOAT_EQ(got[1].y, 15);  // MIDDLE: 20 − 10 / 2, no shift
    EXPECT_EQ(after, 12);
    // The flag is static. With it off, the size of 10 below can come only from the format.
    Config::LOCALIZE_FONT_SCALE = false;

    // The format's size 10, x shift of 5 and anchor win over the LT passed in, so y is 20 - 10.
    // Under ja-JP the same format changes neither size nor x.
    const TextFormat f(S(u"10,+5,,64"));
    got = Queued([&](Graphics& g) { g.DrawString(&f, S(u"ab"), 0, 20, LT); });
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size, 10);
    EXPECT_FLOAT_EQ(got[0].x, 5);
    EXPECT_FLOAT_EQ(got[0].y, 10);  // BOTTOM from the format
    SetLanguage(u"ja-JP");
    got = Queued([&](Graphics& g) { g.DrawString(&f, S(u"ab"), 0, 20, LT); });
    EXPECT_EQ(got[0].size, 12);
    EXPECT_FLOAT_EQ(got[0].x, 0);

    // '<' is mark-up only while the automatic layout is on; '\n' while a
    // line spacing is set.
    got = Queued([](Graphics& g) { g.DrawString(S(u"<co=ff0000>a"), 0, 0); });
    EXPECT_EQ(got[0].text, u"<co=ff0000>a");
    Graphics::SetAutoTextLayout(true);
    got = Queued([](Graphics& g) { g.DrawString(S(u"<co=ff0000>a"), 0, 0); });
    // The setting is static and a failing ASSERT_EQ leaves the test at once, so it is put back
    // before the checks. The line spacing below is handled the same way.
    Graphics::SetAutoTextLayout(false);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, u"a");
    Graphics::SetLineSpace(2);
    got = Queued([](Graphics& g) { g.DrawString(S(u"a\nb"), 0, 0); });
    Graphics::SetLineSpace(0);
    ASSERT_EQ(got.size(), 2u);
    // The second line starts one line height plus the spacing down: 12 + 2.
    EXPECT_FLOAT_EQ(got[1].y, 14);
}

// Copies are drawn first and the text itself last, in the current colour, so it lies on top. The
// outline's eight copies go row by row around the text, skipping the centre.
TEST_F(TextDrawingTest, OutlineAndShadowCopiesInOrder) {
    Record();
    Paint([](Graphics& g) {
        g.SetColor(G::WHITE);
        g.DrawStringBold(S(u"a"), 10, 10, G::BLUE);
    });
    const float ring[8][2] = {{9, 9},   {10, 9}, {11, 9},  {9, 10},
                              {11, 10}, {9, 11}, {10, 11}, {11, 11}};
    ASSERT_EQ(drawn.size(), 9u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(drawn[size_t(i)].x, ring[i][0]) << i;
        EXPECT_FLOAT_EQ(drawn[size_t(i)].y, ring[i][1]) << i;
        EXPECT_EQ(drawn[size_t(i)].color, G::BLUE);
    }
    EXPECT_EQ(drawn[8].color, G::WHITE);
    EXPECT_FLOAT_EQ(drawn[8].x, 10);

    // The recorder keeps adding across paintings, so it is emptied to make the indexes start at 0
    // again.
    drawn.clear();
    // Quality 1 puts three copies half a unit away ahead of the three a full unit away, which with
    // the text makes seven.
    Graphics::SetOutlineQuality(1);
    Paint([](Graphics& g) { g.DrawStringShadow(S(u"a"), 10, 10, G::BLUE); });
    Graphics::SetOutlineQuality(0);
    const float shadow[6][2] = {{10.5f, 10}, {10, 10.5f}, {10.5f, 10.5f},
                                {11, 10},    {10, 11},    {11, 11}};
    ASSERT_EQ(drawn.size(), 7u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(drawn[size_t(i)].x, shadow[i][0]) << i;
        EXPECT_FLOAT_EQ(drawn[size_t(i)].y, shadow[i][1]) << i;
    }
}

// While a font texture is pushed, DrawString goes through images cached by text and colour. The
// stand-alone maker counts its calls, so a cache hit shows as an unchanged count.
TEST_F(TextDrawingTest, TextImageCacheReuseEvictionAndExpiry) {
    int made = 0;
    TextDrawing::GetServices().makeFontTexture = [&](const String&, int32_t, int32_t) {
        ++made;
        return core::New<Image>(4, 4);
    };
    auto draw = [&](const String& t, int32_t color) {
        Paint([&](Graphics& g) {
            g.PushFontTexture(true);
            g.SetColor(color);
            g.DrawString(t, 0, 0);
            g.PopFontTexture();
            g.PopFontTexture();  // an empty stack does nothing
        });
    };
    draw(S(u"a"), G::WHITE);
    draw(S(u"a"), G::GetColorOfRGB(255, 255, 255, 128));  // alpha alone: the same image
    EXPECT_EQ(made, 1);
    draw(S(u"a"), G::RED);
    EXPECT_EQ(made, 2);
    for (int i = 0; i < 100; ++i)
        draw(String::FromUtf8(std::to_string(i)), G::WHITE);
    // Two images of "a", white and red, plus the hundred numbers.
    EXPECT_EQ(TextDrawing::FontTextures().size(), 102u);
    frame += 3;
    draw(S(u"new"), G::WHITE);
    EXPECT_EQ(TextDrawing::FontTextures().size(), 103u);  // everything still recent
    // The old images are now 3 + 5 = 8 frames behind, and adding one text drops one of them, so
    // the size holds at 103 instead of shrinking at once.
    frame += 5;
    draw(S(u"newer"), G::WHITE);
    EXPECT_EQ(TextDrawing::FontTextures().size(), 103u);  // one old entry made room
    // This puts the first images 41 frames back, "new" 38 and "newer" 33; the two that remain fit
    // the last two.
    frame += 33;
    TextDrawing::RemoveExpiredFontTextures();
    EXPECT_EQ(TextDrawing::FontTextures().size(), 2u);
}

// On an image target the position and anchor are stored side by side. Had the anchor been applied
// already, the task would hold -2 and 8 instead of 10 and 20.
TEST_F(TextDrawingTest, ImageTargetQueuesATaskWithTheAnchorUnapplied) {
    auto image = core::New<Image>(64, 64);
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    g.DrawString(S(u"ab"), 10, 20, G::ANCHOR_RIGHT | G::ANCHOR_BOTTOM);
    ASSERT_EQ(image->TextRenderTaskCount(), 1);
    const auto& task = image->TextRenderTasks()[0];
    EXPECT_EQ(std::u16string(task.Text.view()), u"ab");
    EXPECT_FLOAT_EQ(task.X, 10);
    EXPECT_FLOAT_EQ(task.Y, 20);
    EXPECT_EQ(task.Anchor, G::ANCHOR_RIGHT | G::ANCHOR_BOTTOM);
    EXPECT_EQ(task.Font.GetHeight(), 12);
}

TEST_F(TextDrawingTest, TextContentsShrinksAndDrawsItsStyle) {
    Record();
    TextContents exact(S(u"abcd"), G::BLACK, 12);  // 24 wide
    // A text exactly as wide as the limit fits and keeps its size.
    exact.WidthMax = 24;
    TextContents never(S(u"あいうえお"), G::BLACK, 12);
    never.WidthMax = 1;  // never fits: stops at 3 px, not at the 30 px preset below
    TextContents shadow(S(u"a"), G::RED, TextContents::Styles::Shadow, G::BLUE);
    EXPECT_EQ(shadow.GetStyle(), TextContents::Styles::Shadow);
    EXPECT_TRUE(shadow.IsSizeDefault());
    // The records come out as one for each of the first two texts, then three shadow copies and
    // the red text, six in all.
    Paint([&](Graphics& g) {
        exact.Draw(g, 0, 0, LT);
        never.Draw(g, 0, 0, LT);
        shadow.Draw(g, 0, 0, LT);
    });
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[0].height, 12);
    EXPECT_EQ(drawn[1].height, 3);
    // The shrunken text is centred in the line it was meant for: (12 - 3) / 2.
    EXPECT_FLOAT_EQ(drawn[1].y, 4.5f);
    // The Shadow style draws its copies in translucent black, not in the blue given to the
    // constructor.
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(drawn[size_t(i)].color, G::GetColorOfRGB(0, 0, 0, 64));
    EXPECT_FLOAT_EQ(drawn[2].x, 1);
    EXPECT_FLOAT_EQ(drawn[4].y, 1);
    EXPECT_EQ(drawn[5].color, G::RED);
    EXPECT_TRUE(exact == S(u"abcd"));
}

}  // namespace
}  // namespace texttest
