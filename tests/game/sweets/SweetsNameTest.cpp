// Generated names with a scripted random source, the rename panel and the
// naming words of the pieces.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/lang/Language.h"
#include "framework/ui/FepPanel.h"
#include "game/data/TalkString.h"
#include "game/making/RecipeBox.h"
#include "game/sweets/NamingWords.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/boot/FormsFixture.h"
#include "tests/game/sweets/SweetStack.h"

namespace sweetshop::test {
namespace {

using core::String;

// The language setting is static, so one picked by a case would carry over into later tests; the
// destructor puts it back.
class SweetsNameTest : public SweetStackTest {
  protected:
    ~SweetsNameTest() override {
        tovel::vanta::util::Language::ResetForTest();
        tovel::common::cfg::Config::LANGUAGE = -1;
    }
    // GeneratedNames switches language between rows, so the language state is reset before each
    // new setting.
    static void SetJapanese(bool japanese) {
        using tovel::vanta::util::Language;
        Language::ResetForTest();
        tovel::common::cfg::Config::LANGUAGE = japanese ? Language::JAPANESE : Language::ENGLISH;
    }
};

struct Named {
    int32_t genre;
    const char16_t* prefix;
    const char16_t* suffix;
};

constexpr int32_t SAUCE = Material::GENRE_SAUCE, DECO = Material::GENRE_DECO,
                  MAIN = Material::GENRE_MAIN;

TEST_F(SweetsNameTest, GeneratedNames) {
    struct Case {
        const char* name;
        std::vector<Named> above;  // pieces over the plate
        // Results the random source hands out in order, one for each draw.
        std::vector<int32_t> script;
        bool japanese;
        const char* expected;
        // Draws SetName must make, counted even where a result has no effect on the name: a plate
        // alone still takes three.
        size_t draws;
        bool decoratedBottom = false;  // a record's bottom piece in place of the plate
    };
    const Named base{MAIN, u"ｼｮｰﾄ", u"ｹｰｷ"};
    const Named berry{DECO, u"大", u"ｲﾁｺﾞ"};
    const Named star{DECO, u"ｷﾗ", u"星"};
    const Named syrup{SAUCE, u"優しい", u"ｲﾁｺﾞの"};
    // In these rows the last draw picks the base's word, 0 for the prefix and 1 for the suffix.
    // With two decorations the one named first gives its prefix and the other its suffix: over
    // star and berry, 0, 1, 0 starts from the lower one and reads ｷﾗ, ｲﾁｺﾞ, ｼｮｰﾄ, while 1, 0, 1
    // starts from the upper one and reads 大, 星, ｹｰｷ. A sauce raises the draws from three to five,
    // or to four if its words are empty.
    const Case cases[] = {
        {"plate and one base", {base}, {1, 1, 1}, true, "ｹｰｷ", 3},
        {"plate and one base, its prefix", {base}, {0, 0, 0}, true, "ｼｮｰﾄ", 3},
        {"sauce, decoration, base", {base, berry, syrup}, {1, 1, 0, 1, 1}, true, "ｲﾁｺﾞの大ｹｰｷ", 5},
        {"sauce prefix, decoration suffix",
         {base, berry, syrup},
         {0, 0, 1, 0, 0},
         true,
         "優しいｲﾁｺﾞｼｮｰﾄ",
         5},
        {"two decorations, bottom first", {base, star, berry}, {0, 1, 0}, true, "ｷﾗｲﾁｺﾞｼｮｰﾄ", 3},
        {"two decorations, top first", {base, star, berry}, {1, 0, 1}, true, "大星ｹｰｷ", 3},
        {"one decoration: its prefix only", {base, star}, {0, 0, 1}, true, "ｷﾗｹｰｷ", 3},
        {"a sauce with an empty part",
         {base, {SAUCE, u"", u""}, star},
         {1, 0, 1, 1},
         true,
         "ｷﾗｹｰｷ",
         4},
        {"a plate alone", {}, {1, 1, 1}, true, "", 3},
        {"a trailing space outside Japanese",
         {{MAIN, u"ﾌﾟﾘﾝ ", u"ﾌﾟﾘﾝ "}},
         {0, 0, 0},
         false,
         "ﾌﾟﾘﾝ",
         3},
        {"every trailing space", {{MAIN, u"ab  ", u""}}, {0, 0, 0}, false, "ab", 3},
        {"Japanese keeps it", {{MAIN, u"ab ", u""}}, {0, 0, 0}, true, "ab ", 3},
        {"a decoration at the bottom only", {base}, {1, 1, 0}, true, "ﾊﾞﾗｼｮｰﾄ", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = core::New<Sweets>();
        Stack(*s, {Plate()});
        // A plate adds no word to the name, but a decoration in its place does: its prefix ﾊﾞﾗ
        // goes in front of the base's ｼｮｰﾄ.
        if (c.decoratedBottom) {
            Material& bottom = s->haveMaterial_[0];
            bottom.genre_ = DECO;
            bottom.namePrefix_ = String(u"ﾊﾞﾗ");
            bottom.nameSuffix_ = String(u"花");
        }
        // Pieces go on bottom first, which is the order the two-decoration rows speak of.
        for (const Named& n : c.above) {
            Material& m = Put(*s, {.genre = n.genre});
            // The words are set after Put, so they replace whatever the piece came with.
            m.namePrefix_ = String(std::u16string_view(n.prefix));
            m.nameSuffix_ = String(std::u16string_view(n.suffix));
        }
        // Script and log belong to the shared ctx, so both are renewed for each row before SetName
        // draws.
        ctx.script.assign(c.script.begin(), c.script.end());
        ctx.draws.clear();
        SetJapanese(c.japanese);
        s->SetName(false, ctx);
        EXPECT_EQ(s->name_.ToUtf8(), c.expected);
        EXPECT_EQ(ctx.draws.size(), c.draws);
        // The log holds the range asked for, not the result: each draw is a choice between two.
        for (int32_t n : ctx.draws)
            EXPECT_EQ(n, 2);
    }
}

TEST_F(SweetsNameTest, RenamePanel) {
    // The phone's text entry, answered in turn: cancelled, then a name.
    FormsHost phone;
    // Answers are queued before a panel opens and used in order: the first SetName below gets the
    // cancel, the second the name.
    phone.host.Phone().AnswerFep({false, ""});
    phone.host.Phone().AnswerFep({true, "星の夜"});
    // The recipe windows' selected recipe takes the name too.
    game::making::AddNewRecipe(Sweets(), false);
    // An accepted name is also written to the recipe at this index, so it has to point at the
    // recipe just added.
    game::windows::SubFormShared::Get().recipe.nowSelectRecipeNo_ = 0;
    Sweets* recipe = &game::making::GetSelectRecipe(0);

    auto s = core::New<Sweets>();
    s->name_ = String(u"いちごの夢");
    // With true the text entry opens instead of a name being generated, so nothing is drawn, and
    // the name can change only once the panel has been polled.
    s->SetName(true, ctx);
    EXPECT_TRUE(ctx.draws.empty());
    // The form manager polls the open entry.
    auto finish = [] {
        // A failed ASSERT leaves only the lambda, so the checks after finish() still run.
        ASSERT_NE(tovel::vanta::panel::FepPanel::Current(), nullptr);
        // Limited to four polls, so a panel that never closes leads to failed checks and not to an
        // endless loop.
        for (int i = 0; i < 4 && tovel::vanta::panel::FepPanel::Current(); ++i)
            tovel::vanta::panel::FepPanel::Current()->Update();
    };
    finish();
    const std::vector<host::TextAsk> asked = phone.host.Phone().TextAsks();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "名前");
    EXPECT_EQ(asked[0].text, "いちごの夢");
    EXPECT_EQ(asked[0].maxLength, 18);
    EXPECT_EQ(s->name_.ToUtf8(), "いちごの夢") << "cancelled";
    // The recipe still has the initial name of a new sweet: a cancelled entry must touch neither
    // of the two.
    EXPECT_EQ(recipe->name_.ToUtf8(), "創作中のお菓子");

    s->SetName(true, ctx);
    finish();
    // The mark is a trailing backspace character that becomes part of the stored name, so
    // comparing with the typed text alone would not match.
    EXPECT_EQ(s->name_.ToUtf8(), "星の夜\b") << "kept as entered, with the edit mark";
    EXPECT_EQ(recipe->name_.ToUtf8(), "星の夜\b");
}

TEST_F(SweetsNameTest, PieceWordsFromTheTalkTexts) {
    struct Case {
        int32_t id;
        const char* prefix;
        const char* suffix;
    };
    // Ids without words, among them -1 and 114, must give two empty strings and not fail.
    const Case cases[] = {
        {0, "ｽﾎﾟﾝｼﾞ", "ｹｰｷ"},
        {9, "大", "ｲﾁｺﾞ"},
        {14, "ｷﾗ", "星"},
        {34, "ｼｮｰﾄ", "ｹｰｷ"},
        {4, "優しい", "ｲﾁｺﾞの"},
        {83, "穏やか", "緑の"},
        {17, "ﾎｲｯﾌﾟ", "生"},
        {3, "", ""},
        {13, "", ""},
        {71, "", ""},
        {114, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        const Material m(c.id);
        EXPECT_EQ(m.namePrefix_.ToUtf8(), c.prefix) << c.id;
        EXPECT_EQ(m.nameSuffix_.ToUtf8(), c.suffix) << c.id;
    }
    EXPECT_EQ(Material(108).namePrefix_.ToUtf8(), "優雅な");
    EXPECT_EQ(Material(108).nameSuffix_.ToUtf8(), "ｺｰﾋｰ");
    // The expected word is looked up by its key, which ties the material to a talk text and not to
    // one spelling.
    EXPECT_EQ(Material(100).namePrefix_,
              game::data::TalkString::ByName("NAMING_A_MATERIAL_DECO_HOSIKOHAKU"));
    EXPECT_EQ(Material(30).namePrefix_,
              game::data::TalkString::ByName("NAMING_A_MATERIAL_SWEETS_PDING"));
    // Every named material has both words.
    for (int32_t id = 0; id < Material::MATERIAL_MASTER; id++) {
        const Material m(id);
        // A material counts as named if its table entry is not empty. For the others this loop
        // checks nothing; a few of them are in the table above.
        const bool named = !game::sweets::kNamingMaterial[size_t(id)].empty();
        if (named) {
            EXPECT_FALSE(String::IsNullOrEmpty(m.namePrefix_)) << id;
            EXPECT_FALSE(String::IsNullOrEmpty(m.nameSuffix_)) << id;
        }
    }
}

}  // namespace
}  // namespace sweetshop::test
