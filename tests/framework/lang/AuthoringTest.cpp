// Translators' templates, their optimiser and the built-in pack, on
// generated templates and archives.

#include <gtest/gtest.h>

#include "framework/core/Exception.h"
#include "framework/resource/Storage.h"
#include "tests/framework/lang/SetupFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::util::Storage;

// Gives the tests a fixed application name and number, since the template's header and its file
// name are built from these two values.
class AuthoringTest : public SetupTest {
  protected:
    void SetUp() override {
        // The base set-up goes first, so that the two values below stand over whatever it leaves
        // in Config.
        SetupTest::SetUp();
        Config::OUTPUT_CSV_NAME = core::String(u"Fennic Parlor");
        Config::PID = 91;
    }
    // The three results of MakeLangPackTemplate as UTF-8. A null result reads "<null>", which
    // keeps it apart from an empty one.
    struct Made {
        std::string file, org, copy;
    };
    // Version is a whole number in hundredths: the default 216 is written as 2.16.
    static Made Make(bool japanese, int32_t version = 216, bool separate = true) {
        core::String file, org, copy;
        Language::MakeLangPackTemplate(japanese, version, file, org, copy, separate);
        return {U8(file), U8(org), U8(copy)};
    }
    // Returns a line counted from 0, without its newline. For the last line find gives npos, and
    // the huge count makes substr run to the end of the text. The text must hold at least index
    // newlines: past them npos + 1 wraps to 0 and the search starts again at the first line.
    static std::string Line(const std::string& text, int index) {
        size_t pos = 0;
        for (int i = 0; i < index; ++i)
            pos = text.find('\n', pos) + 1;
        return text.substr(pos, text.find('\n', pos) - pos);
    }
};

// Template rows hold number, type, position and text. In the result the number is padded to five
// digits (12 becomes #00012), the po tag around a text is gone, inner quotes are doubled, a row
// with an empty text writes no line, and a row without a number keeps an empty first cell. The
// last line has no newline after it.
TEST_F(AuthoringTest, TemplateHeaderRecordsAndFileName) {
    Template(
        "12,text,0-1,<po=1>こんにちは</po>\n"
        "13,text,1-1,say \"hi\"\n"
        "14,text,2-1,\n"
        ",,,second line\n");
    // The part after the point has two digits even when it is small: 205 must give 2.05, not 2.5.
    const std::pair<int32_t, const char*> versions[] = {
        {216, "2.16"}, {205, "2.05"}, {1000, "10.00"}};
    for (const auto& [version, text] : versions) {
        const Made m = Make(false, version);
        EXPECT_EQ(Line(m.org, 4), "\"@version\",\"" + std::string(text) + " - Do not change\"");
    }
    const Made m = Make(false);
    EXPECT_EQ(m.org,
              "\"@title\",\"English\"\n\"@language\",\"en-US\"\n\"@scale\",\"auto\"\n"
              "\"@appli\",\"91 - Do not change\"\n\"@version\",\"2.16 - Do not change\"\n"
              "\"@author\",\"quillmere\"\n"
              "\"#00012\",\"こんにちは\"\n"
              "\"#00013\",\"say \"\"hi\"\"\"\n"
              ",\"second line\"");
    // The space in "Fennic Parlor" is dropped from the file name; the Japanese template adds _ja,
    // as the last check shows.
    EXPECT_EQ(m.file, "FennicParlor.csv");
    // Nothing is separated here, and the third result stays null instead of becoming an empty
    // text.
    EXPECT_EQ(m.copy, "<null>");
    // The text handed back is also stored in the data folder as text.txt, so the two must be
    // equal.
    EXPECT_EQ(Text(Storage::Read(Storage::MEDIA_DATAFOLDER, true, core::String(u"text.txt"))),
              m.org);

    TemplateJa("1,text,0-1,ケーキ\n");
    EXPECT_EQ(Make(true).file, "FennicParlor_ja.csv");
}

TEST_F(AuthoringTest, AMissingTemplateFails) {
    // No template was put in place, and the call throws instead of producing a header with no
    // records.
    EXPECT_THROW(Make(true), core::IOException);
}

