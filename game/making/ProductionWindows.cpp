/*
 * Hands a window to the form held in frmGame_: a GameForm receives it through OpenWindow with kind
 * and text, while another form has just the window pushed, without them.
 */
#include "game/making/ProductionWindows.h"

#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"

namespace game::making {

void OpenProductionWindow(const core::Ref<windows::SubForm>& window, int32_t kind,
                          const core::String& text) {
    state::AppData* app = state::AppData::GetInstance();
    if (!app)
        return;
    if (auto* form = dynamic_cast<screen::GameForm*>(app->frmGame_.get())) {
        form->OpenWindow(window, kind, text);
        return;
    }
    if (app->frmGame_)
        app->frmGame_->Push(window);
}

}  // namespace game::making
