// Blocks of marked-up text, the typewriter, drawing and the layout cache,
// measured with the fixed-advance font.

#include "framework/text/TextLayout.h"

#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "tests/framework/text/TextFixture.h"

namespace texttest {
namespace {

constexpr int32_t BLACK = int32_t(0xFF000000), RED = int32_t(0xFFFF0000);
constexpr int32_t LT = G::ANCHOR_LEFT | G::ANCHOR_TOP;

// What a row expects of one block: its text, colour, position and font height in pixels.
struct Blk {
    const char16_t* text;
    int32_t color;
    float x, y;
    int32_t height;
};

class TextLayoutTest : public TextTest {};

// Each row sets a language, a box, the format flag and an anchor, and lists in order the blocks
// with text that must come out. A width or height of -1 means no box on that axis.
TEST_F(TextLayoutTest, MarkupTable) {
    struct Case {
        const char* name;
        // A colour is read as six hex digits or as a decimal list, and digits alone such as 808080
        // still count as hex. An empty or unreadable value leaves the text black.
        const char16_t* text;
        float w, h;
        const char16_t* lang;
        // When set, a full stop that would open a line after a wrap is left out; otherwise it is
        // carried to that line.
        bool format;
        // Without a box the anchor places text about the origin: middle gives -12 / 2 = -6, and
        // right gives -12 for two letters. In a box 6 high, middle would come to (6 - 12) / 2 =
        // -3, but the text is held at 0.
        int32_t anchor;
        std::vector<Blk> blocks;
    };
    // With 40 units before its closing bracket this is too long to be taken as a tag. Only the <
    // is lost and the rest shows as text, unlike a short unknown tag, which shows whole. Both
    // strings need names because the rows keep bare pointers into them.
    const std::u16string longTag = u"<" + std::u16string(39, u'x') + u">z";
    const std::u16string longTagText = longTag.substr(1);
    // In the rows 26 wide, "ab " takes 6 + 6 + 3 = 15. In en-US the word cde would end at 33, so
    // all of it moves down; in ja-JP the break falls between letters, as c ends at 21 and d would
    // end at 27. At width 13 the space would end at 15 and is dropped. A first word wider than the
    // box is cut after 18 of 20 pixels, and the words behind it are then cut by letters too.
    // Beside the 30-high preset, the 12-high B sits at (30 - 12) / 2 = 9.
    const Case cases[] = {
        {"hex colour",
         u"<co=ff0000>A</co>B",
         -1,
         -1,
         u"ja-JP",
         false,
         LT,
         {{u"A", RED, 0, 0, 12}, {u"B", BLACK, 6, 0, 12}}},
        {"list colour", u"<co=255,0,0>A", -1, -1, u"ja-JP", false, LT, {{u"A", RED, 0, 0, 12}}},
        {"blue as hex",
         u"<co=3366ff>A",
         -1,
         -1,
         u"ja-JP",
         false,
         LT,
         {{u"A", int32_t(0xFF3366FF), 0, 0, 12}}},
        {"digits as hex",
         u"<co=808080>A",
         -1,
         -1,
         u"ja-JP",
         false,
         LT,
         {{u"A", int32_t(0xFF808080), 0, 0, 12}}},
        {"empty colour", u"<co=>A", -1, -1, u"ja-JP", false, LT, {{u"A", BLACK, 0, 0, 12}}},
        {"bad colour", u"<co=zz>A", -1, -1, u"ja-JP", false, LT, {{u"A", BLACK, 0, 0, 12}}},
        {"lone <", u"a<b", -1, -1, u"ja-JP", false, LT, {{u"a<b", BLACK, 0, 0, 12}}},
        {"40-unit tag",
         longTag.c_str(),
         -1,
         -1,
         u"ja-JP",
         false,
         LT,
         {{longTagText.c_str(), BLACK, 0, 0, 12}}},
        {"unknown tag", u"<zz>A", -1, -1, u"ja-JP", false, LT, {{u"<zz>A", BLACK, 0, 0, 12}}},
        {"no closing po", u"</po>A", -1, -1, u"ja-JP", false, LT, {{u"</po>A", BLACK, 0, 0, 12}}},
        {"po=center is right",
         u"<po=center>A",
         100,
         -1,
         u"ja-JP",
         false,
         LT,
         {{u"A", BLACK, 94, 0, 12}}},
        {"large preset",
         u"B<si=2>A",
         -1,
         -1,
         u"ja-JP",
         false,
         LT,
         {{u"B", BLACK, 0, 9, 12}, {u"A", BLACK, 6, 0, 30}}},
        {"each tag ends a block",
         u"ab<st=0>cd",
         -1,
         -1,
         u"ja-JP",
         false,
         LT,
         {{u"ab", BLACK, 0, 0, 12}, {u"cd", BLACK, 12, 0, 12}}},
        {"word wrap",
         u"ab cde",
         26,
         -1,
         u"en-US",
         false,
         LT,
         {{u"ab ", BLACK, 0, 0, 12}, {u"cde", BLACK, 0, 12, 12}}},
        {"overflowing space dropped",
         u"ab cd",
         13,
         -1,
         u"en-US",
         false,
         LT,
         {{u"ab", BLACK, 0, 0, 12}, {u"cd", BLACK, 0, 12, 12}}},
        {"character wrap",
         u"ab cde",
         26,
         -1,
         u"ja-JP",
         false,
         LT,
         {{u"ab c", BLACK, 0, 0, 12}, {u"de", BLACK, 0, 12, 12}}},
        {"first word too wide",
         u"abcdef g hij",
         20,
         -1,
         u"en-US",
         false,
         LT,
         {{u"abc", BLACK, 0, 0, 12},
          {u"def", BLACK, 0, 12, 12},
          {u"g h", BLACK, 0, 24, 12},
          {u"ij", BLACK, 0, 36, 12}}},
        {"full stop left out",
         u"あいう。え",
         36,
         -1,
         u"ja-JP",
         true,
         LT,
         {{u"あいう", BLACK, 0, 0, 12}, {u"え", BLACK, 0, 12, 12}}},
        {"full stop carried",
         u"あいう。え",
         36,
         -1,
         u"ja-JP",
         false,
         LT,
         {{u"あいう", BLACK, 0, 0, 12}, {u"。え", BLACK, 0, 12, 12}}},
        {"middle without box",
         u"A",
         -1,
         -1,
         u"ja-JP",
         false,
         G::ANCHOR_LEFT | G::ANCHOR_MIDDLE,
         {{u"A", BLACK, 0, -6, 12}}},
        {"middle in a small box",
         u"A",
         50,
         6,
         u"ja-JP",
         false,
         G::ANCHOR_LEFT | G::ANCHOR_MIDDLE,
         {{u"A", BLACK, 0, 0, 12}}},
        {"right without box",
         u"AB",
         -1,
         -1,
         u"ja-JP",
         false,
         G::ANCHOR_RIGHT | G::ANCHOR_TOP,
         {{u"AB", BLACK, -12, 0, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLanguage(c.lang);
        TextLayout layout(false, true);
        // Size, format flag and anchor go in before SetText, so that they are in force when it
        // breaks the text into blocks.
        layout.SetSize(c.w, c.h);
        layout.SetTextFormat(c.format);
        layout.SetAnchor(c.anchor);
        layout.SetText(S(c.text));
        const auto& got = layout.GetBlocks();
        std::vector<const TextLayout::TextBlock*> shown;
        // Blocks without text are passed over, so a row need not list them.
        for (const auto& b : got)
            if (b.text_.Length() > 0)
                shown.push_back(&b);
        // The loop below indexes both lists by the same i, so unequal sizes have to end the test
        // here.
        ASSERT_EQ(shown.size(), c.blocks.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(std::u16string(shown[i]->text_.view()), std::u16string(c.blocks[i].text));
            EXPECT_EQ(shown[i]->color_, c.blocks[i].color);
            EXPECT_FLOAT_EQ(shown[i]->x_, c.blocks[i].x);
            EXPECT_FLOAT_EQ(shown[i]->y_, c.blocks[i].y);
            EXPECT_EQ(shown[i]->font_.GetHeight(), c.blocks[i].height);
        }
    }
}

TEST_F(TextLayoutTest, BoldContinuesOverABreakButNotAfterAnItem) {
    TextLayout layout(false, true);
    // Twelve pixels hold two letters, so abcd breaks into ab and cd without a tag between them,
    // and the second block has to inherit the outline and its colour.
    layout.SetSize(12, -1);
    layout.SetText(S(u"<bo=ff0000>abcd"));
    ASSERT_EQ(layout.GetBlocks().size(), 2u);
    for (const auto& b : layout.GetBlocks()) {
        EXPECT_TRUE(b.isBold_);
        EXPECT_EQ(b.borderColor_, RED);
    }
    EXPECT_EQ(layout.GetBlocks()[1].y_, 12);

    TextLayout item(false, true);
    item.SetText(S(u"<bo=ff0000>a<btn=1>b"));
    const auto& blocks = item.GetBlocks();
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_TRUE(blocks[0].isBold_);
    EXPECT_TRUE(blocks[1].isButton_);
    EXPECT_EQ(blocks[1].width_, 14);  // the font height + 2
    EXPECT_FALSE(blocks[2].isBold_);
    EXPECT_EQ(std::u16string(blocks[2].text_.view()), u"b");
    // An item counts as one unit, like a letter: a, the button and b.
    EXPECT_EQ(item.GetLength(), 3);
}

// A block's item or text, where it stands and how wide it is.
struct Placed {
    std::u16string what;  // the text, or "[btn]" / "[pic]" for an item
    float x, y, width;
};

// Compares the items and the non-empty texts of a layout with the expected list; other blocks are
// left out. A wrong count ends only this helper, and the calling test carries on with its next
// check.
void ExpectPlaced(const TextLayout& layout, const std::vector<Placed>& expected) {
    std::vector<Placed> got;
    for (const auto& b : layout.GetBlocks()) {
        if (b.isButton_ || b.isPictograph_)
            got.push_back({b.isButton_ ? u"[btn]" : u"[pic]", b.x_, b.y_, b.width_});
        else if (b.text_.Length() > 0)
            got.push_back({std::u16string(b.text_.view()), b.x_, b.y_, b.width_});
    }
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].what, expected[i].what);
        EXPECT_FLOAT_EQ(got[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(got[i].y, expected[i].y);
        EXPECT_FLOAT_EQ(got[i].width, expected[i].width);
    }
}

// The fixed-advance font with one kerned pair: "AV" is 2 pixels narrower
// than its letters apart.
class KerningEngine : public testing_text::FakeTextEngine {
  public:
    // Takes 2 off for each AV inside the one string it is given, so AVAV measures 24 - 4 = 20.
    // Letters measured in separate calls never form a pair, and that is the difference the test
    // below relies on.
    float MeasureWidth(const host::Font* font, int px, host::FontStyle style,
                       std::string_view utf8) override {
        float w = FakeTextEngine::MeasureWidth(font, px, style, utf8);
        // Written as i + 1 < size because size - 1 would wrap round to a huge value for an empty
        // string.
        for (size_t i = 0; i + 1 < utf8.size(); ++i)
            if (utf8[i] == 'A' && utf8[i + 1] == 'V')
                w -= 2;
        return w;
    }
};

TEST_F(TextLayoutTest, AUnitAdvancesByWhatItAddsToItsBlock) {
    KerningEngine kerning;
    Font::GetServices().engine = [&] { return &kerning; };
    struct Case {
        const char* name;
        const char16_t* text;
        float w;
        std::vector<Placed> blocks;
    };
    // In the second row another V would add 4 and end at 20, past 16, so it moves down and takes
    // its full 6. In the last row the width of 11 tells the two ways of measuring apart: a kerned
    // pair would end at 10 and fit, while separate blocks end at 12 and wrap.
    const Case cases[] = {
        // 6 + 4 + 6: the kerned run fits the box its letters apart would not.
        {"kerned run fits", u"AVA", 16, {{u"AVA", 0, 0, 16}}},
        // The V that starts the next line is measured alone there.
        {"measured again after a break", u"AVAV", 16, {{u"AVA", 0, 0, 16}, {u"V", 0, 12, 6}}},
        // Blocks are drawn apart: no pair across a tag, so V needs its full 6.
        {"no pair across blocks", u"A<st=0>V", 11, {{u"A", 0, 0, 6}, {u"V", 0, 12, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayout layout(false, true);
        layout.SetSize(c.w, -1);
        layout.SetText(S(c.text));
        ExpectPlaced(layout, c.blocks);
        EXPECT_FALSE(layout.IsOverArea());
    }
}

// The fixed-advance font gives a half-width voiced mark its own 12 pixels, so
// the mark would open the next line alone; it goes there with its letter.
TEST_F(TextLayoutTest, AHalfWidthVoicedMarkStaysWithItsLetter) {
    struct Case {
        const char* name;
        const char16_t* text;
        float w;
        std::vector<Placed> blocks;
    };
    // At width 60 the letter before the mark ends exactly at the edge (5 * 12) and would fit by
    // itself; the mark would end at 72, so both move down. At 72 all six units fit, and the next
    // letter, ending at 84, breaks in the usual way.
    const Case cases[] = {
        {"voiced mark", u"ﾁｬﾚﾝｼﾞ", 60, {{u"ﾁｬﾚﾝ", 0, 0, 48}, {u"ｼﾞ", 0, 12, 24}}},
        {"semi-voiced mark", u"ｱｲｳｴﾎﾟ", 60, {{u"ｱｲｳｴ", 0, 0, 48}, {u"ﾎﾟ", 0, 12, 24}}},
        {"the pair fits", u"ﾁｬﾚﾝｼﾞ", 72, {{u"ﾁｬﾚﾝｼﾞ", 0, 0, 72}}},
        // Only the mark is held: other units still break where they overflow.
        {"plain break", u"ﾁｬﾚﾝｼﾞﾁｬ", 72, {{u"ﾁｬﾚﾝｼﾞ", 0, 0, 72}, {u"ﾁｬ", 0, 12, 24}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayout layout(false, true);
        layout.SetSize(c.w, -1);
        layout.SetText(S(c.text));
        ExpectPlaced(layout, c.blocks);
        EXPECT_FALSE(layout.IsOverArea());
    }
}

// An item that starts a word is checked for the wrap like a letter: its tag
// is measured as characters, so the item goes to the next line with its word
// instead of staying behind it.
TEST_F(TextLayoutTest, AnItemWrapsWithTheWordItStarts) {
    // The table above shows ja-JP breaking between letters, so a language that wraps by words is
    // needed here.
    SetLanguage(u"en-US");
    struct Case {
        const char* name;
        const char16_t* text;
        std::vector<Placed> blocks;
    };
    // The button by itself would fit behind "ab ", at 15 + 14 = 29 of 30 pixels, and leave cd
    // alone on the next line. Measured as the seven characters of its tag it does not fit, so it
    // moves down and cd follows at x 14.
    const Case cases[] = {
        {"button",
         u"ab <btn=1>cd",
         {{u"ab ", 0, 0, 15}, {u"[btn]", 0, 12, 14}, {u"cd", 14, 12, 12}}},
        // Not registered: no width, but it still opens the word.
        {"pictograph",
         u"ab <pic=zz>cd",
         {{u"ab ", 0, 0, 15}, {u"[pic]", 0, 12, 0}, {u"cd", 0, 12, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayout layout(false, true);
        layout.SetSize(30, -1);
        layout.SetText(S(c.text));
        ExpectPlaced(layout, c.blocks);
    }
}

TEST_F(TextLayoutTest, EmptyTextAndTheOneTimeCompensation) {
    TextLayout empty(false, true);
    empty.SetText(String());
    EXPECT_TRUE(empty.GetBlocks().empty());
    EXPECT_EQ(empty.GetHeight(), 0);
    EXPECT_EQ(empty.GetLength(), 0);
    // The line height comes from the font and so is known without any text, while the height of
    // the empty block list is 0.
    EXPECT_EQ(empty.GetLineHeight(), 12);
    EXPECT_TRUE(empty.IsEnd());

    Font::SetScale(80);
    TextLayout layout(false, true);
    // Heights are cut to whole pixels: 12 * 80 / 100 is 9.6 and becomes 9.
    EXPECT_EQ(layout.GetFont().GetHeight(), 9);
    layout.SetText(S(u"abc"));
    const int32_t once = layout.GetBlocks()[0].font_.GetHeight();
    // The steps also cut: 9 * 100 / 80 gives 11, 11 * 100 / 80 gives 13, and 80 % of 13 gives 10.
    EXPECT_EQ(once, 10);  // ((9 * 100 / 80) * 100) / 80 = 13 px at 80 %
    layout.SetText(S(u"abc"));
    // Compensating again on each SetText would make the font grow with every new text, so the
    // second call has to give the same height.
    EXPECT_EQ(layout.GetBlocks()[0].font_.GetHeight(), once);
}

// An empty or non-numeric entry in a colour list raises, while the table above shows that <co=>
// and <co=zz> are merely ignored. A pictograph tag without a key raises as well.
TEST_F(TextLayoutTest, MalformedNumbersRaiseAndSizeFittingEnds) {
    for (const char16_t* bad : {u"<co=1,,2>x", u"<pic=>x", u"<co=1,a,2>x"}) {
        TextLayout layout(false, true);
        SCOPED_TRACE(String(std::u16string_view(bad)).ToUtf8());
        EXPECT_THROW(layout.SetText(S(bad)), core::Exception);
        // The pass cleans up after itself.
        EXPECT_FALSE(Font::LT_DISABLE_TEXTLAYOUT);
        // Both switches are shared by all layouts, so one left changed by a failed pass would
        // affect texts that have nothing to do with it.
        EXPECT_FALSE(Graphics::PeekAutoTextLayout());
    }
    // Through the static entry: no cache entry, nothing left switched.
    SetLanguage(u"en-US");
    // Together with the en-US language this turns on localized font scaling, whose switches must
    // also be put back when the draw fails.
    tovel::common::cfg::Config::LOCALIZE_FONT_SCALE = true;
    Paint([](Graphics& g) {
        // The exception is caught within the callback so that Paint still reaches EndPaint.
        EXPECT_THROW(TextLayout::Draw(g, S(u"<co=1,,2>x"), 0, 0, BLACK, LT), core::Exception);
        EXPECT_TRUE(g.fontScaleOffsetEnable_);
    });
    tovel::common::cfg::Config::LOCALIZE_FONT_SCALE = false;
    EXPECT_FALSE(Font::IsLocalizeLocked());
    // A text that failed to lay out must not take up an entry, or a later draw could find a
    // half-built layout under its key.
    for (const auto& c : TextLayout::GetCache())
        EXPECT_TRUE(c.IsEmpty());
    SetLanguage(u"ja-JP");
    // A box one pixel high: the font shrinks to 1 and stops.
    TextLayout fit(true, true);
    // Even a 1-pixel font is taller than 0.5, so no size ever fits and only the lower limit ends
    // the search.
    fit.SetSize(20, 0.5f);
    fit.SetText(S(u"abc abc abc"));
    EXPECT_EQ(fit.GetRenderingFontSize(), 1);
    EXPECT_EQ(fit.GetFont().GetHeight(), 12);  // the next text starts unshrunk
}

TEST_F(TextLayoutTest, TagScannersAndLiteralText) {
    // Colour, size and line-break tags go, but the button tag stays in the result.
    EXPECT_EQ(std::u16string(
                  TextLayout::RemoveTag(S(u"<co=ff0000>A</co><si=2>B</si><btn=1><br>")).view()),
              u"AB<btn=1>");
    // Pictograph tags are removed too, while an unknown tag is kept as text.
    EXPECT_EQ(std::u16string(TextLayout::RemoveTag(S(u"<si=-1>a<pic=k,1>b<zz=1>")).view()),
              u"ab<zz=1>");
    // Only the named position goes, along with the closing tag; one given as numbers stays.
    EXPECT_EQ(std::u16string(TextLayout::RemovePositionTag(S(u"<po=rt>a</po><po=1,2>")).view()),
              u"a<po=1,2>");
    // A colour tag without a value stays, as does the outline tag, so this is narrower than
    // RemoveTag.
    EXPECT_EQ(
        std::u16string(TextLayout::RemoveColorTag(S(u"<co=255,0,0>a</co><co=>b<bo=1>")).view()),
        u"a<co=>b<bo=1>");

    // A friend's name with mark-up draws as it reads and never throws.
    const String name = TextLayout::Literal(S(u"<co=1,,2>Bob<btn=x>"));
    TextLayout layout(false, true);
    EXPECT_NO_THROW(layout.SetText(name));
    ASSERT_EQ(layout.GetBlocks().size(), 1u);
    // Literal swaps each < for its full-width form, so no tag can begin and the text stays in one
    // block. The > needs no change, since it means nothing without an opening bracket.
    EXPECT_EQ(std::u16string(layout.GetBlocks()[0].text_.view()), u"＜co=1,,2>Bob＜btn=x>");
    Paint([&](Graphics& g) { EXPECT_NO_THROW(TextLayout::Draw(g, name, 0, 0, BLACK, LT)); });
}

// Position is counted in thousandths of a unit, so dividing by 1000 gives the letters shown. The
// first Frame shows one letter although the clock has not moved, and each further 50 ms adds
// another.
TEST_F(TextLayoutTest, TypewriterStepsEvery50Milliseconds) {
    TextLayout layout(false, true);
    layout.SetText(S(u"abcdef"));
    layout.Frame();
    EXPECT_EQ(layout.GetPos() / 1000, 1);
    now += 50;
    ++frame;
    layout.Frame();
    EXPECT_EQ(layout.GetPos() / 1000, 2);
    layout.Frame();  // a second step in the same frame adds 50 ms
    EXPECT_EQ(layout.GetPos() / 1000, 3);
    EXPECT_FALSE(layout.IsEnd());
    layout.Flush();
    EXPECT_TRUE(layout.IsEnd());
    now += 1000;
    ++frame;
    layout.Frame();
    // The position stops at 6 letters * 1000, however much time passes after the end.
    EXPECT_EQ(layout.GetPos(), 6000);

    layout.SetSpeed(1000);
    EXPECT_EQ(layout.GetSpeed(), 1000);
    SetLanguage(u"en-US");
    layout.SetSpeed(1000);
    // The language is taken into account when the speed is set: the same 1000 becomes 1500 outside
    // Japanese. A speed set earlier has to be set again after a change of language.
    EXPECT_EQ(layout.GetSpeed(), 1500);
}

TEST_F(TextLayoutTest, BlinkingAndCulledLinesKeepTheirSteps) {
    Record();
    TextLayout blink(false, true);
    blink.SetText(S(u"<bl=3>a"));
    blink.Flush();
    std::string seen;
    Paint([&](Graphics& g) {
        // Seven rounds cover one full cycle, three drawn and three hidden, and the start of the
        // next. Neither now nor frame moves here, so the blinking advances with the calls to Frame
        // and not with time.
        for (int i = 0; i < 7; ++i) {
            drawn.clear();
            blink.Draw(g, 0, 0);
            seen += drawn.empty() ? '-' : 'a';
            blink.Frame();
        }
    });
    EXPECT_EQ(seen, "aaa---a");

    TextLayout lines(false, true);
    lines.SetSize(50, 11.5f);
    lines.SetText(S(u"a\nb\nc"));
    lines.Frame();
    now += 50;
    ++frame;
    lines.Frame();  // two steps: "a" and "b"
    drawn.clear();
    // Scrolled by 13, the lines at 0, 12 and 24 start at -13, -1 and 11. Line a ends above the
    // box, and c starts inside its 11.5 pixels. If the hidden a did not use up its step, the
    // second step would fall to c and it would be drawn as well.
    Paint([&](Graphics& g) { lines.Draw(g, 0, 0, 13); });
    ASSERT_EQ(drawn.size(), 1u);  // "a" lies above the box yet counts its step
    EXPECT_EQ(drawn[0].text, u"b");
}

TEST_F(TextLayoutTest, ButtonScaleFollowsTheFontHeight) {
    std::vector<float> widths;
    // The callback measures a 4-pixel square through the transform in force when the button is
    // drawn, so the recorded width is four times the scale. The two numbers of the tag arrive as
    // frame number and layer.
    TextLayout::GetServices().drawButtons = [&](Graphics& g, int32_t, int32_t, int32_t frameNo,
                                                int32_t layer, bool) {
        EXPECT_EQ(frameNo, 3);
        EXPECT_EQ(layer, 1);
        tovel::vanta::graphics::RectangleF r;
        g.GetTransRectGUI(0, 0, 4, 4, r);
        widths.push_back(r.Width());
    };
    for (int32_t size : {12, 24}) {
        TextLayout layout(false, true);
        layout.SetFontSize(size);
        layout.SetText(S(u"<btn=3,1>"));
        // Without this the typewriter would not have reached the button, and nothing would be
        // drawn.
        layout.Flush();
        Paint([&](Graphics& g) { layout.Draw(g, 0, 0); });
    }
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_FLOAT_EQ(widths[0], 1);  // a quarter
    EXPECT_FLOAT_EQ(widths[1], 2);  // a quarter, twice

    TextLayout bad(false, true);
    bad.SetText(S(u"<btn=x>"));
    bad.Flush();
    // The button's number is read only when it is drawn, so SetText accepts the tag and the
    // exception comes from Draw. This differs from a malformed colour list, which SetText refuses.
    Paint([&](Graphics& g) { EXPECT_THROW(bad.Draw(g, 0, 0), core::Exception); });
}

TEST_F(TextLayoutTest, CacheKeysGrowthAndClearing) {
    Record();
    // Counts the entries in use, since the cache can also hold empty ones.
    auto filled = [] {
        int n = 0;
        for (const auto& c : TextLayout::GetCache())
            n += !c.IsEmpty();
        return n;
    };
    Paint([&](Graphics& g) {
        TextLayout::Draw(g, S(u"<co=ff0000>x"), 0, 0, BLACK, LT);
        TextLayout::Draw(g, S(u"<co=ff0000>x"), 0, 0, BLACK, LT);
        EXPECT_EQ(filled(), 1);
        TextLayout::Draw(g, S(u"<co=ff0000>x"), 0, 0, RED, LT);
        EXPECT_EQ(filled(), 2);  // the colour is part of the key
        g.CurrentFontRef().SetStyle(Font::STYLE_BOLD);
        TextLayout::Draw(g, S(u"<co=ff0000>x"), 0, 0, RED, LT);
        // The bold draw finds the entry made for the plain style, so a change of style alone does
        // not cause a new layout.
        EXPECT_EQ(filled(), 2);  // the style is not
    });
    // More texts in one frame than entries: the cache grows rather than
    // rebuild what this frame draws.
    Paint([&](Graphics& g) {
        for (int i = 0; i < 25; ++i)
            TextLayout::Draw(g, String::FromUtf8("t" + std::to_string(i)), 0, 0, BLACK, LT);
    });
    // The frame counter has not moved since the first painting, so its two entries still count as
    // drawn in this frame and cannot be reused: 2 + 25 = 27.
    EXPECT_EQ(TextLayout::GetCache().size(), 27u);
    TextLayout::ClearCache();
    EXPECT_EQ(filled(), 0);
    // With the counter moved on, a text drawn after clearing takes up just one entry.
    frame += 10;
    Paint([&](Graphics& g) { TextLayout::Draw(g, S(u"t1"), 0, 0, BLACK, LT); });
    EXPECT_EQ(filled(), 1);
}

TEST_F(TextLayoutTest, MarkupWidthIsTheFontsWidthAndHitsTheCache) {
    Font f;
    const float plain = f.StringWidthF(S(u"ab あ"));
    EXPECT_FLOAT_EQ(plain, 6 + 6 + 3 + 12);  // the space as a dot
    EXPECT_FLOAT_EQ(TextLayout::StringWidthF(f, S(u"ab あ")), plain);
    const size_t measured = engine.measures.size();
    EXPECT_FLOAT_EQ(TextLayout::StringWidthF(f, S(u"ab あ")), plain);
    // The fake engine logs its measurements, so an unchanged count shows that the second call was
    // answered without measuring again.
    EXPECT_EQ(engine.measures.size(), measured);
    // Tags add no width: the four letters give 4 * 6 = 24.
    EXPECT_FLOAT_EQ(TextLayout::StringWidthF(f, S(u"<co=ff0000>ab</co>cd")), 24);

    // Font routes marked-up texts here while the automatic layout is on.
    Graphics::PushAutoTextLayout(true);
    EXPECT_EQ(f.StringWidth(S(u"<co=ff0000>ab")), 12);
    // The switch is a stack shared by all code, so each push needs its pop, or later measurements
    // would go on reading tags.
    Graphics::PopAutoTextLayout();
}

}  // namespace
}  // namespace texttest
