#include <gtest/gtest.h>

#include "host/desktop/DialogModel.h"

namespace host::desktop {
namespace {

TEST(DialogButtons, KindsCaptionsAndEscape) {
    struct Case {
        int type;
        std::vector<std::string> captions;
        std::vector<int> answers;
        int escape;
    } cases[] = {
        {kDialogInfo, {}, {kButtonOk}, kButtonOk},
        {kDialogError, {}, {kButtonOk}, kButtonOk},
        {kDialogYesNo, {}, {kButtonYes, kButtonNo}, kButtonNo},
        {kDialogYesNoCancel, {}, {kButtonYes, kButtonNo, kButtonCancel}, kButtonCancel},
        {kDialogYesNo, {"送る", "やめる"}, {kButtonOk, kButtonCancel}, kButtonCancel},
    };
    for (const Case& c : cases) {
        const auto b = ButtonsFor(c.type, c.captions);
        std::vector<int> answers;
        for (const auto& x : b) {
            answers.push_back(x.answer);
        }
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(EscapeAnswer(b), c.escape);
    }
    EXPECT_EQ(ButtonsFor(kDialogYesNo, {})[0].caption, "はい");
}

// One unit per code point, so the wrap points are easy to read.
float Units(std::string_view s) {
    float n = 0;
    for (unsigned char c : s) {
        n += (c & 0xc0) != 0x80;
    }
    return n;
}

TEST(WrapText, BreaksAtSpacesCjkAndLineBreaksButNotBeforeClosingMarks) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 8, {"one two", "three"}},
        {"abc\ndef", 10, {"abc", "def"}},
        {"あいうえおかきく", 5, {"あいうえお", "かきく"}},
        {"あいうえ。おか", 4, {"あいう", "え。おか"}},  // 。 takes its character along
        {"あいう」」えお", 3, {"あい", "う」」", "えお"}},
        {"。。。。。。", 3, {"。。。。。。"}},      // nothing but closing marks: one line
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // no break point: cut
        {"", 4, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapText(c.text, c.width, Units), c.lines) << c.text;
    }
}

TEST(TextField, ModesFiltersAndLength) {
    TextField numeric("", 9, InputMode::Numeric);
    numeric.Insert("12ab3４5");
    EXPECT_EQ(numeric.Text(), "1235");
    numeric.Insert("6789012");
    EXPECT_EQ(numeric.Text(), "123567890") << "cut at the maximum";

    TextField alpha("", 20, InputMode::Alphabetic);
    alpha.Insert("Ab1 !さ\t\x7f");
    EXPECT_EQ(alpha.Text(), "Ab1 !");

    TextField kana("", 8, InputMode::Kana);
    kana.Insert("さ\x01く\xff\xfeら\xc0\xafだんご");  // control, invalid and overlong bytes dropped
    EXPECT_EQ(kana.Text(), "さくらだ");
    kana.Backspace();
    EXPECT_EQ(kana.Text(), "さくら") << "by code point";
    kana.Left();
    kana.Insert("ー");
    EXPECT_EQ(kana.Text(), "さくーら");
    kana.Home();
    kana.Delete();
    EXPECT_EQ(kana.Text(), "くーら");
    EXPECT_EQ(kana.Length(), 3);
}

// The box takes what the game then accepts: a full-width character counts two
// of the maximum, a half-width one (ASCII, half-width kana) one.
TEST(TextField, TheMaximumCountsAsTheGameDoes) {
    struct Case {
        int max;
        std::string typed, kept;
    };
    const std::vector<Case> cases = {
        {18, "ケーキ屋さんのいちごショートケーキ", "ケーキ屋さんのいち"},
        {6, "abcdefgh", "abcdef"},
        {6, "ｹｰｷｹｰｷｹｰｷ", "ｹｰｷｹｰｷ"},
        {5, "ab菓子", "ab菓"},
        {4, "a😀b", "a"},  // a character beyond 16 bits is two UTF-16 units
        {5, "a😀b", "a😀"},
    };
    for (const Case& c : cases) {
        TextField f("", c.max, InputMode::Kana);
        f.Insert(c.typed);
        EXPECT_EQ(f.Text(), c.kept) << c.typed;
        EXPECT_LE(f.Size(), c.max);
    }
    TextField field("ab", 5, InputMode::Kana);
    field.Insert("菓");
    field.Insert("c");
    field.Insert("子");
    EXPECT_EQ(field.Text(), "ab菓c") << "typed one by one, cut at the same place";
}

}  // namespace
}  // namespace host::desktop
