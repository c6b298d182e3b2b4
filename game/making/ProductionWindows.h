#pragma once
// Where the windows the production rules open go: by default above the
// shop screen through its own window path (so the screen's watchers see
// them); with no shop screen, above the top form. Tests install a recorder
// and call Reset.

#include <cstdint>
#include <functional>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::windows {
class SubForm;
}

namespace game::making {

struct ProductionWindows {
    std::function<void(const core::Ref<windows::SubForm>& window, int32_t kind,
                       const core::String& text)>
        open;
    // SubForm::MakeGetNewMaterialForm for a new piece of the material.
    // Default: the window class's placeholder of kind 55.
    std::function<core::Ref<windows::SubForm>(int32_t materialId)> newMaterialForm;

    static ProductionWindows& Get();
    static void Reset();
    static void Open(const core::Ref<windows::SubForm>& window, int32_t kind,
                     const core::String& text);
    // The shop screen's own opening, or a push on whatever form stands there.
    static void OpenOnGameForm(const core::Ref<windows::SubForm>& window, int32_t kind,
                               const core::String& text);
    static core::Ref<windows::SubForm> NewMaterialForm(int32_t materialId);
};

}  // namespace game::making
