// The native-looking GUI dialog and input box: buttons by kind, keypad
// stepping, scale, the layout the host reports and scripted edits.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Config.h"
#include "framework/platform/TovelPlugin.h"
#include "host/api/GuiLayout.h"
#include "tests/framework/app/AppRig.h"

namespace {

using apptest::Rig;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::IApplication;

// One bit per key: bits 16 to 20, and bit 31 for BACK, which is INT32_MIN in a signed integer.
constexpr int32_t LEFT = 65536, UP = 131072, RIGHT = 262144, DOWN = 524288, SELECT = 1048576,
                  BACK = INT32_MIN;

// Key pulses from a queue, one per step.
struct Keys {
    std::deque<int32_t> queue;
    // The installed hook captures this object, so it must live for as long as keys are polled.
    Keys() {
        AppHooks().canvasCheckKeyPulse = [this](int32_t key) {
            // A key matches only at the front of the queue and is then used up. Polling for
            // another key changes nothing, so tests don't depend on the order in which the dialog
            // asks. A key that is not polled for holds back those behind it.
            if (queue.empty() || queue.front() != key)
                return false;
            queue.pop_front();
            return true;
        };
    }
    static tovel::vanta::ui::AppHooks& AppHooks() { return tovel::vanta::ui::AppHooks::Get(); }
};

using Buttons = std::vector<std::pair<std::string, int32_t>>;

Buttons Shown(const IApplication& app) {
    Buttons out;
    for (const auto& [caption, result] : app.GetGUI_Buttons())
        out.emplace_back(caption.ToUtf8(), result);
    return out;
}

TEST(GuiDialog, ButtonsByKind) {
    Rig rig;
    struct Case {
        int32_t type;
        const char16_t* cmds;
        Buttons buttons;
    };
    // The kind fixes the results and the command string the captions. For kind 7 the string is
    // split at commas, blanks are trimmed, empty parts stay and results count from 0: " x , ,z"
    // gives x 0, "" 1, z 2. A null string falls back to default captions.
    const Case cases[] = {
        {3, nullptr, {{"はい", 4}, {"いいえ", 8}}},
        {4, nullptr, {{"はい", 4}, {"いいえ", 8}, {"中止", 2}}},
        {0, u"A,B", {{"A", 1}}},  // one result, so only the first caption shows
        {2, nullptr, {{"了解", 1}}},
        {7, u" x , ,z", {{"x", 0}, {"", 1}, {"z", 2}}},
        {7, nullptr, {{"了解", 1}}},
        {3, u"only", {{"only", 4}, {"", 8}}},  // a missing caption is empty
    };
    for (const Case& c : cases) {
        // No case is answered before the next one starts, so each start must replace the buttons
        // of the dialog still open.
        rig.app->StartGUI_Dialog(c.type, String(u"title"), String(u"msg"),
                                 c.cmds ? String(std::u16string_view(c.cmds)) : String());
        EXPECT_EQ(Shown(*rig.app), c.buttons) << c.type;
        EXPECT_EQ(rig.app->GetGUI_Mode(), IApplication::GUI_MODE_DIALOG);
        EXPECT_EQ(rig.app->GetGUI_Result(), 0);
    }
}

TEST(GuiDialog, KeypadSteppingOfTheDialog) {
    Rig rig;
    Keys keys;
    IApplication& app = *rig.app;
    app.StartGUI_Dialog(3, String(u"t"), String(u"m"), String());
    // Focus starts on the first button, so one step right reaches the second. The answer is that
    // button's result, 8, not its index, 1.
    keys.queue = {RIGHT};
    EXPECT_FALSE(app.UpdateGUI());
    EXPECT_EQ(app.GetGUI_Select(), 1);
    keys.queue = {SELECT};
    EXPECT_TRUE(app.UpdateGUI());
    EXPECT_EQ(app.GetGUI_Result(), 8);
    EXPECT_TRUE(app.IsEndGUI());

    // Left from the first of three wraps to the third; back answers the focused one.
    app.StartGUI_Dialog(4, String(u"t"), String(u"m"), String());
    keys.queue = {LEFT};
    EXPECT_FALSE(app.UpdateGUI());
    EXPECT_EQ(app.GetGUI_Select(), 2);
    keys.queue = {BACK};
    // No UpdateGUI comes between queueing BACK and this call, so IsEndGUI has to process the key
    // itself. The 2 below is the result of the third button, where the focus stood.
    EXPECT_TRUE(app.IsEndGUI());
    EXPECT_EQ(app.GetGUI_Result(), 2);
    EXPECT_EQ(app.GetGUI_Mode(), IApplication::GUI_MODE_NONE);

    app.StartGUI_Dialog(0, String(u"t"), String(u"m"), String(u"A,B"));
    keys.queue = {SELECT};
    EXPECT_TRUE(app.UpdateGUI());
    EXPECT_EQ(app.GetGUI_Result(), 1);
    // Three captions here count their results from 0, so one step right and select answer 1.
    app.StartGUI_Dialog(9, String(u"t"), String(u"m"), String(u"a,b,c"));
    keys.queue = {RIGHT};
    app.UpdateGUI();
    keys.queue = {SELECT};
    EXPECT_TRUE(app.UpdateGUI());
    EXPECT_EQ(app.GetGUI_Result(), 1);
}

TEST(GuiDialog, KeypadSteppingOfTheInputBox) {
    Rig rig;
    Keys keys;
    IApplication& app = *rig.app;
    app.StartGUI_Input(String(u"名前"), String(u"abc"), 0, String(u"OK"), String(u"戻る"));
    EXPECT_EQ(app.GetGUI_Select(), 0);
    // Field 0, negative 1, positive 2.
    const std::pair<int32_t, int32_t> steps[] = {{RIGHT, 2}, {RIGHT, 1}, {RIGHT, 2}, {LEFT, 1},
                                                 {LEFT, 2},  {UP, 0},    {LEFT, 1},  {DOWN, 2},
                                                 {UP, 0},    {RIGHT, 2}};
    // Each row starts from the focus the previous one left. From the field, left goes to the
    // negative button and right to the positive; between the buttons either key swaps them. Up
    // returns to the field, and down leads to the positive button.
    for (const auto& [key, focus] : steps) {
        keys.queue = {key};
        EXPECT_FALSE(app.UpdateGUI());
        EXPECT_EQ(app.GetGUI_Select(), focus) << key;
    }
    keys.queue = {UP};
    app.UpdateGUI();
    keys.queue = {SELECT};  // on the field: stays open
    EXPECT_FALSE(app.UpdateGUI());
    EXPECT_EQ(app.GetGUI_Mode(), IApplication::GUI_MODE_INPUT);
    // In the input box BACK answers as the negative button even with the focus on the field, while
    // in the dialog it answers the focused button.
    keys.queue = {BACK};
    EXPECT_TRUE(app.UpdateGUI());
    EXPECT_EQ(app.GetGUI_Result(), 2);

    // Select on a button answers for it.
    for (const auto& [key, result] : {std::pair{LEFT, 2}, std::pair{RIGHT, 1}}) {
        // Starting again puts the focus back on the field, so one key reaches either button. Focus
        // and result numbers are crossed: negative is focus 1 with result 2, positive is focus 2
        // with result 1.
        app.StartGUI_Input(String(u"t"), String(u""), 0, String(u"OK"), String(u"NG"));
        keys.queue = {key};
        app.UpdateGUI();
        keys.queue = {SELECT};
        EXPECT_TRUE(app.UpdateGUI());
        EXPECT_EQ(app.GetGUI_Result(), result);
    }
    app.StartGUI_Input(String(u"t"), String(u""), 0, String(u"OK"), String(u"NG"));
    // These calls answer without any key. Each one overwrites the result, even after an earlier
    // call has answered.
    app.EndGUI_InputOK();
    EXPECT_EQ(app.GetGUI_Result(), 1);
    app.EndGUI_InputCancel();
    EXPECT_EQ(app.GetGUI_Result(), 2);
    app.EndGUI_DialogButton(8);
    EXPECT_EQ(app.GetGUI_Result(), 8);
}

// Looks a control up by name in the layout the renderer holds, so a frame must have run since the
// control was opened.
host::Rect Control(Rig& rig, const std::string& name) {
    const auto& rects = rig.host->Renderer().Layout().ControlRects();
    auto it = rects.find(name);
    EXPECT_NE(it, rects.end()) << name;
    // EXPECT_NE doesn't stop the test, so a missing control yields an empty rectangle instead of
    // reading past the end of the map.
    return it == rects.end() ? host::Rect{} : it->second;
}

TEST(GuiDialog, ScaleFollowsTheShorterSide) {
    struct Case {
        int w, h;
        float scale;
    };
    // The scale is the shorter side divided by 240, cut to a whole number and at least 1: 720
    // gives 3, 480 gives 2, 320 gives 1 and 200 is raised to 1.
    for (const Case c :
         {Case{720, 1280, 3}, Case{480, 800, 2}, Case{320, 480, 1}, Case{200, 300, 1}}) {
        host::headless::HeadlessOptions o;
        o.width = c.w;
        o.height = c.h;
        Rig rig(o);
        rig.host->Run(1);
        Config::GUI_INPUTPANEL = true;
        rig.app->StartGUI_Input(String(u"t"), String(u"x"), 0, String(u"OK"), String(u"NG"));
        // The box was opened after the first frame; this one lays it out, so its rectangles can be
        // read.
        rig.host->Run(1);
        const host::Rect field = Control(rig, "InputField");
        EXPECT_EQ(field.width, 200 * c.scale) << c.w;
        EXPECT_EQ(field.height, 26 * c.scale) << c.w;
    }
}

TEST(GuiDialog, PanelsAtScaleTwo) {
    host::headless::HeadlessOptions o;
    o.width = 480;
    o.height = 800;
    Rig rig(o);
    rig.host->Run(1);
    Config::GUI_INPUTPANEL = true;

    // The input box: 480 x 220 centred at (0, 290).
    rig.app->StartGUI_Input(String(u"t"), String(u"x"), 0, String(u"OK"), String(u"NG"));
    rig.host->Run(1);
    // The panel starts at (800 - 220) / 2 = 290. The field is 200 x 26 doubled and centred, (480 -
    // 400) / 2 = 40. The buttons share the full width and end at 446 + 64 = 510, the panel's lower
    // edge.
    EXPECT_EQ(Control(rig, "InputField"), (host::Rect{40, 370, 400, 52}));
    EXPECT_EQ(Control(rig, "InputNegative"), (host::Rect{0, 446, 240, 64}));
    EXPECT_EQ(Control(rig, "InputPositive"), (host::Rect{240, 446, 240, 64}));
    EXPECT_EQ(rig.host->Renderer().Layout().FocusedControl(), "InputField");
    // The dimmed screen around the panel, the panel's own colour inside.
    const auto& px = rig.host->Renderer().Screen().surface();
    // The pixel rows are stored from the bottom up, so y is flipped: y 100 on a screen 800 high
    // reads row 699. Of the two points compared, y 100 lies above the panel and y 300 inside it.
    auto at = [&](int x, int y) { return px.pixels[size_t((px.height - 1 - y) * px.width + x)]; };
    EXPECT_NE(at(240, 100), at(240, 300));

    // The dialog: 488 x 320 at (-4, 240), two 160-wide buttons centred.
    rig.app->StartGUI_Dialog(3, String(u"t"), String(u"message"), String());
    rig.host->Run(1);
    const host::Rect yes = Control(rig, "DialogButton0"), no = Control(rig, "DialogButton1");
    // Two buttons of 160 take 320, which leaves (480 - 320) / 2 = 80 on either side.
    EXPECT_EQ(yes.x, 80);
    EXPECT_EQ(no.x, 240);
    EXPECT_EQ(yes.width, 160);
    EXPECT_EQ(yes.height, 64);
    EXPECT_EQ(yes.y, no.y);
    // Only a range is fixed for y: above 298 and at most 488, so the buttons stay inside the panel
    // with at least 8 pixels below them.
    EXPECT_GT(yes.y, 240 + 56 + 2);
    EXPECT_LE(yes.y + 64 + 8, 240 + 320);
    EXPECT_EQ(rig.host->Renderer().Layout().FocusedControl(), "DialogButton0");
}

TEST(GuiDialog, ScriptedEditAndPressThroughTheTextPanel) {
    Rig rig;
    rig.host->Run(1);
    Config::GUI_INPUTPANEL = true;
    using tovel::vanta::native::TovelPlugin;
    // The text panel opens the application's own input box, so the same mode and result calls
    // apply to it.
    TovelPlugin::StartFepPanel(String(u"名前"), String(u"old"), 0, String(u"OK"), String(u"NG"), 8);
    EXPECT_EQ(rig.app->GetGUI_Mode(), IApplication::GUI_MODE_INPUT);
    rig.host->Run(2);
    // Frames without input must leave the panel open.
    EXPECT_FALSE(TovelPlugin::IsFepPanelFinish());
    // The edit and the press are queued and both take effect in the next frame. The edit has to
    // come first, as the press closes the box with whatever text it holds.
    rig.host->Gui().Edit("InputField", "新しい名前");
    rig.host->Gui().Press("InputPositive");
    rig.host->Run(1);
    EXPECT_FALSE(rig.host->Gui().Pending());
    EXPECT_TRUE(TovelPlugin::IsFepPanelFinish());
    EXPECT_EQ(rig.app->GetGUI_Result(), 1);
    const core::JArray<String> result = TovelPlugin::GetFepPanelResult();
    ASSERT_EQ(result.Length(), 2);
    EXPECT_EQ(result[0].ToUtf8(), "新しい名前");
    EXPECT_EQ(result[1].ToUtf8(), "新しい名前");

    // The negative button answers two nulls.
    TovelPlugin::StartFepPanel(String(u"t"), String(u"x"), 0, String(u"OK"), String(u"NG"), 8);
    // Queued before the new box has had a frame; the single frame that follows must both show it
    // and deliver the press.
    rig.host->Gui().Press("InputNegative");
    rig.host->Run(1);
    EXPECT_TRUE(TovelPlugin::IsFepPanelFinish());
    EXPECT_TRUE(TovelPlugin::GetFepPanelResult()[0].IsNull());
}

}  // namespace
