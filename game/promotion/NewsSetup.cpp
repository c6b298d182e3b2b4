/*
 * Connects the window code to NewsBanner through two function links, so a window can update and
 * draw its carousel without knowing the type.
 */
#include "game/promotion/NewsSetup.h"

#include "game/promotion/NewsBanner.h"
#include "game/windows/SubForm.h"
#include "game/windows/UpdateLinks.h"
#include "game/windows/WindowDrawLinks.h"

namespace game::promotion {

void InstallNews() {
    windows::UpdateLinks::Get().updateNewsBanner = [](core::Object& banner) {
        if (auto* b = dynamic_cast<NewsBanner*>(&banner))
            b->Update();
    };
    windows::WindowDrawLinks::Get().drawNewsBanner = [](windows::WindowDrawLinks::Graphics* g,
                                                        windows::SubForm& window, int32_t x,
                                                        int32_t y, int32_t anchor) {
        // An empty slot or another type draws nothing; the backdrop is always asked for.
        if (auto* b = dynamic_cast<NewsBanner*>(window.newsBanner_.get()))
            b->Draw(g, x, y, anchor, true);
    };
}

}  // namespace game::promotion
