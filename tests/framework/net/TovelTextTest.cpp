// The online screens' look-up: the translation first, then the table of its
// own, whose line breaks are converted once for every thread.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "framework/net/TovelText.h"
#include "tests/framework/lang/LanguageFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::net::TovelText;

TEST_F(LanguageTest, TovelTextAnswersByLanguageAndTable) {
    struct Case {
        int32_t language;
        std::u16string_view text;
        const char* expected;
    };
    // A text found in neither place comes back unchanged, and Japanese returns the source text
    // even where an English one exists.
    const Case cases[] = {
        {Language::ENGLISH, u"※あとで変更できるよ※", "It can be changed later."},
        {Language::JAPANESE, u"※あとで変更できるよ※", "※あとで変更できるよ※"},
        {Language::ENGLISH, u"どちらにもない文", "どちらにもない文"},
        {Language::JAPANESE, u"どちらにもない文", "どちらにもない文"},
        // A break written "\n" finds the row written with "<br>".
        {Language::ENGLISH, u"最新版があります\nアプリを再起動して下さい",
         "There is a new version available.<br>Please restart the app."},
        {Language::ENGLISH, u"規約に同意して遊ぶ", "Agree to Terms and Proceed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(core::String(c.text)));
        // The language layer is shared between cases, so it is cleared before Base sets the next
        // language.
        ResetLanguageLayer();
        Base(c.language);
        EXPECT_EQ(U8(TovelText::LT(core::String(c.text))), c.expected);
    }
}

TEST_F(LanguageTest, TovelTextFillsItsPlaceholders) {
    Base(Language::ENGLISH);
    // A number and a text fill <0> in the same way.
    EXPECT_EQ(U8(TovelText::LT(core::String(u"ﾌﾟﾚｲ:<0>時間"), 5)), "Play time: 5 hr");
    EXPECT_EQ(U8(TovelText::LT(core::String(u"ﾌﾟﾚｲ:<0>時間"), core::String(u"12"))),
              "Play time: 12 hr");
    ResetLanguageLayer();
    Base(Language::JAPANESE);
    EXPECT_EQ(U8(TovelText::LT(core::String(u"ﾌﾟﾚｲ:<0>時間"), -3)), "ﾌﾟﾚｲ:-3時間");
    // A tab inside the one argument separates the values: "a" goes to <0> and "b" to <1>.
    EXPECT_EQ(U8(TovelText::LT(core::String(u"<0>と<1>"), core::String(u"a\tb"))), "aとb");
}

// Run under SWEETSHOP_TSAN too: the conversion is the one write of the table.
TEST_F(LanguageTest, TovelTextThreadsAtOnceSeeOneConvertedTable) {
    Base(Language::ENGLISH);
    // The translation layer has no entry for this text, so the English answer expected for it in
    // the first test has to come from the table.
    ASSERT_EQ(U8(Language::TranslateText(core::String(u"規約に同意して遊ぶ"))),
              "規約に同意して遊ぶ");
    std::vector<std::thread> threads;
    std::vector<std::string> answers(8);
    // Each thread writes only its own element, and the vector has its full size beforehand, so no
    // lock is needed. The answers are read after all threads have been joined.
    for (size_t i = 0; i < answers.size(); ++i)
        threads.emplace_back([&answers, i] {
            answers[i] =
                TovelText::LT(core::String(u"最新版があります\nアプリを再起動して下さい")).ToUtf8();
        });
    for (std::thread& t : threads)
        t.join();
    for (const std::string& a : answers)
        EXPECT_EQ(a, "There is a new version available.<br>Please restart the app.");
    EXPECT_TRUE(TovelText::TableConverted());
    const auto table = TovelText::TRANSLATE_TABLE();
    ASSERT_EQ(table.size(), 4u);
    for (const TovelText::Row& row : table) {
        // A negative index means not found: no row may keep a raw line break once the conversion
        // has run.
        EXPECT_LT(row.japanese.IndexOf(u'\n'), 0);
        EXPECT_LT(row.english.IndexOf(u'\n'), 0);
    }
}

}  // namespace
}  // namespace sweetshop::test
