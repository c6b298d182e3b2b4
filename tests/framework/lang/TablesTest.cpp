/*
 * Follows translations from stored bytes to shown text: rows are split into cells, built into
 * tables with normalised keys, then used to translate strings. Some tests hand rows straight to
 * Language, while those on LanguageAssetTest put archives or text files among the assets and call
 * the loaders. Language is used through static calls, so within a test each check sees the tables
 * that earlier steps left, and the order of steps matters. The last test drives ForcePattern
 * directly, with patterns that would backtrack for a very long time.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "framework/lang/ForcePattern.h"
#include "tests/framework/lang/LanguageFixture.h"
#include "tests/framework/resource/AssetFixture.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace sweetshop::test {
namespace {

// Goes through core::String so that the test can write UTF-16 literals and still give the archive
// writer plain bytes, with no terminator.
std::vector<uint8_t> Utf8(std::u16string_view s) {
    std::string u = core::String(s).ToUtf8();
    return std::vector<uint8_t>(u.begin(), u.end());
}

// One table build with the keys that must hit and those that must miss. The keys go to Find
// exactly as written, so the lists show which spellings the builder stored and not what a
// translating call would accept.
struct TableCase {
    const char* name;
    Language::Rows rows;
    std::vector<std::u16string_view> found;
    std::vector<std::u16string_view> missing;
};

TEST_F(LanguageTest, TextTableKeysAndVariants) {
    Base(Language::ENGLISH);
    // The hex form is left unclosed and the decimal form is closed. A row stored with either
    // notation unclosed must be found under both: ff8000 is 255,128,0 in decimal.
    const std::u16string_view hex = u"<co=ff8000>\u6a59";
    const std::u16string_view closedDecimal = u"<co=255,128,0>\u6a59</co>";
    const TableCase cases[] = {
        {"upper hex",
         MakeRows({{u"<co=FF8000>\u6a59</co>", u"x"}}),
         {u"<co=ff8000>\u6a59</co>", u"<co=255,128,0>\u6a59</co>"},
         {u"<co=FF8000>\u6a59</co>"}},
        {"decimal",
         MakeRows({{u"<co=255,128,0>\u6a59</co>", u"x"}}),
         {u"<co=ff8000>\u6a59</co>", u"<co=255,128,0>\u6a59</co>"},
         {}},
        {"decimal with spaces",
         MakeRows({{u"<co=255, 128,\u3000 0>\u6a59</co>", u"x"}}),
         {u"<co=ff8000>\u6a59</co>", u"<co=255,128,0>\u6a59</co>"},
         {}},
        {"unclosed hex", MakeRows({{hex, u"x"}}), {hex, closedDecimal}, {}},
        {"unclosed decimal", MakeRows({{u"<co=255,128,0>\u6a59", u"x"}}), {hex, closedDecimal}, {}},
        {"wave dash", MakeRows({{u"A\uff5eB", u"x"}}), {u"A\uff5eB", u"A\u301cB"}, {}},
        {"backslash key", MakeRows({{u"a\\b", u"x"}}), {u"a\u00A5b"}, {u"a\\b"}},
        {"empty table", MakeRows({}), {}, {u""}},
        {"one-cell row skipped", MakeRows({{u"solo"}, {}, {u"k", u"v"}}), {u"k"}, {u"solo"}},
        {"short hex kept", MakeRows({{u"<co=fff>\u6a59", u"x"}}), {u"<co=fff>\u6a59"}, {}},
        {"odd decimal kept",
         MakeRows({{u"<co=2 5,1,1>\u6a59", u"x"}}),
         {u"<co=2 5,1,1>\u6a59"},
         {}},
        {"position tags dropped", MakeRows({{u"<po=c>\u6a59", u"<po=c><co=1>y"}}), {u"\u6a59"}, {}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = Language::MakeTextTable(c.rows);
        for (auto key : c.found)
            EXPECT_NE(table->Find(core::String(key)), nullptr) << U8(core::String(key));
        for (auto key : c.missing)
            EXPECT_EQ(table->Find(core::String(key)), nullptr) << U8(core::String(key));
    }
    // The value cell is normalised too: its position tag goes, the open colour tag gets its
    // closer, and a backslash becomes a yen sign, as it does in the key.
    auto table =
        Language::MakeTextTable(MakeRows({{u"<po=c>k", u"<po=c><co=1>y"}, {u"a\\b", u"x\\y"}}));
    // Find gives the whole row, key cell included, so the translation is cell 1.
    EXPECT_EQ(U8((*table->Find(u"k"))[1]), "<co=1>y</co>");
    EXPECT_EQ(U8((*table->Find(u"a\u00A5b"))[1]), "x\u00A5y");
    // Null rows give a usable table with no rows, not a null table, so the result can be
    // dereferenced.
    EXPECT_TRUE(Language::MakeTextTable(nullptr)->rows.empty());
}

TEST_F(LanguageTest, WaveDashAndHexNotationFoundByLookup) {
    Base(Language::ENGLISH);
    Language::SetTextTable(MakeRows({{u"A\uff5eB", u"tilde"}, {u"<co=ff8000>\u6a59", u"orange"}}));
    EXPECT_EQ(U8(Language::TranslateText(u"A\u301cB")), "tilde");
    EXPECT_EQ(U8(Language::TranslateText(u"<co=255,128,0>\u6a59</co>")), "orange");
    // Only the unclosed hex and closed decimal spellings are keys here. The closed hex text is
    // therefore translated up to its end tag, and that tag stays behind in the result.
    EXPECT_EQ(U8(Language::TranslateText(u"<co=ff8000>\u6a59</co>")), "orange</co>");
}

TEST(AdjustMacroScope, ClosesWhatIsLeftOpen) {
    struct Case {
        std::u16string_view in, out;
    };
    // Closers are appended at the end for tags still open, counted per kind: two co tags and one
    // closer need one more. With co and si both open the result is co first, not the reverse of
    // nesting. A stray closer stays as it is, and bl and po get none.
    const Case cases[] = {
        {u"<co=1>a</co>", u"<co=1>a</co>"},
        {u"<co=1><si=2>a</co>", u"<co=1><si=2>a</co></si>"},
        {u"<co=1><si=2>a", u"<co=1><si=2>a</co></si>"},
        {u"<st=1><co=1>a</st>", u"<st=1><co=1>a</st></co>"},
        {u"</co>a<bl=1><po=c>", u"</co>a<bl=1><po=c>"},
        {u"<co=1><co=2>a</co>", u"<co=1><co=2>a</co></co>"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U8(Language::AdjustMacroScope(core::String(c.in))), U8(core::String(c.out)));
    // Null stays null, unlike the empty string above, which comes back empty.
    EXPECT_TRUE(Language::AdjustMacroScope(core::String()).IsNull());
}

TEST(ReadTableRows, SplitsLinesAndCellsAsStored) {
    // The text starts with a byte order mark, which must not end up in the first key. The doubled
    // backslashes put a real backslash and the letter n in the data, while the single escapes are
    // true tabs and line ends.
    const std::string text =
        "\xEF\xBB\xBF"
        "a\\nb\tA\\nB\t\r\n\nsolo\n";
    core::ByteArray bytes = core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(text.data()),
                                                    int32_t(text.size()));
    Language::Rows rows = Language::ReadTableRows(bytes, true);
    // Splitting is on the line feed alone: the first line, the blank one, "solo" and the empty
    // piece after the final line feed make four rows.
    ASSERT_EQ(rows.size(), 4);
    ASSERT_EQ(rows[0].size(), 3);
    EXPECT_EQ(U8(rows[0][0]), "a\nb");
    // The carriage return before the line feed is kept and becomes the third cell.
    EXPECT_EQ(U8(rows[0][2]), "\r");
    // An empty line gives a row with no cells, not one empty cell, so code reading a row must
    // check its size first.
    EXPECT_EQ(rows[1].size(), 0);
    EXPECT_EQ(rows[3].size(), 0);
    // With false as the second argument the backslash and n stay two characters; with true they
    // become a line break.
    EXPECT_EQ(U8(Language::ReadTableRows(bytes, false)[0][0]), "a\\nb");
}

class LanguageAssetTest : public LanguageTest {
  protected:
    AssetFixture assets_;
};

TEST_F(LanguageAssetTest, LoadTranslateTableFromArchive) {
    Base(Language::ENGLISH);
    // Set by hand so that the later checks can show that loading an archive with only text.txt
    // leaves the soft labels alone.
    Language::SetSoftLabelTable(MakeRows({{u"\u6c7a\u5b9a", u"Go"}}));
    Language::LoadTranslateTable();  // no "xls.dat": nothing changes
    EXPECT_EQ(U8(Language::TranslateSoftLabel(u"\u6c7a\u5b9a")), "Go");

    tools::ArchiveWriter w;
    w.Add("text.txt", Utf8(u"\u6539\\n\u884c\tLine\\nbreak\nsolo\n\u8d64\tRed"));
    assets_.Put("xls.dat", w.Build());
    Language::LoadTranslateTable();
    EXPECT_EQ(U8(Language::TranslateText(u"\u6539\n\u884c")), "Line\nbreak");
    EXPECT_EQ(U8(Language::TranslateText(u"\u8d64")), "Red");
    EXPECT_EQ(U8(Language::TranslateSoftLabel(u"\u6c7a\u5b9a")), "Go");

    assets_.Put("xls.dat", std::vector<uint8_t>{0, 0, 0, 0, 0x7f});
    Language::LoadTranslateTable();  // damaged: logged, tables kept
    // "Red" was already translated above, so the cache is emptied to make the answer come from the
    // table that survived the failed load.
    Language::ClearTranslateCache();
    EXPECT_EQ(U8(Language::TranslateText(u"\u8d64")), "Red");

    int runs = 0;
    // The damaged archive is still in place, so the callback must run even when the load fails,
    // and just once over registration and load together.
    Language::RegistTranslateTable([&runs] { ++runs; });
    Language::LoadTranslateTable();
    EXPECT_EQ(runs, 1);
}

TEST_F(LanguageAssetTest, ForcedTranslationPairsAndPatterns) {
    Base(Language::ENGLISH);
    Language::SetTextTable(MakeRows({{u"\u9752", u"Azure"}}));
    // At 128 characters this key is refused, although it has an English partner.
    const std::u16string longJa(128, u'\u9577');
    tools::ArchiveWriter w;
    // Files of the same name are paired cell by cell by position. Cells 3 to 6 are refused, yet
    // the seventh must still meet "Green", so a refused pair may not shift those after it.
    // only.txt has no English file and gives nothing.
    w.Add("japanese.lproj/a.txt",
          Utf8(std::u16string(u"\u8d64\t\u9752\t\u540c\tABC\t\u6539\n\u884c\t") + longJa +
               u"\t\u7dd1"));
    w.Add("english.lproj/a.txt", Utf8(u"Red\tBlue\t\u540c\tabc\tx\tlong\tGreen"));
    w.Add("japanese.lproj/b.txt", Utf8(u"\u8d64"));
    w.Add("english.lproj/b.txt", Utf8(u"Crimson"));
    w.Add("japanese.lproj/only.txt", Utf8(u"\u9ed2"));
    assets_.Put("xls.bytes", w.Build());
    // The first cell is the pattern and the last the replacement, both trimmed, with the middle
    // one ignored. The broken pattern and the line with one cell must not stop the rules after
    // them from loading.
    assets_.Put(
        "force_translation.txt",
        "// comment\n\n  \xE7\x8C\xAB(.)  \tignored\t Cat$1 \n[\tbad\nsolo\n(a+)+$\tboom\n");
    Language::StartForceTranslation();

    EXPECT_EQ(U8(Language::TranslateText(u"\u8d64")), "Crimson");  // later pair wins
    EXPECT_EQ(U8(Language::TranslateText(u"\u9752")), "Azure");    // earlier row wins
    EXPECT_EQ(U8(Language::TranslateText(u"\u7dd1")), "Green");
    for (std::u16string_view refused : {u"\u540c", u"ABC", u"\u6539\n\u884c", u"\u9ed2"})
        EXPECT_EQ(U8(Language::TranslateText(core::String(refused))), U8(core::String(refused)));
    EXPECT_EQ(U8(Language::TranslateText(core::String(longJa))), U8(core::String(longJa)));

    // The group catches the character after the cat sign, and $1 puts it back after "Cat".
    EXPECT_EQ(U8(Language::TranslateText(u"\u732b\u304c")), "Cat\u304c");
    const auto start = std::chrono::steady_clock::now();
    // The "!" keeps (a+)+$ from matching, and 40 letters can be split into groups in 2^39 ways.
    // The matcher has to give up early and leave the text unchanged.
    const std::u16string hostile = std::u16string(40, u'a') + u"!";
    EXPECT_EQ(U8(Language::TranslateText(core::String(hostile))), U8(core::String(hostile)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(LanguageAssetTest, ForcedTranslationInJapaneseTakesOnlyAsciiPatterns) {
    Base(Language::JAPANESE);
    // With Japanese as the language the rule whose pattern is not ASCII is passed over, while
    // "dog" is still replaced inside a longer text.
    assets_.Put("force_translation.txt", "\xE7\x8C\xAB\tCat\ndog\tInu\n");
    Language::StartForceTranslation();
    EXPECT_EQ(U8(Language::TranslateText(u"\u732b dog")), "\u732b Inu");
}

TEST_F(LanguageAssetTest, ConsoleTextsOnlyInTheEditorWithJoystickEmulation) {
    Base(Language::ENGLISH);
    // Lines pair up as source, then replacement. Comment and blank lines must be dropped before
    // pairing, or each later pair would be off by one; "lonely" has no partner and gives no entry.
    assets_.Put("console_en.txt",
                "// Tap\r\n\r\n<po=c>Tap\r\nPress A\r\n  Touch  \r\nPush\r\nlonely\r\n");
    core::String to;
    Language::MakeBuiltInMultiLangTable();
    EXPECT_FALSE(Language::TranslateConsoleText(u"Tap", to));

    Config::VANTA_EDITOR = true;
    core::Hooks::Get().setPrefString(u"JOYSTICK_EMULATION", u"joystick");
    // The table is built again because the editor flag and the preference were set after the first
    // build.
    Language::MakeBuiltInMultiLangTable();
    EXPECT_TRUE(Language::TranslateConsoleText(u"<po=c>Tap", to));
    // The entry is found despite the position tag, and the result carries the tag in front of the
    // replacement.
    EXPECT_EQ(U8(to), "<po=c>Press A");
    EXPECT_TRUE(Language::TranslateConsoleText(u"Touch", to));
    EXPECT_EQ(U8(to), "Push");
    EXPECT_FALSE(Language::TranslateConsoleText(u"lonely", to));
    EXPECT_FALSE(Language::TranslateConsoleText(u"// Tap", to));
    // On a miss the output is set to the input text, so it does not keep the previous result.
    EXPECT_EQ(U8(to), "// Tap");
}

TEST(ForcePattern, RejectsBadPatternsAndStopsPathologicalOnes) {
    core::String error;
    EXPECT_EQ(tovel::vanta::util::lang::ForcePattern::Compile(u"(", error), nullptr);
    EXPECT_FALSE(error.IsEmpty());
    auto re = tovel::vanta::util::lang::ForcePattern::Compile(u"(a|aa)+$", error);
    ASSERT_NE(re, nullptr);
    // Sixty letters split into ones and twos in about 2.5 million million ways, and the final b
    // rules out a match at the end.
    const core::String hostile(std::u16string(std::u16string(60, u'a') + u"b"));
    EXPECT_FALSE(re->IsMatch(hostile));
    // ReplaceAll returns an optional that is empty here, so a caller must test it before using the
    // text.
    EXPECT_FALSE(re->ReplaceAll(hostile, u"x").has_value());
    // The group repeats once for each letter and keeps its last catch, a single "a", while the
    // whole "aa" is replaced.
    EXPECT_EQ(U8(*re->ReplaceAll(u"aa", u"[$1]")), "[a]");
}

}  // namespace
}  // namespace sweetshop::test
