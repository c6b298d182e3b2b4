/*
 * Checks index ranges, null handling, encodings and case mapping of the Java-style string helpers
 * in StringEx, then the JCharacter box and its character tests. Each test builds its own inputs
 * and shares no state with the others, so they can run in any order. The expectations also fix
 * which exception type goes with which bad argument, so swapping one in the helpers shows up here.
 */
#include "framework/core/StringEx.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/JCharacter.h"
#include "framework/core/JNumber.h"
#include "framework/core/JString.h"

using namespace java::lang;
using core::ByteArray;
using core::String;

namespace {

// Widens the bytes to int so that a result compares with a list of hex constants; 0xC3 has to
// arrive as 195, not as a negative value.
std::vector<int> Values(const ByteArray& a) {
    return std::vector<int>(a.begin(), a.end());
}

}  // namespace

TEST(StringExTest, SubstringAndCharAtRanges) {
    String abc(u"abc");
    // The third argument is an exclusive end index, not a length: read as a length, (1, 1) would
    // give "b".
    EXPECT_EQ(StringEx::SubstringJ(abc, 1, 1), u"");
    EXPECT_EQ(StringEx::SubstringJ(abc, 0, 3), u"abc");
    EXPECT_EQ(StringEx::SubstringJ(abc, 1), u"bc");
    EXPECT_EQ(StringEx::SubstringJ(abc, 3), u"");
    for (auto [b, e] : {std::pair{2, 1}, {0, 4}, {-1, 1}}) {
        EXPECT_THROW(StringEx::SubstringJ(abc, b, e), core::ArgumentOutOfRangeException) << b;
    }
    EXPECT_THROW(StringEx::SubstringJ(abc, 4), core::ArgumentOutOfRangeException);
    EXPECT_THROW(StringEx::SubstringJ(abc, -1), core::ArgumentOutOfRangeException);
    EXPECT_EQ(StringEx::CharAt(abc, 2), u'c');
    EXPECT_THROW(StringEx::CharAt(abc, 3), core::IndexOutOfRangeException);
    EXPECT_EQ(StringEx::Length(String(u"日本")), 2);
    EXPECT_THROW(StringEx::Length(String()), core::NullReferenceException);
    EXPECT_THROW(StringEx::SubstringJ(String(), 0), core::NullReferenceException);
}

TEST(StringExTest, IndexOfDoesNotClamp) {
    String abca(u"abca");
    EXPECT_EQ(StringEx::IndexOf(abca, u'c'), 2);
    EXPECT_EQ(StringEx::IndexOf(abca, 0x10063), 2);  // low 16 bits: 'c'
    EXPECT_EQ(StringEx::IndexOf(abca, u'z'), -1);
    EXPECT_EQ(StringEx::IndexOf(abca, u'a', 1), 3);
    // A start equal to the length, 4, is still valid and finds nothing; 5 is out of range.
    EXPECT_EQ(StringEx::IndexOf(abca, u'c', 4), -1);
    EXPECT_THROW(StringEx::IndexOf(abca, u'c', 5), core::ArgumentOutOfRangeException);
    EXPECT_THROW(StringEx::IndexOf(abca, u'c', -1), core::ArgumentOutOfRangeException);
    EXPECT_EQ(StringEx::LastIndexOf(abca, u'a'), 3);
    EXPECT_EQ(StringEx::LastIndexOf(abca, u'a', 2), 0);
    EXPECT_EQ(StringEx::LastIndexOf(abca, u'a', 3), 3);
    EXPECT_EQ(StringEx::LastIndexOf(abca, u'z', 3), -1);
    // Searching backwards, the start must name an existing unit, so 4 throws here although IndexOf
    // accepts it. An empty text is the exception: it gives -1 even for start 5.
    EXPECT_THROW(StringEx::LastIndexOf(abca, u'a', 4), core::ArgumentOutOfRangeException);
    EXPECT_THROW(StringEx::LastIndexOf(abca, u'a', -1), core::ArgumentOutOfRangeException);
    EXPECT_EQ(StringEx::LastIndexOf(String(u""), u'a', 5), -1);
    EXPECT_THROW(StringEx::IndexOf(String(), u'a'), core::NullReferenceException);
}

