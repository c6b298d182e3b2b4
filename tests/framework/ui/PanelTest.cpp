// The text-entry panels: display cells, the verdicts and their messages in
// their order, end marks and trimming, back, the callback and the saved soft
// labels; the host's script answers the native entry.

#include <string>
#include <vector>

#include "framework/app/PluginLink.h"
#include "framework/lang/Language.h"
#include "framework/lang/LanguageState.h"
#include "framework/ui/MainPanel.h"
#include "tests/framework/forms/FormsRig.h"

namespace formstest {
namespace {

using qvr::panel::MainPanel;
using tovel::vanta::panel::FepPanel;
using String = core::String;

// Writes down the message boxes instead of asking the host.
class MessageLog : public tovel::vanta::ui::PluginLink {
  public:
    // Notes type, title and text in one line, as in "1 ﾒｯｾｰｼﾞ ...", and returns 1 at once, so a
    // refused entry goes on without anybody pressing a button.
    int32_t ShowDialog(int32_t type, const String& title, const String& msg,
                       const String&) override {
        lines.push_back(std::to_string(type) + " " + title.ToUtf8() + " " + msg.ToUtf8());
        return 1;
    }
    std::vector<std::string> lines;
};

struct PanelRig {
    PanelRig() {
        // The hook hands out messages by reference, so this rig has to outlive the panels that
        // report through it.
        AppHooks::Get().plugin = [this]() -> tovel::vanta::ui::PluginLink& { return messages; };
    }
    // Queues one answer; each opening of the entry takes the next, so the answers have to be
    // queued in the order of use.
    void Answer(bool positive, const char* text) { rig.host.Phone().AnswerFep({positive, text}); }
    Rig rig;
    MessageLog messages;
};

// Makes null and the end mark U+0008 visible, so that null differs from an empty text and a failed
// check can be read.
std::string Show(const String& s) {
    if (s.IsNull())
        return "<null>";
    std::string out;
    for (int32_t i = 0; i < s.Length(); ++i)
        out += s[i] == u'\u0008' ? std::string("\\b") : String(s.Substring(i, 1)).ToUtf8();
    return out;
}

TEST(Panel, DisplayCells) {
    // ASCII from the space to "~" and half-width katakana take one cell, the rest two: "ab漢" is 1
    // + 1 + 2 = 4. The character 0x7f, just after "~", already counts two.
    struct Case {
        const char* text;
        int32_t cells;
    } cases[] = {
        {"ｱｲｳ", 3}, {"アイウ", 6}, {"ab漢", 4}, {"", 0}, {" ~", 2}, {"｡ﾟ", 2}, {"\x7f", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FepPanel::GetStringLength(String::FromUtf8(c.text)), c.cells) << c.text;
}

TEST(Panel, VerdictsInTheirOrder) {
    struct Case {
        const char* what;
        // End marks here do not count when the answer is compared. With "ケーキ" and two marks as the
        // default, the answer "ケーキ" is unchanged and both marks come back, where a new text gets
        // one.
        const char* defaultText;
        int32_t mode;
        std::vector<const char*> answers;  // each confirmed; the last ends the entry
        // Written as Show spells it, with "\\b" for each end mark.
        const char* result;
        std::vector<std::string> messages;
        // Has an effect in mode 2 only, as the call of SetEndMark below combines the two.
        bool endMark = true;
    } cases[] = {
        {"six full-width fit", "", 2, {"ケーキ屋さん"}, "ケーキ屋さん\\b", {}},
        {"seven do not",
         "",
         2,
         {"ケーキ屋さんだ", "ケーキ"},
         "ケーキ\\b",
         {"1 ﾒｯｾｰｼﾞ 全角6文字以内にして下さい"}},
        {"other modes count cells",
         "",
         0,
         {"abcdefghijklm", "abc"},
         "abc",
         {"1 ﾒｯｾｰｼﾞ 12文字以内にして下さい"}},
        {"spaces only", "", 2, {"   ", "a"}, "a\\b", {"1 ﾒｯｾｰｼﾞ 名前を入力して下さい"}},
        {"end marks only", "", 2, {"\b\b", "a"}, "a\\b", {"1 ﾒｯｾｰｼﾞ 名前を入力して下さい"}},
        {"a forbidden character",
         "",
         2,
         {"a/b", "a"},
         "a\\b",
         {"1 ﾒｯｾｰｼﾞ システムの都合上 / | < > は使えません"}},
        {"the sequence before the character",
         "",
         2,
         {"<';>", "a"},
         "a\\b",
         {"1 ﾒｯｾｰｼﾞ システムの都合上 '; は使えません"}},
        {"a line feed is a space", "", 2, {"a\nb"}, "a b\\b", {}},
        {"a line feed alone is empty",
         "",
         2,
         {"\n", "a"},
         "a\\b",
         {"1 ﾒｯｾｰｼﾞ 名前を入力して下さい"}},
        {"the unchanged default as passed", "ケーキ\b\b", 2, {"ケーキ"}, "ケーキ\\b\\b", {}},
        {"trimmed outside mode 2", "", 1, {"  ab  "}, "ab", {}},
        {"marks removed with the end mark off", "", 2, {"ab\b\b"}, "ab", {}, false},
        {"the default's marks removed too", "x\b", 2, {"x"}, "x", {}, false},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so no unused answer or message reaches the next one.
        PanelRig p;
        // The limit is 12 for every case. In mode 2 that is six full-width characters, so the
        // seventh is refused; in mode 0 it is 12 cells, which the 13 letters up to "m" exceed.
        auto panel = core::New<MainPanel>(core::Utf8("名前"), String::FromUtf8(c.defaultText), 12,
                                          c.mode, String());
        panel->SetEndMark(c.endMark && c.mode == 2);
        for (const char* a : c.answers)
            p.Answer(true, a);
        std::vector<String> results;
        panel->Show(Canvas::GetInstance(), [&](const String& r) { results.push_back(r); });
        // One Update takes one answer, and a refused one opens the entry again. Bounded by the
        // number of answers, a panel that never closes fails the next check instead of hanging the
        // test.
        for (size_t i = 0; i < c.answers.size() && FepPanel::Current(); ++i)
            FepPanel::Current()->Update();
        EXPECT_EQ(FepPanel::Current(), nullptr) << c.what;
        // An assertion, since the next line reads the first result; it also proves that refused
        // answers do not call back.
        ASSERT_EQ(results.size(), 1u) << c.what;
        EXPECT_EQ(Show(results[0]), c.result) << c.what;
        EXPECT_EQ(Show(panel->GetResult()), c.result) << c.what;
        EXPECT_EQ(p.messages.lines, c.messages) << c.what;
    }
}

TEST(Panel, BackGivesNullAndStillCallsBack) {
    PanelRig p;
    Canvas* canvas = Canvas::GetInstance();
    // Labels have to be in place before the panel opens, because it saves them then and puts them
    // back at the end.
    canvas->SetSoftLabel(String(u"L"), String(u"R"), String(), String());
    canvas->UpdateSoftLabel();
    auto panel = core::New<MainPanel>(String(u"t"), String(u"abc"), 12, 2, String());
    // The text differs from the default, to show that going back throws away what was typed.
    p.Answer(false, "abcd");
    int calls = 0;
    // Starts as something other than null, so the check for null proves that the callback wrote
    // it.
    String result = String(u"x");
    panel->Show(canvas, [&](const String& r) {
        ++calls;
        result = r;
        // Labels are cleared while the entry is open.
        EXPECT_EQ(canvas->GetSoftLabelL(), String::Empty());
    });
    // Show with a callback returns while the entry is still open; the result comes with a later
    // Update.
    ASSERT_EQ(FepPanel::Current(), panel.get());
    EXPECT_TRUE(AppHooks::Get().isFepPanelCurrent());
    EXPECT_TRUE(FepPanel::Current()->Update());
    EXPECT_EQ(calls, 1);
    // Null and not the default "abc", so a caller can tell going back from an unchanged text.
    EXPECT_TRUE(result.IsNull());
    canvas->UpdateSoftLabel();  // the saved labels are back
    EXPECT_EQ(canvas->GetSoftLabelL(), String(u"L"));
    EXPECT_EQ(canvas->GetSoftLabelR(), String(u"R"));
    EXPECT_EQ(FepPanel::Current(), nullptr);
    EXPECT_EQ(p.rig.host.Phone().Log().back(), "fep:t");
}

TEST(Panel, TheFormManagerPollsANonBlockingEntry) {
    PanelRig p;
    // With a form in place the manager's frames poll the entry, and the test never calls Update
    // itself.
    p.rig.forms.Push(core::New<FormBase>(1));
    p.rig.Frames(2);
    auto panel = core::New<MainPanel>(String(u"t"), String(), 12, 2, String());
    p.Answer(true, "a|b");
    p.Answer(true, "ok");
    std::vector<String> results;
    panel->Show(Canvas::GetInstance(), [&](const String& r) { results.push_back(r); });
    panel = nullptr;  // the open entry keeps its panel
    // Opening alone must not call back, even though an answer is already waiting.
    EXPECT_TRUE(results.empty());
    // Off the phone the entry closes at once, so each of the manager's
    // passes takes one answer: refused, reopened, accepted.
    for (int i = 0; i < 4 && FepPanel::Current(); ++i)
        p.rig.Frames(1);
    EXPECT_EQ(FepPanel::Current(), nullptr);
    EXPECT_EQ(p.messages.lines,
              std::vector<std::string>{"1 ﾒｯｾｰｼﾞ システムの都合上 / | < > は使えません"});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(Show(results[0]), "ok\\b");
    // Two openings: the refused "a|b" opens the native entry a second time under the same title.
    EXPECT_EQ(p.rig.host.Phone().Log(), (std::vector<std::string>{"fep:t", "fep:t"}));
    EXPECT_FALSE(AppHooks::Get().isFepPanelCurrent());
}

TEST(Panel, BlockingShowLoopsUntilTheEntryEnds) {
    PanelRig p;
    auto panel = core::New<MainPanel>(String(u"t"), String(), 12, 2, String());
    p.Answer(true, "");
    p.Answer(true, "ok");
    // Without a callback Show returns the result itself. Both answers have to be queued before,
    // since nothing else runs while it loops; the empty one is refused and the second accepted.
    EXPECT_EQ(Show(panel->Show(Canvas::GetInstance())), "ok\\b");
    EXPECT_EQ(p.messages.lines, std::vector<std::string>{"1 ﾒｯｾｰｼﾞ 名前を入力して下さい"});
    EXPECT_EQ(FepPanel::Current(), nullptr);  // the loop reopens; nothing is left polled
}

TEST(Panel, ComponentsCarryTheirTexts) {
    rendertest::Rig host;
    // Both end marks are removed, including the one between the letters.
    tovel::vanta::panel::TextBox box(String(u"a\u0008b\u0008"), 20, 1, 0);
    EXPECT_EQ(box.GetText(), String(u"ab"));
    EXPECT_EQ(box.GetInputMode(), 2);
    tovel::vanta::panel::Button b(core::Utf8("決定"));
    EXPECT_EQ(b.GetLabel(), core::Utf8("決定"));
}

}  // namespace
}  // namespace formstest

namespace formstest {
namespace {

TEST(Panel, OtherLanguagesMeasureInPixels) {
    PanelRig p;
    using tovel::vanta::util::Language;
    // Sets English for the scope and puts -1 back on leaving it, also when an assertion ends the
    // test early. The translation cache is emptied with each change, or texts from the language
    // before could be used again.
    struct English {
        English() { Set(Language::ENGLISH); }
        ~English() { Set(-1); }
        static void Set(int32_t language) {
            tovel::vanta::util::lang::State().priorityLanguage = language;
            Language::ClearTranslateCache();
        }
    } english;
    const String wide = String(u"wwwwwwwwww");
    auto panel = core::New<MainPanel>(String(u"Name"), wide, 4, 0, String());
    // Outside Japanese the limit of 4 becomes the pixel width of four "w", so narrow letters get
    // more room than wide ones.
    EXPECT_EQ(panel->GetMaxWidth(), MainPanel::GetStringWidth(String(u"wwww")));
    // Without this, the line above would also pass with two widths of zero.
    EXPECT_GT(panel->GetMaxWidth(), 0);
    p.Answer(true, "wwwww");  // wider than four w
    p.Answer(true, "iiii");   // narrower letters fit where the cell count would not matter
    std::vector<String> results;
    panel->Show(Canvas::GetInstance(), [&](const String& r) { results.push_back(r); });
    for (int i = 0; i < 2 && FepPanel::Current(); ++i)
        FepPanel::Current()->Update();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(Show(results[0]), "iiii");
    // Translated here while English is set, so the test does not depend on the wording; the title
    // stays untranslated.
    const std::string shorten =
        "1 ﾒｯｾｰｼﾞ " + Language::TranslateText(core::Utf8("内容を短くして下さい"), true).ToUtf8();
    EXPECT_EQ(p.messages.lines, std::vector<std::string>{shorten});

    // The box starts with the longest prefix that fits; left as it is, the text comes
    // back as the caller gave it.
    auto kept = core::New<MainPanel>(String(u"Name"), wide, 4, 0, String());
    // Of the ten letters only "wwww" fits, so the box starts with that. The same four coming back
    // count as unchanged, and the caller gets all ten.
    p.Answer(true, "wwww");
    String result;
    kept->Show(Canvas::GetInstance(), [&](const String& r) { result = r; });
    FepPanel::Current()->Update();
    EXPECT_EQ(result, wide);
    EXPECT_EQ(p.rig.host.Phone().Log().back(), "fep:Name");
}

}  // namespace
}  // namespace formstest
