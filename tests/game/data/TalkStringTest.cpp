// The talk-text table: the generated members, their texts and the static
// words fixed by the language of their first use.
#include "game/data/TalkString.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/lang/Language.h"
#include "game/sweets/SweetMaterial.h"

namespace sweetshop::test {
namespace {

using game::data::TalkString;
using tovel::vanta::util::Language;

// Turns a text into UTF-8 for comparison. A null string reads as "<null>", so an expected ""
// passes for an empty text but fails for a null one.
std::string U8(const core::String& s) {
    return s.IsNull() ? std::string("<null>") : s.ToUtf8();
}

// The static words and the language setting outlive a case, so a case that depends on a language
// sets it and then rebuilds the statics itself.
class TalkStringTest : public ::testing::Test {
  protected:
    // Runs even when an ASSERT ends a case early. The language is set before the rebuild because
    // the rebuilt words follow the language in force at that moment.
    ~TalkStringTest() override {
        SetLanguage(-1);
        TalkString::RebuildStaticsForTest();
    }
    // Changes the language only; static words that are already built keep their spelling until
    // RebuildStaticsForTest runs.
    static void SetLanguage(int32_t language) {
        Language::ResetForTest();
        tovel::common::cfg::Config::LANGUAGE = language;
    }
    // The index of a member by name, -1 when missing.
    static int32_t IndexOf(std::string_view name) {
        const auto entries = TalkString::Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].name == name)
                return int32_t(i);
        return -1;
    }
};

// Pins the size and order of the table, so adding, removing or moving a member means updating the
// figures here.
TEST_F(TalkStringTest, MembersComeInDeclarationOrder) {
    const auto entries = TalkString::Entries();
    ASSERT_EQ(entries.size(), 2045u);
    size_t statics = 0;
    // Each comparison adds 0 or 1, which counts the members that are not plain constants: 229 of
    // 2045, leaving 1816 constants.
    for (const auto& e : entries)
        statics += e.kind != game::data::talk::CONSTANT;
    EXPECT_EQ(statics, 229u);
    EXPECT_EQ(entries.front().name, "SHOP_OPEN");
    EXPECT_EQ(entries.back().name, "NEWS_PRO_SKILL");
    // A few families, as their patterns spell them (outer value first).
    const std::vector<std::vector<std::string_view>> runs = {
        {"clear_8", "s1_1"},
        {"CONCOUR_ADD_COMMENT_8_2", "CONCOUR_ADD_COMMENT_9_1"},
        {"CONCOUR_ADD_COMMENT_23_2", "CONCOUR_ADD_COMMENT_23_3"},
        {"m5_2", "m7_1", "m8_1", "m10_1", "m11_1", "m11_2"},
        {"clerk16_name", "clerk19_name", "clerk20_name", "clerk1_notice"},
        {"NAMING_A_MATERIAL_DECO_TOVEL_SUGAR", "NAMING_B_MATERIAL_DECO_TOVEL_SUGAR",
         "NAMING_A_MATERIAL_DECO_ARAZAN_GOLD"},
        {"N_PRODUCT_SKILL_1_C", "N_PRODUCT_SKILL_1_A_EFFECT"},
        {"N_PRODUCT_SKILL_1_C_EFFECT", "N_PRODUCT_SKILL_2_A"},
        {"NEWS_GYOUSYOU_1_TOP", "NEWS_GYOUSYOU_1", "NEWS_GYOUSYOU_2_TOP"},
        {"INTERIOR_DEFAULT_INNERSHOP_NAME", "INTERIOR_MODERN_YANE_NAME"},
    };
    // The names of a run must sit at consecutive indexes: if "m5_2" is at i, "m7_1" is at i + 1
    // and "m11_2" at i + 5. The first name is asserted because a missing one gives -1, which would
    // make the second be expected at 0.
    for (const auto& run : runs) {
        const int32_t first = IndexOf(run[0]);
        ASSERT_GE(first, 0) << run[0];
        for (size_t k = 1; k < run.size(); ++k)
            EXPECT_EQ(IndexOf(run[k]), first + int32_t(k)) << run[k];
    }
    // A distance of 2 leaves exactly one member between the two.
    EXPECT_EQ(TalkString::T_LABO_POINT_5.index, TalkString::T_LABO_POINT_1.index + 2);
    // Indexes count from 0, so the last of 2045 members has 2044.
    EXPECT_EQ(TalkString::NEWS_PRO_SKILL.index, 2044);
}

