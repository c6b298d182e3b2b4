#pragma once
// The game's text-entry panel: the framework's entry panel with the game's
// defaults, for the shop name, sweet names and the other names the windows
// ask for.

#include <cstdint>

#include "framework/ui/MainPanel.h"

namespace game::boot {

class MainPanel : public qvr::panel::MainPanel {
  public:
    static constexpr int32_t DEFAULT_MAX_LENGTH = 14;
    static constexpr int32_t INPUT_MODE = 2;  // full width

    MainPanel() = default;
    MainPanel(const core::String& label, const core::String& defaultText)
        : MainPanel(label, defaultText, DEFAULT_MAX_LENGTH) {}
    MainPanel(const core::String& label, const core::String& defaultText, int32_t maxLength)
        : qvr::panel::MainPanel(label, defaultText, maxLength, INPUT_MODE, core::String()) {}

    using qvr::panel::MainPanel::Show;

    // Opens an entry without blocking; done gets the text, or null when the
    // player went back. One entry at a time: the panel lives until the next.
    static void Open(const core::String& label, const core::String& text, int32_t maxLength,
                     OnFinishMethod done);
};

}  // namespace game::boot
