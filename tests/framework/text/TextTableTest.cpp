#include <gtest/gtest.h>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/EOFException.h"
#include "framework/core/Hooks.h"
#include "framework/resource/JarInflater.h"
#include "framework/text/TextTable.h"
#include "tests/framework/resource/AssetFixture.h"

namespace {

using core::String;
using sweetshop::test::AssetFixture;
using sweetshop::test::Bytes;
using sweetshop::tools::ArchiveWriter;
using tovel::vanta::util::JarInflater;
using tovel::vanta::util::TextTable;

class TextTableTest : public ::testing::Test {
  protected:
    TextTableTest() { TextTable::ResetForTest(); }
    ~TextTableTest() override { TextTable::ResetForTest(); }

    static std::string Get(int32_t id) {
        const String s = TextTable::Get(id);
        return s.IsNull() ? "<null>" : s.ToUtf8();
    }
    static void LoadTable(const std::string& strtbl) {
        ArchiveWriter w;
        w.Add("strtbl.txt", strtbl);
        TextTable::Load(core::New<JarInflater>(Bytes(w.Build())));
    }
    static std::vector<uint8_t> Serialized() {
        java::io::ByteArrayOutputStream out;
        TextTable::Serialize(out);
        const core::ByteArray b = out.ToByteArray();
        return std::vector<uint8_t>(b.begin(), b.end());
    }
    static void Deserialize(const std::vector<uint8_t>& bytes) {
        java::io::ByteArrayInputStream in(Bytes(bytes));
        TextTable::Deserialize(in);
    }
    AssetFixture assets_;
};

// One script over the user table: each step sets a tag, registers a text
// (and checks the id) or clears the tag.
TEST_F(TextTableTest, RegistClearAndSlotReuse) {
    struct Step {
        const char16_t* tag;
        const char16_t* text;  // null: Clear under the tag
        int32_t id;
    } steps[] = {
        {u"A", u"one", 1000000},  {u"A", u"one", 1000000},  // same tag, same text
        {u"B", u"one", 1000001},                            // another tag: a new id
        {u"A", u"two", 1000002},  {u"B", u"three", 1000003},
        {u"A", nullptr, 0},                                   // empties slots 0 and 2
        {u"B", u"one", 1000001},  {u"B", u"three", 1000003},  // B keeps its ids
        {u"B", u"four", 1000000}, {u"B", u"five", 1000002},   // reuse, first emptied first
        {u"B", u"six", 1000004},                              // then the end
    };
    for (const Step& s : steps) {
        TextTable::SetTag(String(std::u16string_view(s.tag)));
        if (!s.text) {
            TextTable::Clear();
            continue;
        }
        EXPECT_EQ(TextTable::Regist(String(std::u16string_view(s.text))), s.id)
            << String(std::u16string_view(s.text)).ToUtf8();
    }
    EXPECT_EQ(Get(1000000), "four");
    EXPECT_EQ(Get(1000004), "six");
    EXPECT_EQ(Get(1000005), "<null>");
}

TEST_F(TextTableTest, SystemTableRecordsAndWhatIsSkipped) {
    LoadTable(
        "\xEF\xBB\xBF"
        "1\tt\tspoilt by the byte-order mark\n"
        "0\tt\tzero\n"
        "5\ttag\\nline\tfive\n"
        "7\tt\ttwo\\nlines\n"
        "8\tt\tinner\ttab\n"
        " 9 \tt\tcarriage return\r\n"
        "5\tt\tlater five\n"
        "999999\tt\tlast system\n"
        "1000000\tt\tuser range\n"
        "2000000000\tt\thuge\n"
        "-3\tt\tnegative\n"
        "x\tt\tnot a number\n"
        "12\tno second tab\n"
        "13 no tab\n"
        "\n");
    struct Case {
        int32_t id;
        std::string text;
    } cases[] = {
        {0, "zero"},       {1, "<null>"},
        {2, "<null>"},     {4, "<null>"},
        {5, "later five"}, {7, "two\nlines"},
        {8, "inner\ttab"}, {9, "carriage return\r"},
        {12, "<null>"},    {999999, "last system"},
        {-1, "<null>"},    {1000000, "<null>"},  // the first user slot, empty
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get(c.id), c.text) << c.id;
    EXPECT_EQ(TextTable::GetFile(), u"strtbl.txt");

    TextTable::SetTag(u"t");
    EXPECT_EQ(TextTable::Regist(u"user"), 1000000);
    EXPECT_EQ(Get(1000000), "user");

    // An archive without the file empties the table.
    TextTable::Load(core::New<JarInflater>(Bytes(ArchiveWriter().Build())));
    EXPECT_EQ(Get(0), "<null>");
}

TEST_F(TextTableTest, UserTableWithEmptySlotsAsGoldenBytesAndBack) {
    for (const char16_t* t : {u"a", u"gap", u"\u65e5"})
        TextTable::Regist(String(std::u16string_view(t)));
    TextTable::SetTag(u"x");
    TextTable::Regist(u"cleared");
    TextTable::Clear();
    TextTable::SetTag(u"");
    TextTable::Regist(u"gap");  // found again, not added
    TextTable::SetTag(u"g");
    TextTable::Regist(u"z");  // slot 3: the cleared slot reused
    // clang-format off
    const std::vector<uint8_t> golden = {
        0, 0, 0, 4,                                              // count
        0, 0, 0, 0,  0, 0, 0, 0,               0, 0, 0, 1, 'a',  // id, tag "", text
        0, 0, 0, 1,  0, 0, 0, 0,               0, 0, 0, 3, 'g', 'a', 'p',
        0, 0, 0, 2,  0, 0, 0, 0,               0, 0, 0, 3, 0xE6, 0x97, 0xA5,
        0, 0, 0, 3,  0, 0, 0, 1, 'g',          0, 0, 0, 1, 'z',
    };
    // clang-format on
    EXPECT_EQ(Serialized(), golden);

    // Positions 1 and 2 removed: what is written keeps the ids, and reads back
    // to the same places.
    // clang-format off
    const std::vector<uint8_t> sparse = {
        0, 0, 0, 2,
        0, 0, 0, 0,  0, 0, 0, 0,       0, 0, 0, 1, 'a',
        0, 0, 0, 3,  0, 0, 0, 1, 'g',  0, 0, 0, 1, 'z',
    };
    // clang-format on
    Deserialize(sparse);
    EXPECT_EQ(Get(1000000), "a");
    EXPECT_EQ(Get(1000001), "<null>");
    EXPECT_EQ(Get(1000003), "z");
    EXPECT_EQ(Serialized(), sparse);
    TextTable::SetTag(u"");
    EXPECT_EQ(TextTable::Regist(u"new"), 1000001);
}

TEST_F(TextTableTest, DeserializeOfEmptyShortAndDamagedStreams) {
    TextTable::Regist(u"old");
    Deserialize({});
    EXPECT_EQ(Get(1000000), "<null>");

    // The stream ends in the second entry: the first stays.
    EXPECT_THROW(
        Deserialize({0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 1, 'a', 0, 0, 0, 5, 0, 0}),
        java::io::EOFException);
    EXPECT_EQ(Get(1000004), "a");
    EXPECT_THROW(Deserialize({0, 0, 0, 9, 0, 0, 0, 1}), java::io::EOFException);

    // A huge id is one sparse slot; a negative one is a damaged table.
    Deserialize({0, 0, 0, 1, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'h'});
    EXPECT_EQ(Get(0x7F000000 + 1000000), "h");
    EXPECT_THROW(Deserialize({0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}),
                 core::IOException);
}

TEST_F(TextTableTest, CoreHooksReachTheTable) {
    TextTable::InstallHooks();
    TextTable::SetTag(u"task");
    const int32_t id = core::Hooks::Get().textTableRegist(u"Option");
    EXPECT_EQ(id, TextTable::USERHEAD);
    EXPECT_EQ(core::Hooks::Get().textTableGet(id), u"Option");
}

}  // namespace
