// Loading packs: defaults, header values and folders, partial packs,
// mark-up completion, shared and chained formulas; titles; the optimizer's
// reader.

#include <gtest/gtest.h>

#include "tests/framework/lang/PackFixture.h"

namespace sweetshop::test {
namespace {

const std::string kTemplate =
    "5,text,0-1,Five\n"
    "10,text,1-1,Ten\n"
    "12,text,2-1,Twelve\n"
    ",,,Twelve b\n"
    "20,text,3-1,Twenty\n"
    "30,text,4-1,Thirty\n"
    "40,text,5-1,Forty\n"
    "50,text,6-1,<po=c>Hello src</po>\n";

std::string Folders() {
    core::JArray<core::String> f = Language::GetLanguagePackFolders();
    if (f.IsNull())
        return "<null>";
    std::string out;
    for (const core::String& s : f)
        out += (out.empty() ? "" : ",") + s.ToUtf8();
    return out;
}

class PackLoadTest : public PackTest {
  protected:
    void SetUp() override {
        PackTest::SetUp();
        Template(kTemplate);
    }
};

TEST_F(PackLoadTest, NoPackGivesTheBuiltInDefaults) {
    Load("@language,fr\n@title,Fran\n@author,me\n@scale,80\n#5,x");
    ASSERT_TRUE(Language::GetLanguagePackRecords());
    Language::LoadLanguagePack(nullptr, nullptr);
    EXPECT_FALSE(Language::GetLanguagePackRecords());
    EXPECT_EQ(Folders(), "<null>");
    EXPECT_EQ(U8(Language::GetLanguageCode()), "en-US");
    EXPECT_EQ(U8(Language::GetLanguagePackTitle()), "English");
    EXPECT_EQ(U8(Language::GetLanguagePackAuthor()), "Quillmere");
    EXPECT_EQ(Language::GetLanguagePackScale(), -1);
    EXPECT_EQ(fontScale_, 100);

    Language::SetLanguagePackFile(core::String(Language::TOVEL_JAPANESE));
    Language::LoadLanguagePack(nullptr, nullptr);
    EXPECT_EQ(U8(Language::GetLanguageCode()), "ja-JP");
    EXPECT_EQ(U8(Language::GetLanguagePackTitle()), "日本語");
    // A pack without "@language" keeps the default the previous file gives.
    Load("#5,x");
    EXPECT_EQ(U8(Language::GetLanguageCode()), "ja-JP");
    Language::SetLanguagePackFile(core::String(u"fr.csv"));
    Load("#5,x");
    EXPECT_EQ(U8(Language::GetLanguageCode()), "en-US");
}

TEST_F(PackLoadTest, CodesTitlesAndFolders) {
    struct Case {
        const char* language;
        const char* code;
        const char* folders;
    } cases[] = {
        {"zh-tw", "zh-TW", "zh-TW,zh"},
        {"pt-br", "pt-BR", "pt-BR,pt"},
        {"zh_tw", "zhtw", "zhtw"},
        {"Français (fr)", "Franaisfr", "Franaisfr"},
        {"zh-hk", "zh-HK", "zh-HK,zh-TW,zh"},
        {"zh-SG", "zh-SG", "zh-SG,zh-CN,zh"},
        {"sr-latn-rs", "sr-latn-rs", "sr-latn-rs,sr"},
        {"fr", "fr", "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Load(std::string("@language,") + c.language + "\n@title,");
        EXPECT_EQ(U8(Language::GetLanguageCode()), c.code);
        EXPECT_EQ(U8(Language::GetLanguagePackTitle()), c.code);  // an empty title
        EXPECT_EQ(Folders(), c.folders);
    }
    Load("@scale,70\n@scale,90");
    EXPECT_EQ(Language::GetLanguagePackScale(), 90);
}

TEST_F(PackLoadTest, MainPackOverPartialPack) {
    Load("@title,Main\n#40,main forty", "@title,Part\n@author,Someone\n#40,part forty\n#30,part");
    EXPECT_EQ(To(40), "main forty");
    EXPECT_EQ(To(30), "part");
    EXPECT_EQ(U8(Language::GetLanguagePackTitle()), "Main");
    EXPECT_EQ(U8(Language::GetLanguagePackAuthor()), "Someone");
}

TEST_F(PackLoadTest, MarkupAndQuotesCompleted) {
    Load("#50,Hello\n,more");
    EXPECT_EQ(To(50), "<po=c>Hello</po>|<po=c>more</po>");
    Load("#50,<po=c><po=c><po=c>Hello");
    EXPECT_EQ(To(50), "<po=c>Hello</po>");
    Load("#5,a\"\"\"\"b");
    EXPECT_EQ(To(5), "a\"\"b");
}

TEST_F(PackLoadTest, ReferencesShareAndChainOnce) {
    Load("#12,one\n,two\n#30,=#12");
    auto r = Language::GetLanguagePackRecords();
    EXPECT_EQ(To(30), "one|two");
    EXPECT_EQ((*r)[30]->To, (*r)[12]->To);

    Load("#10,=#20\n#20,x");
    EXPECT_EQ(To(10), "x");
    // Resolved in increasing number: 10 takes 20's list before 20 is resolved.
    Load("#5,y\n#10,=#20\n#20,=#5");
    EXPECT_EQ(To(10), "=#5");
    EXPECT_EQ(To(20), "y");

    Load("#10,Ten\n#12,first\n,=MID(#10,2)&'!'");
    EXPECT_EQ(To(12), "first|en!");
    // A self-reference resolves once and cannot loop.
    Load("#12,=#12");
    EXPECT_EQ(To(12), "=#12");
}

TEST(LanguageTitle, BuiltInTitles) {
    struct Case {
        std::u16string_view code;
        const char* title;
    } cases[] = {{u"ZH-HK", "中文(繁體)"}, {u"zh-SG", "中文(简体)"}, {u"ja-JP", "日本語"},
                 {u"en-US", "English"},    {u"en-GB", "<null>"},     {u"zh", "中文(繁體)"},
                 {u"ko-KR", "한국어"},     {u"en", "English"}};
    for (const Case& c : cases)
        EXPECT_EQ(U8(Language::GetTitle(core::String(c.code))), c.title)
            << U8(core::String(c.code));
    EXPECT_TRUE(Language::GetTitle(core::String()).IsNull());
}

TEST(ReadLangPackRecords, NumbersSlotsAndRepeats) {
    auto list = Language::ReadLangPackRecords(core::String(u"#3,a\r\n,b\nx,skip\n#y,skip\n#3,c"));
    ASSERT_EQ(list.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(list[i]);
    ASSERT_TRUE(list[3]);
    EXPECT_EQ(list[3]->Id, 3);
    EXPECT_TRUE(list[3]->File.IsNull());
    ASSERT_EQ(list[3]->To->size(), 3u);
    EXPECT_EQ(U8((*list[3]->To)[0]), "a");
    EXPECT_EQ(U8((*list[3]->To)[2]), "c");
    EXPECT_THROW(Language::ReadLangPackRecords(core::String(u"#-2,a")), core::Exception);
    EXPECT_THROW(Language::ReadLangPackRecords(core::String(u"#999999999,a")), core::Exception);
}

}  // namespace
}  // namespace sweetshop::test
