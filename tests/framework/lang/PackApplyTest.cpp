// A loaded pack applied: third cells of the built-in rows, the tables
// reloaded with the texts the pack defines, the font scale; a failed load
// changes nothing; readers on other threads see one whole pack.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/render/Font.h"
#include "tests/framework/lang/PackFixture.h"
#include "tests/framework/render/FakeTextEngine.h"

namespace sweetshop::test {
namespace {

// Built-in rows in serving order: the translation rows, then the soft labels.
std::vector<Language::Row> ServingOrder() {
    std::vector<Language::Row> rows;
    for (const Language::Row& r : Language::BUILTIN_TRANSLATE_TABLE())
        rows.push_back(r);
    for (const Language::Row& r : Language::BUILTIN_SOFTLABEL_TABLE())
        rows.push_back(r);
    return rows;
}

// The third cells of the rows whose cell 0 (or, by English, cell 1) is text.
std::vector<std::string> ThirdCells(const core::String& text, int column = 0) {
    std::vector<std::string> out;
    for (const Language::Row& r : ServingOrder())
        if (r.size() > column && r[column] == text)
            out.push_back(r.size() >= 3 ? U8(r[2]) : "-");
    return out;
}

// A cell value found in at least n rows of the column.
core::String Repeated(int column, size_t n) {
    std::unordered_map<core::String, size_t> count;
    for (const Language::Row& r : ServingOrder())
        if (r.size() > column && !r[column].IsEmpty() && ++count[r[column]] >= n)
            return r[column];
    return core::String();
}

// The third cell of a translation row, "-" without one.
std::string Cell2(int32_t row) {
    Language::Row r = Language::BUILTIN_TRANSLATE_TABLE()[row];
    return r.size() >= 3 ? U8(r[2]) : "-";
}

std::string U8s(const core::String& s) {
    return s.ToUtf8();
}

TEST_F(PackTest, BuiltInRowsTakeTheirRecords) {
    const core::String twice = Repeated(0, 2);
    ASSERT_FALSE(twice.IsNull());
    const core::String english = Repeated(1, 4);
    ASSERT_FALSE(english.IsNull());
    const core::String single = Language::BUILTIN_TRANSLATE_TABLE()[5][0];
    ASSERT_EQ(ThirdCells(single).size(), 1u);
    Template(
        "7,lib.language,0-0,x\n9,lib.language,0-0,x\n"
        "11,lib.language,0-0&0-0&0-0," +
        U8s(english) + "\n" + "13,lib.language,0-0," + U8s(english) + "\n" +
        "15,lib.language,0-0,y\n");
    TemplateJa("7,lib.language,0-0," + U8s(twice) + "\n9,lib.language,0-0," + U8s(twice) + "\n" +
               "15,lib.language,0-0," + U8s(single) + "\n");
    Load("#7,Seven\n#9,Nine\n#11,Eleven");
    const std::vector<std::string> two = ThirdCells(twice);
    ASSERT_GE(two.size(), 2u);
    EXPECT_EQ(two[0], "Nine");
    EXPECT_EQ(two[1], "Seven");
    const std::vector<std::string> byEnglish = ThirdCells(english, 1);
    ASSERT_GE(byEnglish.size(), 4u);
    EXPECT_EQ(byEnglish[0], "Eleven");
    EXPECT_EQ(byEnglish[2], "Eleven");
    EXPECT_EQ(byEnglish[3], "-");  // three positions serve three rows
    EXPECT_EQ(ThirdCells(single), std::vector<std::string>{""});  // no pack text

    // The look-up takes the third cell while a pack is loaded.
    Language::ClearTranslateCache();
    EXPECT_EQ(U8(Language::TranslateText(twice)), "Nine");
}

TEST_F(PackTest, FirstNumberUsedUpLeavesTheRow) {
    const core::String ja = Language::BUILTIN_TRANSLATE_TABLE()[8][0];
    const core::String en0 = Language::BUILTIN_TRANSLATE_TABLE()[0][1];
    ASSERT_EQ(ThirdCells(ja).size(), 1u);
    // Record 3 serves row 0 by its English; row 8's first number is then gone.
    Template("3,lib.language,0-0," + U8s(en0) + "\n4,lib.language,0-0,w\n");
    TemplateJa("3,lib.language,0-0," + U8s(ja) + "\n4,lib.language,0-0," + U8s(ja) + "\n");
    Load("#3,Three\n#4,Four");
    EXPECT_EQ(Cell2(0), "Three");
    EXPECT_EQ(Cell2(8), "-");
    // Third cells outlive a load without a pack.
    Language::LoadLanguagePack(nullptr, nullptr);
    EXPECT_EQ(Cell2(0), "Three");
    // A missing Japanese template fails the load.
    assets_.Host().assets.files.erase("Data/language_pack_template_ja.txt");
    EXPECT_THROW(Load("#3,x"), core::IOException);
}

TEST_F(PackTest, TablesReloadedWithWhatThePackDefines) {
    Template("1,text,0-1,Red\n2,text,1-2,x\n3,softkey,0-1,Go\n");
    Formats(u"text,10,9\nsoftkey,10,9");
    Xls({{"text.txt", "赤\tRed\n青\tBlue\tx\n緑\tGreen\n"}, {"softkey.txt", "決定\tGo\n"}});
    Load("#1,Rouge\n#2,y\n#3,Aller");
    auto pack = tovel::vanta::util::lang::Pack();
    EXPECT_EQ(pack->defines.size(), 2u);
    EXPECT_TRUE(pack->defines.contains(core::String(u"赤")));
    EXPECT_TRUE(pack->defines.contains(core::String(u"決定")));
    EXPECT_EQ(U8(Language::TranslateText(core::String(u"赤"))), "Rouge");
    EXPECT_EQ(U8(Language::TranslateText(core::String(u"緑"))), "Green");
    EXPECT_EQ(U8(Language::TranslateSoftLabel(core::String(u"決定"))), "Aller");

    Language::LoadLanguagePack(nullptr, nullptr);
    Language::ClearTranslateCache();
    EXPECT_TRUE(tovel::vanta::util::lang::Pack()->defines.empty());
    EXPECT_EQ(U8(Language::TranslateText(core::String(u"赤"))), "Red");
    EXPECT_EQ(fontScale_, 100);

    assets_.Host().assets.files.erase("Data/xls.dat");
    EXPECT_THROW(Language::LoadLanguagePack(nullptr, nullptr), core::IOException);
}

TEST_F(PackTest, FontScale) {
    const std::string src(60, 's');
    std::string templ;
    for (int i = 0; i < 45; ++i)
        templ += std::to_string(i + 1) + ",text,0-" + std::to_string(i) + "," + src + "\n";
    templ += "100,text,1-0,short\n";
    Template(templ);
    auto pack = [](int n, const std::string& text, const std::string& header) {
        std::string p = header;
        for (int i = 0; i < n; ++i)
            p += "\n#" + std::to_string(i + 1) + "," + text;
        return p;
    };
    std::vector<std::string> measured;
    Language::GetServices().newFontMeasure = [&measured] {
        return std::function<int32_t(const core::String&)>([&measured](const core::String& s) {
            measured.push_back(s.ToUtf8());
            return 6 * s.size();
        });
    };
    struct Case {
        const char* name;
        int records;
        std::string text;
        std::string header;
        int scale;
        size_t samples;
    } cases[] = {
        {"narrower: 100", 45, std::string(40, 'n'), "@scale,auto", 100, 23},
        {"twice as wide: the floor", 19, std::string(120, 'w'), "@scale,auto", 75, 19},
        {"a little wider: 100", 10, std::string(62, 'w'), "@scale,auto", 100, 10},
        {"wider: the ratio", 10, std::string(75, 'w'), "@scale,auto", 80, 10},
        {"Thai at 80", 1, "x", "@scale,80\n@language,th-TH", 68, 0},
        {"zero", 1, "x", "@scale,0", 100, 0},
        {"no candidates", 0, "", "@scale,auto", 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        measured.clear();
        fontScale_ = 55;
        Load(pack(c.records, c.text, c.header));
        EXPECT_EQ(Language::GetLanguagePackScale(), c.scale);
        EXPECT_EQ(fontScale_, c.scale);
        EXPECT_EQ(fontOffset_, 0.0f);
        EXPECT_EQ(measured.size(), 2 * c.samples);
    }
    // With 45 candidates every second one is sampled: 0, 2, ... 44.
    measured.clear();
    std::string mixed = "@scale,auto";
    for (int i = 0; i < 45; ++i)
        mixed += "\n#" + std::to_string(i + 1) + "," + std::string(i % 2 ? 200 : 40, 'm');
    Load(mixed);
    EXPECT_EQ(Language::GetLanguagePackScale(), 100);
    ASSERT_EQ(measured.size(), 46u);
}

TEST_F(PackTest, AutomaticScaleMeasuresWithTheFont) {
    using tovel::vanta::ui::Font;
    testing_text::FakeTextEngine engine;  // ASCII half a unit wide, kanji a whole one
    Font::ResetForTest();
    Font::GetServices().engine = [&engine] { return &engine; };
    const Language::Services defaults = tovel::vanta::util::lang::DefaultServices();
    auto& sv = Language::GetServices();
    sv.setFontScale = defaults.setFontScale;
    sv.setFontOffset = defaults.setFontOffset;
    sv.fontScale = defaults.fontScale;
    sv.newFontMeasure = defaults.newFontMeasure;
    Template("1,text,0-0," + std::string(60, 'a') + "\n");
    std::string kanji;
    for (int i = 0; i < 60; ++i)
        kanji += "\xE6\xBC\xA2";
    Load("@scale,auto\n#1," + kanji);
    EXPECT_EQ(Language::GetLanguagePackScale(), 75);
    EXPECT_EQ(Font::GetRequestScale(), 75);
    EXPECT_FALSE(engine.measures.empty());
    Load("@scale,auto\n#1," + std::string(60, 'b'));
    EXPECT_EQ(Font::GetRequestScale(), 100);
    Font::ResetForTest();
}

TEST_F(PackTest, FailedLoadChangesNothing) {
    const core::String ja = Language::BUILTIN_TRANSLATE_TABLE()[5][0];
    Template("1,text,0-1,Red\n2,lib.language,0-0,x\n3,text,0-5,x\n");
    TemplateJa("2,lib.language,0-0," + U8s(ja) + "\n");
    Formats(u"text,10,9");
    Xls({{"text.txt", "赤\tRed\n"}});
    Load("@scale,80\n#1,Rouge\n#2,Deux");
    auto good = tovel::vanta::util::lang::Pack();
    const std::string converted = Convert(u"text.txt", "赤\tRed\n");
    ASSERT_EQ(converted, "赤\tRouge\n");

    // The formula fails before anything is built; a template that does not
    // fit "text.txt" fails after the third cells and the first table.
    for (const std::string& bad :
         {std::string("#1,Rot\n#2,Zwei\n#3,=MID(#1,9)"), std::string("#1,Rot\n#2,Zwei\n#3,x")}) {
        Xls({{"text.txt", "赤\tRed\n"}});
        fontScale_ = 80;
        EXPECT_THROW(Load("@scale,90\n" + bad), core::Exception);
        EXPECT_EQ(tovel::vanta::util::lang::Pack(), good);
        EXPECT_EQ(Convert(u"text.txt", "赤\tRed\n"), converted);
        EXPECT_EQ(Cell2(5), "Deux");
        Language::ClearTranslateCache();
        EXPECT_EQ(U8(Language::TranslateText(core::String(u"赤"))), "Rouge");
        EXPECT_EQ(U8(Language::TranslateText(ja)), "Deux");
        EXPECT_EQ(fontScale_, 80);
        EXPECT_EQ(Language::GetLanguagePackScale(), 80);
    }
}

TEST_F(PackTest, ReadersSeeOneWholePack) {
    // Pack A puts its text in line 0, pack B in line 1: a reader mixing
    // records of one with the index of the other would see neither result.
    Formats(u"text,10,9");
    const std::string file = "a\tb\nc\td";
    const std::string templA = "1,text,0-1,b\n", templB = "1,text,1-1,d\n";
    const std::string outA = "a\tA\nc\td", outB = "a\tb\nc\tB";
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0}, reads{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t)
        workers.emplace_back([&] {
            const core::ByteArray data = BytesOf(file);
            while (!stop.load()) {
                std::string out =
                    Text(Language::ConvertLanguagePack(core::String(u"text.txt"), data));
                if (out != file && out != outA && out != outB)
                    ++bad;
                ++reads;
            }
        });
    while (reads.load() == 0)  // the loads below must overlap reading, however busy the machine
        std::this_thread::yield();
    for (int i = 0; i < 300; ++i) {
        Template(i % 2 ? templB : templA);
        Load(i % 2 ? "#1,B" : "#1,A");
        if (i % 7 == 0)
            Language::LoadLanguagePack(nullptr, nullptr);
    }
    stop = true;
    for (std::thread& w : workers)
        w.join();
    EXPECT_EQ(bad.load(), 0);
    EXPECT_GT(reads.load(), 0);
}

}  // namespace
}  // namespace sweetshop::test
