#pragma once
// Where the windows the production rules open go: above the shop screen,
// opened by it; with no shop screen, above the form that stands in its
// place; with neither, nowhere.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::windows {
class SubForm;
}

namespace game::making {

void OpenProductionWindow(const core::Ref<windows::SubForm>& window, int32_t kind,
                          const core::String& text);

}  // namespace game::making
