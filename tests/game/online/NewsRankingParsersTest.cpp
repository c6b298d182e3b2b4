// The news list and the ranking replies as outside data: what parses, what
// is refused, and which picture names may become file names.

#include <gtest/gtest.h>

#include <string>

#include "game/online/NewsList.h"
#include "game/online/RankingReply.h"

namespace sweetshop::test {
namespace {

using game::online::NewsEntry;

// Feeds literal replies to the news and ranking parsers and checks both the values read and the
// refusals. A parser returns a result that tests false when any part of the reply does not fit, so
// callers get no partial list; the picture path reports refusal as an empty string. The span built
// here only points into the string, which must outlive the parse; a temporary made in the call
// lasts until that full expression ends.
std::span<const uint8_t> B(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Blanks and newlines around a whole entry are dropped, but those inside it stay, as in " Caption
// ". The bar after the last entry does not open a third, empty one.
TEST(NewsListParse, EntriesSplitAtBarsAndHashesWithFieldsKeptAsSent) {
    const auto list = game::online::ParseNewsList(
        B(" a.png#Intro <br>two# Caption #http://x/1 |\n b.png#i#c#u|\n"));
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (std::vector<NewsEntry>{{"a.png", "Intro <br>two", " Caption ", "http://x/1"},
                                             {"b.png", "i", "c", "u"}}));
}

// One bad entry refuses the whole list: "a#b#c#d|e#f" begins with a complete entry and still gives
// nothing. An empty entry between two bars is refused too, unlike the trailing bar above.
TEST(NewsListParse, AShortEntryOrNothingAtAllIsNoList) {
    for (const char* text : {"", "  \n", "a#b#c", "a#b#c#d|e#f", "a#b#c#d||e#f#g#h", "|"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(game::online::ParseNewsList(B(text)));
    }
    // An empty link is still a field.
    EXPECT_TRUE(game::online::ParseNewsList(B("a#b#c#")));
}

// Dots are allowed singly, but two in a row refuse the name even in the middle, as in "a..b".
// Percent signs are refused outright, so no escaped slash gets through to be decoded later.
TEST(NewsListParse, OnlyPlainNamesBecomeFilesUnderTheNewsFolder) {
    for (auto [name, path] : std::initializer_list<std::pair<const char*, const char*>>{
             {"spring.png", "news/spring.png"},
             {"a-b_c.1.gif", "news/a-b_c.1.gif"},
             {"../x", ""},
             {"a/b", ""},
             {"", ""},
             {".", ""},
             {"..", ""},
             {"a..b", ""},
             {"/etc", ""},
             {"a\\b", ""},
             {"a b", ""},
             {"名前.png", ""},
             {"a%2Fb", ""}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(game::online::NewsPicturePath(name), path);
    }
    // Length is limited as well: these 65 letters would each be allowed on their own.
    EXPECT_EQ(game::online::NewsPicturePath(std::string(65, 'a')), "");
}

TEST(RankingReplyParse, ARegistrationGivesEachPeriodsRankAndTheHeldScore) {
    // The first line holds the rank pairs and the second the held score. Blanks around a pair or
    // the score are ignored, so " 1|2 " gives "1" and "2".
    const auto r = game::online::ParseRegistReply(B("3|10, 1|2 ,7|70\n 12345 \n"));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->ranks.size(), 3u);
    EXPECT_EQ(r->ranks[1].first.ToUtf8() + "/" + r->ranks[1].second.ToUtf8(), "1/2");
    EXPECT_EQ(r->held, 12345);
}

TEST(RankingReplyParse, APageGivesRowsWithDecodedNamesAndSeparatedScores) {
    // "ケーキ屋" and "Bo" in Base64 of UTF-8.
    const auto p =
        game::online::ParseRankingReply(B("2,-1\n21|1234567|44Kx44O844Kt5bGL,22|5|Qm8=\n"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->page, 2);
    EXPECT_EQ(p->next, -1);
    ASSERT_EQ(p->rows.size(), 2u);
    EXPECT_EQ(p->rows[0].rank.ToUtf8(), "21");
    EXPECT_EQ(p->rows[0].score.ToUtf8(), "1,234,567");
    EXPECT_EQ(p->rows[0].name.ToUtf8(), "ケーキ屋");
    EXPECT_EQ(p->rows[1].name.ToUtf8(), "Bo");
    // A board without rows is a page too.
    const auto empty = game::online::ParseRankingReply(B("0,-1\n"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->rows.empty());
}

TEST(RankingReplyParse, RepliesThatDoNotFitAreRefused) {
    for (const char* text :
         {"", "OK", "3|10", "3|10\n", "3|10\nlots", "3\n5", "3|10\n99999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(game::online::ParseRegistReply(B(text)));
    }
    // 200 is a multiple of four and Q belongs to the Base64 alphabet, so the encoding is well
    // formed and the refusal must come from the name it carries.
    const std::string longName(200, 'Q');
    // The two header numbers have different lower bounds: a page of -1 is refused, while the
    // second number may be -1 but not -2. 9999999999 does not fit 32 bits and must be refused
    // rather than wrapped.
    for (const std::string& text :
         {std::string(""), std::string("0"), std::string("0,1"), std::string("x,1\n"),
          std::string("0,-2\n"), std::string("-1,2\n"), std::string("0,1\n1|5"),
          std::string("0,1\n1|5|not base64!"), std::string("0,1\n1|five|Qm8="),
          std::string("0,1\n1|5|") + longName, std::string("9999999999,1\n")}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(game::online::ParseRankingReply(B(text)));
    }
}

}  // namespace
}  // namespace sweetshop::test
