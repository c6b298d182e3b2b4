/*
 * Keeps the entry panel in a function-static reference, so it outlives the non-blocking call until
 * the next Open replaces it.
 */
#include "game/boot/GameMainPanel.h"

#include "framework/render/Canvas.h"

namespace game::boot {

void MainPanel::Open(const core::String& label, const core::String& text, int32_t maxLength,
                     OnFinishMethod done) {
    static core::Ref<MainPanel> open;
    open = core::New<MainPanel>(label, text, maxLength);
    open->Show(tovel::vanta::ui::Canvas::GetInstance(), std::move(done));
}

}  // namespace game::boot
