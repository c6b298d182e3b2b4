#pragma once
// What the lab's window files share: the texts' translation, the sprite
// numbers, the drawing of each screen and the strengthening kind's
// registration.

#include <cstdint>
#include <string_view>

#include "framework/core/String.h"
#include "game/boot/MyFormBase.h"
#include "game/windows/SubForm.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::windows {
class KindRegistry;
}

namespace game::windows::recipe {

inline core::String Lt(std::u16string_view s) {
    return boot::MyFormBase::LT(core::String::Static(s.data(), int32_t(s.size())));
}

// Before this frame an event scene cannot be closed.
inline constexpr int32_t kEventEndFrame = 120;

// Common sprites of the lab's screens.
inline constexpr int32_t RESCOM_SEB_RECIPE_LABO_MENU = 396, RESCOM_SEB_KYOUKA_RECIPE_BACK = 397,
                         RESCOM_SEB_KYOUKA_GAUGE = 398, RESCOM_SEB_KYOUKA_METER = 400,
                         RESCOM_SEB_NUMBER_KYOUKA = 401;
inline constexpr int32_t RESEFFECT_SEB_ITEM_USE_BACK = 105, RESEFFECT_SEB_EXPLOSION_00 = 3;

void DrawCourse(windows::SubForm& w, tovel::vanta::ui::Graphics* g);
void DrawEvent(windows::SubForm& w, tovel::vanta::ui::Graphics* g);
void RegisterStrengthenKind(windows::KindRegistry& r);

}  // namespace game::windows::recipe
