/*
 * Checks how a comma-separated format string (font, x, y, anchor) changes the values a caller
 * passes in. Parts are read from left to right, and one left empty keeps the caller's value. The
 * last test goes through Font, which takes its size from the format only outside Japanese.
 */
#include "framework/text/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/render/Font.h"
#include "tests/framework/render/FakeTextEngine.h"

namespace {

using core::String;
using tovel::vanta::ui::TextFormat;

constexpr int LEFT = 1, RIGHT = 4, TOP = 16, BOTTOM = 64;

// A font of -1 means that none was given. A signed part is added, * and / scale the basis, and a
// bare number replaces it: /4 turns 10 into 2.5, while 100 ignores the 10. Blanks around a part do
// not count, and a fifth part is ignored.
TEST(TextFormatTest, FormatStrings) {
    struct Case {
        const char16_t* format;
        int font;
        float x, y;  // of the basis (10, 20)
        int anchor;  // of LEFT | TOP
    } cases[] = {
        {u"9,,+1", 9, 10, 21, LEFT | TOP},
        {u",-2,+2", -1, 8, 22, LEFT | TOP},
        {u"10, , +1", 10, 10, 21, LEFT | TOP},
        {u"12", 12, 10, 20, LEFT | TOP},
        {u",*1.5", -1, 15, 20, LEFT | TOP},
        {u",+0.25", -1, 10.2f, 20, LEFT | TOP},
        {u",100,5", -1, 100, 5, LEFT | TOP},
        {u",/4,/0", -1, 2.5f, 20, LEFT | TOP},  // "/0" keeps the coordinate
        {u",,,4", -1, 10, 20, RIGHT | TOP},
        {u",,,64", -1, 10, 20, LEFT | BOTTOM},
        {u"1,2,3,4,junk", 1, 2, 3, RIGHT | TOP},
    };
    for (const Case& c : cases) {
        const TextFormat f{String(std::u16string_view(c.format))};
        SCOPED_TRACE(String(std::u16string_view(c.format)).ToUtf8());
        EXPECT_EQ(f.GetFont(), c.font);
        EXPECT_FLOAT_EQ(f.GetX(10), c.x);
        EXPECT_FLOAT_EQ(f.GetY(20), c.y);
        EXPECT_EQ(f.GetAnchor(LEFT | TOP), c.anchor);
        EXPECT_TRUE(std::isfinite(f.GetX(10)) && std::isfinite(f.GetY(20)));
    }
    const TextFormat quarter{String(u",+0.25")};
    // Only one decimal digit is kept, as a whole number of tenths: 0.25 is stored as 2, so a basis
    // of 10 becomes 10.2 and not 10.25.
    EXPECT_EQ((*quarter.X())[1], 2);
}

TEST(TextFormatTest, AnchorMergeReplacesOnlyTheGivenAxis) {
    const TextFormat right{String(u",,,4")};
    EXPECT_EQ(right.GetAnchor(LEFT | BOTTOM), RIGHT | BOTTOM);
    const TextFormat none{String(u"10")};
    EXPECT_EQ(none.GetAnchor(17), 17);
}

TEST(TextFormatTest, CreateSharesOneInstance) {
    TextFormat* first = TextFormat::Create(String(u"9,,+1"));
    EXPECT_EQ(first->GetFont(), 9);
    // This parses into the object that first already points to, so a caller must not rely on an
    // earlier result after another Create. The new string has no font, and the 9 goes back to -1
    // instead of lingering.
    TextFormat* second = TextFormat::Create(String(u",-2"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetFont(), -1);
    EXPECT_FLOAT_EQ(first->GetX(5), 3);

    TextFormat::Create(String());
    EXPECT_FLOAT_EQ(first->GetX(5), 5);
    EXPECT_EQ(first->GetAnchor(17), 17);
}

TEST(TextFormatTest, NonNumbersRaiseTheParseErrorKeepingEarlierParts) {
    for (const char16_t* bad : {u"x", u"9,+a", u"9,,2,top", u",1e"}) {
        TextFormat f;
        EXPECT_ANY_THROW(f.Init(String(std::u16string_view(bad))))
            << String(std::u16string_view(bad)).ToUtf8();
    }
    // The font part is stored before the x part fails, so after the exception the object holds a
    // mix of new and untouched values.
    TextFormat f;
    EXPECT_ANY_THROW(f.Init(String(u"9,+a")));
    EXPECT_EQ(f.GetFont(), 9);
}

TEST(TextFormatTest, FontMeasuresAtTheFormatSizeOutsideJapanese) {
    using core::Hooks;
    using tovel::vanta::ui::Font;
    testing_text::FakeTextEngine engine;
    Font::ResetForTest();
    tovel::vanta::ui::InstallTextFormatHooks();
    Font::GetServices().engine = [&] { return &engine; };
    bool japanese = false;
    Hooks::Get().japanese = [&] { return japanese; };

    Font f;
    const TextFormat big{String(u"24")};
    // Two letters of 6 at 12 px become 2 * 12 = 24 at the format's 24 px.
    EXPECT_FLOAT_EQ(f.StringWidthF(&big, String(u"AB")), 24.0f);
    EXPECT_EQ(f.GetHeight(), 12);  // restored
    japanese = true;
    EXPECT_FLOAT_EQ(f.StringWidthF(&big, String(u"AB")), 12.0f);

    // The engine and japanese hooks refer to locals of this test, so they have to go before it
    // returns.
    Font::ResetForTest();
    Hooks::Reset();
}

}  // namespace
