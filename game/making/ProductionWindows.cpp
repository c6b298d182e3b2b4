#include "game/making/ProductionWindows.h"

#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"

namespace game::making {

ProductionWindows& ProductionWindows::Get() {
    static ProductionWindows windows;
    return windows;
}

void ProductionWindows::Reset() {
    Get() = ProductionWindows{};
}

void ProductionWindows::Open(const core::Ref<windows::SubForm>& window, int32_t kind,
                             const core::String& text) {
    if (Get().open) {
        Get().open(window, kind, text);
        return;
    }
    OpenOnGameForm(window, kind, text);
}

void ProductionWindows::OpenOnGameForm(const core::Ref<windows::SubForm>& window, int32_t kind,
                                       const core::String& text) {
    state::AppData* app = state::AppData::GetInstance();
    if (auto* form = dynamic_cast<screen::GameForm*>(app->frmGame_.get())) {
        form->OpenWindow(window, kind, text);
        return;
    }
    if (app->frmGame_)
        app->frmGame_->Push(window);
}

core::Ref<windows::SubForm> ProductionWindows::NewMaterialForm(int32_t materialId) {
    if (Get().newMaterialForm)
        return Get().newMaterialForm(materialId);
    return windows::SubForm::MakeOwnedWindow(windows::WindowKinds::TYPE_GET_NEW_MATERIAL);
}

}  // namespace game::making
