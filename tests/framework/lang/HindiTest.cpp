// The legacy Hindi font mapping, checked on code points: no font with the
// legacy layout exists here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/lang/LanguageFixture.h"

namespace sweetshop::test {
namespace {

core::String Units(std::vector<char16_t> units) {
    return core::String(std::u16string_view(units.data(), units.size()));
}

std::vector<char16_t> Codes(const core::String& s) {
    return std::vector<char16_t>(s.view().begin(), s.view().end());
}

class HindiTest : public LanguageTest {
  protected:
    void SetUp() override {
        LanguageTest::SetUp();
        SetPackCode(u"hi", true);
    }
};

struct Case {
    const char* name;
    std::vector<char16_t> in, out;
};

TEST_F(HindiTest, ConvertsClustersShortIAndRepha) {
    const Case cases[] = {
        {"short i before its consonant", {0x0915, 0x093F}, {0x00E7, 0x00B7, 0x00A4}},
        {"repha behind the next cluster",
         {0x0915, 0x0930, 0x094D, 0x092E},
         {0x00B7, 0x00A4, 0x00D7, 0x00FC}},
        {"short i before the whole cluster",
         {0x092A, 0x094D, 0x0930, 0x093F, 0x092F},
         {0x00E7, 0x00C2, 0x00FD, 0x00D8}},
        {"raised code from the table",
         {0x0938, 0x094D, 0x0924, 0x094D, 0x0930, 0x0940},
         {0x0113, 0x02DC, 0x00E6, 0x00E8}},
        {"repha at the start stays",
         {0x0930, 0x094D, 0x0915},
         {0x00DA, 0x0115, 0x00F7, 0x00B7, 0x00A4}},
        // The start's repha stays; the later one still moves.
        {"repha after a leading repha",
         {0x0930, 0x094D, 0x0915, 0x0930, 0x094D, 0x092E},
         {0x00DA, 0x0115, 0x00F7, 0x00B7, 0x00A4, 0x00D7, 0x00FC}},
        // Fails reading before the start: only the first move is done.
        {"virama, consonant, short i", {0x094D, 0x0915, 0x093F}, {0x094D, 0x00E7, 0x0915}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Codes(Language::UnicodeToChanakya(Units(c.in))), c.out);
    }
    EXPECT_EQ(Language::ChanakyaCacheSize(), 6) << "the failed conversion is not cached";
}

TEST_F(HindiTest, OnlyTheExactCodeHiConvertsAndPreparesTheTables) {
    const core::String ki = Units({0x0915, 0x093F});
    for (std::u16string_view code : {u"hi-IN", u"ja-JP", u"HI"}) {
        SetPackCode(code, true);
        EXPECT_TRUE(Language::UnicodeToChanakya(ki).Equals(ki));
    }
    EXPECT_FALSE(Language::HindiTablesPrepared());

    SetPackCode(u"hi", true);
    Language::UnicodeToChanakyaEnable(false);
    EXPECT_TRUE(Language::UnicodeToChanakya(ki).Equals(ki));
    EXPECT_FALSE(Language::HindiTablesPrepared());

    Language::UnicodeToChanakyaEnable(true);
    EXPECT_TRUE(Language::UnicodeToChanakya(core::String()).IsNull());
    EXPECT_TRUE(Language::HindiTablesPrepared());
    EXPECT_TRUE(Language::UnicodeToChanakya(core::String::Empty()).Equals(core::String::Empty()));
    EXPECT_EQ(Language::ChanakyaCacheSize(), 0);
}

TEST_F(HindiTest, LeadingShortIComesBackUnchangedAndUncached) {
    const core::String text = Units({0x093F, 0x0915});
    EXPECT_EQ(Codes(Language::UnicodeToChanakya(text)), Codes(text));
    EXPECT_EQ(Language::ChanakyaCacheSize(), 0);
}

TEST_F(HindiTest, CachedTextLivesTwentyOneFramesUnused) {
    // Long enough for a shared buffer, so a hit shows as the very same units
    // (a short text is copied whole wherever it goes).
    const core::String kept =
        Units({0x0915, 0x093F, 0x0915, 0x093F, 0x0915, 0x093F, 0x0915, 0x093F, 0x0915, 0x093F});
    const core::String first = Language::UnicodeToChanakya(kept);
    ++frame_;
    // A hit is the cached text itself.
    EXPECT_EQ(Language::UnicodeToChanakya(kept).view().data(), first.view().data());

    frame_ = 1 + 20;
    Language::UnicodeToChanakya(Units({0x0915}));  // a miss sweeps: 20 frames old stays
    EXPECT_EQ(Language::ChanakyaCacheSize(), 2);
    ++frame_;
    Language::UnicodeToChanakya(Units({0x0916}));  // 21 frames: dropped
    EXPECT_EQ(Language::ChanakyaCacheSize(), 2);
    EXPECT_NE(Language::UnicodeToChanakya(kept).view().data(), first.view().data());
}

TEST_F(HindiTest, HostileTextStaysInsideAndEnds) {
    // Runs of viramas, rephas and short i's at every edge.
    const std::vector<std::vector<char16_t>> texts = {
        {0x0930, 0x094D, 0x094D, 0x0930, 0x094D, 0x094D},
        {0x094D, 0x094D, 0x093F},
        {0x0930, 0x094D},
        {0x093F, 0x093F, 0x093F},
        {0x0930, 0x0930, 0x094D, 0x094D, 0x0930, 0x094D, 0x093F, 0x003A},
    };
    for (const auto& t : texts)
        EXPECT_FALSE(Language::UnicodeToChanakya(Units(t)).IsNull());
}

}  // namespace
}  // namespace sweetshop::test
