// Pack lines, quoting, headers and formulas over one small template; the
// name split of record texts; the names of archive packs.

#include <gtest/gtest.h>

#include <functional>

#include "tests/framework/lang/PackFixture.h"

namespace sweetshop::test {
namespace {

const std::string kTemplate =
    "5,text,0-1,Five\n"
    "7,text,1-1,Cake 1\n"
    "9,text,2-1,A source text of exactly sixty code units, for the scale...\n"
    "12,text,3-1,Twelve\n";

struct FormatCase {
    const char* name;
    std::string pack;
    std::function<void()> check;  // null: the load fails
};

TEST_F(PackTest, PackLinesAndFormulas) {
    Template(kTemplate);
    const std::string wide(120, 'w');
    const FormatCase cases[] = {
        {"quoted key, comma in value", "\"#00012\",\"Cake, chocolate\"",
         [] { EXPECT_EQ(To(12), "Cake, chocolate"); }},
        {"doubled quotes", "\"#12\",\"say \"\"hi\"\"\"", [] { EXPECT_EQ(To(12), "say \"hi\""); }},
        {"lone quote value", "#12,\"", nullptr},
        {"lone quote key", "\",x", nullptr},
        {"@Title is no header", "@Title,Mine\n#12,x",
         [] { EXPECT_EQ(U8(Language::GetLanguagePackTitle()), "English"); }},
        {"@title", "@title,Mine", [] { EXPECT_EQ(U8(Language::GetLanguagePackTitle()), "Mine"); }},
        {"other key skipped, empty key continues", "#5,a\nx,b\n,c",
         [] { EXPECT_EQ(To(5), "a|c"); }},
        {"continuation before any record", ",first\n#5,a", [] { EXPECT_EQ(To(5), "a"); }},
        {"continuation after a number without record", "#5,a\n#6,z\n,c",
         [] { EXPECT_EQ(To(5), "a"); }},
        {"line without comma skipped alone", "#5,a\nnocomma\n,c\n\n,d",
         [] { EXPECT_EQ(To(5), "a|c|d"); }},
        {"record number beyond the table", "#512,x", nullptr},
        {"negative record number", "#-1,x", nullptr},
        {"#non-number skipped", "#5,a\n#x1,b\n,c", [] { EXPECT_EQ(To(5), "a|c"); }},
        {"@scale 80%", "@scale,80%", [] { EXPECT_EQ(Language::GetLanguagePackScale(), 80); }},
        {"@scale 80", "@scale,80", [] { EXPECT_EQ(Language::GetLanguagePackScale(), 80); }},
        {"@scale AUTO", "@scale,AUTO\n#9," + wide,
         [] { EXPECT_EQ(Language::GetLanguagePackScale(), 75); }},
        {"@scale big", "@scale,big\n#9," + wide,
         [] { EXPECT_EQ(Language::GetLanguagePackScale(), 100); }},
        {"reference", "#7,Cake 1\n#12,=#7",
         [] {
             auto r = Language::GetLanguagePackRecords();
             EXPECT_EQ(To(12), "Cake 1");
             EXPECT_EQ((*r)[12]->To, (*r)[7]->To);
         }},
        {"reference with spaces", "#7,Cake 1\n#12,= #7 ", [] { EXPECT_EQ(To(12), "Cake 1"); }},
        {"MID and literal", "#7,Cake 1\n#12,=MID(#7,1,-1)&'2'",
         [] { EXPECT_EQ(To(12), "Cake 2"); }},
        {"MID from the end", "#7,Cake 1\n#12,=MID(#7,-3)", [] { EXPECT_EQ(To(12), "e 1"); }},
        {"no digit after #: plain text", "#12,=abc", [] { EXPECT_EQ(To(12), "=abc"); }},
        {"reference to a missing record stays", "#12,=#6", [] { EXPECT_EQ(To(12), "=#6"); }},
        {"MID outside its source", "#7,Cake 1\n#12,=MID(#7,3,9)", nullptr},
        {"MID start before the source", "#7,Cake 1\n#12,=MID(#7,-9)", nullptr},
        {"MID without a start", "#7,Cake 1\n#12,=MID(#7)", nullptr},
        {"MID start not a number", "#7,Cake 1\n#12,=MID(#7,x)", nullptr},
        {"reference number beyond 32 bits", "#12,=#99999999999", nullptr},
        {"MID of a huge start", "#7,Cake 1\n#12,=MID(#7,2147483647,2147483647)", nullptr},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        Language::LoadLanguagePack(nullptr, nullptr);
        if (c.check) {
            Load(c.pack);
            c.check();
        } else {
            EXPECT_THROW(Load(c.pack), core::Exception);
        }
    }
}

TEST(NameElement, SplitsTheNumericSuffix) {
    struct Case {
        std::u16string_view src;
        const char* text;
        const char* footer;
    } cases[] = {
        {u"Cake 12", "Cake ", "12"},
        {u"\u2162", "", "\u2162"},
        {u"No.1-A", "No.1-A", ""},
        {u"Tart+-3", "Tart", "+-3"},
    };
    for (const Case& c : cases) {
        Language::NameElement e(core::String(u"7"), core::String(c.src));
        EXPECT_EQ(U8(e.Text), c.text);
        EXPECT_EQ(U8(e.Footer), c.footer);
        EXPECT_EQ(U8(e.ToString()), U8(core::String(c.src)));
    }
}

TEST(SystemPackName, OneOrTwoArchiveEntries) {
    EXPECT_TRUE(Language::IsSystemLanguagePackName(core::String(u"fr.csv,fr(cpy).csv")));
    EXPECT_TRUE(Language::IsSystemLanguagePackName(core::String(u"zh_TW-2.csv")));
    for (std::u16string_view name :
         {u"fr.csv,de.csv,it.csv", u"fr.CSV", u".csv", u"a b.csv", u"http://x/fr.csv", u"fr.csv,"})
        EXPECT_FALSE(Language::IsSystemLanguagePackName(core::String(name)))
            << U8(core::String(name));
}

}  // namespace
}  // namespace sweetshop::test
