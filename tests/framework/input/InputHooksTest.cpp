/*
 * Checks that the form hooks work on the same Canvas singleton the test holds: a soft label set
 * through them reads back from it, and a key pressed on it counts as held through them until the
 * key buffer is cleared.
 */
#include <gtest/gtest.h>

#include "framework/input/InputHooks.h"
#include "framework/render/Canvas.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using tovel::vanta::ui::Canvas;

TEST(InputHooks, FormsReachTheKeysAndLabels) {
    rendertest::Rig rig;
    tovel::vanta::ui::InstallInputHooks();
    Canvas* c = Canvas::GetInstance();
    c->Init();
    auto& hooks = tovel::vanta::form::FormHooks::Get();
    hooks.SetSoftLabel(core::String(u"Menu"), {}, {}, {});
    hooks.UpdateSoftLabel();
    EXPECT_EQ(c->GetSoftLabelL(), u"Menu");
    c->KeyDown(Canvas::KEY_UP, true);
    hooks.DecideKeyState();
    EXPECT_TRUE(hooks.IsKeyHeld(Canvas::KEY_UP));
    tovel::vanta::ui::AppHooks::Get().clearKeyBuffer();
    EXPECT_FALSE(hooks.IsKeyHeld(Canvas::KEY_UP));
    EXPECT_FALSE(c->CheckKeyPulse(Canvas::KEY_UP));
}

}  // namespace