// A later name that repeats an earlier one is replaced by a formula on the first record. ケーキ2
// after ケーキ1 becomes record 10 without its last character, ケーキ, with '2' joined on. A name that
// only adds a + becomes a plain reference, and an unrelated name stays as text.
TEST_F(AuthoringTest, OptimiserRefersToTheFirstOfAName) {
    struct Case {
        std::vector<const char*> names;  // one source line each, from record 10 up
        std::string records;             // the record lines after the header
    };
    const Case cases[] = {
        {{"ケーキ1", "ケーキ2"}, "\"#00010\",\"ケーキ1\"\n\"#00011\",\"=MID(#00010,1,-1)&'2'\""},
        {{"ケーキ", "ケーキ+"}, "\"#00010\",\"ケーキ\"\n\"#00011\",\"=#00010\""},
        {{"ケーキ", "タルト"}, "\"#00010\",\"ケーキ\"\n\"#00011\",\"タルト\""},
    };
    for (const Case& c : cases) {
        std::string templ, data = "\"@title\",\"T\"";
        for (size_t i = 0; i < c.names.size(); ++i) {
            // Numbers start at 10 so that "#000" plus two digits gives the five-digit form; this
            // holds for up to 90 names.
            const std::string n = std::to_string(10 + i);
            templ += n + ",text," + std::to_string(i) + "-1," + c.names[i] + "\n";
            data += "\n\"#000" + n + "\",\"" + c.names[i] + "\"";
        }
        core::String footer, original, copy;
        Language::OptimizeLanguagePack(core::Utf8(data), core::Utf8(templ), footer, original, copy,
                                       true);
        EXPECT_EQ(U8(original), "\"@title\",\"T\"\n" + c.records) << c.names[1];
        EXPECT_EQ(U8(copy), "");
        // No pack was chosen, so the footer is null, while the separated text is empty rather than
        // null.
        EXPECT_TRUE(footer.IsNull());
    }

    // Two source lines: never rewritten.
    const std::string templ = "20,text,0-1,ケーキ1\n,,,ケーキ2\n21,text,1-1,ケーキ1\n,,,ケーキ2\n";
    // Both records carry the same two lines, so a one-line version of them would have been
    // rewritten; here the output must equal the input.
    const std::string data = "\"@title\",\"T\"\n\"#00020\",\"a\"\n,\"b\"\n\"#00021\",\"a\"\n,\"b\"";
    core::String footer, original, copy;
    Language::OptimizeLanguagePack(core::Utf8(data), core::Utf8(templ), footer, original, copy,
                                   true);
    EXPECT_EQ(U8(original), data);
    // A header alone, with none of the records 20 and 21 that the template names, makes the call
    // throw.
    EXPECT_THROW(Language::OptimizeLanguagePack(core::Utf8("\"@title\",\"T\""), core::Utf8(templ),
                                                footer, original, copy, true),
                 core::Exception);
}

// Puts finished packs in an archive whose own template numbers the texts 5 and 6, while the pack
// being optimised numbers them 1 and 2. A translation can thus only be found through the source
// text: #00005 is いちご, which is #00001 here.
class FolderPackTest : public AuthoringTest {
  protected:
    void SetUp() override {
        AuthoringTest::SetUp();
        const std::string folderTemplate = "5,text,0-1,いちご\n6,text,1-1,りんご\n";
        // Two packs could serve a Chinese locale. The one for zh-TW is in a file ending in tc, so
        // the choice has to come from its @language line and not from the file name.
        Archive({{"p/language_pack_template_ja.txt", folderTemplate},
                 {"p/sweets_zh.csv", "\"@language\",\"zh\"\n\"#00005\",\"草莓-zh\"\n"},
                 {"p/sweets_tc.csv",
                  "\"@title\",\"繁體\"\n\"@language\",\"zh-TW\"\n\"@author\",\"tr\"\n"
                  "\"#00005\",\"草莓\"\n\"#00006\",\"=#00005\"\n"}});
    }
    // Runs the optimiser on a two-record Japanese pack and leaves the results in the members
    // below, which the next call overwrites.
    void Optimize(bool separate) {
        const std::string templ = "1,text,0-1,いちご\n2,text,1-1,りんご\n";
        const std::string data =
            "\"@title\",\"日本語\"\n\"@language\",\"ja-JP\"\n\"@author\",\"quillmere\"\n"
            "\"#00001\",\"いちご\"\n\"#00002\",\"りんご\"";
        Language::OptimizeLanguagePack(core::Utf8(data), core::Utf8(templ), footer_, original_,
                                       copy_, separate);
    }
    core::String footer_, original_, copy_;
};

