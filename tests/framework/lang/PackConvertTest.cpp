// Resource text conversion: the template reader and its table, the index,
// segment replacement, and the archive reader's use of it.

#include <gtest/gtest.h>

#include "framework/core/InputStream.h"
#include "framework/core/StringUtil.h"
#include "framework/resource/JarInflater.h"
#include "tests/framework/lang/PackFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::util::JarInflater;

struct ConvertCase {
    const char* name;
    std::string templ;
    std::u16string_view formats;
    std::string pack;
    std::u16string_view file;
    std::string in;
    std::string out;  // "!": the conversion fails
};

TEST_F(PackTest, ConvertsSegmentsFromTheHighestDown) {
    const ConvertCase cases[] = {
        {"one segment", "1,text,3-1,b", u"text,10,9", "#1,Hello", u"text.txt",
         "l0\nl1\nl2\na\tb\tc\nl4\n", "l0\nl1\nl2\na\tHello\tc\nl4\n"},
        {"two segments become three", "1,text,0-1,b\n,,,c", u"text,10,9", "#1,X\n,Y\n,Z",
         u"text.txt", "a\tb\tc\td", "a\tX\tY\tZ\td"},
        {"two records on one line", "1,text,0-1,b\n2,text,0-4,e", u"text,10,9",
         "#1,X\n,Y\n,Z\n#2,E", u"text.txt", "a\tb\tc\td\te\tf", "a\tX\tY\tZ\tc\td\tE\tf"},
        {"record without pack text", "1,text,0-1,b\n2,text,0-2,c", u"text,10,9", "#2,C",
         u"text.txt", "a\tb\tc", "a\tb\tC"},
        {"no final line code", "1,text,1-0,b", u"text,10,9", "#1,X", u"text.txt", "a\nb", "a\nX"},
        {"one position per place", "1,text,0-0&2-1,b", u"text,10,9", "#1,X", u"text.txt",
         "b\n-\na\tb", "X\n-\na\tX"},
        {"case of the extension", "1,text,0-0,b", u"text,10,9", "#1,X", u"Text.TXT", "b", "b"},
        {"folders and case of the name", "1,text,0-0,b", u"Text,10,9", "#1,X", u"lang/TEXT.txt",
         "b", "X"},
        {"file without a format", "1,text,0-0,b", u"softkey,10,9", "#1,X", u"text.txt", "b", "b"},
        {"file not in the template", "1,text,0-0,b", u"text,10,9\nmenu,10,9", "#1,X", u"menu.txt",
         "b", "b"},
        {"other codes", "1,menu,1-1,d", u"menu,124,44", "#1,X", u"menu.txt", "a,b|c,d", "a,b|c,X"},
        {"repeated number: the later takes the slot", "1,text,0-1,b\n1,text,0-2,c", u"text,10,9",
         "#1,X", u"text.txt", "a\tb\tc", "a\tb\tX"},
        {"segment beyond the line", "1,text,0-5,b", u"text,10,9", "#1,X", u"text.txt", "a\tb", "!"},
        {"line beyond the file", "1,text,9-0,b", u"text,10,9", "#1,X", u"text.txt", "a", "a"},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(c.name);
        Template(c.templ);
        Formats(c.formats);
        Load(c.pack);
        if (std::string(c.out) == "!")
            EXPECT_THROW(Convert(c.file, c.in), core::Exception);
        else
            EXPECT_EQ(Convert(c.file, c.in), c.out);
    }
}

TEST_F(PackTest, NothingLoadedOrNothingToDoKeepsTheBuffer) {
    const core::ByteArray data = BytesOf("a\tb");
    EXPECT_EQ(Language::ConvertLanguagePack(core::String(u"text.txt"), data).data(), data.data());
    Template("1,text,0-1,b");
    Formats(u"text,10,9");
    Load("#1,X");
    EXPECT_EQ(Language::ConvertLanguagePack(core::String(u"other.txt"), data).data(), data.data());
    EXPECT_EQ(Language::ConvertLanguagePack(core::String(u"text.dat"), data).data(), data.data());
    EXPECT_EQ(Text(Language::ConvertLanguagePack(core::String(u"text.txt"), data)), "a\tX");
}

TEST_F(PackTest, TemplateTableAndItsBounds) {
    Language::LangPackRecords records;
    Language::TemplateMap map = Language::ReadTemplate(core::String(u"511,text,0-0,a"), records);
    EXPECT_EQ(records.size(), 512u);
    Language::ReadTemplate(core::String(u"512,text,0-0,a\n3,menu,1-2&4-5,b\n,,,c"), records);
    ASSERT_EQ(records.size(), 1024u);
    ASSERT_TRUE(records[3]);
    EXPECT_EQ(records[3]->Positions.size(), 2u);
    EXPECT_EQ(records[3]->Positions[1].Line, 4);
    EXPECT_EQ(records[3]->From.size(), 2u);
    EXPECT_EQ(U8(records[3]->File), "menu");
    // A line short of commas takes them from the next line.
    map = Language::ReadTemplate(core::String(u"7,text\n,0-0,a,b"), records);
    ASSERT_TRUE(records[7]);
    EXPECT_EQ(U8(records[7]->File), "text\n");
    EXPECT_EQ(U8(records[7]->From[0]), "a,b");

    for (std::u16string_view bad :
         {u"262145,text,0-0,a", u"-1,text,0-0,a", u"x,text,0-0,a", u"1,text,00,a", u"1,text,0-x,a",
          u"1,text,,a", u"1,text,0-0,a\njunk", u"1,text,99999999999-0,a"}) {
        SCOPED_TRACE(U8(core::String(bad)));
        EXPECT_THROW(Language::ReadTemplate(core::String(bad), records), core::FormatException);
    }
    Language::ReadTemplate(core::String(u"262144,text,0-0,a\n\n"), records);
    EXPECT_EQ(records.size(), 262656u);
}

TEST_F(PackTest, FormatList) {
    Language::FormatMap f =
        Language::ReadLangPackFormats(core::String(u"Text,10,9\r\n\nmenu,124,44\ntext,13,9"));
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f.at(core::String(u"text")).LineCode, u'\r');
    EXPECT_EQ(f.at(core::String(u"menu")).SegCode, u',');
    for (std::u16string_view bad : {u"text,10", u"text,a,9", u"text,10,65536", u"text,-1,9"})
        EXPECT_THROW(Language::ReadLangPackFormats(core::String(bad)), core::FormatException);
}

TEST_F(PackTest, ArchiveEntriesConvertedLooseFilesNot) {
    Language::InstallResourceHooks();
    Template("1,text,0-1,b");
    Formats(u"text,10,9");
    Load("#1,X");
    tools::ArchiveWriter w;
    w.Add("text.txt", std::string("a\tb"));
    JarInflater jar(Bytes(w.Build()));
    EXPECT_EQ(Text(jar.GetData(u"text.txt")), "a\tX");
    core::Ref<java::io::InputStream> stream = jar.GetInputStream(u"text.txt");
    ASSERT_TRUE(stream);
    EXPECT_EQ(U8(tovel::vanta::util::StringUtil::LoadStringArray(*stream)[0]), "a\tX");
    jar.SetUseLanguagePack(false);
    EXPECT_EQ(Text(jar.GetData(u"text.txt")), "a\tb");

    assets_.Put("loose/text.txt", "a\tb");
    JarInflater loose(core::String(u"loose"));
    EXPECT_EQ(Text(loose.GetData(u"text.txt")), "a\tb");
}

}  // namespace
}  // namespace sweetshop::test