TEST(StringExTest, StartsWithAtAnOffset) {
    String abc(u"abc");
    EXPECT_TRUE(StringEx::StartsWith(abc, u"bc", 1));
    EXPECT_FALSE(StringEx::StartsWith(abc, u"bcd", 1));
    // An empty prefix matches at offsets outside the text too, so the range check that rejects -1
    // must not come ahead of this case.
    EXPECT_TRUE(StringEx::StartsWith(abc, u"", 10));
    EXPECT_TRUE(StringEx::StartsWith(abc, u"", -1));
    // Adding the prefix length to this offset would overflow int32_t; the answer must still be a
    // plain false.
    EXPECT_FALSE(StringEx::StartsWith(abc, u"c", INT32_MAX));
    EXPECT_FALSE(StringEx::StartsWith(abc, u"x", 0));
    EXPECT_THROW(StringEx::StartsWith(abc, u"a", -1), core::IndexOutOfRangeException);
    EXPECT_THROW(StringEx::StartsWith(abc, String(), 0), core::NullReferenceException);
}

TEST(StringExTest, EqualsIgnoreCase) {
    EXPECT_TRUE(StringEx::EqualsIgnoreCase(u"ABC", u"abc"));
    EXPECT_TRUE(StringEx::EqualsIgnoreCase(String(), String()));
    EXPECT_FALSE(StringEx::EqualsIgnoreCase(u"a", String()));
    EXPECT_FALSE(StringEx::EqualsIgnoreCase(String(), u"a"));
    EXPECT_FALSE(StringEx::EqualsIgnoreCase(u"ab", u"abc"));
    EXPECT_TRUE(StringEx::EqualsIgnoreCase(u"ＡＢＣ", u"ａｂｃ"));
    // The final sigma ς differs from σ, the lower case of Σ, so comparing lower-case forms alone
    // would fail; the upper-case forms agree.
    EXPECT_TRUE(StringEx::EqualsIgnoreCase(u"ΣΑΣ", u"σας"));
    EXPECT_FALSE(StringEx::EqualsIgnoreCase(u"あ", u"ア"));
}

TEST(StringExTest, GetBytes) {
    EXPECT_EQ(Values(StringEx::GetBytes(u"aé€🍰")),
              (std::vector<int>{0x61, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x8D, 0xB0}));
    EXPECT_EQ(Values(StringEx::GetBytes(String(u"a\xD800"))),
              (std::vector<int>{0x61, 0xEF, 0xBF, 0xBD}));
    // Surrogates in the wrong order do not form a pair: each becomes its own U+FFFD, three bytes
    // apiece.
    EXPECT_EQ(Values(StringEx::GetBytes(String(u"\xDC00\xD800"))),
              (std::vector<int>{0xEF, 0xBF, 0xBD, 0xEF, 0xBF, 0xBD}));
    EXPECT_EQ(StringEx::GetBytes(u"").Length(), 0);
    // UTF-16 here means little-endian without a byte-order mark: あ is U+3042 and gives 42 30.
    EXPECT_EQ(Values(StringEx::GetBytes(u"Aあ", u"UTF-16")),
              (std::vector<int>{0x41, 0x00, 0x42, 0x30}));
    EXPECT_EQ(Values(StringEx::GetBytes(u"Aあ", u"utf-8")),
              (std::vector<int>{0x41, 0xE3, 0x81, 0x82}));
    // The converter for the name is code page 932, so the table decoder reads it back.
    String sjisText(u"\\~あ\uFF3C\uFF5E\u2460ｱ");
    ByteArray sjis = StringEx::GetBytes(sjisText, u"Shift_JIS");
    EXPECT_EQ(Values(sjis),
              (std::vector<int>{0x5C, 0x7E, 0x82, 0xA0, 0x81, 0x5F, 0x81, 0x60, 0x87, 0x40, 0xB1}));
    EXPECT_EQ(JString::GetSJIS(sjis, 0, sjis.size()), sjisText);
    EXPECT_THROW(StringEx::GetBytes(u"a", u"no-such-encoding"), core::ArgumentException);
    EXPECT_THROW(StringEx::GetBytes(String()), core::NullReferenceException);
    EXPECT_THROW(StringEx::GetBytes(u"a", String()), core::NullReferenceException);
}

