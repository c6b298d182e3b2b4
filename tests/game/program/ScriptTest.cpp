// The headless script's lines: what each verb reads, and the line a bad one
// is reported at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/Dialog.h"
#include "game/program/Script.h"
#include "host/api/Input.h"

namespace sweetshop::test {
namespace {

using game::program::Script;
using Kind = Script::Line::Kind;
using tovel::vanta::ui::Dialog;

TEST(Script, EachVerbReadsItsArguments) {
    std::vector<Script::Line> lines;
    std::string error;
    ASSERT_TRUE(Script::Parse("# the first game\n"
                              "\n"
                              "wait form 1\n"
                              "wait form 2 40\n"
                              "tap 120 150\r\n"
                              "key select\n"
                              "key pound 81\n"
                              "answer yes\n"
                              "answer no\n"
                              "name テスト菓子店\n"
                              "name cancel\n"
                              "wait 10\n"
                              "shot title\n"
                              "quit\n",
                              lines, error))
        << error;
    struct Want {
        Kind kind;
        int line, a, b;
        std::string text;
        bool cancel;
    };
    const std::vector<Want> want = {
        {Kind::WaitForm, 3, 1, 3000, "", false},
        {Kind::WaitForm, 4, 2, 40, "", false},
        {Kind::Tap, 5, 120, 150, "", false},
        {Kind::Key, 6, int(host::KeyCode::Return), 1, "", false},
        {Kind::Key, 7, int(host::KeyCode::Hash), 81, "", false},
        {Kind::Answer, 8, Dialog::BUTTON_YES, 0, "", false},
        {Kind::Answer, 9, Dialog::BUTTON_NO, 0, "", false},
        {Kind::Name, 10, 0, 0, "テスト菓子店", false},
        {Kind::Name, 11, 0, 0, "cancel", true},
        {Kind::WaitFrames, 12, 10, 0, "", false},
        {Kind::Shot, 13, 0, 0, "title", false},
        {Kind::Quit, 14, 0, 0, "", false},
    };
    ASSERT_EQ(lines.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].kind, want[i].kind);
        EXPECT_EQ(lines[i].line, want[i].line);
        EXPECT_EQ(lines[i].a, want[i].a);
        EXPECT_EQ(lines[i].b, want[i].b);
        EXPECT_EQ(lines[i].text, want[i].text);
        EXPECT_EQ(lines[i].cancel, want[i].cancel);
    }
}

TEST(Script, ABadLineIsNamedByItsNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tap 1\n", "1: tap wants X Y in pixels"},
        {"wait form 1\ntap -3 4\n", "2: tap wants X Y in pixels"},
        {"key f13\n", "1: key wants a key name and a number of frames"},
        {"answer maybe\n", "1: answer wants yes, no or ok"},
        {"name\n", "1: name wants a text, or cancel"},
        {"wait form\n", "1: wait form wants a form id and a number of frames"},
        {"wait soon\n", "1: wait wants a number of frames, or form ID"},
        {"shot ../up\n", "1: shot wants a name without folders"},
        {"jump 3\n", "1: unknown line \"jump\""},
    };
    for (const auto& [text, message] : cases) {
        std::vector<Script::Line> lines;
        std::string error;
        EXPECT_FALSE(Script::Parse(text, lines, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

}  // namespace
}  // namespace sweetshop::test
