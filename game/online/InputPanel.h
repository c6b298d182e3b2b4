#pragma once
// The online screens' text-entry panel (the support code, the friend's
// nickname): the framework's entry panel as it stands.

#include <cstdint>

#include "framework/ui/MainPanel.h"

namespace game::online {

class InputPanel : public qvr::panel::MainPanel {
  public:
    InputPanel() = default;
    InputPanel(const core::String& label, const core::String& defaultText, int32_t maxLength,
               int32_t inputMode, const core::String& itemName)
        : qvr::panel::MainPanel(label, defaultText, maxLength, inputMode, itemName) {}

    using qvr::panel::MainPanel::Show;
};

}  // namespace game::online