TEST_F(TalkStringTest, ConstantsHoldTheirTextsAndTheRestIsEmpty) {
    EXPECT_EQ(U8(TalkString::ERASE_SHELF), "棚を撤去しました。");
    EXPECT_EQ(U8(TalkString::NEWSPAPER_NAME), "ｽｲｰﾂ通信");
    EXPECT_EQ(U8(TalkString::MINUS_UPKEEP), "維持費 <0>Ｇ が引かれました");
    EXPECT_EQ(U8(TalkString::NAMING_A_MATERIAL_SAUCE_STRAWBERRY), "優しい");
    // An empty text, not a null one, which U8 would show as "<null>"; an unknown name below does
    // give null.
    EXPECT_EQ(U8(TalkString::COMBO_3), "");
    EXPECT_EQ(U8(TalkString::ByName("ERASE_SHELF")), "棚を撤去しました。");
    EXPECT_TRUE(TalkString::ByName("NO_SUCH_MEMBER").IsNull());
}

TEST_F(TalkStringTest, EveryEquipmentAndStaticNamingWordIsWritten) {
    for (const auto& e : TalkString::Entries()) {
        if (e.kind != game::data::talk::CONSTANT) {
            EXPECT_FALSE(e.text.empty()) << e.name;
        }
    }
    // The loop above reads the table's own entries; the exact spellings below are those of a
    // Japanese build.
    SetLanguage(Language::JAPANESE);
    TalkString::RebuildStaticsForTest();
    EXPECT_EQ(U8(TalkString::EQUIP_NAME_SUPER_EXP_1), "ﾌﾞﾛﾝｽﾞ経験値");
    EXPECT_EQ(U8(TalkString::EQUIP_NAME_SOHUKO), "ﾒﾚ子ﾍﾟﾝﾀﾞﾝﾄ");
    EXPECT_EQ(U8(TalkString::EQUIP_NAME_KUTI_GROWTH_5), "脚光の秘宝");
    EXPECT_EQ(U8(TalkString::NAMING_A_MATERIAL_DECO_GOMA), "ごま");
}

// Builds the words under English, where some end in a space, then switches to Japanese without a
// rebuild: "ﾀﾙﾄ " must keep its space.
TEST_F(TalkStringTest, LanguageOfFirstUseFixesTheSpacedWords) {
    SetLanguage(Language::ENGLISH);
    TalkString::RebuildStaticsForTest();
    EXPECT_EQ(U8(TalkString::NAMING_B_MATERIAL_SWEETS_TARTE), "ﾀﾙﾄ ");
    EXPECT_EQ(U8(TalkString::NAMING_A_MATERIAL_DECO_ARMOND), "ｱｰﾓ");
    EXPECT_EQ(U8(TalkString::EQUIP_NAME_HP_UP_2), "ｸｯｷｰ ");
    SetLanguage(Language::JAPANESE);
    EXPECT_EQ(U8(TalkString::NAMING_B_MATERIAL_SWEETS_TARTE), "ﾀﾙﾄ ");
    EXPECT_EQ(U8(TalkString::NAMING_A_MATERIAL_DECO_ARMOND), "ｱｰﾓ");
}

TEST_F(TalkStringTest, TalkListPagesTheAssistantsTalks) {
    ASSERT_GT(TalkString::TALK_LIST.Length(), 0);
    EXPECT_NE(U8(TalkString::TALK_LIST[0]).find("店長"), std::string::npos);
    // The length itself is the first index out of range.
    EXPECT_THROW(TalkString::TALK_LIST[TalkString::TALK_LIST.Length()],
                 core::IndexOutOfRangeException);
}

}  // namespace
}  // namespace sweetshop::test

namespace sweetshop::test {
namespace {

TEST_F(TalkStringTest, NamingWordsFeedTheSweetNaming) {
    SetLanguage(Language::JAPANESE);
    TalkString::RebuildStaticsForTest();
    // The flag picks the word: true gives the NAMING_A word, which goes in front, and false the
    // NAMING_B word, which goes behind.
    EXPECT_EQ(U8(TalkString::NamingWord(49, false)), "ﾀﾙﾄ");
    EXPECT_EQ(U8(TalkString::NamingWord(56, true)), "ｱｰﾓ");
    EXPECT_EQ(U8(TalkString::NamingWord(100, true)), "琥珀");  // borrows DECO_HOSIKOHAKU's
    EXPECT_EQ(U8(TalkString::NamingWord(13, true)), "");       // a placeholder id
    EXPECT_EQ(U8(TalkString::NamingWord(114, false)), "");
    // Created after the Japanese rebuild, so its suffix matches the unspaced word that id 49 gave
    // above.
    auto piece = core::New<game::sweets::Material>(49);
    EXPECT_EQ(U8(piece->nameSuffix_), "ﾀﾙﾄ");
    EXPECT_EQ(U8(piece->namePrefix_), "ｻｸｻｸ");
}

}  // namespace
}  // namespace sweetshop::test