TEST(StringExTest, CaseMappingKeepsTheLength) {
    EXPECT_EQ(StringEx::ToLowerCase(u"ABC ｱ ÀÉ ＡＢ"), u"abc ｱ àé ａｂ");
    // ß stays as it is, because its usual upper case, SS, would add a unit.
    EXPECT_EQ(StringEx::ToUpperCase(u"abc straße"), u"ABC STRAßE");
    EXPECT_EQ(StringEx::ToLowerCase(u"\U00010400x"), u"\U00010428x");
    // An unpaired surrogate is copied and the letter after it is still mapped. The literal is
    // split because the hex escape would otherwise take the a as another digit.
    EXPECT_EQ(StringEx::ToUpperCase(String(u"\xD801"
                                           u"a")),
              String(u"\xD801"
                     u"A"));
    EXPECT_EQ(StringEx::ToLowerCase(u""), u"");
    EXPECT_THROW(StringEx::ToUpperCase(String()), core::NullReferenceException);
}

TEST(JCharacterTest, BoxAndCharacterTests) {
    using core::New;
    EXPECT_TRUE(New<JCharacter>(u'a')->Equals(New<JCharacter>(u'a').get()));
    EXPECT_EQ(New<JCharacter>(u'a')->GetHashCode(), JCharacter(u'a').GetHashCode());
    EXPECT_FALSE(New<JCharacter>(u'a')->Equals(New<JCharacter>(u'b').get()));
    // Same number, 97, but another box type, so not equal.
    EXPECT_FALSE(New<JCharacter>(u'a')->Equals(New<JInteger>(u'a').get()));
    EXPECT_FALSE(JCharacter(u'a').Equals(nullptr));
    EXPECT_EQ(JCharacter(u'猫').ToString(), u"猫");
    char16_t c = *New<JCharacter>(u'z');
    EXPECT_EQ(c, u'z');
    EXPECT_EQ(JCharacter::MAX_VALUE, 0xFFFF);

    // The rows separate near misses: ٣ is a decimal digit while ² and 〇 are not, ß is lower case
    // but maps to itself, and ª is a letter that counts as neither case.
    struct Case {
        char16_t ch;
        bool digit, lower, upper;
        char16_t toLower, toUpper;
    } cases[] = {
        {u'5', true, false, false, u'5', u'5'},     {u'５', true, false, false, u'５', u'５'},
        {u'٣', true, false, false, u'٣', u'٣'},     {u'²', false, false, false, u'²', u'²'},
        {u'〇', false, false, false, u'〇', u'〇'}, {u'a', false, true, false, u'a', u'A'},
        {u'Σ', false, false, true, u'σ', u'Σ'},     {u'ｚ', false, true, false, u'ｚ', u'Ｚ'},
        {u'ß', false, true, false, u'ß', u'ß'},     {u'ª', false, false, false, u'ª', u'ª'},
        {u'あ', false, false, false, u'あ', u'あ'},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(JCharacter::IsDigit(k.ch), k.digit) << int(k.ch);
        EXPECT_EQ(JCharacter::IsLowerCase(k.ch), k.lower) << int(k.ch);
        EXPECT_EQ(JCharacter::IsUpperCase(k.ch), k.upper) << int(k.ch);
        EXPECT_EQ(JCharacter::ToLowerCase(k.ch), k.toLower) << int(k.ch);
        EXPECT_EQ(JCharacter::ToUpperCase(k.ch), k.toUpper) << int(k.ch);
    }
}
