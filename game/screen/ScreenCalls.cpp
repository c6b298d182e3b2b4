// The default window route of the shop screen.

#include <algorithm>

#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/Offscreen.h"
#include "game/screen/GameForm.h"
#include "game/screen/ScreenWindows.h"
#include "game/screen/ScreenWorld.h"
#include "game/windows/SubForm.h"

namespace game::screen {

// Each seam: the neutral object for the process and the installed one;
// Install(nullptr) puts the neutral one back.
#define SWEETSHOP_SEAM(T)             \
    T*& T::Slot() {                   \
        static T neutral;             \
        static T* current = &neutral; \
        if (!current)                 \
            current = &neutral;       \
        return current;               \
    }                                 \
    void T::Install(T* calls) {       \
        Slot() = calls;               \
    }

SWEETSHOP_SEAM(ScreenWindows)

#undef SWEETSHOP_SEAM

void ScreenWindows::Open(GameForm& form, const core::Ref<windows::SubForm>& window, int32_t,
                         const core::String&) {
    form.Push(window);
}

}  // namespace game::screen
