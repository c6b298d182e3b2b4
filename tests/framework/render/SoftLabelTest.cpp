/*
 * Exercises the canvas's input side: which soft key counts as "back", where the on-screen cursor
 * may go, how key codes map to joystick indices, and how the editor's pad mapping text is parsed.
 * The canvas tests build a rig first, fetch the shared Canvas instance and call Init before using
 * it. Label and key changes are then committed by a second call, UpdateSoftLabel or
 * DecideKeyState, before their effect is checked.
 */
#include <gtest/gtest.h>

#include "framework/app/PluginLink.h"
#include "framework/render/Canvas.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using core::String;
using tovel::vanta::ui::Canvas;

class SizedPlugin : public tovel::vanta::ui::PluginLink {
  public:
    int32_t GetAppWidth() override { return 720; }
    int32_t GetAppHeight() override { return 1280; }
};

TEST(SoftLabels, ShownAfterUpdateAndMatchedAsBackWords) {
    rendertest::Rig rig;
    Canvas* c = Canvas::GetInstance();
    c->Init();
    c->SetSoftLabel(String(u"戻る"), String(u""), String(), String());
    // The new label is still pending here, so the getter returns the old empty text until
    // UpdateSoftLabel runs.
    EXPECT_EQ(c->GetSoftLabelL(), u"");
    c->UpdateSoftLabel();
    EXPECT_EQ(c->GetSoftLabelL(), u"戻る");
    EXPECT_EQ(c->GetShowBackSoftKey(), Canvas::KEY_SOFT1);

    c->SetSoftLabel(String(u"OK"), String(u"CANCEL"), String(), String());
    c->UpdateSoftLabel();
    EXPECT_EQ(c->GetShowBackSoftKey(), Canvas::KEY_SOFT2);
    c->SetSoftLabel(String(u"OK"), String(u""), String(u"Cancel"), String());
    c->UpdateSoftLabel();
    EXPECT_EQ(c->GetShowBackSoftKey(), -1);  // only the first two labels count

    const size_t words = c->BackSoftLabels().size();
    c->RegistBackSoftLabel(String(u"ZURÜCK"));
    // The second registration of the same word adds nothing, so the count below grows by one, not
    // two.
    c->RegistBackSoftLabel(String(u"ZURÜCK"));
    ASSERT_EQ(c->BackSoftLabels().size(), words + 1);
    EXPECT_EQ(c->BackSoftLabels().back(), u"zurück");  // not only ASCII is lowered
    // Removal ignores case as well: this spelling matches the stored "zurück".
    c->UnregistBackSoftLabel(String(u"Zurück"));
    EXPECT_EQ(c->BackSoftLabels().size(), words);
    EXPECT_EQ(c->BackSoftLabels()[1], u"back");
}

TEST(ScreenCursor, ClampedToTheScreenAndHiddenForTheJoystick) {
    rendertest::Rig rig;
    SizedPlugin plugin;
    // The hook hands out the local plugin by reference, which gives the canvas its 720 x 1280
    // area.
    tovel::vanta::ui::AppHooks::Get().plugin = [&]() -> tovel::vanta::ui::PluginLink& {
        return plugin;
    };
    Canvas* c = Canvas::GetInstance();
    c->Init();
    EXPECT_EQ(c->GetScreenCursor(), nullptr);
    c->ChangeControllerType();
    EXPECT_TRUE(c->IsScreenCursor());
    c->SetScreenCursor(0, 10000);
    const float* p = c->GetScreenCursor();
    ASSERT_NE(p, nullptr);
    // The cursor keeps 8 pixels from the edges: x = 0 is raised to 8, and y = 10000 is lowered to
    // 1280 - 8 = 1272.
    EXPECT_EQ(p[0], 8);
    EXPECT_EQ(p[1], 1272);
    c->ChangeControllerType();
    EXPECT_TRUE(c->IsJoystick());
    EXPECT_EQ(std::u16string(Canvas::CONTROLLER_TYPE_NAMES[2]), u"ScreenCusror");
}

TEST(Joystick, IndexTableAndInertQueries) {
    struct Row {
        int key, index;
    } rows[] = {
        {Canvas::KEY_B, 1},          {Canvas::KEY_A, 0},
        {Canvas::KEY_LEFT, -1},      {Canvas::KEY_GAMEPAD1, -1},
        {Canvas::KEY_GAMEPAD, -1},   {Canvas::KEY_RSTICK_DOWN, 23},
        {Canvas::KEY_ZR, 9},         {Canvas::KEY_GAMEPAD1 | Canvas::KEY_LEFT, 12},
        {Canvas::KEY_LSTICK_UP, 17},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Canvas::GetJoystickIndex(r.key), r.index) << r.key;

    rendertest::Rig rig;
    Canvas* c = Canvas::GetInstance();
    c->Init();
    c->KeyDown(Canvas::KEY_A, true);
    c->GetCurrentKeypad()->DecideKeyState();
    EXPECT_FALSE(c->CheckKeyState(Canvas::KEY_A));  // pad keys go to the joystick
    EXPECT_TRUE(c->CheckKeyState(Canvas::KEY_0));   // its low bit alone is a digit
    EXPECT_EQ(c->GetJoystickPointer(true), nullptr);
    EXPECT_NE(c->GetJoystickPointer(false), nullptr);
}

TEST(EditorPad, MappingLines) {
    Canvas::EditorPad pad;
    // Numeric values are stored one lower, so "3" becomes "2" and "10" becomes "9", while "north"
    // stays as text. Spaces and the carriage return are dropped, and in "Up=1=9" just the part
    // between the two signs is used, giving "0".
    pad.Parse(String(u"A = 3\r\nB=north\nL=\nR\nNum4 = 10\nmode=1\nMode = 2\nUp=1=9\n"));
    EXPECT_EQ(pad.A, u"2");
    EXPECT_EQ(pad.B, u"north");
    EXPECT_TRUE(pad.L.IsNull());  // an empty value is passed over
    EXPECT_TRUE(pad.R.IsNull());
    EXPECT_EQ(pad.Num[4], u"9");
    EXPECT_EQ(pad.Mode, u"1");  // names are exact case
    EXPECT_EQ(pad.Up, u"0");
    EXPECT_FALSE(Canvas::EditorPad::GetKey(String()));
}

}  // namespace
