// The language list: columns, key steps, the small landscape scale with its
// touch areas, the results and the bridge's in-game picker.

#include "framework/forms/LanguageSelectForm.h"
#include "framework/platform/TovelPlugin.h"
#include "tests/framework/forms/FormsRig.h"

namespace formstest {
namespace {

using tovel::vanta::form::LanguageSelectForm;
using String = core::String;
using Names = core::JArray<String>;

// The type half of an entry's touch value; the entry's index is or-ed into the low half.
constexpr int32_t SEL = tovel::vanta::form::LibraryFormBase::VALUE_SELECT;

// n may be at most 8, the length of the table.
Names Languages(int n) {
    Names names(n);
    const char* all[] = {"日本語", "English", "Français", "Deutsch",
                         "ไทย",    "हिंदी",    "Español",  "Italiano"};
    for (int i = 0; i < n; ++i)
        names[i] = core::Utf8(all[i]);
    return names;
}

// Writes null as a visible marker, so that a missing result differs from an empty string.
std::vector<std::string> Texts(const Names& list) {
    std::vector<std::string> out;
    for (const String& s : list)
        out.push_back(s.IsNull() ? "<null>" : s.ToUtf8());
    return out;
}

// Entries are numbered left to right, then down. With two columns up and down step by 2 and left
// and right by 1, wrapping at the count: from 6, right gives (6 + 1) mod 7 = 0. With one column up
// and down step by 1, so up from 0 of 3 gives 2.
TEST(LanguageSelectForm, KeysStepThroughOneOrTwoColumns) {
    struct Case {
        int languages;
        int32_t start;
        std::vector<int32_t> keys;
        int32_t selected;
    } cases[] = {
        {7, 0, {Canvas::KEY_UP}, 5},  // (0 - 2 + 7) mod 7
        {7, 0, {Canvas::KEY_DOWN}, 2},
        {7, 6, {Canvas::KEY_RIGHT}, 0},
        {7, 0, {Canvas::KEY_LEFT}, 6},
        {3, 0, {Canvas::KEY_UP}, 2},
        {3, 2, {Canvas::KEY_DOWN}, 0},
        {3, 1, {Canvas::KEY_LEFT}, 1},  // one column: left does nothing
    };
    for (const Case& c : cases) {
        // A fresh Rig for each case, so no key state or form carries over.
        Rig rig;
        auto form = core::New<LanguageSelectForm>(Languages(c.languages), c.start, String());
        EXPECT_EQ(form->TwoColumns(), c.languages > 6);
        rig.forms.Push(form);
        rig.Frames(2);
        for (int32_t k : c.keys) {
            rig.Key(k);
            // Each key needs its own frame to be decided before the next is pressed.
            rig.Frames(1);
        }
        EXPECT_EQ(form->Select(), c.selected) << c.languages << " from " << c.start;
    }
}

TEST(LanguageSelectForm, TwoColumnsOfFourRows) {
    Rig rig;
    rig.forms.Push(core::New<LanguageSelectForm>(Languages(7), 1, String()));
    // The second column starts at 8 + 111 + 1 = 120 and the fourth row at 110 + 3 x 26 = 188.
    // Seven entries leave the last row's right cell without an area.
    rig.Frames(3);
    // 240 x 300, narrower than the box: width 224, columns 111; box height 4 x 26 + 24.
    // x0 = 120 - 112 = 8, y0 = 150 - 64 = 86; rows from y0 + 24.
    const std::vector<Area> expected = {
        {2, 8, 110, 111, 26, SEL | 0}, {2, 120, 110, 111, 26, SEL | 1},
        {2, 8, 136, 111, 26, SEL | 2}, {2, 120, 136, 111, 26, SEL | 3},
        {2, 8, 162, 111, 26, SEL | 4}, {2, 120, 162, 111, 26, SEL | 5},
        {2, 8, 188, 111, 26, SEL | 6},
    };
    EXPECT_EQ(rig.Areas(), expected);
}

TEST(LanguageSelectForm, SmallLandscapeScreensDrawAtThreeQuarters) {
    Rig rig(360, 240);
    auto form = core::New<LanguageSelectForm>(Languages(7), 0, String());
    rig.forms.Push(form);
    // Rows start 24 x 0.75 = 18 below the origin, at 104, and follow every 19.5: 123.5, 143 and
    // 162.5, with fractions cut off. The second column is 151 x 0.75 = 113.25 to the right, at
    // 187.
    rig.Frames(3);
    // Box 302 x 128 about (180, 120): x0 29, y0 56; the frame's origin is
    // (180 x 0.25 + 29, 120 x 0.25 + 56) = (74, 86), rows 112.5 x 19.5.
    const std::vector<Area> expected = {
        {2, 74, 104, 112, 19, SEL | 0}, {2, 187, 104, 112, 19, SEL | 1},
        {2, 74, 123, 112, 19, SEL | 2}, {2, 187, 123, 112, 19, SEL | 3},
        {2, 74, 143, 112, 19, SEL | 4}, {2, 187, 143, 112, 19, SEL | 5},
        {2, 74, 162, 112, 19, SEL | 6},
    };
    EXPECT_EQ(rig.Areas(), expected);
    // A tap lands where the scaled row is drawn: entry 5 of the third row.
    rig.Tap(200, 150);
    // Point (200, 150) lies in the area from (187, 143), 112 x 19, which is entry 5. The extra
    // frames let the tap play out and the form close.
    rig.Frames(6);
    EXPECT_EQ(Texts(form->GetResults()), (std::vector<std::string>{"5", "<null>"}));
    EXPECT_EQ(rig.forms.GetFormsNum(), 0);
}

// Results are null until the form is answered. Starting at 2 of 4, one step down selects 3;
// confirming returns that index as text, while going back returns null although the selection had
// moved.
TEST(LanguageSelectForm, ResultsAfterSelectAndBack) {
    struct Case {
        int32_t key;
        std::vector<std::string> results;
    } cases[] = {
        {Canvas::KEY_SELECT, {"3", "<null>"}},
        {Canvas::KEY_SOFT2, {"<null>", "<null>"}},
    };
    for (const Case& c : cases) {
        Rig rig;
        auto form = core::New<LanguageSelectForm>(Languages(4), 2, String());
        EXPECT_EQ(Texts(form->GetResults()), (std::vector<std::string>{"<null>", "<null>"}));
        rig.forms.Push(form);
        rig.Frames(2);
        rig.Key(Canvas::KEY_DOWN);
        rig.Frames(1);
        rig.Key(c.key);
        rig.Frames(3);
        // The form has left the stack by now, but the test's own reference keeps it alive for
        // reading the results.
        EXPECT_EQ(rig.forms.GetFormsNum(), 0);
        EXPECT_EQ(Texts(form->GetResults()), c.results);
    }
}

TEST(LanguageSelectForm, TheBridgesInGamePicker) {
    Rig rig;
    // Set after the Rig is built, because its constructor resets Config; the destructor resets it
    // again.
    Config::FORM_LANGUAGESELECT = true;
    using tovel::vanta::native::TovelPlugin;
    EXPECT_EQ(Texts(TovelPlugin::GetLanguagePanelResult()),
              (std::vector<std::string>{"<null>", "<null>"}));  // none shown
    TovelPlugin::StartLanguagePanel(Languages(3), 1, String(), 0);
    rig.Frames(2);
    ASSERT_TRUE(core::As<LanguageSelectForm>(rig.forms.GetTopForm()));
    // Already true while the list is on top, so here it does not tell whether a choice was made.
    // The result does: its first entry stays null until then.
    EXPECT_TRUE(TovelPlugin::IsLanguagePanelFinish());
    rig.Key(Canvas::KEY_SELECT);
    rig.Frames(3);
    EXPECT_EQ(Texts(TovelPlugin::GetLanguagePanelResult()),
              (std::vector<std::string>{"1", "<null>"}));
    EXPECT_EQ(Texts(TovelPlugin::GetLanguagePanelResult()),
              (std::vector<std::string>{"<null>", "<null>"}));  // taken once
    EXPECT_TRUE(rig.host.Phone().Log().empty());                // the host was never asked
}

}  // namespace
}  // namespace formstest
