/*
 * Compares chosen cells of the generated tables with their expected text, then checks how Language
 * uses those tables at run time. The first test reads the constant rows directly. The others go
 * through Language, which works on a prepared copy and must leave the constants as they are. The
 * base language is chosen once, so a test sets it before its first lookup and resets the layer
 * before changing it.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "framework/lang/BuiltInTables.h"
#include "tests/framework/lang/LanguageFixture.h"

namespace sweetshop::test {
namespace {

namespace builtin = tovel::vanta::util::builtin;

TEST(BuiltInTables, GeneratedRowsKeepTheirBytes) {
    // The counts are asserted before anything else because the fixed indices below rely on them; a
    // shorter table would be read past its end.
    ASSERT_EQ(builtin::kTranslateRowCount, 299);
    ASSERT_EQ(builtin::kSoftLabelRowCount, 94);
    ASSERT_EQ(builtin::kMultiLangRowCount, 13);
    ASSERT_EQ(builtin::kConsoleRowCount, 0);
    struct Case {
        // Counted from 1, so row 1 is kTranslateRows[0].
        int row;
        std::u16string_view ja, en;
    };
    const Case cases[] = {
        {1, u"画面が広くなって<br>さらに<co=60,100,200>横回転</co>も<br>可能になりました!",
         u"<po=c>The display area stream now larger and can also be viewed stream "
         u"<co=3366ff>landscape mode</co>!"},
        {99, u"システムの都合上 / | < > \\ は使えません", u"Do not use: / | < > \\"},
        {218, u"円", u"\\"},
        {221, u"\\100 = $1というレートです", u"Note that ￥100 = ＄1."},
        {265,
         u"<btn=10>ボタンを押すとカーソルモードになります。<br><btn=16,1>/"
         u"<btn=29,0>でカーソルを移動して<br><btn=3>/"
         u"<btn=0>ボタンでタッチしたのと同じ動きをするよ<br>もう一度、<btn=10>"
         u"ボタンを押すと元に戻ります。",
         u"Press <btn=10> Button to enter Cursor Mode.<br>Move the cursor with "
         u"<btn=16,1>/<btn=29,0> and press<br> <btn=3>/<btn=0> as an alternative to tapping the "
         u"touch screen.<br>Press the <btn=10> Button again to exit this mode."},
        {275, u"受信したデータが壊れています。", u"The data received is damaged."},
        {276, u"ゲームスタート", u"Game Start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const builtin::BuiltInRow& row = builtin::kTranslateRows[c.row - 1];
        // Asserted before cells[1] is read, since count tells how many cells a row has.
        ASSERT_EQ(row.count, 2);
        EXPECT_TRUE(row.cells[0] == c.ja);
        EXPECT_TRUE(row.cells[1] == c.en);
    }
    // Rows 237 and 273 are the same pair, both kept.
    EXPECT_TRUE(builtin::kTranslateRows[236].cells[0] == builtin::kTranslateRows[272].cells[0]);
    EXPECT_TRUE(builtin::kTranslateRows[236].cells[1] == builtin::kTranslateRows[272].cells[1]);
    EXPECT_TRUE(builtin::kSoftLabelRows[0].cells[1] == u"Confirm");
    EXPECT_TRUE(builtin::kSoftLabelRows[86].cells[1] == u"Tarrow");
    // Rows of this table differ in length, so a reader has to go by count: the thirteenth has six
    // cells, the fifth only two.
    EXPECT_EQ(builtin::kMultiLangRows[12].count, 6);
    EXPECT_EQ(builtin::kMultiLangRows[4].count, 2);
    for (int i = 0; i < builtin::kTranslateRowCount; ++i)
        EXPECT_FALSE(builtin::kTranslateRows[i].cells[0].empty()) << i;
}

TEST_F(LanguageTest, PreparingTheTableChangesOnlyTheRuntimeCopy) {
    Base(Language::ENGLISH);
    // The source is asked for with a real newline and still finds its row, though the prepared
    // copy holds <br> in that place.
    EXPECT_EQ(U8(Language::TranslateText(u"<0>さん\nを削除しますか?")), "Delete<br><0>?");
    EXPECT_EQ(U8(Language::BUILTIN_TRANSLATE_TABLE()[64][0]), "<0>さん<br>を削除しますか?");
    // Row 218 of the constants has a backslash here; preparation turns it into the yen sign.
    EXPECT_EQ(U8(Language::BUILTIN_TRANSLATE_TABLE()[217][1]), "¥");
    // The constant still has its newline, so the preparation did not write through to it.
    EXPECT_TRUE(builtin::kTranslateRows[64].cells[0] == u"<0>さん\nを削除しますか?");
}

TEST_F(LanguageTest, DebugViewListsKeysOnlyInJapanese) {
    Base(Language::JAPANESE);
    std::vector<std::pair<int32_t, int32_t>> at;
    std::vector<std::string> shown;
    auto draw = [&](const core::String& s, int32_t x, int32_t y) {
        at.emplace_back(x, y);
        shown.push_back(U8(s));
    };
    Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(draw, 200, 25, 1);
    ASSERT_EQ(shown.size(), 4u);  // two lines of two
    EXPECT_EQ(shown[0], U8(Language::BUILTIN_TRANSLATE_TABLE()[4][0]));
    // The fourth text is in the second column, at half of 200, and on the second line, at 12; a
    // height of 25 has room for two such lines. Pages count from 0 with four texts each, which is
    // why page 1 began at index 4.
    EXPECT_EQ(at[3], std::make_pair(100, 12));
    shown.clear();
    // A page number below zero still draws a full page instead of reading before the table.
    Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(draw, 200, 25, -7);
    EXPECT_EQ(shown.size(), 4u);

    // The base language is already fixed as Japanese; without this reset the new setting would be
    // ignored.
    ResetLanguageLayer();
    Base(Language::ENGLISH);
    shown.clear();
    Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(draw, 200, 25, 1);
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace sweetshop::test