TEST_F(FolderPackTest, TheLocalesPackTranslatesAndIsSeparated) {
    Locale("zh", "TW");
    Optimize(true);
    // The footer is the ending of the chosen file, sweets_tc.csv. The exact zh-TW pack wins over
    // the zh one, though that comes first in the archive.
    EXPECT_EQ(U8(footer_), "tc");
    const std::string header = "\"@title\",\"繁體\"\n\"@language\",\"zh-TW\"\n\"@author\",\"tr\"";
    EXPECT_EQ(U8(original_), header + "\n\"#00002\",\"りんご\"") << "a formula is never taken";
    // Both outputs carry the header of the pack found, not that of the data; the translated record
    // goes to the copy and the untranslated one stays in the original.
    EXPECT_EQ(U8(copy_), header + "\n\"#00001\",\"草莓\"");

    // Without separation the same two records stand together in the original, in number order, and
    // the copy is empty.
    Optimize(false);
    EXPECT_EQ(U8(original_), header + "\n\"#00001\",\"草莓\"\n\"#00002\",\"りんご\"");
    EXPECT_EQ(U8(copy_), "");
}

// With no pack for fr-FR the footer is null, and the Japanese text stays in the original even
// though separation was asked for.
TEST_F(FolderPackTest, NoPackForTheLocaleSeparatesNothing) {
    Locale("fr", "FR");
    Optimize(true);
    EXPECT_TRUE(footer_.IsNull());
    EXPECT_EQ(U8(copy_), "");
    EXPECT_NE(U8(original_).find("\"#00001\",\"いちご\""), std::string::npos);
}

// ---- the built-in pack ----

class BuiltInPackTest : public SetupTest {
  protected:
    // Replaces the archive that the built-in pack is read from. The lambda keeps its own copy of
    // the bytes, because the local vector is gone by the time Language asks for them.
    void Pack(const std::vector<std::pair<std::string, std::string>>& entries) {
        tools::ArchiveWriter w;
        for (const auto& [name, text] : entries)
            w.Add(name, text);
        const std::vector<uint8_t> bytes = w.Build();
        Language::GetServices().builtInPackArchive = [bytes] { return Bytes(bytes); };
    }
    // Joins the pairs as "from=to" with | between them, in the order Language gives them. With jp
    // true the sources come from ja.csv, otherwise from en.csv.
    static std::string Pairs(std::u16string_view code, bool jp = true) {
        std::string out;
        for (const auto& [from, to] : Language::GetBuiltInLanguagePack(core::String(code), jp))
            out += (out.empty() ? "" : "|") + U8(from) + "=" + U8(to);
        return out;
    }
};

// Rows are joined by their number, not by their place in the file, and a number that is absent on
// either side gives no pair. For zh, numbers 1 and 3 share the source はい, so 對 replaces 是. From
// English only 1 and 2 exist, so 對 does not appear. Codes match in any case, and pt-BR falls back
// to pt.csv.
TEST_F(BuiltInPackTest, PairsByNumberForTheCodeOrItsLanguage) {
    const std::vector<std::pair<std::string, std::string>> base = {
        {"ja.csv", "1,はい\n\"2\",\"いいえ\"\n3,はい\n\n"},
        {"en.csv", "1,Yes\n2,No\n"},
        {"zh-tw.csv", "2,否\n1,是\n3,對\n"},
        {"pt.csv", "1,Sim\n"},
    };
    Pack(base);
    EXPECT_EQ(Pairs(u"zh"), "はい=對|いいえ=否") << "a later same source replaces the value";
    EXPECT_EQ(Pairs(u"ZH-TW", false), "Yes=是|No=否");
    EXPECT_EQ(Pairs(u"pt-BR"), "はい=Sim");
    EXPECT_EQ(Pairs(u"fr-FR"), "");

    // With an exact pt-br.csv present, the fallback to pt.csv is no longer taken.
    auto withBr = base;
    withBr.push_back({"pt-br.csv", "1,Sim-BR\n"});
    Pack(withBr);
    EXPECT_EQ(Pairs(u"pt-BR"), "はい=Sim-BR");

    // A row with a single cell, and below it a row whose number is not numeric, fail the whole
    // call; they are not skipped.
    Pack({{"ja.csv", "1,はい\n"}, {"ko.csv", "1\n"}});
    EXPECT_THROW(Language::GetBuiltInLanguagePack(core::String(u"ko"), true), core::Exception);
    Pack({{"ja.csv", "1,はい\n"}, {"ko.csv", "x,예\n"}});
    EXPECT_THROW(Language::GetBuiltInLanguagePack(core::String(u"ko"), true), core::Exception);
}

// Pack is not called here, so the service left by the set-up answers, and the result must be empty
// rather than an error.
TEST_F(BuiltInPackTest, NoPackShipsSoNothingIsPaired) {
    EXPECT_EQ(Pairs(u"zh"), "");
}

}  // namespace
}  // namespace sweetshop::test
