// The message box as a form on the headless host: buttons by type, keys,
// touches, the shared result and the message box's form path.

#include "framework/app/Dialog.h"
#include "framework/forms/DialogForm.h"
#include "tests/framework/forms/FormsRig.h"

namespace formstest {
namespace {

using tovel::vanta::form::DialogForm;
using tovel::vanta::ui::Dialog;
using String = core::String;

constexpr int32_t SEL = tovel::vanta::form::LibraryFormBase::VALUE_SELECT;

core::Ref<DialogForm> Top(Rig& rig) {
    return core::As<DialogForm>(rig.forms.GetTopForm());
}

TEST(DialogForm, YesNoAnswersByKeyAndBack) {
    struct Case {
        const char* what;
        std::vector<int32_t> keys;  // one key per frame
        int32_t result;
    } cases[] = {
        {"select on the first", {Canvas::KEY_SELECT}, Dialog::BUTTON_YES},
        {"right, then select", {Canvas::KEY_RIGHT, Canvas::KEY_SELECT}, Dialog::BUTTON_NO},
        {"right twice wraps",
         {Canvas::KEY_RIGHT, Canvas::KEY_RIGHT, Canvas::KEY_SELECT},
         Dialog::BUTTON_YES},
        {"the back soft key", {Canvas::KEY_SOFT2}, -1},
    };
    for (const Case& c : cases) {
        Rig rig;
        DialogForm::Start(Dialog::DIALOG_YESNO, String(u"t"), String(u"m"), String());
        rig.Frames(2);
        ASSERT_TRUE(Top(rig)) << c.what;
        EXPECT_FALSE(DialogForm::IsEnd());
        EXPECT_EQ(DialogForm::GetResult(), DialogForm::NO_RESULT);
        EXPECT_EQ(Canvas::GetInstance()->GetSoftLabelR(), core::Utf8("戻る"));
        for (int32_t key : c.keys) {
            rig.Key(key);
            rig.Frames(1);
            rig.Frames(1);  // released, so the next press is a new one
        }
        EXPECT_TRUE(DialogForm::IsEnd()) << c.what;
        EXPECT_EQ(DialogForm::GetResult(), c.result) << c.what;
    }
}

TEST(DialogForm, ButtonsByTypeAndWidth) {
    struct Case {
        int32_t type;
        const char* cmds;
        bool vertical;
        std::vector<int32_t> results;
        int32_t width;
    } cases[] = {
        {Dialog::DIALOG_INFO, nullptr, false, {1}, 100},
        {Dialog::DIALOG_YESNO, nullptr, false, {4, 8}, 96},
        {Dialog::DIALOG_YESNOCANCEL, nullptr, false, {4, 8, 2}, 64},
        {Dialog::DIALOG_YESNOCANCEL, nullptr, true, {4, 8, 2}, 192},
        {9, "a,b,c", false, {0, 1, 2}, 64},
        {9, nullptr, false, {1}, 100},
        // More captions than the type has results: only as many buttons as results.
        {Dialog::DIALOG_YESNO, "a,b,c", false, {4, 8}, 96},
        {Dialog::DIALOG_INFO, "x,y", false, {1}, 100},
        // Fewer captions than results: no button without a caption.
        {Dialog::DIALOG_YESNOCANCEL, "ok", false, {4}, 100},
    };
    rendertest::Rig host;  // the message layout measures with the host's fonts
    for (const Case& c : cases) {
        auto d = core::New<DialogForm>(c.type, String(u"t"), String(u"m"),
                                       c.cmds ? String::FromUtf8(c.cmds) : String(), c.vertical);
        EXPECT_EQ(d->ButtonResults(), c.results) << c.type << " " << (c.cmds ? c.cmds : "-");
        EXPECT_EQ(d->ButtonTexts().size(), c.results.size());
        EXPECT_EQ(d->ButtonWidth(), c.width);
    }
    auto yesNo =
        core::New<DialogForm>(Dialog::DIALOG_YESNO, String(u"t"), String(u"m"), String(), false);
    EXPECT_EQ(yesNo->ButtonTexts(),
              (std::vector<String>{core::Utf8("はい"), core::Utf8("いいえ")}));
}

TEST(DialogForm, LeftFromTheFirstSelectsTheLastAndExtraCaptionsStayUnreachable) {
    Rig rig;
    DialogForm::Start(7, String(u"t"), String(u"m"), String(u"a,b,c"));
    rig.Frames(2);
    rig.Key(Canvas::KEY_LEFT);
    rig.Frames(1);
    EXPECT_EQ(Top(rig)->Select(), 2);

    // A yes/no dialog with three captions has two buttons: left wraps to the
    // second, and no selection reads past the results.
    auto d = core::New<DialogForm>(Dialog::DIALOG_YESNO, String(u"t"), String(u"m"),
                                   String(u"a,b,c"), false);
    rig.forms.Push(d);
    rig.Frames(2);
    rig.Key(Canvas::KEY_LEFT);
    rig.Frames(1);
    EXPECT_EQ(d->Select(), 1);
    d->SetTouchValue(SEL, 2);  // as a stray touch value would
    rig.Key(Canvas::KEY_SELECT);
    rig.Frames(2);
    EXPECT_FALSE(d->IsChosen());
    rig.Key(Canvas::KEY_RIGHT);
    rig.Key(Canvas::KEY_SELECT);
    rig.Frames(1);
    EXPECT_EQ(d->Result(), Dialog::BUTTON_NO);  // (2 + 1) mod 2
}

TEST(DialogForm, TouchAreasFollowTheWindowLayout) {
    // 240 x 300: cx 120, x0 20; one row of buttons: y0 = 150 - 131 / 2 = 85,
    // yb 196; a column of two: c 42, y0 = 150 - 152 / 2 = 74, yb 185.
    struct Case {
        const char* what;
        int32_t type;
        const char* cmds;
        bool vertical;
        std::vector<Area> areas;
    } cases[] = {
        {"three in a row",
         9,
         "a,b,c",
         false,
         {{2, 24, 184, 64, 40, SEL | 0},
          {2, 88, 184, 64, 40, SEL | 1},
          {2, 152, 184, 64, 40, SEL | 2}}},
        {"two in a column",
         Dialog::DIALOG_YESNO,
         nullptr,
         true,
         {{2, 24, 171, 192, 33, SEL | 0}, {2, 24, 204, 192, 33, SEL | 1}}},
        {"three in a column",
         Dialog::DIALOG_YESNOCANCEL,
         nullptr,
         true,
         // c 63: y0 = 150 - 173 / 2 = 64, yb 175
         {{2, 24, 161, 192, 33, SEL | 0},
          {2, 24, 194, 192, 21, SEL | 1},
          {2, 24, 215, 192, 33, SEL | 2}}},
        {"one button: the whole screen",
         Dialog::DIALOG_INFO,
         nullptr,
         false,
         {{2, 0, 0, 240, 300, 0}}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.forms.Push(core::New<DialogForm>(c.type, String(u"t"), String(u"m"),
                                             c.cmds ? String::FromUtf8(c.cmds) : String(),
                                             c.vertical));
        rig.Frames(3);
        EXPECT_EQ(rig.Areas(), c.areas) << c.what;
    }
}

TEST(DialogForm, ATapOnTheSecondButtonAnswersNo) {
    Rig rig;
    DialogForm::Start(Dialog::DIALOG_YESNO, String(u"t"), String(u"m"), String());
    rig.Frames(3);
    // Two in a row, 96 wide: x 24 and 120, areas from y 184, 40 high.
    rig.Tap(168, 200);
    rig.Frames(6);
    EXPECT_EQ(DialogForm::GetResult(), Dialog::BUTTON_NO);
    EXPECT_TRUE(DialogForm::IsEnd());
}

TEST(DialogForm, TheMessageBoxOpensTheFormOnItsFormPath) {
    Rig rig;
    Config::GUI_DIALOG = true;  // the manager polls the open message box
    rig.forms.Push(core::New<FormBase>(1));
    int32_t answer = 0;
    auto dialog = core::New<Dialog>(Dialog::DIALOG_YESNO, String(u"t"));
    dialog->SetText(String(u"m"));
    dialog->Show([&](int32_t a) { answer = a; });
    rig.Frames(2);
    ASSERT_FALSE(DialogForm::IsEnd());
    rig.Key(Canvas::KEY_RIGHT);
    rig.Frames(1);
    rig.Key(Canvas::KEY_SELECT);
    rig.Frames(4);
    EXPECT_TRUE(DialogForm::IsEnd());
    EXPECT_EQ(answer, Dialog::BUTTON_NO);
    EXPECT_EQ(Dialog::Current(), nullptr);
}

}  // namespace
}  // namespace formstest
